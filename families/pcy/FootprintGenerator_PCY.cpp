/*
 * Computes and draws a through-hole footprint for a round body cut by one flat side, with its
 * leads in one column through the body's centre. CheckPackageValues guards the chain.
 * CalculateEverything then runs the Calc_ steps in a fixed order, each filling footprint fields
 * that later steps read. GenerateFootprintInPcbLibComponent builds one TFlatCircle from those
 * fields and draws pads, silkscreen, assembly outline, 3D body and courtyard from it.
 * FPadsNarrowed is set by Calc_Pads and tells CheckLandValues to blame the pad size on the pitch.
 */
#include "families/pcy/FootprintGenerator_PCY.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/ComponentBodies.h"
#include "core/FamilyChecks.h"
#include "core/FamilySteps.h"
#include "core/FootprintPrimitives.h"
#include "core/GridRounding.h"
#include "core/Pin1Markers.h"
#include "core/base/NumberText.h"
#include "families/kits/throughhole/ThroughHoleChecks.h"
#include "families/kits/throughhole/ThroughHoleDrawing.h"
#include "families/kits/throughhole/ThroughHoleLands.h"

namespace tessaly {

using host::HostRef;

namespace {

constexpr long double cPi = std::numbers::pi_v<long double>;
// Radians in one degree; dividing by it gives the degrees the host's arcs take, e.g. asin(0.6) =
// 0.6435 rad becomes 36.87.
constexpr long double cDegree = cPi / 180;

// Narrowed pads keep a little more than 0.3 on the 0.05 grid.
constexpr long double cNarrowingGap = 0.295L;

// The body outline in 3D: 16 segments round the circle, closed along the flat side.
constexpr int cBodySegments = 16;

using TPackage = TPCYPackageDefinition;

// Each test pairs its condition and outcome as text with the predicate itself. The calculation and
// the checks call these same objects, so the text shown for the chain and the branch taken cannot
// drift apart.
constexpr TChainTest<TPackage> cRoundLead{
    {"`cmax` below 0.01, 0 or less too",
     "a round lead: the drill is `Bmax` + 0.3; else it takes the means and tolerances of B and c"},
    [](const TPackage& P) { return DrilledAsRoundLead(P.Cmax); }};
// !(Dmax > 0) is also true for a NaN Dmax, so such a value falls to Smax as well.
constexpr TChainTest<TPackage> cBodyFromRadius{{"`Dmax` 0 or less", "the body's diameter is 2 x `Smax`"},
                                               [](const TPackage& P) { return !(P.Dmax > 0); }};
constexpr TChainTest<TPackage> cStandoffGiven{{"`L2min` 0.01 or more", "the standoff is `L2min`; else 1.27"},
                                              [](const TPackage& P) { return !(P.L2min < 0.01L); }};
constexpr TChainTest<TPackage> cBaseGiven{
    {"`L2max` 0.01 or more",
     "the body's underside is `L2max` high, its top `Amax` above; else the standoff's"},
    [](const TPackage& P) { return !(P.L2max < 0.01L); }};

}  // namespace

// Listed in the order the Calc_ steps meet them: the drill, then the silkscreen diameter, then the
// two heights.
std::vector<TChainTestText> TFootprintGenerator_PCY::ChainTests() const {
    return {cRoundLead, cBodyFromRadius, cStandoffGiven, cBaseGiven};
}

// A given MaxHeight stands in for both Amax and L2max, since Calc_Heights then skips the sum they
// feed; a given StandoffHeight likewise replaces L2min.
std::vector<std::string> TFootprintGenerator_PCY::BodyColumns() const {
    const TPCYFootprintDefinition& Fp = *FootprintDef();
    std::vector<std::string> Columns;
    if (Fp.MaxHeightGiven)
        Columns = {"MaxHeight"};
    else
        Columns = {"Amax", "L2max"};
    Columns.push_back(Fp.StandoffHeightGiven ? "StandoffHeight" : "L2min");
    return Columns;
}

// A Dmax of 0 or less hands the diameter to Smax: where the row gives Smax, that is what sized it.
std::vector<std::string_view> TFootprintGenerator_PCY::BodyDiameterColumns() const {
    // A D land value wins. Smax is named only when the Dmax test sends the diameter there and the
    // row really has Smax, so a missing Smax leaves the blame on Dmax, as in the reason
    // CheckLandValues gives.
    if (FootprintDef()->DmaxGiven) return {"D"};
    if (cBodyFromRadius(*PackageDef()) && IsGivenByRow(*this, "Smax")) return {"Smax"};
    return {"Dmax"};
}

// Each entry names a min/max pair, how it is compared, the text for the column reference and,
// where given, a predicate under which the pair is not compared. The casts are there because the
// predicates receive the base package type.
std::vector<TPairReading> TFootprintGenerator_PCY::PairReadings() const {
    using enum TPairReadingKind;
    return {
        {"rmin", "rmax", eEitherWay, "read as its mean, for the radius of the leads' arc"},
        {"Bmin", "Bmax", eCompared,
         "`Bmax` by itself sizes a round lead's drill and the 3D leads' width; read as its mean, and its "
         "tolerance with c's by root-sum-square, for a flat lead's drill (`cmax` 0.01 or more)"},
        {"cmin", "cmax", eCompared,
         "`cmax` by itself sizes the 3D leads' thickness; read as its mean, and its tolerance with B's by "
         "root-sum-square, for a flat lead's drill. Not compared where `cmax` is below 0.01: a round lead, "
         "whatever `cmin`",
         [](const TPackageDefinition& P) { return cRoundLead(static_cast<const TPackage&>(P)); }},
        {"Dmin", "Dmax", eCompared,
         "`Dmax` by itself sizes the body's diameter, its outlines and the courtyard. Not compared where "
         "`Dmax` is 0 or less: twice `Smax` is then the diameter",
         [](const TPackageDefinition& P) { return cBodyFromRadius(static_cast<const TPackage&>(P)); }},
        {"Smin", "Smax", eCompared,
         "`Smax` by itself sizes the body's diameter where `Dmax` is 0 or less; not compared elsewhere, "
         "where it is not read",
         [](const TPackageDefinition& P) { return !cBodyFromRadius(static_cast<const TPackage&>(P)); }},
        {"Emin", "Emax", eCompared,
         "`Emax` by itself sizes the body's depth to its flat side, its outlines and the courtyard"},
        {"L2min", "L2max", eCompared,
         "`L2min` by itself is the 3D body's standoff, `L2max` by itself its underside's height. Not "
         "compared where either is below 0.01: the standoff is then 1.27, or the underside the standoff's",
         [](const TPackageDefinition& P) {
             const TPackage& Pkg = static_cast<const TPackage&>(P);
             return !cStandoffGiven(Pkg) || !cBaseGiven(Pkg);
         }}};
}

// Follows Calc_DrillSize's branches: a given drill first, then a round lead's Bmax alone, else all
// four lead sizes.
std::vector<std::string_view> TFootprintGenerator_PCY::DrillColumns() const {
    if (FootprintDef()->DrillSizeGiven) return {"DrillSize"};
    if (cRoundLead(*PackageDef())) return {"Bmax"};
    return {"Bmin", "Bmax", "cmin", "cmax"};
}

// The drill's columns are listed unless both X and Y are given, since Calc_Pads derives the pads
// from the drill. Pitch, pin count and the arc radius place the pads. The body's list holds the
// diameter's and the flat depth's columns, which shape outline and courtyard.
TLandColumns TFootprintGenerator_PCY::LandColumns() const {
    const TPCYFootprintDefinition& Fp = *FootprintDef();
    const auto Strings = [](const std::vector<std::string_view>& Views) {
        return std::vector<std::string>(Views.begin(), Views.end());
    };
    std::vector<std::string> Lands;
    if (Fp.XrefGiven) Lands.emplace_back("X");
    if (Fp.YrefGiven) Lands.emplace_back("Y");
    if (!Fp.XrefGiven || !Fp.YrefGiven) Lands = WithColumns(Lands, Strings(DrillColumns()));
    Lands = WithColumns(Lands, std::vector<std::string>{"Pitch", "PinCount"});
    Lands = WithColumns(
        Lands, Fp.RrefGiven ? std::vector<std::string>{"r"} : std::vector<std::string>{"rmin", "rmax"});
    const std::vector<std::string> Body =
        WithColumns(Strings(BodyDiameterColumns()), std::vector<std::string>{Fp.EmaxGiven ? "E" : "Emax"});
    return LandAndBodyColumns(Lands, Body);
}

TFootprintGenerator_PCY::TFootprintGenerator_PCY(const std::string& ADefsPrefix,
                                                 const HostRef<host::IExternalForm>& AModelPainter,
                                                 TExternalFormComponent* AModelPainterComponent,
                                                 bool CreateFrames, TStoreMode AStoreMode)
    : TFamilyGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {}

// R must be positive and the chord from first lead to last, (N - 1) x Pitch, no longer than the
// diameter. For 5 leads at 2.54 the chord is 10.16, so r = 5.08 fits and 5.07 does not.
bool TFootprintGenerator_PCY::OnArc() const {
    const TPCYPackageDefinition& Pkg = *PackageDef();
    const long double R = FootprintDef()->Rref;
    return R > 0 && (Pkg.PinCount - 1) * Pkg.Pitch <= 2 * R;
}

TPoint2f TFootprintGenerator_PCY::StraightPosition(int32_t I) const {
    const TPCYPackageDefinition& Pkg = *PackageDef();
    // Centred on the body with lead 1 at the top. For 3 leads at 2.54, leads 1, 2 and 3 sit at y =
    // 2.54, 0 and -2.54.
    return Point2f(0, ((Pkg.PinCount - 1) / 2.0L - (I - 1)) * Pkg.Pitch);
}

TPoint2f TFootprintGenerator_PCY::LeadPosition(int32_t I) const {
    const TPCYPackageDefinition& Pkg = *PackageDef();
    const int32_t N = Pkg.PinCount;
    // The ends stay on the straight column; an arc the column does not fit is refused.
    if (!OnArc() || I <= 1 || I >= N) return StraightPosition(I);
    const long double R = FootprintDef()->Rref;
    // Beta is half the angle the end-to-end chord subtends at the arc's centre, which lies at (-R
    // cos Beta, 0). Delta spaces the leads at equal angles, so both ends land exactly on their
    // straight positions. For 3 leads at 2.54 with R = 3, Beta = asin(0.8467) = 1.009 rad and lead
    // 2 sits at x = -3 x 0.532 + 3 = 1.40, y = 0.
    const long double Beta = std::asin((N - 1) * Pkg.Pitch / (2 * R));
    const long double Delta = 2 * Beta / (N - 1);
    return Point2f(-R * std::cos(Beta) + R * std::cos(Beta - (I - 1) * Delta),
                   R * std::sin(Beta - (I - 1) * Delta));
}

// ---- Calculation ----

bool TFootprintGenerator_PCY::CheckPackageValues() {
    const TPCYPackageDefinition& Pkg = *PackageDef();
    TValueChecks Checks(*this);
    Checks.PackageRecord(Pkg);
    Checks.PinCount(Pkg.PinCount, 1, cMaxThroughHolePinCount);
    // A single lead has no neighbour, so Pitch only has to be positive from two leads on.
    if (Pkg.PinCount > 1) Checks.Positive(Pkg.Pitch, "Pitch");
    return Checks.Passed();
}

bool TFootprintGenerator_PCY::CheckLandValues() {
    const TPCYPackageDefinition& Pkg = *PackageDef();
    const TPCYFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    const std::vector<std::string_view> Drill = DrillColumns();
    std::optional<TPadTrim> Trim;
    // Only when Calc_Pads narrowed the pads is Y tied to the pitch for CheckLengthsAndDrill.
    if (FPadsNarrowed) Trim = TPadTrim{"Y", "Pitch", Pkg.Pitch};
    const bool DrillFits = CheckLengthsAndDrill(Checks, Fp, *this, Drill, Trim);
    // Pads narrowed to the pitch are the pitch's.
    std::vector<std::string_view> Pads = Drill;
    if (FPadsNarrowed) Pads = {"Pitch"};
    DrawableSizeFrom(Checks, *this, Fp.Xref, Fp.XrefGiven ? std::vector<std::string_view>{"X"} : Pads, "X");
    DrawableSizeFrom(Checks, *this, Fp.Yref, Fp.YrefGiven ? std::vector<std::string_view>{"Y"} : Pads, "Y");
    // The reason depends on where the diameter came from, so a missing Smax, a non-positive Smax
    // and a non-positive D or Dmax each get their own text.
    const bool BodyDrawable = DrawableSizeWithReason(
        *this, Fp.Dmax, BodyDiameterColumns(), "D", [&](std::string_view Column, std::string_view Text) {
            if (Column == "Dmax" && cBodyFromRadius(Pkg))
                return "a Dmax of " + std::string(Text) + " takes twice Smax, and the row gives no Smax";
            if (Column == "Smax") return std::string("the body diameter, twice Smax, must be above 0");
            return "the body diameter " + std::string(Column) + " must be above 0";
        });
    // Hole spacing is checked only once the drill and every earlier value passed. Otherwise
    // HolesApart is true, so no second error piles onto the first. Pitch and r are named because
    // they place the holes.
    const bool HolesApart =
        !DrillFits || !Checks.Passed() ||
        CheckLeadHolesApart(*this, Fp.DrillSize, LeadHolesByPosition(*this), Drill,
                            {{"Pitch", Pkg.Pitch, {"Pitch"}},
                             {"r", Fp.Rref,
                              Fp.RrefGiven ? std::vector<std::string_view>{"r"}
                                           : std::vector<std::string_view>{"rmin", "rmax"}}});
    bool Passed = Checks.Passed() && DrillFits && BodyDrawable && HolesApart;
    // Each outline rule is told on its own values, whatever else is refused.
    if (IsHostLength(Fp.Emax) && IsDrawableSize(Fp.Dmax))
        Passed =
            CheckGeometry(
                *this, Fp.Emax >= 0 && Fp.Emax <= Fp.Dmax, "the flat side lies outside the body's circle",
                {{"E", Fp.Emax, {Fp.EmaxGiven ? "E" : "Emax"}}, {"D", Fp.Dmax, BodyDiameterColumns()}}) &&
            Passed;
    // An arc from a bound already refused below 0 is no arc of the row's.
    const bool ArcRefused = !Fp.RrefGiven && (Pkg.Rmin < 0 || Pkg.Rmax < 0);
    // The arc test runs only for an r that is positive and a host length, and not when r was
    // averaged from a bound already refused, so one bad value yields one error.
    if (Fp.Rref > 0 && IsHostLength(Fp.Rref) && !ArcRefused)
        Passed = CheckGeometry(*this, OnArc(), "the lead column is longer than its arc's diameter",
                               {{"r", Fp.Rref,
                                 Fp.RrefGiven ? std::vector<std::string_view>{"r"}
                                              : std::vector<std::string_view>{"rmin", "rmax"}},
                                {"Pitch", Pkg.Pitch, {"Pitch"}},
                                {"PinCount", static_cast<long double>(Pkg.PinCount), {"PinCount"}}}) &&
                 Passed;
    return Passed;
}

void TFootprintGenerator_PCY::CalculateEverything() {
    // Order matters. LeadPosition in Calc_Pads reads Rref, and the pads read the drill.
    // Calc_CourtyardValues needs Dmax and Emax from the silkscreen step and CYExcess from
    // Calc_CourtyardExcess. When StartChain returns false, nothing is computed.
    if (!StartChain(CheckPackageValues())) return;
    Calc_Rref();
    Calc_DrillSize();
    Calc_Pads();
    Calc_AssemblyValues();
    Calc_BodyFromAssembly(*FootprintDef());
    Calc_PinDimensions();
    Calc_SilkscreenValues();
    Calc_Heights();
    Calc_CourtyardExcess();
    Calc_CourtyardValues();
    FinishChain();
}

void TFootprintGenerator_PCY::Calc_CourtyardExcess() { Calc_FixedCourtyardExcess(*FootprintDef()); }

void TFootprintGenerator_PCY::Calc_Rref() {
    TPCYFootprintDefinition& Fp = *FootprintDef();
    const TPCYPackageDefinition& Pkg = *PackageDef();
    // The mean of rmin and rmax on the 0.01 grid: 2.9 and 3.1 give 3.00. Two zeros give 0, which
    // LeadPosition and Calc_Pads treat as a straight column.
    if (!Fp.RrefGiven) Fp.Rref = RoundToGrid(Unordered(Pkg.Rmin, Pkg.Rmax).Mean(), 0.01L);
}

void TFootprintGenerator_PCY::Calc_DrillSize() {
    TPCYFootprintDefinition& Fp = *FootprintDef();
    const TPCYPackageDefinition& Pkg = *PackageDef();
    if (Fp.DrillSizeGiven) return;
    // A rectangular lead's drill takes the means of both its sizes, and their tolerances only
    // through a root-sum-square: either way round makes the same drill.
    if (!cRoundLead(Pkg)) {
        Unordered(Pkg.Bmin, Pkg.Bmax);
        Unordered(Pkg.Cmin, Pkg.Cmax);
    }
    // Round and flat leads both go through RectangularLeadDrill with all four sizes; which of them
    // it uses is decided there.
    Fp.DrillSize = RectangularLeadDrill(Pkg.Bmin, Pkg.Bmax, Pkg.Cmin, Pkg.Cmax);
}

void TFootprintGenerator_PCY::Calc_Pads() {
    TPCYFootprintDefinition& Fp = *FootprintDef();
    const TPCYPackageDefinition& Pkg = *PackageDef();
    // Each run starts from rounded, unnarrowed pads, so a rerun on another row does not keep the
    // last row's narrowing.
    Fp.PadShape = host::eRounded;
    FPadsNarrowed = false;
    // X defaults to the drill plus 0.6, and Y follows X: a 1.0 drill gives 1.6 by 1.6.
    if (!Fp.XrefGiven) Fp.Xref = Fp.DrillSize + 0.6L;
    if (!Fp.YrefGiven) Fp.Yref = Fp.Xref;
    long double Gap = Pkg.Pitch - Fp.Yref;
    // With r not zero, the gap is measured between leads 1 and 2 as LeadPosition places them. On
    // an arc that is the chord 2R sin(Delta/2), not the pitch. An r too small for the column
    // leaves them straight, so the gap is the pitch's.
    if (Fp.Rref != 0) {
        const TPoint2f First = LeadPosition(1), Second = LeadPosition(2);
        Gap = std::hypot(Second.x - First.x, Second.y - First.y) - Fp.Yref;
    }
    if (Gap > cPadClearanceThreshold) return;
    // Sizes the row gave, and pads on an arc, are not changed.
    if (Fp.YrefGiven || Fp.DrillSizeGiven || Fp.Rref != 0) {
        AddWarning(cPadClearanceFailed, 13);
        return;
    }
    // Y becomes the pitch less cNarrowingGap on the 0.05 grid, and X one more than Y. For a pitch
    // of 1.5, 1.205 becomes 1.20 and X becomes 2.20.
    Fp.Yref = RoundToGrid(Pkg.Pitch - cNarrowingGap, 0.05L);
    Fp.Xref = Fp.Yref + 1;
    FPadsNarrowed = true;
}

void TFootprintGenerator_PCY::Calc_AssemblyValues() {
    TPCYFootprintDefinition& Fp = *FootprintDef();
    const TPCYPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateAssembly || Fp.AssemblyGiven) return;
    // Both values come straight from the package's Emax and Dmax, rounded up to 0.05; no Smax
    // fallback is taken here.
    Fp.Aref = RoundUpToGrid(Pkg.Emax, 0.05L);
    Fp.Bref = RoundUpToGrid(Pkg.Dmax, 0.05L);
}

// Without the lead's sizes, a given drill stands for them.
void TFootprintGenerator_PCY::Calc_PinDimensions() {
    TPCYFootprintDefinition& Fp = *FootprintDef();
    const TPCYPackageDefinition& Pkg = *PackageDef();
    Fp.PinWidth = RoundUpToGrid(Pkg.Bmax, 0.01L);
    Fp.PinThickness = RoundUpToGrid(Pkg.Cmax, 0.01L);
    // With a given DrillSize of 1.0 and a zero width, the 3D lead is 0.7 wide.
    if (Fp.PinWidth == 0 && Fp.DrillSizeGiven) Fp.PinWidth = Fp.DrillSize - 0.3L;
    if (Fp.PinThickness == 0 && Fp.DrillSizeGiven) Fp.PinThickness = Fp.DrillSize - 0.3L;
}

void TFootprintGenerator_PCY::Calc_SilkscreenValues() {
    TPCYFootprintDefinition& Fp = *FootprintDef();
    const TPCYPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateSilkscreen) return;
    // Dmax falls back to twice Smax, rounded up to 0.1: an Smax of 2.43 gives 4.86, drawn as 4.9.
    if (!Fp.DmaxGiven) Fp.Dmax = RoundUpToGrid(cBodyFromRadius(Pkg) ? 2 * Pkg.Smax : Pkg.Dmax, 0.1L);
    if (!Fp.EmaxGiven) Fp.Emax = RoundUpToGrid(Pkg.Emax, 0.1L);
}

void TFootprintGenerator_PCY::Calc_Heights() {
    TPCYFootprintDefinition& Fp = *FootprintDef();
    const TPCYPackageDefinition& Pkg = *PackageDef();
    // The standoff is set first because the height may be built on it. With no L2 values and an
    // Amax of 4.5, the standoff is 1.27 and the height 5.77.
    if (!Fp.StandoffHeightGiven) Fp.SetStandoffHeight(cStandoffGiven(Pkg) ? Pkg.L2min : 1.27L);
    if (!Fp.MaxHeightGiven)
        Fp.SetMaxHeight(RoundUpToGrid((cBaseGiven(Pkg) ? Pkg.L2max : Fp.StandoffHeight()) + Pkg.Amax, 0.01L));
}

// The body's box from its flat side to its far side, grown to cover the pad column.
void TFootprintGenerator_PCY::Calc_CourtyardValues() {
    TPCYFootprintDefinition& Fp = *FootprintDef();
    const TPCYPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateCourtyard || Fp.CourtyardGiven) return;
    // Coordinates are taken from the body's centre: the column runs along x = 0, the flat at x =
    // D/2 - E, the far side at D/2. For D = 5, E = 4, 3 leads at 2.54 and 1.6 pads, Left is -1.5,
    // Right 2.5 and Column 3.34. The box is then 4 by 6.68 before the excess, offset 0.5 in x.
    const long double Column = (Pkg.PinCount - 1) * Pkg.Pitch / 2 + Fp.Yref / 2;
    const long double Left = std::min(Fp.Dmax / 2 - Fp.Emax, -Fp.Xref / 2);
    const long double Right = std::max(Fp.Dmax / 2, Fp.Xref / 2);
    const long double Bottom = std::min(-Fp.Dmax / 2, -Column);
    const long double Top = std::max(Fp.Dmax / 2, Column);
    Fp.VOffsetX = (Left + Right) / 2;
    Fp.VOffsetY = (Bottom + Top) / 2;
    Fp.V1ref = Right - Left + 2 * Fp.CYExcess;
    Fp.V2ref = Top - Bottom + 2 * Fp.CYExcess;
}

// ---- Drawing ----

namespace {

// One lead: its pad's centre and where it leaves the body straight.
struct TLead {
    TPoint2f Pad, Exit;
};

// The body's circle of diameter D round (OX, OY), cut by the flat side at Xf from F1 (top) to F2
// (bottom); Epsilon is the angle of the flat's ends past 90 degrees. The pad column is
// 2 ColumnHalf long; H is half the difference of the pad's sizes.
struct TFlatCircle {
    long double OX, OY, D, E;
    long double Epsilon, EpsilonDegrees, Xf;
    TPoint2f F1, F2;
    long double ColumnHalf, H;
};

// The square round the body spans -D to 0 on both axes, putting the centre at (-D/2, -D/2). The
// flat lies at D/2 - E from the centre, which equals -(D/2) sin Epsilon, so its ends are the
// circle's points at 90 + Epsilon and 270 - Epsilon degrees. For D = 5 and E = 4: Epsilon =
// asin(0.6) = 36.87 degrees, the flat 1.5 left of centre, its ends 2.0 above and below. E = D/2
// puts the flat through the centre.
TFlatCircle FlatCircle(const TPCYPackageDefinition& Pkg, const TPCYFootprintDefinition& Fp) {
    TFlatCircle B;
    B.D = Fp.Dmax;
    B.E = Fp.Emax;
    B.OX = -B.D / 2;
    B.OY = -B.D / 2;
    B.Epsilon = std::asin(2 * B.E / B.D - 1);
    B.EpsilonDegrees = B.Epsilon / cDegree;
    B.Xf = B.OX + B.D / 2 - B.E;
    B.F1 = Point2f(B.Xf, B.OY + std::cos(B.Epsilon) * B.D / 2);
    B.F2 = Point2f(B.Xf, B.OY - std::cos(B.Epsilon) * B.D / 2);
    B.ColumnHalf = (Pkg.PinCount - 1) * Pkg.Pitch / 2;
    // For narrowed pads, where X = Y + 1, H is 0.5. The silkscreen steps treat an end pad as
    // circles of diameter Y whose centres lie H either side of the pad's centre along x.
    B.H = (Fp.Xref - Fp.Yref) / 2;
    return B;
}

// The column of pads, pin 1 of the record's shape and the others rounded; absent pins leave gaps.
std::vector<TLead> DrawPads(const TFootprintGenerator_PCY& Generator,
                            const HostRef<host::IPCB_LibComponent>& PcbComp, const TFlatCircle& B) {
    const TPCYFootprintDefinition& Fp = *Generator.FootprintDef();
    std::vector<TLead> Leads;
    for (int32_t I = 1; I <= Generator.PackageDef()->PinCount; ++I) {
        // GetPinNumber maps a lead position to the number on its pad; an absent pin leaves both
        // its pad and its lead out.
        const int32_t Pin = Generator.GetPinNumber(I);
        if (Generator.IsAbsentPin(Pin)) continue;
        const TPoint2f At = Generator.LeadPosition(I), Straight = Generator.StraightPosition(I);
        const TPoint2f Pad = Point2f(B.OX + At.x, B.OY + At.y);
        CreateThroughHolePad(PcbComp, Pin == 1 ? Fp.PadShape : host::eRounded, Pad.x, Pad.y, Fp.Xref, Fp.Yref,
                             0, IntToStr(Pin), Fp.DrillSize);
        // Exit is the straight-column position, so on an arc the 3D lead runs from the bulged pad
        // back to the column.
        Leads.push_back({Pad, Point2f(B.OX + Straight.x, B.OY + Straight.y)});
    }
    return Leads;
}

// The flat side, stopped 0.3 short of the end pads when it runs close past the column.
void DrawSilkscreenFlat(const HostRef<host::IPCB_LibComponent>& PcbComp, const TPCYFootprintDefinition& Fp,
                        const TFlatCircle& B) {
    const long double W = Fp.SilkscreenWidth, X = Fp.Xref, Y = Fp.Yref, OX = B.OX, Xf = B.Xf;
    const auto Track = [&](TPoint2f From, TPoint2f To) {
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, From.x, From.y, To.x, To.y, W);
    };
    // The flat counts as near when the pad's edge and the line's edge, both widths counted, lie
    // less than the clearance apart, on whichever side of the column the flat falls.
    const bool FlatNear = (Xf <= OX && (OX - X / 2) - (Xf + W / 2) < cThroughHolePadClearance) ||
                          (Xf >= OX && (Xf - W / 2) - (OX + X / 2) < cThroughHolePadClearance);
    if (!FlatNear) {
        Track(B.F1, B.F2);
        return;
    }
    // R is the distance the line's centre must keep from an end pad's circle centre. M is the
    // flat's x distance from the nearer of those centres, or 0 when the flat passes between them.
    // Y1 is therefore where the flat leaves the top pad's clearance circle, and Y2 is its mirror
    // below.
    const long double R = cThroughHolePadClearance + Y / 2 + W / 2;
    const long double M = std::max({OX - B.H - Xf, Xf - (OX + B.H), 0.0L});
    const long double Y1 = B.OY + B.ColumnHalf + std::sqrt(std::max(R * R - M * M, 0.0L));
    const long double Y2 = B.OY - (Y1 - B.OY);
    // If F1 is no higher than Y1, the flat lies wholly within the clearance and nothing is drawn.
    // The stretch between the end pads is never drawn once the flat is near.
    if (B.F1.y > Y1) {
        Track(B.F1, Point2f(Xf, Y1));
        Track(B.F2, Point2f(Xf, Y2));
    }
}

// The circle, with gaps round the end pads when they come within 0.3 of it.
void DrawSilkscreenCircle(const HostRef<host::IPCB_LibComponent>& PcbComp, const TPCYFootprintDefinition& Fp,
                          const TFlatCircle& B) {
    const long double W = Fp.SilkscreenWidth, Y = Fp.Yref;
    const long double Radius = B.D / 2;
    const long double L = std::hypot(B.ColumnHalf, B.H);
    const auto Arc = [&](long double From, long double To) {
        CreateArcInComponent(PcbComp, eV6_TopOverlay, B.OX, B.OY, Radius, From, To, W);
    };
    // L reaches each end pad's far circle centre. If the circle still clears it by Y/2, half the
    // line and the clearance, the arc is drawn whole from the flat's bottom end round the right
    // side to its top end.
    if ((Radius - L) - Y / 2 - W / 2 >= cThroughHolePadClearance) {
        Arc(270 - B.EpsilonDegrees, 90 + B.EpsilonDegrees);
        return;
    }
    const long double Clear = Y / 2 + cThroughHolePadClearance + W / 2;
    // Where the clearance circle round an end pad cuts the body's circle; it does not (cosine
    // beyond 1) when the pad lies wholly clear, and swallows it (below -1) when the pad covers the
    // body.
    const long double Cosine = L > 0 ? (L * L + Radius * Radius - Clear * Clear) / (2 * L * Radius)
                                     : (Radius > Clear ? 1.0L : -1.0L);
    // Tau, in degrees from the vertical, is the direction to the end pad's circle centre plus the
    // half-angle, by the law of cosines, to where its clearance circle meets the body's circle.
    // Gaps span Tau either side of 90 and 270 degrees, and each arc is drawn only with a positive
    // sweep. A lone centred round pad (L = 0) reaches here only with Cosine -1, so Tau of 180
    // draws nothing.
    const long double Tau =
        (std::atan2(B.H, B.ColumnHalf) + std::acos(std::clamp(Cosine, -1.0L, 1.0L))) / cDegree;
    if (270 - Tau > 270 - B.EpsilonDegrees) Arc(270 - B.EpsilonDegrees, 270 - Tau);
    if (Tau < 90) Arc(270 + Tau, 90 - Tau);
    if (90 + Tau < 90 + B.EpsilonDegrees) Arc(90 + Tau, 90 + B.EpsilonDegrees);
}

// The dot by pin 1: outside the circle beyond the flat's ends for an end pin, else beside the pad,
// clear of the flat side and the column.
void DrawPin1Dot(const HostRef<host::IPCB_LibComponent>& PcbComp, const TPCYPackageDefinition& Pkg,
                 const TPCYFootprintDefinition& Fp, const TFlatCircle& B, int32_t Pin1) {
    const int32_t N = Pkg.PinCount;
    const long double W = Fp.SilkscreenWidth, D = B.D, E = B.E;
    long double DotRadius, DotWidth, Gap;
    GetPin1DotDimensions(DotRadius, DotWidth, Gap, false);
    // R1 puts the dot's centre just outside the circle line. X1 aligns the dot's outer edge with
    // the flat line's outer edge, so an end pin's dot sits on radius R1 at that x, above the top
    // end or below the bottom end.
    const long double R1 = W / 2 + D / 2 + Gap + DotRadius + DotWidth / 2;
    const long double X1 = W / 2 + (E - D / 2) - DotRadius - DotWidth / 2;
    TPoint2f Dot;
    if (Pin1 == 1) {
        Dot = Point2f(B.OX - X1, B.OY + std::sqrt(R1 * R1 - X1 * X1));
    } else if (Pin1 == N) {
        Dot = Point2f(B.OX - X1, B.OY - std::sqrt(R1 * R1 - X1 * X1));
    } else {
        // A middle pin's dot sits at its lead's straight y, left of whichever reaches further
        // left: the flat line or the pad.
        const long double Beside = Gap + DotRadius + DotWidth / 2;
        Dot = Point2f(std::min(B.Xf - W / 2 - Beside, B.OX - Fp.Xref / 2 - Beside),
                      B.OY + ((N - 1) / 2.0L - (Pin1 - 1)) * Pkg.Pitch);
    }
    CreateArcInComponent(PcbComp, eV6_TopOverlay, Dot.x, Dot.y, DotRadius, 0, 360, DotWidth);
}

// The body extruded over the cut circle (its outline named by the columns of its diameter and
// depth besides the heights'), and each lead from its pad to where it leaves the body.
void DrawBody(const HostRef<host::IPCB_LibComponent>& PcbComp, const TPCYFootprintDefinition& Fp,
              const TFlatCircle& B, const std::vector<TLead>& Leads,
              std::vector<std::string> OutlineColumns) {
    const TV6_Layer Layer = Fp.ComponentBodyLayer;
    std::vector<TPoint2f> Outline;
    // The same span as the silkscreen arc, in radians. Closing the polygon between its two ends
    // forms the flat side.
    AppendCirclePoints(Outline, B.OX, B.OY, B.D / 2, 3 * cPi / 2 - B.Epsilon, 5 * cPi / 2 + B.Epsilon,
                       cBodySegments);
    DrawBodiesOf(std::move(OutlineColumns), [&] {
        CreateExtrudedBodyInComponent(PcbComp, Outline, Fp.StandoffHeight(), Fp.MaxHeight(),
                                      host::eBoardSide_Top, Layer, 0, 0, 0);
    });
    // Each drawn lead runs from its pad to its exit between the body's two heights, sized by the
    // drill, PinWidth and PinThickness.
    for (const TLead& Lead : Leads)
        CreateThroughHoleBodyInComponent(PcbComp, 1, Layer, Lead.Pad.x, Lead.Pad.y, Lead.Exit.x, Lead.Exit.y,
                                         Fp.StandoffHeight(), Fp.MaxHeight(), Fp.DrillSize, Fp.PinWidth,
                                         Fp.PinWidth, Fp.PinThickness);
}

}  // namespace

std::optional<TPinList> TFootprintGenerator_PCY::PinList() const {
    return TPinList{PackageDef()->PinCount, "AbsentPins", "pin"};
}

void TFootprintGenerator_PCY::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TPCYPackageDefinition& Pkg = *PackageDef();
    const TPCYFootprintDefinition& Fp = *FootprintDef();
    const TFlatCircle B = FlatCircle(Pkg, Fp);
    // The body's centre becomes the footprint's reference point.
    SetOriginX(B.OX);
    SetOriginY(B.OY);

    WarnAbsentPinsNamingNoPad();
    const std::vector<TLead> Leads = DrawPads(*this, PcbComp, B);
    if (Fp.SilkscreenEnabled) {
        DrawSilkscreenFlat(PcbComp, Fp, B);
        DrawSilkscreenCircle(PcbComp, Fp, B);
        DrawPin1Dot(PcbComp, Pkg, Fp, B, GetPin1Location(Pkg.PinCount));
    }
    if (Fp.AssemblyEnabled) {
        // The same flat line and arc as the silkscreen, but never gapped round pads.
        CreateTrackInComponent(PcbComp, Fp.AssemblyLayer, B.F1.x, B.F1.y, B.F2.x, B.F2.y, Fp.AssemblyWidth);
        CreateArcInComponent(PcbComp, Fp.AssemblyLayer, B.OX, B.OY, B.D / 2, 270 - B.EpsilonDegrees,
                             90 + B.EpsilonDegrees, Fp.AssemblyWidth);
    }
    if (Fp.ComponentBodyEnabled) {
        // Heights first, then the diameter's columns, then E or Emax, naming what each dimension
        // of the 3D body came from.
        std::vector<std::string> Columns = BodyColumns();
        for (const std::string_view Column : BodyDiameterColumns()) Columns.emplace_back(Column);
        Columns.emplace_back(Fp.EmaxGiven ? "E" : "Emax");
        DrawBody(PcbComp, Fp, B, Leads, std::move(Columns));
    }

    // L and T are the courtyard's left and top edges. With V1ref 4.5 and VOffsetX 0.5, the left
    // edge lies 1.75 left of the centre.
    const long double L = B.OX - Fp.V1ref / 2 + Fp.VOffsetX, T = B.OY + Fp.V2ref / 2 + Fp.VOffsetY;
    DrawCourtyardAndCross(PcbComp, Fp, L, T, L + Fp.V1ref, T - Fp.V2ref, B.OX, B.OY);
}

void TFootprintGenerator_PCY::AdoptPackageValues() {
    FootprintDef()->AbsentPins() = SplitCommaList(PackageDef()->AbsentPins);
    // MaxHeight starts as Amax; Calc_Heights replaces it unless MaxHeightGiven is set.
    FootprintDef()->SetMaxHeight(PackageDef()->Amax);
}

}  // namespace tessaly
