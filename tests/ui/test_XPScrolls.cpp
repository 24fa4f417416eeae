#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>
#include <vector>

#include "ui/XPScrolls.h"

namespace tessaly {
namespace {

// A vertical bar 17 wide and 200 long on 0..99, recording its scroll codes.
class ScrollBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        Bar.SetKind(sbVertical);
        Bar.resize(17, 200);
        Bar.SetParams(0, 0, 99);
        Bar.SetPageSize(10);
        Bar.SetLargeChange(10);
        Bar.OnScroll = [this](QObject*, TScrollCode Code, int&) { Codes.push_back(Code); };
        Bar.show();
    }
    TCustomXPScrollBar Bar;
    std::vector<TScrollCode> Codes;
};

// Catches a wrong limiting of the position against the range and the page.
TEST(ScrollBarParamsTest, PositionIsLimitedToRangeAndPage) {
    struct Case {
        int Page, Pos, Min, Max, Expected;
    };
    const Case Cases[] = {{1, 5, 10, 20, 10}, {1, 50, 0, 20, 20}, {8, 50, 0, 19, 12}, {8, -3, 0, 19, 0}};
    for (const Case& C : Cases) {
        TCustomXPScrollBar Bar;
        Bar.SetParams(0, 0, 100);
        Bar.SetPageSize(C.Page);
        Bar.SetParams(C.Pos, C.Min, C.Max);
        EXPECT_EQ(Bar.GetPosition(), C.Expected) << C.Pos << " on " << C.Min << ".." << C.Max;
    }
}

// Catches SetParams accepting an inverted range or staying silent when only the range changed.
TEST(ScrollBarParamsTest, InvertedRangeIgnoredRangeChangeNotified) {
    TCustomXPScrollBar Bar;
    int Changes = 0;
    Bar.OnChange = [&](QObject*) { ++Changes; };
    Bar.SetParams(5, 10, 5);
    EXPECT_EQ(Bar.GetMin(), 0);
    EXPECT_EQ(Bar.GetMax(), 100);
    EXPECT_EQ(Changes, 0);
    Bar.SetParams(0, 0, 50);
    EXPECT_EQ(Changes, 1);
}

// Catches a thumb shorter than the bar is thick, and a division by zero when the thumb fills the shaft.
TEST_F(ScrollBarTest, ThumbSizeAndDragOnFullShaft) {
    Bar.SetPageSize(1);
    EXPECT_EQ(Bar.GetThumbRect().height(), 17);
    // Length 2 buttons + thumb: any drag goes to the minimum.
    Bar.resize(17, 3 * 17);
    Bar.SetPosition(40);
    const QPoint Thumb = Bar.GetThumbRect().center();
    QTest::mousePress(&Bar, Qt::LeftButton, {}, Thumb);
    QTest::mouseMove(&Bar, Thumb + QPoint(0, 5));
    QTest::mouseRelease(&Bar, Qt::LeftButton, {}, Thumb + QPoint(0, 5));
    EXPECT_EQ(Bar.GetPosition(), 0);
}

// Catches wrong repeat timing: a step at the press, the next after 200 ms, then every 30 ms; leaving
// the button stops, coming back steps at once; the release ends the scroll.
TEST_F(ScrollBarTest, HeldButtonRepeats) {
    const QPoint Down = Bar.GetEndButtonRect().center();
    QTest::mousePress(&Bar, Qt::LeftButton, {}, Down);
    EXPECT_EQ(Bar.GetPosition(), 1);
    ASSERT_TRUE(Bar.Timer()->isActive());
    EXPECT_EQ(Bar.Timer()->interval(), 200);
    Bar.Tick();
    EXPECT_EQ(Bar.GetPosition(), 2);
    EXPECT_EQ(Bar.Timer()->interval(), 30);
    Bar.Tick();
    EXPECT_EQ(Bar.GetPosition(), 3);
    QTest::mouseMove(&Bar, QPoint(8, 100));
    EXPECT_FALSE(Bar.Timer()->isActive());
    EXPECT_EQ(Bar.GetPosition(), 3);
    QTest::mouseMove(&Bar, Down);
    EXPECT_EQ(Bar.GetPosition(), 4);
    EXPECT_EQ(Bar.Timer()->interval(), 200);
    QTest::mouseRelease(&Bar, Qt::LeftButton, {}, Down);
    EXPECT_FALSE(Bar.Timer()->isActive());
    const std::vector<TScrollCode> Expected = {scLineDown, scLineDown, scLineDown, scLineDown, scEndScroll};
    EXPECT_EQ(Codes, Expected);
}

// Catches a page step that ignores LargeChange or runs past the largest position.
TEST_F(ScrollBarTest, ShaftPagesAndKeys) {
    QTest::mouseClick(&Bar, Qt::LeftButton, {}, QPoint(8, 150));
    EXPECT_EQ(Bar.GetPosition(), 10);
    QTest::keyClick(&Bar, Qt::Key_End);
    EXPECT_EQ(Bar.GetPosition(), 90);
    QTest::keyClick(&Bar, Qt::Key_Down);
    EXPECT_EQ(Bar.GetPosition(), 90);
    QTest::keyClick(&Bar, Qt::Key_Home);
    EXPECT_EQ(Bar.GetPosition(), 0);
    EXPECT_EQ(Codes.back(), scEndScroll);
}

// Catches a thumb drag that is not proportional to the free shaft length.
TEST_F(ScrollBarTest, ThumbDragIsProportional) {
    const QRect T = Bar.GetThumbRect();
    const int Free = 200 - 2 * 17 - T.height();
    QTest::mousePress(&Bar, Qt::LeftButton, {}, T.center());
    QTest::mouseMove(&Bar, T.center() + QPoint(0, Free / 2));
    EXPECT_NEAR(Bar.GetPosition(), 45, 1);
    QTest::mouseRelease(&Bar, Qt::LeftButton, {}, T.center() + QPoint(0, Free / 2));
    ASSERT_GE(Codes.size(), 3u);
    EXPECT_EQ(Codes[Codes.size() - 2], scPosition);
    EXPECT_EQ(Codes.back(), scEndScroll);
}

}  // namespace
}  // namespace tessaly

#include "tests/ui/UiTestSupport.h"
#include "ui/AlphaImage.h"

namespace tessaly {
namespace {

// Catches the skinned look drawing its buttons from anything but the committed skin cells.
TEST(ScrollBarSkinTest, SkinnedButtonsUseTheArrowCells) {
    TLookScope Look(1);
    TCustomXPScrollBar Bar;
    Bar.SetKind(sbVertical);
    Bar.resize(17, 120);
    const QImage Arrows = LoadSkinStream(FindLibraryResource("SCROLLARROWS"));
    ASSERT_FALSE(Arrows.isNull());
    // The corner of a 17 x 17 button is copied as it is from cell 0 (normal).
    EXPECT_EQ(PixelAt(Bar, 2, 2), FromQColor(Arrows.pixelColor(2, 2)));
    Bar.setEnabled(false);
    EXPECT_EQ(PixelAt(Bar, 2, 2), FromQColor(Arrows.pixelColor(2, 17 * 3 + 2)));
}

}  // namespace
}  // namespace tessaly
