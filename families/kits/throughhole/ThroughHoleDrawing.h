// The drawing that the through-hole families share: pads with holes on the multi-layer, the
// keep-out rectangles that the silkscreen stays clear of, outline sides interrupted where they run
// into the pads, the solid front-face bar of single and zig-zag in-line packages, the pin-1 dot of
// the in-line families, the courtyard with its reference cross, a body block bored by a round hole,
// straight round leads, and points on a circle for round outlines.
//
// Lengths are millimetres as long double, y grows upward; angles are radians where a name says so.
// The creators of core/FootprintPrimitives.h and core/ComponentBodies.h draw, with their checks.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Definitions_BaseTypes.h"
#include "core/Geometry.h"
#include "core/Layers.h"
#include "host/api/Pcb.h"

namespace tessaly {

// Pin 1 square, every other pin round: the pads of the in-line families.
host::TShape InLinePadShape(int32_t Pin);

// A pad of Shape on the multi-layer at (X, Y) with a round hole Drill across, XSize by YSize before
// Rotation (degrees), named Name.
void CreateThroughHolePad(const host::HostRef<host::IPCB_LibComponent>& Component, host::TShape Shape,
                          long double X, long double Y, long double XSize, long double YSize,
                          long double Rotation, const std::string& Name, long double Drill);

// Grows KeepOut to cover the pad XSize by YSize centred on (X, Y) and the clearance around it.
void AddPadKeepOut(TRect2f& KeepOut, long double X, long double Y, long double XSize, long double YSize);

// When the footprint enables it: the courtyard rectangle with the corners (Left, Top) and (Right,
// Bottom) on its layer and width, and the 1.0 cross 0.1 wide at (CrossX, CrossY).
void DrawCourtyardAndCross(const host::HostRef<host::IPCB_LibComponent>& Component,
                           const TFootprintDefinition& Footprint, long double Left, long double Top,
                           long double Right, long double Bottom, long double CrossX, long double CrossY);

// One side of a silkscreen outline and where keep-out rectangles cut it.
struct TOutlineSide {
    bool Vertical = false;
    long double At = 0;            // y of a horizontal side, x of a vertical one
    long double From = 0, To = 0;  // x from left to right, or y from top to bottom
    bool Cut = false;              // the side runs into a keep-out
    long double FirstEnd = 0;      // where the piece starting at From ends; 0: no such piece
    long double SecondStart = 0;   // where the piece ending at To starts; 0: no such piece
};

TOutlineSide HorizontalSide(long double Y, long double Left, long double Right);
TOutlineSide VerticalSide(long double X, long double Top, long double Bottom);

// Tests the side, drawn Width wide, against K1 and K2 (either may be empty) kept clear by Clearance
// (Width / 2 when 0). When both cut it, the interruption spans from the earlier end to the later
// start of the two.
void ClipSide(TOutlineSide& Side, const TRect2f& K1, const TRect2f& K2, long double Width,
              long double Clearance);

// One track over the whole side when it is not cut, else a track for each piece that exists.
void DrawSide(const host::HostRef<host::IPCB_LibComponent>& Component, TV6_Layer Layer,
              const TOutlineSide& Side, long double Width);

// The front face of an in-line package as a solid bar on the top overlay from x = Right - 0.3 to
// Right + 0.1, from Top to Bottom: one fill, or, where the pads interrupt it, the fill pieces that
// exist, each closed towards the gap by a track Width wide.
TOutlineSide FrontBarSide(long double Right, long double Top, long double Bottom);
void ClipFrontBar(TOutlineSide& Bar, const TRect2f& K1, const TRect2f& K2, long double Width);
void DrawFrontBar(const host::HostRef<host::IPCB_LibComponent>& Component, const TOutlineSide& Bar,
                  long double Width);

// How the right side (x = Right, the body's front face) of an in-line outline is drawn.
enum TFrontFace {
    eFrontFace_Bar,    // the solid bar
    eFrontFace_Track,  // a track like the other sides
};

// The silkscreen outline Left..Right by Top..Bottom of a single or zig-zag in-line package on the
// top overlay, each side interrupted where it runs into the pads' keep-outs K1 and K2 (either may
// be empty). No outline at all when the top and the bottom side are both interrupted and so is a
// vertical side: too little of it would be left.
void DrawOutlineAroundPads(const host::HostRef<host::IPCB_LibComponent>& Component, long double Left,
                           long double Top, long double Right, long double Bottom, const TRect2f& K1,
                           const TRect2f& K2, long double Width, TFrontFace Front);

// The pin-1 dot of the in-line families on the top overlay, above pin 1 (at x = PinX, pad length
// PadLength along the row, centred at y = 0) when the outline's left side lies clear of that x,
// else above the outline's top side.
void DrawInLinePin1Dot(const host::HostRef<host::IPCB_LibComponent>& Component, long double PinX,
                       long double PadLength, long double OutlineLeft, long double OutlineTop,
                       long double Width);

// Whether a body outline Left..Right by Top..Bottom is drawn at all (its assembly outline and its 3D
// body): none of its edges lies within 0.001 of the axes through the origin (OriginX, OriginY).
bool BodyClearOfOrigin(long double Left, long double Top, long double Right, long double Bottom,
                       long double OriginX, long double OriginY);

// Raises EBodyFault for a body box whose size across or along is below zero: it would be drawn
// turned over, as large as the row does not say.
void RequireBodyBox(long double Across, long double Along);

// The corners (Left, Top), (Left, Bottom), (Right, Bottom), (Right, Top) as an outline.
std::vector<TPoint2f> BlockOutline(long double Left, long double Top, long double Right, long double Bottom);

// A block Left..Right by Bottom..Top from Base to Roof, coloured (R, G, B), bored across (along x)
// by a round hole of Radius whose axis lies at y = HoleY and height HoleZ: a block below the hole,
// eight bands of two blocks each beside each half of the hole, a block above it. Radius 0: one block.
// Raises EBodyFault for a hole wider than the block, whose bands would be turned over.
void CreateBoredBlockBodies(const host::HostRef<host::IPCB_LibComponent>& Component, TV6_Layer Layer,
                            long double Left, long double Top, long double Right, long double Bottom,
                            long double Base, long double Roof, long double HoleY, long double HoleZ,
                            long double Radius, uint8_t R, uint8_t G, uint8_t B);

// A round lead of Diameter standing straight at each of Leads, from the board up to Standoff, and
// its pin through the board; LeadSize the drill the sizes would default from.
void DrawStraightLeads(const host::HostRef<host::IPCB_LibComponent>& Component, TV6_Layer Layer,
                       const std::vector<TPoint2f>& Leads, long double Standoff, long double LeadSize,
                       long double Diameter);

// Appends Segments + 1 points of the circle of Radius about (CX, CY), at even steps from StartAngle
// to EndAngle (radians, counter-clockwise when EndAngle is the larger).
void AppendCirclePoints(std::vector<TPoint2f>& Points, long double CX, long double CY, long double Radius,
                        long double StartAngle, long double EndAngle, int Segments);

}  // namespace tessaly
