#include "families/chiparray/FootprintGenerator_ChipArray.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "core/FamilyChecks.h"
#include "core/FootprintPrimitives.h"
#include "core/FootprintUtilities.h"
#include "core/GridRounding.h"
#include "core/Ipc7351.h"
#include "core/NameFigures.h"
#include "core/Pin1Markers.h"
#include "core/RunModeler.h"
#include "core/base/NumberText.h"
#include "families/kits/twoterminal/TwoTerminalKit.h"

namespace tessaly {

using host::HostRef;

namespace {

// Captions after "ChipArray", and the instructions, in page order; the mechanical page comes before
// the silkscreen page.
constexpr std::array<TPageText, 9> cPageTexts = {{
    {"Package Dimensions", "Enter the required package values."},
    {"Package Pin Dimension", "Enter the required pin dimensions."},
    cPage_HeelSpacing,
    cPage_SolderFillets,
    cPage_IPCTolerances,
    cPage_FootprintDimensions,
    cPage_MechanicalInformation,
    cPage_SilkscreenDimensions,
    cPage_FootprintDescription,
}};

}  // namespace

// ---- Creation ----

TFootprintGenerator_ChipArray::TFootprintGenerator_ChipArray(
    const std::string& ADefsPrefix, const HostRef<host::IExternalForm>& AModelPainter,
    TExternalFormComponent* AModelPainterComponent, bool CreateFrames, TStoreMode AStoreMode)
    : TFamilyGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    SetPadShape(host::eRectangular);
    SetComponentBodyWidth(RoundUpToGrid(PackageDef()->Emax, 0.01L));
    SetComponentBodyLength(RoundUpToGrid(PackageDef()->Dmax, 0.01L));
    SetUpPages(cPageTexts, "ChipArray", "CAF-80P160X100-8N", "ChipArray", CreateFrames);
}

std::span<const TPageText> TFootprintGenerator_ChipArray::PageTexts() { return cPageTexts; }

// ---- Texts ----

std::string TFootprintGenerator_ChipArray::GetGeneratorName() { return "Chip Array"; }

std::string TFootprintGenerator_ChipArray::GetGeneratorDescription() { return "Chip Array"; }

std::string TFootprintGenerator_ChipArray::GetIncludedPackages() { return "Chip Array"; }

std::unique_ptr<QImage> TFootprintGenerator_ChipArray::GetState_PackageBitmap() {
    return LoadPackageBitmap("CHIPARRAY_PACKAGE_BITMAP");
}

// ---- Checks ----

// Wide end terminations need two lands a row; an odd count makes the second row one land longer.
bool TFootprintGenerator_ChipArray::CheckPackageValues() {
    const TChipArrayPackageDefinition& Pkg = *PackageDef();
    TValueChecks Checks(*this);
    Checks.PackageRecord(Pkg);
    const int32_t Least = Pkg.HullType() == htConvexS ? 4 : 2;
    Checks.PinCount(Pkg.PinCount, Least, cMaxChipArrayPinCount);
    Checks.DrawableSize(FootprintDef()->Pref, "Pitch");
    // The body's heights, Amin up to Amax, are a listed pair: compared, and their signs checked, as
    // the chain starts.
    return Checks.Passed();
}

// The land values the chain calculates are told by the columns they come from; those the pages
// give with the calculation off, by their own.
bool TFootprintGenerator_ChipArray::CheckLandValues() {
    const TChipArrayFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    bool Calculated = true;
    const bool WideEnds = PackageDef()->HullType() == htConvexS;
    if (Fp.CalculateFootprint) {
        const std::vector<std::string> Spans = {"Emin", "Emax", "Lmin", "Lmax"};
        Calculated = CalculatedLandValue(*this, IsDrawableSize(Fp.X), "width", Fp.X, {"Bmin", "Bmax"});
        Calculated = CalculatedLandValue(*this, IsDrawableSize(Fp.Y), "length", Fp.Y, Spans) && Calculated;
        if (WideEnds)
            Calculated = CalculatedLandValue(*this, IsDrawableSize(Fp.X1), "width at the ends", Fp.X1,
                                             {"B1min", "B1max"}) &&
                         Calculated;
        Calculated = CalculatedLandValue(*this, IsHostLength(Fp.Zmax), "span", Fp.Zmax, {"Emin", "Emax"}) &&
                     Calculated;
        Calculated =
            CalculatedLandValue(*this, IsHostLength(Fp.Cref), "rows' distance", Fp.Cref, Spans) && Calculated;
    } else {
        Checks.DrawableSize(Fp.X, "X");
        Checks.DrawableSize(Fp.Y, "Y");
        if (WideEnds) Checks.DrawableSize(Fp.X1, "X1");
        Checks.HostLengths({{"Z", Fp.Zmax}, {"C", Fp.Cref}});
    }
    // The longer row's length too: the pitch times its lands.
    const int32_t Pins = PackageDef()->PinCount;
    if (!IsHostLength(Fp.Pref * (Pins - Pins / 2 - 1)))
        Checks.Refuse(Fp.Pref, "Pitch", "the host cannot place a row of lands so long");
    return Checks.Passed() && Calculated;
}

std::vector<TPairReading> TFootprintGenerator_ChipArray::PairReadings() const {
    return {
        {"Emin", "Emax", TPairReadingKind::eCompared,
         "`Emin` is read on its own beside the tolerance of E, for the land span Z; `Emax` for the heel "
         "spacing Smax"},
        {"Bmin", "Bmax", TPairReadingKind::eCompared,
         "`Bmin` is read on its own beside the tolerance of B, for the land width X"},
        {"B1min", "B1max", TPairReadingKind::eCompared,
         "compared where the shape is ConvexS: `B1min` is read on its own beside the tolerance of B1, for "
         "the end lands' width X1"},
        {"Lmin", "Lmax", TPairReadingKind::eCompared,
         "`Lmax` by itself sizes the convex terminations of the assembly outline and the body; with the heel "
         "spacing S calculated, read as the sum of its bounds beside a tolerance that only a root-sum-square "
         "takes, for the inner land span G and so the land length Y; beside an S the pages give, its "
         "tolerance is taken whole"},
        {"Dmin", "Dmax", TPairReadingKind::eCompared,
         "`Dmax` by itself sizes the body, its outlines and the courtyard; read as its mean for the name and "
         "the description"},
        {"Amin", "Amax", TPairReadingKind::eCompared,
         "`Amin` by itself is the body's standoff, `Amax` its height"}};
}

// The lands lie along the rows by the pitch and the terminations' width (the wide end lands of the
// ConvexS shape at the ends of the body), across them by the span and the terminations' length.
// Lands that overlap are named by what places them where they meet: across the rows when the rows
// overlap, else along them; lands past the courtyard by what sizes them and the courtyard the way
// they reach past it (every way where none does: a body or an outline past it).
TLandColumns TFootprintGenerator_ChipArray::LandColumns() const {
    const TChipArrayPackageDefinition& Pkg = *PackageDef();
    const TChipArrayFootprintDefinition& Fp = *FootprintDef();
    const bool WideEnds = Pkg.HullType() == htConvexS;
    const std::string AlongLands =
        WideEnds ? "Pitch, Bmin, Bmax, B1min, B1max, Dmax, X, X1" : "Pitch, Bmin, Bmax, X";
    const std::string Along = "PinCount, " + AlongLands + (WideEnds ? "" : ", Dmax");
    const std::string Across = "Emin, Emax, Lmin, Lmax, Y, C, Z";
    // The lands' extent along the rows: the rows' length and a land's width, or the wide end lands'
    // outer edges; across them, the rows' distance and a land's length.
    const int32_t Half = Pkg.PinCount / 2;
    long double AlongExtent = (Half - 1) * Fp.Pref + Fp.X;
    if (WideEnds) AlongExtent = std::max((Half - 3) * Fp.Pref + Fp.X, Fp.Bref - Pkg.B1max + Fp.X1);
    const bool PastAlong = AlongExtent > Fp.V2ref, PastAcross = Fp.Cref + Fp.Y > Fp.V1ref;
    // The courtyard is V1 across the rows and V2 along them.
    std::string Courtyard;
    if (PastAlong || !PastAcross) Courtyard += Along + ", V2, ";
    if (PastAcross || !PastAlong) Courtyard += Across + ", V1, ";
    return {Fp.Cref < Fp.Y ? Across : AlongLands, Courtyard + "CYExcess", Along + ", " + Across + ", R1, R2"};
}

// ---- Calculation ----

void TFootprintGenerator_ChipArray::CalculateEverything() {
    if (!StartChain(CheckPackageValues())) return;
    Calc_DefaultTolerances();
    // From the base record's level, which this family leaves at 1: stored, used by nothing.
    Calc_CourtyardExcess();
    Calc_CompTolerances();
    Calc_HeelSpacings();
    CalculateFootprintName();
    CalculateFootprintDescription();
    Calc_FootprintValues();
    Calc_ComponentBodyValues();
    FinishChain();
}

void TFootprintGenerator_ChipArray::Calc_CompTolerances() {
    const TChipArrayPackageDefinition& Pkg = *PackageDef();
    TChipArrayFootprintDefinition& Fp = *FootprintDef();
    Fp.Etol = Range(Pkg.Emin, Pkg.Emax).Tolerance();
    Fp.Btol = Range(Pkg.Bmin, Pkg.Bmax).Tolerance();
    // Only the wide-ended shape has end terminations of their own width.
    if (Pkg.HullType() == htConvexS) Fp.B1tol = Range(Pkg.B1min, Pkg.B1max).Tolerance();
    // With the heel spacing calculated, Emax - 2 Lmin, G comes to a sum of the terminations' bounds
    // and a root-sum-square of their tolerance; a spacing the pages give takes their tolerance whole
    // beside it. Either way the convex shapes' outline takes Lmax alone, so the pair is compared.
    const TLengthRange L = Range(Pkg.Lmin, Pkg.Lmax);
    Fp.Ltol = L.Tolerance();
    Fp.Stol = 2 * Fp.Ltol + Fp.Etol;
    Fp.Stolcrms = std::sqrt(2 * Fp.Ltol * Fp.Ltol + Fp.Etol * Fp.Etol);
}

void TFootprintGenerator_ChipArray::Calc_HeelSpacings() {
    TChipArrayFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateHeelSpacings) return;
    Fp.Smax = PackageDef()->Emax - 2 * PackageDef()->Lmin;
}

// Every land, outline and courtyard value at once, under the one switch.
void TFootprintGenerator_ChipArray::Calc_FootprintValues() {
    TChipArrayFootprintDefinition& Fp = *FootprintDef();
    const TChipArrayPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprint) return;
    Calc_AssemblyValues();
    Calc_SilkscreenValues();
    const auto T = [&](long double Tolerance) { return ToleranceRMS(Tolerance, Pkg.F, Pkg.P); };
    Fp.Zmax = T(Fp.Etol) + 2 * Pkg.JTMin + Pkg.Emin;
    // The gap shapes Y only.
    const long double G = Fp.Smax - (Fp.Stol - Fp.Stolcrms) / 2 - 2 * Pkg.JHMin - T(Fp.Stolcrms);
    Fp.Y = RoundToGrid((Fp.Zmax - G) / 2, 0.05L);
    Fp.X = RoundToGrid(T(Fp.Btol) + 2 * Pkg.JSMin + Pkg.Bmin, 0.05L);
    if (Pkg.HullType() == htConvexS) Fp.X1 = RoundToGrid(T(Fp.B1tol) + 2 * Pkg.JSMin + Pkg.B1min, 0.05L);
    Fp.Cref = RoundToGrid(Fp.Zmax - Fp.Y, 0.1L);
    Calc_CourtyardValues();
}

void TFootprintGenerator_ChipArray::Calc_AssemblyValues() {
    TChipArrayFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateAssembly || Fp.AssemblyGiven) return;
    Fp.Aref = RoundUpToGrid(PackageDef()->Emax, 0.01L);
    Fp.Bref = RoundUpToGrid(PackageDef()->Dmax, 0.01L);
}

// Lines along the rows beyond the terminations of the wide-ended shape would cross its end lands:
// none there. The ends across the rows only with the largest courtyard excess.
void TFootprintGenerator_ChipArray::Calc_SilkscreenValues() {
    TChipArrayFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateSilkscreen) return;
    if (PackageDef()->HullType() == htConvexS) {
        Fp.R1ref = 0;
        Fp.R2ref = 0;
        return;
    }
    Fp.R1ref = Fp.Aref;
    Fp.R2ref = Fp.Bref + 0.5L < 2 * PackageDef()->CYExcess + Fp.Bref ? Fp.Bref : 0;
}

// From the package's own courtyard excess.
void TFootprintGenerator_ChipArray::Calc_CourtyardValues() {
    TChipArrayFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateCourtyard) return;
    const long double Excess = PackageDef()->CYExcess;
    Fp.V1ref = RoundToGrid(std::max(Fp.Aref, Fp.Zmax) + 2 * Excess, 0.01L);
    Fp.V2ref = RoundToGrid(2 * Excess + Fp.Bref, 0.01L);
}

// Its heights stand as the row gives them: the drawn body is checked.
void TFootprintGenerator_ChipArray::Calc_ComponentBodyValues() {
    if (!FootprintDef()->CalculateComponentBody) return;
    SetComponentBodyWidth(RoundUpToGrid(PackageDef()->Emax, 0.01L));
    SetComponentBodyLength(RoundUpToGrid(PackageDef()->Dmax, 0.01L));
}

// The figures are taken from the decimal values: the flat preset's mean sizes, a hair below 3.2
// and 1.6 in binary, give 320 and 160.
void TFootprintGenerator_ChipArray::CalculateFootprintName() {
    TChipArrayFootprintDefinition& Fp = *FootprintDef();
    const TChipArrayPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    const std::string Prefix = Pkg.HullType() == htFlat ? "CAF" : "CAC";
    Fp.Footprint = Prefix + "-" + IntToStr(DecimalHundredths(Fp.Pref)) + "P" +
                   IntToStr(DecimalHundredths(Range(Pkg.Dmin, Pkg.Dmax).Mean())) + "X" +
                   IntToStr(DecimalHundredths(Range(Pkg.Emin, Pkg.Emax).Mean())) + "-" +
                   IntToStr(NamedPads()->Count()) + Pkg.DensityLevel;
}

// Two blanks after each comma that follows "mm".
void TFootprintGenerator_ChipArray::CalculateFootprintDescription() {
    TChipArrayFootprintDefinition& Fp = *FootprintDef();
    const TChipArrayPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    Fp.Description = Prefix() + ", " + Pkg.Package + ", " + IntToStr(NamedPads()->Leads) + "-Leads, Pitch " +
                     FormatFixed(Fp.Pref, 2) + "mm,  Body " +
                     FormatFixed(Range(Pkg.Dmin, Pkg.Dmax).Mean(), 2) + "x" +
                     FormatFixed(Range(Pkg.Emin, Pkg.Emax).Mean(), 2) + "mm,  " +
                     std::string(DensityLevelNames[static_cast<size_t>(Pkg.DensityLevelID())]);
}

std::optional<TNamedPads> TFootprintGenerator_ChipArray::NamedPads() const {
    return TNamedPads{.Leads = PackageDef()->PinCount, .Columns = "PinCount"};
}

// ---- Drawing ----

std::string TFootprintGenerator_ChipArray::GetModelParameters() {
    const TChipArrayPackageDefinition& Pkg = *PackageDef();
    const TChipArrayFootprintDefinition& Fp = *FootprintDef();
    return TModelParameters()
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_BodyWidth, Fp.ComponentBodyWidth)
        .Length(cStepParameter_BodyLength, Fp.ComponentBodyLength)
        .Integer(cStepParameter_HullSideType, Pkg.HullType())
        .Length(cStepParameter_LeadWidth, Mean(Pkg.Bmin, Pkg.Bmax))
        .Length(cStepParameter_LeadWidth1, Mean(Pkg.B1min, Pkg.B1max))
        .Length(cStepParameter_LeadLength, Mean(Pkg.Lmin, Pkg.Lmax))
        .Length(cStepParameter_LeadThickness, 0.05L)
        .Length(cStepParameter_Pitch, Fp.Pref)
        .Integer(cStepParameter_PinCount, Pkg.PinCount)
        .Str();
}

namespace {

// The centre of land Position (1..N) along the rows: down the first row from pin 1 at y = 0, up the
// second, so that pin N faces pin 1.
long double LandY(const TChipArrayPackageDefinition& Pkg, long double Pitch, int32_t Position) {
    const int32_t N = Pkg.PinCount;
    const int32_t H = N / 2;
    return Position <= H ? -(Position - 1) * Pitch : -(N - Position) * Pitch;
}

// The outline of the terminations' shape over a box, the assembly's or the body's: drawn on the
// assembly layer while Drawn and the assembly is enabled, and its points collected for the body to
// be extruded over. Arcs add no points.
class THullOutline {
public:
    THullOutline(const HostRef<host::IPCB_LibComponent>& Component, const TChipArrayPackageDefinition& Pkg,
                 const TChipArrayFootprintDefinition& Fp, const TOutline& Box, bool Drawn)
        : FComponent(Component),
          FPkg(Pkg),
          FFp(Fp),
          FDrawn(Drawn && Fp.AssemblyEnabled),
          L(Box.Left),
          R(Box.Right),
          T(Box.Top),
          B(Box.Bottom),
          Li(L + Pkg.Lmax),
          Ri(R - Pkg.Lmax),
          Radius(Pkg.Bmax / 2),
          B1(Pkg.B1max),
          N(Pkg.PinCount),
          H(N / 2) {}

    std::vector<TPoint2f> Trace() {
        switch (FPkg.HullType()) {
            case htFlat:
                Flat();
                break;
            case htConcave:
                Concave();
                break;
            case htConvexE:
                ConvexE();
                break;
            case htConvexS:
                ConvexS();
                break;
        }
        return FPoints;
    }

private:
    void Flat() {
        if (FDrawn) CreateRectangleInComponent(FComponent, FFp.AssemblyLayer, L, T, R, B, FFp.AssemblyWidth);
        Points({{L, T}, {R, T}, {R, B}, {L, B}});
    }

    // Half circles cut into the body at each termination.
    void Concave() {
        Track(L, T, R, T);
        ConcaveSide(L, -90, 90, CountUp(1, H));
        Track(L, B, R, B);
        ConcaveSide(R, 90, -90, CountDown(N, H + 1));
        Points({{L, B}, {R, B}, {R, T}, {L, T}});
    }

    void ConvexE() {
        Track(Li, T, Ri, T);
        ConvexSide(L, Li, T, B, CountUp(1, H));
        Track(Li, B, Ri, B);
        ConvexSide(R, Ri, T, B, CountDown(N, H + 1));
        for (const int32_t I : CountUp(1, H)) BlockPoints(L, Li, LandY(I) + Radius, LandY(I) - Radius);
        Points({{Li, B}, {Ri, B}});
        for (const int32_t I : CountUp(H + 1, N)) BlockPoints(R, Ri, LandY(I) - Radius, LandY(I) + Radius);
        Points({{Ri, T}, {Li, T}});
    }

    // The end blocks B1 high, flush with the ends of the body.
    void ConvexS() {
        Track(L, T, R, T);
        WideEndSide(L, Li, CountUp(2, H - 1));
        Track(L, B, R, B);
        WideEndSide(R, Ri, CountDown(N - 1, H + 2));
        Points({{L, T}, {L, T - B1}, {Li, T - B1}});
        for (const int32_t I : CountUp(2, H - 1)) BlockPoints(L, Li, LandY(I) + Radius, LandY(I) - Radius);
        // The corners come twice, and the first point again at the end, as the outline is traced.
        Points(
            {{Li, B + B1}, {L, B + B1}, {L, B}, {L, B}, {R, B}, {R, B}, {R, B}, {R, B + B1}, {Ri, B + B1}});
        for (const int32_t I : CountUp(H + 2, N - 1))
            BlockPoints(R, Ri, LandY(I) - Radius, LandY(I) + Radius);
        Points({{Ri, T - B1}, {Ri, T - B1}, {R, T - B1}, {R, T}, {R, T}, {L, T}});
    }

    // The body's side at X down from its top, cut round each termination of Positions.
    void ConcaveSide(long double X, long double StartAngle, long double EndAngle,
                     const std::vector<int32_t>& Positions) {
        long double C = T;
        for (const int32_t I : Positions) {
            const long double Y = LandY(I);
            if (FDrawn)
                CreateArcInComponent(FComponent, FFp.AssemblyLayer, X, Y, Radius, StartAngle, EndAngle,
                                     FFp.AssemblyWidth);
            Track(X, C, X, Y + Radius);
            C = Y - Radius;
        }
        Track(X, C, X, B);
    }

    // The body's side at Inner from Top down to Bottom, a block out to Outer at each termination of
    // Positions.
    void ConvexSide(long double Outer, long double Inner, long double Top, long double Bottom,
                    const std::vector<int32_t>& Positions) {
        long double C = Top;
        for (const int32_t I : Positions) {
            const long double Y = LandY(I);
            Track(Inner, C, Inner, Y + Radius);
            Track(Outer, Y + Radius, Inner, Y + Radius);
            Track(Outer, Y + Radius, Outer, Y - Radius);
            Track(Outer, Y - Radius, Inner, Y - Radius);
            C = Y - Radius;
        }
        Track(Inner, C, Inner, Bottom);
    }

    // A side between the wide end blocks at its top and bottom, blocks at Positions between them.
    void WideEndSide(long double Outer, long double Inner, const std::vector<int32_t>& Positions) {
        Track(Outer, T, Outer, T - B1);
        Track(Outer, T - B1, Inner, T - B1);
        ConvexSide(Outer, Inner, T - B1, B + B1, Positions);
        Track(Outer, B + B1, Inner, B + B1);
        Track(Outer, B + B1, Outer, B);
    }

    // A block's corners: from the body's side at From out to Outer, and back to the side at To.
    void BlockPoints(long double Outer, long double Inner, long double From, long double To) {
        Points({{Inner, From}, {Outer, From}, {Outer, To}, {Inner, To}});
    }

    // From..To counting up, or From down to To; none when To lies the other way.
    static std::vector<int32_t> CountUp(int32_t From, int32_t To) {
        std::vector<int32_t> Positions;
        for (int32_t I = From; I <= To; ++I) Positions.push_back(I);
        return Positions;
    }
    static std::vector<int32_t> CountDown(int32_t From, int32_t To) {
        std::vector<int32_t> Positions;
        for (int32_t I = From; I >= To; --I) Positions.push_back(I);
        return Positions;
    }

    long double LandY(int32_t Position) const { return tessaly::LandY(FPkg, FFp.Pref, Position); }

    void Track(long double X1, long double Y1, long double X2, long double Y2) const {
        if (FDrawn) CreateTrackInComponent(FComponent, FFp.AssemblyLayer, X1, Y1, X2, Y2, FFp.AssemblyWidth);
    }

    void Points(std::initializer_list<TPoint2f> More) { FPoints.insert(FPoints.end(), More); }

    const HostRef<host::IPCB_LibComponent>& FComponent;
    const TChipArrayPackageDefinition& FPkg;
    const TChipArrayFootprintDefinition& FFp;
    const bool FDrawn;
    const long double L, R, T, B;  // the box
    const long double Li, Ri;      // the body's sides inside the convex terminations
    const long double Radius, B1;
    const int32_t N, H;
    std::vector<TPoint2f> FPoints;
};

// Where the wide end lands of the ConvexS shape lie, centred on the assembly outline's ends less
// half their width; the other lands follow LandY.
struct TEndLands {
    bool Wide;
    long double Top, Bottom;
};

// Down the first row from pin 1, then down the second from pin N; the wide end lands first in
// each row.
void DrawLands(const TFootprintGenerator_ChipArray& Generator,
               const HostRef<host::IPCB_LibComponent>& PcbComp, const TEndLands& Ends) {
    const TChipArrayPackageDefinition& Pkg = *Generator.PackageDef();
    const TChipArrayFootprintDefinition& Fp = *Generator.FootprintDef();
    const int32_t N = Pkg.PinCount;
    const int32_t H = N / 2;
    const long double C = Fp.Cref;
    HostRef<host::IPCB_Pad> Pad;
    const auto Land = [&](int32_t Position, long double X, long double Y, long double Width) {
        CreatePadInComponent(PcbComp, Fp.PadShape, eV6_TopLayer, X, Y, Width, Fp.Y, 90,
                             IntToStr(Generator.GetPinNumber(Position)), 0, Pad);
    };
    if (Ends.Wide) {
        Land(1, 0, Ends.Top, Fp.X1);
        Land(H, 0, Ends.Bottom, Fp.X1);
    }
    for (int32_t I = Ends.Wide ? 2 : 1; I <= (Ends.Wide ? H - 1 : H); ++I)
        Land(I, 0, LandY(Pkg, Fp.Pref, I), Fp.X);
    if (Ends.Wide) {
        Land(N, C, Ends.Top, Fp.X1);
        Land(H + 1, C, Ends.Bottom, Fp.X1);
    }
    for (int32_t I = Ends.Wide ? N - 1 : N; I >= (Ends.Wide ? H + 2 : H + 1); --I)
        Land(I, C, LandY(Pkg, Fp.Pref, I), Fp.X);
}

// The length of the corner stubs along the rows, which stop 0.3 short of the end lands, and whether
// the ends across the rows keep as much room; no outline at all without both its sizes.
struct TSilkscreenOutline {
    bool Outline;
    long double Stub;
    bool Ends;
};

TSilkscreenOutline SilkscreenOutlineOf(const TChipArrayPackageDefinition& Pkg,
                                       const TChipArrayFootprintDefinition& Fp) {
    const long double RowLength = (Pkg.PinCount / 2 - 1) * Fp.Pref;
    const long double SW = Fp.LineWidth;
    return {Fp.R1ref > 0 && Fp.R2ref > 0, Fp.R2ref / 2 - Fp.X / 2 - RowLength / 2 - SW / 2 - 0.3L,
            Fp.R2ref / 2 - Fp.Y / 2 - RowLength / 2 - SW / 2 - 0.3L > 0};
}

// Corner stubs along the rows, 0.3 short of the end lands, and the ends across the rows, each where
// it has room.
void DrawSilkscreenOutline(const HostRef<host::IPCB_LibComponent>& PcbComp,
                           const TChipArrayPackageDefinition& Pkg, const TChipArrayFootprintDefinition& Fp,
                           const TOutline& S) {
    const TSilkscreenOutline Outline = SilkscreenOutlineOf(Pkg, Fp);
    if (!Outline.Outline) return;
    const long double SW = Fp.LineWidth;
    const auto Track = [&](long double X1, long double Y1, long double X2, long double Y2) {
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, X1, Y1, X2, Y2, SW);
    };
    CreateSideCornerStubsInComponent(PcbComp, eV6_TopOverlay, S, Outline.Stub, SW);
    if (Outline.Ends) {
        Track(S.Left, S.Top, S.Right, S.Top);
        Track(S.Left, S.Bottom, S.Right, S.Bottom);
    }
}

// The pin-1 dot's size and its distances: K from a land's edge beside it, D along the diagonal off
// a land's corner, Beside from the outline's side.
struct TPin1Dot {
    long double Radius, Width, K, D, Beside;
};

TPin1Dot Pin1DotOf(const TChipArrayFootprintDefinition& Fp) {
    TPin1Dot Dot{};
    long double Gap;
    GetPin1DotDimensions(Dot.Radius, Dot.Width, Gap, true);
    Dot.K = Gap + Dot.Radius + Dot.Width / 2;
    Dot.D = std::sqrt(Dot.K * Dot.K / 2);
    Dot.Beside = Fp.LineWidth / 2 + Dot.K;
    return Dot;
}

// The dot of pin 1 in its usual place: by the outline's corner when there are ends across the rows,
// else off the outer corner of the first land.
TPoint2f CornerDotPlace(const TChipArrayFootprintDefinition& Fp, const TPin1Dot& Dot, const TOutline& S,
                        const TEndLands& Ends) {
    if (Fp.R2ref != 0) return Point2f(S.Left - Dot.Beside, S.Top);
    if (Ends.Wide) return Point2f(-(Fp.Y / 2 + Dot.D), Ends.Top + Fp.X1 / 2 + Dot.D);
    return Point2f(-(Fp.Y / 2 + Dot.D), Fp.X / 2 + Dot.D);
}

// The dot follows pin 1: beside its land in a row's middle, off its outer corner (or by the
// outline's corner) at a row's end.
void DrawPin1Dot(const HostRef<host::IPCB_LibComponent>& PcbComp, const TChipArrayPackageDefinition& Pkg,
                 const TChipArrayFootprintDefinition& Fp, const TOutline& S, const TEndLands& Ends,
                 int32_t Pin1) {
    const int32_t N = Pkg.PinCount;
    const int32_t H = N / 2;
    const long double Pitch = Fp.Pref, C = Fp.Cref;
    const bool Outline = Fp.R2ref != 0;
    const TPin1Dot Dot = Pin1DotOf(Fp);
    TPoint2f At = CornerDotPlace(Fp, Dot, S, Ends);
    if (Pin1 > 1 && Pin1 < H) {
        At = Point2f(-Fp.Y / 2 - Dot.K, LandY(Pkg, Pitch, Pin1));
    } else if (Pin1 == H && H > 1) {
        At.y = Outline ? S.Bottom : -Fp.X / 2 - (Pin1 - 1) * Pitch - Dot.D;
    } else if (Pin1 == N) {
        At.x = Outline ? S.Right + Dot.Beside : Dot.D + Fp.Y / 2 + C;
    } else if (Pin1 == H + 1) {
        At = Outline ? Point2f(S.Right + Dot.Beside, S.Bottom)
                     : Point2f(Dot.D + Fp.Y / 2 + C, -Fp.X / 2 - (N - Pin1) * Pitch - Dot.D);
    } else if (Pin1 > H + 1 && Pin1 < N) {
        At = Point2f(Fp.Y / 2 + C + Dot.K, LandY(Pkg, Pitch, Pin1));
    }
    CreateArcInComponent(PcbComp, eV6_TopOverlay, At.x, At.y, Dot.Radius, 0, 360, Dot.Width);
}

}  // namespace

void TFootprintGenerator_ChipArray::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TChipArrayPackageDefinition& Pkg = *PackageDef();
    const TChipArrayFootprintDefinition& Fp = *FootprintDef();
    const long double RowLength = (Pkg.PinCount / 2 - 1) * Fp.Pref;
    SetSilkscreenWidth(Fp.LineWidth);
    const long double OX = Fp.Cref / 2;
    const long double OY = -RowLength / 2;
    SetOriginX(OX);
    SetOriginY(OY);
    // The assembly outline spans the two rows' centres across and the assembly length along them.
    const TOutline Assembly{0, OY + Fp.Bref / 2, Fp.Cref, OY - Fp.Bref / 2};
    const TEndLands Ends{Pkg.HullType() == htConvexS, Assembly.Top - Pkg.B1max / 2,
                         Assembly.Bottom + Pkg.B1max / 2};

    DrawLands(*this, PcbComp, Ends);
    if (Fp.SilkscreenEnabled) {
        const TOutline S = CentredOutline(OX, OY, Fp.R1ref, Fp.R2ref);
        DrawSilkscreenOutline(PcbComp, Pkg, Fp, S);
        DrawPin1Dot(PcbComp, Pkg, Fp, S, Ends, GetPin1Location(Pkg.PinCount));
    }
    DrawCentredCourtyard(PcbComp, Fp, OX, OY);
    // The assembly drawn over its outline; the body extruded over the same shape at its own size.
    THullOutline(PcbComp, Pkg, Fp, Assembly, true).Trace();
    const TOutline BodyBox = CentredOutline(OX, OY, Fp.ComponentBodyWidth, Fp.ComponentBodyLength);
    const std::vector<TPoint2f> Body = THullOutline(PcbComp, Pkg, Fp, BodyBox, false).Trace();
    DrawComponentBodyOverOutline(*this, PcbComp, OX, OY, Body, Pkg.Amin, Pkg.Amax);
}

// The body's sizes that give it none, else its standoff and height, which no step reads together.
std::vector<std::string> TFootprintGenerator_ChipArray::BodyColumns() const {
    const TChipArrayFootprintDefinition& Fp = *FootprintDef();
    std::vector<std::string> Sizes;
    if (!(Fp.ComponentBodyWidth > 0)) Sizes.emplace_back("Emax");
    if (!(Fp.ComponentBodyLength > 0)) Sizes.emplace_back("Dmax");
    return Sizes.empty() ? std::vector<std::string>{"Amin", "Amax"} : Sizes;
}

void TFootprintGenerator_ChipArray::AdoptPackageValues() { FootprintDef()->SetMaxHeight(PackageDef()->Amax); }

std::string TFootprintGenerator_ChipArray::SilkscreenDrawn() const {
    if (!FootprintDef()->SilkscreenEnabled) return "The footprint gets no silkscreen.";
    const TSilkscreenOutline Outline = SilkscreenOutlineOf(*PackageDef(), *FootprintDef());
    if (!Outline.Outline) return "With R1 or R2 at 0 the footprint gets no outline, only the pin-1 dot.";
    const bool Stubs = Outline.Stub > 0;
    if (Stubs && Outline.Ends) return "The footprint gets the outline's corners and ends and the pin-1 dot.";
    if (Stubs)
        return "The footprint gets the outline's corners and the pin-1 dot: its ends would come within 0.3 "
               "mm "
               "of the end pads.";
    if (Outline.Ends)
        return "The footprint gets the outline's ends and the pin-1 dot: its corners would come within 0.3 "
               "mm "
               "of the end pads.";
    return "The footprint gets the pin-1 dot alone: the outline would come within 0.3 mm of the end pads.";
}

}  // namespace tessaly
