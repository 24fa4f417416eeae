#include <gtest/gtest.h>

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
#include "families/sot23/GeneratorController_SOT23.h"
#include "host/src/HostClient.h"
#include "support/DrawingProbe.h"
#include "support/GeneratorDrawingTest.h"
#include "support/Golden.h"
#include "support/HostTestSupport.h"

namespace tessaly {
namespace {

using host::HostRef;
using test::cCoordTolerance;
using test::ExpectAt;
using test::Inspect;
using test::TDrawing;

// ---- The substitute host with its PCB server ----

class SOT23DrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_SOT23> {
protected:
    SOT23DrawingTest() : TGeneratorDrawingTest("SOT23") {}

    void SetLeads(int32_t Leads) {
        Pkg().Nref = Leads;
        Fp().Nref = Leads;
        Fp().CompSubType = *SOT23SubTypeOfLeadCount(Leads);
    }
};

// Catches pads out of place, of the wrong size or shape, strokes that run into the right pad, a dot
// away from pad 1, and outlines off centre: the worked example, drawn.
TEST_F(SOT23DrawingTest, ThreeLeadWorkedExampleIsDrawnAsComputed) {
    Generator->SetPadShape(host::eRounded);  // the family's pads are rectangular whatever it says
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    EXPECT_NEAR(Generator->OriginX(), 1.2L, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), -0.95L, 1e-12L);

    ASSERT_EQ(D.Pads.size(), 3u);
    ExpectAt(D.Pads.at("1"), 0.0L, 0.0L);
    ExpectAt(D.Pads.at("2"), 0.0L, -1.9L);
    ExpectAt(D.Pads.at("3"), 2.4L, -0.95L);
    for (const auto& [Name, Pad] : D.Pads) {
        EXPECT_NEAR(Pad.XSize, 0.6L, cCoordTolerance) << Name;
        EXPECT_NEAR(Pad.YSize, 1.0L, cCoordTolerance) << Name;
        EXPECT_EQ(Pad.Rotation, 90) << Name;
        EXPECT_EQ(Pad.Shape, host::eRectangular) << Name;
        EXPECT_EQ(Pad.Layer, ToV7Layer(eV6_TopLayer)) << Name;
    }

    // Two strokes of two tracks each, from 1.0 inside the body's right edge (x 1.9) round its corner
    // and down (up) to 0.3 plus half a line width short of the right pad.
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 4u);
    EXPECT_NEAR(Silk[0].X1, 0.9L, cCoordTolerance);
    EXPECT_NEAR(Silk[0].Y1, 0.55L, cCoordTolerance);
    EXPECT_NEAR(Silk[1].X2, 1.9L, cCoordTolerance);
    EXPECT_NEAR(Silk[1].Y2, -0.25L, cCoordTolerance);
    EXPECT_NEAR(Silk[3].Y2, -1.65L, cCoordTolerance);
    EXPECT_NEAR(Silk[0].Width, 0.2L, cCoordTolerance);
    const auto Dots = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dots.size(), 1u);
    ExpectAt(Dots[0], 0.0L, 0.85L);
    EXPECT_NEAR(Dots[0].Radius, 0.125L, cCoordTolerance);
    EXPECT_NEAR(Dots[0].Width, 0.25L, cCoordTolerance);

    const auto Courtyard = D.TracksOn(eV6_Mechanical15);
    ASSERT_EQ(Courtyard.size(), 6u);  // rectangle and centre cross
    EXPECT_NEAR(Courtyard[0].X1, 1.2L - 3.85L / 2, cCoordTolerance);
    EXPECT_NEAR(Courtyard[0].Y1, -0.95L + 1.75L, cCoordTolerance);
    EXPECT_EQ(D.TracksOn(eV6_Mechanical13).size(), 4u);
    EXPECT_EQ(D.ArcsOn(eV6_Mechanical13).size(), 0u);  // no pin-1 mark on the assembly outline
    EXPECT_EQ(D.Bodies.size(), 1u);
    EXPECT_EQ(D.Primitives, 3u + 4 + 1 + 6 + 4 + 1);
}

struct TPinOrderDrawCase {
    std::array<int32_t, 3> PinNumbers;
    const char* TopLeft;
    const char* BottomLeft;
    const char* Right;
    long double DotX, DotY;
};

class SOT23PinOrderDrawingTest : public SOT23DrawingTest,
                                 public ::testing::WithParamInterface<TPinOrderDrawCase> {};

// Catches 3-lead pads named by position instead of by the pin order, and a dot that does not
// follow pin 1 (or that is left out when no position holds it).
TEST_P(SOT23PinOrderDrawingTest, PadsAndDotFollowThePinOrder) {
    const TPinOrderDrawCase& Case = GetParam();
    Pkg().PinNumbers = Case.PinNumbers;
    Generator->CalculateEverything();
    const TDrawing D = Draw();
    ASSERT_EQ(D.Pads.size(), 3u);
    ExpectAt(D.Pads.at(Case.TopLeft), 0.0L, 0.0L);
    ExpectAt(D.Pads.at(Case.BottomLeft), 0.0L, -1.9L);
    ExpectAt(D.Pads.at(Case.Right), 2.4L, -0.95L);
    const auto Dots = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dots.size(), 1u);
    ExpectAt(Dots[0], Case.DotX, Case.DotY);
}

INSTANTIATE_TEST_SUITE_P(Orders, SOT23PinOrderDrawingTest,
                         ::testing::Values(TPinOrderDrawCase{{1, 2, 3}, "1", "2", "3", 0.0L, 0.85L},
                                           // below the bottom left pad
                                           TPinOrderDrawCase{{3, 1, 2}, "3", "1", "2", 0.0L, -2.75L},
                                           // right of the body edge (1.9), above the right pad
                                           TPinOrderDrawCase{{2, 3, 1}, "2", "3", "1", 2.55L, -0.1L},
                                           // no pin 1: on the top left pad
                                           TPinOrderDrawCase{{2, 3, 4}, "2", "3", "4", 0.0L, 0.0L}));

struct TVariantDrawCase {
    int32_t Leads;
    long double OriginRows;  // origin y in pitches below pad 1
    // Pad name to (column, row): column 0 or 1 (x 0 or C), row down in pitches.
    std::vector<std::pair<int, int>> Positions;
};

class SOT23VariantDrawingTest : public SOT23DrawingTest,
                                public ::testing::WithParamInterface<TVariantDrawCase> {};

// Catches a variant numbered clockwise, a pad on the 5-lead variant's empty position, an origin
// away from the pattern's centre, and the rectangle and dot of the numbered variants misplaced.
TEST_P(SOT23VariantDrawingTest, PadsAreNumberedCounterClockwise) {
    const TVariantDrawCase& Case = GetParam();
    SetLeads(Case.Leads);
    Pkg().Pitch = 0.65L;
    Generator->CalculateEverything();
    ASSERT_FALSE(Generator->CalculationRefused());
    const TDrawing D = Draw();
    const long double P = 0.65L;
    const long double C = Fp().Cref;
    EXPECT_NEAR(Generator->OriginX(), C / 2, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), -Case.OriginRows * P, 1e-12L);
    ASSERT_EQ(D.Pads.size(), Case.Positions.size());
    for (size_t I = 0; I < Case.Positions.size(); ++I) {
        const std::string Name = std::to_string(I + 1);
        SCOPED_TRACE(Name);
        ExpectAt(D.Pads.at(Name), Case.Positions[I].first * C, -Case.Positions[I].second * P);
        EXPECT_NEAR(D.Pads.at(Name).XSize, Fp().Xmax, cCoordTolerance);
        EXPECT_NEAR(D.Pads.at(Name).YSize, Fp().Yref, cCoordTolerance);
    }
    // Rectangle R1 by R2 (0.6 by 3.0) round the origin; the dot above pad 1.
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 4u);
    EXPECT_NEAR(Silk[0].X1, C / 2 - 0.3L, cCoordTolerance);
    EXPECT_NEAR(Silk[0].Y1, -Case.OriginRows * P + 1.5L, cCoordTolerance);
    EXPECT_NEAR(Silk[1].Y1, -Case.OriginRows * P - 1.5L, cCoordTolerance);
    const auto Dots = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dots.size(), 1u);
    ExpectAt(Dots[0], 0.0L, Fp().Xmax / 2 + 0.55L);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, SOT23VariantDrawingTest,
    ::testing::Values(TVariantDrawCase{4, 0.5L, {{0, 0}, {0, 1}, {1, 1}, {1, 0}}},
                      TVariantDrawCase{5, 1.0L, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 0}}},
                      TVariantDrawCase{6, 1.0L, {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {1, 0}}},
                      TVariantDrawCase{
                          8, 1.5L, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {1, 2}, {1, 1}, {1, 0}}}));

// Catches a silkscreen rectangle drawn with no length between close pad columns, and the dot
// dropped with it.
TEST_F(SOT23DrawingTest, NoSilkscreenRectangleBetweenCloseColumnsButTheDotStays) {
    SetLeads(6);
    Fp().GminGiven = true;
    Fp().Gmin = 0.6L;
    Generator->CalculateEverything();
    ASSERT_EQ(Fp().R1ref, 0);
    const TDrawing D = Draw();
    EXPECT_EQ(D.TracksOn(eV6_TopOverlay).size(), 0u);
    EXPECT_EQ(D.ArcsOn(eV6_TopOverlay).size(), 1u);
}

struct TEnableCase {
    const char* Label;
    std::function<void(TFootprintGenerator_SOT23&)> Disable;
    size_t Removed;
};

class SOT23EnableTest : public SOT23DrawingTest, public ::testing::WithParamInterface<TEnableCase> {};

// Catches an enable flag that removes more or less than its own primitives, or the pads.
TEST_P(SOT23EnableTest, EachFlagRemovesExactlyItsPrimitives) {
    Generator->CalculateEverything();
    const TDrawing All = Draw();
    GetParam().Disable(*Generator);
    const TDrawing Less = Draw();
    EXPECT_EQ(Less.Pads.size(), 3u);
    EXPECT_EQ(All.Primitives - Less.Primitives, GetParam().Removed);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, SOT23EnableTest,
    ::testing::Values(
        TEnableCase{"Silkscreen", [](TFootprintGenerator_SOT23& G) { G.SetSilkscreenEnabled(false); }, 5},
        TEnableCase{"Courtyard", [](TFootprintGenerator_SOT23& G) { G.SetCourtyardEnabled(false); }, 6},
        TEnableCase{"Assembly", [](TFootprintGenerator_SOT23& G) { G.SetAssemblyEnabled(false); }, 4},
        TEnableCase{"Body", [](TFootprintGenerator_SOT23& G) { G.SetComponentBodyEnabled(false); }, 1}),
    [](const ::testing::TestParamInfo<TEnableCase>& Info) { return std::string(Info.param.Label); });

// Catches a pattern of an unknown variant written as a footprint without pads.
TEST_F(SOT23DrawingTest, UnknownVariantDrawsNothing) {
    Generator->CalculateEverything();
    Fp().CompSubType = 7;
    auto Component = GetPcbServer()->CreatePCBLibComp();
    EXPECT_THROW(Generator->GenerateFootprintInPcbLibComponent(Component), EFootprintOutputError);
    EXPECT_EQ(Inspect(Component).Primitives, 0u);
    GetPcbServer()->DestroyPCBLibComp(Component);
    EXPECT_EQ(
        Messages.GetLastMessage(),
        "Error: Invalid quantity 7 in field CompSubType: a variant of 3, 4, 5, 6 or 8 leads is accepted");
}

// Catches a row whose pin order or lead count does not reach the footprint written by the batch.
TEST_F(SOT23DrawingTest, ControllerWritesTheRowsFootprintIntoALibrary) {
    const std::string Path = Folder.File("batch.PcbLib");
    Client->OpenDocument("PCBLIB", Path);
    const HostRef<host::IPCB_Library> Library = GetPcbServer()->GetPCBLibraryByPath(Path);
    ASSERT_TRUE(Library);
    TPackage Row(1);
    for (const auto& [Name, Value] :
         std::vector<std::pair<std::string, std::string>>{{"Bmin", "0.36"},
                                                          {"Bmax", "0.46"},
                                                          {"Lmin", "0.45"},
                                                          {"Lmax", "0.6"},
                                                          {"Emin", "2.3"},
                                                          {"Emax", "2.6"},
                                                          {"Dmin", "2.8"},
                                                          {"Dmax", "3.0"},
                                                          {"E1min", "1.2"},
                                                          {"E1max", "1.4"},
                                                          {"Amax", "1.1"},
                                                          {"A1min", "0.05"},
                                                          {"Pitch", "0.95"},
                                                          {"Pitch1", "1.9"},
                                                          {"PinCount", "3"},
                                                          {"DensityLevel", "N"},
                                                          {"PinOrder", "3 1 2"},
                                                          {"FootprintDescription", ""}})
        Row.SetState_Value(Name, Value);
    auto Controller = TGeneratorController::Make<TGeneratorController_SOT23>();
    ASSERT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row));
    ASSERT_TRUE(
        Controller->CreateFootprintFromPackage(&Messages, "SOT95P245X110-3N", Library, Row, false, ""));
    const auto Component = Library->GetComponentByName("SOT95P245X110-3N");
    ASSERT_TRUE(Component);
    // In the library the pattern's centre is the component's reference point.
    const TDrawing D = Inspect(Component);
    ASSERT_EQ(D.Pads.size(), 3u);
    ExpectAt(D.Pads.at("3"), -1.2L, 0.95L);
    ExpectAt(D.Pads.at("1"), -1.2L, -0.95L);
    ExpectAt(D.Pads.at("2"), 1.2L, 0.0L);
    EXPECT_EQ(Component->GetState_Description(),
              "SOT23, 3-Leads, Body 2.90x2.45mm, Pitch 0.95mm, IPC Medium Density");
}

// ---- Golden files: whole footprints in a new library ----

// Catches any change in the complete default 3-lead SOT23 as saved to its library file.
TEST_F(SOT23DrawingTest, DefaultThreeLeadMatchesTheGoldenFile) {
    Fp().SetMaxHeight(Pkg().Amax);  // as the batch sets it
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "SOT95P245X110-3N");
    ExpectWrittenMatchesGolden("sot23_3lead_default");
}

// Catches any change in a complete 6-lead SOT23 as saved to its library file.
TEST_F(SOT23DrawingTest, SixLeadMatchesTheGoldenFile) {
    // A 6-lead part: 2.9 by 1.6 mm body, 2.8 mm lead span, 1.45 mm high.
    auto& P = Pkg();
    P.Emin = 2.6L;
    P.Emax = 3.0L;
    P.E1min = 1.5L;
    P.E1max = 1.7L;
    P.Dmin = 2.8L;
    P.Dmax = 3.0L;
    P.Lmin = 0.3L;
    P.Lmax = 0.6L;
    P.Bmin = 0.3L;
    P.Bmax = 0.5L;
    P.Amax = 1.45L;
    P.A1min = 0.0L;
    SetLeads(6);
    Fp().SetMaxHeight(1.45L);
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "SOT95P280X145-6N");
    ExpectWrittenMatchesGolden("sot23_6lead");
}

}  // namespace
}  // namespace tessaly
