/*
 * Builds the field tables through which both DPAK records are exported to and imported from the
 * options store, reset to start values, and read from package lists. The package table and the
 * footprint's stored table are each built once as function-local statics. The batch table starts
 * from the same footprint field list and appends G, C and AX, which are not stored. NoColumn
 * fields travel to and from the store but get no package-list column, and Means attaches a
 * column's descriptive text.
 */
#include "families/dpak/Definitions_DPAK.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace tessaly {

namespace {

using TPackageField = TStoredField<TDPAKPackageDefinition>;
using TFootprintField = TStoredField<TDPAKFootprintDefinition>;

// Returns a fresh list at each call so that the stored table and the batch table can both start
// from it. The pad defaults agree with each other: G1 = Z − 2·Y1 = 10.6 − 3.8 = 6.8, G2 = 10.6 −
// 2·6.9 = −3.2, C1 = (Z − Y1)/2 = 4.35 and C2 = (Z − Y2)/2 = 1.85.
std::vector<TFootprintField> StoredFootprintFields() {
    using R = TDPAKFootprintDefinition;
    using B = TFootprintDefinition;
    // The pattern of the default package; its switches in an order of their own ("CalculateFootprint"
    // before "CalculateFootprintNameAndDescription"), then the silkscreen's as well.
    std::vector<TFootprintField> Fields{
        NoColumn(TFootprintField{"PinCount", &R::Nref, 3}),
        TFootprintField{"Z", &R::Zmax, 10.6L}.Means(
            "Outer land span, outer end of the lead pads to the outer end of the tab pad (Z); "
            "with G, Y1 and Y2"),
        NoColumn(TFootprintField{"G1", &R::G1min, 6.8L}),
        NoColumn(TFootprintField{"G2", &R::G2min, -3.2L}),
        TFootprintField{"Y1", &R::Y1max, 1.9L}.Means("Lead pad length (Y1); with Z, G and Y2"),
        TFootprintField{"Y2", &R::Y2max, 6.9L}.Means("Tab pad length (Y2); with Z, G and Y1"),
        TFootprintField{"X1", &R::X1max, 0.95L}.Means("Lead pad width (X1)"),
        TFootprintField{"X2", &R::X2max, 6.8L}.Means("Tab pad width (X2)"),
        NoColumn(TFootprintField{"C1", &R::C1ref, 4.35L}),
        NoColumn(TFootprintField{"C2", &R::C2ref, 1.85L}),
        NoColumn(TFootprintField{"Pref", &R::Pref, 2.28L}),
        {"A", &B::Aref, 6.7L},
        {"B", &B::Bref, 6.2L},
        NoColumn(TFootprintField{"TrimmedPins", &R::TrimmedPins, "2"}),
        NoColumn(TFootprintField{"TabNumber", &R::TabNumber, 4}),
        NoColumn(TFootprintField{"AssemblyXValue", &R::AssemblyXValue, -2.5L}),
        NoColumn(TFootprintField{"SilkXValue", &R::SilkXValue, -2.5L}),
        {"R1", &B::R1ref, 6.7L},
        {"R2", &B::R2ref, 0.5L},
        {"V1", &B::V1ref, 7.3L},
        {"V2", &B::V2ref, 11.1L},
        {"CYExcess", &B::CYExcess, 0.25L},
        NoColumn(TFootprintField{"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 2.38L}),
    };
    // Every switch and layer flag is appended after the value fields with start value true and
    // without a package-list column, so a package list cannot turn any of them off.
    for (const auto& [Name, Member] : std::initializer_list<std::pair<const char*, bool B::*>>{
             {"CalculateAssembly", &B::CalculateAssembly},
             {"CalculateComponentBody", &B::CalculateComponentBody},
             {"CalculateCompTolerances", &B::CalculateCompTolerances},
             {"CalculateHeelSpacings", &B::CalculateHeelSpacings},
             {"CalculateFootprintValuesFromFillets", &B::CalculateFootprintValuesFromFillets},
             {"CalculateDefaultTolerances", &B::CalculateDefaultTolerances},
             {"CalculateSilkscreen", &B::CalculateSilkscreen},
             {"CalculateCourtyard", &B::CalculateCourtyard},
             {"CalculateCourtyardExcess", &B::CalculateCourtyardExcess},
             {"CalculateFootprint", &B::CalculateFootprint},
             {"CalculateFootprintNameAndDescription", &B::CalculateFootprintNameAndDescription},
             {"AssemblyEnabled", &B::AssemblyEnabled},
             {"CourtyardEnabled", &B::CourtyardEnabled},
             {"ComponentBodyEnabled", &B::ComponentBodyEnabled},
             {"SilkscreenEnabled", &B::SilkscreenEnabled},
         })
        Fields.push_back(NoColumn(TFootprintField{Name, Member, true}));
    // The push order here is the order in which the fields are written to the store section.
    return Fields;
}

}  // namespace

// ---- Package ----

const TStoredFieldTable<TDPAKPackageDefinition>& TDPAKPackageDefinition::StoredFields() {
    using R = TDPAKPackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe one package: a D-PAK of three leads at pitch 2.28 mm, lead 2 trimmed
    // and the tab numbered 4.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        TPackageField{"Hmin", &R::Hmin, 9.55L}.Means(
            "Overall length, lead tips to the far end of the tab (H)"),
        {"Hmax", &R::Hmax, 9.85L},
        NoColumn(TPackageField{"S1min", &R::S1min, 7.55L}),
        NoColumn(TPackageField{"S1max", &R::S1max, 8.32L}),
        NoColumn(TPackageField{"S2min", &R::S2min, -2.45L}),
        NoColumn(TPackageField{"S2max", &R::S2max, -1.68L}),
        TPackageField{"Bmin", &R::Bmin, 0.65L}.Means("Lead width (B)"),
        {"Bmax", &R::Bmax, 0.85L},
        TPackageField{"Dmin", &R::Dmin, 6.2L}.Means("Body length, from the lead side to the tab side (D)"),
        {"Dmax", &R::Dmax, 6.2L},
        TPackageField{"Emin", &R::Emin, 6.72L}.Means("Body width, along the lead column (E)"),
        {"Emax", &R::Emax, 6.72L},
        TPackageField{"Lmin", &R::Lmin, 0.5L}.Means("Lead foot length (L)"),
        {"Lmax", &R::Lmax, 1.0L},
        TPackageField{"L2min", &R::L2min, 5.5L}.Means(
            "Tab length along the package (L2); where either is 0 or less, L3 plus L4"),
        {"L2max", &R::L2max, 6.0L},
        TPackageField{"B2min", &R::B2min, 6.22L}.Means("Tab width (B2)"),
        {"B2max", &R::B2max, 6.72L},
        TPackageField{"L3min", &R::L3min, 1.17L}.Means("Tab overhang beyond the body (L3)"),
        {"L3max", &R::L3max, 0.0L},
        TPackageField{"L4min", &R::L4min, 0.0L}.Means(
            "Tab length under the body (L4); with L3 it gives the tab length when the row has no "
            "L2min, L2max"),
        {"L4max", &R::L4max, 0.0L},
        {"Amax", &R::Amax, 2.38L},
        {"A1min", &R::A1min, 0.0L},
        // A package list gives the pin count with the tab.
        NoColumn(TPackageField{"PinCount", &R::Nref, 3}),
        TPackageField{"TrimmedPins", &R::TrimmedPins, "2"}.Means(
            "Lead numbers without a pad (trimmed leads), comma-separated; the column must be "
            "there, the cell may be empty"),
        // Any whole number: the tab pad is named by its decimal text.
        TPackageField{"TabNumber", &R::TabNumber, 4}.Means("Pad number of the tab pad"),
        TPackageField{"Pitch", &R::Pitch, 2.28L}.Means("Lead pitch (e)"),
        {"F", &B::F, 0.1L},
        {"P", &B::P, 0.1L},
        {"JTmin", &B::JTmin, 0.36L},
        {"JH1min", &R::JH1min, 0.37L},
        {"JH2min", &R::JH2min, 0.37L},
        {"JS1min", &R::JS1min, 0.03L},
        {"JS2min", &R::JS2min, 0.03L},
        NoColumn(TPackageField{"CH", &R::CH, 0.3L}),
        NoColumn(TPackageField{"CS1", &R::CS1, 0.77L}),
        NoColumn(TPackageField{"CS2", &R::CS2, 0.77L}),
        NoColumn(TPackageField{"CB", &R::CB, 0.2L}),
        NoColumn(TPackageField{"CB2", &R::CB2, 0.5L}),
        StoredDensityLevelField<R>(),
    });
    // The table is built on the first call and shared afterwards. Its defaults agree as heel
    // spacings: S1min = Hmin − 2·Lmax = 9.55 − 2.0 = 7.55, and S2min = Hmin − 2·L2max = 9.55 −
    // 12.0 = −2.45, which is negative because the tab is longer than half the overall length.
    return Table;
}

void TDPAKPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Writes every field of the table, in table order, into the package section named from the
    // prefix.
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TDPAKPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    // Reads each field back from the same section; a field that is absent falls back to the
    // table's start value.
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

// Sets every field to its start value in the table, so a reset yields the default D-PAK described
// above.
void TDPAKPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

// ---- Footprint ----

TDPAKFootprintDefinition::TDPAKFootprintDefinition() {
    // These four layer flags start true here, matching their stored start value, so a fresh record
    // and a reset one draw the same layers.
    AssemblyEnabled = true;
    CourtyardEnabled = true;
    ComponentBodyEnabled = true;
    SilkscreenEnabled = true;
}

const TStoredFieldTable<TDPAKFootprintDefinition>& TDPAKFootprintDefinition::StoredFields() {
    // Built once from the shared list; G, C and AX are left out, so they are never stored.
    static const TStoredFieldTable<TDPAKFootprintDefinition> Table(StoredFootprintFields());
    return Table;
}

const TStoredFieldTable<TDPAKFootprintDefinition>& TDPAKFootprintDefinition::BatchColumns() {
    using R = TDPAKFootprintDefinition;
    // The immediately invoked lambda builds the batch table once, on the first call.
    static const TStoredFieldTable<R> Table([] {
        std::vector<TFootprintField> Fields = StoredFootprintFields();
        // The extra columns go at the end, after every stored column, and all start at 0; only AX
        // is marked Signed.
        Fields.insert(Fields.end(),
                      {TFootprintField{"G", &R::Gmin, 0.0L}.Means(
                           "Inner land span (G); with Z, Y1 and Y2, from which the pads follow"),
                       TFootprintField{"C", &R::Cref, 0.0L}.Means(
                           "Distance from the centre of the lead pads to the centre of the tab pad (C)"),
                       // An offset from the tab pad's edge: the body may begin on either side of it.
                       TFootprintField{"AX", &R::AXref, 0.0L}.Signed()});
        return Fields;
    }());
    return Table;
}

void TDPAKFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Writes every stored footprint field into the footprint section named from the prefix.
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TDPAKFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    // A stored field that is absent from the section takes its table start value.
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

// Does not touch Gmin, Cref, AXref or the Given flags, since they are not in the stored table.
void TDPAKFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

}  // namespace tessaly
