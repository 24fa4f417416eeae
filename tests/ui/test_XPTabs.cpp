#include <gtest/gtest.h>

#include <QTest>

#include "ui/XPTabs.h"

namespace tessaly {
namespace {

class PageControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Control = new TXPPageControl(&Window);
        Control->resize(300, 200);
        for (int I = 0; I < 3; ++I) {
            Sheets[I] = new TXPTabSheet;
            Sheets[I]->SetCaption(QString("Page %1").arg(I));
            Sheets[I]->SetPageControl(Control);
            Sheets[I]->OnShow = [this, I](QObject*) { Shown.push_back(I); };
            Sheets[I]->OnHide = [this, I](QObject*) { Hidden.push_back(I); };
        }
        Control->OnChange = [this](QObject*) { ++Changes; };
        Window.show();
    }
    QWidget Window;
    TXPPageControl* Control = nullptr;
    TXPTabSheet* Sheets[3] = {};
    std::vector<int> Shown, Hidden;
    int Changes = 0;
};

// Catches unclamped tab indexes.
TEST_F(PageControlTest, TabIndexClamps) {
    Control->SetTabIndex(99);
    EXPECT_EQ(Control->GetTabIndex(), 2);
    EXPECT_EQ(Control->GetActivePage(), Sheets[2]);
    Control->SetTabIndex(-5);
    EXPECT_EQ(Control->GetTabIndex(), -1);
    EXPECT_EQ(Control->GetActivePage(), nullptr);
}

// Catches a moved sheet not activating, and each page hearing of a switch other than once.
TEST_F(PageControlTest, PageIndexMovesAndActivates) {
    Control->SetActivePageIndex(0);
    Shown.clear();
    Sheets[2]->SetPageIndex(0);
    EXPECT_EQ(Control->Pages(0), Sheets[2]);
    EXPECT_EQ(Control->GetActivePage(), Sheets[2]);
    EXPECT_EQ(Shown, std::vector<int>{2});
    EXPECT_EQ(Hidden, std::vector<int>{0});
}

// Catches the selection lost when the active tab hides.
TEST_F(PageControlTest, HidingActiveTabMovesSelection) {
    Control->SetTabIndex(2);
    Sheets[2]->SetTabVisible(false);
    EXPECT_EQ(Control->TabCount(), 2);
    EXPECT_EQ(Control->GetTabIndex(), 1);
    EXPECT_EQ(Control->GetActivePage(), Sheets[1]);
    Control->SetTabIndex(0);
    Sheets[1]->SetTabVisible(false);
    EXPECT_EQ(Control->GetActivePage(), Sheets[0]);
}

// Catches a tab click that ignores a refusal.
TEST_F(PageControlTest, ClickConsultsOnChanging) {
    Control->SetTabIndex(0);
    bool Allow = false;
    Control->OnChanging = [&](QObject*, bool& AllowChange) { AllowChange = Allow; };
    const QRect Tab = Control->TabRect(1);
    QTest::mouseClick(Control, Qt::LeftButton, {}, Tab.center());
    EXPECT_EQ(Control->GetTabIndex(), 0);
    Allow = true;
    QTest::mouseClick(Control, Qt::LeftButton, {}, Tab.center());
    EXPECT_EQ(Control->GetTabIndex(), 1);
}

// Catches pages not filling the control once tabs and border are off.
TEST_F(PageControlTest, NoTabsNoBorderFillsControl) {
    Control->SetTabsVisible(false);
    Control->SetBorderStyle(bsNone);
    Control->SetTabIndex(0);
    EXPECT_EQ(Control->DisplayRect(), Control->rect());
    EXPECT_EQ(Sheets[0]->geometry(), Control->rect());
}

// Catches SelectNextPage firing OnChange twice or skipping hidden tabs wrongly.
TEST_F(PageControlTest, SelectNextPage) {
    Control->SetTabIndex(0);
    Changes = 0;
    Control->SelectNextPage(true);
    EXPECT_EQ(Control->GetTabIndex(), 1);
    EXPECT_EQ(Changes, 1);
    Control->SelectNextPage(false);
    Control->SelectNextPage(false);
    EXPECT_EQ(Control->GetTabIndex(), 2);
}

}  // namespace
}  // namespace tessaly
