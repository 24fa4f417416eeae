// The library's grid on the tree list: a block of cells (adjacent visible columns times the
// selected rows) chosen with the mouse or the keyboard and highlighted in one of four styles, a
// cell edit applied to the whole block, the block copied, cut, pasted and cleared through the
// clipboard (tab-separated text, plus a picture on copy), and the grid saved to a text file.
//
// Block columns are visible positions (ColumnSelectionFirst .. ColumnSelectionLast); block rows
// are the selected rows in tree order; block coordinates count from 0 within the block. Outside
// the block, row numbers are indexes among the top-level rows and column numbers absolute.
#pragma once

#include <QStandardPaths>
#include <QStringList>

#include "ui/TreeList.h"

class QMenu;
class QTimer;

namespace tessaly {

enum TSelectionDrawStyle { sdsDefault, sdsCellsOnly, sdsRowColumn, sdsSpreadsheet };

// A plain list of rows.
class TRowList {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TTreeListNode* GetItem(int Index) const;
    TTreeListNode* Rows(int Index) const { return GetItem(Index); }
    void Clear() { FItems.clear(); }
    void Add(TTreeListNode* Node) { FItems.push_back(Node); }
    std::vector<TTreeListNode*>& Items() { return FItems; }

private:
    std::vector<TTreeListNode*> FItems;
};

using TXPTreeListCanChangeCellContents =
    std::function<void(QObject* Sender, TTreeListNode* ANode, int AColumn, bool& Allow)>;
using TXPTreeListReadCellData =
    std::function<void(QObject* Sender, TTreeListNode* ANode, int AColumn, QString& CellData)>;
using TXPTreeListWriteCellData =
    std::function<void(QObject* Sender, TTreeListNode* ANode, int AColumn, const QString& CellData)>;
using TXPTreeListCanDeleteSelection = std::function<void(QObject* Sender, bool& Allow)>;
using TXPTreeListCanOverwriteSelection = std::function<void(QObject* Sender, bool& Allow)>;
using TXPTreeListEditedAndChanged = std::function<void(QObject* Sender, TTreeListNode* Node)>;
using TXPUpdateNodeFromColumnStrings = std::function<void(
    QObject* Sender, TTreeListNode* Node, const QStringList& ColumnItems, int TargetColumnVisibleIndex)>;

// Key is Letter (either case) and Ctrl is held.
bool IsCtrlLetter(char Letter, int Key, TShiftState Shift);
// Each of R, G, B of the resolved colour times Factor, rounded, within 0 .. 255.
TColor ScaleColor(TColor Color, double Factor);
// A folder of the user's (documents ...); empty when there is none.
QString GetSpecialFolderPath(QStandardPaths::StandardLocation Folder);
// A Yes/No question; true on Yes. Goes through YesNoQuestion, which tests replace.
bool ConfirmYesNo(const QString& Text);
std::function<bool(const QString& Text)>& YesNoQuestion();

// What the grid's save dialog asks; the chooser answers the chosen file, empty when cancelled.
struct TSaveDialogRequest {
    QWidget* Owner = nullptr;
    QString Title;
    QString DefaultExt;
    QString Filter;  // "Description (*.ext)|pattern|..." pairs
    QString FileName;
    QString InitialDir;
};
std::function<QString(const TSaveDialogRequest& Request)>& SaveFileChooser();
// Reports a failure to the user (a file that cannot be written); tests replace it.
std::function<void(QWidget* Owner, const QString& Text)>& GridErrorReporter();

class TXPTreeList : public TCustomTreeList {
    Q_OBJECT

public:
    explicit TXPTreeList(QWidget* Parent = nullptr);
    ~TXPTreeList() override;

    TXPTreeListCanChangeCellContents OnCanChangeCellContents;
    TXPTreeListCanDeleteSelection OnCanDeleteSelection;
    TXPTreeListCanOverwriteSelection OnCanOverwriteSelection;
    TXPTreeListReadCellData OnReadCellData;
    TXPTreeListWriteCellData OnWriteCellData;
    TXPTreeListEditedAndChanged OnEditedAndChanged;
    TXPUpdateNodeFromColumnStrings OnUpdateNodeFromColumnStrings;

    // Looks.
    TSelectionDrawStyle GetSelectionDrawStyle() const { return FSelectionDrawStyle; }
    void SetSelectionDrawStyle(TSelectionDrawStyle Value);
    TColor GetBorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value);
    TColor GetOddRowColor() const { return FOddRowColor; }
    void SetOddRowColor(TColor Value);
    bool GetShowOddRowColor() const { return FShowOddRowColor; }
    void SetShowOddRowColor(bool Value);
    // True: the block is a rectangle; false: a range in reading order between its corners.
    bool GetRectangularSelection() const { return FRectangularSelection; }
    void SetRectangularSelection(bool Value);
    // The empty area below the rows shows the parent.
    bool GetDrawTransparent() const { return FDrawTransparent; }
    void SetDrawTransparent(bool Value);
    bool DisableAreaSelect = false;
    // Highlight colours derive from the control's Color.
    bool UseLocalColor = false;
    // Shown by RunPopupMenu and by a right click; not owned.
    QMenu* PopupMenu = nullptr;

    // Selection.
    void SelectAll();
    void SelectFocusedColumn();
    void SelectFocusedRow();
    int SelectedColumnCount() const;
    TTreeListColumn* SelectedColumns(int AIndex) const;
    bool ColumnSelected(const TTreeListColumn* AColumn) const;
    TTreeListColumn* FocusedColumnObject() const { return Columns(GetFocusedColumn()); }
    bool GetFlagSelect() const { return FlagSelect(); }
    bool SameNodeClicked() const { return FSameNodeClicked; }
    void RemoveColumn(TTreeListColumn* Column) override;
    // The reading-order block: its first and last cell (row index, column position).
    void GetStreamSelectionBounds(int& StartRow, int& StartColumn, int& EndRow, int& EndColumn) const;
    bool IsInStreamSelection(int Row, int Column) const;

    // Editing.
    bool CanEditCell(const TTreeListColumn* Column, TTreeListNode* Node);
    bool CanEditCell(int Column, int Row);
    // Opens the focused cell's editor so that the edit goes into the whole block.
    void EditSelected();
    void EditCell();
    // Changes inside the bracket repaint and sort once at the end.
    void BeginChanges();
    void EndChanges();
    void RunPopupMenu();

    // The selected rows in tree order (refilled on each call; the grid owns the list).
    TRowList& GetOrderedSelectedRows();
    // Cells of the block (Col, Row count within it); reads outside it give "" and writes do
    // nothing. Writes store the text as it is, asking no one.
    QString GetSelectedCellText(int Col, int Row);
    void SetSelectedCellText(int Col, int Row, const QString& S);
    // Cells by absolute column and top-level row index.
    QString GetCellText(int Col, int Row) const;
    void SetCellText(int Col, int Row, const QString& S);

    // Clipboard and export.
    int NonBlankSelectedCellCount();
    // The non-empty cells a paste of the clipboard would write, counted exactly as the paste
    // goes.
    int NonBlankPasteTargetCellCount();
    bool ConfirmOverwriteCells();
    bool CanCopyToClipboard() const;
    bool CanPasteFromClipboard() const;
    static bool GetClipboardRowColumnCounts(int& RowCount, int& ColCount);
    // The block as tab-separated lines (CR LF) and as a picture; false and the clipboard left as
    // it was when nothing is selected.
    bool CopyToClipboard();
    void CopyTreeListToClipboard(bool OnlySelection);
    bool CutToClipboard(bool ConfirmOverwrite);
    bool DeleteSelected(bool ConfirmOverwrite);
    // Pastes the clipboard's lines into the block, tiling it when the block is a multiple of the
    // clipboard's size in a direction; lines past the last row are dropped.
    bool PasteFromClipboard(bool ConfirmOverwrite);
    void PasteRowDataIntoNode(TTreeListNode* Node, const QStringList& ColumnItems,
                              int TargetColumnVisibleIndex);
    void SaveAll() { SaveGeneric(false); }
    void SaveSelected() { SaveGeneric(true); }
    void SaveGeneric(bool SelectedItemsOnly);
    // Each tab ends an item; the text after the last tab counts only when not empty.
    static void GetColumnItemsFromString(QStringList& ColumnItems, const QString& Data);
    // Lines of clipboard text: CR, LF or both end a line; a final line end adds no line.
    static QStringList SplitLines(const QString& Text);

    static bool IsStandardClipboardKey(int Key, TShiftState Shift, bool Editing);
    static bool IsStandardClipboardKey(char16_t Key) { return Key == 3 || Key == 22 || Key == 24; }

    // Auto-pan during a drag: 200 - 5 x distance milliseconds (at least 0); tests drive it.
    QTimer* AutoPanTimer() const { return FAutoPanTimer; }
    void AutoPanStep();
    void StopAutoPan();

    // The block, as visible positions and row indexes (-1 when none).
    int ColumnSelectionFirst = -1;
    int ColumnSelectionLast = -1;
    int RowSelectionFirst = -1;
    int RowSelectionLast = -1;
    int RowSelectionRef = -1;
    int ColumnSelectionRef = -1;
    int StartingAreaSelectColumn = -1;
    TTreeListNode* StartingAreaSelectNode = nullptr;
    bool SelectingArea = false;
    bool AreaSelected = false;
    bool EditingSelection = false;
    QString ValueBeforeEdit;
    QString ValueAfterEdit;

protected:
    void DoChangeNode(TTreeListNode* OldNode, TTreeListNode* Node) override;
    void DoChangeColumn(TTreeListNode* Node, int Column) override;
    bool CanEditing(TTreeListNode* Node, int Column) override;
    void DoEdited(TTreeListNode* Node) override;
    void DoEditCancelled(TTreeListNode* Node) override;
    void DoDeletion(TTreeListNode* Node) override;
    bool KeyFilter(int Key, TShiftState Shift) override;
    void PrepareCellDraw(TTreeListCellDraw& Cell) override;
    void PaintOverlay(QPainter& P) override;
    void PaintBorder(QPainter& P) override;
    bool PaintsEmptyArea() const override { return !FDrawTransparent; }
    std::vector<TTreeListColumn*> LayoutColumns() const override;

    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    struct TPasteTarget {
        TTreeListNode* Node;
        int Line;
        int Column;  // first visible position
        bool Anchor;
    };
    // Where each clipboard line goes, as the paste goes.
    std::vector<TPasteTarget> PlanPaste(int LineCount, int ColCount, int& P0, int& ColumnRepeat);
    void UpdateAreaSelection(int X, int Y);
    bool IsCellHit(const TTreeListHitInfo& Hit) const;
    int VisiblePositionOf(int Column) const { return GetFocusedVisibleIndex(Column); }
    bool ShiftHeld() const { return EventModifiers().testFlag(Qt::ShiftModifier); }

    TRowList FSelectedRows;
    TSelectionDrawStyle FSelectionDrawStyle = sdsRowColumn;
    QTimer* FAutoPanTimer = nullptr;
    QPoint FLastMouseGlobal;
    TColor FBorderColor = clWindowFrame;
    TColor FOddRowColor = 0xFAFAFA;
    bool FShowOddRowColor = false;
    int FChangesCount = 0;
    bool FWasAutoSortRefresh = false;
    bool FRectangularSelection = true;
    bool FIgnoreNodeChange = false;
    bool FSameNodeClicked = false;
    bool FDrawOnlySelectedColumns = false;
    bool FRightClickingInSelectionRectangle = false;
    bool FTabKeyDown = false;
    bool FDrawTransparent = false;
};

}  // namespace tessaly
