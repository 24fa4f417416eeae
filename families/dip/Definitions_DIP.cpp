#include "families/dip/Definitions_DIP.h"

#include <vector>

#include "families/throughhole/ThroughHoleColumns.h"

namespace tessaly {

const TStoredFieldTable<TDIPPackageDefinition>& TDIPPackageDefinition::StoredFields() {
    using R = TDIPPackageDefinition;
    static const TStoredFieldTable<R> Table(std::vector<TStoredField<R>>{
        {"Emin", &R::Emin, 0.0L},
        {"Emax", &R::Emax, 0.0L},
        {"Dmin", &R::Dmin, 0.0L},
        {"Dmax", &R::Dmax, 0.0L},
        {"Bmin", &R::Bmin, 0.0L},
        {"Bmax", &R::Bmax, 0.0L},
        {"cmin", &R::cmin, 0.0L},
        {"cmax", &R::cmax, 0.0L},
        {"RowSpacing", &R::RowSpacing, 0.0L},
        {"PinCount", &R::PinCount, 0},
        {"Pitch", &R::Pitch, 0.0L},
        {"Amax", &R::Amax, 0.0L},
        {"A1min", &R::A1min, 0.0L},
        {"AbsentPins", &R::AbsentPins, ""},
    });
    return Table;
}

const TStoredFieldTable<TDIPFootprintDefinition>& TDIPFootprintDefinition::StoredFields() {
    using R = TDIPFootprintDefinition;
    static const TStoredFieldTable<R> Table(WithOutlineFields<R>({
        {"DrillSize", &R::DrillSize, 0.0L},
        {"X", &R::Xref, 0.0L},
        {"Y", &R::Yref, 0.0L},
        {"C", &R::Cref, 0.0L},
    }));
    return Table;
}

}  // namespace tessaly
