/*
 * Builds the field tables of the PCY records, each a function-local static built on first use. The
 * package table ties each column to its field, with a start value and, mostly on the min of a
 * pair, a meaning. Where the column name differs from the field name, WithColumn sets it: lower
 * case for c, r and j. The footprint table is the through-hole footprint fields plus five land
 * values, with the silkscreen following the body.
 */
#include "families/pcy/Definitions_PCY.h"

#include <vector>

#include "families/kits/throughhole/ThroughHoleColumns.h"

namespace tessaly {

const TStoredFieldTable<TPCYPackageDefinition>& TPCYPackageDefinition::StoredFields() {
    using R = TPCYPackageDefinition;
    using F = TStoredField<R>;
    static const TStoredFieldTable<R> Table(std::vector<F>{
        F{"PinCount", &R::PinCount, 0}.Means("Number of leads, absent ones included"),
        F{"Dmin", &R::Dmin, 0.0L}.Means("Body diameter (D)"),
        {"Dmax", &R::Dmax, 0.0L},
        F{"Smin", &R::Smin, 0.0L}.Means("Body radius (S); twice Smax stands in for a missing Dmax"),
        {"Smax", &R::Smax, 0.0L},
        F{"Emin", &R::Emin, 0.0L}.Means("Body depth, from the flat side to the far side of the circle (E)"),
        {"Emax", &R::Emax, 0.0L},
        F{"Bmin", &R::Bmin, 0.0L}.Means("Lead width (b)"),
        {"Bmax", &R::Bmax, 0.0L},
        F{"Cmin", &R::Cmin, 0.0L}.WithColumn("cmin").Means(
            "Lead thickness (c); without it the leads are round"),
        F{"Cmax", &R::Cmax, 0.0L}.WithColumn("cmax"),
        F{"Rmin", &R::Rmin, 0.0L}.WithColumn("rmin").Means(
            "Radius of the arc the leads stand on (r); 0: a straight column"),
        F{"Rmax", &R::Rmax, 0.0L}.WithColumn("rmax"),
        F{"Lmin", &R::Lmin, 0.0L}.WithColumn(""),
        F{"Lmax", &R::Lmax, 0.0L}.WithColumn(""),
        F{"L2min", &R::L2min, 0.0L}.Means(
            "Standoff, the body's underside above the board (L2); without it 1.27"),
        {"L2max", &R::L2max, 0.0L},
        F{"Jmin", &R::Jmin, 0.0L}.WithColumn("jmin").Means(
            "Dimension j of the data sheet (j); read and kept, no calculation uses it"),
        F{"Jmax", &R::Jmax, 0.0L}.WithColumn("jmax"),
        F{"Pitch", &R::Pitch, 0.0L}.Means("Lead pitch along the column (e)"),
        F{"Amax", &R::Amax, 0.0L}.Means("Body height above its underside (A), maximum"),
        {"AbsentPins", &R::AbsentPins, ""},
    });
    return Table;
}

const TStoredFieldTable<TPCYFootprintDefinition>& TPCYFootprintDefinition::StoredFields() {
    using R = TPCYFootprintDefinition;
    // Here D and E fill the footprint's drawn Dmax and Emax, not the package's fields, and r fills
    // Rref.
    static const TStoredFieldTable<R> Table(ThroughHoleFootprintFields<R>(
        {
            TStoredField<R>{"D", &R::Dmax, 0.0L}.Means("Body diameter as drawn (D)"),
            TStoredField<R>{"E", &R::Emax, 0.0L}.Means("Body depth as drawn (E)"),
            TStoredField<R>{"X", &R::Xref, 0.0L}.Means("Pad size across the lead column (X); with Y"),
            TStoredField<R>{"Y", &R::Yref, 0.0L}.Means("Pad size along the lead column (Y); with X"),
            TStoredField<R>{"r", &R::Rref, 0.0L}.Means("Radius of the lead arc (r); 0: a straight column"),
        },
        eSilkscreen_FollowsBody));
    return Table;
}

}  // namespace tessaly
