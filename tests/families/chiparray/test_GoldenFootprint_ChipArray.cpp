#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ComponentBodies.h"
#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "core/host/HostUtil.h"
#include "families/chiparray/GeneratorController_ChipArray.h"
#include "host/src/HostClient.h"
#include "support/DrawingProbe.h"
#include "support/GeneratorDrawingTest.h"
#include "support/Golden.h"
#include "support/HostTestSupport.h"
#include "support/MessageTexts.h"
#include "support/TwoTerminalDrawing.h"

namespace tessaly {
namespace {

using test::cCoordTolerance;
using test::ExpectAt;
using test::ExpectExtent;
using test::ExtentOf;
using test::MM;
using test::TDrawing;

// The small dot's centre lies on the diagonal off a land's corner, gap + radius + half its line
// width away from it.
const long double cDotOffset = std::sqrt(0.3L * 0.3L / 2);

class ChipArrayDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_ChipArray> {
protected:
    ChipArrayDrawingTest() : TGeneratorDrawingTest("Chip Array") {}

    // A shape's preset at a density letter, its pitch the lands' as a row gives it, calculated.
    void Preset(TChipArrayHullType Shape, char Letter, int32_t Pins = 8) {
        Pkg().SetHullType(Shape);
        Pkg().SetDensityLevel(Letter);
        Pkg().PinCount = Pins;
        Fp().Pref = Pkg().Pitch;
        Generator->CalculateEverything();
        ASSERT_FALSE(Generator->CalculationRefused());
    }
};

// Catches lands out of place, in the wrong order or of the wrong size, a pin-1 dot on its land or
// away from its corner, outlines off the centre and a body of the wrong size: the flat preset.
TEST_F(ChipArrayDrawingTest, FlatPresetIsDrawnAsComputed) {
    Preset(htFlat, 'N');
    const TDrawing D = Draw();
    EXPECT_NEAR(Generator->OriginX(), 0.85L, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), -1.2L, 1e-12L);

    ASSERT_EQ(D.PadOrder, (std::vector<std::string>{"1", "2", "3", "4", "8", "7", "6", "5"}));
    for (int Pin = 1; Pin <= 4; ++Pin) ExpectAt(D.Pads.at(std::to_string(Pin)), 0, -0.8L * (Pin - 1));
    for (int Pin = 5; Pin <= 8; ++Pin) ExpectAt(D.Pads.at(std::to_string(Pin)), 1.7L, -0.8L * (8 - Pin));
    for (const auto& [Name, Pad] : D.Pads) {
        EXPECT_NEAR(Pad.XSize, 0.45L, cCoordTolerance) << Name;
        EXPECT_NEAR(Pad.YSize, 1.0L, cCoordTolerance) << Name;
        EXPECT_EQ(Pad.Rotation, 90) << Name;
        EXPECT_EQ(Pad.Shape, host::eRectangular) << Name;
    }

    // No ends across the rows at this courtyard excess: the dot alone, off the outer corner of land 1
    // (its land 1.0 across the row and 0.45 along it).
    EXPECT_TRUE(D.TracksOn(eV6_TopOverlay).empty());
    ASSERT_EQ(D.Arcs.size(), 1u);
    ExpectAt(D.Arcs[0], -(0.5L + cDotOffset), 0.225L + cDotOffset);
    EXPECT_NEAR(D.Arcs[0].Radius, 0.05L, cCoordTolerance);
    EXPECT_NEAR(D.Arcs[0].Width, 0.1L, cCoordTolerance);

    const auto Courtyard = D.TracksOn(eV6_Mechanical15);
    ASSERT_EQ(Courtyard.size(), 6u);
    ExpectExtent(ExtentOf({Courtyard.begin(), Courtyard.begin() + 4}), 0.85L - 1.61L, -1.2L - 1.925L,
                 0.85L + 1.61L, -1.2L + 1.925L);
    EXPECT_NEAR(Courtyard[4].X2 - Courtyard[4].X1, 1.0L, cCoordTolerance);
    // The assembly outline from row centre to row centre, the assembly length along the rows.
    const auto Assembly = D.TracksOn(eV6_Mechanical13);
    ASSERT_EQ(Assembly.size(), 4u);
    ExpectExtent(ExtentOf(Assembly), 0, -1.2L - 1.675L, 1.7L, -1.2L + 1.675L);

    ASSERT_EQ(D.Bodies.size(), 1u);
    ExpectExtent(ExtentOf(D.Bodies[0]), 0.85L - 0.9L, -2.875L, 0.85L + 0.9L, 0.475L);
    EXPECT_NEAR(MM(D.Bodies[0]->GetStandoffHeight()), 0, cCoordTolerance);
    EXPECT_NEAR(MM(D.Bodies[0]->GetOverallHeight()), 1.0L, cCoordTolerance);
    EXPECT_EQ(D.Primitives, 8u + 1 + 6 + 4 + 1);
}

// Catches the silkscreen's stubs and ends drawn into the lands, or missing where there is room:
// with the largest courtyard excess an 8-pin array has room for neither, a 4-pin one for both; the
// dot then sits by the outline's corner.
TEST_F(ChipArrayDrawingTest, SilkscreenEndsAcrossTheRows) {
    Preset(htFlat, 'M');
    TDrawing D = Draw();
    EXPECT_TRUE(D.TracksOn(eV6_TopOverlay).empty());
    ASSERT_EQ(D.Arcs.size(), 1u);
    ExpectAt(D.Arcs[0], -0.4L, -1.2L + 1.675L);

    Preset(htFlat, 'M', 4);
    D = Draw();
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 6u);
    // R1 1.8 x R2 3.35 around (0.9, -0.4); the stubs 3.35 / 2 - 0.25 - 0.4 - 0.1 - 0.3 = 0.625 long.
    test::ExpectTrack(Silk[0], 0, 1.275L, 0, 0.65L);
    test::ExpectTrack(Silk[3], 1.8L, -2.075L, 1.8L, -1.45L);
    test::ExpectTrack(Silk[4], 0, 1.275L, 1.8L, 1.275L);
    test::ExpectTrack(Silk[5], 0, -2.075L, 1.8L, -2.075L);
    EXPECT_NEAR(Silk[0].Width, 0.2L, cCoordTolerance);
}

// Catches the outline of the wrong shape: half circles cut into a concave body, blocks standing out
// of a convex one, wide end blocks flush with the ends, and a body that is not extruded over the
// outline (with its arcs left out).
TEST_F(ChipArrayDrawingTest, OutlinesFollowTheTerminations) {
    Preset(htConcave, 'N');
    TDrawing D = Draw();
    EXPECT_EQ(D.TracksOn(eV6_Mechanical13).size(), 2u + 4 + 1 + 4 + 1);
    const auto Notches = D.ArcsOn(eV6_Mechanical13);
    ASSERT_EQ(Notches.size(), 8u);
    ExpectAt(Notches[0], 0, 0);
    ExpectAt(Notches[4], 1.8L, 0);
    EXPECT_NEAR(Notches[0].Radius, 0.275L, cCoordTolerance);
    ASSERT_EQ(D.Bodies.size(), 1u);
    EXPECT_EQ(D.Bodies[0]->GetOutlineContour()->GetState_Count(), 4);

    Preset(htConvexE, 'N');
    D = Draw();
    EXPECT_EQ(D.TracksOn(eV6_Mechanical13).size(), 2u + 2 + 2 * 4 * 4);
    ASSERT_EQ(D.Bodies.size(), 1u);
    EXPECT_EQ(D.Bodies[0]->GetOutlineContour()->GetState_Count(), 36);
    // The blocks reach out Lmax beyond the body's sides, to the full width E.
    ExpectExtent(ExtentOf(D.Bodies[0]), 0.85L - 0.825L, -2.875L, 0.85L + 0.825L, 0.475L);

    Preset(htConvexS, 'M');
    D = Draw();
    // End lands B1max / 2 inside the outline's ends, X1 wide; the others at their pitch.
    ASSERT_EQ(D.PadOrder, (std::vector<std::string>{"1", "4", "2", "3", "8", "5", "7", "6"}));
    ExpectAt(D.Pads.at("1"), 0, 0.475L - 0.38L);
    ExpectAt(D.Pads.at("5"), 1.8L, -2.875L + 0.38L);
    ExpectAt(D.Pads.at("2"), 0, -0.8L);
    EXPECT_NEAR(D.Pads.at("1").XSize, 0.7L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("2").XSize, 0.5L, cCoordTolerance);
    EXPECT_TRUE(D.TracksOn(eV6_TopOverlay).empty());
    ASSERT_EQ(D.Arcs.size(), 1u);
    ExpectAt(D.Arcs[0], -(0.575L + cDotOffset), 0.095L + 0.35L + cDotOffset);
    EXPECT_EQ(D.TracksOn(eV6_Mechanical13).size(), 1u + 2 + 2 * 4 + 3 + 1 + 2 + 2 * 4 + 3);
    ASSERT_EQ(D.Bodies.size(), 1u);
    EXPECT_EQ(D.Bodies[0]->GetOutlineContour()->GetState_Count(), 34);
}

// Catches the dot not following pin 1 when a pin order moves it to the end of the second row.
TEST_F(ChipArrayDrawingTest, DotFollowsPinOne) {
    Preset(htFlat, 'N');
    std::string Error;
    ASSERT_TRUE(Fp().SetPinOrder("2,3,4,5,6,7,8,1", 8, Error)) << Error;
    const TDrawing D = Draw();
    ASSERT_EQ(D.Arcs.size(), 1u);
    ExpectAt(D.Arcs[0], 1.7L + 0.5L + cDotOffset, 0.225L + cDotOffset);
    ExpectAt(D.Pads.at("1"), 1.7L, 0);
}

// Catches the wanted STEP model not used (or drawn beside the extruded body), and the outputs
// drawn although switched off.
TEST_F(ChipArrayDrawingTest, StepModelAndSwitches) {
    Preset(htFlat, 'N');
    Generator->SetComponentBodySTEPEnabled(true);
    const TDrawing Model = Draw();
    ASSERT_EQ(Model.Bodies.size(), 1u);
    const std::string File = Model.Bodies[0]->Model()->GetState_FileName();
    EXPECT_NE(File.find("CAF-80P320X160-8N.step"), std::string::npos) << File;
    Generator->SetComponentBodyEnabled(false);
    Generator->SetCourtyardEnabled(false);
    Generator->SetAssemblyEnabled(false);
    Generator->SetSilkscreenEnabled(false);
    EXPECT_EQ(Draw().Primitives, 8u);
}

// Catches a row with an odd pin count refused: the second row takes the extra land.
TEST_F(ChipArrayDrawingTest, OddPinCountWritesTheFootprint) {
    auto Controller = TGeneratorController::Make<TGeneratorController_ChipArray>();
    TPackage Row(1);
    for (const auto& [Name, Value] : std::vector<std::pair<std::string, std::string>>{{"PackageType", "Flat"},
                                                                                      {"DensityLevel", "N"},
                                                                                      {"Dmin", "3.05"},
                                                                                      {"Dmax", "3.35"},
                                                                                      {"Emin", "1.4"},
                                                                                      {"Emax", "1.8"},
                                                                                      {"Bmin", "0.25"},
                                                                                      {"Bmax", "0.55"},
                                                                                      {"B1min", "0"},
                                                                                      {"B1max", "0"},
                                                                                      {"Lmin", "0.3"},
                                                                                      {"Lmax", "0.5"},
                                                                                      {"Amin", "0"},
                                                                                      {"Amax", "1"},
                                                                                      {"PinCount", "7"},
                                                                                      {"Pitch", "0.8"}})
        Row.SetState_Value(Name, Value);
    ASSERT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row));
    Client->OpenDocument("PCBLIB", Folder.File("rows.PcbLib"));
    auto Library = GetPcbServer()->GetPCBLibraryByPath(Folder.File("rows.PcbLib"));
    ASSERT_TRUE(Library);
    EXPECT_TRUE(Controller->CreateFootprintFromPackage(&Messages, "CAF-7", Library, Row, false, ""));
    const auto Component = Library->GetComponentByName("CAF-7");
    ASSERT_TRUE(Component);
    const TDrawing D = test::Inspect(Component);
    EXPECT_EQ(D.Pads.size(), 7u);
    EXPECT_NEAR(D.Pads.at("4").X, D.Pads.at("7").X, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("3").Y - D.Pads.at("4").Y, 0.8L, cCoordTolerance);
    for (const std::string& Text : test::MessageTexts(Messages, true))
        EXPECT_EQ(Text.find("PinCount"), std::string::npos) << Text;
}

// ---- Golden file: the flat preset as a row gives it, in a new library ----

// Catches any change in the complete default array as saved to its library file.
TEST_F(ChipArrayDrawingTest, DefaultChipArrayMatchesTheGoldenFile) {
    Preset(htFlat, 'N');
    ExpectWrittenMatchesGolden("chiparray_default");
}

// ---- Rows and the footprints they make ----

// Catches the end widths compared on a shape that does not read them and not compared on the one
// that does, a body standing upside down or below the board written, a pair whose bound the chain
// reads beside its tolerance taken when it is no range, the body length, drawn to Dmax, and the
// terminations' length, whose Lmax shapes the convex outline, made when turned round, and lands that
// overlap told by anything but what placed them.
TEST_F(ChipArrayDrawingTest, RowsAndTheFootprintsTheyMake) {
    Client->OpenDocument("PCBLIB", Folder.File("rows.PcbLib"));
    const auto Library = GetPcbServer()->GetPCBLibraryByPath(Folder.File("rows.PcbLib"));
    ASSERT_TRUE(Library);
    const std::vector<std::pair<std::string, std::string>> Row = {
        {"PackageType", "Flat"}, {"DensityLevel", "N"}, {"Dmin", "3.05"},  {"Dmax", "3.35"},
        {"Emin", "1.4"},         {"Emax", "1.8"},       {"Bmin", "0.25"},  {"Bmax", "0.55"},
        {"B1min", "0"},          {"B1max", "0"},        {"Lmin", "0.3"},   {"Lmax", "0.5"},
        {"Amin", "0"},           {"Amax", "1"},         {"PinCount", "8"}, {"Pitch", "0.8"}};
    test::ExpectRowCases<TGeneratorController_ChipArray>(
        Library, Row,
        {{"the example", {}, "", test::BodiesBetween(1, 0, 1)},
         {"flat ends: B1 not read", {{"B1min", "0.5"}, {"B1max", "0.3"}}, "", test::BodiesBetween(1, 0, 1)},
         {"wide ends: B1 turned round",
          {{"PackageType", "ConvexS"}, {"B1min", "0.5"}, {"B1max", "0.3"}},
          "Invalid range in fields B1min and B1max: the minimum 0.5 is above the maximum 0.3",
          nullptr},
         {"standoff above the height",
          {{"Amin", "0.5"}, {"Amax", "0.3"}},
          "Invalid range in fields Amin and Amax: the minimum 0.5 is above the maximum 0.3",
          nullptr},
         {"standoff below the board",
          {{"Amin", "-0.1"}},
          "Invalid quantity -0.1 in field Amin: a length cannot be negative",
          nullptr},
         {"E turned round",
          {{"Emin", "1.9"}},
          "Invalid range in fields Emin and Emax: the minimum 1.9 is above the maximum 1.8",
          nullptr},
         {"D turned round",
          {{"Dmin", "3.35"}, {"Dmax", "3.05"}},
          "Invalid range in fields Dmin and Dmax: the minimum 3.35 is above the maximum 3.05",
          nullptr},
         {"L turned round",
          {{"Lmin", "0.5"}, {"Lmax", "0.3"}},
          "Invalid range in fields Lmin and Lmax: the minimum 0.5 is above the maximum 0.3",
          nullptr},
         {"E from 0: the rows overlap",
          {{"Emin", "0"}},
          "its lands \"1\" and \"8\" overlap on the top layer (columns Emin, Emax, Lmin, Lmax)",
          nullptr},
         {"wide ends on a body of no length: the end lands overlap",
          {{"PackageType", "ConvexS"}, {"B1min", "0.46"}, {"B1max", "0.76"}, {"Dmin", "0"}, {"Dmax", "0"}},
          "overlap on the top layer (columns Pitch, Bmin, Bmax, B1min, B1max, Dmax)",
          nullptr}});
}

}  // namespace
}  // namespace tessaly
