#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/MessageManager.h"
#include "core/host/HostUtil.h"
#include "families/cqfp/FootprintGenerator_CQFP.h"
#include "host/src/HostClient.h"
#include "support/DrawingProbe.h"
#include "support/GeneratorDrawingTest.h"
#include "support/Golden.h"
#include "support/HostTestSupport.h"

namespace tessaly {
namespace {

using host::HostRef;
using hostimpl::testing::FileBytes;
using hostimpl::testing::TScratchFolder;
using test::cCoordTolerance;
using test::DrawInFreeComponent;
using test::ExpectAt;
using test::ExpectMatchesGolden;
using test::ExpectTrack;
using test::TDrawing;

class CQFPDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_CQFP> {
protected:
    CQFPDrawingTest() : TGeneratorDrawingTest("CQFP") {}

    // The lead count as the batch controller leaves it: copied into the pattern.
    void SetLeads(int32_t Leads) { Pkg().Nref = Fp().Nref = Leads; }
};

// Catches pads out of place or numbered from the wrong corner, a thermal pad numbered into the
// leads, a dot away from pad 1, and an octagon or pin-1 box off the pad rows.
TEST_F(CQFPDrawingTest, DefaultPackageWithAThermalPad) {
    Pkg().ThermalPadExists = true;
    Pkg().E2max = Pkg().D2max = 10.0L;
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    const long double P = 0.635L, C = Fp().Cref, O = C / 2, H = 22.86L / 2;
    ASSERT_EQ(D.Pads.size(), 149u);
    ExpectAt(D.Pads.at("1"), 0, -O + 36 * P / 2);
    ExpectAt(D.Pads.at("37"), 0, -O - 36 * P / 2);
    ExpectAt(D.Pads.at("38"), O - 36 * P / 2, -C);
    ExpectAt(D.Pads.at("75"), C, -O - 36 * P / 2);
    ExpectAt(D.Pads.at("112"), O + 36 * P / 2, 0);
    ExpectAt(D.Pads.at("148"), O - 36 * P / 2, 0);
    ExpectAt(D.Pads.at("149"), O, -O);
    EXPECT_NEAR(D.Pads.at("149").XSize, 10.0L, cCoordTolerance);

    // Eight octagon tracks, then the three of the pin-1 box at the top of the left side.
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 11u);
    const long double XL = O - 29.4L / 2, YT = -O + 29.4L / 2;
    ExpectTrack(Silk[0], XL, -O + H, XL, -O - H);
    ExpectTrack(Silk[4], XL, -O + H, O - H, YT);
    ExpectTrack(Silk[8], XL, -O + H, XL + 1.5L, -O + H);
    ExpectTrack(Silk[10], XL + 1.5L, -O + H - 0.5L, XL, -O + H - 0.5L);
    const auto Dot = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dot.size(), 1u);
    ExpectAt(Dot[0], 0, -O + 36 * P / 2 + Fp().Xmax / 2 + 0.55L);
    ASSERT_EQ(D.ArcsOn(eV6_Mechanical13).size(), 1u);
    ASSERT_EQ(D.Bodies.size(), 1u);
}

// Catches pin 1 of "C" off the middle of the top row, the numbers running the wrong way from it,
// and a pin-1 notch or assembly mark that stays in the corner.
TEST_F(CQFPDrawingTest, CentrePin1With100Leads) {
    SetLeads(100);
    Pkg().Pitch = 0.65L;
    Fp().Pin1 = "C";
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    const long double P = 0.65L, O = Fp().Cref / 2;
    ExpectAt(D.Pads.at("1"), O, 0);
    ExpectAt(D.Pads.at("2"), O - P, 0);
    ExpectAt(D.Pads.at("13"), O - 12 * P, 0);
    ExpectAt(D.Pads.at("14"), 0, -O + 12 * P);
    ExpectAt(D.Pads.at("100"), O + P, 0);
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 11u);
    const long double YT = -O + Fp().R2ref / 2;
    ExpectTrack(Silk[8], O + 0.25L, YT, O + 0.25L, YT - 1.5L);
    ExpectAt(D.ArcsOn(eV6_TopOverlay).at(0), O, Fp().Yref / 2 + 0.55L);
    EXPECT_NEAR(D.ArcsOn(eV6_Mechanical13).at(0).X, O, cCoordTolerance);
}

// Catches silkscreen drawn across a thermal land that fills the outline.
TEST_F(CQFPDrawingTest, ThermalLandAsLargeAsTheOutlineLeavesNoSilkscreen) {
    Pkg().ThermalPadExists = true;
    Pkg().E2max = Pkg().D2max = 29.0L;
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    EXPECT_TRUE(D.TracksOn(eV6_TopOverlay).empty());
    EXPECT_EQ(D.ArcsOn(eV6_TopOverlay).size(), 1u);  // the dot stays
}

// Catches a lead count the four sides cannot share drawn all the same.
TEST_F(CQFPDrawingTest, LeadCountNotAMultipleOfFourIsNotDrawn) {
    SetLeads(6);
    Generator->CalculateEverything();
    auto Component = GetPcbServer()->CreatePCBLibComp();
    EXPECT_THROW(Generator->GenerateFootprintInPcbLibComponent(Component), EFootprintOutputError);
    EXPECT_EQ(test::Inspect(Component).Primitives, 0u);
    GetPcbServer()->DestroyPCBLibComp(Component);
}

// ---- Golden files ----

// Catches any change in the complete default CQFP-148 as saved to its library file.
TEST_F(CQFPDrawingTest, DefaultCQFPMatchesTheGoldenFile) {
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "CQFP64P3375X3375X310-148N");
    const std::string Path = Folder.File("cqfp_default.PcbLib");
    GenerateFootprintInNewPcbLib(*Generator, Path, true);
    ExpectMatchesGolden(FileBytes(Path), "families/cqfp_default.PcbLib");
}

}  // namespace
}  // namespace tessaly
