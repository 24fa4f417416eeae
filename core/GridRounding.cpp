/*
 * Implements the grid rounding, tolerance-range and parity helpers of GridRounding.h. Every grid
 * routine divides Value by Grid, applies its own rounding to the quotient and multiplies back.
 * Each has its own guard for a zero or tiny grid, a sign mismatch, or a quotient that is not
 * finite or too large, answering with Value or 0. Round and WholePart come from NumberText.
 */
#include "core/GridRounding.h"

#include <cmath>

#include "core/base/NumberText.h"

namespace tessaly {

namespace {

// 0 is a sign of its own, so a zero value never matches a positive or negative grid.
int SignOf(long double Value) {
    if (Value > 0) return 1;
    if (Value < 0) return -1;
    return 0;
}

// Quotients beyond this cannot be held in 64 bits (and are far off any grid that matters).
constexpr long double kMaxQuotient = 9.2e18L;

bool QuotientFits(long double Quotient) {
    // A NaN or infinite quotient fails isfinite, so RoundToGrid and RoundToPowerOfTen return Value
    // instead of rounding it.
    return std::isfinite(Quotient) && std::fabs(Quotient) < kMaxQuotient;
}

}  // namespace

long double RoundToGrid(long double Value, long double Grid) {
    if (Grid == 0) return Value;
    // The nudge scales with Grid, not with the quotient. Example: 0.125 on 0.05 gives quotient
    // 2.5, nudged to 2.50000005, rounded to 3, so the result is 0.15.
    const long double Nudge = Grid * 0.000001L;
    const long double Quotient = Value > 0 ? Value / Grid + Nudge : Value / Grid - Nudge;
    if (!QuotientFits(Quotient)) return Value;
    return Grid * static_cast<long double>(Round(Quotient));
}

long double RoundUpToGrid(long double Value, long double Grid) {
    // Example with a negative grid: -1.21 on -0.1 gives quotient 12.1, WholePart 12, off by more
    // than 1e-12, so the result is -0.1 * 13 = -1.3.
    if (std::fabs(Grid) <= 1e-12L || SignOf(Value) != SignOf(Grid)) return 0;
    const long double Quotient = Value / Grid;
    if (!std::isfinite(Quotient)) return Value;
    const long double Whole = WholePart(Quotient);
    if (std::fabs(Quotient - Whole) <= 1e-12L) return Grid * Whole;
    return Grid * (Whole + 1);
}

long double TruncToGrid(long double Value, long double Grid) {
    // The grid limit here is 0.0001, far coarser than RoundUpToGrid's 1e-12.
    if (std::fabs(Grid) < 0.0001L || SignOf(Value) != SignOf(Grid)) return 0;
    const long double Quotient = Value / Grid;
    if (!std::isfinite(Quotient)) return Value;
    return Grid * WholePart(Quotient);
}

long double FloorToGrid(long double Value, long double Grid) {
    if (Grid == 0) return Value;
    const long double Quotient = Value / Grid;
    if (!std::isfinite(Quotient)) return Value;
    // Floor goes toward minus infinity, so -1.21 on 0.1 gives floor(-12.1) = -13 and -1.3, where
    // TruncToGrid gives 0 for the mismatched signs.
    return Grid * std::floor(Quotient);
}

long double CeilToGrid(long double Value, long double Grid) {
    if (Grid == 0) return Value;
    const long double Quotient = Value / Grid;
    if (!std::isfinite(Quotient)) return Value;
    return Grid * std::ceil(Quotient);
}

namespace {

// Quotients this close to a whole number are on the grid: far above the noise of a length of a few
// metres in 80-bit or 64-bit arithmetic, far below the step of a length given to 0.00001 mm.
constexpr long double cOnGridTolerance = 1e-9L;

}  // namespace

long double CeilToGridOnGrid(long double Value, long double Grid) {
    if (Grid == 0) return Value;
    const long double Quotient = Value / Grid;
    if (!std::isfinite(Quotient)) return Value;
    // Example: 7.15 on 0.01 may come out as 714.9999999…; the nearest whole number is 715, within
    // 1e-9, so the result stays 7.15.
    const long double Whole = std::nearbyint(Quotient);
    if (std::fabs(Quotient - Whole) <= cOnGridTolerance) return Grid * Whole;
    return Grid * std::ceil(Quotient);
}

long double FloorToGridOnGrid(long double Value, long double Grid) {
    if (Grid == 0) return Value;
    const long double Quotient = Value / Grid;
    if (!std::isfinite(Quotient)) return Value;
    const long double Whole = std::nearbyint(Quotient);
    if (std::fabs(Quotient - Whole) <= cOnGridTolerance) return Grid * Whole;
    return Grid * std::floor(Quotient);
}

long double RoundToGridHalfEven(long double Value, long double Grid) {
    if (Grid == 0) return Value;
    const long double Quotient = Value / Grid;
    if (!std::isfinite(Quotient)) return Value;
    return Grid * std::nearbyint(Quotient);
}

long double RoundToPowerOfTen(long double Value, int Exponent) {
    long double Power = 1;
    // 10^|Exponent| is built by repeated multiplication; a negative exponent takes the reciprocal,
    // so 10^-2 is 1/100.
    for (int i = 0; i < (Exponent < 0 ? -Exponent : Exponent); ++i) Power *= 10;
    if (Exponent < 0) Power = 1 / Power;
    const long double Quotient = Value / Power;
    if (!QuotientFits(Quotient)) return Value;
    return Power * static_cast<long double>(Round(Quotient));
}

bool IsValueInRange(long double Value, long double AMin, long double AMax) {
    // Because a bound near 0 means open, a true lower bound of 0 cannot be expressed: Value -3
    // with AMin 0 and AMax 5 is in range.
    const bool NoMin = std::fabs(AMin) <= 1e-16L;
    const bool NoMax = std::fabs(AMax) <= 1e-16L;
    return (NoMin || AMin <= Value) && (NoMax || Value < AMax);
}

void AddRangesRSS(long double& RMin, long double& RMax, long double AMin, long double AMax, long double BMin,
                  long double BMax) {
    // Mid is the sum of the two midpoints. Example: A [1, 1.2] and B [2, 2.4] give Mid 3.3 and
    // root sqrt(0.1² + 0.2²) ≈ 0.2236, so the result is [3.0764, 3.5236].
    const long double Mid = (AMin + BMin) + ((AMax - AMin) + (BMax - BMin)) / 2;
    const long double HalfA = (AMax - AMin) / 2;
    const long double HalfB = (BMax - BMin) / 2;
    const long double Root = std::sqrt(HalfA * HalfA + HalfB * HalfB);
    RMin = Mid - Root;
    RMax = Mid + Root;
}

void SubtractRangesRSS(long double& RMin, long double& RMax, long double AMin, long double AMax,
                       long double BMin, long double BMax) {
    // The midpoints are subtracted, but the half tolerances still combine by root-sum-square.
    // Example: A [5, 5.2] and B [2, 2.4] give Mid 2.9, so the result is [2.676, 3.124].
    const long double Mid = (AMin - BMin) + ((AMax - AMin) - (BMax - BMin)) / 2;
    const long double HalfA = (AMax - AMin) / 2;
    const long double HalfB = (BMax - BMin) / 2;
    const long double Root = std::sqrt(HalfA * HalfA + HalfB * HalfB);
    RMin = Mid - Root;
    RMax = Mid + Root;
}

// The % operator truncates toward zero, so -3 % 2 is -1, which is nonzero. INT32_MIN % 2 is 0, so
// it counts as even without overflow.
bool IsOdd(int32_t N) { return N % 2 != 0; }

bool IsEven(int32_t N) { return N % 2 == 0; }

}  // namespace tessaly
