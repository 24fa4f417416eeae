#include "families/can/Definitions_CAN.h"

#include <vector>

#include "families/throughhole/ThroughHoleColumns.h"

namespace tessaly {

const TStoredFieldTable<TCANPackageDefinition>& TCANPackageDefinition::StoredFields() {
    using R = TCANPackageDefinition;
    static const TStoredFieldTable<R> Table(std::vector<TStoredField<R>>{
        {"PinCount", &R::PinCount, 0}, {"Dmin", &R::Dmin, 0.0L},           {"Dmax", &R::Dmax, 0.0L},
        {"D1min", &R::D1min, 0.0L},    {"D1max", &R::D1max, 0.0L},         {"Alpha", &R::Alpha, 0.0L},
        {"Beta", &R::Beta, 0.0L},      {"Bmax", &R::Bmax, 0.0L},           {"Cmin", &R::Cmin, 0.0L},
        {"Cmax", &R::Cmax, 0.0L},      {"Jmin", &R::Jmin, 0.0L},           {"Jmax", &R::Jmax, 0.0L},
        {"Kmin", &R::Kmin, 0.0L},      {"Kmax", &R::Kmax, 0.0L},           {"Lmin", &R::Lmin, 0.0L},
        {"Lmax", &R::Lmax, 0.0L},      {"Pitch", &R::Pitch, 0.0L},         {"Amax", &R::Amax, 0.0L},
        {"A1max", &R::A1max, 0.0L},    {"AbsentPins", &R::AbsentPins, ""},
    });
    return Table;
}

const TStoredFieldTable<TCANFootprintDefinition>& TCANFootprintDefinition::StoredFields() {
    using R = TCANFootprintDefinition;
    static const TStoredFieldTable<R> Table(ThroughHoleFootprintFields<R>({
        {"C", &R::Cref, 0.0L},
        {"D", &R::Dmax, 0.0L},
        {"J", &R::Jref, 0.0L},
        {"K", &R::Kref, 0.0L},
        {"X", &R::Xref, 0.0L},
    }));
    return Table;
}

}  // namespace tessaly
