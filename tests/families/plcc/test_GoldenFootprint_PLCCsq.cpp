#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/MessageManager.h"
#include "core/host/HostUtil.h"
#include "families/plcc/FootprintGenerator_PLCCsq.h"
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

class PLCCDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_PLCCsq> {
protected:
    PLCCDrawingTest() : TGeneratorDrawingTest("PLCC") {}

    // The lead counts as the batch controller leaves them: copied into the pattern.
    void SetLeads(int32_t NE, int32_t ND) {
        Pkg().NEref = Fp().NEref = NE;
        Pkg().NDref = Fp().NDref = ND;
    }
};

// Catches the ring numbered the wrong way round, pads out of place or turned, and the dot away
// from pin 1: four leads a side, pin 1 at the top of the left column.
TEST_F(PLCCDrawingTest, CornerPinOneNumbersCounterClockwise) {
    SetLeads(4, 4);
    Fp().Pin1 = "S";
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    const long double C = Fp().CEref;
    EXPECT_NEAR(Generator->OriginX(), C / 2, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), -C / 2, 1e-12L);
    ASSERT_EQ(D.Pads.size(), 16u);
    const long double P = 1.27L;
    const long double Start = -C / 2 + 1.5L * P;  // the top pad of a column
    for (int I = 0; I < 4; ++I) {
        ExpectAt(D.Pads.at(std::to_string(1 + I)), 0, Start - I * P);              // down the left
        ExpectAt(D.Pads.at(std::to_string(5 + I)), C / 2 - 1.5L * P + I * P, -C);  // along the bottom
        ExpectAt(D.Pads.at(std::to_string(9 + I)), C, -C / 2 - 1.5L * P + I * P);  // up the right
        ExpectAt(D.Pads.at(std::to_string(13 + I)), C / 2 + 1.5L * P - I * P, 0);  // along the top
    }
    EXPECT_EQ(D.Pads.at("1").Rotation, 90);
    EXPECT_EQ(D.Pads.at("5").Rotation, 0);
    EXPECT_EQ(D.PadOrder.front(), "1");
    const auto Silk = D.ArcsOn(eV6_TopOverlay);
    ASSERT_FALSE(Silk.empty());
    ExpectAt(Silk[0], 0, Start + Fp().Xmax / 2 + 0.55L);
}

// Catches pin 1 off the centre of the top row, or the numbers not wrapping: five leads on each top
// and bottom side, four on each left and right side.
TEST_F(PLCCDrawingTest, CentrePinOneIsTheMiddleOfTheTopRow) {
    SetLeads(5, 4);
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    ASSERT_EQ(D.Pads.size(), 18u);
    EXPECT_EQ(D.PadOrder.front(), "4");
    ExpectAt(D.Pads.at("1"), Fp().CEref / 2, 0);
    EXPECT_NEAR(D.Pads.at("2").X, Fp().CEref / 2 - 1.27L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("18").X, Fp().CEref / 2 + 1.27L, cCoordTolerance);
    ExpectAt(D.ArcsOn(eV6_TopOverlay)[0], Fp().CEref / 2, Fp().Yref / 2 + 0.55L);
}

// Catches an even top side with pin 1 at its centre put on the centre line: pin 1 is the pad just
// left of it, while the silkscreen and assembly marks stay on the line.
TEST_F(PLCCDrawingTest, EvenTopSideTakesThePadLeftOfTheCentre) {
    SetLeads(4, 4);
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    EXPECT_EQ(D.PadOrder.front(), "3");
    ExpectAt(D.Pads.at("1"), Fp().CEref / 2 - 0.5L * 1.27L, 0);
    const auto Assembly = D.ArcsOn(eV6_Mechanical13);
    ASSERT_EQ(Assembly.size(), 1u);
    EXPECT_NEAR(Assembly[0].X, Fp().CEref / 2, cCoordTolerance);
    EXPECT_NEAR(Assembly[0].Radius, 0.5L, cCoordTolerance);
}

// Catches the outlines' cut corners lost: six-point silkscreen and assembly polylines, each with a
// line across below the cut.
TEST_F(PLCCDrawingTest, OutlinesHaveTheirPinOneCornerCut) {
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 6u);
    const long double Left = Generator->OriginX() - Fp().R1ref / 2;
    const long double Top = Generator->OriginY() + Fp().R2ref / 2;
    test::ExpectTrack(Silk[0], Left + 1.0L, Top, Left, Top - 1.0L);
    test::ExpectTrack(Silk[5], Left, Top - 1.0L, Left + Fp().R1ref, Top - 1.0L);
    EXPECT_EQ(D.TracksOn(eV6_Mechanical13).size(), 6u);
    ASSERT_EQ(D.Bodies.size(), 1u);
}

// ---- Golden files ----

// Catches any change in the complete default PLCC as saved to its library file: the default
// outline with its five leads a side.
TEST_F(PLCCDrawingTest, DefaultPLCCMatchesTheGoldenFile) {
    SetLeads(5, 5);
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "PLCC127P990X990X457-20N");
    const std::string Path = Folder.File("plcc_default.PcbLib");
    GenerateFootprintInNewPcbLib(*Generator, Path, true);
    ExpectMatchesGolden(FileBytes(Path), "families/plcc_default.PcbLib");
}

}  // namespace
}  // namespace tessaly
