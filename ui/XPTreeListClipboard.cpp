// The grid's block operations: cell access, copy (text and picture), cut, clear, paste with
// tiling, and saving to a text file.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <set>
#include <unordered_map>
#include <utility>

#include "ui/XPTreeList.h"

namespace tessaly {

namespace {

// Closes a change bracket whatever happens inside it.
struct TChangesScope {
    // Opens the change bracket when constructed, and the destructor closes it. An early return or
    // an exception inside DeleteSelected or PasteFromClipboard therefore still reaches EndChanges.
    // Copying is deleted so each bracket is closed exactly once.
    explicit TChangesScope(TXPTreeList* List) : FList(List) { List->BeginChanges(); }
    ~TChangesScope() { FList->EndChanges(); }
    TChangesScope(const TChangesScope&) = delete;
    TChangesScope& operator=(const TChangesScope&) = delete;
    TXPTreeList* FList;
};

// Gives the clipboard's text, or an empty string when the clipboard holds no data object or the
// object has no text.
QString ClipboardText() {
    const QMimeData* Data = QApplication::clipboard()->mimeData();
    return Data != nullptr && Data->hasText() ? Data->text() : QString();
}

bool ClipboardHasText() {
    const QMimeData* Data = QApplication::clipboard()->mimeData();
    return Data != nullptr && Data->hasText();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Rows and cells

TRowList& TXPTreeList::GetOrderedSelectedRows() {
    // The list is cleared and refilled on every call, so a reference kept from an earlier call
    // sees the new contents. The callers below copy Items() into a local vector before looping.
    FSelectedRows.Clear();
    if (SelectedCount() == 0) return FSelectedRows;
    std::unordered_map<const TTreeListNode*, int> Order;
    int N = 0;
    // Numbers every node in the walk from FirstNode through GetNext, so the sort puts the selected
    // rows in tree order rather than selection order. Example: nodes A, B, C are numbered 0, 1, 2,
    // and the selection C, A sorts to A, C.
    for (TTreeListNode* Node = FirstNode(); Node != nullptr; Node = GetNext(Node)) Order[Node] = N++;
    for (int I = 0; I < SelectedCount(); ++I) FSelectedRows.Add(SelectedItems(I));
    std::sort(FSelectedRows.Items().begin(), FSelectedRows.Items().end(),
              [&Order](const TTreeListNode* A, const TTreeListNode* B) { return Order[A] < Order[B]; });
    return FSelectedRows;
}

// Col goes through SelectedColumns to a column object, and Row through the freshly ordered
// selection to a node. The text is read at the column's absolute Index(). When either lookup gives
// null, the result is an empty string.
QString TXPTreeList::GetSelectedCellText(int Col, int Row) {
    const TTreeListColumn* C = SelectedColumns(Col);
    TTreeListNode* Node = GetOrderedSelectedRows().GetItem(Row);
    if (C == nullptr || Node == nullptr) return QString();
    return Node->Strings(C->Index());
}

void TXPTreeList::SetSelectedCellText(int Col, int Row, const QString& S) {
    const TTreeListColumn* C = SelectedColumns(Col);
    TTreeListNode* Node = GetOrderedSelectedRows().GetItem(Row);
    if (C == nullptr || Node == nullptr) return;
    Node->SetStrings(C->Index(), S);
}

// Col serves both to check that the column exists and as the string index into the node. Row is
// taken among the top-level rows through Items.
QString TXPTreeList::GetCellText(int Col, int Row) const {
    const TTreeListNode* Node = Items(Row);
    if (Columns(Col) == nullptr || Node == nullptr) return QString();
    return Node->Strings(Col);
}

void TXPTreeList::SetCellText(int Col, int Row, const QString& S) {
    TTreeListNode* Node = Items(Row);
    if (Columns(Col) == nullptr || Node == nullptr) return;
    Node->SetStrings(Col, S);
}

// Walks the block column by column, then row by row, counting cells whose text is not empty. A
// null column from SelectedColumns is skipped.
int TXPTreeList::NonBlankSelectedCellCount() {
    const std::vector<TTreeListNode*> Rows = GetOrderedSelectedRows().Items();
    int N = 0;
    for (int I = 0; I < SelectedColumnCount(); ++I) {
        const TTreeListColumn* C = SelectedColumns(I);
        if (C == nullptr) continue;
        for (const TTreeListNode* Row : Rows) {
            if (!Row->Strings(C->Index()).isEmpty()) ++N;
        }
    }
    return N;
}

bool TXPTreeList::ConfirmOverwriteCells() {
    return ConfirmYesNo(QStringLiteral("Do you want to replace the contents of the destination cells"));
}

// The product is 0 when either the selected row count or the selected column count is 0, so
// copying needs at least one of each.
bool TXPTreeList::CanCopyToClipboard() const { return SelectedCount() * SelectedColumnCount() > 0; }

// Pasting needs clipboard text with at least one line holding an item, and a non-empty block to
// receive it.
bool TXPTreeList::CanPasteFromClipboard() const {
    int R = 0, C = 0;
    return GetClipboardRowColumnCounts(R, C) && CanCopyToClipboard();
}

// ---------------------------------------------------------------------------------------------
// Clipboard text

QStringList TXPTreeList::SplitLines(const QString& Text) {
    QStringList Lines;
    QString Line;
    // Walks one character at a time. A CR directly followed by LF is taken as a single line end,
    // so "a\r\nb" gives a, b, while "a\r\rb" gives a, an empty line, b. Only a non-empty last line
    // is added, so "a\r\n" gives one line and "" gives none.
    for (int I = 0; I < Text.size(); ++I) {
        const QChar Ch = Text[I];
        if (Ch == QLatin1Char('\r') || Ch == QLatin1Char('\n')) {
            Lines << Line;
            Line.clear();
            if (Ch == QLatin1Char('\r') && I + 1 < Text.size() && Text[I + 1] == QLatin1Char('\n')) ++I;
        } else {
            Line += Ch;
        }
    }
    if (!Line.isEmpty()) Lines << Line;
    return Lines;
}

// Examples: "x\ty\t" gives x, y. "x\t\tz" gives x, an empty item, z. "\t" gives one empty item. An
// empty line gives no items.
void TXPTreeList::GetColumnItemsFromString(QStringList& ColumnItems, const QString& Data) {
    ColumnItems.clear();
    QString Item;
    for (const QChar Ch : Data) {
        if (Ch == QLatin1Char('\t')) {
            ColumnItems << Item;
            Item.clear();
        } else {
            Item += Ch;
        }
    }
    if (!Item.isEmpty()) ColumnItems << Item;
}

// Both counts are zeroed first, so a false return leaves them 0. The row count is the number of
// lines. The column count is the item count of the widest line, so ragged lines are measured by
// their longest.
bool TXPTreeList::GetClipboardRowColumnCounts(int& RowCount, int& ColCount) {
    RowCount = 0;
    ColCount = 0;
    if (!ClipboardHasText()) return false;
    const QStringList Lines = SplitLines(ClipboardText());
    RowCount = static_cast<int>(Lines.size());
    QStringList Items;
    for (const QString& Line : Lines) {
        GetColumnItemsFromString(Items, Line);
        ColCount = std::max(ColCount, static_cast<int>(Items.size()));
    }
    // Text that is only a line break, "\r\n", splits into one empty line with no items, so the
    // result is false.
    return RowCount > 0 && ColCount > 0;
}

// ---------------------------------------------------------------------------------------------
// Copy, cut, clear

bool TXPTreeList::CopyToClipboard() {
    // A row with children is copied as its first string followed by one tab, whatever columns are
    // selected. Every other row gives the selected columns' strings separated by tabs.
    const std::vector<TTreeListNode*> Rows = GetOrderedSelectedRows().Items();
    QStringList Lines;
    for (const TTreeListNode* Row : Rows) {
        if (Row->HasChildren()) {
            Lines << Row->Strings(0) + QLatin1Char('\t');
            continue;
        }
        QString Line;
        const int M = SelectedColumnCount();
        for (int I = 0; I < M; ++I) {
            const TTreeListColumn* C = SelectedColumns(I);
            if (C == nullptr) continue;
            Line += Row->Strings(C->Index());
            // The tab is added after every position except the last, even one whose column was
            // null, so each such line holds M - 1 tabs.
            if (I < M - 1) Line += QLatin1Char('\t');
        }
        Lines << Line;
    }
    // With no selected rows the clipboard is not touched and false is returned.
    if (Lines.isEmpty()) return false;
    auto* Data = new QMimeData;
    // Every line, the last included, ends in CR LF.
    Data->setText(Lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    // The top row and horizontal offset are taken before RenderRows and restored after it, so the
    // view is left where it was.
    TTreeListNode* Top = GetTopVisibleNode();
    const int Left = GetLeftCoord();
    // While this flag is on, the picture holds only the block's columns. It is reset on both the
    // normal and the exception path. On an exception the data object, not yet handed to the
    // clipboard, is deleted before rethrowing.
    FDrawOnlySelectedColumns = true;
    try {
        Data->setImageData(RenderRows(Rows));
    } catch (...) {
        FDrawOnlySelectedColumns = false;
        delete Data;
        throw;
    }
    FDrawOnlySelectedColumns = false;
    SetTopVisibleNode(Top);
    SetLeftCoord(Left);
    UpdateScrollBars();
    // The clipboard takes the data object. The result tells whether the clipboard now holds text.
    QApplication::clipboard()->setMimeData(Data);
    return ClipboardHasText();
}

void TXPTreeList::CopyTreeListToClipboard(bool OnlySelection) {
    if (OnlySelection)
        CopyToClipboard();
    else
        CopyAllToClipboard();
}

// The copy's result is not checked. The clear always runs, and its result is returned: false when
// the user answers No to the overwrite question.
bool TXPTreeList::CutToClipboard(bool ConfirmOverwrite) {
    CopyToClipboard();
    return DeleteSelected(ConfirmOverwrite);
}

bool TXPTreeList::DeleteSelected(bool ConfirmOverwrite) {
    // The question is asked only when ConfirmOverwrite is set and at least one block cell is
    // non-empty. A No changes nothing and returns false.
    if (ConfirmOverwrite && NonBlankSelectedCellCount() > 0 && !ConfirmOverwriteCells()) return false;
    TChangesScope Changes(this);
    const std::vector<TTreeListNode*> Rows = GetOrderedSelectedRows().Items();
    for (int I = 0; I < SelectedColumnCount(); ++I) {
        const TTreeListColumn* C = SelectedColumns(I);
        if (C == nullptr) continue;
        for (TTreeListNode* Row : Rows) {
            // Each row answers for its own cells.
            if (CanEditCell(C, Row)) Row->SetStrings(C->Index(), QString());
        }
    }
    // Cells that CanEditCell refuses keep their text, and true is returned even when no cell was
    // cleared.
    return true;
}

// ---------------------------------------------------------------------------------------------
// Paste

std::vector<TXPTreeList::TPasteTarget> TXPTreeList::PlanPaste(int LineCount, int ColCount, int& P0,
                                                              int& ColumnRepeat) {
    // Here N is the selected row count, M the selected column count, R the clipboard line count
    // and C the widest line. R and C must not be 0. Examples: N = 6 with R = 2 gives RowRepeat 3,
    // and N = 5 with R = 2 gives 1. With no selected rows, RowRepeat is 0 and no targets are
    // planned.
    const std::vector<TTreeListNode*> Rows = GetOrderedSelectedRows().Items();
    const int N = static_cast<int>(Rows.size());
    const int M = SelectedColumnCount();
    const int R = LineCount, C = ColCount;
    // The clipboard block is tiled when the selection is an exact multiple of it.
    const int RowRepeat = N % R == 0 ? N / R : 1;
    // Example: M = 4 with C = 2 gives 2 tiles across, and M = 3 with C = 2 gives 1. With M = 0 the
    // result is 0, so no cell is written.
    ColumnRepeat = M % C == 0 ? M / C : 1;
    // The first pasted column is the block's first visible position. Without a block it is the
    // focused column's visible position.
    P0 = ColumnSelectionFirst >= 0 ? ColumnSelectionFirst : VisiblePositionOf(GetFocusedColumn());
    const TTreeListNode* Focused = GetFocusedNode();
    // Row indexes are counted among the focused node's siblings, or among the top-level rows when
    // it has no parent, so every target lies under the focused node's parent.
    const TTreeListNode* Parent = Focused != nullptr ? Focused->Parent() : nullptr;
    const int SiblingCount = Parent != nullptr ? Parent->Count() : Count();
    std::vector<TPasteTarget> Targets;
    int I = -1;
    for (int T = 0; T < RowRepeat; ++T) {
        for (int J = 0; J < R; ++J) {
            const int K = T * R + J;
            // Past the selected rows the lines go on below the last one.
            I = K < N ? Rows[static_cast<size_t>(K)]->Index() : I + 1;
            if (I < 0 || I >= SiblingCount) continue;
            TTreeListNode* Target = Parent != nullptr ? Parent->Items(I) : Items(I);
            Targets.push_back(TPasteTarget{Target, J, P0, J == 0});
        }
    }
    return Targets;
}

// Replays PlanPaste and the column walk of PasteRowDataIntoNode without writing anything. Each
// node and absolute column pair is counted once through the set, even when tiles reach the same
// cell twice. It gives 0 when the clipboard has no countable lines.
int TXPTreeList::NonBlankPasteTargetCellCount() {
    int R = 0, C = 0;
    if (!GetClipboardRowColumnCounts(R, C)) return 0;
    const QStringList Lines = SplitLines(ClipboardText());
    int P0 = 0, CR = 0;
    const std::vector<TPasteTarget> Targets = PlanPaste(R, C, P0, CR);
    std::set<std::pair<const TTreeListNode*, int>> Counted;
    QStringList Items;
    for (const TPasteTarget& Target : Targets) {
        GetColumnItemsFromString(Items, Lines[Target.Line]);
        for (int Repeat = 0; Repeat < CR; ++Repeat) {
            for (int N = 0; N < Items.size(); ++N) {
                const TTreeListColumn* Column = VisibleColumns(P0 + Repeat * C + N);
                if (Column == nullptr) continue;
                // With its own handler the form writes the cells; every one reached counts.
                if (!OnUpdateNodeFromColumnStrings && !CanEditCell(Column, Target.Node)) continue;
                if (Target.Node->Strings(Column->Index()).isEmpty()) continue;
                Counted.insert({Target.Node, Column->Index()});
            }
        }
    }
    return static_cast<int>(Counted.size());
}

bool TXPTreeList::PasteFromClipboard(bool ConfirmOverwrite) {
    // False comes back only for no clipboard text, an empty tree or a declined overwrite. Once the
    // change bracket is open, the result is true.
    if (!ClipboardHasText() || Count() == 0) return false;
    if (ConfirmOverwrite && NonBlankPasteTargetCellCount() > 0 && !ConfirmOverwriteCells()) return false;
    TChangesScope Changes(this);
    // TSortingEnd ends sorting and asks for a repaint on every way out, including the early return
    // below. The locals unwind in reverse order: the column range is set first, then sorting ends,
    // and EndChanges runs last.
    BeginSorting();
    struct TSortingEnd {
        TXPTreeList* List;
        ~TSortingEnd() {
            List->EndSorting();
            List->update();
        }
    } SortingEnd{this};
    const QStringList Lines = SplitLines(ClipboardText());
    int R = 0, C = 0;
    // Text whose lines hold no items ends here with true and no cell changed.
    if (!GetClipboardRowColumnCounts(R, C)) return true;
    int P0 = 0, CR = 0;
    const std::vector<TPasteTarget> Targets = PlanPaste(R, C, P0, CR);
    // The new column range holds whatever happens below.
    struct TRangeEnd {
        TXPTreeList* List;
        int P0, Width;
        ~TRangeEnd() {
            List->ColumnSelectionFirst = P0;
            List->ColumnSelectionLast = P0 + Width - 1;
            List->ColumnSelectionRef = P0;
        }
    } RangeEnd{this, P0, C * CR};
    BeginSelection();
    // The row selection is replaced by the pasted rows: each target row is selected as its line is
    // written.
    ClearSelection();
    QStringList Items;
    for (const TPasteTarget& Target : Targets) {
        Target.Node->SetSelected(true);
        if (Target.Anchor) SetSelectionAnchor(Target.Node);
        GetColumnItemsFromString(Items, Lines[Target.Line]);
        // Each tile across starts C visible positions after the previous one and repeats the same
        // line's items.
        for (int Repeat = 0; Repeat < CR; ++Repeat) PasteRowDataIntoNode(Target.Node, Items, P0 + Repeat * C);
    }
    EndSelection();
    return true;
}

void TXPTreeList::PasteRowDataIntoNode(TTreeListNode* Node, const QStringList& ColumnItems,
                                       int TargetColumnVisibleIndex) {
    // A set OnUpdateNodeFromColumnStrings takes the whole row, with no CanEditCell check here.
    if (OnUpdateNodeFromColumnStrings) {
        OnUpdateNodeFromColumnStrings(this, Node, ColumnItems, TargetColumnVisibleIndex);
        return;
    }
    // Item N goes to the visible column at TargetColumnVisibleIndex + N. Positions past the last
    // column and cells that CanEditCell refuses are skipped. Each item is written through
    // OnWriteCellData when it is set, and straight into the node otherwise.
    for (int N = 0; N < ColumnItems.size(); ++N) {
        const TTreeListColumn* Column = VisibleColumns(TargetColumnVisibleIndex + N);
        if (Column == nullptr || !CanEditCell(Column, Node)) continue;
        if (OnWriteCellData)
            OnWriteCellData(this, Node, Column->Index(), ColumnItems[N]);
        else
            Node->SetStrings(Column->Index(), ColumnItems[N]);
    }
}

// ---------------------------------------------------------------------------------------------
// Saving

void TXPTreeList::SaveGeneric(bool SelectedItemsOnly) {
    // Builds the dialog request and hands it to the replaceable chooser. When no chooser is set or
    // the answer is empty, nothing is saved.
    TSaveDialogRequest Request;
    Request.Owner = window();
    Request.Title = QStringLiteral("Save Grid Contents To File");
    Request.DefaultExt = QStringLiteral("txt");
    Request.Filter = QStringLiteral("Message list files (*.txt)|*.TXT|All files (*.*)|*.*|");
    Request.FileName = QStringLiteral("GridContents.Txt");
    Request.InitialDir = GetSpecialFolderPath(QStandardPaths::DocumentsLocation);
    const QString FileName = SaveFileChooser() ? SaveFileChooser()(Request) : QString();
    if (FileName.isEmpty()) return;
    try {
        // A request for only the selection falls back to the whole grid when no row is selected.
        SaveToFile(FileName, SelectedItemsOnly && SelectedCount() > 0);
    } catch (const std::exception& Error) {
        // A std::exception from SaveToFile reaches the reporter, when one is set, as its what()
        // text. Other exceptions pass on to the caller.
        if (GridErrorReporter()) GridErrorReporter()(window(), QString::fromStdString(Error.what()));
    }
}

}  // namespace tessaly
