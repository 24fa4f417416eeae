// The batch command headless: its parameters, the list files it collects, and a whole run through
// the substitute host program and the plug-in library.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "batch/controllers/GeneratorControllerFactory.h"
#include "core/host/HostUtil.h"
#include "core/host/VFS.h"
#include "families/FamilyRegistry.h"
#include "host/src/HostClient.h"
#include "shell/Commands.h"
#include "support/Golden.h"
#include "support/HostExports.h"
#include "support/HostTestSupport.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using hostimpl::testing::FileBytes;
using hostimpl::testing::TScratchFolder;
using hostimpl::testing::WriteBytes;

const std::string cSource = TESSALY_SOURCE_DIR;

const std::string cSoicList =
    "SOIC\nFootprintName,FootprintDescription,Manufacturer,ManufPkgCode,PinCount,Pitch,DensityLevel,Hmin,"
    "Hmax,Lmin,Lmax,Bmin,"
    "Bmax,Emin,Emax,Dmin,Dmax,Amax,A1min,AbsentPins\n"
    "SO8,,Acme,MPC8,8,1.27,N,5.8,6.2,0.4,0.9,0.31,0.51,3.0,3.2,4.8,5.0,1.75,0.1,\n";

std::vector<std::string> FilesBelow(const std::string& Folder) {
    std::vector<std::string> Files;
    if (!fs::exists(Folder)) return Files;
    for (const auto& Entry : fs::recursive_directory_iterator(Folder))
        if (Entry.is_regular_file()) Files.push_back(fs::relative(Entry.path(), Folder).string());
    std::sort(Files.begin(), Files.end());
    return Files;
}

// Catches files of other types, sub-folders, wrong patterns or an unstable order getting into a
// run, and a default output folder that is not the first file's folder + "Output/".
TEST(CollectPackageListFiles, CollectsTheListFilesTheNameMeans) {
    TScratchFolder Folder;
    for (const char* Name : {"b.csv", "A.CSV", "c.xls", "d.xlsx", "e.xls1", "f.txt", "sub/g.csv"}) {
        fs::create_directories(fs::path(Folder.File(Name)).parent_path());
        WriteBytes(Folder.File(Name), "SOIC\n");
    }
    fs::create_directories(Folder.File("dir.csv"));
    const std::string F = Folder.Path() + "/";
    const struct {
        std::string FileName;
        std::vector<std::string> Files;
    } Cases[] = {
        {F, {F + "A.CSV", F + "b.csv", F + "c.xls"}},
        {Folder.Path() + "\\", {F + "A.CSV", F + "b.csv", F + "c.xls"}},
        {F + "*.csv", {F + "A.CSV", F + "b.csv"}},
        {F + "?.XLS", {F + "c.xls"}},
        {F + "b.csv", {F + "b.csv"}},
        {Folder.Path(), {}},  // a folder without its separator names the folder itself
        {F + "d.xlsx", {}},
        {F + "missing.csv", {}},
        {"", {}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.FileName);
        std::vector<std::string> Files;
        std::string Output;
        EXPECT_EQ(CollectPackageListFiles(Files, Case.FileName, Output), !Case.Files.empty());
        EXPECT_EQ(Files, Case.Files);
        EXPECT_EQ(Output, Case.Files.empty() ? "" : F + "Output/");
    }
    std::vector<std::string> Files;
    std::string Output = "given";
    ASSERT_TRUE(CollectPackageListFiles(Files, F, Output));
    EXPECT_EQ(Output, "given");
}

// The plug-in's families in the substitute host, in-process.
class BatchCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetHostClient(host::HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
        RegisterGeneratorControllerClasses();
        // This program plays the host executable, whose file system answers for the stylesheet.
        test::HostExports::FilesThatExist = {cSource + "/resources/design-templates/report_html_default.xsl"};
        LoadVFSEntryPoints();
        fs::create_directories(Folder.File("lists"));
        WriteBytes(Folder.File("lists/parts.csv"), cSoicList);
    }
    void TearDown() override {
        ClearGeneratorControllerClasses();
        SetHostClient(nullptr);
        unsetenv("TESSALY_TEST_MODE");
        test::HostExports::FilesThatExist.clear();
    }
    std::vector<std::string> MessageLines() const {
        std::vector<std::string> Lines;
        for (const auto& Line : Client->Messages()->Lines()) Lines.push_back(Line.ToText());
        return Lines;
    }

    TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.File("config"), cSource + "/resources", Folder.Path()});
};

// Catches parameters read under the wrong name, with the wrong default, or values that select the
// wrong naming method: each run writes exactly the files its parameters ask for.
TEST_F(BatchCommandTest, ParametersSelectWhatTheRunWrites) {
    const std::string Lists = Folder.File("lists") + "/";
    const struct {
        std::string Parameters;
        std::vector<std::string> Files;  // below the output folder
    } Cases[] = {
        {"namingmethod = eNamingMethod_Mfr_MfrCode|ReportEnabled=False", {"Acme/Acme Footprints.PcbLib"}},
        {"NamingMethod=9|ReportEnabled=false", {"parts.PcbLib"}},
        {"NamingMethod=eNamingMethod_Footprint_FootprintName|ReportEnabled=Yes|OpenReport=False",
         {"SO8.PcbLib"}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Parameters);
        fs::remove_all(Folder.File("out"));
        RunBatchPCBLibCreate("FileName=" + Lists + "|OutputFolder=" + Folder.File("out") + "|" +
                             Case.Parameters);
        EXPECT_EQ(FilesBelow(Folder.File("out")), Case.Files);
    }
    EXPECT_TRUE(Client->ProcessLauncher()->Requests().empty());  // no report, or OpenReport off

    // Without "OutputFolder": the list's folder + "Output/", with the report, which is opened.
    RunBatchPCBLibCreate("FileName=" + Folder.File("lists") + "\\parts.csv");
    const std::vector<std::string> Written = FilesBelow(Lists + "Output");
    ASSERT_EQ(Written.size(), 2u) << ::testing::PrintToString(MessageLines());
    EXPECT_EQ(Written[0].rfind("Tessaly - Batch Report ", 0), 0u) << Written[0];
    EXPECT_EQ(fs::path(Written[0]).extension(), ".html");
    EXPECT_EQ(Written[1], "parts.PcbLib");
    EXPECT_EQ(Client->ProcessLauncher()->Requests().size(), 1u);
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

// Catches a headless road that shows a dialog, runs without a list, or fails in silence: without
// "FileName" and without a display the command fails with its reason in the Messages panel (in
// test mode it does nothing), and an empty "FileName" does nothing.
TEST_F(BatchCommandTest, WithoutAListTheCommandRunsNothing) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);  // nobody could see the dialog
    EXPECT_THROW(RunBatchPCBLibCreate("OutputFolder=" + Folder.File("out")), std::runtime_error);
    ASSERT_EQ(MessageLines().size(), 1u);
    EXPECT_NE(MessageLines()[0].find("[Error] The batch dialog of \"BatchPCBLibCreate\" needs a display"),
              std::string::npos);
    EXPECT_EQ(QCoreApplication::instance(), nullptr);

    setenv("TESSALY_TEST_MODE", "1", 1);
    RunBatchPCBLibCreate("OutputFolder=" + Folder.File("out"));
    unsetenv("TESSALY_TEST_MODE");
    RunBatchPCBLibCreate("FileName=|OutputFolder=" + Folder.File("out"));
    EXPECT_EQ(MessageLines().size(), 1u);
    RunBatchPCBLibCreate("FileName=" + Folder.File("nothing") + "/|OutputFolder=" + Folder.File("out"));
    EXPECT_FALSE(fs::exists(Folder.File("out")));
    ASSERT_EQ(MessageLines().size(), 2u);
    EXPECT_NE(MessageLines()[1].find("No package list file"), std::string::npos);
}

// Catches a plug-in that cannot run a batch in the real host program: the README's command over
// the examples exits 0 without a display and leaves a library per list and the report.
TEST(BatchCommandProgram, RunsTheExamplesThroughTheHost) {
    TScratchFolder Folder;
    // Every example list makes one library of the same name, with one footprint per package row.
    std::vector<std::string> Libraries;
    int Packages = 0;
    for (const auto& Entry : fs::directory_iterator(cSource + "/examples/csv")) {
        if (Entry.path().extension() != ".csv") continue;
        Libraries.push_back(Entry.path().stem().string() + ".PcbLib");
        const std::string Text = FileBytes(Entry.path().string());
        // The family's cell and the field names take the first two lines.
        Packages += static_cast<int>(std::count(Text.begin(), Text.end(), '\n')) - 2;
    }
    std::sort(Libraries.begin(), Libraries.end());
    const auto Result = hostimpl::testing::RunProgram(
        TESSALY_HOST_EXE,
        {"BatchPCBLibCreate", "FileName=" + cSource + "/examples/csv/|OutputFolder=" + Folder.File("out")},
        {{"TESSALY_PLUGIN", TESSALY_PLUGIN_FILE},
         {"TESSALY_CONFIG_DIR", Folder.File("config")},
         {"DISPLAY", ""},
         {"WAYLAND_DISPLAY", ""}});
    EXPECT_EQ(Result.ExitCode, 0) << Result.Output;
    EXPECT_NE(Result.Output.find("[Information] Batch: " + std::to_string(Packages) +
                                 " footprint(s) written into " + std::to_string(Libraries.size()) +
                                 " PcbLib file(s); 0 fatal error(s), 0 error(s)"),
              std::string::npos)
        << Result.Output;
    const std::vector<std::string> Files = FilesBelow(Folder.File("out"));
    ASSERT_EQ(Files.size(), Libraries.size() + 1);
    EXPECT_EQ(std::vector<std::string>(Files.begin() + 1, Files.end()), Libraries);
    EXPECT_EQ(FileBytes(Folder.File("out/soic.PcbLib")),
              FileBytes(test::GoldenFile("batch/examples_soic.PcbLib")));
}

// Catches the batch dialog waiting, in a host without a display, for a user who cannot see it:
// the command says it needs a display and the host exits with a failure.
TEST(BatchCommandProgram, WithoutFileNameNeedsADisplay) {
    TScratchFolder Folder;
    const auto Result = hostimpl::testing::RunProgram(
        TESSALY_HOST_EXE, {"BatchPCBLibCreate", "OutputFolder=" + Folder.File("out")},
        {{"TESSALY_PLUGIN", TESSALY_PLUGIN_FILE},
         {"TESSALY_CONFIG_DIR", Folder.File("config")},
         {"DISPLAY", ""},
         {"WAYLAND_DISPLAY", ""},
         {"QT_QPA_PLATFORM", ""}});
    EXPECT_NE(Result.ExitCode, 0) << Result.Output;
    EXPECT_NE(Result.Output.find("[Error] The batch dialog of \"BatchPCBLibCreate\" needs a display"),
              std::string::npos)
        << Result.Output;
    EXPECT_FALSE(fs::exists(Folder.File("out")));
}

}  // namespace
}  // namespace tessaly
