/*
 * Paints and configures a container panel widget whose background comes from one of seven kinds
 * chosen by FKind. Each property setter stores its value and repaints. Most setters go through
 * InvalidateFor, so only a panel whose kind reads the value is redrawn at once. Kind and
 * border-width changes also reset the content margins and re-lay out children. paintEvent hands
 * control to OnPaint when one is set, and otherwise to DrawPanel, which paints the chosen
 * background and then DrawPanelBorder on top. FUseDefaultColor and FSettingDefaultColor together
 * let the panel colour follow clXPBtnFace until a colour is set by hand.
 */
#include "ui/XPPanels.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOption>
#include <cmath>

#include "ui/CommonUtils.h"

namespace tessaly {

// Example: L = 200, n = 40, i = 20 gives sin(0) * 3 + 200 - 20 * 20 / 40 = 190. The sine's
// argument steps one radian per row, which makes the ripple. The result is rounded half-to-even
// and clamped to 0..255, so a very dark or very light base colour goes flat at the ends.
int WavyLightness(int L, int i, int n) {
    const double V = std::sin(i - n / 2.0) * 3 + (L - double(i) * 20 / n);
    return std::clamp(static_cast<int>(RoundHalfEven(V)), 0, 255);
}

void FillHatched(QPainter& Painter, const QRect& Rect, Qt::BrushStyle Style, TColor Color) {
    if (Style == Qt::SolidPattern || Style == Qt::NoBrush) return;
    // adjusted(0, 0, 1, 1) makes the fill one pixel wider and taller, so it reaches one pixel past
    // Rect's right and bottom edges.
    Painter.fillRect(Rect.adjusted(0, 0, 1, 1), QBrush(ToQColor(Color), Style));
}

TXPCustomExtPanel::TXPCustomExtPanel(QWidget* Parent) : TXPCustomControl(Parent) {
    // Painting is not declared opaque, because transparent kinds and the rounded border let the
    // parent show through.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    resize(185, 41);
    // Raising FSettingDefaultColor around SetColor keeps ColorChanged from treating the default
    // colour as hand-set and clearing FUseDefaultColor.
    FSettingDefaultColor = true;
    SetColor(clXPBtnFace);
    FSettingDefaultColor = false;
    // Margins depend on FKind and FBorderWidth, so they are set here once from the defaults.
    UpdateClientMargins();
}

bool TXPCustomExtPanel::IsPanelTransparent() const { return FTransparent; }

void TXPCustomExtPanel::Loaded() {
    TXPCustomControl::Loaded();
    // ColorChanged ignores colour changes made while loading. If the panel still follows the
    // default, the library colour is applied again once loading ends.
    if (FUseDefaultColor) {
        FSettingDefaultColor = true;
        SetColor(clXPBtnFace);
        FSettingDefaultColor = false;
    }
}

void TXPCustomExtPanel::ColorChanged() {
    // A colour set by hand after loading stops following the library colour.
    if (!FSettingDefaultColor && !IsLoading()) FUseDefaultColor = false;
    update();
}

void TXPCustomExtPanel::SetUseDefaultColor(bool Value) {
    if (FUseDefaultColor == Value) return;
    FUseDefaultColor = Value;
    // Turning the option off keeps the current colour. Turning it on reapplies clXPBtnFace under
    // the guard flag, so ColorChanged does not clear the option again.
    if (Value) {
        FSettingDefaultColor = true;
        SetColor(clXPBtnFace);
        FSettingDefaultColor = false;
    }
    update();
}

// Repaints only when the current kind is in Kinds. A property the kind never reads changes without
// a repaint, and the new value shows after SetKind repaints.
void TXPCustomExtPanel::InvalidateFor(std::initializer_list<TXPExtPanelKind> Kinds) {
    for (TXPExtPanelKind K : Kinds) {
        if (K == FKind) {
            update();
            return;
        }
    }
}

void TXPCustomExtPanel::UpdateClientMargins() {
    // Example: border width 2 on a background panel gives 5 on every side, which leaves room for
    // the frame DrawPanel paints there. Other kinds use the border width alone.
    const int M = FBorderWidth + (FKind == epkBackground ? 3 : 0);
    setContentsMargins(M, M, M, M);
}

QRegion TXPCustomExtPanel::CreateRegion() {
    QPainterPath Path;
    // The rounded rectangle spans width + 1 by height + 1 with 2.5-pixel corner radii. It is
    // flattened to a polygon because QRegion is built from integer points.
    Path.addRoundedRect(QRectF(0, 0, width() + 1, height() + 1), 2.5, 2.5);
    return QRegion(Path.toFillPolygon().toPolygon());
}

void TXPCustomExtPanel::UpdateRegion() {
    // A subclass that returns true from UsesRegion gets the widget masked to CreateRegion. The
    // base class returns false, so it clears any mask.
    if (UsesRegion())
        setMask(CreateRegion());
    else
        clearMask();
}

void TXPCustomExtPanel::SetKind(TXPExtPanelKind Value) {
    if (FKind == Value) return;
    FKind = Value;
    UpdateRegion();
    // Margins are updated before AlignControls, so children are laid out in the new contents
    // rectangle.
    UpdateClientMargins();
    AlignControls(this);
    update();
}

// Gradient colours and style feed DrawGradient, which only epkGradient and epkGradientWithBitmap
// call, so other kinds skip the repaint.
void TXPCustomExtPanel::SetBeginColor(TColor Value) {
    if (FBeginColor == Value) return;
    FBeginColor = Value;
    InvalidateFor({epkGradient, epkGradientWithBitmap});
}

void TXPCustomExtPanel::SetEndColor(TColor Value) {
    if (FEndColor == Value) return;
    FEndColor = Value;
    InvalidateFor({epkGradient, epkGradientWithBitmap});
}

void TXPCustomExtPanel::SetGradientStyle(TGradientPanelStyle Value) {
    if (FGradientStyle == Value) return;
    FGradientStyle = Value;
    InvalidateFor({epkGradient, epkGradientWithBitmap});
}

void TXPCustomExtPanel::SetBitmap(const QImage& Value) {
    // The image is stored as premultiplied ARGB. Because there is no equality check, setting it
    // always repaints, even for kinds that never draw it.
    FBitmap = Value.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    update();
}

void TXPCustomExtPanel::SetBitmapTransparent(bool Value) {
    if (FBitmapTransparent == Value) return;
    FBitmapTransparent = Value;
    // Bitmap placement settings repaint only the kinds that call DrawBitmap.
    InvalidateFor({epkBitmap, epkGradientWithBitmap});
}

void TXPCustomExtPanel::SetAlignment(TAlignment Value) {
    if (FAlignment == Value) return;
    FAlignment = Value;
    InvalidateFor({epkBitmap, epkGradientWithBitmap});
}

void TXPCustomExtPanel::SetLayout(TTextLayout Value) {
    if (FLayout == Value) return;
    FLayout = Value;
    InvalidateFor({epkBitmap, epkGradientWithBitmap});
}

void TXPCustomExtPanel::SetStretching(TXPGraphicStretching Value) {
    if (FStretching == Value) return;
    FStretching = Value;
    InvalidateFor({epkBitmap, epkGradientWithBitmap});
}

void TXPCustomExtPanel::SetBorderColor(TColor Value) {
    if (FBorderColor == Value) return;
    FBorderColor = Value;
    // Border colour, sides, corners and radius repaint at once only for epkSimple. Other kinds
    // pick up the new value on their next repaint.
    InvalidateFor({epkSimple});
}

void TXPCustomExtPanel::SetTransparent(bool Value) {
    if (FTransparent == Value) return;
    FTransparent = Value;
    update();
}

void TXPCustomExtPanel::SetAlphaBlendValue(int Value) {
    // The value is clamped before the comparison, so 300 is stored as 255 and repaints only if 255
    // was not already set.
    Value = std::clamp(Value, 0, 255);
    if (FAlphaBlendValue == Value) return;
    FAlphaBlendValue = Value;
    update();
}

void TXPCustomExtPanel::SetShowBorder(bool Value) {
    if (FShowBorder == Value) return;
    FShowBorder = Value;
    InvalidateFor({epkSimple});
}

void TXPCustomExtPanel::SetShowTop(bool Value) {
    if (FShowTop == Value) return;
    FShowTop = Value;
    update();
}

void TXPCustomExtPanel::SetShowBottom(bool Value) {
    if (FShowBottom == Value) return;
    FShowBottom = Value;
    InvalidateFor({epkSimple});
}

void TXPCustomExtPanel::SetShowLeft(bool Value) {
    if (FShowLeft == Value) return;
    FShowLeft = Value;
    InvalidateFor({epkSimple});
}

void TXPCustomExtPanel::SetShowRight(bool Value) {
    if (FShowRight == Value) return;
    FShowRight = Value;
    InvalidateFor({epkSimple});
}

void TXPCustomExtPanel::SetRoundCorners(bool Value) {
    if (FRoundCorners == Value) return;
    FRoundCorners = Value;
    InvalidateFor({epkSimple});
}

void TXPCustomExtPanel::SetRadius(int Value) {
    if (FRadius == Value) return;
    FRadius = Value;
    InvalidateFor({epkSimple});
}

void TXPCustomExtPanel::SetBorderWidth(int Value) {
    if (FBorderWidth == Value) return;
    // A negative width is stored as 0.
    FBorderWidth = std::max(0, Value);
    UpdateClientMargins();
    AlignControls(this);
    update();
}

void TXPCustomExtPanel::resizeEvent(QResizeEvent* Event) {
    // The region depends on the size, so a subclass that uses one gets it rebuilt on every resize.
    if (UsesRegion()) UpdateRegion();
    QWidget::resizeEvent(Event);
}

void TXPCustomExtPanel::paintEvent(QPaintEvent*) {
    // A set OnPaint handler replaces all painting, border included. The handler must draw the
    // panel itself, for example through DrawPanel.
    if (OnPaint) {
        OnPaint(this);
        return;
    }
    QPainter Painter(this);
    DrawPanel(Painter);
}

void TXPCustomExtPanel::DrawPanel(QPainter& Painter) {
    const int W = width(), H = height();
    const QRect Client = rect();
    switch (FKind) {
        case epkBackground:
            // Look mode 1 draws a fixed-colour frame: a two-pixel outer outline, a shaded inset
            // ring and an inner fill from (4, 4). None of it uses the panel colour.
            if (XPLookMode() == 1) {
                Painter.save();
                Painter.setBrush(Qt::NoBrush);
                Painter.setPen(ToQColor(0xF7F7FF));
                GdiRectangle(Painter, 0, 0, W, H);
                GdiRectangle(Painter, 1, 1, W - 1, H - 1);
                Painter.setPen(ToQColor(0x9C9FA0));
                GdiLine(Painter, 2, 2, W - 2, 2);
                GdiLine(Painter, 2, H - 3, W - 2, H - 3);
                Painter.setPen(ToQColor(0xB8BABB));
                GdiLine(Painter, 2, 3, 2, H - 3);
                GdiLine(Painter, W - 3, 3, W - 3, H - 3);
                Painter.setPen(ToQColor(0xFFFFFF));
                GdiLine(Painter, 3, H - 4, 3, 3);
                GdiLine(Painter, 3, 3, W - 3, 3);
                Painter.setPen(ToQColor(0xD8D8D8));
                GdiLine(Painter, W - 4, 4, W - 4, H - 4);
                GdiLine(Painter, W - 4, H - 4, 3, H - 4);
                Painter.fillRect(QRect(4, 4, W - 7, H - 7), ToQColor(0xD8E9EC));
                Painter.restore();
            } else if (XPLookMode() == 0) {
                // Look mode 0 draws a classic raised button edge filled with the palette's button
                // brush.
                qDrawWinButton(&Painter, Client, palette(), false, &palette().button());
            } else {
                // Any other look mode fills with the window colour and lets the style draw its
                // tab-widget frame.
                Painter.fillRect(Client, palette().window());
                QStyleOptionTabWidgetFrame Option;
                Option.initFrom(this);
                Option.rect = Client;
                style()->drawPrimitive(QStyle::PE_FrameTabWidget, &Option, &Painter, this);
            }
            break;
        case epkBitmap:
            DrawBitmap(Painter, true);
            break;
        case epkGradient:
            DrawGradient(Painter);
            break;
        case epkSimple:
            // An opaque panel fills with its colour. A transparent one copies the parent's
            // background and then tints it with the colour at FAlphaBlendValue / 255 opacity; 128
            // gives about 0.5, and 0 leaves the parent untinted.
            if (!IsPanelTransparent()) {
                Painter.fillRect(Client, ToQColor(GetColor()));
            } else {
                DrawParentBackground(this, Painter, nullptr);
                if (FAlphaBlendValue != 0) {
                    Painter.save();
                    Painter.setOpacity(FAlphaBlendValue / 255.0);
                    Painter.fillRect(Client, ToQColor(GetColor()));
                    Painter.restore();
                }
            }
            break;
        case epkWavy:
        case epkVerticalWavy: {
            // Only lightness varies. The colour is split once into hue, saturation and lightness,
            // and each row (epkWavy) or column (epkVerticalWavy) becomes a one-pixel strip whose
            // lightness WavyLightness takes from its index.
            int Hue = 0, Sat = 0, Light = 0;
            RGBToHLS(GetColor(), Hue, Sat, Light);
            const bool Rows = FKind == epkWavy;
            const int n = Rows ? H : W;
            for (int i = 0; i < n; ++i) {
                const QColor C = ToQColor(HLSToRGB(Hue, Sat, WavyLightness(Light, i, n)));
                Painter.fillRect(Rows ? QRect(0, i, W, 1) : QRect(i, 0, 1, H), C);
            }
            break;
        }
        case epkGradientWithBitmap:
            // The gradient goes down first and the bitmap is drawn without its own background, so
            // the gradient shows around it and through its keyed pixels.
            DrawGradient(Painter);
            DrawBitmap(Painter, false);
            break;
    }
    // The border is drawn for every kind, on top of whatever that kind painted.
    DrawPanelBorder(Painter);
}

void TXPCustomExtPanel::DrawGradient(QPainter& Painter) {
    if (FGradientStyle != gsTopShadow) {
        // Left-to-right and top-to-bottom both go to DrawGradientRect; its last argument selects
        // the horizontal direction.
        DrawGradientRect(Painter, rect(), FBeginColor, FEndColor, FGradientStyle == gsLeftToRight);
        return;
    }
    // The top-shadow style paints four one-pixel rows blended between the begin and end colours
    // with these factors. It then fills everything from row 4 down with the panel colour.
    static constexpr double Factors[4] = {0, 0.6, 0.8, 0.95};
    for (int Row = 0; Row < 4; ++Row)
        Painter.fillRect(QRect(0, Row, width(), 1),
                         ToQColor(BlendColors(FBeginColor, FEndColor, Factors[Row])));
    Painter.fillRect(QRect(0, 4, width(), height() - 4), ToQColor(GetColor()));
}

void TXPCustomExtPanel::DrawBitmap(QPainter& Painter, bool WithBackground) {
    // The parent background is copied only when this call owns the background. In
    // epkGradientWithBitmap the gradient is already there.
    if (WithBackground && IsPanelTransparent()) DrawParentBackground(this, Painter, nullptr);
    const int CW = width(), CH = height();
    // With no image, or when a subclass draws the image itself, only the background is painted.
    if (IsGraphicEmpty(&FBitmap) || DrawsBitmapItself()) {
        if (WithBackground && !IsPanelTransparent()) Painter.fillRect(rect(), ToQColor(GetColor()));
        return;
    }
    const int BW = FBitmap.width(), BH = FBitmap.height();
    // Example: a 200×100 client with a 50×40 bitmap gives Fx = 4 and Fy = 2.5. Proportional uses
    // 2.5 and gets 125×100, horizontal gets 200×160, vertical gets 125×100, and standard fills
    // 200×100.
    const double Fx = double(CW) / BW, Fy = double(CH) / BH;
    int W = BW, H = BH;
    switch (FStretching) {
        case xgsNone:
            break;
        case xgsStandard:
            W = CW, H = CH;
            break;
        case xgsProportional: {
            const double F = std::min(Fx, Fy);
            W = static_cast<int>(BW * F);
            H = static_cast<int>(BH * F);
            break;
        }
        case xgsHorizontal:
            W = CW, H = static_cast<int>(BH * Fx);
            break;
        case xgsVertical:
            W = static_cast<int>(BW * Fy), H = CH;
            break;
    }
    // Any alignment other than left or right justify centres the image, and any layout other than
    // top or centre puts it at the bottom. An image larger than the client gets a negative X or Y
    // and is cut off by the widget edges.
    const int X = FAlignment == taLeftJustify ? 0 : FAlignment == taRightJustify ? CW - W : (CW - W) / 2;
    const int Y = FLayout == tlTop ? 0 : FLayout == tlCenter ? (CH - H) / 2 : CH - H;
    const QRect Image(X, Y, W, H);
    // For an opaque bitmap, a clip built from the image rectangle is set around the colour fill
    // and removed afterwards. A transparent bitmap gets the fill across the whole panel, so its
    // keyed pixels show the panel colour.
    if (WithBackground && !IsPanelTransparent()) {
        TSavedClip Saved;
        if (!FBitmapTransparent) ClipToRect(Painter, Image, Saved, true);
        Painter.fillRect(rect(), ToQColor(GetColor()));
        if (!FBitmapTransparent) RestoreClip(Painter, Saved);
    }
    // The top-left pixel is the transparent key colour. It is read even when the bitmap is opaque.
    const TColor Key = FromQColor(QColor::fromRgb(FBitmap.pixel(0, 0)));
    // Every stretching mode draws into the computed rectangle; xgsNone draws the image at natural
    // size at (X, Y).
    if (FStretching != xgsNone) {
        if (FBitmapTransparent)
            TransparentStretchCopy(Painter, X, Y, Key, BH, BW, 0, 0, FBitmap, H, W);
        else
            Painter.drawImage(Image, FBitmap);
    } else {
        if (FBitmapTransparent)
            TransparentCopy(Painter, X, Y, Key, 0, 0, FBitmap, BH, BW);
        else
            Painter.drawImage(QPoint(X, Y), FBitmap);
    }
}

void TXPCustomExtPanel::DrawPanelBorder(QPainter& Painter) {
    if (!FShowBorder) return;
    const QRect R = rect();
    // Rt and B are one past the last column and row, so the square border puts its right and
    // bottom sides at Rt - 1 and B - 1.
    const int L = R.left(), T = R.top(), Rt = R.left() + R.width(), B = R.top() + R.height();
    Painter.save();
    if (!FRoundCorners) {
        Painter.setPen(QPen(ToQColor(FBorderColor), 1));
        if (FShowTop) GdiLine(Painter, L, T, Rt, T);
        if (FShowBottom) GdiLine(Painter, L, B - 1, Rt, B - 1);
        if (FShowLeft) GdiLine(Painter, L, T, L, B);
        if (FShowRight) GdiLine(Painter, Rt - 1, T, Rt - 1, B);
    } else {
        QColor C = ToQColor(FBorderColor);
        // An alpha of 0 means no blending here, so the rounded border is drawn fully opaque.
        C.setAlpha(FAlphaBlendValue == 0 ? 255 : FAlphaBlendValue);
        Painter.setRenderHint(QPainter::Antialiasing, true);
        Painter.setPen(QPen(C, 1));
        Painter.setBrush(Qt::NoBrush);
        // FRadius is the side of each corner's arc square, so the arc's radius is Half. Example:
        // FRadius 8 on a 100-pixel-wide panel puts the top-left arc in (0, 0, 8, 8) and the
        // top-right arc in (91, 0, 8, 8), and the top side runs from x 4 to 95.
        const double Rd = FRadius, Half = FRadius / 2.0, Right = Rt - 1, Bottom = B - 1;
        // A corner is an arc only where both its sides show; sides run between the arcs.
        const bool TL = FShowTop && FShowLeft, TR = FShowTop && FShowRight;
        const bool BR = FShowBottom && FShowRight, BL = FShowBottom && FShowLeft;
        QPainterPath Path;
        // Each arc starts at the given angle, in Qt's counter-clockwise degrees, and sweeps 90
        // degrees clockwise; the top-left arc runs from the left point to the top point.
        auto Arc = [&](bool Show, double X, double Y, double Start) {
            if (!Show) return;
            Path.arcMoveTo(QRectF(X, Y, Rd, Rd), Start);
            Path.arcTo(QRectF(X, Y, Rd, Rd), Start, -90);
        };
        Arc(TL, L, T, 180);
        Arc(TR, Right - Rd, T, 90);
        Arc(BR, Right - Rd, Bottom - Rd, 0);
        Arc(BL, L, Bottom - Rd, 270);
        auto Side = [&](bool Show, QPointF From, QPointF To) {
            if (!Show) return;
            Path.moveTo(From);
            Path.lineTo(To);
        };
        // A side is shortened by Half only at a corner that has an arc; otherwise it runs to the
        // rectangle's corner.
        Side(FShowTop, QPointF(TL ? L + Half : L, T), QPointF(TR ? Right - Half : Right, T));
        Side(FShowRight, QPointF(Right, TR ? T + Half : T), QPointF(Right, BR ? Bottom - Half : Bottom));
        Side(FShowBottom, QPointF(BR ? Right - Half : Right, Bottom), QPointF(BL ? L + Half : L, Bottom));
        Side(FShowLeft, QPointF(L, BL ? Bottom - Half : Bottom), QPointF(L, TL ? T + Half : T));
        Painter.drawPath(Path);
    }
    Painter.restore();
}

}  // namespace tessaly
