// No-lead packages: flat terminals under the body's edges (pulled back from them on the pullback
// variants), an exposed thermal pad, and leadless chip carriers with their lid.
#include <algorithm>
#include <map>
#include <tuple>

#include "host/modeler/FamilyModels.h"
#include "host/modeler/Modeler.h"

namespace tessaly::modeler {

namespace {

// A row of terminals on one side of the body (0 right, 1 top, 2 left, 3 bottom), each ending at
// Outer (from the centre, across the row) and Length long inward.
struct TTerminalRow {
    int Side = 0;
    double Outer = 0;
    std::vector<std::pair<double, double>> Places;  // position along the row, width; then length
    std::vector<double> Lengths;
};

void AddTerminals(TPackageModel& Model, const std::vector<TTerminalRow>& Rows, double Thickness) {
    using TKey = std::tuple<double, double, double>;
    std::map<TKey, std::vector<gp_Trsf>> Shapes;
    for (const TTerminalRow& Row : Rows)
        for (size_t I = 0; I < Row.Places.size(); ++I) {
            const auto [Position, Width] = Row.Places[I];
            const bool AlongY = Row.Side == 0 || Row.Side == 2;
            Shapes[{Row.Outer, Row.Lengths[I], Width}].push_back(
                TurnedAndMoved(Row.Side * 90.0, AlongY ? 0 : Position, AlongY ? Position : 0));
        }
    for (auto& [Key, Placements] : Shapes) {
        const auto [Outer, Length, Width] = Key;
        Model.AddPlaced("Terminal", Box(Outer - Length, -Width / 2, 0, Outer, Width / 2, Thickness),
                        cTerminalColour, std::move(Placements));
    }
}

TTerminalRow TerminalRow(int Side, double Outer, const std::vector<double>& Positions, double Width,
                         double Length) {
    TTerminalRow Row;
    Row.Side = Side;
    Row.Outer = Outer;
    for (double Position : Positions) {
        Row.Places.emplace_back(Position, Width);
        Row.Lengths.push_back(Length);
    }
    return Row;
}

// The terminals' thickness: "PinHeight" where the family gives it, else a fifth of the height
// (at most 0.2 mm).
double TerminalThickness(const TModelParameters& P, const TBodyValues& Body, bool GivesPinHeight) {
    const double Default = std::min(0.2, Body.Height / 5);
    if (!GivesPinHeight) return Default;
    const double Thickness = P.Length("PinHeight");
    if (Thickness >= Body.Height) P.Fail("PinHeight", "is not below the \"Height\"");
    return Thickness > 0 ? Thickness : Default;
}

void AddThermalPad(TPackageModel& Model, double Width, double Length, double Thickness) {
    if (Width > 1e-6 && Length > 1e-6)
        Model.Add("Thermal pad", Box(-Width / 2, -Length / 2, 0, Width / 2, Length / 2, Thickness),
                  cTerminalColour);
}

// The body of a no-lead package. Above the terminals it is whole; below their top it keeps only
// its core (Core, less the thermal pad), so that the terminals sit in the body without any solid
// overlapping another.
TopoDS_Shape NoLeadBody(const std::vector<TPoint2>& Outline, double Standoff, double Height, double Thickness,
                        TPlanRect Core, double ThermalWidth, double ThermalLength) {
    if (Standoff >= Thickness - 1e-9) return PlanPrism(Outline, Standoff, Height);
    const TopoDS_Shape Upper = PlanPrism(Outline, Thickness, Height);
    if (Core.XMax - Core.XMin < 1e-6 || Core.YMax - Core.YMin < 1e-6) return Upper;
    TopoDS_Shape Lower = Box(Core.XMin, Core.YMin, Standoff, Core.XMax, Core.YMax, Thickness);
    if (ThermalWidth > 1e-6 && ThermalLength > 1e-6) {
        const TPlanRect Pad{-ThermalWidth / 2, -ThermalLength / 2, ThermalWidth / 2, ThermalLength / 2};
        // A pad that covers the core leaves none of it.
        if (Pad.XMin <= Core.XMin && Pad.XMax >= Core.XMax && Pad.YMin <= Core.YMin && Pad.YMax >= Core.YMax)
            return Upper;
        Lower = Cut(Lower, Box(Pad.XMin, Pad.YMin, Standoff - 1, Pad.XMax, Pad.YMax, Thickness + 1));
    }
    return Fused(Upper, Lower);
}

// The body with the pin-1 dimple at MarkLocation, Inset further in from the edges.
TopoDS_Shape Dimpled(const TopoDS_Shape& Solid, const TBodyValues& Body, int MarkLocation, double Inset) {
    const double R = DimpleRadius(Body.Width, Body.Length);
    const TPoint2 At = MarkPosition(MarkLocation, Body.Width, Body.Length, R * 2 + Inset);
    return WithDimple(Solid, At.X, At.Y, Body.Height, R);
}

double ReadTerminalLength(const TModelParameters& P, double Pullback, double Half) {
    const double Length = P.PositiveLength("LeadLength");
    if (Length + Pullback >= Half) P.Fail("LeadLength", "reaches past the middle of the body");
    return Length;
}

// QFN and PQFN: terminals on four sides, the body's corners chamfered by "ChamferCorner".
TPackageModel QuadNoLead(const TModelParameters& P, bool Pullback) {
    const TBodyValues Body = ReadBody(P);
    const double Chamfer = P.Length("ChamferCorner", 0);
    const double Thickness = TerminalThickness(P, Body, !Pullback);
    const double Pull = Pullback ? P.Length("LeadPullBack") : 0;
    const double Length = ReadTerminalLength(P, Pull, std::min(Body.Width, Body.Length) / 2);
    const double Width = P.PositiveLength("LeadWidth");
    const int CountE = P.Count("PinCountE"), CountD = P.Count("PinCountD");
    if (CountE + CountD == 0) P.Fail("PinCountE", "and \"PinCountD\" are both 0");
    const double PitchE = CountE > 1 ? P.PositiveLength("PitchE") : P.Length("PitchE");
    const double PitchD = CountD > 1 ? P.PositiveLength("PitchD") : P.Length("PitchD");
    const int Mark = P.Count("MarkLocation", 0) == 5 ? 5 : 0;
    RequireRowAlongBody(P, "PinCountD", CountD, PitchD, Width, Body.Length - 2 * Chamfer, "bodyLength");
    RequireRowAlongBody(P, "PinCountE", CountE, PitchE, Width, Body.Width - 2 * Chamfer, "BodyWidth");

    std::vector<TTerminalRow> Rows;
    for (int Side = 0; Side < 4; ++Side) {
        const bool AlongY = Side == 0 || Side == 2;
        Rows.push_back(TerminalRow(
            Side, (AlongY ? Body.Width : Body.Length) / 2 - Pull,
            AlongY ? CentredPositions(CountD, PitchD) : CentredPositions(CountE, PitchE), Width, Length));
    }
    const double ThermalWidth = P.Length("ThermalWidth"), ThermalLength = P.Length("ThermalLength");
    const double CoreX = Body.Width / 2 - (CountD > 0 ? Pull + Length : 0);
    const double CoreY = Body.Length / 2 - (CountE > 0 ? Pull + Length : 0);
    const TopoDS_Shape Solid =
        NoLeadBody(ChamferedRectangle(Body.Width, Body.Length, Chamfer), Body.Standoff, Body.Height,
                   Thickness, {-CoreX, -CoreY, CoreX, CoreY}, ThermalWidth, ThermalLength);
    TPackageModel Model;
    Model.Add("Body", Dimpled(Solid, Body, Mark, Chamfer), cMouldColour);
    AddTerminals(Model, Rows, Thickness);
    AddThermalPad(Model, ThermalWidth, ThermalLength, Thickness);
    return Model;
}

// SON and PSON: terminals down the left and right sides.
TPackageModel DualNoLead(const TModelParameters& P, bool Pullback) {
    const TBodyValues Body = ReadBody(P);
    const double Thickness = TerminalThickness(P, Body, !Pullback);
    const double Pull = Pullback ? P.Length("LeadPullBack") : 0;
    const double Length = ReadTerminalLength(P, Pull, Body.Width / 2);
    const double Width = P.PositiveLength("LeadWidth");
    const int Count = P.Count("PinCount");
    if (Count < 2) P.Fail("PinCount", "must be at least 2");
    const double Pitch = P.PositiveLength("Pitch");
    RequireRowAlongBody(P, "PinCount", (Count + 1) / 2, Pitch, Width, Body.Length, "bodyLength");

    TTerminalRow Left, Right;
    Left.Side = 2;
    Right.Side = 0;
    Left.Outer = Right.Outer = Body.Width / 2 - Pull;
    for (const TRowPin& Pin : DualRowPins(Count, Pitch)) {
        TTerminalRow& Row = Pin.Right ? Right : Left;
        Row.Places.emplace_back(Pin.Y, Width);
        Row.Lengths.push_back(Length);
    }
    const double ThermalWidth = P.Length("ThermalWidth"), ThermalLength = P.Length("ThermalLength");
    const double CoreX = Body.Width / 2 - Pull - Length;
    const TopoDS_Shape Solid =
        NoLeadBody(ChamferedRectangle(Body.Width, Body.Length, 0), Body.Standoff, Body.Height, Thickness,
                   {-CoreX, -Body.Length / 2, CoreX, Body.Length / 2}, ThermalWidth, ThermalLength);
    TPackageModel Model;
    Model.Add("Body", Dimpled(Solid, Body, 0, 0), cMouldColour);
    AddTerminals(Model, {Left, Right}, Thickness);
    AddThermalPad(Model, ThermalWidth, ThermalLength, Thickness);
    return Model;
}

}  // namespace

TPackageModel QFNModel(const TModelParameters& P) { return QuadNoLead(P, false); }

TPackageModel PQFNModel(const TModelParameters& P) { return QuadNoLead(P, true); }

TPackageModel SONModel(const TModelParameters& P) { return DualNoLead(P, false); }

TPackageModel PSONModel(const TModelParameters& P) { return DualNoLead(P, true); }

TPackageModel QFN2RowModel(const TModelParameters& P) {
    // A square body "LeadSpanD" wide; an outer and an inner ring of terminals, the inner ring's
    // counts in "PitchE" and "PitchD" as the family writes them.
    const double Side = P.PositiveLength("LeadSpanD");
    const TBodyValues Body{Side, Side, P.Length("StandoffHeight", 0), P.PositiveLength("Height")};
    if (Body.Height <= Body.Standoff) P.Fail("Height", "is not above the \"StandoffHeight\"");
    const int OuterE = P.Count("PinCountE"), OuterD = P.Count("PinCountD");
    const int InnerE = P.Count("PitchE"), InnerD = P.Count("PitchD");
    if (OuterE + OuterD == 0) P.Fail("PinCountE", "and \"PinCountD\" are both 0");
    const double RowPitch = P.PositiveLength("RowGridWidth");
    const double Pitch = P.PositiveLength("Pitch");
    const double Width = P.PositiveLength("LeadWidth");
    const double Length = P.PositiveLength("LeadLength");
    RequireRowAlongBody(P, "PinCountD", OuterD, Pitch, Width, Side, "LeadSpanD");
    RequireRowAlongBody(P, "PinCountE", OuterE, Pitch, Width, Side, "LeadSpanD");
    if (Length + RowPitch >= Side / 2)
        P.Fail("RowGridWidth", "puts the inner ring past the middle of the body");
    const double Thickness = TerminalThickness(P, Body, false);

    std::vector<TTerminalRow> Rows;
    for (int Ring = 0; Ring < 2; ++Ring)
        for (int S = 0; S < 4; ++S) {
            const bool AlongY = S == 0 || S == 2;
            const int Count = Ring == 0 ? (AlongY ? OuterD : OuterE) : (AlongY ? InnerD : InnerE);
            Rows.push_back(
                TerminalRow(S, Side / 2 - Ring * RowPitch, CentredPositions(Count, Pitch), Width, Length));
        }
    const double Thermal = P.Length("ThermalWidth");
    const double Core = Side / 2 - RowPitch - Length;
    const TopoDS_Shape Solid = NoLeadBody(ChamferedRectangle(Side, Side, 0), Body.Standoff, Body.Height,
                                          Thickness, {-Core, -Core, Core, Core}, Thermal, Thermal);
    TPackageModel Model;
    Model.Add("Body", Dimpled(Solid, Body, 0, 0), cMouldColour);
    AddTerminals(Model, Rows, Thickness);
    AddThermalPad(Model, Thermal, Thermal, Thickness);
    return Model;
}

TPackageModel DFNModel(const TModelParameters& P) {
    // Leads in a left and a right column: the right column "PitchD" right of the body centre, the
    // left one "Pitch" further left; the two leads of a column "PitchE" apart. Small leads are
    // "LeadLength" by "LeadWidth", large ones "LeadPullBack" by "LeadWidth1".
    const TBodyValues Body = ReadBody(P);
    const int Count = P.Count("PinCount");
    if (Count < 2 || Count > 4) P.Fail("PinCount", "is not 2, 3 or 4");
    const double Columns = P.PositiveLength("Pitch");
    const double RightX = P.Length("PitchD");
    const double LeftX = RightX - Columns;
    const double Rows = Count > 2 ? P.PositiveLength("PitchE") : P.Length("PitchE");
    const double SmallLength = Count > 2 ? P.PositiveLength("LeadLength") : P.Length("LeadLength");
    const double SmallWidth = Count > 2 ? P.PositiveLength("LeadWidth") : P.Length("LeadWidth");
    const double LargeLength = Count < 4 ? P.PositiveLength("LeadPullBack") : P.Length("LeadPullBack");
    const double LargeWidth = Count < 4 ? P.PositiveLength("LeadWidth1") : P.Length("LeadWidth1");
    const double Thickness = TerminalThickness(P, Body, false);

    // The body's core runs between the inner ends of the two columns.
    const double LeftLength = Count == 2 ? LargeLength : SmallLength;
    const double RightLength = Count == 4 ? SmallLength : LargeLength;
    const TopoDS_Shape Solid = NoLeadBody(
        ChamferedRectangle(Body.Width, Body.Length, 0), Body.Standoff, Body.Height, Thickness,
        {LeftX + LeftLength / 2, -Body.Length / 2, RightX - RightLength / 2, Body.Length / 2}, 0, 0);
    TPackageModel Model;
    Model.Add("Body", Dimpled(Solid, Body, 0, 0), cMouldColour);
    const auto Lead = [&](double X, double Y, bool Large) {
        const double L = Large ? LargeLength : SmallLength, W = Large ? LargeWidth : SmallWidth;
        Model.Add("Terminal", Box(X - L / 2, Y - W / 2, 0, X + L / 2, Y + W / 2, Thickness), cTerminalColour);
    };
    if (Count == 2) {
        Lead(LeftX, 0, true);
        Lead(RightX, 0, true);
    } else {
        Lead(LeftX, Rows / 2, false);
        Lead(LeftX, -Rows / 2, false);
        if (Count == 3) {
            Lead(RightX, 0, true);
        } else {
            Lead(RightX, Rows / 2, false);
            Lead(RightX, -Rows / 2, false);
        }
    }
    return Model;
}

TPackageModel LCCModel(const TModelParameters& P) {
    // A ceramic base "StandoffHeight" high (the package height A2) under a lid up to "Height";
    // castellated terminals under the four edges, inside the spacings "LeadSpanE" and "LeadSpanD";
    // pin 1, longer ("LeadWidth1"), in the middle of the top side.
    // "StandoffHeight" is the base, not a gap under it: a base as high as the whole has no lid.
    const TBodyValues Body{P.PositiveLength("BodyWidth"), P.PositiveLength("bodyLength"),
                           P.Length("StandoffHeight", 0), P.PositiveLength("Height")};
    const double Base = Body.Standoff > 1e-6 && Body.Standoff < Body.Height ? Body.Standoff : Body.Height;
    const int CountE = P.Count("PinCountE"), CountD = P.Count("PinCountD");
    if (CountE + CountD == 0) P.Fail("PinCountE", "and \"PinCountD\" are both 0");
    const double Pitch = P.PositiveLength("Pitch");
    const double Width = P.PositiveLength("LeadWidth");
    const double Length = P.PositiveLength("LeadLength");
    const double Pin1Length = P.Length("LeadWidth1");
    const double InnerE = P.Length("LeadSpanE"), InnerD = P.Length("LeadSpanD");
    const double LengthD = InnerE > 0 && InnerE < Body.Width ? (Body.Width - InnerE) / 2 : Length;
    const double LengthE = InnerD > 0 && InnerD < Body.Length ? (Body.Length - InnerD) / 2 : Length;
    if (LengthD >= Body.Width / 2) P.Fail("LeadLength", "reaches past the middle of the body");
    if (LengthE >= Body.Length / 2) P.Fail("LeadLength", "reaches past the middle of the body");
    RequireRowAlongBody(P, "PinCountD", CountD, Pitch, Width, Body.Length, "bodyLength");
    RequireRowAlongBody(P, "PinCountE", CountE, Pitch, Width, Body.Width, "BodyWidth");
    const double Thickness = std::min(0.05, Base / 4);

    std::vector<TTerminalRow> Rows;
    for (int Side = 0; Side < 4; ++Side) {
        const bool AlongY = Side == 0 || Side == 2;
        Rows.push_back(TerminalRow(Side, (AlongY ? Body.Width : Body.Length) / 2,
                                   CentredPositions(AlongY ? CountD : CountE, Pitch), Width,
                                   AlongY ? LengthD : LengthE));
    }
    // Pin 1: the terminal of the top row that the footprint numbers 1 (its middle, or half a pitch
    // left of it for an even count).
    if (CountE > 0 && Pin1Length > 0) {
        // The row's places run from its right end.
        const int FromRight = CountE - (CountE + 1) / 2 + 1;
        Rows[1].Lengths[FromRight - 1] = std::min(Pin1Length, Body.Length / 2 * 0.9);
    }

    // The core of the base stops short of the terminals; pin 1's is the longest on the top side.
    const double ThermalWidth = P.Length("ThermalWidth"), ThermalLength = P.Length("ThermalLength");
    const double CoreX = Body.Width / 2 - (CountD > 0 ? LengthD : 0);
    const double CoreBottom = Body.Length / 2 - (CountE > 0 ? LengthE : 0);
    const double CoreTop =
        CountE > 0 ? Body.Length / 2 - *std::max_element(Rows[1].Lengths.begin(), Rows[1].Lengths.end())
                   : Body.Length / 2;
    const TopoDS_Shape Ceramic =
        NoLeadBody(ChamferedRectangle(Body.Width, Body.Length, 0), 0, Base, Thickness,
                   {-CoreX, -CoreBottom, CoreX, CoreTop}, ThermalWidth, ThermalLength);
    TPackageModel Model;
    if (Base < Body.Height) {
        Model.Add("Body", Ceramic, cCeramicColour);
        Model.Add("Lid", MarkedBody({Body.Width * 0.8, Body.Length * 0.8, Base, Body.Height}, 5), cLidColour);
    } else {
        Model.Add("Body", Dimpled(Ceramic, {Body.Width, Body.Length, 0, Body.Height}, 5, 0), cCeramicColour);
    }
    AddTerminals(Model, Rows, Thickness);
    AddThermalPad(Model, ThermalWidth, ThermalLength, Thickness);
    return Model;
}

}  // namespace tessaly::modeler
