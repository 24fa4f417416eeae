/*
 * Generates CQFP footprints: a square ceramic body with gull-wing leads on four sides and an
 * optional thermal land. The formed lead span and foot length come from two lookup rules keyed on
 * pitch, pin-1 placement and the largest body size. From them follow the heel spacing, the land
 * spans Z and G, the pad size, the centre distance C, and the silkscreen, assembly, courtyard and
 * body outlines, all in CalculateEverything's fixed order. The package and footprint definitions
 * are the shared state that every Calc_ step reads and writes. Drawing places the pads round the
 * centre (C/2, -C/2), numbers the thermal pad after the leads, and adds an octagonal silkscreen
 * with a pin-1 mark and the outlines.
 */
#include "families/cqfp/FootprintGenerator_CQFP.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <utility>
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
    cPage_ComponentTolerances,
    cPage_IPCTolerances,
    cPage_FootprintDimensions,
    cPage_SilkscreenDimensions,
    cPage_MechanicalInformation,
    cPage_FootprintDescription,
}};

// These are the open ends of the table's bands. InBand tests Value > Above and Value <= UpTo, so
// cNone as Above and cAll as UpTo admit every finite value.
constexpr long double cNone = -std::numeric_limits<long double>::infinity();
constexpr long double cAll = std::numeric_limits<long double>::infinity();

// Rows with eAnyPin1 match either placement; each of the other two values matches only pin 1 at
// the centre or only pin 1 off it.
enum TPin1Rule { eAnyPin1, ePin1AtCentre, ePin1NotAtCentre };

// One row of the formed-lead table: pitch and largest body size in (above, up to].
struct TFormedLeadRow {
    // The pitch band is (PitchAbove, PitchUpTo], so a pitch of exactly 0.645 falls in the
    // fine-pitch rows.
    long double PitchAbove, PitchUpTo;
    TPin1Rule Pin1;
    // The body band applies to D1max and is half-open in the same way.
    long double D1Above, D1UpTo;
    // These are the offsets added to D1min and D1max to give Dfmin and Dfmax in Calc_Df.
    TFormedLeadSpan Span;
};

// clang-format off
constexpr std::array<TFormedLeadRow, 15> cFormedLeadTable = {{
    {cNone,   0.51L,  eAnyPin1,         cNone,   cAll,    {4.7L,  4.7L}},
    {0.51L,   0.645L, ePin1AtCentre,    cNone,   19.441L, {4.83L, 4.69L}},
    {0.51L,   0.645L, ePin1AtCentre,    19.441L, 22.86L,  {5.46L, 4.69L}},
    {0.51L,   0.645L, ePin1AtCentre,    22.86L,  cAll,    {4.7L,  4.7L}},
    {0.51L,   0.645L, ePin1NotAtCentre, cNone,   20.0L,   {4.83L, 4.69L}},
    {0.51L,   0.645L, ePin1NotAtCentre, 20.0L,   26.0L,   {3.4L,  3.2L}},
    {0.51L,   0.645L, ePin1NotAtCentre, 26.0L,   29.0L,   {5.29L, 5.29L}},
    {0.51L,   0.645L, ePin1NotAtCentre, 29.0L,   33.0L,   {4.7L,  4.7L}},
    {0.51L,   0.645L, ePin1NotAtCentre, 33.0L,   34.66L,  {1.82L, 1.6L}},
    {0.51L,   0.645L, ePin1NotAtCentre, 34.66L,  38.0L,   {1.84L, 1.58L}},
    {0.51L,   0.645L, ePin1NotAtCentre, 38.0L,   cAll,    {4.7L,  4.7L}},
    {0.645L,  0.81L,  eAnyPin1,         cNone,   cAll,    {4.15L, 4.15L}},
    {0.81L,   1.026L, eAnyPin1,         cNone,   cAll,    {5.35L, 4.75L}},
    {1.026L,  cAll,   eAnyPin1,         cNone,   11.35L,  {5.35L, 4.75L}},
    {1.026L,  cAll,   eAnyPin1,         11.35L,  cAll,    {5.69L, 4.46L}},
}};
// clang-format on

bool InBand(long double Value, long double Above, long double UpTo) { return Value > Above && Value <= UpTo; }

}  // namespace

// Rows are tried in order, and the first row whose pitch band, body band and pin-1 rule all fit
// wins. Example: pitch 0.635 with pin 1 off the centre and D1max 28.71 falls in (26, 29] and gives
// 5.29 to both ends. Pitch 0.8 gives 4.15 whatever the body size.
TFormedLeadSpan CQFPFormedLeadSpan(long double Pitch, bool Pin1AtCentre, long double D1max) {
    for (const TFormedLeadRow& Row : cFormedLeadTable) {
        if (!InBand(Pitch, Row.PitchAbove, Row.PitchUpTo) || !InBand(D1max, Row.D1Above, Row.D1UpTo))
            continue;
        if (Row.Pin1 == ePin1AtCentre && !Pin1AtCentre) continue;
        if (Row.Pin1 == ePin1NotAtCentre && Pin1AtCentre) continue;
        return Row.Span;
    }
    return {4.7L, 4.7L};  // not reached: the table covers every finite pitch and size
}

std::pair<long double, long double> CQFPFormedLeadLength(long double Pitch, bool Pin1AtCentre,
                                                         long double D1max) {
    // Pin-1 placement and body size matter only in the fine-pitch band (0.51, 0.645].
    const bool FinePitch = InBand(Pitch, 0.51L, 0.645L);
    // With pin 1 off the centre the body band includes 18 and excludes 28; with it at the centre,
    // the other way round.
    const bool Short = (FinePitch && Pin1AtCentre && D1max > 20.0L && D1max <= 28.0L) ||
                       (FinePitch && !Pin1AtCentre && D1max >= 18.0L && D1max < 28.0L) ||
                       InBand(Pitch, 0.645L, 0.81L);
    // Short leads run 0.7 to 1.1, all others 1.02 to 1.27. Example: pitch 0.635 with D1max 18 is
    // short when pin 1 is off the centre, but long when pin 1 is at the centre, which needs a body
    // above 20. Every pitch in (0.645, 0.81] is short.
    return Short ? std::pair{0.7L, 1.1L} : std::pair{1.02L, 1.27L};
}

// ---- Creation ----

TFootprintGenerator_CQFP::TFootprintGenerator_CQFP(const std::string& ADefsPrefix,
                                                   const HostRef<host::IExternalForm>& AModelPainter,
                                                   TExternalFormComponent* AModelPainterComponent,
                                                   bool CreateFrames, TStoreMode AStoreMode)
    : TFamilyGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    // Every pad starts with the rounded shape.
    SetPadShape(host::eRounded);
    // Builds the pages from cPageTexts under the family prefix "CQFP" and passes CreateFrames on.
    SetUpPages(cPageTexts, "CQFP", "CQFP127P600-8N", "CQFP", CreateFrames);
}

// Returns the same array the constructor sets up, so both see the pages in the same order.
std::span<const TPageText> TFootprintGenerator_CQFP::PageTexts() { return cPageTexts; }

// ---- Texts ----

std::string TFootprintGenerator_CQFP::GetGeneratorName() { return "CQFP"; }

std::string TFootprintGenerator_CQFP::GetGeneratorDescription() {
    return "Ceramic Quad Flat Pack - Trimmed and formed Gullwing Leads";
}

std::string TFootprintGenerator_CQFP::GetIncludedPackages() { return "CQFP"; }

std::unique_ptr<QImage> TFootprintGenerator_CQFP::GetState_PackageBitmap() {
    return LoadPackageBitmap("CQFP_PACKAGE_BITMAP");
}

bool TFootprintGenerator_CQFP::ValidatePin1Location() const {
    // Pin 1 must sit at a side or at the centre of a row, with a quarter of the leads on each
    // side; 148 leads give 37 per side.
    return Pin1LocationDrawable(FootprintDef()->Pin1, cPin1_Side, cPin1_Centre, PackageDef()->Nref / 4);
}

// ---- Checks ----

std::vector<TChainTestText> TFootprintGenerator_CQFP::ChainTests() const {
    // The only chain test rejects a thermal pad that exists but has no size.
    return {cThermalPadOfNoSize<TCQFPPackageDefinition>};
}

std::vector<TPairReading> TFootprintGenerator_CQFP::PairReadings() const {
    using enum TPairReadingKind;
    // D1min and D1max are read as a compared pair. The lead width and both thermal pad dimensions
    // use the quad kit's shared pairs.
    return {
        {"D1min", "D1max", eCompared,
         "the formed lead span's minimum follows `D1min` alone and is read on its own beside the span's "
         "tolerance, for the outer land span Z and the heel spacing S, and `D1max` by itself picks the "
         "formed leads' offsets and length; the assembly outline, the 3D body and the name take the mean"},
        cQuadLeadWidthPair,
        cQuadThermalPadWidthPair<TCQFPPackageDefinition>,
        cQuadThermalPadLengthPair<TCQFPPackageDefinition>,
    };
}

TLandColumns TFootprintGenerator_CQFP::LandColumns() const {
    const TCQFPFootprintDefinition& Fp = *FootprintDef();
    TLandColumns Columns = TFamilyGenerator::LandColumns();
    // Replaces the base spacing list with the columns this family reads, body size included.
    Columns.Spacing = "Pitch, D1min, D1max, Bmin, Bmax, Z, G, Y, X, C";
    // The body columns follow D1min and D1max, since the body is square.
    AddBodyColumns(Columns, Fp, "D1min, D1max");
    return Columns;
}

// The package checks are the quad kit's, and CalculateEverything stops when they fail.
bool TFootprintGenerator_CQFP::CheckPackageValues() { return CheckQuadPackage(*this, *PackageDef()); }

bool TFootprintGenerator_CQFP::CheckLandValues() {
    const TCQFPFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    // An inner span raised to the body takes the pads' length from there.
    bool Pads;
    // Calc_Gmin sets OverlongPadsTrimmed. When the pads were trimmed and the assembly size is
    // given or not calculated, A stands for the body; otherwise D1min and D1max do. Untrimmed pads
    // are checked against the full list, which includes Z, G and the toe and heel fillets.
    if (Fp.OverlongPadsTrimmed && (Fp.AssemblyGiven || !Fp.CalculateAssembly))
        Pads = CheckQuadPads(*this, Checks, Fp, PackageDef()->Pitch, {"A"}, cPadsUnderBody);
    else if (Fp.OverlongPadsTrimmed)
        Pads = CheckQuadPads(*this, Checks, Fp, PackageDef()->Pitch, {"D1min", "D1max"}, cPadsUnderBody);
    else
        Pads = CheckQuadPads(*this, Checks, Fp, PackageDef()->Pitch,
                             {"D1min", "D1max", "Z", "G", "JTmin", "JHmin"});
    // C is checked as a length of its own, separately from the pad checks.
    Checks.HostLengths({{"C", Fp.Cref}});
    CheckOutlineLengths(Checks, Fp, true);
    // Pads is computed before this line, so its checks run and report even when the value checks
    // have already failed.
    return Checks.Passed() && Pads;
}

// ---- Calculation ----

void TFootprintGenerator_CQFP::CalculateEverything() {
    // Nothing is calculated when the package values fail; StartChain receives their result.
    if (!StartChain(CheckPackageValues())) return;

    // The formed leads first: everything else follows from them.
    Calc_Df();
    // Lf comes after Df, and both come before the tolerances and the heel spacing, which read
    // Dfmin, Lfmin and Lfmax.
    Calc_Lf();
    Calc_AssemblyValues();
    Calc_CompTolerances();
    Calc_HeelSpacings();
    // A first name and description; only the ones at the end stand.
    CalculateFootprintName();
    CalculateFootprintDescription();
    Calc_HeelSpacings();
    // The fillet goals for the package's density level must be in place before any land span is
    // computed.
    GetState_FilletValues(PackageDef()->DensityLevel);
    Calc_ValuesFromFillets();
    Calc_CompTolerances();
    Calc_DefaultTolerances();
    Calc_CourtyardExcess();
    // Z comes first, then G, which may raise G to the body and sets OverlongPadsTrimmed, then the
    // thermal land within G. Y and C need the final Z and G, so they come after.
    Calc_Zmax();
    Calc_Gmin();
    Calc_ThermalPad();
    Calc_Xmax();
    Calc_Yref();
    Calc_Cref();
    // The outlines use the final values: the silkscreen sits inside G and the courtyard goes round
    // Z.
    Calc_SilkscreenValues();
    Calc_AssemblyValues();
    Calc_CourtyardValues();
    Calc_ComponentBodyValues();
    // The final name and description, built from the pad count and the formed lead span.
    CalculateFootprintName();
    CalculateFootprintDescription();
    // The silkscreen is switched on in every run, whatever value was stored.
    SetSilkscreenEnabled(true);
    FinishChain();
}

bool TFootprintGenerator_CQFP::GetState_FilletValues(int32_t DensityLevel) {
    // The goals come from the pitch's gull-wing table at DensityLevel. On failure the prefix is
    // left as it was and false is returned.
    if (!TakeFilletGoals(*this, GullWingFilletGoalsForPitch(PackageDef()->Pitch), DensityLevel,
                         FootprintDef()->DensityLevel))
        return false;
    SetPrefix("CQFP");
    return true;
}

// With the tolerances and courtyard excess of the previous calculation; the main chain computes
// every value again afterwards.
void TFootprintGenerator_CQFP::Calc_ValuesFromFillets() {
    // With the switch off nothing here runs, and only the main chain computes the lands.
    if (!FootprintDef()->CalculateFootprintValuesFromFillets) return;
    Calc_Zmax();
    Calc_Gmin();
    Calc_ThermalPad();
    Calc_Xmax();
    Calc_Yref();
    Calc_Cref();
    Calc_AssemblyValues();
    Calc_SilkscreenValues();
    Calc_CourtyardValues();
}

void TFootprintGenerator_CQFP::Calc_Df() {
    TCQFPPackageDefinition& Pkg = *PackageDef();
    const TCQFPFootprintDefinition& Fp = *FootprintDef();
    // With the switch off, the stored Dfmin and Dfmax stand.
    if (!Fp.CalculateDfandLf) return;
    // The offsets go to each end separately: the span's range differs from the body's. Its minimum
    // follows D1min alone, read on its own by Z and by the heel spacing G takes.
    const bool SpanRead = !Fp.ZmaxGiven || (!Fp.GminGiven && Fp.CalculateHeelSpacings);
    const TLengthRange Body = SpanRead ? Range(Pkg.D1min, Pkg.D1max) : TLengthRange{Pkg.D1min, Pkg.D1max};
    // The row is chosen by the body's maximum. With Body taken straight from the defaults (pitch
    // 0.635, pin 1 off the centre, 28.21 to 28.71), both offsets are 5.29, giving a span of 33.5
    // to 34.0.
    const TFormedLeadSpan Span = CQFPFormedLeadSpan(Pkg.Pitch, Fp.Pin1 == cPin1_Centre, Body.Max);
    Pkg.Dfmin = Body.Min + Span.ToMin;
    Pkg.Dfmax = Body.Max + Span.ToMax;
}

void TFootprintGenerator_CQFP::Calc_Lf() {
    TCQFPPackageDefinition& Pkg = *PackageDef();
    const TCQFPFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateDfandLf) return;
    // Uses the same pitch and pin-1 inputs as Calc_Df, but is keyed on D1max directly rather than
    // on Body.
    std::tie(Pkg.Lfmin, Pkg.Lfmax) = CQFPFormedLeadLength(Pkg.Pitch, Fp.Pin1 == cPin1_Centre, Pkg.D1max);
}

// The body is square: one size for both sides of the outline.
void TFootprintGenerator_CQFP::Calc_AssemblyValues() {
    const TCQFPPackageDefinition& Pkg = *PackageDef();
    // The mean of D1min and D1max, for example 28.46 for 28.21 and 28.71, is used for both sides.
    const long double Body = Unordered(Pkg.D1min, Pkg.D1max).Mean();
    tessaly::Calc_AssemblyValues(*FootprintDef(), Body, Body, 0.01L);
}

void TFootprintGenerator_CQFP::Calc_CompTolerances() {
    TCQFPPackageDefinition& Pkg = *PackageDef();
    // The foot length range comes from Lfmin and Lfmax, so this step must follow Calc_Lf. Compared
    // pairs go through Range and all others through Unordered.
    Calc_FormedLeadCompTolerances(Pkg, *FootprintDef(), Pkg.Lfmin, Pkg.Lfmax,
                                  [this](const long double& Min, const long double& Max, bool Compared) {
                                      return Compared ? Range(Min, Max) : Unordered(Min, Max);
                                  });
}

void TFootprintGenerator_CQFP::Calc_HeelSpacings() {
    const TCQFPFootprintDefinition& Fp = *FootprintDef();
    TCQFPPackageDefinition& Pkg = *PackageDef();
    // A given G, or the switch off, leaves the stored S values untouched.
    if (!Fp.CalculateHeelSpacings || Fp.GminGiven) return;
    // The heel spacing is the span less two feet, and Smax adds the tolerance CS: 33.5 − 2 × 1.27
    // = 30.96, then 30.96 + 0.61 = 31.57.
    Pkg.Smin = Pkg.Dfmin - 2 * Pkg.Lfmax;
    Pkg.Smax = Pkg.Smin + Pkg.CS;
}

// Both spans to the nearest 0.1.
void TFootprintGenerator_CQFP::Calc_Zmax() {
    TCQFPFootprintDefinition& Fp = *FootprintDef();
    const TCQFPPackageDefinition& Pkg = *PackageDef();
    if (Fp.ZmaxGiven) return;
    // The toe land span comes from the smallest formed span, the toe fillet, its tolerance CDf,
    // and F and P. A given Z is kept.
    Fp.Zmax = RoundToGrid(ToeLandSpan(Pkg.Dfmin, Pkg.JTmin, Pkg.CDf, Pkg.F, Pkg.P), 0.1L);
}

void TFootprintGenerator_CQFP::Calc_Gmin() {
    TCQFPFootprintDefinition& Fp = *FootprintDef();
    const TCQFPPackageDefinition& Pkg = *PackageDef();
    if (Fp.GminGiven) return;
    // The heel land span comes from the largest heel spacing and its tolerance CS.
    Fp.Gmin = RoundToGrid(HeelLandSpan(Pkg.Smax, Pkg.JHmin, Pkg.CS, Pkg.F, Pkg.P), 0.1L);
    // The result is kept in OverlongPadsTrimmed, which CheckLandValues reads to pick its checks. A
    // given G leaves the flag as it was.
    Fp.OverlongPadsTrimmed = RaiseSpanToBody(*this, Fp.Gmin, Fp.Aref);
}

// The thermal land keeps 0.3 mm to the inner edge of the pad rows, all four G apart.
void TFootprintGenerator_CQFP::Calc_ThermalPad() {
    TCQFPFootprintDefinition& Fp = *FootprintDef();
    const TCQFPPackageDefinition& Pkg = *PackageDef();
    // G is used for both directions because all four rows are G apart.
    Calc_ThermalLand(Fp, Pkg, Fp.Gmin, Fp.Gmin);
}

void TFootprintGenerator_CQFP::Calc_Xmax() {
    TCQFPFootprintDefinition& Fp = *FootprintDef();
    const TCQFPPackageDefinition& Pkg = *PackageDef();
    // The pad width comes from Bmin, the side fillet JSmin and the width tolerance CB. A given X
    // is kept.
    tessaly::Calc_Xmax(Fp.Xmax, Fp.XmaxGiven, Fp, Pkg.Bmin, Pkg.JSmin, Pkg.CB, Pkg, 0.05L);
}

void TFootprintGenerator_CQFP::Calc_Yref() {
    TCQFPFootprintDefinition& Fp = *FootprintDef();
    // Uses the final Z and G, so Calc_Zmax and Calc_Gmin must run first.
    tessaly::Calc_Yref(Fp.Yref, Fp.YrefGiven, Fp, Fp.Zmax, Fp.Gmin);
}

void TFootprintGenerator_CQFP::Calc_Cref() {
    TCQFPFootprintDefinition& Fp = *FootprintDef();
    // Needs Y from Calc_Yref, which must run first.
    tessaly::Calc_Cref(Fp.Cref, Fp.CrefGiven, Fp, Fp.Yref, Fp.Gmin);
}

void TFootprintGenerator_CQFP::Calc_SilkscreenValues() {
    TCQFPFootprintDefinition& Fp = *FootprintDef();
    // Placed inside the rows, with G in both directions.
    Calc_SilkscreenInsidePads(Fp, Fp.Gmin, Fp.Gmin);
}

void TFootprintGenerator_CQFP::Calc_CourtyardValues() {
    TCQFPFootprintDefinition& Fp = *FootprintDef();
    // Goes round the outer land span Z on both axes.
    Calc_QuadCourtyard(Fp, Fp.Zmax, Fp.Zmax);
}

void TFootprintGenerator_CQFP::Calc_ComponentBodyValues() {
    const TCQFPPackageDefinition& Pkg = *PackageDef();
    const long double Body = Unordered(Pkg.D1min, Pkg.D1max).Mean();
    // Uses the same mean body size as the assembly outline.
    tessaly::Calc_ComponentBodyValues(*FootprintDef(), Body, Body, 0.01L);
}

// ---- Name, description, model ----

void TFootprintGenerator_CQFP::CalculateFootprintName() {
    TCQFPFootprintDefinition& Fp = *FootprintDef();
    const TCQFPPackageDefinition& Pkg = *PackageDef();
    // With the switch off, both the name and the description keep their stored text.
    if (!Fp.CalculateFootprintNameAndDescription) return;
    // The body is square: the formed lead span twice.
    const long double Span = Mean(Pkg.Dfmin, Pkg.Dfmax);
    // "_HS" marks a package with a thermal pad. The pad count comes from NamedPads.
    Fp.Footprint = QuadPackageName(Prefix(), Pkg.Pitch, Span, Span, Pkg.Amax,
                                   Pkg.ThermalPadExists ? "_HS" : "", NamedPads()->Count(), Fp.DensityLevel);
}

void TFootprintGenerator_CQFP::CalculateFootprintDescription() {
    TCQFPFootprintDefinition& Fp = *FootprintDef();
    const TCQFPPackageDefinition& Pkg = *PackageDef();
    // A failed density level check also leaves the description unchanged.
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    // The "body" figures are the formed lead span; the lead count without the thermal pad.
    const long double Span = Mean(Pkg.Dfmin, Pkg.Dfmax);
    Fp.Description = LeadedPackageDescription(
        Prefix(), NamedPads()->Leads, Span, Span, "", Pkg.Pitch,
        ThermalLandDescription(Pkg.ThermalPadExists, Fp.E2tref, Fp.D2tref), Pkg.DensityLevel);
}

std::optional<TNamedPads> TFootprintGenerator_CQFP::NamedPads() const {
    const TCQFPPackageDefinition& Pkg = *PackageDef();
    // Always holds a value: the lead count, whether a thermal pad is present, and the PinCount
    // column.
    return TNamedPads{.Leads = Pkg.Nref, .Pad = Pkg.ThermalPadExists, .Columns = "PinCount"};
}

std::string TFootprintGenerator_CQFP::GetModelParameters() {
    const TCQFPPackageDefinition& Pkg = *PackageDef();
    // The model takes the largest body, height, lead span, foot length and lead width, and the
    // smallest standoff.
    return TModelParameters()
        .Length(cStepParameter_BodyLength, Pkg.D1max)
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_StandoffHeight, Pkg.A1min)
        .Length(cStepParameter_LeadSpanD, Pkg.Dfmax)
        .Length(cStepParameter_LeadLength, Pkg.Lfmax)
        .Length(cStepParameter_LeadWidth, Pkg.Bmax)
        .Integer(cStepParameter_PinCount, Pkg.Nref)
        .Length(cStepParameter_Pitch, Pkg.Pitch)
        .Str();
}

// ---- Drawing ----

namespace {

// The clearance the octagon's chamfers leave to a thermal land reaching past the pad rows (H is
// half a row's length); too little of it and no silkscreen is drawn at all.
long double ChamferClearance(const TCQFPFootprintDefinition& Fp, bool Thermal, long double H) {
    // Returns 1, which passes the caller's test, when there is no thermal land or it does not
    // reach past the pad rows in both directions. Example: for 148 leads at 0.635, H is 11.43, so
    // a 20 mm land returns 1.
    if (!(Thermal && Fp.D2tref > 2 * H && Fp.E2tref > 2 * H)) return 1;
    const long double W = Fp.SilkscreenWidth;
    // The clearance is 0 when the land comes within 0.6 plus the line width of the outline on
    // either axis, or when Q is 0.1 or less.
    if (Fp.D2tref < Fp.R2ref - W - 0.6L && Fp.E2tref < Fp.R1ref - W - 0.6L) {
        const long double Q = (Fp.R1ref - Fp.E2tref) / 2 - (Fp.D2tref - 2 * H) / 2;
        // The clearance is Q/√2 less half a line width. Example: with R1 29.4, E2t and D2t 24, H
        // 11.43 and W 0.2, Q = 2.7 − 0.57 = 2.13, giving 1.406.
        if (Q > 0.1L) return std::sqrt(Q * Q / 2) - W / 2;
    }
    return 0;
}

// The octagon round the rows, then the pin-1 mark: a box 0.5 high reaching in from the top of the
// left side, or a notch 0.5 wide hanging from the top side over pin 1; shorter where a thermal land
// is near.
void DrawSilkscreen(const HostRef<host::IPCB_LibComponent>& PcbComp, const TCQFPFootprintDefinition& Fp,
                    long double OX, long double OY, long double H, bool Thermal, bool Side,
                    long double Pin1X) {
    const long double W = Fp.SilkscreenWidth;
    // The left and right sides lie ±R1ref/2 from the centre, and the top and bottom ±R2ref/2.
    const long double XL = OX - Fp.R1ref / 2, XR = OX + Fp.R1ref / 2;
    const long double YT = OY + Fp.R2ref / 2, YB = OY - Fp.R2ref / 2;
    const auto Track = [&](long double X1, long double Y1, long double X2, long double Y2) {
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, X1, Y1, X2, Y2, W);
    };
    // First come four straight sides, each spanning ±H about the centre, so they end level with
    // the outer pad centres. Four diagonals then join them into an octagon.
    Track(XL, OY + H, XL, OY - H);
    Track(XR, OY + H, XR, OY - H);
    Track(OX - H, YT, OX + H, YT);
    Track(OX - H, YB, OX + H, YB);
    Track(XL, OY + H, OX - H, YT);
    Track(XR, OY + H, OX + H, YT);
    Track(XL, OY - H, OX - H, YB);
    Track(XR, OY - H, OX + H, YB);
    std::vector<TPoint2f> Mark;
    if (Side) {
        // With a thermal land the box is at most half the gap left beside the land. Example: R1
        // 29.4, E2t 24 and W 0.2 give 2.3, so 1.5 stands.
        const long double M = Thermal ? std::min(1.5L, (Fp.R1ref - Fp.E2tref - 0.6L - W) / 2) : 1.5L;
        Mark = {Point2f(XL, OY + H), Point2f(XL + M, OY + H), Point2f(XL + M, OY + H - 0.5L),
                Point2f(XL, OY + H - 0.5L)};
    } else {
        // The same limit applies across the top, taken from R2ref and D2tref.
        const long double M = Thermal ? std::min(1.5L, (Fp.R2ref - Fp.D2tref - 0.6L - W) / 2) : 1.5L;
        Mark = {Point2f(Pin1X + 0.25L, YT), Point2f(Pin1X + 0.25L, YT - M), Point2f(Pin1X - 0.25L, YT - M),
                Point2f(Pin1X - 0.25L, YT)};
    }
    CreatePolylineInComponent(PcbComp, Mark, W, eV6_TopOverlay);
}

}  // namespace

void TFootprintGenerator_CQFP::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    // This check runs before anything is read or drawn.
    RequireDrawableValues();

    const TCQFPPackageDefinition& Pkg = *PackageDef();
    const TCQFPFootprintDefinition& Fp = *FootprintDef();
    const int32_t N = Fp.Nref;
    const int32_t PerSide = N / 4;
    const long double Pitch = Pkg.Pitch;
    const bool Side = Fp.Pin1 == cPin1_Side;
    const long double C = Fp.Cref;
    // The footprint centre (C/2, −C/2) becomes the origin.
    const long double OX = C / 2;
    const long double OY = -C / 2;
    SetOriginX(OX);
    SetOriginY(OY);
    // Half the distance between the first and last pad centre of a row.
    const long double H = RoundToGrid((N - 4) * Pitch / 4, 0.01L) / 2;

    // Pads, counter-clockwise from the top of the left row; the dot above pin 1 when it is placed.
    const long double Pin1X = DrawQuadPads(PcbComp, Fp.PadShape,
                                           QuadPadRing(OX, OY, C, C, PerSide, PerSide, Pitch,
                                                       QuadFirstPadNumber(Fp.Pin1 == cPin1_Centre, PerSide)),
                                           Fp.Xmax, Fp.Yref, (Side ? Fp.Xmax : Fp.Yref) / 2)
                                  .x;
    // The thermal pad takes the number N + 1, after every lead.
    GenerateThermalPad(PcbComp, N + 1, false, false);
    // The silkscreen needs a chamfer clearance of about 0.3 or more; below that, none is drawn.
    if (Fp.SilkscreenEnabled && ChamferClearance(Fp, Pkg.ThermalPadExists, H) > 0.2999L)
        DrawSilkscreen(PcbComp, Fp, OX, OY, H, Pkg.ThermalPadExists, Side, Pin1X);
    DrawCentredCourtyard(PcbComp, Fp, OX, OY);
    // Pin1X is the x of the pad ring's pin-1 position, already used by the notch. The assembly
    // outline is marked there only when pin 1 is not on the side.
    DrawMarkedAssemblyOutline(PcbComp, Fp, OX, OY, Side ? std::nullopt : std::optional(Pin1X));
    // The body height comes from Amax, A2max and A1min, and the width and length from D1min and
    // D1max.
    DrawWithBody(Fp, BodyColumnsOf(Fp, {{"Amax", "A2max", "A1min"}, {"D1min", "D1max"}, {"D1min", "D1max"}}),
                 Fp.ComponentBodyWidth, Fp.ComponentBodyLength,
                 [&] { DrawCentredComponentBody(*this, PcbComp, OX, OY, Pkg.A1min, Pkg.Amax); });
}

void TFootprintGenerator_CQFP::AdoptPackageValues() {
    const TCQFPPackageDefinition& Pkg = *PackageDef();
    TCQFPFootprintDefinition& Fp = *FootprintDef();
    // The count, pitch and height are copied from the package so the footprint's own fields follow
    // it; the height goes through SetMaxHeight.
    Fp.Nref = Pkg.Nref;
    Fp.Pref = Pkg.Pitch;
    Fp.SetMaxHeight(Pkg.Amax);
}

}  // namespace tessaly
