#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "FilesTestSupport.h"
#include "host/files/FileSystem.h"
#include "host/files/LockFiles.h"

extern char** environ;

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

// Catches a clean-up that removes what other programs hold by their own lock files, which it cannot
// tell from dead ones (their programs may never lock them): only a library's lock file goes, its
// extension in any letter case.
TEST_F(FileSystem, RemoveLeftoversLeavesTheLockFilesOfOtherDocuments) {
    const std::vector<std::string> Theirs = {"~$notes_loc", "~$Budget.xlsx_loc", "~$Board.SchDoc_loc",
                                             "~$lib.PcbLib.bak_loc", "~$.PcbLib_loc"};
    for (const std::string& Name : Theirs)
        WriteAll(Folder / Name, "ComputerName=A\nUserName=b\nProcessID=1\n");
    for (const char* Ours : {"~$a.PcbLib_loc", "~$b.pcblib_loc", "~$c.PCBLIB_loc"})
        WriteAll(Folder / Ours, "");
    int Error = 0;
    const TFolderHandle Handle = OpenFolder(Folder.string(), Error);
    ASSERT_TRUE(Handle);
    std::vector<std::string> Removed;
    for (const TLeftover& Left : RemoveLeftovers(Handle.Get(), nullptr)) Removed.push_back(Left.Owner);
    EXPECT_EQ(Removed, (std::vector<std::string>{"a.PcbLib", "b.pcblib", "c.PCBLIB"}));
    std::vector<std::string> Kept = Theirs;
    std::sort(Kept.begin(), Kept.end());
    EXPECT_EQ(NamesIn(Folder), Kept);
}

// Catches a path resolved in its text where the system walks its folders: a ".." after a link
// leaves the folder the link leads to, not the link's own folder; the last name stays as written
// (a library opened by a link is saved where the link leads), and below a folder that does not
// exist the path stays as written, where the system finds nothing either.
TEST_F(FileSystem, ResolvedPathWalksTheFoldersAsTheSystemDoes) {
    fs::create_directories(Folder / "proj");
    fs::create_directories(Folder / "real");
    fs::create_directories(Folder / "deep" / "real");  // what the text alone would name
    fs::create_directory_symlink("../proj", Folder / "deep" / "alias");
    WriteAll(Folder / "real" / "lib.PcbLib", "");
    fs::create_symlink("../real/lib.PcbLib", Folder / "proj" / "link.PcbLib");
    const std::string At = fs::canonical(Folder).string();
    const std::string From = Folder.string();
    struct TCase {
        std::string Path, Full;
    };
    for (const TCase& Case : std::vector<TCase>{
             {From + "/deep/alias/../real/lib.PcbLib", At + "/real/lib.PcbLib"},
             {From + "/deep/alias/../../real/lib.PcbLib",
              fs::path(At).parent_path().string() + "/real/lib.PcbLib"},
             {From + "/deep/./real//lib.PcbLib", At + "/deep/real/lib.PcbLib"},
             {From + "/deep/alias/link.PcbLib", At + "/proj/link.PcbLib"},
             {From + "/deep/alias/..", At},
             {From + "/missing/../real/lib.PcbLib", At + "/missing/../real/lib.PcbLib"},
         }) {
        SCOPED_TRACE(Case.Path);
        EXPECT_EQ(ResolvedPath(Case.Path), Case.Full);
        std::string Backslashed = Case.Path;
        std::replace(Backslashed.begin(), Backslashed.end(), '/', '\\');
        EXPECT_EQ(ResolvedPath(Backslashed), Case.Full);
    }
    // A relative path from the current folder.
    const fs::path Current = fs::current_path();
    fs::current_path(Folder / "deep");
    EXPECT_EQ(ResolvedPath("alias/../real/lib.PcbLib"), At + "/real/lib.PcbLib");
    fs::current_path(Current);
    EXPECT_EQ(ResolvedPath(""), "");
}

// Catches a link followed to its file but named by its text: a target with ".." after a linked
// folder is named where the system finds it (not beside the linked folder), a dangling link where
// its file would be made; and the folder opened is that file's.
TEST_F(FileSystem, OpenFolderOfFileNamesTheFileWhereTheSystemFindsIt) {
    fs::create_directories(Folder / "deep" / "x");
    fs::create_directories(Folder / "real");
    WriteAll(Folder / "deep" / "real.PcbLib", "");
    fs::create_directory_symlink("deep/x", Folder / "sub");
    fs::create_symlink("sub/../real.PcbLib", Folder / "through.PcbLib");
    fs::create_symlink("through.PcbLib", Folder / "chain.PcbLib");
    fs::create_symlink("real/none.PcbLib", Folder / "dangling.PcbLib");
    const std::string At = fs::canonical(Folder).string();
    struct TCase {
        std::string Path, Resolved;
    };
    for (const TCase& Case : std::vector<TCase>{
             {"through.PcbLib", At + "/deep/real.PcbLib"},
             {"chain.PcbLib", At + "/deep/real.PcbLib"},
             {"dangling.PcbLib", At + "/real/none.PcbLib"},
             {"sub/../real.PcbLib", At + "/deep/real.PcbLib"},
         }) {
        SCOPED_TRACE(Case.Path);
        std::string Name, Resolved;
        int Error = 0;
        const TFolderHandle Opened = OpenFolderOfFile(PathOf(Case.Path), Name, Resolved, Error);
        ASSERT_TRUE(Opened) << SystemErrorText(Error);
        EXPECT_EQ(Resolved, Case.Resolved);
        EXPECT_EQ(Name, fs::path(Case.Resolved).filename());
        struct stat Handle {
        }, Expected{};
        ASSERT_EQ(::fstat(Opened.Get(), &Handle), 0);
        ASSERT_EQ(::stat(fs::path(Case.Resolved).parent_path().c_str(), &Expected), 0);
        EXPECT_EQ(Handle.st_ino, Expected.st_ino);
    }
}

// Catches the mode of a new file read by clearing the umask for a moment, when another thread that
// makes a file meanwhile gets 0666, and a mode that is not 0666 less the mask.
TEST(NewFiles, NewFileModeReadsTheUmaskWithoutChangingIt) {
    const mode_t Earlier = ::umask(027);
    EXPECT_EQ(NewFileMode(), 0640u);
    ::umask(0);
    EXPECT_EQ(NewFileMode(), 0666u);
    ::umask(022);
    EXPECT_EQ(NewFileMode(), 0644u);

    ::umask(077);
    std::atomic<bool> Done = false;
    std::thread Reader([&Done] {
        while (!Done) NewFileMode();
    });
    const std::string Made =
        (fs::temp_directory_path() / ("tessaly_mode_" + std::to_string(getpid()))).string();
    mode_t Widest = 0;
    for (int I = 0; I < 2000; ++I) {
        const int File = ::open(Made.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        ASSERT_GE(File, 0);
        struct stat Status {};
        ::fstat(File, &Status);
        Widest |= Status.st_mode & 0777;
        ::close(File);
        ::unlink(Made.c_str());
    }
    Done = true;
    Reader.join();
    EXPECT_EQ(Widest, 0600u);
    EXPECT_EQ(::umask(Earlier), 077u);
}

// Catches a file staged beside its target under a name the clean-up does not know, or one a
// clean-up removes while its writer still copies it: the staged file is a working file, held while
// its writer lives and removed by the next clean-up once the writer was killed, whether it is a
// second name of the file or a copy from another file system.
TEST_F(FileSystem, AStagedFileIsHeldWhileItsWriterLivesAndCleanedAfterItsDeath) {
    std::vector<std::string> Sources = {"same file system"};
    struct stat OtherInfo {
    }, FolderInfo{};
    if (stat("/dev/shm", &OtherInfo) == 0 && stat(Folder.c_str(), &FolderInfo) == 0 &&
        OtherInfo.st_dev != FolderInfo.st_dev)
        Sources.push_back("/dev/shm");
    int Error = 0;
    const TFolderHandle Handle = OpenFolder(Folder.string(), Error);
    ASSERT_TRUE(Handle);
    for (const std::string& Source : Sources) {
        SCOPED_TRACE(Source);
        const std::string SourceFolder = Source == "/dev/shm" ? Source : Folder.string();
        int Pipe[2];
        ASSERT_EQ(pipe(Pipe), 0);
        const pid_t Writer = fork();
        if (Writer == 0) {
            const int File = ::open(SourceFolder.c_str(), O_TMPFILE | O_RDWR, 0600);
            std::string Name;
            if (File < 0 || ::write(File, "whole", 5) != 5 || StageWorkingFile(File, Handle.Get(), Name) < 0)
                Name.clear();
            Name += '\n';
            if (::write(Pipe[1], Name.data(), Name.size()) < 0) _exit(1);
            for (;;) pause();
        }
        char Buffer[64] = {};
        ASSERT_GT(::read(Pipe[0], Buffer, sizeof Buffer - 1), 1);
        const std::string Staged(Buffer, std::strlen(Buffer) - 1);
        EXPECT_TRUE(IsHiddenWorkingName(Staged)) << Staged;
        EXPECT_EQ(ReadAll(Folder / Staged), "whole");
        EXPECT_TRUE(RemoveLeftovers(Handle.Get(), nullptr).empty());
        EXPECT_TRUE(fs::exists(Folder / Staged));
        kill(Writer, SIGKILL);
        waitpid(Writer, nullptr, 0);
        const std::vector<TLeftover> Removed = RemoveLeftovers(Handle.Get(), nullptr);
        ASSERT_EQ(Removed.size(), 1u);
        EXPECT_EQ(Removed[0].Name, Staged);
        EXPECT_EQ(Removed[0].Error, 0);
        EXPECT_TRUE(fs::is_empty(Folder));
        ::close(Pipe[0]);
        ::close(Pipe[1]);
    }
}

// The probe program (FilesProbe.cpp), started through AProgram (the probe itself, or a program
// that starts it) with AArgs and the extra environment AEnvironment ("NAME=value"); its output is
// read by line, and its input stays open until Finish.
class TProbe {
public:
    TProbe(const std::string& AProgram, const std::vector<std::string>& AArgs,
           const std::vector<std::string>& AEnvironment = {}) {
        int In[2], Out[2];
        if (::pipe2(In, O_CLOEXEC) != 0 || ::pipe2(Out, O_CLOEXEC) != 0) return;
        std::vector<std::string> Texts = {AProgram};
        Texts.insert(Texts.end(), AArgs.begin(), AArgs.end());
        std::vector<char*> Args, Environment;
        for (std::string& Text : Texts) Args.push_back(Text.data());
        Args.push_back(nullptr);
        std::vector<std::string> Variables = AEnvironment;
        for (char** Variable = environ; *Variable != nullptr; ++Variable) Variables.emplace_back(*Variable);
        for (std::string& Variable : Variables) Environment.push_back(Variable.data());
        Environment.push_back(nullptr);
        FPid = ::fork();
        if (FPid == 0) {
            ::dup2(In[0], STDIN_FILENO);
            ::dup2(Out[1], STDOUT_FILENO);
            ::execve(AProgram.c_str(), Args.data(), Environment.data());
            ::_exit(127);
        }
        ::close(In[0]);
        ::close(Out[1]);
        FIn = In[1];
        FOut = Out[0];
    }
    ~TProbe() { Finish(); }
    pid_t Pid() const { return FPid; }
    int Output() const { return FOut; }
    // The next line of its output, without its end; empty once it ended.
    std::string Line() {
        std::string Text;
        for (char Byte = 0; FOut >= 0 && ::read(FOut, &Byte, 1) == 1 && Byte != '\n';) Text += Byte;
        return Text;
    }
    // Its input closed, its end waited for: its exit status.
    int Finish() {
        if (FIn >= 0) ::close(std::exchange(FIn, -1));
        if (FOut >= 0) ::close(std::exchange(FOut, -1));
        if (FPid <= 0) return -1;
        int Status = 0;
        ::waitpid(std::exchange(FPid, -1), &Status, 0);
        return WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    }

private:
    pid_t FPid = -1;
    int FIn = -1, FOut = -1;
};

// A test point that a process reaches, seen without a clock: its file (the wait file's name +
// ".reached") is made a pipe before the process starts, which the process opens there.
class TReached {
public:
    explicit TReached(std::string APath) : FPath(std::move(APath)) {
        fs::remove(FPath);
        if (::mkfifo(FPath.c_str(), 0600) == 0)
            FReader = ::open(FPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    }
    ~TReached() {
        if (FReader >= 0) ::close(FReader);
        fs::remove(FPath);
    }
    // Waits until the probe stands there: true, or false when it ended or answered first.
    bool By(const TProbe& AProbe) const {
        const int Process = static_cast<int>(::syscall(SYS_pidfd_open, AProbe.Pid(), 0));
        pollfd Events[3] = {{FReader, POLLIN, 0}, {AProbe.Output(), POLLIN, 0}, {Process, POLLIN, 0}};
        while (FReader >= 0 && ::poll(Events, Process >= 0 ? 3 : 2, -1) < 0 && errno == EINTR) {
        }
        if (Process >= 0) ::close(Process);
        return FReader >= 0 && Events[0].revents != 0;
    }

private:
    std::string FPath;
    int FReader = -1;
};

// Catches a staging that writes into a copy which another process locked first (a clean-up that
// then removes it, losing the save): the name another holds is left to it, and the file is staged
// whole under another name, held by its writer.
TEST_F(FileSystem, AStagedCopyThatAnotherProcessLockedFirstIsLeftToIt) {
    const std::string Go =
        (fs::temp_directory_path() / ("tessaly_stage_go_" + std::to_string(getpid()))).string();
    fs::remove(Go);
    const TReached AtCopy(Go + ".reached");
    TProbe Stager(TESSALY_FILES_PROBE, {"stage", Folder.string()},
                  {"TESSALY_TEST_WAIT_AT=stage-copy-made", "TESSALY_TEST_WAIT_FILE=" + Go});
    ASSERT_TRUE(AtCopy.By(Stager));
    // The new empty copy, not yet locked by its writer, taken as a clean-up takes it.
    const std::vector<std::string> Made = NamesIn(Folder);
    ASSERT_EQ(Made.size(), 1u);
    const int Taken = ::open((Folder / Made[0]).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(Taken, LOCK_EX | LOCK_NB), 0);
    WriteAll(Go, "");
    const std::string Staged = Stager.Line();
    EXPECT_NE(Staged, Made[0]);
    ::unlink((Folder / Made[0]).c_str());
    ::close(Taken);
    EXPECT_EQ(ReadAll(Folder / Staged), "whole");
    int Error = 0;
    const TFolderHandle Handle = OpenFolder(Folder.string(), Error);
    EXPECT_TRUE(RemoveLeftovers(Handle.Get(), nullptr).empty());
    EXPECT_EQ(Stager.Finish(), 0);
    fs::remove(Go);
}

// Catches a program started by a relative path that looks for its folder, where /proc is not
// mounted, from the folder it is in when it asks rather than the one it was started from.
TEST_F(FileSystem, WithoutProcTheProgramFolderIsFoundFromWhereTheProgramStarted) {
    if (TProbe("/usr/bin/unshare", {"-rm", "sh", "-c", "mount -t tmpfs none /proc"}).Finish() != 0)
        GTEST_SKIP() << "no mount namespace at hand to hide /proc in";
    const fs::path Probe = fs::canonical(TESSALY_FILES_PROBE);
    TProbe Run("/usr/bin/unshare",
               {"-rm", "sh", "-c", "mount -t tmpfs none /proc && cd \"$0\" && exec \"$@\"",
                Probe.parent_path().string(), "./" + Probe.filename().string(), "program-folder"});
    EXPECT_EQ(Run.Line(), Probe.parent_path().string());
    EXPECT_EQ(Run.Finish(), 0);
}

}  // namespace
}  // namespace tessaly
