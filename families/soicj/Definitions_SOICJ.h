// The two records of the SOICJ family (small-outline packages with J leads, "SOJ"): the package as
// its data sheet gives it, and the land pattern computed from it. The J leads curl under the body
// on its two long sides; E is the span across the bends of both rows.
//
// Lengths are millimetres as long double. Each record travels to and from the options store
// through its one field table, which also names the package-list columns of the fields the batch
// reads (an empty column: not read from a package list).
#pragma once

#include <cstdint>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

class TSOICJPackageDefinition : public TPackageDefinition {
public:
    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    static const TStoredFieldTable<TSOICJPackageDefinition>& StoredFields();

    long double Dmin = 0, Dmax = 0;    // body length along the rows (D)
    long double E1min = 0, E1max = 0;  // body width (E1)
    long double Emin = 0, Emax = 0;    // lead span across the J bends of both rows (E)
    long double E2min = 0, E2max = 0;  // span the lead-span route places the pads from (batch only)
    long double Smin = 0, Smax = 0;    // heel spacing between the inner ends of the rows (S)
    long double Lmin = 0, Lmax = 0;    // lead length (L)
    long double Bmin = 0, Bmax = 0;    // lead width (B)
    long double Amax = 0;              // overall height (A)
    long double A1min = 0;             // standoff height (A1)
    long double Pitch = 0;             // lead pitch (e)
    int32_t Nref = 0;                  // pins of both rows together
    long double CS = 0;                // tolerance of the heel spacing (root sum of squares)
    long double CE = 0;                // tolerance of the lead span
    long double CB = 0;                // tolerance of the lead width
    std::string AbsentPins;            // comma list of pin numbers without a pad
};

class TSOICJFootprintDefinition : public TFootprintDefinition {
public:
    TSOICJFootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order. The route, the Given flags, the density
    // letter, layers, widths and names are not stored.
    static const TStoredFieldTable<TSOICJFootprintDefinition>& StoredFields();

    int32_t Nref = 0;          // pads (copy of the package pin count)
    long double Pref = 0;      // pad pitch (copy of the package pitch)
    long double Cref = 0;      // pad centre distance between the rows (C)
    long double Gmin = 0;      // inner land span (G)
    long double Zmax = 0;      // outer land span (Z)
    long double Yref = 0;      // pad length across the row (Y)
    long double Xmax = 0;      // pad width along the row (X)
    std::string DensityLevel;  // density letter of the last fillet-goal lookup
    // Supplied from outside (a package list): the chain leaves the value alone.
    bool ZmaxGiven = false;
    bool GminGiven = false;
    bool XmaxGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
    // True: G from the heel spacing and C = Y + G (the IPC route). False: C from the lead span and
    // E2, then Y and G from C, for a package list that gives no lead length. Every load starts true.
    bool CalculateUsingIPCFormula = true;
};

}  // namespace tessaly
