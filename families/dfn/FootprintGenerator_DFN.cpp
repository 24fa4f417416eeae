#include "families/dfn/FootprintGenerator_DFN.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "core/ComponentBodies.h"
#include "core/FamilyChecks.h"
#include "core/FootprintDrawing.h"
#include "core/FootprintPrimitives.h"
#include "core/FootprintUtilities.h"
#include "core/GridRounding.h"
#include "core/Ipc7351.h"
#include "core/Pin1Markers.h"
#include "core/RunModeler.h"
#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"
#include "families/kits/nolead/NoLeadKit.h"

namespace tessaly {

using host::HostRef;

namespace {

constexpr const char* cPackageValues = "Enter the required package values.";

constexpr std::array<TPageText, 8> cPageTexts = {{
    {"DFN Package Overall Dimensions", cPackageValues},
    {"DFN Package Pin Dimensions", cPackageValues},
    {"DFN Solder Fillets Dimensions", "Enter the required fillet values."},
    {"DFN Tolerance Dimensions", "Enter the tolerance values."},
    {"DFN Footprint Dimensions", "Enter the footprint values."},
    {"DFN Silkscreen Dimensions", "Enter the silkscreen values."},
    {"DFN Mechanical Dimensions", "Enter the mechanical values."},
    {"DFN Footprint Description", cPage_FootprintDescription.Instructions},
}};

// Every land is on this grid, and the drawing brings a typed land back to it.
constexpr long double cLandGrid = 0.05L;
// A silkscreen line keeps more than this to the outer edge of the pads it faces.
constexpr long double cSilkscreenClearance = 0.3L;

// The large lead's lands are drawn for 2 and 3 leads, the small leads' for 3 and 4.
bool LargeLeadsDrawn(int32_t PinCount) { return PinCount == 2 || PinCount == 3; }
bool SmallLeadsDrawn(int32_t PinCount) { return PinCount == 3 || PinCount == 4; }

// The smallest lead size, the root-sum-square of its range with F and P, and the periphery on both
// sides.
long double Land(const TLengthRange& Lead, long double ToleranceSquares, long double Periphery) {
    const long double LeadRange = Lead.Tolerance();
    return RoundToGrid(Lead.Min + std::sqrt(ToleranceSquares + LeadRange * LeadRange) + 2 * Periphery,
                       cLandGrid);
}

}  // namespace

// ---- Creation ----

TFootprintGenerator_DFN::TFootprintGenerator_DFN(const std::string& ADefsPrefix,
                                                 const HostRef<host::IExternalForm>& AModelPainter,
                                                 TExternalFormComponent* AModelPainterComponent,
                                                 bool CreateFrames, TStoreMode AStoreMode)
    : TFamilyGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    SetPrefix(DefsPrefix());
    FFrames.assign(cPageTexts.size(), TFrameInfo{});
    SetPadShape(host::eRectangular);
    if (CreateFrames) SetFrameTexts(cPageTexts);
    // Replaced by the first calculation while the name switch is on.
    SetFootprint("DFN3127P600-8N");
    if (CreateFrames) CreatePages("DFN");
}

std::span<const TPageText> TFootprintGenerator_DFN::PageTexts() { return cPageTexts; }

std::string TFootprintGenerator_DFN::GetGeneratorName() { return "DFN"; }

std::string TFootprintGenerator_DFN::GetGeneratorDescription() { return "Dual Flat No-lead"; }

std::string TFootprintGenerator_DFN::GetIncludedPackages() { return "DFN"; }

std::unique_ptr<QImage> TFootprintGenerator_DFN::GetState_PackageBitmap() {
    return LoadPackageBitmap("DFN_PACKAGE_BITMAP");
}

// ---- Checks ----

bool TFootprintGenerator_DFN::CheckPackageValues() {
    const TDFNPackageDefinition& Pkg = *PackageDef();
    TValueChecks Checks(*this);
    Checks.PackageRecord(Pkg);
    Checks.PinCount(Pkg.PinCount, cMinDFNPinCount, cMaxDFNPinCount);
    Checks.Positive(Pkg.e1, "e1");
    // Two leads of a column would lie on each other.
    if (Pkg.PinCount > cMinDFNPinCount) Checks.Positive(Pkg.e, "e");
    // The body stands on the board from its standoff up to its height: below it, it would sink into
    // the board.
    bool HeightsAboveBoard = Checks.NotNegative("Amax", Pkg.Amax);
    HeightsAboveBoard = Checks.NotNegative("A1min", Pkg.A1min) && HeightsAboveBoard;
    Checks.DensityLevel(Pkg.DensityLevel);
    return Checks.Passed() && HeightsAboveBoard;
}

bool TFootprintGenerator_DFN::CheckLandValues() {
    const TDFNPackageDefinition& Pkg = *PackageDef();
    const TDFNFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    if (!Checks.PinCount(Pkg.PinCount, cMinDFNPinCount, cMaxDFNPinCount)) return false;
    // The lands as the drawing rounds them; the ones the package type does not draw may be anything.
    const auto Drawn = [&Checks](long double Value, const char* Field) {
        const long double Drawn = RoundToGrid(Value, cLandGrid);
        if (!IsDrawableSize(Drawn)) Checks.Refuse(Value, Field, UndrawableSizeReason(Drawn));
    };
    if (LargeLeadsDrawn(Pkg.PinCount)) {
        Drawn(Fp.E2tref, "X2");
        Drawn(Fp.D2tref, "Y2");
    }
    // Calculated, the pad distances are the package's pitches: named by their columns.
    const bool Copied = Fp.CalculateFootprint;
    if (SmallLeadsDrawn(Pkg.PinCount)) {
        Drawn(Fp.X1, "X1");
        Drawn(Fp.Y1, "Y1");
        Checks.DrawableSize(Fp.C, Copied ? "e" : "C");
    }
    Checks.DrawableSize(Fp.C1, Copied ? "e1" : "C1");
    Checks.HostLengths({{"C2", Fp.C2},
                        {"R1", Fp.R1ref},
                        {"R2", Fp.R2ref},
                        {"V1", Fp.V1ref},
                        {"V2", Fp.V2ref},
                        {"A", Fp.Aref},
                        {"B", Fp.Bref}});
    return Checks.Passed();
}

// ---- Calculation ----

// A first name and description from the letter of the run before; the ones at the end stand. The
// silkscreen copies the assembly outline before it is taken again.
void TFootprintGenerator_DFN::CalculateEverything() {
    if (!StartChain(CheckPackageValues())) return;

    Calc_AssemblyValues();
    CalculateFootprintName();
    CalculateFootprintDescription();
    GetState_FilletValues(PackageDef()->DensityLevel);
    Calc_DefaultTolerances();
    Calc_CourtyardExcess();
    Calc_LandValues();
    Calc_SilkscreenValues();
    Calc_AssemblyValues();
    Calc_CourtyardValues();
    Calc_ComponentBodyValues();
    CalculateFootprintName();
    CalculateFootprintDescription();
    SetSilkscreenEnabled(true);
    FinishChain();
}

bool TFootprintGenerator_DFN::GetState_FilletValues(int32_t DensityLevel) {
    if (!IsValidDensityLevel(DensityLevel)) return false;
    if (FootprintDef()->CalculateFootprintValuesFromFillets)
        ApplyPeripheryGoal(PackageDef()->Periphery, DensityLevel);
    SetPrefix("DFN");
    FootprintDef()->DensityLevel = DensityLevelLetter(DensityLevel);
    return true;
}

// The maximum body, on the 0.01 grid.
void TFootprintGenerator_DFN::Calc_AssemblyValues() {
    const TDFNPackageDefinition& Pkg = *PackageDef();
    tessaly::Calc_AssemblyValues(*FootprintDef(), Pkg.Emax, Pkg.Dmax, 0.01L);
}

// Every land of both lead sizes, whichever the package type draws; a changed package type recomputes
// them even while the user's stand.
void TFootprintGenerator_DFN::Calc_LandValues() {
    const TDFNPackageDefinition& Pkg = *PackageDef();
    TDFNFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint && !Fp.PackageTypeChanged) return;
    Fp.C1 = Pkg.e1;
    Fp.C2 = Pkg.e2;
    Fp.C = Pkg.e;
    const long double T = Pkg.F * Pkg.F + Pkg.P * Pkg.P;
    // Each land takes its lead's minimum beside the lead's tolerance: the chain compared the pairs as
    // it started (PairReadings).
    Fp.E2tref = Land({Pkg.L2min, Pkg.L2max}, T, Pkg.Periphery);
    Fp.D2tref = Land({Pkg.b2min, Pkg.b2max}, T, Pkg.Periphery);
    Fp.X1 = Land({Pkg.b1min, Pkg.b1max}, T, Pkg.Periphery);
    Fp.Y1 = Land({Pkg.L1min, Pkg.L1max}, T, Pkg.Periphery);
}

// The assembly outline; the drawing leaves out the edges too close to the pads.
void TFootprintGenerator_DFN::Calc_SilkscreenValues() {
    TDFNFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    Fp.R1ref = Fp.Aref;
    Fp.R2ref = Fp.Bref;
}

// Around the silkscreen outline, not rounded; the lands do not enter it.
void TFootprintGenerator_DFN::Calc_CourtyardValues() {
    TDFNFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateCourtyard || Fp.CourtyardGiven) return;
    Fp.V1ref = Fp.R1ref + 2 * Fp.CYExcess;
    Fp.V2ref = Fp.R2ref + 2 * Fp.CYExcess;
}

void TFootprintGenerator_DFN::Calc_ComponentBodyValues() {
    const TDFNPackageDefinition& Pkg = *PackageDef();
    TDFNFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateComponentBody) return;
    Fp.ComponentBodyWidth = RoundToGrid(Pkg.Emax, 0.01L);
    Fp.ComponentBodyLength = RoundToGrid(Pkg.Dmax, 0.01L);
}

std::vector<TPairReading> TFootprintGenerator_DFN::PairReadings() const {
    using enum TPairReadingKind;
    return {
        {"Emin", "Emax", eCompared,
         "`Emax` by itself sizes the body, its outlines and the courtyard; the name and description read the "
         "pair's mean"},
        cNoLeadBodyLengthPair,
        {"b1min", "b1max", eCompared,
         "`b1min` is read on its own beside the tolerance of b1, for the small leads' land X1, drawn for 3 "
         "and 4 leads"},
        {"L1min", "L1max", eCompared,
         "`L1min` is read on its own beside the tolerance of L1, for the small leads' land Y1, drawn for 3 "
         "and 4 leads"},
        {"b2min", "b2max", eCompared,
         "`b2min` is read on its own beside the tolerance of b2, for the large lead's land Y2, drawn for 2 "
         "and 3 leads"},
        {"L2min", "L2max", eCompared,
         "`L2min` is read on its own beside the tolerance of L2, for the large lead's land X2, drawn for 2 "
         "and 3 leads"},
        {"Amin", "Amax", eCompared,
         "`Amax` by itself is the height: of the footprint, its name and its 3D body; `Amin` is not read"},
        {"A1min", "A1max", eCompared,
         "`A1min` by itself is the standoff the 3D body stands on; `A1max` is not read"},
    };
}

// ---- Name and description ----

// The column pitch, the mean body width and the height in hundredths; the letter of the pattern's
// last density step.
void TFootprintGenerator_DFN::CalculateFootprintName() {
    const TDFNPackageDefinition& Pkg = *PackageDef();
    TDFNFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    const long double Width = Unordered(Pkg.Emin, Pkg.Emax).Mean();
    Fp.Footprint = "DFN" + IntToStr(Hundredths(Pkg.e1)) + "P" + IntToStr(Hundredths(Width)) + "X" +
                   IntToStr(Hundredths(Pkg.Amax)) + "-" + IntToStr(NamedPads()->Count()) + Fp.DensityLevel;
}

void TFootprintGenerator_DFN::CalculateFootprintDescription() {
    const TDFNPackageDefinition& Pkg = *PackageDef();
    TDFNFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    // The body length by width.
    const long double Length = Unordered(Pkg.Dmin, Pkg.Dmax).Mean();
    const long double Width = Unordered(Pkg.Emin, Pkg.Emax).Mean();
    Fp.Description = LeadedPackageDescription(Prefix(), NamedPads()->Leads, Length, Width, "", Pkg.e1, "",
                                              Pkg.DensityLevel);
}

std::optional<TNamedPads> TFootprintGenerator_DFN::NamedPads() const {
    return TNamedPads{.Leads = PackageDef()->PinCount, .Columns = "PinCount"};
}

// ---- Drawing ----

std::string TFootprintGenerator_DFN::GetModelParameters() {
    const TDFNPackageDefinition& Pkg = *PackageDef();
    return TModelParameters()
        .Length(cStepParameter_BodyWidth, Pkg.Emax)
        .Length(cStepParameter_BodyLength, Pkg.Dmax)
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_StandoffHeight, Pkg.A1min)
        .Length(cStepParameter_LeadLength, Pkg.L1max)
        .Length(cStepParameter_LeadPullBack, Pkg.L2max)
        .Length(cStepParameter_LeadWidth, Pkg.b1max)
        .Length(cStepParameter_LeadWidth1, Pkg.b2max)
        .Length(cStepParameter_Pitch, Pkg.e1)
        .Length(cStepParameter_PitchE, Pkg.e)
        .Length(cStepParameter_PitchD, Pkg.e2)
        .Length(cStepParameter_PinCount, Pkg.PinCount)  // the modeler reads it as a real
        .Str();
}

namespace {

// One pad from O: its name, centre, the size passed and its extent along x and y once turned.
struct TDFNPad {
    const char* Name;
    long double X, Y, XSize, YSize, Rotation;
    long double Width() const { return Rotation == 0 ? XSize : YSize; }
    long double Height() const { return Rotation == 0 ? YSize : XSize; }
};

// Pin 1 is the upper (or only) pad of the left column: down the left column, up the right one. A
// land typed on the footprint page is drawn on the grid all the same; a small lead's land lies
// turned (Y1 along x, X1 along y). In the order they are drawn.
std::vector<TDFNPad> PadsOf(const TDFNPackageDefinition& Pkg, const TDFNFootprintDefinition& Fp) {
    const long double X1r = RoundToGrid(Fp.X1, cLandGrid), Y1r = RoundToGrid(Fp.Y1, cLandGrid);
    const long double X2r = RoundToGrid(Fp.E2tref, cLandGrid), Y2r = RoundToGrid(Fp.D2tref, cLandGrid);
    const long double C = Fp.C, C1 = Fp.C1, C2 = Fp.C2;
    const auto Pad = [&](const char* Name, long double X, long double Y, bool Large) {
        return Large ? TDFNPad{Name, X, Y, X2r, Y2r, 0} : TDFNPad{Name, X, Y, X1r, Y1r, 90};
    };
    switch (Pkg.PinCount) {
        case 2:
            return {Pad("2", C2, 0, true), Pad("1", C2 - C1, 0, true)};
        case 3:
            return {Pad("3", C2, 0, true), Pad("2", C2 - C1, -C / 2, false), Pad("1", C2 - C1, C / 2, false)};
        case 4:
            return {Pad("2", C2 - C1, -C / 2, false), Pad("1", C2 - C1, C / 2, false),
                    Pad("3", C2, -C / 2, false), Pad("4", C2, C / 2, false)};
        default:
            return {};
    }
}

void DrawPads(const HostRef<host::IPCB_LibComponent>& PcbComp, std::span<const TDFNPad> Pads,
              const TDFNFootprintDefinition& Fp, long double OX, long double OY) {
    for (const TDFNPad& Pad : Pads) {
        HostRef<host::IPCB_Pad> NewPad;
        CreatePadInComponent(PcbComp, Fp.PadShape, eV6_TopLayer, OX + Pad.X, OY + Pad.Y, Pad.XSize, Pad.YSize,
                             Pad.Rotation, Pad.Name, 0, NewPad);
    }
}

// Which edges of the silkscreen outline keep their clearance to the lands: the sides, the ends.
std::pair<bool, bool> SilkscreenEdges(const TDFNPackageDefinition& Pkg, const TDFNFootprintDefinition& Fp) {
    const long double W = Fp.SilkscreenWidth;
    const long double X1 = Fp.X1, Y1 = Fp.Y1, X2 = Fp.E2tref, Y2 = Fp.D2tref;
    const long double C = Fp.C, C1 = Fp.C1, C2 = Fp.C2;
    const long double H = (Fp.R1ref - W) / 2;  // from O to the inner edge of a side line
    const long double V = (Fp.R2ref - W) / 2;  // to the inner edge of the top or bottom line
    const long double Clear = cSilkscreenClearance;
    switch (Pkg.PinCount) {
        case 2:
            return {H > C1 - C2 + X2 / 2 + Clear && H > C2 + X2 / 2 + Clear, Fp.R2ref - W > Y2 + 2 * Clear};
        case 3:
            return {H > C1 - C2 + Y1 / 2 + Clear && H > C2 + X2 / 2 + Clear,
                    V > C / 2 + X1 / 2 + Clear && V > Y2 / 2 + Clear};
        case 4:
            return {Fp.R1ref - W > C1 + Y1 + 2 * Clear, Fp.R2ref - W > C + X1 + 2 * Clear};
        default:
            return {true, true};
    }
}

// The pin-1 dot: W / 2 + 0.3 above the top-left corner of the outline around O.
struct TPin1Dot {
    long double X, Y, Radius, Width;
};

TPin1Dot Pin1Dot(const TDFNFootprintDefinition& Fp, long double OX, long double OY) {
    const TOutline S = CentredOutline(OX, OY, Fp.R1ref, Fp.R2ref);
    long double Radius, Width, Gap;
    GetPin1DotDimensions(Radius, Width, Gap, true);
    return {S.Left, S.Top + Fp.SilkscreenWidth / 2 + Gap + Radius + Width / 2, Radius, Width};
}

// The edges that keep their clearance, and the dot over the outline's top-left corner whatever
// edges were drawn.
void DrawSilkscreen(const HostRef<host::IPCB_LibComponent>& PcbComp, const TDFNPackageDefinition& Pkg,
                    const TDFNFootprintDefinition& Fp, long double OX, long double OY) {
    const long double W = Fp.SilkscreenWidth;
    const auto [Sides, Ends] = SilkscreenEdges(Pkg, Fp);
    const TOutline S = CentredOutline(OX, OY, Fp.R1ref, Fp.R2ref);
    if (Ends) {
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Top, S.Right, S.Top, W);
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Bottom, S.Right, S.Bottom, W);
    }
    if (Sides) {
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Top, S.Left, S.Bottom, W);
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Right, S.Top, S.Right, S.Bottom, W);
    }
    const TPin1Dot Dot = Pin1Dot(Fp, OX, OY);
    CreateArcInComponent(PcbComp, eV6_TopOverlay, Dot.X, Dot.Y, Dot.Radius, 0, 360, Dot.Width);
}

}  // namespace

void TFootprintGenerator_DFN::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TDFNPackageDefinition& Pkg = *PackageDef();
    const TDFNFootprintDefinition& Fp = *FootprintDef();
    const long double OX = Fp.Aref / 2;
    const long double OY = Fp.Bref / 2;
    SetOriginX(OX);
    SetOriginY(OY);

    const std::vector<TDFNPad> Pads = PadsOf(Pkg, Fp);
    DrawPads(PcbComp, Pads, Fp, OX, OY);
    if (Fp.SilkscreenEnabled) DrawSilkscreen(PcbComp, Pkg, Fp, OX, OY);
    DrawCentredCourtyard(PcbComp, Fp, OX, OY);
    DrawCentredAssemblyOutline(PcbComp, Fp, OX, OY, Fp.Aref, Fp.Bref);
    DrawBodiesOf([&] { return NoLeadBodyFaultColumns(Fp, "Emax", "Dmax"); },
                 [&] { DrawCentredComponentBody(*this, PcbComp, OX, OY, Pkg.A1min, Pkg.Amax); });
}

// Two large leads lie side by side e1 apart, along their length L2; small leads stand e apart in a
// column, across their width b1, and e1 from the column or the large lead beside them, along their
// length L1; beside small leads, the large lead's width b2 counts too. The pattern sits e2 off the
// body's centre, which the courtyard is drawn around.
TLandColumns TFootprintGenerator_DFN::LandColumns() const {
    const int32_t Pins = PackageDef()->PinCount;
    const bool Small = SmallLeadsDrawn(Pins), Large = LargeLeadsDrawn(Pins);
    std::string Spacing = Small ? "e, e1, b1min, b1max, L1min, L1max" : "e1";
    if (Large) Spacing += Small ? ", b2min, b2max, L2min, L2max" : ", L2min, L2max";
    std::string Lands = "e1, e2";
    if (Small) Lands += ", e, b1min, b1max, L1min, L1max";
    if (Large) Lands += ", b2min, b2max, L2min, L2max";
    return {Spacing, "Emax, Dmax, " + Lands, "Emax, Dmax"};
}

// The least height and the greatest standoff are kept only: the body stands from A1min to Amax.
std::vector<std::string> TFootprintGenerator_DFN::BodyColumns() const { return {"Amax", "A1min"}; }

void TFootprintGenerator_DFN::AdoptPackageValues() { FootprintDef()->SetMaxHeight(PackageDef()->Amax); }

std::string TFootprintGenerator_DFN::SilkscreenDrawn() const {
    const auto [Sides, Ends] = SilkscreenEdges(*PackageDef(), *FootprintDef());
    if (Sides && Ends) return "The footprint gets the whole outline and the pin-1 dot.";
    if (Sides)
        return "The footprint gets the outline's sides and the pin-1 dot: its top and bottom would come "
               "within 0.3 mm of the pads.";
    if (Ends)
        return "The footprint gets the outline's top and bottom and the pin-1 dot: its sides would come "
               "within 0.3 mm of the pads.";
    return "The footprint gets the pin-1 dot alone: every edge of the outline would come within 0.3 mm of "
           "the pads.";
}

}  // namespace tessaly
