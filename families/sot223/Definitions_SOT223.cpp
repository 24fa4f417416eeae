/*
 * Holds the SOT223 package and footprint records' start values and their stored-field tables. Each
 * record keeps one static table, built on first use, and its export, import and reset each make
 * one call through that table. The section name comes from APrefix. The package's JS2min has no
 * entry in its table, so import and reset zero it after the table has run.
 */
#include "families/sot223/Definitions_SOT223.h"

#include <vector>

namespace tessaly {

namespace {

using TPackageField = TStoredField<TSOT223PackageDefinition>;
using TFootprintField = TStoredField<TSOT223FootprintDefinition>;

}  // namespace

// ---- Package ----

TSOT223PackageDefinition::TSOT223PackageDefinition() {
    DensityLevel = eDensityLevelB;
    // The package table has no entry for this flag, so the value set here stays through import and
    // reset.
    ThermalPadExists = false;
}

// Pitch1 agrees with the other defaults: four pins less the tab leave three thin leads, two
// pitches apart, so 2 × 2.3 = 4.6. F, P and the J goals are members of the base record but are
// stored in this table too.
const TStoredFieldTable<TSOT223PackageDefinition>& TSOT223PackageDefinition::StoredFields() {
    using R = TSOT223PackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe one complete package: three leads and a tab at 2.3 mm, body 6.5 by 3.5 mm.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        NoColumn(TPackageField{"Smin", &R::Smin, 4.1L}),
        NoColumn(TPackageField{"Smax", &R::Smax, 4.92L}),
        TPackageField{"Bmin", &R::Bmin, 0.6L}.Means("Thin lead width (b)"),
        {"Bmax", &R::Bmax, 0.88L},
        TPackageField{"B2min", &R::B2min, 2.9L}.Means("Tab width (b2)"),
        {"B2max", &R::B2max, 3.18L},
        TPackageField{"Lmin", &R::Lmin, 0.9L}.Means("Lead foot length (L)"),
        {"Lmax", &R::Lmax, 1.3L},
        TPackageField{"Emin", &R::Emin, 6.7L}.Means("Lead span, thin lead toe to tab toe (E)"),
        {"Emax", &R::Emax, 7.3L},
        TPackageField{"Dmin", &R::Dmin, 6.3L}.Means("Body length (D)"),
        {"Dmax", &R::Dmax, 6.7L},
        TPackageField{"E1min", &R::E1min, 3.3L}.Means("Body width (E1)"),
        {"E1max", &R::E1max, 3.7L},
        {"Amax", &R::Amax, 1.8L},
        {"A1min", &R::A1min, 0.02L},
        TPackageField{"PinCount", &R::PinCount, 4}.Means(
            "Number of leads, the tab included (the tab is the last pin)"),
        TPackageField{"Pitch", &R::Pitch, 2.3L}.Means("Pitch of the thin leads (e)"),
        TPackageField{"Pitch1", &R::Pitch1, 4.6L}.Means(
            "Distance between the first and the last thin lead (e1)"),
        {"F", &B::F, 0.1L},
        {"P", &B::P, 0.1L},
        {"JTmin", &B::JTmin, 0.44L},
        {"JHmin", &B::JHmin, 0.34L},
        {"JSmin", &B::JSmin, 0.04L},
        NoColumn(TPackageField{"CE", &R::CE, 0.6L}),
        NoColumn(TPackageField{"CS", &R::CS, 0.83L}),
        NoColumn(TPackageField{"CB", &R::CB, 0.28L}),
        NoColumn(TPackageField{"CB2", &R::CB2, 0.28L}),
        StoredDensityLevelField<R>(),
    });
    return Table;
}

// The tab's own side goal is no stored value: every import starts it from "use JSmin".
void TSOT223PackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TSOT223PackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
    // Zeroed after the table has run, so a JS2min left from an earlier part never carries over.
    JS2min = 0;
}

void TSOT223PackageDefinition::Reset_ToStartValues() {
    StoredFields().ResetToStartValues(*this);
    // Matches import, so a reset record and an imported one agree on the tab's side goal.
    JS2min = 0;
}

// ---- Footprint ----

TSOT223FootprintDefinition::TSOT223FootprintDefinition() {
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
}

// The defaults agree with each other: C = (Z + G) / 2 = (8.2 + 3.4) / 2 = 5.8, and Y = (Z − G) / 2
// = 2.4. The entries listed here sit inside the shared outline and switch fields.
const TStoredFieldTable<TSOT223FootprintDefinition>& TSOT223FootprintDefinition::StoredFields() {
    using R = TSOT223FootprintDefinition;
    // Fixed numbers of a plausible pattern; the chain recomputes them from the package.
    static const TStoredFieldTable<R> Table(
        WithFootprintSwitchFields(WithSmallPatternOutlineFields(std::vector<TFootprintField>{
            NoColumn(TFootprintField{"PinCount", &R::PinCount, 4}),
            {"Z", &R::Zmax, 8.2L},
            {"G", &R::Gmin, 3.4L},
            {"X", &R::Xmax, 1.0L},
            TFootprintField{"X2", &R::X2max, 3.3L}.Means("Tab pad width (X2)"),
            {"Y", &R::Yref, 2.4L},
            {"C", &R::Cref, 5.8L},
            NoColumn(TFootprintField{"Pref", &R::Pref, 2.3L}),
            NoColumn(TFootprintField{"P1ref", &R::P1ref, 4.6L}),
        })));
    return Table;
}

void TSOT223FootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TSOT223FootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    // Unlike the package import, nothing is zeroed afterwards; every value this record keeps comes
    // from the table.
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

void TSOT223FootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

}  // namespace tessaly
