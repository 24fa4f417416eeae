#include "families/sip/FootprintGenerator_SIP.h"

#include <algorithm>
#include <cmath>

#include "core/ComponentBodies.h"
#include "core/FamilyChecks.h"
#include "core/FamilySteps.h"
#include "core/FootprintPrimitives.h"
#include "core/GridRounding.h"
#include "core/base/NumberText.h"
#include "families/throughhole/ThroughHoleDrawing.h"
#include "families/throughhole/ThroughHoleLands.h"

namespace tessaly {

using host::HostRef;

namespace {

// An assembly edge this close to the origin's axis draws no assembly outline and no body.
constexpr long double cDegenerateEdge = 0.001L;

}  // namespace

TFootprintGenerator_SIP::TFootprintGenerator_SIP(const std::string& ADefsPrefix,
                                                 const HostRef<host::IExternalForm>& AModelPainter,
                                                 TExternalFormComponent* AModelPainterComponent,
                                                 bool CreateFrames, TStoreMode AStoreMode)
    : TFamilyGenerator(ADefsPrefix, AModelPainter, AModelPainterComponent, CreateFrames, AStoreMode) {}

// ---- Calculation ----

bool TFootprintGenerator_SIP::CheckPackageValues() {
    const TSIPPackageDefinition& Pkg = *PackageDef();
    TValueChecks Checks(*this);
    Checks.PackageRecord(Pkg);
    Checks.PinCount(Pkg.PinCount, 1, cMaxThroughHolePinCount);
    Checks.Positive(Pkg.Pitch, "Pitch");
    return Checks.Passed();
}

bool TFootprintGenerator_SIP::CheckLandValues() {
    const TSIPFootprintDefinition& Fp = *FootprintDef();
    TValueChecks Checks(*this);
    CheckStoredLengths(
        Fp, [&](const std::string& Value, const std::string& Field) { Checks.Refuse(Value, Field); });
    Checks.DrawableSize(Fp.DrillSize, "DrillSize");
    Checks.DrawableSize(Fp.Xref, "X");
    Checks.DrawableSize(Fp.Yref, "Y");
    return Checks.Passed();
}

void TFootprintGenerator_SIP::CalculateEverything() {
    if (!StartChain(CheckPackageValues())) return;
    Calc_DrillSize();
    Calc_Xref();
    Calc_Yref();
    Calc_AssemblyValues();
    Calc_ComponentBodyValues();
    Calc_Cref();
    Calc_Pref();
    Calc_Qref();
    Calc_LeadSizes(*PackageDef(), *FootprintDef());
    Calc_SilkscreenValues();
    Calc_MaxHeight();
    Calc_StandoffHeight();
    Calc_CourtyardExcess();
    Calc_CourtyardValues();
    FinishChain();
}

void TFootprintGenerator_SIP::Calc_CourtyardExcess() { Calc_FixedCourtyardExcess(*FootprintDef()); }

void TFootprintGenerator_SIP::Calc_DrillSize() {
    TSIPFootprintDefinition& Fp = *FootprintDef();
    const TSIPPackageDefinition& Pkg = *PackageDef();
    if (Fp.DrillSizeGiven) return;
    Fp.DrillSize = FlatLeadDrill(Pkg.Bmax, Pkg.cmin, Pkg.cmax);
}

void TFootprintGenerator_SIP::Calc_Xref() {
    TSIPFootprintDefinition& Fp = *FootprintDef();
    const TSIPPackageDefinition& Pkg = *PackageDef();
    if (Fp.XrefGiven) return;
    Fp.Xref = PadTrimmedToPitch(ThroughHolePadSize(Pkg.Bmin, Pkg.Bmax, Pkg.cmin, Pkg.cmax, Fp.DrillSize),
                                Pkg.Pitch);
}

// A pad trimmed along the row grows across it by what it lost; an untrimmed one is round.
void TFootprintGenerator_SIP::Calc_Yref() {
    TSIPFootprintDefinition& Fp = *FootprintDef();
    const TSIPPackageDefinition& Pkg = *PackageDef();
    if (Fp.YrefGiven) return;
    Fp.Yref = 2 * ThroughHolePadSize(Pkg.Bmin, Pkg.Bmax, Pkg.cmin, Pkg.cmax, Fp.DrillSize) - Fp.Xref;
}

void TFootprintGenerator_SIP::Calc_AssemblyValues() {
    TSIPFootprintDefinition& Fp = *FootprintDef();
    const TSIPPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateAssembly || Fp.AssemblyGiven) return;
    Fp.Aref = RoundUpToGrid(Pkg.Hmax, 0.05L);
    Fp.Bref = RoundUpToGrid(Pkg.Emax, 0.05L);
}

void TFootprintGenerator_SIP::Calc_ComponentBodyValues() {
    TSIPFootprintDefinition& Fp = *FootprintDef();
    if (!Fp.CalculateComponentBody) return;
    Fp.ComponentBodyWidth = Fp.Aref;
    Fp.ComponentBodyLength = Fp.Bref;
}

void TFootprintGenerator_SIP::Calc_Cref() {
    TSIPFootprintDefinition& Fp = *FootprintDef();
    TSIPPackageDefinition& Pkg = *PackageDef();
    if (Fp.CrefGiven) return;
    Calc_H2(Pkg);
    Fp.Cref = RoundToGrid(Mean(Pkg.H2min, Pkg.H2max), 0.01L);
}

void TFootprintGenerator_SIP::Calc_Pref() {
    TSIPFootprintDefinition& Fp = *FootprintDef();
    const TSIPPackageDefinition& Pkg = *PackageDef();
    if (Fp.PrefGiven || !(Pkg.Pmin > 0 || Pkg.Pmax > 0)) return;
    Fp.Pref = RoundToGrid(Mean(Pkg.Pmin, Pkg.Pmax), 0.05L);
}

void TFootprintGenerator_SIP::Calc_Qref() {
    TSIPFootprintDefinition& Fp = *FootprintDef();
    const TSIPPackageDefinition& Pkg = *PackageDef();
    if (Fp.QrefGiven || !(Pkg.Qmin > 0 || Pkg.Qmax > 0)) return;
    Fp.Qref = RoundToGrid(Mean(Pkg.Qmin, Pkg.Qmax), 0.05L);
}

void TFootprintGenerator_SIP::Calc_SilkscreenValues() {
    TSIPFootprintDefinition& Fp = *FootprintDef();
    const TSIPPackageDefinition& Pkg = *PackageDef();
    if (!Fp.CalculateSilkscreen || Fp.SilkscreenGiven) return;
    Fp.R1ref = RoundUpToGrid(Pkg.Hmax, 0.1L);
    Fp.R2ref = RoundUpToGrid(Pkg.Emax, 0.1L);
}

void TFootprintGenerator_SIP::Calc_MaxHeight() {
    TSIPFootprintDefinition& Fp = *FootprintDef();
    const TSIPPackageDefinition& Pkg = *PackageDef();
    if (Fp.MaxHeightGiven) return;
    if (Pkg.Amax > 0)
        Fp.SetMaxHeight(RoundUpToGrid(Pkg.Amax, 0.01L));
    else if (Pkg.L1maxGiven && Pkg.Dmax > 0)
        Fp.SetMaxHeight(RoundUpToGrid(Pkg.Dmax + Pkg.L1max, 0.01L));
}

void TFootprintGenerator_SIP::Calc_StandoffHeight() {
    TSIPFootprintDefinition& Fp = *FootprintDef();
    const TSIPPackageDefinition& Pkg = *PackageDef();
    if (Fp.StandoffHeightGiven) return;
    if (Pkg.L1min > 0)
        Fp.SetStandoffHeight(TruncToGrid(Pkg.L1min, 0.01L));
    else if (Pkg.Amin > 0 && Pkg.Dmax > 0)
        Fp.SetStandoffHeight(TruncToGrid(Pkg.Amin - Pkg.Dmax, 0.01L));
}

// Towards the front face the courtyard reaches the face or the pads; behind the row, the body's
// back or the pads.
void TFootprintGenerator_SIP::Calc_CourtyardValues() {
    TSIPFootprintDefinition& Fp = *FootprintDef();
    Calc_SideCourtyard(Fp, Fp.VOffsetX, std::max(Fp.Cref, Fp.Yref / 2),
                       std::max(Fp.Aref - Fp.Cref, Fp.Yref / 2), Fp.Bref);
}

// ---- Drawing ----

void TFootprintGenerator_SIP::GenerateFootprintInPcbLibComponent(
    const HostRef<host::IPCB_LibComponent>& PcbComp) {
    RequireDrawableValues();

    const TSIPPackageDefinition& Pkg = *PackageDef();
    const TSIPFootprintDefinition& Fp = *FootprintDef();
    const int32_t N = Pkg.PinCount;
    const long double P = Pkg.Pitch;
    const long double OX = 0;
    const long double OY = -Pkg.Pitch1 / 2;
    SetOriginX(OX);
    SetOriginY(OY);

    TRect2f KeepOut;
    for (int32_t Pin = 1; Pin <= N; ++Pin) {
        if (IsAbsentPin(Pin)) continue;
        const long double Y = -(Pin - 1) * P;
        CreateThroughHolePad(PcbComp, InLinePadShape(Pin), 0, Y, Fp.Yref, Fp.Xref, 0, IntToStr(Pin),
                             Fp.DrillSize);
        AddPadKeepOut(KeepOut, 0, Y, Fp.Yref, Fp.Xref);
    }

    // The body's front face is at x = C; the outlines centre on the row's middle.
    const long double SL = Fp.Cref - Fp.R1ref, SR = Fp.Cref;
    const long double ST = OY + Fp.R2ref / 2, SB = OY - Fp.R2ref / 2;
    const long double AL = Fp.Cref - Fp.Aref, AR = Fp.Cref;
    const long double AT = OY + Fp.Bref / 2, AB = OY - Fp.Bref / 2;

    if (Fp.SilkscreenEnabled) {
        DrawOutlineAroundPads(PcbComp, SL, ST, SR, SB, KeepOut, TRect2f{}, Fp.SilkscreenWidth,
                              eFrontFace_Bar);
        DrawInLinePin1Dot(PcbComp, 0, Fp.Xref, SL, ST, Fp.SilkscreenWidth);
    }

    const bool BodyDrawable = std::fabs(AL - OX) > cDegenerateEdge && std::fabs(AR - OX) > cDegenerateEdge &&
                              std::fabs(AT - OY) > cDegenerateEdge && std::fabs(AB - OY) > cDegenerateEdge;
    if (BodyDrawable) {
        if (Fp.AssemblyEnabled)
            CreateRectangleInComponent(PcbComp, Fp.AssemblyLayer, AL, AT, AR, AB, Fp.AssemblyWidth);
        if (Fp.ComponentBodyEnabled) {
            const long double Height = Fp.MaxHeight();
            const bool Hole = Fp.Pref != 0 && Fp.Qref != 0;
            CreateBoredBlockBodies(PcbComp, Fp.ComponentBodyLayer, AL, AT, AR, AB, Fp.StandoffHeight(),
                                   Height, OY, Height - Fp.Qref, Hole ? Fp.Pref / 2 : 0, 50, 53, 67);
            for (int32_t Pin = 1; Pin <= N; ++Pin) {
                if (IsAbsentPin(Pin)) continue;
                const long double Y = -(Pin - 1) * P;
                CreateThroughHoleBodyInComponent(PcbComp, 1, Fp.ComponentBodyLayer, 0, Y, 0, Y,
                                                 Fp.StandoffHeight(), Height, Fp.DrillSize, Fp.PinWidth,
                                                 Fp.PinWidth1, Fp.PinThickness);
            }
        }
    }

    DrawCourtyardAndCross(PcbComp, Fp, Fp.VOffsetX - Fp.V1ref, OY + Fp.V2ref / 2, Fp.VOffsetX,
                          OY - Fp.V2ref / 2, OX, OY);
}

}  // namespace tessaly
