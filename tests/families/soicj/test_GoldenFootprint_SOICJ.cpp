#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/MessageManager.h"
#include "core/host/HostUtil.h"
#include "families/soicj/FootprintGenerator_SOICJ.h"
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

class SOICJDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_SOICJ> {
protected:
    SOICJDrawingTest() : TGeneratorDrawingTest("SOJ") {}
};

// Catches pads out of place or numbered the wrong way round, the centre off the pattern, and marks
// in the wrong place: the default 20-pin package at level A, C = 6.2.
TEST_F(SOICJDrawingTest, DefaultPackageIsDrawnAsComputed) {
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    EXPECT_NEAR(Generator->OriginX(), 3.1L, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), -4.5L * 1.27L, 1e-12L);
    ASSERT_EQ(D.Pads.size(), 20u);
    for (int Pin = 1; Pin <= 10; ++Pin) ExpectAt(D.Pads.at(std::to_string(Pin)), 0, -(Pin - 1) * 1.27L);
    for (int Pin = 11; Pin <= 20; ++Pin) ExpectAt(D.Pads.at(std::to_string(Pin)), 6.2L, -(20 - Pin) * 1.27L);
    EXPECT_EQ(D.Pads.at("1").Rotation, 90);
    EXPECT_NEAR(D.Pads.at("1").XSize, 0.65L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("1").YSize, 2.9L, cCoordTolerance);
    EXPECT_EQ(D.Pads.at("1").Shape, host::eRounded);

    EXPECT_EQ(D.TracksOn(eV6_TopOverlay).size(), 4u);
    const auto Silk = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 2u);
    ExpectAt(Silk[0], 0, 0.325L + 0.3L + 0.125L + 0.125L);  // the dot beyond pad 1, first
    EXPECT_NEAR(Silk[0].Radius, 0.125L, cCoordTolerance);
    EXPECT_EQ(D.TracksOn(eV6_Mechanical15).size(), 6u);  // courtyard and its cross
    EXPECT_EQ(D.TracksOn(eV6_Mechanical13).size(), 4u);
    ASSERT_EQ(D.Bodies.size(), 1u);
}

// Catches absent pins that shift or renumber the other pads: a 26-position package with six
// pins left out.
TEST_F(SOICJDrawingTest, AbsentPinsLeaveGaps) {
    Pkg().Nref = Fp().Nref = 26;
    Pkg().AbsentPins = "6, 7, 8, 19, 20, 21";
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    EXPECT_EQ(D.Pads.size(), 20u);
    EXPECT_EQ(D.Pads.count("7"), 0u);
    EXPECT_EQ(D.Pads.count("20"), 0u);
    ExpectAt(D.Pads.at("9"), 0, -8 * 1.27L);
    ExpectAt(D.Pads.at("18"), Fp().Cref, -8 * 1.27L);
}

// Catches long silkscreen sides drawn between the rows of a narrow inner span, short sides of no
// length drawn, and the marker drawn where the outline has no width.
TEST_F(SOICJDrawingTest, NarrowInnerSpanDrawsNoSides) {
    Fp().GminGiven = Fp().ZmaxGiven = Fp().YrefGiven = true;
    Fp().Gmin = 0.8L;
    Fp().Zmax = 5.4L;
    Fp().Yref = 2.3L;
    Generator->CalculateEverything();
    ASSERT_EQ(Fp().R1ref, 0);
    const TDrawing D = DrawInFreeComponent(*Generator);
    EXPECT_EQ(D.TracksOn(eV6_TopOverlay).size(), 0u);  // the short sides shrunk to points
    EXPECT_EQ(D.ArcsOn(eV6_TopOverlay).size(), 1u);    // the dot only
}

// ---- Golden files ----

// Catches any change in the complete default SOJ-20 as saved to its library file.
TEST_F(SOICJDrawingTest, DefaultSOJMatchesTheGoldenFile) {
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "SOJ127P870X356-20M");
    const std::string Path = Folder.File("soicj_default.PcbLib");
    GenerateFootprintInNewPcbLib(*Generator, Path, true);
    ExpectMatchesGolden(FileBytes(Path), "families/soicj_default.PcbLib");
}

}  // namespace
}  // namespace tessaly
