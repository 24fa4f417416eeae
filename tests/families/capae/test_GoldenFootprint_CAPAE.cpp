#include <gtest/gtest.h>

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
#include "families/capae/GeneratorController_CAPAE.h"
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

class CAPAEDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_CAPAE> {
protected:
    CAPAEDrawingTest() : TGeneratorDrawingTest("CAPAE") {}

    void SetWorkedExample() {
        Pkg().Lmin = 7.0L;
        Pkg().Lmax = 7.6L;
        Pkg().Tmin = 1.7L;
        Pkg().Tmax = 2.1L;
        Pkg().TWmin = 0.55L;
        Pkg().TWmax = 0.85L;
        Pkg().L1min = Pkg().Wmin = 6.45L;
        Pkg().L1max = Pkg().Wmax = 6.75L;
        Pkg().Dmin = 6.2L;
        Pkg().Dmax = 6.4L;
        Pkg().Amax = 5.7L;
        Pkg().DensityLevel = 1;
    }
};

// Catches lands out of place, of the wrong size or shape, a chamfer on the wrong side, sides that
// run into the lands, outlines off the centre, and a body without its can: the worked example.
TEST_F(CAPAEDrawingTest, WorkedExampleIsDrawnAsComputed) {
    SetWorkedExample();
    Generator->SetPadShape(host::eRounded);  // not consulted
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    EXPECT_NEAR(Generator->OriginX(), 2.975L, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), -0.85L, 1e-12L);

    ASSERT_EQ(D.PadOrder, (std::vector<std::string>{"1", "2"}));
    ExpectAt(D.Pads.at("1"), 0.0L, -0.85L);
    ExpectAt(D.Pads.at("2"), 5.95L, -0.85L);
    for (const auto& [Name, Pad] : D.Pads) {
        EXPECT_NEAR(Pad.XSize, 1.7L, cCoordTolerance) << Name;
        EXPECT_NEAR(Pad.YSize, 2.65L, cCoordTolerance) << Name;
        EXPECT_EQ(Pad.Rotation, 90) << Name;
        EXPECT_EQ(Pad.Shape, host::eRectangular) << Name;
    }

    // K = 1.2625: stubs and chamfers on the side of land 1, square corners on the other.
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 8u);
    ExpectTrack(Silk[0], -0.4L, 0.3L, -0.4L, 1.2625L);
    ExpectTrack(Silk[1], -0.4L, 1.2625L, 0.8625L, 2.525L);
    ExpectTrack(Silk[2], 0.8625L, -4.225L, -0.4L, -2.9625L);
    ExpectTrack(Silk[3], -0.4L, -2.9625L, -0.4L, -2.0L);
    ExpectTrack(Silk[4], 0.8625L, 2.525L, 6.35L, 2.525L);
    ExpectTrack(Silk[5], 6.35L, 2.525L, 6.35L, 0.3L);
    ExpectTrack(Silk[6], 6.35L, -2.0L, 6.35L, -4.225L);
    ExpectTrack(Silk[7], 6.35L, -4.225L, 0.8625L, -4.225L);
    EXPECT_NEAR(Silk[0].Width, 0.2L, cCoordTolerance);
    EXPECT_TRUE(D.Arcs.empty());

    const auto Courtyard = D.TracksOn(eV6_Mechanical15);
    ASSERT_EQ(Courtyard.size(), 6u);
    ExpectExtent(ExtentOf({Courtyard.begin(), Courtyard.begin() + 4}), -1.825L, -4.75L, 7.775L, 3.05L);
    ExpectExtent(ExtentOf({Courtyard.begin() + 4, Courtyard.end()}), 2.475L, -1.35L, 3.475L, -0.35L);

    // The assembly outline: one closed polyline, chamfered by (6.75 - 1.7) / 4 on the side of land 1.
    const auto Assembly = D.TracksOn(eV6_Mechanical13);
    ASSERT_EQ(Assembly.size(), 6u);
    ExpectTrack(Assembly[0], -0.4L, 1.2625L, 0.8625L, 2.525L);
    ExpectTrack(Assembly[4], 0.8625L, -4.225L, -0.4L, -2.9625L);
    EXPECT_NEAR(Assembly[5].X2, -0.4L, cCoordTolerance);
    EXPECT_NEAR(Assembly[5].Y2, 1.2625L, cCoordTolerance);

    // The plate a third of the height, the can to the full height.
    ASSERT_EQ(D.Bodies.size(), 2u);
    ExpectExtent(ExtentOf(D.Bodies[0]), -0.4L, -4.225L, 6.35L, 2.525L);
    EXPECT_NEAR(MM(D.Bodies[0]->GetOverallHeight()), 1.9L, cCoordTolerance);
    EXPECT_NEAR(MM(D.Bodies[1]->GetOverallHeight()), 5.7L, cCoordTolerance);
    for (const auto& Body : D.Bodies) {
        EXPECT_EQ(Body->GetBodyColor3D(), Color3D(207, 201, 181));
        EXPECT_NEAR(MM(Body->GetStandoffHeight()), 0, cCoordTolerance);
    }
    EXPECT_EQ(D.Primitives, 2u + 8 + 6 + 6 + 2);
}

// Catches the silkscreen drawn over the lands or in the wrong variant by the gap between plate and
// lands (R2 - X): none to 0.6, the chamfers alone to 1.2, chamfers with stubs above.
TEST_F(CAPAEDrawingTest, SilkscreenVariantsByThePlateWidth) {
    SetWorkedExample();
    Generator->CalculateEverything();
    Fp().CalculateFootprint = false;
    Fp().SilkscreenGiven = true;
    Fp().Xmax = 2.0L;
    struct TCase {
        long double R2;
        size_t Tracks;
    };
    for (const TCase& Case : {TCase{2.55L, 0}, TCase{2.65L, 6}, TCase{3.0L, 6}, TCase{3.4L, 8}}) {
        Fp().R2ref = Case.R2;
        const TDrawing D = Draw();
        const auto Silk = D.TracksOn(eV6_TopOverlay);
        ASSERT_EQ(Silk.size(), Case.Tracks) << static_cast<double>(Case.R2);
        if (Case.Tracks != 6) continue;
        // A chamfer from 0.3 beyond the land edge to the top edge, K in from the left side.
        const long double K = (Case.R2 - 2.0L) / 4;
        const long double Left = Generator->OriginX() - Fp().R1ref / 2;
        const long double Top = -1.0L + Case.R2 / 2;
        ExpectTrack(Silk[0], Left + 0.3L - K, Top - 2 * K + 0.3L, Left + K, Top);
    }
}

// Catches the courtyard cross larger than a small plate.
TEST_F(CAPAEDrawingTest, CrossStaysInsideASmallPlate) {
    Generator->CalculateEverything();
    Fp().AssemblyGiven = true;
    Fp().Aref = 0.8L;
    Fp().Bref = 1.2L;
    const TDrawing D = Draw();
    const auto Courtyard = D.TracksOn(eV6_Mechanical15);
    ASSERT_EQ(Courtyard.size(), 6u);
    EXPECT_NEAR(Courtyard[4].X2 - Courtyard[4].X1, 0.8L, cCoordTolerance);
}

// Catches the wanted STEP model not used (or drawn beside the plate and can), and the outputs drawn
// although switched off.
TEST_F(CAPAEDrawingTest, StepModelAndSwitches) {
    Generator->CalculateEverything();
    Generator->SetComponentBodySTEPEnabled(true);
    const TDrawing Model = Draw();
    ASSERT_EQ(Model.Bodies.size(), 1u);
    const std::string File = Model.Bodies[0]->Model()->GetState_FileName();
    EXPECT_NE(File.find("CAPAE4643X63M.step"), std::string::npos) << File;
    Generator->SetComponentBodyEnabled(false);
    Generator->SetCourtyardEnabled(false);
    Generator->SetAssemblyEnabled(false);
    Generator->SetSilkscreenEnabled(false);
    EXPECT_EQ(Draw().Primitives, 2u);
}

// Catches refused input written as a footprint all the same.
TEST_F(CAPAEDrawingTest, RefusedInputWritesNoFootprint) {
    Pkg().DensityLevel = 5;
    ExpectRefusedInputWritesNoFootprint();
}

// Catches a package row that does not reach the library as the footprint it describes.
TEST_F(CAPAEDrawingTest, ControllerWritesARowIntoALibrary) {
    const auto Component = WriteRowIntoLibrary<TGeneratorController_CAPAE>({{"Tmin", "1.7"},
                                                                            {"Tmax", "2.1"},
                                                                            {"Lmin", "7.0"},
                                                                            {"Lmax", "7.6"},
                                                                            {"L1min", "6.45"},
                                                                            {"L1max", "6.75"},
                                                                            {"Wmin", "6.45"},
                                                                            {"Wmax", "6.75"},
                                                                            {"TWmin", "0.55"},
                                                                            {"TWmax", "0.85"},
                                                                            {"Dmin", "6.2"},
                                                                            {"Dmax", "6.4"},
                                                                            {"Amax", "5.7"},
                                                                            {"DensityLevel", "N"}},
                                                                           "CAPAE7366X57N");
    ASSERT_TRUE(Component);
    const TDrawing D = Inspect(Component);
    ExpectAt(D.Pads.at("1"), -2.975L, 0.0L);
    ExpectAt(D.Pads.at("2"), 2.975L, 0.0L);
    EXPECT_EQ(Component->GetState_Description(),
              "Aluminum Electrolytic Capacitor, Body 6.60x6.60x5.70mm, IPC Medium Density");
}

// ---- Golden file: the whole default footprint in a new library ----

// Catches any change in the complete default capacitor as saved to its library file.
TEST_F(CAPAEDrawingTest, DefaultCAPAEMatchesTheGoldenFile) { ExpectCalculatedMatchesGolden("capae_default"); }

// ---- Rows and the footprints they make ----

// Catches the can's diameter, the plate's length and its width, each of which one bound sizes,
// made when turned round or below 0; a can of no radius written; the terminations' length, read as
// the sum of its bounds, refused when turned round; and lands that overlap told by anything but the
// row's columns they are calculated from.
TEST_F(CAPAEDrawingTest, RowsAndTheFootprintsTheyMake) {
    Client->OpenDocument("PCBLIB", Folder.File("rows.PcbLib"));
    const auto Library = GetPcbServer()->GetPCBLibraryByPath(Folder.File("rows.PcbLib"));
    ASSERT_TRUE(Library);
    const std::vector<std::pair<std::string, std::string>> Row = {
        {"DensityLevel", "N"}, {"Lmin", "7.0"},  {"Lmax", "7.6"}, {"L1min", "6.45"}, {"L1max", "6.75"},
        {"Wmin", "6.45"},      {"Wmax", "6.75"}, {"Tmin", "1.7"}, {"Tmax", "2.1"},   {"TWmin", "0.55"},
        {"TWmax", "0.85"},     {"Dmin", "6.1"},  {"Dmax", "6.5"}, {"Amax", "5.7"}};
    // The plate a third of the height, the can the whole.
    const auto PlateAndCan = [](const test::TDrawing& D) {
        ASSERT_EQ(D.Bodies.size(), 2u);
        EXPECT_NEAR(test::HeightsOf(D.Bodies[0]).second, 1.9L, test::cCoordTolerance);
        EXPECT_NEAR(test::HeightsOf(D.Bodies[1]).second, 5.7L, test::cCoordTolerance);
    };
    test::ExpectRowCases<TGeneratorController_CAPAE>(
        Library, Row,
        {{"the example", {}, "", PlateAndCan},
         {"D minimum above its maximum",
          {{"Dmin", "7"}},
          "Invalid range in fields Dmin and Dmax: the minimum 7 is above the maximum 6.5",
          nullptr},
         {"D minimum below 0",
          {{"Dmin", "-1"}},
          "Invalid quantity -1 in field Dmin: a length cannot be negative",
          nullptr},
         {"no can diameter",
          {{"Dmin", "0"}, {"Dmax", "0"}},
          "its 3D cylinder has no radius (0.00) (columns Dmax)",
          nullptr},
         {"L1 turned round",
          {{"L1min", "6.8"}},
          "Invalid range in fields L1min and L1max: the minimum 6.8 is above the maximum 6.75",
          nullptr},
         {"W turned round",
          {{"Wmin", "6.75"}, {"Wmax", "6.45"}},
          "Invalid range in fields Wmin and Wmax: the minimum 6.75 is above the maximum 6.45",
          nullptr},
         {"T turned round: the lands stay",
          {{"Tmin", "2.1"}, {"Tmax", "1.7"}},
          "",
          test::TwoLands(5.95L, 1.7L, 2.65L)},
         {"L from 0: the lands overlap",
          {{"Lmin", "0"}},
          "its lands \"1\" and \"2\" overlap on the top layer (columns Lmin, Lmax, Tmin, Tmax)",
          nullptr}});
}

}  // namespace
}  // namespace tessaly
