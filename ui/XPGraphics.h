// Drawing routines every control paints with: captions (aligned, elided, wrapped, vertical,
// embossed), their measuring twin, nine-part skin frames, colour-keyed and alpha blits, gradients,
// and GDI-exact rectangles and lines.
#pragma once

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QSize>
#include <QString>

#include "ui/UiTypes.h"

namespace tessaly {

using TXPDrawCaptionFlags = unsigned;
inline constexpr TXPDrawCaptionFlags dcfFocusRect = 1u << 0;
inline constexpr TXPDrawCaptionFlags dcfSunkenDisabled = 1u << 1;
inline constexpr TXPDrawCaptionFlags dcfMultiline = 1u << 2;
inline constexpr TXPDrawCaptionFlags dcfNoPrefix = 1u << 3;
inline constexpr TXPDrawCaptionFlags dcfSmoothText = 1u << 4;
inline constexpr TXPDrawCaptionFlags dcfVertical = 1u << 5;
inline constexpr TXPDrawCaptionFlags dcfVertClockwise = 1u << 6;
inline constexpr TXPDrawCaptionFlags dcfNoClipping = 1u << 7;
inline constexpr TXPDrawCaptionFlags dcfCustomUnderline = 1u << 8;

// 0 none, 1 path, 2 end, 3 word.
enum TEllipsisPosition { epNone, epPathEllipsis, epEndEllipsis, epWordEllipsis };
enum TTextLayout { tlTop, tlCenter, tlBottom };

// Color clDefault means clWindowText (the font's colour of a default font).
void DrawXPCaption(QPainter& Painter, const QRect& Rect, const QString& Text, const QFont& Font, TColor Color,
                   TAlignment Alignment, TTextLayout Layout, TXPDrawCaptionFlags Flags,
                   TEllipsisPosition Ellipsis, int LineSpacing = 100);
void DrawCaptionGDI(QPainter& Painter, const QRect& Rect, const QString& Text, const QFont& Font,
                    TColor Color, TAlignment Alignment, TTextLayout Layout, TXPDrawCaptionFlags Flags,
                    TEllipsisPosition Ellipsis);
void MeasureXPCaption(const QRect& Rect, const QString& Text, QSize& Size, int LineSpacing,
                      TEllipsisPosition Ellipsis, TXPDrawCaptionFlags Flags, const QFont& Font);

// Skin margins in frame coordinates: Left and Top are widths, Right and Bottom are where the right
// column and the bottom row start.
struct TSkinMargins {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};
void DrawSkinFrame(QPainter& Painter, const QRect& DestRect, const TSkinMargins& Margins,
                   const QRect& SrcRect, bool UseAlpha, const QImage& Bitmap);
void DrawSkinCentered(QPainter& Painter, const QRect& DestRect, const QRect& SrcRect, bool UseAlpha,
                      const QImage& Bitmap);

// Copies Source except the pixels of TransparentColor.
void TransparentCopy(QPainter& Painter, int X, int Y, TColor TransparentColor, int SrcY, int SrcX,
                     const QImage& Source, int Height, int Width);
void TransparentStretchCopy(QPainter& Painter, int X, int Y, TColor TransparentColor, int SrcHeight,
                            int SrcWidth, int SrcTop, int SrcLeft, const QImage& Source, int DestHeight,
                            int DestWidth);
void AlphaBlt(QPainter& Painter, const QRect& Dest, const QImage& Source, QPoint SrcPos);
void AlphaStretchBlt(QPainter& Painter, const QRect& Dest, const QImage& Source, const QRect& Src);
void AlphaBlendConst(QPainter& Painter, const QRect& Dest, const QImage& Source, QPoint SrcPos, int Alpha);
void AlphaStretchBlendConst(QPainter& Painter, const QRect& Dest, const QImage& Source, const QRect& Src,
                            int Alpha);

bool IsGraphicEmpty(const QImage* Graphic);

// Linear gradient, pixel exact: channel = start + R(i × (end − start) / n), n = size − 1.
void DrawGradientRect(QPainter& Painter, const QRect& Rect, TColor StartColor, TColor EndColor,
                      bool Horizontal);
// Four-corner gradient; each corner's k (top-left, top-right, bottom-left, bottom-right) goes from
// LightColor (0) to DarkColor (1).
void DrawBiGradient(QPainter& Painter, const QRect& Rect, TColor LightColor, TColor DarkColor, double Coef11,
                    double Coef12, double Coef21, double Coef22);

class TImgLibManager {
public:
    static void DrawGradient(QPainter& Painter, const QRect& Rect, TColor StartColor, TColor EndColor,
                             bool Horizontal) {
        DrawGradientRect(Painter, Rect, StartColor, EndColor, Horizontal);
    }
    static void DrawBiGradient(QPainter& Painter, const QRect& Rect, TColor LightColor, TColor DarkColor,
                               double Coef11, double Coef12, double Coef21, double Coef22) {
        tessaly::DrawBiGradient(Painter, Rect, LightColor, DarkColor, Coef11, Coef12, Coef21, Coef22);
    }
};

// GDI geometry: a rectangle (Left, Top, Right, Bottom) covers Left..Right−1 and Top..Bottom−1; a
// line omits its end point. Pen and brush as set on the painter (no brush: outline only).
void GdiRectangle(QPainter& Painter, int Left, int Top, int Right, int Bottom);
void GdiLine(QPainter& Painter, int X1, int Y1, int X2, int Y2);
void GdiFrameRect(QPainter& Painter, const QRect& Rect, const QColor& Color);
void GdiFocusRect(QPainter& Painter, const QRect& Rect);

// Source resampled onto Size, the whole source onto the whole target, through a Lanczos kernel of
// three lobes (widened when shrinking), on premultiplied colours so that a transparent pixel lends
// its neighbours no colour. Sharper than bilinear smoothing; a hard edge rings a little. ARGB32; a
// null image for a null source or an empty size.
QImage ResampleLanczos(const QImage& Source, const QSize& Size);

}  // namespace tessaly
