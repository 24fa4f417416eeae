/*
 * Implements a flat, hot-tracking button whose look follows a state of none, hot, pressed or
 * menu-dropped, with an optional latched Down state, default and cancel handling, and a modal
 * result set on click. Mouse events move the state, and paintEvent picks frame and fill colours
 * from it before handing the inner rectangle to DrawContent. TXPButton overrides the content to
 * draw a bitmap chosen by state and background brightness, keyed transparent at its top-left
 * colour and grayed when disabled, beside or under the caption. Which button answers Enter is
 * tracked through application focus changes.
 */
#include "ui/XPButton.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "ui/XPGraphics.h"

namespace tessaly {

TXPCustomButton::TXPCustomButton(QWidget* Parent) : TXPCustomControl(Parent) {
    SetColor(clBtnFace);
    // Not opaque, so what lies beneath shows where nothing is painted; mouse tracking below
    // delivers moves without a held button.
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    // Application focus changes keep FActive, the Enter target, current.
    if (auto* App = qobject_cast<QApplication*>(QCoreApplication::instance()))
        FFocusConnection = connect(App, &QApplication::focusChanged, this,
                                   [this](QWidget*, QWidget* Now) { FocusChanged(Now); });
}

// Disconnected before the base destructors run, so the lambda capturing this cannot fire on a
// half-destroyed button.
TXPCustomButton::~TXPCustomButton() { disconnect(FFocusConnection); }

void TXPCustomButton::SetCaption(const QString& Value) {
    if (FCaption == Value) return;
    FCaption = Value;
    update();
}

// Generates setters that skip an unchanged value and otherwise store it and repaint.
#define TESSALY_SETTER(Name, Field)                          \
    void TXPCustomButton::Set##Name(decltype(Field) Value) { \
        if (Field == Value) return;                          \
        Field = Value;                                       \
        update();                                            \
    }
TESSALY_SETTER(Alignment, FAlignment)
TESSALY_SETTER(Down, FDown)
TESSALY_SETTER(DownColor, FDownColor)
TESSALY_SETTER(FrameColor, FFrameColor)
TESSALY_SETTER(HotColor, FHotColor)
TESSALY_SETTER(HotFrameColor, FHotFrameColor)
TESSALY_SETTER(PressedColor, FPressedColor)
TESSALY_SETTER(MultilineCaption, FMultilineCaption)
TESSALY_SETTER(OnlyDrawBitmap, FOnlyDrawBitmap)
TESSALY_SETTER(ShiftOnPress, FShiftOnPress)
#undef TESSALY_SETTER

void TXPCustomButton::SetState(TXPButtonState Value) {
    // While a menu is dropped every requested state becomes xbsMenuDropped, so hover and presses
    // cannot change the look until SetMenuDropped(false).
    if (FMenuDropped) Value = xbsMenuDropped;
    if (FState == Value) return;
    FState = Value;
    update();
}

void TXPCustomButton::SetMenuDropped(bool Value) {
    FMenuDropped = Value;
    // Clearing the flag re-derives hot or none from the cursor.
    UpdateState();
}

void TXPCustomButton::UpdateState() {
    const QPoint P = mapFromGlobal(QCursor::pos());
    // Hot only when the cursor is inside and no other widget, such as a child or a popup, lies on
    // top of it at that point.
    const bool Over = rect().contains(P) && QApplication::widgetAt(QCursor::pos()) == this;
    SetState(Over ? xbsHot : xbsNone);
}

void TXPCustomButton::SetDefault(bool Value) {
    if (FDefault == Value) return;
    FDefault = Value;
    QWidget* Focused = window()->focusWidget();
    // Unlike the skinned push button, this always repaints and sets FActive directly; with no
    // focus widget each button's Default flag decides.
    for (TXPCustomButton* B : window()->findChildren<TXPCustomButton*>()) {
        if (Focused != nullptr)
            B->FocusChanged(Focused);
        else
            B->FActive = B->FDefault;
    }
    // findChildren omits the window itself, so this button is recomputed here too.
    if (Focused != nullptr)
        FocusChanged(Focused);
    else
        FActive = FDefault;
    update();
}

void TXPCustomButton::FocusChanged(QWidget* Focused) {
    if (Focused == nullptr || Focused->window() != window()) return;
    auto* Button = dynamic_cast<TXPCustomButton*>(Focused);
    // Focus on one of these buttons makes only that one active; focus elsewhere in the same window
    // hands Enter to the default button.
    FActive = Button != nullptr ? Button == this : FDefault;
    update();
}

void TXPCustomButton::Click() {
    if (!isEnabled()) return;
    if (IModalHost* Host = FindModalHost(this)) Host->SetModalResult(FModalResult);
    if (OnClick) OnClick(this);
}

bool TXPCustomButton::DialogKey(int& Key, TShiftState Shift) {
    if (isEnabled() && isVisible() && ((Key == VK_RETURN && FActive) || (Key == VK_ESCAPE && FCancel))) {
        Click();
        return true;
    }
    return TXPCustomControl::DialogKey(Key, Shift);
}

void TXPCustomButton::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton) {
        SetState(xbsPressed);
        FMouseTrack = true;
    }
    Event->accept();
}

void TXPCustomButton::mouseMoveEvent(QMouseEvent* Event) {
    // While the button is held, leaving and re-entering release and press the look.
    if (FMouseTrack) SetState(rect().contains(Event->position().toPoint()) ? xbsPressed : xbsNone);
}

// Tracking ends on every release; a toggle button flips Down on each left release, inside or
// outside, and a click needs a press that started here and a release inside.
void TXPCustomButton::mouseReleaseEvent(QMouseEvent* Event) {
    const bool Tracked = FMouseTrack;
    FMouseTrack = false;
    if (Event->button() != Qt::LeftButton) return;
    if (FCanBeDown) SetDown(!FDown);
    const bool Inside = rect().contains(Event->position().toPoint());
    SetState(Inside ? xbsHot : xbsNone);
    if (Tracked && Inside) Click();
}

void TXPCustomButton::enterEvent(QEnterEvent* Event) {
    TXPCustomControl::enterEvent(Event);
    // Re-entering with the button still held shows it pressed again.
    SetState(FMouseTrack ? xbsPressed : xbsHot);
    DoMouseHover(msEntered);
}

void TXPCustomButton::leaveEvent(QEvent* Event) {
    TXPCustomControl::leaveEvent(Event);
    // Leaving clears only the hot look, or the pressed look of a held button; other states such as
    // a dropped menu stay.
    if ((FState == xbsHot && !FMouseTrack) || (FState == xbsPressed && FMouseTrack)) SetState(xbsNone);
    DoMouseHover(msLeaved);
}

void TXPCustomButton::changeEvent(QEvent* Event) {
    TXPCustomControl::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange) update();
}

void TXPCustomButton::paintEvent(QPaintEvent*) {
    QPainter P(this);
    QRect R = rect();
    AdjustButtonRect(R);
    TColor Frame = FFrameColor, Fill = GetColor();
    switch (FState) {
        case xbsNone:
            // At rest a Down button shows the down colour; hovering over it shows the pressed
            // colour.
            if (FDown) {
                Frame = FHotFrameColor;
                Fill = FDownColor;
            }
            break;
        case xbsHot:
            Frame = FHotFrameColor;
            Fill = FDown ? FPressedColor : FHotColor;
            break;
        case xbsPressed:
            Frame = FHotFrameColor;
            Fill = FPressedColor;
            break;
        case xbsMenuDropped:
            break;
    }
    if (!FOnlyDrawBitmap && !FTransparent) {
        // The dropped-menu look fills the rectangle and frames only the left, top and right sides,
        // leaving the bottom open.
        if (FState == xbsMenuDropped) {
            P.fillRect(R, ToQColor(0xDEEDEF));
            P.setPen(ToQColor(0x7A868A));
            GdiLine(P, R.left(), R.bottom() + 1, R.left(), R.top());
            GdiLine(P, R.left(), R.top(), R.right(), R.top());
            GdiLine(P, R.right(), R.top(), R.right(), R.bottom() + 1);
        } else {
            P.setPen(ToQColor(Frame));
            P.setBrush(ToQColor(Fill));
            GdiRectangle(P, R.left(), R.top(), R.right() + 1, R.bottom() + 1);
            // A default button gets a second frame one pixel inside.
            if (FDefault) {
                P.setBrush(Qt::NoBrush);
                GdiRectangle(P, R.left() + 1, R.top() + 1, R.right(), R.bottom());
            }
        }
        // The content rectangle shrinks by the frame only when a frame was drawn.
        R.adjust(1, 1, -1, -1);
    }
    DrawContent(P, R);
}

void TXPCustomButton::DrawCaption(QPainter& P, QRect R) {
    if (FCaption.isEmpty()) return;
    if (FState == xbsPressed && FShiftOnPress) R.translate(1, 1);
    // dcfNoPrefix draws '&' as written, so this caption has no accelerator.
    TXPDrawCaptionFlags Flags = dcfNoPrefix;
    if (FMultilineCaption) Flags |= dcfMultiline;
    if (!isEnabled()) Flags |= dcfSunkenDisabled;
    if (GetSmoothDraw()) Flags |= dcfSmoothText;
    DrawXPCaption(P, R, FCaption, font(), clBtnText, FAlignment, tlCenter, Flags, epNone, 100);
}

// ---------------------------------------------------------------------------------------------

QImage MakeGrayBitmap(const QImage& Bitmap) {
    QImage Copy = Bitmap.convertToFormat(QImage::Format_RGB32);
    if (Copy.isNull()) return Copy;
    // Pixels of the top-left colour are left untouched so DrawBitmap can still key them out after
    // graying.
    const QRgb Key = Copy.pixel(0, 0);
    for (int Y = 0; Y < Copy.height(); ++Y) {
        auto* Line = reinterpret_cast<QRgb*>(Copy.scanLine(Y));
        for (int X = 0; X < Copy.width(); ++X) {
            if (Line[X] == Key) continue;
            // Weights 77, 151 and 28 sum to 256, so the shift gives a weighted average; values
            // under 200 then move three quarters of the way toward 200. Example: pure red gives
            // 76, then 76 + 124 * 0.75 = 169.
            int G = (77 * qRed(Line[X]) + 151 * qGreen(Line[X]) + 28 * qBlue(Line[X])) >> 8;
            if (G < 200) G = static_cast<int>(RoundHalfEven(G + (200 - G) * 0.75));
            G = std::clamp(G, 0, 255);
            Line[X] = qRgb(G, G, G);
        }
    }
    return Copy;
}

void TXPButton::SetBitmap(const QImage& Value) {
    FBitmap = Value;
    update();
}

void TXPButton::SetPressedBitmap(const QImage& Value) {
    FPressedBitmap = Value;
    update();
}

const QImage& TXPButton::GetCurrentBitmap() const {
    const QImage* B = nullptr;
    // A state bitmap is tried first: down, then hot, then pressed.
    if (GetDown())
        B = &FDownBitmap;
    else if (GetState() == xbsHot)
        B = &FHotBitmap;
    else if (GetState() == xbsPressed)
        B = &FPressedBitmap;
    if (B == nullptr || B->isNull()) {
        // A missing state bitmap falls back by background brightness: a channel sum under 150
        // picks the dark bitmap, over 600 the light one, and otherwise the plain bitmap. Example:
        // RGB 40, 40, 40 sums to 120 and takes FDarkBitmap.
        const TColor C = ColorToRGB(GetColor());
        const int Sum = GetRValue(C) + GetGValue(C) + GetBValue(C);
        if (Sum < 150)
            B = &FDarkBitmap;
        else if (Sum > 600)
            B = &FLightBitmap;
    }
    if (B == nullptr || B->isNull()) B = &FBitmap;
    return *B;
}

void TXPButton::DrawBitmap(QPainter& P, const QImage& B, const QRect& R) {
    if (B.isNull()) return;
    const int Right = R.left() + R.width();
    const int Bottom = R.top() + R.height();
    // Centred in R but never left of or above it, so a bitmap larger than R overflows to the right
    // and bottom.
    const int X = std::max(R.left(), (R.left() + Right - B.width() + 1) / 2);
    const int Y = std::max(R.top(), (R.top() + Bottom - B.height() + 1) / 2);
    const QImage Source = isEnabled() ? B : MakeGrayBitmap(B);
    // The top-left pixel's colour is transparent.
    QImage Keyed = Source.convertToFormat(QImage::Format_ARGB32);
    // Compared with alpha forced opaque, so every pixel matching the key colour becomes fully
    // transparent whatever its alpha.
    const QRgb Key = Keyed.pixel(0, 0) | 0xFF000000u;
    for (int Row = 0; Row < Keyed.height(); ++Row) {
        auto* Line = reinterpret_cast<QRgb*>(Keyed.scanLine(Row));
        for (int Col = 0; Col < Keyed.width(); ++Col) {
            if ((Line[Col] | 0xFF000000u) == Key) Line[Col] = 0;
        }
    }
    P.drawImage(QPoint(X, Y), Keyed);
}

void TXPButton::DrawContent(QPainter& P, const QRect& Rect) {
    const QImage& B = GetCurrentBitmap();
    const bool Hot = GetState() == xbsHot;
    const bool Pressed = GetState() == xbsPressed;
    // With both a bitmap and a caption, the bitmap sits in its own column 3 pixels from the left
    // and the caption starts 3 pixels past it; OnlyDrawBitmap instead draws the bitmap alone,
    // unkeyed and not grayed, at the content's top-left.
    if (!B.isNull() && !GetCaption().isEmpty()) {
        if (GetOnlyDrawBitmap()) {
            P.drawImage(Rect.topLeft() + ((Hot || Pressed) ? QPoint(1, 1) : QPoint(0, 0)), B);
            return;
        }
        QRect Cell(3, Rect.top(), B.width(), Rect.height());
        // In this layout the bitmap shifts on press whatever ShiftOnPress says, while the
        // caption's shift in DrawCaption still follows it.
        if (Pressed) Cell.translate(1, 1);
        DrawBitmap(P, B, Cell);
        DrawCaption(P, QRect(QPoint(Cell.left() + Cell.width() + 3, Rect.top()), Rect.bottomRight()));
        return;
    }
    // Otherwise the bitmap is centred in the whole content area and the caption, if any, is drawn
    // over it, inset 3 pixels at each side.
    QRect R = Rect;
    if (Pressed && GetShiftOnPress()) R.translate(1, 1);
    DrawBitmap(P, B, R);
    DrawCaption(P, Rect.adjusted(3, 0, -3, 0));
}

}  // namespace tessaly
