/*
 * Draws a library footprint with a QPainter. Extent gathers the box of every primitive in host
 * units, and TFootprintView fits that box into the target area with a margin and maps board
 * coordinates (y up) to device ones (y down). TFootprintDrawer then paints primitives rank by
 * rank: mechanical layers and bodies, masks, copper from bottom to top, paste, the holes of pads
 * and vias, overlay and text, with pad names last. A body's shape comes from its own outline, else
 * its model's plans, a lying cylinder's hull or a circle; AddBody computes the same box without
 * building the shape. Text and pad names are drawn only when a GUI application provides fonts.
 */
#include "host/src/FootprintPainter.h"

#include <QBuffer>
#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "host/src/ModelExport.h"

namespace tessaly::hostimpl {

namespace {

// Classic layer numbers.
constexpr uint32_t cTopLayer = 1, cBottomLayer = 32, cTopOverlay = 33, cBottomOverlay = 34;
// Planes run from 39 to 54 and mechanical layers from 57 to 72, sixteen of each.
constexpr uint32_t cTopPaste = 35, cBottomPaste = 36, cTopSolder = 37, cBottomSolder = 38;
constexpr uint32_t cFirstPlane = 39, cLastPlane = 54, cDrillGuide = 55, cKeepOut = 56;
constexpr uint32_t cFirstMechanical = 57, cLastMechanical = 72, cDrillDrawing = 73, cMultiLayer = 74;

// Holes are drawn over copper in this near-black colour.
const QColor cHoleColour(24, 24, 28);
const QColor cPadNameColour(245, 245, 245);

// Copper is every layer from top (1) to bottom (32) inclusive, plus the multi-layer.
bool IsCopper(uint32_t Layer) {
    return (Layer >= cTopLayer && Layer <= cBottomLayer) || Layer == cMultiLayer;
}

// Draw order: mechanical layers and bodies under everything, then masks, copper (bottom up),
// paste, holes, overlay and texts.
enum TRank : int {
    // Draw loops over these values in order, so their order is the painting order, and eRankCount
    // bounds the loop.
    eRankMechanical = 0,
    eRankMask,
    eRankBottomCopper,
    eRankInnerCopper,
    eRankTopCopper,
    eRankMultiLayer,
    eRankPaste,
    eRankHoles,
    eRankOverlay,
    eRankText,
    eRankCount
};

// Top, bottom and multi-layer are tested before IsCopper so that only layers 2 to 31 count as
// inner copper. Planes, drill layers, keep-out and mechanical layers all fall to the mechanical
// rank and are drawn first.
int LayerRank(uint32_t Layer) {
    if (Layer == cBottomLayer) return eRankBottomCopper;
    if (Layer == cTopLayer) return eRankTopCopper;
    if (Layer == cMultiLayer) return eRankMultiLayer;
    if (IsCopper(Layer)) return eRankInnerCopper;
    if (Layer == cTopSolder || Layer == cBottomSolder) return eRankMask;
    if (Layer == cTopPaste || Layer == cBottomPaste) return eRankPaste;
    if (Layer == cTopOverlay || Layer == cBottomOverlay) return eRankOverlay;
    return eRankMechanical;
}

// Bodies always rank as mechanical and texts as text, whatever their layer; every other primitive
// ranks by its layer.
int Rank(TPrimitive& P) {
    switch (P.GetState_ObjectId()) {
        case host::eComponentBodyObject:
            return eRankMechanical;
        case host::eTextObject:
            return eRankText;
        default:
            return LayerRank(P.GetState_V7Layer().ID);
    }
}

// The shape and size a pad shows on a layer.
struct TPadFace {
    host::TShape Shape;
    double Width, Height;
};

// A pad on the bottom layer shows its bottom shape and size; every other layer, the multi-layer
// included, shows the top ones.
TPadFace PadFace(TPad& Pad) {
    if (Pad.GetState_V7Layer().ID == cBottomLayer)
        return {Pad.GetState_BotShape(), double(Pad.GetState_BotXSize()), double(Pad.GetState_BotYSize())};
    return {Pad.GetState_TopShape(), double(Pad.GetState_TopXSize()), double(Pad.GetState_TopYSize())};
}

// The extent of everything drawn, in host units.
struct TExtent {
    // The box starts inverted, so it stays Empty until the first Add.
    double MinX = std::numeric_limits<double>::infinity(), MinY = MinX;
    double MaxX = -MinX, MaxY = -MinX;
    bool Empty() const { return MinX > MaxX; }
    // Radius widens the box on all four sides, for round track ends, line widths and circles.
    void Add(double X, double Y, double Radius = 0) {
        MinX = std::min(MinX, X - Radius);
        MaxX = std::max(MaxX, X + Radius);
        MinY = std::min(MinY, Y - Radius);
        MaxY = std::max(MaxY, Y + Radius);
    }
};

constexpr double cDegree = std::numbers::pi / 180;

// The counter-clockwise sweep from Start to End, in (0, 360]: equal angles make a full circle.
double Sweep(double Start, double End) {
    double sweep = std::fmod(End - Start, 360.0);
    // Start 350 and End 10 give fmod −340, raised to 20. Equal angles give 0, raised to 360. A
    // non-finite angle leaves NaN, which also becomes 360.
    if (!(sweep > 0)) sweep += 360;
    return std::isfinite(sweep) ? sweep : 360;
}

// An arc's box includes its two end points and every axis crossing it sweeps through, each widened
// by half the line width.
void AddArc(TExtent& E, TArc& A) {
    const double cx = A.GetState_CenterX(), cy = A.GetState_CenterY(), r = A.GetState_Radius();
    const double half = A.GetState_LineWidth() / 2.0;
    const double start = A.GetState_StartAngle(), sweep = Sweep(start, A.GetState_EndAngle());
    auto addAngle = [&](double Degrees) {
        E.Add(cx + r * std::cos(Degrees * cDegree), cy + r * std::sin(Degrees * cDegree), half);
    };
    addAngle(start);
    addAngle(start + sweep);
    // The quadrant points the sweep passes.
    for (double q = std::ceil(start / 90) * 90; q < start + sweep; q += 90) addAngle(q);
}

// A rotated rectangle's axis-aligned box: a 2×1 pad turned 90° gives half-sizes 0.5 and 1. The
// hole's circle is added too, in case it reaches past the pad.
void AddPad(TExtent& E, TPad& Pad) {
    const TPadFace face = PadFace(Pad);
    const double a = Pad.GetState_Rotation() * cDegree;
    const double c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
    const double hw = (face.Width * c + face.Height * s) / 2, hh = (face.Width * s + face.Height * c) / 2;
    const double x = Pad.GetState_XLocation(), y = Pad.GetState_YLocation();
    E.Add(x - hw, y - hh);
    E.Add(x + hw, y + hh);
    E.Add(x, y, Pad.GetState_HoleSize() / 2.0);
}

// A body's drawn outline: its outline points, else the plan of its STEP model (a rectangle per
// solid) or of a cylinder that does not stand upright, else the circle of a cylinder or sphere
// model.
struct TBodyShape {
    // The body's own outline points; when present, BodyShape leaves the other fields empty.
    std::vector<TPoint> Outline;
    // Plan polygons from the model, plus the hull of a lying cylinder.
    std::vector<std::vector<TPoint>> ModelOutlines;
    // Used only when no outline polygon is drawn; a radius of 0 draws nothing.
    double CircleX = 0, CircleY = 0, CircleRadius = 0;
};

// The points' convex hull, counter-clockwise.
std::vector<std::array<double, 2>> ConvexHull(std::vector<std::array<double, 2>> Points) {
    // A monotone-chain hull: points are sorted lexicographically and duplicates dropped, and fewer
    // than three are returned as they are.
    std::sort(Points.begin(), Points.end());
    Points.erase(std::unique(Points.begin(), Points.end()), Points.end());
    if (Points.size() < 3) return Points;
    const auto Turn = [](const auto& O, const auto& A, const auto& B) {
        return (A[0] - O[0]) * (B[1] - O[1]) - (A[1] - O[1]) * (B[0] - O[0]);
    };
    // The lower and upper chains together never exceed twice the points.
    std::vector<std::array<double, 2>> Hull(2 * Points.size());
    size_t k = 0;
    for (size_t i = 0; i < Points.size(); ++i) {
        while (k >= 2 && Turn(Hull[k - 2], Hull[k - 1], Points[i]) <= 0) --k;
        Hull[k++] = Points[i];
    }
    // The upper chain walks back from the second-to-last point. lower = k + 1 stops it from
    // popping points of the finished lower chain.
    for (size_t i = Points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Turn(Hull[k - 2], Hull[k - 1], Points[i]) <= 0) --k;
        Hull[k++] = Points[i];
    }
    // The last point pushed repeats the first, so it is dropped.
    Hull.resize(k - 1);
    return Hull;
}

// A cylinder model's turn about x, then y, then z, as the modeler turns it: the sines and cosines
// taken once a body, not once a point.
class TCylinderTurn {
public:
    // The six sines and cosines are computed once per body, not once per rim point.
    explicit TCylinderTurn(const TModelData& Model)
        : FCosX(std::cos(Model.RotationX * cDegree)),
          FSinX(std::sin(Model.RotationX * cDegree)),
          FCosY(std::cos(Model.RotationY * cDegree)),
          FSinY(std::sin(Model.RotationY * cDegree)),
          FCosZ(std::cos(Model.RotationZ * cDegree)),
          FSinZ(std::sin(Model.RotationZ * cDegree)) {}

    // Turns the point about x first (y1, z1), then about y (x2, z2), then about z.
    std::array<double, 3> operator()(double X, double Y, double Z) const {
        const double y1 = Y * FCosX - Z * FSinX, z1 = Y * FSinX + Z * FCosX;
        const double x2 = X * FCosY + z1 * FSinY, z2 = -X * FSinY + z1 * FCosY;
        return {x2 * FCosZ - y1 * FSinZ, x2 * FSinZ + y1 * FCosZ, z2};
    }

private:
    double FCosX, FSinX, FCosY, FSinY, FCosZ, FSinZ;
};

// The points of a cylinder's rims; with a multiple of four the ends of a lying cylinder are exact.
constexpr int cRimPoints = 72;

// The rim points on the unit circle, taken once.
const std::array<std::array<double, 2>, cRimPoints>& UnitRim() {
    // Built on the first call and kept. The points are spaced 5° apart, and because 72 is a
    // multiple of four, 0°, 90°, 180° and 270° lie exactly on the rim.
    static const auto rim = [] {
        std::array<std::array<double, 2>, cRimPoints> points{};
        for (int i = 0; i < cRimPoints; ++i) {
            const double t = 2 * std::numbers::pi * i / cRimPoints;
            points[static_cast<size_t>(i)] = {std::cos(t), std::sin(t)};
        }
        return points;
    }();
    return rim;
}

// Calls Visit(X, Y) with the plan of each rim point of a cylinder model's two ends, turned by its
// rotations; false, visiting none, for a cylinder standing upright (whose plan is the circle round
// its location) or without a size.
template <class TVisit>
bool VisitCylinderRims(const TModelData& Model, TVisit&& Visit) {
    // The cylinder's axis runs along local z from 0 to h, and the rims lie at its two ends.
    const double r = static_cast<double>(Model.Radius), h = static_cast<double>(Model.Height);
    const TCylinderTurn turn(Model);
    // turn(0, 0, 1)[2] is the z component of the turned axis; near ±1 the cylinder stands upright.
    // A zero, negative or NaN radius or height also visits nothing.
    if (!(r > 0) || !(h > 0) || std::abs(turn(0, 0, 1)[2]) > 1 - 1e-9) return false;
    for (const auto& [c, s] : UnitRim())
        for (const double z : {0.0, h}) {
            const auto p = turn(r * c, r * s, z);
            Visit(p[0], p[1]);
        }
    return true;
}

// The shift that places a cylinder's turned plan as the modeler places it: the lower-left corner of
// its extent (MinX, MinY) one radius left of and below the body's location.
std::array<double, 2> CylinderShift(TComponentBody& Body, const TModelData& Model, double MinX, double MinY) {
    // With location (1000, 2000), r = 100 and MinX = −50, dx = 1000 − 100 + 50 = 850, so the
    // plan's left edge lands at 900.
    const double r = static_cast<double>(Model.Radius);
    return {Body.Location().X - r - MinX, Body.Location().Y - r - MinY};
}

// Rounds to the nearest host unit, halfway cases away from zero.
TPoint PlanPoint(double X, double Y) {
    return TPoint{static_cast<TCoord>(std::lround(X)), static_cast<TCoord>(std::lround(Y))};
}

// The plan of a cylinder model lying on the board, placed: the hull of its rims, the rectangle of
// its length and diameter; empty for one standing upright.
std::vector<TPoint> CylinderPlan(TComponentBody& Body, const TModelData& Model) {
    std::vector<std::array<double, 2>> points;
    // An upright cylinder gives an empty plan, and BodyShape then falls back to the circle.
    if (!VisitCylinderRims(Model, [&](double X, double Y) { points.push_back({X, Y}); })) return {};
    const std::vector<std::array<double, 2>> hull = ConvexHull(std::move(points));
    // The hull keeps every extreme point, so its minimum equals that of all rim points.
    double minX = std::numeric_limits<double>::infinity(), minY = minX;
    for (const auto& p : hull) {
        minX = std::min(minX, p[0]);
        minY = std::min(minY, p[1]);
    }
    const auto [dx, dy] = CylinderShift(Body, Model, minX, minY);
    std::vector<TPoint> plan;
    for (const auto& p : hull) plan.push_back(PlanPoint(p[0] + dx, p[1] + dy));
    return plan;
}

// The box of CylinderPlan's points into E, from the rims' extreme points without their hull: the
// hull keeps every extreme point, and placing and rounding keep the order of values. False for a
// cylinder standing upright.
bool AddCylinderPlan(TExtent& E, TComponentBody& Body, const TModelData& Model) {
    // TExtent serves only to collect the rims' minimum and maximum here.
    TExtent rims;
    if (!VisitCylinderRims(Model, [&](double X, double Y) { rims.Add(X, Y); })) return false;
    const auto [dx, dy] = CylinderShift(Body, Model, rims.MinX, rims.MinY);
    // Rounding and shifting preserve order, so these two corners equal the extremes of
    // CylinderPlan's points.
    const TPoint low = PlanPoint(rims.MinX + dx, rims.MinY + dy),
                 high = PlanPoint(rims.MaxX + dx, rims.MaxY + dy);
    E.Add(low.X, low.Y);
    E.Add(high.X, high.Y);
    return true;
}

// Precedence: own outline; otherwise, with a model, its plan outlines, plus the hull of a lying
// cylinder, which ends the search. Any other model also gets a circle at the location. A
// non-positive radius is clamped to 0. DrawBody ignores the circle whenever plan outlines exist.
TBodyShape BodyShape(TComponentBody& Body) {
    TBodyShape shape;
    shape.Outline = Body.Outline();
    if (shape.Outline.empty() && Body.ModelObject()) {
        shape.ModelOutlines = ModelPlanOutlines(Body);
        const TModelData& model = Body.ModelObject()->Data();
        if (model.Type == host::e3DModelType_Cylinder) {
            if (std::vector<TPoint> plan = CylinderPlan(Body, model); !plan.empty()) {
                shape.ModelOutlines.push_back(std::move(plan));
                return shape;
            }
        }
        shape.CircleX = Body.Location().X;
        shape.CircleY = Body.Location().Y;
        shape.CircleRadius = std::max<double>(model.Radius, 0);
    }
    return shape;
}

// The box of the body as DrawBody draws it (BodyShape's points), into E: read from the body in
// place, as the checks read every body of a batch.
void AddBody(TExtent& E, TComponentBody& Body) {
    // Mirrors BodyShape branch by branch. An outline of any length counts here, even one too short
    // to draw.
    if (!Body.Outline().empty()) {
        for (const TPoint& q : Body.Outline()) E.Add(q.X, q.Y);
        return;
    }
    if (!Body.ModelObject()) return;
    for (const auto& outline : ModelPlanOutlines(Body))
        for (const TPoint& q : outline) E.Add(q.X, q.Y);
    const TModelData& model = Body.ModelObject()->Data();
    if (model.Type == host::e3DModelType_Cylinder && AddCylinderPlan(E, Body, model)) return;
    // A zero radius adds nothing, so a body can leave the box empty.
    const double radius = std::max<double>(model.Radius, 0);
    if (radius > 0) E.Add(Body.Location().X, Body.Location().Y, radius);
}

// About 0.6 of the size per character: "R1" at size 100 is guessed 120 wide.
double TextWidthGuess(TText& T) {
    return 0.6 * T.GetState_Size() * static_cast<double>(T.GetState_Text().size());
}

// The box of every primitive, whether or not Draw will show it. Texts are included even without
// fonts, and other primitive kinds are ignored.
TExtent Extent(TLibComponent& C) {
    TExtent e;
    for (const auto& p : C.Primitives()) {
        if (auto pad = std::dynamic_pointer_cast<TPad>(p)) {
            AddPad(e, *pad);
        } else if (auto track = std::dynamic_pointer_cast<TTrack>(p)) {
            const double half = track->GetState_Width() / 2.0;
            e.Add(track->GetState_X1(), track->GetState_Y1(), half);
            e.Add(track->GetState_X2(), track->GetState_Y2(), half);
        } else if (auto arc = std::dynamic_pointer_cast<TArc>(p)) {
            AddArc(e, *arc);
        } else if (auto fill = std::dynamic_pointer_cast<TFill>(p)) {
            // The fill's corners may come in either order, since Add takes minimum and maximum.
            e.Add(fill->GetState_X1Location(), fill->GetState_Y1Location());
            e.Add(fill->GetState_X2Location(), fill->GetState_Y2Location());
        } else if (auto region = std::dynamic_pointer_cast<TRegion>(p)) {
            // A region counts by its outline contour's points only.
            for (const TPoint& q : ContourPoints(region->GetOutlineContour())) e.Add(q.X, q.Y);
        } else if (auto via = std::dynamic_pointer_cast<TVia>(p)) {
            e.Add(via->GetState_XLocation(), via->GetState_YLocation(), via->GetState_Size() / 2.0);
        } else if (auto text = std::dynamic_pointer_cast<TText>(p)) {
            const double x = text->GetState_XLocation(), y = text->GetState_YLocation();
            e.Add(x, y);
            // The location is the text's lower-left corner, so the box extends right and up from
            // it.
            e.Add(x + TextWidthGuess(*text), y + text->GetState_Size());
        } else if (auto body = std::dynamic_pointer_cast<TComponentBody>(p)) {
            AddBody(e, *body);
        }
    }
    return e;
}

// Fonts need a QGuiApplication; a plain QCoreApplication, or none, gives false.
bool FontsAvailable() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

class TFootprintDrawer {
public:
    // Keeps references, so the painter and view must outlive the drawer.
    TFootprintDrawer(QPainter& Painter, const TFootprintView& View) : FPainter(Painter), FView(View) {}

    // One pass over the primitives per rank. On the holes pass every primitive goes to DrawHole,
    // which draws only pads and vias, so holes cover copper and paste while overlay and text cover
    // them.
    void Draw(TLibComponent& C) {
        const bool fonts = FontsAvailable();
        for (int rank = 0; rank < eRankCount; ++rank) {
            if (rank == eRankText && !fonts) continue;
            for (const auto& p : C.Primitives()) {
                if (rank == eRankHoles)
                    DrawHole(*p);
                else if (Rank(*p) == rank)
                    DrawPrimitive(*p);
            }
        }
        // Pad names come after all ranks so that nothing covers them.
        if (fonts)
            for (const auto& p : C.Primitives())
                if (auto pad = std::dynamic_pointer_cast<TPad>(p)) DrawPadName(*pad);
    }

private:
    // Board coordinates to device pixels through the view.
    QPointF Map(double X, double Y) const { return FView.Map(X, Y); }
    // A length in pixels; at least a hairline so thin lines stay visible.
    double Pixels(double Length, double Least = 1.0) const { return std::max(Length * FView.Scale(), Least); }

    // Round caps and joins make track ends the half circles that the extent assumes.
    QPen StrokePen(const QColor& Colour, double Width) const {
        return QPen(Colour, Pixels(Width), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    }

    // Each primitive draws inside save and restore, so the translation, rotation, pen and brush it
    // sets do not carry over to the next.
    void DrawPrimitive(TPrimitive& P) {
        const QColor colour = LayerColour(P.GetState_V7Layer());
        FPainter.save();
        if (auto* pad = dynamic_cast<TPad*>(&P))
            DrawPad(*pad, colour);
        else if (auto* track = dynamic_cast<TTrack*>(&P))
            DrawTrack(*track, colour);
        else if (auto* arc = dynamic_cast<TArc*>(&P))
            DrawArc(*arc, colour);
        else if (auto* fill = dynamic_cast<TFill*>(&P))
            DrawFill(*fill, colour);
        else if (auto* region = dynamic_cast<TRegion*>(&P))
            DrawRegion(*region, colour);
        else if (auto* via = dynamic_cast<TVia*>(&P))
            DrawVia(*via, colour);
        else if (auto* text = dynamic_cast<TText*>(&P))
            DrawText(*text, colour);
        else if (auto* body = dynamic_cast<TComponentBody*>(&P))
            DrawBody(*body, colour);
        FPainter.restore();
    }

    // The pad is built around the origin in pixel sizes, then moved to its location and turned. A
    // pad with no shape on this layer draws nothing.
    void DrawPad(TPad& Pad, const QColor& Colour) {
        const TPadFace face = PadFace(Pad);
        if (face.Shape == host::eNoShape) return;
        const double w = Pixels(face.Width), h = Pixels(face.Height);
        const QRectF rect(-w / 2, -h / 2, w, h);
        QPainterPath path;
        switch (face.Shape) {
            case host::eRounded: {
                // A radius of half the shorter side makes the short ends fully round.
                const double r = std::min(w, h) / 2;
                path.addRoundedRect(rect, r, r);
                break;
            }
            case host::eOctagonal: {
                // Each corner is cut by a quarter of the shorter side.
                const double c = std::min(w, h) / 4;
                path.addPolygon(QPolygonF({{rect.left() + c, rect.top()},
                                           {rect.right() - c, rect.top()},
                                           {rect.right(), rect.top() + c},
                                           {rect.right(), rect.bottom() - c},
                                           {rect.right() - c, rect.bottom()},
                                           {rect.left() + c, rect.bottom()},
                                           {rect.left(), rect.bottom() - c},
                                           {rect.left(), rect.top() + c}}));
                path.closeSubpath();
                break;
            }
            // Rectangular pads and any other shape are drawn as plain rectangles.
            default:
                path.addRect(rect);
                break;
        }
        FPainter.translate(Map(Pad.GetState_XLocation(), Pad.GetState_YLocation()));
        // Counter-clockwise on the board is clockwise in device coordinates, whose y points down.
        FPainter.rotate(-Pad.GetState_Rotation());
        FPainter.fillPath(path, Colour);
    }

    void DrawTrack(TTrack& T, const QColor& Colour) {
        const QPointF a = Map(T.GetState_X1(), T.GetState_Y1()), b = Map(T.GetState_X2(), T.GetState_Y2());
        // A zero-length track is drawn as a round dot of its width, as a round cap would show it.
        if (a == b) {
            Dot(a, Pixels(T.GetState_Width()) / 2, Colour);
            return;
        }
        FPainter.setPen(StrokePen(Colour, T.GetState_Width()));
        FPainter.drawLine(a, b);
    }

    void DrawArc(TArc& A, const QColor& Colour) {
        const QPointF c = Map(A.GetState_CenterX(), A.GetState_CenterY());
        // The raw scale is used here, not Pixels, so a zero or negative radius is caught and drawn
        // as a dot.
        const double r = A.GetState_Radius() * FView.Scale();
        if (r <= 0) {
            Dot(c, Pixels(A.GetState_LineWidth()) / 2, Colour);
            return;
        }
        // Qt's angles run counter-clockwise on the screen, as the board's do with y up.
        const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
        const double start = A.GetState_StartAngle(), sweep = Sweep(start, A.GetState_EndAngle());
        QPainterPath path;
        // Moving to the arc's start first keeps the path free of a straight segment leading into
        // the arc.
        path.arcMoveTo(box, start);
        path.arcTo(box, start, sweep);
        FPainter.strokePath(path, StrokePen(Colour, A.GetState_LineWidth()));
    }

    void DrawFill(TFill& F, const QColor& Colour) {
        // Mapping flips y, so the rectangle is normalised to a positive height.
        QRectF rect = QRectF(Map(F.GetState_X1Location(), F.GetState_Y1Location()),
                             Map(F.GetState_X2Location(), F.GetState_Y2Location()))
                          .normalized();
        FPainter.fillRect(rect, Colour);
    }

    void DrawRegion(TRegion& R, const QColor& Colour) {
        QPolygonF polygon;
        for (const TPoint& p : ContourPoints(R.GetOutlineContour())) polygon << Map(p.X, p.Y);
        // Fewer than three points enclose no area.
        if (polygon.size() < 3) return;
        FPainter.setPen(Qt::NoPen);
        FPainter.setBrush(Colour);
        FPainter.drawPolygon(polygon);
    }

    void DrawVia(TVia& V, const QColor& Colour) {
        Dot(Map(V.GetState_XLocation(), V.GetState_YLocation()), Pixels(V.GetState_Size()) / 2, Colour);
    }

    void DrawText(TText& T, const QColor& Colour) {
        const double size = T.GetState_Size() * FView.Scale();
        if (size < 3) return;  // too small to read
        QFont font;
        // The pixel size is capped at 4000.
        font.setPixelSize(static_cast<int>(std::lround(std::min(size, 4000.0))));
        FPainter.setFont(font);
        FPainter.setPen(Colour);
        // The location is the text's lower-left corner.
        FPainter.drawText(Map(T.GetState_XLocation(), T.GetState_YLocation()),
                          QString::fromStdString(T.GetState_Text()));
    }

    // A translucent fill with a stronger edge keeps pads under bodies visible. The pen stays 1.5
    // px at any scale.
    void DrawBody(TComponentBody& B, const QColor& Colour) {
        const TBodyShape shape = BodyShape(B);
        QColor inside = Colour;
        inside.setAlpha(50);
        QColor edge = Colour;
        edge.setAlpha(200);
        FPainter.setPen(QPen(edge, 1.5));
        FPainter.setBrush(inside);
        if (shape.Outline.size() >= 3) {
            QPolygonF polygon;
            for (const TPoint& p : shape.Outline) polygon << Map(p.X, p.Y);
            FPainter.drawPolygon(polygon);
        } else if (!shape.ModelOutlines.empty()) {
            for (const auto& outline : shape.ModelOutlines) {
                QPolygonF polygon;
                for (const TPoint& p : outline) polygon << Map(p.X, p.Y);
                FPainter.drawPolygon(polygon);
            }
        } else if (shape.CircleRadius > 0) {
            const double r = shape.CircleRadius * FView.Scale();
            FPainter.drawEllipse(Map(shape.CircleX, shape.CircleY), r, r);
        }
    }

    void DrawHole(TPrimitive& P) {
        double x = 0, y = 0, size = 0;
        if (auto* pad = dynamic_cast<TPad*>(&P)) {
            x = pad->GetState_XLocation(), y = pad->GetState_YLocation(), size = pad->GetState_HoleSize();
        } else if (auto* via = dynamic_cast<TVia*>(&P)) {
            x = via->GetState_XLocation(), y = via->GetState_YLocation(), size = via->GetState_HoleSize();
        }
        // Holes without a size are skipped; Pixels keeps tiny ones at least a pixel across.
        if (size > 0) Dot(Map(x, y), Pixels(size) / 2, cHoleColour);
    }

    void DrawPadName(TPad& Pad) {
        const QString name = QString::fromStdString(Pad.GetState_Name());
        if (name.isEmpty()) return;
        const TPadFace face = PadFace(Pad);
        const double a = Pad.GetState_Rotation() * cDegree;
        const double c = std::abs(std::cos(a)), s = std::abs(std::sin(a));
        // The rotated pad's axis-aligned box in pixels, computed as in AddPad.
        const double w = (face.Width * c + face.Height * s) * FView.Scale();
        const double h = (face.Width * s + face.Height * c) * FView.Scale();
        // Upright, as large as fits the pad's box.
        const double size = std::min(h * 0.5, w * 0.85 / (0.62 * name.size()));
        // Names under 6 px are left out, and sizes are capped at 400.
        if (size < 6) return;
        QFont font;
        font.setPixelSize(static_cast<int>(std::lround(std::min(size, 400.0))));
        font.setBold(true);
        FPainter.save();
        FPainter.setFont(font);
        FPainter.setPen(cPadNameColour);
        const QPointF centre = Map(Pad.GetState_XLocation(), Pad.GetState_YLocation());
        // The text box is twice the pad box, centred on the pad, so the name stays centred even if
        // it overflows.
        FPainter.drawText(QRectF(centre.x() - w, centre.y() - h, 2 * w, 2 * h), Qt::AlignCenter, name);
        FPainter.restore();
    }

    // A filled circle with no outline, so its size is exactly Radius.
    void Dot(const QPointF& Centre, double Radius, const QColor& Colour) {
        FPainter.save();
        FPainter.setPen(Qt::NoPen);
        FPainter.setBrush(Colour);
        FPainter.drawEllipse(Centre, Radius, Radius);
        FPainter.restore();
    }

    QPainter& FPainter;
    const TFootprintView& FView;
};

}  // namespace

// False when the body adds nothing: no outline, no model plan, no lying cylinder and no positive
// radius.
bool BodyPlanExtent(TComponentBody& Body, double& Left, double& Bottom, double& Right, double& Top) {
    TExtent e;
    AddBody(e, Body);
    if (e.Empty()) return false;
    Left = e.MinX;
    Bottom = e.MinY;
    Right = e.MaxX;
    Top = e.MaxY;
    return true;
}

// The body's own outline comes first, followed by the model outlines. A body drawn only as a
// circle yields no outlines here.
std::vector<std::vector<TPoint>> BodyPlanOutlines(TComponentBody& Body) {
    TBodyShape shape = BodyShape(Body);
    if (!shape.Outline.empty())
        shape.ModelOutlines.insert(shape.ModelOutlines.begin(), std::move(shape.Outline));
    return shape.ModelOutlines;
}

QColor FootprintBackground() { return QColor(16, 20, 26); }

// Fixed colours for the named layers. Inner copper is orange, planes green and mechanical layers
// come from a sixteen-entry table; the cases for mechanical 13 and 15 return their table entries.
QColor LayerColour(host::TV7_Layer Layer) {
    const uint32_t id = Layer.ID;
    switch (id) {
        case cTopLayer:
            return QColor(220, 52, 52);
        case cBottomLayer:
            return QColor(60, 100, 220);
        case cTopOverlay:
            return QColor(255, 225, 64);
        case cBottomOverlay:
            return QColor(190, 160, 70);
        case cTopPaste:
            return QColor(150, 150, 150);
        case cBottomPaste:
            return QColor(110, 110, 140);
        case cTopSolder:
            return QColor(160, 80, 210, 120);
        case cBottomSolder:
            return QColor(210, 80, 170, 120);
        case cDrillGuide:
            return QColor(170, 90, 40);
        case cKeepOut:
            return QColor(255, 0, 200);
        case cDrillDrawing:
            return QColor(200, 120, 60);
        case cMultiLayer:
            return QColor(212, 175, 55);
        case cFirstMechanical + 12:
            return QColor(60, 200, 200);  // mechanical 13: body outlines
        case cFirstMechanical + 14:
            return QColor(80, 200, 90);  // mechanical 15: courtyard
        default:
            break;
    }
    if (id > cTopLayer && id < cBottomLayer) return QColor(230, 140, 40);
    if (id >= cFirstPlane && id <= cLastPlane) return QColor(90, 160, 90);
    if (id >= cFirstMechanical && id <= cLastMechanical) {
        static const std::array<QColor, 16> mechanical = {
            QColor(200, 100, 255), QColor(255, 140, 160), QColor(120, 180, 255), QColor(255, 170, 90),
            QColor(160, 220, 120), QColor(255, 120, 255), QColor(120, 230, 200), QColor(230, 200, 160),
            QColor(180, 140, 255), QColor(255, 200, 220), QColor(140, 200, 160), QColor(200, 160, 120),
            QColor(60, 200, 200),  QColor(220, 220, 120), QColor(80, 200, 90),   QColor(170, 170, 220)};
        // The range check above keeps the index between 0 and 15.
        return mechanical[id - cFirstMechanical];
    }
    return QColor(160, 170, 190);
}

QSizeF FootprintSpan(TLibComponent& Component) {
    const TExtent extent = Extent(Component);
    // An empty footprint gives a default-constructed QSizeF.
    if (extent.Empty()) return {};
    // A footprint of one point still gets a finite scale.
    return {std::max(extent.MaxX - extent.MinX, 1000.0), std::max(extent.MaxY - extent.MinY, 1000.0)};
}

// The margin is 6% of the shorter side but at least 8 px. For a 400×300 area it is 18, leaving
// 364×264; a span of 5000×3000 units then gives min(0.0728, 0.088) = 0.0728 px per unit. Taking
// the smaller ratio keeps the aspect.
TFootprintView::TFootprintView(TLibComponent& Component, const QRectF& Area) : FAreaCentre(Area.center()) {
    const TExtent extent = Extent(Component);
    const double margin = std::max(8.0, 0.06 * std::min(Area.width(), Area.height()));
    const double width = std::max(Area.width() - 2 * margin, 1.0);
    const double height = std::max(Area.height() - 2 * margin, 1.0);
    if (extent.Empty()) {
        // The 2e6 units across the usable width set the scale.
        FScale = width / 2e6;  // an empty footprint: about 5 mm across
        return;
    }
    const QSizeF span = FootprintSpan(Component);
    FScale = std::min(width / span.width(), height / span.height());
    FCentreX = (extent.MinX + extent.MaxX) / 2;
    FCentreY = (extent.MinY + extent.MaxY) / 2;
}

// Board y points up and device y points down, hence the subtraction.
QPointF TFootprintView::Map(double X, double Y) const {
    return {FAreaCentre.x() + (X - FCentreX) * FScale, FAreaCentre.y() - (Y - FCentreY) * FScale};
}

// The clip keeps overflowing names and texts inside Area, and save and restore leave the caller's
// painter state unchanged.
void PaintFootprint(QPainter& Painter, const QRectF& Area, TLibComponent& Component) {
    Painter.save();
    Painter.fillRect(Area, FootprintBackground());
    Painter.setClipRect(Area);
    Painter.setRenderHint(QPainter::Antialiasing, true);
    Painter.setRenderHint(QPainter::TextAntialiasing, true);
    const TFootprintView view(Component, Area);
    TFootprintDrawer(Painter, view).Draw(Component);
    Painter.restore();
}

QImage RenderFootprint(TLibComponent& Component, QSize Size) {
    QImage image(Size, QImage::Format_RGB32);
    image.fill(FootprintBackground());
    QPainter painter(&image);
    PaintFootprint(painter, QRectF(QPointF(0, 0), QSizeF(Size)), Component);
    // The painter is ended before the image is returned.
    painter.end();
    return image;
}

// Throws host::HostError when PNG encoding fails; otherwise the encoded bytes are copied into the
// string.
std::string FootprintPng(TLibComponent& Component, QSize Size) {
    const QImage image = RenderFootprint(Component, Size);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) throw host::HostError("Cannot encode the drawing as PNG");
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

}  // namespace tessaly::hostimpl
