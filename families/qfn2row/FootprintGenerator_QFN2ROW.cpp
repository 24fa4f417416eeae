#include "families/qfn2row/FootprintGenerator_QFN2ROW.h"

#include <QImage>
#include <array>
#include <utility>

#include "core/ComponentBodies.h"
#include "core/FamilyChecks.h"
#include "core/FamilySteps.h"
#include "core/FootprintDrawing.h"
#include "core/FootprintPrimitives.h"
#include "core/FootprintUtilities.h"
#include "core/GridRounding.h"
#include "core/Ipc7351.h"
#include "core/Pin1Markers.h"
#include "core/RunModeler.h"
#include "core/ThermalPad.h"
#include "core/base/NumberText.h"
#include "families/kits/nolead/NoLeadKit.h"
#include "families/kits/quad/QuadDrawing.h"

namespace tessaly {

using host::HostRef;

namespace {

// The toe goal of the two-row packages by density level; heel and side goals are one for all levels.
constexpr std::array<long double, 3> DualRowNoLeadToeGoals = {0.41L, 0.31L, 0.21L};
constexpr long double cDualRowNoLeadHeelGoal = -0.2L;
constexpr long double cDualRowNoLeadSideGoal = -0.07L;

// Copper-free distance between an outer land and the inner land behind it, and around the thermal pad.
constexpr long double cRowGap = 0.2L;
constexpr long double cThermalPadClearance = 0.4L;

// The pads' width from the lead width and the side goal; the outer pads' length from the spans of
// the body and the leads and the toe and heel goals; the inner pads' from those and the row pitch.
constexpr std::string_view cPadWidthColumns[] = {"Bmin", "Bmax", "JSmin", "F", "P"};
constexpr std::string_view cOuterPadColumns[] = {"Dmin", "Dmax", "Lmin", "Lmax", "JTmin", "JHmin", "F", "P"};
constexpr std::string_view cInnerPadColumns[] = {"RowSpacing", "C1",    "C2",    "Dmin", "Dmax", "Lmin",
                                                 "Lmax",       "JTmin", "JHmin", "F",    "P"};

// A thermal pad whose maximum is 0 or less gets no land; the name still counts it.
const TChainTest<TQFN2ROWPackageDefinition> cThermalPadOfNoSize{
    {"`D2max` of 0 or less", "no thermal land, although the name counts the thermal pad"},
    [](const TQFN2ROWPackageDefinition& Pkg) { return !(Pkg.D2max > 0); }};

}  // namespace

std::vector<TChainTestText> TFootprintGenerator_QFN2ROW::ChainTests() const { return {cThermalPadOfNoSize}; }

std::vector<TPairReading> TFootprintGenerator_QFN2ROW::PairReadings() const {
    using enum TPairReadingKind;
    return {
        {"Dmin", "Dmax", eCompared,
         "`Dmin` is read on its own beside the tolerance of D, for the outer land span Z and the heel "
         "spacing that G1 starts from; where the row gives Z and G1, the pair is read only as its mean, for "
         "the "
         "name and description"},
        {"Lmin", "Lmax", eCompared,
         "`Lmax` is read on its own beside the tolerance of L, for the heel spacing that G1 starts from"},
        cNoLeadLeadWidthPair,
        {"D2min", "D2max", eCompared,
         "`D2max` by itself sizes the square thermal land, unless it is 0 or less (no thermal land)",
         [](const TPackageDefinition& Pkg) {
             return cThermalPadOfNoSize(static_cast<const TQFN2ROWPackageDefinition&>(Pkg));
         }},
    };
}

TLandColumns TFootprintGenerator_QFN2ROW::LandColumns() const {
    TLandColumns Columns = FamilyColumns().Land;
    AddColumns(Columns.Spacing, cPadWidthColumns);
    AddColumns(Columns.Spacing, cOuterPadColumns);
    AddColumns(Columns.Spacing, cInnerPadColumns);
    static constexpr std::string_view cGivenLands[] = {"D2t"};
    AddColumns(Columns.Spacing, cGivenLands);
    return Columns;
}

// ---- Creation ----

TFootprintGenerator_QFN2ROW::TFootprintGenerator_QFN2ROW(const std::string& ADefsPrefix,
                                                         const HostRef<host::IExternalForm>& AModelPainter,
                                                         TExternalFormComponent* AModelPainterComponent,
                                                         bool CreateFrames, TStoreMode AStoreMode)
    : TFamilyGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    SetPrefix(DefsPrefix());
    const std::vector<TPageText> Texts = QuadNoLeadPageTexts(false);
    FFrames.assign(Texts.size(), TFrameInfo{});
    if (CreateFrames) SetFrameTexts(Texts, "QFN-2ROW");
    SetFootprint("QFN127P600-8N");
    // Last: the first page runs the chain on the records as they now are.
    if (CreateFrames) CreatePages("QFN2ROW");
}

std::string TFootprintGenerator_QFN2ROW::GetGeneratorName() { return "QFN-2ROW"; }

std::string TFootprintGenerator_QFN2ROW::GetGeneratorDescription() {
    return "Quad Flat No-Lead, 2 Rows, Square";
}

std::string TFootprintGenerator_QFN2ROW::GetIncludedPackages() { return "Double Row QFN"; }

std::unique_ptr<QImage> TFootprintGenerator_QFN2ROW::GetState_PackageBitmap() {
    return LoadPackageBitmap("QFN2ROW_PACKAGE_BITMAP");
}

std::string QFN2ROWTotalPinCountRule() {
    return "a multiple of 8 from " + IntToStr(cMinQFN2ROWDerivedPinCount) + " to " +
           IntToStr(cMaxQFN2ROWDerivedPinCount);
}

// ---- Checks ----

bool TFootprintGenerator_QFN2ROW::CheckPackageValues() {
    const TQFN2ROWPackageDefinition& Pkg = *PackageDef();
    TValueChecks Checks(*this);
    Checks.PackageRecord(Pkg);
    if (FootprintDef()->CalculateNrefs) {
        // The rows get n = total / 8 pins, the inner D sides n - 4: a total the rows do not add up to
        // would leave numbers without lands.
        Checks.WholeNumber(Pkg.Nref >= cMinQFN2ROWDerivedPinCount && Pkg.Nref <= cMaxQFN2ROWDerivedPinCount &&
                               Pkg.Nref % 8 == 0,
                           Pkg.Nref, "PinCount", [] { return QFN2ROWTotalPinCountRule() + " is accepted"; });
    } else {
        Checks.PinCount(Pkg.NEref, 0, cMaxNoLeadSidePinCount, "PinCountEout");
        Checks.PinCount(Pkg.NDref, 0, cMaxNoLeadSidePinCount, "PinCountDout");
        Checks.PinCount(Pkg.NE2ref, 0, cMaxNoLeadSidePinCount, "PinCountEin");
        Checks.PinCount(Pkg.ND2ref, 0, cMaxNoLeadSidePinCount, "PinCountDin");
    }
    Checks.Positive(Pkg.Pitch, "Pitch");
    Checks.DensityLevel(Pkg.DensityLevel);
    return Checks.Passed();
}

bool TFootprintGenerator_QFN2ROW::CheckLandValues() {
    const TQFN2ROWFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    Checks.PinCount(Fp.NEref, 0, cMaxNoLeadSidePinCount, "PinCountEout");
    Checks.PinCount(Fp.NDref, 0, cMaxNoLeadSidePinCount, "PinCountDout");
    Checks.PinCount(Fp.NE2ref, 0, cMaxNoLeadSidePinCount, "PinCountEin");
    Checks.PinCount(Fp.ND2ref, 0, cMaxNoLeadSidePinCount, "PinCountDin");
    // The lands are numbered through both rings; the thermal pad follows the total.
    if (Checks.Passed() && Fp.Nref != 2 * (Fp.NEref + Fp.NDref + Fp.NE2ref + Fp.ND2ref))
        Checks.Refuse(Fp.Nref, "PinCount", "twice the four rows' counts is accepted");
    Checks.DrawableSize(Fp.Pref, "Pref");
    bool PadsDrawable =
        CheckCalculatedPadSize(Checks, *this, Fp.Xmax, "X", "the pads", "a width", cPadWidthColumns);
    PadsDrawable = CheckCalculatedPadSize(Checks, *this, Fp.Y1ref, "Y1", "the outer pads", "a length",
                                          cOuterPadColumns) &&
                   PadsDrawable;
    if (Fp.NE2ref > 0 || Fp.ND2ref > 0)
        PadsDrawable = CheckCalculatedPadSize(Checks, *this, Fp.Y2ref, "Y2", "the inner pads", "a length",
                                              cInnerPadColumns) &&
                       PadsDrawable;
    Checks.HostLengths({{"C1", Fp.C1ref},
                        {"C2", Fp.C2ref},
                        {"V1", Fp.V1ref},
                        {"V2", Fp.V2ref},
                        {"A", Fp.Aref},
                        {"B", Fp.Bref}});
    Checks.LandSizesOrNone({{"D2t", Fp.D2tref}, {"E2t", Fp.E2tref}});
    return Checks.Passed() && PadsDrawable;
}

// ---- Calculation ----

void TFootprintGenerator_QFN2ROW::CalculateEverything() {
    if (!StartChain(CheckPackageValues())) return;

    Calc_AssemblyValues();
    Calc_CompTolerances();
    Calc_HeelSpacings();
    // A first name and description; only the ones at the end stand.
    CalculateFootprintName();
    CalculateFootprintDescription();
    Calc_Nrefs();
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
    Calc_Y2ref();
    Calc_G2min();
    Calc_ThermalPad();
    Calc_SilkscreenValues();
    Calc_AssemblyValues();
    Calc_CourtyardValues();
    Calc_ComponentBodyValues();
    CalculateFootprintName();
    CalculateFootprintDescription();
    SetSilkscreenEnabled(true);
    FinishChain();
}

bool TFootprintGenerator_QFN2ROW::GetState_FilletValues(int32_t DensityLevel) {
    if (!IsValidDensityLevel(DensityLevel)) return false;
    if (!FootprintDef()->CalculateFootprintValuesFromFillets) return true;
    TQFN2ROWPackageDefinition& Pkg = *PackageDef();
    Pkg.JTmin = DualRowNoLeadToeGoals[static_cast<size_t>(DensityLevel)];
    Pkg.JHmin = cDualRowNoLeadHeelGoal;
    Pkg.JSmin = cDualRowNoLeadSideGoal;
    SetPrefix("QFN");
    FootprintDef()->DensityLevel = DensityLevelLetter(DensityLevel);
    return true;
}

// With the tolerances and the courtyard excess as they stand before the defaults are applied; the
// main chain computes every value again afterwards.
void TFootprintGenerator_QFN2ROW::Calc_ValuesFromFillets() {
    if (!FootprintDef()->CalculateFootprintValuesFromFillets) return;
    Calc_Zmax();
    Calc_Gmin();
    Calc_Xmax();
    Calc_Yref();
    Calc_Cref();
    Calc_Y2ref();
    Calc_G2min();
    Calc_ThermalPad();
    Calc_SilkscreenValues();
    Calc_CourtyardValues();
}

void TFootprintGenerator_QFN2ROW::Calc_AssemblyValues() {
    TQFN2ROWFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateAssembly || Fp.AssemblyGiven) return;
    Fp.Aref = Fp.Bref = CeilToGridOnGrid(PackageDef()->Dmax, 0.01L);
}

void TFootprintGenerator_QFN2ROW::Calc_CompTolerances() {
    TQFN2ROWPackageDefinition& Pkg = *PackageDef();
    if (!FootprintDef()->CalculateCompTolerances) return;
    // Each tolerance is taken only by a root-sum-square: whichever bound is the larger. The steps
    // that read a bound beside it compare the pair.
    const long double BodyRange = Unordered(Pkg.Dmin, Pkg.Dmax).Tolerance();
    Pkg.CD = BodyRange;
    Pkg.CS = HeelSpacingTolerance(BodyRange, Unordered(Pkg.Lmin, Pkg.Lmax).Tolerance());
    Pkg.CB = Unordered(Pkg.Bmin, Pkg.Bmax).Tolerance();
}

TLengthRange TFootprintGenerator_QFN2ROW::BesideItsTolerance(const long double& Min, const long double& Max,
                                                             bool Drawn) {
    if (Drawn && FootprintDef()->CalculateCompTolerances) return Range(Min, Max);
    return {Min, Max};
}

// Of the outer rows only: the smallest body less the longest leads, beside the tolerance of both.
// A given G leaves the spacing to the page alone.
void TFootprintGenerator_QFN2ROW::Calc_HeelSpacings() {
    TQFN2ROWPackageDefinition& Pkg = *PackageDef();
    const TQFN2ROWFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateHeelSpacings) return;
    const bool Drawn = !Fp.GminGiven;
    Pkg.S1min = BesideItsTolerance(Pkg.Dmin, Pkg.Dmax, Drawn).Min -
                2 * BesideItsTolerance(Pkg.Lmin, Pkg.Lmax, Drawn).Max;
    Pkg.S1max = Pkg.S1min + Pkg.CS;
}

// From the total, n = total / 8 on the outer E sides, n + 4 on the outer D sides, n on the inner E
// sides, n - 4 on the inner D sides; or the total from the rows.
void TFootprintGenerator_QFN2ROW::Calc_Nrefs() {
    TQFN2ROWPackageDefinition& Pkg = *PackageDef();
    TQFN2ROWFootprintDefinition& Fp = *FootprintDef();
    if (Fp.CalculateNrefs) {
        const int32_t N = Pkg.Nref / 8;
        Pkg.NEref = N;
        Pkg.NDref = N + 4;
        Pkg.NE2ref = N;
        Pkg.ND2ref = N - 4;
    } else {
        Pkg.Nref = 2 * (Pkg.NEref + Pkg.NDref + Pkg.NE2ref + Pkg.ND2ref);
    }
    Fp.Nref = Pkg.Nref;
    Fp.NEref = Pkg.NEref;
    Fp.NDref = Pkg.NDref;
    Fp.NE2ref = Pkg.NE2ref;
    Fp.ND2ref = Pkg.ND2ref;
}

void TFootprintGenerator_QFN2ROW::Calc_Zmax() {
    const TQFN2ROWPackageDefinition& Pkg = *PackageDef();
    TQFN2ROWFootprintDefinition& Fp = *FootprintDef();
    if (Fp.ZmaxGiven) return;
    const long double Body = BesideItsTolerance(Pkg.Dmin, Pkg.Dmax, true).Min;
    Fp.Z1max = RoundToGridHalfEven(ToeLandSpan(Body, Pkg.JTmin, Pkg.CD, Pkg.F, Pkg.P), 0.05L);
}

void TFootprintGenerator_QFN2ROW::Calc_Gmin() {
    const TQFN2ROWPackageDefinition& Pkg = *PackageDef();
    TQFN2ROWFootprintDefinition& Fp = *FootprintDef();
    if (Fp.GminGiven) return;
    Fp.G1min = FloorToGridOnGrid(HeelLandSpan(Pkg.S1max, Pkg.JHmin, Pkg.CS, Pkg.F, Pkg.P), 0.1L);
}

void TFootprintGenerator_QFN2ROW::Calc_Xmax() {
    const TQFN2ROWPackageDefinition& Pkg = *PackageDef();
    TQFN2ROWFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.XmaxGiven) return;
    const long double Lead = BesideItsTolerance(Pkg.Bmin, Pkg.Bmax, true).Min;
    Fp.Xmax = CeilToGridOnGrid(SideLandWidth(Lead, Pkg.JSmin, Pkg.CB, Pkg.F, Pkg.P), 0.05L);
}

// Halves away from zero: the half-even reading gives 0.97 for the family's own example, which has 0.98.
void TFootprintGenerator_QFN2ROW::Calc_Yref() {
    TQFN2ROWFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.YrefGiven) return;
    Fp.Y1ref = RoundToGrid((Fp.Z1max - Fp.G1min) / 2, 0.01L);
}

void TFootprintGenerator_QFN2ROW::Calc_Cref() {
    TQFN2ROWFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.CrefGiven) return;
    Fp.C1ref = RoundToGridHalfEven(Fp.G1min + Fp.Y1ref, 0.05L);
    Fp.C2ref = Fp.C1ref - 2 * PackageDef()->RowSpacing;
}

// The inner land shrinks about its own centre until 0.2 separates it from the outer land.
void TFootprintGenerator_QFN2ROW::Calc_Y2ref() {
    TQFN2ROWFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.YrefGiven) return;
    if (Fp.Y1ref + cRowGap >= (Fp.C1ref - Fp.C2ref) / 2)
        Fp.Y2ref = Fp.C1ref - Fp.C2ref - Fp.Y1ref - 2 * cRowGap;
    else
        Fp.Y2ref = Fp.Y1ref;
}

void TFootprintGenerator_QFN2ROW::Calc_G2min() {
    TQFN2ROWFootprintDefinition& Fp = *FootprintDef();
    if (Fp.GminGiven) return;
    Fp.G2min = Fp.C2ref - Fp.Y2ref;
}

// The test takes the nearest 0.01, the land the next one up; limited to 0.4 inside the inner lands.
// Only the maximum sizes the land.
void TFootprintGenerator_QFN2ROW::Calc_ThermalPad() {
    const TQFN2ROWPackageDefinition& Pkg = *PackageDef();
    TQFN2ROWFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.ThermalPadGiven) return;
    if (cThermalPadOfNoSize(Pkg))
        Fp.D2tref = 0;
    else if (RoundToGrid(Pkg.D2max, 0.01L) > Fp.G2min - cThermalPadClearance)
        Fp.D2tref = Fp.G2min - cThermalPadClearance;
    else
        Fp.D2tref = RoundUpToGrid(Pkg.D2max, 0.01L);
    if (!(Fp.D2tref > 0)) Fp.D2tref = 0;
    Fp.E2tref = Fp.D2tref;
}

// Computed and stored; the family draws no silkscreen outline.
void TFootprintGenerator_QFN2ROW::Calc_SilkscreenValues() {
    TQFN2ROWFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    Fp.R1ref = Fp.R2ref = CeilToGridOnGrid(PackageDef()->Dmax, 0.1L);
}

// Around the outer lands, not rounded.
void TFootprintGenerator_QFN2ROW::Calc_CourtyardValues() {
    TQFN2ROWFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateCourtyard || Fp.CourtyardGiven) return;
    Fp.V1ref = Fp.V2ref = Fp.Z1max + 2 * Fp.CYExcess;
}

void TFootprintGenerator_QFN2ROW::Calc_ComponentBodyValues() {
    TQFN2ROWFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateComponentBody) return;
    if (Fp.AssemblyGiven) {
        Fp.ComponentBodyWidth = Fp.Aref;
        Fp.ComponentBodyLength = Fp.Bref;
    } else {
        Fp.ComponentBodyWidth = Fp.ComponentBodyLength = CeilToGridOnGrid(PackageDef()->Dmax, 0.01L);
    }
}

// ---- Name and description ----

void TFootprintGenerator_QFN2ROW::CalculateFootprintName() {
    const TQFN2ROWPackageDefinition& Pkg = *PackageDef();
    TQFN2ROWFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    // The body is square.
    const std::string Suffix = Pkg.ThermalPadExists ? "_HS" : "";
    const int64_t Span = Hundredths(Unordered(Pkg.Dmin, Pkg.Dmax).Mean());
    Fp.Footprint = QuadNoLeadName(Prefix(), Hundredths(Pkg.Pitch), Span, Span, Hundredths(Pkg.Amax), Suffix,
                                  NamedPads()->Count(), Fp.DensityLevel);
}

void TFootprintGenerator_QFN2ROW::CalculateFootprintDescription() {
    const TQFN2ROWPackageDefinition& Pkg = *PackageDef();
    TQFN2ROWFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    std::string Thermal;
    if (Pkg.ThermalPadExists)
        Thermal = ", Thermal Pad " + FormatFixed(Fp.D2tref, 2) + "x" + FormatFixed(Fp.D2tref, 2) + "mm";
    const long double Body = Unordered(Pkg.Dmin, Pkg.Dmax).Mean();
    // The thermal pad is no lead.
    Fp.Description = LeadedPackageDescription("Double Row " + Prefix(), NamedPads()->Leads, Body, Body, "",
                                              Pkg.Pitch, Thermal, Pkg.DensityLevel);
}

std::optional<TNamedPads> TFootprintGenerator_QFN2ROW::NamedPads() const {
    const TQFN2ROWPackageDefinition& Pkg = *PackageDef();
    // The total, or the rows' counts where the row gives them.
    const bool TotalGiven = FootprintDef()->CalculateNrefs;
    return TNamedPads{
        .Leads = Pkg.Nref,
        .Pad = Pkg.ThermalPadExists,
        .Columns = TotalGiven ? "PinCount" : "PinCountEout, PinCountDout, PinCountEin, PinCountDin"};
}

// ---- Drawing ----

// "PitchE" and "PitchD" carry the inner rows' counts: the modeler reads them so.
std::string TFootprintGenerator_QFN2ROW::GetModelParameters() {
    const TQFN2ROWPackageDefinition& Pkg = *PackageDef();
    return TModelParameters()
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_LeadSpanD, Pkg.Dmax)
        .Length(cStepParameter_StandoffHeight, Pkg.A1min)
        .Integer(cStepParameter_PinCountE, Pkg.NEref)
        .Integer(cStepParameter_PinCountD, Pkg.NDref)
        .Integer(cStepParameter_PitchE, Pkg.NE2ref)
        .Integer(cStepParameter_PitchD, Pkg.ND2ref)
        .Length(cStepParameter_RowGridWidth, Pkg.RowSpacing)
        .Length(cStepParameter_Pitch, Pkg.Pitch)
        .Length(cStepParameter_LeadWidth, Pkg.Bmax)
        .Length(cStepParameter_LeadLength, Pkg.Lmax)
        .Length(cStepParameter_ThermalWidth, Pkg.ThermalPadExists ? Mean(Pkg.D2min, Pkg.D2max) : 0)
        .Str();
}

void TFootprintGenerator_QFN2ROW::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TQFN2ROWPackageDefinition& Pkg = *PackageDef();
    const TQFN2ROWFootprintDefinition& Fp = *FootprintDef();
    const long double OX = Fp.C1ref / 2;
    const long double OY = -Fp.C2ref / 2;
    SetOriginX(OX);
    SetOriginY(OY);

    long double DotRadius, DotWidth, DotGap;
    GetPin1DotDimensions(DotRadius, DotWidth, DotGap, Fp.Aref < 2.001L || Fp.Bref < 2.001L);

    // The outer ring counter-clockwise from the top of the left side, then the inner ring, numbered on.
    int32_t Number = 0;
    for (const TNoLeadPad& Place :
         QuadRingPads(OX, OY, Fp.C1ref, Fp.C1ref, Fp.NEref, Fp.NDref, Fp.Pref, Fp.Pref)) {
        HostRef<host::IPCB_Pad> Pad;
        CreatePadInComponent(PcbComp, Fp.PadShape, eV6_TopLayer, Place.X, Place.Y, Fp.Xmax, Fp.Y1ref,
                             Place.Rotation, IntToStr(++Number), 0, Pad);
        // 0.55 beyond the outer end of land 1, whatever the dot's size.
        if (Number == 1)
            CreateArcInComponent(PcbComp, eV6_TopOverlay, Place.X - (Fp.Y1ref / 2 + 0.3L + 0.125L + 0.125L),
                                 Place.Y, DotRadius, 0, 360, DotWidth);
    }
    for (const TNoLeadPad& Place :
         QuadRingPads(OX, OY, Fp.C2ref, Fp.C2ref, Fp.NE2ref, Fp.ND2ref, Fp.Pref, Fp.Pref)) {
        HostRef<host::IPCB_Pad> Pad;
        CreatePadInComponent(PcbComp, Fp.PadShape, eV6_TopLayer, Place.X, Place.Y, Fp.Xmax, Fp.Y2ref,
                             Place.Rotation, IntToStr(++Number), 0, Pad);
    }

    GenerateThermalPad(PcbComp, Fp.Nref + 1, false, false);
    // Only the maximum sizes the land: it alone is named where there is none.
    if (Fp.ThermalPadGiven)
        WarnThermalPadOfNoSize(*this, {"D2t"}, "has no size", false);
    else if (cThermalPadOfNoSize(Pkg))
        WarnThermalPadOfNoSize(*this, {"D2max"}, "has a maximum of 0 or less", false);
    else
        WarnThermalPadOfNoSize(*this, {"D2max"},
                               "is limited to nothing by the inner land span G2 " + FormatFixed(Fp.G2min, 2),
                               false);

    // No silkscreen outline: the pin-1 dot is all the overlay holds.
    DrawCentredCourtyard(PcbComp, Fp, OX, OY);
    DrawMarkedAssemblyOutline(PcbComp, Fp, OX, OY);
    DrawBodiesOf([&] { return NoLeadBodyFaultColumns(Fp, "Dmax", "Dmax"); },
                 [&] { DrawCentredComponentBody(*this, PcbComp, OX, OY, Pkg.A1min, Pkg.Amax); });
}

void TFootprintGenerator_QFN2ROW::AdoptPackageValues() {
    const TQFN2ROWPackageDefinition& Pkg = *PackageDef();
    TQFN2ROWFootprintDefinition& Fp = *FootprintDef();
    if (Fp.CalculateNrefs) {
        Fp.Nref = Pkg.Nref;
    } else {
        Fp.NEref = Pkg.NEref;
        Fp.NDref = Pkg.NDref;
        Fp.NE2ref = Pkg.NE2ref;
        Fp.ND2ref = Pkg.ND2ref;
    }
    Fp.Pref = Pkg.Pitch;
    Fp.P1ref = Pkg.RowSpacing;
    Fp.SetMaxHeight(Pkg.Amax);
}

}  // namespace tessaly
