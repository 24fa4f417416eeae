/*
 * Implements the scroll bar declared in its header: the range, page size and position live in
 * plain fields, and each part's rectangle is recomputed from them and the widget size whenever it
 * is needed. Mouse and key input turn into scroll codes that go through DoScroll, which limits the
 * target, reports it to OnScroll and then sets it through SetParams. FPressedElem, FHotElem,
 * FGetRectFunc and FTimerCode are shared by ButtonDown, UpdateHotElem, Tick and ButtonUp to drive
 * repetition, and GetThumbRect leaves the thumb length in FTrackThumbSize for dragging. Painting
 * picks one of four looks: the widget style when XPLookMode is 2, the classic look when it is 0,
 * the module's skin images otherwise, or the control's own colours and images in the custom look.
 */
#include "ui/XPScrolls.h"

#include <qdrawutil.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <algorithm>

#include "ui/AlphaImage.h"
#include "ui/CommonUtils.h"
#include "ui/Lifecycle.h"
#include "ui/XPGraphics.h"

namespace tessaly {

namespace {

// Converts edge coordinates to Qt's left, top, width and height, so R and B are exclusive; LTRB(0,
// 0, 17, 121) is 17 wide and 121 high.
QRect LTRB(int L, int T, int R, int B) { return QRect(L, T, R - L, B - T); }

// The module's skin images, loaded together on first use; a missing picture stays empty and its
// part is drawn by the flat substitute.
struct TScrollSkins {
    bool Loaded = false;
    QImage Arrows, ArrowGlyphs, ShaftHorizontal, ShaftVertical, ThumbHorizontal, ThumbVertical;
    QImage GripperHorizontal, GripperVertical;
    // Created by CreateAndPrepareAlphaImage and owned here until the module's unload step releases
    // and deletes it.
    TAlphaImage* Pattern = nullptr;
};

TScrollSkins& Skins() {
    static TScrollSkins S;
    if (!S.Loaded) {
        // Set before loading, so a failed or missing picture is not retried on later calls; it
        // stays a null image and its part falls back to the flat drawing.
        S.Loaded = true;
        auto Load = [](const char* Name) {
            const QByteArray Data = FindLibraryResource(Name);
            if (Data.isEmpty()) return QImage();
            try {
                return LoadSkinStream(Data);
            } catch (const std::exception&) {
                return QImage();
            }
        };
        S.Arrows = Load("SCROLLARROWS");
        S.ArrowGlyphs = Load("SCROLLARROWGLYPHS");
        S.ShaftHorizontal = Load("SCROLLSHAFTHORIZONTAL");
        S.ShaftVertical = Load("SCROLLSHAFTVERTICAL");
        S.ThumbHorizontal = Load("SCROLLTHUMBHORIZONTAL");
        S.ThumbVertical = Load("SCROLLTHUMBVERTICAL");
        S.GripperHorizontal = Load("SCROLLTHUMBGRIPPERHORIZONTAL");
        S.GripperVertical = Load("SCROLLTHUMBGRIPPERVERTICAL");
        try {
            TXPControlManager::CreateAndPrepareAlphaImage(S.Pattern, "STDSCROLLPATTERN");
        } catch (const std::exception&) {
            S.Pattern = nullptr;
        }
        // Runs on library unload; the step calls Skins() again, which returns the loaded set
        // without re-entering this block because Loaded is already true.
        TLibraryLifecycle::SetModuleSteps("XPScrolls", {}, [] {
            TScrollSkins& T = Skins();
            if (T.Pattern != nullptr) {
                TXPControlManager::ReleaseAlphaImage(T.Pattern);
                delete T.Pattern;
            }
            // Resetting to defaults also clears Loaded, so a later Skins() call loads everything
            // again and registers a new unload step.
            T = TScrollSkins{};
        });
    }
    return S;
}

// Cells are stacked vertically, one per row; with 17-pixel cells, row 2 exists only when the image
// is at least 51 pixels high. A null image has no cells.
bool HasCell(const QImage& Image, int CellHeight, int Row) {
    return !Image.isNull() && Image.height() >= CellHeight * (Row + 1);
}

// The flat substitute of a skinned part: library colours by state.
void DrawFlatPart(QPainter& P, const QRect& R, int State) {
    if (R.isEmpty()) return;
    // State 0 is the button face, 1 half way to white, 2 35% toward the highlight and 3 the button
    // highlight, matching PartState's numbering.
    TColor Fill = clXPBtnFace;
    if (State == 1) Fill = BlendColors(ColorToRGB(clXPBtnFace), 0xFFFFFF, 0.5);
    if (State == 2) Fill = BlendColors(ColorToRGB(clXPBtnFace), ColorToRGB(clXPHighlight), 0.35);
    if (State == 3) Fill = clXPBtnHighlight;
    P.fillRect(R, ToQColor(Fill));
    P.setPen(ToQColor(clXPBtnShadow));
    P.setBrush(Qt::NoBrush);
    // A 1-pixel pen draws QRect outlines one pixel past the width and height, so the rectangle is
    // shrunk to keep the frame inside R.
    P.drawRect(R.adjusted(0, 0, -1, -1));
}

void DrawArrow(QPainter& P, const QRect& R, int ArrowBase, QColor Color) {
    // ArrowBase 0 up, 4 down, 8 left, 12 right.
    const int S = std::max(2, std::min(R.width(), R.height()) / 4);
    const QPoint C = R.center();
    QPolygon Tri;
    switch (ArrowBase) {
        case 0:
            Tri << QPoint(C.x() - S, C.y() + S / 2) << QPoint(C.x() + S, C.y() + S / 2)
                << QPoint(C.x(), C.y() - S / 2 - 1);
            break;
        case 4:
            Tri << QPoint(C.x() - S, C.y() - S / 2) << QPoint(C.x() + S, C.y() - S / 2)
                << QPoint(C.x(), C.y() + S / 2 + 1);
            break;
        case 8:
            Tri << QPoint(C.x() + S / 2, C.y() - S) << QPoint(C.x() + S / 2, C.y() + S)
                << QPoint(C.x() - S / 2 - 1, C.y());
            break;
        default:
            Tri << QPoint(C.x() - S / 2, C.y() - S) << QPoint(C.x() - S / 2, C.y() + S)
                << QPoint(C.x() + S / 2 + 1, C.y());
            break;
    }
    // Saving and restoring keeps antialiasing, the empty pen and the brush from reaching later
    // drawing on the same painter.
    P.save();
    P.setRenderHint(QPainter::Antialiasing, true);
    P.setPen(Qt::NoPen);
    P.setBrush(Color);
    P.drawPolygon(Tri);
    P.restore();
}

}  // namespace

TCustomXPScrollBar::TCustomXPScrollBar(QWidget* Parent) : TXPCustomControl(Parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Tracking lets moves without a pressed button update the hot part.
    setMouseTracking(true);
    // The timer is a child of the bar and is deleted with it; it is started and stopped only by
    // UpdateHotElem and ButtonUp.
    FTimer = new QTimer(this);
    connect(FTimer, &QTimer::timeout, this, &TCustomXPScrollBar::Tick);
    FBtnSize = GetXPScrollBarSize();
    // The default size is a horizontal bar as thick as the system scroll bar; UpdateButtonSize
    // then derives the buttons from that size.
    resize(121, GetXPScrollBarSize());
    UpdateButtonSize();
}

// ---------------------------------------------------------------------------------------------
// Parameters

void TCustomXPScrollBar::SetParams(int APosition, int AMin, int AMax) {
    // An unchanged triple returns before anything fires; a changed range fires OnChange even when
    // the position stays. With Min 0, Max 100 and PageSize 10, UsedMax is 91, so SetParams(95, 0,
    // 100) stores 91. The max is applied last, so Min wins if UsedMax has fallen below it.
    if ((APosition == FPosition && AMin == FMin && AMax == FMax) || AMax < AMin) return;
    FMin = AMin;
    FMax = AMax;
    UpdateUsedMax();
    FPosition = std::max(FMin, std::min(APosition, FUsedMax));
    Change();
    update();
}

void TCustomXPScrollBar::SetPosition(int Value) {
    if (Value == FPosition) return;
    // Goes through SetParams with the current range, so the value is limited to Min .. UsedMax and
    // OnChange fires.
    SetParams(Value, FMin, FMax);
}

void TCustomXPScrollBar::SetPageSize(int Value) {
    // The upper limit lets one page cover the whole range: with Min 0 and Max 100, PageSize 101
    // gives UsedMax 100 − 101 + 1 = 0, equal to Min.
    Value = std::clamp(Value, 0, FMax - FMin + 1);
    if (Value == FPageSize) return;
    FPageSize = Value;
    UpdateUsedMax();
    update();
}

// At least 1, so line and page codes always move the position when there is room.
void TCustomXPScrollBar::SetLargeChange(int Value) { FLargeChange = std::clamp(Value, 1, 32767); }
void TCustomXPScrollBar::SetSmallChange(int Value) { FSmallChange = std::clamp(Value, 1, 32767); }

void TCustomXPScrollBar::SetKind(TScrollBarKind Value) {
    if (FKind == Value) return;
    FKind = Value;
    // While the control is loading, the button size is left for a later resize or setter to
    // recompute.
    if (!IsLoading()) UpdateButtonSize();
}

void TCustomXPScrollBar::SetBelongsToControl(bool Value, QWidget* Owner) {
    // Stored even when the flag is unchanged; ButtonDown gives the focus to this widget when the
    // bar belongs to a control.
    FOwner = Owner;
    if (FBelongsToControl == Value) return;
    FBelongsToControl = Value;
    setFocusPolicy(Value ? Qt::NoFocus : Qt::StrongFocus);
    update();
}

void TCustomXPScrollBar::SetShowButtons(bool Value) {
    if (FShowButtons == Value) return;
    FShowButtons = Value;
    UpdateButtonSize();
}

void TCustomXPScrollBar::SetLookAndFeel(TXPLookAndFeel Value) {
    if (FLookAndFeel == Value) return;
    FLookAndFeel = Value;
    UpdateButtonSize();
}

void TCustomXPScrollBar::SetArrowImage(const QImage& Value) {
    FArrowImage = Value;
    if (FLookAndFeel == xlfCustom) update();
}
void TCustomXPScrollBar::SetButtonImage(const QImage& Value) {
    FButtonImage = Value;
    if (FLookAndFeel == xlfCustom) update();
}
void TCustomXPScrollBar::SetThumbImage(const QImage& Value) {
    FThumbImage = Value;
    if (FLookAndFeel == xlfCustom) update();
}
void TCustomXPScrollBar::SetShaftImage(const QImage& Value) {
    FShaftImage = Value;
    if (FLookAndFeel == xlfCustom) update();
}

void TCustomXPScrollBar::ChangeScale(int M, int D) {
    if (FBelongsToControl) return;
    TXPCustomControl::ChangeScale(M, D);
}

void TCustomXPScrollBar::Change() {
    if (OnChange) OnChange(this);
}

void TCustomXPScrollBar::Scroll(TScrollCode Code, int& ScrollPos) {
    if (OnScroll) OnScroll(this, Code, ScrollPos);
}

void TCustomXPScrollBar::UpdateButtonSize() {
    // The styled native look always paints buttons, so they keep their size there even when
    // ShowButtons is off.
    const bool StyledNative = XPLookMode() == 2 && FLookAndFeel == xlfNative;
    const int Thickness = FKind == sbVertical ? width() : height();
    const int Length = FKind == sbVertical ? height() : width();
    if (!FShowButtons && !StyledNative)
        FBtnSize = 0;
    else
        FBtnSize = Length < 2 * Thickness ? Length / 2 : Thickness;
    update();
}

// ---------------------------------------------------------------------------------------------
// Geometry

QRect TCustomXPScrollBar::GetThumbRect() const {
    const int W = width(), H = height(), B = FBtnSize;
    const int L = FKind == sbVertical ? H : W;
    const int C = FKind == sbVertical ? W : H;
    // The thumb takes the page's share of the track between the buttons, but is never thinner than
    // the bar is thick.
    const int S = std::max(MulDiv(FPageSize, L - 2 * B, FMax - FMin + 1), C);
    // Left as a side effect for mouseMoveEvent, which calls this method only to refresh it.
    FTrackThumbSize = S;
    // Example: width 121, buttons 17, Min 0, Max 86, PageSize 29 give a 29-pixel thumb and UsedMax
    // 58; position 29 puts the thumb at 17 + 29 = 46, and position 58 puts it at 75, ending
    // against the end button at 104. When UsedMax equals Min the division is skipped and the thumb
    // sits at the start button.
    const int O = FUsedMax == FMin ? B : B + MulDiv(FPosition - FMin, L - 2 * B - S, FUsedMax - FMin);
    return FKind == sbVertical ? LTRB(0, O, W, O + S) : LTRB(O, 0, O + S, H);
}

QRect TCustomXPScrollBar::GetStartButtonRect() const {
    return FKind == sbVertical ? LTRB(0, 0, width(), FBtnSize) : LTRB(0, 0, FBtnSize, height());
}

QRect TCustomXPScrollBar::GetEndButtonRect() const {
    const int W = width(), H = height();
    return FKind == sbVertical ? LTRB(0, H - FBtnSize, W, H) : LTRB(W - FBtnSize, 0, W, H);
}

QRect TCustomXPScrollBar::GetBeforeThumbRect() const {
    const QRect T = GetThumbRect();
    // Runs from the start button to the thumb across the thumb's width; it is empty when the thumb
    // touches the button.
    return FKind == sbVertical ? LTRB(T.left(), FBtnSize, T.left() + T.width(), T.top())
                               : LTRB(FBtnSize, T.top(), T.left(), T.top() + T.height());
}

QRect TCustomXPScrollBar::GetAfterThumbRect() const {
    const QRect T = GetThumbRect();
    const int Right = T.left() + T.width(), Bottom = T.top() + T.height();
    return FKind == sbVertical ? LTRB(T.left(), Bottom, Right, height() - FBtnSize)
                               : LTRB(Right, T.top(), width() - FBtnSize, Bottom);
}

QRect TCustomXPScrollBar::GetGripperRect() const {
    const QRect T = GetThumbRect();
    const int Right = T.left() + T.width(), Bottom = T.top() + T.height();
    if (FKind == sbVertical) {
        // The thumb starts at 0 across the bar, so Q is a quarter of its thickness; a 17-wide
        // vertical bar gives a box from x 4 to 13, 20 pixels long around the thumb's centre.
        const int Q = (T.left() + Right) / 4, Cy = (T.top() + Bottom) / 2;
        return LTRB(T.left() + Q, Cy - 10, Right - Q, Cy + 10);
    }
    const int Q = (T.top() + Bottom) / 4, Cx = (T.left() + Right) / 2;
    return LTRB(Cx - 10, T.top() + Q, Cx + 10, Bottom - Q);
}

// ---------------------------------------------------------------------------------------------
// Scrolling and repetition

void TCustomXPScrollBar::DoScroll(TScrollCode Code) {
    // Every step sets the 30 ms interval; UpdateHotElem sets 200 ms after its immediate step, so
    // the first repeat waits longer and each Tick restores 30 ms.
    FTimer->setInterval(30);
    int Pos = FPosition;
    switch (Code) {
        case scLineUp:
            Pos -= FSmallChange;
            break;
        case scLineDown:
            Pos += FSmallChange;
            break;
        case scPageUp:
            Pos -= FLargeChange;
            break;
        case scPageDown:
            Pos += FLargeChange;
            break;
        case scTop:
            Pos = FMin;
            break;
        case scBottom:
            Pos = FUsedMax;
            break;
        default:
            break;
    }
    // scPosition, scTrack and scEndScroll keep the current position and only report it. OnScroll
    // gets the limited value and may change it; SetParams limits the result again. OnScroll fires
    // on every code, while OnChange fires only when the position really changes.
    Pos = std::max(FMin, std::min(Pos, FUsedMax));
    Scroll(Code, Pos);
    SetPosition(Pos);
}

void TCustomXPScrollBar::Tick() {
    // Only held buttons and shaft parts repeat; a dragged thumb moves with the mouse instead.
    if (FPressedElem == pseNone || FPressedElem == pseThumb) return;
    DoScroll(FTimerCode);
}

void TCustomXPScrollBar::UpdateHotElem(QPoint P) {
    TXPScrollElem Hot = pseNone;
    // Buttons are tested first, then the shaft parts, then the thumb; empty rectangles contain no
    // point.
    if (GetStartButtonRect().contains(P))
        Hot = pseStartButton;
    else if (GetEndButtonRect().contains(P))
        Hot = pseEndButton;
    else if (GetBeforeThumbRect().contains(P))
        Hot = pseBeforeThumb;
    else if (GetAfterThumbRect().contains(P))
        Hot = pseAfterThumb;
    else if (GetThumbRect().contains(P))
        Hot = pseThumb;
    FHotElem = Hot;
    update();
    if (FPressedElem == pseThumb) return;
    // The held part's rectangle is recomputed now, so a shaft part shrinks as the thumb
    // approaches, and leaving the part stops the timer.
    const bool Enable =
        FPressedElem != pseNone && FGetRectFunc != nullptr && (this->*FGetRectFunc)().contains(P);
    if (Enable) {
        // Each call made inside the held part steps once and restarts the timer, which is why
        // moving the mouse over a held part steps on every move.
        FTimer->start();
        DoScroll(FTimerCode);
        FTimer->setInterval(200);
    } else {
        FTimer->stop();
    }
}

void TCustomXPScrollBar::ButtonDown(QPoint P) {
    // An embedded bar takes no focus, so the press focuses its owner, if that owner accepts focus.
    if (FBelongsToControl) {
        if (FOwner != nullptr && FOwner->focusPolicy() != Qt::NoFocus) FOwner->setFocus(Qt::MouseFocusReason);
    } else if (focusPolicy() != Qt::NoFocus) {
        setFocus(Qt::MouseFocusReason);
    }
    struct TPart {
        TRectFunc Rect;
        TXPScrollElem Elem;
        TScrollCode Code;
    };
    // Shared by all bars: each entry pairs a part's rectangle method with its pressed element and
    // repeat code, and the first rectangle holding the point wins.
    static const TPart Parts[] = {
        {&TCustomXPScrollBar::GetStartButtonRect, pseStartButton, scLineUp},
        {&TCustomXPScrollBar::GetEndButtonRect, pseEndButton, scLineDown},
        {&TCustomXPScrollBar::GetBeforeThumbRect, pseBeforeThumb, scPageUp},
        {&TCustomXPScrollBar::GetAfterThumbRect, pseAfterThumb, scPageDown},
    };
    for (const TPart& Part : Parts) {
        if ((this->*Part.Rect)().contains(P)) {
            FTimerCode = Part.Code;
            FGetRectFunc = Part.Rect;
            FPressedElem = Part.Elem;
            UpdateHotElem(P);
            return;
        }
    }
    // A point in no button or shaft part is treated as a press on the thumb.
    const QRect T = GetThumbRect();
    FPressedElem = pseThumb;
    FGetRectFunc = nullptr;
    // Stores the pointer's offset into the thumb plus the button size, so mouseMoveEvent can turn
    // a pointer position into the thumb's leading edge: a press 10 pixels into a thumb at 46
    // stores 27.
    FTrackThumbStart = FBtnSize + (FKind == sbVertical ? P.y() - T.top() : P.x() - T.left());
    UpdateHotElem(P);
}

void TCustomXPScrollBar::ButtonUp(QPoint P) {
    // A thumb drag ends by reporting the final position with scPosition, before the release is
    // reported.
    if (FPressedElem == pseThumb) DoScroll(scPosition);
    // Cleared before UpdateHotElem so that it stops the timer; scEndScroll is then reported after
    // every release.
    FPressedElem = pseNone;
    FGetRectFunc = nullptr;
    UpdateHotElem(P);
    DoScroll(scEndScroll);
}

void TCustomXPScrollBar::mousePressEvent(QMouseEvent* Event) {
    // Only the left button presses a part; the event is accepted either way so it does not reach
    // the parent.
    if (Event->button() == Qt::LeftButton) ButtonDown(Event->position().toPoint());
    Event->accept();
}

void TCustomXPScrollBar::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint P = Event->position().toPoint();
    UpdateHotElem(P);
    if (FPressedElem != pseThumb) return;
    const int A = FKind == sbVertical ? P.y() : P.x();
    const int L = FKind == sbVertical ? height() : width();
    GetThumbRect();
    // R is the length of everything that is not free track: both buttons and the thumb.
    const int R = 2 * FBtnSize + FTrackThumbSize;
    // Continuing the GetThumbRect example, L − R is 58, equal to UsedMax − Min; with a start of
    // 27, a pointer at 66 gives position 39, which puts the thumb at 56, again 10 pixels before
    // the pointer. L equal to R means the thumb fills the track, and Min is used to avoid dividing
    // by zero.
    const int Pos = L == R ? FMin : FMin + MulDiv(A - FTrackThumbStart, FUsedMax - FMin, L - R);
    const int Old = FPosition;
    SetPosition(Pos);
    // scTrack is reported only for real movement, and OnScroll may still move the position again
    // through DoScroll.
    if (FPosition != Old) DoScroll(scTrack);
}

void TCustomXPScrollBar::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton && FPressedElem != pseNone) ButtonUp(Event->position().toPoint());
    Event->accept();
}

void TCustomXPScrollBar::mouseDoubleClickEvent(QMouseEvent* Event) {
    // Fast clicks keep stepping: the second press acts as a release and a press.
    if (Event->button() != Qt::LeftButton) return;
    const QPoint P = Event->position().toPoint();
    if (FPressedElem != pseNone) ButtonUp(P);
    ButtonDown(P);
}

void TCustomXPScrollBar::keyPressEvent(QKeyEvent* Event) {
    // Left and up step back and right and down step forward, whatever the bar's kind; keys not
    // handled here go to the base class and are not accepted.
    switch (VirtualKeyFromQt(Event->key())) {
        case VK_PRIOR:
            DoScroll(scPageUp);
            break;
        case VK_NEXT:
            DoScroll(scPageDown);
            break;
        case VK_END:
            DoScroll(scBottom);
            break;
        case VK_HOME:
            DoScroll(scTop);
            break;
        case VK_LEFT:
        case VK_UP:
            DoScroll(scLineUp);
            break;
        case VK_RIGHT:
        case VK_DOWN:
            DoScroll(scLineDown);
            break;
        default:
            TXPCustomControl::keyPressEvent(Event);
            return;
    }
    Event->accept();
}

void TCustomXPScrollBar::keyReleaseEvent(QKeyEvent* Event) {
    TXPCustomControl::keyReleaseEvent(Event);
    const int Key = VirtualKeyFromQt(Event->key());
    // This range holds PageUp, PageDown, End, Home and the four arrows; repeated releases are
    // skipped, so scEndScroll comes once when the key is really let go.
    if (Key >= VK_PRIOR && Key <= VK_DOWN && !Event->isAutoRepeat()) DoScroll(scEndScroll);
}

void TCustomXPScrollBar::enterEvent(QEnterEvent* Event) {
    TXPCustomControl::enterEvent(Event);
    UpdateHotElem(Event->position().toPoint());
}

void TCustomXPScrollBar::leaveEvent(QEvent* Event) {
    TXPCustomControl::leaveEvent(Event);
    // The cursor is taken now and mapped into the widget, so a position outside every part clears
    // the hot part and stops repetition.
    UpdateHotElem(mapFromGlobal(QCursor::pos()));
}

void TCustomXPScrollBar::changeEvent(QEvent* Event) {
    TXPCustomControl::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange) update();
}

void TCustomXPScrollBar::resizeEvent(QResizeEvent* Event) {
    TXPCustomControl::resizeEvent(Event);
    // The button size depends on the width and height, so it is recomputed on every resize.
    UpdateButtonSize();
}

// ---------------------------------------------------------------------------------------------
// Painting

int TCustomXPScrollBar::PartState(TXPScrollElem Elem) const {
    // Disabled wins over pressed, and pressed over hot; the value also selects the skin row.
    if (!isEnabled()) return 3;
    if (FPressedElem == Elem) return 2;
    if (FHotElem == Elem) return 1;
    return 0;
}

void TCustomXPScrollBar::paintEvent(QPaintEvent*) {
    QPainter P(this);
    // The styled path paints buttons whenever they have a size, matching UpdateButtonSize, which
    // keeps them in that look.
    if (XPLookMode() == 2 && !UsesCustomLook()) {
        PaintStyled(P);
        return;
    }
    // Shaft parts are drawn before the thumb and buttons, which paint over them.
    DrawShaft(P, GetBeforeThumbRect(), PartState(pseBeforeThumb));
    DrawShaft(P, GetAfterThumbRect(), PartState(pseAfterThumb));
    DrawThumb(P, GetThumbRect(), PartState(pseThumb));
    if (FShowButtons) {
        const bool V = FKind == sbVertical;
        // The arrow base picks the direction and the first row of the glyph strip: 0 up, 4 down, 8
        // left, 12 right.
        DrawButton(P, GetStartButtonRect(), PartState(pseStartButton), true, V ? 0 : 8);
        DrawButton(P, GetEndButtonRect(), PartState(pseEndButton), false, V ? 4 : 12);
    }
}

void TCustomXPScrollBar::PaintStyled(QPainter& P) {
    // The style's own parts, each drawn into the bar's rectangles so that what is seen is what the
    // hit test uses.
    const QColor Window = palette().color(QPalette::Window);
    auto Shaft = [&](const QRect& R, int State) {
        if (R.isEmpty()) return;
        // A held shaft part is drawn darker than a normal or hot one.
        P.fillRect(R, State == 2 ? Window.darker(125) : Window.darker(106));
    };
    auto Panel = [&](const QRect& R, int State) {
        if (R.isEmpty()) return;
        QStyleOptionButton O;
        O.initFrom(this);
        O.rect = R;
        // initFrom may set focus and hover for the whole widget; they are cleared so that only the
        // part whose state says hot shows hover.
        O.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
        if (State == 1) O.state |= QStyle::State_MouseOver;
        if (State == 2) O.state |= QStyle::State_Sunken;
        if (State == 3) O.state &= ~QStyle::State_Enabled;
        O.state |= QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &O, &P, this);
    };
    Shaft(GetBeforeThumbRect(), PartState(pseBeforeThumb));
    Shaft(GetAfterThumbRect(), PartState(pseAfterThumb));
    if (isEnabled())
        Panel(GetThumbRect(), PartState(pseThumb));
    else
        Shaft(GetThumbRect(), 3);
    const bool V = FKind == sbVertical;
    auto Button = [&](const QRect& R, int State, QStyle::PrimitiveElement Arrow) {
        if (R.isEmpty()) return;
        Panel(R, State);
        QStyleOption O;
        O.initFrom(this);
        // The arrow is inset 3 pixels so it does not cover the panel's edge.
        O.rect = R.adjusted(3, 3, -3, -3);
        if (State == 3) O.state &= ~QStyle::State_Enabled;
        style()->drawPrimitive(Arrow, &O, &P, this);
    };
    Button(GetStartButtonRect(), PartState(pseStartButton),
           V ? QStyle::PE_IndicatorArrowUp : QStyle::PE_IndicatorArrowLeft);
    Button(GetEndButtonRect(), PartState(pseEndButton),
           V ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowRight);
}

void TCustomXPScrollBar::DrawShaft(QPainter& P, const QRect& R, int State) {
    if (R.isEmpty()) return;
    const bool V = FKind == sbVertical;
    const bool Custom = UsesCustomLook();
    // The classic look ignores the skins: a held part is black, other parts use the pattern image
    // or, when it is missing, a dotted shadow brush.
    if (!Custom && XPLookMode() == 0) {
        if (State == 2) {
            P.fillRect(R, Qt::black);
            return;
        }
        const TScrollSkins& S = Skins();
        if (S.Pattern != nullptr && !S.Pattern->Image().isNull())
            P.fillRect(R, QBrush(S.Pattern->Image()));
        else
            P.fillRect(R, QBrush(ToQColor(clBtnShadow), Qt::Dense4Pattern));
        return;
    }
    const QImage* Skin = nullptr;
    if (!Custom)
        Skin = V ? &Skins().ShaftVertical : &Skins().ShaftHorizontal;
    else if (!FShaftImage.isNull())
        Skin = &FShaftImage;
    // Shaft cells are 17 × 17, one row per state, taken from the module skin or, in the custom
    // look, from the shaft image.
    if (Skin != nullptr && HasCell(*Skin, 17, State)) {
        // Keeps 1-pixel strips along the long sides.
        const TSkinMargins M = V ? TSkinMargins{1, 0, 16, 17} : TSkinMargins{0, 1, 17, 16};
        DrawSkinFrame(P, R, M, QRect(0, 17 * State, 17, 17), true, *Skin);
        return;
    }
    if (!Custom) {
        // Without a skin, a held part gets the pressed colour and every other state the button
        // highlight.
        DrawFlatPart(P, R, State == 2 ? 2 : 3);
        return;
    }
    const TColor Brush = State == 3 ? clXPBtnHighlight : ShaftColor;
    const TColor Pen = State == 3 ? clXPBtnShadow : FrameColor;
    P.setPen(ToQColor(Pen));
    // The custom look without an image draws frame lines along both long sides and fills between
    // them; a disabled shaft uses the highlight and shadow colours.
    if (V) {
        GdiLine(P, R.left(), R.top(), R.left(), R.bottom() + 1);
        GdiLine(P, R.right(), R.top(), R.right(), R.bottom() + 1);
        P.fillRect(R.adjusted(1, 0, -1, 0), ToQColor(Brush));
    } else {
        GdiLine(P, R.left(), R.top(), R.right() + 1, R.top());
        GdiLine(P, R.left(), R.bottom(), R.right() + 1, R.bottom());
        P.fillRect(R.adjusted(0, 1, 0, -1), ToQColor(Brush));
    }
}

void TCustomXPScrollBar::DrawThumb(QPainter& P, const QRect& R, int State) {
    if (R.isEmpty()) return;
    const bool V = FKind == sbVertical;
    const bool Custom = UsesCustomLook();
    if (!Custom && XPLookMode() == 0) {
        // A disabled classic thumb takes the shaft's pattern; an enabled one is a raised button.
        if (State == 3) {
            DrawShaft(P, R, State);
            return;
        }
        qDrawWinButton(&P, R, palette(), false, &palette().button());
        return;
    }
    const QImage* Skin = nullptr;
    if (!Custom)
        Skin = V ? &Skins().ThumbVertical : &Skins().ThumbHorizontal;
    else if (!FThumbImage.isNull())
        Skin = &FThumbImage;
    // Thumb cells are 15 × 22 for vertical bars and 22 × 15 for horizontal ones, drawn with
    // 5-pixel margins.
    const int CellW = V ? 15 : 22, CellH = V ? 22 : 15;
    if (Skin != nullptr && HasCell(*Skin, CellH, State)) {
        DrawSkinFrame(P, R, TSkinMargins{5, 5, CellW - 5, CellH - 5}, QRect(0, CellH * State, CellW, CellH),
                      true, *Skin);
        const QImage& Gripper = V ? Skins().GripperVertical : Skins().GripperHorizontal;
        // The gripper comes only from the module skin; 8 × 8 cells are centred in the thumb and
        // drawn with their top-left pixel's colour as transparent. A thumb from 46 to 74 gets its
        // gripper from 56 to 63.
        if (!Custom && HasCell(Gripper, 8, State)) {
            const QImage Cell = Gripper.copy(0, 8 * State, 8, 8);
            TransparentCopy(P, (R.left() + R.right() + 1 - 8) / 2, (R.top() + R.bottom() + 1 - 8) / 2,
                            FromQColor(Cell.pixelColor(0, 0)), 0, 0, Cell, 8, 8);
        }
        return;
    }
    if (!Custom) {
        DrawFlatPart(P, R, State);
        return;
    }
    const TColor Brush = State == 3 ? clXPBtnHighlight : (State == 0 ? ButtonColor : HotButtonColor);
    const TColor Pen = State == 3 ? clXPBtnShadow : FrameColor;
    P.fillRect(R, ToQColor(Brush));
    P.setPen(ToQColor(Pen));
    P.setBrush(Qt::NoBrush);
    P.drawRect(R.adjusted(0, 0, -1, -1));
}

void TCustomXPScrollBar::DrawButton(QPainter& P, const QRect& R, int State, bool IsStart, int ArrowBase) {
    if (R.isEmpty()) return;
    const bool Custom = UsesCustomLook();
    if (!Custom && XPLookMode() == 0) {
        qDrawWinButton(&P, R, palette(), State == 2, &palette().button());
        // A pressed classic button is sunken, and its arrow moves 1 pixel right and down with it.
        const QRect A = State == 2 ? R.translated(1, 1) : R;
        DrawArrow(P, A, ArrowBase, State == 3 ? ToQColor(clBtnShadow) : ToQColor(clBtnText));
        return;
    }
    const QImage* Skin = Custom ? (FButtonImage.isNull() ? nullptr : &FButtonImage) : &Skins().Arrows;
    if (Skin != nullptr && HasCell(*Skin, 17, State))
        DrawSkinFrame(P, R, TSkinMargins{5, 5, 12, 12}, QRect(0, 17 * State, 17, 17), true, *Skin);
    else if (!Custom)
        DrawFlatPart(P, R, State);
    else {
        P.fillRect(R, ToQColor(State == 3 ? clXPBtnHighlight : (State == 0 ? ButtonColor : HotButtonColor)));
        P.setPen(ToQColor(State == 3 ? clXPBtnShadow : FrameColor));
        P.setBrush(Qt::NoBrush);
        P.drawRect(R.adjusted(0, 0, -1, -1));
    }
    if (!Custom) {
        const QImage& Glyphs = Skins().ArrowGlyphs;
        // Glyph cells are 9 × 9, four states per direction, so the hot down arrow is row 5, 45
        // pixels down.
        if (HasCell(Glyphs, 9, ArrowBase + State)) {
            const QImage Cell = Glyphs.copy(0, 9 * (ArrowBase + State), 9, 9);
            TransparentCopy(P, (R.left() + R.right() + 1 - 9) / 2, (R.top() + R.bottom() + 1 - 9) / 2,
                            FromQColor(Cell.pixelColor(0, 0)), 0, 0, Cell, 9, 9);
        } else {
            DrawArrow(P, R, ArrowBase, ToQColor(State == 3 ? clXPBtnShadow : clWindowText));
        }
        return;
    }
    // Without an arrow strip, the custom look draws no arrow.
    if (FArrowImage.isNull()) return;
    // Cells run state first, then start or end, then kind: a pressed end button on a horizontal
    // bar uses cell 2 + 4 + 8 = 14.
    const int K = State + (IsStart ? 0 : 4) + (FKind == sbHorizontal ? 8 : 0);
    // The strip may run either way; its cells are squares as large as its shorter side, so in a 16
    // × 256 strip cell 14 starts at y 224.
    const bool Wide = FArrowImage.width() > FArrowImage.height();
    const int Side = Wide ? FArrowImage.height() : FArrowImage.width();
    const QRect Src = Wide ? QRect(K * Side, 0, Side, Side) : QRect(0, K * Side, Side, Side);
    P.save();
    P.setClipRect(R);
    P.drawImage(QPoint(R.left() + (R.width() - Side) / 2, R.top() + (R.height() - Side) / 2), FArrowImage,
                Src);
    P.restore();
}

}  // namespace tessaly
