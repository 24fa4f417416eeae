#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/MessageManager.h"
#include "core/host/HostUtil.h"
#include "families/qfp/FootprintGenerator_QFP.h"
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
using test::TDrawing;

class QFPDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_QFP> {
protected:
    QFPDrawingTest() : TGeneratorDrawingTest("QFP") {}

    // The lead counts as the batch controller leaves them: copied into the pattern.
    void SetLeads(int32_t NE, int32_t ND) {
        Pkg().NEref = Fp().NEref = NE;
        Pkg().NDref = Fp().NDref = ND;
    }
};

// Catches pads out of place, numbered against the wrong direction or from the wrong corner, a dot
// away from pad 1, marks in the wrong corner and outlines off centre: the default package, drawn.
TEST_F(QFPDrawingTest, DefaultPackageIsDrawnAsComputed) {
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    const long double P = 0.65L, CE = 16.15L, CD = 22.15L, OX = CE / 2, OY = -CD / 2;
    EXPECT_NEAR(Generator->OriginX(), OX, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), OY, 1e-12L);

    ASSERT_EQ(D.Pads.size(), 100u);
    // 1 to 30 down the left column, 31 to 50 along the bottom, 51 to 80 up the right, 81 to 100
    // right to left along the top.
    ExpectAt(D.Pads.at("1"), 0, OY + 29 * P / 2);
    ExpectAt(D.Pads.at("30"), 0, OY - 29 * P / 2);
    ExpectAt(D.Pads.at("31"), OX - 19 * P / 2, -CD);
    ExpectAt(D.Pads.at("50"), OX + 19 * P / 2, -CD);
    ExpectAt(D.Pads.at("51"), CE, OY - 29 * P / 2);
    ExpectAt(D.Pads.at("81"), OX + 19 * P / 2, 0);
    ExpectAt(D.Pads.at("100"), OX - 19 * P / 2, 0);
    EXPECT_EQ(D.Pads.at("1").Rotation, 90);
    EXPECT_EQ(D.Pads.at("31").Rotation, 0);
    EXPECT_NEAR(D.Pads.at("1").XSize, 0.5L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("1").YSize, 2.05L, cCoordTolerance);

    // Silkscreen: four sides, the dot above pad 1 (half its height X/2, then 0.3 + 0.125 + 0.125),
    // the mark in the top-left corner of the outline.
    EXPECT_EQ(D.TracksOn(eV6_TopOverlay).size(), 4u);
    const auto Silk = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 2u);
    ExpectAt(Silk[0], 0, OY + 29 * P / 2 + 0.25L + 0.55L);
    const long double Inset = 0.1L + 0.3L + 0.3L + 0.3L;
    ExpectAt(Silk[1], OX - 13.3L / 2 + Inset, OY + 19.3L / 2 - Inset);

    EXPECT_EQ(D.TracksOn(eV6_Mechanical15).size(), 6u);
    EXPECT_EQ(D.TracksOn(eV6_Mechanical13).size(), 4u);
    ASSERT_EQ(D.ArcsOn(eV6_Mechanical13).size(), 1u);
    ASSERT_EQ(D.Bodies.size(), 1u);
    EXPECT_EQ(D.Primitives, 100u + 4 + 2 + 6 + 4 + 1 + 1);
}

// Catches pin 1 of "C1" placed off the centre of the top row, its neighbours numbered the wrong
// way, and marks that stay in the corner.
TEST_F(QFPDrawingTest, CentrePin1OnAnOddTopRow) {
    SetLeads(21, 30);
    Fp().Pin1 = "C1";
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    const long double P = 0.65L, OX = Fp().CEref / 2;
    ExpectAt(D.Pads.at("1"), OX, 0);
    ExpectAt(D.Pads.at("2"), OX - P, 0);
    ExpectAt(D.Pads.at("102"), OX + P, 0);
    // The first pad placed, at the top of the left column.
    EXPECT_EQ(D.PadOrder.front(), "12");
    const auto Silk = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 2u);
    ExpectAt(Silk[0], OX, Fp().Yref / 2 + 0.55L);
    EXPECT_NEAR(Silk[1].X, OX, cCoordTolerance);
    ASSERT_EQ(D.ArcsOn(eV6_Mechanical13).size(), 1u);
    EXPECT_NEAR(D.ArcsOn(eV6_Mechanical13)[0].X, OX, cCoordTolerance);
}

// Catches the even-row "C1" pin 1 put right of the centre line instead of just left of it.
TEST_F(QFPDrawingTest, CentrePin1OnAnEvenTopRowIsLeftOfTheCentre) {
    Fp().Pin1 = "C1";
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    ExpectAt(D.Pads.at("1"), Fp().CEref / 2 - 0.65L / 2, 0);
    EXPECT_EQ(D.PadOrder.front(), "11");
}

// Catches a thermal pad numbered into the leads, silkscreen drawn across a large thermal land, and
// the pin-1 dot dropped with the outline.
TEST_F(QFPDrawingTest, LargeThermalPadRemovesTheOutlineButNotTheDot) {
    Pkg().ThermalPadExists = true;
    Pkg().E2max = 14.0L;
    Pkg().D2max = 20.0L;
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    ASSERT_EQ(D.Pads.count("101"), 1u);
    ExpectAt(D.Pads.at("101"), Fp().CEref / 2, -Fp().CDref / 2);
    EXPECT_NEAR(D.Pads.at("101").XSize, 13.5L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("101").YSize, 19.5L, cCoordTolerance);
    EXPECT_TRUE(D.TracksOn(eV6_TopOverlay).empty());
    EXPECT_EQ(D.ArcsOn(eV6_TopOverlay).size(), 1u);
}

// Catches a pattern drawn from refused records.
TEST_F(QFPDrawingTest, RefusedInputIsNotDrawn) {
    SetLeads(0, 30);
    Generator->CalculateEverything();
    auto Component = GetPcbServer()->CreatePCBLibComp();
    EXPECT_THROW(Generator->GenerateFootprintInPcbLibComponent(Component), EFootprintOutputError);
    GetPcbServer()->DestroyPCBLibComp(Component);
}

// ---- Golden files ----

// Catches any change in the complete default QFP-100 as saved to its library file.
TEST_F(QFPDrawingTest, DefaultQFPMatchesTheGoldenFile) {
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "QFP65P1720X2320X245-100N");
    const std::string Path = Folder.File("qfp_default.PcbLib");
    GenerateFootprintInNewPcbLib(*Generator, Path, true);
    ExpectMatchesGolden(FileBytes(Path), "families/qfp_default.PcbLib");
}

// Catches any change in a complete thin 64-lead QFP with an exposed pad.
TEST_F(QFPDrawingTest, ExposedPadTQFPMatchesTheGoldenFile) {
    // 10 x 10 mm body, 0.5 mm pitch, 16 leads a side, 6 x 6 mm exposed pad.
    auto& P = Pkg();
    P.Emin = P.Dmin = 11.8L;
    P.Emax = P.Dmax = 12.2L;
    P.E1min = P.D1min = 9.9L;
    P.E1max = P.D1max = 10.1L;
    P.Lmin = 0.45L;
    P.Lmax = 0.75L;
    P.Bmin = 0.17L;
    P.Bmax = 0.27L;
    P.Amax = 1.2L;
    P.A1min = 0.05L;
    P.Pitch = 0.5L;
    P.ThermalPadExists = true;
    P.E2min = P.D2min = 5.8L;
    P.E2max = P.D2max = 6.2L;
    SetLeads(16, 16);
    Fp().Pref = 0.5L;
    Fp().SetMaxHeight(1.2L);
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "TSQFP50P1200X1200X120_HS-65N");
    const std::string Path = Folder.File("tsqfp_exposed_pad.PcbLib");
    GenerateFootprintInNewPcbLib(*Generator, Path, true);
    ExpectMatchesGolden(FileBytes(Path), "families/tsqfp_exposed_pad.PcbLib");
}

}  // namespace
}  // namespace tessaly
