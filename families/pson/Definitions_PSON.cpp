#include "families/pson/Definitions_PSON.h"

#include <algorithm>
#include <vector>

#include "families/nolead/NoLeadKit.h"

namespace tessaly {

namespace {

using TPackageField = TStoredField<TPSONPackageDefinition>;
using TFootprintField = TStoredField<TPSONFootprintDefinition>;

// The field as the store keeps it, but no package-list column supplies it.
TPackageField NoColumn(const TPackageField& Field) { return Field.WithColumn(""); }

}  // namespace

// ---- Package ----

TPSONPackageDefinition::TPSONPackageDefinition() { Pitch = 0.5L; }

const TStoredFieldTable<TPSONPackageDefinition>& TPSONPackageDefinition::StoredFields() {
    using R = TPSONPackageDefinition;
    using D = TDualNoLeadPackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe a 10-pin package 2.5 by 3.5 mm, 1.0 mm high, pulled back up to 0.15,
    // without a thermal pad.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        {"Bmin", &D::Bmin, 0.18L},
        {"Bmax", &D::Bmax, 0.3L},
        {"Lmin", &D::Lmin, 0.45L},
        {"Lmax", &D::Lmax, 0.65L},
        {"L1min", &D::L1min, 0.0L},
        {"L1max", &D::L1max, 0.15L},
        {"Emin", &D::Emin, 2.4L},
        {"Emax", &D::Emax, 2.6L},
        {"Dmin", &D::Dmin, 3.4L},
        {"Dmax", &D::Dmax, 3.6L},
        {"E2min", &D::E2min, 0.0L},
        {"E2max", &D::E2max, 0.0L},
        {"D2min", &D::D2min, 0.0L},
        {"D2max", &D::D2max, 0.0L},
        {"Amax", &D::Amax, 1.0L},
        {"A1min", &D::A1min, 0.0L},
        {"PinCount", &D::PinCount, 10},
        {"Pitch", &D::Pitch, 0.5L},
        {"F", &B::F, 0.1L},
        {"P", &B::P, 0.1L},
        {"Periphery", &R::Periphery, 0.0L},
        NoColumn(TPackageField{"CE", &D::CE, 0.66L}),
        NoColumn(TPackageField{"CS", &D::CS, 1.4L}),
        NoColumn(TPackageField{"CB", &D::CB, 0.2L}),
        StoredDensityLevelField<R>(),
        {"AbsentPins", &D::AbsentPins, ""},
        NoColumn(TPackageField{"ThermalPadExists", &B::ThermalPadExists, false}),
    });
    return Table;
}

void TPSONPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TPSONPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

void TPSONPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

std::string TPSONPackageDefinition::AsString() const { return StoredValuesAsString(*this); }

// ---- Footprint ----

TPSONFootprintDefinition::TPSONFootprintDefinition() { Pref = 0.5L; }

const TStoredFieldTable<TPSONFootprintDefinition>& TPSONFootprintDefinition::StoredFields() {
    static const TStoredFieldTable<TPSONFootprintDefinition> Table([] {
        std::vector<TFootprintField> Fields = DualNoLeadFootprintFields<TPSONFootprintDefinition>(10, 0.5L);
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
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TPSONFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

void TPSONFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

std::string TPSONFootprintDefinition::AsString() const { return StoredValuesAsString(*this); }

}  // namespace tessaly
