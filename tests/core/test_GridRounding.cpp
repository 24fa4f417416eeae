#include <gtest/gtest.h>

#include "core/GridRounding.h"

namespace tessaly {
namespace {

// Results are compared to well inside one grid step: a wrong tie or tolerance rule moves a
// value by a whole step, representation error by far less.
constexpr double kTolerance = 1e-12;

struct GridCase {
    long double Value;
    long double Grid;
    long double Expected;
};

void PrintTo(const GridCase& Case, std::ostream* Out) {
    *Out << "(" << static_cast<double>(Case.Value) << ", " << static_cast<double>(Case.Grid) << ") -> "
         << static_cast<double>(Case.Expected);
}

class RoundToGridTest : public ::testing::TestWithParam<GridCase> {};

// Catches halves rounding to even or toward zero (the nudge lost or applied with the wrong sign).
TEST_P(RoundToGridTest, HalvesGoAwayFromZero) {
    const GridCase& Case = GetParam();
    EXPECT_NEAR(static_cast<double>(RoundToGrid(Case.Value, Case.Grid)), static_cast<double>(Case.Expected),
                kTolerance);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoundToGridTest,
    ::testing::Values(GridCase{0.125L, 0.05L, 0.15L}, GridCase{0.124L, 0.05L, 0.1L},
                      GridCase{0.0L, 0.05L, 0.0L}, GridCase{1.275L, 0.05L, 1.3L},
                      GridCase{-1.275L, 0.05L, -1.3L}, GridCase{-0.125L, 0.05L, -0.15L},
                      // Exact halves whose even neighbour is 0: only the nudge lifts them.
                      GridCase{0.025L, 0.05L, 0.05L}, GridCase{-0.025L, 0.05L, -0.05L},
                      GridCase{0.605L, 0.01L, 0.61L}, GridCase{2.3449L, 0.1L, 2.3L}));

// Catches a zero grid dividing by zero and throwing out of the integer conversion.
TEST(RoundToGrid, ZeroGridLeavesTheValue) {
    EXPECT_EQ(RoundToGrid(1.234L, 0.0L), 1.234L);
    EXPECT_EQ(FloorToGrid(1.234L, 0.0L), 1.234L);
    EXPECT_EQ(CeilToGrid(1.234L, 0.0L), 1.234L);
}

class RoundUpToGridTest : public ::testing::TestWithParam<GridCase> {};

// Catches a lost 1e-12 tolerance (1.2 going to 1.3), a tolerance too wide (1.2000001 staying),
// and rounding up across the sign rule (negative values, zero).
TEST_P(RoundUpToGridTest, NextMultipleAwayFromZero) {
    const GridCase& Case = GetParam();
    EXPECT_NEAR(static_cast<double>(RoundUpToGrid(Case.Value, Case.Grid)), static_cast<double>(Case.Expected),
                kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Table, RoundUpToGridTest,
                         ::testing::Values(GridCase{1.2L, 0.1L, 1.2L}, GridCase{1.21L, 0.1L, 1.3L},
                                           GridCase{1.2000001L, 0.1L, 1.3L}, GridCase{-0.5L, 0.1L, 0.0L},
                                           GridCase{0.0L, 0.1L, 0.0L}, GridCase{-0.5L, -0.1L, -0.5L},
                                           GridCase{-0.51L, -0.1L, -0.6L}, GridCase{1.234L, 0.01L, 1.24L},
                                           GridCase{1.23L, 0.01L, 1.23L}, GridCase{0.5L, 1e-13L, 0.0L},
                                           // Differences whose 80-bit value lies a hair off the grid line.
                                           GridCase{1.2L - 0.8L, 0.1L, 0.4L},
                                           GridCase{0.51L - 0.4L, 0.1L, 0.2L},
                                           GridCase{0.81L - 0.8L, 0.1L, 0.1L}, GridCase{0.3L, 0.1L, 0.3L}));

class TruncToGridTest : public ::testing::TestWithParam<GridCase> {};

// Catches truncation toward minus infinity, and grids below 0.0001 or sign mismatches not giving 0.
TEST_P(TruncToGridTest, TowardZero) {
    const GridCase& Case = GetParam();
    EXPECT_NEAR(static_cast<double>(TruncToGrid(Case.Value, Case.Grid)), static_cast<double>(Case.Expected),
                kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Table, TruncToGridTest,
                         ::testing::Values(GridCase{0.37L, 0.05L, 0.35L}, GridCase{0.37L, 0.00005L, 0.0L},
                                           GridCase{-0.37L, 0.05L, 0.0L}, GridCase{-0.37L, -0.05L, -0.35L},
                                           GridCase{0.0L, 0.05L, 0.0L}, GridCase{5.1L, 1.0L, 5.0L}));

// Catches Floor and Ceil swapped, or truncation used for negative values.
TEST(FloorAndCeilToGrid, FollowTheAxis) {
    EXPECT_NEAR(static_cast<double>(FloorToGrid(0.37L, 0.05L)), 0.35, kTolerance);
    EXPECT_NEAR(static_cast<double>(FloorToGrid(-0.37L, 0.05L)), -0.4, kTolerance);
    EXPECT_NEAR(static_cast<double>(CeilToGrid(0.37L, 0.05L)), 0.4, kTolerance);
    EXPECT_NEAR(static_cast<double>(CeilToGrid(-0.37L, 0.05L)), -0.35, kTolerance);
}

// Catches a tolerance added to CeilToGrid: a value a hair above a grid line goes up a whole step.
TEST(FloorAndCeilToGrid, CeilHasNoTolerance) {
    EXPECT_NEAR(static_cast<double>(CeilToGrid(1.2L + 1e-15L, 0.1L)), 1.3, kTolerance);
    EXPECT_NEAR(static_cast<double>(RoundUpToGrid(1.2L + 1e-15L, 0.1L)), 1.2, kTolerance);
}

struct PowerCase {
    long double Value;
    int Exponent;
    long double Expected;
};

class RoundToPowerOfTenTest : public ::testing::TestWithParam<PowerCase> {};

// Catches the grid's away-from-zero nudge applied here: halves go to the even neighbour.
TEST_P(RoundToPowerOfTenTest, HalvesToEven) {
    const PowerCase& Case = GetParam();
    EXPECT_NEAR(static_cast<double>(RoundToPowerOfTen(Case.Value, Case.Exponent)),
                static_cast<double>(Case.Expected), kTolerance);
}

INSTANTIATE_TEST_SUITE_P(Table, RoundToPowerOfTenTest,
                         ::testing::Values(PowerCase{1.5L, 0, 2.0L}, PowerCase{2.5L, 0, 2.0L},
                                           PowerCase{3.5L, 0, 4.0L}, PowerCase{-2.5L, 0, -2.0L},
                                           PowerCase{1234.0L, 1, 1230.0L}, PowerCase{1250.0L, 2, 1200.0L},
                                           PowerCase{1.234L, -2, 1.23L}));

// Catches a zero bound treated as a real bound, or the upper bound taken as inclusive.
TEST(IsValueInRange, ZeroBoundsAreOpenAndUpperIsExclusive) {
    EXPECT_TRUE(IsValueInRange(5, 0, 0));
    EXPECT_TRUE(IsValueInRange(-1, 0, 0));
    EXPECT_TRUE(IsValueInRange(5, 5, 6));
    EXPECT_FALSE(IsValueInRange(6, 5, 6));
    EXPECT_FALSE(IsValueInRange(4, 5, 0));
    EXPECT_TRUE(IsValueInRange(100, 5, 0));
    EXPECT_FALSE(IsValueInRange(7, 0, 6));
}

// Catches a plain sum of tolerances instead of the root-sum-square, or a wrong mid point.
TEST(RangesRSS, SumAndDifference) {
    long double Min = 0, Max = 0;
    AddRangesRSS(Min, Max, 1, 3, 2, 2);
    EXPECT_NEAR(static_cast<double>(Min), 3, kTolerance);
    EXPECT_NEAR(static_cast<double>(Max), 5, kTolerance);
    AddRangesRSS(Min, Max, 0, 6, 0, 8);
    EXPECT_NEAR(static_cast<double>(Min), 2, kTolerance);
    EXPECT_NEAR(static_cast<double>(Max), 12, kTolerance);
    SubtractRangesRSS(Min, Max, 0, 6, 0, 8);
    EXPECT_NEAR(static_cast<double>(Min), -6, kTolerance);
    EXPECT_NEAR(static_cast<double>(Max), 4, kTolerance);
}

// Catches IsOdd written as N % 2 == 1, which is false for negative odd numbers.
TEST(Parity, NegativeNumbersByRemainder) {
    EXPECT_TRUE(IsOdd(-3));
    EXPECT_FALSE(IsEven(-3));
    EXPECT_TRUE(IsEven(-4));
    EXPECT_TRUE(IsEven(0));
    EXPECT_TRUE(IsOdd(7));
}

}  // namespace
}  // namespace tessaly
