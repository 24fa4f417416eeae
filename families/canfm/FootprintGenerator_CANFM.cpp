/*
 * Computes and draws the land pattern of a flange-mounted can. The flange has a middle circle
 * round the can and two end circles round the mounting holes, joined by their shared tangents.
 * CalculateEverything checks the package record, then fills the footprint record step by step;
 * each step skips a value the row gave, and later steps read what earlier ones set. LeadPlaces and
 * MountingHoles place the holes from Qref, Rref, Sref and Cref, and both the land checks and the
 * drawing use them. The column helpers name the row columns a value came from, so that each error
 * points at them.
 */
#include "families/canfm/FootprintGenerator_CANFM.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "core/ComponentBodies.h"
#include "core/FamilyChecks.h"
#include "core/FamilySteps.h"
#include "core/FootprintPrimitives.h"
#include "core/GridRounding.h"
#include "core/base/NumberText.h"
#include "families/kits/throughhole/ThroughHoleChecks.h"
#include "families/kits/throughhole/ThroughHoleDrawing.h"
#include "families/kits/throughhole/ThroughHoleLands.h"

namespace tessaly {

using host::HostRef;

namespace {

// Degrees times cDegree give radians; radians divided by it give degrees.
constexpr long double cPi = std::numbers::pi_v<long double>;
constexpr long double cDegree = cPi / 180;

// A drill that the grid rounding yields (35 x 0.1) counts as the band's limit (3.5).
constexpr long double cBandTolerance = 1e-9L;

// A drill up to UpTo, within cBandTolerance, takes Value; the bands are searched in ascending
// order.
struct TBand {
    long double UpTo;
    long double Value;
};

// Mounting pads from 3.5 to 4.65 by the drill.
constexpr std::array<TBand, 11> cMountingPads = {{{3.65L, 5.95L},
                                                  {3.75L, 6.1L},
                                                  {3.85L, 6.25L},
                                                  {3.95L, 6.4L},
                                                  {4.05L, 6.6L},
                                                  {4.15L, 6.75L},
                                                  {4.25L, 6.9L},
                                                  {4.35L, 7.1L},
                                                  {4.45L, 7.25L},
                                                  {4.55L, 7.4L},
                                                  {4.65L, 7.55L}}};

// What a lead pad has more than its drill.
constexpr std::array<TBand, 7> cLeadPadAdditions = {{{0.9L, 0.6L},
                                                     {1.05L, 0.65L},
                                                     {1.15L, 0.75L},
                                                     {1.25L, 0.8L},
                                                     {1.35L, 0.9L},
                                                     {1.45L, 1.0L},
                                                     {1.65L, 1.05L}}};

// The can's collar above the flange.
constexpr long double cCollarHeight = 0.3L;
// The can's colour as red, green and blue for the 3D bodies.
constexpr uint8_t cCanR = 211, cCanG = 213, cCanB = 164;

using TPackage = TCANFMPackageDefinition;

// Each chain test pairs its reported text with a predicate. The calculation calls the same
// predicate, so the choice the chain makes and the one it reports agree.
constexpr TChainTest<TPackage> cMiddleRadiusGiven{
    {"`Rmax` not 0", "the flange's middle radius is `Rmax`; else half the flange width `Emax`"},
    [](const TPackage& P) { return P.Rmax != 0; }};
// True only where the row leaves R3max at 0 and does give a flange length.
constexpr TChainTest<TPackage> cEndRadiusFromLength{
    {"`R3max` 0 and `Dmax` not 0",
     "the flange ends' radius is half what `Dmax` rounded up to 0.1 has more than the hole distance Q; where "
     "that is 0 or less the row is refused"},
    [](const TPackage& P) { return P.R3max == 0 && P.Dmax != 0; }};
// Decides whether Calc_A1max takes the flange thickness from the package.
constexpr TChainTest<TPackage> cFlangeThicknessGiven{
    {"`A1max` not 0", "the flange is `A1max` thick; else it has no thickness, and no flange body is drawn"},
    [](const TPackage& P) { return P.A1max != 0; }};

}  // namespace

// The tests whose outcome the chain can report for a row.
std::vector<TChainTestText> TFootprintGenerator_CANFM::ChainTests() const {
    return {cMiddleRadiusGiven, cEndRadiusFromLength, cFlangeThicknessGiven};
}

// Drills up to 3.5 add 2.25, so 3.5 gives 5.75. A drill of 3.6 falls in the first band and gives
// 5.95, and 4.0 gives 6.6. Drills past 4.65 add 3, so 5.0 gives 8.0.
long double MountingPadSize(long double Drill) {
    if (Drill <= 3.5L + cBandTolerance) return Drill + 2.25L;
    for (const TBand& Band : cMountingPads)
        if (Drill <= Band.UpTo + cBandTolerance) return Band.Value;
    return Drill + 3;
}

// The pad is the drill plus its band's addition: 0.8 gives 1.4 and 1.0 gives 1.65. Drills past
// 1.65 add 1.1, so 2.0 gives 3.1.
long double FlangeCanLeadPadSize(long double Drill) {
    for (const TBand& Band : cLeadPadAdditions)
        if (Drill <= Band.UpTo + cBandTolerance) return Drill + Band.Value;
    return Drill + 1.1L;
}

// All arguments go straight to the family base.
TFootprintGenerator_CANFM::TFootprintGenerator_CANFM(const std::string& ADefsPrefix,
                                                     const HostRef<host::IExternalForm>& AModelPainter,
                                                     TExternalFormComponent* AModelPainterComponent,
                                                     bool CreateFrames, TStoreMode AStoreMode)
    : TFamilyGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {}

// An Rmax of 0 means none: the radius is then the flange width's alone; where the row gives no
// Emax, its Rmax of 0 left the flange no middle radius.
std::vector<std::string_view> TFootprintGenerator_CANFM::MiddleRadiusColumns() const {
    // A row's own R comes before any package column.
    if (FootprintDef()->RrefGiven) return {"R"};
    if (cMiddleRadiusGiven(*PackageDef())) return {"Rmax"};
    // The row gave Rmax as 0 but no Emax, so Rmax is the column to blame.
    if (!IsGivenByRow(*this, "Emax") && IsGivenByRow(*this, "Rmax")) return {"Rmax"};
    return {"Emax"};
}

// An R3max of 0 means none: the radius is then the flange length's, where Dmax is not 0 either; where
// it is, the row's Dmax (or, without one, its R3max of 0) left the flange ends no radius.
std::vector<std::string_view> TFootprintGenerator_CANFM::EndRadiusColumns() const {
    // A row's own R3 comes before any package column.
    if (FootprintDef()->R3refGiven) return {"R3"};
    const TCANFMPackageDefinition& Pkg = *PackageDef();
    // The radius is then (Dmax - Q) / 2, so the hole distance's columns are named with Dmax.
    if (cEndRadiusFromLength(Pkg)) {
        std::vector<std::string_view> Columns = {"Dmax"};
        const std::vector<std::string_view> Hole = HoleDistanceColumns();
        Columns.insert(Columns.end(), Hole.begin(), Hole.end());
        return Columns;
    }
    if (Pkg.R3max != 0) return {"R3max"};
    if (IsGivenByRow(*this, "Dmax")) return {"Dmax"};
    return {"R3max"};
}

namespace {

// Why a radius of the flange cannot be used, by the column it came from.
std::string MiddleRadiusReason(const TCANFMPackageDefinition& Pkg, std::string_view Column) {
    // The middle radius is then Emax halved, so Emax itself must be positive.
    if (Column == "Emax") return "the flange width Emax must be above 0";
    // This case arises where MiddleRadiusColumns fell back on Rmax because the row had no Emax.
    if (Column == "Rmax" && Pkg.Rmax == 0)
        return "an Rmax of 0 takes the flange's middle radius from Emax, and the row gives no Emax";
    return "the flange's middle radius " + std::string(Column) + " must be above 0";
}

std::string EndRadiusReason(const TCANFMPackageDefinition& Pkg, const TFootprintGenerator& Generator,
                            std::string_view Column, std::string_view Text) {
    // Text is the value as the row wrote it. This case arises where EndRadiusColumns named Dmax
    // alone, so R3 was to come from R3max.
    if (Column == "Dmax")
        return "a Dmax of " + std::string(Text) + " takes the flange ends' radius from R3max, and " +
               (IsGivenByRow(Generator, "R3max") ? "R3max is 0" : "the row gives no R3max");
    if (Column == "R3max" && Pkg.R3max == 0)
        return "an R3max of 0 takes the flange ends' radius from Dmax, and the row gives no Dmax";
    return "the flange ends' radius " + std::string(Column) + " must be above 0";
}

}  // namespace

// Q where the row gives it, else the pair it is the mean of.
std::vector<std::string_view> TFootprintGenerator_CANFM::HoleDistanceColumns() const {
    if (FootprintDef()->QrefGiven) return {"Q"};
    return {"Qmin", "Qmax"};
}

// How each min/max pair is read. The last two carry a predicate; where it holds, the pair is not
// compared, because its maximum is not the value used.
std::vector<TPairReading> TFootprintGenerator_CANFM::PairReadings() const {
    using enum TPairReadingKind;
    return {
        {"Cmin", "Cmax", eEitherWay, "read as its mean, for the lead circle's diameter"},
        {"Qmin", "Qmax", eEitherWay, "read as its mean, for the distance between the mounting holes"},
        {"Smin", "Smax", eEitherWay,
         "read as its mean, for the two-lead column's distance from the right hole"},
        {"Pmin", "Pmax", eCompared,
         "`Pmax` by itself sizes the mounting holes' drill; read as its mean, for the holes' diameter as "
         "drawn"},
        {"Dmin", "Dmax", eCompared,
         "`Dmax` by itself sizes the flange's length: its outlines and, where `R3max` is 0, the flange ends' "
         "radius"},
        {"D1min", "D1max", eCompared,
         "`D1max` by itself sizes the can's diameter: its outlines and the 3D body; `D1min` is not read"},
        {"Emin", "Emax", eCompared,
         "`Emax` by itself sizes the flange's width: its outlines and, where `Rmax` is 0, the middle radius"},
        {"Rmin", "Rmax", eCompared,
         "`Rmax` by itself sizes the flange's middle radius; `Rmin` is not read. Not compared where `Rmax` "
         "is 0: the radius is then half the flange width",
         [](const TPackageDefinition& P) { return !cMiddleRadiusGiven(static_cast<const TPackage&>(P)); }},
        {"R3min", "R3max", eCompared,
         "`R3max` by itself sizes the flange ends' radius; `R3min` is not read. Not compared where `R3max` "
         "is 0 and `Dmax` is not: the radius then comes from the flange's length",
         [](const TPackageDefinition& P) { return cEndRadiusFromLength(static_cast<const TPackage&>(P)); }}};
}

// The columns each land value and the flange body rest on. It follows the same given-or-computed
// choices as the calculation.
TLandColumns TFootprintGenerator_CANFM::LandColumns() const {
    const TCANFMFootprintDefinition& Fp = *FootprintDef();
    const auto Strings = [](const std::vector<std::string_view>& Views) {
        return std::vector<std::string>(Views.begin(), Views.end());
    };
    // A given X is the pad itself; otherwise a given drill, else Bmax, sizes the pad.
    std::vector<std::string> Lands = {Fp.XrefGiven ? "X" : Fp.DrillSizeGiven ? "DrillSize" : "Bmax"};
    // Leads on a circle depend on its diameter, the first angle and the count. Two leads depend on
    // their column's distance S and the pitch.
    if (Fp.PackageType == eCANFM_3PlusPin)
        Lands =
            WithColumns(Lands, Fp.CrefGiven ? std::vector<std::string>{"C"}
                                            : std::vector<std::string>{"Cmin", "Cmax", "Alpha", "PinCount"});
    else
        Lands = WithColumns(Lands, Fp.SrefGiven ? std::vector<std::string>{"S", "Pitch"}
                                                : std::vector<std::string>{"Smin", "Smax", "Pitch"});
    // The mounting pad follows the same order: a given pad, else a given drill, else Pmax.
    Lands = WithColumns(Lands, std::vector<std::string>{Fp.P1refGiven        ? "P1"
                                                        : Fp.DrillSizePGiven ? "DrillSizeP"
                                                                             : "Pmax"});
    // Both the lead and the mounting pads stand relative to the holes' distance.
    Lands = WithColumns(Lands, Strings(HoleDistanceColumns()));
    const std::vector<std::string> Flange =
        WithColumns(Strings(MiddleRadiusColumns()), Strings(EndRadiusColumns()));
    // The flange body rests on both radii.
    return LandAndBodyColumns(Lands, Flange);
}

// ---- Calculation ----

bool TFootprintGenerator_CANFM::CheckPackageValues() {
    // Only package values are checked here. The land values wait for CheckLandValues, after the
    // chain has computed them.
    const TCANFMPackageDefinition& Pkg = *PackageDef();
    TValueChecks Checks(*this);
    Checks.PackageRecord(Pkg);
    // The mounting pads are numbered after the leads: two leads at least, or they share names.
    const bool Counted = Checks.PinCount(Pkg.PinCount, cMinCANFMPinCount, cMaxThroughHolePinCount);
    // Two leads are a pitch apart; a count that is none sets no arrangement.
    if (Counted && FootprintDef()->PackageType == eCANFM_2Pin) Checks.Positive(Pkg.Pitch, "Pitch");
    // The leads span Alpha to 360 - Alpha, leaving their gap round +x: below 0 they would pass
    // each other.
    bool AngleFits = true;
    // For example, an Alpha of -10 is refused and reported on the Alpha column. It only matters
    // for leads on a circle.
    if (FootprintDef()->PackageType == eCANFM_3PlusPin && Pkg.Alpha < 0)
        AngleFits = RefuseRowValue(*this, "Alpha", Pkg.Alpha, "the first lead's angle cannot be negative");
    return Checks.Passed() && AngleFits;
}

bool TFootprintGenerator_CANFM::CheckLandValues() {
    const TCANFMFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    // The lead drill is blamed on DrillSize where the row gave it, else on Bmax it was computed
    // from.
    const std::vector<std::string_view> Drill = {Fp.DrillSizeGiven ? "DrillSize" : "Bmax"};
    const bool DrillFits = CheckLengthsAndDrill(Checks, Fp, *this, Drill);
    Checks.DrawableSize(Fp.DrillSizeP, "DrillSizeP");
    DrawableSizeFrom(Checks, *this, Fp.Xref, Fp.XrefGiven ? std::vector<std::string_view>{"X"} : Drill, "X");
    Checks.DrawableSize(Fp.P1ref, "P1");
    const TCANFMPackageDefinition& Pkg = *PackageDef();
    // The reason text depends on which column the radius came from, so an Rmax of 0 with no Emax
    // reads differently from a small Emax.
    const bool MiddleDrawable = DrawableSizeWithReason(
        *this, Fp.Rref, MiddleRadiusColumns(), "R",
        [&](std::string_view Column, std::string_view) { return MiddleRadiusReason(Pkg, Column); });
    const bool EndDrawable = DrawableSizeWithReason(*this, Fp.R3ref, EndRadiusColumns(), "R3",
                                                    [&](std::string_view Column, std::string_view Text) {
                                                        return EndRadiusReason(Pkg, *this, Column, Text);
                                                    });
    // The holes' circles on the assembly outline and through the 3D flange.
    DrawableSizeFrom(
        Checks, *this, Fp.Pref,
        Fp.PrefGiven ? std::vector<std::string_view>{"P"} : std::vector<std::string_view>{"Pmin", "Pmax"},
        "P");
    // The lead holes at their places, absent pins left out, for the spacing check.
    std::vector<TLeadHole> Holes;
    for (const TLeadPlace& Place : LeadPlaces()) Holes.push_back(Place.Hole);
    const std::vector<std::string_view> Circle =
        Fp.CrefGiven ? std::vector<std::string_view>{"C"} : std::vector<std::string_view>{"Cmin", "Cmax"};
    const TMountingHoles Mounting = MountingHoles();
    // The spacing is only checked where the drill and the sizes above passed. Otherwise it counts
    // as passed, so as not to add a second error on the same bad values.
    const bool HolesApart =
        !DrillFits || !Checks.Passed() ||
        (Fp.PackageType == eCANFM_3PlusPin
             ? CheckLeadHolesApart(*this, Fp.DrillSize, Holes, Drill,
                                   {{"C", Fp.Cref, Circle},
                                    {"Alpha", Pkg.Alpha, {"Alpha"}},
                                    {"PinCount", static_cast<long double>(Pkg.PinCount), {"PinCount"}}},
                                   {}, Mounting)
             : CheckLeadHolesApart(*this, Fp.DrillSize, Holes, Drill, {{"Pitch", Pkg.Pitch, {"Pitch"}}}, {},
                                   Mounting));
    // Each check above has already run and reported, so all failures are told, not just the first.
    bool Passed = Checks.Passed() && DrillFits && MiddleDrawable && EndDrawable && HolesApart;
    // The end circles and the middle one need a common tangent; told on their own values, whatever
    // else is refused.
    if (IsHostLength(Fp.Qref) && IsDrawableSize(Fp.Rref) && IsDrawableSize(Fp.R3ref))
        Passed = CheckGeometry(*this, Fp.Qref > 0 && std::fabs(2 * (Fp.Rref - Fp.R3ref)) <= Fp.Qref,
                               "the flange's end and middle circles have no common tangent",
                               {{"Q", Fp.Qref, HoleDistanceColumns()},
                                {"R", Fp.Rref, MiddleRadiusColumns()},
                                {"R3", Fp.R3ref, EndRadiusColumns()}}) &&
                 Passed;
    // The tangent check is what keeps the drawing's acos(2(R - R3) / Q) defined. Q = 10, R = 4, R3
    // = 2 gives |4| ≤ 10 and passes; R = 6, R3 = 0 gives 12 > 10 and is refused.
    return Passed;
}

void TFootprintGenerator_CANFM::CalculateEverything() {
    // A failed package check ends the chain before any land value is computed.
    if (!StartChain(CheckPackageValues())) return;
    // Cref, Qref and Sref come first, because lead places, mounting holes and the end radius read
    // them.
    Calc_Cref();
    Calc_Qref();
    Calc_Sref();
    // The lead drill comes before Calc_Pads, which sizes X from it, and before the pin diameter.
    Calc_DrillSize();
    // The mounting drill comes before Calc_P1ref, which looks its pad up from it.
    Calc_DrillSizeP();
    Calc_P1ref();
    Calc_Pads();
    Calc_AssemblyValues();
    // The body frame follows the assembly values just set.
    Calc_BodyFromAssembly(*FootprintDef());
    Calc_PinDiameter();
    // The radii are set here, after Qref, because R3 may be derived from it. They also come before
    // the courtyard, which uses both radii.
    Calc_SilkscreenValues();
    Calc_D1max();
    // The flange thickness comes before the bodies, which stack the collar and can on it.
    Calc_A1max();
    Calc_Heights();
    // The excess must come before Calc_CourtyardValues adds it on each side.
    Calc_CourtyardExcess();
    Calc_CourtyardValues();
    FinishChain();
}

void TFootprintGenerator_CANFM::Calc_CourtyardExcess() { Calc_FixedCourtyardExcess(*FootprintDef()); }

void TFootprintGenerator_CANFM::Calc_Cref() {
    TCANFMFootprintDefinition& Fp = *FootprintDef();
    const TCANFMPackageDefinition& Pkg = *PackageDef();
    // The mean of the pair, rounded to 0.01. For example, 5.0 and 5.3 give 5.15.
    if (!Fp.CrefGiven) Fp.Cref = RoundToGrid(Unordered(Pkg.Cmin, Pkg.Cmax).Mean(), 0.01L);
}

void TFootprintGenerator_CANFM::Calc_Qref() {
    TCANFMFootprintDefinition& Fp = *FootprintDef();
    const TCANFMPackageDefinition& Pkg = *PackageDef();
    // The same mean-and-round as Cref, for the holes' distance.
    if (!Fp.QrefGiven) Fp.Qref = RoundToGrid(Unordered(Pkg.Qmin, Pkg.Qmax).Mean(), 0.01L);
}

void TFootprintGenerator_CANFM::Calc_Sref() {
    TCANFMFootprintDefinition& Fp = *FootprintDef();
    const TCANFMPackageDefinition& Pkg = *PackageDef();
    // Only used by the two-lead form.
    if (!Fp.SrefGiven) Fp.Sref = RoundToGrid(Unordered(Pkg.Smin, Pkg.Smax).Mean(), 0.01L);
}

void TFootprintGenerator_CANFM::Calc_DrillSize() {
    TCANFMFootprintDefinition& Fp = *FootprintDef();
    // The lead drill follows the lead diameter unless the row gave a drill.
    if (!Fp.DrillSizeGiven) Fp.DrillSize = RoundLeadDrill(PackageDef()->Bmax);
}

void TFootprintGenerator_CANFM::Calc_DrillSizeP() {
    TCANFMFootprintDefinition& Fp = *FootprintDef();
    // The mounting drill uses the lead drill's rounding, applied to the largest hole diameter.
    if (!Fp.DrillSizePGiven) Fp.DrillSizeP = RoundLeadDrill(PackageDef()->Pmax);
}

void TFootprintGenerator_CANFM::Calc_P1ref() {
    TCANFMFootprintDefinition& Fp = *FootprintDef();
    // A 3.6 drill gives a 5.95 pad by the band table.
    if (!Fp.P1refGiven) Fp.P1ref = MountingPadSize(Fp.DrillSizeP);
}

// Lead 1 square; no clearance check in this family.
void TFootprintGenerator_CANFM::Calc_Pads() {
    TCANFMFootprintDefinition& Fp = *FootprintDef();
    // Only pin 1 takes this shape; DrawLeadPads draws the others rounded.
    Fp.PadShape = host::eRectangular;
    if (!Fp.XrefGiven) Fp.Xref = FlangeCanLeadPadSize(Fp.DrillSize);
    // The pads are square.
    Fp.Yref = Fp.Xref;
}

void TFootprintGenerator_CANFM::Calc_AssemblyValues() {
    TCANFMFootprintDefinition& Fp = *FootprintDef();
    const TCANFMPackageDefinition& Pkg = *PackageDef();
    // Skipped where the row gave the assembly frame, or where it is not to be calculated.
    if (!Fp.CalculateAssembly || Fp.AssemblyGiven) return;
    // A is the length along the holes' axis: Dmax 18.23 rounds up to 18.25. B is the width from
    // Emax.
    Fp.Aref = RoundUpToGrid(Pkg.Dmax, 0.05L);
    Fp.Bref = RoundUpToGrid(Pkg.Emax, 0.05L);
}

void TFootprintGenerator_CANFM::Calc_PinDiameter() {
    TCANFMFootprintDefinition& Fp = *FootprintDef();
    // A Bmax of 0.75 gives 0.8.
    Fp.PinDiameter = RoundUpToGrid(PackageDef()->Bmax, 0.1L);
    // With no Bmax, a given drill less 0.6 stands in for the lead.
    if (Fp.PinDiameter == 0 && Fp.DrillSizeGiven) Fp.PinDiameter = Fp.DrillSize - 0.6L;
}

// The flange's radii and the holes' diameter; the ends' radius from the flange length when the
// package does not give it.
void TFootprintGenerator_CANFM::Calc_SilkscreenValues() {
    TCANFMFootprintDefinition& Fp = *FootprintDef();
    const TCANFMPackageDefinition& Pkg = *PackageDef();
    // Where the silkscreen is not calculated, the row's radii are kept as they stand.
    if (!Fp.CalculateSilkscreen) return;
    if (!Fp.RrefGiven)
        Fp.Rref =
            cMiddleRadiusGiven(Pkg) ? RoundUpToGrid(Pkg.Rmax, 0.05L) : RoundUpToGrid(Pkg.Emax, 0.1L) / 2;
    if (!Fp.R3refGiven) {
        if (cEndRadiusFromLength(Pkg)) {
            // Dmax 18.23 rounds up to 18.3; with Qref 14 the radius is 2.15.
            Fp.R3ref = (RoundUpToGrid(Pkg.Dmax, 0.1L) - Fp.Qref) / 2;
            // The radius it goes on with would draw a flange longer than the package: refused.
            if (!(Fp.R3ref > 0)) {
                // Only the columns the row actually holds are named on the error.
                std::vector<std::string> Given;
                for (const std::string_view Column : EndRadiusColumns())
                    if (IsGivenByRow(*this, Column)) Given.emplace_back(Column);
                AddError(TFieldText("Dmax must be greater than Qref, error calculating R3").Columns(Given),
                         13);
                // The row is marked implausible and reported, while the calculation goes on.
                SetImplausibleInput(true);
                // The magnitude is kept so that the later steps still have a positive radius to
                // use.
                Fp.R3ref = std::fabs(Fp.R3ref);
            }
        } else {
            // R3max rounded up to 0.05.
            Fp.R3ref = RoundUpToGrid(Pkg.R3max, 0.05L);
        }
    }
    // The mean of Pmin and Pmax rounded up to 0.05, used only for the drawn hole circles.
    if (!Fp.PrefGiven) Fp.Pref = RoundUpToGrid(Unordered(Pkg.Pmin, Pkg.Pmax).Mean(), 0.05L);
}

void TFootprintGenerator_CANFM::Calc_D1max() {
    TCANFMFootprintDefinition& Fp = *FootprintDef();
    // Rounded to the nearest 0.05, not up.
    Fp.D1max = RoundToGrid(PackageDef()->D1max, 0.05L);
}

void TFootprintGenerator_CANFM::Calc_A1max() {
    TCANFMFootprintDefinition& Fp = *FootprintDef();
    const TCANFMPackageDefinition& Pkg = *PackageDef();
    // Otherwise the field keeps what it held, 0 by default, and no flange body is drawn.
    if (cFlangeThicknessGiven(Pkg)) Fp.A1max = RoundToGrid(Pkg.A1max, 0.01L);
}

// The flange lies on the board.
void TFootprintGenerator_CANFM::Calc_Heights() {
    TCANFMFootprintDefinition& Fp = *FootprintDef();
    // Amax rounded up to 0.05 replaces the raw Amax set by AdoptPackageValues, unless the row gave
    // a height.
    if (!Fp.MaxHeightGiven) Fp.SetMaxHeight(RoundUpToGrid(PackageDef()->Amax, 0.05L));
    // The standoff is 0 unless the row gave one.
    if (!Fp.StandoffHeightGiven) Fp.SetStandoffHeight(0);
}

void TFootprintGenerator_CANFM::Calc_CourtyardValues() {
    TCANFMFootprintDefinition& Fp = *FootprintDef();
    // Skipped where the row gave the courtyard or it is not calculated.
    if (!Fp.CalculateCourtyard || Fp.CourtyardGiven) return;
    // Length along the holes' axis: the hole distance plus both end radii plus the excess each
    // side. For example, Q 14, R3 2.15 and excess 0.5 give 19.3.
    Fp.V1ref = 2 * Fp.CYExcess + Fp.Qref + 2 * Fp.R3ref;
    // Width is the middle circle's diameter plus the excess each side.
    Fp.V2ref = 2 * Fp.CYExcess + 2 * Fp.Rref;
}

// ---- Drawing ----

namespace {

// The flange round the can at (OX, OY): the middle circle R and the end circles R3 round the
// mounting holes Q apart, joined by their shared tangents at Phi.
struct TFlange {
    // Phi is in radians, measured from +x at each circle's centre.
    long double OX, OY, Q, R, R3, Phi;
};

// Lead pads at their places. The leads' centres.
std::vector<TPoint2f> DrawLeadPads(const TFootprintGenerator_CANFM& Generator,
                                   const HostRef<host::IPCB_LibComponent>& PcbComp) {
    // The pad size is X by Y with the lead drill.
    const TCANFMFootprintDefinition& Fp = *Generator.FootprintDef();
    std::vector<TPoint2f> Leads;
    // Each pad is rotated by its lead's angle on the circle, or 0 in the two-lead form.
    for (const auto& [Hole, Rotation] : Generator.LeadPlaces()) {
        CreateThroughHolePad(PcbComp, Hole.Pin == 1 ? Fp.PadShape : host::eRounded, Hole.Centre.x,
                             Hole.Centre.y, Fp.Xref, Fp.Yref, Rotation, IntToStr(Hole.Pin), Fp.DrillSize);
        // The centres are returned for the 3D leads.
        Leads.push_back(Hole.Centre);
    }
    return Leads;
}

// The flange outline on Layer; Cx, Cy where the tangent lines leave the ends, the end arcs drawn
// only with EndArcs.
void DrawFlange(const HostRef<host::IPCB_LibComponent>& PcbComp, const TFlange& F, TV6_Layer Layer,
                long double Width, bool EndArcs, long double Cx, long double Cy) {
    // Cx and Cy are measured from a hole centre, outward along x and up or down along y.
    const long double OX = F.OX, OY = F.OY, Q = F.Q, R = F.R;
    const long double PhiDegrees = F.Phi / cDegree;
    if (EndArcs) {
        // Each end arc spans Phi either side of the axis on the far side of its hole.
        CreateArcInComponent(PcbComp, Layer, OX - Q / 2, OY, F.R3, 180 - PhiDegrees, 180 + PhiDegrees, Width);
        CreateArcInComponent(PcbComp, Layer, OX + Q / 2, OY, F.R3, -PhiDegrees, PhiDegrees, Width);
    }
    // The tangent point on the middle circle, at Phi from +x.
    const long double Ex = R * std::cos(F.Phi), Ey = R * std::sin(F.Phi);
    // The top and bottom middle arcs lie between the tangent points.
    CreateArcInComponent(PcbComp, Layer, OX, OY, R, PhiDegrees, 180 - PhiDegrees, Width);
    CreateArcInComponent(PcbComp, Layer, OX, OY, R, 180 + PhiDegrees, 360 - PhiDegrees, Width);
    // Four tangent lines, one per quadrant, mirrored in x and y.
    CreateTrackInComponent(PcbComp, Layer, OX + Q / 2 + Cx, OY + Cy, OX + Ex, OY + Ey, Width);
    CreateTrackInComponent(PcbComp, Layer, OX - Q / 2 - Cx, OY + Cy, OX - Ex, OY + Ey, Width);
    CreateTrackInComponent(PcbComp, Layer, OX - Q / 2 - Cx, OY - Cy, OX - Ex, OY - Ey, Width);
    CreateTrackInComponent(PcbComp, Layer, OX + Q / 2 + Cx, OY - Cy, OX + Ex, OY - Ey, Width);
}

// Where the ends would run into the mounting pads, the tangents stop on their clearance circle.
void DrawSilkscreen(const HostRef<host::IPCB_LibComponent>& PcbComp, const TCANFMFootprintDefinition& Fp,
                    const TFlange& F) {
    const long double W = Fp.SilkscreenWidth;
    // The full end arcs are drawn only where the arc clears the mounting pad by the kit's
    // clearance.
    if (F.R3 - Fp.P1ref / 2 - W / 2 >= cThroughHolePadClearance) {
        DrawFlange(PcbComp, F, eV6_TopOverlay, W, true, F.R3 * std::cos(F.Phi), F.R3 * std::sin(F.Phi));
        return;
    }
    // Clear is the clearance circle round the mounting hole, including half the line width.
    const long double Clear = W / 2 + Fp.P1ref / 2 + cThroughHolePadClearance;
    // Here R3 < Clear, so the acos is defined. At Psi past Phi the clearance circle meets the
    // tangent line, which lies R3 from the hole centre. The tangents start there, and the end arcs
    // are left out.
    const long double Psi = std::acos(F.R3 / Clear);
    DrawFlange(PcbComp, F, eV6_TopOverlay, W, false, Clear * std::cos(F.Phi + Psi),
               Clear * std::sin(F.Phi + Psi));
}

// The flange with its holes, the can and its collar.
void DrawAssembly(const HostRef<host::IPCB_LibComponent>& PcbComp, const TCANFMFootprintDefinition& Fp,
                  const TFlange& F) {
    const TV6_Layer Layer = Fp.AssemblyLayer;
    const long double W = Fp.AssemblyWidth;
    // The assembly outline always has its end arcs; it is not trimmed for pads.
    DrawFlange(PcbComp, F, Layer, W, true, F.R3 * std::cos(F.Phi), F.R3 * std::sin(F.Phi));
    // The holes are drawn at the data sheet's diameter, not the drill's.
    CreateArcInComponent(PcbComp, Layer, F.OX + F.Q / 2, F.OY, Fp.Pref / 2, 0, 360, W);
    CreateArcInComponent(PcbComp, Layer, F.OX - F.Q / 2, F.OY, Fp.Pref / 2, 0, 360, W);
    // The can itself.
    CreateArcInComponent(PcbComp, Layer, F.OX, F.OY, Fp.D1max / 2, 0, 360, W);
    // The collar, halfway between the can's radius and the flange's middle radius. A can of radius
    // 4 inside R 6 gives 5.
    CreateArcInComponent(PcbComp, Layer, F.OX, F.OY, (Fp.D1max / 2 + F.R) / 2, 0, 360, W);
}

// The flange round both holes (each hole traced from the flange's edge and back), the collar, the
// can and the leads, each naming the columns of its sizes besides the heights'.
void DrawBody(const TFootprintGenerator_CANFM& Generator, const HostRef<host::IPCB_LibComponent>& PcbComp,
              const TCANFMFootprintDefinition& Fp, const TFlange& F, const std::vector<TPoint2f>& Leads) {
    const TV6_Layer Layer = Fp.ComponentBodyLayer;
    // The flange sits at the standoff, 0 unless the row gave one.
    const long double Standoff = Fp.StandoffHeight();
    const long double OX = F.OX, OY = F.OY, R = F.R, R3 = F.R3, Phi = F.Phi;
    std::vector<TPoint2f> Outline;
    const long double LeftX = OX - F.Q / 2, RightX = OX + F.Q / 2, HoleR = Fp.Pref / 2;
    // Traced counter-clockwise. At each end the hole is a full circle starting and ending where
    // the end arc meets the axis, so the hole is cut out within the single outline. The straight
    // joins between consecutive arcs form the tangent lines.
    AppendCirclePoints(Outline, LeftX, OY, R3, cPi - Phi, cPi, 8);
    AppendCirclePoints(Outline, LeftX, OY, HoleR, cPi, 3 * cPi, 32);
    AppendCirclePoints(Outline, LeftX, OY, R3, cPi, cPi + Phi, 8);
    AppendCirclePoints(Outline, OX, OY, R, cPi + Phi, 2 * cPi - Phi, 8);
    AppendCirclePoints(Outline, RightX, OY, R3, -Phi, 0, 8);
    AppendCirclePoints(Outline, RightX, OY, HoleR, 0, 2 * cPi, 32);
    AppendCirclePoints(Outline, RightX, OY, R3, 0, Phi, 8);
    AppendCirclePoints(Outline, OX, OY, R, Phi, cPi - Phi, 8);
    // Each body names the base body columns plus the columns of its own sizes.
    const auto With = [&](const std::vector<std::string_view>& More) {
        return WithColumns(Generator.BodyColumns(), More);
    };
    // The flange rests on both radii and the holes' distance.
    std::vector<std::string_view> Flange = Generator.MiddleRadiusColumns();
    for (const auto& Sources : {Generator.EndRadiusColumns(), Generator.HoleDistanceColumns()})
        Flange.insert(Flange.end(), Sources.begin(), Sources.end());
    // A flange of no thickness, as the row has it, is no body: the collar and the can stand on the
    // board.
    if (Fp.A1max != 0)
        DrawBodiesOf(With(Flange), [&] {
            // The flange is extruded from the standoff up by its thickness.
            CreateExtrudedBodyInComponent(PcbComp, Outline, Standoff, Standoff + Fp.A1max,
                                          host::eBoardSide_Top, Layer, cLeadGrey, cLeadGrey, cLeadGrey);
        });
    // The collar's radius comes from the middle radius and the can's diameter.
    std::vector<std::string_view> Collar = Generator.MiddleRadiusColumns();
    Collar.push_back("D1max");
    DrawBodiesOf(With(Collar), [&] {
        // The collar stands on the flange, at its top.
        CreateCylinderBodyInComponent(PcbComp, (Fp.D1max / 2 + R) / 2, cCollarHeight, OX, OY,
                                      Standoff + Fp.A1max, cCanR, cCanG, cCanB, host::eBoardSide_Top, Layer);
    });
    DrawBodiesOf(With({"D1max"}), [&] {
        // The can fills the rest of the height. For example, MaxHeight 10 and A1max 1 give a can
        // 8.7 high, starting at 1.3.
        CreateCylinderBodyInComponent(PcbComp, Fp.D1max / 2, Fp.MaxHeight() - Fp.A1max - cCollarHeight, OX,
                                      OY, Standoff + Fp.A1max + cCollarHeight, cCanR, cCanG, cCanB,
                                      host::eBoardSide_Top, Layer);
    });
    const TCANFMPackageDefinition& Pkg = *Generator.PackageDef();
    // The leads blame Bmax, unless Bmax is 0 and the drill was given.
    DrawBodiesOf({"StandoffHeight", Pkg.Bmax != 0 || !Fp.DrillSizeGiven ? "Bmax" : "DrillSize"},
                 [&] { DrawStraightLeads(PcbComp, Layer, Leads, Standoff, Fp.DrillSize, Fp.PinDiameter); });
}

}  // namespace

std::optional<TPinList> TFootprintGenerator_CANFM::PinList() const {
    // The two-lead form has its two leads whatever the count says.
    const int32_t Pins = FootprintDef()->PackageType == eCANFM_3PlusPin ? PackageDef()->PinCount : 2;
    // The list names AbsentPins as the column of pins without a pad.
    return TPinList{Pins, "AbsentPins", "pin"};
}

std::vector<TFootprintGenerator_CANFM::TLeadPlace> TFootprintGenerator_CANFM::LeadPlaces() const {
    const TCANFMPackageDefinition& Pkg = *PackageDef();
    const TCANFMFootprintDefinition& Fp = *FootprintDef();
    // Positions run 1 to N. GetPinNumber maps each position to its pin through the pin order.
    const int32_t N = Pkg.PinCount;
    // The flange's centre, where the drawing puts it.
    const long double OX = -Fp.Qref / 2, OY = -Fp.Rref;
    std::vector<TLeadPlace> Places;
    const auto Place = [&](int32_t Position, long double X, long double Y, long double Rotation) {
        const int32_t Pin = GetPinNumber(Position);
        // An absent pin drops its pad but keeps its position, so the other leads do not move.
        if (!IsAbsentPin(Pin)) Places.push_back({{Pin, Point2f(X, Y)}, Rotation});
    };
    if (Fp.PackageType == eCANFM_3PlusPin) {
        // The leads spread evenly from Alpha to 360 - Alpha. For example, N = 4 and Alpha 30 give
        // a step of 100 and angles 30, 130, 230 and 330, leaving a 60° gap round +x.
        const long double Step = (360 - 2 * Pkg.Alpha) / (N - 1);
        for (int32_t I = 1; I <= N; ++I) {
            const long double A = Pkg.Alpha + (I - 1) * Step;
            Place(I, OX + std::cos(A * cDegree) * Fp.Cref / 2, OY + std::sin(A * cDegree) * Fp.Cref / 2, A);
        }
    } else {
        // This comes to -Sref: the column lies S left of the right hole, which sits at x = 0.
        const long double X = OX + Fp.Qref / 2 - Fp.Sref;
        // Pin 1 is above the axis and pin 2 below, the pitch apart.
        Place(1, X, OY + Pkg.Pitch / 2, 0);
        Place(2, X, OY - Pkg.Pitch / 2, 0);
    }
    return Places;
}

TMountingHoles TFootprintGenerator_CANFM::MountingHoles() const {
    const TCANFMFootprintDefinition& Fp = *FootprintDef();
    // The holes are numbered from PinCount, so with three leads they become 4 and 5.
    const int32_t N = PackageDef()->PinCount;
    const TGeometryValue Q{"Q", Fp.Qref, HoleDistanceColumns()};
    // Leads on a circle are placed from the flange's centre, the holes Q/2 to either side of it;
    // two leads stand in a column S from the right hole, Q - S from the left one.
    std::vector<TGeometryValue> Left = {Q}, Right = {Q};
    if (Fp.PackageType != eCANFM_3PlusPin) {
        const TGeometryValue S{"S", Fp.Sref,
                               Fp.SrefGiven ? std::vector<std::string_view>{"S"}
                                            : std::vector<std::string_view>{"Smin", "Smax"}};
        Left.push_back(S);
        // The right hole's distance from the two-lead column is S alone.
        Right = {S};
    }
    // The left hole is at (-Q, -R) and the right one at (0, -R), Q/2 either side of the flange's
    // centre. The drill is blamed on DrillSizeP if given, else Pmax, and the last list names Q as
    // the holes' spacing.
    return {{{{N + 1, Point2f(-Fp.Qref, -Fp.Rref)}, Left}, {{N + 2, Point2f(0, -Fp.Rref)}, Right}},
            Fp.DrillSizeP,
            {Fp.DrillSizePGiven ? "DrillSizeP" : "Pmax"},
            {Q}};
}

void TFootprintGenerator_CANFM::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    // Runs before anything is drawn.
    RequireDrawableValues();

    const TCANFMFootprintDefinition& Fp = *FootprintDef();
    const long double Q = Fp.Qref, R = Fp.Rref, R3 = Fp.R3ref;
    // The footprint's zero is the right mounting hole, so the flange's centre lies at (-Q/2, -R).
    const long double OX = -Q / 2, OY = -R;
    SetOriginX(OX);
    SetOriginY(OY);
    // The tangent shared by the middle circle and the end circles.
    const TFlange F{OX, OY, Q, R, R3, std::acos(2 * (R - R3) / Q)};

    WarnAbsentPinsNamingNoPad();
    // Drawn first, and their centres are returned for the 3D leads.
    const std::vector<TPoint2f> Leads = DrawLeadPads(*this, PcbComp);
    // The mounting pads, numbered after the leads, always.
    for (const TMountingHole& Mount : MountingHoles().Holes)
        CreateThroughHolePad(PcbComp, host::eRounded, Mount.Hole.Centre.x, Mount.Hole.Centre.y, Fp.P1ref,
                             Fp.P1ref, 0, IntToStr(Mount.Hole.Pin), Fp.DrillSizeP);
    // Each drawing layer is drawn only where it is enabled.
    if (Fp.SilkscreenEnabled) DrawSilkscreen(PcbComp, Fp, F);
    if (Fp.AssemblyEnabled) DrawAssembly(PcbComp, Fp, F);
    if (Fp.ComponentBodyEnabled) DrawBody(*this, PcbComp, Fp, F, Leads);
    // The courtyard is centred on the flange: V1 along the holes' axis, V2 across it, with the
    // cross at the centre.
    DrawCourtyardAndCross(PcbComp, Fp, OX - Fp.V1ref / 2, OY + Fp.V2ref / 2, OX + Fp.V1ref / 2,
                          OY - Fp.V2ref / 2, OX, OY);
}

void TFootprintGenerator_CANFM::AdoptPackageValues() {
    // The absent pins come from the package's comma list.
    FootprintDef()->AbsentPins() = SplitCommaList(PackageDef()->AbsentPins);
    // The raw Amax is set here; Calc_Heights later replaces it with Amax rounded up to 0.05 unless
    // the row gave a height.
    FootprintDef()->SetMaxHeight(PackageDef()->Amax);
}

}  // namespace tessaly
