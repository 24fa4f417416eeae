// The records of the DFN family: dual flat no-lead packages with 2, 3 or 4 leads under the edges of
// a small body, in a left and a right column. Pins 1 and 2 form the left column (3 and 4 leads) or
// pin 1 stands there alone (2 leads); the right column holds one large lead (2 and 3 leads) or pins
// 3 and 4 (4 leads). A small lead is b1 wide and L1 long, a large one b2 wide and L2 long.
//
// Axes: the body's width E runs along x, its length D along y; the leads' lengths lie along x.
// Lengths are millimetres as long double. Each record travels to and from the options store through
// its one field table, which also names the package-list columns of the fields the batch reads (an
// empty column: not read from a package list).
#pragma once

#include <cstdint>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

// The lead counts the family draws, and the package type (CompSubType) of each: 0, 1, 2 for 2, 3, 4.
inline constexpr int32_t cMinDFNPinCount = 2;
inline constexpr int32_t cMaxDFNPinCount = 4;
inline constexpr int32_t DFNSubTypeOfPinCount(int32_t PinCount) { return PinCount - cMinDFNPinCount; }

class TDFNPackageDefinition : public TPackageDefinition {
public:
    TDFNPackageDefinition() = default;

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    // F and P are not stored: they keep their values while the generator lives.
    static const TStoredFieldTable<TDFNPackageDefinition>& StoredFields();

    // One line per value, each ended by CR LF; for diagnostics.
    std::string AsString() const;

    long double Dmin = 0, Dmax = 0;    // body length (D), along y
    long double Emin = 0, Emax = 0;    // body width (E), along x
    long double b1min = 0, b1max = 0;  // width of a small lead (b1); 3 and 4 leads
    long double L1min = 0, L1max = 0;  // length of a small lead (L1)
    long double b2min = 0, b2max = 0;  // width of a large lead (b2); 2 and 3 leads
    long double L2min = 0, L2max = 0;  // length of a large lead (L2)
    long double Amax = 0;              // height
    long double Amin = 0;              // kept for the data sheet; no calculation uses it
    long double A1max = 0;             // kept for the data sheet; no calculation uses it
    long double A1min = 0;             // standoff
    long double e1 = 0;                // x distance between the left and the right lead column
    long double e2 = 0;                // x distance from the body centre to the right lead column
    long double e = 0;                 // y distance between the two leads of a column (3 and 4 leads)
    long double Periphery = 0;         // the family's one fillet goal, added twice to every land
    int32_t PinCount = 3;              // 2, 3 or 4
};

class TDFNFootprintDefinition : public TFootprintDefinition {
public:
    TDFNFootprintDefinition() = default;

    void Export_ToOptionsManager(const std::string& APrefix) override;
    // Also reads "CalculateCourtyardExcess", which the section holds but no export writes.
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order: the lands, the package type, seven of the
    // Calculate switches and the three Enabled flags. The large lead's land travels as "X2" (E2tref,
    // along the lead) and "Y2" (D2tref, across it). No package-list column supplies any of them.
    static const TStoredFieldTable<TDFNFootprintDefinition>& StoredFields();

    std::string AsString() const;

    long double C = 0;         // y distance between the two pads of a column (from e)
    long double C1 = 0;        // x distance between the left and the right pad column (from e1)
    long double C2 = 0;        // x distance from the origin to the right pad column (from e2)
    long double X1 = 0;        // land of a small lead across it (its y extent once placed)
    long double Y1 = 0;        // land of a small lead along it (its x extent)
    int32_t CompSubType = 1;   // package type: 0, 1, 2 for 2, 3, 4 leads
    std::string DensityLevel;  // the density letter that ends the name
    // The pages' package type changed: the land step runs even with the footprint switch off.
    bool PackageTypeChanged = false;
};

}  // namespace tessaly
