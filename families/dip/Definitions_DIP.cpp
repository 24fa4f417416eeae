/*
 * Builds the column tables of the two DIP records, each once. Every entry names a package-list
 * column, the field it fills and its start value; some carry a meaning text for the column
 * reference.
 */
#include "families/dip/Definitions_DIP.h"

#include <vector>

#include "families/kits/throughhole/ThroughHoleColumns.h"

namespace tessaly {

const TStoredFieldTable<TDIPPackageDefinition>& TDIPPackageDefinition::StoredFields() {
    using R = TDIPPackageDefinition;
    // A function-local static: built on the first call, and every later call returns the same
    // table.
    static const TStoredFieldTable<R> Table(std::vector<TStoredField<R>>{
        TStoredField<R>{"Emin", &R::Emin, 0.0L}.Means(
            "Body width across the two rows (E); rows closer than it mean peg leads under the body"),
        {"Emax", &R::Emax, 0.0L},
        TStoredField<R>{"Dmin", &R::Dmin, 0.0L}.Means("Body length along the rows (D)"),
        {"Dmax", &R::Dmax, 0.0L},
        TStoredField<R>{"Bmin", &R::Bmin, 0.0L}.Means("Lead width (b)"),
        {"Bmax", &R::Bmax, 0.0L},
        {"cmin", &R::cmin, 0.0L},
        {"cmax", &R::cmax, 0.0L},
        {"RowSpacing", &R::RowSpacing, 0.0L},
        TStoredField<R>{"PinCount", &R::PinCount, 0}.Means("Number of pin positions, absent ones included"),
        TStoredField<R>{"Pitch", &R::Pitch, 0.0L}.Means("Pin pitch within a row (e)"),
        {"Amax", &R::Amax, 0.0L},
        {"A1min", &R::A1min, 0.0L},
        {"AbsentPins", &R::AbsentPins, ""},
    });
    return Table;
}

const TStoredFieldTable<TDIPFootprintDefinition>& TDIPFootprintDefinition::StoredFields() {
    using R = TDIPFootprintDefinition;
    // The footprint table adds these entries to the shared outline fields. Its column names differ
    // from the fields they fill: "X", "Y" and "C" go into Xref, Yref and Cref.
    static const TStoredFieldTable<R> Table(WithOutlineFields<R>({
        {"DrillSize", &R::DrillSize, 0.0L},
        TStoredField<R>{"X", &R::Xref, 0.0L}.Means("Pad size along the row (X)"),
        TStoredField<R>{"Y", &R::Yref, 0.0L}.Means("Pad size across the row (Y)"),
        TStoredField<R>{"C", &R::Cref, 0.0L}.Means("Distance between the centres of the two pad rows (C)"),
    }));
    return Table;
}

}  // namespace tessaly
