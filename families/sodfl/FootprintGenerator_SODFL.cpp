/*
 * Supplies the SODFL specifics to the two-terminal generator: page texts, names, the package
 * values that size the lands, fillet goals and courtyard excess per density level, tolerances,
 * heel spacing, silkscreen, courtyard, name, description, model parameters and drawing.
 * Calc_ValuesFromFillets runs the land steps before the outlines. The silkscreen reads Xmax, and
 * the courtyard reads Zmax and the excess computed just before it.
 */
#include "families/sodfl/FootprintGenerator_SODFL.h"

#include <QImage>
#include <array>

#include "core/FamilyChecks.h"
#include "core/FamilyConventions.h"
#include "core/FootprintDrawing.h"
#include "core/FootprintUtilities.h"
#include "core/GridRounding.h"
#include "core/NameFigures.h"
#include "core/RunModeler.h"
#include "core/base/NumberText.h"

namespace tessaly {

using host::HostRef;

namespace {

// Captions after "SODFL", and the instructions, in page order.
constexpr std::array<TPageText, 9> cPageTexts =
    TwoTerminalPageTexts(cPage_HeelSpacing, "Enter the required package values.");

// Far below any tolerance a body is made to, far above the rounding error of a land width.
constexpr long double cSizeNoise = 1e-9L;

}  // namespace

// ---- Creation ----

TFootprintGenerator_SODFL::TFootprintGenerator_SODFL(const std::string& ADefsPrefix,
                                                     const HostRef<host::IExternalForm>& AModelPainter,
                                                     TExternalFormComponent* AModelPainterComponent,
                                                     bool CreateFrames, TStoreMode AStoreMode)
    : TTwoTerminalGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    SetUpPages(cPageTexts, "SODFL", "SODFL127P600-8N", "SODFL", CreateFrames);
}

std::span<const TPageText> TFootprintGenerator_SODFL::PageTexts() { return cPageTexts; }

// ---- Texts ----

std::string TFootprintGenerator_SODFL::GetGeneratorName() { return "SODFL"; }

std::string TFootprintGenerator_SODFL::GetGeneratorDescription() { return "Small Outline Diode, Flat Lead"; }

std::string TFootprintGenerator_SODFL::GetIncludedPackages() { return "SODFL"; }

std::unique_ptr<QImage> TFootprintGenerator_SODFL::GetState_PackageBitmap() {
    return LoadPackageBitmap("SODFL_PACKAGE_BITMAP");
}

// ---- Calculation ----

TTwoTerminalInputs TFootprintGenerator_SODFL::LandInputs() {
    // The outer span uses E at its minimum with tolerance CE, and the inner span uses S at its
    // maximum with CS. The terminal width uses b at its minimum with CB. The spans and lands sit
    // on a 0.05 grid, the outlines on 0.01.
    const TSODFLPackageDefinition& Pkg = *PackageDef();
    // The lead span for Z; the body E1 x D for the outlines.
    return {.OuterSpanMin = Pkg.Emin,
            .OuterSpanTolerance = Pkg.CE,
            .OuterGoal = Pkg.JTmin,
            .InnerSpanMax = Pkg.Smax,
            .InnerSpanTolerance = Pkg.CS,
            .InnerGoal = Pkg.JHmin,
            .TerminalWidthMin = Pkg.Bmin,
            .TerminalWidthTolerance = Pkg.CB,
            .SpanGrid = {0.05L},
            .LandGrid = {0.05L},
            .BodyLengthMax = Pkg.E1max,
            .BodyWidthMax = Pkg.Dmax,
            .OutlineGrid = {0.01L}};
}

// The lead span and the leads' length along the axis, their width across it.
TTwoTerminalLandSources TFootprintGenerator_SODFL::LandSources() const {
    return {.Spans = {"Emin", "Emax", "Lmin", "Lmax", "JTmin", "JHmin"},
            .Width = {"Bmin", "Bmax", "JSmin"},
            .BodyAlong = {"E1max"},
            .BodyAcross = {"Dmax"}};
}

std::vector<TPairReading> TFootprintGenerator_SODFL::PairReadings() const {
    return {
        {"Emin", "Emax", TPairReadingKind::eCompared,
         "`Emin` is read on its own beside the tolerance of E, for the outer land span Z and the heel "
         "spacing S"},
        {"Lmin", "Lmax", TPairReadingKind::eCompared,
         "`Lmax` is read on its own beside the tolerance of L, for the heel spacing S and so the inner land "
         "span G"},
        {"Bmin", "Bmax", TPairReadingKind::eCompared,
         "`Bmin` is read on its own beside the tolerance of B, for the land width X"},
        {"Dmin", "Dmax", TPairReadingKind::eCompared,
         "`Dmax` by itself sizes the body, its outlines and the courtyard; read as its mean for the "
         "description"},
        {"E1min", "E1max", TPairReadingKind::eCompared,
         "`E1max` by itself sizes the body and its outlines along the lead axis"}};
}

TFilletGoalRow TFootprintGenerator_SODFL::FilletGoals(int32_t DensityLevel) {
    // Picks the row of small-chip goals at the level's index.
    return SmallChipFilletGoals[static_cast<size_t>(DensityLevel)];
}

bool TFootprintGenerator_SODFL::GetState_FilletValues(int32_t DensityLevel) {
    // On failure the prefix is left unchanged and false is returned.
    if (!TakeFilletGoals(*this, SmallChipFilletGoals, DensityLevel, FootprintDef()->DensityLevel))
        return false;
    SetPrefix("SODFL");
    return true;
}

// The courtyard excess shrinks by level: A gives 0.2, B 0.15, C 0.1, and any other level 0.05.
long double TFootprintGenerator_SODFL::GetCourtyardExcessForDensityLevel(int32_t DensityLevel) {
    switch (DensityLevel) {
        case eDensityLevelA:
            return 0.2L;
        case eDensityLevelB:
            return 0.15L;
        case eDensityLevelC:
            return 0.1L;
        default:
            return 0.05L;
    }
}

void TFootprintGenerator_SODFL::Calc_CompTolerances() {
    TSODFLPackageDefinition& Pkg = *PackageDef();
    // Only runs when tolerances are to be calculated. CS combines CE with the tolerance of L, so
    // CE has to be set first.
    if (!FootprintDef()->CalculateCompTolerances) return;
    Pkg.CE = Range(Pkg.Emin, Pkg.Emax).Tolerance();
    Pkg.CS = HeelSpacingTolerance(Pkg.CE, Range(Pkg.Lmin, Pkg.Lmax).Tolerance());
    Pkg.CB = Range(Pkg.Bmin, Pkg.Bmax).Tolerance();
}

void TFootprintGenerator_SODFL::Calc_HeelSpacings() {
    TSODFLPackageDefinition& Pkg = *PackageDef();
    const TSODFLFootprintDefinition& Fp = *FootprintDef();
    // Skipped when G is given, so S is not recomputed. For example, with the defaults, Emin 5.1
    // and Lmax 1.5 give Smin 2.1, and Smax is 2.1 plus CS.
    if (!Fp.CalculateHeelSpacings || Fp.GminGiven) return;
    Pkg.Smin = Pkg.Emin - 2 * Pkg.Lmax;
    Pkg.Smax = Pkg.Smin + Pkg.CS;
}

void TFootprintGenerator_SODFL::Calc_ValuesFromFillets() {
    if (!FootprintDef()->CalculateFootprintValuesFromFillets) return;
    Calc_Zmax();
    Calc_Gmin();
    Calc_Xmax();
    Calc_Yref();
    Calc_Cref();
    Calc_SilkscreenValues();
    Calc_CourtyardExcess();
    Calc_CourtyardValues();
}

// The body outlined when it stands out 0.8 beside the lands; a body exactly 0.8 wider still is,
// whatever the binary noise of the land width. Otherwise no outline, and the length stays.
void TFootprintGenerator_SODFL::Calc_SilkscreenValues() {
    TSODFLFootprintDefinition& Fp = *FootprintDef();
    const TSODFLPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    // With the defaults, Dmax 3.95 against X 1.0 + 0.8 = 1.8 passes, so R1 becomes E1max on a 0.1
    // grid. When the test fails, R1 becomes 0 and R2 keeps its value.
    Fp.R1ref = Pkg.Dmax + cSizeNoise >= Fp.Xmax + 0.8L ? RoundToGrid(Pkg.E1max, 0.1L) : 0;
    if (Fp.R1ref != 0) Fp.R2ref = RoundToGrid(Pkg.Dmax, 0.1L);
}

void TFootprintGenerator_SODFL::Calc_CourtyardValues() {
    TSODFLFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateCourtyard || Fp.CourtyardGiven) return;
    // V1 is not rounded, but V2 is rounded to 0.1. For example, Z 8.2 with an excess of 0.15 gives
    // V1 = 8.5.
    Fp.V1ref = Fp.Zmax + 2 * Fp.CYExcess;
    Fp.V2ref = RoundToGrid(PackageDef()->Dmax + 2 * Fp.CYExcess, 0.1L);
}

void TFootprintGenerator_SODFL::CalculateFootprintName() {
    TSODFLFootprintDefinition& Fp = *FootprintDef();
    const TSODFLPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    // The name is built from the mean lead span, the height, the pad count and the density letter,
    // joined by "X" and "-".
    Fp.Footprint = "SODFL" + IntToStr(DecimalHundredths(Range(Pkg.Emin, Pkg.Emax).Mean())) + "X" +
                   IntToStr(DecimalHundredths(Pkg.Amax)) + "-" + IntToStr(NamedPads()->Count()) +
                   Fp.DensityLevel;
}

// The second body figure is the lead span.
void TFootprintGenerator_SODFL::CalculateFootprintDescription() {
    TSODFLFootprintDefinition& Fp = *FootprintDef();
    const TSODFLPackageDefinition& Pkg = *PackageDef();
    // The description is left as it is when the package's density level fails its check.
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    Fp.Description = TwoTerminalDescription(Prefix(), NamedPads()->Count(), Range(Pkg.Dmin, Pkg.Dmax).Mean(),
                                            Range(Pkg.Emin, Pkg.Emax).Mean(), Pkg.DensityLevel);
}

// ---- Drawing ----

std::string TFootprintGenerator_SODFL::GetModelParameters() {
    const TSODFLPackageDefinition& Pkg = *PackageDef();
    const TSODFLFootprintDefinition& Fp = *FootprintDef();
    // The standoff is always 0 and the lead thickness is fixed at 0.2. The other leads take their
    // means.
    return TModelParameters()
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_StandoffHeight, 0)
        .Length(cStepParameter_BodyWidth, Fp.ComponentBodyWidth)
        .Length(cStepParameter_BodyLength, Fp.ComponentBodyLength)
        .Length(cStepParameter_LeadSpan, Mean(Pkg.Emin, Pkg.Emax))
        .Length(cStepParameter_LeadWidth, Mean(Pkg.Bmin, Pkg.Bmax))
        .Length(cStepParameter_LeadLength, Mean(Pkg.Lmin, Pkg.Lmax))
        .Length(cStepParameter_LeadThickness, 0.2L)
        .Str();
}

std::vector<std::string> TFootprintGenerator_SODFL::BodyColumns() const {
    return BodyOutlineColumns("E1max", "Dmax");
}

void TFootprintGenerator_SODFL::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TSODFLPackageDefinition& Pkg = *PackageDef();
    const TSODFLFootprintDefinition& Fp = *FootprintDef();
    const TLandPair Lands{Fp.Cref, Fp.Xmax, Fp.Yref};
    // The origin sits half the land centre distance along x.
    const long double OX = Fp.Cref / 2;
    const long double OY = 0;
    SetOriginX(OX);
    SetOriginY(OY);

    // Always rectangular, whatever the pad shape says.
    PlaceTwoTerminalLands(PcbComp, host::eRectangular, Lands.C, Lands.X, Lands.Y, OY);
    // The dot marks the cathode, land 1.
    if (Fp.SilkscreenEnabled) DrawOutlineAndPolarityDot(PcbComp, Fp, Lands, OX, OY, "1");
    DrawCentredCourtyard(PcbComp, Fp, OX, OY);
    DrawCentredAssemblyOutline(PcbComp, Fp, OX, OY, Fp.Aref, Fp.Bref);
    // The body from the board to the package's height, whatever the footprint's standoff says.
    RequireBodyOutline("E1max", "Dmax");
    // The body is drawn from a base of 0 up to Amax.
    DrawCentredComponentBody(*this, PcbComp, OX, OY, 0, Pkg.Amax);
}

}  // namespace tessaly
