#include <gtest/gtest.h>

#include <QTest>

#include "support/Waits.h"
#include "ui/XPButtonEdit.h"

namespace tessaly {
namespace {

class TestButtonEdit : public TXPCustomButtonEdit {
public:
    int DefaultClicks = 0;

protected:
    void DoButtonClick() override { ++DefaultClicks; }
    QImage GetButtonGlyph(const TXPEditButton*) const override {
        return TXPEditResourceManager::EllipsisGlyph();
    }
};

// Catches Ctrl+Enter not clicking, plain Enter clicking, or the handler and the default both running.
TEST(ButtonEditTest, ClickPathsAndSender) {
    TestButtonEdit Edit;
    Edit.show();
    QTest::keyClick(&Edit, Qt::Key_Return);
    EXPECT_EQ(Edit.DefaultClicks, 0);
    QTest::keyClick(&Edit, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(Edit.DefaultClicks, 1);
    QObject* Sender = nullptr;
    Edit.OnButtonClick = [&](QObject* S) { Sender = S; };
    QTest::mouseClick(Edit.Button(), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(Edit.DefaultClicks, 1);
    EXPECT_EQ(Sender, Edit.Button());
}

// Catches a press on the button that clicks, or a release off the button that clicks.
TEST(ButtonEditTest, ReleaseOffButtonDoesNotClick) {
    TestButtonEdit Edit;
    Edit.show();
    QTest::mousePress(Edit.Button(), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(Edit.DefaultClicks, 0);
    EXPECT_EQ(Edit.Button()->GetDrawState(), 3);
    QTest::mouseRelease(Edit.Button(), Qt::LeftButton, {}, QPoint(-30, 4));
    EXPECT_EQ(Edit.DefaultClicks, 0);
}

// Catches a text area that does not make room for the button, or keeps it when the button is off.
TEST(ButtonEditTest, TextAreaFollowsButton) {
    TestButtonEdit Edit;
    const int With = Edit.GetTextRect().right();
    EXPECT_LT(With, Edit.Button()->x());
    Edit.SetShowButton(false);
    EXPECT_GT(Edit.GetTextRect().right(), Edit.Button()->x());
}

// Catches a transparent button edit showing its button while neither focused nor hovered.
TEST(ButtonEditTest, TransparentShowsButtonOnlyWhenActive) {
    QWidget Form;
    TestButtonEdit Edit;
    Edit.setParent(&Form);
    Edit.SetTransparent(true);
    Form.show();
    EXPECT_FALSE(Edit.GetButtonVisible(Edit.Button(), true));
    EXPECT_TRUE(Edit.Button()->isHidden());
    Form.activateWindow();
    Edit.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form, test::cGuard));
    EXPECT_TRUE(Edit.GetButtonVisible(Edit.Button(), true));
    EXPECT_FALSE(Edit.Button()->isHidden());
}

}  // namespace
}  // namespace tessaly
