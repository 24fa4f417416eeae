#include <gtest/gtest.h>

#include <vector>

#include "core/FootprintPrimitives.h"
#include "families/kits/throughhole/ThroughHoleDrawing.h"
#include "families/kits/throughhole/ThroughHoleTestKit.h"

namespace tessaly {
namespace {

using test::cCoordTolerance;
using test::ExpectTrack;
using test::Inspect;
using test::TDrawing;

// Three pads 1.7 across and 1.2 along a row at pitch 2.54 down from (0, 0): their keep-out runs
// from x -1.15 to 1.15 and from y 0.9 to -5.98.
TRect2f ThreePadKeepOut() {
    TRect2f K;
    for (int I = 0; I < 3; ++I) AddPadKeepOut(K, 0, -2.54L * I, 1.7L, 1.2L);
    return K;
}

class OutlineAroundPadsTest : public test::ThroughHoleHostTest {
protected:
    TDrawing Draw(long double Left, long double Top, long double Right, long double Bottom,
                  TFrontFace Front) {
        auto Component = GetPcbServer()->CreatePCBLibComp();
        DrawOutlineAroundPads(Component, Left, Top, Right, Bottom, ThreePadKeepOut(), TRect2f{}, 0.2L, Front);
        TDrawing D = Inspect(Component);
        GetPcbServer()->DestroyPCBLibComp(Component);
        return D;
    }
};

// Catches pieces that run into the pads' clearance, a piece drawn where the keep-out reaches past
// a side's end, and a front bar that is not cut where a pad meets it.
TEST_F(OutlineAroundPadsTest, SidesStopShortOfThePads) {
    const TDrawing D = Draw(-1.5L, 2.0L, 1.0L, -5.88L, eFrontFace_Bar);
    ASSERT_EQ(D.Tracks.size(), 4u);
    ExpectTrack(D.Tracks[0], -1.5L, 2.0L, 1.0L, 2.0L);        // top, clear of the pads
    ExpectTrack(D.Tracks[1], -1.5L, -5.88L, -1.25L, -5.88L);  // bottom: only the piece left of the pads
    ExpectTrack(D.Tracks[2], -1.5L, 2.0L, -1.5L, -5.88L);     // left, clear
    // The bar down to 0.1 above the keep-out, closed there; nothing below the pads' top.
    ASSERT_EQ(D.Fills.size(), 1u);
    EXPECT_NEAR(D.Fills[0].X1, 0.7L, cCoordTolerance);
    EXPECT_NEAR(D.Fills[0].Y1, 2.0L, cCoordTolerance);
    EXPECT_NEAR(D.Fills[0].X2, 1.1L, cCoordTolerance);
    EXPECT_NEAR(D.Fills[0].Y2, 1.0L, cCoordTolerance);
    ExpectTrack(D.Tracks[3], 0.8L, 1.0L, 1.0L, 1.0L);
}

// Catches an outline drawn in scraps when the pads cut the top, the bottom and a vertical side.
TEST_F(OutlineAroundPadsTest, NoOutlineWhenThePadsCutThreeSides) {
    EXPECT_EQ(Draw(-1.0L, 0.8L, 3.0L, -5.88L, eFrontFace_Track).Primitives, 0u);
    // With the left side clear of them, the outline stands.
    const TDrawing D = Draw(-1.5L, 0.8L, 3.0L, -5.88L, eFrontFace_Track);
    EXPECT_EQ(D.Tracks.size(), 2u + 2 + 1 + 1);
    EXPECT_TRUE(D.Fills.empty());
}

// Catches the dot on the wrong side of its test: beside the outline it goes 0.55 beyond pad 1,
// over the outline 0.55 beyond its top side.
TEST_F(OutlineAroundPadsTest, PinOneDotAbovePadOrOutline) {
    auto Component = GetPcbServer()->CreatePCBLibComp();
    DrawInLinePin1Dot(Component, 0, 1.2L, 0.5L, 3.0L, 0.2L);   // left side 0.5 right of the pin
    DrawInLinePin1Dot(Component, 0, 1.2L, -1.0L, 3.0L, 0.2L);  // the outline round the pin
    const TDrawing D = Inspect(Component);
    GetPcbServer()->DestroyPCBLibComp(Component);
    ASSERT_EQ(D.Arcs.size(), 2u);
    test::ExpectAt(D.Arcs[0], 0, 0.6L + 0.55L);
    test::ExpectAt(D.Arcs[1], 0, 3.0L + 0.1L + 0.55L);
    EXPECT_NEAR(D.Arcs[0].Radius, 0.125L, cCoordTolerance);
}

// Catches a bored body whose bands leave the hole's outline, or one drawn without its hole.
TEST_F(OutlineAroundPadsTest, BoredBlockLeavesARoundHole) {
    auto Component = GetPcbServer()->CreatePCBLibComp();
    CreateBoredBlockBodies(Component, eV6_Mechanical13, -1, 5, 1, -5, 0, 10, 0, 6, 1.5L, 50, 53, 67);
    CreateBoredBlockBodies(Component, eV6_Mechanical13, -1, 5, 1, -5, 0, 10, 0, 6, 0, 50, 53, 67);
    const TDrawing D = Inspect(Component);
    GetPcbServer()->DestroyPCBLibComp(Component);
    ASSERT_EQ(D.Bodies.size(), 1u + 8 * 4 + 1 + 1);
    EXPECT_NEAR(test::MM(D.Bodies[0]->GetStandoffHeight()), 0, cCoordTolerance);
    EXPECT_NEAR(test::MM(D.Bodies[0]->GetOverallHeight()), 4.5L, cCoordTolerance);
    EXPECT_NEAR(test::MM(D.Bodies[33]->GetStandoffHeight()), 7.5L, cCoordTolerance);
    EXPECT_NEAR(test::MM(D.Bodies[34]->GetOverallHeight()), 10, cCoordTolerance);
}

// Catches points off the circle, a wrong count, or an arc run the wrong way.
TEST(CirclePointsTest, EvenStepsCounterClockwise) {
    std::vector<TPoint2f> Points;
    AppendCirclePoints(Points, 1, 2, 3, 0, std::numbers::pi_v<long double>, 4);
    ASSERT_EQ(Points.size(), 5u);
    EXPECT_NEAR(Points[0].x, 4, 1e-12L);
    EXPECT_NEAR(Points[2].x, 1, 1e-12L);
    EXPECT_NEAR(Points[2].y, 5, 1e-12L);
    EXPECT_NEAR(Points[4].x, -2, 1e-12L);
}

}  // namespace
}  // namespace tessaly
