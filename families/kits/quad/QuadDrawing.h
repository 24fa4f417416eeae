// The pads of a four-sided land pattern (QFP, BQFP, CQFP, and the J-lead and castellated chip
// carriers): where each pad of the four rows lies and which number it carries, the pads drawn with
// one size, and the silkscreen dot above pad 1; the two facing rows of the formed-lead and J-lead
// flat packs (CFP, SOICJ) with their absent pins and silkscreen outline; the assembly outline with
// its pin-1 circle that both kinds draw. Each family draws its own silkscreen marks and bodies.
//
// Lengths are millimetres as long double, y growing upward.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/FootprintDrawing.h"
#include "core/Geometry.h"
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

// The ring's pads drawn X across and Y along their lead, of Shape on the top layer and named by
// their numbers, with the dot above pad 1 right after it (DrawPin1DotAbove; Pin1DotHalfHeight is
// half the height of pad 1 as it lies). Pad 1's centre; (0, 0) for a ring without it.
TPoint2f DrawQuadPads(const host::HostRef<host::IPCB_LibComponent>& Component, host::TShape Shape,
                      const std::vector<TQuadPad>& Ring, long double X, long double Y,
                      long double Pin1DotHalfHeight);

// The pin-1 dot on the top overlay above the pad centred on (X, Y) whose top edge is PadHalfHeight
// above its centre: radius 0.125, line width 0.25, 0.3 clear of the pad (Small: 0.05, 0.1, 0.2).
// Drawn whatever the silkscreen switch says: it marks the land, not the body.
void DrawPin1DotAbove(const host::HostRef<host::IPCB_LibComponent>& Component, long double X, long double Y,
                      long double PadHalfHeight, bool Small = false);

// ---- Two facing rows (CFP, SOICJ) ----

// Count pads X x Y turned 90 (Y long across the row), of Shape on the top layer: pad 1 at (0, 0)
// and down the first row, then up the second row at RowSpan across from the bottom, Pitch apart;
// an odd count puts the extra pad in the second row. A pin the generator holds absent leaves a
// gap; no other pad moves or is renumbered.
void DrawTwoRowPads(const TFootprintGenerator& Generator,
                    const host::HostRef<host::IPCB_LibComponent>& Component, host::TShape Shape,
                    int32_t Count, long double Pitch, long double RowSpan, long double X, long double Y);

// The silkscreen outline S of two facing rows, Width wide: the rectangle, or across a narrow inner
// land span (Gmin below 1.2) only the short sides, which the pads do not touch.
void DrawTwoRowSilkscreenOutline(const host::HostRef<host::IPCB_LibComponent>& Component, const TOutline& S,
                                 long double Width, long double Gmin);

// ---- Assembly outline ----

// When the footprint record enables it: the assembly outline Aref x Bref centred on (CX, CY) as a
// rectangle on its layer, with the pin-1 circle inside its top-left corner (GetAssemblyPin1Marker;
// none on a small body), or at MarkX across when that is given (pin 1 at the centre of the top row).
void DrawMarkedAssemblyOutline(const host::HostRef<host::IPCB_LibComponent>& Component,
                               const TFootprintDefinition& Footprint, long double CX, long double CY,
                               std::optional<long double> MarkX = std::nullopt);

}  // namespace tessaly
