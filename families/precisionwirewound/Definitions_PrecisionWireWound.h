// The two records of the PrecisionWireWound family, precision wire-wound inductors with a
// metallised termination at each end: the package as its data sheet gives it, and the land
// pattern of two lands computed from it. T is a termination's length along the body, TW its width
// across it.
//
// Lengths are millimetres as long double. Each record travels to and from the options store through
// its one field table, which also names the package-list columns of the fields the batch reads (an
// empty column: not read from a package list, or read by the controller itself).
#pragma once

#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

class TPrecisionWireWoundPackageDefinition : public TPackageDefinition {
public:
    TPrecisionWireWoundPackageDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    static const TStoredFieldTable<TPrecisionWireWoundPackageDefinition>& StoredFields();

    long double Lmin = 0, Lmax = 0;    // body length, outer end of one lead to the other's (L)
    long double Wmin = 0, Wmax = 0;    // body width (W)
    long double Smin = 0, Smax = 0;    // heel spacing, inner end of one lead to the other's (S)
    long double Tmin = 0, Tmax = 0;    // lead length, along the body (T)
    long double TWmin = 0, TWmax = 0;  // lead width, across the body (TW)
    long double Amax = 0;              // height (A)
    long double A1min = 0;             // standoff height of the 3D body
    long double CL = 0;                // component tolerance of L
    long double CS = 0;                // component tolerance of S
    long double CTW = 0;               // component tolerance of TW
};

class TPrecisionWireWoundFootprintDefinition : public TFootprintDefinition {
public:
    TPrecisionWireWoundFootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order. The Given flags, the density letter,
    // layers, widths and names are not stored.
    static const TStoredFieldTable<TPrecisionWireWoundFootprintDefinition>& StoredFields();

    long double Zmax = 0;      // outer land span, outer edge to outer edge (Z)
    long double Gmin = 0;      // gap between the lands' inner edges (G)
    long double Xmax = 0;      // land width, across the body (X)
    long double Yref = 0;      // land length, along the body (Y)
    long double Cref = 0;      // land centre distance (C)
    std::string DensityLevel;  // the letter ending the name; set only while the fillet goals are the tables'
    std::string Polarity;      // the marked pin: empty, "1" or "2"
    // Supplied by a package row: the chain leaves the value alone.
    bool ZmaxGiven = false;
    bool GminGiven = false;
    bool XmaxGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
};

}  // namespace tessaly
