// The DIP of the tests: a 300 mil PDIP-8 as a package list gives it.
#pragma once

#include "families/kits/throughhole/ThroughHoleTestKit.h"

namespace tessaly::test {

// Builds the row on the first call only and hands back that same object each time, as a const
// reference that callers cannot alter.
inline const TPackage& PDIP8Row() {
    // RowSpacing 7.62 is above both Emin 6.10 and Emax 7.11, so the pad rows fall outside the body
    // and the kind rules class this row as a normal DIP, not peg leads.
    static const TPackage Row = MakeRow({{"FootprintName", "DIP762W56P254L1016H533Q8"},
                                         {"FootprintDescription", "PDIP, 8-Leads, 300mil"},
                                         {"PinCount", "8"},
                                         {"Pitch", "2.54"},
                                         {"RowSpacing", "7.62"},
                                         {"Emin", "6.10"},
                                         {"Emax", "7.11"},
                                         {"Dmin", "9.02"},
                                         {"Dmax", "10.16"},
                                         {"Bmin", "0.36"},
                                         {"Bmax", "0.56"},
                                         {"cmin", "0.20"},
                                         {"cmax", "0.36"},
                                         {"Amax", "5.33"},
                                         {"A1min", "0.38"},
                                         {"AbsentPins", ""}});
    // The function-local static outlives the call, so the returned reference stays valid.
    return Row;
}

}  // namespace tessaly::test
