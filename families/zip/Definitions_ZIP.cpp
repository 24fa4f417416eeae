#include "families/zip/Definitions_ZIP.h"

#include <vector>

#include "families/throughhole/ThroughHoleColumns.h"

namespace tessaly {

const TStoredFieldTable<TZIPPackageDefinition>& TZIPPackageDefinition::StoredFields() {
    using R = TZIPPackageDefinition;
    static const TStoredFieldTable<R> Table(std::vector<TStoredField<R>>{
        {"PinCount", &R::PinCount, 0},      {"Pitch", &R::Pitch, 0.0L},
        {"Pitch1", &R::Pitch1, 0.0L},       {"Emin", &R::Emin, 0.0L},
        {"Emax", &R::Emax, 0.0L},           {"Dmin", &R::Dmin, 0.0L},
        {"Dmax", &R::Dmax, 0.0L},           {"L1min", &R::L1min, 0.0L},
        {"L1max", &R::L1max, 0.0L},         {"Amin", &R::Amin, 0.0L},
        {"Amax", &R::Amax, 0.0L},           {"Bmin", &R::Bmin, 0.0L},
        {"Bmax", &R::Bmax, 0.0L},           {"B1min", &R::B1min, 0.0L},
        {"B1max", &R::B1max, 0.0L},         {"Hmin", &R::Hmin, 0.0L},
        {"Hmax", &R::Hmax, 0.0L},           {"H2min", &R::H2min, 0.0L},
        {"H2max", &R::H2max, 0.0L},         {"N2min", &R::N2min, 0.0L},
        {"N2max", &R::N2max, 0.0L},         {"Y2min", &R::Y2min, 0.0L},
        {"Y2max", &R::Y2max, 0.0L},         {"H3min", &R::H3min, 0.0L},
        {"H3max", &R::H3max, 0.0L},         {"H4min", &R::H4min, 0.0L},
        {"H4max", &R::H4max, 0.0L},         {"N4min", &R::N4min, 0.0L},
        {"N4max", &R::N4max, 0.0L},         {"Y4min", &R::Y4min, 0.0L},
        {"Y4max", &R::Y4max, 0.0L},         {"Nmin", &R::Nmin, 0.0L},
        {"Nmax", &R::Nmax, 0.0L},           {"Smin", &R::Smin, 0.0L},
        {"Smax", &R::Smax, 0.0L},           {"S1min", &R::S1min, 0.0L},
        {"S1max", &R::S1max, 0.0L},         {"cmin", &R::cmin, 0.0L},
        {"cmax", &R::cmax, 0.0L},           {"RowSpacing", &R::RowSpacing, 0.0L},
        {"AbsentPins", &R::AbsentPins, ""},
    });
    return Table;
}

const TStoredFieldTable<TZIPFootprintDefinition>& TZIPFootprintDefinition::StoredFields() {
    using R = TZIPFootprintDefinition;
    static const TStoredFieldTable<R> Table(ThroughHoleFootprintFields<R>({
        {"Y", &R::Yref, 0.0L},
        {"C1", &R::C1ref, 0.0L},
        {"C2", &R::C2ref, 0.0L},
        {"C", &R::Cref, 0.0L},
        {"X", &R::Xref, 0.0L},
    }));
    return Table;
}

}  // namespace tessaly
