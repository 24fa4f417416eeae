#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include "support/Waits.h"
#include "tests/ui/UiTestSupport.h"
#include "ui/XPDXCombo.h"
#include "ui/XPDXEdit.h"
#include "ui/XPTreeList.h"

namespace tessaly {
namespace {

// Catches an in-place edit that is not 121 x 21, has a border or a frame, or paints in the
// library's look instead of the classic one.
TEST(InplaceEditTest, ClassicWithoutBorder) {
    TLookScope Look(1);
    TXPDXEdit Edit;
    EXPECT_EQ(Edit.size(), QSize(121, 21));
    EXPECT_EQ(Edit.GetBorderStyle(), bsNone);
    EXPECT_EQ(Edit.LookMode(), 0);
    EXPECT_EQ(Edit.FrameSize(), 0);
    EXPECT_EQ(Edit.BorderSize(), 1);
    EXPECT_TRUE(Edit.IsEditClass());
}

// Catches the editor's modified flag set by the grid's own text, or not set by typing; a paste
// into a read-only editor; a copy out of a password editor.
TEST(InplaceEditTest, ModifiedFlagAndClipboard) {
    QWidget Form;
    auto* Edit = new TXPDXEdit(&Form);
    Form.show();
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form, test::cGuard));
    Edit->setFocus();
    Edit->SetEditText("12.5");
    EXPECT_FALSE(Edit->Modified());
    EXPECT_EQ(Edit->GetSelLength(), 4);
    QTest::keyClick(Edit, Qt::Key_7);
    EXPECT_TRUE(Edit->Modified());
    EXPECT_EQ(Edit->GetEditText(), "7");
    QApplication::clipboard()->setText("pasted");
    Edit->SetReadOnly(true);
    Edit->PasteFromClipboard();
    EXPECT_EQ(Edit->GetEditText(), "7");
    Edit->SetReadOnly(false);
    Edit->SetPasswordChar(u'*');
    Edit->SelectAll();
    Edit->CopyToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text(), "pasted");
}

// Catches cell drawing through an editor class that draws over an edited cell, or measures lines
// wrongly.
TEST(InplaceEditTest, DrawClientArea) {
    TXPDXEdit Edit;
    QImage Image(80, 40, QImage::Format_RGB32);
    QPainter P(&Image);
    TEditViewData Data;
    Data.Data = "Pin 1";
    Data.IsEditClass = true;
    EXPECT_FALSE(Edit.DrawClientArea(P, QRect(0, 0, 80, 40), Data, true));
    Data.CalcHeight = true;
    EXPECT_TRUE(Edit.DrawClientArea(P, QRect(0, 0, 80, 40), Data, false));
    EXPECT_EQ(Data.DataLength, 5);
    EXPECT_GT(Data.LineTextHeight, 0);
    EXPECT_EQ(Data.LineHeight, 40 - 2 - 2);
    EXPECT_EQ(Data.LineCount, Data.LineHeight / Data.LineTextHeight);
}

// An in-place combo box on an active form, its events logged.
class InplaceComboTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form.resize(400, 400);
        Combo = new TXPDXCombobox(&Form);
        Combo->move(10, 10);
        Combo->resize(120, 21);
        Combo->OnChange = [this](QObject*) { Log += "change(" + Combo->GetText().toStdString() + ") "; };
        Combo->OnSelect = [this](QObject*) { Log += "select "; };
        Form.show();
        Form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form, test::cGuard));
        Combo->setFocus();
    }
    void TearDown() override {
        if (Combo->GetDroppedDown()) Combo->SetDroppedDown(false);
    }
    void Fill(int N) {
        for (int I = 0; I < N; ++I) Combo->Items().Add(QString("Item %1").arg(I));
        Log.clear();
    }
    QPoint ItemCentre(int Index) const { return Combo->PopupListBox()->ItemRect(Index).center(); }

    QWidget Form;
    TXPDXCombobox* Combo = nullptr;
    std::string Log;
};

// Catches an index change that fires OnSelect, or OnChange for an unchanged text; and the list's
// clamping of Up and Down.
TEST_F(InplaceComboTest, ItemIndexChangesTheText) {
    Fill(3);
    Combo->SetItemIndex(2);
    EXPECT_EQ(Combo->GetText(), "Item 2");
    EXPECT_EQ(Log, "change(Item 2) ");
    Log.clear();
    Combo->SetItemIndex(2);
    EXPECT_EQ(Log, "");
    QTest::keyClick(Combo, Qt::Key_Down);
    EXPECT_EQ(Combo->GetItemIndex(), 2);
    Combo->SetItemIndex(-1);
    QTest::keyClick(Combo, Qt::Key_Up);
    EXPECT_EQ(Combo->GetItemIndex(), 0);
    QTest::keyClick(Combo, Qt::Key_Up);
    EXPECT_EQ(Combo->GetItemIndex(), 0);
    EXPECT_TRUE(Combo->Modified());
}

// Catches a close with success that loses the item the mouse made current (the nested close of
// the list must not return it to the text's item), and Escape not restoring the text's item.
TEST_F(InplaceComboTest, ClosingKeepsTheChosenItem) {
    Fill(5);
    Combo->SetItemIndex(1);
    Combo->SetDroppedDown(true);
    QWidget* List = Combo->PopupListBox();
    ASSERT_TRUE(List->isVisible());
    QTest::mouseMove(List, ItemCentre(3));
    EXPECT_EQ(Combo->GetItemIndex(), 3);
    QTest::keyClick(Combo, Qt::Key_Return);
    EXPECT_FALSE(Combo->GetDroppedDown());
    EXPECT_EQ(Combo->GetItemIndex(), 3);
    EXPECT_EQ(Combo->GetText(), "Item 3");
    // The mouse released over an item keeps it too.
    Combo->SetDroppedDown(true);
    QTest::mouseMove(List, ItemCentre(4));
    QTest::mousePress(List, Qt::LeftButton, {}, ItemCentre(4));
    QTest::mouseRelease(List, Qt::LeftButton, {}, ItemCentre(4));
    EXPECT_EQ(Combo->GetText(), "Item 4");
    EXPECT_EQ(Combo->GetItemIndex(), 4);
    // Escape returns to the item the text names.
    Combo->SetDroppedDown(true);
    QTest::mouseMove(List, ItemCentre(0));
    EXPECT_EQ(Combo->GetItemIndex(), 0);
    QTest::keyClick(Combo, Qt::Key_Escape);
    EXPECT_EQ(Combo->GetItemIndex(), 4);
    EXPECT_EQ(Combo->GetText(), "Item 4");
}

// Catches the open list's width: 8 pixels more than the larger of the combo box and the widest
// item (with the scroll bar), the item measured to at most 400 pixels.
TEST_F(InplaceComboTest, ListWidth) {
    Fill(20);
    Combo->SetDroppedDown(true);
    EXPECT_EQ(Combo->PopupListBox()->width(), Combo->width() + 8);
    Combo->SetDroppedDown(false);
    Combo->Items().Add(QString(200, QChar('W')));
    Combo->SetDroppedDown(true);
    EXPECT_EQ(Combo->PopupListBox()->width(), 408);
    Combo->SetDroppedDown(false);
    Combo->AutoDropWidth = false;
    Combo->SetDroppedDown(true);
    EXPECT_EQ(Combo->PopupListBox()->width(), Combo->width());
}

// Catches Enter not typed as a character (it opens a closed list with AutoDropDown), and a
// character that starts no item clearing the current item.
TEST_F(InplaceComboTest, TypingEnterAndStrayCharacters) {
    Fill(3);
    Combo->SetItemIndex(1);
    Combo->SelectAll();
    Combo->AutoDropDown = true;
    char16_t Enter = 13;
    Combo->StartWithChar(QChar(Enter));
    EXPECT_TRUE(Combo->GetDroppedDown());
    EXPECT_EQ(Combo->GetText(), "Item 1");
    Combo->SetDroppedDown(false);
    Combo->AutoDropDown = false;
    Combo->SelectAll();
    Combo->StartWithChar(QChar('z'));
    EXPECT_EQ(Combo->GetText(), "z");
    EXPECT_EQ(Combo->GetItemIndex(), 1);
}

// ---------------------------------------------------------------------------------------------
// The editors inside the grid

class GridEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        Form.resize(400, 300);
        Grid = new TXPTreeList(&Form);
        Grid->setGeometry(10, 10, 360, 200);
        Grid->CreateColumn("Pad", 80);
        TTreeListColumn* Shape = Grid->CreateColumn("Shape", 120, ckPick);
        Shape->Items = {"Rectangle", "Rounded", "Oval"};
        Shape->DropDownListStyle = true;
        for (int I = 0; I < 3; ++I) Grid->Add()->SetTexts({QString::number(I + 1), "Rounded"});
        Form.show();
        Form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form, test::cGuard));
        Grid->setFocus();
        Grid->SetFocusedNode(Grid->Items(1));
    }
    QWidget Form;
    TXPTreeList* Grid = nullptr;
};

// Catches the library's editors not used with EnableUnicodeSupport, plain ones not used without
// it, and a pick edit that does not store its choice.
TEST_F(GridEditorTest, EditorsByColumnKind) {
    Grid->SetFocusedColumn(1);
    ASSERT_TRUE(Grid->ShowEditor());
    auto* Pick = dynamic_cast<TInplaceTreeListPickEditW*>(Grid->InplaceEditor());
    ASSERT_NE(Pick, nullptr);
    EXPECT_EQ(Pick->GetStyle(), csDropDownList);
    EXPECT_EQ(Pick->GetItemIndex(), 1);
    QTest::keyClick(Pick, Qt::Key_Down);  // the combo box keeps Down: the next item
    EXPECT_TRUE(Grid->Editing());
    EXPECT_EQ(Pick->GetText(), "Oval");
    QTest::keyClick(Pick, Qt::Key_Return);
    EXPECT_FALSE(Grid->Editing());
    EXPECT_EQ(Grid->Items(1)->Strings(1), "Oval");
    Grid->SetFocusedColumn(0);
    ASSERT_TRUE(Grid->ShowEditor());
    EXPECT_NE(dynamic_cast<TInplaceTreeListTextEditW*>(Grid->InplaceEditor()), nullptr);
    QTest::keyClick(Grid->InplaceEditor()->EditWidget(), Qt::Key_Escape);
    EXPECT_FALSE(Grid->Editing());
    Grid->EnableUnicodeSupport = false;
    ASSERT_TRUE(Grid->ShowEditor());
    EXPECT_NE(qobject_cast<QLineEdit*>(Grid->InplaceEditor()->EditWidget()), nullptr);
    QTest::keyClicks(Grid->InplaceEditor()->EditWidget(), "7");
    QTest::keyClick(Grid->InplaceEditor()->EditWidget(), Qt::Key_Down);
    EXPECT_EQ(Grid->Items(1)->Strings(0), "7");
    EXPECT_EQ(Grid->GetFocusedNode(), Grid->Items(2));  // Down ended the edit and moved on
    Grid->SetFocusedColumn(1);
    ASSERT_TRUE(Grid->ShowEditor());
    EXPECT_NE(qobject_cast<QComboBox*>(Grid->InplaceEditor()->EditWidget()), nullptr);
    Grid->CancelEditor();
}

// Catches an edit that survives the focus leaving the grid, and Tab with aoTabThrough not
// ending the edit and moving to the next cell.
TEST_F(GridEditorTest, FocusAndTabEndTheEdit) {
    auto* Other = new QLineEdit(&Form);
    Other->move(10, 250);
    Other->show();
    Grid->SetFocusedColumn(0);
    ASSERT_TRUE(Grid->ShowEditor());
    QTest::keyClicks(Grid->InplaceEditor()->EditWidget(), "9");
    Other->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(Grid->Editing());
    EXPECT_EQ(Grid->Items(1)->Strings(0), "9");
    Grid->SetOptions(Grid->GetOptions() | aoTabThrough);
    Grid->setFocus();
    Grid->SetFocusedColumn(0);
    ASSERT_TRUE(Grid->ShowEditor());
    QTest::keyClick(Grid->InplaceEditor()->EditWidget(), Qt::Key_Tab);
    EXPECT_FALSE(Grid->Editing());
    EXPECT_EQ(Grid->GetFocusedColumn(), 1);
}

}  // namespace
}  // namespace tessaly
