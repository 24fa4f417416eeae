/*
 * Gives the SOTFL records their starting values and field tables, and maps lead counts to variants
 * through the shared SOT helpers. Each record builds one static field table on first use. Its
 * export, import and reset all walk that table, so the stored fields, their order and their start
 * values come from one list.
 */
#include "families/sotfl/Definitions_SOTFL.h"

#include <iterator>
#include <vector>

#include "families/kits/dualrow/SOTLeadVariants.h"

namespace tessaly {

namespace {

using TPackageField = TStoredField<TSOTFLPackageDefinition>;
using TFootprintField = TStoredField<TSOTFLFootprintDefinition>;

}  // namespace

// The variant numbers are whatever the shared SOT helper returns; TSOTFLSubType only names them
// for this family.
std::optional<int32_t> SOTFLSubTypeOfLeadCount(int32_t LeadCount) { return SOTSubTypeOfLeadCount(LeadCount); }

std::optional<int32_t> SOTFLLeadCountOfSubType(int32_t SubType) { return SOTLeadCountOfSubType(SubType); }

// ---- Package ----

TSOTFLPackageDefinition::TSOTFLPackageDefinition() {
    // These fields are set here for a record that has not yet been imported or reset.
    F = 0;
    P = 0;
    JTmin = 0;
    JHmin = 0;
    JSmin = 0;
}

// Smin and Smax are stored but cannot be read from a package list; the "PinCount" column fills
// Nref.
const TStoredFieldTable<TSOTFLPackageDefinition>& TSOTFLPackageDefinition::StoredFields() {
    using R = TSOTFLPackageDefinition;
    // The defaults describe one complete package: a 3-lead flat-lead part, 1.6 by 0.88 mm body,
    // 0.5 mm pitch, 0.73 mm high.
    static const TStoredFieldTable<R> Table(WithSOTGoalFields(
        std::vector<TPackageField>{
            NoColumn(TPackageField{"Smin", &R::Smin, 1.1L}),
            NoColumn(TPackageField{"Smax", &R::Smax, 1.47L}),
            TPackageField{"Bmin", &R::Bmin, 0.23L}.Means("Lead width (b)"),
            {"Bmax", &R::Bmax, 0.25L},
            TPackageField{"LPmin", &R::LPmin, 0.42L}.Means("Flat lead length outside the body (Lp)"),
            {"LPmax", &R::LPmax, 0.46L},
            TPackageField{"Emin", &R::Emin, 1.55L}.Means("Lead span, toe to toe (E)"),
            {"Emax", &R::Emax, 1.65L},
            TPackageField{"Dmin", &R::Dmin, 1.55L}.Means("Body length (D)"),
            {"Dmax", &R::Dmax, 1.65L},
            TPackageField{"E1min", &R::E1min, 0.83L}.Means("Body width (E1)"),
            {"E1max", &R::E1max, 0.93L},
            {"Amax", &R::Amax, 0.73L},
            TPackageField{"Amin", &R::Amin, 0.63L}.Means("Package height (A)"),
            {"PinCount", &R::Nref, 3},
            TPackageField{"Pitch", &R::Pitch, 0.5L}.Means("Lead pitch (e)"),
        },
        {StoredDensityLevelField<R>()}));
    return Table;
}

void TSOTFLPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Writes every table field, in table order, under the section that PackageDataSection derives
    // from APrefix.
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TSOTFLPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    // Reads the same fields back from the same section.
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

void TSOTFLPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

// ---- Footprint ----

TSOTFLFootprintDefinition::TSOTFLFootprintDefinition() {
    // These three outputs start switched on, before any import or reset.
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
}

const TStoredFieldTable<TSOTFLFootprintDefinition>& TSOTFLFootprintDefinition::StoredFields() {
    using R = TSOTFLFootprintDefinition;
    // Holds the shared SOT variant fields with no family extras (the empty list), wrapped with the
    // footprint switch fields.
    static const TStoredFieldTable<R> Table(WithFootprintSwitchFields(SOTVariantFootprintFields<R>({})));
    return Table;
}

void TSOTFLFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TSOTFLFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

void TSOTFLFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

}  // namespace tessaly
