#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>

#include "host/files/FileSystem.h"
#include "host/files/LockFiles.h"
#include "host/src/HostClient.h"
#include "host/src/HostSupport.h"
#include "host/src/ModelStore.h"
#include "host/src/PcbLibFormat.h"
#include "support/HostTestSupport.h"

namespace tessaly::hostimpl::testing {
namespace {

class HostProgramTest : public ::testing::Test {
protected:
    // WaitAt: the test point where the host waits until the file Go exists.
    std::map<std::string, std::string> Environment(const std::string& Plugin = TESSALY_FAKE_PLUGIN,
                                                   const std::string& WaitAt = "") const {
        std::map<std::string, std::string> environment = {{"TESSALY_PLUGIN", Plugin},
                                                          {"TESSALY_CONFIG_DIR", Folder.File("config")},
                                                          {"TESSALY_TEST_MODE", "1"},
                                                          {"DISPLAY", ""},
                                                          {"WAYLAND_DISPLAY", ""}};
        if (!WaitAt.empty()) {
            environment["TESSALY_TEST_WAIT_AT"] = WaitAt;
            environment["TESSALY_TEST_WAIT_FILE"] = Go;
        }
        return environment;
    }
    TProgramResult Run(const std::vector<std::string>& Args,
                       const std::string& Plugin = TESSALY_FAKE_PLUGIN) {
        return RunProgram(TESSALY_HOST_EXE, Args, Environment(Plugin));
    }
    // The environment of a host killed at the test point KillAt, or held at WaitAt until Release().
    std::map<std::string, std::string> AtTestPoint(const std::string& KillAt,
                                                   const std::string& WaitAt = "") const {
        auto environment = Environment(TESSALY_FAKE_PLUGIN, WaitAt);
        environment["TESSALY_TEST_KILL_AT"] = KillAt;
        return environment;
    }
    // A host held at the test point WaitAt, once it is there, until Release().
    std::unique_ptr<TRunningProgram> StartWaiting(const std::vector<std::string>& Args,
                                                  const std::string& WaitAt) {
        std::filesystem::remove(Go);
        std::filesystem::remove(Go + ".reached");
        auto running = std::make_unique<TRunningProgram>(TESSALY_HOST_EXE, Args, AtTestPoint("", WaitAt));
        EXPECT_TRUE(running->Makes(Go + ".reached")) << "never reached " << WaitAt;
        return running;
    }
    void Release() const { WriteBytes(Go, ""); }
    // A host that runs the fake "Loop" after the options Before, waiting as a dialog does, once
    // its loop runs.
    std::unique_ptr<TRunningProgram> StartLooping(std::vector<std::string> Before) {
        const std::string marker = Folder.File("looping");
        std::filesystem::remove(marker);
        Before.insert(Before.end(), {"Loop", marker});
        auto running = std::make_unique<TRunningProgram>(TESSALY_HOST_EXE, Before, Environment());
        EXPECT_TRUE(running->Makes(marker)) << "the loop never ran";
        std::filesystem::remove(marker);
        return running;
    }
    std::string WriteSample() {
        WriteBytes(Folder.File("body.step"), "ISO-10303-21;\n");
        TPcbServer server(std::make_shared<THostState>());
        auto library = MakeSampleLibrary(server, Folder.File("body.step"));
        const std::string path = Folder.File("sample.PcbLib");
        SavePcbLibFile(*library, path);
        return path;
    }
    // "model.PcbLib": a body holding the STEP model "body.step" standing on the board, so that its
    // drawing loads the modeler.
    void WriteStandingModel() {
        TPcbServer server(std::make_shared<THostState>());
        auto library = MakeSampleLibrary(server, Folder.File("body.step"));
        for (const auto& primitive : library->Components().front()->Primitives())
            if (auto body = std::dynamic_pointer_cast<TComponentBody>(primitive))
                if (body->ModelObject() && body->ModelObject()->Data().Type == host::e3DModelType_Generic)
                    body->ModelObject()->SetState(0, 0, 0, 0);
        SavePcbLibFile(*library, Folder.File("model.PcbLib"));
    }
    // /proc can be hidden from a program here: a mount namespace is at hand.
    static bool ProcCanBeHidden() {
        return RunProgram("/usr/bin/unshare", {"-rm", "sh", "-c", "mount -t tmpfs none /proc"}, {})
                   .ExitCode == 0;
    }
    // The host run from the folder From with Args where /proc is not mounted.
    TProgramResult RunWithoutProc(std::vector<std::string> Args, const std::string& From,
                                  const std::string& Plugin = TESSALY_FAKE_PLUGIN) {
        Args.insert(Args.begin(), {"-rm", "sh", "-c", "mount -t tmpfs none /proc && cd \"$0\" && exec \"$@\"",
                                   From, TESSALY_HOST_EXE});
        return RunProgram("/usr/bin/unshare", Args, Environment(Plugin));
    }
    TScratchFolder Folder;
    TScratchFolder Signals;
    const std::string Go = Signals.File("go");  // the file a host held at a test point waits for
};

bool Contains(const std::string& Text, const std::string& Part) {
    return Text.find(Part) != std::string::npos;
}

// A zlib stream of Size zero bytes, packed piece by piece: the bytes are never held whole.
std::string PackedZeros(size_t Size) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const std::string piece(1 << 20, '\0');
    std::string packed, out(1 << 16, '\0');
    for (size_t left = Size; true;) {
        const size_t take = std::min(left, piece.size());
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(piece.data()));
        stream.avail_in = static_cast<uInt>(take);
        left -= take;
        int result = Z_OK;
        do {
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            result = deflate(&stream, left == 0 ? Z_FINISH : Z_NO_FLUSH);
            packed.append(out.data(), out.size() - stream.avail_out);
        } while (stream.avail_out == 0 || (left == 0 && result != Z_STREAM_END));
        if (left == 0) break;
    }
    deflateEnd(&stream);
    return packed;
}

// Catches a full listing that leaves out primitives, their properties or their millimetre values,
// or shows host coordinates and layer numbers where a user reads millimetres and layer names.
TEST_F(HostProgramTest, ShowFullPrintsEveryPrimitiveInMillimetresAndLayerNames) {
    const std::string path = WriteSample();
    auto result = Run({"--show", path, "--full"});
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    for (const char* part : {"Component \"SOIC127P600X175-8N\"",
                             "Height: 0.1750 mm (68898)",
                             "Component \"PCBComponent_1\"",
                             "Mechanical layers enabled: Mechanical 13, Mechanical 15",
                             "  PAD layer=\"Top Layer\" ",
                             " name=\"1\" x=-2.6950 mm (-1061024) ",
                             " rotation=90.5 ",
                             " cache.solder=0.0314 mm (12345) ",
                             "  TRACK layer=\"Top Overlay\" ",
                             "  ARC layer=\"Top Overlay\" ",
                             " start=0.30000000000000004 ",
                             "  FILL layer=\"Top Paste\" ",
                             "  REGION layer=\"Top Layer\" ",
                             " outline=[(0.0000, 0.0000), (0.0025, 0.0000), (0.0013, -0.0022)] mm",
                             "  VIA layer=\"Multi-Layer\" ",
                             " tenting=true tentingtop=false",
                             "  TEXT layer=\"Top Overlay\" ",
                             "  BODY layer=\"Mechanical 13\" ",
                             " model.type=0 ",
                             "  COMPONENT layer=\"Top Layer\" "})
        EXPECT_TRUE(Contains(result.Output, part)) << part << "\n" << result.Output;
}

// Catches a default listing that buries what a user checks first (the pads, their size and
// span, the courtyard) under every field of every primitive.
TEST_F(HostProgramTest, ShowPrintsALinePerFootprint) {
    TScratchFolder Libraries;
    const std::string path = std::string(TESSALY_SOURCE_DIR) + "/tests/golden/batch/examples_soic.PcbLib";
    auto result = Run({"--show", path});
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    for (const char* part :
         {"Components: 6\n",
          "  SOIC127P600X175-8N: 8 pads 1.4500 x 0.6000 mm, pad span 6.9000 x 4.4100 mm, courtyard 7.4000 x "
          "5.5000 mm, height 1.7500 mm\n",
          "  SOIC-8-EP_3.9x4.9mm: 9 pads 1.4500 x 0.6000 mm to 2.6100 x 3.5000 mm, pad span"})
        EXPECT_TRUE(Contains(result.Output, part)) << part << "\n" << result.Output;
    EXPECT_FALSE(Contains(result.Output, "PAD ")) << result.Output;
}

// Catches a model past its bound refused as a damaged one, and a listing that unpacks every model
// of a library (a library of many large models took minutes to list).
TEST_F(HostProgramTest, AModelPastItsBoundIsRefusedAsTooLargeAndAListingDoesNotUnpackIt) {
    const std::string path = WriteSample();
    std::string text = FileBytes(path);
    // The field of the body that holds a model (the other bodies' are empty).
    size_t at = 0;
    do at = text.find(" model.data=", at) + std::strlen(" model.data=");
    while (text[at] == ' ');
    text.replace(at, text.find(' ', at) - at, PackedModelText(PackedZeros(cLargestModel + 1)));
    WriteBytes(path, text);

    auto opened = Run({"--open", path, "Hello"});
    EXPECT_NE(opened.ExitCode, 0) << opened.Output;
    EXPECT_TRUE(Contains(opened.Output,
                         "field \"model.data\" holds a model that unpacks to more than 256 MiB, "
                         "more than a model may be"))
        << opened.Output;
    EXPECT_FALSE(Contains(opened.Output, "whole packed model")) << opened.Output;
    auto shown = Run({"--show", path});
    EXPECT_EQ(shown.ExitCode, 0) << shown.Output;
    EXPECT_TRUE(Contains(shown.Output, "SOIC127P600X175-8N")) << shown.Output;
}

// Catches a foreign or truncated library shown, opened or rewritten instead of refused with its name.
TEST_F(HostProgramTest, ForeignLibrariesAreRefusedWithTheirNameAndLeftAsTheyWere) {
    const std::string path = Folder.File("foreign.PcbLib");
    WriteBytes(path, "some other program's library\n");
    for (const auto& args :
         std::vector<std::vector<std::string>>{{"--show", path}, {"--open", path, "Hello"}}) {
        auto result = Run(args);
        EXPECT_NE(result.ExitCode, 0) << result.Output;
        EXPECT_TRUE(Contains(result.Output, path)) << result.Output;
        EXPECT_FALSE(Contains(result.Output, "Hello ")) << "the command ran: " << result.Output;
    }
    EXPECT_EQ(FileBytes(path), "some other program's library\n");
}

// Catches a command run without its parameters, an answer not printed, a missing export, or a
// shut-down sent after the module was released.
TEST_F(HostProgramTest, ACommandRunsWithItsParametersAndTheHostShutsThePluginDown) {
    const std::string library = WriteSample();
    auto result = Run({"--open", library, "hello", "A=1"});
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    for (const std::string& part : std::vector<std::string>{
             "[Info] Hello A=1", "exported client: same", "VFS_FileExists: yes", "test mode: on",
             "current library: " + library, "Parameters: A=1|Result=True"})
        EXPECT_TRUE(Contains(result.Output, part)) << part << "\n" << result.Output;
    const size_t shutdown = result.Output.find("fake plug-in: shut down");
    const size_t released = result.Output.find("fake plug-in: module released");
    ASSERT_NE(shutdown, std::string::npos) << result.Output;
    ASSERT_NE(released, std::string::npos) << result.Output;
    EXPECT_LT(shutdown, released);
}

// Catches list values or parameters that reach the console raw: a line break or a terminal
// escape sequence in them is written as an escape, never sent.
TEST_F(HostProgramTest, ControlCharactersReachTheConsoleEscaped) {
    auto result = Run({"hello", "A=\x1b[31mred\nline\x7F"});
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_TRUE(Contains(result.Output, "[Info] Hello A=\\x1B[31mred\\nline\\x7F\n")) << result.Output;
    EXPECT_FALSE(Contains(result.Output, "\x1b")) << result.Output;
    EXPECT_EQ(ConsoleText("tab\there \r\x01 \xC3\xB8"), "tab\\there \\r\\x01 \xC3\xB8");
}

struct TFailureCase {
    const char* Name;
    std::vector<std::string> Args;
    std::string Plugin;
    std::string Expected;
};

// Catches failures that exit 0 or do not say what failed.
TEST_F(HostProgramTest, FailuresExitNonZeroWithAClearMessage) {
    const std::string missingPlugin = Folder.File("no-such-plugin.so");
    const std::vector<TFailureCase> cases = {
        {"unknown command", {"Nope"}, TESSALY_FAKE_PLUGIN, "Unknown command \"Nope\""},
        {"failing command", {"Fail"}, TESSALY_FAKE_PLUGIN, "[Error] Fail was asked to fail"},
        {"plug-in not loadable", {"Hello"}, missingPlugin, missingPlugin},
        {"plug-in without factory", {"Hello"}, TESSALY_EMPTY_PLUGIN, "has no export \"PluginFactory\""},
        {"render of a missing library",
         {"--render", Folder.File("x.PcbLib"), "C", Folder.File("out.png")},
         TESSALY_FAKE_PLUGIN,
         Folder.File("x.PcbLib")},
        {"too many arguments", {"Hello", "A=1", "B=2"}, TESSALY_FAKE_PLUGIN, "too many arguments"},
        {"render to another format",
         {"--render", WriteSample(), "SOIC127P600X175-8N", Folder.File("out.jpg")},
         TESSALY_FAKE_PLUGIN,
         "--render writes PNG images only: \"" + Folder.File("out.jpg") + "\" does not end in \".png\""},
        {"a changed library left unsaved",
         {"--open", WriteSample(), "Change"},
         TESSALY_FAKE_PLUGIN,
         "\"" + Folder.File("sample.PcbLib") + "\" was changed but not saved"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto result = Run(c.Args, c.Plugin);
        EXPECT_NE(result.ExitCode, 0) << result.Output;
        EXPECT_TRUE(Contains(result.Output, c.Expected)) << result.Output;
    }
    EXPECT_FALSE(std::filesystem::exists(Folder.File("out.png")));
    EXPECT_FALSE(std::filesystem::exists(Folder.File("out.jpg")));
    // An unknown command still lets the plug-in shut down.
    EXPECT_TRUE(Contains(Run({"Nope"}).Output, "fake plug-in: shut down"));
}

// Catches a saved library called unsaved at exit, and a change saved with --save that the run
// still counts as lost.
TEST_F(HostProgramTest, SavedLibrariesAreNeverCalledUnsaved) {
    const std::string path = WriteSample();
    auto result = Run({"--open", path, "--save", "Change"});
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_TRUE(Contains(result.Output, "Saved \"" + path + "\"")) << result.Output;
    // The plug-in saves the library itself through the host's library saver.
    result = Run({"--open", path, "ChangeAndSave"});
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_FALSE(Contains(result.Output, "not saved")) << result.Output;
}

// Catches a --show that takes --full only after the file.
TEST_F(HostProgramTest, ShowTakesFullBeforeOrAfterTheFile) {
    const std::string path = WriteSample();
    const auto after = Run({"--show", path, "--full"});
    const auto before = Run({"--show", "--full", path});
    EXPECT_EQ(before.ExitCode, 0) << before.Output;
    EXPECT_EQ(before.Output, after.Output);
    EXPECT_NE(Run({"--show", "--full"}).ExitCode, 0);
    EXPECT_NE(Run({"--show", "--full", path, path}).ExitCode, 0);
}

std::string HostName() {
    char name[256] = {};
    gethostname(name, sizeof(name) - 1);
    return name;
}

// The files whose names start with "." or "~$" in Folder: what a host left beside a library.
std::vector<std::string> LeftBeside(const std::string& Folder) {
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(Folder)) {
        const std::string name = entry.path().filename().string();
        if (name.front() == '.' || name.rfind("~$", 0) == 0) left.push_back(name);
    }
    return left;
}

// Catches a document held without its lock file, a lock file that does not name this host's
// process as the plug-in reads it, or one left behind when the host ends.
TEST_F(HostProgramTest, AnOpenLibraryHasItsLockFileUntilTheHostEnds) {
    for (const std::string& path : {WriteSample(), Folder.File("new.PcbLib")}) {
        SCOPED_TRACE(path);
        auto result = Run({"--open", path, "Lock"});
        EXPECT_EQ(result.ExitCode, 0) << result.Output;
        EXPECT_TRUE(Contains(result.Output, "lock: ComputerName=" + HostName() + "|UserName="))
            << result.Output;
        EXPECT_TRUE(Contains(result.Output, "|ProcessID=")) << result.Output;
        EXPECT_TRUE(LeftBeside(Folder.Path()).empty()) << ::testing::PrintToString(LeftBeside(Folder.Path()));
    }
}

// Catches a host that saves over a library another process holds (losing what that one saves),
// through the end of the run or through the plug-in's own save, or says nothing about the lock.
TEST_F(HostProgramTest, ALibraryAnotherProcessHoldsIsNeverSavedOver) {
    const std::string path = WriteSample();
    const std::string bytes = FileBytes(path);
    // Another host holds it open, waiting as a dialog does.
    auto holder = StartLooping({"--open", path});
    for (const auto& args : std::vector<std::vector<std::string>>{{"--open", path, "--save", "Change"},
                                                                  {"--open", path, "ChangeAndSave"}}) {
        auto result = Run(args);
        EXPECT_NE(result.ExitCode, 0) << result.Output;
        EXPECT_TRUE(Contains(result.Output, "[Locked File] sample.PcbLib is used by ")) << result.Output;
        EXPECT_TRUE(Contains(result.Output, "You will not be able to save your changes")) << result.Output;
        EXPECT_TRUE(Contains(result.Output, "could not be saved") || Contains(result.Output, "not saved"))
            << result.Output;
        EXPECT_EQ(FileBytes(path), bytes);
    }
    kill(holder->Pid(), SIGKILL);
    holder->Wait();
    // Its holder gone, the lock is stale and the next host takes it over.
    auto result = Run({"--open", path, "--save", "Change"});
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_TRUE(Contains(result.Output, "Saved \"" + path + "\"")) << result.Output;
    EXPECT_TRUE(LeftBeside(Folder.Path()).empty()) << ::testing::PrintToString(LeftBeside(Folder.Path()));
}

// Catches a stop signal during a command that the host lets pass: it saves what the command
// changed with --save, says nothing, or ends 0.
TEST_F(HostProgramTest, AStopDuringTheCommandSavesNothingAndSaysSo) {
    const std::string path = WriteSample();
    const std::string bytes = FileBytes(path);
    for (const auto& [signal, name] : std::vector<std::pair<int, std::string>>{
             {SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}}) {
        SCOPED_TRACE(name);
        auto result = Run({"--open", path, "--save", "Stop", std::to_string(signal)});
        EXPECT_EQ(result.ExitCode, 1) << result.Output;
        EXPECT_TRUE(Contains(
            result.Output, "\"" + path + "\" was changed but not saved; the host was stopped (" + name + ")"))
            << result.Output;
        EXPECT_TRUE(Contains(result.Output, "tessaly-host: stopped by " + name)) << result.Output;
        EXPECT_FALSE(Contains(result.Output, "Saved")) << result.Output;
        EXPECT_EQ(FileBytes(path), bytes);
        EXPECT_TRUE(LeftBeside(Folder.Path()).empty()) << ::testing::PrintToString(LeftBeside(Folder.Path()));
    }
}

// Catches a stop that a waiting dialog does not see: its event loop runs on, and the host with it.
TEST_F(HostProgramTest, AStopEndsTheEventLoopThatWaitsForAUser) {
    auto running = StartLooping({});
    kill(running->Pid(), SIGTERM);
    auto result = running->Wait();
    EXPECT_EQ(result.ExitCode, 1) << result.Output;
    EXPECT_TRUE(Contains(result.Output, "loop: ended")) << result.Output;
    EXPECT_TRUE(Contains(result.Output, "tessaly-host: stopped by SIGTERM")) << result.Output;
}

// Whether any user may read Path and reach it through its folders.
bool OthersCanRead(const std::filesystem::path& Path) {
    struct stat status {};
    if (::stat(Path.c_str(), &status) != 0 || (status.st_mode & S_IROTH) == 0) return false;
    for (std::filesystem::path folder = std::filesystem::absolute(Path).parent_path();;
         folder = folder.parent_path()) {
        if (::stat(folder.c_str(), &status) != 0 || (status.st_mode & S_IXOTH) == 0) return false;
        if (folder == folder.parent_path()) return true;
    }
}

// Whether a file can be made in Folder without a name (not every file system can).
bool HoldsNamelessFiles(const std::string& Folder) {
    const int file = ::open(Folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (file < 0) return false;
    ::close(file);
    return true;
}

ino_t FileNumber(const std::string& Path) {
    struct stat status {};
    return stat(Path.c_str(), &status) == 0 ? status.st_ino : 0;
}

// Catches a stop while the host reads a library or saves it at the end that ends the host
// without a word, leaves a half-saved library or an unfinished file beside it, or ends 0. The
// host is held at each point while the signal comes.
TEST_F(HostProgramTest, AStopWhileReadingOrSavingLeavesTheLibraryWhole) {
    const std::string path = WriteSample();
    const std::string bytes = FileBytes(path);
    // A save's file has no name until it is whole, where the folder can hold a nameless file.
    const bool nameless = HoldsNamelessFiles(Folder.Path());
    const struct {
        const char* Point;
        bool Unfinished;  // the save's file stands named beside the library there
        bool Saved;       // the save under way completes; else nothing is changed
    } points[] = {
        {"library-reading", false, false},  // its lock taken, the file not read yet
        {"save-started", !nameless, true},  // the temporary file made, nothing written yet
        {"save-written", true, true},       // the temporary file whole and named, not yet renamed
        {"save-renamed", false, true},      // in place of the library
    };
    const auto unfinished = [&] {
        const auto beside = LeftBeside(Folder.Path());
        return std::any_of(beside.begin(), beside.end(),
                           [](const std::string& Name) { return Name.rfind(".tsy-", 0) == 0; });
    };
    for (const auto& point : points) {
        for (const auto& [signal, name] : std::vector<std::pair<int, std::string>>{
                 {SIGTERM, "SIGTERM"}, {SIGINT, "SIGINT"}, {SIGHUP, "SIGHUP"}}) {
            SCOPED_TRACE(std::string(point.Point) + " " + name);
            WriteBytes(path, bytes);
            const ino_t before = FileNumber(path);
            std::filesystem::remove(Go);
            std::filesystem::remove(Go + ".reached");
            TRunningProgram running(TESSALY_HOST_EXE, {"--open", path, "--save", "Change"},
                                    Environment(TESSALY_FAKE_PLUGIN, point.Point));
            ASSERT_TRUE(running.Makes(Go + ".reached")) << "the host never reached " << point.Point << "\n"
                                                        << running.Wait().Output;
            EXPECT_TRUE(std::filesystem::exists(LockFileName(path)));
            EXPECT_EQ(unfinished(), point.Unfinished);
            ASSERT_EQ(kill(running.Pid(), signal), 0);
            WriteBytes(Go, "");
            const auto result = running.Wait();
            EXPECT_EQ(result.ExitCode, 1) << result.Output;
            EXPECT_TRUE(Contains(result.Output, "tessaly-host: stopped by " + name)) << result.Output;
            EXPECT_EQ(Contains(result.Output, "Saved \"" + path + "\""), point.Saved) << result.Output;
            // The old library untouched, or the new one whole in its place.
            EXPECT_NO_THROW(LoadPcbLibFile(path));
            if (point.Saved) {
                EXPECT_NE(FileNumber(path), before);
            } else {
                EXPECT_EQ(FileNumber(path), before);
                EXPECT_EQ(FileBytes(path), bytes);
            }
            EXPECT_TRUE(LeftBeside(Folder.Path()).empty())
                << ::testing::PrintToString(LeftBeside(Folder.Path()));
        }
    }
}

// Catches a stop signal that comes while the host program starts (loading its libraries takes a
// good part of a second on a busy machine) ending it without a word: the signal is caught before
// anything is loaded, and the host stops, saying so, with nothing changed.
TEST_F(HostProgramTest, AStopAsTheHostStartsIsCaught) {
    const std::string path = WriteSample();
    const std::string bytes = FileBytes(path);
    for (const auto& [signal, name] : std::vector<std::pair<int, std::string>>{
             {SIGINT, "SIGINT"}, {SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}}) {
        SCOPED_TRACE(name);
        auto running = StartWaiting({"--open", path, "--save", "Change"}, "host-start");
        kill(running->Pid(), signal);
        Release();
        auto result = running->Wait();
        EXPECT_EQ(result.ExitCode, 1) << result.Output;
        EXPECT_TRUE(Contains(result.Output, "tessaly-host: stopped by " + name)) << result.Output;
        EXPECT_EQ(FileBytes(path), bytes);
        EXPECT_TRUE(LeftBeside(Folder.Path()).empty()) << ::testing::PrintToString(LeftBeside(Folder.Path()));
    }
}

// The sample library with a comment line, which a save does not keep: a saved file differs from it.
std::string WithComment(const std::string& Bytes) {
    const size_t line = Bytes.find('\n') + 1;
    return Bytes.substr(0, line) + "# not kept by a save\n" + Bytes.substr(line);
}

// Catches a kill during a save that leaves a named copy of the library beside it before the copy
// is on the disk (a kill before its flush leaves nothing), a copy left in the moment between its
// flush and its rename that is not whole, or the next save that leaves it or calls it unfinished.
TEST_F(HostProgramTest, AKilledSaveLeavesACompleteCopyOnlyBetweenItsFlushAndItsRename) {
    if (!HoldsNamelessFiles(Folder.Path()))
        GTEST_SKIP() << "the file system of " << Folder.Path() << " names a save's file from the start";
    const std::string path = WriteSample();
    const std::string saved = FileBytes(path);
    const std::string old = WithComment(saved);
    const std::string lock = LockFileName(path);
    for (const char* point : {"save-flush", "save-written"}) {
        SCOPED_TRACE(point);
        WriteBytes(path, old);
        auto killed = RunProgram(TESSALY_HOST_EXE, {"--open", path, "--save", "Change"}, AtTestPoint(point));
        ASSERT_EQ(killed.ExitCode, 128 + SIGKILL) << killed.Output;
        EXPECT_EQ(FileBytes(path), old);
        std::vector<std::string> copies;
        for (const std::string& name : LeftBeside(Folder.Path()))
            if (name.rfind(".tsy-", 0) == 0) copies.push_back(name);
        const bool named = std::string(point) == "save-written";
        ASSERT_EQ(copies.size(), named ? 1u : 0u) << ::testing::PrintToString(LeftBeside(Folder.Path()));
        if (named) {
            EXPECT_EQ(FileBytes(Folder.File(copies[0])), saved);
        }

        auto next = Run({"--open", path, "--save", "Change"});
        EXPECT_EQ(next.ExitCode, 0) << next.Output;
        EXPECT_EQ(Contains(next.Output,
                           "[Warning] An earlier run was interrupted while saving the PcbLib \"" + path +
                               "\" and left a complete copy of it beside it; the copy was removed"),
                  named)
            << next.Output;
        EXPECT_EQ(FileBytes(path), saved);
        EXPECT_TRUE(LeftBeside(Folder.Path()).empty()) << ::testing::PrintToString(LeftBeside(Folder.Path()));
    }
}

// Catches what dead writers left in a folder outliving the host's next save there because it
// belongs to another library: the save removes every working file and lock file that nobody holds
// (a stale lock file that names a running process among them), each named by its library.
TEST_F(HostProgramTest, TheNextSaveInAFolderRemovesWhatDeadWritersLeftThere) {
    const std::string path = WriteSample();
    WriteBytes(Folder.File("other.PcbLib"), FileBytes(path));
    WriteBytes(Folder.File(HiddenWorkingName("other.PcbLib", ".tmp")), FileBytes(path));
    WriteBytes(Folder.File(HiddenWorkingName("gone.PcbLib", ".tmp")), "TESSALY-PCBLIB 3\nBOARD");
    WriteBytes(Folder.File("~$gone.PcbLib_loc"),
               "ComputerName=" + HostName() + "\nUserName=ann\nProcessID=" + std::to_string(getpid()) + "\n");
    auto result = Run({"--open", path, "--save", "Change"});
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    for (const std::string& note :
         {"An earlier run was interrupted while saving the PcbLib \"" + Folder.File("other.PcbLib") +
              "\" and left a complete copy of it beside it; the copy was removed",
          "An earlier run was interrupted while saving the PcbLib \"" + Folder.File("gone.PcbLib") +
              "\" and left an unfinished copy of it beside it; the copy was removed",
          "An earlier run ended while it had the PcbLib \"" + Folder.File("gone.PcbLib") +
              "\" open and left its lock file beside it; the lock file was removed"})
        EXPECT_TRUE(Contains(result.Output, "[Warning] " + note)) << result.Output;
    EXPECT_TRUE(LeftBeside(Folder.Path()).empty()) << ::testing::PrintToString(LeftBeside(Folder.Path()));
    EXPECT_TRUE(std::filesystem::exists(Folder.File("other.PcbLib")));
}

// Catches a library opened by a link whose save replaces the link with a file and leaves the file
// it names old, or that is locked beside the link, where a host that opens the file itself does not
// see the lock: the file the link names is saved and locked, and the link stays.
TEST_F(HostProgramTest, ALibraryOpenedByALinkIsSavedAndLockedWhereTheLinkLeads) {
    const std::string target = WriteSample();
    const std::string saved = FileBytes(target);
    WriteBytes(target, WithComment(saved));
    std::filesystem::create_directories(Folder.File("links"));
    const std::string link = Folder.File("links/link.PcbLib");
    std::filesystem::create_symlink("../sample.PcbLib", link);
    auto result = Run({"--open", link, "--save", "Change"});
    EXPECT_EQ(result.ExitCode, 0) << result.Output;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(FileBytes(target), saved);
    EXPECT_TRUE(LeftBeside(Folder.Path()).empty()) << ::testing::PrintToString(LeftBeside(Folder.Path()));
    EXPECT_TRUE(LeftBeside(Folder.File("links")).empty());

    auto holder = StartLooping({"--open", link});
    auto refused = Run({"--open", target, "--save", "Change"});
    EXPECT_NE(refused.ExitCode, 0) << refused.Output;
    EXPECT_TRUE(Contains(refused.Output, "[Locked File] sample.PcbLib is used by ")) << refused.Output;
    kill(holder->Pid(), SIGKILL);
    holder->Wait();
}

// Catches a library path resolved in its text: with "deep/alias" a link to "../proj", the path
// "deep/alias/../real/lib.PcbLib" names "real/lib.PcbLib" beside "proj", as the system walks it; that
// library is shown, drawn and saved, and "deep/real/lib.PcbLib", what the text alone names, is
// neither read nor made.
TEST_F(HostProgramTest, ALibraryPathIsResolvedAsTheSystemWalksItsFolders) {
    namespace fs = std::filesystem;
    const std::string sample = WriteSample();
    for (const char* folder : {"proj", "real", "deep/real"}) fs::create_directories(Folder.File(folder));
    fs::create_directory_symlink("../proj", Folder.File("deep/alias"));
    const std::string library = fs::canonical(Folder.Path()).string() + "/real/lib.PcbLib";
    fs::rename(sample, library);
    const std::string named = Folder.File("deep/alias/../real/lib.PcbLib");

    auto shown = Run({"--show", named});
    EXPECT_EQ(shown.ExitCode, 0) << shown.Output;
    EXPECT_TRUE(Contains(shown.Output, "SOIC127P600X175-8N")) << shown.Output;
    auto drawn = Run({"--render", named, "SOIC127P600X175-8N", Folder.File("drawn.png")});
    EXPECT_EQ(drawn.ExitCode, 0) << drawn.Output;
    const std::string rewritten = FileBytes(library);
    WriteBytes(library, WithComment(rewritten));  // what a save writes differs from it
    auto saved = Run({"--open", named, "--save", "Change"});
    EXPECT_EQ(saved.ExitCode, 0) << saved.Output;
    EXPECT_TRUE(Contains(saved.Output, "Saved \"" + library + "\"")) << saved.Output;
    EXPECT_EQ(FileBytes(library), rewritten);
    EXPECT_TRUE(fs::is_empty(Folder.File("deep/real")));
    EXPECT_TRUE(fs::is_empty(Folder.File("proj")));
}

// Catches a host that, where /proc is not mounted, loads the libraries it comes with (the host's
// own, the plug-in, the modeler) from the current folder, which may be anybody's: run from a
// folder that holds libraries of those names, it loads its own from its folder and none of those.
TEST_F(HostProgramTest, WithoutProcNothingIsLoadedFromTheCurrentFolder) {
    namespace fs = std::filesystem;
    if (!ProcCanBeHidden()) GTEST_SKIP() << "no mount namespace at hand to hide /proc in";
    const std::string planted = Folder.File("planted");
    fs::create_directories(planted);
    for (const char* name : {"libtessaly-host.so", "libtessaly.so", "libtessaly-modeler.so"})
        fs::copy_file(TESSALY_PLANTED_LIBRARY, planted + "/" + name);
    std::vector<std::pair<std::vector<std::string>, std::string>> runs = {
        {{"--show", WriteSample()}, TESSALY_FAKE_PLUGIN}};
#ifdef TESSALY_REAL_PLUGIN
    runs.push_back({{"--list"}, ""});  // the plug-in beside the program
#endif
    // A body holding a STEP model standing on the board: its drawing loads the modeler.
    WriteStandingModel();
    if (fs::exists(fs::path(TESSALY_HOST_EXE).parent_path() / "libtessaly-modeler.so"))
        runs.push_back(
            {{"--render", Folder.File("model.PcbLib"), "SOIC127P600X175-8N", Folder.File("model.png")},
             TESSALY_FAKE_PLUGIN});
    for (const auto& [args, plugin] : runs) {
        SCOPED_TRACE(args.front());
        auto result = RunWithoutProc(args, planted, plugin);
        EXPECT_EQ(result.ExitCode, 0) << result.Output;
        EXPECT_FALSE(fs::exists(planted + "/planted-library-loaded"));
        fs::remove(planted + "/planted-library-loaded");
    }
}

// Catches a save that names its finished file through /proc failing where /proc is not mounted,
// with a reason that is not the cause ("No such file or directory" of a folder that is there): a
// library saved by --save or by the plug-in's own save, and a batch's library, are written as
// they are with /proc, and nothing is left beside them.
TEST_F(HostProgramTest, WithoutProcALibraryIsSaved) {
    namespace fs = std::filesystem;
    if (!ProcCanBeHidden()) GTEST_SKIP() << "no mount namespace at hand to hide /proc in";
    const std::string path = WriteSample();
    const std::string saved = FileBytes(path);
    for (const auto& road : std::vector<std::vector<std::string>>{{"--save", "Change"}, {"ChangeAndSave"}}) {
        SCOPED_TRACE(road.back());
        WriteBytes(path, WithComment(saved));  // what a save writes differs from it
        std::vector<std::string> args = {"--open", path};
        args.insert(args.end(), road.begin(), road.end());
        auto result = RunWithoutProc(args, Folder.Path());
        EXPECT_EQ(result.ExitCode, 0) << result.Output;
        EXPECT_EQ(FileBytes(path), saved);
        EXPECT_TRUE(LeftBeside(Folder.Path()).empty()) << ::testing::PrintToString(LeftBeside(Folder.Path()));
    }
#ifdef TESSALY_REAL_PLUGIN
    // The batch fills each library into a file without a name, which becomes the library with /proc;
    // its manufacturer's folder is a link that stays inside the output folder, which is followed.
    const std::string list = std::string(TESSALY_SOURCE_DIR) + "/examples/csv/soic.csv";
    const auto batch = [&](const std::string& Out, bool WithProc) {
        fs::create_directories(Out + "/real");
        fs::create_directory_symlink("real", Out + "/IPC Code");
        const std::vector<std::string> args = {
            "BatchPCBLibCreate", "FileName=" + list + "|OutputFolder=" + Out +
                                     "|NamingMethod=eNamingMethod_Mfr_MfrCode|ReportEnabled=False"};
        return WithProc ? Run(args, "") : RunWithoutProc(args, Folder.Path(), "");
    };
    auto with = batch(Folder.File("with"), true);
    ASSERT_EQ(with.ExitCode, 0) << with.Output;
    auto without = batch(Folder.File("without"), false);
    EXPECT_EQ(without.ExitCode, 0) << without.Output;
    const std::string library = "/real/IPC Code Footprints.PcbLib";
    EXPECT_TRUE(fs::exists(Folder.File("with") + library));
    EXPECT_TRUE(FileBytes(Folder.File("without") + library) == FileBytes(Folder.File("with") + library));
    EXPECT_TRUE(LeftBeside(Folder.File("without/real")).empty())
        << ::testing::PrintToString(LeftBeside(Folder.File("without/real")));
#endif
}

// Catches a save that makes a private library readable by all, and one that replaces a library
// the user may not write with success, by --save or by the plug-in's own save: the mode stays,
// and a read-only library is refused, named, the run fails and the file stays as it was. Root may
// write any file: that save is made as another user.
TEST_F(HostProgramTest, ASaveKeepsTheModeAndRefusesALibraryTheUserMayNotWrite) {
    const std::string path = WriteSample();
    const bool root = ::geteuid() == 0;
    // Root tries the refusal as nobody, who must reach the host program, its library and the
    // plug-in (a build in a private folder, as a fresh clone in mktemp's, is out of reach).
    const std::string hostLibrary =
        std::filesystem::path(TESSALY_HOST_EXE).parent_path() / "libtessaly-host.so";
    const bool refusal =
        !root || (std::filesystem::exists("/usr/bin/setpriv") && OthersCanRead(TESSALY_HOST_EXE) &&
                  OthersCanRead(hostLibrary) && OthersCanRead(TESSALY_FAKE_PLUGIN));
    if (root) {
        ASSERT_EQ(::chmod(Folder.Path().c_str(), 0777), 0);
    }
    for (const auto& road : std::vector<std::vector<std::string>>{{"--save", "Change"}, {"ChangeAndSave"}}) {
        SCOPED_TRACE(road.back());
        std::vector<std::string> args = {"--open", path};
        args.insert(args.end(), road.begin(), road.end());
        WriteBytes(path, WithComment(FileBytes(path)));
        ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
        auto result = Run(args);
        EXPECT_EQ(result.ExitCode, 0) << result.Output;
        struct stat status {};
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0600u);

        if (!refusal) continue;
        WriteBytes(path, WithComment(FileBytes(path)));
        const std::string bytes = FileBytes(path);
        ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
        std::string program = TESSALY_HOST_EXE;
        if (root) {
            program = "/usr/bin/setpriv";
            args.insert(args.begin(), {"--reuid=65534", "--regid=65534", "--clear-groups", TESSALY_HOST_EXE});
        }
        result = RunProgram(program, args, Environment());
        EXPECT_NE(result.ExitCode, 0) << result.Output;
        EXPECT_TRUE(Contains(result.Output, "Cannot write \"" + path + "\": Permission denied"))
            << result.Output;
        EXPECT_EQ(FileBytes(path), bytes);
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0444u);
        EXPECT_TRUE(LeftBeside(Folder.Path()).empty()) << ::testing::PrintToString(LeftBeside(Folder.Path()));
        ASSERT_EQ(::chmod(path.c_str(), 0644), 0);
    }
    if (!refusal)
        GTEST_SKIP() << "the mode is kept; the refusal is not tried: root, and nobody cannot run this build";
}

// Catches a folder or a link where a library's lock file should be taken for another process's
// lock ("used by another process"), or saved over though nobody can lock the library: the host
// says what stands there, refuses the save and leaves everything as it was.
TEST_F(HostProgramTest, WhatStandsWhereALockFileShouldBeIsNamedAndTheSaveRefused) {
    const std::string path = WriteSample();
    const std::string bytes = FileBytes(path);
    const std::string lock = LockFileName(path);
    const struct {
        const char* What;
        std::function<void()> Make;
    } cases[] = {{"a folder", [&] { std::filesystem::create_directory(lock); }},
                 {"a link", [&] { std::filesystem::create_symlink(Folder.File("elsewhere"), lock); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        std::filesystem::remove_all(lock);
        c.Make();
        auto result = Run({"--open", path, "--save", "Change"});
        EXPECT_NE(result.ExitCode, 0) << result.Output;
        EXPECT_TRUE(
            Contains(result.Output, "sample.PcbLib cannot be locked: " + std::string(c.What) +
                                        " stands where its lock file \"~$sample.PcbLib_loc\" should be"))
            << result.Output;
        EXPECT_FALSE(Contains(result.Output, "used by")) << result.Output;
        EXPECT_EQ(FileBytes(path), bytes);
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(lock)));
        EXPECT_FALSE(std::filesystem::exists(Folder.File("elsewhere")));
    }
    std::filesystem::remove_all(lock);
}

// Catches a listing without the module name or a command.
TEST_F(HostProgramTest, ListShowsTheModuleAndItsCommands) {
    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"--list"}}) {
        auto result = Run(args);
        EXPECT_EQ(result.ExitCode, 0) << result.Output;
        EXPECT_TRUE(Contains(result.Output,
                             "Module: FakePlugin\nCommands:\n  Change\n  ChangeAndSave\n  Fail\n  Hello\n  "
                             "Lock\n  Loop\n  Stop\n"))
            << result.Output;
    }
}

#ifdef TESSALY_REAL_PLUGIN
// Catches the real plug-in's commands not being checked before they are launched.
TEST_F(HostProgramTest, TheRealPluginRefusesAnUnknownCommand) {
    auto result = Run({"NoSuchCommand"}, TESSALY_REAL_PLUGIN);
    EXPECT_NE(result.ExitCode, 0) << result.Output;
    EXPECT_TRUE(Contains(result.Output, "Unknown command \"NoSuchCommand\"")) << result.Output;
}

// Catches a small part's courtyard taken as the box of all its layer holds, the origin cross (1 mm
// across) included: the first DFN example with b2max 1.0 has lands 0.085 mm past its courtyard of
// 1.13 x 0.83 mm, which the batch warns of and the listing shows.
TEST_F(HostProgramTest, ASmallCourtyardIsCheckedAndListedByItsOutline) {
    const std::string list = Folder.File("dfn.csv");
    WriteBytes(
        list,
        "DFN\nFootprintName,FootprintDescription,Manufacturer,ManufPkgCode,QuenrowCode,PCBLibrary,"
        "DensityLevel,PinCount,Emin,Emax,Dmin,Dmax,b1min,b1max,L1min,L1max,b2min,b2max,L2min,L2max,Amax,"
        "Amin,A1max,A1min,e1,e2,e\n,,IPC Code,DFN0603-2,,Dual Flat No-Lead,N,2,0.57,0.63,0.27,0.33,0.22,"
        "0.28,0.12,0.18,0.22,1.0,0.12,0.18,0.30,0.25,0.03,0.00,0.40,0.20,0.00\n");
    const std::string out = Folder.File("out");
    auto batch =
        Run({"BatchPCBLibCreate", "FileName=" + list + "|OutputFolder=" + out + "|ReportEnabled=False"},
            TESSALY_REAL_PLUGIN);
    EXPECT_EQ(batch.ExitCode, 0) << batch.Output;
    EXPECT_TRUE(Contains(batch.Output,
                         "The footprint \"DFN40P60X30-2N\" was drawn, but its lands \"1\" and "
                         "\"2\" reach past its courtyard"))
        << batch.Output;
    auto shown = Run({"--show", out + "/dfn.PcbLib"});
    EXPECT_TRUE(Contains(shown.Output,
                         "  DFN40P60X30-2N: 2 pads 0.2500 x 1.0000 mm, pad span 0.6500 x 1.0000 mm, "
                         "courtyard 1.1300 x 0.8300 mm"))
        << shown.Output;
}

// Catches the 3D modeler, and the hundred libraries of its kernel, loaded by a run that asks for no
// model (listing, showing, drawing a footprint without a model, a batch), or not loaded when a model
// is to be drawn: the dynamic loader names every file it loads.
TEST_F(HostProgramTest, OnlyARunThatAsksForAModelLoadsTheModeler) {
    const auto loads = [&](const std::vector<std::string>& Args) {
        auto result = RunProgram(TESSALY_HOST_EXE, Args,
                                 {{"TESSALY_PLUGIN", TESSALY_REAL_PLUGIN},
                                  {"TESSALY_CONFIG_DIR", Folder.File("config")},
                                  {"LD_DEBUG", "files"},
                                  {"DISPLAY", ""},
                                  {"WAYLAND_DISPLAY", ""}});
        EXPECT_EQ(result.ExitCode, 0) << result.Output;
        const bool modeler = Contains(result.Output, "libtessaly-modeler.so");
        EXPECT_EQ(Contains(result.Output, "libTKernel"), modeler) << "the kernel goes with the modeler only";
        return modeler;
    };
    const std::string out = Folder.File("out");
    EXPECT_FALSE(
        loads({"BatchPCBLibCreate", "FileName=" + std::string(TESSALY_SOURCE_DIR) +
                                        "/examples/csv/soic.csv|OutputFolder=" + out + "|OpenReport=False"}));
    EXPECT_FALSE(loads({"--list"}));
    EXPECT_FALSE(loads({"--show", out + "/soic.PcbLib"}));
    EXPECT_FALSE(loads({"--render", out + "/soic.PcbLib", "SOIC127P600X175-8N", Folder.File("soic.png")}));
    // A body holding a STEP model standing on the board: the drawing shows the model.
    WriteBytes(Folder.File("body.step"), "ISO-10303-21;\n");
    WriteStandingModel();
    EXPECT_TRUE(
        loads({"--render", Folder.File("model.PcbLib"), "SOIC127P600X175-8N", Folder.File("model.png")}));
}
#endif

}  // namespace
}  // namespace tessaly::hostimpl::testing
