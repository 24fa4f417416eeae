/*
 * Supplies the field tables that carry the MELF package and footprint records to and from the
 * options store. Each record's export, import and reset go through its one static table, built on
 * first use, so the table's keys, order and defaults decide what is written, read back and started
 * from. Fields wrapped in NoColumn are stored but not read from a package list, and Means attaches
 * a column's explanation. The footprint constructor switches on the assembly, courtyard and body
 * outputs.
 */
#include "families/melfcomponents/Definitions_MELFComponents.h"

#include <vector>

namespace tessaly {

namespace {

using TPackageField = TStoredField<TMELFComponentsPackageDefinition>;
using TFootprintField = TStoredField<TMELFComponentsFootprintDefinition>;

}  // namespace

// ---- Package ----

TMELFComponentsPackageDefinition::TMELFComponentsPackageDefinition() = default;

// R names fields of this record and B those inherited from TPackageDefinition; both sit in the one
// table.
const TStoredFieldTable<TMELFComponentsPackageDefinition>& TMELFComponentsPackageDefinition::StoredFields() {
    using R = TMELFComponentsPackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe a MiniMELF diode, 3.5 x 1.65 mm.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        TPackageField{"Lmin", &R::Lmin, 3.3L}.Means("Body length, end cap to end cap (L)"),
        {"Lmax", &R::Lmax, 3.7L},
        TPackageField{"Wmin", &R::Wmin, 1.6L}.Means("Body diameter (W); also the height"),
        {"Wmax", &R::Wmax, 1.7L},
        NoColumn(TPackageField{"Smin", &R::Smin, 2.2L}),
        NoColumn(TPackageField{"Smax", &R::Smax, 2.65L}),
        TPackageField{"Tmin", &R::Tmin, 0.41L}.Means("End cap (band) length (T)"),
        {"Tmax", &R::Tmax, 0.55L},
        // A package row gives no height and no standoff: the height is the diameter.
        NoColumn(TPackageField{"Amax", &R::Amax, 1.7L}),
        NoColumn(TPackageField{"A1min", &R::A1min, 0.0L}),
        {"F", &B::F, 0.1L},
        {"P", &B::P, 0.1L},
        {"JTmin", &B::JTmin, 0.44L},
        {"JHmin", &B::JHmin, 0.09L},
        {"JSmin", &B::JSmin, 0.06L},
        NoColumn(TPackageField{"CL", &R::CL, 0.4L}),
        NoColumn(TPackageField{"CS", &R::CS, 0.446L}),
        NoColumn(TPackageField{"CW", &R::CW, 0.1L}),
        StoredDensityLevelField<R>(),
    });
    // A function-local static: built once on the first call and shared by every record of this
    // type.
    return Table;
}

// Writes every field of the table into the package section under APrefix, in table order.
void TMELFComponentsPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

// Reads the same keys back from the same section, so export and import stay matched as long as the
// table does.
void TMELFComponentsPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

// Every field in the table takes its default, including those without a column, such as Smin, Smax
// and CL.
void TMELFComponentsPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

// ---- Footprint ----

TMELFComponentsFootprintDefinition::TMELFComponentsFootprintDefinition() {
    // These three outputs start enabled in every new footprint record.
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
}

const TStoredFieldTable<TMELFComponentsFootprintDefinition>&
TMELFComponentsFootprintDefinition::StoredFields() {
    using R = TMELFComponentsFootprintDefinition;
    using B = TFootprintDefinition;
    // WithFootprintSwitchFields extends the list given here; Zmax, Gmin, Xmax, Yref and Cref are
    // kept under the short keys Z, G, X, Y and C.
    static const TStoredFieldTable<R> Table(WithFootprintSwitchFields(std::vector<TFootprintField>{
        {"Z", &R::Zmax, 4.6L},
        {"G", &R::Gmin, 2.0L},
        {"X", &R::Xmax, 1.9L},
        {"Y", &R::Yref, 1.3L},
        {"C", &R::Cref, 3.3L},
        {"CYExcess", &B::CYExcess, 0.25L},
        {"V1", &B::V1ref, 5.1L},
        {"V2", &B::V2ref, 2.4L},
        {"R1", &B::R1ref, 1.2L},
        {"R2", &B::R2ref, 1.9L},
        {"A", &B::Aref, 3.7L},
        {"B", &B::Bref, 1.7L},
        NoColumn(TFootprintField{"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 1.7L}),
        // "Cathode" and "PackageType" are checked by the controller before they land here.
        NoColumn(TFootprintField{"PolarityPin", &R::Polarity, "1"}),
        NoColumn(TFootprintField{"CompSubType", &R::CompSubType, eMELFDiode}),
    }));
    // Like the package table, built once on first use and shared.
    return Table;
}

// Footprint fields go to their own section, apart from the package fields under the same prefix.
void TMELFComponentsFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TMELFComponentsFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

// Resets only the fields in the table; the Given flags are not among them.
void TMELFComponentsFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

}  // namespace tessaly
