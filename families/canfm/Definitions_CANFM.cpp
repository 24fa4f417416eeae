/*
 * Builds the field tables of the two CAN-FM records. Each entry ties a package-list column to a
 * field and gives its default, and with Means a description and unit. The footprint table merges
 * the family's land values into the through-hole kit's common footprint fields. Each table is a
 * function-local static, built on the first call and returned by reference after that.
 */
#include "families/canfm/Definitions_CANFM.h"

#include <vector>

#include "families/kits/throughhole/ThroughHoleColumns.h"

namespace tessaly {

// The package columns, one per data-sheet dimension plus the pin count and absent pins.
const TStoredFieldTable<TCANFMPackageDefinition>& TCANFMPackageDefinition::StoredFields() {
    using R = TCANFMPackageDefinition;
    // An entry without Means is the second half of a min/max pair whose first half already carries
    // the description. AbsentPins defaults to an empty list.
    static const TStoredFieldTable<R> Table(std::vector<TStoredField<R>>{
        TStoredField<R>{"PinCount", &R::PinCount, 0}.Means(
            "Number of leads, the mounting holes not counted; more than 2 stand on a circle"),
        TStoredField<R>{"Dmin", &R::Dmin, 0.0L}.Means(
            "Overall flange length along the mounting-hole axis (D)"),
        {"Dmax", &R::Dmax, 0.0L},
        TStoredField<R>{"D1min", &R::D1min, 0.0L}.Means("Can diameter (D1)"),
        {"D1max", &R::D1max, 0.0L},
        // An angle: the chain says what it makes of one below 0.
        TStoredField<R>{"Alpha", &R::Alpha, 0.0L}.Signed().Means(
            "Angle of the first lead on the circle; three or more leads", "degrees"),
        TStoredField<R>{"Bmax", &R::Bmax, 0.0L}.Means("Lead diameter (b), maximum"),
        TStoredField<R>{"Cmin", &R::Cmin, 0.0L}.Means("Lead circle diameter (C); three or more leads"),
        {"Cmax", &R::Cmax, 0.0L},
        TStoredField<R>{"Lmin", &R::Lmin, 0.0L}.Means("Lead length (L); no calculation uses it"),
        {"Lmax", &R::Lmax, 0.0L},
        TStoredField<R>{"Pitch", &R::Pitch, 0.0L}.Means(
            "Distance between the two leads of a two-lead package (e)"),
        TStoredField<R>{"R3min", &R::R3min, 0.0L}.Means(
            "Radius of the rounded flange ends around the mounting holes (R3)"),
        {"R3max", &R::R3max, 0.0L},
        TStoredField<R>{"Emin", &R::Emin, 0.0L}.Means("Flange width across the mounting-hole axis (E)"),
        {"Emax", &R::Emax, 0.0L},
        TStoredField<R>{"Rmin", &R::Rmin, 0.0L}.Means("Radius of the flange's middle part (R)"),
        {"Rmax", &R::Rmax, 0.0L},
        TStoredField<R>{"Qmin", &R::Qmin, 0.0L}.Means("Distance between the mounting holes (Q)"),
        {"Qmax", &R::Qmax, 0.0L},
        TStoredField<R>{"Pmin", &R::Pmin, 0.0L}.Means("Mounting-hole diameter (P)"),
        {"Pmax", &R::Pmax, 0.0L},
        TStoredField<R>{"Smin", &R::Smin, 0.0L}.Means(
            "Two-lead column to the right mounting hole (S); two-lead packages"),
        {"Smax", &R::Smax, 0.0L},
        {"Amax", &R::Amax, 0.0L},
        TStoredField<R>{"A1max", &R::A1max, 0.0L}.Means("Flange thickness (A1), maximum"),
        {"AbsentPins", &R::AbsentPins, ""},
    });
    // Later calls return the same table without rebuilding it.
    return Table;
}

// The land values a row may set instead of their calculation, added to the kit's through-hole
// fields.
const TStoredFieldTable<TCANFMFootprintDefinition>& TCANFMFootprintDefinition::StoredFields() {
    using R = TCANFMFootprintDefinition;
    // The listed entries are the family's own. The silkscreen mode makes the silkscreen follow the
    // body outline.
    static const TStoredFieldTable<R> Table(ThroughHoleFootprintFields<R>(
        {
            TStoredField<R>{"DrillSizeP", &R::DrillSizeP, 0.0L}.Means("Drill diameter of the mounting holes"),
            TStoredField<R>{"C", &R::Cref, 0.0L}.Means("Lead circle diameter (C)"),
            TStoredField<R>{"Q", &R::Qref, 0.0L}.Means("Distance between the mounting holes (Q)"),
            TStoredField<R>{"P", &R::Pref, 0.0L}.Means("Mounting-hole diameter as drawn (P)"),
            TStoredField<R>{"P1", &R::P1ref, 0.0L}.Means("Pad size of the mounting holes (P1)"),
            TStoredField<R>{"R", &R::Rref, 0.0L}.Means("Radius of the flange's middle part (R)"),
            TStoredField<R>{"R3", &R::R3ref, 0.0L}.Means("Radius of the flange ends (R3)"),
            TStoredField<R>{"S", &R::Sref, 0.0L}.Means("Two-lead column to the right mounting hole (S)"),
            TStoredField<R>{"X", &R::Xref, 0.0L}.Means("Lead pad size (X)"),
        },
        eSilkscreen_FollowsBody));
    // Built on the first call, reused after that.
    return Table;
}

}  // namespace tessaly
