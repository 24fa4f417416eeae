// The plug-in library as the host sees it: loaded with dlopen, entered through PluginFactory.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <vector>

#include "host/src/HostClient.h"
#include "support/FakeHost.h"

namespace tessaly {
namespace {

// Unsets environment variables for its lifetime and puts them back afterwards.
class TEnvironmentScope {
public:
    explicit TEnvironmentScope(std::initializer_list<const char*> Names) {
        for (const char* Name : Names) {
            const char* Value = std::getenv(Name);
            FSaved.emplace_back(Name, Value ? std::optional<std::string>(Value) : std::nullopt);
            unsetenv(Name);
        }
    }
    ~TEnvironmentScope() {
        for (const auto& [Name, Value] : FSaved)
            if (Value) setenv(Name.c_str(), Value->c_str(), 1);
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> FSaved;
};

using test::FakeClient;

class PluginLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Library = dlopen(TESSALY_PLUGIN_FILE, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(Library, nullptr) << dlerror();
        Factory = reinterpret_cast<host::TPluginFactoryProc>(dlsym(Library, host::cPluginFactoryExport));
        ASSERT_NE(Factory, nullptr);
    }
    void TearDown() override {
        if (Library != nullptr) dlclose(Library);
    }
    void* Library = nullptr;
    host::TPluginFactoryProc Factory = nullptr;
};

// Catches a library that exports internals the host could bind to by accident.
TEST_F(PluginLibraryTest, OffersNoSymbolButTheFactory) {
    for (const char* Name :
         {"_ZN7tessaly10HostClientEv", "InitializeFramework", "_ZN7tessaly19MillimetresToCoordEe"})
        EXPECT_EQ(dlsym(Library, Name), nullptr) << Name;
}

// Catches commands that are missing, succeed although not built yet, fail without telling the user,
// or a cached client that survives the library's unload.
TEST_F(PluginLibraryTest, RunsItsCommandsThroughTheHostBoundary) {
    auto Client = std::make_shared<FakeClient>();
    {
        host::HostRef<host::IClient> Given(Client);
        host::HostRef<host::IServerModule> Module;
        ASSERT_EQ(Factory(&Given, &Module), host::S_OK_CODE);
        std::string Name;
        Module->GetModuleName(Name);
        EXPECT_EQ(Name, "Tessaly");

        host::HostRef<host::ICommandLauncher> Launcher;
        ASSERT_EQ(Module->CommandLauncher(Launcher), host::S_OK_CODE);
        // Without "FileName" the batch command needs its dialog.
        std::string Parameters = "ReportEnabled=False";
        EXPECT_EQ(Launcher->LaunchCommand("Unknown", Parameters, nullptr), host::S_OK_CODE);
        // With no display both dialogs refuse rather than wait for a user who cannot see them.
        const TEnvironmentScope NoDisplay({"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"});
        for (const char* Command : {"batchpcblibcreate", "PCBLibCreate"})
            EXPECT_EQ(Launcher->LaunchCommand(Command, Parameters, nullptr), host::E_UNEXPECTED_CODE);
        const auto& Messages = Client->Workspace->Messages->Messages;
        ASSERT_EQ(Messages.size(), 2u);
        EXPECT_EQ(Messages[0].Class, "[Error]");
        EXPECT_EQ(Messages[0].Source, "Tessaly");
        EXPECT_EQ(
            Messages[0].Text,
            "The batch dialog of \"BatchPCBLibCreate\" needs a display (DISPLAY or WAYLAND_DISPLAY); give "
            "the package list files with \"FileName\" to run without one.");
        EXPECT_EQ(Messages[1].Text,
                  "The wizard \"PCBLibCreate\" needs a display (DISPLAY or WAYLAND_DISPLAY, and not the "
                  "offscreen or minimal Qt platform); use \"BatchPCBLibCreate\" with \"FileName\" to run "
                  "without one.");
        EXPECT_EQ(Module->ReceiveNotification(
                      host::MakeHostRef<test::FakeNotification>(host::cShutdownNotification)),
                  host::S_OK_CODE);
    }
    EXPECT_EQ(Client.use_count(), 2);  // the module is gone; the plug-in's cache still holds the client
    dlclose(Library);
    Library = nullptr;
    EXPECT_EQ(Client.use_count(), 1);  // unloading the library cleared the cache
}

// Catches help pages that do not ship beside the plug-in or differ from the repository's, a
// package list reference missing beside them (the build writes it as HTML; a test keeps it in step
// with the families), a wizard page that leads to the developers' guide or the slow Markdown page
// instead of that reference, and a host that looks for the pages anywhere but beside the plug-in it
// loads.
TEST(PluginHelpPages, ShipBesideThePluginAndTheWizardsLeadsToThePackageListReference) {
    namespace fs = std::filesystem;
    auto Text = [](const fs::path& File) {
        std::ostringstream Bytes;
        Bytes << std::ifstream(File, std::ios::binary).rdbuf();
        return Bytes.str();
    };
    const fs::path Shipped = fs::path(TESSALY_PLUGIN_FILE).parent_path() / "help";
    const fs::path Docs = fs::path(TESSALY_SOURCE_DIR) / "docs";
    std::vector<fs::path> Pages;
    for (const auto& Entry : fs::directory_iterator(Docs / "help")) Pages.push_back(Entry.path());
    for (const fs::path& Page : Pages) {
        ASSERT_TRUE(fs::exists(Shipped / Page.filename())) << Page.filename();
        EXPECT_EQ(Text(Shipped / Page.filename()), Text(Page)) << Page.filename();
    }
    const std::string Wizard = Text(Shipped / "tessaly.Dlg.Form_Tessaly.md");
    EXPECT_TRUE(fs::is_regular_file(Shipped / "package-lists.html"));
    EXPECT_NE(Wizard.find("](package-lists.html)"), std::string::npos);
    EXPECT_EQ(Wizard.find("adding-a-family"), std::string::npos);

    TEnvironmentScope NoHelpFolder({"TESSALY_HELP_DIR"});
    hostimpl::THostSettings Settings = hostimpl::SettingsFromEnvironment(TESSALY_PLUGIN_FILE);
    EXPECT_EQ(fs::path(Settings.HelpFolder), Shipped);
    Settings.ConfigFolder = Settings.DocumentsFolder = ::testing::TempDir();
    auto Client = std::make_shared<hostimpl::THostClient>(Settings);
    std::string File;
    ASSERT_TRUE(Client->ClientAPI()->GetHelpTopic("tessaly.Dlg.Form_Tessaly.Pages.Sheet_Start", File));
    EXPECT_EQ(fs::path(File), Shipped / "tessaly.Dlg.Form_Tessaly.md");
}

}  // namespace
}  // namespace tessaly
