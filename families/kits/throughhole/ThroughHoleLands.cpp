/*
 * Turns a lead's size into its land: a drill (round, flat or rectangular lead), then a pad from
 * that drill plus an allowance picked by the lead's cross-section, then the pad trimmed to the
 * row's pitch. The pad depends on the drill the caller passes, so a drill rule runs first. The
 * courtyard steps write into the footprint, and Calc_SideCourtyard reads CYExcess, so a family
 * that fixes the excess calls Calc_FixedCourtyardExcess before it.
 */
#include "families/kits/throughhole/ThroughHoleLands.h"

#include <array>
#include <cmath>

#include "core/FamilySteps.h"

namespace tessaly {

namespace {

// The pad allowance over the drill by the lead's cross-section: the first band g stays below.
struct TPadAllowance {
    long double CrossSectionBelow;  // mm^2
    long double Allowance;          // mm
};
constexpr std::array<TPadAllowance, 7> cPadAllowances = {{
    {0.65L, 0.6L},
    {0.96L, 0.7L},
    {1.14L, 0.8L},
    {1.34L, 0.9L},
    {1.55L, 1.0L},
    {1.78L, 1.1L},
    {2.02L, 1.2L},
}};
constexpr long double cLargestPadAllowance = 1.3L;

}  // namespace

long double RoundLeadDrill(long double Bmax) {
    if (Bmax < 0.2L) return 0.6L;
    return RoundUpToGrid(Bmax + 0.3L, 0.1L);
}

long double FlatLeadDrill(long double Bmax, long double cmin, long double cmax) {
    if (DrilledAsRoundLead(cmax)) return RoundUpToGrid(Bmax + 0.3L, 0.1L);
    const long double Thickness = cmin == cmax ? cmax + 0.1L : cmax;
    // Example: Bmax 0.5, cmin 0.2, cmax 0.25 gives sqrt(0.25 + 0.0625) ≈ 0.559, truncated to 0.5.
    return TruncToGrid(std::sqrt(Bmax * Bmax + Thickness * Thickness), 0.1L);
}

long double RectangularLeadDrill(long double Bmin, long double Bmax, long double Cmin, long double Cmax) {
    if (DrilledAsRoundLead(Cmax)) return RoundUpToGrid(Bmax + 0.3L, 0.1L);
    const long double Bn = Mean(Bmin, Bmax), Cn = Mean(Cmin, Cmax);
    const long double Tb = (Bmax - Bmin) / 2, Tc = (Cmax - Cmin) / 2;
    return CeilToGrid(std::sqrt(Bn * Bn + Cn * Cn) + std::sqrt(Tb * Tb + Tc * Tc) + 0.1L, 0.1L);
}

long double ThroughHolePadSize(long double Bmin, long double Bmax, long double cmin, long double cmax,
                               long double Drill) {
    const long double CrossSection = HasCrossSection(cmax) ? Mean(Bmin, Bmax) * Mean(cmin, cmax) : 0;
    for (const TPadAllowance& Band : cPadAllowances)
        if (CrossSection < Band.CrossSectionBelow) return Drill + Band.Allowance;
    return Drill + cLargestPadAllowance;
}

long double PadTrimmedToPitch(long double Pad, long double Pitch) {
    // Example: a pad of 1.6 at pitch 1.7 needs 1.9, so it becomes 1.7 - 0.3 = 1.4.
    if (Pad + cThroughHolePadClearance > Pitch) return RoundToGrid(Pitch - cThroughHolePadClearance, 0.05L);
    return Pad;
}

void Calc_FixedCourtyardExcess(TFootprintDefinition& Footprint) {
    if (!Footprint.CalculateCourtyardExcess || Footprint.CYExcessGiven) return;
    Footprint.CYExcess = 0.25L;
}

void Calc_SideCourtyard(TFootprintDefinition& Footprint, long double& VOffsetX, long double Front,
                        long double Back, long double Length) {
    if (!Footprint.CalculateCourtyard) return;
    const long double Excess = Footprint.CYExcess;
    if (Footprint.CourtyardGiven) {
        // A given V1ref keeps its size; only its offset moves, so the courtyard centres on the
        // span from -Back to Front.
        VOffsetX = (Footprint.V1ref + Front - Back) / 2;
        return;
    }
    Footprint.V1ref = Back + Front + 2 * Excess;
    Footprint.V2ref = Length + 2 * Excess;
    VOffsetX = Front + Excess;
}

TLeadThickness LeadThicknessRange(long double Bmin, long double Bmax, long double cmin, long double cmax) {
    return {cmin > 0 ? cmin : Bmin, cmax > 0 ? cmax : Bmax};
}

}  // namespace tessaly
