/*
 * Declares the stored-field tables of the FM package and footprint records. Each entry ties a
 * stored name to a record member and its start value, and may add a meaning text. Each table is a
 * function-local static, built on the first call and returned by reference afterwards. The
 * footprint table is produced by ThroughHoleFootprintFields from the family's own land fields, the
 * eSilkscreen_Given setting and a second field list.
 */
#include "families/fm/Definitions_FM.h"

#include <vector>

#include "families/kits/throughhole/ThroughHoleColumns.h"

namespace tessaly {

// Every length starts at 0.0L and the pin count at 0. A range is stored as a min and a max entry,
// and only the min entry carries the meaning text, which covers both.
const TStoredFieldTable<TFMPackageDefinition>& TFMPackageDefinition::StoredFields() {
    using R = TFMPackageDefinition;
    // The meanings tell which fields decide the package's kind. Q1 makes it a flat package, O1
    // only marks it dual-row, and H2 to Y4, O and O2 belong to standing packages. The fields cmin,
    // cmax and AbsentPins carry no meaning text.
    static const TStoredFieldTable<R> Table(std::vector<TStoredField<R>>{
        TStoredField<R>{"PinCount", &R::PinCount, 0}.Means("Number of lead positions, absent ones included"),
        TStoredField<R>{"Pitch", &R::Pitch, 0.0L}.Means(
            "Distance between neighbouring lead positions along the lead rows (e)"),
        TStoredField<R>{"Pitch1", &R::Pitch1, 0.0L}.Means(
            "Distance from the first to the last lead position; the footprint's reference point lies at "
            "its middle"),
        TStoredField<R>{"Emin", &R::Emin, 0.0L}.Means("Body width, along the lead row (E)"),
        {"Emax", &R::Emax, 0.0L},
        TStoredField<R>{"Dmin", &R::Dmin, 0.0L}.Means("Overall length of body and tab (D)"),
        {"Dmax", &R::Dmax, 0.0L},
        TStoredField<R>{"D1min", &R::D1min, 0.0L}.Means("Body length without the tab (D1)"),
        {"D1max", &R::D1max, 0.0L},
        TStoredField<R>{"L1min", &R::L1min, 0.0L}.Means(
            "Lead length below the body of a standing package (L1)"),
        {"L1max", &R::L1max, 0.0L},
        TStoredField<R>{"L2min", &R::L2min, 0.0L}.Means("Tab length (L2)"),
        {"L2max", &R::L2max, 0.0L},
        TStoredField<R>{"Pmin", &R::Pmin, 0.0L}.Means("Diameter of the tab's mounting hole (P)"),
        {"Pmax", &R::Pmax, 0.0L},
        TStoredField<R>{"Qmin", &R::Qmin, 0.0L}.Means(
            "Tab's outer end to the centre of the mounting hole (Q)"),
        {"Qmax", &R::Qmax, 0.0L},
        TStoredField<R>{"Bmin", &R::Bmin, 0.0L}.Means("Lead width, for a round lead its diameter (B)"),
        {"Bmax", &R::Bmax, 0.0L},
        TStoredField<R>{"B1min", &R::B1min, 0.0L}.Means("Lead width at the shoulder (B1)"),
        {"B1max", &R::B1max, 0.0L},
        TStoredField<R>{"B2min", &R::B2min, 0.0L}.Means("Tab width (B2)"),
        {"B2max", &R::B2max, 0.0L},
        TStoredField<R>{"Hmin", &R::Hmin, 0.0L}.Means("Body thickness (H)"),
        {"Hmax", &R::Hmax, 0.0L},
        TStoredField<R>{"H1min", &R::H1min, 0.0L}.Means("Tab thickness (H1)"),
        {"H1max", &R::H1max, 0.0L},
        TStoredField<R>{"H2min", &R::H2min, 0.0L}.Means(
            "Standing package: tab's outer face to the centre line of the first lead row (H2)"),
        {"H2max", &R::H2max, 0.0L},
        TStoredField<R>{"N2min", &R::N2min, 0.0L}.Means(
            "Standing package: tab's outer face to the near face of the first row's leads (N2)"),
        {"N2max", &R::N2max, 0.0L},
        TStoredField<R>{"Y2min", &R::Y2min, 0.0L}.Means(
            "Standing package: tab's outer face to the far face of the first row's leads (Y2)"),
        {"Y2max", &R::Y2max, 0.0L},
        TStoredField<R>{"H3min", &R::H3min, 0.0L}.Means(
            "Standing dual-row package: distance between the centre lines of the two lead rows (H3)"),
        {"H3max", &R::H3max, 0.0L},
        TStoredField<R>{"H4min", &R::H4min, 0.0L}.Means(
            "Standing dual-row package: tab's outer face to the centre line of the second lead row (H4)"),
        {"H4max", &R::H4max, 0.0L},
        TStoredField<R>{"N4min", &R::N4min, 0.0L}.Means(
            "Standing dual-row package: tab's outer face to the near face of the second row's leads "
            "(N4)"),
        {"N4max", &R::N4max, 0.0L},
        TStoredField<R>{"Y4min", &R::Y4min, 0.0L}.Means(
            "Standing dual-row package: tab's outer face to the far face of the second row's leads (Y4)"),
        {"Y4max", &R::Y4max, 0.0L},
        TStoredField<R>{"Nmin", &R::Nmin, 0.0L}.Means(
            "Tab's outer face to the near face of the leads, in place of N2 (N)"),
        {"Nmax", &R::Nmax, 0.0L},
        TStoredField<R>{"Omin", &R::Omin, 0.0L}.Means(
            "Standing package: mounting-hole centre to the lead end of the body (O); with Q and L1 it "
            "gives the height"),
        {"Omax", &R::Omax, 0.0L},
        TStoredField<R>{"O1min", &R::O1min, 0.0L}.Means(
            "Dimension O1 of a dual-row package (O1); only marks the package as dual-row, no "
            "calculation uses its value"),
        {"O1max", &R::O1max, 0.0L},
        TStoredField<R>{"O2min", &R::O2min, 0.0L}.Means(
            "Standing dual-row package: mounting-hole centre to the board (O2); with Q it gives the "
            "height and the standoff"),
        {"O2max", &R::O2max, 0.0L},
        {"cmin", &R::cmin, 0.0L},
        {"cmax", &R::cmax, 0.0L},
        TStoredField<R>{"Q1min", &R::Q1min, 0.0L}.Means(
            "Flat package: first lead row to the centre of the mounting hole (Q1); makes the package a "
            "flat one"),
        {"Q1max", &R::Q1max, 0.0L},
        TStoredField<R>{"Q2min", &R::Q2min, 0.0L}.Means(
            "Flat dual-row package: second lead row to the centre of the mounting hole (Q2)"),
        {"Q2max", &R::Q2max, 0.0L},
        {"AbsentPins", &R::AbsentPins, ""},
    });
    // The reference stays valid for the rest of the program, because the table is static.
    return Table;
}

// These are single land and reference values rather than min and max ranges. "L2" replaces L2min
// and L2max, "DrillSizeP" makes the package a flat one, and "C1" or "C2" makes it a dual-row one.
const TStoredFieldTable<TFMFootprintDefinition>& TFMFootprintDefinition::StoredFields() {
    using R = TFMFootprintDefinition;
    // The first list holds the family's land fields. The second list holds H1, which may not
    // exceed A when A is given, and the tab width B2. What the silkscreen setting and the second
    // list select is decided inside ThroughHoleFootprintFields.
    static const TStoredFieldTable<R> Table(ThroughHoleFootprintFields<R>(
        {
            TStoredField<R>{"Y", &R::Yref, 0.0L}.Means("Lead pad size across the lead row (Y)"),
            TStoredField<R>{"L2", &R::L2ref, 0.0L}.Means("Tab length (L2), in place of L2min and L2max"),
            TStoredField<R>{"DrillSizeP", &R::DrillSizeP, 0.0L}.Means(
                "Drill diameter of the tab's mounting hole; makes the package a flat one"),
            TStoredField<R>{"P", &R::Pref, 0.0L}.Means("Mounting-hole diameter (P); with Q"),
            TStoredField<R>{"Q", &R::Qref, 0.0L}.Means(
                "Tab's outer end to the centre of the mounting hole (Q); with P"),
            TStoredField<R>{"C1", &R::C1ref, 0.0L}.Means(
                "Second lead row to the tab-side end of the body outline (C1); makes the package a dual-row "
                "one"),
            TStoredField<R>{"C2", &R::C2ref, 0.0L}.Means(
                "Distance between the two lead rows (C2); makes the package a dual-row one"),
            TStoredField<R>{"C", &R::Cref, 0.0L}.Means(
                "First lead row to the tab-side end of the body outline (C)"),
            TStoredField<R>{"X", &R::Xref, 0.0L}.Means("Lead pad size along the lead row (X)"),
        },
        eSilkscreen_Given,
        {
            TStoredField<R>{"H1", &R::H1ref, 0.0L}.Means("Tab thickness (H1); not above A when A is given"),
            TStoredField<R>{"B2", &R::B2ref, 0.0L}.Means("Tab width (B2)"),
        }));
    // The table is built once and shared by every caller.
    return Table;
}

}  // namespace tessaly
