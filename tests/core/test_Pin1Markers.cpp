#include <gtest/gtest.h>

#include "core/Pin1Markers.h"

namespace tessaly {
namespace {

constexpr long double cTolerance = 1e-12L;

// Catches the small and normal dot sizes swapped or mistyped.
TEST(Pin1Markers, DotDimensions) {
    long double Radius = 0, LineWidth = 0, Gap = 0;
    GetPin1DotDimensions(Radius, LineWidth, Gap, false);
    EXPECT_EQ(Radius, 0.125L);
    EXPECT_EQ(LineWidth, 0.25L);
    EXPECT_EQ(Gap, 0.3L);
    GetPin1DotDimensions(Radius, LineWidth, Gap, true);
    EXPECT_EQ(Radius, 0.05L);
    EXPECT_EQ(LineWidth, 0.1L);
    EXPECT_EQ(Gap, 0.2L);
}

struct MarkerCase {
    long double SizeA, SizeB;
    bool Marked;
    long double Radius, Width;
};

class AssemblyMarkerTest : public ::testing::TestWithParam<MarkerCase> {};

// Catches thresholds taken as >= (a 1.8 mm body marked, a 2.2 mm body given the large circle) and a
// size ignored: both body sizes decide the assembly mark.
TEST_P(AssemblyMarkerTest, BothSizesDecideMarkAndRadius) {
    const MarkerCase M = GetParam();
    long double X = 0, Y = 0, Radius = 0, Width = 0;
    EXPECT_EQ(GetAssemblyPin1Marker(X, Y, Radius, 0, 0, M.SizeA, M.SizeB, 0.1L, Width), M.Marked);
    EXPECT_EQ(Radius, M.Radius);
    EXPECT_EQ(Width, M.Width);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, AssemblyMarkerTest,
    ::testing::Values(MarkerCase{1.8L, 5, false, 0.4L, 0.1L}, MarkerCase{5, 1.8L, false, 0.4L, 0.1L},
                      MarkerCase{1.9L, 1.9L, true, 0.4L, 0.1L}, MarkerCase{2.2L, 2.2L, true, 0.4L, 0.1L},
                      MarkerCase{2.3L, 2.3L, true, 0.5L, 0.1L}, MarkerCase{2.3L, 2.0L, true, 0.4L, 0.1L}));

class SilkscreenMarkerTest : public ::testing::TestWithParam<MarkerCase> {};

// Catches the second size taking part in the silkscreen mark, and the large/small sizes swapped.
TEST_P(SilkscreenMarkerTest, OnlyTheFirstSizeDecides) {
    const MarkerCase M = GetParam();
    long double X = 0, Y = 0, Radius = 0, Width = 0;
    EXPECT_EQ(GetSilkscreenPin1Marker(X, Y, Radius, 0, 0, M.SizeA, M.SizeB, 0.2L, Width), M.Marked);
    EXPECT_EQ(Radius, M.Radius);
    EXPECT_EQ(Width, M.Width);
}

INSTANTIATE_TEST_SUITE_P(Sizes, SilkscreenMarkerTest,
                         ::testing::Values(MarkerCase{1.8L, 5, false, 0.2L, 0.4L},
                                           MarkerCase{1.81L, 0.5L, true, 0.2L, 0.4L},
                                           MarkerCase{2.2L, 0.5L, true, 0.2L, 0.4L},
                                           MarkerCase{2.21L, 0.5L, true, 0.3L, 0.6L}));

// Catches the inset leaving out the outline's half width or the mark's own half line width, or moving
// the centre up instead of down from the top edge.
TEST(Pin1Markers, CentreIsInsetFromTheCorner) {
    long double X = 0, Y = 0, Radius = 0, Width = 0;
    EXPECT_TRUE(GetAssemblyPin1Marker(X, Y, Radius, -2, 1.5L, 2.0L, 2.0L, 0.1L, Width));
    EXPECT_NEAR(X, -1.2L, cTolerance);
    EXPECT_NEAR(Y, 0.7L, cTolerance);
    // Silkscreen: 0.2 / 2 + 0.3 + 0.3 + 0.6 / 2 = 1.0.
    EXPECT_TRUE(GetSilkscreenPin1Marker(X, Y, Radius, -3, 2, 4, 4, 0.2L, Width));
    EXPECT_NEAR(X, -2.0L, cTolerance);
    EXPECT_NEAR(Y, 1.0L, cTolerance);
    // No mark, but the outputs are still computed.
    EXPECT_FALSE(GetAssemblyPin1Marker(X, Y, Radius, 0, 0, 1, 1, 0.1L, Width));
    EXPECT_NEAR(X, 0.8L, cTolerance);
    EXPECT_NEAR(Y, -0.8L, cTolerance);
}

}  // namespace
}  // namespace tessaly
