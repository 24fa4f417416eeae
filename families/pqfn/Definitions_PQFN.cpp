#include "families/pqfn/Definitions_PQFN.h"

#include <vector>

#include "families/nolead/NoLeadKit.h"

namespace tessaly {

namespace {

using TPackageField = TStoredField<TPQFNPackageDefinition>;

// The field as the store keeps it, but no package-list column supplies it.
TPackageField NoColumn(const TPackageField& Field) { return Field.WithColumn(""); }

}  // namespace

// ---- Package ----

const TStoredFieldTable<TPQFNPackageDefinition>& TPQFNPackageDefinition::StoredFields() {
    using R = TPQFNPackageDefinition;
    using Q = TQuadNoLeadPackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe a 16-pin 4 mm square package, 1.0 mm high, with pull-back leads and a
    // thermal pad. The thermal pad is as wide as it is long: a pad wider than the body leaves the
    // leads no land.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        NoColumn(TPackageField{"SEmin", &Q::SEmin, 2.35L}),
        NoColumn(TPackageField{"SEmax", &Q::SEmax, 2.99L}),
        NoColumn(TPackageField{"SDmin", &Q::SDmin, 2.35L}),
        NoColumn(TPackageField{"SDmax", &Q::SDmax, 2.99L}),
        TPackageField{"Bmin", &Q::Bmin, 0.18L}.Means("Lead width (b)"),
        {"Bmax", &Q::Bmax, 0.3L},
        TPackageField{"Lmin", &Q::Lmin, 0.45L}.Means("Lead length (L)"),
        {"Lmax", &Q::Lmax, 0.65L},
        TPackageField{"L1min", &Q::L1min, 0.0L}.Means("Lead pull-back from the body edge (L1)"),
        {"L1max", &Q::L1max, 0.15L},
        TPackageField{"L2", &Q::L2, 0.0L}.Means("Width of the power and ground bars (L2)"),
        TPackageField{"B2", &Q::B2, 0.0L}.Means("Length of the first power bar (B2)"),
        TPackageField{"B3", &Q::B3, 0.0L}.Means("Length of the second power bar (B3)"),
        TPackageField{"B4", &Q::B4, 0.0L}.Means("Length of the first ground bar (B4)"),
        TPackageField{"B5", &Q::B5, 0.0L}.Means("Length of the second ground bar (B5)"),
        TPackageField{"G3", &Q::G3min, 1.7L}.Means(
            "Spacing of the first power bars, inner edge to inner edge (G3)"),
        TPackageField{"G4", &Q::G4min, 0.7L}.Means(
            "Spacing of the second power bars, inner edge to inner edge (G4)"),
        TPackageField{"G5", &Q::G5min, 1.7L}.Means(
            "Spacing of the first ground bars, inner edge to inner edge (G5)"),
        TPackageField{"G6", &Q::G6min, 0.7L}.Means(
            "Spacing of the second ground bars, inner edge to inner edge (G6)"),
        TPackageField{"Emin", &Q::Emin, 3.9L}.Means("Body span along x (E)"),
        {"Emax", &Q::Emax, 4.1L},
        TPackageField{"Dmin", &Q::Dmin, 3.9L}.Means("Body span along y (D)"),
        {"Dmax", &Q::Dmax, 4.1L},
        TPackageField{"E2min", &Q::E2min, 2.1L}.Means("Thermal pad width along x (E2)"),
        {"E2max", &Q::E2max, 2.3L},
        TPackageField{"D2min", &Q::D2min, 2.1L}.Means("Thermal pad length along y (D2)"),
        {"D2max", &Q::D2max, 2.3L},
        {"Amax", &Q::Amax, 1.0L},
        {"A1min", &Q::A1min, 0.0L},
        TPackageField{"PinCountE", &Q::NEref, 4}.Means("Pins on each E side (top and bottom)"),
        TPackageField{"PinCountD", &Q::NDref, 4}.Means("Pins on each D side (left and right)"),
        TPackageField{"PitchE", &Q::PitchE, 0.5L}.Means("Pin pitch along the E sides (e)"),
        TPackageField{"PitchD", &Q::PitchD, 0.5L}.Means("Pin pitch along the D sides (e1)"),
        {"F", &B::F, 0.1L},
        {"P", &B::P, 0.1L},
        TPackageField{"Periphery", &R::Periphery, 0.0L}.Means(
            "Periphery goal: added on each side to the outer land span and the land width and taken off the "
            "inner span; given, it replaces the density level's goal"),
        NoColumn(TPackageField{"CD", &Q::CD, 0.3L}),
        NoColumn(TPackageField{"CE", &Q::CE, 0.3L}),
        NoColumn(TPackageField{"CSD", &Q::CSD, 0.64L}),
        NoColumn(TPackageField{"CSE", &Q::CSE, 0.64L}),
        NoColumn(TPackageField{"CB", &Q::CB, 0.12L}),
        TPackageField{"CH", &Q::CH, 0.0L}.Means("Chamfer of the body corners; 0: square corners"),
        StoredDensityLevelField<R>(),
        NoColumn(TPackageField{"PowerBarsExist", &Q::PowerBarsExist, false}),
    });
    return Table;
}

void TPQFNPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TPQFNPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

void TPQFNPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

std::string TPQFNPackageDefinition::AsString() const { return StoredValuesAsString(*this); }

// ---- Footprint ----

const TStoredFieldTable<TPQFNFootprintDefinition>& TPQFNFootprintDefinition::StoredFields() {
    static const TStoredFieldTable<TPQFNFootprintDefinition> Table(
        QuadNoLeadFootprintFields<TPQFNFootprintDefinition>(4));
    return Table;
}

void TPQFNFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TPQFNFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

void TPQFNFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

std::string TPQFNFootprintDefinition::AsString() const { return StoredValuesAsString(*this); }

}  // namespace tessaly
