#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "FilesTestSupport.h"
#include "host/files/LockFiles.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using files_test::ReadAll;
using files_test::WriteAll;

class LockFiles : public files_test::TScratchTest {
protected:
    void WriteLock(const std::string& FileName, const std::string& Text) {
        WriteAll(LockFileName(FileName), Text);
    }
};

// Text in ASCII upper or lower case, as another writer of lock files might spell the same names.
std::string AsciiCase(std::string Text, bool Upper) {
    for (char& C : Text) {
        if (Upper && C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
        if (!Upper && C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
    }
    return Text;
}

// Catches a lock file name built in the wrong place or order.
TEST(LockFileNames, LockFileNameSitsBesideTheFile) {
    EXPECT_EQ(LockFileName("/a/b.PcbLib"), "/a/~$b.PcbLib_loc");
    EXPECT_EQ(LockFileName("b.PcbLib"), "~$b.PcbLib_loc");
}

// Catches lock files misread (offsets, missing fields) or this process's own lock taken for another's.
TEST_F(LockFiles, ReadsLockFilesAndTellsOtherOwnersFromThisProcess) {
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

    WriteLock(Library, "ComputerName=" + AsciiCase(GetComputerNameText(), false) + "\nUserName=" +
                           AsciiCase(GetUserNameText(), true) + "\nProcessID=" + GetProcessIdText() + "\n");
    EXPECT_FALSE(IsFileLockedByOther(Library, Computer, User));
}

// Catches an unreadable lock file taken as "not locked".
TEST_F(LockFiles, AnUnreadableLockFileCountsAsLocked) {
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
            ForgetMachineNames();  // the parent's process id, cached, is not this one's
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
TEST_F(LockFiles, ALockIsHeldByOneProcessAtATimeAndADeadOnesIsTakenOver) {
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

// The test point "lock-unnamed" is armed for this whole program, before its first use; it lets a
// taker pass at once while kWaitFile exists, which every test but the one that holds it there
// keeps.
const std::string kWaitFile =
    (fs::temp_directory_path() / ("tessaly_files_go_" + std::to_string(getpid()))).string();
[[maybe_unused]] const bool kArmed = [] {
    setenv("TESSALY_TEST_WAIT_AT", "lock-unnamed", 1);
    setenv("TESSALY_TEST_WAIT_FILE", kWaitFile.c_str(), 1);
    WriteAll(kWaitFile, "");
    std::atexit([] {
        fs::remove(kWaitFile);
        fs::remove(kWaitFile + ".reached");
    });
    return true;
}();

// Catches a lock met between its holder's taking it and writing its names, said to be used by
// " on ": a taker that finds the lock held and naming nobody waits for the names (here it is held
// at that point until they are written), and a lock that never names anybody is "another process".
TEST_F(LockFiles, ALockBeingWrittenIsWaitedForAndOneNamingNobodyIsAnotherProcess) {
    const std::string Library = PathOf("lib.PcbLib");
    for (const bool Writes : {true, false}) {
        SCOPED_TRACE(Writes ? "names written late" : "names never written");
        fs::remove(kWaitFile);
        fs::remove(kWaitFile + ".reached");
        int Pipe[2];
        ASSERT_EQ(pipe(Pipe), 0);
        const pid_t Child = fork();
        if (Child == 0) {
            const int Handle = open(LockFileName(Library).c_str(), O_RDWR | O_CREAT | O_TRUNC, 0666);
            const char Ready = Handle >= 0 && flock(Handle, LOCK_EX) == 0 ? 'y' : 'n';
            if (write(Pipe[1], &Ready, 1) != 1) _exit(1);
            // Once the taker has found no names and stands at its test point.
            while (!fs::exists(kWaitFile + ".reached")) usleep(1000);
            const std::string Text = LockText(GetComputerNameText(), std::to_string(getpid()));
            if (Writes && write(Handle, Text.data(), Text.size()) < 0) _exit(1);
            WriteAll(kWaitFile, "");
            for (;;) pause();
        }
        char Ready = 'n';
        ASSERT_EQ(read(Pipe[0], &Ready, 1), 1);
        ASSERT_EQ(Ready, 'y');
        TFileLock Lock;
        EXPECT_FALSE(Lock.Take(Library));
        EXPECT_TRUE(fs::exists(kWaitFile + ".reached"));
        if (Writes)
            EXPECT_EQ(Lock.Owner().ProcessID, std::to_string(Child));
        else
            EXPECT_EQ(LockedFileMessageText(Library, Lock.Owner().ComputerName, Lock.Owner().UserName),
                      "lib.PcbLib is used by another process. You will not be able to save your changes.");
        kill(Child, SIGKILL);
        waitpid(Child, nullptr, 0);
        WriteAll(kWaitFile, "");
        close(Pipe[0]);
        close(Pipe[1]);
        fs::remove(LockFileName(Library));
    }
}

// Catches a lock taken in an open folder that is made, seen or removed through a link swapped in
// for that folder afterwards, or that another process's path lock does not see.
TEST_F(LockFiles, ALockTakenInAnOpenFolderStaysInThatFolder) {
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

// Catches a lock file that no process holds locked refusing the file by what it names: a holder
// killed with SIGKILL leaves its process id, which another process may get later, and the lock
// file of a dead holder on another computer names that computer. Unheld, each is stale and taken.
TEST_F(LockFiles, AnUnheldLockFileIsStaleWhateverItNames) {
    const std::string Library = PathOf("lib.PcbLib");
    TOtherHolder Ended(PathOf("other.PcbLib"), false);
    const std::string Here = GetComputerNameText();
    const struct {
        const char* Name;
        std::string Text;
    } Cases[] = {
        {"another computer", LockText("BENCH-" + Here, "1")},
        {"a running process here (its id reused)", LockText(Here, std::to_string(getppid()))},
        {"this very process", LockText(Here, GetProcessIdText())},
        {"an ended process here", LockText(Here, Ended.Pid())},
        {"no process", LockText(Here, "x")},
        {"half a lock", "ComputerName=BENCH\nUserName=ann\n"},
        {"an empty file", ""},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        WriteLock(Library, Case.Text);
        TFileLock Lock;
        EXPECT_TRUE(Lock.Take(Library));
        EXPECT_TRUE(Lock.Held());
        TFileOwnershipDetails Details;
        ASSERT_TRUE(ReadLockFile(Library, Details));
        EXPECT_EQ(Details.ProcessID, GetProcessIdText());
    }
}

// Catches a lock that cannot be made (the folder is gone) refusing the file, and a lock file
// that cannot be opened taken for free.
TEST_F(LockFiles, WithoutALockFileNobodyHoldsTheFile) {
    TFileLock Lock;
    EXPECT_TRUE(Lock.Take(PathOf("gone/lib.PcbLib")));
    EXPECT_FALSE(Lock.Held());
    const std::string Library = PathOf("lib.PcbLib");
    fs::create_directory(LockFileName(Library));
    EXPECT_FALSE(Lock.Take(Library));
}

// Catches a folder, a link or a special file where a lock file should be called another process's
// lock ("used by another process"), or taken for none: the file cannot be locked, and the
// refusal says what stands there; nothing there is changed.
TEST_F(LockFiles, WhatStandsWhereTheLockFileShouldBeIsNamed) {
    const std::string Library = PathOf("lib.PcbLib");
    const std::string Lock = LockFileName(Library);
    WriteAll(PathOf("elsewhere"), "a file of the user's");
    const struct {
        const char* What;
        std::function<void()> Make;
    } Cases[] = {
        {"a folder", [&] { fs::create_directory(Lock); }},
        {"a link", [&] { fs::create_symlink(PathOf("elsewhere"), Lock); }},
        {"a link", [&] { fs::create_symlink(PathOf("nowhere"), Lock); }},
        {"a special file", [&] { ASSERT_EQ(mkfifo(Lock.c_str(), 0666), 0); }},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.What);
        fs::remove_all(Lock);
        Case.Make();
        TFileLock Taker;
        EXPECT_FALSE(Taker.Take(Library));
        EXPECT_FALSE(Taker.Held());
        EXPECT_EQ(Taker.Problem(),
                  std::string(Case.What) + " stands where its lock file \"~$lib.PcbLib_loc\" should be");
        EXPECT_TRUE(fs::exists(fs::symlink_status(Lock)));
        EXPECT_EQ(ReadAll(PathOf("elsewhere")), "a file of the user's");
    }
    fs::remove_all(Lock);
    TFileLock Taker;
    EXPECT_TRUE(Taker.Take(Library));
    EXPECT_TRUE(Taker.Problem().empty());
}

}  // namespace
}  // namespace tessaly
