// Packages with leads on two opposite sides, or on one side and a tab: gull-wing, flat and J leads.
// The rows run along y, pin 1 at the top of the left row, as the footprints draw them.
#include <algorithm>
#include <set>

#include "host/modeler/FamilyModels.h"
#include "host/modeler/Modeler.h"

namespace tessaly::modeler {

namespace {

TLeadShape ReadLeadShape(const TModelParameters& P, TLeadForm Form, const TBodyValues& Body,
                         double Thickness) {
    TLeadShape Shape;
    Shape.Form = Form;
    Shape.Thickness = Thickness;
    if (Thickness >= Body.Height) P.Fail("LeadThickness", "is not below the \"Height\"");
    Shape.FootLength = P.Length("LeadLength");
    Shape.ExitZ = LeadExitHeight(Body.Standoff, Body.Height, Thickness);
    return Shape;
}

int RequireCount(const TModelParameters& P, const char* Name, int Minimum) {
    const int Count = P.Count(Name);
    if (Count < Minimum) P.Fail(Name, "must be at least " + std::to_string(Minimum));
    return Count;
}

// Two rows of leads, left (side 2) and right (side 0), from pin positions.
std::vector<TLeadRow> TwoRows(double Edge, double Tip) {
    std::vector<TLeadRow> Rows(2);
    Rows[0].Side = 2;
    Rows[1].Side = 0;
    for (TLeadRow& Row : Rows) {
        Row.Edge = Edge;
        Row.Tip = Tip;
    }
    return Rows;
}

void PlacePin(std::vector<TLeadRow>& Rows, bool Right, double Y, double Width) {
    Rows[Right ? 1 : 0].Leads.push_back({Y, Width, false});
}

// The SOT23 and SOTFL lead places: (right row, row index from the top) per pin, and the rows' count.
struct TSOTPlaces {
    std::vector<std::pair<bool, int>> Pins;
    int Rows = 3;
};

TSOTPlaces SOTPlaces(const TModelParameters& P) {
    const int Count = P.Count("PinCount");
    switch (Count) {
        case 3:
            return {{{false, 0}, {false, 2}, {true, 1}}, 3};
        case 4:
            return {{{false, 0}, {false, 1}, {true, 1}, {true, 0}}, 2};
        case 5:
            return {{{false, 0}, {false, 1}, {false, 2}, {true, 2}, {true, 0}}, 3};
        case 6:
            return {{{false, 0}, {false, 1}, {false, 2}, {true, 2}, {true, 1}, {true, 0}}, 3};
        case 8:
            return {
                {{false, 0}, {false, 1}, {false, 2}, {false, 3}, {true, 3}, {true, 2}, {true, 1}, {true, 0}},
                4};
        default:
            P.Fail("PinCount", "is not 3, 4, 5, 6 or 8");
    }
}

int ReadMarkLocation(const TModelParameters& P) {
    const int Location = P.Count("MarkLocation", 0);
    if (Location > 7) P.Fail("MarkLocation", "is not a place from 0 to 7");
    return Location;
}

}  // namespace

TPackageModel SOICModel(const TModelParameters& P) {
    const TBodyValues Body = ReadBody(P);
    const double Span = P.PositiveLength("Width");
    RequireSpanOutsideBody(P, "Width", Span, Body.Width, "BodyWidth");
    const int Count = RequireCount(P, "PinCount", 2);
    const double Pitch = P.PositiveLength("Pitch");
    const double LeadWidth = P.PositiveLength("LeadWidth");
    RequireRowAlongBody(P, "PinCount", (Count + 1) / 2, Pitch, LeadWidth, Body.Length, "bodyLength");
    const TLeadShape Shape = ReadLeadShape(P, TLeadForm::eGullWing, Body, P.PositiveLength("LeadThickness"));
    P.Number("AlpahAngle", 0);  // the foot's angle to the board: the model's feet lie flat

    std::vector<TLeadRow> Rows = TwoRows(Body.Width / 2, Span / 2);
    for (const TRowPin& Pin : DualRowPins(Count, Pitch)) PlacePin(Rows, Pin.Right, Pin.Y, LeadWidth);
    TPackageModel Model;
    Model.Add("Body", MarkedBody(Body, 0), cMouldColour);
    AddLeadRows(Model, Rows, Shape);
    return Model;
}

TPackageModel SOT23Model(const TModelParameters& P) {
    const TBodyValues Body = ReadBody(P);
    const double Span = P.PositiveLength("Width");
    RequireSpanOutsideBody(P, "Width", Span, Body.Width, "BodyWidth");
    const TSOTPlaces Places = SOTPlaces(P);
    const double Pitch = P.PositiveLength("Pitch");
    P.Length("PitchE", 0);  // the overall pitch follows from the pitch
    P.Number("AlpahAngle", 0);
    const double LeadWidth = P.PositiveLength("LeadWidth");
    const TLeadShape Shape = ReadLeadShape(P, TLeadForm::eGullWing, Body, P.PositiveLength("LeadThickness"));

    std::vector<TLeadRow> Rows = TwoRows(Body.Width / 2, Span / 2);
    const double Top = (Places.Rows - 1) * Pitch / 2;
    for (const auto& [Right, Row] : Places.Pins) PlacePin(Rows, Right, Top - Row * Pitch, LeadWidth);
    TPackageModel Model;
    Model.Add("Body", MarkedBody(Body, 0), cMouldColour);
    AddLeadRows(Model, Rows, Shape);
    return Model;
}

TPackageModel SOT143Model(const TModelParameters& P) {
    const TBodyValues Body = ReadBody(P);
    const double Span = P.PositiveLength("LeadSpan");
    RequireSpanOutsideBody(P, "LeadSpan", Span, Body.Width, "BodyWidth");
    const double Pitch = P.PositiveLength("Pitch");
    const double LargePitch = P.PositiveLength("PitchE");
    const double LeadWidth = P.PositiveLength("LeadWidth");
    const double LargeWidth = P.PositiveLength("TabWidth");
    const TLeadShape Shape = ReadLeadShape(P, TLeadForm::eGullWing, Body, P.PositiveLength("LeadThickness"));
    bool Large[4] = {false, false, false, false};
    for (int Position : P.CountList("LargePins")) {
        if (Position < 1 || Position > 4) P.Fail("LargePins", "names a lead place outside 1 to 4");
        Large[Position - 1] = true;
    }
    // Without a large lead named, the first place holds it, as the footprint draws it.
    if (!Large[0] && !Large[1] && !Large[2] && !Large[3]) Large[0] = true;

    // Places A (left top), B (left bottom), C (right bottom), D (right top); a large lead sits
    // PitchE from the other lead of its column.
    std::vector<TLeadRow> Rows = TwoRows(Body.Width / 2, Span / 2);
    for (int I = 0; I < 4; ++I) {
        const bool Right = I >= 2;
        const bool Top = I == 0 || I == 3;
        const double Y = Top ? (Large[I] ? -Pitch / 2 + LargePitch : Pitch / 2)
                             : (Large[I] ? Pitch / 2 - LargePitch : -Pitch / 2);
        PlacePin(Rows, Right, Y, Large[I] ? LargeWidth : LeadWidth);
    }
    TPackageModel Model;
    Model.Add("Body", MarkedBody(Body, 0), cMouldColour);
    AddLeadRows(Model, Rows, Shape);
    return Model;
}

TPackageModel SOT223Model(const TModelParameters& P) {
    const TBodyValues Body = ReadBody(P);
    const double Span = P.PositiveLength("LeadSpan");
    RequireSpanOutsideBody(P, "LeadSpan", Span, Body.Width, "BodyWidth");
    const int Count = RequireCount(P, "PinCount", 2);
    const double Pitch = P.PositiveLength("Pitch");
    const double LeadWidth = P.PositiveLength("LeadWidth");
    const double TabWidth = P.PositiveLength("TabWidth");
    const TLeadShape Shape = ReadLeadShape(P, TLeadForm::eGullWing, Body, P.PositiveLength("LeadThickness"));

    // The leads down the left side, the tab lead alone on the right.
    std::vector<TLeadRow> Rows = TwoRows(Body.Width / 2, Span / 2);
    for (int I = 1; I <= Count - 1; ++I)
        PlacePin(Rows, false, (Count - 2) * Pitch / 2 - (I - 1) * Pitch, LeadWidth);
    PlacePin(Rows, true, 0, TabWidth);
    TPackageModel Model;
    Model.Add("Body", MarkedBody(Body, 0), cMouldColour);
    AddLeadRows(Model, Rows, Shape);
    return Model;
}

TPackageModel SOTFLModel(const TModelParameters& P) {
    const TBodyValues Body = ReadBody(P);
    const double Span = P.PositiveLength("LeadSpan");
    RequireSpanOutsideBody(P, "LeadSpan", Span, Body.Width, "BodyWidth");
    const TSOTPlaces Places = SOTPlaces(P);
    const double Pitch = P.PositiveLength("Pitch");
    const double LeadWidth = P.PositiveLength("LeadWidth");
    const TLeadShape Shape = ReadLeadShape(P, TLeadForm::eFlat, Body, P.PositiveLength("LeadThickness"));
    const int Mark = ReadMarkLocation(P);

    // The three-lead package keeps its outer rows: its middle lead faces the gap between them.
    std::vector<TLeadRow> Rows = TwoRows(Body.Width / 2, Span / 2);
    const double Top = (Places.Rows - 1) * Pitch / 2;
    for (const auto& [Right, Row] : Places.Pins) PlacePin(Rows, Right, Top - Row * Pitch, LeadWidth);
    TPackageModel Model;
    Model.Add("Body", MarkedBody(Body, Mark), cMouldColour);
    AddLeadRows(Model, Rows, Shape);
    return Model;
}

TPackageModel SOJModel(const TModelParameters& P) {
    const TBodyValues Body = ReadBody(P);
    const double Span = P.PositiveLength("LeadSpan");
    RequireSpanOutsideBody(P, "LeadSpan", Span, Body.Width, "BodyWidth");
    const int Count = RequireCount(P, "PinCount", 2);
    const double Pitch = P.PositiveLength("Pitch");
    const double LeadWidth = P.PositiveLength("LeadWidth");
    RequireRowAlongBody(P, "PinCount", (Count + 1) / 2, Pitch, LeadWidth, Body.Length, "bodyLength");
    const TLeadShape Shape = ReadLeadShape(P, TLeadForm::eJLead, Body, P.PositiveLength("LeadThickness"));

    std::vector<TLeadRow> Rows = TwoRows(Body.Width / 2, Span / 2);
    for (const TRowPin& Pin : DualRowPins(Count, Pitch)) PlacePin(Rows, Pin.Right, Pin.Y, LeadWidth);
    TPackageModel Model;
    Model.Add("Body", MarkedBody(Body, 0), cMouldColour);
    AddLeadRows(Model, Rows, Shape);
    return Model;
}

TPackageModel CFPModel(const TModelParameters& P) {
    const TBodyValues Body = ReadBody(P);
    // The formed lead span runs across the two rows.
    const double Span = P.PositiveLength("LeadSpanD");
    RequireSpanOutsideBody(P, "LeadSpanD", Span, Body.Width, "BodyWidth");
    const int Count = RequireCount(P, "PinCount", 2);
    const double Pitch = P.PositiveLength("Pitch");
    const double LeadWidth = P.PositiveLength("LeadWidth");
    RequireRowAlongBody(P, "PinCount", (Count + 1) / 2, Pitch, LeadWidth, Body.Length, "bodyLength");
    // Ceramic flat packs have thin formed leads; the family gives no thickness.
    const double Thickness = std::min(0.15, (Body.Height - Body.Standoff) / 2);
    const TLeadShape Shape = ReadLeadShape(P, TLeadForm::eGullWing, Body, Thickness);

    std::vector<TLeadRow> Rows = TwoRows(Body.Width / 2, Span / 2);
    for (const TRowPin& Pin : DualRowPins(Count, Pitch)) PlacePin(Rows, Pin.Right, Pin.Y, LeadWidth);
    TPackageModel Model;
    Model.Add("Body", MarkedBody(Body, 0), cCeramicColour);
    AddLeadRows(Model, Rows, Shape);
    return Model;
}

TPackageModel SODFLModel(const TModelParameters& P) {
    const TBodyValues Body = ReadBody(P);
    const double Span = P.PositiveLength("LeadSpan");
    RequireSpanOutsideBody(P, "LeadSpan", Span, Body.Width, "BodyWidth");
    const double LeadWidth = P.PositiveLength("LeadWidth");
    const TLeadShape Shape = ReadLeadShape(P, TLeadForm::eFlat, Body, P.PositiveLength("LeadThickness"));

    // Pad 1, the cathode, is on the left: the mark sits at the middle of that end.
    std::vector<TLeadRow> Rows = TwoRows(Body.Width / 2, Span / 2);
    PlacePin(Rows, false, 0, LeadWidth);
    PlacePin(Rows, true, 0, LeadWidth);
    TPackageModel Model;
    Model.Add("Body", MarkedBody(Body, 4), cMouldColour);
    AddLeadRows(Model, Rows, Shape);
    return Model;
}

TPackageModel DPAKModel(const TModelParameters& P) {
    // x runs from the lead tips (-LeadSpan/2) to the far end of the tab (+LeadSpan/2); the body
    // lies across y, "BodyWidth" wide and "bodyLength" long in x.
    TBodyValues Body = ReadBody(P);
    const double Span = P.PositiveLength("LeadSpan");
    const double Overhang = P.Length("TabOverhang");
    const double BodyRight = Span / 2 - Overhang;
    const double BodyLeft = BodyRight - Body.Length;
    if (BodyLeft <= -Span / 2 + 1e-6)
        P.Fail("LeadSpan", "leaves no room for the leads beside the body (\"bodyLength\", \"TabOverhang\")");
    const int Count = RequireCount(P, "PinCount", 1);
    const double Pitch = P.PositiveLength("Pitch");
    const double LeadWidth = P.PositiveLength("LeadWidth");
    const double TabWidth = P.PositiveLength("TabWidth");
    const double TabLength = std::min(P.PositiveLength("TabLength"), Span / 2 - BodyLeft);
    const double TabHeight = P.PositiveLength("TabHeight");
    if (TabHeight >= Body.Height) P.Fail("TabHeight", "is not below the \"Height\"");
    const double Chamfer = P.Length("ChamferCorner", 0);
    const std::vector<int> Trimmed = P.CountList("TrimmedPins");

    // The body rests on the tab.
    Body.Standoff = std::max(Body.Standoff, TabHeight);
    const TLeadShape Shape = ReadLeadShape(P, TLeadForm::eGullWing, Body, P.PositiveLength("LeadThickness"));
    const double C = std::clamp(Chamfer, 0.0, std::min(Body.Length, Body.Width) * 0.4);
    const double W = Body.Width / 2;
    std::vector<TPoint2> Outline = {{BodyLeft + C, -W}, {BodyRight, -W}, {BodyRight, W}, {BodyLeft + C, W}};
    if (C > 1e-6)
        Outline.insert(Outline.end(), {{BodyLeft, W - C}, {BodyLeft, -W + C}});
    else
        Outline.insert(Outline.end(), {{BodyLeft, W}, {BodyLeft, -W}});

    TLeadRow Row;
    Row.Side = 2;
    Row.Edge = -BodyLeft;
    Row.Tip = Span / 2;
    const std::set<int> TrimmedSet(Trimmed.begin(), Trimmed.end());
    for (int I = 1; I <= Count; ++I)
        Row.Leads.push_back({(Count - 1) * Pitch / 2 - (I - 1) * Pitch, LeadWidth, TrimmedSet.count(I) > 0});

    TPackageModel Model;
    Model.Add("Body", PlanPrism(Outline, Body.Standoff, Body.Height), cMouldColour);
    Model.Add("Tab", Box(Span / 2 - TabLength, -TabWidth / 2, 0, Span / 2, TabWidth / 2, TabHeight),
              cLeadColour);
    AddLeadRows(Model, {Row}, Shape);
    return Model;
}

TPackageModel SOT89Model(const TModelParameters& P) {
    // x runs from the lead tips (-Width/2) to the far end of the tab (+Width/2). The leads and the
    // tab lie flat on the board; the body stands on them.
    const double Span = P.PositiveLength("Width");
    const double Height = P.PositiveLength("Height");
    const double BodyWidth = P.PositiveLength("BodyWidth");
    const double BodyLength = P.PositiveLength("bodyLength");
    const double TabWidth = P.PositiveLength("TabWidth");
    const double TabLength = P.PositiveLength("TabLength");
    const double CentreWidth = P.PositiveLength("TabOverhang");  // the centre lead's width (B1)
    // The family sends the lead length's tolerance here, which a row with one lead length leaves
    // at 0: such leads get the usual 0.4 mm.
    const double GivenThickness = P.Length("LeadThickness");
    const double Thickness = GivenThickness > 0 ? GivenThickness : std::min(0.4, Height / 4);
    const double LeadLength = P.PositiveLength("LeadLength");
    const double LeadWidth = P.PositiveLength("LeadWidth");
    const double Pitch = P.PositiveLength("Pitch");
    if (Thickness >= Height) P.Fail("LeadThickness", "is not below the \"Height\"");
    if (LeadLength >= Span) P.Fail("LeadLength", "is not shorter than the \"Width\"");
    const double BodyLeft = std::min(-Span / 2 + LeadLength, Span / 2 - BodyWidth);
    if (BodyLeft <= -Span / 2 + 1e-6)
        P.Fail("BodyWidth", "leaves no room for the leads within the \"Width\"");
    const double BodyRight = BodyLeft + BodyWidth;

    TPackageModel Model;
    Model.Add("Body", MarkedBody({BodyWidth, BodyLength, 0, Height}, 0), cMouldColour);
    // The body was made centred; move it to its place along x.
    Model.Parts.back().Placements = {Moved(BodyLeft + BodyWidth / 2, 0)};
    TLeadRow Row;
    Row.Side = 2;
    Row.Edge = -BodyLeft;
    Row.Tip = Span / 2;
    Row.Leads = {{Pitch, LeadWidth, false}, {0, CentreWidth, false}, {-Pitch, LeadWidth, false}};
    TLeadShape Shape;
    Shape.Form = TLeadForm::eFlat;
    Shape.Thickness = Thickness;
    AddLeadRows(Model, {Row}, Shape);
    // The part of the tab beyond the body.
    const double TabStart = std::max(BodyRight, Span / 2 - TabLength);
    if (Span / 2 - TabStart > 1e-6)
        Model.Add("Tab", Box(TabStart, -TabWidth / 2, 0, Span / 2, TabWidth / 2, Thickness), cLeadColour);
    return Model;
}

}  // namespace tessaly::modeler
