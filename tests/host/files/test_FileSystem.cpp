#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "FilesTestSupport.h"
#include "host/files/FileSystem.h"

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

}  // namespace
}  // namespace tessaly
