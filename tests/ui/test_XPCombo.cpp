#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <stdexcept>
#include <string>

#include "support/Waits.h"
#include "ui/FormSupport.h"
#include "ui/XPCombo.h"

namespace tessaly {
namespace {

// A page-like form: a drop-down-list combo box above a second control, every combo event logged
// in order.
class ComboTest : public ::testing::Test {
protected:
    void SetUp() override {
        TickCountSource() = [this] { return Now; };
        Form.resize(300, 300);
        Combo = new TXPComboBox(&Form);
        Combo->SetStyle(csDropDownList);
        Combo->move(10, 10);
        Other = new TXPEdit(&Form);
        Other->move(10, 200);
        Combo->OnChange = [this](QObject*) { Log += "change(" + Combo->GetText().toStdString() + ") "; };
        Combo->OnSelect = [this](QObject*) { Log += "select "; };
        Combo->OnDropDown = [this](QObject*) { Log += "dropdown "; };
        Combo->OnCloseUp = [this](QObject*) { Log += "closeup(" + Combo->GetText().toStdString() + ") "; };
        Form.show();
        Form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Form, test::cGuard));
        Combo->setFocus();
    }
    void TearDown() override { TickCountSource() = SavedClock; }
    void Fill(std::initializer_list<const char*> Texts) {
        int N = 0;
        for (const char* T : Texts) Combo->Items().AddObject(T, 100 + N++);
    }
    QWidget* Popup() const { return Combo->PopupListBox(); }

    std::function<std::uint64_t()> SavedClock = TickCountSource();
    std::uint64_t Now = 5000000;
    QWidget Form;
    TXPComboBox* Combo = nullptr;
    TXPEdit* Other = nullptr;
    std::string Log;
};

// Catches events fired while a page fills the combo, or a wrong count of OnChange/OnSelect.
TEST_F(ComboTest, PageContractOfItemsItemIndexAndOnChange) {
    Combo->Clear();
    Fill({"Top Layer", "Mid Layer", "Bottom Layer"});
    EXPECT_EQ(Combo->GetItemIndex(), 0);
    EXPECT_EQ(Combo->GetText(), "Top Layer");
    EXPECT_EQ(Log, "");
    Combo->SetItemIndex(2);
    EXPECT_EQ(Log, "change(Bottom Layer) select ");
    EXPECT_EQ(Combo->Items().Objects(2).toInt(), 102);
    EXPECT_THROW(Combo->Items().Objects(3), std::out_of_range);
    Log.clear();
    Combo->SetItemIndex(-1);
    EXPECT_EQ(Log, "change() ");
    EXPECT_EQ(Combo->GetText(), "");
    Combo->SetItemIndex(10);
    EXPECT_EQ(Combo->GetItemIndex(), 2);
}

// Catches OnChange firing while a form loads its streamed items, index and text.
TEST_F(ComboTest, LoadingFiresNoChange) {
    TXPComboBox* Loaded;
    int Changes = 0;
    {
        TFormLoadScope Scope;
        Loaded = new TXPComboBox(&Form);
        Loaded->OnChange = [&](QObject*) { ++Changes; };
        Loaded->SetItems({"STEP", "Parasolid"});
        Loaded->SetItemIndex(0);
        Loaded->SetStyle(csDropDownList);
        Loaded->SetText("STEP");
    }
    EXPECT_EQ(Loaded->GetItemIndex(), 0);
    EXPECT_EQ(Loaded->GetText(), "STEP");
    EXPECT_EQ(Changes, 0);
}

// Catches a drop-down list keeping a text that is not one of its items.
TEST_F(ComboTest, UnknownTextClearsDropDownList) {
    Fill({"STEP", "Parasolid"});
    Combo->SetText("IGES");
    EXPECT_EQ(Combo->GetItemIndex(), -1);
    EXPECT_EQ(Combo->GetText(), "");
    Combo->SetText("parasolid");
    EXPECT_EQ(Combo->GetItemIndex(), 1);
}

// Catches typing that does not find the next item, and a stray key that leaves index −1 behind
// a shown text.
TEST_F(ComboTest, TypingFindsItemsAndStrayKeysChangeNothing) {
    Fill({"Alpha", "Beta", "Bravo", "Gamma"});
    QTest::keyClick(Combo, Qt::Key_B);
    EXPECT_EQ(Combo->GetText(), "Beta");
    EXPECT_TRUE(Combo->GetDroppedDown());  // a click follows the change and opens the list
    EXPECT_EQ(Log, "change(Beta) select dropdown ");
    Combo->SetDroppedDown(false);
    Log.clear();
    Now += 1000;
    QTest::keyClick(Combo, Qt::Key_Z);
    EXPECT_EQ(Combo->GetItemIndex(), 1);
    EXPECT_EQ(Combo->GetText(), "Beta");
    Now += 100;
    QTest::keyClick(Combo, Qt::Key_X);  // "bx" extends no prefix either
    EXPECT_EQ(Combo->GetItemIndex(), 1);
    EXPECT_EQ(Log, "");
    Now += 1000;
    QTest::keyClick(Combo, Qt::Key_B);
    EXPECT_EQ(Combo->GetText(), "Bravo");
}

// Catches wrong moves of the closed list's keys and Alt+Down not opening the list.
TEST_F(ComboTest, ClosedKeysMoveAndAltDownOpens) {
    Fill({"a", "b", "c"});
    struct Case {
        Qt::Key Key;
        int Expected;
    };
    for (const Case C : {Case{Qt::Key_Down, 1}, Case{Qt::Key_End, 2}, Case{Qt::Key_Down, 2},
                         Case{Qt::Key_Up, 1}, Case{Qt::Key_Home, 0}, Case{Qt::Key_Up, 0}}) {
        QTest::keyClick(Combo, C.Key);
        EXPECT_EQ(Combo->GetItemIndex(), C.Expected) << C.Key;
    }
    EXPECT_FALSE(Combo->GetDroppedDown());
    QTest::keyClick(Combo, Qt::Key_Down, Qt::AltModifier);
    EXPECT_TRUE(Combo->GetDroppedDown());
    EXPECT_TRUE(Popup()->isVisible());
}

// Catches the list not opening below the combo box, and Enter not keeping the keyboard's choice;
// OnCloseUp comes after the moves' events.
TEST_F(ComboTest, OpenMoveAndEnter) {
    Fill({"a", "b", "c"});
    QTest::mouseClick(Combo, Qt::LeftButton, {}, QPoint(10, 5));
    ASSERT_TRUE(Popup()->isVisible());
    EXPECT_EQ(Popup()->geometry().top(), Combo->mapToGlobal(QPoint(0, Combo->height())).y());
    EXPECT_GE(Popup()->width(), Combo->width());
    QTest::keyClick(Combo, Qt::Key_Down);
    QTest::keyClick(Combo, Qt::Key_Return);
    EXPECT_FALSE(Popup()->isVisible());
    EXPECT_EQ(Combo->GetText(), "b");
    EXPECT_EQ(Log, "dropdown change(b) select closeup(b) ");
}

// Catches Escape keeping an item the mouse only hovered.
TEST_F(ComboTest, EscapeRestoresTextItemAfterHover) {
    Fill({"a", "b", "c"});
    Combo->SetDroppedDown(true);
    auto* List = Combo->PopupListBox();
    // A plain move (no button held) sent as such: QTest would only move the cursor.
    const QPoint At = List->ItemRect(2).center();
    QMouseEvent Move(QEvent::MouseMove, At, List->mapToGlobal(At), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(List, &Move);
    EXPECT_EQ(List->GetItemIndex(), 2);
    QTest::keyClick(Combo, Qt::Key_Escape);
    EXPECT_FALSE(Combo->GetDroppedDown());
    EXPECT_EQ(Combo->GetItemIndex(), 0);
    EXPECT_EQ(Combo->GetText(), "a");
    EXPECT_EQ(Log, "dropdown closeup(a) ");
}

// Catches a click on an item that does not choose it, or OnCloseUp before the choice's events.
TEST_F(ComboTest, ClickOnItemChoosesAndCloses) {
    Fill({"a", "b", "c"});
    Combo->SetDroppedDown(true);
    auto* List = Combo->PopupListBox();
    QTest::mouseClick(List, Qt::LeftButton, {}, List->ItemRect(1).center());
    EXPECT_FALSE(Popup()->isVisible());
    EXPECT_EQ(Combo->GetItemIndex(), 1);
    EXPECT_EQ(Log, "dropdown change(b) select closeup(b) ");
}

// Catches an outside click that leaves the list open or changes the choice, and a click on the
// combo box itself that reopens the list it just closed.
TEST_F(ComboTest, OutsideClicksClose) {
    Fill({"a", "b", "c"});
    QWindow* Window = Form.windowHandle();
    ASSERT_NE(Window, nullptr);
    Combo->SetDroppedDown(true);
    ASSERT_TRUE(Popup()->isVisible());
    QTest::mouseClick(Window, Qt::LeftButton, {}, QPoint(250, 250));
    EXPECT_FALSE(Popup()->isVisible());
    EXPECT_FALSE(Combo->GetDroppedDown());
    EXPECT_EQ(Log, "dropdown closeup(a) ");
    Log.clear();
    Combo->SetDroppedDown(true);
    QTest::mouseClick(Window, Qt::LeftButton, {}, Combo->geometry().center());
    EXPECT_FALSE(Popup()->isVisible());
    EXPECT_EQ(Log, "dropdown closeup(a) ");
}

// Catches a list that is not DropDownCount rows high, too narrow, or wider than 400 pixels.
TEST_F(ComboTest, OpenListSize) {
    for (int I = 0; I < 20; ++I) Combo->Items().Add(QString("Item %1").arg(I));
    Combo->SetDroppedDown(true);
    auto* List = Combo->PopupListBox();
    EXPECT_EQ(List->VisibleCount(), 8);
    EXPECT_FALSE(List->VertScrollBar()->isHidden());
    EXPECT_GE(List->width(), Combo->width());
    Combo->SetDroppedDown(false);
    Combo->Items().Add(QString(200, QChar('W')));
    Combo->SetDroppedDown(true);
    EXPECT_EQ(List->width(), 400);
}

// Catches a deletion of the current item that changes the choice without telling the page.
TEST_F(ComboTest, DeletingCurrentItemIsReported) {
    Fill({"a", "b", "c"});
    Combo->SetItemIndex(1);
    Log.clear();
    Combo->Items().Delete(0);
    EXPECT_EQ(Combo->GetItemIndex(), 0);
    EXPECT_EQ(Combo->GetText(), "b");
    EXPECT_EQ(Log, "");
    Combo->Items().Delete(0);
    EXPECT_EQ(Combo->GetText(), "c");
    EXPECT_EQ(Log, "change(c) select ");
}

// Catches the list staying open when the focus moves on.
TEST_F(ComboTest, FocusLossCloses) {
    Fill({"a", "b"});
    Combo->SetDroppedDown(true);
    ASSERT_TRUE(Popup()->isVisible());
    Other->setFocus();
    EXPECT_FALSE(Combo->GetDroppedDown());
    EXPECT_FALSE(Popup()->isVisible());
}

}  // namespace
}  // namespace tessaly

namespace tessaly {
namespace {

// Catches a paint path of any look that reads outside its skin cells or draws nothing at all.
TEST(ComboLooksTest, EveryLookPaints) {
    for (int Mode : {0, 1, 2}) {
        SetXPLookMode(Mode);
        QWidget Form;
        Form.resize(300, 200);
        auto* Combo = new TXPComboBox(&Form);
        Combo->SetStyle(csDropDownList);
        for (int I = 0; I < 12; ++I) Combo->Items().Add(QString("Choice %1").arg(I));
        auto* List = new TXPListBox(&Form);
        List->move(0, 40);
        List->SetUseCheckBoxes(true);
        for (int I = 0; I < 12; ++I) List->Items().Add(QString("Row %1").arg(I));
        List->SetChecked(1, true);
        Form.show();
        Combo->SetDroppedDown(true);
        for (QWidget* W : {static_cast<QWidget*>(Combo), static_cast<QWidget*>(Combo->PopupListBox()),
                           static_cast<QWidget*>(List), static_cast<QWidget*>(List->VertScrollBar())}) {
            const QImage Shot = W->grab().toImage();
            ASSERT_FALSE(Shot.isNull()) << Mode;
            bool Uniform = true;
            for (int Y = 0; Y < Shot.height() && Uniform; ++Y)
                for (int X = 0; X < Shot.width() && Uniform; ++X)
                    Uniform = Shot.pixel(X, Y) == Shot.pixel(0, 0);
            EXPECT_FALSE(Uniform) << Mode << " " << W->metaObject()->className();
        }
        Combo->SetDroppedDown(false);
    }
    SetXPLookMode(-1);
}

}  // namespace
}  // namespace tessaly
