#include "families/sip/Definitions_SIP.h"

#include <vector>

#include "families/throughhole/ThroughHoleColumns.h"

namespace tessaly {

const TStoredFieldTable<TSIPPackageDefinition>& TSIPPackageDefinition::StoredFields() {
    using R = TSIPPackageDefinition;
    static const TStoredFieldTable<R> Table(std::vector<TStoredField<R>>{
        {"PinCount", &R::PinCount, 0},      {"Pitch", &R::Pitch, 0.0L}, {"Pitch1", &R::Pitch1, 0.0L},
        {"Emin", &R::Emin, 0.0L},           {"Emax", &R::Emax, 0.0L},   {"Dmin", &R::Dmin, 0.0L},
        {"Dmax", &R::Dmax, 0.0L},           {"L1min", &R::L1min, 0.0L}, {"L1max", &R::L1max, 0.0L},
        {"Amin", &R::Amin, 0.0L},           {"Amax", &R::Amax, 0.0L},   {"Bmin", &R::Bmin, 0.0L},
        {"Bmax", &R::Bmax, 0.0L},           {"B1min", &R::B1min, 0.0L}, {"B1max", &R::B1max, 0.0L},
        {"Hmin", &R::Hmin, 0.0L},           {"Hmax", &R::Hmax, 0.0L},   {"H2min", &R::H2min, 0.0L},
        {"H2max", &R::H2max, 0.0L},         {"Pmin", &R::Pmin, 0.0L},   {"Pmax", &R::Pmax, 0.0L},
        {"Qmin", &R::Qmin, 0.0L},           {"Qmax", &R::Qmax, 0.0L},   {"Nmin", &R::Nmin, 0.0L},
        {"Nmax", &R::Nmax, 0.0L},           {"cmin", &R::cmin, 0.0L},   {"cmax", &R::cmax, 0.0L},
        {"AbsentPins", &R::AbsentPins, ""},
    });
    return Table;
}

const TStoredFieldTable<TSIPFootprintDefinition>& TSIPFootprintDefinition::StoredFields() {
    using R = TSIPFootprintDefinition;
    static const TStoredFieldTable<R> Table(ThroughHoleFootprintFields<R>({
        {"Y", &R::Yref, 0.0L},
        {"P", &R::Pref, 0.0L},
        {"Q", &R::Qref, 0.0L},
        {"C", &R::Cref, 0.0L},
        {"X", &R::Xref, 0.0L},
    }));
    return Table;
}

}  // namespace tessaly
