// The lock files of documents ("~$NAME_loc" beside the file), which name the computer, user and
// process that hold the file: their name, their reading and writing, and the lock a process holds
// on a file through one. The host writes them and the plug-in reads them with these same routines,
// so that both keep to one format.
#pragma once

#include <string>

namespace tessaly {

// ---- The machine: what a lock file names ----
std::string GetComputerNameText();
std::string GetUserNameText();
std::string GetProcessIdText();
// Forgets the names above, read once and kept until then: at the plug-in's unload, and in a forked
// process, whose process id is not its parent's.
void ForgetMachineNames();

// ---- Lock files ----
// The host's lock file of a document: its folder + "~$" + its name + "_loc".
std::string LockFileName(const std::string& FileName);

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
// another's. The advisory lock alone says whether anybody holds the file: a lock file that no
// process holds locked is stale whatever it names (its holder was killed, and its process id may
// be another process's by now) and is taken over; only where the file system takes no locks does
// the lock file tell by what it names. The holder removes its lock file when it lets go; the
// system drops the lock of a process that dies, leaving a stale lock file.
class TFileLock {
public:
    TFileLock() = default;
    ~TFileLock() { Release(); }
    TFileLock(const TFileLock&) = delete;
    TFileLock& operator=(const TFileLock&) = delete;

    // Takes the lock of FileName without waiting. False when another process holds it (Owner()
    // names it), or when something else stands at the lock file's name (Problem() says what);
    // true when this holder took it, when this process holds it already, or when no lock file can
    // be made beside the file (a folder that is missing or cannot be written, where nobody can
    // lock it or write it).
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
    // Why the lock could not be taken when no process holds it: "a folder stands where its lock
    // file \"~$NAME_loc\" should be" (or a link, a special file). Empty otherwise.
    const std::string& Problem() const { return FProblem; }
    // What a user reads when the lock of FileName was not taken: LockedFileMessageText of its
    // owner, or "NAME cannot be locked: <Problem()>. You will not be able to save your changes."
    std::string RefusalText(const std::string& FileName) const;

private:
    // LockFile names the lock file in Folder (the current folder: a path).
    bool TakeAt(int Folder, const std::string& LockFile);
    TFileOwnershipDetails LockFileOwner(bool& Names) const;
    int FHandle = -1;
    int FFolder = -1;  // a copy of TakeIn's folder, else none
    std::string FLockFile;
    TFileOwnershipDetails FOwner;
    std::string FProblem;
};

}  // namespace tessaly
