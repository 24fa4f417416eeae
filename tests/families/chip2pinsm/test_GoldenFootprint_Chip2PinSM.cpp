#include <gtest/gtest.h>

#include <algorithm>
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
#include "families/chip2pinsm/GeneratorController_Chip2PinSM.h"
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
using test::ExtentOf;
using test::Inspect;
using test::MM;
using test::TDrawing;

class Chip2PinSMDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_Chip2PinSM> {
protected:
    Chip2PinSMDrawingTest() : TGeneratorDrawingTest("Chip2PinSM") {}
};

// Catches lands out of place or of the wrong size, shape or rotation, outlines off the centre, a
// courtyard cross larger than the part, and terminations of the body on the wrong side: the
// default 0402 capacitor as drawn.
TEST_F(Chip2PinSMDrawingTest, DefaultChipIsDrawnAsComputed) {
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    EXPECT_NEAR(Generator->OriginX(), 0.46L, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), -0.32L, 1e-12L);

    ASSERT_EQ(D.PadOrder, (std::vector<std::string>{"1", "2"}));
    ExpectAt(D.Pads.at("1"), 0.0L, -0.32L);
    ExpectAt(D.Pads.at("2"), 0.92L, -0.32L);
    for (const auto& [Name, Pad] : D.Pads) {
        EXPECT_NEAR(Pad.XSize, 0.64L, cCoordTolerance) << Name;
        EXPECT_NEAR(Pad.YSize, 0.64L, cCoordTolerance) << Name;
        EXPECT_EQ(Pad.Rotation, 90) << Name;
        EXPECT_EQ(Pad.Shape, host::eRectangular) << Name;
        EXPECT_EQ(Pad.Layer, ToV7Layer(eV6_TopLayer)) << Name;
    }

    // No silkscreen: the gap is too narrow for lines, and no polarity pin.
    EXPECT_TRUE(D.TracksOn(eV6_TopOverlay).empty());
    EXPECT_TRUE(D.Arcs.empty());

    const auto Courtyard = D.TracksOn(eV6_Mechanical15);
    ASSERT_EQ(Courtyard.size(), 6u);
    ExpectExtent(ExtentOf({Courtyard.begin(), Courtyard.begin() + 4}), -0.49L, -0.82L, 1.41L, 0.18L);
    ExpectExtent(ExtentOf({Courtyard.begin() + 4, Courtyard.end()}), 0.16L, -0.62L, 0.76L, -0.02L);
    EXPECT_NEAR(Courtyard[4].Width, 0.1L, cCoordTolerance);
    const auto Assembly = D.TracksOn(eV6_Mechanical13);
    ASSERT_EQ(Assembly.size(), 4u);
    ExpectExtent(ExtentOf(Assembly), -0.09L, -0.62L, 1.01L, -0.02L);

    // The body between grey terminations 0.2 long.
    ASSERT_EQ(D.Bodies.size(), 3u);
    ExpectExtent(ExtentOf(D.Bodies[0]), 0.11L, -0.62L, 0.81L, -0.02L);
    ExpectExtent(ExtentOf(D.Bodies[1]), -0.09L, -0.62L, 0.11L, -0.02L);
    ExpectExtent(ExtentOf(D.Bodies[2]), 0.81L, -0.62L, 1.01L, -0.02L);
    EXPECT_EQ(D.Bodies[0]->GetBodyColor3D(), Color3D(207, 201, 181));
    EXPECT_EQ(D.Bodies[1]->GetBodyColor3D(), Color3D(192, 192, 192));
    EXPECT_EQ(D.Bodies[2]->GetBodyColor3D(), Color3D(192, 192, 192));
    for (const auto& Body : D.Bodies) {
        EXPECT_NEAR(MM(Body->GetStandoffHeight()), 0, cCoordTolerance);
        EXPECT_NEAR(MM(Body->GetOverallHeight()), 0.6L, cCoordTolerance);
    }
    EXPECT_EQ(D.Primitives, 2u + 6 + 4 + 3);
}

// Catches a dot beside the wrong land or corner, a dot on a resistor, and lines between the lands
// not where the gap leaves room.
TEST_F(Chip2PinSMDrawingTest, PolarityDotsAndLines) {
    // A 1206 body: the gap takes two lines.
    Pkg().Lmin = 3.0L;
    Pkg().Lmax = 3.4L;
    Pkg().Wmin = 1.4L;
    Pkg().Wmax = 1.8L;
    Pkg().Tmin = 0.25L;
    Pkg().Tmax = 0.75L;
    Pkg().Amax = 1.8L;
    const long double D = 0.3L / std::sqrt(2.0L);
    struct TCase {
        int32_t SubType;
        const char* Polarity;
        bool Dot;
    };
    for (const TCase& Case :
         {TCase{eChipCapacitor, "1", true}, TCase{eChipDiode, "2", true}, TCase{eChipResistor, "1", false},
          TCase{eChipInductor, "", false}, TCase{7, "2", true}}) {
        Fp().CompSubType = Case.SubType;
        Fp().Polarity = Case.Polarity;
        Generator->CalculateEverything();
        const long double C = Fp().Cref, X = Fp().Xmax, Y = Fp().Yref, CY = -X / 2;
        const TDrawing Drawing = Draw();
        const std::string What = std::to_string(Case.SubType) + "/" + Case.Polarity;
        const auto Silk = Drawing.TracksOn(eV6_TopOverlay);
        ASSERT_EQ(Silk.size(), 2u) << What;
        test::ExpectTrack(Silk[0], C / 2 - Fp().R1ref / 2, CY + Fp().R2ref / 2, C / 2 + Fp().R1ref / 2,
                          CY + Fp().R2ref / 2);
        EXPECT_NEAR(Silk[1].Y1, CY - Fp().R2ref / 2, cCoordTolerance) << What;
        EXPECT_NEAR(Silk[0].Width, 0.2L, cCoordTolerance) << What;
        ASSERT_EQ(Drawing.Arcs.size(), Case.Dot ? 1u : 0u) << What;
        if (!Case.Dot) continue;
        if (std::string(Case.Polarity) == "1")
            ExpectAt(Drawing.Arcs[0], -(Y / 2 + D), CY + X / 2 + D);
        else
            ExpectAt(Drawing.Arcs[0], C + Y / 2 + D, CY - X / 2 - D);
        EXPECT_NEAR(Drawing.Arcs[0].Radius, 0.05L, cCoordTolerance);
        EXPECT_NEAR(Drawing.Arcs[0].Width, 0.1L, cCoordTolerance);
        EXPECT_EQ(Drawing.Arcs[0].Layer, ToV7Layer(eV6_TopOverlay));
        // An unknown kind is one body in the body's colour.
        if (Case.SubType == 7) {
            ASSERT_EQ(Drawing.Bodies.size(), 1u);
            ExpectExtent(ExtentOf(Drawing.Bodies[0]), C / 2 - 1.7L, CY - 0.9L, C / 2 + 1.7L, CY + 0.9L);
        }
    }
}

// Catches the wanted STEP model not used (or drawn beside the boxes), and the outputs drawn
// although switched off.
TEST_F(Chip2PinSMDrawingTest, StepModelAndSwitches) {
    Generator->CalculateEverything();
    Generator->SetComponentBodySTEPEnabled(true);
    const TDrawing Model = Draw();
    ASSERT_EQ(Model.Bodies.size(), 1u);
    const std::string File = Model.Bodies[0]->Model()->GetState_FileName();
    EXPECT_NE(File.find("CAPC1005X06N.step"), std::string::npos) << File;
    Generator->SetComponentBodyEnabled(false);
    Generator->SetCourtyardEnabled(false);
    Generator->SetAssemblyEnabled(false);
    Fp().Polarity = "1";
    Generator->SetSilkscreenEnabled(false);
    const TDrawing D = Draw();
    EXPECT_EQ(D.Primitives, 2u);
}

// Catches refused input written as a footprint all the same.
TEST_F(Chip2PinSMDrawingTest, RefusedInputWritesNoFootprint) {
    Pkg().DensityLevel = 5;
    ExpectRefusedInputWritesNoFootprint();
}

// Catches a package row that does not reach the library as the footprint it describes.
TEST_F(Chip2PinSMDrawingTest, ControllerWritesARowIntoALibrary) {
    const auto Component =
        WriteRowIntoLibrary<TGeneratorController_Chip2PinSM>({{"Tmin", "0.25"},
                                                              {"Tmax", "0.65"},
                                                              {"Lmin", "3.0"},
                                                              {"Lmax", "3.2"},
                                                              {"Wmin", "1.45"},
                                                              {"Wmax", "1.75"},
                                                              {"Amax", "0.65"},
                                                              {"DensityLevel", "N"},
                                                              {"PackageType", "R"},
                                                              {"FootprintDescription", ""}},
                                                             "RESC3116X06N");
    ASSERT_TRUE(Component);
    const TDrawing D = Inspect(Component);
    // C 2.8, X 1.75, Y 1.1 around the reference point.
    ExpectAt(D.Pads.at("1"), -1.4L, 0.0L);
    ExpectAt(D.Pads.at("2"), 1.4L, 0.0L);
    EXPECT_NEAR(D.Pads.at("1").XSize, 1.75L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("1").YSize, 1.1L, cCoordTolerance);
    EXPECT_EQ(Component->GetState_Description(),
              "Chip Resistor, 2-Leads, Body 3.10x1.60mm, IPC Medium Density");
}

// ---- Golden file: the whole default footprint in a new library ----

// Catches any change in the complete default chip as saved to its library file.
TEST_F(Chip2PinSMDrawingTest, DefaultChip2PinSMMatchesTheGoldenFile) {
    ExpectCalculatedMatchesGolden("chip2pinsm_default");
}

// ---- Rows and the footprints they make ----

// Catches a pair whose bound the chain reads beside its tolerance taken when it is no range, a bound
// of 0 refused where the range still holds, a row without height not drawn flat, a chip all
// termination written with a body of no length, and lands that overlap or cannot be drawn told by
// anything but the row's columns they are calculated from.
TEST_F(Chip2PinSMDrawingTest, RowsAndTheFootprintsTheyMake) {
    Client->OpenDocument("PCBLIB", Folder.File("rows.PcbLib"));
    const auto Library = GetPcbServer()->GetPCBLibraryByPath(Folder.File("rows.PcbLib"));
    ASSERT_TRUE(Library);
    const std::vector<std::pair<std::string, std::string>> Row = {
        {"Tmin", "0.2"}, {"Tmax", "0.5"}, {"Lmin", "1.5"},       {"Lmax", "1.7"},      {"Wmin", "0.7"},
        {"Wmax", "0.9"}, {"Amax", "0.9"}, {"DensityLevel", "N"}, {"PackageType", "C"}, {"PolarityPin", ""}};
    test::ExpectRowCases<TGeneratorController_Chip2PinSM>(
        Library, Row,
        {{"the example", {}, "", test::BodiesBetween(3, 0, 0.9L)},
         {"L turned round",
          {{"Lmin", "1.7"}, {"Lmax", "1.5"}},
          "Invalid range in fields Lmin and Lmax: the minimum 1.7 is above the maximum 1.5",
          nullptr},
         {"W maximum 0",
          {{"Wmax", "0"}},
          "Invalid range in fields Wmin and Wmax: the minimum 0.7 is above the maximum 0",
          nullptr},
         {"T minimum below 0",
          {{"Tmin", "-0.1"}},
          "Invalid quantity -0.1 in field Tmin: a length cannot be negative",
          nullptr},
         {"T from 0", {{"Tmin", "0"}}, "", test::BodiesBetween(3, 0, 0.9L)},
         {"L from 0: the lands overlap",
          {{"Lmin", "0"}},
          "its lands \"1\" and \"2\" overlap on the top layer (columns Lmin, Lmax, Tmin, Tmax)",
          nullptr},
         {"the row's side goal leaves no land width",
          {{"JTmin", "0.35"}, {"JHmin", "0"}, {"JSmin", "-1"}},
          "Error: its land width comes out -1.05, which cannot be drawn (columns Wmin, Wmax, JSmin)",
          nullptr},
         {"no height", {{"Amax", "0"}}, "", test::BodiesBetween(3, 0, 0)},
         {"all termination",
          {{"Tmin", "0.8"}, {"Tmax", "0.9"}, {"Lmin", "1.6"}},
          "its 3D body has an outline of no area (columns Lmax, Wmax, Tmin, Tmax)",
          nullptr}});
}

// Catches lands past the courtyard named by columns that do not place them past it: a courtyard the
// row gives too short along the axis is told by the spans and its length, not its width or the
// body's width.
TEST_F(Chip2PinSMDrawingTest, LandsPastTheCourtyardNameWhatPutsThemThere) {
    Client->OpenDocument("PCBLIB", Folder.File("past.PcbLib"));
    const auto Library = GetPcbServer()->GetPCBLibraryByPath(Folder.File("past.PcbLib"));
    ASSERT_TRUE(Library);
    const test::TWrittenRow Outcome = test::WriteRow<TGeneratorController_Chip2PinSM>(Library,
                                                                                      {{"Tmin", "0.2"},
                                                                                       {"Tmax", "0.5"},
                                                                                       {"Lmin", "1.5"},
                                                                                       {"Lmax", "1.7"},
                                                                                       {"Wmin", "0.7"},
                                                                                       {"Wmax", "0.9"},
                                                                                       {"Amax", "0.9"},
                                                                                       {"DensityLevel", "N"},
                                                                                       {"PackageType", "R"},
                                                                                       {"V1", "1"},
                                                                                       {"V2", "3"}},
                                                                                      "SHORT");
    EXPECT_TRUE(Outcome.Written);
    EXPECT_NE(
        std::find(Outcome.Messages.begin(), Outcome.Messages.end(),
                  "Warning: The footprint \"SHORT\" was drawn, but its lands \"1\" and \"2\" reach past "
                  "its courtyard (columns Lmin, Lmax, Tmin, Tmax, V1)"),
        Outcome.Messages.end())
        << ::testing::PrintToString(Outcome.Messages);
}

}  // namespace
}  // namespace tessaly
