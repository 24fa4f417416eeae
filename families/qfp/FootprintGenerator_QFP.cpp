/*
 * Implements the QFP generator: page texts and names, package and land checks, the calculation
 * chain, the footprint name and description, the 3D model parameters and the drawing into a PCB
 * library component. CalculateEverything is the entry to the chain. It stops when the package
 * check fails and otherwise runs the steps in a fixed order, because each step reads values an
 * earlier one wrote. Calc_Gmin may raise an inner span to the assembly outline and records this in
 * OverlongPadsTrimmed, which CheckLandValues reads to choose which columns the pad check names.
 * Drawing puts the origin at half the pad-centre spans and draws pads, thermal pad, silkscreen,
 * courtyard, assembly outline and body in that order.
 */
#include "families/qfp/FootprintGenerator_QFP.h"

#include <QImage>
#include <array>
#include <optional>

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
constexpr std::array<TPageText, 11> cPageTexts = {{
    cPage_PackageOverallDimensions,
    cPage_PackagePinDimensions,
    {"Package Thermal Pad Dimensions", "Enter the required thermal pad values."},
    cPage_HeelSpacing,
    cPage_SolderFillets,
    cPage_ComponentTolerances,
    cPage_IPCTolerances,
    cPage_FootprintDimensions,
    cPage_SilkscreenDimensions,
    cPage_MechanicalInformation,
    cPage_FootprintDescription,
}};

// A package this thin (mm) or thinner is a thin one: "T" in front of its name.
constexpr long double cThinPackageHeight = 1.6001L;

}  // namespace

// ---- Creation ----

TFootprintGenerator_QFP::TFootprintGenerator_QFP(const std::string& ADefsPrefix,
                                                 const HostRef<host::IExternalForm>& AModelPainter,
                                                 TExternalFormComponent* AModelPainterComponent,
                                                 bool CreateFrames, TStoreMode AStoreMode)
    : TFamilyGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    // The same cPageTexts array serves these pages and PageTexts, so captions and page order
    // cannot drift apart.
    SetUpPages(cPageTexts, "PQFP", "QFP127P600-8N", "QFP", CreateFrames);
}

std::span<const TPageText> TFootprintGenerator_QFP::PageTexts() { return cPageTexts; }

// ---- Texts ----

std::string TFootprintGenerator_QFP::GetGeneratorName() { return "PQFP"; }

std::string TFootprintGenerator_QFP::GetGeneratorDescription() { return "Plastic Quad Flat Pack"; }

std::string TFootprintGenerator_QFP::GetIncludedPackages() { return "PQFP, PQFP Exposed Pad"; }

std::unique_ptr<QImage> TFootprintGenerator_QFP::GetState_PackageBitmap() {
    return LoadPackageBitmap("PQFP_PACKAGE_BITMAP");
}

bool TFootprintGenerator_QFP::ValidatePin1Location() const {
    // Pin 1 may sit on the side of D or at the centre of E. NEref is passed because the centre
    // position depends on the number of leads in the top row.
    return Pin1LocationDrawable(FootprintDef()->Pin1, cPin1_SideOfD, cPin1_CentreOfE, PackageDef()->NEref);
}

// ---- Checks ----

std::vector<TChainTestText> TFootprintGenerator_QFP::ChainTests() const {
    // The only chain test for this family is the one for a thermal pad with no size.
    return {cThermalPadOfNoSize<TQFPPackageDefinition>};
}

std::vector<TPairReading> TFootprintGenerator_QFP::PairReadings() const {
    using enum TPairReadingKind;
    // Compared pairs are E and D, which are read with their tolerance. Either-way pairs, E1 and
    // D1, are only ever used through their mean.
    return {
        {"Emin", "Emax", eCompared,
         "`Emin` is read on its own beside the tolerance of E, for the outer land span ZE and the heel "
         "spacing SE; the name takes the mean"},
        {"Dmin", "Dmax", eCompared,
         "`Dmin` is read on its own beside the tolerance of D, for the outer land span ZD and the heel "
         "spacing SD; the name takes the mean"},
        cQuadLeadLengthPair,
        cQuadLeadWidthPair,
        {"E1min", "E1max", eEitherWay,
         "read as its mean, for the assembly outline, which an inner land span may be raised to, the 3D "
         "body and the description"},
        {"D1min", "D1max", eEitherWay,
         "read as its mean, for the assembly outline, which an inner land span may be raised to, the 3D "
         "body and the description"},
        cQuadThermalPadWidthPair<TQFPPackageDefinition>,
        cQuadThermalPadLengthPair<TQFPPackageDefinition>,
    };
}

TLandColumns TFootprintGenerator_QFP::LandColumns() const {
    const TQFPFootprintDefinition& Fp = *FootprintDef();
    TLandColumns Columns = TFamilyGenerator::LandColumns();
    // These columns are listed as the ones that set the land spacing, in the order given here.
    Columns.Spacing = "Pitch, Emin, Emax, Dmin, Dmax, Lmin, Lmax, Bmin, Bmax, ZE, ZD, GE, GD, Y, X, CE, CD";
    // The lead spans size the courtyard, the body sizes what may reach past it.
    AddBodyColumns(Columns, Fp, "E1min, E1max, D1min, D1max");
    return Columns;
}

bool TFootprintGenerator_QFP::CheckPackageValues() { return CheckQuadPackage(*this, *PackageDef()); }

bool TFootprintGenerator_QFP::CheckLandValues() {
    const TQFPFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    // The D spans set the pads' length: an inner span raised to the body's length takes it from there.
    bool Pads;
    // When the D inner span was raised to the assembly length, the pads are checked against the
    // body. The message names column B if that outline was supplied or not calculated; otherwise
    // it names D1min and D1max, whose mean Calc_AssemblyValues turns into Bref.
    if (Fp.OverlongPadsTrimmed && Fp.GDmin == Fp.Bref && (Fp.AssemblyGiven || !Fp.CalculateAssembly))
        Pads = CheckQuadPads(*this, Checks, Fp, PackageDef()->Pitch, {"B"}, cPadsUnderBody);
    else if (Fp.OverlongPadsTrimmed && Fp.GDmin == Fp.Bref)
        Pads = CheckQuadPads(*this, Checks, Fp, PackageDef()->Pitch, {"D1min", "D1max"}, cPadsUnderBody);
    else
        Pads = CheckQuadPads(*this, Checks, Fp, PackageDef()->Pitch,
                             {"Dmin", "Dmax", "Lmin", "Lmax", "ZD", "GD", "JTmin", "JHmin"});
    Checks.HostLengths({{"CE", Fp.CEref}, {"CD", Fp.CDref}});
    CheckOutlineLengths(Checks, Fp, true);
    // Every check has already run by this point, so combining the results here does not skip any
    // later check.
    return Checks.Passed() && Pads;
}

// ---- Calculation ----

void TFootprintGenerator_QFP::CalculateEverything() {
    // The package check is always evaluated. When it fails, StartChain stops the run and no value
    // below is recomputed.
    if (!StartChain(CheckPackageValues())) return;

    // Aref and Bref are needed first, because Calc_Gmin, both here and inside
    // Calc_ValuesFromFillets, raises the inner spans to them.
    Calc_AssemblyValues();
    Calc_CompTolerances();
    Calc_HeelSpacings();
    // A first name and description, with the prefix of the previous run; only the last ones stand.
    CalculateFootprintName();
    CalculateFootprintDescription();
    // The heel spacings run again after the first name, before the fillet goals and the second
    // tolerance pass read them.
    Calc_HeelSpacings();
    // Besides the fillet goals, this sets the name prefix that the final name at 719 uses.
    GetState_FilletValues(PackageDef()->DensityLevel);
    Calc_ValuesFromFillets();
    Calc_CompTolerances();
    Calc_DefaultTolerances();
    Calc_CourtyardExcess();
    // Z and G come before the thermal land, which is bounded by the G spans, and before Yref,
    // which is ZD and GD together. Silkscreen then uses the G spans and courtyard the Z spans.
    Calc_Zmax();
    Calc_Gmin();
    Calc_ThermalPad();
    Calc_Xmax();
    Calc_Yref();
    Calc_Cref();
    Calc_SilkscreenValues();
    Calc_AssemblyValues();
    Calc_CourtyardValues();
    Calc_ComponentBodyValues();
    CalculateFootprintName();
    CalculateFootprintDescription();
    // Silkscreen is switched on at the end of every run, whatever it was before.
    SetSilkscreenEnabled(true);
    FinishChain();
}

bool TFootprintGenerator_QFP::GetState_FilletValues(int32_t DensityLevel) {
    TQFPPackageDefinition& Pkg = *PackageDef();
    // When the goals cannot be taken, the function returns false and the prefix of the previous
    // run stays.
    if (!TakeFilletGoals(*this, GullWingFilletGoalsForPitch(Pkg.Pitch), DensityLevel,
                         FootprintDef()->DensityLevel))
        return false;
    // Whatever the switch: S for fine pitch, then T for a thin package.
    std::string Prefix = "QFP";
    if (IsFinePitch(Pkg.Pitch)) Prefix = "S" + Prefix;
    // A height of 1.6 counts as thin, since 1.6 ≤ 1.6001. A package that is both fine-pitch and
    // thin gets the prefix "TSQFP".
    if (Pkg.Amax <= cThinPackageHeight) Prefix = "T" + Prefix;
    SetPrefix(Prefix);
    return true;
}

// With the tolerances and courtyard excess as they stand before the defaults are applied; the
// main chain computes every value again afterwards.
void TFootprintGenerator_QFP::Calc_ValuesFromFillets() {
    // With the switch off, only the main chain computes these values.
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

void TFootprintGenerator_QFP::Calc_AssemblyValues() {
    const TQFPPackageDefinition& Pkg = *PackageDef();
    // The assembly outline uses the mean body sizes; the default E1 of 14 by D1 of 20 gives a 14
    // by 20 outline.
    tessaly::Calc_AssemblyValues(*FootprintDef(), Unordered(Pkg.E1min, Pkg.E1max).Mean(),
                                 Unordered(Pkg.D1min, Pkg.D1max).Mean(), 0.1L);
}

void TFootprintGenerator_QFP::Calc_CompTolerances() {
    // The callback chooses Range for a pair read as compared and Unordered for any other pair.
    Calc_QuadCompTolerances(*PackageDef(), *FootprintDef(),
                            [this](const long double& Min, const long double& Max, bool Compared) {
                                return Compared ? Range(Min, Max) : Unordered(Min, Max);
                            });
}

void TFootprintGenerator_QFP::Calc_HeelSpacings() {
    TQFPPackageDefinition& Pkg = *PackageDef();
    // The heel spacings are written back into the package record's own SE and SD fields, which the
    // later steps read.
    Calc_QuadHeelSpacings(Pkg, *FootprintDef(), Pkg.SEmin, Pkg.SEmax, Pkg.SDmin, Pkg.SDmax);
}

// Both spans truncated to the 0.05 grid: the pads never reach beyond the goals.
void TFootprintGenerator_QFP::Calc_Zmax() {
    const TQFPPackageDefinition& Pkg = *PackageDef();
    // The outer spans use JTmin, the toe goal.
    Calc_QuadZmax(*FootprintDef(), Pkg, Pkg.JTmin, TruncToGrid);
}

// Truncated to 0.05 below a pitch of 0.6 mm, else to 0.1; an inner span that would put the pads
// under the body is raised to the assembly outline of its direction.
void TFootprintGenerator_QFP::Calc_Gmin() {
    TQFPFootprintDefinition& Fp = *FootprintDef();
    const TQFPPackageDefinition& Pkg = *PackageDef();
    // A supplied Gmin is neither recomputed nor raised, and OverlongPadsTrimmed keeps the value it
    // had after the previous run.
    if (Fp.GminGiven) return;
    // A pitch of 0.5 truncates to a 0.05 grid, while 0.65 truncates to a 0.1 grid.
    Calc_QuadGmin(Fp, Pkg, Pkg.SEmax, Pkg.SDmax, Pkg.JHmin, TruncToGrid, Pkg.Pitch < 0.6L ? 0.05L : 0.1L);
    const bool TrimmedE = RaiseSpanToBody(*this, Fp.GEmin, Fp.Aref);
    const bool TrimmedD = RaiseSpanToBody(*this, Fp.GDmin, Fp.Bref);
    // Both spans are raised before the flags are combined, so raising E never skips D.
    Fp.OverlongPadsTrimmed = TrimmedE || TrimmedD;
}

void TFootprintGenerator_QFP::Calc_ThermalPad() {
    TQFPFootprintDefinition& Fp = *FootprintDef();
    const TQFPPackageDefinition& Pkg = *PackageDef();
    // The thermal land is sized inside the inner spans GE and GD.
    Calc_ThermalLand(Fp, Pkg, Fp.GEmin, Fp.GDmin);
}

// Finest pitches truncate to 0.01; at 0.31 up to 0.41 mm the denser levels round up to 0.05.
void TFootprintGenerator_QFP::Calc_Xmax() {
    TQFPFootprintDefinition& Fp = *FootprintDef();
    const TQFPPackageDefinition& Pkg = *PackageDef();
    // When footprint calculation is off, or X was supplied, the stored X stays unchanged.
    if (!Fp.CalculateFootprint || Fp.XmaxGiven) return;
    const long double X = SideLandWidth(Pkg.Bmin, Pkg.JSmin, Pkg.CB, Pkg.F, Pkg.P);
    // For a width of 0.217: at pitch 0.3 it becomes 0.21. At pitch 0.4 with level B, 0.21 rounds
    // up to 0.25. At pitch 0.65, 0.21 rounds to 0.20.
    if (Pkg.Pitch < 0.31L)
        Fp.Xmax = TruncToGrid(X, 0.01L);
    else if (Pkg.Pitch < 0.41L && (Pkg.DensityLevel == eDensityLevelB || Pkg.DensityLevel == eDensityLevelC))
        Fp.Xmax = RoundUpToGrid(X, 0.05L);
    else
        Fp.Xmax = RoundToGrid(X, 0.05L);
}

// The D spans alone set the pad length of all four sides.
void TFootprintGenerator_QFP::Calc_Yref() {
    TQFPFootprintDefinition& Fp = *FootprintDef();
    // A supplied Yref is kept, as YrefGiven tells the shared step.
    tessaly::Calc_Yref(Fp.Yref, Fp.YrefGiven, Fp, Fp.ZDmax, Fp.GDmin);
}

void TFootprintGenerator_QFP::Calc_Cref() { Calc_QuadCref(*FootprintDef()); }

void TFootprintGenerator_QFP::Calc_SilkscreenValues() {
    TQFPFootprintDefinition& Fp = *FootprintDef();
    // The silkscreen outline is placed inside the inner spans, so it stays clear of the pads.
    Calc_SilkscreenInsidePads(Fp, Fp.GEmin, Fp.GDmin);
}

void TFootprintGenerator_QFP::Calc_CourtyardValues() {
    TQFPFootprintDefinition& Fp = *FootprintDef();
    // The courtyard is built around the outer spans ZE and ZD.
    Calc_QuadCourtyard(Fp, Fp.ZEmax, Fp.ZDmax);
}

void TFootprintGenerator_QFP::Calc_ComponentBodyValues() {
    const TQFPPackageDefinition& Pkg = *PackageDef();
    // The body uses the same mean sizes as the assembly outline.
    tessaly::Calc_ComponentBodyValues(*FootprintDef(), Unordered(Pkg.E1min, Pkg.E1max).Mean(),
                                      Unordered(Pkg.D1min, Pkg.D1max).Mean(), 0.1L);
}

// ---- Name, description, model ----

void TFootprintGenerator_QFP::CalculateFootprintName() {
    TQFPFootprintDefinition& Fp = *FootprintDef();
    const TQFPPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    // The name takes the mean lead spans and the height, and adds "_HS" when there is a thermal
    // pad.
    Fp.Footprint = QuadPackageName(Prefix(), Pkg.Pitch, Unordered(Pkg.Emin, Pkg.Emax).Mean(),
                                   Unordered(Pkg.Dmin, Pkg.Dmax).Mean(), Pkg.Amax,
                                   Pkg.ThermalPadExists ? "_HS" : "", NamedPads()->Count(), Fp.DensityLevel);
}

void TFootprintGenerator_QFP::CalculateFootprintDescription() {
    TQFPFootprintDefinition& Fp = *FootprintDef();
    const TQFPPackageDefinition& Pkg = *PackageDef();
    // The description is left unchanged when the density level does not pass its check.
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    // The lead count without the thermal pad.
    Fp.Description = LeadedPackageDescription(
        Prefix(), NamedPads()->Leads, Unordered(Pkg.E1min, Pkg.E1max).Mean(),
        Unordered(Pkg.D1min, Pkg.D1max).Mean(), "", Pkg.Pitch,
        ThermalLandDescription(Pkg.ThermalPadExists, Fp.E2tref, Fp.D2tref), Pkg.DensityLevel);
}

std::optional<TNamedPads> TFootprintGenerator_QFP::NamedPads() const {
    const TQFPPackageDefinition& Pkg = *PackageDef();
    // The sum is taken in 64 bits, so large counts cannot overflow the 32-bit fields; the default
    // gives 2·20 + 2·30 = 100 leads.
    return TNamedPads{.Leads = 2 * int64_t{Pkg.NEref} + 2 * int64_t{Pkg.NDref},
                      .Pad = Pkg.ThermalPadExists,
                      .Columns = "PinCountE, PinCountD"};
}

std::string TFootprintGenerator_QFP::GetModelParameters() {
    const TQFPPackageDefinition& Pkg = *PackageDef();
    const TQFPFootprintDefinition& Fp = *FootprintDef();
    // Spans and lead sizes are passed as means. The lead thickness is always 0.1, and the mark
    // location depends only on whether pin 1 is at the centre of E.
    return TModelParameters()
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_LeadSpanE, Mean(Pkg.Emin, Pkg.Emax))
        .Length(cStepParameter_LeadSpanD, Mean(Pkg.Dmin, Pkg.Dmax))
        .Length(cStepParameter_StandoffHeight, Pkg.A1min)
        .Length(cStepParameter_BodyWidth, Fp.ComponentBodyWidth)
        .Length(cStepParameter_BodyLength, Fp.ComponentBodyLength)
        .Integer(cStepParameter_PinCountD, Pkg.NDref)
        .Integer(cStepParameter_PinCountE, Pkg.NEref)
        .Length(cStepParameter_LeadLength, Mean(Pkg.Lmin, Pkg.Lmax))
        .Length(cStepParameter_LeadWidth, Mean(Pkg.Bmin, Pkg.Bmax))
        .Length(cStepParameter_Pitch, Pkg.Pitch)
        .Length(cStepParameter_LeadThickness, 0.1L)
        .Length(cStepParameter_AlphaAngle, 0)
        .Integer(cStepParameter_MarkLocation, Fp.Pin1 == cPin1_CentreOfE ? 5 : 0)
        .Str();
}

// ---- Drawing ----

namespace {

// The outline's sides that a wide thermal land would run into are left out; the mark in the
// corner, or below the top side over pin 1, is left out where a large thermal land leaves no room.
void DrawSilkscreen(const HostRef<host::IPCB_LibComponent>& PcbComp, const TQFPFootprintDefinition& Fp,
                    const TOutline& S, bool Thermal, std::optional<long double> MarkX) {
    const long double W = Fp.SilkscreenWidth;
    // With R1ref at 14.2, a thermal land of E2 ≥ 13.4 removes the left and right outline sides.
    if (!(Thermal && Fp.E2tref >= Fp.R1ref - 0.8L)) {
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Top, S.Left, S.Bottom, W);
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Right, S.Top, S.Right, S.Bottom, W);
    }
    if (!(Thermal && Fp.D2tref >= Fp.R2ref - 0.8L)) {
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Top, S.Right, S.Top, W);
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Bottom, S.Right, S.Bottom, W);
    }
    // A mark level with pin 1 loses its room when D2 alone reaches within 3.8 of R2. The corner
    // mark loses it only when both D2 and E2 come that close; for R2 of 20.2 that means D2 ≥ 16.4.
    const bool Room = MarkX ? !(Thermal && Fp.D2tref >= Fp.R2ref - 3.8L)
                            : !(Thermal && Fp.D2tref >= Fp.R2ref - 3.8L && Fp.E2tref >= Fp.R1ref - 3.8L);
    if (Room) DrawSilkscreenPin1Circle(PcbComp, Fp, S.Left, S.Top, Fp.R1ref, Fp.R2ref, MarkX);
}

}  // namespace

void TFootprintGenerator_QFP::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    // Drawing begins only after RequireDrawableValues has run.
    RequireDrawableValues();

    const TQFPPackageDefinition& Pkg = *PackageDef();
    const TQFPFootprintDefinition& Fp = *FootprintDef();
    const bool CentreOfE = Fp.Pin1 == cPin1_CentreOfE;
    // With the defaults CE 16.95 and CD 22.95, the origin is at 8.475, -11.475.
    const long double OX = Fp.CEref / 2;
    const long double OY = -Fp.CDref / 2;
    SetOriginX(OX);
    SetOriginY(OY);

    // Pads, counter-clockwise from the top of the left column; the dot above pin 1 when it is placed.
    const long double Pin1X = DrawQuadPads(PcbComp, Fp.PadShape,
                                           QuadPadRing(OX, OY, Fp.CEref, Fp.CDref, Fp.NEref, Fp.NDref,
                                                       Pkg.Pitch, QuadFirstPadNumber(CentreOfE, Fp.NEref)),
                                           Fp.Xmax, Fp.Yref, (CentreOfE ? Fp.Yref : Fp.Xmax) / 2)
                                  .x;
    // Pin 1 at the centre of the top row takes the marks level with it.
    const std::optional<long double> MarkX = CentreOfE ? std::optional(Pin1X) : std::nullopt;
    // The thermal pad is numbered after every lead; the default 100 leads make it pad 101.
    GenerateThermalPad(PcbComp, 2 * Fp.NEref + 2 * Fp.NDref + 1, false, false);
    if (Fp.SilkscreenEnabled)
        DrawSilkscreen(PcbComp, Fp, CentredOutline(OX, OY, Fp.R1ref, Fp.R2ref), Pkg.ThermalPadExists, MarkX);
    DrawCentredCourtyard(PcbComp, Fp, OX, OY);
    // The assembly outline takes the same mark position as the silkscreen, so both marks line up
    // over pin 1.
    DrawMarkedAssemblyOutline(PcbComp, Fp, OX, OY, MarkX);

    // The body outline closed on itself, from its bottom-left corner.
    const TOutline B = CentredOutline(OX, OY, Fp.ComponentBodyWidth, Fp.ComponentBodyLength);
    // The body columns name the fields that size the 3D body. The outline is closed by repeating
    // its first corner as the fifth point.
    DrawWithBody(Fp, BodyColumnsOf(Fp, {{"Amax", "A1min"}, {"E1min", "E1max"}, {"D1min", "D1max"}}),
                 Fp.ComponentBodyWidth, Fp.ComponentBodyLength, [&] {
                     DrawComponentBodyOverOutline(
                         *this, PcbComp, OX, OY,
                         {Point2f(B.Left, B.Bottom), Point2f(B.Left, B.Top), Point2f(B.Right, B.Top),
                          Point2f(B.Right, B.Bottom), Point2f(B.Left, B.Bottom)},
                         Pkg.A1min, Pkg.Amax);
                 });
}

void TFootprintGenerator_QFP::AdoptPackageValues() {
    const TQFPPackageDefinition& Pkg = *PackageDef();
    TQFPFootprintDefinition& Fp = *FootprintDef();
    // Counts, pitch and height limit are copied so the footprint record matches the package before
    // the chain or the drawing reads it.
    Fp.NEref = Pkg.NEref;
    Fp.NDref = Pkg.NDref;
    Fp.Pref = Pkg.Pitch;
    Fp.SetMaxHeight(Pkg.Amax);
}

}  // namespace tessaly
