#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "ui/XPUpDown.h"

namespace tessaly {
namespace {

// Catches a wrong size after a kind change.
TEST(UpDownTest, KindResizes) {
    TXPUpDown U;
    EXPECT_EQ(U.size(), QSize(32, 16));
    U.SetKind(udkVertical);
    EXPECT_EQ(U.size(), QSize(16, 32));
}

// Catches repeat timings, the held button's action, and the release choosing the button.
TEST(UpDownTest, RepeatAndRelease) {
    TXPUpDown U;
    int Up = 0, Down = 0;
    U.OnUpClick = [&](QObject*) { ++Up; };
    U.OnDownClick = [&](QObject*) { ++Down; };
    U.show();
    QTest::mousePress(&U, Qt::LeftButton, {}, QPoint(4, 8));
    ASSERT_NE(U.Timer(), nullptr);
    EXPECT_EQ(U.Timer()->interval(), 500);
    U.Tick();
    EXPECT_EQ(U.Timer()->interval(), 100);
    EXPECT_EQ(Up, 1);
    QTest::mouseRelease(&U, Qt::LeftButton, {}, QPoint(28, 8));
    EXPECT_EQ(Up, 1);
    EXPECT_EQ(Down, 1);
    EXPECT_FALSE(U.Timer()->isActive());
}

// Catches a disabled button firing.
TEST(UpDownTest, DisabledButtonStaysQuiet) {
    TXPUpDown U;
    int Up = 0;
    U.OnUpClick = [&](QObject*) { ++Up; };
    U.SetUpEnabled(false);
    U.show();
    QTest::mouseClick(&U, Qt::LeftButton, {}, QPoint(4, 8));
    EXPECT_EQ(Up, 0);
}

}  // namespace
}  // namespace tessaly

#include "tests/ui/UiTestSupport.h"

namespace tessaly {
namespace {

// Catches the spin skins missing from the skinned look and the classic arrows from the classic
// one (the left arrow's tip sits at (6, 8) of a 32 x 16 control).
TEST(UpDownLookTest, SkinsAndClassicArrows) {
    {
        TLookScope Look(1);
        TXPUpDown U;
        const QImage& Face = TUpDownResources::XPSpinBtnLeft();
        ASSERT_FALSE(Face.isNull());
        EXPECT_EQ(PixelAt(U, 2, 2), FromQColor(Face.pixelColor(2, 2)));
    }
    {
        TLookScope Look(0);
        TXPUpDown U;
        ASSERT_FALSE(TUpDownResources::StdArrows().isNull());
        EXPECT_EQ(PixelAt(U, 6, 8), clBlack);
        EXPECT_EQ(PixelAt(U, 16 + 9, 8), clBlack);  // the right arrow's tip
        U.setEnabled(false);
        EXPECT_EQ(PixelAt(U, 6, 8), 0x808080u);
    }
}

}  // namespace
}  // namespace tessaly
