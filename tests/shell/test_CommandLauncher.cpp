#include <gtest/gtest.h>

#include <stdexcept>

#include "core/host/HostUtil.h"
#include "shell/framework/CommandLauncher.h"
#include "support/FakeHost.h"

namespace tessaly {
namespace {

using test::FakeClient;

std::vector<std::string> gRan;

void RunFirst(const host::HostRef<host::IServerDocumentView>&, std::string& Parameters) {
    gRan.push_back("first:" + Parameters);
    Parameters += "|Result=True";
}

void RunSecond(const host::HostRef<host::IServerDocumentView>&, std::string&) { gRan.push_back("second"); }

void RunAndFail(const host::HostRef<host::IServerDocumentView>&, std::string& Parameters) {
    Parameters = "Written=Before";
    throw std::runtime_error("failed");
}

void DisabledState(const host::HostRef<host::IServerDocumentView>&, std::string&, bool& Enabled, bool&, bool&,
                   std::string& Caption, std::string&) {
    Enabled = false;
    Caption = "Busy";
}

class CommandLauncherTest : public ::testing::Test {
protected:
    void SetUp() override {
        gRan.clear();
        SetHostClient(host::HostRef<host::IClient>(Client));
        Launcher.RegisterCommand("PCBLibCreate", &RunFirst, nullptr);
        Launcher.RegisterCommand("pcblibcreate", &RunSecond, nullptr);
        Launcher.RegisterCommand("Fails", &RunAndFail, nullptr);
        Launcher.RegisterCommand("Disabled", &RunSecond, &DisabledState);
        Launcher.RegisterCommand("BatchPCBLibCreate", &RunSecond, nullptr);
    }
    void TearDown() override { SetHostClient({}); }

    std::shared_ptr<FakeClient> Client = std::make_shared<FakeClient>();
    TCommandLauncher Launcher{"Tessaly"};
};

// Catches a case-sensitive lookup and a later registration replacing the first handler.
TEST_F(CommandLauncherTest, FindsCommandsInAnyLetterCaseAndKeepsTheFirstRegistration) {
    for (const char* Name : {"PCBLibCreate", "pcblibcreate", "PCBLIBCREATE"}) {
        std::string Parameters = "A=1";
        EXPECT_EQ(Launcher.LaunchCommand(Name, Parameters, nullptr), host::S_OK_CODE);
        EXPECT_EQ(Parameters, "A=1|Result=True");
    }
    EXPECT_EQ(gRan, (std::vector<std::string>{"first:A=1", "first:A=1", "first:A=1"}));
}

// Catches a table that is not sorted case-insensitively or lists a duplicate.
TEST_F(CommandLauncherTest, ListsTheRegisteredNamesInTableOrder) {
    int32_t Count = 0;
    ASSERT_EQ(Launcher.GetCommandCount(Count), host::S_OK_CODE);
    std::vector<std::string> Names(static_cast<size_t>(Count));
    for (int32_t Index = 0; Index < Count; ++Index)
        EXPECT_EQ(Launcher.GetCommandName(Index, Names[static_cast<size_t>(Index)]), host::S_OK_CODE);
    EXPECT_EQ(Names, (std::vector<std::string>{"BatchPCBLibCreate", "Disabled", "Fails", "PCBLibCreate"}));
    std::string Name;
    EXPECT_EQ(Launcher.GetCommandName(Count, Name), host::E_UNEXPECTED_CODE);
}

// Catches an unknown command that fails, runs something or touches the status bar.
TEST_F(CommandLauncherTest, IgnoresAnUnknownCommandSilently) {
    std::string Parameters = "A=1";
    EXPECT_EQ(Launcher.LaunchCommand("NoSuchCommand", Parameters, nullptr), host::S_OK_CODE);
    EXPECT_TRUE(gRan.empty());
    EXPECT_EQ(Parameters, "A=1");
    EXPECT_TRUE(Client->GUI->StatusCalls.empty());
}

// Catches an exception crossing into the host, a rolled-back parameter text, or a status refresh
// after a failure.
TEST_F(CommandLauncherTest, AnswersFailureWhenTheCommandRaises) {
    std::string Parameters = "A=1";
    EXPECT_EQ(Launcher.LaunchCommand("Fails", Parameters, nullptr), host::E_UNEXPECTED_CODE);
    EXPECT_EQ(Parameters, "Written=Before");
    EXPECT_TRUE(Client->GUI->StatusCalls.empty());
}

// Catches a status bar left stale after a command: the view redraws it, else panels 1..3 empty.
TEST_F(CommandLauncherTest, RefreshesTheStatusBarAfterACommand) {
    std::string Parameters;
    Launcher.LaunchCommand("PCBLibCreate", Parameters, nullptr);
    EXPECT_EQ(Client->GUI->StatusCalls, (std::vector<std::string>{"1:", "2:", "3:"}));

    Client->GUI->StatusCalls.clear();
    Client->View = std::make_shared<test::FakeView>();
    Launcher.LaunchCommand("PCBLibCreate", Parameters, nullptr);
    EXPECT_EQ(Client->View->Updates, 1);
    EXPECT_TRUE(Client->GUI->StatusCalls.empty());

    SetHostClient({});
    EXPECT_EQ(Launcher.LaunchCommand("PCBLibCreate", Parameters, nullptr), host::S_OK_CODE);
}

// Catches wrong defaults of the command state and a state procedure that is not consulted.
TEST_F(CommandLauncherTest, AnswersCommandStateDefaults) {
    struct Case {
        const char* Name;
        bool Enabled;
        std::string Caption;
    };
    for (const Case& C :
         {Case{"PCBLibCreate", true, ""}, Case{"Unknown", true, ""}, Case{"disabled", false, "Busy"}}) {
        bool Enabled = false, Checked = true, Visible = false;
        std::string Parameters, Caption = "x", ImageFile = "y";
        EXPECT_EQ(Launcher.GetCommandState(C.Name, Parameters, nullptr, Enabled, Checked, Visible, Caption,
                                           ImageFile),
                  host::S_OK_CODE);
        EXPECT_EQ(Enabled, C.Enabled) << C.Name;
        EXPECT_FALSE(Checked);
        EXPECT_TRUE(Visible);
        EXPECT_EQ(Caption, C.Caption);
        EXPECT_EQ(ImageFile, "");
    }
}

// Catches a launcher that claims other services or compares the service name case-sensitively.
TEST_F(CommandLauncherTest, SupportsOnlyTheCommandLauncherService) {
    for (auto [Name, Expected] : {std::pair{"commandlauncher", true}, std::pair{"COMMANDLAUNCHER", true},
                                  std::pair{"ServerModule", false}, std::pair{"", false}}) {
        bool Result = !Expected;
        EXPECT_EQ(Launcher.SupportsService(Name, Result), host::S_OK_CODE);
        EXPECT_EQ(Result, Expected) << Name;
    }
}

}  // namespace
}  // namespace tessaly
