/*
 * Builds the column tables that map package-list columns onto the fields of the CAN package record
 * and of its footprint record. Each table is a function-local static, built once on the first call
 * and returned by reference, so every caller shares one instance. Each entry gives the column
 * name, the member it fills and its default. Means attaches a description, and Signed marks the
 * two angles, which may be negative. The footprint table adds five land and body columns to those
 * that ThroughHoleFootprintFields supplies.
 */
#include "families/can/Definitions_CAN.h"

#include <vector>

#include "families/kits/throughhole/ThroughHoleColumns.h"

namespace tessaly {

const TStoredFieldTable<TCANPackageDefinition>& TCANPackageDefinition::StoredFields() {
    using R = TCANPackageDefinition;
    // The vector is handed to the table's constructor once; C++ runs the initialisation of a local
    // static a single time, even with concurrent first calls.
    static const TStoredFieldTable<R> Table(std::vector<TStoredField<R>>{
        TStoredField<R>{"PinCount", &R::PinCount, 0}.Means("Number of lead positions, absent ones included"),
        TStoredField<R>{"Dmin", &R::Dmin, 0.0L}.Means("Body diameter (D)"),
        {"Dmax", &R::Dmax, 0.0L},
        TStoredField<R>{"D1min", &R::D1min, 0.0L}.Means("Diameter of the upper body part (D1)"),
        {"D1max", &R::D1max, 0.0L},
        // Angles: below 0 they turn the other way.
        TStoredField<R>{"Alpha", &R::Alpha, 0.0L}.Signed().Means(
            "Direction of the tab, clockwise from the -x direction", "degrees"),
        TStoredField<R>{"Beta", &R::Beta, 0.0L}.Signed().Means(
            "Angle between neighbouring leads on the circle; leads on a circle only", "degrees"),
        TStoredField<R>{"Bmax", &R::Bmax, 0.0L}.Means("Lead diameter (b), maximum"),
        TStoredField<R>{"Cmin", &R::Cmin, 0.0L}.Means(
            "Lead circle diameter, or the distance between opposite lead rows of a square (C)"),
        {"Cmax", &R::Cmax, 0.0L},
        TStoredField<R>{"Jmin", &R::Jmin, 0.0L}.Means("Tab width (J)"),
        {"Jmax", &R::Jmax, 0.0L},
        TStoredField<R>{"Kmin", &R::Kmin, 0.0L}.Means("Tab length beyond the body (K)"),
        {"Kmax", &R::Kmax, 0.0L},
        TStoredField<R>{"Lmin", &R::Lmin, 0.0L}.Means("Lead length (L); no calculation uses it"),
        {"Lmax", &R::Lmax, 0.0L},
        TStoredField<R>{"Pitch", &R::Pitch, 0.0L}.Means(
            "Lead pitch along a side of a square; given, the leads stand on a square, else on a circle "
            "(e)"),
        {"Amax", &R::Amax, 0.0L},
        TStoredField<R>{"A1max", &R::A1max, 0.0L}.Means(
            "Height of the flange at the bottom of the body (A1), maximum"),
        {"AbsentPins", &R::AbsentPins, ""},
    });
    return Table;
}

const TStoredFieldTable<TCANFootprintDefinition>& TCANFootprintDefinition::StoredFields() {
    using R = TCANFootprintDefinition;
    // Column letters differ from the members they fill: C fills Cref, J fills Jref, K fills Kref
    // and X fills Xref, while D fills Dmax.
    static const TStoredFieldTable<R> Table(ThroughHoleFootprintFields<R>(
        {
            TStoredField<R>{"C", &R::Cref, 0.0L}.Means(
                "Lead circle diameter, or distance between opposite lead rows, that the pads are placed on "
                "(C)"),
            TStoredField<R>{"D", &R::Dmax, 0.0L}.Means("Body diameter as drawn (D)"),
            TStoredField<R>{"J", &R::Jref, 0.0L}.Means("Tab width as drawn (J); 0: no tab"),
            TStoredField<R>{"K", &R::Kref, 0.0L}.Means("Tab length as drawn (K); 0: no tab"),
            TStoredField<R>{"X", &R::Xref, 0.0L}.Means("Pad diameter (X)"),
        },
        eSilkscreen_FollowsBody));
    return Table;
}

}  // namespace tessaly
