// What a path names on this machine's file system, asked the same way everywhere, and folders held
// open so that what is written in them goes where it was checked to go. Errors of the file system
// (no permission, a broken path) answer false or a reason, never raise.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tessaly {

// A regular file, or a link to one, exists at Path; false for an empty path and for a folder.
bool FileExists(const std::string& Path);
// A folder, or a link to one, exists at Path; false for an empty path.
bool FolderExists(const std::string& Path);
// Anything stands at Path, a dangling link included: writing there would not make a new file.
bool PathTaken(const std::string& Path);
// Path as the user means it: "\\" as "/", a relative path from the current folder, "." and ".."
// resolved in the text; empty for an empty path.
std::string FullPath(const std::string& Path);
// Path as the system opens it, where the host opens, saves and names a document: "\\" as "/", a
// relative path from the current folder, its folders as the system walks them (a link followed
// before a ".." after it, so that "a/link/../b" is "b" beside the link's target) and its last name
// as written; the part of its folders that does not exist is kept as written too, ".." included,
// where the system would find nothing either. Empty for an empty path.
std::string ResolvedPath(const std::string& Path);
// The name after Path's last "/", and what stands before it with that "/" ("" without one).
std::string ExtractFileName(const std::string& Path);
std::string ExtractFilePath(const std::string& Path);

// The system's text for the error number AError ("No such file or directory").
std::string SystemErrorText(int AError);

// The mode a file made now with 0666 gets: 0666 less this process's umask, read without setting
// the mask, which would give a file another thread makes meanwhile the wrong mode.
mode_t NewFileMode();

// The folder of this running program, links resolved; empty, with AProblem saying why, when it
// cannot be told. The libraries that come with the program are loaded from there and nowhere else:
// never from the current folder, which may be anybody's.
std::string ProgramFolder(std::string& AProblem);

// ---- Working files ----
// What a save or a batch writes beside a library before it becomes the library begins with this;
// no user's document does.
inline constexpr std::string_view cWorkingFilePrefix = ".tsy-";
// ".tsy-" + the 64-bit FNV-1a hash of AName in hex + ASuffix: short whatever the length of AName,
// and the same in every process, so that one finds what another left of AName.
std::string HiddenWorkingName(std::string_view AName, std::string_view ASuffix);
// The suffixes of working files: a save's copy of the file it replaces (".tmp"), and the batch's
// replacement of a library as earlier versions wrote it (".new").
inline constexpr std::string_view cSavedCopySuffix = ".tmp";
inline constexpr std::string_view cReplacementSuffix = ".new";
// A name that HiddenWorkingName gives with one of those suffixes, or that a save takes while another
// process's save holds the first (".tsy-" + six letters and digits + ".tmp").
bool IsHiddenWorkingName(std::string_view AName);
// ".tsy-" + six random letters and digits + ".tmp": a working name for a file whose library is not
// known by its name alone, or whose own hidden name another process's save holds.
std::string RandomWorkingName();
// Gives the open file AFile, one made without a name (O_TMPFILE) among them, the further name AName
// in the open folder AFolder, replacing nothing that stands there. The system does this through
// /proc alone: where /proc is not mounted (OpenFilesCanBeNamed), false with errno ENOENT. EEXIST:
// the name is taken; EXDEV: another file system.
bool NameOpenFile(int AFile, int AFolder, const std::string& AName);
// /proc is mounted here, so that NameOpenFile can name a file.
bool OpenFilesCanBeNamed();
// Gives the complete open file AFile a working name (RandomWorkingName) in the open folder AFolder,
// as a step before a rename gives it its real name there: a second name of the file where both are
// on one file system and /proc is mounted, else a copy of its bytes (made 0600). AName is the name
// taken. The staged file is held locked (flock) through the descriptor answered, which the caller
// closes once the name is renamed or removed, so that no clean-up takes it for a dead writer's
// meanwhile; a name whose file another process locked first is left to it, and another taken. The
// caller sets the staged file's mode through that descriptor, never by its name, which a writer of
// the folder may have swapped for a link. One a killed process left is removed by the next
// clean-up (RemoveLeftovers). -1 (errno says why) with nothing left when it cannot be staged.
int StageWorkingFile(int AFile, int AFolder, std::string& AName);
// A file without a name, open for reading and writing, gone when closed: made in the open folder
// AFolder (-1: in the folder AFolderPath; empty: in neither) where its file system has such files
// (AInFolder), else in the temporary folder, where it is named for a moment only if its file system
// has none either. -1 when none can be made.
int CreateNamelessFile(int AFolder, const std::string& AFolderPath, bool& AInFolder);

// An open folder (a descriptor), closed with this object. Files made, renamed and removed
// relative to it stay in that folder whatever is renamed or swapped for a link on its path later.
class TFolderHandle {
public:
    TFolderHandle() = default;
    explicit TFolderHandle(int AHandle) : FHandle(AHandle) {}
    // A copy of the open folder AHandle, that lives as long as this object; empty when it cannot be
    // copied.
    static TFolderHandle CopyOf(int AHandle);
    ~TFolderHandle();
    TFolderHandle(TFolderHandle&& AOther) noexcept : FHandle(std::exchange(AOther.FHandle, -1)) {}
    TFolderHandle& operator=(TFolderHandle&& AOther) noexcept;
    TFolderHandle(const TFolderHandle&) = delete;
    TFolderHandle& operator=(const TFolderHandle&) = delete;

    int Get() const { return FHandle; }
    explicit operator bool() const { return FHandle >= 0; }
    // The descriptor, which the caller closes from now on.
    int Release() { return std::exchange(FHandle, -1); }

private:
    int FHandle = -1;
};

// Opens the folder APath as it is named, through whatever links that path holds; empty, with the
// system's error in AError, when it cannot.
TFolderHandle OpenFolder(const std::string& APath, int& AError);

// Opens the folder ARelative ("a/b"; empty: ARoot itself again) below the open folder ARoot, one
// name at a time (openat with O_NOFOLLOW | O_DIRECTORY), making the names that are missing. A name
// that is a link is followed only when the folder it leads to lies inside ARoot. On failure the
// handle is empty and AProblem says why, naming the folder as ARootPath (ending in "/") + the names
// up to the one that failed: "the folder \"out/a\" could not be created: ..." or "\"out/a\" is a
// link that leads outside the output folder, and nothing is written through such a link".
TFolderHandle OpenFolderBelow(const TFolderHandle& ARoot, const std::string& ARootPath,
                              const std::string& ARelative, std::string& AProblem);

// The names in the open folder AFolder but "." and "..", in no particular order; empty when it
// cannot be read.
std::vector<std::string> FolderEntries(int AFolder);

// The name AName of the open folder AFolder (AT_FDCWD: the current folder) names the open file
// AFile still, not followed as a link.
bool NamesOpenFile(int AFolder, const std::string& AName, int AFile);

// Removes the regular file AName of the open folder AFolder when no process holds a lock (flock) on
// it, as every writer of such working files holds one while it lives, and, where AIsOurs is given,
// it judges the file (open for reading, locked) one of this system's; the lock is kept until the
// name is gone. True when it was removed; otherwise AError is the system's error, 0 when a living
// process holds it, it is no regular file or it is not ours.
bool RemoveIfAbandoned(int AFolder, const std::string& AName, int& AError,
                       const std::function<bool(int AFile)>& AIsOurs = nullptr);

// The lock file of a PcbLib library, "~$NAME.PcbLib_loc" (the extension in any letter case), answered
// as NAME.PcbLib; empty for any other name, the lock files of other documents included.
std::string_view LockedLibraryName(std::string_view AEntry);

// What a writer that is gone left in a folder: a working file (IsHiddenWorkingName) or the lock file
// of a library (LockedLibraryName), and what became of it.
struct TLeftover {
    std::string Name;       // its name in the folder
    std::string Owner;      // the name of the file it was written for or held, or empty when unknown
    bool LockFile = false;  // else a working file
    bool Complete = false;  // a working file that held the whole file it was written for
    int Error = 0;          // 0: removed; else the system's error
};

// Removes from the open folder AFolder every working file and every lock file of a library that no
// process holds locked (flock); every other file stays, another document's lock file too, whose
// program may never lock it. Each writer of such a file holds it locked while it lives, so one that nobody
// holds was left by a writer that died. What a living writer holds, and whatever is no regular file,
// stays and is not answered. A working file is owned by the name of the folder (or of a lock file)
// whose hidden name it has; AIsComplete judges it, open for reading, before it goes. Linear in the
// folder's names; answered in their sorted order.
std::vector<TLeftover> RemoveLeftovers(int AFolder, const std::function<bool(int AFile)>& AIsComplete);

// What a user reads of ALeftover, its folder named AFolderPath: "An earlier run was interrupted
// while saving the PcbLib \"F/NAME\" and left a complete copy of it beside it; the copy was
// removed", or of a lock file "An earlier run ended while it had the PcbLib \"F/NAME\" open and
// left its lock file beside it; the lock file was removed". The hidden name only where the file
// could not be removed.
std::string LeftoverNote(const TLeftover& ALeftover, const std::string& AFolderPath);

// Opens the folder of the file APath names: when APath's last name is a symbolic link, the file it
// leads to (through further links too), so that a document opened by a link is written where the
// link points and the link stays. AName is the file's name in that folder and AResolved its path as
// the system walks it (ResolvedPath: a ".." after a linked folder leaves the folder the link leads
// to), the one that names the file in messages and wherever the file is kept; the folders on the
// way are opened as open() follows them. Empty, with the system's error in AError, when a folder
// cannot be opened or the links go round (ELOOP).
TFolderHandle OpenFolderOfFile(const std::string& APath, std::string& AName, std::string& AResolved,
                               int& AError);

// Copies the bytes of the open file AFrom from its start to the open file ATo; false when a read or
// a write fails (errno says why).
bool CopyFileBytes(int AFrom, int ATo);

// Moves the file ASource into the open folder AFolder as AName: renamed where both are on one file
// system, else copied there and ASource removed. Nothing standing at AName is replaced, nor
// followed as a link: then false with AError EEXIST. On any failure ASource stays and nothing is
// left at AName.
bool MoveFileInto(const std::string& ASource, int AFolder, const std::string& AName, int& AError);

// Exclusive locks on open folders, each held until Release or the object's end. The lock is a flock
// on the folder itself, which the system drops when the process ends however it ends: a folder that
// can be locked is one no living process that locks it is writing. One object takes each folder
// once, however it was opened.
class TFolderLocks {
public:
    enum TResult { eLocked, eHeldByOther, eNotLockable };
    TFolderLocks() = default;
    TFolderLocks(const TFolderLocks&) = delete;
    TFolderLocks& operator=(const TFolderLocks&) = delete;
    ~TFolderLocks() { Release(); }

    // Never waits: a folder another process holds answers eHeldByOther at once. eNotLockable: its
    // file system takes no locks. AFolder stays open, held by the caller, while it is locked.
    TResult Lock(int AFolder);
    void Release();

private:
    std::vector<int> FFolders;                      // the callers' descriptors, each holding its lock
    std::set<std::pair<uint64_t, uint64_t>> FHeld;  // their device and inode numbers
};

}  // namespace tessaly
