/*
 * Builds the stored field tables of the wire-wound package and footprint records. Each record's
 * export, import and reset all run through that record's one static table, so the store keys,
 * write order and start values are the same for all three.
 */
#include "families/precisionwirewound/Definitions_PrecisionWireWound.h"

#include <vector>

namespace tessaly {

namespace {

using TPackageField = TStoredField<TPrecisionWireWoundPackageDefinition>;
using TFootprintField = TStoredField<TPrecisionWireWoundFootprintDefinition>;

}  // namespace

// ---- Package ----

TPrecisionWireWoundPackageDefinition::TPrecisionWireWoundPackageDefinition() = default;

// The table is built on the first call and shared afterwards. Its defaults agree with the
// calculations: CL 0.6 = 2.8 - 2.2, CTW 0.16 = 2.11 - 1.95, Smin 0.9 = Lmin 2.2 - 2 x Tmax 0.65,
// and Smax 1.62 = Smin + CS 0.72. NoColumn fields are stored but not read from a package row.
const TStoredFieldTable<TPrecisionWireWoundPackageDefinition>&
TPrecisionWireWoundPackageDefinition::StoredFields() {
    using R = TPrecisionWireWoundPackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe a 2.5 x 2.32 mm inductor (size 1008), 2.29 mm high.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        TPackageField{"Lmin", &R::Lmin, 2.2L}.Means(
            "Body length, outer end of one termination to the outer end of the other (L)"),
        {"Lmax", &R::Lmax, 2.8L},
        TPackageField{"Wmin", &R::Wmin, 2.1L}.Means("Body width (W)"),
        {"Wmax", &R::Wmax, 2.54L},
        NoColumn(TPackageField{"Smin", &R::Smin, 0.9L}),
        NoColumn(TPackageField{"Smax", &R::Smax, 1.62L}),
        TPackageField{"Tmin", &R::Tmin, 0.37L}.Means("Termination length along the body (T)"),
        {"Tmax", &R::Tmax, 0.65L},
        TPackageField{"TWmin", &R::TWmin, 1.95L}.Means("Termination width across the body (TW)"),
        {"TWmax", &R::TWmax, 2.11L},
        {"Amax", &R::Amax, 2.29L},
        // A package row gives no standoff.
        NoColumn(TPackageField{"A1min", &R::A1min, 0.0L}),
        {"F", &B::F, 0.1L},
        {"P", &B::P, 0.1L},
        {"JTmin", &B::JTmin, 0.14L},
        {"JHmin", &B::JHmin, 0.59L},
        {"JSmin", &B::JSmin, -0.03L},
        NoColumn(TPackageField{"CL", &R::CL, 0.6L}),
        NoColumn(TPackageField{"CS", &R::CS, 0.72L}),
        NoColumn(TPackageField{"CTW", &R::CTW, 0.16L}),
        StoredDensityLevelField<R>(),
    });
    return Table;
}

void TPrecisionWireWoundPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Export uses the same table as the import below, so what is written here is read back under
    // the same keys.
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TPrecisionWireWoundPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

// Writes the start values listed in the table, for example Lmin 2.2 and Lmax 2.8.
void TPrecisionWireWoundPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

// ---- Footprint ----

TPrecisionWireWoundFootprintDefinition::TPrecisionWireWoundFootprintDefinition() {
    // This family starts with the assembly, courtyard and 3D body drawing switched on.
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
}

const TStoredFieldTable<TPrecisionWireWoundFootprintDefinition>&
TPrecisionWireWoundFootprintDefinition::StoredFields() {
    using R = TPrecisionWireWoundFootprintDefinition;
    using B = TFootprintDefinition;
    // The default lands fit together: Z 4.0 = G 0.6 + 2 x Y 1.7, and C 2.3 = G + Y. The courtyard
    // V1 4.5 = Z + 2 x CYExcess 0.25, and V2 3.1 is Wmax 2.54 + 0.5 rounded up to 0.1. A and B are
    // the body's Lmax and Wmax, and MaxHeight is its Amax, written through the setter given with
    // it.
    static const TStoredFieldTable<R> Table(WithFootprintSwitchFields(std::vector<TFootprintField>{
        {"Z", &R::Zmax, 4.0L},
        {"G", &R::Gmin, 0.6L},
        {"X", &R::Xmax, 2.1L},
        {"Y", &R::Yref, 1.7L},
        {"C", &R::Cref, 2.3L},
        {"CYExcess", &B::CYExcess, 0.25L},
        {"V1", &B::V1ref, 4.5L},
        {"V2", &B::V2ref, 3.1L},
        {"R1", &B::R1ref, 2.8L},
        {"R2", &B::R2ref, 2.6L},
        {"A", &B::Aref, 2.8L},
        {"B", &B::Bref, 2.54L},
        NoColumn(TFootprintField{"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 2.29L}),
        // "PolarityPin" is checked by the controller before it lands here.
        NoColumn(TFootprintField{"PolarityPin", &R::Polarity, ""}),
    }));
    return Table;
}

void TPrecisionWireWoundFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Footprint values go to their own section, apart from the package data.
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TPrecisionWireWoundFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

void TPrecisionWireWoundFootprintDefinition::Reset_ToStartValues() {
    StoredFields().ResetToStartValues(*this);
}

}  // namespace tessaly
