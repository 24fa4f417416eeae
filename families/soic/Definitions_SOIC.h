// The two records of the small-outline families (SOIC, and SOP/TSOP, which shares them): the package
// as its data sheet gives it, and the land pattern computed from it. Gull-wing leads on two
// opposite sides, optionally an exposed thermal pad.
//
// Lengths are millimetres as long double. Each record travels to and from the options store
// through its one field table, which also names the package-list columns of the fields the batch
// reads (an empty column: not read from a package list).
#pragma once

#include <cstdint>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

class TSOICPackageDefinition : public TPackageDefinition {
public:
    TSOICPackageDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    static const TStoredFieldTable<TSOICPackageDefinition>& StoredFields();

    // One line per value, "Hmin   = 9.970000", joined by CR LF; for diagnostics.
    std::string AsString() const;

    long double Hmin = 0, Hmax = 0;    // overall width, lead tip to lead tip (H)
    long double Smin = 0, Smax = 0;    // heel spacing between the two lead rows (S)
    long double Bmin = 0, Bmax = 0;    // lead width (B)
    long double Lmin = 0, Lmax = 0;    // lead foot length (L)
    long double Emin = 0, Emax = 0;    // body width across the lead rows (E)
    long double Dmin = 0, Dmax = 0;    // body length along the lead rows (D)
    long double E2min = 0, E2max = 0;  // exposed thermal pad width (E2)
    long double D2min = 0, D2max = 0;  // exposed thermal pad length (D2)
    long double Amax = 0;              // package height (A)
    long double A1min = 0;             // standoff height (A1)
    int32_t Nref = 0;                  // pin count, thermal pad not counted
    long double Pitch = 1.27L;         // lead pitch (e)
    long double CH = 0;                // component tolerance of H
    long double CS = 0;                // component tolerance of S
    long double CB = 0;                // component tolerance of B
    std::string AbsentPins;            // comma list of pin numbers without a lead
};

class TSOICFootprintDefinition : public TFootprintDefinition {
public:
    TSOICFootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order. The Given and Trimmed flags, layers,
    // widths, names and the density letter are not stored.
    static const TStoredFieldTable<TSOICFootprintDefinition>& StoredFields();

    // One line per value, "Zmax         = 11.350000", each ended by CR LF; for diagnostics.
    std::string AsString() const;

    int32_t Nref = 0;          // lead pads (copy of the package pin count)
    long double Zmax = 0;      // outer land span, outer pad edge to outer pad edge (Z)
    long double Gmin = 0;      // inner land span, inner pad edge to inner pad edge (G)
    long double Xmax = 0;      // pad width along the pad row (X)
    long double Yref = 0;      // pad length across the pad rows (Y)
    long double Cref = 0;      // pad centre distance between the rows (C)
    long double Pref = 1.27L;  // pad pitch (copy of the package pitch)
    std::string DensityLevel;  // density letter; not read by these families
    // Supplied from outside (a package list): the chain leaves the value alone.
    bool ZmaxGiven = false;
    bool GminGiven = false;
    bool XmaxGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
    bool PeripheralPadTrimmed = false;  // the last chain limited the thermal land to G - 0.6
    bool OverlongPadsTrimmed = false;   // the last chain raised G to the assembly width
};

}  // namespace tessaly
