// The flange-mount packages of the tests: a TO-220 standing on its leads and the same lying flat
// with its tab screwed down, and a staggered five-lead TO-220 (two rows).
#pragma once

#include "families/kits/throughhole/ThroughHoleTestKit.h"

namespace tessaly::test {

// The TO-220 as a data sheet gives it, standing.
inline const TPackage& TO220VerticalRow() {
    static const TPackage Row = MakeRow({{"FootprintDescription", "TO-220, 3-Leads, Vertical, Pitch 2.54mm"},
                                         {"PinCount", "3"},
                                         {"Pitch", "2.54"},
                                         {"Pitch1", "5.08"},
                                         {"Emin", "9.90"},
                                         {"Emax", "10.40"},
                                         {"Dmin", "15.20"},
                                         {"Dmax", "15.90"},
                                         {"D1min", "8.90"},
                                         {"D1max", "9.30"},
                                         {"L1min", "12.70"},
                                         {"L1max", "14.00"},
                                         {"Pmin", "3.70"},
                                         {"Pmax", "3.90"},
                                         {"Qmin", "2.54"},
                                         {"Qmax", "3.00"},
                                         {"Bmin", "0.70"},
                                         {"Bmax", "0.90"},
                                         {"B1min", "1.15"},
                                         {"B1max", "1.40"},
                                         {"Hmin", "4.40"},
                                         {"Hmax", "4.60"},
                                         {"H1min", "1.20"},
                                         {"H1max", "1.40"},
                                         {"H2min", "2.40"},
                                         {"H2max", "2.72"},
                                         {"cmin", "0.45"},
                                         {"cmax", "0.60"},
                                         {"AbsentPins", ""}});
    return Row;
}

// Lying flat, the leads bent down 3 mm from the body: 16.0..16.3 from the mounting hole.
inline const TPackage& TO220HorizontalRow() {
    static const TPackage Row = ChangeRow(
        TO220VerticalRow(),
        {{"FootprintDescription", "TO-220, 3-Leads, Horizontal"}, {"Q1min", "16.00"}, {"Q1max", "16.30"}});
    return Row;
}

// Five leads at 1.7 in two rows 2.4..2.8 apart, standing.
inline const TPackage& TO220StaggeredRow() {
    static const TPackage Row =
        ChangeRow(TO220VerticalRow(), {{"FootprintDescription", "TO-220, 5-Leads, Staggered"},
                                       {"PinCount", "5"},
                                       {"Pitch", "1.70"},
                                       {"Pitch1", "6.80"},
                                       {"L1min", "5.00"},
                                       {"L1max", "6.00"},
                                       {"Bmax", "1.00"},
                                       {"cmin", "0.40"},
                                       {"cmax", "0.55"},
                                       {"H2min", "2.30"},
                                       {"H2max", "2.70"},
                                       {"H3min", "2.40"},
                                       {"H3max", "2.80"}});
    return Row;
}

}  // namespace tessaly::test
