// The library's container panel: seven ways of painting its background, an optional square or
// rounded border, bitmap placement and sizing.
#pragma once

#include <QImage>

#include "ui/ControlBase.h"
#include "ui/XPGraphics.h"

namespace tessaly {

// DrawPanel's switch handles every value. epkBackground also adds three pixels to the content
// margins.
enum TXPExtPanelKind {
    epkBackground,
    epkBitmap,
    epkGradient,
    epkSimple,
    epkWavy,
    epkGradientWithBitmap,
    epkVerticalWavy
};
// gsLeftToRight and gsTopToBottom are plain two-colour gradients. gsTopShadow paints four blended
// rows and then the panel colour.
enum TGradientPanelStyle { gsLeftToRight, gsTopToBottom, gsTopShadow };
// Sets how DrawBitmap sizes the image against the client: natural size, filled both ways, aspect
// kept with the smaller factor, or only the width or only the height fitted with the other side
// scaled by the same factor.
enum TXPGraphicStretching { xgsNone, xgsStandard, xgsProportional, xgsHorizontal, xgsVertical };

// Lightness of row i of n in a wavy panel: falls by 20 across with a ±3 ripple.
int WavyLightness(int L, int i, int n);

// Property setters store a value and repaint, and the fields are read only while painting, so
// setters need no particular order. Subclasses change behaviour through DrawsBitmapItself,
// UsesRegion and CreateRegion.
class TXPCustomExtPanel : public TXPCustomControl {
    Q_OBJECT

public:
    explicit TXPCustomExtPanel(QWidget* Parent = nullptr);

    // When set, it is called instead of all default painting.
    TNotifyEvent OnPaint;

    TXPExtPanelKind GetKind() const { return FKind; }
    void SetKind(TXPExtPanelKind Value);
    TColor GetBeginColor() const { return FBeginColor; }
    void SetBeginColor(TColor Value);
    TColor GetEndColor() const { return FEndColor; }
    void SetEndColor(TColor Value);
    TGradientPanelStyle GetGradientStyle() const { return FGradientStyle; }
    void SetGradientStyle(TGradientPanelStyle Value);
    const QImage& GetBitmap() const { return FBitmap; }
    void SetBitmap(const QImage& Value);
    bool GetBitmapTransparent() const { return FBitmapTransparent; }
    void SetBitmapTransparent(bool Value);
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TTextLayout GetLayout() const { return FLayout; }
    void SetLayout(TTextLayout Value);
    TXPGraphicStretching GetStretching() const { return FStretching; }
    void SetStretching(TXPGraphicStretching Value);
    // The legacy "Stretch" property: true is xgsStandard, false xgsNone.
    void SetStretch(bool Value) { SetStretching(Value ? xgsStandard : xgsNone); }
    TColor GetBorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value);
    bool GetTransparent() const { return FTransparent; }
    void SetTransparent(bool Value);
    int GetAlphaBlendValue() const { return FAlphaBlendValue; }
    void SetAlphaBlendValue(int Value);
    bool GetShowBorder() const { return FShowBorder; }
    void SetShowBorder(bool Value);
    bool GetShowTop() const { return FShowTop; }
    void SetShowTop(bool Value);
    bool GetShowBottom() const { return FShowBottom; }
    void SetShowBottom(bool Value);
    bool GetShowLeft() const { return FShowLeft; }
    void SetShowLeft(bool Value);
    bool GetShowRight() const { return FShowRight; }
    void SetShowRight(bool Value);
    bool GetRoundCorners() const { return FRoundCorners; }
    void SetRoundCorners(bool Value);
    int GetRadius() const { return FRadius; }
    void SetRadius(int Value);
    bool GetUseDefaultColor() const { return FUseDefaultColor; }
    void SetUseDefaultColor(bool Value);
    int GetBorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int Value);
    QString GetCaption() const { return FCaption; }
    void SetCaption(const QString& Value) { FCaption = Value; }
    void BeginUpdate() {}
    void EndUpdate() {}

    bool IsPanelTransparent() const;
    void Loaded() override;
    // Paints the panel as Paint does (for painters other than the widget's own).
    void DrawPanel(QPainter& Painter);

protected:
    // Returning true leaves DrawBitmap painting only the background for the bitmap kinds.
    virtual bool DrawsBitmapItself() { return false; }
    // Returning true masks the widget to CreateRegion on kind changes and on resizes.
    virtual bool UsesRegion() { return false; }
    // The default shape is a rounded rectangle with 2.5-pixel corners.
    virtual QRegion CreateRegion();
    void ColorChanged() override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void UpdateClientMargins();
    void UpdateRegion();
    void DrawGradient(QPainter& Painter);
    void DrawBitmap(QPainter& Painter, bool WithBackground);
    void DrawPanelBorder(QPainter& Painter);
    void InvalidateFor(std::initializer_list<TXPExtPanelKind> Kinds);

    // The defaults give a background-kind panel with no border, transparent, and following the
    // library button colour.
    TXPExtPanelKind FKind = epkBackground;
    TColor FBeginColor = cl3DDkShadow;
    TColor FEndColor = clBtnFace;
    TGradientPanelStyle FGradientStyle = gsTopShadow;
    QImage FBitmap;
    bool FBitmapTransparent = false;
    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlTop;
    TXPGraphicStretching FStretching = xgsNone;
    TColor FBorderColor = cl3DDkShadow;
    bool FTransparent = true;
    // Ranges over 0..255. It tints transparent simple panels and sets the rounded border's alpha;
    // 0 means no tint and an opaque border.
    int FAlphaBlendValue = 0;
    bool FShowBorder = false;
    bool FShowTop = true, FShowBottom = true, FShowLeft = true, FShowRight = true;
    bool FRoundCorners = false;
    // The side of each corner's arc square, so the arc's radius is half of it.
    int FRadius = 0;
    // True while the colour follows clXPBtnFace. It is cleared when the colour is set by hand
    // after loading.
    bool FUseDefaultColor = true;
    // Raised only around the library's own SetColor calls, so ColorChanged can tell them from
    // colours set by hand.
    bool FSettingDefaultColor = false;
    // Never negative. It adds only to the content margins; the border itself is always drawn with
    // a one-pixel pen.
    int FBorderWidth = 0;
    QString FCaption;
};

// A concrete panel that takes the base class's constructors and adds nothing.
class TXPExtPanel : public TXPCustomExtPanel {
    Q_OBJECT

public:
    using TXPCustomExtPanel::TXPCustomExtPanel;
};

// Hatched fill in Color (no fill for solid and clear styles).
void FillHatched(QPainter& Painter, const QRect& Rect, Qt::BrushStyle Style, TColor Color);

}  // namespace tessaly
