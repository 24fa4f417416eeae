#include <gtest/gtest.h>

#include <QTest>

#include "ui/XPButton.h"

namespace tessaly {
namespace {

// Catches a click after the press was dragged off, and a state left pressed.
TEST(FlatButtonTest, DragOffCancelsClick) {
    QWidget W;
    W.resize(200, 100);
    auto* B = new TXPButton(&W);
    B->setGeometry(10, 10, 25, 21);
    B->SetCaption("...");
    int Clicks = 0;
    B->OnClick = [&](QObject*) { ++Clicks; };
    W.show();
    QTest::mousePress(B, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(B->GetState(), xbsPressed);
    QTest::mouseMove(B, QPoint(100, 50));
    QTest::mouseRelease(B, Qt::LeftButton, {}, QPoint(100, 50));
    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(B->GetState(), xbsNone);
    QTest::mouseClick(B, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(Clicks, 1);
}

// Catches the state moving while a menu hangs from the button, and Down not toggling.
TEST(FlatButtonTest, MenuDroppedAndCanBeDown) {
    TXPButton B;
    B.SetMenuDropped(true);
    EXPECT_EQ(B.GetState(), xbsMenuDropped);
    B.SetState(xbsHot);
    EXPECT_EQ(B.GetState(), xbsMenuDropped);
    B.SetMenuDropped(false);
    EXPECT_NE(B.GetState(), xbsMenuDropped);

    B.SetCanBeDown(true);
    QTest::mouseClick(&B, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(B.GetDown());
}

// Catches the transparent colour greyed along with the picture, and the lightening formula.
TEST(FlatButtonTest, GrayBitmap) {
    QImage Image(2, 1, QImage::Format_RGB32);
    Image.setPixel(0, 0, qRgb(255, 0, 255));
    Image.setPixel(1, 0, qRgb(100, 100, 100));
    const QImage Gray = MakeGrayBitmap(Image);
    EXPECT_EQ(Gray.pixel(0, 0), qRgb(255, 0, 255));
    EXPECT_EQ(Gray.pixel(1, 0), qRgb(175, 175, 175));  // 100 + (200 - 100) * 0.75
}

}  // namespace
}  // namespace tessaly
