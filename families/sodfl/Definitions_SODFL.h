// The two records of the SODFL family, small-outline diodes with two flat leads: the package as its
// data sheet gives it, and the land pattern of two lands computed from it. The lead axis runs along
// x: the lead span E and the body width E1 along it, the body length D and the lead width b across
// it.
//
// Lengths are millimetres as long double. Each record travels to and from the options store through
// its one field table, which also names the package-list columns of the fields the batch reads (an
// empty column: not read from a package list, or read by the controller itself).
#pragma once

#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

class TSODFLPackageDefinition : public TPackageDefinition {
public:
    TSODFLPackageDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    static const TStoredFieldTable<TSODFLPackageDefinition>& StoredFields();

    long double Smin = 0, Smax = 0;    // heel spacing, inner end of one lead to the other's (S)
    long double Bmin = 0, Bmax = 0;    // lead width (b)
    long double Lmin = 0, Lmax = 0;    // lead length (L)
    long double Emin = 0, Emax = 0;    // lead span over both leads (E)
    long double Dmin = 0, Dmax = 0;    // body length, across the lead axis (D)
    long double E1min = 0, E1max = 0;  // body width, along the lead axis (E1)
    long double Amax = 0;              // height (A)
    long double Amin = 0;              // kept for the pages; nothing computes with it
    long double CE = 0;                // component tolerance of E
    long double CS = 0;                // component tolerance of S
    long double CB = 0;                // component tolerance of b
};

class TSODFLFootprintDefinition : public TFootprintDefinition {
public:
    TSODFLFootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order. The Given flags, the density letter,
    // layers, widths and names are not stored.
    static const TStoredFieldTable<TSODFLFootprintDefinition>& StoredFields();

    long double Zmax = 0;      // outer land span, outer edge to outer edge (Z)
    long double Gmin = 0;      // gap between the lands' inner edges (G)
    long double Xmax = 0;      // land width, across the lead axis (X)
    long double Yref = 0;      // land length, along the lead axis (Y)
    long double Cref = 0;      // land centre distance (C)
    std::string DensityLevel;  // the letter ending the name; set by every calculation
    // Supplied by a package row: the chain leaves the value alone.
    bool ZmaxGiven = false;
    bool GminGiven = false;
    bool XmaxGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
};

}  // namespace tessaly
