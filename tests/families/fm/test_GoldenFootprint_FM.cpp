#include <gtest/gtest.h>

#include <string>

#include "FMRows.h"
#include "families/fm/GeneratorController_FM.h"
#include "support/Golden.h"

namespace tessaly {
namespace {

using test::cCoordTolerance;
using test::ChangeRow;
using test::DrawInFreeComponent;
using test::eThroughHolePads;
using test::ExpectAt;
using test::TDrawing;

class FMDrawingTest : public test::ThroughHoleHostTest {
protected:
    TDrawing DrawRow(const TPackage& Row) {
        Controller = TGeneratorController::Make<TGeneratorController_FM>();
        EXPECT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row));
        Controller->Generator()->CalculateEverything();
        return DrawInFreeComponent(*Controller->Generator(), eThroughHolePads);
    }
    TFMFootprintDefinition& Fp() { return *Controller->FMGenerator().FootprintDef(); }

    std::unique_ptr<TGeneratorController_FM> Controller;
};

// Catches pads off the row, pin 1 not square, the reference point away from the row's middle, the
// tab line or the tab's bored slab missing, and a courtyard on the wrong side of the row.
TEST_F(FMDrawingTest, StandingTO220) {
    const TDrawing D = DrawRow(test::TO220VerticalRow());
    EXPECT_EQ(Controller->Generator()->OriginX(), 0);
    EXPECT_NEAR(Controller->Generator()->OriginY(), -2.54L, 1e-12L);
    ASSERT_EQ(D.PadOrder, (std::vector<std::string>{"1", "2", "3"}));
    for (int Pin = 1; Pin <= 3; ++Pin) ExpectAt(D.Pads.at(std::to_string(Pin)), 0, -2.54L * (Pin - 1));
    EXPECT_EQ(D.Pads.at("1").Shape, host::eRectangular);
    EXPECT_EQ(D.Pads.at("3").Shape, host::eRounded);
    EXPECT_NEAR(D.Pads.at("2").HoleSize, 1.0L, cCoordTolerance);
    // Four sides and the tab line 0.5 inside the tab side; the dot above the outline.
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 5u);
    test::ExpectTrack(Silk[4], 2.06L, 2.66L, 2.06L, -7.74L);
    ASSERT_EQ(D.ArcsOn(eV6_TopOverlay).size(), 1u);
    ExpectAt(D.ArcsOn(eV6_TopOverlay)[0], 0, 2.66L + 0.1L + 0.55L);
    // The body box, the tab line at the tab's inner face.
    const auto Assembly = D.TracksOn(eV6_Mechanical13);
    ASSERT_EQ(Assembly.size(), 5u);
    test::ExpectTrack(Assembly[4], 1.26L, -2.54L + 5.2L, 1.26L, -2.54L - 5.2L);
    // Three straight leads of two pieces, the body, the tab bored by its hole.
    EXPECT_EQ(D.Bodies.size(), 3u * 2 + 1 + 34);
    const auto Courtyard = D.TracksOn(eV6_Mechanical15);
    ASSERT_EQ(Courtyard.size(), 6u);
    EXPECT_NEAR(Courtyard[0].X1, 2.81L - 5.1L, cCoordTolerance);
    EXPECT_NEAR(Courtyard[1].X1, 2.81L, cCoordTolerance);
}

// Catches the mounting hole's pad misnamed, its copper as large as its hole, and the tab copper
// missing or drawn with mask expansions of its own.
TEST_F(FMDrawingTest, FlatTO220ScrewedDown) {
    const TDrawing D =
        DrawRow(ChangeRow(test::TO220HorizontalRow(), {{"P", "3.6"}, {"Q", "2.8"}, {"DrillSizeP", "3.9"}}));
    ASSERT_EQ(D.PadOrder, (std::vector<std::string>{"1", "2", "3", "4"}));
    const auto& Hole = D.Pads.at("4");
    EXPECT_NEAR(Hole.XSize, 3.6L, cCoordTolerance);
    EXPECT_NEAR(Hole.HoleSize, 3.9L, cCoordTolerance);
    EXPECT_EQ(Hole.Shape, host::eRounded);
    ExpectAt(Hole, Fp().Cref - 2.8L, -2.54L);
    ASSERT_EQ(D.Fills.size(), 1u);
    EXPECT_EQ(D.Fills[0].Layer, ToV7Layer(eV6_TopLayer));
    EXPECT_NEAR(D.Fills[0].X1, Fp().Cref - Fp().L2ref, cCoordTolerance);
    EXPECT_NEAR(D.Fills[0].X2, Fp().Cref, cCoordTolerance);
    // The hole's circle on the assembly outline; bent leads of three pieces, the body and the tab.
    EXPECT_EQ(D.ArcsOn(eV6_Mechanical13).size(), 1u);
    EXPECT_EQ(D.Bodies.size(), 3u * 3 + 1 + 1);
}

// Catches the rows swapped, the reference point or the pin-1 dot off pin 1's row.
TEST_F(FMDrawingTest, StaggeredRows) {
    const TDrawing D = DrawRow(ChangeRow(test::TO220StaggeredRow(), {{"C2", "2.5"}, {"C", "2.6"}}));
    ASSERT_EQ(D.Pads.size(), 5u);
    for (int Pin = 1; Pin <= 5; ++Pin)
        ExpectAt(D.Pads.at(std::to_string(Pin)), Pin % 2 == 1 ? -2.5L : 0, -1.7L * (Pin - 1));
    EXPECT_NEAR(Controller->Generator()->OriginX(), -1.25L, 1e-12L);
    ASSERT_EQ(D.ArcsOn(eV6_TopOverlay).size(), 1u);
    EXPECT_NEAR(D.ArcsOn(eV6_TopOverlay)[0].X, -2.5L, cCoordTolerance);
}

// Catches an absent pin drawn, or its lead.
TEST_F(FMDrawingTest, AbsentPinGetsNoPadAndNoLead) {
    const TDrawing D = DrawRow(ChangeRow(test::TO220VerticalRow(), {{"AbsentPins", "2"}}));
    EXPECT_EQ(D.PadOrder, (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(D.Bodies.size(), 2u * 2 + 1 + 34);
}

// Catches an outline drawn in scraps round the pads, and the dot dropped with it.
TEST_F(FMDrawingTest, NoOutlineThroughThePadsButTheDot) {
    const TDrawing D = DrawRow(ChangeRow(test::TO220VerticalRow(), {{"R1", "1.0"}, {"R2", "4.0"}}));
    EXPECT_TRUE(D.TracksOn(eV6_TopOverlay).empty());
    EXPECT_EQ(D.ArcsOn(eV6_TopOverlay).size(), 1u);
}

// Catches an assembly outline or body drawn with an edge on the reference point's axis.
TEST_F(FMDrawingTest, NoBodyWithAnEdgeOnTheAxis) {
    const TDrawing D = DrawRow(ChangeRow(test::TO220VerticalRow(), {{"C", "4.6"}}));
    EXPECT_TRUE(D.TracksOn(eV6_Mechanical13).empty());
    EXPECT_TRUE(D.Bodies.empty());
    EXPECT_EQ(D.Pads.size(), 3u);
}

// ---- Golden files ----

// Catches any change in the complete TO-220, standing and lying flat, as saved to its library.
TEST_F(FMDrawingTest, TO220MatchesTheGoldenFiles) {
    test::ExpectMatchesGolden(
        LibraryOfRow<TGeneratorController_FM>(test::TO220VerticalRow(), "TO220V254P1040X460-3"),
        "families/fm_to220_vertical.PcbLib");
    test::ExpectMatchesGolden(
        LibraryOfRow<TGeneratorController_FM>(test::TO220HorizontalRow(), "TO220H254P1040X460-3"),
        "families/fm_to220_horizontal.PcbLib");
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

}  // namespace
}  // namespace tessaly
