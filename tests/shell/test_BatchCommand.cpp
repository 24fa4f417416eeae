// The batch command headless: its parameters, the list files it collects, and a whole run through
// the substitute host program and the plug-in library.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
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
// run, a folder named without its separator read as a file, and a default output folder that is
// not the first file's folder + "Output/".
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
        {Folder.Path(), {F + "A.CSV", F + "b.csv", F + "c.xls"}},  // an existing folder without its separator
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

// Catches the name of an existing file matched as a pattern without regard to letter case, which
// reads a second list whose name differs only in case, and whose footprints then collide: the
// file named is read alone, and a name of no file is a pattern, matched without regard to case.
TEST(CollectPackageListFiles, TheNameOfAFileReadsThatFileAlone) {
    TScratchFolder Folder;
    for (const char* Name : {"ca_n.csv", "ca_N.csv"}) WriteBytes(Folder.File(Name), "SOIC\n");
    const std::string F = Folder.Path() + "/";
    const struct {
        std::string FileName;
        std::vector<std::string> Files;
    } Cases[] = {
        {F + "ca_n.csv", {F + "ca_n.csv"}},
        {F + "ca_N.csv", {F + "ca_N.csv"}},
        {F + "CA_N.csv", {F + "ca_N.csv", F + "ca_n.csv"}},
        {F + "ca_?.csv", {F + "ca_N.csv", F + "ca_n.csv"}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.FileName);
        std::vector<std::string> Files;
        std::string Output;
        EXPECT_TRUE(CollectPackageListFiles(Files, Case.FileName, Output));
        EXPECT_EQ(Files, Case.Files);
    }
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
// test mode it does nothing), an empty "FileName" does nothing, and one that finds no list fails.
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
    // A name that finds no list fails the command, saying so.
    EXPECT_THROW(
        RunBatchPCBLibCreate("FileName=" + Folder.File("nothing") + "/|OutputFolder=" + Folder.File("out")),
        std::runtime_error);
    EXPECT_FALSE(fs::exists(Folder.File("out")));
    ASSERT_EQ(MessageLines().size(), 2u);
    EXPECT_NE(MessageLines()[1].find("[Error] No package list file for"), std::string::npos)
        << MessageLines()[1];
}

// Catches a plug-in that cannot run a batch in the real host program: the README's command over
// the examples exits 0 without a display and leaves a library per list and the report. Catches a
// family whose names count other pads than it draws: no example of any family is warned for it.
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
    EXPECT_NE(Result.Output.find("] Batch: " + std::to_string(Packages) + " footprint(s) written into " +
                                 std::to_string(Libraries.size()) +
                                 " PcbLib file(s); 0 fatal error(s), 0 error(s)"),
              std::string::npos)
        << Result.Output;
    EXPECT_EQ(Result.Output.find("although its name counts"), std::string::npos) << Result.Output;
    const std::vector<std::string> Files = FilesBelow(Folder.File("out"));
    ASSERT_EQ(Files.size(), Libraries.size() + 1);
    EXPECT_EQ(std::vector<std::string>(Files.begin() + 1, Files.end()), Libraries);
    EXPECT_EQ(FileBytes(Folder.File("out/soic.PcbLib")),
              FileBytes(test::GoldenFile("batch/examples_soic.PcbLib")));
}

// Catches a script that the README runs by its name ("scripts/make-xls-fixtures.py examples soic
// sop") refused with "Permission denied": every script it names is executable.
TEST(BatchCommandProgram, TheScriptsTheReadmeRunsAreExecutable) {
    const std::string Readme = FileBytes(cSource + "/README.md");
    const std::regex Script(R"(scripts/[A-Za-z0-9_-]+\.(sh|py))");
    int Named = 0;
    for (auto It = std::sregex_iterator(Readme.begin(), Readme.end(), Script); It != std::sregex_iterator();
         ++It, ++Named) {
        const fs::path File = cSource + "/" + It->str();
        ASSERT_TRUE(fs::exists(File)) << File;
        EXPECT_NE(fs::status(File).permissions() & fs::perms::owner_exec, fs::perms::none) << File;
    }
    EXPECT_GT(Named, 0);
}

// Catches the README's "scripts/make-xls-fixtures.py examples soic sop" failing with
// "ModuleNotFoundError: xlwt" where a python3 without xlwt comes first on PATH, though the system
// Python holds Debian's python3-xlwt: run by its name, in a copy of the tree, it writes the
// workbooks that examples/xls/ holds.
TEST(BatchCommandProgram, TheWorkbookScriptRunsOnTheSystemPythonWhateverComesFirstOnPath) {
    if (hostimpl::testing::RunProgram("/usr/bin/python3", {"-c", "import xlwt"}, {}).ExitCode != 0)
        GTEST_SKIP() << "/usr/bin/python3 has no xlwt (Debian's python3-xlwt)";
    TScratchFolder Tree;
    for (const char* File :
         {"scripts/make-xls-fixtures.py", "examples/csv/soic.csv", "examples/csv/sop.csv"}) {
        fs::create_directories(fs::path(Tree.File(File)).parent_path());
        fs::copy_file(cSource + "/" + File, Tree.File(File));
    }
    // Another Python first on PATH: one that finds none of the system's packages.
    fs::create_directories(Tree.File("bin"));
    WriteBytes(Tree.File("bin/python3"), "#!/bin/sh\nexec /usr/bin/python3 -S \"$@\"\n");
    fs::permissions(Tree.File("bin/python3"), fs::perms::owner_all);
    const char* Path = std::getenv("PATH");
    const auto Result = hostimpl::testing::RunProgram(
        Tree.File("scripts/make-xls-fixtures.py"), {"examples", "soic", "sop"},
        {{"PATH", Tree.File("bin") + ":" + (Path != nullptr ? Path : "/usr/bin")}});
    ASSERT_EQ(Result.ExitCode, 0) << Result.Output;
    for (const char* Workbook : {"examples/xls/soic.xls", "examples/xls/sop.xls"})
        EXPECT_EQ(FileBytes(Tree.File(Workbook)), FileBytes(cSource + "/" + Workbook)) << Workbook;
}

// The host program over one list file, without a display, in test mode (raw XML reports).
class BatchFailureTest : public ::testing::Test {
protected:
    hostimpl::testing::TProgramResult Host(const std::string& AParameters, bool AErrorsApart = false,
                                           const std::string& ATestMode = "1") {
        return hostimpl::testing::RunProgram(TESSALY_HOST_EXE, {"BatchPCBLibCreate", AParameters},
                                             {{"TESSALY_PLUGIN", TESSALY_PLUGIN_FILE},
                                              {"TESSALY_CONFIG_DIR", Folder.File("config")},
                                              {"TESSALY_TEST_MODE", ATestMode},
                                              {"DISPLAY", ""},
                                              {"WAYLAND_DISPLAY", ""}},
                                             AErrorsApart);
    }
    // A SOIC list of these rows (after the header), each a file of its own.
    std::string List(const std::vector<std::string>& Rows) {
        const std::string File = Folder.File("lists/parts" + std::to_string(++FLists) + ".csv");
        std::string Text = cSoicList.substr(0, cSoicList.find('\n', cSoicList.find('\n') + 1) + 1);
        for (const std::string& Row : Rows) Text += Row + "\n";
        WriteBytes(File, Text);
        return File;
    }
    int FLists = 0;

    TScratchFolder Folder;
    const std::string Out = Folder.File("out");
    const std::string Good = "SO8,,Acme,MPC8,8,1.27,N,5.8,6.2,0.4,0.9,0.31,0.51,3.0,3.2,4.8,5.0,1.75,0.1,";
    const std::string TurnedRound =
        "SO8T,,Acme,MPC8,8,1.27,N,6.2,5.8,0.4,0.9,0.31,0.51,3.0,3.2,4.8,5.0,1.75,0.1,";
};

// Catches a batch that exits 0 after failing (no list, a list of another format, an output
// folder that cannot be made, rows refused, nothing written) or that prints only its counts: each
// failure exits non-zero with an error line naming the file, the package and the fields.
TEST_F(BatchFailureTest, FailuresExitNonZeroWithTheirErrorLines) {
    fs::create_directories(Folder.File("lists"));
    WriteBytes(Folder.File("lists/book.xlsx"), "PK");
    WriteBytes(Folder.File("blocker"), "a file where the output folder should be");
    const struct {
        const char* Label;
        std::string Parameters;
        std::vector<std::string> Lines;  // each in the output
    } Cases[] = {
        {"missing list",
         "FileName=" + Folder.File("lists/none.csv") + "|OutputFolder=" + Out,
         {"[Error] The package list file \"" + Folder.File("lists/none.csv") + "\" does not exist"}},
        {"workbook of another format",
         "FileName=" + Folder.File("lists/book.xlsx") + "|OutputFolder=" + Out,
         {"[Error] The file \"" + Folder.File("lists/book.xlsx") +
          "\" is not a package list: only .csv and .xls files are read (save the workbook as .xls or .csv)"}},
        {"output folder",
         "FileName=" + List({Good}) + "|OutputFolder=" + Folder.File("blocker/out"),
         {"[Error] The output folder \"" + Folder.File("blocker/out") + "\" could not be created"}},
        {"a refused row",
         "FileName=" + List({Good, TurnedRound}) + "|OutputFolder=" + Out,
         {"[Error] " + Folder.File("lists/parts2.csv") +
              ", Package #2 (SO8T): Invalid range in fields Hmin and Hmax: the minimum 6.2 is above the "
              "maximum 5.8",
          "[Summary] Batch: 1 footprint(s) written into 1 PcbLib file(s); 0 fatal error(s), 1 error(s)"}},
        {"nothing written",
         "FileName=" + List({TurnedRound}) + "|OutputFolder=" + Out,
         {"[Summary] Batch: 0 footprint(s) written"}},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Label);
        const auto Result = Host(Case.Parameters);
        EXPECT_NE(Result.ExitCode, 0) << Result.Output;
        for (const std::string& Line : Case.Lines)
            EXPECT_NE(Result.Output.find(Line), std::string::npos) << Result.Output;
        EXPECT_NE(Result.Output.find("tessaly-host: the command \"BatchPCBLibCreate\" failed"),
                  std::string::npos);
    }
    EXPECT_FALSE(fs::exists(Folder.File("blocker/out")));
}

// Catches errors mixed into the output a script reads, a failure that says only its code, and
// refusals that do not say what a value, a family or a first line should be.
TEST_F(BatchFailureTest, ErrorsGoToStderrAndSayWhatWouldBeAccepted) {
    fs::create_directories(Folder.File("lists"));
    const std::string Parts =
        List({Good, "SO8X,,Acme,MPC8,8,\"1,27\",X,5.8,6.2,0.4,0.9,0.31,0.51,3.0,3.2,4.8,5.0,1.75,0.1,"});
    WriteBytes(Folder.File("lists/sof.csv"), "SOF\nFootprintName\nX\n");
    WriteBytes(Folder.File("lists/blank.csv"), "\nFootprintName\nX\n");
    const auto Result = Host("FileName=" + Folder.File("lists/") + "|OutputFolder=" + Out, true);
    EXPECT_NE(Result.ExitCode, 0) << Result.Output << Result.Errors;
    const std::string Summary =
        "Batch: 1 footprint(s) written into 1 PcbLib file(s); 2 fatal error(s), 2 error(s), 0 warning(s); "
        "report: ";
    EXPECT_NE(Result.Output.find("[Summary] " + Summary), std::string::npos) << Result.Output;
    for (const char* Kind : {"[Error]", "[Fatal Error]", "[Warning]", "tessaly-host:"})
        EXPECT_EQ(Result.Output.find(Kind), std::string::npos) << Kind << "\n" << Result.Output;
    for (const std::string& Line : std::vector<std::string>{
             "[Error] " + Parts +
                 ", Package #2 (SO8X): Invalid quantity \"1,27\" in Real field \"Pitch\": expected a "
                 "length in millimetres, such as 7 or 1.27\n",
             "[Error] " + Parts +
                 ", Package #2 (SO8X): Invalid quantity \"X\" in field \"DensityLevel\": expected M, "
                 "N or L\n",
             "[Fatal Error] " + Folder.File("lists/sof.csv") +
                 ": Unsupported package type \"SOF\"; the first cell "
                 "names the family, one of \"BGA\", \"BQFP\", \"CAN\"",
             "[Fatal Error] " + Folder.File("lists/blank.csv") +
                 ": No package type found in file: its first line "
                 "names the family (such as SOIC) in its first value\n",
             "tessaly-host: the command \"BatchPCBLibCreate\" failed: " + Summary})
        EXPECT_NE(Result.Errors.find(Line), std::string::npos) << Line << "\n" << Result.Errors;
    EXPECT_EQ(Result.Errors.find("[Summary]"), std::string::npos) << Result.Errors;
}

// Catches a comment counted in the report's contents but in no file count, summary or console
// line: the drill a CAN row had reduced is one comment in each.
TEST_F(BatchFailureTest, ACommentCountsAlikeInTheReportSummaryAndConsole) {
    const auto Result = Host("FileName=" + cSource + "/examples/csv/can.csv|OutputFolder=" + Out, true, "0");
    EXPECT_EQ(Result.ExitCode, 0) << Result.Output << Result.Errors;
    EXPECT_EQ(Result.Errors, "");
    for (const std::string& Line :
         std::vector<std::string>{"[Information] " + cSource +
                                      "/examples/csv/can.csv, Package #3 (TO18P254X584X533-3): DrillSize "
                                      "reduced to obtain 0.3 minimum pad clearance\n",
                                  "[Summary] Batch: 11 footprint(s) written into 1 PcbLib file(s); 0 fatal "
                                  "error(s), 0 error(s), 0 "
                                  "warning(s), 1 comment(s); report: "})
        EXPECT_NE(Result.Output.find(Line), std::string::npos) << Line << "\n" << Result.Output;
    std::string Report;
    for (const std::string& File : FilesBelow(Out))
        if (File.ends_with(".html")) Report = FileBytes(Out + "/" + File);
    EXPECT_NE(Report.find("can.csv\"</a><span class=\"meta\"> (1 comment)</span>"), std::string::npos)
        << Report.substr(0, 3000);
}

// Catches warnings that fail a run that did its work, identical warnings repeated for every
// package, unknown names and values taken in silence or echoed whole, a folder named without its separator
// left unread, and a second report of the same minute replacing the first.
TEST_F(BatchFailureTest, WarningsAloneSucceedAndRepeatGroupedOnce) {
    // Fillet goals without their land values, three times: one warning line with its count.
    const std::string Partial = ",,Acme,MPC8,8,1.27,N,5.8,6.2,0.4,0.9,0.31,0.51,3.0,3.2,4.8,5.0,1.75,0.1,";
    std::string Text =
        "SOIC\nFootprintName,FootprintDescription,Manufacturer,ManufPkgCode,PinCount,Pitch,DensityLevel,"
        "Hmin,Hmax,Lmin,Lmax,Bmin,Bmax,Emin,Emax,Dmin,Dmax,Amax,A1min,AbsentPins,JTmin\n";
    for (const char* Name : {"SO8A", "SO8B", "SO8C"}) Text += Name + Partial + ",0.3\n";
    fs::create_directories(Folder.File("lists"));
    WriteBytes(Folder.File("lists/parts.csv"), Text);
    const std::string Parameters = "FileName=" + Folder.File("lists") + "|OutputFolder=" + Out +
                                   "|NamingMethod=eNamingMethod_ByMagic|Colour=Blue|" +
                                   std::string(5000, 'Z') + "=1";
    const auto First = Host(Parameters);
    EXPECT_EQ(First.ExitCode, 0) << First.Output;
    for (const std::string& Line : std::vector<std::string>{
             "[Warning] Unknown parameter \"Colour\" of \"BatchPCBLibCreate\" ignored; the parameters are "
             "\"ConfirmPcbLibDeletion\", \"FootprintMode\"",
             "[Warning] Unknown parameter \"" + std::string(64, 'Z') + "\u2026\" (5000 characters) of",
             "[Warning] Unknown \"NamingMethod\" \"eNamingMethod_ByMagic\": "
             "\"eNamingMethod_InputFile_FootprintName\" "
             "is used; the naming methods are \"eNamingMethod_CurrentPcbLib_FootprintName\"",
             "[Warning] " + Folder.File("lists/parts.csv") +
                 ", 3 packages (Package #1 (SO8A), Package #2 (SO8B), Package #3 (SO8C)): One or more Solder "
                 "Fillet",
             std::string("[Summary] Batch: 3 footprint(s) written into 1 PcbLib file(s); 0 fatal error(s), 0 "
                         "error(s), "
                         "3 warning(s)")})
        EXPECT_NE(First.Output.find(Line), std::string::npos) << Line << "\n" << First.Output;
    EXPECT_EQ(First.Output.find("Package #1 (SO8A): One or more"), std::string::npos);

    const auto Second = Host(Parameters);
    EXPECT_EQ(Second.ExitCode, 0) << Second.Output;
    int Reports = 0;
    for (const std::string& File : FilesBelow(Out)) Reports += File.rfind("Tessaly - Batch Report ", 0) == 0;
    EXPECT_EQ(Reports, 2) << ::testing::PrintToString(FilesBelow(Out));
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

// Catches lists whose names differ only in letter case, both matched by a pattern, put into one
// library named after one of them, and one list's errors printed and reported under the other's
// name: each list makes its own library, and every line names the file its row came from.
TEST_F(BatchFailureTest, ListsWhoseNamesDifferOnlyInCaseMakeALibraryEach) {
    fs::create_directories(Folder.File("lists"));
    const std::string Header = cSoicList.substr(0, cSoicList.find('\n', cSoicList.find('\n') + 1) + 1);
    const auto Named = [](const std::string& AName, const std::string& ARow) {
        return AName + ARow.substr(ARow.find(',')) + "\n";
    };
    WriteBytes(Folder.File("lists/soic.csv"), Header + Named("SO8LOW", Good) + Named("SO8LOWT", TurnedRound));
    WriteBytes(Folder.File("lists/SOIC.csv"), Header + Named("SO8UP", Good));
    const auto Result =
        Host("FileName=" + Folder.File("lists/Soic.csv") + "|OutputFolder=" + Out, false, "0");
    EXPECT_NE(Result.ExitCode, 0) << Result.Output;
    std::vector<std::string> Libraries;
    std::string Report;
    for (const std::string& File : FilesBelow(Out))
        if (File.ends_with(".html"))
            Report = FileBytes(Out + "/" + File);
        else
            Libraries.push_back(File);
    EXPECT_EQ(Libraries, (std::vector<std::string>{"SOIC.PcbLib", "soic.PcbLib"}));
    // Each library holds its own list's footprint, and not the other's.
    const std::string Lower = FileBytes(Out + "/soic.PcbLib");
    const std::string Upper = FileBytes(Out + "/SOIC.PcbLib");
    EXPECT_NE(Lower.find("SO8LOW"), std::string::npos);
    EXPECT_EQ(Lower.find("SO8UP"), std::string::npos);
    EXPECT_NE(Upper.find("SO8UP"), std::string::npos);
    EXPECT_EQ(Upper.find("SO8LOW"), std::string::npos);
    EXPECT_NE(Result.Output.find("[Error] " + Folder.File("lists/soic.csv") +
                                 ", Package #2 (SO8LOWT): Invalid range"),
              std::string::npos)
        << Result.Output;
    EXPECT_EQ(Result.Output.find(Folder.File("lists/SOIC.csv") + ", Package #2"), std::string::npos)
        << Result.Output;
    // The report lists both files, the error under the lower-case one's heading.
    const size_t LowerSection =
        Report.find("Errors and Warnings for file \"" + Folder.File("lists/soic.csv"));
    ASSERT_NE(LowerSection, std::string::npos) << Report.substr(0, 3000);
    EXPECT_EQ(Report.find("Errors and Warnings for file \"" + Folder.File("lists/SOIC.csv")),
              std::string::npos);
    EXPECT_NE(Report.find("SO8LOWT", LowerSection), std::string::npos);
    EXPECT_NE(Report.find(Folder.File("lists/SOIC.csv")), std::string::npos);
}

}  // namespace
}  // namespace tessaly
