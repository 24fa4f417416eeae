// The ZIP packages of the tests: an even ZIP-20 (1.27 mm between consecutive pins, rows 2.54 mm
// apart) and an odd power ZIP-15 placed from its front face.
#pragma once

#include "families/kits/throughhole/ThroughHoleTestKit.h"

namespace tessaly::test {

// Built once on the first call and shared by every later caller; tests that need a variant pass it
// through ChangeRow.
inline const TPackage& ZIP20Row() {
    // An even PinCount makes an even package, whose rows sit RowSpacing apart; Pitch1 spans the
    // first to the last pin, 19 steps of 1.27 giving 24.13.
    static const TPackage Row =
        MakeRow({{"FootprintDescription", "ZIP, 20-Leads, Body 25.91x2.80mm, Pitch 1.27mm"},
                 {"PinCount", "20"},
                 {"Pitch", "1.27"},
                 {"Pitch1", "24.13"},
                 {"RowSpacing", "2.54"},
                 {"Emin", "25.65"},
                 {"Emax", "26.16"},
                 {"Dmin", "8.38"},
                 {"Dmax", "8.89"},
                 {"L1min", "0.38"},
                 {"Amax", "10.16"},
                 {"Bmin", "0.40"},
                 {"Bmax", "0.60"},
                 {"cmin", "0.20"},
                 {"cmax", "0.30"},
                 {"Hmin", "2.65"},
                 {"Hmax", "2.95"},
                 {"AbsentPins", ""}});
    return Row;
}

// An odd count gives an odd package, which has no RowSpacing: its rows come from the H2 and H3
// means (2.0 + 2.54 = 4.54), and its standoff is S1min - Dmax, 13.50 - 10.70 = 2.80.
inline const TPackage& ZIP15Row() {
    // Pitch1 is 14 steps of 1.27, giving 17.78.
    static const TPackage Row = MakeRow({{"FootprintDescription", "ZIP, 15-Leads, Power Body 19.90x4.80mm"},
                                         {"PinCount", "15"},
                                         {"Pitch", "1.27"},
                                         {"Pitch1", "17.78"},
                                         {"Emin", "19.60"},
                                         {"Emax", "20.20"},
                                         {"Dmin", "10.30"},
                                         {"Dmax", "10.70"},
                                         {"S1min", "13.50"},
                                         {"S1max", "14.50"},
                                         {"Bmin", "0.65"},
                                         {"Bmax", "0.85"},
                                         {"cmin", "0.45"},
                                         {"cmax", "0.55"},
                                         {"Hmin", "4.60"},
                                         {"Hmax", "5.00"},
                                         {"H2min", "1.80"},
                                         {"H2max", "2.20"},
                                         {"H3min", "2.44"},
                                         {"H3max", "2.64"},
                                         {"AbsentPins", ""}});
    // The reference stays valid for the rest of the run, since it names a function-local static.
    return Row;
}

}  // namespace tessaly::test
