#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ComponentBodies.h"
#include "core/Coordinates.h"
#include "core/FamilyChecks.h"
#include "core/FamilyGenerator.h"
#include "core/FootprintGenerator_BaseTypes.h"
#include "core/FootprintOutput.h"
#include "core/FootprintPrimitives.h"
#include "core/ThermalPad.h"
#include "core/base/NumberText.h"
#include "core/host/HostUtil.h"
#include "host/src/HostClient.h"
#include "host/src/HostSupport.h"
#include "support/HostTestSupport.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using host::HostRef;
using hostimpl::testing::FileBytes;
using hostimpl::testing::TScratchFolder;

// ---- The substitute host, with a PCB server that records what it creates and destroys ----

class TSpyPcbServer : public host::IPCB_ServerInterface {
public:
    explicit TSpyPcbServer(HostRef<host::IPCB_ServerInterface> AReal) : Real(std::move(AReal)) {}

    HostRef<host::IPCB_Primitive> PCBObjectFactory(host::TObjectId Kind, host::TDimensionKind Dimension,
                                                   host::TObjectCreationMode Mode) override {
        return Real->PCBObjectFactory(Kind, Dimension, Mode);
    }
    HostRef<host::IPCB_Contour> PCBContourFactory() override { return Real->PCBContourFactory(); }
    HostRef<host::IPCB_LibComponent> CreatePCBLibComp() override {
        Created.push_back(Real->CreatePCBLibComp());
        return Created.back();
    }
    void DestroyPCBLibComp(const HostRef<host::IPCB_LibComponent>& Component) override {
        Destroyed.push_back(Component);
        Real->DestroyPCBLibComp(Component);
    }
    HostRef<host::IPCB_Library> CreatePCBLibrary() override { return Real->CreatePCBLibrary(); }
    void DestroyPCBLibrary(const HostRef<host::IPCB_Library>& Library) override {
        Real->DestroyPCBLibrary(Library);
    }
    HostRef<host::IPCB_Library> GetPCBLibraryByPath(const std::string& Path) override {
        return Real->GetPCBLibraryByPath(Path);
    }
    HostRef<host::IPCB_Library> GetCurrentPCBLibrary() override { return Real->GetCurrentPCBLibrary(); }
    HostRef<host::IPCB_Library> LoadPCBLibraryFromFile(const std::string& FileName) override {
        return Real->LoadPCBLibraryFromFile(FileName);
    }
    HostRef<host::IExternalForm> CreateComponentPainter() override { return Real->CreateComponentPainter(); }
    HostRef<host::IPCB_PrimitiveComparator> PrimitiveComparator() override {
        return Real->PrimitiveComparator();
    }
    HostRef<host::IPCB_LayerSetUtils> LayerSet() override { return Real->LayerSet(); }

    HostRef<host::IPCB_ServerInterface> Real;
    std::vector<HostRef<host::IPCB_LibComponent>> Created, Destroyed;
};

class TSpyClient : public hostimpl::THostClient {
public:
    using THostClient::THostClient;
    HostRef<host::IUnknownInterface> GetServerModuleByName(const std::string& Name) override {
        HostRef<host::IUnknownInterface> Module = THostClient::GetServerModuleByName(Name);
        if (!Module || !hostimpl::SameTextAscii(Name, "PCB")) return Module;
        if (!Spy) Spy = std::make_shared<TSpyPcbServer>(Module.As<host::IPCB_ServerInterface>());
        return HostRef<host::IUnknownInterface>(std::shared_ptr<host::IUnknownInterface>(Spy));
    }
    std::shared_ptr<TSpyPcbServer> Spy;
};

// ---- A tiny family: one pad at its reference point ----

class TTinyGenerator : public TFootprintGenerator {
public:
    explicit TTinyGenerator(const HostRef<host::IExternalForm>& APainter = {})
        : TFootprintGenerator("Tiny", APainter, nullptr, false, std::make_unique<TPackageDefinition>(),
                              std::make_unique<TFootprintDefinition>(), eStoreMode_Batch) {
        SetFootprint("TINY");
        SetDesc("Tiny test footprint");
        FootprintDef()->SetMaxHeight(1.2L);
    }

    void GenerateFootprintInPcbLibComponent(const HostRef<host::IPCB_LibComponent>& PcbComp) override {
        SetOriginX(1.0L);
        SetOriginY(0.5L);
        HostRef<host::IPCB_Pad> Pad;
        CreatePadInComponent(PcbComp, host::eRectangular, eV6_TopLayer, 1.0L, 0.5L, 0.6L, 0.4L, 0, "1", 0,
                             Pad);
        if (FailAfterPad) throw host::HostError("drawing failed");
    }

    bool FailAfterPad = false;
};

// A family whose drawing reports an error once its checks are done, as a thermal pad's paste
// windows do; its chain refuses a count when told to.
class TLateGenerator : public TFamilyGenerator<TPackageDefinition, TFootprintDefinition> {
public:
    explicit TLateGenerator(const HostRef<host::IExternalForm>& APainter)
        : TFamilyGenerator("Late", APainter, nullptr, false, eStoreMode_Batch) {
        SetFootprint("LATE");
    }
    void CalculateEverything() override {
        TValueChecks Checks(*this);
        if (RefuseCount) Checks.Refuse(int32_t{-1}, "Count", "a count of at least 0 is accepted");
        if (!StartChain(Checks.Passed())) return;
        FinishChain();
    }
    void GenerateFootprintInPcbLibComponent(const HostRef<host::IPCB_LibComponent>& PcbComp) override {
        RequireDrawableValues();
        HostRef<host::IPCB_Pad> Pad;
        CreatePadInComponent(PcbComp, host::eRectangular, eV6_TopLayer, 0, 0, 0.6L, 0.4L, 0, "1", 0, Pad);
        AddError("Invalid quantity 0 in field Y2_Paste", 0);
    }
    bool CheckLandValues() override { return true; }
    bool RefuseCount = false;
};

// A package whose body the drawing stands on the board from A1min up to Amax, as a row gave them,
// and whose thermal pad, when it has one, is of the size given.
struct TBodyPackage : TPackageDefinition {
    long double Amax = 1.75L, A1min = 0.1L;
    static const TStoredFieldTable<TBodyPackage>& StoredFields() {
        static const TStoredFieldTable<TBodyPackage> Table = {{"Amax", &TBodyPackage::Amax, 1.75L},
                                                              {"A1min", &TBodyPackage::A1min, 0.1L}};
        return Table;
    }
};

class TBodyGenerator : public TFamilyGenerator<TBodyPackage, TFootprintDefinition> {
public:
    TBodyGenerator() : TFamilyGenerator("Body", {}, nullptr, false, eStoreMode_Batch) {
        SetFootprint("BODY");
        SetMessageManager(&Messages);
        // Its silkscreen is the lines of Silkscreen, none unless a test draws them.
        SetSilkscreenEnabled(false);
    }
    void CalculateEverything() override {
        if (!StartChain(true)) return;
        FinishChain();
    }
    void GenerateFootprintInPcbLibComponent(const HostRef<host::IPCB_LibComponent>& PcbComp) override {
        RequireDrawableValues();
        if (!NoPads) {
            HostRef<host::IPCB_Pad> Pad;
            CreatePadInComponent(PcbComp, host::eRectangular, eV6_TopLayer, 3, 0, 0.6L, 0.4L, 0, "1", 0, Pad);
            GenerateThermalPad(PcbComp, 2, false, false);
        }
        if (TellThermal) WarnThermalPadOfNoSize(*this, {"E2t", "D2t"}, "has no size", false);
        for (const auto& [X1, Y1, X2, Y2] : Silkscreen)
            CreateTrackInComponent(PcbComp, eV6_TopOverlay, X1, Y1, X2, Y2, 0.2L);
        const TBodyPackage& Pkg = *PackageDef();
        CreateExtrudedBodyInComponent(PcbComp,
                                      {Point2f(-1, -1), Point2f(1, -1), Point2f(1, 1), Point2f(-1, 1)},
                                      Pkg.A1min, Pkg.Amax, host::eBoardSide_Top, eV6_Mechanical13, 0, 0, 0);
    }
    bool CheckLandValues() override { return true; }
    std::optional<TNamedPads> NamedPads() const override { return Named; }
    bool SilkscreenOutlineLeftOutForRoom() const override { return LeftOutForRoom; }
    // The row gave its heights as Texts.
    void GiveHeights(const char* Amax, const char* A1min) {
        TBodyPackage& Pkg = *PackageDef();
        Pkg.RowValues.StartRow();
        Pkg.RowValues.Note("Amax", "Amax", Amax);
        Pkg.RowValues.Note("A1min", "A1min", A1min);
        Pkg.Amax = *ParseDecimal(Amax);
        Pkg.A1min = *ParseDecimal(A1min);
    }
    bool TellThermal = false;
    bool LeftOutForRoom = false;
    bool NoPads = false;  // the drawing leaves every pad out
    std::optional<TNamedPads> Named;
    std::vector<std::array<long double, 4>> Silkscreen;
    TMessageManager Messages;
};

// The primitives of a component, in order.
std::vector<HostRef<host::IPCB_Primitive>> Primitives(const HostRef<host::IPCB_LibComponent>& Component) {
    std::vector<HostRef<host::IPCB_Primitive>> Result;
    auto Iterator = Component->GroupIterator_Create();
    for (auto P = Iterator->FirstPCBObject(); P; P = Iterator->NextPCBObject()) Result.push_back(P);
    Component->GroupIterator_Destroy(Iterator);
    return Result;
}

std::vector<std::string> ComponentNames(const HostRef<host::IPCB_Library>& Library) {
    std::vector<std::string> Names;
    auto Iterator = Library->LibraryIterator_Create();
    for (auto C = Iterator->FirstPCBObject(); C; C = Iterator->NextPCBObject())
        Names.push_back(C->GetState_Pattern());
    Library->LibraryIterator_Destroy(Iterator);
    return Names;
}

class FootprintOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Client->StartServer("PCB");
        SetHostClient(HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
        Server = GetPcbServer();
        ASSERT_TRUE(Client->Spy);
    }
    void TearDown() override { SetHostClient(nullptr); }

    // A library file holding the named components, each with one track unless it is "PCBComponent_1".
    std::string MakeLibraryFile(const std::string& Name, const std::vector<std::string>& Components) {
        const std::string Path = Folder.File(Name);
        auto Document = Client->OpenDocument("PCBLIB", Path);
        auto Library = Server->GetPCBLibraryByPath(Path);
        for (const std::string& Pattern : Components) {
            if (Pattern == cDefaultComponentName) continue;  // a new library holds it already
            auto Component = Server->CreatePCBLibComp();
            Component->SetState_Pattern(Pattern);
            Library->RegisterComponent(Component);
            CreateTrackInComponent(Component, eV6_TopOverlay, 0, 0, 1, 0, 0.2L);
        }
        if (std::find(Components.begin(), Components.end(), cDefaultComponentName) == Components.end()) {
            auto Default = Library->GetComponentByName(cDefaultComponentName);
            RemoveLibraryComponent(Library, Default);
        }
        EXPECT_TRUE(Document->DoFileSave("PCBLIB"));
        Client->CloseDocument(Document);
        return Path;
    }

    TScratchFolder Folder;
    std::shared_ptr<TSpyClient> Client =
        std::make_shared<TSpyClient>(hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
    HostRef<host::IPCB_ServerInterface> Server;
};

// ---- File names ----

// Catches an extension appended instead of replaced, or a dot in a folder name taken for one.
TEST(PcbLibFileNameTest, TheExtensionBecomesPcbLib) {
    const struct {
        const char* Given;
        const char* Expected;
    } Cases[] = {
        {"C:\\Libs\\abc.lib", "C:\\Libs\\abc.PcbLib"},   {"C:\\Libs\\abc", "C:\\Libs\\abc.PcbLib"},
        {"/libs/abc.lib", "/libs/abc.PcbLib"},           {"/libs.v2/abc", "/libs.v2/abc.PcbLib"},
        {"C:\\Libs.v2\\abc", "C:\\Libs.v2\\abc.PcbLib"}, {"abc.PcbLib", "abc.PcbLib"},
    };
    for (const auto& Case : Cases) EXPECT_EQ(PcbLibFileName(Case.Given), Case.Expected) << Case.Given;
}

// ---- New library ----

// Catches a footprint that does not reach the saved file, a kept empty default component, a
// wrong extension, a missing reference point or layers that were not enabled.
TEST_F(FootprintOutputTest, ANewLibraryGetsTheFootprintLosesTheEmptyDefaultAndIsSaved) {
    for (const char* Given : {"abc.lib", "def", "v1.2/ghi"}) {
        std::filesystem::create_directories(Folder.File("v1.2"));
        const std::string Expected = PcbLibFileName(Folder.File(Given));
        TTinyGenerator Generator;
        GenerateFootprintInNewPcbLib(Generator, Folder.File(Given), true);

        auto Library = Server->GetPCBLibraryByPath(Expected);
        ASSERT_TRUE(Library) << Given;
        EXPECT_TRUE(Server->GetCurrentPCBLibrary().SameObject(Library)) << "the new library is shown";
        EXPECT_EQ(ComponentNames(Library), std::vector<std::string>{"TINY"});
        auto& Layers = hostimpl::OurObject<hostimpl::TLibrary>(Library)->Board().Layers();
        EXPECT_TRUE(Layers.Mechanical(eV6_Mechanical13)->GetState_MechLayerEnabled());
        EXPECT_TRUE(Layers.Mechanical(eV6_Mechanical15)->GetState_MechLayerEnabled());
        EXPECT_EQ(Library->Board()->GetState_DisplayUnit(), host::eMetric);

        auto Saved = Server->LoadPCBLibraryFromFile(Expected);
        ASSERT_TRUE(Saved) << Given;
        EXPECT_EQ(ComponentNames(Saved), std::vector<std::string>{"TINY"});
        auto Component = Saved->GetComponentByName("TINY");
        EXPECT_EQ(Component->GetState_Description(), "Tiny test footprint");
        EXPECT_EQ(Component->GetState_Height(), MillimetresToCoord(1.2L));
        auto Items = Primitives(Component);
        ASSERT_EQ(Items.size(), 1u);
        auto Pad = Items[0].As<host::IPCB_Pad>();
        ASSERT_TRUE(Pad);
        EXPECT_EQ(Pad->GetState_XLocation(), 0) << "the reference point is the footprint's origin";
        EXPECT_EQ(Pad->GetState_YLocation(), 0);
    }
}

// Catches a default component removed although it holds a primitive.
TEST_F(FootprintOutputTest, ADefaultComponentThatHoldsAPrimitiveStays) {
    const std::string Path = Folder.File("kept.PcbLib");
    Client->OpenDocument("PCBLIB", Path);
    auto Default = Server->GetPCBLibraryByPath(Path)->GetComponentByName(cDefaultComponentName);
    CreateTrackInComponent(Default, eV6_TopOverlay, 0, 0, 1, 0, 0.2L);
    TTinyGenerator Generator;
    GenerateFootprintInNewPcbLib(Generator, Path, false);
    EXPECT_EQ(ComponentNames(Server->GetPCBLibraryByPath(Path)),
              (std::vector<std::string>{cDefaultComponentName, "TINY"}));
    EXPECT_FALSE(std::filesystem::exists(Path)) << "nothing is saved without ANeedSave";
}

// Catches failures reported as success: an empty name, a file that is not a library, a save into
// a folder that does not exist. Each names the file.
TEST_F(FootprintOutputTest, ALibraryThatCannotBeOpenedOrSavedRaisesNamingTheFile) {
    hostimpl::testing::WriteBytes(Folder.File("foreign.PcbLib"), "not a library\n");
    const struct {
        std::string FileName;
        bool NeedSave;
        std::string Named;
    } Cases[] = {
        {"", true, ""},
        {Folder.File("foreign.PcbLib"), false, "foreign.PcbLib"},
        {Folder.File("missing/abc.lib"), true, "abc.PcbLib"},
    };
    for (const auto& Case : Cases) {
        TTinyGenerator Generator;
        try {
            GenerateFootprintInNewPcbLib(Generator, Case.FileName, Case.NeedSave);
            ADD_FAILURE() << "no error for " << Case.FileName;
        } catch (const EFootprintOutputError& E) {
            EXPECT_NE(std::string(E.what()).find(Case.Named), std::string::npos) << E.what();
        }
    }
    EXPECT_FALSE(std::filesystem::exists(Folder.File("missing")));
    TTinyGenerator Generator;
    EXPECT_THROW(GenerateFootprintInExistingPcbLib(Generator, Folder.File("foreign.PcbLib")),
                 EFootprintOutputError);
}

// Catches a failed save reported as success, also when only the library's own save is asked.
TEST_F(FootprintOutputTest, SaveLibraryToFileAnswersFalseWhenNothingWasWritten) {
    auto Temporary = Server->CreatePCBLibrary();  // no file name
    EXPECT_FALSE(SaveLibraryToFile(Temporary));
    EXPECT_FALSE(SaveLibraryToFile(nullptr));
    const std::string Path = Folder.File("gone/lib.PcbLib");
    Client->OpenDocument("PCBLIB", Path);
    EXPECT_FALSE(SaveLibraryToFile(Server->GetPCBLibraryByPath(Path)));
    EXPECT_FALSE(Client->Messages()->Lines().empty()) << "the host says why";
}

// ---- Existing and current library ----

// Catches an existing library that loses components (the default one included), is saved behind
// the user's back, or whose footprint of the same name is replaced.
TEST_F(FootprintOutputTest, AnExistingLibraryKeepsItsComponentsAndANameThatExistsIsAddedAgain) {
    const std::string Path = MakeLibraryFile("existing.PcbLib", {"OTHER", cDefaultComponentName, "TINY"});
    const std::string Before = FileBytes(Path);
    TTinyGenerator Generator;
    GenerateFootprintInExistingPcbLib(Generator, Path);

    auto Library = Server->GetPCBLibraryByPath(Path);
    ASSERT_TRUE(Library);
    EXPECT_EQ(ComponentNames(Library),
              (std::vector<std::string>{cDefaultComponentName, "OTHER", "TINY", "TINY"}));
    auto Original = Library->GetComponentByName("TINY");
    ASSERT_EQ(Primitives(Original).size(), 1u);
    EXPECT_TRUE(Primitives(Original)[0].As<host::IPCB_Track>()) << "the first TINY is untouched";
    EXPECT_TRUE(Library->GetState_CurrentComponent()) << "the new footprint is current";
    EXPECT_FALSE(Library->GetState_CurrentComponent().SameObject(Original));
    EXPECT_TRUE(Server->GetCurrentPCBLibrary().SameObject(Library));
    EXPECT_EQ(FileBytes(Path), Before) << "nothing is saved";
}

// Catches the current component kept when it should be replaced, or removed when it should not.
TEST_F(FootprintOutputTest, TheCurrentLibraryGainsTheFootprintReplacingTheCurrentComponentWhenAsked) {
    for (const bool Replace : {true, false}) {
        const std::string Path = MakeLibraryFile(Replace ? "replace.PcbLib" : "keep.PcbLib",
                                                 {"FIRST", "SECOND", cDefaultComponentName});
        auto Document = Client->OpenDocument("PCBLIB", Path);
        Client->ShowDocument(Document);
        auto Library = Server->GetCurrentPCBLibrary();
        Library->SetState_CurrentComponent(Library->GetComponentByName("FIRST"));
        TTinyGenerator Generator;
        GenerateFootprintInCurrentPcbLib(Generator, Replace);
        const std::vector<std::string> Expected = Replace
                                                      ? std::vector<std::string>{"SECOND", "TINY"}
                                                      : std::vector<std::string>{"FIRST", "SECOND", "TINY"};
        EXPECT_EQ(ComponentNames(Library), Expected) << "Replace " << Replace;
    }
}

// Catches a missing current library ignored as if the footprint were written.
TEST_F(FootprintOutputTest, WithoutACurrentLibraryNothingIsWrittenAndTheCallerIsTold) {
    TTinyGenerator Generator;
    EXPECT_THROW(GenerateFootprintInCurrentPcbLib(Generator, true), EFootprintOutputError);
}

// ---- The footprint itself ----

// Catches a drawing note drawn when empty, not split into lines, or not at the origin.
TEST_F(FootprintOutputTest, TheDrawingNoteBecomesOneTextPerLineAtTheOrigin) {
    const struct {
        const char* Note;
        std::vector<std::string> Lines;
    } Cases[] = {{"", {}}, {"See DrawingNote", {"See DrawingNote"}}, {"First\\nSecond", {"First", "Second"}}};
    for (const auto& Case : Cases) {
        auto Library = Server->CreatePCBLibrary();
        TTinyGenerator Generator;
        Generator.FootprintDef()->SetDrawingNote(Case.Note);
        auto Component = Generator.GenerateFootprint(Library);
        auto Items = Primitives(Component);
        ASSERT_EQ(Items.size(), 1 + Case.Lines.size()) << Case.Note;
        for (size_t Line = 0; Line < Case.Lines.size(); ++Line) {
            auto Text = Items[1 + Line].As<host::IPCB_Text>();
            ASSERT_TRUE(Text);
            EXPECT_EQ(Text->GetState_Text(), Case.Lines[Line]);
            EXPECT_EQ(Text->GetState_V7Layer().ID, uint32_t{eV6_TopOverlay});
            EXPECT_EQ(Text->GetState_XLocation(), 0);  // the origin, after the reference point moved it
            EXPECT_EQ(Text->GetState_YLocation(),
                      MillimetresToCoord(0.5L - Line * cTextLinePitch) - MillimetresToCoord(0.5L));
            EXPECT_EQ(Text->GetState_Size(), MillimetresToCoord(1.5L));
            EXPECT_EQ(Text->GetState_Width(), MillimetresToCoord(0.15L));
        }
    }
}

// Catches a half-drawn footprint left in the library when the family's drawing fails.
TEST_F(FootprintOutputTest, AFootprintWhoseDrawingFailsDoesNotStayInTheLibrary) {
    const std::string Path = MakeLibraryFile("partial.PcbLib", {"OTHER"});
    TTinyGenerator Generator;
    Generator.FailAfterPad = true;
    EXPECT_THROW(GenerateFootprintInExistingPcbLib(Generator, Path), host::HostError);
    EXPECT_EQ(ComponentNames(Server->GetPCBLibraryByPath(Path)), std::vector<std::string>{"OTHER"});
}

// Catches a library made for a footprint that is not written left open in the host, where the
// wizard offers it as the current library and its lock file stays in the folder: it is closed
// again, and the library current before is current again. One open before stays as it was.
TEST_F(FootprintOutputTest, ALibraryMadeForAFootprintThatIsNotWrittenIsClosedAgain) {
    const std::string Before = MakeLibraryFile("before.PcbLib", {"OTHER"});
    Client->ShowDocument(Client->OpenDocument("PCBLIB", Before));
    TTinyGenerator Generator;
    Generator.FailAfterPad = true;
    const std::string Made = Folder.File("made.PcbLib");
    EXPECT_THROW(GenerateFootprintInNewPcbLib(Generator, Made, true), host::HostError);
    EXPECT_FALSE(Client->GetDocumentByPath(Made));
    EXPECT_FALSE(Server->GetPCBLibraryByPath(Made));
    EXPECT_FALSE(std::filesystem::exists(Folder.File("~$made.PcbLib_loc")));
    EXPECT_FALSE(std::filesystem::exists(Made));
    ASSERT_TRUE(Server->GetCurrentPCBLibrary());
    EXPECT_EQ(Server->GetCurrentPCBLibrary()->Board()->GetState_FileName(), Before);

    EXPECT_THROW(GenerateFootprintInNewPcbLib(Generator, Before, false), host::HostError);
    EXPECT_TRUE(Client->GetDocumentByPath(Before));
    EXPECT_EQ(ComponentNames(Server->GetPCBLibraryByPath(Before)), std::vector<std::string>{"OTHER"});
}

// Catches what a drawing reports once its checks are done taken for a refusal of the next chain's
// values: after the preview, a chain refused for a value of its own names that value alone.
TEST_F(FootprintOutputTest, WhatADrawingReportsLateIsNoRefusalOfTheNextChain) {
    TLateGenerator Generator(Server->CreateComponentPainter());
    Generator.CalculateEverything();
    ASSERT_TRUE(GenerateFootprintPreview(Generator));
    Generator.RefuseCount = true;
    Generator.CalculateEverything();
    EXPECT_EQ(
        test::Texts(Generator.Refusals()),
        std::vector<std::string>{"Invalid quantity -1 in field Count: a count of at least 0 is accepted"});
}

// Catches a body that would stand upside down written into the library, its refusal naming no
// column or one the row did not give, and the refusal's columns lost for the pages.
TEST_F(FootprintOutputTest, ABodyUpsideDownIsRefusedNamingTheColumnsThatFedIt) {
    const std::string Path = MakeLibraryFile("bodies.PcbLib", {"OTHER"});
    TBodyGenerator Generator;
    Generator.GiveHeights("0.05", "0.10");
    Generator.CalculateEverything();
    try {
        GenerateFootprintInExistingPcbLib(Generator, Path);
        FAIL() << "written";
    } catch (const EFootprintOutputError& Error) {
        EXPECT_STREQ(
            Error.what(),
            "The footprint \"BODY\" was not drawn: its 3D body would stand upside down: its standoff "
            "height 0.10 is above its overall height 0.05 (columns Amax, A1min)");
        EXPECT_EQ(Error.FieldText().Names(), (std::vector<std::string>{"Amax", "A1min"}));
    }
    EXPECT_EQ(ComponentNames(Server->GetPCBLibraryByPath(Path)), std::vector<std::string>{"OTHER"});
    Generator.GiveHeights("1.75", "0.10");
    EXPECT_NO_THROW(GenerateFootprintInExistingPcbLib(Generator, Path));
}

// Catches a footprint whose name counts a thermal pad written without it and without a word, a
// pad drawn warned as missing, and the missing pad warned twice where the family says so itself.
TEST_F(FootprintOutputTest, AThermalPadLeftOutIsWarnedOnce) {
    const std::string Path = MakeLibraryFile("thermal.PcbLib", {});
    const auto Warnings = [&](long double Size, bool Tell) {
        TBodyGenerator Generator;
        Generator.PackageDef()->ThermalPadExists = true;
        Generator.FootprintDef()->E2tref = Generator.FootprintDef()->D2tref = Size;
        Generator.TellThermal = Tell;
        Generator.SetFootprint("THERMAL" + FloatToStr(Size) + (Tell ? "T" : ""));
        Generator.CalculateEverything();
        GenerateFootprintInExistingPcbLib(Generator, Path);
        return test::MessageTexts(Generator.Messages);
    };
    EXPECT_EQ(
        Warnings(0, false),
        std::vector<std::string>{"Warning: The footprint \"THERMAL0\" was drawn, but it has no thermal pad, "
                                 "although its name counts one"});
    EXPECT_EQ(Warnings(2, false), std::vector<std::string>{});
    EXPECT_EQ(
        Warnings(0, true),
        std::vector<std::string>{"Warning: The thermal pad of fields E2t and D2t has no size: the footprint "
                                 "has no thermal pad, although its name counts one"});
}

// Catches pads drawn other than the name counts them written without a word; a warning where they
// agree: pins the name counts and the drawing leaves out, pads drawn beside them that it does not
// count, a thermal pad left out (told once, by its own warning); an empty pin list named, or a
// count told where the family's naming is switched off.
TEST_F(FootprintOutputTest, PadsOtherThanTheNameCountsAreWarned) {
    const std::string Path = MakeLibraryFile("pads.PcbLib", {});
    struct TCase {
        const char* Name;
        TNamedPads Named;
        long double Thermal = 2;               // the thermal pad's size: none drawn at 0
        std::vector<std::string> Absent = {};  // the pin list
        bool Naming = true;
    };
    // Pad "1" and the thermal pad "2" are drawn.
    const auto Warnings = [&](const TCase& Case) {
        TBodyGenerator Generator;
        Generator.PackageDef()->ThermalPadExists = true;
        Generator.FootprintDef()->E2tref = Generator.FootprintDef()->D2tref = Case.Thermal;
        Generator.FootprintDef()->CalculateFootprintNameAndDescription = Case.Naming;
        Generator.FootprintDef()->AbsentPins() = Case.Absent;
        Generator.Named = Case.Named;
        Generator.SetFootprint(Case.Name);
        Generator.CalculateEverything();
        GenerateFootprintInExistingPcbLib(Generator, Path);
        return test::MessageTexts(Generator.Messages);
    };
    const std::string Drawn = "Warning: The footprint ";
    const TNamedPads Three{.Leads = 2, .Pad = true, .AbsentColumn = "AbsentPins", .Columns = "PinCount"};
    const std::vector<std::pair<TCase, std::vector<std::string>>> Cases = {
        {{"AGREE", {.Leads = 1, .Pad = true, .Columns = "PinCount"}}, {}},
        {{"ABSENT", {.Leads = 3, .Pad = true, .LeftOut = 2, .Columns = "PinCount"}}, {}},
        {{"BARS", {.Pad = true, .Uncounted = 1, .Columns = "PinCount"}}, {}},
        {{"FEWER", Three},
         {Drawn + "\"FEWER\" was drawn, but it has 2 pads, although its name counts 3 (columns PinCount)"}},
        {{"FEWERABSENT", Three, 2, {"7"}},
         {Drawn +
          "\"FEWERABSENT\" was drawn, but it has 2 pads, although its name counts 3 (columns PinCount, "
          "AbsentPins)"}},
        {{"MORE", {.Leads = 6, .LeftOut = 2, .Uncounted = 1, .Columns = "PinCount"}},
         {Drawn +
          "\"MORE\" was drawn, but it has 2 pads, although its name counts 6, 2 of them left out, with 1 "
          "more that it does not count (columns PinCount)"}},
        {{"NAMEDBYUSER", Three, 2, {}, false}, {}},
        {{"THERMAL", {.Leads = 1, .Pad = true, .Columns = "PinCount"}, 0},
         {Drawn + "\"THERMAL\" was drawn, but it has no thermal pad, although its name counts one"}},
        {{"THERMALANDMORE", {.Pad = true, .Columns = "PinCount"}, 0},
         {Drawn + "\"THERMALANDMORE\" was drawn, but it has no thermal pad, although its name counts one",
          Drawn + "\"THERMALANDMORE\" was drawn, but it has 1 pad, although its name counts 0 besides its "
                  "thermal pad (columns PinCount)"}},
    };
    for (const auto& [Case, Said] : Cases) {
        SCOPED_TRACE(Case.Name);
        EXPECT_EQ(Warnings(Case), Said);
    }
}

// Catches a footprint of no pad at all written, whatever its values let through: refused, naming
// the columns that count its pads and its pin list, and nothing of it left in the library.
TEST_F(FootprintOutputTest, AFootprintWithoutAPadIsNotWritten) {
    const std::string Path = MakeLibraryFile("nopad.PcbLib", {"KEPT"});
    TBodyGenerator Generator;
    Generator.NoPads = true;
    Generator.Named =
        TNamedPads{.Leads = 2, .LeftOut = 2, .AbsentColumn = "AbsentPins", .Columns = "PinCount"};
    Generator.FootprintDef()->AbsentPins() = {"1", "2"};
    Generator.SetFootprint("NOPAD");
    Generator.CalculateEverything();
    try {
        GenerateFootprintInExistingPcbLib(Generator, Path);
        ADD_FAILURE() << "written";
    } catch (const EFootprintNotDrawnError& Error) {
        EXPECT_EQ(std::string(Error.what()),
                  "The footprint \"NOPAD\" was not drawn: it has no pad (columns PinCount, AbsentPins)");
    }
    EXPECT_EQ(ComponentNames(Server->GetPCBLibraryByPath(Path)), std::vector<std::string>{"KEPT"});
}

// Catches a footprint written without the silkscreen outline its calculation left out for want of
// room, or with one that has no length, and without a word; and a warning where the family draws
// none, or leaves it out by design.
TEST_F(FootprintOutputTest, ASilkscreenOutlineWithoutRoomIsWarned) {
    const std::string Path = MakeLibraryFile("outline.PcbLib", {});
    using TLines = std::vector<std::array<long double, 4>>;
    const struct {
        const char* Name;
        bool Wanted, LeftOutForRoom;
        TLines Lines;
        bool Warned;
    } Cases[] = {
        {"LEFTOUT", true, true, {}, true},
        {"BYDESIGN", true, false, {}, false},
        {"LINE", true, false, {{-1, 1.5L, 1, 1.5L}}, false},
        {"COLLAPSED", true, false, {{-1, 1.5L, 1, 1.5L}, {1, 1.5L, 1, 1.5L}}, true},
        {"NOTWANTED", false, false, {}, false},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TBodyGenerator Generator;
        Generator.SetSilkscreenEnabled(Case.Wanted);
        Generator.LeftOutForRoom = Case.LeftOutForRoom;
        Generator.Silkscreen = Case.Lines;
        Generator.SetFootprint(Case.Name);
        Generator.CalculateEverything();
        GenerateFootprintInExistingPcbLib(Generator, Path);
        const std::vector<std::string> Said = test::MessageTexts(Generator.Messages);
        EXPECT_EQ(Said, Case.Warned
                            ? std::vector<std::string>{"Warning: The footprint \"" + std::string(Case.Name) +
                                                       "\" was drawn, but there was no room for its "
                                                       "silkscreen outline"}
                            : std::vector<std::string>{});
    }
}

// Catches a display name given to the wrong document or a failure when none is open.
TEST_F(FootprintOutputTest, SetDocumentDisplayNameNamesTheOpenDocument) {
    const std::string Path = Folder.File("shown.PcbLib");
    Client->OpenDocument("PCBLIB", Path);
    SetDocumentDisplayName(Path, "TINY");
    EXPECT_EQ(Client->State()->FindDocument(Path)->DisplayName(), "TINY");
    EXPECT_NO_THROW(SetDocumentDisplayName(Folder.File("closed.PcbLib"), "X"));
}

// Catches a component counted empty while it holds only a text, and a default component found by
// another name.
TEST_F(FootprintOutputTest, OnlyAnEmptyPCBComponent1IsTheDefaultComponent) {
    auto Library = Server->CreatePCBLibrary();
    auto Component = Server->CreatePCBLibComp();
    Component->SetState_Pattern("pcbcomponent_1");
    Library->RegisterComponent(Component);
    EXPECT_TRUE(IsComponentEmpty(Component));
    EXPECT_TRUE(FindEmptyDefaultComponent(Library).SameObject(Component));
    CreateTextInComponent(Component, "x", eV6_TopOverlay, 0, 0, 0.1L, 1);
    EXPECT_FALSE(IsComponentEmpty(Component));
    EXPECT_FALSE(FindEmptyDefaultComponent(Library));
    DeleteDefaultComponent(Library);
    EXPECT_EQ(ComponentNames(Library).size(), 1u);
}

// ---- Preview ----

// Catches a preview that misses the painter, keeps its free component, or leaks it on failure.
TEST_F(FootprintOutputTest, ThePreviewReachesThePainterAndItsComponentIsDestroyedAlsoAfterAFailure) {
    auto Painter = Server->CreateComponentPainter();
    TTinyGenerator Generator(Painter);
    Generator.FootprintDef()->SetDrawingNote("Not in the preview");
    EXPECT_TRUE(GenerateFootprintPreview(Generator));
    ASSERT_EQ(Client->Spy->Created.size(), 1u);
    ASSERT_EQ(Client->Spy->Destroyed.size(), 1u);
    EXPECT_TRUE(Client->Spy->Destroyed[0].SameObject(Client->Spy->Created[0]));
    auto Shown = hostimpl::OurObject<hostimpl::TComponentPainter>(Painter)->Component();
    ASSERT_TRUE(Shown);
    EXPECT_EQ(Shown->Primitives().size(), 1u) << "only the family's drawing, no note";

    Generator.FailAfterPad = true;
    EXPECT_THROW(GenerateFootprintPreview(Generator), host::HostError);
    ASSERT_EQ(Client->Spy->Destroyed.size(), 2u);
    EXPECT_TRUE(Client->Spy->Destroyed[1].SameObject(Client->Spy->Created[1]));

    TTinyGenerator Batch;  // no painter
    EXPECT_FALSE(GenerateFootprintPreview(Batch));
    EXPECT_EQ(Client->Spy->Created.size(), 2u);
}

}  // namespace
}  // namespace tessaly
