/*
 * Places pads and marks for quad and two-row footprints. QuadPadRing computes the ring's positions
 * and numbers, DrawQuadPads creates them and marks pad 1, and DrawFacingRowsFootprint sets the
 * origin and then draws pads, silkscreen, courtyard, assembly outline and body around it. The
 * pin-1 helpers draw circles only where the marker calculations allow one.
 */
#include "families/kits/quad/QuadDrawing.h"

#include <algorithm>

#include "core/FootprintGenerator_BaseTypes.h"
#include "core/FootprintPrimitives.h"
#include "core/Pin1Markers.h"
#include "core/base/NumberText.h"

namespace tessaly {

std::string QuadLeadCountsAccepted() {
    return "a multiple of 4 from 4 to " + IntToStr(4 * cMaxQuadPadsPerSide) + " is accepted";
}

std::vector<TQuadPad> QuadPadRing(long double CX, long double CY, long double SpanE, long double SpanD,
                                  int32_t NE, int32_t ND, long double Pitch, int32_t FirstNumber) {
    // Negative counts are clamped to 0, so Total and the reserve are never negative.
    NE = std::max(NE, 0);
    ND = std::max(ND, 0);
    const int32_t Total = 2 * NE + 2 * ND;
    std::vector<TQuadPad> Pads;
    Pads.reserve(static_cast<size_t>(Total));
    int32_t Number = FirstNumber;
    const auto Add = [&](long double X, long double Y, long double Rotation) {
        Pads.push_back({Number, X, Y, Rotation});
        // Numbers wrap after Total: with Total 16 and FirstNumber 3, the pads run 3…16, then 1, 2.
        Number = Number >= Total ? 1 : Number + 1;
    };
    // Each side starts half a pitch times (count + 1) from its middle and steps one pitch per pad.
    const long double HalfColumn = (ND + 1) * Pitch / 2;
    const long double HalfRow = (NE + 1) * Pitch / 2;
    // The sides come in turn: the left column with Y falling, the row at CY − SpanD/2 with X
    // rising, the right column with Y rising, then the row at CY + SpanD/2 with X falling. The
    // columns' pads are rotated 90.
    for (int32_t J = 1; J <= ND; ++J) Add(CX - SpanE / 2, CY + HalfColumn - J * Pitch, 90);
    for (int32_t J = 1; J <= NE; ++J) Add(CX - HalfRow + J * Pitch, CY - SpanD / 2, 0);
    for (int32_t J = 1; J <= ND; ++J) Add(CX + SpanE / 2, CY - HalfColumn + J * Pitch, 90);
    for (int32_t J = 1; J <= NE; ++J) Add(CX + HalfRow - J * Pitch, CY + SpanD / 2, 0);
    return Pads;
}

int32_t QuadFirstPadNumber(bool Pin1AtTopCentre, int32_t TopRowCount) {
    // The result becomes the ring's first number. A top row of 8 or of 7 both give 5, by integer
    // division.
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
        // Only the pad numbered 1 records its place and gets a dot. An empty ring returns a
        // default-constructed point.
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
    // The centre sits Gap + Radius + Width/2 above the pad's edge, so the stroke's lower side
    // clears the pad by Gap.
    CreateArcInComponent(Component, eV6_TopOverlay, X, Y + PadHalfHeight + Gap + Radius + Width / 2, Radius,
                         0, 360, Width);
}

// ---- Two facing rows ----

namespace {

void DrawTwoRowPads(const TFootprintGenerator& Generator,
                    const host::HostRef<host::IPCB_LibComponent>& Component, host::TShape Shape,
                    const TFacingRows& Rows) {
    const int32_t Count = Rows.Count;
    const int32_t FirstRow = Count / 2;
    const auto Pad = [&](int32_t Pin, long double PadX, long double PadY) {
        // Absent pins are skipped without renumbering the rest.
        if (Generator.IsAbsentPin(Pin)) return;
        host::HostRef<host::IPCB_Pad> NewPad;
        CreatePadInComponent(Component, Shape, eV6_TopLayer, PadX, PadY, Rows.X, Rows.Y, 90, IntToStr(Pin), 0,
                             NewPad);
    };
    for (int32_t I = 1; I <= FirstRow; ++I) Pad(I, 0, -(I - 1) * Rows.Pitch);
    for (int32_t I = Count; I >= FirstRow + 1; --I) Pad(I, Rows.RowSpan, -(Count - I) * Rows.Pitch);
}

// The rectangle, or across a narrow inner land span only the short sides, which the pads do not
// touch; the pin-1 circle and the dot beyond the outer end of pad 1, along the row.
void DrawTwoRowSilkscreen(const host::HostRef<host::IPCB_LibComponent>& Component,
                          const TFootprintDefinition& Footprint, const TOutline& S, const TFacingRows& Rows,
                          TFacingRowsPin1Marks Marks) {
    const long double Width = Footprint.SilkscreenWidth;
    // At a Gmin below 1.2 the long sides would cross the pads, so only the two horizontal tracks
    // are drawn.
    if (Rows.Gmin >= 1.2L) {
        CreateRectangleInComponent(Component, eV6_TopOverlay, S.Left, S.Top, S.Right, S.Bottom, Width);
    } else {
        CreateTrackInComponent(Component, eV6_TopOverlay, S.Left, S.Top, S.Right, S.Top, Width);
        CreateTrackInComponent(Component, eV6_TopOverlay, S.Left, S.Bottom, S.Right, S.Bottom, Width);
    }
    // The pads stand at rotation 90, and the dot is placed Rows.X / 2 above pad 1 at (0, 0).
    // DotFirst only changes which mark is created first.
    const auto Dot = [&] { DrawPin1DotAbove(Component, 0, 0, Rows.X / 2, Marks.SmallDot); };
    if (Marks.DotFirst) Dot();
    DrawSilkscreenPin1Circle(Component, Footprint, S.Left, S.Top, Footprint.R1ref, Footprint.R2ref);
    if (!Marks.DotFirst) Dot();
}

}  // namespace

void DrawFacingRowsFootprint(TFootprintGenerator& Generator,
                             const host::HostRef<host::IPCB_LibComponent>& Component, const TFacingRows& Rows,
                             TFacingRowsPin1Marks Marks, long double StandoffHeight, long double Height) {
    const TFootprintDefinition& Fp = *Generator.FootprintDef();
    const long double OX = Rows.RowSpan / 2;
    // The origin is the middle of the rows. With 8 pins and pitch 1.27, OY is −(4 − 1)·1.27/2 =
    // −1.905.
    const long double OY = -(Rows.Count / 2 - 1) * Rows.Pitch / 2;
    // The origin is set before drawing, and the silkscreen, courtyard, assembly and body are
    // centred on the same OX, OY.
    Generator.SetOriginX(OX);
    Generator.SetOriginY(OY);
    DrawTwoRowPads(Generator, Component, Fp.PadShape, Rows);
    if (Fp.SilkscreenEnabled)
        DrawTwoRowSilkscreen(Component, Fp, CentredOutline(OX, OY, Fp.R1ref, Fp.R2ref), Rows, Marks);
    DrawCentredCourtyard(Component, Fp, OX, OY);
    DrawMarkedAssemblyOutline(Component, Fp, OX, OY);
    DrawCentredComponentBody(Generator, Component, OX, OY, StandoffHeight, Height);
}

TPoint2f TwoRowMarkFollowingPin1(const TOutline& O, long double Inset, int32_t Pin1, int32_t Count,
                                 long double Pitch, TPoint2f AtPin1) {
    // The mark goes inset by M on the pin's side, level with the pin. The first row's last pin and
    // the second row's first pin take the bottom edge, and pin Count the top edge; the clamps then
    // keep MY inside [Bottom + M, Top − M].
    if (Pin1 == 1) return AtPin1;
    const int32_t FirstRow = Count / 2;
    const long double M = Inset;
    long double MX, MY;
    if (Pin1 <= FirstRow) {
        MX = O.Left + M;
        MY = Pin1 == FirstRow ? O.Bottom + M : -(Pin1 - 1) * Pitch;
    } else {
        MX = O.Right - M;
        MY = Pin1 == Count ? O.Top - M : Pin1 == FirstRow + 1 ? O.Bottom + M : -(Count - Pin1) * Pitch;
    }
    if (MY > O.Top - M) MY = O.Top - M;
    if (MY < O.Bottom + M) MY = O.Bottom + M;
    return Point2f(MX, MY);
}

// ---- Pin-1 circles and the assembly outline ----

void DrawSilkscreenPin1Circle(const host::HostRef<host::IPCB_LibComponent>& Component,
                              const TFootprintDefinition& Footprint, long double Left, long double Top,
                              long double Width, long double Length, std::optional<long double> MarkX,
                              std::optional<long double> MarkY) {
    long double MX, MY, MRadius, MWidth;
    // A circle is drawn only when the marker calculation answers true. MarkX and MarkY each
    // replace their own coordinate when given.
    if (GetSilkscreenPin1Marker(MX, MY, MRadius, Left, Top, Width, Length, Footprint.SilkscreenWidth, MWidth))
        CreateArcInComponent(Component, eV6_TopOverlay, MarkX.value_or(MX), MarkY.value_or(MY), MRadius, 0,
                             360, MWidth);
}

void DrawAssemblyPin1Circle(const host::HostRef<host::IPCB_LibComponent>& Component,
                            const TFootprintDefinition& Footprint, long double Left, long double Top,
                            std::optional<long double> MarkX, std::optional<long double> MarkY) {
    long double MX, MY, MRadius, MWidth;
    // The marker is sized from the assembly outline Aref × Bref and drawn on AssemblyLayer.
    if (GetAssemblyPin1Marker(MX, MY, MRadius, Left, Top, Footprint.Aref, Footprint.Bref,
                              Footprint.AssemblyWidth, MWidth))
        CreateArcInComponent(Component, Footprint.AssemblyLayer, MarkX.value_or(MX), MarkY.value_or(MY),
                             MRadius, 0, 360, MWidth);
}

void DrawMarkedAssemblyOutline(const host::HostRef<host::IPCB_LibComponent>& Component,
                               const TFootprintDefinition& Footprint, long double CX, long double CY,
                               std::optional<long double> MarkX) {
    // With the assembly disabled, neither the rectangle nor its pin-1 circle is drawn. The
    // circle's Y is always the calculated one, since no MarkY is passed.
    if (!Footprint.AssemblyEnabled) return;
    const TOutline A = CentredOutline(CX, CY, Footprint.Aref, Footprint.Bref);
    CreateRectangleInComponent(Component, Footprint.AssemblyLayer, A.Left, A.Top, A.Right, A.Bottom,
                               Footprint.AssemblyWidth);
    DrawAssemblyPin1Circle(Component, Footprint, A.Left, A.Top, MarkX);
}

}  // namespace tessaly
