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
#include "core/FootprintDrawing.h"
#include "core/FootprintOutput.h"
#include "core/FootprintPrimitives.h"
#include "core/FootprintUtilities.h"
#include "core/GridRounding.h"
#include "core/Pin1Markers.h"
#include "core/RunModeler.h"
#include "core/base/NumberText.h"
#include "core/base/ParameterList.h"

namespace tessaly {

using host::HostRef;

namespace {

constexpr int32_t cSOTFLPageCount = 10;
constexpr const char* cFootprintPrefix = "SOTFL";

// The pages' instructions that say the values can now be inferred: two sentences with a line feed
// and a carriage return between them.
std::string InferredInstructions(const std::string& What) {
    return "The " + What +
           " can now be inferred from the package dimensions. \n\r"
           "You can review and modify them here.";
}

struct TPageText {
    std::string Caption;
    std::string Instructions;
};

std::array<TPageText, cSOTFLPageCount> PageTexts() {
    return {{
        {"SOTFL Package Overall Dimensions", "Enter the required package values."},
        {"SOTFL Package Pin Dimensions", "Enter the required package values."},
        {"SOTFL Package Heel Spacing", "Enter the heel spacing values."},
        {"SOTFL Solder Fillets", "Enter the required fillet values."},
        {"SOTFL Component Tolerances", "Enter the required package values."},
        {"SOTFL IPC Tolerances", "Enter the required tolerance values."},
        {"SOTFL Footprint Dimensions", InferredInstructions("footprint dimensions")},
        {"SOTFL Silkscreen Dimensions", InferredInstructions("silkscreen dimensions")},
        {"SOTFL Courtyard, Assembly and Component Body Information",
         InferredInstructions("mechanical dimensions")},
        {"SOTFL Footprint Description", InferredInstructions("footprint values")},
    }};
}

long double Mean(long double A, long double B) { return (A + B) / 2; }
}  // namespace

// ---- Creation ----

TFootprintGenerator_SOTFL::TFootprintGenerator_SOTFL(const std::string& ADefsPrefix,
                                                     const HostRef<host::IExternalForm>& AModelPainter,
                                                     TExternalFormComponent* AModelPainterComponent,
                                                     bool CreateFrames, TStoreMode AStoreMode)
    : TFootprintGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames,
                          std::make_unique<TSOTFLPackageDefinition>(),
                          std::make_unique<TSOTFLFootprintDefinition>(), AStoreMode) {
    SetPrefix(DefsPrefix());
    FFrames.assign(cSOTFLPageCount, TFrameInfo{});
    if (CreateFrames) {
        const auto Texts = PageTexts();
        for (size_t I = 0; I < FFrames.size(); ++I) {
            FFrames[I].Caption = Texts[I].Caption;
            FFrames[I].Instructions = Texts[I].Instructions;
        }
    }
    // A placeholder until the chain runs.
    SetFootprint("SOTFL127P600-8N");
}

TSOTFLPackageDefinition* TFootprintGenerator_SOTFL::PackageDef() const {
    return static_cast<TSOTFLPackageDefinition*>(FPackageDef.get());
}

TSOTFLFootprintDefinition* TFootprintGenerator_SOTFL::FootprintDef() const {
    return static_cast<TSOTFLFootprintDefinition*>(FFootprintDef.get());
}

// ---- Texts and pages ----

std::string TFootprintGenerator_SOTFL::GetGeneratorName() { return "SOTFL"; }

std::string TFootprintGenerator_SOTFL::GetGeneratorDescription() {
    return "Small Outline Transistor, Flat Lead";
}

std::string TFootprintGenerator_SOTFL::GetIncludedPackages() { return "3-Leads, 5-Leads, 6-Leads"; }

// The pages and their classes belong to the wizard; no frame here is one of them.
bool TFootprintGenerator_SOTFL::GetState_FrameControls(TFrame*) { return false; }
bool TFootprintGenerator_SOTFL::SetState_FrameControls(TFrame*) { return false; }
void TFootprintGenerator_SOTFL::Frame_DrawModel(TFrame*) {}

std::unique_ptr<QImage> TFootprintGenerator_SOTFL::GetState_PackageBitmap() {
    return LoadPackageBitmap("SOTFL_PACKAGE_BITMAP");
}

// ---- Calculation ----

bool TFootprintGenerator_SOTFL::CheckPackageValues() {
    const TSOTFLPackageDefinition& Pkg = *PackageDef();
    const TSOTFLFootprintDefinition& Fp = *FootprintDef();
    bool Valid = true;
    const auto Refuse = [&](const std::string& Value, const std::string& Field) {
        AddError(InvalidQuantity(Value, Field), 0);
        Valid = false;
    };
    CheckStoredLengths(Pkg, Refuse);
    const std::optional<int32_t> LeadCount = SOTFLLeadCountOfSubType(Fp.CompSubType);
    if (!LeadCount)
        Refuse(IntToStr(Fp.CompSubType), "CompSubType");
    else if (Pkg.Nref != *LeadCount)
        // The name would count other leads than the pads drawn.
        Refuse(IntToStr(Pkg.Nref), "PinCount");
    // The pitch is kept on a 0.01 grid; one that rounds to nothing would stack the pads.
    if (IsHostLength(Pkg.Pitch) && !(RoundToGrid(Pkg.Pitch, 0.01L) > 0))
        Refuse(FloatToStr(Pkg.Pitch), "Pitch");
    if (!IsValidDensityLevel(Pkg.DensityLevel)) Refuse(IntToStr(Pkg.DensityLevel), "DensityLevel");
    return Valid;
}

bool TFootprintGenerator_SOTFL::CheckLandValues() {
    const TSOTFLPackageDefinition& Pkg = *PackageDef();
    const TSOTFLFootprintDefinition& Fp = *FootprintDef();
    bool Valid = true;
    const auto Refuse = [&](const std::string& Value, const std::string& Field) {
        AddError(InvalidQuantity(Value, Field), 0);
        Valid = false;
    };
    if (!SOTFLLeadCountOfSubType(Fp.CompSubType)) Refuse(IntToStr(Fp.CompSubType), "CompSubType");
    if (!(Pkg.Pitch > 0) || !IsHostLength(Pkg.Pitch)) Refuse(FloatToStr(Pkg.Pitch), "Pitch");
    if (!(Fp.Xmax > 0) || !IsHostLength(Fp.Xmax)) Refuse(FloatToStr(Fp.Xmax), "X");
    if (!(Fp.Yref > 0) || !IsHostLength(Fp.Yref)) Refuse(FloatToStr(Fp.Yref), "Y");
    const std::pair<const char*, long double> Outlines[] = {{"C", Fp.Cref},
                                                            {"V1", Fp.V1ref},
                                                            {"V2", Fp.V2ref},
                                                            {"R1", Fp.R1ref},
                                                            {"R2", Fp.R2ref},
                                                            {"A", Fp.Aref},
                                                            {"B", Fp.Bref},
                                                            {"BodyWidth", Fp.ComponentBodyWidth},
                                                            {"BodyLength", Fp.ComponentBodyLength}};
    for (const auto& [Name, Value] : Outlines)
        if (!IsHostLength(Value)) Refuse(FloatToStr(Value), Name);
    return Valid;
}

void TFootprintGenerator_SOTFL::CalculateEverything() {
    FCalculationRefused = !CheckPackageValues();
    if (FCalculationRefused) return;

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

    FCalculationRefused = !CheckLandValues();
}

bool TFootprintGenerator_SOTFL::GetState_FilletValues(int32_t DensityLevel) {
    if (!IsValidDensityLevel(DensityLevel)) {
        AddError(InvalidQuantity(IntToStr(DensityLevel), "DensityLevel"), 0);
        return false;
    }
    if (FootprintDef()->CalculateFootprintValuesFromFillets)
        ApplyFilletGoals(*PackageDef(), SmallChipFilletGoals, DensityLevel);
    SetPrefix(cFootprintPrefix);
    FootprintDef()->DensityLevel = std::string(1, DensityLevelLetters[static_cast<size_t>(DensityLevel)]);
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

void TFootprintGenerator_SOTFL::Calc_AssemblyValues() {
    TSOTFLFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateAssembly || Fp.AssemblyGiven) return;
    Fp.Aref = RoundToGrid(PackageDef()->E1max, 0.01L);
    Fp.Bref = RoundToGrid(PackageDef()->Dmax, 0.01L);
}

void TFootprintGenerator_SOTFL::Calc_CompTolerances() {
    TSOTFLPackageDefinition& Pkg = *PackageDef();
    if (!FootprintDef()->CalculateCompTolerances) return;
    const long double ERange = Pkg.Emax - Pkg.Emin;
    const long double LRange = Pkg.LPmax - Pkg.LPmin;
    Pkg.CE = ERange;
    Pkg.CS = std::sqrt(ERange * ERange + 2 * LRange * LRange);
    Pkg.CB = Pkg.Bmax - Pkg.Bmin;
}

void TFootprintGenerator_SOTFL::Calc_HeelSpacings() {
    const TSOTFLFootprintDefinition& Fp = *FootprintDef();
    TSOTFLPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateHeelSpacings || Fp.GminGiven) return;
    Pkg.Smin = Pkg.Emin - 2 * Pkg.LPmax;
    Pkg.Smax = Pkg.Smin + Pkg.CS;
}

void TFootprintGenerator_SOTFL::Calc_Zmax() {
    TSOTFLFootprintDefinition& Fp = *FootprintDef();
    const TSOTFLPackageDefinition& Pkg = *PackageDef();
    if (Fp.ZmaxGiven) return;
    Fp.Zmax = RoundToGrid(ToeLandSpan(Pkg.Emin, Pkg.JTmin, Pkg.CE, Pkg.F, Pkg.P), 0.05L);
}

// No lower limit: with long leads G may come out small or negative.
void TFootprintGenerator_SOTFL::Calc_Gmin() {
    TSOTFLFootprintDefinition& Fp = *FootprintDef();
    const TSOTFLPackageDefinition& Pkg = *PackageDef();
    if (Fp.GminGiven) return;
    Fp.Gmin = RoundToGrid(HeelLandSpan(Pkg.Smax, Pkg.JHmin, Pkg.CS, Pkg.F, Pkg.P), 0.05L);
}

void TFootprintGenerator_SOTFL::Calc_Xmax() {
    TSOTFLFootprintDefinition& Fp = *FootprintDef();
    const TSOTFLPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprint || Fp.XmaxGiven) return;
    Fp.Xmax = RoundToGrid(SideLandWidth(Pkg.Bmin, Pkg.JSmin, Pkg.CB, Pkg.F, Pkg.P), 0.05L);
}

void TFootprintGenerator_SOTFL::Calc_Yref() {
    TSOTFLFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.YrefGiven) return;
    Fp.Yref = RoundToGrid((Fp.Zmax - Fp.Gmin) / 2, 0.05L);
}

void TFootprintGenerator_SOTFL::Calc_Cref() {
    TSOTFLFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.CrefGiven) return;
    Fp.Cref = Fp.Gmin + Fp.Yref;
}

void TFootprintGenerator_SOTFL::Calc_SilkscreenValues() {
    TSOTFLFootprintDefinition& Fp = *FootprintDef();
    const TSOTFLPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    if (Fp.CompSubType == eSOTFL_3Leads) {
        // Strokes above and below the body, measured inward from its right edge.
        Fp.R1ref = RoundToGrid((Fp.Gmin + Pkg.E1max) / 2, 0.1L) - 0.4L;
        Fp.R2ref = RoundToGrid(Pkg.Dmax, 0.1L);
        return;
    }
    // A rectangle between the pad columns, left out when they stand too close.
    if (Fp.Gmin <= 0.6L)
        Fp.R1ref = 0;
    else if (Fp.Gmin < 0.81L)
        Fp.R1ref = RoundToGrid(Fp.Gmin - 0.6L, 0.1L);
    else
        Fp.R1ref = RoundToGrid(Fp.Gmin - 0.8L, 0.1L);
    if (std::fabs(Fp.R1ref) > 1e-16L) Fp.R2ref = RoundToGrid(Pkg.Dmax, 0.1L);
}

void TFootprintGenerator_SOTFL::Calc_CourtyardValues() {
    TSOTFLFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateCourtyard || Fp.CourtyardGiven) return;
    Fp.V1ref = Fp.Zmax + 2 * Fp.CYExcess;
    Fp.V2ref = RoundToGrid(PackageDef()->Dmax + 2 * Fp.CYExcess, 0.1L);
}

void TFootprintGenerator_SOTFL::Calc_ComponentBodyValues() {
    TSOTFLFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateComponentBody) return;
    if (Fp.AssemblyGiven) {
        Fp.ComponentBodyWidth = Fp.Aref;
        Fp.ComponentBodyLength = Fp.Bref;
    } else {
        Fp.ComponentBodyWidth = RoundToGrid(PackageDef()->E1max, 0.01L);
        Fp.ComponentBodyLength = RoundToGrid(PackageDef()->Dmax, 0.01L);
    }
}

void TFootprintGenerator_SOTFL::CalculateFootprintName() {
    TSOTFLFootprintDefinition& Fp = *FootprintDef();
    const TSOTFLPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    Fp.Footprint = std::string(cFootprintPrefix) + IntToStr(Round(Pkg.Pitch * 100)) + "P" +
                   IntToStr(Round(Mean(Pkg.Emin, Pkg.Emax) * 100)) + "X" + IntToStr(Round(Pkg.Amax * 100)) +
                   "-" + IntToStr(Pkg.Nref) + Fp.DensityLevel;
}

void TFootprintGenerator_SOTFL::CalculateFootprintDescription() {
    TSOTFLFootprintDefinition& Fp = *FootprintDef();
    const TSOTFLPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    if (!IsValidDensityLevel(Pkg.DensityLevel)) {
        AddError(InvalidQuantity(IntToStr(Pkg.DensityLevel), "DensityLevel"), 0);
        return;
    }
    Fp.Description = Prefix() + ", " + IntToStr(Pkg.Nref) + "-Leads, Body " +
                     FormatFixed(Mean(Pkg.Dmin, Pkg.Dmax), 2) + "x" +
                     FormatFixed(Mean(Pkg.Emin, Pkg.Emax), 2) + "mm, Pitch " + FormatFixed(Pkg.Pitch, 2) +
                     "mm, " + std::string(DensityLevelNames[static_cast<size_t>(Pkg.DensityLevel)]);
}

// ---- Drawing ----

std::string TFootprintGenerator_SOTFL::GetModelParameters() {
    const TSOTFLPackageDefinition& Pkg = *PackageDef();
    const TSOTFLFootprintDefinition& Fp = *FootprintDef();
    TParameterList Parameters;
    const auto AddLength = [&Parameters](const char* Name, long double Value) {
        Parameters.SetState_AddParameterAsDouble(Name, static_cast<double>(Value));
    };
    // The model marks pin 1 where the 3-lead pin order puts it.
    int32_t MarkLocation = 0;
    if (Pkg.Nref == 3) {
        if (Pkg.PinNumbers[1] == 1)
            MarkLocation = 1;
        else if (Pkg.PinNumbers[2] == 1)
            MarkLocation = 7;
    }
    AddLength(cStepParameter_Height, Pkg.Amax);
    AddLength(cStepParameter_StandoffHeight, 0);
    AddLength(cStepParameter_BodyWidth, Fp.ComponentBodyWidth);
    AddLength(cStepParameter_BodyLength, Fp.ComponentBodyLength);
    AddLength(cStepParameter_LeadSpan, Mean(Pkg.Emin, Pkg.Emax));
    AddLength(cStepParameter_LeadWidth, Mean(Pkg.Bmin, Pkg.Bmax));
    AddLength(cStepParameter_LeadLength, Mean(Pkg.LPmin, Pkg.LPmax));
    AddLength(cStepParameter_LeadThickness, 0.2L);
    AddLength(cStepParameter_Pitch, Pkg.Pitch);
    Parameters.SetState_AddParameterAsInteger(cStepParameter_PinCount, Pkg.Nref);
    Parameters.SetState_AddParameterAsInteger(cStepParameter_MarkLocation, MarkLocation);
    return Parameters.GetState();
}

void TFootprintGenerator_SOTFL::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    // Checked again here: the records may have been changed, or never calculated, since the chain ran.
    const bool LandValid = CheckLandValues();
    if (FCalculationRefused || !LandValid)
        throw EFootprintOutputError("The footprint \"" + Footprint() +
                                    "\" was not drawn: its values are invalid");

    const TSOTFLPackageDefinition& Pkg = *PackageDef();
    const TSOTFLFootprintDefinition& Fp = *FootprintDef();
    const int32_t SubType = Fp.CompSubType;
    const long double P = Pkg.Pitch;
    const long double C = Fp.Cref;
    const long double X = Fp.Xmax;
    const long double Y = Fp.Yref;
    const long double OX = C / 2;
    const long double OY = SubType == eSOTFL_4Leads ? -P / 2 : SubType == eSOTFL_8Leads ? -1.5L * P : -P;
    SetOriginX(OX);
    SetOriginY(OY);

    // Rectangular whatever the generator's pad shape: flat leads sit on square-ended lands.
    const auto Pad = [&](long double PadX, long double PadY, int32_t Number) {
        HostRef<host::IPCB_Pad> NewPad;
        CreatePadInComponent(PcbComp, host::eRectangular, eV6_TopLayer, PadX, PadY, X, Y, 90,
                             IntToStr(Number), 0, NewPad);
    };
    if (SubType == eSOTFL_3Leads) {
        Pad(0, 0, Pkg.PinNumbers[0]);
        Pad(0, -2 * P, Pkg.PinNumbers[1]);
        Pad(C, -P, Pkg.PinNumbers[2]);
    } else {
        // Down the left column, then up the right one; the 5-lead part has no middle right lead.
        const int32_t PerColumn = SubType == eSOTFL_4Leads ? 2 : SubType == eSOTFL_8Leads ? 4 : 3;
        int32_t Number = 1;
        for (int32_t I = 0; I < PerColumn; ++I) Pad(0, -I * P, Number++);
        for (int32_t I = PerColumn - 1; I >= 0; --I) {
            if (SubType == eSOTFL_5Leads && I == 1) continue;
            Pad(C, -I * P, Number++);
        }
    }

    if (Fp.SilkscreenEnabled) {
        const long double W = Fp.SilkscreenWidth;
        const long double R1 = Fp.R1ref;
        const long double R2 = Fp.R2ref;
        long double DotRadius, DotWidth, DotGap;
        GetPin1DotDimensions(DotRadius, DotWidth, DotGap, false);
        // From a pad's edge to the centre of the pin-1 dot beside it.
        const long double D = DotGap + DotRadius + DotWidth / 2;
        long double DotX = 0, DotY = X / 2 + D;
        if (SubType == eSOTFL_3Leads) {
            // Brackets at the body's right edge, opening toward the lone right pad.
            const long double XR = OX + Fp.Aref / 2;
            CreatePolylineInComponent(PcbComp,
                                      {Point2f(XR - R1, OY + R2 / 2), Point2f(XR, OY + R2 / 2),
                                       Point2f(XR, OY + X / 2 + DotGap + W / 2)},
                                      W, eV6_TopOverlay);
            CreatePolylineInComponent(PcbComp,
                                      {Point2f(XR - R1, OY - R2 / 2), Point2f(XR, OY - R2 / 2),
                                       Point2f(XR, OY - X / 2 - DotGap - W / 2)},
                                      W, eV6_TopOverlay);
            // Beside the first position whose pad is numbered 1.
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

    DrawCentredCourtyard(PcbComp, Fp, OX, OY);

    DrawCentredAssemblyOutline(PcbComp, Fp, OX, OY, Fp.Aref, Fp.Bref);

    DrawCentredComponentBody(*this, PcbComp, OX, OY, 0, Pkg.Amax);
}

}  // namespace tessaly
