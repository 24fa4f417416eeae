#include "families/plcc/FootprintGenerator_PLCCsq.h"

#include <QImage>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "core/FamilyChecks.h"
#include "core/FamilyConventions.h"
#include "core/FamilySteps.h"
#include "core/FootprintDrawing.h"
#include "core/FootprintOutput.h"
#include "core/FootprintPrimitives.h"
#include "core/FootprintUtilities.h"
#include "core/GridRounding.h"
#include "core/Ipc7351.h"
#include "core/Pin1Markers.h"
#include "core/RunModeler.h"
#include "core/base/NumberText.h"
#include "families/kits/quad/QuadDrawing.h"
#include "families/kits/quad/QuadLeadSteps.h"
#include "families/kits/quad/QuadPairReadings.h"

namespace tessaly {

using host::HostRef;

namespace {

// Page captions after the family's prefix, and the pages' instructions, in page order.
constexpr std::array<TPageText, 10> cPageTexts = {{
    cPage_PackageOverallDimensions,
    cPage_PackagePinDimensions,
    {"Package Toe Spacing", "Enter the heel spacing values."},
    cPage_SolderFillets,
    cPage_ComponentTolerances,
    cPage_IPCTolerances,
    cPage_FootprintDimensions,
    cPage_SilkscreenDimensions,
    cPage_MechanicalInformation,
    cPage_FootprintDescription,
}};
constexpr char cCaptionPrefix[] = "PLCC Square";
// The last page's caption carries the family's class name.
constexpr char cLastCaptionPrefix[] = "PLCCsq Square";

// The corner cut at pin 1 of the silkscreen outline, and of the assembly outline and the body (mm).
constexpr long double cSilkscreenChamfer = 1.0L;
constexpr long double cAssemblyChamfer = 1.1L;

// What the modeler needs of every PLCC beyond its sizes: the body's corner radius and draft
// (6 degrees in radians), and the lead thickness (mm).
constexpr long double cBodyFilletRadius = 0.08L;
constexpr long double cBodyDraftAngle = 0.10471975511965978L;
constexpr long double cLeadThickness = 0.2L;

}  // namespace

// ---- Creation ----

TFootprintGenerator_PLCCsq::TFootprintGenerator_PLCCsq(const std::string& ADefsPrefix,
                                                       const HostRef<host::IExternalForm>& AModelPainter,
                                                       TExternalFormComponent* AModelPainterComponent,
                                                       bool CreateFrames, TStoreMode AStoreMode)
    : TFamilyGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    SetPrefix(DefsPrefix());
    FFrames.assign(cPageTexts.size(), TFrameInfo{});
    if (CreateFrames) {
        SetFrameTexts(cPageTexts, cCaptionPrefix);
        FFrames.back().Caption = std::string(cLastCaptionPrefix) + " " + cPageTexts.back().Caption;
    }
    // A placeholder until the first calculation names the footprint.
    SetFootprint("QFP127P600-8N");
    // The pages last: the first one runs the chain, which names the footprint.
    if (CreateFrames) CreatePages("PLCC");
}

std::span<const TPageText> TFootprintGenerator_PLCCsq::PageTexts() { return cPageTexts; }

// ---- Texts ----

std::string TFootprintGenerator_PLCCsq::GetGeneratorName() { return "PLCC"; }

std::string TFootprintGenerator_PLCCsq::GetGeneratorDescription() {
    return "Plastic Leaded Chip Carrier, Square - J Leads";
}

std::string TFootprintGenerator_PLCCsq::GetIncludedPackages() { return "PLCC"; }

std::unique_ptr<QImage> TFootprintGenerator_PLCCsq::GetState_PackageBitmap() {
    return LoadPackageBitmap("PLCC_PACKAGE_BITMAP");
}

bool TFootprintGenerator_PLCCsq::ValidatePin1Location() const {
    return Pin1LocationDrawable(FootprintDef()->Pin1, cPin1_Side, cPin1_Centre, PackageDef()->NEref);
}

// ---- Checks ----

std::vector<TPairReading> TFootprintGenerator_PLCCsq::PairReadings() const {
    using enum TPairReadingKind;
    return {
        {"Emin", "Emax", eCompared,
         "`Emin` is read on its own beside the tolerance of E, for the outer land span ZE and the heel "
         "spacing SE, and the row-spacing road sets `Emin` against `Emax` for CE; the name and the "
         "description take the mean"},
        {"Dmin", "Dmax", eCompared,
         "`Dmin` is read on its own beside the tolerance of D, for the outer land span ZD and the heel "
         "spacing SD, and the row-spacing road sets `Dmin` against `Dmax` for CD; the name and the "
         "description take the mean"},
        cQuadLeadLengthPair,
        cQuadLeadWidthPair,
        {"E2min", "E2max", eEitherWay, "read as its mean, for the pad centres CE of the row-spacing road"},
        {"D2min", "D2max", eEitherWay, "read as its mean, for the pad centres CD of the row-spacing road"},
        cQuadBodyWidthPair,
        {"D1min", "D1max", eCompared, "`D1max` by itself sizes the body and its assembly outline"},
    };
}

TLandColumns TFootprintGenerator_PLCCsq::LandColumns() const {
    const TPLCCFootprintDefinition& Fp = *FootprintDef();
    TLandColumns Columns = TFamilyGenerator::LandColumns();
    Columns.Spacing =
        Fp.CalculateUsingIPCFormula
            ? "Pitch, Emin, Emax, Dmin, Dmax, Lmin, Lmax, Bmin, Bmax, ZE, ZD, GE, GD, Y, X, CE, CD"
            : "Pitch, Emin, Emax, Dmin, Dmax, E2min, E2max, D2min, D2max, Bmin, Bmax, ZE, ZD, GE, GD, Y, X, "
              "CE, CD";
    // The lead spans size the courtyard, the body what may reach past it.
    if (CentredOutlinePastCourtyard(Fp))
        AddColumns(Columns.Courtyard, AssemblyOutlineColumns(Fp, "E1max, D1max"));
    return Columns;
}

// A side without leads would leave the pad numbers to divide by a count of nothing.
bool TFootprintGenerator_PLCCsq::CheckPackageValues() { return CheckQuadPackage(*this, *PackageDef()); }

bool TFootprintGenerator_PLCCsq::CheckLandValues() {
    const TPLCCFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    bool Pads;
    if (Fp.CalculateUsingIPCFormula)
        Pads = CheckQuadPads(
            *this, Checks, Fp, PackageDef()->Pitch,
            {"Emin", "Emax", "Dmin", "Dmax", "Lmin", "Lmax", "ZE", "ZD", "GE", "GD", "JTmin", "JHmin"});
    else
        Pads = CheckQuadPads(*this, Checks, Fp, PackageDef()->Pitch,
                             {"Emin", "Emax", "Dmin", "Dmax", "E2min", "E2max", "D2min", "D2max", "ZE", "ZD",
                              "CE", "CD", "JTmin", "JHmin"});
    Checks.HostLengths({{"CE", Fp.CEref}, {"CD", Fp.CDref}});
    CheckOutlineLengths(Checks, Fp, false);
    return Checks.Passed() && Pads;
}

// ---- Calculation ----

void TFootprintGenerator_PLCCsq::CalculateEverything() {
    if (!StartChain(CheckPackageValues())) return;

    Calc_AssemblyValues();
    Calc_CompTolerances();
    Calc_HeelSpacings();
    // A first name and description, with the prefix of the previous run; only the last ones stand.
    CalculateFootprintName();
    CalculateFootprintDescription();
    Calc_HeelSpacings();
    GetState_FilletValues(PackageDef()->DensityLevel);
    Calc_ValuesFromFillets();
    Calc_CompTolerances();
    Calc_DefaultTolerances();
    Calc_CourtyardExcess();
    // Everything the first half computed, again with the tolerance defaults.
    Calc_Zmax();
    Calc_LandRoad();
    Calc_Xmax();
    Calc_SilkscreenValues();
    Calc_AssemblyValues();
    Calc_CourtyardValues();
    Calc_ComponentBodyValues();
    CalculateFootprintName();
    CalculateFootprintDescription();
    SetSilkscreenEnabled(true);
    FinishChain();
}

// The J-lead goals, the heel goal entering Z and the toe goal G in this family.
bool TFootprintGenerator_PLCCsq::GetState_FilletValues(int32_t DensityLevel) {
    if (!TakeFilletGoals(*this, JLeadFilletGoals, DensityLevel, FootprintDef()->DensityLevel)) return false;
    SetPrefix("PLCC");
    return true;
}

// With the tolerances and courtyard excess as they stand before the defaults are applied.
void TFootprintGenerator_PLCCsq::Calc_ValuesFromFillets() {
    if (!FootprintDef()->CalculateFootprintValuesFromFillets) return;
    Calc_Zmax();
    Calc_LandRoad();
    Calc_Xmax();
    Calc_SilkscreenValues();
    Calc_CourtyardValues();
}

void TFootprintGenerator_PLCCsq::Calc_AssemblyValues() {
    const TPLCCPackageDefinition& Pkg = *PackageDef();
    tessaly::Calc_AssemblyValues(*FootprintDef(), Pkg.E1max, Pkg.D1max, 0.01L);
}

void TFootprintGenerator_PLCCsq::Calc_ComponentBodyValues() {
    const TPLCCPackageDefinition& Pkg = *PackageDef();
    tessaly::Calc_ComponentBodyValues(*FootprintDef(), Pkg.E1max, Pkg.D1max, 0.01L);
}

void TFootprintGenerator_PLCCsq::Calc_CompTolerances() {
    Calc_QuadCompTolerances(*PackageDef(), *FootprintDef(),
                            [this](const long double& Min, const long double& Max, bool Compared) {
                                return Compared ? Range(Min, Max) : Unordered(Min, Max);
                            });
}

void TFootprintGenerator_PLCCsq::Calc_HeelSpacings() {
    TPLCCPackageDefinition& Pkg = *PackageDef();
    Calc_QuadHeelSpacings(Pkg, *FootprintDef(), Pkg.SEmin, Pkg.SEmax, Pkg.SDmin, Pkg.SDmax);
}

// The heel goal at the outer land edge.
void TFootprintGenerator_PLCCsq::Calc_Zmax() {
    const TPLCCPackageDefinition& Pkg = *PackageDef();
    Calc_QuadZmax(*FootprintDef(), Pkg, Pkg.JHmin, RoundToGrid);
}

void TFootprintGenerator_PLCCsq::Calc_LandRoad() {
    if (FootprintDef()->CalculateUsingIPCFormula) {
        Calc_Gmin();
        Calc_Yref();
        Calc_Cref();
    } else {
        Calc_CrefFromRowSpacing();
        Calc_YrefFromCref();
        Calc_GminFromCref();
    }
}

// The toe goal at the inner land edge. G is never raised to the body and nothing is warned.
void TFootprintGenerator_PLCCsq::Calc_Gmin() {
    const TPLCCPackageDefinition& Pkg = *PackageDef();
    Calc_QuadGmin(*FootprintDef(), Pkg, Pkg.SEmax, Pkg.SDmax, Pkg.JTmin, RoundToGrid, 0.05L);
}

// One pad length for all four sides, the longer of the two; the side with the shorter one keeps
// its Z and lets its pads grow inward.
void TFootprintGenerator_PLCCsq::Calc_Yref() {
    TPLCCFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.YrefGiven) return;
    const long double YD = RoundToGrid((Fp.ZDmax - Fp.GDmin) / 2, 0.05L);
    const long double YE = RoundToGrid((Fp.ZEmax - Fp.GEmin) / 2, 0.05L);
    Fp.Yref = YE >= YD ? YE : YD;
    if (YE < YD)
        Fp.GEmin = Fp.ZEmax - 2 * Fp.Yref;
    else if (YD < YE)
        Fp.GDmin = Fp.ZDmax - 2 * Fp.Yref;
}

void TFootprintGenerator_PLCCsq::Calc_Cref() { Calc_QuadCref(*FootprintDef()); }

// The pad centres from the mid row spacing, the heel goal out and the toe goal in, less half the
// span's range, plus F and P; rounded up to 0.1.
void TFootprintGenerator_PLCCsq::Calc_CrefFromRowSpacing() {
    TPLCCFootprintDefinition& Fp = *FootprintDef();
    const TPLCCPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprint || Fp.CrefGiven) return;
    const long double Goals = Pkg.JHmin - Pkg.JTmin;
    const long double FP = std::sqrt(Pkg.F * Pkg.F + Pkg.P * Pkg.P);
    Fp.CDref = RoundUpToGrid(
        Unordered(Pkg.D2min, Pkg.D2max).Mean() + Goals - Range(Pkg.Dmin, Pkg.Dmax).Tolerance() / 2 + FP,
        0.1L);
    Fp.CEref = RoundUpToGrid(
        Unordered(Pkg.E2min, Pkg.E2max).Mean() + Goals - Range(Pkg.Emin, Pkg.Emax).Tolerance() / 2 + FP,
        0.1L);
}

// Not rounded. The side with the shorter pads keeps its Z and moves its pad centres inward.
void TFootprintGenerator_PLCCsq::Calc_YrefFromCref() {
    TPLCCFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.YrefGiven) return;
    const long double YD = Fp.ZDmax - Fp.CDref;
    const long double YE = Fp.ZEmax - Fp.CEref;
    Fp.Yref = YE >= YD ? YE : YD;
    if (YE < YD)
        Fp.CEref = Fp.ZEmax - Fp.Yref;
    else if (YD < YE)
        Fp.CDref = Fp.ZDmax - Fp.Yref;
}

void TFootprintGenerator_PLCCsq::Calc_GminFromCref() {
    TPLCCFootprintDefinition& Fp = *FootprintDef();
    if (Fp.GminGiven) return;
    Fp.GDmin = 2 * Fp.CDref - Fp.ZDmax;
    Fp.GEmin = 2 * Fp.CEref - Fp.ZEmax;
}

void TFootprintGenerator_PLCCsq::Calc_Xmax() {
    TPLCCFootprintDefinition& Fp = *FootprintDef();
    const TPLCCPackageDefinition& Pkg = *PackageDef();
    tessaly::Calc_Xmax(Fp.Xmax, Fp.XmaxGiven, Fp, Pkg.Bmin, Pkg.JSmin, Pkg.CB, Pkg, 0.05L);
}

void TFootprintGenerator_PLCCsq::Calc_SilkscreenValues() {
    TPLCCFootprintDefinition& Fp = *FootprintDef();
    Calc_SilkscreenInsidePads(Fp, Fp.GEmin, Fp.GDmin);
}

void TFootprintGenerator_PLCCsq::Calc_CourtyardValues() {
    TPLCCFootprintDefinition& Fp = *FootprintDef();
    Calc_QuadCourtyard(Fp, Fp.ZEmax, Fp.ZDmax);
}

// ---- Name, description, model ----

void TFootprintGenerator_PLCCsq::CalculateFootprintName() {
    TPLCCFootprintDefinition& Fp = *FootprintDef();
    const TPLCCPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    Fp.Footprint = QuadPackageName(Prefix(), Pkg.Pitch, Unordered(Pkg.Emin, Pkg.Emax).Mean(),
                                   Unordered(Pkg.Dmin, Pkg.Dmax).Mean(), Pkg.Amax, "", NamedPads()->Count(),
                                   Fp.DensityLevel);
}

// The body figures are the lead spans E and D, not the body sizes; the pitch has three decimals.
void TFootprintGenerator_PLCCsq::CalculateFootprintDescription() {
    TPLCCFootprintDefinition& Fp = *FootprintDef();
    const TPLCCPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    Fp.Description = "Leaded Chip Carrier, " + IntToStr(NamedPads()->Leads) + "-Leads, Body " +
                     FormatFixed(Unordered(Pkg.Emin, Pkg.Emax).Mean(), 2) + "x" +
                     FormatFixed(Unordered(Pkg.Dmin, Pkg.Dmax).Mean(), 2) + "mm, Pitch " +
                     FormatFixed(Pkg.Pitch, 3) + "mm, " +
                     std::string(DensityLevelNames[static_cast<size_t>(Pkg.DensityLevel)]);
}

std::optional<TNamedPads> TFootprintGenerator_PLCCsq::NamedPads() const {
    const TPLCCPackageDefinition& Pkg = *PackageDef();
    return TNamedPads{.Leads = 2 * int64_t{Pkg.NDref} + 2 * int64_t{Pkg.NEref},
                      .Columns = "PinCountD, PinCountE"};
}

std::string TFootprintGenerator_PLCCsq::GetModelParameters() {
    const TPLCCPackageDefinition& Pkg = *PackageDef();
    const TPLCCFootprintDefinition& Fp = *FootprintDef();
    return TModelParameters()
        .Length(cStepParameter_LeadSpanD, Mean(Pkg.Dmin, Pkg.Dmax))
        .Length(cStepParameter_LeadSpanE, Mean(Pkg.Emin, Pkg.Emax))
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_StandoffHeight, Pkg.A1min)
        .Length(cStepParameter_BodyWidth, Fp.ComponentBodyWidth)
        .Length(cStepParameter_BodyLength, Fp.ComponentBodyLength)
        .Length(cStepParameter_FilletRadius, cBodyFilletRadius)
        .Length(cStepParameter_DraftAngle, cBodyDraftAngle)
        .Length(cStepParameter_LeadWidth, Mean(Pkg.Bmin, Pkg.Bmax))
        .Length(cStepParameter_LeadLength, Mean(Pkg.Lmin, Pkg.Lmax))
        .Length(cStepParameter_LeadThickness, cLeadThickness)
        .Length(cStepParameter_Pitch, Pkg.Pitch)
        .Integer(cStepParameter_PinCountD, Pkg.NDref)
        .Integer(cStepParameter_PinCountE, Pkg.NEref)
        .Integer(cStepParameter_MarkLocation, Fp.Pin1 == cPin1_Centre ? 5 : 0)
        .Str();
}

// ---- Drawing ----

namespace {

// The outline with its pin-1 corner cut, a line across the top side below the cut, and the pin-1
// circle below it, over the centre line when pin 1 is at the centre of the top row.
void DrawSilkscreen(const HostRef<host::IPCB_LibComponent>& PcbComp, const TPLCCFootprintDefinition& Fp,
                    const TOutline& S, std::optional<long double> MarkX) {
    const long double W = Fp.SilkscreenWidth;
    const long double C = cSilkscreenChamfer;
    CreatePolylineInComponent(
        PcbComp,
        {Point2f(S.Left + C, S.Top), Point2f(S.Left, S.Top - C), Point2f(S.Left, S.Bottom),
         Point2f(S.Right, S.Bottom), Point2f(S.Right, S.Top), Point2f(S.Left + C, S.Top)},
        W, eV6_TopOverlay);
    CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Top - C, S.Right, S.Top - C, W);
    DrawSilkscreenPin1Circle(PcbComp, Fp, S.Left, S.Top - C, Fp.R1ref, Fp.R2ref, MarkX);
}

// The outline with the same corner cut and line, and the circle inside the cut corner: 0.05 + 0.3
// + 0.5 + 0.05 from the left side, 0.9 below the line.
void DrawAssemblyOutline(const HostRef<host::IPCB_LibComponent>& PcbComp, const TPLCCFootprintDefinition& Fp,
                         const TOutline& A, std::optional<long double> MarkX) {
    const long double W = Fp.AssemblyWidth;
    const long double C = cAssemblyChamfer;
    CreatePolylineInComponent(
        PcbComp,
        {Point2f(A.Left, A.Top - C), Point2f(A.Left, A.Bottom), Point2f(A.Right, A.Bottom),
         Point2f(A.Right, A.Top), Point2f(A.Left + C, A.Top), Point2f(A.Left, A.Top - C)},
        W, Fp.AssemblyLayer);
    CreateTrackInComponent(PcbComp, Fp.AssemblyLayer, A.Left, A.Top - C, A.Right, A.Top - C, W);
    CreateArcInComponent(PcbComp, Fp.AssemblyLayer, MarkX.value_or(A.Left + 0.9L), A.Top - 2.0L, 0.5L, 0, 360,
                         0.1L);
}

}  // namespace

void TFootprintGenerator_PLCCsq::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TPLCCPackageDefinition& Pkg = *PackageDef();
    const TPLCCFootprintDefinition& Fp = *FootprintDef();
    const bool Centre = Fp.Pin1 == cPin1_Centre;
    const long double OX = Fp.CEref / 2;
    const long double OY = -Fp.CDref / 2;
    SetOriginX(OX);
    SetOriginY(OY);
    const std::optional<long double> MarkX = Centre ? std::optional(OX) : std::nullopt;

    // Pads, counter-clockwise from the top of the left column; the dot above pin 1 right after it,
    // whether or not the silkscreen is drawn.
    DrawQuadPads(PcbComp, Fp.PadShape,
                 QuadPadRing(OX, OY, Fp.CEref, Fp.CDref, Fp.NEref, Fp.NDref, Pkg.Pitch,
                             QuadFirstPadNumber(Centre, Fp.NEref)),
                 Fp.Xmax, Fp.Yref, (Centre ? Fp.Yref : Fp.Xmax) / 2);
    if (Fp.SilkscreenEnabled) DrawSilkscreen(PcbComp, Fp, CentredOutline(OX, OY, Fp.R1ref, Fp.R2ref), MarkX);
    DrawCentredCourtyard(PcbComp, Fp, OX, OY);
    if (Fp.AssemblyEnabled) DrawAssemblyOutline(PcbComp, Fp, CentredOutline(OX, OY, Fp.Aref, Fp.Bref), MarkX);

    // The body with the assembly outline's corner cut.
    const long double C = cAssemblyChamfer;
    const TOutline B = CentredOutline(OX, OY, Fp.ComponentBodyWidth, Fp.ComponentBodyLength);
    DrawWithBody(Fp, BodyColumnsOf(Fp, {{"Amax", "A1min"}, {"E1max"}, {"D1max"}}), Fp.ComponentBodyWidth,
                 Fp.ComponentBodyLength, [&] {
                     DrawComponentBodyOverOutline(
                         *this, PcbComp, OX, OY,
                         {Point2f(B.Left, B.Top - C), Point2f(B.Left, B.Bottom), Point2f(B.Right, B.Bottom),
                          Point2f(B.Right, B.Top), Point2f(B.Left + C, B.Top)},
                         Pkg.A1min, Pkg.Amax);
                 });
}

void TFootprintGenerator_PLCCsq::AdoptPackageValues() {
    const TPLCCPackageDefinition& Pkg = *PackageDef();
    TPLCCFootprintDefinition& Fp = *FootprintDef();
    Fp.NEref = Pkg.NEref;
    Fp.NDref = Pkg.NDref;
    Fp.Pref = Pkg.Pitch;
    Fp.SetMaxHeight(Pkg.Amax);
}

}  // namespace tessaly
