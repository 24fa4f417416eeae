/*
 * Implements a button with a separate arrow part at its right end, and the popup window that the
 * arrow drops down. A press on the arrow toggles the pressed state and queues ShowPopup or
 * HidePopup, so the popup opens or closes only after the mouse event has been handled. ShowPopup
 * either pops up the drop-down menu or moves the popup control into a new TPopupContainer placed
 * below the button. HidePopup moves the control back to the button, schedules the container's
 * deletion and releases the arrow. The container reports its own hiding through PostHidePopup; the
 * button clears FButton before hiding the container itself, so that report does not come back.
 */
#include "ui/XPSplitButton.h"

#include <QHideEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "ui/HighDPI.h"
#include "ui/XPGraphics.h"

namespace tessaly {

// ---------------------------------------------------------------------------------------------
// The popup container

TPopupContainer::TPopupContainer(TXPSplitButton* AOwner, QWidget* OwnerWindow)
    : TCustomForm(OwnerWindow), FButton(AOwner), FOwnerWindow(OwnerWindow) {
    // Qt::Popup makes Qt close the window on a press outside it, and that close reaches hideEvent
    // below.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    // The container is never deleted by closing; HidePopup deletes it with deleteLater.
    setAttribute(Qt::WA_DeleteOnClose, false);
    // A form of its own, designed at 8-point "Segoe UI" with a text height of 13.
    setFont(QFont(QStringLiteral("Segoe UI"), 8));
    SetDesignTextHeight(this, 13);
    // The thin border lies outside the client area.
    setContentsMargins(1, 1, 1, 1);
}

void TPopupContainer::paintEvent(QPaintEvent*) {
    QPainter P(this);
    // Fills the whole window, then draws the one-pixel frame in the outer ring that the contents
    // margins keep free.
    P.fillRect(rect(), palette().color(QPalette::Window));
    GdiFrameRect(P, rect(), ToQColor(clWindowFrame));
}

void TPopupContainer::hideEvent(QHideEvent* Event) {
    // FButton is null once HidePopup has taken the container back, so a hide started by the button
    // does not queue a second HidePopup.
    TCustomForm::hideEvent(Event);
    // Closed from outside (a press elsewhere, the application deactivated): the button hides it.
    if (FButton != nullptr) FButton->PostHidePopup();
}

// ---------------------------------------------------------------------------------------------
// The split button

TXPSplitButton::TXPSplitButton(QWidget* Parent) : TXPBitBtn(Parent) {}

TXPSplitButton::~TXPSplitButton() {
    // Cleared first, so hiding the popup during destruction calls no owner handler.
    OnAfterHidePopup = nullptr;
    if (FPopupHolder != nullptr) HidePopup();
}

int TXPSplitButton::Scaled(int Value) const {
    // Scales against the font height of the parent form, so the arrow width and the popup margins
    // grow with the form's font.
    return ScaleByFontHeight(GetParentForm(const_cast<TXPSplitButton*>(this)), Value);
}

QRect TXPSplitButton::GetArrowRect() const {
    // For example, if Scaled(10) gives 10, the arrow part is a 16-pixel-wide strip at the right
    // edge, at full height.
    const int Width = Scaled(10) + 6;
    return QRect(width() - Width, 0, Width, height());
}

void TXPSplitButton::SetPopupControl(QWidget* Value) {
    if (FPopupControl == Value) return;
    FPopupControl = Value;
    if (Value != nullptr) {
        // The control stays hidden and parented to the button until ShowPopup moves it into a
        // container; a previously set control is left where it is.
        Value->hide();
        Value->setParent(this);
    }
}

void TXPSplitButton::SetArrowPressed(bool Value) {
    if (FArrowButtonPressed == Value) return;
    FArrowButtonPressed = Value;
    update();
}

void TXPSplitButton::MouseDownAt(int X, int Y) {
    // Presses outside the arrow get the ordinary button handling.
    if (!GetArrowRect().contains(X, Y)) {
        TXPBitBtn::MouseDownAt(X, Y);
        return;
    }
    // Each press on the arrow toggles: the first press queues the popup, and the second queues its
    // hiding.
    SetArrowPressed(!FArrowButtonPressed);
    if (!FArrowButtonPressed) {
        PostHidePopup();
    } else {
        FMouseDown = true;
        PostShowPopup();
    }
}

void TXPSplitButton::MouseUpAt(int X, int Y) {
    FMouseDown = false;
    TXPBitBtn::MouseUpAt(X, Y);
}

void TXPSplitButton::mouseReleaseEvent(QMouseEvent* Event) {
    const QPoint P = Event->position().toPoint();
    if (Event->button() == Qt::LeftButton && GetArrowRect().contains(P)) {
        // A release over the arrow never clicks; it only ends the press.
        MouseUpAt(P.x(), P.y());
        Event->accept();
        return;
    }
    TXPBitBtn::mouseReleaseEvent(Event);
}

void TXPSplitButton::PostShowPopup() {
    // Queued so the popup opens after the current mouse event has been handled; ShowPopup checks
    // the state again when it runs.
    QMetaObject::invokeMethod(
        this, [this] { ShowPopup(); }, Qt::QueuedConnection);
}

// Queued for the same reason; HidePopup can run several times without repeating its after-hide
// event.
void TXPSplitButton::PostHidePopup() {
    QMetaObject::invokeMethod(
        this, [this] { HidePopup(); }, Qt::QueuedConnection);
}

void TXPSplitButton::DoBeforeShowPopup() {
    if (OnBeforeShowPopup) OnBeforeShowPopup(this);
    // The enter notification here is matched by DoExit in DoAfterHidePopup.
    if (FPopupControl != nullptr) {
        if (TControlSupport* C = ControlSupportOf(FPopupControl)) C->DoEnter();
    }
}

void TXPSplitButton::DoAfterHidePopup() {
    if (FPopupControl != nullptr) {
        if (TControlSupport* C = ControlSupportOf(FPopupControl)) C->DoExit();
    }
    if (OnAfterHidePopup) OnAfterHidePopup(this);
}

void TXPSplitButton::ShowPopup() {
    // Requested while already shown, or released meanwhile: nothing to do.
    if (!FArrowButtonPressed || FPopupHolder != nullptr || FMenuShown) return;
    // Global position just inside the button's lower-left corner; both the menu and the container
    // open there.
    const QPoint P = mapToGlobal(QPoint(1, height() - 1));
    // With neither a control nor a menu, the arrow stays pressed and nothing opens.
    if (FPopupControl == nullptr && FDropDownMenu == nullptr) return;
    DoBeforeShowPopup();
    if (FPopupControl == nullptr) {
        // FMenuShown blocks a second ShowPopup and tells HidePopup that there is a menu to close.
        FMenuShown = true;
        // The single-shot connection is dropped after its first emission, so each popup makes its
        // own connection.
        connect(
            FDropDownMenu, &QMenu::aboutToHide, this, [this] { PostHidePopup(); }, Qt::SingleShotConnection);
        // One pixel left of P, which is the button's left edge.
        FDropDownMenu->popup(QPoint(P.x() - 1, P.y()));
        return;
    }
    auto* Holder = new TPopupContainer(this, window());
    // Set before anything else, so a queued ShowPopup that runs again returns at the check above.
    FPopupHolder = Holder;
    const int M = Scaled(4);
    const int CloseW = Scaled(75), CloseH = Scaled(25);
    // The client size is the control's own size. With the close button, the width is at least the
    // button plus both margins, and the height adds the button row. For example, with Scaled as
    // identity, a 60x40 control gives 83x73.
    int ClientW = FPopupControl->width(), ClientH = FPopupControl->height();
    if (FAutoAddCloseButton) {
        ClientW = std::max(ClientW, CloseW + 2 * M);
        ClientH = CloseH + FPopupControl->height() + 2 * M;
    }
    // Two extra pixels for the one-pixel border on each side.
    Holder->resize(ClientW + 2, ClientH + 2);
    FPopupControl->setParent(Holder);
    FPopupControl->move(1, 1);
    FPopupControl->show();
    // The close button is always created; FAutoAddCloseButton only decides whether it sits inside
    // the client area.
    auto* Close = new TXPBitBtn(Holder);
    Holder->FCloseButton = Close;
    // Set at the design size before the font-height scaling call below.
    Close->setGeometry(0, 0, 75, 25);
    Close->SetDefault(true);
    Close->SetCancel(true);
    Close->SetCaption(QStringLiteral("&Close"));
    Close->OnClick = [this](QObject*) { PostHidePopup(); };
    QWidget* const Scale[] = {Close};
    ScaleControlsByFontHeight(Holder, Scale);
    if (FAutoAddCloseButton) {
        // Bottom-right corner, inside the margin; the leading 1 is the border.
        Close->move(1 + ClientW - Close->width() - M, 1 + ClientH - Close->height() - M);
    } else {
        // Out of sight, but still the default and cancel button: Enter and Escape close.
        Close->move(1 + ClientW + 10, 1);
        // NoFocus keeps the Tab key away from the hidden button.
        Close->setFocusPolicy(Qt::NoFocus);
    }
    QPoint At = P;
    TMonitorInfo Info;
    GetMonitorInfoAtPoint(At, Info);
    if (Info.Found) {
        // How far the container's right edge passes the monitor's right edge. For example, At.x
        // 1900, width 200 and a monitor spanning 0..1920 give 180, so the popup moves left to
        // 1720.
        const int Overflow = At.x() + Holder->width() - (Info.Monitor.left() + Info.Monitor.width());
        if (Overflow > 0) At.rx() -= Overflow;
    }
    Holder->move(At);
    Holder->show();
    // Activated so keyboard input, including Enter and Escape, goes to the popup.
    Holder->activateWindow();
    FPopupControl->setFocus(Qt::PopupFocusReason);
}

void TXPSplitButton::HidePopup() {
    // Taken before anything is reset: the after-hide event fires only when something was shown or
    // the arrow was pressed, so repeated queued hides raise it once.
    const bool Shown = FPopupHolder != nullptr || FMenuShown || FArrowButtonPressed;
    if (FPopupHolder != nullptr) {
        TPopupContainer* Holder = FPopupHolder;
        FPopupHolder = nullptr;
        // Detaches the container first, so its hideEvent does not queue another hide.
        Holder->FButton = nullptr;
        if (FPopupControl != nullptr) {
            FPopupControl->hide();
            // The control goes back to the button, so it survives the container's deletion.
            FPopupControl->setParent(this);
        }
        Holder->hide();
        // Deleted later rather than at once, because this can run from inside the container's own
        // events, such as its close button's click.
        Holder->deleteLater();
    }
    if (FMenuShown) {
        FMenuShown = false;
        // Hidden only if still visible, because the queued call usually follows the menu's own
        // aboutToHide.
        if (FDropDownMenu != nullptr && FDropDownMenu->isVisible()) FDropDownMenu->hide();
    }
    SetArrowPressed(false);
    if (Shown) DoAfterHidePopup();
}

// ---------------------------------------------------------------------------------------------
// Painting

void TXPSplitButton::DrawButtonFace(QPainter& P, TColor TextColor, QRect R, const QRect* ClipRect,
                                    bool Enabled, bool Pressed, bool Hot, bool WithContent) {
    const QRect Arrow = GetArrowRect();
    // The main part runs from R's left edge up to the start of the arrow part.
    QRect MainPart(R.left(), R.top(), Arrow.left() - R.left(), R.height());
    QRect ArrowPart = Arrow.intersected(R);
    if (ClipRect != nullptr) {
        MainPart = MainPart.intersected(*ClipRect);
        ArrowPart = ArrowPart.intersected(*ClipRect);
    }
    // The base face is drawn twice, clipped to each part, so the arrow part can look pressed on
    // its own; only the main part draws the content.
    TXPBitBtn::DrawButtonFace(P, TextColor, R, &MainPart, Enabled, Pressed, Hot, WithContent);
    TXPBitBtn::DrawButtonFace(P, TextColor, R, &ArrowPart, Enabled, Pressed || FArrowButtonPressed, Hot,
                              false);
    const int Top = R.top(), Bottom = R.top() + R.height();
    P.setPen(ToQColor(clBtnShadow));
    // A shadow line and a highlight line one pixel apart form the separator, inset 4 pixels from
    // top and bottom.
    GdiLine(P, Arrow.left(), Top + 4, Arrow.left(), Bottom - 4);
    P.setPen(ToQColor(clBtnHighlight));
    GdiLine(P, Arrow.left() + 1, Top + 4, Arrow.left() + 1, Bottom - 4);
}

void TXPSplitButton::DrawContent(QPainter& P, const QRect& Rect, TColor TextColor) {
    QRect R = Rect;
    // Keeps the content left of the arrow part.
    R.setRight(std::min(R.right(), GetArrowRect().left() - 1));
    TXPBitBtn::DrawContent(P, R, TextColor);
}

void TXPSplitButton::paintEvent(QPaintEvent* Event) {
    TXPBitBtn::paintEvent(Event);
    QPainter P(this);
    const QRect Arrow = GetArrowRect();
    // The triangle is centred in the Scaled(10) area after a 2-pixel gap. For example, with Scaled
    // as identity, the base spans X-2..X+2 at Y-1 and the tip is at Y+1.
    const int X = Scaled(10) / 2 + Arrow.left() + 2;
    const int Y = Arrow.height() / 2;
    const int S2 = Scaled(2), S1 = Scaled(1);
    QPolygon Triangle;
    Triangle << QPoint(X - S2, Y - S1) << QPoint(X + S2, Y - S1) << QPoint(X, Y + S1);
    P.setPen(Qt::black);
    P.setBrush(Qt::black);
    P.drawPolygon(Triangle);
}

}  // namespace tessaly
