#include "families/bqfp/FootprintGenerator_BQFP.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/FamilyChecks.h"
#include "core/FamilyConventions.h"
#include "core/FamilySteps.h"
#include "core/FootprintDrawing.h"
#include "core/FootprintOutput.h"
#include "core/FootprintPrimitives.h"
#include "core/FootprintUtilities.h"
#include "core/Geometry.h"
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
    {"IPC\u00ae Tolerances", "Enter the required tolerance values."},
    cPage_FootprintDimensions,
    cPage_SilkscreenDimensions,
    cPage_MechanicalInformation,
    cPage_FootprintDescription,
}};

// This family rounds inline: to the nearest multiple of Grid, an exact half to the even multiple.
long double RoundHalfEven(long double Value, long double Grid) { return Grid * Round(Value / Grid); }

// The bumper at the top-left body corner: from the inner silkscreen box's left edge out to the
// square of the outer land span, 0.89 up its side, a 1.11 x 1.11 chamfer, 0.89 along its top and
// back in to the box's top edge.
using TCorner = std::array<TPoint2f, 6>;

TPoint2f MirrorX(const TPoint2f& P, long double OX) { return Point2f(2 * OX - P.x, P.y); }
TPoint2f MirrorY(const TPoint2f& P, long double OY) { return Point2f(P.x, 2 * OY - P.y); }

std::vector<TPoint2f> Mirrored(const TCorner& Corner, long double OX, long double OY, bool AboutX,
                               bool AboutY) {
    std::vector<TPoint2f> Points;
    for (TPoint2f P : Corner) {
        if (AboutX) P = MirrorX(P, OX);
        if (AboutY) P = MirrorY(P, OY);
        Points.push_back(P);
    }
    return Points;
}

}  // namespace

// ---- Creation ----

TFootprintGenerator_BQFP::TFootprintGenerator_BQFP(const std::string& ADefsPrefix,
                                                   const HostRef<host::IExternalForm>& AModelPainter,
                                                   TExternalFormComponent* AModelPainterComponent,
                                                   bool CreateFrames, TStoreMode AStoreMode)
    : TFamilyGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    SetUpPages(cPageTexts, "BQFP", "QFP127P600-8N", "BQFP", CreateFrames);
}

std::span<const TPageText> TFootprintGenerator_BQFP::PageTexts() { return cPageTexts; }

// ---- Texts ----

std::string TFootprintGenerator_BQFP::GetGeneratorName() { return "BQFP"; }

std::string TFootprintGenerator_BQFP::GetGeneratorDescription() { return "Bumpered Quad Flat Pack"; }

std::string TFootprintGenerator_BQFP::GetIncludedPackages() { return "BQFP"; }

std::unique_ptr<QImage> TFootprintGenerator_BQFP::GetState_PackageBitmap() {
    return LoadPackageBitmap("BQFP_PACKAGE_BITMAP");
}

bool TFootprintGenerator_BQFP::ValidatePin1Location() const {
    return Pin1LocationDrawable(FootprintDef()->Pin1, cPin1_Side, cPin1_Centre, PackageDef()->Nref / 4);
}

// ---- Checks ----

std::vector<TPairReading> TFootprintGenerator_BQFP::PairReadings() const {
    using enum TPairReadingKind;
    return {
        {"Dmin", "Dmax", eCompared,
         "`Dmin` is read on its own beside the tolerance of D, for the outer land span Z and the heel "
         "spacing S; the name and the description take the mean"},
        cQuadRowLeadLengthPair,
        cQuadLeadWidthPair,
        {"D1min", "D1max", eEitherWay,
         "read as its mean, for the assembly outline, which the inner land span may be raised to, and the 3D "
         "body"},
    };
}

TLandColumns TFootprintGenerator_BQFP::LandColumns() const {
    const TBQFPFootprintDefinition& Fp = *FootprintDef();
    TLandColumns Columns = TFamilyGenerator::LandColumns();
    Columns.Spacing = "Pitch, Dmin, Dmax, Lmin, Lmax, Bmin, Bmax, Z, G, Y, X, C";
    AddBodyColumns(Columns, Fp, "D1min, D1max");
    Columns.Silkscreen = "Dmin, Dmax, Lmin, Lmax, Z, G, R1, R2";
    return Columns;
}

bool TFootprintGenerator_BQFP::CheckPackageValues() { return CheckQuadPackage(*this, *PackageDef()); }

bool TFootprintGenerator_BQFP::CheckLandValues() {
    const TBQFPFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    // An inner span raised to the body takes the pads' length from there.
    bool Pads;
    if (Fp.OverlongPadsTrimmed && (Fp.AssemblyGiven || !Fp.CalculateAssembly))
        Pads = CheckQuadPads(*this, Checks, Fp, PackageDef()->Pitch, {"A"}, cPadsUnderBody);
    else if (Fp.OverlongPadsTrimmed)
        Pads = CheckQuadPads(*this, Checks, Fp, PackageDef()->Pitch, {"D1min", "D1max"}, cPadsUnderBody);
    else
        Pads = CheckQuadPads(*this, Checks, Fp, PackageDef()->Pitch,
                             {"Dmin", "Dmax", "Lmin", "Lmax", "Z", "G", "JTmin", "JHmin"});
    Checks.HostLengths({{"Z", Fp.Zmax}, {"C", Fp.Cref}});
    CheckOutlineLengths(Checks, Fp, false);
    return Checks.Passed() && Pads;
}

// ---- Calculation ----

void TFootprintGenerator_BQFP::CalculateEverything() {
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
    Calc_Gmin();
    Calc_Xmax();
    Calc_Yref();
    Calc_Cref();
    Calc_SilkscreenValues();
    Calc_AssemblyValues();
    Calc_CourtyardValues();
    Calc_ComponentBodyValues();
    CalculateFootprintName();
    CalculateFootprintDescription();
    SetSilkscreenEnabled(true);
    FinishChain();
}

bool TFootprintGenerator_BQFP::GetState_FilletValues(int32_t DensityLevel) {
    if (!TakeFilletGoals(*this, GullWingFilletGoalsForPitch(PackageDef()->Pitch), DensityLevel,
                         FootprintDef()->DensityLevel))
        return false;
    SetPrefix("BQFP");
    return true;
}

// With the tolerances and courtyard excess of the previous calculation; the main chain computes
// every value again afterwards.
void TFootprintGenerator_BQFP::Calc_ValuesFromFillets() {
    if (!FootprintDef()->CalculateFootprintValuesFromFillets) return;
    Calc_Zmax();
    Calc_Gmin();
    Calc_Xmax();
    Calc_Yref();
    Calc_Cref();
    Calc_SilkscreenValues();
    Calc_CourtyardValues();
}

// The body is square: one size for both sides of the outline.
void TFootprintGenerator_BQFP::Calc_AssemblyValues() {
    TBQFPFootprintDefinition& Fp = *FootprintDef();
    const TBQFPPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateAssembly || Fp.AssemblyGiven) return;
    Fp.Aref = Fp.Bref = RoundHalfEven(Unordered(Pkg.D1min, Pkg.D1max).Mean(), 0.01L);
}

// Every tolerance, whatever the row gives. A pair is compared where a bound of it is read on its own
// for a land: Dmin for Z and for the heel spacing that G takes, Lmax for that heel spacing, Bmin
// for X.
void TFootprintGenerator_BQFP::Calc_CompTolerances() {
    TBQFPPackageDefinition& Pkg = *PackageDef();
    const TBQFPFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateCompTolerances) return;
    const bool GFromSpacing = !Fp.GminGiven && Fp.CalculateHeelSpacings;
    const auto PairOf = [this](const long double& Min, const long double& Max, bool Compared) {
        return Compared ? Range(Min, Max) : TLengthRange{Min, Max};
    };
    const long double SpanRange = PairOf(Pkg.Dmin, Pkg.Dmax, !Fp.ZmaxGiven || GFromSpacing).Tolerance();
    Pkg.CD = SpanRange;
    Pkg.CS = HeelSpacingTolerance(SpanRange, PairOf(Pkg.Lmin, Pkg.Lmax, GFromSpacing).Tolerance());
    Pkg.CB = PairOf(Pkg.Bmin, Pkg.Bmax, Fp.CalculateFootprint && !Fp.XmaxGiven).Tolerance();
}

// No Given flag is consulted: a given G leaves the heel spacing to be computed all the same.
void TFootprintGenerator_BQFP::Calc_HeelSpacings() {
    TBQFPPackageDefinition& Pkg = *PackageDef();
    if (!FootprintDef()->CalculateHeelSpacings) return;
    Pkg.Smin = Pkg.Dmin - 2 * Pkg.Lmax;
    Pkg.Smax = Pkg.Smin + Pkg.CS;
}

// Both spans floored to 0.1, never rounded up.
void TFootprintGenerator_BQFP::Calc_Zmax() {
    TBQFPFootprintDefinition& Fp = *FootprintDef();
    const TBQFPPackageDefinition& Pkg = *PackageDef();
    if (Fp.ZmaxGiven) return;
    Fp.Zmax = FloorToGrid(ToeLandSpan(Pkg.Dmin, Pkg.JTmin, Pkg.CD, Pkg.F, Pkg.P), 0.1L);
}

void TFootprintGenerator_BQFP::Calc_Gmin() {
    TBQFPFootprintDefinition& Fp = *FootprintDef();
    const TBQFPPackageDefinition& Pkg = *PackageDef();
    if (Fp.GminGiven) return;
    Fp.Gmin = FloorToGrid(HeelLandSpan(Pkg.Smax, Pkg.JHmin, Pkg.CS, Pkg.F, Pkg.P), 0.1L);
    Fp.OverlongPadsTrimmed = RaiseSpanToBody(*this, Fp.Gmin, Fp.Aref);
}

void TFootprintGenerator_BQFP::Calc_Xmax() {
    TBQFPFootprintDefinition& Fp = *FootprintDef();
    const TBQFPPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprint || Fp.XmaxGiven) return;
    Fp.Xmax = RoundHalfEven(SideLandWidth(Pkg.Bmin, Pkg.JSmin, Pkg.CB, Pkg.F, Pkg.P), 0.05L);
}

// Half of Z - G to 0.05, taken as 0.05 times the nearest whole number of tenths of Z - G.
void TFootprintGenerator_BQFP::Calc_Yref() {
    TBQFPFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.YrefGiven) return;
    Fp.Yref = 0.05L * Round((Fp.Zmax - Fp.Gmin) / 0.1L);
}

void TFootprintGenerator_BQFP::Calc_Cref() {
    TBQFPFootprintDefinition& Fp = *FootprintDef();
    tessaly::Calc_Cref(Fp.Cref, Fp.CrefGiven, Fp, Fp.Yref, Fp.Gmin);
}

void TFootprintGenerator_BQFP::Calc_SilkscreenValues() {
    TBQFPFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    Fp.R1ref = Fp.R2ref = RoundHalfEven(Fp.Gmin - 0.8L, 0.05L);
}

void TFootprintGenerator_BQFP::Calc_CourtyardValues() {
    TBQFPFootprintDefinition& Fp = *FootprintDef();
    Calc_QuadCourtyard(Fp, Fp.Zmax, Fp.Zmax);
}

void TFootprintGenerator_BQFP::Calc_ComponentBodyValues() {
    TBQFPFootprintDefinition& Fp = *FootprintDef();
    const TBQFPPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateComponentBody) return;
    if (Fp.AssemblyGiven) {
        Fp.ComponentBodyWidth = Fp.Aref;
        Fp.ComponentBodyLength = Fp.Bref;
    } else {
        Fp.ComponentBodyWidth = Fp.ComponentBodyLength =
            RoundHalfEven(Unordered(Pkg.D1min, Pkg.D1max).Mean(), 0.01L);
    }
}

// ---- Name, description, model ----

void TFootprintGenerator_BQFP::CalculateFootprintName() {
    TBQFPFootprintDefinition& Fp = *FootprintDef();
    const TBQFPPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    // "C" after the prefix for pin 1 at the centre of the top row; the lead span twice.
    const long double Span = Unordered(Pkg.Dmin, Pkg.Dmax).Mean();
    Fp.Footprint = QuadPackageName(Prefix() + (Fp.Pin1 == cPin1_Centre ? "C" : ""), Pkg.Pitch, Span, Span,
                                   Pkg.Amax, "", NamedPads()->Count(), Fp.DensityLevel);
}

// The "body" figures are the lead span; the pitch has three decimals.
void TFootprintGenerator_BQFP::CalculateFootprintDescription() {
    TBQFPFootprintDefinition& Fp = *FootprintDef();
    const TBQFPPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    const std::string Span = FormatFixed(Unordered(Pkg.Dmin, Pkg.Dmax).Mean(), 2);
    Fp.Description = Prefix() + ", " + IntToStr(NamedPads()->Leads) + "-Leads, Body " + Span + "x" + Span +
                     "mm, Pitch " + FormatFixed(Pkg.Pitch, 3) + "mm, " +
                     std::string(DensityLevelNames[static_cast<size_t>(Pkg.DensityLevel)]);
}

std::optional<TNamedPads> TFootprintGenerator_BQFP::NamedPads() const {
    return TNamedPads{.Leads = PackageDef()->Nref, .Columns = "PinCount"};
}

// "BodyWidth" carries the bumpered outline as "[x,y]" points.
std::string TFootprintGenerator_BQFP::GetModelParameters() {
    const TBQFPPackageDefinition& Pkg = *PackageDef();
    std::string Outline;
    for (const TPoint2f& Point : Pkg.OutlineList)
        Outline += "[" + FloatToStr(Point.x) + "," + FloatToStr(Point.y) + "]";
    return TModelParameters()
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_StandoffHeight, Pkg.A1min)
        .Length(cStepParameter_LeadSpanD, Pkg.Dmax)
        .Length(cStepParameter_BodyLength, Pkg.D1max)
        .Length(cStepParameter_LeadLength, Pkg.Lmax)
        .Length(cStepParameter_LeadWidth, Pkg.Bmax)
        .Integer(cStepParameter_PinCount, Pkg.Nref)
        .Length(cStepParameter_Pitch, Pkg.Pitch)
        .Text(cStepParameter_BodyWidth, Outline)
        .Str();
}

// ---- Drawing ----

namespace {

// The top-left bumper of the silkscreen: inside the square of half side H around the centre, the
// inner box R2 wide and R1 high.
TCorner SilkscreenCorner(long double OX, long double OY, long double H, long double R1, long double R2) {
    const long double L = OX - H;
    const long double T = OY + H;
    const long double XI = OX - R2 / 2;
    const long double YI = OY + R1 / 2;
    const long double Gap = T - YI;
    return {Point2f(XI, T - 1.11L - 0.89L - 0.65L * Gap),
            Point2f(L, T - 1.11L - 0.89L),
            Point2f(L, T - 1.11L),
            Point2f(L + 1.11L, T),
            Point2f(L + 1.11L + 0.89L, T),
            Point2f(L + 1.11L + 0.89L + 0.65L * Gap, YI)};
}

long double SilkscreenHalfSide(const TFootprintDefinition& Fp, long double Zmax) {
    return (Zmax - Fp.SilkscreenWidth) / 2 - 0.05L;
}

}  // namespace

std::vector<TPoint2f> TFootprintGenerator_BQFP::BodyOutline(long double OX, long double OY) const {
    const TBQFPFootprintDefinition& Fp = *FootprintDef();
    TCorner K = SilkscreenCorner(OX, OY, SilkscreenHalfSide(Fp, Fp.Zmax), Fp.R1ref, Fp.R2ref);
    // The corner's two ends pushed out along their slants onto the assembly outline.
    const TPoint2f Out0 = Point2f(K[1].x + 10 * (K[0].x - K[1].x), K[1].y + 10 * (K[0].y - K[1].y));
    const TPoint2f Out5 = Point2f(K[4].x + 10 * (K[5].x - K[4].x), K[4].y + 10 * (K[5].y - K[4].y));
    const long double Left = OX - Fp.Aref / 2, Right = OX + Fp.Aref / 2;
    const long double Top = OY + Fp.Bref / 2, Bottom = OY - Fp.Bref / 2;
    long double X, Y;
    if (GetSegmentIntersection(X, Y, K[4].x, K[4].y, Out5.x, Out5.y, Left, Top, Right, Top))
        K[5] = Point2f(X, Y);
    if (GetSegmentIntersection(X, Y, K[1].x, K[1].y, Out0.x, Out0.y, Left, Top, Left, Bottom))
        K[0] = Point2f(X, Y);

    // Clockwise from the top-left corner: each corner runs from its vertical edge to its
    // horizontal one, or back.
    std::vector<TPoint2f> Outline;
    const auto Add = [&](const std::vector<TPoint2f>& Points) {
        for (const TPoint2f& P : Points) {
            bool Near = false;
            for (const TPoint2f& Q : Outline)
                Near = Near || (std::fabs(P.x - Q.x) < 0.001L && std::fabs(P.y - Q.y) < 0.001L);
            if (!Near) Outline.push_back(P);
        }
    };
    const auto Reversed = [](std::vector<TPoint2f> Points) {
        std::reverse(Points.begin(), Points.end());
        return Points;
    };
    Add(Mirrored(K, OX, OY, false, false));
    Add(Reversed(Mirrored(K, OX, OY, true, false)));
    Add(Mirrored(K, OX, OY, true, true));
    Add(Reversed(Mirrored(K, OX, OY, false, true)));
    Outline.push_back(K[0]);
    return Outline;
}

namespace {

// The bumpered outline: the top-left corner as drawn and mirrored into the other three, joined by
// the four edges between the bumpers.
void DrawSilkscreenOutline(const HostRef<host::IPCB_LibComponent>& PcbComp, const TCorner& K, long double OX,
                           long double OY, long double W) {
    CreatePolylineInComponent(PcbComp, std::vector<TPoint2f>(K.begin(), K.end()), W, eV6_TopOverlay);
    const TPoint2f LeftEnd = MirrorY(K[0], OY);
    const TPoint2f TopEnd = MirrorX(K[5], OX);
    CreateTrackInComponent(PcbComp, eV6_TopOverlay, K[0].x, K[0].y, LeftEnd.x, LeftEnd.y, W);
    CreateTrackInComponent(PcbComp, eV6_TopOverlay, 2 * OX - K[0].x, K[0].y, 2 * OX - LeftEnd.x, LeftEnd.y,
                           W);
    CreateTrackInComponent(PcbComp, eV6_TopOverlay, K[5].x, K[5].y, TopEnd.x, TopEnd.y, W);
    CreateTrackInComponent(PcbComp, eV6_TopOverlay, K[5].x, 2 * OY - K[5].y, TopEnd.x, 2 * OY - TopEnd.y, W);
    CreatePolylineInComponent(PcbComp, Mirrored(K, OX, OY, true, false), W, eV6_TopOverlay);
    CreatePolylineInComponent(PcbComp, Mirrored(K, OX, OY, true, true), W, eV6_TopOverlay);
    CreatePolylineInComponent(PcbComp, Mirrored(K, OX, OY, false, true), W, eV6_TopOverlay);
}

}  // namespace

void TFootprintGenerator_BQFP::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    TBQFPPackageDefinition& Pkg = *PackageDef();
    const TBQFPFootprintDefinition& Fp = *FootprintDef();
    const int32_t PerSide = Fp.Nref / 4;
    const bool Side = Fp.Pin1 == cPin1_Side;
    const long double C = Fp.Cref;
    const long double OX = C / 2;
    const long double OY = -C / 2;
    SetOriginX(OX);
    SetOriginY(OY);

    // Pads, counter-clockwise from the top of the left row; the dot above pin 1 when it is placed.
    const TPoint2f Pin1 = DrawQuadPads(PcbComp, Fp.PadShape,
                                       QuadPadRing(OX, OY, C, C, PerSide, PerSide, Pkg.Pitch,
                                                   QuadFirstPadNumber(Fp.Pin1 == cPin1_Centre, PerSide)),
                                       Fp.Xmax, Fp.Yref, (Side ? Fp.Xmax : Fp.Yref) / 2);
    // The pin-1 marks sit in their outline's top-left corner, level with pin 1 or below it.
    const std::optional<long double> MarkX = Side ? std::nullopt : std::optional(Pin1.x);
    const std::optional<long double> MarkY = Side ? std::optional(Pin1.y) : std::nullopt;

    if (Fp.SilkscreenEnabled) {
        const long double W = Fp.SilkscreenWidth;
        const TCorner K = SilkscreenCorner(OX, OY, SilkscreenHalfSide(Fp, Fp.Zmax), Fp.R1ref, Fp.R2ref);
        DrawSilkscreenPin1Circle(PcbComp, Fp, OX - Fp.R2ref / 2, OY + Fp.R1ref / 2, Fp.R2ref, Fp.R1ref, MarkX,
                                 MarkY);
        DrawSilkscreenOutline(PcbComp, K, OX, OY, W);
    }

    DrawCentredCourtyard(PcbComp, Fp, OX, OY);

    // The body outline is made whether or not the assembly outline is drawn: the 3D body and the
    // model's "BodyWidth" need it too.
    Pkg.OutlineList = BodyOutline(OX, OY);
    if (Fp.AssemblyEnabled) {
        CreatePolylineInComponent(PcbComp, Pkg.OutlineList, Fp.AssemblyWidth, Fp.AssemblyLayer);
        DrawAssemblyPin1Circle(PcbComp, Fp, OX - Fp.Aref / 2, OY + Fp.Bref / 2, MarkX, MarkY);
    }

    // The body is the assembly outline with its bumpers: "A" x "B" where given, else from D1.
    const bool OutlineOfTheRow = Fp.AssemblyGiven || !Fp.CalculateAssembly;
    const TBodyColumns Columns =
        OutlineOfTheRow ? TBodyColumns{{"Amax", "A1min"}, {"A"}, {"B"}}
                        : TBodyColumns{{"Amax", "A1min"}, {"D1min", "D1max"}, {"D1min", "D1max"}};
    DrawWithBody(Fp, Columns, Fp.Aref, Fp.Bref, [&] {
        DrawComponentBodyOverOutline(*this, PcbComp, OX, OY, Pkg.OutlineList, Pkg.A1min, Pkg.Amax);
    });
}

void TFootprintGenerator_BQFP::AdoptPackageValues() {
    const TBQFPPackageDefinition& Pkg = *PackageDef();
    TBQFPFootprintDefinition& Fp = *FootprintDef();
    Fp.Nref = Pkg.Nref;
    Fp.Pref = Pkg.Pitch;
    Fp.SetMaxHeight(Pkg.Amax);
}

}  // namespace tessaly
