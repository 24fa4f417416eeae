// The two records of the LeadlessCC family (leadless chip carriers with castellated terminals on
// four sides, "LCC"): the package as its data sheet gives it, and the land pattern computed from
// it. Seen from the top, the body width E is horizontal and its length D vertical: NEref terminals
// lie on each of the top and bottom sides, NDref on each of the left and right sides. An exposed
// thermal pad is optional (package lists only).
//
// Lengths are millimetres as long double. Each record travels to and from the options store
// through its one field table, which also names the package-list columns of the fields the batch
// reads (an empty column: not read from a package list).
#pragma once

#include <cstdint>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

class TLeadlessCCPackageDefinition : public TPackageDefinition {
public:
    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    // The package height is "A2max" in a package list, the overall height "Amax".
    static const TStoredFieldTable<TLeadlessCCPackageDefinition>& StoredFields();

    long double Dmin = 0, Dmax = 0;    // body length, along y (D)
    long double D1min = 0, D1max = 0;  // spacing of the inner ends of the top and bottom terminals
    long double Emin = 0, Emax = 0;    // body width, along x (E)
    long double E1min = 0, E1max = 0;  // spacing of the inner ends of the left and right terminals
    long double E2min = 0, E2max = 0;  // thermal pad along x
    long double D2min = 0, D2max = 0;  // thermal pad along y
    long double Bmin = 0, Bmax = 0;    // terminal width (B)
    long double Lmin = 0, Lmax = 0;    // terminal length (L)
    long double L1min = 0, L1max = 0;  // pin 1 terminal length (L1)
    long double Amax = 0;              // package height (A2)
    long double A1max = 0;             // overall height (A)
    long double A2min = 0;             // the 3D body's underside; the options store sets it only
    int32_t NDref = 0;                 // terminals on each of the left and right sides
    int32_t NEref = 0;                 // terminals on each of the top and bottom sides
    long double Pitch = 0;             // terminal pitch (e)
    long double CD = 0, CE = 0;        // tolerance of the body length and width
    long double CSD = 0, CSE = 0;      // tolerance of the inner terminal spacings
    long double CB = 0;                // tolerance of the terminal width
};

class TLeadlessCCFootprintDefinition : public TFootprintDefinition {
public:
    TLeadlessCCFootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order. Pin1, the Given flags, the density
    // letter, layers, widths and names are not stored.
    static const TStoredFieldTable<TLeadlessCCFootprintDefinition>& StoredFields();

    int32_t NEref = 0, NDref = 0;      // copies of the package's terminal counts
    long double ZEmax = 0, ZDmax = 0;  // outer land span across E and across D (Z)
    long double GEmin = 0, GDmin = 0;  // inner land span across E and across D (G)
    long double Xmax = 0;              // pad width (X)
    long double Yref = 0;              // pad length (Y)
    long double CEref = 0, CDref = 0;  // pad centre span across E and across D (C)
    long double Pref = 0;              // pad pitch (copy of the package pitch)
    long double TEref = 0, TDref = 0;  // first to last pad centre of a top row and of a left column
    long double Y1ref = 0;             // the longer pin 1 pad of the "C1" layout
    std::string Pin1 = "C1";           // "S2": top of the left column; "C1": centre of the top row
    std::string DensityLevel;          // density letter of the last fillet-goal lookup
    // Supplied from outside (a package list): the chain leaves the value alone.
    bool ZmaxGiven = false;
    bool GminGiven = false;
    bool XmaxGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
};

}  // namespace tessaly
