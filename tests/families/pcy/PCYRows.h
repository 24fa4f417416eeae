// The TO-92 of the tests: three flat leads at 1.27 in a straight column through a 5.2 mm body whose
// flat side lies 4.19 from its far side.
#pragma once

#include "families/kits/throughhole/ThroughHoleTestKit.h"

namespace tessaly::test {

inline const TPackage& TO92Row() {
    static const TPackage Row = MakeRow({{"FootprintDescription", "TO-92, 3-Leads, Pitch 1.27mm"},
                                         {"PinCount", "3"},
                                         {"Pitch", "1.27"},
                                         {"Dmin", "4.45"},
                                         {"Dmax", "5.20"},
                                         {"Emin", "3.43"},
                                         {"Emax", "4.19"},
                                         {"Bmin", "0.40"},
                                         {"Bmax", "0.53"},
                                         {"cmin", "0.35"},
                                         {"cmax", "0.48"},
                                         {"Amax", "5.33"},
                                         {"AbsentPins", ""}});
    return Row;
}

}  // namespace tessaly::test
