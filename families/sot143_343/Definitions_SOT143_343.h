// The two records of the SOT143/SOT343 family: four-lead small-outline transistors with two
// gull-wing leads on each long side, where one lead (or the two top leads) is wider than the others
// and sits closer to its neighbour. The package as its data sheet gives it, and the land pattern
// computed from it.
//
// The four lead positions are A (top left), B (bottom left), C (bottom right) and D (top right),
// indexed 0 to 3 in every array here. Lengths are millimetres as long double. Each record travels
// to and from the options store through its one field table.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

// Positions A, B, C, D.
inline constexpr int32_t cSOT143_343PinCount = 4;

// Package variants; they only name the footprint description.
enum TSOT143_343SubType : int32_t {
    eSOT143_343SubType_SOT143 = 0,
    eSOT143_343SubType_SOT343 = 1,
};

class TSOT143_343PackageDefinition : public TPackageDefinition {
public:
    TSOT143_343PackageDefinition() = default;

    void Export_ToOptionsManager(const std::string& APrefix) override;
    // The side goal of the large leads defaults to the one of the thin leads read just before it.
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    // The base JSmin and ThermalPadExists are not stored.
    static const TStoredFieldTable<TSOT143_343PackageDefinition>& StoredFields();

    long double Smin = 0, Smax = 0;    // heel spacing between the two lead rows (S)
    long double Bmin = 0, Bmax = 0;    // thin lead width (b)
    long double B2min = 0, B2max = 0;  // large lead width (b2)
    long double Lmin = 0, Lmax = 0;    // lead foot length (L)
    long double Emin = 0, Emax = 0;    // lead span, lead tip to lead tip (E)
    long double Dmin = 0, Dmax = 0;    // body length along the lead columns (D)
    long double E1min = 0, E1max = 0;  // body width across the lead columns (E1)
    long double E2 = 0;                // how much closer a large lead sits to its neighbour than Pitch
    long double Amax = 0;              // package height (A)
    long double A1min = 0;             // standoff height (A1)
    int32_t Nref = cSOT143_343PinCount;
    long double Pitch = 0;   // centre distance of the two thin leads of a column (e)
    long double Pitch1 = 0;  // centre distance of a large lead and the thin lead of its column (e1)
    std::array<int32_t, cSOT143_343PinCount> PinNumbers = {1, 2, 3, 4};  // pad name per position
    std::array<bool, cSOT143_343PinCount> LargePins = {true, false, false, false};
    long double JS1min = 0;  // side fillet goal of the thin leads
    long double JS2min = 0;  // side fillet goal of the large leads
    long double CE = 0;      // component tolerance of E
    long double CS = 0;      // component tolerance of S
    long double CB = 0;      // component tolerance of b
    long double CB2 = 0;     // component tolerance of b2
    int32_t CompSubType = eSOT143_343SubType_SOT143;
    int32_t LargePinCount = 1;  // positions marked large
};

class TSOT143_343FootprintDefinition : public TFootprintDefinition {
public:
    TSOT143_343FootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order. The Given flags, Pin1, the density
    // letter, the trimmed flag, layers, widths and names are not stored.
    static const TStoredFieldTable<TSOT143_343FootprintDefinition>& StoredFields();

    int32_t Nref = cSOT143_343PinCount;
    long double Zmax = 0;      // outer land span (Z)
    long double Gmin = 0;      // inner land span (G)
    long double Xmax = 0;      // pad width of the thin leads (X)
    long double X2max = 0;     // pad width of the large leads (X2)
    long double Yref = 0;      // pad length across the columns (Y)
    long double Cref = 0;      // pad centre distance across the columns (C)
    long double Pref = 0;      // pad pitch (copy of the rounded Pitch)
    long double P1ref = 0;     // secondary pad pitch (copy of Pitch1)
    std::string Pin1 = "S2";   // pin-1 location code; not read by this family
    std::string DensityLevel;  // density letter of the last calculation
    // Supplied from outside (a package list): the chain leaves the value alone.
    bool ZmaxGiven = false;
    bool GminGiven = false;
    bool XmaxGiven = false;
    bool X2maxGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
    bool CalculateSecondaryPitch = false;  // Pitch1 := Pitch - E2 instead of the entered Pitch1
    bool OverlongPadsTrimmed = false;      // the last chain raised G to the assembly width
};

}  // namespace tessaly
