#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/MessageManager.h"
#include "core/host/HostUtil.h"
#include "families/dfn/FootprintGenerator_DFN.h"
#include "host/src/HostClient.h"
#include "support/DrawingProbe.h"
#include "support/GeneratorDrawingTest.h"
#include "support/Golden.h"
#include "support/HostTestSupport.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using test::cCoordTolerance;
using test::DrawInFreeComponent;
using test::ExpectAt;
using test::TDrawing;

class DFNDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_DFN> {
protected:
    DFNDrawingTest() : TGeneratorDrawingTest("DFN") {}

    void SetUp() override {
        TGeneratorDrawingTest::SetUp();
        Generator->FootprintDef()->SetMaxHeight(Pkg().Amax);
    }

    TDrawing Draw() {
        Generator->CalculateEverything();
        EXPECT_FALSE(Generator->CalculationRefused())
            << ::testing::PrintToString(test::MessageTexts(Messages));
        return DrawInFreeComponent(*Generator);
    }

    // A 1.0 x 1.0 mm 4-lead package, leads 0.25 to 0.35 wide and long, at 0.65 both ways.
    void SetFourLeads() {
        Pkg().PinCount = 4;
        Pkg().Emin = Pkg().Dmin = 0.95L;
        Pkg().Emax = Pkg().Dmax = 1.05L;
        Pkg().b1min = Pkg().L1min = 0.25L;
        Pkg().b1max = Pkg().L1max = 0.35L;
        Pkg().e = Pkg().e1 = 0.65L;
        Pkg().e2 = 0.325L;
    }
};

// Catches pads away from their columns, a small lead's land not turned, the large pad misnamed, a
// silkscreen edge drawn over the pads, the dot away from the top-left corner and an assembly pin-1
// mark: the stored defaults, drawn.
TEST_F(DFNDrawingTest, ThreeLeadsFromTheStoredDefaults) {
    const TDrawing D = Draw();
    const long double OX = 0.525L, OY = 0.325L;
    EXPECT_NEAR(Generator->OriginX(), OX, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), OY, 1e-12L);
    EXPECT_EQ(D.PadOrder, (std::vector<std::string>{"3", "2", "1"}));
    ExpectAt(D.Pads.at("3"), OX + 0.325L, OY);
    ExpectAt(D.Pads.at("2"), OX - 0.325L, OY - 0.175L);
    ExpectAt(D.Pads.at("1"), OX - 0.325L, OY + 0.175L);
    EXPECT_NEAR(D.Pads.at("3").XSize, 0.35L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("3").YSize, 0.6L, cCoordTolerance);
    EXPECT_EQ(D.Pads.at("3").Rotation, 0);
    EXPECT_NEAR(D.Pads.at("1").XSize, 0.25L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("1").YSize, 0.35L, cCoordTolerance);
    EXPECT_EQ(D.Pads.at("1").Rotation, 90);
    EXPECT_EQ(D.Pads.at("1").Shape, host::eRectangular);
    // No edge keeps 0.3 from the pads: the dot alone, 0.1 + 0.3 above the top-left corner.
    EXPECT_TRUE(D.TracksOn(eV6_TopOverlay).empty());
    const auto Dots = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dots.size(), 1u);
    ExpectAt(Dots[0], 0, 0.65L + 0.4L);
    EXPECT_NEAR(Dots[0].Radius, 0.05L, cCoordTolerance);
    EXPECT_EQ(D.TracksOn(eV6_Mechanical15).size(), 6u);
    EXPECT_EQ(D.TracksOn(eV6_Mechanical13).size(), 4u);
    EXPECT_TRUE(D.ArcsOn(eV6_Mechanical13).empty());
    EXPECT_EQ(D.Bodies.size(), 1u);
}

// Catches a 2-lead package drawn with the small lands, and pads in another order than the table's.
TEST_F(DFNDrawingTest, TwoAndFourLeads) {
    Pkg().PinCount = 2;
    TDrawing D = Draw();
    EXPECT_EQ(D.PadOrder, (std::vector<std::string>{"2", "1"}));
    ExpectAt(D.Pads.at("1"), 0.525L - 0.325L, 0.325L);
    EXPECT_NEAR(D.Pads.at("1").YSize, 0.6L, cCoordTolerance);

    SetFourLeads();
    D = Draw();
    EXPECT_EQ(D.PadOrder, (std::vector<std::string>{"2", "1", "3", "4"}));
    const long double O = 0.525L;
    ExpectAt(D.Pads.at("4"), O + 0.325L, O + 0.325L);
    ExpectAt(D.Pads.at("2"), O - 0.325L, O - 0.325L);
    EXPECT_NEAR(D.Pads.at("4").XSize, 0.4L, cCoordTolerance);  // 0.25 + sqrt(0.03), on the grid
    EXPECT_EQ(D.Pads.at("4").Rotation, 90);
}

// Catches silkscreen edges tested against the wrong pads: a wider 4-lead body leaves room for both
// pairs, a body only wider for the sides.
TEST_F(DFNDrawingTest, SilkscreenEdgesWhereTheyClearThePads) {
    SetFourLeads();
    Pkg().Emin = Pkg().Dmin = 1.95L;
    Pkg().Emax = Pkg().Dmax = 2.05L;
    TDrawing D = Draw();
    ASSERT_EQ(D.TracksOn(eV6_TopOverlay).size(), 4u);  // 2.05 - 0.2 > 0.65 + 0.4 + 0.6 both ways

    Pkg().Dmin = 0.95L;
    Pkg().Dmax = 1.05L;
    D = Draw();
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 2u);
    EXPECT_NEAR(Silk[0].X1, Silk[0].X2, cCoordTolerance);  // the sides alone
}

// Catches a typed land drawn off the grid, while the silkscreen still tests the typed value.
TEST_F(DFNDrawingTest, TypedLandIsDrawnOnTheGrid) {
    Fp().CalculateFootprint = false;
    Generator->CalculateEverything();
    Fp().X1 = 0.27L;
    const TDrawing D = DrawInFreeComponent(*Generator);
    EXPECT_NEAR(D.Pads.at("1").XSize, 0.25L, cCoordTolerance);
}

// Catches any change in the complete default DFN as saved to its library file.
TEST_F(DFNDrawingTest, DefaultMatchesTheGoldenFile) {
    Generator->CalculateEverything();
    ASSERT_FALSE(Generator->CalculationRefused()) << ::testing::PrintToString(test::MessageTexts(Messages));
    ASSERT_EQ(Generator->Footprint(), "DFN65P100X45-3N");
    ExpectWrittenMatchesGolden("dfn_default");
}

}  // namespace
}  // namespace tessaly
