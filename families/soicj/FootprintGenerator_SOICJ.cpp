#include "families/soicj/FootprintGenerator_SOICJ.h"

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
#include "core/Ipc7351.h"
#include "core/Pin1Markers.h"
#include "core/RunModeler.h"
#include "core/base/NumberText.h"
#include "families/kits/quad/QuadDrawing.h"
#include "families/kits/quad/QuadLeadSteps.h"
#include "families/kits/quad/QuadPairReadings.h"

namespace tessaly {

using host::HostRef;

namespace {

// Page captions after the family's prefix, and the pages' instructions, in page order. The family
// has one package page.
constexpr std::array<TPageText, 9> cPageTexts = {{
    {"Package Dimensions", "Enter the required package values."},
    cPage_HeelSpacing,
    cPage_SolderFillets,
    cPage_ComponentToleranceValues,
    cPage_IPCTolerances,
    cPage_FootprintDimensions,
    cPage_SilkscreenDimensions,
    cPage_MechanicalInformation,
    cPage_FootprintDescription,
}};

// The modeler's lead thickness of every J lead (mm).
constexpr long double cLeadThickness = 0.2L;

}  // namespace

// ---- Creation ----

TFootprintGenerator_SOICJ::TFootprintGenerator_SOICJ(const std::string& ADefsPrefix,
                                                     const HostRef<host::IExternalForm>& AModelPainter,
                                                     TExternalFormComponent* AModelPainterComponent,
                                                     bool CreateFrames, TStoreMode AStoreMode)
    : TDualRowGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    SetPrefix(DefsPrefix());
    SetPadShape(host::eRounded);
    SetAbsentPinsText(PackageDef()->AbsentPins);
    // The wizard's pages open on calculated values; a batch generator keeps its start values until
    // its row is read.
    if (AStoreMode == eStoreMode_OptionsStore) CalculateEverything();
    FFrames.assign(cPageTexts.size(), TFrameInfo{});
    if (CreateFrames) SetFrameTexts(cPageTexts, "SOJ");
    // A placeholder, of another prefix, until the next calculation names the footprint.
    SetFootprint("SOICJ127P600-8N");
    // The pages last: the first one runs the chain, which names the footprint.
    if (CreateFrames) CreatePages("SOJ");
}

std::span<const TPageText> TFootprintGenerator_SOICJ::PageTexts() { return cPageTexts; }

void TFootprintGenerator_SOICJ::SetAbsentPinsText(const std::string& ACommaText) {
    FootprintDef()->AbsentPins() = SplitCommaList(ACommaText);
}

// ---- Texts ----

std::string TFootprintGenerator_SOICJ::GetGeneratorName() { return "SOJ"; }

std::string TFootprintGenerator_SOICJ::GetGeneratorDescription() { return "Small Outline Package - J Leads"; }

std::string TFootprintGenerator_SOICJ::GetIncludedPackages() { return "SOJ"; }

std::unique_ptr<QImage> TFootprintGenerator_SOICJ::GetState_PackageBitmap() {
    return LoadPackageBitmap("SOICJ_PACKAGE_BITMAP");
}

// ---- Checks ----

std::vector<TPairReading> TFootprintGenerator_SOICJ::PairReadings() const {
    using enum TPairReadingKind;
    return {
        {"Emin", "Emax", eCompared,
         "`Emin` is read on its own beside the tolerance of E, for the outer land span Z and the heel "
         "spacing S, and the lead-span route sets `Emin` against `Emax` for C; the name and the description "
         "take the mean"},
        cQuadRowLeadLengthPair,
        cQuadLeadWidthPair,
        {"E2min", "E2max", eEitherWay, "read as its mean, for the pad centres C of the lead-span route"},
        cQuadBodyLengthPair,
        cQuadBodyWidthPair,
    };
}

TLandColumns TFootprintGenerator_SOICJ::LandColumns() const {
    const TSOICJFootprintDefinition& Fp = *FootprintDef();
    TLandColumns Columns = TFamilyGenerator::LandColumns();
    Columns.Spacing = Fp.CalculateUsingIPCFormula
                          ? "Pitch, Emin, Emax, Lmin, Lmax, Bmin, Bmax, Z, G, Y, X, C"
                          : "Pitch, Emin, Emax, E2min, E2max, Bmin, Bmax, Z, G, Y, X, C";
    // The lead span sizes the courtyard, the body what may reach past it.
    if (CentredOutlinePastCourtyard(Fp))
        AddColumns(Columns.Courtyard, AssemblyOutlineColumns(Fp, "E1max, Dmax"));
    return Columns;
}

bool TFootprintGenerator_SOICJ::CheckPackageValues() {
    return CheckTwoRowPackage(*this, *PackageDef(), cMaxSOICJPinCount);
}

bool TFootprintGenerator_SOICJ::CheckLandValues() {
    const TSOICJFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    bool Pads;
    if (Fp.CalculateUsingIPCFormula)
        Pads = CheckTwoRowPads(*this, Checks, Fp, cMaxSOICJPinCount,
                               {"Emin", "Emax", "Lmin", "Lmax", "Z", "G", "JTmin", "JHmin"});
    else
        Pads = CheckTwoRowPads(*this, Checks, Fp, cMaxSOICJPinCount,
                               {"Emin", "Emax", "E2min", "E2max", "Z", "C", "JTmin", "JHmin"});
    Checks.HostLengths({{"C", Fp.Cref}, {"G", Fp.Gmin}});
    CheckOutlineLengths(Checks, Fp, false);
    return Checks.Passed() && Pads;
}

// ---- Calculation ----

TDualRowInputs TFootprintGenerator_SOICJ::LandInputs() const {
    const TSOICJPackageDefinition& Pkg = *PackageDef();
    // The spans from the lead span E; the outlines from the body E1 x D on the 0.01 grid.
    return {.OuterSpanMin = Pkg.Emin,
            .OuterSpanTolerance = Pkg.CE,
            .LeadLengthMax = Pkg.Lmax,
            .SideGoal = Pkg.JSmin,
            .PadWidthGrid = 0.05L,
            .BodyWidthMax = Pkg.E1max,
            .OutlineGrid = 0.01L,
            .CourtyardRounding = eCourtyardLength_Up};
}

void TFootprintGenerator_SOICJ::CalculateEverything() {
    if (!StartChain(CheckPackageValues())) return;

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
    Calc_LandRoute();
    Calc_Xmax();
    Calc_SilkscreenValues();
    Calc_AssemblyValues();
    Calc_CourtyardValues();
    Calc_ComponentBodyValues();
    CalculateFootprintName();
    CalculateFootprintDescription();
    SetSilkscreenEnabled(true);
    FinishChain();
}

// The J-lead goals: the heel goal enters G (and the lead-span route's C), the toe goal Z.
bool TFootprintGenerator_SOICJ::GetState_FilletValues(int32_t DensityLevel) {
    return TakeFilletGoals(*this, JLeadFilletGoals, DensityLevel, FootprintDef()->DensityLevel);
}

// With the tolerances and courtyard excess of the previous calculation; the main chain computes
// every value again afterwards.
void TFootprintGenerator_SOICJ::Calc_ValuesFromFillets() {
    if (!FootprintDef()->CalculateFootprintValuesFromFillets) return;
    Calc_Zmax();
    Calc_LandRoute();
    Calc_Xmax();
    Calc_SilkscreenValues();
    Calc_CourtyardValues();
    GetState_FilletValues(PackageDef()->DensityLevel);
}

// The span's tolerance stays while both Z and C are given, the heel spacing's while G is. The span
// is compared where Z or the heel spacing takes Emin on its own, or the lead-span route sets Emin
// against Emax; the lead length where the heel spacing takes Lmax on its own, and where only G's
// root-sum-square takes it, not; the lead width where X takes Bmin.
void TFootprintGenerator_SOICJ::Calc_CompTolerances() {
    const TSOICJFootprintDefinition& Fp = *FootprintDef();
    TSOICJPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateCompTolerances) return;
    const bool IPCRoute = Fp.CalculateUsingIPCFormula;
    const bool GFromHeelSpacing = IPCRoute && !Fp.GminGiven;
    const bool HeelSpacingFromSpan = GFromHeelSpacing && Fp.CalculateHeelSpacings;
    const bool CFromLeadSpan = !IPCRoute && Fp.CalculateFootprint && !Fp.CrefGiven;
    const auto Span = [&] {
        return !Fp.ZmaxGiven || CFromLeadSpan || HeelSpacingFromSpan ? Range(Pkg.Emin, Pkg.Emax)
                                                                     : Unordered(Pkg.Emin, Pkg.Emax);
    };
    if (!(Fp.ZmaxGiven && Fp.CrefGiven)) Pkg.CE = Span().Tolerance();
    if (!Fp.GminGiven) {
        const TLengthRange LeadLength = HeelSpacingFromSpan ? Range(Pkg.Lmin, Pkg.Lmax)
                                        : GFromHeelSpacing  ? Unordered(Pkg.Lmin, Pkg.Lmax)
                                                            : TLengthRange{Pkg.Lmin, Pkg.Lmax};
        Pkg.CS = HeelSpacingTolerance(Span().Tolerance(), LeadLength.Tolerance());
    }
    if (!Fp.XmaxGiven)
        Pkg.CB = (Fp.CalculateFootprint ? Range(Pkg.Bmin, Pkg.Bmax) : TLengthRange{Pkg.Bmin, Pkg.Bmax})
                     .Tolerance();
}

// G, Y and C by the route the footprint record holds. G is neither limited by the body nor warned
// about.
void TFootprintGenerator_SOICJ::Calc_LandRoute() {
    if (FootprintDef()->CalculateUsingIPCFormula) {
        Calc_Gmin();
        Calc_Yref();
        Calc_Cref();
    } else {
        Calc_CrefFromLeadSpan();
        Calc_YrefFromCref();
        Calc_GminFromCref();
    }
}

// On the 0.05 grid: a given G off the grid moves C onto it.
void TFootprintGenerator_SOICJ::Calc_Cref() {
    TSOICJFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.CrefGiven) return;
    Fp.Cref = RoundToGrid(Fp.Yref + Fp.Gmin, 0.05L);
}

// The pad centres from the mid span E2 and the goals, floored to 0.1: the tolerance terms are the
// span's with F and P, the span's with a 0.4 mm lead-length allowance, and the fourth root of both.
void TFootprintGenerator_SOICJ::Calc_CrefFromLeadSpan() {
    TSOICJFootprintDefinition& Fp = *FootprintDef();
    const TSOICJPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprint || Fp.CrefGiven) return;
    const long double CE2 = Pkg.CE * Pkg.CE;
    const long double Q1 = ToleranceRMS(Pkg.CE, Pkg.F, Pkg.P);
    const long double Q2 = std::sqrt(CE2 + 0.4L * 0.4L);
    const long double Q4 = std::sqrt(std::sqrt(CE2 + 0.4L * 0.4L + Pkg.F * Pkg.F + Pkg.P * Pkg.P));
    Fp.Cref = FloorToGrid(Unordered(Pkg.E2min, Pkg.E2max).Mean() + (Pkg.JTmin - Pkg.JHmin) -
                              Range(Pkg.Emin, Pkg.Emax).Tolerance() + (Q1 + Q2 - Q4) / 2,
                          0.1L);
}

void TFootprintGenerator_SOICJ::Calc_YrefFromCref() {
    TSOICJFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.YrefGiven) return;
    Fp.Yref = RoundToGrid(Fp.Zmax - Fp.Cref, 0.05L);
}

// Not rounded; negative when C is small against Z.
void TFootprintGenerator_SOICJ::Calc_GminFromCref() {
    TSOICJFootprintDefinition& Fp = *FootprintDef();
    if (Fp.GminGiven) return;
    Fp.Gmin = 2 * Fp.Cref - Fp.Zmax;
}

// The outline's width is not rounded nor limited: it turns zero or negative for a G of 0.8 or less.
void TFootprintGenerator_SOICJ::Calc_SilkscreenValues() {
    TSOICJFootprintDefinition& Fp = *FootprintDef();
    const TSOICJPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    Fp.R1ref = Fp.Gmin - 0.8L;
    Fp.R2ref = RoundToGrid(Pkg.Dmax, 0.1L);
}

// ---- Name, description, model ----

void TFootprintGenerator_SOICJ::CalculateFootprintName() {
    TSOICJFootprintDefinition& Fp = *FootprintDef();
    const TSOICJPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    // The mean lead span in hundredths of a millimetre, to a multiple of ten.
    const int64_t SpanPart = Trunc(RoundToPowerOfTen(Unordered(Pkg.Emin, Pkg.Emax).Mean() * 100, 1));
    Fp.Footprint = LeadedPackageName(Prefix(), Hundredths(Pkg.Pitch), SpanPart, Hundredths(Pkg.Amax), "",
                                     NamedPads()->Count(), DensityLevelLetter(Pkg.DensityLevel));
}

// The second body figure is the mean lead span E, not the body width; neither is rounded first.
void TFootprintGenerator_SOICJ::CalculateFootprintDescription() {
    TSOICJFootprintDefinition& Fp = *FootprintDef();
    const TSOICJPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    Fp.Description =
        LeadedPackageDescription(Prefix(), NamedPads()->Leads, Unordered(Pkg.Dmin, Pkg.Dmax).Mean(),
                                 Unordered(Pkg.Emin, Pkg.Emax).Mean(), "", Pkg.Pitch, "", Pkg.DensityLevel);
}

std::optional<TNamedPads> TFootprintGenerator_SOICJ::NamedPads() const {
    return LeadsWithAbsentPins(PackageDef()->Nref, false);
}

std::string TFootprintGenerator_SOICJ::GetModelParameters() {
    const TSOICJPackageDefinition& Pkg = *PackageDef();
    const TSOICJFootprintDefinition& Fp = *FootprintDef();
    return TModelParameters()
        .Length(cStepParameter_LeadSpan, Mean(Pkg.Emin, Pkg.Emax))
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_StandoffHeight, Pkg.A1min)
        .Length(cStepParameter_BodyWidth, Fp.ComponentBodyWidth)
        .Length(cStepParameter_BodyLength, Fp.ComponentBodyLength)
        .Length(cStepParameter_LeadWidth, Mean(Pkg.Bmin, Pkg.Bmax))
        .Length(cStepParameter_LeadLength, Mean(Pkg.Lmin, Pkg.Lmax))
        .Length(cStepParameter_LeadThickness, cLeadThickness)
        .Length(cStepParameter_Pitch, Pkg.Pitch)
        .Integer(cStepParameter_PinCount, Pkg.Nref)
        .Str();
}

// ---- Drawing ----

std::optional<TPinList> TFootprintGenerator_SOICJ::PinList() const {
    return TPinList{FootprintDef()->Nref, "AbsentPins", "pin"};
}

void TFootprintGenerator_SOICJ::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TSOICJPackageDefinition& Pkg = *PackageDef();
    const TSOICJFootprintDefinition& Fp = *FootprintDef();
    SetAbsentPinsText(Pkg.AbsentPins);
    WarnAbsentPinsNamingNoPad();
    // The dot beyond pad 1 comes first; small beside a narrow body.
    DrawWithBody(Fp, BodyColumnsOf(Fp, {{"Amax", "A1min"}, {"E1max"}, {"Dmax"}}), Fp.ComponentBodyWidth,
                 Fp.ComponentBodyLength, [&] {
                     DrawFacingRowsFootprint(*this, PcbComp,
                                             {Fp.Nref, Fp.Pref, Fp.Cref, Fp.Xmax, Fp.Yref, Fp.Gmin},
                                             {true, Fp.Aref < 1.6001L}, Pkg.A1min, Pkg.Amax);
                 });
}

void TFootprintGenerator_SOICJ::AdoptPackageValues() {
    const TSOICJPackageDefinition& Pkg = *PackageDef();
    TSOICJFootprintDefinition& Fp = *FootprintDef();
    SetAbsentPinsText(Pkg.AbsentPins);
    Fp.Nref = Pkg.Nref;
    Fp.Pref = Pkg.Pitch;
    Fp.SetMaxHeight(Pkg.Amax);
}

}  // namespace tessaly
