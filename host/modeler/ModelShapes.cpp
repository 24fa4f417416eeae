/*
 * Builds the solids of package models with the OpenCascade kernel and gathers them into a
 * TPackageModel of named, coloured parts. A plan or profile outline is first cleared of repeated
 * points, then closed into a polygon wire, filled into a flat face and extruded. Rectangles,
 * cylinders and balls come from kernel primitives, drafted bodies from a loft, and booleans keep
 * the first solid of their result. Leads are drawn as a centre polyline, thickened into an outline
 * and extruded across y. Degenerate sizes raise EModelerError before the kernel is called, and a
 * kernel step that reports failure raises it too.
 */
#include "host/modeler/ModelShapes.h"

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Wire.hxx>
#include <algorithm>
#include <cmath>
#include <gp_Ax1.hxx>
#include <gp_Ax2.hxx>
#include <numbers>

#include "host/modeler/Modeler.h"

namespace tessaly::modeler {

namespace {

constexpr double cPi = std::numbers::pi;

// InXZ sends each point's Y to z and puts the wire in the plane y = Level; otherwise the wire lies
// in z = Level. Close joins the last point back to the first.
TopoDS_Wire Polygon(const std::vector<TPoint2>& Points, bool InXZ, double Level) {
    BRepBuilderAPI_MakePolygon Polygon;
    for (const TPoint2& P : Points) Polygon.Add(InXZ ? gp_Pnt(P.X, Level, P.Y) : gp_Pnt(P.X, P.Y, Level));
    Polygon.Close();
    if (!Polygon.IsDone()) throw EModelerError("an outline of the model has coinciding points");
    return Polygon.Wire();
}

TopoDS_Shape PrismOf(const TopoDS_Wire& Wire, const gp_Vec& Direction) {
    // The true argument allows only a planar face, so a wire that is not flat fails here.
    BRepBuilderAPI_MakeFace Face(Wire, true);
    if (!Face.IsDone()) throw EModelerError("an outline of the model is not flat");
    BRepPrimAPI_MakePrism Prism(Face.Face(), Direction);
    if (!Prism.IsDone()) throw EModelerError("a solid of the model could not be built");
    return Prism.Shape();
}

// Every point once: a closing point equal to the first and repeated neighbours go.
std::vector<TPoint2> WithoutRepeats(const std::vector<TPoint2>& Points) {
    std::vector<TPoint2> Result;
    for (const TPoint2& P : Points)
        if (Result.empty() || std::hypot(P.X - Result.back().X, P.Y - Result.back().Y) > 1e-9)
            Result.push_back(P);
    // Trailing points that coincide with the first are removed, keeping at least one; e.g.
    // (0,0),(1,0),(1,1),(0,1),(0,0) gives four points.
    while (Result.size() > 1 &&
           std::hypot(Result.front().X - Result.back().X, Result.front().Y - Result.back().Y) <= 1e-9)
        Result.pop_back();
    return Result;
}

}  // namespace

void TPackageModel::Add(const std::string& Name, const TopoDS_Shape& Shape, TColour Colour) {
    Parts.push_back({Name, Shape, Colour, {gp_Trsf()}});
}

void TPackageModel::AddPlaced(const std::string& Name, const TopoDS_Shape& Shape, TColour Colour,
                              std::vector<gp_Trsf> Placements) {
    // A part with no placements is dropped, which keeps every stored part at one placement or
    // more.
    if (Placements.empty()) return;
    Parts.push_back({Name, Shape, Colour, std::move(Placements)});
}

gp_Trsf Moved(double X, double Y, double Z) {
    gp_Trsf T;
    T.SetTranslation(gp_Vec(X, Y, Z));
    return T;
}

gp_Trsf TurnedAndMoved(double Degrees, double X, double Y, double Z) {
    gp_Trsf Turn;
    Turn.SetRotation(gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1)), Degrees * cPi / 180);
    // The right-hand factor acts first, so the turn is about the origin and the move is not
    // turned: 90 degrees and (1, 0, 0) take (1, 0, 0) to (0, 1, 0), then to (1, 1, 0).
    return Moved(X, Y, Z) * Turn;
}

TopoDS_Shape Box(double X0, double Y0, double Z0, double X1, double Y1, double Z1) {
    // The corners may come in any order: sides are absolute differences and the box starts at the
    // smaller coordinate on each axis.
    const double DX = std::abs(X1 - X0), DY = std::abs(Y1 - Y0), DZ = std::abs(Z1 - Z0);
    if (DX < 1e-7 || DY < 1e-7 || DZ < 1e-7) throw EModelerError("a block of the model has no volume");
    return BRepPrimAPI_MakeBox(gp_Pnt(std::min(X0, X1), std::min(Y0, Y1), std::min(Z0, Z1)), DX, DY, DZ)
        .Shape();
}

TopoDS_Shape PlanPrism(const std::vector<TPoint2>& Outline, double Z0, double Z1) {
    const std::vector<TPoint2> Points = WithoutRepeats(Outline);
    // Z1 must lie more than 1e-7 above Z0; the two are not swapped.
    if (Points.size() < 3 || Z1 - Z0 < 1e-7) throw EModelerError("a body outline of the model has no area");
    return PrismOf(Polygon(Points, false, Z0), gp_Vec(0, 0, Z1 - Z0));
}

TopoDS_Shape ProfilePrism(const std::vector<TPoint2>& XZOutline, double Width) {
    const std::vector<TPoint2> Points = WithoutRepeats(XZOutline);
    if (Points.size() < 3 || Width < 1e-7) throw EModelerError("a lead of the model has no volume");
    // Drawn at y = -Width/2 and extruded by Width along +y, which centres the prism on y = 0.
    return PrismOf(Polygon(Points, true, -Width / 2), gp_Vec(0, Width, 0));
}

std::vector<TPoint2> ChamferedRectangle(double Width, double Length, double Chamfer) {
    const double X = Width / 2, Y = Length / 2;
    // Clamped to at most 90% of the smaller half-size so the cuts never meet; e.g. Width 4, Length
    // 2, Chamfer 5 give X = 2, Y = 1 and C = 0.9.
    const double C = std::clamp(Chamfer, 0.0, std::min(X, Y) * 0.9);
    if (C <= 1e-6) return {{-X, -Y}, {X, -Y}, {X, Y}, {-X, Y}};
    // Eight points counter-clockwise from the bottom edge; each corner becomes the segment between
    // two of them.
    return {{-X + C, -Y}, {X - C, -Y}, {X, -Y + C}, {X, Y - C},
            {X - C, Y},   {-X + C, Y}, {-X, Y - C}, {-X, -Y + C}};
}

std::vector<TPoint2> RoundedRectangle(double Width, double Length, double Radius) {
    const double X = Width / 2, Y = Length / 2;
    const double R = std::clamp(Radius, 0.0, std::min(X, Y) * 0.9);
    if (R <= 1e-6) return {{-X, -Y}, {X, -Y}, {X, Y}, {-X, Y}};
    // Each corner as four segments: round enough for a body edge, and the same point count at any
    // size, so that two outlines can be joined into a drafted body.
    std::vector<TPoint2> Points;
    // Corner centres counter-clockwise from bottom-right, each R inside both sides.
    const TPoint2 Centres[4] = {{X - R, -Y + R}, {X - R, Y - R}, {-X + R, Y - R}, {-X + R, -Y + R}};
    for (int Corner = 0; Corner < 4; ++Corner)
        for (int Step = 0; Step <= 4; ++Step) {
            // Corner k sweeps from (k - 1) * 90 degrees in steps of 22.5 degrees, so the
            // bottom-right corner runs from -90 to 0; 20 points in all, counter-clockwise.
            const double Angle = (Corner - 1) * cPi / 2 + Step * cPi / 8;
            Points.push_back(
                {Centres[Corner].X + R * std::cos(Angle), Centres[Corner].Y + R * std::sin(Angle)});
        }
    return Points;
}

TopoDS_Shape MouldedBody(double Width, double Length, double Z0, double Z1, double DraftDegrees,
                         double Radius) {
    if (Width <= 1e-7 || Length <= 1e-7 || Z1 - Z0 <= 1e-7)
        throw EModelerError("a body of the model has no volume");
    // The draft is clamped to 0 to 30 degrees; the inset is how far each side moves in over the
    // height, e.g. about 0.176 for height 1 at 10 degrees.
    const double Inset = (Z1 - Z0) * std::tan(std::clamp(DraftDegrees, 0.0, 30.0) * cPi / 180);
    // A negligible inset, or one whose double reaches half the shorter side, falls back to
    // straight sides; for 4 by 3 the loft is used while 2 * Inset stays under 1.5.
    if (Inset < 1e-4 || Inset * 2 >= std::min(Width, Length) * 0.5)
        return PlanPrism(RoundedRectangle(Width, Length, Radius), Z0, Z1);
    // The bottom rectangle at Z0 and the inset one at Z1 are lofted into a closed solid with ruled
    // faces; both use the same Radius so their point counts match.
    BRepOffsetAPI_ThruSections Sections(true, true);
    Sections.AddWire(Polygon(RoundedRectangle(Width, Length, Radius), false, Z0));
    Sections.AddWire(Polygon(RoundedRectangle(Width - 2 * Inset, Length - 2 * Inset, Radius), false, Z1));
    Sections.Build();
    if (!Sections.IsDone()) throw EModelerError("a drafted body of the model could not be built");
    return Sections.Shape();
}

TopoDS_Shape XCylinder(double Radius, double X0, double X1, double AxisZ) {
    if (Radius <= 1e-7 || X1 - X0 <= 1e-7) throw EModelerError("a cylinder of the model has no volume");
    return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(X0, 0, AxisZ), gp_Dir(1, 0, 0)), Radius, X1 - X0).Shape();
}

TopoDS_Shape ZCylinder(double Radius, double X, double Y, double Z0, double Height) {
    if (Radius <= 1e-7 || Height <= 1e-7) throw EModelerError("a cylinder of the model has no volume");
    return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(X, Y, Z0), gp_Dir(0, 0, 1)), Radius, Height).Shape();
}

TopoDS_Shape Ball(double Diameter, double Top) {
    const double R = Diameter / 2;
    if (R <= 1e-7) throw EModelerError("a ball of the model has no volume");
    // Centred at z = R so the ball touches z = 0; a Top not strictly between 0 and Diameter,
    // within 1e-6, keeps the whole sphere.
    if (Top >= Diameter - 1e-6 || Top <= 1e-6) return BRepPrimAPI_MakeSphere(gp_Pnt(0, 0, R), R).Shape();
    // Otherwise it is kept from the south pole up to the latitude a with R + R sin(a) = Top; e.g.
    // Diameter 0.5 and Top 0.4 give a = asin(0.6).
    return BRepPrimAPI_MakeSphere(gp_Pnt(0, 0, R), R, -cPi / 2, std::asin((Top - R) / R)).Shape();
}

namespace {

// The first solid of a boolean's result (a compound), or Fallback when it made none.
TopoDS_Shape FirstSolid(const TopoDS_Shape& Result, const TopoDS_Shape& Fallback) {
    TopExp_Explorer Solids(Result, TopAbs_SOLID);
    // Further solids of the result are dropped.
    return Solids.More() ? Solids.Current() : Fallback;
}

}  // namespace

TopoDS_Shape Cut(const TopoDS_Shape& Solid, const TopoDS_Shape& Tool) {
    BRepAlgoAPI_Cut Operation(Solid, Tool);
    if (!Operation.IsDone()) throw EModelerError("a solid of the model could not be cut");
    // A cut that leaves no solid gives back the uncut Solid.
    return FirstSolid(Operation.Shape(), Solid);
}

TopoDS_Shape Fused(const TopoDS_Shape& A, const TopoDS_Shape& B) {
    BRepAlgoAPI_Fuse Operation(A, B);
    if (!Operation.IsDone()) throw EModelerError("two solids of the model could not be joined");
    // Faces the two parts share are merged, so that the body is one clean solid.
    Operation.SimplifyResult();
    return FirstSolid(Operation.Shape(), A);
}

TopoDS_Shape WithDimple(const TopoDS_Shape& Solid, double X, double Y, double Top, double Radius) {
    // At most 0.05 deep; the tool starts Depth below Top and is three depths high so it reaches
    // above the face, e.g. Radius 0.2 gives a tool from Top - 0.05 to Top + 0.1.
    const double Depth = std::min(0.05, Radius / 2);
    const TopoDS_Shape Tool =
        BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(X, Y, Top - Depth), gp_Dir(0, 0, 1)), Radius, Depth * 3)
            .Shape();
    BRepAlgoAPI_Cut Operation(Solid, Tool);
    // A failed cut gives back the solid unchanged instead of raising.
    return Operation.IsDone() ? FirstSolid(Operation.Shape(), Solid) : Solid;
}

std::vector<TPoint2> ThickPolyline(const std::vector<TPoint2>& Centre, double Thickness) {
    const double H = Thickness / 2;
    const size_t N = Centre.size();
    std::vector<TPoint2> Normals;  // left normal of each segment
    for (size_t I = 0; I + 1 < N; ++I) {
        const double DX = Centre[I + 1].X - Centre[I].X, DY = Centre[I + 1].Y - Centre[I].Y;
        const double Size = std::hypot(DX, DY);
        if (Size < 1e-9) throw EModelerError("a lead of the model has a segment of no length");
        Normals.push_back({-DY / Size, DX / Size});
    }
    std::vector<TPoint2> Left, Right;
    for (size_t I = 0; I < N; ++I) {
        TPoint2 Offset;
        // End points use their own segment's normal, which gives square ends.
        if (I == 0) {
            Offset = Normals.front();
        } else if (I == N - 1) {
            Offset = Normals.back();
        } else {
            // An inner point moves along the bisector of the two normals, lengthened by 1 / cos of
            // half the turn so both sides stay H away; the 0.2 floor caps this at five times H.
            // From +x to +y the normals (0,1) and (-1,0) give scale 1.414 and offset (-1, 1).
            const TPoint2 A = Normals[I - 1], B = Normals[I];
            TPoint2 M{A.X + B.X, A.Y + B.Y};
            const double Size = std::hypot(M.X, M.Y);
            M = {M.X / Size, M.Y / Size};
            const double Scale = 1 / std::max(0.2, M.X * B.X + M.Y * B.Y);
            Offset = {M.X * Scale, M.Y * Scale};
        }
        Left.push_back({Centre[I].X + Offset.X * H, Centre[I].Y + Offset.Y * H});
        Right.push_back({Centre[I].X - Offset.X * H, Centre[I].Y - Offset.Y * H});
    }
    // The left side forward, then the right side backward, walks once around the band.
    std::vector<TPoint2> Outline = Left;
    Outline.insert(Outline.end(), Right.rbegin(), Right.rend());
    return Outline;
}

double LeadExitHeight(double Standoff, double Height, double Thickness) {
    const double Middle = (std::max(Standoff, 0.0) + Height) / 2;
    // The lower bound takes the smaller of 1.5 thicknesses and the upper bound, so std::clamp
    // never gets low above high; standoff 0.1, height 1.5, thickness 0.2 give 0.8 within 0.3 to
    // 1.4.
    return std::clamp(Middle, std::min(Thickness * 1.5, Height - Thickness / 2), Height - Thickness / 2);
}

TopoDS_Shape GullWingLead(double BodyEdge, double Tip, double FootLength, double ExitZ, double Thickness,
                          double Width) {
    const double Span = Tip - BodyEdge;
    // The foot is at least one thickness and at most 60% of the span; the knee is 45% of the way
    // from the body to the foot.
    const double Foot = std::min(std::max(FootLength, Thickness), Span * 0.6);
    const double FootStart = Tip - Foot;
    const double Knee = BodyEdge + (FootStart - BodyEdge) * 0.45;
    const double Z = std::max(ExitZ, Thickness * 1.5);
    // Level out at Z, down to the foot, then level to Tip at half a thickness, so the foot's
    // underside is on z = 0; BodyEdge 2, Tip 3, FootLength 0.6, Thickness 0.2 give FootStart 2.4
    // and Knee 2.18.
    return ProfilePrism(
        ThickPolyline({{BodyEdge, Z}, {Knee, Z}, {FootStart, Thickness / 2}, {Tip, Thickness / 2}},
                      Thickness),
        Width);
}

TopoDS_Shape FlatLead(double BodyEdge, double Tip, double Thickness, double Width) {
    return Box(BodyEdge, -Width / 2, 0, Tip, Width / 2, Thickness);
}

TopoDS_Shape JLead(double BodyEdge, double Outer, double FootLength, double ExitZ, double Thickness,
                   double Width) {
    const double T = Thickness;
    const double X = std::max(Outer - T / 2, BodyEdge + T);  // the centre of the outer run
    const double Z = std::max(ExitZ, T * 4);
    // Each corner is cut by Bend along both runs: at most 1.5 thicknesses, 60% of the outward run
    // and 30% of the drop.
    const double Bend = std::min({T * 1.5, (X - BodyEdge) * 0.6, (Z - T) * 0.3});
    const double Foot = std::max(std::min(FootLength, X - T), Bend + T);
    // Out from the body, down the outer run, inward along z = T/2 so the underside rests on z = 0,
    // then a last segment rising by Bend as the curl.
    const std::vector<TPoint2> Centre = {{BodyEdge, Z},
                                         {X - Bend, Z},
                                         {X, Z - Bend},
                                         {X, T / 2 + Bend},
                                         {X - Bend, T / 2},
                                         {X - Foot, T / 2},
                                         {X - Foot - Bend, T / 2 + Bend}};
    return ProfilePrism(ThickPolyline(Centre, T), Width);
}

TPoint2 MarkPosition(int Location, double Width, double Length, double Inset) {
    const double X = Width / 2 - Inset, Y = Length / 2 - Inset;
    // 0 and any value not listed give the top-left position.
    switch (Location) {
        case 1:
            return {-X, -Y};
        case 2:
            return {X, -Y};
        case 3:
            return {X, Y};
        case 4:
            return {-X, 0};
        case 5:
            return {0, Y};
        case 6:
            return {0, -Y};
        case 7:
            return {X, 0};
        default:
            return {-X, Y};
    }
}

double DimpleRadius(double Width, double Length) {
    // One tenth of the smaller side, kept between 0.1 and 0.5; e.g. 3 by 2 gives 0.2.
    return std::clamp(0.1 * std::min(Width, Length), 0.1, 0.5);
}

}  // namespace tessaly::modeler
