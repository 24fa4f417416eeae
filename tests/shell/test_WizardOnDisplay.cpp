// The wizard and the host's dialogs on a real display: the program starts its own X server (Xvfb,
// on a display it picks free) and shows everything there, as a user would see it. Without Xvfb
// every test is skipped, saying why.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/Coordinates.h"
#include "core/host/HostUtil.h"
#include "families/cfp/Definitions_CFP.h"
#include "families/common/pages/PageKit.h"
#include "families/qfn/pages/QFNPages.h"
#include "families/soic/pages/SOICPages.h"
#include "host/src/HostClient.h"
#include "host/src/HostDialogs.h"
#include "host/src/PcbLibFormat.h"
#include "host/src/PcbObjects.h"
#include "shell/DuplicateFootprintDialog.h"
#include "shell/Form_Tessaly.h"
#include "shell/WizardCommand.h"
#include "support/HostTestSupport.h"
#include "support/Waits.h"
#include "ui/ServerDialog.h"
#include "ui/WinXPButtons.h"
#include "ui/XPButton.h"
#include "ui/XPCheckControls.h"
#include "ui/XPEdits2.h"
#include "ui/XPTabs.h"
#include "ui/XPWizard.h"

namespace tessaly {
namespace {

using host::HostRef;
using hostimpl::testing::TScratchFolder;
using test::cGuard;
using test::cGuardSeconds;

// What the SOIC package page says of "abc" typed as the lead width's minimum.
constexpr const char* cLeadWidthNotALength =
    "Lead Width Range (B), minimum: \"abc\" is not a length: a number of millimetres, or of mils followed by "
    "\"mil\"";

// ---- The display ----

std::string gNoDisplay;  // why the tests cannot run; empty when the display is up
pid_t gServer = 0;

// Starts Xvfb on a free display (it writes the display's number to the pipe once it takes
// connections) and points DISPLAY at it.
void StartDisplay() {
    int Pipe[2];
    if (pipe(Pipe) != 0) {
        gNoDisplay = "no pipe for Xvfb";
        return;
    }
    const std::string Fd = std::to_string(Pipe[1]);
    std::vector<std::string> Args = {"Xvfb",         "-displayfd", Fd,    "-screen", "0",
                                     "1280x1024x24", "-nolisten",  "tcp", "-noreset"};
    std::vector<char*> Argv;
    for (std::string& Arg : Args) Argv.push_back(Arg.data());
    Argv.push_back(nullptr);
    gServer = fork();
    if (gServer == 0) {
        // The server goes with this program, however it ends.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        close(Pipe[0]);
        const int Null = open("/dev/null", O_WRONLY);
        if (Null >= 0) dup2(Null, 2);
        execvp("Xvfb", Argv.data());
        _exit(127);
    }
    close(Pipe[1]);
    if (gServer < 0) {
        gNoDisplay = "Xvfb could not be started";
        gServer = 0;
        close(Pipe[0]);
        return;
    }
    std::string Number;
    pollfd Ready{Pipe[0], POLLIN, 0};
    char Buffer[32];
    // Until the number comes or the server ends (its end closes the pipe): a slow start on a loaded
    // machine is no reason to skip the tests.
    while (poll(&Ready, 1, -1) > 0) {
        const ssize_t Count = read(Pipe[0], Buffer, sizeof Buffer);
        if (Count <= 0) break;
        Number.append(Buffer, static_cast<size_t>(Count));
        if (Number.find('\n') != std::string::npos) break;
    }
    close(Pipe[0]);
    while (!Number.empty() && (Number.back() == '\n' || Number.back() == ' ')) Number.pop_back();
    if (Number.empty()) {
        gNoDisplay = "Xvfb did not start (scripts/install-deps.sh installs it)";
        return;
    }
    setenv("DISPLAY", (":" + Number).c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    setenv("QT_QPA_PLATFORM", "xcb", 1);
}

void StopDisplay() {
    if (gServer == 0) return;
    kill(gServer, SIGTERM);
    int Status = 0;
    waitpid(gServer, &Status, 0);
}

// Runs Act on the first visible window of class T that Match takes, as soon as one shows: the
// modal dialogs run their own event loops, in which the timer fires. Answers whether it acted.
template <class T>
std::shared_ptr<bool> WhenShown(std::function<bool(T*)> Match, std::function<void(T*)> Act) {
    auto Done = std::make_shared<bool>(false);
    auto* Timer = new QTimer(qApp);
    const QDeadlineTimer Guard(cGuard);
    QObject::connect(Timer, &QTimer::timeout, [=] {
        for (QWidget* Widget : QApplication::topLevelWidgets()) {
            auto* Window = dynamic_cast<T*>(Widget);
            if (!Window || !Window->isVisible() || !Match(Window)) continue;
            Timer->stop();
            Timer->deleteLater();
            *Done = true;
            Act(Window);
            return;
        }
        if (Guard.hasExpired()) {  // let the test fail instead of waiting for ever
            Timer->stop();
            Timer->deleteLater();
            for (QWidget* Widget : QApplication::topLevelWidgets())
                if (Widget->isVisible() && Widget->isModal()) Widget->close();
        }
    });
    Timer->start(20);
    return Done;
}

template <class T>
std::shared_ptr<bool> WhenShown(std::function<void(T*)> Act) {
    return WhenShown<T>([](T*) { return true; }, std::move(Act));
}

// The widgets of class T below Parent (the controls have no meta-object of their own, so
// findChildren cannot tell them).
template <class T>
std::vector<T*> Children(QObject* Parent) {
    std::vector<T*> Found;
    for (QWidget* Widget : Parent->findChildren<QWidget*>())
        if (auto* Child = dynamic_cast<T*>(Widget)) Found.push_back(Child);
    return Found;
}

// Reads every message box that shows and answers it with OK, as a user does.
class TBoxReader {
public:
    TBoxReader() {
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            for (QWidget* Widget : QApplication::topLevelWidgets()) {
                auto* Box = qobject_cast<QMessageBox*>(Widget);
                if (Box == nullptr || !Box->isVisible()) continue;
                Texts << Box->text();
                if (QAbstractButton* Ok = Box->button(QMessageBox::Ok))
                    Ok->click();
                else
                    Box->close();
            }
        });
        FTimer.start(20);
    }
    QStringList Texts;

private:
    QTimer FTimer;
};

// Typed into a field as a user does: the field takes the focus (the one left sees its exit), its
// text is selected and overtyped.
void TypeInto(TXPEdit* Edit, const QString& Text) {
    Edit->setFocus(Qt::MouseFocusReason);
    Edit->SelectAll();
    QTest::keyClicks(Edit, Text);
}

void Click(QWidget* Button) { QTest::mouseClick(Button, Qt::LeftButton); }

// Waits, with events running, until Done.
bool WaitFor(const std::function<bool()>& Done) { return QTest::qWaitFor(Done, cGuard); }

class WizardOnDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!gNoDisplay.empty()) GTEST_SKIP() << "no display: " << gNoDisplay;
        Client->StartServer("PCB");
        SetHostClient(HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
    }
    void TearDown() override { SetHostClient(nullptr); }

    // The form on the first package page of SOIC.
    static void ToFirstPackagePage(TForm_Tessaly& Form) {
        Form.show();
        const QList<QTreeWidgetItem*> Soic = Form.FamilyList()->findItems("SOIC", Qt::MatchExactly);
        ASSERT_FALSE(Soic.isEmpty());
        Form.FamilyList()->setCurrentItem(Soic.first());
        Form.Wizard()->GoForward();
        Form.Wizard()->GoForward();
    }

    // The form shown on QFN's first page with the body typed smaller (2.9 to 3.1 mm) than the
    // thermal pad that the pin page still holds (3.85 to 4.15 mm).
    static TFrame_QFNPackage* ToQFNWithBodySmallerThanThePad(TForm_Tessaly& Form) {
        Form.show();
        Form.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&Form, cGuard));
        const QList<QTreeWidgetItem*> Qfn = Form.FamilyList()->findItems("QFN", Qt::MatchExactly);
        EXPECT_FALSE(Qfn.isEmpty());
        if (Qfn.isEmpty()) return nullptr;
        Form.FamilyList()->setCurrentItem(Qfn.first());
        Click(Form.Wizard()->Button_Next);
        Click(Form.Wizard()->Button_Next);
        auto* Package = dynamic_cast<TFrame_QFNPackage*>(ActiveFrame(Form));
        EXPECT_NE(Package, nullptr);
        if (Package == nullptr) return nullptr;
        for (TXPEdit* Edit : {Package->ecEmin, Package->ecDmin}) TypeInto(Edit, "2.9");
        for (TXPEdit* Edit : {Package->ecEmax, Package->ecDmax}) TypeInto(Edit, "3.1");
        Package->ecCH->setFocus(Qt::MouseFocusReason);
        return Package;
    }

    // ... and then on the pin page, where the thermal pad no longer fits.
    static TFrame_QFNPackage2* ToQFNPinPageWithThePadTooWide(TForm_Tessaly& Form) {
        if (ToQFNWithBodySmallerThanThePad(Form) == nullptr) return nullptr;
        Click(Form.Wizard()->Button_Next);
        auto* Pins = dynamic_cast<TFrame_QFNPackage2*>(ActiveFrame(Form));
        EXPECT_NE(Pins, nullptr);
        return Pins;
    }

    static TFrame* ActiveFrame(TForm_Tessaly& Form) {
        return Form.Flow().Pages()[static_cast<size_t>(Form.Flow().ActivePage())].Frame;
    }

    // Runs the form modally, as the command does, with Act driving it once it shows. A wizard that
    // does not end within a minute is closed and counts as stuck.
    static TModalResult RunModal(TForm_Tessaly& Form, const std::function<void()>& Act, bool& Stuck) {
        Stuck = false;
        WhenShown<TForm_Tessaly>([&](TForm_Tessaly*) {
            Act();
            QTimer::singleShot(cGuard, &Form, [&] {
                if (!Form.isVisible()) return;
                Stuck = true;
                Form.reject();
            });
        });
        return Form.ShowModal();
    }

    // For each way out of the wizard (Cancel, Alt+C, Escape, the close button): a fresh wizard run
    // modally, brought by Reach to where it is tried; the way out must end it, and Check sees the
    // boxes the run showed. Reach leaves values the family's checks refuse, which the run stores: each
    // run after the first starts the family from its start values and says so first, in a box of its
    // own, which Check is not shown.
    static void EachWayOut(
        const std::function<void(TForm_Tessaly&, TBoxReader&)>& Reach,
        const std::function<void(const char*, TForm_Tessaly&, const QStringList&)>& Check) {
        // Keys go where the user left the focus: the window's focus widget.
        const auto Focused = [](TForm_Tessaly& Form) {
            return Form.focusWidget() ? Form.focusWidget() : &Form;
        };
        const std::vector<std::pair<const char*, std::function<void(TForm_Tessaly&)>>> WaysOut = {
            {"Cancel", [](TForm_Tessaly& Form) { Click(Form.Wizard()->Button_Cancel); }},
            {"Alt+C",
             [&](TForm_Tessaly& Form) { QTest::keyClick(Focused(Form), Qt::Key_C, Qt::AltModifier); }},
            {"Escape", [&](TForm_Tessaly& Form) { QTest::keyClick(Focused(Form), Qt::Key_Escape); }},
            {"close button", [](TForm_Tessaly& Form) { Form.close(); }},
        };
        bool First = true;
        for (const auto& [Name, WayOut] : WaysOut) {
            TBoxReader Boxes;
            TForm_Tessaly Form("", false, false);
            bool Stuck = false;
            const TModalResult Result = RunModal(
                Form,
                [&, &WayOut = WayOut] {
                    Reach(Form, Boxes);
                    WayOut(Form);
                },
                Stuck);
            EXPECT_FALSE(Stuck) << Name;
            EXPECT_EQ(Result, mrCancel) << Name;
            QStringList Texts = Boxes.Texts;
            const bool StartValuesSaid = !Texts.isEmpty() && Texts.front().startsWith("The stored ");
            EXPECT_EQ(StartValuesSaid, !First) << Name;
            if (StartValuesSaid) Texts.removeFirst();
            First = false;
            Check(Name, Form, Texts);
        }
    }

    TScratchFolder Folder;
    std::shared_ptr<hostimpl::THostClient> Client =
        std::make_shared<hostimpl::THostClient>(hostimpl::THostSettings{
            Folder.Path(), std::string(TESSALY_SOURCE_DIR) + "/resources", Folder.Path()});
};

// Catches a page whose refused values trap the user: leaving a field for the next one, or going
// Back, brings the warning box and takes the focus back; the preview goes blank without saying
// why; what was typed is lost on the way back; Next lets the refused values through.
TEST_F(WizardOnDisplayTest, APadWiderThanTheBodyTrapsNoOne) {
    TBoxReader Boxes;
    TForm_Tessaly Form("", false, false);
    TFrame_QFNPackage2* Pins = ToQFNPinPageWithThePadTooWide(Form);
    ASSERT_NE(Pins, nullptr);
    const int32_t PinPage = Form.Flow().ActivePage();

    Pins->ecBmin->setFocus(Qt::MouseFocusReason);
    TypeInto(Pins->ecLmax, "0.7");
    Pins->ecE2min->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(Boxes.Texts.isEmpty()) << Boxes.Texts.join("|").toStdString();
    EXPECT_EQ(QApplication::focusWidget(), Pins->ecE2min);
    // The preview says why it shows no footprint, naming the value refused.
    ASSERT_NE(Pins->Label_PreviewRefusal, nullptr);
    EXPECT_TRUE(Pins->Label_PreviewRefusal->isVisible());
    const QString Why = Pins->Label_PreviewRefusal->text();
    EXPECT_TRUE(Why.startsWith("The footprint cannot be drawn:\n\u2022 Invalid")) << Why.toStdString();
    EXPECT_TRUE(
        Why.contains("\n\u2022 Invalid range in fields \"Thermal Pad Range (E2), maximum\" and \"Body Span "
                     "Range (E), maximum\" of the page \"QFN Package Overall Dimensions\": the thermal pad's "
                     "maximum 4.15 is not within the body's maximum 3.1"))
        << Why.toStdString();

    Click(Form.Wizard()->Button_Back);
    EXPECT_EQ(Form.Flow().ActivePage(), PinPage - 1);
    EXPECT_TRUE(Boxes.Texts.isEmpty()) << Boxes.Texts.join("|").toStdString();
    Click(Form.Wizard()->Button_Next);
    ASSERT_EQ(Form.Flow().ActivePage(), PinPage);
    EXPECT_EQ(Pins->ecLmax->Text(), "0.7mm");  // kept on the way back

    Pins->ecE2min->setFocus(Qt::MouseFocusReason);
    Click(Form.Wizard()->Button_Next);
    EXPECT_EQ(Form.Flow().ActivePage(), PinPage);
    ASSERT_EQ(Boxes.Texts.size(), 1);
    EXPECT_TRUE(Boxes.Texts[0].startsWith("Invalid data on page, please review it...\n\n"))
        << Boxes.Texts[0].toStdString();
    EXPECT_TRUE(
        Boxes.Texts[0].contains("Invalid range in fields \"Thermal Pad Range (E2), maximum\" and "
                                "\"Body Span Range (E), maximum\""))
        << Boxes.Texts[0].toStdString();
    EXPECT_TRUE(Pins->Label_PreviewRefusal->isVisible());

    // Mended, the page lets the user on and the preview draws again. Without a window manager the
    // box just closed may leave the form inactive, where no field sees its exit: the user clicks
    // into the form first.
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form, cGuard));
    TypeInto(Pins->ecE2min, "1.3");
    TypeInto(Pins->ecE2max, "1.5");
    TypeInto(Pins->ecD2min, "1.3");
    TypeInto(Pins->ecD2max, "1.5");
    Pins->ecPairMin->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(Pins->Label_PreviewRefusal->isVisible()) << Pins->Label_PreviewRefusal->text().toStdString();
    Click(Form.Wizard()->Button_Next);
    EXPECT_EQ(Form.Flow().ActivePage(), PinPage + 1);
    EXPECT_EQ(Boxes.Texts.size(), 1);
}

// Catches a range that cannot be raised by typing its minimum first: leaving the minimum for the
// maximum must not hold the focus on the minimum.
TEST_F(WizardOnDisplayTest, ARangeRaisesByItsMinimumFirst) {
    TBoxReader Boxes;
    TForm_Tessaly Form("", false, false);
    Form.show();
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form, cGuard));
    Form.FamilyList()->setCurrentItem(Form.FamilyList()->findItems("QFN", Qt::MatchExactly).value(0));
    Click(Form.Wizard()->Button_Next);
    Click(Form.Wizard()->Button_Next);
    Click(Form.Wizard()->Button_Next);
    auto* Pins = dynamic_cast<TFrame_QFNPackage2*>(ActiveFrame(Form));
    ASSERT_NE(Pins, nullptr);
    auto* Gen = dynamic_cast<TFootprintGenerator_QFN*>(Form.Flow().SelectedGenerator());
    ASSERT_NE(Gen, nullptr);
    TypeInto(Pins->ecBmin, "0.35");
    TypeInto(Pins->ecBmax, "0.45");
    EXPECT_EQ(QApplication::focusWidget(), Pins->ecBmax);
    Pins->ecLmin->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(Boxes.Texts.isEmpty()) << Boxes.Texts.join("|").toStdString();
    EXPECT_NEAR(static_cast<double>(Gen->PackageDef()->Bmin), 0.35, 1e-9);
    EXPECT_NEAR(static_cast<double>(Gen->PackageDef()->Bmax), 0.45, 1e-9);
    EXPECT_FALSE(Gen->CalculationRefused());
    EXPECT_FALSE(Pins->Label_PreviewRefusal->isVisible());
}

// Catches a wizard that a page of refused values keeps open: after Next was refused, with the
// focus in a field, Cancel, Alt+C, Escape and the window's close button each end it.
TEST_F(WizardOnDisplayTest, EveryWayOutEndsTheWizardOnARefusedPage) {
    EachWayOut(
        [](TForm_Tessaly& Form, TBoxReader& Boxes) {
            TFrame_QFNPackage2* Pins = ToQFNPinPageWithThePadTooWide(Form);
            if (Pins == nullptr) return;
            Pins->ecE2min->setFocus(Qt::MouseFocusReason);
            Click(Form.Wizard()->Button_Next);
            WaitFor([&] { return !Boxes.Texts.isEmpty(); });
            Pins->ecE2min->setFocus(Qt::MouseFocusReason);
        },
        [](const char* Name, TForm_Tessaly&, const QStringList& Boxes) {
            ASSERT_EQ(Boxes.size(), 1) << Name;
            EXPECT_TRUE(Boxes[0].startsWith("Invalid data on page, please review it...")) << Name;
        });
}

// Catches Finish refusing without naming the value that made it refuse or without showing the page
// that refuses it (a later page, as Next through the pages would stop there), and a wizard that
// cannot be ended after that refusal.
TEST_F(WizardOnDisplayTest, RefusedFinishNamesTheValueAndTheWizardStillEnds) {
    EachWayOut(
        [](TForm_Tessaly& Form, TBoxReader& Boxes) {
            if (ToQFNWithBodySmallerThanThePad(Form) == nullptr) return;
            Click(Form.Wizard()->Button_Finish);
            WaitFor([&] { return !Boxes.Texts.isEmpty(); });
        },
        [](const char* Name, TForm_Tessaly& Form, const QStringList& Boxes) {
            ASSERT_EQ(Boxes.size(), 1) << Name;
            const QStringList Lines = Boxes[0].split('\n');
            EXPECT_EQ(Lines[0], "Invalid data on page, please review it...") << Name;
            EXPECT_NE(dynamic_cast<TFrame_QFNPackage2*>(ActiveFrame(Form)), nullptr) << Name;
            EXPECT_EQ(Form.Wizard()->GetCurrentPage(), Form.Flow().ActivePage()) << Name;
            EXPECT_TRUE(Lines.contains(
                "Invalid range in fields \"Thermal Pad Range (E2), maximum\" and \"Body Span Range "
                "(E), maximum\" of the page \"QFN Package Overall Dimensions\": the thermal pad's "
                "maximum 4.15 is not within the body's maximum 3.1"))
                << Boxes[0].toStdString();
            EXPECT_FALSE(Form.Flow().FootprintWritten()) << Name;
        });
}

// Catches the host answering the wizard's warning itself where a user could see it: the user who
// typed a bad value sees the box, with its caption, and the wizard stays on the page.
TEST_F(WizardOnDisplayTest, AnInvalidPageShowsTheWarningBox) {
    EXPECT_TRUE(DisplayAvailable());
    EXPECT_TRUE(Client->GetDialogService()->CanAskUser());
    TForm_Tessaly Form("", false, false);
    ToFirstPackagePage(Form);
    const int32_t Page = Form.Flow().ActivePage();
    auto* Package = dynamic_cast<TFrame_SOICPackage*>(Form.Flow().Pages()[static_cast<size_t>(Page)].Frame);
    ASSERT_NE(Package, nullptr);
    Package->ecBmin->SetText("abc");
    QString Title, Text;
    const auto Seen = WhenShown<QMessageBox>([&](QMessageBox* Box) {
        Title = Box->windowTitle();
        Text = Box->text();
        Box->button(QMessageBox::Ok)->click();
    });
    Form.Wizard()->GoForward();
    EXPECT_TRUE(*Seen);
    EXPECT_EQ(Title, "Tessaly");
    EXPECT_EQ(Text.toStdString(),
              "Invalid data on page, please review it...\n\n" + std::string(cLeadWidthNotALength));
    EXPECT_EQ(Form.Flow().ActivePage(), Page);
    EXPECT_TRUE(Client->Messages()->Lines().empty());  // asked, not noted
}

// Catches why a family starts from its start values said on the console alone where a user could
// see a box: the flat pack left by an earlier run with every pin absent says so in a box, with its
// caption, as it is chosen, and not on the Messages panel.
TEST_F(WizardOnDisplayTest, StoredValuesRefusedAreSaidInABox) {
    {
        TForm_Tessaly Left("", false, false);
        for (const auto& Generator : Left.Flow().Generators())
            if (Generator->GetGeneratorName() == "CFP")
                static_cast<TCFPPackageDefinition*>(Generator->PackageDef())->AbsentPins =
                    "1,2,3,4,5,6,7,8,9,10";
    }
    TForm_Tessaly Form("", false, false);
    Form.show();
    const QList<QTreeWidgetItem*> Cfp = Form.FamilyList()->findItems("CFP", Qt::MatchExactly);
    ASSERT_FALSE(Cfp.isEmpty());
    Form.FamilyList()->setCurrentItem(Cfp.first());
    Click(Form.Wizard()->Button_Next);
    QString Title, Text;
    const auto Seen = WhenShown<QMessageBox>([&](QMessageBox* Box) {
        Title = Box->windowTitle();
        Text = Box->text();
        Box->button(QMessageBox::Ok)->click();
    });
    Click(Form.Wizard()->Button_Next);
    ASSERT_TRUE(WaitFor([&] { return *Seen; }));
    EXPECT_EQ(Title, "Tessaly");
    EXPECT_TRUE(
        Text.startsWith("The stored CFP values fail the checks (Invalid quantity 1,2,3,4,5,6,7,8,9,10"))
        << Text.toStdString();
    EXPECT_TRUE(Text.endsWith("), so CFP starts from its start values")) << Text.toStdString();
    EXPECT_TRUE(Form.Flow().IsGeneratorPage(Form.Flow().ActivePage()));
    EXPECT_TRUE(Client->Messages()->Lines().empty());  // shown, not noted
}

// Catches the box of a field that does not read opening again on the Enter that closed it (the
// press closes the box, the release reaches the field): one Enter ends it, the focus stays in the
// field, and the box names the field and what is wrong with it.
TEST_F(WizardOnDisplayTest, OneEnterEndsTheBoxOfAFieldThatDoesNotRead) {
    TForm_Tessaly Form("", false, false);
    ToFirstPackagePage(Form);
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form, cGuard));
    auto* Package = dynamic_cast<TFrame_SOICPackage*>(ActiveFrame(Form));
    ASSERT_NE(Package, nullptr);
    // Each box is answered as the display delivers Enter: the press to the box, the release, once the
    // box has gone, to whatever has the focus then. Five boxes mean it never ends.
    QStringList Texts;
    int Presses = 0, Releases = 0;
    QTimer Answer;
    QObject::connect(&Answer, &QTimer::timeout, [&] {
        for (QWidget* Widget : QApplication::topLevelWidgets()) {
            auto* Box = qobject_cast<QMessageBox*>(Widget);
            if (Box == nullptr || !Box->isVisible()) continue;
            Texts << Box->text();
            if (Texts.size() >= 5) {
                Box->close();
                return;
            }
            QTest::keyPress(Box, Qt::Key_Return);
            ++Presses;
            QTimer::singleShot(0, &Form, [&] {
                if (QWidget* Focus = Form.focusWidget()) QTest::keyRelease(Focus, Qt::Key_Return);
                ++Releases;  // after the box that the release may have brought was answered
            });
        }
    });
    Answer.start(20);
    TypeInto(Package->ecBmin, "abc");
    QTest::keyClick(Package->ecBmin, Qt::Key_Tab);
    ASSERT_TRUE(WaitFor([&] { return !Texts.isEmpty() && Releases == Presses; }));
    ASSERT_EQ(Texts.size(), 1) << Texts.join("|").toStdString();
    EXPECT_EQ(Texts[0].toStdString(),
              "Invalid data on page, please review it...\n\n" + std::string(cLeadWidthNotALength));
    EXPECT_EQ(Form.focusWidget(), Package->ecBmin);
}

// Catches Ctrl+A doing nothing in the field that the "Invalid data" box sent the user back to, so
// that what is typed next is appended to the refused text ("0.5xyz0.4"): Ctrl+A selects the
// field's text and typing replaces it.
TEST_F(WizardOnDisplayTest, CtrlASelectsTheFieldAfterTheInvalidDataBox) {
    TForm_Tessaly Form("", false, false);
    ToFirstPackagePage(Form);
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form, cGuard));
    auto* Package = dynamic_cast<TFrame_SOICPackage*>(ActiveFrame(Form));
    ASSERT_NE(Package, nullptr);
    TBoxReader Boxes;
    TypeInto(Package->ecBmin, "0.5xyz");
    QTest::keyClick(Package->ecBmin, Qt::Key_Tab);
    ASSERT_TRUE(WaitFor([&] { return !Boxes.Texts.isEmpty() && Form.focusWidget() == Package->ecBmin; }));
    EXPECT_TRUE(Boxes.Texts[0].startsWith("Invalid data on page")) << Boxes.Texts[0].toStdString();
    QTest::keyClick(Package->ecBmin, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(Package->ecBmin, "0.4");
    EXPECT_EQ(Package->ecBmin->Text(), "0.4");
}

// Catches Finish's question about a footprint it will write with warnings shown without its
// answers, answered for the user on a display, or going back somewhere else than the page it was
// asked on: the box says the footprint "will be written, but", offers "Write Footprint" (the
// default) and "Back to Pages"; Back and Escape write nothing and leave the wizard on its page,
// Write writes the footprint.
TEST_F(WizardOnDisplayTest, FinishAsksBeforeItWritesAWarnedFootprint) {
    const std::string Target = Folder.File("warned");
    TForm_Tessaly Form(Target, false, true);
    ToFirstPackagePage(Form);
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form, cGuard));
    Click(Form.Wizard()->Button_Next);
    auto* Pins = dynamic_cast<TFrame_SOICPackage2*>(ActiveFrame(Form));
    ASSERT_NE(Pins, nullptr);
    // A thermal pad of no length: its name counts it, the footprint has none.
    QTest::mouseClick(Pins->checkbox_ThermalPad, Qt::LeftButton, {},
                      QPoint(6, Pins->checkbox_ThermalPad->height() / 2));
    TypeInto(Pins->ecE2min, "3");
    TypeInto(Pins->ecE2max, "3.2");
    TypeInto(Pins->ecD2min, "0");
    TypeInto(Pins->ecD2max, "0");
    const int32_t Typed = Form.Flow().ActivePage();

    struct TAsked {
        QString Text, Default;
        QStringList Buttons;
    };
    // Finish, the box answered by Answer (a button's caption, or "Escape").
    const auto FinishAnswering = [&](const QString& Answer) {
        auto Asked = std::make_shared<TAsked>();
        const auto Shown = WhenShown<QMessageBox>([Asked, Answer](QMessageBox* Box) {
            Asked->Text = Box->text();
            for (QAbstractButton* Button : Box->buttons()) Asked->Buttons << Button->text();
            if (Box->defaultButton() != nullptr) Asked->Default = Box->defaultButton()->text();
            if (Answer == "Escape") {
                QTest::keyClick(Box, Qt::Key_Escape);
                return;
            }
            for (QAbstractButton* Button : Box->buttons())
                if (Button->text() == Answer) Button->click();
        });
        Click(Form.Wizard()->Button_Finish);
        EXPECT_TRUE(*Shown) << Answer.toStdString();
        return *Asked;
    };
    for (const char* Back : {cBackToPagesAnswer, "Escape"}) {
        SCOPED_TRACE(Back);
        const TAsked Asked = FinishAnswering(Back);
        EXPECT_TRUE(Asked.Text.startsWith(QString::fromStdString(
            "The footprint \"" + Form.Flow().SelectedGenerator()->Footprint() +
            "\" will be written, but it has no thermal pad, although its name counts one")))
            << Asked.Text.toStdString();
        EXPECT_TRUE(Asked.Text.endsWith(QString("\n\n") + cWarnedFootprintQuestion))
            << Asked.Text.toStdString();
        EXPECT_EQ(Asked.Buttons.size(), 2);
        EXPECT_TRUE(Asked.Buttons.contains(cWriteFootprintAnswer) &&
                    Asked.Buttons.contains(cBackToPagesAnswer))
            << Asked.Buttons.join("|").toStdString();
        EXPECT_EQ(Asked.Default, cWriteFootprintAnswer);
        EXPECT_FALSE(Form.Flow().FootprintWritten());
        EXPECT_FALSE(std::filesystem::exists(Target + ".PcbLib"));
        EXPECT_EQ(Form.Flow().Result(), TWizardResult::eRunning);
        EXPECT_EQ(Form.Flow().ActivePage(), Typed);
        EXPECT_EQ(Form.Wizard()->GetCurrentPage(), Typed);
        EXPECT_TRUE(Form.isVisible());
    }
    FinishAnswering(cWriteFootprintAnswer);
    EXPECT_TRUE(Form.Flow().FootprintWritten());
    EXPECT_TRUE(std::filesystem::exists(Target + ".PcbLib"));
    EXPECT_EQ(Form.Flow().Result(), TWizardResult::eOK);
}

// Catches a second footprint of a name written into a library that holds it without asking: the
// command's target library, then the library chosen with "..." (which chooses "Existing PcbLib
// File"); Finish asks for another name, and the footprint goes in under the name entered.
TEST_F(WizardOnDisplayTest, FinishIntoALibraryHoldingTheNameAsksForAnother) {
    const std::string Target = Folder.File("existing");
    std::string Footprint;
    // Finish must ask for another name: Name is entered and "Ok" clicked, and the footprint goes in.
    auto FinishRenaming = [&Footprint](TForm_Tessaly& Form, const char* Name) {
        auto Question = std::make_shared<QString>();
        const auto Asked = WhenShown<TForm_FootprintExists>([Question, Name](TForm_FootprintExists* Dialog) {
            for (QLabel* Label : Dialog->findChildren<QLabel*>())
                if (Label->text().contains("already exists")) *Question = Label->text();
            Children<TXPEdit>(Dialog).at(0)->SetText(Name);
            for (TXPButton* Button : Children<TXPButton>(Dialog))
                if (Button->GetCaption() == "Ok") Button->Click();
        });
        Form.Wizard()->OnFinishClick(Form.Wizard());
        EXPECT_TRUE(*Asked) << Name;
        EXPECT_EQ(Question->toStdString(),
                  "The PcbLib footprint \"" + Footprint + "\" already exists in the library");
        EXPECT_TRUE(Form.Flow().FootprintWritten()) << Name;
    };
    {
        TForm_Tessaly First(Target, false, true);
        ToFirstPackagePage(First);
        First.Wizard()->OnFinishClick(First.Wizard());
        ASSERT_TRUE(First.Flow().FootprintWritten());
        Footprint = First.Flow().SelectedGenerator()->Footprint();
    }
    {
        TForm_Tessaly Again(Target, false, true);
        ToFirstPackagePage(Again);
        FinishRenaming(Again, "TARGET-8N");
    }
    while (!Client->State()->Documents.empty())
        Client->State()->CloseDocument(Client->State()->Documents.back());
    const std::string Library = Target + ".PcbLib";
    ASSERT_TRUE(std::filesystem::exists(Library));

    TForm_Tessaly Form("", false, true);
    ToFirstPackagePage(Form);
    while (Form.Flow().ActivePage() < Form.Flow().DestinationPage()) Form.Wizard()->GoForward();
    ASSERT_EQ(Form.Flow().Destination().Kind, TLibraryKind::eNewPcbLib);
    TXPButton* Browse = nullptr;
    for (TXPButton* Button : Children<TXPButton>(&Form))
        if (Button->toolTip() == "Browse for an existing PcbLib file") Browse = Button;
    ASSERT_NE(Browse, nullptr);
    const auto Chosen = WhenShown<QFileDialog>([&](QFileDialog* Dialog) {
        // As a user types the name: the dialog's own file list may still be loading.
        auto* Name = Dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(Name, nullptr);
        Name->setText(QString::fromStdString(Library));
        QMetaObject::invokeMethod(Dialog, "accept");
    });
    Browse->Click();
    ASSERT_TRUE(*Chosen);
    EXPECT_EQ(Form.Flow().Destination().Kind, TLibraryKind::eExistingPcbLib);
    EXPECT_EQ(Form.Flow().Destination().ExistingPcbLib, Library);

    FinishRenaming(Form, "RENAMED-8N");
    auto Written = GetPcbServer()->GetPCBLibraryByPath(Library);
    ASSERT_TRUE(Written);
    EXPECT_TRUE(Written->GetComponentByName(Footprint));
    EXPECT_TRUE(Written->GetComponentByName("TARGET-8N"));
    EXPECT_TRUE(Written->GetComponentByName("RENAMED-8N"));
    const auto Names = hostimpl::OurObject<hostimpl::TLibrary>(Written)->Components();
    EXPECT_EQ(std::count_if(Names.begin(), Names.end(),
                            [&](const auto& C) { return C->GetState_Pattern() == Footprint; }),
              1);
}

// Catches the command answering "True" for a wizard closed by Cancel.
TEST_F(WizardOnDisplayTest, CommandCancelledAnswersFalse) {
    WhenShown<TForm_Tessaly>([](TForm_Tessaly* Form) { Form->Wizard()->OnCancelClick(Form->Wizard()); });
    std::string Parameters = "TargetFileName=" + Folder.File("x");
    ExecutePCBLibCreateWizard(nullptr, Parameters);
    EXPECT_EQ(Parameters, "TargetFileName=" + Folder.File("x") + "|Result=False");
}

// Catches the host's questions answered for the user on a display, with the wrong buttons, or
// with Escape taken as yes; and the question of unsaved documents at the end not asked.
TEST_F(WizardOnDisplayTest, TheHostsQuestionsAreRealDialogs) {
    QString Title;
    QMessageBox::StandardButtons Buttons;
    WhenShown<QMessageBox>([&](QMessageBox* Box) {
        Title = Box->windowTitle();
        Buttons = Box->standardButtons();
        Box->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(
        Client->GetDialogService()->ShowMessageDialog("Tessaly", "Delete?", host::TDialogType::eWarning,
                                                      host::eButtonYes | host::eButtonNo, host::eButtonNo),
        host::eButtonYes);
    EXPECT_EQ(Title, "Tessaly");
    EXPECT_EQ(Buttons, QMessageBox::Yes | QMessageBox::No);
    WhenShown<QMessageBox>([](QMessageBox* Box) { QTest::keyClick(Box, Qt::Key_Escape); });
    EXPECT_EQ(
        Client->GetDialogService()->ShowMessageDialog("Tessaly", "Delete?", host::TDialogType::eWarning,
                                                      host::eButtonYes | host::eButtonNo, host::eButtonYes),
        host::eButtonNo);

    QString Text;
    WhenShown<QMessageBox>([&](QMessageBox* Box) {
        Text = Box->text();
        Box->button(QMessageBox::Save)->click();
    });
    EXPECT_EQ(hostimpl::AskSaveChanges("/tmp/lib.PcbLib"), hostimpl::TUnsavedChoice::eSave);
    EXPECT_EQ(Text, "Save the changes to \"/tmp/lib.PcbLib\"?");
    WhenShown<QMessageBox>([](QMessageBox* Box) { Box->button(QMessageBox::Discard)->click(); });
    EXPECT_EQ(hostimpl::AskSaveChanges("/tmp/lib.PcbLib"), hostimpl::TUnsavedChoice::eDiscard);
    EXPECT_TRUE(Client->Messages()->Lines().empty());
}

// Catches Escape or the window's close on the question at exit taken as Discard, which throws
// away what the command made: the question stays until a button answers it.
TEST_F(WizardOnDisplayTest, EscapeAndCloseNeverDiscardTheChanges) {
    std::shared_ptr<bool> StillAsked;
    WhenShown<QMessageBox>([&](QMessageBox* Box) {
        QTest::keyClick(Box, Qt::Key_Escape);
        Box->close();
        // The question is still there, or back, and Save answers it.
        StillAsked =
            WhenShown<QMessageBox>([](QMessageBox* Again) { Again->button(QMessageBox::Save)->click(); });
    });
    EXPECT_EQ(hostimpl::AskSaveChanges("/tmp/lib.PcbLib"), hostimpl::TUnsavedChoice::eSave);
    ASSERT_NE(StillAsked, nullptr);
    EXPECT_TRUE(*StillAsked);
}

// Catches a failed save at exit that drops the library with a line on stderr only: a dialog names
// the file and the reason, Back asks again, and Save As writes it where the user chooses.
TEST_F(WizardOnDisplayTest, AFailedSaveAtExitLetsTheUserSaveElsewhere) {
    const std::string Gone = Folder.File("gone");
    std::filesystem::create_directory(Gone);
    auto Document = Client->OpenDocument("PCBLIB", Gone + "/lib.PcbLib");
    ASSERT_TRUE(Document);
    auto Library = Client->State()->Documents.front()->Library();
    Library->Board().Changed = true;
    std::filesystem::remove_all(Gone);  // the save cannot make its file there
    const std::string Elsewhere = Folder.File("kept.PcbLib");

    QStringList Failures;
    int Questions = 0;
    const auto Ask = [&](const std::string&) {
        return ++Questions == 1 || Questions == 2 ? hostimpl::TUnsavedChoice::eSave
                                                  : hostimpl::TUnsavedChoice::eDiscard;
    };
    std::function<void(QMessageBox*)> Answer;
    Answer = [&](QMessageBox* Box) {
        Failures << Box->text() + " " + Box->informativeText();
        for (QAbstractButton* Button : Box->buttons())
            if (Button->text() == (Failures.size() == 1 ? "Back" : "Save As...")) {
                if (Failures.size() > 1)
                    WhenShown<QFileDialog>([&](QFileDialog* Dialog) {
                        auto* Name = Dialog->findChild<QLineEdit*>("fileNameEdit");
                        ASSERT_NE(Name, nullptr);
                        Name->setText(QString::fromStdString(Elsewhere));
                        QMetaObject::invokeMethod(Dialog, "accept");
                    });
                Button->click();
            }
        if (Failures.size() == 1) WhenShown<QMessageBox>(Answer);
    };
    WhenShown<QMessageBox>(Answer);
    std::ostringstream Out, Err;
    EXPECT_TRUE(
        hostimpl::SettleChangedDocuments(*Client, false, Ask, Out, Err, hostimpl::AskAfterFailedSave));
    EXPECT_EQ(Questions, 2);  // asked again after Back
    ASSERT_EQ(Failures.size(), 2);
    EXPECT_TRUE(
        Failures[0].contains(QString::fromStdString("\"" + Gone + "/lib.PcbLib\" could not be saved.")))
        << Failures[0].toStdString();
    EXPECT_TRUE(Failures[0].contains("No such file or directory")) << Failures[0].toStdString();
    EXPECT_NE(Out.str().find("Saved \"" + Gone + "/lib.PcbLib\" as \"" + Elsewhere + "\""), std::string::npos)
        << Out.str() << Err.str();
    EXPECT_TRUE(Err.str().empty()) << Err.str();
    EXPECT_TRUE(hostimpl::LoadPcbLibFile(Elsewhere));
}

// Catches "Save As..." after a failed save opening somewhere else than the library's folder (the
// home folder): it opens where the library is, or at the nearest folder above it that is still there.
TEST_F(WizardOnDisplayTest, SaveAsOpensAtTheLibrarysFolder) {
    std::filesystem::create_directories(Folder.File("here/sub"));
    const struct {
        std::string Library, Shown;
    } Cases[] = {
        {Folder.File("here/lib.PcbLib"), Folder.File("here")},
        {Folder.File("here/gone/deeper/lib.PcbLib"), Folder.File("here")},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Library);
        auto Shown = std::make_shared<QString>();
        WhenShown<QMessageBox>([Shown](QMessageBox* Box) {
            WhenShown<QFileDialog>([Shown](QFileDialog* Dialog) {
                *Shown = Dialog->directory().absolutePath();
                Dialog->reject();
            });
            for (QAbstractButton* Button : Box->buttons())
                if (Button->text() == "Save As...") Button->click();
        });
        EXPECT_EQ(hostimpl::AskAfterFailedSave(Case.Library, "Permission denied"), "");
        EXPECT_EQ(Shown->toStdString(), Case.Shown);
    }
}

// Catches the question at exit left without the keyboard after the failed save's box was closed by
// its title bar's button: the question that comes back is the active window, its Save button has
// the focus, and Enter answers it.
TEST_F(WizardOnDisplayTest, TheQuestionAfterAFailedSaveHasTheKeyboard) {
    const std::string Gone = Folder.File("gone");
    std::filesystem::create_directory(Gone);
    ASSERT_TRUE(Client->OpenDocument("PCBLIB", Gone + "/lib.PcbLib"));
    Client->State()->Documents.front()->Library()->Board().Changed = true;
    std::filesystem::remove_all(Gone);  // the save cannot make its file there

    const auto Asking = [](QMessageBox* Box) { return Box->text().startsWith("Save the changes"); };
    bool Active = false;
    QWidget* Focused = nullptr;
    QPushButton* Save = nullptr;
    WhenShown<QMessageBox>(Asking, [&](QMessageBox* First) {
        WhenShown<QMessageBox>(
            [](QMessageBox* Box) { return Box->text().contains("could not be saved"); },
            [&](QMessageBox* Failed) {
                WhenShown<QMessageBox>(Asking, [&](QMessageBox* Again) {
                    Active = QTest::qWaitForWindowActive(Again, cGuard);
                    Focused = QApplication::focusWidget();
                    Save = qobject_cast<QPushButton*>(Again->button(QMessageBox::Save));
                    // Enter goes where the focus is; the Save that fails again
                    // is answered by Back, and then Discard ends it.
                    WhenShown<QMessageBox>(
                        [](QMessageBox* Box) { return Box->text().contains("could not be saved"); },
                        [&](QMessageBox* Box) {
                            WhenShown<QMessageBox>(Asking, [](QMessageBox* Last) {
                                Last->button(QMessageBox::Discard)->click();
                            });
                            Box->close();
                        });
                    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Again,
                                    Qt::Key_Return);
                });
                Failed->close();  // the title bar's close button
            });
        First->button(QMessageBox::Save)->click();
    });
    std::ostringstream Out, Err;
    hostimpl::SettleChangedDocuments(*Client, false, hostimpl::AskSaveChanges, Out, Err,
                                     hostimpl::AskAfterFailedSave);
    EXPECT_TRUE(Active);
    EXPECT_NE(Save, nullptr);
    EXPECT_EQ(Focused, Save);
}

// What the scripts below share, once the host runs as $host and the guard is $guard (seconds):
// found NAME prints the first visible window of the host so named, as soon as it shows; focused
// WINDOW gives it the keyboard (keys sent before would go elsewhere). A window that closes while
// xdotool walks the window tree (the wizard's, as the question at exit comes) stops that search
// with an X error: the search is made again, within the guard.
constexpr const char* cWindows = R"sh(
found() {
  window=""
  started=$(date +%s)
  while [ -z "$window" ] && [ $(( $(date +%s) - started )) -lt "$guard" ]; do
    window=$(timeout "$guard" xdotool search --all --sync --onlyvisible --pid "$host" --name "$1" 2>/dev/null |
      head -1)
  done
  echo "$window"
}
focused() { [ -n "$1" ] && timeout "$guard" xdotool windowfocus --sync "$1"; }
)sh";

// The host program runs the wizard on the display; the user clicks Next twice and Finish (the new
// library's default name, in the current folder) and answers the host's question at exit with the
// key given. The answer is the host's exit status. $4: the guard, in seconds.
const std::string cDriveHost = R"sh(cd "$3" || exit 97
guard=$4
"$1" PCBLibCreate & host=$!
)sh" + std::string(cWindows) + R"sh(
if focused "$(found '^Tessaly$')"; then xdotool key alt+n alt+n alt+f; fi
if focused "$(found '^Tessaly Host$')"; then xdotool key $2; else echo "no question came"; kill "$host"; fi
wait "$host")sh";

// Catches the host dying at exit (status 139) after the user answered its question about the
// library the wizard made, or Escape taken for Discard: it ends with 0 after Save, the library
// written, Escape before it changing nothing.
TEST_F(WizardOnDisplayTest, TheHostEndsCleanlyAfterTheQuestionAtExit) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no xdotool (scripts/install-deps.sh installs it)";
    const struct {
        const char* Key;
        const char* Said;
        bool Saved;
    } Cases[] = {{"Return", "Saved \"", true}, {"Escape Return", "Saved \"", true}};
    for (const auto& Case : Cases) {
        TScratchFolder Run;
        const auto Result =
            hostimpl::testing::RunProgram("/bin/sh",
                                          {"-c", cDriveHost, "drive", TESSALY_HOST_EXE, Case.Key, Run.Path(),
                                           std::to_string(cGuardSeconds)},
                                          {{"TESSALY_PLUGIN", TESSALY_PLUGIN_FILE},
                                           {"TESSALY_CONFIG_DIR", Run.File("config")},
                                           {"TESSALY_TEST_MODE", "1"}});
        EXPECT_EQ(Result.ExitCode, 0) << Case.Key << "\n" << Result.Output;
        EXPECT_NE(Result.Output.find(Case.Said), std::string::npos) << Result.Output;
        bool Written = false;
        for (const auto& Entry : std::filesystem::directory_iterator(Run.Path()))
            Written = Written || Entry.path().extension() == ".PcbLib";
        EXPECT_EQ(Written, Case.Saved) << Case.Key;
    }
}

// The host program shows the batch dialog on the display; the user adds the list given (Add Files,
// its name typed into the file dialog), presses Start, and OK on the box that ends the run. The
// host's exit status is the answer. $4: the guard, in seconds.
const std::string cDriveBatchDialog = R"sh(cd "$3" || exit 97
guard=$4
"$1" BatchPCBLibCreate & host=$!
)sh" + std::string(cWindows) + R"sh(
dialog=$(found '^Tessaly Batch generator$')
if ! focused "$dialog"; then echo "no dialog came"; kill "$host"; wait "$host"; exit 98; fi
xdotool key Tab Tab space
# In quotes, which no name in a folder starts with: a completion list that pops up while the name is
# typed (as the folder's listing comes in) would take the Return.
if focused "$(found 'Open Package Data Files')"; then xdotool type --delay 10 "\"$2\""; xdotool key Return; fi
# Start is clicked once the file dialog has gone: a click before would land on it. xdotool waits for
# a window to show (looking for it over and over), not for one to go: this looks for it the same way.
timeout "$guard" sh -c 'while xdotool search --all --onlyvisible --pid "$0" --name "Open Package Data Files"; do
  sleep 0.1; done' "$host" >/dev/null
eval "$(xdotool getwindowgeometry --shell "$dialog")"
xdotool mousemove --window "$dialog" $((WIDTH - 151)) $((HEIGHT - 20)) click 1
if focused "$(found '^Tessaly Batch Mode$')"; then echo "the run's box came"; xdotool key Return
else echo "no box came"; kill "$host"; fi
wait "$host")sh";

// Catches a run in the batch dialog that hides what went wrong: a list with a bad value ends with a
// box on the display, the host prints the errors as the command line run does, and it exits
// non-zero as that run does.
TEST_F(WizardOnDisplayTest, TheBatchDialogsRunEndsAsTheCommandLinesDoes) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no xdotool (scripts/install-deps.sh installs it)";
    TScratchFolder Run;
    const std::string List = Run.File("bad.csv");
    std::ofstream(List)
        << "SOIC\nFootprintName,FootprintDescription,PinCount,Pitch,DensityLevel,Hmin,Hmax,Lmin,"
           "Lmax,Bmin,Bmax,Emin,Emax,Dmin,Dmax,Amax,A1min,AbsentPins\n"
           "SO8,,8,1.27,N,5.8,6.2,0.4,0.9,0.31,0.51,3.8,4.0,4.8,5.0,1.75,0.1,\n"
           "SOBAD,,8,abc,N,5.8,6.2,0.4,0.9,0.31,0.51,3.8,4.0,4.8,5.0,1.75,0.1,\n";
    // Nothing is opened on the display after the run.
    std::filesystem::create_directories(Run.File("config"));
    std::ofstream(Run.File("config/Tessaly.options"))
        << "TESSALY-OPTIONS 1\nsection \"Batch Data\"\nboolean \"CheckBox_OpenReport\" 0\n"
           "boolean \"CheckBox_OpenGeneratedPcbLibs\" 0\n";
    const auto Result = hostimpl::testing::RunProgram(
        "/bin/sh",
        {"-c", cDriveBatchDialog, "drive", TESSALY_HOST_EXE, List, Run.Path(), std::to_string(cGuardSeconds)},
        {{"TESSALY_PLUGIN", TESSALY_PLUGIN_FILE}, {"TESSALY_CONFIG_DIR", Run.File("config")}});
    EXPECT_NE(Result.Output.find("the run's box came"), std::string::npos) << Result.Output;
    EXPECT_EQ(Result.ExitCode, 1) << Result.Output;
    EXPECT_NE(Result.Output.find("[Error] " + List + ", Package #2 (SOBAD): Invalid quantity \"abc\""),
              std::string::npos)
        << Result.Output;
    EXPECT_NE(Result.Output.find("[Summary] Batch: 1 footprint(s) written into 1 PcbLib file(s); 0 fatal "
                                 "error(s), 1 error(s)"),
              std::string::npos)
        << Result.Output;
}

// Catches Finish on a family's first page writing another height than the page shows (the height
// a later page takes from the package's, left as stored): the host runs the wizard, QFN remembered
// as the last family, and the user presses Next twice and Finish, then Save at exit.
TEST_F(WizardOnDisplayTest, FinishOnQFNsFirstPageWritesTheHeightThePageShows) {
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no xdotool (scripts/install-deps.sh installs it)";
    TScratchFolder Run;
    hostimpl::THostClient(hostimpl::THostSettings{Run.File("config"), Run.Path(), Run.Path()})
        .OptionsManager()
        ->GetOptionsWriter("Tessaly")
        ->WriteString("Configuration", "Last Generator Used", "QFN");
    const auto Result = hostimpl::testing::RunProgram(
        "/bin/sh",
        {"-c", cDriveHost, "drive", TESSALY_HOST_EXE, "Return", Run.Path(), std::to_string(cGuardSeconds)},
        {{"TESSALY_PLUGIN", TESSALY_PLUGIN_FILE},
         {"TESSALY_CONFIG_DIR", Run.File("config")},
         {"TESSALY_TEST_MODE", "1"}});
    ASSERT_EQ(Result.ExitCode, 0) << Result.Output;
    std::vector<std::string> Libraries;
    for (const auto& Entry : std::filesystem::directory_iterator(Run.Path()))
        if (Entry.path().extension() == ".PcbLib") Libraries.push_back(Entry.path().string());
    ASSERT_EQ(Libraries.size(), 1u) << Result.Output;
    const auto Library = hostimpl::LoadPcbLibFile(Libraries[0]);
    ASSERT_EQ(Library->Components().size(), 1u);
    EXPECT_EQ(Library->Components()[0]->GetState_Pattern().rfind("QFN", 0), 0u);
    EXPECT_EQ(Library->Components()[0]->GetState_Height(), MMToCoord(0.80));  // the page's A max
}

}  // namespace
}  // namespace tessaly

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    bool Listing = false;
    for (int I = 1; I < argc; ++I) Listing = Listing || std::string(argv[I]) == "--gtest_list_tests";
    std::unique_ptr<QApplication> Application;
    if (!Listing) {
        tessaly::StartDisplay();
        if (tessaly::gNoDisplay.empty()) {
            static int Argc = 1;
            static char Name[] = "test_wizard_display";
            static char* Argv[] = {Name, nullptr};
            // The test answers Qt's own file dialog; a desktop's would be out of its reach.
            QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
            Application = std::make_unique<QApplication>(Argc, Argv);
            std::setlocale(LC_ALL, "C");
        }
    }
    const int Result = RUN_ALL_TESTS();
    Application.reset();
    tessaly::StopDisplay();
    return Result;
}
