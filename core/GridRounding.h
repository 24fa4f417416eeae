// Grid rounding and tolerance-range arithmetic of the footprint calculations.
//
// Every value and grid is a length in millimetres as long double (80-bit extended). The results
// depend on that precision: pass grids as long double literals (0.05L, not 0.05), or a grid
// that is a hair off in double precision can move a half-way value to the other side.
// No routine keeps state or reports an error.
#pragma once

#include <cstdint>

namespace tessaly {

// Nearest multiple of Grid. The quotient is nudged by Grid * 1e-6 toward the sign of Value
// before rounding halves to even, so for the positive grids that callers pass an exact half
// goes away from zero: (0.125, 0.05) -> 0.15, (-1.275, 0.05) -> -1.3.
// A zero grid, or a quotient that is not finite or beyond 64 bits, gives Value unchanged.
long double RoundToGrid(long double Value, long double Grid);

// Next multiple of Grid away from zero, except that a quotient within 1e-12 of a whole number
// is taken as that number: 1.2 on 0.1 stays 1.2 whatever the representation error, 1.21 gives
// 1.3. Gives 0 when |Grid| <= 1e-12 or Value and Grid differ in sign, 0 counting as a sign of
// its own (so a Value of 0 gives 0).
long double RoundUpToGrid(long double Value, long double Grid);

// Grid * Trunc(Value / Grid); 0 when |Grid| < 0.0001 or Value and Grid differ in sign (0 as
// its own sign).
long double TruncToGrid(long double Value, long double Grid);

// Grid * Floor(Value / Grid) and Grid * Ceil(Value / Grid), with no tolerance: a sum that
// lands a hair above a grid line is raised a whole step by CeilToGrid. A zero grid gives Value.
long double FloorToGrid(long double Value, long double Grid);
long double CeilToGrid(long double Value, long double Grid);

// Grid * Ceil(Value / Grid) and Grid * Floor(Value / Grid), but a quotient within 1e-9 of a whole
// number is taken as that number: a length on the grid stays where it is whatever the representation
// error (7.15 on 0.01 stays 7.15, where the plain routines give 7.16 or 7.14 for about a quarter of
// such values; 1.8 stored as a double stays 1.8 on 0.1). A zero grid gives Value.
long double CeilToGridOnGrid(long double Value, long double Grid);
long double FloorToGridOnGrid(long double Value, long double Grid);

// Grid * Round(Value / Grid) with halves to the even multiple and no nudge: "the nearest multiple"
// where a family's rule asks for the system rounding rather than RoundToGrid. A zero grid gives Value.
long double RoundToGridHalfEven(long double Value, long double Grid);

// P * Near(Value / P) with P = 10^Exponent, halves to even and no nudge: (2.5, 0) -> 2,
// (1234, 1) -> 1230, (1.234, -2) -> 1.23.
long double RoundToPowerOfTen(long double Value, int Exponent);

// (AMin is 0 or AMin <= Value) and (AMax is 0 or Value < AMax): a bound of 0 (|bound| <= 1e-16)
// is open.
bool IsValueInRange(long double Value, long double AMin, long double AMax);

// Range of A + B and of A - B by root-sum-square of the half tolerances.
void AddRangesRSS(long double& RMin, long double& RMax, long double AMin, long double AMax, long double BMin,
                  long double BMax);
void SubtractRangesRSS(long double& RMin, long double& RMax, long double AMin, long double AMax,
                       long double BMin, long double BMax);

// Parity of a signed 32-bit integer; negative values by their remainder (IsOdd(-3) is true).
bool IsOdd(int32_t N);
bool IsEven(int32_t N);

}  // namespace tessaly
