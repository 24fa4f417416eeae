#include "families/sot23/FootprintGenerator_SOT23.h"

#include <QImage>
#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <vector>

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
#include "families/kits/dualrow/SOTLeadVariants.h"
#include "families/kits/dualrow/SOTPageTexts.h"

namespace tessaly {

using host::HostRef;

namespace {

// The columns the pad length Y and the distance of the rows are calculated from: the spans, the
// body width G is trimmed to, the goals; and those of the pad width X.
const TColumnNames cRowDistanceColumns = {"Emin",  "Emax",  "Lmin", "Lmax", "E1max", "A",
                                          "JTmin", "JHmin", "F",    "P",    "Z",     "G"};
const TColumnNames cPadWidthColumns = {"Bmin", "Bmax", "JSmin", "F", "P"};

// The pitch grid without a round-off of the user's.
constexpr long double cDefaultRoundOff = 0.05L;

}  // namespace

// ---- Creation ----

TFootprintGenerator_SOT23::TFootprintGenerator_SOT23(const std::string& ADefsPrefix,
                                                     const HostRef<host::IExternalForm>& AModelPainter,
                                                     TExternalFormComponent* AModelPainterComponent,
                                                     bool CreateFrames, TStoreMode AStoreMode)
    : TDualRowGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    SetUpPages(SOTPageTexts(true), "SOT23", "SOT23127P600-8N", "SOT23", CreateFrames);
}

// ---- Texts and pages ----

std::string TFootprintGenerator_SOT23::GetGeneratorName() { return "SOT23"; }

std::string TFootprintGenerator_SOT23::GetGeneratorDescription() { return "Small Outline Transistor"; }

std::string TFootprintGenerator_SOT23::GetIncludedPackages() { return "3-Leads, 5-Leads, 6-Leads"; }

std::unique_ptr<QImage> TFootprintGenerator_SOT23::GetState_PackageBitmap() {
    return LoadPackageBitmap("SOT23_PACKAGE_BITMAP");
}

// ---- Checks ----

long double TFootprintGenerator_SOT23::RoundOffGrid() const {
    return FootprintDef()->CalculateRoundOff ? PackageDef()->RoundOff : cDefaultRoundOff;
}

bool TFootprintGenerator_SOT23::CheckPackageValues(bool WithRoundOff) {
    const TSOT23PackageDefinition& Pkg = *PackageDef();
    const TSOT23FootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    Checks.PackageRecord(Pkg);
    // The lead count names the footprint, the variant lays out the pads: both must be one of the
    // family's layouts, and the same one.
    if (!SOT23SubTypeOfLeadCount(Pkg.Nref)) Checks.Refuse(Pkg.Nref, "PinCount", cSOTLeadCountsAccepted);
    const std::optional<int32_t> VariantLeads = SOT23LeadCountOfSubType(Fp.CompSubType);
    if (!VariantLeads || (SOT23SubTypeOfLeadCount(Pkg.Nref) && *VariantLeads != Pkg.Nref))
        Checks.Refuse(Fp.CompSubType, "CompSubType", cSOTVariantsAccepted);
    Checks.DensityLevel(Pkg.DensityLevel);
    if (WithRoundOff) {
        // A grid of 0 or below would divide by zero or turn the pitch round.
        const long double Grid = RoundOffGrid();
        if (Checks.Positive(Grid, "RoundOff") && !(RoundToGrid(Pkg.Pitch, Grid) > 0))
            Checks.Refuse(Pkg.Pitch, "Pitch", "a pitch that rounds to a length above 0 is accepted");
    } else {
        Checks.Positive(Pkg.Pitch, "Pitch");
    }
    return Checks.Passed();
}

bool TFootprintGenerator_SOT23::CheckLandValues() {
    const TSOT23FootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    Checks.DrawableSize(PackageDef()->Pitch, "Pitch");
    // A pad size is the row's where it gives one, the user's where the pages do not calculate it.
    const bool Typed = !Fp.CalculateFootprint;
    bool PadsSized =
        CheckPadSize(Checks, Fp.Xmax, Fp.XmaxGiven || Typed, "X", "The pad width X", cPadWidthColumns);
    PadsSized =
        CheckPadSize(Checks, Fp.Yref, Fp.YrefGiven || Typed, "Y", "The pad length Y", cRowDistanceColumns) &&
        PadsSized;
    Checks.HostLengths({{"C", Fp.Cref},
                        {"R1", Fp.R1ref},
                        {"R2", Fp.R2ref},
                        {"V1", Fp.V1ref},
                        {"V2", Fp.V2ref},
                        {"A", Fp.Aref},
                        {"B", Fp.Bref},
                        {"ComponentBodyWidth", Fp.ComponentBodyWidth},
                        {"ComponentBodyLength", Fp.ComponentBodyLength}});
    if (!SOT23LeadCountOfSubType(Fp.CompSubType))
        Checks.Refuse(Fp.CompSubType, "CompSubType", cSOTVariantsAccepted);
    return Checks.Passed() && PadsSized;
}

// ---- Calculation ----

std::vector<TPairReading> TFootprintGenerator_SOT23::PairReadings() const {
    return SOTPairReadings(
        cSOTLeadLengthReading,
        {{"E1min", "E1max", TPairReadingKind::eCompared,
          "`E1max` by itself sizes the body and its assembly outline, which the inner land span G is "
          "trimmed to, and places the 3-lead silkscreen"}});
}

// The lands are placed from the lead span and the lead length on the rounded pitch, and G is
// trimmed to the body width (E1max, or the assembly width A given), which also places the 3-lead
// silkscreen.
TLandColumns TFootprintGenerator_SOT23::LandColumns() const {
    static const TLandColumns Columns = DualRowLandColumns(
        JoinedColumns({{"Pitch", "RoundOff"}, cRowDistanceColumns, cPadWidthColumns, {"X", "Y", "C"}}),
        JoinedColumns({{"Pitch", "RoundOff", "PinCount"},
                       cPadWidthColumns,
                       {"Dmax", "X", "Y", "C", "Z", "G", "V1", "V2", "CYExcess"}}),
        {"Dmax", "R1", "R2"});
    return Columns;
}

TDualRowInputs TFootprintGenerator_SOT23::LandInputs() const {
    const TSOT23PackageDefinition& Pkg = *PackageDef();
    return {.OuterSpanMin = Pkg.Emin,
            .OuterSpanTolerance = Pkg.CE,
            .LeadLengthMax = Pkg.Lmax,
            .SideGoal = Pkg.JSmin,
            .PadWidthGrid = 0.05L,
            .BodyWidthMax = Pkg.E1max,
            .OutlineGrid = 0.01L,
            .CourtyardRounding = eCourtyardLength_Nearest};
}

void TFootprintGenerator_SOT23::CalculateEverything() {
    if (!StartChain(CheckPackageValues(true))) return;
    Calc_RoundOff();
    CalculateEverythingExceptRoundOff();
}

void TFootprintGenerator_SOT23::CalculateEverythingExceptRoundOff() {
    if (!StartChain(CheckPackageValues(false))) return;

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
    FootprintDef()->SilkscreenEnabled = true;
    FinishChain();
}

void TFootprintGenerator_SOT23::Calc_RoundOff() {
    TSOT23PackageDefinition& Pkg = *PackageDef();
    const long double Grid = RoundOffGrid();
    if (!(Grid > 0)) return;  // refused by the checks; never divide by it
    Pkg.Pitch = RoundToGrid(Pkg.Pitch, Grid);
}

bool TFootprintGenerator_SOT23::GetState_FilletValues(int32_t DensityLevel) {
    if (!TakeFilletGoals(*this, GullWingFilletGoals, DensityLevel, FootprintDef()->DensityLevel))
        return false;
    SetPrefix("SOT23");
    return true;
}

// With the tolerances and courtyard excess as they stand before the defaults are applied; the
// main chain computes every value again afterwards.
void TFootprintGenerator_SOT23::Calc_ValuesFromFillets() {
    if (!FootprintDef()->CalculateFootprintValuesFromFillets) return;
    Calc_Zmax();
    Calc_Gmin();
    Calc_Xmax();
    Calc_Yref();
    Calc_Cref();
    Calc_SilkscreenValues();
    Calc_CourtyardValues();
}

void TFootprintGenerator_SOT23::Calc_CompTolerances() {
    TSOT23PackageDefinition& Pkg = *PackageDef();
    if (!FootprintDef()->CalculateCompTolerances) return;
    Pkg.CE = OuterSpanTolerance(Pkg.Emin, Pkg.Emax);
    Pkg.CS = HeelSpacingTolerance(Pkg.CE, LeadLengthTolerance(Pkg.Lmin, Pkg.Lmax));
    Pkg.CB = LeadWidthTolerance(Pkg.Bmin, Pkg.Bmax, FootprintDef()->XmaxGiven);
}

void TFootprintGenerator_SOT23::Calc_SilkscreenValues() {
    TSOT23FootprintDefinition& Fp = *FootprintDef();
    Calc_SOTSilkscreenValues(Fp, Fp.CompSubType == eSOT23_3Leads, Fp.Gmin, PackageDef()->E1max,
                             PackageDef()->Dmax);
}

void TFootprintGenerator_SOT23::CalculateFootprintName() {
    TSOT23FootprintDefinition& Fp = *FootprintDef();
    const TSOT23PackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    // The literal "SOT", not the family prefix.
    Fp.Footprint =
        SOTFootprintName("SOT", Pkg, Unordered(Pkg.Emin, Pkg.Emax), NamedPads()->Count(), Fp.DensityLevel);
}

void TFootprintGenerator_SOT23::CalculateFootprintDescription() {
    TSOT23FootprintDefinition& Fp = *FootprintDef();
    const TSOT23PackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    Fp.Description = SOTDescription(Prefix(), Pkg, Unordered(Pkg.Dmin, Pkg.Dmax),
                                    Unordered(Pkg.Emin, Pkg.Emax), NamedPads()->Leads);
}

std::optional<TNamedPads> TFootprintGenerator_SOT23::NamedPads() const {
    return TNamedPads{.Leads = PackageDef()->Nref, .Columns = "PinCount"};
}

// ---- Drawing ----

std::string TFootprintGenerator_SOT23::GetModelParameters() {
    const TSOT23PackageDefinition& Pkg = *PackageDef();
    const TSOT23FootprintDefinition& Fp = *FootprintDef();
    return TModelParameters()
        .Length(cStepParameter_Width, Pkg.Emax)
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_StandoffHeight, Pkg.A1min)
        .Length(cStepParameter_BodyWidth, Fp.ComponentBodyWidth)
        .Length(cStepParameter_BodyLength, Fp.ComponentBodyLength)
        .Integer(cStepParameter_PinCount, Pkg.Nref)
        .Length(cStepParameter_LeadLength, Pkg.Lmin)
        .Length(cStepParameter_LeadWidth, Pkg.Bmax)
        .Length(cStepParameter_LeadThickness, 0.1L)
        .Length(cStepParameter_Pitch, Pkg.Pitch)
        .Length(cStepParameter_PitchE, Pkg.Pitch1)
        .Length(cStepParameter_AlphaAngle, 0)
        .Str();
}

namespace {

// Positions in naming order for the variants numbered counter-clockwise: down the left column, then
// up the right one (the 5-lead variant leaves the right column's middle empty).
struct TPosition {
    int32_t Column, Row;
};

std::vector<TPosition> ColumnPositions(int32_t SubType) {
    switch (SubType) {
        case eSOT23_5Leads:
            return {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 0}};
        case eSOT23_6Leads:
            return {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {1, 0}};
        case eSOT23_4Leads:
            return {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        case eSOT23_8Leads:
            return {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {1, 2}, {1, 1}, {1, 0}};
        default:
            return {};
    }
}

void DrawPad(const HostRef<host::IPCB_LibComponent>& PcbComp, const TSOT23FootprintDefinition& Fp,
             long double PadX, long double PadY, const std::string& Name) {
    HostRef<host::IPCB_Pad> NewPad;
    CreatePadInComponent(PcbComp, host::eRectangular, eV6_TopLayer, PadX, PadY, Fp.Xmax, Fp.Yref, 90, Name, 0,
                         NewPad);
}

// From a pad's edge to the dot's centre.
long double DotOffset(long double DotRadius, long double DotWidth, long double DotGap) {
    return DotGap + DotRadius + DotWidth / 2;
}

// The three pads named by the package's pin order (top left, bottom left, right); on the silkscreen
// strokes along the top and bottom of the body from its right edge inward, each turning down (up)
// the right edge and stopping short of the right pad, and the dot beside whichever position carries
// pin 1 (on the top left pad when none does).
void DrawThreeLeads(const HostRef<host::IPCB_LibComponent>& PcbComp, const TSOT23PackageDefinition& Pkg,
                    const TSOT23FootprintDefinition& Fp, long double OX, long double OY) {
    const long double P = Pkg.Pitch, C = Fp.Cref, X = Fp.Xmax, W = Fp.SilkscreenWidth;
    const long double PadX[3] = {OX - C / 2, OX - C / 2, OX + C / 2};
    const long double PadY[3] = {OY + P, OY - P, OY};
    for (size_t I = 0; I < 3; ++I) DrawPad(PcbComp, Fp, PadX[I], PadY[I], IntToStr(Pkg.PinNumbers[I]));
    if (!Fp.SilkscreenEnabled) return;

    const long double K = OX + Fp.Aref / 2;
    const long double Top = OY + Fp.R2ref / 2;
    const long double Bottom = OY - Fp.R2ref / 2;
    const long double Clearance = X / 2 + 0.3L + W / 2;
    CreatePolylineInComponent(PcbComp,
                              {Point2f(K - Fp.R1ref, Top), Point2f(K, Top), Point2f(K, OY + Clearance)}, W,
                              eV6_TopOverlay);
    CreatePolylineInComponent(PcbComp,
                              {Point2f(K - Fp.R1ref, Bottom), Point2f(K, Bottom), Point2f(K, OY - Clearance)},
                              W, eV6_TopOverlay);

    long double DotRadius, DotWidth, DotGap;
    GetPin1DotDimensions(DotRadius, DotWidth, DotGap, false);
    const long double D = DotOffset(DotRadius, DotWidth, DotGap);
    long double DotX = 0, DotY = 0;
    if (Pkg.PinNumbers[0] == 1) {
        DotX = OX - C / 2;
        DotY = OY + P + X / 2 + D;
    } else if (Pkg.PinNumbers[1] == 1) {
        DotX = OX - C / 2;
        DotY = OY - P - X / 2 - D;
    } else if (Pkg.PinNumbers[2] == 1) {
        DotX = K + 0.1L + D;
        DotY = OY + X / 2 + D;
    }
    CreateArcInComponent(PcbComp, eV6_TopOverlay, DotX, DotY, DotRadius, 0, 360, DotWidth);
}

// The pads of the counter-clockwise variants; on the silkscreen the outline (none of no width) and
// the dot above pad 1.
void DrawColumnLeads(const HostRef<host::IPCB_LibComponent>& PcbComp, const TSOT23PackageDefinition& Pkg,
                     const TSOT23FootprintDefinition& Fp, long double OX, long double OY) {
    const std::vector<TPosition> Positions = ColumnPositions(Fp.CompSubType);
    for (size_t I = 0; I < Positions.size(); ++I)
        DrawPad(PcbComp, Fp, Positions[I].Column * Fp.Cref, -Positions[I].Row * Pkg.Pitch,
                IntToStr(static_cast<int64_t>(I) + 1));
    if (!Fp.SilkscreenEnabled) return;
    if (std::fabs(Fp.R1ref) > 1e-16L)
        CreateOutlineTracksInComponent(PcbComp, eV6_TopOverlay, CentredOutline(OX, OY, Fp.R1ref, Fp.R2ref),
                                       Fp.SilkscreenWidth);
    long double DotRadius, DotWidth, DotGap;
    GetPin1DotDimensions(DotRadius, DotWidth, DotGap, false);
    CreateArcInComponent(PcbComp, eV6_TopOverlay, 0, Fp.Xmax / 2 + DotOffset(DotRadius, DotWidth, DotGap),
                         DotRadius, 0, 360, DotWidth);
}

}  // namespace

void TFootprintGenerator_SOT23::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TSOT23PackageDefinition& Pkg = *PackageDef();
    const TSOT23FootprintDefinition& Fp = *FootprintDef();
    const long double P = Pkg.Pitch;
    const int32_t SubType = Fp.CompSubType;

    // The centre of the pattern: between the columns, halfway down the longer column.
    const long double OX = Fp.Cref / 2;
    const long double OY = SubType == eSOT23_4Leads ? -P / 2 : SubType == eSOT23_8Leads ? -1.5L * P : -P;
    SetOriginX(OX);
    SetOriginY(OY);

    if (SubType == eSOT23_3Leads)
        DrawThreeLeads(PcbComp, Pkg, Fp, OX, OY);
    else
        DrawColumnLeads(PcbComp, Pkg, Fp, OX, OY);
    DrawCentredCourtyard(PcbComp, Fp, OX, OY);
    DrawCentredAssemblyOutline(PcbComp, Fp, OX, OY, Fp.Aref, Fp.Bref);
    const TBodyColumns Body = OutlineBodyColumns(Fp.AssemblyGiven, "E1max", "Dmax", {"Amax", "A1min"});
    DrawBodyNaming(Fp, Body, Fp.ComponentBodyWidth, Fp.ComponentBodyLength, Pkg.A1min, Pkg.Amax,
                   [&] { DrawCentredComponentBody(*this, PcbComp, OX, OY, Pkg.A1min, Pkg.Amax); });
}

void TFootprintGenerator_SOT23::AdoptPackageValues() {
    const TSOT23PackageDefinition& Pkg = *PackageDef();
    TSOT23FootprintDefinition& Fp = *FootprintDef();
    Fp.Nref = Pkg.Nref;
    Fp.Pref = Pkg.Pitch;
    Fp.SetMaxHeight(Pkg.Amax);
}

}  // namespace tessaly
