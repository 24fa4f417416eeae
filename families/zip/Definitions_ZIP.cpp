/*
 * Builds the column tables of the ZIP family's two records. Each table is a function-local static,
 * built on the first call and returned by reference on every later one. The package table maps
 * each package-row column to the field of the same name, with its default and, for most pairs, a
 * meaning on the min entry only. The footprint table hands five land columns to
 * ThroughHoleFootprintFields and builds its table from the result; these five fill reference
 * fields under shorter names, so the column Y fills Yref, C fills Cref, C1 fills C1ref, C2 fills
 * C2ref and X fills Xref.
 */
#include "families/zip/Definitions_ZIP.h"

#include <vector>

#include "families/kits/throughhole/ThroughHoleColumns.h"

namespace tessaly {

// The language runs the static's construction once, even when the first calls come at the same
// time, so every caller shares one table.
const TStoredFieldTable<TZIPPackageDefinition>& TZIPPackageDefinition::StoredFields() {
    using R = TZIPPackageDefinition;
    // Each min/max pair gives its meaning once, on the min entry; the max entry uses the plain
    // brace form with the same default of 0. Every length here defaults to 0.0, and AbsentPins
    // defaults to the empty text.
    static const TStoredFieldTable<R> Table(std::vector<TStoredField<R>>{
        // Below none there is no count.
        TStoredField<R>{"PinCount", &R::PinCount, 0, 0}.Means(
            "Number of pin positions, absent ones included; even or odd decides the row of pin 1"),
        TStoredField<R>{"Pitch", &R::Pitch, 0.0L}.Means(
            "Pitch between consecutive pins, which alternate between the rows (e)"),
        TStoredField<R>{"Pitch1", &R::Pitch1, 0.0L}.Means(
            "Length of the pin field, first to last pin position; the outlines are centred on its "
            "middle"),
        TStoredField<R>{"Emin", &R::Emin, 0.0L}.Means("Body length along the rows (E)"),
        {"Emax", &R::Emax, 0.0L},
        TStoredField<R>{"Dmin", &R::Dmin, 0.0L}.Means("Body height, underside to top (D)"),
        {"Dmax", &R::Dmax, 0.0L},
        TStoredField<R>{"L1min", &R::L1min, 0.0L}.Means("Standoff, the board to the body's underside (L1)"),
        {"L1max", &R::L1max, 0.0L},
        TStoredField<R>{"Amin", &R::Amin, 0.0L}.Means("Overall height above the board (A)"),
        {"Amax", &R::Amax, 0.0L},
        TStoredField<R>{"Bmin", &R::Bmin, 0.0L}.Means("Lead width where the lead enters the hole (B)"),
        {"Bmax", &R::Bmax, 0.0L},
        TStoredField<R>{"B1min", &R::B1min, 0.0L}.Means("Lead width above the board, at the shoulder (B1)"),
        {"B1max", &R::B1max, 0.0L},
        TStoredField<R>{"Hmin", &R::Hmin, 0.0L}.Means("Body thickness across the rows (H)"),
        {"Hmax", &R::Hmax, 0.0L},
        TStoredField<R>{"H2min", &R::H2min, 0.0L}.Means(
            "Body front face to the lead centre line of row A, the row nearer the front (H2)"),
        {"H2max", &R::H2max, 0.0L},
        TStoredField<R>{"N2min", &R::N2min, 0.0L}.Means(
            "Body front face to the near face of the leads of row A (N2)"),
        {"N2max", &R::N2max, 0.0L},
        TStoredField<R>{"Y2min", &R::Y2min, 0.0L}.Means(
            "Body front face to the far face of the leads of row A (Y2)"),
        {"Y2max", &R::Y2max, 0.0L},
        TStoredField<R>{"H3min", &R::H3min, 0.0L}.Means(
            "Distance between the lead centre lines of the two rows (H3)"),
        {"H3max", &R::H3max, 0.0L},
        TStoredField<R>{"H4min", &R::H4min, 0.0L}.Means(
            "Body front face to the lead centre line of row B, the row behind (H4)"),
        {"H4max", &R::H4max, 0.0L},
        TStoredField<R>{"N4min", &R::N4min, 0.0L}.Means(
            "Body front face to the near face of the leads of row B (N4)"),
        {"N4max", &R::N4max, 0.0L},
        TStoredField<R>{"Y4min", &R::Y4min, 0.0L}.Means(
            "Body front face to the far face of the leads of row B (Y4)"),
        {"Y4max", &R::Y4max, 0.0L},
        TStoredField<R>{"Nmin", &R::Nmin, 0.0L}.Means(
            "Body front face to the near face of the leads (N); for row A without N2 and Y2"),
        {"Nmax", &R::Nmax, 0.0L},
        TStoredField<R>{"Smin", &R::Smin, 0.0L}.Means(
            "Dimension S of the data sheet (S); read and kept, no calculation uses it"),
        {"Smax", &R::Smax, 0.0L},
        TStoredField<R>{"S1min", &R::S1min, 0.0L}.Means(
            "Seated height of a package with an odd pin count, its overall height (S1); S1 less D is "
            "its standoff"),
        {"S1max", &R::S1max, 0.0L},
        {"cmin", &R::cmin, 0.0L},
        {"cmax", &R::cmax, 0.0L},
        TStoredField<R>{"RowSpacing", &R::RowSpacing, 0.0L}.Means(
            "Distance between the two lead rows of a package with an even pin count"),
        {"AbsentPins", &R::AbsentPins, ""},
    });
    return Table;
}

// Only these five columns are written here; the fields they sit beside come from
// ThroughHoleFootprintFields, and the Given flags that make the chain keep a row's value are set
// by the controller when it reads these columns.
const TStoredFieldTable<TZIPFootprintDefinition>& TZIPFootprintDefinition::StoredFields() {
    using R = TZIPFootprintDefinition;
    static const TStoredFieldTable<R> Table(ThroughHoleFootprintFields<R>({
        TStoredField<R>{"Y", &R::Yref, 0.0L}.Means("Pad size across the rows (Y)"),
        TStoredField<R>{"C1", &R::C1ref, 0.0L}.Means("Body front face to pad row B (C1)"),
        TStoredField<R>{"C2", &R::C2ref, 0.0L}.Means("Distance between the two pad rows (C2)"),
        TStoredField<R>{"C", &R::Cref, 0.0L}.Means("Body front face to pad row A (C)"),
        TStoredField<R>{"X", &R::Xref, 0.0L}.Means("Pad size along the rows (X)"),
    }));
    return Table;
}

}  // namespace tessaly
