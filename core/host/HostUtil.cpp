#include "core/host/HostUtil.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"
#include "core/host/HostUtilInternal.h"
#include "host/files/FileSystem.h"
#include "host/files/LockFiles.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

// Caches of the library: made on first use and freed by the unload step, which thus never runs
// after their destruction whatever the order of static destruction. Every caller runs on the
// host's user-interface thread.
struct TCaches {
    host::HostRef<host::IClient> Client;
    host::HostRef<host::IClientAPI_Interface> ClientAPI;
};

TCaches* gCaches = nullptr;

TCaches& Caches() {
    if (gCaches == nullptr) gCaches = new TCaches();
    return *gCaches;
}
host::TClientAPI_GetClientInterfaceProc gGetClientInterface = nullptr;
host::TGetWorkspaceProc gGetWorkspace = nullptr;

// Status-bar calls can be switched off as a whole; nothing switches them off today.
constexpr bool cStatusBarEnabled = true;

template <class TProc>
TProc FindHostExport(const char* Name) {
    return reinterpret_cast<TProc>(dlsym(RTLD_DEFAULT, Name));
}

std::string FolderOf(const fs::path& File) { return IncludeTrailingChar(File.parent_path().string(), '/'); }

// Gives the complete file File a working name beside Target (a second name of the file on Target's
// file system, else a copy), then renames that over Target with Permissions, so that Target holds
// the old or the new content whatever fails. Everything happens in Target's folder, opened once.
bool StageOver(int File, const std::string& Target, fs::perms Permissions) {
    const std::string FolderName = ExtractFilePath(Target);
    const int Folder =
        ::open(FolderName.empty() ? "." : FolderName.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Folder < 0) return false;
    std::string Staging;
    const int Staged = StageWorkingFile(File, Folder, Staging);
    bool Moved = false;
    if (Staged >= 0) {
        ::fchmod(Staged, static_cast<mode_t>(Permissions));
        Moved = ::renameat(Folder, Staging.c_str(), Folder, ExtractFileName(Target).c_str()) == 0;
        if (!Moved) ::unlinkat(Folder, Staging.c_str(), 0);
        ::close(Staged);
    }
    ::close(Folder);
    return Moved;
}

// The permissions Target's new content takes: those of the file it replaces, or a new file's.
fs::perms TargetPermissions(const std::string& Target) {
    std::error_code Error;
    const fs::file_status OldTarget = fs::status(Target, Error);
    return fs::exists(OldTarget) ? OldTarget.permissions() : static_cast<fs::perms>(NewFileMode());
}

// Moves Source over Target in one rename, so that Target holds the old or the new content whatever
// fails; across file systems through a copy beside Target. A Source that cannot be moved is
// deleted; a missing one moves nothing, which is no success.
bool MoveOver(const std::string& Source, const std::string& Target) {
    std::error_code Error;
    // The mode is given through the open file before it moves: by name afterwards, it would go to
    // whatever a writer of Target's folder put at that name meanwhile.
    const int File = ::open(Source.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (File < 0) return false;
    const fs::perms Permissions = TargetPermissions(Target);
    ::fchmod(File, static_cast<mode_t>(Permissions));
    fs::rename(Source, Target, Error);
    const bool Moved = !Error || (Error.value() == EXDEV && StageOver(File, Target, Permissions));
    ::close(File);
    if (!Moved || Error) fs::remove(Source, Error);
    return Moved;
}

// Moves new content to Target with AMove unless Target is locked by someone else (then the lock
// goes to the Messages panel); the host's document of Target lets go of its file meanwhile.
template <class TMove>
bool ReplaceUnlessLocked(const std::string& Target, TMove&& AMove) {
    std::string ComputerName;
    std::string UserName;
    if (IsFileLockedByOther(Target, ComputerName, UserName)) {
        ShowLockedFileMessage(Target, ComputerName, UserName, 1);
        return false;
    }
    host::HostRef<host::IClient> Client = HostClient();
    host::HostRef<host::IServerDocument> Document = Client ? Client->GetDocumentByPath(Target) : nullptr;
    if (Document) Document->ReleaseDataFileHandle();
    const bool Moved = AMove();
    if (Document) Document->AcquireDataFileHandle();
    return Moved;
}

}  // namespace

// ---- Host access ----

host::HostRef<host::IClient> HostClient() {
    if (!Caches().Client && gGetClientInterface != nullptr) {
        host::HostRef<host::IClient> Client;
        gGetClientInterface(&Client);
        Caches().Client = Client;
    }
    return Caches().Client;
}

void SetHostClient(const host::HostRef<host::IClient>& Client) {
    // The client API belongs to the client it came from.
    if (!Client.SameObject(Caches().Client)) Caches().ClientAPI.Reset();
    Caches().Client = Client;
}

host::HostRef<host::IZarnWorkSpace> HostWorkspace() {
    host::HostRef<host::IClient> Client = HostClient();
    return Client ? Client->GetZarnWorkspace() : host::HostRef<host::IZarnWorkSpace>();
}

host::HostRef<host::IClientAPI_Interface> HostClientAPI() {
    if (!Caches().ClientAPI) {
        host::HostRef<host::IClient> Client = HostClient();
        if (Client) Caches().ClientAPI = Client->ClientAPI();
    }
    return Caches().ClientAPI;
}

host::TWindowHandle HostMainWindowHandle() {
    host::HostRef<host::IClient> Client = HostClient();
    return Client ? Client->GetMainWindowHandle() : 0;
}

std::string HostProductName() {
    host::HostRef<host::IClient> Client = HostClient();
    return Client ? Client->GetProductName() : std::string();
}

std::string HostExtractFileDir(const std::string& Path) {
    host::HostRef<host::IClientAPI_Interface> API = HostClientAPI();
    return API ? API->ExtractFileDirFromPath(Path) : std::string();
}

void SendHostProcessMessage(const std::string& Process, std::string& Parameters, int32_t& Result) {
    Result = 0;
    host::HostRef<host::IClient> Client = HostClient();
    if (!Client) return;
    host::HostRef<host::IProcessLauncher> Launcher = Client->GetProcessLauncher();
    if (Launcher) Launcher->SendMessage(Process, Parameters, Result);
}

bool DocumentBelongsToProject(const host::HostRef<host::IZarnDocument>& Document) {
    if (!Document) return false;
    host::HostRef<host::IZarnProject> Project = Document->DM_Project();
    if (!Project) return false;
    const int32_t Count = Project->DM_LogicalDocumentCount();
    for (int32_t Index = 0; Index < Count; ++Index)
        if (Project->DM_LogicalDocuments(Index).SameObject(Document)) return true;
    return false;
}

void SetStatusBarPanel(int Index, const std::string& Text) {
    if (!cStatusBarEnabled) return;
    host::HostRef<host::IClient> Client = HostClient();
    if (!Client) return;
    host::HostRef<host::IGUIManager> GUIManager = Client->GetGUIManager();
    if (GUIManager) GUIManager->StatusBar_SetState(Index, Text);
}

void ClearStatusBar() {
    if (!cStatusBarEnabled) return;
    host::HostRef<host::IClient> Client = HostClient();
    if (!Client) return;
    host::HostRef<host::IGUIManager> GUIManager = Client->GUIManager();
    if (GUIManager) GUIManager->StatusBar_SetState(-1, "");
}

bool LaunchHostHotkey(int Key, bool Alt, bool Shift, bool Ctrl) {
    host::HostRef<host::IClient> Client = HostClient();
    if (!Client) return false;
    host::HostRef<host::IGUIManager> GUIManager = Client->GetGUIManager();
    if (!GUIManager || !GUIManager->AddKeyToBuffer(Key, Alt, Shift, Ctrl)) return false;
    GUIManager->LaunchCurrentHotkey();
    return true;
}

host::HostRef<host::IWorkspace> WorkspaceFromHost() {
    // Looked up until the host's workspace is found once, then kept.
    if (gGetWorkspace == nullptr)
        gGetWorkspace = FindHostExport<host::TGetWorkspaceProc>(host::cGetWorkspaceExport);
    if (gGetWorkspace == nullptr) return {};
    host::HostRef<host::IWorkspace> Workspace;
    const int32_t Code = gGetWorkspace(&Workspace);
    if (Code != host::S_OK_CODE)
        throw host::HostError("The host's workspace is not available (code " + IntToStr(Code) + ")");
    return Workspace;
}

// ---- Folders and files ----

std::string MyDocumentsFolder() {
    host::HostRef<host::IClientAPI_Interface> API = HostClientAPI();
    return API ? API->SpecialFolder_MyDocuments() : std::string();
}

std::string WizardImagesFolder() {
    host::HostRef<host::IClientAPI_Interface> API = HostClientAPI();
    return API ? API->SpecialFolder_QuenrowSystemWizardImages() : std::string();
}

std::string DesignTemplatesFolder() {
    host::HostRef<host::IClientAPI_Interface> API = HostClientAPI();
    return API ? API->SpecialFolder_DesignTemplates() : std::string();
}

std::string HostExeFolder() {
    std::string Problem;
    const std::string Folder = ProgramFolder(Problem);
    return Folder.empty() ? std::string() : IncludeTrailingChar(Folder, '/');
}

std::string HostSystemFolder() {
    const std::string Folder = HostExeFolder();
    return Folder.empty() ? std::string() : Folder + "System/";
}

std::string ModuleFolder() {
    Dl_info Info{};
    if (dladdr(reinterpret_cast<void*>(&ModuleFolder), &Info) == 0 || Info.dli_fname == nullptr) return {};
    std::error_code Error;
    const fs::path File = fs::weakly_canonical(fs::path(Info.dli_fname), Error);
    return Error ? FolderOf(fs::absolute(Info.dli_fname)) : FolderOf(File);
}

std::string ModuleBaseName() {
    Dl_info Info{};
    if (dladdr(reinterpret_cast<void*>(&ModuleBaseName), &Info) == 0 || Info.dli_fname == nullptr) return {};
    return fs::path(Info.dli_fname).stem().string();
}

std::string CreateTempFile() {
    std::error_code Error;
    const fs::path Folder = fs::temp_directory_path(Error);
    if (Error) return {};
    std::string Pattern = IncludeTrailingChar(Folder.string(), '/') + "tslXXXXXX";
    std::vector<char> Name(Pattern.begin(), Pattern.end());
    Name.push_back('\0');
    const int Handle = mkstemp(Name.data());
    if (Handle < 0) return {};
    close(Handle);
    return Name.data();
}

bool ReplaceFileFromTemporary(const std::string& Source, const std::string& Target) {
    std::error_code Error;
    if (Target.empty()) {  // an empty path is never opened
        if (!Source.empty()) fs::remove(Source, Error);
        return false;
    }
    if (Source == Target || fs::equivalent(Source, Target, Error)) return true;
    const bool Moved = ReplaceUnlessLocked(Target, [&] { return MoveOver(Source, Target); });
    if (!Moved) fs::remove(Source, Error);
    return Moved;
}

int CreateWorkingFile(const std::string& Target) {
    const std::string Folder = ExtractFilePath(Target);
    bool InFolder = false;
    return CreateNamelessFile(-1, Folder.empty() ? "." : Folder, InFolder);
}

bool ReplaceFileFromWorkingFile(int File, const std::string& Target) {
    if (Target.empty() || File < 0) return false;
    return ReplaceUnlessLocked(Target, [&] { return StageOver(File, Target, TargetPermissions(Target)); });
}

// ---- Locked-file messages ----

void ShowLockedFileMessage(const std::string& FileName, const std::string& ComputerName,
                           const std::string& UserName, int Kind) {
    if (Kind == 1)
        ShowLockedFileInMessages(FileName, ComputerName, UserName);
    else if (Kind == 2)
        ShowLockedFileDialog(FileName, ComputerName, UserName);
}

void ShowLockedFileInMessages(const std::string& FileName, const std::string& ComputerName,
                              const std::string& UserName) {
    host::HostRef<host::IZarnWorkSpace> Workspace = HostWorkspace();
    if (!Workspace) return;
    host::HostRef<host::IZarnMessagesManager> Messages = Workspace->DM_MessagesManager();
    if (!Messages) return;
    Messages->AddMessage("[Locked File]", LockedFileMessageText(FileName, ComputerName, UserName),
                         HostProductName(), FileName, "Kestrane:OpenObject", "FileName=" + FileName, 73,
                         false, "", "");
}

void ShowLockedFileDialog(const std::string& FileName, const std::string& ComputerName,
                          const std::string& UserName) {
    WarningDialog(ExtractFileName(FileName) + " is used and locked by " +
                  LockHolderText(ComputerName, UserName) + "." + "\n" +
                  "You will not be able to save your changes.");
}

host::TDialogButton ShowMessageDialog(const std::string& Caption, const std::string& Message,
                                      host::TDialogType DialogType, uint32_t Buttons,
                                      host::TDialogButton DefaultButton) {
    if (DefaultButton == host::TDialogButton{}) {
        for (host::TDialogButton Candidate :
             {host::eButtonOK, host::eButtonYes, host::eButtonNo, host::eButtonCancel})
            if ((Buttons & Candidate) != 0) {
                DefaultButton = Candidate;
                break;
            }
    }
    host::HostRef<host::IClient> Client = HostClient();
    if (!Client) return DefaultButton;
    host::HostRef<host::IDialogService> Dialogs = Client->GetDialogService();
    if (!Dialogs) return DefaultButton;
    return Dialogs->ShowMessageDialog(Caption, Message, DialogType, Buttons, DefaultButton);
}

void WarningDialog(const std::string& Message, const std::string& Caption) {
    ShowMessageDialog(Caption.empty() ? "Warning" : Caption, Message, host::TDialogType::eWarning,
                      host::eButtonOK);
}

void InformationDialog(const std::string& Message, const std::string& Caption) {
    ShowMessageDialog(Caption.empty() ? "Information" : Caption, Message, host::TDialogType::eInformation,
                      host::eButtonOK);
}

void ErrorDialog(const std::string& Message, const std::string& Caption) {
    ShowMessageDialog(Caption.empty() ? "Error" : Caption, Message, host::TDialogType::eError,
                      host::eButtonOK);
}

// ---- Load and unload ----

void InitializeHostUtilUnit() {
    gGetClientInterface =
        FindHostExport<host::TClientAPI_GetClientInterfaceProc>(host::cClientInterfaceExport);
}

void FinalizeHostUtilUnit() {
    // The computer name, process id text, user name and client API go; the client went with the
    // server module's unit.
    delete gCaches;
    gCaches = nullptr;
    ForgetMachineNames();
}

}  // namespace tessaly
