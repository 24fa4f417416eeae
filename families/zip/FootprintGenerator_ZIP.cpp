/*
 * Computes and draws the ZIP land pattern from the two records the controller filled.
 * CalculateEverything checks the package values, then runs the Calc steps in a fixed order,
 * because the row placement of even and odd packages depends on values computed earlier. The chain
 * tests and pair readings describe the height and standoff rules for the column reference; they
 * share the predicates that Calc_MaxHeight and Calc_StandoffHeight test, so the text and the
 * calculation cannot drift apart. GenerateFootprintInPcbLibComponent then reads only the computed
 * footprint and package values to place pads, silkscreen, assembly outline, 3D body, leads and
 * courtyard.
 */
#include "families/zip/FootprintGenerator_ZIP.h"

#include <algorithm>
#include <vector>

#include "core/ComponentBodies.h"
#include "core/FamilySteps.h"
#include "core/FootprintPrimitives.h"
#include "core/GridRounding.h"
#include "core/base/NumberText.h"
#include "families/kits/throughhole/ThroughHoleDrawing.h"
#include "families/kits/throughhole/ThroughHoleLands.h"

namespace tessaly {

using host::HostRef;

namespace {

using TPackage = TZIPPackageDefinition;

// The predicate of each test checks only the package's own columns. The odd-count condition that
// cHeightFromSeated and cStandoffFromSeated state in their text is applied by the Calc steps
// themselves.
constexpr TChainTest<TPackage> cHeightFromAmax{{"`Amax` above 0", "the height is `Amax`"},
                                               [](const TPackage& P) { return P.Amax > 0; }};
constexpr TChainTest<TPackage> cHeightFromSeated{
    {"`Amax` 0 or less, `S1max` above 0 (an odd count)", "the height is `S1max`"},
    [](const TPackage& P) { return P.S1max > 0; }};
// L1maxGiven records only whether the row had the column, so an L1max of 0 still counts. For
// example, Dmax 4.2 and L1max 0.5 give a height of 4.70.
constexpr TChainTest<TPackage> cHeightFromBody{
    {"no other height, `L1max` given and `Dmax` above 0", "the height is `Dmax` + `L1max`; else it stays 0"},
    [](const TPackage& P) { return P.L1maxGiven && P.Dmax > 0; }};
constexpr TChainTest<TPackage> cStandoffFromL1{{"`L1min` above 0", "the standoff is `L1min`"},
                                               [](const TPackage& P) { return P.L1min > 0; }};
// For example, S1min 5.0 and Dmax 4.2 give a standoff of 0.80.
constexpr TChainTest<TPackage> cStandoffFromSeated{
    {"`L1min` 0 or less, `S1min` and `Dmax` both above 0 (an odd count)",
     "the standoff is `S1min` - `Dmax`; else it stays 0"},
    [](const TPackage& P) { return P.S1min > 0 && P.Dmax > 0; }};

}  // namespace

// The list starts with the lead tests and the row tests. The five height and standoff tests follow
// in the order the Calc steps try them.
std::vector<TChainTestText> TFootprintGenerator_ZIP::ChainTests() const {
    std::vector<TChainTestText> Tests = LeadTests<TPackage>();
    const std::vector<TChainTestText> Rows = LeadRowTests<TPackage>();
    Tests.insert(Tests.end(), Rows.begin(), Rows.end());
    Tests.insert(Tests.end(),
                 {cHeightFromAmax, cHeightFromSeated, cHeightFromBody, cStandoffFromL1, cStandoffFromSeated});
    return Tests;
}

// The rows of an odd count are placed from the front face; an even count's by RowSpacing alone.
std::vector<TPairReading> TFootprintGenerator_ZIP::PairReadings() const {
    using enum TPairReadingKind;
    // Each added reading's lambda is true exactly where its text says the pair is not compared.
    // For Amin/Amax, that is where Amax is 0 or less; for S1min/S1max, where S1max is 0 or less.
    std::vector<TPairReading> Pairs = InLinePairReadings<TPackage>();
    Pairs.insert(
        Pairs.end(),
        {cStandingBodyThicknessReading,
         {"Amin", "Amax", eCompared,
          "`Amax` by itself is the 3D body's height; `Amin` is not read. Not compared where `Amax` is 0 or "
          "less: the height then comes from the next rule",
          [](const TPackageDefinition& P) { return !cHeightFromAmax(static_cast<const TPackage&>(P)); }},
         {"S1min", "S1max", eCompared,
          "an odd count's `S1max` by itself is the 3D body's height where `Amax` is 0 or less, its `S1min` "
          "by itself gives the standoff, less `Dmax`, where `L1min` is 0 or less. Not compared where "
          "`S1max` is 0 or less: the height then comes from the next rule",
          [](const TPackageDefinition& P) { return !cHeightFromSeated(static_cast<const TPackage&>(P)); }},
         {"Dmin", "Dmax", eCompared,
          "`Dmax` by itself sizes the 3D body: its height with `L1max` where neither `Amax` nor an odd "
          "count's `S1max` gives it, an odd count's standoff as `S1min` less it where `L1min` is 0 or less"},
         {"L1min", "L1max", eCompared,
          "`L1min` by itself is the 3D body's standoff where it is above 0; `L1max` by itself gives the "
          "height with `Dmax` where no rule before gives it"}});
    return Pairs;
}

bool TFootprintGenerator_ZIP::InRowA(int32_t Pin) const {
    // For example, a 5-pin odd package puts pins 2 and 4 in row A at x = 0 and pins 1, 3 and 5 in
    // row B at x = -C2. An 8-pin even package puts pins 1, 3, 5 and 7 in row A.
    return FootprintDef()->PackageType == eZIP_Even ? IsOdd(Pin) : IsEven(Pin);
}

long double TFootprintGenerator_ZIP::PinX(int32_t Pin) const {
    return InRowA(Pin) ? 0.0L : -FootprintDef()->C2ref;
}

// ---- Calculation ----

void TFootprintGenerator_ZIP::CalculateEverything() {
    // When the package check fails the chain does not start, and no value of the footprint is
    // computed.
    if (!StartChain(CheckPackageValues())) return;
    FRowColumns.clear();
    const bool Even = FootprintDef()->PackageType == eZIP_Even;
    // The drill comes first, then the pads, then the assembly values. Calc_AssemblyValues must run
    // before Calc_Cref, because an even package's C is computed from Aref.
    Calc_DrillSize();
    Calc_Xref();
    Calc_Yref();
    Calc_AssemblyValues();
    Calc_ComponentBodyValues();
    // An even package places its rows from their distance, an odd one from the front face.
    if (Even) Calc_C2ref();
    // Even, with A 4.5 and RowSpacing 2.54: C2 is 2.54, C is (4.5 - 2.54) / 2 = 0.98, and C1 is
    // 3.52. Odd, with the H2 mean 1.00 and the H4 mean 3.54: C is 1.00, C1 is 3.54, and C2 is then
    // 2.54.
    Calc_Cref();
    Calc_C1ref();
    if (!Even) Calc_C2ref();
    Calc_LeadSizes();
    Calc_SilkscreenValues();
    // The heights come after the lead sizes, and the courtyard excess comes before the courtyard
    // values that use it.
    Calc_MaxHeight();
    Calc_StandoffHeight();
    Calc_CourtyardExcess();
    Calc_CourtyardValues();
    FinishChain();
}

// Not trimmed to the pitch: consecutive pins are in different rows.
void TFootprintGenerator_ZIP::Calc_Xref() {
    TZIPFootprintDefinition& Fp = *FootprintDef();
    if (Fp.XrefGiven) return;
    Fp.Xref = LeadPadSize();
}

// An even package's rows lie symmetric to the body's middle (unrounded); an odd one's row A is
// placed from the front face.
void TFootprintGenerator_ZIP::Calc_Cref() {
    TZIPFootprintDefinition& Fp = *FootprintDef();
    TZIPPackageDefinition& Pkg = *PackageDef();
    if (Fp.CrefGiven) {
        NoteRowColumns({"C"});
        return;
    }
    if (Fp.PackageType == eZIP_Even) {
        NoteRowColumns({Fp.AssemblyGiven ? "A" : "Hmax"});
        // This value is left unrounded, so C and C1 stay symmetric about the body's middle.
        Fp.Cref = (Fp.Aref - Fp.C2ref) / 2;
        return;
    }
    Calc_H2();
    // Calc_H2 runs before the mean is taken. The mean is then rounded to 0.01.
    Fp.Cref = RoundToGrid(Mean(Pkg.H2min, Pkg.H2max), 0.01L);
}

void TFootprintGenerator_ZIP::Calc_C1ref() {
    TZIPFootprintDefinition& Fp = *FootprintDef();
    TZIPPackageDefinition& Pkg = *PackageDef();
    if (Fp.C1refGiven) {
        NoteRowColumns({"C1"});
        return;
    }
    // C1 is C2 + C whenever C2 was given, for either kind, or the package is even. In both cases
    // C2 already holds its final value here, because an even package computes C2 before C.
    if (Fp.C2refGiven || Fp.PackageType == eZIP_Even) {
        Fp.C1ref = Fp.C2ref + Fp.Cref;
        return;
    }
    Calc_H4();
    Fp.C1ref = RoundToGrid(Mean(Pkg.H4min, Pkg.H4max), 0.01L);
}

void TFootprintGenerator_ZIP::Calc_C2ref() {
    TZIPFootprintDefinition& Fp = *FootprintDef();
    if (Fp.C2refGiven) {
        NoteRowColumns({"C2"});
        return;
    }
    if (Fp.PackageType == eZIP_Even) NoteRowColumns({"RowSpacing"});
    // An odd package's C2 is the difference of C1 and C, so it must run after both;
    // CalculateEverything orders it so. The even path rounds RowSpacing, so 2.543 becomes 2.54.
    Fp.C2ref =
        Fp.PackageType == eZIP_Even ? RoundToGrid(PackageDef()->RowSpacing, 0.01L) : Fp.C1ref - Fp.Cref;
}

// The rules are tried in precedence order: the row's MaxHeight is kept, then Amax, then S1max (odd
// packages only), then Dmax + L1max. Each value is rounded up to 0.01, so 4.701 becomes 4.71. When
// no rule applies no height is set, and every candidate column is noted.
void TFootprintGenerator_ZIP::Calc_MaxHeight() {
    TZIPFootprintDefinition& Fp = *FootprintDef();
    const TZIPPackageDefinition& Pkg = *PackageDef();
    const bool Odd = Fp.PackageType == eZIP_Odd;
    if (Fp.MaxHeightGiven) {
        NoteHeightFrom({"MaxHeight"});
    } else if (cHeightFromAmax(Pkg)) {
        NoteHeightFrom({"Amax"});
        Fp.SetMaxHeight(RoundUpToGrid(Pkg.Amax, 0.01L));
    } else if (Odd && cHeightFromSeated(Pkg)) {
        NoteHeightFrom({"S1max"});
        Fp.SetMaxHeight(RoundUpToGrid(Pkg.S1max, 0.01L));
    } else if (cHeightFromBody(Pkg)) {
        NoteHeightFrom({"Dmax", "L1max"});
        Fp.SetMaxHeight(RoundUpToGrid(Pkg.Dmax + Pkg.L1max, 0.01L));
    } else if (Odd) {
        NoteHeightFrom({"Amax", "S1max", "Dmax", "L1max"});
    } else {
        NoteHeightFrom({"Amax", "Dmax", "L1max"});
    }
}

// A standoff from data is truncated to 0.01, so 0.809 becomes 0.80. When no rule applies the
// standoff is left unset, and the columns that could have given it are noted.
void TFootprintGenerator_ZIP::Calc_StandoffHeight() {
    TZIPFootprintDefinition& Fp = *FootprintDef();
    const TZIPPackageDefinition& Pkg = *PackageDef();
    if (Fp.StandoffHeightGiven) {
        NoteStandoffFrom({"StandoffHeight"});
    } else if (cStandoffFromL1(Pkg)) {
        NoteStandoffFrom({"L1min"});
        Fp.SetStandoffHeight(TruncToGrid(Pkg.L1min, 0.01L));
    } else if (Fp.PackageType == eZIP_Odd && cStandoffFromSeated(Pkg)) {
        NoteStandoffFrom({"S1min", "Dmax"});
        Fp.SetStandoffHeight(TruncToGrid(Pkg.S1min - Pkg.Dmax, 0.01L));
    } else if (Fp.PackageType == eZIP_Odd) {
        NoteStandoffFrom({"L1min", "S1min"});
    } else {
        NoteStandoffFrom({"L1min"});
    }
}

// Behind row A the courtyard reaches the body's back or past row B.
void TFootprintGenerator_ZIP::Calc_CourtyardValues() {
    TZIPFootprintDefinition& Fp = *FootprintDef();
    // For example, with C 0.98, Y 1.6, A 4.5 and C2 2.54, the front reach is max(0.98, 0.8) =
    // 0.98. The back reach is max(3.52, 3.34) = 3.52, so the body's back decides it.
    Calc_SideCourtyard(Fp, Fp.VOffsetX, std::max(Fp.Cref, Fp.Yref / 2),
                       std::max(Fp.Aref - Fp.Cref, Fp.Yref / 2 + Fp.C2ref), Fp.Bref);
}

// ---- Drawing ----

void TFootprintGenerator_ZIP::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    // This check runs before any origin is set or anything is placed.
    RequireDrawableValues();

    const TZIPPackageDefinition& Pkg = *PackageDef();
    const TZIPFootprintDefinition& Fp = *FootprintDef();
    const bool Even = Fp.PackageType == eZIP_Even;
    // The origin is set midway between the two pad rows and at the middle of the pin field. For
    // example, Pitch1 10.16 gives OY = -5.08.
    const long double OX = -Fp.C2ref / 2;
    const long double OY = -Pkg.Pitch1 / 2;
    SetOriginX(OX);
    SetOriginY(OY);

    TRect2f KeepOutA, KeepOutB;
    PlaceInLinePads(PcbComp, KeepOutA, KeepOutB);

    // The silkscreen box runs from C - R1 to C across the rows and is R2 long, centred on OY. The
    // assembly box uses A across the rows and B along them.
    const long double SL = Fp.Cref - Fp.R1ref, SR = Fp.Cref;
    const long double ST = OY + Fp.R2ref / 2, SB = OY - Fp.R2ref / 2;
    const long double AL = Fp.Cref - Fp.Aref, AR = Fp.Cref;
    const long double AT = OY + Fp.Bref / 2, AB = OY - Fp.Bref / 2;

    if (Fp.SilkscreenEnabled) {
        // An even package's front face is drawn as a track, an odd one's as a bar.
        DrawOutlineAroundPads(PcbComp, SL, ST, SR, SB, KeepOutA, KeepOutB, Fp.SilkscreenWidth,
                              Even ? eFrontFace_Track : eFrontFace_Bar);
        DrawInLinePin1Dot(PcbComp, PinX(1), Fp.Xref, SL, ST, Fp.SilkscreenWidth);
    }

    // The assembly outline, the 3D body and the leads are drawn only when this test holds for the
    // assembly box and the origin.
    if (BodyClearOfOrigin(AL, AT, AR, AB, OX, OY)) {
        if (Fp.AssemblyEnabled)
            CreateRectangleInComponent(PcbComp, Fp.AssemblyLayer, AL, AT, AR, AB, Fp.AssemblyWidth);
        if (Fp.ComponentBodyEnabled) {
            DrawBodiesOf([&] { return BlockColumns(); },
                         [&] {
                             CreateExtrudedBodyInComponent(
                                 PcbComp, BlockOutline(AL, AT, AR, AB), Fp.StandoffHeight(), Fp.MaxHeight(),
                                 host::eBoardSide_Top, Fp.ComponentBodyLayer, 50, 53, 67);
                         });
            // Each lead leaves the body under its middle and jogs to its row.
            DrawInLineLeads(PcbComp, 1, Fp.Cref - Fp.Aref / 2);
        }
    }

    // The courtyard spans from VOffsetX - V1 to VOffsetX across the rows and is V2 long, centred
    // on OY.
    DrawCourtyardAndCross(PcbComp, Fp, Fp.VOffsetX - Fp.V1ref, OY + Fp.V2ref / 2, Fp.VOffsetX,
                          OY - Fp.V2ref / 2, OX, OY);
}

}  // namespace tessaly
