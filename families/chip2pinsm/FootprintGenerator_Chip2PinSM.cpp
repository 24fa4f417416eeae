/*
 * Computes and draws the land pattern of a two-terminal rectangular chip on top of the shared
 * two-terminal generator. LandInputs and FilletGoals feed the land calculation. The Calc_ methods
 * fill tolerances, heel spacings, silkscreen and courtyard values in the package and footprint
 * records that PackageDef and FootprintDef return, and Calc_HeelSpacings reads the CS that
 * Calc_CompTolerances writes. The name and description are built from the mean body size.
 * GenerateFootprintInPcbLibComponent then places the lands, silkscreen, polarity dot, courtyard,
 * assembly outline and a 3D body into a host library component.
 */
#include "families/chip2pinsm/FootprintGenerator_Chip2PinSM.h"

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
#include "core/Pin1Markers.h"
#include "core/RunModeler.h"

namespace tessaly {

using host::HostRef;

namespace {

// Captions after "Chip Component", and the instructions, in page order.
constexpr std::array<TPageText, 9> cPageTexts =
    TwoTerminalPageTexts(cPage_HeelSpacing, "Enter the required package values.");

// Both arrays are indexed by CompSubType, so their order follows the enum: capacitor 0, inductor
// 1, resistor 2, diode 3.
constexpr std::array<const char*, 4> cSubTypePrefixes = {"CAPC", "INDC", "RESC", "DIOC"};
constexpr std::array<const char*, 4> cSubTypeTexts = {"Chip Capacitor", "Chip Inductor", "Chip Resistor",
                                                      "Chip Diode"};

// Far below any tolerance a chip is made to, far above the rounding error of a mean size.
constexpr long double cSizeNoise = 1e-9L;

// Guards every index into the two arrays above. An out-of-range sub-type keeps the prefix already
// set and gets an empty type text.
bool IsKnownSubType(int32_t SubType) { return SubType >= eChipCapacitor && SubType <= eChipDiode; }

// The 3D body's colours.
constexpr uint8_t cBodyRed = 207, cBodyGreen = 201, cBodyBlue = 181;
constexpr uint8_t cTerminationGrey = 192;

}  // namespace

// ---- Creation ----

TFootprintGenerator_Chip2PinSM::TFootprintGenerator_Chip2PinSM(
    const std::string& ADefsPrefix, const HostRef<host::IExternalForm>& AModelPainter,
    TExternalFormComponent* AModelPainterComponent, bool CreateFrames, TStoreMode AStoreMode)
    : TTwoTerminalGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    SetPadShape(host::eRectangular);
    SetUpPages(cPageTexts, "Chip Component", "Chip2PinSM127P600-8N", "Chip2PinSM", CreateFrames);
}

std::span<const TPageText> TFootprintGenerator_Chip2PinSM::PageTexts() { return cPageTexts; }

// ---- Texts ----

std::string TFootprintGenerator_Chip2PinSM::GetGeneratorName() { return "CHIP"; }

std::string TFootprintGenerator_Chip2PinSM::GetGeneratorDescription() { return "Chip Components, 2-Pins"; }

std::string TFootprintGenerator_Chip2PinSM::GetIncludedPackages() { return "Capacitor, Inductor, Resistor"; }

std::unique_ptr<QImage> TFootprintGenerator_Chip2PinSM::GetState_PackageBitmap() {
    return LoadPackageBitmap("Chip2PinSM_PACKAGE_BITMAP");
}

// ---- Calculation ----

TTwoTerminalInputs TFootprintGenerator_Chip2PinSM::LandInputs() {
    const TChip2PinSMPackageDefinition& Pkg = *PackageDef();
    const int32_t SubType = FootprintDef()->CompSubType;
    // Small capacitors on the 0.02 grid; inductors' lands on 0.01, their span on 0.05.
    const bool SmallCapacitor = Range(Pkg.Lmin, Pkg.Lmax).Mean() < 1.5999L && SubType == eChipCapacitor;
    // Worked cases: a 0.9..1.1 capacitor (mean 1.0) takes 0.02 for both span and lands. An
    // inductor takes 0.01 for its lands and 0.05 for its span. A resistor, a diode or a capacitor
    // of mean 1.6 takes 0.05 for both. The bound 1.5999 keeps a capacitor whose mean is 1.6 out of
    // the small case.
    const long double Grid = SmallCapacitor ? 0.02L : SubType == eChipInductor ? 0.01L : 0.05L;
    // The outer span comes from the shortest body with the toe goal JTmin. The inner span comes
    // from the largest heel spacing Smax with the heel goal JHmin, and the land width from the
    // narrowest body. Smax and the tolerances must already be filled by Calc_HeelSpacings and
    // Calc_CompTolerances.
    return {.OuterSpanMin = Pkg.Lmin,
            .OuterSpanTolerance = Pkg.CL,
            .OuterGoal = Pkg.JTmin,
            .InnerSpanMax = Pkg.Smax,
            .InnerSpanTolerance = Pkg.CS,
            .InnerGoal = Pkg.JHmin,
            .TerminalWidthMin = Pkg.Wmin,
            .TerminalWidthTolerance = Pkg.CW,
            .SpanGrid = {SmallCapacitor ? 0.02L : 0.05L},
            .LandGrid = {Grid},
            .BodyLengthMax = Pkg.Lmax,
            .BodyWidthMax = Pkg.Wmax,
            .OutlineGrid = {0.01L}};
}

TTwoTerminalLandSources TFootprintGenerator_Chip2PinSM::LandSources() const {
    // Names the package columns that each calculated land dimension comes from, so that a land
    // which comes out zero or negative is reported by its source columns. Nothing is listed for
    // the body along the axis.
    return {.Spans = {"Lmin", "Lmax", "Tmin", "Tmax", "JTmin", "JHmin"},
            .Width = {"Wmin", "Wmax", "JSmin"},
            .BodyAlong = {},
            .BodyAcross = {"Wmax"}};
}

std::vector<TPairReading> TFootprintGenerator_Chip2PinSM::PairReadings() const {
    return {
        cBodyLengthPair,
        {"Tmin", "Tmax", TPairReadingKind::eCompared,
         "`Tmax` is read on its own beside the tolerance of T, for the heel spacing S and so the inner land "
         "span G; an inductor's S sets `Tmin` against `Tmax`"},
        cTerminalWidthPair};
}

TFilletGoalRow TFootprintGenerator_Chip2PinSM::FilletGoals(int32_t DensityLevel) {
    const TChip2PinSMPackageDefinition& Pkg = *PackageDef();
    // A 1.6 x 0.8 chip is not small; its mean sizes, computed from the ranges, may come out a hair
    // below the limits, which must not decide.
    const bool Small = Range(Pkg.Lmin, Pkg.Lmax).Mean() < 1.6L - cSizeNoise ||
                       Range(Pkg.Wmin, Pkg.Wmax).Mean() < 0.8L - cSizeNoise;
    // DensityLevel indexes a table row directly, so it must lie in 0..2. Example: a 1.0 x 0.5 chip
    // has mean length 1.0 < 1.6 and takes SmallChipFilletGoals; a 1.6 x 0.8 chip passes neither
    // test and takes ChipFilletGoals.
    return (Small ? SmallChipFilletGoals : ChipFilletGoals)[static_cast<size_t>(DensityLevel)];
}

long double TFootprintGenerator_Chip2PinSM::GetCourtyardExcessForDensityLevel(int32_t DensityLevel) {
    const TChip2PinSMPackageDefinition& Pkg = *PackageDef();
    // Only a chip with mean length below about 1.4 and mean width below about 0.65 gets its own
    // excess. The 0.0001 margins let a mean that lands on 1.4 or 0.65 count as small. Example: a
    // 1.0 x 0.5 chip at level C gets 0.1, while a 1.6 x 0.8 chip gets the base's value.
    if (!(Range(Pkg.Lmin, Pkg.Lmax).Mean() < 1.4001L && Range(Pkg.Wmin, Pkg.Wmax).Mean() < 0.6501L))
        return TTwoTerminalGenerator::GetCourtyardExcessForDensityLevel(DensityLevel);
    // Every level other than A and C, B included, gets 0.15.
    switch (DensityLevel) {
        case eDensityLevelA:
            return 0.2L;
        case eDensityLevelC:
            return 0.1L;
        default:
            return 0.15L;
    }
}

void TFootprintGenerator_Chip2PinSM::Calc_DefaultTolerances() {
    if (!FootprintDef()->CalculateDefaultTolerances) return;
    // A resistor gets 0.05 for both F and P. Every other sub-type, an out-of-range one included,
    // gets 0.1. With the switch off, F and P keep their stored values.
    const long double Tolerance = FootprintDef()->CompSubType == eChipResistor ? 0.05L : 0.1L;
    PackageDef()->F = Tolerance;
    PackageDef()->P = Tolerance;
}

void TFootprintGenerator_Chip2PinSM::Calc_CompTolerances() {
    TChip2PinSMPackageDefinition& Pkg = *PackageDef();
    if (!FootprintDef()->CalculateCompTolerances) return;
    Pkg.CL = Range(Pkg.Lmin, Pkg.Lmax).Tolerance();
    // S is L less two bands, so its tolerance combines the length tolerance with the band
    // tolerance through HeelSpacingTolerance.
    Pkg.CS = HeelSpacingTolerance(Pkg.CL, Range(Pkg.Tmin, Pkg.Tmax).Tolerance());
    Pkg.CW = Range(Pkg.Wmin, Pkg.Wmax).Tolerance();
}

void TFootprintGenerator_Chip2PinSM::Calc_HeelSpacings() {
    TChip2PinSMPackageDefinition& Pkg = *PackageDef();
    if (!FootprintDef()->CalculateHeelSpacings) return;
    // The worst-case spacing is the shortest body less two of the longest bands: with the start
    // values, 0.9 - 2 × 0.3 = 0.3. Smax then adds CS, which is why Calc_CompTolerances has to run
    // first.
    Pkg.Smin = Pkg.Lmin - 2 * Pkg.Tmax;
    Pkg.Smax = RoundToGrid(Pkg.Smin + Pkg.CS, 0.01L);
    // Other sub-types stop here. An inductor recomputes both bounds and replaces the two just set.
    if (FootprintDef()->CompSubType != eChipInductor) return;
    // An inductor's spacing: the worst case narrowed by half the difference between the plain sum
    // of the tolerances and their root-sum-square.
    const long double LRange = Range(Pkg.Lmin, Pkg.Lmax).Tolerance();
    const long double TRange = Range(Pkg.Tmin, Pkg.Tmax).Tolerance();
    // D is half of the amount by which the plain sum L + 2T exceeds HeelSpacingTolerance. Each
    // bound moves inward by D from its worst case, Lmin - 2Tmax and Lmax - 2Tmin, and is rounded
    // to 0.01.
    const long double D = (LRange + 2 * TRange - HeelSpacingTolerance(LRange, TRange)) / 2;
    Pkg.Smin = RoundToGrid(Pkg.Lmin - 2 * Pkg.Tmax + D, 0.01L);
    Pkg.Smax = RoundToGrid(Pkg.Lmax - 2 * Pkg.Tmin - D, 0.01L);
}

// Two lines between the lands once the gap leaves room for them.
void TFootprintGenerator_Chip2PinSM::Calc_SilkscreenValues() {
    TChip2PinSMFootprintDefinition& Fp = *FootprintDef();
    // A silkscreen that was given is kept as it is. Otherwise both lengths are cleared first, so a
    // narrow gap draws no lines.
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    Fp.R1ref = 0;
    Fp.R2ref = 0;
    // Examples: G = 0.75 is below 0.81, so 0.75 - 0.6 = 0.15 rounds up to R1 = 0.2. G = 1.05 gives
    // 1.05 - 0.8 = 0.25, which rounds up to 0.3. Any G below 0.71 leaves R1 = 0, and therefore R2
    // = 0.
    if (Fp.Gmin >= 0.71L) Fp.R1ref = RoundUpToGrid(Fp.Gmin - (Fp.Gmin < 0.81L ? 0.6L : 0.8L), 0.1L);
    if (Fp.R1ref > 0) Fp.R2ref = Fp.Xmax - 0.2L;
}

void TFootprintGenerator_Chip2PinSM::Calc_CourtyardValues() {
    TChip2PinSMFootprintDefinition& Fp = *FootprintDef();
    // A given courtyard is kept. Example: Z = 2.2 with an excess of 0.15 gives V1 = 2.5. The
    // body's Wmax is read from the package record because the courtyard across the axis must also
    // cover a body wider than the lands.
    if (!Fp.CalculateCourtyard || Fp.CourtyardGiven) return;
    const long double Wmax = PackageDef()->Wmax;
    Fp.V1ref = RoundUpToGrid(Fp.Zmax + 2 * Fp.CYExcess, 0.1L);
    // Across the axis the wider of the lands and the body.
    Fp.V2ref = RoundUpToGrid((Fp.Xmax < Wmax ? Wmax : Fp.Xmax) + 2 * Fp.CYExcess, 0.1L);
}

void TFootprintGenerator_Chip2PinSM::CalculateFootprintName() {
    TChip2PinSMFootprintDefinition& Fp = *FootprintDef();
    const TChip2PinSMPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    // Only a capacitor gains the P; a diode stays DIOC whatever its polarity pin.
    if (IsKnownSubType(Fp.CompSubType)) {
        std::string Prefix = cSubTypePrefixes[static_cast<size_t>(Fp.CompSubType)];
        if (Fp.CompSubType == eChipCapacitor && !Fp.Polarity.empty()) Prefix += "P";
        SetPrefix(Prefix);
    }
    // Built from the means, so a 0.9..1.1 by 0.4..0.6 chip is named from 1.0 and 0.5, with the
    // height Amax and the density letter.
    Fp.Footprint = TwoTerminalName(Prefix(), Range(Pkg.Lmin, Pkg.Lmax).Mean(),
                                   Range(Pkg.Wmin, Pkg.Wmax).Mean(), Pkg.Amax, Fp.DensityLevel);
}

void TFootprintGenerator_Chip2PinSM::CalculateFootprintDescription() {
    TChip2PinSMFootprintDefinition& Fp = *FootprintDef();
    const TChip2PinSMPackageDefinition& Pkg = *PackageDef();
    // The level is checked here because the description text depends on it. The name, built from
    // the letter in DensityLevel, has no such check.
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    const std::string Type =
        IsKnownSubType(Fp.CompSubType) ? cSubTypeTexts[static_cast<size_t>(Fp.CompSubType)] : "";
    // The pad count is taken from the placed named pads, not from Nref.
    Fp.Description = TwoTerminalDescription(Type, NamedPads()->Count(), Range(Pkg.Lmin, Pkg.Lmax).Mean(),
                                            Range(Pkg.Wmin, Pkg.Wmax).Mean(), Pkg.DensityLevel);
}

// ---- Drawing ----

std::string TFootprintGenerator_Chip2PinSM::GetModelParameters() {
    // The modeler receives the shortest band, Tmin, while the fallback box body uses the mean of
    // Tmin and Tmax.
    const TChip2PinSMPackageDefinition& Pkg = *PackageDef();
    const TChip2PinSMFootprintDefinition& Fp = *FootprintDef();
    // The modeler's "BodyWidth" is the body's extent across the axis, which this family calls its length.
    return TModelParameters()
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_StandoffHeight, Pkg.A1min)
        .Length(cStepParameter_BodyWidth, Fp.ComponentBodyLength)
        .Length(cStepParameter_BodyLength, Fp.ComponentBodyWidth)
        .Length(cStepParameter_TerminationLength, Pkg.Tmin)
        .Integer(cStepParameter_SubType, Fp.CompSubType)
        .Str();
}

namespace {

// Resistors have no polarity. The dot sits on the diagonal of the marked land's outer corner, its
// outer edge the gap away from the corner.
void DrawPolarityDot(const HostRef<host::IPCB_LibComponent>& PcbComp,
                     const TChip2PinSMFootprintDefinition& Fp, long double CY) {
    // No dot for a resistor, even when Polarity still holds a pin number.
    if (Fp.CompSubType == eChipResistor || (Fp.Polarity != "1" && Fp.Polarity != "2")) return;
    const long double C = Fp.Cref, X = Fp.Xmax, Y = Fp.Yref;
    long double Radius, DotWidth, Gap;
    GetPin1DotDimensions(Radius, DotWidth, Gap, true);
    // d = Radius + Gap + DotWidth/2 is the distance from the corner to the dot's centre along the
    // 45-degree diagonal. Since d² = D² + D², each axis offset is D = d/√2.
    const long double D = std::sqrt((Radius + Gap + DotWidth / 2) * (Radius + Gap + DotWidth / 2) * 0.5L);
    // Pin 1 sits beyond land 1's outer end (x = -Y/2) and its +y edge (CY + X/2). Pin 2 sits
    // diagonally opposite, beyond land 2's outer end (x = C + Y/2) and its -y edge.
    if (Fp.Polarity == "1")
        CreateArcInComponent(PcbComp, eV6_TopOverlay, -(Y / 2 + D), CY + X / 2 + D, Radius, 0, 360, DotWidth);
    else
        CreateArcInComponent(PcbComp, eV6_TopOverlay, C + Y / 2 + D, CY - X / 2 - D, Radius, 0, 360,
                             DotWidth);
}

// The body between its terminations in the body's colour, the terminations in grey; a body of an
// unknown kind whole in the body's colour.
void DrawTerminatedBody(const TFootprintGenerator_Chip2PinSM& Generator,
                        const HostRef<host::IPCB_LibComponent>& PcbComp, long double CX, long double CY) {
    const TChip2PinSMPackageDefinition& Pkg = *Generator.PackageDef();
    const TChip2PinSMFootprintDefinition& Fp = *Generator.FootprintDef();
    // The band length is the mean of Tmin and Tmax rounded to 0.01: 0.1 and 0.3 give 0.2.
    const long double T = RoundToGrid(Mean(Pkg.Tmin, Pkg.Tmax), 0.01L);
    const TOutline B = CentredOutline(CX, CY, Fp.ComponentBodyWidth, Fp.ComponentBodyLength);
    // Each box extrudes a rectangle between two x positions, spanning the outline's full y extent,
    // from A1min up to Amax on the top side.
    const auto Box = [&](long double X1, long double X2, uint8_t R, uint8_t G, uint8_t Bl) {
        CreateExtrudedBodyInComponent(
            PcbComp, {Point2f(X1, B.Top), Point2f(X1, B.Bottom), Point2f(X2, B.Bottom), Point2f(X2, B.Top)},
            Pkg.A1min, Pkg.Amax, host::eBoardSide_Top, Fp.ComponentBodyLayer, R, G, Bl);
    };
    // A known sub-type gets three boxes: the body from Left + T to Right - T, and a grey band of
    // length T at each end.
    if (IsKnownSubType(Fp.CompSubType)) {
        Box(B.Left + T, B.Right - T, cBodyRed, cBodyGreen, cBodyBlue);
        Box(B.Left, B.Left + T, cTerminationGrey, cTerminationGrey, cTerminationGrey);
        Box(B.Right - T, B.Right, cTerminationGrey, cTerminationGrey, cTerminationGrey);
    } else {
        Box(B.Left, B.Right, cBodyRed, cBodyGreen, cBodyBlue);
    }
}

}  // namespace

std::vector<std::string> TFootprintGenerator_Chip2PinSM::BodyColumns() const {
    // The outline columns, plus the two termination columns that set the band length of the
    // fallback body.
    std::vector<std::string> Columns = BodyOutlineColumns("Lmax", "Wmax");
    Columns.insert(Columns.end(), {"Tmin", "Tmax"});
    return Columns;
}

void TFootprintGenerator_Chip2PinSM::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TChip2PinSMFootprintDefinition& Fp = *FootprintDef();
    PlaceCentredLands(PcbComp, host::eRectangular);
    const long double CX = OriginX(), CY = OriginY();
    // The polarity dot is a silkscreen mark, so the silkscreen switch turns it off together with
    // the side lines.
    if (Fp.SilkscreenEnabled) {
        DrawOutlineSidesAlongAxis(PcbComp, Fp, CX, CY);
        DrawPolarityDot(PcbComp, Fp, CY);
    }
    DrawTwoTerminalCourtyard(PcbComp, Fp, CX, CY);
    DrawCentredAssemblyOutline(PcbComp, Fp, CX, CY, Fp.Aref, Fp.Bref);
    RequireBodyOutline("Lmax", "Wmax");
    // The box body is drawn only when the body is switched on and DrawStepModelBody returns false.
    if (Fp.ComponentBodyEnabled && !DrawStepModelBody(*this, PcbComp, CX, CY))
        DrawTerminatedBody(*this, PcbComp, CX, CY);
}

}  // namespace tessaly
