#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "CANFMRows.h"
#include "families/canfm/GeneratorController_CANFM.h"
#include "support/Golden.h"

namespace tessaly {
namespace {

using test::cCoordTolerance;
using test::ChangeRow;
using test::DrawInFreeComponent;
using test::eThroughHolePads;
using test::ExpectAt;
using test::TDrawing;

class CANFMDrawingTest : public test::ThroughHoleHostTest {
protected:
    TDrawing DrawRow(const TPackage& Row) {
        Controller = TGeneratorController::Make<TGeneratorController_CANFM>();
        EXPECT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row));
        Controller->Generator()->CalculateEverything();
        return DrawInFreeComponent(*Controller->Generator(), eThroughHolePads);
    }

    std::unique_ptr<TGeneratorController_CANFM> Controller;
};

// Catches the lead column off its hole, the mounting pads misnumbered or left out when listed as
// absent, and the flange outline missing its ends or tangents.
TEST_F(CANFMDrawingTest, TO3IsDrawnAsComputed) {
    const TDrawing D = DrawRow(ChangeRow(test::TO3Row(), {{"AbsentPins", "3,4"}}));
    EXPECT_NEAR(Controller->Generator()->OriginX(), -15.075L, 1e-12L);
    EXPECT_NEAR(Controller->Generator()->OriginY(), -13.35L, 1e-12L);
    ASSERT_EQ(D.PadOrder, (std::vector<std::string>{"1", "2", "3", "4"}));
    ExpectAt(D.Pads.at("1"), -16.9L, -13.35L + 5.46L);
    ExpectAt(D.Pads.at("2"), -16.9L, -13.35L - 5.46L);
    EXPECT_EQ(D.Pads.at("1").Shape, host::eRectangular);
    ExpectAt(D.Pads.at("3"), -30.15L, -13.35L);
    ExpectAt(D.Pads.at("4"), 0, -13.35L);
    EXPECT_NEAR(D.Pads.at("4").XSize, 7.4L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("4").HoleSize, 4.5L, cCoordTolerance);
    // Two end arcs, two middle arcs, four tangents.
    EXPECT_EQ(D.ArcsOn(eV6_TopOverlay).size(), 4u);
    EXPECT_EQ(D.TracksOn(eV6_TopOverlay).size(), 4u);
    // The same on the assembly layer, with the holes, the can and its collar.
    EXPECT_EQ(D.ArcsOn(eV6_Mechanical13).size(), 4u + 4);
    // Flange, collar, can and two leads (in the board only: the flange lies on it).
    EXPECT_EQ(D.Bodies.size(), 3u + 2);
}

// Catches leads placed off the arc, not turned to their angle, or around the wrong gap.
TEST_F(CANFMDrawingTest, LeadsOnTheCircle) {
    const TDrawing D = DrawRow(test::TO3FourLeadRow());
    ASSERT_EQ(D.Pads.size(), 6u);
    const long double R = 11.18L / 2, OX = -15.075L, OY = -13.35L;
    const long double Angles[] = {45, 135, 225, 315};
    for (int I = 1; I <= 4; ++I) {
        const auto& Pad = D.Pads.at(std::to_string(I));
        const long double A = Angles[I - 1] * std::numbers::pi_v<long double> / 180;
        ExpectAt(Pad, OX + R * std::cos(A), OY + R * std::sin(A));
        EXPECT_NEAR(Pad.Rotation, Angles[I - 1], 1e-9L);
    }
}

// Catches end arcs drawn into the mounting pads' clearance: a wide line removes them and pulls the
// tangents back.
TEST_F(CANFMDrawingTest, WideLinesLeaveTheEndsOut) {
    Controller = TGeneratorController::Make<TGeneratorController_CANFM>();
    ASSERT_TRUE(Controller->FillGeneratorFromPackage(&Messages, test::TO3Row()));
    Controller->Generator()->CalculateEverything();
    Controller->Generator()->SetSilkscreenWidth(1.5L);
    const TDrawing D = DrawInFreeComponent(*Controller->Generator(), eThroughHolePads);
    EXPECT_EQ(D.ArcsOn(eV6_TopOverlay).size(), 2u);
    const auto Tangents = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Tangents.size(), 4u);
    // Starting on the clearance circle round the right hole: 0.75 + 3.7 + 0.3 from its centre.
    EXPECT_NEAR(std::hypot(Tangents[0].X1 - 0, Tangents[0].Y1 + 13.35L), 4.75L, cCoordTolerance);
}

// ---- Golden files ----

// Catches any change in the complete TO-3 as saved to its library file.
TEST_F(CANFMDrawingTest, TO3MatchesTheGoldenFile) {
    test::ExpectMatchesGolden(LibraryOfRow<TGeneratorController_CANFM>(test::TO3Row(), "TO3P1092X3937X855-2"),
                              "families/canfm_to3.PcbLib");
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

}  // namespace
}  // namespace tessaly
