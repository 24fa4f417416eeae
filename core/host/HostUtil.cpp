#include "core/host/HostUtil.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"
#include "core/host/HostUtilInternal.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

// Caches of the library: made on first use and freed by the unload step, which thus never runs
// after their destruction whatever the order of static destruction. Every caller runs on the
// host's user-interface thread.
struct TCaches {
    host::HostRef<host::IClient> Client;
    host::HostRef<host::IClientAPI_Interface> ClientAPI;
    std::optional<std::string> ComputerName;
    std::optional<std::string> UserName;
    std::optional<std::string> ProcessIdText;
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

std::string ExtractFileName(const std::string& Path) {
    const size_t Slash = Path.rfind('/');
    return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

std::string ExtractFilePath(const std::string& Path) {
    const size_t Slash = Path.rfind('/');
    return Slash == std::string::npos ? std::string() : Path.substr(0, Slash + 1);
}

std::string FolderOf(const fs::path& File) { return IncludeTrailingChar(File.parent_path().string(), '/'); }

bool StartsWith(const std::string& Text, const char* Prefix) { return Text.rfind(Prefix, 0) == 0; }

// Permissions a new file of this user gets; files made by mkstemp have 0600.
fs::perms NewFilePermissions() {
    const mode_t Mask = umask(0);
    umask(Mask);
    return static_cast<fs::perms>(0666 & ~Mask);
}

// Copies Source to a hidden file beside Target, then renames it over Target: used when Source is
// on another file system, where a plain rename cannot work.
bool CopyOver(const std::string& Source, const std::string& Target) {
    std::string Pattern = ExtractFilePath(Target) + ".~tslXXXXXX";
    std::vector<char> Name(Pattern.begin(), Pattern.end());
    Name.push_back('\0');
    const int Handle = mkstemp(Name.data());
    if (Handle < 0) return false;
    close(Handle);
    const std::string Staging = Name.data();
    std::error_code Error;
    fs::copy_file(Source, Staging, fs::copy_options::overwrite_existing, Error);
    if (!Error) fs::rename(Staging, Target, Error);
    if (Error) {
        fs::remove(Staging, Error);
        return false;
    }
    fs::remove(Source, Error);
    return true;
}

// Moves Source over Target in one rename, so that Target holds the old or the new content whatever
// fails. A Source that cannot be moved is deleted; a missing one moves nothing, which is no success.
bool MoveOver(const std::string& Source, const std::string& Target) {
    std::error_code Error;
    if (!fs::exists(Source, Error)) return false;
    const fs::file_status OldTarget = fs::status(Target, Error);
    const fs::perms Permissions = fs::exists(OldTarget) ? OldTarget.permissions() : NewFilePermissions();
    fs::rename(Source, Target, Error);
    const bool Moved = !Error || (Error.value() == EXDEV && CopyOver(Source, Target));
    if (!Moved) {
        fs::remove(Source, Error);
        return false;
    }
    fs::permissions(Target, Permissions, Error);
    return true;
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
    std::error_code Error;
    const fs::path Executable = fs::read_symlink("/proc/self/exe", Error);
    return Error ? std::string() : FolderOf(Executable);
}

std::string HostSystemFolder() { return HostExeFolder() + "System/"; }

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

std::string LockFileName(const std::string& FileName) {
    return ExtractFilePath(FileName) + "~$" + ExtractFileName(FileName) + "_loc";
}

bool ReplaceFileFromTemporary(const std::string& Source, const std::string& Target) {
    std::error_code Error;
    if (Target.empty()) {  // an empty path is never opened
        if (!Source.empty()) fs::remove(Source, Error);
        return false;
    }
    if (Source == Target || fs::equivalent(Source, Target, Error)) return true;

    std::string ComputerName;
    std::string UserName;
    if (IsFileLockedByOther(Target, ComputerName, UserName)) {
        ShowLockedFileMessage(Target, ComputerName, UserName, 1);
        fs::remove(Source, Error);
        return false;
    }

    host::HostRef<host::IClient> Client = HostClient();
    host::HostRef<host::IServerDocument> Document = Client ? Client->GetDocumentByPath(Target) : nullptr;
    if (Document) Document->ReleaseDataFileHandle();
    const bool Moved = MoveOver(Source, Target);
    if (Document) Document->AcquireDataFileHandle();
    return Moved;
}

// ---- The machine ----

std::string GetComputerNameText() {
    if (!Caches().ComputerName) {
        char Name[256] = {};
        Caches().ComputerName = gethostname(Name, sizeof(Name) - 1) == 0 ? std::string(Name) : std::string();
    }
    return *Caches().ComputerName;
}

std::string GetUserNameText() {
    if (!Caches().UserName) {
        std::string Name;
        std::vector<char> Buffer(16384);
        passwd Entry{};
        passwd* Found = nullptr;
        if (getpwuid_r(geteuid(), &Entry, Buffer.data(), Buffer.size(), &Found) == 0 && Found != nullptr)
            Name = Found->pw_name;
        else if (const char* Variable = std::getenv("USER"))
            Name = Variable;
        Caches().UserName = Name;
    }
    return *Caches().UserName;
}

std::string GetProcessIdText() {
    if (!Caches().ProcessIdText) Caches().ProcessIdText = IntToStr(getpid());
    return *Caches().ProcessIdText;
}

// ---- Lock files and messages ----

bool ReadLockFile(const std::string& FileName, TFileOwnershipDetails& Details) {
    Details = TFileOwnershipDetails{};
    const std::string Lock = LockFileName(FileName);
    std::error_code Error;
    if (!fs::exists(Lock, Error)) {
        if (Error) throw std::runtime_error("Cannot read the lock file " + Lock);
        return false;
    }
    if (!fs::is_regular_file(Lock, Error)) throw std::runtime_error("Cannot read the lock file " + Lock);
    std::ifstream File(Lock, std::ios::binary);
    if (!File) throw std::runtime_error("Cannot read the lock file " + Lock);
    std::string Line;
    // Each line: the key, one separator character, the value.
    while (std::getline(File, Line)) {
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        if (StartsWith(Line, "ComputerName"))
            Details.ComputerName = Line.size() > 13 ? Line.substr(13) : std::string();
        else if (StartsWith(Line, "UserName"))
            Details.UserName = Line.size() > 9 ? Line.substr(9) : std::string();
        else if (StartsWith(Line, "ProcessID"))
            Details.ProcessID = Line.size() > 10 ? Line.substr(10) : std::string();
    }
    if (File.bad()) throw std::runtime_error("Cannot read the lock file " + Lock);
    return !Details.ComputerName.empty() && !Details.UserName.empty() && !Details.ProcessID.empty();
}

bool IsFileLockedByOther(const std::string& FileName, std::string& ComputerName, std::string& UserName) {
    ComputerName.clear();
    UserName.clear();
    try {
        TFileOwnershipDetails Details;
        if (!ReadLockFile(FileName, Details)) return false;
        ComputerName = Details.ComputerName;
        UserName = Details.UserName;
        const bool ThisProcess = SameText(Details.ComputerName, GetComputerNameText()) &&
                                 SameText(Details.UserName, GetUserNameText()) &&
                                 SameText(Details.ProcessID, GetProcessIdText());
        return !ThisProcess;
    } catch (...) {
        return true;
    }
}

std::string LockedFileMessageText(const std::string& FileName, const std::string& ComputerName,
                                  const std::string& UserName) {
    return ExtractFileName(FileName) + " is used by " + UserName + " on " + ComputerName +
           ". You will not be able to save your changes.";
}

namespace {

bool IsThisProcess(const TFileOwnershipDetails& Details) {
    return SameText(Details.ComputerName, GetComputerNameText()) &&
           SameText(Details.UserName, GetUserNameText()) && SameText(Details.ProcessID, GetProcessIdText());
}

// A lock of this computer whose process has ended (or that names none).
bool IsStaleLock(const TFileOwnershipDetails& Details) {
    if (!SameText(Details.ComputerName, GetComputerNameText())) return false;
    const std::string& Id = Details.ProcessID;
    if (Id.empty() || Id.size() > 9 || Id.find_first_not_of("0123456789") != std::string::npos) return true;
    const pid_t Process = static_cast<pid_t>(std::stol(Id));
    return Process <= 0 || (kill(Process, 0) != 0 && errno == ESRCH);
}

// What ReadLockFile reads of FileName's lock file; an unreadable one names nobody.
TFileOwnershipDetails LockFileOwner(const std::string& FileName, bool& Names) {
    TFileOwnershipDetails Details;
    try {
        Names = ReadLockFile(FileName, Details);
    } catch (...) {
        Names = false;
    }
    return Details;
}

bool WriteWhole(int Handle, const std::string& Text) {
    size_t Done = 0;
    while (Done < Text.size()) {
        const ssize_t Written =
            pwrite(Handle, Text.data() + Done, Text.size() - Done, static_cast<off_t>(Done));
        if (Written < 0 && errno == EINTR) continue;
        if (Written <= 0) return false;
        Done += static_cast<size_t>(Written);
    }
    return ftruncate(Handle, static_cast<off_t>(Text.size())) == 0;
}

}  // namespace

bool TFileLock::Take(const std::string& FileName) {
    Release();
    FOwner = TFileOwnershipDetails{};
    const std::string Lock = LockFileName(FileName);
    bool Names = false;
    // A holder that lets go removes the lock file: one opened just before is then no lock file any
    // more, and the next round opens the new one.
    for (int Round = 0; Round < 16; ++Round) {
        const int Handle = open(Lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (Handle < 0) {
            // One that is there but cannot be opened counts as someone else's; where none can be
            // made, nobody can hold the file.
            std::error_code Error;
            if (!fs::exists(fs::symlink_status(Lock, Error))) return true;
            FOwner = LockFileOwner(FileName, Names);
            return false;
        }
        if (flock(Handle, LOCK_EX | LOCK_NB) != 0) {
            const bool Busy = errno == EWOULDBLOCK;
            close(Handle);
            FOwner = LockFileOwner(FileName, Names);
            if (Names && IsThisProcess(FOwner)) return true;
            // A file system without locks: the lock file alone tells.
            return !Busy && !(Names && !IsStaleLock(FOwner));
        }
        struct stat Opened {};
        struct stat Named {};
        if (fstat(Handle, &Opened) != 0 || lstat(Lock.c_str(), &Named) != 0 ||
            Opened.st_dev != Named.st_dev || Opened.st_ino != Named.st_ino) {
            close(Handle);
            continue;
        }
        const TFileOwnershipDetails Written = LockFileOwner(FileName, Names);
        if (Names && !IsThisProcess(Written) && !IsStaleLock(Written)) {
            close(Handle);
            FOwner = Written;
            return false;
        }
        if (!WriteWhole(Handle, "ComputerName=" + GetComputerNameText() + "\nUserName=" + GetUserNameText() +
                                    "\nProcessID=" + GetProcessIdText() + "\n")) {
            unlink(Lock.c_str());  // half a lock names nobody; held locked, it is ours to remove
            close(Handle);
            return true;
        }
        FHandle = Handle;
        FLockFile = Lock;
        return true;
    }
    FOwner = LockFileOwner(FileName, Names);
    return false;
}

void TFileLock::Release() {
    if (FHandle < 0) return;
    // Removed while still locked, so that nobody takes the name for a lock file of their own
    // before it is gone.
    struct stat Opened {};
    struct stat Named {};
    if (fstat(FHandle, &Opened) == 0 && lstat(FLockFile.c_str(), &Named) == 0 &&
        Opened.st_dev == Named.st_dev && Opened.st_ino == Named.st_ino)
        unlink(FLockFile.c_str());
    close(FHandle);
    FHandle = -1;
    FLockFile.clear();
}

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
    WarningDialog(ExtractFileName(FileName) + " is used and locked by " + UserName + " on " + ComputerName +
                  "." + "\n" + "You will not be able to save your changes.");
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
}

}  // namespace tessaly
