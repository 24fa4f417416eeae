#include <gtest/gtest.h>

#include <string>

#include "core/GridRounding.h"
#include "families/kits/twoterminal/TwoTerminalKit.h"

namespace tessaly {
namespace {

// Catches halves rounded away from zero, a missing leading zero or a lost minus sign in the name
// figures.
TEST(TwoTerminalKitTest, TenthsToStr) {
    struct TCase {
        long double Millimetres;
        const char* Text;
    };
    for (const TCase& Case :
         {TCase{1.6L, "16"}, TCase{0.8L, "08"}, TCase{12.7L, "127"}, TCase{0, "00"}, TCase{-0.3L, "-3"},
          TCase{0.25L, "02"}, TCase{0.75L, "08"}, TCase{2.25L, "22"}, TCase{2.75L, "28"}, TCase{5.5L, "55"}})
        EXPECT_EQ(TenthsToStr(Case.Millimetres), Case.Text) << static_cast<double>(Case.Millimetres);
    // A decimal half whose binary value falls a hair to either side is still a half: the mean of
    // 1.6 and 1.7 as doubles lies above 1.65, as long doubles below it.
    EXPECT_EQ(TenthsToStr((static_cast<long double>(1.6) + static_cast<long double>(1.7)) / 2), "16");
    EXPECT_EQ(TenthsToStr((1.6L + 1.7L) / 2), "16");
    EXPECT_EQ(TenthsToStr((static_cast<long double>(1.05) + static_cast<long double>(1.45)) / 2), "12");
    EXPECT_EQ(TenthsToStr(1.6500001L), "17");
}

// Catches a land grid that ignores how the family rounds its halves, and the round-up of a stored
// double taking its binary noise for a whole step (the molded outline: 1.8 stays 1.8).
TEST(TwoTerminalKitTest, Rounding) {
    EXPECT_NEAR(RoundToLandGrid(0.125L, {0.05L}), 0.15L, 1e-15L);
    EXPECT_NEAR(RoundToLandGrid(0.125L, {0.05L, eLandRounding_HalfEven}), 0.1L, 1e-15L);
    const long double Stored = static_cast<long double>(1.8);  // 18.0000000000000004 tenths
    EXPECT_NEAR(CeilToGrid(Stored, 0.1L), 1.9L, 1e-15L);       // the plain routine
    EXPECT_NEAR(CeilToGridOnGrid(Stored, 0.1L), 1.8L, 1e-15L);
    EXPECT_NEAR(CeilToGridOnGrid(Stored + 2 * 0.25L, 0.1L), 2.3L, 1e-15L);
    EXPECT_NEAR(CeilToGridOnGrid(1.81L, 0.1L), 1.9L, 1e-15L);
}

// Catches a changed name or description pattern.
TEST(TwoTerminalKitTest, NameAndDescription) {
    EXPECT_EQ(TwoTerminalName("CAPC", 1.6L, 0.8L, 0.9L, "N"), "CAPC1608X09N");
    EXPECT_EQ(TwoTerminalName("INDP", 4.0L, 3.8L, 3.0L, ""), "INDP4038X30");
    EXPECT_EQ(TwoTerminalDescription("Molded Capacitor", 2, 3.2L, 1.6L, 1),
              "Molded Capacitor, 2-Leads, Body 3.20x1.60mm, IPC Medium Density");
    EXPECT_EQ(TwoTerminalDescription("", 2, 3.625L, 1.6L, 0), ", 2-Leads, Body 3.63x1.60mm, IPC Low Density");
}

}  // namespace
}  // namespace tessaly
