#include "families/kits/quad/QuadDrawing.h"

#include <algorithm>

#include "core/FootprintGenerator_BaseTypes.h"
#include "core/FootprintPrimitives.h"
#include "core/Pin1Markers.h"
#include "core/base/NumberText.h"

namespace tessaly {

std::vector<TQuadPad> QuadPadRing(long double CX, long double CY, long double SpanE, long double SpanD,
                                  int32_t NE, int32_t ND, long double Pitch, int32_t FirstNumber) {
    NE = std::max(NE, 0);
    ND = std::max(ND, 0);
    const int32_t Total = 2 * NE + 2 * ND;
    std::vector<TQuadPad> Pads;
    Pads.reserve(static_cast<size_t>(Total));
    int32_t Number = FirstNumber;
    const auto Add = [&](long double X, long double Y, long double Rotation) {
        Pads.push_back({Number, X, Y, Rotation});
        Number = Number >= Total ? 1 : Number + 1;
    };
    // Each side starts half a pitch times (count + 1) from its middle and steps one pitch per pad.
    const long double HalfColumn = (ND + 1) * Pitch / 2;
    const long double HalfRow = (NE + 1) * Pitch / 2;
    for (int32_t J = 1; J <= ND; ++J) Add(CX - SpanE / 2, CY + HalfColumn - J * Pitch, 90);
    for (int32_t J = 1; J <= NE; ++J) Add(CX - HalfRow + J * Pitch, CY - SpanD / 2, 0);
    for (int32_t J = 1; J <= ND; ++J) Add(CX + SpanE / 2, CY - HalfColumn + J * Pitch, 90);
    for (int32_t J = 1; J <= NE; ++J) Add(CX + HalfRow - J * Pitch, CY + SpanD / 2, 0);
    return Pads;
}

int32_t QuadFirstPadNumber(bool Pin1AtTopCentre, int32_t TopRowCount) {
    return Pin1AtTopCentre ? (TopRowCount + 1) / 2 + 1 : 1;
}

TPoint2f DrawQuadPads(const host::HostRef<host::IPCB_LibComponent>& Component, host::TShape Shape,
                      const std::vector<TQuadPad>& Ring, long double X, long double Y,
                      long double Pin1DotHalfHeight) {
    TPoint2f Pin1;
    for (const TQuadPad& Pad : Ring) {
        host::HostRef<host::IPCB_Pad> NewPad;
        CreatePadInComponent(Component, Shape, eV6_TopLayer, Pad.X, Pad.Y, X, Y, Pad.Rotation,
                             IntToStr(Pad.Number), 0, NewPad);
        if (Pad.Number != 1) continue;
        Pin1 = Point2f(Pad.X, Pad.Y);
        DrawPin1DotAbove(Component, Pad.X, Pad.Y, Pin1DotHalfHeight);
    }
    return Pin1;
}

void DrawPin1DotAbove(const host::HostRef<host::IPCB_LibComponent>& Component, long double X, long double Y,
                      long double PadHalfHeight, bool Small) {
    long double Radius, Width, Gap;
    GetPin1DotDimensions(Radius, Width, Gap, Small);
    CreateArcInComponent(Component, eV6_TopOverlay, X, Y + PadHalfHeight + Gap + Radius + Width / 2, Radius,
                         0, 360, Width);
}

// ---- Two facing rows ----

void DrawTwoRowPads(const TFootprintGenerator& Generator,
                    const host::HostRef<host::IPCB_LibComponent>& Component, host::TShape Shape,
                    int32_t Count, long double Pitch, long double RowSpan, long double X, long double Y) {
    const int32_t FirstRow = Count / 2;
    const auto Pad = [&](int32_t Pin, long double PadX, long double PadY) {
        if (Generator.IsAbsentPin(Pin)) return;
        host::HostRef<host::IPCB_Pad> NewPad;
        CreatePadInComponent(Component, Shape, eV6_TopLayer, PadX, PadY, X, Y, 90, IntToStr(Pin), 0, NewPad);
    };
    for (int32_t I = 1; I <= FirstRow; ++I) Pad(I, 0, -(I - 1) * Pitch);
    for (int32_t I = Count; I >= FirstRow + 1; --I) Pad(I, RowSpan, -(Count - I) * Pitch);
}

void DrawTwoRowSilkscreenOutline(const host::HostRef<host::IPCB_LibComponent>& Component, const TOutline& S,
                                 long double Width, long double Gmin) {
    if (Gmin >= 1.2L) {
        CreateRectangleInComponent(Component, eV6_TopOverlay, S.Left, S.Top, S.Right, S.Bottom, Width);
    } else {
        CreateTrackInComponent(Component, eV6_TopOverlay, S.Left, S.Top, S.Right, S.Top, Width);
        CreateTrackInComponent(Component, eV6_TopOverlay, S.Left, S.Bottom, S.Right, S.Bottom, Width);
    }
}

// ---- Assembly outline ----

void DrawMarkedAssemblyOutline(const host::HostRef<host::IPCB_LibComponent>& Component,
                               const TFootprintDefinition& Footprint, long double CX, long double CY,
                               std::optional<long double> MarkX) {
    if (!Footprint.AssemblyEnabled) return;
    const TOutline A = CentredOutline(CX, CY, Footprint.Aref, Footprint.Bref);
    const long double W = Footprint.AssemblyWidth;
    CreateRectangleInComponent(Component, Footprint.AssemblyLayer, A.Left, A.Top, A.Right, A.Bottom, W);
    long double MX, MY, MRadius, MWidth;
    if (GetAssemblyPin1Marker(MX, MY, MRadius, A.Left, A.Top, Footprint.Aref, Footprint.Bref, W, MWidth))
        CreateArcInComponent(Component, Footprint.AssemblyLayer, MarkX.value_or(MX), MY, MRadius, 0, 360,
                             MWidth);
}

}  // namespace tessaly
