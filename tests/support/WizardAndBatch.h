// What the tests that put the wizard beside the batch share: the one QApplication, the test host
// with its PCB server, a family's first page reached as a user reaches it, a value typed into an
// edit, the batch's footprint of a package row saved into a library, and the saved footprints read
// back line by line.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QString>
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
#include "host/src/HostClient.h"
#include "host/src/PcbLibFormat.h"
#include "host/src/PcbObjects.h"
#include "shell/Form_Tessaly.h"
#include "support/HostTestSupport.h"
#include "support/Waits.h"
#include "ui/XPEdits2.h"
#include "ui/XPWizard.h"

namespace tessaly::test {

// A package list's row, or what is typed into a page: names and texts, in order.
using TValues = std::vector<std::pair<std::string, std::string>>;

// A new batch controller of the class TController.
template <class TController>
std::unique_ptr<TGeneratorController> Make() {
    return TGeneratorController::Make<TController>();
}

// The program's one QApplication, made on first use unless there is one.
inline QApplication& WizardTestApplication() {
    static int Argc = 1;
    static char Name[] = "test_wizard";
    static char* Argv[] = {Name, nullptr};
    static QApplication* App = qApp ? qobject_cast<QApplication*>(qApp) : new QApplication(Argc, Argv);
    return *App;
}

// The saved file's component of that name as its primitive lines, in file order.
inline std::vector<std::string> SavedLines(const std::string& Path, const std::string& Name) {
    auto Library = hostimpl::LoadPcbLibFile(Path);
    std::vector<std::string> Lines;
    for (const auto& Component : Library->Components()) {
        if (Component->GetState_Pattern() != Name) continue;
        for (const auto& Primitive : Component->Primitives())
            Lines.push_back(hostimpl::PrimitiveToLine(*Primitive));
    }
    return Lines;
}

// Text typed into the edit as a user types it: focused, all selected, the keys, Enter.
inline void TypeInto(TXPEdit* Edit, const std::string& Text) {
    Edit->setFocus();
    Edit->SelectAll();
    QTest::keyClicks(Edit, QString::fromStdString(Text));
    QTest::keyClick(Edit, Qt::Key_Return);
}

// The form shown and active, Family chosen in its list and the wizard on the family's first page:
// the family's generator; null, with the failure reported, when the form cannot get there.
inline TFootprintGenerator* OpenFamily(TForm_Tessaly& Form, const QString& Family) {
    Form.show();
    Form.activateWindow();
    if (!QTest::qWaitForWindowActive(&Form, cGuard)) {
        ADD_FAILURE() << "the wizard never became active";
        return nullptr;
    }
    const auto Rows = Form.FamilyList()->findItems(Family, Qt::MatchExactly);
    if (Rows.size() != 1) {
        ADD_FAILURE() << Family.toStdString() << " is not once in the family list";
        return nullptr;
    }
    Form.FamilyList()->setCurrentItem(Rows[0]);
    Form.Wizard()->GoForward();
    Form.Wizard()->GoForward();
    return Form.Flow().SelectedGenerator();
}

// The batch's footprint of Row, whose generator Controller has filled: calculated, written into a
// new library at Path through the host's document, and saved. Its name; empty, with the failure
// reported, when the library cannot be opened, written or saved.
inline std::string SaveBatchFootprint(hostimpl::THostClient& Client, TGeneratorController& Controller,
                                      const TPackage& Row, TMessageManager& Messages,
                                      const std::string& Path) {
    Controller.Generator()->CalculateEverything();
    const std::string Name = Controller.Generator()->Footprint();
    auto Document = Client.OpenDocument("PCBLIB", Path);
    auto Library = GetPcbServer()->GetPCBLibraryByPath(Path);
    if (!Library) {
        ADD_FAILURE() << "no library at " << Path;
        return {};
    }
    if (!Controller.CreateFootprintFromPackage(&Messages, Name, Library, Row, false, "")) {
        ADD_FAILURE() << "the controller wrote no footprint: " << Messages.GetLastMessage();
        return {};
    }
    if (!Document->DoFileSave("PCBLIB")) {
        ADD_FAILURE() << "the library was not saved";
        return {};
    }
    return Name;
}

// The wizard tests' host: the one QApplication, the PCB server started in a scratch folder.
// Makes the host client a new one whose wizard images are the repository's, as tessaly-host finds
// them (the wizard's own pictures among them), its options in OptionsFolder; answers it.
inline std::shared_ptr<hostimpl::THostClient> UseHostWithWizardImages(const std::string& OptionsFolder) {
    auto Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{OptionsFolder, TESSALY_SOURCE_DIR "/resources", OptionsFolder});
    Client->StartServer("PCB");
    SetHostClient(host::HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
    return Client;
}

class TWizardHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        WizardTestApplication();
        Client->StartServer("PCB");
        SetHostClient(host::HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
    }
    void TearDown() override { SetHostClient(nullptr); }

    hostimpl::testing::TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
};

}  // namespace tessaly::test
