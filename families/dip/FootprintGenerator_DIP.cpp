/*
 * Computes and draws the land pattern of a dual in-line through-hole package from one package row.
 * CalculateEverything checks the package values, then runs the steps in order: drill, pad sizes,
 * row distance, assembly box, silkscreen and courtyard. Each step shown here does nothing when its
 * switch is off or the row gave its value. TDIPRows and LeadHoles place the pins; the land check,
 * the pads and the 3D leads all read them. The column methods name the row columns a value came
 * from, so that reports and the column reference point at them.
 */
#include "families/dip/FootprintGenerator_DIP.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/ComponentBodies.h"
#include "core/FamilyChecks.h"
#include "core/FootprintDrawing.h"
#include "core/FootprintPrimitives.h"
#include "core/GridRounding.h"
#include "core/Pin1Markers.h"
#include "core/base/NumberText.h"
#include "families/kits/quad/QuadDrawing.h"
#include "families/kits/throughhole/ThroughHoleChecks.h"
#include "families/kits/throughhole/ThroughHoleDrawing.h"
#include "families/kits/throughhole/ThroughHoleLands.h"

namespace tessaly {

using host::HostRef;

namespace {

// Peg-lead pads for the drills 0.4, 0.5 ... 0.9.
constexpr std::array<long double, 6> cPegLeadPads = {0.7L, 0.85L, 1.0L, 1.15L, 1.35L, 1.5L};
// The first drill in the table, in tenths: index = drill × 10 − 4, so drill 0.6 gives index 2 and
// pad 1.0.
constexpr int cFirstPegLeadDrillTenths = 4;

// The notch in the silkscreen's top side.
constexpr long double cNotchRadius = 0.635L;
constexpr long double cNotchWidth = 0.2L;

using TPackage = TDIPPackageDefinition;

// A peg is drilled as a round lead where it is thinner than 0.01.
constexpr TChainTest<TPackage> cRoundPeg{{"`cmax` below 0.01, 0 or less too (peg leads)",
                                          "a round peg: the drill is `Bmax` + 0.3, whatever `cmin`"},
                                         [](const TPackage& P) { return DrilledAsRoundLead(P.cmax); }};

// Bent leads stand off the body's sides: the body is no wider than the rows less the leads.
constexpr TChainTest<TPackage> cBodyWithinLeads{
    {"`cmin` and `RowSpacing` above 0, `Emax` above `RowSpacing` - 2 x `cmin` (leads bent down at the sides)",
     "the body is `RowSpacing` - 2 x `cmin` wide"},
    [](const TPackage& P) { return P.cmin > 0 && P.RowSpacing > 0 && P.Emax > P.RowSpacing - 2 * P.cmin; }};

}  // namespace

// Follows the width choice in Calc_AssemblyValues, so a report names the columns the assembly box
// actually came from.
std::vector<std::string> TFootprintGenerator_DIP::OutlineColumns() const {
    const TDIPFootprintDefinition& Fp = *FootprintDef();
    if (Fp.AssemblyGiven) return {"A", "B"};
    if (Fp.PackageType == eDIP_Normal && cBodyWithinLeads(*PackageDef()))
        return {"RowSpacing", "cmin", "Dmax"};
    return {"Emax", "Dmax"};
}

// The drill's columns as the row gave them.
std::vector<std::string_view> TFootprintGenerator_DIP::DrillColumns() const {
    const TDIPFootprintDefinition& Fp = *FootprintDef();
    if (Fp.DrillSizeGiven) return {"DrillSize"};
    // A flat peg's drill reads cmin and cmax as well. Round pegs and bent leads name only Bmax.
    if (Fp.PackageType == eDIP_PegLead && !cRoundPeg(*PackageDef())) return {"Bmax", "cmin", "cmax"};
    return {"Bmax"};
}

// Each list follows the calculation it describes. Pads name X or Y when given, plus the drill's
// columns whenever one is computed: X comes from the drill, and Y copies X. Across is Emax for
// pegs and the row distance otherwise, as in the courtyard and silkscreen steps.
TLandColumns TFootprintGenerator_DIP::LandColumns() const {
    const TDIPFootprintDefinition& Fp = *FootprintDef();
    const bool Peg = Fp.PackageType == eDIP_PegLead;
    std::vector<std::string> Pads;
    if (Fp.XrefGiven) Pads.emplace_back("X");
    if (Fp.YrefGiven) Pads.emplace_back("Y");
    if (!Fp.XrefGiven || !Fp.YrefGiven) Pads = WithColumns(Pads, DrillColumns());
    const std::vector<std::string> Rows = {Fp.CrefGiven ? "C" : "RowSpacing"};
    std::vector<std::string> Across = Rows;
    if (Peg) Across = {"Emax"};
    TLandColumns Columns;
    // Example, bent leads with no land value given: the spacing names Pitch, RowSpacing, then the
    // pad columns, here Bmax.
    Columns.Spacing = ColumnList(WithColumns(WithColumns(std::vector<std::string>{"Pitch"}, Rows), Pads));
    std::vector<std::string> Courtyard = WithColumns(std::vector<std::string>{"PinCount", "Pitch"}, Rows);
    Courtyard = WithColumns(WithColumns(Courtyard, Pads), Across);
    Columns.Courtyard =
        ColumnList(WithColumns(Courtyard, std::vector<std::string>{"Dmax", "CYExcess", "V1", "V2"}));
    std::vector<std::string> Silkscreen = Fp.SilkscreenGiven
                                              ? std::vector<std::string>{"R1", "R2"}
                                              : WithColumns(Across, std::vector<std::string>{"Dmax"});
    Silkscreen = WithColumns(WithColumns(Silkscreen, std::vector<std::string>{"PinCount", "Pitch"}), Rows);
    Columns.Silkscreen = ColumnList(WithColumns(Silkscreen, Pads));
    return Columns;
}

// Both tests are listed so that the column reference can show their texts.
std::vector<TChainTestText> TFootprintGenerator_DIP::ChainTests() const {
    return {cRoundPeg, cBodyWithinLeads};
}

std::vector<TPairReading> TFootprintGenerator_DIP::PairReadings() const {
    using enum TPairReadingKind;
    return {
        {"Bmin", "Bmax", eCompared, "`Bmax` by itself sizes the drill"},
        {"cmin", "cmax", eCompared,
         "`cmax` by itself sizes a flat peg's drill, which reads `cmin` only as whether it equals `cmax`; "
         "`cmin` by itself sets the body within bent leads, and its width. Not compared where `cmax` is "
         "below 0.01: a round peg, whatever `cmin`",
         [](const TPackageDefinition& P) { return cRoundPeg(static_cast<const TPackage&>(P)); }},
        {"Emin", "Emax", eCompared,
         "`Emax` by itself sizes the body's width across the rows, but where it is set within bent leads, "
         "and a peg-lead part's silkscreen and courtyard"},
        {"Dmin", "Dmax", eCompared,
         "`Dmax` by itself sizes the body's length along the rows, its outlines and the courtyard"}};
}

// Traces: drill 0.6 gives tenths 6, index 2, pad 1.0. Drill 0.65 rounds to 7 but is 0.5 off, so
// the pad is 0.65 + 0.6 = 1.25. Drill 1.0 gives index 6, past the table, so the pad is 1.6. Drill
// 0.3 gives index −1, so the pad is 0.9.
long double PegLeadPadSize(long double Drill) {
    // A drill that the grid rounding yields (6 x 0.1) counts as its table value (0.6).
    const long double Tenths = Drill * 10;
    const long double Nearest = std::round(Tenths);
    const int Index = static_cast<int>(Nearest) - cFirstPegLeadDrillTenths;
    // The 1e-9 tolerance accepts a drill that is a whole number of tenths up to floating-point
    // error.
    if (std::fabs(Tenths - Nearest) < 1e-9L && Index >= 0 && Index < static_cast<int>(cPegLeadPads.size()))
        return cPegLeadPads[static_cast<size_t>(Index)];
    return Drill + 0.6L;
}

TFootprintGenerator_DIP::TFootprintGenerator_DIP(const std::string& ADefsPrefix,
                                                 const HostRef<host::IExternalForm>& AModelPainter,
                                                 TExternalFormComponent* AModelPainterComponent,
                                                 bool CreateFrames, TStoreMode AStoreMode)
    : TFamilyGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {}

// ---- Calculation ----

bool TFootprintGenerator_DIP::CheckPackageValues() {
    const TDIPPackageDefinition& Pkg = *PackageDef();
    // No check stops the next one, so a single call reports every fault; Passed gives the joint
    // result.
    TValueChecks Checks(*this);
    Checks.PackageRecord(Pkg);
    // Pin 1 is the first of row 1: a single pin has no place.
    Checks.PinCount(Pkg.PinCount, 2, cMaxThroughHolePinCount);
    // The pads are placed at multiples of Pitch, so a Pitch of 0 would put every pad of a row on
    // the same spot.
    Checks.Positive(Pkg.Pitch, "Pitch");
    return Checks.Passed();
}

bool TFootprintGenerator_DIP::CheckLandValues() {
    const TDIPFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    // Each value named by the row's columns it came from.
    const std::vector<std::string_view> Drill = DrillColumns();
    const bool DrillFits = CheckLengthsAndDrill(Checks, Fp, *this, Drill);
    // X is derived from the drill unless given, so a bad X is reported under the drill's columns.
    // Y copies X, so it falls back to X's columns.
    const std::vector<std::string_view> X = Fp.XrefGiven ? std::vector<std::string_view>{"X"} : Drill;
    DrawableSizeFrom(Checks, *this, Fp.Xref, X, "X");
    DrawableSizeFrom(Checks, *this, Fp.Yref, Fp.YrefGiven ? std::vector<std::string_view>{"Y"} : X, "Y");
    // The second pad row lies C from the first: at 0 or less it lies on it or behind it.
    const bool RowsApart =
        Fp.Cref > 0 || RefuseWithReason(*this, Fp.Cref, {Fp.CrefGiven ? "C" : "RowSpacing"}, "C",
                                        [](std::string_view Column, std::string_view) {
                                            return "the distance between the pad rows " +
                                                   std::string(Column) + " must be above 0";
                                        });
    // The holes' spacing is checked only when everything else passed; otherwise HolesApart stays
    // true and only the earlier faults are reported.
    const bool HolesApart = !DrillFits || !RowsApart || !Checks.Passed() ||
                            CheckLeadHolesApart(*this, Fp.DrillSize, LeadHoles(), Drill,
                                                {{"Pitch", PackageDef()->Pitch, {"Pitch"}}},
                                                {{"C", Fp.Cref, {Fp.CrefGiven ? "C" : "RowSpacing"}}});
    return Checks.Passed() && DrillFits && RowsApart && HolesApart;
}

void TFootprintGenerator_DIP::CalculateEverything() {
    // When the package check fails, no step runs and the records keep their values.
    if (!StartChain(CheckPackageValues())) return;
    // The order matters: X reads the drill, Y reads X, and silkscreen and courtyard read C and Y.
    // The courtyard also reads the excess computed just before it.
    Calc_DrillSize();
    Calc_Xref();
    Calc_Yref();
    Calc_Cref();
    Calc_AssemblyValues();
    Calc_BodyFromAssembly(*FootprintDef());
    Calc_SilkscreenValues();
    Calc_CourtyardExcess();
    Calc_CourtyardValues();
    FinishChain();
}

void TFootprintGenerator_DIP::Calc_DrillSize() {
    TDIPFootprintDefinition& Fp = *FootprintDef();
    const TDIPPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprint || Fp.DrillSizeGiven) return;
    // Bent leads are drilled as round leads from Bmax alone.
    if (Fp.PackageType != eDIP_PegLead) {
        Fp.DrillSize = RoundLeadDrill(Pkg.Bmax);
        return;
    }
    // A flat peg's drill reads cmax on its own, and cmin only as whether it equals cmax.
    Fp.DrillSize = FlatLeadDrill(Pkg.Bmax, Pkg.cmin, Pkg.cmax);
}

void TFootprintGenerator_DIP::Calc_Xref() {
    TDIPFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.XrefGiven) return;
    // Example: a bent-lead drill of 0.9 gives 1.5, and a peg drill of 0.6 gives 1.0 from the
    // table.
    Fp.Xref = Fp.PackageType == eDIP_PegLead ? PegLeadPadSize(Fp.DrillSize) : Fp.DrillSize + 0.6L;
}

// Round pads: a given X makes Y too.
void TFootprintGenerator_DIP::Calc_Yref() {
    TDIPFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.YrefGiven) return;
    Fp.Yref = Fp.Xref;
}

void TFootprintGenerator_DIP::Calc_Cref() {
    TDIPFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.CrefGiven) return;
    // Example: RowSpacing 7.62 is already on the 0.01 grid and stays 7.62.
    Fp.Cref = RoundToGrid(PackageDef()->RowSpacing, 0.01L);
}

void TFootprintGenerator_DIP::Calc_AssemblyValues() {
    TDIPFootprintDefinition& Fp = *FootprintDef();
    const TDIPPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateAssembly || Fp.AssemblyGiven) return;
    // Example: RowSpacing 7.62, cmin 0.2 and Emax 7.5 pass the test (7.5 > 7.22), so the width is
    // 7.22 put on the 0.05 grid. With Emax 7.0 the test fails and Emax is used.
    const bool WithinLeads = Fp.PackageType == eDIP_Normal && cBodyWithinLeads(Pkg);
    Fp.Aref = RoundToGrid(WithinLeads ? Pkg.RowSpacing - 2 * Pkg.cmin : Pkg.Emax, 0.05L);
    Fp.Bref = RoundToGrid(Pkg.Dmax, 0.05L);
}

void TFootprintGenerator_DIP::Calc_SilkscreenValues() {
    TDIPFootprintDefinition& Fp = *FootprintDef();
    const TDIPPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    // Between the pad rows, 0.4 clear of each; nothing left (0) when the pads nearly touch.
    Fp.R1ref = Fp.PackageType == eDIP_PegLead ? RoundUpToGrid(Pkg.Emax, 0.1L)
                                              : TruncToGrid(Fp.Cref - Fp.Yref - 0.8L, 0.1L);
    Fp.R2ref = RoundUpToGrid(Pkg.Dmax, 0.1L);
}

void TFootprintGenerator_DIP::Calc_CourtyardValues() {
    TDIPFootprintDefinition& Fp = *FootprintDef();
    const TDIPPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateCourtyard || Fp.CourtyardGiven) return;
    // For bent leads this spans the outer edges of both pad rows. Example: Cref 7.62, Yref 1.6 and
    // CYExcess 0.5 give 9.22 + 1 = 10.22, rounded up to 10.3.
    const long double Across = Fp.PackageType == eDIP_PegLead ? Pkg.Emax : Fp.Cref + Fp.Yref;
    Fp.V1ref = RoundUpToGrid(Across + 2 * Fp.CYExcess, 0.1L);
    Fp.V2ref = RoundUpToGrid(Pkg.Dmax + 2 * Fp.CYExcess, 0.1L);
}

// ---- Drawing ----

namespace {

// Where a pin's pad sits: row 1 runs down from pin 1, row 2 back up to pin N facing pin 1; an odd
// count puts one more pin into row 2.
struct TDIPRows {
    // N counts the pin positions and H those in row 1 (N / 2). Example: N = 7 gives H = 3, so row
    // 2 holds pins 4 to 7.
    int32_t N, H;
    long double P, C;
    long double X(int32_t Pin) const { return Pin <= H ? 0.0L : C; }
    // Example: N = 8, P = 2.54. Pin 4 lies at −7.62 and pin 5 at −(8 − 5) × 2.54 = −7.62, facing
    // it; pin 8 lies at 0, facing pin 1.
    long double Y(int32_t Pin) const { return Pin <= H ? -(Pin - 1) * P : -(N - Pin) * P; }
};

void DrawPads(const TFootprintGenerator_DIP& Generator, const HostRef<host::IPCB_LibComponent>& PcbComp,
              const TDIPFootprintDefinition& Fp) {
    // One pad per lead hole, so absent pins get none, except pin 1.
    for (const TLeadHole& Hole : Generator.LeadHoles())
        CreateThroughHolePad(PcbComp, InLinePadShape(Hole.Pin), Hole.Centre.x, Hole.Centre.y, Fp.Yref,
                             Fp.Xref, 0, IntToStr(Hole.Pin), Fp.DrillSize);
}

// A peg-lead part gets a rectangle and the dot left of its upper left corner; the others the
// outline with the notch in its top side and the dot above pin 1's pad, along the row. Both get the
// outline's pin-1 circle.
void DrawSilkscreen(const HostRef<host::IPCB_LibComponent>& PcbComp, const TDIPFootprintDefinition& Fp,
                    const TOutline& S, long double OX, bool PegLead) {
    const long double W = Fp.SilkscreenWidth;
    if (PegLead) {
        CreateRectangleInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Top, S.Right, S.Bottom, W);
    } else {
        // A half circle centred on the outline's middle; the two top tracks stop at OX ±
        // cNotchRadius to leave its gap.
        CreateArcInComponent(PcbComp, eV6_TopOverlay, OX, S.Top, cNotchRadius, 180, 0, cNotchWidth);
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Top, S.Left, S.Bottom, W);
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Right, S.Top, S.Right, S.Bottom, W);
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Top, OX - cNotchRadius, S.Top, W);
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, OX + cNotchRadius, S.Top, S.Right, S.Top, W);
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Bottom, S.Right, S.Bottom, W);
    }
    long double DotRadius, DotWidth, DotGap;
    GetPin1DotDimensions(DotRadius, DotWidth, DotGap, false);
    if (PegLead)
        CreateArcInComponent(PcbComp, eV6_TopOverlay, S.Left - (W / 2 + DotGap + DotRadius + DotWidth / 2),
                             S.Top + W / 2 - DotWidth / 2 - DotRadius, DotRadius, 0, 360, DotWidth);
    else
        CreateArcInComponent(PcbComp, eV6_TopOverlay, 0, Fp.Xref / 2 + DotGap + DotRadius + DotWidth / 2,
                             DotRadius, 0, 360, DotWidth);
    DrawSilkscreenPin1Circle(PcbComp, Fp, S.Left, S.Top, Fp.R1ref, Fp.R2ref);
}

// Bent leads come out of the body's long sides; pegs go straight down. Then the block, named by
// its heights' and outline's columns.
void DrawBody(const TFootprintGenerator_DIP& Generator, const HostRef<host::IPCB_LibComponent>& PcbComp,
              const TDIPPackageDefinition& Pkg, const TDIPFootprintDefinition& Fp, const TDIPRows& Rows,
              const TOutline& A, bool PegLead) {
    // The columns are found only for a body at fault.
    const auto Block = [&] { return WithColumns(Generator.BodyColumns(), Generator.OutlineColumns()); };
    DrawBodiesOf([&] { return Generator.OutlineColumns(); }, [&] { RequireBodyBox(Fp.Aref, Fp.Bref); });
    for (int32_t Pin = 1; Pin <= Rows.N; ++Pin) {
        // Unlike LeadHoles, an absent pin 1 gets no 3D lead here.
        if (Generator.IsAbsentPin(Pin)) continue;
        const long double X = Rows.X(Pin), Y = Rows.Y(Pin);
        // A bent lead runs from its hole out to the assembly outline's side of its row, left for
        // row 1 and right for row 2. A peg stays at its hole.
        const long double EndX = PegLead ? X : (Pin <= Rows.H ? A.Left : A.Right);
        CreateThroughHoleBodyInComponent(PcbComp, PegLead ? 1 : 0, Fp.ComponentBodyLayer, X, Y, EndX, Y,
                                         Pkg.A1min, Pkg.Amax, Fp.DrillSize, 0, 0, 0);
    }
    DrawBodiesOf(Block, [&] {
        CreateExtrudedBodyInComponent(PcbComp, BlockOutline(A.Left, A.Top, A.Right, A.Bottom), Pkg.A1min,
                                      Pkg.Amax, host::eBoardSide_Top, Fp.ComponentBodyLayer, 0, 0, 0);
    });
}

}  // namespace

std::optional<TPinList> TFootprintGenerator_DIP::PinList() const {
    return TPinList{PackageDef()->PinCount, "AbsentPins", "pin"};
}

// Pin 1 marks the part even where it has no lead.
std::span<const TLeadHole> TFootprintGenerator_DIP::LeadHoles() const {
    // The rows are built from the records at each call, so the holes follow the current Cref and
    // Pitch.
    const TDIPRows Rows{PackageDef()->PinCount, PackageDef()->PinCount / 2, PackageDef()->Pitch,
                        FootprintDef()->Cref};
    // The span returned points into this vector, which the next call on the same thread clears and
    // refills. A caller must not keep the span across another call.
    thread_local std::vector<TLeadHole> Holes;
    Holes.clear();
    // The clamp keeps a negative or oversized count from reserving out of range.
    Holes.reserve(static_cast<size_t>(std::clamp(Rows.N, 0, cMaxThroughHolePinCount)));
    const auto Hole = [&](int32_t Pin) { Holes.push_back({Pin, {Rows.X(Pin), Rows.Y(Pin)}}); };
    Hole(1);
    for (int32_t Pin = 2; Pin <= Rows.H; ++Pin)
        if (!IsAbsentPin(Pin)) Hole(Pin);
    // Example: N = 6 gives holes in the order 1, 2, 3, 6, 5, 4.
    for (int32_t Pin = Rows.N; Pin >= Rows.H + 1; --Pin)
        if (!IsAbsentPin(Pin)) Hole(Pin);
    return Holes;
}

void TFootprintGenerator_DIP::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TDIPPackageDefinition& Pkg = *PackageDef();
    const TDIPFootprintDefinition& Fp = *FootprintDef();
    const bool PegLead = Fp.PackageType == eDIP_PegLead;
    const TDIPRows Rows{Pkg.PinCount, Pkg.PinCount / 2, Pkg.Pitch, Fp.Cref};
    // X is centred between the rows, and Y on row 1's span: pin 1 lies at 0 and pin H at −(H −
    // 1)P. Example: N = 8, P = 2.54 gives OY = −3.81.
    const long double OX = Rows.C / 2;
    const long double OY = -Rows.P * (Rows.H - 1) / 2;
    SetOriginX(OX);
    SetOriginY(OY);

    WarnAbsentPinsNamingNoPad();
    DrawPads(*this, PcbComp, Fp);
    if (Fp.SilkscreenEnabled)
        DrawSilkscreen(PcbComp, Fp, CentredOutline(OX, OY, Fp.R1ref, Fp.R2ref), OX, PegLead);
    const TOutline A = CentredOutline(OX, OY, Fp.Aref, Fp.Bref);
    // Assembly outline and 3D body are drawn only when BodyClearOfOrigin returns true; the
    // courtyard is drawn either way.
    if (BodyClearOfOrigin(A.Left, A.Top, A.Right, A.Bottom, OX, OY)) {
        DrawMarkedAssemblyOutline(PcbComp, Fp, OX, OY);
        if (Fp.ComponentBodyEnabled) DrawBody(*this, PcbComp, Pkg, Fp, Rows, A, PegLead);
    }
    DrawCentredCourtyard(PcbComp, Fp, OX, OY);
}

void TFootprintGenerator_DIP::AdoptPackageValues() {
    // Parses the row's comma list into the footprint's absent pins and takes the height limit from
    // Amax.
    FootprintDef()->AbsentPins() = SplitCommaList(PackageDef()->AbsentPins);
    FootprintDef()->SetMaxHeight(PackageDef()->Amax);
}

}  // namespace tessaly
