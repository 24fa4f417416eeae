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
// What IsQuadLeadCount accepts, said.
std::string QuadLeadCountsAccepted();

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

// The lands of two facing rows as the family's record holds them: Count pads X x Y turned 90 (Y
// long across the row), Pitch apart, the rows RowSpan apart; Gmin the inner land span.
struct TFacingRows {
    int32_t Count;
    long double Pitch, RowSpan, X, Y, Gmin;
};

// The order of the silkscreen's two pin-1 marks (the dot beyond pad 1 and the outline's circle) and
// whether the dot is the small one.
struct TFacingRowsPin1Marks {
    bool DotFirst;
    bool SmallDot;
};

// The whole drawing of two facing rows of formed or J leads, in this order: the reference point at
// the centre of the pads; the pads, pad 1 at (0, 0) and down the first row, then up the second row
// from the bottom, an odd count putting the extra pad in the second row and an absent pin leaving a
// gap (nothing is renumbered); the silkscreen outline (across a narrow inner land span, Gmin below
// 1.2, only the short sides) with its pin-1 circle and the dot beyond pad 1; the courtyard; the
// marked assembly outline; the body from StandoffHeight to Height.
void DrawFacingRowsFootprint(TFootprintGenerator& Generator,
                             const host::HostRef<host::IPCB_LibComponent>& Component, const TFacingRows& Rows,
                             TFacingRowsPin1Marks Marks, long double StandoffHeight, long double Height);

// Where a corner mark of two facing rows' outline O goes as it follows pin 1 (pad position Pin1 of
// Count, Pitch apart, pad 1 at y = 0): beside its pad, or into the corner nearest it, held Inset
// inside the outline; AtPin1 when pin 1 is position 1.
TPoint2f TwoRowMarkFollowingPin1(const TOutline& O, long double Inset, int32_t Pin1, int32_t Count,
                                 long double Pitch, TPoint2f AtPin1);

// ---- Pin-1 circles and the assembly outline ----

// The silkscreen's pin-1 circle inside the top-left corner of the outline Width x Length whose
// corner is (Left, Top) (GetSilkscreenPin1Marker; none on a small outline), on the top overlay;
// MarkX or MarkY, when given, put it level with pin 1 instead.
void DrawSilkscreenPin1Circle(const host::HostRef<host::IPCB_LibComponent>& Component,
                              const TFootprintDefinition& Footprint, long double Left, long double Top,
                              long double Width, long double Length,
                              std::optional<long double> MarkX = std::nullopt,
                              std::optional<long double> MarkY = std::nullopt);

// The assembly's pin-1 circle inside the top-left corner of the outline Aref x Bref whose corner is
// (Left, Top) (GetAssemblyPin1Marker; none on a small body), on the assembly layer; MarkX or MarkY,
// when given, put it level with pin 1 instead.
void DrawAssemblyPin1Circle(const host::HostRef<host::IPCB_LibComponent>& Component,
                            const TFootprintDefinition& Footprint, long double Left, long double Top,
                            std::optional<long double> MarkX = std::nullopt,
                            std::optional<long double> MarkY = std::nullopt);

// When the footprint record enables it: the assembly outline Aref x Bref centred on (CX, CY) as a
// rectangle on its layer, with its pin-1 circle (DrawAssemblyPin1Circle), at MarkX across when that
// is given (pin 1 at the centre of the top row).
void DrawMarkedAssemblyOutline(const host::HostRef<host::IPCB_LibComponent>& Component,
                               const TFootprintDefinition& Footprint, long double CX, long double CY,
                               std::optional<long double> MarkX = std::nullopt);

}  // namespace tessaly
