#include "families/kits/nolead/DualNoLeadGenerator.h"

#include <array>
#include <cmath>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/ComponentBodies.h"
#include "core/FootprintDrawing.h"
#include "core/FootprintPrimitives.h"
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

// Page captions after the family's prefix, and the pages' instructions, in page order.
constexpr TPageText cPackagePage = {"Package Dimensions", "Enter the required package values."};
constexpr TPageText cThermalPadPage = {"Package Thermal Pad Dimensions",
                                       "Enter the required thermal pad values."};
constexpr TPageText cComponentTolerancesPage = {"Component Tolerances",
                                                "Enter the required component tolerance values."};
// The caption ends in a blank.
constexpr TPageText cPasteFillPage = {
    "Footprint Paste Fill Dimensions ",
    "The footprint paste fill dimensions can now be inferred from the package dimensions. \n\r"
    "You can review and modify them here."};

constexpr std::array<TPageText, 11> cPagesWithHeelSpacing = {{
    cPackagePage,
    cThermalPadPage,
    cPage_HeelSpacing,
    cPage_SolderFillets,
    cComponentTolerancesPage,
    cPage_IPCTolerances,
    cPage_FootprintDimensions,
    cPasteFillPage,
    cPage_SilkscreenDimensions,
    cPage_MechanicalInformation,
    cPage_FootprintDescription,
}};

constexpr std::array<TPageText, 10> cPagesWithoutHeelSpacing = {{
    cPackagePage,
    cThermalPadPage,
    cPage_SolderFillets,
    cComponentTolerancesPage,
    cPage_IPCTolerances,
    cPage_FootprintDimensions,
    cPasteFillPage,
    cPage_SilkscreenDimensions,
    cPage_MechanicalInformation,
    cPage_FootprintDescription,
}};

// The thermal land keeps this much to the inner edge of each pad row.
constexpr long double cThermalLandInset = 0.2L;
// Paste windows are cut only into a land larger than these both ways (either way round).
constexpr long double cFillLongSide = 2.6L;
constexpr long double cFillShortSide = 2.1L;
constexpr long double cFillGap = 0.2L;
constexpr long double cFillWindow = 1.1L;

}  // namespace

std::span<const TPageText> DualNoLeadPageTexts(bool WithHeelSpacingPage) {
    if (WithHeelSpacingPage) return cPagesWithHeelSpacing;
    return cPagesWithoutHeelSpacing;
}

// ---- Creation ----

TDualNoLeadGenerator::TDualNoLeadGenerator(const std::string& ADefsPrefix,
                                           const HostRef<host::IExternalForm>& AModelPainter,
                                           TExternalFormComponent* AModelPainterComponent, bool CreateFrames,
                                           std::unique_ptr<TDualNoLeadPackageDefinition> APackageDef,
                                           std::unique_ptr<TSONFootprintDefinition> AFootprintDef,
                                           TStoreMode AStoreMode, std::span<const TPageText> PageTexts,
                                           const std::string& CaptionPrefix, const std::string& InitialName)
    : TFamilyGeneratorBase(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames,
                           std::move(APackageDef), std::move(AFootprintDef), AStoreMode) {
    SetPrefix(DefsPrefix());
    SetPadShape(host::eRectangular);
    FFrames.assign(PageTexts.size(), TFrameInfo{});
    if (CreateFrames) SetFrameTexts(PageTexts, CaptionPrefix);
    SetFootprint(InitialName);
}

// ---- Columns of the drawn checks ----

TLandColumns TDualNoLeadGenerator::LandColumns() const {
    return LandColumnsOfClass(typeid(*this), [this] {
        TLandColumns Columns = FamilyColumns().Land;
        const TPadColumns Pads = PadColumns();
        AddColumns(Columns.Spacing, Pads.Width);
        AddColumns(Columns.Spacing, Pads.Length);
        static constexpr std::string_view cGivenLands[] = {"E2t", "D2t"};
        AddColumns(Columns.Spacing, cGivenLands);
        // Across the rows the courtyard is drawn around the outer land span, along them around the
        // longest body: the shortest plays no part.
        Columns.Courtyard = "PinCount, Pitch, Emin, Emax, Dmax, V1, V2, CYExcess";
        Columns.Silkscreen = "Emax, Dmax, A, B, R1, R2";
        return Columns;
    });
}

// ---- Checks ----

void TDualNoLeadGenerator::CheckDualNoLeadPackageValues(TValueChecks& Checks) const {
    const TDualNoLeadPackageDefinition& Pkg = *PackageDef();
    Checks.PinCount(Pkg.PinCount, cMinDualNoLeadPinCount, cMaxDualNoLeadPinCount);
    Checks.Positive(Pkg.Pitch, "Pitch");
    Checks.DensityLevel(Pkg.DensityLevel);
}

bool TDualNoLeadGenerator::CheckLandValues() {
    const TSONFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    Checks.PinCount(Fp.PinCount, cMinDualNoLeadPinCount, cMaxDualNoLeadPinCount);
    Checks.DrawableSize(Fp.Pref, "P");
    const TPadColumns Pads = PadColumns();
    const bool WidthDrawable =
        CheckCalculatedPadSize(Checks, *this, Fp.Xmax, "X", "the pads", "a width", Pads.Width);
    const bool LengthDrawable =
        CheckCalculatedPadSize(Checks, *this, Fp.Yref, "Y", "the pads", "a length", Pads.Length);
    Checks.HostLengths({{"Z", Fp.Zmax},
                        {"G", Fp.Gmin},
                        {"C", Fp.Cref},
                        {"R1", Fp.R1ref},
                        {"R2", Fp.R2ref},
                        {"V1", Fp.V1ref},
                        {"V2", Fp.V2ref},
                        {"A", Fp.Aref},
                        {"B", Fp.Bref},
                        {"E2t", Fp.E2tref},
                        {"D2t", Fp.D2tref},
                        {"X_Paste", Fp.X_Paste},
                        {"Y_Paste", Fp.Y_Paste}});
    return Checks.Passed() && WidthDrawable && LengthDrawable;
}

// ---- Calculation ----

void TDualNoLeadGenerator::Calc_DefaultTolerances() {
    if (!FootprintDef()->CalculateDefaultTolerances) return;
    PackageDef()->F = 0.05L;
    PackageDef()->P = 0.05L;
}

void TDualNoLeadGenerator::Calc_CompTolerances() {
    TDualNoLeadPackageDefinition& Pkg = *PackageDef();
    const TSONFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateCompTolerances) return;
    // Each tolerance is taken only by a root-sum-square (the grid rounds halves away from zero):
    // whichever bound is the larger. The steps that read a bound beside it compare the pair.
    if (!Fp.ZmaxGiven) Pkg.CE = RoundToGrid(Unordered(Pkg.Emin, Pkg.Emax).Tolerance(), 0.001L);
    if (!Fp.GminGiven) {
        const long double BodyRange = Unordered(Pkg.Emin, Pkg.Emax).Tolerance();
        const long double LeadRange = Unordered(Pkg.Lmin, Pkg.Lmax).Tolerance();
        Pkg.CS = RoundToGrid(HeelSpacingTolerance(BodyRange, LeadRange), 0.001L);
    }
    if (!Fp.XmaxGiven) Pkg.CB = RoundToGrid(Unordered(Pkg.Bmin, Pkg.Bmax).Tolerance(), 0.001L);
}

TLengthRange TDualNoLeadGenerator::BesideItsTolerance(const long double& Min, const long double& Max) {
    if (FootprintDef()->CalculateCompTolerances) return Range(Min, Max);
    return {Min, Max};
}

// No Calculate switch: only a given span stops it.
void TDualNoLeadGenerator::Calc_Zmax() {
    const TDualNoLeadPackageDefinition& Pkg = *PackageDef();
    TSONFootprintDefinition& Fp = *FootprintDef();
    if (Fp.ZmaxGiven) return;
    Fp.Zmax = RoundToGrid(ToeLandSpan(OuterSpanMin(), LandGoals().Toe, Pkg.CE, Pkg.F, Pkg.P), 0.01L);
}

// Long terminals on a small body give no inner span rather than a negative one.
void TDualNoLeadGenerator::Calc_Gmin() {
    const TDualNoLeadPackageDefinition& Pkg = *PackageDef();
    TSONFootprintDefinition& Fp = *FootprintDef();
    if (Fp.GminGiven) return;
    Fp.Gmin = TruncToGrid(HeelLandSpan(InnerSpanMax(), LandGoals().Heel, Pkg.CS, Pkg.F, Pkg.P), 0.01L);
    if (!(Fp.Gmin > 0)) Fp.Gmin = 0;
}

namespace {

// A limit of the thermal pad so small, of either sign, is none.
bool ThermalLimitOfNoSize(long double Limit) { return !(std::fabs(Limit) > 0.01L); }

// Any of the thermal pad's four limits of no size is no thermal pad: the chain gives it no land and
// reads none of its ranges, while the name still counts it.
const TChainTest<TDualNoLeadPackageDefinition> cThermalPadOfNoSize{
    {"any of `E2min`, `E2max`, `D2min`, `D2max` from -0.01 to 0.01",
     "no thermal land, and the ranges of E2 and D2 are not read; the name still counts the thermal pad"},
    [](const TDualNoLeadPackageDefinition& Pkg) {
        for (const long double Limit : {Pkg.E2min, Pkg.E2max, Pkg.D2min, Pkg.D2max})
            if (ThermalLimitOfNoSize(Limit)) return true;
        return false;
    }};

// The columns of the thermal pad's limits of no size.
std::vector<std::string> ThermalLimitsOfNoSize(const TDualNoLeadPackageDefinition& Pkg) {
    std::vector<std::string> Columns;
    for (const auto& [Column, Limit] : {std::pair{"E2min", Pkg.E2min}, std::pair{"E2max", Pkg.E2max},
                                        std::pair{"D2min", Pkg.D2min}, std::pair{"D2max", Pkg.D2max}})
        if (ThermalLimitOfNoSize(Limit)) Columns.emplace_back(Column);
    return Columns;
}

}  // namespace

std::vector<TChainTestText> TDualNoLeadGenerator::ChainTests() const { return {cThermalPadOfNoSize}; }

// Only across the rows is the land limited, and without a word here: the drawing warns when that
// leaves no land.
void TDualNoLeadGenerator::Calculate2t() {
    const TDualNoLeadPackageDefinition& Pkg = *PackageDef();
    TSONFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.ThermalPadGiven) return;
    if (!Pkg.ThermalPadExists || cThermalPadOfNoSize(Pkg)) {
        Fp.E2tref = 0;
        Fp.D2tref = 0;
        return;
    }
    // The thermal pad's mean: whichever bound is the larger.
    const long double D = RoundToGrid(Unordered(Pkg.D2min, Pkg.D2max).Mean(), 0.01L);
    const long double E = RoundToGrid(Unordered(Pkg.E2min, Pkg.E2max).Mean(), 0.01L);
    const long double Room = Fp.Gmin - 2 * cThermalLandInset;
    Fp.E2tref = E > Room ? Room : E;
    Fp.D2tref = RoundToGrid(D, 0.01L);
    if (!(Fp.E2tref > 0)) Fp.E2tref = 0;
    if (!(Fp.D2tref > 0)) Fp.D2tref = 0;
}

void TDualNoLeadGenerator::Calc_Xmax() {
    const TDualNoLeadPackageDefinition& Pkg = *PackageDef();
    TSONFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.XmaxGiven) return;
    const long double Terminal = BesideItsTolerance(Pkg.Bmin, Pkg.Bmax).Min;
    Fp.Xmax = RoundUpToGrid(SideLandWidth(Terminal, LandGoals().Side, Pkg.CB, Pkg.F, Pkg.P), 0.05L);
}

void TDualNoLeadGenerator::Calc_Yref() {
    TSONFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.YrefGiven) return;
    Fp.Yref = RoundToGrid((Fp.Zmax - Fp.Gmin) / 2, 0.05L);
}

// The pads keep their inner edge on G.
void TDualNoLeadGenerator::Calc_Cref() {
    TSONFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.CrefGiven) return;
    Fp.Cref = Fp.Gmin + Fp.Yref;
}

void TDualNoLeadGenerator::Calc_AssemblyValues() {
    const TDualNoLeadPackageDefinition& Pkg = *PackageDef();
    TSONFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateAssembly || Fp.AssemblyGiven) return;
    Fp.Aref = RoundUpToGrid(Pkg.Emax, 0.01L);
    Fp.Bref = RoundUpToGrid(Pkg.Dmax, 0.01L);
}

// Around the lands across the rows (not rounded) and the body along them.
void TDualNoLeadGenerator::Calc_CourtyardValues() {
    TSONFootprintDefinition& Fp = *FootprintDef();
    tessaly::Calc_CourtyardValues(Fp, Fp.Zmax, PackageDef()->Dmax, eCourtyardLength_Up);
}

void TDualNoLeadGenerator::Calc_ComponentBodyValues() {
    const TDualNoLeadPackageDefinition& Pkg = *PackageDef();
    TSONFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateComponentBody) return;
    if (Fp.AssemblyGiven) {
        Fp.ComponentBodyWidth = Fp.Aref;
        Fp.ComponentBodyLength = Fp.Bref;
    } else {
        Fp.ComponentBodyWidth = RoundUpToGrid(Pkg.Emax, 0.01L);
        Fp.ComponentBodyLength = RoundUpToGrid(Pkg.Dmax, 0.01L);
    }
}

// Around the assembly outline, and only where the body reaches far enough beyond the end pads; the
// long sides with their line widths only where it reaches farther still.
void TDualNoLeadGenerator::Calc_SilkscreenValues() {
    TSONFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    const long double AW = Fp.AssemblyWidth;
    const long double SW = Fp.SilkscreenWidth;
    // First to last pad centre of a row, in floating point.
    const long double RowSpan = (Fp.PinCount - 2) / 2.0L * Fp.Pref;
    Fp.R1ref = 0;
    Fp.R2ref = 0;
    if (AW + Fp.Bref < RowSpan + Fp.Xmax + 0.4L) return;
    Fp.R2ref = SW + Fp.Bref + AW;
    Fp.R1ref = AW + Fp.Bref > RowSpan + Fp.Xmax + 0.6L ? SW + Fp.Aref + AW : Fp.Aref;
}

bool TDualNoLeadGenerator::CalculateFills() {
    TSONFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFill) return false;
    const long double E = Fp.E2tref;
    const long double D = Fp.D2tref;
    const bool Qualifies =
        (E > cFillLongSide && D > cFillShortSide) || (E > cFillShortSide && D > cFillLongSide);
    if (!Qualifies) {
        // Windows of an earlier, larger land would be drawn over and beyond this one.
        Fp.FillCountE = Fp.FillCountD = 0;
        Fp.X2_Paste = Fp.Y2_Paste = 0;
        Fp.Fill_Gap = 0;
        return false;
    }
    Fp.Fill_Gap = RoundToGrid(cFillGap, 0.01L);
    // Windows of about 1.1 with gaps of 0.2 over the land less 0.1 at each end.
    const auto Windows = [](long double Size, int32_t& Count, long double& Window) {
        const long double Usable = Size + cFillGap - 0.2L;
        Count = static_cast<int32_t>(RoundToGrid(Usable / (cFillWindow + cFillGap), 1));
        Window = RoundToGrid((Usable - Count * cFillGap) / Count, 0.01L);
    };
    Windows(E, Fp.FillCountE, Fp.X2_Paste);
    Windows(D, Fp.FillCountD, Fp.Y2_Paste);
    return true;
}

// ---- Name and description ----

void TDualNoLeadGenerator::CalculateFootprintName() {
    const TDualNoLeadPackageDefinition& Pkg = *PackageDef();
    TSONFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    const std::string Suffix = Pkg.ThermalPadExists ? "_HS" : "";
    // The mean body width in hundredths of a millimetre, to a multiple of ten.
    const int64_t WidthPart = Trunc(RoundToPowerOfTen(Unordered(Pkg.Emin, Pkg.Emax).Mean() * 100, 1));
    Fp.Footprint = LeadedPackageName(Prefix(), Hundredths(Pkg.Pitch), WidthPart, Hundredths(Pkg.Amax), Suffix,
                                     NamedPads()->Count(), DensityLevelLetter(Pkg.DensityLevel));
}

void TDualNoLeadGenerator::CalculateFootprintDescription() {
    const TDualNoLeadPackageDefinition& Pkg = *PackageDef();
    TSONFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    // The thermal land along the rows first; the thermal pad is no lead.
    std::string Thermal;
    if (Pkg.ThermalPadExists)
        Thermal = ", Thermal Pad " + FormatFixed(Fp.D2tref, 2) + "x" + FormatFixed(Fp.E2tref, 2) + "mm";
    const long double Length = Unordered(Pkg.Dmin, Pkg.Dmax).Mean();
    const long double Width = Unordered(Pkg.Emin, Pkg.Emax).Mean();
    Fp.Description = LeadedPackageDescription(Prefix(), NamedPads()->Leads, Length, Width, "", Pkg.Pitch,
                                              Thermal, Pkg.DensityLevel);
}

std::optional<TNamedPads> TDualNoLeadGenerator::NamedPads() const {
    const TDualNoLeadPackageDefinition& Pkg = *PackageDef();
    return LeadsWithAbsentPins(Pkg.PinCount, Pkg.ThermalPadExists);
}

// ---- Drawing ----

namespace {

// Down the first row, then up the second from the bottom: position N faces position 1. A paste
// window of its own on each pad takes the place of the pad's paste opening.
void DrawRowPads(const TDualNoLeadGenerator& Generator, const HostRef<host::IPCB_LibComponent>& PcbComp,
                 const TSONFootprintDefinition& Fp) {
    const int32_t N = Fp.PinCount;
    const int32_t H = N / 2;
    const bool RowWindows = Fp.X_Paste > 0 && Fp.Y_Paste > 0;
    const long double RowPaste = RowWindows && Fp.XY_Paste == 0 ? -Fp.Xmax / 2 : Fp.XY_Paste;
    const auto RowPad = [&](int32_t Position) {
        const int32_t Pin = Generator.GetPinNumber(Position);
        if (Generator.IsAbsentPin(Pin)) return;
        const TNoLeadPad Place = TwoRowPad(Position, N, Fp.Pref, Fp.Cref);
        HostRef<host::IPCB_Pad> Pad;
        CreatePadInComponent(PcbComp, Fp.PadShape, eV6_TopLayer, Place.X, Place.Y, Fp.Xmax, Fp.Yref,
                             Place.Rotation, IntToStr(Pin), 0, Pad);
        SetPadMaskExpansions(Pad, Fp.XY_Solder, RowPaste);
        if (!RowWindows) return;
        HostRef<host::IPCB_Fill> Fill;
        CreateFillInComponent(PcbComp, eV6_TopPaste, Fill, Place.X - Fp.Y_Paste / 2, Place.Y + Fp.X_Paste / 2,
                              Place.X + Fp.Y_Paste / 2, Place.Y - Fp.X_Paste / 2);
    };
    for (int32_t I = 1; I <= H; ++I) RowPad(I);
    for (int32_t I = N; I >= H + 1; --I) RowPad(I);
}

// The ends from each corner toward the end pads, stopping 0.3 short of them; the long edges, open
// in the middle over a thermal pad.
void DrawSilkscreenOutline(const HostRef<host::IPCB_LibComponent>& PcbComp, const TSONFootprintDefinition& Fp,
                           const TOutline& Silk, long double RowLength, bool Thermal) {
    const long double SW = Fp.SilkscreenWidth;
    const auto Track = [&](long double X1, long double Y1, long double X2, long double Y2) {
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, X1, Y1, X2, Y2, SW);
    };
    CreateSideCornerStubsInComponent(PcbComp, eV6_TopOverlay, Silk,
                                     Fp.R2ref / 2 - Fp.Xmax / 2 - RowLength / 2 - SW / 2 - 0.3L, SW);
    if (Fp.R1ref <= 0) return;
    if (Thermal) {
        const long double K = (Fp.R1ref - Fp.Gmin - SW) / 2;
        Track(Silk.Left, Silk.Top, Silk.Left + K, Silk.Top);
        Track(Silk.Right, Silk.Top, Silk.Right - K, Silk.Top);
        Track(Silk.Left, Silk.Bottom, Silk.Left + K, Silk.Bottom);
        Track(Silk.Right, Silk.Bottom, Silk.Right - K, Silk.Bottom);
    } else {
        Track(Silk.Left, Silk.Top, Silk.Right, Silk.Top);
        Track(Silk.Left, Silk.Bottom, Silk.Right, Silk.Bottom);
    }
}

// The dot beside pin 1: at the outline's corner next to it, beside the pad at a row's middle, or
// diagonally off the pad's outer corner when there is no outline.
void DrawPin1Dot(const HostRef<host::IPCB_LibComponent>& PcbComp, const TSONFootprintDefinition& Fp,
                 const TOutline& Silk, int32_t Pin1) {
    const int32_t N = Fp.PinCount;
    const int32_t H = N / 2;
    const long double P = Fp.Pref, C = Fp.Cref, X = Fp.Xmax, Y = Fp.Yref, SW = Fp.SilkscreenWidth;
    long double DotRadius, DotWidth, DotGap;
    GetPin1DotDimensions(DotRadius, DotWidth, DotGap, true);
    const long double D = DotGap + DotRadius + DotWidth / 2;
    const long double Q = D / std::sqrt(2.0L);
    const bool Outline = Fp.R2ref != 0;
    long double DotX, DotY;
    if (Pin1 == 1) {
        DotX = Outline ? Silk.Left - SW / 2 - D : -Y / 2 - Q;
        DotY = Outline ? Silk.Top : X / 2 + Q;
    } else if (Pin1 == H) {
        DotX = Outline ? Silk.Left - SW / 2 - D : -Y / 2 - Q;
        DotY = Outline ? Silk.Bottom : -X / 2 - (Pin1 - 1) * P - Q;
    } else if (Pin1 >= 2 && Pin1 <= H - 1) {
        DotX = -Y / 2 - D;
        DotY = -(Pin1 - 1) * P;
    } else if (Pin1 == N) {
        DotX = Outline ? Silk.Right + SW / 2 + D : C + Y / 2 + Q;
        DotY = Outline ? Silk.Top : X / 2 + Q;
    } else if (Pin1 == H + 1) {
        DotX = Outline ? Silk.Right + SW / 2 + D : C + Y / 2 + Q;
        DotY = Outline ? Silk.Bottom : -X / 2 - (N - Pin1) * P - Q;
    } else {
        DotX = C + Y / 2 + D;
        DotY = -(N - Pin1) * P;
    }
    CreateArcInComponent(PcbComp, eV6_TopOverlay, DotX, DotY, DotRadius, 0, 360, DotWidth);
}

// The assembly outline with its pin-1 circle in the corner or beside the pad of pin 1, held inside
// the outline.
void DrawAssemblyOutline(const HostRef<host::IPCB_LibComponent>& PcbComp, const TSONFootprintDefinition& Fp,
                         const TOutline& A, int32_t Pin1) {
    const long double AW = Fp.AssemblyWidth;
    CreateRectangleInComponent(PcbComp, Fp.AssemblyLayer, A.Left, A.Top, A.Right, A.Bottom, AW);
    long double MX, MY, MRadius, MWidth;
    if (!GetAssemblyPin1Marker(MX, MY, MRadius, A.Left, A.Top, Fp.Aref, Fp.Bref, AW, MWidth)) return;
    const TPoint2f M = TwoRowMarkFollowingPin1(A, AW / 2 + 0.3L + MRadius + MWidth / 2, Pin1, Fp.PinCount,
                                               Fp.Pref, Point2f(MX, MY));
    CreateArcInComponent(PcbComp, Fp.AssemblyLayer, M.x, M.y, MRadius, 0, 360, MWidth);
}

}  // namespace

std::optional<TPinList> TDualNoLeadGenerator::PinList() const {
    return TPinList{FootprintDef()->PinCount, "AbsentPins", "pin"};
}

void TDualNoLeadGenerator::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TDualNoLeadPackageDefinition& Pkg = *PackageDef();
    const TSONFootprintDefinition& Fp = *FootprintDef();
    const int32_t N = Fp.PinCount;
    // Pads in the first row; an odd count puts the extra pad in the second.
    const long double RowLength = (N / 2 - 1) * Fp.Pref;
    const long double OX = Fp.Cref / 2;
    const long double OY = -RowLength / 2;
    SetOriginX(OX);
    SetOriginY(OY);

    WarnAbsentPinsNamingNoPad();
    DrawRowPads(*this, PcbComp, Fp);
    constexpr bool UseDefinitionSettings = true;
    GenerateThermalPad(PcbComp, N + 1, false, UseDefinitionSettings);
    // The warning's columns and cause are made only for a land of no size: most rows have none.
    if (ThermalLandOfNoSize(*this, UseDefinitionSettings)) {
        if (Fp.ThermalPadGiven) {
            WarnThermalPadOfNoSize(
                *this, ThermalLandColumnsOfNoSize(Fp, DrawnThermalLandSize(UseDefinitionSettings)),
                "has no size", UseDefinitionSettings);
        } else if (cThermalPadOfNoSize(Pkg)) {
            // Named by the limits that made it none.
            const std::vector<std::string> Limits = ThermalLimitsOfNoSize(Pkg);
            const std::string Cause =
                Limits.size() == 1 ? "has a limit within 0.01 of 0" : "has limits within 0.01 of 0";
            WarnThermalPadOfNoSize(*this, Limits, Cause, UseDefinitionSettings);
        } else if (!(Fp.E2tref > DrawnThermalLandSize(UseDefinitionSettings)))
            WarnThermalPadOfNoSize(
                *this, {"E2min", "E2max"},
                "is limited to nothing by the inner land span G " + FormatFixed(Fp.Gmin, 2),
                UseDefinitionSettings);
        else
            WarnThermalPadOfNoSize(*this, {"D2min", "D2max"}, "rounds to nothing", UseDefinitionSettings);
    }
    const int32_t Pin1 = GetPin1Location(N);
    if (Fp.SilkscreenEnabled) {
        const TOutline Silk = CentredOutline(OX, OY, Fp.R1ref, Fp.R2ref);
        const bool Thermal = Pkg.ThermalPadExists && Fp.E2tref > 0.001L && Fp.D2tref > 0.001L;
        DrawSilkscreenOutline(PcbComp, Fp, Silk, RowLength, Thermal);
        DrawPin1Dot(PcbComp, Fp, Silk, Pin1);
    }
    DrawCentredCourtyard(PcbComp, Fp, OX, OY);
    if (Fp.AssemblyEnabled) DrawAssemblyOutline(PcbComp, Fp, CentredOutline(OX, OY, Fp.Aref, Fp.Bref), Pin1);
    DrawBodiesOf([&] { return NoLeadBodyFaultColumns(Fp, "Emax", "Dmax"); },
                 [&] { DrawCentredComponentBody(*this, PcbComp, OX, OY, Pkg.A1min, Pkg.Amax); });
}

void TDualNoLeadGenerator::AdoptPackageValues() {
    const TDualNoLeadPackageDefinition& Pkg = *PackageDef();
    TSONFootprintDefinition& Fp = *FootprintDef();
    Fp.Pref = Pkg.Pitch;
    Fp.SetMaxHeight(Pkg.Amax);
}

}  // namespace tessaly
