#include "host/files/LockFiles.h"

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
#include <sstream>
#include <stdexcept>
#include <vector>

#include "host/files/FileSystem.h"
#include "host/files/TestPoints.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

// Read once and kept until ForgetMachineNames; made on first use, so that no static destruction
// order matters.
struct TMachineNames {
    std::optional<std::string> ComputerName;
    std::optional<std::string> UserName;
    std::optional<std::string> ProcessIdText;
};

TMachineNames* gMachineNames = nullptr;

TMachineNames& MachineNames() {
    if (gMachineNames == nullptr) gMachineNames = new TMachineNames();
    return *gMachineNames;
}

bool StartsWith(const std::string& Text, const char* Prefix) { return Text.rfind(Prefix, 0) == 0; }

// Names in a lock file are compared without regard to ASCII letter case.
bool SameText(const std::string& A, const std::string& B) {
    if (A.size() != B.size()) return false;
    for (size_t I = 0; I < A.size(); ++I) {
        const char CA = (A[I] >= 'a' && A[I] <= 'z') ? static_cast<char>(A[I] - 'a' + 'A') : A[I];
        const char CB = (B[I] >= 'a' && B[I] <= 'z') ? static_cast<char>(B[I] - 'a' + 'A') : B[I];
        if (CA != CB) return false;
    }
    return true;
}

}  // namespace

// ---- The machine ----

std::string GetComputerNameText() {
    if (!MachineNames().ComputerName) {
        char Name[256] = {};
        MachineNames().ComputerName =
            gethostname(Name, sizeof(Name) - 1) == 0 ? std::string(Name) : std::string();
    }
    return *MachineNames().ComputerName;
}

std::string GetUserNameText() {
    if (!MachineNames().UserName) {
        std::string Name;
        std::vector<char> Buffer(16384);
        passwd Entry{};
        passwd* Found = nullptr;
        if (getpwuid_r(geteuid(), &Entry, Buffer.data(), Buffer.size(), &Found) == 0 && Found != nullptr)
            Name = Found->pw_name;
        else if (const char* Variable = std::getenv("USER"))
            Name = Variable;
        MachineNames().UserName = Name;
    }
    return *MachineNames().UserName;
}

std::string GetProcessIdText() {
    if (!MachineNames().ProcessIdText) MachineNames().ProcessIdText = std::to_string(getpid());
    return *MachineNames().ProcessIdText;
}

void ForgetMachineNames() {
    delete gMachineNames;
    gMachineNames = nullptr;
}

// ---- Lock files ----

std::string LockFileName(const std::string& FileName) {
    return ExtractFilePath(FileName) + "~$" + ExtractFileName(FileName) + "_loc";
}

namespace {

// A lock file's lines: the key, one separator character, the value. True when they name a
// computer, a user and a process.
bool ReadLockLines(std::istream& File, TFileOwnershipDetails& Details) {
    std::string Line;
    while (std::getline(File, Line)) {
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        if (StartsWith(Line, "ComputerName"))
            Details.ComputerName = Line.size() > 13 ? Line.substr(13) : std::string();
        else if (StartsWith(Line, "UserName"))
            Details.UserName = Line.size() > 9 ? Line.substr(9) : std::string();
        else if (StartsWith(Line, "ProcessID"))
            Details.ProcessID = Line.size() > 10 ? Line.substr(10) : std::string();
    }
    return !Details.ComputerName.empty() && !Details.UserName.empty() && !Details.ProcessID.empty();
}

}  // namespace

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
    const bool Names = ReadLockLines(File, Details);
    if (File.bad()) throw std::runtime_error("Cannot read the lock file " + Lock);
    return Names;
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

std::string LockHolderText(const std::string& ComputerName, const std::string& UserName) {
    // A lock file that names nobody (unreadable, or being written) still holds the file.
    if (UserName.empty() && ComputerName.empty()) return "another process";
    return UserName + " on " + ComputerName;
}

std::string LockedFileMessageText(const std::string& FileName, const std::string& ComputerName,
                                  const std::string& UserName) {
    return ExtractFileName(FileName) + " is used by " + LockHolderText(ComputerName, UserName) +
           ". You will not be able to save your changes.";
}

namespace {

bool IsThisProcess(const TFileOwnershipDetails& Details) {
    return SameText(Details.ComputerName, GetComputerNameText()) &&
           SameText(Details.UserName, GetUserNameText()) && SameText(Details.ProcessID, GetProcessIdText());
}

// A lock of this computer whose process has ended (or that names none): where the file system takes
// no locks, the only sign of a dead holder.
bool IsStaleLock(const TFileOwnershipDetails& Details) {
    if (!SameText(Details.ComputerName, GetComputerNameText())) return false;
    const std::string& Id = Details.ProcessID;
    if (Id.empty() || Id.size() > 9 || Id.find_first_not_of("0123456789") != std::string::npos) return true;
    const pid_t Process = static_cast<pid_t>(std::stol(Id));
    return Process <= 0 || (kill(Process, 0) != 0 && errno == ESRCH);
}

// A lock held by a process whose names it reads is that process's, once a clean-up that holds it
// for a moment would have let it go (milliseconds).
constexpr int cNamedHolderWaits = 5;

// "a folder stands where its lock file \"~$NAME_loc\" should be" (a link, a special file), or
// empty for a regular file.
std::string StandsInstead(const struct stat& Status, const std::string& LockFile) {
    const char* What = S_ISDIR(Status.st_mode)   ? "a folder"
                       : S_ISLNK(Status.st_mode) ? "a link"
                       : S_ISREG(Status.st_mode) ? nullptr
                                                 : "a special file";
    if (What == nullptr) return {};
    return std::string(What) + " stands where its lock file \"" + ExtractFileName(LockFile) + "\" should be";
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

// What ReadLockFile reads of the lock file; an unreadable one names nobody.
TFileOwnershipDetails TFileLock::LockFileOwner(bool& Names) const {
    TFileOwnershipDetails Details;
    Names = false;
    const int Handle = openat(FFolder >= 0 ? FFolder : AT_FDCWD, FLockFile.c_str(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (Handle < 0) return Details;
    struct stat Status {};
    std::string Text;
    if (fstat(Handle, &Status) == 0 && S_ISREG(Status.st_mode)) {
        char Buffer[4096];
        ssize_t Read = 0;
        // A lock file is three short lines; what is beyond a few kilobytes names nobody anyway.
        while (Text.size() < 65536 && (Read = read(Handle, Buffer, sizeof(Buffer))) != 0) {
            if (Read < 0 && errno == EINTR) continue;
            if (Read < 0) break;
            Text.append(Buffer, static_cast<size_t>(Read));
        }
        std::istringstream Lines(Text);
        Names = Read >= 0 && ReadLockLines(Lines, Details);
    }
    close(Handle);
    return Details;
}

bool TFileLock::Take(const std::string& FileName) {
    Release();
    return TakeAt(-1, LockFileName(FileName));
}

bool TFileLock::TakeIn(int Folder, const std::string& FileName) {
    Release();
    const int Copy = fcntl(Folder, F_DUPFD_CLOEXEC, 0);
    // Without a folder nothing can be locked in it, nor written there.
    if (Copy < 0) return true;
    FFolder = Copy;
    const bool Taken = TakeAt(Copy, LockFileName(FileName));  // a bare name: its lock file's in Folder
    if (!Held()) {
        close(FFolder);
        FFolder = -1;
    }
    return Taken;
}

bool TFileLock::TakeAt(int Folder, const std::string& LockFile) {
    FOwner = TFileOwnershipDetails{};
    FProblem.clear();
    FLockFile = LockFile;
    const int At = Folder >= 0 ? Folder : AT_FDCWD;
    bool Names = false;
    // A holder that lets go removes the lock file: one opened just before is then no lock file any
    // more, and the next round opens the new one.
    for (int Round = 0; Round < 16; ++Round) {
        // Only a regular file is opened: a folder, a link or a fifo at the name is nobody's lock,
        // and nothing of this holder's to write into or replace.
        struct stat There {};
        if (fstatat(At, LockFile.c_str(), &There, AT_SYMLINK_NOFOLLOW) == 0 &&
            !(FProblem = StandsInstead(There, LockFile)).empty())
            return false;
        const int Handle =
            openat(At, LockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0666);
        if (Handle < 0) {
            // Where none can be made, nobody can hold the file; one that is there but cannot be
            // opened counts as someone else's.
            if (fstatat(At, LockFile.c_str(), &There, AT_SYMLINK_NOFOLLOW) != 0) return true;
            FProblem = StandsInstead(There, LockFile);
            if (FProblem.empty()) FOwner = LockFileOwner(Names);
            return false;
        }
        struct stat Opened {};
        if (fstat(Handle, &Opened) != 0 || !S_ISREG(Opened.st_mode)) {
            FProblem = StandsInstead(Opened, LockFile);
            close(Handle);
            return false;
        }
        bool Taken = flock(Handle, LOCK_EX | LOCK_NB) == 0;
        if (!Taken && errno != EWOULDBLOCK) {
            // A file system without locks: the lock file alone tells.
            close(Handle);
            FOwner = LockFileOwner(Names);
            return !Names || IsThisProcess(FOwner) || IsStaleLock(FOwner);
        }
        // Held. A holder that has just taken it writes its names next, and a clean-up that found
        // it stale holds it a moment while it removes it: each is waited for a moment.
        bool Gone = false;
        for (int Wait = 0; !Taken && Wait < 100; ++Wait) {
            Gone = !NamesOpenFile(At, LockFile, Handle);
            if (Gone) break;
            FOwner = LockFileOwner(Names);
            if (Names && IsThisProcess(FOwner)) {
                close(Handle);
                return true;
            }
            // Test hook: TESSALY_TEST_WAIT_AT=lock-unnamed holds a taker that met a held lock file
            // naming nobody yet, before it waits for the names.
            if (!Names && Wait == 0) TestPoint("lock-unnamed");
            if (Names && Wait >= cNamedHolderWaits) break;
            usleep(1000);
            Taken = flock(Handle, LOCK_EX | LOCK_NB) == 0;
        }
        if (!Taken) {
            close(Handle);
            if (Gone) continue;
            return false;
        }
        if (!NamesOpenFile(At, LockFile, Handle)) {
            close(Handle);
            continue;
        }
        // Held by nobody: stale, whatever it names, and this holder's from now on.
        FOwner = TFileOwnershipDetails{};
        if (!WriteWhole(Handle, "ComputerName=" + GetComputerNameText() + "\nUserName=" + GetUserNameText() +
                                    "\nProcessID=" + GetProcessIdText() + "\n")) {
            unlinkat(At, LockFile.c_str(), 0);  // half a lock names nobody; held locked, it is ours to remove
            close(Handle);
            return true;
        }
        FHandle = Handle;
        return true;
    }
    FOwner = LockFileOwner(Names);
    return false;
}

std::string TFileLock::RefusalText(const std::string& FileName) const {
    if (FProblem.empty()) return LockedFileMessageText(FileName, FOwner.ComputerName, FOwner.UserName);
    return ExtractFileName(FileName) + " cannot be locked: " + FProblem +
           ". You will not be able to save your changes.";
}

void TFileLock::Release() {
    if (FHandle >= 0) {
        // Removed while still locked, so that nobody takes the name for a lock file of their own
        // before it is gone.
        const int At = FFolder >= 0 ? FFolder : AT_FDCWD;
        if (NamesOpenFile(At, FLockFile, FHandle)) unlinkat(At, FLockFile.c_str(), 0);
        close(FHandle);
        FHandle = -1;
    }
    if (FFolder >= 0) close(FFolder);
    FFolder = -1;
    FLockFile.clear();
}

}  // namespace tessaly
