// The land rules that the through-hole families share: the drill of a lead from its size, the pad
// from the drill and the lead's cross-section, the trim of a pad to the pitch of its row, and the
// lead rows' centre lines from a face of the body. Each family calls them in its own order and
// keeps the rules that are its alone (the peg-lead pad table of DIP, the drill bands of CAN-FM).
//
// The tests these rules make of a package's values ("a round lead", "the first row is placed by
// its near face") are named once here, as TChainTest, for the chains that call them and the column
// reference that lists them. A step that reads a pair's two bounds together hands them to ReadPair
// first: these rules read a pair only as its mean or through a root-sum-square, so a chain hands
// them TFamilyGeneratorBase::Unordered; a pair read outside a chain, TPairAsIs.
//
// Lengths are millimetres as long double. Nothing here keeps state or reports anything.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/Definitions_BaseTypes.h"
#include "core/FamilyChecks.h"
#include "core/FamilyGenerator.h"
#include "core/GridRounding.h"

namespace tessaly {

// No through-hole package has more leads; a larger count would only make the drawing loops long.
inline constexpr int32_t cMaxThroughHolePinCount = 1000;

// The copper gap that neighbouring pads keep, and the silkscreen keeps to a pad (mm).
inline constexpr long double cThroughHolePadClearance = 0.3L;

// Pads whose gap is above this keep the clearance: 0.3, short by a hair so that a gap of exactly
// 0.3 in floating point passes.
inline constexpr long double cPadClearanceThreshold = 0.2999L;

// The warning of pads that stay too close (code 13).
inline constexpr const char* cPadClearanceFailed = "0.3 minimum pad clearance check failed, check pad sizes";

// A lead thinner than 0.01, 0 or less too, is drilled as a round one.
inline bool DrilledAsRoundLead(long double cmax) { return cmax < 0.01L; }
// A lead of no thickness (0 or less) has no cross-section: its pad is the round lead's.
inline bool HasCrossSection(long double cmax) { return cmax > 0; }

template <class TPackage>
inline constexpr TChainTest<TPackage> cRoundLeadDrill{
    {"`cmax` below 0.01, 0 or less too", "a round lead: the drill is `Bmax` + 0.3, whatever `cmin`"},
    [](const TPackage& P) { return DrilledAsRoundLead(P.cmax); }};
template <class TPackage>
inline constexpr TChainTest<TPackage> cNoCrossSection{
    {"`cmax` 0 or less", "a lead of no cross-section: the pad is the drill + 0.6, whatever B and `cmin`"},
    [](const TPackage& P) { return !HasCrossSection(P.cmax); }};

// A pair read on its own, outside a chain: answered as it is.
struct TPairAsIs {
    TLengthRange operator()(const long double& Min, const long double& Max) const { return {Min, Max}; }
};

// The drill of a round lead of diameter Bmax, and of a mounting hole of diameter Pmax: 0.6 for a
// lead thinner than 0.2, else Bmax + 0.3 rounded up to 0.1.
long double RoundLeadDrill(long double Bmax);

// The drill of a lead Bmax wide and cmin..cmax thick. A round lead (DrilledAsRoundLead): Bmax + 0.3
// rounded up to 0.1. A flat lead: its diagonal truncated to 0.1, not rounded up; when cmin equals
// cmax the thickness counts 0.1 more.
long double FlatLeadDrill(long double Bmax, long double cmin, long double cmax);

// The drill of a rectangular lead Bmin..Bmax by Cmin..Cmax. A round lead (DrilledAsRoundLead): Bmax +
// 0.3 rounded up to 0.1. Otherwise the nominal diagonal plus the root-sum-square of the half
// tolerances plus 0.1, up to the next 0.1.
long double RectangularLeadDrill(long double Bmin, long double Bmax, long double Cmin, long double Cmax);

// The round pad for a lead in a hole Drill across: Drill plus an allowance that grows with the
// lead's cross-section g = mean(Bmin, Bmax) x mean(cmin, cmax) (mm^2; 0 without HasCrossSection):
// 0.6 below 0.65, 0.7 below 0.96, 0.8 below 1.14, 0.9 below 1.34, 1.0 below 1.55, 1.1 below 1.78,
// 1.2 below 2.02, else 1.3.
long double ThroughHolePadSize(long double Bmin, long double Bmax, long double cmin, long double cmax,
                               long double Drill);

// A pad's length along a row of pitch Pitch, kept 0.3 from its neighbours: Pitch - 0.3 rounded to
// 0.05 when Pad + 0.3 exceeds the pitch, else Pad.
long double PadTrimmedToPitch(long double Pad, long double Pitch);

// The courtyard excess of the through-hole families that fix it: 0.25 whatever the density level,
// when the footprint's switch is on and the row gave none.
void Calc_FixedCourtyardExcess(TFootprintDefinition& Footprint);

// The courtyard of a package whose pads lie in one or two rows beside its body's front face: Front
// reaches from the first pad row towards the front face (x grows that way), Back from it the other
// way, Length along the rows. When the footprint's switch is on: unless the row gave the
// courtyard, V1ref := Back + Front and V2ref := Length, each with the excess on both sides, and
// VOffsetX (the x of its front side) := Front + excess, none of them rounded; a given courtyard
// keeps its size and is centred on the extent (VOffsetX := (V1ref + Front - Back) / 2).
void Calc_SideCourtyard(TFootprintDefinition& Footprint, long double& VOffsetX, long double Front,
                        long double Back, long double Length);

// The 3D body over the assembly outline (A across the row, B along it), when the footprint's switch
// is on.
template <class TFootprint>
void Calc_BodyFromAssembly(TFootprint& Fp) {
    if (!Fp.CalculateComponentBody) return;
    Fp.ComponentBodyWidth = Fp.Aref;
    Fp.ComponentBodyLength = Fp.Bref;
}

template <class TPackage>
inline constexpr TChainTest<TPackage> cShoulderWidthGiven{
    {"`B1min` and `B1max` both above 0",
     "the 3D leads' shoulder width is their mean; else it follows the drill"},
    [](const TPackage& P) { return P.B1min > 0 && P.B1max > 0; }};
template <class TPackage>
inline constexpr TChainTest<TPackage> cLeadWidthGiven{
    {"`Bmin` and `Bmax` both above 0", "the 3D leads' width is their mean; else it follows the drill"},
    [](const TPackage& P) { return P.Bmin > 0 && P.Bmax > 0; }};
template <class TPackage>
inline constexpr TChainTest<TPackage> cLeadThicknessGiven{
    {"`cmin` and `cmax` both above 0", "the 3D leads' thickness is their mean"},
    [](const TPackage& P) { return P.cmin > 0 && P.cmax > 0; }};

// The 3D lead sizes from the package's ranges, each the mean on 0.01 and each only where its test
// holds: PinWidth1 from B1 (above the board), PinWidth from B (in the hole), PinThickness from c.
// Answers whether the thickness was set.
template <class TPackage, class TFootprint, class TReadPair>
bool Calc_LeadSizes(const TPackage& Pkg, TFootprint& Fp, TReadPair&& ReadPair) {
    if (cShoulderWidthGiven<TPackage>(Pkg))
        Fp.PinWidth1 = RoundToGrid(ReadPair(Pkg.B1min, Pkg.B1max).Mean(), 0.01L);
    if (cLeadWidthGiven<TPackage>(Pkg)) Fp.PinWidth = RoundToGrid(ReadPair(Pkg.Bmin, Pkg.Bmax).Mean(), 0.01L);
    if (!cLeadThicknessGiven<TPackage>(Pkg)) return false;
    Fp.PinThickness = RoundToGrid(ReadPair(Pkg.cmin, Pkg.cmax).Mean(), 0.01L);
    return true;
}

// The thickness range that places a lead's centre line from one of its faces: each bound the lead
// thickness c's where that is above 0, else the width B's (a round lead's diameter). Read as a
// pair where both bounds come from one.
struct TLeadThickness {
    long double Min, Max;
};
TLeadThickness LeadThicknessRange(long double Bmin, long double Bmax, long double cmin, long double cmax);

// The columns a chain took a length from, in the order it read them.
using TSourceColumns = std::vector<std::string_view>;

template <class TPackage, class TReadPair>
TLeadThickness ReadLeadThickness(const TPackage& Pkg, TReadPair&& ReadPair, TSourceColumns& Columns) {
    if (Pkg.cmin > 0 && Pkg.cmax > 0)
        ReadPair(Pkg.cmin, Pkg.cmax);
    else if (!(Pkg.cmin > 0) && !(Pkg.cmax > 0))
        ReadPair(Pkg.Bmin, Pkg.Bmax);
    Columns.push_back(Pkg.cmin > 0 ? "cmin" : "Bmin");
    Columns.push_back(Pkg.cmax > 0 ? "cmax" : "Bmax");
    return LeadThicknessRange(Pkg.Bmin, Pkg.Bmax, Pkg.cmin, Pkg.cmax);
}

// The tests that place the lead rows, in the order the chain makes them.
template <class TPackage>
inline constexpr TChainTest<TPackage> cFirstRowGiven{
    {"`H2min` and `H2max` both above 0",
     "the first lead row lies at their mean; else it is placed by its leads' faces"},
    [](const TPackage& P) { return P.H2min > 0 && P.H2max > 0; }};
template <class TPackage>
inline constexpr TChainTest<TPackage> cFirstRowFromN2{
    {"`N2min` and `N2max` both above 0", "the first lead row is placed by the near face of its leads"},
    [](const TPackage& P) { return P.N2min > 0 && P.N2max > 0; }};
template <class TPackage>
inline constexpr TChainTest<TPackage> cFirstRowFromY2{
    {"`Y2min` and `Y2max` both above 0", "the first lead row is placed by the far face of its leads"},
    [](const TPackage& P) { return P.Y2min > 0 && P.Y2max > 0; }};
template <class TPackage>
inline constexpr TChainTest<TPackage> cFirstRowFromN{
    {"`Nmin` and `Nmax` both above 0",
     "the first lead row is placed by N; placed by nothing else, it lies in the middle of the body"},
    [](const TPackage& P) { return P.Nmin > 0 && P.Nmax > 0; }};
template <class TPackage>
inline constexpr TChainTest<TPackage> cSecondRowGiven{
    {"`H4min` and `H4max` both above 0",
     "the second lead row lies at their mean; else it is placed by H3, N4 or Y4"},
    [](const TPackage& P) { return P.H4min > 0 && P.H4max > 0; }};
template <class TPackage>
inline constexpr TChainTest<TPackage> cSecondRowFromH3{
    {"`H3min` and `H3max` both above 0", "the second lead row lies H3 behind the first"},
    [](const TPackage& P) { return P.H3min > 0 && P.H3max > 0; }};
template <class TPackage>
inline constexpr TChainTest<TPackage> cSecondRowFromN4{
    {"`N4min` and `N4max` both above 0", "the second lead row is placed by the near face of its leads"},
    [](const TPackage& P) { return P.N4min > 0 && P.N4max > 0; }};
template <class TPackage>
inline constexpr TChainTest<TPackage> cSecondRowFromY4{
    {"`Y4min` and `Y4max` both above 0",
     "the second lead row is placed by the far face of its leads; without H3, N4 and Y4 it lies at the mean "
     "of H4 as the row gives it"},
    [](const TPackage& P) { return P.Y4min > 0 && P.Y4max > 0; }};

// The centre line of the lead row nearest the body's front face (H2min..H2max), unless the row
// gives it: the near face of the leads (N2, else N) plus half a lead, or their far face (Y2) less
// half a lead, by root-sum-square; without those, the middle of the body (Hmax / 2 on 0.05). A
// record without the N2 and Y2 pairs places the row from N only. Answers the columns it took the
// row's place from.
template <class TPackage, class TReadPair>
TSourceColumns Calc_H2(TPackage& Pkg, TReadPair&& ReadPair) {
    TSourceColumns Columns;
    if (cFirstRowGiven<TPackage>(Pkg)) {
        ReadPair(Pkg.H2min, Pkg.H2max);
        return {"H2min", "H2max"};
    }
    if constexpr (requires { Pkg.N2min + Pkg.Y2min; }) {
        if (cFirstRowFromN2<TPackage>(Pkg)) {
            const TLengthRange N2 = ReadPair(Pkg.N2min, Pkg.N2max);
            Columns = {"N2min", "N2max"};
            const TLeadThickness T = ReadLeadThickness(Pkg, ReadPair, Columns);
            AddRangesRSS(Pkg.H2min, Pkg.H2max, N2.Min, N2.Max, T.Min / 2, T.Max / 2);
            return Columns;
        }
        if (cFirstRowFromY2<TPackage>(Pkg)) {
            const TLengthRange Y2 = ReadPair(Pkg.Y2min, Pkg.Y2max);
            Columns = {"Y2min", "Y2max"};
            const TLeadThickness T = ReadLeadThickness(Pkg, ReadPair, Columns);
            SubtractRangesRSS(Pkg.H2min, Pkg.H2max, Y2.Min, Y2.Max, T.Min / 2, T.Max / 2);
            return Columns;
        }
    }
    if (cFirstRowFromN<TPackage>(Pkg)) {
        const TLengthRange N = ReadPair(Pkg.Nmin, Pkg.Nmax);
        Columns = {"Nmin", "Nmax"};
        const TLeadThickness T = ReadLeadThickness(Pkg, ReadPair, Columns);
        AddRangesRSS(Pkg.H2min, Pkg.H2max, N.Min, N.Max, T.Min / 2, T.Max / 2);
        return Columns;
    }
    Pkg.H2min = Pkg.H2max = RoundToGrid(Pkg.Hmax / 2, 0.05L);
    return {"Hmax"};
}

// The centre line of the second lead row (H4min..H4max): the row's own, or the first row's plus
// the distance between the rows (H3), or the near (N4) or far (Y4) face of its leads as for the
// first row; without those it stays as the row gives it, a mean all the same. Answers the columns
// it took the row's place from.
template <class TPackage, class TReadPair>
TSourceColumns Calc_H4(TPackage& Pkg, TReadPair&& ReadPair) {
    TSourceColumns Columns;
    if (cSecondRowGiven<TPackage>(Pkg)) {
        ReadPair(Pkg.H4min, Pkg.H4max);
        Columns = {"H4min", "H4max"};
    } else if (cSecondRowFromH3<TPackage>(Pkg)) {
        Columns = Calc_H2(Pkg, ReadPair);
        const TLengthRange H3 = ReadPair(Pkg.H3min, Pkg.H3max);
        Columns.insert(Columns.end(), {"H3min", "H3max"});
        AddRangesRSS(Pkg.H4min, Pkg.H4max, Pkg.H2min, Pkg.H2max, H3.Min, H3.Max);
    } else if (cSecondRowFromN4<TPackage>(Pkg)) {
        const TLengthRange N4 = ReadPair(Pkg.N4min, Pkg.N4max);
        Columns = {"N4min", "N4max"};
        const TLeadThickness T = ReadLeadThickness(Pkg, ReadPair, Columns);
        AddRangesRSS(Pkg.H4min, Pkg.H4max, N4.Min, N4.Max, T.Min / 2, T.Max / 2);
    } else if (cSecondRowFromY4<TPackage>(Pkg)) {
        const TLengthRange Y4 = ReadPair(Pkg.Y4min, Pkg.Y4max);
        Columns = {"Y4min", "Y4max"};
        const TLeadThickness T = ReadLeadThickness(Pkg, ReadPair, Columns);
        SubtractRangesRSS(Pkg.H4min, Pkg.H4max, Y4.Min, Y4.Max, T.Min / 2, T.Max / 2);
    } else {
        // Placed by none of them: the second row's own bounds, the lead rows' other cues as given.
        ReadPair(Pkg.H4min, Pkg.H4max);
        Columns = {"H4min", "H4max", "H3min", "H3max", "N4min", "N4max", "Y4min", "Y4max"};
    }
    return Columns;
}

// The mounting hole's diameter (P) and the distance to its centre (Q), where a family has one.
template <class TPackage>
inline constexpr TChainTest<TPackage> cNoHoleDiameter{
    {"`Pmin` and `Pmax` both 0 or less", "no mounting hole diameter from P"},
    [](const TPackage& P) { return !(P.Pmin > 0 || P.Pmax > 0); }};
template <class TPackage>
inline constexpr TChainTest<TPackage> cNoHoleDistance{
    {"`Qmin` and `Qmax` both 0 or less", "no mounting hole distance from Q"},
    [](const TPackage& P) { return !(P.Qmin > 0 || P.Qmax > 0); }};

// The tests of the lead rows, for the column reference: those of a record with the N2 and Y2
// pairs, or without them (N places the first row), and with a second row or not.
template <class TPackage>
std::vector<TChainTestText> LeadRowTests() {
    std::vector<TChainTestText> Tests = {cFirstRowGiven<TPackage>};
    if constexpr (requires(TPackage P) { P.N2min + P.Y2min; })
        Tests.insert(Tests.end(), {cFirstRowFromN2<TPackage>, cFirstRowFromY2<TPackage>});
    Tests.push_back(cFirstRowFromN<TPackage>);
    if constexpr (requires(TPackage P) { P.H4min + P.H3min + P.N4min + P.Y4min; })
        Tests.insert(Tests.end(), {cSecondRowGiven<TPackage>, cSecondRowFromH3<TPackage>,
                                   cSecondRowFromN4<TPackage>, cSecondRowFromY4<TPackage>});
    return Tests;
}

// The tests of the lead's drill, pad and 3D sizes.
template <class TPackage>
std::vector<TChainTestText> LeadTests() {
    return {cRoundLeadDrill<TPackage>, cNoCrossSection<TPackage>, cShoulderWidthGiven<TPackage>,
            cLeadWidthGiven<TPackage>, cLeadThicknessGiven<TPackage>};
}

// How the lead's rules read its pairs, for the column reference: the drill reads `Bmax` and a
// flat lead's `cmax` on their own, so both pairs are compared, but c where the lead is drilled as a
// round one (whatever `cmin`); the rest reads each as its mean, or with another by root-sum-square.
template <class TPackage>
std::vector<TPairReading> LeadPairReadings() {
    using enum TPairReadingKind;
    return {
        {"Bmin", "Bmax", eCompared,
         "`Bmax` by itself sizes the drill; read as its mean: for the pad, the lead's cross-section where "
         "`cmax` is above 0; the 3D leads' width where both are above 0; half a round lead placing a row "
         "from its leads' face"},
        {"cmin", "cmax", eCompared,
         "`cmax` by itself sizes a flat lead's drill, which reads `cmin` only as whether it equals `cmax`; "
         "read as its mean: for the pad, the lead's cross-section where `cmax` is above 0; the 3D leads' "
         "thickness and half the lead placing a row from its leads' face where both are above 0. Not "
         "compared where `cmax` is below 0.01: a round lead, whatever `cmin`",
         [](const TPackageDefinition& P) {
             return cRoundLeadDrill<TPackage>(static_cast<const TPackage&>(P));
         }},
        {"B1min", "B1max", eEitherWay,
         "read as its mean, for the 3D leads' shoulder width, where both are above 0"}};
}

// How the rules of the first lead row, and of a second where the record has one, read their
// pairs: each as its mean, the faces with half the lead by root-sum-square, the second row's
// distance from the first with the first's; a row's place is the mean of what they make.
template <class TPackage>
std::vector<TPairReading> LeadRowPairReadings() {
    constexpr TPairReadingKind Either = TPairReadingKind::eEitherWay;
    std::vector<TPairReading> Pairs = {
        {"H2min", "H2max", Either,
         "read as its mean, for the first row's distance from the front face, where both "
         "are above 0"}};
    if constexpr (requires(TPackage P) { P.N2min + P.Y2min; })
        Pairs.insert(
            Pairs.end(),
            {{"N2min", "N2max", Either,
              "read as its mean, with half the lead by root-sum-square, for the first row, where both are "
              "above 0 and H2 is not"},
             {"Y2min", "Y2max", Either,
              "read as its mean, less half the lead by root-sum-square, for the first row, where both are "
              "above 0 and neither H2 nor N2 is"}});
    Pairs.push_back(
        {"Nmin", "Nmax", Either,
         "read as its mean, with half the lead by root-sum-square, for the first row, where both are "
         "above 0 and nothing before places the row"});
    if constexpr (requires(TPackage P) { P.H4min + P.H3min + P.N4min + P.Y4min; })
        Pairs.insert(
            Pairs.end(),
            {{"H4min", "H4max", Either,
              "read as its mean, for the second row's distance from the front face, where both are above "
              "0, or where neither H3, N4 nor Y4 places the row"},
             {"H3min", "H3max", Either,
              "read with the first row's distance by root-sum-square, for the second row, where both are "
              "above 0 and H4 is not"},
             {"N4min", "N4max", Either,
              "read as its mean, with half the lead by root-sum-square, for the second row, where both are "
              "above 0 and neither H4 nor H3 is"},
             {"Y4min", "Y4max", Either,
              "read as its mean, less half the lead by root-sum-square, for the second row, where both are "
              "above 0 and neither H4, H3 nor N4 is"}});
    return Pairs;
}

// The body's length along the row, which an in-line family's outlines read on its own.
inline constexpr TPairReading cInLineBodyLengthReading{
    "Emin", "Emax", TPairReadingKind::eCompared,
    "`Emax` by itself sizes the body's length along the row: its outlines and the courtyard"};

// The thickness of a standing body across its row, where the outlines read it on its own.
inline constexpr TPairReading cStandingBodyThicknessReading{
    "Hmin", "Hmax", TPairReadingKind::eCompared,
    "`Hmax` by itself sizes the body's thickness across the row: its outlines and the courtyard, and "
    "the lead rows' place about its middle where nothing else places them"};

// The lead's pairs, its rows' and the body's length, as an in-line family's rules read them.
template <class TPackage>
std::vector<TPairReading> InLinePairReadings() {
    std::vector<TPairReading> Pairs = LeadPairReadings<TPackage>();
    const std::vector<TPairReading> Rows = LeadRowPairReadings<TPackage>();
    Pairs.insert(Pairs.end(), Rows.begin(), Rows.end());
    Pairs.push_back(cInLineBodyLengthReading);
    return Pairs;
}

}  // namespace tessaly
