/*
 * Helpers for a family's column lists: merging names into a list without repeating those it
 * already had, choosing the assembly outline's columns, and testing whether the centred outline or
 * 3D body outgrows the courtyard.
 */
#include "families/kits/quad/LandColumnLists.h"

#include "core/ColumnList.h"

namespace tessaly {

void AddColumns(std::string& Columns, std::string_view More) {
    const size_t Had = Columns.size();
    AnyColumn(More, [&](std::string_view Column) {
        // Each name is checked only against the first Had characters, i.e. the list as it was on
        // entry.
        if (!NamesColumn(std::string_view(Columns).substr(0, Had), Column)) AppendColumn(Columns, Column);
        return false;
    });
}

std::string AssemblyOutlineColumns(const TFootprintDefinition& Fp, std::string_view Calculated) {
    return Fp.AssemblyGiven || !Fp.CalculateAssembly ? std::string("A, B") : std::string(Calculated);
}

bool CentredOutlinePastCourtyard(const TFootprintDefinition& Fp) {
    // Sizes closer than this are one.
    constexpr long double cSameLength = 1e-9L;
    // Either axis suffices: the larger of outline and body is compared with the courtyard along
    // that axis.
    return std::max(Fp.Aref, Fp.ComponentBodyWidth) > Fp.V1ref + cSameLength ||
           std::max(Fp.Bref, Fp.ComponentBodyLength) > Fp.V2ref + cSameLength;
}

}  // namespace tessaly
