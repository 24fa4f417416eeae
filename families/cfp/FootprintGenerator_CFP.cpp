#include "families/cfp/FootprintGenerator_CFP.h"

#include <QImage>
#include <array>
#include <cmath>

#include "core/FamilyChecks.h"
#include "core/FamilyConventions.h"
#include "core/FamilySteps.h"
#include "core/FootprintDrawing.h"
#include "core/FootprintOutput.h"
#include "core/FootprintPrimitives.h"
#include "core/FootprintUtilities.h"
#include "core/GridRounding.h"
#include "core/Pin1Markers.h"
#include "core/RunModeler.h"
#include "core/base/NumberText.h"
#include "families/kits/quad/QuadDrawing.h"
#include "families/kits/quad/QuadLeadSteps.h"
#include "families/kits/quad/QuadPairReadings.h"

namespace tessaly {

using host::HostRef;

namespace {

// Page captions after the family's prefix, and the pages' instructions, in page order.
constexpr std::array<TPageText, 10> cPageTexts = {{
    cPage_PackageOverallDimensions,
    cPage_PackagePinDimensions,
    cPage_HeelSpacing,
    cPage_SolderFillets,
    cPage_ComponentToleranceValues,
    cPage_IPCTolerances,
    cPage_FootprintDimensions,
    cPage_SilkscreenDimensions,
    cPage_MechanicalInformation,
    cPage_FootprintDescription,
}};

// Toe and heel goals per density level (mm).
constexpr std::array<std::array<long double, 2>, 3> cToeHeelFilletGoals = {{
    {0.59L, 0.42L},
    {0.39L, 0.32L},
    {0.19L, 0.22L},
}};

// Side goals per density level, by the band of the mean lead width: its upper bound (exclusive;
// the last band has none) and the goals of levels 0, 1, 2.
struct TSideGoalBand {
    long double Below;
    std::array<long double, 3> Side;
};
constexpr std::array<TSideGoalBand, 3> cSideFilletGoals = {{
    {0.34L, {0.04L, 0.04L, -0.01L}},
    {0.41L, {0.05L, 0.05L, 0.00L}},
    {0.47L, {0.07L, 0.02L, 0.02L}},
}};
constexpr std::array<long double, 3> cWideLeadSideGoals = {0.03L, 0.03L, 0.03L};

// The formed lead offset by the body width's band, each bound exclusive; not monotonic.
struct TOffsetBand {
    long double Below;
    long double Offset;
};
constexpr std::array<TOffsetBand, 6> cFormedLeadOffsets = {{
    {5.09L, 4.22L},
    {7.63L, 3.68L},
    {10.17L, 5.14L},
    {12.71L, 4.60L},
    {15.25L, 5.06L},
    {17.79L, 4.52L},
}};
constexpr long double cWideBodyOffset = 4.44L;

}  // namespace

TFilletGoalTable CFPFilletGoals(long double MeanLeadWidth) {
    const std::array<long double, 3>* Side = &cWideLeadSideGoals;
    long double Above = 0;  // the first band's lower bound is open
    for (const TSideGoalBand& Band : cSideFilletGoals) {
        if (IsValueInRange(MeanLeadWidth, Above, Band.Below)) {
            Side = &Band.Side;
            break;
        }
        Above = Band.Below;
    }
    TFilletGoalTable Table;
    for (size_t Level = 0; Level < Table.size(); ++Level)
        Table[Level] = {cToeHeelFilletGoals[Level][0], cToeHeelFilletGoals[Level][1], (*Side)[Level]};
    return Table;
}

long double CFPFormedLeadOffset(long double E1max) {
    for (const TOffsetBand& Band : cFormedLeadOffsets)
        if (E1max < Band.Below) return Band.Offset;
    return cWideBodyOffset;
}

// ---- Creation ----

TFootprintGenerator_CFP::TFootprintGenerator_CFP(const std::string& ADefsPrefix,
                                                 const HostRef<host::IExternalForm>& AModelPainter,
                                                 TExternalFormComponent* AModelPainterComponent,
                                                 bool CreateFrames, TStoreMode AStoreMode)
    : TDualRowGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    SetPadShape(host::eRounded);
    SetAbsentPinsText(PackageDef()->AbsentPins);
    SetUpPages(cPageTexts, "CFP", "CFP127P600-8N", "CFP", CreateFrames);
}

std::span<const TPageText> TFootprintGenerator_CFP::PageTexts() { return cPageTexts; }

void TFootprintGenerator_CFP::SetAbsentPinsText(const std::string& ACommaText) {
    FootprintDef()->AbsentPins() = SplitCommaList(ACommaText);
}

// ---- Texts ----

std::string TFootprintGenerator_CFP::GetGeneratorName() { return "CFP"; }

std::string TFootprintGenerator_CFP::GetGeneratorDescription() {
    return "Ceramic Dual Flat Pack - Trimmed and formed Gullwing Leads";
}

std::string TFootprintGenerator_CFP::GetIncludedPackages() { return "CFP"; }

std::unique_ptr<QImage> TFootprintGenerator_CFP::GetState_PackageBitmap() {
    return LoadPackageBitmap("CFP_PACKAGE_BITMAP");
}

// ---- Checks ----

std::vector<TPairReading> TFootprintGenerator_CFP::PairReadings() const {
    using enum TPairReadingKind;
    return {
        {"Dfmin", "Dfmax", eCompared,
         "`Dfmin` is read on its own beside the tolerance of Df, for the outer land span Z and the heel "
         "spacing S; the name takes the mean"},
        cQuadRowLeadLengthPair,
        {"Bmin", "Bmax", eCompared,
         "`Bmin` is read on its own beside the tolerance of B, for the land width X; the side fillet goal "
         "takes the mean"},
        cQuadBodyLengthPair,
        {"E1min", "E1max", eCompared,
         "read as its mean, for the description; `E1max` by itself sizes the body, its assembly outline, "
         "which the inner land span is trimmed to, and the formed lead span of a row that gives none"},
    };
}

TLandColumns TFootprintGenerator_CFP::LandColumns() const {
    const TCFPFootprintDefinition& Fp = *FootprintDef();
    TLandColumns Columns = TFamilyGenerator::LandColumns();
    // The row's formed leads, or the body width they are taken from.
    Columns.Spacing = PackageDef()->CalculateDfandLf
                          ? "Pitch, E1max, Bmin, Bmax, Z, G, Y, X, C"
                          : "Pitch, Dfmin, Dfmax, Lmin, Lmax, Bmin, Bmax, Z, G, Y, X, C";
    AddBodyColumns(Columns, Fp, "E1max, Dmax");
    return Columns;
}

bool TFootprintGenerator_CFP::CheckPackageValues() {
    return CheckTwoRowPackage(*this, *PackageDef(), cMaxCFPPinCount);
}

bool TFootprintGenerator_CFP::CheckLandValues() {
    const TCFPFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    // The formed lead span and length set the pads' length, or the body width that gives them, or
    // the body where the inner span was raised to it.
    bool Pads;
    if (Fp.OverlongPadsTrimmed && (Fp.AssemblyGiven || !Fp.CalculateAssembly))
        Pads = CheckTwoRowPads(*this, Checks, Fp, cMaxCFPPinCount, {"A"}, cPadsUnderBody);
    else if (Fp.OverlongPadsTrimmed)
        Pads = CheckTwoRowPads(*this, Checks, Fp, cMaxCFPPinCount, {"E1max"}, cPadsUnderBody);
    else if (PackageDef()->CalculateDfandLf)
        Pads = CheckTwoRowPads(*this, Checks, Fp, cMaxCFPPinCount, {"E1max", "Z", "G", "JTmin", "JHmin"});
    else
        Pads = CheckTwoRowPads(*this, Checks, Fp, cMaxCFPPinCount,
                               {"Dfmin", "Dfmax", "Lmin", "Lmax", "Z", "G", "JTmin", "JHmin"});
    Checks.HostLengths({{"C", Fp.Cref}});
    CheckOutlineLengths(Checks, Fp, false);
    return Checks.Passed() && Pads;
}

// ---- Calculation ----

TDualRowInputs TFootprintGenerator_CFP::LandInputs() const {
    const TCFPPackageDefinition& Pkg = *PackageDef();
    // The spans from the formed lead span; the outlines from the body E1 x D on the 0.01 grid.
    return {.OuterSpanMin = Pkg.Dfmin,
            .OuterSpanTolerance = Pkg.CDf,
            .LeadLengthMax = Pkg.Lmax,
            .SideGoal = Pkg.JSmin,
            .PadWidthGrid = 0.05L,
            .BodyWidthMax = Pkg.E1max,
            .OutlineGrid = 0.01L,
            .CourtyardRounding = eCourtyardLength_Up};
}

void TFootprintGenerator_CFP::CalculateEverything() {
    if (!StartChain(CheckPackageValues())) return;

    // The formed leads first: everything else follows from them.
    Calc_Df();
    Calc_Lf();
    Calc_AssemblyValues();
    Calc_CompTolerances();
    Calc_HeelSpacings();
    // A first name and description; only the ones at the end stand.
    CalculateFootprintName();
    CalculateFootprintDescription();
    Calc_HeelSpacings();
    GetState_FilletValues(PackageDef()->DensityLevel);
    Calc_ValuesFromFillets();
    Calc_CompTolerances();
    Calc_DefaultTolerances();
    Calc_CourtyardExcess();
    Calc_Zmax();
    Calc_Gmin();
    Calc_Xmax();
    Calc_Yref();
    Calc_Cref();
    Calc_Tref();
    Calc_SilkscreenValues();
    Calc_AssemblyValues();
    Calc_CourtyardValues();
    Calc_ComponentBodyValues();
    CalculateFootprintName();
    CalculateFootprintDescription();
    FinishChain();
}

bool TFootprintGenerator_CFP::GetState_FilletValues(int32_t DensityLevel) {
    const TCFPPackageDefinition& Pkg = *PackageDef();
    return TakeFilletGoals(*this, CFPFilletGoals(Unordered(Pkg.Bmin, Pkg.Bmax).Mean()), DensityLevel,
                           FootprintDef()->DensityLevel, eDensityLetter_WithGoals);
}

// With the tolerances and courtyard excess of the previous calculation; the main chain computes
// every value again afterwards.
void TFootprintGenerator_CFP::Calc_ValuesFromFillets() {
    if (!FootprintDef()->CalculateFootprintValuesFromFillets) return;
    Calc_Zmax();
    Calc_Gmin();
    Calc_Xmax();
    Calc_Yref();
    Calc_Cref();
    Calc_Tref();
    Calc_AssemblyValues();
    Calc_SilkscreenValues();
    Calc_CourtyardValues();
    GetState_FilletValues(PackageDef()->DensityLevel);
}

// Ceiled to 0.01 without a tolerance: a sum that lands a hair above a grid line in 80-bit
// arithmetic goes up a whole step.
void TFootprintGenerator_CFP::Calc_Df() {
    TCFPPackageDefinition& Pkg = *PackageDef();
    if (!Pkg.CalculateDfandLf) return;
    const long double Offset = CFPFormedLeadOffset(Pkg.E1max);
    Pkg.Dfmin = CeilToGrid(Pkg.E1max + Offset - 0.3L, 0.01L);
    Pkg.Dfmax = CeilToGrid(Pkg.E1max + Offset + 0.3L, 0.01L);
}

void TFootprintGenerator_CFP::Calc_Lf() {
    TCFPPackageDefinition& Pkg = *PackageDef();
    if (!Pkg.CalculateDfandLf) return;
    Pkg.Lmin = 0.9L;
    Pkg.Lmax = 1.27L;
}

void TFootprintGenerator_CFP::Calc_CompTolerances() {
    TCFPPackageDefinition& Pkg = *PackageDef();
    Calc_FormedLeadCompTolerances(Pkg, *FootprintDef(), Pkg.Lmin, Pkg.Lmax,
                                  [this](const long double& Min, const long double& Max, bool Compared) {
                                      return Compared ? Range(Min, Max) : Unordered(Min, Max);
                                  });
}

// Half the pin count taken to a whole number with halves to even: an odd count's longer row.
void TFootprintGenerator_CFP::Calc_Tref() {
    TCFPFootprintDefinition& Fp = *FootprintDef();
    const TCFPPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprint) return;
    Fp.Tref = (RoundToPowerOfTen(Pkg.Nref / 2.0L, 0) - 1) * Pkg.Pitch;
}

// No outline across a narrow inner span: the width is 0 there.
void TFootprintGenerator_CFP::Calc_SilkscreenValues() {
    TCFPFootprintDefinition& Fp = *FootprintDef();
    const TCFPPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    Fp.R1ref = Fp.Gmin < 1.5999L ? 0 : RoundToGrid(Fp.Gmin - 0.8L, 0.05L);
    Fp.R2ref = RoundUpToGrid(Pkg.Dmax, 0.05L);
}

// ---- Name, description, model ----

void TFootprintGenerator_CFP::CalculateFootprintName() {
    TCFPFootprintDefinition& Fp = *FootprintDef();
    const TCFPPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    // The mean lead span in hundredths of a millimetre, to a multiple of ten.
    const int64_t SpanPart = Trunc(RoundToPowerOfTen(Unordered(Pkg.Dfmin, Pkg.Dfmax).Mean() * 100, 1));
    Fp.Footprint = LeadedPackageName(Prefix(), Hundredths(Pkg.Pitch), SpanPart, Hundredths(Pkg.Amax), "",
                                     NamedPads()->Count(), DensityLevelLetter(Pkg.DensityLevel));
}

// The body figures are the means of both ends, although the text says "(max)".
void TFootprintGenerator_CFP::CalculateFootprintDescription() {
    TCFPFootprintDefinition& Fp = *FootprintDef();
    const TCFPPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    Fp.Description = LeadedPackageDescription(Prefix(), NamedPads()->Leads,
                                              RoundToGrid(Unordered(Pkg.Dmin, Pkg.Dmax).Mean(), 0.01L),
                                              RoundToGrid(Unordered(Pkg.E1min, Pkg.E1max).Mean(), 0.01L),
                                              " (max)", Pkg.Pitch, "", Pkg.DensityLevel);
}

std::optional<TNamedPads> TFootprintGenerator_CFP::NamedPads() const {
    return LeadsWithAbsentPins(PackageDef()->Nref, false);
}

std::string TFootprintGenerator_CFP::GetModelParameters() {
    const TCFPPackageDefinition& Pkg = *PackageDef();
    return TModelParameters()
        .Length(cStepParameter_BodyWidth, Pkg.E1max)
        .Length(cStepParameter_BodyLength, Pkg.Dmax)
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_StandoffHeight, Pkg.A1min)
        .Length(cStepParameter_LeadSpanD, Pkg.Dfmax)
        .Length(cStepParameter_LeadLength, Pkg.Lmax)
        .Length(cStepParameter_LeadWidth, Pkg.Bmax)
        .Integer(cStepParameter_PinCount, Pkg.Nref)
        .Length(cStepParameter_Pitch, Pkg.Pitch)
        .Str();
}

// ---- Drawing ----

std::optional<TPinList> TFootprintGenerator_CFP::PinList() const {
    return TPinList{FootprintDef()->Nref, "AbsentPins", "pin"};
}

void TFootprintGenerator_CFP::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TCFPPackageDefinition& Pkg = *PackageDef();
    const TCFPFootprintDefinition& Fp = *FootprintDef();
    SetAbsentPinsText(Pkg.AbsentPins);
    WarnAbsentPinsNamingNoPad();
    // The dot beyond pad 1 comes after the outline's circle.
    DrawWithBody(Fp, BodyColumnsOf(Fp, {{"Amax", "A2max", "A1min"}, {"E1max"}, {"Dmax"}}),
                 Fp.ComponentBodyWidth, Fp.ComponentBodyLength, [&] {
                     DrawFacingRowsFootprint(*this, PcbComp,
                                             {Fp.Nref, Fp.Pref, Fp.Cref, Fp.Xmax, Fp.Yref, Fp.Gmin},
                                             {false, Fp.R1ref < 1.6001L}, Pkg.A1min, Pkg.Amax);
                 });
}

void TFootprintGenerator_CFP::AdoptPackageValues() {
    const TCFPPackageDefinition& Pkg = *PackageDef();
    TCFPFootprintDefinition& Fp = *FootprintDef();
    SetAbsentPinsText(Pkg.AbsentPins);
    Fp.Nref = Pkg.Nref;
    Fp.Pref = Pkg.Pitch;
    Fp.SetMaxHeight(Pkg.Amax);
}

}  // namespace tessaly
