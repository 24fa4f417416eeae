/*
 * Defines the stored field tables of the SIP package and footprint records. Each entry pairs the
 * name a value is stored under with the member it fills and that member's start value; some add a
 * meaning text. The footprint entries pass through ThroughHoleFootprintFields before the table is
 * built.
 */
#include "families/sip/Definitions_SIP.h"

#include <vector>

#include "families/kits/throughhole/ThroughHoleColumns.h"

namespace tessaly {

const TStoredFieldTable<TSIPPackageDefinition>& TSIPPackageDefinition::StoredFields() {
    using R = TSIPPackageDefinition;
    // A function-local static: the table is built on the first call only, with initialisation the
    // language makes thread-safe, and every later call returns the same object.
    static const TStoredFieldTable<R> Table(std::vector<TStoredField<R>>{
        TStoredField<R>{"PinCount", &R::PinCount, 0}.Means("Number of pin positions, absent ones included"),
        TStoredField<R>{"Pitch", &R::Pitch, 0.0L}.Means("Pin pitch along the row (e)"),
        TStoredField<R>{"Pitch1", &R::Pitch1, 0.0L}.Means(
            "Length of the row, first to last pin position; the outlines are centred on its middle"),
        TStoredField<R>{"Emin", &R::Emin, 0.0L}.Means("Body length along the row (E)"),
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
        TStoredField<R>{"Hmin", &R::Hmin, 0.0L}.Means("Body thickness across the row (H)"),
        {"Hmax", &R::Hmax, 0.0L},
        TStoredField<R>{"H2min", &R::H2min, 0.0L}.Means("Body front face to the lead centre line (H2)"),
        {"H2max", &R::H2max, 0.0L},
        TStoredField<R>{"Pmin", &R::Pmin, 0.0L}.Means("Diameter of the body's mounting hole (P)"),
        {"Pmax", &R::Pmax, 0.0L},
        TStoredField<R>{"Qmin", &R::Qmin, 0.0L}.Means("Body top to the centre of the mounting hole (Q)"),
        {"Qmax", &R::Qmax, 0.0L},
        TStoredField<R>{"Nmin", &R::Nmin, 0.0L}.Means("Body front face to the near face of the leads (N)"),
        {"Nmax", &R::Nmax, 0.0L},
        {"cmin", &R::cmin, 0.0L},
        {"cmax", &R::cmax, 0.0L},
        {"AbsentPins", &R::AbsentPins, ""},
    });
    // The returned reference stays valid for the program's life because the table is static.
    return Table;
}

const TStoredFieldTable<TSIPFootprintDefinition>& TSIPFootprintDefinition::StoredFields() {
    using R = TSIPFootprintDefinition;
    // Footprint entries are stored under the land names Y, P, Q, C and X while the members carry a
    // ref suffix; renaming a key changes the name stored values are read under.
    static const TStoredFieldTable<R> Table(ThroughHoleFootprintFields<R>({
        TStoredField<R>{"Y", &R::Yref, 0.0L}.Means("Pad size across the row (Y)"),
        TStoredField<R>{"P", &R::Pref, 0.0L}.Means("Diameter of the body's mounting hole (P); with Q"),
        TStoredField<R>{"Q", &R::Qref, 0.0L}.Means("Body top to the centre of the mounting hole (Q); with P"),
        TStoredField<R>{"C", &R::Cref, 0.0L}.Means("Body front face to the pad row (C)"),
        TStoredField<R>{"X", &R::Xref, 0.0L}.Means("Pad size along the row (X)"),
    }));
    return Table;
}

}  // namespace tessaly
