/*
 * Computes and draws the land pattern of a two-termination wire-wound inductor on the two-terminal
 * kit. The kit takes this class's land inputs, fillet goals and column sources. The Calc_ steps
 * fill the derived values (tolerances, heel spacing, silkscreen, courtyard, name, description),
 * and each step is skipped while its switch is off; Calc_HeelSpacings reads the CS that
 * Calc_CompTolerances writes. Drawing then reads only the records: lands, silkscreen or polarity
 * bar, courtyard, assembly outline and band, and the 3D body.
 */
#include "families/precisionwirewound/FootprintGenerator_PrecisionWireWound.h"

#include <QImage>
#include <algorithm>
#include <cmath>

#include "core/ComponentBodies.h"
#include "core/FamilyChecks.h"
#include "core/FootprintDrawing.h"
#include "core/FootprintPrimitives.h"
#include "core/FootprintUtilities.h"
#include "core/GridRounding.h"
#include "core/RunModeler.h"

namespace tessaly {

using host::HostRef;

namespace {

// Captions after "Precision Wire Wound", and the instructions, in page order.
constexpr std::array<TPageText, 9> cPageTexts =
    TwoTerminalPageTexts({"Heel Spacing", "Enter the required heel spacing values."},
                         "Enter the required component tolerance values.");

// Bodies from this length take the longer toe goals.
constexpr long double cLongBody = 3.85L;

}  // namespace

size_t WireWoundSideGoalRow(long double TWmin, long double TWmax) {
    // Far below any tolerance a lead is made to, far above the rounding error of the difference.
    const long double Tenths = std::trunc((TWmax - TWmin) * 10 + 1e-9L);
    // Clamping before the cast keeps a negative difference from a reversed pair out of size_t, and
    // caps wide tolerances at row 10.
    return static_cast<size_t>(std::clamp(Tenths, 0.0L, 10.0L));
}

// ---- Creation ----

TFootprintGenerator_PrecisionWireWound::TFootprintGenerator_PrecisionWireWound(
    const std::string& ADefsPrefix, const HostRef<host::IExternalForm>& AModelPainter,
    TExternalFormComponent* AModelPainterComponent, bool CreateFrames, TStoreMode AStoreMode)
    : TTwoTerminalGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    SetPadShape(host::eRectangular);
    SetUpPages(cPageTexts, "Precision Wire Wound", "INDP2523X23N", "PrecisionWireWound", CreateFrames);
}

std::span<const TPageText> TFootprintGenerator_PrecisionWireWound::PageTexts() { return cPageTexts; }

// ---- Texts ----

std::string TFootprintGenerator_PrecisionWireWound::GetGeneratorName() { return "WIRE WOUND"; }

std::string TFootprintGenerator_PrecisionWireWound::GetGeneratorDescription() {
    return "Precision Wire Wound Inductor, 2-Pins";
}

std::string TFootprintGenerator_PrecisionWireWound::GetIncludedPackages() { return "Inductor"; }

std::unique_ptr<QImage> TFootprintGenerator_PrecisionWireWound::GetState_PackageBitmap() {
    return LoadPackageBitmap("PrecisionWireWound_PACKAGE_BITMAP");
}

// ---- Calculation ----

TTwoTerminalInputs TFootprintGenerator_PrecisionWireWound::LandInputs() {
    // The outer span starts from the shortest body and the inner gap from the largest heel
    // spacing, each with its tolerance, so CL, CS, CTW and Smax must already be calculated or
    // given. Spans and lands snap to 0.05, the body outline to 0.01.
    const TPrecisionWireWoundPackageDefinition& Pkg = *PackageDef();
    // Z takes the heel goal, G the toe goal.
    return {.OuterSpanMin = Pkg.Lmin,
            .OuterSpanTolerance = Pkg.CL,
            .OuterGoal = Pkg.JHmin,
            .InnerSpanMax = Pkg.Smax,
            .InnerSpanTolerance = Pkg.CS,
            .InnerGoal = Pkg.JTmin,
            .TerminalWidthMin = Pkg.TWmin,
            .TerminalWidthTolerance = Pkg.CTW,
            .SpanGrid = {0.05L},
            .LandGrid = {0.05L},
            .BodyLengthMax = Pkg.Lmax,
            .BodyWidthMax = Pkg.Wmax,
            .OutlineGrid = {0.01L}};
}

// Z takes the heel goal, G the toe goal.
TTwoTerminalLandSources TFootprintGenerator_PrecisionWireWound::LandSources() const {
    // S is not listed because it is derived: a refused span points back to the L and T columns it
    // comes from.
    return {.Spans = {"Lmin", "Lmax", "Tmin", "Tmax", "JHmin", "JTmin"},
            .Width = {"TWmin", "TWmax", "JSmin"},
            .BodyAlong = {},
            .BodyAcross = {"Wmax"}};
}

std::vector<TPairReading> TFootprintGenerator_PrecisionWireWound::PairReadings() const {
    return {
        cBodyLengthPair,
        cTerminationPair,
        {"TWmin", "TWmax", TPairReadingKind::eSignedTolerance,
         "`TWmin` is read on its own for the land width X, beside a tolerance that only a root-sum-square "
         "takes; the one pair taken turned round: TW the other way round is a tolerance below 0, which the "
         "side goal's table reads at its first row"},
        cBodyWidthPair};
}

TFilletGoalRow TFootprintGenerator_PrecisionWireWound::FilletGoals(int32_t DensityLevel) {
    const TPrecisionWireWoundPackageDefinition& Pkg = *PackageDef();
    const size_t Level = static_cast<size_t>(DensityLevel);
    const auto& Toe = Pkg.Lmax < cLongBody ? WireWoundShortToeFilletGoals : WireWoundToeFilletGoals;
    // A tolerance below 0 takes the first row.
    const TLengthRange TW = Unordered(Pkg.TWmin, Pkg.TWmax);
    return {.Toe = Toe[Level],
            .Heel = WireWoundHeelFilletGoals[Level],
            .Side = WireWoundSideFilletGoals[WireWoundSideGoalRow(TW.Min, TW.Max)][Level]};
}

void TFootprintGenerator_PrecisionWireWound::Calc_CompTolerances() {
    TPrecisionWireWoundPackageDefinition& Pkg = *PackageDef();
    // With the switch off, the tolerances stay as they were read or stored.
    if (!FootprintDef()->CalculateCompTolerances) return;
    Pkg.CL = Range(Pkg.Lmin, Pkg.Lmax).Tolerance();
    Pkg.CS = HeelSpacingTolerance(Pkg.CL, Range(Pkg.Tmin, Pkg.Tmax).Tolerance());
    Pkg.CTW = Unordered(Pkg.TWmin, Pkg.TWmax).Tolerance();
}

void TFootprintGenerator_PrecisionWireWound::Calc_HeelSpacings() {
    TPrecisionWireWoundPackageDefinition& Pkg = *PackageDef();
    if (!FootprintDef()->CalculateHeelSpacings) return;
    // The inner ends are closest with the shortest body and the longest terminations. Defaults:
    // 2.2 - 2 x 0.65 = 0.9, then Smax = 0.9 + CS 0.72 = 1.62.
    Pkg.Smin = Pkg.Lmin - 2 * Pkg.Tmax;
    Pkg.Smax = Pkg.Smin + Pkg.CS;
}

void TFootprintGenerator_PrecisionWireWound::Calc_SilkscreenValues() {
    TPrecisionWireWoundFootprintDefinition& Fp = *FootprintDef();
    const TPrecisionWireWoundPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateSilkscreen) return;
    const long double SW = Fp.SilkscreenWidth;
    // A given outline is kept when R2ref is at least SW + Xmax + 0.6. Otherwise it shrinks to
    // lines in the gap, with R1ref = Gmin - 0.8 (Gmin 1.0 gives 0.2) and R2ref unchanged, or is
    // dropped when the gap is under 0.9.
    if (Fp.SilkscreenGiven) {
        // A given outline that would run over the lands becomes lines between them, or none.
        if (Fp.R2ref >= SW + Fp.Xmax + 0.6L) return;
        if (Fp.Gmin >= 0.9L) {
            Fp.R1ref = Fp.Gmin - 0.8L;
        } else {
            Fp.R1ref = 0;
            Fp.R2ref = 0;
        }
        return;
    }
    // A calculated outline goes round the whole body only when the body is wider than SW + Xmax +
    // 0.39. Worked with SW 0.12 and the defaults: 2.54 is not above 2.61 and Gmin 0.6 is under
    // 0.9, so R1ref and R2ref are both 0 and no outline is drawn.
    if (Pkg.Wmax > SW + Fp.Xmax + 0.39L)
        Fp.R1ref = RoundUpToGrid(Pkg.Lmax, 0.1L);  // round the whole body
    else if (Fp.Gmin < 0.9L)
        Fp.R1ref = 0;
    else
        Fp.R1ref = Fp.Gmin - 0.8L;  // between the lands
    // R2ref follows R1ref, and zero means no outline.
    Fp.R2ref = Fp.R1ref != 0 ? RoundToGrid(Pkg.Wmax, 0.1L) : 0;
}

void TFootprintGenerator_PrecisionWireWound::Calc_CourtyardValues() {
    TPrecisionWireWoundFootprintDefinition& Fp = *FootprintDef();
    // A given courtyard is left as it is.
    if (!Fp.CalculateCourtyard || Fp.CourtyardGiven) return;
    // Defaults: V1 = 4.0 + 2 x 0.25 = 4.5, and V2 = 2.54 + 0.5 = 3.04, rounded up to 3.1; V1 is
    // not rounded.
    Fp.V1ref = Fp.Zmax + 2 * Fp.CYExcess;
    Fp.V2ref = RoundUpToGrid(PackageDef()->Wmax + 2 * Fp.CYExcess, 0.1L);
}

void TFootprintGenerator_PrecisionWireWound::CalculateFootprintName() {
    TPrecisionWireWoundFootprintDefinition& Fp = *FootprintDef();
    const TPrecisionWireWoundPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    SetPrefix("INDP");
    // The name takes the density letter from the footprint record with no level check, unlike the
    // description.
    Fp.Footprint = TwoTerminalName(Prefix(), Range(Pkg.Lmin, Pkg.Lmax).Mean(),
                                   Range(Pkg.Wmin, Pkg.Wmax).Mean(), Pkg.Amax, Fp.DensityLevel);
}

void TFootprintGenerator_PrecisionWireWound::CalculateFootprintDescription() {
    TPrecisionWireWoundFootprintDefinition& Fp = *FootprintDef();
    const TPrecisionWireWoundPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    Fp.Description = TwoTerminalDescription("Precision Wire Wound Inductor", NamedPads()->Count(),
                                            Range(Pkg.Lmin, Pkg.Lmax).Mean(),
                                            Range(Pkg.Wmin, Pkg.Wmax).Mean(), Pkg.DensityLevel);
}

// ---- Drawing ----

std::string TFootprintGenerator_PrecisionWireWound::GetModelParameters() {
    const TPrecisionWireWoundPackageDefinition& Pkg = *PackageDef();
    // The 3D model gets each pair's mean and the maximum height.
    return TModelParameters()
        .Length(cStepParameter_BodyLength, Mean(Pkg.Lmin, Pkg.Lmax))
        .Length(cStepParameter_BodyWidth, Mean(Pkg.Wmin, Pkg.Wmax))
        .Length(cStepParameter_LeadLength, Mean(Pkg.Tmin, Pkg.Tmax))
        .Length(cStepParameter_LeadWidth, Mean(Pkg.TWmin, Pkg.TWmax))
        .Length(cStepParameter_Height, Pkg.Amax)
        .Str();
}

namespace {

// The outline's ends stop the gap and half a line short of the land rows; where the body stands out
// beside the lands, the marked land gets a dot beside the outline. True when the dot is drawn.
bool DrawOutlineEndsAndDot(const HostRef<host::IPCB_LibComponent>& PcbComp,
                           const TPrecisionWireWoundFootprintDefinition& Fp, const TOutline& S) {
    const long double SW = Fp.SilkscreenWidth;
    const long double X = Fp.Xmax;
    // Outlines longer than 3.4 take the wider gap and, below, the larger dot.
    const long double Gap = Fp.R1ref > 3.4L ? 0.3L : 0.2L;
    long double MarkHeight = S.Top;
    // The end lines are drawn only when the outline top stands above the gap; with SW 0.12 and Gap
    // 0.2, S.Top must exceed 0.32. The lands run from y = 0 down to -Xmax, so the lower line stops
    // at -X - Gap - SW/2.
    if (SW / 2 + Gap < S.Top - SW / 2) {
        for (const long double SideX : {S.Left, S.Right}) {
            CreateTrackInComponent(PcbComp, eV6_TopOverlay, SideX, S.Top, SideX, SW / 2 + Gap, SW);
            CreateTrackInComponent(PcbComp, eV6_TopOverlay, SideX, S.Bottom, SideX, -X - Gap - SW / 2, SW);
        }
        // Once the end lines are drawn, the dot is placed from the line's end instead of from the
        // outline top.
        MarkHeight = SW / 2 + Gap;
    }
    // There is no dot without a marked pin, or when R2ref is not more than SW + Xmax + 0.39; the
    // caller then draws the bar.
    if (!(Fp.Polarity == "1" || Fp.Polarity == "2") || !(Fp.R2ref > SW + X + 0.39L)) return false;
    const long double Radius = Fp.R1ref > 3.4L ? 0.125L : 0.05L;
    const long double Reach = SW / 2 + Gap + 2 * Radius;
    // Pin 1 puts the dot outside the left side and pin 2 outside the right, Reach beyond the line.
    CreateArcInComponent(PcbComp, eV6_TopOverlay, Fp.Polarity == "1" ? S.Left - Reach : S.Right + Reach,
                         MarkHeight + 2 * Radius - SW / 2, Radius, 0, 360, 2 * Radius);
    return true;
}

// The outline with its dot; else the bar beside the marked land.
void DrawSilkscreen(const HostRef<host::IPCB_LibComponent>& PcbComp,
                    const TPrecisionWireWoundFootprintDefinition& Fp, long double OX, long double OY) {
    const std::optional<TOutline> S = DrawOutlineSidesAlongAxis(PcbComp, Fp, OX, OY);
    // The bar is drawn whenever no dot was drawn, including when no outline came back.
    if (S && DrawOutlineEndsAndDot(PcbComp, Fp, *S)) return;
    DrawPolarityBar(PcbComp, Fp, {Fp.Cref, Fp.Xmax, Fp.Yref}, OY, Fp.Polarity);
}

// A plain box in the host's colour.
void DrawBoxBody(TFootprintGenerator_PrecisionWireWound& Generator,
                 const HostRef<host::IPCB_LibComponent>& PcbComp, long double OX, long double OY) {
    const TPrecisionWireWoundPackageDefinition& Pkg = *Generator.PackageDef();
    const TPrecisionWireWoundFootprintDefinition& Fp = *Generator.FootprintDef();
    // A drawn STEP model replaces the extruded box.
    if (!Fp.ComponentBodyEnabled || DrawStepModelBody(Generator, PcbComp, OX, OY)) return;
    const TOutline B = CentredOutline(OX, OY, Fp.ComponentBodyWidth, Fp.ComponentBodyLength);
    // The rectangle is closed by repeating its first corner, and it rises from the standoff A1min
    // to Amax on the top side.
    CreateExtrudedBodyInComponent(PcbComp,
                                  {Point2f(B.Left, B.Bottom), Point2f(B.Left, B.Top), Point2f(B.Right, B.Top),
                                   Point2f(B.Right, B.Bottom), Point2f(B.Left, B.Bottom)},
                                  Pkg.A1min, Pkg.Amax, host::eBoardSide_Top, Fp.ComponentBodyLayer, 0, 0, 0);
}

}  // namespace

std::vector<std::string> TFootprintGenerator_PrecisionWireWound::BodyColumns() const {
    return BodyOutlineColumns("Lmax", "Wmax");
}

void TFootprintGenerator_PrecisionWireWound::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    // Refused records throw here, before any item is added to the component.
    RequireDrawableValues();

    const TPrecisionWireWoundFootprintDefinition& Fp = *FootprintDef();
    PlaceCentredLands(PcbComp, Fp.PadShape);
    const long double OX = OriginX(), OY = OriginY();
    if (Fp.SilkscreenEnabled) DrawSilkscreen(PcbComp, Fp, OX, OY);
    DrawTwoTerminalCourtyard(PcbComp, Fp, OX, OY);
    DrawCentredAssemblyOutline(PcbComp, Fp, OX, OY, Fp.Aref, Fp.Bref);
    DrawAssemblyPolarityBand(PcbComp, Fp, OX, OY, Fp.Polarity);
    // Lmax and Wmax must give a drawable outline before the body is drawn.
    RequireBodyOutline("Lmax", "Wmax");
    DrawBoxBody(*this, PcbComp, OX, OY);
}

}  // namespace tessaly
