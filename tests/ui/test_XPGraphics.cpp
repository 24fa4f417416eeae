#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "ui/SmoothText.h"
#include "ui/XPGraphics.h"

namespace tessaly {
namespace {

QImage Canvas(int W, int H, QRgb Fill = qRgb(255, 255, 255)) {
    QImage Image(W, H, QImage::Format_RGB32);
    Image.fill(Fill);
    return Image;
}

int InkColumns(const QImage& Image, int& First) {
    First = -1;
    int Last = -1;
    for (int x = 0; x < Image.width(); ++x)
        for (int y = 0; y < Image.height(); ++y)
            if (Image.pixel(x, y) != qRgb(255, 255, 255)) {
                if (First < 0) First = x;
                Last = x;
            }
    return Last;
}

// Catches a division by zero for one-pixel gradients and end colours that miss by rounding.
TEST(Gradients, LinearIsPixelExact) {
    QImage One = Canvas(1, 3);
    {
        QPainter P(&One);
        DrawGradientRect(P, One.rect(), 0x0000FF, 0xFF0000, true);
    }
    EXPECT_EQ(One.pixel(0, 2), qRgb(255, 0, 0));
    QImage Row = Canvas(5, 2);
    {
        QPainter P(&Row);
        DrawGradientRect(P, Row.rect(), 0x000000, 0x0000FF, true);
    }
    EXPECT_EQ(Row.pixel(0, 1), qRgb(0, 0, 0));
    EXPECT_EQ(Row.pixel(2, 0), qRgb(128, 0, 0));  // 127.5 rounds to even
    EXPECT_EQ(Row.pixel(4, 1), qRgb(255, 0, 0));
    QImage Bi = Canvas(2, 2);
    {
        QPainter P(&Bi);
        DrawBiGradient(P, Bi.rect(), 0xFFFFFF, 0x000000, 0, 1, 1, 0);
    }
    EXPECT_EQ(Bi.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(Bi.pixel(1, 0), qRgb(0, 0, 0));
    EXPECT_EQ(Bi.pixel(1, 1), qRgb(255, 255, 255));
}

// Catches nine-part drawing that treats the right/bottom margins as widths.
TEST(SkinFrame, WholeFrameAsCentrePieceIsUnchanged) {
    QImage Skin(4, 6, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 4; ++x) Skin.setPixel(x, y, qRgb(x * 60, y * 40, 7));
    QImage Out(4, 3, QImage::Format_ARGB32_Premultiplied);
    Out.fill(0);
    {
        QPainter P(&Out);
        DrawSkinFrame(P, Out.rect(), TSkinMargins{0, 0, 4, 3}, QRect(0, 3, 4, 3), false, Skin);
    }
    EXPECT_EQ(Out, Skin.copy(0, 3, 4, 3));

    // Margins 1,1,3,2 on a 4 x 3 cell stretched to 8 x 5: corners stay 1:1.
    QImage Big(8, 5, QImage::Format_ARGB32_Premultiplied);
    Big.fill(0);
    {
        QPainter P(&Big);
        DrawSkinFrame(P, Big.rect(), TSkinMargins{1, 1, 3, 2}, QRect(0, 0, 4, 3), false, Skin);
    }
    EXPECT_EQ(Big.pixel(0, 0), Skin.pixel(0, 0));
    EXPECT_EQ(Big.pixel(7, 4), Skin.pixel(3, 2));
    EXPECT_EQ(Big.pixel(7, 0), Skin.pixel(3, 0));
}

// Catches centring clamped at zero (a wide text must move left) and a focus rectangle for no text.
TEST(Caption, CentreShiftsLeftAndEmptyTextHasNoFocusRect) {
    QFont Font;
    Font.setPixelSize(12);
    const QString Text = "A rather long caption";
    const int W = QFontMetrics(Font).horizontalAdvance(Text);
    QImage Image = Canvas(W + 40, 20);
    {
        QPainter P(&Image);
        DrawXPCaption(P, QRect(20 + W / 4, 0, W / 2, 20), Text, Font, clBlack, taCenter, tlTop, dcfNoClipping,
                      epNone);
    }
    int First = 0;
    InkColumns(Image, First);
    EXPECT_LT(First, 20 + W / 4);

    QImage Empty = Canvas(30, 20);
    {
        QPainter P(&Empty);
        DrawXPCaption(P, QRect(5, 5, 20, 10), QString(), Font, clBlack, taLeftJustify, tlTop, dcfFocusRect,
                      epNone);
    }
    EXPECT_EQ(Empty, Canvas(30, 20));

    QSize Size;
    MeasureXPCaption(QRect(0, 0, 200, 50), "&Save", Size, 100, epNone, 0, Font);
    QSize Plain;
    MeasureXPCaption(QRect(0, 0, 200, 50), "Save", Plain, 100, epNone, dcfNoPrefix, Font);
    EXPECT_EQ(Size, Plain);  // the accelerator mark takes no room
    QSize Vertical;
    MeasureXPCaption(QRect(0, 0, 200, 50), "&Save", Vertical, 100, epNone, dcfVertical, Font);
    EXPECT_EQ(Vertical, Size.transposed());
}

// Catches GDI rectangles and lines painted one pixel too far.
TEST(GdiGeometry, RectanglesAndLinesStopBeforeTheEnd) {
    QImage Image = Canvas(10, 10);
    {
        QPainter P(&Image);
        P.setPen(Qt::black);
        GdiRectangle(P, 2, 2, 5, 5);
        GdiLine(P, 0, 8, 6, 8);
    }
    EXPECT_EQ(Image.pixel(4, 4), qRgb(0, 0, 0));
    EXPECT_EQ(Image.pixel(5, 5), qRgb(255, 255, 255));
    EXPECT_EQ(Image.pixel(5, 2), qRgb(255, 255, 255));
    EXPECT_EQ(Image.pixel(5, 8), qRgb(0, 0, 0));
    EXPECT_EQ(Image.pixel(6, 8), qRgb(255, 255, 255));
}

// Catches the text layout rules: words split, line breaks lost, empty height, strike-out of vertical text.
TEST(SmoothText, LayoutRules) {
    QFont Font;
    Font.setPixelSize(12);
    EXPECT_EQ(TSmoothTextRenderer::ScaleFactor(40), 16);
    EXPECT_EQ(TSmoothTextRenderer::ScaleFactor(60), 8);
    EXPECT_EQ(TSmoothTextRenderer::ScaleFactor(120), 4);

    const QFontMetrics Fm(Font);
    EXPECT_EQ(TSmoothTextRenderer::SplitLines("ab cd ef", Fm.horizontalAdvance("ab cd"), Font),
              (QStringList{"ab cd ", "ef"}));
    EXPECT_EQ(TSmoothTextRenderer::SplitLines("abcdefghij k", Fm.horizontalAdvance("abc"), Font).front(),
              "abcdefghij");
    EXPECT_EQ(TSmoothTextRenderer::SplitLines("a\r\nb\r\nc", 0, Font), (QStringList{"a", "b\r\nc"}));

    const QRect R(0, 0, 100, 100);
    EXPECT_EQ(SmoothTextHeight(Font, "", R, dcfMultiline, 100),
              SmoothTextHeight(Font, "X", R, dcfMultiline, 100));
    EXPECT_EQ(SmoothTextHeight(Font, "a\r\nb", R, dcfMultiline, 100),
              2 * SmoothTextHeight(Font, "a", R, 0, 100));

    const QFontMetrics M(Font);
    const QString Path = "C:\\folder\\deeper\\file.txt";
    const QString Short = TSmoothTextRenderer::Ellipsis(Path, M.horizontalAdvance("C:\\f...\\file.txt") + 1,
                                                        epPathEllipsis, Font);
    EXPECT_TRUE(Short.endsWith("...\\file.txt")) << Short.toStdString();
    const QString Tight =
        TSmoothTextRenderer::Ellipsis(Path, M.horizontalAdvance("C:\\fo..."), epPathEllipsis, Font);
    EXPECT_TRUE(Tight.endsWith("...") && !Tight.contains("file")) << Tight.toStdString();

    QImage Image = Canvas(50, 50);
    QPainter P(&Image);
    try {
        SmoothTextOut_MakeStrikeOutAfter(P, R, "text", 2, Font, clBlack, taLeftJustify, tlTop, dcfVertical,
                                         100);
        FAIL();
    } catch (const ESmoothTextError& E) {
        EXPECT_STREQ(E.what(), "Can't do Vertical Text when some of the text will be drawn Strike-Out.");
    }
}

// ---- Lanczos resampling ----

// A grey step: Low on the left half, High on the right, opaque.
QImage Step(int W, int H, int Low, int High) {
    QImage Image(W, H, QImage::Format_ARGB32);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int V = x < W / 2 ? Low : High;
            Image.setPixel(x, y, qRgba(V, V, V, 255));
        }
    return Image;
}

// Catches a resample that changes what it should keep: the same size copied pixel for pixel, a flat
// colour staying flat up to the edges whether enlarged or shrunk, the requested size, and nothing
// for a null source or an empty size.
TEST(ResampleLanczos, KeepsWhatScalingMustNotChange) {
    const QImage Grey = Step(20, 12, 64, 192);
    EXPECT_EQ(ResampleLanczos(Grey, Grey.size()), Grey);
    QImage Flat(30, 18, QImage::Format_ARGB32);
    Flat.fill(qRgba(10, 120, 230, 255));
    for (const QSize Size : {QSize(47, 29), QSize(13, 7), QSize(30, 5), QSize(1, 1)}) {
        const QImage Scaled = ResampleLanczos(Flat, Size);
        ASSERT_EQ(Scaled.size(), Size);
        EXPECT_EQ(Scaled.format(), QImage::Format_ARGB32);
        for (int y = 0; y < Size.height(); ++y)
            for (int x = 0; x < Size.width(); ++x)
                ASSERT_EQ(Scaled.pixel(x, y), qRgba(10, 120, 230, 255))
                    << Size.width() << " " << x << "," << y;
    }
    EXPECT_TRUE(ResampleLanczos(QImage(), QSize(4, 4)).isNull());
    EXPECT_TRUE(ResampleLanczos(Flat, QSize(0, 4)).isNull());
}

// Catches a bilinear or box filter in place of the Lanczos kernel: enlarged, a step between two
// greys overshoots on both sides (a bilinear ramp stays between them), and shrunk by half its two
// sides keep their own grey away from the edge.
TEST(ResampleLanczos, AStepRingsAsTheKernelDoes) {
    const QImage Up = ResampleLanczos(Step(16, 4, 64, 192), QSize(64, 4));
    int Lowest = 255, Highest = 0;
    for (int x = 0; x < Up.width(); ++x) {
        Lowest = std::min(Lowest, qRed(Up.pixel(x, 2)));
        Highest = std::max(Highest, qRed(Up.pixel(x, 2)));
    }
    EXPECT_LT(Lowest, 64);
    EXPECT_GT(Highest, 192);
    EXPECT_EQ(qRed(Up.pixel(0, 2)), 64);
    EXPECT_EQ(qRed(Up.pixel(63, 2)), 192);

    const QImage Down = ResampleLanczos(Step(64, 8, 64, 192), QSize(32, 4));
    EXPECT_EQ(qRed(Down.pixel(2, 1)), 64);
    EXPECT_EQ(qRed(Down.pixel(29, 1)), 192);
}

// Catches colours filtered without their alpha: a transparent red beside an opaque blue tints the
// blue's edge with red.
TEST(ResampleLanczos, TransparentPixelsLendNoColour) {
    QImage Image(8, 4, QImage::Format_ARGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) Image.setPixel(x, y, x < 4 ? qRgba(255, 0, 0, 0) : qRgba(0, 0, 255, 255));
    const QImage Scaled = ResampleLanczos(Image, QSize(20, 4));
    for (int x = 0; x < 20; ++x) {
        const QRgb Pixel = Scaled.pixel(x, 1);
        if (qAlpha(Pixel) > 0) {
            EXPECT_EQ(qRed(Pixel), 0) << x;
        }
    }
    EXPECT_EQ(qAlpha(Scaled.pixel(0, 1)), 0);
    EXPECT_EQ(Scaled.pixel(19, 1), qRgba(0, 0, 255, 255));
}

}  // namespace
}  // namespace tessaly
