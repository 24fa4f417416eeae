#include "families/kits/quad/LandColumnLists.h"

#include <algorithm>
#include <vector>

#include "core/LandChecks.h"

namespace tessaly {

void AddColumns(std::string& Columns, std::string_view More) {
    const std::vector<std::string> Have = SplitColumns(Columns);
    for (const std::string& Column : SplitColumns(More)) {
        if (std::find(Have.begin(), Have.end(), Column) != Have.end()) continue;
        Columns += Columns.empty() ? Column : ", " + Column;
    }
}

std::string AssemblyOutlineColumns(const TFootprintDefinition& Fp, std::string_view Calculated) {
    return Fp.AssemblyGiven || !Fp.CalculateAssembly ? std::string("A, B") : std::string(Calculated);
}

bool CentredOutlinePastCourtyard(const TFootprintDefinition& Fp) {
    // Sizes closer than this are one.
    constexpr long double cSameLength = 1e-9L;
    return std::max(Fp.Aref, Fp.ComponentBodyWidth) > Fp.V1ref + cSameLength ||
           std::max(Fp.Bref, Fp.ComponentBodyLength) > Fp.V2ref + cSameLength;
}

}  // namespace tessaly
