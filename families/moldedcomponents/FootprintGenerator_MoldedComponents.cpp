/*
 * Computes and draws the land pattern of molded two-terminal parts on the shared two-terminal
 * chain. The family supplies the chain's inputs from the package record, its fillet goal row per
 * density level, and its own tolerance, heel-spacing, silkscreen and courtyard steps. It also
 * supplies the name and description, the 3D model parameters and the drawing order. Each Calc_
 * step returns at once when its switch is off. The silkscreen and courtyard steps also keep values
 * the user gave.
 */
#include "families/moldedcomponents/FootprintGenerator_MoldedComponents.h"

#include <QImage>
#include <array>

#include "core/FamilyChecks.h"
#include "core/FootprintDrawing.h"
#include "core/FootprintUtilities.h"
#include "core/GridRounding.h"
#include "core/RunModeler.h"

namespace tessaly {

using host::HostRef;

namespace {

// Captions after "Molded Component", and the instructions, in page order.
constexpr std::array<TPageText, 9> cPageTexts =
    TwoTerminalPageTexts({"Package Toe Spacing", "Enter the required heel spacing values."},
                         "Enter the required component tolerance values.");

// Indexed by CompSubType, so the order must follow the enum values 0..2; IsKnownSubType guards
// each index.
constexpr std::array<const char*, 3> cSubTypePrefixes = {"CAPM", "INDM", "DIOM"};
constexpr std::array<const char*, 3> cSubTypeTexts = {"Molded Capacitor", "Molded Inductor", "Molded Diode"};

bool IsKnownSubType(int32_t SubType) { return SubType >= eMoldedCapacitor && SubType <= eMoldedDiode; }

// The family rounds its lands and outlines with halves to even, without the grid routine's nudge.
constexpr TLandGrid cLandGrid = {0.05L, eLandRounding_HalfEven};
// Lands snap to 0.05 and outlines to 0.01, both rounding halves to even.
constexpr TLandGrid cOutlineGrid = {0.01L, eLandRounding_HalfEven};

// 6 degrees: the double nearest to pi / 30.
constexpr double cDraftAngle = 0.10471975511965978;

}  // namespace

// ---- Creation ----

TFootprintGenerator_MoldedComponents::TFootprintGenerator_MoldedComponents(
    const std::string& ADefsPrefix, const HostRef<host::IExternalForm>& AModelPainter,
    TExternalFormComponent* AModelPainterComponent, bool CreateFrames, TStoreMode AStoreMode)
    : TTwoTerminalGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    SetPadShape(host::eRectangular);
    // Rectangular pads. The start name fits the start record: a 3.2 x 1.6 capacitor, 1.8 high,
    // density N.
    SetUpPages(cPageTexts, "Molded Component", "CAPM3216X18N", "MoldedComponents", CreateFrames);
}

std::span<const TPageText> TFootprintGenerator_MoldedComponents::PageTexts() { return cPageTexts; }

// ---- Texts ----

std::string TFootprintGenerator_MoldedComponents::GetGeneratorName() { return "MOLDED"; }

std::string TFootprintGenerator_MoldedComponents::GetGeneratorDescription() {
    return "Molded Components, 2-Pins";
}

std::string TFootprintGenerator_MoldedComponents::GetIncludedPackages() {
    return "Capacitor, Inductor, Diode";
}

std::unique_ptr<QImage> TFootprintGenerator_MoldedComponents::GetState_PackageBitmap() {
    return LoadPackageBitmap("MoldedComponents_PACKAGE_BITMAP");
}

// ---- Calculation ----

TTwoTerminalInputs TFootprintGenerator_MoldedComponents::LandInputs() {
    // The outer span is the body length with the heel goal; the inner span is the spacing S with
    // the toe goal. The land width comes from the termination width TW.
    const TMoldedComponentsPackageDefinition& Pkg = *PackageDef();
    // The heel fillet forms at the body's end, the toe fillet under the body.
    return {.OuterSpanMin = Pkg.Lmin,
            .OuterSpanTolerance = Pkg.CL,
            .OuterGoal = Pkg.JHmin,
            .InnerSpanMax = Pkg.Smax,
            .InnerSpanTolerance = Pkg.CS,
            .InnerGoal = Pkg.JTmin,
            .TerminalWidthMin = Pkg.TWmin,
            .TerminalWidthTolerance = Pkg.CTW,
            .SpanGrid = cLandGrid,
            .LandGrid = cLandGrid,
            .BodyLengthMax = Pkg.Lmax,
            .BodyWidthMax = Pkg.Wmax,
            .OutlineGrid = cOutlineGrid};
}

// The heel goal at the outer span, the toe goal at the inner one.
TTwoTerminalLandSources TFootprintGenerator_MoldedComponents::LandSources() const {
    // Column names used in messages about lands that cannot be drawn; nothing along the body, Wmax
    // across it.
    return {.Spans = {"Lmin", "Lmax", "Tmin", "Tmax", "JHmin", "JTmin"},
            .Width = {"TWmin", "TWmax", "JSmin"},
            .BodyAlong = {},
            .BodyAcross = {"Wmax"}};
}

// TW is compared, since TWmin alone feeds the land width.
std::vector<TPairReading> TFootprintGenerator_MoldedComponents::PairReadings() const {
    return {cBodyLengthPair,
            cTerminationPair,
            {"TWmin", "TWmax", TPairReadingKind::eCompared,
             "`TWmin` is read on its own beside the tolerance of TW, for the land width X"},
            cBodyWidthPair};
}

TFilletGoalRow TFootprintGenerator_MoldedComponents::FilletGoals(int32_t DensityLevel) {
    // Indexes the table directly, so the level must already lie within its rows.
    return MoldedBodyFilletGoals[static_cast<size_t>(DensityLevel)];
}

void TFootprintGenerator_MoldedComponents::Calc_CompTolerances() {
    TMoldedComponentsPackageDefinition& Pkg = *PackageDef();
    if (!FootprintDef()->CalculateCompTolerances) return;
    // CS combines the length tolerance with the tolerance of T, as S spans the length less both
    // terminations.
    Pkg.CL = Range(Pkg.Lmin, Pkg.Lmax).Tolerance();
    Pkg.CS = HeelSpacingTolerance(Pkg.CL, Range(Pkg.Tmin, Pkg.Tmax).Tolerance());
    Pkg.CTW = Range(Pkg.TWmin, Pkg.TWmax).Tolerance();
}

void TFootprintGenerator_MoldedComponents::Calc_HeelSpacings() {
    TMoldedComponentsPackageDefinition& Pkg = *PackageDef();
    if (!FootprintDef()->CalculateHeelSpacings) return;
    // With the start values, Smin = 3.0 − 2 × 1.1 = 0.8, and Smax = 0.8 + 0.94 = 1.74.
    Pkg.Smin = Pkg.Lmin - 2 * Pkg.Tmax;
    Pkg.Smax = Pkg.Smin + Pkg.CS;
}

// An outline round the body when the body stands out beside the lands; else lines between the
// lands once the gap leaves room for them. Rounding up tolerates the binary noise of the stored
// sizes (1.8 stays 1.8).
void TFootprintGenerator_MoldedComponents::Calc_SilkscreenValues() {
    TMoldedComponentsFootprintDefinition& Fp = *FootprintDef();
    const TMoldedComponentsPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    // If the body stands out beside the lands, the outline takes the body, rounded up to 0.1.
    // Otherwise a gap below 0.9 draws nothing (R1 0). Otherwise the lines sit in the gap, e.g. G
    // 1.2 gives R1 0.4.
    if (Pkg.Wmax > Fp.SilkscreenWidth + Fp.Xmax + 0.39L)
        Fp.R1ref = CeilToGridOnGrid(Pkg.Lmax, 0.1L);
    else if (Fp.Gmin < 0.9L)
        Fp.R1ref = 0;
    else
        Fp.R1ref = Fp.Gmin - 0.8L;
    // R2 is kept at zero whenever R1 is, so no half outline remains.
    Fp.R2ref = Fp.R1ref != 0 ? CeilToGridOnGrid(Pkg.Wmax, 0.1L) : 0;
}

void TFootprintGenerator_MoldedComponents::Calc_CourtyardValues() {
    TMoldedComponentsFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateCourtyard || Fp.CourtyardGiven) return;
    // With the start values: V1 = 4.6 + 2 × 0.25 = 5.1, and V2 = 1.8 + 0.5 = 2.3 after rounding up
    // to 0.1.
    Fp.V1ref = Fp.Zmax + 2 * Fp.CYExcess;
    Fp.V2ref = CeilToGridOnGrid(PackageDef()->Wmax + 2 * Fp.CYExcess, 0.1L);
}

void TFootprintGenerator_MoldedComponents::CalculateFootprintName() {
    TMoldedComponentsFootprintDefinition& Fp = *FootprintDef();
    const TMoldedComponentsPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    if (IsKnownSubType(Fp.CompSubType)) {
        std::string Prefix = cSubTypePrefixes[static_cast<size_t>(Fp.CompSubType)];
        // A capacitor with a polarity pin gets the prefix CAPMP; an unknown kind keeps the prefix
        // already set.
        if (Fp.CompSubType == eMoldedCapacitor && !Fp.Polarity.empty()) Prefix += "P";
        SetPrefix(Prefix);
    }
    // The name uses the mean length and width, the height Amax and the density letter, e.g.
    // CAPM3216X18N.
    Fp.Footprint = TwoTerminalName(Prefix(), Range(Pkg.Lmin, Pkg.Lmax).Mean(),
                                   Range(Pkg.Wmin, Pkg.Wmax).Mean(), Pkg.Amax, Fp.DensityLevel);
}

void TFootprintGenerator_MoldedComponents::CalculateFootprintDescription() {
    TMoldedComponentsFootprintDefinition& Fp = *FootprintDef();
    const TMoldedComponentsPackageDefinition& Pkg = *PackageDef();
    // No description while the switch is off or the density level fails its check.
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    const std::string Type =
        IsKnownSubType(Fp.CompSubType) ? cSubTypeTexts[static_cast<size_t>(Fp.CompSubType)] : "";
    // An unknown kind gives an empty type text; the pin count is the number of named pads.
    Fp.Description = TwoTerminalDescription(Type, NamedPads()->Count(), Range(Pkg.Lmin, Pkg.Lmax).Mean(),
                                            Range(Pkg.Wmin, Pkg.Wmax).Mean(), Pkg.DensityLevel);
}

// ---- Drawing ----

std::string TFootprintGenerator_MoldedComponents::GetModelParameters() {
    const TMoldedComponentsPackageDefinition& Pkg = *PackageDef();
    const TMoldedComponentsFootprintDefinition& Fp = *FootprintDef();
    // A body resting on the board gets the modeler's least standoff.
    const long double Standoff = static_cast<double>(Pkg.A1min) >= 0.2 ? Pkg.A1min : 0.25L;
    return TModelParameters()
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_StandoffHeight, Standoff)
        .Length(cStepParameter_BodyWidth, Fp.ComponentBodyWidth)
        .Length(cStepParameter_BodyLength, Fp.ComponentBodyLength)
        .Length(cStepParameter_FilletRadius, 0.08L)
        .Length(cStepParameter_DraftAngle, cDraftAngle)
        .Length(cStepParameter_LeadWidth, Mean(Pkg.TWmin, Pkg.TWmax))
        .Length(cStepParameter_LeadLength, Mean(Pkg.Tmin, Pkg.Tmax))
        .Length(cStepParameter_LeadThickness, 0.2L)
        .Str();
}

std::vector<std::string> TFootprintGenerator_MoldedComponents::BodyColumns() const {
    return BodyOutlineColumns("Lmax", "Wmax");
}

void TFootprintGenerator_MoldedComponents::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    // Runs before any land or outline is placed.
    RequireDrawableValues();

    const TMoldedComponentsPackageDefinition& Pkg = *PackageDef();
    const TMoldedComponentsFootprintDefinition& Fp = *FootprintDef();

    PlaceCentredLands(PcbComp, Fp.PadShape);
    const long double OX = OriginX(), OY = OriginY();
    // The silkscreen outline and polarity dot are placed from the centre distance and the land
    // width and length.
    if (Fp.SilkscreenEnabled)
        DrawOutlineAndPolarityDot(PcbComp, Fp, {Fp.Cref, Fp.Xmax, Fp.Yref}, OX, OY, Fp.Polarity);
    DrawTwoTerminalCourtyard(PcbComp, Fp, OX, OY);
    DrawCentredAssemblyOutline(PcbComp, Fp, OX, OY, Fp.Aref, Fp.Bref);
    DrawAssemblyPolarityBand(PcbComp, Fp, OX, OY, Fp.Polarity);
    // Checked just before the body, the only step that needs Lmax and Wmax as an outline.
    RequireBodyOutline("Lmax", "Wmax");
    DrawCentredComponentBody(*this, PcbComp, OX, OY, Pkg.A1min, Pkg.Amax);
}

}  // namespace tessaly
