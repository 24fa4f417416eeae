// The two records of the MELFComponents family, cylindrical parts with metal end caps lying on the
// board (MELF diodes and resistors): the package as its data sheet gives it, and the land pattern of
// two lands computed from it. The body's length runs along the axis, its width is the cylinder's
// diameter, T is the length of an end cap.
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
enum TMELFComponentsSubType : int32_t {
    eMELFDiode = 0,
    eMELFResistor = 1,
};

class TMELFComponentsPackageDefinition : public TPackageDefinition {
public:
    TMELFComponentsPackageDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    static const TStoredFieldTable<TMELFComponentsPackageDefinition>& StoredFields();

    long double Lmin = 0, Lmax = 0;  // body length, end cap to end cap (L)
    long double Wmin = 0, Wmax = 0;  // body width, the cylinder's diameter (W)
    long double Smin = 0, Smax = 0;  // heel spacing, inner edge to inner edge of the end caps (S)
    long double Tmin = 0, Tmax = 0;  // end cap length (T)
    long double Amax = 0;            // height: the diameter Wmax
    long double A1min = 0;           // standoff; kept, used by no step
    long double CL = 0;              // component tolerance of L
    long double CS = 0;              // component tolerance of S
    long double CW = 0;              // component tolerance of W
};

class TMELFComponentsFootprintDefinition : public TFootprintDefinition {
public:
    TMELFComponentsFootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order. The Given flags, the density letter,
    // layers, widths and names are not stored.
    static const TStoredFieldTable<TMELFComponentsFootprintDefinition>& StoredFields();

    long double Zmax = 0;      // outer land span, outer edge to outer edge (Z)
    long double Gmin = 0;      // gap between the lands' inner edges (G)
    long double Xmax = 0;      // land width, across the body (X)
    long double Yref = 0;      // land length, along the body (Y)
    long double Cref = 0;      // land centre distance (C)
    std::string DensityLevel;  // the letter ending the name; set only while the fillet goals are the table's
    std::string Polarity;      // a diode's cathode pin, "1" or "2" (empty for a resistor from a list)
    int32_t CompSubType = eMELFDiode;
    // Supplied by a package row: the chain leaves the value alone.
    bool ZmaxGiven = false;
    bool GminGiven = false;
    bool XmaxGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
};

}  // namespace tessaly
