#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <string>
#include <vector>

#include "core/UiHooks.h"
#include "support/Waits.h"
#include "ui/ControlBase.h"
#include "ui/FormSupport.h"
#include "ui/HighDPI.h"

namespace tessaly {
namespace {

// A focusable library control that records what happens to it.
class TProbe : public TXPCustomControl {
public:
    TProbe(QWidget* Parent, std::string Name, std::vector<std::string>& Log)
        : TXPCustomControl(Parent), FName(std::move(Name)), FLog(Log) {
        setFocusPolicy(Qt::StrongFocus);
        resize(20, 20);
    }
    void Loaded() override {
        FLog.push_back(FName + ".Loaded" + (IsLoading() ? "(loading)" : ""));
        TXPCustomControl::Loaded();
    }
    bool DialogKey(int& Key, TShiftState Shift) override {
        if (Key == HandledKey) {
            FLog.push_back(FName + ".DialogKey");
            return true;
        }
        return TXPCustomControl::DialogKey(Key, Shift);
    }
    int HandledKey = -1;

protected:
    void paintEvent(QPaintEvent*) override {}

private:
    std::string FName;
    std::vector<std::string>& FLog;
};

// Catches Loaded running early, twice, or out of creation order.
TEST(FormLoadScope, LoadedRunsOnceInCreationOrder) {
    std::vector<std::string> Log;
    QWidget Form;
    {
        TFormLoadScope Scope;
        auto* A = new TProbe(&Form, "A", Log);
        {
            TFormLoadScope Inner;
            new TProbe(&Form, "B", Log);
        }
        EXPECT_TRUE(A->IsLoading());
        EXPECT_TRUE(Log.empty());
    }
    EXPECT_EQ(Log, (std::vector<std::string>{"A.Loaded(loading)", "B.Loaded(loading)"}));
    TProbe Later(&Form, "C", Log);
    EXPECT_FALSE(Later.IsLoading());
}

// Catches enter/exit fired for focus leaving the form, or an exit handler that opens another window
// running again when the focus returns (the page-validation loop).
TEST(FocusTracker, EnterExitOnlyInsideOneForm) {
    std::vector<std::string> Log;
    TCustomForm Form;
    auto* A = new TProbe(&Form, "A", Log);
    auto* B = new TProbe(&Form, "B", Log);
    B->move(0, 30);
    A->OnEnter = [&](QObject*) { Log.push_back("A.Enter"); };
    B->OnEnter = [&](QObject*) { Log.push_back("B.Enter"); };
    int Exits = 0;
    A->OnExit = [&](QObject*) {
        Log.push_back("A.Exit");
        ++Exits;
        // Like a warning box: another window takes the focus, then gives it back, and the handler
        // puts the focus back on A.
        QDialog Box;
        auto* Edit = new QLineEdit(&Box);
        Box.show();
        QApplication::setActiveWindow(&Box);
        Edit->setFocus();
        QApplication::processEvents();
        Box.hide();
        QApplication::setActiveWindow(&Form);
        A->setFocus();
        QApplication::processEvents();
    };
    Form.show();
    QApplication::setActiveWindow(&Form);
    A->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), A);
    B->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Exits, 1);
    EXPECT_EQ(QApplication::focusWidget(), A);
    EXPECT_EQ(Log, (std::vector<std::string>{"A.Enter", "A.Exit"}));

    // A plain move fires exit then enter.
    A->OnExit = [&](QObject*) { Log.push_back("A.Exit"); };
    Log.clear();
    B->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(Log, (std::vector<std::string>{"A.Exit", "B.Enter"}));
}

// Catches the tracker reaching controls that are being destroyed: a focused control, or a container
// whose child has the focus, deleted while the form is active; a container must count as a plain
// widget while Qt tears down its widget part (and its children).
TEST(FocusTracker, DestroyedControlsGetNoHandlers) {
    std::vector<std::string> Log;
    std::vector<std::string> Gone;  // controls whose own destructor has run
    struct TDying : TProbe {
        TDying(QWidget* Parent, std::string Name, std::vector<std::string>& Log,
               std::vector<std::string>& Gone)
            : TProbe(Parent, Name, Log), FName(std::move(Name)), FGone(Gone) {}
        ~TDying() override {
            FGone.push_back(FName);
            if (parentWidget() != nullptr && ControlSupportOf(parentWidget()) != nullptr &&
                std::find(FGone.begin(), FGone.end(), "Box") != FGone.end())
                FGone.push_back("Box still a control");
        }
        std::string FName;
        std::vector<std::string>& FGone;
    };
    TCustomForm Form;
    Form.resize(100, 120);
    auto* Other = new TProbe(&Form, "Other", Log);
    Other->move(0, 90);
    auto* Lone = new TDying(&Form, "Lone", Log, Gone);
    auto* Box = new TDying(&Form, "Box", Log, Gone);
    Box->setGeometry(0, 25, 60, 60);
    auto* Inner = new TDying(Box, "Inner", Log, Gone);
    for (TDying* P : {Lone, Box, Inner}) {
        P->OnEnter = [&Log, &Gone, Name = P->FName](QObject*) {
            const bool Dying = std::find(Gone.begin(), Gone.end(), Name) != Gone.end();
            Log.push_back(Name + (Dying ? ".Enter(dying)" : ".Enter"));
        };
        P->OnExit = [&Log, &Gone, Name = P->FName](QObject*) {
            const bool Dying = std::find(Gone.begin(), Gone.end(), Name) != Gone.end();
            Log.push_back(Name + (Dying ? ".Exit(dying)" : ".Exit"));
        };
    }
    Form.show();
    QApplication::setActiveWindow(&Form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form, test::cGuard));
    Lone->setFocus();
    QApplication::processEvents();
    delete Lone;
    QApplication::processEvents();
    Inner->setFocus();
    QApplication::processEvents();
    delete Box;
    QApplication::processEvents();
    for (const std::string& Entry : Log) EXPECT_EQ(Entry.find("(dying)"), std::string::npos) << Entry;
    EXPECT_EQ(Gone, (std::vector<std::string>{"Lone", "Box", "Inner"}));
    // The form keeps tracking after the deletions.
    Log.clear();
    Other->OnEnter = [&](QObject*) { Log.push_back("Other.Enter"); };
    Other->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), Other);
    EXPECT_EQ(Log, (std::vector<std::string>{"Other.Enter"}));
}

// Catches dialog keys not reaching the form's controls, or reaching them while the focused control
// wants the key itself.
TEST(DialogKeyRouter, UnwantedKeysGoToTheFormsControls) {
    std::vector<std::string> Log;
    TCustomForm Form;
    auto* Focused = new TProbe(&Form, "Focused", Log);
    auto* Panel = new QWidget(&Form);
    auto* Default = new TProbe(Panel, "Default", Log);
    Default->HandledKey = VK_RETURN;
    Form.show();
    QApplication::setActiveWindow(&Form);
    Focused->setFocus();
    QApplication::processEvents();
    QTest::keyClick(Focused, Qt::Key_Return);
    EXPECT_EQ(Log, (std::vector<std::string>{"Default.DialogKey"}));
    Log.clear();
    QTest::keyClick(Focused, Qt::Key_Escape);  // nobody takes it
    EXPECT_TRUE(Log.empty());
    EXPECT_TRUE(Form.isVisible());  // and the form does not close by itself
}

// Catches alignment that ignores position order or the contents margins.
TEST(AlignEngine, StacksTopBottomAndFillsClient) {
    QWidget Parent;
    Parent.resize(100, 100);
    Parent.setContentsMargins(5, 5, 5, 5);
    auto* Top2 = new QWidget(&Parent);
    Top2->setGeometry(0, 50, 10, 10);
    auto* Top1 = new QWidget(&Parent);
    Top1->setGeometry(0, 10, 10, 20);
    auto* Bottom = new QWidget(&Parent);
    Bottom->setGeometry(0, 0, 10, 15);
    auto* Client = new QWidget(&Parent);
    // As when a form loads: all aligned at once, in position order.
    DisableAlign(&Parent);
    SetWidgetAlign(Top2, alTop);
    SetWidgetAlign(Top1, alTop);
    SetWidgetAlign(Bottom, alBottom);
    SetWidgetAlign(Client, alClient);
    EnableAlign(&Parent);
    Parent.show();
    EXPECT_EQ(Top1->geometry(), QRect(5, 5, 90, 20));
    EXPECT_EQ(Top2->geometry(), QRect(5, 25, 90, 10));
    EXPECT_EQ(Bottom->geometry(), QRect(5, 80, 90, 15));
    EXPECT_EQ(Client->geometry(), QRect(5, 35, 90, 45));
    Parent.resize(100, 200);
    EXPECT_EQ(Client->geometry(), QRect(5, 35, 90, 145));
}

// Catches rounding that truncates or rounds halves to even in the multiply-divide.
TEST(Numbers, MulDivRoundsHalvesAwayFromZero) {
    EXPECT_EQ(MulDiv(8, 16, 13), 10);
    EXPECT_EQ(MulDiv(1, 1, 2), 1);
    EXPECT_EQ(MulDiv(-1, 1, 2), -1);
    EXPECT_EQ(MulDiv(3, 1, 2), 2);
    EXPECT_EQ(MulDiv(5, 1, 0), -1);
    EXPECT_EQ(RoundHalfEven(12.5), 12);
}

// Catches the state message answering for controls that keep no state, and modal results lost.
TEST(ControlBase, StateMessageAndModalResult) {
    std::vector<std::string> Log;
    QWidget Parent;
    TProbe Probe(&Parent, "P", Log);
    EXPECT_EQ(PerformXPState(&Probe, 1), 0);
    QWidget Plain;
    EXPECT_EQ(PerformXPState(&Plain, 1), 0);

    TCustomForm Form;
    auto* Inside = new TProbe(&Form, "I", Log);
    QTimer::singleShot(0, [&] { FindModalHost(Inside)->SetModalResult(mrOk); });
    EXPECT_EQ(Form.ShowModal(), mrOk);
    EXPECT_EQ(GetParentForm(Inside), &Form);
}

// Catches the library colours not following the drawing mode.
TEST(ControlBase, LibraryColoursFollowTheMode) {
    SetXPLookMode(1);
    EXPECT_EQ(clXPBtnFace, TColor(0xDEEBEF));
    EXPECT_EQ(clXPHighlight, TColor(0xC56A31));
    SetXPLookMode(2);
    EXPECT_EQ(clXPBtnFace, clBtnFace);
    SetXPLookMode(-1);
    int W = 0, H = 0;
    GetXPCheckBoxSize(W, H);
    EXPECT_EQ(W, 13);
    EXPECT_EQ(H, 13);
}

// Catches scaling by the wrong ratio, scaling without a form, and the core's hook not reaching it.
TEST(FontHeightScaling, ScalesByCurrentOverDesignHeight) {
    TCustomForm Form;
    const int M = QFontMetrics(Form.font()).height();
    Form.TextHeight = M;
    EXPECT_EQ(ScaleByFontHeight(&Form, 8), 8);
    EXPECT_EQ(ScaleByFontHeight(nullptr, 8), 8);
    Form.TextHeight = 0;
    EXPECT_EQ(ScaleByFontHeight(&Form, 8), 8);

    // A font 16 pixels high for the worked example 8 × 16/13 = 10.
    bool Found = false;
    for (int Pixels = 8; Pixels < 24 && !Found; ++Pixels) {
        QFont F = Form.font();
        F.setPixelSize(Pixels);
        Found = QFontMetrics(F).height() == 16;
        if (Found) Form.setFont(F);
    }
    ASSERT_TRUE(Found) << "no font size of " << Form.font().family().toStdString() << " is 16 pixels high";
    Form.TextHeight = 13;
    EXPECT_EQ(ScaleByFontHeight(&Form, 8), 10);

    InstallCoreScalingHook();
    Form.TextHeight = QFontMetrics(Form.font()).height();
    Form.setFont([&] {
        QFont F = Form.font();
        F.setPixelSize(F.pixelSize() > 0 ? F.pixelSize() * 2 : 26);
        return F;
    }());
    int Mul = 0, Div = 0;
    ASSERT_TRUE(GetFontHeightScale(&Form, Mul, Div));
    TFrame Page;
    Page.setGeometry(10, 20, 100, 50);
    auto* Child = new QWidget(&Page);
    Child->setGeometry(4, 4, 13, 13);
    TFrame* Pages[] = {&Page};
    EXPECT_FALSE(tessaly::ScaleControlsByFontHeight(static_cast<TCustomForm*>(&Form),
                                                    std::span<TFrame* const>(Pages)));
    EXPECT_EQ(Page.geometry(),
              QRect(MulDiv(10, Mul, Div), MulDiv(20, Mul, Div), MulDiv(110, Mul, Div) - MulDiv(10, Mul, Div),
                    MulDiv(70, Mul, Div) - MulDiv(20, Mul, Div)));
    EXPECT_EQ(Child->width(), MulDiv(17, Mul, Div) - MulDiv(4, Mul, Div));
    RemoveCoreScalingHook();
}

}  // namespace
}  // namespace tessaly
