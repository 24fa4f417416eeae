/*
 * Implements what the host holds of the plug-in. Construction caches the host client, records this
 * object as the module reference, and builds the command launcher and process control that it
 * hands out. The host's document and view calls each run inside HostCall and work on two lists of
 * host references. CheckedIndex and RemoveObject turn bad indexes and unknown objects into raised
 * errors, which become failure codes. The shut-down hook runs from the shut-down notification or
 * from destruction, and BeforeDestruction skips it once its flag is set.
 */
#include "shell/framework/ServerModule.h"

#include <dlfcn.h>

#include <QCoreApplication>
#include <algorithm>
#include <stdexcept>

#include "core/base/NumberText.h"
#include "core/host/HostUtil.h"
#include "shell/framework/HostBoundary.h"

namespace tessaly {

namespace {

host::IServerModule* gModuleReference = nullptr;
// Each constructor given a client overwrites this handle. FinalizeServerModuleUnit does not reset
// it.
host::TWindowHandle gApplicationHandle = 0;

// Maps a host index to a vector position. A negative or too-large index raises out_of_range
// instead of reading past the list.
template <class T>
size_t CheckedIndex(const std::vector<T>& List, int32_t Index) {
    if (Index < 0 || static_cast<size_t>(Index) >= List.size())
        throw std::out_of_range("List index out of bounds");
    return static_cast<size_t>(Index);
}

// Matches by object identity through SameObject. Only the first match is erased, and an object not
// in the list raises, which the calling HostCall reports as a failure.
template <class T>
void RemoveObject(std::vector<host::HostRef<T>>& List, const host::HostRef<T>& Object) {
    auto Position = std::find_if(List.begin(), List.end(),
                                 [&](const host::HostRef<T>& Item) { return Item.SameObject(Object); });
    if (Position == List.end()) throw std::out_of_range("The object is not in the module's list");
    List.erase(Position);
}

}  // namespace

// ---- TProcessControl: nothing in the plug-in reads the depth; it is kept for the host. ----

int32_t TProcessControl::GetProcessDepth(int32_t& Depth) {
    return HostCall([&] { Depth = FProcessDepth; });
}

// The context and text arguments are ignored; only the counter moves.
int32_t TProcessControl::DecreaseProcessDepth(const std::string&, const std::string&) {
    return HostCall([&] { --FProcessDepth; });
}

int32_t TProcessControl::IncreaseProcessDepth(const std::string&, const std::string&) {
    return HostCall([&] { ++FProcessDepth; });
}

int32_t TProcessControl::SetProcessDepth(int32_t Value) {
    return HostCall([&] { FProcessDepth = Value; });
}

// ---- TServerModule ----

TServerModule::TServerModule(const host::HostRef<host::IClient>& AClient, const std::string& AName)
    : FClient(AClient.Shared()), FName(AName) {
    // The host client cache receives the strong reference, while FClient holds only a weak one.
    SetHostClient(AClient);
    gModuleReference = this;
    // FCommandLauncherIntf owns the launcher. FCommandLauncher is a raw alias for typed access and
    // is valid only while that reference lives.
    auto Launcher = std::make_shared<TCommandLauncher>(FName);
    FCommandLauncher = Launcher.get();
    FCommandLauncherIntf = host::HostRef<host::ICommandLauncher>(Launcher);
    FProcessControl = host::HostRef<host::IProcessControl>(std::make_shared<TProcessControl>());
    // Every module adopts the host's application window again, so a second module in the same
    // run sees the current one.
    if (AClient) gApplicationHandle = AClient->GetApplicationHandle();
}

TServerModule::~TServerModule() {
    // From the base destructor only the base DoShutDown can run, because the subclass part is
    // already destroyed.
    BeforeDestruction();
    FServerViews.clear();
    FDocuments.clear();
    gModuleReference = nullptr;
}

void TServerModule::BeforeDestruction() {
    // The base DoShutDown sets this flag, so the call is skipped after a shut-down notification.
    // An override that does not call the base leaves the flag clear.
    if (FShutDownExecuted) return;
    try {
        DoShutDown();
    } catch (...) {
        // The host is releasing the module; there is nobody left to tell.
    }
}

void TServerModule::DoShutDown() { FShutDownExecuted = true; }

void TServerModule::AddView(const host::HostRef<host::IServerView>& AView) { FServerViews.push_back(AView); }

host::HostRef<host::IServerDocument> TServerModule::CreateServerDocumentShowOrHide(
    const std::string& AKind, const std::string& AFileName, bool) {
    return CreateServerDocument(AKind, AFileName);
}

host::HostRef<host::IDocumentOptionsView> TServerModule::CreateDocumentOptionsForm(const std::string&) {
    return {};
}

void TServerModule::DoApplicationIdle() {
    // Headless runs have no application and so no posted events to deliver.
    if (QCoreApplication::instance() == nullptr) return;
    QCoreApplication::sendPostedEvents();
    // Deletions wait for the loop that posted them; the host's idle call is that loop's turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

int32_t TServerModule::ApplicationIdle() {
    return HostCall([&] { DoApplicationIdle(); });
}

int32_t TServerModule::ReceiveNotification(const host::HostRef<host::INotification>& ANotification) {
    return HostCall([&] {
        // A null notification or any other notification type is accepted and ignored.
        if (ANotification && ANotification->GetNotificationType() == host::cShutdownNotification)
            DoShutDown();
    });
}

int32_t TServerModule::CreateDocument(const std::string& AKind, const std::string& AFileName,
                                      host::HostRef<host::IServerDocument>& Result) {
    // Creating through this entry always asks for the document to be shown in the tree.
    return CreateDocumentShowOrHide(AKind, AFileName, true, Result);
}

int32_t TServerModule::DestroyDocument(const host::HostRef<host::IServerDocument>& ADocument) {
    return HostCall([&] {
        // Ownership is released before the list lookup, so a document missing from the list has
        // already let go of its file when the call fails.
        ADocument->ReleaseFileOwnership();
        RemoveObject(FDocuments, ADocument);
    });
}

int32_t TServerModule::GetClient(host::HostRef<host::IClient>& Result) {
    // lock() yields empty once the host's client is gone. The caller then gets success with an
    // empty result.
    return HostCall([&] { Result = host::HostRef<host::IClient>(FClient.lock()); });
}

int32_t TServerModule::CommandLauncher(host::HostRef<host::ICommandLauncher>& Result) {
    return HostCall([&] { Result = FCommandLauncherIntf; });
}

int32_t TServerModule::GetDocumentCount(int32_t& Result) {
    return HostCall([&] { Result = static_cast<int32_t>(FDocuments.size()); });
}

int32_t TServerModule::GetDocuments(int32_t Index, host::HostRef<host::IServerDocument>& Result) {
    return HostCall([&] { Result = FDocuments[CheckedIndex(FDocuments, Index)]; });
}

int32_t TServerModule::GetHandle(std::uintptr_t& Result) {
    return HostCall([&] {
        // The load address of the library that holds this code.
        Dl_info Info{};
        // The address of a function in this library identifies it to dladdr. dli_fbase is the base
        // address of the library holding it, and 0 is returned when the lookup fails.
        Result = dladdr(reinterpret_cast<void*>(&ServerModuleReference), &Info) != 0
                     ? reinterpret_cast<std::uintptr_t>(Info.dli_fbase)
                     : 0;
    });
}

int32_t TServerModule::GetModuleName(std::string& Result) {
    return HostCall([&] { Result = FName; });
}

int32_t TServerModule::ProcessControl(host::HostRef<host::IProcessControl>& Result) {
    return HostCall([&] { Result = FProcessControl; });
}

int32_t TServerModule::GetViewCount(int32_t& Result) {
    return HostCall([&] { Result = static_cast<int32_t>(FServerViews.size()); });
}

int32_t TServerModule::GetViews(int32_t Index, host::HostRef<host::IServerView>& Result) {
    return HostCall([&] { Result = FServerViews[CheckedIndex(FServerViews, Index)]; });
}

int32_t TServerModule::CreateDocumentOptionsView(const std::string& AName,
                                                 host::HostRef<host::IDocumentOptionsView>& Result) {
    return HostCall([&] { Result = CreateDocumentOptionsForm(AName); });
}

int32_t TServerModule::CreateServerView(const std::string&, host::HostRef<host::IServerView>& Result) {
    // This module creates no server views. The result is emptied and success returned.
    return HostCall([&] { Result.Reset(); });
}

int32_t TServerModule::CreateServerDocView(const std::string&, const host::HostRef<host::IServerDocument>&,
                                           host::HostRef<host::IServerDocumentView>& Result) {
    return HostCall([&] { Result.Reset(); });
}

int32_t TServerModule::RemoveServerView(const host::HostRef<host::IServerView>& AView) {
    return HostCall([&] { RemoveObject(FServerViews, AView); });
}

int32_t TServerModule::AddServerView(const host::HostRef<host::IServerView>& AView) {
    return HostCall([&] { AddView(AView); });
}

int32_t TServerModule::CreateDocumentShowOrHide(const std::string& AKind, const std::string& AFileName,
                                                bool AShowInTree,
                                                host::HostRef<host::IServerDocument>& Result) {
    return HostCall([&] {
        // The hook may hand back a document already listed. SameObject keeps the list free of
        // duplicates, and a null result is returned without being listed.
        Result = CreateServerDocumentShowOrHide(AKind, AFileName, AShowInTree);
        if (!Result) return;
        bool Known =
            std::any_of(FDocuments.begin(), FDocuments.end(),
                        [&](const host::HostRef<host::IServerDocument>& D) { return D.SameObject(Result); });
        if (!Known) FDocuments.push_back(Result);
    });
}

// The plug-in registers no option pages.
int32_t TServerModule::CreateOptionsPage(const std::string&, host::HostRef<host::IOptionsPage>& Result) {
    return HostCall([&] { Result.Reset(); });
}

// Nothing here can raise, so success is returned without HostCall.
int32_t TServerModule::OptionsReserved1() { return host::S_OK_CODE; }

int32_t TServerModule::OptionsReserved2() { return host::S_OK_CODE; }

int32_t TServerModule::SupportsService(const std::string& Name, bool& Result) {
    // Either service name answers true, matched by SameText.
    return HostCall([&] { Result = SameText(Name, "ServerModule") || SameText(Name, "ServerOptions"); });
}

host::IServerModule* ServerModuleReference() { return gModuleReference; }

host::TWindowHandle PluginApplicationHandle() { return gApplicationHandle; }

void FinalizeServerModuleUnit() {
    // The cached client is emptied, and the application handle keeps its last value.
    SetHostClient({});
    gModuleReference = nullptr;
}

}  // namespace tessaly
