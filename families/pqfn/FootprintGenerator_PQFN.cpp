#include "families/pqfn/FootprintGenerator_PQFN.h"

#include <QImage>
#include <algorithm>

#include "core/FootprintUtilities.h"
#include "core/GridRounding.h"
#include "core/Ipc7351.h"
#include "core/RunModeler.h"
#include "families/kits/nolead/NoLeadKit.h"

namespace tessaly {

namespace {

// The pads' width from the lead width and the periphery; their length from the spans of the body,
// the leads and their pull-back, the periphery, and the thermal pad that may shorten them.
constexpr std::string_view cPadWidthColumns[] = {"Bmin", "Bmax", "Periphery", "F", "P"};
constexpr std::string_view cPadLengthColumns[] = {"Emin", "Emax",  "Dmin",  "Dmax",      "Lmin",
                                                  "Lmax", "L1min", "L1max", "Periphery", "F",
                                                  "P",    "E2min", "E2max", "D2min",     "D2max"};

}  // namespace

TFootprintGenerator_PQFN::TFootprintGenerator_PQFN(const std::string& ADefsPrefix,
                                                   const host::HostRef<host::IExternalForm>& AModelPainter,
                                                   TExternalFormComponent* AModelPainterComponent,
                                                   bool CreateFrames, TStoreMode AStoreMode)
    : TQuadNoLeadGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames,
                           std::make_unique<TPQFNPackageDefinition>(),
                           std::make_unique<TPQFNFootprintDefinition>(), AStoreMode, "PQFN",
                           "PQFN127P600-8N") {
    // Last: the first page runs the chain on the records as they now are.
    if (CreateFrames) CreatePages("PQFN");
}

std::string TFootprintGenerator_PQFN::GetGeneratorName() { return "PQFN"; }

std::string TFootprintGenerator_PQFN::GetGeneratorDescription() { return "Pullback Quad Flat No-Lead"; }

std::string TFootprintGenerator_PQFN::GetIncludedPackages() { return "PQFN"; }

std::unique_ptr<QImage> TFootprintGenerator_PQFN::GetState_PackageBitmap() {
    return LoadPackageBitmap("PQFN_PACKAGE_BITMAP");
}

bool TFootprintGenerator_PQFN::GetState_FilletValues(int32_t DensityLevel) {
    if (!IsValidDensityLevel(DensityLevel)) return false;
    if (FootprintDef()->CalculateFootprintValuesFromFillets)
        ApplyPeripheryGoal(PackageDef()->Periphery, DensityLevel);
    SetPrefix("PQFN");
    FootprintDef()->DensityLevel = DensityLevelLetter(DensityLevel);
    return true;
}

TQuadNoLeadGenerator::TLandGoals TFootprintGenerator_PQFN::LandGoals() const {
    const long double Periphery = PackageDef()->Periphery;
    return {Periphery, Periphery, Periphery};
}

TQuadNoLeadGenerator::TPadColumns TFootprintGenerator_PQFN::PadColumns() const {
    return {cPadWidthColumns, cPadLengthColumns};
}

// The spans of the pull-back leads are their means less or plus half the root-sum-square of their
// tolerances: the same whichever bound of each pair is the larger.
long double TFootprintGenerator_PQFN::OuterSpanE() {
    TPQFNPackageDefinition& Pkg = *PackageDef();
    const TLengthRange Body = Unordered(Pkg.Emin, Pkg.Emax);
    return PullbackOuterSpan(Body, Unordered(Pkg.L1min, Pkg.L1max));
}

long double TFootprintGenerator_PQFN::OuterSpanD() {
    TPQFNPackageDefinition& Pkg = *PackageDef();
    const TLengthRange Body = Unordered(Pkg.Dmin, Pkg.Dmax);
    return PullbackOuterSpan(Body, Unordered(Pkg.L1min, Pkg.L1max));
}

// The minimum keeps QFN's rule for the page, and no land reads it; the maximum, which G starts
// from, is the pull-back span. Not rounded.
void TFootprintGenerator_PQFN::Calc_HeelSpacings() {
    TPQFNPackageDefinition& Pkg = *PackageDef();
    const TPQFNFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateHeelSpacings || Fp.GminGiven) return;
    const TLengthRange BodyD = Unordered(Pkg.Dmin, Pkg.Dmax);
    const TLengthRange Lead = Unordered(Pkg.Lmin, Pkg.Lmax);
    const TLengthRange Pullback = Unordered(Pkg.L1min, Pkg.L1max);
    const TLengthRange BodyE = Unordered(Pkg.Emin, Pkg.Emax);
    Pkg.SDmin = Pkg.Dmin - 2 * Pkg.Lmax;
    Pkg.SDmax = PullbackInnerSpan(BodyD, Lead, Pullback);
    Pkg.SEmin = Pkg.Emin - 2 * Pkg.Lmax;
    Pkg.SEmax = PullbackInnerSpan(BodyE, Lead, Pullback);
}

TLandColumns TFootprintGenerator_PQFN::LandColumns() const {
    // The same lists for every row (the family's columns and its fixed pad columns): made once.
    static const TLandColumns cColumns = WithPullbackCourtyard(TQuadNoLeadGenerator::LandColumns());
    return cColumns;
}

std::vector<TPairReading> TFootprintGenerator_PQFN::PairReadings() const {
    using enum TPairReadingKind;
    return {
        {"Emin", "Emax", eCompared,
         "`Emax` by itself sizes the body, its outlines and the courtyard; the pair is read as its mean and "
         "within the root-sum-square of its tolerance for the pull-back spans that ZE and GE start from, and "
         "as its mean for the name and description"},
        {"Dmin", "Dmax", eCompared,
         "`Dmax` by itself sizes the body, its outlines and the courtyard; the pair is read as its mean and "
         "within the root-sum-square of its tolerance for the pull-back spans that ZD and GD start from, and "
         "as its mean for the name and description"},
        {"Lmin", "Lmax", eEitherWay,
         "read as its mean and within the root-sum-square of its tolerance, for the pull-back spans that "
         "GE and GD start from"},
        cNoLeadPullbackPair,
        cNoLeadLeadWidthPair,
        cQuadThermalWidthPair,
        cQuadThermalLengthPair,
    };
}

// The body on the 0.01 grid, without margin.
void TFootprintGenerator_PQFN::Calc_SilkscreenValues() {
    const TPQFNPackageDefinition& Pkg = *PackageDef();
    TPQFNFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    Fp.R1ref = RoundUpToGrid(Pkg.Emax, 0.01L);
    Fp.R2ref = RoundUpToGrid(Pkg.Dmax, 0.01L);
}

// Around the lands or the body, whichever reaches farther: pull-back lands may end inside the body.
void TFootprintGenerator_PQFN::Calc_CourtyardValues() {
    const TPQFNPackageDefinition& Pkg = *PackageDef();
    TPQFNFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateCourtyard || Fp.CourtyardGiven) return;
    Fp.V1ref = std::max(Fp.ZEmax, Pkg.Emax) + 2 * Fp.CYExcess;
    Fp.V2ref = std::max(Fp.ZDmax, Pkg.Dmax) + 2 * Fp.CYExcess;
}

bool TFootprintGenerator_PQFN::CheckPackageValues() {
    TValueChecks Checks(*this);
    Checks.PackageRecord(*PackageDef());
    CheckQuadPackageValues(Checks);
    return Checks.Passed();
}

std::string TFootprintGenerator_PQFN::GetModelParameters() {
    const TPQFNPackageDefinition& Pkg = *PackageDef();
    const TPQFNFootprintDefinition& Fp = *FootprintDef();
    return TModelParameters()
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_StandoffHeight, Pkg.A1min)
        .Length(cStepParameter_BodyWidth, Fp.ComponentBodyWidth)
        .Length(cStepParameter_BodyLength, Fp.ComponentBodyLength)
        .Length(cStepParameter_ChamferCorner, Pkg.CH)
        .Length(cStepParameter_ThermalWidth, Mean(Pkg.E2min, Pkg.E2max))
        .Length(cStepParameter_ThermalLength, Mean(Pkg.D2min, Pkg.D2max))
        .Length(cStepParameter_LeadWidth, Mean(Pkg.Bmin, Pkg.Bmax))
        .Length(cStepParameter_LeadLength, Mean(Pkg.Lmin, Pkg.Lmax))
        .Length(cStepParameter_LeadPullBack, Mean(Pkg.L1min, Pkg.L1max))
        .Length(cStepParameter_PitchE, Pkg.PitchE)
        .Length(cStepParameter_PitchD, Pkg.PitchD)
        .Integer(cStepParameter_PinCountE, Pkg.NEref)
        .Integer(cStepParameter_PinCountD, Pkg.NDref)
        .Integer(cStepParameter_MarkLocation, Fp.Pin1 == "C1" ? 5 : 0)
        .Str();
}

}  // namespace tessaly
