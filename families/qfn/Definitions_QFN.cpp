#include "families/qfn/Definitions_QFN.h"

#include <vector>

#include "families/nolead/NoLeadKit.h"

namespace tessaly {

namespace {

using TPackageField = TStoredField<TQFNPackageDefinition>;

// The field as the store keeps it, but no package-list column supplies it.
template <class TField>
TField NoColumn(const TField& Field) {
    return Field.WithColumn("");
}

}  // namespace

// ---- Package ----

const TStoredFieldTable<TQFNPackageDefinition>& TQFNPackageDefinition::StoredFields() {
    using R = TQFNPackageDefinition;
    using Q = TQuadNoLeadPackageDefinition;
    using B = TPackageDefinition;
    // The defaults describe a 14-pin 4 mm square package, 0.8 mm high, with a thermal pad.
    static const TStoredFieldTable<R> Table(std::vector<TPackageField>{
        NoColumn(TPackageField{"SEmin", &Q::SEmin, 2.35L}),
        NoColumn(TPackageField{"SEmax", &Q::SEmax, 2.99L}),
        NoColumn(TPackageField{"SDmin", &Q::SDmin, 2.35L}),
        NoColumn(TPackageField{"SDmax", &Q::SDmax, 2.99L}),
        TPackageField{"Bmin", &Q::Bmin, 0.18L}.Means("Lead width (b)"),
        {"Bmax", &Q::Bmax, 0.3L},
        TPackageField{"Lmin", &Q::Lmin, 0.35L}.Means("Lead length (L)"),
        {"Lmax", &Q::Lmax, 0.75L},
        TPackageField{"L1min", &Q::L1min, 0.0L}.Means("Lead pull-back from the body edge (L1)"),
        {"L1max", &Q::L1max, 0.0L},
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
        TPackageField{"Emin", &Q::Emin, 3.85L}.Means("Body span along x (E)"),
        {"Emax", &Q::Emax, 4.15L},
        TPackageField{"Dmin", &Q::Dmin, 3.85L}.Means("Body span along y (D)"),
        {"Dmax", &Q::Dmax, 4.15L},
        TPackageField{"E2min", &Q::E2min, 3.85L}.Means("Thermal pad width along x (E2)"),
        {"E2max", &Q::E2max, 4.15L},
        TPackageField{"D2min", &Q::D2min, 2.1L}.Means("Thermal pad length along y (D2)"),
        {"D2max", &Q::D2max, 2.3L},
        {"Amax", &Q::Amax, 0.8L},
        {"A1min", &Q::A1min, 0.01L},
        TPackageField{"cmin", &R::Cmin, 0.2L}.Means("Lead height (c)"),
        {"cmax", &R::Cmax, 0.2L},
        TPackageField{"PinCountE", &Q::NEref, 3}.Means("Pins on each E side (top and bottom)"),
        TPackageField{"PinCountD", &Q::NDref, 4}.Means("Pins on each D side (left and right)"),
        TPackageField{"PitchE", &Q::PitchE, 0.5L}.Means("Pin pitch along the E sides (e)"),
        TPackageField{"PitchD", &Q::PitchD, 0.5L}.Means("Pin pitch along the D sides (e1)"),
        {"F", &B::F, 0.1L},
        {"P", &B::P, 0.1L},
        {"JTmin", &B::JTmin, 0.33L},
        {"JHmin", &B::JHmin, -0.21L},
        {"JSmin", &B::JSmin, -0.03L},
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

void TQFNPackageDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, PackageDataSection(APrefix));
}

void TQFNPackageDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, PackageDataSection(APrefix));
}

void TQFNPackageDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

std::string TQFNPackageDefinition::AsString() const { return StoredValuesAsString(*this); }

// ---- Footprint ----

TQFNFootprintDefinition::TQFNFootprintDefinition() {
    CYExcess = 0.25L;
    V1ref = 19.4L;
    V2ref = 25.4L;
    R1ref = 14.2L;
    R2ref = 20.2L;
    Aref = 14.0L;
    Bref = 20.0L;
    SetMaxHeight(3.55L);
}

const TStoredFieldTable<TQFNFootprintDefinition>& TQFNFootprintDefinition::StoredFields() {
    static const TStoredFieldTable<TQFNFootprintDefinition> Table(
        QuadNoLeadFootprintFields<TQFNFootprintDefinition>(3));
    return Table;
}

void TQFNFootprintDefinition::Export_ToOptionsManager(const std::string& APrefix) {
    StoredFields().ExportToOptionsManager(*this, FootprintDataSection(APrefix));
}

void TQFNFootprintDefinition::Import_FromOptionsManager(const std::string& APrefix) {
    StoredFields().ImportFromOptionsManager(*this, FootprintDataSection(APrefix));
}

void TQFNFootprintDefinition::Reset_ToStartValues() { StoredFields().ResetToStartValues(*this); }

std::string TQFNFootprintDefinition::AsString() const { return StoredValuesAsString(*this); }

}  // namespace tessaly
