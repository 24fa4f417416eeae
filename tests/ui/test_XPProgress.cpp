#include <gtest/gtest.h>

#include <QImage>

#include "tests/ui/UiTestSupport.h"
#include "ui/XPProgress.h"

namespace tessaly {
namespace {

// Catches positions left outside Min .. Max, or clamped while the range is 0 .. 0.
TEST(ProgressBarTest, PositionStaysInRange) {
    TXPProgressBar Bar;
    Bar.SetPosition(150);
    EXPECT_EQ(Bar.GetPosition(), 100);
    Bar.SetPosition(-5);
    EXPECT_EQ(Bar.GetPosition(), 0);
    Bar.SetMax(0);
    Bar.SetPosition(7);
    EXPECT_EQ(Bar.GetPosition(), 7);
    Bar.SetMin(10);  // Min > Max: the position ends at Max
    Bar.SetMax(5);
    EXPECT_EQ(Bar.GetPosition(), 5);
}

// Catches StepIt moving with the initial step of 0, and StepBy wrapping around.
TEST(ProgressBarTest, Steps) {
    TXPProgressBar Bar;
    EXPECT_EQ(Bar.GetStep(), 0);
    Bar.StepIt();
    EXPECT_EQ(Bar.GetPosition(), 0);
    Bar.SetStep(10);
    Bar.StepIt();
    Bar.StepIt();
    EXPECT_EQ(Bar.GetPosition(), 20);
    Bar.StepBy(500);
    EXPECT_EQ(Bar.GetPosition(), 100);
}

// Catches a wrong chunk count or chunk geometry of the classic bar: 50 % on 200 x 16 gives chunks
// 7 wide with gaps of 2 over 196 pixels, 11 of them (a partly filled chunk counts).
TEST(ProgressBarTest, ClassicChunks) {
    TLookScope Look(0);
    TXPProgressBar Bar;
    Bar.resize(200, 16);
    Bar.SetBarColor(clRed);
    Bar.SetBackgroundColor(clWhite);
    Bar.SetPosition(50);
    const TXPProgressBar::TMetrics M = Bar.GetMetrics();
    EXPECT_EQ(M.Inner, QRect(2, 2, 196, 12));
    EXPECT_EQ(M.Chunk, 7);
    EXPECT_EQ(M.Gap, 2);
    EXPECT_EQ(M.Count, 11);
    const QImage Image = Bar.grab().toImage();
    auto At = [&Image](int X) { return FromQColor(Image.pixelColor(X, 8)); };
    EXPECT_EQ(At(2), clRed);
    EXPECT_EQ(At(8), clRed);
    EXPECT_EQ(At(9), clWhite);  // the gap
    EXPECT_EQ(At(10), clWhite);
    EXPECT_EQ(At(92), clRed);  // chunk 11 starts at 2 + 10 x 9
    EXPECT_EQ(At(98), clRed);
    EXPECT_EQ(At(101), clWhite);
    EXPECT_EQ(FromQColor(Image.pixelColor(1, 8)), clWhite);  // the inner frame in the background colour
}

// Catches a vertical bar that resizes itself or fills from the top.
TEST(ProgressBarTest, VerticalKeepsSizeAndFillsFromBottom) {
    TLookScope Look(0);
    TXPProgressBar Bar;
    Bar.resize(16, 120);
    Bar.SetOrientation(pbVertical);
    EXPECT_EQ(Bar.size(), QSize(16, 120));
    Bar.SetBarColor(clRed);
    Bar.SetBackgroundColor(clWhite);
    Bar.SetSmooth(true);
    Bar.SetPosition(25);
    const QImage Image = Bar.grab().toImage();
    // Inner height 116: 29 pixels filled from the bottom (y 89 .. 117).
    EXPECT_EQ(FromQColor(Image.pixelColor(8, 117)), clRed);
    EXPECT_EQ(FromQColor(Image.pixelColor(8, 89)), clRed);
    EXPECT_EQ(FromQColor(Image.pixelColor(8, 88)), clWhite);
}

// Catches a smooth bar of range 0 .. 0 not drawn full, and chunks drawn for it.
TEST(ProgressBarTest, EmptyRangeSmoothIsFull) {
    TLookScope Look(0);
    TXPProgressBar Bar;
    Bar.resize(100, 16);
    Bar.SetMax(0);
    Bar.SetPosition(7);
    EXPECT_EQ(Bar.GetMetrics().Count, 0);
    Bar.SetSmooth(true);
    Bar.SetBarColor(clBlue);
    EXPECT_EQ(PixelAt(Bar, 97, 8), clBlue);
}

// Catches the skinned and styled looks' insets and chunk sizes, and OnPostPaint not firing in
// every look.
TEST(ProgressBarTest, LooksAndPostPaint) {
    struct Case {
        int Mode;
        QRect Inner;
        int Gap;
    };
    for (const Case& C : {Case{1, QRect(4, 3, 192, 10), 0}, Case{2, QRect(0, 0, 200, 16), 0},
                          Case{0, QRect(2, 2, 196, 12), 2}}) {
        TLookScope Look(C.Mode);
        TXPProgressBar Bar;
        Bar.resize(200, 16);
        Bar.SetPosition(30);
        int Painted = 0;
        Bar.OnPostPaint = [&Painted](QObject*) { ++Painted; };
        EXPECT_EQ(Bar.GetMetrics().Inner, C.Inner) << C.Mode;
        EXPECT_EQ(Bar.GetMetrics().Gap, C.Gap) << C.Mode;
        Bar.grab();
        EXPECT_EQ(Painted, 1) << C.Mode;
    }
}

// Catches the custom look ignoring its frame colour, or the disabled colours.
TEST(ProgressBarTest, CustomColours) {
    TXPProgressBar Bar;
    Bar.resize(100, 16);
    Bar.SetLookAndFeel(xlfCustom);
    Bar.SetFrameColor(clGreen);
    Bar.SetBarColor(clRed);
    Bar.SetSmooth(true);
    Bar.SetPosition(100);
    EXPECT_EQ(PixelAt(Bar, 0, 8), clGreen);
    EXPECT_EQ(PixelAt(Bar, 50, 8), clRed);
    Bar.setEnabled(false);
    EXPECT_EQ(PixelAt(Bar, 50, 8), ColorToRGB(clXPGrayText));
    EXPECT_EQ(PixelAt(Bar, 0, 8), ColorToRGB(clXPBtnShadow));
}

}  // namespace
}  // namespace tessaly
