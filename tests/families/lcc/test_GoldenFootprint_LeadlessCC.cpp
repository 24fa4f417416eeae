#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/MessageManager.h"
#include "core/host/HostUtil.h"
#include "families/lcc/FootprintGenerator_LeadlessCC.h"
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

class LCCDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_LeadlessCC> {
protected:
    LCCDrawingTest() : TGeneratorDrawingTest("LCC") {}
};

// Catches the ring numbered the wrong way round, and the dot away from pin 1's outer end: pin 1 at
// the top of the left side.
TEST_F(LCCDrawingTest, CornerPinOneRunsDownTheLeftSide) {
    Fp().Pin1 = "S2";
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    const long double C = Fp().CEref;  // 7.9 both ways
    EXPECT_NEAR(Generator->OriginX(), C / 2, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), -C / 2, 1e-12L);
    ASSERT_EQ(D.Pads.size(), 20u);
    for (int I = 0; I < 5; ++I) {
        ExpectAt(D.Pads.at(std::to_string(1 + I)), 0, -C / 2 + (2 - I) * 1.27L);
        ExpectAt(D.Pads.at(std::to_string(6 + I)), C / 2 + (I - 2) * 1.27L, -C);
        ExpectAt(D.Pads.at(std::to_string(16 + I)), C / 2 + (2 - I) * 1.27L, 0);
    }
    EXPECT_NEAR(D.Pads.at("1").YSize, Fp().Yref, cCoordTolerance);
    const auto Dot = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dot.size(), 1u);
    ExpectAt(Dot[0], -(Fp().Yref / 2 + 0.55L), -C / 2 + 2 * 1.27L);
}

// Catches pin 1 off the centre of the top side, its pad not reaching further inward, and the dot
// away from its outer end.
TEST_F(LCCDrawingTest, CentrePinOneHasTheLongerPad) {
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    EXPECT_EQ(D.PadOrder.front(), "4");
    const long double Longer = Fp().Y1ref - Fp().Yref;  // 0.8
    ExpectAt(D.Pads.at("1"), Fp().CEref / 2, -Longer / 2);
    EXPECT_NEAR(D.Pads.at("1").YSize, Fp().Y1ref, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("2").YSize, Fp().Yref, cCoordTolerance);
    ExpectAt(D.ArcsOn(eV6_TopOverlay)[0], Fp().CEref / 2, Fp().Yref / 2 + 0.55L);
}

// Catches the silkscreen's corner cut not shortened for short arms: arms of 1.0 along x and 0.6
// along y cut the corner by 0.3.
TEST_F(LCCDrawingTest, ShortCornerArmsShortenTheCut) {
    Generator->CalculateEverything();
    const long double Reach = 0.3L + Fp().Xmax / 2 + Fp().SilkscreenWidth / 2;
    Fp().SilkscreenGiven = true;
    Fp().R1ref = Fp().TEref + 2 * (1.0L + Reach);
    Fp().R2ref = Fp().TDref + 2 * (0.6L + Reach);
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 9u);
    const long double Left = Generator->OriginX() - Fp().R1ref / 2;
    const long double Top = Generator->OriginY() + Fp().R2ref / 2;
    ExpectTrack(Silk[2], Left, Top - 0.3L, Left + 0.3L, Top);
    ExpectTrack(Silk[1], Left + 0.3L, Top, Left + 1.0L, Top);
    ExpectTrack(Silk[0], Left, Top - 0.3L, Left, Top - 0.6L);
}

// Catches a package list's thermal pad not drawn as given, or numbered other than after the last
// terminal.
TEST_F(LCCDrawingTest, GivenThermalPadIsDrawnAfterTheTerminals) {
    Pkg().ThermalPadExists = true;
    Fp().ThermalPadGiven = true;
    Fp().E2tref = 3.0L;
    Fp().D2tref = 4.0L;
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    ASSERT_EQ(D.Pads.count("21"), 1u);
    ExpectAt(D.Pads.at("21"), Generator->OriginX(), Generator->OriginY());
    EXPECT_NEAR(D.Pads.at("21").XSize, 3.0L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("21").YSize, 4.0L, cCoordTolerance);
}

// ---- Golden files ----

// Catches any change in the complete default LCC-20 as saved to its library file.
TEST_F(LCCDrawingTest, DefaultLCCMatchesTheGoldenFile) {
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "LCC127P889X889X254-20N");
    const std::string Path = Folder.File("lcc_default.PcbLib");
    GenerateFootprintInNewPcbLib(*Generator, Path, true);
    ExpectMatchesGolden(FileBytes(Path), "families/lcc_default.PcbLib");
}

}  // namespace
}  // namespace tessaly
