/*
 * Each record's field table is built once, as a function-local static, and drives all three
 * routines. Export and import pass the record through it into the prefix's package or footprint
 * section, and reset puts back its start values. NoColumn fields are stored but never read from a
 * package row. The footprint constructor switches on the assembly, the courtyard and the 3D body
 * before any values arrive.
 */
#include "families/capae/Definitions_CAPAE.h"

#include <vector>

namespace tessaly {

namespace {

using TPackageField = TStoredField<TCAPAEPackageDefinition>;
using TFootprintField = TStoredField<TCAPAEFootprintDefinition>;

}  // namespace

// ---- Package ----

TCAPAEPackageDefinition::TCAPAEPackageDefinition() = default;

// Smin/Smax and CL/CS/CW have no column: the heel-spacing and tolerance steps compute them when
// their switches are on, from L, T and TW. A1min has none either, so a row's standoff stays 0. F,
// P and the J goals live on the base package record.
const TStoredFieldTable<TCAPAEPackageDefinition>& TCAPAEPackageDefinition::StoredFields() {
    using R = TCAPAEPackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe a 4 mm can on a 4.3 mm plate, 6.3 mm high, at the most land protrusion.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        TPackageField{"Lmin", &R::Lmin, 4.4L}.Means("Lead span, over both lead ends (L)"),
        {"Lmax", &R::Lmax, 4.8L},
        TPackageField{"L1min", &R::L1min, 4.1L}.Means("Body length, the base plate along the lead axis (L1)"),
        {"L1max", &R::L1max, 4.5L},
        TPackageField{"Wmin", &R::Wmin, 4.1L}.Means("Body width, the base plate across the lead axis (W)"),
        {"Wmax", &R::Wmax, 4.5L},
        NoColumn(TPackageField{"Smin", &R::Smin, 0.3L}),
        NoColumn(TPackageField{"Smax", &R::Smax, 0.65L}),
        TPackageField{"Tmin", &R::Tmin, 1.6L}.Means("Lead length (T)"),
        {"Tmax", &R::Tmax, 2.0L},
        TPackageField{"TWmin", &R::TWmin, 0.5L}.Means("Lead width (TW)"),
        {"TWmax", &R::TWmax, 0.8L},
        {"Amax", &R::Amax, 6.3L},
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
        StoredDensityLevelField<R>(eDensityLevelA),
        TPackageField{"Dmin", &R::Dmin, 3.5L}.Means("Can diameter (D)"),
        {"Dmax", &R::Dmax, 4.5L},
    });
    // Returned by reference. Callers share the one static table.
    return Table;
}

void TCAPAEPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TCAPAEPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

// Only fields in the table are reset; Nref stays 2.
void TCAPAEPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

// ---- Footprint ----

TCAPAEFootprintDefinition::TCAPAEFootprintDefinition() {
    // On from the start for each new record; the stored switches read on import may change them.
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
}

const TStoredFieldTable<TCAPAEFootprintDefinition>& TCAPAEFootprintDefinition::StoredFields() {
    using R = TCAPAEFootprintDefinition;
    using B = TFootprintDefinition;
    // The land, courtyard (V1, V2), silkscreen (R1, R2) and assembly (A, B) values, joined to the
    // common switch fields. The default V1 2.5 is Z 2.0 plus twice CYExcess 0.25, as the courtyard
    // step rounds it up to 0.1. MaxHeight is written through SetMaxHeight and is not read from a
    // row.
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
    }));
    return Table;
}

void TCAPAEFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TCAPAEFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

// Given flags and DensityLevel are outside the table and keep their values.
void TCAPAEFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

}  // namespace tessaly
