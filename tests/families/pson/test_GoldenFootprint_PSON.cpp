#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/MessageManager.h"
#include "core/host/HostUtil.h"
#include "families/pson/FootprintGenerator_PSON.h"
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

class PSONDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_PSON> {
protected:
    PSONDrawingTest() : TGeneratorDrawingTest("PSON") {}
};

// Catches PSON drawn otherwise than SON: the pads from the pull-back spans in two rows, the thermal
// land of the named example held inside them, and the long silkscreen edges opened over it.
TEST_F(PSONDrawingTest, NamedExampleDrawn) {
    Pkg().E2min = 1.1L;
    Pkg().E2max = 1.3L;
    Pkg().D2min = 2.9L;
    Pkg().D2max = 3.1L;
    Pkg().ThermalPadExists = true;
    Generator->CalculateEverything();
    ASSERT_FALSE(Generator->CalculationRefused()) << ::testing::PrintToString(test::MessageTexts(Messages));
    const TDrawing D = DrawInFreeComponent(*Generator);
    const long double P = 0.5L, C = 1.74L;
    ASSERT_EQ(D.Pads.size(), 11u);
    EXPECT_EQ(D.PadOrder.front(), "1");
    EXPECT_EQ(D.PadOrder[5], "10");
    ExpectAt(D.Pads.at("5"), 0, -4 * P);
    ExpectAt(D.Pads.at("6"), C, -4 * P);
    EXPECT_NEAR(D.Pads.at("1").XSize, 0.35L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("1").YSize, 0.65L, cCoordTolerance);
    ExpectAt(D.Pads.at("11"), C / 2, -2 * P);
    EXPECT_NEAR(D.Pads.at("11").YSize, 0.69L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("11").XSize, 3.0L, cCoordTolerance);
    // Silkscreen 2.9 x 3.9: ends of 1.95 - 0.175 - 1.0 - 0.1 - 0.3 = 0.375, and the long edges open
    // (0.2 + 2.6 + 0.1 - 1.09 - 0.2) / 2 = 0.805 from each corner.
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 8u);
    EXPECT_NEAR(Silk[0].Y1 - Silk[0].Y2, 0.375L, cCoordTolerance);
    EXPECT_NEAR(Silk[4].X2 - Silk[4].X1, 0.805L, cCoordTolerance);
    EXPECT_EQ(D.ArcsOn(eV6_Mechanical13).size(), 1u);
    EXPECT_EQ(D.Bodies.size(), 1u);
}

// Catches any change in the complete default PSON as saved to its library file: the stored defaults,
// a 10-pin 2.5 x 3.5 mm package at 0.5 without a thermal pad.
TEST_F(PSONDrawingTest, DefaultMatchesTheGoldenFile) {
    Generator->FootprintDef()->SetMaxHeight(Pkg().Amax);
    Generator->CalculateEverything();
    ASSERT_FALSE(Generator->CalculationRefused()) << ::testing::PrintToString(test::MessageTexts(Messages));
    ASSERT_EQ(Generator->Footprint(), "PSON50P250X100-10N");
    ExpectWrittenMatchesGolden("pson_default");
}

}  // namespace
}  // namespace tessaly
