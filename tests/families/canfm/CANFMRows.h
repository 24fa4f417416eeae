// The flange-mounted cans of the tests: a TO-3 with its two leads in a column beside a mounting
// hole, and a four-lead TO-3 with its leads on a circle.
#pragma once

#include "families/kits/throughhole/ThroughHoleTestKit.h"

namespace tessaly::test {

// Built once, on the first call, into a function-local static, so every caller gets the same row
// and variants are made with ChangeRow from it. Pitch and Smin/Smax place the two leads, Qmin/Qmax
// place the mounting holes and Pmin/Pmax size them, and AbsentPins is present but empty.
inline const TPackage& TO3Row() {
    static const TPackage Row = MakeRow({{"FootprintDescription", "TO-3, 2-Leads, Flange 39.37x26.67mm"},
                                         {"PinCount", "2"},
                                         {"Pitch", "10.92"},
                                         {"Smin", "16.80"},
                                         {"Smax", "17.00"},
                                         {"Bmax", "1.09"},
                                         {"Dmin", "38.35"},
                                         {"Dmax", "39.37"},
                                         {"D1min", "21.00"},
                                         {"D1max", "22.23"},
                                         {"Emin", "25.15"},
                                         {"Emax", "26.67"},
                                         {"Qmin", "29.90"},
                                         {"Qmax", "30.40"},
                                         {"Pmin", "3.84"},
                                         {"Pmax", "4.19"},
                                         {"Lmin", "9.15"},
                                         {"Lmax", "12.19"},
                                         {"Amax", "8.51"},
                                         {"A1max", "1.65"},
                                         {"AbsentPins", ""}});
    return Row;
}

inline const TPackage& TO3FourLeadRow() {
    // The third list names columns dropped from the base row. Pitch, Smin and Smax go, and Alpha
    // with Cmin/Cmax, whose mean 11.18 is the lead circle, take their place. Calling TO3Row inside
    // this initializer builds the base first.
    static const TPackage Row = ChangeRow(TO3Row(),
                                          {{"FootprintDescription", "TO-3, 4-Leads on a circle"},
                                           {"PinCount", "4"},
                                           {"Alpha", "45"},
                                           {"Cmin", "11.08"},
                                           {"Cmax", "11.28"}},
                                          {"Pitch", "Smin", "Smax"});
    return Row;
}

}  // namespace tessaly::test
