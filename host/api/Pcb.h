// The host's PCB server: libraries, components, primitives, bodies, models, painter, comparison.
// Every length is a host coordinate (TCoord); angles are degrees.
#pragma once

#include <cstdint>
#include <string>

#include "HostRef.h"
#include "PcbTypes.h"

namespace tessaly::host {

class IPCB_Board;
class IPCB_Library;
class IPCB_LibComponent;
class IPCB_Model;

class TESSALY_HOST_API IPCB_Contour : public virtual IUnknownInterface {
public:
    virtual void AddPoint(TCoord X, TCoord Y) = 0;
    virtual int32_t GetState_Count() = 0;
    virtual TCoord GetState_PointX(int32_t Index) = 0;
    virtual TCoord GetState_PointY(int32_t Index) = 0;
};

class TESSALY_HOST_API IPCB_Primitive : public virtual IUnknownInterface {
public:
    virtual TObjectId GetState_ObjectId() = 0;
    virtual void SetState_V7Layer(TV7_Layer Layer) = 0;
    virtual TV7_Layer GetState_V7Layer() = 0;
};

// Every primitive of the substitute host answers this second-version interface.
class TESSALY_HOST_API IPCB_Primitive2 : public virtual IUnknownInterface {
public:
    virtual void SetState_SolderMaskExpansion(double Value) = 0;
    virtual double GetState_SolderMaskExpansion() = 0;
    virtual void SetState_SolderMaskExpansionMode(TMaskExpansionMode Mode) = 0;
    virtual TMaskExpansionMode GetState_SolderMaskExpansionMode() = 0;
    virtual void SetState_PasteMaskExpansion(double Value) = 0;
    virtual double GetState_PasteMaskExpansion() = 0;
    virtual void SetState_PasteMaskExpansionMode(TMaskExpansionMode Mode) = 0;
    virtual TMaskExpansionMode GetState_PasteMaskExpansionMode() = 0;
};

class TESSALY_HOST_API IPCB_Text : public virtual IPCB_Primitive {
public:
    virtual void SetState_Text(const std::string& Text) = 0;
    virtual std::string GetState_Text() = 0;
    virtual void SetState_Width(TCoord Width) = 0;  // stroke width
    virtual TCoord GetState_Width() = 0;
    virtual void SetState_Size(TCoord Size) = 0;  // character height
    virtual TCoord GetState_Size() = 0;
    virtual void SetState_XLocation(TCoord X) = 0;
    virtual TCoord GetState_XLocation() = 0;
    virtual void SetState_YLocation(TCoord Y) = 0;
    virtual TCoord GetState_YLocation() = 0;
};

class TESSALY_HOST_API IPCB_Arc : public virtual IPCB_Primitive {
public:
    virtual void SetState_CenterX(TCoord X) = 0;
    virtual TCoord GetState_CenterX() = 0;
    virtual void SetState_CenterY(TCoord Y) = 0;
    virtual TCoord GetState_CenterY() = 0;
    virtual void SetState_Radius(TCoord R) = 0;
    virtual TCoord GetState_Radius() = 0;
    virtual void SetState_StartAngle(double Degrees) = 0;
    virtual double GetState_StartAngle() = 0;
    virtual void SetState_EndAngle(double Degrees) = 0;
    virtual double GetState_EndAngle() = 0;
    virtual void SetState_LineWidth(TCoord Width) = 0;
    virtual TCoord GetState_LineWidth() = 0;
};

class TESSALY_HOST_API IPCB_Pad : public virtual IPCB_Primitive {
public:
    virtual void SetState_TopShape(TShape Shape) = 0;
    virtual TShape GetState_TopShape() = 0;
    virtual void SetState_MidShape(TShape Shape) = 0;
    virtual TShape GetState_MidShape() = 0;
    virtual void SetState_BotShape(TShape Shape) = 0;
    virtual TShape GetState_BotShape() = 0;
    virtual void SetState_Rotation(double Degrees) = 0;
    virtual double GetState_Rotation() = 0;
    virtual void SetState_Name(const std::string& Name) = 0;
    virtual std::string GetState_Name() = 0;
    virtual void SetState_HoleSize(TCoord Size) = 0;  // 0 = surface pad
    virtual TCoord GetState_HoleSize() = 0;
    virtual void SetState_XLocation(TCoord X) = 0;
    virtual TCoord GetState_XLocation() = 0;
    virtual void SetState_YLocation(TCoord Y) = 0;
    virtual TCoord GetState_YLocation() = 0;
    virtual void SetState_TopXSize(TCoord V) = 0;
    virtual TCoord GetState_TopXSize() = 0;
    virtual void SetState_TopYSize(TCoord V) = 0;
    virtual TCoord GetState_TopYSize() = 0;
    virtual void SetState_MidXSize(TCoord V) = 0;
    virtual TCoord GetState_MidXSize() = 0;
    virtual void SetState_MidYSize(TCoord V) = 0;
    virtual TCoord GetState_MidYSize() = 0;
    virtual void SetState_BotXSize(TCoord V) = 0;
    virtual TCoord GetState_BotXSize() = 0;
    virtual void SetState_BotYSize(TCoord V) = 0;
    virtual TCoord GetState_BotYSize() = 0;
    virtual TV7_PadCache GetState_Cache() = 0;
    virtual void SetState_Cache(const TV7_PadCache& Cache) = 0;
};

class TESSALY_HOST_API IPCB_Via : public virtual IPCB_Primitive {
public:
    virtual void SetState_Size(TCoord Size) = 0;
    virtual TCoord GetState_Size() = 0;
    virtual void SetState_HoleSize(TCoord Size) = 0;
    virtual TCoord GetState_HoleSize() = 0;
    virtual void SetState_XLocation(TCoord X) = 0;
    virtual TCoord GetState_XLocation() = 0;
    virtual void SetState_YLocation(TCoord Y) = 0;
    virtual TCoord GetState_YLocation() = 0;
    virtual void SetState_IsTenting(bool On) = 0;
    virtual bool GetState_IsTenting() = 0;
    virtual void SetState_IsTenting_Top(bool On) = 0;
    virtual bool GetState_IsTenting_Top() = 0;
};

// A rectangle spanned by two corners given in any order.
class TESSALY_HOST_API IPCB_Fill : public virtual IPCB_Primitive {
public:
    virtual void SetState_X1Location(TCoord V) = 0;
    virtual TCoord GetState_X1Location() = 0;
    virtual void SetState_Y1Location(TCoord V) = 0;
    virtual TCoord GetState_Y1Location() = 0;
    virtual void SetState_X2Location(TCoord V) = 0;
    virtual TCoord GetState_X2Location() = 0;
    virtual void SetState_Y2Location(TCoord V) = 0;
    virtual TCoord GetState_Y2Location() = 0;
};

class TESSALY_HOST_API IPCB_Track : public virtual IPCB_Primitive {
public:
    virtual void SetState_X1(TCoord V) = 0;
    virtual TCoord GetState_X1() = 0;
    virtual void SetState_Y1(TCoord V) = 0;
    virtual TCoord GetState_Y1() = 0;
    virtual void SetState_X2(TCoord V) = 0;
    virtual TCoord GetState_X2() = 0;
    virtual void SetState_Y2(TCoord V) = 0;
    virtual TCoord GetState_Y2() = 0;
    virtual void SetState_Width(TCoord V) = 0;
    virtual TCoord GetState_Width() = 0;
};

// The outline is closed by the host; the first point is not repeated. The contour is copied.
class TESSALY_HOST_API IPCB_Region : public virtual IPCB_Primitive {
public:
    virtual void SetState_Kind(TRegionKind Kind) = 0;
    virtual TRegionKind GetState_Kind() = 0;
    virtual void SetOutlineContour(const HostRef<IPCB_Contour>& Contour) = 0;
    virtual HostRef<IPCB_Contour> GetOutlineContour() = 0;
};

class TESSALY_HOST_API IPCB_Model : public virtual IUnknownInterface {
public:
    // Rotations in degrees; Dz is the height of the model's lowest point.
    virtual void SetState(double RotX, double RotY, double RotZ, TCoord Dz) = 0;
    virtual T3DModelType GetState_ModelType() = 0;
    virtual double GetState_RotationX() = 0;
    virtual double GetState_RotationY() = 0;
    virtual double GetState_RotationZ() = 0;
    virtual TCoord GetState_Dz() = 0;
    virtual std::string GetState_FileName() = 0;  // empty unless loaded from a file
};

class TESSALY_HOST_API IPCB_ComponentBody : public virtual IPCB_Primitive {
public:
    virtual void SetBodyProjection(TBoardSide Side) = 0;
    virtual TBoardSide GetBodyProjection() = 0;
    virtual void SetState_Kind(TRegionKind Kind) = 0;
    virtual TRegionKind GetState_Kind() = 0;
    virtual void SetStandoffHeight(TCoord V) = 0;
    virtual TCoord GetStandoffHeight() = 0;
    virtual void SetOverallHeight(TCoord V) = 0;
    virtual TCoord GetOverallHeight() = 0;
    virtual void SetOutlineContour(const HostRef<IPCB_Contour>& Contour) = 0;
    virtual HostRef<IPCB_Contour> GetOutlineContour() = 0;
    // C = R + G * 256 + B * 65536.
    virtual void SetBodyColor3D(int32_t Color) = 0;
    virtual int32_t GetBodyColor3D() = 0;
    virtual HostRef<IPCB_Model> Model() = 0;
    // Copies the model and its state; the caller destroys its own model right after.
    virtual void SetModel(const HostRef<IPCB_Model>& Model) = 0;
    virtual HostRef<IPCB_Model> ModelFactory_FromFilename(const std::string& FileName, bool Watch) = 0;
    virtual HostRef<IPCB_Model> ModelFactory_CreateCylinder(TCoord Radius, TCoord Height, int32_t Color) = 0;
    virtual HostRef<IPCB_Model> ModelFactory_CreateExtruded(TCoord Standoff, TCoord Overall,
                                                            int32_t Color) = 0;
    virtual void ModelFactory_Destroy(const HostRef<IPCB_Model>& Model) = 0;
    virtual void MoveByXY(TCoord DX, TCoord DY) = 0;
    // Places the lower-left corner of the body's extent at (X, Y).
    virtual void MoveToXY(TCoord X, TCoord Y) = 0;
    // The box the body covers on the board, as the host draws its plan: its outline, else its
    // model's (a STEP model's solids, a lying cylinder's rectangle, a standing one's circle).
    // False, the box untouched, for a body of no plan.
    virtual bool GetState_Extent(TCoord& Left, TCoord& Bottom, TCoord& Right, TCoord& Top) = 0;
};

// A placed component, used only to export a footprint's 3D model.
class TESSALY_HOST_API IPCB_Component : public virtual IPCB_Primitive {
public:
    virtual void SetState_Board(const HostRef<IPCB_Board>& Board) = 0;
    // A footprint name, or "FILENAME=<library>|FOOTPRINT=<name>".
    virtual void SetState_Pattern(const std::string& Pattern) = 0;
    virtual bool LoadCompFromLibrary() = 0;
    virtual bool SaveModelToFile(const std::string& FileName) = 0;
};

class TESSALY_HOST_API IPCB_GroupIterator : public virtual IUnknownInterface {
public:
    virtual HostRef<IPCB_Primitive> FirstPCBObject() = 0;
    virtual HostRef<IPCB_Primitive> NextPCBObject() = 0;
};

class TESSALY_HOST_API IPCB_LibComponent : public virtual IUnknownInterface {
public:
    virtual void SetState_Pattern(const std::string& Name) = 0;
    virtual std::string GetState_Pattern() = 0;
    virtual void SetState_Board(const HostRef<IPCB_Board>& Board) = 0;
    virtual HostRef<IPCB_Board> GetState_Board() = 0;
    virtual void SetState_Description(const std::string& Text) = 0;
    virtual std::string GetState_Description() = 0;
    virtual void SetState_Height(TCoord Height) = 0;
    virtual TCoord GetState_Height() = 0;
    // The primitive becomes part of the footprint, in call order.
    virtual void AddPCBObject(const HostRef<IPCB_Primitive>& Primitive) = 0;
    virtual HostRef<IPCB_GroupIterator> GroupIterator_Create() = 0;
    virtual void GroupIterator_Destroy(const HostRef<IPCB_GroupIterator>& Iterator) = 0;
    // Ours: calls Visit(Context, Primitive, Kind, Layer) for each primitive in the iterator's order,
    // with its kind and layer, and holds no reference of its own to any: the checks read every
    // footprint of a batch so. Visit adds and removes no primitive. Not pure: by the iterator
    // where a component answers no better.
    using TPrimitiveVisit = void (*)(void* Context, IPCB_Primitive& Primitive, TObjectId Kind,
                                     TV7_Layer Layer);
    virtual void VisitPCBObjects(TPrimitiveVisit Visit, void* Context) {
        const HostRef<IPCB_GroupIterator> Iterator = GroupIterator_Create();
        for (HostRef<IPCB_Primitive> P = Iterator->FirstPCBObject(); P; P = Iterator->NextPCBObject())
            Visit(Context, *P, P->GetState_ObjectId(), P->GetState_V7Layer());
        GroupIterator_Destroy(Iterator);
    }
};

class TESSALY_HOST_API IPCB_LayerObject : public virtual IUnknownInterface {};

class TESSALY_HOST_API IPCB_MechanicalLayer : public virtual IPCB_LayerObject {
public:
    virtual void SetState_MechLayerEnabled(bool On) = 0;
    virtual bool GetState_MechLayerEnabled() = 0;
};

class TESSALY_HOST_API IPCB_LayerStack : public virtual IUnknownInterface {
public:
    // Argument: a classic layer number (TV6_Layer); mechanical layers 57..72 answer IPCB_MechanicalLayer.
    virtual HostRef<IPCB_LayerObject> LayerObject(uint8_t Layer) = 0;
};

class TESSALY_HOST_API IPCB_GraphicalView : public virtual IUnknownInterface {
public:
    virtual void ZoomBoard() = 0;
};

class TESSALY_HOST_API IPCB_Board : public virtual IUnknownInterface {
public:
    virtual TCoord GetState_XOrigin() = 0;
    virtual TCoord GetState_YOrigin() = 0;
    virtual std::string GetState_FileName() = 0;
    virtual HostRef<IPCB_LayerStack> GetState_LayerStack() = 0;
    virtual void SetState_LayerIsDisplayed(TV7_Layer Layer, bool On) = 0;
    virtual bool GetState_LayerIsDisplayed(TV7_Layer Layer) = 0;
    virtual void SetState_DisplayUnit(TUnit Unit) = 0;
    virtual TUnit GetState_DisplayUnit() = 0;
    virtual void SetState_DocumentHasChanged() = 0;
    virtual void ViewManager_FullUpdate() = 0;
    virtual void GraphicallyInvalidate() = 0;
    virtual HostRef<IPCB_GraphicalView> GetState_GraphicalView() = 0;
};

class TESSALY_HOST_API IPCB_LibraryIterator : public virtual IUnknownInterface {
public:
    virtual HostRef<IPCB_LibComponent> FirstPCBObject() = 0;
    virtual HostRef<IPCB_LibComponent> NextPCBObject() = 0;
};

class TESSALY_HOST_API IPCB_LibraryLoaderSaver : public virtual IUnknownInterface {
public:
    // False when the library could not be written; the host says why on the Messages panel.
    virtual bool SaveLibrary(const HostRef<IPCB_Library>& Library, const std::string& FileName) = 0;
    // Ours: as SaveLibrary, but why it failed (the file and the system's reason) is answered in
    // Failure, for the caller to say where it belongs, and not put on the Messages panel. Not pure,
    // so that test doubles need not answer it: theirs say it as SaveLibrary does.
    virtual bool TrySaveLibrary(const HostRef<IPCB_Library>& Library, const std::string& FileName,
                                std::string& Failure) {
        Failure.clear();
        return SaveLibrary(Library, FileName);
    }
};

class TESSALY_HOST_API IPCB_Library : public virtual IUnknownInterface {
public:
    virtual HostRef<IPCB_Board> GetState_Board() = 0;
    HostRef<IPCB_Board> Board() { return GetState_Board(); }
    virtual bool RegisterComponent(const HostRef<IPCB_LibComponent>& Component) = 0;
    virtual void SetState_CurrentComponent(const HostRef<IPCB_LibComponent>& Component) = 0;
    virtual HostRef<IPCB_LibComponent> GetState_CurrentComponent() = 0;
    virtual void SetCurrentComponentReference(TCoord X, TCoord Y) = 0;
    // Names compare ignoring ASCII letter case.
    virtual HostRef<IPCB_LibComponent> GetComponentByName(const std::string& Name) = 0;
    virtual void RemoveComponent(const HostRef<IPCB_LibComponent>& Component) = 0;
    virtual bool DeRegisterComponent(const HostRef<IPCB_LibComponent>& Component) = 0;
    virtual bool GetState_IsSingleComponentMode() = 0;
    virtual HostRef<IPCB_LibraryLoaderSaver> LibraryLoaderSaver_Create() = 0;
    virtual void LibraryLoaderSaver_Destroy(const HostRef<IPCB_LibraryLoaderSaver>& LoaderSaver) = 0;
    virtual HostRef<IPCB_LibraryIterator> LibraryIterator_Create() = 0;
    virtual void LibraryIterator_Destroy(const HostRef<IPCB_LibraryIterator>& Iterator) = 0;
    // Ours: the library's file is FileName in the folder open as the descriptor Folder (the host
    // keeps a copy of it), and Path is that file's name. From then on the footprints written out
    // go into that folder, and a save of the library to Path (IPCB_LibraryLoaderSaver) makes its
    // temporary file and rename there, following no link: a folder swapped for a link once the
    // caller opened it leads nothing elsewhere. Not pure, so that test doubles need not answer it.
    virtual void SetState_FileFolder(int /*Folder*/, const std::string& /*FileName*/,
                                     const std::string& /*Path*/) {}
};

// ---- Painter: a host form that the plug-in embeds in its own panel. ----

class TESSALY_HOST_API IExternalFormHolder : public virtual IUnknownInterface {
public:
    // The holder's window: a QWidget* in our port, or null.
    virtual int32_t GetParentWindow(void*& Window) = 0;                          // 69
    virtual int32_t SetDialogHandle(std::uintptr_t Handle) = 0;                  // 70
    virtual int32_t UpdateCaption() = 0;                                         // 71
    virtual int32_t SupportsService(const std::string& Name, bool& Result) = 0;  // 1023
};

struct TFormBounds {
    int32_t Left = 0, Top = 0, Width = 0, Height = 0;
};

class TESSALY_HOST_API IExternalForm : public virtual IUnknownInterface {
public:
    virtual void SetParentWindow(const HostRef<IExternalFormHolder>& Holder) = 0;
    virtual void ParentWindowCreated() = 0;
    virtual void ParentWindowDestroyed() = 0;
    virtual TFormBounds GetBounds() = 0;
    virtual std::string GetCaption() = 0;
    virtual std::uintptr_t GetHandle() = 0;
    virtual void Hide() = 0;
    virtual void SetBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) = 0;
    virtual void SetFocus() = 0;
    virtual void Show() = 0;
    virtual void FocusFirstTabStop() = 0;
};

class TESSALY_HOST_API IPCB_ComponentPainterView : public virtual IUnknownInterface {
public:
    // Copies what it draws: the component is destroyed right after.
    virtual void SetComponentByHandle_1(const HostRef<IPCB_LibComponent>& Component) = 0;
};

// The painter's window names by this property the extent of the component it draws, in host units
// (a QSizeF; invalid while it draws none), so that its owner may give it a place of its shape.
inline constexpr const char* cDrawingSpanProperty = "drawingSpan";

class TESSALY_HOST_API IPCB_GroupComparisionResult : public virtual IUnknownInterface {
public:
    virtual bool GetGroupFootprintsMatch() = 0;
};

class TESSALY_HOST_API IPCB_PrimitiveComparator : public virtual IUnknownInterface {
public:
    virtual HostRef<IPCB_GroupComparisionResult> CompareGroups(const HostRef<IPCB_LibComponent>& A,
                                                               const HostRef<IPCB_LibComponent>& B,
                                                               const TLayerSet& Layers, const void* Reserved,
                                                               int32_t Arg1, int32_t Arg2,
                                                               const std::string& Arg3,
                                                               const std::string& Arg4) = 0;
};

class TESSALY_HOST_API IPCB_LayerSetUtils : public virtual IUnknownInterface {
public:
    virtual TLayerSet AllLayers() = 0;
};

class TESSALY_HOST_API IPCB_ServerInterface : public virtual IUnknownInterface {
public:
    // A new free object of that kind (pad answers IPCB_Pad, IPCB_Primitive, IPCB_Primitive2 ...).
    virtual HostRef<IPCB_Primitive> PCBObjectFactory(TObjectId Kind, TDimensionKind Dimension,
                                                     TObjectCreationMode Mode) = 0;
    virtual HostRef<IPCB_Contour> PCBContourFactory() = 0;
    virtual HostRef<IPCB_LibComponent> CreatePCBLibComp() = 0;
    virtual void DestroyPCBLibComp(const HostRef<IPCB_LibComponent>& Component) = 0;
    virtual HostRef<IPCB_Library> CreatePCBLibrary() = 0;
    virtual void DestroyPCBLibrary(const HostRef<IPCB_Library>& Library) = 0;
    virtual HostRef<IPCB_Library> GetPCBLibraryByPath(const std::string& Path) = 0;
    virtual HostRef<IPCB_Library> GetCurrentPCBLibrary() = 0;
    virtual HostRef<IPCB_Library> LoadPCBLibraryFromFile(const std::string& FileName) = 0;
    // Held as IExternalForm; the same object answers IPCB_ComponentPainterView.
    virtual HostRef<IExternalForm> CreateComponentPainter() = 0;
    virtual HostRef<IPCB_PrimitiveComparator> PrimitiveComparator() = 0;
    virtual HostRef<IPCB_LayerSetUtils> LayerSet() = 0;
};

}  // namespace tessaly::host
