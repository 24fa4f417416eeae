// The records of the quad flat no-lead packages (pins on all four sides, an optional exposed
// thermal pad in the middle and, optionally, power and ground bars between the pin rows and the
// thermal pad), which QFN and its pull-back sibling PQFN share: the package values both have, the
// footprint record of both, and their field tables.
//
// Orientation: the body's E dimension runs along x, D along y. The two E sides (top and bottom)
// carry NEref pins each at PitchE, the two D sides (left and right) NDref pins each at PitchD.
// Values with an E in their name measure across the body in x, between the two D-side pad columns;
// values with a D in y. Lengths are millimetres as long double. Each record travels to and from the
// options store through its one field table, which also names the package-list columns of the fields
// the batch reads (an empty column: not read from a package list).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Definitions_BaseTypes.h"

namespace tessaly {

class TQuadNoLeadPackageDefinition : public TPackageDefinition {
public:
    long double SEmin = 0, SEmax = 0;        // heel spacing across E (between the heels of the D-side rows)
    long double SDmin = 0, SDmax = 0;        // heel spacing across D
    long double Bmin = 0, Bmax = 0;          // lead width (b)
    long double Lmin = 0, Lmax = 0;          // lead length (L)
    long double L1min = 0, L1max = 0;        // lead pull-back (L1)
    long double L2 = 0;                      // width of the power and ground bars
    long double B2 = 0, B3 = 0;              // power bar lengths
    long double B4 = 0, B5 = 0;              // ground bar lengths
    long double G3min = 0, G4min = 0;        // power bar spacings, inner edge to inner edge
    long double G5min = 0, G6min = 0;        // ground bar spacings
    long double Emin = 0, Emax = 0;          // body span (E), along x
    long double Dmin = 23.9L, Dmax = 24.7L;  // body span (D), along y
    long double E2min = 0, E2max = 0;        // thermal pad (E2), along x
    long double D2min = 0, D2max = 0;        // thermal pad (D2), along y
    long double Amax = 0;                    // height (A)
    long double A1min = 0;                   // standoff (A1)
    int32_t NEref = 0;                       // pins on each E side
    int32_t NDref = 0;                       // pins on each D side
    long double PitchE = 0.5L;               // pitch along the E sides (e)
    long double PitchD = 0.5L;               // pitch along the D sides (e1)
    long double CD = 0, CE = 0;              // body tolerances
    long double CSD = 0, CSE = 0;            // heel spacing tolerances
    long double CB = 0;                      // lead width tolerance
    long double CH = 0;                      // chamfered body corners; 0: square corners
    bool PowerBarsExist = false;

protected:
    TQuadNoLeadPackageDefinition() { ThermalPadExists = true; }
};

class TQFNFootprintDefinition : public TFootprintDefinition {
public:
    TQFNFootprintDefinition();

    void Export_ToOptionsManager(const std::string& APrefix) override;
    void Import_FromOptionsManager(const std::string& APrefix) override;
    void Reset_ToStartValues() override;

    // Section APrefix + " Footprint Data", in write order. The Given and Trimmed flags, T1ref,
    // T2ref, the density letter and the bar-land switch are not stored.
    static const TStoredFieldTable<TQFNFootprintDefinition>& StoredFields();

    // One line per value, "ZEmax        = 4.750000", each ended by CR LF; for diagnostics.
    std::string AsString() const;

    int32_t NEref = 20, NDref = 30;    // copies of the package's pin counts: the drawing reads these
    long double ZEmax = 18.9L;         // outer land span across E (Z)
    long double ZDmax = 24.9L;         // outer land span across D
    long double GEmin = 15.0L;         // inner land span across E (G)
    long double GDmin = 21.0L;         // inner land span across D
    long double G3min = 0, G4min = 0;  // spacings of the power bar lands
    long double G5min = 0, G6min = 0;  // spacings of the ground bar lands
    long double Xmax = 0.45L;          // pad width (X1)
    long double Yref = 1.95L;          // pad length (Y1), all four sides
    long double Y2 = 0;                // width of the bar lands
    long double X2 = 0, X3 = 0;        // lengths of the power bar lands
    long double X4 = 0, X5 = 0;        // lengths of the ground bar lands
    long double CEref = 16.95L;        // pad centre distance across E (C1)
    long double CDref = 22.95L;        // pad centre distance across D (C2)
    long double PEref = 0.5L;          // land pitch along the E sides (copy of PitchE)
    long double PDref = 0.5L;          // along the D sides (copy of PitchD)
    long double T1ref = 0, T2ref = 0;  // first to last pad centre of an E side, of a D side
    std::string Pin1 = "S2";           // "S2": top of the left D side; "C1": middle of the top E side
    std::string DensityLevel;          // the density letter that ends the name
    bool ZmaxGiven = false;            // given by a package row: the step is skipped
    bool GminGiven = false;
    bool XmaxGiven = false;
    bool YrefGiven = false;
    bool CrefGiven = false;
    bool PeripheralPadTrimmed = false;  // the thermal pad widened an inner span to keep 0.4 mm clear
    bool CalculatePowerPadFootprintDimensions = true;
};

// The start values of a quad no-lead package record that the families give apart: its default
// package's lead, body, thermal pad and height, and its pins on an E side.
struct TQuadNoLeadPackageStarts {
    long double Lmin, Lmax, L1max;
    long double Emin, Emax, Dmin, Dmax;
    long double E2min, E2max, D2min, D2max;
    long double Amax, A1min;
    int32_t PinCountE;
};

// The stored fields of a quad no-lead package record R, in write order: the heel spacings (no
// column), the leads, the power and ground bars, the body and the thermal pad, the heights, then
// AfterHeights; the pin counts and pitches, the tolerances F and P, then AfterTolerances; the
// component tolerances (no column), the chamfer, the density level and whether there are bars (no
// column). Each with the column's meaning, and the family's start values where it gives them.
template <class R>
std::vector<TStoredField<R>> QuadNoLeadPackageFields(const TQuadNoLeadPackageStarts& Starts,
                                                     std::initializer_list<TStoredField<R>> AfterHeights,
                                                     std::initializer_list<TStoredField<R>> AfterTolerances);

// The stored fields of a quad no-lead footprint record R (TQFNFootprintDefinition or a record
// derived from it), in write order, with the start value of "PinCountE" that the family gives.
template <class R>
std::vector<TStoredField<R>> QuadNoLeadFootprintFields(int32_t PinCountEStart);

// ---- Template definitions ----

template <class R>
std::vector<TStoredField<R>> QuadNoLeadPackageFields(const TQuadNoLeadPackageStarts& Starts,
                                                     std::initializer_list<TStoredField<R>> AfterHeights,
                                                     std::initializer_list<TStoredField<R>> AfterTolerances) {
    using Q = TQuadNoLeadPackageDefinition;
    using B = TPackageDefinition;
    using F = TStoredField<R>;
    std::vector<F> Fields = {
        F{"SEmin", &Q::SEmin, 2.35L}.WithColumn(""),
        F{"SEmax", &Q::SEmax, 2.99L}.WithColumn(""),
        F{"SDmin", &Q::SDmin, 2.35L}.WithColumn(""),
        F{"SDmax", &Q::SDmax, 2.99L}.WithColumn(""),
        F{"Bmin", &Q::Bmin, 0.18L}.Means("Lead width (b)"),
        {"Bmax", &Q::Bmax, 0.3L},
        F{"Lmin", &Q::Lmin, Starts.Lmin}.Means("Lead length (L)"),
        {"Lmax", &Q::Lmax, Starts.Lmax},
        F{"L1min", &Q::L1min, 0.0L}.Means("Lead pull-back from the body edge (L1)"),
        {"L1max", &Q::L1max, Starts.L1max},
        F{"L2", &Q::L2, 0.0L}.Means("Width of the power and ground bars (L2)"),
        F{"B2", &Q::B2, 0.0L}.Means("Length of the first power bar (B2)"),
        F{"B3", &Q::B3, 0.0L}.Means("Length of the second power bar (B3)"),
        F{"B4", &Q::B4, 0.0L}.Means("Length of the first ground bar (B4)"),
        F{"B5", &Q::B5, 0.0L}.Means("Length of the second ground bar (B5)"),
        F{"G3", &Q::G3min, 1.7L}.Means("Spacing of the first power bars, inner edge to inner edge (G3)"),
        F{"G4", &Q::G4min, 0.7L}.Means("Spacing of the second power bars, inner edge to inner edge (G4)"),
        F{"G5", &Q::G5min, 1.7L}.Means("Spacing of the first ground bars, inner edge to inner edge (G5)"),
        F{"G6", &Q::G6min, 0.7L}.Means("Spacing of the second ground bars, inner edge to inner edge (G6)"),
        F{"Emin", &Q::Emin, Starts.Emin}.Means("Body span along x (E)"),
        {"Emax", &Q::Emax, Starts.Emax},
        F{"Dmin", &Q::Dmin, Starts.Dmin}.Means("Body span along y (D)"),
        {"Dmax", &Q::Dmax, Starts.Dmax},
        F{"E2min", &Q::E2min, Starts.E2min}.Means("Thermal pad width along x (E2)"),
        {"E2max", &Q::E2max, Starts.E2max},
        F{"D2min", &Q::D2min, Starts.D2min}.Means("Thermal pad length along y (D2)"),
        {"D2max", &Q::D2max, Starts.D2max},
        {"Amax", &Q::Amax, Starts.Amax},
        {"A1min", &Q::A1min, Starts.A1min},
    };
    Fields.insert(Fields.end(), AfterHeights.begin(), AfterHeights.end());
    Fields.insert(
        Fields.end(),
        {
            F{"PinCountE", &Q::NEref, Starts.PinCountE}.Means("Pins on each E side (top and bottom)"),
            F{"PinCountD", &Q::NDref, 4}.Means("Pins on each D side (left and right)"),
            F{"PitchE", &Q::PitchE, 0.5L}.Means("Pin pitch along the E sides (e)"),
            F{"PitchD", &Q::PitchD, 0.5L}.Means("Pin pitch along the D sides (e1)"),
            {"F", &B::F, 0.1L},
            {"P", &B::P, 0.1L},
        });
    Fields.insert(Fields.end(), AfterTolerances.begin(), AfterTolerances.end());
    Fields.insert(Fields.end(),
                  {
                      F{"CD", &Q::CD, 0.3L}.WithColumn(""),
                      F{"CE", &Q::CE, 0.3L}.WithColumn(""),
                      F{"CSD", &Q::CSD, 0.64L}.WithColumn(""),
                      F{"CSE", &Q::CSE, 0.64L}.WithColumn(""),
                      F{"CB", &Q::CB, 0.12L}.WithColumn(""),
                      F{"CH", &Q::CH, 0.0L}.Means("Chamfer of the body corners; 0: square corners"),
                      StoredDensityLevelField<R>(),
                      F{"PowerBarsExist", &Q::PowerBarsExist, false}.WithColumn(""),
                  });
    return Fields;
}

template <class R>
std::vector<TStoredField<R>> QuadNoLeadFootprintFields(int32_t PinCountEStart) {
    using Q = TQFNFootprintDefinition;
    using B = TFootprintDefinition;
    using F = TStoredField<R>;
    // The lands of the default package; the chain recomputes them. The bar lands are written for
    // the record's sake only: the chain sets them from the package on every run.
    return WithFootprintSwitchFields(std::vector<F>{
        F{"PinCountE", &Q::NEref, PinCountEStart}.WithColumn(""),
        F{"PinCountD", &Q::NDref, 4}.WithColumn(""),
        F{"ZE", &Q::ZEmax, 4.8L}.Means("Outer land span across E (Z)"),
        F{"ZD", &Q::ZDmax, 4.8L}.Means("Outer land span across D"),
        F{"GE", &Q::GEmin, 2.7L}.Means("Inner land span across E (G)"),
        F{"GD", &Q::GDmin, 2.7L}.Means("Inner land span across D"),
        F{"G3", &Q::G3min, 0.0L}.WithColumn(""),
        F{"G4", &Q::G4min, 0.0L}.WithColumn(""),
        F{"G5", &Q::G5min, 0.0L}.WithColumn(""),
        F{"G6", &Q::G6min, 0.0L}.WithColumn(""),
        {"X", &Q::Xmax, 0.3L},
        {"Y", &Q::Yref, 1.05L},
        F{"Y2", &Q::Y2, 0.0L}.WithColumn(""),
        F{"X2", &Q::X2, 0.0L}.WithColumn(""),
        F{"X3", &Q::X3, 0.0L}.WithColumn(""),
        F{"X4", &Q::X4, 0.0L}.WithColumn(""),
        F{"X5", &Q::X5, 0.0L}.WithColumn(""),
        F{"CE", &Q::CEref, 3.75L}.Means("Pad centre distance across E (C1)"),
        F{"CD", &Q::CDref, 3.75L}.Means("Pad centre distance across D (C2)"),
        F{"PEref", &Q::PEref, 0.5L}.WithColumn(""),
        F{"PDref", &Q::PDref, 0.5L}.WithColumn(""),
        {"CYExcess", &B::CYExcess, 0.25L},
        {"V1", &B::V1ref, 5.3L},
        {"V2", &B::V2ref, 5.3L},
        {"R1", &B::R1ref, 4.2L},
        {"R2", &B::R2ref, 4.2L},
        {"D2t", &B::D2tref, 2.3L},
        {"E2t", &B::E2tref, 2.3L},
        {"A", &B::Aref, 4.15L},
        {"B", &B::Bref, 4.15L},
        F{"Pin1", &Q::Pin1, "S2"}.Means(
            "Where pin 1 is: S2 the top of the left side, C1 the middle of the top side"),
        F{"MaxHeight", &B::MaxHeight, &B::SetMaxHeight, 3.55L}.WithColumn(""),
    });
}

}  // namespace tessaly
