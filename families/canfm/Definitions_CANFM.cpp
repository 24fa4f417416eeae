#include "families/canfm/Definitions_CANFM.h"

#include <vector>

#include "families/throughhole/ThroughHoleColumns.h"

namespace tessaly {

const TStoredFieldTable<TCANFMPackageDefinition>& TCANFMPackageDefinition::StoredFields() {
    using R = TCANFMPackageDefinition;
    static const TStoredFieldTable<R> Table(std::vector<TStoredField<R>>{
        {"PinCount", &R::PinCount, 0}, {"Dmin", &R::Dmin, 0.0L},   {"Dmax", &R::Dmax, 0.0L},
        {"D1min", &R::D1min, 0.0L},    {"D1max", &R::D1max, 0.0L}, {"Alpha", &R::Alpha, 0.0L},
        {"Bmax", &R::Bmax, 0.0L},      {"Cmin", &R::Cmin, 0.0L},   {"Cmax", &R::Cmax, 0.0L},
        {"Lmin", &R::Lmin, 0.0L},      {"Lmax", &R::Lmax, 0.0L},   {"Pitch", &R::Pitch, 0.0L},
        {"R3min", &R::R3min, 0.0L},    {"R3max", &R::R3max, 0.0L}, {"Emin", &R::Emin, 0.0L},
        {"Emax", &R::Emax, 0.0L},      {"Rmin", &R::Rmin, 0.0L},   {"Rmax", &R::Rmax, 0.0L},
        {"Qmin", &R::Qmin, 0.0L},      {"Qmax", &R::Qmax, 0.0L},   {"Pmin", &R::Pmin, 0.0L},
        {"Pmax", &R::Pmax, 0.0L},      {"Smin", &R::Smin, 0.0L},   {"Smax", &R::Smax, 0.0L},
        {"Amax", &R::Amax, 0.0L},      {"A1max", &R::A1max, 0.0L}, {"AbsentPins", &R::AbsentPins, ""},
    });
    return Table;
}

const TStoredFieldTable<TCANFMFootprintDefinition>& TCANFMFootprintDefinition::StoredFields() {
    using R = TCANFMFootprintDefinition;
    static const TStoredFieldTable<R> Table(ThroughHoleFootprintFields<R>({
        {"DrillSizeP", &R::DrillSizeP, 0.0L},
        {"C", &R::Cref, 0.0L},
        {"Q", &R::Qref, 0.0L},
        {"P", &R::Pref, 0.0L},
        {"P1", &R::P1ref, 0.0L},
        {"R", &R::Rref, 0.0L},
        {"R3", &R::R3ref, 0.0L},
        {"S", &R::Sref, 0.0L},
        {"X", &R::Xref, 0.0L},
    }));
    return Table;
}

}  // namespace tessaly
