#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "host/src/HostClient.h"
#include "host/src/HostSupport.h"
#include "support/HostTestSupport.h"

namespace tessaly::hostimpl::testing {
namespace {

using namespace host;

class HostClientTest : public ::testing::Test {
protected:
    TScratchFolder Folder;
    THostClient Client{THostSettings{Folder.File("config"), Folder.File("data"), Folder.File("docs") + "/"}};
};

// Catches folder texts that break the callers' concatenations (a doubled or missing separator).
TEST_F(HostClientTest, SpecialFoldersHaveTheSeparatorsTheCallersAppendTo) {
    auto api = Client.ClientAPI();
    EXPECT_EQ(api->SpecialFolder_MyDocuments(), Folder.File("docs"));
    EXPECT_EQ(api->SpecialFolder_DesignTemplates(), Folder.File("data") + "/design-templates/");
    EXPECT_EQ(api->SpecialFolder_QuenrowSystemWizardImages(), Folder.File("data") + "/wizard-images/");
    EXPECT_EQ(api->ExtractFileDirFromPath("/out/report.html"), "/out");
    EXPECT_EQ(api->ExtractFileDirFromPath("C:\\out\\report.html"), "C:/out");
    std::string help = "x";
    EXPECT_FALSE(api->GetHelpTopic("Tessaly", help));
}

// Catches a headless question that blocks or answers otherwise than its default, or drops its text.
TEST_F(HostClientTest, QuestionsTakeTheirDefaultAnswerAndGoToTheMessagesPanel) {
    auto dialogs = Client.GetDialogService();
    EXPECT_FALSE(dialogs->CanAskUser());
    EXPECT_EQ(dialogs->ShowMessageDialog("Tessaly", "Delete the files?", TDialogType::eConfirmation,
                                         eButtonYes | eButtonNo, eButtonNo),
              eButtonNo);
    dialogs->ShowMessageDialog("Tessaly", "Done", TDialogType::eInformation, eButtonOK, eButtonOK);
    const auto& lines = Client.Messages()->Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].MessageText, "Delete the files? (answered No)");
    EXPECT_EQ(lines[1].MessageText, "Done");
}

// Catches lost or reordered Messages-panel lines, and a replace that hits another class.
TEST_F(HostClientTest, TheMessagesPanelKeepsLinesInOrder) {
    auto messages = Client.GetZarnWorkspace()->DM_MessagesManager();
    messages->AddMessage("[Warning]", "one", "Tessaly", "", "", "", 73, false, "", "");
    messages->AddMessage("[Error]", "two", "Tessaly", "", "", "", 74, true, "", "");
    messages->AddMessage("[Error]", "three", "Tessaly", "", "", "", 74, true, "", "");
    messages->AddMessage("[Warning]", "four", "Tessaly", "", "", "", 73, false, "", "");
    std::vector<std::string> texts;
    for (const auto& line : Client.Messages()->Lines()) texts.push_back(line.ToText());
    EXPECT_EQ(texts, (std::vector<std::string>{"[Warning] one", "[Error] three", "[Warning] four"}));
    EXPECT_FALSE(Client.GetZarnWorkspace()->DM_GetDocumentFromPath("/x.PcbLib"));
}

// Catches a process request that is not recorded, or an empty path that fails.
TEST_F(HostClientTest, OpenRequestsAreRecordedHeadless) {
    std::string parameters = "Filename=";
    int32_t result = -1;
    Client.GetProcessLauncher()->SendMessage("Kestrane:OpenObject", parameters, result);
    EXPECT_EQ(result, 0);
    ASSERT_EQ(Client.ProcessLauncher()->Requests().size(), 1u);
    EXPECT_EQ(Client.ProcessLauncher()->Requests()[0].Parameters, "Filename=");
}

// Catches statistics sent while disabled by default, and a template or project invented by the host.
TEST_F(HostClientTest, AnalyticsAndDefaultTemplatesFollowTheHostOptions) {
    auto monitor = Client.AnalyticsMonitor();
    EXPECT_FALSE(monitor->GetEnabled());
    EXPECT_EQ(monitor->TrackFeature("Tessaly", "SOIC"), S_OK_CODE);
    ASSERT_EQ(monitor->Tracked().size(), 1u);
    EXPECT_EQ(monitor->Tracked()[0].Feature, "SOIC");
    auto workspace = Client.Workspace();
    EXPECT_FALSE(workspace->DM_FocusedProject());
    EXPECT_EQ(workspace->DM_Preferences()->GetDefaultTemplateFile("PCBLIB"), "");

    auto writer = Client.OptionsManager()->GetOptionsWriter(cHostStorageName);
    writer->WriteBoolean("Analytics", "Enabled", true);
    writer->WriteString("Default Templates", "PCBLIB", "/templates/default.PcbLib");
    EXPECT_TRUE(monitor->GetEnabled());
    EXPECT_EQ(workspace->DM_Preferences()->GetDefaultTemplateFile("PCBLIB"), "/templates/default.PcbLib");
}

// Catches the test switch read otherwise than "set and not 0".
TEST_F(HostClientTest, TestModeFollowsTheEnvironment) {
    unsetenv("TESSALY_TEST_MODE");
    EXPECT_FALSE(Client.GetTestMode());
    setenv("TESSALY_TEST_MODE", "0", 1);
    EXPECT_FALSE(Client.GetTestMode());
    setenv("TESSALY_TEST_MODE", "", 1);
    EXPECT_TRUE(Client.GetTestMode());
    setenv("TESSALY_TEST_MODE", "1", 1);
    EXPECT_TRUE(Client.GetTestMode());
    unsetenv("TESSALY_TEST_MODE");
}

}  // namespace
}  // namespace tessaly::hostimpl::testing

namespace tessaly::hostimpl {
namespace {

// Catches a host that cuts a parameter value at a doubled bar, which the plug-in writes for a "|"
// inside a value (a report or library path holding "|").
TEST(ParameterText, ADoubledBarStaysInTheValue) {
    struct Row {
        std::string Text, Name;
        std::optional<std::string> Expected;
    };
    const Row rows[] = {
        {"Filename=/tmp/a||b.html", "FileName", "/tmp/a|b.html"},
        {"X=1|filename=/r.html", "FILENAME", "/r.html"},
        {"Filename=/a.html|Other", "Other", std::nullopt},
        {"A=1||B=2", "B", std::nullopt},
        {"", "FileName", std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(ParameterTextValue(row.Text, row.Name), row.Expected) << row.Text;
}

}  // namespace
}  // namespace tessaly::hostimpl
