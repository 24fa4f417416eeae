#include "core/ComponentBodies.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <variant>

#include "core/FamilyChecks.h"
#include "core/FootprintPrimitives.h"
#include "core/GridRounding.h"
#include "core/base/NumberText.h"
#include "core/base/ParameterList.h"

namespace tessaly {

using host::HostRef;

namespace {

// An extruded body in host units, checked before anything is created.
struct TExtrudedBody {
    std::vector<int32_t> Xs, Ys;
    int32_t Standoff = 0, Overall = 0;
};

struct TCylinderBody {
    int32_t Radius = 0, Height = 0, Standoff = 0, Overall = 0, ModelDz = 0, Left = 0, Bottom = 0;
    double RotX = 0, RotY = 0, RotZ = 0;
};

// Heights and sizes closer than this to another are the same: a body between them has no size.
constexpr long double cNoSize = 1e-6L;

// A body from Standoff up to Overall (mm), written as StandoffCoord and OverallCoord: upright and of
// some height, or flat on the board with neither. Upside down as given or as written; of less than
// a unit as written, however far apart the values it was made from, it has no height.
void CheckBodyHeights(long double Standoff, long double Overall, int32_t StandoffCoord, int32_t OverallCoord,
                      const char* What) {
    if (Standoff == 0 && Overall == 0) return;
    // Named only when at fault: every lead of a batch passes here.
    const auto Body = [What] { return "its 3D " + std::string(What); };
    if (Overall < Standoff - cNoSize || OverallCoord < StandoffCoord) {
        // Two decimals, unless they would show the two alike.
        std::string Bottom = FormatFixed(Standoff, 2), Top = FormatFixed(Overall, 2);
        if (Bottom == Top) {
            Bottom = LengthNumberText(Standoff);
            Top = LengthNumberText(Overall);
        }
        throw EBodyFault(Body() + " would stand upside down: its standoff height " + Bottom +
                         " is above its overall height " + Top);
    }
    if (OverallCoord == StandoffCoord)
        throw EBodyFault(Body() + " has no height: its standoff height and its overall height both come to " +
                         FormatFixed(CoordToMillimetres(OverallCoord), 2));
}

// Twice the area the outline encloses, of either sign.
long double TwiceArea(const std::vector<TPoint2f>& Points) {
    long double Sum = 0;
    // The last point's successor is the first: no division a point.
    for (size_t I = 0; I < Points.size(); ++I) {
        const TPoint2f& A = Points[I];
        const TPoint2f& B = Points[I + 1 < Points.size() ? I + 1 : 0];
        Sum += A.x * B.y - B.x * A.y;
    }
    return Sum;
}

TExtrudedBody PrepareExtruded(const std::vector<TPoint2f>& Points, long double StandoffHeight,
                              long double OverallHeight) {
    TExtrudedBody Body;
    // The heights are written on the 0.01 mm grid: they are checked as written.
    Body.Standoff = LengthToCoord(RoundToGrid(StandoffHeight, 0.01L), "Body standoff height");
    Body.Overall = LengthToCoord(RoundUpToGrid(OverallHeight, 0.01L), "Body overall height");
    CheckBodyHeights(StandoffHeight, OverallHeight, Body.Standoff, Body.Overall, "body");
    if (!(std::fabs(TwiceArea(Points)) > cNoSize)) throw EBodyFault("its 3D body has an outline of no area");
    Body.Xs.reserve(Points.size());
    Body.Ys.reserve(Points.size());
    for (const TPoint2f& P : Points) {
        Body.Xs.push_back(LengthToCoord(P.x, "Body outline point x"));
        Body.Ys.push_back(LengthToCoord(P.y, "Body outline point y"));
    }
    return Body;
}

void AddExtruded(const HostRef<host::IPCB_LibComponent>& Component, const TExtrudedBody& Prepared,
                 host::TBoardSide Projection, TV6_Layer Layer, int32_t Color) {
    const HostRef<host::IPCB_ServerInterface> Server = RequirePcbServer();
    const HostRef<host::IPCB_ComponentBody> Body =
        NewPcbObject<host::IPCB_ComponentBody>(host::eComponentBodyObject);
    Body->SetStandoffHeight(Prepared.Standoff);
    Body->SetOverallHeight(Prepared.Overall);
    Body->SetBodyProjection(Projection);
    Body->SetState_V7Layer(ToV7Layer(Layer));
    Body->SetState_Kind(host::eRegionKind_Copper);
    {
        const HostRef<host::IPCB_Contour> Contour = Server->PCBContourFactory();
        for (size_t Index = 0; Index < Prepared.Xs.size(); ++Index)
            Contour->AddPoint(Prepared.Xs[Index], Prepared.Ys[Index]);
        Body->SetOutlineContour(Contour);
    }
    if (Color != 0) Body->SetBodyColor3D(Color);
    // Only a body that already carries an extruded model gets one matching its new heights.
    const HostRef<host::IPCB_Model> Current = Body->Model();
    if (Current && Current->GetState_ModelType() == host::e3DModelType_Extruded) {
        const HostRef<host::IPCB_Model> Model = Body->ModelFactory_CreateExtruded(
            Body->GetStandoffHeight(), Body->GetOverallHeight(), Body->GetBodyColor3D());
        if (Model) {
            Body->SetModel(Model);
            Body->ModelFactory_Destroy(Model);
        }
    }
    Component->AddPCBObject(Body);
}

TCylinderBody PrepareCylinder(long double Radius, long double Height, long double X, long double Y,
                              long double Standoff, long double ModelDz) {
    TCylinderBody Body;
    Body.Radius = LengthToCoord(Radius, "Cylinder radius");
    Body.Height = LengthToCoord(Height, "Cylinder height");
    Body.Standoff = LengthToCoord(Standoff, "Cylinder standoff");
    Body.Overall = LengthToCoord(Standoff + Height, "Cylinder overall height");
    if (!(Body.Radius > 0))
        throw EBodyFault("its 3D cylinder has no radius (" + FormatFixed(Radius, 2) + ")");
    CheckBodyHeights(Standoff, Standoff + Height, Body.Standoff, Body.Overall, "cylinder");
    Body.ModelDz = LengthToCoord(ModelDz, "Cylinder model lift");
    Body.Left = LengthToCoord(X - Radius, "Cylinder left edge");
    Body.Bottom = LengthToCoord(Y - Radius, "Cylinder bottom edge");
    return Body;
}

void AddCylinder(const HostRef<host::IPCB_LibComponent>& Component, const TCylinderBody& Prepared,
                 int32_t Color, host::TBoardSide Projection, TV6_Layer Layer) {
    const HostRef<host::IPCB_ComponentBody> Body =
        NewPcbObject<host::IPCB_ComponentBody>(host::eComponentBodyObject);
    Body->SetStandoffHeight(Prepared.Standoff);
    Body->SetOverallHeight(Prepared.Overall);
    const HostRef<host::IPCB_Model> Model =
        Body->ModelFactory_CreateCylinder(Prepared.Radius, Prepared.Height, Color);
    if (Model) {
        Model->SetState(Prepared.RotX, Prepared.RotY, Prepared.RotZ, Prepared.ModelDz);
        Body->SetModel(Model);
        Body->ModelFactory_Destroy(Model);
    }
    // (X, Y) is the centre: the body's extent starts one radius left of and below it.
    Body->MoveToXY(Prepared.Left, Prepared.Bottom);
    Body->SetBodyProjection(Projection);
    Body->SetState_V7Layer(ToV7Layer(Layer));
    Body->SetState_Kind(host::eRegionKind_Copper);
    Body->SetBodyColor3D(Color);
    Component->AddPCBObject(Body);
}

std::vector<TPoint2f> RectangleOutline(long double Left, long double Bottom, long double Right,
                                       long double Top) {
    return {Point2f(Left, Bottom), Point2f(Right, Bottom), Point2f(Right, Top), Point2f(Left, Top)};
}

std::vector<TPoint2f> CentredRectangle(long double X, long double Y, long double SizeX, long double SizeY) {
    return RectangleOutline(X - SizeX / 2, Y - SizeY / 2, X + SizeX / 2, Y + SizeY / 2);
}

// The parts of one lead, all checked before the first is added, so that a lead is drawn whole or
// not at all.
class TLeadParts {
public:
    TLeadParts() { FParts.reserve(4); }  // a lead has at most four parts

    void Block(const std::vector<TPoint2f>& Outline, long double Bottom, long double Top) {
        FParts.emplace_back(PrepareExtruded(Outline, Bottom, Top));
    }
    void Cylinder(long double Radius, long double Height, long double X, long double Y,
                  long double Standoff) {
        FParts.emplace_back(PrepareCylinder(Radius, Height, X, Y, Standoff, Standoff));
    }

    void AddTo(const HostRef<host::IPCB_LibComponent>& Component, TV6_Layer Layer) const {
        const int32_t Grey = Color3D(cLeadGrey, cLeadGrey, cLeadGrey);
        for (const auto& Part : FParts) {
            if (const auto* Prism = std::get_if<TExtrudedBody>(&Part))
                AddExtruded(Component, *Prism, host::eBoardSide_Top, Layer, Grey);
            else
                AddCylinder(Component, std::get<TCylinderBody>(Part), Grey, host::eBoardSide_Top, Layer);
        }
    }

private:
    std::vector<std::variant<TExtrudedBody, TCylinderBody>> FParts;
};

// A lead's width above the board (W) and inside it (V), and its thickness (T).
struct TLeadSizes {
    long double W, V, T;
};

// A lead that leaves the body sideways at mid-height between Height1 and Height2 and bends down to
// its pad; only along x (PadY = EndY).
void AddBentLead(TLeadParts& Parts, const TLeadSizes& Lead, long double PadX, long double PadY,
                 long double EndX, long double EndY, long double Height1, long double Height2) {
    if (PadY != EndY) return;
    const long double W = Lead.W, T = Lead.T;
    const long double M = (Height1 + Height2) / 2;
    Parts.Block(CentredRectangle(PadX, PadY, T, W), 0, M - T / 2);
    // The arm starts at the outer face of the vertical part.
    const long double S = EndX <= PadX ? 1 : -1;
    const long double Start = PadX + S * T / 2;
    Parts.Block(RectangleOutline(std::min(Start, EndX), PadY - W / 2, std::max(Start, EndX), PadY + W / 2),
                M - T / 2, M + T / 2);
}

// A lead standing straight on its pad up to Height1, round when it is as thick as it is wide; or,
// with the body's end beside the pad along x, one with a horizontal jog half way up.
void AddStraightLead(TLeadParts& Parts, const TLeadSizes& Lead, long double PadX, long double PadY,
                     long double EndX, long double EndY, long double Height1) {
    const long double W = Lead.W, T = Lead.T;
    if (PadX == EndX && PadY == EndY) {
        if (T == W)
            Parts.Cylinder(T / 2, Height1, PadX, PadY, 0);
        else
            Parts.Block(CentredRectangle(PadX, PadY, T, W), 0, Height1);
    } else if (PadY == EndY) {
        const long double Middle = Height1 / 2;
        try {
            Parts.Block(CentredRectangle(PadX, PadY, T, W), 0, Middle - T / 2);
        } catch (const EBodyFault&) {
            if (Middle - T / 2 >= 0) throw;
            // Said of the lead, not of a foot below the board that no row gives.
            throw EBodyFault("its 3D lead, " + FormatFixed(T, 2) +
                             " thick, has no room to jog under the body: the standoff is " +
                             FormatFixed(Height1, 2));
        }
        Parts.Block(RectangleOutline(std::min(PadX, EndX) - T / 2, PadY - W / 2, std::max(PadX, EndX) + T / 2,
                                     PadY + W / 2),
                    Middle - T / 2, Middle + T / 2);
        Parts.Block(CentredRectangle(EndX, PadY, T, W), Middle + T / 2, Height1);
    }
}

// The pin inside the board: round when it is as thick as it is wide, else turned like the part
// above it.
void AddPinInBoard(TLeadParts& Parts, const TLeadSizes& Lead, long double PadX, long double PadY,
                   long double EndY) {
    const long double V = Lead.V, T = Lead.T;
    if (V == T)
        Parts.Cylinder(T / 2, cBoardThickness, PadX, PadY, -cBoardThickness);
    else if (PadY == EndY)
        Parts.Block(CentredRectangle(PadX, PadY, T, V), -cBoardThickness, 0);
    else
        Parts.Block(CentredRectangle(PadX, PadY, V, T), -cBoardThickness, 0);
}

}  // namespace

int32_t Color3D(uint8_t R, uint8_t G, uint8_t B) { return R + G * 256 + B * 65536; }

bool ExtrudedBodyHeightsDrawable(long double StandoffHeight, long double OverallHeight) {
    const std::optional<int32_t> Standoff = TryMillimetresToCoord(RoundToGrid(StandoffHeight, 0.01L));
    const std::optional<int32_t> Overall = TryMillimetresToCoord(RoundUpToGrid(OverallHeight, 0.01L));
    if (!Standoff || !Overall) return false;
    try {
        CheckBodyHeights(StandoffHeight, OverallHeight, *Standoff, *Overall, "body");
    } catch (const EBodyFault&) {
        return false;
    }
    return true;
}

void DrawBodiesOf(std::vector<std::string> Columns, const std::function<void()>& Draw) {
    try {
        Draw();
    } catch (EBodyFault& Fault) {
        if (Fault.Columns().empty()) Fault.SetColumns(std::move(Columns));
        throw;
    }
}

std::vector<std::string> CylinderFaultColumns(long double Radius, std::vector<std::string> RadiusColumns,
                                              std::vector<std::string> HeightColumns) {
    return IsDrawableSize(Radius) ? std::move(HeightColumns) : std::move(RadiusColumns);
}

bool CreateModelBodyInComponent(const HostRef<host::IPCB_LibComponent>& Component,
                                host::TBoardSide Projection, TV6_Layer Layer, double X, double Y, double RotX,
                                double RotY, double RotZ, double Dz, const std::string& FileName) {
    const int32_t XCoord = LengthToCoord(X, "Model body X");
    const int32_t YCoord = LengthToCoord(Y, "Model body Y");
    const int32_t DzCoord = LengthToCoord(Dz, "Model body lift");
    const HostRef<host::IPCB_ComponentBody> Body =
        NewPcbObject<host::IPCB_ComponentBody>(host::eComponentBodyObject);
    Body->SetBodyProjection(Projection);
    Body->SetState_V7Layer(ToV7Layer(Layer));
    const HostRef<host::IPCB_Model> Model = Body->ModelFactory_FromFilename(FileName, false);
    // A body without its model would stay in the footprint as an empty shape beside the caller's
    // fall-back body.
    if (!Model) return false;
    Body->SetModel(Model);
    Body->ModelFactory_Destroy(Model);
    Body->MoveByXY(XCoord, YCoord);
    if (const HostRef<host::IPCB_Model> Placed = Body->Model()) Placed->SetState(RotX, RotY, RotZ, DzCoord);
    Component->AddPCBObject(Body);
    return true;
}

void CreateExtrudedBodyInComponent(const HostRef<host::IPCB_LibComponent>& Component,
                                   const std::vector<TPoint2f>& Points, long double StandoffHeight,
                                   long double OverallHeight, host::TBoardSide Projection, TV6_Layer Layer,
                                   uint8_t R, uint8_t G, uint8_t B) {
    AddExtruded(Component, PrepareExtruded(Points, StandoffHeight, OverallHeight), Projection, Layer,
                Color3D(R, G, B));
}

void CreateCylinderBodyInComponent(const HostRef<host::IPCB_LibComponent>& Component, long double Radius,
                                   long double Height, long double X, long double Y, long double Standoff,
                                   uint8_t R, uint8_t G, uint8_t B, host::TBoardSide Projection,
                                   TV6_Layer Layer) {
    // Lifted by the standoff, upright.
    AddCylinder(Component, PrepareCylinder(Radius, Height, X, Y, Standoff, Standoff), Color3D(R, G, B),
                Projection, Layer);
}

void CreateRotatedCylinderBodyInComponent(const HostRef<host::IPCB_LibComponent>& Component,
                                          long double Radius, long double Height, long double X,
                                          long double Y, long double Standoff, double RotX, double RotY,
                                          double RotZ, uint8_t R, uint8_t G, uint8_t B,
                                          host::TBoardSide Projection, TV6_Layer Layer) {
    TCylinderBody Prepared = PrepareCylinder(Radius, Height, X, Y, Standoff, Standoff - Radius);
    Prepared.RotX = RotX;
    Prepared.RotY = RotY;
    Prepared.RotZ = RotZ;
    AddCylinder(Component, Prepared, Color3D(R, G, B), Projection, Layer);
}

void CreateThroughHoleBodyInComponent(const HostRef<host::IPCB_LibComponent>& Component, int32_t Straight,
                                      TV6_Layer Layer, long double PadX, long double PadY, long double EndX,
                                      long double EndY, long double Height1, long double Height2,
                                      long double LeadSize, long double PinWidth, long double LeadWidth,
                                      long double LeadThickness) {
    const TLeadSizes Lead{LeadWidth != 0 ? LeadWidth : LeadSize + 0.1L,
                          PinWidth != 0 ? PinWidth : LeadSize * 0.8L,
                          LeadThickness != 0 ? LeadThickness : LeadSize * 0.3L};
    TLeadParts Parts;
    if (Straight == 0)
        AddBentLead(Parts, Lead, PadX, PadY, EndX, EndY, Height1, Height2);
    else if (Height1 > 0)
        AddStraightLead(Parts, Lead, PadX, PadY, EndX, EndY, Height1);
    AddPinInBoard(Parts, Lead, PadX, PadY, EndY);
    Parts.AddTo(Component, Layer);
}

bool IsModelExportFileName(const std::string& FileName) {
    const size_t Dot = FileName.rfind('.');
    if (Dot == std::string::npos) return false;
    const std::string_view Extension = std::string_view(FileName).substr(Dot);
    return SameText(Extension, ".STEP") || SameText(Extension, ".X_T");
}

std::string FootprintModelRequest(const std::string& LibraryFileName, const std::string& FootprintName) {
    TParameterList Request;
    Request.SetState_AddParameter("FILENAME", LibraryFileName);
    Request.SetState_AddParameter("FOOTPRINT", FootprintName);
    return Request.GetState();
}

bool ExportFootprintModelToFile(const std::string& FootprintName, const std::string& FileName) {
    if (!IsModelExportFileName(FileName)) return false;
    const HostRef<host::IPCB_ServerInterface> Server = RequirePcbServer();
    const HostRef<host::IPCB_Library> TemporaryLibrary = Server->CreatePCBLibrary();
    if (!TemporaryLibrary) return false;
    bool Result = false;
    try {
        const HostRef<host::IPCB_Board> Board = TemporaryLibrary->GetState_Board();
        if (Board) {
            const HostRef<host::IPCB_Component> Placed =
                NewPcbObject<host::IPCB_Component>(host::eComponentObject);
            Placed->SetState_Board(Board);
            Placed->SetState_Pattern(FootprintName);
            Result = Placed->LoadCompFromLibrary() && Placed->SaveModelToFile(FileName);
        }
    } catch (...) {
        Server->DestroyPCBLibrary(TemporaryLibrary);
        throw;
    }
    Server->DestroyPCBLibrary(TemporaryLibrary);
    return Result;
}

}  // namespace tessaly
