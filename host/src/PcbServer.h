// The host's "PCB" server module: object factories, libraries of open documents, the component
// painter and the footprint comparison.
#pragma once

#include <memory>
#include <string>

#include "host/api/Pcb.h"
#include "host/src/HostState.h"
#include "host/src/PcbObjects.h"

namespace tessaly::hostimpl {

class TFootprintWindow;

// The preview painter. It keeps its own copy of the component it is given, because the caller
// destroys that component right after. Embedded in a holder's window it shows a widget that draws
// the copy; with no window or no QApplication (headless) it makes no widget at all.
class TComponentPainter : public host::IExternalForm, public host::IPCB_ComponentPainterView {
public:
    TComponentPainter();
    ~TComponentPainter() override;

    void SetParentWindow(const HostRef<host::IExternalFormHolder>& Holder) override { FHolder = Holder; }
    void ParentWindowCreated() override;
    void ParentWindowDestroyed() override;
    host::TFormBounds GetBounds() override { return FBounds; }
    std::string GetCaption() override { return "Footprint Preview"; }
    std::uintptr_t GetHandle() override;
    void Hide() override;
    void SetBounds(int32_t Left, int32_t Top, int32_t Width, int32_t Height) override;
    void SetFocus() override;
    void Show() override;
    void FocusFirstTabStop() override {}
    void SetComponentByHandle_1(const HostRef<host::IPCB_LibComponent>& Component) override;

    // The copy it draws; null before the first component.
    const std::shared_ptr<TLibComponent>& Component() const { return FComponent; }
    bool Visible() const { return FVisible; }
    bool Embedded() const { return FEmbedded; }
    // Its widget (a QWidget*), null when it has none.
    void* Window() const;

private:
    HostRef<host::IExternalFormHolder> FHolder;
    host::TFormBounds FBounds;
    bool FVisible = false, FEmbedded = false;
    std::shared_ptr<TLibComponent> FComponent;
    std::unique_ptr<TFootprintWindow> FWindow;
};

// True when both components hold the same primitives, property for property, in any order.
bool SameFootprintPrimitives(TLibComponent& A, TLibComponent& B);

class TPcbServer : public host::IPCB_ServerInterface, public std::enable_shared_from_this<TPcbServer> {
public:
    explicit TPcbServer(std::shared_ptr<THostState> State) : FState(std::move(State)) {}

    HostRef<host::IPCB_Primitive> PCBObjectFactory(host::TObjectId Kind, host::TDimensionKind Dimension,
                                                   host::TObjectCreationMode Mode) override;
    HostRef<host::IPCB_Contour> PCBContourFactory() override;
    HostRef<host::IPCB_LibComponent> CreatePCBLibComp() override;
    void DestroyPCBLibComp(const HostRef<host::IPCB_LibComponent>&) override {}
    HostRef<host::IPCB_Library> CreatePCBLibrary() override;
    void DestroyPCBLibrary(const HostRef<host::IPCB_Library>&) override {}
    HostRef<host::IPCB_Library> GetPCBLibraryByPath(const std::string& Path) override;
    HostRef<host::IPCB_Library> GetCurrentPCBLibrary() override;
    HostRef<host::IPCB_Library> LoadPCBLibraryFromFile(const std::string& FileName) override;
    HostRef<host::IExternalForm> CreateComponentPainter() override;
    HostRef<host::IPCB_PrimitiveComparator> PrimitiveComparator() override;
    HostRef<host::IPCB_LayerSetUtils> LayerSet() override;

    // A copy of a footprint named by "FILENAME=<library>|FOOTPRINT=<name>" (the open document of
    // that path first, else the file) or by a bare name (open libraries, the focused one first).
    std::shared_ptr<TLibComponent> FindFootprint(const std::string& Pattern);

private:
    std::shared_ptr<THostState> FState;
};

}  // namespace tessaly::hostimpl
