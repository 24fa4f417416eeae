// Packages with leads on four sides: quad flat packs (gull-wing) and leaded chip carriers (J leads).
// The left and right sides carry the "D" count along y, the top and bottom the "E" count along x.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/modeler/FamilyModels.h"
#include "host/modeler/Modeler.h"

namespace tessaly::modeler {

namespace {

struct TQuadLeads {
    int CountE = 0, CountD = 0;   // leads on each top/bottom side, on each left/right side
    double SpanE = 0, SpanD = 0;  // lead tip to lead tip across x, across y
    double Pitch = 0, Width = 0;
};

// EdgeInset: how far a drafted body's sides stand in at the height where the leads leave it.
// The rows of each side must fit along it, or the leads of two sides would meet at the corners.
void RequireRowsAlongBody(const TModelParameters& P, const TQuadLeads& Q, const TBodyValues& Body,
                          const char* CountD, const char* CountE, const char* Width, const char* Length) {
    RequireRowAlongBody(P, CountD, Q.CountD, Q.Pitch, Q.Width, Body.Length, Length);
    RequireRowAlongBody(P, CountE, Q.CountE, Q.Pitch, Q.Width, Body.Width, Width);
}

std::vector<TLeadRow> QuadRows(const TQuadLeads& Q, const TBodyValues& Body, double EdgeInset = 0) {
    std::vector<TLeadRow> Rows(4);
    for (int Side = 0; Side < 4; ++Side) {
        TLeadRow& Row = Rows[Side];
        Row.Side = Side;
        const bool AlongY = Side == 0 || Side == 2;
        Row.Edge = (AlongY ? Body.Width / 2 : Body.Length / 2) - EdgeInset;
        Row.Tip = AlongY ? Q.SpanE / 2 : Q.SpanD / 2;
        for (double Position : CentredPositions(AlongY ? Q.CountD : Q.CountE, Q.Pitch))
            Row.Leads.push_back({Position, Q.Width, false});
    }
    return Rows;
}

int ReadMark(const TModelParameters& P) {
    // 5: pin 1 in the middle of the top side; anything else the top-left corner.
    return P.Count("MarkLocation", 0) == 5 ? 5 : 0;
}

int QuarterCount(const TModelParameters& P) {
    const int Count = P.Count("PinCount");
    if (Count < 4 || Count % 4 != 0) P.Fail("PinCount", "is not a multiple of 4 leads");
    return Count / 4;
}

}  // namespace

TPackageModel PQFPModel(const TModelParameters& P) {
    const TBodyValues Body = ReadBody(P);
    TQuadLeads Q;
    Q.SpanE = P.PositiveLength("LeadSpanE");
    Q.SpanD = P.PositiveLength("LeadSpanD");
    RequireSpanOutsideBody(P, "LeadSpanE", Q.SpanE, Body.Width, "BodyWidth");
    RequireSpanOutsideBody(P, "LeadSpanD", Q.SpanD, Body.Length, "bodyLength");
    Q.CountD = P.Count("PinCountD");
    Q.CountE = P.Count("PinCountE");
    if (Q.CountD + Q.CountE == 0) P.Fail("PinCountD", "and \"PinCountE\" are both 0");
    Q.Pitch = P.PositiveLength("Pitch");
    Q.Width = P.PositiveLength("LeadWidth");
    RequireRowsAlongBody(P, Q, Body, "PinCountD", "PinCountE", "BodyWidth", "bodyLength");
    const double Thickness = P.PositiveLength("LeadThickness");
    if (Thickness >= Body.Height) P.Fail("LeadThickness", "is not below the \"Height\"");
    P.Number("AlpahAngle", 0);
    TLeadShape Shape{TLeadForm::eGullWing, P.Length("LeadLength"), Thickness,
                     LeadExitHeight(Body.Standoff, Body.Height, Thickness)};

    TPackageModel Model;
    Model.Add("Body", MarkedBody(Body, ReadMark(P)), cMouldColour);
    AddLeadRows(Model, QuadRows(Q, Body), Shape);
    return Model;
}

TPackageModel CQFPModel(const TModelParameters& P) {
    // A square ceramic body.
    const double Side = P.PositiveLength("bodyLength");
    const TBodyValues Body{Side, Side, P.Length("StandoffHeight", 0), P.PositiveLength("Height")};
    if (Body.Height <= Body.Standoff) P.Fail("Height", "is not above the \"StandoffHeight\"");
    TQuadLeads Q;
    Q.SpanE = Q.SpanD = P.PositiveLength("LeadSpanD");
    RequireSpanOutsideBody(P, "LeadSpanD", Q.SpanD, Side, "bodyLength");
    Q.CountE = Q.CountD = QuarterCount(P);
    Q.Pitch = P.PositiveLength("Pitch");
    Q.Width = P.PositiveLength("LeadWidth");
    RequireRowsAlongBody(P, Q, Body, "PinCount", "PinCount", "bodyLength", "bodyLength");
    const double Thickness = std::min(0.15, (Body.Height - Body.Standoff) / 2);
    TLeadShape Shape{TLeadForm::eGullWing, P.Length("LeadLength"), Thickness,
                     LeadExitHeight(Body.Standoff, Body.Height, Thickness)};

    TPackageModel Model;
    Model.Add("Body", MarkedBody(Body, 0), cCeramicColour);
    AddLeadRows(Model, QuadRows(Q, Body), Shape);
    return Model;
}

TPackageModel BQFPModel(const TModelParameters& P) {
    // "BodyWidth" carries the outline of the bumpered body as the footprint drew it; its centre is
    // the centre of the pattern. Without one the body is the square "bodyLength".
    const double Side = P.PositiveLength("bodyLength");
    const double Standoff = P.Length("StandoffHeight", 0);
    const double Height = P.PositiveLength("Height");
    if (Height <= Standoff) P.Fail("Height", "is not above the \"StandoffHeight\"");
    std::vector<TPoint2> Outline = P.Points("BodyWidth");
    TBodyValues Body{Side, Side, Standoff, Height};
    TopoDS_Shape Solid;
    if (Outline.empty()) {
        Solid = MarkedBody(Body, 0);
    } else {
        double XMin = Outline[0].X, XMax = XMin, YMin = Outline[0].Y, YMax = YMin;
        for (const TPoint2& Point : Outline) {
            XMin = std::min(XMin, Point.X);
            XMax = std::max(XMax, Point.X);
            YMin = std::min(YMin, Point.Y);
            YMax = std::max(YMax, Point.Y);
        }
        for (TPoint2& Point : Outline) Point = {Point.X - (XMin + XMax) / 2, Point.Y - (YMin + YMax) / 2};
        if (XMax - XMin < 1e-6 || YMax - YMin < 1e-6) P.Fail("BodyWidth", "is an outline without area");
        Solid = PlanPrism(Outline, Standoff, Height);
        // The leads leave the square body inside the bumpers.
        const double R = DimpleRadius(Side, Side);
        const TPoint2 At = MarkPosition(0, Side, Side, R * 3);
        Solid = WithDimple(Solid, At.X, At.Y, Height, R);
    }
    TQuadLeads Q;
    Q.SpanE = Q.SpanD = P.PositiveLength("LeadSpanD");
    RequireSpanOutsideBody(P, "LeadSpanD", Q.SpanD, Side, "bodyLength");
    Q.CountE = Q.CountD = QuarterCount(P);
    Q.Pitch = P.PositiveLength("Pitch");
    Q.Width = P.PositiveLength("LeadWidth");
    RequireRowsAlongBody(P, Q, Body, "PinCount", "PinCount", "bodyLength", "bodyLength");
    const double Thickness = std::min(0.15, (Height - Standoff) / 2);
    TLeadShape Shape{TLeadForm::eGullWing, P.Length("LeadLength"), Thickness,
                     LeadExitHeight(Standoff, Height, Thickness)};

    TPackageModel Model;
    Model.Add("Body", Solid, cMouldColour);
    AddLeadRows(Model, QuadRows(Q, Body), Shape);
    return Model;
}

TPackageModel PLCCModel(const TModelParameters& P) {
    const TBodyValues Body = ReadBody(P);
    TQuadLeads Q;
    Q.SpanE = P.PositiveLength("LeadSpanE");
    Q.SpanD = P.PositiveLength("LeadSpanD");
    RequireSpanOutsideBody(P, "LeadSpanE", Q.SpanE, Body.Width, "BodyWidth");
    RequireSpanOutsideBody(P, "LeadSpanD", Q.SpanD, Body.Length, "bodyLength");
    Q.CountD = P.Count("PinCountD");
    Q.CountE = P.Count("PinCountE");
    if (Q.CountD + Q.CountE == 0) P.Fail("PinCountD", "and \"PinCountE\" are both 0");
    Q.Pitch = P.PositiveLength("Pitch");
    Q.Width = P.PositiveLength("LeadWidth");
    RequireRowsAlongBody(P, Q, Body, "PinCountD", "PinCountE", "BodyWidth", "bodyLength");
    const double Thickness = P.PositiveLength("LeadThickness");
    if (Thickness >= Body.Height) P.Fail("LeadThickness", "is not below the \"Height\"");
    const double Radius = P.Length("FilletRadius", 0);
    // The draft comes in radians; the body takes degrees.
    const double DraftDegrees = std::clamp(P.Number("DraftAngle", 0), 0.0, 0.5) * 180 / std::numbers::pi;
    TLeadShape Shape{TLeadForm::eJLead, P.Length("LeadLength"), Thickness,
                     LeadExitHeight(Body.Standoff, Body.Height, Thickness)};
    const double Inset = (Shape.ExitZ - Body.Standoff) * std::tan(DraftDegrees * std::numbers::pi / 180);

    TPackageModel Model;
    Model.Add("Body", MarkedBody(Body, ReadMark(P), DraftDegrees, Radius), cMouldColour);
    AddLeadRows(Model, QuadRows(Q, Body, Inset), Shape);
    return Model;
}

}  // namespace tessaly::modeler
