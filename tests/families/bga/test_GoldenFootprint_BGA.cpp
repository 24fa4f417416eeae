#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "core/host/HostUtil.h"
#include "families/bga/GeneratorController_BGA.h"
#include "families/bga/ModelBallsOnPads.h"
#include "host/src/HostClient.h"
#include "support/BatchRow.h"
#include "support/DrawingProbe.h"
#include "support/GeneratorDrawingTest.h"
#include "support/Golden.h"
#include "support/HostTestSupport.h"
#include "support/TwoTerminalDrawing.h"

namespace tessaly {
namespace {

using host::HostRef;
using hostimpl::testing::FileBytes;
using test::cCoordTolerance;
using test::ExpectAt;
using test::ExpectMatchesGolden;
using test::ExpectTrack;
using test::Inspect;
using test::TDrawing;

// The DDR3 x16 memory of the examples: 96 balls on a 16 x 9 grid at 0.8 mm, the middle three columns
// removed.
TPackage MemoryRow() {
    TPackage Row(1);
    for (const auto& [Name, Value] :
         std::vector<std::pair<std::string, std::string>>{{"Dmin", "13.9"},
                                                          {"Dmax", "14.1"},
                                                          {"Emin", "8.9"},
                                                          {"Emax", "9.1"},
                                                          {"D1ave", "12.0"},
                                                          {"E1ave", "6.4"},
                                                          {"A1min", "0.25"},
                                                          {"Amax", "1.2"},
                                                          {"Bnom", "0.45"},
                                                          {"Pitch", "0.8"},
                                                          {"Rows", "16"},
                                                          {"Columns", "9"},
                                                          {"Nmax", "144"},
                                                          {"PinCount", "96"},
                                                          {"GridType", "P"},
                                                          {"MatrixType", "P"},
                                                          {"DepopulateBalls", "A4-T6"},
                                                          {"DensityLevel", "N"},
                                                          {"FootprintDescription", ""}})
        Row.SetState_Value(Name, Value);
    return Row;
}

// ---- The substitute host with its PCB server ----

class BGADrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_BGA> {
protected:
    BGADrawingTest() : TGeneratorDrawingTest("BGA") {}
};

// Catches pads out of place, named or sized wrongly, an outline, chamfer or dot away from where the
// worked example puts them, and outlines off the package centre.
TEST_F(BGADrawingTest, DefaultsAreDrawnAsTheWorkedExample) {
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    EXPECT_NEAR(Generator->OriginX(), 4.0L, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), -4.0L, 1e-12L);

    ASSERT_EQ(D.Pads.size(), 81u);
    ExpectAt(D.Pads.at("A1"), 0.0L, 0.0L);
    ExpectAt(D.Pads.at("A9"), 8.0L, 0.0L);
    ExpectAt(D.Pads.at("J1"), 0.0L, -8.0L);
    ExpectAt(D.Pads.at("J9"), 8.0L, -8.0L);
    EXPECT_EQ(D.PadOrder.front(), "A1");
    EXPECT_EQ(D.PadOrder[9], "B1");
    for (const auto& [Name, Pad] : D.Pads) {
        EXPECT_NEAR(Pad.XSize, 0.5L, cCoordTolerance) << Name;
        EXPECT_NEAR(Pad.YSize, 0.5L, cCoordTolerance) << Name;
        EXPECT_EQ(Pad.Rotation, 0) << Name;
        EXPECT_EQ(Pad.Shape, host::eRounded) << Name;
        EXPECT_EQ(Pad.Layer, ToV7Layer(eV6_TopLayer)) << Name;
    }

    // The chamfer (1.0, kept: ball A1 lies about 1.06 from it), then the whole outline.
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 5u);
    ExpectTrack(Silk[0], -0.5L, 1.5L, -1.5L, 0.5L);
    ExpectTrack(Silk[1], -1.5L, 1.5L, -1.5L, -9.5L);
    ExpectTrack(Silk[2], 9.5L, 1.5L, 9.5L, -9.5L);
    EXPECT_NEAR(Silk[0].Width, 0.2L, cCoordTolerance);
    const auto Dots = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dots.size(), 1u);
    ExpectAt(Dots[0], -2.15L, 1.35L);
    EXPECT_NEAR(Dots[0].Radius, 0.125L, cCoordTolerance);
    EXPECT_NEAR(Dots[0].Width, 0.25L, cCoordTolerance);

    const auto Assembly = D.TracksOn(eV6_Mechanical13);
    ASSERT_EQ(Assembly.size(), 4u);
    ExpectTrack(Assembly[0], -1.5L, 1.5L, -1.5L, -9.5L);
    const auto Courtyard = D.TracksOn(eV6_Mechanical15);
    ASSERT_EQ(Courtyard.size(), 6u);  // rectangle and centre cross
    ExpectTrack(Courtyard[0], -1.75L, 1.75L, -1.75L, -9.75L);
    EXPECT_EQ(D.Bodies.size(), 1u);
    // Pads, chamfer and outline, the filled corner, the dot, assembly, courtyard, body.
    EXPECT_EQ(D.Primitives, 81u + 5 + 1 + 1 + 4 + 6 + 1);
}

// Catches a chamfer that reaches closer than 0.3 to ball A1, or one shortened by the wrong amount.
TEST_F(BGADrawingTest, ChamferIsShortenedToKeepItsClearance) {
    Fp().SilkscreenGiven = true;
    Fp().R1ref = Fp().R2ref = 9.4L;
    Generator->CalculateEverything();
    const auto Silk = Draw().TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 5u);
    // 0.7 from the corner to A1 each way: C = 1.4 - (0.3 + 0.1 + 0.25) x sqrt(2).
    const long double C = 1.4L - 0.65L * std::sqrt(2.0L);
    ExpectTrack(Silk[0], -0.7L + C, 0.7L, -0.7L, 0.7L - C);
}

// Catches an outline drawn over the pads, and a dot left out with it or not moved off the body's
// corner.
TEST_F(BGADrawingTest, TightSilkscreenLeavesOnlyTheDotOffTheAssemblyCorner) {
    Fp().SilkscreenGiven = true;
    Fp().R1ref = Fp().R2ref = 8.5L;
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    EXPECT_EQ(D.TracksOn(eV6_TopOverlay).size(), 0u);
    const auto Dots = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dots.size(), 1u);
    // sqrt(0.3^2 / 2) = 0.212 on the 0.005 grid: 0.21 off the corner (-1.5, 1.5).
    ExpectAt(Dots[0], -1.71L, 1.71L);
    EXPECT_EQ(D.Primitives, 81u + 1 + 4 + 6 + 1);
}

// Catches a small package given the large dot or chamfer.
TEST_F(BGADrawingTest, SmallPackageHasTheSmallDotAndChamfer) {
    Pkg().Rows = Pkg().Columns = 3;
    Pkg().PinCount = 9;
    Pkg().PitchD = Pkg().PitchE = 0.5L;
    Fp().PDref = Fp().PEref = 0.5L;
    Pkg().D1ave = Pkg().E1ave = 1.0L;
    Pkg().Dmin = Pkg().Dmax = Pkg().Emin = Pkg().Emax = 2.5L;
    Pkg().Bnom = 0.3L;
    Generator->FillPadArray();
    Generator->CalculateEverything();
    ASSERT_FALSE(Generator->CalculationRefused());
    const TDrawing D = Draw();
    const auto Dots = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dots.size(), 1u);
    ExpectAt(Dots[0], -1.15L, 0.75L);
    EXPECT_NEAR(Dots[0].Radius, 0.05L, cCoordTolerance);
    EXPECT_NEAR(Dots[0].Width, 0.1L, cCoordTolerance);
    ExpectTrack(D.TracksOn(eV6_TopOverlay)[0], -0.25L, 0.75L, -0.75L, 0.25L);  // a chamfer of 0.5
}

// Catches row letters that skip a row without balls, a 21st row named other than AA, and staggered
// balls renamed by their order instead of their grid position.
TEST_F(BGADrawingTest, PadsAreNamedByTheirGridPosition) {
    Pkg().Rows = 22;
    Pkg().Columns = 2;
    Pkg().PinCount = 42;
    Pkg().D1ave = 21;
    Pkg().E1ave = 1;
    Fp().MatrixType = ePerimeter;
    Fp().DepopulatedPins = {"21:1", "21:2"};
    Generator->FillPadArray();
    Generator->CalculateEverything();
    TDrawing D = Draw();
    EXPECT_EQ(D.Pads.size(), 42u);
    EXPECT_EQ(D.Pads.count("AA1"), 0u);
    ExpectAt(D.Pads.at("Y2"), 1.0L, -19.0L);
    ExpectAt(D.Pads.at("AB1"), 0.0L, -21.0L);
    EXPECT_EQ(D.PadOrder.back(), "AB2");

    Pkg().Rows = Pkg().Columns = 3;
    Pkg().PinCount = 5;
    Pkg().D1ave = Pkg().E1ave = 2;
    Fp().MatrixType = eFull;
    Fp().GridType = eStaggered;
    Generator->FillPadArray();
    Generator->CalculateEverything();
    D = Draw();
    EXPECT_EQ(D.PadOrder, (std::vector<std::string>{"A1", "A3", "B2", "C1", "C3"}));
    ExpectAt(D.Pads.at("B2"), 1.0L, -1.0L);
}

struct TEnableCase {
    const char* Label;
    std::function<void(TFootprintGenerator_BGA&)> Change;
    size_t Removed;
};

class BGAEnableTest : public BGADrawingTest, public ::testing::WithParamInterface<TEnableCase> {};

// Catches an enable flag that removes more or less than its own primitives.
TEST_P(BGAEnableTest, EachFlagRemovesExactlyItsPrimitives) {
    Generator->CalculateEverything();
    const TDrawing All = Draw();
    GetParam().Change(*Generator);
    const TDrawing Less = Draw();
    EXPECT_EQ(Less.Pads.size(), 81u);
    EXPECT_EQ(All.Primitives - Less.Primitives, GetParam().Removed);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, BGAEnableTest,
    ::testing::Values(
        TEnableCase{"Courtyard", [](TFootprintGenerator_BGA& G) { G.SetCourtyardEnabled(false); }, 6},
        TEnableCase{"Assembly", [](TFootprintGenerator_BGA& G) { G.SetAssemblyEnabled(false); }, 4},
        TEnableCase{"Body", [](TFootprintGenerator_BGA& G) { G.SetComponentBodyEnabled(false); }, 1}),
    [](const ::testing::TestParamInfo<TEnableCase>& Info) { return std::string(Info.param.Label); });

// Catches model parameters the host's modeler cannot build a BGA from (a ball map counted in another
// order, a name misspelt), and a footprint left without a body when no model comes.
TEST_F(BGADrawingTest, StepModelComesFromTheModelerOrTheBodyStays) {
    Fp().MatrixType = ePerimeter;
    Fp().DepopulatedPins = {"5:5", "1:9"};
    Generator->FillPadArray();
    Generator->CalculateEverything();
    Generator->SetComponentBodySTEPEnabled(true);
    TDrawing D = Draw();
    ASSERT_EQ(D.Bodies.size(), 1u);
    EXPECT_TRUE(D.Bodies[0]->Model());

    Client->StepModeler()->SetAvailable(false);
    Pkg().Amax = 3.4L;  // other parameters: no model kept from before
    Generator->CalculateEverything();
    D = Draw();
    ASSERT_EQ(D.Bodies.size(), 1u);
    EXPECT_FALSE(D.Bodies[0]->Model());
    EXPECT_NEAR(test::MM(D.Bodies[0]->GetOverallHeight()), 3.4L, cCoordTolerance);
}

struct TModelGridCase {
    const char* Label;
    int32_t Rows, Columns;
    long double Pitch, D1ave, E1ave;
    std::vector<std::string> Removed;
};

// Catches a 3D model whose balls are laid on the grid D1 and E1 give, not on the pads: a grid of
// 13 x 13 at 0.8 with the start values' D1 and E1 of 8 left the outer ring of pads without a ball.
TEST_F(BGADrawingTest, ModelBallsSitOnThePadsWhateverD1AndE1Say) {
    const TModelGridCase Cases[] = {
        {"start lengths on a larger grid", 13, 13, 0.8L, 8, 8, {}},
        {"lengths off the grid, a ball removed", 6, 6, 0.5L, 3.5L, 2.0L, {"1:1", "6:4"}},
    };
    Generator->SetComponentBodySTEPEnabled(true);
    for (const TModelGridCase& Case : Cases) {
        SCOPED_TRACE(Case.Label);
        Pkg().Rows = Case.Rows;
        Pkg().Columns = Case.Columns;
        Pkg().PinCount = Case.Rows * Case.Columns - static_cast<int32_t>(Case.Removed.size());
        Pkg().PitchD = Pkg().PitchE = Case.Pitch;
        Pkg().Bnom = Case.Pitch / 2;
        Pkg().D1ave = Case.D1ave;
        Pkg().E1ave = Case.E1ave;
        Fp().MatrixType = Case.Removed.empty() ? eFull : ePerimeter;
        Fp().DepopulatedPins = Case.Removed;
        Generator->AdoptPackageValues();
        Generator->FillPadArray();
        Generator->CalculateEverything();
        ASSERT_FALSE(Generator->CalculationRefused())
            << ::testing::PrintToString(test::MessageTexts(Messages));
        const TDrawing D = Draw();
        ASSERT_EQ(D.PadList.size(), static_cast<size_t>(Pkg().PinCount));
        const test::TBallsUnderPads Balls = test::BallsUnderPads(D);
        EXPECT_EQ(Balls.PadsWithoutABall, std::vector<std::string>{});
        EXPECT_EQ(Balls.Balls, D.PadList.size());
    }
}

struct TGridRowCase {
    const char* Label;
    std::vector<std::pair<std::string, std::string>> More;
    std::vector<std::string> Told;  // the messages about the grid, in order
    bool Written = true;
};

// Catches a row whose D1ave or E1ave is not the span of its grid taken without a word, one within
// C1's and C2's rounding warned, lengths that C1 and C2 replace warned, and a row whose removed
// balls leave no pad written: 6 x 6 at 0.5 spans 2.5 both ways.
TEST_F(BGADrawingTest, GridLengthsAndBallsOfARow) {
    Client->OpenDocument("PCBLIB", Folder.File("grid.PcbLib"));
    const auto Library = GetPcbServer()->GetPCBLibraryByPath(Folder.File("grid.PcbLib"));
    ASSERT_TRUE(Library);
    const std::vector<std::pair<std::string, std::string>> Row = {
        {"DensityLevel", "N"}, {"Rows", "6"},      {"Columns", "6"}, {"Nmax", "36"},  {"PinCount", "36"},
        {"Pitch", "0.5"},      {"Dmin", "4.9"},    {"Dmax", "5.1"},  {"Emin", "4.9"}, {"Emax", "5.1"},
        {"D1ave", "2.5"},      {"E1ave", "2.5"},   {"Bnom", "0.3"},  {"Amax", "0.6"}, {"A1min", "0.05"},
        {"GridType", "P"},     {"MatrixType", "F"}};
    const std::string D1Told =
        "Warning: Field \"D1ave\": 3.5 is not 2.5, the span of the grid's rows (6 at a pitch of 0.5); "
        "the pads and the 3D model follow the pitch";
    const TGridRowCase Cases[] = {
        {"on the grid", {}, {}},
        {"D1ave 3.5", {{"D1ave", "3.5"}}, {D1Told}},
        {"both off",
         {{"D1ave", "3.5"}, {"E1ave", "2.60"}},
         {D1Told,
          "Warning: Field \"E1ave\": 2.60 is not 2.5, the span of the grid's columns (6 at a pitch of 0.5); "
          "the pads "
          "and the 3D model follow the pitch"}},
        {"within the rounding", {{"E1ave", "2.5004"}}, {}},
        {"replaced by C1 and C2", {{"C1", "2.5"}, {"C2", "2.5"}, {"D1ave", "3.5"}}, {}},
        {"every ball removed",
         {{"MatrixType", "P"}, {"DepopulateBalls", "A1-F6"}},
         {"Error: The layout leaves no pad on the grid: a footprint needs at least one (columns "
          "DepopulateBalls)"},
         false},
    };
    int32_t Index = 0;
    for (const TGridRowCase& Case : Cases) {
        SCOPED_TRACE(Case.Label);
        std::vector<std::pair<std::string, std::string>> Cells = Row;
        for (const auto& [Column, Value] : Case.More) {
            const auto Found =
                std::find_if(Cells.begin(), Cells.end(), [&](const auto& C) { return C.first == Column; });
            if (Found != Cells.end())
                Found->second = Value;
            else
                Cells.emplace_back(Column, Value);
        }
        const test::TWrittenRow Outcome =
            test::WriteRow<TGeneratorController_BGA>(Library, Cells, "GRID-" + std::to_string(++Index));
        std::vector<std::string> Told;
        for (const std::string& Message : Outcome.Messages)
            if (Message.find("ave\"") != std::string::npos || Message.find("no pad") != std::string::npos)
                Told.push_back(Message);
        EXPECT_EQ(Told, Case.Told) << ::testing::PrintToString(Outcome.Messages);
        EXPECT_EQ(Outcome.Written, Case.Written) << ::testing::PrintToString(Outcome.Messages);
        // Off the grid or not, the pads keep the pitch.
        if (Outcome.Written) {
            EXPECT_NEAR(Outcome.Drawing.Pads.at("A1").Y - Outcome.Drawing.Pads.at("F1").Y, 2.5L,
                        cCoordTolerance);
            EXPECT_NEAR(Outcome.Drawing.Pads.at("A6").X - Outcome.Drawing.Pads.at("A1").X, 2.5L,
                        cCoordTolerance);
        }
    }
}

// Catches a footprint of refused values written without pads or with pads from a stale map.
TEST_F(BGADrawingTest, RefusedValuesDrawNothing) {
    Generator->CalculateEverything();
    Pkg().Rows = 10;  // the map was not rebuilt
    auto Component = GetPcbServer()->CreatePCBLibComp();
    EXPECT_THROW(Generator->GenerateFootprintInPcbLibComponent(Component), EFootprintOutputError);
    EXPECT_EQ(Inspect(Component).Primitives, 0u);
    GetPcbServer()->DestroyPCBLibComp(Component);
}

// Catches a row whose removed balls, pitch or grid do not reach the footprint the batch writes, and a
// footprint not referenced at the package centre.
TEST_F(BGADrawingTest, ControllerWritesTheRowsFootprintIntoALibrary) {
    const std::string Path = Folder.File("batch.PcbLib");
    Client->OpenDocument("PCBLIB", Path);
    const HostRef<host::IPCB_Library> Library = GetPcbServer()->GetPCBLibraryByPath(Path);
    ASSERT_TRUE(Library);
    const TPackage Row = MemoryRow();
    auto Controller = TGeneratorController::Make<TGeneratorController_BGA>();
    ASSERT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row));
    ASSERT_TRUE(Controller->CreateFootprintFromPackage(&Messages, "BGA96C80P9X16_900X1400X120", Library, Row,
                                                       false, ""));
    const auto Component = Library->GetComponentByName("BGA96C80P9X16_900X1400X120");
    ASSERT_TRUE(Component);
    const TDrawing D = Inspect(Component);
    ASSERT_EQ(D.Pads.size(), 96u);
    ExpectAt(D.Pads.at("A1"), -3.2L, 6.0L);
    ExpectAt(D.Pads.at("T9"), 3.2L, -6.0L);
    EXPECT_EQ(D.Pads.count("A4"), 0u);
    ExpectAt(D.Pads.at("A7"), 1.6L, 6.0L);
    EXPECT_EQ(Component->GetState_Description(), "BGA, 96-Leads, Body 9.00x14.00mmx1.20mm, Pitch 0.80mm");
}

// ---- Golden files: whole footprints in a new library ----

// Catches any change in the complete default BGA as saved to its library file.
TEST_F(BGADrawingTest, DefaultMatchesTheGoldenFile) {
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "BGA81C100P9X9_1100X1100X350");
    ExpectWrittenMatchesGolden("bga_default");
}

// Catches any change in a complete depopulated BGA, read from a package row, as saved to its file.
TEST_F(BGADrawingTest, DepopulatedMemoryMatchesTheGoldenFile) {
    auto Controller = TGeneratorController::Make<TGeneratorController_BGA>();
    ASSERT_TRUE(Controller->FillGeneratorFromPackage(&Messages, MemoryRow()));
    TFootprintGenerator_BGA& Memory = Controller->BGAGenerator();
    Memory.CalculateEverything();
    ASSERT_EQ(Memory.Footprint(), "BGA96C80P9X16_900X1400X120");
    const std::string Path = Folder.File("bga_ddr3_96.PcbLib");
    GenerateFootprintInNewPcbLib(Memory, Path, true);
    ExpectMatchesGolden(FileBytes(Path), "families/bga_ddr3_96.PcbLib");
}

// ---- Rows and the footprints they make ----

// Catches a body standing upside down written, a body size read only as its mean refused when turned
// round, a mean taken with a negative bound, and a land too small to draw named by a column the row
// does not have.
TEST_F(BGADrawingTest, RowsAndTheFootprintsTheyMake) {
    Client->OpenDocument("PCBLIB", Folder.File("rows.PcbLib"));
    const auto Library = GetPcbServer()->GetPCBLibraryByPath(Folder.File("rows.PcbLib"));
    ASSERT_TRUE(Library);
    const std::vector<std::pair<std::string, std::string>> Row = {
        {"DensityLevel", "N"}, {"Rows", "8"},      {"Columns", "8"}, {"Nmax", "64"},  {"PinCount", "64"},
        {"Pitch", "0.5"},      {"Dmin", "4.9"},    {"Dmax", "5.1"},  {"Emin", "4.9"}, {"Emax", "5.1"},
        {"D1ave", "3.5"},      {"E1ave", "3.5"},   {"Bnom", "0.3"},  {"Amax", "0.6"}, {"A1min", "0.05"},
        {"GridType", "P"},     {"MatrixType", "F"}};
    test::ExpectRowCases<TGeneratorController_BGA>(
        Library, Row,
        {{"the example", {}, "", test::BodiesBetween(1, 0.05L, 0.6L)},
         {"no height above the standoff",
          {{"Amax", "0"}},
          "its 3D body would stand upside down: its standoff height 0.05 is above its overall height 0.00 "
          "(columns Amax, A1min)",
          nullptr},
         // The body is 5.0 across either way round: the mean of 4.9 and 5.1.
         {"D and E turned round",
          {{"Dmin", "5.1"}, {"Dmax", "4.9"}, {"Emin", "5.1"}, {"Emax", "4.9"}},
          "",
          [](const TDrawing& Drawing) {
              ASSERT_EQ(Drawing.Bodies.size(), 1u);
              const test::TExtent Body = test::ExtentOf(Drawing.Bodies[0]);
              EXPECT_NEAR(Body.Right - Body.Left, 5.0L, cCoordTolerance);
              EXPECT_NEAR(Body.Top - Body.Bottom, 5.0L, cCoordTolerance);
          }},
         {"a mean with a bound below 0",
          {{"Dmin", "-1"}},
          "Invalid quantity -1 in field Dmin: a length cannot be negative",
          nullptr},
         {"a ball too small for a land", {{"Bnom", "0.005"}}, "too small to draw (columns Bnom)", nullptr}});
}

}  // namespace
}  // namespace tessaly
