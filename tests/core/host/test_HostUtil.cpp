#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "host/files/LockFiles.h"
#include "support/HostExports.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using test::FakeClient;

std::string ReadAll(const fs::path& File) {
    std::ifstream Stream(File);
    return std::string(std::istreambuf_iterator<char>(Stream), {});
}

void WriteAll(const fs::path& File, const std::string& Text) { std::ofstream(File) << Text; }

class HostUtilFiles : public ::testing::Test {
protected:
    void SetUp() override {
        Folder =
            fs::temp_directory_path() / ("tessaly_shell_" + std::to_string(getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
        fs::create_directories(Folder);
        SetHostClient(host::HostRef<host::IClient>(Client));
    }
    void TearDown() override {
        SetHostClient({});
        fs::remove_all(Folder);
    }
    std::string PathOf(const std::string& Name) const { return (Folder / Name).string(); }
    void WriteLock(const std::string& FileName, const std::string& Text) {
        WriteAll(LockFileName(FileName), Text);
    }

    fs::path Folder;
    std::shared_ptr<FakeClient> Client = std::make_shared<FakeClient>();
};

// Catches a replacement that leaves the target without content, keeps the temporary file, or
// forgets to hand the host's document its file back.
TEST_F(HostUtilFiles, ReplaceFileFromTemporaryMovesOverTheTarget) {
    const std::string Target = PathOf("report.html");
    WriteAll(Target, "old");
    Client->Document = std::make_shared<test::FakeDocument>();
    Client->Document->FileName = Target;

    const std::string Source = CreateTempFile();
    ASSERT_FALSE(Source.empty());
    EXPECT_EQ(fs::path(Source).filename().string().substr(0, 3), "tsl");
    WriteAll(Source, "new");
    EXPECT_TRUE(ReplaceFileFromTemporary(Source, Target));
    EXPECT_EQ(ReadAll(Target), "new");
    EXPECT_FALSE(fs::exists(Source));
    EXPECT_EQ(Client->Document->Events, (std::vector<std::string>{"release", "acquire"}));

    EXPECT_TRUE(ReplaceFileFromTemporary(Target, Target));
    EXPECT_EQ(ReadAll(Target), "new");
}

// Catches a failed move that destroys the target, or a missing source reported as success.
TEST_F(HostUtilFiles, ReplaceFileFromTemporaryNeverLosesTheTarget) {
    const std::string Target = PathOf("report.html");
    WriteAll(Target, "old");
    EXPECT_FALSE(ReplaceFileFromTemporary(PathOf("missing.tmp"), Target));
    EXPECT_EQ(ReadAll(Target), "old");

    const std::string Source = PathOf("new.tmp");
    WriteAll(Source, "new");
    const std::string Blocked = PathOf("blocked");
    fs::create_directories(fs::path(Blocked) / "inside");  // a non-empty folder cannot be renamed over
    EXPECT_FALSE(ReplaceFileFromTemporary(Source, Blocked));
    EXPECT_TRUE(fs::exists(fs::path(Blocked) / "inside"));

    WriteAll(Source, "new");
    EXPECT_FALSE(ReplaceFileFromTemporary(Source, ""));
}

// Catches a replacement that fails (and loses the new file) when the temporary folder is on
// another file system than the target.
TEST_F(HostUtilFiles, ReplaceFileFromTemporaryCrossesFileSystems) {
    const fs::path Other = "/dev/shm";
    struct stat OtherInfo {
    }, FolderInfo{};
    if (stat(Other.c_str(), &OtherInfo) != 0 || stat(Folder.c_str(), &FolderInfo) != 0 ||
        OtherInfo.st_dev == FolderInfo.st_dev)
        GTEST_SKIP() << "no second file system at hand";
    const fs::path Source = Other / ("tessaly_shell_" + std::to_string(getpid()) + ".tmp");
    WriteAll(Source, "new");
    const std::string Target = PathOf("report.html");
    WriteAll(Target, "old");
    EXPECT_TRUE(ReplaceFileFromTemporary(Source.string(), Target));
    EXPECT_EQ(ReadAll(Target), "new");
    EXPECT_FALSE(fs::exists(Source));
    for (const auto& Entry : fs::directory_iterator(Folder))
        EXPECT_EQ(Entry.path().filename(), "report.html");  // no staging copy left behind
}

// Catches a locked target being overwritten, or the lock not reaching the Messages panel.
TEST_F(HostUtilFiles, ReplaceFileFromTemporaryLeavesAFileLockedByAnotherAlone) {
    const std::string Target = PathOf("report.html");
    WriteAll(Target, "old");
    WriteLock(Target, "ComputerName=BENCH\nUserName=ann\nProcessID=42\n");
    const std::string Source = PathOf("new.tmp");
    WriteAll(Source, "new");
    EXPECT_FALSE(ReplaceFileFromTemporary(Source, Target));
    EXPECT_EQ(ReadAll(Target), "old");
    EXPECT_FALSE(fs::exists(Source));
    const auto& Messages = Client->Workspace->Messages->Messages;
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Class, "[Locked File]");
    EXPECT_EQ(Messages[0].Text,
              "report.html is used by ann on BENCH. You will not be able to save your changes.");
    EXPECT_EQ(Messages[0].Source, "Substitute Host");
    EXPECT_EQ(Messages[0].Document, Target);
    EXPECT_EQ(Messages[0].CallBackProcess, "Kestrane:OpenObject");
    EXPECT_EQ(Messages[0].CallBackParameters, "FileName=" + Target);
    EXPECT_EQ(Messages[0].ImageIndex, 73);
}

// Catches dialogs that bypass the host's dialog service, or block/raise without a host.
TEST(HostUtil, DialogsGoThroughTheHostsDialogService) {
    SetHostClient({});
    EXPECT_EQ(ShowMessageDialog("Q", "Delete?", host::TDialogType::eConfirmation,
                                host::eButtonYes | host::eButtonNo),
              host::eButtonYes);
    EXPECT_EQ(ShowMessageDialog("Q", "Go on?", host::TDialogType::eConfirmation,
                                host::eButtonNo | host::eButtonCancel, host::eButtonCancel),
              host::eButtonCancel);
    ErrorDialog("nobody sees this");

    auto Client = std::make_shared<FakeClient>();
    SetHostClient(host::HostRef<host::IClient>(Client));
    WarningDialog("Careful");
    InformationDialog("Done", "Tessaly Batch Mode");
    ErrorDialog("x.xsl does not exist");
    ShowLockedFileMessage("/d/lib.PcbLib", "BENCH", "ann", 2);
    ShowLockedFileMessage("/d/lib.PcbLib", "BENCH", "ann", 3);
    const auto& Shown = Client->Dialogs->Shown;
    ASSERT_EQ(Shown.size(), 4u);
    EXPECT_EQ(Shown[0].Caption, "Warning");
    EXPECT_EQ(Shown[0].Type, host::TDialogType::eWarning);
    EXPECT_EQ(Shown[0].Buttons, host::eButtonOK);
    EXPECT_EQ(Shown[1].Caption, "Tessaly Batch Mode");
    EXPECT_EQ(Shown[1].Type, host::TDialogType::eInformation);
    EXPECT_EQ(Shown[2].Caption, "Error");
    EXPECT_EQ(Shown[3].Message,
              "lib.PcbLib is used and locked by ann on BENCH.\nYou will not be able to save your changes.");
    Client->Dialogs->Answer = host::eButtonNo;
    EXPECT_EQ(ShowMessageDialog("Q", "Delete?", host::TDialogType::eConfirmation,
                                host::eButtonYes | host::eButtonNo),
              host::eButtonNo);
    SetHostClient({});
}

// Catches host access that raises without a host, or reads the wrong member of the client.
TEST(HostUtil, HostAccessAnswersEmptyWithoutAHostAndForwardsWithOne) {
    SetHostClient({});
    EXPECT_TRUE(HostWorkspace().Empty());
    EXPECT_EQ(HostMainWindowHandle(), 0u);
    EXPECT_EQ(HostProductName(), "");
    EXPECT_EQ(MyDocumentsFolder(), "");
    EXPECT_EQ(HostExtractFileDir("/a/b.txt"), "");
    EXPECT_FALSE(LaunchHostHotkey(112));
    SetStatusBarPanel(1, "x");
    ClearStatusBar();
    std::string Parameters = "Filename=/a.html";
    int32_t Result = 5;
    SendHostProcessMessage("Kestrane:OpenObject", Parameters, Result);
    EXPECT_EQ(Result, 0);

    auto Client = std::make_shared<FakeClient>();
    SetHostClient(host::HostRef<host::IClient>(Client));
    EXPECT_EQ(HostMainWindowHandle(), Client->MainWindow);
    EXPECT_EQ(MyDocumentsFolder(), "/home/user/Documents");
    EXPECT_EQ(DesignTemplatesFolder(), "/opt/host/Templates/");
    EXPECT_EQ(HostExtractFileDir("/a/b.txt"), "/a");
    SetStatusBarPanel(2, "Busy");
    ClearStatusBar();
    EXPECT_EQ(Client->GUI->StatusCalls, (std::vector<std::string>{"2:Busy", "-1:"}));
    EXPECT_FALSE(LaunchHostHotkey(112));
    Client->GUI->TakesKeys = true;
    EXPECT_TRUE(LaunchHostHotkey(112, false, true, false));
    EXPECT_EQ(Client->GUI->HotkeysLaunched, 1);
    SetHostClient({});
}

// Catches folders without their trailing "/" or pointing somewhere other than the running files.
TEST(HostUtil, FoldersOfTheExecutableAndTheLibrary) {
    const std::string Exe = HostExeFolder();
    ASSERT_FALSE(Exe.empty());
    EXPECT_EQ(Exe.back(), '/');
    EXPECT_TRUE(fs::exists(fs::path(Exe) / "test_core_host"));
    EXPECT_EQ(HostSystemFolder(), Exe + "System/");
    EXPECT_TRUE(
        fs::exists(fs::path(ModuleFolder()) / "test_core_host"));  // the host layer is linked into the test
}

// Catches a failure code of the host's "GetWorkspace" export being taken as "no workspace".
TEST(HostUtil, WorkspaceFromHostRaisesOnAFailureCode) {
    test::HostExports::WorkspaceCode = 0;
    EXPECT_FALSE(WorkspaceFromHost().Empty());
    test::HostExports::WorkspaceCode = static_cast<int32_t>(0x80004005);
    EXPECT_THROW(WorkspaceFromHost(), host::HostError);
    test::HostExports::WorkspaceCode = 0;
}

}  // namespace
}  // namespace tessaly
