// The pads of a four-sided land pattern (QFP, BQFP, CQFP, and the J-lead and castellated chip
// carriers): where each pad of the four rows lies and which number it carries, and the silkscreen
// dot above pad 1. The family creates the pads with its own sizes and draws its own outlines.
//
// Lengths are millimetres as long double, y growing upward.
#pragma once

#include <cstdint>
#include <vector>

#include "host/api/Pcb.h"

namespace tessaly {

// No four-sided package has more leads on a side; a larger count would only make the drawing long.
inline constexpr int32_t cMaxQuadPadsPerSide = 500;

// A lead count that four equal sides can hold: a positive multiple of 4, at most
// 4 cMaxQuadPadsPerSide. Any other count would leave sides empty or lay pads over one another.
inline bool IsQuadLeadCount(int32_t Count) {
    return Count >= 4 && Count % 4 == 0 && Count / 4 <= cMaxQuadPadsPerSide;
}

// One pad of the ring: its number, centre and turn (90 on the columns, 0 on the rows).
struct TQuadPad {
    int32_t Number;
    long double X, Y;
    long double Rotation;
};

// The pads of four rows around (CX, CY), in drawing order: ND down the left column at
// CX - SpanE / 2, NE left to right along the bottom row at CY - SpanD / 2, ND up the right column,
// NE right to left along the top row; one pitch apart and centred on their side. The numbers count
// up from FirstNumber and wrap to 1 after 2 NE + 2 ND, so they run counter-clockwise seen from the
// top. A side whose count is 0 or less has no pads.
std::vector<TQuadPad> QuadPadRing(long double CX, long double CY, long double SpanE, long double SpanD,
                                  int32_t NE, int32_t ND, long double Pitch, int32_t FirstNumber);

// The number of the first pad placed (the top of the left column): 1 when pin 1 is that pad, else
// (TopRowCount + 1) div 2 + 1, which makes pin 1 the middle pad of the top row (for an even count,
// the one just left of the centre line).
int32_t QuadFirstPadNumber(bool Pin1AtTopCentre, int32_t TopRowCount);

// The pin-1 dot on the top overlay above the pad centred on (X, Y) whose top edge is PadHalfHeight
// above its centre: radius 0.125, line width 0.25, 0.3 clear of the pad. Drawn whatever the
// silkscreen switch says: it marks the land, not the body.
void DrawPin1DotAbove(const host::HostRef<host::IPCB_LibComponent>& Component, long double X, long double Y,
                      long double PadHalfHeight);

}  // namespace tessaly
