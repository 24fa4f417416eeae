/*
 * An in-memory model of PCB objects for the host: track, arc, pad, via, text, fill, region,
 * component body and placed component, libraries of footprints, and the spool that holds finished
 * footprints. Each primitive kind lists its fields once in a template `Fields`, which both the
 * generic visitor and the text writer walk, so reading, listing and saving see the same fields in
 * the same order. A library files its components in a case-folded name index and hands finished
 * footprints to a spool. The spool keeps their lines in memory, then in a nameless temporary file,
 * and can become the saved file. Footprints are read back when touched again. Saving goes through
 * a lock, a link-following or folder-bound target, and the atomic writer of the PcbLib format.
 */
#include "host/src/PcbObjects.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <optional>
#include <typeinfo>
#include <utility>

#include "host/files/LockFiles.h"
#include "host/src/FootprintPainter.h"
#include "host/src/HostSupport.h"
#include "host/src/PcbLibFormat.h"

namespace tessaly::hostimpl {

using host::HostError;

// Adds in 64 bits, so the sum itself cannot overflow, and throws when it leaves TCoord's range
// instead of wrapping; for example 100 moved by -250 gives -150.
TCoord ShiftCoord(TCoord Value, int64_t Delta) {
    const int64_t result = static_cast<int64_t>(Value) + Delta;
    if (result < std::numeric_limits<TCoord>::min() || result > std::numeric_limits<TCoord>::max())
        throw HostError("Coordinate out of range after a move: " + std::to_string(result));
    return static_cast<TCoord>(result);
}

namespace {

// Each point is shifted in turn, so a point that throws does so after the points before it have
// already moved.
void ShiftPoints(std::vector<TPoint>& Points, int64_t DX, int64_t DY) {
    for (TPoint& p : Points) {
        p.X = ShiftCoord(p.X, DX);
        p.Y = ShiftCoord(p.Y, DY);
    }
}

}  // namespace

// Negative and too-large indices both throw HostError rather than reading outside the vector;
// GetState_PointY checks the same way.
TCoord TContour::GetState_PointX(int32_t Index) {
    if (Index < 0 || static_cast<size_t>(Index) >= FPoints.size())
        throw HostError("Contour point index out of range: " + std::to_string(Index));
    return FPoints[static_cast<size_t>(Index)].X;
}

TCoord TContour::GetState_PointY(int32_t Index) {
    if (Index < 0 || static_cast<size_t>(Index) >= FPoints.size())
        throw HostError("Contour point index out of range: " + std::to_string(Index));
    return FPoints[static_cast<size_t>(Index)].Y;
}

// A null contour gives no points. One of our own contours hands over its point list at once. Any
// other contour is read point by point through its interface, for the count it reports.
std::vector<TPoint> ContourPoints(const HostRef<host::IPCB_Contour>& Contour) {
    if (!Contour) return {};
    if (auto ours = OurObject<TContour>(Contour)) return ours->Points();
    std::vector<TPoint> points;
    const int32_t count = Contour->GetState_Count();
    for (int32_t i = 0; i < count; ++i)
        points.push_back({Contour->GetState_PointX(i), Contour->GetState_PointY(i)});
    return points;
}

// The five fields every primitive has, walked before its own, so every line a writer produces
// starts with the layer, as in "PAD layer=1 ...".
template <class TVisitor>
void TPrimitive::SharedFields(TVisitor& Visitor) {
    Visitor.Layer("layer", FLayer);
    Visitor.Double("soldermask", FSolderMaskExpansion);
    VisitEnum(Visitor, "soldermaskmode", FSolderMaskMode);
    Visitor.Double("pastemask", FPasteMaskExpansion);
    VisitEnum(Visitor, "pastemaskmode", FPasteMaskMode);
}

// The same field walk as WriteFields, but through the virtual visitor interface; both run
// SharedFields and then the kind's own list.
void TPrimitive::VisitFields(IFieldVisitor& Visitor) {
    SharedFields(Visitor);
    VisitOwnFields(Visitor);
}

void TPrimitive::WriteFields(TFieldWriter& Writer) {
    SharedFields(Writer);
    WriteOwnFields(Writer);
}

template <class TVisitor>
void TText::Fields(TVisitor& V) {
    V.Text("text", FText);
    V.Coord("width", FWidth);
    V.Coord("size", FSize);
    V.Coord("x", FX);
    V.Coord("y", FY);
}

// Only the anchor moves: width and size are lengths, not positions.
void TText::MoveBy(int64_t DX, int64_t DY) {
    FX = ShiftCoord(FX, DX);
    FY = ShiftCoord(FY, DY);
}

template <class TVisitor>
void TArc::Fields(TVisitor& V) {
    V.Coord("cx", FCenterX);
    V.Coord("cy", FCenterY);
    V.Coord("radius", FRadius);
    V.Double("start", FStartAngle);
    V.Double("end", FEndAngle);
    V.Coord("width", FLineWidth);
}

// Only the centre moves; radius, angles and width describe shape and stay.
void TArc::MoveBy(int64_t DX, int64_t DY) {
    FCenterX = ShiftCoord(FCenterX, DX);
    FCenterY = ShiftCoord(FCenterY, DY);
}

// The cached mask and plane values are fields too, so they travel through the file with the pad.
template <class TVisitor>
void TPad::Fields(TVisitor& V) {
    V.Text("name", FName);
    V.Coord("x", FX);
    V.Coord("y", FY);
    V.Double("rotation", FRotation);
    V.Coord("hole", FHoleSize);
    VisitEnum(V, "topshape", FTopShape);
    V.Coord("topx", FTopXSize);
    V.Coord("topy", FTopYSize);
    VisitEnum(V, "midshape", FMidShape);
    V.Coord("midx", FMidXSize);
    V.Coord("midy", FMidYSize);
    VisitEnum(V, "botshape", FBotShape);
    V.Coord("botx", FBotXSize);
    V.Coord("boty", FBotYSize);
    V.Coord("cache.solder", FCache.SolderMaskExpansion);
    VisitEnum(V, "cache.soldervalid", FCache.SolderMaskExpansionValid);
    V.Coord("cache.paste", FCache.PasteMaskExpansion);
    VisitEnum(V, "cache.pastevalid", FCache.PasteMaskExpansionValid);
    V.Coord("cache.planegap", FCache.PlaneConnectionStyleGap);
    V.Coord("cache.reliefwidth", FCache.ReliefConductorWidth);
    V.Integer("cache.reliefentries", FCache.ReliefEntries);
}

void TPad::MoveBy(int64_t DX, int64_t DY) {
    FX = ShiftCoord(FX, DX);
    FY = ShiftCoord(FY, DY);
}

template <class TVisitor>
void TVia::Fields(TVisitor& V) {
    V.Coord("x", FX);
    V.Coord("y", FY);
    V.Coord("size", FSize);
    V.Coord("hole", FHoleSize);
    V.Boolean("tenting", FTenting);
    V.Boolean("tentingtop", FTentingTop);
}

// A via's size, hole and tenting are not positions and stay as they are.
void TVia::MoveBy(int64_t DX, int64_t DY) {
    FX = ShiftCoord(FX, DX);
    FY = ShiftCoord(FY, DY);
}

template <class TVisitor>
void TFill::Fields(TVisitor& V) {
    V.Coord("x1", FX1);
    V.Coord("y1", FY1);
    V.Coord("x2", FX2);
    V.Coord("y2", FY2);
}

// Both corners shift by the same amount, so the fill keeps its size; either corner may throw on
// range.
void TFill::MoveBy(int64_t DX, int64_t DY) {
    FX1 = ShiftCoord(FX1, DX);
    FY1 = ShiftCoord(FY1, DY);
    FX2 = ShiftCoord(FX2, DX);
    FY2 = ShiftCoord(FY2, DY);
}

template <class TVisitor>
void TTrack::Fields(TVisitor& V) {
    V.Coord("x1", FX1);
    V.Coord("y1", FY1);
    V.Coord("x2", FX2);
    V.Coord("y2", FY2);
    V.Coord("width", FWidth);
}

// Both ends shift by the same amount, so length, direction and width are kept.
void TTrack::MoveBy(int64_t DX, int64_t DY) {
    FX1 = ShiftCoord(FX1, DX);
    FY1 = ShiftCoord(FY1, DY);
    FX2 = ShiftCoord(FX2, DX);
    FY2 = ShiftCoord(FY2, DY);
}

// The outline is copied as points; the contour object passed in is not kept.
void TRegion::SetOutlineContour(const HostRef<host::IPCB_Contour>& Contour) {
    FOutline = ContourPoints(Contour);
}

// Each call makes a new contour from the current outline, so later edits to the region do not
// reach a contour handed out earlier.
HostRef<host::IPCB_Contour> TRegion::GetOutlineContour() { return Ref(std::make_shared<TContour>(FOutline)); }

template <class TVisitor>
void TRegion::Fields(TVisitor& V) {
    VisitEnum(V, "kind", FRegionKind);
    V.Points("outline", FOutline);
}

// A region's position is its outline alone.
void TRegion::MoveBy(int64_t DX, int64_t DY) { ShiftPoints(FOutline, DX, DY); }

// Only the orientation and the height offset change; type, file, packed data and dimensions stay.
void TModel::SetState(double RotX, double RotY, double RotZ, TCoord Dz) {
    FData.RotationX = RotX;
    FData.RotationY = RotY;
    FData.RotationZ = RotZ;
    FData.Dz = Dz;
}

// Copies every base and field. The model is rebuilt from its data into a new TModel, so the copy
// and the original never share one model object that an edit to either would change.
TComponentBody::TComponentBody(const TComponentBody& Other)
    : host::IUnknownInterface(Other),
      host::IPCB_Primitive(Other),
      host::IPCB_Primitive2(Other),
      TPrimitive(Other),
      host::IPCB_ComponentBody(Other),
      FProjection(Other.FProjection),
      FRegionKind(Other.FRegionKind),
      FStandoff(Other.FStandoff),
      FOverall(Other.FOverall),
      FOutline(Other.FOutline),
      FColor(Other.FColor),
      FLocationX(Other.FLocationX),
      FLocationY(Other.FLocationY),
      FModel(Other.FModel ? std::make_shared<TModel>(Other.FModel->Data()) : nullptr) {}

void TComponentBody::SetOutlineContour(const HostRef<host::IPCB_Contour>& Contour) {
    FOutline = ContourPoints(Contour);
}

HostRef<host::IPCB_Contour> TComponentBody::GetOutlineContour() {
    return Ref(std::make_shared<TContour>(FOutline));
}

// Answers true with the box in the four outputs, or false when there is neither an outline nor a
// plan extent; on false the outputs are left untouched.
bool TComponentBody::GetState_Extent(TCoord& Left, TCoord& Bottom, TCoord& Right, TCoord& Top) {
    // An outline's box is of its own coordinates: the checks ask it of every lead's body.
    if (!FOutline.empty()) {
        // Seeded from the first point, so no sentinel value is needed and a single-point outline
        // gives a zero-size box.
        TCoord L = FOutline.front().X, R = L, B = FOutline.front().Y, T = B;
        for (const TPoint& Point : FOutline) {
            L = std::min(L, Point.X);
            R = std::max(R, Point.X);
            B = std::min(B, Point.Y);
            T = std::max(T, Point.Y);
        }
        Left = L;
        Bottom = B;
        Right = R;
        Top = T;
        return true;
    }
    // Without an outline the box comes from the body's plan as computed by BodyPlanExtent, in
    // doubles.
    double L = 0, B = 0, R = 0, T = 0;
    if (!BodyPlanExtent(*this, L, B, R, T)) return false;
    // Values that are whole and below 2^62 in size pass straight through; the rest are rounded.
    // Both are then clamped to the signed 32-bit range: 12.5 rounds to 13, and 3e10 clamps to
    // 2147483647.
    const auto Coord = [](double V) {
        // A plan's box is of whole coordinates, which need no call to round.
        const bool Whole = std::fabs(V) < 0x1p62 && static_cast<double>(static_cast<int64_t>(V)) == V;
        return static_cast<TCoord>(std::clamp(Whole ? V : std::round(V), -2147483648.0, 2147483647.0));
    };
    Left = Coord(L);
    Bottom = Coord(B);
    Right = Coord(R);
    Top = Coord(T);
    return true;
}

HostRef<host::IPCB_Model> TComponentBody::Model() { return Ref(FModel); }

// A null model removes the body's model; anything else replaces it with a copy.
void TComponentBody::SetModel(const HostRef<host::IPCB_Model>& Model) {
    if (!Model) {
        FModel.reset();
        return;
    }
    // A copy: the caller destroys its own model right after.
    if (auto ours = OurObject<TModel>(Model)) {
        FModel = std::make_shared<TModel>(ours->Data());
        return;
    }
    // A model from elsewhere gives only its type, rotations, Dz and file name; radius, height,
    // standoff, overall, colour and packed data keep TModelData's defaults.
    TModelData data;
    data.Type = Model->GetState_ModelType();
    data.RotationX = Model->GetState_RotationX();
    data.RotationY = Model->GetState_RotationY();
    data.RotationZ = Model->GetState_RotationZ();
    data.Dz = Model->GetState_Dz();
    data.FileName = Model->GetState_FileName();
    FModel = std::make_shared<TModel>(data);
}

// The file is read whole from its normalised path; an unreadable file answers null rather than
// throwing. The model is generic and remembers that path.
HostRef<host::IPCB_Model> TComponentBody::ModelFactory_FromFilename(const std::string& FileName, bool) {
    const std::string path = NormalisePath(FileName);
    const std::optional<std::string> bytes = ReadWholeFile(path);
    if (!bytes) return nullptr;
    TModelData data;
    data.Type = host::e3DModelType_Generic;
    data.FileName = path;
    // The model is held, not the file: the library keeps it wherever the file goes.
    data.Packed = PackModel(*bytes);
    return Ref(std::make_shared<TModel>(data));
}

// A cylinder model holds only its dimensions and colour; it has no file or packed data.
HostRef<host::IPCB_Model> TComponentBody::ModelFactory_CreateCylinder(TCoord Radius, TCoord Height,
                                                                      int32_t Color) {
    TModelData data;
    data.Type = host::e3DModelType_Cylinder;
    data.Radius = Radius;
    data.Height = Height;
    data.Color = Color;
    return Ref(std::make_shared<TModel>(data));
}

// An extruded model carries its own standoff and overall height, apart from the body's fields of
// those names.
HostRef<host::IPCB_Model> TComponentBody::ModelFactory_CreateExtruded(TCoord Standoff, TCoord Overall,
                                                                      int32_t Color) {
    TModelData data;
    data.Type = host::e3DModelType_Extruded;
    data.Standoff = Standoff;
    data.Overall = Overall;
    data.Color = Color;
    return Ref(std::make_shared<TModel>(data));
}

// Moves the body so that its lower-left corner lands on (X, Y). Outline points (10,20) and (30,5)
// give a corner of (10,5), and MoveToXY(0,0) moves by (-10,-5). A cylinder at (100,100) with
// radius 25 gives a corner of (75,75).
void TComponentBody::MoveToXY(TCoord X, TCoord Y) {
    // The lower-left corner of the body's extent: its outline, else a cylinder around its centre,
    // else its reference point.
    int64_t left = FLocationX, bottom = FLocationY;
    if (!FOutline.empty()) {
        left = FOutline.front().X;
        bottom = FOutline.front().Y;
        for (const TPoint& p : FOutline) {
            left = std::min<int64_t>(left, p.X);
            bottom = std::min<int64_t>(bottom, p.Y);
        }
    } else if (FModel && FModel->Data().Type == host::e3DModelType_Cylinder) {
        left -= FModel->Data().Radius;
        bottom -= FModel->Data().Radius;
    }
    // The differences are formed in 64 bits, and MoveBy checks each shifted coordinate's range.
    MoveBy(static_cast<int64_t>(X) - left, static_cast<int64_t>(Y) - bottom);
}

// The outline and the reference point move together; the model keeps only a height offset and does
// not move.
void TComponentBody::MoveBy(int64_t DX, int64_t DY) {
    ShiftPoints(FOutline, DX, DY);
    FLocationX = ShiftCoord(FLocationX, DX);
    FLocationY = ShiftCoord(FLocationY, DY);
}

// When reading, the visitor may change hasModel, so the body's model is made or dropped to match
// before its fields are walked. Without a model, no "model." field is visited, and so a writer
// writes none.
template <class TVisitor>
void TComponentBody::Fields(TVisitor& V) {
    VisitEnum(V, "projection", FProjection);
    VisitEnum(V, "kind", FRegionKind);
    V.Coord("standoff", FStandoff);
    V.Coord("overall", FOverall);
    V.Integer("color", FColor);
    V.Coord("x", FLocationX);
    V.Coord("y", FLocationY);
    V.Points("outline", FOutline);
    bool hasModel = FModel != nullptr;
    V.Boolean("model", hasModel);
    if (hasModel && !FModel) FModel = std::make_shared<TModel>();
    if (!hasModel) FModel.reset();
    if (!FModel) return;
    TModelData& m = FModel->Data();
    VisitEnum(V, "model.type", m.Type);
    V.Double("model.rotx", m.RotationX);
    V.Double("model.roty", m.RotationY);
    V.Double("model.rotz", m.RotationZ);
    V.Coord("model.dz", m.Dz);
    V.Text("model.file", m.FileName);
    V.Model("model.data", m.Packed);
    V.Coord("model.radius", m.Radius);
    V.Coord("model.height", m.Height);
    V.Coord("model.standoff", m.Standoff);
    V.Coord("model.overall", m.Overall);
    V.Integer("model.color", m.Color);
}

// The previous result is dropped first, so a failed lookup leaves nothing loaded; without a
// resolver the answer is false.
bool TPlacedComponent::LoadCompFromLibrary() {
    FLoaded.reset();
    if (!FResolver) return false;
    FLoaded = FResolver(FPattern);
    return FLoaded != nullptr;
}

// False unless a footprint was loaded and a writer is set; otherwise it answers the writer's own
// result.
bool TPlacedComponent::SaveModelToFile(const std::string& FileName) {
    return FLoaded && FModelWriter && FModelWriter(*FLoaded, FileName);
}

// A placed component carries only its pattern name; its footprint is found through the resolver.
template <class TVisitor>
void TPlacedComponent::Fields(TVisitor& V) {
    V.Text("pattern", FPattern);
}

// Each kind walks its one field list with either visitor.
void TText::VisitOwnFields(IFieldVisitor& Visitor) { Fields(Visitor); }
void TText::WriteOwnFields(TFieldWriter& Writer) { Fields(Writer); }

void TArc::VisitOwnFields(IFieldVisitor& Visitor) { Fields(Visitor); }
void TArc::WriteOwnFields(TFieldWriter& Writer) { Fields(Writer); }

void TPad::VisitOwnFields(IFieldVisitor& Visitor) { Fields(Visitor); }
void TPad::WriteOwnFields(TFieldWriter& Writer) { Fields(Writer); }

void TVia::VisitOwnFields(IFieldVisitor& Visitor) { Fields(Visitor); }
void TVia::WriteOwnFields(TFieldWriter& Writer) { Fields(Writer); }

void TFill::VisitOwnFields(IFieldVisitor& Visitor) { Fields(Visitor); }
void TFill::WriteOwnFields(TFieldWriter& Writer) { Fields(Writer); }

void TTrack::VisitOwnFields(IFieldVisitor& Visitor) { Fields(Visitor); }
void TTrack::WriteOwnFields(TFieldWriter& Writer) { Fields(Writer); }

void TRegion::VisitOwnFields(IFieldVisitor& Visitor) { Fields(Visitor); }
void TRegion::WriteOwnFields(TFieldWriter& Writer) { Fields(Writer); }

void TComponentBody::VisitOwnFields(IFieldVisitor& Visitor) { Fields(Visitor); }
void TComponentBody::WriteOwnFields(TFieldWriter& Writer) { Fields(Writer); }

void TPlacedComponent::VisitOwnFields(IFieldVisitor& Visitor) { Fields(Visitor); }
void TPlacedComponent::WriteOwnFields(TFieldWriter& Writer) { Fields(Writer); }

// Pooled objects of the asked kind, each new and not yet in any list; a kind outside these nine
// throws.
std::shared_ptr<TPrimitive> MakePrimitive(host::TObjectId Kind) {
    switch (Kind) {
        case host::eArcObject:
            return MakePooled<TArc>();
        case host::ePadObject:
            return MakePooled<TPad>();
        case host::eViaObject:
            return MakePooled<TVia>();
        case host::eTrackObject:
            return MakePooled<TTrack>();
        case host::eTextObject:
            return MakePooled<TText>();
        case host::eFillObject:
            return MakePooled<TFill>();
        case host::eRegionObject:
            return MakePooled<TRegion>();
        case host::eComponentBodyObject:
            return MakePooled<TComponentBody>();
        case host::eComponentObject:
            return MakePooled<TPlacedComponent>();
        default:
            throw HostError("The PCB server makes no object of kind " + std::to_string(Kind));
    }
}

// Restarts from the first primitive each time it is called.
HostRef<host::IPCB_Primitive> TGroupIterator::FirstPCBObject() {
    FNext = 0;
    return NextPCBObject();
}

HostRef<host::IPCB_Primitive> TGroupIterator::NextPCBObject() {
    // FCount is fixed when the iterator is made, so primitives added later are not returned.
    if (FNext >= FCount) return nullptr;
    // Read back afresh each time: the component may have written its primitives out meanwhile.
    const auto& Items = FComponent ? FComponent->Primitives() : FItems;
    // The list may have shrunk below FCount meanwhile; the walk then ends early.
    if (FNext >= Items.size()) return nullptr;
    return HostRef<host::IPCB_Primitive>(std::static_pointer_cast<host::IPCB_Primitive>(Items[FNext++]));
}

namespace {

// Our primitive behind the wrapper, or null. A footprint adds many primitives, and a cast down
// from the shared virtual base searches the whole class tree: the kinds we make are recognised
// by their exact type first, by the address of its type's record (a type compared by name costs a
// text comparison for each kind it is not; a type with another record goes the long way).
std::shared_ptr<TPrimitive> OurPrimitive(const HostRef<host::IPCB_Primitive>& Primitive) {
    // typeid on the object names its most-derived type, and dynamic_cast to void* gives that
    // complete object's address. Because the type matched exactly, the static_cast from that
    // address to the same type is valid.
    host::IPCB_Primitive* object = Primitive.Get();
    const std::type_info* type = &typeid(*object);
    void* whole = dynamic_cast<void*>(object);  // the complete object: no search
    TPrimitive* ours = nullptr;
    if (type == &typeid(TTrack))
        ours = static_cast<TTrack*>(whole);
    else if (type == &typeid(TPad))
        ours = static_cast<TPad*>(whole);
    else if (type == &typeid(TArc))
        ours = static_cast<TArc*>(whole);
    else if (type == &typeid(TVia))
        ours = static_cast<TVia*>(whole);
    else if (type == &typeid(TText))
        ours = static_cast<TText*>(whole);
    else if (type == &typeid(TFill))
        ours = static_cast<TFill*>(whole);
    else if (type == &typeid(TRegion))
        ours = static_cast<TRegion*>(whole);
    else if (type == &typeid(TComponentBody))
        ours = static_cast<TComponentBody*>(whole);
    else
        return OurObject<TPrimitive>(Primitive);
    // Shares ownership with the wrapper's object while pointing at its TPrimitive part, so the
    // primitive lives as long as either holder.
    return std::shared_ptr<TPrimitive>(Primitive.Shared(), ours);
}

}  // namespace

// A pointer set with open addressing and linear probing; answers false for a pointer already held.
// Growth keeps the table at most half full: at 128 slots, the 65th insert needs 130 > 128 and
// doubles the table to 256. The first table has 128 slots.
bool TPrimitiveSet::Insert(const TPrimitive* Primitive) {
    if (2 * (FCount + 1) > FSlots.size()) {
        decltype(FSlots) Old(FSlots.size() < 64 ? 128 : 2 * FSlots.size(), nullptr);
        Old.swap(FSlots);
        FCount = 0;
        // Rehashing by reinserting: the new table is at least twice as large, so these calls never
        // grow it again.
        for (const TPrimitive* Kept : Old)
            if (Kept) Insert(Kept);
    }
    // Sizes are powers of two, so the mask picks the low bits of the hash.
    const size_t Mask = FSlots.size() - 1;
    // Objects lie at least 16 bytes apart: the low bits say nothing.
    size_t Slot = static_cast<size_t>(
                      ((reinterpret_cast<std::uintptr_t>(Primitive) >> 4) * 0x9E3779B97F4A7C15ULL) >> 32) &
                  Mask;
    // A table at most half full always has an empty slot, so the probe ends.
    for (;; Slot = (Slot + 1) & Mask) {
        if (FSlots[Slot] == Primitive) return false;
        if (!FSlots[Slot]) break;
    }
    FSlots[Slot] = Primitive;
    ++FCount;
    return true;
}

// Adds a primitive made by this host, at most once: a primitive already in the list is ignored.
void TLibComponent::AddPCBObject(const HostRef<host::IPCB_Primitive>& Primitive) {
    if (!Primitive) throw HostError("AddPCBObject: no primitive given");
    // A written-out footprint is read back first, so the addition joins the real list.
    if (FSpilled.Spool) ReadBack();
    auto ours = OurPrimitive(Primitive);
    if (!ours) throw HostError("AddPCBObject: the primitive was not made by this host");
    // A primitive that has never been in any list cannot be in this one, so no duplicate check is
    // done.
    if (!ours->Listed) {
        // New to every list, as nearly every primitive is: nothing to search.
        ours->Listed = true;
        // Room for a small footprint's primitives at once, not in steps of one, two, four ...
        if (FPrimitives.empty()) FPrimitives.reserve(cFirstPrimitives);
        // Keeps an existing set in step with the list, so that its size still equals the list's.
        if (FAdded) FAdded->Insert(ours.get());
        FPrimitives.push_back(std::move(ours));
        return;
    }
    // A footprint of a few dozen primitives is searched directly: cheaper than a set, and it keeps
    // no set alive for each of a library's thousands of footprints.
    if (FPrimitives.size() < cSearchedPrimitives) {
        FAdded.reset();
        for (const auto& p : FPrimitives)
            if (p.get() == ours.get()) return;
        FPrimitives.push_back(std::move(ours));
        return;
    }
    // A set whose size differs from the list's has missed additions, so it is rebuilt from the
    // whole list before it is trusted.
    if (!FAdded || FAdded->Size() != FPrimitives.size()) {
        FAdded = std::make_unique<TPrimitiveSet>();
        for (const auto& p : FPrimitives) FAdded->Insert(p.get());
    }
    if (FAdded->Insert(ours.get())) FPrimitives.push_back(std::move(ours));
}

namespace {

// The hash of a name as the index files it: FNV-1a over its letters, A-Z folded as SameTextAscii
// compares them.
uint64_t FoldedNameHash(std::string_view Name) {
    // Only ASCII A to Z are folded, so "Abc" and "aBC" hash alike while other bytes count exactly
    // as they are.
    uint64_t hash = 0xCBF29CE484222325ULL;
    for (char c : Name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    }
    return hash;
}

}  // namespace

// Names may repeat: Add does no search, and each component takes its own slot. The table grows
// before it would pass three quarters full; at 16 slots, the 13th add needs 52 > 48 and grows it
// to 32.
void TComponentNameIndex::Add(TLibComponent& Component) {
    if (4 * (FCount + 1) > 3 * FSlots.size()) Grow();
    const uint64_t hash = FoldedNameHash(Component.Pattern());
    const size_t mask = FSlots.size() - 1;
    // The hash is stored with the slot, so growth and removal need no rehashing of names.
    size_t slot = hash & mask;
    while (FSlots[slot].Component) slot = (slot + 1) & mask;
    FSlots[slot] = {&Component, hash};
    ++FCount;
}

// Starts at 16 slots and doubles, keeping the size a power of two for the masks; an empty index
// grows on its first Add.
void TComponentNameIndex::Grow() {
    std::vector<TSlot> old(FSlots.empty() ? 16 : 2 * FSlots.size());
    old.swap(FSlots);
    const size_t mask = FSlots.size() - 1;
    for (const TSlot& kept : old) {
        if (!kept.Component) continue;
        size_t slot = kept.Hash & mask;
        while (FSlots[slot].Component) slot = (slot + 1) & mask;
        FSlots[slot] = kept;
    }
}

// Answers the slot holding this component under this hash, or FSlots.size() when there is none. On
// an empty table 0 equals the size, so callers' "< size" test still reads not found.
size_t TComponentNameIndex::Find(const TLibComponent& Component, uint64_t Hash) const {
    if (FSlots.empty()) return 0;
    const size_t mask = FSlots.size() - 1;
    for (size_t slot = Hash & mask; FSlots[slot].Component; slot = (slot + 1) & mask)
        if (FSlots[slot].Component == &Component && FSlots[slot].Hash == Hash) return slot;
    return FSlots.size();
}

// Takes the name the component was filed under, which after a rename is no longer its pattern.
// Backward shift: with mask 15 and a hole at 3, an entry at 5 whose home is 3 moves into 3, since
// 2 >= 2; an entry at 4 whose home is 4 stays, since 0 < 1.
bool TComponentNameIndex::Remove(const TLibComponent& Component, std::string_view Name) {
    size_t hole = Find(Component, FoldedNameHash(Name));
    if (hole >= FSlots.size()) return false;
    // Each later slot of the run moves into the hole when its home is not between the hole and
    // itself, so that every name is still found from its home without a gap on the way.
    const size_t mask = FSlots.size() - 1;
    for (size_t slot = (hole + 1) & mask; FSlots[slot].Component; slot = (slot + 1) & mask) {
        const size_t home = FSlots[slot].Hash & mask;
        if (((slot - home) & mask) >= ((slot - hole) & mask)) {
            FSlots[hole] = FSlots[slot];
            hole = slot;
        }
    }
    // The final hole ends the run, so later lookups stop where they should.
    FSlots[hole] = {};
    --FCount;
    return true;
}

// Looks the component up under its current pattern's hash, so it is false for a component renamed
// without the index being told.
bool TComponentNameIndex::Contains(const TLibComponent& Component) const {
    return Find(Component, FoldedNameHash(Component.Pattern())) < FSlots.size();
}

// Of all components whose names match, ignoring ASCII case, answers the one with the lowest
// Sequence, that is the earliest appended; null when there is none.
TLibComponent* TComponentNameIndex::First(std::string_view Name) const {
    if (FSlots.empty()) return nullptr;
    const uint64_t hash = FoldedNameHash(Name);
    const size_t mask = FSlots.size() - 1;
    TLibComponent* first = nullptr;
    // Every component of a name lies in the run of slots that starts at the name's home.
    for (size_t slot = hash & mask; FSlots[slot].Component; slot = (slot + 1) & mask) {
        TLibComponent* candidate = FSlots[slot].Component;
        // The stored hash is compared first, so the text comparison runs only on likely matches.
        if (FSlots[slot].Hash == hash && (!first || candidate->Sequence < first->Sequence) &&
            SameTextAscii(candidate->Pattern(), Name))
            first = candidate;
    }
    return first;
}

// The written-out footprint line holds the old pattern, so it is marked stale before the name
// changes.
void TLibComponent::SetState_Pattern(const std::string& Name) {
    OwnLineChanged();
    const std::string OldName = std::exchange(FPattern, Name);
    // Refiled only when the index still exists and held this component under its old name; a
    // component not yet appended stays unfiled.
    if (const auto Index = NameIndex.lock())
        if (Index->Remove(*this, OldName)) Index->Add(*this);
}

// An owned component gives an iterator that holds it and reads its list afresh; otherwise the
// iterator is built from the list as it is now. Either way the count is fixed here.
HostRef<host::IPCB_GroupIterator> TLibComponent::GroupIterator_Create() {
    const TPrimitiveList& primitives = Primitives();
    if (std::shared_ptr<TLibComponent> owned = weak_from_this().lock())
        return Ref(std::make_shared<TGroupIterator>(std::move(owned), primitives.size()));
    return Ref(std::make_shared<TGroupIterator>(primitives));
}

void TLibComponent::VisitPCBObjects(TPrimitiveVisit Visit, void* Context) {
    // The list is read in place: Visit changes none of it.
    for (const std::shared_ptr<TPrimitive>& P : Primitives()) Visit(Context, *P, P->Kind(), P->Layer());
}

// The copy takes pattern, description, height and primitives only; it has no owner, sequence or
// index until it is appended somewhere.
std::shared_ptr<TLibComponent> TLibComponent::Clone() const {
    auto copy = std::make_shared<TLibComponent>();
    copy->FPattern = FPattern;
    copy->FDescription = Description();
    copy->FHeight = FHeight;
    // Written out: the copy reads the lines, and this one stays as it is.
    if (FSpilled.Spool) {
        // Parsed from the written lines, so the copy gets new objects and this component stays
        // written out.
        copy->FPrimitives = ReadSpilledPrimitives(FSpilled);
        return copy;
    }
    for (const auto& p : FPrimitives) {
        copy->FPrimitives.push_back(p->Clone());
        // The clones are marked as listed, so later additions to the copy go through the duplicate
        // checks.
        copy->FPrimitives.back()->Listed = true;
    }
    return copy;
}

// Every primitive moves by the same amount; the first one out of range throws, after those before
// it have moved.
void TLibComponent::MoveBy(int64_t DX, int64_t DY) {
    for (auto& p : Primitives()) p->MoveBy(DX, DY);
}

// Writes the footprint line and its primitive lines to the spool and drops the in-memory list.
// Skipped when it is already written out or empty, or when any primitive is also held elsewhere,
// since that holder could change it after the lines were written.
void TLibComponent::SpillTo(const std::shared_ptr<TFootprintSpool>& Spool) {
    if (FSpilled.Spool || FPrimitives.empty()) return;
    for (const auto& p : FPrimitives)
        if (p.use_count() > 1) return;
    // Its own line first: a save copies it with the lines while it holds, and so copies the
    // footprints written out one after another in one piece.
    const uint64_t start = Spool->Size();
    WriteFootprintLine(Spool->Writer(), *this);
    const uint64_t lines = Spool->Size();
    WritePrimitiveLines(FPrimitives, Spool->Writer());
    // Offset is where the primitive lines start, and Header is the footprint line's length just
    // before them. A line starting at 1000 that is 40 bytes long, followed by 500 bytes of
    // primitives, gives Offset 1040, Bytes 500 and Header 40.
    FSpilled = TSpilledLines{Spool, lines, Spool->Size() - lines, lines - start};
    Spool->Appended();
    // The swap frees the vector's capacity as well as its elements.
    TPrimitiveList().swap(FPrimitives);
    FAdded.reset();
    // From here on the description is read from the written footprint line, not kept in memory.
    FDescriptionOnLine = true;
    std::string().swap(FDescription);
}

// The description is taken from the line by OwnLineChanged while FSpilled still names the spool;
// clearing FSpilled first would leave nothing to read it from.
void TLibComponent::ReadBack() {
    FPrimitives = ReadSpilledPrimitives(FSpilled);
    OwnLineChanged();
    FSpilled = {};
}

// A written-out description is reread from its footprint line each time, Header bytes just before
// Offset.
std::string TLibComponent::Description() const {
    if (!FDescriptionOnLine) return FDescription;
    std::string line;
    FSpilled.Spool->Read(FSpilled.Offset - FSpilled.Header, FSpilled.Header,
                         [&](std::string_view Piece) { line += Piece; });
    return FootprintLineDescription(line);
}

// Keeps the description in memory before the line is marked stale. Header 0 records that the
// written footprint line no longer matches the component.
void TLibComponent::OwnLineChanged() {
    if (FDescriptionOnLine) {
        FDescription = Description();
        FDescriptionOnLine = false;
    }
    FSpilled.Header = 0;
}

// Gathers the lines, whether on file or in memory, into one text and parses them into new objects
// on each call.
TPrimitiveList ReadSpilledPrimitives(const TSpilledLines& Lines) {
    std::string text;
    text.reserve(Lines.Bytes);
    Lines.Spool->Read(Lines.Offset, Lines.Bytes, [&](std::string_view Piece) { text += Piece; });
    TPrimitiveList primitives;
    ReadPrimitiveLines(text, primitives);
    return primitives;
}

namespace {

// Memory held before the lines go to the file, and the piece of the file read at once.
constexpr size_t cSpoolPiece = size_t{1} << 20;

}  // namespace

// The spool begins with the library's header lines, so its whole content can become a library
// file.
TFootprintSpool::TFootprintSpool(std::string Folder, std::shared_ptr<const TFolderHandle> OpenFolder,
                                 std::string_view Header)
    : FFolder(std::move(Folder)), FOpenFolder(std::move(OpenFolder)), FHeader(Header) {
    FWriter.Raw(Header);
}

TFootprintSpool::~TFootprintSpool() {
    if (FFile >= 0) ::close(FFile);
}

// Lines are sent to the file only once at least a piece of cSpoolPiece bytes has gathered.
void TFootprintSpool::Appended() {
    if (FWriter.Written().size() >= cSpoolPiece) Flush();
}

// Does nothing after a failure or once the spool has become a file. The nameless file is made on
// the first flush; the open folder it was made in is needed no more.
void TFootprintSpool::Flush() {
    if (FFileFailed || FBecameFile) return;
    if (FFile < 0) {
        FFile = CreateNamelessFile(FOpenFolder ? FOpenFolder->Get() : -1, FFolder, FInFolder);
        FOpenFolder.reset();  // needed no more
    }
    const std::string_view pending = FWriter.Written();
    size_t done = 0;
    // pwrite at FOnFile + done writes each byte at its spool offset; EINTR retries, while an error
    // or a zero-byte write stops the loop.
    while (FFile >= 0 && done < pending.size()) {
        const ssize_t written =
            ::pwrite(FFile, pending.data() + done, pending.size() - done, static_cast<off_t>(FOnFile + done));
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) break;
        done += static_cast<size_t>(written);
    }
    // A full disk keeps the lines in memory from then on.
    if (FFile < 0 || done < pending.size()) {
        FFileFailed = true;
        return;
    }
    // On the library's disk the spool may become the library's file: the disk starts writing it
    // now, so that the save's fsync has little left to wait for.
    if (FInFolder)
        ::sync_file_range(FFile, static_cast<off_t>(FOnFile), static_cast<off_t>(done),
                          SYNC_FILE_RANGE_WRITE);
    // Offsets from FOnFile on now start the emptied buffer, at Offset - FOnFile.
    FOnFile += pending.size();
    FWriter.Rewind();
}

// Flushes everything, then commits the nameless file as Target. False when the lines are not all
// on file or the commit fails; after success, Flush writes nothing more.
bool TFootprintSpool::BecomeFile(const TFileTarget& Target, std::string& Leftover) {
    Flush();
    if (FFileFailed || FFile < 0 || !TAtomicFileWriter::CommitNameless(FFile, Target, Leftover)) return false;
    FBecameFile = true;
    return true;
}

// Bytes below FOnFile come from the file through a window of up to cSpoolPiece bytes, and the rest
// from the buffer. With 3 MiB on file and 1 MiB asked at 2.5 MiB, the window holds 0.5 MiB and the
// other 0.5 MiB comes from the buffer's start.
void TFootprintSpool::Read(uint64_t Offset, uint64_t Bytes,
                           const std::function<void(std::string_view)>& Sink) {
    while (Bytes > 0 && Offset < FOnFile) {
        if (Offset < FWindowStart || Offset >= FWindowStart + FWindow.size()) {
            FWindow.resize(static_cast<size_t>(std::min<uint64_t>(FOnFile - Offset, cSpoolPiece)));
            size_t done = 0;
            while (done < FWindow.size()) {
                const ssize_t got = ::pread(FFile, FWindow.data() + done, FWindow.size() - done,
                                            static_cast<off_t>(Offset + done));
                if (got < 0 && errno == EINTR) continue;
                if (got <= 0) {
                    // The window is cleared so that a partly read window is never served later.
                    FWindow.clear();
                    throw HostError(std::string("The footprints written out to a temporary file cannot be "
                                                "read back: ") +
                                    (got < 0 ? std::strerror(errno) : "the file is shorter than written"));
                }
                done += static_cast<size_t>(got);
            }
            FWindowStart = Offset;
        }
        const uint64_t inWindow = Offset - FWindowStart;
        const auto piece = static_cast<size_t>(std::min<uint64_t>(Bytes, FWindow.size() - inWindow));
        Sink(std::string_view(FWindow).substr(static_cast<size_t>(inWindow), piece));
        Offset += piece;
        Bytes -= piece;
    }
    if (Bytes > 0)
        Sink(FWriter.Written().substr(static_cast<size_t>(Offset - FOnFile), static_cast<size_t>(Bytes)));
}

// Copies a byte range into the file being saved: the part on file goes from file to file, and the
// rest is written from the buffer.
void TFootprintSpool::CopyTo(uint64_t Offset, uint64_t Bytes, TAtomicFileWriter& File) {
    if (Offset < FOnFile) {
        const uint64_t onFile = std::min(Bytes, FOnFile - Offset);
        if (!File.CopyFrom(FFile, Offset, onFile))
            throw HostError(
                std::string("The footprints written out to a temporary file cannot be read back: ") +
                (errno != 0 ? std::strerror(errno) : "the file is shorter than written"));
        Offset += onFile;
        Bytes -= onFile;
    }
    if (Bytes > 0)
        File.Write(
            FWriter.Written().substr(static_cast<size_t>(Offset - FOnFile), static_cast<size_t>(Bytes)));
}

// Each mechanical layer object is made once and shared, so settings made through one handle are
// seen through all.
TLayerStack::TLayerStack() {
    for (auto& layer : FMechanical) layer = std::make_shared<TMechanicalLayer>();
}

HostRef<host::IPCB_LayerObject> TLayerStack::LayerObject(uint8_t Layer) {
    if (Layer >= cFirstMechanical && Layer <= cLastMechanical) return Ref(Mechanical(Layer));
    // Layers 1 to 82 outside the mechanical range get a new object on each call; anything else
    // answers null.
    if (Layer >= 1 && Layer <= 82) return Ref(std::make_shared<TLayerObject>());
    return nullptr;
}

// Null outside the mechanical range, so callers need not check it first.
std::shared_ptr<TMechanicalLayer> TLayerStack::Mechanical(uint8_t Layer) const {
    if (Layer < cFirstMechanical || Layer > cLastMechanical) return nullptr;
    return FMechanical[Layer - cFirstMechanical];
}

// The displayed layers are a set of IDs, so repeated calls with the same value change nothing.
void TBoard::SetState_LayerIsDisplayed(host::TV7_Layer Layer, bool On) {
    if (On)
        FDisplayed.insert(Layer.ID);
    else
        FDisplayed.erase(Layer.ID);
}

HostRef<host::IPCB_LibComponent> TLibraryIterator::FirstPCBObject() {
    FNext = 0;
    return NextPCBObject();
}

// Components are handed out in the order they were appended; the end answers null.
HostRef<host::IPCB_LibComponent> TLibraryIterator::NextPCBObject() {
    if (FNext >= FItems.size()) return nullptr;
    return HostRef<host::IPCB_LibComponent>(
        std::static_pointer_cast<host::IPCB_LibComponent>(FItems[FNext++]));
}

// The folder handle is copied. An invalid handle, an empty name or a name containing '/' is
// ignored and leaves any earlier binding as it was; the bound path is kept normalised for
// comparison.
void TLibrary::SetState_FileFolder(int Folder, const std::string& FileName, const std::string& Path) {
    auto folder = std::make_shared<const TFolderHandle>(TFolderHandle::CopyOf(Folder));
    if (!*folder || FileName.empty() || FileName.find('/') != std::string::npos) return;
    FFileFolder = std::move(folder);
    FFileName = FileName;
    FFilePath = NormalisePath(Path);
}

// Only a path that normalises to the bound path is saved into the open folder; any other path
// gives no target.
std::optional<TFileTarget> TLibrary::BoundFile(const std::string& Path) const {
    if (!FFileFolder || NormalisePath(Path) != FFilePath) return std::nullopt;
    return std::optional<TFileTarget>(std::in_place, FFileFolder->Get(), FFileName, FFilePath);
}

// Refuses components not made here, those already filed in this library, and those owned by
// another library.
bool TLibrary::RegisterComponent(const HostRef<host::IPCB_LibComponent>& Component) {
    auto ours = OurObject<TLibComponent>(Component);
    if (!ours) return false;
    if (FNameIndex->Contains(*ours)) return false;                    // one of ours already
    if (ours->Owner != nullptr && ours->Owner != this) return false;  // belongs to another library
    AppendComponent(ours);
    return true;
}

// Increasing sequence numbers let First prefer the earliest of equal names; the component keeps
// the shared name index for renames.
void TLibrary::AppendComponent(const std::shared_ptr<TLibComponent>& Component) {
    Component->Owner = this;
    Component->SetState_Board(Ref(FBoard));
    Component->Sequence = FNextSequence++;
    Component->NameIndex = FNameIndex;
    FComponents.push_back(Component);
    FNameIndex->Add(*Component);
}

// A footprint left for another, or for none, is written out, but only when it belongs to this
// library.
void TLibrary::SetState_CurrentComponent(const HostRef<host::IPCB_LibComponent>& Component) {
    const std::shared_ptr<TLibComponent> previous =
        std::exchange(FCurrent, OurObject<TLibComponent>(Component));
    // A footprint left for the next one is finished: written out, it holds no memory while the
    // library grows.
    if (previous && previous != FCurrent && previous->Owner == this) previous->SpillTo(Spool());
}

// Made on first use in the folder of the board's file, or with no folder when the board has no
// file name; the header text is taken at that moment.
const std::shared_ptr<TFootprintSpool>& TLibrary::Spool() {
    if (!FSpool) {
        const std::string file = FBoard->GetState_FileName();
        FSpool = std::make_shared<TFootprintSpool>(
            file.empty() ? std::string() : std::filesystem::path(NormalisePath(file)).parent_path().string(),
            FFileFolder, LibraryHeaderText(*this));
    }
    return FSpool;
}

// With origin (1000,2000) and reference (1500,2500), the footprint moves by (-500,-500), so its
// point (500,500) becomes (0,0).
void TLibrary::SetCurrentComponentReference(TCoord X, TCoord Y) {
    // The point (X - XOrigin, Y - YOrigin) becomes the footprint's origin.
    if (!FCurrent) return;
    const int64_t dx = static_cast<int64_t>(X) - FBoard->GetState_XOrigin();
    const int64_t dy = static_cast<int64_t>(Y) - FBoard->GetState_YOrigin();
    FCurrent->MoveBy(-dx, -dy);
}

// Matches names ignoring ASCII case and answers the earliest appended component of that name.
HostRef<host::IPCB_LibComponent> TLibrary::GetComponentByName(const std::string& Name) {
    if (TLibComponent* Found = FNameIndex->First(Name)) return Ref(Found->shared_from_this());
    return nullptr;
}

void TLibrary::RemoveComponent(const HostRef<host::IPCB_LibComponent>& Component) {
    auto ours = OurObject<TLibComponent>(Component);
    if (!ours) return;
    // Removes every occurrence of the component; the index entry goes under its current pattern.
    const auto Kept = std::remove(FComponents.begin(), FComponents.end(), ours);
    if (Kept != FComponents.end()) {
        FComponents.erase(Kept, FComponents.end());
        FNameIndex->Remove(*ours, ours->Pattern());
        ours->NameIndex.reset();
    }
    // The current component is cleared even when it was not in the list; the component keeps its
    // Owner until DeRegisterComponent.
    if (FCurrent == ours) FCurrent.reset();
}

bool TLibrary::DeRegisterComponent(const HostRef<host::IPCB_LibComponent>& Component) {
    // Follows RemoveComponent; also safe on its own or a second time.
    auto ours = OurObject<TLibComponent>(Component);
    // Only a component this library owns is deregistered, so a second call answers false.
    if (!ours || ours->Owner != this) return false;
    RemoveComponent(Component);
    ours->Owner = nullptr;
    return true;
}

namespace {

class TLoaderSaver : public host::IPCB_LibraryLoaderSaver {
public:
    // Failures are reported to the library's error sink only when there is text to report; a
    // library not made here fails with no text.
    bool SaveLibrary(const HostRef<host::IPCB_Library>& Library, const std::string& FileName) override {
        std::string Failure;
        if (TrySaveLibrary(Library, FileName, Failure)) return true;
        auto ours = OurObject<TLibrary>(Library);
        if (ours && ours->ErrorSink() && !Failure.empty()) ours->ErrorSink()(Failure);
        return false;
    }

    // Only HostError is turned into a failure text; any other exception passes to the caller.
    bool TrySaveLibrary(const HostRef<host::IPCB_Library>& Library, const std::string& FileName,
                        std::string& Failure) override {
        Failure.clear();
        auto ours = OurObject<TLibrary>(Library);
        if (!ours) return false;
        try {
            const std::string Path = NormalisePath(FileName);
            SaveLibraryFile(*ours, Path);
            // Saved to its own file: nothing of it is unsaved any more.
            if (Path == NormalisePath(ours->Board().GetState_FileName())) ours->Board().Changed = false;
            return true;
        } catch (const HostError& e) {
            Failure = e.what();
            return false;
        }
    }
};

}  // namespace

// Answers what SavePcbLibFile answers: the name of a removed leftover temporary file, or empty.
std::string SaveLibraryFile(TLibrary& Library, const std::string& Path) {
    // A save refusal blocks only the library's own file; the path is compared as given, so callers
    // pass it normalised.
    if (!Library.SaveRefusal().empty() && Path == NormalisePath(Library.Board().GetState_FileName()))
        throw HostError(Library.SaveRefusal());
    // A library bound to its open folder is locked and saved there, following no link; any other
    // where its path leads, through a link at its name to the file the link names.
    const std::optional<TFileTarget> bound = Library.BoundFile(Path);
    std::optional<TFileTarget> followed;
    if (!bound) {
        try {
            // The target follows a link at Path; any error becomes a save failure naming the
            // library.
            followed.emplace(Path, true);
        } catch (const HostError& e) {
            throw HostError(std::string("Cannot save the library: ") + e.what());
        }
    }
    const TFileTarget& target = bound ? *bound : *followed;
    // The lock this process holds on its document's file serves; any other file is held for the
    // time of its save, so that no other process takes it meanwhile.
    TFileLock lock;
    // The lock is taken before any file is touched; a refusal throws with the lock's own
    // explanation.
    if (!lock.TakeIn(target.Folder(), target.Name()))
        throw HostError("Cannot save \"" + Path + "\": " + lock.RefusalText(Path));
    // Leftover temporary files of earlier failed saves are cleared from an unbound target's
    // folder, each one reported as a warning when a sink is set.
    if (!bound)
        for (const TLeftover& left : RemoveLeftovers(target.Folder(), IsWholeLibraryFile))
            if (Library.WarningSink()) Library.WarningSink()(LeftoverNote(left, target.FolderPath()));
    return SavePcbLibFile(Library, Path);
}

HostRef<host::IPCB_LibraryLoaderSaver> TLibrary::LibraryLoaderSaver_Create() {
    return Ref(std::make_shared<TLoaderSaver>());
}

// The iterator walks the components as they are in the list when it is made.
HostRef<host::IPCB_LibraryIterator> TLibrary::LibraryIterator_Create() {
    return Ref(std::make_shared<TLibraryIterator>(FComponents));
}

// The pattern is set before appending, while the component has no index to update; AppendComponent
// then files it under that name.
void TLibrary::AddDefaultComponent() {
    auto component = std::make_shared<TLibComponent>();
    component->SetState_Pattern(cDefaultComponentName);
    AppendComponent(component);
    // Assigned directly, so no previous current component is written out here.
    FCurrent = component;
}

}  // namespace tessaly::hostimpl
