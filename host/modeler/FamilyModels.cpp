/*
 * Maps each generator name to its model builder and holds the readings and geometry the builders
 * share. A builder reads its moulded body through ReadBody, which takes the values through
 * TModelParameters and reports a bad one through its Fail. RequireSpanOutsideBody and
 * RequireRowAlongBody reject leads that would not clear or fit the body. DualRowPins and
 * CentredPositions place pins and leads around 0, MarkedBody adds the pin-1 dimple to the moulded
 * body, and AddLeadRows builds each distinct lead solid once and places every lead as a transform
 * of it.
 */
#include "host/modeler/FamilyModels.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>
#include <tuple>

#include "host/modeler/Modeler.h"

namespace tessaly::modeler {

namespace {

// A length for a message: to a tenth of a micrometre, without trailing zeros.
std::string LengthText(double Millimetres) {
    char Text[32];
    // Rounding to four decimals of a millimetre gives the tenth of a micrometre, and the shortest
    // form of to_chars drops trailing zeros: 1.27 gives "1.27", 0.123456 gives "0.1235".
    const auto End = std::to_chars(Text, Text + sizeof Text, std::round(Millimetres * 1e4) / 1e4).ptr;
    return std::string(Text, End);
}

}  // namespace

// Built on the first call and shared after it; "SOIC" and "SOP/TSOP" share one builder.
const std::vector<TFamilyModel>& FamilyModels() {
    static const std::vector<TFamilyModel> Models = {
        {"SOIC", SOICModel},         {"SOP/TSOP", SOICModel}, {"SOT23", SOT23Model},
        {"SOT143/343", SOT143Model}, {"SOT223", SOT223Model}, {"SOTFL", SOTFLModel},
        {"SOJ", SOJModel},           {"CFP", CFPModel},       {"SODFL", SODFLModel},
        {"DPAK", DPAKModel},         {"SOT89", SOT89Model},   {"PQFP", PQFPModel},
        {"BQFP", BQFPModel},         {"CQFP", CQFPModel},     {"PLCC", PLCCModel},
        {"QFN", QFNModel},           {"PQFN", PQFNModel},     {"QFN-2ROW", QFN2RowModel},
        {"SON", SONModel},           {"PSON", PSONModel},     {"DFN", DFNModel},
        {"LCC", LCCModel},           {"CHIP", ChipModel},     {"Chip Array", ChipArrayModel},
        {"MOLDED", MoldedModel},     {"MELF", MELFModel},     {"WIRE WOUND", WireWoundModel},
        {"CAPAE", CAPAEModel},       {"BGA", BGAModel},       {"LGA", LGAModel},
    };
    return Models;
}

TBodyValues ReadBody(const TModelParameters& P, const char* WidthName, const char* LengthName) {
    TBodyValues Body;
    Body.Width = P.PositiveLength(WidthName);
    Body.Length = P.PositiveLength(LengthName);
    Body.Standoff = P.Length("StandoffHeight", 0);
    Body.Height = P.PositiveLength("Height");
    // With a standoff, the body must still have thickness above it: Standoff 0.1 with Height 0.1
    // fails.
    if (Body.Height <= Body.Standoff) P.Fail("Height", "is not above the \"StandoffHeight\"");
    return Body;
}

void RequireSpanOutsideBody(const TModelParameters& P, const char* SpanName, double Span, double Body,
                            const char* BodyName) {
    // The 1e-6 margin makes a span equal to the body, such as 6.0 against 6.0, count as not
    // reaching out.
    if (Span <= Body + 1e-6)
        P.Fail(SpanName, std::string("does not reach out of the body (\"") + BodyName + "\")");
}

void RequireRowAlongBody(const TModelParameters& P, const char* CountName, int Count, double Pitch,
                         double Width, double BodySide, const char* BodyName) {
    // A row with no leads always fits.
    if (Count < 1) return;
    // The row runs from the outer edge of its first lead to that of its last: 8 leads at 1.27 of
    // width 0.4 give 7 * 1.27 + 0.4 = 9.29, which fails against a side of 9.0.
    const double Row = (Count - 1) * Pitch + Width;
    if (Row <= BodySide + 1e-6) return;
    P.Fail(CountName, "leads at a \"Pitch\" of " + LengthText(Pitch) + " make a row " + LengthText(Row) +
                          " mm long, longer than the body's side (\"" + BodyName + "\" " +
                          LengthText(BodySide) + ")");
}

std::vector<TRowPin> DualRowPins(int Count, double Pitch) {
    // Top centres the left row alone: Count 8 at 1.27 gives Half 4 and Top 1.905, so pins 1..4 sit
    // at 1.905, 0.635, -0.635, -1.905 and pins 5..8 at -1.905 up to 1.905. For Count 7 the right
    // row's extra pin hangs one pitch below the left row, at -2.54.
    const int Half = Count / 2;
    const double Top = (Half - 1) * Pitch / 2;
    std::vector<TRowPin> Pins;
    for (int I = 1; I <= Half; ++I) Pins.push_back({Top - (I - 1) * Pitch, false});
    for (int I = Half + 1; I <= Count; ++I) Pins.push_back({Top - (Count - I) * Pitch, true});
    return Pins;
}

std::vector<double> CentredPositions(int Count, double Pitch) {
    std::vector<double> Positions;
    // Count 3 at Pitch 1 gives 1, 0, -1; Count 0 gives an empty list.
    for (int I = 0; I < Count; ++I) Positions.push_back((Count - 1) * Pitch / 2 - I * Pitch);
    return Positions;
}

TopoDS_Shape MarkedBody(const TBodyValues& Body, int MarkLocation, double DraftDegrees, double Radius) {
    const TopoDS_Shape Solid =
        MouldedBody(Body.Width, Body.Length, Body.Standoff, Body.Height, DraftDegrees, Radius);
    // A negative MarkLocation leaves the body without a dimple.
    if (MarkLocation < 0) return Solid;
    // Draft is how far the top face is set in by the draft angle over the moulded height, with the
    // angle held to 0..30 degrees; a height of 1.0 at 7 degrees sets it in by about 0.123. The
    // dimple is sized on the face left inside the draft, and MarkPosition is given the draft, the
    // corner radius and the dimple's diameter added together.
    const double Draft = (Body.Height - Body.Standoff) *
                         std::tan(std::clamp(DraftDegrees, 0.0, 30.0) * std::numbers::pi / 180);
    const double R = DimpleRadius(Body.Width - 2 * Draft, Body.Length - 2 * Draft);
    const TPoint2 At = MarkPosition(MarkLocation, Body.Width, Body.Length, Draft + Radius + R * 2);
    return WithDimple(Solid, At.X, At.Y, Body.Height, R);
}

void AddLeadRows(TPackageModel& Model, const std::vector<TLeadRow>& Rows, const TLeadShape& Shape) {
    // One shape per distinct lead; a lead of another row with the same sizes is the same shape.
    using TKey = std::tuple<double, double, double, bool>;
    // Keys compare sizes exactly, so rows share a solid only when their sizes are identical. Side
    // is not part of the key because the placement turns the lead onto its side. The map's key
    // order, not the row order, decides the order of AddPlaced calls.
    std::map<TKey, std::pair<TopoDS_Shape, std::vector<gp_Trsf>>> Leads;
    for (const TLeadRow& Row : Rows) {
        for (const TLeadPlace& Lead : Row.Leads) {
            const TKey Key{Row.Edge, Row.Tip, Lead.Width, Lead.Trimmed};
            auto Found = Leads.find(Key);
            if (Found == Leads.end()) {
                TopoDS_Shape Solid;
                const double T = Shape.Thickness;
                if (Lead.Trimmed) {
                    // A trimmed lead keeps a stub of at most 0.4, else 30% of its length outside
                    // the body: Edge 2 and Tip 2.5 give 0.15.
                    const double Stub = std::min(0.4, (Row.Tip - Row.Edge) * 0.3);
                    // A flat lead lies on the seating plane with its centre at half its thickness;
                    // other forms leave the body at ExitZ.
                    const double Z = Shape.Form == TLeadForm::eFlat ? T / 2 : Shape.ExitZ;
                    Solid =
                        Box(Row.Edge, -Lead.Width / 2, Z - T / 2, Row.Edge + Stub, Lead.Width / 2, Z + T / 2);
                } else if (Shape.Form == TLeadForm::eFlat) {
                    Solid = FlatLead(Row.Edge, Row.Tip, T, Lead.Width);
                } else if (Shape.Form == TLeadForm::eJLead) {
                    Solid = JLead(Row.Edge, Row.Tip, Shape.FootLength, Shape.ExitZ, T, Lead.Width);
                } else {
                    Solid = GullWingLead(Row.Edge, Row.Tip, Shape.FootLength, Shape.ExitZ, T, Lead.Width);
                }
                Found = Leads.emplace(Key, std::make_pair(Solid, std::vector<gp_Trsf>{})).first;
            }
            // Each solid is built pointing along +x and turned Side quarter turns. Rows on sides 0
            // and 2 then run along y, so their position moves the lead in y, while rows on sides 1
            // and 3 move it in x.
            const bool AlongY = Row.Side == 0 || Row.Side == 2;
            Found->second.second.push_back(
                TurnedAndMoved(Row.Side * 90.0, AlongY ? 0 : Lead.Position, AlongY ? Lead.Position : 0));
        }
    }
    // One AddPlaced per distinct solid, with the list of its placements moved in.
    for (auto& [Key, Lead] : Leads) Model.AddPlaced("Lead", Lead.first, cLeadColour, std::move(Lead.second));
}

}  // namespace tessaly::modeler
