#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include "support/Waits.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/XPButton.h"
#include "ui/XPLists.h"
#include "ui/XPTreeList.h"

namespace tessaly {
namespace {

using test::cGuard;

// A grid of four columns and Rows rows ("r<row>c<col>") on a shown, active form.
class GridTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form.resize(420, 320);
        Grid = new TXPTreeList(&Form);
        Grid->setGeometry(10, 10, 320, 200);
        for (const char* Caption : {"A", "B", "C", "D"}) Grid->CreateColumn(Caption, 70);
        Fill(8);
        Grid->OnMouseUp = [this](QObject*, TMouseButton, TShiftState, int, int) { ++MouseUps; };
        Grid->OnClick = [this](QObject*) { ++Clicks; };
        Form.show();
        Form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form, cGuard));
        Grid->setFocus();
    }
    void Fill(int Rows) {
        for (int R = 0; R < Rows; ++R) {
            TTreeListNode* Node = Grid->Add();
            for (int C = 0; C < 4; ++C) Node->SetStrings(C, QString("r%1c%2").arg(R).arg(C));
        }
    }
    QPoint Cell(int Row, int Column) const { return Grid->GetCellRect(Grid->Items(Row), Column).center(); }
    std::vector<int> SelectedRows() const {
        std::vector<int> Rows;
        for (int I = 0; I < Grid->Count(); ++I) {
            if (Grid->Items(I)->GetSelected()) Rows.push_back(I);
        }
        return Rows;
    }
    void ExpectBlock(int FirstColumn, int LastColumn, int FirstRow, int LastRow,
                     const std::vector<int>& Rows) {
        EXPECT_EQ(Grid->ColumnSelectionFirst, FirstColumn);
        EXPECT_EQ(Grid->ColumnSelectionLast, LastColumn);
        EXPECT_EQ(Grid->RowSelectionFirst, FirstRow);
        EXPECT_EQ(Grid->RowSelectionLast, LastRow);
        EXPECT_EQ(SelectedRows(), Rows);
    }

    QWidget Form;
    TXPTreeList* Grid = nullptr;
    int MouseUps = 0, Clicks = 0;
};

// Catches a click that does not make its cell the whole block (one column, its row, the anchor).
TEST_F(GridTest, ClickMakesCellTheBlock) {
    QTest::mouseClick(Grid, Qt::LeftButton, {}, Cell(2, 1));
    ExpectBlock(1, 1, 2, 2, {2});
    EXPECT_EQ(Grid->ColumnSelectionRef, 1);
    EXPECT_EQ(Grid->RowSelectionRef, 2);
    EXPECT_EQ(Grid->GetFocusedNode(), Grid->Items(2));
    EXPECT_EQ(Grid->GetFocusedColumn(), 1);
    EXPECT_EQ(Clicks, 1);
}

// Catches Shift+click left of the anchor not putting the anchor's column last, and rows that do
// not follow their corners.
TEST_F(GridTest, ShiftClickLeftOfAnchor) {
    QTest::mouseClick(Grid, Qt::LeftButton, {}, Cell(1, 2));
    QTest::mouseClick(Grid, Qt::LeftButton, Qt::ShiftModifier, Cell(3, 0));
    ExpectBlock(0, 2, 3, 1, {1, 2, 3});
    QTest::mouseClick(Grid, Qt::LeftButton, Qt::ShiftModifier, Cell(4, 3));
    ExpectBlock(2, 3, 1, 4, {1, 2, 3, 4});
}

// Catches a right click inside the block that reduces it to the clicked cell.
TEST_F(GridTest, RightClickKeepsTheBlock) {
    QTest::mouseClick(Grid, Qt::LeftButton, {}, Cell(1, 1));
    QTest::mouseClick(Grid, Qt::LeftButton, Qt::ShiftModifier, Cell(3, 2));
    QTest::mouseClick(Grid, Qt::RightButton, {}, Cell(2, 1));
    ExpectBlock(1, 2, 1, 3, {1, 2, 3});
    QTest::mouseClick(Grid, Qt::RightButton, {}, Cell(5, 3));
    ExpectBlock(3, 3, 5, 5, {5});
}

// Catches Shift+Tab extending the block instead of moving one column back.
TEST_F(GridTest, ShiftTabMovesWithoutExtending) {
    Grid->SetOptions(Grid->GetOptions() | aoTabThrough);
    QTest::mouseClick(Grid, Qt::LeftButton, {}, Cell(1, 2));
    QTest::keyClick(Grid, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Grid->GetFocusedColumn(), 1);
    ExpectBlock(1, 1, 1, 1, {1});
    QTest::keyClick(Grid, Qt::Key_Right, Qt::ShiftModifier);
    ExpectBlock(1, 2, 1, 1, {1});
}

// Catches a drag that selects the wrong rectangle, lets the platform's release run (a click) or
// counts a drag back to its start as an area.
TEST_F(GridTest, DragSelectsArea) {
    QTest::mousePress(Grid, Qt::LeftButton, {}, Cell(2, 1));
    QTest::mouseMove(Grid, Cell(4, 2));
    QTest::mouseMove(Grid, Cell(5, 3));
    EXPECT_TRUE(Grid->SelectingArea);
    QTest::mouseRelease(Grid, Qt::LeftButton, {}, Cell(5, 3));
    ExpectBlock(1, 3, 2, 5, {2, 3, 4, 5});
    EXPECT_TRUE(Grid->AreaSelected);
    EXPECT_EQ(MouseUps, 1);
    EXPECT_EQ(Clicks, 0);
    EXPECT_EQ(Grid->GetFocusedNode(), Grid->Items(5));
    QTest::mousePress(Grid, Qt::LeftButton, {}, Cell(6, 0));
    QTest::mouseMove(Grid, Cell(7, 0));
    QTest::mouseMove(Grid, Cell(6, 0));
    QTest::mouseRelease(Grid, Qt::LeftButton, {}, Cell(6, 0));
    EXPECT_FALSE(Grid->AreaSelected);
    EXPECT_EQ(Clicks, 1);
    ExpectBlock(0, 0, 6, 6, {6});
}

// Catches the auto-pan interval (200 - 5 x distance, at least 0), a missing line scroll, and a
// timer left running once the cursor is back.
TEST_F(GridTest, AutoPanSpeedsUpWithDistance) {
    Fill(40);
    QTest::mousePress(Grid, Qt::LeftButton, {}, Cell(0, 0));
    const int Below = Grid->height() - 1;
    QTest::mouseMove(Grid, QPoint(30, Below + 10));
    ASSERT_TRUE(Grid->AutoPanTimer()->isActive());
    EXPECT_EQ(Grid->AutoPanTimer()->interval(), 150);
    EXPECT_EQ(Grid->GetTopIndex(), 1);
    QTest::mouseMove(Grid, QPoint(30, Below + 40));
    EXPECT_EQ(Grid->AutoPanTimer()->interval(), 0);
    EXPECT_EQ(Grid->GetTopIndex(), 2);
    QTest::mouseMove(Grid, Cell(3, 0));
    EXPECT_FALSE(Grid->AutoPanTimer()->isActive());
    QTest::mouseRelease(Grid, Qt::LeftButton, {}, Cell(3, 0));
}

// Catches wrong block colours: with sdsRowColumn a 2 x 2 block shows highlight text on the
// hot-light colour and the rest of its rows and columns on $E8E8E8.
TEST_F(GridTest, RowColumnColours) {
    QTest::mouseClick(Grid, Qt::LeftButton, {}, Cell(1, 1));
    QTest::mouseClick(Grid, Qt::LeftButton, Qt::ShiftModifier, Cell(2, 2));
    const QImage Image = Grid->grab().toImage();
    auto Back = [&](int Row, int Column) {
        const QRect R = Grid->GetCellRect(Grid->Items(Row), Column);
        return FromQColor(Image.pixelColor(R.left() + 1, R.top() + 2));
    };
    const TColor Hot = ColorToRGB(clHotLight);
    EXPECT_EQ(Back(1, 1), Hot);
    EXPECT_EQ(Back(2, 2), Hot);
    EXPECT_EQ(Back(1, 0), 0xE8E8E8u);
    EXPECT_EQ(Back(2, 3), 0xE8E8E8u);
    EXPECT_EQ(Back(5, 1), 0xE8E8E8u);
    EXPECT_EQ(Back(5, 3), ColorToRGB(clWindow));
}

// Catches the reading-order block: from (column 2, row 1) to (column 1, row 3) it holds row 1
// from column 2, all of row 2 and row 3 up to column 1.
TEST_F(GridTest, ReadingOrderBlock) {
    Grid->SetRectangularSelection(false);
    QTest::mouseClick(Grid, Qt::LeftButton, {}, Cell(1, 2));
    QTest::mouseClick(Grid, Qt::LeftButton, Qt::ShiftModifier, Cell(3, 1));
    ExpectBlock(1, 2, 3, 1, {1, 2, 3});
    const bool Expected[3][4] = {
        {false, false, true, true}, {true, true, true, true}, {true, true, false, false}};
    for (int R = 0; R < 3; ++R) {
        for (int C = 0; C < 4; ++C)
            EXPECT_EQ(Grid->IsInStreamSelection(R + 1, C), Expected[R][C]) << R << "," << C;
    }
    const QImage Image = Grid->grab().toImage();
    const QRect In = Grid->GetCellRect(Grid->Items(3), 0), Out = Grid->GetCellRect(Grid->Items(3), 3);
    EXPECT_EQ(FromQColor(Image.pixelColor(In.left() + 1, In.top() + 2)), ColorToRGB(clHotLight));
    EXPECT_NE(FromQColor(Image.pixelColor(Out.left() + 1, Out.top() + 2)), ColorToRGB(clHotLight));
}

// Catches a block edit that misses cells, writes refused cells, or reports OnEditedAndChanged
// other than once (and only for a changed text).
TEST_F(GridTest, BlockEditWritesEveryAllowedCell) {
    int Changed = 0;
    Grid->OnEditedAndChanged = [&Changed](QObject*, TTreeListNode*) { ++Changed; };
    Grid->OnCanChangeCellContents = [this](QObject*, TTreeListNode* Node, int Column, bool& Allow) {
        Allow = !(Node == Grid->Items(3) && Column == 1);
    };
    QTest::mouseClick(Grid, Qt::LeftButton, {}, Cell(1, 1));
    QTest::mouseClick(Grid, Qt::LeftButton, Qt::ShiftModifier, Cell(3, 2));
    Grid->EditSelected();
    ASSERT_TRUE(Grid->Editing());
    QTest::keyClicks(Grid->InplaceEditor()->EditWidget(), "9.5");
    QTest::keyClick(Grid->InplaceEditor()->EditWidget(), Qt::Key_Return);
    EXPECT_FALSE(Grid->Editing());
    for (int R = 1; R <= 3; ++R) {
        for (int C = 1; C <= 2; ++C) {
            const QString Expected = R == 3 && C == 1 ? "r3c1" : "9.5";
            EXPECT_EQ(Grid->Items(R)->Strings(C), Expected) << R << "," << C;
        }
    }
    EXPECT_EQ(Grid->Items(1)->Strings(0), "r1c0");
    EXPECT_EQ(Changed, 1);
    EXPECT_FALSE(Grid->EditingSelection);
    // An edit that ends with the same text changes nothing and reports nothing.
    Grid->EditCell();
    ASSERT_TRUE(Grid->Editing());
    QTest::keyClick(Grid->InplaceEditor()->EditWidget(), Qt::Key_Return);
    EXPECT_EQ(Changed, 1);
}

// Catches a way into an edit that goes round OnCanChangeCellContents or OnEditing: typing,
// F2, Enter, a click on the focused cell, Space or a click on a check cell.
TEST_F(GridTest, NoKeyOrClickGoesRoundAVeto) {
    TTreeListColumn* Check = Grid->CreateColumn("Trimmed", 60, ckCheck);
    Grid->Items(1)->SetStrings(Check->Index(), "False");
    for (int Handler = 0; Handler < 2; ++Handler) {
        Grid->OnCanChangeCellContents = nullptr;
        Grid->OnEditing = nullptr;
        if (Handler == 0)
            Grid->OnCanChangeCellContents = [](QObject*, TTreeListNode*, int, bool& Allow) { Allow = false; };
        else
            Grid->OnEditing = [](QObject*, TTreeListNode*, bool& Allow) { Allow = false; };
        QTest::mouseClick(Grid, Qt::LeftButton, {}, Cell(1, 1));
        QTest::mouseClick(Grid, Qt::LeftButton, {}, Cell(1, 1));
        EXPECT_FALSE(Grid->Editing()) << Handler;
        QTest::keyClick(Grid, Qt::Key_X);
        QTest::keyClick(Grid, Qt::Key_F2);
        QTest::keyClick(Grid, Qt::Key_Return);
        EXPECT_FALSE(Grid->Editing()) << Handler;
        Grid->EditSelected();
        Grid->EditCell();
        EXPECT_FALSE(Grid->Editing()) << Handler;
        EXPECT_EQ(Grid->Items(1)->Strings(1), "r1c1");
        QTest::mouseClick(Grid, Qt::LeftButton, {}, Cell(1, Check->Index()));
        QTest::keyClick(Grid, Qt::Key_Space);
        EXPECT_EQ(Grid->Items(1)->Strings(Check->Index()), "False") << Handler;
    }
    // Allowed, the same paths edit.
    Grid->OnEditing = nullptr;
    QTest::keyClick(Grid, Qt::Key_Space);
    EXPECT_EQ(Grid->Items(1)->Strings(Check->Index()), "True");
    QTest::mouseClick(Grid, Qt::LeftButton, {}, Cell(1, 1));
    QTest::keyClick(Grid, Qt::Key_X);
    ASSERT_TRUE(Grid->Editing());
    QTest::keyClick(Grid->InplaceEditor()->EditWidget(), Qt::Key_Return);
    EXPECT_EQ(Grid->Items(1)->Strings(1), "x");
}

// Catches the clipboard keys handled by the grid instead of the form's key handler.
TEST_F(GridTest, ClipboardKeysGoToTheForm) {
    Grid->SetOptions(Grid->GetOptions() & ~aoImmediateEditor);
    std::vector<std::pair<int, TShiftState>> Seen;
    Grid->OnKeyDown = [&Seen](QObject*, int& Key, TShiftState Shift) {
        if (Key != VK_CONTROL) Seen.emplace_back(Key, Shift & ssCtrl);
    };
    QTest::mouseClick(Grid, Qt::LeftButton, {}, Cell(1, 1));
    QTest::keyClick(Grid, Qt::Key_Delete);
    QTest::keyClick(Grid, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(Grid, Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(Seen.size(), 3u);
    EXPECT_EQ(Seen[0].first, VK_DELETE);
    EXPECT_EQ(Seen[1].first, 'C');
    EXPECT_FALSE(Grid->Editing());
    EXPECT_EQ(Grid->Items(1)->Strings(1), "r1c1");
    const struct {
        int Key;
        TShiftState Shift;
        bool Expected;
    } Cases[] = {
        {VK_DELETE, 0, true}, {VK_INSERT, ssShift, true}, {VK_INSERT, ssCtrl, true}, {VK_INSERT, 0, false},
        {'C', ssCtrl, true},  {'X', ssCtrl, true},        {'V', ssCtrl, true},       {'V', 0, false},
        {'A', ssCtrl, false}, {VK_CONTROL, ssCtrl, false}};
    for (const auto& C : Cases)
        EXPECT_EQ(TXPTreeList::IsStandardClipboardKey(C.Key, C.Shift, false), C.Expected);
    EXPECT_FALSE(TXPTreeList::IsStandardClipboardKey(VK_DELETE, 0, true));
}

// Catches the selection helpers: all, the focused column, the focused row.
TEST_F(GridTest, SelectionHelpers) {
    QTest::mouseClick(Grid, Qt::LeftButton, {}, Cell(2, 2));
    Grid->SelectFocusedColumn();
    EXPECT_EQ(Grid->SelectedCount(), 8);
    EXPECT_EQ(Grid->SelectedColumnCount(), 1);
    EXPECT_EQ(Grid->SelectedColumns(0), Grid->Columns(2));
    EXPECT_EQ(Grid->SelectedColumns(1), nullptr);
    Grid->SelectFocusedRow();
    ExpectBlock(0, 3, 2, 2, {2});
    Grid->SelectAll();
    EXPECT_EQ(Grid->SelectedCount(), 8);
    EXPECT_EQ(Grid->SelectedColumnCount(), 4);
    EXPECT_TRUE(Grid->ColumnSelected(Grid->Columns(3)));
    Grid->RemoveColumn(Grid->Columns(3));
    EXPECT_EQ(Grid->SelectedColumnCount(), 0);
    EXPECT_EQ(Grid->ColumnCount(), 3);
}

// Catches a deleted drag start row left behind in the drag.
TEST_F(GridTest, DeletingTheDragStartEndsTheDrag) {
    QTest::mousePress(Grid, Qt::LeftButton, {}, Cell(2, 1));
    ASSERT_TRUE(Grid->SelectingArea);
    Grid->Items(2)->Delete();
    EXPECT_FALSE(Grid->SelectingArea);
    EXPECT_EQ(Grid->StartingAreaSelectNode, nullptr);
    QTest::mouseRelease(Grid, Qt::LeftButton, {}, Cell(2, 1));
}

// Catches the default row order: per sort column nulls first and values by natural comparison
// (reversed descending), then the row texts ignoring case, then a fixed order.
TEST(GridSortTest, NaturalOrderWithNullsFirst) {
    TTreeList List;
    List.CreateColumn("Pin", 60);
    List.CreateColumn("Note", 60);
    const QStringList Pins = {"R10", "R9", "2", "1.5", "-3", "abc", "ABD"};
    for (const QString& Pin : Pins) List.Add()->SetTexts({Pin, "x"});
    List.Add();  // no values: null
    List.Columns(0)->SetSorted(soUp);
    QStringList Order;
    for (int I = 0; I < List.Count(); ++I) Order << List.Items(I)->Strings(0);
    EXPECT_EQ(Order, QStringList({"", "-3", "1.5", "2", "abc", "ABD", "R9", "R10"}));
    List.Columns(0)->SetSorted(soDown);
    Order.clear();
    for (int I = 0; I < List.Count(); ++I) Order << List.Items(I)->Strings(0);
    EXPECT_EQ(Order, QStringList({"", "R10", "R9", "ABD", "abc", "2", "1.5", "-3"}));
    EXPECT_EQ(List.Items(0)->CountValues(), 0);  // nulls stay first either way
    // Equal sort values: the row texts decide, ignoring case; distinct rows never tie.
    TTreeList Ties;
    Ties.CreateColumn("Pin", 60);
    Ties.CreateColumn("Note", 60);
    Ties.Add()->SetTexts({"1", "b"});
    Ties.Add()->SetTexts({"1", "A"});
    Ties.Columns(0)->SetSorted(soUp);
    EXPECT_EQ(Ties.Items(0)->Strings(1), "A");
    TTreeListNode* A = Ties.Items(0);
    TTreeListNode* B = Ties.Items(1);
    const TNodeVariant VA{A, QVariant(), false, nullptr}, VB{B, QVariant(), false, nullptr};
    A->SetTexts({"1", "same"});
    B->SetTexts({"1", "SAME"});
    EXPECT_NE(CompareNodeVariants(&VA, &VB), 0);
    EXPECT_EQ(CompareNodeVariants(&VA, &VB), -CompareNodeVariants(&VB, &VA));
}

// Catches rows that do not sort again after a change with aoAutoSortRefresh (at the end of a
// change bracket, not inside it), or that do without it.
TEST_F(GridTest, ChangedRowsSortAgain) {
    Grid->Columns(1)->SetSorted(soUp);
    Grid->BeginChanges();
    Grid->Items(0)->SetStrings(1, "zz");
    EXPECT_EQ(Grid->Items(0)->Strings(1), "zz");  // still in place inside the bracket
    Grid->EndChanges();
    EXPECT_EQ(Grid->Items(Grid->Count() - 1)->Strings(1), "zz");
    Grid->SetOptionsEx(Grid->GetOptionsEx() & ~aoAutoSortRefresh);
    Grid->Items(0)->SetStrings(1, "zzz");
    EXPECT_EQ(Grid->Items(0)->Strings(1), "zzz");
}

// Catches a header click that does not sort (with aoAutoSort) or sorts without it.
TEST_F(GridTest, HeaderClickSorts) {
    Grid->Items(0)->SetStrings(0, "zz");
    const QPoint Header = Grid->ColumnHeaderRect(0).center();
    QTest::mouseClick(Grid, Qt::LeftButton, {}, Header);
    EXPECT_EQ(Grid->Columns(0)->GetSorted(), soUp);
    EXPECT_EQ(Grid->Items(Grid->Count() - 1)->Strings(0), "zz");
    QTest::mouseClick(Grid, Qt::LeftButton, {}, Header);
    EXPECT_EQ(Grid->Columns(0)->GetSorted(), soDown);
    EXPECT_EQ(Grid->Items(0)->Strings(0), "zz");
    Grid->SetOptions(Grid->GetOptions() & ~aoAutoSort);
    QTest::mouseClick(Grid, Qt::LeftButton, {}, Header);
    EXPECT_EQ(Grid->Columns(0)->GetSorted(), soDown);
}

// Catches the spreadsheet frame drawn over the wrong pixels or not at all.
TEST_F(GridTest, SpreadsheetFrame) {
    Grid->SetSelectionDrawStyle(sdsSpreadsheet);
    QTest::mouseClick(Grid, Qt::LeftButton, {}, Cell(1, 1));
    QTest::mouseClick(Grid, Qt::LeftButton, Qt::ShiftModifier, Cell(2, 2));
    const QImage Framed = Grid->grab().toImage();
    Grid->ClearSelection();
    const QImage Plain = Grid->grab().toImage();
    const QRect TopLeft = Grid->GetCellRect(Grid->Items(1), 1);
    // The frame's top line runs 2 pixels above the block's first row.
    EXPECT_NE(Framed.pixel(TopLeft.left() + 5, TopLeft.top() - 2),
              Plain.pixel(TopLeft.left() + 5, TopLeft.top() - 2));
    EXPECT_EQ(Framed.pixel(TopLeft.left() + 5, TopLeft.top() + 8),
              Plain.pixel(TopLeft.left() + 5, TopLeft.top() + 8));
}

// Catches odd rows not taking the odd-row colour, and local colours not scaled.
TEST_F(GridTest, OddRowsAndLocalColour) {
    Grid->SetShowOddRowColor(true);
    Grid->SetOddRowColor(0x00FFCC);
    QTest::mouseClick(Grid, Qt::LeftButton, {}, Cell(0, 0));
    const QImage Image = Grid->grab().toImage();
    const QRect Odd = Grid->GetCellRect(Grid->Items(5), 2);
    EXPECT_EQ(FromQColor(Image.pixelColor(Odd.left() + 1, Odd.top() + 2)), 0x00FFCCu);
    EXPECT_EQ(ScaleColor(RGB(200, 100, 10), 0.91), RGB(182, 91, 9));
    EXPECT_EQ(ScaleColor(RGB(200, 100, 10), 2.0), RGB(255, 200, 20));
}

// Catches typing into cells that cannot be edited doing nothing, a search that does not grow while
// typed on or start anew after a pause, or one that moves the focus with no row matching.
TEST_F(GridTest, TypingSearchesCellsThatCannotBeEdited) {
    // The pauses are the test's own: typing that a loaded machine slows down stays typing.
    struct TClock {
        std::function<std::uint64_t()> Saved = TickCountSource();
        std::uint64_t Now = 1000000;
        TClock() {
            TickCountSource() = [this] { return Now; };
        }
        ~TClock() { TickCountSource() = Saved; }
    } Clock;
    const QStringList Names = {"Alpha", "Beta", "Bravo", "Charlie", "beta 2", "Delta", "Echo", "Foxtrot"};
    for (int R = 0; R < Grid->Count(); ++R) Grid->Items(R)->SetStrings(1, Names[R]);
    Grid->SetReadOnly(true);
    QTest::mouseClick(Grid, Qt::LeftButton, {}, Cell(0, 1));
    const auto Focused = [this] { return Grid->GetFocusedNode()->Strings(1); };
    QTest::keyClicks(Grid, "b");
    EXPECT_EQ(Focused(), "Beta");
    EXPECT_EQ(SelectedRows(), std::vector<int>{1});
    QTest::keyClicks(Grid, "r");
    EXPECT_EQ(Focused(), "Bravo");
    Clock.Now += 600;
    QTest::keyClicks(Grid, "b");  // anew, after the focused row
    EXPECT_EQ(Focused(), "beta 2");
    Clock.Now += 600;
    QTest::keyClicks(Grid, "b");  // round past the end
    EXPECT_EQ(Focused(), "Beta");
    Clock.Now += 600;
    QTest::keyClicks(Grid, "z");
    EXPECT_EQ(Focused(), "Beta");
    Clock.Now += 600;
    Grid->SetOptionsEx(Grid->GetOptionsEx() & ~aoAutoSearch);
    QTest::keyClicks(Grid, "c");
    EXPECT_EQ(Focused(), "Beta");
}

// Catches sorting without the busy cursor, or a busy cursor left behind or shown without
// aoShowHourGlass.
TEST_F(GridTest, BusyCursorWhileSorting) {
    std::vector<Qt::CursorShape> During;
    Grid->OnCompare = [&During](QObject*, TTreeListNode* A, TTreeListNode* B, int& Compare) {
        const QCursor* Cursor = QGuiApplication::overrideCursor();
        During.push_back(Cursor != nullptr ? Cursor->shape() : Qt::ArrowCursor);
        Compare = QString::compare(B->Strings(0), A->Strings(0));
    };
    Grid->SortNodes();
    ASSERT_FALSE(During.empty());
    EXPECT_EQ(During.front(), Qt::WaitCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(Grid->Items(0)->Strings(0), "r7c0");
    During.clear();
    Grid->SetOptionsEx(Grid->GetOptionsEx() & ~aoShowHourGlass);
    Grid->SortNodes();
    ASSERT_FALSE(During.empty());
    EXPECT_EQ(During.front(), Qt::ArrowCursor);
}

class TDropAcceptor : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() == QEvent::DragEnter || Event->type() == QEvent::DragMove)
            static_cast<QDragMoveEvent*>(Event)->acceptProposedAction();
        return false;
    }
};

// Catches a drag held at the grid's lower edge that does not scroll (or goes on after it left),
// and a drag resting on a collapsed row that does not expand it.
TEST_F(GridTest, DragScrollsAndExpands) {
    Fill(30);
    TTreeListNode* Parent = Grid->Items(2);
    Parent->AddChild()->SetStrings(0, "child");
    Parent->SetExpanded(false);
    // A form taking drops accepts them (here by an event filter); the grid scrolls and expands.
    Grid->setAcceptDrops(true);
    TDropAcceptor Acceptor;
    Grid->installEventFilter(&Acceptor);
    QMimeData Data;
    Data.setText("dragged");
    const auto Drag = [&](QEvent::Type Type, QPoint P) {
        QDragMoveEvent Event(P, Qt::CopyAction, &Data, Qt::LeftButton, {}, Type);
        QApplication::sendEvent(Grid, &Event);
    };
    const QRect Cells = Grid->CellsRect();
    Drag(QEvent::DragEnter, Cells.center());
    Drag(QEvent::DragMove, QPoint(Cells.center().x(), Cells.bottom() - 2));
    EXPECT_TRUE(QTest::qWaitFor([this] { return Grid->GetTopIndex() >= 2; }, cGuard));
    QDragLeaveEvent Leave;
    QApplication::sendEvent(Grid, &Leave);
    // Every timer the grid still runs goes off once, as it would while the user waits: none scrolls.
    const int Top = Grid->GetTopIndex();
    for (QTimer* Timer : Grid->findChildren<QTimer*>(Qt::FindDirectChildrenOnly)) {
        if (!Timer->isActive()) continue;
        QTimerEvent Tick(Timer->timerId());
        QApplication::sendEvent(Timer, &Tick);
    }
    EXPECT_EQ(Grid->GetTopIndex(), Top);
    Grid->SetTopIndex(0);
    Drag(QEvent::DragEnter, Cell(2, 1));
    EXPECT_TRUE(QTest::qWaitFor([Parent] { return Parent->GetExpanded(); }, cGuard));
    QDropEvent Drop(Cell(2, 1), Qt::CopyAction, &Data, Qt::LeftButton, {});
    QApplication::sendEvent(Grid, &Drop);
}

// ---------------------------------------------------------------------------------------------
// The plain tree list underneath

// Catches the focus lost or left on a deleted row, and rows hidden under a collapsed parent
// still counted as shown.
TEST(TreeListTest, NodesFocusAndExpansion) {
    TTreeList List;
    List.CreateColumn("Name", 80);
    TTreeListNode* A = List.Add();
    TTreeListNode* B = List.Add();
    TTreeListNode* A1 = A->AddChild();
    A1->SetStrings(0, "a1");
    A->AddChild();
    EXPECT_EQ(List.AbsoluteCount(), 4);
    EXPECT_EQ(A1->AbsoluteIndex(), 1);
    EXPECT_EQ(B->AbsoluteIndex(), 3);
    EXPECT_EQ(A1->Level(), 1);
    List.SetFocusedNode(A1);
    A->SetExpanded(false);
    EXPECT_EQ(List.GetFocusedNode(), A);
    EXPECT_EQ(List.VisibleNodes().size(), 2u);
    EXPECT_FALSE(A1->IsVisible());
    List.SetFocusedNode(B);
    B->Delete();
    EXPECT_EQ(List.GetFocusedNode(), A);
    A->Delete();
    EXPECT_EQ(List.GetFocusedNode(), nullptr);
    EXPECT_EQ(List.Count(), 0);
}

// Catches the export's layout: captions, an empty line, then the rows (all, the selected ones in
// tree order, or the focused one without multiple selection); tabs between the visible cells.
TEST(TreeListTest, SaveToFileLayout) {
    TTreeList List;
    List.CreateColumn("File Name", 80);
    List.CreateColumn("Hidden", 80)->SetVisible(false);
    List.CreateColumn("Message", 80);
    for (int I = 0; I < 3; ++I) List.Add()->SetTexts({QString("f%1").arg(I), "h", QString("m%1").arg(I)});
    const QString Path = QDir::tempPath() + "/tessaly-grid-export.txt";
    auto Read = [&Path] {
        QFile File(Path);
        EXPECT_TRUE(File.open(QIODevice::ReadOnly));
        return QString::fromUtf8(File.readAll());
    };
    List.SaveToFile(Path, false);
    EXPECT_EQ(Read(), "File Name\tMessage\n\nf0\tm0\nf1\tm1\nf2\tm2\n");
    List.SetFocusedNode(List.Items(1));
    List.SaveToFile(Path, true);
    EXPECT_EQ(Read(), "File Name\tMessage\n\nf1\tm1\n");
    List.SetOptions(List.GetOptions() | aoMultiSelect);
    List.ClearSelection();
    List.Items(2)->SetSelected(true);
    List.Items(0)->SetSelected(true);
    List.SaveToFile(Path, true);
    EXPECT_EQ(Read(), "File Name\tMessage\n\nf0\tm0\nf2\tm2\n");
    QFile::remove(Path);
    EXPECT_THROW(List.SaveToFile("/nonexistent-folder/x.txt", false), std::runtime_error);
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

// Catches Enter in a cell's editor reaching the form's default button before the grid: the edit
// is lost and the dialog acts as if OK was pressed.
TEST(GridEditorKeys, EnterEndsTheEditNotTheDialog) {
    TCustomForm Form;
    Form.resize(300, 200);
    auto* Grid = new TXPTreeList(&Form);
    Grid->setGeometry(10, 10, 200, 120);
    Grid->CreateColumn("A", 80);
    Grid->SetOptions(aoEditing);
    Grid->Add()->SetStrings(0, "1");
    auto* Ok = new TXPButton(&Form);
    Ok->setGeometry(220, 10, 60, 24);
    Ok->SetDefault(true);
    int Clicks = 0;
    Ok->OnClick = [&](QObject*) { ++Clicks; };
    Form.show();
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form, cGuard));
    Grid->setFocus();
    Grid->SetFocusedNode(Grid->Items(0));
    QTest::keyClicks(Grid, "7");
    ASSERT_TRUE(Grid->Editing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(Grid->Editing());
    EXPECT_EQ(Grid->Items(0)->Strings(0), "7");
    EXPECT_EQ(Clicks, 0);
}

}  // namespace
}  // namespace tessaly
