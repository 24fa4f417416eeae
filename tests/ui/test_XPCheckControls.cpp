#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "support/Waits.h"
#include "ui/AlphaImage.h"
#include "ui/ControlBase.h"
#include "ui/XPCheckControls.h"

namespace tessaly {
namespace {

// Catches events for unchanged values or while loading, and a second event for one change.
TEST(CheckBoxTest, StateFromCodeFiresOnce) {
    int Clicks = 0;
    TXPCheckBox* Box = nullptr;
    {
        TFormLoadScope Scope;
        Box = new TXPCheckBox;
        Box->OnClick = [&](QObject*) { ++Clicks; };
        Box->SetState(cbChecked);
    }
    EXPECT_EQ(Clicks, 0);
    Box->SetChecked(true);
    EXPECT_EQ(Clicks, 0);
    Box->SetState(cbUnchecked);
    EXPECT_EQ(Clicks, 1);
    EXPECT_EQ(Box->GetState(), cbUnchecked);
    delete Box;
}

// Catches handlers that set the state again recursing or toggling a second time.
TEST(CheckBoxTest, HandlerSettingStateEnds) {
    TXPCheckBox Box;
    int Clicks = 0;
    Box.OnClick = [&](QObject*) {
        ++Clicks;
        Box.SetChecked(true);
    };
    Box.SetChecked(true);
    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(Box.GetChecked());
}

// Catches the toggle cycle, grayed without AllowGrayed, and clicks counted twice.
TEST(CheckBoxTest, ClicksToggle) {
    QWidget W;
    auto* Box = new TXPCheckBox(&W);
    int Clicks = 0;
    Box->OnClick = [&](QObject*) { ++Clicks; };
    W.show();
    QApplication::setActiveWindow(&W);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&W, test::cGuard));
    Box->SetState(cbGrayed);
    EXPECT_EQ(Box->GetState(), cbGrayed);
    QTest::mouseClick(Box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Box->GetState(), cbChecked);
    QTest::mouseClick(Box, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Box->GetState(), cbUnchecked);
    EXPECT_EQ(Clicks, 3);
    QTest::keyClick(Box, Qt::Key_Space);
    EXPECT_EQ(Box->GetState(), cbChecked);
    EXPECT_EQ(Clicks, 4);
    Box->SetAllowGrayed(true);
    Box->SetState(cbUnchecked);
    Box->Toggle();
    EXPECT_EQ(Box->GetState(), cbGrayed);
}

// Catches the modified answer not following toggles and saves.
TEST(CheckBoxTest, StateMessage) {
    TXPCheckBox Box;
    Box.Toggle();
    EXPECT_EQ(PerformXPState(&Box, 1), 1);
    PerformXPState(&Box, 2);
    EXPECT_EQ(PerformXPState(&Box, 1), 0);
}

// Catches a blank caption sizing the control by nothing.
TEST(CheckBoxTest, BlankCaptionHeight) {
    TXPCheckBox Box;
    Box.SetCaption("   ");
    Box.setFont(QFont(Box.font().family(), 12));
    EXPECT_EQ(Box.height(), QFontMetrics(Box.font()).boundingRect("Wj").height() + 2);
}

class RadioTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (int I = 0; I < 3; ++I) {
            Radios[I] = new TXPRadioButton(&Parent);
            Radios[I]->OnClick = [this, I](QObject*) { ++Clicks[I]; };
        }
        Radios[2]->SetGroupIndex(1);
    }
    QWidget Parent;
    TXPRadioButton* Radios[3] = {};
    int Clicks[3] = {};
};

// Catches unchecking across groups, events for unchecked siblings, or none for the new one.
TEST_F(RadioTest, CheckingUnchecksItsGroupOnly) {
    Radios[0]->SetChecked(true);
    Radios[2]->SetChecked(true);
    Radios[1]->SetChecked(true);
    EXPECT_FALSE(Radios[0]->GetChecked());
    EXPECT_TRUE(Radios[1]->GetChecked());
    EXPECT_TRUE(Radios[2]->GetChecked());
    EXPECT_EQ(Clicks[0], 1);
    EXPECT_EQ(Clicks[1], 1);
    Radios[1]->SetChecked(false);
    EXPECT_EQ(Clicks[1], 1);
    Radios[2]->SetGroupIndex(0);
    EXPECT_FALSE(Radios[2]->GetChecked());
}

// Catches a click that does not check, or checks twice.
TEST_F(RadioTest, MouseChecks) {
    Parent.show();
    QApplication::setActiveWindow(&Parent);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Parent, test::cGuard));
    QTest::mouseClick(Radios[1], Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(Radios[1]->GetChecked());
    EXPECT_EQ(Clicks[1], 1);
}

// Catches two checked buttons of one group after loading.
TEST(RadioLoadTest, LoadedLeavesOneCheckedPerGroup) {
    QWidget Parent;
    TXPRadioButton* A = nullptr;
    TXPRadioButton* B = nullptr;
    {
        TFormLoadScope Scope;
        A = new TXPRadioButton(&Parent);
        B = new TXPRadioButton(&Parent);
        A->SetChecked(true);
        B->SetChecked(true);
        EXPECT_TRUE(A->GetChecked() && B->GetChecked());
    }
    EXPECT_NE(A->GetChecked(), B->GetChecked());
}

// The centre pixel of a check control's box, painted with the library's own skins.
QRgb SkinnedBoxCentre(TXPCheckControl& Control) {
    Control.resize(80, 17);
    const QImage Image = Control.grab().toImage();
    return Image.pixel(6, (Control.height() - 13) / 2 + 6) & 0xFFFFFF;
}

// Catches skin frames cut in the wrong order (a checked box showing the mixed or an unchecked
// frame, a disabled one showing an enabled frame) and a radio dot missing or misplaced.
TEST(CheckSkinTest, FramesFollowStateAndEnabled) {
    SetXPLookMode(1);
    const QRgb Ink = 0x21A121, Mixed = 0x73C873, GreyInk = 0xACA899, GreyMixed = 0xCAC8BB;
    const struct {
        TCheckBoxState State;
        bool Enabled;
        QRgb Centre;  // 0: no mark
    } Boxes[] = {
        {cbUnchecked, true, 0},  {cbChecked, true, Ink},      {cbGrayed, true, Mixed},
        {cbUnchecked, false, 0}, {cbChecked, false, GreyInk}, {cbGrayed, false, GreyMixed},
    };
    const QRgb Marks[] = {Ink, Mixed, GreyInk, GreyMixed};
    for (const auto& C : Boxes) {
        QWidget Parent;
        auto* Box = new TXPCheckBox(&Parent);
        Box->SetState(C.State);
        Box->setEnabled(C.Enabled);
        const QRgb Got = SkinnedBoxCentre(*Box);
        if (C.Centre != 0)
            EXPECT_EQ(Got, C.Centre) << C.State << " " << C.Enabled;
        else
            for (QRgb Mark : Marks) EXPECT_NE(Got, Mark) << C.State << " " << C.Enabled;
    }
    for (const bool Enabled : {true, false}) {
        QWidget Parent;
        auto* Radio = new TXPRadioButton(&Parent);
        Radio->setEnabled(Enabled);
        const QRgb Off = SkinnedBoxCentre(*Radio);
        Radio->SetChecked(true);
        EXPECT_NE(Off, Enabled ? Ink : GreyInk);
        EXPECT_EQ(SkinnedBoxCentre(*Radio), Enabled ? Ink : GreyInk);
    }
    SetXPLookMode(-1);
}

// Catches radio art that is not a whole round button: opaque corners or a missing side.
TEST(CheckSkinTest, RadioFramesAreRound) {
    const QImage Radio = LoadSkinStream(FindLibraryResource("XPRADIOBUTTON"));
    ASSERT_EQ(Radio.size(), QSize(13, 104));
    for (int Frame = 0; Frame < 8; ++Frame) {
        const int Top = 13 * Frame;
        for (const QPoint Corner : {QPoint(0, 0), QPoint(12, 0), QPoint(0, 12), QPoint(12, 12)})
            EXPECT_EQ(qAlpha(Radio.pixel(Corner + QPoint(0, Top))), 0) << Frame;
        for (const QPoint Side : {QPoint(6, 0), QPoint(6, 12), QPoint(0, 6), QPoint(12, 6)})
            EXPECT_GT(qAlpha(Radio.pixel(Side + QPoint(0, Top))), 200) << Frame;
    }
}

}  // namespace
}  // namespace tessaly
