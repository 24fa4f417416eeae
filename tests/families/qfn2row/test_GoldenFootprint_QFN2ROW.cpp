#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/MessageManager.h"
#include "core/host/HostUtil.h"
#include "families/qfn2row/FootprintGenerator_QFN2ROW.h"
#include "host/src/HostClient.h"
#include "support/DrawingProbe.h"
#include "support/GeneratorDrawingTest.h"
#include "support/Golden.h"
#include "support/HostTestSupport.h"

namespace tessaly {
namespace {

using test::cCoordTolerance;
using test::DrawInFreeComponent;
using test::ExpectAt;
using test::TDrawing;

class QFN2ROWDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_QFN2ROW> {
protected:
    QFN2ROWDrawingTest() : TGeneratorDrawingTest("QFN-2ROW") {}
};

// Catches a ring numbered clockwise or from another corner, the inner ring not numbered on after
// the outer one, lands of the wrong row's length, the thermal pad misnumbered and a silkscreen
// outline drawn where the family has none: the worked example, drawn.
TEST_F(QFN2ROWDrawingTest, WorkedExampleIsDrawnAsComputed) {
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    const long double OX = Generator->OriginX(), OY = Generator->OriginY();
    EXPECT_NEAR(OX, 4.95L, 1e-12L);
    EXPECT_NEAR(OY, -3.95L, 1e-12L);
    ASSERT_EQ(D.Pads.size(), 129u);
    ExpectAt(D.Pads.at("1"), OX - 4.95L, OY + 4.75L);
    ExpectAt(D.Pads.at("21"), OX - 3.75L, OY - 4.95L);
    ExpectAt(D.Pads.at("37"), OX + 4.95L, OY - 4.75L);
    ExpectAt(D.Pads.at("57"), OX + 3.75L, OY + 4.95L);
    ExpectAt(D.Pads.at("72"), OX - 3.75L, OY + 4.95L);
    ExpectAt(D.Pads.at("73"), OX - 3.95L, OY + 2.75L);
    ExpectAt(D.Pads.at("128"), OX - 3.75L, OY + 3.95L);
    EXPECT_EQ(D.Pads.at("1").Rotation, 90);
    EXPECT_EQ(D.Pads.at("21").Rotation, 0);
    EXPECT_NEAR(D.Pads.at("1").XSize, 0.3L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("1").YSize, 0.98L, cCoordTolerance);
    EXPECT_NEAR(D.Pads.at("73").YSize, 0.62L, cCoordTolerance);
    EXPECT_EQ(D.PadOrder.back(), "129");
    ExpectAt(D.Pads.at("129"), OX, OY);
    EXPECT_NEAR(D.Pads.at("129").XSize, 4.24L, cCoordTolerance);

    // The dot 0.55 beyond the outer end of land 1, and nothing else on the overlay.
    const auto Dots = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dots.size(), 1u);
    ExpectAt(Dots[0], OX - 4.95L - 0.49L - 0.55L, OY + 4.75L);
    EXPECT_NEAR(Dots[0].Radius, 0.125L, cCoordTolerance);
    EXPECT_EQ(D.TracksOn(eV6_TopOverlay).size(), 0u);
    EXPECT_EQ(D.TracksOn(eV6_Mechanical15).size(), 6u);
    EXPECT_EQ(D.TracksOn(eV6_Mechanical13).size(), 4u);
    EXPECT_EQ(D.ArcsOn(eV6_Mechanical13).size(), 1u);
    EXPECT_EQ(D.Bodies.size(), 1u);
}

// Catches the large dot on a narrow assembly outline (its offset stays the large dot's), and a
// thermal pad drawn for a package without one.
TEST_F(QFN2ROWDrawingTest, NarrowOutlineSmallDotAndNoThermalPad) {
    Fp().AssemblyGiven = true;
    Fp().Aref = 2.0L;
    Fp().Bref = 10.0L;
    Pkg().ThermalPadExists = false;
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    EXPECT_EQ(D.Pads.size(), 128u);
    EXPECT_EQ(D.Pads.count("129"), 0u);
    const auto Dots = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Dots.size(), 1u);
    EXPECT_NEAR(Dots[0].Radius, 0.05L, cCoordTolerance);
    EXPECT_NEAR(Dots[0].Width, 0.1L, cCoordTolerance);
    EXPECT_NEAR(Dots[0].X, Generator->OriginX() - 4.95L - 0.49L - 0.55L, cCoordTolerance);
}

// Catches any change in the complete default QFN-2ROW (the worked example with its thermal pad and
// vias) as saved to its library file.
TEST_F(QFN2ROWDrawingTest, DefaultMatchesTheGoldenFile) {
    Fp().SetMaxHeight(Pkg().Amax);
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "QFN50P1000X1000X120_HS-129N");
    ExpectWrittenMatchesGolden("qfn2row_default");
}

}  // namespace
}  // namespace tessaly
