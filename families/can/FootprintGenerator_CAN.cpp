/*
 * Computes and draws the land pattern of a round can package whose through-hole leads stand on a
 * circle or on the four sides of a square. CalculateEverything runs the chain: the package check
 * gates it, then each Calc_ step fills footprint fields in a fixed order, with later steps reading
 * what earlier ones set. For example, the drill is set before the pads, Dmax before D1max, and the
 * courtyard excess before the courtyard. GenerateFootprintInPcbLibComponent then offsets
 * everything by the body's half diameter and draws the pads from LeadHoles, the outlines, the 3D
 * body and the courtyard. ChainTests, PairReadings and LandColumns describe, for the column
 * reference, which columns each result was read from.
 */
#include "families/can/FootprintGenerator_CAN.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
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

// Multiplying degrees by this gives radians; dividing radians by it gives degrees, as TabHalfAngle
// does.
constexpr long double cDegree = std::numbers::pi_v<long double> / 180;

// The colours of the body above the flange.
constexpr uint8_t cCanR = 211, cCanG = 213, cCanB = 164;

// A drill is reduced at most this often to keep the clearance.
constexpr int cDrillReductions = 2;

// Shared by Calc_D1max and DrawBody, so the upper diameter chosen and the columns named for its 3D
// part always agree. A single non-zero value is not enough and falls back to Dmax - 0.4.
constexpr TChainTest<TCANPackageDefinition> cUpperBodyGiven{
    {"`D1min` and `D1max` both not 0",
     "the upper body's diameter is their mean; else the drawn body diameter less 0.4"},
    [](const TCANPackageDefinition& P) { return P.D1min != 0 && P.D1max != 0; }};
// Read by Calc_A1max; with A1max 0 the flange height becomes 0.3.
constexpr TChainTest<TCANPackageDefinition> cFlangeHeightGiven{
    {"`A1max` not 0", "the flange is `A1max` high; else 0.3"},
    [](const TCANPackageDefinition& P) { return P.A1max != 0; }};
// The tab's width or length as drawn from its maximum.
long double TabSizeOf(long double Max) { return RoundUpToGrid(Max, 0.1L); }
// Both sizes must be non-zero; a negative size still counts as a tab here, and
// Calc_SilkscreenValues is where it gets flagged.
bool TabDrawn(long double J, long double K) { return J != 0 && K != 0; }

// Tests Jref and Kref as Calc_SilkscreenValues left them, so a J or K given by the row decides
// over the package maxima.
constexpr TChainTest<TCANFootprintDefinition> cTabDrawn{
    {"`Jmax` (or `J`) and `Kmax` (or `K`) both not 0, once rounded up to 0.1", "a tab; else none"},
    [](const TCANFootprintDefinition& F) { return TabDrawn(F.Jref, F.Kref); }};

// The tab's pairs mean nothing where their maxima draw none.
bool NoTabFromMaxima(const TPackageDefinition& P) {
    // The pair-reading callback receives the base record; the cast relies on it being this
    // family's package record.
    const auto& Pkg = static_cast<const TCANPackageDefinition&>(P);
    // Rounds the maxima exactly as Calc_SilkscreenValues does, so the tab pairs are skipped
    // exactly when no tab would be drawn from them. For example, Jmax 0.04 rounds up to 0.1 and
    // still draws a tab.
    return !TabDrawn(TabSizeOf(Pkg.Jmax), TabSizeOf(Pkg.Kmax));
}

}  // namespace

std::vector<TChainTestText> TFootprintGenerator_CAN::ChainTests() const {
    return {cUpperBodyGiven, cFlangeHeightGiven, cTabDrawn};
}

// Each entry names a min/max column pair, how the chain reads it and its explanation; the two tab
// pairs carry NoTabFromMaxima to switch their comparison off.
std::vector<TPairReading> TFootprintGenerator_CAN::PairReadings() const {
    using enum TPairReadingKind;
    return {
        {"Cmin", "Cmax", eEitherWay,
         "read as its mean, for the lead circle's diameter, or the distance between a square's opposite "
         "rows"},
        {"Dmin", "Dmax", eCompared,
         "`Dmax` by itself sizes the can's diameter: its outlines, the courtyard and the 3D body, and the "
         "upper body's where D1 does not give it"},
        {"D1min", "D1max", eEitherWay,
         "read as its mean, for the upper body's diameter, where both are not 0"},
        {"Jmin", "Jmax", eCompared,
         "`Jmax` by itself sizes the tab's width. Not compared where `Jmax` or `Kmax`, rounded up to 0.1, is "
         "0: no tab",
         NoTabFromMaxima},
        {"Kmin", "Kmax", eCompared,
         "`Kmax` by itself sizes the tab's length. Not compared where `Jmax` or `Kmax`, rounded up to 0.1, "
         "is 0: no tab",
         NoTabFromMaxima}};
}

TLandColumns TFootprintGenerator_CAN::LandColumns() const {
    const TCANFootprintDefinition& Fp = *FootprintDef();
    // The pad size column is X if the row gave it; otherwise it is the drill the pad grows from,
    // which is DrillSize when given and Bmax otherwise.
    std::vector<std::string> Lands = {Fp.XrefGiven ? "X" : Fp.DrillSizeGiven ? "DrillSize" : "Bmax"};
    Lands = WithColumns(
        Lands, Fp.CrefGiven ? std::vector<std::string>{"C"} : std::vector<std::string>{"Cmin", "Cmax"});
    // Circle placement depends on Beta, and square placement on PinCount and Pitch, as
    // LeadPosition shows.
    Lands = WithColumns(Lands, Fp.PackageType == eCAN_Circle ? std::vector<std::string>{"Beta"}
                                                             : std::vector<std::string>{"PinCount", "Pitch"});
    // Alpha is always named, since it turns the tab and so the outline and courtyard.
    const std::vector<std::string> Body = {Fp.DmaxGiven ? "D" : "Dmax", Fp.JrefGiven ? "J" : "Jmax",
                                           Fp.KrefGiven ? "K" : "Kmax", "Alpha"};
    return LandAndBodyColumns(Lands, Body);
}

TFootprintGenerator_CAN::TFootprintGenerator_CAN(const std::string& ADefsPrefix,
                                                 const HostRef<host::IExternalForm>& AModelPainter,
                                                 TExternalFormComponent* AModelPainterComponent,
                                                 bool CreateFrames, TStoreMode AStoreMode)
    : TFamilyGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {}

TPoint2f TFootprintGenerator_CAN::LeadPosition(int32_t I) const {
    const TCANPackageDefinition& Pkg = *PackageDef();
    const TCANFootprintDefinition& Fp = *FootprintDef();
    const long double C = Fp.Cref;
    if (Fp.PackageType == eCAN_Circle) {
        // Position 1 sits at (-C/2, 0), and each further lead lies Beta degrees on. For example,
        // with C 5 and Beta 120, lead 2 is at (-cos120 * 2.5, -sin120 * 2.5) = (1.25, -2.17).
        const long double Phi = (I - 1) * Pkg.Beta * cDegree;
        return Point2f(-std::cos(Phi) * C / 2, -std::sin(Phi) * C / 2);
    }
    // This uses integer division. With PinCount 10, N is 2, and positions 9 and 10 both fall to
    // the top-side formula, continuing to x = Half - 2P and Half - 3P.
    const int32_t N = Pkg.PinCount / 4;
    const long double P = Pkg.Pitch;
    // Half centres each side's N leads on its axis. For example, N 3 and Pitch 1 give Half 1, so
    // the left side runs y = 1, 0, -1.
    const long double Half = P * (N - 1) / 2;
    if (I <= N) return Point2f(-C / 2, Half - P * (I - 1));
    if (I <= 2 * N) return Point2f(-Half + P * (I - 1 - N), -C / 2);
    if (I <= 3 * N) return Point2f(C / 2, -Half + P * (I - 1 - 2 * N));
    return Point2f(Half - P * (I - 1 - 3 * N), C / 2);
}

std::vector<TLeadHole> TFootprintGenerator_CAN::LeadHoles() const { return LeadHolesByPosition(*this); }

void TFootprintGenerator_CAN::GetPadClearances(long double& Round, long double& Square) const {
    const TCANPackageDefinition& Pkg = *PackageDef();
    const TCANFootprintDefinition& Fp = *FootprintDef();
    const int32_t N = Pkg.PinCount;
    const long double X = Fp.Xref;
    // Clearances are measured from the lead position that GetPin1Location returns for this pin
    // count.
    const int32_t P = GetPin1Location(N);
    // From the square pad's corner to the round pad's edge, or straight across where they face.
    const auto SquareGap = [X](long double DX, long double DY) {
        if (DX < X / 2) return DY - X;
        if (DY < X / 2) return DX - X;
        // DX and DY are centre distances. For example, with X 1.6 and DX = DY = 1.8, neither is
        // below 0.8, so the gap is hypot(1.0, 1.0) - 0.8 = 0.61.
        return std::hypot(DY - X / 2, DX - X / 2) - X / 2;
    };
    if (Fp.PackageType == eCAN_Circle) {
        const TPoint2f Pin1 = LeadPosition(P);
        Round = Square = 0;
        bool First = true;
        // Only the two neighbours on the circle are compared, wrapping from position 1 to N and
        // from N back to 1.
        for (const int32_t Neighbour : {P == 1 ? N : P - 1, P == N ? 1 : P + 1}) {
            const TPoint2f Other = LeadPosition(Neighbour);
            const long double DX = std::fabs(Other.x - Pin1.x), DY = std::fabs(Other.y - Pin1.y);
            const long double R = std::hypot(DX, DY) - X, S = SquareGap(DX, DY);
            // First seeds both minima from the first neighbour instead of from a sentinel value.
            Round = First ? R : std::min(Round, R);
            Square = First ? S : std::min(Square, S);
            First = false;
        }
        return;
    }
    // The neighbours round the upper left corner: the first position and the last.
    const TPoint2f First = LeadPosition(1), Last = LeadPosition(N);
    // Round is the smaller of the corner diagonal between positions 1 and N and the pitch along a
    // side, measured at the upper left corner whatever position pin 1 holds. For example, with C
    // 10, Pitch 2.54 and PinCount 12, First is (-5, 2.54) and Last is (-2.54, 5), giving a
    // diagonal of 3.48. With X 1.6, Round is min(1.88, 0.94) = 0.94.
    Round = std::min(std::hypot(Last.x - First.x, First.y - Last.y) - X, Pkg.Pitch - X);
    const int32_t Q = N / 4;
    // Pin 1 at a side's first or last position has a neighbour across a corner. Elsewhere both
    // neighbours are a pitch away along its side, where a square pad's gap equals a round one's,
    // so Square takes Round unchanged.
    const bool Corner = P == 1 || P == Q || P == Q + 1 || P == 2 * Q || P == 2 * Q + 1 || P == 3 * Q ||
                        P == 3 * Q + 1 || P == 4 * Q;
    if (!Corner) {
        Square = Round;
        return;
    }
    const long double DX = Last.x - First.x, DY = Last.y - First.y;
    // These are the same three cases as SquareGap, using the distances from position 1 to the
    // last. In the example above, DX = DY = 2.46, so Square is hypot(1.66, 1.66) - 0.8 = 1.55.
    if (Last.x < First.x + X / 2)
        Square = DY - X;
    else if (Last.y < First.y + X / 2)
        Square = DX - X;
    else
        Square = std::hypot(DX - X / 2, DY - X / 2) - X / 2;
    // Pin 1's other neighbour sits a pitch along its side, so the pitch caps the gap too; in the
    // example this gives 0.94.
    Square = std::min(Square, Pkg.Pitch - X);
}

// ---- Calculation ----

bool TFootprintGenerator_CAN::CheckPackageValues() {
    const TCANPackageDefinition& Pkg = *PackageDef();
    const TCANFootprintDefinition& Fp = *FootprintDef();
    // Every check runs without an early return and Passed is read once at the end, so one faulty
    // row reports all its faults together.
    TValueChecks Checks(*this);
    Checks.PackageRecord(Pkg);
    Checks.PinCount(Pkg.PinCount, 1, cMaxThroughHolePinCount);
    if (Fp.PackageType == eCAN_Square) Checks.Positive(Pkg.Pitch, "Pitch");
    // Leads at one angle would all share one place.
    bool Placed = true;
    // Only a circle of two or more leads needs a non-zero Beta; a single lead has nothing to
    // collide with.
    if (Fp.PackageType == eCAN_Circle && Pkg.PinCount > 1 && Pkg.Beta == 0)
        Placed = RefuseRowValue(*this, "Beta", Pkg.Beta, "leads 0 degrees apart would all share one place");
    return Checks.Passed() && Placed;
}

bool TFootprintGenerator_CAN::CheckLandValues() {
    const TCANFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    // The drill's source column, named in any refusal of the drill or of a pad size derived from
    // it.
    const std::vector<std::string_view> Drill = {Fp.DrillSizeGiven ? "DrillSize" : "Bmax"};
    const bool DrillFits = CheckLengthsAndDrill(Checks, Fp, *this, Drill);
    // When the row gave no X, X is refused under the drill's columns, since Calc_Pads derives it
    // from the drill.
    DrawableSizeFrom(Checks, *this, Fp.Xref, Fp.XrefGiven ? std::vector<std::string_view>{"X"} : Drill, "X");
    // The upper body's diameter is the 3D body's alone: its drawing tells it.
    const bool BodyDrawable = DrawableSizeWithReason(
        *this, Fp.Dmax, {Fp.DmaxGiven ? "D" : "Dmax"}, "D", [](std::string_view Column, std::string_view) {
            return "the can diameter " + std::string(Column) + " must be above 0";
        });
    const std::vector<std::string_view> Circle =
        Fp.CrefGiven ? std::vector<std::string_view>{"C"} : std::vector<std::string_view>{"Cmin", "Cmax"};
    // Hole spacing is checked only once the drill and the other checked values have passed, so it
    // never reports on values already refused; when skipped, HolesApart counts as true.
    const bool HolesApart =
        !DrillFits || !Checks.Passed() ||
        (Fp.PackageType == eCAN_Circle
             ? CheckLeadHolesApart(*this, Fp.DrillSize, LeadHoles(), Drill,
                                   {{"C", Fp.Cref, Circle}, {"Beta", PackageDef()->Beta, {"Beta"}}})
             : CheckLeadHolesApart(*this, Fp.DrillSize, LeadHoles(), Drill,
                                   {{"C", Fp.Cref, Circle}, {"Pitch", PackageDef()->Pitch, {"Pitch"}}}));
    // The tab test below still runs when this is already false, adding its own refusal.
    bool Passed = Checks.Passed() && DrillFits && BodyDrawable && HolesApart;
    // Told on the tab's and the body's own values, whatever else is refused.
    if (HasTab() && IsHostLength(Fp.Jref) && IsDrawableSize(Fp.Dmax))
        Passed = CheckGeometry(*this, std::fabs(Fp.Jref) <= Fp.Dmax, "the tab is wider than the body",
                               {{"J", Fp.Jref, {Fp.JrefGiven ? "J" : "Jmax"}},
                                {"D", Fp.Dmax, {Fp.DmaxGiven ? "D" : "Dmax"}}}) &&
                 Passed;
    return Passed;
}

bool TFootprintGenerator_CAN::HasTab() const { return cTabDrawn(*FootprintDef()); }

long double TFootprintGenerator_CAN::TabHalfAngle() const {
    const TCANFootprintDefinition& Fp = *FootprintDef();
    // asin needs |J/D| ≤ 1, and a non-positive body has no angle, so these cases give 0.
    if (!HasTab() || !(Fp.Dmax > 0) || std::fabs(Fp.Jref) > Fp.Dmax) return 0;
    // Half the chord J on a circle of diameter D subtends asin(J/D). For example, J 2 and D 8 give
    // asin(0.25) = 14.48 degrees.
    return std::asin(Fp.Jref / Fp.Dmax) / cDegree;
}

void TFootprintGenerator_CAN::CalculateEverything() {
    // StartChain takes the package check's result; a false return stops before any field is
    // derived.
    if (!StartChain(CheckPackageValues())) return;
    // Cref and the drill come before Calc_Pads, which places pads through LeadPosition on Cref and
    // sizes them from DrillSize.
    Calc_Cref();
    Calc_DrillSize();
    Calc_Pads();
    Calc_AssemblyValues();
    Calc_BodyFromAssembly(*FootprintDef());
    Calc_PinDiameter();
    // This fills Dmax, Jref and Kref, which Calc_D1max, HasTab and the courtyard read afterwards.
    Calc_SilkscreenValues();
    Calc_D1max();
    Calc_A1max();
    Calc_Heights();
    // The excess must be set before Calc_CourtyardValues reads CYExcess.
    Calc_CourtyardExcess();
    Calc_CourtyardValues();
    FinishChain();
}

void TFootprintGenerator_CAN::Calc_CourtyardExcess() { Calc_FixedCourtyardExcess(*FootprintDef()); }

void TFootprintGenerator_CAN::Calc_Cref() {
    TCANFootprintDefinition& Fp = *FootprintDef();
    const TCANPackageDefinition& Pkg = *PackageDef();
    if (Fp.CrefGiven) return;
    // Unordered accepts the pair in either order, and the mean is rounded to 0.01. For example,
    // Cmin 5.1 and Cmax 5.0 give 5.05.
    Fp.Cref = RoundToGrid(Unordered(Pkg.Cmin, Pkg.Cmax).Mean(), 0.01L);
}

void TFootprintGenerator_CAN::Calc_DrillSize() {
    TCANFootprintDefinition& Fp = *FootprintDef();
    if (Fp.DrillSizeGiven) return;
    // Unless the row gave a drill, it follows the package's maximum lead diameter.
    Fp.DrillSize = RoundLeadDrill(PackageDef()->Bmax);
}

void TFootprintGenerator_CAN::Calc_Pads() {
    TCANFootprintDefinition& Fp = *FootprintDef();
    // Pin 1 starts square, as a rectangle with X equal to Y.
    Fp.PadShape = host::eRectangular;
    // Pads are 0.6 wider than the drill, so drill 1.0 gives X 1.6.
    if (!Fp.XrefGiven) Fp.Xref = Fp.DrillSize + 0.6L;
    Fp.Yref = Fp.Xref;
    long double Round, Square;
    GetPadClearances(Round, Square);
    // The square pin 1 stays only when its gap is strictly above the threshold; a gap equal to it
    // falls through.
    if (Square > cPadClearanceThreshold) return;
    Fp.PadShape = host::eRounded;
    if (Round > cPadClearanceThreshold) {
        AddComment("Circular pad used for pin 1 to obtain 0.3 minimum pad clearance", 14);
        return;
    }
    // Sizes the row gave are not changed.
    if (Fp.XrefGiven || Fp.DrillSizeGiven) {
        AddWarning(cPadClearanceFailed, 13);
        return;
    }
    // This allows up to cDrillReductions steps of 0.1, with the pad following the drill, so drill
    // 1.0 tries 0.9 and then 0.8. Only Round is tested, since pin 1 is already round.
    for (int Try = 0; Try < cDrillReductions; ++Try) {
        Fp.DrillSize -= 0.1L;
        Fp.Xref = Fp.DrillSize + 0.6L;
        Fp.Yref = Fp.Xref;
        GetPadClearances(Round, Square);
        if (Round > cPadClearanceThreshold) {
            AddComment("DrillSize reduced to obtain 0.3 minimum pad clearance", 14);
            return;
        }
    }
    // Both reductions left the gap too small; the reduced drill and pad stay in the record.
    AddWarning(cPadClearanceFailed, 13);
}

void TFootprintGenerator_CAN::Calc_AssemblyValues() {
    TCANFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateAssembly || Fp.AssemblyGiven) return;
    // Both assembly sizes take Dmax rounded up to 0.05, so 8.12 gives 8.15.
    Fp.Aref = Fp.Bref = RoundUpToGrid(PackageDef()->Dmax, 0.05L);
}

void TFootprintGenerator_CAN::Calc_PinDiameter() {
    TCANFootprintDefinition& Fp = *FootprintDef();
    // The value is rounded up to 0.1, so Bmax 0.45 gives 0.5. With Bmax 0 and a row drill, the
    // diameter is taken back from the drill less 0.6.
    Fp.PinDiameter = RoundUpToGrid(PackageDef()->Bmax, 0.1L);
    if (Fp.PinDiameter == 0 && Fp.DrillSizeGiven) Fp.PinDiameter = Fp.DrillSize - 0.6L;
}

void TFootprintGenerator_CAN::Calc_SilkscreenValues() {
    TCANFootprintDefinition& Fp = *FootprintDef();
    const TCANPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateSilkscreen) return;
    // The value is rounded up to 0.1, so Dmax 8.12 gives 8.2.
    if (!Fp.DmaxGiven) Fp.Dmax = RoundUpToGrid(Pkg.Dmax, 0.1L);
    // A tab of a negative width or length would be drawn turned over, or into the body.
    TValueChecks Checks(*this);
    // Writing && Sound after each call keeps both checks running, even after the first fails.
    bool Sound = true;
    if (!Fp.JrefGiven) {
        Sound = Checks.NotNegative("Jmax", Pkg.Jmax) && Sound;
        // The size is taken even when negative; the row is then marked implausible.
        Fp.Jref = TabSizeOf(Pkg.Jmax);
    }
    if (!Fp.KrefGiven) {
        Sound = Checks.NotNegative("Kmax", Pkg.Kmax) && Sound;
        Fp.Kref = TabSizeOf(Pkg.Kmax);
    }
    if (!Sound) SetImplausibleInput(true);
}

void TFootprintGenerator_CAN::Calc_D1max() {
    TCANFootprintDefinition& Fp = *FootprintDef();
    const TCANPackageDefinition& Pkg = *PackageDef();
    // Without D1, the upper part is 0.4 narrower than the drawn body, so Dmax 8.2 gives 7.8. This
    // reads Fp.Dmax, so it must follow Calc_SilkscreenValues.
    Fp.D1max =
        cUpperBodyGiven(Pkg) ? RoundToGrid(Unordered(Pkg.D1min, Pkg.D1max).Mean(), 0.01L) : Fp.Dmax - 0.4L;
}

void TFootprintGenerator_CAN::Calc_A1max() {
    TCANFootprintDefinition& Fp = *FootprintDef();
    const TCANPackageDefinition& Pkg = *PackageDef();
    // The flange height is rounded to 0.01 when given, else it is 0.3.
    Fp.A1max = cFlangeHeightGiven(Pkg) ? RoundToGrid(Pkg.A1max, 0.01L) : 0.3L;
}

// The can stands 1.27 above the board unless the row says otherwise.
void TFootprintGenerator_CAN::Calc_Heights() {
    TCANFootprintDefinition& Fp = *FootprintDef();
    // When the row gave no height, this sets Amax rounded up to 0.05 in place of the unrounded
    // value AdoptPackageValues stores.
    if (!Fp.MaxHeightGiven) Fp.SetMaxHeight(RoundUpToGrid(PackageDef()->Amax, 0.05L));
    if (!Fp.StandoffHeightGiven) Fp.SetStandoffHeight(1.27L);
}

// Round the body; grown on the side a tab reaches past it, its centre shifted by half the growth.
void TFootprintGenerator_CAN::Calc_CourtyardValues() {
    TCANFootprintDefinition& Fp = *FootprintDef();
    const TCANPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateCourtyard || Fp.CourtyardGiven) return;
    const long double Excess = Fp.CYExcess;
    Fp.VOffsetX = Fp.VOffsetY = 0;
    // The courtyard starts as a square of the body plus the excess on each side, so Dmax 8.2 with
    // excess 0.25 gives 8.7.
    Fp.V1ref = Fp.V2ref = 2 * Excess + Fp.Dmax;
    if (!HasTab() || !(Fp.Dmax > 0) || std::fabs(Fp.Jref) > Fp.Dmax) return;  // refused when drawn
    const long double Theta = TabHalfAngle();
    const long double Alpha = Pkg.Alpha * cDegree;
    long double Xs[2], Ys[2];
    for (int I = 0; I < 2; ++I) {
        // Xs and Ys are the two tab corners, where the tab's sides leave the circle at Alpha ±
        // Theta and run K along Alpha, as in TCanOutline::Tip.
        const long double Beta = (Pkg.Alpha + (I == 0 ? -Theta : Theta)) * cDegree;
        Xs[I] = -std::cos(Beta) * Fp.Dmax / 2 - std::cos(Alpha) * Fp.Kref;
        Ys[I] = std::sin(Beta) * Fp.Dmax / 2 + std::sin(Alpha) * Fp.Kref;
    }
    // Growth is the signed distance by which a corner plus the excess lies outside the square,
    // negative toward -x or -y, with the low side tested first.
    const auto Growth = [Excess](const long double(&Values)[2], long double Size) -> long double {
        const long double Low = std::min(Values[0], Values[1]), High = std::max(Values[0], Values[1]);
        if (Low - Excess < -Size / 2) return Low - Excess + Size / 2;
        if (High + Excess > Size / 2) return High + Excess - Size / 2;
        return 0;
    };
    // For example, take Dmax 8.2, excess 0.25, Alpha 0, J 2 and K 1. Theta is 14.12, and both Xs
    // are -4.1 * 0.9698 - 1 = -4.98. Then -4.98 - 0.25 < -4.35 gives H = -0.88, while the Ys at
    // ±1.0 give V = 0.
    const long double H = Growth(Xs, Fp.V1ref), V = Growth(Ys, Fp.V2ref);
    if (H != 0) {
        Fp.V1ref += std::fabs(H);
        // Shifting the centre by half the growth keeps the side away from the tab where it was. In
        // the example, the box grows to 9.58 wide with VOffsetX -0.44.
        Fp.VOffsetX = H / 2;
    }
    if (V != 0) {
        Fp.V2ref += std::fabs(V);
        Fp.VOffsetY = V / 2;
    }
}

// ---- Drawing ----

namespace {

// The body circle at (OX, OY) and its tab: Alpha the tab's direction and Theta its half angle at the
// circle (degrees), K its length; Tab false for a body without one.
struct TCanOutline {
    // These are the body's centre, its diameter, the tab direction, the half angle and the tab
    // length, all in the generator's units and degrees.
    long double OX, OY, D, Alpha, Theta, K;
    bool Tab;

    // Where the circle is at Beta degrees from the tab's side of the x axis.
    TPoint2f Base(long double BetaDegrees) const {
        return Point2f(OX - std::cos(BetaDegrees * cDegree) * D / 2,
                       OY + std::sin(BetaDegrees * cDegree) * D / 2);
    }
    // The tab's corner at the end of the line from Base(Beta) along the tab.
    TPoint2f Tip(long double BetaDegrees) const {
        const TPoint2f B = Base(BetaDegrees);
        // Both tips are offset from their bases by the same vector, so the tab's sides are
        // parallel and the tab keeps width J to its end.
        return Point2f(B.x - std::cos(Alpha * cDegree) * K, B.y + std::sin(Alpha * cDegree) * K);
    }
};

// Pin 1 in the record's pad shape, the others round; none for an absent pin. The pads' centres.
std::vector<TPoint2f> DrawLeadPads(const TFootprintGenerator_CAN& Generator,
                                   const HostRef<host::IPCB_LibComponent>& PcbComp, long double OX,
                                   long double OY) {
    const TCANFootprintDefinition& Fp = *Generator.FootprintDef();
    std::vector<TPoint2f> Pads;
    // LeadHoles leaves out absent pins, so pads are named from Hole.Pin and the numbers may have
    // gaps.
    for (const TLeadHole& Hole : Generator.LeadHoles()) {
        const TPoint2f Centre = Point2f(OX + Hole.Centre.x, OY + Hole.Centre.y);
        // Only pin 1 takes the shape Calc_Pads chose; Xref equals Yref for every pad.
        CreateThroughHolePad(PcbComp, Hole.Pin == 1 ? Fp.PadShape : host::eRounded, Centre.x, Centre.y,
                             Fp.Xref, Fp.Yref, 0, IntToStr(Hole.Pin), Fp.DrillSize);
        // The centres are returned for DrawStraightLeads, which places the 3D leads in them.
        Pads.push_back(Centre);
    }
    return Pads;
}

// The body circle, open where the tab meets it, and the tab's three sides.
void DrawCanOutline(const HostRef<host::IPCB_LibComponent>& PcbComp, const TCanOutline& Can, TV6_Layer Layer,
                    long double Width) {
    // Base(B) lies at standard angle 180 - B. So the arc drawn after the tab, from 180 - Alpha +
    // Theta to 180 - Alpha - Theta, meets the tab's sides at Alpha - Theta and Alpha + Theta.
    if (Can.Tab) {
        // These are the two parallel sides from the circle to the tips; the line after them closes
        // the tab's end.
        for (const long double Beta : {Can.Alpha - Can.Theta, Can.Alpha + Can.Theta}) {
            const TPoint2f B = Can.Base(Beta), T = Can.Tip(Beta);
            CreateTrackInComponent(PcbComp, Layer, B.x, B.y, T.x, T.y, Width);
        }
        const TPoint2f T1 = Can.Tip(Can.Alpha - Can.Theta), T2 = Can.Tip(Can.Alpha + Can.Theta);
        CreateTrackInComponent(PcbComp, Layer, T1.x, T1.y, T2.x, T2.y, Width);
    }
    // Without a tab the two angles are equal: a whole circle.
    CreateArcInComponent(PcbComp, Layer, Can.OX, Can.OY, Can.D / 2, 180 - Can.Alpha + Can.Theta,
                         180 - Can.Alpha - Can.Theta, Width);
}

// The flange with its tab in the leads' grey, the can on it, and the leads down through the board.
// Heights name the family's height columns; the upper body and the leads name their sizes' too.
void DrawBody(const TFootprintGenerator_CAN& Generator, const HostRef<host::IPCB_LibComponent>& PcbComp,
              const TCANFootprintDefinition& Fp, const TCanOutline& Can, const std::vector<TPoint2f>& Pads) {
    const TCANPackageDefinition& Pkg = *Generator.PackageDef();
    // Where D1 is not given, the upper diameter came from the drawn body, so D's column is named
    // as well.
    std::vector<std::string> UpperColumns = Generator.BodyColumns();
    if (cUpperBodyGiven(Pkg))
        UpperColumns.insert(UpperColumns.end(), {"D1min", "D1max"});
    else
        UpperColumns.insert(UpperColumns.end(), {Fp.DmaxGiven ? "D" : "Dmax", "D1min", "D1max"});
    std::vector<std::string> LeadColumns = {"StandoffHeight"};
    // Leads name Bmax unless a row drill alone sized them, matching Calc_PinDiameter's fallback.
    LeadColumns.push_back(Pkg.Bmax != 0 || !Fp.DrillSizeGiven ? "Bmax" : "DrillSize");
    const TV6_Layer Layer = Fp.ComponentBodyLayer;
    const long double Standoff = Fp.StandoffHeight();
    const long double OX = Can.OX, OY = Can.OY;
    if (Can.Tab) {
        // The tab piece is extruded over the flange's height, from the standoff to standoff +
        // A1max.
        CreateExtrudedBodyInComponent(PcbComp,
                                      {Can.Base(Can.Alpha + Can.Theta), Can.Tip(Can.Alpha + Can.Theta),
                                       Can.Tip(Can.Alpha - Can.Theta), Can.Base(Can.Alpha - Can.Theta)},
                                      Standoff, Standoff + Fp.A1max, host::eBoardSide_Top, Layer, cLeadGrey,
                                      cLeadGrey, cLeadGrey);
    }
    // These are two full-diameter cylinders, each A1max high: the flange in lead grey, then a band
    // in the can colour. The upper part therefore starts at standoff + 2 * A1max.
    CreateCylinderBodyInComponent(PcbComp, Fp.Dmax / 2, Fp.A1max, OX, OY, Standoff, cLeadGrey, cLeadGrey,
                                  cLeadGrey, host::eBoardSide_Top, Layer);
    CreateCylinderBodyInComponent(PcbComp, Fp.Dmax / 2, Fp.A1max, OX, OY, Standoff + Fp.A1max, cCanR, cCanG,
                                  cCanB, host::eBoardSide_Top, Layer);
    DrawBodiesOf(UpperColumns, [&] {
        // The upper part takes what is left of MaxHeight, so MaxHeight 6.6 with A1max 0.3 leaves
        // 6.0.
        CreateCylinderBodyInComponent(PcbComp, Fp.D1max / 2, Fp.MaxHeight() - 2 * Fp.A1max, OX, OY,
                                      Standoff + 2 * Fp.A1max, cCanR, cCanG, cCanB, host::eBoardSide_Top,
                                      Layer);
    });
    DrawBodiesOf(LeadColumns,
                 [&] { DrawStraightLeads(PcbComp, Layer, Pads, Standoff, Fp.DrillSize, Fp.PinDiameter); });
}

}  // namespace

std::optional<TPinList> TFootprintGenerator_CAN::PinList() const {
    // All PinCount positions are listed, with absences read from the AbsentPins column.
    return TPinList{PackageDef()->PinCount, "AbsentPins", "pin"};
}

void TFootprintGenerator_CAN::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TCANPackageDefinition& Pkg = *PackageDef();
    const TCANFootprintDefinition& Fp = *FootprintDef();
    // The body's centre sits at (-D/2, -D/2), and every drawn coordinate is offset by OX and OY.
    const long double OX = -Fp.Dmax / 2, OY = -Fp.Dmax / 2;
    SetOriginX(OX);
    SetOriginY(OY);
    const TCanOutline Can{OX, OY, Fp.Dmax, Pkg.Alpha, TabHalfAngle(), Fp.Kref, HasTab()};

    WarnAbsentPinsNamingNoPad();
    const std::vector<TPoint2f> Pads = DrawLeadPads(*this, PcbComp, OX, OY);
    // Silkscreen and assembly share one outline, differing only in layer and width.
    if (Fp.SilkscreenEnabled) DrawCanOutline(PcbComp, Can, eV6_TopOverlay, Fp.SilkscreenWidth);
    if (Fp.AssemblyEnabled) DrawCanOutline(PcbComp, Can, Fp.AssemblyLayer, Fp.AssemblyWidth);
    if (Fp.ComponentBodyEnabled) DrawBody(*this, PcbComp, Fp, Can, Pads);
    // Grown on the side a tab reaches past the body, the cross staying at the body's centre.
    const long double L = OX - Fp.V1ref / 2 + Fp.VOffsetX, T = OY + Fp.V2ref / 2 + Fp.VOffsetY;
    // In the courtyard example, L = -4.1 - 4.79 - 0.44 = -9.33, so the right edge is L + 9.58 =
    // 0.25, which is OX + 4.35.
    DrawCourtyardAndCross(PcbComp, Fp, L, T, L + Fp.V1ref, T - Fp.V2ref, OX, OY);
}

void TFootprintGenerator_CAN::AdoptPackageValues() {
    // Absent pins are split from the comma list. MaxHeight gets Amax unrounded, which Calc_Heights
    // overwrites, rounded, whenever it runs with no height from the row.
    FootprintDef()->AbsentPins() = SplitCommaList(PackageDef()->AbsentPins);
    FootprintDef()->SetMaxHeight(PackageDef()->Amax);
}

}  // namespace tessaly
