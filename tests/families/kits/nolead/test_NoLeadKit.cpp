#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/GridRounding.h"
#include "families/kits/nolead/NoLeadKit.h"

namespace tessaly {
namespace {

constexpr long double cTight = 1e-12L;

// Catches a length on the grid moved a step by its representation error, read either as the batch
// reads it (long double) or as the options store gives it back (double), and one off the grid left
// where it is.
TEST(NoLeadGrids, OnGridRoundingKeepsLengthsOnTheGrid) {
    for (int Hundredths = 1; Hundredths <= 3000; ++Hundredths) {
        const std::string Text = std::to_string(Hundredths / 100) + "." + (Hundredths % 100 < 10 ? "0" : "") +
                                 std::to_string(Hundredths % 100);
        for (const long double Value : {std::strtold(Text.c_str(), nullptr),
                                        static_cast<long double>(std::strtod(Text.c_str(), nullptr))}) {
            ASSERT_NEAR(CeilToGridOnGrid(Value, 0.01L), Value, 1e-9L) << Text;
            ASSERT_NEAR(FloorToGridOnGrid(Value, 0.01L), Value, 1e-9L) << Text;
        }
    }
    EXPECT_NEAR(CeilToGridOnGrid(7.151L, 0.01L), 7.16L, cTight);
    EXPECT_NEAR(FloorToGridOnGrid(7.159L, 0.01L), 7.15L, cTight);
    EXPECT_NEAR(CeilToGridOnGrid(0.27248L, 0.05L), 0.3L, cTight);
    EXPECT_NEAR(FloorToGridOnGrid(8.98L, 0.1L), 8.9L, cTight);
    EXPECT_EQ(CeilToGridOnGrid(1.23L, 0), 1.23L);
}

// Catches halves taken away from zero where the family asks for the even neighbour.
TEST(NoLeadGrids, HalfEvenRounding) {
    EXPECT_NEAR(RoundToGridHalfEven(0.125L, 0.05L), 0.1L, cTight);  // 2.5 steps: to 2
    EXPECT_NEAR(RoundToGrid(0.125L, 0.05L), 0.15L, cTight);         // the grid routine: to 3
    EXPECT_NEAR(RoundToGridHalfEven(0.175L, 0.05L), 0.2L, cTight);  // 3.5 steps: to 4
    EXPECT_NEAR(RoundToGridHalfEven(10.84426L, 0.05L), 10.85L, cTight);
}

// Catches the pull-back tolerance left out of a span, or the span taken from the wrong end of its
// range: the pull-back worked example (body 3.9 to 4.1, leads 0.3 to 0.5, pull-back 0.05 to 0.1).
TEST(NoLeadSpans, PullbackSpans) {
    EXPECT_NEAR(PullbackOuterSpan({3.9L, 4.1L}, {0.05L, 0.1L}), 3.7L + (0.3L - std::sqrt(0.045L)) / 2,
                cTight);
    EXPECT_NEAR(PullbackInnerSpan({3.9L, 4.1L}, {0.3L, 0.5L}, {0.05L, 0.1L}),
                3.4L - (0.7L - std::sqrt(0.125L)) / 2, cTight);
    // Without pull-back the outer span is the smallest body.
    EXPECT_NEAR(PullbackOuterSpan({3.9L, 4.1L}, {0, 0}), 3.9L, cTight);
}

// Catches a level given another level's periphery, and a level past the table written anyway.
TEST(NoLeadGoals, PeripheryByDensityLevel) {
    long double Periphery = 9;
    EXPECT_TRUE(ApplyPeripheryGoal(Periphery, 0));
    EXPECT_EQ(Periphery, 0.05L);
    EXPECT_TRUE(ApplyPeripheryGoal(Periphery, 2));
    EXPECT_EQ(Periphery, -0.05L);
    EXPECT_FALSE(ApplyPeripheryGoal(Periphery, 3));
    EXPECT_EQ(Periphery, -0.05L);
    EXPECT_EQ(NoLeadFilletGoals[1].Toe, 0.30L);
    EXPECT_EQ(NoLeadFilletGoals[2].Side, -0.04L);
}

// Catches a ring taken clockwise or from another corner, a side off its centre line, and negative
// counts that place pads.
TEST(NoLeadPads, RingRunsCounterClockwiseFromTheTopOfTheLeftSide) {
    const std::vector<TNoLeadPad> Pads = QuadRingPads(1, 2, 6, 4, 3, 2, 0.5L, 0.8L);
    ASSERT_EQ(Pads.size(), 10u);
    struct TExpected {
        long double X, Y, Rotation;
        TQuadSide Side;
    };
    const TExpected Expected[] = {{-2, 2.4L, 90, eQuadSide_Left}, {-2, 1.6L, 90, eQuadSide_Left},
                                  {0.5L, 0, 0, eQuadSide_Bottom}, {1, 0, 0, eQuadSide_Bottom},
                                  {1.5L, 0, 0, eQuadSide_Bottom}, {4, 1.6L, 90, eQuadSide_Right},
                                  {4, 2.4L, 90, eQuadSide_Right}, {1.5L, 4, 0, eQuadSide_Top},
                                  {1, 4, 0, eQuadSide_Top},       {0.5L, 4, 0, eQuadSide_Top}};
    for (size_t I = 0; I < Pads.size(); ++I) {
        SCOPED_TRACE(I);
        EXPECT_NEAR(Pads[I].X, Expected[I].X, cTight);
        EXPECT_NEAR(Pads[I].Y, Expected[I].Y, cTight);
        EXPECT_EQ(Pads[I].Rotation, Expected[I].Rotation);
        EXPECT_EQ(Pads[I].Side, Expected[I].Side);
    }
    EXPECT_EQ(Pads[4].Index, 3);
    EXPECT_EQ(QuadRingPads(0, 0, 6, 4, -3, 0, 0.5L, 0.5L).size(), 0u);
}

// Catches two rows numbered the wrong way round, and the extra pad of an odd count in the first row.
TEST(NoLeadPads, TwoRowsDownThenUp) {
    const long double P = 0.65L, C = 2.8L;
    // 8 pins: 1..4 down the first row, 8, 7, 6, 5 beside them.
    for (int32_t Pin = 1; Pin <= 4; ++Pin) {
        EXPECT_NEAR(TwoRowPad(Pin, 8, P, C).X, 0, cTight);
        EXPECT_NEAR(TwoRowPad(Pin, 8, P, C).Y, -(Pin - 1) * P, cTight);
        EXPECT_NEAR(TwoRowPad(9 - Pin, 8, P, C).X, C, cTight);
        EXPECT_NEAR(TwoRowPad(9 - Pin, 8, P, C).Y, -(Pin - 1) * P, cTight);
    }
    // 9 pins: four in the first row, five in the second.
    EXPECT_NEAR(TwoRowPad(5, 9, P, C).X, C, cTight);
    EXPECT_NEAR(TwoRowPad(5, 9, P, C).Y, -4 * P, cTight);
    EXPECT_NEAR(TwoRowPad(9, 9, P, C).Y, 0, cTight);
}

// Catches a figure out of place in the quad name.
TEST(NoLeadNames, QuadName) {
    EXPECT_EQ(QuadNoLeadName("QFN", 50, 400, 500, 80, "_HS", 21, "N"), "QFN50P400X500X80_HS-21N");
    EXPECT_EQ(QuadNoLeadPageTexts(true).size(), 12u);
    EXPECT_EQ(QuadNoLeadPageTexts(false).size(), 9u);
}

}  // namespace
}  // namespace tessaly
