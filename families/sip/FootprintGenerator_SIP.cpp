/*
 * Computes a SIP land pattern in a fixed order of chain steps and then draws pads, silkscreen,
 * assembly outline, the 3D body with its leads, and the courtyard. The file-local chain tests do
 * two jobs: the height and standoff steps branch on them, and ChainTests and PairReadings list the
 * same tests with their texts, so the column reference always matches what the steps do. Drawing
 * reads only values left in the footprint record, so CalculateEverything has to run first.
 */
#include "families/sip/FootprintGenerator_SIP.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/ComponentBodies.h"
#include "core/FootprintPrimitives.h"
#include "core/GridRounding.h"
#include "families/kits/throughhole/ThroughHoleDrawing.h"
#include "families/kits/throughhole/ThroughHoleLands.h"

namespace tessaly {

using host::HostRef;

namespace {

using TPackage = TSIPPackageDefinition;

// First choice for the height. The text pair gives the condition and then its outcome. The lambda
// is the test that Calc_MaxHeight branches on.
constexpr TChainTest<TPackage> cHeightFromAmax{{"`Amax` above 0", "the height is `Amax`"},
                                               [](const TPackage& P) { return P.Amax > 0; }};
// Only reached where Amax is 0 or less, because Calc_MaxHeight tests it in an else-if. It tests
// whether the L1max column exists, not its value, so a given L1max of 0 still yields a height. For
// example, Dmax 10 and L1max 0.5 give 10.5.
constexpr TChainTest<TPackage> cHeightFromBody{
    {"`Amax` 0 or less, `L1max` given and `Dmax` above 0",
     "the height is `Dmax` + `L1max`; else it stays 0 (no height)"},
    [](const TPackage& P) { return P.L1maxGiven && P.Dmax > 0; }};
// First choice for the standoff, taken where L1min is above 0.
constexpr TChainTest<TPackage> cStandoffFromL1{{"`L1min` above 0", "the standoff is `L1min`"},
                                               [](const TPackage& P) { return P.L1min > 0; }};
constexpr TChainTest<TPackage> cStandoffFromHeights{
    {"`L1min` 0 or less, `Amin` and `Dmax` both above 0",
     "the standoff is `Amin` - `Dmax`; else it stays 0 (on the board)"},
    [](const TPackage& P) { return P.Amin > 0 && P.Dmax > 0; }};

}  // namespace

// The tests are listed in this order: the shared lead tests, the lead-row tests, the two hole
// tests, and then the height and standoff tests in the order their steps try them.
std::vector<TChainTestText> TFootprintGenerator_SIP::ChainTests() const {
    std::vector<TChainTestText> Tests = LeadTests<TPackage>();
    const std::vector<TChainTestText> Rows = LeadRowTests<TPackage>();
    Tests.insert(Tests.end(), Rows.begin(), Rows.end());
    Tests.insert(Tests.end(), {cNoHoleDiameter<TPackage>, cNoHoleDistance<TPackage>, cHeightFromAmax,
                               cHeightFromBody, cStandoffFromL1, cStandoffFromHeights});
    return Tests;
}

std::vector<TPairReading> TFootprintGenerator_SIP::PairReadings() const {
    using enum TPairReadingKind;
    std::vector<TPairReading> Pairs = InLinePairReadings<TPackage>();
    // The Amin/Amax entry carries a predicate that is the negation of cHeightFromAmax. It is true
    // exactly where Amax is 0 or less, the case its text leaves out of the comparison.
    Pairs.insert(
        Pairs.end(),
        {cStandingBodyThicknessReading,
         {"Amin", "Amax", eCompared,
          "`Amax` by itself is the 3D body's height; `Amin` by itself gives the standoff, less `Dmax`, where "
          "`L1min` is 0 or less. Not compared where `Amax` is 0 or less: the height is then the body's",
          [](const TPackageDefinition& P) { return !cHeightFromAmax(static_cast<const TPackage&>(P)); }},
         {"Dmin", "Dmax", eCompared,
          "`Dmax` by itself sizes the 3D body: its height with `L1max` where `Amax` is 0 or less, its "
          "standoff as `Amin` less it where `L1min` is 0 or less"},
         {"L1min", "L1max", eCompared,
          "`L1min` by itself is the 3D body's standoff where it is above 0; `L1max` by itself gives the "
          "height with `Dmax` where `Amax` is 0 or less"},
         {"Pmin", "Pmax", eEitherWay,
          "read as its mean, for the mounting hole's diameter, where either is above 0"},
         {"Qmin", "Qmax", eEitherWay,
          "read as its mean, for the mounting hole's depth below the body's top, where either is above 0"}});
    return Pairs;
}

// ---- Calculation ----

void TFootprintGenerator_SIP::CalculateEverything() {
    // When the package check fails, StartChain stops the run and nothing is computed. The column
    // list is cleared so that only this run's notes remain. The order matters: the courtyard reads
    // Cref, Yref, Aref and Bref, so it comes after the steps that produce them.
    if (!StartChain(CheckPackageValues())) return;
    FRowColumns.clear();
    Calc_DrillSize();
    Calc_Xref();
    Calc_Yref();
    Calc_AssemblyValues();
    Calc_ComponentBodyValues();
    Calc_Cref();
    Calc_Pref();
    Calc_Qref();
    Calc_LeadSizes();
    Calc_SilkscreenValues();
    Calc_MaxHeight();
    Calc_StandoffHeight();
    Calc_CourtyardExcess();
    Calc_CourtyardValues();
    FinishChain();
}

// The trimmed flag is reset before the Given test. This stops a given X from keeping the flag from
// an earlier calculation.
void TFootprintGenerator_SIP::Calc_Xref() {
    TSIPFootprintDefinition& Fp = *FootprintDef();
    FPadTrimmed = false;
    if (Fp.XrefGiven) return;
    Fp.Xref = TrimmedToPitch(LeadPadSize());
}

// A given C is only noted as coming from the row, and H2 is not derived. Otherwise C is the mean
// of H2, rounded to 0.01. For example, H2 of 1.2 to 1.4 gives 1.30.
void TFootprintGenerator_SIP::Calc_Cref() {
    TSIPFootprintDefinition& Fp = *FootprintDef();
    TSIPPackageDefinition& Pkg = *PackageDef();
    if (Fp.CrefGiven) {
        NoteRowColumns({"C"});
        return;
    }
    Calc_H2();
    Fp.Cref = RoundToGrid(Mean(Pkg.H2min, Pkg.H2max), 0.01L);
}

// A given height is only noted as the source. In the last branch no height is set, and all three
// columns are noted as unused sources. The height is rounded up to 0.01, so Amax 12.341 becomes
// 12.35.
void TFootprintGenerator_SIP::Calc_MaxHeight() {
    TSIPFootprintDefinition& Fp = *FootprintDef();
    const TSIPPackageDefinition& Pkg = *PackageDef();
    if (Fp.MaxHeightGiven) {
        NoteHeightFrom({"MaxHeight"});
    } else if (cHeightFromAmax(Pkg)) {
        NoteHeightFrom({"Amax"});
        Fp.SetMaxHeight(RoundUpToGrid(Pkg.Amax, 0.01L));
    } else if (cHeightFromBody(Pkg)) {
        NoteHeightFrom({"Dmax", "L1max"});
        Fp.SetMaxHeight(RoundUpToGrid(Pkg.Dmax + Pkg.L1max, 0.01L));
    } else {
        NoteHeightFrom({"Amax", "Dmax", "L1max"});
    }
}

// This mirrors the height step, but the standoff is truncated down to 0.01. For example, L1min
// 0.387 gives 0.38, so the 3D body never sits higher than the data allow.
void TFootprintGenerator_SIP::Calc_StandoffHeight() {
    TSIPFootprintDefinition& Fp = *FootprintDef();
    const TSIPPackageDefinition& Pkg = *PackageDef();
    if (Fp.StandoffHeightGiven) {
        NoteStandoffFrom({"StandoffHeight"});
    } else if (cStandoffFromL1(Pkg)) {
        NoteStandoffFrom({"L1min"});
        Fp.SetStandoffHeight(TruncToGrid(Pkg.L1min, 0.01L));
    } else if (cStandoffFromHeights(Pkg)) {
        NoteStandoffFrom({"Amin", "Dmax"});
        Fp.SetStandoffHeight(TruncToGrid(Pkg.Amin - Pkg.Dmax, 0.01L));
    } else {
        NoteStandoffFrom({"L1min", "Amin"});
    }
}

// Towards the front face the courtyard reaches the face or the pads; behind the row, the body's
// back or the pads.
void TFootprintGenerator_SIP::Calc_CourtyardValues() {
    // The pads are at x = 0 and the body runs from C - A to its face at C. For example, C 1.5, A 4
    // and Y 1.8 give a front reach of max(1.5, 0.9) = 1.5 and a back reach of max(2.5, 0.9) = 2.5.
    TSIPFootprintDefinition& Fp = *FootprintDef();
    Calc_SideCourtyard(Fp, Fp.VOffsetX, std::max(Fp.Cref, Fp.Yref / 2),
                       std::max(Fp.Aref - Fp.Cref, Fp.Yref / 2), Fp.Bref);
}

// ---- Drawing ----

void TFootprintGenerator_SIP::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TSIPPackageDefinition& Pkg = *PackageDef();
    const TSIPFootprintDefinition& Fp = *FootprintDef();
    const long double OX = 0;
    // Pin 1 is at y = 0 and the row runs down, so half of Pitch1 below it is the row's middle. For
    // example, Pitch1 17.78 gives OY -8.89.
    const long double OY = -Pkg.Pitch1 / 2;
    SetOriginX(OX);
    SetOriginY(OY);

    TRect2f KeepOut, NoSecondRow;
    PlaceInLinePads(PcbComp, KeepOut, NoSecondRow);

    // The body's front face is at x = C; the outlines centre on the row's middle.
    const long double SL = Fp.Cref - Fp.R1ref, SR = Fp.Cref;
    const long double ST = OY + Fp.R2ref / 2, SB = OY - Fp.R2ref / 2;
    const long double AL = Fp.Cref - Fp.Aref, AR = Fp.Cref;
    const long double AT = OY + Fp.Bref / 2, AB = OY - Fp.Bref / 2;

    if (Fp.SilkscreenEnabled) {
        DrawOutlineAroundPads(PcbComp, SL, ST, SR, SB, KeepOut, TRect2f{}, Fp.SilkscreenWidth,
                              eFrontFace_Bar);
        DrawInLinePin1Dot(PcbComp, 0, Fp.Xref, SL, ST, Fp.SilkscreenWidth);
    }

    // The assembly outline, the 3D body and the leads are drawn only where this test passes for
    // the assembly rectangle. The silkscreen and the courtyard are drawn either way.
    if (BodyClearOfOrigin(AL, AT, AR, AB, OX, OY)) {
        if (Fp.AssemblyEnabled)
            CreateRectangleInComponent(PcbComp, Fp.AssemblyLayer, AL, AT, AR, AB, Fp.AssemblyWidth);
        if (Fp.ComponentBodyEnabled) {
            const long double Height = Fp.MaxHeight();
            // A hole is drawn only when both its diameter and its depth are nonzero. Otherwise a
            // radius of 0 is passed. Q is measured below the top, so Height - Q is the hole
            // centre's height above the board: for example, 12 - 3 = 9.
            const bool Hole = Fp.Pref != 0 && Fp.Qref != 0;
            // The hole's bands stand between the heights as far as the hole leaves room.
            const auto Columns = [&] {
                std::vector<std::string> Named = BlockColumns();
                // The P and Q columns are named as body sources only when a hole is actually
                // bored.
                if (Hole) Named.insert(Named.end(), {"P", "Pmin", "Pmax", "Q", "Qmin", "Qmax"});
                return Named;
            };
            DrawBodiesOf(Columns, [&] {
                CreateBoredBlockBodies(PcbComp, Fp.ComponentBodyLayer, AL, AT, AR, AB, Fp.StandoffHeight(),
                                       Height, OY, Height - Fp.Qref, Hole ? Fp.Pref / 2 : 0, 50, 53, 67);
            });
            DrawInLineLeads(PcbComp, 1, 0);
        }
    }

    // The courtyard spans from VOffsetX - V1 to VOffsetX across the row and is centred on the
    // row's middle along it.
    DrawCourtyardAndCross(PcbComp, Fp, Fp.VOffsetX - Fp.V1ref, OY + Fp.V2ref / 2, Fp.VOffsetX,
                          OY - Fp.V2ref / 2, OX, OY);
}

}  // namespace tessaly
