#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "PCYRows.h"
#include "families/pcy/GeneratorController_PCY.h"
#include "support/Golden.h"

namespace tessaly {
namespace {

using test::cCoordTolerance;
using test::ChangeRow;
using test::DrawInFreeComponent;
using test::eThroughHolePads;
using test::ExpectAt;
using test::TDrawing;

class PCYDrawingTest : public test::ThroughHoleHostTest {
protected:
    TDrawing DrawRow(const TPackage& Row) {
        Controller = TGeneratorController::Make<TGeneratorController_PCY>();
        EXPECT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row));
        Controller->Generator()->CalculateEverything();
        return DrawInFreeComponent(*Controller->Generator(), eThroughHolePads);
    }

    std::unique_ptr<TGeneratorController_PCY> Controller;
};

// Catches the column off the body's centre or numbered from the bottom, the flat side on the wrong
// side, and the dot away from pin 1.
TEST_F(PCYDrawingTest, TO92IsDrawnAsComputed) {
    const TDrawing D = DrawRow(test::TO92Row());
    const long double O = -2.6L;
    EXPECT_NEAR(Controller->Generator()->OriginX(), O, 1e-12L);
    ASSERT_EQ(D.PadOrder, (std::vector<std::string>{"1", "2", "3"}));
    ExpectAt(D.Pads.at("1"), O, O + 1.27L);
    ExpectAt(D.Pads.at("3"), O, O - 1.27L);
    EXPECT_EQ(D.Pads.at("1").Shape, host::eRounded);
    EXPECT_NEAR(D.Pads.at("2").XSize, 2.0L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("2").YSize, 1.0L, cCoordTolerance);
    // The flat side 1.6 left of the centre, whole; the arc whole; the dot beyond the flat side's top.
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 1u);
    EXPECT_NEAR(Silk[0].X1, O - 1.6L, cCoordTolerance);
    const auto Arcs = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Arcs.size(), 2u);
    EXPECT_NEAR(Arcs[0].Radius, 2.6L, cCoordTolerance);
    EXPECT_NEAR(Arcs[1].X, O - 1.45L, cCoordTolerance);
    EXPECT_GT(Arcs[1].Y, O + 2.6L);
    // The body and three straight leads.
    EXPECT_EQ(D.Bodies.size(), 1u + 3 * 2);
}

// Catches a row's absent pin drawn all the same, or the others moved for it.
TEST_F(PCYDrawingTest, AbsentPinLeavesNoPad) {
    const TDrawing D = DrawRow(ChangeRow(test::TO92Row(), {{"AbsentPins", "2"}}));
    ASSERT_EQ(D.PadOrder, (std::vector<std::string>{"1", "3"}));
    ExpectAt(D.Pads.at("3"), -2.6L, -2.6L - 1.27L);
}

// Catches a flat side drawn into the pads' clearance: split round them when it runs past the
// column's ends, left out when the pads reach past its own.
TEST_F(PCYDrawingTest, FlatSideKeepsClearOfThePads) {
    const TDrawing Split = DrawRow(ChangeRow(test::TO92Row(), {{"E", "3.7"}}));
    const auto Pieces = Split.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Pieces.size(), 2u);
    const long double O = -2.6L;
    EXPECT_NEAR(Pieces[0].Y2, O + 1.27L + std::sqrt(0.81L - 0.36L), cCoordTolerance);
    EXPECT_NEAR(Pieces[1].Y2, O - 1.27L - std::sqrt(0.81L - 0.36L), cCoordTolerance);

    const TDrawing None = DrawRow(ChangeRow(test::TO92Row(), {{"D", "4.0"}, {"E", "2.0"}}));
    EXPECT_TRUE(None.TracksOn(eV6_TopOverlay).empty());
    // The circle close to the end pads keeps only its part between their gaps.
    EXPECT_EQ(None.ArcsOn(eV6_TopOverlay).size(), 2u);  // one arc piece and the dot
}

// ---- Golden files ----

// Catches any change in the complete TO-92 as saved to its library file.
TEST_F(PCYDrawingTest, TO92MatchesTheGoldenFile) {
    test::ExpectMatchesGolden(LibraryOfRow<TGeneratorController_PCY>(test::TO92Row(), "TO92P127X520X660-3"),
                              "families/pcy_to92.PcbLib");
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

}  // namespace
}  // namespace tessaly
