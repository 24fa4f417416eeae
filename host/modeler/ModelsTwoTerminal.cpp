// Two-terminal parts and chip arrays, lying along x with terminal 1 on the left as their footprints
// draw them.
#include <algorithm>

#include "host/modeler/FamilyModels.h"
#include "host/modeler/Modeler.h"

namespace tessaly::modeler {

TPackageModel ChipModel(const TModelParameters& P) {
    // "bodyLength" runs along the component's axis (x), "BodyWidth" across it.
    const TBodyValues Body = ReadBody(P, "bodyLength", "BodyWidth");
    const double Termination = P.PositiveLength("TerminationLength");
    if (Termination * 2 >= Body.Width)
        P.Fail("TerminationLength", "is not shorter than half the \"bodyLength\"");
    const int SubType = P.Count("SubType");
    if (SubType > 3) P.Fail("SubType", "is not 0 (capacitor), 1 (inductor), 2 (resistor) or 3 (diode)");
    // X is the inner edge of each termination and the body spans -X to X between them; for example
    // a width of 2 with terminations 0.5 long gives X = 0.5, so each cap runs from 0.5 to 1.
    const double X = Body.Width / 2 - Termination, Y = Body.Length / 2;

    TPackageModel Model;
    // Only 0, 1, 2 and 3 pass the check above; 0 and 1 get their own body colours, and 3 shares
    // the else branch's mould colour.
    if (SubType == 2) {
        // A resistor: a ceramic chip under its dark resistive layer.
        const double Film = std::min(0.05, (Body.Height - Body.Standoff) / 4);
        Model.Add("Body", Box(-X, -Y, Body.Standoff, X, Y, Body.Height - Film), cCeramicColour);
        // The layer is held to 90 % of the half width across y, so the ceramic shows along its
        // long edges.
        Model.Add("Resistive layer", Box(-X, -Y * 0.9, Body.Height - Film, X, Y * 0.9, Body.Height),
                  cMouldColour);
    } else {
        const TColour Colour = SubType == 0   ? cCapacitorColour
                               : SubType == 1 ? cInductorColour
                                              : cMouldColour;
        Model.Add("Body", Box(-X, -Y, Body.Standoff, X, Y, Body.Height), Colour);
    }
    const TopoDS_Shape Cap = Box(X, -Y, Body.Standoff, Body.Width / 2, Y, Body.Height);
    // One cap shape is placed twice: as built at the right end, and turned by 180 with no move for
    // the left end.
    Model.AddPlaced("Termination", Cap, cLeadColour, {gp_Trsf(), TurnedAndMoved(180, 0, 0)});
    return Model;
}

TPackageModel ChipArrayModel(const TModelParameters& P) {
    // Terminals wrap the body's left and right edges from its underside to its top.
    const double Width = P.PositiveLength("BodyWidth");
    const double Length = P.PositiveLength("bodyLength");
    const double Height = P.PositiveLength("Height");
    const int HullType = P.Count("HullSideType");
    if (HullType > 3) P.Fail("HullSideType", "is not 0 (flat), 1 (concave), 2 (convex E) or 3 (convex S)");
    const double LeadWidth = P.PositiveLength("LeadWidth");
    // The end width must be positive only for convex S; for other hull types it may be 0, since
    // only convex-S end terminals use it.
    const double EndWidth = HullType == 3 ? P.PositiveLength("LeadWidth1") : P.Length("LeadWidth1", 0);
    const double LeadLength = P.PositiveLength("LeadLength");
    const double Thickness = P.PositiveLength("LeadThickness");
    const double Pitch = P.PositiveLength("Pitch");
    const int Count = P.Count("PinCount");
    // Half of the count goes on each side, so it must be even.
    if (Count < 2 || Count % 2 != 0) P.Fail("PinCount", "is not an even count of 2 or more");
    if (LeadLength >= Width / 2) P.Fail("LeadLength", "reaches past the middle of the body");
    RequireRowAlongBody(P, "PinCount", Count / 2, Pitch, LeadWidth, Length, "bodyLength");
    // Keeps the profile's corners in order: X - T inside X - L needs L > T, and the inner flats at
    // T and Height - T apart needs 2T < Height.
    if (Thickness * 2 >= std::min(Height, LeadLength)) P.Fail("LeadThickness", "leaves no room for the body");

    const double X = Width / 2, T = Thickness, L = LeadLength;
    // The profile is a C that wraps the body's edge: a bottom flat from X - L out to X, the outer
    // face up to Height, a top flat back in, all T thick, extruded by W.
    const auto Terminal = [&](double W) {
        return ProfilePrism({{X - L, 0},
                             {X, 0},
                             {X, Height},
                             {X - L, Height},
                             {X - L, Height - T},
                             {X - T, Height - T},
                             {X - T, T},
                             {X - L, T}},
                            W);
    };
    const int PerRow = Count / 2;
    std::vector<double> Positions = CentredPositions(PerRow, Pitch);
    std::vector<gp_Trsf> Inner, Ends;
    for (int I = 0; I < PerRow; ++I) {
        // End terminals exist only for convex S with more than one terminal per row; a single
        // terminal stays at its centred position.
        const bool End = HullType == 3 && (I == 0 || I == PerRow - 1) && PerRow > 1;
        // The end terminals of a convex-S array sit at the body's ends.
        const double Y = End ? (I == 0 ? 1 : -1) * (Length / 2 - EndWidth / 2) : Positions[I];
        // Each position gets two placements, unturned for the right side and turned 180 for the
        // left, so Inner and Ends hold two entries per terminal.
        for (double Turn : {0.0, 180.0}) (End ? Ends : Inner).push_back(TurnedAndMoved(Turn, 0, Y));
    }
    TPackageModel Model;
    // The body is inset by T in x and in z so that it fills the inside of the terminals' C.
    Model.Add("Body", Box(-X + T, -Length / 2, T, X - T, Length / 2, Height - T), cMouldColour);
    Model.AddPlaced("Terminal", Terminal(LeadWidth), cLeadColour, std::move(Inner));
    // Ends stays empty unless the convex-S case above placed end terminals.
    if (!Ends.empty()) Model.AddPlaced("End terminal", Terminal(EndWidth), cLeadColour, std::move(Ends));
    return Model;
}

TPackageModel MoldedModel(const TModelParameters& P) {
    // A moulded body on two terminals that run under its ends and up its end faces.
    const TBodyValues Body = ReadBody(P);
    const double Radius = P.Length("FilletRadius", 0);
    // The draft is clamped to 0 to 0.5 before it is scaled for the body.
    const double DraftDegrees = std::clamp(P.Number("DraftAngle", 0), 0.0, 0.5) * 57.29577951308232;
    const double TerminalWidth = P.PositiveLength("LeadWidth");
    const double TerminalLength = P.PositiveLength("LeadLength");
    const double T = P.PositiveLength("LeadThickness");
    if (TerminalLength * 2 >= Body.Width) P.Fail("LeadLength", "is not shorter than half the \"BodyWidth\"");
    if (TerminalLength <= T) P.Fail("LeadLength", "is not longer than the \"LeadThickness\"");
    if (T * 4 >= Body.Width) P.Fail("LeadThickness", "leaves no room for the body");

    const double X = Body.Width / 2;
    // The terminal's floor under the body is T thick, but no thicker than a standoff the body
    // stands on; with no standoff it is the full T.
    const double Under = Body.Standoff > 1e-6 ? std::min(T, Body.Standoff) : T;
    // The terminal rises halfway up the body's moulded height: a standoff of 0.1 and a height of
    // 2.1 give Up = 1.1.
    const double Up = Body.Standoff + (Body.Height - Body.Standoff) / 2;
    const TopoDS_Shape Terminal = ProfilePrism(
        {{X - TerminalLength, 0}, {X, 0}, {X, Up}, {X - T, Up}, {X - T, Under}, {X - TerminalLength, Under}},
        TerminalWidth);
    TPackageModel Model;
    Model.Add(
        "Body",
        MarkedBody({Body.Width - 2 * T, Body.Length, Body.Standoff, Body.Height}, 4, DraftDegrees, Radius),
        cMouldColour);
    Model.AddPlaced("Terminal", Terminal, cLeadColour, {gp_Trsf(), TurnedAndMoved(180, 0, 0)});
    return Model;
}

TPackageModel MELFModel(const TModelParameters& P) {
    // A cylinder lying along x on the board: end caps "LeadWidth" long, a diode's cathode band
    // near the end "PinCount" names (0: a resistor, no band).
    const double Length = P.PositiveLength("bodyLength");
    const double Diameter = P.PositiveLength("BodyWidth");
    const double Cap = P.PositiveLength("LeadWidth");
    const int Cathode = P.Count("PinCount");
    if (Cathode > 2) P.Fail("PinCount", "is not 0 (resistor), 1 or 2 (the cathode's terminal)");
    if (Cap * 2 >= Length) P.Fail("LeadWidth", "is not shorter than half the \"bodyLength\"");
    // The body's radius is 96 % of the caps', so the caps stand proud of it.
    const double R = Diameter / 2, Inner = R * 0.96, X = Length / 2;

    TPackageModel Model;
    Model.AddPlaced("End cap", XCylinder(R, X - Cap, X, R), cLeadColour,
                    {gp_Trsf(), TurnedAndMoved(180, 0, 0)});
    const TColour BodyColour = Cathode == 0 ? cResistorMelfColour : cGlassColour;
    const double Start = -X + Cap, End = X - Cap;
    if (Cathode == 0) {
        Model.Add("Body", XCylinder(Inner, Start, End, R), BodyColour);
        return Model;
    }
    // The gap and the band are 8 % and 18 % of the length between the caps: a length of 5.8 with
    // caps 0.5 long gives Start = -2.4, a gap of 0.384 and a band of 0.864, so cathode 1 puts B0
    // at -2.016.
    const double Gap = (End - Start) * 0.08, Band = (End - Start) * 0.18;
    const double B0 = Cathode == 1 ? Start + Gap : End - Gap - Band;
    // The body is split into three solids, body, band and body again, so two parts share the name
    // "Body".
    Model.Add("Body", XCylinder(Inner, Start, B0, R), BodyColour);
    Model.Add("Band", XCylinder(Inner, B0, B0 + Band, R), cBandColour);
    Model.Add("Body", XCylinder(Inner, B0 + Band, End, R), BodyColour);
    return Model;
}

TPackageModel WireWoundModel(const TModelParameters& P) {
    // A ceramic body "bodyLength" along x on two terminal plates at its ends.
    const double Length = P.PositiveLength("bodyLength");
    const double Width = P.PositiveLength("BodyWidth");
    const double TerminalLength = P.PositiveLength("LeadLength");
    const double TerminalWidth = P.PositiveLength("LeadWidth");
    const double Height = P.PositiveLength("Height");
    if (TerminalLength * 2 >= Length) P.Fail("LeadLength", "is not shorter than half the \"bodyLength\"");
    // The plates are 0.1 thick, or a fifth of the height when that is less, and the body starts on
    // top of them.
    const double Plate = std::min(0.1, Height / 5);
    const double X = Length / 2;

    TPackageModel Model;
    Model.Add("Body", Box(-X, -Width / 2, Plate, X, Width / 2, Height), cCeramicColour);
    Model.AddPlaced("Terminal", Box(X - TerminalLength, -TerminalWidth / 2, 0, X, TerminalWidth / 2, Plate),
                    cTerminalColour, {gp_Trsf(), TurnedAndMoved(180, 0, 0)});
    return Model;
}

TPackageModel CAPAEModel(const TModelParameters& P) {
    // An aluminium can on a base plate whose corners on the terminal-1 side (left) are cut by
    // "ChamferCorner"; two flat leads under the plate reach out to "LeadSpan".
    const TBodyValues Body = ReadBody(P);
    const double Span = P.PositiveLength("LeadSpan");
    const double Diameter = P.PositiveLength("Diameter");
    const double Chamfer = P.Length("ChamferCorner", 0);
    P.Length("FilletRadius", 0);  // the plate's other corners stay square
    const double LeadWidth = P.PositiveLength("LeadWidth");
    const double LeadLength = P.PositiveLength("LeadLength");
    if (LeadLength * 2 >= Span) P.Fail("LeadLength", "is not shorter than half the \"LeadSpan\"");
    // The leads are as thick as the plate stands off the board; a part on the board gets thin leads.
    const double Given = P.Length("LeadThickness");
    // A missing or zero thickness falls back to 0.1, so the leads always have some thickness.
    const double Thickness = Given > 1e-6 ? Given : 0.1;
    // The plate's underside is at least one lead thickness up, so the flat leads fit beneath it.
    const double Bottom = std::max(Body.Standoff, Thickness);
    if (Bottom >= Body.Height) P.Fail("LeadThickness", "is not below the \"Height\"");
    // The plate is 1 thick, or a fifth of the height above its underside when that is less: a
    // height of 5.4 over a bottom of 0.1 gives a plate top at 1.1.
    const double PlateTop = Bottom + std::min(1.0, (Body.Height - Bottom) / 5);

    const double X = Body.Width / 2, Y = Body.Length / 2;
    // The chamfer is held below 90 % of the smaller half side, so the cut corners cannot cross
    // each other.
    const double C = std::clamp(Chamfer, 0.0, std::min(X, Y) * 0.9);
    std::vector<TPoint2> Plate = {{-X + C, -Y}, {X, -Y}, {X, Y}, {-X + C, Y}};
    if (C > 1e-6)
        Plate.insert(Plate.end(), {{-X, Y - C}, {-X, -Y + C}});
    else
        Plate.insert(Plate.end(), {{-X, Y}, {-X, -Y}});

    TPackageModel Model;
    Model.Add("Base plate", PlanPrism(Plate, Bottom, PlateTop), cMouldColour);
    Model.Add("Can", ZCylinder(Diameter / 2, 0, 0, PlateTop, Body.Height - PlateTop), cCanColour);
    // One lead runs from Span / 2 - LeadLength to Span / 2 on the right, and its turned copy
    // serves the left.
    Model.AddPlaced("Lead", FlatLead(Span / 2 - LeadLength, Span / 2, Thickness, LeadWidth), cLeadColour,
                    {gp_Trsf(), TurnedAndMoved(180, 0, 0)});
    return Model;
}

}  // namespace tessaly::modeler
