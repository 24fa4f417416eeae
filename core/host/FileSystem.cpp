/*
 * Answers path questions through std::filesystem's error_code overloads, so a failing query reads
 * as false instead of throwing, and locks folders with flock on an open descriptor of the folder
 * itself. TFolderLocks keeps each locked descriptor open until Release, and records each folder's
 * device and inode pair so that the same folder reached by another path counts as already held.
 */
#include "core/host/FileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace tessaly {

namespace fs = std::filesystem;

std::string FullPath(const std::string& Path) {
    if (Path.empty()) return Path;
    std::string Text = Path;
    for (char& C : Text)
        if (C == '\\') C = '/';
    std::error_code Error;
    // A relative path becomes absolute from the current folder, falling back to the converted text
    // if that fails. For example, "a\\..\\b" run from /home/u gives "/home/u/b".
    fs::path Full = fs::absolute(fs::path(Text), Error);
    if (Error) Full = fs::path(Text);
    return Full.lexically_normal().string();
}

bool FileExists(const std::string& Path) {
    std::error_code Error;
    return !Path.empty() && fs::is_regular_file(Path, Error);
}

bool FolderExists(const std::string& Path) {
    std::error_code Error;
    return !Path.empty() && fs::is_directory(Path, Error);
}

bool PathTaken(const std::string& Path) {
    std::error_code Error;
    return !Path.empty() && fs::exists(fs::symlink_status(Path, Error));
}

TFolderLocks::TResult TFolderLocks::Lock(const std::string& Folder) {
    const int Opened = ::open(Folder.empty() ? "." : Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (Opened < 0) return eNotLockable;
    struct stat Status {};
    if (::fstat(Opened, &Status) != 0) {
        ::close(Opened);
        return eNotLockable;
    }
    const std::pair<uint64_t, uint64_t> Key(Status.st_dev, Status.st_ino);
    // This check comes before flock because a second descriptor on a folder this process already
    // locks would conflict with its own lock and wrongly answer eHeldByOther.
    if (FHeld.count(Key)) {
        ::close(Opened);
        return eLocked;
    }
    if (::flock(Opened, LOCK_EX | LOCK_NB) != 0) {
        const int Error = errno;
        ::close(Opened);
        return Error == EWOULDBLOCK ? eHeldByOther : eNotLockable;
    }
    FFolders.push_back(Opened);
    FHeld.insert(Key);
    return eLocked;
}

void TFolderLocks::Release() {
    for (int Held : FFolders) ::close(Held);
    FFolders.clear();
    FHeld.clear();
}

}  // namespace tessaly
