// The records of the small outline no-lead packages (two opposite rows of flat terminals under the
// body edges, optionally an exposed thermal pad in the middle), which SON and its pull-back sibling
// PSON share: the package values both have, the footprint record of both, and its field table.
//
// Axes: E runs across the two rows (x), D along them (y); the body is E wide and D long, the thermal
// pad E2 across and D2 along. Lengths are millimetres as long double. Each record travels to and
// from the options store through its one field table, which also names the package-list columns of
// the fields the batch reads (an empty column: not read from a package list).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

// The pin counts the two-row families place: a pad in each row at least, and no row longer than
// the no-lead kit's longest (cMaxNoLeadSidePinCount).
inline constexpr int32_t cMinDualNoLeadPinCount = 2;
inline constexpr int32_t cMaxDualNoLeadPinCount = 1000;

// What SON and PSON packages have alike.
class TDualNoLeadPackageDefinition : public TPackageDefinition {
public:
    long double Dmin = 0, Dmax = 0;    // body length (D), along the rows
    long double Emin = 0, Emax = 0;    // body width (E), across the rows, terminals included
    long double E2min = 0, E2max = 0;  // thermal pad across (E2)
    long double D2min = 0, D2max = 0;  // thermal pad along (D2)
    long double Bmin = 0, Bmax = 0;    // terminal width (B)
    long double Lmin = 0, Lmax = 0;    // terminal length (L)
    long double L1min = 0, L1max = 0;  // terminal pull-back (L1)
    long double Amax = 0;              // height (A)
    long double A1min = 0;             // standoff (A1)
    int32_t PinCount = 0;              // terminals of both rows; the thermal pad is not counted
    long double Pitch = 1.27L;         // terminal pitch (e)
    long double CE = 0;                // component tolerance of E
    long double CS = 0;                // of the inner distance between the rows
    long double CB = 0;                // of B
    std::string AbsentPins;            // comma list of pin numbers without a pad

protected:
    TDualNoLeadPackageDefinition() = default;
};

// The land pattern of SON and PSON.
class TSONFootprintDefinition : public TFootprintDefinition {
public:
    TSONFootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order. The Given flags, the fill switch, the
    // thermal via, mask and paste values and the density letter are not stored.
    static const TStoredFieldTable<TSONFootprintDefinition>& StoredFields();

    std::string AsString() const;

    int32_t PinCount = 0;      // pads of the rows: the package's, copied by every calculation
    long double Zmax = 0;      // outer land span across the rows (Z)
    long double Gmin = 0;      // inner land span across the rows (G)
    long double Xmax = 0;      // pad width along the rows (X)
    long double Yref = 0;      // pad length across the rows (Y)
    long double Cref = 0;      // pad centre distance between the rows (C)
    long double Pref = 1.27L;  // pad pitch along a row
    std::string DensityLevel;  // the density letter that ends the name
    // Given by a package row: the calculation leaves the value alone.
    bool ZmaxGiven = false;
    bool GminGiven = false;
    bool XmaxGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
};

// The stored fields of a footprint record R of this shape (TSONFootprintDefinition or a record
// derived from it), in write order, with the start values of "PinCount" and "P" the family gives.
template <class R>
std::vector<TStoredField<R>> DualNoLeadFootprintFields(int32_t PinCountStart, long double PitchStart);

// ---- Template definitions ----

template <class R>
std::vector<TStoredField<R>> DualNoLeadFootprintFields(int32_t PinCountStart, long double PitchStart) {
    using S = TSONFootprintDefinition;
    using B = TFootprintDefinition;
    using F = TStoredField<R>;
    // Fixed numbers of a plausible pattern; the chain recomputes them from the package. "P" is the pad
    // pitch here, while a package list's "P" is the placement tolerance.
    return WithFootprintSwitchFields(std::vector<F>{
        F{"PinCount", &S::PinCount, PinCountStart, cMinDualNoLeadPinCount, cMaxDualNoLeadPinCount}.WithColumn(
            ""),
        {"Z", &S::Zmax, 11.4L},
        {"G", &S::Gmin, 0.6L},
        {"X", &S::Xmax, 0.6L},
        {"Y", &S::Yref, 2.3L},
        {"C", &S::Cref, 9.1L},
        F{"P", &S::Pref, PitchStart}.WithColumn(""),
        {"CYExcess", &B::CYExcess, 0.25L},
        {"V1", &B::V1ref, 11.9L},
        {"V2", &B::V2ref, 11.0L},
        {"R1", &B::R1ref, 6.0L},
        {"R2", &B::R2ref, 10.5L},
        {"D2t", &B::D2tref, 0.0L},
        {"E2t", &B::E2tref, 0.0L},
        {"A", &B::Aref, 7.5L},
        {"B", &B::Bref, 10.3L},
        F{"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 2.65L}.WithColumn(""),
    });
}

}  // namespace tessaly
