/*
 * Implements a list box: TXPListBoxStrings holds each item's text, attached value, check state and
 * selection flag, and TCustomXPListBox scrolls, selects, checks and drags those items. Edits to
 * the strings notify the box at once, or, while a BeginUpdate is open, leave the refresh to the
 * outermost EndUpdate. The current, top, hot, lighted and pressed indices are kept consistent with
 * the item count. Moves of the current and top item go through SetItemIndex and SetTopIndex, which
 * clamp their input. SetItemIndex holds Click back while FSuppressChange is above zero or a press
 * set the item, and drags and auto-complete timing run through replaceable static hooks.
 */
#include "ui/XPLists.h"

#include <QApplication>
#include <QDrag>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <stdexcept>

#include "ui/CommonUtils.h"

namespace tessaly {

// Returns a reference to one function-local static, so assigning a new function to it changes how
// every list box runs its drags; the default QDrag::exec blocks until the drop ends and offers
// copy and move, with copy as the default action.
std::function<Qt::DropAction(QDrag*)>& DragRunner() {
    static std::function<Qt::DropAction(QDrag*)> Runner = [](QDrag* Drag) {
        return Drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    };
    return Runner;
}

// Same pattern as DragRunner: a replaceable static clock, read through GetTickCount, that KeyPress
// uses to time auto-complete typing.
std::function<std::uint64_t()>& TickCountSource() {
    static std::function<std::uint64_t()> Source = [] {
        static QElapsedTimer Clock = [] {
            QElapsedTimer T;
            T.start();
            return T;
        }();
        // Never 0, so that a first character always counts as coming after a pause.
        return static_cast<std::uint64_t>(Clock.elapsed()) + 1000000u;
    };
    return Source;
}

std::uint64_t GetTickCount() { return TickCountSource()(); }

// ---------------------------------------------------------------------------------------------
// Items

QString TXPListBoxStrings::Strings(int Index) const {
    // Throws std::out_of_range naming the index, for example "List index out of bounds (7)";
    // Objects and PutObject check the same way.
    if (!InRange(Index)) throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
    return FItems[static_cast<std::size_t>(Index)].Text;
}

QVariant TXPListBoxStrings::Objects(int Index) const {
    if (!InRange(Index)) throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
    return FItems[static_cast<std::size_t>(Index)].StdObject;
}

void TXPListBoxStrings::PutObject(int Index, const QVariant& AObject) {
    if (!InRange(Index)) throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
    FItems[static_cast<std::size_t>(Index)].StdObject = AObject;
}

// While any BeginUpdate is open, the box is not told; the outermost EndUpdate calls Changed once,
// at its end.
void TXPListBoxStrings::Changed() {
    if (FUpdateCount == 0) FListBox->ItemsChange();
}

// AlphaNumericSorting on the box overrides FCaseSensitive; otherwise the raw result of CompareStr
// or CompareText is reduced to -1, 0 or 1.
int TXPListBoxStrings::CompareStrings(const QString& S1, const QString& S2) const {
    if (FListBox->GetAlphaNumericSorting()) return CompareNatural(S1, S2, false);
    const int C = FCaseSensitive ? CompareStr(S1, S2) : CompareText(S1, S2);
    return C < 0 ? -1 : (C > 0 ? 1 : 0);
}

// A linear search with the same comparison used for sorting, so under case-insensitive comparison
// "abc" finds "ABC"; it returns the first match, or -1.
int TXPListBoxStrings::IndexOf(const QString& S) const {
    for (int I = 0; I < Count(); ++I) {
        if (CompareStrings(FItems[static_cast<std::size_t>(I)].Text, S) == 0) return I;
    }
    return -1;
}

// A binary upper-bound search that assumes the items are already in CompareStrings order. Example:
// for items a, b, b, c and S = b, M=2 (b <= b) gives L=3, then M=3 (c > b) gives H=3, so it
// returns 3, after both b items.
int TXPListBoxStrings::FindSortedPlace(const QString& S) const {
    // After the last equal item, as a sorted list that accepts duplicates adds them.
    int L = 0, H = Count();
    while (L < H) {
        const int M = (L + H) / 2;
        if (CompareStrings(FItems[static_cast<std::size_t>(M)].Text, S) <= 0)
            L = M + 1;
        else
            H = M;
    }
    return L;
}

// Outside an update, the current item is tracked by its text: the text is read before the insert
// and looked up again afterwards. When texts repeat, the current index therefore lands on the
// first item with that text.
void TXPListBoxStrings::InsertItem(int Index, const QString& S, const QVariant& AObject) {
    TCustomXPListBox& LB = *FListBox;
    const bool Outside = FUpdateCount == 0;
    const bool HadCurrent = Outside && InRange(LB.FItemIndex);
    const QString Remembered = HadCurrent ? Strings(LB.FItemIndex) : QString();
    FItems.insert(FItems.begin() + Index, TXPListItem{S, AObject, cbUnchecked, false});
    if (!Outside) {
        // The same item stays current while an update is open.
        if (LB.FItemIndex >= Index) ++LB.FItemIndex;
        return;
    }
    // This runs only outside an update: notify first, then the scroll bars, then repaint from the
    // insertion point down, since every row below it has shifted.
    Changed();
    LB.UpdateScrollBars();
    LB.InvalidateFrom(Index);
    if (HadCurrent) LB.FItemIndex = IndexOf(Remembered);
}

int TXPListBoxStrings::AddObject(const QString& S, const QVariant& AObject) {
    TCustomXPListBox& LB = *FListBox;
    const int Index = FSorted ? FindSortedPlace(S) : Count();
    InsertItem(Index, S, AObject);
    // When no item is current and no update is open, item 0 becomes current with FSuppressChange
    // raised, so SetItemIndex fires no Click; FirstItemMadeCurrent runs instead. Item 0 is chosen
    // even when the new item landed elsewhere.
    if (FUpdateCount == 0 && LB.FItemIndex < 0) {
        ++LB.FSuppressChange;
        LB.SetItemIndex(0);
        --LB.FSuppressChange;
        LB.FirstItemMadeCurrent();
    }
    return Index;
}

void TXPListBoxStrings::InsertObject(int Index, const QString& S, const QVariant& AObject) {
    // The range check uses the caller's index even for a sorted list, so an index outside
    // 0..Count() throws before the sorted place replaces it.
    if (Index < 0 || Index > Count())
        throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
    // A sorted list places items itself.
    if (FSorted) Index = FindSortedPlace(S);
    InsertItem(Index, S, AObject);
}

void TXPListBoxStrings::Delete(int Index) {
    if (!InRange(Index)) throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
    TCustomXPListBox& LB = *FListBox;
    const int Current = LB.FItemIndex;
    FItems.erase(FItems.begin() + Index);
    // The current item stays the same item; deleting it makes its follower current openly, with
    // its mark and events, never silently.
    if (Current > Index) LB.FItemIndex = Current - 1;
    if (FUpdateCount > 0) {
        // Inside an update, deleting the current item just leaves -1; EndUpdate later makes item 0
        // current.
        if (Current == Index) LB.FItemIndex = -1;
        return;
    }
    Changed();
    // Re-applying the same top index clamps it to the shorter list.
    LB.SetTopIndex(LB.FTopIndex);
    // The follower is min(Index, Count()-1): deleting index 2 of 3 items picks 1, and deleting the
    // only item picks -1.
    if (Current == Index) LB.CurrentItemDeleted(std::min(Index, Count() - 1));
    LB.UpdateScrollBars();
    LB.InvalidateFrom(Index);
}

void TXPListBoxStrings::Clear() {
    TCustomXPListBox& LB = *FListBox;
    FItems.clear();
    // Inside an update, only the current index is reset; EndUpdate clears the hot, lighted and
    // pressed indices for an empty list and re-clamps the top index.
    if (FUpdateCount > 0) {
        LB.FItemIndex = -1;
        return;
    }
    LB.FItemIndex = -1;
    LB.FTopIndex = 0;
    LB.FHotIndex = LB.FLightedIndex = LB.FPressedIndex = -1;
    Changed();
    LB.UpdateScrollBars();
    LB.InvalidateItems();
}

void TXPListBoxStrings::Exchange(int Index1, int Index2) {
    if (!InRange(Index1) || !InRange(Index2)) throw std::out_of_range("List index out of bounds");
    // Whole items are swapped, so selection and check state travel with their texts; FItemIndex
    // stays as it was and now names whichever item sits there.
    std::swap(FItems[static_cast<std::size_t>(Index1)], FItems[static_cast<std::size_t>(Index2)]);
    if (FUpdateCount > 0) return;
    Changed();
    FListBox->InvalidateItem(Index1);
    FListBox->InvalidateItem(Index2);
}

void TXPListBoxStrings::Move(int CurIndex, int NewIndex) {
    if (CurIndex == NewIndex) return;
    if (!InRange(CurIndex) || !InRange(NewIndex)) throw std::out_of_range("List index out of bounds");
    // The item is copied out before erasing, so NewIndex counts positions in the shortened list.
    // Example: a b c d with Move(0, 2) gives b c a d. FItemIndex is not adjusted.
    TXPListItem Item = FItems[static_cast<std::size_t>(CurIndex)];
    FItems.erase(FItems.begin() + CurIndex);
    FItems.insert(FItems.begin() + NewIndex, Item);
    if (FUpdateCount > 0) return;
    Changed();
    FListBox->InvalidateFrom(std::min(CurIndex, NewIndex));
}

void TXPListBoxStrings::Put(int Index, const QString& S) {
    if (!InRange(Index)) throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
    FItems[static_cast<std::size_t>(Index)].Text = S;
    if (FUpdateCount > 0) return;
    Changed();
    FListBox->InvalidateItem(Index);
    FListBox->UpdateItemsAreaWidth();
}

void TXPListBoxStrings::Assign(const QStringList& Texts) {
    // The update bracket keeps Clear and every AddObject from refreshing the box or setting a
    // current item; EndUpdate then makes item 0 current once.
    BeginUpdate();
    Clear();
    for (const QString& S : Texts) AddObject(S, QVariant());
    EndUpdate();
}

QStringList TXPListBoxStrings::Texts() const {
    QStringList L;
    for (const TXPListItem& I : FItems) L << I.Text;
    return L;
}

void TXPListBoxStrings::BeginUpdate() { ++FUpdateCount; }

void TXPListBoxStrings::EndUpdate() {
    // An EndUpdate without a matching BeginUpdate is ignored, and nested brackets refresh only
    // when the outermost one closes.
    if (FUpdateCount == 0) return;
    if (--FUpdateCount > 0) return;
    TCustomXPListBox& LB = *FListBox;
    if (Count() == 0) LB.FHotIndex = LB.FLightedIndex = LB.FPressedIndex = -1;
    LB.SetTopIndex(LB.FTopIndex);
    ++LB.FSuppressChange;
    // With no current item, SetItemIndex(0) picks the first item, or stays at -1 on an empty list
    // because of its clamp to Count()-1. The second call re-applies the current index, so an index
    // past the end is pulled back. FSuppressChange keeps both calls from firing Click.
    if (LB.FItemIndex < 0) LB.SetItemIndex(0);
    LB.SetItemIndex(LB.FItemIndex);
    --LB.FSuppressChange;
    LB.UpdateScrollBars();
    LB.InvalidateItems();
    // Called last, after FUpdateCount has reached zero, so ItemsChange runs once for the whole
    // bracket.
    Changed();
}

void TXPListBoxStrings::Sort() {
    // The stable sort keeps equal items in their previous order; FItemIndex is not remapped.
    std::stable_sort(FItems.begin(), FItems.end(), [this](const TXPListItem& A, const TXPListItem& B) {
        return CompareStrings(A.Text, B.Text) < 0;
    });
    Changed();
}

void TXPListBoxStrings::SetSorted(bool Value) {
    if (FSorted == Value) return;
    // Sorting happens before the flag is set; turning Sorted off keeps the current order.
    if (Value) Sort();
    FSorted = Value;
}

// ---------------------------------------------------------------------------------------------
// List box

TCustomXPListBox::TCustomXPListBox(QWidget* Parent) : TXPCustomControl(Parent) {
    SetColor(clWindow);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // The vertical bar sits on the box itself; the horizontal bar and the corner square share a
    // bottom panel, with the corner aligned right and the bar taking the rest.
    FVertScrollBar = new TCustomXPScrollBar(this);
    FVertScrollBar->SetKind(sbVertical);
    FVertScrollBar->resize(GetXPScrollBarSize(), 100);
    FBottomPanel = new TXPNonScaledControl(this);
    FBottomPanel->resize(100, GetXPScrollBarSize());
    FCorner = new TXPNonScaledControl(FBottomPanel);
    FCorner->resize(GetXPScrollBarSize(), GetXPScrollBarSize());
    FHorzScrollBar = new TCustomXPScrollBar(FBottomPanel);
    FHorzScrollBar->SetKind(sbHorizontal);
    // Both bars start hidden, with page size 0, until UpdateScrollBars runs at the end of the
    // constructor.
    for (TCustomXPScrollBar* Bar : {FVertScrollBar, FHorzScrollBar}) {
        Bar->SetBelongsToControl(true, this);
        Bar->SetPageSize(0);
        Bar->hide();
    }
    FVertScrollBar->SetSmallChange(1);
    FHorzScrollBar->SetSmallChange(4);
    FHorzScrollBar->SetLargeChange(40);
    FBottomPanel->hide();
    SetWidgetAlign(FVertScrollBar, alRight);
    SetWidgetAlign(FBottomPanel, alBottom);
    SetWidgetAlign(FCorner, alRight);
    SetWidgetAlign(FHorzScrollBar, alClient);
    // In column mode the vertical bar is ignored, and the horizontal bar scrolls by columns.
    FVertScrollBar->OnChange = [this](QObject*) {
        if (FColumns == 0) SetTopIndex(FVertScrollBar->GetPosition());
    };
    FHorzScrollBar->OnChange = [this](QObject*) {
        // Its position counts columns: position 3 with FColumnCount 4 sets the top index to 12.
        // Without columns, the position goes to SetHorzDelta.
        if (FColumns > 0)
            SetTopIndex(FHorzScrollBar->GetPosition() * FColumnCount);
        else
            SetHorzDelta(FHorzScrollBar->GetPosition());
    };
    FScrollTimer = new QTimer(this);
    connect(FScrollTimer, &QTimer::timeout, this, &TCustomXPListBox::ScrollTimerTick);
    UpdateBorder();
    resize(121, 97);
    UpdateItemHeight();
    UpdateScrollBars();
}

TCustomXPListBox::~TCustomXPListBox() {
    // The children's change handlers must not reach a list that is going away.
    FVertScrollBar->OnChange = nullptr;
    FHorzScrollBar->OnChange = nullptr;
}

void TCustomXPListBox::SetItems(const QStringList& Value) {
    FItems.Assign(Value);
    UpdateScrollBars();
}

void TCustomXPListBox::SetItemIndex(int Value) {
    // Negative values mean no current item, except while the mouse is down, where they become 0.
    // Values past the end become Count()-1, so an empty list always ends at -1.
    if (Value < 0) Value = FMouseDown ? 0 : -1;
    if (Value >= Count()) Value = Count() - 1;
    if (Value != FItemIndex) {
        const int Old = FItemIndex;
        FItemIndex = Value;
        // In single selection, the selection mark follows the current item.
        if (!FMultiSelect) {
            SetSelected(Old, false);
            SetSelected(Value, true);
        }
        if (Value == -1) {
            InvalidateItem(Old);
            UpdateScrollPos();
        } else if (Value >= FTopIndex && Value < FTopIndex + FVisibleCount) {
            InvalidateItem(Old);
            InvalidateItem(Value);
            UpdateScrollPos();
        } else if (FItemIndexByMouse) {
            InvalidateFrom(std::min(Old, Value));
        } else if (Value < FTopIndex || FVisibleCount == 0) {
            SetTopIndex(Value);
        } else {
            SetTopIndex(FColumns > 0 ? Value : Value - FVisibleCount + 1);
        }
        // Click fires only for a real change to an item, outside suppression and not from a press;
        // the mouse path clicks on release instead.
        if (Value >= 0 && FSuppressChange == 0 && !FItemIndexByMouse) Click();
    }
    // Reset on every call, so the mouse flag affects only the one call it was set for.
    FItemIndexByMouse = false;
}

void TCustomXPListBox::SetTopIndex(int Value) {
    if (FColumns > 0) {
        // In column mode the top index is capped by whole columns and rounded down to a column
        // start; with 4 items per column, 10 becomes 8.
        Value = std::min(Value, std::max(0, GetColumnsNeeded() * FColumnCount - FVisibleCount));
        if (FColumnCount > 0) Value = Value / std::max(1, FColumnCount) * std::max(1, FColumnCount);
    } else {
        // In row mode the top index is at most Count() - FVisibleCount; for example, 20 items with
        // 8 visible allow 12. A list shorter than the view gives a negative value, which is raised
        // to 0 below.
        Value = std::min(Value, Count() - FVisibleCount);
    }
    if (Value < 0) Value = 0;
    if (Value == FTopIndex) return;
    FTopIndex = Value;
    UpdateScrollPos();
    InvalidateItems();
}

bool TCustomXPListBox::GetSelected(int Index) const {
    return FItems.InRange(Index) && FItems.Item(Index).Selected;
}

void TCustomXPListBox::SetSelected(int Index, bool Value) {
    if (!FItems.InRange(Index) || FItems.Item(Index).Selected == Value) return;
    FItems.Item(Index).Selected = Value;
    FItems.Changed();
    // Repaints only in multiple selection; in single selection, SetItemIndex repaints the rows
    // itself.
    if (FMultiSelect) InvalidateItem(Index);
}

bool TCustomXPListBox::GetChecked(int Index) const { return GetState(Index) == cbChecked; }
void TCustomXPListBox::SetChecked(int Index, bool Value) { SetState(Index, Value ? cbChecked : cbUnchecked); }

TCheckBoxState TCustomXPListBox::GetState(int Index) const {
    return FItems.InRange(Index) ? FItems.Item(Index).State : cbUnchecked;
}

void TCustomXPListBox::SetState(int Index, TCheckBoxState Value) {
    if (!FItems.InRange(Index) || FItems.Item(Index).State == Value) return;
    FItems.Item(Index).State = Value;
    InvalidateCheckBox(Index);
    // ClickCheck fires only for a real change, and only while check boxes are shown.
    if (FUseCheckBoxes) ClickCheck();
}

int TCustomXPListBox::SelCount() const {
    if (!FMultiSelect) return -1;
    int N = 0;
    for (int I = 0; I < Count(); ++I) N += FItems.Item(I).Selected ? 1 : 0;
    return N;
}

void TCustomXPListBox::ClearSelection() {
    if (!FMultiSelect) {
        // Single selection has no selection apart from the current item, so clearing drops it;
        // while the mouse is down, SetItemIndex turns the -1 into 0.
        SetItemIndex(-1);
        return;
    }
    for (int I = 0; I < Count(); ++I) SetSelected(I, false);
}

void TCustomXPListBox::SelectAll() {
    if (!FMultiSelect) return;
    for (int I = 0; I < Count(); ++I) SetSelected(I, true);
}

void TCustomXPListBox::SelectItemIndexOnly() {
    for (int I = 0; I < Count(); ++I) SetSelected(I, false);
    // An out-of-range current index leaves nothing selected, since SetSelected ignores it.
    SetSelected(FItemIndex, true);
    InvalidateItems();
}

QString TCustomXPListBox::GetText() const {
    return FItems.InRange(FItemIndex) ? FItems.Strings(FItemIndex) : QString();
}

void TCustomXPListBox::SetText(const QString& Value) { SetItemIndex(FItems.IndexOf(Value)); }

QRect TCustomXPListBox::ItemRect(int Index) const {
    if (!FItems.InRange(Index)) return QRect(0, 0, 0, 0);
    const QPoint O = GetItemOrigin(Index) + GetItemsArea().topLeft();
    // The check box column is cut off the left, while the right edge stays at the item origin plus
    // GetItemWidth().
    const int Left = O.x() + GetCheckBoxWidth();
    return QRect(Left, O.y(), O.x() + GetItemWidth() - Left, FUsedItemHeight);
}

// A case-insensitive search that starts just after After and wraps round: After 4 with 6 items
// tries 5, 0, 1, 2, 3, 4. With Shorten, a failed prefix loses its last character and the search
// repeats, so "abx" falls back to "ab". An empty list or a prefix shortened to nothing gives -1.
int TCustomXPListBox::FindItemByPrefix(const QString& Prefix, bool Shorten, int After) const {
    QString P = Prefix.toLower();
    while (!P.isEmpty()) {
        const int N = Count();
        for (int K = 0; K < N; ++K) {
            const int I = (After + 1 + K) % N;
            const int Index = I < 0 ? I + N : I;
            if (FItems.Item(Index).Text.left(P.size()).toLower() == P) return Index;
        }
        if (!Shorten) return -1;
        P.chop(1);
    }
    return -1;
}

void TCustomXPListBox::Click() {
    if (OnClick) OnClick(this);
}

void TCustomXPListBox::ClickCheck() {
    if (OnClickCheck) OnClickCheck(this);
}

void TCustomXPListBox::DoSelectionChanged() {
    if (OnSelectionChanged) OnSelectionChanged(this);
}

void TCustomXPListBox::CurrentItemDeleted(int NewIndex) {
    // Clearing FItemIndex first makes SetItemIndex see a change even when NewIndex equals the old
    // index, so the follower gets its mark, its repaint and a Click.
    FItemIndex = -1;
    SetItemIndex(NewIndex);
}

// ---------------------------------------------------------------------------------------------
// Properties

void TCustomXPListBox::SetStyle(TXPListBoxStyle Value) {
    if (FStyle == Value) return;
    FStyle = Value;
    UpdateItemHeight();
    update();
}

void TCustomXPListBox::SetItemHeight(int Value) {
    if (FItemHeight == Value) return;
    FItemHeight = Value;
    UpdateItemHeight();
    update();
}

void TCustomXPListBox::SetColumns(int Value) {
    Value = std::max(0, Value);
    if (FColumns == Value) return;
    FColumns = Value;
    if (Value != 0) FHorzDelta = 0;
    UpdateItemHeight();
    UpdateScrollBars();
    update();
}

void TCustomXPListBox::SetUseCheckBoxes(bool Value) {
    if (FUseCheckBoxes == Value) return;
    FUseCheckBoxes = Value;
    UpdateItemHeight();
    UpdateScrollBars();
    InvalidateItems();
}

void TCustomXPListBox::SetScrollBars(TXPScrollStyle Value) {
    if (FScrollBars == Value) return;
    FScrollBars = Value;
    UpdateVertScrollBarVisible();
    UpdateVertScrollBar();
    UpdateHorzScrollBarVisible();
    UpdateHorzScrollBar();
    if (FColumns > 0) InvalidateItems();
}

void TCustomXPListBox::SetMultiSelect(bool Value) {
    if (FMultiSelect == Value) return;
    FMultiSelect = Value;
    if (!Value) SelectItemIndexOnly();
}

void TCustomXPListBox::SetSorted(bool Value) {
    FItems.SetSorted(Value);
    update();
}

void TCustomXPListBox::SetAlphaNumericSorting(bool Value) {
    if (FAlphaNumericSorting == Value) return;
    FAlphaNumericSorting = Value;
    if (FItems.GetSorted()) {
        // SetSorted returns early on an unchanged value, so the flag is switched off and on again
        // to re-sort under the new comparison.
        FItems.SetSorted(false);
        FItems.SetSorted(true);
        update();
    }
}

void TCustomXPListBox::SetBorderStyle(TBorderStyle Value) {
    if (FBorderStyle == Value) return;
    FBorderStyle = Value;
    UpdateBorder();
}

void TCustomXPListBox::ChangeScale(int M, int D) {
    TXPCustomControl::ChangeScale(M, D);
    // The item height scales with the control; for example, 16 at M=144, D=96 becomes 24.
    SetItemHeight(MulDiv(FItemHeight, M, D));
}

// ---------------------------------------------------------------------------------------------
// Mouse

void TCustomXPListBox::LeftButtonDown(QPoint P, TShiftState Shift) {
    // Order matters: focus comes first, then a press on a scroll bar stops here, then a press on a
    // check box only records FPressedIndex, with the toggle left to LeftButtonUp.
    FMouseDown = true;
    FPressPos = P;
    if (focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
    if (IsPointOnScrollBar(P)) return;
    const QPoint A = ToItemArea(P);
    if (IsPointOnCheckBox(A)) {
        FPressedIndex = GetItemAtPos(A, false);
        InvalidateCheckBox(FPressedIndex);
        return;
    }
    // Marking the change as coming from the mouse keeps SetItemIndex from scrolling or firing
    // Click; the click comes from the release. A press below the last item leaves the current item
    // alone.
    FItemIndexByMouse = true;
    const int I = GetItemAtPos(A, false);
    if (I >= 0) SetItemIndex(I);
    FItemIndexByMouse = false;
    const bool WithShift = (Shift & ssShift) != 0;
    const bool WithCtrl = (Shift & ssCtrl) != 0;
    // The Shift anchor moves to the pressed item, unless Shift extends an existing multiple
    // selection.
    if (!FMultiSelect || !WithShift) FSelStartIndex = FItemIndex;
    FPredIndex = FItemIndex;
    // Ctrl without Shift, or multiple selection without ExtendedSelect, toggles only the pressed
    // item, and FSelState keeps the resulting state for drag selection. Single selection always
    // selects.
    if ((WithCtrl && !WithShift) || (FMultiSelect && !ExtendedSelect)) {
        FSelState = FMultiSelect ? !GetSelected(FItemIndex) : true;
        SetSelected(FItemIndex, FSelState);
        return;
    }
    SelectItemIndexOnly();
    FSelState = true;
    // Otherwise only the pressed item stays selected, and Shift adds the range from the anchor to
    // it.
    if (WithShift) {
        for (int K = std::min(FSelStartIndex, FItemIndex); K <= std::max(FSelStartIndex, FItemIndex); ++K)
            SetSelected(K, true);
    }
}

void TCustomXPListBox::DragSelectTo(int Index) {
    FLightedIndex = Index;
    if (Index < 0) return;
    if (Index != FPredIndex) {
        if (!FMultiSelect) {
            SelectItemIndexOnly();
        } else if (ExtendedSelect) {
            // The range swept last time is inverted, and the anchor range is then set to
            // FSelState, which undoes rows the pointer moved back over. Example: anchor 2,
            // previous 5, now 3, FSelState true: rows 3 to 5 flip, then rows 2 to 3 are set, so
            // rows 4 and 5 end unselected.
            for (int K = std::min(FPredIndex, Index); K <= std::max(FPredIndex, Index); ++K)
                SetSelected(K, !GetSelected(K));
            for (int K = std::min(FSelStartIndex, Index); K <= std::max(FSelStartIndex, Index); ++K)
                SetSelected(K, FSelState);
        }
        FPredIndex = Index;
    }
    SetItemIndex(Index);
}

void TCustomXPListBox::MouseMoveAt(QPoint P) {
    FLastMousePos = P;
    UpdateHotItem(P);
    if (FMouseDown && FDragMode == dmAutomatic && !FDragging) {
        // A pending drag takes the moves over: no drag selection, no auto-scroll.
        if ((P - FPressPos).manhattanLength() >= QApplication::startDragDistance()) BeginDrag();
        return;
    }
    if (!FMouseDown || IsPointOnScrollBar(P)) return;
    const QRect C = GetItemsArea();
    int D = 0;
    if (P.y() <= C.top())
        D = C.top() - P.y();
    else if (P.y() >= C.top() + C.height())
        D = P.y() - (C.top() + C.height());
    // The farther the pointer is beyond the items area, the faster the scrolling: beyond 100 px
    // every 25 ms, beyond 50 px every 75 ms, otherwise every 300 ms; for example, 60 px gives 75
    // ms.
    FScrollTimer->setInterval(D > 100 ? 25 : (D > 50 ? 75 : 300));
    // The timer runs only while the pointer is above or below the items.
    if (D > 0) {
        if (!FScrollTimer->isActive()) FScrollTimer->start();
    } else {
        FScrollTimer->stop();
    }
    DragSelectTo(GetItemAtPos(ToItemArea(P), false));
}

QStringList TCustomXPListBox::DragTexts() const {
    QStringList Texts;
    // Multiple selection drags every selected text, in list order; single selection drags the
    // current text, or nothing when there is none.
    if (FMultiSelect) {
        for (int I = 0; I < Count(); ++I) {
            if (FItems.Item(I).Selected) Texts << FItems.Item(I).Text;
        }
    } else if (FItems.InRange(FItemIndex)) {
        Texts << FItems.Item(FItemIndex).Text;
    }
    return Texts;
}

void TCustomXPListBox::BeginDrag() {
    // Guards against re-entry while the blocking drag runs.
    if (FDragging) return;
    FDragging = true;
    FScrollTimer->stop();
    auto* Original = new QMimeData;
    Original->setText(DragTexts().join(QLatin1Char('\n')));
    QMimeData* Data = Original;
    // OnStartDrag may replace the data, or set it to null to cancel; in either case the unused
    // original is deleted here. Data that goes on is handed to QDrag, which takes ownership of it.
    if (OnStartDrag) OnStartDrag(this, Data);
    if (Data != Original) delete Original;
    bool Accepted = false;
    if (Data != nullptr) {
        auto* Drag = new QDrag(this);
        Drag->setMimeData(Data);
        Accepted = DragRunner()(Drag) != Qt::IgnoreAction;
        Drag->deleteLater();
    }
    // The drag took the release: the press ends here.
    FMouseDown = false;
    FPressedIndex = -1;
    FDragging = false;
    // With FMouseDown cleared above, no Click follows when the release arrives; Accepted is false
    // for a cancelled or ignored drop.
    if (OnEndDrag) OnEndDrag(this, Accepted);
}

// Uses the last pointer position, since the pointer may not move while the list scrolls under it.
void TCustomXPListBox::ScrollTimerTick() { DragSelectTo(GetItemAtPos(ToItemArea(FLastMousePos), true)); }

void TCustomXPListBox::LeftButtonUp(QPoint P) {
    FMouseDown = false;
    FPressedIndex = -1;
    const QPoint A = ToItemArea(P);
    // The check box toggles where the button is released, and never over a scroll bar. Cycle:
    // unchecked becomes grayed when AllowGrayed is set, otherwise checked; checked becomes
    // unchecked; grayed becomes checked.
    if (IsPointOnCheckBox(A) && !IsPointOnScrollBar(P)) {
        const int I = GetItemAtPos(A, false);
        if (FItems.InRange(I)) {
            switch (GetState(I)) {
                case cbUnchecked:
                    SetState(I, AllowGrayed ? cbGrayed : cbChecked);
                    break;
                case cbChecked:
                    SetState(I, cbUnchecked);
                    break;
                case cbGrayed:
                    SetState(I, cbChecked);
                    break;
            }
            InvalidateCheckBox(I);
        }
    }
    FScrollTimer->stop();
}

void TCustomXPListBox::SetHotIndex(int Value) {
    if (FHotIndex == Value) return;
    InvalidateCheckBox(FHotIndex);
    FHotIndex = Value;
    InvalidateCheckBox(FHotIndex);
}

void TCustomXPListBox::UpdateHotItem(QPoint P) {
    SetHotIndex(GetItemsArea().contains(P) ? GetItemAtPos(ToItemArea(P), false) : -1);
}

void TCustomXPListBox::mousePressEvent(QMouseEvent* Event) {
    if (Event->button() == Qt::LeftButton)
        LeftButtonDown(Event->position().toPoint(), ShiftStateFromQt(Event->modifiers(), Event->buttons()));
    Event->accept();
}

void TCustomXPListBox::mouseMoveEvent(QMouseEvent* Event) {
    MouseMoveAt(Event->position().toPoint());
    Event->accept();
}

void TCustomXPListBox::mouseReleaseEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) return;
    const QPoint P = Event->position().toPoint();
    // Read before LeftButtonUp clears it; a drag has already cleared it, so no Click follows a
    // drag.
    const bool WasDown = FMouseDown;
    LeftButtonUp(P);
    // A press and a release inside the list make a click.
    if (WasDown && rect().contains(P)) Click();
    Event->accept();
}

void TCustomXPListBox::mouseDoubleClickEvent(QMouseEvent* Event) {
    if (Event->button() != Qt::LeftButton) return;
    // The second press counts as a press again, so the item under it becomes current before
    // OnDblClick.
    LeftButtonDown(Event->position().toPoint(), ShiftStateFromQt(Event->modifiers(), Event->buttons()));
    if (OnDblClick) OnDblClick(this);
}

void TCustomXPListBox::wheelEvent(QWheelEvent* Event) {
    // One notch is 120 units; the integer division drops smaller deltas, such as 60, entirely.
    const int Steps = Event->angleDelta().y() / 120;
    if (Steps != 0) {
        int Lines;
        // Ctrl alone pages by FVisibleCount - 1 rows; column mode steps one column, which is
        // FColumnCount items; otherwise the system's wheel scroll lines apply. Example: Steps 2
        // with 3 lines lowers the top index by 6.
        if ((Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) ==
            Qt::ControlModifier)
            Lines = FVisibleCount - 1;
        else if (FColumns > 0)
            Lines = 1;
        else
            Lines = QApplication::wheelScrollLines();
        if (FColumns > 0) Lines *= FColumnCount;
        SetTopIndex(FTopIndex - Steps * Lines);
        const QPoint P = Event->position().toPoint();
        FLightedIndex = GetItemAtPos(ToItemArea(P), false);
        UpdateHotItem(P);
    }
    Event->accept();
}

void TCustomXPListBox::leaveEvent(QEvent* Event) {
    TXPCustomControl::leaveEvent(Event);
    SetHotIndex(-1);
    FLightedIndex = -1;
}

// ---------------------------------------------------------------------------------------------
// Keys

bool TCustomXPListBox::WantsKey(int Key, TShiftState) {
    return Key == VK_LEFT || Key == VK_RIGHT || Key == VK_UP || Key == VK_DOWN || Key == VK_HOME ||
           Key == VK_END || Key == VK_PRIOR || Key == VK_NEXT;
}

void TCustomXPListBox::keyPressEvent(QKeyEvent* Event) {
    // KeyDown takes Key by reference; if OnKeyDown zeroes it, the Tab, Enter and Escape checks
    // below see 0, and the event is accepted.
    int Key = VirtualKeyFromQt(Event->key());
    if (Key != 0) KeyDown(Key, ShiftStateFromQt(Event->modifiers()));
    const QString Text = Event->text();
    char16_t Char = 0;
    // Backspace becomes 8; other text counts only from space upward and without Ctrl or Alt, so
    // control characters and shortcuts never reach auto-complete.
    if (Event->key() == Qt::Key_Backspace)
        Char = 8;
    else if (!Text.isEmpty() && Text[0].unicode() >= 32 &&
             !(Event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        Char = Text[0].unicode();
    if (Char != 0) KeyPress(Char);
    // Tab, Enter, Escape and the accelerators (Alt with a letter or digit) belong to the form.
    const bool Accelerator =
        (Event->modifiers() & Qt::AltModifier) && ((Key >= 'A' && Key <= 'Z') || (Key >= '0' && Key <= '9'));
    if (Key == VK_TAB || Key == VK_RETURN || Key == VK_ESCAPE || Accelerator)
        Event->ignore();
    else
        Event->accept();
}

void TCustomXPListBox::KeyDown(int& Key, TShiftState Shift) {
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
    // OnKeyDown can veto a key by setting it to 0.
    if (Key == 0) return;
    // With multiple selection the moves fire no click on the way; one click follows at the end.
    const bool Multi = FMultiSelect;
    if (Multi) ++FSuppressChange;
    bool Handled = true;
    try {
        switch (Key) {
            case VK_SPACE:
                if (FUseCheckBoxes) SetChecked(FItemIndex, !GetChecked(FItemIndex));
                // Without ExtendedSelect, Space toggles the current item's selection, besides
                // toggling its check box when boxes are shown.
                if (!ExtendedSelect) SetSelected(FItemIndex, !GetSelected(FItemIndex));
                break;
            case VK_PRIOR:
                // Page Up and Page Down move by FVisibleCount - 1; Page Up clamps at 0 here, while
                // Page Down relies on SetItemIndex clamping to Count()-1.
                SetItemIndex(std::max(0, FItemIndex - FVisibleCount + 1));
                break;
            case VK_NEXT:
                SetItemIndex(FItemIndex + FVisibleCount - 1);
                break;
            case VK_END:
                SetItemIndex(Count() - 1);
                break;
            case VK_HOME:
                SetItemIndex(0);
                break;
            case VK_LEFT:
                // Left and Right move by FColumnCount, which is one column in column mode.
                SetItemIndex(std::max(0, FItemIndex - FColumnCount));
                break;
            case VK_UP:
                SetItemIndex(GetPriorIndex());
                break;
            case VK_RIGHT:
                SetItemIndex(FItemIndex + FColumnCount);
                break;
            case VK_DOWN:
                SetItemIndex(GetNextIndex());
                break;
            default:
                Handled = false;
                break;
        }
        if (Handled) {
            // Without Shift, or in single selection, the anchor follows the current item, and
            // ExtendedSelect drops all other selection.
            if (!Multi || (Shift & ssShift) == 0) {
                if (ExtendedSelect) SelectItemIndexOnly();
                FSelStartIndex = FItemIndex;
            } else if (ExtendedSelect) {
                // Shift extends the selection: the range from the previous item is cleared, then
                // the range from the anchor is selected, so moving back shrinks the selection.
                for (int K = std::min(FPredIndex, FItemIndex); K <= std::max(FPredIndex, FItemIndex); ++K)
                    SetSelected(K, false);
                for (int K = std::min(FSelStartIndex, FItemIndex); K <= std::max(FSelStartIndex, FItemIndex);
                     ++K)
                    SetSelected(K, true);
            }
            FPredIndex = FItemIndex;
        }
    } catch (...) {
        if (Multi) --FSuppressChange;
        throw;
    }
    if (Multi) {
        --FSuppressChange;
        // The single Click for a handled key in multiple selection, unless an outer suppression is
        // still open.
        if (Handled && FSuppressChange == 0 && FItemIndex >= 0 && !FItemIndexByMouse) Click();
    }
}

void TCustomXPListBox::KeyPress(char16_t& Key) {
    if (OnKeyPress) OnKeyPress(this, Key);
    if (!AutoComplete || Key == 0) return;
    // Characters typed within AutoCompleteDelay of the last one extend FFilter, and a longer pause
    // starts it afresh. Example: "a" then "b" typed quickly searches "ab", while "b" typed after
    // the pause searches "b".
    const std::uint64_t Now = GetTickCount();
    if (Now - FLastTime >= AutoCompleteDelay) FFilter.clear();
    FLastTime = Now;
    if (Key == 8)
        FFilter.chop(1);
    else
        FFilter.append(QChar(Key));
    if (FFilter.isEmpty()) {
        SetItemIndex(0);
        Click();
        return;
    }
    // The search starts after the current item, so typing the same letter again steps to the next
    // match.
    const int I = FindItemByPrefix(FFilter, true, FItemIndex);
    if (I < 0) return;
    if (FMultiSelect) ClearSelection();
    SetItemIndex(I);
    FSelStartIndex = FItemIndex;
    if (FMultiSelect) SetSelected(FItemIndex, true);
    Click();
    // After a match, keys other than Backspace, Enter and Escape are set to 0.
    if (Key != 8 && Key != 13 && Key != 27) Key = 0;
}

// ---------------------------------------------------------------------------------------------
// Focus and state

void TCustomXPListBox::focusInEvent(QFocusEvent* Event) {
    TXPCustomControl::focusInEvent(Event);
    update();
}

void TCustomXPListBox::focusOutEvent(QFocusEvent* Event) {
    TXPCustomControl::focusOutEvent(Event);
    update();
}

void TCustomXPListBox::changeEvent(QEvent* Event) {
    TXPCustomControl::changeEvent(Event);
    if (Event->type() == QEvent::FontChange) {
        UpdateItemHeight();
        update();
    } else if (Event->type() == QEvent::EnabledChange) {
        update();
        FVertScrollBar->setEnabled(isEnabled());
        FHorzScrollBar->setEnabled(isEnabled());
    }
}

}  // namespace tessaly
