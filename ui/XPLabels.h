// A label with a glyph beside its text, hot tracking, link behaviour, vertical text, its own
// disabled look and a hint that reveals a caption too long for it.
#pragma once

#include <QFont>
#include <QImage>
#include <QPointer>
#include <functional>

#include "ui/ControlBase.h"
#include "ui/XPGraphics.h"

namespace tessaly {

// xlsNavigate, xlsNavigateInNewWindow and xlsOpenExternally each have a hook declared below;
// xlsCustom has none.
enum TXPLinkStyle { xlsCustom, xlsNavigate, xlsNavigateInNewWindow, xlsOpenExternally };
enum TXPGlyphLayout { xglLeft, xglRight };
enum TXPTextOrientation { xtoDefault, xtoVertical, xtoVerticalClockwise };

// Hot-tracking settings grouped so that SetHotTrack replaces them as one value; each of the three
// Track flags starts false.
struct TXPHotTrack {
    bool TrackFontColor = false;
    TColor HotFontColor = clHotLight;
    bool TrackFontStyle = false;
    bool HotUnderline = true;  // the hot font style: underlined
    bool TrackCursor = false;
    Qt::CursorShape HotCursor = Qt::PointingHandCursor;
};

// Navigation hooks for xlsNavigate and xlsNavigateInNewWindow; unset by default.
extern std::function<void(const QString&)> XPLabelNavigateHook;
extern std::function<void(const QString&)> XPLabelNavigateInNewWindowHook;
// Opens an address for xlsOpenExternally (the desktop's handler by default; replaceable in tests).
extern std::function<void(const QString&)> XPLabelOpenExternallyHook;

// Base label class; most settings live in private F fields behind a Get/Set pair, while
// LinkAddress, LinkStyle and RevealCaptionInHint are plain public fields with no setter.
class TXPCustomLabel : public TXPCustomControl {
    Q_OBJECT

public:
    explicit TXPCustomLabel(QWidget* Parent = nullptr);
    ~TXPCustomLabel() override;

    TNotifyEvent OnClick;

    QString GetCaption() const { return FCaption; }
    void SetCaption(const QString& Value);
    const QImage& GetGlyph() const { return FGlyph; }
    void SetGlyph(const QImage& Value);
    // There is no public setter, so only the class's own members can change FGlyphDisabled.
    const QImage& GetGlyphDisabled() const { return FGlyphDisabled; }
    TXPGlyphLayout GetGlyphLayout() const { return FGlyphLayout; }
    void SetGlyphLayout(TXPGlyphLayout Value);
    TXPHotTrack GetHotTrack() const { return FHotTrack; }
    void SetHotTrack(const TXPHotTrack& Value);
    // Plain data members, so assigning to them runs no setter and by itself triggers no repaint or
    // other reaction.
    QString LinkAddress;
    TXPLinkStyle LinkStyle = xlsCustom;
    TXPTextOrientation GetOrientation() const { return FOrientation; }
    void SetOrientation(TXPTextOrientation Value);
    bool GetSunkenDisabled() const { return FSunkenDisabled; }
    void SetSunkenDisabled(bool Value);
    bool RevealCaptionInHint = false;
    bool GetAutoSize() const { return FAutoSize; }
    void SetAutoSize(bool Value);
    bool GetWordWrap() const { return FWordWrap; }
    void SetWordWrap(bool Value);
    bool GetShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool Value);
    TAlignment GetAlignment() const { return FAlignment; }
    void SetAlignment(TAlignment Value);
    TTextLayout GetLayout() const { return FLayout; }
    void SetLayout(TTextLayout Value);
    TEllipsisPosition GetEllipsisPosition() const { return FEllipsis; }
    void SetEllipsisPosition(TEllipsisPosition Value);
    TColor GetFontColor() const { return FFontColor; }
    void SetFontColor(TColor Value);

    void Loaded() override;
    void ChangeScale(int M, int D) override;
    // Virtual, so a derived label can supply its own link handling.
    virtual void NavigateLink();
    void Click();
    void AdjustBounds();
    // What a label with these settings needs at width AWidth.
    static QSize CalculateAutoSize(const QString& ACaption, int AWidth, const QFont& AFont, bool AWordWrap,
                                   bool ASmoothDraw, TEllipsisPosition AEllipsisPosition,
                                   TXPTextOrientation AOrientation, bool AShowAccelChar, bool ASunkenDisabled,
                                   const QImage& AGlyph, int AScaleM, int AScaleD);
    TXPDrawCaptionFlags CaptionFlags() const;
    int ScaleM() const { return FScaleM; }
    int ScaleD() const { return FScaleD; }
    // FRevealHint is a QPointer, so this turns false by itself once the hint widget is destroyed,
    // even if FreeRevealHint never ran.
    bool RevealHintShown() const { return FRevealHint != nullptr; }
    // The colour the caption is drawn in (clBtnFace when disabled without the engraved look).
    TColor TextColor() const;

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;

private:
    void RebuildDisabledGlyph();
    QSize GlyphSize() const;
    void FreeRevealHint();

    QString FCaption;
    QImage FGlyph, FGlyphDisabled;
    TXPGlyphLayout FGlyphLayout = xglLeft;
    TXPHotTrack FHotTrack;
    TXPTextOrientation FOrientation = xtoDefault;
    // Defaults: engraved disabled look, auto-sizing and accelerator characters on, word wrap off,
    // left-justified, top layout and no ellipsis.
    bool FSunkenDisabled = true;
    bool FAutoSize = true;
    bool FWordWrap = false;
    bool FShowAccelChar = true;
    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlTop;
    TEllipsisPosition FEllipsis = epNone;
    TColor FFontColor = clWindowText;
    bool FInternalHotTrack = false;
    TColor FOrigFontColor = clWindowText;
    bool FOrigUnderline = false;
    QCursor FOrigCursor;
    // The QPointer does not own the hint widget; it only reads null after that widget is deleted.
    QPointer<QWidget> FRevealHint;
    // Both start at 1, a ratio of one.
    int FScaleM = 1, FScaleD = 1;
    bool FAdjusting = false;
};

// Adds nothing of its own: it inherits the constructors through using and keeps all of
// TXPCustomLabel's behaviour, while Q_OBJECT gives it its own meta-object class name.
class TXPLabel : public TXPCustomLabel {
    Q_OBJECT

public:
    using TXPCustomLabel::TXPCustomLabel;
};

}  // namespace tessaly
