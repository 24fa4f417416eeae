#include "families/sotfl/FootprintGenerator_SOTFL.h"

#include <QImage>
#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <system_error>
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
#include "core/Pin1Markers.h"
#include "core/RunModeler.h"
#include "core/base/NumberText.h"
#include "families/kits/dualrow/BodyColumns.h"
#include "families/kits/dualrow/SOTLeadVariants.h"
#include "families/kits/dualrow/SOTPageTexts.h"

namespace tessaly {

using host::HostRef;

namespace {

// The columns the pad length Y and the distance of the rows are calculated from: the spans and
// the goals; and those of the pad width X.
const TColumnNames cRowDistanceColumns = {"Emin",  "Emax", "LPmin", "LPmax", "JTmin",
                                          "JHmin", "F",    "P",     "Z",     "G"};
const TColumnNames cPadWidthColumns = {"Bmin", "Bmax", "JSmin", "F", "P"};

constexpr const char* cFootprintPrefix = "SOTFL";

}  // namespace

// ---- Creation ----

TFootprintGenerator_SOTFL::TFootprintGenerator_SOTFL(const std::string& ADefsPrefix,
                                                     const HostRef<host::IExternalForm>& AModelPainter,
                                                     TExternalFormComponent* AModelPainterComponent,
                                                     bool CreateFrames, TStoreMode AStoreMode)
    : TDualRowGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    SetUpPages(SOTPageTexts(false), cFootprintPrefix, "SOTFL127P600-8N", "SOTFL", CreateFrames);
}

// ---- Texts and pages ----

std::string TFootprintGenerator_SOTFL::GetGeneratorName() { return "SOTFL"; }

std::string TFootprintGenerator_SOTFL::GetGeneratorDescription() {
    return "Small Outline Transistor, Flat Lead";
}

std::string TFootprintGenerator_SOTFL::GetIncludedPackages() { return "3-Leads, 5-Leads, 6-Leads"; }

std::unique_ptr<QImage> TFootprintGenerator_SOTFL::GetState_PackageBitmap() {
    return LoadPackageBitmap("SOTFL_PACKAGE_BITMAP");
}

// ---- Calculation ----

std::vector<TPairReading> TFootprintGenerator_SOTFL::PairReadings() const {
    return SOTPairReadings(
        {"LPmin", "LPmax", TPairReadingKind::eCompared,
         "`LPmax` is read on its own beside the tolerance of Lp, for the heel spacing S and "
         "so the inner land span G"},
        {{"E1min", "E1max", TPairReadingKind::eCompared,
          "`E1max` by itself sizes the body and its assembly outline, and places the 3-lead silkscreen"},
         {"Amin", "Amax", TPairReadingKind::eCompared,
          "`Amax` by itself is the package height: the body's, the footprint's and its name's"}});
}

// The lands are placed from the lead span and the flat lead length (G is not trimmed); the 3-lead
// silkscreen from the body width too (E1max, or the assembly width A given).
TLandColumns TFootprintGenerator_SOTFL::LandColumns() const {
    static const TLandColumns Columns =
        DualRowLandColumns(JoinedColumns({{"Pitch"}, cRowDistanceColumns, cPadWidthColumns, {"X", "Y", "C"}}),
                           JoinedColumns({{"Pitch", "PinCount"},
                                          cPadWidthColumns,
                                          {"Dmax", "X", "Y", "C", "Z", "G", "V1", "V2", "CYExcess"}}),
                           {"E1max", "A", "Dmax", "R1", "R2"});
    return Columns;
}

TDualRowInputs TFootprintGenerator_SOTFL::LandInputs() const {
    const TSOTFLPackageDefinition& Pkg = *PackageDef();
    // The heel spacing from the flat lead length Lp. G is not trimmed (the record has no
    // OverlongPadsTrimmed): with long leads it may come out small or negative.
    return {.OuterSpanMin = Pkg.Emin,
            .OuterSpanTolerance = Pkg.CE,
            .LeadLengthMax = Pkg.LPmax,
            .SideGoal = Pkg.JSmin,
            .PadWidthGrid = 0.05L,
            .BodyWidthMax = Pkg.E1max,
            .OutlineGrid = 0.01L,
            .CourtyardRounding = eCourtyardLength_Nearest};
}

bool TFootprintGenerator_SOTFL::CheckPackageValues() {
    const TSOTFLPackageDefinition& Pkg = *PackageDef();
    const TSOTFLFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    Checks.PackageRecord(Pkg);
    const std::optional<int32_t> LeadCount = SOTFLLeadCountOfSubType(Fp.CompSubType);
    if (!LeadCount)
        Checks.Refuse(Fp.CompSubType, "CompSubType", cSOTVariantsAccepted);
    else if (Pkg.Nref != *LeadCount)
        // The name would count other leads than the pads drawn.
        Checks.Refuse(Pkg.Nref, "PinCount",
                      "only " + IntToStr(*LeadCount) + ", the leads of its variant, is accepted");
    // The pitch is kept on a 0.01 grid; one that rounds to nothing would stack the pads.
    if (IsHostLength(Pkg.Pitch) && !(RoundToGrid(Pkg.Pitch, 0.01L) > 0))
        Checks.Refuse(Pkg.Pitch, "Pitch", "a pitch of at least 0.005 is accepted");
    Checks.DensityLevel(Pkg.DensityLevel);
    return Checks.Passed();
}

bool TFootprintGenerator_SOTFL::CheckLandValues() {
    const TSOTFLPackageDefinition& Pkg = *PackageDef();
    const TSOTFLFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    if (!SOTFLLeadCountOfSubType(Fp.CompSubType))
        Checks.Refuse(Fp.CompSubType, "CompSubType", cSOTVariantsAccepted);
    Checks.DrawableSize(Pkg.Pitch, "Pitch");
    // A pad size is the row's where it gives one, the user's where the pages do not calculate it.
    const bool Typed = !Fp.CalculateFootprint;
    bool PadsSized =
        CheckPadSize(Checks, Fp.Xmax, Fp.XmaxGiven || Typed, "X", "The pad width X", cPadWidthColumns);
    PadsSized =
        CheckPadSize(Checks, Fp.Yref, Fp.YrefGiven || Typed, "Y", "The pad length Y", cRowDistanceColumns) &&
        PadsSized;
    Checks.HostLengths({{"C", Fp.Cref},
                        {"V1", Fp.V1ref},
                        {"V2", Fp.V2ref},
                        {"R1", Fp.R1ref},
                        {"R2", Fp.R2ref},
                        {"A", Fp.Aref},
                        {"B", Fp.Bref},
                        {"BodyWidth", Fp.ComponentBodyWidth},
                        {"BodyLength", Fp.ComponentBodyLength}});
    return Checks.Passed() && PadsSized;
}

void TFootprintGenerator_SOTFL::CalculateEverything() {
    if (!StartChain(CheckPackageValues())) return;

    Calc_RoundPitch();
    Calc_AssemblyValues();
    Calc_CompTolerances();
    Calc_HeelSpacings();
    // A first name and description, before the density letter is set; only the ones at the end stand.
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

bool TFootprintGenerator_SOTFL::GetState_FilletValues(int32_t DensityLevel) {
    if (!TakeFilletGoals(*this, SmallChipFilletGoals, DensityLevel, FootprintDef()->DensityLevel))
        return false;
    SetPrefix(cFootprintPrefix);
    return true;
}

long double TFootprintGenerator_SOTFL::GetCourtyardExcessForDensityLevel(int32_t DensityLevel) {
    switch (DensityLevel) {
        case eDensityLevelA:
            return 0.2L;
        case eDensityLevelB:
            return 0.15L;
        case eDensityLevelC:
            return 0.1L;
        default:
            return 0.05L;
    }
}

// With the tolerances as they stand before the defaults are applied; the main chain computes every
// value again afterwards.
void TFootprintGenerator_SOTFL::Calc_ValuesFromFillets() {
    if (!FootprintDef()->CalculateFootprintValuesFromFillets) return;
    Calc_Zmax();
    Calc_Gmin();
    Calc_Xmax();
    Calc_Yref();
    Calc_Cref();
    Calc_SilkscreenValues();
    Calc_CourtyardExcess();
    Calc_CourtyardValues();
}

void TFootprintGenerator_SOTFL::Calc_RoundPitch() {
    PackageDef()->Pitch = RoundToGrid(PackageDef()->Pitch, 0.01L);
}

void TFootprintGenerator_SOTFL::Calc_CompTolerances() {
    TSOTFLPackageDefinition& Pkg = *PackageDef();
    if (!FootprintDef()->CalculateCompTolerances) return;
    Pkg.CE = OuterSpanTolerance(Pkg.Emin, Pkg.Emax);
    Pkg.CS = HeelSpacingTolerance(Pkg.CE, LeadLengthTolerance(Pkg.LPmin, Pkg.LPmax));
    Pkg.CB = LeadWidthTolerance(Pkg.Bmin, Pkg.Bmax, FootprintDef()->XmaxGiven);
}

void TFootprintGenerator_SOTFL::Calc_SilkscreenValues() {
    TSOTFLFootprintDefinition& Fp = *FootprintDef();
    Calc_SOTSilkscreenValues(Fp, Fp.CompSubType == eSOTFL_3Leads, Fp.Gmin, PackageDef()->E1max,
                             PackageDef()->Dmax);
}

void TFootprintGenerator_SOTFL::CalculateFootprintName() {
    TSOTFLFootprintDefinition& Fp = *FootprintDef();
    const TSOTFLPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    Fp.Footprint = SOTFootprintName(cFootprintPrefix, Pkg, Unordered(Pkg.Emin, Pkg.Emax),
                                    NamedPads()->Count(), Fp.DensityLevel);
}

void TFootprintGenerator_SOTFL::CalculateFootprintDescription() {
    TSOTFLFootprintDefinition& Fp = *FootprintDef();
    const TSOTFLPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    Fp.Description = SOTDescription(Prefix(), Pkg, Unordered(Pkg.Dmin, Pkg.Dmax),
                                    Unordered(Pkg.Emin, Pkg.Emax), NamedPads()->Leads);
}

std::optional<TNamedPads> TFootprintGenerator_SOTFL::NamedPads() const {
    return TNamedPads{.Leads = PackageDef()->Nref, .Columns = "PinCount"};
}

// ---- Drawing ----

std::string TFootprintGenerator_SOTFL::GetModelParameters() {
    const TSOTFLPackageDefinition& Pkg = *PackageDef();
    const TSOTFLFootprintDefinition& Fp = *FootprintDef();
    // The model marks pin 1 where the 3-lead pin order puts it.
    int32_t MarkLocation = 0;
    if (Pkg.Nref == 3) {
        if (Pkg.PinNumbers[1] == 1)
            MarkLocation = 1;
        else if (Pkg.PinNumbers[2] == 1)
            MarkLocation = 7;
    }
    return TModelParameters()
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_StandoffHeight, 0)
        .Length(cStepParameter_BodyWidth, Fp.ComponentBodyWidth)
        .Length(cStepParameter_BodyLength, Fp.ComponentBodyLength)
        .Length(cStepParameter_LeadSpan, Mean(Pkg.Emin, Pkg.Emax))
        .Length(cStepParameter_LeadWidth, Mean(Pkg.Bmin, Pkg.Bmax))
        .Length(cStepParameter_LeadLength, Mean(Pkg.LPmin, Pkg.LPmax))
        .Length(cStepParameter_LeadThickness, 0.2L)
        .Length(cStepParameter_Pitch, Pkg.Pitch)
        .Integer(cStepParameter_PinCount, Pkg.Nref)
        .Integer(cStepParameter_MarkLocation, MarkLocation)
        .Str();
}

namespace {

// Rectangular whatever the generator's pad shape: flat leads sit on square-ended lands. The three
// leads take the package's pin order; the others run down the left column, then up the right one,
// the 5-lead part having no middle right lead.
void DrawPads(const HostRef<host::IPCB_LibComponent>& PcbComp, const TSOTFLPackageDefinition& Pkg,
              const TSOTFLFootprintDefinition& Fp) {
    const int32_t SubType = Fp.CompSubType;
    const long double P = Pkg.Pitch, C = Fp.Cref;
    const auto Pad = [&](long double PadX, long double PadY, int32_t Number) {
        HostRef<host::IPCB_Pad> NewPad;
        CreatePadInComponent(PcbComp, host::eRectangular, eV6_TopLayer, PadX, PadY, Fp.Xmax, Fp.Yref, 90,
                             IntToStr(Number), 0, NewPad);
    };
    if (SubType == eSOTFL_3Leads) {
        Pad(0, 0, Pkg.PinNumbers[0]);
        Pad(0, -2 * P, Pkg.PinNumbers[1]);
        Pad(C, -P, Pkg.PinNumbers[2]);
        return;
    }
    const int32_t PerColumn = SubType == eSOTFL_4Leads ? 2 : SubType == eSOTFL_8Leads ? 4 : 3;
    int32_t Number = 1;
    for (int32_t I = 0; I < PerColumn; ++I) Pad(0, -I * P, Number++);
    for (int32_t I = PerColumn - 1; I >= 0; --I) {
        if (SubType == eSOTFL_5Leads && I == 1) continue;
        Pad(C, -I * P, Number++);
    }
}

// Three leads: brackets at the body's right edge, opening toward the lone right pad, and the dot
// beside the first position whose pad is numbered 1. The others: the outline (none of no width) and
// the dot above pad 1.
void DrawSilkscreen(const HostRef<host::IPCB_LibComponent>& PcbComp, const TSOTFLPackageDefinition& Pkg,
                    const TSOTFLFootprintDefinition& Fp, long double OX, long double OY) {
    const long double W = Fp.SilkscreenWidth, R1 = Fp.R1ref, R2 = Fp.R2ref, X = Fp.Xmax;
    const long double P = Pkg.Pitch, C = Fp.Cref;
    long double DotRadius, DotWidth, DotGap;
    GetPin1DotDimensions(DotRadius, DotWidth, DotGap, false);
    // From a pad's edge to the centre of the pin-1 dot beside it.
    const long double D = DotGap + DotRadius + DotWidth / 2;
    long double DotX = 0, DotY = X / 2 + D;
    if (Fp.CompSubType == eSOTFL_3Leads) {
        const long double XR = OX + Fp.Aref / 2;
        CreatePolylineInComponent(PcbComp,
                                  {Point2f(XR - R1, OY + R2 / 2), Point2f(XR, OY + R2 / 2),
                                   Point2f(XR, OY + X / 2 + DotGap + W / 2)},
                                  W, eV6_TopOverlay);
        CreatePolylineInComponent(PcbComp,
                                  {Point2f(XR - R1, OY - R2 / 2), Point2f(XR, OY - R2 / 2),
                                   Point2f(XR, OY - X / 2 - DotGap - W / 2)},
                                  W, eV6_TopOverlay);
        if (Pkg.PinNumbers[0] == 1) {
            DotX = OX - C / 2;
            DotY = OY + P + X / 2 + D;
        } else if (Pkg.PinNumbers[1] == 1) {
            DotX = OX - C / 2;
            DotY = OY - P - X / 2 - D;
        } else if (Pkg.PinNumbers[2] == 1) {
            DotX = XR + 0.1L + D;
            DotY = OY + X / 2 + D;
        } else {
            DotX = 0;
            DotY = 0;
        }
    } else if (std::fabs(R1) > 1e-16L) {
        CreateOutlineTracksInComponent(PcbComp, eV6_TopOverlay, CentredOutline(OX, OY, R1, R2), W);
    }
    CreateArcInComponent(PcbComp, eV6_TopOverlay, DotX, DotY, DotRadius, 0, 360, DotWidth);
}

}  // namespace

void TFootprintGenerator_SOTFL::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TSOTFLPackageDefinition& Pkg = *PackageDef();
    const TSOTFLFootprintDefinition& Fp = *FootprintDef();
    const int32_t SubType = Fp.CompSubType;
    const long double P = Pkg.Pitch;
    const long double OX = Fp.Cref / 2;
    const long double OY = SubType == eSOTFL_4Leads ? -P / 2 : SubType == eSOTFL_8Leads ? -1.5L * P : -P;
    SetOriginX(OX);
    SetOriginY(OY);

    DrawPads(PcbComp, Pkg, Fp);
    if (Fp.SilkscreenEnabled) DrawSilkscreen(PcbComp, Pkg, Fp, OX, OY);
    DrawCentredCourtyard(PcbComp, Fp, OX, OY);
    DrawCentredAssemblyOutline(PcbComp, Fp, OX, OY, Fp.Aref, Fp.Bref);
    const TBodyColumns Body = OutlineBodyColumns(Fp.AssemblyGiven, "E1max", "Dmax", {"Amax"});
    // The body stands on the board: its height is Amax's alone.
    DrawBodyNaming(Fp, Body, Fp.ComponentBodyWidth, Fp.ComponentBodyLength, 0, Pkg.Amax,
                   [&] { DrawCentredComponentBody(*this, PcbComp, OX, OY, 0, Pkg.Amax); });
}

void TFootprintGenerator_SOTFL::AdoptPackageValues() {
    const TSOTFLPackageDefinition& Pkg = *PackageDef();
    TSOTFLFootprintDefinition& Fp = *FootprintDef();
    Fp.Nref = Pkg.Nref;
    Fp.Pref = Pkg.Pitch;
    Fp.SetMaxHeight(Pkg.Amax);
}

}  // namespace tessaly
