#include "families/sot143_343/FootprintGenerator_SOT143_343.h"

#include <QImage>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "core/ComponentBodies.h"
#include "core/Coordinates.h"
#include "core/FamilyChecks.h"
#include "core/FamilySteps.h"
#include "core/FieldText.h"
#include "core/FootprintDrawing.h"
#include "core/FootprintOutput.h"
#include "core/FootprintPrimitives.h"
#include "core/FootprintUtilities.h"
#include "core/GridRounding.h"
#include "core/Ipc7351.h"
#include "core/MessageManager.h"
#include "core/Pin1Markers.h"
#include "core/RunModeler.h"
#include "core/base/NumberText.h"
#include "families/kits/dualrow/BodyColumns.h"
#include "families/kits/dualrow/SOTPageTexts.h"

namespace tessaly {

using host::HostRef;

namespace {

// The columns the pad length Y and the distance of the rows are calculated from: the spans, the
// body width G is trimmed to, the goals; those of the thin and the large leads' pad widths; and
// those that place the pads along the rows.
const TColumnNames cRowDistanceColumns = {"Emin",  "Emax",  "Lmin", "Lmax", "E1max", "A",
                                          "JTmin", "JHmin", "F",    "P",    "Z",     "G"};
const TColumnNames cPadWidthColumns = {"Bmin", "Bmax", "JS1min", "F", "P"};
const TColumnNames cLargePadWidthColumns = {"B2min", "B2max", "JS2min", "F", "P"};
const TColumnNames cPitchColumns = {"Pitch", "Pitch1", "PitchOffset", "LargePinLocation"};

// Indexed by CompSubType.
constexpr std::array<const char*, 2> cVariantNames = {"SOT143", "SOT343"};

// Positions, in the drawing's order.
enum : size_t { ePositionA = 0, ePositionB = 1, ePositionC = 2, ePositionD = 3 };

}  // namespace

// ---- Creation ----

TFootprintGenerator_SOT143_343::TFootprintGenerator_SOT143_343(
    const std::string& ADefsPrefix, const HostRef<host::IExternalForm>& AModelPainter,
    TExternalFormComponent* AModelPainterComponent, bool CreateFrames, TStoreMode AStoreMode)
    : TDualRowGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    SetUpPages(SOTPageTexts(false), "SOT143/343", "SOT143_343127P600-8N", "SOT143_343", CreateFrames);
}

// ---- Texts and pages ----

std::string TFootprintGenerator_SOT143_343::GetGeneratorName() { return "SOT143/343"; }

std::string TFootprintGenerator_SOT143_343::GetGeneratorDescription() { return "Small Outline Transistor"; }

std::string TFootprintGenerator_SOT143_343::GetIncludedPackages() { return "SOT143, SOT343"; }

std::unique_ptr<QImage> TFootprintGenerator_SOT143_343::GetState_PackageBitmap() {
    return LoadPackageBitmap("SOT143_343_PACKAGE_BITMAP");
}

// ---- Calculation ----

std::vector<TPairReading> TFootprintGenerator_SOT143_343::PairReadings() const {
    return SOTPairReadings(
        cSOTLeadLengthReading,
        {{"E1min", "E1max", TPairReadingKind::eCompared,
          "`E1max` by itself sizes the body and its outlines; the inner land span G is trimmed to it"},
         {"B2min", "B2max", TPairReadingKind::eCompared,
          "`B2min` is read on its own beside the tolerance of B2, for the large leads' pad "
          "width X2"}});
}

// The lands are placed from the lead span and the lead length on the two pitches (the second
// perhaps from the pitch offset), and G is trimmed to the body width (E1max, or the assembly width
// A given); the large leads' lands are sized from B2.
TLandColumns TFootprintGenerator_SOT143_343::LandColumns() const {
    static const TLandColumns Columns =
        DualRowLandColumns(JoinedColumns({cPitchColumns,
                                          cRowDistanceColumns,
                                          cPadWidthColumns,
                                          cLargePadWidthColumns,
                                          {"X", "X2", "Y", "C"}}),
                           JoinedColumns({cPitchColumns,
                                          cPadWidthColumns,
                                          cLargePadWidthColumns,
                                          {"Dmax", "X", "X2", "Y", "C", "Z", "G", "V1", "V2", "CYExcess"}}),
                           {"Dmax", "R1", "R2"});
    return Columns;
}

TDualRowInputs TFootprintGenerator_SOT143_343::LandInputs() const {
    const TSOT143_343PackageDefinition& Pkg = *PackageDef();
    // The thin leads' side goal for X (the large leads: Calc_X2max); the courtyard rounded up in
    // tenths.
    return {.OuterSpanMin = Pkg.Emin,
            .OuterSpanTolerance = Pkg.CE,
            .LeadLengthMax = Pkg.Lmax,
            .SideGoal = Pkg.JS1min,
            .PadWidthGrid = 0.05L,
            .BodyWidthMax = Pkg.E1max,
            .OutlineGrid = 0.01L,
            .CourtyardRounding = eCourtyardLength_UpInTenths};
}

bool TFootprintGenerator_SOT143_343::CheckPackageValues() {
    const TSOT143_343PackageDefinition& Pkg = *PackageDef();
    TValueChecks Checks(*this);
    Checks.PackageRecord(Pkg);
    Checks.PinCount(Pkg.Nref, cSOT143_343PinCount, cSOT143_343PinCount);
    Checks.Positive(Pkg.Pitch, "Pitch");
    Checks.DensityLevel(Pkg.DensityLevel);
    if (Pkg.CompSubType != eSOT143_343SubType_SOT143 && Pkg.CompSubType != eSOT143_343SubType_SOT343)
        Checks.Refuse(Pkg.CompSubType, "CompSubType", "a SOT143 (0) or a SOT343 (1) is accepted");
    return Checks.Passed();
}

bool TFootprintGenerator_SOT143_343::CheckLandValues() {
    const TSOT143_343FootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    // Pads of no size, columns that cross, or a large lead on the wrong side of its neighbour.
    // The pitches the pads are drawn with: the row's on their grid, the secondary one perhaps from the
    // pitch offset.
    Checks.DrawableSize(Fp.Pref, "Pitch");
    Checks.DrawableSize(Fp.P1ref, Fp.CalculateSecondaryPitch ? "PitchOffset" : "Pitch1");
    // A pad size is the row's where it gives one, the user's where the pages do not calculate it.
    const bool Typed = !Fp.CalculateFootprint;
    bool PadsSized =
        CheckPadSize(Checks, Fp.Xmax, Fp.XmaxGiven || Typed, "X", "The pad width X", cPadWidthColumns);
    PadsSized =
        CheckPadSize(Checks, Fp.Yref, Fp.YrefGiven || Typed, "Y", "The pad length Y", cRowDistanceColumns) &&
        PadsSized;
    PadsSized = CheckPadSize(Checks, Fp.X2max, Fp.X2maxGiven || Typed, "X2", "The large leads' pad width X2",
                             cLargePadWidthColumns) &&
                PadsSized;
    PadsSized = CheckPadSize(Checks, Fp.Cref, Fp.CrefGiven || Typed, "C", "The distance of the rows C",
                             cRowDistanceColumns) &&
                PadsSized;
    return Checks.Passed() && PadsSized;
}

void TFootprintGenerator_SOT143_343::CalculateEverything() {
    if (!StartChain(CheckPackageValues())) return;

    Calc_RoundPitch();
    Calc_SecondaryPitch();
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
    Calc_X2max();
    Calc_Yref();
    Calc_Cref();
    Calc_SilkscreenValues();
    Calc_AssemblyValues();
    Calc_CourtyardValues();
    Calc_ComponentBodyValues();
    CalculateFootprintName();
    CalculateFootprintDescription();
    // The generator's enable flags are the footprint record's own; only the silkscreen is forced on.
    SetSilkscreenEnabled(true);
    FinishChain();
}

bool TFootprintGenerator_SOT143_343::GetState_FilletValues(int32_t DensityLevel) {
    if (!TValueChecks(*this).DensityLevel(DensityLevel)) return false;
    TSOT143_343PackageDefinition& Pkg = *PackageDef();
    if (FootprintDef()->CalculateFootprintValuesFromFillets) {
        const TFilletGoalRow& Row = GullWingFilletGoals[static_cast<size_t>(DensityLevel)];
        Pkg.JTmin = Row.Toe;
        Pkg.JHmin = Row.Heel;
        Pkg.JS1min = Row.Side;
        Pkg.JS2min = Pkg.JS1min;
    }
    SetPrefix("SOT");
    FootprintDef()->DensityLevel = DensityLevelLetter(DensityLevel);
    return true;
}

// A Pitch1 derived from the pitch offset is rounded here only when the fillet goals are
// calculated: this step runs again inside Calc_ValuesFromFillets.
void TFootprintGenerator_SOT143_343::Calc_RoundPitch() {
    TSOT143_343PackageDefinition& Pkg = *PackageDef();
    TSOT143_343FootprintDefinition& Fp = *FootprintDef();
    Pkg.Pitch = RoundToGrid(Pkg.Pitch, 0.05L);
    Fp.Pref = Pkg.Pitch;
    Pkg.Pitch1 = RoundToGrid(Pkg.Pitch1, 0.05L);
    Fp.P1ref = Pkg.Pitch1;
}

void TFootprintGenerator_SOT143_343::Calc_SecondaryPitch() {
    TSOT143_343PackageDefinition& Pkg = *PackageDef();
    TSOT143_343FootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateSecondaryPitch) return;
    Pkg.Pitch1 = Pkg.Pitch - Pkg.E2;
    Fp.P1ref = Pkg.Pitch1;
}

void TFootprintGenerator_SOT143_343::Calc_CompTolerances() {
    TSOT143_343PackageDefinition& Pkg = *PackageDef();
    if (!FootprintDef()->CalculateCompTolerances) return;
    const TSOT143_343FootprintDefinition& Fp = *FootprintDef();
    Pkg.CE = OuterSpanTolerance(Pkg.Emin, Pkg.Emax);
    Pkg.CS = HeelSpacingTolerance(Pkg.CE, LeadLengthTolerance(Pkg.Lmin, Pkg.Lmax));
    Pkg.CB = LeadWidthTolerance(Pkg.Bmin, Pkg.Bmax, Fp.XmaxGiven);
    Pkg.CB2 = LeadWidthTolerance(Pkg.B2min, Pkg.B2max, Fp.X2maxGiven);
}

void TFootprintGenerator_SOT143_343::Calc_X2max() {
    TSOT143_343FootprintDefinition& Fp = *FootprintDef();
    const TSOT143_343PackageDefinition& Pkg = *PackageDef();
    tessaly::Calc_Xmax(Fp.X2max, Fp.X2maxGiven, Fp, Pkg.B2min, Pkg.JS2min, Pkg.CB2, Pkg, 0.05L);
}

void TFootprintGenerator_SOT143_343::Calc_SilkscreenValues() {
    TSOT143_343FootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    Fp.R1ref = RoundToGrid(PackageDef()->E1max, 0.1L);
    Fp.R2ref = RoundToGrid(PackageDef()->Dmax, 0.1L);
}

// With the tolerances and courtyard excess as they stand before the defaults are applied; the
// main chain computes the land values again afterwards.
void TFootprintGenerator_SOT143_343::Calc_ValuesFromFillets() {
    if (!FootprintDef()->CalculateFootprintValuesFromFillets) return;
    Calc_RoundPitch();
    Calc_Zmax();
    Calc_Gmin();
    Calc_Xmax();
    Calc_X2max();
    Calc_Yref();
    Calc_Cref();
    Calc_SilkscreenValues();
    Calc_CourtyardValues();
}

void TFootprintGenerator_SOT143_343::CalculateFootprintName() {
    TSOT143_343FootprintDefinition& Fp = *FootprintDef();
    const TSOT143_343PackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    // The literal family letters, whatever the prefix holds.
    Fp.Footprint =
        SOTFootprintName("SOT", Pkg, Unordered(Pkg.Emin, Pkg.Emax), NamedPads()->Count(), Fp.DensityLevel);
}

void TFootprintGenerator_SOT143_343::CalculateFootprintDescription() {
    TSOT143_343FootprintDefinition& Fp = *FootprintDef();
    const TSOT143_343PackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    if (!IsValidDensityLevel(Pkg.DensityLevel) || Pkg.CompSubType < 0 ||
        Pkg.CompSubType >= static_cast<int32_t>(cVariantNames.size()))
        return;  // refused by the package check before any description is made
    Fp.Description =
        SOTDescription(cVariantNames[static_cast<size_t>(Pkg.CompSubType)], Pkg,
                       Unordered(Pkg.Dmin, Pkg.Dmax), Unordered(Pkg.Emin, Pkg.Emax), NamedPads()->Leads);
}

std::optional<TNamedPads> TFootprintGenerator_SOT143_343::NamedPads() const {
    return TNamedPads{.Leads = PackageDef()->Nref};
}

// ---- Drawing ----

std::string TFootprintGenerator_SOT143_343::GetModelParameters() {
    const TSOT143_343PackageDefinition& Pkg = *PackageDef();
    const TSOT143_343FootprintDefinition& Fp = *FootprintDef();
    // The positions (1 = A ... 4 = D) that are marked large, not their pin numbers.
    std::string LargePins;
    for (size_t I = 0; I < Pkg.LargePins.size(); ++I) {
        if (!Pkg.LargePins[I]) continue;
        if (!LargePins.empty()) LargePins += ",";
        LargePins += IntToStr(static_cast<int64_t>(I) + 1);
    }
    return TModelParameters()
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_StandoffHeight, Pkg.A1min)
        .Length(cStepParameter_BodyWidth, Fp.ComponentBodyWidth)
        .Length(cStepParameter_BodyLength, Fp.ComponentBodyLength)
        .Length(cStepParameter_LeadSpan, Mean(Pkg.Emin, Pkg.Emax))
        .Length(cStepParameter_LeadWidth, Mean(Pkg.Bmin, Pkg.Bmax))
        .Length(cStepParameter_LeadLength, Mean(Pkg.Lmin, Pkg.Lmax))
        .Length(cStepParameter_LeadThickness, 0.15L)
        .Length(cStepParameter_TabWidth, Mean(Pkg.B2min, Pkg.B2max))
        .Length(cStepParameter_Pitch, Pkg.Pitch)
        .Length(cStepParameter_PitchE, Pkg.Pitch1)
        .Text(cStepParameter_LargePins, LargePins)
        .Str();
}

std::array<TSOT143_343PadSlot, cSOT143_343PinCount> TFootprintGenerator_SOT143_343::PadSlots() const {
    const TSOT143_343PackageDefinition& Pkg = *PackageDef();
    const TSOT143_343FootprintDefinition& Fp = *FootprintDef();
    const long double C = Fp.Cref;
    const long double P = Fp.Pref;
    const long double OX = C / 2;
    const long double OY = -P / 2;
    const long double P1 = Fp.P1ref;
    bool AnyLarge = false;
    for (bool Large : Pkg.LargePins) AnyLarge = AnyLarge || Large;

    std::array<TSOT143_343PadSlot, cSOT143_343PinCount> Slots;
    for (size_t I = 0; I < Slots.size(); ++I) {
        const bool Large = Pkg.LargePins[I] || (I == ePositionA && !AnyLarge);
        const bool Left = I == ePositionA || I == ePositionB;
        const bool Top = I == ePositionA || I == ePositionD;
        // A large lead moves towards the other lead of its column, P1 from it.
        long double Y;
        if (Top)
            Y = Large ? OY - P / 2 + P1 : OY + P / 2;
        else
            Y = Large ? OY + P / 2 - P1 : OY - P / 2;
        Slots[I].Centre = Point2f(Left ? OX - C / 2 : OX + C / 2, Y);
        Slots[I].Width = Large ? Fp.X2max : Fp.Xmax;
        Slots[I].Name = IntToStr(Pkg.PinNumbers[I]);
    }
    return Slots;
}

namespace {

using TPadSlots = std::array<TSOT143_343PadSlot, cSOT143_343PinCount>;

// The pads in slot order; the centre of the pin-1 dot beyond the outer end of the pad named "1"
// (above the top row, below the bottom row), or a fixed point where no pad is.
TPoint2f DrawPads(const HostRef<host::IPCB_LibComponent>& PcbComp, const TSOT143_343FootprintDefinition& Fp,
                  const TPadSlots& Slots, long double DotGap, long double DotRadius, long double DotWidth) {
    TPoint2f Dot = Point2f(-1, -1);
    for (size_t I = 0; I < Slots.size(); ++I) {
        const TSOT143_343PadSlot& Slot = Slots[I];
        HostRef<host::IPCB_Pad> Pad;
        CreatePadInComponent(PcbComp, host::eRectangular, eV6_TopLayer, Slot.Centre.x, Slot.Centre.y,
                             Slot.Width, Fp.Yref, 90, Slot.Name, 0, Pad);
        if (Slot.Name != "1") continue;
        const long double S = Slot.Width / 2 + DotGap + DotRadius + DotWidth / 2;
        const bool Top = I == ePositionA || I == ePositionD;
        Dot = Point2f(Slot.Centre.x, Top ? Slot.Centre.y + S : Slot.Centre.y - S);
    }
    return Dot;
}

// The top and bottom edges, each cut back to the span between the pad columns when too close to
// the pads; the sides between the pads of their column, 0.3 clear of each.
void DrawSilkscreenOutline(const HostRef<host::IPCB_LibComponent>& PcbComp,
                           const TSOT143_343FootprintDefinition& Fp, const TPadSlots& Slots, long double OX,
                           long double OY) {
    const long double W = Fp.SilkscreenWidth, Y = Fp.Yref;
    const long double Top = OY + Fp.R2ref / 2;
    const long double Bottom = OY - Fp.R2ref / 2;
    const long double Left = OX - Fp.R1ref / 2;
    const long double Right = OX + Fp.R1ref / 2;
    const TSOT143_343PadSlot& A = Slots[ePositionA];
    const TSOT143_343PadSlot& B = Slots[ePositionB];
    const TSOT143_343PadSlot& C = Slots[ePositionC];
    const TSOT143_343PadSlot& D = Slots[ePositionD];
    const long double InnerLeft = A.Centre.x + Y / 2 + 0.2L;
    const long double InnerRight = D.Centre.x - (Y / 2 + 0.2L);
    if ((Top - 0.1L) - (A.Centre.y + A.Width / 2) >= 0.1999L)
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, Left, Top, Right, Top, W);
    else if (InnerRight - InnerLeft >= 0.1L)
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, InnerLeft, Top, InnerRight, Top, W);

    const long double BottomLeft = B.Centre.x + Y / 2 + 0.2L;
    const long double BottomRight = C.Centre.x - (Y / 2 + 0.2L);
    if ((B.Centre.y - B.Width / 2) - (Bottom + 0.1L) >= 0.1999L)
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, Left, Bottom, Right, Bottom, W);
    else if (BottomRight - BottomLeft > 0.0999L)
        CreateTrackInComponent(PcbComp, eV6_TopOverlay, BottomLeft, Bottom, BottomRight, Bottom, W);

    const auto Side = [&](long double X, const TSOT143_343PadSlot& Upper, const TSOT143_343PadSlot& Lower) {
        const long double Y1 = Upper.Centre.y - (Upper.Width / 2 + 0.3L);
        const long double Y2 = Lower.Centre.y + Lower.Width / 2 + 0.3L;
        if (Y1 > Y2 && Y1 - Y2 > 0.0999L) CreateTrackInComponent(PcbComp, eV6_TopOverlay, X, Y1, X, Y2, W);
    };
    Side(Left, A, B);
    Side(Right, D, C);
}

}  // namespace

void TFootprintGenerator_SOT143_343::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TSOT143_343PackageDefinition& Pkg = *PackageDef();
    const TSOT143_343FootprintDefinition& Fp = *FootprintDef();
    SetOriginX(Fp.Cref / 2);
    SetOriginY(-Fp.Pref / 2);
    const long double OX = OriginX();
    const long double OY = OriginY();
    const TPadSlots Slots = PadSlots();

    long double DotRadius, DotWidth, DotGap;
    GetPin1DotDimensions(DotRadius, DotWidth, DotGap, Fp.Aref < 2.001L || Fp.Bref < 2.001L);
    const TPoint2f Dot = DrawPads(PcbComp, Fp, Slots, DotGap, DotRadius, DotWidth);
    if (Fp.SilkscreenEnabled) {
        CreateArcInComponent(PcbComp, eV6_TopOverlay, Dot.x, Dot.y, DotRadius, 0, 360, DotWidth);
        DrawSilkscreenOutline(PcbComp, Fp, Slots, OX, OY);
    }
    DrawCentredCourtyard(PcbComp, Fp, OX, OY);
    DrawCentredAssemblyOutline(PcbComp, Fp, OX, OY, Fp.Aref, Fp.Bref);
    const TBodyColumns Body = OutlineBodyColumns(Fp.AssemblyGiven, "E1max", "Dmax", {"Amax", "A1min"});
    DrawBodyNaming(Fp, Body, Fp.ComponentBodyWidth, Fp.ComponentBodyLength, Pkg.A1min, Pkg.Amax,
                   [&] { DrawCentredComponentBody(*this, PcbComp, OX, OY, Pkg.A1min, Pkg.Amax); });
    WarnRowValuesTakenElsewhere();
}

// A row that leaves out the secondary pitch or the large leads is told what the footprint took in
// their place; the pages show both as choices of their own.
void TFootprintGenerator_SOT143_343::WarnRowValuesTakenElsewhere() {
    const TSOT143_343PackageDefinition& Pkg = *PackageDef();
    const TSOT143_343FootprintDefinition& Fp = *FootprintDef();
    if (!Pkg.RowValues.FromRow()) return;
    if (Fp.CalculateSecondaryPitch)
        AddWarning(TFieldText("The secondary pitch was taken from ")
                       .Field("PitchOffset", TFieldsLead::eNone)
                       .Words(": ")
                       .Field("Pitch", TFieldsLead::eNone)
                       .Words(" less ")
                       .Field("PitchOffset", TFieldsLead::eNone)
                       .Words(" comes to " + FormatFixed(Fp.P1ref, 2)),
                   cMessageID_PadsTrimmed);
    if (!Pkg.RowValues.Source("LargePinLocation"))
        AddWarning(TFieldText("Without ")
                       .Field("LargePinLocation", TFieldsLead::eNone)
                       .Words(" the large lead is placed at position A, pin " + IntToStr(Pkg.PinNumbers[0])),
                   cMessageID_PadsTrimmed);
}

void TFootprintGenerator_SOT143_343::AdoptPackageValues() {
    const TSOT143_343PackageDefinition& Pkg = *PackageDef();
    TSOT143_343FootprintDefinition& Fp = *FootprintDef();
    Fp.Nref = cSOT143_343PinCount;
    Fp.Pref = Pkg.Pitch;
    Fp.P1ref = Pkg.Pitch1;
    Fp.SetMaxHeight(Pkg.Amax);
}

}  // namespace tessaly
