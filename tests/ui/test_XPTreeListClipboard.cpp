#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>

#include "tests/ui/UiTestSupport.h"
#include "ui/XPTreeList.h"

namespace tessaly {
namespace {

// A grid of three columns and six rows ("r<row>c<col>"); the Yes/No question and the save dialog
// are fakes that record what they were asked.
class GridClipboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        SavedQuestion = YesNoQuestion();
        SavedChooser = SaveFileChooser();
        YesNoQuestion() = [this](const QString& Text) {
            Questions << Text;
            return Answer;
        };
        SaveFileChooser() = [this](const TSaveDialogRequest& Request) {
            LastRequest = Request;
            return ChosenFile;
        };
        Grid.resize(300, 200);
        for (const char* Caption : {"A", "B", "C"}) Grid.CreateColumn(Caption, 80);
        for (int R = 0; R < 6; ++R) {
            TTreeListNode* Node = Grid.Add();
            for (int C = 0; C < 3; ++C) Node->SetStrings(C, QString("r%1c%2").arg(R).arg(C));
        }
        QApplication::clipboard()->setText("untouched");
    }
    void TearDown() override {
        YesNoQuestion() = SavedQuestion;
        SaveFileChooser() = SavedChooser;
    }
    // Rows First .. Last (top-level indexes) times columns First .. Last (visible positions).
    void Block(int FirstRow, int LastRow, int FirstColumn, int LastColumn) {
        Grid.ClearSelection();
        for (int R = FirstRow; R <= LastRow; ++R) Grid.Items(R)->SetSelected(true);
        Grid.SetFocusedNode(Grid.Items(FirstRow));
        Grid.ColumnSelectionFirst = FirstColumn;
        Grid.ColumnSelectionLast = LastColumn;
    }
    QString Text(int Row, int Column) const { return Grid.Items(Row)->Strings(Column); }
    void Empty(std::initializer_list<std::pair<int, int>> Cells) {
        for (const auto& [R, C] : Cells) Grid.Items(R)->SetStrings(C, QString());
    }

    std::function<bool(const QString&)> SavedQuestion;
    std::function<QString(const TSaveDialogRequest&)> SavedChooser;
    TXPTreeList Grid;
    QStringList Questions;
    bool Answer = true;
    TSaveDialogRequest LastRequest;
    QString ChosenFile;
};

// Catches a copy with trailing tabs, without its picture, or a copy of nothing that touches the
// clipboard.
TEST_F(GridClipboardTest, CopyBlockAsTextAndPicture) {
    EXPECT_FALSE(Grid.CopyToClipboard());
    EXPECT_EQ(QApplication::clipboard()->text(), "untouched");
    Block(1, 2, 0, 2);
    EXPECT_TRUE(Grid.CopyToClipboard());
    const QMimeData* Data = QApplication::clipboard()->mimeData();
    EXPECT_EQ(Data->text(), "r1c0\tr1c1\tr1c2\r\nr2c0\tr2c1\tr2c2\r\n");
    ASSERT_TRUE(Data->hasImage());
    const QImage Picture = qvariant_cast<QImage>(Data->imageData());
    EXPECT_EQ(Picture.height(), Grid.HeaderHeight() + 2 * Grid.RowHeight());
    // Only the block's columns are pictured.
    Block(1, 1, 1, 1);
    Grid.CopyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), "r1c1\r\n");
    EXPECT_EQ(qvariant_cast<QImage>(QApplication::clipboard()->mimeData()->imageData()).width(),
              Grid.Columns(1)->DisplayWidth());
}

// Catches rows copied in selection order instead of tree order, and a parent row copied as cells.
TEST_F(GridClipboardTest, CopyInTreeOrderWithParents) {
    TTreeListNode* Child = Grid.Items(3)->AddChild();
    Child->SetTexts({"k0", "k1", "k2"});
    Grid.ClearSelection();
    Child->SetSelected(true);
    Grid.Items(1)->SetSelected(true);
    Grid.Items(3)->SetSelected(true);
    Grid.ColumnSelectionFirst = 1;
    Grid.ColumnSelectionLast = 2;
    Grid.CopyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), "r1c1\tr1c2\r\nr3c0\t\r\nk1\tk2\r\n");
}

// Catches the reading of clipboard lines and items: CR, LF or both end a line, a final line end
// adds none; each tab ends an item, the text after the last one only when not empty.
TEST(GridClipboardText, LinesAndItems) {
    EXPECT_EQ(TXPTreeList::SplitLines("a\r\nb\rc\nd\r\n"), QStringList({"a", "b", "c", "d"}));
    EXPECT_EQ(TXPTreeList::SplitLines("a\n\nb"), QStringList({"a", "", "b"}));
    const struct {
        const char* Line;
        QStringList Items;
    } Cases[] = {{"x\ty", {"x", "y"}}, {"x\t", {"x"}}, {"\t", {""}}, {"", {}}, {"\t\tz", {"", "", "z"}}};
    QStringList Items;
    for (const auto& C : Cases) {
        TXPTreeList::GetColumnItemsFromString(Items, C.Line);
        EXPECT_EQ(Items, C.Items) << C.Line;
    }
    QApplication::clipboard()->setText("a\tb\tc\r\nd\r\n");
    int R = 0, C = 0;
    EXPECT_TRUE(TXPTreeList::GetClipboardRowColumnCounts(R, C));
    EXPECT_EQ(R, 2);
    EXPECT_EQ(C, 3);
    QApplication::clipboard()->setText("\r\n\r\n");
    EXPECT_FALSE(TXPTreeList::GetClipboardRowColumnCounts(R, C));
    EXPECT_EQ(R, 2);
    EXPECT_EQ(C, 0);
}

// Catches the tiling of a paste: 1 x 1 into 4 x 2 fills all eight cells.
TEST_F(GridClipboardTest, PasteTilesWhenTheBlockIsAMultiple) {
    Block(1, 4, 0, 1);
    QApplication::clipboard()->setText("v\r\n");
    EXPECT_TRUE(Grid.PasteFromClipboard(false));
    for (int R = 1; R <= 4; ++R) {
        EXPECT_EQ(Text(R, 0), "v");
        EXPECT_EQ(Text(R, 1), "v");
        EXPECT_EQ(Text(R, 2), QString("r%1c2").arg(R));
    }
    EXPECT_EQ(Text(0, 0), "r0c0");
    EXPECT_EQ(Grid.ColumnSelectionFirst, 0);
    EXPECT_EQ(Grid.ColumnSelectionLast, 1);
}

// Catches a paste of 2 lines into 3 rows that tiles, or keeps the unpasted row selected.
TEST_F(GridClipboardTest, PasteOnceWhenNotAMultiple) {
    Block(1, 3, 1, 1);
    QApplication::clipboard()->setText("a\r\nb\r\n");
    EXPECT_TRUE(Grid.PasteFromClipboard(false));
    EXPECT_EQ(Text(1, 1), "a");
    EXPECT_EQ(Text(2, 1), "b");
    EXPECT_EQ(Text(3, 1), "r3c1");
    EXPECT_TRUE(Grid.Items(1)->GetSelected());
    EXPECT_TRUE(Grid.Items(2)->GetSelected());
    EXPECT_FALSE(Grid.Items(3)->GetSelected());
    EXPECT_EQ(Grid.GetSelectionAnchor(), Grid.Items(1));
}

// Catches lines that do not continue below the selected row, rows added for lines past the end,
// and a column range that does not follow the clipboard's width.
TEST_F(GridClipboardTest, PasteContinuesBelowAndDropsThePastEnd) {
    Block(4, 4, 1, 1);
    QApplication::clipboard()->setText("a\tA\r\nb\tB\r\nc\tC\r\n");
    EXPECT_TRUE(Grid.PasteFromClipboard(false));
    EXPECT_EQ(Text(4, 1), "a");
    EXPECT_EQ(Text(4, 2), "A");
    EXPECT_EQ(Text(5, 1), "b");
    EXPECT_EQ(Grid.Count(), 6);
    EXPECT_EQ(Grid.ColumnSelectionFirst, 1);
    EXPECT_EQ(Grid.ColumnSelectionLast, 2);
    EXPECT_EQ(Grid.SelectedCount(), 2);
}

// Catches a paste of empty lines that changes anything or fails.
TEST_F(GridClipboardTest, PasteOfEmptyLinesChangesNothing) {
    Block(1, 2, 0, 0);
    QApplication::clipboard()->setText("\r\n\r\n");
    EXPECT_TRUE(Grid.PasteFromClipboard(true));
    EXPECT_EQ(Text(1, 0), "r1c0");
    EXPECT_EQ(Grid.SelectedCount(), 2);
    EXPECT_TRUE(Questions.isEmpty());
}

// Catches the overwrite confirmation: none over empty cells; over a filled one its text, and No
// leaves everything as it was.
TEST_F(GridClipboardTest, PasteConfirmsOverwriting) {
    Empty({{1, 0}, {2, 0}});
    Block(1, 2, 0, 0);
    QApplication::clipboard()->setText("p\r\nq\r\n");
    EXPECT_TRUE(Grid.PasteFromClipboard(true));
    EXPECT_TRUE(Questions.isEmpty());
    EXPECT_EQ(Text(2, 0), "q");
    Answer = false;
    QApplication::clipboard()->setText("x\r\n");
    Block(3, 3, 0, 0);
    EXPECT_FALSE(Grid.PasteFromClipboard(true));
    EXPECT_EQ(Questions, QStringList({"Do you want to replace the contents of the destination cells"}));
    EXPECT_EQ(Text(3, 0), "r3c0");
    EXPECT_TRUE(Grid.Items(3)->GetSelected());
}

// Catches an overwrite count that skips the question: the count starts where the paste writes
// (the first selected row in tree order, not the first one selected) and at the visible
// position of the block (not the value index behind a hidden column).
TEST_F(GridClipboardTest, OverwriteCountIsExact) {
    Empty({{4, 0}, {4, 1}, {4, 2}});
    // Selected second in time, first in the tree: row 1 holds the only filled target cell.
    Grid.ClearSelection();
    Grid.Items(4)->SetSelected(true);
    Grid.Items(1)->SetSelected(true);
    Grid.SetFocusedNode(Grid.Items(4));
    Grid.ColumnSelectionFirst = 0;
    Grid.ColumnSelectionLast = 0;
    QApplication::clipboard()->setText("v\r\n");
    EXPECT_EQ(Grid.NonBlankPasteTargetCellCount(), 1);
    Answer = false;
    EXPECT_FALSE(Grid.PasteFromClipboard(true));
    EXPECT_EQ(Text(1, 0), "r1c0");
    // Behind a hidden first column the block's first position is column B.
    Grid.Columns(0)->SetVisible(false);
    Empty({{1, 0}});
    EXPECT_EQ(Grid.NonBlankPasteTargetCellCount(), 1);
    Empty({{1, 1}});
    EXPECT_EQ(Grid.NonBlankPasteTargetCellCount(), 0);
    // Cells the paste may not write are not counted, and not written.
    Grid.Columns(0)->SetVisible(true);
    Grid.Columns(0)->SetReadOnly(true);
    EXPECT_EQ(Grid.NonBlankPasteTargetCellCount(), 0);
    EXPECT_TRUE(Grid.PasteFromClipboard(true));
    EXPECT_EQ(Text(1, 0), "");
}

// Catches cells written past read-only columns, refused cells, or without the form's writer.
TEST_F(GridClipboardTest, PasteAsksEachCellAndTheWriter) {
    Grid.Columns(1)->SetReadOnly(true);
    Grid.OnCanChangeCellContents = [this](QObject*, TTreeListNode* Node, int Column, bool& Allow) {
        Allow = !(Node == Grid.Items(2) && Column == 2);
    };
    Block(1, 2, 0, 2);
    QApplication::clipboard()->setText("a\tb\tc\r\nd\te\tf\r\n");
    Grid.PasteFromClipboard(false);
    EXPECT_EQ(Grid.Items(1)->Texts(), QStringList({"a", "r1c1", "c"}));
    EXPECT_EQ(Grid.Items(2)->Texts(), QStringList({"d", "r2c1", "r2c2"}));
    QStringList Written;
    Grid.OnWriteCellData = [&Written](QObject*, TTreeListNode*, int Column, const QString& Data) {
        Written << QString("%1=%2").arg(Column).arg(Data);
    };
    Block(3, 3, 0, 0);
    QApplication::clipboard()->setText("x\r\n");
    Grid.PasteFromClipboard(false);
    EXPECT_EQ(Written, QStringList({"0=x"}));
    EXPECT_EQ(Text(3, 0), "r3c0");
    int Calls = 0;
    Grid.OnUpdateNodeFromColumnStrings = [&Calls](QObject*, TTreeListNode*, const QStringList& Items,
                                                  int Target) {
        ++Calls;
        EXPECT_EQ(Items, QStringList({"x"}));
        EXPECT_EQ(Target, 0);
    };
    Grid.PasteFromClipboard(false);
    EXPECT_EQ(Calls, 1);
}

// Catches a delete that clears refused or read-only cells, or clears after a No.
TEST_F(GridClipboardTest, DeleteAndCut) {
    Grid.Columns(2)->SetReadOnly(true);
    Block(0, 1, 1, 2);
    Answer = false;
    EXPECT_FALSE(Grid.DeleteSelected(true));
    EXPECT_EQ(Text(0, 1), "r0c1");
    Answer = true;
    EXPECT_TRUE(Grid.CutToClipboard(true));
    EXPECT_EQ(QApplication::clipboard()->text(), "r0c1\tr0c2\r\nr1c1\tr1c2\r\n");
    EXPECT_EQ(Text(0, 1), "");
    EXPECT_EQ(Text(1, 1), "");
    EXPECT_EQ(Text(0, 2), "r0c2");
    // Nothing left to overwrite: no question.
    Questions.clear();
    Block(0, 1, 1, 1);
    EXPECT_TRUE(Grid.DeleteSelected(true));
    EXPECT_TRUE(Questions.isEmpty());
}

// Catches block and grid cell access outside their ranges.
TEST_F(GridClipboardTest, CellAccess) {
    Block(2, 3, 1, 2);
    EXPECT_EQ(Grid.GetSelectedCellText(1, 1), "r3c2");
    EXPECT_EQ(Grid.GetSelectedCellText(2, 0), "");
    EXPECT_EQ(Grid.GetSelectedCellText(0, 2), "");
    Grid.SetSelectedCellText(0, 0, "s");
    Grid.SetSelectedCellText(5, 0, "t");
    EXPECT_EQ(Text(2, 1), "s");
    EXPECT_EQ(Grid.GetCellText(2, 5), "r5c2");
    EXPECT_EQ(Grid.GetCellText(3, 0), "");
    EXPECT_EQ(Grid.GetCellText(0, 6), "");
    Grid.SetCellText(0, 0, "w");
    Grid.SetCellText(0, 9, "w");
    EXPECT_EQ(Text(0, 0), "w");
    EXPECT_EQ(Grid.NonBlankSelectedCellCount(), 4);
    EXPECT_TRUE(Grid.CanCopyToClipboard());
    QApplication::clipboard()->setText("z");
    EXPECT_TRUE(Grid.CanPasteFromClipboard());
    Grid.ClearSelection();
    EXPECT_FALSE(Grid.CanCopyToClipboard());
}

// Catches the save dialog's settings, a cancelled dialog that writes, and SaveSelected without a
// selection not saving every row.
TEST_F(GridClipboardTest, SaveThroughTheDialog) {
    QTemporaryDir Dir;
    Grid.ClearSelection();
    Grid.SaveSelected();
    EXPECT_EQ(LastRequest.Title, "Save Grid Contents To File");
    EXPECT_EQ(LastRequest.DefaultExt, "txt");
    EXPECT_EQ(LastRequest.Filter, "Message list files (*.txt)|*.TXT|All files (*.*)|*.*|");
    EXPECT_EQ(LastRequest.FileName, "GridContents.Txt");
    EXPECT_EQ(LastRequest.InitialDir, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    ChosenFile = Dir.filePath("grid.txt");
    Grid.SaveSelected();
    QFile File(ChosenFile);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(File.readAll()).count('\n'), 2 + 6);
    File.close();
    Block(2, 2, 0, 0);
    Grid.SaveSelected();
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(File.readAll()), "A\tB\tC\n\nr2c0\tr2c1\tr2c2\n");
    File.close();
    QString Reported;
    const auto SavedReporter = GridErrorReporter();
    GridErrorReporter() = [&Reported](QWidget*, const QString& Text) { Reported = Text; };
    ChosenFile = Dir.filePath("missing/grid.txt");
    Grid.SaveAll();
    GridErrorReporter() = SavedReporter;
    EXPECT_TRUE(Reported.contains("missing/grid.txt"));
}

}  // namespace
}  // namespace tessaly
