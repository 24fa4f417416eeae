/*
 * Generates two-land footprints for MELF diodes and resistors on the shared two-terminal
 * generator. The base calculates the lands from LandInputs and the fillet goals of the density
 * level. This class supplies those inputs, derives the component tolerances and heel spacings from
 * the package ranges, and sets silkscreen, courtyard, name and description from the resulting
 * Zmax, Gmin and Xmax. Drawing places the two lands, a silkscreen that differs for diodes and
 * resistors, the courtyard, the assembly outline and a body: the STEP model, or else stacked
 * cylinders. CompSubType picks the name prefix and type text, and a diode's Polarity picks the
 * cathode end.
 */
#include "families/melfcomponents/FootprintGenerator_MELFComponents.h"

#include <QImage>
#include <array>
#include <string>
#include <utility>
#include <vector>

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

// Captions after "MELF Component", and the instructions, in page order.
constexpr std::array<TPageText, 9> cPageTexts =
    TwoTerminalPageTexts({"Package Heel Spacing", "Enter the required heel spacing values."},
                         "Enter the required component tolerance values.");

// Indexed by CompSubType, diode at 0 and resistor at 1; IsKnownSubType is checked before each
// index into these two tables.
constexpr std::array<const char*, 2> cSubTypePrefixes = {"DIOMELF", "RESMELF"};
constexpr std::array<const char*, 2> cSubTypeTexts = {"MELF Diode", "MELF Resistor"};

bool IsKnownSubType(int32_t SubType) { return SubType == eMELFDiode || SubType == eMELFResistor; }

// The colours of the cylinders: cathode band, end caps, body.
struct TColour {
    uint8_t R, G, B;
};
// Index 1 serves both end caps, 0 the cathode band, 2 the body between the caps.
constexpr std::array<TColour, 3> MELFBodyColors = {{{128, 128, 128}, {192, 192, 192}, {240, 255, 255}}};

}  // namespace

// ---- Creation ----

TFootprintGenerator_MELFComponents::TFootprintGenerator_MELFComponents(
    const std::string& ADefsPrefix, const HostRef<host::IExternalForm>& AModelPainter,
    TExternalFormComponent* AModelPainterComponent, bool CreateFrames, TStoreMode AStoreMode)
    : TTwoTerminalGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    // Each new MELF generator starts with rectangular pads.
    SetPadShape(host::eRectangular);
    SetUpPages(cPageTexts, "MELF Component", "DIOMELF3516N", "MELFComponents", CreateFrames);
}

std::span<const TPageText> TFootprintGenerator_MELFComponents::PageTexts() { return cPageTexts; }

// ---- Texts ----

std::string TFootprintGenerator_MELFComponents::GetGeneratorName() { return "MELF"; }

std::string TFootprintGenerator_MELFComponents::GetGeneratorDescription() {
    return "MELF Components, 2-Pins";
}

std::string TFootprintGenerator_MELFComponents::GetIncludedPackages() { return "Diode, Resistor"; }

std::unique_ptr<QImage> TFootprintGenerator_MELFComponents::GetState_PackageBitmap() {
    return LoadPackageBitmap("MELFComponents_PACKAGE_BITMAP");
}

// ---- Calculation ----

TTwoTerminalInputs TFootprintGenerator_MELFComponents::LandInputs() {
    const TMELFComponentsPackageDefinition& Pkg = *PackageDef();
    // The outer span is the body length L, the inner span the heel spacing S and the terminal
    // width the diameter W; spans and lands round to 0.05, outlines to 0.01.
    return {.OuterSpanMin = Pkg.Lmin,
            .OuterSpanTolerance = Pkg.CL,
            .OuterGoal = Pkg.JTmin,
            .InnerSpanMax = Pkg.Smax,
            .InnerSpanTolerance = Pkg.CS,
            .InnerGoal = Pkg.JHmin,
            .TerminalWidthMin = Pkg.Wmin,
            .TerminalWidthTolerance = Pkg.CW,
            .SpanGrid = {0.05L},
            .LandGrid = {0.05L},
            .BodyLengthMax = Pkg.Lmax,
            .BodyWidthMax = Pkg.Wmax,
            .OutlineGrid = {0.01L}};
}

TTwoTerminalLandSources TFootprintGenerator_MELFComponents::LandSources() const {
    // The package columns the land spans and width come from; no column is named for the body
    // along or across.
    return {.Spans = {"Lmin", "Lmax", "Tmin", "Tmax", "JTmin", "JHmin"},
            .Width = {"Wmin", "Wmax", "JSmin"},
            .BodyAlong = {},
            .BodyAcross = {}};
}

std::vector<TPairReading> TFootprintGenerator_MELFComponents::PairReadings() const {
    return {cBodyLengthPair, cTerminationPair, cTerminalWidthPair};
}

TFilletGoalRow TFootprintGenerator_MELFComponents::FilletGoals(int32_t DensityLevel) {
    // DensityLevel indexes the table directly, so it must be a valid level index.
    return MELFFilletGoals[static_cast<size_t>(DensityLevel)];
}

void TFootprintGenerator_MELFComponents::Calc_CompTolerances() {
    TMELFComponentsPackageDefinition& Pkg = *PackageDef();
    // With CalculateCompTolerances off, CL, CS and CW keep their entered values.
    if (!FootprintDef()->CalculateCompTolerances) return;
    Pkg.CL = Range(Pkg.Lmin, Pkg.Lmax).Tolerance();
    // CS combines CL with the end-cap tolerance, so CL has to be set first.
    Pkg.CS = HeelSpacingTolerance(Pkg.CL, Range(Pkg.Tmin, Pkg.Tmax).Tolerance());
    Pkg.CW = Range(Pkg.Wmin, Pkg.Wmax).Tolerance();
}

void TFootprintGenerator_MELFComponents::Calc_HeelSpacings() {
    TMELFComponentsPackageDefinition& Pkg = *PackageDef();
    if (!FootprintDef()->CalculateHeelSpacings) return;
    // Example with the defaults: Lmin 3.3 and Tmax 0.55 give Smin = 3.3 - 1.1 = 2.2. Smax adds the
    // current CS and rounds to 0.01, so it depends on the tolerances already worked out.
    Pkg.Smin = Pkg.Lmin - 2 * Pkg.Tmax;
    Pkg.Smax = RoundToGrid(Pkg.Smin + Pkg.CS, 0.01L);
}

// An outline between the lands, at least 0.2 from each (0.4 from gaps of 0.81 up); none below 0.51.
void TFootprintGenerator_MELFComponents::Calc_SilkscreenValues() {
    TMELFComponentsFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    // Example: the default Gmin 2.0 gives R1 = 2.0 - 0.8 = 1.2; a Gmin of 0.6 gives 0.2.
    if (Fp.Gmin < 0.51L)
        Fp.R1ref = 0;
    else if (Fp.Gmin < 0.81L)
        Fp.R1ref = RoundUpToGrid(Fp.Gmin - 0.4L, 0.1L);
    else
        Fp.R1ref = RoundUpToGrid(Fp.Gmin - 0.8L, 0.1L);
    // R2 is the land width less 0.2, e.g. Xmax 1.9 gives 1.7; when no outline fits, both stay 0
    // together.
    Fp.R2ref = Fp.R1ref != 0 ? Fp.Xmax - 0.2L : 0;
}

void TFootprintGenerator_MELFComponents::Calc_CourtyardValues() {
    TMELFComponentsFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateCourtyard || Fp.CourtyardGiven) return;
    // Example: Zmax 4.6 and CYExcess 0.25 give V1 = 5.1, and Xmax 1.9 gives V2 = 2.4, the stored
    // defaults.
    Fp.V1ref = Fp.Zmax + 2 * Fp.CYExcess;
    Fp.V2ref = Fp.Xmax + 2 * Fp.CYExcess;
}

void TFootprintGenerator_MELFComponents::CalculateFootprintName() {
    TMELFComponentsFootprintDefinition& Fp = *FootprintDef();
    const TMELFComponentsPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    // An unknown subtype keeps whatever prefix was set before.
    if (IsKnownSubType(Fp.CompSubType)) SetPrefix(cSubTypePrefixes[static_cast<size_t>(Fp.CompSubType)]);
    // The name is the prefix, the mean length and mean diameter as tenths, and the density letter;
    // the default ranges give means of 3.5 and 1.65.
    Fp.Footprint = Prefix() + TenthsToStr(Range(Pkg.Lmin, Pkg.Lmax).Mean()) +
                   TenthsToStr(Range(Pkg.Wmin, Pkg.Wmax).Mean()) + Fp.DensityLevel;
}

void TFootprintGenerator_MELFComponents::CalculateFootprintDescription() {
    TMELFComponentsFootprintDefinition& Fp = *FootprintDef();
    const TMELFComponentsPackageDefinition& Pkg = *PackageDef();
    // Nothing is written while naming is off or the package's density level fails the check, so
    // the old description stays.
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    const std::string Type =
        IsKnownSubType(Fp.CompSubType) ? cSubTypeTexts[static_cast<size_t>(Fp.CompSubType)] : "";
    // The pad count comes from the named pads, not a fixed two.
    Fp.Description = TwoTerminalDescription(Type, NamedPads()->Count(), Range(Pkg.Lmin, Pkg.Lmax).Mean(),
                                            Range(Pkg.Wmin, Pkg.Wmax).Mean(), Pkg.DensityLevel);
}

// ---- Drawing ----

std::string TFootprintGenerator_MELFComponents::GetModelParameters() {
    const TMELFComponentsPackageDefinition& Pkg = *PackageDef();
    const TMELFComponentsFootprintDefinition& Fp = *FootprintDef();
    TModelParameters Parameters;
    // Means of the package ranges; the lead width is the mean end-cap length.
    Parameters.Length(cStepParameter_BodyLength, Mean(Pkg.Lmin, Pkg.Lmax))
        .Length(cStepParameter_BodyWidth, Mean(Pkg.Wmin, Pkg.Wmax))
        .Length(cStepParameter_LeadWidth, Mean(Pkg.Tmin, Pkg.Tmax));
    // The modeler reads the cathode pin here; a resistor has none.
    if (Fp.CompSubType == eMELFResistor)
        Parameters.Integer(cStepParameter_PinCount, 0);
    else
        Parameters.Text(cStepParameter_PinCount, Fp.Polarity);
    return Parameters.Str();
}

void TFootprintGenerator_MELFComponents::DrawCylinderBody(const HostRef<host::IPCB_LibComponent>& PcbComp) {
    const TMELFComponentsPackageDefinition& Pkg = *PackageDef();
    const TMELFComponentsFootprintDefinition& Fp = *FootprintDef();
    const long double OX = OriginX(), OY = OriginY();
    // Example: Wmax 1.7 gives R = 0.85 and Ri = 0.82, each rounded up to 0.005.
    const long double R = RoundUpToGrid(Pkg.Wmax / 2, 0.005L);           // the end caps' radius
    const long double Ri = RoundUpToGrid(Pkg.Wmax / 2 - 0.03L, 0.005L);  // the body's
    const long double Tc = RoundUpToGrid(Pkg.Tmax, 0.01L);
    // With Lmax 3.7 and R 0.85, Left below is OX - 1.85 + 0.85 = OX - 1.0.
    const long double Lb = RoundUpToGrid(Pkg.Lmax, 0.01L);
    const long double Left = OX - Lb / 2 + R;  // the routine moves a cylinder's left end to X - Radius
    const auto Cylinder = [&](long double Radius, long double Length, long double X, long double Standoff,
                              const TColour& Colour) {
        CreateRotatedCylinderBodyInComponent(PcbComp, Radius, Length, X, OY, Standoff, 0, 90, 0, Colour.R,
                                             Colour.G, Colour.B, host::eBoardSide_Top, Fp.ComponentBodyLayer);
    };
    // A cylinder of no radius names the diameter's column; one of no length, those of its length.
    const auto Faulty = [](long double Radius, std::vector<std::string> Length) {
        return CylinderFaultColumns(Radius, {"Wmax"}, std::move(Length));
    };
    // The left end cap; the body and band standoffs below sit lower than this 2R by half their
    // radius difference.
    DrawBodiesOf(Faulty(R, {"Tmax"}), [&] { Cylinder(R, Tc, Left, 2 * R, MELFBodyColors[1]); });
    // The band, a hair thicker than the body, 0.6 to 1.2 from the cathode's end cap.
    if (Fp.CompSubType == eMELFDiode && (Fp.Polarity == "1" || Fp.Polarity == "2")) {
        // Example: R 0.85 and Ri 0.82 give Step = 0.029, and the band's radius Ri + 0.001 = 0.821.
        const long double Step = R - Ri - 0.001L;
        const long double X =
            Fp.Polarity == "1" ? Left + Tc - Step + 0.6L : Left + Lb - Tc - 0.6L - 0.6L - 0.029L;
        // Only the diameter's column is named when the band cannot be drawn.
        DrawBodiesOf({"Wmax"}, [&] { Cylinder(Ri + 0.001L, 0.6L, X, 2 * R - Step / 2, MELFBodyColors[0]); });
    }
    DrawBodiesOf(Faulty(Ri, {"Lmax", "Tmax"}), [&] {
        // The body fills the space between the caps, e.g. 3.7 - 2 x 0.55 = 2.6 long, moved left by
        // R - Ri.
        Cylinder(Ri, Lb - 2 * Tc, Left + Tc - (R - Ri), 2 * R - (R - Ri) / 2, MELFBodyColors[2]);
    });
    // The right end cap, starting where the body ends at Left + Lb - Tc.
    DrawBodiesOf(Faulty(R, {"Tmax"}), [&] { Cylinder(R, Tc, Left + Lb - Tc, 2 * R, MELFBodyColors[1]); });
}

namespace {

// The cathode end of a diode's outline O: a line across it, and a fill inside it when the outline
// is long enough.
void DrawCathodeEnd(const HostRef<host::IPCB_LibComponent>& PcbComp,
                    const TMELFComponentsFootprintDefinition& Fp, const TOutline& O) {
    const long double S = Fp.SilkscreenWidth;
    HostRef<host::IPCB_Fill> Fill;
    if (Fp.Polarity == "1") {
        // The 0.55 fill inside the outline is added only when R1 exceeds 0.55.
        if (Fp.R1ref > 0.55L)
            CreateFillInComponent(PcbComp, eV6_TopOverlay, Fill, O.Left, O.Top, O.Left + 0.55L, O.Bottom);
        // Pin 1 marks the outline's left edge, pin 2 its right; any other Polarity draws nothing.
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, O.Left, O.Top, O.Left, O.Bottom, S);
    } else if (Fp.Polarity == "2") {
        if (Fp.R1ref > 0.55L)
            CreateFillInComponent(PcbComp, eV6_TopOverlay, Fill, O.Right - 0.55L, O.Top, O.Right, O.Bottom);
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, O.Right, O.Top, O.Right, O.Bottom, S);
    }
}

// A resistor's outline is closed. A diode's marks its cathode end inside the outline when the gap
// leaves room, else with the bar beside the cathode land.
void DrawSilkscreen(const HostRef<host::IPCB_LibComponent>& PcbComp,
                    const TMELFComponentsFootprintDefinition& Fp, long double OX, long double OY) {
    const long double S = Fp.SilkscreenWidth;
    // An empty result means no outline to close or mark.
    const std::optional<TOutline> O = DrawOutlineSidesAlongAxis(PcbComp, Fp, OX, OY);
    // A resistor's outline is closed with tracks on both end edges.
    if (O && Fp.CompSubType == eMELFResistor) {
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, O->Left, O->Top, O->Left, O->Bottom, S);
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, O->Right, O->Top, O->Right, O->Bottom, S);
        return;
    }
    // Any subtype other than diode or resistor keeps only the sides drawn above.
    if (Fp.CompSubType != eMELFDiode) return;
    // The end is marked inside only when the gap exceeds R1 and, less 0.4, still covers R1 plus a
    // line width; e.g. Gmin 2.0, R1 1.2 and width 0.2 give 1.6 >= 1.4. Otherwise, also without an
    // outline, the bar goes beside the cathode land.
    if (O && Fp.Gmin > Fp.R1ref && Fp.Gmin - 0.4L >= Fp.R1ref + S)
        DrawCathodeEnd(PcbComp, Fp, *O);
    else
        DrawPolarityBar(PcbComp, Fp, {Fp.Cref, Fp.Xmax, Fp.Yref}, OY, Fp.Polarity);
}

}  // namespace

void TFootprintGenerator_MELFComponents::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    // Raises before any primitive is placed when the values cannot be drawn.
    RequireDrawableValues();

    const TMELFComponentsFootprintDefinition& Fp = *FootprintDef();
    PlaceCentredLands(PcbComp, Fp.PadShape);
    const long double OX = OriginX(), OY = OriginY();
    if (Fp.SilkscreenEnabled) DrawSilkscreen(PcbComp, Fp, OX, OY);
    DrawTwoTerminalCourtyard(PcbComp, Fp, OX, OY);
    DrawCentredAssemblyOutline(PcbComp, Fp, OX, OY, Fp.Aref, Fp.Bref);
    // The cylinders are drawn only when no STEP model body was placed.
    if (Fp.ComponentBodyEnabled && !DrawStepModelBody(*this, PcbComp, OX, OY)) DrawCylinderBody(PcbComp);
}

// A cylinder lying on the board is as high as it is wide.
void TFootprintGenerator_MELFComponents::AdoptPackageValues() {
    // Set before the base step runs, so it sees the height already equal to the diameter.
    PackageDef()->Amax = PackageDef()->Wmax;
    TTwoTerminalGenerator::AdoptPackageValues();
}

}  // namespace tessaly
