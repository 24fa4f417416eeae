#include "families/capae/FootprintGenerator_CAPAE.h"

#include <QImage>
#include <array>
#include <cmath>
#include <vector>

#include "core/ComponentBodies.h"
#include "core/FamilyChecks.h"
#include "core/FootprintDrawing.h"
#include "core/FootprintPrimitives.h"
#include "core/FootprintUtilities.h"
#include "core/GridRounding.h"
#include "core/RunModeler.h"
#include "core/base/NumberText.h"

namespace tessaly {

using host::HostRef;

namespace {

// Captions after "CAPAE Component", and the instructions, in page order.
constexpr std::array<TPageText, 9> cPageTexts =
    TwoTerminalPageTexts(cPage_HeelSpacing, "Enter the required package values.");

// Cans from this height take the tall table.
constexpr long double cTallCan = 10.0L;

// The base plate and the can.
constexpr uint8_t cBodyRed = 207, cBodyGreen = 201, cBodyBlue = 181;

}  // namespace

// ---- Creation ----

TFootprintGenerator_CAPAE::TFootprintGenerator_CAPAE(const std::string& ADefsPrefix,
                                                     const HostRef<host::IExternalForm>& AModelPainter,
                                                     TExternalFormComponent* AModelPainterComponent,
                                                     bool CreateFrames, TStoreMode AStoreMode)
    : TTwoTerminalGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    SetPadShape(host::eRectangular);
    SetUpPages(cPageTexts, "CAPAE Component", "CAPAE127P600-8N", "CAPAE", CreateFrames);
}

std::span<const TPageText> TFootprintGenerator_CAPAE::PageTexts() { return cPageTexts; }

// ---- Texts ----

std::string TFootprintGenerator_CAPAE::GetGeneratorName() { return "CAPAE"; }

std::string TFootprintGenerator_CAPAE::GetGeneratorDescription() { return "Electrolytic Aluminum Capacitor"; }

std::string TFootprintGenerator_CAPAE::GetIncludedPackages() { return "CAPAE"; }

std::unique_ptr<QImage> TFootprintGenerator_CAPAE::GetState_PackageBitmap() {
    return LoadPackageBitmap("CAPAE_PACKAGE_BITMAP");
}

// ---- Calculation ----

TTwoTerminalInputs TFootprintGenerator_CAPAE::LandInputs() {
    const TCAPAEPackageDefinition& Pkg = *PackageDef();
    // Short lead spans on the 0.02 grid.
    const long double Grid = Range(Pkg.Lmin, Pkg.Lmax).Mean() < 1.5999L ? 0.02L : 0.05L;
    return {.OuterSpanMin = Pkg.Lmin,
            .OuterSpanTolerance = Pkg.CL,
            .OuterGoal = Pkg.JTmin,
            .InnerSpanMax = Pkg.Smax,
            .InnerSpanTolerance = Pkg.CS,
            .InnerGoal = Pkg.JHmin,
            .TerminalWidthMin = Pkg.TWmin,
            .TerminalWidthTolerance = Pkg.CW,
            .SpanGrid = {Grid},
            .LandGrid = {Grid},
            .BodyLengthMax = Pkg.L1max,
            .BodyWidthMax = Pkg.Wmax,
            .OutlineGrid = {0.01L}};
}

// The lands beside the base plate and the can, which size the courtyard and the silkscreen with them.
TTwoTerminalLandSources TFootprintGenerator_CAPAE::LandSources() const {
    return {.Spans = {"Lmin", "Lmax", "Tmin", "Tmax", "JTmin", "JHmin"},
            .Width = {"TWmin", "TWmax", "JSmin"},
            .BodyAlong = {"L1max"},
            .BodyAcross = {"Wmax", "Dmax"}};
}

std::vector<TPairReading> TFootprintGenerator_CAPAE::PairReadings() const {
    return {{"Lmin", "Lmax", TPairReadingKind::eCompared,
             "`Lmin` is read on its own beside the tolerance of L, for the outer land span Z; `Lmax` for the "
             "heel spacing Smax"},
            {"Tmin", "Tmax", TPairReadingKind::eEitherWay,
             "read as the sum of its bounds and a tolerance that only a root-sum-square takes, for the heel "
             "spacing Smax and so the inner land span G. Smax alone is read: the heel spacing page's \"S "
             "Minimum\" is read nowhere, and is not compared with its \"S Maximum\""},
            {"TWmin", "TWmax", TPairReadingKind::eCompared,
             "`TWmin` is read on its own beside the tolerance of TW, for the land width X"},
            {"L1min", "L1max", TPairReadingKind::eCompared,
             "`L1max` by itself sizes the base plate's body and its outlines; read as its mean for the "
             "description"},
            {"Wmin", "Wmax", TPairReadingKind::eCompared,
             "`Wmax` by itself sizes the base plate's body, its outlines and the courtyard; read as its mean "
             "for the name and the description"},
            {"Dmin", "Dmax", TPairReadingKind::eCompared, "`Dmax` by itself sizes the can's body"}};
}

TFilletGoalRow TFootprintGenerator_CAPAE::FilletGoals(int32_t DensityLevel) {
    const TFilletGoalTable& Table =
        PackageDef()->Amax >= cTallCan ? ElectrolyticTallFilletGoals : ElectrolyticFilletGoals;
    return Table[static_cast<size_t>(DensityLevel)];
}

long double TFootprintGenerator_CAPAE::GetCourtyardExcessForDensityLevel(int32_t DensityLevel) {
    switch (DensityLevel) {
        case eDensityLevelA:
            return 1.0L;
        case eDensityLevelB:
            return 0.5L;
        case eDensityLevelC:
            return 0.25L;
        default:
            return 0.15L;
    }
}

void TFootprintGenerator_CAPAE::Calc_CompTolerances() {
    TCAPAEPackageDefinition& Pkg = *PackageDef();
    if (!FootprintDef()->CalculateCompTolerances) return;
    Pkg.CL = Range(Pkg.Lmin, Pkg.Lmax).Tolerance();
    Pkg.CS = HeelSpacingTolerance(Pkg.CL, Unordered(Pkg.Tmin, Pkg.Tmax).Tolerance());
    Pkg.CW = Range(Pkg.TWmin, Pkg.TWmax).Tolerance();
}

// The largest spacing narrowed by half the difference between the plain sum of the tolerances and
// their root-sum-square; from the stored CL and CS, which the user may have given. Smax comes to
// Lmax - Tmin - Tmax - (CL - CS) / 2: the terminations' bounds only as their sum, so that either
// order draws the same; the smallest spacing, which takes Tmax alone, is drawn by nothing.
void TFootprintGenerator_CAPAE::Calc_HeelSpacings() {
    TCAPAEPackageDefinition& Pkg = *PackageDef();
    if (!FootprintDef()->CalculateHeelSpacings) return;
    const TLengthRange T = Unordered(Pkg.Tmin, Pkg.Tmax);
    Pkg.Smin = Pkg.Lmin - 2 * T.Max;
    Pkg.Smax = (Pkg.Lmax - 2 * T.Min) - (2 * T.Tolerance() + Pkg.CL - Pkg.CS) / 2;
}

// The base plate.
void TFootprintGenerator_CAPAE::Calc_SilkscreenValues() {
    TCAPAEFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    Fp.R1ref = RoundToGrid(PackageDef()->L1max, 0.01L);
    Fp.R2ref = RoundToGrid(PackageDef()->Wmax, 0.01L);
}

// Across the axis the base plate, not the lands or the can.
void TFootprintGenerator_CAPAE::Calc_CourtyardValues() {
    TCAPAEFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateCourtyard || Fp.CourtyardGiven) return;
    Fp.V1ref = RoundUpToGrid(Fp.Zmax + 2 * Fp.CYExcess, 0.1L);
    Fp.V2ref = RoundUpToGrid(PackageDef()->Wmax + 2 * Fp.CYExcess, 0.1L);
}

// The lead span, not the plate's length, names the part.
void TFootprintGenerator_CAPAE::CalculateFootprintName() {
    TCAPAEFootprintDefinition& Fp = *FootprintDef();
    const TCAPAEPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    SetPrefix("CAPAE");
    Fp.Footprint = TwoTerminalName(Prefix(), Range(Pkg.Lmin, Pkg.Lmax).Mean(),
                                   Range(Pkg.Wmin, Pkg.Wmax).Mean(), Pkg.Amax, Fp.DensityLevel);
}

void TFootprintGenerator_CAPAE::CalculateFootprintDescription() {
    TCAPAEFootprintDefinition& Fp = *FootprintDef();
    const TCAPAEPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    Fp.Description = "Aluminum Electrolytic Capacitor, Body " +
                     FormatFixed(Range(Pkg.L1min, Pkg.L1max).Mean(), 2) + "x" +
                     FormatFixed(Range(Pkg.Wmin, Pkg.Wmax).Mean(), 2) + "x" + FormatFixed(Pkg.Amax, 2) +
                     "mm, " + std::string(DensityLevelNames[static_cast<size_t>(Pkg.DensityLevel)]);
}

// ---- Drawing ----

std::string TFootprintGenerator_CAPAE::GetModelParameters() {
    const TCAPAEPackageDefinition& Pkg = *PackageDef();
    const TCAPAEFootprintDefinition& Fp = *FootprintDef();
    return TModelParameters()
        .Length(cStepParameter_LeadSpan, Mean(Pkg.Lmin, Pkg.Lmax))
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_StandoffHeight, Pkg.A1min)
        .Length(cStepParameter_BodyWidth, Fp.ComponentBodyWidth)
        .Length(cStepParameter_BodyLength, Fp.ComponentBodyLength)
        .Length(cStepParameter_Diameter, Mean(Pkg.Dmin, Pkg.Dmax))
        .Length(cStepParameter_ChamferCorner, (Fp.ComponentBodyWidth - Fp.Xmax) / 4)
        .Length(cStepParameter_FilletRadius, 0)
        .Length(cStepParameter_LeadWidth, Mean(Pkg.TWmin, Pkg.TWmax))
        .Length(cStepParameter_LeadLength, Mean(Pkg.Tmin, Pkg.Tmax))
        .Length(cStepParameter_LeadThickness, Pkg.A1min)
        .Str();
}

namespace {

// The base plate with its corners on the side of land 1 chamfered; the sides stop 0.3 short of the
// lands. Nothing unless the plate stands out more than 0.3 on either side of the lands.
void DrawBasePlateSilkscreen(const HostRef<host::IPCB_LibComponent>& PcbComp,
                             const TCAPAEFootprintDefinition& Fp, long double OX, long double OY) {
    if (!(Fp.R2ref - Fp.Xmax > 0.6L)) return;
    const long double SW = Fp.SilkscreenWidth;
    const TOutline S = CentredOutline(OX, OY, Fp.R1ref, Fp.R2ref);
    const long double K = (Fp.R2ref - Fp.Xmax) / 4;
    const auto Track = [&](long double X1, long double Y1, long double X2, long double Y2) {
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, X1, Y1, X2, Y2, SW);
    };
    if (K > 0.3L) {
        Track(S.Left, S.Top - 2 * K + 0.3L, S.Left, S.Top - K);
        Track(S.Left, S.Top - K, S.Left + K, S.Top);
        Track(S.Left + K, S.Bottom, S.Left, S.Bottom + K);
        Track(S.Left, S.Bottom + K, S.Left, S.Bottom + 2 * K - 0.3L);
    } else {
        // Too small for stubs: the chamfers alone, from 0.3 beyond the lands.
        Track(S.Left + 0.3L - K, S.Top - 2 * K + 0.3L, S.Left + K, S.Top);
        Track(S.Left + 0.3L - K, S.Bottom + 2 * K - 0.3L, S.Left + K, S.Bottom);
    }
    Track(S.Left + K, S.Top, S.Right, S.Top);
    Track(S.Right, S.Top, S.Right, S.Top - 2 * K + 0.3L);
    Track(S.Right, S.Bottom + 2 * K - 0.3L, S.Right, S.Bottom);
    Track(S.Right, S.Bottom, S.Left + K, S.Bottom);
}

// The plate's outline Width x Length centred on (OX, OY), its corners on the side of land 1
// chamfered by a quarter of what it stands out beside the lands, from the upper left corner round.
std::vector<TPoint2f> ChamferedPlate(const TCAPAEFootprintDefinition& Fp, long double OX, long double OY,
                                     long double Width, long double Length) {
    const TOutline P = CentredOutline(OX, OY, Width, Length);
    const long double Q = (Length - Fp.Xmax) / 4;
    return {Point2f(P.Left, P.Top - Q), Point2f(P.Left + Q, P.Top),    Point2f(P.Right, P.Top),
            Point2f(P.Right, P.Bottom), Point2f(P.Left + Q, P.Bottom), Point2f(P.Left, P.Bottom + Q)};
}

// The plate's outline, closed.
void DrawAssemblyPlate(const HostRef<host::IPCB_LibComponent>& PcbComp, const TCAPAEFootprintDefinition& Fp,
                       long double OX, long double OY) {
    std::vector<TPoint2f> Plate = ChamferedPlate(Fp, OX, OY, Fp.Aref, Fp.Bref);
    Plate.push_back(Plate.front());
    CreatePolylineInComponent(PcbComp, Plate, Fp.AssemblyWidth, Fp.AssemblyLayer);
}

// The chamfered plate a third of the height, the can standing on it to the full height.
void DrawPlateAndCanBody(TFootprintGenerator_CAPAE& Generator,
                         const HostRef<host::IPCB_LibComponent>& PcbComp, long double OX, long double OY) {
    const TCAPAEPackageDefinition& Pkg = *Generator.PackageDef();
    const TCAPAEFootprintDefinition& Fp = *Generator.FootprintDef();
    if (!Fp.ComponentBodyEnabled || DrawStepModelBody(Generator, PcbComp, OX, OY)) return;
    CreateExtrudedBodyInComponent(
        PcbComp, ChamferedPlate(Fp, OX, OY, Fp.ComponentBodyWidth, Fp.ComponentBodyLength), Pkg.A1min,
        Pkg.Amax / 3, host::eBoardSide_Top, Fp.ComponentBodyLayer, cBodyRed, cBodyGreen, cBodyBlue);
    // The can's radius is the largest diameter's, read alone; its height is the part's.
    DrawBodiesOf(CylinderFaultColumns(Pkg.Dmax / 2, {"Dmax"}, {"Amax"}), [&] {
        CreateCylinderBodyInComponent(PcbComp, Pkg.Dmax / 2, Pkg.Amax, OX, OY, Pkg.A1min, cBodyRed,
                                      cBodyGreen, cBodyBlue, host::eBoardSide_Top, Fp.ComponentBodyLayer);
    });
}

}  // namespace

// The plate's outline: its heights, from the board to a third of Amax, stand whatever Amax is.
std::vector<std::string> TFootprintGenerator_CAPAE::BodyColumns() const {
    return BodyOutlineColumns("L1max", "Wmax");
}

void TFootprintGenerator_CAPAE::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TCAPAEFootprintDefinition& Fp = *FootprintDef();
    // Always rectangular, whatever the pad shape says.
    PlaceCentredLands(PcbComp, host::eRectangular);
    const long double OX = OriginX(), OY = OriginY();
    if (Fp.SilkscreenEnabled) DrawBasePlateSilkscreen(PcbComp, Fp, OX, OY);
    DrawTwoTerminalCourtyard(PcbComp, Fp, OX, OY);
    if (Fp.AssemblyEnabled) DrawAssemblyPlate(PcbComp, Fp, OX, OY);
    RequireBodyOutline("L1max", "Wmax");
    DrawPlateAndCanBody(*this, PcbComp, OX, OY);
}

}  // namespace tessaly
