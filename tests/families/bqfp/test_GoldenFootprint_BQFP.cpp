#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/Layers.h"
#include "core/MessageManager.h"
#include "core/host/HostUtil.h"
#include "families/bqfp/FootprintGenerator_BQFP.h"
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

class BQFPDrawingTest : public test::TGeneratorDrawingTest<TFootprintGenerator_BQFP> {
protected:
    BQFPDrawingTest() : TGeneratorDrawingTest("BQFP") {}

    // The lead count as the batch controller leaves it: copied into the pattern.
    void SetLeads(int32_t Leads) { Pkg().Nref = Fp().Nref = Leads; }

    // Whether Points holds a point within the coordinate tolerance of (X, Y).
    static bool Holds(const std::vector<TPoint2f>& Points, long double X, long double Y) {
        for (const TPoint2f& P : Points)
            if (std::fabs(P.x - X) < 1e-9L && std::fabs(P.y - Y) < 1e-9L) return true;
        return false;
    }
};

// Catches pads out of place or numbered from the wrong corner, pads of the columns not turned, a dot
// away from pad 1, and bumpers or outlines that are not symmetric about the centre.
TEST_F(BQFPDrawingTest, DefaultPackageIsDrawnAsComputed) {
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    const long double P = 0.635L, C = 12.8L, O = C / 2;
    EXPECT_NEAR(Generator->OriginX(), O, 1e-12L);
    EXPECT_NEAR(Generator->OriginY(), -O, 1e-12L);

    ASSERT_EQ(D.Pads.size(), 44u);
    ExpectAt(D.Pads.at("1"), 0, -O + 5 * P);
    ExpectAt(D.Pads.at("11"), 0, -O - 5 * P);
    ExpectAt(D.Pads.at("12"), O - 5 * P, -C);
    ExpectAt(D.Pads.at("23"), C, -O - 5 * P);
    ExpectAt(D.Pads.at("34"), O + 5 * P, 0);
    ExpectAt(D.Pads.at("44"), O - 5 * P, 0);
    EXPECT_EQ(D.Pads.at("1").Rotation, 90);
    EXPECT_EQ(D.Pads.at("44").Rotation, 0);

    // The dot above pad 1; the silkscreen: four bumpers of five tracks and four edges.
    const auto Silk = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 2u);
    ExpectAt(Silk[0], 0, -O + 5 * P + Fp().Xmax / 2 + 0.55L);
    EXPECT_NEAR(Silk[1].Y, -O + 5 * P, cCoordTolerance);  // the mark level with pin 1
    EXPECT_EQ(D.TracksOn(eV6_TopOverlay).size(), 4u * 5 + 4);

    // The body outline: closed, and every point has its mirror images about the centre lines.
    const std::vector<TPoint2f>& Outline = Pkg().OutlineList;
    ASSERT_EQ(Outline.size(), 25u);
    EXPECT_NEAR(Outline.front().x, Outline.back().x, 1e-12L);
    EXPECT_NEAR(Outline.front().y, Outline.back().y, 1e-12L);
    for (const TPoint2f& Point : Outline) {
        EXPECT_TRUE(Holds(Outline, C - Point.x, Point.y));
        EXPECT_TRUE(Holds(Outline, Point.x, -C - Point.y));
    }
    // Its edges lie on the assembly outline A x B.
    EXPECT_NEAR(Outline.front().x, O - 10.23L / 2, 1e-9L);
    EXPECT_NEAR(Outline[5].y, -O + 10.23L / 2, 1e-9L);
    EXPECT_EQ(D.TracksOn(eV6_Mechanical13).size(), 24u);
    EXPECT_EQ(D.TracksOn(eV6_Mechanical15).size(), 6u);
    ASSERT_EQ(D.Bodies.size(), 1u);
}

// Catches pin 1 of "C" off the middle of the top row, the numbers running the wrong way from it,
// and marks that stay in the corner.
TEST_F(BQFPDrawingTest, CentrePin1With44Leads) {
    Fp().Pin1 = "C";
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    const long double P = 0.635L, O = Fp().Cref / 2;
    EXPECT_EQ(D.PadOrder.front(), "7");
    ExpectAt(D.Pads.at("1"), O, 0);
    ExpectAt(D.Pads.at("44"), O + P, 0);
    ExpectAt(D.Pads.at("40"), O + 5 * P, 0);
    ExpectAt(D.Pads.at("6"), O - 5 * P, 0);
    const auto Silk = D.ArcsOn(eV6_TopOverlay);
    ASSERT_EQ(Silk.size(), 2u);
    ExpectAt(Silk[0], O, Fp().Yref / 2 + 0.55L);
    EXPECT_NEAR(Silk[1].X, O, cCoordTolerance);
    EXPECT_NEAR(D.ArcsOn(eV6_Mechanical13).at(0).X, O, cCoordTolerance);
}

// Catches an even count a side that puts pin 1 right of the centre line.
TEST_F(BQFPDrawingTest, CentrePin1With48LeadsIsLeftOfTheCentre) {
    SetLeads(48);
    Fp().Pin1 = "C";
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    EXPECT_EQ(D.PadOrder.front(), "7");
    ExpectAt(D.Pads.at("1"), Fp().Cref / 2 - 0.635L / 2, 0);
}

// Catches a body extruded over no points, or a model without its outline, when the assembly
// outline is switched off.
TEST_F(BQFPDrawingTest, BodyKeepsItsOutlineWithoutTheAssemblyOutline) {
    Generator->SetAssemblyEnabled(false);
    Generator->CalculateEverything();
    const TDrawing D = DrawInFreeComponent(*Generator);
    EXPECT_TRUE(D.TracksOn(eV6_Mechanical13).empty());
    EXPECT_TRUE(D.ArcsOn(eV6_Mechanical13).empty());
    ASSERT_EQ(D.Bodies.size(), 1u);
    EXPECT_EQ(Pkg().OutlineList.size(), 25u);
}

// Catches a lead count the four sides cannot share drawn all the same: the drawing would loop or
// lay pads over one another.
TEST_F(BQFPDrawingTest, LeadCountNotAMultipleOfFourIsNotDrawn) {
    SetLeads(46);
    Generator->CalculateEverything();
    auto Component = GetPcbServer()->CreatePCBLibComp();
    EXPECT_THROW(Generator->GenerateFootprintInPcbLibComponent(Component), EFootprintOutputError);
    EXPECT_EQ(test::Inspect(Component).Primitives, 0u);
    GetPcbServer()->DestroyPCBLibComp(Component);
}

// ---- Golden files ----

// Catches any change in the complete default BQFP-44 as saved to its library file.
TEST_F(BQFPDrawingTest, DefaultBQFPMatchesTheGoldenFile) {
    Generator->CalculateEverything();
    ASSERT_EQ(Generator->Footprint(), "BQFP64P1346X1346X254-44M");
    const std::string Path = Folder.File("bqfp_default.PcbLib");
    GenerateFootprintInNewPcbLib(*Generator, Path, true);
    ExpectMatchesGolden(FileBytes(Path), "families/bqfp_default.PcbLib");
}

}  // namespace
}  // namespace tessaly
