// What the tests of the shared file routines share: a scratch folder per test and whole-file reads
// and writes. Needs nothing above host/files/.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tessaly::files_test {

namespace fs = std::filesystem;

inline std::string ReadAll(const fs::path& File) {
    std::ifstream Stream(File);
    return std::string(std::istreambuf_iterator<char>(Stream), {});
}

inline void WriteAll(const fs::path& File, const std::string& Text) { std::ofstream(File) << Text; }

// A new empty folder under the temporary folder for each test, named after it, removed afterwards.
class TScratchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Folder =
            fs::temp_directory_path() / ("tessaly_files_" + std::to_string(getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }
    std::string PathOf(const std::string& Name) const { return (Folder / Name).string(); }

    fs::path Folder;
};

}  // namespace tessaly::files_test
