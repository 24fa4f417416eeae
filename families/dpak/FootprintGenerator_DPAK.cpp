#include "families/dpak/FootprintGenerator_DPAK.h"

#include <QImage>
#include <array>
#include <cmath>
#include <vector>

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
#include "families/kits/dualrow/BodyColumns.h"
#include "families/kits/quad/LandColumnLists.h"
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

// The description's package type by the mean overall length: below 9 mm, then from each bound up
// to the next (mm).
struct TOutlineBand {
    long double From;
    const char* Type;
};
constexpr std::array<TOutlineBand, 6> cOutlineBands = {{
    {9.0L, "D-PAK"},
    {11.0L, "TO"},
    {13.5L, "D2-PAK"},
    {16.0L, "TO"},
    {18.0L, "D3-PAK"},
    {20.0L, "TO"},
}};

// The silkscreen keeps this far (mm) from each pad; a narrower gap between the pads has none.
constexpr long double cSilkscreenClearance = 0.4L;
constexpr long double cSilkscreenMinGap = 0.8L;

// What the modeler needs of every tab outline beyond its sizes (mm).
constexpr long double cLeadThickness = 0.2L;
constexpr long double cTabHeight = 0.35L;
constexpr long double cChamferCorner = 0.46L;

const char* OutlineType(long double MeanLength) {
    const char* Type = "TO";
    for (const TOutlineBand& Band : cOutlineBands)
        if (MeanLength >= Band.From) Type = Band.Type;
    return Type;
}

// Over the pads, or from the lead pads' outer end to the body's far edge when that passes the tab
// pad.
TOutline CourtyardOutline(const TDPAKFootprintDefinition& Fp, long double OX, long double OY,
                          long double BodyLeft) {
    const long double LeadOuter = OX - Fp.C1ref - Fp.Y1max / 2;
    const long double TabOuter = OX + Fp.C2ref + Fp.Y2max / 2;
    const long double BodyFar = BodyLeft + Fp.Bref;
    const long double CX = BodyFar > TabOuter ? (LeadOuter + BodyFar) / 2 : OX;
    return CentredOutline(CX, OY, Fp.V2ref, Fp.V1ref);
}

}  // namespace

// ---- Creation ----

TFootprintGenerator_DPAK::TFootprintGenerator_DPAK(const std::string& ADefsPrefix,
                                                   const HostRef<host::IExternalForm>& AModelPainter,
                                                   TExternalFormComponent* AModelPainterComponent,
                                                   bool CreateFrames, TStoreMode AStoreMode)
    : TFamilyGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    SetTrimmedPinsText(PackageDef()->TrimmedPins);
    SetUpPages(cPageTexts, "DPAK", "TO228P970-3N", "DPAK", CreateFrames);
}

std::span<const TPageText> TFootprintGenerator_DPAK::PageTexts() { return cPageTexts; }

void TFootprintGenerator_DPAK::SetTrimmedPinsText(const std::string& ACommaText) {
    FootprintDef()->AbsentPins() = SplitCommaList(ACommaText);
}

// Only the leads the list trims count: an entry that names none trims nothing.
int32_t TFootprintGenerator_DPAK::PadCount() const {
    return PackageDef()->Nref - AbsentPadCount(PackageDef()->Nref) + 1;
}

// The trimmed leads are no pads of the name: the leads drawn and the tab.
std::optional<TNamedPads> TFootprintGenerator_DPAK::NamedPads() const {
    return TNamedPads{
        .Leads = PadCount() - 1, .Pad = true, .AbsentColumn = "TrimmedPins", .Columns = "PinCount"};
}

namespace {

// The inner ends of the lead pads and the tab pad, from the middle of Z: the silkscreen bracket
// stands between them, and has room where they are 0.8 apart.
struct TBracketGap {
    long double LeadInner, TabInner;
    bool HasRoom() const { return !(TabInner - LeadInner < cSilkscreenMinGap); }
};

TBracketGap BracketGap(const TDPAKFootprintDefinition& Fp) {
    return {Fp.Y1max / 2 - Fp.C1ref, Fp.C2ref - Fp.Y2max / 2};
}

}  // namespace

// The calculation switches the bracket off where it has no room.
bool TFootprintGenerator_DPAK::SilkscreenOutlineLeftOutForRoom() const {
    const TDPAKFootprintDefinition& Fp = *FootprintDef();
    return Fp.CalculateSilkscreen && !BracketGap(Fp).HasRoom();
}

// ---- Texts ----

std::string TFootprintGenerator_DPAK::GetGeneratorName() { return "DPAK"; }

std::string TFootprintGenerator_DPAK::GetGeneratorDescription() { return "Transistor Outline"; }

std::string TFootprintGenerator_DPAK::GetIncludedPackages() { return "DPAK"; }

std::unique_ptr<QImage> TFootprintGenerator_DPAK::GetState_PackageBitmap() {
    return LoadPackageBitmap("DPAK_PACKAGE_BITMAP");
}

// ---- Checks ----

namespace {

constexpr TChainTest<TDPAKPackageDefinition> cTabLengthGiven{
    {"`L2min` and `L2max` both above 0", "the tab length is L2's"},
    [](const TDPAKPackageDefinition& P) { return P.L2min > 0 && P.L2max > 0; }};

constexpr TChainTest<TDPAKPackageDefinition> cTabLengthFromParts{
    {"`L2min` or `L2max` 0 or less, and `L3min`, `L3max`, `L4min`, `L4max` all above 0",
     "the tab length is L3 plus L4, their tolerances added by root sum of squares"},
    [](const TDPAKPackageDefinition& P) {
        return !cTabLengthGiven(P) && P.L3min > 0 && P.L3max > 0 && P.L4min > 0 && P.L4max > 0;
    }};

}  // namespace

std::vector<TChainTestText> TFootprintGenerator_DPAK::ChainTests() const {
    return {cTabLengthGiven, cTabLengthFromParts};
}

std::vector<TPairReading> TFootprintGenerator_DPAK::PairReadings() const {
    using enum TPairReadingKind;
    return {
        {"Hmin", "Hmax", eCompared,
         "`Hmin` is read on its own beside the tolerance of H, for the outer land span Z and the heel "
         "spacings S1 and S2; the name and the description take the mean"},
        {"Lmin", "Lmax", eCompared,
         "`Lmax` is read on its own beside the tolerance of L, for the heel spacing S1 of the leads"},
        {"L2min", "L2max", eCompared,
         "`L2max` is read on its own beside the tolerance of L2, for the heel spacing S2 of the tab, and by "
         "itself places the body's edge; not compared where the tab length is L3 plus L4",
         [](const TPackageDefinition& P) {
             return cTabLengthFromParts(static_cast<const TDPAKPackageDefinition&>(P));
         }},
        {"Bmin", "Bmax", eCompared,
         "`Bmin` is read on its own beside the tolerance of B, for the lead land width X1"},
        {"B2min", "B2max", eCompared,
         "`B2min` is read on its own beside the tolerance of B2, for the tab land width X2"},
        {"L3min", "L3max", eCompared,
         "`L3min` by itself places the body's edge where the row gives no AX; where the tab length is L3 "
         "plus L4, the mean and tolerance of L3 go into it; not compared where `L3max` is 0 or less, which "
         "no step reads",
         // 0 is the maximum's start value, which the pages do not show; at 0 or less the tab length
         // is not L3 plus L4 (cTabLengthFromParts), the one step that reads it.
         [](const TPackageDefinition& P) {
             return !(static_cast<const TDPAKPackageDefinition&>(P).L3max > 0);
         }},
        {"L4min", "L4max", eEitherWay,
         "read as its mean and a tolerance that a root sum of squares takes, for the tab length L3 plus L4"},
        cQuadBodyLengthPair,
        {"Emin", "Emax", eCompared,
         "read as its mean, for the description; `Emax` by itself sizes the body, its outlines and the "
         "courtyard"},
    };
}

TLandColumns TFootprintGenerator_DPAK::LandColumns() const {
    const TDPAKFootprintDefinition& Fp = *FootprintDef();
    TLandColumns Columns = TFamilyGenerator::LandColumns();
    Columns.Spacing =
        "Pitch, Hmin, Hmax, Lmin, Lmax, L2min, L2max, Bmin, Bmax, B2min, B2max, Z, G, Y1, Y2, C, X1, X2";
    if (FTabLengthFromParts) AddColumns(Columns.Spacing, "L3min, L3max, L4min, L4max");
    // The bracket stands between the lead pads' and the tab pad's inner ends, on the body's edge
    // where it can, as wide as the body.
    Columns.Silkscreen = "Hmin, Hmax, Lmin, Lmax, L2min, L2max";
    if (FTabLengthFromParts) AddColumns(Columns.Silkscreen, "L3min, L3max, L4min, L4max");
    AddColumns(Columns.Silkscreen, "Z, G, Y1, Y2, C, Emax, R1, R2");
    AddColumns(Columns.Silkscreen, Fp.AXrefGiven ? "AX" : AssemblyOutlineColumns(Fp, "Dmax") + ", L3min");
    // The body's edge follows the row's AX, or the tab's far end and overhang. It takes part in the
    // courtyard where its far edge passes the tab pad, as it does where it reaches past.
    const TOutline Courtyard = CourtyardOutline(Fp, 0, 0, Fp.AssemblyXValue);
    const long double BodyWidth = std::max(Fp.Aref, Fp.ComponentBodyWidth);
    const long double BodyLength = std::max(Fp.Bref, Fp.ComponentBodyLength);
    const bool BodyPast = Fp.AssemblyXValue < Courtyard.Left ||
                          Fp.AssemblyXValue + BodyLength > Courtyard.Right || BodyWidth > Fp.V1ref;
    if (BodyPast || Fp.AssemblyXValue + Fp.Bref > Fp.C2ref + Fp.Y2max / 2) {
        AddColumns(Columns.Courtyard, AssemblyOutlineColumns(Fp, "Emax, Dmax"));
        AddColumns(Columns.Courtyard, Fp.AXrefGiven         ? "AX"
                                      : FTabLengthFromParts ? "L3min, L3max, L4min, L4max"
                                                            : "L2max, L3min");
    }
    return Columns;
}

namespace {

// The lead count is reported as a package list gives it, with the tab.
std::string DPAKPinCountAccepted() { return AcceptedWholeNumbers(1, cMaxDPAKLeadCount + 1); }

}  // namespace

bool TFootprintGenerator_DPAK::CheckPackageValues() {
    const TDPAKPackageDefinition& Pkg = *PackageDef();
    TValueChecks Checks(*this);
    Checks.PackageRecord(Pkg);
    Checks.WholeNumber(Pkg.Nref >= 0 && Pkg.Nref <= cMaxDPAKLeadCount, int64_t{Pkg.Nref} + 1, "PinCount",
                       DPAKPinCountAccepted);
    Checks.Positive(Pkg.Pitch, "Pitch");
    Checks.DensityLevel(Pkg.DensityLevel);
    return Checks.Passed();
}

bool TFootprintGenerator_DPAK::CheckLandValues() {
    const TDPAKFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    Checks.WholeNumber(Fp.Nref >= 0 && Fp.Nref <= cMaxDPAKLeadCount, int64_t{Fp.Nref} + 1, "PinCount",
                       DPAKPinCountAccepted);
    // The pitch the pads are drawn with is the row's, on its grid.
    Checks.DrawableSize(Fp.Pref, "Pitch");
    Checks.DrawableSize(Fp.X1max, "X1");
    Checks.DrawableSize(Fp.Y1max, "Y1");
    Checks.DrawableSize(Fp.X2max, "X2");
    Checks.DrawableSize(Fp.Y2max, "Y2");
    Checks.HostLengths({{"Z", Fp.Zmax},
                        {"C1", Fp.C1ref},
                        {"C2", Fp.C2ref},
                        {"R1", Fp.R1ref},
                        {"R2", Fp.R2ref},
                        {"V1", Fp.V1ref},
                        {"V2", Fp.V2ref},
                        {"A", Fp.Aref},
                        {"B", Fp.Bref},
                        {"AssemblyXValue", Fp.AssemblyXValue},
                        {"SilkXValue", Fp.SilkXValue},
                        {"ComponentBodyWidth", Fp.ComponentBodyWidth},
                        {"ComponentBodyLength", Fp.ComponentBodyLength}});
    return Checks.Passed();
}

// ---- Calculation ----

void TFootprintGenerator_DPAK::CalculateEverything() {
    if (!StartChain(CheckPackageValues())) return;

    FTabLengthFromParts = false;
    Calc_RoundPitch();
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
    Calc_GminCrefFromZY();
    Calc_AssemblyValues();
    Calc_SilkscreenValues();
    Calc_CourtyardValues();
    Calc_ComponentBodyValues();
    CalculateFootprintName();
    CalculateFootprintDescription();
    FinishChain();
}

// The gull-wing goals; the family applies one heel goal and one side goal to both groups.
bool TFootprintGenerator_DPAK::GetState_FilletValues(int32_t DensityLevel) {
    TDPAKPackageDefinition& Pkg = *PackageDef();
    TDPAKFootprintDefinition& Fp = *FootprintDef();
    if (!TakeFilletGoals(*this, GullWingFilletGoals, DensityLevel, Fp.DensityLevel, eDensityLetter_WithGoals))
        return false;
    if (Fp.CalculateFootprintValuesFromFillets) {
        Pkg.JH1min = Pkg.JH2min = Pkg.JHmin;
        Pkg.JS1min = Pkg.JS2min = Pkg.JSmin;
    }
    return true;
}

// With the tolerances and courtyard excess of the previous calculation; the main chain computes
// every value again afterwards.
void TFootprintGenerator_DPAK::Calc_ValuesFromFillets() {
    if (!FootprintDef()->CalculateFootprintValuesFromFillets) return;
    Calc_RoundPitch();
    Calc_Zmax();
    Calc_Gmin();
    Calc_Xmax();
    Calc_Yref();
    Calc_Cref();
    Calc_GminCrefFromZY();
    Calc_AssemblyValues();
    Calc_SilkscreenValues();
    Calc_CourtyardValues();
    GetState_FilletValues(PackageDef()->DensityLevel);
}

// Always: the name and the pads take the pitch on the 0.01 grid.
void TFootprintGenerator_DPAK::Calc_RoundPitch() {
    PackageDef()->Pitch = RoundToGrid(PackageDef()->Pitch, 0.01L);
    FootprintDef()->Pref = RoundToGrid(FootprintDef()->Pref, 0.01L);
}

// No Given flag keeps a tolerance; the heel spacings' are on the 0.01 grid. A pair is compared where
// a bound of it is read on its own for a land: Hmin for Z and the heel spacings, Lmax and L2max for
// the heel spacings G1 and G2 take, Bmin and B2min for X1 and X2. Where only G's root sum of squares
// takes a tolerance, its pair is read either way round.
void TFootprintGenerator_DPAK::Calc_CompTolerances() {
    TDPAKPackageDefinition& Pkg = *PackageDef();
    const TDPAKFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateCompTolerances) return;
    const bool GFromHeelSpacings = !Fp.GminGiven;
    const bool HeelSpacingsFromSpans = GFromHeelSpacings && Fp.CalculateHeelSpacings;
    const auto Spacing = [&](const long double& Min, const long double& Max) {
        return HeelSpacingsFromSpans ? Range(Min, Max)
               : GFromHeelSpacings   ? Unordered(Min, Max)
                                     : TLengthRange{Min, Max};
    };
    const long double HRange =
        (!Fp.ZmaxGiven || HeelSpacingsFromSpans ? Range(Pkg.Hmin, Pkg.Hmax) : Spacing(Pkg.Hmin, Pkg.Hmax))
            .Tolerance();
    Pkg.CH = HRange;
    Pkg.CS1 = RoundToGrid(HeelSpacingTolerance(HRange, Spacing(Pkg.Lmin, Pkg.Lmax).Tolerance()), 0.01L);
    Calc_L2FromL3L4();
    const TLengthRange TabLength =
        FTabLengthFromParts ? TLengthRange{Pkg.L2min, Pkg.L2max} : Spacing(Pkg.L2min, Pkg.L2max);
    Pkg.CS2 = RoundToGrid(HeelSpacingTolerance(HRange, TabLength.Tolerance()), 0.01L);
    const auto Width = [&](const long double& Min, const long double& Max, bool LandGiven) {
        return Fp.CalculateFootprint && !LandGiven ? Range(Min, Max) : TLengthRange{Min, Max};
    };
    Pkg.CB = Width(Pkg.Bmin, Pkg.Bmax, Fp.X1maxGiven).Tolerance();
    Pkg.CB2 = Width(Pkg.B2min, Pkg.B2max, Fp.X2maxGiven).Tolerance();
}

// A tab length not given is the overhang plus the second tab length, their tolerances added by
// root sum of squares; only while both ranges are given. The overhang is compared where the body's
// edge takes L3min on its own.
void TFootprintGenerator_DPAK::Calc_L2FromL3L4() {
    TDPAKPackageDefinition& Pkg = *PackageDef();
    const TDPAKFootprintDefinition& Fp = *FootprintDef();
    if (!cTabLengthFromParts(Pkg)) return;
    if (Fp.CalculateAssembly && !Fp.AXrefGiven)
        Range(Pkg.L3min, Pkg.L3max);
    else
        Unordered(Pkg.L3min, Pkg.L3max);
    Unordered(Pkg.L4min, Pkg.L4max);
    AddRangesRSS(Pkg.L2min, Pkg.L2max, Pkg.L3min, Pkg.L3max, Pkg.L4min, Pkg.L4max);
    FTabLengthFromParts = true;
}

// Each group's spacing as if both ends of the package were of that group: the tab's is negative
// when the tab is longer than half of H.
void TFootprintGenerator_DPAK::Calc_HeelSpacings() {
    TDPAKPackageDefinition& Pkg = *PackageDef();
    if (!FootprintDef()->CalculateHeelSpacings) return;
    Pkg.S1min = Pkg.Hmin - 2 * Pkg.Lmax;
    Pkg.S1max = Pkg.S1min + Pkg.CS1;
    Pkg.S2min = Pkg.Hmin - 2 * Pkg.L2max;
    Pkg.S2max = Pkg.S2min + Pkg.CS2;
}

void TFootprintGenerator_DPAK::Calc_Zmax() {
    TDPAKFootprintDefinition& Fp = *FootprintDef();
    const TDPAKPackageDefinition& Pkg = *PackageDef();
    if (Fp.ZmaxGiven) return;
    Fp.Zmax = RoundToGrid(ToeLandSpan(Pkg.Hmin, Pkg.JTmin, Pkg.CH, Pkg.F, Pkg.P), 0.05L);
}

// Neither span is limited by the body, and nothing is warned.
void TFootprintGenerator_DPAK::Calc_Gmin() {
    TDPAKFootprintDefinition& Fp = *FootprintDef();
    const TDPAKPackageDefinition& Pkg = *PackageDef();
    if (Fp.GminGiven) return;
    Fp.G1min = RoundToGrid(HeelLandSpan(Pkg.S1max, Pkg.JH1min, Pkg.CS1, Pkg.F, Pkg.P), 0.05L);
    Fp.G2min = RoundToGrid(HeelLandSpan(Pkg.S2max, Pkg.JH2min, Pkg.CS2, Pkg.F, Pkg.P), 0.05L);
}

void TFootprintGenerator_DPAK::Calc_Xmax() {
    TDPAKFootprintDefinition& Fp = *FootprintDef();
    const TDPAKPackageDefinition& Pkg = *PackageDef();
    tessaly::Calc_Xmax(Fp.X1max, Fp.X1maxGiven, Fp, Pkg.Bmin, Pkg.JS1min, Pkg.CB, Pkg, 0.05L);
    tessaly::Calc_Xmax(Fp.X2max, Fp.X2maxGiven, Fp, Pkg.B2min, Pkg.JS2min, Pkg.CB2, Pkg, 0.05L);
}

// The tab pad's length is on the 0.1 grid, the leads' on 0.05.
void TFootprintGenerator_DPAK::Calc_Yref() {
    TDPAKFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.YmaxGiven) return;
    Fp.Y1max = RoundToGrid((Fp.Zmax - Fp.G1min) / 2, 0.05L);
    Fp.Y2max = RoundToGrid((Fp.Zmax - Fp.G2min) / 2, 0.1L);
}

// From the middle of Z to each group's pad centre: half of what a symmetric pattern calls C. A
// package list's single C is the distance from the lead pads' centre to the tab pad's: the lead
// pads keep their outer end at the end of Z and the tab pad's centre lies C beyond theirs.
void TFootprintGenerator_DPAK::Calc_Cref() {
    TDPAKFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint) return;
    if (Fp.CrefGiven) {
        Fp.C1ref = Fp.Zmax / 2 - Fp.Y1max / 2;
        Fp.C2ref = Fp.Cref - Fp.C1ref;
        return;
    }
    Fp.C1ref = RoundToGrid((Fp.Y1max + Fp.G1min) / 2, 0.05L);
    Fp.C2ref = RoundToGrid((Fp.Y2max + Fp.G2min) / 2, 0.05L);
}

// A package list's Z and pad lengths decide the inner spans and the centres, whatever its G and C.
void TFootprintGenerator_DPAK::Calc_GminCrefFromZY() {
    TDPAKFootprintDefinition& Fp = *FootprintDef();
    if (!(Fp.ZmaxGiven && Fp.YmaxGiven)) return;
    Fp.G1min = RoundToGrid(Fp.Zmax - 2 * Fp.Y1max, 0.05L);
    Fp.G2min = RoundToGrid(Fp.Zmax - 2 * Fp.Y2max, 0.05L);
    Fp.C1ref = RoundToGrid((Fp.Y1max + Fp.G1min) / 2, 0.05L);
    Fp.C2ref = RoundToGrid((Fp.Y2max + Fp.G2min) / 2, 0.05L);
}

// The body's lead-side edge: AX back from the tab pad's inner edge when given, else the far end of
// the tab less the overhang and the body length.
void TFootprintGenerator_DPAK::Calc_AssemblyValues() {
    TDPAKFootprintDefinition& Fp = *FootprintDef();
    const TDPAKPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateAssembly) return;
    if (!Fp.AssemblyGiven) {
        Fp.Aref = RoundToGrid(Pkg.Emax, 0.05L);
        Fp.Bref = RoundToGrid(Pkg.Dmax, 0.01L);
    }
    if (Fp.AXrefGiven)
        Fp.AssemblyXValue = Fp.C2ref - Fp.Y2max / 2 - Fp.AXref;
    else
        Fp.AssemblyXValue = RoundToGrid(Pkg.L2max / 2 + Fp.C2ref - Fp.Bref - Pkg.L3min, 0.05L);
}

// A bracket between the lead pads and the tab pad, on the body's edge unless that comes within 0.4
// of a pad; none where the pads are less than 0.8 apart.
void TFootprintGenerator_DPAK::Calc_SilkscreenValues() {
    TDPAKFootprintDefinition& Fp = *FootprintDef();
    const TDPAKPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateSilkscreen) return;
    const TBracketGap Gap = BracketGap(Fp);
    const long double LeadInner = Gap.LeadInner, TabInner = Gap.TabInner;
    Fp.SilkscreenEnabled = true;
    if (!Gap.HasRoom())
        Fp.SilkscreenEnabled = false;
    else if (Fp.AssemblyXValue - LeadInner < cSilkscreenClearance)
        Fp.SilkXValue = LeadInner + cSilkscreenClearance;
    else if (TabInner - Fp.AssemblyXValue < cSilkscreenClearance)
        Fp.SilkXValue = TabInner - cSilkscreenClearance;
    else
        Fp.SilkXValue = Fp.AssemblyXValue;
    if (Fp.SilkscreenGiven) return;
    Fp.R1ref = RoundToGrid(Pkg.Emax, 0.1L);
    Fp.R2ref = TabInner - Fp.SilkXValue - cSilkscreenClearance;
}

// Across the wider of the body and the tab pad; along the pads, or to the body's far edge when it
// reaches further.
void TFootprintGenerator_DPAK::Calc_CourtyardValues() {
    TDPAKFootprintDefinition& Fp = *FootprintDef();
    const TDPAKPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateCourtyard || Fp.CourtyardGiven) return;
    const long double Width = Pkg.Emax > Fp.X2max ? Fp.Aref : Fp.X2max;
    Fp.V1ref = RoundUpToGrid(2 * Fp.CYExcess + Width, 0.05L);
    const long double OverPads = Fp.Zmax + 2 * Fp.CYExcess;
    const long double OverBody =
        RoundUpToGrid(Fp.AssemblyXValue + Fp.Bref + Fp.CYExcess, 0.1L) + Fp.Zmax / 2 + Fp.CYExcess;
    Fp.V2ref = OverBody >= OverPads ? OverBody : OverPads;
}

void TFootprintGenerator_DPAK::Calc_ComponentBodyValues() {
    TDPAKFootprintDefinition& Fp = *FootprintDef();
    const TDPAKPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateComponentBody) return;
    if (Fp.AssemblyGiven) {
        Fp.ComponentBodyWidth = Fp.Aref;
        Fp.ComponentBodyLength = Fp.Bref;
    } else {
        Fp.ComponentBodyWidth = RoundToGrid(Pkg.Emax, 0.05L);
        Fp.ComponentBodyLength = RoundToGrid(Pkg.Dmax, 0.01L);
    }
}

// ---- Name, description, model ----

void TFootprintGenerator_DPAK::CalculateFootprintName() {
    TDPAKFootprintDefinition& Fp = *FootprintDef();
    const TDPAKPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    Fp.Footprint = LeadedPackageName(Prefix(), Hundredths(Pkg.Pitch),
                                     Hundredths(Unordered(Pkg.Hmin, Pkg.Hmax).Mean()), Hundredths(Pkg.Amax),
                                     "", NamedPads()->Count(), DensityLevelLetter(Pkg.DensityLevel));
}

// The body figures are the means of the ranges, although the text says "(max)".
void TFootprintGenerator_DPAK::CalculateFootprintDescription() {
    TDPAKFootprintDefinition& Fp = *FootprintDef();
    const TDPAKPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    Fp.Description = std::string(OutlineType(Unordered(Pkg.Hmin, Pkg.Hmax).Mean())) + ", " +
                     IntToStr(NamedPads()->Count()) + "-Pads, Body " +
                     FormatFixed(Unordered(Pkg.Dmin, Pkg.Dmax).Mean(), 2) + "x" +
                     FormatFixed(Unordered(Pkg.Emin, Pkg.Emax).Mean(), 2) + "mm (max), " +
                     std::string(DensityLevelNames[static_cast<size_t>(Pkg.DensityLevel)]);
}

std::string TFootprintGenerator_DPAK::GetModelParameters() {
    const TDPAKPackageDefinition& Pkg = *PackageDef();
    const TDPAKFootprintDefinition& Fp = *FootprintDef();
    return TModelParameters()
        .Length(cStepParameter_LeadSpan, Mean(Pkg.Hmin, Pkg.Hmax))
        .Length(cStepParameter_Height, Pkg.A1min + Pkg.Amax)
        .Length(cStepParameter_StandoffHeight, Pkg.A1min)
        .Length(cStepParameter_BodyWidth, Fp.ComponentBodyWidth)
        .Length(cStepParameter_BodyLength, Fp.ComponentBodyLength)
        .Length(cStepParameter_LeadWidth, Mean(Pkg.Bmin, Pkg.Bmax))
        .Length(cStepParameter_LeadLength, Mean(Pkg.Lmin, Pkg.Lmax))
        .Length(cStepParameter_LeadThickness, cLeadThickness)
        .Length(cStepParameter_Pitch, Pkg.Pitch)
        .Integer(cStepParameter_PinCount, Pkg.Nref)
        .Text(cStepParameter_TrimmedPins, Pkg.TrimmedPins)
        .Length(cStepParameter_TabOverhang, Mean(Pkg.L3min, Pkg.L3max))
        .Length(cStepParameter_TabWidth, Mean(Pkg.B2min, Pkg.B2max))
        .Length(cStepParameter_TabLength, Mean(Pkg.L2min, Pkg.L2max))
        .Length(cStepParameter_TabHeight, cTabHeight)
        .Length(cStepParameter_ChamferCorner, cChamferCorner)
        .Str();
}

// ---- Drawing ----

namespace {

// The pads are rectangular whatever the record's shape, turned so that their lengths run along x.
// A trimmed lead leaves a gap; the tab's number may repeat a lead's.
void DrawLeadAndTabPads(const TFootprintGenerator_DPAK& Generator,
                        const HostRef<host::IPCB_LibComponent>& PcbComp, long double OX, long double OY) {
    const TDPAKFootprintDefinition& Fp = *Generator.FootprintDef();
    HostRef<host::IPCB_Pad> NewPad;
    for (int32_t I = 1; I <= Fp.Nref; ++I)
        if (!Generator.IsAbsentPin(I))
            CreatePadInComponent(PcbComp, host::eRectangular, eV6_TopLayer, OX - Fp.C1ref, -(I - 1) * Fp.Pref,
                                 Fp.X1max, Fp.Y1max, 90, IntToStr(I), 0, NewPad);
    CreatePadInComponent(PcbComp, host::eRectangular, eV6_TopLayer, OX + Fp.C2ref, OY, Fp.X2max, Fp.Y2max, 90,
                         IntToStr(Fp.TabNumber), 0, NewPad);
}

// The bracket, open towards the tab.
void DrawSilkscreenBracket(const HostRef<host::IPCB_LibComponent>& PcbComp,
                           const TDPAKFootprintDefinition& Fp, long double OX, long double OY) {
    const long double X = OX + Fp.SilkXValue;
    CreatePolylineInComponent(PcbComp,
                              {Point2f(X + Fp.R2ref, OY + Fp.R1ref / 2), Point2f(X, OY + Fp.R1ref / 2),
                               Point2f(X, OY - Fp.R1ref / 2), Point2f(X + Fp.R2ref, OY - Fp.R1ref / 2)},
                              Fp.SilkscreenWidth, eV6_TopOverlay);
}

// The cross stays at the reference point.
void DrawCourtyard(const HostRef<host::IPCB_LibComponent>& PcbComp, const TDPAKFootprintDefinition& Fp,
                   long double OX, long double OY, const TOutline& Courtyard) {
    if (!Fp.CourtyardEnabled) return;
    CreateRectangleInComponent(PcbComp, Fp.CourtyardLayer, Courtyard.Left, Courtyard.Top, Courtyard.Right,
                               Courtyard.Bottom, Fp.CourtyardWidth);
    CreateCrossInComponent(PcbComp, Fp.CourtyardLayer, OX, OY, 1.0L, 0.1L);
}

}  // namespace

std::optional<TPinList> TFootprintGenerator_DPAK::PinList() const {
    return TPinList{FootprintDef()->Nref, "TrimmedPins", "lead"};
}

void TFootprintGenerator_DPAK::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TDPAKPackageDefinition& Pkg = *PackageDef();
    const TDPAKFootprintDefinition& Fp = *FootprintDef();
    const long double OX = Fp.Zmax / 2;
    const long double OY = Fp.Pref * (1 - Fp.Nref) / 2;
    SetOriginX(OX);
    SetOriginY(OY);
    SetTrimmedPinsText(Fp.TrimmedPins);
    WarnAbsentPinsNamingNoPad();

    DrawLeadAndTabPads(*this, PcbComp, OX, OY);
    if (Fp.SilkscreenEnabled) DrawSilkscreenBracket(PcbComp, Fp, OX, OY);
    // The dot above lead 1, 0.3 clear of its pad, also without the silkscreen.
    CreateArcInComponent(PcbComp, eV6_TopOverlay, OX - Fp.C1ref, Fp.X1max / 2 + 0.3L + 0.25L, 0.125L, 0, 360,
                         0.25L);
    const long double BodyLeft = OX + Fp.AssemblyXValue;
    if (Fp.AssemblyEnabled)
        CreateRectangleInComponent(PcbComp, Fp.AssemblyLayer, BodyLeft, OY + Fp.Aref / 2, BodyLeft + Fp.Bref,
                                   OY - Fp.Aref / 2, Fp.AssemblyWidth);
    const TOutline Courtyard = CourtyardOutline(Fp, OX, OY, BodyLeft);
    DrawCourtyard(PcbComp, Fp, OX, OY, Courtyard);
    // The modeler builds the package around the middle of its overall length, which the reference
    // point is: the model is placed there, onto the drawn pads. The extruded body stands over the
    // assembly outline.
    const long double W = Fp.ComponentBodyWidth;
    const long double L = Fp.ComponentBodyLength;
    const TBodyColumns Body = OutlineBodyColumns(Fp.AssemblyGiven, "Emax", "Dmax", {"Amax", "A1min"});
    DrawBodyNaming(Fp, Body, W, L, Pkg.A1min, Pkg.Amax, [&] {
        DrawComponentBodyOverOutline(
            *this, PcbComp, OX, OY,
            {Point2f(BodyLeft, OY - W / 2), Point2f(BodyLeft, OY + W / 2), Point2f(BodyLeft + L, OY + W / 2),
             Point2f(BodyLeft + L, OY - W / 2), Point2f(BodyLeft, OY - W / 2)},
            Pkg.A1min, Pkg.Amax);
    });
}

void TFootprintGenerator_DPAK::AdoptPackageValues() {
    const TDPAKPackageDefinition& Pkg = *PackageDef();
    TDPAKFootprintDefinition& Fp = *FootprintDef();
    Fp.TrimmedPins = Pkg.TrimmedPins;
    SetTrimmedPinsText(Pkg.TrimmedPins);
    Fp.TabNumber = Pkg.TabNumber;
    Fp.Pref = Pkg.Pitch;
    Fp.Nref = Pkg.Nref;
    Fp.SetMaxHeight(Pkg.Amax);
}

}  // namespace tessaly
