// The tree list the library's grid is built on: rows (nodes) in a tree with one text per column,
// a header, focus on a row and a column, row selection, in-place editors, sorting, scrolling and
// painting. TXPTreeList (XPTreeList.h) adds block selection, block edits and the clipboard on top;
// forms that need a plain list (the batch dialog's file list) use this class directly.
//
// Column numbers are absolute indexes (creation order) unless called "visible index" (position
// among the visible columns). A node's Index is its position among its siblings.
#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ui/ControlBase.h"
#include "ui/XPEdits2.h"
#include "ui/XPImages.h"

class QLineEdit;
class QTimer;

namespace tessaly {

class TCustomTreeList;
class TCustomXPScrollBar;
class TTreeListNode;

enum TTreeListColumnKind {
    ckText,   // a text, edited in an edit
    ckCheck,  // ValueChecked or ValueUnchecked, toggled by a click or Space, drawn as a check box
    ckPick    // a text chosen from Items (or typed, unless DropDownListStyle), edited in a combo box
};
enum TTreeListSortOrder { soNone, soUp, soDown };
// lfStandard: a sunken 3D border; lfFlat: one pixel in the button-shadow colour; lfUltraFlat:
// one pixel (the grid's BorderColor where it has one).
enum TTreeListLookAndFeel { lfStandard, lfFlat, lfUltraFlat };

class TTreeListColumn {
public:
    QString Caption;
    TAlignment Alignment = taLeftJustify;
    TTreeListColumnKind Kind = ckText;
    // Check columns: the two texts a cell holds.
    QString ValueChecked = QStringLiteral("True");
    QString ValueUnchecked = QStringLiteral("False");
    // Pick columns: the choices, whether only they may be chosen, sorted, matched by case.
    QStringList Items;
    bool DropDownListStyle = false;
    bool ItemsSorted = false;
    bool CaseSensitive = false;

    int Index() const { return FIndex; }
    // Position among the visible columns; -1 when hidden.
    int VisibleIndex() const;
    bool GetVisible() const { return FVisible; }
    void SetVisible(bool Value);
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    // The width as set; with aoAutoWidth the shown width (DisplayWidth) fills the grid.
    int GetWidth() const { return FWidth; }
    void SetWidth(int Value);
    int DisplayWidth() const;
    int GetMinWidth() const { return FMinWidth; }
    void SetMinWidth(int Value) { FMinWidth = Value; }
    TTreeListSortOrder GetSorted() const { return FSorted; }
    // Sorts the rows by this column (first among several with aoMultiSort only when added in order).
    void SetSorted(TTreeListSortOrder Value);
    int BandIndex() const { return 0; }
    int RowIndex() const { return 0; }
    TCustomTreeList* TreeList() const { return FOwner; }

private:
    friend class TCustomTreeList;
    TCustomTreeList* FOwner = nullptr;
    int FIndex = 0;
    bool FVisible = true;
    bool FReadOnly = false;
    int FWidth = 100;
    int FMinWidth = 8;
    int FDisplayWidth = 100;
    TTreeListSortOrder FSorted = soNone;
};

class TTreeListNode {
public:
    ~TTreeListNode();
    TTreeListNode(const TTreeListNode&) = delete;
    TTreeListNode& operator=(const TTreeListNode&) = delete;

    TCustomTreeList* Owner() const { return FOwner; }
    TTreeListNode* Parent() const { return FParent; }
    int Count() const { return static_cast<int>(FChildren.size()); }
    // Null out of range.
    TTreeListNode* Items(int Index) const;
    bool HasChildren() const { return !FChildren.empty(); }
    // Position among its siblings.
    int Index() const;
    // Position in tree order among all nodes.
    int AbsoluteIndex() const;
    int Level() const;
    TTreeListNode* AddChild();
    TTreeListNode* InsertChild(int Index);
    // Removes and frees the node and its children.
    void Delete();

    // Texts by absolute column; empty beyond CountValues.
    QString Strings(int Column) const;
    void SetStrings(int Column, const QString& Value);
    QStringList Texts() const { return FValues; }
    void SetTexts(const QStringList& Values);
    // How many column values the node holds (a value never set is Null).
    int CountValues() const { return static_cast<int>(FValues.size()); }
    bool IsNull(int Column) const { return Column < 0 || Column >= CountValues(); }

    bool GetSelected() const { return FSelected; }
    void SetSelected(bool Value);
    bool GetFocused() const;
    void SetFocused(bool Value);
    bool GetExpanded() const { return FExpanded; }
    void SetExpanded(bool Value);
    // All parents expanded.
    bool IsVisible() const;
    // The picture of Images shown before the first column's text; -1 none.
    int GetImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Value);
    // Anything the form keeps with the row.
    QVariant Data;

private:
    friend class TCustomTreeList;
    TTreeListNode(TCustomTreeList* Owner, TTreeListNode* Parent) : FOwner(Owner), FParent(Parent) {}

    TCustomTreeList* FOwner;
    TTreeListNode* FParent;
    std::vector<std::unique_ptr<TTreeListNode>> FChildren;
    QStringList FValues;
    bool FSelected = false;
    bool FExpanded = true;
    int FImageIndex = -1;
};

// The editor a cell is edited in; the tree list creates it for the focused cell and frees it when
// the edit ends. Editors are widgets that also implement this.
class TInplaceEdit {
public:
    virtual ~TInplaceEdit() = default;
    virtual QWidget* EditWidget() = 0;
    virtual QString GetEditText() const = 0;
    // Sets the cell's text without counting as a modification.
    virtual void SetEditText(const QString& Value) = 0;
    // Replaces the text by one typed character (an edit started by typing).
    virtual void StartWithChar(QChar Char) = 0;
    // Whether the editor keeps this key (else Enter accepts, Escape cancels, Tab and the row keys
    // end the edit and move).
    virtual bool EditorWantsKey(int Key, TShiftState Shift) const;
    // The user changed the text since the edit started.
    bool Modified() const { return FModified; }
    void SetModified(bool Value) { FModified = Value; }

    TTreeListNode* Node = nullptr;
    int Column = -1;

private:
    bool FModified = false;
};

// What lies at a point of the grid.
enum TTreeListHitTest {
    htNowhere,
    htHeader,
    htColumnEdge,  // the right edge of a header cell (column sizing)
    htIndent,
    htButton,  // a node's expand button
    htIcon,
    htLabel  // a cell's text area
};
struct TTreeListHitInfo {
    TTreeListHitTest Kind = htNowhere;
    TTreeListNode* Node = nullptr;
    int Column = -1;
};

using TTreeListOptions = unsigned;
inline constexpr TTreeListOptions aoColumnSizing = 1u << 0;
inline constexpr TTreeListOptions aoEditing = 1u << 1;
inline constexpr TTreeListOptions aoMultiSelect = 1u << 2;
// A click opens the editor at once (otherwise a click on the focused cell does).
inline constexpr TTreeListOptions aoImmediateEditor = 1u << 3;
// The columns share the grid's width.
inline constexpr TTreeListOptions aoAutoWidth = 1u << 4;
// A click on a column header sorts by that column.
inline constexpr TTreeListOptions aoAutoSort = 1u << 5;
inline constexpr TTreeListOptions aoRowSelect = 1u << 6;
inline constexpr TTreeListOptions aoHideFocusRect = 1u << 7;
// Tab and Shift+Tab move between the cells of the grid instead of leaving it.
inline constexpr TTreeListOptions aoTabThrough = 1u << 8;

using TTreeListOptionsEx = unsigned;
// Rows are sorted again whenever a value, a row or the sort changes (outside update brackets).
inline constexpr TTreeListOptionsEx aoAutoSortRefresh = 1u << 0;
// Shift and a header click add a sort column.
inline constexpr TTreeListOptionsEx aoMultiSort = 1u << 1;
// Rows sort by plain text comparison instead of the natural comparator.
inline constexpr TTreeListOptionsEx aoAnsiSort = 1u << 2;
// Characters typed into a cell that cannot be edited move the focus to the next row whose text in
// the focused column starts with them (a pause starts a new search).
inline constexpr TTreeListOptionsEx aoAutoSearch = 1u << 3;
// Something dragged over the grid near its top or bottom edge scrolls it.
inline constexpr TTreeListOptionsEx aoDragScroll = 1u << 4;
// Something dragged and held over a collapsed row expands it.
inline constexpr TTreeListOptionsEx aoDragExpand = 1u << 5;
// The busy cursor shows while the rows are sorted.
inline constexpr TTreeListOptionsEx aoShowHourGlass = 1u << 6;
// Named in the grid's defaults; this grid has no band header and no preview rows and always
// paints through a buffer, so they change nothing.
inline constexpr TTreeListOptionsEx aoUseBitmap = 1u << 7;
inline constexpr TTreeListOptionsEx aoBandHeaderWidth = 1u << 8;
inline constexpr TTreeListOptionsEx aoAutoCalcPreviewLines = 1u << 9;
inline constexpr TTreeListOptionsEx aoBandSizing = 1u << 10;
inline constexpr TTreeListOptionsEx aoBandMoving = 1u << 11;

enum TTreeListState { tsNormal, tsEditing, tsColumnSizing };

// One level of the row comparison: the row, its value in the sort column (null when it holds
// none), the direction, and the next sort column.
struct TNodeVariant {
    TTreeListNode* Node = nullptr;
    QVariant Value;
    bool Desc = false;
    const TNodeVariant* PNext = nullptr;
};

// The default row order: per sort column nulls first, then the texts by CompareAlphaNumeric
// (negated for a descending column); then the whole texts column by column ignoring ASCII case;
// then a fixed order of the two rows, so that distinct rows never compare equal.
int CompareSortValues(const TNodeVariant* A, const TNodeVariant* B);
int CompareNodeTexts(const TTreeListNode* A, const TTreeListNode* B);
int CompareNodeIdentity(const TTreeListNode* A, const TTreeListNode* B);
int CompareNodeVariants(const TNodeVariant* A, const TNodeVariant* B);

using TTreeListNodeEvent = std::function<void(QObject* Sender, TTreeListNode* Node)>;
using TTreeListChangeNodeEvent =
    std::function<void(QObject* Sender, TTreeListNode* OldNode, TTreeListNode* Node)>;
using TTreeListChangeColumnEvent = std::function<void(QObject* Sender, TTreeListNode* Node, int Column)>;
using TTreeListEditingEvent = std::function<void(QObject* Sender, TTreeListNode* Node, bool& Allow)>;
using TTreeListCompareEvent =
    std::function<void(QObject* Sender, TTreeListNode* Node1, TTreeListNode* Node2, int& Compare)>;
// Before a cell is drawn: the handler may change the colours, font, alignment and text, or draw
// the cell itself and set Done.
struct TTreeListCellDraw {
    QPainter* Canvas = nullptr;
    QRect Rect;
    TTreeListNode* Node = nullptr;
    int Column = -1;
    bool Selected = false;
    bool Focused = false;
    QString Text;
    TColor Color = clWindow;
    TColor FontColor = clWindowText;
    QFont Font;
    TAlignment Alignment = taLeftJustify;
    bool Done = false;
};
using TTreeListCustomDrawCellEvent = std::function<void(QObject* Sender, TTreeListCellDraw& Cell)>;

class TCustomTreeList : public TXPCustomControl {
    Q_OBJECT

public:
    explicit TCustomTreeList(QWidget* Parent = nullptr);
    ~TCustomTreeList() override;

    // Columns.
    int ColumnCount() const { return static_cast<int>(FColumns.size()); }
    TTreeListColumn* Columns(int Index) const;
    TTreeListColumn* CreateColumn(const QString& Caption = QString(), int Width = 100,
                                  TTreeListColumnKind Kind = ckText);
    // Removes a column; later columns move down one index and every node loses that value.
    virtual void RemoveColumn(TTreeListColumn* Column);
    int VisibleColumnCount() const;
    // Null out of range.
    TTreeListColumn* VisibleColumns(int VisibleIndex) const;
    int GetFocusedVisibleIndex(int AbsoluteIndex) const;
    int GetFocusedAbsoluteIndex(int VisibleIndex) const;

    // Top-level rows.
    int Count() const { return static_cast<int>(FRoot.size()); }
    // Null out of range.
    TTreeListNode* Items(int Index) const;
    TTreeListNode* Add();
    TTreeListNode* Insert(int Index);
    // Removes every row.
    void ClearNodes();
    // All rows in tree order.
    int AbsoluteCount() const;
    TTreeListNode* FirstNode() const { return FRoot.empty() ? nullptr : FRoot.front().get(); }
    // The next row in tree order (a node before its children); null after the last.
    TTreeListNode* GetNext(const TTreeListNode* Node) const;
    // The next row shown (parents expanded).
    TTreeListNode* GetNextVisible(const TTreeListNode* Node) const;
    // The rows shown, top to bottom.
    std::vector<TTreeListNode*> VisibleNodes() const;

    // Focus.
    TTreeListNode* GetFocusedNode() const { return FFocusedNode; }
    void SetFocusedNode(TTreeListNode* Node);
    // The focused column's absolute index, -1 without one.
    int GetFocusedColumn() const { return FFocusedColumn; }
    void SetFocusedColumn(int Column);
    int FocusedAbsoluteIndex() const { return FFocusedColumn; }
    void MakeNodeVisible(TTreeListNode* Node);

    // Selection of rows: in the order they were selected.
    int SelectedCount() const { return static_cast<int>(FSelected.size()); }
    TTreeListNode* SelectedItems(int Index) const;
    void ClearSelection();
    void SelectAllNodes();
    TTreeListNode* GetSelectionAnchor() const { return FSelectionAnchor; }
    void SetSelectionAnchor(TTreeListNode* Node) { FSelectionAnchor = Node; }
    // Selection changes inside the bracket raise OnSelectionChanged once at the end.
    void BeginSelection();
    void EndSelection();

    // Options.
    TTreeListOptions GetOptions() const { return FOptions; }
    void SetOptions(TTreeListOptions Value);
    bool HasOption(TTreeListOptions Option) const { return (FOptions & Option) != 0; }
    TTreeListOptionsEx GetOptionsEx() const { return FOptionsEx; }
    void SetOptionsEx(TTreeListOptionsEx Value);
    bool GetReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    TTreeListState State() const { return FState; }

    // Looks.
    TBorderStyle GetBorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle Value);
    TTreeListLookAndFeel GetLookAndFeel() const { return FLookAndFeel; }
    void SetLookAndFeel(TTreeListLookAndFeel Value);
    bool GetShowGrid() const { return FShowGrid; }
    void SetShowGrid(bool Value);
    bool GetShowRoot() const { return FShowRoot; }
    void SetShowRoot(bool Value);
    bool GetShowLines() const { return FShowLines; }
    void SetShowLines(bool Value);
    bool GetShowHeader() const { return FShowHeader; }
    void SetShowHeader(bool Value);
    TColor GetGridLineColor() const { return FGridLineColor; }
    void SetGridLineColor(TColor Value);
    TColor GetTreeLineColor() const { return FTreeLineColor; }
    void SetTreeLineColor(TColor Value);
    TColor GetHeaderColor() const { return FHeaderColor; }
    void SetHeaderColor(TColor Value);
    const TXPImageList* GetImages() const { return FImages; }
    void SetImages(const TXPImageList* Value);
    int RowHeight() const;
    int HeaderHeight() const;
    // Editors of the library (true) or plain ones (false).
    bool EnableUnicodeSupport = true;
    int HeaderPanelRowCount = 1;

    // Editing.
    // Opens the editor of the focused cell when the cell may be edited; true when one is open.
    bool ShowEditor();
    // Ends the edit: Accept stores a modified text in the row, then the edit's end runs.
    void CloseEditor(bool Accept);
    void CancelEditor() { CloseEditor(false); }
    TInplaceEdit* InplaceEditor() const { return FEditor.get(); }
    // While an edit ends (in DoEdited): whether its editor's text was modified.
    bool EndingEditModified() const { return FEndingModified; }
    bool Editing() const { return FState == tsEditing; }

    // Sorting.
    void BeginSorting();
    void EndSorting();
    // Sorts every level by the sort columns now.
    void SortNodes();
    std::vector<TTreeListColumn*> SortColumns() const { return FSortColumns; }

    // Changes inside the bracket repaint (and sort) once at the end.
    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return FUpdateCount > 0; }

    // Geometry, in widget coordinates.
    TTreeListHitInfo GetHitInfo(QPoint P) const;
    // The whole cell of a shown row; empty when the row is not on screen.
    QRect GetCellRect(const TTreeListNode* Node, int Column) const;
    // The text part of a cell (the first column without its indent and picture).
    QRect GetEditRect(const TTreeListNode* Node, int Column) const;
    QRect CellsRect() const;
    QRect HeaderRect() const;
    QRect ColumnHeaderRect(int Column) const;
    TTreeListNode* GetTopVisibleNode() const;
    void SetTopVisibleNode(TTreeListNode* Node);
    int GetTopIndex() const { return FTopIndex; }
    void SetTopIndex(int Value);
    int GetLeftCoord() const { return FLeftCoord; }
    void SetLeftCoord(int Value);
    // Rows that fit in the cells area.
    int VisibleRowCount() const;
    void UpdateScrollBars();
    TCustomXPScrollBar* VertScrollBar() const { return FVertBar; }
    TCustomXPScrollBar* HorzScrollBar() const { return FHorzBar; }

    // The whole grid as text: visible captions, one row per shown line; tabs between cells.
    QString GetTreeListText(bool SelectedOnly) const;
    // The whole grid to the clipboard as text.
    void CopyAllToClipboard();
    // The visible captions, an empty line, then the rows (all, or the selected ones in tree
    // order: the focused one without multiple selection), tabs between cells. Throws
    // std::runtime_error naming the file when it cannot be written.
    void SaveToFile(const QString& FileName, bool SelectedOnly) const;

    // A picture of the rows given (or all), as the grid paints them, with the header.
    QImage RenderRows(const std::vector<TTreeListNode*>& Rows) const;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnSelectionChanged;
    TNotifyEvent OnChangedColumnsWidth;
    TTreeListChangeNodeEvent OnChangeNode;
    TTreeListChangeColumnEvent OnChangeColumn;
    TTreeListEditingEvent OnEditing;
    TTreeListNodeEvent OnEdited;
    TTreeListNodeEvent OnDeletion;
    TTreeListCompareEvent OnCompare;
    TTreeListCustomDrawCellEvent OnCustomDrawCell;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnMouseLeave;
    TNotifyEvent OnResize;

protected:
    friend class TTreeListNode;
    friend class TTreeListColumn;

    // The overridable steps.
    virtual void DoChangeNode(TTreeListNode* OldNode, TTreeListNode* Node);
    virtual void DoChangeColumn(TTreeListNode* Node, int Column);
    // May the focused cell be edited now: options, read-only flags, then OnEditing.
    virtual bool CanEditing(TTreeListNode* Node, int Column);
    // An accepted edit ended (the text is stored) or a check cell was toggled.
    virtual void DoEdited(TTreeListNode* Node);
    // An edit was cancelled.
    virtual void DoEditCancelled(TTreeListNode*) {}
    virtual void DoDeletion(TTreeListNode* Node);
    // Whether the grid handles a key itself after OnKeyDown saw it.
    virtual bool KeyFilter(int Key, TShiftState Shift);
    // Sets a cell's colours before it is drawn (then OnCustomDrawCell runs).
    virtual void PrepareCellDraw(TTreeListCellDraw& Cell);
    // Drawn over the grid after everything else.
    virtual void PaintOverlay(QPainter&) {}
    // The visible columns as the header lays them out (a picture may show fewer).
    virtual std::vector<TTreeListColumn*> LayoutColumns() const;
    virtual int CompareNodes(TTreeListNode* Node1, TTreeListNode* Node2);
    virtual TInplaceEdit* CreateEditor(TTreeListNode* Node, int Column);
    virtual void DoSelectionChanged();
    // A value changed: repaint and, with aoAutoSortRefresh, sort again.
    virtual void NodeChanged(TTreeListNode* Node);

    // The modifiers of the input event being handled (else the keyboard's).
    Qt::KeyboardModifiers EventModifiers() const;
    // Selects Node only, or extends from the anchor (Shift), or toggles it (Ctrl), as a click does.
    void ClickSelect(TTreeListNode* Node, Qt::KeyboardModifiers Modifiers);
    bool FlagSelect() const { return FFlagSelect; }
    void ClearFlagSelect() { FFlagSelect = false; }
    void ScrollLines(int Vertical, int Horizontal);
    // Moves the focus to another row by a key (with Shift extending the selection).
    void MoveFocus(TTreeListNode* Node, Qt::KeyboardModifiers Modifiers);
    // The cell's text, as drawn.
    virtual QString CellDisplayText(const TTreeListNode* Node, int Column) const;

    bool event(QEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;
    void leaveEvent(QEvent* Event) override;
    // Whether a drag may drop is the form's to say (an event filter accepting it); the grid itself
    // neither accepts nor refuses.
    void dragEnterEvent(QDragEnterEvent*) override {}
    void changeEvent(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    bool WantsKey(int Key, TShiftState Shift) override;

    // Painting (TreeListPaint.cpp).
    void PaintGrid(QPainter& P, const std::vector<TTreeListNode*>& Rows, int Top, int Left, bool Selections);
    void PaintHeader(QPainter& P, const QRect& Area, int Left, const std::vector<TTreeListColumn*>& Columns);
    void PaintCell(QPainter& P, TTreeListNode* Node, TTreeListColumn* Column, const QRect& Cell,
                   bool Selections);
    virtual void PaintBorder(QPainter& P);
    // Whether the area below the last row is filled (else the parent shows there).
    virtual bool PaintsEmptyArea() const { return true; }
    int BorderWidth() const;
    int IndentOf(const TTreeListNode* Node) const;
    int IndentWidth() const;

    bool FDrawingPicture = false;

private:
    void NodeAdded(TTreeListNode* Node);
    void NodeRemoving(TTreeListNode* Node);
    void RowsChanged();
    void SelectionChanged();
    void SetNodeSelected(TTreeListNode* Node, bool Value);
    void UpdateColumnWidths();
    void ColumnsChanged();
    void SortLevel(std::vector<std::unique_ptr<TTreeListNode>>& Level);
    void SortIfWanted();
    void PlaceEditor();
    void StartEdit(QChar TypedChar);
    void ToggleCheck(TTreeListNode* Node, int Column);
    void HeaderClicked(int Column, Qt::KeyboardModifiers Modifiers);
    void MoveToCell(int Delta);
    int LastVisibleColumnIndex() const;
    int ColumnLeft(int VisibleIndex) const;
    int TotalColumnsWidth() const;
    bool EditorKey(QKeyEvent* Event);
    int VisibleRowOf(const TTreeListNode* Node) const;
    // With aoAutoSearch: extends the search by Char and focuses the row found; false when none.
    bool AutoSearch(QChar Char);
    void DragOver(QPoint P);
    void DragEnded();
    void DragScrollStep();

    std::vector<std::unique_ptr<TTreeListColumn>> FColumns;
    std::vector<std::unique_ptr<TTreeListNode>> FRoot;
    TTreeListNode* FFocusedNode = nullptr;
    int FFocusedColumn = -1;
    std::vector<TTreeListNode*> FSelected;
    TTreeListNode* FSelectionAnchor = nullptr;
    int FSelectionDepth = 0;
    bool FSelectionDirty = false;
    TTreeListOptions FOptions = 0;
    TTreeListOptionsEx FOptionsEx = 0;
    bool FReadOnly = false;
    TTreeListState FState = tsNormal;
    TBorderStyle FBorderStyle = bsSingle;
    TTreeListLookAndFeel FLookAndFeel = lfStandard;
    bool FShowGrid = true;
    bool FShowRoot = true;
    bool FShowLines = true;
    bool FShowHeader = true;
    TColor FGridLineColor = clBtnFace;
    TColor FTreeLineColor = clGrayText;
    TColor FHeaderColor = clBtnFace;
    const TXPImageList* FImages = nullptr;
    std::unique_ptr<TInplaceEdit> FEditor;
    bool FClosingEditor = false;
    bool FEndingModified = false;
    int FSortingCount = 0;
    int FUpdateCount = 0;
    // Rows changed since the last sort; a sort was asked for inside a bracket.
    bool FSortDirty = false;
    bool FSortRequested = false;
    std::vector<TTreeListColumn*> FSortColumns;
    int FTopIndex = 0;
    int FLeftCoord = 0;
    TCustomXPScrollBar* FVertBar = nullptr;
    TCustomXPScrollBar* FHorzBar = nullptr;
    QWidget* FCorner = nullptr;
    // Mouse.
    bool FFlagSelect = false;
    bool FEditOnRelease = false;
    TTreeListNode* FPressedNode = nullptr;
    int FPressedColumn = -1;
    int FPressedHeader = -1;
    int FSizingColumn = -1;
    int FSizingStartX = 0;
    int FSizingStartWidth = 0;
    bool FHasEventModifiers = false;
    Qt::KeyboardModifiers FEventModifiers;
    // Incremental search: the text typed so far and when its last character came (GetTickCount,
    // which tests set; 0 before the first).
    QString FSearchText;
    std::uint64_t FSearchTime = 0;
    // A drag over the grid: where it is, and the row it rests on.
    QPoint FDragPoint;
    TTreeListNode* FDragNode = nullptr;
    QTimer* FDragScrollTimer = nullptr;
    QTimer* FDragExpandTimer = nullptr;

    friend struct TEventModifiersScope;
};

// The tree list as forms place it.
class TTreeList : public TCustomTreeList {
    Q_OBJECT

public:
    explicit TTreeList(QWidget* Parent = nullptr) : TCustomTreeList(Parent) {}
};

}  // namespace tessaly
