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
#include "core/FootprintDrawing.h"
#include "core/FootprintOutput.h"
#include "core/FootprintPrimitives.h"
#include "core/FootprintUtilities.h"
#include "core/GridRounding.h"
#include "core/Ipc7351.h"
#include "core/Pin1Markers.h"
#include "core/RunModeler.h"
#include "core/base/NumberText.h"
#include "core/base/ParameterList.h"

namespace tessaly {

using host::HostRef;

namespace {

constexpr int32_t cSOT23PageCount = 11;

struct TPageText {
    const char* Caption;
    const char* Instructions;
};

// The last four pages: two sentences, a line feed and a carriage return between them.
constexpr std::array<TPageText, cSOT23PageCount> cPageTexts = {{
    {"SOT23 Package Overall Dimensions", "Enter the required package values."},
    {"SOT23 Package Pin Dimensions", "Enter the required package values."},
    {"SOT23 Package Heel Spacing", "Enter the heel spacing values."},
    {"SOT23 Package Round Off", "Enter round off value."},
    {"SOT23 Solder Fillets", "Enter the required fillet values."},
    {"SOT23 Component Tolerances", "Enter the required package values."},
    {"SOT23 IPC Tolerances", "Enter the required tolerance values."},
    {"SOT23 Footprint Dimensions",
     "The footprint dimensions can now be inferred from the package dimensions. \n\r"
     "You can review and modify them here."},
    {"SOT23 Silkscreen Dimensions",
     "The silkscreen dimensions can now be inferred from the package dimensions. \n\r"
     "You can review and modify them here."},
    {"SOT23 Courtyard, Assembly and Component Body Information",
     "The mechanical dimensions can now be inferred from the package dimensions. \n\r"
     "You can review and modify them here."},
    {"SOT23 Footprint Description",
     "The footprint values can now be inferred from the package dimensions. \n\r"
     "You can review and modify them here."},
}};

constexpr const char* cOverlongPadsWarning = "Pads are trimmed to prevent from extending under body";

// The pitch grid without a round-off of the user's.
constexpr long double cDefaultRoundOff = 0.05L;

long double Mean(long double A, long double B) { return (A + B) / 2; }
}  // namespace

// ---- Creation ----

TFootprintGenerator_SOT23::TFootprintGenerator_SOT23(const std::string& ADefsPrefix,
                                                     const HostRef<host::IExternalForm>& AModelPainter,
                                                     TExternalFormComponent* AModelPainterComponent,
                                                     bool CreateFrames, TStoreMode AStoreMode)
    : TFootprintGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames,
                          std::make_unique<TSOT23PackageDefinition>(),
                          std::make_unique<TSOT23FootprintDefinition>(), AStoreMode) {
    SetPrefix(DefsPrefix());
    FFrames.assign(cSOT23PageCount, TFrameInfo{});
    if (CreateFrames) {
        for (size_t I = 0; I < FFrames.size(); ++I) {
            FFrames[I].Caption = cPageTexts[I].Caption;
            FFrames[I].Instructions = cPageTexts[I].Instructions;
        }
    }
    // A placeholder until the first calculation names the footprint.
    SetFootprint("SOT23127P600-8N");
}

TSOT23PackageDefinition* TFootprintGenerator_SOT23::PackageDef() const {
    return static_cast<TSOT23PackageDefinition*>(FPackageDef.get());
}

TSOT23FootprintDefinition* TFootprintGenerator_SOT23::FootprintDef() const {
    return static_cast<TSOT23FootprintDefinition*>(FFootprintDef.get());
}

// ---- Texts and pages ----

std::string TFootprintGenerator_SOT23::GetGeneratorName() { return "SOT23"; }

std::string TFootprintGenerator_SOT23::GetGeneratorDescription() { return "Small Outline Transistor"; }

std::string TFootprintGenerator_SOT23::GetIncludedPackages() { return "3-Leads, 5-Leads, 6-Leads"; }

// The pages and their classes belong to the wizard; no frame here is one of them.
bool TFootprintGenerator_SOT23::GetState_FrameControls(TFrame*) { return false; }
bool TFootprintGenerator_SOT23::SetState_FrameControls(TFrame*) { return false; }
void TFootprintGenerator_SOT23::Frame_DrawModel(TFrame*) {}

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
    bool Valid = true;
    const auto Refuse = [&](const std::string& Value, const std::string& Field) {
        AddError(InvalidQuantity(Value, Field), 0);
        Valid = false;
    };
    CheckStoredLengths(Pkg, Refuse);
    // The lead count names the footprint, the variant lays out the pads: both must be one of the
    // family's layouts, and the same one.
    if (!SOT23SubTypeOfLeadCount(Pkg.Nref)) Refuse(IntToStr(Pkg.Nref), "PinCount");
    const std::optional<int32_t> VariantLeads = SOT23LeadCountOfSubType(Fp.CompSubType);
    if (!VariantLeads || (SOT23SubTypeOfLeadCount(Pkg.Nref) && *VariantLeads != Pkg.Nref))
        Refuse(IntToStr(Fp.CompSubType), "CompSubType");
    if (!IsValidDensityLevel(Pkg.DensityLevel)) Refuse(IntToStr(Pkg.DensityLevel), "DensityLevel");
    if (WithRoundOff) {
        // A grid of 0 or below would divide by zero or turn the pitch round.
        const long double Grid = RoundOffGrid();
        if (!(Grid > 0)) {
            Refuse(FloatToStr(Grid), "RoundOff");
        } else if (!(RoundToGrid(Pkg.Pitch, Grid) > 0)) {
            Refuse(FloatToStr(Pkg.Pitch), "Pitch");
        }
    } else if (!(Pkg.Pitch > 0)) {
        Refuse(FloatToStr(Pkg.Pitch), "Pitch");
    }
    return Valid;
}

bool TFootprintGenerator_SOT23::CheckLandValues() {
    const TSOT23FootprintDefinition& Fp = *FootprintDef();
    bool Valid = true;
    const auto Refuse = [&](long double Value, const std::string& Field) {
        AddError(InvalidQuantity(FloatToStr(Value), Field), 0);
        Valid = false;
    };
    if (!(PackageDef()->Pitch > 0) || !IsHostLength(PackageDef()->Pitch))
        Refuse(PackageDef()->Pitch, "Pitch");
    if (!(Fp.Xmax > 0) || !IsHostLength(Fp.Xmax)) Refuse(Fp.Xmax, "X");
    if (!(Fp.Yref > 0) || !IsHostLength(Fp.Yref)) Refuse(Fp.Yref, "Y");
    const std::pair<const char*, long double> Lengths[] = {{"C", Fp.Cref},
                                                           {"R1", Fp.R1ref},
                                                           {"R2", Fp.R2ref},
                                                           {"V1", Fp.V1ref},
                                                           {"V2", Fp.V2ref},
                                                           {"A", Fp.Aref},
                                                           {"B", Fp.Bref},
                                                           {"ComponentBodyWidth", Fp.ComponentBodyWidth},
                                                           {"ComponentBodyLength", Fp.ComponentBodyLength}};
    for (const auto& [Field, Value] : Lengths)
        if (!IsHostLength(Value)) Refuse(Value, Field);
    if (!SOT23LeadCountOfSubType(Fp.CompSubType)) {
        AddError(InvalidQuantity(IntToStr(Fp.CompSubType), "CompSubType"), 0);
        Valid = false;
    }
    return Valid;
}

// ---- Calculation ----

void TFootprintGenerator_SOT23::CalculateEverything() {
    FCalculationRefused = !CheckPackageValues(true);
    if (FCalculationRefused) return;
    Calc_RoundOff();
    CalculateEverythingExceptRoundOff();
}

void TFootprintGenerator_SOT23::CalculateEverythingExceptRoundOff() {
    FCalculationRefused = !CheckPackageValues(false);
    if (FCalculationRefused) return;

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

    FCalculationRefused = !CheckLandValues();
}

void TFootprintGenerator_SOT23::Calc_RoundOff() {
    TSOT23PackageDefinition& Pkg = *PackageDef();
    const long double Grid = RoundOffGrid();
    if (!(Grid > 0)) return;  // refused by the checks; never divide by it
    Pkg.Pitch = RoundToGrid(Pkg.Pitch, Grid);
}

bool TFootprintGenerator_SOT23::GetState_FilletValues(int32_t DensityLevel) {
    if (!IsValidDensityLevel(DensityLevel)) {
        AddError(InvalidQuantity(IntToStr(DensityLevel), "DensityLevel"), 0);
        return false;
    }
    if (FootprintDef()->CalculateFootprintValuesFromFillets)
        ApplyFilletGoals(*PackageDef(), GullWingFilletGoals, DensityLevel);
    SetPrefix("SOT23");
    FootprintDef()->DensityLevel = std::string(1, DensityLevelLetters[static_cast<size_t>(DensityLevel)]);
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

void TFootprintGenerator_SOT23::Calc_AssemblyValues() {
    TSOT23FootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateAssembly || Fp.AssemblyGiven) return;
    Fp.Aref = RoundToGrid(PackageDef()->E1max, 0.01L);
    Fp.Bref = RoundToGrid(PackageDef()->Dmax, 0.01L);
}

void TFootprintGenerator_SOT23::Calc_CompTolerances() {
    TSOT23PackageDefinition& Pkg = *PackageDef();
    if (!FootprintDef()->CalculateCompTolerances) return;
    const long double ERange = Pkg.Emax - Pkg.Emin;
    const long double LRange = Pkg.Lmax - Pkg.Lmin;
    Pkg.CE = ERange;
    Pkg.CS = std::sqrt(ERange * ERange + 2 * LRange * LRange);
    Pkg.CB = Pkg.Bmax - Pkg.Bmin;
}

void TFootprintGenerator_SOT23::Calc_HeelSpacings() {
    const TSOT23FootprintDefinition& Fp = *FootprintDef();
    TSOT23PackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateHeelSpacings || Fp.GminGiven) return;
    Pkg.Smin = Pkg.Emin - 2 * Pkg.Lmax;
    Pkg.Smax = Pkg.Smin + Pkg.CS;  // not rounded
}

void TFootprintGenerator_SOT23::Calc_Zmax() {
    TSOT23FootprintDefinition& Fp = *FootprintDef();
    const TSOT23PackageDefinition& Pkg = *PackageDef();
    if (Fp.ZmaxGiven) return;
    Fp.Zmax = RoundToGrid(ToeLandSpan(Pkg.Emin, Pkg.JTmin, Pkg.CE, Pkg.F, Pkg.P), 0.05L);
}

void TFootprintGenerator_SOT23::Calc_Gmin() {
    TSOT23FootprintDefinition& Fp = *FootprintDef();
    const TSOT23PackageDefinition& Pkg = *PackageDef();
    if (Fp.GminGiven) return;
    Fp.Gmin = RoundToGrid(HeelLandSpan(Pkg.Smax, Pkg.JHmin, Pkg.CS, Pkg.F, Pkg.P), 0.05L);
    Fp.OverlongPadsTrimmed = false;
    // The pads may not reach under the body.
    if (Fp.Gmin < Fp.Aref) {
        Fp.Gmin = Fp.Aref;
        AddWarning(cOverlongPadsWarning, 14);
        Fp.OverlongPadsTrimmed = true;
    }
}

void TFootprintGenerator_SOT23::Calc_Xmax() {
    TSOT23FootprintDefinition& Fp = *FootprintDef();
    const TSOT23PackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprint || Fp.XmaxGiven) return;
    Fp.Xmax = RoundToGrid(SideLandWidth(Pkg.Bmin, Pkg.JSmin, Pkg.CB, Pkg.F, Pkg.P), 0.05L);
}

void TFootprintGenerator_SOT23::Calc_Yref() {
    TSOT23FootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.YrefGiven) return;
    Fp.Yref = RoundToGrid((Fp.Zmax - Fp.Gmin) / 2, 0.05L);
}

void TFootprintGenerator_SOT23::Calc_Cref() {
    TSOT23FootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.CrefGiven) return;
    Fp.Cref = Fp.Yref + Fp.Gmin;
}

void TFootprintGenerator_SOT23::Calc_SilkscreenValues() {
    TSOT23FootprintDefinition& Fp = *FootprintDef();
    const TSOT23PackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    if (Fp.CompSubType == eSOT23_3Leads) {
        // Two strokes inward from the body's right edge, above and below the single right pad.
        Fp.R1ref = RoundToGrid((Fp.Gmin + Pkg.E1max) / 2, 0.1L) - 0.4L;
        Fp.R2ref = RoundToGrid(Pkg.Dmax, 0.1L);
        return;
    }
    // A rectangle between the pad columns, none where they stand too close.
    if (Fp.Gmin <= 0.6L)
        Fp.R1ref = 0;
    else if (Fp.Gmin < 0.81L)
        Fp.R1ref = RoundToGrid(Fp.Gmin - 0.6L, 0.1L);
    else
        Fp.R1ref = RoundToGrid(Fp.Gmin - 0.8L, 0.1L);
    if (std::fabs(Fp.R1ref) > 1e-16L) Fp.R2ref = RoundToGrid(Pkg.Dmax, 0.1L);
}

void TFootprintGenerator_SOT23::Calc_CourtyardValues() {
    TSOT23FootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateCourtyard || Fp.CourtyardGiven) return;
    Fp.V1ref = Fp.Zmax + 2 * Fp.CYExcess;
    Fp.V2ref = RoundToGrid(PackageDef()->Dmax + 2 * Fp.CYExcess, 0.1L);
}

void TFootprintGenerator_SOT23::Calc_ComponentBodyValues() {
    TSOT23FootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateComponentBody) return;
    if (Fp.AssemblyGiven) {
        Fp.ComponentBodyWidth = Fp.Aref;
        Fp.ComponentBodyLength = Fp.Bref;
    } else {
        Fp.ComponentBodyWidth = RoundToGrid(PackageDef()->E1max, 0.01L);
        Fp.ComponentBodyLength = RoundToGrid(PackageDef()->Dmax, 0.01L);
    }
}

void TFootprintGenerator_SOT23::CalculateFootprintName() {
    TSOT23FootprintDefinition& Fp = *FootprintDef();
    const TSOT23PackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    // The literal "SOT", not the family prefix.
    Fp.Footprint = "SOT" + IntToStr(Round(Pkg.Pitch * 100)) + "P" +
                   IntToStr(Round(Mean(Pkg.Emin, Pkg.Emax) * 100)) + "X" + IntToStr(Round(Pkg.Amax * 100)) +
                   "-" + IntToStr(Pkg.Nref) + Fp.DensityLevel;
}

void TFootprintGenerator_SOT23::CalculateFootprintDescription() {
    TSOT23FootprintDefinition& Fp = *FootprintDef();
    const TSOT23PackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    if (!IsValidDensityLevel(Pkg.DensityLevel)) {
        AddError(InvalidQuantity(IntToStr(Pkg.DensityLevel), "DensityLevel"), 0);
        return;
    }
    // The second body figure is the mean lead span, not the body width.
    Fp.Description = Prefix() + ", " + IntToStr(Pkg.Nref) + "-Leads, Body " +
                     FormatFixed(Mean(Pkg.Dmin, Pkg.Dmax), 2) + "x" +
                     FormatFixed(Mean(Pkg.Emin, Pkg.Emax), 2) + "mm, Pitch " + FormatFixed(Pkg.Pitch, 2) +
                     "mm, " + std::string(DensityLevelNames[static_cast<size_t>(Pkg.DensityLevel)]);
}

// ---- Drawing ----

std::string TFootprintGenerator_SOT23::GetModelParameters() {
    const TSOT23PackageDefinition& Pkg = *PackageDef();
    const TSOT23FootprintDefinition& Fp = *FootprintDef();
    TParameterList Parameters;
    const auto AddLength = [&Parameters](const char* Name, long double Value) {
        Parameters.SetState_AddParameterAsDouble(Name, static_cast<double>(Value));
    };
    AddLength(cStepParameter_Width, Pkg.Emax);
    AddLength(cStepParameter_Height, Pkg.Amax);
    AddLength(cStepParameter_StandoffHeight, Pkg.A1min);
    AddLength(cStepParameter_BodyWidth, Fp.ComponentBodyWidth);
    AddLength(cStepParameter_BodyLength, Fp.ComponentBodyLength);
    Parameters.SetState_AddParameterAsInteger(cStepParameter_PinCount, Pkg.Nref);
    AddLength(cStepParameter_LeadLength, Pkg.Lmin);
    AddLength(cStepParameter_LeadWidth, Pkg.Bmax);
    AddLength(cStepParameter_LeadThickness, 0.1L);
    AddLength(cStepParameter_Pitch, Pkg.Pitch);
    AddLength(cStepParameter_PitchE, Pkg.Pitch1);
    AddLength(cStepParameter_AlphaAngle, 0);
    return Parameters.GetState();
}

void TFootprintGenerator_SOT23::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    // Checked again here: the records may have been changed, or never calculated, since the chain ran.
    const bool LandValid = CheckLandValues();
    if (FCalculationRefused || !LandValid)
        throw EFootprintOutputError("The footprint \"" + Footprint() +
                                    "\" was not drawn: its values are invalid");

    const TSOT23PackageDefinition& Pkg = *PackageDef();
    const TSOT23FootprintDefinition& Fp = *FootprintDef();
    const long double P = Pkg.Pitch;
    const long double C = Fp.Cref;
    const long double X = Fp.Xmax;
    const long double Y = Fp.Yref;
    const long double R1 = Fp.R1ref;
    const long double R2 = Fp.R2ref;
    const long double A = Fp.Aref;
    const int32_t SubType = Fp.CompSubType;

    // The centre of the pattern: between the columns, halfway down the longer column.
    const long double OX = C / 2;
    const long double OY = SubType == eSOT23_4Leads ? -P / 2 : SubType == eSOT23_8Leads ? -1.5L * P : -P;
    SetOriginX(OX);
    SetOriginY(OY);

    const auto Pad = [&](long double PadX, long double PadY, const std::string& Name) {
        HostRef<host::IPCB_Pad> NewPad;
        CreatePadInComponent(PcbComp, host::eRectangular, eV6_TopLayer, PadX, PadY, X, Y, 90, Name, 0,
                             NewPad);
    };

    // Positions in naming order for the variants numbered counter-clockwise: down the left column,
    // then up the right one (the 5-lead variant leaves the right column's middle empty).
    struct TPosition {
        int32_t Column, Row;
    };
    std::vector<TPosition> Positions;
    switch (SubType) {
        case eSOT23_5Leads:
            Positions = {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 0}};
            break;
        case eSOT23_6Leads:
            Positions = {{0, 0}, {0, 1}, {0, 2}, {1, 2}, {1, 1}, {1, 0}};
            break;
        case eSOT23_4Leads:
            Positions = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            break;
        case eSOT23_8Leads:
            Positions = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 3}, {1, 2}, {1, 1}, {1, 0}};
            break;
        default:
            break;
    }

    long double DotRadius, DotWidth, DotGap;
    GetPin1DotDimensions(DotRadius, DotWidth, DotGap, false);
    // From a pad's edge to the dot's centre.
    const long double DotOffset = DotGap + DotRadius + DotWidth / 2;
    const long double W = Fp.SilkscreenWidth;

    if (SubType == eSOT23_3Leads) {
        // Named by the package's pin order: top left, bottom left, right.
        const long double PadX[3] = {OX - C / 2, OX - C / 2, OX + C / 2};
        const long double PadY[3] = {OY + P, OY - P, OY};
        for (size_t I = 0; I < 3; ++I) Pad(PadX[I], PadY[I], IntToStr(Pkg.PinNumbers[I]));

        if (Fp.SilkscreenEnabled) {
            // Strokes along the top and bottom of the body, from its right edge inward; each turns
            // down (up) the right edge and stops short of the right pad.
            const long double K = OX + A / 2;
            const long double Top = OY + R2 / 2;
            const long double Bottom = OY - R2 / 2;
            const long double Clearance = X / 2 + 0.3L + W / 2;
            CreatePolylineInComponent(PcbComp,
                                      {Point2f(K - R1, Top), Point2f(K, Top), Point2f(K, OY + Clearance)}, W,
                                      eV6_TopOverlay);
            CreatePolylineInComponent(
                PcbComp, {Point2f(K - R1, Bottom), Point2f(K, Bottom), Point2f(K, OY - Clearance)}, W,
                eV6_TopOverlay);

            // Beside whichever position carries pin 1; on the top left pad when none does.
            long double DotX = 0, DotY = 0;
            if (Pkg.PinNumbers[0] == 1) {
                DotX = OX - C / 2;
                DotY = OY + P + X / 2 + DotOffset;
            } else if (Pkg.PinNumbers[1] == 1) {
                DotX = OX - C / 2;
                DotY = OY - P - X / 2 - DotOffset;
            } else if (Pkg.PinNumbers[2] == 1) {
                DotX = K + 0.1L + DotOffset;
                DotY = OY + X / 2 + DotOffset;
            }
            CreateArcInComponent(PcbComp, eV6_TopOverlay, DotX, DotY, DotRadius, 0, 360, DotWidth);
        }
    } else {
        for (size_t I = 0; I < Positions.size(); ++I)
            Pad(Positions[I].Column * C, -Positions[I].Row * P, IntToStr(static_cast<int64_t>(I) + 1));

        if (Fp.SilkscreenEnabled) {
            if (std::fabs(R1) > 1e-16L) {
                CreateOutlineTracksInComponent(PcbComp, eV6_TopOverlay, CentredOutline(OX, OY, R1, R2), W);
            }
            CreateArcInComponent(PcbComp, eV6_TopOverlay, 0, X / 2 + DotOffset, DotRadius, 0, 360, DotWidth);
        }
    }

    DrawCentredCourtyard(PcbComp, Fp, OX, OY);

    DrawCentredAssemblyOutline(PcbComp, Fp, OX, OY, A, Fp.Bref);

    DrawCentredComponentBody(*this, PcbComp, OX, OY, Pkg.A1min, Pkg.Amax);
}

}  // namespace tessaly
