// Finish pressed before the last page, against a walk through every page with the same values.
#include <gtest/gtest.h>

#include <QString>
#include <QTreeWidget>
#include <memory>
#include <string>
#include <vector>

#include "core/host/HostUtil.h"
#include "host/src/HostClient.h"
#include "host/src/PcbLibFormat.h"
#include "host/src/PcbObjects.h"
#include "host/src/PrimitiveFields.h"
#include "shell/Form_Tessaly.h"
#include "support/HostTestSupport.h"
#include "support/WizardAndBatch.h"
#include "ui/XPTabs.h"
#include "ui/XPWizard.h"

namespace tessaly {
namespace {

using hostimpl::testing::TScratchFolder;

// The saved footprint of that name: its own line (name, height, description ...), then its
// primitives' lines.
std::vector<std::string> SavedFootprint(const std::string& Path, const std::string& Name) {
    auto Library = hostimpl::LoadPcbLibFile(Path);
    for (const auto& Component : Library->Components()) {
        if (Component->GetState_Pattern() != Name) continue;
        std::string Line;
        hostimpl::TFieldWriter Writer(Line);
        hostimpl::WriteFootprintLine(Writer, *Component);
        Writer.Finish();
        std::vector<std::string> Lines = {Line};
        for (const auto& Primitive : Component->Primitives())
            Lines.push_back(hostimpl::PrimitiveToLine(*Primitive));
        return Lines;
    }
    return {};
}

struct TFinished {
    std::string Family, Name;
    bool Written = false;
    std::vector<std::string> Lines;  // the saved footprint
};

// Each wizard family's footprint as one wizard writes them from the start values (options of its
// own), the families chosen in turn, Finish pressed on the family's page Page (0: its first; a page
// past its last: after Next through every page).
std::vector<TFinished> FinishEveryFamilyOnPage(int Page) {
    TScratchFolder Folder;
    auto Client = std::make_shared<hostimpl::THostClient>(
        hostimpl::THostSettings{Folder.Path(), Folder.Path(), Folder.Path()});
    Client->StartServer("PCB");
    SetHostClient(host::HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
    const std::string Library = Folder.File("library.PcbLib");
    std::vector<TFinished> Finished;
    {
        TForm_Tessaly Form(Folder.File("library"), false, true);
        Form.Wizard()->GoForward();  // the family list
        for (int Row = 0; Row < Form.FamilyList()->topLevelItemCount(); ++Row) {
            Form.FamilyList()->setCurrentItem(Form.FamilyList()->topLevelItem(Row));
            Form.Wizard()->GoForward();
            for (int I = 0; I < Page && Form.Flow().ActivePage() < Form.Flow().LastPage(); ++I)
                Form.Wizard()->GoForward();
            Form.Wizard()->OnFinishClick(Form.Wizard());
            TFinished Result;
            Result.Family = Form.FamilyList()->topLevelItem(Row)->text(0).toStdString();
            Result.Name = Form.Flow().SelectedGenerator()->Footprint();
            auto Written = GetPcbServer()->GetPCBLibraryByPath(Library);
            Result.Written = Written && Written->GetComponentByName(Result.Name);
            Finished.push_back(Result);
            while (Form.Flow().ActivePage() > 1) Form.Wizard()->GoBack();
        }
    }
    for (TFinished& Result : Finished)
        if (Result.Written) Result.Lines = SavedFootprint(Library, Result.Name);
    SetHostClient(nullptr);
    return Finished;
}

// Catches Finish before the last page writing another footprint than Next through every page with
// the same values writes (a value that a later page takes from an earlier one, the height from the
// package's, left as an earlier run stored it), in any wizard family.
TEST(WizardFinishTest, FinishOnTheFirstPageWritesWhatAWalkThroughEveryPageWrites) {
    test::WizardTestApplication();
    const std::vector<TFinished> Early = FinishEveryFamilyOnPage(0);
    const std::vector<TFinished> Walked = FinishEveryFamilyOnPage(1000);
    ASSERT_EQ(Early.size(), 30u);
    ASSERT_EQ(Walked.size(), Early.size());
    for (size_t I = 0; I < Early.size(); ++I) {
        EXPECT_EQ(Early[I].Name, Walked[I].Name) << Walked[I].Family;
        EXPECT_EQ(Early[I].Written, Walked[I].Written) << Walked[I].Family;
        EXPECT_EQ(Early[I].Lines, Walked[I].Lines) << Walked[I].Family;
    }
}

}  // namespace
}  // namespace tessaly
