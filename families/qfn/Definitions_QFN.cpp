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
        {"Bmin", &Q::Bmin, 0.18L},
        {"Bmax", &Q::Bmax, 0.3L},
        {"Lmin", &Q::Lmin, 0.35L},
        {"Lmax", &Q::Lmax, 0.75L},
        {"L1min", &Q::L1min, 0.0L},
        {"L1max", &Q::L1max, 0.0L},
        {"L2", &Q::L2, 0.0L},
        {"B2", &Q::B2, 0.0L},
        {"B3", &Q::B3, 0.0L},
        {"B4", &Q::B4, 0.0L},
        {"B5", &Q::B5, 0.0L},
        {"G3", &Q::G3min, 1.7L},
        {"G4", &Q::G4min, 0.7L},
        {"G5", &Q::G5min, 1.7L},
        {"G6", &Q::G6min, 0.7L},
        {"Emin", &Q::Emin, 3.85L},
        {"Emax", &Q::Emax, 4.15L},
        {"Dmin", &Q::Dmin, 3.85L},
        {"Dmax", &Q::Dmax, 4.15L},
        {"E2min", &Q::E2min, 3.85L},
        {"E2max", &Q::E2max, 4.15L},
        {"D2min", &Q::D2min, 2.1L},
        {"D2max", &Q::D2max, 2.3L},
        {"Amax", &Q::Amax, 0.8L},
        {"A1min", &Q::A1min, 0.01L},
        {"cmin", &R::Cmin, 0.2L},
        {"cmax", &R::Cmax, 0.2L},
        {"PinCountE", &Q::NEref, 3},
        {"PinCountD", &Q::NDref, 4},
        {"PitchE", &Q::PitchE, 0.5L},
        {"PitchD", &Q::PitchD, 0.5L},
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
        {"CH", &Q::CH, 0.0L},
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
