#include <gtest/gtest.h>

#include <algorithm>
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
#include "families/sodfl/GeneratorController_SODFL.h"
#include "host/src/HostClient.h"
#include "support/DrawingProbe.h"
#include "support/GeneratorDrawingTest.h"
#include "support/Golden.h"
#include "support/HostTestSupport.h"
#include "support/TwoTerminalDrawing.h"

namespace tessaly {
namespace {

using test::cCoordTolerance;
using test::ExpectAt;
using test::ExpectExtent;
using test::ExpectTrack;
using test::ExtentOf;
using test::Inspect;
using test::MM;
using test::TDrawing;

class SODFLDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_SODFL> {
protected:
    SODFLDrawingTest() : TGeneratorDrawingTest("SODFL") {}
};

// Catches lands out of place or of the wrong size or shape, sides that run into the lands, a dot of
// the wrong size or place, outlines off the centre and a body of the wrong height: the store
// defaults as drawn.
TEST_F(SODFLDrawingTest, DefaultDiodeIsDrawnAsComputed) {
    Generator->SetPadShape(host::eRounded);  // not consulted
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    EXPECT_NEAR(Generator->OriginX(), 2.025L, 1e-12L);
    EXPECT_EQ(Generator->OriginY(), 0);

    ASSERT_EQ(D.PadOrder, (std::vector<std::string>{"1", "2"}));
    ExpectAt(D.Pads.at("1"), 0.0L, 0.0L);
    ExpectAt(D.Pads.at("2"), 4.05L, 0.0L);
    for (const auto& [Name, Pad] : D.Pads) {
        EXPECT_NEAR(Pad.XSize, 2.25L, cCoordTolerance) << Name;
        EXPECT_NEAR(Pad.YSize, 1.95L, cCoordTolerance) << Name;
        EXPECT_EQ(Pad.Rotation, 90) << Name;
        EXPECT_EQ(Pad.Shape, host::eRectangular) << Name;
    }

    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 6u);
    ExpectTrack(Silk[0], -0.275L, 2.0L, 4.325L, 2.0L);
    ExpectTrack(Silk[1], -0.275L, -2.0L, 4.325L, -2.0L);
    ExpectTrack(Silk[2], -0.275L, 2.0L, -0.275L, 1.525L);
    ExpectTrack(Silk[3], 4.325L, 2.0L, 4.325L, 1.525L);
    ExpectTrack(Silk[4], -0.275L, -2.0L, -0.275L, -1.525L);
    ExpectTrack(Silk[5], 4.325L, -2.0L, 4.325L, -1.525L);
    ASSERT_EQ(D.Arcs.size(), 1u);
    ExpectAt(D.Arcs[0], -0.925L, 1.675L);
    EXPECT_NEAR(D.Arcs[0].Radius, 0.125L, cCoordTolerance);
    EXPECT_NEAR(D.Arcs[0].Width, 0.25L, cCoordTolerance);

    const auto Courtyard = D.TracksOn(eV6_Mechanical15);
    ASSERT_EQ(Courtyard.size(), 6u);
    ExpectExtent(ExtentOf({Courtyard.begin(), Courtyard.begin() + 4}), 2.025L - 3.15L, -2.15L, 2.025L + 3.15L,
                 2.15L);
    ExpectExtent(ExtentOf({Courtyard.begin() + 4, Courtyard.end()}), 1.525L, -0.5L, 2.525L, 0.5L);
    const auto Assembly = D.TracksOn(eV6_Mechanical13);
    ASSERT_EQ(Assembly.size(), 4u);
    ExpectExtent(ExtentOf(Assembly), -0.275L, -1.975L, 4.325L, 1.975L);

    ASSERT_EQ(D.Bodies.size(), 1u);
    ExpectExtent(ExtentOf(D.Bodies[0]), -0.275L, -1.975L, 4.325L, 1.975L);
    EXPECT_NEAR(MM(D.Bodies[0]->GetStandoffHeight()), 0, cCoordTolerance);
    EXPECT_NEAR(MM(D.Bodies[0]->GetOverallHeight()), 1.1L, cCoordTolerance);
    EXPECT_EQ(D.Primitives, 2u + 6 + 1 + 6 + 4 + 1);
}

// Catches the dot of the wrong size for the assembly outline, sides drawn into the lands' gap, the
// dot left under the outline without sides, and a dot missing without an outline.
TEST_F(SODFLDrawingTest, DotAndSidesByTheOutline) {
    Generator->CalculateEverything();
    Fp().SilkscreenGiven = true;
    struct TCase {
        const char* What;
        long double Aref, R1ref, R2ref;
        size_t Tracks;
        long double DotX, DotY, Radius;
    };
    // Land 1 is 1.95 long (outer edge at -0.975) and 2.25 wide; the outline is centred on x = 2.025.
    const std::vector<TCase> Cases = {
        {"small dot", 3.4L, 4.6L, 4.0L, 6, -0.975L + 0.1L, 1.125L + 0.2L + 0.1L, 0.05L},
        {"no sides", 4.6L, 4.6L, 3.2L, 2, -0.925L, 1.6L + 0.25L - 0.1L, 0.125L},
        {"no outline", 4.6L, 0, 4.0L, 0, -0.975L + 0.1L, 1.125L + 0.2L + 0.1L, 0.05L},
        {"outline inside the land", 4.6L, 1.0L, 4.0L, 6, -0.975L + 0.25L, 1.125L + 0.3L + 0.25L, 0.125L},
    };
    for (const TCase& Case : Cases) {
        Fp().Aref = Case.Aref;
        Fp().R1ref = Case.R1ref;
        Fp().R2ref = Case.R2ref;
        const TDrawing D = Draw();
        EXPECT_EQ(D.TracksOn(eV6_TopOverlay).size(), Case.Tracks) << Case.What;
        ASSERT_EQ(D.Arcs.size(), 1u) << Case.What;
        EXPECT_NEAR(D.Arcs[0].X, Case.DotX, cCoordTolerance) << Case.What;
        EXPECT_NEAR(D.Arcs[0].Y, Case.DotY, cCoordTolerance) << Case.What;
        EXPECT_NEAR(D.Arcs[0].Radius, Case.Radius, cCoordTolerance) << Case.What;
    }
}

// Catches the wanted STEP model not used (or drawn beside the box), and the outputs drawn although
// switched off.
TEST_F(SODFLDrawingTest, StepModelAndSwitches) {
    Generator->CalculateEverything();
    Generator->SetComponentBodySTEPEnabled(true);
    const TDrawing Model = Draw();
    ASSERT_EQ(Model.Bodies.size(), 1u);
    const std::string File = Model.Bodies[0]->Model()->GetState_FileName();
    EXPECT_NE(File.find("SODFL535X110-2N.step"), std::string::npos) << File;
    Generator->SetComponentBodyEnabled(false);
    Generator->SetCourtyardEnabled(false);
    Generator->SetAssemblyEnabled(false);
    Generator->SetSilkscreenEnabled(false);
    EXPECT_EQ(Draw().Primitives, 2u);
}

// Catches refused input written as a footprint all the same.
TEST_F(SODFLDrawingTest, RefusedInputWritesNoFootprint) {
    Pkg().DensityLevel = 5;
    ExpectRefusedInputWritesNoFootprint();
}

// Catches a package row that does not reach the library as the footprint it describes.
TEST_F(SODFLDrawingTest, ControllerWritesARowIntoALibrary) {
    const auto Component = WriteRowIntoLibrary<TGeneratorController_SODFL>({{"Bmin", "1.95"},
                                                                            {"Bmax", "2.2"},
                                                                            {"Lmin", "0.75"},
                                                                            {"Lmax", "1.5"},
                                                                            {"Emin", "5.1"},
                                                                            {"Emax", "5.6"},
                                                                            {"Dmin", "3.3"},
                                                                            {"Dmax", "3.95"},
                                                                            {"E1min", "4.05"},
                                                                            {"E1max", "4.6"},
                                                                            {"Amax", "1.1"},
                                                                            {"DensityLevel", "N"}},
                                                                           "SODFL535X110-2N");
    ASSERT_TRUE(Component);
    const TDrawing D = Inspect(Component);
    ExpectAt(D.Pads.at("1"), -2.025L, 0.0L);
    ExpectAt(D.Pads.at("2"), 2.025L, 0.0L);
    EXPECT_EQ(Component->GetState_Description(), "SODFL, 2-Leads, Body 3.63x5.35mm, IPC Medium Density");
}

// ---- Golden file: the whole default footprint in a new library ----

// Catches any change in the complete default diode as saved to its library file.
TEST_F(SODFLDrawingTest, DefaultSODFLMatchesTheGoldenFile) { ExpectCalculatedMatchesGolden("sodfl_default"); }

// ---- Rows and the footprints they make ----

// Catches the body's width E1 and length D, each of which one bound sizes, made when turned round
// or below 0; a body of no length written or told by a column that did not make it; and lands that
// overlap told by anything but the row's columns they are calculated from.
TEST_F(SODFLDrawingTest, RowsAndTheFootprintsTheyMake) {
    Client->OpenDocument("PCBLIB", Folder.File("rows.PcbLib"));
    const auto Library = GetPcbServer()->GetPCBLibraryByPath(Folder.File("rows.PcbLib"));
    ASSERT_TRUE(Library);
    const std::vector<std::pair<std::string, std::string>> Row = {
        {"DensityLevel", "N"}, {"Bmin", "0.8"},  {"Bmax", "1.0"},  {"Lmin", "0.4"},
        {"Lmax", "0.8"},       {"Emin", "3.4"},  {"Emax", "3.8"},  {"Dmin", "1.5"},
        {"Dmax", "1.8"},       {"E1min", "2.5"}, {"E1max", "2.8"}, {"Amax", "1.1"}};
    test::ExpectRowCases<TGeneratorController_SODFL>(
        Library, Row,
        {{"the example", {}, "", test::BodiesBetween(1, 0, 1.1L)},
         {"E1 minimum above its maximum",
          {{"E1min", "3"}},
          "Invalid range in fields E1min and E1max: the minimum 3 is above the maximum 2.8",
          nullptr},
         {"E1 minimum below 0",
          {{"E1min", "-1"}},
          "Invalid quantity -1 in field E1min: a length cannot be negative",
          nullptr},
         {"no body length",
          {{"E1min", "0"}, {"E1max", "0"}},
          "its 3D body has an outline of no length, 0.00 (columns E1max)",
          nullptr},
         {"E1 maximum below 0",
          {{"E1max", "-1"}},
          "Invalid quantity -1 in field E1max: a length cannot be negative",
          nullptr},
         {"D turned round",
          {{"Dmin", "1.9"}},
          "Invalid range in fields Dmin and Dmax: the minimum 1.9 is above the maximum 1.8",
          nullptr},
         {"E from 0: the lands overlap",
          {{"Emin", "0"}},
          "its lands \"1\" and \"2\" overlap on the top layer (columns Emin, Emax, Lmin, Lmax)",
          nullptr}});
}

// Catches lands past the courtyard named by columns that do not place them past it: a body narrower
// than its leads leaves the courtyard narrower than the lands, which the leads' width and the body
// width make, not the lead span.
TEST_F(SODFLDrawingTest, LandsPastTheCourtyardNameWhatPutsThemThere) {
    Client->OpenDocument("PCBLIB", Folder.File("past.PcbLib"));
    const auto Library = GetPcbServer()->GetPCBLibraryByPath(Folder.File("past.PcbLib"));
    ASSERT_TRUE(Library);
    const test::TWrittenRow Outcome = test::WriteRow<TGeneratorController_SODFL>(Library,
                                                                                 {{"DensityLevel", "N"},
                                                                                  {"Bmin", "0.8"},
                                                                                  {"Bmax", "1.0"},
                                                                                  {"Lmin", "0.4"},
                                                                                  {"Lmax", "0.8"},
                                                                                  {"Emin", "3.4"},
                                                                                  {"Emax", "3.8"},
                                                                                  {"Dmin", "0.005"},
                                                                                  {"Dmax", "0.005"},
                                                                                  {"E1min", "2.5"},
                                                                                  {"E1max", "2.8"},
                                                                                  {"Amax", "1.1"}},
                                                                                 "NARROW");
    EXPECT_TRUE(Outcome.Written);
    EXPECT_NE(
        std::find(Outcome.Messages.begin(), Outcome.Messages.end(),
                  "Warning: The footprint \"NARROW\" was drawn, but its lands \"1\" and \"2\" reach past "
                  "its courtyard (columns Bmin, Bmax, Dmax)"),
        Outcome.Messages.end())
        << ::testing::PrintToString(Outcome.Messages);
}

}  // namespace
}  // namespace tessaly
