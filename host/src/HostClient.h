// The host client handed to the plug-in, and the services it gives out: special folders, documents,
// status bar, process launcher, dialogs, modeler, options store, workspaces and usage statistics.
#pragma once

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "host/api/HostApi.h"
#include "host/src/HostState.h"
#include "host/src/OptionsStore.h"
#include "host/src/PcbServer.h"

namespace tessaly::hostimpl {

struct THostSettings {
    std::string ConfigFolder;     // options store files
    std::string DataFolder;       // design templates and wizard images
    std::string DocumentsFolder;  // "My Documents", no trailing separator
    // The help pages, one per topic: "<topic>.md"; empty: no help.
    std::string HelpFolder = {};
    // Open files asked for through "Kestrane:OpenObject" with the desktop's handler; off = record
    // and print only.
    bool OpenWithDesktop = false;
    std::ostream* Echo = nullptr;  // where recorded requests are printed; null = nowhere
};

// Settings from the environment: TESSALY_CONFIG_DIR (else XDG), TESSALY_DATA_DIR (else the data
// folder of the build), TESSALY_DOCUMENTS_DIR (else ~/Documents or ~), TESSALY_HELP_DIR (else the
// folder "help" beside PluginFile, where the plug-in's help pages ship; none without a plug-in).
THostSettings SettingsFromEnvironment(const std::string& PluginFile = {});

class TGUIManager : public host::IGUIManager {
public:
    // Index -1 clears every panel.
    void StatusBar_SetState(int Index, const std::string& Text) override;
    // Recorded; no hotkey of the host takes it.
    bool AddKeyToBuffer(int Key, bool, bool, bool) override {
        FKeys.push_back(Key);
        return false;
    }
    const std::vector<int>& Keys() const { return FKeys; }
    void LaunchCurrentHotkey() override {}
    const std::map<int, std::string>& Panels() const { return FPanels; }

private:
    std::vector<int> FKeys;
    std::map<int, std::string> FPanels;
};

struct TProcessRequest {
    std::string Process, Parameters;
};

class TProcessLauncher : public host::IProcessLauncher {
public:
    TProcessLauncher(bool OpenWithDesktop, std::ostream* Echo)
        : FOpenWithDesktop(OpenWithDesktop), FEcho(Echo) {}
    void SendMessage(const std::string& Process, std::string& Parameters, int32_t& Result) override;
    const std::vector<TProcessRequest>& Requests() const { return FRequests; }

private:
    bool FOpenWithDesktop;
    std::ostream* FEcho;
    std::vector<TProcessRequest> FRequests;
};

// On a real display every message box and question is a modal dialog (HostDialogs.h). Without one
// (none, or the offscreen or minimal platform) nobody can be asked: a question takes its default
// answer, and the text with the answer taken goes to the Messages panel.
class TDialogService : public host::IDialogService {
public:
    explicit TDialogService(std::shared_ptr<TMessagesPanel> Messages) : FMessages(std::move(Messages)) {}
    host::TDialogButton ShowMessageDialog(const std::string& Caption, const std::string& Message,
                                          host::TDialogType Type, uint32_t Buttons,
                                          host::TDialogButton DefaultButton) override;
    bool CanAskUser() override;

private:
    std::shared_ptr<TMessagesPanel> FMessages;
};

// The host's 3D modeler (host/modeler), its library loaded when it is first asked about. A model it
// cannot make answers false, leaves no file and puts its reason, naming the parameter at fault, in
// the Messages panel. Without its library it is unavailable.
class TStepModeler : public host::IStepModeler {
public:
    explicit TStepModeler(std::shared_ptr<TMessagesPanel> Messages) : FMessages(std::move(Messages)) {}
    bool IsAvailable() override;
    bool CreateStepModel(const std::string& GeneratorName, const std::string& Parameters,
                         const std::string& OutputFile) override;
    // Off: the host answers as one without a modeler.
    void SetAvailable(bool Available) { FAvailable = Available; }

private:
    std::shared_ptr<TMessagesPanel> FMessages;
    bool FAvailable = true;
};

class TZarnWorkspace : public host::IZarnWorkSpace {
public:
    explicit TZarnWorkspace(std::shared_ptr<TMessagesPanel> Messages) : FMessages(std::move(Messages)) {}
    HostRef<host::IZarnMessagesManager> DM_MessagesManager() override { return Ref(FMessages); }
    void DM_ShowMessageView() override {}
    // No projects: reports go beside the file they were made for.
    HostRef<host::IZarnDocument> DM_GetDocumentFromPath(const std::string&) override { return nullptr; }

private:
    std::shared_ptr<TMessagesPanel> FMessages;
};

// Default template files come from the host's own options: storage "TessalyHost", section
// "Default Templates", value named by the kind ("PCBLIB" ...). None by default.
class TWorkspacePreferences : public host::IWorkspacePreferences {
public:
    explicit TWorkspacePreferences(std::shared_ptr<TOptionsManager> Options) : FOptions(std::move(Options)) {}
    std::string GetDefaultTemplateFile(const std::string& Kind) override;

private:
    std::shared_ptr<TOptionsManager> FOptions;
};

class TWorkspace : public host::IWorkspace {
public:
    explicit TWorkspace(std::shared_ptr<TOptionsManager> Options)
        : FPreferences(std::make_shared<TWorkspacePreferences>(std::move(Options))) {}
    HostRef<host::IWorkspacePreferences> DM_Preferences() override { return Ref(FPreferences); }
    HostRef<host::IProject> DM_FocusedProject() override { return nullptr; }

private:
    std::shared_ptr<TWorkspacePreferences> FPreferences;
};

struct TTrackedFeature {
    std::string Category, Feature;
};

// Usage statistics: off unless storage "TessalyHost", section "Analytics", value "Enabled" is true.
class TAnalyticsMonitor : public host::IAnalyticsMonitor {
public:
    explicit TAnalyticsMonitor(std::shared_ptr<TOptionsManager> Options) : FOptions(std::move(Options)) {}
    bool GetEnabled() override;
    int32_t TrackFeature(const std::string& Category, const std::string& Feature) override;
    const std::vector<TTrackedFeature>& Tracked() const { return FTracked; }

private:
    std::shared_ptr<TOptionsManager> FOptions;
    std::vector<TTrackedFeature> FTracked;
};

class TClientAPI : public host::IClientAPI_Interface {
public:
    TClientAPI(THostSettings Settings, std::shared_ptr<TMessagesPanel> Messages)
        : FSettings(std::move(Settings)), FMessages(std::move(Messages)) {}
    std::string SpecialFolder_MyDocuments() override;
    std::string SpecialFolder_QuenrowSystemWizardImages() override;
    std::string SpecialFolder_DesignTemplates() override;
    std::string ExtractFileDirFromPath(const std::string& Path) override;
    // A library's server name: its file name without the platform's "lib" prefix.
    std::string GetServerName(const std::string& LibName) override;
    // The page of the topic, or of the nearest topic it lies under (the last parts of its dotted
    // name dropped one by one): "<topic>.md" in the help folder, letter case ignored. Without one
    // the Messages panel says so.
    bool GetHelpTopic(const std::string& Topic, std::string& FileName) override;

private:
    THostSettings FSettings;
    std::shared_ptr<TMessagesPanel> FMessages;
};

class THostClient : public host::IClient {
public:
    explicit THostClient(THostSettings Settings);

    host::TWindowHandle GetApplicationHandle() override { return 0; }
    host::TWindowHandle GetMainWindowHandle() override { return 0; }
    std::string GetProductName() override { return FState->ProductName; }
    HostRef<host::IClientAPI_Interface> ClientAPI() override { return Ref(FClientAPI); }
    HostRef<host::IZarnWorkSpace> GetZarnWorkspace() override { return Ref(FZarnWorkspace); }
    HostRef<host::IServerDocumentView> GetCurrentView() override { return nullptr; }
    HostRef<host::IGUIManager> GetGUIManager() override { return Ref(FGUIManager); }
    // "PCB" starts the PCB server (idempotent); other names are ignored.
    void StartServer(const std::string& Name) override;
    // "PCB" answers the PCB server once started, empty before.
    HostRef<host::IUnknownInterface> GetServerModuleByName(const std::string& Name) override;
    HostRef<host::IOptionsManager> OptionsManager() override { return Ref(FOptions); }
    HostRef<host::IServerDocument> OpenDocument(const std::string& Kind, const std::string& Path) override;
    HostRef<host::IServerDocument> GetDocumentByPath(const std::string& Path) override;
    void ShowDocument(const HostRef<host::IServerDocument>& Document) override;
    void CloseDocument(const HostRef<host::IServerDocument>& Document) override;
    std::string GetDocumentKindFromDocumentPath(const std::string& Path) override;
    HostRef<host::IProcessLauncher> GetProcessLauncher() override { return Ref(FProcessLauncher); }
    HostRef<host::IDialogService> GetDialogService() override { return Ref(FDialogService); }
    HostRef<host::IStepModeler> GetStepModeler() override { return Ref(FStepModeler); }
    bool GetTestMode() override;

    const std::shared_ptr<THostState>& State() const { return FState; }
    const std::shared_ptr<TMessagesPanel>& Messages() const { return FState->Messages; }
    const std::shared_ptr<TOptionsManager>& Options() const { return FOptions; }
    const std::shared_ptr<TAnalyticsMonitor>& AnalyticsMonitor() const { return FAnalytics; }
    const std::shared_ptr<TWorkspace>& Workspace() const { return FWorkspace; }
    const std::shared_ptr<TProcessLauncher>& ProcessLauncher() const { return FProcessLauncher; }
    const std::shared_ptr<TGUIManager>& GUIManager() const { return FGUIManager; }
    const std::shared_ptr<TStepModeler>& StepModeler() const { return FStepModeler; }

private:
    std::shared_ptr<THostState> FState;
    std::shared_ptr<TClientAPI> FClientAPI;
    std::shared_ptr<TZarnWorkspace> FZarnWorkspace;
    std::shared_ptr<TGUIManager> FGUIManager;
    std::shared_ptr<TOptionsManager> FOptions;
    std::shared_ptr<TProcessLauncher> FProcessLauncher;
    std::shared_ptr<TDialogService> FDialogService;
    std::shared_ptr<TStepModeler> FStepModeler;
    std::shared_ptr<TWorkspace> FWorkspace;
    std::shared_ptr<TAnalyticsMonitor> FAnalytics;
    std::shared_ptr<TPcbServer> FPcbServer;  // null until StartServer("PCB")
};

// The client that the executable's named exports answer ("ClientAPI_GetClientInterface" ...).
void SetExportedClient(std::shared_ptr<THostClient> Client);
std::shared_ptr<THostClient> ExportedClient();

}  // namespace tessaly::hostimpl
