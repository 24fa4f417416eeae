/*
 * A group box that draws a frame whose top edge runs through the middle of the caption line, with
 * the caption set into that edge. The contents margins keep child controls below the caption, and
 * they are recomputed whenever the font changes. Setting the caption repaints and realigns the
 * children. paintEvent picks one of three looks from XPLookMode: an etched two-rectangle frame, a
 * hand-drawn frame with cut corners, or the current style's group-box frame. A hotkey in the
 * caption moves focus to the first child that takes tab focus.
 */
#include "ui/XPGroups.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

#include "ui/CommonUtils.h"
#include "ui/XPGraphics.h"

namespace tessaly {

TXPCustomGroupBox::TXPCustomGroupBox(QWidget* Parent) : TXPCustomControl(Parent) {
    // Not opaque, so the parent's background shows around the frame and behind the caption.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    resize(105, 185);
    UpdateClientMargins();
}

void TXPCustomGroupBox::UpdateClientMargins() {
    // Below the caption line ("0" high), one pixel inside the frame plus one for the 3D edge.
    const int Text = QFontMetrics(font()).height();
    // Example: a font 13 pixels high gives margins of 2, 15, 2, 2, so children always start below
    // the caption line.
    setContentsMargins(2, Text + 2, 2, 2);
}

void TXPCustomGroupBox::SetCaption(const QString& Value) {
    if (FCaption == Value) return;
    FCaption = Value;
    update();
    AlignControls(this);
}

void TXPCustomGroupBox::SetOptions(TXPGroupBoxOptions Value) {
    if (FOptions == Value) return;
    FOptions = Value;
    // Only look mode 2 repaints at once when the options change.
    if (XPLookMode() == 2) update();
}

QRect TXPCustomGroupBox::CaptionRect() const {
    if (FCaption.isEmpty()) return {};
    QString Plain = FCaption;
    StripHotkeys(Plain);
    const QFontMetrics M(font());
    // The width is measured on the text with its hotkey marker removed, so the marker adds no
    // width; the cell starts 8 pixels in from the left edge.
    return QRect(8, 0, M.horizontalAdvance(Plain), M.height());
}

bool TXPCustomGroupBox::DialogChar(char16_t Char, TShiftState Shift) {
    QString Plain = FCaption;
    // Marked is the 1-based position of the hotkey character in the stripped text, and 0 when
    // there is none; the comparison ignores case.
    const int Marked = StripHotkeys(Plain);
    if (Marked > 0 && QChar(Char).toLower() == Plain[Marked - 1].toLower() && isVisible() && isEnabled()) {
        // Focus the first child in tab order.
        for (QWidget* W = nextInFocusChain(); W != nullptr && W != this; W = W->nextInFocusChain()) {
            // The walk follows the focus chain from this box and stops if the chain comes back to
            // it. Only descendants that are enabled, visible and accept tab focus qualify.
            if (isAncestorOf(W) && (W->focusPolicy() & Qt::TabFocus) && W->isEnabled() && W->isVisible()) {
                W->setFocus(Qt::ShortcutFocusReason);
                return true;
            }
        }
    }
    // With no hotkey match, or no child to take focus, the character goes to the base class.
    return TXPCustomControl::DialogChar(Char, Shift);
}

void TXPCustomGroupBox::changeEvent(QEvent* Event) {
    TXPCustomControl::changeEvent(Event);
    // Margins are recomputed before AlignControls so the children are placed against the new
    // caption height.
    if (Event->type() == QEvent::FontChange) {
        UpdateClientMargins();
        AlignControls(this);
    }
    if (Event->type() == QEvent::EnabledChange) {
        // Children repaint; their own Enabled stays as it was.
        update();
        for (QWidget* Child : findChildren<QWidget*>()) Child->update();
    }
}

void TXPCustomGroupBox::paintEvent(QPaintEvent*) {
    QPainter P(this);
    const int W = width(), H = height();
    const QRect Cell = CaptionRect();
    const int Mode = XPLookMode();
    TSavedClip Saved;
    // The caption cell, widened by 4 pixels on each side, goes to the clip helper while the frame
    // is drawn; the clip is restored before the caption is drawn.
    if (!Cell.isEmpty()) ClipToRect(P, Cell.adjusted(-4, 0, 4, 0), Saved, true);
    if (Mode == 0) {
        const int h = Cell.height() / 2;
        P.setBrush(Qt::NoBrush);
        P.setPen(ToQColor(clBtnHighlight));
        // A highlight rectangle one pixel right and down, under a shadow rectangle, gives the
        // etched edge. Example: a caption 16 high puts the top lines at y 8 and 9.
        GdiRectangle(P, 1, h + 1, W, H);
        P.setPen(ToQColor(clBtnShadow));
        GdiRectangle(P, 0, h, W - 1, H - 1);
    } else if (Mode == 1) {
        // The top line sits one pixel above half the font height; single points join the straight
        // sides diagonally at each corner.
        const int T = QFontMetrics(font()).height() / 2 - 1, L = 0, R = W, B = H;
        P.setPen(ToQColor(clXPBtnShadow));
        P.drawLine(L + 2, T, R - 3, T);
        P.drawPoint(R - 2, T + 1);
        P.drawLine(R - 1, T + 2, R - 1, B - 3);
        P.drawPoint(R - 2, B - 2);
        P.drawLine(R - 3, B - 1, L + 2, B - 1);
        P.drawPoint(L + 1, B - 2);
        P.drawLine(L, B - 3, L, T + 2);
        P.drawPoint(L + 1, T + 1);
    } else {
        QStyleOptionFrame Option;
        Option.initFrom(this);
        // The style frame starts at half the caption height; with no caption the cell height is 0
        // and the frame fills the widget.
        Option.rect = QRect(0, Cell.height() / 2, W, H - Cell.height() / 2);
        Option.features = QStyleOptionFrame::None;
        Option.lineWidth = 1;
        style()->drawPrimitive(QStyle::PE_FrameGroupBox, &Option, &P, this);
    }
    // Without a caption the clip was never changed, so there is nothing to restore.
    if (Cell.isEmpty()) return;
    RestoreClip(P, Saved);
    TColor Color = FromQColor(palette().color(QPalette::WindowText));
    // Look mode 1 has its own fixed caption colour when enabled and the shadow colour when
    // disabled; the other modes use gray text when disabled.
    if (Mode == 1) Color = isEnabled() ? 0xD54600 : clXPBtnShadow;
    if (Mode != 1 && !isEnabled()) Color = clGrayText;
    DrawXPCaption(P, Cell, FCaption, font(), Color, taLeftJustify, tlCenter,
                  GetSmoothDraw() ? dcfSmoothText : 0, epNone, 100);
}

}  // namespace tessaly
