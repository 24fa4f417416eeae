/*
 * File-system helpers for writing PcbLibs into an output folder on Linux: resolving paths, opening
 * folders below a root without following links out of it, staging working copies under hidden
 * names, and cleaning up the copies and lock files an interrupted run left. Working files are
 * locked with flock before they get a name. Clean-up removes only a file it can lock itself and
 * whose name still leads to the very file it opened, compared by device and inode. Where /proc is
 * missing the helpers fall back: the file mask from a probe file, the program folder from the
 * loader, and staging by copying instead of linking. Failures come back through errno, an AError
 * out-parameter or an AProblem message.
 */
#include "host/files/FileSystem.h"

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <sys/auxv.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>
#include <unordered_map>

#include "host/files/TestPoints.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

// A name between double quotes, as messages name files: "out/a".
std::string Quoted(const std::string& Text) { return '"' + Text + '"'; }

// The open folder AFolder is ARoot or lies below it: walked up by ".." to the top of the file
// system, which needs nothing but the folders themselves (no /proc).
bool LiesInside(int ARoot, int AFolder) {
    // Folders are compared by device and inode, never by path, so links and renamed paths cannot
    // mislead the comparison.
    struct stat Root {};
    if (::fstat(ARoot, &Root) != 0) return false;
    // A new descriptor of its own, so that stepping up never moves or closes the caller's AFolder.
    TFolderHandle Folder(::openat(AFolder, ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    // Each step one folder up; the deepest path the system walks has fewer folders than this.
    for (int Depth = 0; Folder && Depth < PATH_MAX; ++Depth) {
        struct stat At {};
        if (::fstat(Folder.Get(), &At) != 0) return false;
        if (At.st_dev == Root.st_dev && At.st_ino == Root.st_ino) return true;
        // ".." is opened from the folder itself rather than from a path text, so links met on the
        // way down play no part.
        TFolderHandle Up(::openat(Folder.Get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat Above {};
        // A ".." that is the folder itself means the top of the file system was reached without
        // meeting ARoot.
        if (!Up || ::fstat(Up.Get(), &Above) != 0 || (Above.st_dev == At.st_dev && Above.st_ino == At.st_ino))
            return false;  // the top, or a folder that cannot be left
        Folder = std::move(Up);
    }
    // More steps than PATH_MAX, or a folder that could not be opened, count as outside.
    return false;
}

}  // namespace

std::string SystemErrorText(int AError) { return std::generic_category().message(AError); }

// The permission bits a new file made with mode 0666 would get under this process's umask.
mode_t NewFileMode() {
    // The system's own account of the mask ("Umask:\t0022").
    std::ifstream Status("/proc/self/status");
    for (std::string Line; std::getline(Status, Line);)
        if (Line.starts_with("Umask:")) {
            char* End = nullptr;
            // The mask is octal after the six-character prefix; strtoul skips the tab. Example:
            // "Umask:\t0022" gives 022, and 0666 & ~022 = 0644.
            const unsigned long Mask = std::strtoul(Line.c_str() + 6, &End, 8);
            // When no digits follow, End stays at the start and the line is passed over.
            if (End != Line.c_str() + 6) return static_cast<mode_t>(0666 & ~Mask);
        }
    // Without /proc: a file made with 0666 gets the mask applied, which it then shows.
    std::error_code Error;
    const std::string Temporary = fs::temp_directory_path(Error).string();
    if (!Error && !Temporary.empty()) {
        // O_TMPFILE makes a file without a name, so nothing is left behind; where that fails, a
        // randomly named file is made exclusively and its name removed at once.
        int File = ::open(Temporary.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
        if (File < 0) {
            std::string Name = Temporary + "/" + RandomWorkingName();
            File = ::open(Name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (File >= 0) ::unlink(Name.c_str());
        }
        struct stat Made {};
        const bool Seen = File >= 0 && ::fstat(File, &Made) == 0;
        if (File >= 0) ::close(File);
        // Only the 0666 bits are answered, the mask having already been applied by the open.
        if (Seen) return Made.st_mode & 0666;
    }
    return 0600;  // nobody else's to read, when nothing tells
}

namespace {

// A symbol of whatever this code is linked into: the program, or the library beside it.
void ProgramMarker() {}

// The path this program was started by, which the system kept (AT_EXECFN), absolute: a relative
// one is taken against the current folder as the program was loaded, before anything could change
// that folder.
const std::string GStartedBy = [] {
    // getauxval answers 0 when the entry is absent, which gives a null path here.
    const auto* Path = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
    if (Path == nullptr) return std::string();
    if (*Path == '/' || *Path == '\0') return std::string(Path);
    char Current[PATH_MAX];
    // If the current folder cannot be read, the empty result makes ResolvedFolderOf report nothing
    // found.
    return ::getcwd(Current, sizeof Current) != nullptr ? std::string(Current) + "/" + Path : std::string();
}();

// APath's folder, links resolved; empty when it does not exist.
std::string ResolvedFolderOf(const std::string& APath) {
    char Resolved[PATH_MAX];
    // realpath resolves links and relative parts; a path that names no existing file gives an
    // empty answer.
    if (APath.empty() || ::realpath(APath.c_str(), Resolved) == nullptr) return {};
    const std::string File = Resolved;
    const size_t Slash = File.rfind('/');
    // A file directly under the top, such as "/x", has its slash at place 0, so its folder is "/".
    return Slash == 0 ? std::string("/") : File.substr(0, Slash);
}

}  // namespace

// AProblem is cleared first and set only when an empty folder is answered.
std::string ProgramFolder(std::string& AProblem) {
    AProblem.clear();
    std::error_code Error;
    const fs::path Program = fs::read_symlink("/proc/self/exe", Error);
    if (!Error && Program.is_absolute()) return Program.parent_path().string();
    // Without /proc: in a library (the host's, which lies beside the program) the file it was
    // loaded from; in the program itself the path it was started by, which the system kept (the
    // program's own argv[0] is whatever its starter chose).
    Dl_info Info{};
    link_map* Map = nullptr;
    std::string Started;
    // RTLD_DL_LINKMAP gives the link map of whichever object holds ProgramMarker; an absent or
    // empty l_name falls back to the path the program was started by.
    if (::dladdr1(reinterpret_cast<void*>(&ProgramMarker), &Info, reinterpret_cast<void**>(&Map),
                  RTLD_DL_LINKMAP) != 0 &&
        Map != nullptr && Map->l_name != nullptr && Map->l_name[0] != '\0')
        Started = Map->l_name;
    else
        Started = GStartedBy;
    if (std::string Folder = ResolvedFolderOf(Started); !Folder.empty()) return Folder;
    AProblem = "this program's folder cannot be found without /proc" +
               (Started.empty() ? std::string() : " (\"" + Started + "\" names no file from here)");
    return {};
}

// Same AName, same name: the prefix, the 64-bit FNV-1a hash of AName as 16 lowercase hex digits,
// then ASuffix. RemoveLeftovers relies on this to match a working copy back to the file it belongs
// to.
std::string HiddenWorkingName(std::string_view AName, std::string_view ASuffix) {
    uint64_t Hash = 14695981039346656037ull;  // FNV-1a
    for (char Ch : AName) Hash = (Hash ^ static_cast<unsigned char>(Ch)) * 1099511628211ull;
    static const char* Hex = "0123456789abcdef";
    std::string Name(cWorkingFilePrefix);
    // Most significant nibble first, shifts 60 down to 0 in steps of 4: exactly 16 digits.
    for (int Shift = 60; Shift >= 0; Shift -= 4) Name += Hex[(Hash >> Shift) & 15];
    return Name + std::string(ASuffix);
}

namespace {

// The 16 hex digits HiddenWorkingName writes.
constexpr size_t cHashDigits = 16;
// The letters RandomWorkingName draws between the prefix and the saved-copy suffix.
constexpr size_t cSecondNameLetters = 6;

// True also for an empty Text, since nothing in it falls outside Characters.
bool AllOf(std::string_view Text, std::string_view Characters) {
    return Text.find_first_not_of(Characters) == std::string_view::npos;
}

}  // namespace

// Answers the library name inside a lock file name "~$<name>_loc" whose name ends in ".pcblib" in
// any letter case, else empty. Example: "~$Parts.PcbLib_loc" gives "Parts.PcbLib". The answer
// views AEntry and lives only as long as it.
std::string_view LockedLibraryName(std::string_view AEntry) {
    constexpr std::string_view Prefix = "~$", Suffix = "_loc", Extension = ".pcblib";
    // The length check needs more than 2 + 7 + 4 = 13 characters, so at least one character stands
    // before the extension.
    if (AEntry.size() <= Prefix.size() + Extension.size() + Suffix.size() || !AEntry.starts_with(Prefix) ||
        !AEntry.ends_with(Suffix))
        return {};
    const std::string_view Name = AEntry.substr(Prefix.size(), AEntry.size() - Prefix.size() - Suffix.size());
    const std::string_view Tail = Name.substr(Name.size() - Extension.size());
    for (size_t I = 0; I < Tail.size(); ++I)
        if ((Tail[I] >= 'A' && Tail[I] <= 'Z' ? static_cast<char>(Tail[I] - 'A' + 'a') : Tail[I]) !=
            Extension[I])
            return {};
    return Name;
}

// Accepts exactly the three shapes made here: 16 hex digits with the saved-copy suffix, 16 hex
// digits with the replacement suffix, or six of the 62 letters and digits with the saved-copy
// suffix.
bool IsHiddenWorkingName(std::string_view AName) {
    if (!AName.starts_with(cWorkingFilePrefix)) return false;
    const std::string_view Rest = AName.substr(cWorkingFilePrefix.size());
    const auto Hash = [&](std::string_view Suffix) {
        return Rest.size() == cHashDigits + Suffix.size() && Rest.ends_with(Suffix) &&
               AllOf(Rest.substr(0, cHashDigits), "0123456789abcdef");
    };
    return Hash(cSavedCopySuffix) || Hash(cReplacementSuffix) ||
           (Rest.size() == cSecondNameLetters + cSavedCopySuffix.size() && Rest.ends_with(cSavedCopySuffix) &&
            AllOf(Rest.substr(0, cSecondNameLetters),
                  "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"));
}

std::string RandomWorkingName() {
    static constexpr std::string_view Letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // One generator per thread, seeded once from random_device, so threads never share its state.
    thread_local std::mt19937_64 Random{std::random_device{}()};
    std::string Name(cWorkingFilePrefix);
    for (size_t I = 0; I < cSecondNameLetters; ++I) Name += Letters[Random() % Letters.size()];
    return Name + std::string(cSavedCopySuffix);
}

namespace {

// Locks the open file AFile (flock) without waiting: false only when another holds it. Where the
// file system takes no locks, nobody can tell a dead writer's file from a living one's anyway.
bool TakeWorkingLock(int AFile) { return ::flock(AFile, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK; }

}  // namespace

// Whether /proc/self/fd can be searched, which NameOpenFile needs.
bool OpenFilesCanBeNamed() { return ::access("/proc/self/fd", X_OK) == 0; }

// Linking /proc/self/fd/N with AT_SYMLINK_FOLLOW links the open file itself, even a nameless
// O_TMPFILE one, into AFolder under AName; it fails with EEXIST when the name is taken.
bool NameOpenFile(int AFile, int AFolder, const std::string& AName) {
    const std::string Open = "/proc/self/fd/" + std::to_string(AFile);
    return ::linkat(AT_FDCWD, Open.c_str(), AFolder, AName.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

// Gives the open AFile a random hidden name in AFolder and answers a locked descriptor to the
// named file: the duplicate of AFile when it could be linked, otherwise a fresh copy. On failure
// -1 with errno set. AFile stays the caller's to close.
int StageWorkingFile(int AFile, int AFolder, std::string& AName) {
    // Locked before it has a name in the folder: a clean-up never sees it unheld. A file that
    // another open of it holds already would be held by that one, not through the descriptor
    // answered: a copy of its own serves then.
    const int Held = ::fcntl(AFile, F_DUPFD_CLOEXEC, 0);
    if (Held < 0) return -1;
    // False only when another open of the file holds the lock already; linking is then skipped in
    // favour of a copy.
    const bool Linkable = TakeWorkingLock(Held);
    for (int Attempt = 0; Attempt < 16; ++Attempt) {
        AName = RandomWorkingName();
        if (Linkable && NameOpenFile(AFile, AFolder, AName)) return Held;
        // Only a taken name is retried with linking; any other link failure falls through to
        // copying.
        if (Linkable && errno == EEXIST) continue;
        // Another file system (or no /proc): a copy, locked before its first byte. A clean-up
        // elsewhere that takes the new empty file before it is locked removes it; then another is
        // made.
        const int Copy =
            ::openat(AFolder, AName.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (Copy < 0 && errno == EEXIST) continue;
        if (Copy < 0) {
            const int Error = errno;
            ::close(Held);
            errno = Error;
            return -1;
        }
        TestPoint("stage-copy-made");  // the copy named, not yet locked
        // The lock must be ours and the name must still lead to this very file; a clean-up that
        // removed it meanwhile means another attempt.
        if (!TakeWorkingLock(Copy) || !NamesOpenFile(AFolder, AName, Copy)) {
            ::close(Copy);
            continue;
        }
        // fsync before answering, so the copy's bytes are on disk when it is used.
        if (CopyFileBytes(AFile, Copy) && ::fsync(Copy) == 0) {
            ::close(Held);
            return Copy;
        }
        // errno is kept because unlinkat and close may overwrite it.
        const int Error = errno;
        ::unlinkat(AFolder, AName.c_str(), 0);
        ::close(Copy);
        ::close(Held);
        errno = Error;
        return -1;
    }
    ::close(Held);
    errno = EEXIST;
    return -1;
}

// A nameless file, in the target folder when possible (by handle, else by path); AInFolder says
// whether it landed there. Otherwise it goes in the temporary folder, finally as a mkostemp file
// whose name is removed at once. -1 when none can be made.
int CreateNamelessFile(int AFolder, const std::string& AFolderPath, bool& AInFolder) {
    constexpr int cFlags = O_TMPFILE | O_RDWR | O_CLOEXEC;
    AInFolder = true;
    if (AFolder >= 0) {
        const int File = ::openat(AFolder, ".", cFlags, 0600);
        if (File >= 0) return File;
    } else if (!AFolderPath.empty()) {
        const int File = ::open(AFolderPath.c_str(), cFlags, 0600);
        if (File >= 0) return File;
    }
    AInFolder = false;
    std::error_code Error;
    const std::string Temporary = fs::temp_directory_path(Error).string();
    if (Error || Temporary.empty()) return -1;
    const int File = ::open(Temporary.c_str(), cFlags, 0600);
    if (File >= 0) return File;
    std::string Pattern = Temporary + (Temporary.back() == '/' ? "" : "/") + "tslXXXXXX";
    // mkostemp replaces the XXXXXX in place, which is why the pattern is passed as writable data.
    const int Named = ::mkostemp(Pattern.data(), O_CLOEXEC);
    if (Named >= 0) ::unlink(Pattern.c_str());
    return Named;
}

// Example: "a/b/c.x" gives "c.x"; a path without a slash is answered whole.
std::string ExtractFileName(const std::string& Path) {
    const size_t Slash = Path.rfind('/');
    return Slash == std::string::npos ? Path : Path.substr(Slash + 1);
}

// The slash is kept: "a/b/c.x" gives "a/b/"; without a slash the answer is empty.
std::string ExtractFilePath(const std::string& Path) {
    const size_t Slash = Path.rfind('/');
    return Slash == std::string::npos ? std::string() : Path.substr(0, Slash + 1);
}

// Backslashes become slashes, the path is made absolute against the current folder, and "." and
// ".." are removed by text alone, without looking at links.
std::string FullPath(const std::string& Path) {
    if (Path.empty()) return Path;
    std::string Text = Path;
    for (char& C : Text)
        if (C == '\\') C = '/';
    std::error_code Error;
    fs::path Full = fs::absolute(fs::path(Text), Error);
    if (Error) Full = fs::path(Text);
    return Full.lexically_normal().string();
}

// Unlike FullPath, a ".." here leaves the folder a link led to, since each existing folder is
// resolved before the next name is added.
std::string ResolvedPath(const std::string& Path) {
    if (Path.empty()) return Path;
    std::string Text = Path;
    for (char& C : Text)
        if (C == '\\') C = '/';
    if (Text.front() != '/') {
        std::error_code Error;
        const fs::path Current = fs::current_path(Error);
        if (!Error) Text = Current.string() + "/" + Text;
    }
    // The names one by one; the last stays as written unless it is "." or "..", a folder itself.
    std::vector<std::string> Names;
    // Start runs one past the last character so the final name is taken; empty names from "//" or
    // a trailing slash are dropped.
    for (size_t Start = 0; Start <= Text.size();) {
        const size_t Slash = std::min(Text.find('/', Start), Text.size());
        if (Slash > Start) Names.push_back(Text.substr(Start, Slash - Start));
        Start = Slash + 1;
    }
    std::string Last;
    // The last name stays unresolved, so a link as the last name remains the link itself.
    if (!Names.empty() && Names.back() != "." && Names.back() != "..") {
        Last = Names.back();
        Names.pop_back();
    }
    // The folders as the system walks them, each existing one resolved with the links on its way,
    // so that a ".." leaves the folder a link led to; from the first missing one on, as written.
    std::string Folder = Text.front() == '/' ? "/" : "";
    bool Missing = false;
    for (const std::string& Name : Names) {
        if (Name == ".") continue;
        std::string Next = Folder + (Folder.empty() || Folder.back() == '/' ? "" : "/") + Name;
        if (!Missing) {
            char Resolved[PATH_MAX];
            // Example: with /x/link leading to /y/z, "/x/link/../f" resolves "/x/link" to "/y/z",
            // then "/y/z/.." to "/y", giving "/y/f". Once a folder is missing, later ones cannot
            // be resolved and are appended as written.
            if (::realpath(Next.c_str(), Resolved) != nullptr && FolderExists(Resolved))
                Next = Resolved;
            else
                Missing = true;
        }
        Folder = std::move(Next);
    }
    if (Last.empty()) return Folder;
    return Folder + (Folder.empty() || Folder.back() == '/' ? "" : "/") + Last;
}

// Errors are absorbed: an empty path, a missing file or an unreadable one all give false.
bool FileExists(const std::string& Path) {
    std::error_code Error;
    return !Path.empty() && fs::is_regular_file(Path, Error);
}

bool FolderExists(const std::string& Path) {
    std::error_code Error;
    return !Path.empty() && fs::is_directory(Path, Error);
}

// symlink_status does not follow links, so a dangling link still counts as taken.
bool PathTaken(const std::string& Path) {
    std::error_code Error;
    return !Path.empty() && fs::exists(fs::symlink_status(Path, Error));
}

TFolderHandle::~TFolderHandle() {
    if (FHandle >= 0) ::close(FHandle);
}

// A -1 handle stays -1, giving an empty handle rather than an error.
TFolderHandle TFolderHandle::CopyOf(int AHandle) {
    return TFolderHandle(AHandle >= 0 ? ::fcntl(AHandle, F_DUPFD_CLOEXEC, 0) : -1);
}

TFolderHandle& TFolderHandle::operator=(TFolderHandle&& AOther) noexcept {
    if (this != &AOther) {
        if (FHandle >= 0) ::close(FHandle);
        FHandle = std::exchange(AOther.FHandle, -1);
    }
    return *this;
}

// An empty path opens the current folder; AError is errno on failure, else 0.
TFolderHandle OpenFolder(const std::string& APath, int& AError) {
    const int Handle = ::open(APath.empty() ? "." : APath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    AError = Handle < 0 ? errno : 0;
    return TFolderHandle(Handle);
}

// Walks ARelative name by name below ARoot with openat, creating missing folders, and refusing a
// link unless the folder it opens lies inside ARoot. On failure answers an empty handle and a
// message in AProblem.
TFolderHandle OpenFolderBelow(const TFolderHandle& ARoot, const std::string& ARootPath,
                              const std::string& ARelative, std::string& AProblem) {
    AProblem.clear();
    std::string Named = ARootPath;  // the folder in hand, for messages
    // A copy of its own, so ARoot stays open and in place while the walk moves on.
    TFolderHandle Folder = TFolderHandle::CopyOf(ARoot.Get());
    if (!Folder) {
        AProblem =
            "the folder " + Quoted(Named) + " could not be opened: " + SystemErrorText(ARoot ? errno : EBADF);
        return {};
    }
    for (size_t Start = 0; Start <= ARelative.size();) {
        const size_t Slash = std::min(ARelative.find('/', Start), ARelative.size());
        const std::string Name = ARelative.substr(Start, Slash - Start);
        Start = Slash + 1;
        if (Name.empty() || Name == ".") continue;
        if (!Named.empty() && Named.back() != '/') Named += '/';
        Named += Name;
        constexpr int cFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;
        // O_NOFOLLOW makes a link fail with ELOOP and a non-folder with ENOTDIR, both sorted out
        // below.
        int Next = ::openat(Folder.Get(), Name.c_str(), cFlags | O_NOFOLLOW);
        if (Next < 0 && errno == ENOENT) {
            // EEXIST means the folder appeared between the open and the mkdir; it is opened again.
            if (::mkdirat(Folder.Get(), Name.c_str(), 0777) != 0 && errno != EEXIST) {
                AProblem = "the folder " + Quoted(Named) + " could not be created: " + SystemErrorText(errno);
                return {};
            }
            Next = ::openat(Folder.Get(), Name.c_str(), cFlags | O_NOFOLLOW);
        }
        if (Next < 0 && (errno == ELOOP || errno == ENOTDIR)) {
            const int Error = errno;
            struct stat Status {};
            if (::fstatat(Folder.Get(), Name.c_str(), &Status, AT_SYMLINK_NOFOLLOW) == 0 &&
                S_ISLNK(Status.st_mode)) {
                // A link was checked to stay inside; what it leads to now is checked once it is open.
                Next = ::openat(Folder.Get(), Name.c_str(), cFlags);
                if (Next >= 0 && !LiesInside(ARoot.Get(), Next)) {
                    ::close(Next);
                    AProblem =
                        Quoted(Named) +
                        " is a link that leads outside the output folder, and nothing is written through "
                        "such a link";
                    return {};
                }
            } else {
                // Not a link: the first error is restored for the message.
                errno = Error;
            }
        }
        if (Next < 0) {
            AProblem = "the folder " + Quoted(Named) + " could not be opened: " + SystemErrorText(errno);
            return {};
        }
        Folder = TFolderHandle(Next);
    }
    return Folder;
}

// Names in readdir order, without "." and ".."; empty when the folder cannot be read. fdopendir
// gets a descriptor of its own, since closedir closes it and AFolder must stay open.
std::vector<std::string> FolderEntries(int AFolder) {
    std::vector<std::string> Names;
    const int Handle = ::openat(AFolder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Handle < 0) return Names;
    DIR* Folder = ::fdopendir(Handle);
    if (Folder == nullptr) {
        ::close(Handle);
        return Names;
    }
    while (const dirent* Entry = ::readdir(Folder)) {
        const std::string_view Name = Entry->d_name;
        if (Name != "." && Name != "..") Names.emplace_back(Name);
    }
    ::closedir(Folder);
    return Names;
}

// True when AName in AFolder, not followed if a link, is the very file open as AFile.
bool NamesOpenFile(int AFolder, const std::string& AName, int AFile) {
    struct stat Opened {};
    struct stat Named {};
    return ::fstat(AFile, &Opened) == 0 &&
           ::fstatat(AFolder, AName.c_str(), &Named, AT_SYMLINK_NOFOLLOW) == 0 &&
           Named.st_dev == Opened.st_dev && Named.st_ino == Opened.st_ino;
}

// Removes AName only when it is a regular file, can be locked now, still names the opened file and
// AIsOurs agrees; AError holds the open or unlink error. The lock ends with the close.
bool RemoveIfAbandoned(int AFolder, const std::string& AName, int& AError,
                       const std::function<bool(int AFile)>& AIsOurs) {
    AError = 0;
    const int File = ::openat(AFolder, AName.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (File < 0) {
        AError = errno;
        return false;
    }
    struct stat Opened {};
    bool Removed = false;
    if (::flock(File, LOCK_EX | LOCK_NB) == 0 && ::fstat(File, &Opened) == 0 && S_ISREG(Opened.st_mode) &&
        NamesOpenFile(AFolder, AName, File) && (!AIsOurs || AIsOurs(File))) {
        Removed = ::unlinkat(AFolder, AName.c_str(), 0) == 0;
        if (!Removed) AError = errno;
    }
    ::close(File);
    return Removed;
}

// Removes each lock file and hidden working copy that nobody holds, and reports it with the file
// it belonged to.
std::vector<TLeftover> RemoveLeftovers(int AFolder, const std::function<bool(int AFile)>& AIsComplete) {
    std::vector<std::string> Entries = FolderEntries(AFolder);
    // Sorted, so leftovers come back in name order.
    std::sort(Entries.begin(), Entries.end());
    // Every hidden name a file of the folder, or of one of its lock files, would have.
    std::unordered_map<std::string, std::string> Owners;
    // Each ordinary entry, and the library of each lock file, enters both hidden names it could
    // have, mapped back to itself.
    const auto Own = [&Owners](std::string_view AName) {
        for (const std::string_view Suffix : {cSavedCopySuffix, cReplacementSuffix})
            Owners.emplace(HiddenWorkingName(AName, Suffix), std::string(AName));
    };
    for (const std::string& Entry : Entries) {
        if (const std::string_view Locked = LockedLibraryName(Entry); !Locked.empty())
            Own(Locked);
        else if (!IsHiddenWorkingName(Entry))
            Own(Entry);
    }
    std::vector<TLeftover> Removed;
    for (const std::string& Entry : Entries) {
        TLeftover Left;
        Left.Name = Entry;
        if (const std::string_view Locked = LockedLibraryName(Entry); !Locked.empty()) {
            Left.LockFile = true;
            Left.Owner = Locked;
        } else if (IsHiddenWorkingName(Entry)) {
            // A copy with a random name matches no owner, and its Owner stays empty.
            if (const auto Found = Owners.find(Entry); Found != Owners.end()) Left.Owner = Found->second;
        } else {
            continue;
        }
        const int File = ::openat(AFolder, Entry.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (File < 0) continue;
        struct stat Opened {};
        // Held (or on a file system without locks, where nobody can tell): not a dead writer's.
        if (::fstat(File, &Opened) == 0 && S_ISREG(Opened.st_mode) && ::flock(File, LOCK_EX | LOCK_NB) == 0 &&
            NamesOpenFile(AFolder, Entry, File)) {
            // AIsComplete is asked only about working copies, never about lock files.
            Left.Complete = !Left.LockFile && AIsComplete && AIsComplete(File);
            // Removed while still locked, so that nobody takes it for a file of their own meanwhile.
            if (::unlinkat(AFolder, Entry.c_str(), 0) != 0) Left.Error = errno;
            Removed.push_back(std::move(Left));
        }
        ::close(File);
    }
    return Removed;
}

std::string LeftoverNote(const TLeftover& ALeftover, const std::string& AFolderPath) {
    const std::string Folder = AFolderPath.empty() ? std::string(".") : AFolderPath;
    const auto PathOf = [&Folder](const std::string& AName) {
        return Folder + (Folder.back() == '/' ? "" : "/") + AName;
    };
    // A lock file gets its own wording; the error, if any, is named with the lock file's path.
    if (ALeftover.LockFile)
        return "An earlier run ended while it had the PcbLib " + Quoted(PathOf(ALeftover.Owner)) +
               " open and left its lock file beside it; " +
               (ALeftover.Error == 0 ? std::string("the lock file was removed")
                                     : "the lock file " + Quoted(PathOf(ALeftover.Name)) +
                                           " could not be removed: " + SystemErrorText(ALeftover.Error));
    const std::string Copy = ALeftover.Complete ? "a complete copy" : "an unfinished copy";
    const std::string What =
        ALeftover.Owner.empty()
            ? "a PcbLib in the folder " + Quoted(Folder) + " and left " + Copy + " of it there"
            : "the PcbLib " + Quoted(PathOf(ALeftover.Owner)) + " and left " + Copy + " of it beside it";
    return "An earlier run was interrupted while saving " + What + "; " +
           (ALeftover.Error == 0 ? std::string("the copy was removed")
                                 : "the copy " + Quoted(PathOf(ALeftover.Name)) +
                                       " could not be removed: " + SystemErrorText(ALeftover.Error));
}

// Opens the folder holding APath's last name, following a link in that last name up to 40 times,
// and gives the final name and its resolved path. A relative link target is taken against the
// link's own folder.
TFolderHandle OpenFolderOfFile(const std::string& APath, std::string& AName, std::string& AResolved,
                               int& AError) {
    fs::path Path(APath);
    // As the system follows links: at most 40 of them.
    for (int Link = 0; Link <= 40; ++Link) {
        const fs::path Parent = Path.parent_path();
        TFolderHandle Folder = OpenFolder(Parent.empty() ? std::string(".") : Parent.string(), AError);
        if (!Folder) return {};
        AName = Path.filename().string();
        struct stat Status {};
        if (AName.empty() || ::fstatat(Folder.Get(), AName.c_str(), &Status, AT_SYMLINK_NOFOLLOW) != 0 ||
            !S_ISLNK(Status.st_mode)) {
            AResolved = ResolvedPath(Path.string());
            return Folder;
        }
        std::string Target(PATH_MAX, '\0');
        const ssize_t Length = ::readlinkat(Folder.Get(), AName.c_str(), Target.data(), Target.size());
        if (Length < 0) {
            AError = errno;
            return {};
        }
        // readlinkat writes no terminator, so the text is cut to the length it answered.
        Target.resize(static_cast<size_t>(Length));
        Path = fs::path(Target).is_absolute() ? fs::path(Target) : Parent / Target;
    }
    AError = ELOOP;
    return {};
}

// Reads AFrom by offset from 0, whatever its position, and writes ATo at its own position; EINTR
// is retried, and true means end of file was reached with every byte written.
bool CopyFileBytes(int AFrom, int ATo) {
    char Buffer[1 << 16];
    for (off_t At = 0;;) {
        const ssize_t Got = ::pread(AFrom, Buffer, sizeof Buffer, At);
        if (Got < 0 && errno == EINTR) continue;
        if (Got <= 0) return Got == 0;
        for (ssize_t Done = 0; Done < Got;) {
            const ssize_t Written = ::write(ATo, Buffer + Done, static_cast<size_t>(Got - Done));
            if (Written < 0 && errno == EINTR) continue;
            if (Written <= 0) return false;
            Done += Written;
        }
        At += Got;
    }
}

// Moves without replacing an existing AName. Across file systems (EXDEV) it copies into a newly
// created exclusive file and removes the source; a partial target is removed on failure.
bool MoveFileInto(const std::string& ASource, int AFolder, const std::string& AName, int& AError) {
    AError = 0;
    if (::renameat2(AT_FDCWD, ASource.c_str(), AFolder, AName.c_str(), RENAME_NOREPLACE) == 0) return true;
    AError = errno;
    if (AError != EXDEV) return false;
    const int Source = ::open(ASource.c_str(), O_RDONLY | O_CLOEXEC);
    if (Source < 0) {
        AError = errno;
        return false;
    }
    const int Target =
        ::openat(AFolder, AName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (Target < 0) {
        AError = errno;
        ::close(Source);
        return false;
    }
    const bool Copied = CopyFileBytes(Source, Target);
    AError = Copied ? 0 : errno;
    ::close(Source);
    // A close error counts, since a write error may show only on close.
    if (::close(Target) != 0 && Copied) AError = errno;
    if (AError != 0) {
        ::unlinkat(AFolder, AName.c_str(), 0);
        return false;
    }
    ::unlink(ASource.c_str());
    return true;
}

// Each folder is locked once per TFolderLocks, keyed by device and inode, so another descriptor of
// a folder already held answers eLocked without a second flock, which would meet this object's own
// lock.
TFolderLocks::TResult TFolderLocks::Lock(int AFolder) {
    struct stat Status {};
    if (::fstat(AFolder, &Status) != 0) return eNotLockable;
    const std::pair<uint64_t, uint64_t> Key(Status.st_dev, Status.st_ino);
    if (FHeld.count(Key)) return eLocked;
    if (::flock(AFolder, LOCK_EX | LOCK_NB) != 0) return errno == EWOULDBLOCK ? eHeldByOther : eNotLockable;
    // Kept for Release, which unlocks but does not close; the caller keeps the descriptor open
    // until then.
    FFolders.push_back(AFolder);
    FHeld.insert(Key);
    return eLocked;
}

// Unlocks every folder locked here and forgets them, so Lock can take them again.
void TFolderLocks::Release() {
    for (int Held : FFolders) ::flock(Held, LOCK_UN);
    FFolders.clear();
    FHeld.clear();
}

}  // namespace tessaly
