/*
 * A combo box built on a button edit, with an optional second button and a drop-down list in a
 * frameless popup window. SetDroppedDown(true) fires OnDropDown and then calls Popup, which sizes
 * and places the list under the box. Close copies the chosen item's text back or restores the item
 * that matches the text, and calls SetDroppedDown(false), which fires OnCloseUp. While the list is
 * open, keyPressEvent hands keys to the list's ListKeyPress, which handles navigation, Enter and
 * Escape itself and sends any other key back to the combo's KeyDown and KeyPress. With
 * AutoComplete, typed characters gather in FFilter and select the first item with that prefix; the
 * TRaise counters FSuppressChange and FClosingFlag stop Change and Close from running again inside
 * themselves.
 */
#include "ui/XPCombo.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>

#include "ui/XPGraphics.h"

namespace tessaly {

namespace {

// The character a key types, as the edit reads it; 0 for none.
char16_t CharOf(const QKeyEvent* Event) {
    // Backspace is mapped before the modifier test, so Ctrl+Backspace still deletes. Other Ctrl or
    // Alt chords type nothing, and control characters such as tab or escape (below 32) also give
    // 0.
    if (Event->key() == Qt::Key_Backspace) return 8;
    if (Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return 0;
    const QString Text = Event->text();
    if (Text.isEmpty() || Text[0].unicode() < 32) return 0;
    return Text[0].unicode();
}

// Raises a counter for the lifetime of a scope.
struct TRaise {
    // Raising in the constructor and lowering in the destructor keeps nested guards balanced on
    // every return path. Copying is deleted so that one raise can never be lowered twice.
    explicit TRaise(int& C) : Counter(C) { ++Counter; }
    ~TRaise() { --Counter; }
    TRaise(const TRaise&) = delete;
    TRaise& operator=(const TRaise&) = delete;
    int& Counter;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// The drop-down list

TXPPopupListBox::TXPPopupListBox(TXPCustomComboBox* Combo) : TCustomXPListBox(Combo), FCombo(Combo) {
    // A popup window: Qt closes it on a press outside it, and the keyboard stays with the
    // combo box, whose focus widget status the popup does not take.
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    FFrameColor = clWindowFrame;
    UpdateBorder();  // the base's constructor set its own border width
    // The list starts hidden; only Popup shows it.
    hide();
}

// Keys the open list handles itself. ListKeyPress passes every other key on to the combo box.
bool TXPPopupListBox::IsListKey(int Key) const {
    return Key == VK_RETURN || Key == VK_ESCAPE || Key == VK_PRIOR || Key == VK_NEXT || Key == VK_END ||
           Key == VK_HOME || Key == VK_UP || Key == VK_DOWN;
}

void TXPPopupListBox::Popup(int X, int Y) {
    // No hint over the combo box while its list is open.
    FSavedToolTip = FCombo->toolTip();
    FCombo->setToolTip(QString());
    QFont F = FCombo->font();
    // With hot tracking the box's font may be underlined; the list takes the font without the
    // underline.
    if (FCombo->GetHotTrack()) F.setUnderline(false);
    setFont(F);
    UpdateBorder();
    // Runs after setFont because the item height depends on the new font.
    UpdateItemHeight();

    const bool Classic = FCombo->LookMode() == 0;
    int W = FCombo->width();
    // The auto width is the widest item, plus the scroll bar when more items exist than
    // DropDownCount, plus 8 px of padding (6 in look mode 0). It is capped at 400, raised to at
    // least the box's width, and then PopupExtraWidth is added. For example, widest 500, scroll
    // bar 17 and a box 120 wide give min(525, 400) = 400, plus the extra.
    if (FCombo->AutoDropWidth) {
        W = 0;
        for (int I = 0; I < Count(); ++I) W = std::max(W, FCombo->MeasureItem(I));
        if (FCombo->GetDropDownCount() < Count()) W += GetXPScrollBarSize();
        W += 2 * (1 + 3 - (Classic ? 1 : 0));
        W = std::max(std::min(W, 400), FCombo->width()) + FCombo->PopupExtraWidth();
    }
    // The border (2 px in look mode 0, otherwise 4) plus between one and DropDownCount rows. For
    // example, 3 items, drop count 8 and rows 16 high outside the classic look give 4 + 16·3 = 52;
    // an empty list still gets one row.
    int H = 2 * (1 + (Classic ? 0 : 1)) +
            FUsedItemHeight * std::max(1, std::min(FCombo->GetDropDownCount(), Count()));
    if (!FHorzScrollBar->isHidden()) H += FBottomPanel->height();

    // The list is pushed left or up until it fits on the monitor; it is never flipped above the
    // box. For example, a monitor bottom of 1080 with Y 1050 and H 52 moves Y to 1028, so the list
    // covers the box.
    TMonitorInfo Info;
    GetMonitorInfoAtPoint(QPoint(X, Y), Info);
    if (Info.Found) {
        const int Right = Info.Monitor.left() + Info.Monitor.width();
        const int Bottom = Info.Monitor.top() + Info.Monitor.height();
        if (X + W > Right) X -= X + W - Right;
        if (Y + H > Bottom) Y -= Y + H - Bottom;
    }
    setGeometry(X, Y, W, H);
    // Set before show: hideEvent treats a hide as a cancel only while FOpen is true.
    FOpen = true;
    show();
    SetTopIndex(FItemIndex);
    SetText(FCombo->GetText());
}

// Close runs again from inside itself twice: hide() triggers hideEvent, and SetDroppedDown(false)
// calls Close(false). The FClosingFlag guard turns both inner calls into no-ops.
void TXPPopupListBox::Close(bool Success) {
    if (FClosingFlag > 0) return;
    TRaise Guard(FClosingFlag);
    // The mouse grab is released if the list holds it, so presses outside no longer reach the
    // list.
    if (QWidget::mouseGrabber() == this) releaseMouse();
    FScrollTimer->stop();
    FMouseDown = false;
    FOpen = false;
    hide();
    // This updates FDroppedDown, restores the focus and fires OnCloseUp in the combo box; the
    // combo's own Close call returns at once because of the guard.
    FCombo->SetDroppedDown(false);
    if (Success) {
        // Uses the edit base's SetText, not the combo's, which in the drop-down list style would
        // look the item up again by its text.
        if (FItemIndex >= 0) FCombo->TCustomXPEdit::SetText(GetText());
        if (FCombo->GetStyle() == csDropDown) FCombo->SelectAll();
    } else {
        // A cancel re-selects the item that matches the box's text (-1 if none). This undoes hover
        // selections, with the list's change handling held back.
        TRaise Suppress(FSuppressChange);
        SetItemIndex(FItems.IndexOf(FCombo->GetText()));
    }
    FCombo->setToolTip(FSavedToolTip);
}

// Any hide while open and not already closing, such as a press outside or loss of application
// focus, counts as a cancel.
void TXPPopupListBox::hideEvent(QHideEvent* Event) {
    TCustomXPListBox::hideEvent(Event);
    // Qt hides a popup on a press outside it or when the application loses the focus.
    if (FOpen && FClosingFlag == 0) Close(false);
}

void TXPPopupListBox::Click() { FCombo->ListClick(); }

// The box's text follows the list with the box's own FSuppressChange raised, so this copy fires no
// Change.
void TXPPopupListBox::FirstItemMadeCurrent() {
    TRaise Suppress(FCombo->FSuppressChange);
    FCombo->SetText(GetText());
}

// The index is cleared first; the combo box then selects NewIndex and takes that item's text.
void TXPPopupListBox::CurrentItemDeleted(int NewIndex) {
    FItemIndex = -1;
    FCombo->SetItemIndex(NewIndex);
}

TColor TXPPopupListBox::GetBackgroundColor() const {
    return FCombo->GetLookAndFeel() == xlfCustom ? FCombo->GetColor()
                                                 : TCustomXPListBox::GetBackgroundColor();
}

int TXPPopupListBox::BorderWidth() const {
    // A thin window border, and outside the classic look one more pixel inside it.
    if (FCombo->GetLookAndFeel() == xlfCustom) return 2;
    return FCombo->LookMode() == 0 ? 1 : 2;
}

bool TXPPopupListBox::PaintBorder(QPainter& P) {
    if (FCombo->GetLookAndFeel() != xlfCustom) {
        P.fillRect(rect(), ToQColor(GetBackgroundColor()));
        // Look mode 2 takes the palette's shadow colour for the frame; the other modes use
        // clWindowFrame.
        P.setPen(FCombo->LookMode() == 2 ? palette().color(QPalette::Shadow) : ToQColor(clWindowFrame));
        P.setBrush(Qt::NoBrush);
        P.drawRect(rect().adjusted(0, 0, -1, -1));
        // Only look mode 0 returns false here; the custom look and the other modes return true.
        return FCombo->LookMode() != 0;
    }
    P.fillRect(rect(), ToQColor(FCombo->GetColor()));
    P.setPen(ToQColor(FCombo->GetFrameColor()));
    P.setBrush(Qt::NoBrush);
    P.drawRect(rect().adjusted(0, 0, -1, -1));
    return true;
}

void TXPPopupListBox::KeyDown(int& Key, TShiftState Shift) {
    // Plain Enter commits and plain Escape cancels. Key is zeroed so no other handler sees it.
    // With Shift, Alt or Ctrl held, these keys go to the list base instead.
    if ((Key == VK_RETURN || Key == VK_ESCAPE) && (Shift & (ssShift | ssAlt | ssCtrl)) == 0) {
        const bool Success = Key == VK_RETURN;
        Key = 0;
        Close(Success);
        return;
    }
    TCustomXPListBox::KeyDown(Key, Shift);
}

// Keys are handled in this order: Alt+Up or Alt+Down closes and keeps the item, Tab cancels, list
// keys go to KeyDown, and anything else goes to the combo box. Typing while the list is open
// therefore still auto-completes in the box.
void TXPPopupListBox::ListKeyPress(QKeyEvent* Event) {
    int Key = VirtualKeyFromQt(Event->key());
    const TShiftState Shift = ShiftStateFromQt(Event->modifiers());
    Event->accept();
    if ((Shift & ssAlt) && (Key == VK_UP || Key == VK_DOWN) && FCombo->AllowAltDropDown()) {
        Close(true);
        return;
    }
    if (Key == VK_TAB) {
        // Focus moves on: the list closes first, then the combo box passes the key on.
        Close(false);
        // The copy is sent after Close, so the combo's keyPressEvent finds FDroppedDown false and
        // hands Tab to the edit rather than back to the list.
        QKeyEvent Copy(Event->type(), Event->key(), Event->modifiers(), Event->text());
        QCoreApplication::sendEvent(FCombo, &Copy);
        return;
    }
    if (IsListKey(Key)) {
        KeyDown(Key, Shift);
        return;
    }
    if (Key != 0) FCombo->KeyDown(Key, Shift);
    char16_t Char = CharOf(Event);
    if (Char != 0) FCombo->KeyPress(Char);
}

void TXPPopupListBox::keyPressEvent(QKeyEvent* Event) { ListKeyPress(Event); }

void TXPPopupListBox::mousePressEvent(QMouseEvent* Event) {
    // A press on the scroll bar returns before the list base sees it, so it selects no item.
    if (IsPointOnScrollBar(Event->position().toPoint())) return;
    TCustomXPListBox::mousePressEvent(Event);
}

void TXPPopupListBox::mouseMoveEvent(QMouseEvent* Event) {
    const QPoint P = Event->position().toPoint();
    if (IsPointOnScrollBar(P)) return;
    // Hovering makes an item current without a click; Escape returns to the text's item.
    const int I = GetItemAtPos(ToItemArea(P), false);
    if (I >= 0 && I != FItemIndex) {
        FItemIndexByMouse = true;
        SetItemIndex(I);
    }
    TCustomXPListBox::mouseMoveEvent(Event);
}

void TXPPopupListBox::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) return;
    // Read before the base handler runs. A release closes the list with success only when the
    // press started in the list while it was open.
    const bool WasDown = FMouseDown;
    TCustomXPListBox::mouseReleaseEvent(Event);
    if (WasDown && FOpen) Close(true);
}

// ---------------------------------------------------------------------------------------------
// The combo box

TXPCustomComboBox::TXPCustomComboBox(QWidget* Parent) : TXPCustomButtonEdit(Parent) {
    // The popup is a child object of the combo box. The second button starts hidden, and both
    // buttons are one scroll bar wide.
    FPopupListBox = new TXPPopupListBox(this);
    FButton2 = new TXPEditButton(this);
    FButton2->hide();
    const int B = GetXPScrollBarSize();
    FButton->resize(B, FButton->height());
    FButton2->resize(B, FButton2->height());
    // Item lookups, such as IndexOf in Close and SetText, ignore case until SetCaseSensitive
    // changes this.
    FPopupListBox->Items().SetCaseSensitive(false);
    FPopupListBox->SetItemIndex(-1);
    // In a non-GUI core application the cast gives null and no connection is made. Otherwise the
    // list cancels whenever the application stops being active.
    if (auto* App = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(App, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState State) {
            if (State != Qt::ApplicationActive && FPopupListBox->IsOpen()) FPopupListBox->Close(false);
        });
    }
    UpdateButtonVisible();
    LayoutButtons();
}

TXPCustomComboBox::~TXPCustomComboBox() {
    // Close calls back into the combo box (tooltip, dropped-down state), so it must run while the
    // box still exists.
    if (FPopupListBox->IsOpen()) FPopupListBox->Close(false);
}

void TXPCustomComboBox::SetItemIndex(int Value) {
    FPopupListBox->SetItemIndex(Value);
    // After the list changes, the edit text is taken from the list's text.
    SetUnicodeText(FPopupListBox->GetText());
}

void TXPCustomComboBox::SetText(const QString& Value) {
    // In the drop-down list style the text can only name an item; text that matches none selects
    // index -1.
    if (FStyle == csDropDownList) {
        SetItemIndex(Items().IndexOf(Value));
        return;
    }
    TXPCustomButtonEdit::SetText(Value);
}

// The text is copied with Change suppressed, and then Change fires once with FExternalTextChanging
// set, followed by OnSelect.
void TXPCustomComboBox::ListClick() {
    {
        TRaise Suppress(FSuppressChange);
        SetUnicodeText(FPopupListBox->GetText());
    }
    FExternalTextChanging = true;
    Change();
    FExternalTextChanging = false;
    Select();
}

void TXPCustomComboBox::ComboClick() {
    if (OnClick) OnClick(this);
    // In the list styles, a click on the body opens the list the same way as the button.
    if (FStyle != csDropDown) DoButtonClick();
}

void TXPCustomComboBox::DropDown() {
    if (OnDropDown) OnDropDown(this);
}

void TXPCustomComboBox::CloseUp() {
    if (OnCloseUp) OnCloseUp(this);
}

void TXPCustomComboBox::Select() {
    if (OnSelect) OnSelect(this);
}

void TXPCustomComboBox::SetStyle(TXPComboBoxStyle Value) {
    // csSimple is stored as csDropDown. Switching to a list style keeps the text only if it names
    // an item; otherwise the text is emptied.
    if (Value == csSimple) Value = csDropDown;
    if (Value == FStyle) return;
    FStyle = Value;
    FPopupListBox->SetStyle(Value == csOwnerDrawFixed ? lbOwnerDrawFixed : lbStandard);
    if (Value != csDropDown) {
        SetItemIndex(Items().IndexOf(GetText()));
        if (GetItemIndex() == -1) TCustomXPEdit::SetText(QString());
    }
    update();
}

void TXPCustomComboBox::SetDroppedDown(bool Value) {
    // Opening clears the hot look. A set Flag2 is consumed here and turns this one opening into no
    // change.
    if (Value) {
        HotChanged(false);
        if (Flag2) {
            Flag2 = false;
            Value = false;
        }
    }
    if (Value == FDroppedDown) return;
    if (Value) {
        // OnDropDown fires before Popup, which measures and counts the items, so a handler can
        // fill the list first.
        FDroppedDown = true;
        DropDown();
        if (focusPolicy() != Qt::NoFocus && isEnabled() && isVisible()) setFocus(Qt::OtherFocusReason);
        // Popup takes global coordinates; the list's top-left is the box's bottom-left corner.
        const QPoint At = mapToGlobal(QPoint(0, height()));
        FPopupListBox->Popup(At.x(), At.y());
        update();
        return;
    }
    // FDroppedDown is false before Close, so Close's call back into SetDroppedDown returns early
    // and OnCloseUp fires only once, here.
    FDroppedDown = false;
    FPopupListBox->Close(false);
    if (focusPolicy() != Qt::NoFocus && isEnabled() && isVisible()) setFocus(Qt::OtherFocusReason);
    update();
    CloseUp();
}

void TXPCustomComboBox::DoButtonClick() {
    // Loading or read-only boxes never open. A set Flag1 is moved to Flag2, which SetDroppedDown
    // then spends to skip this opening.
    if (IsLoading() || GetReadOnly()) return;
    if (Flag1) {
        Flag1 = false;
        Flag2 = true;
    }
    SetDroppedDown(true);
}

void TXPCustomComboBox::ButtonClicked(TXPEditButton* Button) {
    if (Button != FButton2) {
        TXPCustomButtonEdit::ButtonClicked(Button);
        return;
    }
    // A handler, when set, takes the place of DoButton2Click.
    if (OnButton2Click)
        OnButton2Click(Button);
    else
        DoButton2Click();
}

void TXPCustomComboBox::ClickButton() {
    if (FShowButton2) FButton2->Click();
}

QImage TXPCustomComboBox::GetButtonGlyph(const TXPEditButton* Button) const {
    if (Button == FButton2)
        return Button2Image.isNull() ? TXPEditResourceManager::EllipsisGlyph() : Button2Image;
    return GetButtonImage().isNull() ? TXPEditResourceManager::ComboButtonGlyph() : GetButtonImage();
}

void TXPCustomComboBox::SetShowButton2(bool Value) {
    if (FShowButton2 == Value) return;
    FShowButton2 = Value;
    UpdateButtonVisible();
    update();
}

void TXPCustomComboBox::SetNoItemText(const QString& Value) {
    if (FNoItemText == Value) return;
    FNoItemText = Value;
    update();
}

void TXPCustomComboBox::SetCaseSensitive(bool Value) {
    if (Value == FCaseSensitive) return;
    FCaseSensitive = Value;
    Items().SetCaseSensitive(Value);
}

void TXPCustomComboBox::UpdateButtonVisible() {
    if (FButton2 != nullptr) {
        // The layout is redone only when the second button's visibility actually changes.
        const bool Show = GetButtonVisible(FButton2, FShowButton2);
        if (Show != !FButton2->isHidden()) {
            FButton2->setVisible(Show);
            LayoutButtons();
        }
    }
    TXPCustomButtonEdit::UpdateButtonVisible();
}

void TXPCustomComboBox::LayoutButtons() {
    if (FButton2 == nullptr) {
        TXPCustomButtonEdit::LayoutButtons();
        return;
    }
    // Buttons are placed from the right edge leftwards. For example, with a client right edge of
    // 200 and both buttons 17 wide, the second button spans 183–200 and the drop button 166–183,
    // both at the full client height.
    QRect R = ClientRect();
    AdjustEditClientRect(R);
    int Right = R.left() + R.width();
    const int H = std::max(0, R.height());
    if (!FButton2->isHidden()) {
        FButton2->setGeometry(Right - FButton2->width(), R.top(), FButton2->width(), H);
        Right -= FButton2->width();
    }
    FButton->setGeometry(Right - FButton->width(), R.top(), FButton->width(), H);
}

void TXPCustomComboBox::GetButtonRect(QRect& Rect) const { Rect = QRect(); }

QRect TXPCustomComboBox::GetTextRect() const {
    QRect R = TXPCustomButtonEdit::GetTextRect();
    // The text stops short of the second button, but only while it is shown.
    if (FShowButton2 && FButton2 != nullptr) R.setRight(R.right() - FButton2->width());
    return R;
}

void TXPCustomComboBox::PaintButton(QPainter& P, TXPEditButton* Button) {
    const bool StyledNative = LookMode() == 2 && GetLookAndFeel() == xlfNative;
    // In look mode 2 with the native look, a transparent box that is unfocused and not hot paints
    // no drop button at all.
    if (StyledNative && Button == FButton && GetTransparent() && !hasFocus() && !FHot && !Button->Hot())
        return;
    TXPCustomButtonEdit::PaintButton(P, Button);
}

void TXPCustomComboBox::PaintButtonGlyph(QPainter& P, TXPEditButton* Button, const QRect& Rect) {
    if (LookMode() == 2 && GetLookAndFeel() == xlfNative && Button == FButton) {
        // The style's drop-down element carries its own arrow.
        QStyleOption O;
        O.initFrom(Button);
        O.rect = Rect.adjusted(3, 3, -3, -3);
        style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &O, &P, Button);
        return;
    }
    TXPCustomButtonEdit::PaintButtonGlyph(P, Button, Rect);
}

void TXPCustomComboBox::MoveCaret(int Pos) {
    // The list styles keep the caret at 0 whatever position is asked for.
    TXPCustomButtonEdit::MoveCaret(FStyle == csDropDownList ? 0 : Pos);
}

void TXPCustomComboBox::HotChanged(bool Hot) {
    // The hot look is frozen while the list is open.
    if (FDroppedDown) return;
    TXPCustomButtonEdit::HotChanged(Hot);
}

void TXPCustomComboBox::UpdateCursor() {
    if (FStyle == csDropDown)
        TXPCustomButtonEdit::UpdateCursor();
    else
        setCursor(Qt::ArrowCursor);
}

TCustomXPEdit::TEditElement TXPCustomComboBox::GetEditElement() const {
    // An open list makes the box draw as a focused edit.
    if (FDroppedDown) return teEditTextFocused;
    return TXPCustomButtonEdit::GetEditElement();
}

void TXPCustomComboBox::PaintText(QPainter& P, const QRect& Rect, TColor BackColor, TColor TextColor,
                                  TColor SelBackColor, TColor SelTextColor, TColor FrameColor) {
    // OnDraw can take over the text painting entirely by setting Done.
    if (OnDraw) {
        TOwnerDrawState State = 0;
        if (hasFocus()) State |= odFocused;
        if (!isEnabled()) State |= odDisabled;
        bool Done = false;
        OnDraw(this, P, Rect, State, Done);
        if (Done) return;
    }
    if (FStyle == csDropDown) {
        TXPCustomButtonEdit::PaintText(P, Rect, BackColor, TextColor, SelBackColor, SelTextColor, FrameColor);
        return;
    }
    // In the list styles, a focused box with its list closed is drawn in the selection colours
    // with a focus rectangle, and FExtraDelta lengthens the area downwards.
    QRect R = Rect.adjusted(0, 0, 0, FExtraDelta);
    const bool Focused = hasFocus() && !FDroppedDown;
    const bool Opaque = !GetTransparent();
    if (Opaque) P.fillRect(R, ToQColor(Focused ? SelBackColor : BackColor));
    const QRect T = R.adjusted(1, 0, -1, 0);
    // With no item selected, a non-empty FNoItemText is shown in gray in place of the text.
    if (GetItemIndex() < 0 && !FNoItemText.isEmpty()) {
        DrawXPCaption(P, T, FNoItemText, font(), clGrayText, taLeftJustify, tlCenter, dcfNoPrefix, epNone);
    } else {
        DrawXPCaption(P, T, GetText(), font(), Focused ? SelTextColor : TextColor, taLeftJustify, tlCenter,
                      dcfNoPrefix, epNone);
    }
    if (Focused) GdiFocusRect(P, R);
}

// ---------------------------------------------------------------------------------------------
// Operations

void TXPCustomComboBox::Clear() {
    // Both the edit text and the items are cleared, and the text is scrolled back to its first
    // character.
    TXPCustomButtonEdit::Clear();
    FPopupListBox->Clear();
    SetFirstVisibleChar(0);
    update();
}

void TXPCustomComboBox::ClearSelection() {
    // Clearing the selection also deselects the item.
    SetItemIndex(-1);
    TXPCustomButtonEdit::ClearSelection();
}

void TXPCustomComboBox::SelectAll() {
    // Only the editable style selects text.
    if (FStyle == csDropDown) TXPCustomButtonEdit::SelectAll();
}

int TXPCustomComboBox::GetAutoWidth() {
    int W = TXPCustomButtonEdit::GetAutoWidth();
    if (!FButton2->isHidden()) W += FButton2->width();
    return W;
}

bool TXPCustomComboBox::WantsKey(int Key, TShiftState Shift) {
    // Enter and Escape are claimed while the list is open, so they reach the list instead of the
    // dialog.
    if (FDroppedDown && (Key == VK_RETURN || Key == VK_ESCAPE)) return true;
    return TXPCustomButtonEdit::WantsKey(Key, Shift);
}

void TXPCustomComboBox::ChangeScale(int M, int D) {
    TXPCustomButtonEdit::ChangeScale(M, D);
    // The item height scales like the rest of the box; for example, 16 at M/D = 144/96 becomes 24.
    SetItemHeight(MulDiv(GetItemHeight(), M, D));
}

int TXPCustomComboBox::MeasureItem(int Index) const {
    // Out-of-range indices and empty strings measure 0.
    if (Index < 0 || Index >= FPopupListBox->Count()) return 0;
    const QString S = FPopupListBox->Items().Strings(Index);
    if (S.isEmpty()) return 0;
    return QFontMetrics(font()).horizontalAdvance(S);
}

bool TXPCustomComboBox::FindAndSelect(const QString& Prefix) {
    // An empty prefix deselects the item and fires Change, and reports no match.
    if (Prefix.isEmpty()) {
        SetItemIndex(-1);
        Change();
        return false;
    }
    int Start = GetItemIndex();
    // The current item is the search start. When that is item 0 but the text differs from it, -1
    // is used instead.
    if (Start == 0 && Items().Count() > 0 && GetText() != Items().Strings(0)) Start = -1;
    const int I = FPopupListBox->FindItemByPrefix(Prefix, false, Start);
    if (I < 0) return false;
    const bool Changed = I != GetItemIndex();
    SetItemIndex(I);
    // The list styles remember the prefix. The editable style keeps the typed characters and
    // selects the rest of the item: prefix "ap" and item "Apple" give "apple" with the selection
    // starting at 2, length 3.
    if (FStyle != csDropDown) {
        FFilter = Prefix;
    } else {
        const QString Item = Items().Strings(I);
        {
            TRaise Suppress(FSuppressChange);
            SetUnicodeText(Prefix + Item.mid(Prefix.size()));
        }
        SetSelStart(Prefix.size());
        SetSelLength(Item.size() - Prefix.size());
    }
    // OnClick fires only when the match is a different item.
    if (Changed) ComboClick();
    return true;
}

void TXPCustomComboBox::DeleteSelectedText() {
    // The selection is cut out, the item is cleared, and Change fires once after the silent
    // updates.
    const int Start = GetSelStart();
    QString T = GetText();
    T.remove(Start, GetSelLength());
    {
        TRaise Suppress(FSuppressChange);
        SetItemIndex(-1);
        SetUnicodeText(T);
    }
    SetSelStart(Start);
    Change();
}

// ---------------------------------------------------------------------------------------------
// Keys

void TXPCustomComboBox::KeyDown(int& Key, TShiftState Shift) {
    // When read-only, only caret movement keys in the editable style reach the edit; every other
    // key is zeroed.
    if (GetReadOnly()) {
        if (FStyle == csDropDown &&
            (Key == VK_END || Key == VK_HOME || Key == VK_LEFT || Key == VK_RIGHT || Key == VK_INSERT))
            TXPCustomButtonEdit::KeyDown(Key, Shift);
        else
            Key = 0;
        return;
    }
    const bool Alt = (Shift & ssAlt) != 0;
    if (FStyle == csDropDown) {
        // The edit handles the key first. Up and Down then step through the items and select all
        // the text, while Alt+Up or Alt+Down opens the list where allowed.
        TXPCustomButtonEdit::KeyDown(Key, Shift);
        if (Key != VK_UP && Key != VK_DOWN) return;
        if (Alt && AllowAltDropDown()) {
            FButton->Click();
            return;
        }
        SetItemIndex(Key == VK_UP ? FPopupListBox->PriorIndex() : FPopupListBox->NextIndex());
        SelectAll();
        return;
    }
    // In the list styles OnKeyDown runs first and may change Key, since it is passed by reference.
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
    int Target;
    switch (Key) {
        case VK_END:
            // With no items, End selects -1.
            Target = Items().Count() - 1;
            break;
        case VK_HOME:
            Target = 0;
            break;
        case VK_LEFT:
            Target = FPopupListBox->PriorIndex();
            break;
        case VK_RIGHT:
            Target = FPopupListBox->NextIndex();
            break;
        case VK_UP:
        case VK_DOWN:
            if (Alt && AllowAltDropDown()) {
                FButton->Click();
                return;
            }
            Target = Key == VK_UP ? FPopupListBox->PriorIndex() : FPopupListBox->NextIndex();
            break;
        default:
            return;
    }
    SetItemIndex(Target);
}

void TXPCustomComboBox::KeyPress(char16_t& Key) {
    if (GetReadOnly()) return;
    // With AutoComplete, the edit's KeyPress runs only for its events; a handler may still zero
    // Key, which ends processing.
    if (!AutoComplete) {
        TXPCustomButtonEdit::KeyPress(Key);
        return;
    }
    {
        // The edit's own insertion is held back: only the events run.
        TRaise Hold(FSuppressKeyPress);
        TXPCustomButtonEdit::KeyPress(Key);
    }
    if (Key == 0) return;
    // In the list styles, typed characters gather until a pause of AutoCompleteDelay or longer
    // clears them. For example, with a delay of 500 and keys 300 apart, "a" then "p" searches
    // "ap". The editable style starts from its whole text.
    if (IsListStyle()) {
        const std::uint64_t Now = GetTickCount();
        if (Now - FLastTime >= AutoCompleteDelay) FFilter.clear();
        FLastTime = Now;
    } else {
        FFilter = GetText();
    }
    auto InsertNormally = [this](char16_t C) {
        if (C >= 32)
            InsertText(QString(QChar(C)));
        else if (C == 8)
            GetSelLength() > 0 ? DeleteSelection() : DeleteBackward(1);
    };
    // Typing before the end of the text, outside any selected tail, inserts plainly with no
    // completion.
    if (FStyle != csDropDownList && GetSelStart() + GetSelLength() < GetText().size()) {
        InsertNormally(Key);
        return;
    }
    switch (Key) {
        case 8:
            // Backspace removes the selection, or one character before the caret in editable text,
            // or else the last filter character. Either way the key is consumed.
            if (GetSelLength() > 0) {
                DeleteSelectedText();
            } else if (FStyle == csDropDown && !GetText().isEmpty()) {
                const int Start = GetSelStart();
                QString T = GetText();
                if (Start > 0) T.remove(Start - 1, 1);
                {
                    TRaise Suppress(FSuppressChange);
                    SetItemIndex(-1);
                    SetUnicodeText(T);
                    SetSelStart(std::max(0, Start - 1));
                }
                FFilter = T;
                Change();
            } else {
                FFilter.chop(1);
            }
            Key = 0;
            return;
        case 9:
            // Tab closes a list that AutoDropDown opened.
            if (AutoDropDown && FDroppedDown) SetDroppedDown(false);
            return;
        case 13:
            // Enter takes part in completion only when EnterIsCharacter allows it.
            if (!EnterIsCharacter()) return;
            break;
        case 27:
            return;
        default:
            break;
    }
    // With AutoDropDown, the first typed character opens the list.
    if (AutoDropDown && !FDroppedDown) DoButtonClick();
    // A selected tail is dropped from the prefix. For example, text "apple" with "ple" selected
    // and the key "r" searches "apr".
    const QString Prefix = (GetSelLength() > 0 ? FFilter.left(GetSelStart()) : FFilter) + QChar(Key);
    if (FindAndSelect(Prefix)) {
        Key = 0;
        return;
    }
    // A drop-down list keeps its item and text: a page never reads −1 after a stray key.
    if (FStyle == csDropDownList) {
        Key = 0;
        return;
    }
    // In the editable style an unmatched character is inserted, and StrayCharClearsItem decides
    // whether the list's current item is dropped.
    if (StrayCharClearsItem()) FPopupListBox->SetItemIndex(-1);
    InsertNormally(Key);
}

void TXPCustomComboBox::keyPressEvent(QKeyEvent* Event) {
    // While the list is open, every key goes to the list first.
    if (FDroppedDown && FPopupListBox->IsOpen()) {
        FPopupListBox->ListKeyPress(Event);
        return;
    }
    TXPCustomButtonEdit::keyPressEvent(Event);
}

// ---------------------------------------------------------------------------------------------
// Mouse and focus

void TXPCustomComboBox::mousePressEvent(QMouseEvent* Event) {
    // This records a left press that started on the box; the press that closed the list belongs to
    // the list.
    FPressedHere = Event->button() == Qt::LeftButton;
    TXPCustomButtonEdit::mousePressEvent(Event);
}

void TXPCustomComboBox::mouseReleaseEvent(QMouseEvent* Event) {
    if (FStyle == csDropDown) {
        TXPCustomButtonEdit::mouseReleaseEvent(Event);
        FPressedHere = false;
        return;
    }
    // The list styles stop mouse selection and raise OnMouseUp themselves; a right or middle
    // release is reported as mbRight.
    StopMouseSelect();
    const QPoint P = Event->position().toPoint();
    const bool Left = Event->button() == Qt::LeftButton;
    if (OnMouseUp)
        OnMouseUp(this, Left ? mbLeft : mbRight, ShiftStateFromQt(Event->modifiers()), P.x(), P.y());
    // Only a press and a release on the combo box click it: the press that closed the open list
    // belonged to the list.
    const bool Clicked = Left && FPressedHere && rect().contains(P);
    if (Left) FPressedHere = false;
    if (Clicked) ComboClick();
}

void TXPCustomComboBox::mouseDoubleClickEvent(QMouseEvent* Event) {
    if (FStyle == csDropDown) {
        TXPCustomButtonEdit::mouseDoubleClickEvent(Event);
        return;
    }
    // A fast second click toggles the list again.
    FPressedHere = Event->button() == Qt::LeftButton;
}

void TXPCustomComboBox::wheelEvent(QWheelEvent* Event) {
    if (GetReadOnly()) {
        // A read-only box leaves the wheel to QWidget's default handling.
        QWidget::wheelEvent(Event);
        return;
    }
    if (FDroppedDown) {
        // While open, the wheel scrolls the list.
        QCoreApplication::sendEvent(FPopupListBox, Event);
        return;
    }
    // 120 delta units make one step, and smaller deltas make none. For example, +240 moves two
    // items up; a negative delta moves down.
    const int Steps = Event->angleDelta().y() / 120;
    for (int I = 0; I < std::abs(Steps); ++I)
        SetItemIndex(Steps > 0 ? FPopupListBox->PriorIndex() : FPopupListBox->NextIndex());
    if (Steps != 0 && FStyle == csDropDown) SelectAll();
    Event->accept();
}

void TXPCustomComboBox::focusInEvent(QFocusEvent* Event) {
    if (FStyle == csDropDown) {
        TXPCustomButtonEdit::focusInEvent(Event);
        return;
    }
    // The list styles show no caret.
    TXPCustomControl::focusInEvent(Event);
    UpdateButtonVisible();
    update();
}

void TXPCustomComboBox::focusOutEvent(QFocusEvent* Event) {
    // Opening the list moves Qt's keyboard focus to the popup; the combo box keeps the focus.
    if (Event->reason() == Qt::PopupFocusReason && FPopupListBox->IsOpen()) return;
    // Any other loss of focus closes the list.
    SetDroppedDown(false);
    TXPCustomButtonEdit::focusOutEvent(Event);
    update();
}

void TXPCustomComboBox::changeEvent(QEvent* Event) {
    TXPCustomButtonEdit::changeEvent(Event);
    if (Event->type() == QEvent::EnabledChange) {
        // An enabled change closes the list, and the second button follows the drop button's
        // enabled state.
        SetDroppedDown(false);
        FButton2->setEnabled(FButton->isEnabled());
    }
}

}  // namespace tessaly
