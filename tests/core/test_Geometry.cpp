#include <gtest/gtest.h>

#include "core/Geometry.h"

namespace tessaly {
namespace {

constexpr double kTolerance = 1e-12;

double D(long double Value) { return static_cast<double>(Value); }

TRect2f Rect(long double Left, long double Top, long double Right, long double Bottom) {
    TRect2f R;
    SetRect2f(R, Left, Top, Right, Bottom);
    return R;
}

// Catches an empty rectangle merged as the box (0, 0, 0, 0) instead of being replaced, and
// min/max swapped for y growing upward.
TEST(ExtendRect2f, EmptyBecomesTheBoxThenGrows) {
    TRect2f R;
    ExtendRect2f(R, 0, 0, 2, 1, 0.5L);
    EXPECT_TRUE(SameRect2f(R, Rect(-1.5L, 1, 1.5L, -1)));
    ExtendRect2f(R, 3, 0, 1, 4, 0);
    EXPECT_TRUE(SameRect2f(R, Rect(-1.5L, 2, 3.5L, -2)));
    // A box away from the origin shows that the empty rectangle did not count as a point at 0.
    TRect2f Far;
    ExtendRect2f(Far, 10, 10, 2, 2, 0);
    EXPECT_TRUE(SameRect2f(Far, Rect(9, 11, 11, 9)));
}

struct SegmentCase {
    const char* Name;
    long double X1, Y1, X2, Y2, X3, Y3, X4, Y4;
    bool Hit;
    long double X, Y;
};

class SegmentIntersectionTest : public ::testing::TestWithParam<SegmentCase> {};

// Catches crossings outside a segment reported as hits, end-point touches missed, parallel
// segments dividing by zero, and stale outputs left on a miss.
TEST_P(SegmentIntersectionTest, Crossing) {
    const SegmentCase& C = GetParam();
    long double X = 99, Y = 99;
    EXPECT_EQ(GetSegmentIntersection(X, Y, C.X1, C.Y1, C.X2, C.Y2, C.X3, C.Y3, C.X4, C.Y4), C.Hit) << C.Name;
    EXPECT_NEAR(D(X), D(C.X), kTolerance) << C.Name;
    EXPECT_NEAR(D(Y), D(C.Y), kTolerance) << C.Name;
}

INSTANTIATE_TEST_SUITE_P(Table, SegmentIntersectionTest,
                         ::testing::Values(SegmentCase{"cross", 0, 0, 2, 2, 0, 2, 2, 0, true, 1, 1},
                                           SegmentCase{"touch at end", 0, 0, 1, 0, 1, -1, 1, 1, true, 1, 0},
                                           SegmentCase{"parallel", 0, 0, 2, 0, 0, 1, 2, 1, false, 0, 0},
                                           SegmentCase{"beyond first", 0, 0, 1, 1, 0, 4, 4, 0, false, 0, 0},
                                           SegmentCase{"beyond second", 0, 0, 4, 4, 0, 2, 0.5L, 1.5L, false,
                                                       0, 0}));

// The line used below: y = 0 from x = -5 to 5, 0.2 wide.
constexpr long double kWidth = 0.2L;

// Catches the clearance applied to the outer ends and the wrong output receiving each cut.
TEST(ClipHorzLineByRect, CutsAroundTheRectangle) {
    long double EndLeft = 99, StartRight = 99;
    EXPECT_TRUE(ClipHorzLineByRect(Rect(-1, 1, 1, -1), 0, 5, -5, kWidth, EndLeft, StartRight, 0.3L));
    EXPECT_NEAR(D(EndLeft), -1.3, kTolerance);
    EXPECT_NEAR(D(StartRight), 1.3, kTolerance);
    // A rectangle over the left end leaves no left piece: EndLeft stays 0.
    EXPECT_TRUE(ClipHorzLineByRect(Rect(-6, 1, 1, -1), 0, -5, 5, kWidth, EndLeft, StartRight, 0.3L));
    EXPECT_EQ(EndLeft, 0);
    EXPECT_NEAR(D(StartRight), 1.3, kTolerance);
    // A clearance of exactly 0 means half the line width.
    EXPECT_TRUE(ClipHorzLineByRect(Rect(-1, 1, 1, -1), 0, -5, 5, kWidth, EndLeft, StartRight, 0));
    EXPECT_NEAR(D(EndLeft), -1.1, kTolerance);
    EXPECT_NEAR(D(StartRight), 1.1, kTolerance);
}

// Catches the clearance used in the vertical test: a line passing above by more than half its
// width is no hit whatever the clearance; one within half its width is.
TEST(ClipHorzLineByRect, VerticalTestUsesHalfTheWidth) {
    long double EndLeft = 99, StartRight = 99;
    EXPECT_FALSE(ClipHorzLineByRect(Rect(-1, 1, 1, -1), 1.2L, -5, 5, kWidth, EndLeft, StartRight, 5));
    EXPECT_TRUE(ClipHorzLineByRect(Rect(-1, 1, 1, -1), 1.05L, -5, 5, kWidth, EndLeft, StartRight, 5));
    EXPECT_FALSE(ClipHorzLineByRect(Rect(6, 1, 7, -1), 0, -5, 5, kWidth, EndLeft, StartRight, 0.3L));
}

// Catches an empty rectangle (all four fields 0) treated as a tiny box at the origin.
TEST(ClipHorzLineByRect, EmptyRectangleIsNoHitAndTouchesNothing) {
    long double EndLeft = 7, StartRight = 8;
    EXPECT_FALSE(ClipHorzLineByRect(TRect2f{}, 0, -5, 5, kWidth, EndLeft, StartRight, 0.3L));
    EXPECT_EQ(EndLeft, 7);
    EXPECT_EQ(StartRight, 8);
}

// Catches the two outputs of the vertical routine swapped (upper start first, lower end second).
TEST(ClipVertLineByRect, UpperStartComesFirst) {
    long double StartTop = 99, EndBottom = 99;
    EXPECT_TRUE(ClipVertLineByRect(Rect(-1, 1, 1, -1), 0, 5, -5, kWidth, StartTop, EndBottom, 0.3L));
    EXPECT_NEAR(D(StartTop), 1.3, kTolerance);
    EXPECT_NEAR(D(EndBottom), -1.3, kTolerance);
    EXPECT_FALSE(ClipVertLineByRect(Rect(0.2L, 1, 1, -1), 0, -5, 5, kWidth, StartTop, EndBottom, 5));
}

// Catches First taken as min(a1, b2): with R1 right of R2 the first piece must end before R2.
TEST(ClipHorzLineByRects, BothHitTakeEarliestEndAndLatestStart) {
    long double First = 99, Second = 99;
    const TRect2f Right = Rect(2, 1, 3, -1);
    const TRect2f Left = Rect(-3, 1, -2, -1);
    EXPECT_TRUE(ClipHorzLineByRects(Right, Left, 0, -5, 5, kWidth, First, Second, 0.5L));
    EXPECT_NEAR(D(First), -3.5, kTolerance);
    EXPECT_NEAR(D(Second), 3.5, kTolerance);
}

// Catches one rectangle's miss overwriting the other's cut, and stale outputs on no hit at all.
TEST(ClipHorzLineByRects, OneOrNoneHit) {
    long double First = 99, Second = 99;
    EXPECT_TRUE(ClipHorzLineByRects(TRect2f{}, Rect(-1, 1, 1, -1), 0, -5, 5, kWidth, First, Second, 0.3L));
    EXPECT_NEAR(D(First), -1.3, kTolerance);
    EXPECT_NEAR(D(Second), 1.3, kTolerance);
    EXPECT_TRUE(
        ClipHorzLineByRects(Rect(-1, 1, 1, -1), Rect(6, 1, 7, -1), 0, -5, 5, kWidth, First, Second, 0.3L));
    EXPECT_NEAR(D(First), -1.3, kTolerance);
    EXPECT_NEAR(D(Second), 1.3, kTolerance);
    EXPECT_FALSE(ClipHorzLineByRects(TRect2f{}, Rect(6, 1, 7, -1), 0, -5, 5, kWidth, First, Second, 0.3L));
    EXPECT_EQ(First, 0);
    EXPECT_EQ(Second, 0);
}

// Catches the vertical pair merged with a different rule from the horizontal one.
TEST(ClipVertLineByRects, BothHitMergeLikeHorizontal) {
    long double First = 99, Second = 99;
    const TRect2f Upper = Rect(-1, 3, 1, 2);
    const TRect2f Lower = Rect(-1, -2, 1, -3);
    EXPECT_TRUE(ClipVertLineByRects(Upper, Lower, 0, -5, 5, kWidth, First, Second, 0.5L));
    EXPECT_NEAR(D(First), -1.5, kTolerance);  // min(3.5, -1.5)
    EXPECT_NEAR(D(Second), 1.5, kTolerance);  // max(1.5, -3.5)
}

// Catches the mirroring rule lost (both arcs on one side), a missing end point, and points not
// snapped to the 0.001 grid.
TEST(AppendArcPoints, RightHalfDownLeftHalfUp) {
    std::vector<TPoint2f> Points(1, Point2f(42, 42));
    int Count = 1;
    AppendArcPoints(Points, Count, 1, 2, 1, 90, -90, 2);
    ASSERT_EQ(Count, 4);
    ASSERT_GE(Points.size(), 4u);
    EXPECT_EQ(Points[0].x, 42);  // earlier points stay
    const double Right[][2] = {{1, 3}, {2, 2}, {1, 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(D(Points[1 + i].x), Right[i][0], kTolerance) << i;
        EXPECT_NEAR(D(Points[1 + i].y), Right[i][1], kTolerance) << i;
    }
    AppendArcPoints(Points, Count, 1, 2, 1, -90, 90, 2);
    ASSERT_EQ(Count, 7);
    const double Left[][2] = {{1, 1}, {0, 2}, {1, 3}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(D(Points[4 + i].x), Left[i][0], kTolerance) << i;
        EXPECT_NEAR(D(Points[4 + i].y), Left[i][1], kTolerance) << i;
    }
    std::vector<TPoint2f> Quarter;
    int QuarterCount = 0;
    AppendArcPoints(Quarter, QuarterCount, 0, 0, 1, 90, 0, 2);
    EXPECT_NEAR(D(Quarter[1].x), 0.707, kTolerance);
    EXPECT_NEAR(D(Quarter[1].y), 0.707, kTolerance);
}

// Catches a zero segment count dividing by zero or writing a point.
TEST(AppendArcPoints, NoSegmentsAddsNothing) {
    std::vector<TPoint2f> Points;
    int Count = 0;
    AppendArcPoints(Points, Count, 0, 0, 1, 0, 90, 0);
    EXPECT_EQ(Count, 0);
    EXPECT_TRUE(Points.empty());
}

}  // namespace
}  // namespace tessaly
