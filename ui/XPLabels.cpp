/*
 * A label that draws its caption, and an optional glyph, through DrawXPCaption. It can size itself
 * to its content, hot-track the mouse by changing colour, underline and cursor, act as a link
 * through replaceable navigation hooks, and show its whole caption in a hint window when it is too
 * narrow. Most setters store the value, call AdjustBounds and repaint. Hot-tracking sets
 * FInternalHotTrack around its own changes so that changeEvent and SetFontColor do not record the
 * hot values as the originals that leave restores.
 */
#include "ui/XPLabels.h"

#include <QDesktopServices>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

#include "ui/CommonUtils.h"

namespace tessaly {

// These two hooks start empty, so the matching link styles do nothing until a handler is assigned;
// opening externally defaults to the desktop services, after QUrl::fromUserInput turns the text
// into a URL.
std::function<void(const QString&)> XPLabelNavigateHook;
std::function<void(const QString&)> XPLabelNavigateInNewWindowHook;
std::function<void(const QString&)> XPLabelOpenExternallyHook = [](const QString& Address) {
    QDesktopServices::openUrl(QUrl::fromUserInput(Address));
};

namespace {

// Shows the whole caption over a label too narrow for it.
class TLabelHintWindow : public QWidget {
    Q_OBJECT

public:
    // Parented to the label with the tool-tip window flag, so it floats above other windows and is
    // destroyed with the label.
    TLabelHintWindow(TXPCustomLabel* Label, int BorderWidth)
        : QWidget(Label, Qt::ToolTip), ALabel(Label), BorderWidth(BorderWidth) {}
    TXPCustomLabel* ALabel;
    int BorderWidth;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter P(this);
        P.fillRect(rect(), palette().toolTipBase());
        P.setPen(palette().toolTipText().color());
        P.drawRect(rect().adjusted(0, 0, -1, -1));
        // The text is inset only on the left and top; enterEvent sizes the window to the measured
        // text plus 4.
        const QRect R = rect().adjusted(BorderWidth, BorderWidth, 0, 0);
        DrawXPCaption(P, R, ALabel->GetCaption(), ALabel->font(), ALabel->GetFontColor(),
                      ALabel->GetAlignment(), ALabel->GetLayout(), ALabel->GetWordWrap() ? dcfMultiline : 0,
                      epNone, 100);
    }
};

}  // namespace

TXPCustomLabel::TXPCustomLabel(QWidget* Parent) : TXPCustomControl(Parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);  // transparent
    // The cursor and underline in place before any hot-tracking are kept here so that leaveEvent
    // can restore them.
    FOrigCursor = cursor();
    FOrigUnderline = font().underline();
}

TXPCustomLabel::~TXPCustomLabel() { FreeRevealHint(); }

// The engraved look applies only while disabled. Smooth text and the custom underline apply only
// while enabled.
TXPDrawCaptionFlags TXPCustomLabel::CaptionFlags() const {
    TXPDrawCaptionFlags F = 0;
    if (!GetEnabled() && FSunkenDisabled) F |= dcfSunkenDisabled;
    if (FWordWrap) F |= dcfMultiline;
    if (!FShowAccelChar) F |= dcfNoPrefix;
    if (GetSmoothDraw() && GetEnabled()) F |= dcfSmoothText | dcfCustomUnderline;
    if (FOrientation == xtoVertical) F |= dcfVertical;
    if (FOrientation == xtoVerticalClockwise) F |= dcfVertical | dcfVertClockwise;
    return F;
}

TColor TXPCustomLabel::TextColor() const {
    // A disabled label without the engraved look draws its text in the button-face colour.
    return (!GetEnabled() && !FSunkenDisabled) ? clBtnFace : FFontColor;
}

QSize TXPCustomLabel::GlyphSize() const {
    if (IsGraphicEmpty(&FGlyph)) return {};
    // The glyph is scaled by the ratio ChangeScale has built up. Example: 16 pixels at 3/2 gives
    // 24.
    return QSize(MulDiv(FGlyph.width(), FScaleM, FScaleD), MulDiv(FGlyph.height(), FScaleM, FScaleD));
}

void TXPCustomLabel::SetCaption(const QString& Value) {
    if (FCaption == Value) return;
    FCaption = Value;
    AdjustBounds();
    update();
}

void TXPCustomLabel::SetGlyph(const QImage& Value) {
    FGlyph = Value.isNull() ? QImage() : Value.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    RebuildDisabledGlyph();
    AdjustBounds();
    update();
}

void TXPCustomLabel::RebuildDisabledGlyph() {
    FGlyphDisabled = FGlyph;
    if (FGlyphDisabled.isNull()) return;
    // The disabled copy is converted to non-premultiplied ARGB32 first. It is then grayscaled for
    // the engraved look, or lightened otherwise.
    FGlyphDisabled = FGlyphDisabled.convertToFormat(QImage::Format_ARGB32);
    if (FSunkenDisabled)
        ToGrayscale(FGlyphDisabled);
    else
        LightenBitmap(FGlyphDisabled);
}

void TXPCustomLabel::SetGlyphLayout(TXPGlyphLayout Value) {
    if (FGlyphLayout == Value) return;
    FGlyphLayout = Value;
    AdjustBounds();
    update();
}

void TXPCustomLabel::SetHotTrack(const TXPHotTrack& Value) {
    FHotTrack = Value;
    update();
}

void TXPCustomLabel::SetOrientation(TXPTextOrientation Value) {
    if (FOrientation == Value) return;
    const bool WasVertical = FOrientation != xtoDefault, IsVertical = Value != xtoDefault;
    FOrientation = Value;
    // Only a switch between horizontal and vertical swaps width and height; switching between the
    // two vertical directions keeps the size, and nothing is swapped while loading.
    if (WasVertical != IsVertical && !IsLoading()) setGeometry(x(), y(), height(), width());
    AdjustBounds();
    update();
}

void TXPCustomLabel::SetSunkenDisabled(bool Value) {
    if (FSunkenDisabled == Value) return;
    FSunkenDisabled = Value;
    AdjustBounds();
    update();
}

void TXPCustomLabel::SetAutoSize(bool Value) {
    if (FAutoSize == Value) return;
    FAutoSize = Value;
    AdjustBounds();
}

void TXPCustomLabel::SetWordWrap(bool Value) {
    if (FWordWrap == Value) return;
    FWordWrap = Value;
    AdjustBounds();
    update();
}

void TXPCustomLabel::SetShowAccelChar(bool Value) {
    if (FShowAccelChar == Value) return;
    FShowAccelChar = Value;
    AdjustBounds();
    update();
}

void TXPCustomLabel::SetAlignment(TAlignment Value) {
    if (FAlignment == Value) return;
    FAlignment = Value;
    update();
}

void TXPCustomLabel::SetLayout(TTextLayout Value) {
    if (FLayout == Value) return;
    FLayout = Value;
    update();
}

void TXPCustomLabel::SetEllipsisPosition(TEllipsisPosition Value) {
    if (FEllipsis == Value) return;
    FEllipsis = Value;
    update();
}

void TXPCustomLabel::SetFontColor(TColor Value) {
    FFontColor = Value;
    // Changes made during hot-tracking leave FOrigFontColor alone, so leaveEvent can restore the
    // colour the user last set.
    if (!FInternalHotTrack) FOrigFontColor = Value;
    update();
}

void TXPCustomLabel::Loaded() {
    TXPCustomControl::Loaded();
    // AdjustBounds returns early while loading, so the size is computed here once all properties
    // are in.
    RebuildDisabledGlyph();
    AdjustBounds();
}

void TXPCustomLabel::ChangeScale(int M, int D) {
    TXPCustomControl::ChangeScale(M, D);
    // The factors multiply up. Example: scaling by 2/1 and then by 3/2 gives 6/2.
    FScaleM *= M;
    FScaleD *= D;
}

QSize TXPCustomLabel::CalculateAutoSize(const QString& ACaption, int AWidth, const QFont& AFont,
                                        bool AWordWrap, bool ASmoothDraw, TEllipsisPosition AEllipsisPosition,
                                        TXPTextOrientation AOrientation, bool AShowAccelChar,
                                        bool ASunkenDisabled, const QImage& AGlyph, int AScaleM,
                                        int AScaleD) {
    // The same flags as CaptionFlags, without the ones that depend on the enabled state.
    TXPDrawCaptionFlags F = 0;
    if (AWordWrap) F |= dcfMultiline;
    if (!AShowAccelChar) F |= dcfNoPrefix;
    if (ASmoothDraw) F |= dcfSmoothText;
    if (ASunkenDisabled) F |= 0;  // the engraved look does not change the size
    if (AOrientation == xtoVertical) F |= dcfVertical;
    if (AOrientation == xtoVerticalClockwise) F |= dcfVertical | dcfVertClockwise;
    QSize Size;
    MeasureXPCaption(QRect(0, 0, AWidth, 0), ACaption.isEmpty() ? QString() : ACaption, Size, 100,
                     AEllipsisPosition, F, AFont);
    // For horizontal text the glyph and a 3-pixel gap sit beside the text. Example: text 50×13
    // with a 16×16 glyph at scale 1/1 gives 69×16.
    if (!IsGraphicEmpty(&AGlyph)) {
        const int GW = MulDiv(AGlyph.width(), AScaleM, AScaleD),
                  GH = MulDiv(AGlyph.height(), AScaleM, AScaleD);
        if (AOrientation == xtoDefault)
            Size = QSize(Size.width() + GW + 3, std::max(Size.height(), GH));
        else
            Size = QSize(std::max(Size.width(), GW), Size.height() + GW + 3);
    }
    return Size;
}

void TXPCustomLabel::AdjustBounds() {
    // FAdjusting stops the re-entry that happens when setGeometry triggers resizeEvent, which
    // calls back here.
    if (IsLoading() || !FAutoSize || FAdjusting) return;
    const QSize S =
        CalculateAutoSize(FCaption, width(), font(), FWordWrap, GetSmoothDraw(), FEllipsis, FOrientation,
                          FShowAccelChar, FSunkenDisabled, FGlyph, FScaleM, FScaleD);
    int X = x();
    // Right-justified labels keep their right edge. Example: width 100 shrinking to 60 moves X
    // right by 40.
    if (FAlignment == taRightJustify) X += width() - S.width();
    int W = S.width(), H = S.height();
    // An aligned label keeps the dimension its alignment controls and auto-sizes only the other
    // one.
    switch (GetAlign()) {
        case alTop:
        case alBottom:
            W = width();
            break;
        case alLeft:
        case alRight:
            H = height();
            break;
        case alClient:
        case alCustom:
            W = width(), H = height();
            break;
        default:
            break;
    }
    FAdjusting = true;
    setGeometry(X, y(), W, H);
    FAdjusting = false;
}

void TXPCustomLabel::paintEvent(QPaintEvent*) {
    QPainter P(this);
    QRect TextRect = rect();
    // The emptiness test is made on FGlyph, while the image drawn is the disabled copy when
    // disabled.
    const QImage& Glyph = GetEnabled() ? FGlyph : FGlyphDisabled;
    if (!IsGraphicEmpty(&FGlyph)) {
        const QSize G = GlyphSize();
        QRect Box;
        const bool Left = FGlyphLayout == xglLeft;
        // The glyph is kept 3 pixels from the text, matching CalculateAutoSize. In vertical modes,
        // Layout moves the glyph across the width, not down the height. Example: horizontal, left
        // glyph 16 high, centred in a label 30 high: the glyph sits at y 7.
        switch (FOrientation) {
            case xtoDefault:
                Box = QRect(Left ? 0 : width() - G.width(), 0, G.width(), G.height());
                if (Left)
                    TextRect.setLeft(G.width() + 3);
                else
                    TextRect.setRight(TextRect.right() - G.width() - 3);
                if (FLayout == tlCenter) Box.translate(0, (height() - G.height()) / 2);
                if (FLayout == tlBottom) Box.translate(0, height() - G.height());
                break;
            case xtoVertical:
                Box = Left ? QRect(0, height() - G.height(), G.width(), G.height())
                           : QRect(0, 0, G.width(), G.height());
                if (Left)
                    TextRect.setBottom(TextRect.bottom() - G.height() - 3);
                else
                    TextRect.setTop(G.height() + 3);
                if (FLayout == tlCenter) Box.translate((width() - G.width()) / 2, 0);
                if (FLayout == tlBottom) Box.translate(width() - G.width(), 0);
                break;
            case xtoVerticalClockwise:
                Box = Left ? QRect(width() - G.width(), 0, G.width(), G.height())
                           : QRect(width() - G.width(), height() - G.height(), G.width(), G.height());
                if (Left)
                    TextRect.setTop(G.height() + 3);
                else
                    TextRect.setBottom(TextRect.bottom() - G.height() - 3);
                if (FLayout == tlCenter) Box.translate(-(width() - G.width()) / 2, 0);
                if (FLayout == tlBottom) Box.translate(-(width() - G.width()), 0);
                break;
        }
        // The box holds the scaled glyph size, which can differ from the image, so smooth scaling
        // is switched on.
        P.setRenderHint(QPainter::SmoothPixmapTransform, true);
        P.drawImage(Box, Glyph);
    }
    DrawXPCaption(P, TextRect, FCaption, font(), TextColor(), FAlignment, FLayout, CaptionFlags(), FEllipsis,
                  100);
}

void TXPCustomLabel::Click() {
    if (OnClick) OnClick(this);
    // OnClick fires first. Click skips NavigateLink for the custom style, so OnClick fires once.
    if (LinkStyle != xlsCustom) NavigateLink();
}

void TXPCustomLabel::NavigateLink() {
    // With no address nothing happens, even for the custom style.
    if (LinkAddress.isEmpty()) return;
    switch (LinkStyle) {
        case xlsCustom:
            if (OnClick) OnClick(this);
            break;
        case xlsNavigate:
            if (XPLabelNavigateHook) XPLabelNavigateHook(LinkAddress);
            break;
        case xlsNavigateInNewWindow:
            if (XPLabelNavigateInNewWindowHook) XPLabelNavigateInNewWindowHook(LinkAddress);
            break;
        case xlsOpenExternally:
            if (XPLabelOpenExternallyHook) XPLabelOpenExternallyHook(LinkAddress);
            break;
    }
}

void TXPCustomLabel::mouseReleaseEvent(QMouseEvent* Event) {
    // Only a left-button release inside the label counts as a click.
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint())) Click();
}

void TXPCustomLabel::FreeRevealHint() {
    // Does nothing when no hint is shown, so enter, leave and the destructor can all call it.
    delete FRevealHint.data();
    FRevealHint = nullptr;
}

void TXPCustomLabel::enterEvent(QEnterEvent* Event) {
    TXPCustomControl::enterEvent(Event);
    // The hint appears only when revealing is on and no tool tip is set. The caption is measured
    // without ellipsis; if it is wider than the label, the hint sits one pixel up and left of the
    // label, 4 pixels larger than the text.
    if (RevealCaptionInHint && toolTip().isEmpty()) {
        QSize S;
        MeasureXPCaption(rect(), FCaption, S, 100, epNone, FWordWrap ? dcfMultiline : 0, font());
        if (S.width() > width()) {
            FreeRevealHint();
            auto* Hint = new TLabelHintWindow(this, 2);
            const QPoint At = mapToGlobal(QPoint(0, 0)) - QPoint(1, 1);
            Hint->setGeometry(QRect(At, S + QSize(4, 4)));
            Hint->show();
            FRevealHint = Hint;
        }
    }
    // A disabled label still shows the hint but does not hot-track.
    if (!GetEnabled()) return;
    // Set so that the colour, font and cursor changes below do not overwrite the saved originals
    // when changeEvent runs.
    FInternalHotTrack = true;
    if (FHotTrack.TrackFontColor) SetFontColor(FHotTrack.HotFontColor);
    if (FHotTrack.TrackFontStyle) {
        QFont F = font();
        F.setUnderline(FHotTrack.HotUnderline);
        setFont(F);
    }
    if (FHotTrack.TrackCursor) setCursor(FHotTrack.HotCursor);
    FInternalHotTrack = false;
}

void TXPCustomLabel::leaveEvent(QEvent* Event) {
    TXPCustomControl::leaveEvent(Event);
    // The hint is freed and the originals restored whether or not the label is enabled.
    FreeRevealHint();
    FInternalHotTrack = true;
    if (FHotTrack.TrackFontColor) SetFontColor(FOrigFontColor);
    if (FHotTrack.TrackFontStyle) {
        QFont F = font();
        F.setUnderline(FOrigUnderline);
        setFont(F);
    }
    if (FHotTrack.TrackCursor) setCursor(FOrigCursor);
    FInternalHotTrack = false;
}

void TXPCustomLabel::changeEvent(QEvent* Event) {
    TXPCustomControl::changeEvent(Event);
    if (Event->type() == QEvent::FontChange) {
        // Only font changes made outside hot-tracking update the underline that leaveEvent
        // restores.
        if (!FInternalHotTrack) FOrigUnderline = font().underline();
        AdjustBounds();
    } else if (Event->type() == QEvent::EnabledChange) {
        AdjustBounds();
        update();
    } else if (Event->type() == QEvent::CursorChange && !FInternalHotTrack) {
        FOrigCursor = cursor();
    }
}

void TXPCustomLabel::resizeEvent(QResizeEvent* Event) {
    TXPCustomControl::resizeEvent(Event);
    // A new width can change the auto-size, for example the height of wrapped text.
    AdjustBounds();
}

}  // namespace tessaly

#include "XPLabels.moc"
