// The batch dialog driven through its controls, offscreen, on the substitute host: whole runs with
// a stop in the middle, the file checks, the choices and their store, templates and help, and what
// it does when no display could answer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/BatchSummary.h"
#include "batch/controllers/GeneratorControllerFactory.h"
#include "batch/dialog/BatchDialogTables.h"
#include "batch/dialog/Form_AddFile_Messages.h"
#include "batch/dialog/Form_OpenTemplate.h"
#include "batch/dialog/Form_Tessaly_Batch.h"
#include "core/ComponentBodies.h"
#include "core/Coordinates.h"
#include "core/host/HostUtil.h"
#include "core/host/VFS.h"
#include "families/FamilyRegistry.h"
#include "host/modeler/Modeler.h"
#include "host/src/HostClient.h"
#include "support/HostExports.h"
#include "support/HostTestSupport.h"
#include "support/Waits.h"
#include "ui/ServerDialog.h"
#include "ui/TreeList.h"
#include "ui/WinXPButtons.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPExtEdits.h"
#include "ui/XPLabels.h"
#include "ui/XPProgress.h"
#include "ui/XPSplitButton.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using hostimpl::testing::TScratchFolder;
using hostimpl::testing::WriteBytes;

const std::string cSource = TESSALY_SOURCE_DIR;

const std::string cSoicHeader =
    "SOIC\nFootprintName,FootprintDescription,Manufacturer,ManufPkgCode,PinCount,Pitch,DensityLevel,Hmin,"
    "Hmax,"
    "Lmin,Lmax,Bmin,Bmax,Emin,Emax,Dmin,Dmax,Amax,A1min,AbsentPins\n";

std::string SoicRow(const std::string& Name, int Pins, const std::string& Dmin, const std::string& Dmax) {
    return Name + ",,Acme," + Name + "M," + std::to_string(Pins) +
           ",1.27,N,5.8,6.2,0.4,0.9,0.31,0.51,3.8,4.0," + Dmin + "," + Dmax + ",1.75,0.1,\n";
}

QApplication& Application() {
    static int Argc = 1;
    static char Name[] = "test_batch_dialog";
    static char* Argv[] = {Name, nullptr};
    static QApplication* App = new QApplication(Argc, Argv);
    return *App;
}

std::vector<std::string> FilesBelow(const std::string& Folder) {
    std::vector<std::string> Files;
    if (!fs::exists(Folder)) return Files;
    for (const auto& Entry : fs::recursive_directory_iterator(Folder))
        if (Entry.is_regular_file()) Files.push_back(fs::relative(Entry.path(), Folder).string());
    std::sort(Files.begin(), Files.end());
    return Files;
}

std::string ReadText(const std::string& Path) { return hostimpl::testing::FileBytes(Path); }

class BatchDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application();
        SetHostClient(host::HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
        RegisterGeneratorControllerClasses();
        // This program plays the host executable, whose file system answers for the stylesheet.
        test::HostExports::FilesThatExist = {cSource + "/resources/design-templates/report_html_default.xsl"};
        LoadVFSEntryPoints();
        fs::create_directories(Folder.File("lists"));
        WriteBytes(Lists("a.csv"), cSoicHeader + SoicRow("SO8", 8, "4.8", "5.0") +
                                       SoicRow("SO14", 14, "8.55", "8.75") +
                                       SoicRow("SO16", 16, "9.8", "10.0"));
        WriteBytes(Lists("b.csv"), cSoicHeader + SoicRow("SO20", 20, "12.6", "13.0"));
        // Tests answer the desktop's questions themselves.
        BatchDialogServices().ChooseFiles = [this](QWidget*, const QString& Title, const QString&) {
            ChooserTitles << Title;
            return ChosenFiles;
        };
        BatchDialogServices().ShowModalForm = [this](TServerDialog& Form) {
            ShownForms.push_back(Form.windowTitle().toStdString());
            if (auto* Messages = dynamic_cast<TForm_AddFileMessages*>(&Form))
                ShownMessages = Messages->MessagesText();
            if (auto* Chooser = dynamic_cast<TTemplateTypeForm*>(&Form)) {
                if (ChooserIndex < 0) return mrCancel;
                Chooser->Combo()->SetItemIndex(ChooserIndex);
                return mrOk;
            }
            return mrCancel;
        };
        BatchDialogServices().OpenUrl = [this](const QUrl& Url) {
            OpenedUrls.push_back(Url);
            return true;
        };
    }
    void TearDown() override {
        ResetBatchDialogServices();
        ClearGeneratorControllerClasses();
        SetHostClient(nullptr);
        test::HostExports::FilesThatExist.clear();
    }

    std::string Lists(const std::string& Name) const { return Folder.File("lists/" + Name); }
    std::string Out(const std::string& Name = "") const { return Folder.File("lists/Output/" + Name); }
    std::vector<std::string> MessageLines() const {
        std::vector<std::string> Lines;
        for (const auto& Line : Client->Messages()->Lines())
            Lines.push_back(Line.MessageSource + ": " + Line.ToText());
        return Lines;
    }
    bool AnyMessageHas(const std::string& Text) const {
        for (const std::string& Line : MessageLines())
            if (Line.find(Text) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> Reports() const {
        std::vector<std::string> Names;
        for (const std::string& File : FilesBelow(Out()))
            if (fs::path(File).extension() == ".html") Names.push_back(Out(File));
        return Names;
    }
    std::vector<std::string> Footprints(const std::string& Library) const {
        std::vector<std::string> Names;
        auto Document = Client->OpenDocument("PCBLIB", Library);
        auto PcbLib = GetPcbServer()->GetPCBLibraryByPath(Library);
        for (const char* Name : {"SO8", "SO14", "SO16", "SO20"})
            if (PcbLib && PcbLib->GetComponentByName(Name)) Names.push_back(Name);
        Client->CloseDocument(Document);
        return Names;
    }
    // Shown and active, as a user has it: the buttons take the focus their clicks need.
    static void Show(QWidget& Form) {
        Form.show();
        QApplication::setActiveWindow(&Form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form, test::cGuard));
    }
    static std::vector<std::string> Rows(TForm_TessalyBatch& Form) {
        std::vector<std::string> Texts;
        for (int I = 0; I < Form.FileList()->Count(); ++I)
            Texts.push_back(Form.FileList()->Items(I)->Strings(0).toStdString() + " " +
                            Form.FileList()->Items(I)->Data.toString().toStdString());
        return Texts;
    }

    TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.File("config"), cSource + "/resources", Folder.Path()});
    QStringList ChosenFiles;
    QStringList ChooserTitles;
    std::vector<std::string> ShownForms;
    std::string ShownMessages;
    int ChooserIndex = -1;
    std::vector<QUrl> OpenedUrls;
};

// Catches a dialog that opens past the screen's available area (Start and Close off its edge), and
// one made smaller than it is where the screen has room for it: shown on a screen smaller than it,
// and placed on a 1280 x 1024 screen at 1.5 times the scale.
TEST_F(BatchDialogTest, TheDialogOpensWithinTheScreen) {
    TForm_TessalyBatch Form(nullptr);
    const QSize Designed = Form.size();
    Show(Form);
    EXPECT_TRUE(Form.screen()->availableGeometry().contains(Form.frameGeometry()));
    for (QWidget* Button :
         {static_cast<QWidget*>(Form.StartStopButton()), static_cast<QWidget*>(Form.CloseButton())})
        EXPECT_TRUE(Form.rect().contains(QRect(Button->mapTo(&Form, QPoint(0, 0)), Button->size())));
    // Placed as it is before it shows.
    TForm_TessalyBatch Again(nullptr);
    const QRect Scaled(0, 0, 853, 683);
    FitInWorkArea(&Again, Scaled);
    EXPECT_EQ(Again.size(), Designed);
    EXPECT_TRUE(Scaled.contains(Again.frameGeometry()));
}

// Catches a run the dialog cannot stop in the middle, a stop that loses the library in hand or the
// report, a dialog closed (or freed) before the stopped run has finished, a naming choice that
// does not reach the run or is not remembered, and a second run that does not replace the
// libraries of the first.
TEST_F(BatchDialogTest, WholeRunsStopInTheMiddleAndStartAgain) {
    auto Owned = std::make_unique<TForm_TessalyBatch>();
    QPointer<TForm_TessalyBatch> Form = Owned.get();
    Form->SetFootprintMode(eEndUserCode);
    Show(*Form);
    ChosenFiles = {QString::fromStdString(Lists("a.csv")), QString::fromStdString(Lists("b.csv"))};
    QTest::mouseClick(Form->AddFilesButton(), Qt::LeftButton);
    ASSERT_EQ(Form->SelectedFiles(), (std::vector<std::string>{Lists("a.csv"), Lists("b.csv")}));
    EXPECT_EQ(ChooserTitles, QStringList{"Tessaly - Open Package Data Files"});
    EXPECT_EQ(Form->OutputFolderEdit()->GetText().toStdString(), Out());
    // One library per footprint: "SO14", "SO16", "SO20", "SO8" in the run's order.
    QTest::mouseClick(Form->PcbLibPerPackageChoice(), Qt::LeftButton);
    ASSERT_EQ(Form->GetNamingMethod(), eNamingMethod_Footprint_FootprintName);

    // Stop as the second library comes up; the dialog must stay until the run has ended.
    bool SawRunning = false;
    bool StillShownAfterStop = false;
    bool Stopped = false;
    QTimer Watcher;
    QObject::connect(&Watcher, &QTimer::timeout, [&] {
        if (!Form || !Form->RunInProgress()) return;
        SawRunning = true;
        if (!Stopped && Form->CurrentFileLabel()->GetCaption().contains("SO16.PcbLib")) {
            Stopped = true;
            QTest::mouseClick(Form->StartStopButton(), Qt::LeftButton);
            EXPECT_FALSE(Form->IsRunning());
            EXPECT_EQ(Form->StartStopButton()->GetCaption(), "Start");
            EXPECT_FALSE(Form->StartStopButton()->isEnabled());  // cannot start while the run finishes
            StillShownAfterStop = Form->isVisible();
        }
    });
    Watcher.start(0);
    QTest::mouseClick(Form->StartStopButton(), Qt::LeftButton);
    Watcher.stop();
    ASSERT_TRUE(SawRunning);
    ASSERT_TRUE(Stopped);
    EXPECT_TRUE(StillShownAfterStop);
    ASSERT_TRUE(Form);
    EXPECT_FALSE(Form->isVisible());
    EXPECT_FALSE(Form->RunInProgress());
    EXPECT_EQ(Form->GetModalResult(), mrCancel);

    EXPECT_EQ(Footprints(Out("SO14.PcbLib")), std::vector<std::string>{"SO14"});
    EXPECT_FALSE(fs::exists(Out("SO20.PcbLib")));
    EXPECT_FALSE(fs::exists(Out("SO8.PcbLib")));
    ASSERT_EQ(Reports().size(), 1u);
    const std::string FirstReport = ReadText(Reports()[0]);
    EXPECT_NE(FirstReport.find("Not generated: the run was stopped"), std::string::npos);
    EXPECT_NE(FirstReport.find("SO20"), std::string::npos);
    Owned.reset();

    // Start again in a new dialog: the choice and the folder come back from the store.
    auto OwnedAgain = std::make_unique<TForm_TessalyBatch>();
    QPointer<TForm_TessalyBatch> Again = OwnedAgain.get();
    Again->SetFootprintMode(eEndUserCode);
    Show(*Again);
    EXPECT_TRUE(Again->PcbLibPerPackageChoice()->GetChecked());
    EXPECT_EQ(Again->OutputFolderEdit()->GetText().toStdString(), Out());
    ChosenFiles = {QString::fromStdString(Lists("b.csv")), QString::fromStdString(Lists("a.csv"))};
    QTest::mouseClick(Again->AddFilesButton(), Qt::LeftButton);
    QTest::mouseClick(Again->GenerateSTEPModelCheckBox(), Qt::LeftButton);
    EXPECT_TRUE(Again->ModelFolderEdit()->isEnabled());
    QTest::mouseClick(Again->StartStopButton(), Qt::LeftButton);
    ASSERT_TRUE(Again);
    EXPECT_FALSE(Again->isVisible());
    EXPECT_EQ(Again->OverallProgressBar()->GetPosition(), 100);

    EXPECT_TRUE(fs::is_directory(Lists("STEP Models")));  // made for the run
    for (const char* Name : {"SO8", "SO14", "SO16", "SO20"})
        EXPECT_EQ(Footprints(Out(std::string(Name) + ".PcbLib")), std::vector<std::string>{Name}) << Name;
    // The existing library was asked about, and the question took its default answer.
    EXPECT_TRUE(
        AnyMessageHas("already exist, delete the files prior to generating footprints? (answered Yes)"))
        << ::testing::PrintToString(MessageLines());
    // The second run's report, beside or in place of the first one.
    std::string Second;
    for (const std::string& Report : Reports())
        if (ReadText(Report) != FirstReport) Second = ReadText(Report);
    ASSERT_FALSE(Second.empty()) << ::testing::PrintToString(FilesBelow(Out()));
    EXPECT_EQ(Second.find("Not generated"), std::string::npos);
    EXPECT_NE(Second.find("SO8"), std::string::npos);
}

// Catches a run with STEP models on that leaves a footprint without its model file, writes one the
// kernel cannot read, leaves models in the temporary folder or puts them anywhere but the model
// folder, or saves libraries whose model bodies lose their model once the files have moved.
TEST_F(BatchDialogTest, StepModelsGoToTheModelFolderAndTheLibrariesKeepThem) {
    const std::string Temporary = Folder.File("tmp");
    fs::create_directories(Temporary);
    setenv("TMPDIR", Temporary.c_str(), 1);
    WriteBytes(Lists("qfn.csv"), ReadText(cSource + "/examples/csv/qfn.csv"));
    TForm_TessalyBatch Form;
    Form.SetFootprintMode(eEndUserCode);
    Show(Form);
    ChosenFiles = {QString::fromStdString(Lists("a.csv")), QString::fromStdString(Lists("qfn.csv"))};
    QTest::mouseClick(Form.AddFilesButton(), Qt::LeftButton);
    QTest::mouseClick(Form.GenerateSTEPModelCheckBox(), Qt::LeftButton);
    ASSERT_TRUE(Form.ModelFolderEdit()->isEnabled());
    const std::string Models = Lists("STEP Models");
    EXPECT_EQ(Form.ModelFolderEdit()->GetText().toStdString(), Models + "/");
    QTest::mouseClick(Form.StartStopButton(), Qt::LeftButton);
    unsetenv("TMPDIR");
    ASSERT_FALSE(Form.RunInProgress());
    EXPECT_EQ(Form.OverallProgressBar()->GetPosition(), 100);
    EXPECT_FALSE(AnyMessageHas("[Error]")) << ::testing::PrintToString(MessageLines());

    // Every footprint of the two lists, by the libraries the run saved.
    std::vector<std::pair<std::string, std::string>> Made;  // library, footprint
    for (const std::string& File : FilesBelow(Out())) {
        if (fs::path(File).extension() != ".PcbLib") continue;
        auto Document = Client->OpenDocument("PCBLIB", Out(File));
        ASSERT_TRUE(Document) << File;
        auto Iterator = GetPcbServer()->GetPCBLibraryByPath(Out(File))->LibraryIterator_Create();
        for (auto Component = Iterator->FirstPCBObject(); Component; Component = Iterator->NextPCBObject())
            Made.emplace_back(Out(File), Component->GetState_Pattern());
    }
    ASSERT_EQ(Made.size(), 3u + 7u);  // three SOICs and the QFN list's seven

    // One valid model per footprint in the model folder, none left in the temporary folder.
    std::vector<std::string> Expected;
    for (const auto& [Library, Footprint] : Made) Expected.push_back(Footprint + ".step");
    std::sort(Expected.begin(), Expected.end());
    EXPECT_EQ(FilesBelow(Models), Expected);
    EXPECT_TRUE(FilesBelow(Temporary).empty()) << ::testing::PrintToString(FilesBelow(Temporary));
    std::map<std::string, modeler::TExtent> Extents;
    for (const std::string& File : FilesBelow(Models)) {
        const modeler::TStepFileSummary Model = modeler::ReadStepFileSummary(Models + "/" + File);
        EXPECT_TRUE(Model.Valid) << File;
        EXPECT_NE(Model.Schema.find("AUTOMOTIVE_DESIGN"), std::string::npos) << File;
        Extents[fs::path(File).stem().string()] = Model.Extent;
    }

    // The libraries hold their models: with the model folder moved away, each footprint's model
    // still comes out of its library, where the footprint puts it.
    fs::rename(Models, Folder.File("moved"));
    for (const auto& [Library, Footprint] : Made) {
        const std::string Exported = Folder.File("exported.step");
        ASSERT_TRUE(ExportFootprintModelToFile(FootprintModelRequest(Library, Footprint), Exported))
            << Footprint << ": " << ::testing::PrintToString(MessageLines());
        const modeler::TExtent Placed = modeler::ReadStepFileSummary(Exported).Extent;
        const modeler::TExtent& Model = Extents[Footprint];
        EXPECT_NEAR(Placed.SizeX(), Model.SizeX(), 1e-4) << Footprint;
        EXPECT_NEAR(Placed.SizeY(), Model.SizeY(), 1e-4) << Footprint;
        EXPECT_NEAR(Placed.ZMax, Model.ZMax, 1e-4) << Footprint;
    }
}

// Catches a file added twice, a file of no known family or reader getting into the list, problems
// that never reach the messages form, wrong pictures or types on the rows, folder edits that later
// files change, and rows that Remove Files leaves behind.
TEST_F(BatchDialogTest, AddingFilesChecksEachFile) {
    WriteBytes(Lists("sof.csv"), "SOF\nFootprintName\nX\n");
    WriteBytes(Lists("notes.txt"), "SOIC\n");
    fs::create_directories(Folder.File("other"));
    WriteBytes(Folder.File("other/c.csv"), cSoicHeader + SoicRow("SO8", 8, "4.8", "5.0"));
    TForm_TessalyBatch Form;
    EXPECT_FALSE(Form.StartStopButton()->isEnabled());
    EXPECT_FALSE(Form.RemoveFilesButton()->isEnabled());

    Form.AddPackageListFiles({QString::fromStdString(Lists("a.csv")), QString::fromStdString(Lists("a.csv")),
                              QString::fromStdString(Lists("sof.csv")),
                              QString::fromStdString(Lists("notes.txt")),
                              QString::fromStdString(Lists("missing.csv")),
                              QString::fromStdString(cSource + "/examples/xls/soic.xls"),
                              QString::fromStdString(Folder.File("other/c.csv"))});
    EXPECT_EQ(Rows(Form), (std::vector<std::string>{"SOIC " + Lists("a.csv"),
                                                    "SOIC " + cSource + "/examples/xls/soic.xls",
                                                    "SOIC " + Folder.File("other/c.csv")}));
    EXPECT_EQ(Form.FileList()->Items(0)->GetImageIndex(), 1);  // comma-separated
    EXPECT_EQ(Form.FileList()->Items(1)->GetImageIndex(), 0);  // workbook
    // The first file's folder, not a later one's.
    EXPECT_EQ(Form.OutputFolderEdit()->GetText().toStdString(), Lists("Output/"));
    EXPECT_EQ(Form.ModelFolderEdit()->GetText().toStdString(), Lists("STEP Models/"));

    ASSERT_EQ(ShownForms, std::vector<std::string>{"Add File Messages"});
    EXPECT_EQ(Form.AddFileMessagesForm()->MessageCount(), 3);
    EXPECT_NE(ShownMessages.find(Lists("a.csv") + ": Fatal Error: This file has already been added"),
              std::string::npos)
        << ShownMessages;
    EXPECT_NE(ShownMessages.find(Lists("sof.csv") + ": Fatal Error: Unsupported package type"),
              std::string::npos)
        << ShownMessages;
    EXPECT_NE(ShownMessages.find(Lists("notes.txt") + ": Fatal Error: Unsupported file extension"),
              std::string::npos)
        << ShownMessages;
    EXPECT_TRUE(Form.StartStopButton()->isEnabled());

    // A drop adds from the last name to the first; a clean add shows no messages form.
    auto* Data = new QMimeData;
    Data->setUrls({QUrl::fromLocalFile(QString::fromStdString(Lists("b.csv"))),
                   QUrl::fromLocalFile(QString::fromStdString(Lists("a.csv")))});
    QDragEnterEvent Enter(QPoint(10, 10), Qt::CopyAction, Data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Form, &Enter);
    EXPECT_TRUE(Enter.isAccepted());
    QDropEvent Drop(QPointF(10, 10), Qt::CopyAction, Data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&Form, &Drop);
    delete Data;
    ASSERT_EQ(Form.SelectedFiles().size(), 4u) << Form.AddFileMessagesForm()->MessagesText();
    EXPECT_EQ(Form.SelectedFiles()[3], Lists("b.csv"));
    EXPECT_EQ(ShownForms.size(), 2u);  // the duplicate a.csv
    EXPECT_EQ(Form.AddFileMessagesForm()->MessageCount(), 1);

    Show(Form);
    Form.FileList()->Items(0)->SetSelected(true);
    Form.FileList()->Items(3)->SetSelected(true);
    QTest::mouseClick(Form.RemoveFilesButton(), Qt::LeftButton);
    EXPECT_EQ(Form.SelectedFiles(),
              (std::vector<std::string>{cSource + "/examples/xls/soic.xls", Folder.File("other/c.csv")}));
    EXPECT_EQ(Rows(Form).size(), 2u);
    Form.FileList()->SelectAllNodes();
    QTest::mouseClick(Form.RemoveFilesButton(), Qt::LeftButton);
    EXPECT_TRUE(Form.SelectedFiles().empty());
    EXPECT_FALSE(Form.StartStopButton()->isEnabled());
    EXPECT_FALSE(Form.RemoveFilesButton()->isEnabled());
}

// Catches a mode that captions or maps its choices wrongly, choices and check boxes that are not
// stored or not restored, and a current library that is not offered.
TEST_F(BatchDialogTest, ChoicesFollowTheModeAndTheStore) {
    const struct {
        TFootprintMode Mode;
        TNamingMethod Methods[3];  // current, first, second
        const char* Second;
    } Cases[] = {
        {eEndUserCode,
         {eNamingMethod_CurrentPcbLib_FootprintName, eNamingMethod_InputFile_FootprintName,
          eNamingMethod_Footprint_FootprintName},
         "Generate single PcbLib files per footprint name"},
        {eManufPkgCode,
         {eNamingMethod_CurrentPcbLib_MfrCode, eNamingMethod_Mfr_MfrCode,
          eNamingMethod_MfrAndFootprint_MfrCode},
         "Generate single PcbLib files per manufacturer package code in manufacturer folders"},
        {eQuenrowCode,
         {eNamingMethod_CurrentPcbLib_QuenrowCode, eNamingMethod_LibNameAndOptionalIPC_QuenrowCode,
          eNamingMethod_PkgTypeAndFootprint_QuenrowCode},
         "Generate single PcbLib files per Quenrow footprint code in package type folders"},
    };
    {
        TForm_TessalyBatch Form;
        // No current library: its choice is off, one library per list file is the default.
        EXPECT_EQ(Form.FootprintMode(), eManufPkgCode);
        EXPECT_FALSE(Form.CurrentPcbLibChoice()->isEnabled());
        EXPECT_TRUE(Form.PcbLibPerInputFileChoice()->GetChecked());
        EXPECT_TRUE(Form.OpenGeneratedPcbLibsCheckBox()->isEnabled());
        for (const auto& Case : Cases) {
            SCOPED_TRACE(Case.Second);
            Form.SetFootprintMode(Case.Mode);
            EXPECT_EQ(Form.PcbLibPerPackageChoice()->GetCaption().toStdString(), Case.Second);
            TXPRadioButton* Choices[] = {Form.CurrentPcbLibChoice(), Form.PcbLibPerInputFileChoice(),
                                         Form.PcbLibPerPackageChoice()};
            for (int I = 0; I < 3; ++I) {
                Choices[I]->SetChecked(true);
                EXPECT_EQ(Form.GetNamingMethod(), Case.Methods[I]);
            }
        }
        EXPECT_FALSE(Form.OpenGeneratedPcbLibsCheckBox()->isEnabled());  // the second choice
        Form.ReportEnabledCheckBox()->SetChecked(false);
        EXPECT_FALSE(Form.ReportEnabled());
        EXPECT_TRUE(Form.OpenReportCheckBox()->isHidden());
        Form.OutputFolderEdit()->SetText("/somewhere/out");
        EXPECT_EQ(Form.OutputFolder(), "/somewhere/out");
    }
    // The stored choices come back; a current library is offered, named and, stored as unchecked,
    // left so.
    const std::string Current = Folder.File("current.PcbLib");
    auto Document = Client->OpenDocument("PCBLIB", Current);
    ASSERT_TRUE(Document && Document->DoFileSave("PCBLIB"));
    Client->ShowDocument(Document);
    TForm_TessalyBatch Form;
    EXPECT_TRUE(Form.PcbLibPerPackageChoice()->GetChecked());
    EXPECT_FALSE(Form.CurrentPcbLibChoice()->GetChecked());
    EXPECT_TRUE(Form.CurrentPcbLibChoice()->isEnabled());
    EXPECT_EQ(Form.CurrentPcbLibChoice()->GetCaption().toStdString(),
              "Generate all footprints in " + Current);
    EXPECT_FALSE(Form.ReportEnabledCheckBox()->GetChecked());
    EXPECT_TRUE(Form.OpenReportCheckBox()->isHidden());
    EXPECT_EQ(Form.OutputFolderEdit()->GetText(), "/somewhere/out");
    Form.CurrentPcbLibChoice()->SetChecked(true);
    EXPECT_FALSE(Form.OpenGeneratedPcbLibsCheckBox()->GetChecked());
    EXPECT_FALSE(Form.OpenGeneratedPcbLibsCheckBox()->isEnabled());
}

// Catches templates that are missing beside the plug-in, that a user could not load as package
// lists, a reference page without a section for a help topic, or a menu, chooser or help that
// opens at the wrong place.
TEST_F(BatchDialogTest, TemplatesAndHelpOpenBesideThePlugin) {
    TForm_TessalyBatch Form;
    const std::string Templates = ModuleFolder() + std::string(cTemplatesFolder);
    for (const TPackageListTemplate& Template : PackageListTemplates) {
        const std::string Path = Templates + std::string(Template.FileName);
        EXPECT_TRUE(fs::is_regular_file(Path)) << Path;
        EXPECT_TRUE(Form.AddPackageListFile(Path)) << Path;
    }
    EXPECT_EQ(Form.AddFileMessagesForm()->MessageCount(), 0) << Form.AddFileMessagesForm()->MessagesText();
    const std::string Page = ReadText(Templates + "Batch Reference.html");
    for (std::string_view Topic : HelpTopics)
        EXPECT_NE(Page.find("id=\"" + std::string(Topic) + "\""), std::string::npos) << Topic;

    ChooserIndex = 23;  // "SOIC"
    Show(Form);
    QTest::mouseClick(Form.OpenTemplateButton(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(Form.OpenTemplateButton()->isEnabled());
    Form.OpenTemplateMenu()->actions().at(0)->trigger();  // "BGA"
    ChooserIndex = 25;                                    // "SOT143/343"
    QTest::mouseClick(Form.HelpOnButton(), Qt::LeftButton, {}, QPoint(10, 10));

    ASSERT_EQ(OpenedUrls.size(), 3u);
    EXPECT_EQ(OpenedUrls[0], QUrl::fromLocalFile(QString::fromStdString(
                                 Templates + "SOIC (Small Outline Integrated Package).xls")));
    EXPECT_EQ(OpenedUrls[1],
              QUrl::fromLocalFile(QString::fromStdString(Templates + "BGA (Ball Grid Array).xls")));
    EXPECT_EQ(OpenedUrls[2].toLocalFile().toStdString(), Templates + "Batch Reference.html");
    EXPECT_EQ(OpenedUrls[2].fragment(), "SOT143/343");
    EXPECT_FALSE(AnyMessageHas("not found"));
}

// Catches a dialog that blocks or answers silently with nobody to answer: with no display every
// form takes its default answer, and the question and the answer go to the Messages panel.
TEST_F(BatchDialogTest, WithoutADisplayEveryQuestionTakesItsDefault) {
    ResetBatchDialogServices();
    ASSERT_FALSE(DisplayAvailable());  // the offscreen platform
    TForm_TessalyBatch Form;
    Show(Form);
    QTest::mouseClick(Form.AddFilesButton(), Qt::LeftButton);
    EXPECT_TRUE(Form.SelectedFiles().empty());
    EXPECT_TRUE(AnyMessageHas("No display to choose package list files on"));
    EXPECT_TRUE(AnyMessageHas("Tessaly - Open Package Data Files"));

    Form.AddPackageListFiles(
        {QString::fromStdString(Lists("a.csv")), QString::fromStdString(Lists("a.csv"))});
    EXPECT_TRUE(AnyMessageHas(Lists("a.csv") + ": Fatal Error: This file has already been added"));

    // The chooser's default answer is OK with the first family, whose template no application
    // can show without a display.
    QTest::mouseClick(Form.OpenTemplateButton(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(AnyMessageHas("Template Type: BGA (answered OK)"));
    EXPECT_TRUE(AnyMessageHas("No display to open \"" + ModuleFolder() + std::string(cTemplatesFolder) +
                              "BGA (Ball Grid Array).xls\" on"));
}

// Catches the command's road leaving the dialog without the footprint mode, freeing it while its
// run is still going, or closing it before the stopped run has written its report.
TEST_F(BatchDialogTest, ShownByTheCommandItIsFreedOnlyAfterItsRun) {
    QPointer<TForm_TessalyBatch> Shown;
    bool ClosedDuringRun = false;
    QTimer Driver;
    QObject::connect(&Driver, &QTimer::timeout, [&] {
        if (!Shown) {
            for (QWidget* Window : QApplication::topLevelWidgets())
                if (auto* Form = dynamic_cast<TForm_TessalyBatch*>(Window); Form && Form->isVisible())
                    Shown = Form;
            if (!Shown) return;
            EXPECT_EQ(Shown->FootprintMode(), eQuenrowCode);
            Shown->SetFootprintMode(eEndUserCode);  // one library per list, which has no Quenrow codes
            Shown->AddPackageListFiles({QString::fromStdString(Lists("a.csv"))});
            // Started from its own event, so that this timer keeps firing during the run.
            QTimer::singleShot(0, Shown, [&] {
                QApplication::setActiveWindow(Shown);
                QTest::mouseClick(Shown->StartStopButton(), Qt::LeftButton);
            });
            return;
        }
        if (Shown->RunInProgress() && !ClosedDuringRun &&
            Shown->CurrentFileLabel()->GetCaption().contains(".PcbLib")) {
            ClosedDuringRun = true;
            Shown->close();  // the window's close button
            EXPECT_TRUE(Shown->isVisible());
        }
    });
    Driver.start(0);
    ShowBatchDialog(eQuenrowCode);
    Driver.stop();
    ASSERT_TRUE(ClosedDuringRun);
    EXPECT_FALSE(Shown);  // freed once the dialog has closed
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_NE(ReadText(Reports()[0]).find("Not generated: the run was stopped"), std::string::npos);
}

// Catches a run whose errors the dialog keeps to itself: once the run has ended a box shows what
// was written, each error with its file, package and field, and where the report is, and the run
// goes back to the command, which fails a failed run as on the command line.
TEST_F(BatchDialogTest, AfterARunTheSummaryShowsWhatWentWrong) {
    std::string Bad = SoicRow("SOBAD", 8, "4.8", "5.0");
    Bad.replace(Bad.find(",1.27,"), 6, ",abc,");
    WriteBytes(Lists("bad.csv"), cSoicHeader + SoicRow("SO8", 8, "4.8", "5.0") + Bad);
    bool Started = false;
    QTimer Driver;
    QObject::connect(&Driver, &QTimer::timeout, [&] {
        for (QWidget* Window : QApplication::topLevelWidgets())
            if (auto* Form = dynamic_cast<TForm_TessalyBatch*>(Window);
                Form && Form->isVisible() && !Started) {
                Started = true;
                Form->SetFootprintMode(eEndUserCode);
                Form->AddPackageListFiles({QString::fromStdString(Lists("bad.csv"))});
                QTimer::singleShot(0, Form, [Form] { Form->StartStopButton()->Click(); });
            }
    });
    Driver.start(0);
    const std::optional<TBatchDialogRun> Run = ShowBatchDialog(eEndUserCode);
    Driver.stop();
    ASSERT_TRUE(Run.has_value());
    EXPECT_EQ(Run->Summary.FootprintCount, 1);
    EXPECT_GT(Run->Summary.ErrorCount, 0);
    EXPECT_TRUE(BatchRunFailed(Run->Summary, Run->ReportEnabled));
    ASSERT_EQ(Reports().size(), 1u);
    // The box, answered by the Messages panel here where no display could show it.
    EXPECT_TRUE(
        AnyMessageHas("Batch: 1 footprint(s) written into 1 PcbLib file(s); 0 fatal error(s), 1 error(s)"))
        << ::testing::PrintToString(MessageLines());
    EXPECT_TRUE(AnyMessageHas("; report: " + Reports()[0])) << ::testing::PrintToString(MessageLines());
    EXPECT_TRUE(AnyMessageHas("Error: " + Lists("bad.csv") + ", Package #2 (SOBAD): "))
        << ::testing::PrintToString(MessageLines());
    EXPECT_TRUE(AnyMessageHas("\"Pitch\"")) << ::testing::PrintToString(MessageLines());
}

// Catches a run into the current PcbLib with none open that starts only to fail with the reason in
// its report: it is refused before anything starts, saying why, and the dialog stays.
TEST_F(BatchDialogTest, NoCurrentPcbLibIsSaidBeforeTheRun) {
    TForm_TessalyBatch Form;
    Form.SetFootprintMode(eEndUserCode);
    Show(Form);
    Form.AddPackageListFiles({QString::fromStdString(Lists("a.csv"))});
    ASSERT_TRUE(Form.CurrentPcbLibChoice()->isEnabled());
    QTest::mouseClick(Form.CurrentPcbLibChoice(), Qt::LeftButton);
    ASSERT_EQ(Form.GetNamingMethod(), eNamingMethod_CurrentPcbLib_FootprintName);
    QTest::mouseClick(Form.StartStopButton(), Qt::LeftButton);
    EXPECT_TRUE(AnyMessageHas("No PcbLib file is open in the host"))
        << ::testing::PrintToString(MessageLines());
    EXPECT_FALSE(Form.LastRun().has_value());
    EXPECT_TRUE(Form.isVisible());
    EXPECT_EQ(Form.StartStopButton()->GetCaption(), "Start");
    EXPECT_TRUE(Reports().empty());
}

// Not a check: with TESSALY_BATCH_DIALOG_SCREENSHOT naming a .png file, run under a display (e.g.
// xvfb-run with QT_QPA_PLATFORM=xcb), saves the dialog as it looks in the middle of a run over the
// example lists. The README shows docs/batch-dialog.png, made this way.
TEST_F(BatchDialogTest, Screenshot) {
    const QString Target = qEnvironmentVariable("TESSALY_BATCH_DIALOG_SCREENSHOT");
    if (Target.isEmpty()) GTEST_SKIP() << "TESSALY_BATCH_DIALOG_SCREENSHOT is not set";
    TForm_TessalyBatch Form;
    Form.SetFootprintMode(eEndUserCode);
    Form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Form, test::cGuard));
    // Copies of the example lists, so that the picture shows a user's folders and not the build's.
    QStringList Files;
    fs::create_directories(Folder.File("Package lists"));
    for (const char* Name : {"csv/soic.csv", "csv/sop.csv", "csv/sot23.csv", "csv/sot143_343.csv",
                             "csv/sot223.csv", "csv/sotfl.csv", "xls/soic.xls"}) {
        const std::string Copy = Folder.File("Package lists/" + fs::path(Name).filename().string());
        fs::copy_file(cSource + "/examples/" + Name, Copy, fs::copy_options::overwrite_existing);
        Files << QString::fromStdString(Copy);
    }
    Form.AddPackageListFiles(Files);
    Form.OutputFolderEdit()->SetText(QString::fromStdString(Folder.File("Libraries")));
    Form.FileList()->Items(1)->SetSelected(true);
    QImage Shot;
    QTimer Watcher;
    QObject::connect(&Watcher, &QTimer::timeout, [&] {
        if (Shot.isNull() && Form.RunInProgress() &&
            Form.CurrentFileLabel()->GetCaption().contains("sop.PcbLib") &&
            Form.FileProgressBar()->GetPosition() >= 50 && Form.FileProgressBar()->GetPosition() < 100)
            Shot = Form.grab().toImage();
        // The box that sums the run up waits for a user on a display.
        if (!Shot.isNull() && !Form.RunInProgress())
            if (QWidget* Box = QApplication::activeModalWidget(); Box && Box != &Form) Box->close();
    });
    Watcher.start(0);
    Form.StartStopButton()->Click();  // no window manager to make the window active for a mouse click
    ASSERT_FALSE(Shot.isNull());
    EXPECT_TRUE(Shot.save(Target));
}

}  // namespace
}  // namespace tessaly
