// The two records of the SOT223 family: the package as its data sheet gives it (a row of thin
// gull-wing leads on one side, one wide tab lead on the other) and the land pattern computed from it.
//
// Lengths are millimetres as long double. Each record travels to and from the options store
// through its one field table, which also names the package-list columns of the fields the batch
// reads (an empty column: not read from a package list).
#pragma once

#include <cstdint>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

class TSOT223PackageDefinition : public TPackageDefinition {
public:
    TSOT223PackageDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    // JS2min and ThermalPadExists are not stored.
    static const TStoredFieldTable<TSOT223PackageDefinition>& StoredFields();

    long double Smin = 0, Smax = 0;    // heel spacing, heels of the lead row to the heel of the tab (S)
    long double Bmin = 0, Bmax = 0;    // width of the thin leads (b)
    long double B2min = 0, B2max = 0;  // width of the tab (b2)
    long double Lmin = 0, Lmax = 0;    // foot length, the same for the leads and the tab (L)
    long double Emin = 0, Emax = 0;    // lead span, toe of the thin leads to toe of the tab (E)
    long double Dmin = 0, Dmax = 0;    // body length along the lead row (D)
    long double E1min = 0, E1max = 0;  // body width across the lead row (E1)
    long double Amax = 0;              // package height (A)
    long double A1min = 0;             // standoff height (A1)
    int32_t PinCount = 0;              // leads including the tab, which is the last pin
    long double Pitch = 0;             // pitch of the thin leads (e)
    long double Pitch1 = 0;            // first to last thin lead (e1); copied, never calculated with
    long double JS2min = 0;            // side fillet goal of the tab; 0: JSmin applies
    long double CE = 0;                // component tolerance of E
    long double CS = 0;                // component tolerance of S
    long double CB = 0;                // component tolerance of b
    long double CB2 = 0;               // component tolerance of b2
};

class TSOT223FootprintDefinition : public TFootprintDefinition {
public:
    TSOT223FootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order. The Given and Trimmed flags, Pin1, the
    // density letter, layers, widths, names and the body size are not stored.
    static const TStoredFieldTable<TSOT223FootprintDefinition>& StoredFields();

    int32_t PinCount = 0;      // pads including the tab pad
    long double Zmax = 0;      // outer edge of the lead pads to outer edge of the tab pad (Z)
    long double Gmin = 0;      // inner edge of the lead pads to inner edge of the tab pad (G)
    long double Xmax = 0;      // width of the lead pads, along the lead row (X)
    long double X2max = 0;     // width of the tab pad (X2)
    long double Yref = 0;      // pad length across the part, lead pads and tab pad alike (Y)
    long double Cref = 0;      // lead-pad column to tab pad, centre to centre (C)
    long double Pref = 0;      // copy of the package pitch
    long double P1ref = 0;     // copy of the package overall pitch
    std::string Pin1 = "S2";   // pin-1 location code; nothing reads it
    std::string DensityLevel;  // density letter that ends the footprint name
    // Supplied from a package row: the chain leaves the value alone.
    bool ZmaxGiven = false;
    bool GminGiven = false;
    bool XmaxGiven = false;
    bool X2maxGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
    bool OverlongPadsTrimmed = false;  // the last G step raised G to the assembly width
};

}  // namespace tessaly
