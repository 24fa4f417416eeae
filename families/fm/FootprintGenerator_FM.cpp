/*
 * Turns one FM package row into land-pattern values and draws them into a PCB library component.
 * CalculateEverything runs the Calc_ steps in a fixed order. Most steps return early where the row
 * gave the value (its ...Given flag), and later steps read what earlier ones wrote into the
 * footprint definition. ChainTests and PairReadings hand the batch the same predicates the steps
 * call, so the rule texts and the rules share one definition. The ...Columns helpers name the row
 * columns a value came from, for reports and body faults. Drawing puts the origin in the middle of
 * the lead rows, places the pads, the flat package's mounting hole and tab copper, then the
 * silkscreen, assembly, 3D bodies and courtyard.
 */
#include "families/fm/FootprintGenerator_FM.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "core/ComponentBodies.h"
#include "core/FamilyChecks.h"
#include "core/FamilySteps.h"
#include "core/FootprintDrawing.h"
#include "core/FootprintPrimitives.h"
#include "core/GridRounding.h"
#include "core/base/NumberText.h"
#include "families/kits/throughhole/ThroughHoleDrawing.h"
#include "families/kits/throughhole/ThroughHoleLands.h"

namespace tessaly {

using host::HostRef;

namespace {

// The mounting hole's copper ring is this much smaller than its hole.
constexpr long double cMountingCopperInset = 0.3L;

// The line on the tab side of a standing package's silkscreen, inside its right side.
constexpr long double cTabLineInset = 0.5L;

// Moulded body and metal tab.
constexpr uint8_t cBodyR = 50, cBodyG = 53, cBodyB = 67;

using TPackage = TFMPackageDefinition;

// Each chain test pairs its user-facing condition and result text with the predicate the
// calculation itself evaluates; here Pmax alone decides, so a negative Pmax also counts as
// drilled.
constexpr TChainTest<TPackage> cHoleDrilled{
    {"`Pmax` not 0 (lying flat)", "the tab's mounting hole is drilled: 0.6 below 0.2, else `Pmax` + 0.3"},
    [](const TPackage& P) { return P.Pmax != 0; }};
// Both bounds must be strictly above 0; a row with L2min of 0 falls through to cTabLengthFromBody.
constexpr TChainTest<TPackage> cTabLengthGiven{
    {"`L2min` and `L2max` both above 0", "the tab length is L2's mean"},
    [](const TPackage& P) { return P.L2min > 0 && P.L2max > 0; }};
// Its predicate checks D1 alone, because Calc_L2ref and the L2 pair reading apply it only after
// cTabLengthGiven has failed; D's bounds are not tested here.
constexpr TChainTest<TPackage> cTabLengthFromBody{
    {"`L2min` or `L2max` 0 or less, `D1min` and `D1max` both above 0",
     "the tab length is what D has more than D1; else it is L2's mean as the row gives it"},
    [](const TPackage& P) { return P.D1min > 0 && P.D1max > 0; }};
// The "no A or B" part of the text is checked by the callers through AssemblyGiven, not by this
// predicate.
constexpr TChainTest<TPackage> cTabWidthGiven{
    {"`B2min` and `B2max` both above 0, no `A` or `B` given", "the tab width is their mean; else the body's"},
    [](const TPackage& P) { return P.B2min > 0 && P.B2max > 0; }};
constexpr TChainTest<TPackage> cHeightFromSecondRow{
    {"`O2max` and `Qmax` both above 0 (standing, two rows)", "the height is `Qmax` + `O2max`"},
    [](const TPackage& P) { return P.O2max > 0 && P.Qmax > 0; }};
// Tests L1maxGiven rather than L1max > 0, so a row that gives L1max as 0 still qualifies.
constexpr TChainTest<TPackage> cHeightFromLength{
    {"`L1max` given and `Dmax` above 0 (standing)", "the height is `Dmax` + `L1max`"},
    [](const TPackage& P) { return P.L1maxGiven && P.Dmax > 0; }};
// Tried only when cHeightFromLength fails, for example because Dmax is 0.
constexpr TChainTest<TPackage> cHeightFromHole{
    {"`L1max` given, `Qmax` and `Omax` both above 0 (standing)", "the height is `Omax` + `L1max` + `Qmax`"},
    [](const TPackage& P) { return P.L1maxGiven && P.Qmax > 0 && P.Omax > 0; }};
// Last of the height rules; Calc_MaxHeight leaves the height unset when this one fails too.
constexpr TChainTest<TPackage> cHeightFromBodyAndTab{
    {"`L1max` given, `D1max` and `L2max` both above 0 (standing)",
     "the height is `D1max` + `L1max` + `L2max`; without any of these rules it stays 0"},
    [](const TPackage& P) { return P.L1maxGiven && P.D1max > 0 && P.L2max > 0; }};
// Tried before the two dual-row standoff rules, so a positive L1min wins on either row count.
constexpr TChainTest<TPackage> cStandoffFromLeads{{"`L1min` above 0 (standing)", "the standoff is `L1min`"},
                                                  [](const TPackage& P) { return P.L1min > 0; }};
// For example, Qmin 9.8, O2min 12 and Dmax 20 give 1.8 before truncation to the 0.01 grid.
constexpr TChainTest<TPackage> cStandoffFromLength{
    {"`O2min`, `Qmin` and `Dmax` all above 0 (standing, two rows)",
     "the standoff is `Qmin` + `O2min` - `Dmax`"},
    [](const TPackage& P) { return P.O2min > 0 && P.Qmin > 0 && P.Dmax > 0; }};
// The same sum as cStandoffFromLength, with the body and tab lengths in place of the overall
// length Dmax.
constexpr TChainTest<TPackage> cStandoffFromBodyAndTab{
    {"`O2min`, `Qmin`, `D1max` and `L2max` all above 0 (standing, two rows)",
     "the standoff is `Qmin` + `O2min` - `D1max` - `L2max`; without any of these rules it stays 0"},
    [](const TPackage& P) { return P.O2min > 0 && P.Qmin > 0 && P.D1max > 0 && P.L2max > 0; }};

}  // namespace

std::vector<TChainTestText> TFootprintGenerator_FM::ChainTests() const {
    // The shared lead tests come first, then the lead-row tests, then this family's tests in the
    // order the chain applies them.
    std::vector<TChainTestText> Tests = LeadTests<TPackage>();
    const std::vector<TChainTestText> Rows = LeadRowTests<TPackage>();
    Tests.insert(Tests.end(), Rows.begin(), Rows.end());
    Tests.insert(Tests.end(), {cHoleDrilled, cNoHoleDiameter<TPackage>, cNoHoleDistance<TPackage>,
                               cTabLengthGiven, cTabLengthFromBody, cTabWidthGiven, cHeightFromSecondRow,
                               cHeightFromLength, cHeightFromHole, cHeightFromBodyAndTab, cStandoffFromLeads,
                               cStandoffFromLength, cStandoffFromBodyAndTab});
    return Tests;
}

// Adds this family's pairs to the in-line ones. Where a pair carries a predicate, its text says
// the pair is not compared when that predicate holds, so each predicate is the negation of the
// rule that reads the pair.
std::vector<TPairReading> TFootprintGenerator_FM::PairReadings() const {
    using enum TPairReadingKind;
    std::vector<TPairReading> Pairs = InLinePairReadings<TPackage>();
    Pairs.insert(
        Pairs.end(),
        {{"Hmin", "Hmax", eCompared,
          "`Hmax` by itself sizes a standing body's thickness across the row, its outlines and the "
          "courtyard, and places the lead row in its middle where nothing else places it; lying flat it is "
          "the height"},
         {"Dmin", "Dmax", eCompared,
          "`Dmax` by itself sizes a flat body's length across the row, its outlines and the courtyard, and a "
          "standing one's height with `L1max` and its two-row standoff; read as its mean less D1's, by "
          "root-sum-square, for the tab length, where L2 is none and both D1 bounds are above 0"},
         {"D1min", "D1max", eCompared,
          "`D1max` by itself sizes a standing body's height with `L1max` and `L2max`, and its two-row "
          "standoff, where no rule before gives them; read as its mean, taken from D's by root-sum-square, "
          "for the tab length, where L2 is none. Not compared where either is 0 or less: the tab length is "
          "then L2's",
          [](const TPackageDefinition& P) { return !cTabLengthFromBody(static_cast<const TPackage&>(P)); }},
         {"L2min", "L2max", eCompared,
          "`L2max` by itself sizes a standing body's height with `D1max` and `L1max`, and its two-row "
          "standoff, where no rule before gives them; read as its mean, for the tab length, where D1 does "
          "not give it. Not compared where either is 0 or less: the tab length then comes from D and D1",
          [](const TPackageDefinition& P) { return !cTabLengthGiven(static_cast<const TPackage&>(P)); }},
         {"L1min", "L1max", eCompared,
          "`L1min` by itself is a standing body's standoff where it is above 0; `L1max` by itself adds to "
          "its height where no rule before gives it"},
         {"Pmin", "Pmax", eCompared,
          "`Pmax` by itself sizes a flat package's mounting hole drill; read as its mean, for the mounting "
          "hole's diameter, where either is above 0. Not compared where `Pmax` is 0 (no hole is drilled) "
          "or both are 0 or less (no diameter)",
          [](const TPackageDefinition& P) {
              // Skipped both where no hole is drilled and where neither bound gives a diameter.
              const TPackage& Pkg = static_cast<const TPackage&>(P);
              return !cHoleDrilled(Pkg) || cNoHoleDiameter<TPackage>(Pkg);
          }},
         {"Qmin", "Qmax", eCompared,
          "`Qmax` by itself sizes a standing body's height, with `O2max` on two rows or with `Omax` and "
          "`L1max`, and `Qmin` its two-row standoff; read as its mean, for the mounting hole's distance from "
          "the tab's end, where either is above 0. Not compared where both are 0 or less: no distance",
          [](const TPackageDefinition& P) {
              return cNoHoleDistance<TPackage>(static_cast<const TPackage&>(P));
          }},
         {"Omin", "Omax", eCompared,
          "`Omax` by itself sizes a standing body's height with `L1max` and `Qmax`, where no rule before "
          "gives it; `Omin` is not read. Not compared where that rule cannot give it (`Omax` or `Qmax` 0 or "
          "less, or no `L1max`)",
          [](const TPackageDefinition& P) { return !cHeightFromHole(static_cast<const TPackage&>(P)); }},
         {"O2min", "O2max", eCompared,
          "`O2max` by itself sizes a standing two-row body's height with `Qmax`, and `O2min` its standoff "
          "with `Qmin`. Not compared where the height cannot come from them (`O2max` or `Qmax` 0 or less)",
          [](const TPackageDefinition& P) { return !cHeightFromSecondRow(static_cast<const TPackage&>(P)); }},
         {"Q1min", "Q1max", eEitherWay,
          "read as its mean, for the lead row's distance from the mounting hole (lying flat)"},
         {"Q2min", "Q2max", eEitherWay,
          "read as its mean, for the second row's distance from the mounting hole (lying flat, two rows)"},
         {"H1min", "H1max", eEitherWay, "read as its mean, for the tab's thickness"},
         {"B2min", "B2max", eEitherWay,
          "read as its mean, for the tab's width, where both are above 0 and the row gives no A or B"}});
    return Pairs;
}

// On a dual row, odd pins sit on the second row at x = -C2ref and even pins on the first row at x
// = 0; for example, with C2ref 2.54, pins 1 and 3 lie at -2.54. A single row keeps every pin at 0.
long double TFootprintGenerator_FM::PinX(int32_t Pin) const {
    return DualRow() && IsOdd(Pin) ? -FootprintDef()->C2ref : 0.0L;
}

// ---- Calculation ----

bool TFootprintGenerator_FM::CheckLandValues() {
    // The shared pad checks run first. A drilled mounting hole of 0.3 or less is then refused,
    // because its copper, 0.3 smaller, would have no size.
    const TFMFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    const bool PadsPassed = CheckPadValues(Checks);
    // The mounting hole's copper is smaller than its hole: a hole of 0.3 or less has none.
    if (MountingHoleDrilled() && !(Fp.DrillSizeP > cMountingCopperInset))
        Checks.Refuse(Fp.DrillSizeP, "DrillSizeP",
                      "a mounting hole above " + LengthNumberText(cMountingCopperInset) + " is accepted");
    // PadsPassed is computed before the hole check, so pad refusals are reported even when the
    // hole is refused too.
    return Checks.Passed() && PadsPassed;
}

// The screw's hole, numbered after the leads, lies C - Q along from the lead row, which is the
// row's Q1 unless it gives C, and half of Pitch1 down.
TMountingHoles TFootprintGenerator_FM::MountingHoles() const {
    const TFMFootprintDefinition& Fp = *FootprintDef();
    const TFMPackageDefinition& Pkg = *PackageDef();
    // A hole without copper is refused on its own.
    if (!MountingHoleDrilled() || !(Fp.DrillSizeP > cMountingCopperInset)) return {};
    // The hole's x is reported with the columns behind it: Q1's pair by default, or C followed by
    // Q's columns when the row gives C.
    std::vector<std::string_view> Along = {"Q1min", "Q1max"};
    if (Fp.CrefGiven) {
        Along = HoleDistanceColumns();
        Along.insert(Along.begin(), "C");
    }
    // A calculated flat Cref already includes Qref, so X comes back to the rounded Q1 mean; for
    // example, Q1 mean 12.00 and Qref 3.2 give Cref 15.20 and X 12.00.
    const long double X = Fp.Cref - Fp.Qref;
    // The hole is numbered PinCount + 1 (4 after three leads) and lies at y = -Pitch1/2, the same
    // y the drawing uses as its origin.
    return {{{{Pkg.PinCount + 1, Point2f(X, -Pkg.Pitch1 / 2)},
              {{"Q1", X, Along}, {"Pitch1", Pkg.Pitch1, {"Pitch1"}}}}},
            Fp.DrillSizeP,
            {Fp.DrillSizePGiven ? "DrillSizeP" : "Pmax"}};
}

void TFootprintGenerator_FM::CalculateEverything() {
    // Nothing is calculated when the package values fail their checks.
    if (!StartChain(CheckPackageValues())) return;
    // Cleared at the start of each run so column notes from an earlier row are not kept.
    FRowColumns.clear();
    Calc_DrillSize();
    Calc_DrillSizeP();
    Calc_Xref();
    Calc_Yref();
    Calc_Pref();
    // Qref must come before Cref, which adds Qref for a flat package.
    Calc_Qref();
    Calc_Cref();
    // C1ref may be built from Cref, and C2ref is then derived from both, so these three keep this
    // order.
    Calc_C1ref();
    Calc_C2ref();
    // The assembly values set Aref and Bref, which B2ref, the silkscreen and the courtyard read
    // later.
    Calc_AssemblyValues();
    Calc_ComponentBodyValues();
    // The tab's length and thickness come after the body values because the drawing and the
    // courtyard combine them with Cref and Aref.
    Calc_L2ref();
    Calc_H1ref();
    Calc_PinDimensions();
    Calc_B2ref();
    Calc_SilkscreenValues();
    // The heights follow every land and body value and read only the package row.
    Calc_MaxHeight();
    Calc_StandoffHeight();
    Calc_CourtyardExcess();
    // The courtyard comes last: it reads Cref, C2ref, Yref, Aref, Bref and B2ref.
    Calc_CourtyardValues();
    FinishChain();
}

// Only a flat package's tab is screwed to the board.
void TFootprintGenerator_FM::Calc_DrillSizeP() {
    TFMFootprintDefinition& Fp = *FootprintDef();
    const TFMPackageDefinition& Pkg = *PackageDef();
    if (Fp.DrillSizePGiven) return;
    // Reset before any test, so a standing package or a tab without Pmax ends with no mounting
    // hole drill.
    Fp.DrillSizeP = 0;
    if (!Flat() || !cHoleDrilled(Pkg)) return;
    // A hole of a negative diameter would be drilled as the smallest hole: none the row means.
    TValueChecks Checks(*this);
    // A negative Pmax is flagged as implausible but is still passed on to the rounding.
    if (!Checks.NotNegative("Pmax", Pkg.Pmax)) SetImplausibleInput(true);
    Fp.DrillSizeP = RoundLeadDrill(Pkg.Pmax);
}

// Staggered rows keep their pads apart without a trim.
void TFootprintGenerator_FM::Calc_Xref() {
    TFMFootprintDefinition& Fp = *FootprintDef();
    // Reset before the early return, so a given Xref never keeps a trim flag from an earlier row.
    FPadTrimmed = false;
    if (Fp.XrefGiven) return;
    const long double Pad = LeadPadSize();
    // A single row's pad is trimmed to fit the pitch; on a dual row, neighbouring pins lie on
    // different rows, so the full pad size is kept.
    Fp.Xref = DualRow() ? Pad : TrimmedToPitch(Pad);
}

// Standing: the row's distance from the tab's outer face; flat: from the mounting hole, plus the
// hole's distance from the tab's end.
void TFootprintGenerator_FM::Calc_Cref() {
    TFMFootprintDefinition& Fp = *FootprintDef();
    TFMPackageDefinition& Pkg = *PackageDef();
    if (Fp.CrefGiven) {
        // A given C is only noted as a source column; the value stays as the row gave it.
        NoteRowColumns({"C"});
        return;
    }
    if (Flat()) {
        NoteRowColumns({"Q1min", "Q1max"});
        NoteRowColumns(HoleDistanceColumns());
        // Q1's bounds are accepted in either order. The mean is rounded to 0.01 and the hole's
        // distance is added; for example, Q1 11.9 to 12.1 gives 12.00, plus Qref 3.2 gives Cref
        // 15.20.
        Fp.Cref = RoundToGrid(Unordered(Pkg.Q1min, Pkg.Q1max).Mean(), 0.01L) + Fp.Qref;
        return;
    }
    // Calc_H2 runs first so H2's bounds in the package are settled before their mean is read; this
    // is why Pkg is not const here.
    Calc_H2();
    Fp.Cref = RoundToGrid(Mean(Pkg.H2min, Pkg.H2max), 0.01L);
}

void TFootprintGenerator_FM::Calc_C1ref() {
    TFMFootprintDefinition& Fp = *FootprintDef();
    TFMPackageDefinition& Pkg = *PackageDef();
    if (Fp.C1refGiven) {
        // A given C1 is noted only where a second row exists to be drawn.
        if (DualRow()) NoteRowColumns({"C1"});
        return;
    }
    // A single row's second row is calculated all the same, but drawn nowhere: its pairs are taken
    // as they are.
    if (Fp.C2refGiven) {
        if (DualRow()) NoteRowColumns({"C2"});
        // The second row lies C2 beyond the first; for example, Cref 3.0 and C2ref 2.5 give C1ref
        // 5.5.
        Fp.C1ref = Fp.C2ref + Fp.Cref;
    } else if (Flat()) {
        if (DualRow()) NoteRowColumns({"Q2min", "Q2max"});
        const TLengthRange Q2 =
            DualRow() ? Unordered(Pkg.Q2min, Pkg.Q2max) : TLengthRange{Pkg.Q2min, Pkg.Q2max};
        Fp.C1ref = RoundToGrid(Q2.Mean(), 0.01L) + Fp.Qref;
    } else {
        // A dual row uses the member Calc_H4; a single row calls the free function with TPairAsIs,
        // leaving its pairs as they are.
        if (DualRow())
            Calc_H4();
        else
            tessaly::Calc_H4(Pkg, TPairAsIs{});
        Fp.C1ref = RoundToGrid(Mean(Pkg.H4min, Pkg.H4max), 0.01L);
    }
}

// Calculated for a single row too, where nothing reads it.
void TFootprintGenerator_FM::Calc_C2ref() {
    TFMFootprintDefinition& Fp = *FootprintDef();
    if (Fp.C2refGiven) return;
    // When C2 was given, C1ref was already built from it, so this returns early and the given
    // value stays; otherwise, for example, C1ref 5.5 and Cref 3.0 give 2.5.
    Fp.C2ref = Fp.C1ref - Fp.Cref;
}

long double TFootprintGenerator_FM::AssemblyAcross() const {
    // Flat, the body's length Dmax lies across the row; standing, its thickness Hmax does.
    return Flat() ? PackageDef()->Dmax : PackageDef()->Hmax;
}

// The tab is what the overall length has more than the body.
void TFootprintGenerator_FM::Calc_L2ref() {
    TFMFootprintDefinition& Fp = *FootprintDef();
    TFMPackageDefinition& Pkg = *PackageDef();
    if (Fp.L2refGiven) {
        // FTabLengthColumns is read when the 3D tab and body parts name the columns behind their
        // sizes.
        FTabLengthColumns = {"L2"};
        return;
    }
    if (!cTabLengthGiven(Pkg) && cTabLengthFromBody(Pkg)) {
        // L2's bounds are named too: a bound of 0 or less is why D and D1 give the tab length.
        FTabLengthColumns = {"L2min", "L2max", "Dmin", "Dmax", "D1min", "D1max"};
        const TLengthRange D = Unordered(Pkg.Dmin, Pkg.Dmax), D1 = Unordered(Pkg.D1min, Pkg.D1max);
        // Writes L2's bounds back into the package as D less D1 by root-sum-square, so the mean
        // taken next is of the derived range.
        SubtractRangesRSS(Pkg.L2min, Pkg.L2max, D.Min, D.Max, D1.Min, D1.Max);
        Fp.L2ref = RoundToGrid(Mean(Pkg.L2min, Pkg.L2max), 0.05L);
        return;
    }
    // The row's own tab length, or, where it gives none the chain can use, its bounds as they are.
    FTabLengthColumns = cTabLengthGiven(Pkg) ? std::vector<std::string>{"L2min", "L2max"}
                                             : std::vector<std::string>{"L2min", "L2max", "D1min", "D1max"};
    // Unordered, so a row with its bounds swapped gives the same mean, rounded to 0.05.
    Fp.L2ref = RoundToGrid(Unordered(Pkg.L2min, Pkg.L2max).Mean(), 0.05L);
}

void TFootprintGenerator_FM::Calc_H1ref() {
    TFMFootprintDefinition& Fp = *FootprintDef();
    const TFMPackageDefinition& Pkg = *PackageDef();
    if (Fp.H1refGiven) return;
    // Bounds accepted in either order; the mean is rounded to the 0.05 grid like the tab length.
    Fp.H1ref = RoundToGrid(Unordered(Pkg.H1min, Pkg.H1max).Mean(), 0.05L);
}

// A lead without a thickness is as thick as it is wide.
void TFootprintGenerator_FM::Calc_PinDimensions() {
    TFMFootprintDefinition& Fp = *FootprintDef();
    if (!Calc_LeadSizes()) Fp.PinThickness = Fp.PinWidth;
}

// The tab as wide as the body unless the package gives its width.
void TFootprintGenerator_FM::Calc_B2ref() {
    TFMFootprintDefinition& Fp = *FootprintDef();
    const TFMPackageDefinition& Pkg = *PackageDef();
    if (Fp.B2refGiven) return;
    // A given A or B overrides the row's B2, so the tab then takes the body width Bref;
    // TabWidthColumns follows the same choice.
    if (!Fp.AssemblyGiven && cTabWidthGiven(Pkg))
        Fp.B2ref = RoundToGrid(Unordered(Pkg.B2min, Pkg.B2max).Mean(), 0.05L);
    else
        Fp.B2ref = Fp.Bref;
}

// Flat, the outline keeps 0.4 round the lying body.
void TFootprintGenerator_FM::Calc_SilkscreenValues() {
    TFMFootprintDefinition& Fp = *FootprintDef();
    const TFMPackageDefinition& Pkg = *PackageDef();
    if (!Flat()) {
        // A standing package uses the shared in-line outline.
        TInLineGenerator::Calc_SilkscreenValues();
        return;
    }
    // Skipped where silkscreen is not calculated or the row gave its own values.
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    // The outline is 0.8 larger than the body in each direction and rounded up to 0.1; for
    // example, Dmax 10.1 gives 10.9, and Emax 6.55 gives 7.35, rounded to 7.4.
    Fp.R1ref = RoundUpToGrid(Pkg.Dmax + 0.8L, 0.1L);
    Fp.R2ref = RoundUpToGrid(Pkg.Emax + 0.8L, 0.1L);
}

void TFootprintGenerator_FM::Calc_MaxHeight() {
    TFMFootprintDefinition& Fp = *FootprintDef();
    const TFMPackageDefinition& Pkg = *PackageDef();
    if (Fp.MaxHeightGiven) {
        // A given height is only noted; its value was set elsewhere.
        NoteHeightFrom({"MaxHeight"});
        return;
    }
    if (Flat()) {
        NoteHeightFrom({"Hmax"});
        // Up to the next 0.01 with the grid routine's tolerance: a body height on the grid stays.
        Fp.SetMaxHeight(RoundUpToGrid(Pkg.Hmax, 0.01L));
        return;
    }
    long double Height = 0;
    // The rules are tried in the order of the chain tests; the first one that holds sets the
    // height.
    if (DualRow() && cHeightFromSecondRow(Pkg)) {
        NoteHeightFrom({"Qmax", "O2max"});
        Height = Pkg.Qmax + Pkg.O2max;
    } else if (cHeightFromLength(Pkg)) {
        NoteHeightFrom({"Dmax", "L1max"});
        // For example, Dmax 15.6 and L1max 3.5 give 19.1.
        Height = Pkg.Dmax + Pkg.L1max;
    } else if (cHeightFromHole(Pkg)) {
        NoteHeightFrom({"Omax", "L1max", "Qmax"});
        Height = Pkg.Omax + Pkg.L1max + Pkg.Qmax;
    } else if (cHeightFromBodyAndTab(Pkg)) {
        NoteHeightFrom({"D1max", "L1max", "L2max"});
        Height = Pkg.D1max + Pkg.L1max + Pkg.L2max;
    } else {
        // No rule applies: every column that could have given the height is named, and
        // SetMaxHeight is not called.
        NoteHeightFrom({"Dmax", "D1max", "L1max", "L2max", "Omax", "O2max", "Qmax"});
        return;
    }
    // Rounded up, so the height is never below the package's own sum.
    Fp.SetMaxHeight(RoundUpToGrid(Height, 0.01L));
}

// A flat body lies on the board; a standing one sits on its leads.
void TFootprintGenerator_FM::Calc_StandoffHeight() {
    TFMFootprintDefinition& Fp = *FootprintDef();
    const TFMPackageDefinition& Pkg = *PackageDef();
    if (Fp.StandoffHeightGiven) {
        NoteStandoffFrom({"StandoffHeight"});
    } else if (Flat()) {
        NoteStandoffFrom({});
        // The source list is empty because the 0 comes from no column.
        Fp.SetStandoffHeight(0);
    } else if (cStandoffFromLeads(Pkg)) {
        NoteStandoffFrom({"L1min"});
        // Truncated rather than rounded; for example, L1min 2.567 gives 2.56, never more than the
        // row's minimum.
        Fp.SetStandoffHeight(TruncToGrid(Pkg.L1min, 0.01L));
    } else if (DualRow() && cStandoffFromLength(Pkg)) {
        NoteStandoffFrom({"Qmin", "O2min", "Dmax"});
        // Only a dual row can use these standing rules.
        Fp.SetStandoffHeight(TruncToGrid(Pkg.Qmin + Pkg.O2min - Pkg.Dmax, 0.01L));
    } else if (DualRow() && cStandoffFromBodyAndTab(Pkg)) {
        NoteStandoffFrom({"Qmin", "O2min", "D1max", "L2max"});
        Fp.SetStandoffHeight(TruncToGrid(Pkg.Qmin + Pkg.O2min - Pkg.D1max - Pkg.L2max, 0.01L));
    } else {
        // No rule applies: the candidate columns are named and SetStandoffHeight is not called.
        NoteStandoffFrom({"L1min", "O2min", "Qmin"});
    }
}

// Towards the tab: the body's end or the pads; away from it: the body or the pads, past the
// second row of a dual-row package.
void TFootprintGenerator_FM::Calc_CourtyardValues() {
    TFMFootprintDefinition& Fp = *FootprintDef();
    // Towards the tab, the courtyard reaches the tab end at Cref, or half the pad height where
    // that is larger; for example, Cref 2.0 and Yref 5.0 give 2.5.
    const long double Front = std::max(Fp.Cref, Fp.Yref / 2);
    // Away from the tab, it reaches the body's far end, or the pad half plus C2 on a dual row; for
    // example, Aref 10, Cref 2, Yref 2 and C2ref 2.54 give max(8, 3.54) = 8.
    const long double Back = std::max(Fp.Aref - Fp.Cref, Fp.Yref / 2 + (DualRow() ? Fp.C2ref : 0));
    // The courtyard's width follows the wider of the body and the tab.
    Calc_SideCourtyard(Fp, Fp.VOffsetX, Front, Back, std::max(Fp.Bref, Fp.B2ref));
}

// ---- Drawing ----

void TFootprintGenerator_FM::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TFMPackageDefinition& Pkg = *PackageDef();
    const TFMFootprintDefinition& Fp = *FootprintDef();
    // The origin sits midway between the two rows (x = -C2/2) and midway along the row (y =
    // -Pitch1/2).
    const long double OX = DualRow() ? -Fp.C2ref / 2 : 0;
    const long double OY = -Pkg.Pitch1 / 2;
    SetOriginX(OX);
    SetOriginY(OY);

    // K1 keeps the silkscreen off the pads at x = 0, K2 off those at x = -C2, K3 off the tab copper.
    TRect2f K1, K2, K3;
    // The pads go first so K1 and K2 hold their keep-outs before the silkscreen is clipped against
    // them.
    PlaceInLinePads(PcbComp, K1, K2);

    // BT and BB are the body's edges, half of Bref on either side of the origin's y.
    const long double BT = OY + Fp.Bref / 2, BB = OY - Fp.Bref / 2;
    if (MountingHoleDrilled()) {
        // The screw's pad, numbered after the leads, and the tab's copper without mask or paste
        // expansions of its own.
        const long double Copper = Fp.DrillSizeP - cMountingCopperInset;
        // The copper is 0.3 less than the drill, so a 3.5 drill gives 3.2 copper; x = Cref - Qref
        // is the same position MountingHoles reports.
        CreateThroughHolePad(PcbComp, host::eRounded, Fp.Cref - Fp.Qref, OY, Copper, Copper, 0,
                             IntToStr(Pkg.PinCount + 1), Fp.DrillSizeP);
        HostRef<host::IPCB_Fill> Fill;
        // The tab copper runs from the tab's inner end (Cref - L2ref) to its outer end at Cref, as
        // wide as the body.
        CreateFillInComponent(PcbComp, eV6_TopLayer, Fill, Fp.Cref - Fp.L2ref, BT, Fp.Cref, BB);
        SetPrimitiveMaskExpansions(Fill, host::eMaskExpansionMode_Rule, host::eMaskExpansionMode_Rule, 0, 0);
        // K3 is set only here; without a hole it stays default-constructed when the silkscreen
        // uses it.
        SetRect2f(K3, Fp.Cref - Fp.L2ref, BT, Fp.Cref, BB);
    }

    if (Fp.SilkscreenEnabled) DrawSilkscreen(PcbComp, K1, K2, K3);

    const long double BL = Fp.Cref - Fp.Aref, BR = Fp.Cref;
    // The assembly and 3D body are drawn only where BodyClearOfOrigin accepts the body box against
    // the origin.
    if (BodyClearOfOrigin(BL, BT, BR, BB, OX, OY)) {
        if (Fp.AssemblyEnabled) DrawAssembly(PcbComp);
        if (Fp.ComponentBodyEnabled) DrawBody(PcbComp);
    }

    // The courtyard spans V1ref back from VOffsetX in x and V2ref centred on the origin's y.
    DrawCourtyardAndCross(PcbComp, Fp, Fp.VOffsetX - Fp.V1ref, OY + Fp.V2ref / 2, Fp.VOffsetX,
                          OY - Fp.V2ref / 2, OX, OY);
}

namespace {

// Only the tab copper K3, under the right side, interrupts a flat package's outline S; the pads lie
// clear of the body.
void DrawFlatSilkscreen(const HostRef<host::IPCB_LibComponent>& PcbComp, const TOutline& S, const TRect2f& K3,
                        long double W) {
    TOutlineSide Right = VerticalSide(S.Right, S.Top, S.Bottom);
    // Only the right side is clipped, against K3 alone with an empty second keep-out, keeping half
    // the line width plus the pad clearance.
    ClipSide(Right, K3, TRect2f{}, W, W / 2 + cThroughHolePadClearance);
    // When K3 does not cut the right side, one rectangle is drawn.
    if (!Right.Cut) {
        CreateRectangleInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Top, S.Right, S.Bottom, W);
        return;
    }
    const auto Track = [&](long double X1, long double Y1, long double X2, long double Y2) {
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, X1, Y1, X2, Y2, W);
    };
    Track(S.Left, S.Top, S.Right, S.Top);
    Track(S.Left, S.Bottom, S.Right, S.Bottom);
    Track(S.Left, S.Top, S.Left, S.Bottom);
    // A FirstEnd or SecondStart of 0 means there is no such piece; each piece is drawn only where
    // it has length.
    if (Right.FirstEnd != 0 && S.Top > Right.FirstEnd) Track(S.Right, S.Top, S.Right, Right.FirstEnd);
    if (Right.SecondStart != 0 && S.Bottom < Right.SecondStart)
        Track(S.Right, Right.SecondStart, S.Right, S.Bottom);
}

// A standing package's outline S with the tab's line inside its right side, each side cut where the
// pads' keep-outs K1 and K2 cross it; none when the pads cut three sides.
void DrawStandingSilkscreen(const HostRef<host::IPCB_LibComponent>& PcbComp, const TOutline& S,
                            const TRect2f& K1, const TRect2f& K2, long double W) {
    TOutlineSide Top = HorizontalSide(S.Top, S.Left, S.Right),
                 Bottom = HorizontalSide(S.Bottom, S.Left, S.Right);
    TOutlineSide Left = VerticalSide(S.Left, S.Top, S.Bottom), Right = VerticalSide(S.Right, S.Top, S.Bottom);
    TOutlineSide TabLine = VerticalSide(S.Right - cTabLineInset, S.Top, S.Bottom);
    // All five lines are clipped against both rows' keep-outs with no extra clearance.
    for (TOutlineSide* Side : {&Top, &Bottom, &Left, &Right, &TabLine}) ClipSide(*Side, K1, K2, W, 0);
    // A tab line in the pads moves off them towards the tab while there is room.
    if (TabLine.Cut && !Right.Cut && K1.Right + W / 2 < S.Right - W) {
        TabLine = VerticalSide(K1.Right + W / 2, S.Top, S.Bottom);
    }
    // Nothing is drawn when the top, the bottom and either end are all cut.
    if (!(Top.Cut && Bottom.Cut && (Left.Cut || Right.Cut)))
        for (const TOutlineSide* Side : {&Top, &Bottom, &Left, &Right, &TabLine})
            DrawSide(PcbComp, eV6_TopOverlay, *Side, W);
}

// The tab is wider than the body: the body's three sides and the tab's two long ones, cut where the
// pads' keep-outs cross them, and the tab's ends; TabInner is the tab's inner face.
void DrawWideTabSilkscreen(const HostRef<host::IPCB_LibComponent>& PcbComp, const TFMFootprintDefinition& Fp,
                           const TOutline& S, const TRect2f& K1, const TRect2f& K2, long double OY,
                           long double W) {
    // The tab's inner face lies H1 inside the outline's right side, which stands for the tab's
    // outer face.
    const long double TabInner = S.Right - Fp.H1ref;
    const long double TabTop = OY + Fp.B2ref / 2, TabBottom = OY - Fp.B2ref / 2;
    const auto Track = [&](long double X1, long double Y1, long double X2, long double Y2) {
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, X1, Y1, X2, Y2, W);
    };
    // The body's top and bottom stop at the tab's inner face; beyond it the wider tab's own lines
    // take over.
    TOutlineSide Top = HorizontalSide(S.Top, S.Left, TabInner),
                 Bottom = HorizontalSide(S.Bottom, S.Left, TabInner);
    TOutlineSide Left = VerticalSide(S.Left, S.Top, S.Bottom);
    TOutlineSide Outer = VerticalSide(S.Right, TabTop, TabBottom),
                 Inner = VerticalSide(TabInner, TabTop, TabBottom);
    for (TOutlineSide* Side : {&Top, &Bottom, &Left, &Outer, &Inner}) ClipSide(*Side, K1, K2, W, 0);
    // The same skip as DrawStandingSilkscreen, with the tab's outer face in place of the outline's
    // right side.
    if (!(Top.Cut && Bottom.Cut && (Left.Cut || Outer.Cut))) {
        for (const TOutlineSide* Side : {&Top, &Bottom, &Left, &Outer})
            DrawSide(PcbComp, eV6_TopOverlay, *Side, W);
        // When the inner face is cut in two, only its pieces outside the body's band are drawn,
        // from the tab's edges to the body's edges.
        if (Inner.Cut && Inner.FirstEnd != 0 && Inner.SecondStart != 0) {
            // Only outside the body's band.
            Track(TabInner, TabTop, TabInner, S.Top);
            Track(TabInner, S.Bottom, TabInner, TabBottom);
        } else {
            DrawSide(PcbComp, eV6_TopOverlay, Inner, W);
        }
    }
    // The tab's two ends are drawn even when the rest of the outline is skipped.
    Track(S.Right, TabTop, TabInner, TabTop);
    Track(S.Right, TabBottom, TabInner, TabBottom);
}

}  // namespace

void TFootprintGenerator_FM::DrawSilkscreen(const HostRef<host::IPCB_LibComponent>& PcbComp,
                                            const TRect2f& K1, const TRect2f& K2, const TRect2f& K3) {
    const TFMFootprintDefinition& Fp = *FootprintDef();
    const long double W = Fp.SilkscreenWidth;
    const long double OY = OriginY();
    // Centred on the body box.
    const long double Middle = Fp.Cref - Fp.Aref / 2;
    const TOutline S{Middle - Fp.R1ref / 2, OY + Fp.R2ref / 2, Middle + Fp.R1ref / 2, OY - Fp.R2ref / 2};
    // Three outlines: flat, standing with a tab no wider than the body, and standing with a wider
    // tab.
    if (Flat())
        DrawFlatSilkscreen(PcbComp, S, K3, W);
    else if (Fp.B2ref <= Fp.Bref)
        DrawStandingSilkscreen(PcbComp, S, K1, K2, W);
    else
        DrawWideTabSilkscreen(PcbComp, Fp, S, K1, K2, OY, W);
    // The pin 1 dot is placed from pin 1's own x, so it follows the second row on a dual-row
    // package.
    DrawInLinePin1Dot(PcbComp, PinX(1), Fp.Xref, S.Left, S.Top, W);
}

void TFootprintGenerator_FM::DrawAssembly(const HostRef<host::IPCB_LibComponent>& PcbComp) {
    const TFMFootprintDefinition& Fp = *FootprintDef();
    const TV6_Layer Layer = Fp.AssemblyLayer;
    const long double W = Fp.AssemblyWidth;
    const long double OY = OriginY();
    const long double BL = Fp.Cref - Fp.Aref, BR = Fp.Cref;
    const long double BT = OY + Fp.Bref / 2, BB = OY - Fp.Bref / 2;
    // Flat: the body outline, a line where the tab begins, and the hole's circle where both P and
    // Q are nonzero.
    if (Flat()) {
        CreateRectangleInComponent(PcbComp, Layer, BL, BT, BR, BB, W);
        CreateTrackInComponent(PcbComp, Layer, Fp.Cref - Fp.L2ref, BT, Fp.Cref - Fp.L2ref, BB, W);
        if (Fp.Pref != 0 && Fp.Qref != 0)
            CreateArcInComponent(PcbComp, Layer, Fp.Cref - Fp.Qref, OY, Fp.Pref / 2, 0, 360, W);
        return;
    }
    const long double TabInner = Fp.Cref - Fp.H1ref;
    // A wider tab gets its own H1-thick rectangle, and the body's three other sides run up to the
    // tab's inner face.
    if (Fp.B2ref > Fp.Bref) {
        CreateRectangleInComponent(PcbComp, Layer, TabInner, OY + Fp.B2ref / 2, Fp.Cref, OY - Fp.B2ref / 2,
                                   W);
        CreateTrackInComponent(PcbComp, Layer, BL, BT, TabInner, BT, W);
        CreateTrackInComponent(PcbComp, Layer, BL, BB, TabInner, BB, W);
        CreateTrackInComponent(PcbComp, Layer, BL, BT, BL, BB, W);
    } else {
        // Otherwise the body rectangle includes the tab, with one line at the tab's inner face.
        CreateRectangleInComponent(PcbComp, Layer, BL, BT, BR, BB, W);
        CreateTrackInComponent(PcbComp, Layer, TabInner, BT, TabInner, BB, W);
    }
}

void TFootprintGenerator_FM::DrawBody(const HostRef<host::IPCB_LibComponent>& PcbComp) {
    const TFMFootprintDefinition& Fp = *FootprintDef();
    const TV6_Layer Layer = Fp.ComponentBodyLayer;
    const long double OY = OriginY();
    const long double BL = Fp.Cref - Fp.Aref, BR = Fp.Cref;
    const long double BT = OY + Fp.Bref / 2, BB = OY - Fp.Bref / 2;
    const long double TabTop = OY + Fp.B2ref / 2, TabBottom = OY - Fp.B2ref / 2;
    const long double Standoff = Fp.StandoffHeight(), Height = Fp.MaxHeight();
    // A hole is modelled only when both its diameter and its distance are nonzero.
    const bool Hole = Fp.Pref != 0 && Fp.Qref != 0;

    // Flat leads bend down from the body's end; standing ones go straight down, or jog from under
    // the body's middle to the second row.
    DrawInLineLeads(PcbComp, Flat() ? 0 : 1, Flat() ? BL : (DualRow() ? Fp.Cref - Fp.Aref / 2 : 0));

    const auto Extrude = [&](const std::vector<TPoint2f>& Outline, long double From, long double To,
                             uint8_t R, uint8_t G, uint8_t B) {
        CreateExtrudedBodyInComponent(PcbComp, Outline, From, To, host::eBoardSide_Top, Layer, R, G, B);
    };
    // Each part names the columns its heights and sizes come from, found only for a part at fault.
    const auto With = [](std::vector<std::string> Columns, const std::vector<std::string>& More) {
        return WithColumns(std::move(Columns), More);
    };
    // Hole columns are added to a part's sources only when that part has a hole.
    const auto HoleColumns = [Hole] {
        return Hole ? std::vector<std::string>{"P", "Q", "Pmin", "Pmax", "Qmin", "Qmax"}
                    : std::vector<std::string>{};
    };
    const long double TabInner = Fp.Cref - Fp.H1ref;
    if (Flat()) {
        // TabStart is the tab's inner end; the flat body ends there and the tab begins.
        const long double TabStart = Fp.Cref - Fp.L2ref;
        DrawBodiesOf(
            [&] { return With(BlockColumns(), FTabLengthColumns); },
            [&] { Extrude(BlockOutline(BL, BT, TabStart, BB), Standoff, Height, cBodyR, cBodyG, cBodyB); });
        std::vector<TPoint2f> Tab;
        bool HoleFits = true;
        if (!Hole) {
            Tab = {Point2f(TabStart, TabTop), Point2f(TabStart, TabBottom), Point2f(Fp.Cref, TabBottom),
                   Point2f(Fp.Cref, TabTop)};
        } else {
            // The outline runs in to the hole along the axis, round it, and back out: the hole lies
            // within the tab, or the outline would cross itself.
            const long double R = Fp.Pref / 2, HoleX = Fp.Cref - Fp.Qref;
            // The circle must lie inside the tab's length and half-width; for example, Cref 20 and
            // L2ref 6 give TabStart 14, and Qref 3.2 with Pref 3.6 give HoleX 16.8 and R 1.8, so
            // 15.0 > 14 and 18.6 < 20.
            HoleFits = HoleX - R > TabStart && HoleX + R < Fp.Cref && R < Fp.B2ref / 2;
            Tab = {Point2f(TabStart, TabTop), Point2f(TabStart, OY)};
            // Seventeen points at steps of pi/8 trace the whole circle, starting and ending at
            // HoleX - R on the axis and passing first through the side towards the tab's top edge.
            for (int K = 0; K <= 16; ++K) {
                const long double A = K * std::numbers::pi_v<long double> / 8;
                Tab.push_back(Point2f(HoleX - R * std::cos(A), OY + R * std::sin(A)));
            }
            Tab.insert(Tab.end(), {Point2f(TabStart, OY), Point2f(TabStart, TabBottom),
                                   Point2f(Fp.Cref, TabBottom), Point2f(Fp.Cref, TabTop)});
        }
        DrawBodiesOf(
            [&] {
                return With(With(With(TabThicknessColumns(), FTabLengthColumns), TabWidthColumns()),
                            HoleColumns());
            },
            [&] {
                // The fault is raised inside the part's drawing, so the columns listed for this
                // part are the ones reported.
                if (!HoleFits)
                    throw EBodyFault("its 3D tab is smaller than its mounting hole, " +
                                     FormatFixed(Fp.L2ref, 2) + " by " + FormatFixed(Fp.B2ref, 2) +
                                     " round a hole of " + FormatFixed(Fp.Pref, 2));
                // The tab is H1ref thick and starts from the flat package's standoff of 0.
                Extrude(Tab, Standoff, Standoff + Fp.H1ref, cLeadGrey, cLeadGrey, cLeadGrey);
            });
    } else if (Fp.B2ref <= Fp.Bref) {
        DrawBodiesOf([&] { return With(BlockColumns(), FTabLengthColumns); },
                     [&] {
                         // A tab no wider than the body stands on top of it: the body ends L2ref
                         // below the height, and the tab fills the rest.
                         Extrude(BlockOutline(BL, BT, BR, BB), Standoff, Height - Fp.L2ref, cBodyR, cBodyG,
                                 cBodyB);
                     });
        // The tab's bands run from its foot to the hole, both measured down from the top.
        DrawBodiesOf(
            [&] {
                return With(With(With(FTabLengthColumns, TabThicknessColumns()), TabWidthColumns()),
                            HoleColumns());
            },
            [&] {
                // The tab block runs from Height - L2ref to Height, bored where a hole exists at
                // Height - Qref, measured down from the top.
                CreateBoredBlockBodies(PcbComp, Layer, TabInner, TabTop, Fp.Cref, TabBottom,
                                       Height - Fp.L2ref, Height, OY, Height - Fp.Qref,
                                       Hole ? Fp.Pref / 2 : 0, cLeadGrey, cLeadGrey, cLeadGrey);
            });
    } else {
        DrawBodiesOf(
            [&] { return BlockColumns(); },
            [&] { Extrude(BlockOutline(BL, BT, BR, BB), Standoff, Height, cBodyR, cBodyG, cBodyB); });
        DrawBodiesOf([&] { return With(With(FTabLengthColumns, TabThicknessColumns()), TabWidthColumns()); },
                     [&] {
                         // A wider tab is centred on the body's vertical span; for example,
                         // standoff 3, height 23 and L2ref 6 give 10 to 16.
                         Extrude(BlockOutline(TabInner, TabTop, Fp.Cref, TabBottom),
                                 (Height + Standoff - Fp.L2ref) / 2, (Height + Standoff + Fp.L2ref) / 2,
                                 cLeadGrey, cLeadGrey, cLeadGrey);
                     });
    }
}

// Mirrors the choices in Calc_B2ref, so the named columns match where B2ref came from.
std::vector<std::string> TFootprintGenerator_FM::TabWidthColumns() const {
    const TFMFootprintDefinition& Fp = *FootprintDef();
    if (Fp.B2refGiven) return {"B2"};
    if (!Fp.AssemblyGiven && cTabWidthGiven(*PackageDef())) return {"B2min", "B2max"};
    return {Fp.AssemblyGiven ? "B" : "Emax"};
}

// Q when the row gives it, else Q's pair, as Qref and the mounting hole report use.
std::vector<std::string_view> TFootprintGenerator_FM::HoleDistanceColumns() const {
    if (FootprintDef()->QrefGiven) return {"Q"};
    return {"Qmin", "Qmax"};
}

TLandColumns TFootprintGenerator_FM::LandColumns() const {
    // Standing packages keep the in-line columns unchanged.
    TLandColumns Columns = TInLineGenerator::LandColumns();
    if (!Flat()) return Columns;
    const TFMFootprintDefinition& Fp = *FootprintDef();
    // Flat: the mounting hole's drill source and Q1's pair, with Q's columns, join the spacing,
    // courtyard and silkscreen sources.
    std::vector<std::string> Hole = {Fp.DrillSizePGiven ? "DrillSizeP" : "Pmax", "Q1min", "Q1max"};
    Hole = WithColumns(Hole, HoleDistanceColumns());
    AddColumns(Columns.Spacing, Hole);
    AddColumns(Columns.Courtyard, Hole);
    AddColumns(Columns.Silkscreen, Hole);
    return Columns;
}

std::vector<std::string> TFootprintGenerator_FM::TabThicknessColumns() const {
    // H1 when the row gives it, else H1's pair, matching Calc_H1ref.
    if (FootprintDef()->H1refGiven) return {"H1"};
    return {"H1min", "H1max"};
}

}  // namespace tessaly
