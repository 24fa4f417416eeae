// Whole batches in the real host program: killed while they replace a library, two at once into
// one folder, stopped by a signal, past the file size limit, adding to the current library, and
// refusing an oversized workbook or list in little memory.
#include <gtest/gtest.h>
#include <locale.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "batch/PackageListFile_BaseType.h"
#include "host/src/PcbLibFormat.h"
#include "host/src/PcbObjects.h"
#include "support/HostTestSupport.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using hostimpl::testing::FileBytes;
using hostimpl::testing::RunProgram;
using hostimpl::testing::TProgramResult;
using hostimpl::testing::TRunningProgram;
using hostimpl::testing::TScratchFolder;
using hostimpl::testing::WriteBytes;

const std::string cSource = TESSALY_SOURCE_DIR;
constexpr int cKilled = 128 + 9;  // the exit code RunProgram gives a program killed by SIGKILL

// A SOIC list of ACount valid SOIC-8 rows named APrefix1, APrefix2 ...
std::string SoicList(const std::string& APrefix, int ACount) {
    std::string Text =
        "SOIC\nFootprintName,FootprintDescription,Manufacturer,ManufPkgCode,QuenrowCode,PCBLibrary,"
        "DensityLevel,PinCount,Pitch,Hmin,Hmax,Lmin,Lmax,Bmin,Bmax,Emin,Emax,Dmin,Dmax,Amax,A1min,"
        "AbsentPins\n";
    for (int I = 1; I <= ACount; ++I)
        Text += APrefix + std::to_string(I) +
                ",,Acme,MPC,QC,Lib,N,8,1.27,5.8,6.2,0.4,0.9,0.31,0.51,3.0,3.2,4.8,5.0,1.75,0.1,\n";
    return Text;
}

std::vector<std::string> ComponentNames(const std::string& ALibraryFile) {
    std::vector<std::string> Names;
    const auto Library = hostimpl::LoadPcbLibFile(ALibraryFile);
    for (const auto& Component : Library->Components()) Names.push_back(Component->GetState_Pattern());
    return Names;
}

std::vector<std::string> FilesIn(const std::string& AFolder) {
    std::vector<std::string> Files;
    for (const auto& Entry : fs::directory_iterator(AFolder))
        Files.push_back(Entry.path().filename().string());
    std::sort(Files.begin(), Files.end());
    return Files;
}

std::vector<std::string> Names(const std::string& APrefix, int ACount) {
    std::vector<std::string> Result;
    for (int I = 1; I <= ACount; ++I) Result.push_back(APrefix + std::to_string(I));
    return Result;
}

// The files whose names start with "." in AFolder: what a run left beside its libraries.
std::vector<std::string> HiddenFilesIn(const std::string& AFolder) {
    std::vector<std::string> Hidden;
    for (const std::string& Name : FilesIn(AFolder))
        if (Name.front() == '.') Hidden.push_back(Name);
    return Hidden;
}

std::vector<std::string> ReportsIn(const std::string& AFolder) {
    std::vector<std::string> Reports;
    for (const std::string& Name : FilesIn(AFolder))
        if (Name.rfind("Tessaly - Batch Report ", 0) == 0) Reports.push_back(Name);
    return Reports;
}

class BatchProgramTest : public ::testing::Test {
protected:
    std::map<std::string, std::string> Environment(const std::string& AKillAt = "",
                                                   const std::string& AWaitAt = "") const {
        return {{"TESSALY_PLUGIN", TESSALY_PLUGIN_FILE},
                {"TESSALY_CONFIG_DIR", Folder.File("config")},
                {"TESSALY_TEST_MODE", "1"},
                {"DISPLAY", ""},
                {"WAYLAND_DISPLAY", ""},
                {"TESSALY_TEST_KILL_AT", AKillAt},
                {"TESSALY_TEST_WAIT_AT", AWaitAt},
                {"TESSALY_TEST_WAIT_FILE", Go}};
    }
    TProgramResult Host(const std::vector<std::string>& AArgs, const std::string& AKillAt = "") {
        return RunProgram(TESSALY_HOST_EXE, AArgs, Environment(AKillAt));
    }
    std::vector<std::string> BatchArgs(const std::string& AParameters, const std::string& AList = "") const {
        return {"BatchPCBLibCreate",
                "FileName=" + (AList.empty() ? List : AList) + "|OutputFolder=" + Out + "|" + AParameters};
    }
    TProgramResult Batch(const std::string& AParameters, const std::string& AKillAt = "") {
        return Host(BatchArgs(AParameters), AKillAt);
    }
    // A batch under a file size limit of 4 kB (ulimit -f) that holds for the host alone: its
    // stdout and stderr go on through pipes, which no such limit holds, to the files that keep
    // them. SIGXFSZ keeps its default, which ends the process: the run itself must ignore it.
    TProgramResult BatchUnderFileSizeLimit(const std::string& AParameters) {
        std::vector<std::string> Args = {
            "-c",
            "set -o pipefail; { ( ulimit -f 4; exec \"$0\" \"$@\" ) 2>&1 1>&3 3>&- | cat >&2; } 3>&1 | cat",
            TESSALY_HOST_EXE};
        for (const std::string& Arg : BatchArgs(AParameters)) Args.push_back(Arg);
        return RunProgram("/bin/bash", Args, Environment(), true);
    }
    // A batch that stands at AWaitAt, once there, until Release.
    std::unique_ptr<TRunningProgram> StartBatch(const std::vector<std::string>& AArgs,
                                                const std::string& AWaitAt) {
        auto Program = std::make_unique<TRunningProgram>(TESSALY_HOST_EXE, AArgs, Environment("", AWaitAt));
        EXPECT_TRUE(Program->Makes(Go + ".reached")) << "the run never reached " << AWaitAt;
        return Program;
    }
    void Release() const { WriteBytes(Go, ""); }

    TScratchFolder Folder;
    const std::string List = Folder.File("lib.csv");
    const std::string Out = Folder.File("out");
    const std::string Library = Out + "/lib.PcbLib";
    const std::string Go = Folder.File("go");  // the file a waiting run waits for
};

// Catches a kill while a library is replaced leaving no library, half of one or a mix at its path,
// and the next run leaving what the killed one left behind: at each point the path holds the whole
// old library or the whole new one, and a rerun leaves the new library and its report only.
TEST_F(BatchProgramTest, AKilledReplacementLeavesTheOldOrTheNewLibrary) {
    constexpr int cRows = 40;
    WriteBytes(List, SoicList("Old", cRows));
    ASSERT_EQ(Batch("ReportEnabled=False").ExitCode, 0);
    const std::string Old = FileBytes(Library);
    ASSERT_EQ(ComponentNames(Library), Names("Old", cRows));

    const struct {
        const char* Point;
        const char* Expected;  // the library at the path after the kill
    } Points[] = {
        {"save-written", "Old"},   // the replacement's save is whole but not yet renamed over the library
        {"library-saved", "New"},  // renamed, before anything else happened
    };
    WriteBytes(List, SoicList("New", cRows));
    for (const auto& Point : Points) {
        SCOPED_TRACE(Point.Point);
        fs::remove_all(Out);
        fs::create_directories(Out);
        WriteBytes(Library, Old);

        const TProgramResult Killed = Batch("ReportEnabled=False", Point.Point);
        ASSERT_EQ(Killed.ExitCode, cKilled) << Killed.Output;
        EXPECT_EQ(ComponentNames(Library), Names(Point.Expected, cRows));
        if (std::string(Point.Expected) == "Old") {
            EXPECT_EQ(FileBytes(Library), Old);
        }

        const TProgramResult Rerun = Batch("OpenReport=False");
        ASSERT_EQ(Rerun.ExitCode, 0) << Rerun.Output;
        EXPECT_EQ(ComponentNames(Library), Names("New", cRows));
        const std::vector<std::string> Files = FilesIn(Out);
        ASSERT_EQ(Files.size(), 2u) << ::testing::PrintToString(Files);
        EXPECT_EQ(Files[0].rfind("Tessaly - Batch Report ", 0), 0u) << Files[0];
        EXPECT_EQ(Files[1], "lib.PcbLib");
        // What the killed run left is named by its library, in the console and the report.
        if (std::string(Point.Point) == "save-written") {
            const std::string Note = "An earlier run was interrupted while saving the PcbLib \"" + Library +
                                     "\" and left a complete copy of it beside it; the copy was removed";
            EXPECT_NE(Rerun.Output.find(Note), std::string::npos) << Rerun.Output;
            EXPECT_NE(FileBytes(Out + "/" + Files[0]).find(Note), std::string::npos);
        }
    }
}

// Catches a list written with a decimal comma refused where the user's separator is a comma (every
// length of it), the comma read where the separator is a point, and a list with points read
// otherwise under a comma locale: under de_DE the quoted "1,27" list makes the very library the
// "1.27" list makes.
TEST_F(BatchProgramTest, AListReadsWithTheUsersDecimalSeparator) {
    const locale_t German = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(nullptr));
    if (German == static_cast<locale_t>(nullptr))
        GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed (Debian: locales-all)";
    freelocale(German);
    const std::string Header =
        "SOIC\nFootprintName,FootprintDescription,PCBLibrary,DensityLevel,PinCount,Pitch,Hmin,Hmax,Lmin,Lmax,"
        "Bmin,Bmax,Emin,Emax,"
        "Dmin,Dmax,Amax,A1min,AbsentPins\n";
    // One list name for both: the library is named after it.
    fs::create_directories(Folder.File("p"));
    fs::create_directories(Folder.File("c"));
    const std::string Points = Folder.File("p/lib.csv");
    const std::string Commas = Folder.File("c/lib.csv");
    WriteBytes(Points, Header + "SO8,,lib,N,8,1.27,5.8,6.2,0.4,0.9,0.31,0.51,3.8,4.0,4.8,5.0,1.75,0.1,\n");
    WriteBytes(Commas, Header +
                           "SO8,,lib,N,8,\"1,27\",\"5,8\",\"6,2\",\"0,4\",\"0,9\",\"0,31\",\"0,51\","
                           "\"3,8\",\"4,0\",\"4,8\",\"5,0\",\"1,75\",\"0,1\",\n");
    const auto Run = [this](const std::string& AList, const std::string& AFolder,
                            const std::string& ALocale) {
        std::map<std::string, std::string> Variables = Environment();
        Variables["LC_ALL"] = ALocale;
        return RunProgram(TESSALY_HOST_EXE,
                          {"BatchPCBLibCreate", "FileName=" + AList + "|OutputFolder=" + AFolder +
                                                    "|NamingMethod=eNamingMethod_InputFile_FootprintName"
                                                    "|ReportEnabled=False"},
                          Variables);
    };
    const TProgramResult FromPoints = Run(Points, Folder.File("p/out"), "de_DE.UTF-8");
    ASSERT_EQ(FromPoints.ExitCode, 0) << FromPoints.Output;
    const TProgramResult FromCommas = Run(Commas, Folder.File("c/out"), "de_DE.UTF-8");
    ASSERT_EQ(FromCommas.ExitCode, 0) << FromCommas.Output;
    EXPECT_EQ(FileBytes(Folder.File("c/out/lib.PcbLib")), FileBytes(Folder.File("p/out/lib.PcbLib")));
    EXPECT_EQ(ComponentNames(Folder.File("c/out/lib.PcbLib")), std::vector<std::string>{"SO8"});

    const TProgramResult Refused = Run(Commas, Folder.File("c/refused"), "C");
    EXPECT_NE(Refused.ExitCode, 0);
    EXPECT_NE(Refused.Output.find("Invalid quantity \"1,27\" in Real field \"Pitch\""), std::string::npos)
        << Refused.Output;
}

// Catches two runs into one folder deleting each other's files or both claiming a library that
// holds one run's footprints: while one run writes the folder (here standing in the middle of the
// library that replaces the old one), a second one writes nothing there, says which folder is in
// use and fails; the first one's library and summary are whole, and each run has a report of its
// own.
TEST_F(BatchProgramTest, ASecondRunIntoAFolderInUseWritesNothing) {
    constexpr int cRows = 300;
    WriteBytes(List, SoicList("Old", 2));
    ASSERT_EQ(Batch("ReportEnabled=False").ExitCode, 0);
    const std::string First = Folder.File("a/lib.csv");
    const std::string Second = Folder.File("b/lib.csv");
    fs::create_directories(Folder.File("a"));
    fs::create_directories(Folder.File("b"));
    WriteBytes(First, SoicList("A", cRows));
    WriteBytes(Second, SoicList("B", cRows));

    auto Running = StartBatch(BatchArgs("OpenReport=False", First), "footprint-made");
    const std::vector<std::string> Hidden = HiddenFilesIn(Out);
    const TProgramResult Refused = Host(BatchArgs("OpenReport=False", Second));
    EXPECT_NE(Refused.ExitCode, 0) << Refused.Output;
    EXPECT_NE(Refused.Output.find("another batch run is writing into the folder \"" + Out + "\""),
              std::string::npos)
        << Refused.Output;
    EXPECT_NE(Refused.Output.find("Batch: 0 footprint(s) written"), std::string::npos) << Refused.Output;
    EXPECT_EQ(HiddenFilesIn(Out), Hidden);
    EXPECT_EQ(ComponentNames(Library), Names("Old", 2));

    Release();
    const TProgramResult Finished = Running->Wait();
    EXPECT_EQ(Finished.ExitCode, 0) << Finished.Output;
    EXPECT_NE(Finished.Output.find("Batch: " + std::to_string(cRows) + " footprint(s) written"),
              std::string::npos)
        << Finished.Output;
    EXPECT_EQ(ComponentNames(Library), Names("A", cRows));
    EXPECT_TRUE(HiddenFilesIn(Out).empty()) << ::testing::PrintToString(FilesIn(Out));
    EXPECT_EQ(ReportsIn(Out).size(), 2u) << ::testing::PrintToString(FilesIn(Out));
}

// Catches TERM and Ctrl+C ending a run without a word, a report or its temporary files gone: the
// run finishes the library in hand, writes no other, writes the report, says "stopped" and fails.
TEST_F(BatchProgramTest, ASignalStopsTheRunAfterTheLibraryInHand) {
    const std::string Lists = Folder.File("lists");
    fs::create_directories(Lists);
    WriteBytes(Lists + "/a.csv", SoicList("A", 5));
    WriteBytes(Lists + "/b.csv", SoicList("B", 5));
    for (const int Signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(Signal);
        fs::remove_all(Out);
        fs::remove(Go);
        fs::remove(Go + ".reached");
        auto Running = StartBatch(BatchArgs("OpenReport=False", Lists + "/"), "library-saved");
        ASSERT_EQ(kill(Running->Pid(), Signal), 0);
        Release();
        const TProgramResult Stopped = Running->Wait();
        EXPECT_EQ(Stopped.ExitCode, 1) << Stopped.Output;
        EXPECT_NE(Stopped.Output.find("Batch stopped: 5 footprint(s) written into 1 PcbLib file(s)"),
                  std::string::npos)
            << Stopped.Output;
        // The host heard of the stop too.
        EXPECT_NE(Stopped.Output.find("tessaly-host: stopped by SIG"), std::string::npos) << Stopped.Output;
        EXPECT_EQ(ComponentNames(Out + "/a.PcbLib"), Names("A", 5));
        EXPECT_FALSE(fs::exists(Out + "/b.PcbLib"));
        EXPECT_TRUE(HiddenFilesIn(Out).empty()) << ::testing::PrintToString(FilesIn(Out));
        const std::vector<std::string> Reports = ReportsIn(Out);
        ASSERT_EQ(Reports.size(), 1u) << ::testing::PrintToString(FilesIn(Out));
        EXPECT_NE(FileBytes(Out + "/" + Reports[0]).find("Not generated: the run was stopped"),
                  std::string::npos);
    }
}

// Catches a batch that replaces a library another process has open (which that process's save
// would then overwrite), or does so without a word.
TEST_F(BatchProgramTest, ABatchLeavesALibraryAnotherProcessHoldsWhole) {
    WriteBytes(List, SoicList("Old", 2));
    ASSERT_EQ(Batch("ReportEnabled=False").ExitCode, 0);
    const std::string Bytes = FileBytes(Library);
    // Another host holds it open, adding a batch's footprints to it, and waits where the batch
    // replaces the library it writes.
    const std::string Other = Folder.File("other.csv");
    WriteBytes(Other, SoicList("Other", 1));
    auto Holder = StartBatch(
        {"--open", Library, "BatchPCBLibCreate",
         "FileName=" + Other + "|OutputFolder=" + Folder.File("elsewhere") + "|ReportEnabled=False"},
        "library-saved");
    WriteBytes(List, SoicList("New", 2));
    const TProgramResult Refused = Batch("ReportEnabled=False");
    EXPECT_NE(Refused.ExitCode, 0) << Refused.Output;
    EXPECT_NE(Refused.Output.find("[Locked File] lib.PcbLib is used by "), std::string::npos)
        << Refused.Output;
    EXPECT_NE(Refused.Output.find("The PcbLib \"" + Library + "\" is used by "), std::string::npos)
        << Refused.Output;
    EXPECT_EQ(FileBytes(Library), Bytes);
    EXPECT_TRUE(HiddenFilesIn(Out).empty()) << ::testing::PrintToString(FilesIn(Out));
    Release();
    Holder->Wait();
    EXPECT_EQ(FilesIn(Out), std::vector<std::string>{"lib.PcbLib"});
}

// Catches a host that adds to a library while a batch replaces it, and then saves the old
// footprints with its own over the batch's: it cannot save, says why, and fails.
TEST_F(BatchProgramTest, AHostCannotSaveALibraryABatchIsReplacing) {
    WriteBytes(List, SoicList("Old", 2));
    ASSERT_EQ(Batch("ReportEnabled=False").ExitCode, 0);
    WriteBytes(List, SoicList("New", 3));
    auto Replacing = StartBatch(BatchArgs("ReportEnabled=False"), "footprint-made");
    const std::string Added = Folder.File("added.csv");
    WriteBytes(Added, SoicList("Added", 1));
    const TProgramResult Adding =
        Host({"--open", Library, "--save", "BatchPCBLibCreate",
              "FileName=" + Added +
                  "|NamingMethod=eNamingMethod_CurrentPcbLib_FootprintName|ReportEnabled=False"});
    EXPECT_NE(Adding.ExitCode, 0) << Adding.Output;
    EXPECT_NE(Adding.Output.find("You will not be able to save your changes"), std::string::npos)
        << Adding.Output;
    EXPECT_NE(Adding.Output.find("\"" + Library + "\" could not be saved"), std::string::npos)
        << Adding.Output;
    Release();
    EXPECT_EQ(Replacing->Wait().ExitCode, 0);
    EXPECT_EQ(ComponentNames(Library), Names("New", 3));
    EXPECT_TRUE(HiddenFilesIn(Out).empty()) << ::testing::PrintToString(FilesIn(Out));
}

// Catches a file size limit (ulimit -f) ending the run at once with SIGXFSZ, and a failed save
// named by a hidden file rather than the library: the save that passes the limit fails with a
// message naming the library and each of its rows, nothing is left half-written, an existing
// library stays as it was, and the run fails.
TEST_F(BatchProgramTest, AFileSizeLimitIsAMessage) {
    for (const bool Existing : {false, true}) {
        SCOPED_TRACE(Existing);
        fs::remove_all(Out);
        if (Existing) {
            WriteBytes(List, SoicList("Old", 1));
            ASSERT_EQ(Batch("ReportEnabled=False").ExitCode, 0);
        }
        const std::string Before = Existing ? FileBytes(Library) : std::string();
        WriteBytes(List, SoicList("Big", 40));
        const TProgramResult Result = BatchUnderFileSizeLimit("ReportEnabled=False");
        EXPECT_EQ(Result.ExitCode, 1) << Result.Errors;
        EXPECT_NE(Result.Errors.find("Cannot write \"" + Library + "\": File too large"), std::string::npos)
            << Result.Errors;
        EXPECT_EQ(Result.Errors.find(".tsy-"), std::string::npos) << Result.Errors;
        // Each row is named, though the run let it go once its footprint was made.
        for (const std::string& Name : Names("Big", 40))
            EXPECT_NE(Result.Errors.find("(" + Name + "): The PcbLib \"" + Library + "\" could not be saved"),
                      std::string::npos)
                << Name;
        EXPECT_EQ(FilesIn(Out),
                  Existing ? std::vector<std::string>{"lib.PcbLib"} : std::vector<std::string>{})
            << ::testing::PrintToString(FilesIn(Out));
        if (Existing) {
            EXPECT_EQ(FileBytes(Library), Before);
        }
    }
}

// The lines of a program's output.
std::vector<std::string> LinesOf(const std::string& AText) {
    std::vector<std::string> Lines;
    for (size_t Start = 0; Start < AText.size();) {
        const size_t End = std::min(AText.find('\n', Start), AText.size());
        Lines.push_back(AText.substr(Start, End - Start));
        Start = End + 1;
    }
    return Lines;
}

// The place of the first line from AFrom on that holds AText, or npos.
size_t LineWith(const std::vector<std::string>& ALines, const std::string& AText, size_t AFrom = 0) {
    for (size_t I = AFrom; I < ALines.size(); ++I)
        if (ALines[I].find(AText) != std::string::npos) return I;
    return std::string::npos;
}

// Catches a library or report that fails late in a run taking the run's messages and summary with
// it (the command "stopped on an error", no more), or failing without the system's reason: under
// a file size limit every row's line and the summary are said, and then each failure, naming its
// file and why; the run's last line says why it failed, it exits 1, and the old library stays.
TEST_F(BatchProgramTest, ALateFailureSaysWhyAfterEveryRowAndTheSummary) {
    constexpr int cRows = 40;
    std::string Refused = SoicList("Bad", cRows);
    for (size_t At = Refused.find(",1.27,"); At != std::string::npos; At = Refused.find(",1.27,", At))
        Refused.replace(At, 6, ",abc,");
    const std::string Report =
        "The batch report could not be written to \"" + Out + "/Tessaly - Batch Report ";
    const struct {
        const char* Label;
        std::string List;
        std::string Prefix;  // of each row's name
        std::string RowText;
        std::vector<std::string> Failures;  // the lines after the rows', in order
    } Cases[] = {
        {"the report", Refused, "Bad", "Invalid quantity \"abc\" in Real field \"Pitch\"", {Report}},
        {"a library and the report",
         SoicList("Big", cRows),
         "Big",
         "The PcbLib \"" + Library + "\" could not be saved",
         {"Cannot write \"" + Library + "\": File too large", Report}},  // the host's text
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Label);
        fs::remove_all(Out);
        WriteBytes(List, SoicList("Old", 1));
        ASSERT_EQ(Batch("ReportEnabled=False").ExitCode, 0);
        const std::string Old = FileBytes(Library);
        WriteBytes(List, Case.List);
        const TProgramResult Result = BatchUnderFileSizeLimit("OpenReport=False");
        EXPECT_EQ(Result.ExitCode, 1) << Result.Errors;
        const std::vector<std::string> Errors = LinesOf(Result.Errors);
        size_t Last = 0;
        for (const std::string& Name : Names(Case.Prefix, cRows)) {
            const size_t Line = LineWith(Errors, "(" + Name + "): " + Case.RowText);
            EXPECT_NE(Line, std::string::npos) << Name << "\n" << Result.Errors;
            if (Line != std::string::npos) Last = std::max(Last, Line);
        }
        EXPECT_NE(Result.Output.find("[Summary] Batch: 0 footprint(s) written into 0 PcbLib file(s); 0 fatal "
                                     "error(s), "),
                  std::string::npos)
            << Result.Output;
        for (const std::string& Failure : Case.Failures) {
            Last = LineWith(Errors, Failure, Last + 1);
            ASSERT_NE(Last, std::string::npos) << Failure << "\n" << Result.Errors;
        }
        EXPECT_TRUE(Errors[Last].starts_with("[Error] " + Report)) << Errors[Last];
        EXPECT_TRUE(Errors[Last].ends_with(".xml\": File too large")) << Errors[Last];
        ASSERT_EQ(Last + 2, Errors.size()) << Result.Errors;
        EXPECT_EQ(Errors.back(), "tessaly-host: the command \"BatchPCBLibCreate\" failed: " +
                                     Errors[Last].substr(std::string("[Error] ").size()) + " (0x8000FFFF)");
        EXPECT_EQ(FileBytes(Library), Old);
        EXPECT_EQ(FilesIn(Out), std::vector<std::string>{"lib.PcbLib"});
    }
}

// Catches a library or report that cannot be written into the output folder failing without the
// system's reason: each names its file and "Permission denied" after the rows and the summary.
// Root, whom no mode keeps out, runs the host without its capabilities.
TEST_F(BatchProgramTest, AnOutputFolderTheUserMayNotWriteIsNamedWithTheReason) {
    const bool Root = ::geteuid() == 0;
    if (Root && !fs::exists("/usr/bin/setpriv"))
        GTEST_SKIP() << "root, whom no folder mode keeps out, needs setpriv to run the host without its "
                        "capabilities";
    WriteBytes(List, SoicList("A", 2));
    fs::create_directories(Out);
    fs::permissions(Out, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    std::vector<std::string> Args = BatchArgs("OpenReport=False");
    std::string Program = TESSALY_HOST_EXE;
    if (Root) {
        Program = "/usr/bin/setpriv";
        Args.insert(Args.begin(), {"--bounding-set=-all", "--inh-caps=-all", TESSALY_HOST_EXE});
    }
    const TProgramResult Result = RunProgram(Program, Args, Environment(), true);
    fs::permissions(Out, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(Result.ExitCode, 1) << Result.Errors;
    const std::vector<std::string> Errors = LinesOf(Result.Errors);
    const size_t Row = LineWith(Errors, "(A2): The PcbLib \"" + Library + "\" could not be saved");
    ASSERT_NE(Row, std::string::npos) << Result.Errors;
    const size_t Saved = LineWith(Errors, "\"" + Library + "\": Permission denied", Row + 1);
    EXPECT_NE(Saved, std::string::npos) << Result.Errors;
    const size_t Report =
        LineWith(Errors, "[Error] The batch report could not be written to \"" + Out, Row + 1);
    ASSERT_NE(Report, std::string::npos) << Result.Errors;
    EXPECT_TRUE(Errors[Report].ends_with(".xml\": Permission denied")) << Errors[Report];
    EXPECT_EQ(Report + 2, Errors.size()) << Result.Errors;
    EXPECT_TRUE(FilesIn(Out).empty()) << ::testing::PrintToString(FilesIn(Out));
}

// Catches a stop in the middle of a library putting the footprints made so far in place of a
// whole library: a TERM while the library that replaces an existing one is being filled leaves
// the old library as it was, and its rows say they were not generated.
TEST_F(BatchProgramTest, ASignalInTheMiddleOfALibraryKeepsTheOldOne) {
    WriteBytes(List, SoicList("Old", 3));
    ASSERT_EQ(Batch("ReportEnabled=False").ExitCode, 0);
    const std::string Old = FileBytes(Library);
    WriteBytes(List, SoicList("New", 5));
    auto Running = StartBatch(BatchArgs("ReportEnabled=False"), "footprint-made");  // after New1
    ASSERT_EQ(kill(Running->Pid(), SIGTERM), 0);
    Release();
    const TProgramResult Stopped = Running->Wait();
    EXPECT_EQ(Stopped.ExitCode, 1) << Stopped.Output;
    EXPECT_NE(Stopped.Output.find("Batch stopped: 0 footprint(s) written into 0 PcbLib file(s)"),
              std::string::npos)
        << Stopped.Output;
    EXPECT_NE(Stopped.Output.find("The PcbLib \"" + Library + "\" was kept as it was: the run was stopped"),
              std::string::npos)
        << Stopped.Output;
    EXPECT_NE(Stopped.Output.find("5 packages (Package #1 (New1), Package #2 (New2), Package #3 (New3) and 2 "
                                  "more): Not generated: the run was stopped"),
              std::string::npos)
        << Stopped.Output;
    EXPECT_EQ(FileBytes(Library), Old);
    EXPECT_EQ(FilesIn(Out), std::vector<std::string>{"lib.PcbLib"});
}

// Catches the report's working file left in the temporary folder (or anywhere) by a run killed
// while it writes the report: nothing but the libraries and the report's place remain.
TEST_F(BatchProgramTest, AKilledReportLeavesNoWorkingFile) {
    const std::string Temporary = Folder.File("tmp");
    fs::create_directories(Temporary);
    WriteBytes(List, SoicList("A", 3));
    auto Killed = Environment("report-written");
    Killed["TMPDIR"] = Temporary;
    const TProgramResult Result = RunProgram(TESSALY_HOST_EXE, BatchArgs("OpenReport=False"), Killed);
    ASSERT_EQ(Result.ExitCode, cKilled) << Result.Output;
    EXPECT_EQ(FilesIn(Temporary), std::vector<std::string>{});
    EXPECT_TRUE(HiddenFilesIn(Out).empty()) << ::testing::PrintToString(FilesIn(Out));
    // Nor an empty report under its name, which would push the next report of the minute aside.
    EXPECT_EQ(ReportsIn(Out), std::vector<std::string>{});
    ASSERT_EQ(Batch("OpenReport=False").ExitCode, 0);
    const std::vector<std::string> Reports = ReportsIn(Out);
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0].find("(2)"), std::string::npos) << Reports[0];
}

// Catches a report that holds its name before it is whole (an empty file to anyone who looks, and
// the name taken from a run that finishes first): while one run's report is written, no report is
// there under any name; another run meanwhile gets a name of its own, and each report is whole.
TEST_F(BatchProgramTest, AReportIsNamedOnlyWhenWhole) {
    WriteBytes(List, SoicList("A", 2));
    auto Writing = StartBatch(BatchArgs("OpenReport=False"), "report-written");
    EXPECT_EQ(ReportsIn(Out), std::vector<std::string>{});
    const TProgramResult Other = Batch("OpenReport=False");
    EXPECT_EQ(Other.ExitCode, 0) << Other.Output;
    Release();
    EXPECT_EQ(Writing->Wait().ExitCode, 0);
    const std::vector<std::string> Reports = ReportsIn(Out);
    ASSERT_EQ(Reports.size(), 2u) << ::testing::PrintToString(FilesIn(Out));
    for (const std::string& Report : Reports)
        EXPECT_NE(FileBytes(Out + "/" + Report).find("</report>"), std::string::npos) << Report;
}

// Catches the host's unfinished file of a killed save of the current library staying beside it for
// good: the next save of that library removes it and says so.
TEST_F(BatchProgramTest, TheNextSaveOfALibraryRemovesWhatAKilledSaveLeft) {
    WriteBytes(List, SoicList("Added", 2));
    const std::string Current = Folder.File("current.PcbLib");
    const std::vector<std::string> Args = {
        "--open", Current, "--save", "BatchPCBLibCreate",
        "FileName=" + List + "|NamingMethod=eNamingMethod_CurrentPcbLib_FootprintName|ReportEnabled=False"};
    ASSERT_EQ(Host(Args, "save-written").ExitCode, cKilled);
    const std::vector<std::string> Left = HiddenFilesIn(Folder.Path());
    ASSERT_EQ(Left.size(), 1u) << ::testing::PrintToString(FilesIn(Folder.Path()));

    const TProgramResult Saved = Host(Args);
    EXPECT_EQ(Saved.ExitCode, 0) << Saved.Output;
    EXPECT_NE(
        Saved.Output.find("[Warning] An earlier run was interrupted while saving the PcbLib \"" + Current +
                          "\" and left a complete copy of it beside it; the copy was removed"),
        std::string::npos)
        << Saved.Output;
    EXPECT_TRUE(HiddenFilesIn(Folder.Path()).empty()) << ::testing::PrintToString(FilesIn(Folder.Path()));
    EXPECT_EQ(ComponentNames(Current), Names("Added", 2));
}

// Catches what a killed run left in a folder (the complete copy of a library it was saving and
// that library's lock file) outliving the next run into that folder because that run writes
// another library: it removes both, and names the library they belonged to.
TEST_F(BatchProgramTest, TheNextRunIntoAFolderRemovesWhatAKilledRunLeftOfAnyLibrary) {
    WriteBytes(List, SoicList("Old", 2));
    ASSERT_EQ(Batch("ReportEnabled=False", "save-written").ExitCode, cKilled);
    ASSERT_EQ(FilesIn(Out).size(), 2u) << ::testing::PrintToString(FilesIn(Out));  // the copy, the lock file

    const std::string Other = Folder.File("other.csv");
    WriteBytes(Other, SoicList("Other", 1));
    const TProgramResult Next = Host(BatchArgs("OpenReport=False", Other));
    EXPECT_EQ(Next.ExitCode, 0) << Next.Output;
    const std::vector<std::string> Files = FilesIn(Out);
    ASSERT_EQ(Files.size(), 2u) << ::testing::PrintToString(Files);
    EXPECT_EQ(Files[0].rfind("Tessaly - Batch Report ", 0), 0u) << Files[0];
    EXPECT_EQ(Files[1], "other.PcbLib");
    for (const std::string& Note :
         {"An earlier run was interrupted while saving the PcbLib \"" + Library +
              "\" and left a complete copy of it beside it; the copy was removed",
          "An earlier run ended while it had the PcbLib \"" + Library +
              "\" open and left its lock file beside it; the lock file was removed"}) {
        EXPECT_NE(Next.Output.find(Note), std::string::npos) << Next.Output;
        EXPECT_NE(FileBytes(Out + "/" + Files[0]).find(Note), std::string::npos) << Note;
    }
}

// Catches footprints added to the current library that nothing saves and nothing mentions: the
// host says the library is unsaved and fails the run, and with --save writes it.
TEST_F(BatchProgramTest, ACurrentLibraryBatchIsSavedOrSaidToBeUnsaved) {
    WriteBytes(List, SoicList("Added", 2));
    const std::string Current = Folder.File("current.PcbLib");
    const std::string Parameters =
        "FileName=" + List + "|NamingMethod=eNamingMethod_CurrentPcbLib_FootprintName|ReportEnabled=False";

    // The batch's summary is true whatever the host does after it: added, not written.
    const std::string Added =
        "Batch: 2 footprint(s) added to the open PcbLib \"" + Current + "\", left for the host to save;";
    const TProgramResult Unsaved = Host({"--open", Current, "BatchPCBLibCreate", Parameters});
    EXPECT_NE(Unsaved.ExitCode, 0) << Unsaved.Output;
    EXPECT_NE(Unsaved.Output.find("\"" + Current + "\" was changed but not saved"), std::string::npos)
        << Unsaved.Output;
    EXPECT_NE(Unsaved.Output.find(Added), std::string::npos) << Unsaved.Output;
    EXPECT_EQ(Unsaved.Output.find("written into"), std::string::npos) << Unsaved.Output;
    EXPECT_FALSE(fs::exists(Current));

    const TProgramResult Saved = Host({"--open", Current, "--save", "BatchPCBLibCreate", Parameters});
    EXPECT_EQ(Saved.ExitCode, 0) << Saved.Output;
    EXPECT_NE(Saved.Output.find("Saved \"" + Current + "\""), std::string::npos) << Saved.Output;
    EXPECT_EQ(Saved.Output.find("not saved"), std::string::npos) << Saved.Output;
    EXPECT_NE(Saved.Output.find(Added), std::string::npos) << Saved.Output;
    EXPECT_EQ(ComponentNames(Current), Names("Added", 2));

    // A second batch adds to what the first one saved.
    WriteBytes(List, SoicList("More", 1));
    ASSERT_EQ(Host({"--save", "--open", Current, "BatchPCBLibCreate", Parameters}).ExitCode, 0);
    EXPECT_EQ(ComponentNames(Current), (std::vector<std::string>{"Added1", "Added2", "More1"}));
}

// Catches a link in the output folder replaced by a file of the batch's, the library it leads to
// left as it was: the batch writes the library the link names, and the link stays; a link that
// leads out of the output folder is still refused, and what it leads to untouched.
TEST_F(BatchProgramTest, ABatchWritesThroughALinkInsideItsOutputFolder) {
    WriteBytes(List, SoicList("Old", 1));
    ASSERT_EQ(Batch("ReportEnabled=False").ExitCode, 0);
    fs::create_directories(Out + "/sub");
    fs::rename(Library, Out + "/sub/real.PcbLib");
    fs::create_symlink("sub/real.PcbLib", Library);

    WriteBytes(List, SoicList("New", 2));
    const TProgramResult Result = Batch("ReportEnabled=False");
    EXPECT_EQ(Result.ExitCode, 0) << Result.Output;
    ASSERT_TRUE(fs::is_symlink(Library));
    EXPECT_EQ(fs::read_symlink(Library), "sub/real.PcbLib");
    EXPECT_EQ(ComponentNames(Out + "/sub/real.PcbLib"), Names("New", 2));

    const std::string Outside = Folder.File("outside.PcbLib");
    WriteBytes(Outside, "the user's own file");
    fs::remove(Library);
    fs::create_symlink(Outside, Library);
    const TProgramResult Refused = Batch("ReportEnabled=False");
    EXPECT_NE(Refused.ExitCode, 0) << Refused.Output;
    EXPECT_NE(Refused.Output.find("is a link that leads outside the output folder"), std::string::npos)
        << Refused.Output;
    EXPECT_TRUE(fs::is_symlink(Library));
    EXPECT_EQ(FileBytes(Outside), "the user's own file");
}

// Catches a workbook whose sheet claims 65,536 x 256 cells taking hundreds of megabytes before it
// is refused: the host, its workbook child included, stays under 100 MB.
TEST_F(BatchProgramTest, AnOversizedWorkbookIsRefusedInLittleMemory) {
    const TProgramResult Result =
        Host({"BatchPCBLibCreate", "FileName=" + cSource +
                                       "/tests/batch/fixtures/oversized.xls|OutputFolder=" + Out +
                                       "|ReportEnabled=False"});
    EXPECT_NE(Result.Output.find("0 footprint(s) written into 0 PcbLib file(s); 1 fatal error(s)"),
              std::string::npos)
        << Result.Output;
    EXPECT_LT(Result.PeakKilobytes, 100 * 1024);
}

// Catches a Windows-1252 list decoded whole while its bytes are still held (up to three bytes a
// byte, the copy grown as it is decoded): a list of just under 64 MB whose descriptions are all
// dashes (0x96, three bytes each in UTF-8) is refused, naming the file, in about the memory that
// an ASCII list of the same size is refused in.
TEST_F(BatchProgramTest, AWindows1252ListIsRefusedInTheMemoryOfAnAsciiOne) {
    const auto PeakRefusing = [this](char AFill) {
        std::string Text = SoicList("", 0);
        const std::string Row =
            "SO," + std::string(4000, AFill) +
            ",Acme,MPC,QC,Lib,N,8,1.27,5.8,6.2,0.4,0.9,0.31,0.51,3.0,3.2,4.8,5.0,1.75,0.1,\n";
        while (Text.size() + Row.size() <= kMaxCsvListFileBytes) Text += Row;
        WriteBytes(List, Text);
        const TProgramResult Result = Batch("ReportEnabled=False");
        EXPECT_NE(Result.Output.find("[Fatal Error] " + List + ": File \"" + List +
                                     "\" holds more values than a package list may"),
                  std::string::npos)
            << Result.Output;
        return Result.PeakKilobytes;
    };
    const long Ascii = PeakRefusing('x');
    const long Windows1252 = PeakRefusing('\x96');
    EXPECT_LT(Windows1252, Ascii * 6 / 5) << "ASCII: " << Ascii << " kB";
}

}  // namespace
}  // namespace tessaly
