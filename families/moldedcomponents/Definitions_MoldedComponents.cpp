/*
 * Defines the field tables of the molded family's two records. Each table is the single list that
 * drives export to, import from and reset of the options store, and gives the batch its column
 * meanings. Each entry pairs a stored name and a member pointer with a start value. NoColumn
 * entries are stored but not read from a package list. Each table is a function-local static,
 * built on first use and shared by all records.
 */
#include "families/moldedcomponents/Definitions_MoldedComponents.h"

#include <vector>

namespace tessaly {

namespace {

using TPackageField = TStoredField<TMoldedComponentsPackageDefinition>;
using TFootprintField = TStoredField<TMoldedComponentsFootprintDefinition>;

}  // namespace

// ---- Package ----

TMoldedComponentsPackageDefinition::TMoldedComponentsPackageDefinition() = default;

// The start values agree with the calculation steps. Smin 0.8 = Lmin 3.0 − 2 × Tmax 1.1, and Smax
// 1.74 = 0.8 + CS 0.94.
const TStoredFieldTable<TMoldedComponentsPackageDefinition>&
TMoldedComponentsPackageDefinition::StoredFields() {
    using R = TMoldedComponentsPackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe a 3.2 x 1.6 mm molded capacitor (tantalum case A), 1.8 mm high.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        TPackageField{"Lmin", &R::Lmin, 3.0L}.Means(
            "Body length, end to end of the molded body along the terminals (L)"),
        {"Lmax", &R::Lmax, 3.4L},
        TPackageField{"Wmin", &R::Wmin, 1.4L}.Means("Body width (W)"),
        {"Wmax", &R::Wmax, 1.8L},
        NoColumn(TPackageField{"Smin", &R::Smin, 0.8L}),
        NoColumn(TPackageField{"Smax", &R::Smax, 1.74L}),
        TPackageField{"Tmin", &R::Tmin, 0.5L}.Means("Termination length under the body, along L (T)"),
        {"Tmax", &R::Tmax, 1.1L},
        TPackageField{"TWmin", &R::TWmin, 1.17L}.Means("Termination width, across L (TW)"),
        {"TWmax", &R::TWmax, 1.21L},
        {"Amax", &R::Amax, 1.8L},
        // A package row gives no standoff.
        NoColumn(TPackageField{"A1min", &R::A1min, 0.0L}),
        {"F", &B::F, 0.1L},
        {"P", &B::P, 0.1L},
        {"JTmin", &B::JTmin, 0.19L},
        {"JHmin", &B::JHmin, 0.59L},
        {"JSmin", &B::JSmin, -0.06L},
        NoColumn(TPackageField{"CL", &R::CL, 0.4L}),
        NoColumn(TPackageField{"CS", &R::CS, 0.94L}),
        NoColumn(TPackageField{"CTW", &R::CTW, 0.04L}),
        StoredDensityLevelField<R>(),
    });
    // Only the min of each pair carries the column meaning, which covers the pair's max as well.
    return Table;
}

void TMoldedComponentsPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Written to the package data section under APrefix, in table order.
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TMoldedComponentsPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    // Read back from the same section that export writes.
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

// Sets every field in the table to its start value; fields outside the table are left as they are.
void TMoldedComponentsPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

// ---- Footprint ----

TMoldedComponentsFootprintDefinition::TMoldedComponentsFootprintDefinition() {
    // The assembly, courtyard and body layers start switched on for this family.
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
}

const TStoredFieldTable<TMoldedComponentsFootprintDefinition>&
TMoldedComponentsFootprintDefinition::StoredFields() {
    using R = TMoldedComponentsFootprintDefinition;
    using B = TFootprintDefinition;
    // The footprint start values fit together: Z 4.6 = C 2.5 + Y 2.1, G 0.4 = C − Y, V1 5.1 = Z +
    // 2 × CYExcess 0.25. V2 2.3 is Wmax 1.8 + 0.5, rounded up to 0.1. The list passes through
    // WithFootprintSwitchFields before the table is built.
    static const TStoredFieldTable<R> Table(WithFootprintSwitchFields(std::vector<TFootprintField>{
        {"Z", &R::Zmax, 4.6L},
        {"G", &R::Gmin, 0.4L},
        {"X", &R::Xmax, 1.2L},
        {"Y", &R::Yref, 2.1L},
        {"C", &R::Cref, 2.5L},
        {"CYExcess", &B::CYExcess, 0.25L},
        {"V1", &B::V1ref, 5.1L},
        {"V2", &B::V2ref, 2.3L},
        {"R1", &B::R1ref, 3.4L},
        {"R2", &B::R2ref, 1.8L},
        {"A", &B::Aref, 3.4L},
        {"B", &B::Bref, 1.8L},
        NoColumn(TFootprintField{"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 1.8L}),
        // "PolarityPin" and "PackageType" are checked by the controller before they land here.
        NoColumn(TFootprintField{"PolarityPin", &R::Polarity, ""}),
        NoColumn(TFootprintField{"CompSubType", &R::CompSubType, eMoldedCapacitor}),
    }));
    // Built once; later calls return the same table.
    return Table;
}

void TMoldedComponentsFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Written to the footprint data section under APrefix.
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TMoldedComponentsFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    // Read from the footprint data section under APrefix.
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

// Resets only the fields the table lists.
void TMoldedComponentsFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

}  // namespace tessaly
