// The lead-count variants that the small-outline transistor families share (SOT23 and its flat-lead
// form SOTFL): the footprint record's CompSubType indexes this table.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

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

}  // namespace tessaly
