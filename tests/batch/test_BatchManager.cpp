#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "batch/BatchManager.h"
#include "batch/BatchSummary.h"
#include "batch/PackageListFileFactory.h"
#include "batch/controllers/GeneratorControllerFactory.h"
#include "batch/dialog/BatchDialogTables.h"
#include "core/Coordinates.h"
#include "core/Definitions_BaseTypes.h"
#include "core/FootprintOutput.h"
#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"
#include "core/host/HostUtil.h"
#include "families/FamilyRegistry.h"
#include "host/files/FileSystem.h"
#include "host/src/HostClient.h"
#include "host/src/PcbLibFormat.h"
#include "host/src/PcbObjects.h"
#include "support/Golden.h"
#include "support/HostTestSupport.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using host::HostRef;
using hostimpl::testing::FileBytes;
using hostimpl::testing::TScratchFolder;
using hostimpl::testing::WriteBytes;

const std::string cSource = TESSALY_SOURCE_DIR;

// Columns of a SOIC list; Row() fills the package part with a valid SOIC-8 whose pads need no
// trimming, so that its rows bring no calculation messages.
const std::string cSoicHeader =
    "SOIC\nFootprintName,FootprintDescription,Manufacturer,ManufPkgCode,QuenrowCode,PCBLibrary,DensityLevel,"
    "PinCount,Pitch,Hmin,Hmax,Lmin,Lmax,Bmin,Bmax,Emin,Emax,Dmin,Dmax,Amax,A1min,AbsentPins\n";

std::string Row(const std::string& Name, const std::string& Manufacturer = "Acme",
                const std::string& Library = "Lib", const std::string& Pitch = "1.27",
                const std::string& Codes = "MPC,QC") {
    return Name + ",," + Manufacturer + "," + Codes + "," + Library + ",N,8," + Pitch +
           ",5.8,6.2,0.4,0.9,0.31,0.51,3.0,3.2,4.8,5.0,1.75,0.1,\n";
}

std::vector<std::string> ComponentNames(const std::string& LibraryFile) {
    auto Library = hostimpl::LoadPcbLibFile(LibraryFile);
    std::vector<std::string> Names;
    auto Iterator = Library->LibraryIterator_Create();
    for (auto C = Iterator->FirstPCBObject(); C; C = Iterator->NextPCBObject())
        Names.push_back(C->GetState_Pattern());
    Library->LibraryIterator_Destroy(Iterator);
    return Names;
}

// Every file below Folder, relative, sorted.
std::vector<std::string> FilesBelow(const std::string& Folder) {
    std::vector<std::string> Files;
    if (!fs::exists(Folder)) return Files;
    for (const auto& Entry : fs::recursive_directory_iterator(Folder))
        if (Entry.is_regular_file()) Files.push_back(fs::relative(Entry.path(), Folder).string());
    std::sort(Files.begin(), Files.end());
    return Files;
}

// Answers every question No: the user keeps the libraries that exist.
class TAnswersNo : public host::IDialogService {
public:
    host::TDialogButton ShowMessageDialog(const std::string&, const std::string&, host::TDialogType, uint32_t,
                                          host::TDialogButton) override {
        return host::eButtonNo;
    }
    bool CanAskUser() override { return true; }
};

// The substitute host, whose questions get No while AnswerNo is set.
class TTestHostClient : public hostimpl::THostClient {
public:
    using THostClient::THostClient;
    HostRef<host::IDialogService> GetDialogService() override {
        if (!AnswerNo) return THostClient::GetDialogService();
        return HostRef<host::IDialogService>(
            std::shared_ptr<host::IDialogService>(std::make_shared<TAnswersNo>()));
    }
    bool AnswerNo = false;
};

// The substitute host with a PCB server, the families of the plug-in, and a scratch folder whose
// "out" is the output folder.
class BatchManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetHostClient(HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
        RegisterGeneratorControllerClasses();
    }
    void TearDown() override {
        ClearGeneratorControllerClasses();
        SetHostClient(nullptr);
    }

    std::string Out() const { return Folder.File("out") + "/"; }
    std::string List(const std::string& Name, const std::string& Text) const {
        WriteBytes(Folder.File(Name), Text);
        return Folder.File(Name);
    }

    // Both passes, no report unless asked; the manager stays for inspection.
    TBatchManager& Run(const std::vector<std::string>& Files,
                       TNamingMethod Method = eNamingMethod_InputFile_FootprintName, bool Passes2 = true,
                       const std::string& OutputFolder = "") {
        Client->StartServer("PCB");
        Manager.reset();  // a manager between its passes holds its folders
        Manager = std::make_unique<TBatchManager>(Files, OutputFolder.empty() ? Out() : OutputFolder, false,
                                                  false, Method, nullptr, nullptr, nullptr, nullptr, false,
                                                  false, false, "");
        Manager->GeneratePcbLibs_BuildPackageGroupList();
        if (Passes2) Manager->GeneratePcbLibs_CreatePcbLibsFromPackageGroupList();
        return *Manager;
    }

    // Both passes with a stop after ARows rows of pass 2 had their turn, as the dialog's Stop gives
    // it (with ARows 0, no stop), and ABeforeLibrary called as each library is begun; AConfirm asks
    // before existing libraries are replaced.
    TBatchManager& RunStoppedAfter(const std::vector<std::string>& Files, TNamingMethod Method, int ARows,
                                   TProcessingFileMessage ABeforeLibrary = nullptr, bool AConfirm = false) {
        Client->StartServer("PCB");
        Manager.reset();
        auto Running = std::make_shared<bool>(true);
        auto Rows = std::make_shared<int>(0);
        Manager = std::make_unique<TBatchManager>(
            Files, Out(), false, false, Method,
            [Running, Rows, ARows](int32_t) { *Running = ++*Rows < ARows || ARows == 0; }, nullptr,
            std::move(ABeforeLibrary), [Running] { return *Running; }, AConfirm, false, false, "");
        Manager->GeneratePcbLibs_BuildPackageGroupList();
        Manager->GeneratePcbLibs_CreatePcbLibsFromPackageGroupList();
        return *Manager;
    }

    std::vector<std::string> GroupNames() const {
        std::vector<std::string> Names;
        for (int32_t G = 0; G < Manager->PackageGroupList().PackageGroupCount(); ++G)
            Names.push_back(Manager->PackageGroupList().GetPackageGroupName(G));
        return Names;
    }

    // "label: message" of every report detail of a list file, in the report's order.
    std::vector<std::string> Details(const std::string& File) const {
        std::vector<std::string> Lines;
        const auto& Files = Manager->BatchReport().InputFiles();
        auto It = Files.find(File);
        if (It == Files.end()) return Lines;
        for (const auto& [Key, Detail] : It->second->PackageDetails)
            for (const std::string_view Message : Detail.Messages)
                Lines.push_back(Key.Label + ": " + std::string(Message));
        return Lines;
    }
    const TInputFileDetail* FileRow(const std::string& File) const {
        const auto& Files = Manager->BatchReport().InputFiles();
        auto It = Files.find(File);
        return It == Files.end() ? nullptr : It->second.get();
    }

    TScratchFolder Folder;
    std::shared_ptr<TTestHostClient> Client = std::make_shared<TTestHostClient>(
        hostimpl::THostSettings{Folder.File("config"), cSource + "/resources", Folder.Path()});
    std::unique_ptr<TBatchManager> Manager;
};

// ---- Naming methods and paths ----

struct TNamingCase {
    TNamingMethod Method;
    std::string Manufacturer;
    std::string Library;
    std::vector<std::string> Paths;  // relative to the output folder
};

// Catches a naming method that takes the wrong column, folder or table row, that keeps a name's last
// extension, that gives ".PcbLib" twice, or that lets a row of another manufacturer into the
// IPC-only method.
TEST_F(BatchManagerTest, NamingMethodsGiveTheirPaths) {
    const TNamingCase Cases[] = {
        {eNamingMethod_InputFile_FootprintName, "Acme", "Lib", {"parts.PcbLib"}},
        {eNamingMethod_Footprint_FootprintName, "Acme", "Lib", {"FP.PcbLib"}},
        {eNamingMethod_LibNameAndOptionalIPC_QuenrowCode, "Acme", "Sub\\My.Lib", {"Sub/My.PcbLib"}},
        {eNamingMethod_LibName_QuenrowCode, "Acme", "Sub/Mine.pcblib", {"Sub/Mine.PcbLib"}},
        {eNamingMethod_LibNameAndOptionalIPC_QuenrowCode,
         "ipc code",
         "SOIC",
         {"IPC-7350 Series/IPC-7353 Gullwing Leads - 2 Sides/IPC-7353 SOIC.PcbLib"}},
        {eNamingMethod_LibNameAndIPC_QuenrowCode,
         "IPC Code",
         "SOIC",
         {"IPC-7350 Series/IPC-7353 Gullwing Leads - 2 Sides/IPC-7353 SOIC.PcbLib"}},
        {eNamingMethod_LibNameAndIPC_QuenrowCode, "Acme", "SOIC", {}},
        {eNamingMethod_LibName_QuenrowCode, "IPC Code", "Small/Outline", {"Small/Outline.PcbLib"}},
        {eNamingMethod_PkgTypeAndFootprint_QuenrowCode, "Acme", "Lib", {"SOIC - Gullwing Leads/QC_1.PcbLib"}},
        {eNamingMethod_Mfr_MfrCode, "Acme", "Lib", {"Acme/Acme Footprints.PcbLib"}},
        {eNamingMethod_Mfr_MfrCode, "Acme Inc.", "Lib", {"Acme Inc./Acme Inc. Footprints.PcbLib"}},
        {eNamingMethod_MfrAndFootprint_MfrCode, "Acme", "Lib", {"Acme/MPC.PcbLib"}},
    };
    for (const TNamingCase& Case : Cases) {
        SCOPED_TRACE(NamingMethodToText(Case.Method));
        const std::string File =
            List("parts.csv", cSoicHeader + Row("FP.5", Case.Manufacturer, Case.Library, "1.27", "MPC,QC/1"));
        Run({File}, Case.Method, false);
        std::vector<std::string> Expected;
        for (const std::string& Path : Case.Paths) Expected.push_back(Out() + Path);
        EXPECT_EQ(GroupNames(), Expected);
        // A row left out on purpose still has its line in the report.
        if (Case.Paths.empty()) {
            EXPECT_EQ(Details(File).size(), 1u);
        }
    }
}

// Catches a library named after a footprint that keeps the footprint's last extension, and so a
// footprint that the batch and the wizard put into two files: under every method that names a
// library after the footprint, R0402.5 and R0402.6 go into the one library R0402.PcbLib, the file
// the wizard makes for a new library named after R0402.5. A list's name loses only its extension.
TEST_F(BatchManagerTest, ALibraryNamedAfterAFootprintLosesItsLastExtension) {
    const struct {
        TNamingMethod Method;
        std::string Folder;
    } Cases[] = {
        {eNamingMethod_Footprint_FootprintName, ""},
        {eNamingMethod_PkgTypeAndFootprint_QuenrowCode, "SOIC - Gullwing Leads/"},
        {eNamingMethod_MfrAndFootprint_MfrCode, "Acme/"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(NamingMethodToText(Case.Method));
        fs::remove_all(Out());
        Run({List("parts.csv", cSoicHeader + Row("R0402.5", "Acme", "Lib", "1.27", "R0402.5,R0402.5") +
                                   Row("R0402.6", "Acme", "Lib", "1.27", "R0402.6,R0402.6"))},
            Case.Method);
        EXPECT_EQ(GroupNames(), std::vector<std::string>{Out() + Case.Folder + "R0402.PcbLib"});
        EXPECT_EQ(FilesBelow(Out()), std::vector<std::string>{Case.Folder + "R0402.PcbLib"});
        EXPECT_EQ(ComponentNames(Out() + Case.Folder + "R0402.PcbLib"),
                  (std::vector<std::string>{"R0402.5", "R0402.6"}));
        EXPECT_EQ(Out() + Case.Folder + "R0402.PcbLib", PcbLibFileName(Out() + Case.Folder + "R0402.5"));
    }

    Run({List("my.parts.csv", cSoicHeader + Row("PART.1"))});
    EXPECT_EQ(GroupNames(), std::vector<std::string>{Out() + "my.parts.PcbLib"});
}

// Catches an empty name column taken as the name: the calculated IPC name names the footprint
// and, under method 4, its library; the report labels such a row by the name it gave, empty
// brackets, not by the calculated one.
TEST_F(BatchManagerTest, AnEmptyNameIsTheCalculatedName) {
    Run({List("parts.csv", cSoicHeader + Row(""))}, eNamingMethod_Footprint_FootprintName);
    EXPECT_EQ(GroupNames(), std::vector<std::string>{Out() + "SOIC127P600X175-8N.PcbLib"});
    EXPECT_EQ(ComponentNames(Out() + "SOIC127P600X175-8N.PcbLib"),
              std::vector<std::string>{"SOIC127P600X175-8N"});

    const std::string Twice = List("twice.csv", cSoicHeader + Row("") + Row(""));
    Run({Twice});
    EXPECT_EQ(Details(Twice),
              std::vector<std::string>{"Package #   2 (): Warning: Mapped to an "
                                       "existing footprint name \"SOIC127P600X175-8N\" so not added"});
}

// Catches a footprint written with an empty name by a family that calculates none: the row is
// refused with an error naming the column, under the label of the empty name it gave, and the
// named row still goes through.
TEST_F(BatchManagerTest, AnEmptyNameInAFamilyThatCalculatesNoneIsRefused) {
    const std::string File = List("dip.csv",
                                  "DIP\nFootprintName,FootprintDescription,PinCount,Pitch,RowSpacing,Emin,"
                                  "Emax,Dmax,Bmax,Amax,A1min,AbsentPins\n"
                                  ",,8,2.54,7.62,6.1,7.11,10.16,0.56,5.33,0.38,\n"
                                  "PDIP8,,8,2.54,7.62,6.1,7.11,10.16,0.56,5.33,0.38,\n");
    Run({File});
    EXPECT_EQ(Details(File),
              std::vector<std::string>{"Package #   1 (): Error: Field \"FootprintName\" is empty, "
                                       "and no footprint name was calculated for the package"});
    EXPECT_EQ(ComponentNames(Out() + "dip.PcbLib"), std::vector<std::string>{"PDIP8"});
}

// Catches list values that lead out of the output folder: each is refused on its row with an
// error naming the field, and nothing at all is written outside the output folder.
TEST_F(BatchManagerTest, PathsLeavingTheOutputFolderAreRefused) {
    const struct {
        TNamingMethod Method;
        std::string Manufacturer, Library, Field;
    } Cases[] = {
        {eNamingMethod_LibName_QuenrowCode, "Acme", "../escaped", "PCBLibrary"},
        {eNamingMethod_LibName_QuenrowCode, "Acme", "a/../../escaped", "PCBLibrary"},
        {eNamingMethod_LibName_QuenrowCode, "Acme", "/tmp/escaped", "PCBLibrary"},
        {eNamingMethod_LibName_QuenrowCode, "Acme", "C:\\escaped", "PCBLibrary"},
        {eNamingMethod_Mfr_MfrCode, "..", "Lib", "Manufacturer"},
        {eNamingMethod_MfrAndFootprint_MfrCode, "\\\\server\\share", "Lib", "Manufacturer"},
    };
    const std::string File = List("parts.csv", "");
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Library + " " + Case.Manufacturer);
        List("parts.csv",
             cSoicHeader + Row("FP", Case.Manufacturer, Case.Library) + Row("Fine", "Acme", "Lib"));
        Run({File}, Case.Method);
        const std::vector<std::string> Lines = Details(File);
        ASSERT_EQ(Lines.size(), 1u);
        EXPECT_NE(Lines[0].find("Package #   1 (FP): Error: Invalid value"), std::string::npos) << Lines[0];
        EXPECT_NE(Lines[0].find("in field \"" + Case.Field + "\""), std::string::npos) << Lines[0];
        EXPECT_EQ(
            Manager->BatchReport().InputFiles().begin()->second->PackageDetails.begin()->second.DetailTypes,
            std::vector<TDetailType>{eError_InvalidField});
        EXPECT_EQ(GroupNames().size(), 1u);  // the good row still goes through
    }
    std::vector<std::string> Outside = FilesBelow(Folder.Path());
    std::erase_if(Outside, [](const std::string& Path) { return Path.rfind("out/", 0) == 0; });
    EXPECT_EQ(Outside, std::vector<std::string>{"parts.csv"});
    EXPECT_FALSE(fs::exists("/tmp/escaped.PcbLib"));
}

// ---- Whole runs ----

// Catches a reader difference between the two formats reaching the libraries, and a batch that
// needs a GUI application: the CSV and XLS examples give byte-identical libraries, with no
// QApplication anywhere in this program.
TEST_F(BatchManagerTest, CsvAndXlsListsGiveTheSameLibraries) {
    for (const char* Name : {"soic", "sop"}) {
        SCOPED_TRACE(Name);
        Run({cSource + "/examples/csv/" + Name + ".csv"}, eNamingMethod_InputFile_FootprintName, true,
            Folder.File("csv"));
        Run({cSource + "/examples/xls/" + Name + ".xls"}, eNamingMethod_InputFile_FootprintName, true,
            Folder.File("xls"));
        const std::string Library = std::string("/") + Name + ".PcbLib";
        ASSERT_TRUE(fs::exists(Folder.File("csv") + Library));
        EXPECT_EQ(ComponentNames(Folder.File("csv") + Library).size(), 6u);
        EXPECT_EQ(FileBytes(Folder.File("csv") + Library), FileBytes(Folder.File("xls") + Library));
    }
    EXPECT_EQ(QCoreApplication::instance(), nullptr);
}

// Catches a template of the batch dialog that is missing from resources/templates/, or that a user
// filling it in would see refused or read otherwise than its example list: every template's Data
// sheet, read as the .xls list it is, makes a footprint of each of its rows with no error (the
// examples' own calculation warnings, such as trimmed pads, may stay), and the same library as the
// list of its family in examples/csv/, whose rows it holds (its further fields left empty).
TEST_F(BatchManagerTest, EveryTemplateIsAListTheBatchReadsWithoutError) {
    std::map<std::string, std::string> Examples;  // by first cell, upper-cased
    for (const auto& Entry : fs::directory_iterator(cSource + "/examples/csv")) {
        std::istringstream Text(FileBytes(Entry.path().string()));
        std::string FirstCell;
        std::getline(Text, FirstCell);
        if (!FirstCell.empty() && FirstCell.back() == '\r') FirstCell.pop_back();
        Examples[UpperCase(FirstCell)] = Entry.path().string();
    }
    std::vector<std::string> Files, ExampleFiles;
    for (const TPackageListTemplate& Template : PackageListTemplates) {
        Files.push_back(cSource + "/resources/templates/" + std::string(Template.FileName));
        EXPECT_TRUE(fs::is_regular_file(Files.back())) << Files.back();
    }
    Run(Files, eNamingMethod_InputFile_FootprintName, true, Folder.File("templates"));
    fs::create_directories(Folder.File("examples"));
    for (const std::string& File : Files) {
        SCOPED_TRACE(File);
        std::unique_ptr<TPackageListFile> List = CreatePackageListFile(nullptr, ".xls");
        ASSERT_TRUE(List && List->LoadFromFile(nullptr, File));
        EXPECT_GT(List->PackageCount(), 0);
        const TInputFileDetail* Row = FileRow(File);
        ASSERT_NE(Row, nullptr);
        EXPECT_EQ(Row->FatalErrorCount, 0);
        EXPECT_EQ(Row->ErrorCount, 0);
        const std::string Library = Folder.File("templates/" + fs::path(File).stem().string() + ".PcbLib");
        ASSERT_TRUE(fs::exists(Library));
        EXPECT_EQ(ComponentNames(Library).size(), static_cast<size_t>(List->PackageCount()));
        // The example list under the template's name, so that both libraries have one name.
        const auto Example = Examples.find(UpperCase(List->PackageType()));
        ASSERT_NE(Example, Examples.end()) << List->PackageType();
        ExampleFiles.push_back(Folder.File("examples/" + fs::path(File).stem().string() + ".csv"));
        fs::copy_file(Example->second, ExampleFiles.back());
    }
    Run(ExampleFiles, eNamingMethod_InputFile_FootprintName, true, Folder.File("examples-out"));
    for (const std::string& File : Files) {
        const std::string Library = fs::path(File).stem().string() + ".PcbLib";
        // Compared whole, not printed: libraries are long.
        EXPECT_TRUE(FileBytes(Folder.File("templates/" + Library)) ==
                    FileBytes(Folder.File("examples-out/" + Library)))
            << Library;
    }
}

// Catches a run that depends on what ran before: values the wizard stored for the family, or the
// previous row, do not change the libraries of a second run.
TEST_F(BatchManagerTest, ARunTwiceGivesIdenticalLibraries) {
    const std::string File = cSource + "/examples/csv/soic.csv";
    Run({File}, eNamingMethod_InputFile_FootprintName, true, Folder.File("first"));
    if (auto Writer = OpenOptionsWriter()) {
        Writer->WriteDouble(PackageDataSection("SOIC"), "JTmin", 0.9);
        Writer->WriteDouble(FootprintDataSection("SOIC"), "CYExcess", 2.0);
    }
    Run({cSource + "/examples/csv/sop.csv", File}, eNamingMethod_InputFile_FootprintName, true,
        Folder.File("second"));
    EXPECT_EQ(FileBytes(Folder.File("first/soic.PcbLib")), FileBytes(Folder.File("second/soic.PcbLib")));
}

// Catches a batch library that drifts from the reviewed one; TESSALY_UPDATE_GOLDEN=1 rewrites it.
TEST_F(BatchManagerTest, TheExampleSoicLibraryMatchesTheGoldenFile) {
    Run({cSource + "/examples/csv/soic.csv"});
    test::ExpectMatchesGolden(FileBytes(Out() + "soic.PcbLib"), "batch/examples_soic.PcbLib");
}

// Catches one bad row that stops its file or loses its message: the report names the file, the
// row and the field of each bad row, and every other row still makes its footprint.
TEST_F(BatchManagerTest, BadRowsAreReportedAndTheOthersGoThrough) {
    const std::string File =
        List("parts.csv", cSoicHeader + Row("Good1") + Row("BadPitch", "Acme", "Lib", "1.2x") + Row("Good2") +
                              Row("Good1"));
    // A list without a column every row needs, beside it.
    const std::string NoColumn = List("nocolumn.csv", "SOIC\nFootprintName,PinCount\nA,8\n");
    Run({File, NoColumn});
    EXPECT_EQ(ComponentNames(Out() + "parts.PcbLib"), (std::vector<std::string>{"Good1", "Good2"}));
    EXPECT_EQ(Details(File),
              (std::vector<std::string>{
                  "Package #   2 (BadPitch): Error: Invalid quantity \"1.2x\" in Real field \"Pitch\": "
                  "expected a length in millimetres, such as 7 or 1.27",
                  "Package #   4 (Good1): Warning: Mapped to an existing footprint name \"Good1\" so "
                  "not added"}));
    ASSERT_NE(FileRow(File), nullptr);
    EXPECT_EQ(FileRow(File)->ErrorCount, 1);
    EXPECT_EQ(FileRow(File)->WarningCount, 1);
    const std::vector<std::string> Missing = Details(NoColumn);
    ASSERT_FALSE(Missing.empty());
    EXPECT_EQ(Missing[0], "Package #   1 (A): Error: Field \"Hmin\" not found");
    EXPECT_FALSE(fs::exists(Out() + "nocolumn.PcbLib"));
}

// Catches a value echoed whole in its message: a 20,000-character pitch made an error line of
// 20,000 characters (and a 52 MB one of 52 MB).
TEST_F(BatchManagerTest, ALongValueIsQuotedInPartWithItsLength) {
    const std::string Pitch = std::string(20000, '1') + "x";
    const std::string File = List("parts.csv", cSoicHeader + Row("Long", "Acme", "Lib", Pitch));
    Run({File});
    EXPECT_EQ(Details(File),
              (std::vector<std::string>{"Package #   1 (Long): Error: Invalid quantity \"" +
                                        std::string(cQuotedValueLength, '1') +
                                        "\u2026\" (20001 characters) in Real field \"Pitch\": "
                                        "expected a length in millimetres, such as 7 or 1.27"}));

    // A long value that reads, refused by a check of the footprint, is cut alike.
    const std::string Tenth = "0.1" + std::string(20000, '0');
    const std::string Read = List("read.csv", cSoicHeader + Row("Tenth", "Acme", "Lib", Tenth));
    Run({Read});
    EXPECT_EQ(Details(Read),
              (std::vector<std::string>{"Package #   1 (Tenth): Error: Invalid range in fields Pitch "
                                        "and Bmin: the pitch " +
                                        Tenth.substr(0, cQuotedValueLength) +
                                        "\u2026 (20003 characters) is not larger than the lead "
                                        "size 0.31"}));
}

// Catches lists whose names differ only in letter case taken for one: one library of both lists'
// rows, named after one of them, and one list's messages and counts under the other's name. So
// with libraries named by a column.
TEST_F(BatchManagerTest, ListsAndLibrariesWhoseNamesDifferOnlyInCaseStayApart) {
    // Named alike in both name columns, so that either naming method names the footprints so.
    const auto Named = [](const std::string& AName, const std::string& ALibrary,
                          const std::string& APitch = "1.27") {
        return Row(AName, "Acme", ALibrary, APitch, "MPC," + AName);
    };
    const std::string Lower =
        List("soic.csv", cSoicHeader + Named("Low", "Lib") + Named("LowBad", "Lib", "1.2x"));
    const std::string Upper =
        List("SOIC.csv", cSoicHeader + Named("Up", "LIB") + Named("UpBad", "LIB", "x") + Named("Up2", "LIB"));
    Run({Upper, Lower});
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{Out() + "SOIC.PcbLib", Out() + "soic.PcbLib"}));
    EXPECT_EQ(ComponentNames(Out() + "soic.PcbLib"), (std::vector<std::string>{"Low"}));
    EXPECT_EQ(ComponentNames(Out() + "SOIC.PcbLib"), (std::vector<std::string>{"Up", "Up2"}));
    const auto Invalid = [](const std::string& ALabel, const std::string& AValue) {
        return ALabel + ": Error: Invalid quantity \"" + AValue +
               "\" in Real field \"Pitch\": expected a length in millimetres, such as 7 or 1.27";
    };
    EXPECT_EQ(Details(Lower), (std::vector<std::string>{Invalid("Package #   2 (LowBad)", "1.2x")}));
    EXPECT_EQ(Details(Upper), (std::vector<std::string>{Invalid("Package #   2 (UpBad)", "x")}));
    for (const std::string& File : {Lower, Upper}) {
        ASSERT_NE(FileRow(File), nullptr) << File;
        EXPECT_EQ(FileRow(File)->ErrorCount, 1) << File;
    }

    Run({Lower, Upper}, eNamingMethod_LibName_QuenrowCode);
    EXPECT_EQ(GroupNames(), (std::vector<std::string>{Out() + "LIB.PcbLib", Out() + "Lib.PcbLib"}));
    EXPECT_EQ(ComponentNames(Out() + "LIB.PcbLib"), (std::vector<std::string>{"Up", "Up2"}));
    EXPECT_EQ(ComponentNames(Out() + "Lib.PcbLib"), (std::vector<std::string>{"Low"}));
}

// A row of a family's example list (the first unless Index says) with some values changed, named
// Name, as a row of a list whose header is Header (the example's header at first; the changed
// columns are added).
std::string ExampleRow(const std::string& Family, const std::map<std::string, std::string>& Values,
                       const std::string& Name, std::vector<std::string>& Header, int32_t Index = 0) {
    auto Reader = CreatePackageListFile(nullptr, ".csv");
    if (!Reader || !Reader->LoadFromFile(nullptr, cSource + "/examples/csv/" + Family + ".csv") ||
        Reader->PackageCount() <= Index)
        return {};
    if (Header.empty()) Header = Reader->FieldNames();
    for (const auto& [Column, Value] : Values)
        if (std::find(Header.begin(), Header.end(), Column) == Header.end()) Header.push_back(Column);
    std::string Text;
    for (const std::string& Column : Header) {
        const auto Given = Values.find(Column);
        const std::optional<std::string_view> Example = Reader->GetPackage(Index)->FindValue(Column);
        std::string Value = Column == "FootprintName" ? Name
                            : Given != Values.end()   ? Given->second
                                                      : std::string(Example.value_or(""));
        if (!Text.empty()) Text += ",";
        Text += "\"" + Value + "\"";
    }
    return Text + "\n";
}

struct TImpossibleRow {
    std::string Family;
    std::map<std::string, std::string> Values;
    std::string Says;  // a part of the row's error
};

// Catches footprints drawn from values that cannot make one (every land on one spot, a count the
// family does not take replaced by its start value, a drill filling its pad, a maximum of 0 below
// the minimum of a pair the calculation reads as a range), and refusals that do not name the
// column to mend.
TEST_F(BatchManagerTest, ImpossibleRowsAreRefusedNamingTheirColumns) {
    const std::string Tiny = "1e-308";
    const std::map<std::string, std::string> BigDrill = {{"DrillSize", "3.0"}, {"X", "1.5"}, {"Y", "1.5"}};
    const std::vector<TImpossibleRow> Cases = {
        {"soic",
         {{"Pitch", Tiny}},
         "fields Pitch and Bmin: the pitch 1e-308 is not larger than the lead size"},
        {"qfp", {{"Pitch", Tiny}}, "fields Pitch and Bmin: the pitch 1e-308 is not larger"},
        {"plcc", {{"Pitch", Tiny}}, "fields Pitch and Bmin: the pitch 1e-308 is not larger"},
        {"son", {{"Pitch", Tiny}}, "fields Pitch and Bmin: the pitch 1e-308 is not larger"},
        {"dip", {{"Pitch", Tiny}}, "fields Pitch and Bmin: the pitch 1e-308 is not larger"},
        {"bga",
         {{"Pitch", Tiny}},
         "fields Pitch and Bnom: the pitch 1e-308 is not larger than the lead size"},
        {"lga", {{"Pitch", Tiny}}, "the pitch 1e-308 is not larger than the lead size"},
        {"bga", {{"Rows", "0"}}, "in field Rows: a whole number from 1 to 200 is accepted"},
        {"bga", {{"Rows", "100000"}}, "in field Rows: a whole number from 1 to 200"},
        {"lga", {{"Rows", "0"}}, "in field Rows: a whole number from 1 to 200"},
        {"bga", {{"Rows", "1000"}, {"Columns", "1000"}, {"Nmax", "81"}, {"PinCount", "81"}}, "field Columns"},
        {"dip", BigDrill,
         "Invalid quantity 3.0 in field DrillSize: the drill must be smaller than the pad X 1.5"},
        {"sip", BigDrill, "in field DrillSize: the drill must be smaller than the pad X 1.5"},
        {"zip", BigDrill, "in field DrillSize: the drill must be smaller than the pad X 1.5"},
        {"can",
         {{"DrillSize", "3.0"}, {"X", "1.5"}},
         "in field DrillSize: the drill must be smaller than the pad X"},
        {"pcy", BigDrill, "in field DrillSize: the drill must be smaller than the pad X 1.5"},
        {"soic",
         {{"Lmax", "0"}},
         "Invalid range in fields Lmin and Lmax: the minimum 0.40 is above the maximum 0"},
        {"soic",
         {{"Hmax", "-0"}},
         "Invalid range in fields Hmin and Hmax: the minimum 5.80 is above the maximum -0"},
    };
    std::map<std::string, std::string> Lists;
    std::map<std::string, std::vector<std::string>> Headers;
    // Every case's columns first, so that each list has one header.
    for (const TImpossibleRow& Case : Cases) ExampleRow(Case.Family, Case.Values, "", Headers[Case.Family]);
    for (size_t I = 0; I < Cases.size(); ++I) {
        std::vector<std::string>& Header = Headers[Cases[I].Family];
        const std::string Row = ExampleRow(Cases[I].Family, Cases[I].Values, "Case" + IntToStr(I), Header);
        ASSERT_FALSE(Row.empty()) << Cases[I].Family;
        Lists[Cases[I].Family] += Row;
    }
    std::vector<std::string> Files;
    for (const auto& [Family, Rows] : Lists) {
        std::string Text = UpperCase(Family) + "\n";
        for (const std::string& Column : Headers[Family]) Text += Column + ",";
        Text.back() = '\n';
        Files.push_back(List(Family + ".csv", Text + Rows));
    }
    Run(Files);
    for (size_t I = 0; I < Cases.size(); ++I) {
        const std::string Label = "(Case" + IntToStr(I) + "): Error: ";
        const std::vector<std::string> Lines = Details(Folder.File(Cases[I].Family + ".csv"));
        EXPECT_TRUE(std::any_of(Lines.begin(), Lines.end(),
                                [&](const std::string& Line) {
                                    return Line.find(Label) != std::string::npos &&
                                           Line.find(Cases[I].Says) != std::string::npos;
                                }))
            << Cases[I].Family << " case " << I << " wants \"" << Cases[I].Says << "\"\n"
            << ::testing::PrintToString(Lines);
        const std::string Library = Out() + Cases[I].Family + ".PcbLib";
        if (fs::exists(Library)) {
            const std::vector<std::string> Names = ComponentNames(Library);
            EXPECT_EQ(std::count(Names.begin(), Names.end(), "Case" + IntToStr(I)), 0) << Cases[I].Family;
        }
    }
    EXPECT_GE(Manager->Summary().ErrorCount, static_cast<int32_t>(Cases.size()));
}

// The list of the pins 1 to Count: "1,2,3".
std::string PinsUpTo(int Count) {
    std::string Pins;
    for (int Pin = 1; Pin <= Count; ++Pin) Pins += (Pin > 1 ? "," : "") + std::to_string(Pin);
    return Pins;
}

// A list of one row, the first of a family's example list with Values changed, named Name.
std::string ExampleList(const std::string& Family, const std::map<std::string, std::string>& Values,
                        const std::string& Name, int32_t Index = 0) {
    std::vector<std::string> Header;
    const std::string Row = ExampleRow(Family, Values, Name, Header, Index);
    const std::string Example = FileBytes(cSource + "/examples/csv/" + Family + ".csv");
    std::string Text = Example.substr(0, Example.find('\n') + 1);
    for (const std::string& Column : Header) Text += Column + ",";
    Text.back() = '\n';
    return Text + Row;
}

// Catches a pin list that leaves out every pin of its package written as a footprint without a
// pad (or with a tab or mounting holes alone) and no word: every family that reads a pin list
// refuses the row naming the list and alone saying so, and writes no footprint; a list that leaves
// one pin writes its footprint.
TEST_F(BatchManagerTest, APinListThatLeavesNoPinIsRefusedNamingIt) {
    struct TCase {
        std::string Family;
        int Pins;  // of its first example row
        std::string Column = "AbsentPins";
        std::string Pin = "pin";
    };
    const std::vector<TCase> Cases = {
        {"soic", 8},   {"sop", 14},
        {"soicj", 20}, {"cfp", 10},
        {"son", 6},    {"pson", 8},
        {"dip", 8},    {"sip", 6},
        {"zip", 16},   {"fm", 3},
        {"can", 3},    {"canfm", 2},
        {"pcy", 3},    {"dpak", 3, "TrimmedPins", "lead"},
    };
    std::vector<std::string> Files;
    for (const TCase& Case : Cases) {
        Files.push_back(List(Case.Family + ".csv",
                             ExampleList(Case.Family, {{Case.Column, PinsUpTo(Case.Pins)}}, "None")));
        Files.push_back(List(Case.Family + "-one.csv",
                             ExampleList(Case.Family, {{Case.Column, PinsUpTo(Case.Pins - 1)}}, "One")));
    }
    Run(Files);
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Family);
        const std::string Count = std::to_string(Case.Pins);
        EXPECT_EQ(Details(Folder.File(Case.Family + ".csv")),
                  std::vector<std::string>{
                      "Package #   1 (None): Error: Invalid quantity " + PinsUpTo(Case.Pins) + " in field " +
                      Case.Column + ": it leaves out every " + Case.Pin + " of the " + Count + "-" +
                      Case.Pin + " package: a list that leaves at least one is accepted"});
        EXPECT_FALSE(fs::exists(Out() + Case.Family + ".PcbLib"));
        EXPECT_EQ(ComponentNames(Out() + Case.Family + "-one.PcbLib"), std::vector<std::string>{"One"});
    }
    EXPECT_EQ(Manager->Summary().ErrorCount, static_cast<int32_t>(Cases.size()));
}

// Catches a refused row told more than why it was refused: the warnings of the calculation of a
// footprint that is not made (trimmed pads) on its row, and counted among the packages a grouped
// warning is about. QFP's third example row with Dmax -1, named (refused as it is made) and not
// (refused as its name is calculated), between two rows made with the warning.
TEST_F(BatchManagerTest, ARefusedRowGetsItsRefusalAlone) {
    std::vector<std::string> Header;
    const std::string Rows = ExampleRow("qfp", {}, "MadeA", Header, 2) +
                             ExampleRow("qfp", {{"Dmax", "-1"}}, "Refused", Header, 2) +
                             ExampleRow("qfp", {}, "MadeB", Header, 2) +
                             ExampleRow("qfp", {{"Dmax", "-1"}}, "", Header, 2);
    std::string Text = "QFP\n";
    for (const std::string& Column : Header) Text += Column + ",";
    Text.back() = '\n';
    const std::string File = List("qfp.csv", Text + Rows);
    Run({File});
    const std::string Trimmed = "Warning: Pads are trimmed to prevent from extending under body";
    const std::string Refusal = "Error: Invalid quantity -1 in field Dmax: a length cannot be negative";
    EXPECT_EQ(Details(File), (std::vector<std::string>{
                                 "Package #   1 (MadeA): " + Trimmed, "Package #   2 (Refused): " + Refusal,
                                 "Package #   3 (MadeB): " + Trimmed, "Package #   4 (): " + Refusal}));
    std::vector<std::string> Lines;
    WriteBatchMessageLines(Manager->Summary().Messages,
                           [&](const TBatchMessageLine& Line) { Lines.push_back(Line.Text); });
    EXPECT_EQ(Lines, (std::vector<std::string>{
                         File + ", 2 packages (Package #1 (MadeA), Package #3 (MadeB)): " + Trimmed.substr(9),
                         File + ", Package #2 (Refused): " + Refusal.substr(7),
                         File + ", Package #4: " + Refusal.substr(7),
                     }));
    EXPECT_EQ(ComponentNames(Out() + "qfp.PcbLib"), (std::vector<std::string>{"MadeA", "MadeB"}));

    // What reading the row's values warned of goes with its footprint too: a SOJ row without L.
    Header.clear();
    const std::string SojRows = ExampleRow("soicj", {}, "Made", Header, 9) +
                                ExampleRow("soicj", {{"PinCount", "0"}}, "Refused", Header, 9);
    Text = "SOJ\n";
    for (const std::string& Column : Header) Text += Column + ",";
    Text.back() = '\n';
    const std::string Soj = List("soj.csv", Text + SojRows);
    Run({Soj});
    EXPECT_EQ(
        Details(Soj),
        (std::vector<std::string>{
            "Package #   1 (Made): Warning: Fields \"Lmin\" and \"Lmax\" not given. Calculating footprint "
            "dimensions using non-IPC formula.",
            "Package #   2 (Refused): Error: Invalid quantity 0 in field PinCount: a whole number from 1 to "
            "1000 is accepted"}));
}

// Catches a value that a message quotes whole where its refusal cuts it: a 20,000-character
// "FootprintName" made the row's label, "The footprint "..." was drawn" and the lines that group
// the rows of a warning 20,000 to 60,000 characters long, and a pin list naming 2,000 pins an
// error of 9,000. Each example list's rows so named, and its first with the pins, say nothing
// longer than a few hundred characters.
TEST_F(BatchManagerTest, EveryValueAMessageQuotesIsCutAlike) {
    const std::string Name(20000, 'N');
    std::string Pins;
    for (int32_t Pin = 1; Pin <= 2000; ++Pin) Pins += (Pin > 1 ? "," : "") + IntToStr(Pin);
    const std::string Cut = std::string(cQuotedValueLength, 'N') + "\u2026";
    const std::string Label = "Package #   1 (" + Cut + " (20000 characters)): ";
    const struct {
        std::string Family;
        std::map<std::string, std::string> Values;
        std::string Name;
        std::string Starts;  // how the row's first message begins
    } Cases[] = {
        {"soic", {}, Name, Label + "Warning: Pads are trimmed to prevent from extending under body"},
        {"bqfp",
         {},
         Name,
         Label + "Warning: The footprint \"" + Cut + "\" (20000 characters) was drawn, but its silkscreen"},
        {"dip",
         {{"AbsentPins", Pins}},
         "PDIP",
         "Package #   1 (PDIP): Error: Invalid quantity " + Pins.substr(0, cQuotedValueLength) +
             "\u2026 (8892 characters) in field AbsentPins: it leaves out every pin of the 8-pin package"},
    };
    const auto ListOf = [](const std::string& Family, const std::vector<std::string>& Header,
                           const std::string& Rows) {
        std::string Text = Family + "\n";
        for (const std::string& Column : Header) Text += Column + ",";
        Text.back() = '\n';
        return Text + Rows;
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Family);
        std::vector<std::string> Header;
        const std::string Row = ExampleRow(Case.Family, Case.Values, Case.Name, Header);
        const std::string File = List(Case.Family + ".csv", ListOf(Case.Family, Header, Row));
        Run({File});
        const std::vector<std::string> Lines = Details(File);
        ASSERT_FALSE(Lines.empty());
        EXPECT_TRUE(Lines[0].starts_with(Case.Starts)) << Lines[0];
    }

    // The longest, a warning's line that groups its rows, names four cut names and the file.
    constexpr size_t cLongestLine = 600;  // bytes
    std::vector<std::string> Files;
    for (const auto& Entry : fs::directory_iterator(cSource + "/examples/csv")) {
        const std::string Family = Entry.path().stem().string();
        std::vector<std::string> Header;
        std::string Rows;
        for (int32_t Index = 0;; ++Index) {
            const std::string Row = ExampleRow(Family, {}, Name, Header, Index);
            if (Row.empty()) break;
            Rows += Row;
        }
        if (std::find(Header.begin(), Header.end(), "AbsentPins") != Header.end())
            Rows += ExampleRow(Family, {{"AbsentPins", Pins}}, "Pins", Header);
        std::string First;
        std::getline(std::ifstream(Entry.path()), First, ',');
        Files.push_back(List(Family + ".csv", ListOf(First.substr(0, First.find('\n')), Header, Rows)));
    }
    Run(Files);
    std::vector<std::string> Lines;
    for (const std::string& File : Files)
        for (std::string& Line : Details(File)) Lines.push_back(std::move(Line));
    WriteBatchMessageLines(Manager->Summary().Messages,
                           [&](const TBatchMessageLine& Line) { Lines.push_back(Line.Text); });
    EXPECT_GT(Lines.size(), Files.size());
    for (const std::string& Line : Lines) EXPECT_LE(Line.size(), cLongestLine) << Line.substr(0, 1000);
}

// Catches lands past the courtyard refusing a footprint that can be soldered, and a warning that
// names one land of several: a chip array's lands at a pitch wider than its body, and a pitch in
// mils read as millimetres, are written, each warned once with its lands.
TEST_F(BatchManagerTest, LandsPastTheCourtyardAreWarnedNamingThem) {
    struct TCase {
        std::string Family, Pitch, Says;
    };
    const std::vector<TCase> Cases = {
        {"chiparray", "1.27",
         "Warning: The footprint \"Wide\" was drawn, but its lands \"1\", \"4\", \"5\" and \"8\" reach past "
         "its courtyard (columns PinCount, Pitch, Bmin, Bmax, Dmax)"},
        {"soic", "50",
         "Warning: The footprint \"Wide\" was drawn, but its lands \"1\", \"2\", \"3\", \"4\", \"5\", "
         "\"6\", \"7\" and \"8\" reach past its courtyard (columns "},
    };
    for (const TCase& Case : Cases) {
        std::vector<std::string> Header;
        const std::string Row = ExampleRow(Case.Family, {{"Pitch", Case.Pitch}}, "Wide", Header);
        std::string Text = UpperCase(Case.Family) + "\n";
        if (Case.Family == "chiparray") Text = "Chip Array\n";
        for (const std::string& Column : Header) Text += Column + ",";
        Text.back() = '\n';
        const std::string File = List(Case.Family + ".csv", Text + Row);
        Run({File});
        const std::vector<std::string> Lines = Details(File);
        EXPECT_EQ(std::count_if(
                      Lines.begin(), Lines.end(),
                      [](const std::string& Line) { return Line.find("courtyard") != std::string::npos; }),
                  1)
            << ::testing::PrintToString(Lines);
        EXPECT_TRUE(std::any_of(Lines.begin(), Lines.end(), [&](const std::string& Line) {
            return Line.find(Case.Says) != std::string::npos;
        })) << ::testing::PrintToString(Lines);
        EXPECT_EQ(ComponentNames(Out() + Case.Family + ".PcbLib"), std::vector<std::string>{"Wide"});
    }
}

// Catches a grid's pitch that is no number refused for the two pitches the row does not give: the
// row without them is refused naming "Pitch" and its value.
TEST_F(BatchManagerTest, APitchThatIsNoNumberIsRefusedWithoutTheTwoPitches) {
    std::vector<std::string> Header;
    const std::string Row = ExampleRow("bga", {{"Pitch", "NaN"}}, "NotANumber", Header);
    std::string Text = "BGA\n";
    for (const std::string& Column : Header) Text += Column + ",";
    Text.back() = '\n';
    const std::string File = List("nan.csv", Text + Row);
    Run({File});
    EXPECT_EQ(Details(File),
              (std::vector<std::string>{
                  "Package #   1 (NotANumber): Error: Invalid quantity \"NaN\" in Real field \"Pitch\": "
                  "expected a length in millimetres, such as 7 or 1.27"}));
}

struct TUnreadCell {
    std::string Family;  // its example list
    int32_t Row;         // the example row, from 0
    std::string Column;
    std::string Value;
};

// Catches a column that the row's own form does not read read all the same: whatever it holds
// ("abc", an empty cell), the row writes the footprint it writes without it, byte for byte, with the
// same messages, and the run succeeds. The same text where the form reads the column is refused on
// its row, naming the column, and fails the run.
TEST_F(BatchManagerTest, AColumnTheRowsFormDoesNotReadIsNotRead) {
    const std::vector<TUnreadCell> NotRead = {
        {"chiparray", 0, "B1min", "abc"}, {"chiparray", 0, "B1min", ""},    {"chiparray", 1, "B1max", "abc"},
        {"chiparray", 6, "B1min", ""},    {"chiparray", 6, "B1max", "abc"}, {"chiparray", 8, "B1min", "abc"},
        {"dfn", 0, "X", "abc"},           {"sot23", 1, "PinOrder", "abc"},
    };
    const auto ListOf = [&](const TUnreadCell& Case, const std::string& Name, const std::string& Row,
                            const std::vector<std::string>& Header) {
        const std::string Example = FileBytes(cSource + "/examples/csv/" + Case.Family + ".csv");
        std::string Text = Example.substr(0, Example.find('\n') + 1);
        for (const std::string& Column : Header) Text += Column + ",";
        Text.back() = '\n';
        return List(Name + ".csv", Text + Row);
    };
    for (const TUnreadCell& Case : NotRead) {
        SCOPED_TRACE(Case.Family + " row " + IntToStr(Case.Row + 1) + " " + Case.Column + "=\"" + Case.Value +
                     "\"");
        std::vector<std::string> Header;
        const std::string Plain =
            ListOf(Case, "plain", ExampleRow(Case.Family, {}, "Part", Header, Case.Row), Header);
        const std::string Given =
            ListOf(Case, "given",
                   ExampleRow(Case.Family, {{Case.Column, Case.Value}}, "Part", Header, Case.Row), Header);
        Run({Plain, Given});
        EXPECT_EQ(Details(Given), Details(Plain));
        EXPECT_FALSE(BatchRunFailed(Manager->Summary(), false)) << ::testing::PrintToString(Details(Given));
        EXPECT_EQ(ComponentNames(Out() + "given.PcbLib"), std::vector<std::string>{"Part"});
        EXPECT_EQ(FileBytes(Out() + "given.PcbLib"), FileBytes(Out() + "plain.PcbLib"));
    }

    // The wide ends read their widths.
    const TUnreadCell Read{"chiparray", 10, "B1min", "abc"};
    std::vector<std::string> Header;
    const std::string Given = ListOf(
        Read, "read", ExampleRow(Read.Family, {{Read.Column, Read.Value}}, "Part", Header, Read.Row), Header);
    Run({Given});
    EXPECT_EQ(Details(Given),
              std::vector<std::string>{"Package #   1 (Part): Error: Invalid quantity \"abc\" in "
                                       "Real field \"B1min\": expected a length in millimetres, "
                                       "such as 7 or 1.27"});
    EXPECT_TRUE(BatchRunFailed(Manager->Summary(), false));
    EXPECT_FALSE(fs::exists(Out() + "read.PcbLib"));
}

// Catches a column no family reads ignored without a word (also in a list with a short row, whose
// check of every field must not count as reading them), warned once per row instead of once, or
// warned without the name it was meant to be; the columns every family reads stay unwarned.
TEST_F(BatchManagerTest, ColumnsTheFamilyDoesNotReadAreWarnedOnce) {
    const std::string Header = cSoicHeader;
    std::string Misspelt = Header;
    Misspelt.replace(Misspelt.find(",Pitch,"), 7, ",Pich,");
    std::string Blank = Header;
    Blank.replace(Blank.find(",Pitch,"), 7, ",Pitch ,");
    const std::string Pich = List("pich.csv", Misspelt + Row("A") + Row("B"));
    const std::string PichShort = List("pichshort.csv", Misspelt + Row("A") + "B,,Acme\n");
    const std::string Spaced = List("spaced.csv", Blank.substr(0, Blank.size() - 1) + ",Remark\n" +
                                                      Row("A").substr(0, Row("A").size() - 1) + ",x\n");
    Run({Pich, PichShort, Spaced});
    const auto Warnings = [&](const std::string& File) {
        std::vector<std::string> Found;
        for (const std::string& Line : Details(File))
            if (Line.find("is not read by the SOIC family") != std::string::npos) Found.push_back(Line);
        return Found;
    };
    for (const std::string& File : {Pich, PichShort})
        EXPECT_EQ(Warnings(File),
                  (std::vector<std::string>{": Warning: Column \"Pich\" is not read by the SOIC "
                                            "family (did you mean \"Pitch\"?); its values are ignored"}))
            << File;
    const std::vector<std::string> SpacedWarnings = Warnings(Spaced);
    ASSERT_EQ(SpacedWarnings.size(), 2u) << ::testing::PrintToString(Details(Spaced));
    EXPECT_NE(
        SpacedWarnings[0].find("Column \"Pitch \" is not read by the SOIC family (did you mean \"Pitch\"?)"),
        std::string::npos);
    EXPECT_NE(SpacedWarnings[1].find("Column \"Remark\" is not read by the SOIC family; its values"),
              std::string::npos);
}

// Catches a row shorter than its header reported once per missing column instead of once, and a
// short row that has every value it needs refused or reported as an error.
TEST_F(BatchManagerTest, ARowShorterThanItsHeaderSaysSoOnce) {
    // "DrawingNote" is the one column a SOIC row may leave out.
    const std::string Header = cSoicHeader.substr(0, cSoicHeader.size() - 1) + ",DrawingNote\n";
    const std::string Cut = Row("Cut").substr(0, Row("Cut").find(",5.8"));
    const std::string File = List("short.csv", Header + Cut + "\n" + Row("Full"));
    Run({File});
    EXPECT_EQ(Details(File),
              (std::vector<std::string>{
                  "Package #   1 (Cut): Error: Row 3 has 9 values but the header names 23 fields: \"Hmin\" "
                  "and the fields after it have no value",
                  "Package #   2 (Full): Warning: Row 4 has 22 values but the header names 23 fields: "
                  "\"DrawingNote\" and the fields after it have no value"}));
    EXPECT_EQ(ComponentNames(Out() + "short.PcbLib"), std::vector<std::string>{"Full"});
    ASSERT_NE(FileRow(File), nullptr);
    EXPECT_EQ(FileRow(File)->ErrorCount, 1);
}

// Catches values past the header's last field read without a word (a row one column out), the
// empty values a spreadsheet writes at a row's end warned of, and a long row refused for its length.
TEST_F(BatchManagerTest, ARowLongerThanItsHeaderIsWarnedAndStillMade) {
    const auto Ending = [](const std::string& ARow, const std::string& AEnd) {
        return ARow.substr(0, ARow.size() - 1) + AEnd + "\n";
    };
    const std::string File =
        List("long.csv", cSoicHeader + Ending(Row("Long"), ",extra,9.99") + Ending(Row("Padded"), ",,,") +
                             Ending(Row("Bad", "Acme", "Lib", "abc"), ",extra"));
    Run({File});
    EXPECT_EQ(ComponentNames(Out() + "long.PcbLib"), (std::vector<std::string>{"Long", "Padded"}));
    const std::vector<std::string> Lines = Details(File);
    ASSERT_EQ(Lines.size(), 3u) << ::testing::PrintToString(Lines);
    EXPECT_EQ(Lines[0],
              "Package #   1 (Long): Warning: Row 3 has 24 values but the header names 22 fields: the values "
              "after the last field, \"AbsentPins\", are not read");
    EXPECT_TRUE(Lines[1].starts_with("Package #   3 (Bad): Error: ")) << Lines[1];
    EXPECT_EQ(Lines[2],
              "Package #   3 (Bad): Warning: Row 5 has 23 values but the header names 22 fields: the values "
              "after the last field, \"AbsentPins\", are not read");
}

// Catches messages ordered by the text of their labels, which puts "Package #10000" before
// "Package #9999": the report and the console follow the rows by number.
TEST_F(BatchManagerTest, MessagesFollowTheRowsByNumber) {
    constexpr int cRows = 10001;
    std::string Text = cSoicHeader;
    for (int Number = 1; Number <= cRows; ++Number)
        Text += Row("R" + std::to_string(Number), "Acme", "Lib", "abc");
    const std::string File = List("many.csv", Text);
    Run({File});
    std::vector<std::string> Labels;  // each package's, in the report's order
    for (const std::string& Line : Details(File)) {
        const std::string Label = Line.substr(0, Line.find("): ") + 1);
        if (Labels.empty() || Labels.back() != Label) Labels.push_back(Label);
    }
    std::vector<std::string> Expected;
    for (int Number = 1; Number <= cRows; ++Number) {
        const std::string Digits = std::to_string(Number);
        Expected.push_back("Package #" + std::string(Digits.size() < 4 ? 4 - Digits.size() : 0, ' ') +
                           Digits + " (R" + Digits + ")");
    }
    EXPECT_EQ(Labels, Expected);
}

// Catches a quoted value with a line break (a spreadsheet cell of two lines) making footprints of
// the halves of its row: the lines are refused on their row, naming them and the field, and the
// rows before and after keep their numbers and their footprints.
TEST_F(BatchManagerTest, AQuotedLineBreakRefusesItsRowOnly) {
    const std::string File = List("break.csv", cSoicHeader + Row("Good1") + "\"S1\nX\"" + Row("") +
                                                   Row("Good2") + "\"S3\nY\"" + Row(""));
    Run({File});
    EXPECT_EQ(ComponentNames(Out() + "break.PcbLib"), (std::vector<std::string>{"Good1", "Good2"}));
    EXPECT_EQ(
        Details(File),
        (std::vector<std::string>{
            "Package #   2: Error: Row 4: the quoted value of field \"FootprintName\" holds a line break "
            "and runs on to row 5; a value must fit on one line, so rows 4 to 5 make no footprint",
            "Package #   5: Error: Row 7: the quoted value of field \"FootprintName\" holds a line break "
            "and runs on to row 8; a value must fit on one line, so rows 7 to 8 make no footprint"}));
    ASSERT_NE(FileRow(File), nullptr);
    EXPECT_EQ(FileRow(File)->ErrorCount, 2);
    EXPECT_EQ(Manager->Summary().ErrorCount, 2);
}

// Catches control characters from a workbook's cells reaching file and folder names.
TEST_F(BatchManagerTest, ControlCharactersNeverReachFileNames) {
    Run({cSource + "/tests/batch/fixtures/control_characters.xls"}, eNamingMethod_LibName_QuenrowCode);
    EXPECT_EQ(FilesBelow(Out()), std::vector<std::string>{"_[31mred_lib.PcbLib"});
    Run({cSource + "/tests/batch/fixtures/control_characters.xls"}, eNamingMethod_Footprint_FootprintName);
    EXPECT_EQ(FilesBelow(Out()), (std::vector<std::string>{"_[31mred_lib.PcbLib", "ev_il.PcbLib"}));
}

// Catches a malformed file or a family without controller that stops the run or goes unreported:
// each gets its fatal error in the report, and the good list still makes its library.
TEST_F(BatchManagerTest, FilesThatCannotBeReadAreReportedAndTheRunGoesOn) {
    const std::string Duplicate = List("duplicate.csv", "SOIC\nPitch,Pitch\n1,2\n");
    const std::string Unsupported = List("sof.csv", "SOF\nFootprintName\nX\n");
    const std::string Text = List("notes.txt", "SOIC\nA\n1\n");
    const std::string Good = List("good.csv", cSoicHeader + Row("Good"));
    Run({Duplicate, Unsupported, Text, Good});
    EXPECT_EQ(Details(Duplicate),
              std::vector<std::string>{": Fatal Error: Found duplicate Field Name \"Pitch\""});
    const std::vector<std::string> Unknown = Details(Unsupported);
    ASSERT_EQ(Unknown.size(), 1u);
    EXPECT_TRUE(
        Unknown[0].starts_with(": Fatal Error: Unsupported package type \"SOF\"; the first cell names the "
                               "family, one of \"BGA\", \"BQFP\", \"CAN\", \"CAN-FM\", \"CAPAE\""))
        << Unknown[0];
    EXPECT_TRUE(Unknown[0].ends_with(", \"SOTFL\", \"ZIP\"")) << Unknown[0];
    EXPECT_EQ(Details(Text), std::vector<std::string>{": Fatal Error: Unsupported file extension \".TXT\""});
    ASSERT_NE(FileRow(Unsupported), nullptr);
    EXPECT_EQ(FileRow(Unsupported)->FatalErrorCount, 1);
    EXPECT_EQ(ComponentNames(Out() + "good.PcbLib"), std::vector<std::string>{"Good"});
}

// Catches a library that cannot be opened being skipped in silence or called a file that cannot be
// read when a folder stands in its place, and an existing library lost when it is replaced: the
// first is an error on each of its rows that says a folder is there; the second is replaced whole.
TEST_F(BatchManagerTest, LibrariesThatCannotBeOpenedAreReportedAndOldOnesReplaced) {
    fs::create_directories(Out() + "blocked.PcbLib");  // a folder where the library should go
    const std::string Blocked = List("blocked.csv", cSoicHeader + Row("A") + Row("B"));
    const std::string Replaced = List("replaced.csv", cSoicHeader + Row("New"));
    Run({Replaced});
    List("replaced.csv", cSoicHeader + Row("Newer"));
    Run({Blocked, Replaced});
    const std::vector<std::string> Lines = Details(Blocked);
    ASSERT_EQ(Lines.size(), 2u);
    EXPECT_EQ(Lines[0], "Package #   1 (A): Error: The PcbLib \"" + Out() +
                            "blocked.PcbLib\" cannot be written: a folder of that name stands in its place");
    EXPECT_EQ(ComponentNames(Out() + "replaced.PcbLib"), std::vector<std::string>{"Newer"});
    EXPECT_EQ(FilesBelow(Out()), std::vector<std::string>{"replaced.PcbLib"});
}

// Catches a library that a run replaces taking a mode of its own (a private library made readable
// by all, a group's library taken from its group): it keeps its mode, owner and group.
TEST_F(BatchManagerTest, AReplacedLibraryKeepsItsModeOwnerAndGroup) {
    const std::string File = List("lib.csv", cSoicHeader + Row("New"));
    Run({File});
    const std::string Library = Out() + "lib.PcbLib";
    // Root may give the library to another user and group.
    const uid_t Owner = ::geteuid() == 0 ? 65534 : ::geteuid();
    const gid_t Group = ::geteuid() == 0 ? 65534 : ::getegid();
    ASSERT_EQ(::chown(Library.c_str(), Owner, Group), 0);
    ASSERT_EQ(::chmod(Library.c_str(), 0640), 0);
    List("lib.csv", cSoicHeader + Row("Newer"));
    Run({File});
    EXPECT_EQ(ComponentNames(Library), std::vector<std::string>{"Newer"});
    struct stat Status {};
    ASSERT_EQ(::stat(Library.c_str(), &Status), 0);
    EXPECT_EQ(Status.st_mode & 07777, 0640u);
    EXPECT_EQ(Status.st_uid, Owner);
    EXPECT_EQ(Status.st_gid, Group);
}

// Catches a folder where a library's lock file should be called another process's lock ("used by
// another process"), or the library replaced though nobody can lock it: each row says what
// stands there, and the library is left as it was.
TEST_F(BatchManagerTest, ALibraryWhoseLockFileIsAFolderIsLeftAsItWasSayingSo) {
    const std::string File = List("lib.csv", cSoicHeader + Row("Old"));
    Run({File});
    fs::create_directory(Out() + "~$lib.PcbLib_loc");
    List("lib.csv", cSoicHeader + Row("New"));
    Run({File});
    EXPECT_EQ(Details(File),
              std::vector<std::string>{"Package #   1 (New): Error: The PcbLib \"" + Out() +
                                       "lib.PcbLib\" cannot be locked (a folder stands where its lock "
                                       "file \"~$lib.PcbLib_loc\" should be) and was left as it was"});
    EXPECT_EQ(ComponentNames(Out() + "lib.PcbLib"), std::vector<std::string>{"Old"});
    EXPECT_TRUE(fs::is_directory(Out() + "~$lib.PcbLib_loc"));
}

// Catches what a killed run leaves beside a library surviving the next run, or an old library it
// had moved aside staying lost: the newest one moved aside comes back (and is then replaced),
// every leftover of this run's libraries and any run's replacement file goes, each with a warning
// that reads, and other files stay: a file moved aside that is no library, and a file under an
// earlier version's working name that holds no library. The warnings' line names the package
// once, however many leftovers it tells of.
TEST_F(BatchManagerTest, ARunCleansUpAfterAnEarlierKilledRun) {
    const std::string File = List("lib.csv", cSoicHeader + Row("New"));
    Run({File});
    const std::string Old = FileBytes(Out() + "lib.PcbLib");
    const std::string Begun = Old.substr(0, Old.find('\n') + 1);  // the header line alone
    fs::remove(Out() + "lib.PcbLib");
    WriteBytes(Out() + "lib.PcbLib (1).previous", Old);
    fs::last_write_time(Out() + "lib.PcbLib (1).previous",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    WriteBytes(Out() + "lib.PcbLib.previous", Old);
    WriteBytes(Out() + ".lib.PcbLib.tmp-Ab12Cd", Begun);
    WriteBytes(Out() + ".lib.PcbLib.new", Old);
    WriteBytes(Out() + "..lib.PcbLib.new.tmp-XyZ123", Begun);
    for (const std::string& Leftover :
         {std::string(".tsy-0123456789abcdef.new"), HiddenWorkingName("lib.PcbLib", ".tmp")})
        WriteBytes(Out() + Leftover, "partial");
    for (const char* Other : {"other.PcbLib.previous", ".other.PcbLib.tmp-Ab12Cd", "lib.PcbLib.tmp-Ab12Cd",
                              "lib.PcbLib (2).previous", ".tsy-0123.new", ".lib.PcbLib.tmp-Theirs",
                              "..lib.PcbLib.new.tmp-Theirs"})
        WriteBytes(Out() + Other, "not ours to touch");
    List("lib.csv", cSoicHeader + Row("Newer"));

    Run({File});
    EXPECT_EQ(ComponentNames(Out() + "lib.PcbLib"), std::vector<std::string>{"Newer"});
    EXPECT_EQ(FilesBelow(Out()),
              (std::vector<std::string>{"..lib.PcbLib.new.tmp-Theirs", ".lib.PcbLib.tmp-Theirs",
                                        ".other.PcbLib.tmp-Ab12Cd", ".tsy-0123.new", "lib.PcbLib",
                                        "lib.PcbLib (2).previous", "lib.PcbLib.tmp-Ab12Cd",
                                        "other.PcbLib.previous"}));
    // Each names the library (the folder for another library's file), never a hidden file.
    const std::string Library = "\"" + Out() + "lib.PcbLib\"";
    const std::string Saving = "An earlier run was interrupted while saving the PcbLib " + Library +
                               " and left an unfinished copy of it beside it; the copy was removed";
    // The library is missing while the clean-up runs (its old file is put back after it), so a
    // working file under the library's hidden name is not known as the library's.
    const std::string InFolder = "An earlier run was interrupted while saving a PcbLib in the folder \"" +
                                 Folder.File("out") +
                                 "\" and left an unfinished copy of it there; the copy was removed";
    const std::string Package = "Package #   1 (Newer): Warning: ";
    EXPECT_EQ(Details(File),
              (std::vector<std::string>{
                  Package + InFolder, Package + InFolder, Package + Saving,
                  Package + "An earlier run was interrupted while saving the PcbLib " + Library +
                      " and left a complete copy of it beside it; the copy was removed",
                  Package + Saving,
                  Package + "An earlier run was interrupted while replacing the PcbLib " + Library +
                      ": its old file \"" + Out() + "lib.PcbLib.previous\" was put back",
                  Package + "An earlier run had moved an old copy of the PcbLib " + Library + " aside to \"" +
                      Out() + "lib.PcbLib (1).previous\"; it was removed"}));
    std::vector<std::string> Lines;
    WriteBatchMessageLines(Manager->Summary().Messages,
                           [&](const TBatchMessageLine& Line) { Lines.push_back(Line.Text); });
    for (const std::string& Twice : {InFolder, Saving})
        EXPECT_NE(std::find(Lines.begin(), Lines.end(), File + ", Package #1 (Newer): " + Twice), Lines.end())
            << ::testing::PrintToString(Lines);

    // With the library in place, a file moved aside is only removed.
    WriteBytes(Out() + "lib.PcbLib.previous", Old);
    Run({File});
    EXPECT_FALSE(fs::exists(Out() + "lib.PcbLib.previous"));
    EXPECT_EQ(ComponentNames(Out() + "lib.PcbLib"), std::vector<std::string>{"Newer"});
    ASSERT_EQ(Details(File).size(), 1u);
}

// Catches a library written through a link that leads out of the output folder (replacing a file
// of the user's there) for a "PCBLibrary" folder, a manufacturer's folder or the library itself:
// the row is refused naming the link, and one that leads nowhere the system could follow says so.
// A link that stays inside the output folder is followed to the file the system finds: through a
// ".." after a linked folder, or to a file not made yet (not called a link that leads outside), and
// nothing is made where the link's text alone would lead.
TEST_F(BatchManagerTest, LinksAreFollowedOnlyInsideTheOutputFolder) {
    const std::string Outside = Folder.File("outside");
    fs::create_directories(Outside);
    fs::create_directories(Out() + "real");
    WriteBytes(Outside + "/x.PcbLib", "the user's own file");
    fs::create_directory_symlink(Outside, Out() + "sub");
    fs::create_directory_symlink(Outside, Out() + "Acme");
    fs::create_directory_symlink(Out() + "real", Out() + "inner");
    fs::create_symlink(Outside + "/x.PcbLib", Out() + "x.PcbLib");
    fs::create_symlink("gone/none.PcbLib", Out() + "nowhere.PcbLib");
    const struct {
        TNamingMethod Method;
        std::string Row;
        std::string Field;
        std::string Link;
        std::string Reason;
    } Cases[] = {
        {eNamingMethod_LibName_QuenrowCode, Row("A", "Acme", "sub/x"), "\"PCBLibrary\"", "sub",
         "is a link that leads outside the output folder"},
        {eNamingMethod_Mfr_MfrCode, Row("A", "Acme"), "\"Manufacturer\"", "Acme",
         "is a link that leads outside the output folder"},
        {eNamingMethod_LibName_QuenrowCode, Row("A", "Mfr", "x"), "\"PCBLibrary\"", "x.PcbLib",
         "is a link that leads outside the output folder"},
        {eNamingMethod_LibName_QuenrowCode, Row("A", "Mfr", "nowhere"), "\"PCBLibrary\"", "nowhere.PcbLib",
         "is a link to \"gone/none.PcbLib\", which cannot be followed: No such file or directory"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Link);
        const std::string File = List("links.csv", cSoicHeader + Case.Row);
        Run({File}, Case.Method);
        const std::vector<std::string> Lines = Details(File);
        ASSERT_EQ(Lines.size(), 1u);
        EXPECT_NE(Lines[0].find("in field " + Case.Field + ": \"" + Out() + Case.Link + "\" " + Case.Reason),
                  std::string::npos)
            << Lines[0];
        EXPECT_EQ(FilesBelow(Outside), std::vector<std::string>{"x.PcbLib"});
        EXPECT_EQ(FileBytes(Outside + "/x.PcbLib"), "the user's own file");
    }
    EXPECT_FALSE(fs::exists(Out() + "gone"));

    fs::create_directories(Out() + "deep/x");
    fs::create_directory_symlink("deep/x", Out() + "hop");
    fs::create_symlink("hop/../y.PcbLib", Out() + "through.PcbLib");
    fs::create_symlink("real/none.PcbLib", Out() + "dangling.PcbLib");
    const struct {
        std::string Library;
        std::string Written;  // below the output folder
    } Inside[] = {
        {"inner/y", "real/y.PcbLib"},
        {"through", "deep/y.PcbLib"},
        {"dangling", "real/none.PcbLib"},
    };
    for (const auto& Case : Inside) {
        SCOPED_TRACE(Case.Library);
        const std::string File = List("inside.csv", cSoicHeader + Row("A", "Acme", Case.Library));
        Run({File}, eNamingMethod_LibName_QuenrowCode);
        EXPECT_TRUE(Details(File).empty()) << ::testing::PrintToString(Details(File));
        EXPECT_EQ(ComponentNames(Out() + Case.Written), std::vector<std::string>{"QC"});
    }
    EXPECT_FALSE(fs::exists(Out() + "y.PcbLib"));
    EXPECT_TRUE(fs::is_symlink(Out() + "through.PcbLib"));
    EXPECT_TRUE(fs::is_symlink(Out() + "dangling.PcbLib"));
}

// Catches temporary names that make a valid long name fail when its library is replaced, and a
// name too long for the file system failing at the save instead of on its row with the limit.
TEST_F(BatchManagerTest, LongNamesAreSavedOrRefusedOnTheirRow) {
    const std::string Longest(255 - 7, 'A');  // with ".PcbLib", the longest name the file system takes
    const std::string TooLong(256 - 7, 'B');
    const std::string File = List("long.csv", cSoicHeader + Row(Longest) + Row(TooLong));
    for (int Pass = 0; Pass < 2; ++Pass) {  // the second run replaces the first one's library
        SCOPED_TRACE(Pass);
        Run({File}, eNamingMethod_Footprint_FootprintName);
        EXPECT_EQ(ComponentNames(Out() + Longest + ".PcbLib"), std::vector<std::string>{Longest});
        const std::vector<std::string> Lines = Details(File);
        ASSERT_EQ(Lines.size(), 1u);
        // The name quoted in part, as every value.
        const std::string Part = TooLong.substr(0, cQuotedValueLength) + "\u2026\"";
        EXPECT_NE(
            Lines[0].find("Error: Invalid value \"" + Part +
                          " (249 characters) in field \"FootprintName\": the name \"" + Part +
                          " (256 characters) is 256 bytes long, and the file system takes names of at most "
                          "255 bytes"),
            std::string::npos)
            << Lines[0];
        EXPECT_EQ(FilesBelow(Out()), std::vector<std::string>{Longest + ".PcbLib"});
    }
}

// Catches the current-library methods saving, closing or emptying the user's library, additions
// that leave its document unmarked (nothing would save them or say they are unsaved), and rows
// dropped in silence when no library is current.
TEST_F(BatchManagerTest, CurrentLibraryMethodsAddToTheOpenLibraryOnly) {
    const std::string File = List("parts.csv", cSoicHeader + Row("A"));
    Client->StartServer("PCB");
    Run({File}, eNamingMethod_CurrentPcbLib_FootprintName);
    EXPECT_EQ(Details(File),
              std::vector<std::string>{
                  "Package #   1 (A): Error: No PcbLib is open in the host to add the footprint to"});

    const std::string Current = Folder.File("current.PcbLib");
    auto Document = Client->OpenDocument("PCBLIB", Current);
    ASSERT_TRUE(Document && Document->DoFileSave("PCBLIB"));
    Client->ShowDocument(Document);
    const std::string Before = FileBytes(Current);
    Run({File}, eNamingMethod_CurrentPcbLib_FootprintName);
    EXPECT_EQ(FileBytes(Current), Before);
    ASSERT_TRUE(Client->GetDocumentByPath(Current));
    auto Library = GetPcbServer()->GetPCBLibraryByPath(Current);
    ASSERT_TRUE(Library);
    EXPECT_TRUE(Library->GetComponentByName("A"));
    EXPECT_FALSE(Library->GetComponentByName("PCBComponent_1"));
    EXPECT_FALSE(fs::exists(Out()));
    ASSERT_EQ(Client->State()->Documents.size(), 1u);
    EXPECT_TRUE(Client->State()->Documents[0]->Library()->Board().Changed);
    EXPECT_EQ(Manager->Summary().FootprintCount, 1);
    // Added, not saved: no library file was written.
    EXPECT_EQ(Manager->Summary().OpenPcbLib, Current);
    EXPECT_EQ(Manager->Summary().OpenPcbLibFootprintCount, 1);
    EXPECT_TRUE(Manager->Summary().PcbLibFiles.empty());
}

// Catches a summary that calls footprints added to the open library, which the run leaves
// unsaved, written into a PcbLib file.
TEST_F(BatchManagerTest, TheSummarySaysWhatWasWrittenAndWhatWasAdded) {
    const std::string Counts = "; 0 fatal error(s), 0 error(s), 0 warning(s)";
    const struct {
        std::vector<std::string> Files;
        int32_t Footprints;
        std::string Open;
        int32_t Added;
        std::string Text;
    } Cases[] = {
        {{"/o/a.PcbLib", "/o/b.PcbLib"}, 3, "", 0, "Batch: 3 footprint(s) written into 2 PcbLib file(s)"},
        {{}, 0, "", 0, "Batch: 0 footprint(s) written into 0 PcbLib file(s)"},
        {{},
         2,
         "/c.PcbLib",
         2,
         "Batch: 2 footprint(s) added to the open PcbLib \"/c.PcbLib\", left for the host to save"},
        {{"/o/a.PcbLib"},
         5,
         "/c.PcbLib",
         2,
         "Batch: 3 footprint(s) written into 1 PcbLib file(s), 2 footprint(s) added to the open PcbLib "
         "\"/c.PcbLib\", left for the host to save"},
    };
    for (const auto& Case : Cases) {
        TBatchRunSummary Summary;
        Summary.PcbLibFiles = Case.Files;
        Summary.FootprintCount = Case.Footprints;
        Summary.OpenPcbLib = Case.Open;
        Summary.OpenPcbLibFootprintCount = Case.Added;
        EXPECT_EQ(BatchSummaryText(Summary, false), Case.Text + Counts);
    }
}

// Catches a warning's line that names a package twice (one that had it more than once), counts
// its packages otherwise than once each, or comes elsewhere than at its first message; an error
// grouped, a comment that loses its prefix, and the same warning of two files on one line.
TEST_F(BatchManagerTest, MessageLinesNameEachPackageOnceAtTheFirstMessage) {
    const auto Label = [](int Row) {
        return Row == 0 ? std::string()
                        : "Package #" + std::string(Row < 10 ? "   " : "  ") + std::to_string(Row) + " (F" +
                              std::to_string(Row) + ")";
    };
    const auto Report = std::make_shared<TBatchReport>(cBatchReportTitle);
    Report->AddInputFile("a.csv", 0, 0, 0);
    Report->AddInputFile("b.csv", 0, 0, 0);
    const auto Add = [&](const std::string& File, int Row, const std::string& Text) {
        Report->AddPackageDetail(File, Row, Label(Row), Text, eMessage_Other);
    };
    for (const int Row : {1, 2, 1, 3, 4, 5, 6, 7, 8, 9, 5, 10, 10, 1}) {
        if (Row == 4) Add("a.csv", 4, "Error: bad");
        Add("a.csv", Row, "Warning: trimmed");
    }
    Add("b.csv", 4, "Warning: trimmed");
    Add("a.csv", 2, "Comment: kept");
    Add("a.csv", 3, "Comment: kept");
    Add("a.csv", 0, "Warning: the file's own");
    std::vector<std::string> Lines;
    WriteBatchMessageLines(TBatchMessages(Report),
                           [&](const TBatchMessageLine& Line) { Lines.push_back(Line.Text); });
    // In the report's order: by file, then by row.
    EXPECT_EQ(
        Lines,
        (std::vector<std::string>{
            "a.csv: the file's own",
            "a.csv, 10 packages (Package #1 (F1), Package #2 (F2), Package #3 (F3) and 7 more): trimmed",
            "a.csv, 2 packages (Package #2 (F2), Package #3 (F3)): Comment: kept",
            "a.csv, Package #4 (F4): bad",
            "b.csv, Package #4 (F4): trimmed",
        }));
}

// Catches a library none of whose rows made a footprint replacing the user's library with an
// empty one, or saved as if it had been written; an existing library kept without a word when its
// rows failed as they were read; and a new library of no footprint made all the same: an existing
// file stays as it was with an error that says so, whatever refused its rows, a new one is not
// made, and the current library is neither changed nor counted.
TEST_F(BatchManagerTest, ALibraryWithoutAFootprintOfTheRunIsKept) {
    const struct {
        TNamingMethod Method;
        std::string Library;
    } Methods[] = {
        {eNamingMethod_InputFile_FootprintName, "lib.PcbLib"},
        {eNamingMethod_Footprint_FootprintName, "A.PcbLib"},
        {eNamingMethod_LibName_QuenrowCode, "Lib.PcbLib"},
    };
    const struct {
        const char* Why;
        std::string Pitch;
    } Refusals[] = {
        {"as the footprint is made", "0.2"},  // not above the lead width
        {"as the row is read", ""},           // a required value left empty
    };
    const std::string File = Folder.File("lib.csv");
    for (const auto& Method : Methods)
        for (const auto& Refusal : Refusals) {
            SCOPED_TRACE(std::string(NamingMethodToText(Method.Method)) + " " + Refusal.Why);
            const std::string Library = Out() + Method.Library;
            const std::string Kept = ": Error: The PcbLib \"" + Library +
                                     "\" was kept as it was: none of its rows made a footprint";
            const std::string Refused =
                cSoicHeader + Row("A", "Acme", "Lib", Refusal.Pitch) + Row("A", "Acme", "Lib", Refusal.Pitch);
            fs::remove_all(Out());
            List("lib.csv", Refused);
            Run({File}, Method.Method);
            EXPECT_EQ(FilesBelow(Out()), std::vector<std::string>{});
            const std::vector<std::string> NewLines = Details(File);
            EXPECT_EQ(std::count(NewLines.begin(), NewLines.end(), Kept), 0);
            EXPECT_TRUE(Manager->Summary().PcbLibFiles.empty());
            EXPECT_EQ(Manager->Summary().FootprintCount, 0);

            List("lib.csv", cSoicHeader + Row("A"));
            Run({File}, Method.Method);
            const std::string Old = FileBytes(Library);
            List("lib.csv", Refused);
            Run({File}, Method.Method);
            EXPECT_EQ(FileBytes(Library), Old);
            const std::vector<std::string> Lines = Details(File);
            ASSERT_FALSE(Lines.empty());
            EXPECT_EQ(Lines.front(), Kept);
            EXPECT_EQ(std::count(Lines.begin(), Lines.end(), Kept), 1);
            EXPECT_TRUE(Manager->Summary().PcbLibFiles.empty());
        }

    const std::string Current = Folder.File("current.PcbLib");
    auto Document = Client->OpenDocument("PCBLIB", Current);
    ASSERT_TRUE(Document && Document->DoFileSave("PCBLIB"));
    Client->ShowDocument(Document);
    List("lib.csv", cSoicHeader + Row("A", "Acme", "Lib", "0.2") + Row("B", "Acme", "Lib", ""));
    Run({File}, eNamingMethod_CurrentPcbLib_FootprintName);
    EXPECT_FALSE(Client->State()->Documents[0]->Library()->Board().Changed);
    EXPECT_TRUE(Manager->Summary().PcbLibFiles.empty());
    EXPECT_EQ(Manager->Summary().FootprintCount, 0);
}

// Catches a stop that leaves part of a library in place of a whole one, or that drops what it had
// added to a library: stopped after two of its four rows, an existing library being replaced stays
// as it was; a new one, the current one, one open in the host and an existing one the user chose to
// keep all keep the two footprints made (the current one open and marked changed, the others
// saved); every row not in a library says the run was stopped.
TEST_F(BatchManagerTest, AStopLeavesNoPartOfALibraryInPlaceOfAWholeOneAndKeepsWhatItAdded) {
    const std::string File = List("lib.csv", cSoicHeader + Row("A") + Row("B") + Row("C") + Row("D"));
    const std::string Current = Folder.File("current.PcbLib");
    const std::string Stopped = "Warning: Not generated: the run was stopped";
    enum TKind { eReplaced, eNew, eCurrent, eOpen, eKept };
    const struct {
        const char* Name;
        TKind Kind;
        std::vector<std::string> Footprints;  // in the library afterwards
        std::string StoppedRows;              // the rows that say they were stopped
    } Cases[] = {
        {"replaced", eReplaced, {"Old"}, "ABCD"},
        {"new", eNew, {"A", "B"}, "CD"},
        {"current", eCurrent, {"Old", "A", "B"}, "CD"},
        {"open in the host", eOpen, {"Old", "A", "B"}, "CD"},
        {"kept by the user", eKept, {"Old", "A", "B"}, "CD"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        fs::remove_all(Out());
        for (const auto& Document : std::vector(Client->State()->Documents))
            Client->CloseDocument(HostRef<host::IServerDocument>(Document));
        const bool IsCurrent = Case.Kind == eCurrent;
        const std::string Library = IsCurrent ? Current : Out() + "lib.PcbLib";
        if (Case.Kind != eNew) {
            Run({List("old.csv", cSoicHeader + Row("Old"))});
            fs::rename(Out() + "old.PcbLib", Library);
        }
        const std::string Before = Case.Kind != eNew ? FileBytes(Library) : std::string();
        if (IsCurrent) Client->ShowDocument(Client->OpenDocument("PCBLIB", Current));
        if (Case.Kind == eOpen) Client->OpenDocument("PCBLIB", Library);
        Client->AnswerNo = Case.Kind == eKept;

        RunStoppedAfter(
            {File},
            IsCurrent ? eNamingMethod_CurrentPcbLib_FootprintName : eNamingMethod_InputFile_FootprintName, 2,
            nullptr, Case.Kind == eKept);
        Client->AnswerNo = false;
        EXPECT_TRUE(Manager->Summary().Stopped);
        if (IsCurrent) {
            const auto Open = Client->State()->FindDocument(Current);
            ASSERT_TRUE(Open);
            std::vector<std::string> Names;
            for (const auto& Component : Open->Library()->Components())
                Names.push_back(Component->GetState_Pattern());
            EXPECT_EQ(Names, Case.Footprints);
            EXPECT_TRUE(Open->Library()->Board().Changed);
            EXPECT_EQ(Manager->Summary().OpenPcbLibFootprintCount, 2);
            EXPECT_EQ(FileBytes(Library), Before);
        } else {
            EXPECT_EQ(ComponentNames(Library), Case.Footprints);
        }
        if (Case.Kind == eReplaced) {
            EXPECT_EQ(FileBytes(Library), Before);
        }
        // The library's own line comes first, as the report lists a file's lines.
        std::vector<std::string> Expected;
        if (Case.Kind == eReplaced)
            Expected.push_back(": Warning: The PcbLib \"" + Library +
                               "\" was kept as it was: the run was stopped before its rows were all made");
        for (const char Row : Case.StoppedRows)
            Expected.push_back("Package #   " + std::to_string(Row - 'A' + 1) + " (" + Row + "): " + Stopped);
        EXPECT_EQ(Details(File), Expected);
    }
}

// Catches an existing library that a stop keeps before the run reached it kept without a word: it
// says it was kept, as the library in hand does.
TEST_F(BatchManagerTest, ALibraryAStopKeptBeforeItWasBegunSaysSo) {
    const std::string Second = List("b.csv", cSoicHeader + Row("Old"));
    Run({Second});
    const std::string Old = FileBytes(Out() + "b.PcbLib");
    List("b.csv", cSoicHeader + Row("B"));
    RunStoppedAfter({List("a.csv", cSoicHeader + Row("A1") + Row("A2") + Row("A3")), Second},
                    eNamingMethod_InputFile_FootprintName, 2);
    EXPECT_EQ(FileBytes(Out() + "b.PcbLib"), Old);
    EXPECT_EQ(Details(Second),
              (std::vector<std::string>{
                  ": Warning: The PcbLib \"" + Out() + "b.PcbLib\" was kept as it was: the run was stopped",
                  "Package #   1 (B): Warning: Not generated: the run was stopped"}));
}

// Catches a library's folder swapped for a link once the run holds it leading the library out of
// the output folder (a new library written there, an existing file of the user's there replaced):
// the library goes into the folder the run opened, and the other side of the link is untouched.
TEST_F(BatchManagerTest, AFolderSwappedForALinkDuringTheRunLeadsNothingOut) {
    const std::string Outside = Folder.File("outside");
    for (const bool Existing : {false, true}) {
        SCOPED_TRACE(Existing);
        fs::remove_all(Out());
        fs::remove_all(Outside);
        fs::create_directories(Outside);
        WriteBytes(Outside + "/x.PcbLib", "the user's own file");
        fs::create_directories(Out() + "sub");
        if (Existing) WriteBytes(Out() + "sub/x.PcbLib", FileBytes(Outside + "/x.PcbLib") + " (a copy)");
        const std::string File = List("links.csv", cSoicHeader + Row("A", "Acme", "sub/x"));
        // Called with each list file as it is read, then with each library as it is begun.
        RunStoppedAfter({File}, eNamingMethod_LibName_QuenrowCode, 0, [&](const std::string& Name) {
            if (Name != Out() + "sub/x.PcbLib") return;
            fs::rename(Out() + "sub", Out() + "sub-moved");
            fs::create_directory_symlink(Outside, Out() + "sub");
        });
        EXPECT_TRUE(Details(File).empty()) << ::testing::PrintToString(Details(File));
        EXPECT_EQ(FilesBelow(Outside), std::vector<std::string>{"x.PcbLib"});
        EXPECT_EQ(FileBytes(Outside + "/x.PcbLib"), "the user's own file");
        EXPECT_EQ(ComponentNames(Out() + "sub-moved/x.PcbLib"), std::vector<std::string>{"QC"});
        EXPECT_EQ(FilesBelow(Out() + "sub-moved"), std::vector<std::string>{"x.PcbLib"});
    }
}

}  // namespace
}  // namespace tessaly
