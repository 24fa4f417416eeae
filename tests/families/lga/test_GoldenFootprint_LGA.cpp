#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/host/HostUtil.h"
#include "families/bga/ModelBallsOnPads.h"
#include "families/lga/FootprintGenerator_LGA.h"
#include "families/lga/GeneratorController_LGA.h"
#include "host/src/HostClient.h"
#include "support/BatchRow.h"
#include "support/DrawingProbe.h"
#include "support/GeneratorDrawingTest.h"
#include "support/Golden.h"
#include "support/HostTestSupport.h"
#include "support/TwoTerminalDrawing.h"

namespace tessaly {
namespace {

using test::cCoordTolerance;
using test::ExpectAt;
using test::TDrawing;

class LGADrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_LGA> {
protected:
    LGADrawingTest() : TGeneratorDrawingTest("LGA") {}
};

// Catches pads that ignore the chosen shape, and a pin-1 dot away from the outline's corner (or
// without a size to be seen).
TEST_F(LGADrawingTest, PadsTakeTheShapeAndTheDotSitsOnTheCorner) {
    Generator->SetPadShape(host::eRectangular);
    Generator->CalculateEverything();
    TDrawing D = Draw();
    ASSERT_EQ(D.Pads.size(), 81u);
    EXPECT_EQ(D.Pads.at("E5").Shape, host::eRectangular);
    EXPECT_NEAR(D.Pads.at("E5").XSize, 0.6L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("E5").YSize, 0.6L, cCoordTolerance);
    auto Dots = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dots.size(), 1u);
    // The outline's outer corner: (-1.5, 1.5) widened by half its 0.2 width.
    ExpectAt(Dots[0], -1.6L, 1.6L);
    EXPECT_NEAR(Dots[0].Radius, 0.125L, cCoordTolerance);
    EXPECT_NEAR(Dots[0].Width, 0.25L, cCoordTolerance);

    // Without the outline: on the assembly corner, 0.035 off it (half its width, diagonally).
    Generator->FootprintDef()->SilkscreenGiven = true;
    Generator->FootprintDef()->R1ref = Generator->FootprintDef()->R2ref = 8.5L;
    Generator->CalculateEverything();
    D = Draw();
    Dots = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dots.size(), 1u);
    ExpectAt(Dots[0], -1.535L, 1.535L);
    EXPECT_EQ(D.TracksOn(eV6_TopOverlay).size(), 0u);
}

// Catches model parameters the host's modeler cannot build an LGA from, with square lands.
TEST_F(LGADrawingTest, StepModelComesFromTheModeler) {
    Generator->SetPadShape(host::eRectangular);
    Generator->CalculateEverything();
    Generator->SetComponentBodySTEPEnabled(true);
    const TDrawing D = Draw();
    ASSERT_EQ(D.Bodies.size(), 1u);
    EXPECT_TRUE(D.Bodies[0]->Model());
}

// Catches any change in the complete default LGA as saved to its library file.
TEST_F(LGADrawingTest, DefaultMatchesTheGoldenFile) {
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "LGA81C100P9X9_1100X1100X350");
    ExpectWrittenMatchesGolden("lga_default");
}

// ---- Rows and the footprints they make ----

// Catches a periphery below zero refused where the land stays, a land of no size named by a column
// the row does not have, and a body size read only as its mean refused when turned round.
TEST_F(LGADrawingTest, RowsAndTheFootprintsTheyMake) {
    Client->OpenDocument("PCBLIB", Folder.File("rows.PcbLib"));
    const auto Library = GetPcbServer()->GetPCBLibraryByPath(Folder.File("rows.PcbLib"));
    ASSERT_TRUE(Library);
    const std::vector<std::pair<std::string, std::string>> Row = {
        {"DensityLevel", "N"}, {"Rows", "5"},     {"Columns", "5"},   {"Nmax", "25"},     {"PinCount", "25"},
        {"Pitch", "1.27"},     {"Dmin", "6.15"},  {"Dmax", "6.35"},   {"Emin", "6.15"},   {"Emax", "6.35"},
        {"D1ave", "5.08"},     {"E1ave", "5.08"}, {"Bnom", "0.635"},  {"LeadShape", "R"}, {"Amax", "1.92"},
        {"A1min", "0"},        {"GridType", "P"}, {"MatrixType", "F"}};
    test::ExpectRowCases<TGeneratorController_LGA>(
        Library, Row,
        {{"the example", {}, "", test::BodiesBetween(1, 0, 1.92L)},
         {"a periphery that narrows the land",
          {{"Periphery", "-0.02"}},
          "",
          [](const test::TDrawing& D) { EXPECT_NEAR(D.Pads.at("A1").XSize, 0.595L, test::cCoordTolerance); }},
         {"a periphery that leaves no land",
          {{"Periphery", "-1"}},
          "The land diameter comes out -1.365, too small to draw (columns Bnom, Periphery)",
          nullptr},
         // The body is 6.25 wide either way round: the mean of 6.15 and 6.35.
         {"E turned round", {{"Emin", "6.35"}, {"Emax", "6.15"}}, "", [](const TDrawing& D) {
              ASSERT_EQ(D.Bodies.size(), 1u);
              const test::TExtent Body = test::ExtentOf(D.Bodies[0]);
              EXPECT_NEAR(Body.Right - Body.Left, 6.25L, cCoordTolerance);
          }}});
}

// Catches a land grid whose E1ave is not its span taken without a word, or with lands of the model
// off the pads, and a row whose removed lands leave no pad written: 5 x 5 at 1.27 spans 5.08.
TEST_F(LGADrawingTest, GridLengthOffThePadsIsWarnedAndNoLandLeftIsRefused) {
    Client->OpenDocument("PCBLIB", Folder.File("grid.PcbLib"));
    const auto Library = GetPcbServer()->GetPCBLibraryByPath(Folder.File("grid.PcbLib"));
    ASSERT_TRUE(Library);
    std::vector<std::pair<std::string, std::string>> Row = {
        {"DensityLevel", "N"}, {"Rows", "5"},     {"Columns", "5"},   {"Nmax", "25"},     {"PinCount", "25"},
        {"Pitch", "1.27"},     {"Dmin", "6.15"},  {"Dmax", "6.35"},   {"Emin", "6.15"},   {"Emax", "6.35"},
        {"D1ave", "5.08"},     {"E1ave", "4"},    {"Bnom", "0.635"},  {"LeadShape", "R"}, {"Amax", "1.92"},
        {"A1min", "0"},        {"GridType", "P"}, {"MatrixType", "F"}};
    test::TWrittenRow Outcome = test::WriteRow<TGeneratorController_LGA>(Library, Row, "GRID-1");
    ASSERT_TRUE(Outcome.Written) << ::testing::PrintToString(Outcome.Messages);
    EXPECT_EQ(
        Outcome.Messages,
        std::vector<std::string>{"Warning: Field \"E1ave\": 4 is not 5.08, the span of the grid's columns (5 "
                                 "at a pitch of 1.27); the pads and the 3D model follow the pitch"});

    Generator->PackageDef()->E1ave = 4;
    Generator->SetComponentBodySTEPEnabled(true);
    Generator->CalculateEverything();
    const test::TBallsUnderPads Lands = test::BallsUnderPads(Draw());
    EXPECT_EQ(Lands.PadsWithoutABall, std::vector<std::string>{});
    EXPECT_EQ(Lands.Balls, 81u);

    for (auto& [Column, Value] : Row)
        if (Column == "MatrixType") Value = "P";
    Row.emplace_back("DepopulateBalls", "A1-E5");
    Outcome = test::WriteRow<TGeneratorController_LGA>(Library, Row, "GRID-2");
    EXPECT_FALSE(Outcome.Written);
    EXPECT_EQ(Outcome.Messages.back(),
              "Error: The layout leaves no pad on the grid: a footprint needs at least one (columns "
              "DepopulateBalls)");
}

}  // namespace
}  // namespace tessaly
