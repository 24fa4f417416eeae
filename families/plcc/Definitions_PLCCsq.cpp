/*
 * Holds the stored field tables of the PLCC square package and footprint records, each built once
 * as a function-local static. Export, import and reset of both records go through their table, so
 * the write order, the start values and the section layout come from one list. Package import
 * takes one more step: after the table import, each E-side range value is read again from the
 * store, with the matching D-side value as its fallback. The footprint constructor switches on the
 * assembly, courtyard and component body outputs before anything is loaded.
 */
#include "families/plcc/Definitions_PLCCsq.h"

#include <array>
#include <vector>

namespace tessaly {

namespace {

using TPackageField = TStoredField<TPLCCPackageDefinition>;
using TFootprintField = TStoredField<TPLCCFootprintDefinition>;

// The E side of each range and the D side whose value it takes when the store has none.
struct TSquarePair {
    // Import looks this name up with Find and dereferences the result directly, so every name here
    // must be a field of the package table.
    const char* EName;
    // Read after the table import, so the fallback is the D value just taken from the store, or
    // its default.
    long double TPLCCPackageDefinition::*D;
};
// Covers the min and max of the lead span, the body size and the row spacing. Each pair is handled
// on its own, so their order does not matter.
constexpr std::array<TSquarePair, 6> cSquarePairs = {{
    {"Emin", &TPLCCPackageDefinition::Dmin},
    {"Emax", &TPLCCPackageDefinition::Dmax},
    {"E1min", &TPLCCPackageDefinition::D1min},
    {"E1max", &TPLCCPackageDefinition::D1max},
    {"E2min", &TPLCCPackageDefinition::D2min},
    {"E2max", &TPLCCPackageDefinition::D2max},
}};

}  // namespace

// ---- Package ----

const TStoredFieldTable<TPLCCPackageDefinition>& TPLCCPackageDefinition::StoredFields() {
    using R = TPLCCPackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe one package: a square 20-lead PLCC of pitch 1.27 mm, its body 8.89 to
    // 9.04 mm on each side. Five leads a side: the 1.27 mm pitch fits no more on that body.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        NoColumn(TPackageField{"SDmin", &R::SDmin, 5.78L}),
        NoColumn(TPackageField{"SDmax", &R::SDmax, 6.53L}),
        NoColumn(TPackageField{"SEmin", &R::SEmin, 5.78L}),
        NoColumn(TPackageField{"SEmax", &R::SEmax, 6.53L}),
        TPackageField{"Bmin", &R::Bmin, 0.33L}.Means("Lead width (B)"),
        {"Bmax", &R::Bmax, 0.53L},
        TPackageField{"Lmin", &R::Lmin, 1.5L}.Means(
            "Lead length (L); without Lmin and Lmax the pads are placed from the spans and E2, D2"),
        {"Lmax", &R::Lmax, 2.0L},
        TPackageField{"Dmin", &R::Dmin, 9.78L}.Means(
            "Lead span, outside to outside of the top and bottom lead rows (D)"),
        {"Dmax", &R::Dmax, 10.03L},
        TPackageField{"Emin", &R::Emin, 9.78L}.Means(
            "Lead span, outside to outside of the left and right lead columns (E)"),
        {"Emax", &R::Emax, 10.03L},
        TPackageField{"D1min", &R::D1min, 8.89L}.Means("Body size, top to bottom (D1)"),
        {"D1max", &R::D1max, 9.04L},
        TPackageField{"E1min", &R::E1min, 8.89L}.Means("Body size, left to right (E1)"),
        {"E1max", &R::E1max, 9.04L},
        TPackageField{"D2min", &R::D2min, 7.87L}.Means(
            "Row spacing: centre distance of the top and bottom lead rows where the J leads rest "
            "on the board (D2); read when the row gives neither Lmin nor Lmax"),
        {"D2max", &R::D2max, 7.87L},
        TPackageField{"E2min", &R::E2min, 7.87L}.Means(
            "Row spacing: centre distance of the left and right lead columns where the J leads "
            "rest on the board (E2); read when the row gives neither Lmin nor Lmax"),
        {"E2max", &R::E2max, 7.87L},
        {"Amax", &R::Amax, 4.57L},
        {"A1min", &R::A1min, 0.58L},
        {"PinCountD", &R::NDref, 5},
        {"PinCountE", &R::NEref, 5},
        TPackageField{"Pitch", &R::Pitch, 1.27L}.Means("Lead pitch (e)"),
        {"F", &B::F, 0.1L},
        {"P", &B::P, 0.1L},
        {"JTmin", &B::JTmin, -0.22L},
        {"JHmin", &B::JHmin, 0.37L},
        {"JSmin", &B::JSmin, 0.01L},
        NoColumn(TPackageField{"CD", &R::CD, 0.25L}),
        NoColumn(TPackageField{"CE", &R::CE, 0.25L}),
        NoColumn(TPackageField{"CSE", &R::CSE, 0.75L}),
        NoColumn(TPackageField{"CSD", &R::CSD, 0.75L}),
        NoColumn(TPackageField{"CB", &R::CB, 0.2L}),
        StoredDensityLevelField<R>(),
    });
    // Built on the first call and shared by export, import and reset. A field added to the list is
    // therefore written, read and reset alike.
    return Table;
}

void TPLCCPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Writes every field of the table under the section built from APrefix.
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TPLCCPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    auto Reader = OpenOptionsReader();
    // Without a reader the record keeps every value it had, D and E sides alike.
    if (!Reader) return;
    const std::string Section = PackageDataSection(APrefix);
    // Must come before the loop: the D sides have to hold their stored values before they serve as
    // the E sides' fallbacks.
    StoredFields().Import(*this, *Reader, Section);
    // For example, a store with Dmin 11.0 and no Emin entry leaves Emin at 11.0, not at its 9.78
    // default.
    for (const TSquarePair& Pair : cSquarePairs) {
        const TStoredField<TPLCCPackageDefinition>& Field = *StoredFields().Find(Pair.EName);
        // The E field is read again from the same section; the D member's current value is passed
        // as the value to use when the store has none.
        Field.Set(*this, ReadStoredValue(*Reader, Section, Field.Name(), TStoredValue(this->*Pair.D)));
    }
}

// Puts back the defaults listed in the table, which describe the 20-lead package.
void TPLCCPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

// ---- Footprint ----

TPLCCFootprintDefinition::TPLCCFootprintDefinition() {
    // These outputs start on for every new record; a later import or reset can change them only if
    // the footprint table stores them.
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
}

// The second list holds the family's own road switch, stored without a package-list column, beside
// the shared switch fields.
const TStoredFieldTable<TPLCCFootprintDefinition>& TPLCCFootprintDefinition::StoredFields() {
    using R = TPLCCFootprintDefinition;
    using B = TFootprintDefinition;
    // The pattern of the default package as stored by an earlier version; the chain recomputes it.
    static const TStoredFieldTable<R> Table(WithFootprintSwitchFields(
        std::vector<TFootprintField>{
            NoColumn(TFootprintField{"PinCountE", &R::NEref, 5}),
            NoColumn(TFootprintField{"PinCountD", &R::NDref, 5}),
            {"ZE", &R::ZEmax, 10.8L},
            {"ZD", &R::ZDmax, 10.8L},
            {"GE", &R::GEmin, 6.2L},
            {"GD", &R::GDmin, 6.2L},
            {"X", &R::Xmax, 0.6L},
            {"Y", &R::Yref, 2.3L},
            {"CE", &R::CEref, 8.5L},
            {"CD", &R::CDref, 8.5L},
            NoColumn(TFootprintField{"Pref", &R::Pref, 1.27L}),
            {"CYExcess", &B::CYExcess, 0.25L},
            {"V1", &B::V1ref, 11.3L},
            {"V2", &B::V2ref, 11.3L},
            {"R1", &B::R1ref, 5.4L},
            {"R2", &B::R2ref, 5.4L},
            {"A", &B::Aref, 9.04L},
            {"B", &B::Bref, 9.04L},
            NoColumn(TFootprintField{"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 4.57L}),
        },
        {NoColumn(TFootprintField{"CalculateUsingIPCFormula", &R::CalculateUsingIPCFormula, true})}));
    // Built once and shared, like the package table.
    return Table;
}

void TPLCCFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TPLCCFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    // Reads straight through the table, with no D to E fallback step as the package record has.
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

void TPLCCFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

}  // namespace tessaly
