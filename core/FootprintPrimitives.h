// Drawing a footprint into a library component of the host: the context that opens, registers and
// closes the component being drawn, the mechanical layers a footprint uses, one creator per
// primitive kind, and the mask expansions of pads and other primitives.
//
// Callers pass lengths in millimetres (long double), angles in degrees and layers as TV6_Layer
// (0 and values above 82 give a primitive no layer). Every creator asks the host for its PCB server
// afresh, creates the primitive through the server's object factory, sets its properties in a fixed
// order and adds it to the component last. A track whose ends fall on one host coordinate and an
// arc of radius 0 have no length: they are not drawn, on any layer (TakeStrokesOfNoLength). A length
// without a 32-bit host coordinate is refused with std::out_of_range naming the argument, before
// anything is created; nothing wraps. A failing host call raises host::HostError, which passes to
// the caller.
//
// Everything runs on the host's user-interface thread, one footprint at a time.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/Coordinates.h"
#include "core/Geometry.h"
#include "core/Layers.h"
#include "host/api/Pcb.h"

namespace tessaly {

// Line pitch of multi-line texts, whatever the text size.
constexpr long double cTextLinePitch = 2.15L;

// The start value of the footprint records' solder mask fields: "leave the host's own value".
constexpr long double cNoMaskExpansionOverride = 40000.0L;

// Raises the std::out_of_range of LengthToCoord.
[[noreturn]] void ThrowLengthBeyondCoordinates(long double Millimetres, std::string_view Field);

// Millimetres (taken to double first) as a host coordinate. A length without one raises
// std::out_of_range: "<Field> <value> mm is beyond the host's coordinate range".
inline int32_t LengthToCoord(long double Millimetres, std::string_view Field) {
    int32_t Coord = 0;
    if (!MillimetresToCoordIfAny(static_cast<double>(Millimetres), Coord))
        ThrowLengthBeyondCoordinates(Millimetres, Field);
    return Coord;
}

// The host's PCB server; host::HostError when it is not running. Asked afresh, except while a
// footprint is being drawn (from BeginLibraryComponent to EndLibraryComponent): then the server
// that made its component.
host::HostRef<host::IPCB_ServerInterface> RequirePcbServer();

// The interface T of a primitive, or null. A cast across the interfaces of a host object walks its
// whole class tree, which cost more than anything else in making a pad; every primitive interface
// has IPCB_Primitive as a virtual base, so in all objects of one class T lies at the same distance
// from it, and the distance found for the last class asked is used again while that class lasts.
template <class T>
T* PrimitiveInterface(host::IPCB_Primitive* Primitive) {
    struct TLastClass {
        const std::type_info* Class = nullptr;
        std::ptrdiff_t Offset = 0;
    };
    thread_local TLastClass Last;
    const std::type_info& Class = typeid(*Primitive);
    if (&Class == Last.Class) {
        T* Found = std::launder(reinterpret_cast<T*>(reinterpret_cast<char*>(Primitive) + Last.Offset));
        assert(Found == dynamic_cast<T*>(Primitive));
        return Found;
    }
    T* Found = dynamic_cast<T*>(Primitive);
    if (Found) Last = {&Class, reinterpret_cast<char*>(Found) - reinterpret_cast<char*>(Primitive)};
    return Found;
}

// A new free object of that kind from the PCB server, as the interface of its kind; host::HostError
// when the server answers none or another kind.
template <class T>
host::HostRef<T> NewPcbObject(host::TObjectId Kind) {
    const host::HostRef<host::IPCB_Primitive> Primitive =
        RequirePcbServer()->PCBObjectFactory(Kind, host::eNoDimension, host::eCreate_Default);
    T* Object = Primitive ? PrimitiveInterface<T>(Primitive.Get()) : nullptr;
    if (!Object)
        throw host::HostError("The host's PCB server made no object of kind " + std::to_string(Kind));
    return host::HostRef<T>(std::shared_ptr<T>(Primitive.Shared(), Object));
}

// ---- Context of the footprint being drawn ----

// Component := a new library component of the PCB server named Pattern and linked to the library's
// board; it becomes the current library and component of the context.
void BeginLibraryComponent(const host::HostRef<host::IPCB_Library>& Library, const std::string& Pattern,
                           host::HostRef<host::IPCB_LibComponent>& Component);
// The library's answer to registering the current component; false without a current one.
bool RegisterLibraryComponent();
// Makes the component current in its library, refreshes the library's view and empties the
// context. Nothing without a current component.
void EndLibraryComponent();
// Empties the context of a component that was not finished, leaving its library as it is.
void AbandonLibraryComponent();
// Makes (X, Y) the reference point of the library's current component, relative to its board's
// origin. Nothing for an empty library or a library without a board.
void SetComponentReference(const host::HostRef<host::IPCB_Library>& Library, long double X, long double Y);
// Enables and shows the three mechanical layers (assembly, courtyard, body, in that order) in the
// library board's layer stack. Nothing without a board; a layer the stack does not offer is skipped.
void EnableLibraryMechanicalLayers(const host::HostRef<host::IPCB_Library>& Library, TV6_Layer AssemblyLayer,
                                   TV6_Layer CourtyardLayer, TV6_Layer BodyLayer);

// ---- Creators ----

// One text per line: Text is cut at each two-character sequence backslash + "n", every next line
// cTextLinePitch lower. An empty Text makes none; a trailing separator makes no extra line.
// Width is the stroke width, Size the character height.
void CreateTextInComponent(const host::HostRef<host::IPCB_LibComponent>& Component, const std::string& Text,
                           TV6_Layer Layer, long double X, long double Y, long double Width,
                           long double Size);
// Angles in degrees; 0 to 360 gives a full circle.
void CreateArcInComponent(const host::HostRef<host::IPCB_LibComponent>& Component, TV6_Layer Layer,
                          long double CenterX, long double CenterY, long double Radius,
                          long double StartAngle, long double EndAngle, long double Width);
// A pad with the same shape and size on its top, mid and bottom stacks; sizes before rotation,
// HoleSize 0 for a surface pad. Pad := the new pad.
void CreatePadInComponent(const host::HostRef<host::IPCB_LibComponent>& Component, host::TShape Shape,
                          TV6_Layer Layer, long double X, long double Y, long double XSize, long double YSize,
                          long double Rotation, const std::string& Name, long double HoleSize,
                          host::HostRef<host::IPCB_Pad>& Pad);
void CreateViaInComponent(const host::HostRef<host::IPCB_LibComponent>& Component, bool Tenting,
                          bool TentingTop, long double X, long double Y, long double Size, TV6_Layer Layer,
                          long double HoleSize);
// The rectangle spanned by two corners. Fill := the new fill.
void CreateFillInComponent(const host::HostRef<host::IPCB_LibComponent>& Component, TV6_Layer Layer,
                           host::HostRef<host::IPCB_Fill>& Fill, long double X1, long double Y1,
                           long double X2, long double Y2);
void CreateTrackInComponent(const host::HostRef<host::IPCB_LibComponent>& Component, TV6_Layer Layer,
                            long double X1, long double Y1, long double X2, long double Y2,
                            long double Width);
// One track per pair of neighbouring points; not closed (a closed outline repeats its first point
// at the end). Fewer than two points draw nothing.
void CreatePolylineInComponent(const host::HostRef<host::IPCB_LibComponent>& Component,
                               const std::vector<TPoint2f>& Points, long double Width, TV6_Layer Layer);
// A copper region on the outline of Points, each passed once (the host closes it). Region := the
// new region.
void CreateRegionInComponent(const host::HostRef<host::IPCB_LibComponent>& Component,
                             const std::vector<TPoint2f>& Points, TV6_Layer Layer,
                             host::HostRef<host::IPCB_Region>& Region);
// Four tracks: (X1, Y1)-(X1, Y2), (X2, Y1)-(X2, Y2), (X1, Y1)-(X2, Y1), (X1, Y2)-(X2, Y2).
void CreateRectangleInComponent(const host::HostRef<host::IPCB_LibComponent>& Component, TV6_Layer Layer,
                                long double X1, long double Y1, long double X2, long double Y2,
                                long double Width);
// Two tracks: (X - Size/2, Y)-(X + Size/2, Y), then (X, Y + Size/2)-(X, Y - Size/2).
void CreateCrossInComponent(const host::HostRef<host::IPCB_LibComponent>& Component, TV6_Layer Layer,
                            long double X, long double Y, long double Size, long double Width);

// ---- Strokes of no length ----

// What the creators left out for having no length. Silkscreen: a line or an arc of the top overlay,
// whole circles (the pin-1 marks) aside, where it would have been part of an outline.
struct TStrokesOfNoLength {
    bool Silkscreen = false;
};
// What was left out since the last call, which starts the tally afresh (one a thread).
TStrokesOfNoLength TakeStrokesOfNoLength();

// ---- Mask expansions ----

// Writes each requested expansion (mm) into the pad's cache as a manual value when its coordinate
// differs from the cached one; the other cache fields pass back unchanged. A requested value without
// a coordinate, cNoMaskExpansionOverride among them, leaves the host's value alone. True when
// anything was written.
bool SetPadMaskExpansions(const host::HostRef<host::IPCB_Pad>& Pad, long double SolderMaskExpansion,
                          long double PasteMaskExpansion);
// Sets the primitive's solder value and mode, then its paste value and mode (values in mm, as the
// host takes them here). A value without a coordinate is not written, and neither is a manual mode
// that would apply it. False, doing nothing, for an empty primitive or one without the host's
// second-version interface.
bool SetPrimitiveMaskExpansions(const host::HostRef<host::IPCB_Primitive>& Primitive,
                                host::TMaskExpansionMode SolderMode, host::TMaskExpansionMode PasteMode,
                                long double SolderMaskExpansion, long double PasteMaskExpansion);

}  // namespace tessaly
