// The texts of the small-outline transistor families (SOT223, SOT23, SOT143/343, SOTFL): their
// wizard pages, the same pages and texts, each caption after the family's prefix (SOT23 has a
// round-off page after the heel spacing), and their footprint names and descriptions.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/FamilyGenerator.h"
#include "core/FamilySteps.h"

namespace tessaly {

// "<Prefix><pitch>P<mean lead span>X<height>-<Leads><Letter>", the figures in hundredths: the
// footprint name of a package record with Pitch and Amax, and its lead span as the chain read it.
template <class TPackage>
std::string SOTFootprintName(const std::string& Prefix, const TPackage& Pkg, const TLengthRange& LeadSpan,
                             int32_t Leads, const std::string& Letter) {
    return LeadedPackageName(Prefix, Hundredths(Pkg.Pitch), Hundredths(LeadSpan.Mean()), Hundredths(Pkg.Amax),
                             "", Leads, Letter);
}

// The description: the body as its mean length by the mean lead span, not the body width, with
// SpanNote after it, and the pitch. The caller has checked the level.
template <class TPackage>
std::string SOTDescription(const std::string& Type, const TPackage& Pkg, const TLengthRange& BodyLength,
                           const TLengthRange& LeadSpan, int32_t Leads, const std::string& SpanNote = "") {
    return LeadedPackageDescription(Type, Leads, BodyLength.Mean(), LeadSpan.Mean(), SpanNote, Pkg.Pitch, "",
                                    Pkg.DensityLevel);
}

// The pairs the small-outline transistor families read alike, for the column reference: the lead
// span E, the lead length (LeadLength: L, or SOTFL's flat lead Lp), the lead width B and the body
// length D; then More, the family's own (the body width E1 first).
inline std::vector<TPairReading> SOTPairReadings(const TPairReading& LeadLength,
                                                 std::initializer_list<TPairReading> More = {}) {
    using enum TPairReadingKind;
    std::vector<TPairReading> Pairs = {
        {"Emin", "Emax", eCompared,
         "`Emin` is read on its own beside the tolerance of E, for the outer land span Z and the heel "
         "spacing S; the footprint name and description take the mean"},
        LeadLength,
        {"Bmin", "Bmax", eCompared,
         "`Bmin` is read on its own beside the tolerance of B, for the pad width X"},
        {"Dmin", "Dmax", eCompared,
         "`Dmax` by itself sizes the body, its outlines and the courtyard; the description takes the mean"},
    };
    Pairs.insert(Pairs.end(), More.begin(), More.end());
    return Pairs;
}

// The lead length L of the gull-wing transistors.
inline constexpr TPairReading cSOTLeadLengthReading{
    "Lmin", "Lmax", TPairReadingKind::eCompared,
    "`Lmax` is read on its own beside the tolerance of L, for the heel spacing S and so the inner land "
    "span G"};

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
