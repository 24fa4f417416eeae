#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/Coordinates.h"
#include "core/FootprintGenerator_BaseTypes.h"
#include "core/FootprintOutput.h"
#include "core/FootprintPrimitives.h"
#include "core/host/HostUtil.h"
#include "host/src/HostClient.h"
#include "host/src/PcbObjects.h"
#include "shell/WizardCommand.h"
#include "shell/WizardFlow.h"
#include "support/HostTestSupport.h"

namespace tessaly {
namespace {

using host::HostRef;
using hostimpl::testing::TScratchFolder;

// A family with Count pages that are mere markers: the flow only hands them back to the generator.
class TPagedGenerator : public TFootprintGenerator {
public:
    TPagedGenerator(std::string AName, int32_t ACount)
        : TFootprintGenerator("Paged", nullptr, nullptr, false, std::make_unique<TPackageDefinition>(),
                              std::make_unique<TFootprintDefinition>(), eStoreMode_Batch),
          Name(std::move(AName)),
          Count(ACount) {
        SetFootprint("PAGED");
        FootprintDef()->SetMaxHeight(1.0L);
    }

    TFrame* Frame(int32_t Index) { return reinterpret_cast<TFrame*>(&Markers[static_cast<size_t>(Index)]); }
    int32_t IndexOf(TFrame* F) { return static_cast<int32_t>(reinterpret_cast<char*>(F) - Markers.data()); }

    std::string GetGeneratorName() override { return Name; }
    int32_t GetFrameCount() override { return Count; }
    TFrameInfo GetFrameInformation(int32_t Index) override {
        return {Frame(Index), Name + " page " + std::to_string(Index), "Fill page " + std::to_string(Index)};
    }
    bool GetState_FrameControls(TFrame* F) override {
        Validated.push_back(IndexOf(F));
        return !Invalid.contains(IndexOf(F));
    }
    bool SetState_FrameControls(TFrame* F) override {
        Loaded.push_back(IndexOf(F));
        return true;
    }
    void Frame_DrawModel(TFrame* F) override { Drawn.push_back(IndexOf(F)); }
    void GenerateFootprintInPcbLibComponent(const HostRef<host::IPCB_LibComponent>& PcbComp) override {
        HostRef<host::IPCB_Pad> Pad;
        CreatePadInComponent(PcbComp, host::eRectangular, eV6_TopLayer, 0, 0, 0.6L, 0.4L, 0, "1", 0, Pad);
    }

    std::string Name;
    int32_t Count;
    std::array<char, 8> Markers{};
    std::set<int32_t> Invalid;
    std::vector<int32_t> Validated, Loaded, Drawn;
};

// The flow on the substitute host, with two families of 2 and 3 pages.
class WizardFlowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Client->StartServer("PCB");
        SetHostClient(HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
    }
    void TearDown() override { SetHostClient(nullptr); }

    std::unique_ptr<TWizardFlow> MakeFlow(const std::string& Target = "", bool Replace = false,
                                          bool NeedSave = true) {
        auto Flow = std::make_unique<TWizardFlow>(Target, Replace, NeedSave);
        auto A = std::make_unique<TPagedGenerator>("Paged-A", 2);
        auto B = std::make_unique<TPagedGenerator>("Paged-B", 3);
        GenA = A.get();
        GenB = B.get();
        Flow->AddGenerator(std::move(A));
        Flow->AddGenerator(std::move(B));
        Flow->FocusStoredGenerator();
        Flow->InsertGeneratorPages();
        Flow->SetActivePage(0);
        Flow->ShowFootprintExistsDialog = [this](const std::string& Name, const std::string& Library,
                                                 bool AllowRename, std::string& NewName) {
            Asked.push_back({Name, Library, AllowRename});
            if (Answers.empty()) return false;
            NewName = Answers.front();
            Answers.erase(Answers.begin());
            return NewName != "<cancel>";
        };
        return Flow;
    }

    // Moves forward to Page with Next, failing the test when a step does not move.
    static void NextTo(TWizardFlow& Flow, int32_t Page) {
        while (Flow.ActivePage() < Page) ASSERT_TRUE(Flow.Next()) << "stuck on page " << Flow.ActivePage();
    }

    // A library file holding the named footprints.
    std::string LibraryFile(const std::string& Name, const std::vector<std::string>& Footprints) {
        const std::string Path = Folder.File(Name);
        auto Document = Client->OpenDocument("PCBLIB", Path);
        auto Library = GetPcbServer()->GetPCBLibraryByPath(Path);
        for (const std::string& Pattern : Footprints) {
            auto Component = GetPcbServer()->CreatePCBLibComp();
            Component->SetState_Pattern(Pattern);
            Library->RegisterComponent(Component);
            CreateTrackInComponent(Component, eV6_TopOverlay, 0, 0, 1, 0, 0.2L);
        }
        EXPECT_TRUE(Document->DoFileSave("PCBLIB"));
        Client->CloseDocument(Document);
        return Path;
    }

    bool LibraryHolds(const std::string& Path, const std::string& Footprint) {
        auto Library = GetPcbServer()->GetPCBLibraryByPath(Path);
        return Library && Library->GetComponentByName(Footprint);
    }

    int WarningsContaining(const std::string& Text) {
        return static_cast<int>(
            std::count_if(Client->Messages()->Lines().begin(), Client->Messages()->Lines().end(),
                          [&](const auto& L) { return L.MessageText.find(Text) != std::string::npos; }));
    }

    struct TAsked {
        std::string Name, Library;
        bool AllowRename;
    };

    TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
    TPagedGenerator* GenA = nullptr;
    TPagedGenerator* GenB = nullptr;
    std::vector<TAsked> Asked;
    std::vector<std::string> Answers;
};

// Catches a remembered family that is matched with letter case, or an unknown one that focuses nothing.
TEST_F(WizardFlowTest, StoredLastFamilyIsFocusedIgnoringCase) {
    const struct {
        const char* Stored;
        int32_t Expected;
    } Cases[] = {{"paged-b", 1}, {"Unknown", 0}, {"", 0}};
    for (const auto& Case : Cases) {
        Client->OptionsManager()->GetOptionsWriter("Tessaly")->WriteString(
            "Configuration", "Last Generator Used", Case.Stored);
        auto Flow = MakeFlow();
        EXPECT_EQ(Flow->SelectedIndex(), Case.Expected) << Case.Stored;
    }
    auto Flow = MakeFlow();
    Flow->SetSelectedIndex(1);
    Flow->StoreLastGenerator();
    EXPECT_EQ(Client->OptionsManager()
                  ->GetOptionsReader("Tessaly", "")
                  ->ReadString("Configuration", "Last Generator Used", ""),
              "Paged-B");
}

// Catches pages inserted in the wrong place or order, kept from the previous family, or Finish offered too
// early.
TEST_F(WizardFlowTest, ChosenFamilysPagesFollowTheFamilyPage) {
    auto Flow = MakeFlow();
    EXPECT_FALSE(Flow->FinishEnabled());
    NextTo(*Flow, 1);
    EXPECT_FALSE(Flow->FinishEnabled());
    Flow->SetSelectedIndex(1);
    ASSERT_TRUE(Flow->Next());
    EXPECT_TRUE(Flow->FinishEnabled());
    ASSERT_EQ(Flow->PageCount(), 7);
    EXPECT_EQ(Flow->Pages()[1].Caption, "Select Component Type");
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(Flow->Pages()[static_cast<size_t>(2 + i)].Frame, GenB->Frame(i));
        EXPECT_EQ(Flow->Pages()[static_cast<size_t>(2 + i)].Caption, "Paged-B page " + std::to_string(i));
    }
    EXPECT_EQ(Flow->DestinationPage(), 5);
    EXPECT_EQ(GenB->Loaded, std::vector<int32_t>{0});  // the entered page is loaded
    EXPECT_EQ(GenB->Drawn, std::vector<int32_t>{0});   // and drawn

    // Back to the family page, another family, Next: its pages replace the others.
    ASSERT_TRUE(Flow->Back());
    Flow->SetSelectedIndex(0);
    ASSERT_TRUE(Flow->Next());
    ASSERT_EQ(Flow->PageCount(), 6);
    EXPECT_EQ(Flow->Pages()[2].Frame, GenA->Frame(0));
    EXPECT_EQ(Flow->Pages()[3].Frame, GenA->Frame(1));
    EXPECT_EQ(Flow->Pages()[4].Kind, TWizardPageKind::eDestination);
    EXPECT_EQ(Flow->ActivePage(), 2);
}

// Catches an invalid page that is left anyway, or a Back move that validates.
TEST_F(WizardFlowTest, InvalidPageStopsNextButNotBack) {
    auto Flow = MakeFlow();
    NextTo(*Flow, 3);
    GenA->Invalid = {1};
    EXPECT_FALSE(Flow->Next());
    EXPECT_EQ(Flow->ActivePage(), 3);
    EXPECT_EQ(WarningsContaining("Invalid data on page, please review it..."), 1);
    GenA->Validated.clear();
    EXPECT_TRUE(Flow->Back());
    EXPECT_EQ(Flow->ActivePage(), 2);
    EXPECT_TRUE(GenA->Validated.empty());
    // Finish on the invalid page writes nothing and keeps the wizard open.
    ASSERT_TRUE(Flow->Next());
    EXPECT_FALSE(Flow->Finish());
    EXPECT_EQ(Flow->Result(), TWizardResult::eRunning);
    EXPECT_FALSE(Flow->FootprintWritten());
}

// Catches Finish before the last family page leaving the later pages unloaded and unread (a value
// they take from an earlier page is then not taken), reading them out of Next's order, or writing
// the footprint when one of them does not read instead of stopping on it with the warning.
TEST_F(WizardFlowTest, FinishLoadsAndReadsTheLaterPagesAsNextWould) {
    auto Flow = MakeFlow();
    Flow->SetSelectedIndex(1);  // Paged-B: pages 2, 3 and 4
    NextTo(*Flow, 2);
    GenB->Loaded.clear();
    GenB->Invalid = {2};
    EXPECT_FALSE(Flow->Finish());
    EXPECT_EQ(GenB->Loaded, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(GenB->Validated, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(Flow->ActivePage(), 4);
    EXPECT_FALSE(Flow->FootprintWritten());
    EXPECT_EQ(WarningsContaining("Invalid data on page, please review it..."), 1);

    GenB->Invalid.clear();
    Flow->Destination().NewPcbLib = Folder.File("lib");
    ASSERT_TRUE(Flow->Back());
    GenB->Loaded.clear();
    GenB->Validated.clear();
    GenB->Drawn.clear();
    ASSERT_TRUE(Flow->Finish());
    EXPECT_EQ(GenB->Loaded, (std::vector<int32_t>{2}));
    EXPECT_EQ(GenB->Validated, (std::vector<int32_t>{1, 2}));
    ASSERT_FALSE(GenB->Drawn.empty());
    EXPECT_EQ(GenB->Drawn.back(), 1);  // the preview back on the page shown
    EXPECT_TRUE(Flow->FootprintWritten());
}

// Catches the new library's name that was filled in from the footprint name keeping the old name
// after the footprint was renamed on an earlier page, a name the user typed replaced by the
// footprint's, and a destination path that is not the full path the host writes.
TEST_F(WizardFlowTest, NewLibraryNameFollowsTheFootprintUntilTheUserTypesOne) {
    auto Flow = MakeFlow();
    NextTo(*Flow, Flow->DestinationPage());
    EXPECT_EQ(Flow->Destination().NewPcbLib, "PAGED");
    const std::string Here = std::filesystem::current_path().string();
    EXPECT_EQ(Flow->DestinationPath(), Here + "/PAGED.PcbLib");
    ASSERT_TRUE(Flow->Back());
    GenA->SetFootprint("PAGED-80");
    ASSERT_TRUE(Flow->Next());
    EXPECT_EQ(Flow->Destination().NewPcbLib, "PAGED-80");

    Flow->SetNewPcbLib("footprints/../mine");
    ASSERT_TRUE(Flow->Back());
    GenA->SetFootprint("PAGED-50");
    ASSERT_TRUE(Flow->Next());
    EXPECT_EQ(Flow->Destination().NewPcbLib, "footprints/../mine");
    EXPECT_EQ(Flow->DestinationPath(), Here + "/mine.PcbLib");

    Flow->SelectLibraryKind(TLibraryKind::eExistingPcbLib);
    Flow->Destination().ExistingPcbLib = "lib\\old.PcbLib";
    EXPECT_EQ(Flow->DestinationPath(), Here + "/lib/old.PcbLib");
}

// Catches the destination page choosing its defaults again when the user comes back to it: the
// duplicate-name box sends the user back through it, and Finish then wrote a new library in place of
// adding to the one chosen. A current library chosen that the host has closed since gives way.
TEST_F(WizardFlowTest, TheLibraryChosenStandsWhenThePageIsEnteredAgain) {
    const std::string Taken = LibraryFile("taken.PcbLib", {"PAGED"});
    auto Flow = MakeFlow();
    NextTo(*Flow, Flow->DestinationPage());
    EXPECT_EQ(Flow->Destination().Kind, TLibraryKind::eNewPcbLib);  // the first entry's default
    Flow->SelectLibraryKind(TLibraryKind::eExistingPcbLib);
    Flow->Destination().ExistingPcbLib = Taken;
    ASSERT_TRUE(Flow->Next());
    ASSERT_EQ(Flow->ActivePage(), Flow->DestinationPage() - 1);  // sent back by the box
    GenA->SetFootprint("PAGED-2");
    ASSERT_TRUE(Flow->Next());
    EXPECT_EQ(Flow->Destination().Kind, TLibraryKind::eExistingPcbLib);
    EXPECT_EQ(Flow->Destination().ExistingPcbLib, Taken);
    EXPECT_TRUE(Flow->Destination().ExistingEnabled);
    EXPECT_FALSE(Flow->Destination().NewEnabled);
    ASSERT_TRUE(Flow->Next());
    ASSERT_TRUE(Flow->Finish());
    EXPECT_TRUE(LibraryHolds(Taken, "PAGED"));
    EXPECT_TRUE(LibraryHolds(Taken, "PAGED-2"));
    EXPECT_EQ(Asked.size(), 1u);

    const std::string Current = LibraryFile("current.PcbLib", {"OTHER"});
    auto Document = Client->OpenDocument("PCBLIB", Current);
    Client->ShowDocument(Document);
    auto Again = MakeFlow();
    NextTo(*Again, Again->DestinationPage());
    EXPECT_EQ(Again->Destination().Kind, TLibraryKind::eCurrentPcbLib);
    Again->SelectLibraryKind(TLibraryKind::eNewPcbLib);
    Again->SetNewPcbLib("mine");
    ASSERT_TRUE(Again->Back());
    ASSERT_TRUE(Again->Next());
    EXPECT_EQ(Again->Destination().Kind, TLibraryKind::eNewPcbLib);
    EXPECT_EQ(Again->Destination().NewPcbLib, "mine");
    EXPECT_TRUE(Again->Destination().CurrentEnabled);
    Again->SelectLibraryKind(TLibraryKind::eCurrentPcbLib);
    ASSERT_TRUE(Again->Back());
    Client->CloseDocument(Document);
    ASSERT_TRUE(Again->Next());
    EXPECT_EQ(Again->Destination().Kind, TLibraryKind::eNewPcbLib);
    EXPECT_FALSE(Again->Destination().CurrentEnabled);
    EXPECT_TRUE(Again->Destination().NewEnabled);
}

// Catches the model file named after the footprint keeping the old name after the footprint was
// renamed on an earlier page (a model written under another footprint's name), its extension
// lost to the followed name, and a file the user chose replaced by the footprint's.
TEST_F(WizardFlowTest, ModelFileFollowsTheFootprintUntilTheUserChoosesOne) {
    auto Flow = MakeFlow();
    NextTo(*Flow, Flow->DestinationPage());
    EXPECT_EQ(Flow->Destination().ModelFile, Folder.Path() + "/PAGED.step");
    Flow->SetCreate3DModel(true);
    Flow->SetExternalModelFile(true);
    const auto Rename = [&](const char* Footprint) {
        ASSERT_TRUE(Flow->Back());
        GenA->SetFootprint(Footprint);
        ASSERT_TRUE(Flow->Next());
    };
    Rename("PAGED-17N");
    EXPECT_EQ(Flow->Destination().ModelFile, Folder.Path() + "/PAGED-17N.step");
    EXPECT_EQ(Flow->Destination().NewPcbLib, "PAGED-17N");
    EXPECT_TRUE(Flow->Destination().Create3DModel);  // the user's choices stay
    EXPECT_TRUE(Flow->Destination().ExternalFile);
    Flow->SetModelFormat(1);
    Rename("PAGED-19N");
    EXPECT_EQ(Flow->Destination().ModelFile, Folder.Path() + "/PAGED-19N.x_t");

    Flow->SetModelFile(Folder.File("models/mine.step"));
    Rename("PAGED-21N");
    EXPECT_EQ(Flow->Destination().ModelFile, Folder.File("models/mine.step"));
    EXPECT_EQ(Flow->Destination().NewPcbLib, "PAGED-21N");
}

// Catches the command's target name being ignored, or the destination page shown or Back landing on it.
TEST_F(WizardFlowTest, TargetFileNameSkipsTheDestinationAndWritesThere) {
    const std::string Target = Folder.File("target");
    auto Flow = MakeFlow(Target);
    NextTo(*Flow, 3);
    ASSERT_TRUE(Flow->Next());
    EXPECT_EQ(Flow->ActivePage(), Flow->LastPage());
    ASSERT_TRUE(Flow->Back());
    EXPECT_EQ(Flow->ActivePage(), 3);
    NextTo(*Flow, Flow->LastPage());
    ASSERT_TRUE(Flow->Finish());
    EXPECT_TRUE(Flow->FootprintWritten());
    EXPECT_TRUE(std::filesystem::exists(Target + ".PcbLib"));
    EXPECT_TRUE(LibraryHolds(Target + ".PcbLib", "PAGED"));
    Flow->EndRun();
    EXPECT_FALSE(LibraryHolds(Target + ".PcbLib", "PCBComponent_1"));
}

// Catches a command's target library that holds the footprint's name getting a second footprint of
// that name: Finish asks for another (Cancel writes nothing), whether the library is a file or only
// open in the host; with nobody to ask, the answer is Cancel and the Messages panel says so.
TEST_F(WizardFlowTest, TargetLibraryHoldingTheNameAsksForAnother) {
    auto Count = [this](const std::string& Path, const std::string& Name) {
        auto Library = hostimpl::OurObject<hostimpl::TLibrary>(GetPcbServer()->GetPCBLibraryByPath(Path));
        if (!Library) return -1;
        return static_cast<int>(std::count_if(Library->Components().begin(), Library->Components().end(),
                                              [&](const auto& C) { return C->GetState_Pattern() == Name; }));
    };
    for (const bool OnDisk : {true, false}) {
        const std::string Target = Folder.File(OnDisk ? "disk" : "open");
        const std::string Path = Target + ".PcbLib";
        if (OnDisk) {
            LibraryFile("disk.PcbLib", {"PAGED"});
        } else {
            auto First = MakeFlow(Target, false, false);  // written, not saved: open in the host only
            NextTo(*First, First->LastPage());
            ASSERT_TRUE(First->Finish());
            ASSERT_FALSE(std::filesystem::exists(Path));
        }
        Asked.clear();
        auto Flow = MakeFlow(Target);
        NextTo(*Flow, Flow->LastPage());
        Answers = {"<cancel>"};
        EXPECT_FALSE(Flow->Finish()) << Target;
        EXPECT_FALSE(Flow->FootprintWritten());
        Answers = {"PAGED-2"};
        ASSERT_TRUE(Flow->Finish()) << Target;
        ASSERT_EQ(Asked.size(), 2u) << Target;
        EXPECT_EQ(Asked[0].Name, "PAGED");
        EXPECT_EQ(Asked[0].Library, Path);
        EXPECT_TRUE(Asked[0].AllowRename);
        EXPECT_EQ(Count(Path, "PAGED"), 1) << Target;
        EXPECT_EQ(Count(Path, "PAGED-2"), 1) << Target;
        EXPECT_TRUE(std::filesystem::exists(Path));

        auto Unasked = MakeFlow(Target);
        Unasked->ShowFootprintExistsDialog = nullptr;
        NextTo(*Unasked, Unasked->LastPage());
        EXPECT_FALSE(Unasked->Finish()) << Target;
        EXPECT_EQ(Count(Path, "PAGED"), 1) << Target;
        EXPECT_EQ(WarningsContaining("The PcbLib footprint \"PAGED\" already exists in the library \"" +
                                     Path + "\" (answered Cancel)"),
                  1);
    }
}

// Catches a footprint left without a name questioned as a footprint "" that the library holds.
TEST_F(WizardFlowTest, ANamelessFootprintIsAskedForAName) {
    const std::string Path = LibraryFile("current.PcbLib", {"OTHER"});
    Client->ShowDocument(Client->OpenDocument("PCBLIB", Path));
    auto Flow = MakeFlow();
    Flow->ShowFootprintExistsDialog = nullptr;
    NextTo(*Flow, 2);
    GenA->SetFootprint("");
    EXPECT_FALSE(Flow->Finish());
    EXPECT_EQ(WarningsContaining("The PcbLib footprint has no name for the library \"" + Path +
                                 "\" (answered Cancel)"),
              1);
    EXPECT_EQ(WarningsContaining("\"\""), 0);
    EXPECT_EQ(FootprintExistsText(""), "The PcbLib footprint has no name");
    EXPECT_EQ(FootprintExistsText(std::string(100, 'N')),
              "The PcbLib footprint \"" + std::string(64, 'N') +
                  "\u2026\" (100 characters) already exists in the library");
}

// Catches a footprint left without a name written into a new library that is not yet a file, where
// an existing library would have asked for a name.
TEST_F(WizardFlowTest, ANamelessFootprintIntoANewLibraryIsAskedForAName) {
    const std::string Target = Folder.File("fresh");
    const std::string Path = Target + ".PcbLib";
    auto Flow = MakeFlow(Target);
    NextTo(*Flow, Flow->LastPage());
    GenA->SetFootprint("");
    Answers = {"<cancel>"};
    EXPECT_FALSE(Flow->Finish());
    EXPECT_FALSE(Flow->FootprintWritten());
    EXPECT_FALSE(std::filesystem::exists(Path));
    Answers = {"NAMED"};
    ASSERT_TRUE(Flow->Finish());
    ASSERT_EQ(Asked.size(), 2u);
    EXPECT_EQ(Asked[0].Name, "");
    EXPECT_EQ(Asked[0].Library, Path);
    EXPECT_TRUE(LibraryHolds(Path, "NAMED"));
    EXPECT_FALSE(LibraryHolds(Path, ""));
}

// Catches a new library that cannot be saved being reported as written.
TEST_F(WizardFlowTest, NewLibraryThatCannotBeSavedKeepsTheWizardOpen) {
    auto Flow = MakeFlow();
    NextTo(*Flow, Flow->DestinationPage());
    EXPECT_EQ(Flow->Destination().Kind, TLibraryKind::eNewPcbLib);
    EXPECT_EQ(Flow->Destination().NewPcbLib, "PAGED");  // the footprint name without a current library
    hostimpl::testing::WriteBytes(Folder.File("blocker"), "a file, not a folder");
    Flow->Destination().NewPcbLib = Folder.File("blocker/lib");
    EXPECT_FALSE(Flow->Finish());
    EXPECT_FALSE(Flow->FootprintWritten());
    EXPECT_EQ(Flow->Result(), TWizardResult::eRunning);
    Flow->Destination().NewPcbLib = Folder.File("lib");
    EXPECT_TRUE(Flow->Finish());
    EXPECT_TRUE(LibraryHolds(Folder.File("lib.PcbLib"), "PAGED"));
}

// Catches a library that cannot be opened or saved named in the wizard's box without the host's
// reason (left on the console only): a folder where the new library should be; a folder where the
// library's lock file should be, which lets it open but not be saved.
TEST_F(WizardFlowTest, ALibraryThatCannotBeWrittenIsRefusedWithTheHostsReason) {
    const struct {
        const char* Label;
        const char* InTheWay;  // the folder made, beside the library "lib"
        std::string Said;      // the box's first line, after the library's full path
        std::string Reason;
    } Cases[] = {
        {"a folder at the library's path", "lib.PcbLib",
         "\" could not be opened or created:", "\": it is a folder, not a library file"},
        {"a folder at its lock file's path", "~$lib.PcbLib_loc",
         "\" could not be saved:", "a folder stands where its lock file \"~$lib.PcbLib_loc\" should be"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Label);
        TScratchFolder Here;
        std::filesystem::create_directory(Here.File(Case.InTheWay));
        const std::string Library = Here.File("lib.PcbLib");
        auto Flow = MakeFlow();
        NextTo(*Flow, Flow->DestinationPage());
        Flow->SetNewPcbLib(Here.File("lib"));
        const size_t Before = Client->Messages()->Lines().size();
        EXPECT_FALSE(Flow->Finish());
        EXPECT_FALSE(Flow->FootprintWritten());
        // The box, as the Messages panel notes it with nobody to see it.
        const auto& Lines = Client->Messages()->Lines();
        const auto Box = std::find_if(Lines.begin() + static_cast<std::ptrdiff_t>(Before), Lines.end(),
                                      [](const auto& L) { return L.MessageSource == cWizardCaption; });
        ASSERT_NE(Box, Lines.end());
        EXPECT_EQ(Box->MessageText.rfind("The library \"" + Library + Case.Said + "\n", 0), 0u)
            << Box->MessageText;
        EXPECT_NE(Box->MessageText.find(Case.Reason), std::string::npos) << Box->MessageText;
        while (!Client->State()->Documents.empty())
            Client->State()->CloseDocument(Client->State()->Documents.back());
    }
}

// Catches an existing library's duplicate name passing the destination page, or a missing file reported as
// written.
TEST_F(WizardFlowTest, ExistingLibrary) {
    const std::string Taken = LibraryFile("taken.PcbLib", {"PAGED"});
    const std::string Free = LibraryFile("free.PcbLib", {"OTHER"});
    auto Flow = MakeFlow();
    NextTo(*Flow, Flow->DestinationPage() - 1);
    Client->ShowDocument(Client->OpenDocument("PCBLIB", LibraryFile("current.PcbLib", {"OTHER"})));
    NextTo(*Flow, Flow->DestinationPage());
    Flow->SelectLibraryKind(TLibraryKind::eExistingPcbLib);

    Flow->Destination().ExistingPcbLib = Taken;
    EXPECT_TRUE(Flow->Next());  // moves, but backwards
    EXPECT_EQ(Flow->ActivePage(), Flow->DestinationPage() - 1);
    ASSERT_EQ(Asked.size(), 1u);
    EXPECT_EQ(Asked[0].Name, "PAGED");
    EXPECT_EQ(Asked[0].Library, Taken);  // the library checked, though another one is current
    EXPECT_FALSE(Asked[0].AllowRename);

    NextTo(*Flow, Flow->DestinationPage());
    Flow->SelectLibraryKind(TLibraryKind::eExistingPcbLib);
    Flow->Destination().ExistingPcbLib = Folder.File("missing.PcbLib");
    EXPECT_FALSE(Flow->Finish());
    EXPECT_FALSE(Flow->FootprintWritten());

    Flow->Destination().ExistingPcbLib = Free;
    ASSERT_TRUE(Flow->Next());
    EXPECT_EQ(Asked.size(), 1u);
    ASSERT_TRUE(Flow->Finish());
    EXPECT_TRUE(Flow->FootprintWritten());
    EXPECT_TRUE(LibraryHolds(Free, "PAGED"));
    EXPECT_TRUE(LibraryHolds(Free, "OTHER"));
}

// Catches the rename loop at Finish: a taken new name must be asked again, Cancel must write nothing.
TEST_F(WizardFlowTest, CurrentLibraryRenamesAtFinish) {
    const std::string Path = LibraryFile("current.PcbLib", {"PAGED", "PAGED2"});
    Client->ShowDocument(Client->OpenDocument("PCBLIB", Path));
    auto Flow = MakeFlow();
    NextTo(*Flow, 2);

    Answers = {"<cancel>"};
    EXPECT_FALSE(Flow->Finish());
    EXPECT_FALSE(Flow->FootprintWritten());
    EXPECT_EQ(Flow->ActivePage(), 2);

    Asked.clear();
    Answers = {"PAGED2", "PAGED3"};
    ASSERT_TRUE(Flow->Finish());
    ASSERT_EQ(Asked.size(), 2u);
    EXPECT_TRUE(Asked[0].AllowRename);
    EXPECT_EQ(Asked[1].Name, "PAGED2");
    EXPECT_TRUE(Flow->FootprintWritten());
    EXPECT_TRUE(LibraryHolds(Path, "PAGED3"));
}

// Catches Cancel leaving the checked library open, or closing a library the wizard did not open.
TEST_F(WizardFlowTest, CancelClosesOnlyTheLibraryTheWizardOpened) {
    const std::string Checked = LibraryFile("checked.PcbLib", {"OTHER"});
    const std::string Users = LibraryFile("users.PcbLib", {"OTHER"});
    Client->OpenDocument("PCBLIB", Users);
    auto Flow = MakeFlow();
    NextTo(*Flow, Flow->DestinationPage());
    Flow->SelectLibraryKind(TLibraryKind::eExistingPcbLib);
    Flow->Destination().ExistingPcbLib = Checked;
    ASSERT_TRUE(Flow->Next());
    EXPECT_TRUE(Client->GetDocumentByPath(Checked));
    Flow->Cancel();
    Flow->EndRun();
    EXPECT_FALSE(Client->GetDocumentByPath(Checked));
    EXPECT_TRUE(Client->GetDocumentByPath(Users));
}

// Catches Finish without a family answering that a footprint was written.
TEST_F(WizardFlowTest, FinishWithoutFamilyWritesNothing) {
    TWizardFlow Flow("x", false, false);
    EXPECT_TRUE(Flow.Finish());
    EXPECT_EQ(Flow.Result(), TWizardResult::eOK);
    EXPECT_FALSE(Flow.FootprintWritten());
}

// Catches the model file keeping its extension for Parasolid, or an embedded model keeping Parasolid.
TEST_F(WizardFlowTest, ModelFormatFollowsTheChoices) {
    auto Flow = MakeFlow();
    NextTo(*Flow, Flow->DestinationPage());
    EXPECT_EQ(Flow->Destination().ModelFile, Folder.Path() + "/PAGED.step");
    Flow->SetCreate3DModel(true);
    Flow->SetExternalModelFile(true);
    EXPECT_TRUE(Flow->Destination().ModelFileEnabled());
    Flow->SetModelFormat(1);
    EXPECT_EQ(Flow->Destination().ModelFile, Folder.Path() + "/PAGED.x_t");
    Flow->SetExternalModelFile(false);
    EXPECT_EQ(Flow->Destination().Format, 0);
    EXPECT_FALSE(Flow->Destination().ModelFileEnabled());
}

// ---- The command's parameters ----

// Catches a "Result" written without a target, a wrong boolean reading, or "True" when nothing was written.
TEST(WizardCommand, ParametersAndResult) {
    const struct {
        std::string Parameters;
        bool Written;
        std::string Expected;
        bool Replace, NeedSave;
    } Cases[] = {
        {"TargetFileName=a|NeedSave=1", false, "TargetFileName=a|NeedSave=1|Result=False", false, false},
        {"TargetFileName=a|Result=x", true, "TargetFileName=a|Result=True", false, false},
        {"ReplaceCurrentComponent= TRUE |NeedSave=yes", true, "ReplaceCurrentComponent= TRUE |NeedSave=yes",
         true, false},
        {"NeedSave=true", false, "NeedSave=true", false, true},
    };
    for (const auto& Case : Cases) {
        std::string Parameters = Case.Parameters;
        bool Replace = false, NeedSave = false;
        RunPCBLibCreate(Parameters, [&](const std::string&, bool R, bool N) {
            Replace = R;
            NeedSave = N;
            return Case.Written;
        });
        EXPECT_EQ(Parameters, Case.Expected) << Case.Parameters;
        EXPECT_EQ(Replace, Case.Replace) << Case.Parameters;
        EXPECT_EQ(NeedSave, Case.NeedSave) << Case.Parameters;
    }
}

}  // namespace
}  // namespace tessaly
