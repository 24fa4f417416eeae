/*
 * Implements a tree-shaped grid: columns of string cells, nodes owned through unique_ptr by their
 * parent's FChildren or by the list's FRoot, plus the list's focused node and column, ordered
 * selection and range anchor. Node and column mutators call back into the list (NodeAdded,
 * NodeChanged, NodeRemoving, ColumnsChanged). Those in turn re-sort, re-layout widths and scroll
 * bars, reposition the in-place editor and repaint. BeginUpdate, BeginSorting and BeginSelection
 * open nesting brackets that defer re-sorting and selection notifications until the outermost End
 * call. Key and mouse handlers turn input into focus moves, selection, column sizing, sorting by
 * header clicks, check toggles and in-place editing. The editor is created per column kind,
 * watched through an event filter and closed on Enter, Escape, navigation keys or lasting focus
 * loss.
 */
#include "ui/TreeList.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDragMoveEvent>
#include <QFile>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <stdexcept>

#include "ui/CommonUtils.h"
#include "ui/XPDXCombo.h"
#include "ui/XPDXEdit.h"
#include "ui/XPLists.h"
#include "ui/XPScrolls.h"

namespace tessaly {

namespace {

// Typing that pauses longer than this starts a new incremental search (as the combo box's type-ahead).
constexpr std::uint64_t cSearchPause = 499;
// A drag held near an edge scrolls a line this often; held on a collapsed row it expands it after
// the second delay.
constexpr int cDragScrollInterval = 100;
constexpr int cDragExpandDelay = 500;

// The busy cursor for the scope, with aoShowHourGlass.
class TBusyCursor {
public:
    // The wait cursor is pushed only when Show is set. The destructor pops only what was pushed,
    // so the override-cursor stack stays balanced even when sorting throws.
    explicit TBusyCursor(bool Show) : FShown(Show) {
        if (FShown) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~TBusyCursor() {
        if (FShown) QGuiApplication::restoreOverrideCursor();
    }
    TBusyCursor(const TBusyCursor&) = delete;
    TBusyCursor& operator=(const TBusyCursor&) = delete;

private:
    bool FShown;
};

}  // namespace

// The modifiers of the input event being handled, for the steps that ask whether Shift is down.
struct TEventModifiersScope {
    // The previous modifier state is saved and restored on destruction. Nested handling, such as
    // keyPressEvent replayed from EditorKey inside eventFilter, therefore hands the outer scope
    // its own state back.
    TEventModifiersScope(TCustomTreeList* List, Qt::KeyboardModifiers Modifiers)
        : FList(List), FSavedHas(List->FHasEventModifiers), FSaved(List->FEventModifiers) {
        List->FHasEventModifiers = true;
        List->FEventModifiers = Modifiers;
    }
    ~TEventModifiersScope() {
        FList->FHasEventModifiers = FSavedHas;
        FList->FEventModifiers = FSaved;
    }
    TEventModifiersScope(const TEventModifiersScope&) = delete;
    TEventModifiersScope& operator=(const TEventModifiersScope&) = delete;

private:
    TCustomTreeList* FList;
    bool FSavedHas;
    Qt::KeyboardModifiers FSaved;
};

// ---------------------------------------------------------------------------------------------
// The plain editors (EnableUnicodeSupport off)

namespace {

// A frameless line edit used when EnableUnicodeSupport is off. textEdited fires only for user
// edits, not for setText, so loading the cell text leaves the modified flag alone.
class TPlainInplaceTextEdit : public QLineEdit, public TInplaceEdit {
    Q_OBJECT

public:
    explicit TPlainInplaceTextEdit(QWidget* Parent) : QLineEdit(Parent) {
        setFrame(false);
        connect(this, &QLineEdit::textEdited, this, [this] { SetModified(true); });
    }
    QWidget* EditWidget() override { return this; }
    QString GetEditText() const override { return text(); }
    void SetEditText(const QString& Value) override {
        setText(Value);
        selectAll();
    }
    // The typed character replaces the whole text. Because setText does not emit textEdited, the
    // modified flag is set by hand.
    void StartWithChar(QChar Char) override {
        setText(QString(Char));
        SetModified(true);
    }
};

// A combo box for pick columns. It is editable unless the column asks for a drop-down list, and
// its items are pre-sorted with CompareNatural when ItemsSorted is set.
class TPlainInplacePickEdit : public QComboBox, public TInplaceEdit {
    Q_OBJECT

public:
    TPlainInplacePickEdit(QWidget* Parent, const TTreeListColumn& Column) : QComboBox(Parent) {
        setEditable(!Column.DropDownListStyle);
        QStringList Items = Column.Items;
        if (Column.ItemsSorted)
            std::sort(Items.begin(), Items.end(),
                      [](const QString& A, const QString& B) { return CompareNatural(A, B, false) < 0; });
        addItems(Items);
        setFrame(false);
        // currentTextChanged also fires for programmatic changes, so FSetting keeps SetEditText
        // from marking the editor modified.
        connect(this, &QComboBox::currentTextChanged, this, [this] {
            if (!FSetting) SetModified(true);
        });
    }
    QWidget* EditWidget() override { return this; }
    QString GetEditText() const override { return currentText(); }
    void SetEditText(const QString& Value) override {
        FSetting = true;
        // MatchFixedString compares case-insensitively. A value not in the list gives index -1,
        // which clears the choice; an editable box then shows the value anyway.
        const int I = findText(Value, Qt::MatchFixedString);
        setCurrentIndex(I);
        if (isEditable()) setEditText(Value);
        FSetting = false;
    }
    // A drop-down list cannot hold free text, so a typed start character is ignored there.
    void StartWithChar(QChar Char) override {
        if (isEditable()) {
            setEditText(QString(Char));
            SetModified(true);
        }
    }
    // Up and Down change the combo's item instead of ending the edit and moving the grid's row.
    bool EditorWantsKey(int Key, TShiftState Shift) const override {
        if (Key == VK_UP || Key == VK_DOWN) return true;
        return TInplaceEdit::EditorWantsKey(Key, Shift);
    }

private:
    bool FSetting = false;
};

}  // namespace

// By default an editor claims no keys, so EditorKey handles Enter, Escape, Tab and the row-moving
// keys.
bool TInplaceEdit::EditorWantsKey(int, TShiftState) const { return false; }

// ---------------------------------------------------------------------------------------------
// Columns

int TTreeListColumn::VisibleIndex() const {
    // Counts the visible columns before this one: with column 0 hidden and columns 1 and 2 shown,
    // column 2 answers 1. A hidden or unowned column answers -1.
    if (!FVisible || FOwner == nullptr) return -1;
    int N = 0;
    for (int I = 0; I < FIndex; ++I) {
        if (FOwner->Columns(I)->FVisible) ++N;
    }
    return N;
}

void TTreeListColumn::SetVisible(bool Value) {
    if (FVisible == Value) return;
    FVisible = Value;
    if (FOwner != nullptr) FOwner->ColumnsChanged();
}

void TTreeListColumn::SetWidth(int Value) {
    // The width is raised to FMinWidth before the comparison, so a request below the minimum
    // stores the minimum.
    Value = std::max(Value, FMinWidth);
    if (FWidth == Value) return;
    FWidth = Value;
    if (FOwner != nullptr) FOwner->ColumnsChanged();
}

// FDisplayWidth is the laid-out width, which aoAutoWidth can make differ from FWidth; a hidden
// column takes no space.
int TTreeListColumn::DisplayWidth() const { return FVisible ? FDisplayWidth : 0; }

void TTreeListColumn::SetSorted(TTreeListSortOrder Value) {
    if (FSorted == Value) return;
    FSorted = Value;
    if (FOwner == nullptr) return;
    // FSortColumns is the key order, first entry first. Any change removes this column and, unless
    // soNone, re-adds it as the last key; the tree is then re-sorted.
    auto& List = FOwner->FSortColumns;
    List.erase(std::remove(List.begin(), List.end(), this), List.end());
    if (Value != soNone) List.push_back(this);
    FOwner->SortNodes();
}

// ---------------------------------------------------------------------------------------------
// Nodes

TTreeListNode::~TTreeListNode() = default;

TTreeListNode* TTreeListNode::Items(int Index) const {
    // Out-of-range indices answer null rather than failing.
    if (Index < 0 || Index >= Count()) return nullptr;
    return FChildren[static_cast<size_t>(Index)].get();
}

// Searches the sibling list linearly, so the cost grows with the number of siblings. -1 means the
// node is not in its parent's list.
int TTreeListNode::Index() const {
    const auto& Siblings = FParent != nullptr ? FParent->FChildren : FOwner->FRoot;
    for (size_t I = 0; I < Siblings.size(); ++I) {
        if (Siblings[I].get() == this) return static_cast<int>(I);
    }
    return -1;
}

// The position in a full pre-order walk, counting rows under collapsed parents too; this is not
// the displayed row.
int TTreeListNode::AbsoluteIndex() const {
    int N = 0;
    for (TTreeListNode* Node = FOwner->FirstNode(); Node != nullptr; Node = FOwner->GetNext(Node), ++N) {
        if (Node == this) return N;
    }
    return -1;
}

int TTreeListNode::Level() const {
    int L = 0;
    for (TTreeListNode* P = FParent; P != nullptr; P = P->FParent) ++L;
    return L;
}

TTreeListNode* TTreeListNode::AddChild() { return InsertChild(Count()); }

// The index is clamped, so -1 inserts first and a large index appends. NodeAdded may re-sort at
// once, so the new node can end up elsewhere among its siblings; the returned pointer stays valid.
TTreeListNode* TTreeListNode::InsertChild(int Index) {
    Index = std::clamp(Index, 0, Count());
    auto Node = std::unique_ptr<TTreeListNode>(new TTreeListNode(FOwner, this));
    TTreeListNode* Raw = Node.get();
    FChildren.insert(FChildren.begin() + Index, std::move(Node));
    FOwner->NodeAdded(Raw);
    return Raw;
}

// NodeRemoving runs while the node is still in its sibling list, because it deletes the children,
// raises OnDeletion and picks the next focus by the node's Index().
void TTreeListNode::Delete() {
    TCustomTreeList* Owner = FOwner;
    Owner->NodeRemoving(this);
    auto& Siblings = FParent != nullptr ? FParent->FChildren : Owner->FRoot;
    const auto It =
        std::find_if(Siblings.begin(), Siblings.end(), [this](const auto& P) { return P.get() == this; });
    // Ownership moves into Keep before the erase, so the node is not destroyed while its own
    // member function is running. It is freed only when Keep goes out of scope, after RowsChanged.
    std::unique_ptr<TTreeListNode> Keep;
    if (It != Siblings.end()) {
        Keep = std::move(*It);
        Siblings.erase(It);
    }
    Owner->RowsChanged();
    // Keep frees this node (and its children) here.
}

QString TTreeListNode::Strings(int Column) const {
    // A column past the stored values reads as a null string.
    if (Column < 0 || Column >= CountValues()) return QString();
    return FValues[Column];
}

void TTreeListNode::SetStrings(int Column, const QString& Value) {
    if (Column < 0) return;
    while (FValues.size() <= Column) FValues.append(QString());
    // An unchanged non-null value returns without notice. A null Value is always stored and always
    // notifies.
    if (FValues[Column] == Value && !Value.isNull()) return;
    FValues[Column] = Value;
    FOwner->NodeChanged(this);
}

// Replaces every cell at once with a single change notice.
void TTreeListNode::SetTexts(const QStringList& Values) {
    FValues = Values;
    FOwner->NodeChanged(this);
}

void TTreeListNode::SetSelected(bool Value) { FOwner->SetNodeSelected(this, Value); }

bool TTreeListNode::GetFocused() const { return FOwner->GetFocusedNode() == this; }

// Clearing focus acts only when this node holds it; otherwise another node's focus would be
// removed.
void TTreeListNode::SetFocused(bool Value) {
    if (Value)
        FOwner->SetFocusedNode(this);
    else if (GetFocused())
        FOwner->SetFocusedNode(nullptr);
}

// Collapsing a node whose descendant has the focus moves the focus to this node, since the focused
// row would no longer be shown. The walk climbs from the focused node's parent upwards.
void TTreeListNode::SetExpanded(bool Value) {
    if (FExpanded == Value) return;
    FExpanded = Value;
    // A focused row that disappears hands the focus to this one.
    if (!Value) {
        TTreeListNode* F = FOwner->GetFocusedNode();
        for (TTreeListNode* P = F != nullptr ? F->FParent : nullptr; P != nullptr; P = P->FParent) {
            if (P == this) {
                FOwner->SetFocusedNode(this);
                break;
            }
        }
    }
    FOwner->RowsChanged();
}

// True when every ancestor is expanded; whether the row is scrolled into view is not checked.
bool TTreeListNode::IsVisible() const {
    for (TTreeListNode* P = FParent; P != nullptr; P = P->FParent) {
        if (!P->FExpanded) return false;
    }
    return true;
}

void TTreeListNode::SetImageIndex(int Value) {
    if (FImageIndex == Value) return;
    FImageIndex = Value;
    // Only a repaint follows, without a layout pass.
    FOwner->update();
}

// ---------------------------------------------------------------------------------------------
// The tree list

TCustomTreeList::TCustomTreeList(QWidget* Parent) : TXPCustomControl(Parent) {
    // Defaults: column sizing, editing and header-click sorting on, with re-sorting when rows
    // change.
    SetColor(clWindow);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    FOptions = aoColumnSizing | aoEditing | aoAutoSort;
    FOptionsEx = aoAutoSortRefresh;
    FVertBar = new TCustomXPScrollBar(this);
    FVertBar->SetKind(sbVertical);
    FHorzBar = new TCustomXPScrollBar(this);
    FHorzBar->SetKind(sbHorizontal);
    // The scroll bars start hidden; UpdateScrollBars shows, places and sizes them.
    for (TCustomXPScrollBar* Bar : {FVertBar, FHorzBar}) {
        Bar->SetBelongsToControl(true, this);
        Bar->hide();
    }
    FCorner = new QWidget(this);
    FCorner->setAutoFillBackground(true);
    FCorner->hide();
    // The vertical bar's position counts visible rows and the horizontal one counts pixels,
    // matching FTopIndex and FLeftCoord.
    FVertBar->OnChange = [this](QObject*) { SetTopIndex(FVertBar->GetPosition()); };
    FHorzBar->OnChange = [this](QObject*) { SetLeftCoord(FHorzBar->GetPosition()); };
    // One horizontal line step is 16 pixels; ScrollLines multiplies by it.
    FHorzBar->SetSmallChange(16);
    FDragScrollTimer = new QTimer(this);
    FDragScrollTimer->setInterval(cDragScrollInterval);
    connect(FDragScrollTimer, &QTimer::timeout, this, [this] { DragScrollStep(); });
    FDragExpandTimer = new QTimer(this);
    FDragExpandTimer->setSingleShot(true);
    FDragExpandTimer->setInterval(cDragExpandDelay);
    // Fires once, 500 ms after a drag settles on a collapsed node with children, and expands that
    // node if the drag is still over it.
    connect(FDragExpandTimer, &QTimer::timeout, this, [this] {
        if (FDragNode != nullptr && FDragNode->HasChildren()) FDragNode->SetExpanded(true);
    });
    resize(250, 150);
}

TCustomTreeList::~TCustomTreeList() {
    // The editors created here are their own edit widgets. Releasing the unique_ptr first keeps it
    // from freeing the object a second time when the widget is deleted.
    if (FEditor) {
        FEditor->EditWidget()->removeEventFilter(this);
        QWidget* W = FEditor->EditWidget();
        FEditor.release();
        delete W;
    }
    // Pointers into the tree are cleared before FRoot frees the nodes. The nodes are destroyed
    // directly, not through Delete, so OnDeletion is not raised for them.
    FSelected.clear();
    FFocusedNode = nullptr;
    FSelectionAnchor = nullptr;
    FRoot.clear();
}

// Columns -----------------------------------------------------------------------------------

TTreeListColumn* TCustomTreeList::Columns(int Index) const {
    // Out-of-range indices answer null.
    if (Index < 0 || Index >= ColumnCount()) return nullptr;
    return FColumns[static_cast<size_t>(Index)].get();
}

// The width is raised to the minimum, and the display width starts equal to it until the next
// layout. The first column created becomes the focused column.
TTreeListColumn* TCustomTreeList::CreateColumn(const QString& Caption, int Width, TTreeListColumnKind Kind) {
    auto Column = std::make_unique<TTreeListColumn>();
    Column->FOwner = this;
    Column->FIndex = ColumnCount();
    Column->Caption = Caption;
    Column->FWidth = std::max(Width, Column->FMinWidth);
    Column->FDisplayWidth = Column->FWidth;
    Column->Kind = Kind;
    if (FFocusedColumn < 0) FFocusedColumn = Column->FIndex;
    FColumns.push_back(std::move(Column));
    ColumnsChanged();
    return FColumns.back().get();
}

void TCustomTreeList::RemoveColumn(TTreeListColumn* Column) {
    if (Column == nullptr || Column->FOwner != this) return;
    // An open editor is cancelled first, because its column index would be shifted by the removal.
    if (Editing()) CloseEditor(false);
    const int Index = Column->FIndex;
    // The column leaves the sort keys, then the remaining columns are renumbered so FIndex matches
    // the vector position again.
    FSortColumns.erase(std::remove(FSortColumns.begin(), FSortColumns.end(), Column), FSortColumns.end());
    FColumns.erase(FColumns.begin() + Index);
    for (size_t I = 0; I < FColumns.size(); ++I) FColumns[I]->FIndex = static_cast<int>(I);
    // Every node, including rows under collapsed parents, drops the removed cell so the values
    // stay aligned with column indices. Nodes with fewer values than Index are left alone.
    for (TTreeListNode* N = FirstNode(); N != nullptr; N = GetNext(N)) {
        if (Index < N->FValues.size()) N->FValues.removeAt(Index);
    }
    // A removed focused column hands focus to the first visible one, or -1 if none is left. A
    // focus after the removed one shifts down: focus 3 after removing 1 becomes 2.
    if (FFocusedColumn == Index)
        FFocusedColumn = GetFocusedAbsoluteIndex(0);
    else if (FFocusedColumn > Index)
        --FFocusedColumn;
    ColumnsChanged();
}

int TCustomTreeList::VisibleColumnCount() const {
    // Counts only columns whose visible flag is set.
    return static_cast<int>(
        std::count_if(FColumns.begin(), FColumns.end(), [](const auto& C) { return C->FVisible; }));
}

TTreeListColumn* TCustomTreeList::VisibleColumns(int VisibleIndex) const {
    // Answers the N-th visible column in column order, or null past the end.
    int N = 0;
    for (const auto& C : FColumns) {
        if (!C->FVisible) continue;
        if (N++ == VisibleIndex) return C.get();
    }
    return nullptr;
}

int TCustomTreeList::GetFocusedVisibleIndex(int AbsoluteIndex) const {
    // Converts an absolute column index to its visible position, or -1 for a hidden or invalid
    // column.
    const TTreeListColumn* C = Columns(AbsoluteIndex);
    return C != nullptr ? C->VisibleIndex() : -1;
}

int TCustomTreeList::GetFocusedAbsoluteIndex(int VisibleIndex) const {
    // The reverse conversion: a visible position to an absolute index, or -1.
    const TTreeListColumn* C = VisibleColumns(VisibleIndex);
    return C != nullptr ? C->FIndex : -1;
}

// The answer is a visible position, not an absolute index; it is -1 when no column is shown.
int TCustomTreeList::LastVisibleColumnIndex() const { return VisibleColumnCount() - 1; }

void TCustomTreeList::ColumnsChanged() {
    // A focused column that is gone or hidden falls back to the first visible one. Then widths,
    // scroll bars and the editor's place follow the change.
    if (FFocusedColumn >= 0 && (Columns(FFocusedColumn) == nullptr || !Columns(FFocusedColumn)->FVisible))
        FFocusedColumn = GetFocusedAbsoluteIndex(0);
    UpdateColumnWidths();
    UpdateScrollBars();
    PlaceEditor();
    update();
}

int TCustomTreeList::TotalColumnsWidth() const {
    int W = 0;
    for (const auto& C : FColumns) W += C->DisplayWidth();
    return W;
}

void TCustomTreeList::UpdateColumnWidths() {
    // The old display widths are kept so that OnChangedColumnsWidth fires only when at least one
    // width really changed.
    std::vector<int> Old;
    for (const auto& C : FColumns) Old.push_back(C->FDisplayWidth);
    // With aoAutoWidth each visible column gets the cells width in proportion to its FWidth, but
    // not below its minimum. Example: widths 100 and 50 with 300 pixels available give 200 and
    // 100.
    if (HasOption(aoAutoWidth)) {
        int Sum = 0;
        for (const auto& C : FColumns) Sum += C->FVisible ? C->FWidth : 0;
        // CellsRect depends on which scroll bars are shown, so this must run after
        // UpdateScrollBars has decided that.
        const int Available = std::max(0, CellsRect().width());
        int Used = 0;
        TTreeListColumn* Last = nullptr;
        for (const auto& C : FColumns) {
            if (!C->FVisible) continue;
            C->FDisplayWidth =
                Sum > 0 ? std::max(C->FMinWidth, MulDiv(C->FWidth, Available, Sum)) : C->FWidth;
            Used += C->FDisplayWidth;
            Last = C.get();
        }
        // The last visible column absorbs the rounding and minimum-width differences, so the
        // columns fill the area exactly unless minimums push them past it.
        if (Last != nullptr)
            Last->FDisplayWidth = std::max(Last->FMinWidth, Last->FDisplayWidth + Available - Used);
    } else {
        for (const auto& C : FColumns) C->FDisplayWidth = C->FWidth;
    }
    bool Changed = Old.size() != FColumns.size();
    for (size_t I = 0; !Changed && I < FColumns.size(); ++I) Changed = Old[I] != FColumns[I]->FDisplayWidth;
    if (Changed && OnChangedColumnsWidth) OnChangedColumnsWidth(this);
}

int TCustomTreeList::ColumnLeft(int VisibleIndex) const {
    // The left edge in content coordinates: the sum of the display widths of the visible columns
    // before VisibleIndex. FLeftCoord is not subtracted here.
    int X = 0;
    for (int I = 0; I < VisibleIndex; ++I) {
        if (const TTreeListColumn* C = VisibleColumns(I)) X += C->DisplayWidth();
    }
    return X;
}

std::vector<TTreeListColumn*> TCustomTreeList::LayoutColumns() const {
    // The visible columns in display order.
    std::vector<TTreeListColumn*> List;
    for (const auto& C : FColumns) {
        if (C->FVisible) List.push_back(C.get());
    }
    return List;
}

// Rows --------------------------------------------------------------------------------------

TTreeListNode* TCustomTreeList::Items(int Index) const {
    // Only top-level nodes are indexed here.
    if (Index < 0 || Index >= Count()) return nullptr;
    return FRoot[static_cast<size_t>(Index)].get();
}

TTreeListNode* TCustomTreeList::Add() { return Insert(Count()); }

TTreeListNode* TCustomTreeList::Insert(int Index) {
    // The index is clamped as in InsertChild; the node is added at top level with no parent.
    Index = std::clamp(Index, 0, Count());
    auto Node = std::unique_ptr<TTreeListNode>(new TTreeListNode(this, nullptr));
    TTreeListNode* Raw = Node.get();
    FRoot.insert(FRoot.begin() + Index, std::move(Node));
    NodeAdded(Raw);
    return Raw;
}

void TCustomTreeList::ClearNodes() {
    // An open editor is cancelled, and the update bracket turns the per-node RowsChanged calls
    // into one.
    if (Editing()) CloseEditor(false);
    BeginUpdate();
    while (!FRoot.empty()) FRoot.back()->Delete();
    EndUpdate();
    // The scroll offset is reset after the bracket closes, and a final RowsChanged lays out the
    // empty list.
    FTopIndex = 0;
    RowsChanged();
}

int TCustomTreeList::AbsoluteCount() const {
    int N = 0;
    // Counts every node, including rows under collapsed parents.
    for (TTreeListNode* Node = FirstNode(); Node != nullptr; Node = GetNext(Node)) ++N;
    return N;
}

TTreeListNode* TCustomTreeList::GetNext(const TTreeListNode* Node) const {
    // A pre-order step: the first child, else the next sibling of the nearest ancestor that has
    // one. With A(A1, A2) and B: A1 gives A2, A2 gives B, and B gives null.
    if (Node == nullptr) return nullptr;
    if (Node->HasChildren()) return Node->FChildren.front().get();
    for (const TTreeListNode* N = Node; N != nullptr; N = N->FParent) {
        const auto& Siblings = N->FParent != nullptr ? N->FParent->FChildren : FRoot;
        const int I = N->Index();
        if (I + 1 < static_cast<int>(Siblings.size())) return Siblings[static_cast<size_t>(I + 1)].get();
    }
    return nullptr;
}

TTreeListNode* TCustomTreeList::GetNextVisible(const TTreeListNode* Node) const {
    // The same step, except that children of a collapsed node are skipped. Started from a shown
    // row, it therefore walks only shown rows.
    if (Node == nullptr) return nullptr;
    if (Node->HasChildren() && Node->FExpanded) return Node->FChildren.front().get();
    for (const TTreeListNode* N = Node; N != nullptr; N = N->FParent) {
        const auto& Siblings = N->FParent != nullptr ? N->FParent->FChildren : FRoot;
        const int I = N->Index();
        if (I + 1 < static_cast<int>(Siblings.size())) return Siblings[static_cast<size_t>(I + 1)].get();
    }
    return nullptr;
}

std::vector<TTreeListNode*> TCustomTreeList::VisibleNodes() const {
    // The rows in display order. This is the row index space that FTopIndex, the vertical bar and
    // hit testing use.
    std::vector<TTreeListNode*> List;
    for (TTreeListNode* N = FirstNode(); N != nullptr; N = GetNextVisible(N)) List.push_back(N);
    return List;
}

int TCustomTreeList::VisibleRowOf(const TTreeListNode* Node) const {
    // -1 for null or for a node under a collapsed parent.
    int I = 0;
    for (TTreeListNode* N = FirstNode(); N != nullptr; N = GetNextVisible(N), ++I) {
        if (N == Node) return I;
    }
    return -1;
}

void TCustomTreeList::NodeAdded(TTreeListNode*) {
    // Rows are marked unsorted only when sort keys exist; RowsChanged may then re-sort at once.
    FSortDirty = FSortDirty || !FSortColumns.empty();
    RowsChanged();
}

void TCustomTreeList::NodeRemoving(TTreeListNode* Node) {
    // Children first, so that every row hears of its own deletion.
    while (Node->HasChildren()) Node->FChildren.back()->Delete();
    DoDeletion(Node);
    // An editor open on this row is cancelled, so its text is not written into a node that is
    // going away.
    if (FEditor && FEditor->Node == Node) CloseEditor(false);
    if (FSelectionAnchor == Node) FSelectionAnchor = nullptr;
    if (FPressedNode == Node) FPressedNode = nullptr;
    if (FDragNode == Node) {
        FDragNode = nullptr;
        FDragExpandTimer->stop();
    }
    const auto Sel = std::find(FSelected.begin(), FSelected.end(), Node);
    if (Sel != FSelected.end()) {
        FSelected.erase(Sel);
        SelectionChanged();
    }
    // Existing comment covers this.
    if (FFocusedNode == Node) {
        // The focus moves to the next row shown, else the previous one.
        TTreeListNode* Next = nullptr;
        // The next sibling is tried first, then the previous one, then the parent. The last
        // remaining top-level node leaves the focus null.
        const auto& Siblings = Node->FParent != nullptr ? Node->FParent->FChildren : FRoot;
        const int I = Node->Index();
        if (I + 1 < static_cast<int>(Siblings.size()))
            Next = Siblings[static_cast<size_t>(I + 1)].get();
        else if (I > 0)
            Next = Siblings[static_cast<size_t>(I - 1)].get();
        else
            Next = Node->FParent;
        TTreeListNode* Old = FFocusedNode;
        FFocusedNode = Next;
        // Old always equals Node here, so the handler gets null as the old node, since that node
        // is about to be freed. The focus is set directly, with no scrolling and no editor
        // handling.
        DoChangeNode(Old == Node ? nullptr : Old, Next);
        // In single-select mode the row that takes the focus is also selected.
        if (Next != nullptr && !HasOption(aoMultiSelect)) SetNodeSelected(Next, true);
    }
}

void TCustomTreeList::DoDeletion(TTreeListNode* Node) {
    if (OnDeletion) OnDeletion(this, Node);
}

void TCustomTreeList::RowsChanged() {
    // Inside an update bracket everything waits; EndUpdate calls this again when the bracket
    // closes.
    if (FUpdateCount > 0) return;
    SortIfWanted();
    UpdateScrollBars();
    PlaceEditor();
    update();
}

void TCustomTreeList::NodeChanged(TTreeListNode*) {
    // Same as NodeAdded: a changed cell can change the sort order.
    FSortDirty = FSortDirty || !FSortColumns.empty();
    RowsChanged();
}

// Focus -------------------------------------------------------------------------------------

void TCustomTreeList::SetFocusedNode(TTreeListNode* Node) {
    // An open edit is accepted before the focus moves.
    if (Node == FFocusedNode) return;
    if (Editing()) CloseEditor(true);
    TTreeListNode* Old = FFocusedNode;
    FFocusedNode = Node;
    // MakeNodeVisible expands any collapsed ancestors and scrolls the row into view.
    if (Node != nullptr) MakeNodeVisible(Node);
    DoChangeNode(Old, Node);
    // In single-select mode the focused row becomes the only selected one. The bracket reports
    // clearing and reselecting as one selection change.
    if (Node != nullptr && !HasOption(aoMultiSelect)) {
        BeginSelection();
        ClearSelection();
        SetNodeSelected(Node, true);
        EndSelection();
    }
    update();
}

void TCustomTreeList::SetFocusedColumn(int Column) {
    if (Column == FFocusedColumn) return;
    // A hidden or unknown column is refused; -1 clears the column focus.
    if (Column >= 0 && (Columns(Column) == nullptr || !Columns(Column)->FVisible)) return;
    if (Editing()) CloseEditor(true);
    FFocusedColumn = Column;
    if (Column >= 0) {
        // Bring the column into view.
        const int Left = ColumnLeft(Columns(Column)->VisibleIndex());
        const int Right = Left + Columns(Column)->DisplayWidth();
        const int Width = CellsRect().width();
        if (Left < FLeftCoord)
            SetLeftCoord(Left);
        else if (Right > FLeftCoord + Width)
            SetLeftCoord(std::min(Left, Right - Width));
    }
    DoChangeColumn(FFocusedNode, Column);
    update();
}

void TCustomTreeList::DoChangeNode(TTreeListNode* OldNode, TTreeListNode* Node) {
    if (OnChangeNode) OnChangeNode(this, OldNode, Node);
}

void TCustomTreeList::DoChangeColumn(TTreeListNode* Node, int Column) {
    if (OnChangeColumn) OnChangeColumn(this, Node, Column);
}

void TCustomTreeList::MakeNodeVisible(TTreeListNode* Node) {
    // Ancestors are expanded by setting the flag directly instead of through SetExpanded, so the
    // focus is not pulled up to them.
    if (Node == nullptr) return;
    for (TTreeListNode* P = Node->FParent; P != nullptr; P = P->FParent) {
        if (!P->FExpanded) {
            P->FExpanded = true;
            RowsChanged();
        }
    }
    // Scrolls the fewest rows: a row above the view becomes the top row and a row below becomes
    // the bottom one. Example: 10 rows shown and row 25 gives top index 16.
    const int Row = VisibleRowOf(Node);
    if (Row < 0) return;
    const int Rows = std::max(1, VisibleRowCount());
    if (Row < FTopIndex)
        SetTopIndex(Row);
    else if (Row >= FTopIndex + Rows)
        SetTopIndex(Row - Rows + 1);
}

// Selection ---------------------------------------------------------------------------------

TTreeListNode* TCustomTreeList::SelectedItems(int Index) const {
    // Selected rows are kept in the order they were selected; out-of-range indices answer null.
    if (Index < 0 || Index >= SelectedCount()) return nullptr;
    return FSelected[static_cast<size_t>(Index)];
}

void TCustomTreeList::SetNodeSelected(TTreeListNode* Node, bool Value) {
    // An unchanged state returns without notice.
    if (Node == nullptr || Node->FSelected == Value) return;
    // In single-select mode the old selection is dropped directly rather than through
    // ClearSelection, so only one change notice follows.
    if (Value && !HasOption(aoMultiSelect)) {
        for (TTreeListNode* S : FSelected) S->FSelected = false;
        FSelected.clear();
    }
    Node->FSelected = Value;
    if (Value)
        FSelected.push_back(Node);
    else
        FSelected.erase(std::remove(FSelected.begin(), FSelected.end(), Node), FSelected.end());
    SelectionChanged();
}

void TCustomTreeList::ClearSelection() {
    if (FSelected.empty()) return;
    for (TTreeListNode* S : FSelected) S->FSelected = false;
    FSelected.clear();
    SelectionChanged();
}

void TCustomTreeList::SelectAllNodes() {
    // Only the shown rows are selected, and only in multi-select mode.
    if (!HasOption(aoMultiSelect)) return;
    BeginSelection();
    for (TTreeListNode* N = FirstNode(); N != nullptr; N = GetNextVisible(N)) SetNodeSelected(N, true);
    EndSelection();
}

// Brackets nest; only the outermost EndSelection reports.
void TCustomTreeList::BeginSelection() { ++FSelectionDepth; }

void TCustomTreeList::EndSelection() {
    if (--FSelectionDepth > 0) return;
    // Resetting to zero keeps an unmatched EndSelection from leaving a negative depth.
    FSelectionDepth = 0;
    // All changes made inside the bracket are reported as one OnSelectionChanged.
    if (FSelectionDirty) {
        FSelectionDirty = false;
        DoSelectionChanged();
    }
}

void TCustomTreeList::SelectionChanged() {
    // The repaint happens at once; only the event waits for the end of a bracket.
    update();
    if (FSelectionDepth > 0) {
        FSelectionDirty = true;
        return;
    }
    DoSelectionChanged();
}

void TCustomTreeList::DoSelectionChanged() {
    if (OnSelectionChanged) OnSelectionChanged(this);
}

void TCustomTreeList::ClickSelect(TTreeListNode* Node, Qt::KeyboardModifiers Modifiers) {
    if (Node == nullptr) return;
    BeginSelection();
    // Single select: the clicked row alone is selected and becomes the anchor.
    if (!HasOption(aoMultiSelect)) {
        ClearSelection();
        SetNodeSelected(Node, true);
        FSelectionAnchor = Node;
    } else if (Modifiers & Qt::ShiftModifier) {
        TTreeListNode* Anchor = FSelectionAnchor != nullptr ? FSelectionAnchor : Node;
        if (!(Modifiers & Qt::ControlModifier)) ClearSelection();
        const int A = VisibleRowOf(Anchor), B = VisibleRowOf(Node);
        const std::vector<TTreeListNode*> Rows = VisibleNodes();
        // When the anchor or the row is not a shown row, the lower bound is -1 and nothing is
        // selected.
        for (int I = std::min(A, B); I <= std::max(A, B) && I >= 0; ++I)
            SetNodeSelected(Rows[static_cast<size_t>(I)], true);
    } else if (Modifiers & Qt::ControlModifier) {
        // Ctrl toggles the row and makes it the new anchor.
        SetNodeSelected(Node, !Node->FSelected);
        FSelectionAnchor = Node;
    } else {
        ClearSelection();
        SetNodeSelected(Node, true);
        FSelectionAnchor = Node;
    }
    EndSelection();
}

void TCustomTreeList::MoveFocus(TTreeListNode* Node, Qt::KeyboardModifiers Modifiers) {
    if (Node == nullptr) return;
    // Focus moves first; in single-select mode SetFocusedNode has already selected the row.
    SetFocusedNode(Node);
    if (!HasOption(aoMultiSelect)) return;
    // Ctrl moves only the focus. Shift extends from the anchor, and a plain move selects just the
    // new row.
    if (Modifiers & Qt::ControlModifier) return;
    ClickSelect(Node, Modifiers & Qt::ShiftModifier);
}

Qt::KeyboardModifiers TCustomTreeList::EventModifiers() const {
    // Outside an event scope the live keyboard state is read instead.
    return FHasEventModifiers ? FEventModifiers : QGuiApplication::queryKeyboardModifiers();
}

// Options and looks ---------------------------------------------------------------------------

void TCustomTreeList::SetOptions(TTreeListOptions Value) {
    if (FOptions == Value) return;
    // Leaving multi-select mode keeps only the focused row selected.
    const bool WasMulti = HasOption(aoMultiSelect);
    FOptions = Value;
    if (WasMulti && !HasOption(aoMultiSelect)) {
        BeginSelection();
        ClearSelection();
        if (FFocusedNode != nullptr) SetNodeSelected(FFocusedNode, true);
        EndSelection();
    }
    // Options such as aoAutoWidth change the layout, so a full column update follows.
    ColumnsChanged();
}

// Stored without a layout pass; these options are read when they are next needed.
void TCustomTreeList::SetOptionsEx(TTreeListOptionsEx Value) { FOptionsEx = Value; }

// Each generated setter ignores an unchanged value, stores the new one and runs After, which is a
// repaint or a full column update.
#define TESSALY_TREE_SETTER(Name, Type, Field, After) \
    void TCustomTreeList::Set##Name(Type Value) {     \
        if (Field == Value) return;                   \
        Field = Value;                                \
        After;                                        \
    }
TESSALY_TREE_SETTER(BorderStyle, TBorderStyle, FBorderStyle, ColumnsChanged())
TESSALY_TREE_SETTER(LookAndFeel, TTreeListLookAndFeel, FLookAndFeel, ColumnsChanged())
TESSALY_TREE_SETTER(ShowGrid, bool, FShowGrid, update())
TESSALY_TREE_SETTER(ShowRoot, bool, FShowRoot, update())
TESSALY_TREE_SETTER(ShowLines, bool, FShowLines, update())
TESSALY_TREE_SETTER(ShowHeader, bool, FShowHeader, ColumnsChanged())
TESSALY_TREE_SETTER(GridLineColor, TColor, FGridLineColor, update())
TESSALY_TREE_SETTER(TreeLineColor, TColor, FTreeLineColor, update())
TESSALY_TREE_SETTER(HeaderColor, TColor, FHeaderColor, update())
TESSALY_TREE_SETTER(Images, const TXPImageList*, FImages, ColumnsChanged())
#undef TESSALY_TREE_SETTER

int TCustomTreeList::RowHeight() const {
    // The taller of text height plus 4 and image height plus 2. Example: text 16 and images 24
    // give 26.
    const int Font = QFontMetrics(font()).height() + 4;
    const int Image = FImages != nullptr ? FImages->Height() + 2 : 0;
    return std::max(Font, Image);
}

// Text height plus 6 when the header is shown, otherwise 0.
int TCustomTreeList::HeaderHeight() const { return FShowHeader ? QFontMetrics(font()).height() + 6 : 0; }

// Geometry ------------------------------------------------------------------------------------

int TCustomTreeList::BorderWidth() const {
    // Two pixels for the standard look, one for the others, none without a border.
    if (FBorderStyle == bsNone) return 0;
    return FLookAndFeel == lfStandard ? 2 : 1;
}

QRect TCustomTreeList::HeaderRect() const {
    const int B = BorderWidth();
    // The vertical bar's width is left out. isHidden reflects the last UpdateScrollBars decision.
    const int W = width() - 2 * B - (FVertBar->isHidden() ? 0 : FVertBar->width());
    return QRect(B, B, std::max(0, W), HeaderHeight());
}

QRect TCustomTreeList::CellsRect() const {
    const int B = BorderWidth();
    const int Top = B + HeaderHeight();
    const int W = width() - 2 * B - (FVertBar->isHidden() ? 0 : FVertBar->width());
    // The cells area lies below the header and above the horizontal bar, inside the border.
    const int H = height() - B - Top - (FHorzBar->isHidden() ? 0 : FHorzBar->height());
    return QRect(B, Top, std::max(0, W), std::max(0, H));
}

// Only whole rows count: 100 pixels with rows of 18 give 5.
int TCustomTreeList::VisibleRowCount() const { return CellsRect().height() / std::max(1, RowHeight()); }

int TCustomTreeList::IndentWidth() const { return 16; }

int TCustomTreeList::IndentOf(const TTreeListNode* Node) const {
    // One 16-pixel step per level, plus one for the root button when ShowRoot is set, plus the
    // image and 2 pixels. Example: level 2 with ShowRoot and a 16-pixel image gives 48 + 18 = 66.
    int Levels = Node->Level() + (FShowRoot ? 1 : 0);
    int W = Levels * IndentWidth();
    if (FImages != nullptr && Node->FImageIndex >= 0) W += FImages->Width() + 2;
    return W;
}

QRect TCustomTreeList::ColumnHeaderRect(int Column) const {
    const TTreeListColumn* C = Columns(Column);
    if (C == nullptr || !C->FVisible) return QRect();
    const QRect H = HeaderRect();
    // Widget coordinates: the content offset minus the horizontal scroll.
    return QRect(H.left() + ColumnLeft(C->VisibleIndex()) - FLeftCoord, H.top(), C->DisplayWidth(),
                 H.height());
}

QRect TCustomTreeList::GetCellRect(const TTreeListNode* Node, int Column) const {
    const TTreeListColumn* C = Columns(Column);
    if (Node == nullptr || C == nullptr || !C->FVisible) return QRect();
    const int Row = VisibleRowOf(Node);
    // An empty rectangle means the row is hidden or scrolled out. The partial row just below the
    // last whole row still gets a rectangle.
    if (Row < FTopIndex || Row > FTopIndex + VisibleRowCount()) return QRect();
    const QRect Cells = CellsRect();
    const int RH = RowHeight();
    return QRect(Cells.left() + ColumnLeft(C->VisibleIndex()) - FLeftCoord,
                 Cells.top() + (Row - FTopIndex) * RH, C->DisplayWidth(), RH);
}

QRect TCustomTreeList::GetEditRect(const TTreeListNode* Node, int Column) const {
    QRect R = GetCellRect(Node, Column);
    if (R.isEmpty()) return R;
    const TTreeListColumn* C = Columns(Column);
    // In the first visible column the editor starts after the indent, so the tree lines, button
    // and image stay in view.
    if (C->VisibleIndex() == 0) R.setLeft(R.left() + IndentOf(Node));
    return R;
}

TTreeListHitInfo TCustomTreeList::GetHitInfo(QPoint P) const {
    TTreeListHitInfo Hit;
    const QRect Header = HeaderRect();
    // In the header, a point within 2 pixels of a column's right edge counts as the edge and
    // returns at once. Otherwise it counts as the column containing it.
    if (FShowHeader && Header.contains(P)) {
        Hit.Kind = htHeader;
        for (const auto& C : FColumns) {
            const QRect R = ColumnHeaderRect(C->FIndex);
            if (R.isEmpty()) continue;
            if (std::abs(P.x() - (R.left() + R.width())) <= 2) {
                Hit.Kind = htColumnEdge;
                Hit.Column = C->FIndex;
                return Hit;
            }
            if (R.contains(P)) Hit.Column = C->FIndex;
        }
        return Hit;
    }
    const QRect Cells = CellsRect();
    if (!Cells.contains(P)) return Hit;
    // The row is found from y and the top index; X is converted to content coordinates so it can
    // be compared with the summed column widths.
    const int Row = FTopIndex + (P.y() - Cells.top()) / std::max(1, RowHeight());
    const std::vector<TTreeListNode*> Rows = VisibleNodes();
    if (Row < 0 || Row >= static_cast<int>(Rows.size())) return Hit;
    Hit.Node = Rows[static_cast<size_t>(Row)];
    const int X = P.x() - Cells.left() + FLeftCoord;
    int Left = 0;
    for (const auto& C : FColumns) {
        if (!C->FVisible) continue;
        if (X >= Left && X < Left + C->DisplayWidth()) {
            Hit.Column = C->FIndex;
            Hit.Kind = htLabel;
            // The first visible column splits into zones. Example at level 1 with ShowRoot and a
            // 16-pixel image: 0 to 15 is indent, 16 to 31 is button (indent without children), 32
            // to 49 is icon, and the rest is label.
            if (C->VisibleIndex() == 0) {
                const int Indent = Hit.Node->Level() * IndentWidth();
                const int Button = FShowRoot ? IndentWidth() : 0;
                const int Image = FImages != nullptr && Hit.Node->FImageIndex >= 0 ? FImages->Width() + 2 : 0;
                const int In = X - Left;
                if (In < Indent)
                    Hit.Kind = htIndent;
                else if (In < Indent + Button)
                    Hit.Kind = Hit.Node->HasChildren() ? htButton : htIndent;
                else if (In < Indent + Button + Image)
                    Hit.Kind = htIcon;
            }
            return Hit;
        }
        Left += C->DisplayWidth();
    }
    return Hit;
}

TTreeListNode* TCustomTreeList::GetTopVisibleNode() const {
    const std::vector<TTreeListNode*> Rows = VisibleNodes();
    // Null when the top index is past the shown rows.
    return FTopIndex < static_cast<int>(Rows.size()) ? Rows[static_cast<size_t>(FTopIndex)] : nullptr;
}

void TCustomTreeList::SetTopVisibleNode(TTreeListNode* Node) {
    // A hidden node leaves the scroll position unchanged.
    const int Row = VisibleRowOf(Node);
    if (Row >= 0) SetTopIndex(Row);
}

void TCustomTreeList::SetTopIndex(int Value) {
    const int Rows = static_cast<int>(VisibleNodes().size());
    // Clamped so the last page is full: 50 rows with 10 shown allow 0 to 40.
    Value = std::clamp(Value, 0, std::max(0, Rows - VisibleRowCount()));
    if (Value == FTopIndex) return;
    // The offset is stored before the bar moves. Should the bar report the move back through
    // OnChange, the re-entrant SetTopIndex then finds the value equal and returns.
    FTopIndex = Value;
    FVertBar->SetPosition(Value);
    PlaceEditor();
    update();
}

void TCustomTreeList::SetLeftCoord(int Value) {
    // Horizontal offsets are pixels, clamped so the right edge of the last column does not scroll
    // past the view.
    Value = std::clamp(Value, 0, std::max(0, TotalColumnsWidth() - CellsRect().width()));
    if (Value == FLeftCoord) return;
    FLeftCoord = Value;
    FHorzBar->SetPosition(Value);
    PlaceEditor();
    update();
}

void TCustomTreeList::ScrollLines(int Vertical, int Horizontal) {
    if (Vertical != 0) SetTopIndex(FTopIndex + Vertical);
    // Horizontal steps are counted in the bar's small change, 16 pixels per line.
    if (Horizontal != 0) SetLeftCoord(FLeftCoord + Horizontal * FHorzBar->GetSmallChange());
}

void TCustomTreeList::UpdateScrollBars() {
    const int B = BorderWidth();
    const int Bar = GetXPScrollBarSize();
    const int Rows = static_cast<int>(VisibleNodes().size());
    const int RH = std::max(1, RowHeight());
    const int FullW = width() - 2 * B, FullH = height() - 2 * B - HeaderHeight();
    // The vertical bar is needed when the rows exceed the full height. The horizontal bar is
    // needed when the columns exceed the width left beside a vertical bar.
    bool NeedV = Rows * RH > FullH;
    // With aoAutoWidth the columns always fit, so the horizontal bar is never needed.
    const int Columns = HasOption(aoAutoWidth) ? 0 : [this] {
        int W = 0;
        for (const auto& C : FColumns) W += C->FVisible ? C->FWidth : 0;
        return W;
    }();
    bool NeedH = Columns > FullW - (NeedV ? Bar : 0);
    // A horizontal bar takes height, so the vertical need is checked again. Example with a
    // 16-pixel bar: 10 rows of 20 fit in 200 pixels, but not in the 184 left beside the horizontal
    // bar.
    if (!NeedV && NeedH) NeedV = Rows * RH > FullH - Bar;
    FVertBar->setVisible(NeedV);
    FHorzBar->setVisible(NeedH);
    FVertBar->setGeometry(width() - B - Bar, B, Bar, height() - 2 * B - (NeedH ? Bar : 0));
    FHorzBar->setGeometry(B, height() - B - Bar, width() - 2 * B - (NeedV ? Bar : 0), Bar);
    FCorner->setVisible(NeedV && NeedH);
    FCorner->setGeometry(width() - B - Bar, height() - B - Bar, Bar, Bar);
    // Widths are laid out only after the bars are placed, because the cells width depends on the
    // vertical bar.
    UpdateColumnWidths();
    const int Page = VisibleRowCount();
    // The vertical range is 0 to rows minus 1 with one page of shown rows; the large step keeps
    // one row of overlap.
    FVertBar->SetParams(std::min(FTopIndex, std::max(0, Rows - 1)), 0, std::max(0, Rows - 1));
    FVertBar->SetPageSize(Page);
    FVertBar->SetLargeChange(std::max(1, Page - 1));
    const int Total = TotalColumnsWidth();
    // The horizontal range spans the total column width in pixels, with the view width as its
    // page.
    FHorzBar->SetParams(FLeftCoord, 0, std::max(0, Total - 1));
    FHorzBar->SetPageSize(CellsRect().width());
    FHorzBar->SetLargeChange(std::max(1, CellsRect().width()));
    // Keep the offsets within what is now there.
    FTopIndex = std::clamp(FTopIndex, 0, std::max(0, Rows - Page));
    FLeftCoord = std::clamp(FLeftCoord, 0, std::max(0, Total - CellsRect().width()));
}

// Sorting -------------------------------------------------------------------------------------

namespace {

QVariant SortValue(const TTreeListNode* Node, int Column) {
    // A null cell becomes a null variant, which the comparison orders apart from empty text.
    return Node->IsNull(Column) ? QVariant() : QVariant(Node->Strings(Column));
}

}  // namespace

int CompareSortValues(const TNodeVariant* A, const TNodeVariant* B) {
    // Walks the two key chains in step. Null keys come before values regardless of direction,
    // because they return before Desc is applied. Equal keys move on to the next key.
    for (; A != nullptr && B != nullptr; A = A->PNext, B = B->PNext) {
        const bool NullA = A->Value.isNull(), NullB = B->Value.isNull();
        if (NullA && NullB) continue;
        if (NullA) return -1;
        if (NullB) return 1;
        const QString TA = A->Value.toString(), TB = B->Value.toString();
        if (TA == TB) continue;
        int R = CompareAlphaNumeric(TA, TB);
        if (R == 0) continue;
        // Only a real difference is turned around for descending keys.
        return A->Desc ? -R : R;
    }
    return 0;
}

int CompareNodeTexts(const TTreeListNode* A, const TTreeListNode* B) {
    // Tie-break over all cells, counted by A's values; cells B lacks read as null strings. Any
    // difference is reduced to -1 or 1.
    for (int I = 0; I < A->CountValues(); ++I) {
        const int R = CompareText(A->Strings(I), B->Strings(I));
        if (R != 0) return R < 0 ? -1 : 1;
    }
    return 0;
}

int CompareNodeIdentity(const TTreeListNode* A, const TTreeListNode* B) {
    if (A == B) return 0;
    // The last resort orders by address through std::less, so two distinct nodes never compare
    // equal.
    return std::less<const TTreeListNode*>()(A, B) ? -1 : 1;
}

int CompareNodeVariants(const TNodeVariant* A, const TNodeVariant* B) {
    // Keys first, then all cell texts, then identity, so the comparison gives a strict order.
    if (A->Node == B->Node) return 0;
    int R = CompareSortValues(A, B);
    if (R == 0) R = CompareNodeTexts(A->Node, B->Node);
    if (R == 0) R = CompareNodeIdentity(A->Node, B->Node);
    return R;
}

int TCustomTreeList::CompareNodes(TTreeListNode* Node1, TTreeListNode* Node2) {
    // A handler replaces all built-in ordering; Result stays 0 (equal) if the handler leaves it.
    if (OnCompare) {
        int Result = 0;
        OnCompare(this, Node1, Node2, Result);
        return Result;
    }
    // With aoAnsiSort each key compares by QString::compare, case-sensitive by UTF-16 code unit,
    // and descending keys are turned around. Ties stop there without the text or identity
    // tie-breaks.
    if (FOptionsEx & aoAnsiSort) {
        for (TTreeListColumn* C : FSortColumns) {
            const int R = QString::compare(Node1->Strings(C->FIndex), Node2->Strings(C->FIndex));
            if (R != 0) return C->FSorted == soDown ? -R : R;
        }
        return 0;
    }
    // Both vectors are sized before the loop, so the PNext pointers into them stay valid.
    std::vector<TNodeVariant> A(FSortColumns.size()), B(FSortColumns.size());
    for (size_t I = 0; I < FSortColumns.size(); ++I) {
        const int Column = FSortColumns[I]->FIndex;
        const bool Desc = FSortColumns[I]->FSorted == soDown;
        A[I] = TNodeVariant{Node1, SortValue(Node1, Column), Desc, I + 1 < A.size() ? &A[I + 1] : nullptr};
        B[I] = TNodeVariant{Node2, SortValue(Node2, Column), Desc, I + 1 < B.size() ? &B[I + 1] : nullptr};
    }
    // With no sort keys each chain is a single null key, so the order falls to the text and
    // identity tie-breaks.
    TNodeVariant EmptyA{Node1, QVariant(), false, nullptr};
    TNodeVariant EmptyB{Node2, QVariant(), false, nullptr};
    return CompareNodeVariants(A.empty() ? &EmptyA : A.data(), B.empty() ? &EmptyB : B.data());
}

void TCustomTreeList::SortLevel(std::vector<std::unique_ptr<TTreeListNode>>& Level) {
    // Each sibling list is sorted on its own and then recursively, so nodes stay under their
    // parents; stable_sort keeps the order of equal nodes.
    std::stable_sort(Level.begin(), Level.end(),
                     [this](const auto& X, const auto& Y) { return CompareNodes(X.get(), Y.get()) < 0; });
    for (auto& N : Level) SortLevel(N->FChildren);
}

void TCustomTreeList::SortNodes() {
    // Inside a sorting or update bracket the request is only remembered; SortIfWanted carries it
    // out when the bracket closes.
    if (FSortingCount > 0 || FUpdateCount > 0) {
        FSortRequested = true;
        return;
    }
    FSortDirty = false;
    FSortRequested = false;
    // Without keys or a handler there is nothing to order, so only a repaint follows.
    if (FSortColumns.empty() && !OnCompare) {
        update();
        return;
    }
    {
        // The busy cursor covers only the sort itself and is popped before the editor is moved.
        const TBusyCursor Busy((FOptionsEx & aoShowHourGlass) != 0);
        SortLevel(FRoot);
    }
    PlaceEditor();
    update();
}

void TCustomTreeList::SortIfWanted() {
    // Changed rows sort again with aoAutoSortRefresh; a sort asked for during a bracket always.
    if (FSortingCount > 0 || FUpdateCount > 0) return;
    // Existing comment covers this.
    if (FSortRequested || (FSortDirty && (FOptionsEx & aoAutoSortRefresh) && !FSortColumns.empty()))
        SortNodes();
}

// Brackets nest; only the outermost EndSorting may sort.
void TCustomTreeList::BeginSorting() { ++FSortingCount; }

void TCustomTreeList::EndSorting() {
    if (--FSortingCount > 0) return;
    // Reset to zero so an unmatched End cannot leave a negative count.
    FSortingCount = 0;
    SortIfWanted();
}

// While the count is above zero, RowsChanged and SortNodes do no work.
void TCustomTreeList::BeginUpdate() { ++FUpdateCount; }

void TCustomTreeList::EndUpdate() {
    if (--FUpdateCount > 0) return;
    FUpdateCount = 0;
    // One RowsChanged at the end does the deferred sorting, scroll bar and repaint work.
    RowsChanged();
}

void TCustomTreeList::HeaderClicked(int Column, Qt::KeyboardModifiers Modifiers) {
    TTreeListColumn* C = Columns(Column);
    if (C == nullptr || !HasOption(aoAutoSort)) return;
    // Up becomes down, and down or unsorted becomes up.
    const TTreeListSortOrder Next = C->FSorted == soUp ? soDown : soUp;
    // A plain click, or any click without aoMultiSort, makes this column the only key. The other
    // columns are cleared directly, with no sort for each. Shift with aoMultiSort adds the column
    // as a further key.
    if (!((FOptionsEx & aoMultiSort) && (Modifiers & Qt::ShiftModifier))) {
        for (TTreeListColumn* Other : std::vector<TTreeListColumn*>(FSortColumns)) {
            if (Other != C) Other->FSorted = soNone;
        }
        FSortColumns.erase(std::remove_if(FSortColumns.begin(), FSortColumns.end(),
                                          [C](TTreeListColumn* X) { return X != C; }),
                           FSortColumns.end());
    }
    C->FSorted = soNone;
    // SetSorted files the column as the last key and sorts. Example: with A up, Shift+click on B
    // gives keys A up, B up; a plain click on B then gives B down alone.
    C->SetSorted(Next);
}

// Editing -------------------------------------------------------------------------------------

bool TCustomTreeList::CanEditing(TTreeListNode* Node, int Column) {
    const TTreeListColumn* C = Columns(Column);
    // A node and an existing column are needed, neither the list nor the column may be read-only,
    // and aoEditing must be on. OnEditing may still veto.
    if (Node == nullptr || C == nullptr || FReadOnly || C->FReadOnly || !HasOption(aoEditing)) return false;
    bool Allow = true;
    if (OnEditing) OnEditing(this, Node, Allow);
    return Allow;
}

TInplaceEdit* TCustomTreeList::CreateEditor(TTreeListNode*, int Column) {
    const TTreeListColumn* C = Columns(Column);
    // Check columns toggle in place and get no editor. The caller takes ownership of what is
    // returned.
    if (C == nullptr || C->Kind == ckCheck) return nullptr;
    if (C->Kind == ckPick) {
        // EnableUnicodeSupport chooses between the plain Qt editors of this file and the wide-text
        // editors, which get the column's case rule, style, sorting and items.
        if (!EnableUnicodeSupport) return new TPlainInplacePickEdit(this, *C);
        auto* Edit = new TInplaceTreeListPickEditW(this);
        Edit->SetCaseSensitive(C->CaseSensitive);
        Edit->SetStyle(C->DropDownListStyle ? csDropDownList : csDropDown);
        Edit->SetSorted(C->ItemsSorted);
        Edit->SetItems(C->Items);
        return Edit;
    }
    if (!EnableUnicodeSupport) return new TPlainInplaceTextEdit(this);
    return new TInplaceTreeListTextEditW(this);
}

bool TCustomTreeList::ShowEditor() {
    // An open editor counts as success. The result tells whether an editor is open after the
    // attempt.
    if (Editing()) return true;
    TTreeListNode* Node = FFocusedNode;
    const TTreeListColumn* C = Columns(FFocusedColumn);
    if (Node == nullptr || C == nullptr || C->Kind == ckCheck) return false;
    if (!CanEditing(Node, FFocusedColumn)) return false;
    StartEdit(QChar());
    return Editing();
}

void TCustomTreeList::StartEdit(QChar TypedChar) {
    TTreeListNode* Node = FFocusedNode;
    const int Column = FFocusedColumn;
    // StartEdit does not check CanEditing; its callers have done so.
    TInplaceEdit* Editor = CreateEditor(Node, Column);
    if (Editor == nullptr) return;
    FEditor.reset(Editor);
    Editor->Node = Node;
    Editor->Column = Column;
    // Scrolling happens before placing, so the editor lands on the cell's final rectangle.
    MakeNodeVisible(Node);
    Editor->SetEditText(Node->Strings(Column));
    // Loading the cell text may have marked the editor modified, so the flag is reset afterwards.
    Editor->SetModified(false);
    FState = tsEditing;
    QWidget* W = Editor->EditWidget();
    // The filter lets the grid see the editor's keys and focus loss before the editor handles
    // them.
    W->installEventFilter(this);
    PlaceEditor();
    W->show();
    W->setFocus(Qt::OtherFocusReason);
    // The typed character is applied after focus, replacing the loaded text.
    if (!TypedChar.isNull()) Editor->StartWithChar(TypedChar);
}

void TCustomTreeList::PlaceEditor() {
    if (!FEditor) return;
    const QRect R = GetEditRect(FEditor->Node, FEditor->Column);
    QWidget* W = FEditor->EditWidget();
    // A cell scrolled out of view parks the editor off-screen instead of closing it, so it keeps
    // its text and focus.
    if (R.isEmpty()) {
        W->setGeometry(-1000, -1000, 10, 10);
        return;
    }
    // Inset by one pixel so the grid lines around the cell stay visible.
    W->setGeometry(R.adjusted(1, 0, -1, -1));
}

void TCustomTreeList::CloseEditor(bool Accept) {
    // Hiding a focused editor can trigger focus events that call back here, so the flag turns
    // nested calls away.
    if (!FEditor || FClosingEditor) return;
    FClosingEditor = true;
    // Releasing detaches the editor at once, so anything reached from here finds no editor open.
    TInplaceEdit* Editor = FEditor.release();
    QWidget* W = Editor->EditWidget();
    W->removeEventFilter(this);
    // Focus returns to the grid only if the editor or one of its children had it.
    const bool HadFocus = W->hasFocus() || W->isAncestorOf(QApplication::focusWidget());
    TTreeListNode* Node = Editor->Node;
    const int Column = Editor->Column;
    const QString Text = Editor->GetEditText();
    const bool Modified = Editor->Modified();
    FState = tsNormal;
    W->hide();
    if (HadFocus) setFocus(Qt::OtherFocusReason);
    // The node keeps the edited text; the end of the edit can still ask the editor.
    FEditor.reset(nullptr);
    // The modified flag stays readable during OnEdited and OnEditCancelled.
    FEndingModified = Modified;
    if (Accept && Node != nullptr) {
        // Text is written only when the edit was accepted and changed; OnEdited fires either way.
        if (Modified) Node->SetStrings(Column, Text);
        DoEdited(Node);
    } else {
        DoEditCancelled(Node);
    }
    FEndingModified = false;
    // The widget is freed later, since this can run inside the widget's own key handling.
    W->deleteLater();
    FClosingEditor = false;
    update();
}

void TCustomTreeList::DoEdited(TTreeListNode* Node) {
    if (OnEdited) OnEdited(this, Node);
}

void TCustomTreeList::ToggleCheck(TTreeListNode* Node, int Column) {
    const TTreeListColumn* C = Columns(Column);
    if (C == nullptr || C->Kind != ckCheck || !CanEditing(Node, Column)) return;
    // Only a case-insensitive match of ValueChecked counts as checked; any other text becomes
    // checked. Example: ValueChecked "True" and cell "TRUE" turns into ValueUnchecked.
    const bool Checked = Node->Strings(Column).compare(C->ValueChecked, Qt::CaseInsensitive) == 0;
    Node->SetStrings(Column, Checked ? C->ValueUnchecked : C->ValueChecked);
    DoEdited(Node);
}

bool TCustomTreeList::EditorKey(QKeyEvent* Event) {
    const int Key = VirtualKeyFromQt(Event->key());
    const TShiftState Shift = ShiftStateFromQt(Event->modifiers());
    // Answers true when the grid consumed the key. Unmapped keys and keys the editor claims stay
    // with the editor.
    if (!FEditor || Key == 0 || FEditor->EditorWantsKey(Key, Shift)) return false;
    switch (Key) {
        case VK_RETURN:
            // Enter with Ctrl or Alt stays with the editor.
            if (Shift & (ssCtrl | ssAlt)) return false;
            CloseEditor(true);
            return true;
        case VK_ESCAPE:
            CloseEditor(false);
            return true;
        case VK_TAB:
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT: {
            CloseEditor(true);
            // The grid moves on as for the same key without an editor.
            QKeyEvent Copy(Event->type(), Event->key(), Event->modifiers(), Event->text());
            keyPressEvent(&Copy);
            if (Key == VK_TAB && !Copy.isAccepted()) focusNextPrevChild(!(Shift & ssShift));
            return true;
        }
        default:
            return false;
    }
}

bool TCustomTreeList::eventFilter(QObject* Watched, QEvent* Event) {
    if (FEditor && Watched == FEditor->EditWidget()) {
        if (Event->type() == QEvent::KeyPress) {
            TEventModifiersScope Scope(this, static_cast<QKeyEvent*>(Event)->modifiers());
            if (EditorKey(static_cast<QKeyEvent*>(Event))) return true;
        } else if (Event->type() == QEvent::ShortcutOverride) {
            auto* K = static_cast<QKeyEvent*>(Event);
            // Accepting the override makes Tab arrive as a key press at the editor, where
            // EditorKey sees it.
            if (K->key() == Qt::Key_Tab || K->key() == Qt::Key_Backtab) K->accept();
        } else if (Event->type() == QEvent::FocusOut) {
            // Focus that leaves the editor for good ends the edit (after the move settles).
            if (static_cast<QFocusEvent*>(Event)->reason() != Qt::PopupFocusReason) {
                TInplaceEdit* Editor = FEditor.get();
                // The check is queued until the focus move has settled. The edit then survives
                // popups, focus coming back into the editor, a switch to an unrelated window, or
                // an editor replaced in the meantime.
                QMetaObject::invokeMethod(
                    this,
                    [this, Editor] {
                        if (FEditor.get() != Editor) return;
                        QWidget* F = QApplication::focusWidget();
                        QWidget* W = Editor->EditWidget();
                        if (F != nullptr && (F == W || W->isAncestorOf(F))) return;
                        if (F != nullptr && F->window() != window() && F->window() != W->window()) return;
                        CloseEditor(true);
                    },
                    Qt::QueuedConnection);
            }
        }
    }
    return TXPCustomControl::eventFilter(Watched, Event);
}

// Keys ----------------------------------------------------------------------------------------

bool TCustomTreeList::event(QEvent* Event) {
    switch (Event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            // Drag positions are tracked here for auto-scrolling and auto-expanding; base event
            // handling still follows.
            DragOver(static_cast<QDragMoveEvent*>(Event)->position().toPoint());
            break;
        case QEvent::DragLeave:
        case QEvent::Drop:
            DragEnded();
            break;
        default:
            break;
    }
    // With aoTabThrough Tab moves between the cells before Qt can move the focus away.
    if (Event->type() == QEvent::KeyPress && HasOption(aoTabThrough)) {
        // Existing comment covers this.
        auto* K = static_cast<QKeyEvent*>(Event);
        if ((K->key() == Qt::Key_Tab || K->key() == Qt::Key_Backtab) &&
            !(K->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            keyPressEvent(K);
            return true;
        }
    }
    return TXPCustomControl::event(Event);
}

// By default every mapped key goes on to the grid's own handling.
bool TCustomTreeList::KeyFilter(int, TShiftState) { return true; }

// Drags -----------------------------------------------------------------------------------------

void TCustomTreeList::DragOver(QPoint P) {
    FDragPoint = P;
    const QRect Cells = CellsRect();
    // The scroll zone is one row height inside the top or bottom of the cells area.
    const bool NearEdge = P.y() < Cells.top() + RowHeight() || P.y() > Cells.bottom() - RowHeight();
    if (!(FOptionsEx & aoDragScroll) || !NearEdge)
        FDragScrollTimer->stop();
    else if (!FDragScrollTimer->isActive())
        FDragScrollTimer->start();
    // Only a move onto a different node restarts the expand delay; without aoDragExpand the node
    // is null and no expand happens.
    TTreeListNode* Node = FOptionsEx & aoDragExpand ? GetHitInfo(P).Node : nullptr;
    if (Node == FDragNode) return;
    FDragNode = Node;
    if (Node != nullptr && Node->HasChildren() && !Node->GetExpanded())
        FDragExpandTimer->start();
    else
        FDragExpandTimer->stop();
}

void TCustomTreeList::DragScrollStep() {
    // Scrolls one row per tick toward the edge the last drag point is near.
    const QRect Cells = CellsRect();
    if (FDragPoint.y() < Cells.top() + RowHeight())
        ScrollLines(-1, 0);
    else if (FDragPoint.y() > Cells.bottom() - RowHeight())
        ScrollLines(1, 0);
}

void TCustomTreeList::DragEnded() {
    // Stops both timers so nothing fires after the drag is gone.
    FDragScrollTimer->stop();
    FDragExpandTimer->stop();
    FDragNode = nullptr;
}

bool TCustomTreeList::WantsKey(int Key, TShiftState) {
    // Navigation keys always; Enter only when a row is focused and editing is enabled.
    return Key == VK_LEFT || Key == VK_RIGHT || Key == VK_UP || Key == VK_DOWN || Key == VK_HOME ||
           Key == VK_END || Key == VK_PRIOR || Key == VK_NEXT ||
           (Key == VK_RETURN && FFocusedNode != nullptr && HasOption(aoEditing));
}

void TCustomTreeList::MoveToCell(int Delta) {
    const int Count = VisibleColumnCount();
    if (Count == 0) return;
    int V = GetFocusedVisibleIndex(FFocusedColumn);
    TTreeListNode* Node = FFocusedNode;
    if (V < 0) V = 0;
    V += Delta;
    // Past the last cell, focus moves to the first cell of the next shown row, and back the same
    // way. Example: with 3 visible columns at position 2, a step of 1 moves to column 0 of the
    // next row. At the ends nothing happens.
    if (V >= Count || V < 0) {
        // Past the last cell of a row: the first cell of the next row (and back).
        const std::vector<TTreeListNode*> Rows = VisibleNodes();
        const int Row = VisibleRowOf(Node) + (Delta > 0 ? 1 : -1);
        if (Row < 0 || Row >= static_cast<int>(Rows.size())) return;
        Node = Rows[static_cast<size_t>(Row)];
        V = Delta > 0 ? 0 : Count - 1;
        SetFocusedColumn(GetFocusedAbsoluteIndex(V));
        MoveFocus(Node, {});
        return;
    }
    SetFocusedColumn(GetFocusedAbsoluteIndex(V));
    // In multi-select mode moving along a row selects just the focused row.
    if (HasOption(aoMultiSelect)) ClickSelect(FFocusedNode, {});
}

void TCustomTreeList::keyPressEvent(QKeyEvent* Event) {
    TEventModifiersScope Scope(this, Event->modifiers());
    int Key = VirtualKeyFromQt(Event->key());
    const TShiftState Shift = ShiftStateFromQt(Event->modifiers());
    const Qt::KeyboardModifiers Mods = Event->modifiers();
    // OnKeyDown runs before anything else.
    if (Key != 0 && OnKeyDown) OnKeyDown(this, Key, Shift);
    // Accepted by default; branches that leave a key to the parent call ignore.
    Event->accept();
    // A mappable key whose Key is 0 after OnKeyDown is not handled further.
    if (Key == 0 && VirtualKeyFromQt(Event->key()) != 0) return;
    if (Key != 0 && !KeyFilter(Key, Shift)) return;
    const std::vector<TTreeListNode*> Rows = VisibleNodes();
    const int Row = VisibleRowOf(FFocusedNode);
    const int Last = static_cast<int>(Rows.size()) - 1;
    // Indices are clamped to the shown rows, and null is returned when there are none.
    auto RowAt = [&Rows](int I) {
        return Rows.empty() ? nullptr
                            : Rows[static_cast<size_t>(std::clamp(I, 0, static_cast<int>(Rows.size()) - 1))];
    };
    // A page is one less than the whole rows shown, so one row stays in view: 10 rows give 9.
    const int Page = std::max(1, VisibleRowCount() - 1);
    switch (Key) {
        case VK_UP:
            // Without a focused row, Up and Down both go to the first row.
            MoveFocus(RowAt(Row < 0 ? 0 : Row - 1), Mods);
            return;
        case VK_DOWN:
            MoveFocus(RowAt(Row < 0 ? 0 : Row + 1), Mods);
            return;
        case VK_PRIOR:
            MoveFocus(RowAt(Row - Page), Mods);
            return;
        case VK_NEXT:
            MoveFocus(RowAt(Row + Page), Mods);
            return;
        case VK_HOME:
            MoveFocus(RowAt(0), Mods);
            return;
        case VK_END:
            MoveFocus(RowAt(Last), Mods);
            return;
        case VK_LEFT:
        case VK_RIGHT: {
            const int V = GetFocusedVisibleIndex(FFocusedColumn);
            const int Target = V + (Key == VK_LEFT ? -1 : 1);
            // Left and Right move between columns. At the first or last column they collapse or
            // expand the focused row instead.
            if (Target >= 0 && Target < VisibleColumnCount()) {
                SetFocusedColumn(GetFocusedAbsoluteIndex(Target));
                if (HasOption(aoMultiSelect) && !(Mods & (Qt::ShiftModifier | Qt::ControlModifier)))
                    ClickSelect(FFocusedNode, {});
            } else if (FFocusedNode != nullptr && FFocusedNode->HasChildren()) {
                FFocusedNode->SetExpanded(Key == VK_RIGHT);
            }
            return;
        }
        case VK_TAB:
            // Without aoTabThrough, or with Ctrl, Tab goes back to Qt for the focus chain.
            if (!HasOption(aoTabThrough) || (Mods & Qt::ControlModifier)) {
                Event->ignore();
                return;
            }
            MoveToCell(Mods & Qt::ShiftModifier ? -1 : 1);
            return;
        case VK_RETURN:
            // Enter that opens no editor is ignored, so a parent such as a dialog can use it.
            if (!ShowEditor()) Event->ignore();
            return;
        case VK_F2:
            ShowEditor();
            return;
        case VK_SPACE: {
            const TTreeListColumn* C = Columns(FFocusedColumn);
            // Space toggles a check cell; with Ctrl in multi-select mode it toggles the row's
            // selection.
            if (FFocusedNode != nullptr && C != nullptr && C->Kind == ckCheck) {
                ToggleCheck(FFocusedNode, FFocusedColumn);
                return;
            }
            if ((Mods & Qt::ControlModifier) && FFocusedNode != nullptr && HasOption(aoMultiSelect)) {
                ClickSelect(FFocusedNode, Qt::ControlModifier);
                return;
            }
            break;
        }
        default:
            break;
    }
    // Plus expands the focused row even without children; Minus only collapses a row that has
    // children.
    if (Event->key() == Qt::Key_Plus && FFocusedNode != nullptr) {
        FFocusedNode->SetExpanded(true);
        return;
    }
    if (Event->key() == Qt::Key_Minus && FFocusedNode != nullptr && FFocusedNode->HasChildren()) {
        FFocusedNode->SetExpanded(false);
        return;
    }
    // A typed character starts editing the focused cell with it.
    const QString Text = Event->text();
    // Only a single printable character without Ctrl or Alt counts as typing; an unhandled Escape
    // goes back to the parent.
    if (Text.size() != 1 || !Text[0].isPrint() || (Mods & (Qt::ControlModifier | Qt::AltModifier))) {
        if (Key == VK_ESCAPE) Event->ignore();
        return;
    }
    char16_t Char = Text[0].unicode();
    // OnKeyPress may replace the character, or set it to 0 to swallow it.
    if (OnKeyPress) OnKeyPress(this, Char);
    if (Char == 0) return;
    const TTreeListColumn* C = Columns(FFocusedColumn);
    if (FFocusedNode != nullptr && C != nullptr && C->Kind != ckCheck &&
        CanEditing(FFocusedNode, FFocusedColumn)) {
        StartEdit(QChar(Char));
        return;
    }
    // A cell that cannot be edited turns typing into incremental search when aoAutoSearch is set.
    if (FOptionsEx & aoAutoSearch) AutoSearch(QChar(Char));
}

bool TCustomTreeList::AutoSearch(QChar Char) {
    // Searches the focused column, or the first visible one when no column has the focus.
    const int Column = Columns(FFocusedColumn) != nullptr ? FFocusedColumn : GetFocusedAbsoluteIndex(0);
    const std::vector<TTreeListNode*> Rows = VisibleNodes();
    if (Columns(Column) == nullptr || Rows.empty()) return false;
    // Typed on without a pause the text grows and the focused row may still match; a new search
    // begins after it, so that one letter typed again moves on to the next row.
    const std::uint64_t Now = GetTickCount();
    // A continued search needs earlier text and a keystroke within cSearchPause of the previous
    // one; the zero check covers the first keystroke.
    const bool Continued = !FSearchText.isEmpty() && FSearchTime != 0 && Now - FSearchTime <= cSearchPause;
    FSearchTime = Now;
    const QString Text = (Continued ? FSearchText : QString()) + Char;
    const int Focused = VisibleRowOf(FFocusedNode);
    // Continued searches start at the focused row, new ones just after it, wrapping at the end.
    // Example: with Apple focused, typing "a" again after a pause moves to Apricot.
    const int From = Continued ? std::max(Focused, 0) : Focused + 1;
    const int Count = static_cast<int>(Rows.size());
    for (int I = 0; I < Count; ++I) {
        TTreeListNode* Node = Rows[static_cast<size_t>((From + I) % Count)];
        if (CellDisplayText(Node, Column).startsWith(Text, Qt::CaseInsensitive)) {
            FSearchText = Text;
            MoveFocus(Node, {});
            return true;
        }
    }
    // A failed new search forgets the text. A failed continued search keeps the earlier text, so
    // the failing character is not added.
    if (!Continued) FSearchText.clear();
    return false;
}

// Mouse ---------------------------------------------------------------------------------------

void TCustomTreeList::mousePressEvent(QMouseEvent* Event) {
    TEventModifiersScope Scope(this, Event->modifiers());
    const QPoint P = Event->position().toPoint();
    // An open edit is accepted before the click is handled.
    if (Editing()) CloseEditor(true);
    if (focusPolicy() != Qt::NoFocus) setFocus(Qt::MouseFocusReason);
    if (OnMouseDown) {
        // Buttons other than left and right are reported as the middle one.
        const TMouseButton B = Event->button() == Qt::LeftButton    ? mbLeft
                               : Event->button() == Qt::RightButton ? mbRight
                                                                    : mbMiddle;
        OnMouseDown(this, B, ShiftStateFromQt(Event->modifiers(), Event->buttons()), P.x(), P.y());
    }
    const TTreeListHitInfo Hit = GetHitInfo(P);
    // Press state is reset here and read again on release.
    FFlagSelect = false;
    FEditOnRelease = false;
    FPressedNode = nullptr;
    FPressedColumn = -1;
    FPressedHeader = -1;
    // Sizing starts from the column's current display width, which matters when aoAutoWidth has
    // changed it.
    if (Hit.Kind == htColumnEdge && Event->button() == Qt::LeftButton && HasOption(aoColumnSizing)) {
        FSizingColumn = Hit.Column;
        FSizingStartX = P.x();
        FSizingStartWidth = Columns(Hit.Column)->DisplayWidth();
        FState = tsColumnSizing;
        return;
    }
    if (Hit.Kind == htHeader) {
        // A header press only remembers the column; the click counts on release over the same
        // header.
        if (Event->button() == Qt::LeftButton) FPressedHeader = Hit.Column;
        return;
    }
    if (Hit.Node == nullptr) return;
    // The expand button toggles on press without moving the focus.
    if (Hit.Kind == htButton && Event->button() == Qt::LeftButton) {
        Hit.Node->SetExpanded(!Hit.Node->GetExpanded());
        return;
    }
    // Read before the focus moves, so a click on the cell that already had the focus opens the
    // editor on release.
    const bool SameCell = Hit.Node == FFocusedNode && Hit.Column == FFocusedColumn;
    SetFocusedNode(Hit.Node);
    if (Hit.Column >= 0) SetFocusedColumn(Hit.Column);
    const Qt::KeyboardModifiers Mods = Event->modifiers();
    if (Event->button() == Qt::LeftButton) {
        if (HasOption(aoMultiSelect) && Hit.Node->FSelected && SelectedCount() > 1 &&
            !(Mods & (Qt::ShiftModifier | Qt::ControlModifier))) {
            // Reduced to this row on release, unless the press starts something else.
            FFlagSelect = true;
            FSelectionAnchor = Hit.Node;
        } else {
            ClickSelect(Hit.Node, Mods);
        }
        FPressedNode = Hit.Node;
        FPressedColumn = Hit.Column;
        const TTreeListColumn* C = Columns(Hit.Column);
        // Check cells toggle on press.
        if (C != nullptr && C->Kind == ckCheck && Hit.Kind == htLabel) {
            ToggleCheck(Hit.Node, Hit.Column);
        } else if (Hit.Kind == htLabel && !(Mods & (Qt::ShiftModifier | Qt::ControlModifier)) &&
                   (SameCell || HasOption(aoImmediateEditor))) {
            FEditOnRelease = true;
        }
    } else if (!Hit.Node->FSelected) {
        ClickSelect(Hit.Node, {});
    }
}

void TCustomTreeList::mouseMoveEvent(QMouseEvent* Event) {
    TEventModifiersScope Scope(this, Event->modifiers());
    const QPoint P = Event->position().toPoint();
    if (FState == tsColumnSizing && FSizingColumn >= 0) {
        TTreeListColumn* C = Columns(FSizingColumn);
        // The new width is the start width plus the mouse's travel, not below the minimum.
        const int Wanted = std::max(C->FMinWidth, FSizingStartWidth + P.x() - FSizingStartX);
        if (HasOption(aoAutoWidth)) {
            // The next column gives what this one takes.
            TTreeListColumn* Next = VisibleColumns(C->VisibleIndex() + 1);
            if (Next == nullptr) return;
            const int Delta = Wanted - C->FDisplayWidth;
            // A move that would push the next column below its minimum is ignored.
            if (Next->FDisplayWidth - Delta < Next->FMinWidth) return;
            const int NewNext = Next->FDisplayWidth - Delta;
            // All FWidth values are set to the current display widths first, so the proportional
            // layout reproduces the present widths with only these two changed. Example: 100 to
            // 130 takes the next column from 80 to 50.
            for (const auto& Col : FColumns) Col->FWidth = Col->FDisplayWidth;
            C->FWidth = Wanted;
            Next->FWidth = NewNext;
        } else {
            C->FWidth = Wanted;
        }
        ColumnsChanged();
        return;
    }
    const TTreeListHitInfo Hit = GetHitInfo(P);
    // Over a column edge the cursor shows that the edge can be dragged.
    setCursor(Hit.Kind == htColumnEdge && HasOption(aoColumnSizing) ? Qt::SplitHCursor : Qt::ArrowCursor);
}

void TCustomTreeList::mouseReleaseEvent(QMouseEvent* Event) {
    TEventModifiersScope Scope(this, Event->modifiers());
    const QPoint P = Event->position().toPoint();
    // Releasing ends sizing without further click handling.
    if (FState == tsColumnSizing) {
        FState = tsNormal;
        FSizingColumn = -1;
        return;
    }
    const TTreeListHitInfo Hit = GetHitInfo(P);
    if (FPressedHeader >= 0) {
        // The header click, which sorts, counts only when released on the header it was pressed
        // on.
        if (Hit.Kind == htHeader && Hit.Column == FPressedHeader)
            HeaderClicked(FPressedHeader, Event->modifiers());
        FPressedHeader = -1;
        return;
    }
    if (FFlagSelect) {
        FFlagSelect = false;
        // The deferred reduction from the press: the selection now shrinks to the focused row.
        if (FFocusedNode != nullptr) ClickSelect(FFocusedNode, {});
    }
    // A click needs the release on the same row and column as the press.
    const bool OnPressed = Hit.Node != nullptr && Hit.Node == FPressedNode && Hit.Column == FPressedColumn;
    if (OnMouseUp) {
        const TMouseButton B = Event->button() == Qt::LeftButton    ? mbLeft
                               : Event->button() == Qt::RightButton ? mbRight
                                                                    : mbMiddle;
        OnMouseUp(this, B, ShiftStateFromQt(Event->modifiers(), Event->buttons()), P.x(), P.y());
    }
    if (Event->button() == Qt::LeftButton && FPressedNode != nullptr && OnPressed) {
        if (OnClick) OnClick(this);
        // An editor marked on press opens only after the click is complete.
        if (FEditOnRelease && !Editing()) ShowEditor();
    }
    FEditOnRelease = false;
    FPressedNode = nullptr;
}

void TCustomTreeList::mouseDoubleClickEvent(QMouseEvent* Event) {
    TEventModifiersScope Scope(this, Event->modifiers());
    const TTreeListHitInfo Hit = GetHitInfo(Event->position().toPoint());
    if (Event->button() != Qt::LeftButton) return;
    if (Hit.Kind == htColumnEdge || Hit.Kind == htHeader) return;
    if (OnDblClick) OnDblClick(this);
    // A double-click on a row with children but outside its label, on the indent, button or icon,
    // toggles expansion.
    if (Hit.Node != nullptr && Hit.Node->HasChildren() && Hit.Kind != htLabel) {
        Hit.Node->SetExpanded(!Hit.Node->GetExpanded());
        return;
    }
    const TTreeListColumn* C = Columns(Hit.Column);
    if (Hit.Node != nullptr && C != nullptr && C->Kind == ckCheck) {
        ToggleCheck(Hit.Node, Hit.Column);
        return;
    }
    // On a label the double-click opens the editor if editing is allowed.
    if (Hit.Node != nullptr && Hit.Kind == htLabel) ShowEditor();
}

void TCustomTreeList::wheelEvent(QWheelEvent* Event) {
    // One notch is 120 units; smaller deltas are dropped by the integer division. Example: 240
    // with 3 lines per notch scrolls 6 rows up.
    const int Steps = Event->angleDelta().y() / 120;
    if (Steps != 0) SetTopIndex(FTopIndex - Steps * QApplication::wheelScrollLines());
    Event->accept();
}

void TCustomTreeList::focusInEvent(QFocusEvent* Event) {
    TXPCustomControl::focusInEvent(Event);
    // The look depends on whether the grid has focus, so it is repainted.
    update();
}

void TCustomTreeList::focusOutEvent(QFocusEvent* Event) {
    TXPCustomControl::focusOutEvent(Event);
    update();
}

void TCustomTreeList::leaveEvent(QEvent* Event) {
    TXPCustomControl::leaveEvent(Event);
    if (OnMouseLeave) OnMouseLeave(this);
}

void TCustomTreeList::changeEvent(QEvent* Event) {
    TXPCustomControl::changeEvent(Event);
    // Row and header heights follow the font, so the layout is redone.
    if (Event->type() == QEvent::FontChange) ColumnsChanged();
    if (Event->type() == QEvent::EnabledChange) update();
}

void TCustomTreeList::resizeEvent(QResizeEvent* Event) {
    TXPCustomControl::resizeEvent(Event);
    // A new size changes which bars are needed and where the editor sits.
    UpdateScrollBars();
    PlaceEditor();
    if (OnResize) OnResize(this);
}

// Text export ---------------------------------------------------------------------------------

QString TCustomTreeList::CellDisplayText(const TTreeListNode* Node, int Column) const {
    // Returns the stored string unchanged; AutoSearch matches against this text.
    return Node->Strings(Column);
}

QString TCustomTreeList::GetTreeListText(bool SelectedOnly) const {
    QStringList Lines;
    // All rows in pre-order, including rows under collapsed parents; only the visible columns,
    // separated by tabs.
    for (TTreeListNode* N = FirstNode(); N != nullptr; N = GetNext(N)) {
        if (SelectedOnly && !N->FSelected) continue;
        QStringList Cells;
        for (const auto& C : FColumns) {
            if (C->FVisible) Cells << N->Strings(C->FIndex);
        }
        Lines << Cells.join(QLatin1Char('\t'));
    }
    // Each line ends with CR LF, the last included; no rows give an empty string.
    return Lines.isEmpty() ? QString() : Lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Puts every row's text on the clipboard, selected or not.
void TCustomTreeList::CopyAllToClipboard() { QApplication::clipboard()->setText(GetTreeListText(false)); }

void TCustomTreeList::SaveToFile(const QString& FileName, bool SelectedOnly) const {
    QStringList Captions;
    for (const auto& C : FColumns) {
        if (C->FVisible) Captions << C->Caption;
    }
    // The first line holds the captions, followed by an empty line; rows end with LF, unlike
    // GetTreeListText.
    QString Out = Captions.join(QLatin1Char('\t')) + QStringLiteral("\n\n");
    for (TTreeListNode* N = FirstNode(); N != nullptr; N = GetNext(N)) {
        if (SelectedOnly) {
            // SelectedOnly takes the selection in multi-select mode and the focused row otherwise.
            const bool Take = HasOption(aoMultiSelect) ? N->FSelected : N == FFocusedNode;
            if (!Take) continue;
        }
        QStringList Cells;
        for (const auto& C : FColumns) {
            if (C->FVisible) Cells << N->Strings(C->FIndex);
        }
        Out += Cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    // QSaveFile replaces the file only when commit succeeds. Any failure throws std::runtime_error
    // with the file name and Qt's error text.
    QSaveFile File(FileName);
    if (!File.open(QIODevice::WriteOnly) || File.write(Out.toUtf8()) < 0 || !File.commit())
        throw std::runtime_error("Cannot write the grid to \"" + FileName.toStdString() +
                                 "\": " + File.errorString().toStdString());
}

}  // namespace tessaly

#include "TreeList.moc"
