#include "families/sot223/FootprintGenerator_SOT223.h"

#include <QImage>
#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "core/ComponentBodies.h"
#include "core/Coordinates.h"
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
#include "families/kits/dualrow/BodyColumns.h"
#include "families/kits/dualrow/SOTPageTexts.h"

namespace tessaly {

using host::HostRef;

namespace {

// The columns the pad length Y and the distance of the rows are calculated from: the spans, the
// body width G is trimmed to, the goals; and those of the leads' and the tab's pad widths.
const TColumnNames cRowDistanceColumns = {"Emin",  "Emax",  "Lmin", "Lmax", "E1max", "A",
                                          "JTmin", "JHmin", "F",    "P",    "Z",     "G"};
const TColumnNames cPadWidthColumns = {"Bmin", "Bmax", "JSmin", "F", "P"};
const TColumnNames cTabWidthColumns = {"B2min", "B2max", "JS2min", "JSmin", "F", "P"};

// A tab side goal of 0 is none: the leads' goal applies to the tab as well.
constexpr TChainTest<TSOT223PackageDefinition> cTabTakesLeadSideGoal{
    {"`JS2min` 0", "the tab's side goal is `JSmin`'s"},
    [](const TSOT223PackageDefinition& P) { return P.JS2min == 0; }};

}  // namespace

// ---- Creation ----

TFootprintGenerator_SOT223::TFootprintGenerator_SOT223(const std::string& ADefsPrefix,
                                                       const HostRef<host::IExternalForm>& AModelPainter,
                                                       TExternalFormComponent* AModelPainterComponent,
                                                       bool CreateFrames, TStoreMode AStoreMode)
    : TDualRowGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    SetUpPages(SOTPageTexts(false), "SOT223", "SOT223127P600-8N", "SOT223", CreateFrames);
}

// ---- Texts and pages ----

std::string TFootprintGenerator_SOT223::GetGeneratorName() { return "SOT223"; }

std::string TFootprintGenerator_SOT223::GetGeneratorDescription() { return "Small Outline Transistor"; }

std::string TFootprintGenerator_SOT223::GetIncludedPackages() { return "SOT223"; }

std::unique_ptr<QImage> TFootprintGenerator_SOT223::GetState_PackageBitmap() {
    return LoadPackageBitmap("SOT223_PACKAGE_BITMAP");
}

// ---- Calculation ----

TDualRowInputs TFootprintGenerator_SOT223::LandInputs() const {
    const TSOT223PackageDefinition& Pkg = *PackageDef();
    // The lead pads on the 0.1 grid (the tab pad: Calc_X2max); the outlines from E1 x D on 0.01.
    return {.OuterSpanMin = Pkg.Emin,
            .OuterSpanTolerance = Pkg.CE,
            .LeadLengthMax = Pkg.Lmax,
            .SideGoal = Pkg.JSmin,
            .PadWidthGrid = 0.1L,
            .BodyWidthMax = Pkg.E1max,
            .OutlineGrid = 0.01L,
            .CourtyardRounding = eCourtyardLength_Nearest};
}

std::vector<TChainTestText> TFootprintGenerator_SOT223::ChainTests() const { return {cTabTakesLeadSideGoal}; }

std::vector<TPairReading> TFootprintGenerator_SOT223::PairReadings() const {
    return SOTPairReadings(
        cSOTLeadLengthReading,
        {{"E1min", "E1max", TPairReadingKind::eCompared,
          "`E1max` by itself sizes the body and its assembly outline, which the inner land span G is "
          "trimmed to"},
         {"B2min", "B2max", TPairReadingKind::eCompared,
          "`B2min` is read on its own beside the tolerance of B2, for the tab's pad width X2"}});
}

// The lands are placed from the lead span and the lead length, and G is trimmed to the body width
// (E1max, or the assembly width A given); the tab's land is sized from B2.
TLandColumns TFootprintGenerator_SOT223::LandColumns() const {
    static const TLandColumns Columns = DualRowLandColumns(
        JoinedColumns(
            {{"Pitch"}, cRowDistanceColumns, cPadWidthColumns, cTabWidthColumns, {"X", "X2", "Y", "C"}}),
        JoinedColumns({{"Pitch", "PinCount"},
                       cPadWidthColumns,
                       cTabWidthColumns,
                       {"Dmax", "X", "X2", "Y", "C", "Z", "G", "V1", "V2", "CYExcess"}}),
        {"Dmax", "R1", "R2"});
    return Columns;
}

TLandColumns TFootprintGenerator_SOT223::LandColumnsOf(const TLandFault& Fault) const {
    TLandColumns Columns = LandColumns();
    // The tab faces the leads across the part: lands that meet it are placed by the row distance.
    const std::string Tab = IntToStr(GetPinNumber(PackageDef()->PinCount));
    if (Fault.Kind != eLandFault_Overlap || Fault.Land == Tab || Fault.OtherLand == Tab) return Columns;
    static const std::string Leads = ColumnsText(JoinedColumns({{"Pitch"}, cPadWidthColumns, {"X"}}));
    Columns.Spacing = Leads;
    return Columns;
}

bool TFootprintGenerator_SOT223::CheckPackageValues() {
    const TSOT223PackageDefinition& Pkg = *PackageDef();
    TValueChecks Checks(*this);
    Checks.PackageRecord(Pkg);
    Checks.HostLength(Pkg.JS2min, "JS2min");
    Checks.PinCount(Pkg.PinCount, 1, cMaxSOT223PinCount);
    Checks.Positive(Pkg.Pitch, "Pitch");
    Checks.DensityLevel(Pkg.DensityLevel);
    return Checks.Passed();
}

// The drawing takes the pin count and pitch from the package record.
bool TFootprintGenerator_SOT223::CheckLandValues() {
    const TSOT223PackageDefinition& Pkg = *PackageDef();
    const TSOT223FootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    Checks.PinCount(Pkg.PinCount, 1, cMaxSOT223PinCount);
    Checks.DrawableSize(Pkg.Pitch, "Pitch");
    // A pad size is the row's where it gives one, the user's where the pages do not calculate it.
    const bool Typed = !Fp.CalculateFootprint;
    bool PadsSized =
        CheckPadSize(Checks, Fp.Xmax, Fp.XmaxGiven || Typed, "X", "The pad width X", cPadWidthColumns);
    PadsSized =
        CheckPadSize(Checks, Fp.Yref, Fp.YrefGiven || Typed, "Y", "The pad length Y", cRowDistanceColumns) &&
        PadsSized;
    PadsSized = CheckPadSize(Checks, Fp.X2max, Fp.X2maxGiven || Typed, "X2", "The tab's pad width X2",
                             cTabWidthColumns) &&
                PadsSized;
    Checks.HostLength(Fp.Cref, "C");
    return Checks.Passed() && PadsSized;
}

void TFootprintGenerator_SOT223::CalculateEverything() {
    if (!StartChain(CheckPackageValues())) return;

    Calc_AssemblyValues();
    Calc_CompTolerances();
    Calc_HeelSpacings();
    // A first name and description; only the ones at the end stand.
    CalculateFootprintName();
    CalculateFootprintDescription();
    Calc_HeelSpacings();
    GetState_FilletValues(PackageDef()->DensityLevel);
    // With the tolerances and courtyard excess as they stand before the defaults below; the land
    // steps all run again afterwards.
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
    // No page offers to switch the outline off.
    SetSilkscreenEnabled(true);
    FinishChain();
}

bool TFootprintGenerator_SOT223::GetState_FilletValues(int32_t DensityLevel) {
    if (!TakeFilletGoals(*this, GullWingFilletGoals, DensityLevel, FootprintDef()->DensityLevel))
        return false;
    SetPrefix("SOT223");
    return true;
}

void TFootprintGenerator_SOT223::Calc_ValuesFromFillets() {
    if (!FootprintDef()->CalculateFootprintValuesFromFillets) return;
    Calc_Zmax();
    Calc_Gmin();
    Calc_Xmax();
    Calc_X2max();
    Calc_Yref();
    Calc_Cref();
    Calc_SilkscreenValues();
    Calc_CourtyardValues();
}

// Unlike the small-outline families, a given land value does not keep its tolerance.
void TFootprintGenerator_SOT223::Calc_CompTolerances() {
    TSOT223PackageDefinition& Pkg = *PackageDef();
    if (!FootprintDef()->CalculateCompTolerances) return;
    const TSOT223FootprintDefinition& Fp = *FootprintDef();
    Pkg.CE = OuterSpanTolerance(Pkg.Emin, Pkg.Emax);
    Pkg.CS = HeelSpacingTolerance(Pkg.CE, LeadLengthTolerance(Pkg.Lmin, Pkg.Lmax));
    Pkg.CB = LeadWidthTolerance(Pkg.Bmin, Pkg.Bmax, Fp.XmaxGiven);
    Pkg.CB2 = LeadWidthTolerance(Pkg.B2min, Pkg.B2max, Fp.X2maxGiven);
}

void TFootprintGenerator_SOT223::Calc_X2max() {
    TSOT223FootprintDefinition& Fp = *FootprintDef();
    const TSOT223PackageDefinition& Pkg = *PackageDef();
    const long double Side = cTabTakesLeadSideGoal(Pkg) ? Pkg.JSmin : Pkg.JS2min;
    tessaly::Calc_Xmax(Fp.X2max, Fp.X2maxGiven, Fp, Pkg.B2min, Side, Pkg.CB2, Pkg, 0.05L);
}

// Across the part the outline keeps 0.3 from the inner pad edges on both sides.
void TFootprintGenerator_SOT223::Calc_SilkscreenValues() {
    TSOT223FootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    Fp.R1ref = RoundToGrid(Fp.Gmin - 0.6L, 0.1L);
    Fp.R2ref = RoundToGrid(PackageDef()->Dmax, 0.1L);
}

void TFootprintGenerator_SOT223::CalculateFootprintName() {
    const TSOT223PackageDefinition& Pkg = *PackageDef();
    if (!FootprintDef()->CalculateFootprintNameAndDescription) return;
    SetFootprint(SOTFootprintName("SOT", Pkg, Unordered(Pkg.Emin, Pkg.Emax), NamedPads()->Count(),
                                  FootprintDef()->DensityLevel));
}

void TFootprintGenerator_SOT223::CalculateFootprintDescription() {
    TSOT223FootprintDefinition& Fp = *FootprintDef();
    const TSOT223PackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    Fp.Description = SOTDescription(Prefix(), Pkg, Unordered(Pkg.Dmin, Pkg.Dmax),
                                    Unordered(Pkg.Emin, Pkg.Emax), NamedPads()->Leads, " (avg)");
}

std::optional<TNamedPads> TFootprintGenerator_SOT223::NamedPads() const {
    return TNamedPads{.Leads = PackageDef()->PinCount, .Columns = "PinCount"};
}

// ---- Drawing ----

std::string TFootprintGenerator_SOT223::GetModelParameters() {
    const TSOT223PackageDefinition& Pkg = *PackageDef();
    const TSOT223FootprintDefinition& Fp = *FootprintDef();
    return TModelParameters()
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_StandoffHeight, Pkg.A1min)
        .Length(cStepParameter_BodyWidth, Fp.ComponentBodyWidth)
        .Length(cStepParameter_BodyLength, Fp.ComponentBodyLength)
        .Length(cStepParameter_LeadSpan, Mean(Pkg.Emin, Pkg.Emax))
        .Length(cStepParameter_LeadWidth, Mean(Pkg.Bmin, Pkg.Bmax))
        .Length(cStepParameter_LeadLength, Mean(Pkg.Lmin, Pkg.Lmax))
        .Length(cStepParameter_LeadThickness, 0.2L)
        .Length(cStepParameter_TabWidth, Mean(Pkg.B2min, Pkg.B2max))
        .Length(cStepParameter_Pitch, Pkg.Pitch)
        .Integer(cStepParameter_PinCount, Pkg.PinCount)
        .Str();
}

void TFootprintGenerator_SOT223::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TSOT223PackageDefinition& Pkg = *PackageDef();
    const TSOT223FootprintDefinition& Fp = *FootprintDef();
    const int32_t N = Pkg.PinCount;
    const long double P = Pkg.Pitch;
    const long double OX = Fp.Cref / 2;
    const long double OY = (2 - N) * P / 2;
    SetOriginX(OX);
    SetOriginY(OY);

    // Rotated a quarter turn: the pad length runs across the part, the width along the column.
    // The generator's pad shape setting does not apply; no pin is absent.
    int32_t Position = 1;
    HostRef<host::IPCB_Pad> NewPad;
    for (; Position <= N - 1; ++Position)
        CreatePadInComponent(PcbComp, host::eRectangular, eV6_TopLayer, 0, -(Position - 1) * P, Fp.Xmax,
                             Fp.Yref, 90, IntToStr(GetPinNumber(Position)), 0, NewPad);
    CreatePadInComponent(PcbComp, host::eRectangular, eV6_TopLayer, Fp.Cref, OY, Fp.X2max, Fp.Yref, 90,
                         IntToStr(GetPinNumber(Position)), 0, NewPad);

    // The dot above lead position 1, whatever pin number that pad carries.
    long double DotRadius, DotWidth, DotGap;
    GetPin1DotDimensions(DotRadius, DotWidth, DotGap, false);
    CreateArcInComponent(PcbComp, eV6_TopOverlay, 0, Fp.Xmax / 2 + DotGap + DotRadius + DotWidth / 2,
                         DotRadius, 0, 360, DotWidth);

    // Outlines centred on the reference point; the silkscreen lies between the pads.
    if (Fp.SilkscreenEnabled)
        CreateRectangleInComponent(PcbComp, eV6_TopOverlay, OX - Fp.R1ref / 2, OY + Fp.R2ref / 2,
                                   OX + Fp.R1ref / 2, OY - Fp.R2ref / 2, Fp.SilkscreenWidth);
    DrawCentredCourtyard(PcbComp, Fp, OX, OY);
    DrawCentredAssemblyOutline(PcbComp, Fp, OX, OY, Fp.Aref, Fp.Bref);

    const TBodyColumns Body = OutlineBodyColumns(Fp.AssemblyGiven, "E1max", "Dmax", {"Amax", "A1min"});
    DrawBodyNaming(Fp, Body, Fp.ComponentBodyWidth, Fp.ComponentBodyLength, Pkg.A1min, Pkg.Amax,
                   [&] { DrawCentredComponentBody(*this, PcbComp, OX, OY, Pkg.A1min, Pkg.Amax); });
}

void TFootprintGenerator_SOT223::AdoptPackageValues() {
    const TSOT223PackageDefinition& Pkg = *PackageDef();
    TSOT223FootprintDefinition& Fp = *FootprintDef();
    Fp.PinCount = Pkg.PinCount;
    Fp.Pref = Pkg.Pitch;
    Fp.P1ref = Pkg.Pitch1;
    Fp.SetMaxHeight(Pkg.Amax);
}

}  // namespace tessaly
