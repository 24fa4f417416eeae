/*
 * Implements the SON generator on the two-row no-lead generator. The constructor hands the base
 * fresh SON records, the page texts, the prefix and a sample name, and creates the pages last.
 * CalculateEverything checks the package values and, only if they pass, runs a fixed chain:
 * tolerances, heel spacing, fillet goals, the spans Z and G, the pads, then outlines, fills, name
 * and description. The overrides supply the base with SON's pad columns, land goals and the two
 * spans: the smallest body for Z and the largest heel spacing for G.
 */
#include "families/son/FootprintGenerator_SON.h"

#include <QImage>

#include "core/FootprintUtilities.h"
#include "core/GridRounding.h"
#include "core/Ipc7351.h"
#include "core/RunModeler.h"
#include "families/kits/nolead/NoLeadKit.h"

namespace tessaly {

namespace {

// The pads' width from the terminal width and the side goal; their length from the spans of the
// body and the terminals and the toe and heel goals.
constexpr std::string_view cPadWidthColumns[] = {"Bmin", "Bmax", "JSmin", "F", "P"};
// F and P appear in both lists, as they take part in the pad width as well as the pad length.
constexpr std::string_view cPadLengthColumns[] = {"Emin", "Emax", "Lmin", "Lmax", "JTmin", "JHmin", "F", "P"};

}  // namespace

TFootprintGenerator_SON::TFootprintGenerator_SON(const std::string& ADefsPrefix,
                                                 const host::HostRef<host::IExternalForm>& AModelPainter,
                                                 TExternalFormComponent* AModelPainterComponent,
                                                 bool CreateFrames, TStoreMode AStoreMode)
    : TDualNoLeadGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames,
                           std::make_unique<TSONPackageDefinition>(),
                           std::make_unique<TSONFootprintDefinition>(), AStoreMode, DualNoLeadPageTexts(true),
                           "SON", "SON127P600-8N") {
    // Last: the first page runs the chain on the records as they now are.
    if (CreateFrames) CreatePages("SON");
}

std::string TFootprintGenerator_SON::GetGeneratorName() { return "SON"; }

std::string TFootprintGenerator_SON::GetGeneratorDescription() { return "Small Outline Non-lead"; }

std::string TFootprintGenerator_SON::GetIncludedPackages() { return "SON, SON Exposed Pad"; }

std::unique_ptr<QImage> TFootprintGenerator_SON::GetState_PackageBitmap() {
    return LoadPackageBitmap("SON_PACKAGE_BITMAP");
}

// Both checks record into the same TValueChecks and both always run, so a failing record check
// still lets the no-lead checks report; the result is their joint pass.
bool TFootprintGenerator_SON::CheckPackageValues() {
    TValueChecks Checks(*this);
    Checks.PackageRecord(*PackageDef());
    CheckDualNoLeadPackageValues(Checks);
    return Checks.Passed();
}

void TFootprintGenerator_SON::CalculateEverything() {
    // With a refused check StartChain gets false and the method returns before any step, leaving
    // the records as they were.
    if (!StartChain(CheckPackageValues())) return;

    // The footprint's pin count is copied before any step that reads the footprint record.
    FootprintDef()->PinCount = PackageDef()->PinCount;
    Calc_DefaultTolerances();
    Calc_CourtyardExcess();
    Calc_CompTolerances();
    // The heel spacing comes before Zmax and Gmin because G starts from Smax through InnerSpanMax.
    Calc_HeelSpacings();
    // The returned flag is ignored here; a density level outside 0..2 only leaves the goals,
    // prefix and letter as they were.
    GetState_FilletValues(PackageDef()->DensityLevel);
    Calc_Zmax();
    Calc_Gmin();
    Calculate2t();
    CalculateFootprint();
    // Assembly values run twice, once before the courtyard and once after the component body
    // values; keep both positions when reordering the chain.
    Calc_AssemblyValues();
    Calc_CourtyardValues();
    Calc_ComponentBodyValues();
    Calc_AssemblyValues();
    Calc_SilkscreenValues();
    CalculateFills();
    CalculateFootprintName();
    CalculateFootprintDescription();
    FinishChain();
}

// Only the pad width, length and centre distance are recomputed; Z and G keep their last values,
// so this is meaningful only after a full chain.
void TFootprintGenerator_SON::CalculateFootprint() {
    Calc_Xmax();
    Calc_Yref();
    Calc_Cref();
}

bool TFootprintGenerator_SON::GetState_FilletValues(int32_t DensityLevel) {
    // The level is checked before anything is written, so an invalid level changes nothing at all.
    if (!IsValidDensityLevel(DensityLevel)) return false;
    // With the fillet switch off the typed goals stay, but the prefix and the density letter are
    // still set.
    if (FootprintDef()->CalculateFootprintValuesFromFillets)
        ApplyFilletGoals(*PackageDef(), NoLeadFilletGoals, DensityLevel);
    SetPrefix("SON");
    FootprintDef()->DensityLevel = DensityLevelLetter(DensityLevel);
    return true;
}

TDualNoLeadGenerator::TPadColumns TFootprintGenerator_SON::PadColumns() const {
    // The arrays are namespace-level constexpr data, so the returned views never dangle.
    return {cPadWidthColumns, cPadLengthColumns};
}

TDualNoLeadGenerator::TLandGoals TFootprintGenerator_SON::LandGoals() const {
    const TSONPackageDefinition& Pkg = *PackageDef();
    return {Pkg.JTmin, Pkg.JHmin, Pkg.JSmin};
}

long double TFootprintGenerator_SON::OuterSpanMin() {
    const TSONPackageDefinition& Pkg = *PackageDef();
    // Only the low side of E, taken beside its tolerance, feeds the outer span.
    return BesideItsTolerance(Pkg.Emin, Pkg.Emax).Min;
}

// Smax is returned as stored; when the heel spacing step is skipped this is the typed or last
// calculated value.
long double TFootprintGenerator_SON::InnerSpanMax() { return PackageDef()->Smax; }

void TFootprintGenerator_SON::Calc_HeelSpacings() {
    TSONPackageDefinition& Pkg = *PackageDef();
    const TSONFootprintDefinition& Fp = *FootprintDef();
    // With the switch off or Gmin given, S is not recalculated and keeps whatever the record
    // holds.
    if (!Fp.CalculateHeelSpacings || Fp.GminGiven) return;
    // The smallest body less the longest terminals, beside the tolerance of both.
    Pkg.Smin = BesideItsTolerance(Pkg.Emin, Pkg.Emax).Min - 2 * BesideItsTolerance(Pkg.Lmin, Pkg.Lmax).Max;
    // Smax adds the CS tolerance and rounds to 0.01; with Smin 4.86 and the default CS 1.4, Smax
    // is 6.26.
    Pkg.Smax = RoundToGrid(Pkg.Smin + Pkg.CS, 0.01L);
}

std::vector<TPairReading> TFootprintGenerator_SON::PairReadings() const {
    using enum TPairReadingKind;
    // The texts are shown in the column reference, so they must keep matching how the chain reads
    // each pair.
    return {
        {"Emin", "Emax", eCompared,
         "`Emin` is read on its own beside the tolerance of E, for the outer land span Z and the heel "
         "spacing that G starts from; where the row gives Z and G, the pair is read only as its mean, for "
         "the "
         "name and description"},
        cNoLeadBodyLengthPair,
        {"Lmin", "Lmax", eCompared,
         "`Lmax` is read on its own beside the tolerance of L, for the heel spacing that G starts from"},
        cNoLeadLeadWidthPair,
        cDualThermalWidthPair,
        cDualThermalLengthPair,
    };
}

// The largest terminal sizes, and the thermal pad's whether the package has one or not.
std::string TFootprintGenerator_SON::GetModelParameters() {
    // With no thermal pad all four E2 and D2 values are 0, so both thermal parameters come out as
    // 0.
    const TSONPackageDefinition& Pkg = *PackageDef();
    const TSONFootprintDefinition& Fp = *FootprintDef();
    return TModelParameters()
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_StandoffHeight, Pkg.A1min)
        .Length(cStepParameter_BodyWidth, Fp.ComponentBodyWidth)
        .Length(cStepParameter_BodyLength, Fp.ComponentBodyLength)
        .Length(cStepParameter_ThermalWidth, Mean(Pkg.E2min, Pkg.E2max))
        .Length(cStepParameter_ThermalLength, Mean(Pkg.D2min, Pkg.D2max))
        .Length(cStepParameter_LeadWidth, Pkg.Bmax)
        .Length(cStepParameter_LeadLength, Pkg.Lmax)
        .Length(cStepParameter_PinHeight, Pkg.Cmax)
        .Length(cStepParameter_Pitch, Pkg.Pitch)
        .Integer(cStepParameter_PinCount, Pkg.PinCount)
        .Str();
}

}  // namespace tessaly
