#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/MessageManager.h"
#include "core/host/HostUtil.h"
#include "families/pqfn/FootprintGenerator_PQFN.h"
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

class PQFNDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_PQFN> {
protected:
    PQFNDrawingTest() : TGeneratorDrawingTest("PQFN") {}

    void SetUp() override {
        TGeneratorDrawingTest::SetUp();
        // The stored defaults with a thermal pad that clears the lands (the stored range is QFN's and
        // leaves no room for them).
        auto& Pkg = *Generator->PackageDef();
        Pkg.E2min = Pkg.D2min = 1.9L;
        Pkg.E2max = Pkg.D2max = 2.1L;
        Generator->FootprintDef()->SetMaxHeight(Pkg.Amax);
    }
};

// Catches PQFN drawn otherwise than QFN: the lands inside the body outline, the silkscreen marks on
// the body itself and the courtyard round the body.
TEST_F(PQFNDrawingTest, LandsEndInsideTheBody) {
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    const auto& Fp = *Generator->FootprintDef();
    const long double OX = Generator->OriginX(), OY = Generator->OriginY();
    ASSERT_EQ(D.Pads.size(), 17u);
    // Pad 1: the outer end at Z / 2 = 1.95 from the centre, inside the 2.05 half body.
    ExpectAt(D.Pads.at("1"), OX - (3.9L - 0.7L) / 2, OY + 0.75L);
    EXPECT_NEAR(D.Pads.at("1").YSize, 0.7L, cCoordTolerance);
    ExpectAt(D.Pads.at("17"), OX, OY);
    const auto Silk = D.TracksOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 8u);
    EXPECT_NEAR(Silk[0].X1, OX - 2.05L, cCoordTolerance);
    const auto Courtyard = D.TracksOn(eV6_Mechanical15);
    ASSERT_EQ(Courtyard.size(), 6u);
    EXPECT_NEAR(Courtyard[0].X1, OX - 2.3L, cCoordTolerance);
    EXPECT_NEAR(Fp.V1ref, 4.6L, 1e-12L);
}

// Catches any change in the complete default PQFN with its thermal pad and vias as saved to its
// library file.
TEST_F(PQFNDrawingTest, DefaultMatchesTheGoldenFile) {
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "PQFN50P400X400X100_HS-17N");
    ExpectWrittenMatchesGolden("pqfn_default");
}

}  // namespace
}  // namespace tessaly
