#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "batch/controllers/GeneratorController_BaseType.h"
#include "core/Coordinates.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "core/host/HostUtil.h"
#include "families/bqfp/GeneratorController_BQFP.h"
#include "families/cfp/GeneratorController_CFP.h"
#include "families/common/pages/PinOrderList.h"
#include "families/cqfp/GeneratorController_CQFP.h"
#include "families/dpak/GeneratorController_DPAK.h"
#include "families/lcc/GeneratorController_LeadlessCC.h"
#include "families/plcc/GeneratorController_PLCCsq.h"
#include "families/qfp/GeneratorController_QFP.h"
#include "families/soic/GeneratorController_SOIC.h"
#include "families/soic/pages/Frame_SOIC_Package.h"
#include "families/soicj/GeneratorController_SOICJ.h"
#include "families/sot143_343/GeneratorController_SOT143_343.h"
#include "families/sot223/GeneratorController_SOT223.h"
#include "families/sot23/GeneratorController_SOT23.h"
#include "families/sot89/GeneratorController_SOT89.h"
#include "families/sotfl/GeneratorController_SOTFL.h"
#include "host/src/HostClient.h"
#include "host/src/PcbLibFormat.h"
#include "host/src/PcbObjects.h"
#include "shell/Form_Tessaly.h"
#include "support/HostTestSupport.h"
#include "ui/XPButton.h"
#include "ui/XPEdits2.h"
#include "ui/XPTabs.h"
#include "ui/XPTreeList.h"
#include "ui/XPWizard.h"

namespace tessaly {
namespace {

using host::HostRef;
using hostimpl::testing::TScratchFolder;
using TValues = std::vector<std::pair<std::string, std::string>>;

QApplication& WizardApplication() {
    static int Argc = 1;
    static char Name[] = "test_wizard";
    static char* Argv[] = {Name, nullptr};
    static QApplication* App = qApp ? qobject_cast<QApplication*>(qApp) : new QApplication(Argc, Argv);
    return *App;
}

// The saved file's component of that name as its primitive lines, in file order.
std::vector<std::string> SavedLines(const std::string& Path, const std::string& Name) {
    auto Library = hostimpl::LoadPcbLibFile(Path);
    std::vector<std::string> Lines;
    for (const auto& Component : Library->Components()) {
        if (Component->GetState_Pattern() != Name) continue;
        for (const auto& Primitive : Component->Primitives())
            Lines.push_back(hostimpl::PrimitiveToLine(*Primitive));
    }
    return Lines;
}

class WizardMatchesBatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        WizardApplication();
        Client->StartServer("PCB");
        SetHostClient(HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
    }
    void TearDown() override { SetHostClient(nullptr); }

    TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
};

// Catches the wizard and the batch computing different footprints from the same package values.
TEST_F(WizardMatchesBatchTest, TypedSOICPackageGivesTheBatchRowsFootprint) {
    const TValues Values = {{"Hmin", "5.8"},   {"Hmax", "6.2"},  {"Amax", "1.75"}, {"A1min", "0.1"},
                            {"Emin", "3.8"},   {"Emax", "4.0"},  {"Dmin", "4.8"},  {"Dmax", "5.0"},
                            {"PinCount", "8"}, {"Bmin", "0.31"}, {"Bmax", "0.51"}, {"Lmin", "0.4"},
                            {"Lmax", "1.27"}};

    // The wizard, typed into as a user would.
    const std::string Target = Folder.File("wizard");
    std::string WizardName;
    {
        TForm_Tessaly Form(Target, false, true);
        Form.show();
        Form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
        Form.FamilyList()->setCurrentItem(Form.FamilyList()->findItems("SOIC", Qt::MatchExactly).value(0));
        Form.Wizard()->GoForward();
        Form.Wizard()->GoForward();
        ASSERT_EQ(Form.Flow().SelectedGenerator()->GetGeneratorName(), "SOIC");
        auto* Page =
            dynamic_cast<TFrame_SOICPackage*>(Form.Flow().SelectedGenerator()->GetFrameInformation(0).Frame);
        ASSERT_NE(Page, nullptr);
        ASSERT_TRUE(Page->isVisible());
        // Body first, so that no value in between is refused (that road has its own test below).
        const std::vector<std::pair<TXPEdit*, std::string>> Edits = {
            {Page->ecEmin, "3.8"}, {Page->ecEmax, "4.0"},  {Page->ecDmin, "4.8"},  {Page->ecDmax, "5.0"},
            {Page->ecHmin, "5.8"}, {Page->ecHmax, "6.2"},  {Page->ecAmax, "1.75"}, {Page->ecA1Min, "0.1"},
            {Page->edN, "8"},      {Page->ecBmin, "0.31"}, {Page->ecBmax, "0.51"}, {Page->ecLmin, "0.4"},
            {Page->ecLmax, "1.27"}};
        for (const auto& [Edit, Text] : Edits) {
            Edit->setFocus();
            Edit->SelectAll();
            QTest::keyClicks(Edit, QString::fromStdString(Text));
            QTest::keyClick(Edit, Qt::Key_Return);
        }
        Form.Wizard()->OnFinishClick(Form.Wizard());
        ASSERT_TRUE(Form.Flow().FootprintWritten());
        WizardName = Form.Flow().SelectedGenerator()->Footprint();
    }

    // The batch, from a row of the same values.
    TPackage Row(1);
    for (const auto& [Name, Value] : Values) Row.SetState_Value(Name, Value);
    for (const auto& [Name, Value] : TValues{{"Pitch", "1.27"}, {"DensityLevel", "N"}, {"AbsentPins", ""}})
        Row.SetState_Value(Name, Value);
    auto Controller = TGeneratorController::Make<TGeneratorController_SOIC>();
    TMessageManager Messages;
    ASSERT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row));
    Controller->Generator()->CalculateEverything();
    const std::string BatchName = Controller->Generator()->Footprint();
    const std::string BatchPath = Folder.File("batch.PcbLib");
    auto Document = Client->OpenDocument("PCBLIB", BatchPath);
    auto Library = GetPcbServer()->GetPCBLibraryByPath(BatchPath);
    ASSERT_TRUE(Library);
    ASSERT_TRUE(Controller->CreateFootprintFromPackage(&Messages, BatchName, Library, Row, false, ""));
    ASSERT_TRUE(Document->DoFileSave("PCBLIB"));

    EXPECT_EQ(WizardName, BatchName);
    const auto WizardLines = SavedLines(Target + ".PcbLib", WizardName);
    ASSERT_FALSE(WizardLines.empty());
    EXPECT_EQ(WizardLines, SavedLines(BatchPath, BatchName));
}

// Catches a value the calculation refuses while the user is still typing (a narrow lead span over
// the default wide body) escaping from the preview through the event loop and ending the host.
TEST_F(WizardMatchesBatchTest, RefusedValuesWhileTypingLeaveTheWizardRunning) {
    TForm_Tessaly Form(Folder.File("wizard"), false, true);
    Form.show();
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    Form.FamilyList()->setCurrentItem(Form.FamilyList()->findItems("SOIC", Qt::MatchExactly).value(0));
    Form.Wizard()->GoForward();
    Form.Wizard()->GoForward();
    auto* Page =
        dynamic_cast<TFrame_SOICPackage*>(Form.Flow().SelectedGenerator()->GetFrameInformation(0).Frame);
    ASSERT_NE(Page, nullptr);
    for (const auto& [Edit, Text] :
         std::vector<std::pair<TXPEdit*, std::string>>{{Page->ecHmin, "5.8"}, {Page->ecHmax, "6.2"}}) {
        Edit->setFocus();
        Edit->SelectAll();
        QTest::keyClicks(Edit, QString::fromStdString(Text));
        QTest::keyClick(Edit, Qt::Key_Return);
    }
    EXPECT_TRUE(Form.isVisible());
    // Typing on to a consistent narrow package makes the page valid again.
    for (const auto& [Edit, Text] :
         std::vector<std::pair<TXPEdit*, std::string>>{{Page->ecEmin, "3.8"}, {Page->ecEmax, "4.0"}}) {
        Edit->setFocus();
        Edit->SelectAll();
        QTest::keyClicks(Edit, QString::fromStdString(Text));
        QTest::keyClick(Edit, Qt::Key_Return);
    }
    EXPECT_TRUE(Page->GetState_Controls());
}

// What the user types on one package page: edits by name, then the pin-order list (a designator
// typed on each row, or the focused row's designator moved down once).
struct TTypedPage {
    TValues Edits;
    std::vector<std::string> PinOrder = {};
    bool MoveFirstDesignatorDown = false;
};

struct TTypedFamily {
    const char* Name;  // in the wizard's list
    std::function<std::unique_ptr<TGeneratorController>()> MakeController;
    std::vector<TTypedPage> Pages;  // from the first page on
    TValues Row;                    // the batch row of the same values
};

void PrintTo(const TTypedFamily& Family, std::ostream* Out) { *Out << Family.Name; }

class TypedFamilyTest : public WizardMatchesBatchTest, public ::testing::WithParamInterface<TTypedFamily> {
protected:
    static void Type(TXPEdit* Edit, const std::string& Text) {
        Edit->setFocus();
        Edit->SelectAll();
        QTest::keyClicks(Edit, QString::fromStdString(Text));
        QTest::keyClick(Edit, Qt::Key_Return);
    }

    static void TypePinOrder(TXPTreeList* List, const TTypedPage& Page) {
        ASSERT_TRUE(List->isVisible());
        for (size_t Row = 0; Row < Page.PinOrder.size(); ++Row) {
            const QRect Cell =
                List->GetCellRect(List->Items(static_cast<int>(Row)), TPinOrderList::Column_PadDesignator);
            QTest::mouseClick(List, Qt::LeftButton, {}, Cell.center());
            // A click on the focused cell opens its editor: the text is replaced as a user would.
            if (List->Editing()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(Page.PinOrder[Row]));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            ASSERT_EQ(List->Items(static_cast<int>(Row))
                          ->Strings(TPinOrderList::Column_PadDesignator)
                          .toStdString(),
                      Page.PinOrder[Row]);
        }
        if (Page.MoveFirstDesignatorDown) {
            QTest::mouseClick(List, Qt::LeftButton, {}, List->GetCellRect(List->Items(0), 0).center());
            auto* Down = List->parentWidget()->findChild<TXPButton*>("BitBtn_Down");
            ASSERT_NE(Down, nullptr);
            QTest::mouseClick(Down, Qt::LeftButton);
        }
    }
};

// Catches a family's pages that store a typed value or a pin order in the wrong field, or a
// wizard footprint that differs from the batch's for the same package.
TEST_P(TypedFamilyTest, TypedPagesGiveTheBatchRowsFootprint) {
    const TTypedFamily& Family = GetParam();
    const std::string Target = Folder.File("wizard");
    std::string WizardName;
    {
        TForm_Tessaly Form(Target, false, true);
        Form.show();
        Form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
        const auto Rows = Form.FamilyList()->findItems(Family.Name, Qt::MatchExactly);
        ASSERT_EQ(Rows.size(), 1);
        Form.FamilyList()->setCurrentItem(Rows[0]);
        Form.Wizard()->GoForward();
        Form.Wizard()->GoForward();
        TFootprintGenerator* Generator = Form.Flow().SelectedGenerator();
        ASSERT_EQ(Generator->GetGeneratorName(), Family.Name);
        for (size_t Index = 0; Index < Family.Pages.size(); ++Index) {
            auto* Frame =
                static_cast<QWidget*>(Generator->GetFrameInformation(static_cast<int32_t>(Index)).Frame);
            ASSERT_TRUE(Frame->isVisible()) << Index;
            const TTypedPage& Page = Family.Pages[Index];
            for (const auto& [Name, Text] : Page.Edits) {
                auto* Edit = Frame->findChild<TXPEdit*>(QString::fromStdString(Name));
                ASSERT_NE(Edit, nullptr) << Name;
                Type(Edit, Text);
            }
            if (!Page.PinOrder.empty() || Page.MoveFirstDesignatorDown)
                TypePinOrder(Frame->findChild<TXPTreeList*>("TreeList_PinOrder"), Page);
            Form.Wizard()->GoForward();
        }
        // On through the other pages, each read as it is left, to Finish on the last one.
        while (Form.Flow().IsGeneratorPage(Form.Flow().ActivePage() + 1)) Form.Wizard()->GoForward();
        ASSERT_TRUE(Form.Flow().IsGeneratorPage(Form.Flow().ActivePage()));
        Form.Wizard()->OnFinishClick(Form.Wizard());
        ASSERT_TRUE(Form.Flow().FootprintWritten());
        WizardName = Generator->Footprint();
    }

    TPackage Row(1);
    for (const auto& [Name, Value] : Family.Row) Row.SetState_Value(Name, Value);
    auto Controller = Family.MakeController();
    TMessageManager Messages;
    ASSERT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row));
    Controller->Generator()->CalculateEverything();
    const std::string BatchName = Controller->Generator()->Footprint();
    const std::string BatchPath = Folder.File("batch.PcbLib");
    auto Document = Client->OpenDocument("PCBLIB", BatchPath);
    auto Library = GetPcbServer()->GetPCBLibraryByPath(BatchPath);
    ASSERT_TRUE(Library);
    ASSERT_TRUE(Controller->CreateFootprintFromPackage(&Messages, BatchName, Library, Row, false, ""));
    ASSERT_TRUE(Document->DoFileSave("PCBLIB"));

    EXPECT_EQ(WizardName, BatchName);
    const auto WizardLines = SavedLines(Target + ".PcbLib", WizardName);
    ASSERT_FALSE(WizardLines.empty());
    EXPECT_EQ(WizardLines, SavedLines(BatchPath, BatchName));
}

template <class TController>
std::unique_ptr<TGeneratorController> Make() {
    return TGeneratorController::Make<TController>();
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    SOTFamilies, TypedFamilyTest,
    ::testing::Values(
        TTypedFamily{"SOT223", Make<TGeneratorController_SOT223>,
                     {{{{"ecE1min", "3.3"}, {"ecE1max", "3.7"}, {"ecDmin", "6.3"}, {"ecDmax", "6.7"},
                        {"ecAmax", "1.8"}, {"ecA1Min", "0.02"}}},
                      {{{"ecBmin", "0.6"}, {"ecBmax", "0.88"}, {"ecb2min", "2.9"}, {"ecb2max", "3.18"},
                        {"ecLmin", "0.9"}, {"ecLmax", "1.3"}, {"ecPitch", "2.3"}, {"ecPitch1", "4.6"},
                        {"ecEmin", "6.7"}, {"ecEmax", "7.3"}, {"edNref", "4"}}}},
                     {{"Bmin", "0.6"}, {"Bmax", "0.88"}, {"B2min", "2.9"}, {"B2max", "3.18"}, {"Lmin", "0.9"},
                      {"Lmax", "1.3"}, {"Emin", "6.7"}, {"Emax", "7.3"}, {"Dmin", "6.3"}, {"Dmax", "6.7"},
                      {"E1min", "3.3"}, {"E1max", "3.7"}, {"Amax", "1.8"}, {"A1min", "0.02"}, {"PinCount", "4"},
                      {"Pitch", "2.3"}, {"Pitch1", "4.6"}, {"DensityLevel", "N"}}},
        TTypedFamily{"SOT23", Make<TGeneratorController_SOT23>,
                     {{{{"ecE1min", "1.2"}, {"ecE1max", "1.4"}, {"ecDmin", "2.8"}, {"ecDmax", "3.04"},
                        {"ecAmax", "1.12"}, {"ecA1Min", "0.01"}},
                       {"3", "1", "2"}},
                      {{{"ecBmin", "0.3"}, {"ecBmax", "0.5"}, {"ecLmin", "0.3"}, {"ecLmax", "0.6"},
                        {"ecPitch", "0.95"}, {"ecPitch1", "1.9"}, {"ecEmin", "2.1"}, {"ecEmax", "2.64"}}}},
                     {{"Bmin", "0.3"}, {"Bmax", "0.5"}, {"Lmin", "0.3"}, {"Lmax", "0.6"}, {"Emin", "2.1"},
                      {"Emax", "2.64"}, {"Dmin", "2.8"}, {"Dmax", "3.04"}, {"E1min", "1.2"}, {"E1max", "1.4"},
                      {"Amax", "1.12"}, {"A1min", "0.01"}, {"Pitch", "0.95"}, {"Pitch1", "1.9"},
                      {"PinCount", "3"}, {"DensityLevel", "N"}, {"PinOrder", "3,1,2"}}},
        TTypedFamily{"SOT143/343", Make<TGeneratorController_SOT143_343>,
                     {{{{"ecE1min", "1.2"}, {"ecE1max", "1.4"}, {"ecDmin", "2.8"}, {"ecDmax", "3.04"},
                        {"ecAmax", "1.2"}, {"ecA1Min", "0.15"}},
                       {"2", "1", "3", "4"}},
                      {{{"ecBmin", "0.37"}, {"ecBmax", "0.46"}, {"ecb2min", "0.76"}, {"ecb2max", "0.89"},
                        {"ecLmin", "0.25"}, {"ecLmax", "0.55"}, {"ecPitch", "1.92"}, {"ecPitch1", "1.72"},
                        {"ecEmin", "2.1"}, {"ecEmax", "2.64"}}}},
                     {{"Bmin", "0.37"}, {"Bmax", "0.46"}, {"B2min", "0.76"}, {"B2max", "0.89"}, {"Lmin", "0.25"},
                      {"Lmax", "0.55"}, {"Emin", "2.1"}, {"Emax", "2.64"}, {"Dmin", "2.8"}, {"Dmax", "3.04"},
                      {"E1min", "1.2"}, {"E1max", "1.4"}, {"Amax", "1.2"}, {"A1min", "0.15"}, {"Pitch", "1.92"},
                      {"DensityLevel", "N"}, {"PackageType", "143"}, {"Pitch1", "1.72"}, {"PinOrder", "2,1,3,4"},
                      {"LargePinLocation", "2"}}},
        TTypedFamily{"SOTFL", Make<TGeneratorController_SOTFL>,
                     {{{{"ecE1min", "0.83"}, {"ecE1max", "0.93"}, {"ecDmin", "1.55"}, {"ecDmax", "1.65"},
                        {"ecAmax", "0.73"}},
                       {},
                       true},
                      {{{"ecBmin", "0.23"}, {"ecBmax", "0.25"}, {"ecLmin", "0.42"}, {"ecLmax", "0.46"},
                        {"ecPitch", "0.5"}, {"ecEmin", "1.55"}, {"ecEmax", "1.65"}}}},
                     {{"Bmin", "0.23"}, {"Bmax", "0.25"}, {"LPmin", "0.42"}, {"LPmax", "0.46"}, {"Emin", "1.55"},
                      {"Emax", "1.65"}, {"Dmin", "1.55"}, {"Dmax", "1.65"}, {"E1min", "0.83"}, {"E1max", "0.93"},
                      {"Amax", "0.73"}, {"Amin", "0.63"}, {"Pitch", "0.5"}, {"PinCount", "3"},
                      {"DensityLevel", "N"}, {"PinOrder", "2,1,3"}}}),
    [](const ::testing::TestParamInfo<TTypedFamily>& Info) {
        std::string Name = Info.param.Name;
        return Name.substr(0, Name.find('/'));
    });
// clang-format on

// The quad, flat-pack, J-lead, castellated and tab families: a package typed into their package
// pages, each row the batch's list of the same package (with a body typed once, its minimum equals
// its maximum; BQFP and SOJ start at density level A).
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    QuadFamilies, TypedFamilyTest,
    ::testing::Values(
        TTypedFamily{"PQFP", Make<TGeneratorController_QFP>,
                     {{{{"ecAmax", "3.4"}, {"ecA1Min", "0.25"}, {"ecEmin", "16.9"}, {"ecEmax", "17.5"},
                        {"ecDmin", "22.9"}, {"ecDmax", "23.5"}}},
                      {{{"ecBmin", "0.3"}, {"ecBmax", "0.45"}, {"ecLmin", "0.73"}, {"ecLmax", "1.03"},
                        {"ecPitch", "0.8"}, {"ecE1min", "13.9"}, {"ecE1max", "14.1"}, {"ecD1min", "19.9"},
                        {"ecD1max", "20.1"}, {"edNEref", "16"}, {"edNDref", "24"}}}},
                     {{"PinCountE", "16"}, {"PinCountD", "24"}, {"Pitch", "0.8"}, {"Emin", "16.9"}, {"Emax", "17.5"},
                      {"Dmin", "22.9"}, {"Dmax", "23.5"}, {"Lmin", "0.73"}, {"Lmax", "1.03"}, {"Bmin", "0.3"},
                      {"Bmax", "0.45"}, {"E1min", "13.9"}, {"E1max", "14.1"}, {"D1min", "19.9"}, {"D1max", "20.1"},
                      {"Amax", "3.4"}, {"A1min", "0.25"}, {"Pin1", "S2"}, {"DensityLevel", "N"}}},
        TTypedFamily{"BQFP", Make<TGeneratorController_BQFP>,
                     {{{{"ecDmin", "15.24"}, {"ecDmax", "15.5"}, {"ecAmax", "4.06"}, {"ecA1Min", "0.51"}}},
                      {{{"ecBmin", "0.2"}, {"ecBmax", "0.3"}, {"ecLmin", "0.51"}, {"ecLmax", "0.76"},
                        {"ecPitch", "0.635"}, {"ecD1min", "12.57"}, {"ecD1max", "12.83"}, {"edNref", "68"}}}},
                     {{"PinCount", "68"}, {"Pitch", "0.635"}, {"Dmin", "15.24"}, {"Dmax", "15.5"}, {"Lmin", "0.51"},
                      {"Lmax", "0.76"}, {"Bmin", "0.2"}, {"Bmax", "0.3"}, {"D1min", "12.57"}, {"D1max", "12.83"},
                      {"Amax", "4.06"}, {"A1min", "0.51"}, {"Pin1", "S"}, {"DensityLevel", "M"}}},
        TTypedFamily{"CQFP", Make<TGeneratorController_CQFP>,
                     {{{{"ecAmax", "3.3"}, {"ecA1Min", "0.25"}, {"ecD1min", "16.3"}, {"ecD1max", "16.7"}}},
                      {{{"ecBmin", "0.38"}, {"ecBmax", "0.51"}, {"ecPitch", "1.27"}, {"edNref", "44"}}}},
                     {{"PinCount", "44"}, {"Pitch", "1.27"}, {"Bmin", "0.38"}, {"Bmax", "0.51"}, {"D1min", "16.3"},
                      {"D1max", "16.7"}, {"Amax", "3.3"}, {"A1min", "0.25"}, {"Pin1", "S"}, {"DensityLevel", "N"}}},
        TTypedFamily{"CFP", Make<TGeneratorController_CFP>,
                     {{{{"ecAmax", "2.03"}, {"ecA1Min", "0.1"}, {"ecE1max", "6.6"}, {"ecDmax", "6.6"},
                        {"ecAbsentPins", "3,8"}}},
                      {{{"ecBmin", "0.38"}, {"ecBmax", "0.48"}, {"ecPitch", "1.27"}, {"edNref", "10"}}}},
                     {{"PinCount", "10"}, {"Pitch", "1.27"}, {"Dmin", "6.6"}, {"Dmax", "6.6"}, {"E1min", "6.6"},
                      {"E1max", "6.6"}, {"Bmin", "0.38"}, {"Bmax", "0.48"}, {"Amax", "2.03"}, {"A1min", "0.1"},
                      {"AbsentPins", "3,8"}, {"DensityLevel", "N"}}},
        TTypedFamily{"SOJ", Make<TGeneratorController_SOICJ>,
                     {{{{"ecEmin", "8.38"}, {"ecEmax", "8.76"}, {"ecE1max", "7.75"}, {"ecDmax", "12.95"},
                        {"ecAmax", "3.76"}, {"ecA1Min", "0.64"}, {"ecBmin", "0.38"}, {"ecBmax", "0.51"},
                        {"ecLmin", "1.52"}, {"ecLmax", "2.04"}, {"edN", "20"}, {"ecPitch", "1.27"}}}},
                     {{"PinCount", "20"}, {"Pitch", "1.27"}, {"Emin", "8.38"}, {"Emax", "8.76"}, {"Lmin", "1.52"},
                      {"Lmax", "2.04"}, {"Bmin", "0.38"}, {"Bmax", "0.51"}, {"E1min", "7.75"}, {"E1max", "7.75"},
                      {"Dmin", "12.95"}, {"Dmax", "12.95"}, {"Amax", "3.76"}, {"A1min", "0.64"}, {"AbsentPins", ""},
                      {"DensityLevel", "M"}}},
        TTypedFamily{"PLCC", Make<TGeneratorController_PLCCsq>,
                     {{{{"ecAmax", "4.57"}, {"ecA1Min", "0.51"}, {"ecD1min", "8.89"}, {"ecD1max", "9.04"},
                        {"ecE1min", "8.89"}, {"ecE1max", "9.04"}}},
                      {{{"ecBmin", "0.33"}, {"ecBmax", "0.53"}, {"ecLmin", "1.5"}, {"ecLmax", "2"}, {"ecPitch", "1.27"},
                        {"ecDmin", "9.78"}, {"ecDmax", "10.03"}, {"ecEmin", "9.78"}, {"ecEmax", "10.03"},
                        {"edNref", "5"}, {"eeNref", "5"}}}},
                     {{"PinCountE", "5"}, {"PinCountD", "5"}, {"Pitch", "1.27"}, {"Emin", "9.78"}, {"Emax", "10.03"},
                      {"Dmin", "9.78"}, {"Dmax", "10.03"}, {"Lmin", "1.5"}, {"Lmax", "2"}, {"Bmin", "0.33"},
                      {"Bmax", "0.53"}, {"E1min", "8.89"}, {"E1max", "9.04"}, {"D1min", "8.89"}, {"D1max", "9.04"},
                      {"Amax", "4.57"}, {"A1min", "0.51"}, {"Pin1", "C"}, {"DensityLevel", "N"}}},
        TTypedFamily{"LCC", Make<TGeneratorController_LeadlessCC>,
                     {{{{"ecEmin", "8.69"}, {"ecEmax", "9.09"}, {"ecDmin", "8.69"}, {"ecDmax", "9.09"},
                        {"ecA1max", "2.29"}, {"ecAmax", "1.91"}}},
                      {{{"ecBmin", "0.56"}, {"ecBmax", "0.71"}, {"ecLmin", "1.15"}, {"ecLmax", "1.39"},
                        {"ecL1min", "1.96"}, {"ecL1max", "2.36"}, {"ecPitch", "1.27"}, {"edNDref", "5"},
                        {"edNEref", "5"}}}},
                     {{"PinCountE", "5"}, {"PinCountD", "5"}, {"Pitch", "1.27"}, {"Emin", "8.69"}, {"Emax", "9.09"},
                      {"Dmin", "8.69"}, {"Dmax", "9.09"}, {"Lmin", "1.15"}, {"Lmax", "1.39"}, {"L1min", "1.96"},
                      {"L1max", "2.36"}, {"Bmin", "0.56"}, {"Bmax", "0.71"}, {"A2max", "1.91"}, {"Amax", "2.29"},
                      {"Pin1", "C1"}, {"DensityLevel", "N"}}},
        TTypedFamily{"DPAK", Make<TGeneratorController_DPAK>,
                     {{{{"ecHmin", "9.4"}, {"ecHmax", "10.4"}, {"ecEmax", "6.73"}, {"ecDmax", "6.22"},
                        {"ecAmax", "2.39"}, {"ecA1Min", "0"}}},
                      {{{"ecBmin", "0.64"}, {"ecBmax", "0.89"}, {"ecLmin", "1.4"}, {"ecLmax", "1.78"},
                        {"ecB3min", "4.95"}, {"ecB3max", "5.46"}, {"ecD1min", "5.21"}, {"ecD1max", "5.71"},
                        {"ecL3min", "0.89"}, {"ecE", "2.29"}}}},
                     {{"PinCount", "4"}, {"TabNumber", "4"}, {"TrimmedPins", "2"}, {"Pitch", "2.29"}, {"Hmin", "9.4"},
                      {"Hmax", "10.4"}, {"Bmin", "0.64"}, {"Bmax", "0.89"}, {"Lmin", "1.4"}, {"Lmax", "1.78"},
                      {"Dmin", "6.2"}, {"Dmax", "6.22"}, {"Emin", "6.72"}, {"Emax", "6.73"}, {"L2min", "5.21"},
                      {"L2max", "5.71"}, {"B2min", "4.95"}, {"B2max", "5.46"}, {"L3min", "0.89"}, {"Amax", "2.39"},
                      {"A1min", "0"}, {"DensityLevel", "N"}}},
        TTypedFamily{"SOT89", Make<TGeneratorController_SOT89>,
                     {{{{"ecEmin", "2.4"}, {"ecEmax", "2.6"}, {"ecDmin", "4.4"}, {"ecDmax", "4.6"}, {"ecAmax", "1.5"}}},
                      {{{"ecHmin", "4"}, {"ecHmax", "4.25"}, {"ecBmin", "0.38"}, {"ecBmax", "0.48"}, {"ecB1min", "0.45"},
                        {"ecB1max", "0.55"}, {"ecD1min", "1.6"}, {"ecD1max", "1.8"}, {"ecLmin", "0.8"},
                        {"ecLmax", "1.2"}, {"ecH1min", "2.5"}, {"ecH1max", "2.8"}, {"ecPitch", "1.5"}}}},
                     {{"PinCount", "3"}, {"PinOrder", ""}, {"Pitch", "1.5"}, {"Hmin", "4"}, {"Hmax", "4.25"}, {"H1min", "2.5"},
                      {"H1max", "2.8"}, {"Lmin", "0.8"}, {"Lmax", "1.2"}, {"Bmin", "0.38"}, {"Bmax", "0.48"},
                      {"B1min", "0.45"}, {"B1max", "0.55"}, {"Dmin", "4.4"}, {"Dmax", "4.6"}, {"D1min", "1.6"},
                      {"D1max", "1.8"}, {"Emin", "2.4"}, {"Emax", "2.6"}, {"Amax", "1.5"}, {"DensityLevel", "N"}}}),
    [](const ::testing::TestParamInfo<TTypedFamily>& Info) { return std::string(Info.param.Name); });
// clang-format on

}  // namespace
}  // namespace tessaly
