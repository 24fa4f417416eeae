/*
 * Builds the stored field tables of the BQFP package and footprint records, and routes each
 * record's export, import and reset through its table. Each table lists, in write order, a field's
 * name in the options store, the member it fills and its default. A NoColumn field is not read
 * from a package list, and Means attaches the wording of a column. The footprint table also takes
 * the shared switch fields through WithFootprintSwitchFields. Each record stores into its own
 * section, named from the prefix.
 */
#include "families/bqfp/Definitions_BQFP.h"

namespace tessaly {

namespace {

using TPackageField = TStoredField<TBQFPPackageDefinition>;
using TFootprintField = TStoredField<TBQFPFootprintDefinition>;

}  // namespace

// ---- Package ----

const TStoredFieldTable<TBQFPPackageDefinition>& TBQFPPackageDefinition::StoredFields() {
    using R = TBQFPPackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe one complete package: a 44-lead BQFP of pitch 0.635 mm on a 10.23 mm
    // body, at the density level of most land protrusion.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        NoColumn(TPackageField{"Smin", &R::Smin, 11.83L}),
        NoColumn(TPackageField{"Smax", &R::Smax, 12.25L}),
        TPackageField{"Bmin", &R::Bmin, 0.2L}.Means("Lead width (B)"),
        {"Bmax", &R::Bmax, 0.3L},
        TPackageField{"Lmin", &R::Lmin, 0.51L}.Means("Lead foot length (L)"),
        {"Lmax", &R::Lmax, 0.76L},
        TPackageField{"Dmin", &R::Dmin, 13.35L}.Means(
            "Lead span, toe to toe across the body (D); the same both ways"),
        {"Dmax", &R::Dmax, 13.58L},
        TPackageField{"D1min", &R::D1min, 10.23L}.Means(
            "Body size without the bumpers (D1); the body is square"),
        {"D1max", &R::D1max, 10.23L},
        {"Amax", &R::Amax, 2.54L},
        {"A1min", &R::A1min, 0.1L},
        TPackageField{"PinCount", &R::Nref, 44}.Means(
            "Number of leads, all four sides together: a multiple of 4"),
        TPackageField{"Pitch", &R::Pitch, 0.635L}.Means("Lead pitch (e)"),
        {"F", &B::F, 0.1L},
        {"P", &B::P, 0.1L},
        {"JTmin", &B::JTmin, 0.62L},
        {"JHmin", &B::JHmin, 0.43L},
        {"JSmin", &B::JSmin, 0.01L},
        NoColumn(TPackageField{"CD", &R::CD, 0.23L}),
        NoColumn(TPackageField{"CS", &R::CS, 0.42L}),
        NoColumn(TPackageField{"CB", &R::CB, 0.1L}),
        StoredDensityLevelField<R>(eDensityLevelA),
    });
    // A function-local static, built on the first call; every later call returns the same table,
    // so export, import and reset agree on order and defaults.
    return Table;
}

void TBQFPPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Export and import of the package both use PackageDataSection(APrefix); the footprint's
    // methods below use FootprintDataSection instead.
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TBQFPPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

// Puts back the table's defaults: the 44-lead package it describes, at density level A.
void TBQFPPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

// ---- Footprint ----

TBQFPFootprintDefinition::TBQFPFootprintDefinition() {
    // A reset stores the table's MaxHeight of 2.54 through this same setter in place of 3.55.
    SetMaxHeight(3.55L);
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
}

// Pin1, DensityLevel and the Given and Trimmed flags have no field here, so export, import and
// reset leave them as they are.
const TStoredFieldTable<TBQFPFootprintDefinition>& TBQFPFootprintDefinition::StoredFields() {
    using R = TBQFPFootprintDefinition;
    using B = TFootprintDefinition;
    // A pattern as stored by an earlier version; the chain recomputes it.
    static const TStoredFieldTable<R> Table(WithFootprintSwitchFields(std::vector<TFootprintField>{
        NoColumn(TFootprintField{"PinCount", &R::Nref, 44}),
        {"Z", &R::Zmax, 14.8L},
        {"G", &R::Gmin, 10.9L},
        {"X", &R::Xmax, 0.4L},
        {"Y", &R::Yref, 1.95L},
        {"C", &R::Cref, 12.85L},
        NoColumn(TFootprintField{"Pref", &R::Pref, 0.635L}),
        {"CYExcess", &B::CYExcess, 0.5L},
        {"V1", &B::V1ref, 15.8L},
        {"V2", &B::V2ref, 15.8L},
        {"R1", &B::R1ref, 10.1L},
        {"R2", &B::R2ref, 10.1L},
        {"A", &B::Aref, 10.23L},
        {"B", &B::Bref, 10.23L},
        NoColumn(TFootprintField{"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 2.54L}),
    }));
    return Table;
}

void TBQFPFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TBQFPFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

// Reset also writes the stored Pref of 0.635 and PinCount of 44, which AdoptPackageValues in the
// generator otherwise copies from the package.
void TBQFPFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

}  // namespace tessaly
