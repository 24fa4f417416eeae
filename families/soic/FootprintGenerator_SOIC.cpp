#include "families/soic/FootprintGenerator_SOIC.h"

#include <QImage>
#include <array>
#include <cmath>
#include <filesystem>
#include <stdexcept>
#include <string_view>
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

constexpr int32_t cSOICPageCount = 10;

// Page captions after the family's prefix, and the pages' instructions, in page order.
struct TPageText {
    const char* Caption;
    const char* Instructions;
};

// The last four pages: two sentences, a line feed and a carriage return between them.
constexpr std::array<TPageText, cSOICPageCount> cPageTexts = {{
    {"Package Dimensions", "Enter the required package values."},
    {"Package Thermal Pad Dimensions", "Enter the required thermal pad values."},
    {"Package Heel Spacing", "Enter the heel spacing values."},
    {"Solder Fillets", "Enter the required fillet values."},
    {"Component Tolerances", "Enter the required component tolerance values."},
    {"IPC Tolerances", "Enter the required tolerance values."},
    {"Footprint Dimensions",
     "The footprint dimensions can now be inferred from the package dimensions. \n\r"
     "You can review and modify them here."},
    {"Silkscreen Dimensions",
     "The silkscreen dimensions can now be inferred from the package dimensions. \n\r"
     "You can review and modify them here."},
    {"Courtyard, Assembly and Component Body Information",
     "The mechanical dimensions can now be inferred from the package dimensions. \n\r"
     "You can review and modify them here."},
    {"Footprint Description",
     "The footprint values can now be inferred from the package dimensions. \n\r"
     "You can review and modify them here."},
}};

constexpr const char* cOverlongPadsWarning = "Pads are trimmed to prevent from extending under body";
constexpr const char* cPeripheralPadWarning = "Peripheral pad is trimmed to maintain pads clearance";

long double Mean(long double A, long double B) { return (A + B) / 2; }

}  // namespace

// ---- Creation ----

namespace {
TSOICPageFactory* GSOICPageFactory = nullptr;
}  // namespace

void SetSOICPageFactory(TSOICPageFactory* AFactory) { GSOICPageFactory = AFactory; }
TSOICPageFactory* SOICPageFactory() { return GSOICPageFactory; }

TFootprintGenerator_SOIC::TFootprintGenerator_SOIC(const std::string& ADefsPrefix,
                                                   const HostRef<host::IExternalForm>& AModelPainter,
                                                   TExternalFormComponent* AModelPainterComponent,
                                                   bool CreateFrames, TStoreMode AStoreMode)
    : TFootprintGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames,
                          std::make_unique<TSOICPackageDefinition>(),
                          std::make_unique<TSOICFootprintDefinition>(), AStoreMode) {
    SetPrefix(DefsPrefix());
    FootprintDef()->PadShape = host::eRounded;
    SetAbsentPinsText(PackageDef()->AbsentPins);
    FFrames.assign(cSOICPageCount, TFrameInfo{});
    if (CreateFrames) {
        SetFrameTexts("SOIC");
        FPageFactory = SOICPageFactory();
        // In page order: the package page runs the chain before the later pages exist.
        if (FPageFactory != nullptr)
            for (size_t I = 0; I < FFrames.size(); ++I)
                FFrames[I].Frame = FPageFactory->CreatePage(*this, static_cast<int32_t>(I));
    }
    SetFootprint("SOIC127P600-8N");
}

TFootprintGenerator_SOIC::~TFootprintGenerator_SOIC() {
    if (FPageFactory == nullptr) return;
    for (TFrameInfo& Info : FFrames) {
        if (Info.Frame != nullptr) FPageFactory->FreePage(Info.Frame);
        Info.Frame = nullptr;
    }
}

void TFootprintGenerator_SOIC::SetFrameTexts(const std::string& ACaptionPrefix) {
    for (size_t I = 0; I < FFrames.size() && I < cPageTexts.size(); ++I) {
        FFrames[I].Caption = ACaptionPrefix + " " + cPageTexts[I].Caption;
        FFrames[I].Instructions = cPageTexts[I].Instructions;
    }
}

TSOICPackageDefinition* TFootprintGenerator_SOIC::PackageDef() const {
    return static_cast<TSOICPackageDefinition*>(FPackageDef.get());
}

TSOICFootprintDefinition* TFootprintGenerator_SOIC::FootprintDef() const {
    return static_cast<TSOICFootprintDefinition*>(FFootprintDef.get());
}

void TFootprintGenerator_SOIC::SetAbsentPinsText(const std::string& ACommaText) {
    FootprintDef()->AbsentPins() = SplitCommaList(ACommaText);
}

// ---- Texts and pages ----

std::string TFootprintGenerator_SOIC::GetGeneratorName() { return "SOIC"; }

std::string TFootprintGenerator_SOIC::GetGeneratorDescription() {
    return "Small Outline Integrated Package, 1.27mm Pitch - Gullwing Leads";
}

std::string TFootprintGenerator_SOIC::GetIncludedPackages() { return "SOIC, SOIC Exposed Pad"; }

// The page classes live with the page factory; a frame of none of them gives false.
bool TFootprintGenerator_SOIC::GetState_FrameControls(TFrame* AFrame) {
    return FPageFactory != nullptr && AFrame != nullptr && FPageFactory->GetState_Controls(AFrame);
}

bool TFootprintGenerator_SOIC::SetState_FrameControls(TFrame* AFrame) {
    return FPageFactory != nullptr && AFrame != nullptr && FPageFactory->SetState_Controls(AFrame);
}

void TFootprintGenerator_SOIC::Frame_DrawModel(TFrame* AFrame) {
    if (FPageFactory != nullptr && AFrame != nullptr) FPageFactory->DrawModel(AFrame);
}

std::unique_ptr<QImage> TFootprintGenerator_SOIC::GetState_PackageBitmap() {
    return LoadPackageBitmap("SOIC_PACKAGE_BITMAP");
}

// ---- Calculation ----

bool TFootprintGenerator_SOIC::CheckPackageValues() {
    const TSOICPackageDefinition& Pkg = *PackageDef();
    bool Valid = true;
    const auto Refuse = [&](const std::string& Value, const std::string& Field) {
        AddError(InvalidQuantity(Value, Field), 0);
        Valid = false;
    };
    CheckStoredLengths(Pkg, Refuse);
    if (Pkg.Nref < 1 || Pkg.Nref > cMaxSOICPinCount) Refuse(IntToStr(Pkg.Nref), "PinCount");
    if (!(Pkg.Pitch > 0)) Refuse(FloatToStr(Pkg.Pitch), "Pitch");
    if (!IsValidDensityLevel(Pkg.DensityLevel)) Refuse(IntToStr(Pkg.DensityLevel), "DensityLevel");
    return Valid;
}

bool TFootprintGenerator_SOIC::CheckLandValues() {
    const TSOICFootprintDefinition& Fp = *FootprintDef();
    bool Valid = true;
    const auto Refuse = [&](const std::string& Value, const std::string& Field) {
        AddError(InvalidQuantity(Value, Field), 0);
        Valid = false;
    };
    if (Fp.Nref < 1 || Fp.Nref > cMaxSOICPinCount) Refuse(IntToStr(Fp.Nref), "PinCount");
    if (!(Fp.Pref > 0) || !IsHostLength(Fp.Pref)) Refuse(FloatToStr(Fp.Pref), "Pref");
    if (!(Fp.Xmax > 0) || !IsHostLength(Fp.Xmax)) Refuse(FloatToStr(Fp.Xmax), "X");
    if (!(Fp.Yref > 0) || !IsHostLength(Fp.Yref)) Refuse(FloatToStr(Fp.Yref), "Y");
    return Valid;
}

void TFootprintGenerator_SOIC::CalculateEverything() {
    FCalculationRefused = !CheckPackageValues();
    if (FCalculationRefused) return;

    const int32_t Level = PackageDef()->DensityLevel;
    Calc_AssemblyValues();
    Calc_CompTolerances();
    Calc_HeelSpacings();
    // A first name and description; only the ones at the end stand.
    CalculateFootprintName();
    CalculateFootprintDescription();
    Calc_HeelSpacings();
    GetState_FilletValues(Level);
    Calc_ValuesFromFillets();
    Calc_CompTolerances();
    Calc_DefaultTolerances();
    Calc_CourtyardExcess();
    Calc_Zmax();
    Calc_Gmin();
    Calc_ThermalPad();
    Calc_Xmax();
    Calc_Yref();
    Calc_Cref();
    Calc_SilkscreenValues();
    Calc_AssemblyValues();
    Calc_CourtyardValues();
    Calc_ComponentBodyValues();
    CalculateFootprintName();
    CalculateFootprintDescription();

    FCalculationRefused = !CheckLandValues();
}

bool TFootprintGenerator_SOIC::GetState_FilletValues(int32_t DensityLevel) {
    if (!FootprintDef()->CalculateFootprintValuesFromFillets) return true;
    if (ApplyFilletGoals(*PackageDef(), GullWingFilletGoals, DensityLevel)) return true;
    AddError(InvalidQuantity(IntToStr(DensityLevel), "DensityLevel"), 0);
    return false;
}

// With the tolerances and courtyard excess as they stand before the defaults are applied; the
// main chain computes every value again afterwards.
void TFootprintGenerator_SOIC::Calc_ValuesFromFillets() {
    if (!FootprintDef()->CalculateFootprintValuesFromFillets) return;
    Calc_Zmax();
    Calc_Gmin();
    Calc_ThermalPad();
    Calc_Xmax();
    Calc_Yref();
    Calc_Cref();
    Calc_AssemblyValues();
    Calc_SilkscreenValues();
    Calc_CourtyardValues();
    GetState_FilletValues(PackageDef()->DensityLevel);
}

void TFootprintGenerator_SOIC::Calc_AssemblyValues() {
    TSOICFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateAssembly || Fp.AssemblyGiven) return;
    Fp.Aref = RoundToGrid(PackageDef()->Emax, 0.1L);
    Fp.Bref = RoundToGrid(PackageDef()->Dmax, 0.1L);
}

void TFootprintGenerator_SOIC::Calc_CompTolerances() {
    const TSOICFootprintDefinition& Fp = *FootprintDef();
    TSOICPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateCompTolerances) return;
    const long double HRange = Pkg.Hmax - Pkg.Hmin;
    const long double LRange = Pkg.Lmax - Pkg.Lmin;
    if (!Fp.ZmaxGiven) Pkg.CH = HRange;
    if (!Fp.GminGiven) Pkg.CS = std::sqrt(HRange * HRange + 2 * LRange * LRange);
    if (!Fp.XmaxGiven) Pkg.CB = Pkg.Bmax - Pkg.Bmin;
}

void TFootprintGenerator_SOIC::Calc_HeelSpacings() {
    const TSOICFootprintDefinition& Fp = *FootprintDef();
    TSOICPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateHeelSpacings || Fp.GminGiven) return;
    Pkg.Smin = Pkg.Hmin - 2 * Pkg.Lmax;
    // To 0.01 with halves to even, not the grid routine.
    Pkg.Smax = RoundToPowerOfTen((Pkg.Smin + Pkg.CS) / 0.01L, 0) * 0.01L;
}

void TFootprintGenerator_SOIC::Calc_Zmax() {
    TSOICFootprintDefinition& Fp = *FootprintDef();
    const TSOICPackageDefinition& Pkg = *PackageDef();
    if (Fp.ZmaxGiven) return;
    Fp.Zmax = RoundToGrid(ToeLandSpan(Pkg.Hmin, Pkg.JTmin, Pkg.CH, Pkg.F, Pkg.P), 0.05L);
}

void TFootprintGenerator_SOIC::Calc_Gmin() {
    TSOICFootprintDefinition& Fp = *FootprintDef();
    const TSOICPackageDefinition& Pkg = *PackageDef();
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

void TFootprintGenerator_SOIC::Calc_ThermalPad() {
    TSOICFootprintDefinition& Fp = *FootprintDef();
    const TSOICPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprint || Fp.ThermalPadGiven) return;
    Fp.PeripheralPadTrimmed = false;
    if (Pkg.ThermalPadExists && std::fabs(Pkg.E2max) > 0.01L && std::fabs(Pkg.D2max) > 0.01L) {
        // The land keeps 0.3 mm to the inner edge of each pad row. The test takes the nearest
        // 0.01, the land the next one up.
        if (RoundToGrid(Pkg.E2max, 0.01L) > Fp.Gmin - 0.6L) {
            Fp.E2tref = Fp.Gmin - 0.6L;
            Fp.PeripheralPadTrimmed = true;
        } else {
            Fp.E2tref = RoundUpToGrid(Pkg.E2max, 0.01L);
        }
        Fp.D2tref = RoundUpToGrid(Pkg.D2max, 0.01L);
    } else {
        Fp.E2tref = 0;
        Fp.D2tref = 0;
    }
    if (!(Fp.E2tref > 0)) Fp.E2tref = 0;
    if (!(Fp.D2tref > 0)) Fp.D2tref = 0;
}

void TFootprintGenerator_SOIC::Calc_Xmax() {
    TSOICFootprintDefinition& Fp = *FootprintDef();
    const TSOICPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprint || Fp.XmaxGiven) return;
    Fp.Xmax = RoundToGrid(SideLandWidth(Pkg.Bmin, Pkg.JSmin, Pkg.CB, Pkg.F, Pkg.P), 0.05L);
}

void TFootprintGenerator_SOIC::Calc_Yref() {
    TSOICFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.YrefGiven) return;
    Fp.Yref = RoundToGrid((Fp.Zmax - Fp.Gmin) / 2, 0.05L);
}

void TFootprintGenerator_SOIC::Calc_Cref() {
    TSOICFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.CrefGiven) return;
    Fp.Cref = Fp.Yref + Fp.Gmin;
}

void TFootprintGenerator_SOIC::Calc_SilkscreenValues() {
    TSOICFootprintDefinition& Fp = *FootprintDef();
    const TSOICPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    Fp.R1ref = RoundToGrid(Fp.Gmin - 0.8L, 0.05L);
    Fp.R2ref = RoundToGrid(Pkg.Dmax, Pkg.Pitch <= 0.59L ? 0.05L : 0.1L);
}

void TFootprintGenerator_SOIC::Calc_CourtyardValues() {
    TSOICFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateCourtyard || Fp.CourtyardGiven) return;
    Fp.V1ref = Fp.Zmax + 2 * Fp.CYExcess;
    Fp.V2ref = RoundUpToGrid(PackageDef()->Dmax + 2 * Fp.CYExcess, 0.1L);
}

void TFootprintGenerator_SOIC::Calc_ComponentBodyValues() {
    TSOICFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateComponentBody) return;
    if (Fp.AssemblyGiven) {
        Fp.ComponentBodyWidth = Fp.Aref;
        Fp.ComponentBodyLength = Fp.Bref;
    } else {
        Fp.ComponentBodyWidth = RoundToGrid(PackageDef()->Emax, 0.1L);
        Fp.ComponentBodyLength = RoundToGrid(PackageDef()->Dmax, 0.1L);
    }
}

void TFootprintGenerator_SOIC::CalculateFootprintName() {
    TSOICFootprintDefinition& Fp = *FootprintDef();
    const TSOICPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    if (!IsValidDensityLevel(Pkg.DensityLevel)) {
        AddError(InvalidQuantity(IntToStr(Pkg.DensityLevel), "DensityLevel"), 0);
        return;
    }
    int64_t Pins = Pkg.Nref;
    std::string Suffix;
    if (Pkg.ThermalPadExists) {
        Suffix = "_HS";
        ++Pins;  // the thermal pad counts as a pin
    }
    const int64_t PitchPart = Round(Pkg.Pitch * 100);
    const int64_t HeightPart = Round(Pkg.Amax * 100);
    // The mean overall width in hundredths of a millimetre, to a multiple of ten.
    const int64_t WidthPart = Trunc(RoundToPowerOfTen(Mean(Pkg.Hmin, Pkg.Hmax) * 100, 1));
    Fp.Footprint = Prefix() + IntToStr(PitchPart) + "P" + IntToStr(WidthPart) + "X" + IntToStr(HeightPart) +
                   Suffix + "-" + IntToStr(Pins) + DensityLevelLetters[static_cast<size_t>(Pkg.DensityLevel)];
}

void TFootprintGenerator_SOIC::CalculateFootprintDescription() {
    TSOICFootprintDefinition& Fp = *FootprintDef();
    const TSOICPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    if (!IsValidDensityLevel(Pkg.DensityLevel)) {
        AddError(InvalidQuantity(IntToStr(Pkg.DensityLevel), "DensityLevel"), 0);
        return;
    }
    std::string Thermal;
    if (Pkg.ThermalPadExists)
        Thermal = ", Thermal Pad " + FormatFixed(Fp.D2tref, 2) + "x" + FormatFixed(Fp.E2tref, 2) + "mm";
    Fp.Description =
        Prefix() + ", " + IntToStr(Pkg.Nref) + "-Leads, Body " + FormatFixed(Mean(Pkg.Dmin, Pkg.Dmax), 2) +
        "x" + FormatFixed(Mean(Pkg.Emin, Pkg.Emax), 2) + "mm, Pitch " + FormatFixed(Pkg.Pitch, 2) + "mm" +
        Thermal + ", " + std::string(DensityLevelNames[static_cast<size_t>(Pkg.DensityLevel)]);
}

// ---- Drawing ----

std::string TFootprintGenerator_SOIC::GetModelParameters() {
    const TSOICPackageDefinition& Pkg = *PackageDef();
    const TSOICFootprintDefinition& Fp = *FootprintDef();
    TParameterList Parameters;
    const auto AddLength = [&Parameters](const char* Name, long double Value) {
        Parameters.SetState_AddParameterAsDouble(Name, static_cast<double>(Value));
    };
    AddLength(cStepParameter_Width, Mean(Pkg.Hmin, Pkg.Hmax));
    AddLength(cStepParameter_Height, Pkg.Amax);
    AddLength(cStepParameter_StandoffHeight, Pkg.A1min);
    AddLength(cStepParameter_BodyWidth, Fp.ComponentBodyWidth);
    AddLength(cStepParameter_BodyLength, Fp.ComponentBodyLength);
    Parameters.SetState_AddParameterAsInteger(cStepParameter_PinCount, Fp.Nref);
    AddLength(cStepParameter_LeadLength, Mean(Pkg.Lmin, Pkg.Lmax));
    AddLength(cStepParameter_LeadWidth, Mean(Pkg.Bmin, Pkg.Bmax));
    AddLength(cStepParameter_LeadThickness, 0.1L);
    AddLength(cStepParameter_Pitch, Pkg.Pitch);
    AddLength(cStepParameter_AlphaAngle, 0);
    return Parameters.GetState();
}

void TFootprintGenerator_SOIC::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    // Checked again here: the records may have been changed, or never calculated, since the chain ran.
    const bool LandValid = CheckLandValues();
    if (FCalculationRefused || !LandValid)
        throw EFootprintOutputError("The footprint \"" + Footprint() +
                                    "\" was not drawn: its values are invalid");

    const TSOICPackageDefinition& Pkg = *PackageDef();
    const TSOICFootprintDefinition& Fp = *FootprintDef();
    const int32_t N = Fp.Nref;
    const int32_t H = N / 2;  // pads in the first row; an odd count puts the extra pad in the second
    const long double P = Fp.Pref;
    const long double C = Fp.Cref;
    const long double X = Fp.Xmax;
    const long double Y = Fp.Yref;
    const long double OX = C / 2;
    const long double OY = -(H - 1) * P / 2;
    SetOriginX(OX);
    SetOriginY(OY);

    // Pads: pad 1 top left, down the first row, then up the second row from the bottom.
    const auto Pad = [&](int32_t Position, long double PadX, long double PadY) {
        const int32_t Pin = GetPinNumber(Position);
        if (IsAbsentPin(Pin)) return;
        HostRef<host::IPCB_Pad> NewPad;
        CreatePadInComponent(PcbComp, Fp.PadShape, eV6_TopLayer, PadX, PadY, X, Y, 90, IntToStr(Pin), 0,
                             NewPad);
    };
    for (int32_t I = 1; I <= H; ++I) Pad(I, 0, -(I - 1) * P);
    for (int32_t I = N; I >= H + 1; --I) Pad(I, C, -(N - I) * P);

    GenerateThermalPad(PcbComp, N + 1, false, false);

    const int32_t Pin1 = GetPin1Location(N);
    // A corner mark follows pin 1 round the outline: beside its pad, or into the corner nearest it,
    // held inside the outline.
    const auto MarkCentre = [&](const TOutline& O, long double M, long double& MX, long double& MY) {
        if (Pin1 == 1) {
            MX = O.Left + M;
            MY = O.Top - M;
            return;
        }
        if (Pin1 <= H) {
            MX = O.Left + M;
            MY = Pin1 == H ? O.Bottom + M : -(Pin1 - 1) * P;
        } else {
            MX = O.Right - M;
            MY = Pin1 == N ? O.Top - M : Pin1 == H + 1 ? O.Bottom + M : -(N - Pin1) * P;
        }
        if (MY > O.Top - M) MY = O.Top - M;
        if (MY < O.Bottom + M) MY = O.Bottom + M;
    };

    const bool Thermal = Pkg.ThermalPadExists;
    if (Fp.SilkscreenEnabled) {
        const TOutline S = CentredOutline(OX, OY, Fp.R1ref, Fp.R2ref);
        const long double W = Fp.SilkscreenWidth;
        // Sides that a wide thermal land would run into are left out; so are the long sides of a
        // body too narrow to show them.
        if (Fp.Gmin >= 1.2L && !(Thermal && Fp.E2tref >= Fp.R1ref - 0.8L)) {
            CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Top, S.Left, S.Bottom, W);
            CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Right, S.Top, S.Right, S.Bottom, W);
        }
        if (!(Thermal && Fp.D2tref >= Fp.R2ref - 0.8L)) {
            CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Top, S.Right, S.Top, W);
            CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Bottom, S.Right, S.Bottom, W);
        }

        long double DotRadius, DotWidth, DotGap;
        GetPin1DotDimensions(DotRadius, DotWidth, DotGap, false);
        const long double D = DotGap + DotRadius + DotWidth / 2;
        long double DotX, DotY;
        if (Pin1 == 1) {
            DotX = 0;
            DotY = X / 2 + D;
        } else if (Pin1 <= H) {
            DotX = Pin1 == H ? 0 : -Y / 2 - D;
            DotY = Pin1 == H ? -(Pin1 - 1) * P - X / 2 - D : -(Pin1 - 1) * P;
        } else if (Pin1 == N) {
            DotX = C;
            DotY = X / 2 + D;
        } else if (Pin1 == H + 1) {
            DotX = C;
            DotY = -(N - Pin1) * P - X / 2 - D;
        } else {
            DotX = C + Y / 2 + D;
            DotY = -(N - Pin1) * P;
        }
        CreateArcInComponent(PcbComp, eV6_TopOverlay, DotX, DotY, DotRadius, 0, 360, DotWidth);

        if (!(Thermal && Fp.D2tref >= Fp.R2ref - 3.8L && Fp.E2tref >= Fp.R1ref - 3.8L)) {
            long double MX, MY, MRadius, MWidth;
            if (GetSilkscreenPin1Marker(MX, MY, MRadius, S.Left, S.Top, Fp.R1ref, Fp.R2ref, W, MWidth)) {
                MarkCentre(S, W / 2 + 0.3L + MRadius + MWidth / 2, MX, MY);
                CreateArcInComponent(PcbComp, eV6_TopOverlay, MX, MY, MRadius, 0, 360, MWidth);
            }
        }
    }

    DrawCentredCourtyard(PcbComp, Fp, OX, OY);

    if (Fp.AssemblyEnabled) {
        const TOutline A = CentredOutline(OX, OY, Fp.Aref, Fp.Bref);
        const long double W = Fp.AssemblyWidth;
        CreateRectangleInComponent(PcbComp, Fp.AssemblyLayer, A.Left, A.Top, A.Right, A.Bottom, W);
        long double MX, MY, MRadius, MWidth;
        if (GetAssemblyPin1Marker(MX, MY, MRadius, A.Left, A.Top, Fp.Aref, Fp.Bref, W, MWidth)) {
            MarkCentre(A, W / 2 + 0.3L + MRadius + MWidth / 2, MX, MY);
            CreateArcInComponent(PcbComp, Fp.AssemblyLayer, MX, MY, MRadius, 0, 360, MWidth);
        }
    }

    DrawCentredComponentBody(*this, PcbComp, OX, OY, Pkg.A1min, Pkg.Amax);

    if (Fp.PeripheralPadTrimmed) AddWarning(cPeripheralPadWarning, 14);
}

}  // namespace tessaly
