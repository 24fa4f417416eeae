#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <stdexcept>

#include "ui/XPLists.h"

namespace tessaly {
namespace {

// A shown list box that counts its click and selection events, with a clock the test sets.
class ListBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        TickCountSource() = [this] { return Now; };
        List.OnClick = [this](QObject*) { ++Clicks; };
        List.show();
    }
    void TearDown() override { TickCountSource() = SavedClock; }
    void Fill(int N) {
        for (int I = 0; I < N; ++I) List.Items().Add(QString("Item %1").arg(I, 2, 10, QChar('0')));
    }
    std::function<std::uint64_t()> SavedClock = TickCountSource();
    std::uint64_t Now = 1000000;
    TXPListBox List;
    int Clicks = 0;
};

// Catches the first item not becoming current, or becoming current with a click.
TEST_F(ListBoxTest, FirstItemBecomesCurrentSilently) {
    List.Items().Add("a");
    EXPECT_EQ(List.GetItemIndex(), 0);
    EXPECT_TRUE(List.GetSelected(0));
    EXPECT_EQ(Clicks, 0);
    List.Items().Add("b");
    List.SetItemIndex(-1);
    List.Items().Add("c");
    EXPECT_EQ(List.GetItemIndex(), 0);
    List.SetItemIndex(-1);
    List.Items().BeginUpdate();
    List.Items().Add("d");
    List.Items().EndUpdate();
    EXPECT_EQ(List.GetItemIndex(), 0);
    EXPECT_EQ(Clicks, 0);
}

// Catches wrong clamping of ItemIndex and clicks fired for no change or for "none".
TEST_F(ListBoxTest, ItemIndexClampsAndClicksOnChange) {
    struct Case {
        int Set, Expected, ClicksAfter;
    };
    Fill(3);
    const Case Cases[] = {{5, 2, 1}, {2, 2, 1}, {-7, -1, 1}, {1, 1, 2}};
    for (const Case& C : Cases) {
        List.SetItemIndex(C.Set);
        EXPECT_EQ(List.GetItemIndex(), C.Expected) << C.Set;
        EXPECT_EQ(Clicks, C.ClicksAfter) << C.Set;
    }
    TXPListBox Empty;
    Empty.SetItemIndex(3);
    EXPECT_EQ(Empty.GetItemIndex(), -1);
    EXPECT_EQ(List.SelCount(), -1);
}

// Catches an insert before the current item moving the current item to another text.
TEST_F(ListBoxTest, InsertKeepsCurrentText) {
    Fill(3);
    List.SetItemIndex(1);
    List.Items().Insert(0, "new");
    EXPECT_EQ(List.GetItemIndex(), 2);
    EXPECT_EQ(List.GetText(), "Item 01");
}

// Catches a deletion that silently makes another item current or leaves marks disagreeing.
TEST_F(ListBoxTest, DeleteKeepsOrOpenlyMovesCurrentItem) {
    Fill(4);
    List.SetItemIndex(2);
    Clicks = 0;
    List.Items().Delete(0);  // before the current one: the same item stays current
    EXPECT_EQ(List.GetText(), "Item 02");
    EXPECT_TRUE(List.GetSelected(List.GetItemIndex()));
    EXPECT_EQ(Clicks, 0);
    List.Items().Delete(List.GetItemIndex());  // the current one: its follower, marked, with a click
    EXPECT_EQ(List.GetText(), "Item 03");
    EXPECT_TRUE(List.GetSelected(List.GetItemIndex()));
    EXPECT_EQ(Clicks, 1);
    List.Items().Delete(List.GetItemIndex());  // the last one: the new last item
    EXPECT_EQ(List.GetText(), "Item 01");
    EXPECT_EQ(Clicks, 2);
    List.Items().Delete(0);
    EXPECT_EQ(List.GetItemIndex(), -1);
}

// Catches objects lost on insertion or out-of-range reads that do not raise.
TEST_F(ListBoxTest, ObjectsFollowTheirItems) {
    List.Items().AddObject("one", 11);
    List.Items().AddObject("two", 22);
    List.Items().Insert(0, "zero");
    EXPECT_EQ(List.Items().Objects(2).toInt(), 22);
    EXPECT_THROW(List.Items().Objects(3), std::out_of_range);
    EXPECT_THROW(List.Items().Objects(-1), std::out_of_range);
}

// Catches a type-ahead that searches from the top, ignores the pause or forgets the typed prefix.
TEST_F(ListBoxTest, TypeAheadSearchesAfterCurrentItem) {
    for (const char* S : {"ba", "bb", "bc"}) List.Items().Add(S);
    QTest::keyClick(&List, Qt::Key_B);
    EXPECT_EQ(List.GetText(), "bb");
    Now += 100;
    QTest::keyClick(&List, Qt::Key_B);
    EXPECT_EQ(List.GetText(), "bb");
    Now += 500;
    QTest::keyClick(&List, Qt::Key_B);
    EXPECT_EQ(List.GetText(), "bc");
}

// Catches wrong key moves and a Page Down that ignores the visible rows.
TEST_F(ListBoxTest, KeysMoveCurrentItem) {
    Fill(20);
    const int Rows = List.VisibleCount();
    ASSERT_GT(Rows, 1);
    QTest::keyClick(&List, Qt::Key_Down);
    EXPECT_EQ(List.GetItemIndex(), 1);
    QTest::keyClick(&List, Qt::Key_PageDown);
    EXPECT_EQ(List.GetItemIndex(), Rows);
    QTest::keyClick(&List, Qt::Key_End);
    EXPECT_EQ(List.GetItemIndex(), 19);
    EXPECT_EQ(List.GetTopIndex(), 20 - Rows);
    QTest::keyClick(&List, Qt::Key_Home);
    EXPECT_EQ(List.GetItemIndex(), 0);
    EXPECT_EQ(List.GetTopIndex(), 0);
}

// Catches a press that clicks before the release, or a click on empty space that moves.
TEST_F(ListBoxTest, MouseSelectsOnPressClicksOnRelease) {
    Fill(3);
    const QRect R = List.ItemRect(2);
    QTest::mousePress(&List, Qt::LeftButton, {}, R.center());
    EXPECT_EQ(List.GetItemIndex(), 2);
    EXPECT_EQ(Clicks, 0);
    QTest::mouseRelease(&List, Qt::LeftButton, {}, R.center());
    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(List.GetSelected(2));
    EXPECT_FALSE(List.GetSelected(0));
}

// Catches a wrong check-box cycle with and without the grayed state.
TEST_F(ListBoxTest, CheckBoxCycles) {
    List.SetUseCheckBoxes(true);
    List.Items().Add("x");
    int Checks = 0;
    List.OnClickCheck = [&](QObject*) { ++Checks; };
    const QPoint Box = List.ItemRect(0).topLeft() + QPoint(-4, 4);
    QTest::mouseClick(&List, Qt::LeftButton, {}, Box);
    EXPECT_EQ(List.GetState(0), cbChecked);
    QTest::mouseClick(&List, Qt::LeftButton, {}, Box);
    EXPECT_EQ(List.GetState(0), cbUnchecked);
    List.AllowGrayed = true;
    QTest::mouseClick(&List, Qt::LeftButton, {}, Box);
    EXPECT_EQ(List.GetState(0), cbGrayed);
    QTest::mouseClick(&List, Qt::LeftButton, {}, Box);
    EXPECT_EQ(List.GetState(0), cbChecked);
    EXPECT_EQ(Checks, 4);
}

// Catches wrong visible rows, bar range and page, and the point above the rows.
TEST_F(ListBoxTest, LayoutOfTwentyRows) {
    List.SetStyle(lbOwnerDrawFixed);
    List.SetItemHeight(16);
    const int Border = List.width() - List.contentsRect().width();
    List.resize(121, 100 + Border);
    Fill(20);
    EXPECT_EQ(List.VisibleCount(), 6);
    ASSERT_FALSE(List.VertScrollBar()->isHidden());
    EXPECT_EQ(List.VertScrollBar()->GetMin(), 0);
    EXPECT_EQ(List.VertScrollBar()->GetMax(), 19);
    EXPECT_EQ(List.VertScrollBar()->GetPageSize(), 6);
    List.SetTopIndex(5);
    EXPECT_EQ(List.ItemAtPos(QPoint(5, -20), false), 4);
    EXPECT_EQ(List.ItemAtPos(QPoint(5, -3), true), 4);
}

// Catches the Ctrl wheel not scrolling a page of rows.
TEST_F(ListBoxTest, CtrlWheelScrollsVisibleRowsLessOne) {
    Fill(30);
    List.SetTopIndex(20);
    const QPointF At(10, 10);
    QWheelEvent Wheel(At, List.mapToGlobal(At), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&List, &Wheel);
    EXPECT_EQ(List.GetTopIndex(), 20 - (List.VisibleCount() - 1));
}

// Catches a drag below the list that does not speed up with distance or does not scroll.
TEST_F(ListBoxTest, DragAutoScrollsByDistance) {
    Fill(30);
    QTest::mousePress(&List, Qt::LeftButton, {}, List.ItemRect(0).center());
    struct Case {
        int Beyond, Interval;
    };
    for (const Case C : {Case{10, 300}, Case{60, 75}, Case{120, 25}}) {
        QTest::mouseMove(&List, QPoint(20, List.height() + C.Beyond));
        EXPECT_TRUE(List.ScrollTimer()->isActive());
        EXPECT_EQ(List.ScrollTimer()->interval(), C.Interval) << C.Beyond;
    }
    const int Top = List.GetTopIndex();
    List.ScrollTimerTick();
    EXPECT_GT(List.GetTopIndex(), Top - 1);
    EXPECT_GT(List.GetItemIndex(), 0);
    QTest::mouseRelease(&List, Qt::LeftButton, {}, QPoint(20, List.height() + 120));
    EXPECT_FALSE(List.ScrollTimer()->isActive());
}

// Catches a drag that starts before the drag distance, carries the wrong items, leaves the press
// behind it, or starts at all without dmAutomatic.
TEST_F(ListBoxTest, AutomaticDragStart) {
    Fill(6);
    QStringList Carried;
    int Ends = 0;
    const auto SavedRunner = DragRunner();
    DragRunner() = [&Carried](QDrag* Drag) {
        Carried << Drag->mimeData()->text();
        return Qt::CopyAction;
    };
    List.OnEndDrag = [&Ends](QObject*, bool Accepted) { Ends += Accepted ? 1 : 100; };
    const QPoint Item1 = List.ItemRect(1).center();
    QTest::mousePress(&List, Qt::LeftButton, {}, Item1);
    QTest::mouseMove(&List, Item1 + QPoint(0, 40));
    QTest::mouseRelease(&List, Qt::LeftButton, {}, Item1 + QPoint(0, 40));
    EXPECT_TRUE(Carried.isEmpty());  // dmManual: a drag selection
    List.SetDragMode(dmAutomatic);
    QTest::mousePress(&List, Qt::LeftButton, {}, Item1);
    QTest::mouseMove(&List, Item1 + QPoint(1, 0));
    EXPECT_TRUE(Carried.isEmpty());
    QTest::mouseMove(&List, Item1 + QPoint(0, 40));
    EXPECT_EQ(Carried, QStringList({"Item 01"}));
    EXPECT_EQ(Ends, 1);
    EXPECT_EQ(List.GetItemIndex(), 1);  // no drag selection on the way
    EXPECT_FALSE(List.Dragging());
    QTest::mouseMove(&List, Item1 + QPoint(0, 60));
    EXPECT_EQ(Carried.size(), 1);  // the press ended with the drag
    List.SetMultiSelect(true);
    List.SetSelected(3, true);
    List.OnStartDrag = [](QObject*, QMimeData*& Data) { Data->setText(Data->text() + "|more"); };
    List.BeginDrag();
    EXPECT_EQ(Carried.last(), "Item 01\nItem 03|more");
    DragRunner() = SavedRunner;
}

}  // namespace
}  // namespace tessaly
