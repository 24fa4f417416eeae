#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/Rt_TessalyUtil.h"
#include "core/host/HostUtil.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Catches a separator added to an empty path (which would make it the root folder) or doubled.
TEST(PathTexts, TrailingAndLeadingChars) {
    EXPECT_EQ(AddTrailingBackslash(""), "");
    EXPECT_EQ(AddTrailingBackslash("/a"), "/a/");
    EXPECT_EQ(AddTrailingBackslash("/a/"), "/a/");
    EXPECT_EQ(AddTrailingBackslash("C:\\a\\"), "C:\\a\\");
    EXPECT_EQ(IncludeLeadingChar("", '/'), "");
    EXPECT_EQ(IncludeLeadingChar("a/", '/'), "/a/");
    EXPECT_EQ(IncludeLeadingChar("/a/", '/'), "/a/");
}

// Catches one of the nine characters left in a file name, or other characters replaced.
TEST(PathTexts, MakeValidFileName) {
    EXPECT_EQ(MakeValidFileName("SOIC 8: <A>|B?"), "SOIC 8_ _A__B_");
    EXPECT_EQ(MakeValidFileName("a\"b*c/d\\e"), "a_b_c_d_e");
    EXPECT_EQ(MakeValidFileName("QFN50P300X300X100-17N.step"), "QFN50P300X300X100-17N.step");
    EXPECT_EQ(MakeValidFileName(".."), "..");  // left to SafeFileName
}

class UniqueFileNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Folder = fs::temp_directory_path() /
                 ("tessaly-unique-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                  "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }
    static void Touch(const std::string& Path) { std::ofstream(Path) << "x"; }
    fs::path Folder;
};

// Catches an existing model file being overwritten, or numbering that skips or repeats.
TEST_F(UniqueFileNameTest, NumbersFromOneUntilFree) {
    const std::string Base = Folder.string();
    EXPECT_EQ(GetUniqueFileName(Base, "X", ".step"), Base + "/X.step");
    Touch(Base + "/X.step");
    EXPECT_EQ(GetUniqueFileName(Base + "/", "X", ".step"), Base + "/X (1).step");
    Touch(Base + "/X (1).step");
    EXPECT_EQ(GetUniqueFileName(Base, "X", ".step"), Base + "/X (2).step");
    // A dangling link is taken: writing through it would land elsewhere.
    fs::create_symlink(Folder / "nowhere", Folder / "Y.step");
    EXPECT_EQ(GetUniqueFileName(Base, "Y", ".step"), Base + "/Y (1).step");
}

// Catches an empty folder turning into the root folder ("/X.step").
TEST(UniqueFileName, EmptyFolderIsTheCurrentFolder) {
    const std::string Name =
        "tessaly-no-such-file-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed());
    EXPECT_EQ(GetUniqueFileName("", Name, ".step"), Name + ".step");
}

// Catches folders answered without their trailing separator, or not existing.
TEST(PathTexts, TempAndPluginFolders) {
    const std::string Temp = GetTempFolder();
    ASSERT_FALSE(Temp.empty());
    EXPECT_EQ(Temp.back(), '/');
    EXPECT_TRUE(fs::is_directory(Temp));
    const std::string Plugin = ModuleFolder();
    ASSERT_FALSE(Plugin.empty());
    EXPECT_EQ(Plugin.back(), '/');
    EXPECT_TRUE(fs::is_directory(Plugin));
}

struct ElideCase {
    const char* Before;
    char Sep;
    const char* After;
};

class ElideFirstFolderTest : public ::testing::TestWithParam<ElideCase> {};

// Catches the leading separator lost, the marker piling up ("...\...\"), or a folder kept.
TEST_P(ElideFirstFolderTest, OneFolderAtATime) {
    std::string Dir = GetParam().Before;
    ElideFirstFolder(Dir, GetParam().Sep);
    EXPECT_EQ(Dir, GetParam().After);
}

INSTANTIATE_TEST_SUITE_P(Table, ElideFirstFolderTest,
                         ::testing::Values(ElideCase{"a/b/", '/', ".../b/"}, ElideCase{".../b/", '/', ".../"},
                                           ElideCase{".../", '/', ""}, ElideCase{"/a/b/", '/', "/.../b/"},
                                           ElideCase{"/", '/', ""},
                                           ElideCase{"\\a\\b\\c\\", '\\', "\\...\\b\\c\\"},
                                           // A hidden folder is elided whole, like any other.
                                           ElideCase{"/.config/b/", '/', "/.../b/"}));

// Width in characters stands in for pixels.
int CharWidth(std::string_view Text) { return static_cast<int>(Text.size()); }

// Catches the drive dropped too early, folders elided in the wrong order, or the file name cut.
TEST(ShortenPathToWidth, NarrowingSteps) {
    const std::string Path = "C:\\Users\\me\\Documents\\file.txt";
    EXPECT_EQ(ShortenPathToWidth(Path, CharWidth, 100), Path);
    const std::vector<std::string> Steps = {"C:\\...\\me\\Documents\\file.txt",
                                            "C:\\...\\Documents\\file.txt", "C:\\...\\file.txt",
                                            "...\\file.txt", "file.txt"};
    for (const std::string& Step : Steps) {
        EXPECT_EQ(ShortenPathToWidth(Path, CharWidth, static_cast<int>(Step.size())), Step);
    }
    EXPECT_EQ(ShortenPathToWidth(Path, CharWidth, 0), "file.txt");
}

// Catches "/" paths not shortened, and paths without a usable separator altered.
TEST(ShortenPathToWidth, SlashPathsAndUnsplittable) {
    const std::string Path = "/home/me/docs/file.txt";
    EXPECT_EQ(ShortenPathToWidth(Path, CharWidth, 21), "/.../me/docs/file.txt");
    EXPECT_EQ(ShortenPathToWidth(Path, CharWidth, 13), "/.../file.txt");
    EXPECT_EQ(ShortenPathToWidth(Path, CharWidth, 12), ".../file.txt");
    EXPECT_EQ(ShortenPathToWidth(Path, CharWidth, 1), "file.txt");
    EXPECT_EQ(ShortenPathToWidth("file.txt", CharWidth, 1), "file.txt");
    EXPECT_EQ(ShortenPathToWidth("/file.txt", CharWidth, 1), "/file.txt");
}

struct SafeCase {
    const char* Text;
    const char* Expected;  // null: refused
};

class SafeRelativePathTest : public ::testing::TestWithParam<SafeCase> {};

// Catches list values that escape the output folder: "..", absolute paths, drive prefixes,
// and separators, reserved or control characters left inside a component.
TEST_P(SafeRelativePathTest, CleanedOrRefused) {
    const SafeCase& C = GetParam();
    const std::optional<std::string> Result = SafeRelativePath(C.Text);
    if (C.Expected == nullptr) {
        EXPECT_FALSE(Result.has_value()) << C.Text << " -> " << Result.value_or("");
    } else {
        ASSERT_TRUE(Result.has_value()) << C.Text;
        EXPECT_EQ(*Result, C.Expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SafeRelativePathTest,
    ::testing::Values(SafeCase{"Resistors", "Resistors"}, SafeCase{"Vendor\\Parts", "Vendor/Parts"},
                      SafeCase{"a/./b//c/", "a/b/c"}, SafeCase{"A<1>|B?", "A_1__B_"}, SafeCase{"...", "..."},
                      SafeCase{"..", nullptr}, SafeCase{"a/../../etc", nullptr},
                      SafeCase{"a\\..\\b", nullptr}, SafeCase{"/etc/passwd", nullptr},
                      SafeCase{"\\\\server\\share", nullptr}, SafeCase{"C:\\Windows", nullptr},
                      SafeCase{"c:lib", nullptr}, SafeCase{"", nullptr}, SafeCase{"./", nullptr},
                      SafeCase{"\x1b[31mred/ev\nil\x7F", "_[31mred/ev_il_"}));

// Catches a file name that names a folder ("..", ".") or is empty getting through, and control
// characters kept in a name.
TEST(SafeFileName, CleanedOrRefused) {
    EXPECT_EQ(SafeFileName("SOIC127P600X175-8N").value_or("?"), "SOIC127P600X175-8N");
    EXPECT_EQ(SafeFileName("../evil").value_or("?"), ".._evil");
    EXPECT_EQ(SafeFileName("C:\\x").value_or("?"), "C__x");
    // Control characters would reach folder listings and terminals as line breaks and escapes.
    EXPECT_EQ(SafeFileName("\x1b[31mred\tev\r\nil\x7F").value_or("?"), "_[31mred_ev__il_");
    EXPECT_FALSE(SafeFileName("..").has_value());
    EXPECT_FALSE(SafeFileName(".").has_value());
    EXPECT_FALSE(SafeFileName("").has_value());
    EXPECT_FALSE(SafeFileName(std::string_view("a\0b", 3)).has_value());
    EXPECT_FALSE(SafeRelativePath(std::string_view("a/b\0c", 5)).has_value());
}

}  // namespace
}  // namespace tessaly
