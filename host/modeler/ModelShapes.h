// The solids the package models are made of, and the model they form: named parts, each one shape
// with a colour, placed once or many times (a lead shape placed at every lead position is written
// to STEP once, with one placement per lead). Millimetres; z = 0 is the board surface.
#pragma once

#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>
#include <string>
#include <vector>

#include "host/modeler/ModelParameters.h"
#include "host/modeler/Modeler.h"

namespace tessaly::modeler {

struct TColour {
    double R = 0, G = 0, B = 0;
};

inline constexpr TColour cMouldColour{0.22, 0.22, 0.23};
inline constexpr TColour cLeadColour{0.78, 0.78, 0.80};
inline constexpr TColour cTerminalColour{0.80, 0.78, 0.70};
inline constexpr TColour cMarkColour{0.45, 0.45, 0.47};
inline constexpr TColour cCeramicColour{0.86, 0.84, 0.78};
inline constexpr TColour cCapacitorColour{0.72, 0.58, 0.40};
inline constexpr TColour cInductorColour{0.30, 0.30, 0.32};
inline constexpr TColour cGlassColour{0.55, 0.12, 0.10};
inline constexpr TColour cResistorMelfColour{0.35, 0.55, 0.75};
inline constexpr TColour cBandColour{0.08, 0.08, 0.08};
inline constexpr TColour cCanColour{0.82, 0.83, 0.86};
inline constexpr TColour cLidColour{0.85, 0.75, 0.45};

struct TModelPart {
    std::string Name;
    TopoDS_Shape Shape;
    TColour Colour;
    std::vector<gp_Trsf> Placements;  // at least one
};

struct TPackageModel {
    std::vector<TModelPart> Parts;

    void Add(const std::string& Name, const TopoDS_Shape& Shape, TColour Colour);
    void AddPlaced(const std::string& Name, const TopoDS_Shape& Shape, TColour Colour,
                   std::vector<gp_Trsf> Placements);
};

// A model builder of one body shape; raises EModelerError naming the parameter it cannot use.
using TModelBuilder = TPackageModel (*)(const TModelParameters& Parameters);

// ---- Placements ----
gp_Trsf Moved(double X, double Y, double Z = 0);
// Turned about the z axis by Degrees, then moved.
gp_Trsf TurnedAndMoved(double Degrees, double X, double Y, double Z = 0);

// ---- Solids ----
TopoDS_Shape Box(double X0, double Y0, double Z0, double X1, double Y1, double Z1);
// A prism over a closed plan outline (counter-clockwise or not; the last point is not repeated).
TopoDS_Shape PlanPrism(const std::vector<TPoint2>& Outline, double Z0, double Z1);
// A prism over a closed outline drawn in the x-z plane, Width deep in y, centred on y = 0.
TopoDS_Shape ProfilePrism(const std::vector<TPoint2>& XZOutline, double Width);
// The outline of a centred rectangle, its four corners cut by Chamfer (0: square corners).
std::vector<TPoint2> ChamferedRectangle(double Width, double Length, double Chamfer);
// The outline of a centred rectangle with rounded corners of Radius (0: square corners).
std::vector<TPoint2> RoundedRectangle(double Width, double Length, double Radius);
// A moulded body: the rectangle Width x Length from Z0 up to Z1, its sides drawn in by DraftDegrees
// towards the top (0: straight sides), its corners rounded by Radius.
TopoDS_Shape MouldedBody(double Width, double Length, double Z0, double Z1, double DraftDegrees = 0,
                         double Radius = 0);
// A cylinder of Radius along the x axis from X0 to X1, its axis at (y, z) = (0, AxisZ).
TopoDS_Shape XCylinder(double Radius, double X0, double X1, double AxisZ);
// A cylinder standing on z = Z0, Height high, centred on (X, Y).
TopoDS_Shape ZCylinder(double Radius, double X, double Y, double Z0, double Height);
// A solder ball of Diameter standing on z = 0, cut flat where it meets the package at Top.
TopoDS_Shape Ball(double Diameter, double Top);
// Boolean operations of two solids; each answers one solid (the first of the result).
TopoDS_Shape Cut(const TopoDS_Shape& Solid, const TopoDS_Shape& Tool);
TopoDS_Shape Fused(const TopoDS_Shape& A, const TopoDS_Shape& B);
// The solid with a shallow round dimple sunk into its top face at (X, Y): the pin-1 mark.
TopoDS_Shape WithDimple(const TopoDS_Shape& Solid, double X, double Y, double Top, double Radius);

// ---- Leads, drawn on the right-hand side (+x) of a body and centred on y = 0 ----
// A closed outline around a polyline, Thickness thick (mitred corners, square ends).
std::vector<TPoint2> ThickPolyline(const std::vector<TPoint2>& Centre, double Thickness);
// A gull-wing lead: it leaves the body at x = BodyEdge with its middle at height ExitZ, bends down
// and ends in a foot FootLength long that rests on z = 0 up to its tip at x = Tip.
TopoDS_Shape GullWingLead(double BodyEdge, double Tip, double FootLength, double ExitZ, double Thickness,
                          double Width);
// A flat lead lying on z = 0 from the body edge to its tip.
TopoDS_Shape FlatLead(double BodyEdge, double Tip, double Thickness, double Width);
// A J lead: it leaves the body at x = BodyEdge at height ExitZ, runs down outside the body with its
// outer face at x = Outer and curls under the body, resting on z = 0 for FootLength inward.
TopoDS_Shape JLead(double BodyEdge, double Outer, double FootLength, double ExitZ, double Thickness,
                   double Width);

// Where a lead leaves a moulded body: half way up, kept inside the body and clear of the board.
double LeadExitHeight(double Standoff, double Height, double Thickness);

// ---- Pin-1 mark ----
// Where the mark of a "MarkLocation" value sits on the top of a body Width x Length centred on the
// origin: 0 near the top-left corner, 1 bottom-left, 2 bottom-right, 3 top-right, 4 left middle,
// 5 top middle, 6 bottom middle, 7 right middle (top = +y, left = -x).
TPoint2 MarkPosition(int Location, double Width, double Length, double Inset);
// The radius of a pin-1 dimple on a top face Width x Length.
double DimpleRadius(double Width, double Length);

}  // namespace tessaly::modeler
