/*
 * Draws the parts of a through-hole footprint into a host library component: its pads and their
 * keep-out rectangles, the courtyard with its cross, a silkscreen outline broken where it runs
 * through the pads, a pin-1 dot, and 3D bodies built from extruded blocks. Each outline side is
 * made as a TOutlineSide, clipped against two keep-out rectangles K1 and K2, and only then drawn,
 * since drawing reads the Cut, FirstEnd and SecondStart that clipping sets. A size a body cannot
 * be drawn with throws EBodyFault, which gives the numbers in its message.
 */
#include "families/kits/throughhole/ThroughHoleDrawing.h"

#include <cmath>
#include <numbers>

#include "core/ComponentBodies.h"
#include "core/FootprintPrimitives.h"
#include "core/Pin1Markers.h"
#include "core/base/NumberText.h"
#include "families/kits/throughhole/ThroughHoleLands.h"

namespace tessaly {

using host::HostRef;

namespace {

// The front bar runs from 0.3 inside the body's front face to 0.1 outside it.
constexpr long double cBarInside = 0.3L;
constexpr long double cBarOutside = 0.1L;

// The bar is tested as a line through its middle as wide as it is.
constexpr long double cBarMiddle = (cBarOutside - cBarInside) / 2;
// The bar is tested as 0.4 wide around a middle line at Right − 0.1, because cBarMiddle is (0.1 −
// 0.3) / 2 = −0.1. Half of 0.4 on each side of that line spans Right − 0.3 to Right + 0.1, which
// is exactly the bar.
constexpr long double cBarWidth = cBarInside + cBarOutside;

// Half the hole in eight bands on each side of its axis.
constexpr int cHoleBands = 8;

// An assembly edge this close to the origin's axis draws no assembly outline and no body.
constexpr long double cDegenerateEdge = 0.001L;

}  // namespace

// Only pin 1 gets a rectangular pad; every other number, including 0 and negative ones, gets a
// rounded pad.
host::TShape InLinePadShape(int32_t Pin) { return Pin == 1 ? host::eRectangular : host::eRounded; }

void CreateThroughHolePad(const HostRef<host::IPCB_LibComponent>& Component, host::TShape Shape,
                          long double X, long double Y, long double XSize, long double YSize,
                          long double Rotation, const std::string& Name, long double Drill) {
    HostRef<host::IPCB_Pad> Pad;
    // The pad goes on eV6_MultiLayer with the given drill, and the handle the call fills is not
    // kept.
    CreatePadInComponent(Component, Shape, eV6_MultiLayer, X, Y, XSize, YSize, Rotation, Name, Drill, Pad);
}

void AddPadKeepOut(TRect2f& KeepOut, long double X, long double Y, long double XSize, long double YSize) {
    // The keep-out takes in this pad, widened by cThroughHolePadClearance; ClipSide later cuts
    // outline sides against such rectangles.
    ExtendRect2f(KeepOut, X, Y, XSize, YSize, cThroughHolePadClearance);
}

bool BodyClearOfOrigin(long double Left, long double Top, long double Right, long double Bottom,
                       long double OriginX, long double OriginY) {
    // Each of the four edges must lie more than 0.001 from the origin's matching axis. An edge
    // exactly on the axis fails, and so does one 0.0005 from it.
    return std::fabs(Left - OriginX) > cDegenerateEdge && std::fabs(Right - OriginX) > cDegenerateEdge &&
           std::fabs(Top - OriginY) > cDegenerateEdge && std::fabs(Bottom - OriginY) > cDegenerateEdge;
}

void DrawCourtyardAndCross(const HostRef<host::IPCB_LibComponent>& Component,
                           const TFootprintDefinition& Footprint, long double Left, long double Top,
                           long double Right, long double Bottom, long double CrossX, long double CrossY) {
    // With the courtyard disabled, neither the rectangle nor the cross is drawn.
    if (!Footprint.CourtyardEnabled) return;
    CreateRectangleInComponent(Component, Footprint.CourtyardLayer, Left, Top, Right, Bottom,
                               Footprint.CourtyardWidth);
    CreateCrossInComponent(Component, Footprint.CourtyardLayer, CrossX, CrossY, 1.0L, 0.1L);
}

// ---- Outline sides ----

TOutlineSide HorizontalSide(long double Y, long double Left, long double Right) {
    // Here At is a y, and From and To are x values.
    TOutlineSide Side;
    Side.At = Y;
    Side.From = Left;
    Side.To = Right;
    return Side;
}

TOutlineSide VerticalSide(long double X, long double Top, long double Bottom) {
    TOutlineSide Side;
    // Vertical makes At an x and turns From and To into a span of y, from Top to Bottom.
    Side.Vertical = true;
    Side.At = X;
    Side.From = Top;
    Side.To = Bottom;
    return Side;
}

void ClipSide(TOutlineSide& Side, const TRect2f& K1, const TRect2f& K2, long double Width,
              long double Clearance) {
    // The clip sets Cut and the two inner ends. A cut side is kept from From to FirstEnd and from
    // SecondStart to To.
    Side.Cut = Side.Vertical ? ClipVertLineByRects(K1, K2, Side.At, Side.From, Side.To, Width, Side.FirstEnd,
                                                   Side.SecondStart, Clearance)
                             : ClipHorzLineByRects(K1, K2, Side.At, Side.From, Side.To, Width, Side.FirstEnd,
                                                   Side.SecondStart, Clearance);
}

void DrawSide(const HostRef<host::IPCB_LibComponent>& Component, TV6_Layer Layer, const TOutlineSide& Side,
              long double Width) {
    const auto Track = [&](long double A, long double B) {
        if (Side.Vertical)
            CreateTrackInComponent(Component, Layer, Side.At, A, Side.At, B, Width);
        else
            CreateTrackInComponent(Component, Layer, A, Side.At, B, Side.At, Width);
    };
    // An uncut side is drawn as one track over its whole span.
    if (!Side.Cut) {
        Track(Side.From, Side.To);
        return;
    }
    // A zero FirstEnd or SecondStart is taken to mean there is no piece on that side of the gap.
    if (Side.FirstEnd != 0) Track(Side.From, Side.FirstEnd);
    if (Side.SecondStart != 0) Track(Side.SecondStart, Side.To);
}

TOutlineSide FrontBarSide(long double Right, long double Top, long double Bottom) {
    // The bar is clipped as a line through its middle, at Right − 0.1, and not at the face itself.
    return VerticalSide(Right + cBarMiddle, Top, Bottom);
}

void ClipFrontBar(TOutlineSide& Bar, const TRect2f& K1, const TRect2f& K2, long double Width) {
    // The bar is tested at its full 0.4 width, with half the outline width as extra clearance; the
    // ordinary sides get 0.
    ClipSide(Bar, K1, K2, cBarWidth, Width / 2);
}

void DrawFrontBar(const HostRef<host::IPCB_LibComponent>& Component, const TOutlineSide& Bar,
                  long double Width) {
    // This undoes cBarMiddle to recover the face. With At = Right − 0.1, X1 is Right − 0.3 and X2
    // is Right + 0.1.
    const long double Right = Bar.At - cBarMiddle;
    const long double X1 = Right - cBarInside, X2 = Right + cBarOutside;
    HostRef<host::IPCB_Fill> Fill;
    if (!Bar.Cut) {
        CreateFillInComponent(Component, eV6_TopOverlay, Fill, X1, Bar.From, X2, Bar.To);
        return;
    }
    // Each piece is closed at the gap by a track, so its end looks as round as the outline's.
    const auto Piece = [&](long double Y1, long double Y2, long double ClosingY) {
        CreateFillInComponent(Component, eV6_TopOverlay, Fill, X1, Y1, X2, Y2);
        // The track is inset by half its width at each end, so that a track Width wide stays
        // within X1 to X2.
        CreateTrackInComponent(Component, eV6_TopOverlay, X1 + Width / 2, ClosingY, X2 - Width / 2, ClosingY,
                               Width);
    };
    // The first piece is closed at its gap end, FirstEnd, and the second at SecondStart.
    if (Bar.FirstEnd != 0) Piece(Bar.From, Bar.FirstEnd, Bar.FirstEnd);
    if (Bar.SecondStart != 0) Piece(Bar.SecondStart, Bar.To, Bar.SecondStart);
}

void DrawOutlineAroundPads(const HostRef<host::IPCB_LibComponent>& Component, long double Left,
                           long double Top, long double Right, long double Bottom, const TRect2f& K1,
                           const TRect2f& K2, long double Width, TFrontFace Front) {
    TOutlineSide TopSide = HorizontalSide(Top, Left, Right);
    TOutlineSide BottomSide = HorizontalSide(Bottom, Left, Right);
    TOutlineSide LeftSide = VerticalSide(Left, Top, Bottom);
    TOutlineSide RightSide =
        Front == eFrontFace_Bar ? FrontBarSide(Right, Top, Bottom) : VerticalSide(Right, Top, Bottom);
    // The top, bottom and left sides are clipped with no extra clearance; the right side is
    // clipped as a bar when the front face is one.
    for (TOutlineSide* Side : {&TopSide, &BottomSide, &LeftSide}) ClipSide(*Side, K1, K2, Width, 0);
    if (Front == eFrontFace_Bar)
        ClipFrontBar(RightSide, K1, K2, Width);
    else
        ClipSide(RightSide, K1, K2, Width, 0);

    // When top and bottom are both cut, and left or right is cut too, nothing is drawn at all, not
    // even a side that stayed whole.
    if (TopSide.Cut && BottomSide.Cut && (LeftSide.Cut || RightSide.Cut)) return;
    for (const TOutlineSide* Side : {&TopSide, &BottomSide, &LeftSide})
        DrawSide(Component, eV6_TopOverlay, *Side, Width);
    if (Front == eFrontFace_Bar)
        DrawFrontBar(Component, RightSide, Width);
    else
        DrawSide(Component, eV6_TopOverlay, RightSide, Width);
}

void DrawInLinePin1Dot(const HostRef<host::IPCB_LibComponent>& Component, long double PinX,
                       long double PadLength, long double OutlineLeft, long double OutlineTop,
                       long double Width) {
    long double Radius, DotWidth, Gap;
    GetPin1DotDimensions(Radius, DotWidth, Gap, false);
    // This is how far the dot's centre lies past an edge: the gap, plus the radius, plus half the
    // dot's line width.
    const long double Beyond = Gap + Radius + DotWidth / 2;
    // The dot stays by the pad's end when it clears the outline on the left. For example, with
    // Width 0.2, Radius 0.25 and DotWidth 0.1 the margin is 0.4: an OutlineLeft of −1.0 and a PinX
    // of −1.5 give −1.4 > −1.5, so the dot goes beside the pad. Otherwise it goes past the
    // outline's top edge.
    const bool BesideOutline = OutlineLeft - (Width / 2 + Radius + DotWidth / 2) > PinX;
    const long double Y = BesideOutline ? PadLength / 2 + Beyond : OutlineTop + Width / 2 + Beyond;
    CreateArcInComponent(Component, eV6_TopOverlay, PinX, Y, Radius, 0, 360, DotWidth);
}

// ---- Bodies and outlines ----

void RequireBodyBox(long double Across, long double Along) {
    // Zero sizes pass and negative ones throw; the message gives both sizes to two decimals.
    if (Across < 0 || Along < 0)
        throw EBodyFault("its 3D body would be drawn turned over, " + FormatFixed(Across, 2) + " by " +
                         FormatFixed(Along, 2));
}

std::vector<TPoint2f> BlockOutline(long double Left, long double Top, long double Right, long double Bottom) {
    // The corners run left-top, left-bottom, right-bottom, right-top.
    return {Point2f(Left, Top), Point2f(Left, Bottom), Point2f(Right, Bottom), Point2f(Right, Top)};
}

void CreateBoredBlockBodies(const HostRef<host::IPCB_LibComponent>& Component, TV6_Layer Layer,
                            long double Left, long double Top, long double Right, long double Bottom,
                            long double Base, long double Roof, long double HoleY, long double HoleZ,
                            long double Radius, uint8_t R, uint8_t G, uint8_t B) {
    const auto Block = [&](long double BlockTop, long double BlockBottom, long double From, long double To) {
        CreateExtrudedBodyInComponent(Component, BlockOutline(Left, BlockTop, Right, BlockBottom), From, To,
                                      host::eBoardSide_Top, Layer, R, G, B);
    };
    // A radius of 0 means there is no hole, so one block fills the space from Base to Roof.
    if (Radius == 0) {
        Block(Top, Bottom, Base, Roof);
        return;
    }
    // The bands beside the hole would be drawn turned over.
    if (!(Radius < Top - HoleY) || !(Radius < HoleY - Bottom))
        throw EBodyFault("its 3D body is narrower than its mounting hole, " + FormatFixed(Top - Bottom, 2) +
                         " across a hole of " + FormatFixed(2 * Radius, 2));
    // Half chord and height of the hole's edge at the band limits.
    const auto HalfHeight = [&](int K) {
        // The band limits lie at angles K·π/16 from the vertical, for K from 0 to 8, so K = 8
        // reaches the hole's widest point. Cosine gives half the hole's height at that angle, and
        // sine gives half its width.
        return Radius * std::cos(K * std::numbers::pi_v<long double> / 16);
    };
    const auto HalfWidth = [&](int K) { return Radius * std::sin(K * std::numbers::pi_v<long double> / 16); };
    // A full block runs from Base up to the hole's bottom; the matching full block above the hole
    // comes after the bands.
    Block(Top, Bottom, Base, HoleZ - Radius);
    for (int K = 1; K <= cHoleBands; ++K) {
        const long double W = HalfWidth(K);
        const long double Outer = HalfHeight(K - 1), Inner = HalfHeight(K);
        // Each band is a slab between HoleZ − cos((K−1)π/16)·R and HoleZ − cos(Kπ/16)·R, mirrored
        // above HoleZ. Within it the block splits into two parts that leave a gap of
        // 2·R·sin(Kπ/16) around HoleY, which is the widest the circle gets in that slab. For R = 1
        // and K = 8 the slab spans HoleZ − 0.195 to HoleZ and the gap is 2 wide.
        Block(Top, HoleY + W, HoleZ - Outer, HoleZ - Inner);
        Block(HoleY - W, Bottom, HoleZ - Outer, HoleZ - Inner);
        Block(Top, HoleY + W, HoleZ + Inner, HoleZ + Outer);
        Block(HoleY - W, Bottom, HoleZ + Inner, HoleZ + Outer);
    }
    Block(Top, Bottom, HoleZ + Radius, Roof);
}

void DrawStraightLeads(const HostRef<host::IPCB_LibComponent>& Component, TV6_Layer Layer,
                       const std::vector<TPoint2f>& Leads, long double Standoff, long double LeadSize,
                       long double Diameter) {
    // Each lead becomes one body at its own x and y, and every lead gets the same Standoff,
    // LeadSize and Diameter.
    for (const TPoint2f& Lead : Leads)
        CreateThroughHoleBodyInComponent(Component, 1, Layer, Lead.x, Lead.y, Lead.x, Lead.y, Standoff,
                                         Standoff, LeadSize, Diameter, Diameter, Diameter);
}

void AppendCirclePoints(std::vector<TPoint2f>& Points, long double CX, long double CY, long double Radius,
                        long double StartAngle, long double EndAngle, int Segments) {
    // This appends Segments + 1 points, with both ends included and even steps in radians. For
    // example, 4 segments from 0 to π give points at 0, π/4, π/2, 3π/4 and π.
    for (int I = 0; I <= Segments; ++I) {
        const long double A = StartAngle + (EndAngle - StartAngle) * I / Segments;
        Points.push_back(Point2f(CX + Radius * std::cos(A), CY + Radius * std::sin(A)));
    }
}

}  // namespace tessaly
