#include "families/pson/FootprintGenerator_PSON.h"

#include <QImage>

#include "core/FootprintUtilities.h"
#include "core/Ipc7351.h"
#include "core/RunModeler.h"
#include "families/kits/nolead/NoLeadKit.h"

namespace tessaly {

namespace {

// The pads' width from the terminal width and the periphery; their length from the spans of the
// body, the terminals and their pull-back, and the periphery.
constexpr std::string_view cPadWidthColumns[] = {"Bmin", "Bmax", "Periphery", "F", "P"};
constexpr std::string_view cPadLengthColumns[] = {"Emin",  "Emax",      "Lmin", "Lmax", "L1min",
                                                  "L1max", "Periphery", "F",    "P"};

}  // namespace

TFootprintGenerator_PSON::TFootprintGenerator_PSON(const std::string& ADefsPrefix,
                                                   const host::HostRef<host::IExternalForm>& AModelPainter,
                                                   TExternalFormComponent* AModelPainterComponent,
                                                   bool CreateFrames, TStoreMode AStoreMode)
    : TDualNoLeadGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames,
                           std::make_unique<TPSONPackageDefinition>(),
                           std::make_unique<TPSONFootprintDefinition>(), AStoreMode,
                           DualNoLeadPageTexts(false), "PSON", "PSON127P600-8N") {
    // Last: the first page runs the chain on the records as they now are.
    if (CreateFrames) CreatePages("PSON");
}

std::string TFootprintGenerator_PSON::GetGeneratorName() { return "PSON"; }

std::string TFootprintGenerator_PSON::GetGeneratorDescription() { return "Pullback Small Outline No-Lead"; }

std::string TFootprintGenerator_PSON::GetIncludedPackages() { return "PSON"; }

std::unique_ptr<QImage> TFootprintGenerator_PSON::GetState_PackageBitmap() {
    return LoadPackageBitmap("PSON_PACKAGE_BITMAP");
}

bool TFootprintGenerator_PSON::CheckPackageValues() {
    TValueChecks Checks(*this);
    Checks.PackageRecord(*PackageDef());
    CheckDualNoLeadPackageValues(Checks);
    return Checks.Passed();
}

// SON's chain without the heel spacing: G starts from the pull-back span.
void TFootprintGenerator_PSON::CalculateEverything() {
    if (!StartChain(CheckPackageValues())) return;

    FootprintDef()->PinCount = PackageDef()->PinCount;
    Calc_DefaultTolerances();
    Calc_CourtyardExcess();
    Calc_CompTolerances();
    GetState_FilletValues(PackageDef()->DensityLevel);
    Calc_Zmax();
    Calc_Gmin();
    Calculate2t();
    Calc_Xmax();
    Calc_Yref();
    Calc_Cref();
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

bool TFootprintGenerator_PSON::GetState_FilletValues(int32_t DensityLevel) {
    if (!IsValidDensityLevel(DensityLevel)) return false;
    if (FootprintDef()->CalculateFootprintValuesFromFillets)
        ApplyPeripheryGoal(PackageDef()->Periphery, DensityLevel);
    SetPrefix("PSON");
    FootprintDef()->DensityLevel = DensityLevelLetter(DensityLevel);
    return true;
}

TDualNoLeadGenerator::TPadColumns TFootprintGenerator_PSON::PadColumns() const {
    return {cPadWidthColumns, cPadLengthColumns};
}

TDualNoLeadGenerator::TLandGoals TFootprintGenerator_PSON::LandGoals() const {
    const long double Periphery = PackageDef()->Periphery;
    return {Periphery, Periphery, Periphery};
}

// The spans of the pull-back terminals are their means less or plus half the root-sum-square of
// their tolerances: the same whichever bound of each pair is the larger.
long double TFootprintGenerator_PSON::OuterSpanMin() {
    TPSONPackageDefinition& Pkg = *PackageDef();
    const TLengthRange Body = Unordered(Pkg.Emin, Pkg.Emax);
    return PullbackOuterSpan(Body, Unordered(Pkg.L1min, Pkg.L1max));
}

// The component tolerance CS that G takes off leaves the pull-back's range out; the span has it.
long double TFootprintGenerator_PSON::InnerSpanMax() {
    TPSONPackageDefinition& Pkg = *PackageDef();
    const TLengthRange Body = Unordered(Pkg.Emin, Pkg.Emax);
    const TLengthRange Lead = Unordered(Pkg.Lmin, Pkg.Lmax);
    return PullbackInnerSpan(Body, Lead, Unordered(Pkg.L1min, Pkg.L1max));
}

TLandColumns TFootprintGenerator_PSON::LandColumns() const {
    // The same lists for every row (the family's columns and its fixed pad columns): made once.
    static const TLandColumns cColumns = WithPullbackCourtyard(TDualNoLeadGenerator::LandColumns());
    return cColumns;
}

std::vector<TPairReading> TFootprintGenerator_PSON::PairReadings() const {
    using enum TPairReadingKind;
    return {
        {"Emin", "Emax", eCompared,
         "`Emax` by itself sizes the body and its outlines; the pair is read as its mean and within the "
         "root-sum-square of its tolerance for the pull-back spans that the land spans Z and G start from, "
         "and as its mean for the name and description"},
        cNoLeadBodyLengthPair,
        {"Lmin", "Lmax", eEitherWay,
         "read as its mean and within the root-sum-square of its tolerance, for the pull-back span that "
         "the inner land span G starts from"},
        cNoLeadPullbackPair,
        cNoLeadLeadWidthPair,
        cDualThermalWidthPair,
        cDualThermalLengthPair,
    };
}

// The terminals' mean sizes and pull-back, and the thermal pad's whether the package has one or not.
std::string TFootprintGenerator_PSON::GetModelParameters() {
    const TPSONPackageDefinition& Pkg = *PackageDef();
    const TPSONFootprintDefinition& Fp = *FootprintDef();
    return TModelParameters()
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_StandoffHeight, Pkg.A1min)
        .Length(cStepParameter_BodyWidth, Fp.ComponentBodyWidth)
        .Length(cStepParameter_BodyLength, Fp.ComponentBodyLength)
        .Length(cStepParameter_ThermalWidth, Mean(Pkg.E2min, Pkg.E2max))
        .Length(cStepParameter_ThermalLength, Mean(Pkg.D2min, Pkg.D2max))
        .Length(cStepParameter_LeadWidth, Mean(Pkg.Bmin, Pkg.Bmax))
        .Length(cStepParameter_LeadLength, Mean(Pkg.Lmin, Pkg.Lmax))
        .Length(cStepParameter_LeadPullBack, Mean(Pkg.L1min, Pkg.L1max))
        .Length(cStepParameter_Pitch, Pkg.Pitch)
        .Integer(cStepParameter_PinCount, Pkg.PinCount)
        .Str();
}

}  // namespace tessaly
