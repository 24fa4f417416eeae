/*
 * Provides small helpers (a Ctrl-letter test, colour scaling, a standard-folder lookup, and
 * replaceable yes/no, save-file and error-message hooks) and a tree list that adds a rectangular
 * cell selection on top of TCustomTreeList's row selection. The block is held in
 * RowSelectionFirst/Last/Ref and ColumnSelectionFirst/Last/Ref, which hold node indexes and
 * visible column positions with -1 meaning none. Focus changes (DoChangeNode, DoChangeColumn) and
 * mouse dragging (press, move, release into UpdateAreaSelection) write the block. Cell colouring,
 * the spreadsheet outline, the selected-columns layout and multi-cell editing read it. An edit
 * goes through CanEditing, which records the old text, and ends in DoEdited, which may copy the
 * new text to every selected cell and compares old and new.
 */
#include "ui/XPTreeList.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFileDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace tessaly {

// ---------------------------------------------------------------------------------------------
// Module functions

bool IsCtrlLetter(char Letter, int Key, TShiftState Shift) {
    // Folds the letter to upper case first, so 'c' and 'C' both give Upper 'C' and Lower 'c'; a
    // non-letter such as '1' stays as it is in both.
    const int Upper = Letter >= 'a' && Letter <= 'z' ? Letter - 'a' + 'A' : Letter;
    const int Lower = Upper >= 'A' && Upper <= 'Z' ? Upper - 'A' + 'a' : Upper;
    // Only Ctrl has to be present; extra modifiers such as Shift do not stop a match.
    return (Key == Upper || Key == Lower) && (Shift & ssCtrl) != 0;
}

TColor ScaleColor(TColor Color, double Factor) {
    // System colours are resolved to real RGB first, so scaling works on clWindow and the like.
    const TColor C = ColorToRGB(Color);
    // Each channel is multiplied, rounded and clamped to 0..255; for example 200 * 0.91 = 182, and
    // 200 * 1.5 = 300 is clamped to 255.
    auto Scale = [Factor](int V) { return std::clamp(static_cast<int>(std::lround(V * Factor)), 0, 255); };
    return RGB(Scale(GetRValue(C)), Scale(GetGValue(C)), Scale(GetBValue(C)));
}

QString GetSpecialFolderPath(QStandardPaths::StandardLocation Folder) {
    const QStringList Paths = QStandardPaths::standardLocations(Folder);
    // The first path is the preferred one; when the platform has no such location the result is an
    // empty string.
    return Paths.isEmpty() ? QString() : Paths.constFirst();
}

std::function<bool(const QString&)>& YesNoQuestion() {
    // The default answer is No, and only a Yes click returns true.
    static std::function<bool(const QString&)> Ask = [](const QString& Text) {
        return QMessageBox::question(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                                     Text, QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::No) == QMessageBox::Yes;
    };
    // Returns a reference to the static, so assigning another function to it changes the question
    // for every later ConfirmYesNo call.
    return Ask;
}

// An emptied hook gives false instead of throwing std::bad_function_call.
bool ConfirmYesNo(const QString& Text) { return YesNoQuestion() && YesNoQuestion()(Text); }

namespace {

// "Description|pattern|..." pairs to Qt's "Description (patterns);;..." form.
QString QtFilter(const QString& Filter) {
    const QStringList Parts = Filter.split(QLatin1Char('|'));
    QStringList Out;
    // Walks the parts in pairs; a trailing odd part has no pattern and is dropped. For example
    // "Text (*.txt)|*.TXT;*.LOG|All|*.*" gives "Text (*.TXT *.LOG *.txt *.log);;All (*)".
    for (int I = 0; I + 1 < Parts.size(); I += 2) {
        // A pair with an empty description is skipped whole.
        if (Parts[I].isEmpty()) continue;
        QString Description = Parts[I];
        const int Paren = Description.indexOf(QLatin1Char('('));
        // Any "(...)" already in the description is cut, because Qt's form adds its own; a
        // parenthesis at position 0 leaves the description alone.
        if (Paren > 0) Description = Description.left(Paren).trimmed();
        QString Pattern = Parts[I + 1];
        Pattern.replace(QLatin1Char(';'), QLatin1Char(' '));
        // A pattern in capitals also takes lower case names.
        if (Pattern != Pattern.toLower()) Pattern += QLatin1Char(' ') + Pattern.toLower();
        // Only the exact pattern "*.*" becomes "*"; it has no capitals, so it is never doubled by
        // the line above.
        if (Pattern == QLatin1String("*.*")) Pattern = QStringLiteral("*");
        Out << QStringLiteral("%1 (%2)").arg(Description, Pattern);
    }
    return Out.join(QStringLiteral(";;"));
}

}  // namespace

std::function<QString(const TSaveDialogRequest&)>& SaveFileChooser() {
    // A replaceable hook like YesNoQuestion: assigning to the returned reference changes how every
    // later save dialog is shown.
    static std::function<QString(const TSaveDialogRequest&)> Choose = [](const TSaveDialogRequest& R) {
        QFileDialog Dialog(R.Owner, R.Title, R.InitialDir, QtFilter(R.Filter));
        Dialog.setAcceptMode(QFileDialog::AcceptSave);
        Dialog.setDefaultSuffix(R.DefaultExt);
        // Forces Qt's own dialog instead of the platform one.
        Dialog.setOption(QFileDialog::DontUseNativeDialog, true);
        Dialog.selectFile(R.FileName);
        // An empty string means the user cancelled or no file was chosen.
        if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return QString();
        return Dialog.selectedFiles().constFirst();
    };
    return Choose;
}

std::function<void(QWidget*, const QString&)>& GridErrorReporter() {
    // A replaceable hook; the default shows a warning box titled with the application name.
    static std::function<void(QWidget*, const QString&)> Report = [](QWidget* Owner, const QString& Text) {
        QMessageBox::warning(Owner, QApplication::applicationDisplayName(), Text);
    };
    return Report;
}

TTreeListNode* TRowList::GetItem(int Index) const {
    // Out-of-range indexes give null instead of throwing.
    if (Index < 0 || Index >= Count()) return nullptr;
    return FItems[static_cast<size_t>(Index)];
}

// ---------------------------------------------------------------------------------------------
// Construction and looks

TXPTreeList::TXPTreeList(QWidget* Parent) : TCustomTreeList(Parent) {
    HeaderPanelRowCount = 1;
    SetBorderStyle(bsNone);
    SetLookAndFeel(lfFlat);
    SetOptions(aoColumnSizing | aoEditing | aoMultiSelect | aoImmediateEditor | aoAutoWidth | aoAutoSort);
    SetOptionsEx(aoUseBitmap | aoBandHeaderWidth | aoAutoCalcPreviewLines | aoBandSizing | aoBandMoving |
                 aoDragScroll | aoDragExpand | aoShowHourGlass | aoMultiSort | aoAutoSortRefresh |
                 aoAutoSearch);
    SetTreeLineColor(clGrayText);
    SetShowGrid(true);
    SetShowRoot(false);
    SetShowLines(false);
    SetGridLineColor(clBtnFace);
    // The timer is parented to the list, so Qt deletes it with the widget. Each timeout stops it
    // and runs one pan step, and that step restarts it with a new interval while the pointer stays
    // outside.
    FAutoPanTimer = new QTimer(this);
    connect(FAutoPanTimer, &QTimer::timeout, this, [this] {
        StopAutoPan();
        AutoPanStep();
    });
}

// Stops any pending pan step.
TXPTreeList::~TXPTreeList() { StopAutoPan(); }

void TXPTreeList::SetSelectionDrawStyle(TSelectionDrawStyle Value) {
    if (FSelectionDrawStyle == Value) return;
    FSelectionDrawStyle = Value;
    update();
}

void TXPTreeList::SetBorderColor(TColor Value) {
    if (FBorderColor == Value) return;
    FBorderColor = Value;
    update();
}

void TXPTreeList::SetOddRowColor(TColor Value) {
    if (FOddRowColor == Value) return;
    FOddRowColor = Value;
    update();
}

void TXPTreeList::SetShowOddRowColor(bool Value) {
    if (FShowOddRowColor == Value) return;
    FShowOddRowColor = Value;
    update();
}

void TXPTreeList::SetRectangularSelection(bool Value) {
    // No equality check here, so every call repaints.
    FRectangularSelection = Value;
    update();
}

void TXPTreeList::SetDrawTransparent(bool Value) {
    if (FDrawTransparent == Value) return;
    FDrawTransparent = Value;
    // While transparent the widget is not marked opaque, so Qt does not skip painting what lies
    // behind it.
    setAttribute(Qt::WA_OpaquePaintEvent, !Value);
    update();
}

void TXPTreeList::PaintBorder(QPainter& P) {
    // The single-colour frame is drawn only for an ultra-flat look with a border; every other case
    // uses the base frame.
    if (GetBorderStyle() != bsNone && GetLookAndFeel() == lfUltraFlat) {
        GdiFrameRect(P, rect(), ToQColor(FBorderColor));
        return;
    }
    TCustomTreeList::PaintBorder(P);
}

// ---------------------------------------------------------------------------------------------
// Selection

void TXPTreeList::SelectAll() {
    SelectAllNodes();
    ColumnSelectionFirst = 0;
    // With no visible columns this gives -1, and SelectedColumnCount then reports 0.
    ColumnSelectionLast = VisibleColumnCount() - 1;
    ColumnSelectionRef = 0;
    update();
}

void TXPTreeList::SelectFocusedColumn() {
    // When there is no focused column (position -1), the block becomes the first column.
    const int Position = std::max(0, VisiblePositionOf(GetFocusedColumn()));
    ColumnSelectionFirst = Position;
    ColumnSelectionLast = Position;
    SelectAllNodes();
    update();
}

void TXPTreeList::SelectFocusedRow() {
    if (GetFocusedNode() == nullptr) return;
    BeginSelection();
    BeginUpdate();
    // The old node selection is cleared first so that only the focused row remains, and its block
    // spans all visible columns.
    ClearSelection();
    GetFocusedNode()->SetSelected(true);
    ColumnSelectionFirst = 0;
    ColumnSelectionLast = VisibleColumnCount() - 1;
    ColumnSelectionRef = 0;
    EndUpdate();
    EndSelection();
    update();
}

int TXPTreeList::SelectedColumnCount() const {
    // -1 in either bound means no block; otherwise the count is inclusive, so First 2 and Last 4
    // give 3.
    if (ColumnSelectionFirst < 0 || ColumnSelectionLast < 0) return 0;
    return ColumnSelectionLast - ColumnSelectionFirst + 1;
}

TTreeListColumn* TXPTreeList::SelectedColumns(int AIndex) const {
    const int Position = ColumnSelectionFirst + AIndex;
    // AIndex is counted from the block's first column: with First 2, AIndex 1 gives position 3.
    // Anything outside the block gives null.
    if (AIndex < 0 || Position < ColumnSelectionFirst || Position > ColumnSelectionLast) return nullptr;
    return VisibleColumns(Position);
}

bool TXPTreeList::ColumnSelected(const TTreeListColumn* AColumn) const {
    if (AColumn == nullptr) return false;
    const int Position = AColumn->VisibleIndex();
    // Works by visible position, so a hidden column (VisibleIndex below 0) is never selected.
    return Position >= 0 && Position >= ColumnSelectionFirst && Position <= ColumnSelectionLast;
}

void TXPTreeList::RemoveColumn(TTreeListColumn* Column) {
    TCustomTreeList::RemoveColumn(Column);
    // Removing a column shifts the visible positions, so the whole block is reset to none.
    ColumnSelectionFirst = ColumnSelectionLast = ColumnSelectionRef = -1;
}

// Gives the reading-order range, start cell before end cell, as in text selection. For example,
// First (5,3) and Last (2,1) are swapped to start (2,1) and end (5,3).
void TXPTreeList::GetStreamSelectionBounds(int& StartRow, int& StartColumn, int& EndRow,
                                           int& EndColumn) const {
    StartRow = RowSelectionFirst;
    StartColumn = ColumnSelectionFirst;
    EndRow = RowSelectionLast;
    EndColumn = ColumnSelectionLast;
    if (EndRow < StartRow || (EndRow == StartRow && EndColumn < StartColumn)) {
        std::swap(StartRow, EndRow);
        std::swap(StartColumn, EndColumn);
    }
}

bool TXPTreeList::IsInStreamSelection(int Row, int Column) const {
    int SR, SC, ER, EC;
    GetStreamSelectionBounds(SR, SC, ER, EC);
    // Before is inclusive. With start (2,1) and end (5,3), cell (3,0) is inside, while (2,0) and
    // (5,4) are outside.
    const auto Before = [](int R1, int C1, int R2, int C2) { return R1 < R2 || (R1 == R2 && C1 <= C2); };
    return Before(SR, SC, Row, Column) && Before(Row, Column, ER, EC);
}

void TXPTreeList::DoChangeNode(TTreeListNode* OldNode, TTreeListNode* Node) {
    // Skipped while UpdateAreaSelection moves the focus itself, and during a right click inside
    // the block, so that the block those two set up is not rebuilt here.
    if (!FIgnoreNodeChange && !FRightClickingInSelectionRectangle) {
        const int Focused = VisiblePositionOf(GetFocusedColumn());
        if (Node == nullptr) {
            RowSelectionFirst = RowSelectionLast = RowSelectionRef = -1;
        } else if (ShiftHeld()) {
            // Shift extends the row edge on the focused column's side: when the focused column is
            // the block's first column the first row moves, otherwise the last row moves.
            if (Focused == ColumnSelectionFirst)
                RowSelectionFirst = Node->Index();
            else
                RowSelectionLast = Node->Index();
        } else {
            // A plain move collapses the block to the new focused cell and makes it the new
            // anchor.
            RowSelectionRef = RowSelectionFirst = RowSelectionLast = Node->Index();
            ColumnSelectionFirst = ColumnSelectionLast = ColumnSelectionRef = Focused;
        }
        // Row-select mode always widens the block to every visible column, whichever branch ran
        // above.
        if (HasOption(aoRowSelect)) {
            ColumnSelectionFirst = 0;
            ColumnSelectionLast = VisibleColumnCount() - 1;
        }
        update();
    }
    TCustomTreeList::DoChangeNode(OldNode, Node);
}

void TXPTreeList::DoChangeColumn(TTreeListNode* Node, int Column) {
    if (!FRightClickingInSelectionRectangle) {
        const int Position = VisiblePositionOf(Column);
        const int RowIndex = Node != nullptr ? Node->Index() : -1;
        // Without Shift, during a Tab or Shift+Tab move, or with no visible column, the block
        // collapses to one cell and the node selection is cleared.
        if (!ShiftHeld() || FTabKeyDown || Position < 0) {
            ColumnSelectionFirst = ColumnSelectionLast = ColumnSelectionRef = Position;
            ClearSelection();
            RowSelectionFirst = RowSelectionLast = RowSelectionRef = RowIndex;
        } else if (ColumnSelectionRef < Position) {
            ColumnSelectionFirst = ColumnSelectionRef;
            ColumnSelectionLast = Position;
            RowSelectionFirst = RowSelectionRef;
            RowSelectionLast = RowIndex;
        } else {
            ColumnSelectionFirst = Position;
            ColumnSelectionLast = ColumnSelectionRef;
            RowSelectionFirst = RowIndex;
            RowSelectionLast = RowSelectionRef;
        }
        update();
    }
    TCustomTreeList::DoChangeColumn(Node, Column);
}

// ---------------------------------------------------------------------------------------------
// Editing

bool TXPTreeList::CanEditCell(const TTreeListColumn* Column, TTreeListNode* Node) {
    // Returns false on null arguments, on a read-only list or column, and when editing is switched
    // off.
    if (Column == nullptr || Node == nullptr || GetReadOnly() || Column->GetReadOnly() ||
        !HasOption(aoEditing))
        return false;
    bool Allow = true;
    // OnCanChangeCellContents takes precedence; OnEditing is asked only when it is not set.
    if (OnCanChangeCellContents)
        OnCanChangeCellContents(this, Node, Column->Index(), Allow);
    else if (OnEditing)
        OnEditing(this, Node, Allow);
    return Allow;
}

bool TXPTreeList::CanEditCell(int Column, int Row) { return CanEditCell(Columns(Column), Items(Row)); }

bool TXPTreeList::CanEditing(TTreeListNode* Node, int Column) {
    // Every way into an edit (click, typing, F2, Enter, Space on a check) asks both the
    // platform's OnEditing and OnCanChangeCellContents.
    bool Allow = TCustomTreeList::CanEditing(Node, Column);
    // The handler can still veto after the base allows the edit.
    if (Allow && OnCanChangeCellContents) OnCanChangeCellContents(this, Node, Column, Allow);
    // Records the focused column's text before the edit; DoEdited compares the result with it to
    // decide whether OnEditedAndChanged fires.
    if (Allow)
        ValueBeforeEdit =
            GetFocusedColumn() >= 0 && Node != nullptr ? Node->Strings(GetFocusedColumn()) : QString();
    return Allow;
}

void TXPTreeList::EditSelected() {
    TTreeListNode* Node = GetFocusedNode();
    // Needs a selection, a focused cell and edit permission.
    if (SelectedCount() == 0 || FocusedColumnObject() == nullptr || Node == nullptr) return;
    if (!CanEditCell(FocusedColumnObject(), Node)) return;
    // Tells DoEdited to copy the result to the whole selection. The flag is cleared again when no
    // editor opens, so a later single edit does not spread.
    EditingSelection = true;
    if (!ShowEditor()) EditingSelection = false;
}

void TXPTreeList::EditCell() {
    TTreeListNode* Node = GetFocusedNode();
    if (FocusedColumnObject() == nullptr || Node == nullptr) return;
    if (!CanEditCell(FocusedColumnObject(), Node)) return;
    EditingSelection = false;
    ShowEditor();
}

void TXPTreeList::DoEdited(TTreeListNode* Node) {
    const int Focused = GetFocusedColumn();
    // V is the focused cell's text at the end of the edit; it is the value copied to the
    // selection.
    const QString V = Focused >= 0 ? Node->Strings(Focused) : QString();
    // Batches the copies, which also suspends automatic re-sorting (see BeginChanges) while rows
    // are changed.
    BeginChanges();
    // The copy happens only when the edit really modified the text.
    if (EditingSelection && EndingEditModified()) {
        TRowList& Rows = GetOrderedSelectedRows();
        // The loop walks a copy of the selected rows taken before any cell changes.
        const std::vector<TTreeListNode*> List = Rows.Items();
        for (int I = 0; I < SelectedColumnCount(); ++I) {
            TTreeListColumn* C = SelectedColumns(I);
            if (C == nullptr) continue;
            for (TTreeListNode* Row : List) {
                // Each target cell is checked on its own, so read-only columns and vetoed cells
                // keep their text.
                if (CanEditCell(C, Row)) Row->SetStrings(C->Index(), V);
            }
        }
    }
    EndChanges();
    EditingSelection = false;
    TCustomTreeList::DoEdited(Node);
    // Read after the base handler runs, so OnEditedAndChanged fires only when the final text
    // differs from the text recorded in CanEditing.
    ValueAfterEdit = Focused >= 0 ? Node->Strings(Focused) : QString();
    if (ValueAfterEdit != ValueBeforeEdit && OnEditedAndChanged) OnEditedAndChanged(this, Node);
    ValueBeforeEdit.clear();
    ValueAfterEdit.clear();
}

void TXPTreeList::DoEditCancelled(TTreeListNode* Node) {
    // A cancelled edit clears the multi-cell flag and the recorded values without firing any
    // event.
    EditingSelection = false;
    ValueBeforeEdit.clear();
    ValueAfterEdit.clear();
    TCustomTreeList::DoEditCancelled(Node);
}

void TXPTreeList::BeginChanges() {
    // Nested calls are counted; only the outermost begins the update and suspends
    // aoAutoSortRefresh, remembering whether it was set.
    if (FChangesCount++ > 0) return;
    BeginUpdate();
    FWasAutoSortRefresh = (GetOptionsEx() & aoAutoSortRefresh) != 0;
    SetOptionsEx(GetOptionsEx() & ~aoAutoSortRefresh);
}

void TXPTreeList::EndChanges() {
    // An extra End at zero is ignored. Only the End that balances the outermost Begin restores
    // aoAutoSortRefresh (only if it was set before) and ends the update.
    if (FChangesCount <= 0 || --FChangesCount > 0) return;
    if (FWasAutoSortRefresh) SetOptionsEx(GetOptionsEx() | aoAutoSortRefresh);
    EndUpdate();
}

void TXPTreeList::RunPopupMenu() {
    // Opens the menu at the pointer; without a PopupMenu nothing happens.
    if (PopupMenu != nullptr) PopupMenu->popup(QCursor::pos());
}

void TXPTreeList::contextMenuEvent(QContextMenuEvent* Event) {
    if (PopupMenu == nullptr) {
        // Ignoring the event lets it pass on to the parent widget.
        Event->ignore();
        return;
    }
    PopupMenu->popup(Event->globalPos());
    Event->accept();
}

void TXPTreeList::DoDeletion(TTreeListNode* Node) {
    // Deleting the drag's anchor node ends the area drag, so no later move uses the deleted node.
    if (Node == StartingAreaSelectNode) {
        StartingAreaSelectNode = nullptr;
        SelectingArea = false;
    }
    TCustomTreeList::DoDeletion(Node);
}

// ---------------------------------------------------------------------------------------------
// Keys

bool TXPTreeList::IsStandardClipboardKey(int Key, TShiftState Shift, bool Editing) {
    // A modifier key on its own, or any key while a cell is being edited, is never a clipboard
    // key.
    if (Key == VK_SHIFT || Key == VK_CONTROL || Key == VK_MENU || Editing) return false;
    if (Key == VK_DELETE) return true;
    // Shift+Insert and Ctrl+Insert count; Delete counts with any modifiers.
    if (Key == VK_INSERT && (Shift & (ssShift | ssCtrl))) return true;
    return IsCtrlLetter('C', Key, Shift) || IsCtrlLetter('X', Key, Shift) || IsCtrlLetter('V', Key, Shift);
}

bool TXPTreeList::KeyFilter(int Key, TShiftState Shift) {
    // The form decides what the clipboard keys do.
    return !IsStandardClipboardKey(Key, Shift, Editing());
}

void TXPTreeList::keyPressEvent(QKeyEvent* Event) {
    const bool Tab = Event->key() == Qt::Key_Tab || Event->key() == Qt::Key_Backtab;
    // Set only while the base handles the key, so a column change caused by Tab or Shift+Tab
    // collapses the block even though Shift is held.
    FTabKeyDown = Tab;
    TCustomTreeList::keyPressEvent(Event);
    FTabKeyDown = false;
}

// ---------------------------------------------------------------------------------------------
// Mouse area selection

bool TXPTreeList::IsCellHit(const TTreeListHitInfo& Hit) const {
    // A cell hit needs a node, a column, and a hit on its label or icon.
    return Hit.Node != nullptr && Hit.Column >= 0 && (Hit.Kind == htLabel || Hit.Kind == htIcon);
}

void TXPTreeList::mousePressEvent(QMouseEvent* Event) {
    const QPoint P = Event->position().toPoint();
    FLastMouseGlobal = Event->globalPosition().toPoint();
    const TTreeListHitInfo Hit = GetHitInfo(P);
    const Qt::KeyboardModifiers Mods = Event->modifiers();
    // A plain left click on a cell starts an area drag. Shift and Ctrl clicks keep the base
    // control's own selection behaviour.
    if (Event->button() == Qt::LeftButton && IsCellHit(Hit) &&
        !(Mods & (Qt::ShiftModifier | Qt::ControlModifier)) && !DisableAreaSelect) {
        SelectingArea = true;
        StartingAreaSelectColumn = VisiblePositionOf(Hit.Column);
        StartingAreaSelectNode = Hit.Node;
        SetSelectionAnchor(Hit.Node);
    }
    // A right click on a selected node inside the block sets the flag for the duration of the base
    // handling, so the focus changes it causes leave the block as it is.
    if (Event->button() == Qt::RightButton && Hit.Node != nullptr && Hit.Node->GetSelected()) {
        const int Position = VisiblePositionOf(Hit.Column);
        FRightClickingInSelectionRectangle =
            Position >= ColumnSelectionFirst && Position <= ColumnSelectionLast && Position >= 0;
    }
    // True when the click lands again on the focused cell; a finished area drag clears it on
    // release.
    FSameNodeClicked =
        Hit.Node != nullptr && Hit.Node == GetFocusedNode() && Hit.Column == GetFocusedColumn();
    TCustomTreeList::mousePressEvent(Event);
    // A drag keeps the selection it makes: the release must not reduce it to the focused row.
    if (SelectingArea) ClearFlagSelect();
    FRightClickingInSelectionRectangle = false;
}

void TXPTreeList::mouseMoveEvent(QMouseEvent* Event) {
    // Kept for AutoPanStep, which also runs from the timer without a new mouse event.
    FLastMouseGlobal = Event->globalPosition().toPoint();
    if (!SelectingArea) {
        TCustomTreeList::mouseMoveEvent(Event);
        return;
    }
    const QPoint P = Event->position().toPoint();
    // During a drag the base handler is not called; the selection follows the pointer, and the
    // list pans when the pointer is outside.
    UpdateAreaSelection(P.x(), P.y());
    AutoPanStep();
}

void TXPTreeList::mouseReleaseEvent(QMouseEvent* Event) {
    FLastMouseGlobal = Event->globalPosition().toPoint();
    if (!SelectingArea) {
        TCustomTreeList::mouseReleaseEvent(Event);
        return;
    }
    const QPoint P = Event->position().toPoint();
    StopAutoPan();
    UpdateAreaSelection(P.x(), P.y());
    SelectingArea = false;
    // A release after a real area drag skips the base release handling but still raises OnMouseUp.
    // A release on the anchor cell, or outside any cell, goes to the base.
    FSameNodeClicked = FSameNodeClicked && !AreaSelected;
    if (AreaSelected) {
        if (OnMouseUp)
            OnMouseUp(this, mbLeft, ShiftStateFromQt(Event->modifiers(), Event->buttons()), P.x(), P.y());
        return;
    }
    TCustomTreeList::mouseReleaseEvent(Event);
}

void TXPTreeList::UpdateAreaSelection(int X, int Y) {
    // Cleared first, so a pointer outside any cell counts as no area and leaves the previous
    // selection in place.
    AreaSelected = false;
    const TTreeListHitInfo Hit = GetHitInfo(QPoint(X, Y));
    if (!IsCellHit(Hit) || StartingAreaSelectNode == nullptr) return;
    const int R = Hit.Node->Index();
    const int C = VisiblePositionOf(Hit.Column);
    const int StartRow = StartingAreaSelectNode->Index();
    FIgnoreNodeChange = true;
    const bool Multi = HasOption(aoMultiSelect);
    if (Multi) BeginUpdate();
    BeginSelection();
    // Selects exactly the rows between anchor and pointer, inclusive, and unselects the rest:
    // anchor row 3 and pointer row 7 give rows 3..7. Only nodes whose state differs are touched.
    for (int I = 0; I < Count(); ++I) {
        const bool Wanted = I >= std::min(StartRow, R) && I <= std::max(StartRow, R);
        if (Items(I)->GetSelected() != Wanted) Items(I)->SetSelected(Wanted);
    }
    EndSelection();
    // Rows are paired with the column direction, as in DoChangeColumn. Anchor (row 3, column 2)
    // and pointer (row 7, column 0) give First row 7, Last row 3 and columns 0..2.
    if (C < StartingAreaSelectColumn) {
        RowSelectionFirst = R;
        RowSelectionLast = StartRow;
    } else {
        RowSelectionFirst = StartRow;
        RowSelectionLast = R;
    }
    ColumnSelectionFirst = std::min(C, StartingAreaSelectColumn);
    ColumnSelectionLast = std::max(C, StartingAreaSelectColumn);
    ColumnSelectionRef = StartingAreaSelectColumn;
    // True once the pointer has left the anchor cell.
    AreaSelected = !(C == StartingAreaSelectColumn && R == StartRow);
    update();
    // Runs while FIgnoreNodeChange is still set, so DoChangeNode does not collapse the block just
    // built.
    SetFocusedNode(Hit.Node);
    if (Multi) EndUpdate();
    FIgnoreNodeChange = false;
}

void TXPTreeList::AutoPanStep() {
    // The widget's rectangle in global coordinates, to compare with the stored global pointer
    // position; right() and bottom() are the last pixels inside.
    const QRect R(mapToGlobal(QPoint(0, 0)), size());
    const QPoint C = FLastMouseGlobal;
    int Distance = 0, Vertical = 0, Horizontal = 0;
    // Horizontal overshoot is checked first, so each step pans in only one direction.
    if (C.x() < R.left()) {
        Distance = R.left() - C.x();
        Horizontal = -1;
    } else if (C.x() > R.right()) {
        Distance = C.x() - R.right();
        Horizontal = 1;
    } else if (C.y() < R.top()) {
        Distance = R.top() - C.y();
        Vertical = -1;
    } else if (C.y() > R.bottom()) {
        Distance = C.y() - R.bottom();
        Vertical = 1;
    } else {
        StopAutoPan();
        return;
    }
    // The further out the pointer, the faster the pan: 10 px out gives 50, so the next step comes
    // in 150 ms; 40 px or more gives 200, so the next step comes at once.
    Distance = std::min(Distance * 5, 200);
    ScrollLines(Vertical, Horizontal);
    FAutoPanTimer->start(200 - Distance);
}

void TXPTreeList::StopAutoPan() {
    if (FAutoPanTimer != nullptr) FAutoPanTimer->stop();
}

// ---------------------------------------------------------------------------------------------
// Painting

void TXPTreeList::PrepareCellDraw(TTreeListCellDraw& Cell) {
    TCustomTreeList::PrepareCellDraw(Cell);
    // The base colours are set first; the rest only applies to node cells.
    if (Cell.Node == nullptr) return;
    const bool S = Cell.Node->GetSelected();
    const int Position = VisiblePositionOf(Cell.Column);
    const bool K = Position >= 0 && Position >= ColumnSelectionFirst && Position <= ColumnSelectionLast;
    // Every non-default style first drops the base selection colours, going back to the window
    // colours (or the widget's own colour with UseLocalColor).
    if (FSelectionDrawStyle != sdsDefault) {
        Cell.Color = UseLocalColor ? GetColor() : clWindow;
        Cell.FontColor = clWindowText;
    }
    // Odd absolute rows (1, 3, 5...) get the stripe colour. The selection colours below are set
    // after it, so they win.
    if (FShowOddRowColor && Cell.Node->AbsoluteIndex() % 2 == 1) Cell.Color = FOddRowColor;
    // When only the selected columns are drawn, no selection colouring is applied.
    if (FDrawOnlySelectedColumns) return;
    switch (FSelectionDrawStyle) {
        case sdsCellsOnly:
            // Only cells that are in a selected row and in a selected column are highlighted.
            if (S && K) {
                Cell.FontColor = clHighlightText;
                Cell.Color = clHighlight;
            }
            break;
        case sdsRowColumn: {
            // The block is the column rectangle or the reading-order range, depending on
            // FRectangularSelection. Cells sharing only the row or only the column get a light
            // tint, the widget colour scaled to 91% or a fixed grey.
            const bool InBlock =
                S && (FRectangularSelection ? K : IsInStreamSelection(Cell.Node->Index(), Position));
            if (InBlock) {
                Cell.FontColor = clHighlightText;
                Cell.Color = clHotLight;
            } else if (S || K) {
                Cell.Color = UseLocalColor ? ScaleColor(GetColor(), 0.91) : 0xE8E8E8;
            }
            break;
        }
        // Spreadsheet style colours nothing here; PaintOverlay draws an outline instead.
        case sdsSpreadsheet:
        case sdsDefault:
            break;
    }
}

std::vector<TTreeListColumn*> TXPTreeList::LayoutColumns() const {
    std::vector<TTreeListColumn*> All = TCustomTreeList::LayoutColumns();
    // Without the option, or without a block, every column is laid out.
    if (!FDrawOnlySelectedColumns || SelectedColumnCount() == 0) return All;
    std::vector<TTreeListColumn*> Block;
    for (int Position = ColumnSelectionFirst; Position <= ColumnSelectionLast; ++Position) {
        // Positions outside the visible columns are skipped, so a block of positions 1..2 out of
        // five columns lays out two columns.
        if (Position >= 0 && Position < static_cast<int>(All.size()))
            Block.push_back(All[static_cast<size_t>(Position)]);
    }
    return Block;
}

void TXPTreeList::PaintOverlay(QPainter& P) {
    // Draws the outline only in spreadsheet style, with both selected rows and a column block.
    if (FSelectionDrawStyle != sdsSpreadsheet || SelectedCount() == 0 || SelectedColumnCount() == 0) return;
    const std::vector<TTreeListNode*> Shown = VisibleNodes();
    if (Shown.empty() || VisibleColumnCount() == 0) return;
    const std::vector<TTreeListNode*> Rows = GetOrderedSelectedRows().Items();
    TTreeListNode* First = Rows.front();
    TTreeListNode* Last = Rows.back();
    // The first and last selected rows must both be visible.
    if (!First->IsVisible() || !Last->IsVisible()) return;
    const QRect Cells = CellsRect();
    const int Top = GetTopIndex();
    // Last row in sight: with 50 rows shown, top 10 and 20 visible rows, Bottom is 30.
    const int Bottom = std::min(static_cast<int>(Shown.size()), Top + VisibleRowCount() + 1) - 1;
    auto RowOf = [&Shown](const TTreeListNode* N) {
        // A node not among the shown rows gives Shown.size().
        return static_cast<int>(std::find(Shown.begin(), Shown.end(), N) - Shown.begin());
    };
    // Nothing is drawn when the whole selection lies above or below the rows in sight.
    if (RowOf(First) > Bottom || RowOf(Last) < Top) return;
    // The columns in sight.
    std::vector<int> InSight;
    for (int V = 0; V < VisibleColumnCount(); ++V) {
        // Measures each visible column on the top row in sight and keeps those that overlap the
        // cells area.
        const QRect R = GetCellRect(Shown[static_cast<size_t>(Top)], GetFocusedAbsoluteIndex(V));
        if (R.right() >= Cells.left() && R.left() <= Cells.right()) InSight.push_back(V);
    }
    if (InSight.empty() || ColumnSelectionFirst > InSight.back() || ColumnSelectionLast < InSight.front())
        return;
    // The middle column in sight and the middle row in sight serve as probes. The top and bottom
    // edges are measured on the first and last selected rows, and the left and right edges on the
    // block's first and last columns.
    const int MidColumn = GetFocusedAbsoluteIndex(InSight[InSight.size() / 2]);
    TTreeListNode* MidRow = Shown[static_cast<size_t>((Top + Bottom) / 2)];
    const QRect FirstCell = GetCellRect(First, MidColumn);
    const QRect LastCell = GetCellRect(Last, MidColumn);
    const QRect LeftCell = GetCellRect(MidRow, GetFocusedAbsoluteIndex(ColumnSelectionFirst));
    const QRect RightCell = GetCellRect(MidRow, GetFocusedAbsoluteIndex(ColumnSelectionLast));
    // An edge whose cell is out of sight falls a few pixels beyond the cells area; the clip below
    // cuts the frame off there.
    const int T = !FirstCell.isEmpty() && RowOf(First) >= Top ? FirstCell.top() - 2 : Cells.top() - 1;
    const int L =
        !LeftCell.isEmpty() && LeftCell.left() >= Cells.left() ? LeftCell.left() - 1 : Cells.left() - 2;
    const int R = !RightCell.isEmpty() && RightCell.right() <= Cells.right()
                      ? RightCell.left() + RightCell.width() - 1
                      : Cells.right() + 1 + 2;
    const int B = !LastCell.isEmpty() && RowOf(Last) <= Bottom ? LastCell.top() + LastCell.height()
                                                               : Cells.bottom() + 1 + 2;
    P.save();
    P.setClipRect(Cells.adjusted(-2, -2, 2, 2));
    // XOR with white inverts the pixels below, so the 3 px frame shows on any background.
    P.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen Pen(Qt::white, 3, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    P.setPen(Pen);
    P.setBrush(Qt::NoBrush);
    P.drawLine(R - 3, B, L - 1, B);
    P.drawLine(L, B - 1, L, T - 1);
    P.drawLine(L + 2, T, R + 2, T);
    P.drawLine(R, T + 2, R, B - 3);
    // Adds a small square on the bottom-right corner of the frame.
    P.drawRect(QRect(QPoint(R - 1, B - 1), QPoint(R + 1, B + 1)));
    P.restore();
}

}  // namespace tessaly
