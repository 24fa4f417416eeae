/*
 * A pair of arrow buttons, stacked up and down or side by side when horizontal, that run UpClick
 * or DownClick. The mouse handlers feed ButtonDown, ButtonUp and HotUpdate, which keep a hot and a
 * pressed flag for each button and repaint when one changes. A press starts a timer that repeats
 * the held button's action, first after 500 ms and then every 100 ms. Painting draws a flat look,
 * skin images, a classic bevel or the style's spin buttons. The skin images sit in one shared
 * store, loaded on first use and emptied by Finalize or a module lifecycle step.
 */
#include "ui/XPUpDown.h"

#include <qdrawutil.h>

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>

#include "ui/AlphaImage.h"
#include "ui/Lifecycle.h"
#include "ui/XPGraphics.h"

namespace tessaly {

// Mouse tracking is on so that moves without a held button still update the hot flags.
TXPUpDown::TXPUpDown(QWidget* Parent) : TXPCustomControl(Parent) {
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    ResetSize();
}

// The size is 32 x 16 when horizontal and 16 x 32 otherwise. Any size set before a kind or flat
// change is replaced.
void TXPUpDown::ResetSize() {
    if (FKind == udkHorizontal)
        resize(32, 16);
    else
        resize(16, 32);
}

void TXPUpDown::SetKind(TUpDownKind Value) {
    if (FKind == Value) return;
    FKind = Value;
    ResetSize();
    update();
}

void TXPUpDown::SetFlat(bool Value) {
    if (FFlat == Value) return;
    FFlat = Value;
    ResetSize();
    update();
}

// Changing whether a button is enabled also clears its pressed look.
void TXPUpDown::SetUpEnabled(bool Value) {
    if (FUpEnabled == Value) return;
    FUpEnabled = Value;
    FUpPressed = false;
    update();
}

void TXPUpDown::SetDownEnabled(bool Value) {
    if (FDownEnabled == Value) return;
    FDownEnabled = Value;
    FDownPressed = false;
    update();
}

// Up takes the left half when horizontal and the top half otherwise. Down takes the same length
// measured from the far edge. With an odd width of 33, Up covers 0..15 and Down 17..32, and the
// middle pixel belongs to neither.
QRect TXPUpDown::UpRect() const {
    if (FKind == udkHorizontal) return QRect(0, 0, width() / 2, height());
    return QRect(0, 0, width(), height() / 2);
}

QRect TXPUpDown::DownRect() const {
    if (FKind == udkHorizontal) return QRect(width() - width() / 2, 0, width() / 2, height());
    return QRect(0, height() - height() / 2, width(), height() / 2);
}

// A button is hot when the mouse is inside the control and over it, and pressed when the button is
// also held. The immediate repaint runs only when one of the four flags changes.
void TXPUpDown::HotUpdate(QPoint P) {
    const bool UpHot = FMouseInside && UpRect().contains(P);
    const bool DownHot = FMouseInside && DownRect().contains(P);
    const bool UpPressed = UpHot && FMouseDown;
    const bool DownPressed = DownHot && FMouseDown;
    if (UpHot != FUpHot || UpPressed != FUpPressed || DownHot != FDownHot || DownPressed != FDownPressed) {
        FUpHot = UpHot;
        FUpPressed = UpPressed;
        FDownHot = DownHot;
        FDownPressed = DownPressed;
        repaint();
    }
}

void TXPUpDown::ButtonDown(QPoint P) {
    FMouseDown = true;
    FMouseInside = rect().contains(P);
    HotUpdate(P);
    // The timer is created on the first press and reused. start(500) resets the interval to 500 ms
    // for every new press.
    if (FTimer == nullptr) {
        FTimer = new QTimer(this);
        connect(FTimer, &QTimer::timeout, this, &TXPUpDown::Tick);
    }
    FTimer->start(500);
    // A press in neither half, such as the middle gap, leaves FIsUpTimer false, so repeats act as
    // Down.
    FIsUpTimer = UpRect().contains(P);
}

void TXPUpDown::ButtonUp(QPoint P) {
    if (FTimer != nullptr) FTimer->stop();
    FMouseDown = false;
    // A release over the middle gap also counts as Down.
    FIsUpTimer = UpRect().contains(P);
    // The release decides which button acts.
    if (rect().contains(P)) RunAction(FIsUpTimer);
    HotUpdate(P);
}

// A button that is disabled ignores the action.
void TXPUpDown::RunAction(bool Up) {
    if (Up) {
        if (FUpEnabled) UpClick();
    } else if (FDownEnabled) {
        DownClick();
    }
}

void TXPUpDown::Tick() {
    // After the first repeat the interval drops to 100 ms for the rest of the hold.
    if (FTimer != nullptr) FTimer->setInterval(100);
    RunAction(FIsUpTimer);
}

void TXPUpDown::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton && isEnabled()) ButtonDown(Event->position().toPoint());
}

void TXPUpDown::mouseDoubleClickEvent(QMouseEvent* Event) {
    // A double click counts as a second click.
    if (Event->button() != Qt::LeftButton || !isEnabled()) return;
    ButtonUp(Event->position().toPoint());
    ButtonDown(Event->position().toPoint());
}

void TXPUpDown::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint P = Event->position().toPoint();
    FMouseInside = rect().contains(P);
    if (FMouseDown && FTimer != nullptr) {
        // Moving off the held button pauses the repetition.
        const bool OnHeld = (FIsUpTimer ? UpRect() : DownRect()).contains(P);
        // start() with no argument resumes at the current interval, so after a repeat has happened
        // the hold goes on at 100 ms.
        if (OnHeld && !FTimer->isActive())
            FTimer->start();
        else if (!OnHeld)
            FTimer->stop();
    }
    HotUpdate(P);
}

void TXPUpDown::mouseReleaseEvent(QMouseEvent* Event) {
    // Only a release that follows one of this control's own presses acts.
    if (Event->button() == Qt::LeftButton && FMouseDown) ButtonUp(Event->position().toPoint());
}

void TXPUpDown::enterEvent(QEnterEvent* Event) {
    TXPCustomControl::enterEvent(Event);
    FMouseInside = true;
}

void TXPUpDown::leaveEvent(QEvent* Event) {
    TXPCustomControl::leaveEvent(Event);
    FMouseInside = false;
    // The point (-1, -1) lies outside both halves, so every hot and pressed flag clears.
    HotUpdate(QPoint(-1, -1));
}

void TXPUpDown::changeEvent(QEvent* Event) {
    TXPCustomControl::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange) update();
}

void TXPUpDown::paintEvent(QPaintEvent*) {
    QPainter P(this);
    P.fillRect(rect(), ToQColor(ParentOrOwnColor(this)));
    PaintButton(P, UpRect(), FUpPressed, true, FUpHot);
    PaintButton(P, DownRect(), FDownPressed, false, FDownHot);
}

namespace {

// The flat arrow: a base line of 7 pixels (middle one left out) narrowing to a point.
void DrawFlatArrow(QPainter& P, const QRect& R, const QColor& Color, bool IsUp, bool Horizontal) {
    // Centres a 4 x 7 box (7 x 4 when vertical) in R. Each step from the base narrows the line by
    // one pixel at each end: 7, 5, 3, 1. For Up, the base starts 3 pixels further in and Step
    // walks back toward the tip. Example: R at x 0 with width 16 gives X = 6; horizontal Up draws
    // its columns at 9, 8, 7, 6 with the tip at 6.
    const int Right = R.left() + R.width();
    const int Bottom = R.top() + R.height();
    P.setPen(Color);
    if (Horizontal) {
        int X = (R.left() + Right - 4) / 2;
        const int Y = (R.top() + Bottom - 7) / 2;
        const int Step = IsUp ? -1 : 1;
        if (IsUp) X += 3;
        for (int Col = 0; Col < 4; ++Col) {
            for (int Row = Col; Row <= 6 - Col; ++Row) {
                if (Col == 0 && Row == 3) continue;
                P.drawPoint(X + Step * Col, Y + Row);
            }
        }
    } else {
        const int X = (R.left() + Right - 7) / 2;
        int Y = (R.top() + Bottom - 4) / 2;
        const int Step = IsUp ? -1 : 1;
        if (IsUp) Y += 3;
        for (int Row = 0; Row < 4; ++Row) {
            for (int Col = Row; Col <= 6 - Row; ++Col) {
                if (Row == 0 && Col == 3) continue;
                P.drawPoint(X + Col, Y + Step * Row);
            }
        }
    }
}

}  // namespace

void TXPUpDown::PaintButton(QPainter& P, const QRect& R, bool Pressed, bool IsUp, bool Hot) {
    const bool ButtonEnabled = isEnabled() && (IsUp ? FUpEnabled : FDownEnabled);
    // The state is 0 for normal, 1 hot, 2 pressed and 3 disabled. It selects the image row in the
    // skin look and the style flags in the style look.
    const int State = !ButtonEnabled ? 3 : (Pressed ? 2 : (Hot ? 1 : 0));
    const bool Horizontal = FKind == udkHorizontal;
    const int Right = R.left() + R.width(), Bottom = R.top() + R.height();
    if (FFlat) {
        TColor Fill = clBtnFace;
        // The fill uses the control's own enabled state, while the arrow colour and the frame use
        // the button's.
        if (!isEnabled())
            Fill = clXPBtnHighlight;
        else if (ButtonEnabled && Pressed)
            Fill = 0xB59285;
        else if (ButtonEnabled && Hot)
            Fill = 0xD2BDB6;
        P.fillRect(R, ToQColor(Fill));
        if (ButtonEnabled && (Pressed || Hot)) GdiFrameRect(P, R, ToQColor(0x6A240A));
        const TColor Arrow = !ButtonEnabled ? clXPBtnShadow : (Pressed ? clWindow : clWindowText);
        DrawFlatArrow(P, R, ToQColor(Arrow), IsUp, Horizontal);
        return;
    }
    // XPLookMode picks the look: 1 draws skin images, 0 draws a classic bevel with the arrow
    // bitmap, and any other value draws the style's spin buttons.
    const int Mode = XPLookMode();
    if (Mode == 1) {
        const QImage& Face =
            Horizontal ? (IsUp ? TUpDownResources::XPSpinBtnLeft() : TUpDownResources::XPSpinBtnRight())
                       : (IsUp ? TUpDownResources::XPSpinBtnUp() : TUpDownResources::XPSpinBtnDown());
        // The face image holds one 15 x 16 cell per state, stacked down, so the pressed state
        // reads from y 32.
        DrawSkinFrame(P, R, TSkinMargins{4, 4, 11, 12}, QRect(0, 16 * State, 15, 16), true, Face);
        const QImage& Glyph =
            Horizontal ? (IsUp ? TUpDownResources::XPSpinGlyphLeft() : TUpDownResources::XPSpinGlyphRight())
                       : (IsUp ? TUpDownResources::XPSpinGlyphUp() : TUpDownResources::XPSpinGlyphDown());
        // The glyph is 6 x 7 when horizontal and 7 x 6 otherwise. It is centred in R and its state
        // row is H pixels tall.
        const int W = Horizontal ? 6 : 7, H = Horizontal ? 7 : 6;
        const QRect Dest((R.left() + Right - W) / 2, (R.top() + Bottom - H) / 2, W, H);
        DrawSkinFrame(P, Dest, TSkinMargins{0, 0, W, H}, QRect(0, H * State, W, H), true, Glyph);
        return;
    }
    if (Mode == 0) {
        qDrawWinButton(&P, R, palette(), Pressed, &palette().button());
        // Row picks one of four 8-pixel steps by direction and kind, and Column is 0 or 8 for an
        // enabled or disabled control. A pressed button shifts the arrow one pixel right and down.
        const int Row = (IsUp ? 1 : 0) + (Horizontal ? 2 : 0);
        const int Column = isEnabled() ? 0 : 8;
        const int Shift = Pressed ? 1 : 0;
        const QImage& Arrows = TUpDownResources::StdArrows();
        TransparentCopy(P, (R.left() + Right - 8) / 2 + Shift, (R.top() + Bottom - 8) / 2 + Shift, clFuchsia,
                        Row * 8, Column, Arrows, 8, 8);
        return;
    }
    // The style's spin buttons.
    QStyleOption Option;
    Option.initFrom(this);
    Option.rect = R;
    // The flags from initFrom are cleared and set again here, so enabled follows the button's own
    // flag rather than the widget's, and sunken and hover follow State.
    Option.state &= ~(QStyle::State_Enabled | QStyle::State_Sunken | QStyle::State_MouseOver);
    if (ButtonEnabled) Option.state |= QStyle::State_Enabled;
    if (State == 2) Option.state |= QStyle::State_Sunken;
    if (State == 1) Option.state |= QStyle::State_MouseOver;
    Option.state |= QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &Option, &P, this);
    const QStyle::PrimitiveElement Arrow =
        Horizontal ? (IsUp ? QStyle::PE_IndicatorArrowLeft : QStyle::PE_IndicatorArrowRight)
                   : (IsUp ? QStyle::PE_IndicatorSpinUp : QStyle::PE_IndicatorSpinDown);
    style()->drawPrimitive(Arrow, &Option, &P, this);
}

// ---------------------------------------------------------------------------------------------
// The module's skin images

namespace {

struct TUpDownImages {
    bool Loaded = false;
    QImage SpeedButton, SpeedSplit, SpeedDropDown;
    QImage SpinBtnDown, SpinBtnLeft, SpinBtnRight, SpinBtnUp;
    QImage SpinGlyphDown, SpinGlyphUp, SpinGlyphLeft, SpinGlyphRight;
    QImage StdArrows;
};

TUpDownImages& Images() {
    static TUpDownImages I;
    // Loaded is set before anything loads, so a failed load is not retried. A missing resource, or
    // a std::exception from LoadSkinStream, leaves that image null. The registered step resets the
    // store and clears Loaded, so the next use loads everything again.
    if (!I.Loaded) {
        I.Loaded = true;
        auto Load = [](const char* Name) {
            const QByteArray Data = FindLibraryResource(Name);
            if (Data.isEmpty()) return QImage();
            try {
                return LoadSkinStream(Data);
            } catch (const std::exception&) {
                return QImage();
            }
        };
        I.SpeedButton = Load("XPSPEEDBTN");
        I.SpeedSplit = Load("XPSPEEDSPLIT");
        I.SpeedDropDown = Load("XPSPEEDDROPDOWN");
        I.SpinBtnDown = Load("XPSPINBTNDOWN");
        I.SpinBtnLeft = Load("XPSPINBTNLEFT");
        I.SpinBtnRight = Load("XPSPINBTNRIGHT");
        I.SpinBtnUp = Load("XPSPINBTNUP");
        I.SpinGlyphDown = Load("XPSPINGLYPHDOWN");
        I.SpinGlyphUp = Load("XPSPINGLYPHUP");
        I.SpinGlyphLeft = Load("XPSPINGLYPHLEFT");
        I.SpinGlyphRight = Load("XPSPINGLYPHRIGHT");
        I.StdArrows = Load("STDARROWS");
        TLibraryLifecycle::SetModuleSteps("XPExtCtrls", {}, [] { Images() = TUpDownImages{}; });
    }
    return I;
}

}  // namespace

const QImage& TUpDownResources::SpeedButton() { return Images().SpeedButton; }
const QImage& TUpDownResources::SpeedSplit() { return Images().SpeedSplit; }
const QImage& TUpDownResources::SpeedDropDown() { return Images().SpeedDropDown; }
const QImage& TUpDownResources::XPSpinBtnDown() { return Images().SpinBtnDown; }
const QImage& TUpDownResources::XPSpinBtnLeft() { return Images().SpinBtnLeft; }
const QImage& TUpDownResources::XPSpinBtnRight() { return Images().SpinBtnRight; }
const QImage& TUpDownResources::XPSpinBtnUp() { return Images().SpinBtnUp; }
const QImage& TUpDownResources::XPSpinGlyphDown() { return Images().SpinGlyphDown; }
const QImage& TUpDownResources::XPSpinGlyphUp() { return Images().SpinGlyphUp; }
const QImage& TUpDownResources::XPSpinGlyphLeft() { return Images().SpinGlyphLeft; }
const QImage& TUpDownResources::XPSpinGlyphRight() { return Images().SpinGlyphRight; }
const QImage& TUpDownResources::StdArrows() { return Images().StdArrows; }
// Replaces the store with an empty one, exactly as the lifecycle step does. The next call to any
// accessor reloads the images.
void TUpDownResources::Finalize() { Images() = TUpDownImages{}; }

}  // namespace tessaly
