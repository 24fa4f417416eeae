#include <gtest/gtest.h>

#include <QTest>

#include "support/Waits.h"
#include "ui/FormSupport.h"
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

// A page control on an active form with an edit on each page, to send keys from inside a page.
class PageKeysTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form.resize(400, 300);
        Control = new TXPPageControl(&Form);
        Control->setGeometry(10, 10, 360, 250);
        const char* Captions[] = {"&Package", "&Footprint", "&Silkscreen"};
        for (int I = 0; I < 3; ++I) {
            auto* Sheet = new TXPTabSheet;
            Sheet->SetCaption(Captions[I]);
            Sheet->SetPageControl(Control);
            Edits[I] = new TXPEdit(Sheet);
            Edits[I]->move(10, 10);
        }
        Control->OnChanging = [this](QObject*, bool& Allow) { Allow = Allow && Permit; };
        Control->OnChange = [this](QObject*) { ++Changes; };
        Control->SetTabIndex(0);
        Form.show();
        Form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form, test::cGuard));
        Edits[0]->setFocus();
        Changes = 0;
    }
    TCustomForm Form;
    TXPPageControl* Control = nullptr;
    TXPEdit* Edits[3] = {};
    bool Permit = true;
    int Changes = 0;
};

// Catches Ctrl+Tab not switching pages from inside a page, switching although OnChanging
// refuses, or switching while the tab row is hidden (its owner switches then, as the wizard does).
TEST_F(PageKeysTest, CtrlTabAsksAndNeedsTheTabs) {
    QTest::keyClick(Edits[0], Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Control->GetTabIndex(), 1);
    EXPECT_EQ(Changes, 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Control->GetTabIndex(), 0);
    Permit = false;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Control->GetTabIndex(), 0);
    Permit = true;
    Control->SetTabsVisible(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(Control->GetTabIndex(), 0);
}

// Catches a tab accelerator that goes round OnChanging, fires OnChange twice, or acts with the
// tab row hidden.
TEST_F(PageKeysTest, AcceleratorsAsk) {
    QTest::keyClick(Edits[0], Qt::Key_S, Qt::AltModifier);
    EXPECT_EQ(Control->GetTabIndex(), 2);
    EXPECT_EQ(Changes, 1);
    Permit = false;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(Control->GetTabIndex(), 2);
    Permit = true;
    Control->SetTabsVisible(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
    EXPECT_EQ(Control->GetTabIndex(), 2);
}

// Catches tab pictures that do not widen their tab or are not drawn.
TEST_F(PageKeysTest, TabPictures) {
    const int Plain = Control->TabRect(1).width();
    TXPImageList Images(16, 16);
    QImage Red(16, 16, QImage::Format_RGB32);
    Red.fill(Qt::red);
    Images.Add(Red);
    Control->Pages(1)->SetImageIndex(0);
    Control->SetImages(&Images);
    // The picture's width and 2 more, and the taller tab's slanted ends (20 high instead of 17).
    EXPECT_EQ(Control->TabRect(1).width(), Plain + 16 + 2 + 2);
    const QRect Tab = Control->TabRect(1);
    const QImage Shot = Control->grab().toImage();
    const int H = Tab.height(), C = H / 2 + H % 2;
    EXPECT_EQ(Shot.pixelColor(Tab.left() + C + 4, Tab.top() + H / 2), QColor(Qt::red));
    Control->SetImages(nullptr);
    EXPECT_EQ(Control->TabRect(1).width(), Plain);
}

}  // namespace
}  // namespace tessaly
