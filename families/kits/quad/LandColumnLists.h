// The columns a drawn fault of a quad, flat-pack, J-lead, castellated or tab family names, put
// together from the family's lists: the lands' spacing, the courtyard, the silkscreen.
#pragma once

#include <string>
#include <string_view>

#include "core/Definitions_BaseTypes.h"
#include "core/LandChecks.h"

namespace tessaly {

// Adds the names of More ("E1min, E1max") that Columns has not yet, in their order.
void AddColumns(std::string& Columns, std::string_view More);

// The columns of the assembly outline, which the 3D body takes and an inner land span may be
// raised to: "A, B" where the row gave them (or the user, where the outline is not calculated),
// else Calculated, the columns it is calculated from.
std::string AssemblyOutlineColumns(const TFootprintDefinition& Fp, std::string_view Calculated);

// The assembly outline or the 3D body, centred as the courtyard is, reaches past it: the columns
// that size them are then the courtyard's too.
bool CentredOutlinePastCourtyard(const TFootprintDefinition& Fp);

// Adds the columns of the body (AssemblyOutlineColumns of Calculated) to the lands' and the
// courtyard's where an inner land span was raised to it, which moves the lands with it, and to the
// courtyard's where the centred outline or body reaches past it.
template <class TFootprint>
void AddBodyColumns(TLandColumns& Columns, const TFootprint& Fp, std::string_view Calculated) {
    const std::string Body = AssemblyOutlineColumns(Fp, Calculated);
    if (Fp.OverlongPadsTrimmed) {
        AddColumns(Columns.Spacing, Body);
        AddColumns(Columns.Courtyard, Body);
    }
    if (CentredOutlinePastCourtyard(Fp)) AddColumns(Columns.Courtyard, Body);
}

}  // namespace tessaly
