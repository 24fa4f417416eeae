// The SIP-9 of the tests: a 2.54 mm pitch resistor network, 22.9 mm long, 2.5 mm thick.
#pragma once

#include "families/kits/throughhole/ThroughHoleTestKit.h"

namespace tessaly::test {

// Returns the same SIP-9 package row on every call, built by MakeRow from column names paired with
// their texts; callers get a const reference and cannot change it.
inline const TPackage& SIP9Row() {
    // As a function-local static, the row is built only once, on the first call, and C++ makes
    // that first initialisation thread-safe.
    static const TPackage Row =
        MakeRow({{"FootprintDescription", "SIP, 9-Leads, Body 22.61x2.39mm, Pitch 2.54mm"},
                 {"PinCount", "9"},
                 {"Pitch", "2.54"},
                 {"Pitch1", "20.32"},
                 {"Emin", "22.35"},
                 {"Emax", "22.86"},
                 {"Dmin", "4.83"},
                 {"Dmax", "5.08"},
                 {"L1min", "0.51"},
                 {"L1max", "1.02"},
                 {"Amax", "6.10"},
                 {"Bmin", "0.41"},
                 {"Bmax", "0.56"},
                 {"cmin", "0.20"},
                 {"cmax", "0.30"},
                 {"Hmin", "2.29"},
                 {"Hmax", "2.49"},
                 {"H2min", "1.09"},
                 {"H2max", "1.39"},
                 {"AbsentPins", ""}});
    // The returned reference stays valid because the static row lives until the program ends.
    return Row;
}

}  // namespace tessaly::test
