#include "families/pcy/Definitions_PCY.h"

#include <vector>

#include "families/throughhole/ThroughHoleColumns.h"

namespace tessaly {

const TStoredFieldTable<TPCYPackageDefinition>& TPCYPackageDefinition::StoredFields() {
    using R = TPCYPackageDefinition;
    using F = TStoredField<R>;
    static const TStoredFieldTable<R> Table(std::vector<F>{
        {"PinCount", &R::PinCount, 0},
        {"Dmin", &R::Dmin, 0.0L},
        {"Dmax", &R::Dmax, 0.0L},
        {"Smin", &R::Smin, 0.0L},
        {"Smax", &R::Smax, 0.0L},
        {"Emin", &R::Emin, 0.0L},
        {"Emax", &R::Emax, 0.0L},
        {"Bmin", &R::Bmin, 0.0L},
        {"Bmax", &R::Bmax, 0.0L},
        F{"Cmin", &R::Cmin, 0.0L}.WithColumn("cmin"),
        F{"Cmax", &R::Cmax, 0.0L}.WithColumn("cmax"),
        F{"Rmin", &R::Rmin, 0.0L}.WithColumn("rmin"),
        F{"Rmax", &R::Rmax, 0.0L}.WithColumn("rmax"),
        F{"Lmin", &R::Lmin, 0.0L}.WithColumn(""),
        F{"Lmax", &R::Lmax, 0.0L}.WithColumn(""),
        {"L2min", &R::L2min, 0.0L},
        {"L2max", &R::L2max, 0.0L},
        F{"Jmin", &R::Jmin, 0.0L}.WithColumn("jmin"),
        F{"Jmax", &R::Jmax, 0.0L}.WithColumn("jmax"),
        {"Pitch", &R::Pitch, 0.0L},
        {"Amax", &R::Amax, 0.0L},
        {"AbsentPins", &R::AbsentPins, ""},
    });
    return Table;
}

const TStoredFieldTable<TPCYFootprintDefinition>& TPCYFootprintDefinition::StoredFields() {
    using R = TPCYFootprintDefinition;
    static const TStoredFieldTable<R> Table(ThroughHoleFootprintFields<R>({
        {"D", &R::Dmax, 0.0L},
        {"E", &R::Emax, 0.0L},
        {"X", &R::Xref, 0.0L},
        {"Y", &R::Yref, 0.0L},
        {"r", &R::Rref, 0.0L},
    }));
    return Table;
}

}  // namespace tessaly
