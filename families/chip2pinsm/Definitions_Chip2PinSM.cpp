/*
 * Builds the field tables of the chip package and land-pattern records, and sends each record's
 * export, import and reset through its table. Each StoredFields builds one function-local static
 * table on its first call, listing each stored field's name, member pointer and start value.
 * Export, Import and Reset all hand the record and its section to that same table, so the table's
 * order is the order in which fields are written and read. Fields wrapped in NoColumn are stored
 * but are not read from a package-list column.
 */
#include "families/chip2pinsm/Definitions_Chip2PinSM.h"

#include <vector>

namespace tessaly {

namespace {

using TPackageField = TStoredField<TChip2PinSMPackageDefinition>;
using TFootprintField = TStoredField<TChip2PinSMFootprintDefinition>;

}  // namespace

// ---- Package ----

TChip2PinSMPackageDefinition::TChip2PinSMPackageDefinition() = default;

// Every instance shares this table. Member pointers into R and into the base B both resolve
// against the same object. The start values agree with one another: Lmin - 2 × Tmax = 0.9 - 0.6 =
// 0.3, which is Smin, and Smin + CS = 0.3 + 0.35 = 0.65, which is Smax.
const TStoredFieldTable<TChip2PinSMPackageDefinition>& TChip2PinSMPackageDefinition::StoredFields() {
    using R = TChip2PinSMPackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe a 1.0 x 0.5 mm chip (size code 0402), 0.6 mm high.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        TPackageField{"Lmin", &R::Lmin, 0.9L}.Means(
            "Body length, outer end of one termination to the outer end of the other (L)"),
        {"Lmax", &R::Lmax, 1.1L},
        TPackageField{"Wmin", &R::Wmin, 0.4L}.Means("Body width (W)"),
        {"Wmax", &R::Wmax, 0.6L},
        NoColumn(TPackageField{"Smin", &R::Smin, 0.3L}),
        NoColumn(TPackageField{"Smax", &R::Smax, 0.65L}),
        TPackageField{"Tmin", &R::Tmin, 0.1L}.Means(
            "Termination band length, one metallised end along L (T)"),
        {"Tmax", &R::Tmax, 0.3L},
        {"Amax", &R::Amax, 0.6L},
        // A batch row's standoff is always 0.
        NoColumn(TPackageField{"A1min", &R::A1min, 0.0L}),
        {"F", &B::F, 0.1L},
        {"P", &B::P, 0.1L},
        {"JTmin", &B::JTmin, 0.43L},
        {"JHmin", &B::JHmin, -0.06L},
        {"JSmin", &B::JSmin, -0.02L},
        NoColumn(TPackageField{"CL", &R::CL, 0.2L}),
        NoColumn(TPackageField{"CS", &R::CS, 0.35L}),
        NoColumn(TPackageField{"CW", &R::CW, 0.2L}),
        StoredDensityLevelField<R>(),
    });
    return Table;
}

// Writes each tabled field into the package section for APrefix; the import below reads the same
// fields back in the same order.
void TChip2PinSMPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TChip2PinSMPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

// Restores every tabled field to its start value. Nref is not in the table, so it is left as it
// is.
void TChip2PinSMPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

// ---- Footprint ----

TChip2PinSMFootprintDefinition::TChip2PinSMFootprintDefinition() {
    // A new footprint record starts with the assembly drawing, the courtyard and the 3D body
    // switched on.
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
}

const TStoredFieldTable<TChip2PinSMFootprintDefinition>& TChip2PinSMFootprintDefinition::StoredFields() {
    using R = TChip2PinSMFootprintDefinition;
    using B = TFootprintDefinition;
    // The land fields pass through WithFootprintSwitchFields before the table is built. The start
    // values fit together: C = 1.2 and Y = 0.8 give Z = C + Y = 2.0 and G = C - Y = 0.4. With
    // CYExcess 0.25, V1 = 2.0 + 0.5 = 2.5, and V2 = max(X 0.6, W 0.6) + 0.5 = 1.1. MaxHeight is
    // written through SetMaxHeight rather than by direct assignment.
    static const TStoredFieldTable<R> Table(WithFootprintSwitchFields(std::vector<TFootprintField>{
        {"Z", &R::Zmax, 2.0L},
        {"G", &R::Gmin, 0.4L},
        {"X", &R::Xmax, 0.6L},
        {"Y", &R::Yref, 0.8L},
        {"C", &R::Cref, 1.2L},
        {"CYExcess", &B::CYExcess, 0.25L},
        {"V1", &B::V1ref, 2.5L},
        {"V2", &B::V2ref, 1.1L},
        {"R1", &B::R1ref, 0.0L},
        {"R2", &B::R2ref, 0.0L},
        {"A", &B::Aref, 1.1L},
        {"B", &B::Bref, 0.6L},
        NoColumn(TFootprintField{"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 0.6L}),
        // "PolarityPin" and "PackageType" are checked by the controller before they land here.
        NoColumn(TFootprintField{"PolarityPin", &R::Polarity, ""}),
        NoColumn(TFootprintField{"CompSubType", &R::CompSubType, eChipCapacitor}),
    }));
    return Table;
}

void TChip2PinSMFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TChip2PinSMFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

void TChip2PinSMFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

}  // namespace tessaly
