#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestFamily.h"
#include "batch/controllers/GeneratorController_BaseType.h"
#include "core/Coordinates.h"
#include "core/host/HostUtil.h"
#include "host/src/HostClient.h"
#include "support/HostTestSupport.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using host::HostRef;
using hostimpl::testing::TScratchFolder;
using test::TGeneratorController_Test;

// ---- The substitute host, with a modeler that writes a small file where it is told ----

class TFakeModeler : public host::IStepModeler {
public:
    bool IsAvailable() override { return true; }
    bool CreateStepModel(const std::string&, const std::string& Parameters,
                         const std::string& OutputFile) override {
        OutputFiles.push_back(OutputFile);
        if (!Succeeds) return false;
        std::ofstream(OutputFile) << "ISO-10303-21;\n/* " << Parameters << " */\n";
        return true;
    }
    bool Succeeds = true;
    std::vector<std::string> OutputFiles;
};

class TModelerClient : public hostimpl::THostClient {
public:
    using THostClient::THostClient;
    HostRef<host::IStepModeler> GetStepModeler() override { return HostRef<host::IStepModeler>(Modeler); }
    std::shared_ptr<TFakeModeler> Modeler = std::make_shared<TFakeModeler>();
};

// A generator that forgot batch mode.
class TGeneratorController_Stored : public TGeneratorController_Test {
protected:
    void CreateGenerator() override {
        FGenerator = std::make_unique<test::TTestGenerator>(eStoreMode_OptionsStore);
    }
};

TPackage Row(const std::vector<std::pair<std::string, std::string>>& Values) {
    TPackage Package(1);
    for (const auto& [Name, Value] : Values) Package.SetState_Value(Name, Value);
    return Package;
}

int PrimitiveCount(const HostRef<host::IPCB_LibComponent>& Component) {
    int Count = 0;
    auto Iterator = Component->GroupIterator_Create();
    for (auto P = Iterator->FirstPCBObject(); P; P = Iterator->NextPCBObject()) ++Count;
    Component->GroupIterator_Destroy(Iterator);
    return Count;
}

std::vector<std::string> ComponentNames(const HostRef<host::IPCB_Library>& Library) {
    std::vector<std::string> Names;
    auto Iterator = Library->LibraryIterator_Create();
    for (auto C = Iterator->FirstPCBObject(); C; C = Iterator->NextPCBObject())
        Names.push_back(C->GetState_Pattern());
    Library->LibraryIterator_Destroy(Iterator);
    return Names;
}

std::vector<std::string> FilesIn(const std::string& Folder) {
    std::vector<std::string> Names;
    for (const auto& Entry : fs::directory_iterator(Folder))
        Names.push_back(Entry.path().filename().string());
    std::sort(Names.begin(), Names.end());
    return Names;
}

// ---- Construction, clearing and filling ----

// Catches a family generator made in options-store mode slipping through: its rows would start
// from the wizard's values and leave the batch's values for the wizard.
TEST(GeneratorControllerTest, AGeneratorOutsideBatchModeIsRefused) {
    EXPECT_THROW(TGeneratorController::Make<TGeneratorController_Stored>(), std::logic_error);
    TGeneratorController_Test NotMade;  // constructed without its second step
    EXPECT_EQ(NotMade.Generator(), nullptr);
    TPackage Package(1);
    EXPECT_THROW(NotMade.FillGeneratorFromPackage(nullptr, Package), std::logic_error);
    EXPECT_THROW(NotMade.CreateFootprintFromPackage(nullptr, "X", nullptr, Package, false, ""),
                 std::logic_error);
}

// Catches a ClearGenerator that keeps the previous row's values, and a fill that ignores the row.
TEST(GeneratorControllerTest, ClearGeneratorStartsFromTheFamilysStartValues) {
    auto Controller = TGeneratorController::Make<TGeneratorController_Test>();
    TMessageManager Messages;
    EXPECT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row({{"Width", "2.5"}})));
    EXPECT_EQ(Controller->TestGenerator().PadWidth, 2.5L);
    Controller->ClearGenerator();
    EXPECT_EQ(Controller->TestGenerator().PadWidth, test::cStartPadWidth);
    EXPECT_EQ(Controller->Generator()->StoreMode(), eStoreMode_Batch);
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

// Catches the row's own text drawn on the footprint in place of the fixed pointer to the list's
// note, an empty note giving the pointer, and a note from a column of another name.
TEST(GeneratorControllerTest, ARowsDrawingNoteGivesTheFixedPointerText) {
    const struct {
        std::vector<std::pair<std::string, std::string>> Values;
        const char* Note;
    } Cases[] = {
        {{{"Width", "1"}, {"drawingnote", "Pin 1 at the notch"}}, "See DrawingNote"},
        {{{"Width", "1"}, {"DrawingNote", ""}}, ""},
        {{{"Width", "1"}, {"Drawing Note", "x"}}, ""},
    };
    for (const auto& Case : Cases) {
        auto Controller = TGeneratorController::Make<TGeneratorController_Test>();
        TMessageManager Messages;
        EXPECT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row(Case.Values)));
        EXPECT_EQ(Controller->Generator()->FootprintDef()->DrawingNote(), Case.Note);
        EXPECT_EQ(Messages.MessageItemCount(), 0);
    }
}

// ---- Creating footprints in a library of the substitute host ----

class CreateFootprintTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* Previous = std::getenv("TMPDIR");
        if (Previous) PreviousTmpDir = Previous;
        fs::create_directories(Temp);
        setenv("TMPDIR", Temp.c_str(), 1);
        Client->StartServer("PCB");
        SetHostClient(HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
        Library = OpenLibrary("lib.PcbLib");
        ASSERT_TRUE(Library);
    }
    void TearDown() override {
        SetHostClient(nullptr);
        if (PreviousTmpDir)
            setenv("TMPDIR", PreviousTmpDir->c_str(), 1);
        else
            unsetenv("TMPDIR");
    }

    HostRef<host::IPCB_Library> OpenLibrary(const std::string& Name) {
        const std::string Path = Folder.File(Name);
        Client->OpenDocument("PCBLIB", Path);
        return GetPcbServer()->GetPCBLibraryByPath(Path);
    }

    // Fills a fresh controller from the row and creates its footprint, as the batch's second pass does.
    bool Create(const std::string& Name, const TPackage& Package, bool Step = false) {
        return CreateIn(Library, Name, Package, Step);
    }
    bool CreateIn(const HostRef<host::IPCB_Library>& Target, const std::string& Name, const TPackage& Package,
                  bool Step) {
        auto Controller = TGeneratorController::Make<TGeneratorController_Test>();
        Controller->FillGeneratorFromPackage(&Messages, Package);
        const bool Result =
            Controller->CreateFootprintFromPackage(&Messages, Name, Target, Package, Step, ModelFolder);
        LastFootprint = Controller->Generator()->Footprint();
        LastStepEnabled = Controller->Generator()->ComponentBodySTEPEnabled();
        return Result;
    }

    std::string Lines() const {
        std::string Text;
        for (int32_t Index = 0; Index < Messages.MessageItemCount(); ++Index)
            Text += Messages.GetMessageItem(Index)->MessageStr() + "\n";
        return Text;
    }

    TScratchFolder Folder;
    std::string Temp = Folder.File("tmp");
    std::string ModelFolder = Folder.File("models");
    std::optional<std::string> PreviousTmpDir;
    std::shared_ptr<TModelerClient> Client = std::make_shared<TModelerClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
    HostRef<host::IPCB_Library> Library;
    TMessageManager Messages;
    std::string LastFootprint;
    bool LastStepEnabled = false;
};

// Catches the calculated name or description winning over the row's, a footprint not drawn from
// the filled generator, and calculation messages that do not reach the batch's list.
TEST_F(CreateFootprintTest, TheFootprintIsWrittenUnderTheBatchsNameWithTheRowsDescription) {
    EXPECT_TRUE(Create("MY-FP", Row({{"Width", "1.5"}, {"FootprintDescription", "From the row"}})));
    EXPECT_TRUE(Create("OTHER", Row({{"Width", "1"}, {"FootprintDescription", ""}})));

    EXPECT_EQ(ComponentNames(Library), (std::vector<std::string>{"PCBComponent_1", "MY-FP", "OTHER"}));
    auto Component = Library->GetComponentByName("MY-FP");
    EXPECT_EQ(Component->GetState_Description(), "From the row");
    ASSERT_EQ(PrimitiveCount(Component), 1);
    auto Iterator = Component->GroupIterator_Create();
    auto Pad = Iterator->FirstPCBObject().As<host::IPCB_Pad>();
    Component->GroupIterator_Destroy(Iterator);
    ASSERT_TRUE(Pad);
    EXPECT_EQ(Pad->GetState_TopXSize(), MillimetresToCoord(1.5L));
    EXPECT_EQ(Library->GetComponentByName("OTHER")->GetState_Description(), test::cCalculatedDescription)
        << "an empty description keeps the calculated one";

    EXPECT_EQ(Lines(), "Calculated\n") << "the generator's messages reach the list (once)";
    EXPECT_EQ(Messages.ErrorCount() + Messages.WarningCount(), 0);
}

// Catches a missing description column stopping the footprint, or passing without its error.
TEST_F(CreateFootprintTest, AMissingDescriptionColumnIsAnErrorButTheFootprintIsMade) {
    EXPECT_TRUE(Create("NO-DESC", Row({{"Width", "1"}})));
    ASSERT_TRUE(Library->GetComponentByName("NO-DESC"));
    EXPECT_EQ(Library->GetComponentByName("NO-DESC")->GetState_Description(), test::cCalculatedDescription);
    ASSERT_EQ(Messages.ErrorCount(), 1) << Lines();
    const TMessageItem* Item = Messages.GetMessageItem(1);
    EXPECT_EQ(Item->MessageStr(), "Error: Field \"FootprintDescription\" not found");
    EXPECT_EQ(Item->MessageID(), 1);
}

// Catches a footprint drawn over (or beside) one of the same name, and a conflict without its
// warning or with the wrong code.
TEST_F(CreateFootprintTest, ANameAlreadyInTheLibraryIsAWarningAndNothingIsAdded) {
    const TPackage Package = Row({{"Width", "1"}, {"FootprintDescription", "First"}});
    ASSERT_TRUE(Create("DUP", Package));
    Messages.Clear();
    EXPECT_TRUE(Create("DUP", Row({{"Width", "2"}, {"FootprintDescription", "Second"}})));

    EXPECT_EQ(ComponentNames(Library), (std::vector<std::string>{"PCBComponent_1", "DUP"}));
    EXPECT_EQ(Library->GetComponentByName("DUP")->GetState_Description(), "First");
    EXPECT_EQ(PrimitiveCount(Library->GetComponentByName("DUP")), 1);
    ASSERT_EQ(Messages.WarningCount(), 1) << Lines();
    const TMessageItem* Item = Messages.GetMessageItem(Messages.MessageItemCount() - 1);
    EXPECT_EQ(Item->MessageStr(), "Warning: Mapped to an existing footprint name \"DUP\" so not added");
    EXPECT_EQ(Item->MessageID(), 2);
}

// Catches a footprint that was not written reported as success, and a half-drawn one left behind.
TEST_F(CreateFootprintTest, AFootprintThatCannotBeWrittenIsAnError) {
    EXPECT_FALSE(Create("BROKEN", Row({{"Width", "1"}, {"FootprintDescription", "x"}, {"Fail", "True"}})));
    EXPECT_FALSE(Library->GetComponentByName("BROKEN"));
    ASSERT_EQ(Messages.ErrorCount(), 1) << Lines();
    const TMessageItem* Item = Messages.GetMessageItem(Messages.MessageItemCount() - 1);
    EXPECT_EQ(Item->MessageType(), eError);
    EXPECT_EQ(Item->MessageID(), 13);
    EXPECT_NE(Item->MessageStr().find("\"BROKEN\""), std::string::npos) << Item->MessageStr();
    EXPECT_NE(Item->MessageStr().find("drawing failed"), std::string::npos) << Item->MessageStr();

    Messages.Clear();
    EXPECT_FALSE(CreateIn(nullptr, "NOWHERE", Row({{"Width", "1"}, {"FootprintDescription", "x"}}), false));
    EXPECT_EQ(Messages.ErrorCount(), 1) << "a missing library is reported: " << Lines();
}

// Catches the refusal of a drawing read twice, the footprint named by the batch's line and again by
// the drawing's own ("Footprint "X" was not generated: The footprint "X" was not drawn: ..."): the
// line names it once and gives the reason, with its columns, whichever way the drawing refused it.
TEST_F(CreateFootprintTest, AFootprintNotDrawnIsNamedOnceWithItsReason) {
    const struct {
        const char* Fail;
        const char* Reason;
    } Cases[] = {
        {"Body", "its 3D body has no height (columns Width)"},
        {"Lands", "its lands \"1\" and \"2\" overlap on the top layer (columns Width)"},
        {"Values", "its values are invalid"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Fail);
        Messages.Clear();
        EXPECT_FALSE(
            Create("UNDRAWN", Row({{"Width", "1"}, {"FootprintDescription", "x"}, {"Fail", Case.Fail}})));
        EXPECT_FALSE(Library->GetComponentByName("UNDRAWN"));
        ASSERT_EQ(Messages.ErrorCount(), 1) << Lines();
        const TMessageItem* Item = Messages.GetMessageItem(Messages.MessageItemCount() - 1);
        EXPECT_EQ(Item->MessageStr(),
                  std::string("Error: Footprint \"UNDRAWN\" was not generated: ") + Case.Reason);
        EXPECT_EQ(Item->MessageID(), 13);
    }
}

// ---- STEP models ----

// Catches the model left in the temporary folder, a second model of the same name overwriting
// the first, the batch's name lost to the name the model step calculates, and the switch not
// reaching the generator.
TEST_F(CreateFootprintTest, ModelsAreMovedIntoTheModelFolderUnderUniqueNames) {
    fs::create_directories(ModelFolder);
    const TPackage Package = Row({{"Width", "1"}, {"FootprintDescription", "x"}});
    EXPECT_TRUE(Create("MY-FP", Package, true));
    EXPECT_TRUE(LastStepEnabled);
    EXPECT_EQ(LastFootprint, "MY-FP");
    EXPECT_TRUE(CreateIn(OpenLibrary("second.PcbLib"), "MY-FP", Package, true));

    EXPECT_EQ(FilesIn(ModelFolder), (std::vector<std::string>{"MY-FP (1).step", "MY-FP.step"}));
    EXPECT_TRUE(FilesIn(Temp).empty());
    ASSERT_EQ(Client->Modeler->OutputFiles.size(), 2u);
    EXPECT_EQ(fs::path(Client->Modeler->OutputFiles[0]).parent_path(), fs::path(Temp));
    EXPECT_EQ(Messages.ErrorCount() + Messages.WarningCount(), 0) << Lines();
}

// Catches a footprint name from a list file steering the model file out of the model folder.
TEST_F(CreateFootprintTest, AModelNeverLeavesTheModelFolder) {
    fs::create_directories(ModelFolder);
    const TPackage Package = Row({{"Width", "1"}, {"FootprintDescription", "x"}});
    EXPECT_TRUE(Create("../x", Package, true));
    EXPECT_TRUE(Create("a/b\\c", Package, true));
    EXPECT_TRUE(Library->GetComponentByName("../x")) << "the footprint keeps its name";

    EXPECT_EQ(FilesIn(ModelFolder), (std::vector<std::string>{".._x.step", "a_b_c.step"}));
    EXPECT_FALSE(fs::exists(Folder.File("x.step")));
    for (const auto& Entry : fs::recursive_directory_iterator(Folder.Path())) {
        if (Entry.path().extension() == ".step") {
            EXPECT_EQ(Entry.path().parent_path(), fs::path(ModelFolder)) << Entry.path();
        }
    }

    // A name that cannot be a file name keeps its footprint but loses its model, with an error.
    Messages.Clear();
    EXPECT_TRUE(Create("..", Package, true));
    EXPECT_TRUE(Library->GetComponentByName(".."));
    EXPECT_EQ(FilesIn(ModelFolder).size(), 2u);
    ASSERT_EQ(Messages.ErrorCount(), 1) << Lines();
    EXPECT_EQ(Messages.GetMessageItem(Messages.MessageItemCount() - 1)->MessageID(), 0);
}

// Catches a model made without the switch or without its folder, a folder created on the fly, and
// a failed model reported or stopping the footprint.
TEST_F(CreateFootprintTest, WithoutSwitchFolderOrModelTheFootprintIsMadeWithoutAModel) {
    const TPackage Package = Row({{"Width", "1"}, {"FootprintDescription", "x"}});
    EXPECT_TRUE(Create("OFF", Package, false));
    EXPECT_TRUE(Create("NO-FOLDER", Package, true));
    EXPECT_TRUE(Client->Modeler->OutputFiles.empty());
    EXPECT_FALSE(fs::exists(ModelFolder));

    fs::create_directories(ModelFolder);
    Client->Modeler->Succeeds = false;
    EXPECT_TRUE(Create("FAILED", Package, true));
    EXPECT_EQ(Client->Modeler->OutputFiles.size(), 1u);
    EXPECT_TRUE(FilesIn(ModelFolder).empty());

    for (const char* Name : {"OFF", "NO-FOLDER", "FAILED"})
        EXPECT_TRUE(Library->GetComponentByName(Name)) << Name;
    EXPECT_EQ(Messages.ErrorCount() + Messages.WarningCount(), 0) << Lines();
}

}  // namespace
}  // namespace tessaly
