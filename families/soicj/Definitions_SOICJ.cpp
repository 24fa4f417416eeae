/*
 * Declares the stored-field tables of the SOICJ package and footprint records and routes each
 * record's export, import and reset through its own table. Each table is a function-local static,
 * built on the first call and shared by every later one. The table fixes the write order, the
 * options-store names and the start values. Export and import bind it to a section named from the
 * prefix. Footprint import then forces the IPC route back on.
 */
#include "families/soicj/Definitions_SOICJ.h"

#include <cmath>
#include <vector>

namespace tessaly {

namespace {

using TPackageField = TStoredField<TSOICJPackageDefinition>;
using TFootprintField = TStoredField<TSOICJFootprintDefinition>;

}  // namespace

// ---- Package ----

const TStoredFieldTable<TSOICJPackageDefinition>& TSOICJPackageDefinition::StoredFields() {
    using R = TSOICJPackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe one package: a 20-pin SOJ of pitch 1.27 mm on a 13.0 x 7.62 mm body,
    // at density level A. The heel spacing's tolerance is the root sum of squares of the span's and
    // twice the lead length's ranges, kept as the double nearest to it.
    const long double HeelSpacingTolerance = static_cast<double>(std::sqrt(0.3L * 0.3L + 2 * 0.52L * 0.52L));
    // With the default ranges, span 8.81 - 8.51 = 0.3 and lead 2.04 - 1.52 = 0.52, CS = sqrt(0.09
    // + 2 * 0.2704) = sqrt(0.6308), about 0.794.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        TPackageField{"Dmin", &R::Dmin, 13.0L}.Means("Body length along the lead rows (D)"),
        {"Dmax", &R::Dmax, 13.0L},
        TPackageField{"E1min", &R::E1min, 7.62L}.Means("Body width across the lead rows (E1)"),
        {"E1max", &R::E1max, 7.62L},
        TPackageField{"Emin", &R::Emin, 8.51L}.Means(
            "Overall width across the J bends of both lead rows, the lead span (E)"),
        {"Emax", &R::Emax, 8.81L},
        TPackageField{"E2min", &R::E2min, 0.0L}.Means(
            "Row spacing: centre distance of the two lead rows where the J leads rest on the "
            "board (E2); read when the row gives neither Lmin nor Lmax"),
        {"E2max", &R::E2max, 0.0L},
        NoColumn(TPackageField{"Smin", &R::Smin, 4.43L}),
        NoColumn(TPackageField{"Smax", &R::Smax, 5.22L}),
        TPackageField{"Lmin", &R::Lmin, 1.52L}.Means(
            "Lead length (L); without Lmin and Lmax the pads are placed from E and E2"),
        {"Lmax", &R::Lmax, 2.04L},
        TPackageField{"Bmin", &R::Bmin, 0.36L}.Means("Lead width (B)"),
        {"Bmax", &R::Bmax, 0.51L},
        {"Amax", &R::Amax, 3.56L},
        {"A1min", &R::A1min, 0.635L},
        TPackageField{"Pitch", &R::Pitch, 1.27L}.Means("Lead pitch (e)"),
        TPackageField{"PinCount", &R::Nref, 20}.Means("Number of leads, both rows together"),
        {"F", &B::F, 0.1L},
        {"P", &B::P, 0.1L},
        NoColumn(TPackageField{"CS", &R::CS, HeelSpacingTolerance}),
        NoColumn(TPackageField{"CE", &R::CE, 0.3L}),
        NoColumn(TPackageField{"CB", &R::CB, 0.15L}),
        {"JTmin", &B::JTmin, -0.09L},
        {"JHmin", &B::JHmin, 0.58L},
        {"JSmin", &B::JSmin, 0.07L},
        StoredDensityLevelField<R>(eDensityLevelA),
        {"AbsentPins", &R::AbsentPins, ""},
    });
    // Every call returns this same table, so export, import and reset agree on field names, order
    // and defaults.
    return Table;
}

void TSOICJPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Writes each field in table order under the package section derived from APrefix.
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TSOICJPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    // Fields are matched by their stored names, so renaming an entry in the table orphans values
    // saved under the old name.
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

// Sets every field in the table to its start value; members outside the table keep what they hold.
void TSOICJPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

// ---- Footprint ----

TSOICJFootprintDefinition::TSOICJFootprintDefinition() {
    // A new record starts with these three outputs switched on.
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
}

// The defaults agree with each other: C 7.3 = Y 2.7 + G 4.6, and Z 10.0 = G 4.6 + 2 * Y 2.7.
const TStoredFieldTable<TSOICJFootprintDefinition>& TSOICJFootprintDefinition::StoredFields() {
    using R = TSOICJFootprintDefinition;
    using B = TFootprintDefinition;
    // The pattern of the default package as stored by an earlier version; the chain recomputes it.
    static const TStoredFieldTable<R> Table(WithFootprintSwitchFields(std::vector<TFootprintField>{
        NoColumn(TFootprintField{"PinCount", &R::Nref, 20}),
        NoColumn(TFootprintField{"Pref", &R::Pref, 1.27L}),
        {"C", &R::Cref, 7.3L},
        {"G", &R::Gmin, 4.6L},
        {"Z", &R::Zmax, 10.0L},
        {"Y", &R::Yref, 2.7L},
        {"X", &R::Xmax, 0.7L},
        {"R1", &B::R1ref, 3.8L},
        {"R2", &B::R2ref, 13.0L},
        {"V1", &B::V1ref, 11.0L},
        {"V2", &B::V2ref, 14.0L},
        {"A", &B::Aref, 7.62L},
        {"B", &B::Bref, 13.0L},
        {"CYExcess", &B::CYExcess, 0.5L},
        NoColumn(TFootprintField{"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 3.56L}),
    }));
    // Like the package table, one instance serves every export, import and reset of this class.
    return Table;
}

void TSOICJFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TSOICJFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    // The route flag is not in the table, so without the next line a record would keep whatever
    // route it held before the import.
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
    // The lead-span route is for package lists only.
    CalculateUsingIPCFormula = true;
}

// Leaves CalculateUsingIPCFormula and the Given flags as they are, since the table does not hold
// them.
void TSOICJFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

}  // namespace tessaly
