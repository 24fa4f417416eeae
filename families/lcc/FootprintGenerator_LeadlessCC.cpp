#include "families/lcc/FootprintGenerator_LeadlessCC.h"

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
    {"Package Dimensions", "Enter the required package values."},
    cPage_PackagePinDimensions,
    {"Package Toe Spacing", "Enter the required toe spacing values."},
    cPage_SolderFillets,
    cPage_ComponentToleranceValues,
    cPage_IPCTolerances,
    cPage_FootprintDimensions,
    cPage_SilkscreenDimensions,
    cPage_MechanicalInformation,
    cPage_FootprintDescription,
}};

// A pin 1 terminal at least this much longer than the others (mm) gets a pad this much longer.
constexpr long double cMaxPin1PadExtension = 0.8L;

// A pin 1 terminal whose longest is the others' longest has a pad as the others: L1 is not read.
constexpr TChainTest<TLeadlessCCPackageDefinition> cPin1PadAsTheOthers{
    {"`L1max` equal to `Lmax`",
     "the pin 1 pad is as long as the others; otherwise it is longer by `L1min` less `Lmin`, by 0.8 at most"},
    [](const TLeadlessCCPackageDefinition& P) { return P.L1max == P.Lmax; }};

// The silkscreen's corner marks keep this far (mm) from the outermost pads; the pin-1 corner's cut
// is at most cCornerChamfer.
constexpr long double cSilkscreenPadGap = 0.3L;
constexpr long double cCornerChamfer = 1.0L;

}  // namespace

// ---- Creation ----

TFootprintGenerator_LeadlessCC::TFootprintGenerator_LeadlessCC(
    const std::string& ADefsPrefix, const HostRef<host::IExternalForm>& AModelPainter,
    TExternalFormComponent* AModelPainterComponent, bool CreateFrames, TStoreMode AStoreMode)
    : TFamilyGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    SetUpPages(cPageTexts, "Leadless Chip Carrier", "LCC127P762X762X223-16N", "LCC", CreateFrames);
}

std::span<const TPageText> TFootprintGenerator_LeadlessCC::PageTexts() { return cPageTexts; }

// ---- Texts ----

std::string TFootprintGenerator_LeadlessCC::GetGeneratorName() { return "LCC"; }

std::string TFootprintGenerator_LeadlessCC::GetGeneratorDescription() { return "Leadless Chip Carrier"; }

std::string TFootprintGenerator_LeadlessCC::GetIncludedPackages() { return "LCC"; }

std::unique_ptr<QImage> TFootprintGenerator_LeadlessCC::GetState_PackageBitmap() {
    return LoadPackageBitmap("LCC_PACKAGE_BITMAP");
}

bool TFootprintGenerator_LeadlessCC::ValidatePin1Location() const {
    return Pin1LocationDrawable(FootprintDef()->Pin1, cPin1_SideOfD, cPin1_CentreOfE, PackageDef()->NEref);
}

// ---- Checks ----

std::vector<TChainTestText> TFootprintGenerator_LeadlessCC::ChainTests() const {
    return {cThermalPadOfNoSize<TLeadlessCCPackageDefinition>, cPin1PadAsTheOthers};
}

std::vector<TPairReading> TFootprintGenerator_LeadlessCC::PairReadings() const {
    using enum TPairReadingKind;
    return {
        {"Emin", "Emax", eCompared,
         "`Emin` is read on its own beside the tolerance of E, for the outer land span ZE and the toe "
         "spacing across E; the assembly outline, the 3D body, the name and the description take the mean"},
        {"Dmin", "Dmax", eCompared,
         "`Dmin` is read on its own beside the tolerance of D, for the outer land span ZD and the toe "
         "spacing across D; the assembly outline, the 3D body, the name and the description take the mean"},
        {"Lmin", "Lmax", eCompared,
         "`Lmax` is read on its own beside the tolerance of L, for the toe spacings"},
        cQuadLeadWidthPair,
        {"L1min", "L1max", eCompared,
         "`L1min` is read on its own, less `Lmin`, for the longer pin 1 pad of pin 1 at the centre of the "
         "top side; not compared where `L1max` equals `Lmax`, which makes that pad as long as the others",
         [](const TPackageDefinition& P) {
             return cPin1PadAsTheOthers(static_cast<const TLeadlessCCPackageDefinition&>(P));
         }},
        cQuadThermalPadWidthPair<TLeadlessCCPackageDefinition>,
        cQuadThermalPadLengthPair<TLeadlessCCPackageDefinition>,
    };
}

TLandColumns TFootprintGenerator_LeadlessCC::LandColumns() const {
    const TLeadlessCCFootprintDefinition& Fp = *FootprintDef();
    TLandColumns Columns = TFamilyGenerator::LandColumns();
    Columns.Spacing = "Pitch, Emin, Emax, Dmin, Dmax, Lmin, Lmax, Bmin, Bmax, ZE, ZD, GE, GD, Y, X, CE, CD";
    // The body is E x D, as the lands, or the row's assembly outline.
    if (CentredOutlinePastCourtyard(Fp))
        AddColumns(Columns.Courtyard, AssemblyOutlineColumns(Fp, "Emin, Emax, Dmin, Dmax"));
    return Columns;
}

bool TFootprintGenerator_LeadlessCC::Pin1PadOfItsOwn() const {
    const TLeadlessCCFootprintDefinition& Fp = *FootprintDef();
    return Fp.Pin1 == cPin1_CentreOfE && Fp.CalculateFootprint && !Fp.YrefGiven &&
           !cPin1PadAsTheOthers(*PackageDef());
}

// A side without terminals would leave the pad numbers to wrap at a count of nothing. The pin 1
// pad grows or shrinks by its terminal's length: one below 0 is no length.
bool TFootprintGenerator_LeadlessCC::CheckPackageValues() {
    const bool Passed = CheckQuadPackage(*this, *PackageDef());
    if (Pin1PadOfItsOwn() && !TValueChecks(*this).NotNegative("L1min", PackageDef()->L1min))
        SetImplausibleInput(true);
    return Passed;
}

bool TFootprintGenerator_LeadlessCC::CheckLandValues() {
    const TLeadlessCCFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    const bool Pads = CheckQuadPads(*this, Checks, Fp, PackageDef()->Pitch,
                                    {"Dmin", "Dmax", "Lmin", "Lmax", "ZD", "GD", "JTmin", "JHmin"});
    // The pin 1 pad of the centre layout; one as long as the others is checked as Y.
    bool Pin1Pad = true;
    if (Fp.Pin1 == cPin1_CentreOfE && Fp.Y1ref != Fp.Yref) {
        if (Fp.CalculateFootprint && !Fp.YrefGiven && !IsDrawableSize(Fp.Y1ref)) {
            // The pad took the terminals' difference in length, and nothing is left of it; nothing
            // more to say where the terminals' own values were refused.
            if (!ImplausibleInput())
                AddError(TFieldText("Invalid range in ")
                             .Fields({"L1min", "Lmin"})
                             .Words(": the pin 1 pad, as long as the others plus L1min less Lmin, would be " +
                                    FormatFixed(Fp.Y1ref, 2) + " long"),
                         0);
            Pin1Pad = false;
        } else {
            Checks.DrawableSize(Fp.Y1ref, "Y1ref");
        }
    }
    Checks.HostLengths({{"CE", Fp.CEref}, {"CD", Fp.CDref}, {"TEref", Fp.TEref}, {"TDref", Fp.TDref}});
    CheckOutlineLengths(Checks, Fp, true);
    return Checks.Passed() && Pads && Pin1Pad;
}

// ---- Calculation ----

// The values inside the fillet step use F, P and the courtyard excess as they stand before their
// defaults; the steps after it compute everything again, so theirs stand.
void TFootprintGenerator_LeadlessCC::CalculateEverything() {
    if (!StartChain(CheckPackageValues())) return;

    Calc_AssemblyValues();
    Calc_CompTolerances();
    Calc_HeelSpacings();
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
    Calc_Tref();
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
    FinishChain();
}

bool TFootprintGenerator_LeadlessCC::GetState_FilletValues(int32_t DensityLevel) {
    if (!TakeFilletGoals(*this, CastellatedFilletGoals, DensityLevel, FootprintDef()->DensityLevel))
        return false;
    SetPrefix("LCC");
    return true;
}

void TFootprintGenerator_LeadlessCC::Calc_ValuesFromFillets() {
    if (!FootprintDef()->CalculateFootprintValuesFromFillets) return;
    Calc_Zmax();
    Calc_Gmin();
    Calc_Tref();
    Calc_ThermalPad();
    Calc_Xmax();
    Calc_Yref();
    Calc_Cref();
    Calc_AssemblyValues();
    Calc_SilkscreenValues();
    Calc_CourtyardValues();
    GetState_FilletValues(PackageDef()->DensityLevel);
}

void TFootprintGenerator_LeadlessCC::Calc_AssemblyValues() {
    const TLeadlessCCPackageDefinition& Pkg = *PackageDef();
    tessaly::Calc_AssemblyValues(*FootprintDef(), Unordered(Pkg.Emin, Pkg.Emax).Mean(),
                                 Unordered(Pkg.Dmin, Pkg.Dmax).Mean(), 0.01L);
}

void TFootprintGenerator_LeadlessCC::Calc_ComponentBodyValues() {
    const TLeadlessCCPackageDefinition& Pkg = *PackageDef();
    tessaly::Calc_ComponentBodyValues(*FootprintDef(), Unordered(Pkg.Emin, Pkg.Emax).Mean(),
                                      Unordered(Pkg.Dmin, Pkg.Dmax).Mean(), 0.01L);
}

void TFootprintGenerator_LeadlessCC::Calc_CompTolerances() {
    Calc_QuadCompTolerances(*PackageDef(), *FootprintDef(),
                            [this](const long double& Min, const long double& Max, bool Compared) {
                                return Compared ? Range(Min, Max) : Unordered(Min, Max);
                            });
}

// The spacing of the terminals' inner ends across each direction, kept in E1 and D1.
void TFootprintGenerator_LeadlessCC::Calc_HeelSpacings() {
    TLeadlessCCPackageDefinition& Pkg = *PackageDef();
    Calc_QuadHeelSpacings(Pkg, *FootprintDef(), Pkg.E1min, Pkg.E1max, Pkg.D1min, Pkg.D1max);
}

// The heel goal at the body edge.
void TFootprintGenerator_LeadlessCC::Calc_Zmax() {
    const TLeadlessCCPackageDefinition& Pkg = *PackageDef();
    Calc_QuadZmax(*FootprintDef(), Pkg, Pkg.JHmin, RoundToGrid);
}

// The toe goal at the terminals' inner ends; no lower limit and no warning.
void TFootprintGenerator_LeadlessCC::Calc_Gmin() {
    const TLeadlessCCPackageDefinition& Pkg = *PackageDef();
    Calc_QuadGmin(*FootprintDef(), Pkg, Pkg.E1max, Pkg.D1max, Pkg.JTmin, RoundToGrid, 0.05L);
}

// Always; the silkscreen's corner marks are measured from these.
void TFootprintGenerator_LeadlessCC::Calc_Tref() {
    TLeadlessCCFootprintDefinition& Fp = *FootprintDef();
    const TLeadlessCCPackageDefinition& Pkg = *PackageDef();
    Fp.TEref = RoundToGrid((Pkg.NEref - 1) * Pkg.Pitch, 0.01L);
    Fp.TDref = RoundToGrid((Pkg.NDref - 1) * Pkg.Pitch, 0.01L);
}

void TFootprintGenerator_LeadlessCC::Calc_ThermalPad() {
    TLeadlessCCFootprintDefinition& Fp = *FootprintDef();
    const TLeadlessCCPackageDefinition& Pkg = *PackageDef();
    Calc_ThermalLand(Fp, Pkg, Fp.GEmin, Fp.GDmin);
}

void TFootprintGenerator_LeadlessCC::Calc_Xmax() {
    TLeadlessCCFootprintDefinition& Fp = *FootprintDef();
    const TLeadlessCCPackageDefinition& Pkg = *PackageDef();
    tessaly::Calc_Xmax(Fp.Xmax, Fp.XmaxGiven, Fp, Pkg.Bmin, Pkg.JSmin, Pkg.CB, Pkg, 0.05L);
}

// The D direction alone sets the pad length of all four sides. The pin 1 pad grows by what its
// terminal is longer, at most 0.8.
void TFootprintGenerator_LeadlessCC::Calc_Yref() {
    TLeadlessCCFootprintDefinition& Fp = *FootprintDef();
    const TLeadlessCCPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprint || Fp.YrefGiven) return;
    Fp.Yref = RoundToGrid((Fp.ZDmax - Fp.GDmin) / 2, 0.05L);
    if (cPin1PadAsTheOthers(Pkg))
        Fp.Y1ref = Fp.Yref;
    else if (Pkg.L1min - Pkg.Lmin < cMaxPin1PadExtension)
        Fp.Y1ref = RoundToGrid(Fp.Yref + Pkg.L1min - Pkg.Lmin, 0.05L);
    else
        Fp.Y1ref = Fp.Yref + cMaxPin1PadExtension;
}

void TFootprintGenerator_LeadlessCC::Calc_Cref() { Calc_QuadCref(*FootprintDef()); }

// The body outline on the 0.1 grid, 0.1 beyond it on each side.
void TFootprintGenerator_LeadlessCC::Calc_SilkscreenValues() {
    TLeadlessCCFootprintDefinition& Fp = *FootprintDef();
    const TLeadlessCCPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    Fp.R1ref = RoundToGrid(Pkg.Emax, 0.1L) + 0.2L;
    Fp.R2ref = RoundToGrid(Pkg.Dmax, 0.1L) + 0.2L;
}

void TFootprintGenerator_LeadlessCC::Calc_CourtyardValues() {
    TLeadlessCCFootprintDefinition& Fp = *FootprintDef();
    Calc_QuadCourtyard(Fp, Fp.ZEmax, Fp.ZDmax);
}

// ---- Name, description, model ----

// The thermal pad adds "_HS" and counts as a pin.
void TFootprintGenerator_LeadlessCC::CalculateFootprintName() {
    TLeadlessCCFootprintDefinition& Fp = *FootprintDef();
    const TLeadlessCCPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    Fp.Footprint = QuadPackageName(Prefix() + (Fp.Pin1 == cPin1_SideOfD ? "S" : ""), Pkg.Pitch,
                                   Unordered(Pkg.Emin, Pkg.Emax).Mean(), Unordered(Pkg.Dmin, Pkg.Dmax).Mean(),
                                   Pkg.A1max, Pkg.ThermalPadExists ? "_HS" : "", NamedPads()->Count(),
                                   DensityLevelLetter(Pkg.DensityLevel));
}

// The pin count without the thermal pad; the pad's sizes whatever they are, zero included.
void TFootprintGenerator_LeadlessCC::CalculateFootprintDescription() {
    TLeadlessCCFootprintDefinition& Fp = *FootprintDef();
    const TLeadlessCCPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    Fp.Description = Prefix() + ", " + IntToStr(NamedPads()->Leads) + "-Pins, Body " +
                     FormatFixed(Unordered(Pkg.Emin, Pkg.Emax).Mean(), 2) + "x" +
                     FormatFixed(Unordered(Pkg.Dmin, Pkg.Dmax).Mean(), 2) + "mmx" +
                     FormatFixed(Pkg.A1max, 2) + "mm, Pitch " + FormatFixed(Pkg.Pitch, 2) + "mm" +
                     ThermalLandDescription(Pkg.ThermalPadExists, Fp.E2tref, Fp.D2tref) + ", " +
                     std::string(DensityLevelNames[static_cast<size_t>(Pkg.DensityLevel)]);
}

std::optional<TNamedPads> TFootprintGenerator_LeadlessCC::NamedPads() const {
    const TLeadlessCCPackageDefinition& Pkg = *PackageDef();
    return TNamedPads{.Leads = 2 * int64_t{Pkg.NEref} + 2 * int64_t{Pkg.NDref},
                      .Pad = Pkg.ThermalPadExists,
                      .Columns = "PinCountD, PinCountE"};
}

// Every value as a length, the counts too.
std::string TFootprintGenerator_LeadlessCC::GetModelParameters() {
    const TLeadlessCCPackageDefinition& Pkg = *PackageDef();
    return TModelParameters()
        .Length(cStepParameter_BodyWidth, Pkg.Emax)
        .Length(cStepParameter_BodyLength, Pkg.Dmax)
        .Length(cStepParameter_StandoffHeight, Pkg.Amax)
        .Length(cStepParameter_Height, Pkg.A1max)
        .Length(cStepParameter_Pitch, Pkg.Pitch)
        .Length(cStepParameter_PinCountE, Pkg.NEref)
        .Length(cStepParameter_PinCountD, Pkg.NDref)
        .Length(cStepParameter_LeadWidth, Pkg.Bmax)
        .Length(cStepParameter_LeadLength, Pkg.Lmax)
        .Length(cStepParameter_LeadWidth1, Pkg.L1max)
        .Length(cStepParameter_ThermalWidth, Pkg.E2max)
        .Length(cStepParameter_ThermalLength, Pkg.D2max)
        .Length(cStepParameter_LeadSpanE, Pkg.E1max)
        .Length(cStepParameter_LeadSpanD, Pkg.D1max)
        .Str();
}

// ---- Drawing ----

namespace {

// Pads, counter-clockwise from the top of the left column, on the package's pitch. Pin 1 gets the
// dot beside its outer end; at the centre of the top row its pad reaches further inward.
void DrawPads(const HostRef<host::IPCB_LibComponent>& PcbComp, const TLeadlessCCPackageDefinition& Pkg,
              const TLeadlessCCFootprintDefinition& Fp, long double OX, long double OY, bool Centre) {
    const long double DotGap = 0.3L + 0.125L + 0.125L;
    for (const TQuadPad& Pad : QuadPadRing(OX, OY, Fp.CEref, Fp.CDref, Fp.NEref, Fp.NDref, Pkg.Pitch,
                                           QuadFirstPadNumber(Centre, Fp.NEref))) {
        HostRef<host::IPCB_Pad> NewPad;
        const bool LongPad = Pad.Number == 1 && Centre;
        CreatePadInComponent(PcbComp, Fp.PadShape, eV6_TopLayer, Pad.X,
                             LongPad ? Pad.Y - (Fp.Y1ref - Fp.Yref) / 2 : Pad.Y, Fp.Xmax,
                             LongPad ? Fp.Y1ref : Fp.Yref, Pad.Rotation, IntToStr(Pad.Number), 0, NewPad);
        if (Pad.Number != 1) continue;
        const long double DotX = Centre ? Pad.X : Pad.X - (Fp.Yref / 2 + DotGap);
        const long double DotY = Centre ? Pad.Y + Fp.Yref / 2 + DotGap : Pad.Y;
        CreateArcInComponent(PcbComp, eV6_TopOverlay, DotX, DotY, 0.125L, 0, 360, 0.25L);
    }
}

// Corner marks of the silkscreen outline S: arms U along the rows and V along the columns, clear of
// the outermost pads; the pin-1 corner cut by C.
void DrawCornerMarks(const HostRef<host::IPCB_LibComponent>& PcbComp, const TOutline& S, long double U,
                     long double V, long double C, long double W) {
    for (const auto& [X1, Y1, X2, Y2] : std::vector<std::array<long double, 4>>{
             {S.Left, S.Top - C, S.Left, S.Top - V},
             {S.Left + C, S.Top, S.Left + U, S.Top},
             {S.Left, S.Top - C, S.Left + C, S.Top},
             {S.Right, S.Top, S.Right, S.Top - V},
             {S.Right, S.Top, S.Right - U, S.Top},
             {S.Left, S.Bottom, S.Left, S.Bottom + V},
             {S.Left, S.Bottom, S.Left + U, S.Bottom},
             {S.Right, S.Bottom, S.Right, S.Bottom + V},
             {S.Right, S.Bottom, S.Right - U, S.Bottom},
         })
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, X1, Y1, X2, Y2, W);
}

// The outline with the silkscreen's cut at pin 1's corner: the assembly's (its circle 0.05 + 0.3 +
// 0.5 + 0.05 in, or over the centre line) and the body's.
std::vector<TPoint2f> CutOutline(const TOutline& O, long double C) {
    return {Point2f(O.Left, O.Top - C), Point2f(O.Left, O.Bottom),  Point2f(O.Right, O.Bottom),
            Point2f(O.Right, O.Top),    Point2f(O.Left + C, O.Top), Point2f(O.Left, O.Top - C)};
}

}  // namespace

void TFootprintGenerator_LeadlessCC::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TLeadlessCCPackageDefinition& Pkg = *PackageDef();
    const TLeadlessCCFootprintDefinition& Fp = *FootprintDef();
    const bool Centre = Fp.Pin1 == cPin1_CentreOfE;
    const long double OX = Fp.CEref / 2;
    const long double OY = -Fp.CDref / 2;
    SetOriginX(OX);
    SetOriginY(OY);

    DrawPads(PcbComp, Pkg, Fp, OX, OY, Centre);
    // The thermal pad, when the package has one, after the last terminal.
    GenerateThermalPad(PcbComp, 2 * Pkg.NEref + 2 * Pkg.NDref + 1, false, false);

    // The corner marks' arms keep clear of the outermost pads, and the pin-1 corner's cut is
    // shortened with short arms; the assembly outline and the body take the same cut.
    const long double W = Fp.SilkscreenWidth;
    const TOutline S = CentredOutline(OX, OY, Fp.R1ref, Fp.R2ref);
    const long double U = std::fabs(S.Left - (OX - Fp.TEref / 2)) - cSilkscreenPadGap - Fp.Xmax / 2 - W / 2;
    const long double V = std::fabs(S.Top - (OY + Fp.TDref / 2)) - cSilkscreenPadGap - Fp.Xmax / 2 - W / 2;
    long double C = cCornerChamfer;
    if (U < 1.3L) C = U / 2;
    if (V < C + 0.3L) C = V / 2;
    if (Fp.SilkscreenEnabled) DrawCornerMarks(PcbComp, S, U, V, C, W);

    DrawCentredCourtyard(PcbComp, Fp, OX, OY);
    if (Fp.AssemblyEnabled) {
        const TOutline A = CentredOutline(OX, OY, Fp.Aref, Fp.Bref);
        CreatePolylineInComponent(PcbComp, CutOutline(A, C), Fp.AssemblyWidth, Fp.AssemblyLayer);
        CreateArcInComponent(PcbComp, Fp.AssemblyLayer, Centre ? OX : A.Left + 0.9L, A.Top - 0.9L, 0.5L, 0,
                             360, Fp.AssemblyWidth);
    }
    // The body stands on A2min, which no column gives.
    DrawWithBody(Fp, BodyColumnsOf(Fp, {{"Amax"}, {"Emin", "Emax"}, {"Dmin", "Dmax"}}), Fp.ComponentBodyWidth,
                 Fp.ComponentBodyLength, [&] {
                     DrawComponentBodyOverOutline(
                         *this, PcbComp, OX, OY,
                         CutOutline(CentredOutline(OX, OY, Fp.ComponentBodyWidth, Fp.ComponentBodyLength), C),
                         Pkg.A2min, Pkg.A1max);
                 });
}

void TFootprintGenerator_LeadlessCC::AdoptPackageValues() {
    const TLeadlessCCPackageDefinition& Pkg = *PackageDef();
    TLeadlessCCFootprintDefinition& Fp = *FootprintDef();
    Fp.NEref = Pkg.NEref;
    Fp.NDref = Pkg.NDref;
    Fp.Pref = Pkg.Pitch;
    // The overall height, not the package height.
    Fp.SetMaxHeight(Pkg.A1max);
}

}  // namespace tessaly
