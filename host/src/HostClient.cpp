/*
 * Gathers the host's folder settings from the environment and implements its client-side services.
 * These services post to a shared message list instead of showing UI when no display is available.
 * THostClient builds these services around one THostState and creates the PCB server lazily. It
 * opens, finds, focuses and closes library documents through that state. A process-wide slot holds
 * the client that exported entry points use.
 */
#include "host/src/HostClient.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "host/src/HostDialogs.h"
#include "host/src/HostSupport.h"
#include "host/src/ModelerLibrary.h"

extern char** environ;

namespace tessaly::hostimpl {

namespace {

// Unset and set-but-empty both give "", and callers treat either as unset.
std::string EnvironmentValue(const char* Name) {
    const char* value = std::getenv(Name);
    return value ? std::string(value) : std::string();
}

// Only ASCII A–Z are changed, so UTF-8 bytes pass through untouched.
std::string LowerAscii(std::string Text) {
    for (char& c : Text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return Text;
}

std::string WithTrailingSlash(std::string Folder) {
    if (Folder.empty() || Folder.back() != '/') Folder += '/';
    return Folder;
}

}  // namespace

// Each folder has its own fallback order. Data comes from the variable, then the build default,
// then ".". Documents come from the variable, then $HOME/Documents if it is a directory, then
// $HOME, then ".". Help comes from the variable, then "help" beside the plugin, e.g.
// "/opt/t/plugin.so" gives "/opt/t/help". Otherwise help stays empty and unnormalised, so
// GetHelpTopic can skip the search.
THostSettings SettingsFromEnvironment(const std::string& PluginFile) {
    THostSettings settings;
    settings.ConfigFolder = ConfigFolder();
    std::string data = EnvironmentValue("TESSALY_DATA_DIR");
#ifdef TESSALY_HOST_DATA_DIR
    if (data.empty()) data = TESSALY_HOST_DATA_DIR;
#endif
    settings.DataFolder = NormalisePath(data.empty() ? "." : data);
    std::string documents = EnvironmentValue("TESSALY_DOCUMENTS_DIR");
    if (documents.empty()) {
        const std::string home = EnvironmentValue("HOME");
        std::error_code ec;
        if (!home.empty() && std::filesystem::is_directory(home + "/Documents", ec))
            documents = home + "/Documents";
        else
            documents = home.empty() ? "." : home;
    }
    settings.DocumentsFolder = NormalisePath(documents);
    std::string help = EnvironmentValue("TESSALY_HELP_DIR");
    if (help.empty() && !PluginFile.empty())
        help = (std::filesystem::path(PluginFile).parent_path() / "help").string();
    settings.HelpFolder = help.empty() ? std::string() : NormalisePath(help);
    return settings;
}

void TGUIManager::StatusBar_SetState(int Index, const std::string& Text) {
    // Index -1 clears every panel instead of setting one.
    if (Index == -1)
        FPanels.clear();
    else
        FPanels[Index] = Text;
}

// Every request is recorded and gets Result 0. Only an OpenObject request for an existing regular
// file, with desktop opening enabled, launches anything. A failed spawn is silent.
void TProcessLauncher::SendMessage(const std::string& Process, std::string& Parameters, int32_t& Result) {
    FRequests.push_back({Process, Parameters});
    Result = 0;
    if (FEcho) *FEcho << "Request: " << ConsoleText(Process + " " + Parameters) << "\n";
    if (!FOpenWithDesktop || !SameTextAscii(Process, "Kestrane:OpenObject")) return;
    const std::string file = ParameterTextValue(Parameters, "FileName").value_or("");
    if (file.empty() || !RegularFileExists(NormalisePath(file))) return;
    const std::string path = NormalisePath(file);
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(path.c_str()), nullptr};
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) == 0) {
        int status = 0;
        // Reaping the child avoids leaving a zombie; the call blocks until xdg-open exits.
        waitpid(pid, &status, 0);  // xdg-open hands the file over and returns
    }
}

bool TStepModeler::IsAvailable() { return FAvailable && LoadedModeler(); }

bool TStepModeler::CreateStepModel(const std::string& GeneratorName, const std::string& Parameters,
                                   const std::string& OutputFile) {
    const std::string path = NormalisePath(OutputFile);
    try {
        const modeler::TModelerFunctions* functions = LoadedModeler();
        // Throwing here sends a missing modeler through the same error line as a failed write.
        if (!functions) throw host::HostError(ModelerUnavailableText());
        functions->WriteStepModel(GeneratorName, Parameters, path);
        return true;
    } catch (const std::exception& e) {
        FMessages->AddHostLine("[Error]", "No STEP model of \"" + GeneratorName + "\" was made: " + e.what(),
                               path, cErrorImage);
        return false;
    }
}

bool TDialogService::CanAskUser() { return RealDisplayAvailable(); }

host::TDialogButton TDialogService::ShowMessageDialog(const std::string& Caption, const std::string& Message,
                                                      host::TDialogType Type, uint32_t Buttons,
                                                      host::TDialogButton DefaultButton) {
    // Without a dialog application, the message is logged and the default button stands in for the
    // user's answer.
    if (EnsureDialogApplication()) return ShowMessageBox(Caption, Message, Type, Buttons, DefaultButton);
    const char* messageClass = "[Information]";
    int32_t image = 0;
    switch (Type) {
        case host::TDialogType::eWarning:
            messageClass = "[Warning]";
            image = cWarningImage;
            break;
        case host::TDialogType::eError:
            messageClass = "[Error]";
            image = cErrorImage;
            break;
        case host::TDialogType::eConfirmation:
            messageClass = "[Question]";
            break;
        case host::TDialogType::eInformation:
            break;
    }
    std::string text = Message;
    // A question shows the answer that was taken for the user.
    if ((Buttons & (Buttons - 1)) != 0) {
        const char* answer = DefaultButton == host::eButtonYes      ? "Yes"
                             : DefaultButton == host::eButtonNo     ? "No"
                             : DefaultButton == host::eButtonCancel ? "Cancel"
                                                                    : "OK";
        text += " (answered " + std::string(answer) + ")";
    }
    FMessages->AddMessage(messageClass, text, Caption, "", "", "", image, false, "", "");
    return DefaultButton;
}

std::string TWorkspacePreferences::GetDefaultTemplateFile(const std::string& Kind) {
    return FOptions->GetOptionsReader(cHostStorageName, "")->ReadString("Default Templates", Kind, "");
}

bool TAnalyticsMonitor::GetEnabled() {
    return FOptions->GetOptionsReader(cHostStorageName, "")->ReadBoolean("Analytics", "Enabled", false);
}

int32_t TAnalyticsMonitor::TrackFeature(const std::string& Category, const std::string& Feature) {
    FTracked.push_back({Category, Feature});
    return host::S_OK_CODE;
}

std::string TClientAPI::GetServerName(const std::string& LibName) {
    // "libfoo" gives "foo". Plain "lib" is kept, since the name must be longer than the prefix.
    return LibName.size() > 3 && LibName.compare(0, 3, "lib") == 0 ? LibName.substr(3) : LibName;
}

// Topics are matched case-insensitively against .md file stems. On a miss, the last dotted segment
// is dropped: "PCB.Pad.Hole" tries "pcb.pad.hole", then "pcb.pad", then "pcb". Stems that differ
// only in case overwrite each other in iteration order. A directory error just ends the scan.
bool TClientAPI::GetHelpTopic(const std::string& Topic, std::string& FileName) {
    FileName.clear();
    std::error_code ec;
    if (!FSettings.HelpFolder.empty() && std::filesystem::is_directory(FSettings.HelpFolder, ec)) {
        std::map<std::string, std::string> pages;  // topic in lower case -> file
        for (const auto& entry : std::filesystem::directory_iterator(FSettings.HelpFolder, ec))
            if (entry.path().extension() == ".md")
                pages[LowerAscii(entry.path().stem().string())] = entry.path().string();
        for (std::string key = LowerAscii(Topic); !key.empty();) {
            if (const auto found = pages.find(key); found != pages.end()) {
                FileName = found->second;
                return true;
            }
            const size_t dot = key.rfind('.');
            key = dot == std::string::npos ? std::string() : key.substr(0, dot);
        }
    }
    FMessages->AddHostLine("[Information]", "No help page for \"" + Topic + "\"", "", 0);
    return false;
}

std::string TClientAPI::SpecialFolder_MyDocuments() {
    std::string folder = FSettings.DocumentsFolder;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

std::string TClientAPI::SpecialFolder_QuenrowSystemWizardImages() {
    return WithTrailingSlash(FSettings.DataFolder + "/wizard-images");
}

std::string TClientAPI::SpecialFolder_DesignTemplates() {
    return WithTrailingSlash(FSettings.DataFolder + "/design-templates");
}

// Backslashes count as separators. "C:\a\b.txt" gives "C:/a", "/x" gives "/", and "file" gives "".
std::string TClientAPI::ExtractFileDirFromPath(const std::string& Path) {
    std::string text = Path;
    for (char& ch : text)
        if (ch == '\\') ch = '/';
    const size_t slash = text.rfind('/');
    if (slash == std::string::npos) return "";
    return slash == 0 ? "/" : text.substr(0, slash);
}

// FState is used by later initialisers, so it must be declared before them. FWorkspace and
// FAnalytics read the same options manager.
THostClient::THostClient(THostSettings Settings)
    : FState(std::make_shared<THostState>()),
      FClientAPI(std::make_shared<TClientAPI>(Settings, FState->Messages)),
      FZarnWorkspace(std::make_shared<TZarnWorkspace>(FState->Messages)),
      FGUIManager(std::make_shared<TGUIManager>()),
      FOptions(std::make_shared<TOptionsManager>(Settings.ConfigFolder)),
      FProcessLauncher(std::make_shared<TProcessLauncher>(Settings.OpenWithDesktop, Settings.Echo)),
      FDialogService(std::make_shared<TDialogService>(FState->Messages)),
      FStepModeler(std::make_shared<TStepModeler>(FState->Messages)),
      FWorkspace(std::make_shared<TWorkspace>(FOptions)),
      FAnalytics(std::make_shared<TAnalyticsMonitor>(FOptions)) {}

void THostClient::StartServer(const std::string& Name) {
    // Created once; later calls, and names other than PCB, change nothing.
    if (SameTextAscii(Name, "PCB") && !FPcbServer) FPcbServer = std::make_shared<TPcbServer>(FState);
}

HostRef<host::IUnknownInterface> THostClient::GetServerModuleByName(const std::string& Name) {
    // Null until StartServer("PCB") has run.
    if (SameTextAscii(Name, "PCB") && FPcbServer)
        return HostRef<host::IUnknownInterface>(
            std::static_pointer_cast<host::IPCB_ServerInterface>(FPcbServer));
    return nullptr;
}

HostRef<host::IServerDocument> THostClient::OpenDocument(const std::string& Kind, const std::string& Path) {
    if (!SameTextAscii(Kind, "PCBLIB")) {
        FState->ReportError("Cannot open \"" + Path + "\": documents of kind \"" + Kind +
                            "\" are not supported");
        return nullptr;
    }
    auto document = FState->OpenLibraryDocument(Path);
    return document ? HostRef<host::IServerDocument>(document) : nullptr;
}

HostRef<host::IServerDocument> THostClient::GetDocumentByPath(const std::string& Path) {
    auto document = FState->FindDocument(Path);
    return document ? HostRef<host::IServerDocument>(document) : nullptr;
}

void THostClient::ShowDocument(const HostRef<host::IServerDocument>& Document) {
    // Focus moves only to a document that is still in the open list; foreign or closed ones are
    // ignored.
    auto ours = OurObject<THostDocument>(Document);
    if (!ours) return;
    for (const auto& d : FState->Documents)
        if (d == ours) FState->Focused = ours;
}

void THostClient::CloseDocument(const HostRef<host::IServerDocument>& Document) {
    FState->CloseDocument(OurObject<THostDocument>(Document));
}

std::string THostClient::GetDocumentKindFromDocumentPath(const std::string& Path) {
    const std::string extension = std::filesystem::path(Path).extension().string();
    // The extension match ignores case, so ".pcblib" also gives PCBLIB.
    if (SameTextAscii(extension, ".PcbLib")) return "PCBLIB";
    if (SameTextAscii(extension, ".PrjPcb")) return "PCBPROJECT";
    return "";
}

bool THostClient::GetTestMode() { return TestModeFromEnvironment(); }

namespace {

std::shared_ptr<THostClient>& ExportedClientSlot() {
    // A function-local static, so the slot is created on first use; passing null to
    // SetExportedClient empties it.
    static std::shared_ptr<THostClient> client;
    return client;
}

}  // namespace

void SetExportedClient(std::shared_ptr<THostClient> Client) { ExportedClientSlot() = std::move(Client); }

std::shared_ptr<THostClient> ExportedClient() { return ExportedClientSlot(); }

}  // namespace tessaly::hostimpl
