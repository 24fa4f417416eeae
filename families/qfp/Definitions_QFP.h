// The two records of the QFP family (plastic quad flat packs): the package as its data sheet gives
// it, and the land pattern computed from it. Gull-wing leads on four sides, optionally an exposed
// thermal pad. Seen from the top, E is horizontal and D vertical: NDref leads lie on each of the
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

class TQFPPackageDefinition : public TPackageDefinition {
public:
    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    static const TStoredFieldTable<TQFPPackageDefinition>& StoredFields();

    long double SEmin = 0, SEmax = 0;  // heel spacing across E, between the left and right lead rows
    long double SDmin = 0, SDmax = 0;  // heel spacing across D, between the top and bottom rows
    long double Bmin = 0, Bmax = 0;    // lead width (B)
    long double Lmin = 0, Lmax = 0;    // lead foot length (L)
    long double Emin = 0, Emax = 0;    // lead span across E, tip to tip
    long double Dmin = 0, Dmax = 0;    // lead span across D
    long double E1min = 0, E1max = 0;  // body width (E1)
    long double D1min = 0, D1max = 0;  // body length (D1)
    long double E2min = 0, E2max = 0;  // exposed thermal pad along E
    long double D2min = 0, D2max = 0;  // exposed thermal pad along D
    long double Amax = 0;              // overall height (A)
    long double A1min = 0;             // standoff height (A1)
    int32_t NEref = 0;                 // leads on each of the top and bottom sides
    int32_t NDref = 0;                 // leads on each of the left and right sides
    long double Pitch = 1.27L;         // lead pitch (e)
    long double CD = 0, CE = 0;        // tolerance of the lead spans D and E
    long double CSD = 0, CSE = 0;      // tolerance of the heel spacings D and E
    long double CB = 0;                // tolerance of the lead width
};

class TQFPFootprintDefinition : public TFootprintDefinition {
public:
    TQFPFootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order. Pin1, the Given and Trimmed flags, the
    // density letter, layers, widths and names are not stored.
    static const TStoredFieldTable<TQFPFootprintDefinition>& StoredFields();

    int32_t NEref = 0, NDref = 0;      // copies of the package's lead counts
    long double ZEmax = 0, ZDmax = 0;  // outer land span across E and across D (Z)
    long double GEmin = 0, GDmin = 0;  // inner land span across E and across D (G)
    long double Xmax = 0;              // pad width, across the lead (X)
    long double Yref = 0;              // pad length, along the lead (Y)
    long double CEref = 0, CDref = 0;  // pad centre span across E and across D (C)
    long double Pref = 0.65L;          // pad pitch (copy of the package pitch)
    std::string Pin1 = "S2";           // "S2": top of the left column; "C1": centre of the top row
    std::string DensityLevel;          // density letter that ends the footprint name
    // Supplied from outside (a package list): the chain leaves the value alone.
    bool ZmaxGiven = false;
    bool GminGiven = false;
    bool XmaxGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
    bool OverlongPadsTrimmed = false;  // the last chain raised an inner span to the body
};

}  // namespace tessaly
