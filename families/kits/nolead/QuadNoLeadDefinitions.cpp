/*
 * Gives the QFN footprint record its start values. Its options-store export and import, its reset
 * and its text dump all go through one field table built by QuadNoLeadFootprintFields with a
 * PinCountE start of 3.
 */
#include "families/kits/nolead/QuadNoLeadDefinitions.h"

#include <vector>

#include "families/kits/nolead/NoLeadKit.h"

namespace tessaly {

// ---- Footprint ----

TQFNFootprintDefinition::TQFNFootprintDefinition() {
    // These constructor values differ from the table's start values, for example V1ref 19.4 here
    // against 5.3 there. Reset_ToStartValues applies the table's values.
    CYExcess = 0.25L;
    V1ref = 19.4L;
    V2ref = 25.4L;
    R1ref = 14.2L;
    R2ref = 20.2L;
    Aref = 14.0L;
    Bref = 20.0L;
    SetMaxHeight(3.55L);
}

const TStoredFieldTable<TQFNFootprintDefinition>& TQFNFootprintDefinition::StoredFields() {
    // Built once, on the first call, and shared by every instance.
    static const TStoredFieldTable<TQFNFootprintDefinition> Table(
        QuadNoLeadFootprintFields<TQFNFootprintDefinition>(3));
    return Table;
}

void TQFNFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TQFNFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

void TQFNFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

std::string TQFNFootprintDefinition::AsString() const { return StoredValuesAsString(*this); }

}  // namespace tessaly
