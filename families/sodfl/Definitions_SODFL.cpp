/*
 * Every store operation of both SODFL records goes through one field table per record. Each table
 * is built once, on the first call. Export, import and reset all go through the same table, so the
 * write order, the section and the defaults cannot drift apart. NoColumn fields are stored but not
 * read from a package list. The footprint table wraps its five land values with the shared outline
 * and switch fields.
 */
#include "families/sodfl/Definitions_SODFL.h"

#include <vector>

namespace tessaly {

namespace {

using TPackageField = TStoredField<TSODFLPackageDefinition>;
using TFootprintField = TStoredField<TSODFLFootprintDefinition>;

}  // namespace

// ---- Package ----

TSODFLPackageDefinition::TSODFLPackageDefinition() = default;

// Smin and Smax have no column because Calc_HeelSpacings derives them. CE, CS and CB have none
// because Calc_CompTolerances fills them when that switch is on. F, P and the three J goals are
// fields of the base record.
const TStoredFieldTable<TSODFLPackageDefinition>& TSODFLPackageDefinition::StoredFields() {
    using R = TSODFLPackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe a 5.35 mm lead span diode, 1.1 mm high.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        NoColumn(TPackageField{"Smin", &R::Smin, 1.1L}),
        NoColumn(TPackageField{"Smax", &R::Smax, 1.47L}),
        TPackageField{"Bmin", &R::Bmin, 1.95L}.Means("Lead width, across the lead axis (b)"),
        {"Bmax", &R::Bmax, 2.2L},
        TPackageField{"Lmin", &R::Lmin, 0.75L}.Means("Lead length (L)"),
        {"Lmax", &R::Lmax, 1.5L},
        TPackageField{"Emin", &R::Emin, 5.1L}.Means("Lead span, over both leads along the lead axis (E)"),
        {"Emax", &R::Emax, 5.6L},
        TPackageField{"Dmin", &R::Dmin, 3.3L}.Means("Body length, across the lead axis (D)"),
        {"Dmax", &R::Dmax, 3.95L},
        TPackageField{"E1min", &R::E1min, 4.05L}.Means("Body width, along the lead axis (E1)"),
        {"E1max", &R::E1max, 4.6L},
        {"Amax", &R::Amax, 1.1L},
        NoColumn(TPackageField{"Amin", &R::Amin, 0.9L}),
        {"F", &B::F, 0.1L},
        {"P", &B::P, 0.1L},
        {"JTmin", &B::JTmin, 0.38L},
        {"JHmin", &B::JHmin, 0.34L},
        {"JSmin", &B::JSmin, 0.03L},
        NoColumn(TPackageField{"CE", &R::CE, 0.3L}),
        NoColumn(TPackageField{"CS", &R::CS, 0.37L}),
        NoColumn(TPackageField{"CB", &R::CB, 0.1L}),
        StoredDensityLevelField<R>(),
    });
    return Table;
}

void TSODFLPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // The section name comes from the prefix. Import uses the same table and section, so a value
    // reads back into the field it was written from.
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TSODFLPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

// Sets every tabled field to its table default.
void TSODFLPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

// ---- Footprint ----

TSODFLFootprintDefinition::TSODFLFootprintDefinition() {
    // New footprint records start with the assembly outline, courtyard and 3D body switched on.
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
}

const TStoredFieldTable<TSODFLFootprintDefinition>& TSODFLFootprintDefinition::StoredFields() {
    using R = TSODFLFootprintDefinition;
    // The defaults are the land values Z, G, X, Y and C. The wrappers then add the shared
    // small-pattern outline fields and the switch fields.
    static const TStoredFieldTable<R> Table(
        WithFootprintSwitchFields(WithSmallPatternOutlineFields(std::vector<TFootprintField>{
            {"Z", &R::Zmax, 8.2L},
            {"G", &R::Gmin, 3.4L},
            {"X", &R::Xmax, 1.0L},
            {"Y", &R::Yref, 2.4L},
            {"C", &R::Cref, 5.8L},
        })));
    return Table;
}

void TSODFLFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TSODFLFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

void TSODFLFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

}  // namespace tessaly
