#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMenu>
#include <QResizeEvent>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

#include "support/Waits.h"
#include "ui/XPEdits2.h"

namespace tessaly {
namespace {

class TTestEdit : public TXPEdit {
public:
    using TCustomXPEdit::SelectWordAt;
    using TXPEdit::TXPEdit;
};

class EditTest : public ::testing::Test {
protected:
    void SetUp() override {
        Window.resize(300, 100);
        Edit = new TTestEdit(&Window);
        Edit->move(10, 10);
        Other = new TXPEdit(&Window);
        Other->move(10, 50);
        Window.show();
        QApplication::setActiveWindow(&Window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Window, test::cGuard));
        Edit->OnChange = [this](QObject*) { ++Changes; };
    }
    void Focus(QWidget* W) {
        W->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    void TypeAtEnd(const char* Text) {
        Focus(Edit);
        QTest::keyClick(Edit, Qt::Key_End);
        QTest::keyClicks(Edit, QString::fromUtf8(Text));
    }

    QWidget Window;
    TTestEdit* Edit = nullptr;
    TXPEdit* Other = nullptr;
    int Changes = 0;
};

// Catches OnChange firing for an unchanged text, or undo surviving a text set from code.
TEST_F(EditTest, SettingTextFiresOnlyOnChangeAndClearsUndo) {
    Edit->SetText("abc");
    EXPECT_EQ(Changes, 1);
    EXPECT_FALSE(Edit->CanUndo());
    EXPECT_TRUE(Edit->GetModified());
    Edit->SetText("abc");
    EXPECT_EQ(Changes, 1);
}

// Catches OnChange or Modified while a form is loading.
TEST(EditLoadTest, NoOnChangeWhileLoading) {
    int Changes = 0;
    TXPEdit* Edit = nullptr;
    {
        TFormLoadScope Scope;
        Edit = new TXPEdit;
        Edit->OnChange = [&](QObject*) { ++Changes; };
        Edit->SetText("0mm");
        EXPECT_EQ(Changes, 0);
    }
    EXPECT_FALSE(Edit->GetModified());
    Edit->SetText("1mm");
    EXPECT_EQ(Changes, 1);
    delete Edit;
}

// Catches a text set before the edit was first shown, and never changed after, painted as nothing
// (a wizard page's design text: the page sized while hidden and shown later).
TEST(EditPaintTest, TextSetBeforeShowingIsPainted) {
    QWidget Window;
    Window.resize(200, 80);
    auto* Early = new TXPEdit(&Window);
    Early->setGeometry(10, 10, 50, 21);
    Early->SetText("0");
    // The size reaches the edit while it is hidden, as laying out a hidden page does.
    QResizeEvent Resize(Early->size(), QSize());
    QApplication::sendEvent(Early, &Resize);
    Early->setAttribute(Qt::WA_PendingResizeEvent, false);
    auto* Late = new TXPEdit(&Window);
    Late->setGeometry(10, 40, 50, 21);
    for (TXPEdit* Edit : {Early, Late}) Edit->setFocusPolicy(Qt::NoFocus);  // no selection on either
    Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window, test::cGuard));
    Late->SetText("0");
    QApplication::processEvents();
    EXPECT_EQ(Early->grab().toImage(), Late->grab().toImage());
}

// Catches an undo that steps back one keystroke instead of toggling the whole editing run.
TEST_F(EditTest, UndoTogglesBetweenSetTextAndTypedText) {
    Edit->SetText("abc");
    TypeAtEnd("xyz");
    EXPECT_EQ(Edit->GetText(), "abcxyz");
    QTest::keyClick(Edit, Qt::Key_Backspace, Qt::AltModifier);
    EXPECT_EQ(Edit->GetText(), "abc");
    QTest::keyClick(Edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Edit->GetText(), "abcxyz");
}

// Catches control characters reaching the text, the special keys typed as characters, and Ctrl+A
// not selecting the whole text (what is typed next is appended instead of replacing it).
TEST_F(EditTest, TypedAndPastedCharacters) {
    Focus(Edit);
    QApplication::clipboard()->setText("a\tb\r\nc");
    QTest::keyClick(Edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Edit->GetText(), "a b  c");
    QTest::keyClick(Edit, Qt::Key_Backspace, Qt::ControlModifier);  // code 127 is a character
    EXPECT_EQ(Edit->GetText(), QString("a b  c") + QChar(127));
    const int Before = Changes;
    QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Edit->GetSelLength(), 7);
    EXPECT_EQ(Changes, Before);
    QTest::keyClicks(Edit, "xy");
    EXPECT_EQ(Edit->GetText(), "xy");
}

// Catches the Delete key, whose event carries the text of code 127, inserting that character after
// deleting the one at the caret.
TEST_F(EditTest, DeleteRemovesACharacterAndInsertsNone) {
    Edit->SetText("abc");
    Focus(Edit);
    QTest::keyClick(Edit, Qt::Key_Home);
    QKeyEvent Press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)));
    QApplication::sendEvent(Edit, &Press);
    EXPECT_EQ(Edit->GetText(), "bc");
}

// Catches a full edit that accepts more text or stays silent.
TEST_F(EditTest, FullEditInsertsNothingButReportsChange) {
    Edit->SetText("ab");
    Edit->SetMaxLength(2);
    Changes = 0;
    TypeAtEnd("c");
    EXPECT_EQ(Edit->GetText(), "ab");
    EXPECT_EQ(Changes, 1);
}

// Catches letters typed into a float edit, and hexadecimal not switching the number type.
TEST_F(EditTest, NumberMode) {
    Edit->SetNumberType(ntFloat);
    Edit->SetText("");
    EXPECT_EQ(Edit->GetNumberValue(), 0);
    TypeAtEnd("1.5e3");
    EXPECT_EQ(Edit->GetText(), "1.53");
    EXPECT_DOUBLE_EQ(Edit->GetNumberValue(), 1.53);

    Edit->SetNumberType(ntSignedInt);
    Edit->SetText("255");
    Edit->SetNumberRadix(rdxHexadecimal);
    EXPECT_EQ(Edit->GetNumberType(), ntUnsignedInt);
    EXPECT_EQ(Edit->GetText(), "FF");
}

// Catches word boundaries other than the space, and a wrong word for a click on a space.
TEST_F(EditTest, DoubleClickSelectsWord) {
    struct Case {
        const char* Text;
        int Pos;
        const char* Selected;
    };
    for (const Case& C : {Case{"ab cd", 2, "ab"}, Case{"  word", 0, "word"}, Case{"ab cd", 4, "cd"},
                          Case{"ab cd", 5, "cd"}, Case{"x.y z", 1, "x.y"}}) {
        Edit->SetText(C.Text);
        Edit->SelectWordAt(C.Pos);
        EXPECT_EQ(Edit->GetSelText(), C.Selected) << C.Text << " at " << C.Pos;
    }
}

// Catches Ctrl+Left skipping over a one-letter word.
TEST_F(EditTest, CtrlLeftStopsBeforeOneLetterWord) {
    Edit->SetText("ab c");
    Focus(Edit);
    QTest::keyClick(Edit, Qt::Key_End);
    QTest::keyClick(Edit, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(Edit->CaretPos(), 3);
    QTest::keyClick(Edit, Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(Edit->CaretPos(), 0);
    QTest::keyClick(Edit, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Edit->GetSelText(), "a");
}

// Catches Shift held while deleting leaving a selection that the next keystroke deletes.
TEST_F(EditTest, ShiftBackspaceLosesNoText) {
    Edit->SetText("hello");
    Focus(Edit);
    QTest::keyClick(Edit, Qt::Key_Home);
    for (int I = 0; I < 3; ++I) QTest::keyClick(Edit, Qt::Key_Right);
    QTest::keyClick(Edit, Qt::Key_Backspace, Qt::ShiftModifier);
    EXPECT_EQ(Edit->GetSelLength(), 0);
    QTest::keyClicks(Edit, "x");
    EXPECT_EQ(Edit->GetText(), "hexlo");
}

// Catches menu items enabled for commands that cannot run.
TEST_F(EditTest, SharedMenuFollowsTheEdit) {
    Edit->SetText("abc");
    Edit->SetSelStart(3);
    QApplication::clipboard()->clear();
    QMenu* Menu = Edit->GetPopupMenu();
    ASSERT_EQ(Menu, Other->GetPopupMenu());
    Edit->GetPopupMenu();
    const QList<QAction*> A = Menu->actions();  // Undo - Cut Copy Paste Delete - SelectAll
    ASSERT_EQ(A.size(), 8);
    EXPECT_EQ(A[0]->text(), "&Undo");
    EXPECT_FALSE(A[0]->isEnabled());
    EXPECT_FALSE(A[2]->isEnabled());
    EXPECT_FALSE(A[4]->isEnabled());
    EXPECT_TRUE(A[7]->isEnabled());
    Edit->SelectAll();
    QApplication::clipboard()->setText("zz");
    Edit->GetPopupMenu();
    EXPECT_TRUE(A[2]->isEnabled());
    EXPECT_TRUE(A[4]->isEnabled());
    EXPECT_FALSE(A[7]->isEnabled());
    A[4]->trigger();  // Paste into the bound edit
    EXPECT_EQ(Edit->GetText(), "zz");
    EXPECT_EQ(Other->GetText(), "");
}

// Catches a hidden text reaching the clipboard, or cut losing it.
TEST_F(EditTest, PasswordTextIsNeitherCopiedNorCut) {
    Edit->SetText("secret");
    Edit->SetPasswordChar(u'*');
    QApplication::clipboard()->setText("before");
    Focus(Edit);
    Edit->SelectAll();
    QTest::keyClick(Edit, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(Edit, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
    EXPECT_EQ(Edit->GetText(), "secret");
}

// Catches AutoSelect running at the wrong moment of a click.
TEST_F(EditTest, AutoSelectOnFocusByMouse) {
    Edit->SetText("abcdef");
    Focus(Other);
    QTest::mousePress(Edit, Qt::RightButton, {}, QPoint(20, 8));
    EXPECT_EQ(Edit->GetSelLength(), 6);
    QTest::mouseRelease(Edit, Qt::RightButton, {}, QPoint(20, 8));

    Focus(Other);
    Edit->SetSelStart(0);
    // Late enough not to count as a double click.
    QTest::mousePress(Edit, Qt::LeftButton, {}, QPoint(20, 8), QApplication::doubleClickInterval() + 10);
    EXPECT_EQ(Edit->GetSelLength(), 0);
    QTest::mouseRelease(Edit, Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_EQ(Edit->GetSelLength(), 6);
}

// Catches a key's release taken as the edit's key when its press went to another window (the box
// that the press closed; a box shown again on the release then never ends), a Tab whose release
// lands in the field it moved to not seen there, and a held key let go more than once.
TEST_F(EditTest, KeyUpOnlyForAKeyPressedInTheEditsWindow) {
    std::vector<std::pair<QObject*, int>> Ups;
    const auto Record = [&Ups](QObject* Sender, int& Key, TShiftState) { Ups.emplace_back(Sender, Key); };
    Edit->OnKeyUp = Record;
    Other->OnKeyUp = Record;
    Focus(Edit);
    QTest::keyClick(Edit, Qt::Key_Return);
    EXPECT_EQ(Ups, (std::vector<std::pair<QObject*, int>>{{Edit, VK_RETURN}}));

    QWidget Box;
    Box.show();
    QTest::keyPress(&Box, Qt::Key_Return);
    QTest::keyRelease(Edit, Qt::Key_Return);
    EXPECT_EQ(Ups.size(), 1u);

    QTest::keyPress(Edit, Qt::Key_Tab);
    QTest::keyRelease(Other, Qt::Key_Tab);
    EXPECT_EQ(Ups.back(), (std::pair<QObject*, int>{Other, VK_TAB}));

    QTest::keyPress(Edit, Qt::Key_A);
    QKeyEvent Repeated(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a", true);
    QApplication::sendEvent(Edit, &Repeated);
    EXPECT_EQ(Ups.size(), 2u);
    QTest::keyRelease(Edit, Qt::Key_A);
    EXPECT_EQ(Ups.back(), (std::pair<QObject*, int>{Edit, 'A'}));
}

// Catches a height rule that ignores the frame, border and bottom strip.
TEST_F(EditTest, HeightFollowsFont) {
    const int Text = QFontMetrics(Edit->font()).height();
    EXPECT_EQ(Edit->height(), Text + 2 * (Edit->FrameSize() + Edit->BorderSize()) + 2);
}

// Catches a disabled edit narrower than its text showing the text's end, or all but its first
// letter ("ouble Row QFN, ..."), whichever way it came to be narrower: it reads from its start,
// while an enabled one keeps its caret, at the end, in view.
TEST_F(EditTest, ADisabledEditNarrowerThanItsTextShowsItsStart) {
    const QString Long = "Double Row QFN, 128-Leads, Body 10.00x10.00mm, Pitch 0.50mm, IPC Medium Density";
    const int Wide = QFontMetrics(Edit->font()).horizontalAdvance(Long) + 40, Narrow = Wide / 3;
    struct TCase {
        const char* Name;
        bool Enabled;
        std::function<void(TTestEdit&)> Make;  // from a wide edit showing its whole text
    };
    const TCase Cases[] = {
        {"its text set while narrow", false,
         [&](TTestEdit& E) {
             E.resize(Narrow, E.height());
             E.SetText("");
             E.SetText(Long);
         }},
        {"disabled while narrow", false,
         [&](TTestEdit& E) {
             E.setEnabled(true);
             E.resize(Narrow, E.height());
             E.setEnabled(false);
         }},
        {"narrowed to one letter too few", false,
         [&](TTestEdit& E) {
             E.resize(E.width() - 40 - QFontMetrics(E.font()).horizontalAdvance('D'), E.height());
         }},
        {"enabled, narrowed", true, [&](TTestEdit& E) { E.resize(Narrow, E.height()); }},
    };
    for (const TCase& Case : Cases) {
        Edit->setEnabled(Case.Enabled);
        Edit->resize(Wide, Edit->height());
        Edit->SetText("");
        Edit->SetText(Long);
        ASSERT_EQ(Edit->FirstChar(), 0) << Case.Name;
        Case.Make(*Edit);
        QApplication::processEvents();
        if (Case.Enabled)
            EXPECT_GT(Edit->FirstChar(), 0) << Case.Name;
        else
            EXPECT_EQ(Edit->FirstChar(), 0) << Case.Name;
    }
}

}  // namespace
}  // namespace tessaly
