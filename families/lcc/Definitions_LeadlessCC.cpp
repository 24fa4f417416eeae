/*
 * Builds the stored-field tables of the two LCC records, and routes their options-store export,
 * import and reset through them. Each table is a function-local static built on the first
 * StoredFields call, so the write order, names and defaults live in one list that all three
 * methods share. An entry gives the stored name, the member (of the record or its base) and the
 * default. NoColumn keeps an entry out of package lists, and WithColumn reads it from another
 * column, so member Amax comes from column "A2max" and A1max from "Amax".
 */
#include "families/lcc/Definitions_LeadlessCC.h"

#include <vector>

namespace tessaly {

namespace {

using TPackageField = TStoredField<TLeadlessCCPackageDefinition>;
using TFootprintField = TStoredField<TLeadlessCCFootprintDefinition>;

}  // namespace

// ---- Package ----

const TStoredFieldTable<TLeadlessCCPackageDefinition>& TLeadlessCCPackageDefinition::StoredFields() {
    using R = TLeadlessCCPackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe one package: a 20-terminal LCC of pitch 1.27 mm, 8.89 mm square.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        TPackageField{"Dmin", &R::Dmin, 8.69L}.Means("Body length, top to bottom (D)"),
        {"Dmax", &R::Dmax, 9.09L},
        NoColumn(TPackageField{"D1min", &R::D1min, 5.91L}),
        NoColumn(TPackageField{"D1max", &R::D1max, 6.43L}),
        TPackageField{"Emin", &R::Emin, 8.69L}.Means("Body width, left to right (E)"),
        {"Emax", &R::Emax, 9.09L},
        NoColumn(TPackageField{"E1min", &R::E1min, 5.91L}),
        NoColumn(TPackageField{"E1max", &R::E1max, 6.43L}),
        TPackageField{"E2min", &R::E2min, 0.0L}.Means(
            "Thermal pad width, left to right (E2); all four E2 and D2 values, or none"),
        {"E2max", &R::E2max, 0.0L},
        TPackageField{"D2min", &R::D2min, 0.0L}.Means("Thermal pad length, top to bottom (D2)"),
        {"D2max", &R::D2max, 0.0L},
        TPackageField{"Bmin", &R::Bmin, 0.56L}.Means("Terminal width (B)"),
        {"Bmax", &R::Bmax, 1.04L},
        TPackageField{"Lmin", &R::Lmin, 1.15L}.Means("Terminal length (L)"),
        {"Lmax", &R::Lmax, 1.39L},
        TPackageField{"L1min", &R::L1min, 1.96L}.Means("Length of the pin 1 terminal (L1)"),
        {"L1max", &R::L1max, 2.36L},
        TPackageField{"Amax", &R::Amax, 2.23L}.WithColumn("A2max"),
        TPackageField{"A1max", &R::A1max, 2.54L}.WithColumn("Amax"),
        NoColumn(TPackageField{"A2min", &R::A2min, 0.0L}),
        {"PinCountD", &R::NDref, 5},
        {"PinCountE", &R::NEref, 5},
        TPackageField{"Pitch", &R::Pitch, 1.27L}.Means("Terminal pitch (e)"),
        {"F", &B::F, 0.1L},
        {"P", &B::P, 0.1L},
        NoColumn(TPackageField{"CD", &R::CD, 0.4L}),
        NoColumn(TPackageField{"CE", &R::CE, 0.4L}),
        NoColumn(TPackageField{"CSD", &R::CSD, 0.52L}),
        NoColumn(TPackageField{"CSE", &R::CSE, 0.52L}),
        NoColumn(TPackageField{"CB", &R::CB, 0.48L}),
        {"JHmin", &B::JHmin, 0.64L},
        {"JTmin", &B::JTmin, -0.15L},
        {"JSmin", &B::JSmin, -0.13L},
        StoredDensityLevelField<R>(),
    });
    // The package defaults hold together: PinCountD and PinCountE of 5 give 2*5 + 2*5 = 20
    // terminals, and the E2 and D2 values of zero leave the thermal pad without a size.
    return Table;
}

void TLeadlessCCPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Every table field is written, in table order, under the section that PackageDataSection
    // builds from APrefix.
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TLeadlessCCPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    // Reads the same fields back from the same section, so APrefix must match the one given at
    // export.
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

// Every field takes its table default, including Pitch 1.27 and each pin count 5, with no access
// to the store.
void TLeadlessCCPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

// ---- Footprint ----

TLeadlessCCFootprintDefinition::TLeadlessCCFootprintDefinition() {
    // All four drawing layers start enabled before any import or reset touches the record.
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
    SilkscreenEnabled = true;
}

// The footprint defaults agree with each other: C 8.3 and Y 2.1 give Z = 8.3 + 2.1 = 10.4 and G =
// 8.3 - 2.1 = 6.2, and 5 pads at pitch 1.27 span TEref = (5 - 1) * 1.27 = 5.08.
const TStoredFieldTable<TLeadlessCCFootprintDefinition>& TLeadlessCCFootprintDefinition::StoredFields() {
    using R = TLeadlessCCFootprintDefinition;
    using B = TFootprintDefinition;
    // The pattern of a 16-terminal package as stored by an earlier version; the chain recomputes it.
    static const TStoredFieldTable<R> Table(WithFootprintSwitchFields(
        std::vector<TFootprintField>{
            NoColumn(TFootprintField{"PinCountD", &R::NDref, 5}),
            NoColumn(TFootprintField{"PinCountE", &R::NEref, 5}),
            NoColumn(TFootprintField{"Pref", &R::Pref, 1.27L}),
            {"CE", &R::CEref, 8.3L},
            {"CD", &R::CDref, 8.3L},
            {"ZE", &R::ZEmax, 10.4L},
            {"ZD", &R::ZDmax, 10.4L},
            {"GE", &R::GEmin, 6.2L},
            {"GD", &R::GDmin, 6.2L},
            NoColumn(TFootprintField{"TEref", &R::TEref, 5.08L}),
            NoColumn(TFootprintField{"TDref", &R::TDref, 5.08L}),
            {"X", &R::Xmax, 0.8L},
            {"Y", &R::Yref, 2.1L},
            NoColumn(TFootprintField{"Y1ref", &R::Y1ref, 2.9L}),
            {"R1", &B::R1ref, 9.1L},
            {"R2", &B::R2ref, 9.1L},
            {"D2t", &B::D2tref, 0.0L},
            {"E2t", &B::E2tref, 0.0L},
            {"V1", &B::V1ref, 10.9L},
            {"V2", &B::V2ref, 10.9L},
            {"A", &B::Aref, 8.89L},
            {"B", &B::Bref, 8.89L},
            {"CYExcess", &B::CYExcess, 0.25L},
            NoColumn(TFootprintField{"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 2.54L}),
        },
        {NoColumn(TFootprintField{"SilkscreenEnabled", &B::SilkscreenEnabled, true})}));
    // MaxHeight is stored through SetMaxHeight, the same setter AdoptPackageValues uses. The
    // SilkscreenEnabled default of true matches the constructor.
    return Table;
}

void TLeadlessCCFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Writes the footprint fields under the section built from APrefix, which is separate from the
    // package section.
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TLeadlessCCFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    // Reads the footprint fields back from the footprint section for the same APrefix.
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

// A reset restores each footprint field's default, so the layer switch listed in the table returns
// to true.
void TLeadlessCCFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

}  // namespace tessaly
