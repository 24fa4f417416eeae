#include <gtest/gtest.h>

#include <QLabel>
#include <QTreeWidget>
#include <string>
#include <vector>

#include "core/FamilyGenerator.h"
#include "core/host/HostUtil.h"
#include "families/common/pages/PageKit.h"
#include "host/src/HostClient.h"
#include "shell/Form_Tessaly.h"
#include "support/WizardAndBatch.h"
#include "ui/XPTabs.h"
#include "ui/XPWizard.h"

namespace tessaly {
namespace {

class WizardStartValuesTest : public test::TWizardHostTest {};

std::string MessagesText(const hostimpl::THostClient& Client) {
    std::string Text;
    for (const auto& Line : Client.Messages()->Lines()) Text += Line.ToText() + "\n";
    return Text;
}

// Next through the family's pages from the active one: each page whose preview says the footprint
// cannot be drawn, or that Next cannot leave, with what it says.
std::vector<std::string> RefusingPages(TForm_Tessaly& Form) {
    std::vector<std::string> Refusing;
    const TWizardFlow& Flow = Form.Flow();
    for (int32_t Page = Flow.ActivePage(); Flow.IsGeneratorPage(Page); Page = Flow.ActivePage()) {
        const auto* Shown = dynamic_cast<const TFamilyPage*>(Flow.Pages()[static_cast<size_t>(Page)].Frame);
        if (Shown != nullptr && Shown->Label_PreviewRefusal != nullptr &&
            !Shown->Label_PreviewRefusal->isHidden())
            Refusing.push_back(Flow.Pages()[static_cast<size_t>(Page)].Caption + ": " +
                               Shown->Label_PreviewRefusal->text().toStdString());
        Form.Wizard()->GoForward();
        if (Flow.ActivePage() == Page) {
            Refusing.push_back(Flow.Pages()[static_cast<size_t>(Page)].Caption + ": Next refused");
            break;
        }
    }
    return Refusing;
}

// Catches a family whose start values cannot be finished (a refusal met only at Finish, or a page
// that refuses them on the way): each of the wizard's families, walked through every page with the
// values it starts with, writes its footprint.
TEST_F(WizardStartValuesTest, EveryFamilyFinishesWithItsStartValues) {
    size_t Families = 0;
    for (int Row = 0;; ++Row) {
        const std::string Target = Folder.File("family" + std::to_string(Row));
        TForm_Tessaly Form(Target, false, true);
        QTreeWidget* List = Form.FamilyList();
        if (Row >= List->topLevelItemCount()) break;
        ++Families;
        List->setCurrentItem(List->topLevelItem(Row));
        const std::string Name = List->topLevelItem(Row)->text(0).toStdString();
        Form.Wizard()->GoForward();
        Form.Wizard()->GoForward();
        ASSERT_TRUE(Form.Flow().IsGeneratorPage(Form.Flow().ActivePage())) << Name;
        EXPECT_EQ(RefusingPages(Form), std::vector<std::string>{}) << Name;
        Form.Wizard()->OnFinishClick(Form.Wizard());
        EXPECT_TRUE(Form.Flow().FootprintWritten()) << Name << ": " << MessagesText(*Client);
        const std::string Footprint = Form.Flow().SelectedGenerator()->Footprint();
        const auto Library = GetPcbServer()->GetPCBLibraryByPath(Target + ".PcbLib");
        EXPECT_TRUE(Library && Library->GetComponentByName(Footprint)) << Name << " " << Footprint;
    }
    EXPECT_EQ(Families, 30u);
}

}  // namespace
}  // namespace tessaly
