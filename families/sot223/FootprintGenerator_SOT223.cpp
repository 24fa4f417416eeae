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

constexpr int32_t cSOT223PageCount = 10;

struct TPageText {
    const char* Caption;
    const char* Instructions;
};

// The last four pages: two sentences, a line feed and a carriage return between them.
constexpr std::array<TPageText, cSOT223PageCount> cPageTexts = {{
    {"SOT223 Package Overall Dimensions", "Enter the required package values."},
    {"SOT223 Package Pin Dimensions", "Enter the required package values."},
    {"SOT223 Package Heel Spacing", "Enter the heel spacing values."},
    {"SOT223 Solder Fillets", "Enter the required fillet values."},
    {"SOT223 Component Tolerances", "Enter the required package values."},
    {"SOT223 IPC Tolerances", "Enter the required tolerance values."},
    {"SOT223 Footprint Dimensions",
     "The footprint dimensions can now be inferred from the package dimensions. \n\r"
     "You can review and modify them here."},
    {"SOT223 Silkscreen Dimensions",
     "The silkscreen dimensions can now be inferred from the package dimensions. \n\r"
     "You can review and modify them here."},
    {"SOT223 Courtyard, Assembly and Component Body Information",
     "The mechanical dimensions can now be inferred from the package dimensions. \n\r"
     "You can review and modify them here."},
    {"SOT223 Footprint Description",
     "The footprint values can now be inferred from the package dimensions. \n\r"
     "You can review and modify them here."},
}};

constexpr const char* cOverlongPadsWarning = "Pads are trimmed to prevent from extending under body";

long double Mean(long double A, long double B) { return (A + B) / 2; }
}  // namespace

// ---- Creation ----

TFootprintGenerator_SOT223::TFootprintGenerator_SOT223(const std::string& ADefsPrefix,
                                                       const HostRef<host::IExternalForm>& AModelPainter,
                                                       TExternalFormComponent* AModelPainterComponent,
                                                       bool CreateFrames, TStoreMode AStoreMode)
    : TFootprintGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames,
                          std::make_unique<TSOT223PackageDefinition>(),
                          std::make_unique<TSOT223FootprintDefinition>(), AStoreMode) {
    SetPrefix(DefsPrefix());
    FFrames.assign(cSOT223PageCount, TFrameInfo{});
    if (CreateFrames) {
        for (size_t I = 0; I < FFrames.size(); ++I) {
            FFrames[I].Caption = cPageTexts[I].Caption;
            FFrames[I].Instructions = cPageTexts[I].Instructions;
        }
    }
    // A placeholder until the first calculation names the footprint.
    SetFootprint("SOT223127P600-8N");
}

TSOT223PackageDefinition* TFootprintGenerator_SOT223::PackageDef() const {
    return static_cast<TSOT223PackageDefinition*>(FPackageDef.get());
}

TSOT223FootprintDefinition* TFootprintGenerator_SOT223::FootprintDef() const {
    return static_cast<TSOT223FootprintDefinition*>(FFootprintDef.get());
}

// ---- Texts and pages ----

std::string TFootprintGenerator_SOT223::GetGeneratorName() { return "SOT223"; }

std::string TFootprintGenerator_SOT223::GetGeneratorDescription() { return "Small Outline Transistor"; }

std::string TFootprintGenerator_SOT223::GetIncludedPackages() { return "SOT223"; }

// The pages and their classes belong to the wizard; no frame here is one of them.
bool TFootprintGenerator_SOT223::GetState_FrameControls(TFrame*) { return false; }
bool TFootprintGenerator_SOT223::SetState_FrameControls(TFrame*) { return false; }
void TFootprintGenerator_SOT223::Frame_DrawModel(TFrame*) {}

std::unique_ptr<QImage> TFootprintGenerator_SOT223::GetState_PackageBitmap() {
    return LoadPackageBitmap("SOT223_PACKAGE_BITMAP");
}

// ---- Calculation ----

bool TFootprintGenerator_SOT223::CheckPackageValues() {
    const TSOT223PackageDefinition& Pkg = *PackageDef();
    bool Valid = true;
    const auto Refuse = [&](const std::string& Value, const std::string& Field) {
        AddError(InvalidQuantity(Value, Field), 0);
        Valid = false;
    };
    CheckStoredLengths(Pkg, Refuse);
    if (!IsHostLength(Pkg.JS2min)) Refuse(FloatToStr(Pkg.JS2min), "JS2min");
    if (Pkg.PinCount < 1 || Pkg.PinCount > cMaxSOT223PinCount) Refuse(IntToStr(Pkg.PinCount), "PinCount");
    if (!(Pkg.Pitch > 0)) Refuse(FloatToStr(Pkg.Pitch), "Pitch");
    if (!IsValidDensityLevel(Pkg.DensityLevel)) Refuse(IntToStr(Pkg.DensityLevel), "DensityLevel");
    return Valid;
}

// The drawing takes the pin count and pitch from the package record.
bool TFootprintGenerator_SOT223::CheckLandValues() {
    const TSOT223PackageDefinition& Pkg = *PackageDef();
    const TSOT223FootprintDefinition& Fp = *FootprintDef();
    bool Valid = true;
    const auto Refuse = [&](const std::string& Value, const std::string& Field) {
        AddError(InvalidQuantity(Value, Field), 0);
        Valid = false;
    };
    if (Pkg.PinCount < 1 || Pkg.PinCount > cMaxSOT223PinCount) Refuse(IntToStr(Pkg.PinCount), "PinCount");
    if (!IsDrawableSize(Pkg.Pitch)) Refuse(FloatToStr(Pkg.Pitch), "Pitch");
    if (!IsDrawableSize(Fp.Xmax)) Refuse(FloatToStr(Fp.Xmax), "X");
    if (!IsDrawableSize(Fp.X2max)) Refuse(FloatToStr(Fp.X2max), "X2");
    if (!IsDrawableSize(Fp.Yref)) Refuse(FloatToStr(Fp.Yref), "Y");
    if (!IsHostLength(Fp.Cref)) Refuse(FloatToStr(Fp.Cref), "C");
    return Valid;
}

void TFootprintGenerator_SOT223::CalculateEverything() {
    FCalculationRefused = !CheckPackageValues();
    if (FCalculationRefused) return;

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

    FCalculationRefused = !CheckLandValues();
}

bool TFootprintGenerator_SOT223::GetState_FilletValues(int32_t DensityLevel) {
    if (!IsValidDensityLevel(DensityLevel)) {
        AddError(InvalidQuantity(IntToStr(DensityLevel), "DensityLevel"), 0);
        return false;
    }
    if (FootprintDef()->CalculateFootprintValuesFromFillets)
        ApplyFilletGoals(*PackageDef(), GullWingFilletGoals, DensityLevel);
    SetPrefix("SOT223");
    FootprintDef()->DensityLevel = std::string(1, DensityLevelLetters[static_cast<size_t>(DensityLevel)]);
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

void TFootprintGenerator_SOT223::Calc_AssemblyValues() {
    TSOT223FootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateAssembly || Fp.AssemblyGiven) return;
    Fp.Aref = RoundToGrid(PackageDef()->E1max, 0.01L);
    Fp.Bref = RoundToGrid(PackageDef()->Dmax, 0.01L);
}

void TFootprintGenerator_SOT223::Calc_ComponentBodyValues() {
    TSOT223FootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateComponentBody) return;
    if (Fp.AssemblyGiven) {
        Fp.ComponentBodyWidth = Fp.Aref;
        Fp.ComponentBodyLength = Fp.Bref;
    } else {
        Fp.ComponentBodyWidth = RoundToGrid(PackageDef()->E1max, 0.01L);
        Fp.ComponentBodyLength = RoundToGrid(PackageDef()->Dmax, 0.01L);
    }
}

// Unlike the small-outline families, a given land value does not keep its tolerance.
void TFootprintGenerator_SOT223::Calc_CompTolerances() {
    TSOT223PackageDefinition& Pkg = *PackageDef();
    if (!FootprintDef()->CalculateCompTolerances) return;
    const long double ERange = Pkg.Emax - Pkg.Emin;
    const long double LRange = Pkg.Lmax - Pkg.Lmin;
    Pkg.CE = ERange;
    Pkg.CS = std::sqrt(ERange * ERange + 2 * LRange * LRange);
    Pkg.CB = Pkg.Bmax - Pkg.Bmin;
    Pkg.CB2 = Pkg.B2max - Pkg.B2min;
}

void TFootprintGenerator_SOT223::Calc_HeelSpacings() {
    const TSOT223FootprintDefinition& Fp = *FootprintDef();
    TSOT223PackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateHeelSpacings || Fp.GminGiven) return;
    Pkg.Smin = Pkg.Emin - 2 * Pkg.Lmax;
    Pkg.Smax = Pkg.Smin + Pkg.CS;
}

// The spans follow the package even while the pad steps are switched off.
void TFootprintGenerator_SOT223::Calc_Zmax() {
    TSOT223FootprintDefinition& Fp = *FootprintDef();
    const TSOT223PackageDefinition& Pkg = *PackageDef();
    if (Fp.ZmaxGiven) return;
    Fp.Zmax = RoundToGrid(ToeLandSpan(Pkg.Emin, Pkg.JTmin, Pkg.CE, Pkg.F, Pkg.P), 0.05L);
}

void TFootprintGenerator_SOT223::Calc_Gmin() {
    TSOT223FootprintDefinition& Fp = *FootprintDef();
    const TSOT223PackageDefinition& Pkg = *PackageDef();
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

void TFootprintGenerator_SOT223::Calc_Xmax() {
    TSOT223FootprintDefinition& Fp = *FootprintDef();
    const TSOT223PackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprint || Fp.XmaxGiven) return;
    Fp.Xmax = RoundToGrid(SideLandWidth(Pkg.Bmin, Pkg.JSmin, Pkg.CB, Pkg.F, Pkg.P), 0.1L);
}

void TFootprintGenerator_SOT223::Calc_X2max() {
    TSOT223FootprintDefinition& Fp = *FootprintDef();
    const TSOT223PackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprint || Fp.X2maxGiven) return;
    // The tab has a side goal of its own; 0 means the leads' goal.
    const long double Side = Pkg.JS2min == 0 ? Pkg.JSmin : Pkg.JS2min;
    Fp.X2max = RoundToGrid(SideLandWidth(Pkg.B2min, Side, Pkg.CB2, Pkg.F, Pkg.P), 0.05L);
}

void TFootprintGenerator_SOT223::Calc_Yref() {
    TSOT223FootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.YrefGiven) return;
    Fp.Yref = RoundToGrid((Fp.Zmax - Fp.Gmin) / 2, 0.05L);
}

void TFootprintGenerator_SOT223::Calc_Cref() {
    TSOT223FootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.CrefGiven) return;
    Fp.Cref = Fp.Yref + Fp.Gmin;
}

// Across the part the outline keeps 0.3 from the inner pad edges on both sides.
void TFootprintGenerator_SOT223::Calc_SilkscreenValues() {
    TSOT223FootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    Fp.R1ref = RoundToGrid(Fp.Gmin - 0.6L, 0.1L);
    Fp.R2ref = RoundToGrid(PackageDef()->Dmax, 0.1L);
}

void TFootprintGenerator_SOT223::Calc_CourtyardValues() {
    TSOT223FootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateCourtyard || Fp.CourtyardGiven) return;
    Fp.V1ref = Fp.Zmax + 2 * Fp.CYExcess;
    Fp.V2ref = RoundToGrid(PackageDef()->Dmax + 2 * Fp.CYExcess, 0.1L);
}

void TFootprintGenerator_SOT223::CalculateFootprintName() {
    const TSOT223PackageDefinition& Pkg = *PackageDef();
    if (!FootprintDef()->CalculateFootprintNameAndDescription) return;
    // Whole hundredths of a millimetre, halves to even.
    SetFootprint("SOT" + IntToStr(Round(Pkg.Pitch * 100)) + "P" +
                 IntToStr(Round(Mean(Pkg.Emin, Pkg.Emax) * 100)) + "X" + IntToStr(Round(Pkg.Amax * 100)) +
                 "-" + IntToStr(Pkg.PinCount));
    SetFootprint(Footprint() + FootprintDef()->DensityLevel);
}

void TFootprintGenerator_SOT223::CalculateFootprintDescription() {
    TSOT223FootprintDefinition& Fp = *FootprintDef();
    const TSOT223PackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    if (!IsValidDensityLevel(Pkg.DensityLevel)) {
        AddError(InvalidQuantity(IntToStr(Pkg.DensityLevel), "DensityLevel"), 0);
        return;
    }
    Fp.Description = Prefix() + ", " + IntToStr(Pkg.PinCount) + "-Leads, Body " +
                     FormatFixed(Mean(Pkg.Dmin, Pkg.Dmax), 2) + "x" +
                     FormatFixed(Mean(Pkg.Emin, Pkg.Emax), 2) + "mm (avg), Pitch " +
                     FormatFixed(Pkg.Pitch, 2) + "mm, " +
                     std::string(DensityLevelNames[static_cast<size_t>(Pkg.DensityLevel)]);
}

// ---- Drawing ----

std::string TFootprintGenerator_SOT223::GetModelParameters() {
    const TSOT223PackageDefinition& Pkg = *PackageDef();
    const TSOT223FootprintDefinition& Fp = *FootprintDef();
    TParameterList Parameters;
    const auto AddLength = [&Parameters](const char* Name, long double Value) {
        Parameters.SetState_AddParameterAsDouble(Name, static_cast<double>(Value));
    };
    AddLength(cStepParameter_Height, Pkg.Amax);
    AddLength(cStepParameter_StandoffHeight, Pkg.A1min);
    AddLength(cStepParameter_BodyWidth, Fp.ComponentBodyWidth);
    AddLength(cStepParameter_BodyLength, Fp.ComponentBodyLength);
    AddLength(cStepParameter_LeadSpan, Mean(Pkg.Emin, Pkg.Emax));
    AddLength(cStepParameter_LeadWidth, Mean(Pkg.Bmin, Pkg.Bmax));
    AddLength(cStepParameter_LeadLength, Mean(Pkg.Lmin, Pkg.Lmax));
    AddLength(cStepParameter_LeadThickness, 0.2L);
    AddLength(cStepParameter_TabWidth, Mean(Pkg.B2min, Pkg.B2max));
    AddLength(cStepParameter_Pitch, Pkg.Pitch);
    Parameters.SetState_AddParameterAsInteger(cStepParameter_PinCount, Pkg.PinCount);
    return Parameters.GetState();
}

void TFootprintGenerator_SOT223::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    // Checked again here: the records may have been changed, or never calculated, since the chain ran.
    const bool LandValid = CheckLandValues();
    if (FCalculationRefused || !LandValid)
        throw EFootprintOutputError("The footprint \"" + Footprint() +
                                    "\" was not drawn: its values are invalid");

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

    DrawCentredComponentBody(*this, PcbComp, OX, OY, Pkg.A1min, Pkg.Amax);
}

}  // namespace tessaly
