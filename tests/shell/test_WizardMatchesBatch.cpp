#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "batch/controllers/GeneratorController_BaseType.h"
#include "core/Coordinates.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "core/host/HostUtil.h"
#include "families/soic/GeneratorController_SOIC.h"
#include "families/soic/pages/Frame_SOIC_Package.h"
#include "host/src/HostClient.h"
#include "host/src/PcbLibFormat.h"
#include "host/src/PcbObjects.h"
#include "shell/Form_Tessaly.h"
#include "support/HostTestSupport.h"
#include "ui/XPEdits2.h"
#include "ui/XPTabs.h"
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
        Form.FamilyList()->setCurrentItem(Form.FamilyList()->topLevelItem(0));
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
    Form.FamilyList()->setCurrentItem(Form.FamilyList()->topLevelItem(0));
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

}  // namespace
}  // namespace tessaly
