/*
 * Defines the PSON package and footprint records' stored-field tables and routes each record's
 * options-store export, import, reset and string dump through them. Each table is built once as a
 * function-local static and lists every stored field with its key, member pointer and start value.
 * Package fields may carry a column meaning, or be kept out of the batch columns with NoColumn.
 * The footprint table starts from the dual no-lead footprint fields and adds the fill switch right
 * after the component-tolerance switch.
 */
#include "families/pson/Definitions_PSON.h"

#include <algorithm>
#include <vector>

#include "families/kits/nolead/NoLeadKit.h"

namespace tessaly {

namespace {

using TPackageField = TStoredField<TPSONPackageDefinition>;
using TFootprintField = TStoredField<TPSONFootprintDefinition>;

}  // namespace

// ---- Package ----

TPSONPackageDefinition::TPSONPackageDefinition() { Pitch = 0.5L; }

// Member pointers reach three levels, R, the dual no-lead base D and the package base B, so one
// table covers inherited fields; Periphery is the only field of R itself.
const TStoredFieldTable<TPSONPackageDefinition>& TPSONPackageDefinition::StoredFields() {
    using R = TPSONPackageDefinition;
    using D = TDualNoLeadPackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe a 10-pin package 2.5 by 3.5 mm, 1.0 mm high, pulled back up to 0.15,
    // without a thermal pad.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        TPackageField{"Bmin", &D::Bmin, 0.18L}.Means("Terminal width (B)"),
        {"Bmax", &D::Bmax, 0.3L},
        TPackageField{"Lmin", &D::Lmin, 0.45L}.Means("Terminal length (L)"),
        {"Lmax", &D::Lmax, 0.65L},
        TPackageField{"L1min", &D::L1min, 0.0L}.Means(
            "Pull-back, a terminal's outer end to the body edge (L1)"),
        {"L1max", &D::L1max, 0.15L},
        TPackageField{"Emin", &D::Emin, 2.4L}.Means(
            "Body width across the terminal rows, the terminal span before the pull-back (E)"),
        {"Emax", &D::Emax, 2.6L},
        TPackageField{"Dmin", &D::Dmin, 3.4L}.Means("Body length along the terminal rows (D)"),
        {"Dmax", &D::Dmax, 3.6L},
        TPackageField{"E2min", &D::E2min, 0.0L}.Means(
            "Exposed thermal pad width across the rows (E2); all four E2 and D2 values, or none"),
        {"E2max", &D::E2max, 0.0L},
        TPackageField{"D2min", &D::D2min, 0.0L}.Means("Exposed thermal pad length along the rows (D2)"),
        {"D2max", &D::D2max, 0.0L},
        {"Amax", &D::Amax, 1.0L},
        {"A1min", &D::A1min, 0.0L},
        TPackageField{"PinCount", &D::PinCount, 10}.Means(
            "Number of terminals, both rows together, the thermal pad not counted"),
        TPackageField{"Pitch", &D::Pitch, 0.5L}.Means("Terminal pitch (e)"),
        {"F", &B::F, 0.1L},
        {"P", &B::P, 0.1L},
        TPackageField{"Periphery", &R::Periphery, 0.0L}.Means(
            "Solder fillet goal around each terminal, the family's only goal; given, it stands instead "
            "of the density level's"),
        NoColumn(TPackageField{"CE", &D::CE, 0.66L}),
        NoColumn(TPackageField{"CS", &D::CS, 1.4L}),
        NoColumn(TPackageField{"CB", &D::CB, 0.2L}),
        StoredDensityLevelField<R>(),
        {"AbsentPins", &D::AbsentPins, ""},
        NoColumn(TPackageField{"ThermalPadExists", &B::ThermalPadExists, false}),
    });
    // The table is built on the first call and shared by every later call and every record.
    return Table;
}

void TPSONPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Export and import use the same table and section, so each value is read back under the key
    // it was written with.
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TPSONPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

// Each field gets its table start value, for example Bmin 0.18 and PinCount 10.
void TPSONPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

std::string TPSONPackageDefinition::AsString() const { return StoredValuesAsString(*this); }

// ---- Footprint ----

TPSONFootprintDefinition::TPSONFootprintDefinition() { Pref = 0.5L; }

// The footprint table reuses the kit's field list, made with 10 pins at pitch 0.5, and splices in
// one extra field.
const TStoredFieldTable<TPSONFootprintDefinition>& TPSONFootprintDefinition::StoredFields() {
    static const TStoredFieldTable<TPSONFootprintDefinition> Table([] {
        std::vector<TFootprintField> Fields = DualNoLeadFootprintFields<TPSONFootprintDefinition>(10, 0.5L);
        // The kit's list must contain "CalculateCompTolerances"; the new field goes one past it,
        // keeping the kit's order for every other field.
        const auto After = std::find_if(Fields.begin(), Fields.end(), [](const TFootprintField& Field) {
            return Field.Name() == "CalculateCompTolerances";
        });
        Fields.insert(
            After + 1,
            TFootprintField("CalculateFill", &TFootprintDefinition::CalculateFill, true).WithColumn(""));
        return Fields;
    }());
    return Table;
}

void TPSONFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    // Same table and section for writing and reading, under the footprint data section of APrefix.
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TPSONFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

// Puts every footprint field, including "CalculateFill", back to its start value, true for the
// fill switch.
void TPSONFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

std::string TPSONFootprintDefinition::AsString() const { return StoredValuesAsString(*this); }

}  // namespace tessaly
