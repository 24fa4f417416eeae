#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>

#include "support/Waits.h"
#include "ui/ControlBase.h"
#include "ui/WinXPButtons.h"
#include "ui/XPEdits2.h"

namespace tessaly {
namespace {

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form.resize(300, 120);
        Edit = new TXPEdit(&Form);
        Ok = new TXPBitBtn(&Form);
        Ok->move(10, 40);
        Ok->SetCaption("OK");
        Ok->SetDefault(true);
        Ok->SetModalResult(mrOk);
        Cancel = new TXPBitBtn(&Form);
        Cancel->move(100, 40);
        Cancel->SetCaption("Cancel");
        Cancel->SetCancel(true);
        Cancel->SetModalResult(mrCancel);
        Ok->OnClick = [this](QObject*) { ++OkClicks; };
        Cancel->OnClick = [this](QObject*) { ++CancelClicks; };
        Form.show();
        QApplication::setActiveWindow(&Form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form, test::cGuard));
    }

    TCustomForm Form;
    TXPEdit* Edit = nullptr;
    TXPBitBtn* Ok = nullptr;
    TXPBitBtn* Cancel = nullptr;
    int OkClicks = 0;
    int CancelClicks = 0;
};

// Catches Enter not reaching the default button, or clicking it while another button is focused.
TEST_F(ButtonTest, EnterClicksTheActiveButton) {
    Edit->setFocus();
    QApplication::processEvents();
    QTest::keyClick(Edit, Qt::Key_Return);
    EXPECT_EQ(OkClicks, 1);
    EXPECT_EQ(Form.GetModalResult(), mrOk);

    Cancel->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(Ok->Active());
    EXPECT_TRUE(Cancel->Active());
    QTest::keyClick(Cancel, Qt::Key_Return);
    EXPECT_EQ(OkClicks, 1);
    EXPECT_EQ(CancelClicks, 1);
}

// Catches Escape not clicking the cancel button.
TEST_F(ButtonTest, EscapeClicksCancel) {
    Edit->setFocus();
    QApplication::processEvents();
    QTest::keyClick(Edit, Qt::Key_Escape);
    EXPECT_EQ(CancelClicks, 1);
    EXPECT_EQ(Form.GetModalResult(), mrCancel);
}

// Catches clicks lost or doubled by the mouse and space-key state machine.
TEST_F(ButtonTest, MouseAndSpaceClicks) {
    QTest::mouseClick(Ok, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(OkClicks, 1);
    // The second press of a double click arrives as the double-click event.
    QTest::mouseDClick(Ok, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(Ok, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(OkClicks, 2);
    QTest::mousePress(Ok, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseMove(Ok, QPoint(200, 5));
    EXPECT_FALSE(Ok->GetPressed());
    QTest::mouseRelease(Ok, Qt::LeftButton, {}, QPoint(200, 5));
    EXPECT_EQ(OkClicks, 2);
    QTest::keyClick(Ok, Qt::Key_Space);
    EXPECT_EQ(OkClicks, 3);
}

// Catches a stock kind surviving a changed modal result, and glyph cell counting.
TEST(BitBtnTest, KindAndGlyphCells) {
    TXPBitBtn B;
    B.SetKind(bkOK);
    EXPECT_EQ(B.GetKind(), bkOK);
    EXPECT_EQ(B.GetCaption(), "OK");
    EXPECT_TRUE(B.GetDefault());
    B.SetModalResult(mrAbort);
    EXPECT_EQ(B.GetKind(), bkCustom);

    B.SetGlyph(QImage(64, 16, QImage::Format_ARGB32));
    EXPECT_EQ(B.GetNumGlyphs(), 4);
    B.SetGlyph(QImage(80, 16, QImage::Format_ARGB32));
    EXPECT_EQ(B.GetNumGlyphs(), 5);
    B.SetMargin(-2);
    EXPECT_EQ(B.GetMargin(), -1);
}

// Catches a kind set while loading overwriting a streamed caption.
TEST(BitBtnTest, KindWhileLoadingKeepsCaption) {
    TXPBitBtn* B = nullptr;
    {
        TFormLoadScope Scope;
        B = new TXPBitBtn;
        B->SetCaption("Go");
        B->SetKind(bkOK);
    }
    EXPECT_EQ(B->GetCaption(), "Go");
    delete B;
}

// Catches glyph and text placement off the centre rules.
TEST(BitBtnTest, GlyphCaptionLayout) {
    QFont Font;
    QSize Text;
    MeasureXPCaption(QRect(0, 0, 1000, 100), "Go", Text, 100, epNone, 0, Font);
    QRect Bounds;
    QPoint Glyph;
    QSize Total;
    CalcGlyphCaptionLayout(QRect(10, 20, 100, 30), Font, 0, Bounds, Glyph, Total, 4, -1, blGlyphLeft,
                           QSize(16, 16), "Go");
    const int Margin = (100 - (16 + 4 + Text.width())) / 2;
    EXPECT_EQ(Glyph, QPoint(10 + Margin, 20 + (30 - 16 + 1) / 2));
    EXPECT_EQ(Bounds.left(), 10 + Margin + 16 + 4);
    EXPECT_EQ(Total.width(), 16 + 4 + Text.width());
}

// Catches the push-button skin frames cut in the wrong order: a disabled button must show the flat
// disabled face, the default button of an active form the defaulted (blue) one, others neither.
TEST_F(ButtonTest, SkinFramesFollowTheState) {
    SetXPLookMode(1);
    auto FacePixel = [](TXPBitBtn* Button) {
        const QImage Image = Button->grab().toImage();
        return QColor(Image.pixel(3, Image.height() / 2));
    };
    const QColor DisabledFace(245, 244, 234);
    ASSERT_TRUE(Ok->Active());
    const QColor Defaulted = FacePixel(Ok);
    EXPECT_GT(Defaulted.blue(), Defaulted.red() + 60);
    const QColor Normal = FacePixel(Cancel);
    EXPECT_NE(Normal, DisabledFace);
    EXPECT_LT(std::abs(Normal.blue() - Normal.red()), 20);
    Cancel->setEnabled(false);
    EXPECT_EQ(FacePixel(Cancel), DisabledFace);
    SetXPLookMode(-1);
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

// Catches a stock kind without its two-cell glyph (enabled, disabled).
TEST(ButtonKindTest, EveryKindHasItsGlyph) {
    for (int K = bkOK; K <= bkAll; ++K) {
        TXPBitBtn Button;
        Button.SetKind(static_cast<TBitBtnKind>(K));
        EXPECT_EQ(Button.GetGlyph().size(), QSize(32, 16)) << K;
        EXPECT_EQ(Button.GetNumGlyphs(), 2) << K;
        EXPECT_EQ(Button.GetKind(), K);
        EXPECT_TRUE(Button.GetGlyph().hasAlphaChannel()) << K;
    }
}

}  // namespace
}  // namespace tessaly
