#include "families/soic/FootprintGenerator_SOIC.h"

#include <QImage>
#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/ComponentBodies.h"
#include "core/Coordinates.h"
#include "core/FamilyChecks.h"
#include "core/FamilySteps.h"
#include "core/FootprintDrawing.h"
#include "core/FootprintOutput.h"
#include "core/FootprintPrimitives.h"
#include "core/FootprintUtilities.h"
#include "core/GridRounding.h"
#include "core/Ipc7351.h"
#include "core/Pin1Markers.h"
#include "core/RunModeler.h"
#include "core/ThermalPad.h"
#include "core/base/NumberText.h"
#include "families/kits/dualrow/BodyColumns.h"
#include "families/kits/quad/QuadDrawing.h"

namespace tessaly {

using host::HostRef;

namespace {

// Page captions after the family's prefix, and the pages' instructions, in page order.
constexpr std::array<TPageText, 10> cPageTexts = {{
    {"Package Dimensions", "Enter the required package values."},
    {"Package Thermal Pad Dimensions", "Enter the required thermal pad values."},
    cPage_HeelSpacing,
    cPage_SolderFillets,
    {"Component Tolerances", "Enter the required component tolerance values."},
    cPage_IPCTolerances,
    cPage_FootprintDimensions,
    cPage_SilkscreenDimensions,
    cPage_MechanicalInformation,
    cPage_FootprintDescription,
}};

// The columns the pad length Y and the distance of the rows are calculated from: the spans, the
// body width G is trimmed to, the goals; and those of the pad width X, and of the thermal land.
const TColumnNames cRowDistanceColumns = {"Hmin",  "Hmax",  "Lmin", "Lmax", "Emax", "A",
                                          "JTmin", "JHmin", "F",    "P",    "Z",    "G"};
const TColumnNames cPadWidthColumns = {"Bmin", "Bmax", "JSmin", "F", "P"};
const TColumnNames cThermalLandColumns = {"E2max", "D2max", "E2t", "D2t"};

constexpr const char* cPeripheralPadWarning = "Peripheral pad is trimmed to maintain pads clearance";

// A thermal pad this small either way is none: the land is drawn from the maxima alone.
constexpr TChainTest<TSOICPackageDefinition> cThermalPadOfNoSize{
    {"`E2max` or `D2max` of 0.01 or less, of either sign",
     "no thermal pad land; the name still counts the pad"},
    [](const TSOICPackageDefinition& P) {
        return !(std::fabs(P.E2max) > 0.01L && std::fabs(P.D2max) > 0.01L);
    }};

// The thermal pad's ranges size its land: the package has a thermal pad, and of a size.
bool ThermalRangesSizeTheLand(const TSOICPackageDefinition& P) {
    return P.ThermalPadExists && !cThermalPadOfNoSize(P);
}

// Elsewhere they size nothing, and are not compared.
bool ThermalRangesSizeNothing(const TPackageDefinition& Package) {
    return !ThermalRangesSizeTheLand(static_cast<const TSOICPackageDefinition&>(Package));
}

}  // namespace

// ---- Creation ----

TFootprintGenerator_SOIC::TFootprintGenerator_SOIC(const std::string& ADefsPrefix,
                                                   const HostRef<host::IExternalForm>& AModelPainter,
                                                   TExternalFormComponent* AModelPainterComponent,
                                                   bool CreateFrames, TStoreMode AStoreMode)
    : TDualRowGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    FootprintDef()->PadShape = host::eRounded;
    SetAbsentPinsText(PackageDef()->AbsentPins);
    SetUpPages(cPageTexts, "SOIC", "SOIC127P600-8N", "SOIC", CreateFrames);
}

std::span<const TPageText> TFootprintGenerator_SOIC::PageTexts() { return cPageTexts; }

void TFootprintGenerator_SOIC::SetAbsentPinsText(const std::string& ACommaText) {
    FootprintDef()->AbsentPins() = SplitCommaList(ACommaText);
}

// ---- Texts and pages ----

std::string TFootprintGenerator_SOIC::GetGeneratorName() { return "SOIC"; }

std::string TFootprintGenerator_SOIC::GetGeneratorDescription() {
    return "Small Outline Integrated Package, 1.27mm Pitch - Gullwing Leads";
}

std::string TFootprintGenerator_SOIC::GetIncludedPackages() { return "SOIC, SOIC Exposed Pad"; }

// The page classes live with the page factory; a frame of none of them gives false.
std::unique_ptr<QImage> TFootprintGenerator_SOIC::GetState_PackageBitmap() {
    return LoadPackageBitmap("SOIC_PACKAGE_BITMAP");
}

// ---- Calculation ----

TDualRowInputs TFootprintGenerator_SOIC::LandInputs() const {
    const TSOICPackageDefinition& Pkg = *PackageDef();
    // The spans from the overall width H; the outlines from the body E x D on the 0.1 grid.
    return {.OuterSpanMin = Pkg.Hmin,
            .OuterSpanTolerance = Pkg.CH,
            .LeadLengthMax = Pkg.Lmax,
            .SideGoal = Pkg.JSmin,
            .PadWidthGrid = 0.05L,
            .BodyWidthMax = Pkg.Emax,
            .OutlineGrid = 0.1L,
            .CourtyardRounding = eCourtyardLength_Up};
}

std::vector<TChainTestText> TFootprintGenerator_SOIC::ChainTests() const { return {cThermalPadOfNoSize}; }

std::vector<TPairReading> TFootprintGenerator_SOIC::PairReadings() const {
    using enum TPairReadingKind;
    return {
        {"Hmin", "Hmax", eCompared,
         "`Hmin` is read on its own beside the tolerance of H, for the outer land span Z and the heel "
         "spacing S; the footprint name takes the mean"},
        {"Lmin", "Lmax", eCompared,
         "`Lmax` is read on its own beside the tolerance of L, for the heel spacing S and so the inner "
         "land span G"},
        {"Bmin", "Bmax", eCompared,
         "`Bmin` is read on its own beside the tolerance of B, for the pad width X"},
        {"Emin", "Emax", eCompared,
         "`Emax` by itself sizes the body and its assembly outline, which the inner land span G is trimmed "
         "to; the description takes the mean"},
        {"Dmin", "Dmax", eCompared,
         "`Dmax` by itself sizes the body, its outlines and the courtyard; the description takes the mean"},
        {"E2min", "E2max", eCompared,
         "`E2max` by itself sizes the thermal pad land across the rows, which the description gives; not "
         "compared without a thermal pad or where it has no size",
         ThermalRangesSizeNothing},
        {"D2min", "D2max", eCompared,
         "`D2max` by itself sizes the thermal pad land along the rows, which the description gives; not "
         "compared without a thermal pad or where it has no size",
         ThermalRangesSizeNothing},
    };
}

// The lands are placed from the overall width and the lead length, and G is trimmed to the body
// width (Emax, or the assembly width A given); the thermal land from the maxima of E2 and D2.
TLandColumns TFootprintGenerator_SOIC::LandColumns() const {
    static const TLandColumns Columns = DualRowLandColumns(
        JoinedColumns(
            {{"Pitch"}, cRowDistanceColumns, cPadWidthColumns, cThermalLandColumns, {"X", "Y", "C"}}),
        JoinedColumns({{"Pitch", "PinCount"},
                       cPadWidthColumns,
                       {"D2max", "Dmax", "X", "Y", "C", "Z", "G", "E2t", "D2t", "V1", "V2", "CYExcess"}}),
        {"Dmax", "R1", "R2"});
    return Columns;
}

bool TFootprintGenerator_SOIC::CheckPackageValues() {
    const TSOICPackageDefinition& Pkg = *PackageDef();
    TValueChecks Checks(*this);
    Checks.PackageRecord(Pkg);
    Checks.PinCount(Pkg.Nref, 1, cMaxSOICPinCount);
    Checks.Positive(Pkg.Pitch, "Pitch");
    Checks.DensityLevel(Pkg.DensityLevel);
    return Checks.Passed();
}

bool TFootprintGenerator_SOIC::CheckLandValues() {
    const TSOICFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    Checks.PinCount(Fp.Nref, 1, cMaxSOICPinCount);
    // The pitch the pads are drawn with is the row's, on its grid.
    Checks.DrawableSize(Fp.Pref, "Pitch");
    // A pad size is the row's where it gives one, the user's where the pages do not calculate it.
    bool PadsSized = CheckPadSize(Checks, Fp.Xmax, Fp.XmaxGiven || !Fp.CalculateFootprint, "X",
                                  "The pad width X", cPadWidthColumns);
    PadsSized = CheckPadSize(Checks, Fp.Yref, Fp.YrefGiven || !Fp.CalculateFootprint, "Y", "The pad length Y",
                             cRowDistanceColumns) &&
                PadsSized;
    return Checks.Passed() && PadsSized;
}

void TFootprintGenerator_SOIC::CalculateEverything() {
    if (!StartChain(CheckPackageValues())) return;

    const int32_t Level = PackageDef()->DensityLevel;
    Calc_AssemblyValues();
    Calc_CompTolerances();
    Calc_HeelSpacings();
    // The name and description are made once, at the end: no step before reads them, so a first
    // pair made here (and the heel spacing computed again after it) would change nothing.
    GetState_FilletValues(Level);
    Calc_ValuesFromFillets();
    Calc_CompTolerances();
    Calc_DefaultTolerances();
    Calc_CourtyardExcess();
    Calc_Zmax();
    Calc_Gmin();
    Calc_ThermalPad();
    Calc_Xmax();
    Calc_Yref();
    Calc_Cref();
    Calc_SilkscreenValues();
    Calc_AssemblyValues();
    Calc_CourtyardValues();
    Calc_ComponentBodyValues();
    CalculateFootprintName();
    CalculateFootprintDescription();
    FinishChain();
}

bool TFootprintGenerator_SOIC::GetState_FilletValues(int32_t DensityLevel) {
    if (!FootprintDef()->CalculateFootprintValuesFromFillets) return true;
    if (!TValueChecks(*this).DensityLevel(DensityLevel)) return false;
    return ApplyFilletGoals(*PackageDef(), GullWingFilletGoals, DensityLevel);
}

// With the tolerances and courtyard excess as they stand before the defaults are applied; the
// main chain computes every value again afterwards.
void TFootprintGenerator_SOIC::Calc_ValuesFromFillets() {
    if (!FootprintDef()->CalculateFootprintValuesFromFillets) return;
    Calc_Zmax();
    Calc_Gmin();
    Calc_ThermalPad();
    Calc_Xmax();
    Calc_Yref();
    Calc_Cref();
    Calc_AssemblyValues();
    Calc_SilkscreenValues();
    Calc_CourtyardValues();
    GetState_FilletValues(PackageDef()->DensityLevel);
}

void TFootprintGenerator_SOIC::Calc_CompTolerances() {
    const TSOICFootprintDefinition& Fp = *FootprintDef();
    TSOICPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateCompTolerances) return;
    if (!Fp.ZmaxGiven) Pkg.CH = OuterSpanTolerance(Pkg.Hmin, Pkg.Hmax);
    if (!Fp.GminGiven)
        Pkg.CS = HeelSpacingTolerance(OuterSpanTolerance(Pkg.Hmin, Pkg.Hmax),
                                      LeadLengthTolerance(Pkg.Lmin, Pkg.Lmax));
    if (!Fp.XmaxGiven) Pkg.CB = LeadWidthTolerance(Pkg.Bmin, Pkg.Bmax, Fp.XmaxGiven);
}

void TFootprintGenerator_SOIC::Calc_HeelSpacings() {
    const TSOICFootprintDefinition& Fp = *FootprintDef();
    TSOICPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateHeelSpacings || Fp.GminGiven) return;
    Pkg.Smin = Pkg.Hmin - 2 * Pkg.Lmax;
    // To 0.01 with halves to even, not the grid routine.
    Pkg.Smax = RoundToPowerOfTen((Pkg.Smin + Pkg.CS) / 0.01L, 0) * 0.01L;
}

void TFootprintGenerator_SOIC::Calc_ThermalPad() {
    TSOICFootprintDefinition& Fp = *FootprintDef();
    const TSOICPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprint || Fp.ThermalPadGiven) return;
    Fp.PeripheralPadTrimmed = false;
    if (ThermalRangesSizeTheLand(Pkg)) {
        // The land keeps 0.3 mm to the inner edge of each pad row. The test takes the nearest
        // 0.01, the land the next one up.
        if (RoundToGrid(Pkg.E2max, 0.01L) > Fp.Gmin - 0.6L) {
            Fp.E2tref = Fp.Gmin - 0.6L;
            Fp.PeripheralPadTrimmed = true;
        } else {
            Fp.E2tref = RoundUpToGrid(Pkg.E2max, 0.01L);
        }
        Fp.D2tref = RoundUpToGrid(Pkg.D2max, 0.01L);
    } else {
        Fp.E2tref = 0;
        Fp.D2tref = 0;
    }
    if (!(Fp.E2tref > 0)) Fp.E2tref = 0;
    if (!(Fp.D2tref > 0)) Fp.D2tref = 0;
}

void TFootprintGenerator_SOIC::Calc_SilkscreenValues() {
    TSOICFootprintDefinition& Fp = *FootprintDef();
    const TSOICPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    Fp.R1ref = RoundToGrid(Fp.Gmin - 0.8L, 0.05L);
    Fp.R2ref = RoundToGrid(Pkg.Dmax, Pkg.Pitch <= 0.59L ? 0.05L : 0.1L);
}

void TFootprintGenerator_SOIC::CalculateFootprintName() {
    TSOICFootprintDefinition& Fp = *FootprintDef();
    const TSOICPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    const std::string Suffix = Pkg.ThermalPadExists ? "_HS" : "";
    // The mean overall width in hundredths of a millimetre, to a multiple of ten.
    const int64_t WidthPart = Trunc(RoundToPowerOfTen(Unordered(Pkg.Hmin, Pkg.Hmax).Mean() * 100, 1));
    Fp.Footprint = LeadedPackageName(Prefix(), Hundredths(Pkg.Pitch), WidthPart, Hundredths(Pkg.Amax), Suffix,
                                     NamedPads()->Count(), DensityLevelLetter(Pkg.DensityLevel));
}

void TFootprintGenerator_SOIC::CalculateFootprintDescription() {
    TSOICFootprintDefinition& Fp = *FootprintDef();
    const TSOICPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    std::string Thermal;
    if (Pkg.ThermalPadExists) {
        Thermal.reserve(40);
        Thermal += ", Thermal Pad ";
        Thermal += FormatFixed(Fp.D2tref, 2);
        Thermal += 'x';
        Thermal += FormatFixed(Fp.E2tref, 2);
        Thermal += "mm";
    }
    Fp.Description = LeadedPackageDescription(
        Prefix(), NamedPads()->Leads, Unordered(Pkg.Dmin, Pkg.Dmax).Mean(),
        Unordered(Pkg.Emin, Pkg.Emax).Mean(), "", Pkg.Pitch, Thermal, Pkg.DensityLevel);
}

std::optional<TNamedPads> TFootprintGenerator_SOIC::NamedPads() const {
    const TSOICPackageDefinition& Pkg = *PackageDef();
    return LeadsWithAbsentPins(Pkg.Nref, Pkg.ThermalPadExists);
}

// ---- Drawing ----

std::string TFootprintGenerator_SOIC::GetModelParameters() {
    const TSOICPackageDefinition& Pkg = *PackageDef();
    const TSOICFootprintDefinition& Fp = *FootprintDef();
    return TModelParameters()
        .Length(cStepParameter_Width, Mean(Pkg.Hmin, Pkg.Hmax))
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_StandoffHeight, Pkg.A1min)
        .Length(cStepParameter_BodyWidth, Fp.ComponentBodyWidth)
        .Length(cStepParameter_BodyLength, Fp.ComponentBodyLength)
        .Integer(cStepParameter_PinCount, Fp.Nref)
        .Length(cStepParameter_LeadLength, Mean(Pkg.Lmin, Pkg.Lmax))
        .Length(cStepParameter_LeadWidth, Mean(Pkg.Bmin, Pkg.Bmax))
        .Length(cStepParameter_LeadThickness, 0.1L)
        .Length(cStepParameter_Pitch, Pkg.Pitch)
        .Length(cStepParameter_AlphaAngle, 0)
        .Str();
}

namespace {

// A corner mark follows pin 1 round the outline O, held M inside it.
TPoint2f MarkFollowingPin1(const TSOICFootprintDefinition& Fp, const TOutline& O, long double M,
                           int32_t Pin1) {
    return TwoRowMarkFollowingPin1(O, M, Pin1, Fp.Nref, Fp.Pref, Point2f(O.Left + M, O.Top - M));
}

// Pad 1 top left, down the first row, then up the second row from the bottom.
void DrawRowPads(const TFootprintGenerator_SOIC& Generator, const HostRef<host::IPCB_LibComponent>& PcbComp,
                 const TSOICFootprintDefinition& Fp) {
    const int32_t N = Fp.Nref;
    const int32_t H = N / 2;
    const auto Pad = [&](int32_t Position, long double PadX, long double PadY) {
        const int32_t Pin = Generator.GetPinNumber(Position);
        if (Generator.IsAbsentPin(Pin)) return;
        HostRef<host::IPCB_Pad> NewPad;
        CreatePadInComponent(PcbComp, Fp.PadShape, eV6_TopLayer, PadX, PadY, Fp.Xmax, Fp.Yref, 90,
                             IntToStr(Pin), 0, NewPad);
    };
    for (int32_t I = 1; I <= H; ++I) Pad(I, 0, -(I - 1) * Fp.Pref);
    for (int32_t I = N; I >= H + 1; --I) Pad(I, Fp.Cref, -(N - I) * Fp.Pref);
}

// Sides that a wide thermal land would run into are left out; so are the long sides of a body too
// narrow to show them.
void DrawSilkscreenOutline(const HostRef<host::IPCB_LibComponent>& PcbComp,
                           const TSOICFootprintDefinition& Fp, const TOutline& S, bool Thermal) {
    const long double W = Fp.SilkscreenWidth;
    if (Fp.Gmin >= 1.2L && !(Thermal && Fp.E2tref >= Fp.R1ref - 0.8L)) {
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Top, S.Left, S.Bottom, W);
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Right, S.Top, S.Right, S.Bottom, W);
    }
    if (!(Thermal && Fp.D2tref >= Fp.R2ref - 0.8L)) {
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Top, S.Right, S.Top, W);
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Bottom, S.Right, S.Bottom, W);
    }
}

// The dot beside the pad of pin 1: above or below an end pad, outside a pad at a row's middle.
void DrawPin1Dot(const HostRef<host::IPCB_LibComponent>& PcbComp, const TSOICFootprintDefinition& Fp,
                 int32_t Pin1) {
    const int32_t N = Fp.Nref;
    const int32_t H = N / 2;
    const long double P = Fp.Pref, C = Fp.Cref, X = Fp.Xmax, Y = Fp.Yref;
    long double DotRadius, DotWidth, DotGap;
    GetPin1DotDimensions(DotRadius, DotWidth, DotGap, false);
    const long double D = DotGap + DotRadius + DotWidth / 2;
    long double DotX, DotY;
    if (Pin1 == 1) {
        DotX = 0;
        DotY = X / 2 + D;
    } else if (Pin1 <= H) {
        DotX = Pin1 == H ? 0 : -Y / 2 - D;
        DotY = Pin1 == H ? -(Pin1 - 1) * P - X / 2 - D : -(Pin1 - 1) * P;
    } else if (Pin1 == N) {
        DotX = C;
        DotY = X / 2 + D;
    } else if (Pin1 == H + 1) {
        DotX = C;
        DotY = -(N - Pin1) * P - X / 2 - D;
    } else {
        DotX = C + Y / 2 + D;
        DotY = -(N - Pin1) * P;
    }
    CreateArcInComponent(PcbComp, eV6_TopOverlay, DotX, DotY, DotRadius, 0, 360, DotWidth);
}

// The silkscreen's own pin-1 circle, unless a thermal land fills the outline.
void DrawSilkscreenMark(const HostRef<host::IPCB_LibComponent>& PcbComp, const TSOICFootprintDefinition& Fp,
                        const TOutline& S, bool Thermal, int32_t Pin1) {
    if (Thermal && Fp.D2tref >= Fp.R2ref - 3.8L && Fp.E2tref >= Fp.R1ref - 3.8L) return;
    const long double W = Fp.SilkscreenWidth;
    long double MX, MY, MRadius, MWidth;
    if (!GetSilkscreenPin1Marker(MX, MY, MRadius, S.Left, S.Top, Fp.R1ref, Fp.R2ref, W, MWidth)) return;
    const TPoint2f M = MarkFollowingPin1(Fp, S, W / 2 + 0.3L + MRadius + MWidth / 2, Pin1);
    CreateArcInComponent(PcbComp, eV6_TopOverlay, M.x, M.y, MRadius, 0, 360, MWidth);
}

void DrawAssemblyOutline(const HostRef<host::IPCB_LibComponent>& PcbComp, const TSOICFootprintDefinition& Fp,
                         const TOutline& A, int32_t Pin1) {
    const long double W = Fp.AssemblyWidth;
    CreateRectangleInComponent(PcbComp, Fp.AssemblyLayer, A.Left, A.Top, A.Right, A.Bottom, W);
    long double MX, MY, MRadius, MWidth;
    if (!GetAssemblyPin1Marker(MX, MY, MRadius, A.Left, A.Top, Fp.Aref, Fp.Bref, W, MWidth)) return;
    const TPoint2f M = MarkFollowingPin1(Fp, A, W / 2 + 0.3L + MRadius + MWidth / 2, Pin1);
    CreateArcInComponent(PcbComp, Fp.AssemblyLayer, M.x, M.y, MRadius, 0, 360, MWidth);
}

}  // namespace

std::optional<TPinList> TFootprintGenerator_SOIC::PinList() const {
    return TPinList{FootprintDef()->Nref, "AbsentPins", "pin"};
}

void TFootprintGenerator_SOIC::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TSOICPackageDefinition& Pkg = *PackageDef();
    const TSOICFootprintDefinition& Fp = *FootprintDef();
    const int32_t N = Fp.Nref;
    // Pads in the first row; an odd count puts the extra pad in the second.
    const int32_t H = N / 2;
    const long double OX = Fp.Cref / 2;
    const long double OY = -(H - 1) * Fp.Pref / 2;
    SetOriginX(OX);
    SetOriginY(OY);

    WarnAbsentPinsNamingNoPad();
    DrawRowPads(*this, PcbComp, Fp);
    GenerateThermalPad(PcbComp, N + 1, false, false);
    const int32_t Pin1 = GetPin1Location(N);
    if (Fp.SilkscreenEnabled) {
        const TOutline S = CentredOutline(OX, OY, Fp.R1ref, Fp.R2ref);
        DrawSilkscreenOutline(PcbComp, Fp, S, Pkg.ThermalPadExists);
        DrawPin1Dot(PcbComp, Fp, Pin1);
        DrawSilkscreenMark(PcbComp, Fp, S, Pkg.ThermalPadExists, Pin1);
    }
    DrawCentredCourtyard(PcbComp, Fp, OX, OY);
    if (Fp.AssemblyEnabled) DrawAssemblyOutline(PcbComp, Fp, CentredOutline(OX, OY, Fp.Aref, Fp.Bref), Pin1);
    const TBodyColumns Body = OutlineBodyColumns(Fp.AssemblyGiven, "Emax", "Dmax", {"Amax", "A1min"});
    DrawBodyNaming(Fp, Body, Fp.ComponentBodyWidth, Fp.ComponentBodyLength, Pkg.A1min, Pkg.Amax,
                   [&] { DrawCentredComponentBody(*this, PcbComp, OX, OY, Pkg.A1min, Pkg.Amax); });

    if (Fp.PeripheralPadTrimmed) AddWarning(cPeripheralPadWarning, 14);
    if (Fp.ThermalPadGiven) WarnThermalPadOfNoSize(*this, {"E2t", "D2t"}, "has no size", false);
}

void TFootprintGenerator_SOIC::AdoptPackageValues() {
    const TSOICPackageDefinition& Pkg = *PackageDef();
    TSOICFootprintDefinition& Fp = *FootprintDef();
    SetAbsentPinsText(Pkg.AbsentPins);
    Fp.Nref = Pkg.Nref;
    Fp.Pref = Pkg.Pitch;
    Fp.SetMaxHeight(Pkg.Amax);
}

}  // namespace tessaly
