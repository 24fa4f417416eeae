// The combo box: the button edit with a drop-down list of items. Pages fill it with
// Items.AddObject, read and write ItemIndex and listen to OnChange. The open list floats as a popup
// window below the combo box; keys stay with the combo box, and a click elsewhere, the application
// losing the focus or the combo box losing it close the list.
#pragma once

#include <QImage>

#include "ui/XPButtonEdit.h"
#include "ui/XPLists.h"

namespace tessaly {

class TXPCustomComboBox;

enum TXPComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed };

// OnDraw of the edit part: the handler sets Done when it drew it.
using TComboDrawEvent = std::function<void(QObject* Sender, QPainter& Canvas, const QRect& Rect,
                                           TOwnerDrawState State, bool& Done)>;

// The drop-down list: holds the combo box's items and, while open, floats below it.
class TXPPopupListBox : public TCustomXPListBox {
    Q_OBJECT

public:
    explicit TXPPopupListBox(TXPCustomComboBox* Combo);

    // Sizes, places and shows the list at the screen point (X, Y) and makes the item that the
    // combo box's text names current.
    void Popup(int X, int Y);
    // Hides the list; the combo box's OnCloseUp fires, then, with Success, the current item's text
    // becomes the combo box's text; without it the list returns to the item the text names.
    void Close(bool Success);
    bool IsOpen() const { return FOpen; }
    virtual bool IsListKey(int Key) const;
    // Handles a key while the list is open: list keys here, others go to the combo box.
    void ListKeyPress(QKeyEvent* Event);
    int PriorIndex() const { return GetPriorIndex(); }
    int NextIndex() const { return GetNextIndex(); }

protected:
    void Click() override;
    TColor GetBackgroundColor() const override;
    int BorderWidth() const override;
    bool PaintBorder(QPainter& P) override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void FirstItemMadeCurrent() override;
    void CurrentItemDeleted(int NewIndex) override;

    void keyPressEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void hideEvent(QHideEvent* Event) override;

private:
    TXPCustomComboBox* FCombo;
    QString FSavedToolTip;
    int FClosingFlag = 0;
    bool FOpen = false;
};

class TXPCustomComboBox : public TXPCustomButtonEdit {
    Q_OBJECT

public:
    explicit TXPCustomComboBox(QWidget* Parent = nullptr);
    ~TXPCustomComboBox() override;

    TXPListBoxStrings& Items() { return FPopupListBox->Items(); }
    void SetItems(const QStringList& Value) { FPopupListBox->SetItems(Value); }
    int GetItemIndex() const { return FPopupListBox->GetItemIndex(); }
    // A new valid index fires OnChange once and OnSelect once; −1 clears the text.
    void SetItemIndex(int Value);
    // csDropDownList: the item of that text becomes current (none: index −1 and an empty text).
    void SetText(const QString& Value) override;
    TXPPopupListBox* PopupListBox() const { return FPopupListBox; }

    TXPComboBoxStyle GetStyle() const { return FStyle; }
    void SetStyle(TXPComboBoxStyle Value);
    bool GetDroppedDown() const { return FDroppedDown; }
    void SetDroppedDown(bool Value);
    int GetDropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int Value) { FDropDownCount = std::max(1, Value); }
    int GetItemHeight() const { return FPopupListBox->GetItemHeight(); }
    void SetItemHeight(int Value) { FPopupListBox->SetItemHeight(Value); }
    bool GetSorted() const { return FPopupListBox->GetSorted(); }
    void SetSorted(bool Value) { FPopupListBox->SetSorted(Value); }
    bool GetAlphaNumericSorting() const { return FPopupListBox->GetAlphaNumericSorting(); }
    void SetAlphaNumericSorting(bool Value) { FPopupListBox->SetAlphaNumericSorting(Value); }
    bool GetCaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool Value);
    bool GetShowButton2() const { return FShowButton2; }
    void SetShowButton2(bool Value);
    TXPEditButton* Button2() const { return FButton2; }
    QString GetNoItemText() const { return FNoItemText; }
    void SetNoItemText(const QString& Value);

    bool AutoDropWidth = true;
    bool AutoComplete = true;
    unsigned AutoCompleteDelay = 500;
    bool AutoDropDown = false;
    QImage Button2Image;

    TNotifyEvent OnDropDown;
    TNotifyEvent OnCloseUp;
    TNotifyEvent OnSelect;
    TNotifyEvent OnButton2Click;
    TComboDrawEvent OnDraw;

    void Clear() override;
    void ClearSelection();
    void SelectAll() override;
    int GetAutoWidth() override;
    void ClickButton() override;
    bool WantsKey(int Key, TShiftState Shift) override;
    void ChangeScale(int M, int D) override;
    // Text width of an item; 0 out of range or for an empty text.
    virtual int MeasureItem(int Index) const;
    virtual bool AllowAltDropDown() const { return true; }
    // Searches the items for Prefix after the current one; true when an item was found.
    bool FindAndSelect(const QString& Prefix);

    // Flags of the click that closed the list (see DoButtonClick).
    bool Flag1 = false;
    bool Flag2 = false;

protected:
    friend class TXPPopupListBox;

    virtual void DropDown();
    virtual void CloseUp();
    virtual void Select();
    virtual void DoButton2Click() {}
    // The list's click: its current item's text becomes the text, then OnChange and OnSelect.
    virtual void ListClick();
    // Pixels the open list is wider than the larger of the combo box and its widest item.
    virtual int PopupExtraWidth() const { return 0; }
    // Whether Enter goes through the typing path as a character (it opens a closed list with
    // AutoDropDown and matches nothing).
    virtual bool EnterIsCharacter() const { return false; }
    // Whether a typed character that starts no item leaves the drop-down style without a current
    // item.
    virtual bool StrayCharClearsItem() const { return true; }
    void ComboClick();

    void DoButtonClick() override;
    void ButtonClicked(TXPEditButton* Button) override;
    QImage GetButtonGlyph(const TXPEditButton* Button) const override;
    void UpdateButtonVisible() override;
    void LayoutButtons() override;
    void PaintButton(QPainter& P, TXPEditButton* Button) override;
    void PaintButtonGlyph(QPainter& P, TXPEditButton* Button, const QRect& Rect) override;
    void GetButtonRect(QRect& Rect) const override;
    QRect GetTextRect() const override;
    void MoveCaret(int Pos) override;
    void HotChanged(bool Hot) override;
    void UpdateCursor() override;
    TEditElement GetEditElement() const override;
    void PaintText(QPainter& P, const QRect& Rect, TColor BackColor, TColor TextColor, TColor SelBackColor,
                   TColor SelTextColor, TColor FrameColor) override;
    void KeyDown(int& Key, TShiftState Shift) override;
    void KeyPress(char16_t& Key) override;

    void keyPressEvent(QKeyEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void changeEvent(QEvent* Event) override;

    bool IsListStyle() const { return FStyle != csDropDown; }

private:
    void DeleteSelectedText();

    TXPPopupListBox* FPopupListBox = nullptr;
    TXPComboBoxStyle FStyle = csDropDown;
    int FDropDownCount = 8;
    bool FDroppedDown = false;
    QString FFilter;
    std::uint64_t FLastTime = 0;
    bool FShowButton2 = false;
    bool FCaseSensitive = true;
    QString FNoItemText;
    TXPEditButton* FButton2 = nullptr;
    bool FPressedHere = false;
};

class TXPComboBox : public TXPCustomComboBox {
    Q_OBJECT

public:
    explicit TXPComboBox(QWidget* Parent = nullptr) : TXPCustomComboBox(Parent) {}
};

}  // namespace tessaly
