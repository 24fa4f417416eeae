// The IPC-7351 arithmetic that every family's calculation chain shares: the root-sum-square of the
// tolerances, the three land equations before rounding, and the solder fillet goal tables per lead
// form. A family keeps its own chain (the order of the steps, the grids it rounds to) and calls
// these for the arithmetic that is the same everywhere. The courtyard excess per density level is
// the generator's GetCourtyardExcessForDensityLevel.
//
// Lengths are millimetres as long double. Header only: tables and one-line equations.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

// ---- Density levels ----

inline constexpr bool IsValidDensityLevel(int32_t DensityLevel) {
    return DensityLevel >= eDensityLevelA && DensityLevel <= eDensityLevelC;
}

// ---- Tolerances and land equations ----

// sqrt(Tolerance² + F² + P²): a component tolerance combined with the fabrication (F) and placement
// (P) tolerances of the land pattern.
inline long double ToleranceRMS(long double Tolerance, long double F, long double P) {
    return std::sqrt(Tolerance * Tolerance + F * F + P * P);
}

// The tolerance of the heel spacing S from the ranges of the outer span and the lead length: the
// span's range with the lead length's on both sides, root-sum-square.
inline long double HeelSpacingTolerance(long double SpanRange, long double LeadLengthRange) {
    return std::sqrt(SpanRange * SpanRange + 2 * LeadLengthRange * LeadLengthRange);
}

// Outer land span (Zmax) from the smallest outer terminal span: the toe goal on both sides plus
// the tolerances.
inline long double ToeLandSpan(long double OuterSpanMin, long double JTmin, long double Tolerance,
                               long double F, long double P) {
    return OuterSpanMin + 2 * JTmin + ToleranceRMS(Tolerance, F, P);
}

// Inner land span (Gmin) from the largest inner terminal span: the heel goal on both sides and
// the tolerances taken off.
inline long double HeelLandSpan(long double InnerSpanMax, long double JHmin, long double Tolerance,
                                long double F, long double P) {
    return InnerSpanMax - 2 * JHmin - ToleranceRMS(Tolerance, F, P);
}

// Land width (Xmax) from the smallest terminal width: the side goal on both sides plus the
// tolerances.
inline long double SideLandWidth(long double TerminalWidthMin, long double JSmin, long double Tolerance,
                                 long double F, long double P) {
    return TerminalWidthMin + 2 * JSmin + ToleranceRMS(Tolerance, F, P);
}

// ---- Solder fillet goals ----

// One density level's goals at the toe, the heel and the side of a lead (mm).
struct TFilletGoalRow {
    long double Toe = 0;
    long double Heel = 0;
    long double Side = 0;
};

// A lead form's goals, indexed by the density level.
using TFilletGoalTable = std::array<TFilletGoalRow, 3>;

inline constexpr TFilletGoalTable GullWingFilletGoals = {{
    {0.55L, 0.45L, 0.05L},
    {0.35L, 0.35L, 0.03L},
    {0.15L, 0.25L, 0.01L},
}};

// Gull-wing leads at a pitch of cFinePitchLimit or less: the side goal is smaller, and negative
// above the most-protrusion level, so that neighbouring lands keep their clearance.
inline constexpr TFilletGoalTable GullWingFinePitchFilletGoals = {{
    {0.55L, 0.45L, 0.01L},
    {0.35L, 0.35L, -0.02L},
    {0.15L, 0.25L, -0.04L},
}};

// Flat leads (small chip packages): no heel fillet, and a side goal that goes negative at the
// least-protrusion level.
inline constexpr TFilletGoalTable SmallChipFilletGoals = {{
    {0.30L, 0.0L, 0.05L},
    {0.20L, 0.0L, 0.0L},
    {0.10L, 0.0L, -0.05L},
}};

// A gull-wing pitch at or below this (mm) is fine pitch; exactly 0.625 is.
inline constexpr long double cFinePitchLimit = 0.625L;

inline constexpr bool IsFinePitch(long double Pitch) { return Pitch <= cFinePitchLimit; }

inline constexpr const TFilletGoalTable& GullWingFilletGoalsForPitch(long double Pitch) {
    return IsFinePitch(Pitch) ? GullWingFinePitchFilletGoals : GullWingFilletGoals;
}

// Copies the row of the density level into JTmin, JHmin, JSmin. False, changing nothing, for a
// level outside 0..2.
inline bool ApplyFilletGoals(TPackageDefinition& Package, const TFilletGoalTable& Table,
                             int32_t DensityLevel) {
    if (!IsValidDensityLevel(DensityLevel)) return false;
    const TFilletGoalRow& Row = Table[static_cast<size_t>(DensityLevel)];
    Package.JTmin = Row.Toe;
    Package.JHmin = Row.Heel;
    Package.JSmin = Row.Side;
    return true;
}

}  // namespace tessaly
