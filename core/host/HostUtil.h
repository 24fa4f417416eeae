// Small services that reach the host and the machine: the host client and what it hands out,
// folders, temporary files, lock files and message dialogs. Texts, dates and times, which need
// neither, are in core/base/; the millimetre conversions are in core/Coordinates.h.
#pragma once

#include <cstdint>
#include <string>

#include "host/api/HostApi.h"

namespace tessaly {

// ---- Host access. None of these raises for a missing host: they answer empty, 0 or false. ----
host::HostRef<host::IClient> HostClient();
void SetHostClient(const host::HostRef<host::IClient>& Client);  // filled by the server module
host::HostRef<host::IZarnWorkSpace> HostWorkspace();
host::HostRef<host::IClientAPI_Interface> HostClientAPI();
host::TWindowHandle HostMainWindowHandle();
std::string HostProductName();
std::string HostExtractFileDir(const std::string& Path);
void SendHostProcessMessage(const std::string& Process, std::string& Parameters, int32_t& Result);
bool DocumentBelongsToProject(const host::HostRef<host::IZarnDocument>& Document);
void SetStatusBarPanel(int Index, const std::string& Text);
void ClearStatusBar();
// Hands a key with its modifiers to the host's hotkeys; true when the host took it.
bool LaunchHostHotkey(int Key, bool Alt = false, bool Shift = false, bool Ctrl = false);
// The workspace through the host's export "GetWorkspace", looked up until found once; a failure
// code of the export raises HostError.
host::HostRef<host::IWorkspace> WorkspaceFromHost();

// ---- Folders and files. "/" separates folders; folder results end with "/" unless stated. ----
std::string MyDocumentsFolder();  // no trailing separator
std::string WizardImagesFolder();
std::string DesignTemplatesFolder();
// Folder of the host executable. Kept in its own letter case: file names are case-sensitive here.
std::string HostExeFolder();
std::string HostSystemFolder();  // HostExeFolder() + "System/"
std::string ModuleFolder();      // folder of the plug-in library itself
std::string ModuleBaseName();    // the plug-in library's file name without folder and extension
std::string CreateTempFile();    // a new empty file "tsl..." in the temporary folder, or ""
// The host's lock file of a document: its folder + "~$" + its name + "_loc".
std::string LockFileName(const std::string& FileName);
// Moves a finished temporary file over Target, which the host may hold open. Target is replaced
// in one rename, so it holds either the old or the new content whatever fails; true when Target
// now holds Source's content. A Target locked by someone else is left alone (Source is deleted
// and the lock goes to the Messages panel).
bool ReplaceFileFromTemporary(const std::string& Source, const std::string& Target);
// A working file, open for reading and writing, for what is to replace Target once complete: made
// without a name (O_TMPFILE) in Target's folder, or where that folder's file system makes none, in
// the temporary folder, so that a process killed while it writes leaves nothing behind. -1 when
// none can be made.
int CreateWorkingFile(const std::string& Target);
// Makes the complete working file File (still open; the caller closes it) the file Target as
// ReplaceFileFromTemporary makes a temporary file: named for a moment with a hidden name beside
// Target, then renamed over it.
bool ReplaceFileFromWorkingFile(int File, const std::string& Target);

// ---- The machine ----
std::string GetComputerNameText();
std::string GetUserNameText();
std::string GetProcessIdText();

// ---- Lock files and messages ----
struct TFileOwnershipDetails {
    std::string ComputerName, UserName, ProcessID;
};
// True when the lock file of FileName names a computer, a user and a process; raises when the
// lock file exists but cannot be read.
bool ReadLockFile(const std::string& FileName, TFileOwnershipDetails& Details);
// A lock file that cannot be read counts as a lock by someone else.
bool IsFileLockedByOther(const std::string& FileName, std::string& ComputerName, std::string& UserName);
// "<user> on <computer>", or "another process" when the lock file names neither.
std::string LockHolderText(const std::string& ComputerName, const std::string& UserName);
// "<name> is used by <user> on <computer>. You will not be able to save your changes."
std::string LockedFileMessageText(const std::string& FileName, const std::string& ComputerName,
                                  const std::string& UserName);

// The lock a host process holds on a file for as long as it has it open as a document, or
// replaces it: the file's lock file (LockFileName) names this computer, user and process, as
// ReadLockFile reads it, and stays locked (flock) while the holder lives, so that two processes
// can never both take it, and the look at the lock file and its writing cannot interleave with
// another's. A lock file that no process holds locked is free; it still counts as held when it
// names another computer, or a process of this computer that runs (one that writes lock files
// without locking them). One naming a process of this computer that no longer runs is stale and
// is taken over. The holder removes its lock file when it lets go; the system drops the lock of a
// process that dies, leaving a stale lock file.
class TFileLock {
public:
    TFileLock() = default;
    ~TFileLock() { Release(); }
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    // Takes the lock of FileName without waiting. False when another process holds it (Owner()
    // names it); true when this holder took it, when this process holds it already, or when no
    // lock file can be made beside the file (a folder that is missing or cannot be written,
    // where nobody can lock it or write it).
    bool Take(const std::string& FileName);
    // The same for the file FileName (a name without a folder) in the open folder Folder: the lock
    // file is made, read and removed there, following no link, so that a folder swapped for a link
    // after Folder was opened leads nothing elsewhere. The holder keeps its own copy of Folder.
    bool TakeIn(int Folder, const std::string& FileName);
    // Removes the lock file and lets go; nothing when not held.
    void Release();
    // This holder holds a lock file.
    bool Held() const { return FHandle >= 0; }
    const TFileOwnershipDetails& Owner() const { return FOwner; }

private:
    // LockFile names the lock file in Folder (the current folder: a path).
    bool TakeAt(int Folder, const std::string& LockFile);
    TFileOwnershipDetails LockFileOwner(bool& Names) const;
    int FHandle = -1;
    int FFolder = -1;  // a copy of TakeIn's folder, else none
    std::string FLockFile;
    TFileOwnershipDetails FOwner;
};
void ShowLockedFileMessage(const std::string& FileName, const std::string& ComputerName,
                           const std::string& UserName, int Kind);
void ShowLockedFileInMessages(const std::string& FileName, const std::string& ComputerName,
                              const std::string& UserName);
void ShowLockedFileDialog(const std::string& FileName, const std::string& ComputerName,
                          const std::string& UserName);
// Through the host's dialog service; headless it answers the default without blocking, and
// without a host client or dialog service it shows nothing and answers the default. The default
// is DefaultButton when given, otherwise OK when offered, else Yes, else the first of No, Cancel.
host::TDialogButton ShowMessageDialog(const std::string& Caption, const std::string& Message,
                                      host::TDialogType DialogType, uint32_t Buttons,
                                      host::TDialogButton DefaultButton = host::TDialogButton{});
void WarningDialog(const std::string& Message, const std::string& Caption = "");
void InformationDialog(const std::string& Message, const std::string& Caption = "");
void ErrorDialog(const std::string& Message, const std::string& Caption = "");

}  // namespace tessaly
