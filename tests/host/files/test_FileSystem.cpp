#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "FilesTestSupport.h"
#include "host/files/FileSystem.h"
#include "host/files/LockFiles.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using files_test::ReadAll;
using files_test::WriteAll;

using FileSystem = files_test::TScratchTest;

// Catches a file moved into a folder (a STEP model into its model folder) replacing what stands at
// its name, or written through a link there onto a file elsewhere: a taken name is refused and
// both files stay; a free name receives the file, also from another file system.
TEST_F(FileSystem, MoveFileIntoTakesOnlyAFreeName) {
    fs::create_directories(Folder / "models");
    fs::create_directories(Folder / "elsewhere");
    WriteAll(Folder / "elsewhere" / "theirs.step", "theirs");
    WriteAll(Folder / "models" / "taken.step", "taken");
    fs::create_symlink(Folder / "elsewhere" / "theirs.step", Folder / "models" / "link.step");
    int Error = 0;
    const TFolderHandle Models = OpenFolder(PathOf("models"), Error);
    ASSERT_TRUE(Models);
    for (const char* Name : {"taken.step", "link.step"}) {
        SCOPED_TRACE(Name);
        WriteAll(PathOf("model.tmp"), "new");
        EXPECT_FALSE(MoveFileInto(PathOf("model.tmp"), Models.Get(), Name, Error));
        EXPECT_EQ(Error, EEXIST);
        EXPECT_EQ(ReadAll(PathOf("model.tmp")), "new");
    }
    EXPECT_EQ(ReadAll(Folder / "models" / "taken.step"), "taken");
    EXPECT_EQ(ReadAll(Folder / "elsewhere" / "theirs.step"), "theirs");

    std::vector<std::string> Sources = {PathOf("model.tmp")};
    struct stat OtherInfo {
    }, FolderInfo{};
    if (stat("/dev/shm", &OtherInfo) == 0 && stat(Folder.c_str(), &FolderInfo) == 0 &&
        OtherInfo.st_dev != FolderInfo.st_dev)
        Sources.push_back("/dev/shm/tessaly_shell_" + std::to_string(getpid()) + ".step");
    for (size_t I = 0; I < Sources.size(); ++I) {
        SCOPED_TRACE(Sources[I]);
        WriteAll(Sources[I], "new");
        const std::string Name = "free" + std::to_string(I) + ".step";
        EXPECT_TRUE(MoveFileInto(Sources[I], Models.Get(), Name, Error)) << Error;
        EXPECT_EQ(ReadAll(Folder / "models" / Name), "new");
        EXPECT_FALSE(fs::exists(Sources[I]));
    }
}

// The names in AFolder, sorted.
std::vector<std::string> NamesIn(const fs::path& AFolder) {
    std::vector<std::string> Names;
    for (const auto& Entry : fs::directory_iterator(AFolder))
        Names.push_back(Entry.path().filename().string());
    std::sort(Names.begin(), Names.end());
    return Names;
}

// Catches what a dead writer left in a folder outliving the next clean-up because it belongs to
// another file than the one being written, a leftover named by its hidden name rather than the
// library it belonged to, a complete copy called unfinished, and a clean-up that removes what a
// living writer holds, a user's file, or what is no working file: every working file and lock
// file nobody holds goes, named by its library (known from the folder's names or its lock file),
// and everything else stays.
TEST_F(FileSystem, RemoveLeftoversTakesEveryAbandonedWorkingFileAndLockFile) {
    const auto Hidden = [](const std::string& Library, const char* Suffix) {
        return HiddenWorkingName(Library, Suffix);
    };
    WriteAll(Folder / "lib.PcbLib", "the library");
    WriteAll(Folder / Hidden("lib.PcbLib", ".tmp"), "whole");
    WriteAll(Folder / Hidden("new.PcbLib", ".tmp"), "half");  // its library never got its name
    WriteAll(Folder / LockFileName("new.PcbLib"), "ComputerName=A\nUserName=b\nProcessID=1\n");
    WriteAll(Folder / Hidden("lib.PcbLib", ".new"), "half");
    WriteAll(Folder / ".tsy-Ab12Cd.tmp", "half");  // a save's second name: its library is unknown
    WriteAll(Folder / LockFileName("gone.PcbLib"), "");
    // Held by living writers, or not ours.
    WriteAll(Folder / Hidden("held.PcbLib", ".tmp"), "being saved");
    WriteAll(Folder / LockFileName("held.PcbLib"), "ComputerName=A\nUserName=b\nProcessID=1\n");
    for (const char* Other :
         {".tsy-0123.new", "tsy-0123456789abcdef.tmp", "~$x", "x_loc", ".tsy-Ab12Cd.tmp~"})
        WriteAll(Folder / Other, "the user's");
    fs::create_directory(Folder / Hidden("dir.PcbLib", ".tmp"));
    fs::create_symlink(Folder / "lib.PcbLib", Folder / LockFileName("link.PcbLib"));
    const int HeldCopy = ::open(PathOf(Hidden("held.PcbLib", ".tmp")).c_str(), O_RDONLY | O_CLOEXEC);
    const int HeldLock = ::open(PathOf(LockFileName("held.PcbLib")).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(HeldCopy, LOCK_EX), 0);
    ASSERT_EQ(::flock(HeldLock, LOCK_EX), 0);
    const std::vector<std::string> Kept = NamesIn(Folder);

    int Error = 0;
    const TFolderHandle Handle = OpenFolder(Folder.string(), Error);
    ASSERT_TRUE(Handle);
    std::vector<std::string> Notes;
    for (const TLeftover& Left : RemoveLeftovers(Handle.Get(), [](int File) {
             char Byte = 0;
             return ::pread(File, &Byte, 1, 0) == 1 && Byte == 'w';
         }))
        Notes.push_back(LeftoverNote(Left, "F"));
    std::sort(Notes.begin(), Notes.end());
    EXPECT_EQ(Notes,
              (std::vector<std::string>{
                  "An earlier run ended while it had the PcbLib \"F/gone.PcbLib\" open and left its "
                  "lock file beside it; the lock file was removed",
                  "An earlier run ended while it had the PcbLib \"F/new.PcbLib\" open and left its "
                  "lock file beside it; the lock file was removed",
                  "An earlier run was interrupted while saving a PcbLib in the folder \"F\" and left an "
                  "unfinished copy of it there; the copy was removed",
                  "An earlier run was interrupted while saving the PcbLib \"F/lib.PcbLib\" and left a "
                  "complete copy of it beside it; the copy was removed",
                  "An earlier run was interrupted while saving the PcbLib \"F/lib.PcbLib\" and left an "
                  "unfinished copy of it beside it; the copy was removed",
                  "An earlier run was interrupted while saving the PcbLib \"F/new.PcbLib\" and left an "
                  "unfinished copy of it beside it; the copy was removed"}));
    std::vector<std::string> Left = Kept;
    Left.erase(std::remove_if(Left.begin(), Left.end(),
                              [&](const std::string& Name) {
                                  return Name == Hidden("lib.PcbLib", ".tmp") ||
                                         Name == Hidden("new.PcbLib", ".tmp") ||
                                         Name == Hidden("lib.PcbLib", ".new") || Name == ".tsy-Ab12Cd.tmp" ||
                                         Name == LockFileName("new.PcbLib") ||
                                         Name == LockFileName("gone.PcbLib");
                              }),
               Left.end());
    EXPECT_EQ(NamesIn(Folder), Left);
    ::close(HeldCopy);
    ::close(HeldLock);
}

}  // namespace
}  // namespace tessaly
