/*
 * Computes the pad centres and numbers of a four-sided ring, the number of its first pad, and the
 * pin-1 dot above a pad. Pads are laid out side by side in a fixed order, and the numbering wraps
 * so that pin 1 can land on any pad. The dot uses the non-small dot sizes.
 */
#include "core/QuadDrawing.h"

#include <algorithm>

#include "core/FootprintPrimitives.h"
#include "core/Pin1Markers.h"

namespace tessaly {

std::vector<TQuadPad> QuadPadRing(long double CX, long double CY, long double SpanE, long double SpanD,
                                  int32_t NE, int32_t ND, long double Pitch, int32_t FirstNumber) {
    // The clamp keeps Total from going negative before it is cast to size_t for reserve.
    NE = std::max(NE, 0);
    ND = std::max(ND, 0);
    const int32_t Total = 2 * NE + 2 * ND;
    std::vector<TQuadPad> Pads;
    Pads.reserve(static_cast<size_t>(Total));
    int32_t Number = FirstNumber;
    const auto Add = [&](long double X, long double Y, long double Rotation) {
        Pads.push_back({Number, X, Y, Rotation});
        // With Total 8 and FirstNumber 3, the pads read 3 to 8, then 1 and 2.
        Number = Number >= Total ? 1 : Number + 1;
    };
    // Each side starts half a pitch times (count + 1) from its middle and steps one pitch per pad.
    const long double HalfColumn = (ND + 1) * Pitch / 2;
    // With NE 3 and Pitch 0.5, HalfRow is 1.0, so the pads sit at -0.5, 0 and +0.5 from the
    // middle.
    const long double HalfRow = (NE + 1) * Pitch / 2;
    for (int32_t J = 1; J <= ND; ++J) Add(CX - SpanE / 2, CY + HalfColumn - J * Pitch, 90);
    for (int32_t J = 1; J <= NE; ++J) Add(CX - HalfRow + J * Pitch, CY - SpanD / 2, 0);
    for (int32_t J = 1; J <= ND; ++J) Add(CX + SpanE / 2, CY - HalfColumn + J * Pitch, 90);
    for (int32_t J = 1; J <= NE; ++J) Add(CX + HalfRow - J * Pitch, CY + SpanD / 2, 0);
    return Pads;
}

int32_t QuadFirstPadNumber(bool Pin1AtTopCentre, int32_t TopRowCount) {
    // A top row of 8 gives 5; a top row of 9 gives 6.
    return Pin1AtTopCentre ? (TopRowCount + 1) / 2 + 1 : 1;
}

void DrawPin1DotAbove(const host::HostRef<host::IPCB_LibComponent>& Component, long double X, long double Y,
                      long double PadHalfHeight) {
    long double Radius, Width, Gap;
    GetPin1DotDimensions(Radius, Width, Gap, false);
    // With PadHalfHeight 0.5, the centre is Y + 0.5 + 0.3 + 0.125 + 0.125 = Y + 1.05.
    CreateArcInComponent(Component, eV6_TopOverlay, X, Y + PadHalfHeight + Gap + Radius + Width / 2, Radius,
                         0, 360, Width);
}

}  // namespace tessaly
