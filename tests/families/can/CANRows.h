// The cans of the tests: a TO-39 (three leads on a 5.08 circle, tab at 45 degrees), a TO-18 (the
// same on a 2.54 circle) and a radial electrolytic capacitor 5 mm across with leads 2 mm apart.
#pragma once

#include "families/kits/throughhole/ThroughHoleTestKit.h"

namespace tessaly::test {

// The row is a function-local static, built on the first call and shared by reference with every
// later caller, so no caller may expect its own copy.
inline const TPackage& TO39Row() {
    // The chain test expects Cref 5.08, the mean of Cmin 4.83 and Cmax 5.33. Beta 90 makes the can
    // a circle. AbsentPins is listed because the controller refuses a row without that column.
    static const TPackage Row = MakeRow({{"FootprintDescription", "TO-39, 3-Leads, Body 9.40mm"},
                                         {"PinCount", "3"},
                                         {"Alpha", "45"},
                                         {"Beta", "90"},
                                         {"Cmin", "4.83"},
                                         {"Cmax", "5.33"},
                                         {"Dmin", "8.51"},
                                         {"Dmax", "9.40"},
                                         {"D1min", "7.75"},
                                         {"D1max", "8.51"},
                                         {"Bmax", "0.53"},
                                         {"Jmin", "0.71"},
                                         {"Jmax", "0.86"},
                                         {"Kmin", "0.74"},
                                         {"Kmax", "1.14"},
                                         {"Lmin", "12.70"},
                                         {"Lmax", "14.00"},
                                         {"Amax", "4.70"},
                                         {"A1max", "0.60"},
                                         {"AbsentPins", ""}});
    return Row;
}

inline const TPackage& TO18Row() {
    // Built from TO39Row, so it keeps that row's other columns, such as Alpha 45, Beta 90 and Bmax
    // 0.53. Its 2.54 circle is the one the clearance cure tests change.
    static const TPackage Row = ChangeRow(TO39Row(), {{"FootprintDescription", "TO-18, 3-Leads, Body 5.84mm"},
                                                      {"Cmin", "2.54"},
                                                      {"Cmax", "2.54"},
                                                      {"Dmin", "5.31"},
                                                      {"Dmax", "5.84"},
                                                      {"D1min", "4.52"},
                                                      {"D1max", "4.95"},
                                                      {"Jmax", "1.17"},
                                                      {"Kmax", "1.22"},
                                                      {"Amax", "5.33"}});
    return Row;
}

inline const TPackage& RadialCapacitorRow() {
    // Two pins with Beta 180 put the leads opposite each other. The drawing test expects no tab
    // sides from this row, which gives Jmax and Kmax as 0.
    static const TPackage Row =
        MakeRow({{"FootprintDescription", "Radial Capacitor, 5x11mm, Lead Spacing 2.0mm"},
                 {"PinCount", "2"},
                 {"Alpha", "0"},
                 {"Beta", "180"},
                 {"Cmin", "1.9"},
                 {"Cmax", "2.1"},
                 {"Dmax", "5.5"},
                 {"Bmax", "0.5"},
                 {"Jmax", "0"},
                 {"Kmax", "0"},
                 {"Amax", "11.5"},
                 {"StandoffHeight", "0.5"},
                 {"AbsentPins", ""}});
    return Row;
}

}  // namespace tessaly::test
