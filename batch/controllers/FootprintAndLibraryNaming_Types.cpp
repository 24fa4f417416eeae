/*
 * Converts naming methods and footprint modes to their value-name text and back, using two fixed
 * arrays whose positions are the enum ordinals. The forward lookups index the array after a range
 * check, and the reverse lookups scan it without regard to letter case and cast the found position
 * back to the enum.
 */
#include "batch/controllers/FootprintAndLibraryNaming_Types.h"

#include "core/base/NumberText.h"

namespace tessaly {

namespace {

// Entries must stay in enum order, since a found position is cast straight to TNamingMethod.
constexpr std::array<std::string_view, cNamingMethodCount> cNamingMethodNames{{
    "eNamingMethod_CurrentPcbLib_FootprintName",
    "eNamingMethod_CurrentPcbLib_QuenrowCode",
    "eNamingMethod_CurrentPcbLib_MfrCode",
    "eNamingMethod_InputFile_FootprintName",
    "eNamingMethod_Footprint_FootprintName",
    "eNamingMethod_LibNameAndOptionalIPC_QuenrowCode",
    "eNamingMethod_LibNameAndIPC_QuenrowCode",
    "eNamingMethod_LibName_QuenrowCode",
    "eNamingMethod_PkgTypeAndFootprint_QuenrowCode",
    "eNamingMethod_Mfr_MfrCode",
    "eNamingMethod_MfrAndFootprint_MfrCode",
}};

// Each text is the enum name without its leading "e".
constexpr std::array<std::string_view, cFootprintModeCount> cFootprintModeTexts{{
    "EndUserCode",
    "ManufPkgCode",
    "QuenrowCode",
}};

template <std::size_t N>
std::optional<std::size_t> FindText(const std::array<std::string_view, N>& Texts, std::string_view Text) {
    // Linear scan where the first match wins, so "quenrowcode" gives 2, which is eQuenrowCode.
    for (std::size_t Index = 0; Index < N; ++Index)
        if (SameText(Texts[Index], Text)) return Index;
    return std::nullopt;
}

}  // namespace

std::string_view NamingMethodToText(TNamingMethod Method) {
    // Negative or too-large values give an empty view instead of reading past the array.
    if (Method < 0 || static_cast<std::size_t>(Method) >= cNamingMethodCount) return {};
    return cNamingMethodNames[Method];
}

std::optional<TNamingMethod> TextToNamingMethod(std::string_view Text) {
    const std::optional<std::size_t> Index = FindText(cNamingMethodNames, Text);
    if (!Index) return std::nullopt;
    return static_cast<TNamingMethod>(*Index);
}

std::string_view FootprintModeToText(TFootprintMode Mode) {
    if (Mode < 0 || static_cast<std::size_t>(Mode) >= cFootprintModeCount) return {};
    return cFootprintModeTexts[Mode];
}

std::optional<TFootprintMode> TextToFootprintMode(std::string_view Text) {
    const std::optional<std::size_t> Index = FindText(cFootprintModeTexts, Text);
    if (!Index) return std::nullopt;
    return static_cast<TFootprintMode>(*Index);
}

}  // namespace tessaly
