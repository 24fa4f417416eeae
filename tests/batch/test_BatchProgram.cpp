// Whole batches in the real host program: killed while they replace a library, adding to the
// current library, and reading an oversized workbook.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "host/src/PcbLibFormat.h"
#include "host/src/PcbObjects.h"
#include "support/HostTestSupport.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using hostimpl::testing::FileBytes;
using hostimpl::testing::RunProgram;
using hostimpl::testing::TProgramResult;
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

class BatchProgramTest : public ::testing::Test {
protected:
    TProgramResult Host(const std::vector<std::string>& AArgs, const std::string& AKillAt = "") {
        std::map<std::string, std::string> Environment = {{"TESSALY_PLUGIN", TESSALY_PLUGIN_FILE},
                                                          {"TESSALY_CONFIG_DIR", Folder.File("config")},
                                                          {"TESSALY_TEST_MODE", "1"},
                                                          {"DISPLAY", ""},
                                                          {"WAYLAND_DISPLAY", ""}};
        Environment["TESSALY_TEST_KILL_AT"] = AKillAt;
        return RunProgram(TESSALY_HOST_EXE, AArgs, Environment);
    }
    TProgramResult Batch(const std::string& AParameters, const std::string& AKillAt = "") {
        return Host({"BatchPCBLibCreate", "FileName=" + List + "|OutputFolder=" + Out + "|" + AParameters},
                    AKillAt);
    }

    TScratchFolder Folder;
    const std::string List = Folder.File("lib.csv");
    const std::string Out = Folder.File("out");
    const std::string Library = Out + "/lib.PcbLib";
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
        {"save-written", "Old"},     // the replacement's own save is whole but not yet renamed
        {"replace-written", "Old"},  // the replacement is saved, not yet renamed over the library
        {"replace-renamed", "New"},  // renamed, before anything else happened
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
        // Whatever the killed run left is named in the report.
        if (Files.size() == 2 && std::string(Point.Point) != "replace-renamed") {
            const std::string Report = FileBytes(Out + "/" + Files[0]);
            EXPECT_NE(Report.find("An earlier run was interrupted while saving"), std::string::npos)
                << Report;
        }
    }
}

// Catches footprints added to the current library that nothing saves and nothing mentions: the
// host says the library is unsaved and fails the run, and with --save writes it.
TEST_F(BatchProgramTest, ACurrentLibraryBatchIsSavedOrSaidToBeUnsaved) {
    WriteBytes(List, SoicList("Added", 2));
    const std::string Current = Folder.File("current.PcbLib");
    const std::string Parameters =
        "FileName=" + List + "|NamingMethod=eNamingMethod_CurrentPcbLib_FootprintName|ReportEnabled=False";

    const TProgramResult Unsaved = Host({"--open", Current, "BatchPCBLibCreate", Parameters});
    EXPECT_NE(Unsaved.ExitCode, 0) << Unsaved.Output;
    EXPECT_NE(Unsaved.Output.find("\"" + Current + "\" was changed but not saved"), std::string::npos)
        << Unsaved.Output;
    EXPECT_FALSE(fs::exists(Current));

    const TProgramResult Saved = Host({"--open", Current, "--save", "BatchPCBLibCreate", Parameters});
    EXPECT_EQ(Saved.ExitCode, 0) << Saved.Output;
    EXPECT_NE(Saved.Output.find("Saved \"" + Current + "\""), std::string::npos) << Saved.Output;
    EXPECT_EQ(Saved.Output.find("not saved"), std::string::npos) << Saved.Output;
    EXPECT_EQ(ComponentNames(Current), Names("Added", 2));

    // A second batch adds to what the first one saved.
    WriteBytes(List, SoicList("More", 1));
    ASSERT_EQ(Host({"--save", "--open", Current, "BatchPCBLibCreate", Parameters}).ExitCode, 0);
    EXPECT_EQ(ComponentNames(Current), (std::vector<std::string>{"Added1", "Added2", "More1"}));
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

}  // namespace
}  // namespace tessaly
