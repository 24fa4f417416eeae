// The library's own list box: items with an attached object, a selection mark and a check state
// each; one column or several; two embedded scroll bars; single, multiple and range selection;
// check boxes; type-ahead search. It is the base of the combo boxes' drop-down lists. Layout,
// scrolling and painting are in XPListsPaint.cpp.
#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/ControlBase.h"
#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"
#include "ui/XPScrolls.h"

class QDrag;
class QMimeData;
class QTimer;

namespace tessaly {

class TCustomXPListBox;

// Milliseconds of a monotonic clock, as type-ahead pauses are measured; tests replace it.
std::function<std::uint64_t()>& TickCountSource();
std::uint64_t GetTickCount();

enum TXPScrollStyle {
    pssNone,
    pssHorizontal,
    pssVertical,
    pssBoth,
    pssAuto,
    pssAutoHorizontal,
    pssAutoVertical
};
enum TXPListBoxStyle { lbStandard, lbOwnerDrawFixed };

using TOwnerDrawState = unsigned;
inline constexpr TOwnerDrawState odSelected = 1u << 0;
inline constexpr TOwnerDrawState odDisabled = 1u << 2;
inline constexpr TOwnerDrawState odChecked = 1u << 3;
inline constexpr TOwnerDrawState odFocused = 1u << 4;
inline constexpr TOwnerDrawState odHotLight = 1u << 9;

using TDrawItemEvent = std::function<void(QObject* Sender, QPainter& Canvas, int Index, const QRect& Rect,
                                          TOwnerDrawState State)>;
// A drag is about to start: the handler may add to the data, replace it by new data of its own
// (the drag owns it then), or set it to null to cancel.
using TStartDragEvent = std::function<void(QObject* Sender, QMimeData*& Data)>;
// A drag ended; Accepted tells whether a target took the data.
using TEndDragEvent = std::function<void(QObject* Sender, bool Accepted)>;

// Runs a drag and answers the action the target took; tests replace it. Defaults to QDrag::exec
// with copy and move.
std::function<Qt::DropAction(QDrag* Drag)>& DragRunner();

// The record kept per item.
struct TXPListItem {
    QString Text;
    QVariant StdObject;
    TCheckBoxState State = cbUnchecked;
    bool Selected = false;
};

// The items of a list box. Every operation outside BeginUpdate/EndUpdate keeps the list box's
// current item, scroll bars and painting in step.
class TXPListBoxStrings {
public:
    explicit TXPListBoxStrings(TCustomXPListBox* ListBox) : FListBox(ListBox) {}

    int Count() const { return static_cast<int>(FItems.size()); }
    QString Strings(int Index) const;
    QString operator[](int Index) const { return Strings(Index); }
    void Put(int Index, const QString& S);
    // The caller's object attached to an item; an index outside 0 .. Count − 1 throws.
    QVariant Objects(int Index) const;
    void PutObject(int Index, const QVariant& AObject);

    int Add(const QString& S) { return AddObject(S, QVariant()); }
    int AddObject(const QString& S, const QVariant& AObject);
    void Insert(int Index, const QString& S) { InsertObject(Index, S, QVariant()); }
    void InsertObject(int Index, const QString& S, const QVariant& AObject);
    void Delete(int Index);
    void Clear();
    void Exchange(int Index1, int Index2);
    void Move(int CurIndex, int NewIndex);
    // Compares through the list's comparison (natural order by default).
    int IndexOf(const QString& S) const;
    void Assign(const QStringList& Texts);
    QStringList Texts() const;

    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return FUpdateCount > 0; }

    bool GetSorted() const { return FSorted; }
    void SetSorted(bool Value);
    bool GetCaseSensitive() const { return FCaseSensitive; }
    void SetCaseSensitive(bool Value) { FCaseSensitive = Value; }

    const TXPListItem& Item(int Index) const { return FItems.at(static_cast<std::size_t>(Index)); }
    TXPListItem& Item(int Index) { return FItems.at(static_cast<std::size_t>(Index)); }

    int CompareStrings(const QString& S1, const QString& S2) const;
    void Sort();

private:
    friend class TCustomXPListBox;
    bool InRange(int Index) const { return Index >= 0 && Index < Count(); }
    void InsertItem(int Index, const QString& S, const QVariant& AObject);
    int FindSortedPlace(const QString& S) const;
    void Changed();

    TCustomXPListBox* FListBox;
    std::vector<TXPListItem> FItems;
    int FUpdateCount = 0;
    bool FSorted = false;
    bool FCaseSensitive = false;
};

// A plain control that ignores scaling: the filler panels around the embedded bars.
class TXPNonScaledControl : public TXPCustomControl {
    Q_OBJECT

public:
    explicit TXPNonScaledControl(QWidget* Parent = nullptr);
    void ChangeScale(int, int) override {}

protected:
    void paintEvent(QPaintEvent* Event) override;
};

class TCustomXPListBox : public TXPCustomControl {
    Q_OBJECT

public:
    explicit TCustomXPListBox(QWidget* Parent = nullptr);
    ~TCustomXPListBox() override;

    TXPListBoxStrings& Items() { return FItems; }
    const TXPListBoxStrings& Items() const { return FItems; }
    void SetItems(const QStringList& Value);
    int Count() const { return FItems.Count(); }

    int GetItemIndex() const { return FItemIndex; }
    void SetItemIndex(int Value);
    int GetTopIndex() const { return FTopIndex; }
    void SetTopIndex(int Value);
    int VisibleCount() const { return FVisibleCount; }
    int ColumnCount() const { return FColumnCount; }
    int UsedItemHeight() const { return FUsedItemHeight; }
    int HotIndex() const { return FHotIndex; }
    int LightedIndex() const { return FLightedIndex; }

    bool GetSelected(int Index) const;
    void SetSelected(int Index, bool Value);
    bool GetChecked(int Index) const;
    void SetChecked(int Index, bool Value);
    TCheckBoxState GetState(int Index) const;
    void SetState(int Index, TCheckBoxState Value);
    // −1 without multiple selection.
    int SelCount() const;
    void ClearSelection();
    void SelectAll();
    void Clear() { FItems.Clear(); }

    // The text of the current item (empty without one); writing makes the item of that text current.
    QString GetText() const;
    void SetText(const QString& Value);

    int ItemAtPos(QPoint Pos, bool Existing) const { return GetItemAtPos(Pos, !Existing); }
    QRect ItemRect(int Index) const;
    // First item after After whose text starts with Prefix (ASCII case folded), wrapping; with
    // Shorten, a prefix that matches nothing is shortened until one matches. −1 when none.
    int FindItemByPrefix(const QString& Prefix, bool Shorten, int After) const;

    // Properties; setters act only on a change.
    TXPListBoxStyle GetStyle() const { return FStyle; }
    void SetStyle(TXPListBoxStyle Value);
    int GetItemHeight() const { return FItemHeight; }
    void SetItemHeight(int Value);
    int GetColumns() const { return FColumns; }
    void SetColumns(int Value);
    bool GetUseCheckBoxes() const { return FUseCheckBoxes; }
    void SetUseCheckBoxes(bool Value);
    TXPScrollStyle GetScrollBars() const { return FScrollBars; }
    void SetScrollBars(TXPScrollStyle Value);
    bool GetMultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool Value);
    bool GetSorted() const { return FItems.GetSorted(); }
    void SetSorted(bool Value);
    bool GetAlphaNumericSorting() const { return FAlphaNumericSorting; }
    void SetAlphaNumericSorting(bool Value);
    TBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    bool AllowGrayed = false;
    bool ExtendedSelect = true;
    bool AutoComplete = true;
    unsigned AutoCompleteDelay = 500;

    // With dmAutomatic a press on an item and a move past the drag distance with the button held
    // drag the selected items (the current one without multiple selection) as lines of text;
    // the drag's source is the list box.
    TDragMode GetDragMode() const { return FDragMode; }
    void SetDragMode(TDragMode Value) { FDragMode = Value; }
    // Starts dragging now: OnStartDrag, the drag, OnEndDrag.
    void BeginDrag();
    bool Dragging() const { return FDragging; }
    // The texts a drag carries: the selected items, or the current one without multiple selection.
    QStringList DragTexts() const;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TStartDragEvent OnStartDrag;
    TEndDragEvent OnEndDrag;
    TNotifyEvent OnClickCheck;
    TNotifyEvent OnSelectionChanged;
    TDrawItemEvent OnDrawItem;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

    TCustomXPScrollBar* VertScrollBar() const { return FVertScrollBar; }
    TCustomXPScrollBar* HorzScrollBar() const { return FHorzScrollBar; }
    // The drag-selection auto-scroll timer; tests drive it with ScrollTimerTick.
    QTimer* ScrollTimer() const { return FScrollTimer; }
    void ScrollTimerTick();

    // Layout (XPListsPaint.cpp).
    int GetItemAtPos(QPoint P, bool AllowOutside) const;
    QPoint GetItemOrigin(int Index) const;
    int GetItemWidth() const;
    int GetItemHeight(int) const { return FUsedItemHeight; }
    int GetColumnsNeeded() const;
    bool IsPointOnCheckBox(QPoint P) const;
    bool IsPointOnScrollBar(QPoint P) const;
    void UpdateItemHeight();
    void UpdateScrollBars();
    void UpdateScrollPos();
    QSize VisibleAreaSize() const { return FVisibleAreaSize; }
    int ItemsAreaWidth() const { return FItemsAreaWidth; }
    int HorzDelta() const { return FHorzDelta; }

    void ChangeScale(int M, int D) override;

protected:
    friend class TXPListBoxStrings;

    virtual void Click();
    virtual void ClickCheck();
    virtual int GetCheckBoxWidth() const;
    virtual TColor GetBackgroundColor() const;
    virtual int GetPriorIndex() const { return std::max(0, FItemIndex - 1); }
    virtual int GetNextIndex() const { return FItemIndex + 1; }
    // Border width inside the widget (the non-client area of the platform).
    virtual int BorderWidth() const;
    virtual bool PaintBorder(QPainter& P);
    virtual void UpdateItemsAreaWidth();
    virtual void MeasureItemHeight(int&) {}
    virtual void PaintEmptyArea(QPainter& P);
    virtual void DrawCheckBox(QPainter& P, int Index);
    virtual void DrawItem(QPainter& P, int Index);
    virtual void DoDrawItem(QPainter& P, int Index);
    virtual void DrawItemText(QPainter& P, int Index, const QRect& Rect);
    virtual QRect GetItemsArea() const { return contentsRect(); }
    virtual QSize GetCheckBoxSize() const;
    virtual int MeasureItemWidth(int Index) const;
    virtual int GetFontHeight() const;
    virtual void DoSelectionChanged();
    virtual void KeyDown(int& Key, TShiftState Shift);
    virtual void KeyPress(char16_t& Key);
    // The first item added to an empty list became current.
    virtual void FirstItemMadeCurrent() {}
    // The current item was deleted; the item now at its place (or none) becomes current, as a
    // visible change with its events.
    virtual void CurrentItemDeleted(int NewIndex);

    void ItemsChange() { DoSelectionChanged(); }
    void SelectItemIndexOnly();
    void DragSelectTo(int Index);
    void SetHotIndex(int Value);
    void UpdateHotItem(QPoint P);
    void UpdateVisibleCount();
    void UpdateVisibleSize();
    void UpdateVertScrollBarVisible();
    void UpdateHorzScrollBarVisible();
    void UpdateVertScrollBar();
    void UpdateHorzScrollBar();
    void SetHorzDelta(int Value);
    void UpdateBorder();
    void PaintItem(QPainter& P, int Index);
    void PaintCheckBox(QPainter& P, int Index);
    void InvalidateItem(int Index);
    void InvalidateCheckBox(int Index);
    void InvalidateFrom(int Index);
    void InvalidateItems() { InvalidateFrom(FTopIndex); }
    // A point in widget coordinates, relative to the item area.
    QPoint ToItemArea(QPoint P) const { return P - GetItemsArea().topLeft(); }
    void LeftButtonDown(QPoint P, TShiftState Shift);
    void LeftButtonUp(QPoint P);
    void MouseMoveAt(QPoint P);

    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    bool WantsKey(int Key, TShiftState Shift) override;

    TXPListBoxStrings FItems{this};
    int FItemIndex = -1;
    int FTopIndex = 0;
    int FVisibleCount = 0;
    int FColumnCount = 0;
    TCustomXPScrollBar* FHorzScrollBar = nullptr;
    TCustomXPScrollBar* FVertScrollBar = nullptr;
    TXPNonScaledControl* FBottomPanel = nullptr;
    TXPNonScaledControl* FCorner = nullptr;
    TXPScrollStyle FScrollBars = pssAuto;
    int FItemHeight = 16;
    int FUsedItemHeight = 16;
    int FHotIndex = -1;
    int FLightedIndex = -1;
    int FPressedIndex = -1;
    bool FAlphaNumericSorting = true;
    QTimer* FScrollTimer = nullptr;
    bool FUseCheckBoxes = false;
    TXPListBoxStyle FStyle = lbStandard;
    int FColumns = 0;
    QString FFilter;
    std::uint64_t FLastTime = 0;
    TBorderStyle FBorderStyle = bsSingle;
    int FHorzDelta = 0;
    int FItemsAreaWidth = 0;
    bool FMultiSelect = false;
    int FSelStartIndex = 0;
    int FPredIndex = 0;
    bool FSelState = false;
    bool FItemIndexByMouse = false;
    bool FMouseDown = false;
    QSize FVisibleAreaSize;
    TColor FFrameColor = 0xB99D7F;
    int FSuppressChange = 0;
    QPoint FLastMousePos;
    TDragMode FDragMode = dmManual;
    QPoint FPressPos;
    bool FDragging = false;
};

class TXPListBox : public TCustomXPListBox {
    Q_OBJECT

public:
    explicit TXPListBox(QWidget* Parent = nullptr) : TCustomXPListBox(Parent) {}
};

}  // namespace tessaly
