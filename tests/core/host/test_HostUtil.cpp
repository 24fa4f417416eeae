#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/NumberText.h"
#include "core/host/FileSystem.h"
#include "core/host/HostUtil.h"
#include "core/host/HostUtilInternal.h"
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

// Catches a lock file name built in the wrong place or order.
TEST(HostUtil, LockFileNameSitsBesideTheFile) {
    EXPECT_EQ(LockFileName("/a/b.PcbLib"), "/a/~$b.PcbLib_loc");
    EXPECT_EQ(LockFileName("b.PcbLib"), "~$b.PcbLib_loc");
}

// Catches lock files misread (offsets, missing fields) or this process's own lock taken for another's.
TEST_F(HostUtilFiles, ReadsLockFilesAndTellsOtherOwnersFromThisProcess) {
    const std::string Library = PathOf("lib.PcbLib");
    std::string Computer, User;
    EXPECT_FALSE(IsFileLockedByOther(Library, Computer, User));  // no lock file

    WriteLock(Library, "ComputerName=BENCH\r\nUserName=ann\r\n");
    TFileOwnershipDetails Details;
    EXPECT_FALSE(ReadLockFile(Library, Details));
    EXPECT_FALSE(IsFileLockedByOther(Library, Computer, User));

    WriteLock(Library, "ComputerName=OLD\nComputerName=BENCH\nUserName:ann\nProcessID=42\n");
    EXPECT_TRUE(ReadLockFile(Library, Details));
    EXPECT_EQ(Details.ComputerName, "BENCH");
    EXPECT_EQ(Details.UserName, "ann");
    EXPECT_EQ(Details.ProcessID, "42");
    EXPECT_TRUE(IsFileLockedByOther(Library, Computer, User));
    EXPECT_EQ(Computer, "BENCH");
    EXPECT_EQ(User, "ann");

    WriteLock(Library, "ComputerName=" + LowerCase(GetComputerNameText()) + "\nUserName=" +
                           UpperCase(GetUserNameText()) + "\nProcessID=" + GetProcessIdText() + "\n");
    EXPECT_FALSE(IsFileLockedByOther(Library, Computer, User));
}

// Catches an unreadable lock file taken as "not locked".
TEST_F(HostUtilFiles, AnUnreadableLockFileCountsAsLocked) {
    const std::string Library = PathOf("lib.PcbLib");
    fs::create_directory(LockFileName(Library));  // exists, but cannot be read as a file
    std::string Computer, User;
    EXPECT_TRUE(IsFileLockedByOther(Library, Computer, User));
}

// A process that takes the lock of FileName, says so through a pipe, and holds it until it is
// killed; or that ends at once, having taken it, when Linger is false.
class TOtherHolder {
public:
    TOtherHolder(const std::string& FileName, bool Linger) {
        int Pipe[2];
        if (pipe(Pipe) != 0) return;
        FPid = fork();
        if (FPid == 0) {
            close(Pipe[0]);
            FinalizeHostUtilUnit();  // the parent's process id, cached, is not this one's
            TFileLock Lock;
            const char Taken = Lock.Take(FileName) ? 'y' : 'n';
            if (write(Pipe[1], &Taken, 1) != 1 || !Linger) {
                Lock.Release();
                _exit(0);
            }
            for (;;) pause();
        }
        close(Pipe[1]);
        char Taken = 'n';
        FTaken = FPid > 0 && read(Pipe[0], &Taken, 1) == 1 && Taken == 'y';
        close(Pipe[0]);
        if (!Linger) Reap();
    }
    ~TOtherHolder() { Kill(); }
    bool Taken() const { return FTaken; }
    std::string Pid() const { return std::to_string(FPid); }
    // Killed as kill -9 would: its lock file stays, stale.
    void Kill() {
        if (FPid > 0 && !FReaped) kill(FPid, SIGKILL);
        Reap();
    }

private:
    void Reap() {
        if (FPid <= 0 || FReaped) return;
        int Status = 0;
        waitpid(FPid, &Status, 0);
        FReaped = true;
    }
    pid_t FPid = -1;
    bool FTaken = false;
    bool FReaped = false;
};

std::string LockText(const std::string& Computer, const std::string& Process) {
    return "ComputerName=" + Computer + "\nUserName=ann\nProcessID=" + Process + "\n";
}

// Catches a lock that two processes both take, one that outlives its holder's letting go, and a
// dead holder's lock that nobody can take again.
TEST_F(HostUtilFiles, ALockIsHeldByOneProcessAtATimeAndADeadOnesIsTakenOver) {
    const std::string Library = PathOf("lib.PcbLib");
    TOtherHolder Other(Library, true);
    ASSERT_TRUE(Other.Taken());
    TFileOwnershipDetails Details;
    ASSERT_TRUE(ReadLockFile(Library, Details));
    EXPECT_EQ(Details.ProcessID, Other.Pid());
    EXPECT_EQ(Details.ComputerName, GetComputerNameText());

    TFileLock Lock;
    EXPECT_FALSE(Lock.Take(Library));
    EXPECT_FALSE(Lock.Held());
    EXPECT_EQ(Lock.Owner().ProcessID, Other.Pid());
    std::string Computer, User;
    EXPECT_TRUE(IsFileLockedByOther(Library, Computer, User));

    Other.Kill();  // its lock file names a process that no longer runs
    ASSERT_TRUE(fs::exists(LockFileName(Library)));
    ASSERT_TRUE(Lock.Take(Library));
    EXPECT_TRUE(Lock.Held());
    ASSERT_TRUE(ReadLockFile(Library, Details));
    EXPECT_EQ(Details.ProcessID, GetProcessIdText());
    EXPECT_FALSE(IsFileLockedByOther(Library, Computer, User));
    EXPECT_FALSE(TOtherHolder(Library, false).Taken());

    // A second holder in this process takes nothing of its own and leaves the first one's file.
    TFileLock Again;
    EXPECT_TRUE(Again.Take(Library));
    EXPECT_FALSE(Again.Held());
    Again.Release();
    EXPECT_TRUE(fs::exists(LockFileName(Library)));

    Lock.Release();
    EXPECT_FALSE(fs::exists(LockFileName(Library)));
    EXPECT_TRUE(TOtherHolder(Library, false).Taken());
    EXPECT_FALSE(fs::exists(LockFileName(Library)));  // it let go as it ended
}

// Catches a lock met between its holder's taking it and writing its names, said to be used by
// " on ": the names are waited for a moment, and a lock that names nobody is "another process".
TEST_F(HostUtilFiles, ALockBeingWrittenIsWaitedForAndOneNamingNobodyIsAnotherProcess) {
    const std::string Library = PathOf("lib.PcbLib");
    for (const bool Writes : {true, false}) {
        SCOPED_TRACE(Writes ? "names written late" : "names never written");
        int Pipe[2];
        ASSERT_EQ(pipe(Pipe), 0);
        const pid_t Child = fork();
        if (Child == 0) {
            const int Handle = open(LockFileName(Library).c_str(), O_RDWR | O_CREAT | O_TRUNC, 0666);
            const int Watch = inotify_init1(IN_CLOEXEC);
            const char Ready =
                Handle >= 0 && flock(Handle, LOCK_EX) == 0 && Watch >= 0 &&
                        inotify_add_watch(Watch, LockFileName(Library).c_str(), IN_CLOSE_NOWRITE) >= 0
                    ? 'y'
                    : 'n';
            if (write(Pipe[1], &Ready, 1) != 1) _exit(1);
            if (Writes) {
                // Once the other process has read the file and found no names, not after a time it
                // may or may not have reached yet.
                alignas(inotify_event) char Event[sizeof(inotify_event) + NAME_MAX + 1];
                if (read(Watch, Event, sizeof Event) <= 0) _exit(1);
                const std::string Text = LockText(GetComputerNameText(), std::to_string(getpid()));
                if (write(Handle, Text.data(), Text.size()) < 0) _exit(1);
            }
            for (;;) pause();
        }
        char Ready = 'n';
        ASSERT_EQ(read(Pipe[0], &Ready, 1), 1);
        ASSERT_EQ(Ready, 'y');
        TFileLock Lock;
        EXPECT_FALSE(Lock.Take(Library));
        if (Writes)
            EXPECT_EQ(Lock.Owner().ProcessID, std::to_string(Child));
        else
            EXPECT_EQ(LockedFileMessageText(Library, Lock.Owner().ComputerName, Lock.Owner().UserName),
                      "lib.PcbLib is used by another process. You will not be able to save your changes.");
        kill(Child, SIGKILL);
        waitpid(Child, nullptr, 0);
        close(Pipe[0]);
        close(Pipe[1]);
        fs::remove(LockFileName(Library));
    }
}

// Catches a lock taken in an open folder that is made, seen or removed through a link swapped in
// for that folder afterwards, or that another process's path lock does not see.
TEST_F(HostUtilFiles, ALockTakenInAnOpenFolderStaysInThatFolder) {
    fs::create_directories(Folder / "sub");
    fs::create_directories(Folder / "outside");
    const int Sub = open(PathOf("sub").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(Sub, 0);
    TFileLock Lock;
    ASSERT_TRUE(Lock.TakeIn(Sub, "lib.PcbLib"));
    close(Sub);  // the holder keeps its own copy
    EXPECT_TRUE(Lock.Held());
    EXPECT_TRUE(fs::exists(LockFileName(PathOf("sub/lib.PcbLib"))));
    EXPECT_FALSE(TOtherHolder(PathOf("sub/lib.PcbLib"), false).Taken());

    // The folder swapped for a link to another: the lock is let go where it was taken.
    fs::rename(Folder / "sub", Folder / "moved");
    fs::create_directory_symlink(Folder / "outside", Folder / "sub");
    EXPECT_TRUE(TOtherHolder(PathOf("sub/lib.PcbLib"), false).Taken());  // that is another folder
    Lock.Release();
    EXPECT_FALSE(fs::exists(LockFileName(PathOf("moved/lib.PcbLib"))));
    EXPECT_TRUE(fs::is_empty(Folder / "outside"));
}

// Catches a lock file that no process holds locked taken for free when it names a running
// process or another computer, or kept when it names a process of this computer that has ended.
TEST_F(HostUtilFiles, AnUnheldLockFileCountsByWhatItNames) {
    const std::string Library = PathOf("lib.PcbLib");
    TOtherHolder Ended(PathOf("other.PcbLib"), false);
    const std::string Here = GetComputerNameText();
    const struct {
        const char* Name;
        std::string Text;
        bool Free;
    } Cases[] = {
        {"another computer", LockText("BENCH-" + Here, "1"), false},
        {"a running process here", LockText(Here, std::to_string(getppid())), false},
        {"an ended process here", LockText(Here, Ended.Pid()), true},
        {"no process", LockText(Here, "x"), true},
        {"half a lock", "ComputerName=BENCH\nUserName=ann\n", true},
        {"an empty file", "", true},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        WriteLock(Library, Case.Text);
        TFileLock Lock;
        EXPECT_EQ(Lock.Take(Library), Case.Free);
        EXPECT_EQ(Lock.Held(), Case.Free);
        if (!Case.Free) {
            EXPECT_EQ(ReadAll(LockFileName(Library)), Case.Text);  // left as it was
        }
    }
}

// Catches a lock that cannot be made (the folder is gone) refusing the file, and a lock file
// that cannot be opened taken for free.
TEST_F(HostUtilFiles, WithoutALockFileNobodyHoldsTheFile) {
    TFileLock Lock;
    EXPECT_TRUE(Lock.Take(PathOf("gone/lib.PcbLib")));
    EXPECT_FALSE(Lock.Held());
    const std::string Library = PathOf("lib.PcbLib");
    fs::create_directory(LockFileName(Library));
    EXPECT_FALSE(Lock.Take(Library));
}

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

// Catches a file moved into a folder (a STEP model into its model folder) replacing what stands at
// its name, or written through a link there onto a file elsewhere: a taken name is refused and
// both files stay; a free name receives the file, also from another file system.
TEST_F(HostUtilFiles, MoveFileIntoTakesOnlyAFreeName) {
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
