/*
 * Sets up the SON footprint record's start state and routes its storage, loading and reset through
 * one field table built on first use.
 */
#include "families/kits/nolead/DualNoLeadDefinitions.h"

#include <vector>

#include "families/kits/nolead/NoLeadKit.h"

namespace tessaly {

// The two-row maximum must stay exactly two rows of the kit's longest side; changing either
// constant alone stops the build.
static_assert(cMaxDualNoLeadPinCount == 2 * cMaxNoLeadSidePinCount);

// ---- Footprint ----

TSONFootprintDefinition::TSONFootprintDefinition() {
    CYExcess = 0.25L;
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
}

const TStoredFieldTable<TSONFootprintDefinition>& TSONFootprintDefinition::StoredFields() {
    // The table is built once, on the first call. 16 and 1.27 are this family's start values for
    // PinCount and P.
    static const TStoredFieldTable<TSONFootprintDefinition> Table(
        DualNoLeadFootprintFields<TSONFootprintDefinition>(16, 1.27L));
    return Table;
}

void TSONFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TSONFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

void TSONFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

std::string TSONFootprintDefinition::AsString() const { return StoredValuesAsString(*this); }

}  // namespace tessaly
