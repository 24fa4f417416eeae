#include <gtest/gtest.h>

#include <filesystem>

#include "host/src/HostClient.h"
#include "host/src/HostSupport.h"
#include "host/src/PcbLibFormat.h"
#include "support/HostTestSupport.h"

namespace tessaly::hostimpl::testing {
namespace {

class HostProgramTest : public ::testing::Test {
protected:
    TProgramResult Run(const std::vector<std::string>& Args,
                       const std::string& Plugin = TESSALY_FAKE_PLUGIN) {
        return RunProgram(TESSALY_HOST_EXE, Args,
                          {{"TESSALY_PLUGIN", Plugin},
                           {"TESSALY_CONFIG_DIR", Folder.File("config")},
                           {"TESSALY_TEST_MODE", "1"},
                           {"DISPLAY", ""},
                           {"WAYLAND_DISPLAY", ""}});
    }
    std::string WriteSample() {
        WriteBytes(Folder.File("body.step"), "ISO-10303-21;\n");
        TPcbServer server(std::make_shared<THostState>());
        auto library = MakeSampleLibrary(server, Folder.File("body.step"));
        const std::string path = Folder.File("sample.PcbLib");
        SavePcbLibFile(*library, path);
        return path;
    }
    TScratchFolder Folder;
};

bool Contains(const std::string& Text, const std::string& Part) {
    return Text.find(Part) != std::string::npos;
}

// Catches a listing that leaves out primitives, their properties or their millimetre values.
TEST_F(HostProgramTest, ShowPrintsEveryComponentAndPrimitiveWithMillimetres) {
    const std::string path = WriteSample();
    auto result = Run({"--show", path});
    ASSERT_EQ(result.ExitCode, 0) << result.Output;
    for (const char* part : {"Component \"SOIC127P600X175-8N\"",
                             "Height: 68898 (0.1750 mm)",
                             "Component \"PCBComponent_1\"",
                             "Mechanical layers enabled: 69,71",
                             "  PAD layer=1 ",
                             " name=\"1\" x=-1061024 (-2.6950 mm) ",
                             " rotation=90.5 ",
                             " cache.solder=12345 (0.0314 mm) ",
                             "  TRACK layer=33 ",
                             "  ARC layer=33 ",
                             " start=0.30000000000000004 ",
                             "  FILL layer=35 ",
                             "  REGION layer=1 ",
                             " outline=[(0.0000, 0.0000), (0.0025, 0.0000), (0.0013, -0.0022)] mm",
                             "  VIA layer=74 ",
                             " tenting=true tentingtop=false",
                             "  TEXT layer=33 ",
                             "  BODY layer=69 ",
                             " model.type=0 ",
                             "  COMPONENT layer=1 "})
        EXPECT_TRUE(Contains(result.Output, part)) << part << "\n" << result.Output;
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto result = Run(c.Args, c.Plugin);
        EXPECT_NE(result.ExitCode, 0) << result.Output;
        EXPECT_TRUE(Contains(result.Output, c.Expected)) << result.Output;
    }
    EXPECT_FALSE(std::filesystem::exists(Folder.File("out.png")));
    // An unknown command still lets the plug-in shut down.
    EXPECT_TRUE(Contains(Run({"Nope"}).Output, "fake plug-in: shut down"));
}

// Catches a listing without the module name or a command.
TEST_F(HostProgramTest, ListShowsTheModuleAndItsCommands) {
    for (const auto& args : std::vector<std::vector<std::string>>{{}, {"--list"}}) {
        auto result = Run(args);
        EXPECT_EQ(result.ExitCode, 0) << result.Output;
        EXPECT_TRUE(Contains(result.Output, "Module: FakePlugin\nCommands:\n  Fail\n  Hello\n"))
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
#endif

}  // namespace
}  // namespace tessaly::hostimpl::testing
