// The records of the QFN-2ROW family: square quad flat no-lead packages whose leads stand in two
// concentric rings, an outer and an inner row on each of the four sides, with a thermal pad in the
// middle when the package has one.
//
// Orientation: the left and right sides (lands along x) are the D sides, the bottom and top sides
// (lands along y) the E sides. Each side of the outer ring holds NDref (D sides) or NEref (E sides)
// lands, each side of the inner ring ND2ref or NE2ref, all at the one pitch and centred on the side.
// The inner ring lies RowSpacing inside the outer one. Lengths are millimetres as long double; each
// record travels to and from the options store through its one field table, which also names the
// package-list columns of the fields the batch reads.
#pragma once

#include <cstdint>
#include <string>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

class TQFN2ROWPackageDefinition : public TPackageDefinition {
public:
    TQFN2ROWPackageDefinition() = default;

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Package Data", in write order, with the import defaults as start values.
    static const TStoredFieldTable<TQFN2ROWPackageDefinition>& StoredFields();

    // One line per value, each ended by CR LF; for diagnostics.
    std::string AsString() const;

    long double Dmin = 0, Dmax = 0;    // body span (D), the same in x and y
    long double RowSpacing = 1.0L;     // row pitch (e1): outer land centre to the inner land behind it
    long double S1min = 0, S1max = 0;  // heel spacing between opposite outer-row leads (S1)
    long double D2min = 0, D2max = 0;  // square thermal pad (D2)
    long double Bmin = 0, Bmax = 0;    // lead width (b)
    long double Lmin = 0, Lmax = 0;    // lead length (L)
    long double Amax = 0;              // height (A)
    long double A1min = 0;             // standoff (A1)
    int32_t Nref = 0;                  // all pins (N), thermal pad not counted
    int32_t NEref = 0;                 // pins on each E side of the outer row
    int32_t NDref = 0;                 // pins on each D side of the outer row
    int32_t NE2ref = 0;                // pins on each E side of the inner row
    int32_t ND2ref = 0;                // pins on each D side of the inner row
    long double Pitch = 0.5L;          // lead pitch (e), both rows, all sides
    long double CD = 0;                // tolerance of the body span
    long double CS = 0;                // tolerance of the heel spacing
    long double CB = 0;                // tolerance of the lead width
};

class TQFN2ROWFootprintDefinition : public TFootprintDefinition {
public:
    TQFN2ROWFootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order: the lands, then the switches with
    // "CalculateNrefs" before the three enables. The thermal land is stored as "D2t" alone (E2tref
    // follows it); the density letter and the Given flags are not stored.
    static const TStoredFieldTable<TQFN2ROWFootprintDefinition>& StoredFields();

    std::string AsString() const;

    // Copies of the package's five counts; the drawing reads these.
    int32_t Nref = 0, NEref = 0, NDref = 0, NE2ref = 0, ND2ref = 0;
    long double Z1max = 0;     // outer land span: outer ends of opposite outer-row lands
    long double G1min = 0;     // inner ends of opposite outer-row lands
    long double G2min = 0;     // inner ends of opposite inner-row lands
    long double Xmax = 0;      // land width, both rows
    long double Y1ref = 0;     // land length of the outer row
    long double Y2ref = 0;     // land length of the inner row
    long double C1ref = 0;     // centre distance of opposite outer-row lands
    long double C2ref = 0;     // centre distance of opposite inner-row lands
    long double Pref = 0;      // land pitch (copy of the package's pitch)
    long double P1ref = 0;     // copy of the row spacing; stored only
    std::string DensityLevel;  // the density letter that ends the name
    bool ZmaxGiven = false;    // given by a package row: the step is skipped
    bool GminGiven = false;    // G1 and G2
    bool XmaxGiven = false;
    bool YrefGiven = false;  // Y1 and Y2
    bool CrefGiven = false;  // C1 and C2
    // Derive the four row counts from Nref (else Nref from the rows). The family's other switches are
    // the base record's.
    bool CalculateNrefs = false;
};

}  // namespace tessaly
