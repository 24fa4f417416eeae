// The in-memory PCB objects of the substitute host: primitives, bodies and models, footprints
// (library components), boards with their layer stacks, and libraries.
//
// Every primitive lists its properties once, in a template walked by any visitor (VisitFields) and,
// for saving, by the text writer directly (WriteFields); the file format, the text listing, the
// comparison and the copies all walk that one list, so a property added there is saved, shown and
// compared without further code.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/api/Pcb.h"
#include "host/files/FileSystem.h"
#include "host/src/HostSupport.h"
#include "host/src/PrimitiveFields.h"
#include "host/src/PrimitivePool.h"

namespace tessaly::hostimpl {

using host::HostRef;
using host::TCoord;

// Our object as a host wrapper of any interface it implements: `return Ref(FBoard);`.
template <class T>
struct TRefOf {
    std::shared_ptr<T> Object;
    template <class I>
    operator HostRef<I>() const {
        return HostRef<I>(std::shared_ptr<I>(Object));
    }
};
template <class T>
TRefOf<T> Ref(std::shared_ptr<T> Object) {
    return {std::move(Object)};
}

// Adds a shift to a coordinate; a result outside the 32-bit range raises HostError.
TCoord ShiftCoord(TCoord Value, int64_t Delta);

class TContour : public host::IPCB_Contour {
public:
    TContour() = default;
    explicit TContour(std::vector<TPoint> Points) : FPoints(std::move(Points)) {}
    void AddPoint(TCoord X, TCoord Y) override {
        // Room for a rectangle or an octagon at once: bodies are outlined point by point, many a
        // footprint, and growing from nothing costs a block for each doubling.
        if (FPoints.capacity() == 0) FPoints.reserve(8);
        FPoints.push_back({X, Y});
    }
    int32_t GetState_Count() override { return static_cast<int32_t>(FPoints.size()); }
    TCoord GetState_PointX(int32_t Index) override;
    TCoord GetState_PointY(int32_t Index) override;
    const std::vector<TPoint>& Points() const { return FPoints; }

private:
    std::vector<TPoint> FPoints;
};

// The points of any contour (ours or not); empty for an empty wrapper.
std::vector<TPoint> ContourPoints(const HostRef<host::IPCB_Contour>& Contour);

// Base of every primitive: layer and mask expansions, the shared part of the property list.
class TPrimitive : public virtual host::IPCB_Primitive, public virtual host::IPCB_Primitive2 {
public:
    explicit TPrimitive(host::TObjectId Kind) : FKind(Kind) {}

    host::TObjectId GetState_ObjectId() override { return FKind; }
    // The same, without a call through the interface.
    host::TObjectId Kind() const { return FKind; }
    host::TV7_Layer Layer() const { return FLayer; }
    void SetState_V7Layer(host::TV7_Layer Layer) override { FLayer = Layer; }
    host::TV7_Layer GetState_V7Layer() override { return FLayer; }
    void SetState_SolderMaskExpansion(double Value) override { FSolderMaskExpansion = Value; }
    double GetState_SolderMaskExpansion() override { return FSolderMaskExpansion; }
    void SetState_SolderMaskExpansionMode(host::TMaskExpansionMode Mode) override { FSolderMaskMode = Mode; }
    host::TMaskExpansionMode GetState_SolderMaskExpansionMode() override { return FSolderMaskMode; }
    void SetState_PasteMaskExpansion(double Value) override { FPasteMaskExpansion = Value; }
    double GetState_PasteMaskExpansion() override { return FPasteMaskExpansion; }
    void SetState_PasteMaskExpansionMode(host::TMaskExpansionMode Mode) override { FPasteMaskMode = Mode; }
    host::TMaskExpansionMode GetState_PasteMaskExpansionMode() override { return FPasteMaskMode; }

    // Every property, the shared ones first.
    void VisitFields(IFieldVisitor& Visitor);
    // The same, appended as text: the one list, without a call per field.
    void WriteFields(TFieldWriter& Writer);
    virtual std::shared_ptr<TPrimitive> Clone() const = 0;
    virtual void MoveBy(int64_t DX, int64_t DY) = 0;

    // Set when the primitive goes into a component's list (a copy keeps it): one that never went
    // is in no list, and a component adds it without searching its list for it.
    bool Listed = false;

protected:
    // Each kind defines both through the one template of its fields.
    virtual void VisitOwnFields(IFieldVisitor& Visitor) = 0;
    virtual void WriteOwnFields(TFieldWriter& Writer) = 0;

private:
    template <class TVisitor>
    void SharedFields(TVisitor& Visitor);

private:
    host::TObjectId FKind;
    host::TV7_Layer FLayer{};
    double FSolderMaskExpansion = 0;
    host::TMaskExpansionMode FSolderMaskMode = host::eMaskExpansionMode_Rule;
    double FPasteMaskExpansion = 0;
    host::TMaskExpansionMode FPasteMaskMode = host::eMaskExpansionMode_Rule;
};

class TText : public TPrimitive, public host::IPCB_Text {
public:
    TText() : TPrimitive(host::eTextObject) {}
    void SetState_Text(const std::string& Text) override { FText = Text; }
    std::string GetState_Text() override { return FText; }
    void SetState_Width(TCoord Width) override { FWidth = Width; }
    TCoord GetState_Width() override { return FWidth; }
    void SetState_Size(TCoord Size) override { FSize = Size; }
    TCoord GetState_Size() override { return FSize; }
    void SetState_XLocation(TCoord X) override { FX = X; }
    TCoord GetState_XLocation() override { return FX; }
    void SetState_YLocation(TCoord Y) override { FY = Y; }
    TCoord GetState_YLocation() override { return FY; }
    std::shared_ptr<TPrimitive> Clone() const override { return MakePooled<TText>(*this); }
    void MoveBy(int64_t DX, int64_t DY) override;

protected:
    void VisitOwnFields(IFieldVisitor& Visitor) override;
    void WriteOwnFields(TFieldWriter& Writer) override;

private:
    template <class TVisitor>
    void Fields(TVisitor& Visitor);

    std::string FText;
    TCoord FWidth = 100000, FSize = 600000, FX = 0, FY = 0;
};

class TArc : public TPrimitive, public host::IPCB_Arc {
public:
    TArc() : TPrimitive(host::eArcObject) {}
    void SetState_CenterX(TCoord X) override { FCenterX = X; }
    TCoord GetState_CenterX() override { return FCenterX; }
    void SetState_CenterY(TCoord Y) override { FCenterY = Y; }
    TCoord GetState_CenterY() override { return FCenterY; }
    void SetState_Radius(TCoord R) override { FRadius = R; }
    TCoord GetState_Radius() override { return FRadius; }
    void SetState_StartAngle(double Degrees) override { FStartAngle = Degrees; }
    double GetState_StartAngle() override { return FStartAngle; }
    void SetState_EndAngle(double Degrees) override { FEndAngle = Degrees; }
    double GetState_EndAngle() override { return FEndAngle; }
    void SetState_LineWidth(TCoord Width) override { FLineWidth = Width; }
    TCoord GetState_LineWidth() override { return FLineWidth; }
    std::shared_ptr<TPrimitive> Clone() const override { return MakePooled<TArc>(*this); }
    void MoveBy(int64_t DX, int64_t DY) override;

protected:
    void VisitOwnFields(IFieldVisitor& Visitor) override;
    void WriteOwnFields(TFieldWriter& Writer) override;

private:
    template <class TVisitor>
    void Fields(TVisitor& Visitor);

    TCoord FCenterX = 0, FCenterY = 0, FRadius = 0;
    double FStartAngle = 0, FEndAngle = 360;
    TCoord FLineWidth = 100000;
};

class TPad : public TPrimitive, public host::IPCB_Pad {
public:
    TPad() : TPrimitive(host::ePadObject) {}
    void SetState_TopShape(host::TShape Shape) override { FTopShape = Shape; }
    host::TShape GetState_TopShape() override { return FTopShape; }
    void SetState_MidShape(host::TShape Shape) override { FMidShape = Shape; }
    host::TShape GetState_MidShape() override { return FMidShape; }
    void SetState_BotShape(host::TShape Shape) override { FBotShape = Shape; }
    host::TShape GetState_BotShape() override { return FBotShape; }
    void SetState_Rotation(double Degrees) override { FRotation = Degrees; }
    double GetState_Rotation() override { return FRotation; }
    void SetState_Name(const std::string& Name) override { FName = Name; }
    std::string GetState_Name() override { return FName; }
    void SetState_HoleSize(TCoord Size) override { FHoleSize = Size; }
    TCoord GetState_HoleSize() override { return FHoleSize; }
    void SetState_XLocation(TCoord X) override { FX = X; }
    TCoord GetState_XLocation() override { return FX; }
    void SetState_YLocation(TCoord Y) override { FY = Y; }
    TCoord GetState_YLocation() override { return FY; }
    void SetState_TopXSize(TCoord V) override { FTopXSize = V; }
    TCoord GetState_TopXSize() override { return FTopXSize; }
    void SetState_TopYSize(TCoord V) override { FTopYSize = V; }
    TCoord GetState_TopYSize() override { return FTopYSize; }
    void SetState_MidXSize(TCoord V) override { FMidXSize = V; }
    TCoord GetState_MidXSize() override { return FMidXSize; }
    void SetState_MidYSize(TCoord V) override { FMidYSize = V; }
    TCoord GetState_MidYSize() override { return FMidYSize; }
    void SetState_BotXSize(TCoord V) override { FBotXSize = V; }
    TCoord GetState_BotXSize() override { return FBotXSize; }
    void SetState_BotYSize(TCoord V) override { FBotYSize = V; }
    TCoord GetState_BotYSize() override { return FBotYSize; }
    host::TV7_PadCache GetState_Cache() override { return FCache; }
    void SetState_Cache(const host::TV7_PadCache& Cache) override { FCache = Cache; }
    std::shared_ptr<TPrimitive> Clone() const override { return MakePooled<TPad>(*this); }
    void MoveBy(int64_t DX, int64_t DY) override;

protected:
    void VisitOwnFields(IFieldVisitor& Visitor) override;
    void WriteOwnFields(TFieldWriter& Writer) override;

private:
    template <class TVisitor>
    void Fields(TVisitor& Visitor);

    host::TShape FTopShape = host::eRounded, FMidShape = host::eRounded, FBotShape = host::eRounded;
    double FRotation = 0;
    std::string FName;
    TCoord FHoleSize = 0, FX = 0, FY = 0;
    TCoord FTopXSize = 600000, FTopYSize = 600000, FMidXSize = 600000, FMidYSize = 600000;
    TCoord FBotXSize = 600000, FBotYSize = 600000;
    host::TV7_PadCache FCache;  // a new pad: solder 40000, paste 0, not manual
};

class TVia : public TPrimitive, public host::IPCB_Via {
public:
    TVia() : TPrimitive(host::eViaObject) {}
    void SetState_Size(TCoord Size) override { FSize = Size; }
    TCoord GetState_Size() override { return FSize; }
    void SetState_HoleSize(TCoord Size) override { FHoleSize = Size; }
    TCoord GetState_HoleSize() override { return FHoleSize; }
    void SetState_XLocation(TCoord X) override { FX = X; }
    TCoord GetState_XLocation() override { return FX; }
    void SetState_YLocation(TCoord Y) override { FY = Y; }
    TCoord GetState_YLocation() override { return FY; }
    void SetState_IsTenting(bool On) override { FTenting = On; }
    bool GetState_IsTenting() override { return FTenting; }
    void SetState_IsTenting_Top(bool On) override { FTentingTop = On; }
    bool GetState_IsTenting_Top() override { return FTentingTop; }
    std::shared_ptr<TPrimitive> Clone() const override { return MakePooled<TVia>(*this); }
    void MoveBy(int64_t DX, int64_t DY) override;

protected:
    void VisitOwnFields(IFieldVisitor& Visitor) override;
    void WriteOwnFields(TFieldWriter& Writer) override;

private:
    template <class TVisitor>
    void Fields(TVisitor& Visitor);

    TCoord FSize = 500000, FHoleSize = 280000, FX = 0, FY = 0;
    bool FTenting = false, FTentingTop = false;
};

class TFill : public TPrimitive, public host::IPCB_Fill {
public:
    TFill() : TPrimitive(host::eFillObject) {}
    void SetState_X1Location(TCoord V) override { FX1 = V; }
    TCoord GetState_X1Location() override { return FX1; }
    void SetState_Y1Location(TCoord V) override { FY1 = V; }
    TCoord GetState_Y1Location() override { return FY1; }
    void SetState_X2Location(TCoord V) override { FX2 = V; }
    TCoord GetState_X2Location() override { return FX2; }
    void SetState_Y2Location(TCoord V) override { FY2 = V; }
    TCoord GetState_Y2Location() override { return FY2; }
    std::shared_ptr<TPrimitive> Clone() const override { return MakePooled<TFill>(*this); }
    void MoveBy(int64_t DX, int64_t DY) override;

protected:
    void VisitOwnFields(IFieldVisitor& Visitor) override;
    void WriteOwnFields(TFieldWriter& Writer) override;

private:
    template <class TVisitor>
    void Fields(TVisitor& Visitor);

    TCoord FX1 = 0, FY1 = 0, FX2 = 0, FY2 = 0;
};

class TTrack : public TPrimitive, public host::IPCB_Track {
public:
    TTrack() : TPrimitive(host::eTrackObject) {}
    void SetState_X1(TCoord V) override { FX1 = V; }
    TCoord GetState_X1() override { return FX1; }
    void SetState_Y1(TCoord V) override { FY1 = V; }
    TCoord GetState_Y1() override { return FY1; }
    void SetState_X2(TCoord V) override { FX2 = V; }
    TCoord GetState_X2() override { return FX2; }
    void SetState_Y2(TCoord V) override { FY2 = V; }
    TCoord GetState_Y2() override { return FY2; }
    void SetState_Width(TCoord V) override { FWidth = V; }
    TCoord GetState_Width() override { return FWidth; }
    std::shared_ptr<TPrimitive> Clone() const override { return MakePooled<TTrack>(*this); }
    void MoveBy(int64_t DX, int64_t DY) override;

protected:
    void VisitOwnFields(IFieldVisitor& Visitor) override;
    void WriteOwnFields(TFieldWriter& Writer) override;

private:
    template <class TVisitor>
    void Fields(TVisitor& Visitor);

    TCoord FX1 = 0, FY1 = 0, FX2 = 0, FY2 = 0, FWidth = 100000;
};

class TRegion : public TPrimitive, public host::IPCB_Region {
public:
    TRegion() : TPrimitive(host::eRegionObject) {}
    void SetState_Kind(host::TRegionKind Kind) override { FRegionKind = Kind; }
    host::TRegionKind GetState_Kind() override { return FRegionKind; }
    void SetOutlineContour(const HostRef<host::IPCB_Contour>& Contour) override;
    HostRef<host::IPCB_Contour> GetOutlineContour() override;
    std::shared_ptr<TPrimitive> Clone() const override { return MakePooled<TRegion>(*this); }
    void MoveBy(int64_t DX, int64_t DY) override;

protected:
    void VisitOwnFields(IFieldVisitor& Visitor) override;
    void WriteOwnFields(TFieldWriter& Writer) override;

private:
    template <class TVisitor>
    void Fields(TVisitor& Visitor);

    host::TRegionKind FRegionKind = host::eRegionKind_Copper;
    std::vector<TPoint> FOutline;  // closed by the host: the first point is not repeated
};

struct TModelData {
    host::T3DModelType Type = host::e3DModelType_Generic;
    double RotationX = 0, RotationY = 0, RotationZ = 0;
    TCoord Dz = 0;
    std::string FileName;              // generic models: the file the model was loaded from
    TPackedModel Packed;               // generic models: that file's bytes, held by the body
    TCoord Radius = 0, Height = 0;     // cylinders
    TCoord Standoff = 0, Overall = 0;  // extruded models
    int32_t Color = 0;
};

class TModel : public host::IPCB_Model {
public:
    TModel() = default;
    explicit TModel(TModelData Data) : FData(std::move(Data)) {}
    void SetState(double RotX, double RotY, double RotZ, TCoord Dz) override;
    host::T3DModelType GetState_ModelType() override { return FData.Type; }
    double GetState_RotationX() override { return FData.RotationX; }
    double GetState_RotationY() override { return FData.RotationY; }
    double GetState_RotationZ() override { return FData.RotationZ; }
    TCoord GetState_Dz() override { return FData.Dz; }
    std::string GetState_FileName() override { return FData.FileName; }
    TModelData& Data() { return FData; }
    const TModelData& Data() const { return FData; }

private:
    TModelData FData;
};

class TComponentBody : public TPrimitive, public host::IPCB_ComponentBody {
public:
    TComponentBody() : TPrimitive(host::eComponentBodyObject) {}
    TComponentBody(const TComponentBody& Other);

    void SetBodyProjection(host::TBoardSide Side) override { FProjection = Side; }
    host::TBoardSide GetBodyProjection() override { return FProjection; }
    void SetState_Kind(host::TRegionKind Kind) override { FRegionKind = Kind; }
    host::TRegionKind GetState_Kind() override { return FRegionKind; }
    void SetStandoffHeight(TCoord V) override { FStandoff = V; }
    TCoord GetStandoffHeight() override { return FStandoff; }
    void SetOverallHeight(TCoord V) override { FOverall = V; }
    TCoord GetOverallHeight() override { return FOverall; }
    void SetOutlineContour(const HostRef<host::IPCB_Contour>& Contour) override;
    HostRef<host::IPCB_Contour> GetOutlineContour() override;
    bool GetState_Extent(TCoord& Left, TCoord& Bottom, TCoord& Right, TCoord& Top) override;
    void SetBodyColor3D(int32_t Color) override { FColor = Color; }
    int32_t GetBodyColor3D() override { return FColor; }
    HostRef<host::IPCB_Model> Model() override;
    void SetModel(const HostRef<host::IPCB_Model>& Model) override;
    HostRef<host::IPCB_Model> ModelFactory_FromFilename(const std::string& FileName, bool Watch) override;
    HostRef<host::IPCB_Model> ModelFactory_CreateCylinder(TCoord Radius, TCoord Height,
                                                          int32_t Color) override;
    HostRef<host::IPCB_Model> ModelFactory_CreateExtruded(TCoord Standoff, TCoord Overall,
                                                          int32_t Color) override;
    void ModelFactory_Destroy(const HostRef<host::IPCB_Model>&) override {}
    void MoveByXY(TCoord DX, TCoord DY) override { MoveBy(DX, DY); }
    void MoveToXY(TCoord X, TCoord Y) override;

    std::shared_ptr<TPrimitive> Clone() const override { return MakePooled<TComponentBody>(*this); }
    void MoveBy(int64_t DX, int64_t DY) override;

    // As stored, for drawing: the outline, the model's reference point and the model.
    const std::vector<TPoint>& Outline() const { return FOutline; }
    TPoint Location() const { return {FLocationX, FLocationY}; }
    const std::shared_ptr<TModel>& ModelObject() const { return FModel; }

protected:
    void VisitOwnFields(IFieldVisitor& Visitor) override;
    void WriteOwnFields(TFieldWriter& Writer) override;

private:
    template <class TVisitor>
    void Fields(TVisitor& Visitor);

    host::TBoardSide FProjection = host::eBoardSide_Top;
    host::TRegionKind FRegionKind = host::eRegionKind_Copper;
    TCoord FStandoff = 0, FOverall = 0;
    std::vector<TPoint> FOutline;
    int32_t FColor = 0x808080;              // the host's grey
    TCoord FLocationX = 0, FLocationY = 0;  // the model's reference point (a cylinder's centre)
    std::shared_ptr<TModel> FModel;         // none for a new body
};

class TLibComponent;

// A placed component, used to find a footprint and export its 3D model.
class TPlacedComponent : public TPrimitive, public host::IPCB_Component {
public:
    // Finds a footprint by its pattern text; set by the PCB server.
    using TResolver = std::function<std::shared_ptr<TLibComponent>(const std::string& Pattern)>;
    // Writes a footprint's 3D model to a file; set by the PCB server.
    using TModelWriter = std::function<bool(TLibComponent& Footprint, const std::string& FileName)>;

    TPlacedComponent() : TPrimitive(host::eComponentObject) {}
    void SetResolver(TResolver Resolver) { FResolver = std::move(Resolver); }
    void SetModelWriter(TModelWriter Writer) { FModelWriter = std::move(Writer); }
    void SetState_Board(const HostRef<host::IPCB_Board>& Board) override { FBoard = Board; }
    void SetState_Pattern(const std::string& Pattern) override { FPattern = Pattern; }
    bool LoadCompFromLibrary() override;
    // The loaded footprint's 3D model, by the model writer; false before a footprint was loaded.
    bool SaveModelToFile(const std::string& FileName) override;
    const std::shared_ptr<TLibComponent>& LoadedFootprint() const { return FLoaded; }

    std::shared_ptr<TPrimitive> Clone() const override { return MakePooled<TPlacedComponent>(*this); }
    void MoveBy(int64_t, int64_t) override {}

protected:
    void VisitOwnFields(IFieldVisitor& Visitor) override;
    void WriteOwnFields(TFieldWriter& Writer) override;

private:
    template <class TVisitor>
    void Fields(TVisitor& Visitor);

    TResolver FResolver;
    TModelWriter FModelWriter;
    HostRef<host::IPCB_Board> FBoard;
    std::string FPattern;
    std::shared_ptr<TLibComponent> FLoaded;
};

// A new free primitive of that kind; HostError for a kind this host does not make.
std::shared_ptr<TPrimitive> MakePrimitive(host::TObjectId Kind);

class TLibrary;

// A component's primitives. Their block comes from the primitive slabs: grown in the general heap,
// a component's list would be a block of a kilobyte or more per footprint, and each such block has
// the heap sort all its small freed blocks again.
using TPrimitiveList =
    std::vector<std::shared_ptr<TPrimitive>, TPrimitiveAllocator<std::shared_ptr<TPrimitive>>>;

class TLibComponent;

// The primitives a component held as the iterator was made, in their order. Those of a component
// that a shared pointer owns are read from its list in place: the drawn checks go through every
// footprint, and a copy of the list would count every primitive's holders up and down again.
// A component can only gain primitives, and the ones it gains after are not listed.
class TGroupIterator : public host::IPCB_GroupIterator {
public:
    TGroupIterator(std::shared_ptr<TLibComponent> Component, size_t Count)
        : FComponent(std::move(Component)), FCount(Count) {}
    explicit TGroupIterator(TPrimitiveList Items) : FItems(std::move(Items)), FCount(FItems.size()) {}
    HostRef<host::IPCB_Primitive> FirstPCBObject() override;
    HostRef<host::IPCB_Primitive> NextPCBObject() override;

private:
    std::shared_ptr<TLibComponent> FComponent;
    TPrimitiveList FItems;  // a copy, of a component no shared pointer owns
    size_t FCount = 0;
    size_t FNext = 0;
};

// The components of a library by name, letter case folded as names are compared: a look-up finds
// the first one of a name in the components' order, as a scan would. Batches ask for every
// footprint's name, so a scan would cost the square of the footprints. One block of slots, each a
// component and the hash of its name, and no node, key or list of its own for any name: a library
// of many thousand footprints spends some 20 to 45 bytes a footprint on it. The components are the
// library's; the index only points at them, and each is taken out before it goes.
class TComponentNameIndex {
public:
    // Files the component under its name.
    void Add(TLibComponent& Component);
    // False when the component is not filed under Name.
    bool Remove(const TLibComponent& Component, std::string_view Name);
    bool Contains(const TLibComponent& Component) const;
    // The first component of that name by Sequence, or null.
    TLibComponent* First(std::string_view Name) const;

private:
    struct TSlot {
        TLibComponent* Component = nullptr;  // null: free
        uint64_t Hash = 0;
    };
    // The slot of Component filed under a name of that hash, or the size of FSlots.
    size_t Find(const TLibComponent& Component, uint64_t Hash) const;
    void Grow();
    std::vector<TSlot> FSlots;  // a power of two of them, at most three quarters in use
    size_t FCount = 0;
};

// The primitives of a large component, each once, by their addresses: open addressing in one
// block (a set with a node per primitive costs an allocation and a node's memory for each).
class TPrimitiveSet {
public:
    size_t Size() const { return FCount; }
    // True when Primitive was not in the set.
    bool Insert(const TPrimitive* Primitive);

private:
    std::vector<const TPrimitive*, TPrimitiveAllocator<const TPrimitive*>>
        FSlots;  // a power of two of them, at most half in use; null: free
    size_t FCount = 0;
};

// The finished footprints of a library as their file lines, in a temporary file of their own that
// goes when the last of them does: a library of many thousand footprints (a list of ball grids)
// keeps in memory only the footprint being drawn. Until the file can be made or written, the lines
// stay in memory; nothing is lost.
class TFootprintSpool {
public:
    // The file goes into the library's folder, so that saving copies within one disk: OpenFolder
    // when given, else Folder; where neither can hold it, into the temporary folder. It starts
    // with Header, the library's lines before its footprints as they are now: when they are the
    // same at the save and every footprint was written out in order, the spool becomes the
    // library's file.
    TFootprintSpool(std::string Folder, std::shared_ptr<const TFolderHandle> OpenFolder,
                    std::string_view Header);
    ~TFootprintSpool();
    TFootprintSpool(const TFootprintSpool&) = delete;
    TFootprintSpool& operator=(const TFootprintSpool&) = delete;

    // Lines are written straight through Writer() at the end, then Appended() ends them.
    TFieldWriter& Writer() { return FWriter; }
    // Bytes written so far: where the next lines start.
    uint64_t Size() const { return FOnFile + FWriter.Written().size(); }
    void Appended();
    // Hands the bytes [Offset, Offset + Bytes) to Sink, in pieces; raises HostError when the
    // file cannot be read.
    void Read(uint64_t Offset, uint64_t Bytes, const std::function<void(std::string_view)>& Sink);
    // Appends those bytes to File, from file to file where they are in the file already.
    void CopyTo(uint64_t Offset, uint64_t Bytes, TAtomicFileWriter& File);

    const std::string& Header() const { return FHeader; }
    // What was written becomes the file Target, replacing it as a save does (see
    // TAtomicFileWriter::CommitNameless); nothing more may be written then. False when it cannot.
    bool BecomeFile(const TFileTarget& Target, std::string& Leftover);

private:
    void Flush();
    std::string FFolder;
    std::shared_ptr<const TFolderHandle> FOpenFolder;
    std::string FHeader;
    int FFile = -1;
    bool FInFolder = false;    // the file is in FFolder, on the library's disk
    bool FFileFailed = false;  // then everything stays in FPending
    bool FBecameFile = false;  // the library's file now: nothing more is written to it
    uint64_t FOnFile = 0;      // bytes in the file; those after them are in FPending
    std::string FPending;
    TFieldWriter FWriter{FPending};  // writes FPending, which it keeps longer than what it holds
    // A piece of the file read ahead: a library is saved footprint by footprint, in order.
    std::string FWindow;
    uint64_t FWindowStart = 0;
};

// Where a component's primitives were written out to; no Spool while they are in memory.
struct TSpilledLines {
    std::shared_ptr<TFootprintSpool> Spool;
    uint64_t Offset = 0, Bytes = 0;
    // The component's own line just before Offset, written with them; 0 once its name,
    // description or height changed, or when there is none.
    uint64_t Header = 0;
};

// A footprint. Once written out (SpillTo) it keeps in memory only its name, height and place in
// the spool: its primitives and its description, which its own line there holds, are read back
// when asked for. A library of many thousand footprints holds little more than their names.
class TLibComponent : public host::IPCB_LibComponent, public std::enable_shared_from_this<TLibComponent> {
public:
    // The name of a component in a library is filed anew in the library's name index.
    void SetState_Pattern(const std::string& Name) override;
    std::string GetState_Pattern() override { return FPattern; }
    const std::string& Pattern() const { return FPattern; }
    void SetState_Board(const HostRef<host::IPCB_Board>& Board) override { FBoard = Board; }
    HostRef<host::IPCB_Board> GetState_Board() override { return FBoard; }
    void SetState_Description(const std::string& Text) override {
        FDescriptionOnLine = false;
        FDescription = Text;
        OwnLineChanged();
    }
    std::string GetState_Description() override { return Description(); }
    void SetState_Height(TCoord Height) override {
        FHeight = Height;
        OwnLineChanged();
    }
    TCoord GetState_Height() override { return FHeight; }
    void AddPCBObject(const HostRef<host::IPCB_Primitive>& Primitive) override;
    HostRef<host::IPCB_GroupIterator> GroupIterator_Create() override;
    void GroupIterator_Destroy(const HostRef<host::IPCB_GroupIterator>&) override {}
    void VisitPCBObjects(TPrimitiveVisit Visit, void* Context) override;

    // Read back first when they were written out.
    TPrimitiveList& Primitives() {
        if (FSpilled.Spool) ReadBack();
        return FPrimitives;
    }
    // A deep copy: pattern, description, height and copies of every primitive; no board, no library.
    std::shared_ptr<TLibComponent> Clone() const;
    void MoveBy(int64_t DX, int64_t DY);

    // Writes the primitives out to Spool and frees them, when nothing but this component holds
    // any of them (a primitive the plug-in still holds could change after); any use of them reads
    // them back. A finished footprint of a library is written out so.
    void SpillTo(const std::shared_ptr<TFootprintSpool>& Spool);
    // Where the primitives are while written out; null while they are in memory.
    const TSpilledLines* SpilledLines() const { return FSpilled.Spool ? &FSpilled : nullptr; }

    TLibrary* Owner = nullptr;  // the library it is registered in
    // While it is one of a library's components: that library's name index and its place there.
    std::weak_ptr<TComponentNameIndex> NameIndex;
    uint64_t Sequence = 0;

private:
    std::string FPattern, FDescription;
    TCoord FHeight = 0;
    bool FDescriptionOnLine = false;  // FDescription is let go: the own line written out holds it
    HostRef<host::IPCB_Board> FBoard;
    TPrimitiveList FPrimitives;
    // The primitives already added, so that adding one stays constant time however many the
    // component holds (a ball grid has thousands); rebuilt when FPrimitives grew by another way.
    // Only components of cSearchedPrimitives or more have one.
    static constexpr size_t cSearchedPrimitives = 64;
    static constexpr size_t cFirstPrimitives = 16;
    std::unique_ptr<TPrimitiveSet> FAdded;
    TSpilledLines FSpilled;
    void ReadBack();
    std::string Description() const;
    // The own line written out with the primitives no longer says what the component does: the
    // description comes back into memory first.
    void OwnLineChanged();
};

// The primitives written out to Lines, read back as new primitives.
TPrimitiveList ReadSpilledPrimitives(const TSpilledLines& Lines);

class TLayerObject : public virtual host::IPCB_LayerObject {};

class TMechanicalLayer : public TLayerObject, public host::IPCB_MechanicalLayer {
public:
    void SetState_MechLayerEnabled(bool On) override { FEnabled = On; }
    bool GetState_MechLayerEnabled() override { return FEnabled; }

private:
    bool FEnabled = false;
};

// Mechanical layers 57..72 are the same objects on every call.
class TLayerStack : public host::IPCB_LayerStack {
public:
    static constexpr uint8_t cFirstMechanical = 57, cLastMechanical = 72;
    TLayerStack();
    HostRef<host::IPCB_LayerObject> LayerObject(uint8_t Layer) override;
    std::shared_ptr<TMechanicalLayer> Mechanical(uint8_t Layer) const;

private:
    std::array<std::shared_ptr<TMechanicalLayer>, 16> FMechanical;
};

class TBoard : public host::IPCB_Board {
public:
    TBoard() : FLayerStack(std::make_shared<TLayerStack>()) {}
    TCoord GetState_XOrigin() override { return 0; }
    TCoord GetState_YOrigin() override { return 0; }
    std::string GetState_FileName() override { return FFileName; }
    HostRef<host::IPCB_LayerStack> GetState_LayerStack() override { return Ref(FLayerStack); }
    void SetState_LayerIsDisplayed(host::TV7_Layer Layer, bool On) override;
    bool GetState_LayerIsDisplayed(host::TV7_Layer Layer) override { return FDisplayed.count(Layer.ID) > 0; }
    void SetState_DisplayUnit(host::TUnit Unit) override { FDisplayUnit = Unit; }
    host::TUnit GetState_DisplayUnit() override { return FDisplayUnit; }
    void SetState_DocumentHasChanged() override { Changed = true; }
    void ViewManager_FullUpdate() override {}
    void GraphicallyInvalidate() override {}
    HostRef<host::IPCB_GraphicalView> GetState_GraphicalView() override { return nullptr; }

    void SetFileName(const std::string& FileName) { FFileName = FileName; }
    TLayerStack& Layers() { return *FLayerStack; }
    std::set<uint32_t>& DisplayedLayers() { return FDisplayed; }
    bool Changed = false;

private:
    std::string FFileName;
    std::shared_ptr<TLayerStack> FLayerStack;
    std::set<uint32_t> FDisplayed;
    host::TUnit FDisplayUnit = host::eImperial;
};

class TLibraryIterator : public host::IPCB_LibraryIterator {
public:
    explicit TLibraryIterator(std::vector<std::shared_ptr<TLibComponent>> Items) : FItems(std::move(Items)) {}
    HostRef<host::IPCB_LibComponent> FirstPCBObject() override;
    HostRef<host::IPCB_LibComponent> NextPCBObject() override;

private:
    std::vector<std::shared_ptr<TLibComponent>> FItems;
    size_t FNext = 0;
};

class TLibrary : public host::IPCB_Library {
public:
    // Where a failed save through a loader-saver is reported (the Messages panel); may be empty.
    using TErrorSink = std::function<void(const std::string& Message)>;

    TLibrary() : FBoard(std::make_shared<TBoard>()), FNameIndex(std::make_shared<TComponentNameIndex>()) {}
    HostRef<host::IPCB_Board> GetState_Board() override { return Ref(FBoard); }
    bool RegisterComponent(const HostRef<host::IPCB_LibComponent>& Component) override;
    void SetState_CurrentComponent(const HostRef<host::IPCB_LibComponent>& Component) override;
    HostRef<host::IPCB_LibComponent> GetState_CurrentComponent() override { return Ref(FCurrent); }
    void SetCurrentComponentReference(TCoord X, TCoord Y) override;
    HostRef<host::IPCB_LibComponent> GetComponentByName(const std::string& Name) override;
    void RemoveComponent(const HostRef<host::IPCB_LibComponent>& Component) override;
    bool DeRegisterComponent(const HostRef<host::IPCB_LibComponent>& Component) override;
    bool GetState_IsSingleComponentMode() override { return false; }
    HostRef<host::IPCB_LibraryLoaderSaver> LibraryLoaderSaver_Create() override;
    void LibraryLoaderSaver_Destroy(const HostRef<host::IPCB_LibraryLoaderSaver>&) override {}
    HostRef<host::IPCB_LibraryIterator> LibraryIterator_Create() override;
    void LibraryIterator_Destroy(const HostRef<host::IPCB_LibraryIterator>&) override {}

    TBoard& Board() { return *FBoard; }
    const std::vector<std::shared_ptr<TLibComponent>>& Components() const { return FComponents; }
    // Adds a component read from a file (no checks beyond those of RegisterComponent).
    void AppendComponent(const std::shared_ptr<TLibComponent>& Component);
    void SetErrorSink(TErrorSink Sink) { FErrorSink = std::move(Sink); }
    const TErrorSink& ErrorSink() const { return FErrorSink; }
    // Where a save's warnings go (what it removed of dead writers beside the file); may be empty.
    void SetWarningSink(TErrorSink Sink) { FWarningSink = std::move(Sink); }
    const TErrorSink& WarningSink() const { return FWarningSink; }
    // Why the library may not be saved to its own file: it was read while another process held
    // that file, and would overwrite what that process saves. Empty when it may be saved.
    void SetSaveRefusal(std::string Reason) { FSaveRefusal = std::move(Reason); }
    const std::string& SaveRefusal() const { return FSaveRefusal; }
    // The spool footprints are written out to now; null before the first.
    TFootprintSpool* CurrentSpool() const { return FSpool.get(); }
    // The spool became the library's file: footprints written out from now on go to a new one.
    void SpoolBecameFile() { FSpool.reset(); }
    // Ours: see IPCB_Library.
    void SetState_FileFolder(int Folder, const std::string& FileName, const std::string& Path) override;
    // The file that SetState_FileFolder bound the library to, when Path names it.
    std::optional<TFileTarget> BoundFile(const std::string& Path) const;

    static constexpr const char* cDefaultComponentName = "PCBComponent_1";
    // A library as a new document holds it: one empty component "PCBComponent_1", current.
    void AddDefaultComponent();

private:
    std::shared_ptr<TBoard> FBoard;
    std::vector<std::shared_ptr<TLibComponent>> FComponents;
    std::shared_ptr<TComponentNameIndex> FNameIndex;  // FComponents by name
    uint64_t FNextSequence = 0;
    std::shared_ptr<TLibComponent> FCurrent;
    TErrorSink FErrorSink;
    TErrorSink FWarningSink;
    std::string FSaveRefusal;
    std::shared_ptr<TFootprintSpool> FSpool;  // made when the first footprint is written out
    const std::shared_ptr<TFootprintSpool>& Spool();
    // Set by SetState_FileFolder: the folder, the file's name in it and its normalised path.
    std::shared_ptr<const TFolderHandle> FFileFolder;
    std::string FFileName;
    std::string FFilePath;
};

// Saves Library to Path as SavePcbLibFile does, and answers what it answers, unless another
// process holds Path's lock (its lock file), or Library was read from Path while one did, or the
// lock cannot be taken (a folder at the lock file's name): then raises HostError naming Path and
// who holds it or what is in the way, and writes nothing. A link at Path is followed, for the lock
// as for the file. A library not bound to a folder by SetState_FileFolder (a batch cleans its
// folders itself) first removes from the folder every working file and lock file that dead
// writers left (RemoveLeftovers), each said to its warning sink. Path is normalised.
std::string SaveLibraryFile(TLibrary& Library, const std::string& Path);

// Our own object behind an interface wrapper, or null when it is not one of ours.
template <class TOurs, class TInterface>
std::shared_ptr<TOurs> OurObject(const HostRef<TInterface>& Ref) {
    return std::dynamic_pointer_cast<TOurs>(Ref.Shared());
}

}  // namespace tessaly::hostimpl
