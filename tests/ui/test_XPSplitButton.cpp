#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QTest>

#include "support/Waits.h"
#include "ui/XPEdits2.h"
#include "ui/XPSplitButton.h"

namespace tessaly {
namespace {

// A split button on a shown form, its click and popup events counted.
class SplitButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form.resize(300, 200);
        Button = new TXPSplitButton(&Form);
        Button->setGeometry(20, 20, 120, 25);
        Button->SetCaption("Add Files");
        Button->OnClick = [this](QObject*) { ++Clicks; };
        Button->OnBeforeShowPopup = [this](QObject*) { ++Shown; };
        Button->OnAfterHidePopup = [this](QObject*) { ++Hidden; };
        Form.show();
        Form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form, test::cGuard));
    }
    void TearDown() override {
        for (QWidget* W : QApplication::topLevelWidgets()) {
            if (W->windowType() == Qt::Popup && W->isVisible()) W->hide();
        }
    }
    QPoint Arrow() const { return Button->GetArrowRect().center(); }
    QPoint Main() const { return QPoint(10, 12); }

    TCustomForm Form;
    TXPSplitButton* Button = nullptr;
    int Clicks = 0, Shown = 0, Hidden = 0;
};

// Catches a main-part press that opens the popup, an arrow release that clicks, and a menu not
// placed at the button's bottom-left corner one pixel up.
TEST_F(SplitButtonTest, ArrowOpensMenuMainPartClicks) {
    QMenu Menu;
    Menu.addAction("Add Folder");
    Button->SetDropDownMenu(&Menu);
    EXPECT_EQ(Button->GetArrowRect(), QRect(120 - 16, 0, 16, 25));
    QTest::mouseClick(Button, Qt::LeftButton, {}, Main());
    QApplication::processEvents();
    EXPECT_EQ(Clicks, 1);
    EXPECT_FALSE(Menu.isVisible());
    QTest::mouseClick(Button, Qt::LeftButton, {}, Arrow());
    QApplication::processEvents();
    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(Button->ArrowPressed());
    ASSERT_TRUE(Menu.isVisible());
    EXPECT_EQ(Shown, 1);
    const QPoint Corner = Button->mapToGlobal(QPoint(0, Button->height() - 1));
    EXPECT_EQ(Menu.pos(), Corner);
    Menu.hide();
    QApplication::processEvents();
    EXPECT_FALSE(Button->ArrowPressed());
    EXPECT_EQ(Hidden, 1);
    // A press on the main part released over the arrow never clicks.
    QTest::mousePress(Button, Qt::LeftButton, {}, Main());
    QTest::mouseRelease(Button, Qt::LeftButton, {}, Arrow());
    QApplication::processEvents();
    EXPECT_EQ(Clicks, 1);
    EXPECT_FALSE(Button->GetPressed());
}

// Catches an arrow that stays up without anything to drop, or a second press that opens again.
TEST_F(SplitButtonTest, ArrowToggles) {
    QTest::mouseClick(Button, Qt::LeftButton, {}, Arrow());
    QApplication::processEvents();
    EXPECT_TRUE(Button->ArrowPressed());  // nothing to show: the arrow stays down
    EXPECT_EQ(Shown, 0);
    QTest::mouseClick(Button, Qt::LeftButton, {}, Arrow());
    QApplication::processEvents();
    EXPECT_FALSE(Button->ArrowPressed());
}

// Catches a popup container of the wrong size (100 x 40 gives a client of 100 x 73 with the close
// button), a close button that does not close, and a control not returned to the button.
TEST_F(SplitButtonTest, PopupControlInContainer) {
    auto* Control = new TXPEdit(&Form);
    Control->resize(100, 40);
    Button->SetPopupControl(Control);
    EXPECT_EQ(Control->parentWidget(), Button);
    EXPECT_TRUE(Control->isHidden());
    QTest::mouseClick(Button, Qt::LeftButton, {}, Arrow());
    QApplication::processEvents();
    TPopupContainer* Holder = Button->PopupHolder();
    ASSERT_NE(Holder, nullptr);
    EXPECT_EQ(Holder->size(), QSize(100 + 2, 73 + 2));  // the client plus a one-pixel border
    EXPECT_EQ(Control->parentWidget(), Holder);
    EXPECT_TRUE(Control->isVisible());
    TXPBitBtn* Close = Holder->CloseButton();
    EXPECT_EQ(Close->GetCaption(), "&Close");
    EXPECT_EQ(Close->geometry(), QRect(1 + 100 - 75 - 4, 1 + 73 - 25 - 4, 75, 25));
    Close->Click();
    QApplication::processEvents();
    EXPECT_EQ(Button->PopupHolder(), nullptr);
    EXPECT_EQ(Control->parentWidget(), Button);
    EXPECT_FALSE(Button->ArrowPressed());
    EXPECT_EQ(Hidden, 1);
}

// Catches a container without its close button that Escape cannot close.
TEST_F(SplitButtonTest, EscapeClosesWithoutCloseButton) {
    auto* Control = new TXPEdit(&Form);
    Control->resize(120, 30);
    Button->SetAutoAddCloseButton(false);
    Button->SetPopupControl(Control);
    QTest::mouseClick(Button, Qt::LeftButton, {}, Arrow());
    QApplication::processEvents();
    TPopupContainer* Holder = Button->PopupHolder();
    ASSERT_NE(Holder, nullptr);
    EXPECT_EQ(Holder->size(), QSize(122, 32));
    QTest::keyClick(Control, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(Button->PopupHolder(), nullptr);
}

}  // namespace
}  // namespace tessaly
