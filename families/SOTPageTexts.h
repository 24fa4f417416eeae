// The wizard pages of the small-outline transistor families (SOT223, SOT23, SOT143/343, SOTFL):
// the same pages and texts, each caption after the family's prefix. SOT23 has a round-off page
// after the heel spacing.
#pragma once

#include <vector>

#include "core/FamilyGenerator.h"

namespace tessaly {

inline std::vector<TPageText> SOTPageTexts(bool WithRoundOffPage) {
    constexpr const char* cPackageValues = "Enter the required package values.";
    std::vector<TPageText> Texts = {
        {"Package Overall Dimensions", cPackageValues},
        {"Package Pin Dimensions", cPackageValues},
        cPage_HeelSpacing,
        cPage_SolderFillets,
        {"Component Tolerances", cPackageValues},
        cPage_IPCTolerances,
        cPage_FootprintDimensions,
        cPage_SilkscreenDimensions,
        cPage_MechanicalInformation,
        cPage_FootprintDescription,
    };
    if (WithRoundOffPage)
        Texts.insert(Texts.begin() + 3, TPageText{"Package Round Off", "Enter round off value."});
    return Texts;
}

}  // namespace tessaly
