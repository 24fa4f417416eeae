/*
 * Defines the SON package record's stored values through one table of column name, field, default
 * and description. Export and import walk that table against the options-store section for a
 * prefix, reset copies its defaults into the record, and the text dump prints it. The table is a
 * function-local static built on first use and shared by every record. Entries wrapped in NoColumn
 * are the heel spacing, the terminal height, the CE, CS and CB tolerances and the thermal pad
 * flag.
 */
#include "families/son/Definitions_SON.h"

#include <vector>

#include "families/kits/nolead/NoLeadKit.h"

namespace tessaly {

namespace {

using TPackageField = TStoredField<TSONPackageDefinition>;

}  // namespace

// ---- Package ----

TSONPackageDefinition::TSONPackageDefinition() {
    // These two goals equal the table defaults (0.3 and -0.04), so a fresh record and a reset one
    // agree; changing one place without the other makes them differ.
    JTmin = 0.3L;
    JSmin = -0.04L;
}

// Members come from three levels: R for SON's own fields, D for the two-row no-lead ones and B for
// the general package ones; pointers to base members are valid here because R derives from both.
const TStoredFieldTable<TSONPackageDefinition>& TSONPackageDefinition::StoredFields() {
    using R = TSONPackageDefinition;
    using D = TDualNoLeadPackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe a 16-pin package 7.5 by 10.3 mm, 2.65 mm high, without a thermal pad; the
    // heel spacing follows from the body and the terminals.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        TPackageField{"Bmin", &D::Bmin, 0.31L}.Means("Terminal width (B)"),
        {"Bmax", &D::Bmax, 0.51L},
        NoColumn(TPackageField{"cmin", &R::Cmin, 0.0L}),
        NoColumn(TPackageField{"cmax", &R::Cmax, 0.0L}),
        TPackageField{"Lmin", &D::Lmin, 0.4L}.Means("Terminal length (L)"),
        {"Lmax", &D::Lmax, 1.27L},
        TPackageField{"L1min", &D::L1min, 0.0L}.Means(
            "Terminal pull-back from the body edge (L1); not used by the SON pattern"),
        {"L1max", &D::L1max, 0.0L},
        TPackageField{"Emin", &D::Emin, 7.4L}.Means(
            "Overall width across the two terminal rows, the terminals included (E)"),
        {"Emax", &D::Emax, 7.6L},
        NoColumn(TPackageField{"Smin", &R::Smin, 0.0L}),
        NoColumn(TPackageField{"Smax", &R::Smax, 0.0L}),
        TPackageField{"Dmin", &D::Dmin, 10.1L}.Means("Body length along the terminal rows (D)"),
        {"Dmax", &D::Dmax, 10.5L},
        TPackageField{"E2min", &D::E2min, 0.0L}.Means(
            "Exposed thermal pad width across the rows (E2); all four E2 and D2 values, or none"),
        {"E2max", &D::E2max, 0.0L},
        TPackageField{"D2min", &D::D2min, 0.0L}.Means("Exposed thermal pad length along the rows (D2)"),
        {"D2max", &D::D2max, 0.0L},
        {"Amax", &D::Amax, 2.65L},
        {"A1min", &D::A1min, 0.1L},
        TPackageField{"PinCount", &D::PinCount, 16}.Means(
            "Number of terminals, both rows together, the thermal pad not counted"),
        TPackageField{"Pitch", &D::Pitch, 1.27L}.Means("Terminal pitch (e)"),
        {"F", &B::F, 0.1L},
        {"P", &B::P, 0.1L},
        {"JTmin", &B::JTmin, 0.3L},
        {"JHmin", &B::JHmin, 0.0L},
        {"JSmin", &B::JSmin, -0.04L},
        NoColumn(TPackageField{"CE", &D::CE, 0.66L}),
        NoColumn(TPackageField{"CS", &D::CS, 1.4L}),
        NoColumn(TPackageField{"CB", &D::CB, 0.2L}),
        StoredDensityLevelField<R>(),
        {"AbsentPins", &D::AbsentPins, ""},
        NoColumn(TPackageField{"ThermalPadExists", &B::ThermalPadExists, false}),
    });
    // A reference to the static table is returned, so callers share one instance and never copy
    // it.
    return Table;
}

// Export and import use the same table and the same section name, so what one writes the other
// reads back under the same column names.
void TSONPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TSONPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

// Reset takes its values from the table defaults, not from the constructor.
void TSONPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

// The dump follows the stored values, so a field missing from the table never appears in it.
std::string TSONPackageDefinition::AsString() const { return StoredValuesAsString(*this); }

}  // namespace tessaly
