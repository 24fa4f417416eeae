// The two records of the PLCCsq family (square plastic leaded chip carriers): the package as its
// data sheet gives it, and the land pattern computed from it. J leads curl under the body on all
// four sides. Seen from the top, E is horizontal and D vertical: NDref leads lie on each of the
// left and right sides (at the ends of the E span), NEref on each of the top and bottom sides.
//
// Lengths are millimetres as long double. Each record travels to and from the options store
// through its one field table, which also names the package-list columns of the fields the batch
// reads (an empty column: not read from a package list).
#pragma once

#include <cstdint>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

class TPLCCPackageDefinition : public TPackageDefinition {
public:
    void Export_ToOptionsManager(const std::string& APrefix) override;
    // A store without the E side of a range gives it the D side's value: the package is square.
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    static const TStoredFieldTable<TPLCCPackageDefinition>& StoredFields();

    long double SEmin = 0, SEmax = 0;  // spacing between the lead ends of the left and right columns
    long double SDmin = 0, SDmax = 0;  // the same between the top and bottom rows
    long double Bmin = 0, Bmax = 0;    // lead width (B)
    long double Lmin = 0, Lmax = 0;    // lead length (L)
    long double Emin = 0, Emax = 0;    // lead span across E
    long double Dmin = 0, Dmax = 0;    // lead span across D
    long double E1min = 0, E1max = 0;  // body size across E (E1)
    long double D1min = 0, D1max = 0;  // body size across D (D1)
    long double E2min = 0, E2max = 0;  // row spacing across E, at the contact points (row-spacing way)
    long double D2min = 0, D2max = 0;  // row spacing across D
    long double Amax = 0;              // overall height (A)
    long double A1min = 0;             // standoff height (A1)
    int32_t NEref = 0;                 // leads on each of the top and bottom sides
    int32_t NDref = 0;                 // leads on each of the left and right sides
    long double Pitch = 0;             // lead pitch (e)
    long double CD = 0, CE = 0;        // tolerance of the lead spans D and E
    long double CSD = 0, CSE = 0;      // tolerance of the inner lead spacings D and E
    long double CB = 0;                // tolerance of the lead width
};

class TPLCCFootprintDefinition : public TFootprintDefinition {
public:
    TPLCCFootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order. Pin1, the Given flags, the density
    // letter, layers, widths and names are not stored.
    static const TStoredFieldTable<TPLCCFootprintDefinition>& StoredFields();

    int32_t NEref = 0, NDref = 0;      // copies of the package's lead counts
    long double ZEmax = 0, ZDmax = 0;  // outer land span across E and across D (Z)
    long double GEmin = 0, GDmin = 0;  // inner land span across E and across D (G)
    long double Xmax = 0;              // pad width, across the lead (X)
    long double Yref = 0;              // pad length, along the lead, of all four sides (Y)
    long double CEref = 0, CDref = 0;  // pad centre span across E and across D (C)
    long double Pref = 0;              // pad pitch (copy of the package pitch)
    std::string Pin1 = "C";            // "S": top of the left column; "C": centre of the top row
    std::string DensityLevel;          // density letter that ends the footprint name
    // True: G from the heel spacing (the IPC way). False: C from the row spacings E2 and D2, for
    // a package list that gives no lead length.
    bool CalculateUsingIPCFormula = true;
    // Supplied from outside (a package list): the chain leaves the value alone.
    bool ZmaxGiven = false;
    bool GminGiven = false;
    bool XmaxGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
};

}  // namespace tessaly
