// The framework's generic server module: what the host holds of the plug-in. It owns the command
// table, the process control and the lists of documents and views, and runs the shut-down hook
// exactly once: on the host's shut-down notification, or when the host releases the module.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/api/Client.h"
#include "shell/framework/CommandLauncher.h"

namespace tessaly {

class TProcessControl : public host::IProcessControl {
public:
    int32_t GetProcessDepth(int32_t& Depth) override;
    int32_t DecreaseProcessDepth(const std::string& Context, const std::string& Text) override;
    int32_t IncreaseProcessDepth(const std::string& Context, const std::string& Text) override;
    int32_t SetProcessDepth(int32_t Value) override;

    int32_t ProcessDepth() const { return FProcessDepth; }

private:
    int32_t FProcessDepth = 0;
};

class TServerModule : public host::IServerModule {
public:
    // Fills the cached host client and, with a client, adopts the host's application handle.
    TServerModule(const host::HostRef<host::IClient>& AClient, const std::string& AName);
    ~TServerModule() override;
    TServerModule(const TServerModule&) = delete;
    TServerModule& operator=(const TServerModule&) = delete;

    int32_t ApplicationIdle() override;
    int32_t ReceiveNotification(const host::HostRef<host::INotification>& ANotification) override;
    int32_t CreateDocument(const std::string& AKind, const std::string& AFileName,
                           host::HostRef<host::IServerDocument>& Result) override;
    int32_t DestroyDocument(const host::HostRef<host::IServerDocument>& ADocument) override;
    int32_t GetClient(host::HostRef<host::IClient>& Result) override;
    int32_t CommandLauncher(host::HostRef<host::ICommandLauncher>& Result) override;
    int32_t GetDocumentCount(int32_t& Result) override;
    int32_t GetDocuments(int32_t Index, host::HostRef<host::IServerDocument>& Result) override;
    int32_t GetHandle(std::uintptr_t& Result) override;
    int32_t GetModuleName(std::string& Result) override;
    int32_t ProcessControl(host::HostRef<host::IProcessControl>& Result) override;
    int32_t GetViewCount(int32_t& Result) override;
    int32_t GetViews(int32_t Index, host::HostRef<host::IServerView>& Result) override;
    int32_t CreateDocumentOptionsView(const std::string& AName,
                                      host::HostRef<host::IDocumentOptionsView>& Result) override;
    int32_t CreateServerView(const std::string& AName, host::HostRef<host::IServerView>& Result) override;
    int32_t CreateServerDocView(const std::string& AName,
                                const host::HostRef<host::IServerDocument>& ADocument,
                                host::HostRef<host::IServerDocumentView>& Result) override;
    int32_t RemoveServerView(const host::HostRef<host::IServerView>& AView) override;
    int32_t AddServerView(const host::HostRef<host::IServerView>& AView) override;
    int32_t CreateDocumentShowOrHide(const std::string& AKind, const std::string& AFileName, bool AShowInTree,
                                     host::HostRef<host::IServerDocument>& Result) override;
    int32_t CreateOptionsPage(const std::string& PageName,
                              host::HostRef<host::IOptionsPage>& Result) override;
    int32_t OptionsReserved1() override;
    int32_t OptionsReserved2() override;
    int32_t SupportsService(const std::string& Name, bool& Result) override;

    TCommandLauncher& GetCommandLauncher() { return *FCommandLauncher; }
    const std::string& ModuleName() const { return FName; }
    bool ShutDownExecuted() const { return FShutDownExecuted; }

protected:
    void AddView(const host::HostRef<host::IServerView>& AView);
    // The plug-in makes its documents here; null when it makes none.
    virtual host::HostRef<host::IServerDocument> CreateServerDocument(const std::string& AKind,
                                                                      const std::string& AFileName) = 0;
    virtual host::HostRef<host::IServerDocument> CreateServerDocumentShowOrHide(const std::string& AKind,
                                                                                const std::string& AFileName,
                                                                                bool AShowInTree);
    virtual host::HostRef<host::IDocumentOptionsView> CreateDocumentOptionsForm(const std::string& AName);
    // One round of the application's idle processing: the work queued for when the event loop
    // has nothing else to do (deferred calls and deletions) is done now. Nothing without an
    // application (the headless batch).
    virtual void DoApplicationIdle();
    // The shut-down hook; overrides call this base.
    virtual void DoShutDown();
    // Runs the shut-down hook when it has not run yet. Called by ~TServerModule; a subclass that
    // overrides DoShutDown calls it from its own destructor so that its override still runs.
    void BeforeDestruction();

private:
    std::weak_ptr<host::IClient> FClient;  // the module keeps no reference of its own to the host
    std::vector<host::HostRef<host::IServerDocument>> FDocuments;
    std::string FName;
    std::vector<host::HostRef<host::IServerView>> FServerViews;
    bool FShutDownExecuted = false;
    TCommandLauncher* FCommandLauncher = nullptr;
    host::HostRef<host::ICommandLauncher> FCommandLauncherIntf;  // keeps the launcher alive
    host::HostRef<host::IProcessControl> FProcessControl;
};

// The module created last; cleared when a module goes. Nothing in the plug-in owns it through this.
host::IServerModule* ServerModuleReference();
// The host's application window that the plug-in's own windows adopt (0 headless).
host::TWindowHandle PluginApplicationHandle();
// Clears the module reference and the cached host client (library unload).
void FinalizeServerModuleUnit();

}  // namespace tessaly
