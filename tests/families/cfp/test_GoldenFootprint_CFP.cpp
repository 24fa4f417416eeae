#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/MessageManager.h"
#include "core/host/HostUtil.h"
#include "families/cfp/FootprintGenerator_CFP.h"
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

class CFPDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_CFP> {
protected:
    CFPDrawingTest() : TGeneratorDrawingTest("CFP") {}

    // The pin count as the batch controller leaves it: copied into the pattern.
    void SetPins(int32_t Pins) { Pkg().Nref = Fp().Nref = Pins; }
};

// Catches pads out of place or numbered the wrong way round, the centre off the pattern, and marks
// in the wrong place: the default 10-pin package, C = 8.1.
TEST_F(CFPDrawingTest, DefaultPackageIsDrawnAsComputed) {
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    EXPECT_NEAR(Generator->OriginX(), 4.05L, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), -2.54L, 1e-12L);
    ASSERT_EQ(D.Pads.size(), 10u);
    for (int Pin = 1; Pin <= 5; ++Pin) ExpectAt(D.Pads.at(std::to_string(Pin)), 0, -(Pin - 1) * 1.27L);
    for (int Pin = 6; Pin <= 10; ++Pin) ExpectAt(D.Pads.at(std::to_string(Pin)), 8.1L, -(10 - Pin) * 1.27L);
    EXPECT_EQ(D.Pads.at("1").Rotation, 90);
    EXPECT_NEAR(D.Pads.at("1").XSize, 0.5L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("1").YSize, 2.3L, cCoordTolerance);

    EXPECT_EQ(D.TracksOn(eV6_TopOverlay).size(), 4u);
    const auto Silk = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 2u);
    ExpectAt(Silk[1], 0, 0.25L + 0.3L + 0.125L + 0.125L);  // the dot beyond pad 1
    EXPECT_NEAR(Silk[1].Radius, 0.125L, cCoordTolerance);
    EXPECT_EQ(D.TracksOn(eV6_Mechanical15).size(), 6u);
    EXPECT_EQ(D.TracksOn(eV6_Mechanical13).size(), 4u);
    ASSERT_EQ(D.Bodies.size(), 1u);
}

// Catches absent pins that shift or renumber the other pads.
TEST_F(CFPDrawingTest, AbsentPinsLeaveGaps) {
    Pkg().AbsentPins = "3,8";
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    EXPECT_EQ(D.Pads.size(), 8u);
    EXPECT_EQ(D.Pads.count("3"), 0u);
    EXPECT_EQ(D.Pads.count("8"), 0u);
    ExpectAt(D.Pads.at("4"), 0, -3 * 1.27L);
    ExpectAt(D.Pads.at("9"), Fp().Cref, -1 * 1.27L);
}

// Catches an odd pin count refused, or drawn with its extra pin in the first row: 9 pins stand
// 4 + 5, pin 5 one pitch beyond pin 4's row end, the centre taken from the first row.
TEST_F(CFPDrawingTest, NinePinsStandFourAndFive) {
    SetPins(9);
    Generator->CalculateEverything();
    ASSERT_FALSE(Generator->CalculationRefused());
    const TDrawing D = DrawInFreeComponent(*Generator);
    EXPECT_EQ(D.Pads.size(), 9u);
    ExpectAt(D.Pads.at("4"), 0, -3 * 1.27L);
    ExpectAt(D.Pads.at("9"), Fp().Cref, 0);
    ExpectAt(D.Pads.at("5"), Fp().Cref, -4 * 1.27L);
    EXPECT_NEAR(Generator->OriginY(), -1.5L * 1.27L, cCoordTolerance);
}

// Catches long silkscreen sides drawn between pads of a narrow inner span, short sides of no
// length drawn, and the full-size dot or a marker where the outline has no width.
TEST_F(CFPDrawingTest, NarrowInnerSpanDrawsNoSides) {
    Fp().GminGiven = Fp().ZmaxGiven = Fp().YrefGiven = true;
    Fp().Gmin = 1.0L;
    Fp().Zmax = 5.4L;
    Fp().Yref = 2.2L;
    Generator->CalculateEverything();
    ASSERT_EQ(Fp().R1ref, 0);
    const TDrawing D = DrawInFreeComponent(*Generator);
    EXPECT_EQ(D.TracksOn(eV6_TopOverlay).size(), 0u);
    const auto Arcs = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Arcs.size(), 1u);
    EXPECT_NEAR(Arcs[0].Radius, 0.05L, cCoordTolerance);
}

// ---- Golden files ----

// Catches any change in the complete default CFP-10 as saved to its library file.
TEST_F(CFPDrawingTest, DefaultCFPMatchesTheGoldenFile) {
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "CFP127P930X250-10N");
    const std::string Path = Folder.File("cfp_default.PcbLib");
    GenerateFootprintInNewPcbLib(*Generator, Path, true);
    ExpectMatchesGolden(FileBytes(Path), "families/cfp_default.PcbLib");
}

}  // namespace
}  // namespace tessaly
