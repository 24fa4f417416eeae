// Painting of the edit box: colours per state, frame and border per look, the text in runs with the
// selection, and the caret.
#include <qdrawutil.h>

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "ui/XPEdits2.h"

namespace tessaly {

namespace {

// Frame colour when custom colours are off or FFrameColor is left at clDefault.
constexpr TColor kDefaultFrameColor = 0xB99D7F;

// PaintText measures and draws with this kerning-free copy, so a run's width does not depend on
// the character beyond its boundary.
QFont TextFont(const QFont& Font) {
    QFont F = Font;
    F.setKerning(false);
    return F;
}

}  // namespace

// The test order sets the priority: disabled, then focus, then hot, then read-only, so a focused
// read-only edit reports teEditTextFocused.
TCustomXPEdit::TEditElement TCustomXPEdit::GetEditElement() const {
    if (!isEnabled()) return teEditTextDisabled;
    if (hasFocus()) return teEditTextFocused;
    if (FHot) return teEditTextHot;
    if (FReadOnly) return teEditTextReadOnly;
    return teEditTextNormal;
}

namespace {

// The style's colours for the edit in the themed look; a read-only edit keeps the library's.
void GetStyleColors(const QWidget* W, bool Enabled, bool ReadOnlyLook, TColor& Back, TColor& Text) {
    // An enabled edit with the read-only look keeps the caller's colours; otherwise Base and Text
    // come from the palette's Active or Disabled group.
    if (Enabled && ReadOnlyLook) return;
    const QPalette::ColorGroup G = Enabled ? QPalette::Active : QPalette::Disabled;
    Back = FromQColor(W->palette().color(G, QPalette::Base));
    Text = FromQColor(W->palette().color(G, QPalette::Text));
}

}  // namespace

void TCustomXPEdit::paintEvent(QPaintEvent*) {
    QPainter P(this);
    const int LookMode = this->LookMode();
    const bool ReadOnlyLook = FReadOnly && LookMode != 0;
    const bool Native2 = FLookAndFeel == xlfNative && LookMode == 2;
    const bool Focused = hasFocus();
    TColor Back, Text, Fill, Frame, SelBack, SelText;
    if (isEnabled()) {
        Back = ReadOnlyLook ? clXPBtnHighlight : clXPWindow;
        Frame = (UsesCustomColors() && FFrameColor != clDefault) ? FFrameColor : kDefaultFrameColor;
        Text = clWindowText;
        if (Native2) GetStyleColors(this, true, ReadOnlyLook, Back, Text);
        // Applied after GetStyleColors, so custom colours win over the palette too.
        if (UsesCustomColors()) Back = GetColor();
        Fill = Back;
        // When the selection is hidden (unfocused with FHideSelection set), selected text gets the
        // normal colours and does not stand out.
        if (Focused || !FHideSelection) {
            const bool Custom = UsesCustomColors();
            SelText = (Custom && FSelectedTextColor != clDefault) ? FSelectedTextColor : clXPHighlightText;
            SelBack = (Custom && FSelectedColor != clDefault) ? FSelectedColor : clXPHighlight;
        } else {
            SelText = Text;
            SelBack = Fill;
        }
    } else {
        Text = clXPBtnShadow;
        Back = LookMode == 0 ? clXPWindow : clXPBtnHighlight;
        if (Native2) GetStyleColors(this, false, ReadOnlyLook, Back, Text);
        Fill = Back;
        Frame = Text;
        if (Focused || !FHideSelection) {
            SelText = Back;
            SelBack = Text;
        } else {
            SelText = Text;
            SelBack = Back;
        }
    }

    // A transparent edit paints no frame or background, and PaintText then leaves its runs
    // unfilled.
    if (!FTransparent) {
        int Mode = LookMode;
        const TXPLookAndFeel Look = FBackImage.isNull() ? xlfNative : FLookAndFeel;
        // Custom colours in mode 2 take the hand-drawn frame path instead of the style's panel.
        if (Mode == 2 && UsesCustomColors()) Mode = 0;
        QRect ButtonRect;
        GetButtonRect(ButtonRect);
        // Only the border, the bottom strip, the padding and the style panel are clipped around
        // the button; the outer edge and the frame rings cover the whole widget.
        QRegion Clip(rect());
        if (!ButtonRect.isEmpty()) Clip -= ButtonRect;
        if (Look == xlfNative && Mode != 2) {
            const int E = EdgeWidth();
            if (E == 2)
                qDrawWinPanel(&P, rect(), palette(), true);
            else if (E == 1)
                qDrawPlainRect(&P, rect(), Qt::black, 1);
            QRect R = ClientRect();
            const QColor FrameBrush = ToQColor(FBorderStyle == bsNone ? Back : Frame);
            // Each ring moves R in one pixel on every side: a 100x20 client rect with FFrameSize 2
            // leaves R at 96x16 for the border loop.
            for (int I = 0; I < FFrameSize; ++I) {
                qDrawPlainRect(&P, R, FrameBrush, 1);
                R.adjust(1, 1, -1, -1);
            }
            P.save();
            P.setClipRegion(Clip);
            for (int I = 0; I < FBorderSize; ++I) {
                qDrawPlainRect(&P, R, ToQColor(Fill), 1);
                R.adjust(1, 1, -1, -1);
            }
            const QRect C = ClientRect();
            // Example: client height 24, frame 1 and border 2 give H = 21, so FExtraDelta 3 fills
            // rows 18 to 20 below the client top, inset by the frame at the sides.
            const int H = C.height() - (FFrameSize + FBorderSize);
            P.fillRect(QRect(C.left() + FFrameSize, C.top() + H - FExtraDelta, C.width() - 2 * FFrameSize,
                             FExtraDelta),
                       ToQColor(Fill));
            // The padding between the border and the text rectangle.
            P.fillRect(R, ToQColor(Fill));
            P.restore();
        } else if (Look == xlfNative) {
            QStyleOptionFrame Option;
            Option.initFrom(this);
            Option.rect = ClientRect();
            Option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &Option, this);
            Option.midLineWidth = 0;
            Option.state |= QStyle::State_Sunken;
            if (FReadOnly) Option.state |= QStyle::State_ReadOnly;
            if (Focused) Option.state |= QStyle::State_HasFocus;
            if (FHot) Option.state |= QStyle::State_MouseOver;
            Option.palette.setColor(QPalette::Base, ToQColor(Fill));
            P.save();
            P.setClipRegion(Clip);
            style()->drawPrimitive(QStyle::PE_PanelLineEdit, &Option, &P, this);
            P.restore();
        } else {
            // Hot and focused states use the lower half of FBackImage, all others the upper; a
            // height of 21 gives Half 10, rows 0 to 9 above and 10 to 20 below.
            const int Half = FBackImage.height() / 2;
            const TEditElement E = GetEditElement();
            const bool Lower = E == teEditTextHot || E == teEditTextFocused;
            const QPixmap Source = QPixmap::fromImage(FBackImage.copy(
                0, Lower ? Half : 0, FBackImage.width(), Lower ? FBackImage.height() - Half : Half));
            qDrawBorderPixmap(&P, ClientRect(), QMargins(3, 3, 3, 3), Source);
        }
    }
    PaintText(P, GetTextRect(), Fill, Text, SelBack, SelText, Frame);

    // A one-pixel caret bar as tall as the text rect, drawn last so it lies over the text.
    if (FCaretVisible && FCaretBlinkOn && Focused) {
        const QRect R = GetTextRect();
        P.fillRect(QRect(FCaretPoint.x(), FCaretPoint.y(), 1, R.height()), ToQColor(clWindowText));
    }
}

// The visible range, FFirstChar up to VisibleEnd, is drawn as up to three runs (before, inside and
// after the selection), each advancing X by its measured width.
void TCustomXPEdit::PaintText(QPainter& P, const QRect& Rect, TColor BackColor, TColor TextColor,
                              TColor SelBackColor, TColor SelTextColor, TColor) {
    int Mode = LookMode();
    if (Mode == 2 && UsesCustomColors()) Mode = 0;
    // Runs get no fill when the edit is transparent or when a style panel or back image already
    // paints behind the text.
    const bool TransparentText = FTransparent || (FLookAndFeel == xlfNative && Mode == 2) ||
                                 (FLookAndFeel == xlfCustom && !FBackImage.isNull());
    const QFont Font = TextFont(font());
    const QFontMetrics FM(Font);
    P.save();
    P.setFont(Font);
    const int Length = FDisplayText.size();
    // FFirstChar 5, FCharPartialVisibleCount 10 and a 12-character text give 12.
    const int VisibleEnd = std::min(FFirstChar + FCharPartialVisibleCount, Length);
    const int RightEdge = Rect.x() + Rect.width();
    int X = Rect.left();
    TColor CurBack = BackColor;
    TColor CurText = TextColor;

    // CurBack and CurText are set even for empty runs, so the trailing fill uses the colours of
    // the last run requested.
    auto Run = [&](int From, int To, TColor Bg, TColor Fg, bool Opaque) {
        CurBack = Bg;
        CurText = Fg;
        if (To <= From) return;
        const QString Part = FDisplayText.mid(From, To - From);
        const int W = FM.horizontalAdvance(Part);
        const QRect RunRect(X, Rect.top(), std::max(0, std::min(X + W, RightEdge) - X), Rect.height());
        if (Opaque) P.fillRect(RunRect, ToQColor(Bg));
        int Y = Rect.top();
        if (FLayout == tlCenter)
            Y = Rect.top() + (Rect.height() - FM.height()) / 2;
        else if (FLayout == tlBottom)
            Y = Rect.top() + Rect.height() - FM.height();
        // Start one character early so that overhanging glyphs join across run boundaries.
        int StartX = X;
        // The first visible run has nothing to prepend; otherwise the extra character lies left of
        // RunRect and only its overhang shows, in this run's colour.
        int StartIndex = From;
        if (From > FFirstChar) {
            StartIndex = From - 1;
            StartX = X - FM.horizontalAdvance(FDisplayText.at(StartIndex));
        }
        P.save();
        P.setClipRect(RunRect);
        P.setPen(ToQColor(Fg));
        P.drawText(QPoint(StartX, Y + FM.ascent()), FDisplayText.mid(StartIndex, To - StartIndex));
        P.restore();
        // X grows by the full width, so runs past RightEdge get zero-width rectangles and show
        // nothing.
        X += W;
    };

    const int SelStart = GetSelStart();
    const int SelLen = GetSelLength();
    if (SelLen > 0 && SelStart < VisibleEnd && FFirstChar < SelStart + SelLen) {
        const bool SelectionHidden = FHideSelection && !hasFocus();
        if (SelStart >= FFirstChar) Run(FFirstChar, SelStart, BackColor, TextColor, !TransparentText);
        const int SelFrom = std::max(SelStart, FFirstChar);
        const int SelTo = std::min(SelStart + SelLen, VisibleEnd);
        // The selection is filled unless the text is transparent and the selection hidden, so a
        // focused transparent edit still shows its highlight.
        Run(SelFrom, SelTo, SelBackColor, SelTextColor, !(TransparentText && SelectionHidden));
        if (SelStart + SelLen < VisibleEnd)
            Run(SelStart + SelLen, VisibleEnd, BackColor, TextColor, !TransparentText);
    } else {
        Run(FFirstChar, VisibleEnd, BackColor, TextColor, !TransparentText);
    }
    // After the whole text, the gap takes the normal colours; if the text runs past the edge, the
    // last run's colours fill up to it, so a cut-off selection stays highlighted.
    if (VisibleEnd >= Length) {
        CurBack = BackColor;
        CurText = TextColor;
    }
    if (!TransparentText && X < RightEdge)
        P.fillRect(QRect(X, Rect.top(), RightEdge - X, Rect.height()), ToQColor(CurBack));
    P.restore();
}

}  // namespace tessaly
