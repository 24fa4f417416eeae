// The two records of the Chip2PinSM family, two-terminal rectangular chips (capacitors, inductors,
// resistors, diodes): the package as its data sheet gives it, and the land pattern of two lands
// computed from it.
//
// Lengths are millimetres as long double. Each record travels to and from the options store through
// its one field table, which also names the package-list columns of the fields the batch reads (an
// empty column: not read from a package list, or read by the controller itself).
#pragma once

#include <cstdint>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

// The kind of chip, CompSubType.
enum TChip2PinSMSubType : int32_t {
    eChipCapacitor = 0,
    eChipInductor = 1,
    eChipResistor = 2,
    eChipDiode = 3,
};

class TChip2PinSMPackageDefinition : public TPackageDefinition {
public:
    TChip2PinSMPackageDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    static const TStoredFieldTable<TChip2PinSMPackageDefinition>& StoredFields();

    long double Lmin = 0, Lmax = 0;  // body length, outer end of one termination to the other's (L)
    long double Wmin = 0, Wmax = 0;  // body width (W)
    long double Smin = 0, Smax = 0;  // heel spacing, inner edge to inner edge of the terminations (S)
    long double Tmin = 0, Tmax = 0;  // termination band, along L (T)
    long double Amax = 0;            // height (A)
    long double A1min = 0;           // standoff height of the 3D body
    int32_t Nref = 2;                // terminals; always 2, not stored
    long double CL = 0;              // component tolerance of L
    long double CS = 0;              // component tolerance of S
    long double CW = 0;              // component tolerance of W
};

class TChip2PinSMFootprintDefinition : public TFootprintDefinition {
public:
    TChip2PinSMFootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order. The Given flags, the density letter,
    // layers, widths and names are not stored.
    static const TStoredFieldTable<TChip2PinSMFootprintDefinition>& StoredFields();

    long double Zmax = 0;      // outer land span, outer edge to outer edge (Z)
    long double Gmin = 0;      // gap between the lands' inner edges (G)
    long double Xmax = 0;      // land width, across the axis (X)
    long double Yref = 0;      // land length, along the axis (Y)
    long double Cref = 0;      // land centre distance (C)
    std::string DensityLevel;  // the letter ending the name; set only while the fillet goals are the tables'
    std::string Polarity;      // the marked terminal: empty, "1" or "2" (a diode's cathode)
    int32_t CompSubType = eChipCapacitor;
    // Supplied by a package row: the chain leaves the value alone.
    bool ZmaxGiven = false;
    bool GminGiven = false;
    bool XmaxGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
};

}  // namespace tessaly
