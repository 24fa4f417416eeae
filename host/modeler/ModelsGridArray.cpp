// Grid arrays: balls (BGA) or lands (LGA) on a grid of rows and columns under the body. Row 0 is
// the top row (+y), column 0 the left column, ball A1 at the top-left as the footprint names it;
// "TrimmedPins" lists the empty places by their row-major index.
#include <algorithm>
#include <set>

#include "host/modeler/FamilyModels.h"
#include "host/modeler/Modeler.h"

namespace tessaly::modeler {

namespace {

struct TGrid {
    int Rows = 0, Columns = 0;
    double PitchX = 0, PitchY = 0;
};

std::vector<gp_Trsf> GridPlacements(const TModelParameters& P, const TGrid& Grid) {
    std::set<int> Empty;
    for (int Index : P.CountList("TrimmedPins")) {
        if (Index >= Grid.Rows * Grid.Columns) P.Fail("TrimmedPins", "names a place outside the grid");
        Empty.insert(Index);
    }
    std::vector<gp_Trsf> Placements;
    for (int Row = 0; Row < Grid.Rows; ++Row)
        for (int Column = 0; Column < Grid.Columns; ++Column)
            if (!Empty.count(Row * Grid.Columns + Column))
                Placements.push_back(Moved(-(Grid.Columns - 1) * Grid.PitchX / 2 + Column * Grid.PitchX,
                                           (Grid.Rows - 1) * Grid.PitchY / 2 - Row * Grid.PitchY));
    return Placements;
}

int ReadGridCount(const TModelParameters& P, const char* Name) {
    const int Count = P.Count(Name);
    if (Count < 1 || Count > 200) P.Fail(Name, "is not a count from 1 to 200");
    return Count;
}

// The pitch along one direction of the grid: the grid width over its steps.
double GridPitch(const TModelParameters& P, const char* WidthName, int Count) {
    if (Count < 2) return P.Length(WidthName);
    return P.PositiveLength(WidthName) / (Count - 1);
}

}  // namespace

TPackageModel BGAModel(const TModelParameters& P) {
    // The body sits on the balls at "StandoffHeight"; the balls are "BallDiameter" across.
    const TBodyValues Body = ReadBody(P);
    TGrid Grid;
    Grid.Rows = ReadGridCount(P, "RowCount");
    Grid.Columns = ReadGridCount(P, "ColumnCount");
    Grid.PitchX = GridPitch(P, "ColumnGridWidth", Grid.Columns);
    Grid.PitchY = GridPitch(P, "RowGridWidth", Grid.Rows);
    P.PositiveLength("Pitch");  // the row pitch; the grid widths give both pitches
    const double Diameter = P.PositiveLength("BallDiameter");
    if (Body.Standoff <= 1e-6) P.Fail("StandoffHeight", "leaves no room for the balls");

    TPackageModel Model;
    Model.Add("Body", MarkedBody(Body, 0), cMouldColour);
    Model.AddPlaced("Ball", Ball(Diameter, Body.Standoff), cLeadColour, GridPlacements(P, Grid));
    return Model;
}

TPackageModel LGAModel(const TModelParameters& P) {
    // Lands under the body: round ones "LeadRadius" across, or square ones "LeadWidth" wide when
    // that is not -1. They are "StandoffHeight" thick, or a thin plating when that is 0.
    TBodyValues Body = ReadBody(P);
    TGrid Grid;
    Grid.Rows = ReadGridCount(P, "RowCount");
    Grid.Columns = ReadGridCount(P, "ColumnCount");
    Grid.PitchX = Grid.Columns > 1 ? P.PositiveLength("PitchE") : P.Length("PitchE");
    Grid.PitchY = Grid.Rows > 1 ? P.PositiveLength("PitchD") : P.Length("PitchD");
    const double Diameter = P.PositiveLength("LeadRadius");
    const double Square = P.Number("LeadWidth");
    if (Square < 0 && Square != -1) P.Fail("LeadWidth", "is neither a width nor -1 (round lands)");
    if (Square == 0) P.Fail("LeadWidth", "is neither a width nor -1 (round lands)");
    const double Thickness = Body.Standoff > 1e-6 ? Body.Standoff : std::min(0.03, Body.Height / 10);
    Body.Standoff = Thickness;

    TPackageModel Model;
    Model.Add("Body", MarkedBody(Body, 0), cMouldColour);
    const TopoDS_Shape Land = Square > 0 ? Box(-Square / 2, -Square / 2, 0, Square / 2, Square / 2, Thickness)
                                         : ZCylinder(Diameter / 2, 0, 0, 0, Thickness);
    Model.AddPlaced("Land", Land, cLidColour, GridPlacements(P, Grid));
    return Model;
}

}  // namespace tessaly::modeler
