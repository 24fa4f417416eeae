// The lead-count variants that the small-outline transistor families share (SOT23 and its flat-lead
// form SOTFL): the footprint record's CompSubType indexes this table. Also the silkscreen step the
// two compute alike from their variant.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/Definitions_BaseTypes.h"
#include "core/GridRounding.h"

namespace tessaly {

inline constexpr std::array<int32_t, 5> cSOTVariantLeadCounts = {3, 5, 6, 4, 8};

// The variant of a lead count; none for a count without a variant.
inline std::optional<int32_t> SOTSubTypeOfLeadCount(int32_t LeadCount) {
    for (size_t SubType = 0; SubType < cSOTVariantLeadCounts.size(); ++SubType)
        if (cSOTVariantLeadCounts[SubType] == LeadCount) return static_cast<int32_t>(SubType);
    return std::nullopt;
}

// The lead count of a variant; none for an unknown variant.
inline std::optional<int32_t> SOTLeadCountOfSubType(int32_t SubType) {
    if (SubType < 0 || SubType >= static_cast<int32_t>(cSOTVariantLeadCounts.size())) return std::nullopt;
    return cSOTVariantLeadCounts[static_cast<size_t>(SubType)];
}

// R1 x R2, the silkscreen. The 3-lead variant: two strokes inward from the body's right edge, above
// and below the single right pad. The others: a rectangle between the pad columns, none (R1 = 0)
// where they stand too close. Not while the step is off or the outline was given.
inline void Calc_SOTSilkscreenValues(TFootprintDefinition& Fp, bool ThreeLeads, long double Gmin,
                                     long double BodyWidthMax, long double BodyLengthMax) {
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    if (ThreeLeads) {
        Fp.R1ref = RoundToGrid((Gmin + BodyWidthMax) / 2, 0.1L) - 0.4L;
        Fp.R2ref = RoundToGrid(BodyLengthMax, 0.1L);
        return;
    }
    if (Gmin <= 0.6L)
        Fp.R1ref = 0;
    else if (Gmin < 0.81L)
        Fp.R1ref = RoundToGrid(Gmin - 0.6L, 0.1L);
    else
        Fp.R1ref = RoundToGrid(Gmin - 0.8L, 0.1L);
    if (std::fabs(Fp.R1ref) > 1e-16L) Fp.R2ref = RoundToGrid(BodyLengthMax, 0.1L);
}

}  // namespace tessaly
