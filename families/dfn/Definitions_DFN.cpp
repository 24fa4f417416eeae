/*
 * Builds the stored-field tables of the DFN package and footprint records and moves both records
 * to and from the options store through them. Each table is a function-local static, built on
 * first use and shared by export, import, reset and AsString, so a table's order is also its write
 * order. The footprint's CalculateCourtyardExcess switch lies outside its table: import reads it
 * on its own and reset sets it to true, while export leaves it alone.
 */
#include "families/dfn/Definitions_DFN.h"

#include <variant>
#include <vector>

#include "families/kits/nolead/NoLeadKit.h"

namespace tessaly {

namespace {

using TFootprintField = TStoredField<TDFNFootprintDefinition>;

// The key under which import finds the footprint's courtyard-excess switch in the footprint
// section.
constexpr const char* cReadOnlySwitch = "CalculateCourtyardExcess";

}  // namespace

// ---- Package ----

const TStoredFieldTable<TDFNPackageDefinition>& TDFNPackageDefinition::StoredFields() {
    using R = TDFNPackageDefinition;
    // The defaults describe a 3-lead package 1.0 by 0.6 mm, 0.45 mm high. No calculation uses Amin,
    // and no page shows it: it stays below Amax, so that a check of the range never refuses a
    // package the user cannot mend.
    static const TStoredFieldTable<R> Table{
        TStoredField<R>{"Dmin", &R::Dmin, 0.55L}.Means("Body length along the lead columns (D)"),
        {"Dmax", &R::Dmax, 0.65L},
        TStoredField<R>{"Emin", &R::Emin, 0.95L}.Means("Body width across the two lead columns (E)"),
        {"Emax", &R::Emax, 1.05L},
        TStoredField<R>{"b1min", &R::b1min, 0.1L}.Means(
            "Width of the small leads (b1); 3- and 4-lead packages"),
        {"b1max", &R::b1max, 0.2L},
        TStoredField<R>{"L1min", &R::L1min, 0.2L}.Means(
            "Length of the small leads (L1); 3- and 4-lead packages"),
        {"L1max", &R::L1max, 0.3L},
        TStoredField<R>{"b2min", &R::b2min, 0.45L}.Means(
            "Width of the large leads (b2); 2- and 3-lead packages"),
        {"b2max", &R::b2max, 0.55L},
        TStoredField<R>{"L2min", &R::L2min, 0.2L}.Means(
            "Length of the large leads (L2); 2- and 3-lead packages"),
        {"L2max", &R::L2max, 0.3L},
        {"Amax", &R::Amax, 0.45L},
        {"Amin", &R::Amin, 0.4L},
        {"A1max", &R::A1max, 0.05L},
        {"A1min", &R::A1min, 0.0L},
        {"PinCount", &R::PinCount, 3, cMinDFNPinCount, cMaxDFNPinCount},
        TStoredField<R>{"e1", &R::e1, 0.65L}.Means(
            "Distance between the left and the right lead column (e1)"),
        // Below zero the right lead column lies left of the body centre.
        TStoredField<R>{"e2", &R::e2, 0.325L}.Signed().Means(
            "Distance from the body centre to the right lead column (e2)"),
        TStoredField<R>{"e", &R::e, 0.35L}.Means(
            "Pitch of the two leads of one column (e); 3- and 4-lead packages"),
        StoredDensityLevelField<R>(),
        // The batch reads no goal: the density level's or the wizard's stands.
        TStoredField<R>{"Periphery", &R::Periphery, 0.0L}.WithColumn(""),
    };
    // Every call returns this one table, so its defaults and ranges hold for the whole run.
    return Table;
}

void TDFNPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Writes the fields in table order into the package section named from the prefix.
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TDFNPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    // Reads back the section the export writes, through the same field list.
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

// After a reset the record describes the default 3-lead package; for example, Emin 0.95 and Emax
// 1.05 give a mean body width of 1.0.
void TDFNPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

std::string TDFNPackageDefinition::AsString() const { return StoredValuesAsString(*this); }

// ---- Footprint ----

const TStoredFieldTable<TDFNFootprintDefinition>& TDFNFootprintDefinition::StoredFields() {
    using R = TDFNFootprintDefinition;
    using B = TFootprintDefinition;
    using F = TFootprintField;
    // The lands of the default package at the nominal level; the outlines start empty.
    static const TStoredFieldTable<R> Table([] {
        // C, C1 and C2 start at the default package's e, e1 and e2 (0.35, 0.65, 0.325), and
        // CompSubType 1 matches its 3 leads; the range runs from DFNSubTypeOfPinCount(2) = 0 to
        // DFNSubTypeOfPinCount(4) = 2.
        std::vector<F> Fields = {
            {"A", &B::Aref, 0.0L},
            {"B", &B::Bref, 0.0L},
            {"C", &R::C, 0.35L},
            {"C1", &R::C1, 0.65L},
            {"C2", &R::C2, 0.325L},
            {"R1", &B::R1ref, 0.0L},
            {"R2", &B::R2ref, 0.0L},
            {"V1", &B::V1ref, 0.0L},
            {"V2", &B::V2ref, 0.0L},
            {"X1", &R::X1, 0.15L},
            {"Y1", &R::Y1, 0.25L},
            {"X2", &B::E2tref, 0.25L},
            {"Y2", &B::D2tref, 0.5L},
            {"CompSubType", &R::CompSubType, 1, DFNSubTypeOfPinCount(cMinDFNPinCount),
             DFNSubTypeOfPinCount(cMaxDFNPinCount)},
            {"CalculateAssembly", &B::CalculateAssembly, true},
            {"CalculateComponentBody", &B::CalculateComponentBody, true},
            {"CalculateCompTolerances", &B::CalculateCompTolerances, true},
            {"CalculateSilkscreen", &B::CalculateSilkscreen, true},
            {"CalculateCourtyard", &B::CalculateCourtyard, true},
            {"CalculateFootprintNameAndDescription", &B::CalculateFootprintNameAndDescription, true},
            {"CalculateFootprint", &B::CalculateFootprint, true},
            {"AssemblyEnabled", &B::AssemblyEnabled, true},
            {"CourtyardEnabled", &B::CourtyardEnabled, true},
            {"ComponentBodyEnabled", &B::ComponentBodyEnabled, true},
        };
        // Empties the column of every field, so the batch supplies none of the footprint values
        // from a package list.
        for (F& Field : Fields) Field = Field.WithColumn("");
        // The lambda runs once, when the static is constructed, so the table can stay const.
        return Fields;
    }());
    return Table;
}

void TDFNFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TDFNFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    const std::string Section = FootprintDataSection(APrefix);
    // The table's fields come first; the switch outside the table is read after them, from the
    // same section.
    StoredFields().ImportFromOptionsManager(*this, Section);
    // Without an options reader the switch keeps its current value; a stored value that is not a
    // bool makes std::get throw std::bad_variant_access.
    if (auto Reader = OpenOptionsReader())
        CalculateCourtyardExcess = std::get<bool>(ReadStoredValue(*Reader, Section, cReadOnlySwitch, true));
}

void TDFNFootprintDefinition::Reset_ToStartValues() {
    StoredFields().ResetToStartValues(*this);
    // The table does not hold this switch, so without this line a reset would leave whatever the
    // last import read.
    CalculateCourtyardExcess = true;
}

std::string TDFNFootprintDefinition::AsString() const { return StoredValuesAsString(*this); }

}  // namespace tessaly
