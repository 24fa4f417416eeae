#include "families/qfp/FootprintGenerator_QFP.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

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
#include "core/QuadDrawing.h"
#include "core/RunModeler.h"
#include "core/base/NumberText.h"

namespace tessaly {

using host::HostRef;

namespace {

// Page captions after the family's prefix, and the pages' instructions, in page order.
constexpr std::array<TPageText, 11> cPageTexts = {{
    cPage_PackageOverallDimensions,
    cPage_PackagePinDimensions,
    {"Package Thermal Pad Dimensions", "Enter the required thermal pad values."},
    cPage_HeelSpacing,
    cPage_SolderFillets,
    cPage_ComponentTolerances,
    cPage_IPCTolerances,
    cPage_FootprintDimensions,
    cPage_SilkscreenDimensions,
    cPage_MechanicalInformation,
    cPage_FootprintDescription,
}};

constexpr const char* cOverlongPadsWarning = "Pads are trimmed to prevent from extending under body";
constexpr int32_t cMessageID_PadsTrimmed = 14;

// A package this thin (mm) or thinner is a thin one: "T" in front of its name.
constexpr long double cThinPackageHeight = 1.6001L;

}  // namespace

// ---- Creation ----

TFootprintGenerator_QFP::TFootprintGenerator_QFP(const std::string& ADefsPrefix,
                                                 const HostRef<host::IExternalForm>& AModelPainter,
                                                 TExternalFormComponent* AModelPainterComponent,
                                                 bool CreateFrames, TStoreMode AStoreMode)
    : TFamilyGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {
    SetPrefix(DefsPrefix());
    FFrames.assign(cPageTexts.size(), TFrameInfo{});
    if (CreateFrames) SetFrameTexts(cPageTexts, "PQFP");
    // A placeholder until the first calculation names the footprint.
    SetFootprint("QFP127P600-8N");
    // The pages last: the first one runs the chain, which names the footprint.
    if (CreateFrames) CreatePages("QFP");
}

std::span<const TPageText> TFootprintGenerator_QFP::PageTexts() { return cPageTexts; }

// ---- Texts ----

std::string TFootprintGenerator_QFP::GetGeneratorName() { return "PQFP"; }

std::string TFootprintGenerator_QFP::GetGeneratorDescription() { return "Plastic Quad Flat Pack"; }

std::string TFootprintGenerator_QFP::GetIncludedPackages() { return "PQFP, PQFP Exposed Pad"; }

std::unique_ptr<QImage> TFootprintGenerator_QFP::GetState_PackageBitmap() {
    return LoadPackageBitmap("PQFP_PACKAGE_BITMAP");
}

bool TFootprintGenerator_QFP::ValidatePin1Location() const {
    const std::string& Pin1 = FootprintDef()->Pin1;
    return Pin1 == cPin1_SideOfD || (Pin1 == cPin1_CentreOfE && IsOdd(PackageDef()->NEref));
}

// ---- Checks ----

bool TFootprintGenerator_QFP::CheckPackageValues() {
    const TQFPPackageDefinition& Pkg = *PackageDef();
    TValueChecks Checks(*this);
    Checks.PackageRecord(Pkg);
    Checks.PinCount(Pkg.NEref, 1, cMaxQuadPadsPerSide, "PinCountE");
    Checks.PinCount(Pkg.NDref, 1, cMaxQuadPadsPerSide, "PinCountD");
    Checks.Positive(Pkg.Pitch, "Pitch");
    Checks.DensityLevel(Pkg.DensityLevel);
    return Checks.Passed();
}

bool TFootprintGenerator_QFP::CheckLandValues() {
    const TQFPFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    Checks.PinCount(Fp.NEref, 1, cMaxQuadPadsPerSide, "PinCountE");
    Checks.PinCount(Fp.NDref, 1, cMaxQuadPadsPerSide, "PinCountD");
    Checks.DrawableSize(PackageDef()->Pitch, "Pitch");
    Checks.DrawableSize(Fp.Xmax, "X");
    Checks.DrawableSize(Fp.Yref, "Y");
    Checks.HostLengths({{"CE", Fp.CEref},
                        {"CD", Fp.CDref},
                        {"R1", Fp.R1ref},
                        {"R2", Fp.R2ref},
                        {"V1", Fp.V1ref},
                        {"V2", Fp.V2ref},
                        {"A", Fp.Aref},
                        {"B", Fp.Bref},
                        {"E2t", Fp.E2tref},
                        {"D2t", Fp.D2tref},
                        {"ComponentBodyWidth", Fp.ComponentBodyWidth},
                        {"ComponentBodyLength", Fp.ComponentBodyLength}});
    return Checks.Passed();
}

// ---- Calculation ----

void TFootprintGenerator_QFP::CalculateEverything() {
    if (!StartChain(CheckPackageValues())) return;

    Calc_AssemblyValues();
    Calc_CompTolerances();
    Calc_HeelSpacings();
    // A first name and description, with the prefix of the previous run; only the last ones stand.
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
    SetSilkscreenEnabled(true);
    FinishChain();
}

bool TFootprintGenerator_QFP::GetState_FilletValues(int32_t DensityLevel) {
    TQFPPackageDefinition& Pkg = *PackageDef();
    if (!TakeFilletGoals(*this, GullWingFilletGoalsForPitch(Pkg.Pitch), DensityLevel,
                         FootprintDef()->DensityLevel))
        return false;
    // Whatever the switch: S for fine pitch, then T for a thin package.
    std::string Prefix = "QFP";
    if (IsFinePitch(Pkg.Pitch)) Prefix = "S" + Prefix;
    if (Pkg.Amax <= cThinPackageHeight) Prefix = "T" + Prefix;
    SetPrefix(Prefix);
    return true;
}

// With the tolerances and courtyard excess as they stand before the defaults are applied; the
// main chain computes every value again afterwards.
void TFootprintGenerator_QFP::Calc_ValuesFromFillets() {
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
}

void TFootprintGenerator_QFP::Calc_AssemblyValues() {
    const TQFPPackageDefinition& Pkg = *PackageDef();
    tessaly::Calc_AssemblyValues(*FootprintDef(), Mean(Pkg.E1min, Pkg.E1max), Mean(Pkg.D1min, Pkg.D1max),
                                 0.1L);
}

void TFootprintGenerator_QFP::Calc_CompTolerances() {
    const TQFPFootprintDefinition& Fp = *FootprintDef();
    TQFPPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateCompTolerances) return;
    const long double LRange = Pkg.Lmax - Pkg.Lmin;
    if (!Fp.ZmaxGiven) {
        Pkg.CE = Pkg.Emax - Pkg.Emin;
        Pkg.CD = Pkg.Dmax - Pkg.Dmin;
    }
    if (!Fp.GminGiven) {
        Pkg.CSD = HeelSpacingTolerance(Pkg.Dmax - Pkg.Dmin, LRange);
        Pkg.CSE = HeelSpacingTolerance(Pkg.Emax - Pkg.Emin, LRange);
    }
    if (!Fp.XmaxGiven) Pkg.CB = Pkg.Bmax - Pkg.Bmin;
}

// The largest heel spacing is the smallest plus its tolerance, not Emax - 2 Lmin.
void TFootprintGenerator_QFP::Calc_HeelSpacings() {
    const TQFPFootprintDefinition& Fp = *FootprintDef();
    TQFPPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateHeelSpacings || Fp.GminGiven) return;
    Pkg.SEmin = Pkg.Emin - 2 * Pkg.Lmax;
    Pkg.SEmax = Pkg.SEmin + Pkg.CSE;
    Pkg.SDmin = Pkg.Dmin - 2 * Pkg.Lmax;
    Pkg.SDmax = Pkg.SDmin + Pkg.CSD;
}

// Both spans truncated to the 0.05 grid: the pads never reach beyond the goals.
void TFootprintGenerator_QFP::Calc_Zmax() {
    TQFPFootprintDefinition& Fp = *FootprintDef();
    const TQFPPackageDefinition& Pkg = *PackageDef();
    if (Fp.ZmaxGiven) return;
    Fp.ZEmax = TruncToGrid(ToeLandSpan(Pkg.Emin, Pkg.JTmin, Pkg.CE, Pkg.F, Pkg.P), 0.05L);
    Fp.ZDmax = TruncToGrid(ToeLandSpan(Pkg.Dmin, Pkg.JTmin, Pkg.CD, Pkg.F, Pkg.P), 0.05L);
}

// Truncated to 0.05 below a pitch of 0.6 mm, else to 0.1; an inner span that would put the pads
// under the body is raised to the assembly outline of its direction (not rounded again).
void TFootprintGenerator_QFP::Calc_Gmin() {
    TQFPFootprintDefinition& Fp = *FootprintDef();
    const TQFPPackageDefinition& Pkg = *PackageDef();
    if (Fp.GminGiven) return;
    const long double Grid = Pkg.Pitch < 0.6L ? 0.05L : 0.1L;
    Fp.GEmin = TruncToGrid(HeelLandSpan(Pkg.SEmax, Pkg.JHmin, Pkg.CSE, Pkg.F, Pkg.P), Grid);
    Fp.GDmin = TruncToGrid(HeelLandSpan(Pkg.SDmax, Pkg.JHmin, Pkg.CSD, Pkg.F, Pkg.P), Grid);
    Fp.OverlongPadsTrimmed = false;
    for (const auto& [Span, Body] :
         {std::pair<long double*, long double>{&Fp.GEmin, Fp.Aref}, {&Fp.GDmin, Fp.Bref}}) {
        if (*Span < Body) {
            *Span = Body;
            AddWarning(cOverlongPadsWarning, cMessageID_PadsTrimmed);
            Fp.OverlongPadsTrimmed = true;
        }
    }
}

// The thermal land keeps 0.3 mm to the inner edge of each pad row, without a warning.
void TFootprintGenerator_QFP::Calc_ThermalPad() {
    TQFPFootprintDefinition& Fp = *FootprintDef();
    const TQFPPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprint || Fp.ThermalPadGiven) return;
    if (!Pkg.ThermalPadExists || std::fabs(Pkg.E2max) <= 0.01L || std::fabs(Pkg.D2max) <= 0.01L) {
        Fp.E2tref = 0;
        Fp.D2tref = 0;
    } else {
        Fp.E2tref = std::min(RoundToGrid(Pkg.E2max, 0.01L), Fp.GEmin - 0.6L);
        Fp.D2tref = std::min(RoundToGrid(Pkg.D2max, 0.01L), Fp.GDmin - 0.6L);
    }
    if (!(Fp.E2tref > 0)) Fp.E2tref = 0;
    if (!(Fp.D2tref > 0)) Fp.D2tref = 0;
}

// Finest pitches truncate to 0.01; at 0.31 up to 0.41 mm the denser levels round up to 0.05.
void TFootprintGenerator_QFP::Calc_Xmax() {
    TQFPFootprintDefinition& Fp = *FootprintDef();
    const TQFPPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprint || Fp.XmaxGiven) return;
    const long double X = SideLandWidth(Pkg.Bmin, Pkg.JSmin, Pkg.CB, Pkg.F, Pkg.P);
    if (Pkg.Pitch < 0.31L)
        Fp.Xmax = TruncToGrid(X, 0.01L);
    else if (Pkg.Pitch < 0.41L && (Pkg.DensityLevel == eDensityLevelB || Pkg.DensityLevel == eDensityLevelC))
        Fp.Xmax = RoundUpToGrid(X, 0.05L);
    else
        Fp.Xmax = RoundToGrid(X, 0.05L);
}

// The D spans alone set the pad length of all four sides.
void TFootprintGenerator_QFP::Calc_Yref() {
    TQFPFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.YrefGiven) return;
    Fp.Yref = RoundToGrid((Fp.ZDmax - Fp.GDmin) / 2, 0.05L);
}

void TFootprintGenerator_QFP::Calc_Cref() {
    TQFPFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateFootprint || Fp.CrefGiven) return;
    Fp.CEref = Fp.GEmin + Fp.Yref;
    Fp.CDref = Fp.GDmin + Fp.Yref;
}

void TFootprintGenerator_QFP::Calc_SilkscreenValues() {
    TQFPFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    Fp.R1ref = RoundToGrid(Fp.GEmin - 0.8L, 0.05L);
    Fp.R2ref = RoundToGrid(Fp.GDmin - 0.8L, 0.05L);
}

void TFootprintGenerator_QFP::Calc_CourtyardValues() {
    TQFPFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateCourtyard || Fp.CourtyardGiven) return;
    Fp.V1ref = Fp.ZEmax + 2 * Fp.CYExcess;
    Fp.V2ref = Fp.ZDmax + 2 * Fp.CYExcess;
}

void TFootprintGenerator_QFP::Calc_ComponentBodyValues() {
    const TQFPPackageDefinition& Pkg = *PackageDef();
    tessaly::Calc_ComponentBodyValues(*FootprintDef(), Mean(Pkg.E1min, Pkg.E1max), Mean(Pkg.D1min, Pkg.D1max),
                                      0.1L);
}

// ---- Name, description, model ----

void TFootprintGenerator_QFP::CalculateFootprintName() {
    TQFPFootprintDefinition& Fp = *FootprintDef();
    const TQFPPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription) return;
    // The thermal pad counts as a pin.
    const std::string Suffix = Pkg.ThermalPadExists ? "_HS" : "";
    const int64_t Pins = 2 * int64_t{Pkg.NEref} + 2 * int64_t{Pkg.NDref} + (Pkg.ThermalPadExists ? 1 : 0);
    Fp.Footprint = Prefix() + IntToStr(Hundredths(Pkg.Pitch)) + "P" +
                   IntToStr(Hundredths(Mean(Pkg.Emin, Pkg.Emax))) + "X" +
                   IntToStr(Hundredths(Mean(Pkg.Dmin, Pkg.Dmax))) + "X" + IntToStr(Hundredths(Pkg.Amax)) +
                   Suffix + "-" + IntToStr(Pins) + Fp.DensityLevel;
}

void TFootprintGenerator_QFP::CalculateFootprintDescription() {
    TQFPFootprintDefinition& Fp = *FootprintDef();
    const TQFPPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateFootprintNameAndDescription || !TValueChecks(*this).DensityLevel(Pkg.DensityLevel))
        return;
    std::string Thermal;
    if (Pkg.ThermalPadExists)
        Thermal = ", Thermal Pad " + FormatFixed(Fp.E2tref, 2) + "x" + FormatFixed(Fp.D2tref, 2) + "mm";
    // The lead count without the thermal pad.
    Fp.Description =
        LeadedPackageDescription(Prefix(), 2 * Pkg.NEref + 2 * Pkg.NDref, Mean(Pkg.E1min, Pkg.E1max),
                                 Mean(Pkg.D1min, Pkg.D1max), "", Pkg.Pitch, Thermal, Pkg.DensityLevel);
}

std::string TFootprintGenerator_QFP::GetModelParameters() {
    const TQFPPackageDefinition& Pkg = *PackageDef();
    const TQFPFootprintDefinition& Fp = *FootprintDef();
    return TModelParameters()
        .Length(cStepParameter_Height, Pkg.Amax)
        .Length(cStepParameter_LeadSpanE, Mean(Pkg.Emin, Pkg.Emax))
        .Length(cStepParameter_LeadSpanD, Mean(Pkg.Dmin, Pkg.Dmax))
        .Length(cStepParameter_StandoffHeight, Pkg.A1min)
        .Length(cStepParameter_BodyWidth, Fp.ComponentBodyWidth)
        .Length(cStepParameter_BodyLength, Fp.ComponentBodyLength)
        .Integer(cStepParameter_PinCountD, Pkg.NDref)
        .Integer(cStepParameter_PinCountE, Pkg.NEref)
        .Length(cStepParameter_LeadLength, Mean(Pkg.Lmin, Pkg.Lmax))
        .Length(cStepParameter_LeadWidth, Mean(Pkg.Bmin, Pkg.Bmax))
        .Length(cStepParameter_Pitch, Pkg.Pitch)
        .Length(cStepParameter_LeadThickness, 0.1L)
        .Length(cStepParameter_AlphaAngle, 0)
        .Integer(cStepParameter_MarkLocation, Fp.Pin1 == cPin1_CentreOfE ? 5 : 0)
        .Str();
}

// ---- Drawing ----

void TFootprintGenerator_QFP::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TQFPPackageDefinition& Pkg = *PackageDef();
    const TQFPFootprintDefinition& Fp = *FootprintDef();
    const bool CentreOfE = Fp.Pin1 == cPin1_CentreOfE;
    const long double OX = Fp.CEref / 2;
    const long double OY = -Fp.CDref / 2;
    SetOriginX(OX);
    SetOriginY(OY);

    // Pads, counter-clockwise from the top of the left column; the dot above pin 1 when it is placed.
    long double Pin1X = 0;
    for (const TQuadPad& Pad : QuadPadRing(OX, OY, Fp.CEref, Fp.CDref, Fp.NEref, Fp.NDref, Pkg.Pitch,
                                           QuadFirstPadNumber(CentreOfE, Fp.NEref))) {
        HostRef<host::IPCB_Pad> NewPad;
        CreatePadInComponent(PcbComp, Fp.PadShape, eV6_TopLayer, Pad.X, Pad.Y, Fp.Xmax, Fp.Yref, Pad.Rotation,
                             IntToStr(Pad.Number), 0, NewPad);
        if (Pad.Number != 1) continue;
        Pin1X = Pad.X;
        DrawPin1DotAbove(PcbComp, Pad.X, Pad.Y, (CentreOfE ? Fp.Yref : Fp.Xmax) / 2);
    }

    const int32_t Leads = 2 * Fp.NEref + 2 * Fp.NDref;
    GenerateThermalPad(PcbComp, Leads + 1, false, false);

    const bool Thermal = Pkg.ThermalPadExists;
    if (Fp.SilkscreenEnabled) {
        const TOutline S = CentredOutline(OX, OY, Fp.R1ref, Fp.R2ref);
        const long double W = Fp.SilkscreenWidth;
        // Sides that a wide thermal land would run into are left out.
        if (!(Thermal && Fp.E2tref >= Fp.R1ref - 0.8L)) {
            CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Top, S.Left, S.Bottom, W);
            CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Right, S.Top, S.Right, S.Bottom, W);
        }
        if (!(Thermal && Fp.D2tref >= Fp.R2ref - 0.8L)) {
            CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Top, S.Right, S.Top, W);
            CreateTrackInComponent(PcbComp, eV6_TopOverlay, S.Left, S.Bottom, S.Right, S.Bottom, W);
        }
        // The mark in the corner, or below the top side over pin 1; left out where a large thermal
        // land leaves no room for it.
        const bool Room = CentreOfE
                              ? !(Thermal && Fp.D2tref >= Fp.R2ref - 3.8L)
                              : !(Thermal && Fp.D2tref >= Fp.R2ref - 3.8L && Fp.E2tref >= Fp.R1ref - 3.8L);
        long double MX, MY, MRadius, MWidth;
        if (Room && GetSilkscreenPin1Marker(MX, MY, MRadius, S.Left, S.Top, Fp.R1ref, Fp.R2ref, W, MWidth))
            CreateArcInComponent(PcbComp, eV6_TopOverlay, CentreOfE ? Pin1X : MX, MY, MRadius, 0, 360,
                                 MWidth);
    }

    DrawCentredCourtyard(PcbComp, Fp, OX, OY);

    if (Fp.AssemblyEnabled) {
        const TOutline A = CentredOutline(OX, OY, Fp.Aref, Fp.Bref);
        const long double W = Fp.AssemblyWidth;
        CreateRectangleInComponent(PcbComp, Fp.AssemblyLayer, A.Left, A.Top, A.Right, A.Bottom, W);
        long double MX, MY, MRadius, MWidth;
        if (GetAssemblyPin1Marker(MX, MY, MRadius, A.Left, A.Top, Fp.Aref, Fp.Bref, W, MWidth))
            CreateArcInComponent(PcbComp, Fp.AssemblyLayer, CentreOfE ? Pin1X : MX, MY, MRadius, 0, 360,
                                 MWidth);
    }

    // The body outline closed on itself, from its bottom-left corner.
    const TOutline B = CentredOutline(OX, OY, Fp.ComponentBodyWidth, Fp.ComponentBodyLength);
    DrawComponentBodyOverOutline(*this, PcbComp, OX, OY,
                                 {Point2f(B.Left, B.Bottom), Point2f(B.Left, B.Top), Point2f(B.Right, B.Top),
                                  Point2f(B.Right, B.Bottom), Point2f(B.Left, B.Bottom)},
                                 Pkg.A1min, Pkg.Amax);
}

}  // namespace tessaly
