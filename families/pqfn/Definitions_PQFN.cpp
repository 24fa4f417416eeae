/*
 * Gives each PQFN record one static field table, built on first use from the quad no-lead kit's
 * field lists. Export, import, reset and the diagnostic string all go through that table. The
 * package table is the kit's package list with PQFN's start values plus the Periphery field. The
 * footprint table is the kit's footprint list.
 */
#include "families/pqfn/Definitions_PQFN.h"

#include <vector>

#include "families/kits/nolead/NoLeadKit.h"

namespace tessaly {

namespace {

using TPackageField = TStoredField<TPQFNPackageDefinition>;

}  // namespace

// ---- Package ----

const TStoredFieldTable<TPQFNPackageDefinition>& TPQFNPackageDefinition::StoredFields() {
    using R = TPQFNPackageDefinition;
    // The defaults describe a 16-pin 4 mm square package, 1.0 mm high, with pull-back leads and a
    // thermal pad. The thermal pad is as wide as it is long: a pad wider than the body leaves the
    // leads no land.
    static const TStoredFieldTable<R> Table(QuadNoLeadPackageFields<R>(
        {.Lmin = 0.45L,
         .Lmax = 0.65L,
         .L1max = 0.15L,
         .Emin = 3.9L,
         .Emax = 4.1L,
         .Dmin = 3.9L,
         .Dmax = 4.1L,
         .E2min = 2.1L,
         .E2max = 2.3L,
         .D2min = 2.1L,
         .D2max = 2.3L,
         .Amax = 1.0L,
         .A1min = 0.0L,
         .PinCountE = 4},
        {},
        {TPackageField{"Periphery", &R::Periphery, 0.0L}.Means(
            "Periphery goal: added on each side to the outer land span and the land width and taken off the "
            "inner span; given, it replaces the density level's goal")}));
    // Function-local static: built once on the first call, and every later call returns the same
    // table.
    return Table;
}

void TPQFNPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Export and import name the same section through PackageDataSection, so a record read back
    // under the same prefix gets the values it wrote.
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TPQFNPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

// Start values come from the same table, so a reset restores the defaults listed above.
void TPQFNPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

std::string TPQFNPackageDefinition::AsString() const { return StoredValuesAsString(*this); }

// ---- Footprint ----

const TStoredFieldTable<TPQFNFootprintDefinition>& TPQFNFootprintDefinition::StoredFields() {
    // Built once, like the package table.
    static const TStoredFieldTable<TPQFNFootprintDefinition> Table(
        QuadNoLeadFootprintFields<TPQFNFootprintDefinition>(4));
    return Table;
}

void TPQFNFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Uses the footprint section for the prefix, so the two records of one prefix are stored
    // apart.
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TPQFNFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

void TPQFNFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

std::string TPQFNFootprintDefinition::AsString() const { return StoredValuesAsString(*this); }

}  // namespace tessaly
