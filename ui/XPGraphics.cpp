/*
 * Painting helpers on a QPainter: caption drawing and measuring, through the smooth-text path or a
 * Qt text path with eliding, rotation and alignment; nine-piece skin frames; colour-keyed and
 * alpha image copies; linear and four-corner gradients; rectangle, line and focus outlines kept
 * inside exclusive right and bottom bounds; and a two-pass Lanczos resampler. The functions that
 * set a clip, transform, opacity, composition mode or render hint do so between save and restore,
 * so the caller's painter comes back unchanged.
 */
#include "ui/XPGraphics.h"

#include <QFontMetrics>
#include <QPen>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "ui/SmoothText.h"

namespace tessaly {

namespace {

// Multiline text wraps words, otherwise it stays on one line; "&" marks a mnemonic unless
// dcfNoPrefix is set.
int TextFlags(TXPDrawCaptionFlags Flags) {
    int F = (Flags & dcfMultiline) ? Qt::TextWordWrap : Qt::TextSingleLine;
    if (!(Flags & dcfNoPrefix)) F |= Qt::TextShowMnemonic;
    return F;
}

// Only single-line captions are elided; epPathEllipsis cuts the middle and any other position cuts
// the end. Only the mnemonic flag is passed on, so "&" prefixes are measured as they will be
// drawn.
QString Elide(const QString& Text, const QFontMetrics& Metrics, TEllipsisPosition Ellipsis, int Width,
              TXPDrawCaptionFlags Flags) {
    if (Ellipsis == epNone || (Flags & dcfMultiline)) return Text;
    const Qt::TextElideMode Mode = Ellipsis == epPathEllipsis ? Qt::ElideMiddle : Qt::ElideRight;
    return Metrics.elidedText(Text, Mode, Width, TextFlags(Flags) & Qt::TextShowMnemonic);
}

// Empty text still reserves one line's height; the width floor of 1 gives wrapping a positive
// width to break against.
QSize Measure(const QFontMetrics& Metrics, const QRect& Layout, const QString& Text,
              TXPDrawCaptionFlags Flags) {
    if (Text.isEmpty()) return QSize(0, Metrics.height());
    const QRect Bound =
        Metrics.boundingRect(QRect(0, 0, std::max(1, Layout.width()), 0), TextFlags(Flags), Text);
    return Bound.size();
}

// For vertical text the layout swaps width and height at the same top-left, and DrawCaptionGDI's
// transform turns it into Rect.
QRect LayoutRect(const QRect& Rect, TXPDrawCaptionFlags Flags) {
    return (Flags & dcfVertical) ? QRect(Rect.topLeft(), QSize(Rect.height(), Rect.width())) : Rect;
}

}  // namespace

// clDefault becomes clWindowText before either path; LineSpacing reaches only the smooth path.
void DrawXPCaption(QPainter& Painter, const QRect& Rect, const QString& Text, const QFont& Font, TColor Color,
                   TAlignment Alignment, TTextLayout Layout, TXPDrawCaptionFlags Flags,
                   TEllipsisPosition Ellipsis, int LineSpacing) {
    if (Color == clDefault) Color = clWindowText;
    if (Flags & dcfSmoothText)
        SmoothTextOut(Painter, Rect, Text, Font, Color, Alignment, Layout, Flags, Ellipsis, LineSpacing);
    else
        DrawCaptionGDI(Painter, Rect, Text, Font, Color, Alignment, Layout, Flags, Ellipsis);
}

void DrawCaptionGDI(QPainter& Painter, const QRect& Rect, const QString& Text, const QFont& Font,
                    TColor Color, TAlignment Alignment, TTextLayout Layout, TXPDrawCaptionFlags Flags,
                    TEllipsisPosition Ellipsis) {
    Painter.save();
    Painter.setFont(Font);
    // Unless dcfNoClipping is set, the clip is one pixel wider than Rect on each side, the margin
    // the focus rectangle adds around the text, and it is intersected with any existing clip.
    if (!(Flags & dcfNoClipping)) Painter.setClipRect(Rect.adjusted(-1, -1, 1, 1), Qt::IntersectClip);
    const QRect L = LayoutRect(Rect, Flags);
    if (Flags & dcfVertical) {
        const int Left = L.left(), Top = L.top(), Right = L.left() + L.width(), Bottom = L.top() + L.height();
        // Rect (10,20) 30x100 clockwise: L is (10,20) 100x30 with Bottom 50, and layout point
        // (10,20) maps to (40,20), Rect's top-right, so the layout's top edge runs down Rect's
        // right side; counter-clockwise maps it to Rect's bottom-left, so the text reads upward.
        const QTransform T = (Flags & dcfVertClockwise) ? QTransform(0, 1, -1, 0, Left + Bottom, Top - Left)
                                                        : QTransform(0, -1, 1, 0, Left - Top, Right + Top);
        Painter.setTransform(T, true);
    }
    const QFontMetrics Metrics(Font);
    const QString Shown = Elide(Text, Metrics, Ellipsis, L.width(), Flags);
    const QSize Size = Measure(Metrics, L, Shown, Flags);
    // Horizontal shifts apply even when negative; vertical ones only when positive.
    int Dx = 0, Dy = 0;
    // A layout width of 100 and a text width of 120, right-justified, give Dx = -20, so the text
    // overhangs the left; a 30-tall text centred in a 20-tall layout gets Dy 0 and overflows at
    // the bottom.
    if (Alignment == taRightJustify) Dx = L.width() - Size.width();
    if (Alignment == taCenter) Dx = (L.width() - Size.width()) / 2;
    if (Layout == tlCenter) Dy = std::max(0, (L.height() - Size.height()) / 2);
    if (Layout == tlBottom) Dy = std::max(0, L.height() - Size.height());
    const QRect TextRect(L.left() + Dx, L.top() + Dy, Size.width(), Size.height());
    const int Align = Alignment == taRightJustify ? Qt::AlignRight
                      : Alignment == taCenter     ? Qt::AlignHCenter
                                                  : Qt::AlignLeft;
    const int F = TextFlags(Flags) | Align | Qt::AlignTop;
    // Sunken disabled text ignores Color: a highlight copy one pixel down and right is drawn
    // first, then shadow-coloured text over it.
    if (Flags & dcfSunkenDisabled) {
        Painter.setPen(ToQColor(clBtnHighlight));
        Painter.drawText(TextRect.translated(1, 1), F, Shown);
        Painter.setPen(ToQColor(clBtnShadow));
    } else {
        Painter.setPen(ToQColor(Color));
    }
    Painter.drawText(TextRect, F, Shown);
    if ((Flags & dcfFocusRect) && !Shown.isEmpty() && Size.height() != 0)
        GdiFocusRect(Painter, TextRect.intersected(L).adjusted(-1, -1, 1, 1));
    Painter.restore();
}

// In the smooth path, prefixes are stripped before measuring: "Save && E&xit" measures as "Save &
// Exit", because doubled ampersands survive as one and single ones vanish.
void MeasureXPCaption(const QRect& Rect, const QString& Text, QSize& Size, int LineSpacing,
                      TEllipsisPosition Ellipsis, TXPDrawCaptionFlags Flags, const QFont& Font) {
    if (Flags & dcfSmoothText) {
        QString Plain = Text;
        if (!(Flags & dcfNoPrefix)) {
            Plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
            Plain.remove(u'&');
            Plain.replace(u'\x01', u'&');
        }
        // Smooth measuring is done horizontally; the vertical case is handled by transposing at
        // the end.
        const TXPDrawCaptionFlags F = Flags & ~(dcfVertical | dcfVertClockwise);
        Size =
            QSize(SmoothTextWidth(Font, Plain, Rect, F), SmoothTextHeight(Font, Plain, Rect, F, LineSpacing));
    } else {
        const QFontMetrics Metrics(Font);
        const QRect L = LayoutRect(Rect, Flags);
        Size = Measure(Metrics, L, Elide(Text, Metrics, Ellipsis, L.width(), Flags), Flags);
    }
    if (Flags & dcfVertical) Size.transpose();
}

// Nine-slice copy: M.Left and M.Top are widths, but M.Right and M.Bottom are offsets from S's left
// and top, so the right column is S.width() - M.Right wide. Example: S 30x30 with margins 5, 5,
// 25, 25 gives 5-pixel borders and a 20x20 source middle; into D 100x40 the middle stretches to
// 90x30 while the corners stay 5x5.
void DrawSkinFrame(QPainter& Painter, const QRect& D, const TSkinMargins& M, const QRect& S, bool UseAlpha,
                   const QImage& Bitmap) {
    const int DL = D.left(), DT = D.top(), DR = D.left() + D.width(), DB = D.top() + D.height();
    const int SL = S.left(), ST = S.top(), SR = S.left() + S.width();
    const int Rw = S.width() - M.Right, Bh = S.height() - M.Bottom;
    const int MidW = D.width() - M.Left - Rw, MidH = D.height() - Bh - M.Top;
    const int SrcMidW = M.Right - M.Left, SrcMidH = M.Bottom - M.Top;
    Painter.save();
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    // Without UseAlpha the pieces replace the destination pixels, alpha included, instead of
    // blending over them.
    if (!UseAlpha) Painter.setCompositionMode(QPainter::CompositionMode_Source);
    auto Piece = [&](int X, int Y, int W, int H, int SX, int SY, int SW, int SH) {
        // Zero or negative sizes skip a piece, so a destination smaller than its margins loses its
        // middle row or column.
        if (W <= 0 || H <= 0 || SW <= 0 || SH <= 0) return;
        Painter.drawImage(QRect(X, Y, W, H), Bitmap, QRect(SX, SY, SW, SH));
    };
    Piece(DL, DT, M.Left, M.Top, SL, ST, M.Left, M.Top);
    Piece(DL, DT + M.Top, M.Left, MidH, SL, ST + M.Top, M.Left, SrcMidH);
    Piece(DL, DB - Bh, M.Left, Bh, SL, ST + M.Bottom, M.Left, Bh);
    Piece(DL + M.Left, DT, MidW, M.Top, SL + M.Left, ST, SrcMidW, M.Top);
    Piece(DL + M.Left, DT + M.Top, MidW, MidH, SL + M.Left, ST + M.Top, SrcMidW, SrcMidH);
    Piece(DL + M.Left, DB - Bh, MidW, Bh, SL + M.Left, ST + M.Bottom, SrcMidW, Bh);
    Piece(DR - Rw, DT, Rw, M.Top, SR - Rw, ST, Rw, M.Top);
    Piece(DR - Rw, DT + M.Top, Rw, MidH, SL + M.Right, ST + M.Top, Rw, SrcMidH);
    Piece(DR - Rw, DB - Bh, Rw, Bh, SL + M.Right, ST + M.Bottom, Rw, Bh);
    Painter.restore();
}

void DrawSkinCentered(QPainter& Painter, const QRect& DestRect, const QRect& SrcRect, bool UseAlpha,
                      const QImage& Bitmap) {
    // No scaling: a source larger than DestRect spills past it, split evenly up to integer
    // rounding.
    const QPoint At(DestRect.left() + (DestRect.width() - SrcRect.width()) / 2,
                    DestRect.top() + (DestRect.height() - SrcRect.height()) / 2);
    Painter.save();
    if (!UseAlpha) Painter.setCompositionMode(QPainter::CompositionMode_Source);
    Painter.drawImage(At, Bitmap, SrcRect);
    Painter.restore();
}

namespace {

// Pixels whose red, green and blue match the key become fully transparent; every other pixel is
// forced opaque, whatever alpha it had.
QImage KeyedCopy(const QImage& Source, const QRect& Src, TColor Key) {
    QImage Part = Source.copy(Src).convertToFormat(QImage::Format_ARGB32);
    const QRgb K = ToQColor(Key).rgb() & 0xFFFFFF;
    for (int y = 0; y < Part.height(); ++y) {
        auto* Line = reinterpret_cast<QRgb*>(Part.scanLine(y));
        for (int x = 0; x < Part.width(); ++x) {
            if ((Line[x] & 0xFFFFFF) == K)
                Line[x] = 0;
            else
                Line[x] |= 0xFF000000u;
        }
    }
    return Part;
}

}  // namespace

// Note the argument order: SrcY comes before SrcX and Height before Width; an empty size draws
// nothing.
void TransparentCopy(QPainter& Painter, int X, int Y, TColor TransparentColor, int SrcY, int SrcX,
                     const QImage& Source, int Height, int Width) {
    if (Width <= 0 || Height <= 0) return;
    Painter.drawImage(QPoint(X, Y), KeyedCopy(Source, QRect(SrcX, SrcY, Width, Height), TransparentColor));
}

// Height comes before width for both source and destination; the keyed part is stretched to
// DestWidth x DestHeight.
void TransparentStretchCopy(QPainter& Painter, int X, int Y, TColor TransparentColor, int SrcHeight,
                            int SrcWidth, int SrcTop, int SrcLeft, const QImage& Source, int DestHeight,
                            int DestWidth) {
    if (SrcWidth <= 0 || SrcHeight <= 0 || DestWidth <= 0 || DestHeight <= 0) return;
    const QImage Part = KeyedCopy(Source, QRect(SrcLeft, SrcTop, SrcWidth, SrcHeight), TransparentColor);
    Painter.drawImage(QRect(X, Y, DestWidth, DestHeight), Part);
}

void AlphaBlt(QPainter& Painter, const QRect& Dest, const QImage& Source, QPoint SrcPos) {
    Painter.drawImage(Dest.topLeft(), Source, QRect(SrcPos, Dest.size()));
}

void AlphaStretchBlt(QPainter& Painter, const QRect& Dest, const QImage& Source, const QRect& Src) {
    Painter.save();
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    Painter.drawImage(Dest, Source, Src);
    Painter.restore();
}

void AlphaBlendConst(QPainter& Painter, const QRect& Dest, const QImage& Source, QPoint SrcPos, int Alpha) {
    Painter.save();
    // Alpha is clamped to 0..255 and scaled to an opacity, so 128 gives about 0.5; this combines
    // with each pixel's own alpha.
    Painter.setOpacity(std::clamp(Alpha, 0, 255) / 255.0);
    Painter.drawImage(Dest.topLeft(), Source, QRect(SrcPos, Dest.size()));
    Painter.restore();
}

void AlphaStretchBlendConst(QPainter& Painter, const QRect& Dest, const QImage& Source, const QRect& Src,
                            int Alpha) {
    Painter.save();
    Painter.setOpacity(std::clamp(Alpha, 0, 255) / 255.0);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    Painter.drawImage(Dest, Source, Src);
    Painter.restore();
}

bool IsGraphicEmpty(const QImage* Graphic) {
    return Graphic == nullptr || Graphic->isNull() || Graphic->width() == 0 || Graphic->height() == 0;
}

// One line is drawn per column (Horizontal) or per row, with each channel interpolated linearly
// and rounded half-even, so the last line is exactly EndColor. Three lines from red 0 to 255 give
// 0, 128 (127.5 rounded to even) and 255.
void DrawGradientRect(QPainter& Painter, const QRect& Rect, TColor StartColor, TColor EndColor,
                      bool Horizontal) {
    if (Rect.isEmpty()) return;
    const TColor S = ColorToRGB(StartColor), E = ColorToRGB(EndColor);
    const int Count = Horizontal ? Rect.width() : Rect.height();
    const int n = Count - 1;
    Painter.save();
    for (int i = 0; i < Count; ++i) {
        // A single line takes the start colour.
        auto Ch = [&](int a, int b) {
            return n == 0 ? a : a + static_cast<int>(RoundHalfEven(double(i) * (b - a) / n));
        };
        const QColor C(Ch(GetRValue(S), GetRValue(E)), Ch(GetGValue(S), GetGValue(E)),
                       Ch(GetBValue(S), GetBValue(E)));
        if (Horizontal)
            Painter.fillRect(QRect(Rect.left() + i, Rect.top(), 1, Rect.height()), C);
        else
            Painter.fillRect(QRect(Rect.left(), Rect.top() + i, Rect.width(), 1), C);
    }
    Painter.restore();
}

// Each pixel's blend factor k is bilinear over four corners: Coef11 top-left, Coef12 top-right,
// Coef21 bottom-left and Coef22 bottom-right. A k of 0 gives LightColor and 1 gives DarkColor;
// values outside that range extrapolate before clamping. With k 0.25, light 200 and dark 40, a
// channel gets 160.
void DrawBiGradient(QPainter& Painter, const QRect& Rect, TColor LightColor, TColor DarkColor, double Coef11,
                    double Coef12, double Coef21, double Coef22) {
    if (Rect.isEmpty()) return;
    const TColor Lc = ColorToRGB(LightColor), Dc = ColorToRGB(DarkColor);
    const int W = Rect.width(), H = Rect.height();
    QImage Image(W, H, QImage::Format_RGB32);
    for (int r = 0; r < H; ++r) {
        // A single row uses the bottom coefficients (v = 1), while a single column uses the left
        // ones (u = 0).
        const double v = H == 1 ? 1.0 : double(r) / (H - 1);
        const double fR = Coef12 + (Coef22 - Coef12) * v, fL = Coef11 + (Coef21 - Coef11) * v;
        auto* Line = reinterpret_cast<QRgb*>(Image.scanLine(r));
        for (int c = 0; c < W; ++c) {
            const double u = double(c) / (W == 1 ? 1 : W - 1);
            const double k = fL + u * (fR - fL);
            auto Ch = [&](int l, int d) {
                return std::clamp(static_cast<int>(RoundHalfEven((d - l) * k + l)), 0, 255);
            };
            Line[c] = qRgb(Ch(GetRValue(Lc), GetRValue(Dc)), Ch(GetGValue(Lc), GetGValue(Dc)),
                           Ch(GetBValue(Lc), GetBValue(Dc)));
        }
    }
    Painter.drawImage(Rect.topLeft(), Image);
}

// Right and Bottom are exclusive: the brush fills Right-Left by Bottom-Top, and the outline rect
// is one pixel smaller, so a one-pixel pen lies on the filled area's outermost pixels.
void GdiRectangle(QPainter& Painter, int Left, int Top, int Right, int Bottom) {
    if (Right <= Left || Bottom <= Top) return;
    if (Painter.brush().style() != Qt::NoBrush)
        Painter.fillRect(QRect(Left, Top, Right - Left, Bottom - Top), Painter.brush());
    if (Painter.pen().style() == Qt::NoPen) return;
    Painter.save();
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(QRect(Left, Top, Right - Left - 1, Bottom - Top - 1));
    Painter.restore();
}

void GdiLine(QPainter& Painter, int X1, int Y1, int X2, int Y2) {
    if (X1 == X2 && Y1 == Y2) return;
    // Step back one pixel along the line's major axis so that the end point stays blank.
    const int Dx = X2 - X1, Dy = Y2 - Y1;
    int Ex = X2, Ey = Y2;
    // (0,0) to (10,3) is x-major: Ex becomes 9 and Ey becomes round(2.7) = 3, so the line drawn is
    // (0,0)-(9,3).
    if (std::abs(Dx) >= std::abs(Dy)) {
        Ex -= Dx > 0 ? 1 : -1;
        Ey = Y1 + static_cast<int>(RoundHalfEven(double(Ex - X1) * Dy / Dx));
    } else {
        Ey -= Dy > 0 ? 1 : -1;
        Ex = X1 + static_cast<int>(RoundHalfEven(double(Ey - Y1) * Dx / Dy));
    }
    Painter.drawLine(X1, Y1, Ex, Ey);
}

// The outline stays inside Rect: drawRect on a rect one pixel smaller covers its outer ring with
// the one-pixel pen.
void GdiFrameRect(QPainter& Painter, const QRect& Rect, const QColor& Color) {
    if (Rect.isEmpty()) return;
    Painter.save();
    Painter.setPen(QPen(Color, 1));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Rect.adjusted(0, 0, -1, -1));
    Painter.restore();
}

void GdiFocusRect(QPainter& Painter, const QRect& Rect) {
    if (Rect.isEmpty()) return;
    Painter.save();
    QPen Pen(Qt::black, 1, Qt::DotLine);
    Painter.setPen(Pen);
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(Rect.adjusted(0, 0, -1, -1));
    Painter.restore();
}

namespace {

constexpr double cLanczosLobes = 3;

// Windowed sinc, sinc(x)·sinc(x/3), written as 3·sin(πx)·sin(πx/3)/(πx)²; it is 1 at x = 0 and 0
// from x = 3 on.
double LanczosKernel(double X) {
    X = std::abs(X);
    if (X < 1e-9) return 1;
    if (X >= cLanczosLobes) return 0;
    const double PiX = std::numbers::pi * X;
    return cLanczosLobes * std::sin(PiX) * std::sin(PiX / cLanczosLobes) / (PiX * PiX);
}

// The source pixels that one target pixel of an axis reads, from First on, with their weights.
struct TLanczosTaps {
    int First = 0;
    std::vector<double> Weights;
};

// Target pixel T covers the source from T * Scale to (T + 1) * Scale; its centre takes the kernel,
// stretched by Scale when shrinking so that every source pixel counts. The weights of the pixels
// inside the image sum to 1, so that a flat colour stays that colour up to the edges.
std::vector<TLanczosTaps> LanczosTaps(int SourceSize, int TargetSize) {
    const double Scale = static_cast<double>(SourceSize) / TargetSize;
    const double Stretch = std::max(1.0, Scale);
    std::vector<TLanczosTaps> Taps(static_cast<size_t>(TargetSize));
    for (int T = 0; T < TargetSize; ++T) {
        // Halving 100 to 50: Scale and Stretch are 2, so target 0 centres on 0.5 and reads source
        // pixels 0 to 6 (the window is cut at 0). Doubling 50 to 100: target 0 centres on -0.25
        // and reads pixels 0 to 2.
        const double Centre = (T + 0.5) * Scale - 0.5;
        const int First = std::max(0, static_cast<int>(std::ceil(Centre - cLanczosLobes * Stretch)));
        const int Last =
            std::min(SourceSize - 1, static_cast<int>(std::floor(Centre + cLanczosLobes * Stretch)));
        TLanczosTaps& Tap = Taps[static_cast<size_t>(T)];
        Tap.First = First;
        double Sum = 0;
        for (int S = First; S <= Last; ++S)
            Sum += Tap.Weights.emplace_back(LanczosKernel((S - Centre) / Stretch));
        for (double& Weight : Tap.Weights) Weight /= Sum;
    }
    return Taps;
}

}  // namespace

// A null source or an empty Size gives a null image. Working premultiplied keeps the colour of
// transparent pixels from bleeding into visible neighbours.
QImage ResampleLanczos(const QImage& Source, const QSize& Size) {
    if (Source.isNull() || Size.isEmpty()) return {};
    const QImage From = Source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int SourceWidth = From.width(), SourceHeight = From.height();
    const int Width = Size.width(), Height = Size.height();
    const std::vector<TLanczosTaps> Columns = LanczosTaps(SourceWidth, Width);
    const std::vector<TLanczosTaps> Rows = LanczosTaps(SourceHeight, Height);

    // Across first, into four channels per pixel (alpha, red, green, blue), then down.
    std::vector<double> Across(static_cast<size_t>(Width) * SourceHeight * 4);
    for (int Y = 0; Y < SourceHeight; ++Y) {
        const auto* Line = reinterpret_cast<const QRgb*>(From.constScanLine(Y));
        for (int X = 0; X < Width; ++X) {
            const TLanczosTaps& Tap = Columns[static_cast<size_t>(X)];
            double A = 0, R = 0, G = 0, B = 0;
            for (size_t K = 0; K < Tap.Weights.size(); ++K) {
                const QRgb Pixel = Line[Tap.First + static_cast<int>(K)];
                const double W = Tap.Weights[K];
                A += W * qAlpha(Pixel), R += W * qRed(Pixel), G += W * qGreen(Pixel), B += W * qBlue(Pixel);
            }
            double* Out = &Across[(static_cast<size_t>(Y) * Width + X) * 4];
            Out[0] = A, Out[1] = R, Out[2] = G, Out[3] = B;
        }
    }
    QImage To(Size, QImage::Format_ARGB32_Premultiplied);
    // Rounds to nearest and clamps, since the kernel's negative lobes can push sums below 0 or
    // above the limit.
    const auto Channel = [](double Value, int Limit) {
        return std::clamp(static_cast<int>(std::lround(Value)), 0, Limit);
    };
    for (int Y = 0; Y < Height; ++Y) {
        const TLanczosTaps& Tap = Rows[static_cast<size_t>(Y)];
        auto* Line = reinterpret_cast<QRgb*>(To.scanLine(Y));
        for (int X = 0; X < Width; ++X) {
            double Sum[4] = {0, 0, 0, 0};
            for (size_t K = 0; K < Tap.Weights.size(); ++K) {
                const double* In =
                    &Across[(static_cast<size_t>(Tap.First + static_cast<int>(K)) * Width + X) * 4];
                for (int C = 0; C < 4; ++C) Sum[C] += Tap.Weights[K] * In[C];
            }
            // Premultiplied: no colour above its alpha.
            const int A = Channel(Sum[0], 255);
            Line[X] = qRgba(Channel(Sum[1], A), Channel(Sum[2], A), Channel(Sum[3], A), A);
        }
    }
    // Converting back to ARGB32 undoes the premultiplication for the caller.
    return To.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace tessaly
