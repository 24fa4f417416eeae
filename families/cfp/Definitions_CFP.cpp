/*
 * Builds the field tables of the two CFP records and routes every store operation through them.
 * Each entry ties a stored name to a member of the record or of its base, with a start value;
 * package entries may add a description. NoColumn marks a field that is kept in the store but not
 * read from a package list. Export, import and reset of a record all use its table, so a field
 * added there goes through all three. Each table is a function-local static, built on first use.
 */
#include "families/cfp/Definitions_CFP.h"

#include <vector>

namespace tessaly {

namespace {

using TPackageField = TStoredField<TCFPPackageDefinition>;
using TFootprintField = TStoredField<TCFPFootprintDefinition>;

}  // namespace

// ---- Package ----

const TStoredFieldTable<TCFPPackageDefinition>& TCFPPackageDefinition::StoredFields() {
    using R = TCFPPackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe one package: 10 pins of pitch 1.27 mm on a 7.36 x 5.08 mm body.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        TPackageField{"Dmin", &R::Dmin, 7.36L}.Means("Body length along the lead rows (D)"),
        {"Dmax", &R::Dmax, 7.36L},
        NoColumn(TPackageField{"Smin", &R::Smin, 6.46L}),
        NoColumn(TPackageField{"Smax", &R::Smax, 7.26L}),
        TPackageField{"Dfmin", &R::Dfmin, 9.0L}.Means(
            "Formed lead span, toe to toe across both rows (Df); without Dfmin, Dfmax, Lmin and "
            "Lmax, Df and L follow from the body width"),
        {"Dfmax", &R::Dfmax, 9.6L},
        TPackageField{"E1min", &R::E1min, 5.08L}.Means("Body width across the lead rows (E1)"),
        {"E1max", &R::E1max, 5.08L},
        TPackageField{"Lmin", &R::Lmin, 0.9L}.Means("Formed lead foot length (L)"),
        {"Lmax", &R::Lmax, 1.27L},
        TPackageField{"Pitch", &R::Pitch, 1.27L}.Means("Lead pitch (e)"),
        {"Amax", &R::Amax, 2.5L},
        {"A1min", &R::A1min, 0.1L},
        TPackageField{"Bmin", &R::Bmin, 0.25L}.Means("Lead width (B)"),
        {"Bmax", &R::Bmax, 0.35L},
        TPackageField{"PinCount", &R::Nref, 10}.Means("Number of leads, both rows together"),
        {"F", &B::F, 0.1L},
        {"P", &B::P, 0.1L},
        {"JTmin", &B::JTmin, 0.39L},
        {"JHmin", &B::JHmin, 0.32L},
        {"JSmin", &B::JSmin, 0.04L},
        NoColumn(TPackageField{"CDf", &R::CDf, 0.6L}),
        NoColumn(TPackageField{"CS", &R::CS, 0.8L}),
        NoColumn(TPackageField{"CB", &R::CB, 0.1L}),
        StoredDensityLevelField<R>(),
        {"AbsentPins", &R::AbsentPins, ""},
        NoColumn(TPackageField{"CalculateDfandLf", &R::CalculateDfandLf, true}),
    });
    // The start values agree with each other: CDf = 9.6 − 9.0 = 0.6, CB = 0.35 − 0.25 = 0.1, CS =
    // 7.26 − 6.46 = 0.8, and Smin = Dfmin − 2·Lmax = 9.0 − 2.54 = 6.46.
    return Table;
}

void TCFPPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Export and import share the table, so names and order written here are those read back.
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TCFPPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

// Resetting writes each entry's start value into its member, including the base-class fields the
// table names.
void TCFPPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

// ---- Footprint ----

TCFPFootprintDefinition::TCFPFootprintDefinition() {
    // Every new footprint record starts with assembly, courtyard and body output switched on.
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
}

// Start values of the footprint: C = Z − Y = 10.4 − 2.3 = 8.1, and Tref = 4 × 1.27 = 5.08 for five
// pads a row. A and B repeat the body's 5.08 and 7.36, and MaxHeight repeats the package's 2.5.
// MaxHeight is the only field given with a setter, SetMaxHeight.
const TStoredFieldTable<TCFPFootprintDefinition>& TCFPFootprintDefinition::StoredFields() {
    using R = TCFPFootprintDefinition;
    using B = TFootprintDefinition;
    // A pattern as stored by an earlier version (G as it was, recomputed at once).
    static const TStoredFieldTable<R> Table(WithFootprintSwitchFields(std::vector<TFootprintField>{
        NoColumn(TFootprintField{"PinCount", &R::Nref, 10}),
        {"Z", &R::Zmax, 10.4L},
        {"G", &R::Gmin, 0.5L},
        {"X", &R::Xmax, 0.5L},
        {"Y", &R::Yref, 2.3L},
        {"C", &R::Cref, 8.1L},
        NoColumn(TFootprintField{"Tref", &R::Tref, 5.08L}),
        NoColumn(TFootprintField{"Pref", &R::Pref, 1.27L}),
        {"R1", &B::R1ref, 5.0L},
        {"R2", &B::R2ref, 7.4L},
        {"V1", &B::V1ref, 10.9L},
        {"V2", &B::V2ref, 7.9L},
        {"A", &B::Aref, 5.08L},
        {"B", &B::Bref, 7.36L},
        {"CYExcess", &B::CYExcess, 0.25L},
        NoColumn(TFootprintField{"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 2.5L}),
    }));
    return Table;
}

void TCFPFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TCFPFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    // The footprint data comes from its own section, separate from the package section read at
    // 355.
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

void TCFPFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

}  // namespace tessaly
