#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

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

}  // namespace
}  // namespace tessaly
