#include <gtest/gtest.h>

#include <string>

#include "SIPRows.h"
#include "families/sip/GeneratorController_SIP.h"
#include "support/Golden.h"

namespace tessaly {
namespace {

using test::cCoordTolerance;
using test::ChangeRow;
using test::DrawInFreeComponent;
using test::eThroughHolePads;
using test::ExpectAt;
using test::SIP9Row;
using test::TDrawing;

class SIPDrawingTest : public test::ThroughHoleHostTest {
protected:
    TDrawing DrawRow(const TPackage& Row) {
        Controller = TGeneratorController::Make<TGeneratorController_SIP>();
        EXPECT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row));
        Controller->Generator()->CalculateEverything();
        return DrawInFreeComponent(*Controller->Generator(), eThroughHolePads);
    }
    TSIPFootprintDefinition& Fp() { return *Controller->SIPGenerator().FootprintDef(); }

    std::unique_ptr<TGeneratorController_SIP> Controller;
};

// Catches pads off the row or misnumbered, the body on the wrong side of the row, the front bar
// missing, a dot inside the outline, and an origin away from the row's middle.
TEST_F(SIPDrawingTest, SIP9IsDrawnAsComputed) {
    const TDrawing D = DrawRow(SIP9Row());
    EXPECT_EQ(Controller->Generator()->OriginX(), 0);
    EXPECT_NEAR(Controller->Generator()->OriginY(), -10.16L, 1e-12L);
    ASSERT_EQ(D.Pads.size(), 9u);
    for (int Pin = 1; Pin <= 9; ++Pin) {
        const auto& Pad = D.Pads.at(std::to_string(Pin));
        ExpectAt(Pad, 0, -2.54L * (Pin - 1));
        EXPECT_EQ(Pad.Shape, Pin == 1 ? host::eRectangular : host::eRounded);
        EXPECT_NEAR(Pad.HoleSize, 0.6L, cCoordTolerance);
    }
    // The whole outline round the body (x -1.26 .. 1.24): three sides and the front bar.
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 3u);
    test::ExpectTrack(Silk[2], -1.26L, -10.16L + 11.45L, -1.26L, -10.16L - 11.45L);
    ASSERT_EQ(D.Fills.size(), 1u);
    EXPECT_NEAR(D.Fills[0].X1, 0.94L, cCoordTolerance);
    EXPECT_NEAR(D.Fills[0].X2, 1.34L, cCoordTolerance);
    // The pads run past the outline's left side: the dot goes above the outline.
    const auto Dots = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dots.size(), 1u);
    ExpectAt(Dots[0], 0, 1.29L + 0.1L + 0.55L);
    EXPECT_EQ(D.TracksOn(eV6_Mechanical13).size(), 4u);
    // One body block and nine straight leads of two pieces.
    EXPECT_EQ(D.Bodies.size(), 1u + 9 * 2);
    const auto Courtyard = D.TracksOn(eV6_Mechanical15);
    ASSERT_EQ(Courtyard.size(), 6u);
    EXPECT_NEAR(Courtyard[0].X1, 1.49L - 3.0L, cCoordTolerance);
    EXPECT_NEAR(Courtyard[1].X1, 1.49L, cCoordTolerance);
}

// Catches an outline drawn in scraps when a thin body lets the pads cut the top, the bottom and
// the front: no outline, but the dot.
TEST_F(SIPDrawingTest, NoOutlineWhenThePadsCutItAllRound) {
    const TDrawing D = DrawRow(ChangeRow(SIP9Row(), {{"R1", "1.0"}, {"R2", "20.5"}}));
    EXPECT_TRUE(D.TracksOn(eV6_TopOverlay).empty());
    EXPECT_TRUE(D.Fills.empty());
    EXPECT_EQ(D.ArcsOn(eV6_TopOverlay).size(), 1u);
}

// Catches the mounting hole left out of the body, and absent pins drawn.
TEST_F(SIPDrawingTest, MountingHoleAndAbsentPins) {
    const TDrawing D = DrawRow(ChangeRow(SIP9Row(), {{"P", "3.2"}, {"Q", "3.0"}, {"AbsentPins", "1,5"}}));
    EXPECT_EQ(D.PadOrder, (std::vector<std::string>{"2", "3", "4", "6", "7", "8", "9"}));
    // Below the hole, eight bands of four blocks, above it; seven leads.
    EXPECT_EQ(D.Bodies.size(), 1u + 8 * 4 + 1 + 7 * 2);
}

// ---- Golden files ----

// Catches any change in the complete SIP-9 as saved to its library file.
TEST_F(SIPDrawingTest, SIP9MatchesTheGoldenFile) {
    test::ExpectMatchesGolden(LibraryOfRow<TGeneratorController_SIP>(SIP9Row(), "SIP254P2286X249X610-9"),
                              "families/sip_sip9.PcbLib");
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

}  // namespace
}  // namespace tessaly
