/*
 * Implements the host's PCB server, which hands out new primitives, contours, library components
 * and libraries, and finds libraries through the shared THostState's open documents before loading
 * a file. Components placed by the factory get a footprint resolver that calls back into
 * FindFootprint and a model writer that exports through the state's messages. Both hold weak
 * references, so they return null or false once the server or state is gone. The preview painter
 * stores its component copy, bounds and visibility, and replays them onto a new footprint window
 * whenever the holder reports its parent window created.
 */
#include "host/src/PcbServer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/src/FootprintWidget.h"
#include "host/src/HostSupport.h"
#include "host/src/ModelExport.h"
#include "host/src/PcbLibFormat.h"

namespace tessaly::hostimpl {

using host::HostError;

TComponentPainter::TComponentPainter() = default;
TComponentPainter::~TComponentPainter() = default;

// FEmbedded turns true even when no window comes of it. The stored component, bounds and
// visibility are applied in that order, so values set before the window existed still reach it.
void TComponentPainter::ParentWindowCreated() {
    FEmbedded = true;
    FWindow.reset();  // a window created again replaces the old one
    try {
        void* parent = nullptr;
        // Without a holder, or when GetParentWindow does not return S_OK_CODE, the painter stays
        // embedded but windowless.
        if (!FHolder || FHolder->GetParentWindow(parent) != host::S_OK_CODE) return;
        FWindow = TFootprintWindow::Embed(parent);
        if (!FWindow) return;
        FWindow->SetComponent(FComponent);
        // Only a box with positive width and height is passed on, so the default or a zero-size
        // bounds is never applied.
        if (FBounds.Width > 0 && FBounds.Height > 0)
            FWindow->SetGeometry(FBounds.Left, FBounds.Top, FBounds.Width, FBounds.Height);
        FWindow->SetVisible(FVisible);
    } catch (...) {
        // The preview is optional: a holder that fails leaves the painter without a window.
        FWindow.reset();
    }
}

void TComponentPainter::ParentWindowDestroyed() {
    FEmbedded = false;
    FWindow.reset();
}

// The widget pointer as an integer, or 0 while there is no window.
std::uintptr_t TComponentPainter::GetHandle() { return reinterpret_cast<std::uintptr_t>(Window()); }

void* TComponentPainter::Window() const { return FWindow ? FWindow->Widget() : nullptr; }

// The flag is kept even without a window, so ParentWindowCreated can later apply it.
void TComponentPainter::Hide() {
    FVisible = false;
    if (FWindow) FWindow->SetVisible(false);
}

void TComponentPainter::Show() {
    FVisible = true;
    if (FWindow) FWindow->SetVisible(true);
}

// Stored for a window created later, as with visibility.
void TComponentPainter::SetBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) {
    FBounds = {Left, Top, Width, Height};
    if (FWindow) FWindow->SetGeometry(Left, Top, Width, Height);
}

void TComponentPainter::SetFocus() {
    if (FWindow) FWindow->SetFocus();
}

// A component that OurObject does not resolve to a TLibComponent, including null, clears the
// preview.
void TComponentPainter::SetComponentByHandle_1(const HostRef<host::IPCB_LibComponent>& Component) {
    auto ours = OurObject<TLibComponent>(Component);
    FComponent = ours ? ours->Clone() : nullptr;
    if (FWindow) FWindow->SetComponent(FComponent);
}

// Each primitive becomes its PrimitiveToLine text, and the sorted lists are compared. Order does
// not matter but counts do: two identical pads do not match one pad.
bool SameFootprintPrimitives(TLibComponent& A, TLibComponent& B) {
    auto lines = [](TLibComponent& C) {
        std::vector<std::string> result;
        for (const auto& p : C.Primitives()) result.push_back(PrimitiveToLine(*p));
        std::sort(result.begin(), result.end());
        return result;
    };
    return lines(A) == lines(B);
}

namespace {

// A fixed answer built once by TPrimitiveComparator.
class TComparisonResult : public host::IPCB_GroupComparisionResult {
public:
    explicit TComparisonResult(bool Match) : FMatch(Match) {}
    bool GetGroupFootprintsMatch() override { return FMatch; }

private:
    bool FMatch;
};

class TPrimitiveComparator : public host::IPCB_PrimitiveComparator {
public:
    HostRef<host::IPCB_GroupComparisionResult> CompareGroups(const HostRef<host::IPCB_LibComponent>& A,
                                                             const HostRef<host::IPCB_LibComponent>& B,
                                                             const host::TLayerSet& Layers, const void*,
                                                             int32_t, int32_t, const std::string&,
                                                             const std::string&) override {
        auto a = OurObject<TLibComponent>(A);
        auto b = OurObject<TLibComponent>(B);
        // A component not made by this host gives a non-matching result rather than an error.
        if (!a || !b) return Ref(std::make_shared<TComparisonResult>(false));
        // An empty layer set compares nothing.
        const bool match = !Layers.All || SameFootprintPrimitives(*a, *b);
        return Ref(std::make_shared<TComparisonResult>(match));
    }
};

class TLayerSetUtils : public host::IPCB_LayerSetUtils {
public:
    // Sets the All flag, which CompareGroups needs before it compares any primitives.
    host::TLayerSet AllLayers() override { return host::TLayerSet{true}; }
};

// "FILENAME=<library>|FOOTPRINT=<name>" into its two values; false for a bare name.
bool SplitFootprintRequest(const std::string& Pattern, std::string& FileName, std::string& Footprint) {
    // Names are matched with SameTextAscii, and a repeated name overwrites the earlier value.
    // Either key alone is enough to return true, and FindFootprint then rejects the half-filled
    // request.
    bool any = false;
    for (const auto& [name, value] : ParameterTextPairs(Pattern)) {
        if (SameTextAscii(name, "FILENAME")) {
            FileName = value;
            any = true;
        } else if (SameTextAscii(name, "FOOTPRINT")) {
            Footprint = value;
            any = true;
        }
    }
    return any;
}

// Null when the library has no such name. The clone lets the caller change the footprint without
// touching the library.
std::shared_ptr<TLibComponent> CopyByName(TLibrary& Library, const std::string& Name) {
    auto found = OurObject<TLibComponent>(Library.GetComponentByName(Name));
    return found ? found->Clone() : nullptr;
}

}  // namespace

HostRef<host::IPCB_Primitive> TPcbServer::PCBObjectFactory(host::TObjectId Kind, host::TDimensionKind,
                                                           host::TObjectCreationMode) {
    auto primitive = MakePrimitive(Kind);
    // Only a component needs its resolver; a failed cast of every other primitive costs time.
    if (auto placed = Kind == host::eComponentObject ? std::dynamic_pointer_cast<TPlacedComponent>(primitive)
                                                     : nullptr) {
        // Without the shared_ptr ownership that weak_from_this needs, self is empty and the
        // resolver always yields null.
        std::weak_ptr<TPcbServer> self = weak_from_this();
        placed->SetResolver([self](const std::string& Pattern) -> std::shared_ptr<TLibComponent> {
            auto server = self.lock();
            return server ? server->FindFootprint(Pattern) : nullptr;
        });
        std::weak_ptr<THostState> state = FState;
        placed->SetModelWriter([state](TLibComponent& Footprint, const std::string& FileName) {
            auto host = state.lock();
            // False when the state is gone or the export fails.
            return host && ExportFootprintModel(Footprint, FileName, *host->Messages);
        });
    }
    return HostRef<host::IPCB_Primitive>(
        std::static_pointer_cast<host::IPCB_Primitive>(std::move(primitive)));
}

HostRef<host::IPCB_Contour> TPcbServer::PCBContourFactory() { return Ref(std::make_shared<TContour>()); }

HostRef<host::IPCB_LibComponent> TPcbServer::CreatePCBLibComp() {
    return Ref(std::make_shared<TLibComponent>());
}

HostRef<host::IPCB_Library> TPcbServer::CreatePCBLibrary() { return Ref(std::make_shared<TLibrary>()); }

HostRef<host::IPCB_Library> TPcbServer::GetPCBLibraryByPath(const std::string& Path) {
    // Null when no open document has this path.
    auto document = FState->FindDocument(Path);
    return document ? HostRef<host::IPCB_Library>(document->Library()) : nullptr;
}

HostRef<host::IPCB_Library> TPcbServer::GetCurrentPCBLibrary() {
    return FState->Focused ? HostRef<host::IPCB_Library>(FState->Focused->Library()) : nullptr;
}

HostRef<host::IPCB_Library> TPcbServer::LoadPCBLibraryFromFile(const std::string& FileName) {
    try {
        // HostError is reported against the normalised path and becomes null. Other exceptions
        // propagate.
        return Ref(LoadPcbLibFile(FileName));
    } catch (const HostError& e) {
        FState->ReportError(e.what(), NormalisePath(FileName));
        return nullptr;
    }
}

HostRef<host::IExternalForm> TPcbServer::CreateComponentPainter() {
    return Ref(std::make_shared<TComponentPainter>());
}

HostRef<host::IPCB_PrimitiveComparator> TPcbServer::PrimitiveComparator() {
    return Ref(std::make_shared<TPrimitiveComparator>());
}

HostRef<host::IPCB_LayerSetUtils> TPcbServer::LayerSet() { return Ref(std::make_shared<TLayerSetUtils>()); }

std::shared_ptr<TLibComponent> TPcbServer::FindFootprint(const std::string& Pattern) {
    std::string fileName, footprint;
    if (SplitFootprintRequest(Pattern, fileName, footprint)) {
        // A request missing either value yields null and never falls back to a bare-name search.
        if (fileName.empty() || footprint.empty()) return nullptr;
        // The open document first: a library written into but not saved yet.
        if (auto document = FState->FindDocument(fileName))
            return CopyByName(*document->Library(), footprint);
        try {
            // Unlike LoadPCBLibraryFromFile, a load failure here is not reported.
            auto library = LoadPcbLibFile(fileName);
            return CopyByName(*library, footprint);
        } catch (const HostError&) {
            return nullptr;
        }
    }
    // With Focused B and Documents [A, B, C], the search order is B, A, C, and the first library
    // holding the name wins.
    std::vector<std::shared_ptr<THostDocument>> order;
    if (FState->Focused) order.push_back(FState->Focused);
    for (const auto& d : FState->Documents)
        if (d != FState->Focused) order.push_back(d);
    for (const auto& d : order)
        if (auto copy = CopyByName(*d->Library(), Pattern)) return copy;
    return nullptr;
}

}  // namespace tessaly::hostimpl
