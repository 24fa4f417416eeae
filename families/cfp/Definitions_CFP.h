// The two records of the CFP family (ceramic dual flat packs): a rectangular ceramic body with
// trimmed and formed gull-wing leads on its two long sides, numbered like a dual-row package. The
// package as its data sheet gives it, and the land pattern computed from it. The formed lead span
// and foot length are taken from the body width while the package record's CalculateDfandLf is set.
//
// Lengths are millimetres as long double. Each record travels to and from the options store
// through its one field table, which also names the package-list columns of the fields the batch
// reads (an empty column: not read from a package list).
#pragma once

#include <cstdint>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

class TCFPPackageDefinition : public TPackageDefinition {
public:
    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    static const TStoredFieldTable<TCFPPackageDefinition>& StoredFields();

    long double Dmin = 0, Dmax = 0;    // body length along the lead rows (D)
    long double Smin = 0, Smax = 0;    // heel spacing between the two lead rows (S)
    long double Dfmin = 0, Dfmax = 0;  // formed lead span across the toes of the two rows (Df)
    long double E1min = 0, E1max = 0;  // body width across the rows (E1)
    long double Lmin = 0, Lmax = 0;    // lead foot length (L)
    long double Pitch = 1.27L;         // lead pitch (e)
    long double Amax = 0;              // overall height (A)
    long double A1min = 0;             // standoff height (A1)
    long double Bmin = 0, Bmax = 0;    // lead width (B)
    int32_t Nref = 0;                  // pins of both rows together
    long double CDf = 0;               // tolerance of the formed lead span
    long double CS = 0;                // tolerance of the heel spacing
    long double CB = 0;                // tolerance of the lead width
    std::string AbsentPins;            // comma list of pin numbers without a lead
    bool CalculateDfandLf = true;      // formed lead span and foot length from the body width
};

class TCFPFootprintDefinition : public TFootprintDefinition {
public:
    TCFPFootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order. The Given and Trimmed flags, the density
    // letter, layers, widths and names are not stored.
    static const TStoredFieldTable<TCFPFootprintDefinition>& StoredFields();

    int32_t Nref = 0;          // pads (copy of the package pin count)
    long double Zmax = 0;      // outer land span across both rows (Z)
    long double Gmin = 0;      // inner land span (G)
    long double Xmax = 0;      // pad width along the row (X)
    long double Yref = 0;      // pad length across the row (Y)
    long double Cref = 0;      // pad centre distance between the rows (C)
    long double Tref = 0;      // distance between the first and last pad centre of a row
    long double Pref = 0;      // pad pitch (copy of the package pitch)
    std::string DensityLevel;  // density letter of the last fillet-goal lookup
    // Supplied from outside (a package list): the chain leaves the value alone.
    bool ZmaxGiven = false;
    bool GminGiven = false;
    bool XmaxGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
    bool OverlongPadsTrimmed = false;  // the last chain raised G to the assembly width
};

}  // namespace tessaly
