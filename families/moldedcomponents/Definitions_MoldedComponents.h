// The two records of the MoldedComponents family, two-terminal parts with a molded body whose flat
// terminations bend in under the body (molded capacitors, inductors and diodes): the package as its
// data sheet gives it, and the land pattern of two lands computed from it.
//
// Lengths are millimetres as long double. Each record travels to and from the options store through
// its one field table, which also names the package-list columns of the fields the batch reads (an
// empty column: not read from a package list, or read by the controller itself).
#pragma once

#include <cstdint>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

// The kind of part, CompSubType.
enum TMoldedComponentsSubType : int32_t {
    eMoldedCapacitor = 0,
    eMoldedInductor = 1,
    eMoldedDiode = 2,
};

class TMoldedComponentsPackageDefinition : public TPackageDefinition {
public:
    TMoldedComponentsPackageDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    static const TStoredFieldTable<TMoldedComponentsPackageDefinition>& StoredFields();

    long double Lmin = 0, Lmax = 0;    // body length, end to end along the terminal axis (L)
    long double Wmin = 0, Wmax = 0;    // body width (W)
    long double Smin = 0, Smax = 0;    // spacing between the terminations' inner ends under the body (S)
    long double Tmin = 0, Tmax = 0;    // termination length under the body, along L (T)
    long double TWmin = 0, TWmax = 0;  // termination width, across L (TW)
    long double Amax = 0;              // height (A)
    long double A1min = 0;             // standoff height; only the 3D body uses it
    long double CL = 0;                // component tolerance of L
    long double CS = 0;                // component tolerance of S
    long double CTW = 0;               // component tolerance of TW
};

class TMoldedComponentsFootprintDefinition : public TFootprintDefinition {
public:
    TMoldedComponentsFootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order. The Given flags, the density letter,
    // layers, widths and names are not stored.
    static const TStoredFieldTable<TMoldedComponentsFootprintDefinition>& StoredFields();

    long double Zmax = 0;      // outer land span, outer edge to outer edge (Z)
    long double Gmin = 0;      // gap between the lands' inner edges (G)
    long double Xmax = 0;      // land width, across the axis (X)
    long double Yref = 0;      // land length, along the axis (Y)
    long double Cref = 0;      // land centre distance (C)
    std::string DensityLevel;  // the letter ending the name; set only while the fillet goals are the table's
    std::string Polarity;      // the polarity pin: empty, "1" or "2" (a diode's cathode)
    int32_t CompSubType = eMoldedCapacitor;
    // Supplied by a package row: the chain leaves the value alone.
    bool ZmaxGiven = false;
    bool GminGiven = false;
    bool XmaxGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
};

}  // namespace tessaly
