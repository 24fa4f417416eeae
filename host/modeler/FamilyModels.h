// The model builders of the families, one per body shape, and the helpers they share. Each reads
// the parameters its family's generator writes (docs/modeler.md) and raises EModelerError naming
// the parameter it cannot use.
#pragma once

#include <string>
#include <vector>

#include "host/modeler/ModelShapes.h"

namespace tessaly::modeler {

struct TFamilyModel {
    const char* GeneratorName;
    TModelBuilder Builder;
};

// Every generator name with its builder, in the order docs/modeler.md lists them.
const std::vector<TFamilyModel>& FamilyModels();

// ---- Shared readings ----

// The moulded body: "BodyWidth" (x), "bodyLength" (y), "StandoffHeight" (absent: 0) and "Height".
struct TBodyValues {
    double Width = 0, Length = 0, Standoff = 0, Height = 0;
};
TBodyValues ReadBody(const TModelParameters& P, const char* WidthName = "BodyWidth",
                     const char* LengthName = "bodyLength");

// One lead of a row, where it leaves the body.
struct TLeadPlace {
    double Position = 0;  // along the row
    double Width = 0;
    bool Trimmed = false;  // cut off short outside the body
};

enum class TLeadForm { eGullWing, eFlat, eJLead };

// A row of leads on one side of a body: Side 0 right (+x), 1 top (+y), 2 left, 3 bottom. The
// leads leave the body at Edge (the body's half size across the row) and end at Tip (half the
// lead span).
struct TLeadRow {
    int Side = 0;
    double Edge = 0, Tip = 0;
    std::vector<TLeadPlace> Leads;
};

struct TLeadShape {
    TLeadForm Form = TLeadForm::eGullWing;
    double FootLength = 0, Thickness = 0, ExitZ = 0;
};

// Adds the leads of the rows to the model, one shape per distinct lead and every lead as a
// placement of it.
void AddLeadRows(TPackageModel& Model, const std::vector<TLeadRow>& Rows, const TLeadShape& Shape);

// Pin positions of a dual-row footprint as the families number them: pins 1 .. N/2 down the left
// row from the top, the rest up the right row from the bottom, the right row one longer for an odd
// count. Answers the y of each pin and whether it is in the right row, in pin order.
struct TRowPin {
    double Y = 0;
    bool Right = false;
};
std::vector<TRowPin> DualRowPins(int Count, double Pitch);

// Positions of Count leads along a row at Pitch, centred on 0, in the given order (first = +Count/2).
std::vector<double> CentredPositions(int Count, double Pitch);

// The moulded body of the values, with the pin-1 dimple at MarkLocation (-1: none).
TopoDS_Shape MarkedBody(const TBodyValues& Body, int MarkLocation, double DraftDegrees = 0,
                        double Radius = 0);

// Checks that a lead span reaches out of the body: the span must exceed the body across the row.
void RequireSpanOutsideBody(const TModelParameters& P, const char* SpanName, double Span, double Body,
                            const char* BodyName);

// Checks that Count leads of Width at Pitch fit along the body's side (BodySide, the parameter
// BodyName): a longer row would stand off the body's ends and run into the next side's leads.
// Raises EModelerError naming CountName.
void RequireRowAlongBody(const TModelParameters& P, const char* CountName, int Count, double Pitch,
                         double Width, double BodySide, const char* BodyName);

// ---- Builders ----
TPackageModel SOICModel(const TModelParameters& P);
TPackageModel SOT23Model(const TModelParameters& P);
TPackageModel SOT143Model(const TModelParameters& P);
TPackageModel SOT223Model(const TModelParameters& P);
TPackageModel SOTFLModel(const TModelParameters& P);
TPackageModel SOJModel(const TModelParameters& P);
TPackageModel CFPModel(const TModelParameters& P);
TPackageModel SODFLModel(const TModelParameters& P);
TPackageModel DPAKModel(const TModelParameters& P);
TPackageModel SOT89Model(const TModelParameters& P);

TPackageModel PQFPModel(const TModelParameters& P);
TPackageModel BQFPModel(const TModelParameters& P);
TPackageModel CQFPModel(const TModelParameters& P);
TPackageModel PLCCModel(const TModelParameters& P);

TPackageModel QFNModel(const TModelParameters& P);
TPackageModel PQFNModel(const TModelParameters& P);
TPackageModel QFN2RowModel(const TModelParameters& P);
TPackageModel SONModel(const TModelParameters& P);
TPackageModel PSONModel(const TModelParameters& P);
TPackageModel DFNModel(const TModelParameters& P);
TPackageModel LCCModel(const TModelParameters& P);

TPackageModel ChipModel(const TModelParameters& P);
TPackageModel ChipArrayModel(const TModelParameters& P);
TPackageModel MoldedModel(const TModelParameters& P);
TPackageModel MELFModel(const TModelParameters& P);
TPackageModel WireWoundModel(const TModelParameters& P);
TPackageModel CAPAEModel(const TModelParameters& P);

TPackageModel BGAModel(const TModelParameters& P);
TPackageModel LGAModel(const TModelParameters& P);

}  // namespace tessaly::modeler
