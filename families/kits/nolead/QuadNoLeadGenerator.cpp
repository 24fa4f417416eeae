#include "families/kits/nolead/QuadNoLeadGenerator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/ComponentBodies.h"
#include "core/FootprintDrawing.h"
#include "core/FootprintPrimitives.h"
#include "core/FootprintUtilities.h"
#include "core/GridRounding.h"
#include "core/Ipc7351.h"
#include "core/Pin1Markers.h"
#include "core/ThermalPad.h"
#include "core/base/NumberText.h"
#include "families/kits/nolead/NoLeadKit.h"
#include "families/kits/quad/QuadDrawing.h"

namespace tessaly {

using host::HostRef;

namespace {

constexpr const char* cPeripheralPadWarning = "Peripheral pad is trimmed to maintain pads clearance";
// The thermal pad keeps this much copper-free distance to the lands around it.
constexpr long double cThermalPadClearance = 0.4L;

// The power and ground bars between the pad rows and the thermal pad: two on each side.
constexpr int32_t cPowerBarCount = 8;

// The outline with its four corners cut by Chamfer: nine points from the top of the left side,
// clockwise, back to the first.
std::vector<TPoint2f> ChamferedOutline(const TOutline& O, long double Chamfer) {
    return {Point2f(O.Left, O.Top - Chamfer),     Point2f(O.Left + Chamfer, O.Top),
            Point2f(O.Right - Chamfer, O.Top),    Point2f(O.Right, O.Top - Chamfer),
            Point2f(O.Right, O.Bottom + Chamfer), Point2f(O.Right - Chamfer, O.Bottom),
            Point2f(O.Left + Chamfer, O.Bottom),  Point2f(O.Left, O.Bottom + Chamfer),
            Point2f(O.Left, O.Top - Chamfer)};
}

}  // namespace

// ---- Creation ----

TQuadNoLeadGenerator::TQuadNoLeadGenerator(const std::string& ADefsPrefix,
                                           const HostRef<host::IExternalForm>& AModelPainter,
                                           TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                                           std::unique_ptr<TQuadNoLeadPackageDefinition> APackageDef,
                                           std::unique_ptr<TQFNFootprintDefinition> AFootprintDef,
                                           TStoreMode AStoreMode, const std::string& CaptionPrefix,
                                           const std::string& InitialName)
    : TFamilyGeneratorBase(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames,
                           std::move(APackageDef), std::move(AFootprintDef), AStoreMode) {
    SetCourtyardWidth(0.05L);
    SetPrefix(DefsPrefix());
    const std::vector<TPageText> Texts = QuadNoLeadPageTexts(true);
    FFrames.assign(Texts.size(), TFrameInfo{});
    if (CreateFrames) SetFrameTexts(Texts, CaptionPrefix);
    SetFootprint(InitialName);
}

// ---- Columns of the drawn checks ----

TLandColumns TQuadNoLeadGenerator::LandColumns() const {
    return LandColumnsOfClass(typeid(*this), [this] {
        TLandColumns Columns = FamilyColumns().Land;
        const TPadColumns Pads = PadColumns();
        AddColumns(Columns.Spacing, Pads.Width);
        AddColumns(Columns.Spacing, Pads.Length);
        static constexpr std::string_view cGivenLands[] = {"ZE", "ZD", "GE", "GD", "CE", "CD", "E2t", "D2t"};
        AddColumns(Columns.Spacing, cGivenLands);
        Columns.Silkscreen = "Emax, Dmax, R1, R2";
        return Columns;
    });
}

// ---- Pages ----

int32_t TQuadNoLeadGenerator::GetNewPageIndex(int32_t NewPage, int32_t OldPage) {
    // Wizard page k + 2 is the generator's page k.
    const int32_t Page = NewPage - 2;
    if (Page != cPowerPadFootprintPage || Page >= GetFrameCount() || PackageDef()->PowerBarsExist)
        return NewPage;
    if (NewPage > OldPage) return NewPage + 1;
    if (NewPage < OldPage) return NewPage - 1;
    return NewPage;
}

bool TQuadNoLeadGenerator::ValidatePin1Location() const {
    const std::string& Pin1 = FootprintDef()->Pin1;
    return Pin1 == "S2" || (Pin1 == "C1" && IsOdd(PackageDef()->NEref));
}

// ---- Checks ----

void TQuadNoLeadGenerator::CheckQuadPackageValues(TValueChecks& Checks) const {
    const TQuadNoLeadPackageDefinition& Pkg = *PackageDef();
    Checks.PinCount(Pkg.NEref, 0, cMaxNoLeadSidePinCount, "PinCountE");
    Checks.PinCount(Pkg.NDref, 0, cMaxNoLeadSidePinCount, "PinCountD");
    Checks.Positive(Pkg.PitchE, "PitchE");
    Checks.Positive(Pkg.PitchD, "PitchD");
    // The chamfer cuts the corners inward.
    if (Pkg.CH < 0) Checks.Refuse(Pkg.CH, "CH", cNegativeLength);
    Checks.DensityLevel(Pkg.DensityLevel);
    // The exposed pad lies under the body: no larger than the body each way. Maximum to maximum, as
    // a thermal pad as wide as its body (the start values) is.
    if (Pkg.ThermalPadExists)
        for (const TThermalSpan& Span : ThermalSpans())
            Checks.SizeWithin(Span.PadMax, Span.PadMaxValue, Span.BodyMax, Span.BodyMaxValue,
                              "thermal pad's maximum", "body's maximum");
}

std::array<TQuadNoLeadGenerator::TThermalSpan, 2> TQuadNoLeadGenerator::ThermalSpans() const {
    const TQuadNoLeadPackageDefinition& Pkg = *PackageDef();
    const TQFNFootprintDefinition& Fp = *FootprintDef();
    return {{{"E", 'D', "E2min", "E2max", "Emax", Pkg.E2max, Pkg.Emax, Fp.E2tref, Fp.ZEmax, Fp.GEmin,
              InnerLandSpan(Pkg.SEmax, Pkg.CSE)},
             {"D", 'E', "D2min", "D2max", "Dmax", Pkg.D2max, Pkg.Dmax, Fp.D2tref, Fp.ZDmax, Fp.GDmin,
              InnerLandSpan(Pkg.SDmax, Pkg.CSD)}}};
}

bool TQuadNoLeadGenerator::CheckLandValues() {
    const TQFNFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    Checks.PinCount(Fp.NEref, 0, cMaxNoLeadSidePinCount, "PinCountE");
    Checks.PinCount(Fp.NDref, 0, cMaxNoLeadSidePinCount, "PinCountD");
    Checks.DrawableSize(Fp.PEref, "PEref");
    Checks.DrawableSize(Fp.PDref, "PDref");
    const TPadColumns Pads = PadColumns();
    bool PadsDrawable =
        CheckCalculatedPadSize(Checks, *this, Fp.Xmax, "X", "the pads", "a width", Pads.Width);
    if (!IsDrawableSize(Fp.Yref)) {
        PadsDrawable = false;
        // A calculated length that the thermal pad took is told by the thermal pad's columns.
        if (!Fp.YrefGiven && ExplainPadLengthRefused())
            NoteRefused("Y");
        else
            CheckCalculatedPadSize(Checks, *this, Fp.Yref, "Y", "the pads", "a length", Pads.Length);
    }
    Checks.HostLengths({{"CE", Fp.CEref},
                        {"CD", Fp.CDref},
                        {"R1", Fp.R1ref},
                        {"R2", Fp.R2ref},
                        {"V1", Fp.V1ref},
                        {"V2", Fp.V2ref},
                        {"A", Fp.Aref},
                        {"B", Fp.Bref}});
    Checks.LandSizesOrNone({{"E2t", Fp.E2tref}, {"D2t", Fp.D2tref}});
    if (PackageDef()->PowerBarsExist) {
        // Calculated, the bar lands are the package's bars: named by their columns.
        const bool Copied = Fp.CalculatePowerPadFootprintDimensions;
        Checks.DrawableSize(Fp.Y2, Copied ? "L2" : "Y2");
        Checks.DrawableSize(Fp.X2, Copied ? "B2" : "X2");
        Checks.DrawableSize(Fp.X3, Copied ? "B3" : "X3");
        Checks.DrawableSize(Fp.X4, Copied ? "B4" : "X4");
        Checks.DrawableSize(Fp.X5, Copied ? "B5" : "X5");
        Checks.HostLengths({{"G3", Fp.G3min}, {"G4", Fp.G4min}, {"G5", Fp.G5min}, {"G6", Fp.G6min}});
    }
    return Checks.Passed() && PadsDrawable;
}

// The pads lose their length to the thermal pad's clearance. Each direction is told on its own
// values: the thermal pad that leaves its lands no length is what the user has to mend, whatever
// the other direction's. A thermal pad larger than its body is refused as that already.
bool TQuadNoLeadGenerator::ExplainPadLengthRefused() {
    const TQuadNoLeadPackageDefinition& Pkg = *PackageDef();
    const TQFNFootprintDefinition& Fp = *FootprintDef();
    // Bars keep the thermal pad off the inner spans; a given land is not widened for.
    if (!Pkg.ThermalPadExists || Pkg.PowerBarsExist || Fp.ThermalPadGiven) return false;
    bool Explained = false;
    for (const TThermalSpan& Span : ThermalSpans()) {
        const bool OnTheLands = Span.Land > 0 && Span.Land + cThermalPadClearance >= Span.Inner - 1e-9L;
        // Lands that their own spans leave no length (a pull-back longer than the body) are no
        // fault of the thermal pad.
        if (!OnTheLands || RoundToGrid((Span.Outer - Span.Inner) / 2, 0.05L) > 0 ||
            !(RoundToGrid((Span.Outer - Span.OwnInner) / 2, 0.05L) > 0) ||
            Span.PadMaxValue > Span.BodyMaxValue + 1e-9L)
            continue;
        // The lands' span across this side comes from the row's other columns of their length.
        std::vector<std::string> Lands;
        const TRowValues& Given = Pkg.RowValues;
        for (std::string_view Column : PadColumns().Length)
            if (Column.front() != Span.Other && Column != Span.PadMin && Column != Span.PadMax &&
                (!Given.FromRow() || Given.Source(Column)))
                Lands.emplace_back(Column);
        TFieldText Text;
        Text.Words("Invalid range in ")
            .Fields({Span.PadMin, Span.PadMax})
            .Words(": the thermal pad's land " + FloatToStr(Span.Land) + " and its clearance " +
                   FloatToStr(cThermalPadClearance) +
                   " leave no room for the lands within their outer span " + FloatToStr(Span.Outer) +
                   " across " + Span.Side)
            .Columns(std::move(Lands));
        AddError(Text, 0);
        Explained = true;
    }
    return Explained;
}

// ---- Calculation ----

void TQuadNoLeadGenerator::CalculateEverything() {
    if (!StartChain(CheckPackageValues())) return;

    Calc_CompTolerances();
    Calc_PadRowLengths();
    Calc_HeelSpacings();
    GetState_FilletValues(PackageDef()->DensityLevel);
    Calc_ValuesFromFillets();
    Calc_CompTolerances();
    Calc_DefaultTolerances();
    Calc_CourtyardExcess();
    Calc_Zmax();
    Calc_Gmin();
    Calc_ThermalPad();
    Calc_Yref();
    Calc_Xmax();
    Calc_Cref();
    Calc_PowerPadLands();
    Calc_SilkscreenValues();
    Calc_AssemblyValues();
    Calc_CourtyardValues();
    Calc_ComponentBodyValues();
    CalculateFootprintName();
    CalculateFootprintDescription();
    SetSilkscreenEnabled(true);
    FinishChain();
}

// With the tolerances and the courtyard excess as they stand before the defaults are applied; the
// main chain computes every value again afterwards.
void TQuadNoLeadGenerator::Calc_ValuesFromFillets() {
    if (!FootprintDef()->CalculateFootprintValuesFromFillets) return;
    Calc_Zmax();
    Calc_Gmin();
    Calc_ThermalPad();
    Calc_Yref();
    Calc_Xmax();
    Calc_Cref();
    Calc_PowerPadLands();
    Calc_SilkscreenValues();
    Calc_CourtyardValues();
}

void TQuadNoLeadGenerator::Calc_DefaultTolerances() {
    if (!FootprintDef()->CalculateDefaultTolerances) return;
    PackageDef()->F = 0.05L;
    PackageDef()->P = 0.05L;
}

void TQuadNoLeadGenerator::Calc_CompTolerances() {
    TQuadNoLeadPackageDefinition& Pkg = *PackageDef();
    const TQFNFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateCompTolerances) return;
    // Each tolerance is taken only by a root-sum-square: whichever bound is the larger. The steps
    // that read a bound beside it compare the pair.
    if (!Fp.ZmaxGiven) {
        Pkg.CE = Unordered(Pkg.Emin, Pkg.Emax).Tolerance();
        Pkg.CD = Unordered(Pkg.Dmin, Pkg.Dmax).Tolerance();
    }
    if (!Fp.GminGiven) {
        const long double BodyRangeE = Unordered(Pkg.Emin, Pkg.Emax).Tolerance();
        const long double BodyRangeD = Unordered(Pkg.Dmin, Pkg.Dmax).Tolerance();
        const long double LeadRange = Unordered(Pkg.Lmin, Pkg.Lmax).Tolerance();
        Pkg.CSD = HeelSpacingTolerance(BodyRangeD, LeadRange);
        Pkg.CSE = HeelSpacingTolerance(BodyRangeE, LeadRange);
    }
    if (!Fp.XmaxGiven) Pkg.CB = Unordered(Pkg.Bmin, Pkg.Bmax).Tolerance();
}

void TQuadNoLeadGenerator::Calc_PadRowLengths() {
    const TQuadNoLeadPackageDefinition& Pkg = *PackageDef();
    TQFNFootprintDefinition& Fp = *FootprintDef();
    Fp.T1ref = RoundToGrid((Pkg.NEref - 1) * Pkg.PitchE, 0.01L);
    Fp.T2ref = RoundToGrid((Pkg.NDref - 1) * Pkg.PitchD, 0.01L);
}

void TQuadNoLeadGenerator::Calc_HeelSpacings() {
    TQuadNoLeadPackageDefinition& Pkg = *PackageDef();
    const TQFNFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateHeelSpacings || Fp.GminGiven) return;
    // The smallest body less the longest leads, beside the tolerance of both.
    const TLengthRange Lead = BesideItsTolerance(Pkg.Lmin, Pkg.Lmax);
    Pkg.SEmin = BesideItsTolerance(Pkg.Emin, Pkg.Emax).Min - 2 * Lead.Max;
    Pkg.SEmax = Pkg.SEmin + Pkg.CSE;
    Pkg.SDmin = BesideItsTolerance(Pkg.Dmin, Pkg.Dmax).Min - 2 * Lead.Max;
    Pkg.SDmax = Pkg.SDmin + Pkg.CSD;
}

TLengthRange TQuadNoLeadGenerator::BesideItsTolerance(const long double& Min, const long double& Max) {
    if (FootprintDef()->CalculateCompTolerances) return Range(Min, Max);
    return {Min, Max};
}

long double TQuadNoLeadGenerator::OuterSpanE() {
    const TQuadNoLeadPackageDefinition& Pkg = *PackageDef();
    return BesideItsTolerance(Pkg.Emin, Pkg.Emax).Min;
}

long double TQuadNoLeadGenerator::OuterSpanD() {
    const TQuadNoLeadPackageDefinition& Pkg = *PackageDef();
    return BesideItsTolerance(Pkg.Dmin, Pkg.Dmax).Min;
}

void TQuadNoLeadGenerator::Calc_Zmax() {
    const TQuadNoLeadPackageDefinition& Pkg = *PackageDef();
    TQFNFootprintDefinition& Fp = *FootprintDef();
    if (Fp.ZmaxGiven) return;
    const long double Toe = LandGoals().Toe;
    Fp.ZEmax = RoundToGrid(ToeLandSpan(OuterSpanE(), Toe, Pkg.CE, Pkg.F, Pkg.P), 0.05L);
    Fp.ZDmax = RoundToGrid(ToeLandSpan(OuterSpanD(), Toe, Pkg.CD, Pkg.F, Pkg.P), 0.05L);
}

void TQuadNoLeadGenerator::Calc_Gmin() {
    const TQuadNoLeadPackageDefinition& Pkg = *PackageDef();
    TQFNFootprintDefinition& Fp = *FootprintDef();
    if (Fp.GminGiven) return;
    Fp.GEmin = InnerLandSpan(Pkg.SEmax, Pkg.CSE);
    Fp.GDmin = InnerLandSpan(Pkg.SDmax, Pkg.CSD);
}

long double TQuadNoLeadGenerator::InnerLandSpan(long double HeelSpacing, long double Tolerance) const {
    const TQuadNoLeadPackageDefinition& Pkg = *PackageDef();
    const long double Span =
        TruncToGrid(HeelLandSpan(HeelSpacing, LandGoals().Heel, Tolerance, Pkg.F, Pkg.P), 0.1L);
    // Long leads on a small body.
    return Span > 0 ? Span : 0;
}

// Runs whatever ThermalPadExists says; only the drawing tests it. The widened span shortens the pads
// in the steps after it.
void TQuadNoLeadGenerator::Calc_ThermalPad() {
    const TQuadNoLeadPackageDefinition& Pkg = *PackageDef();
    TQFNFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.ThermalPadGiven) return;
    Fp.PeripheralPadTrimmed = false;
    // The thermal pad's mean: whichever bound is the larger.
    const long double E = RoundToGrid(Unordered(Pkg.E2min, Pkg.E2max).Mean(), 0.01L);
    const long double D = RoundToGrid(Unordered(Pkg.D2min, Pkg.D2max).Mean(), 0.01L);
    // With bars the thermal pad must clear the inner bar pair of each direction.
    long double& SpanE = Pkg.PowerBarsExist ? Fp.G4min : Fp.GEmin;
    long double& SpanD = Pkg.PowerBarsExist ? Fp.G6min : Fp.GDmin;
    Fp.E2tref = E;
    if (E > SpanE - cThermalPadClearance) {
        SpanE = Fp.E2tref + cThermalPadClearance;
        Fp.PeripheralPadTrimmed = true;
    }
    Fp.D2tref = D;
    if (D > SpanD - cThermalPadClearance) {
        SpanD = Fp.D2tref + cThermalPadClearance;
        Fp.PeripheralPadTrimmed = true;
    }
    if (!(Fp.E2tref > 0)) Fp.E2tref = 0;
    if (!(Fp.D2tref > 0)) Fp.D2tref = 0;
}

// One pad length serves all four sides: the shorter one.
void TQuadNoLeadGenerator::Calc_Yref() {
    TQFNFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.YrefGiven) return;
    Fp.Yref = std::min(RoundToGrid((Fp.ZEmax - Fp.GEmin) / 2, 0.05L),
                       RoundToGrid((Fp.ZDmax - Fp.GDmin) / 2, 0.05L));
}

void TQuadNoLeadGenerator::Calc_Xmax() {
    const TQuadNoLeadPackageDefinition& Pkg = *PackageDef();
    TQFNFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.XmaxGiven) return;
    const long double Lead = BesideItsTolerance(Pkg.Bmin, Pkg.Bmax).Min;
    Fp.Xmax = RoundUpToGrid(SideLandWidth(Lead, LandGoals().Side, Pkg.CB, Pkg.F, Pkg.P), 0.05L);
}

// The pads keep their outer edge on Z: a shorter pad moves its centre outward.
void TQuadNoLeadGenerator::Calc_Cref() {
    TQFNFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.CrefGiven) return;
    Fp.CDref = Fp.ZDmax - Fp.Yref;
    Fp.CEref = Fp.ZEmax - Fp.Yref;
}

// The bar lands are the package's bars unchanged, bars or not.
void TQuadNoLeadGenerator::Calc_PowerPadLands() {
    const TQuadNoLeadPackageDefinition& Pkg = *PackageDef();
    TQFNFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculatePowerPadFootprintDimensions) return;
    Fp.Y2 = Pkg.L2;
    Fp.X2 = Pkg.B2;
    Fp.X3 = Pkg.B3;
    Fp.X4 = Pkg.B4;
    Fp.X5 = Pkg.B5;
    Fp.G3min = Pkg.G3min;
    Fp.G4min = Pkg.G4min;
    Fp.G5min = Pkg.G5min;
    Fp.G6min = Pkg.G6min;
}

// The body on the 0.01 grid with a 0.3 margin, added after the rounding.
void TQuadNoLeadGenerator::Calc_SilkscreenValues() {
    const TQuadNoLeadPackageDefinition& Pkg = *PackageDef();
    TQFNFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    Fp.R1ref = RoundUpToGrid(Pkg.Emax, 0.01L) + 0.3L;
    Fp.R2ref = RoundUpToGrid(Pkg.Dmax, 0.01L) + 0.3L;
}

void TQuadNoLeadGenerator::Calc_AssemblyValues() {
    const TQuadNoLeadPackageDefinition& Pkg = *PackageDef();
    TQFNFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateAssembly || Fp.AssemblyGiven) return;
    Fp.Aref = RoundUpToGrid(Pkg.Emax, 0.01L);
    Fp.Bref = RoundUpToGrid(Pkg.Dmax, 0.01L);
}

// Around the lands, not rounded.
void TQuadNoLeadGenerator::Calc_CourtyardValues() {
    TQFNFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateCourtyard || Fp.CourtyardGiven) return;
    Fp.V1ref = Fp.ZEmax + 2 * Fp.CYExcess;
    Fp.V2ref = Fp.ZDmax + 2 * Fp.CYExcess;
}

void TQuadNoLeadGenerator::Calc_ComponentBodyValues() {
    const TQuadNoLeadPackageDefinition& Pkg = *PackageDef();
    TQFNFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateComponentBody) return;
    if (Fp.AssemblyGiven) {
        Fp.ComponentBodyWidth = Fp.Aref;
        Fp.ComponentBodyLength = Fp.Bref;
    } else {
        Fp.ComponentBodyWidth = RoundUpToGrid(Pkg.Emax, 0.01L);
        Fp.ComponentBodyLength = RoundUpToGrid(Pkg.Dmax, 0.01L);
    }
}

// ---- Name and description ----

std::string TQuadNoLeadGenerator::NamePrefix() const { return Prefix(); }

void TQuadNoLeadGenerator::CalculateFootprintName() {
    const TQuadNoLeadPackageDefinition& Pkg = *PackageDef();
    TQFNFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    const std::string Suffix = Pkg.ThermalPadExists ? "_HS" : "";
    const long double SpanE = Unordered(Pkg.Emin, Pkg.Emax).Mean();
    const long double SpanD = Unordered(Pkg.Dmin, Pkg.Dmax).Mean();
    Fp.Footprint = QuadNoLeadName(NamePrefix(), Hundredths(std::min(Pkg.PitchE, Pkg.PitchD)),
                                  Hundredths(SpanE), Hundredths(SpanD), Hundredths(Pkg.Amax), Suffix,
                                  NamedPads()->Count(), Fp.DensityLevel);
}

void TQuadNoLeadGenerator::CalculateFootprintDescription() {
    const TQuadNoLeadPackageDefinition& Pkg = *PackageDef();
    TQFNFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    std::string Extra;
    // Pitches within 0.001 of each other are one pitch.
    if (std::fabs(Pkg.PitchE - Pkg.PitchD) > 0.001L) Extra = "/" + FormatFixed(Pkg.PitchD, 2) + "mm";
    if (Pkg.ThermalPadExists)
        Extra += ", Thermal Pad " + FormatFixed(Fp.E2tref, 2) + "x" + FormatFixed(Fp.D2tref, 2) + "mm";
    // The thermal pad is no lead.
    const long double SpanE = Unordered(Pkg.Emin, Pkg.Emax).Mean();
    const long double SpanD = Unordered(Pkg.Dmin, Pkg.Dmax).Mean();
    Fp.Description = LeadedPackageDescription(NamePrefix(), NamedPads()->Leads, SpanE, SpanD, "", Pkg.PitchE,
                                              Extra, Pkg.DensityLevel);
}

std::optional<TNamedPads> TQuadNoLeadGenerator::NamedPads() const {
    const TQuadNoLeadPackageDefinition& Pkg = *PackageDef();
    return TNamedPads{.Leads = 2 * int64_t{Pkg.NEref} + 2 * int64_t{Pkg.NDref},
                      .Pad = Pkg.ThermalPadExists,
                      .Uncounted = Pkg.PowerBarsExist ? cPowerBarCount : 0,
                      .Columns = "PinCountE, PinCountD"};
}

// ---- Drawing ----

namespace {

// The silkscreen outline with its corner marks: G along the E sides, J along the D sides, each from
// the outline's corner to 0.3 before the outermost pad. Where the pads reach the corner, the marks
// go (0) and the outline shrinks to the body.
struct TCornerMarks {
    TOutline Silk;
    long double G, J;
};

TCornerMarks CornerMarks(const TQFNFootprintDefinition& Fp, long double OX, long double OY,
                         const TOutline& Assembly) {
    TCornerMarks M{CentredOutline(OX, OY, Fp.R1ref, Fp.R2ref), 0, 0};
    const long double Clear = 0.3L + Fp.Xmax / 2 + Fp.SilkscreenWidth / 2;
    M.G = std::fabs(M.Silk.Left - (OX - Fp.T1ref / 2)) - Clear;
    M.J = std::fabs(M.Silk.Top - (OY + Fp.T2ref / 2)) - Clear;
    if (M.G < 0.01L) M.J = M.G < -0.01L ? 0 : std::fabs(M.Silk.Top - (OY + Fp.T1ref / 2)) - Clear;
    if (M.J < 0.01L) M.G = M.J < -0.01L ? 0 : std::fabs(M.Silk.Left - (OX - Fp.T2ref / 2)) - Clear;
    if (M.G < 0.01L) {
        M.G = 0;
        M.Silk.Top = Assembly.Top;
        M.Silk.Bottom = Assembly.Bottom;
    }
    if (M.J < 0.01L) {
        M.J = 0;
        M.Silk.Left = Assembly.Left;
        M.Silk.Right = Assembly.Right;
    }
    return M;
}

// The centre of the silkscreen dot by pin 1: outside the top-left corner for "S2", above the pad
// for "C1", else left of the pad.
TPoint2f Pin1DotCentre(const TQFNFootprintDefinition& Fp, const TNoLeadPad& Place, const TCornerMarks& Marks,
                       const TOutline& Assembly, long double DotInset) {
    const TOutline& Silk = Marks.Silk;
    if (Fp.Pin1 == "S2") {
        if (Marks.G == 0 && Marks.J == 0)
            return Point2f(Silk.Left - 0.2L - DotInset, Silk.Top + 0.2L + DotInset);
        const long double U = Silk.Left - (0.4L + DotInset);
        if (Marks.G == 0) return Point2f(U, Assembly.Top + Fp.AssemblyWidth / 2 + DotInset);
        return Point2f(U, Silk.Top - DotInset + 0.1L);
    }
    if (Fp.Pin1 == "C1") {
        const bool OnSideE = Place.Side == eQuadSide_Bottom || Place.Side == eQuadSide_Top;
        if (IsEven(OnSideE ? Fp.NEref : Fp.NDref))
            AddHostMessage(cHostMessageWarning, "Check pin 1 Location");
        return Point2f(Place.X, Place.Y + Fp.Yref / 2 + 0.3L + DotInset);
    }
    return Point2f(Place.X - (Fp.Yref / 2 + 0.3L + DotInset), Place.Y);
}

// Peripheral pads counter-clockwise from the top of the left side, the dot right after pad 1; the
// first pad placed is pin 1 ("S2") or the pin after the middle of the top side ("C1").
void DrawPeripheralPads(const HostRef<host::IPCB_LibComponent>& PcbComp, const TQFNFootprintDefinition& Fp,
                        long double OX, long double OY, const TCornerMarks& Marks, const TOutline& Assembly) {
    const int32_t N = 2 * Fp.NEref + 2 * Fp.NDref;
    long double DotRadius, DotWidth, DotGap;
    GetPin1DotDimensions(DotRadius, DotWidth, DotGap, Fp.Aref < 2.001L || Fp.Bref < 2.001L);
    const long double DotInset = DotRadius + DotWidth / 2;
    int32_t Number = Fp.Pin1 == "S2" ? 1 : (Fp.NEref + 1) / 2 + 1;
    for (const TNoLeadPad& Place :
         QuadRingPads(OX, OY, Fp.CEref, Fp.CDref, Fp.NEref, Fp.NDref, Fp.PEref, Fp.PDref)) {
        HostRef<host::IPCB_Pad> Pad;
        CreatePadInComponent(PcbComp, Fp.PadShape, eV6_TopLayer, Place.X, Place.Y, Fp.Xmax, Fp.Yref,
                             Place.Rotation, IntToStr(Number), 0, Pad);
        if (Number == 1) {
            const TPoint2f Dot = Pin1DotCentre(Fp, Place, Marks, Assembly, DotInset);
            CreateArcInComponent(PcbComp, eV6_TopOverlay, Dot.x, Dot.y, DotRadius, 0, 360, DotWidth);
        }
        if (++Number > N) Number -= N;
    }
}

// Power and ground bars between the pad rows and the thermal pad, numbered after the N pads.
void DrawPowerBars(const HostRef<host::IPCB_LibComponent>& PcbComp, const TQFNFootprintDefinition& Fp,
                   long double OX, long double OY, int32_t N) {
    const auto Offset = [&Fp](long double Spacing) { return Spacing / 2 + Fp.Y2 / 2; };
    struct TBar {
        long double X, Y, Length, Rotation;
    };
    const TBar Bars[] = {
        {OX - Offset(Fp.G3min), OY, Fp.X2, 90}, {OX - Offset(Fp.G4min), OY, Fp.X3, 90},
        {OX, OY + Offset(Fp.G5min), Fp.X5, 0},  {OX, OY + Offset(Fp.G6min), Fp.X4, 0},
        {OX + Offset(Fp.G3min), OY, Fp.X2, 90}, {OX + Offset(Fp.G4min), OY, Fp.X3, 90},
        {OX, OY - Offset(Fp.G5min), Fp.X5, 0},  {OX, OY - Offset(Fp.G6min), Fp.X4, 0},
    };
    static_assert(std::size(Bars) == cPowerBarCount);
    int32_t BarNumber = N;
    for (const TBar& Bar : Bars) {
        HostRef<host::IPCB_Pad> Pad;
        CreatePadInComponent(PcbComp, host::eRectangular, eV6_TopLayer, Bar.X, Bar.Y, Bar.Length, Fp.Y2,
                             Bar.Rotation, IntToStr(++BarNumber), 0, Pad);
    }
}

// The corner marks from the corner (or the chamfer's end) along the side, each only where it is
// longer than the chamfer; the chamfers themselves where both marks of a corner are.
void DrawCornerMarks(const HostRef<host::IPCB_LibComponent>& PcbComp, const TCornerMarks& Marks,
                     long double Chamfer, long double W) {
    const auto Track = [&](long double X1, long double Y1, long double X2, long double Y2) {
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, X1, Y1, X2, Y2, W);
    };
    const long double C = Chamfer, G = Marks.G, J = Marks.J;
    const bool DrawJ = J > 0 && (C == 0 || J > C);
    const bool DrawG = G > 0 && (C == 0 || G > C);
    const TOutline& S = Marks.Silk;
    if (DrawJ) Track(S.Left, S.Top - C, S.Left, S.Top - J);
    if (DrawG) Track(S.Left + C, S.Top, S.Left + G, S.Top);
    if (DrawG) Track(S.Right - C, S.Top, S.Right - G, S.Top);
    if (DrawJ) Track(S.Right, S.Top - C, S.Right, S.Top - J);
    if (DrawJ) Track(S.Right, S.Bottom + C, S.Right, S.Bottom + J);
    if (DrawG) Track(S.Right - C, S.Bottom, S.Right - G, S.Bottom);
    if (DrawJ) Track(S.Left, S.Bottom + C, S.Left, S.Bottom + J);
    if (DrawG) Track(S.Left + C, S.Bottom, S.Left + G, S.Bottom);
    if (C != 0 && G > C && J > C) {
        Track(S.Left, S.Top - C, S.Left + C, S.Top);
        Track(S.Right, S.Top - C, S.Right - C, S.Top);
        Track(S.Right, S.Bottom + C, S.Right - C, S.Bottom);
        Track(S.Left, S.Bottom + C, S.Left + C, S.Bottom);
    }
}

// The assembly outline, chamfered like the body, with the pin-1 circle at its top-left corner
// whichever the pin-1 location.
void DrawAssemblyOutline(const HostRef<host::IPCB_LibComponent>& PcbComp, const TQFNFootprintDefinition& Fp,
                         const TOutline& A, long double Chamfer) {
    if (Chamfer != 0)
        CreatePolylineInComponent(PcbComp, ChamferedOutline(A, Chamfer), Fp.AssemblyWidth, Fp.AssemblyLayer);
    else
        CreateRectangleInComponent(PcbComp, Fp.AssemblyLayer, A.Left, A.Top, A.Right, A.Bottom,
                                   Fp.AssemblyWidth);
    DrawAssemblyPin1Circle(PcbComp, Fp, A.Left, A.Top);
}

// The body's outline, its corners cut like the package's; closed.
std::vector<TPoint2f> BodyOutline(const TQFNFootprintDefinition& Fp, long double OX, long double OY,
                                  long double Chamfer) {
    const TOutline B = CentredOutline(OX, OY, Fp.ComponentBodyWidth, Fp.ComponentBodyLength);
    if (Chamfer != 0) return ChamferedOutline(B, Chamfer);
    return {Point2f(B.Left, B.Top), Point2f(B.Left, B.Bottom), Point2f(B.Right, B.Bottom),
            Point2f(B.Right, B.Top), Point2f(B.Left, B.Top)};
}

}  // namespace

void TQuadNoLeadGenerator::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TQuadNoLeadPackageDefinition& Pkg = *PackageDef();
    const TQFNFootprintDefinition& Fp = *FootprintDef();
    const int32_t N = 2 * Fp.NEref + 2 * Fp.NDref;
    const long double OX = Fp.CEref / 2;
    const long double OY = -Fp.CDref / 2;
    SetOriginX(OX);
    SetOriginY(OY);
    const TOutline Assembly = CentredOutline(OX, OY, Fp.Aref, Fp.Bref);
    const TCornerMarks Marks = CornerMarks(Fp, OX, OY, Assembly);

    DrawPeripheralPads(PcbComp, Fp, OX, OY, Marks, Assembly);
    if (Pkg.PowerBarsExist) DrawPowerBars(PcbComp, Fp, OX, OY, N);
    constexpr bool UseDefinitionSettings = false;
    GenerateThermalPad(PcbComp, Pkg.PowerBarsExist ? N + cPowerBarCount + 1 : N + 1, false,
                       UseDefinitionSettings);
    if (Fp.ThermalPadGiven && ThermalLandOfNoSize(*this, UseDefinitionSettings))
        WarnThermalPadOfNoSize(*this,
                               ThermalLandColumnsOfNoSize(Fp, DrawnThermalLandSize(UseDefinitionSettings)),
                               "has no size", UseDefinitionSettings);
    if (Fp.SilkscreenEnabled) DrawCornerMarks(PcbComp, Marks, Pkg.CH, Fp.SilkscreenWidth);
    DrawCentredCourtyard(PcbComp, Fp, OX, OY);
    if (Fp.AssemblyEnabled) DrawAssemblyOutline(PcbComp, Fp, Assembly, Pkg.CH);
    // A model that does not load leaves the extruded body to stand alone.
    DrawBodiesOf([&] { return NoLeadBodyFaultColumns(Fp, "Emax", "Dmax"); },
                 [&] {
                     DrawComponentBodyOverOutline(*this, PcbComp, OX, OY, BodyOutline(Fp, OX, OY, Pkg.CH),
                                                  Pkg.A1min, Pkg.Amax);
                 });

    if (Fp.PeripheralPadTrimmed) AddWarning(cPeripheralPadWarning, cMessageID_PadsTrimmed);
}

void TQuadNoLeadGenerator::AdoptPackageValues() {
    const TQuadNoLeadPackageDefinition& Pkg = *PackageDef();
    TQFNFootprintDefinition& Fp = *FootprintDef();
    Fp.NEref = Pkg.NEref;
    Fp.NDref = Pkg.NDref;
    Fp.PEref = Pkg.PitchE;
    Fp.PDref = Pkg.PitchD;
    Fp.SetMaxHeight(Pkg.Amax);
}

}  // namespace tessaly
