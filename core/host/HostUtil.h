// Small services that reach the host: the host client and what it hands out, folders, temporary
// files, locked-file messages and message dialogs. Texts, dates and times, which need neither, are
// in core/base/; the file-system routines and lock files, which the host uses too, in host/files/;
// the millimetre conversions are in core/Coordinates.h.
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
// Folder of the host executable (ProgramFolder), or empty when it cannot be found. Kept in its own
// letter case: file names are case-sensitive here.
std::string HostExeFolder();
std::string HostSystemFolder();  // HostExeFolder() + "System/", or empty with it
std::string ModuleFolder();      // folder of the plug-in library itself
std::string ModuleBaseName();    // the plug-in library's file name without folder and extension
std::string CreateTempFile();    // a new empty file "tsl..." in the temporary folder, or ""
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

// ---- Locked-file messages. The lock files themselves are host/files/LockFiles.h's. ----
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
