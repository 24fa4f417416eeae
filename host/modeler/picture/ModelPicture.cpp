/*
 * Renders a package model into a QImage without a display by rasterising it in software. The
 * placed shapes of every part give a bounding box whose diagonal sets the meshing tolerance, and
 * each part is meshed once. Its triangles are then copied into world coordinates for each
 * placement, projected orthographically onto a plane spanned by Right and Up, back-face culled and
 * flat-shaded against a fixed light. They are filled pixel by pixel against a depth buffer at
 * twice the requested size, and the result is scaled down smoothly.
 */
#include "host/modeler/picture/ModelPicture.h"

#include <BRepBndLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tessaly::modeler {

namespace {

// A triangle already in world coordinates, carrying its part's colour; the corner order keeps the
// face's orientation, which the culling test relies on.
struct TTriangle {
    gp_Pnt Corner[3];
    TColour Colour;
};

// A zero vector is returned unchanged instead of being normalised.
gp_Vec Unit(const gp_Vec& V) { return V.Magnitude() > 0 ? V.Normalized() : V; }

}  // namespace

QImage RenderModelPicture(const TPackageModel& Model, QSize Size, bool FromBelow) {
    // Fine enough for the smallest part of a package, whatever its size.
    Bnd_Box Box;
    // Every placement enlarges the box, so copies of one part placed far apart widen the extent
    // and coarsen the mesh.
    for (const TModelPart& Part : Model.Parts)
        for (const gp_Trsf& Placement : Part.Placements)
            BRepBndLib::Add(Part.Shape.Moved(TopLoc_Location(Placement)), Box);
    // Extent is the box's diagonal; an empty model falls back to 1 so the deflection below stays
    // positive.
    const double Extent = Box.IsVoid() ? 1.0 : std::sqrt(Box.SquareExtent());

    std::vector<TTriangle> Triangles;
    for (const TModelPart& Part : Model.Parts) {
        // Absolute linear deflection of a 400th of the diagonal and an angular deflection of 0.25
        // rad; a 10 mm diagonal meshes to 0.025 mm. The triangulation is stored on the shape's
        // faces and read back below, once per part however many placements it has.
        BRepMesh_IncrementalMesh Mesh(Part.Shape, Extent / 400, false, 0.25);
        for (TopExp_Explorer Faces(Part.Shape, TopAbs_FACE); Faces.More(); Faces.Next()) {
            const TopoDS_Face& Face = TopoDS::Face(Faces.Current());
            TopLoc_Location Location;
            const Handle(Poly_Triangulation) Mesh = BRep_Tool::Triangulation(Face, Location);
            // Faces the mesher left without a triangulation are skipped.
            if (Mesh.IsNull()) continue;
            const bool Reversed = Face.Orientation() == TopAbs_REVERSED;
            for (const gp_Trsf& Placement : Part.Placements) {
                // The face's own location applies first, then the part's placement.
                const gp_Trsf Whole = Placement * Location.Transformation();
                for (int I = 1; I <= Mesh->NbTriangles(); ++I) {
                    int A = 0, B = 0, C = 0;
                    Mesh->Triangle(I).Get(A, B, C);
                    // Swapping two corners flips the winding of reversed faces so that their
                    // normals point outward like those of the other faces.
                    if (Reversed) std::swap(B, C);
                    TTriangle T;
                    T.Corner[0] = Mesh->Node(A).Transformed(Whole);
                    T.Corner[1] = Mesh->Node(B).Transformed(Whole);
                    T.Corner[2] = Mesh->Node(C).Transformed(Whole);
                    T.Colour = Part.Colour;
                    Triangles.push_back(T);
                }
            }
        }
    }

    // The eye looks down (or up) from the front right; the light comes from the eye's upper left.
    const double Side = FromBelow ? -1 : 1;
    // View runs from the eye into the scene; with FromBelow its z component turns positive, so the
    // eye looks up. Right and Up are unit vectors perpendicular to View, so dot products with them
    // give screen coordinates.
    const gp_Vec View = Unit(gp_Vec(-1.0, 1.6, -1.2 * Side));
    const gp_Vec Right = Unit(View.Crossed(gp_Vec(0, 0, Side)));
    const gp_Vec Up = Right.Crossed(View);
    const gp_Vec Light = Unit(gp_Vec(-0.4, 0.5, -1.0 * Side));
    // The projected extent of all corners, used to fit the picture to the image.
    double XMin = 1e300, XMax = -1e300, YMin = 1e300, YMax = -1e300;
    for (const TTriangle& T : Triangles)
        for (const gp_Pnt& P : T.Corner) {
            const gp_Vec V(P.XYZ());
            XMin = std::min(XMin, V.Dot(Right));
            XMax = std::max(XMax, V.Dot(Right));
            YMin = std::min(YMin, V.Dot(Up));
            YMax = std::max(YMax, V.Dot(Up));
        }

    // Drawn twice the size with a depth buffer, then scaled down smoothly.
    const int W = Size.width() * 2, H = Size.height() * 2;
    QImage Image(W, H, QImage::Format_RGB32);
    Image.fill(QColor(246, 246, 244));
    // An empty model gives only the background.
    if (Triangles.empty()) return Image.scaled(Size);
    // Depth holds the distance along View; a smaller value is nearer the eye.
    std::vector<double> Depth(static_cast<size_t>(W) * H, 1e300);
    // The margin is 8% of the shorter side, and Scale fits the larger projected span. For 1280x960
    // that margin is 76.8 px. The offsets centre the box, and y is flipped because image rows run
    // downward.
    const double Margin = 0.08 * std::min(W, H);
    const double Scale = std::min((W - 2 * Margin) / std::max(XMax - XMin, 1e-9),
                                  (H - 2 * Margin) / std::max(YMax - YMin, 1e-9));
    const double OffsetX = W / 2.0 - (XMin + XMax) / 2 * Scale;
    const double OffsetY = H / 2.0 + (YMin + YMax) / 2 * Scale;
    for (const TTriangle& T : Triangles) {
        const gp_Vec Normal = gp_Vec(T.Corner[0], T.Corner[1]).Crossed(gp_Vec(T.Corner[0], T.Corner[2]));
        // A non-negative dot product with View means the face points away from the eye.
        if (Normal.Magnitude() < 1e-18 || Normal.Dot(View) >= 0) continue;  // edge-on or facing away
        // 38% ambient plus up to 62% diffuse; Light points into the scene, hence the minus. A face
        // turned straight to the light gets 1.0, so a 0.5 grey becomes 127.
        const double Lit = 0.38 + 0.62 * std::max(0.0, -Unit(Normal).Dot(Light));
        const QRgb Colour = qRgb(static_cast<int>(std::min(1.0, T.Colour.R * Lit) * 255),
                                 static_cast<int>(std::min(1.0, T.Colour.G * Lit) * 255),
                                 static_cast<int>(std::min(1.0, T.Colour.B * Lit) * 255));
        double X[3], Y[3], Z[3];
        for (int I = 0; I < 3; ++I) {
            const gp_Vec V(T.Corner[I].XYZ());
            X[I] = OffsetX + V.Dot(Right) * Scale;
            Y[I] = OffsetY - V.Dot(Up) * Scale;
            Z[I] = V.Dot(View);
        }
        // Twice the signed screen area; dividing by it keeps the barycentric weights positive
        // inside either winding.
        const double Area = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
        if (std::abs(Area) < 1e-12) continue;
        // The triangle's pixel bounding box, clipped to the image.
        const int Left = std::max(0, static_cast<int>(std::floor(std::min({X[0], X[1], X[2]}))));
        const int Top = std::max(0, static_cast<int>(std::floor(std::min({Y[0], Y[1], Y[2]}))));
        const int RightEnd = std::min(W - 1, static_cast<int>(std::ceil(std::max({X[0], X[1], X[2]}))));
        const int Bottom = std::min(H - 1, static_cast<int>(std::ceil(std::max({Y[0], Y[1], Y[2]}))));
        for (int PY = Top; PY <= Bottom; ++PY) {
            QRgb* Line = reinterpret_cast<QRgb*>(Image.scanLine(PY));
            for (int PX = Left; PX <= RightEnd; ++PX) {
                const double CX = PX + 0.5, CY = PY + 0.5;
                // Barycentric weights of the pixel centre; the small negative tolerance keeps
                // pixels on shared edges so that neighbouring triangles leave no gaps.
                const double A = ((X[1] - CX) * (Y[2] - CY) - (X[2] - CX) * (Y[1] - CY)) / Area;
                const double B = ((X[2] - CX) * (Y[0] - CY) - (X[0] - CX) * (Y[2] - CY)) / Area;
                const double C = 1 - A - B;
                if (A < -1e-9 || B < -1e-9 || C < -1e-9) continue;
                const double D = A * Z[0] + B * Z[1] + C * Z[2];
                double& Nearest = Depth[static_cast<size_t>(PY) * W + PX];
                // The depth test: a pixel is painted only by the nearest triangle so far.
                if (D >= Nearest) continue;
                Nearest = D;
                Line[PX] = Colour;
            }
        }
    }
    // Halving the size with smooth filtering averages pixel blocks and so antialiases the edges.
    return Image.scaled(Size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace tessaly::modeler
