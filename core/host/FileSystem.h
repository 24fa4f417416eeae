// What a path names on this machine's file system, asked the same way everywhere. Errors of the
// file system (no permission, a broken path) answer false, never raise.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tessaly {

// A regular file, or a link to one, exists at Path; false for an empty path and for a folder.
bool FileExists(const std::string& Path);
// A folder, or a link to one, exists at Path; false for an empty path.
bool FolderExists(const std::string& Path);
// Anything stands at Path, a dangling link included: writing there would not make a new file.
bool PathTaken(const std::string& Path);
// Path as the host opens it: "\\" as "/", a relative path from the current folder, "." and ".."
// resolved in the text; empty for an empty path.
std::string FullPath(const std::string& Path);

// Exclusive locks on folders, each held until Release or the object's end. The lock is a flock on
// the folder itself, which the system drops when the process ends however it ends: a folder that
// can be locked is one no living process that locks it is writing. One object takes each folder
// once, whatever spelling of its path it is given.
class TFolderLocks {
public:
    enum TResult { eLocked, eHeldByOther, eNotLockable };
    TFolderLocks() = default;
    TFolderLocks(const TFolderLocks&) = delete;
    TFolderLocks& operator=(const TFolderLocks&) = delete;
    ~TFolderLocks() { Release(); }

    // Never waits: a folder another process holds answers eHeldByOther at once. eNotLockable: the
    // folder cannot be opened, or its file system takes no locks.
    TResult Lock(const std::string& Folder);
    void Release();

private:
    std::vector<int> FFolders;                      // open descriptors, each holding its lock
    std::set<std::pair<uint64_t, uint64_t>> FHeld;  // their device and inode numbers
};

}  // namespace tessaly
