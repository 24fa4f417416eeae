// The two records of the CAPAE family, surface-mount aluminium electrolytic capacitors: a can of
// diameter D standing on a base plate (L1 along the lead axis, W across it) with a flat lead on each
// side; L is the lead span over both lead ends. The package as its data sheet gives it, and the land
// pattern of two lands computed from it.
//
// Lengths are millimetres as long double. Each record travels to and from the options store through
// its one field table, which also names the package-list columns of the fields the batch reads (an
// empty column: not read from a package list, or read by the controller itself).
#pragma once

#include <cstdint>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

class TCAPAEPackageDefinition : public TPackageDefinition {
public:
    TCAPAEPackageDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    static const TStoredFieldTable<TCAPAEPackageDefinition>& StoredFields();

    long double Lmin = 0, Lmax = 0;    // lead span over both lead ends (L)
    long double L1min = 0, L1max = 0;  // base plate along the lead axis (L1)
    long double Wmin = 0, Wmax = 0;    // base plate across the lead axis (W)
    long double Smin = 0, Smax = 0;    // heel spacing, inner end of one lead to the other's (S)
    long double Tmin = 0, Tmax = 0;    // lead length (T)
    long double TWmin = 0, TWmax = 0;  // lead width (TW)
    long double Amax = 0;              // height (A)
    long double A1min = 0;             // standoff of the 3D body (A1)
    int32_t Nref = 2;                  // leads; always 2, not stored
    long double CL = 0;                // component tolerance of L
    long double CS = 0;                // component tolerance of S
    long double CW = 0;                // component tolerance of TW
    long double Dmin = 0, Dmax = 0;    // can diameter (D)
};

class TCAPAEFootprintDefinition : public TFootprintDefinition {
public:
    TCAPAEFootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order. The Given flags, the density letter,
    // layers, widths and names are not stored.
    static const TStoredFieldTable<TCAPAEFootprintDefinition>& StoredFields();

    long double Zmax = 0;      // outer land span, outer edge to outer edge (Z)
    long double Gmin = 0;      // gap between the lands' inner edges (G)
    long double Xmax = 0;      // land width, across the lead axis (X)
    long double Yref = 0;      // land length, along the lead axis (Y)
    long double Cref = 0;      // land centre distance (C)
    std::string DensityLevel;  // the letter ending the name; set only while the fillet goals are the tables'
    // Supplied by a package row: the chain leaves the value alone.
    bool ZmaxGiven = false;
    bool GminGiven = false;
    bool XmaxGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
};

}  // namespace tessaly
