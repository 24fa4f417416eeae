// The dialog framework on the substitute host: help topics and F1, the host's main window as the
// dialogs' owner, plug-in forms offered to the host, deferred freeing, the preview holder's keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/host/HostUtil.h"
#include "host/src/HostClient.h"
#include "shell/Dialogs.h"
#include "shell/Form_Tessaly.h"
#include "support/HostTestSupport.h"
#include "support/Waits.h"
#include "ui/ExternalForm.h"
#include "ui/HelpWindow.h"
#include "ui/ServerDialog.h"
#include "ui/XPEdits2.h"
#include "ui/XPPanels.h"

namespace tessaly {
namespace {

using host::HostRef;
using hostimpl::testing::TScratchFolder;

class DialogFrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (QApplication::instance() == nullptr) {
            static int Argc = 1;
            static char Name[] = "test_dialogs";
            static char* Argv[] = {Name, nullptr};
            new QApplication(Argc, Argv);
        }
        std::filesystem::create_directories(Folder.File("help"));
        Settings.HelpFolder = Folder.File("help");
        Client = std::make_shared<hostimpl::THostClient>(Settings);
        SetHostClient(HostRef<host::IClient>(std::shared_ptr<host::IClient>(Client)));
    }
    void TearDown() override { SetHostClient(nullptr); }

    TScratchFolder Folder;
    hostimpl::THostSettings Settings{Folder.Path(), Folder.Path(), Folder.Path()};
    std::shared_ptr<hostimpl::THostClient> Client;
};

// A dialog with a named panel holding a named edit and an unnamed one.
struct THelpDialog : TServerDialog {
    THelpDialog() {
        setObjectName("Form_Example");
        auto* Panel = new TXPExtPanel(this);
        Panel->setObjectName("Panel_Values");
        Panel->setGeometry(0, 0, 200, 100);
        Named = new TXPEdit(Panel);
        Named->setObjectName("ecValue");
        Named->setGeometry(10, 10, 100, 20);
        Unnamed = new TXPEdit(Panel);
        Unnamed->setGeometry(10, 40, 100, 20);
        resize(220, 120);
    }
    TXPEdit* Named;
    TXPEdit* Unnamed;
};

// Catches topics that miss the server, the form or a parent, unnamed controls named wrongly, F1
// that opens nothing or opens help on Shift+F1, a page handed to the desktop (which may have nothing
// that opens Markdown) instead of shown rendered, and links between pages or to headings that lead
// nowhere.
TEST_F(DialogFrameworkTest, F1ShowsTheFocusedControlsHelpPageRendered) {
    THelpDialog Dialog;
    const std::string Server = HostClientAPI()->GetServerName(ModuleBaseName());
    EXPECT_EQ(Dialog.GetHelpTopic(Dialog.Named), Server + ".Dlg.Form_Example.Panel_Values.ecValue");
    EXPECT_EQ(Dialog.GetHelpTopic(Dialog.Unnamed), Server + ".Dlg.Form_Example.Panel_Values.XPEdit");
    EXPECT_EQ(Dialog.GetHelpTopic(&Dialog), Server + ".Dlg.Form_Example");
    const std::string Page = Folder.File("help/" + Server + ".Dlg.Form_Example.md");
    std::ofstream(Page) << "# Example dialog\n\nThe values: see the [reference](reference.md#second-part).\n";
    {
        std::ofstream Reference(Folder.File("help/reference.md"));
        Reference << "# Reference\n\n";
        for (int I = 0; I < 200; ++I) Reference << "Line " << I << ".\n\n";
        Reference << "## Second part\n\nThe part the link names.\n\n";
        for (int I = 0; I < 200; ++I) Reference << "More " << I << ".\n\n";
    }

    Dialog.show();
    Dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog, test::cGuard));
    Dialog.Named->setFocus();
    QTest::keyClick(Dialog.Named, Qt::Key_F1);
    // The nearest page, the dialog's, in a window of the dialog's.
    auto* Help = Dialog.findChild<THelpWindow*>();
    ASSERT_NE(Help, nullptr);
    EXPECT_TRUE(Help->isVisible());
    EXPECT_TRUE(Help->isWindow());
    EXPECT_EQ(Help->windowTitle(), "Example dialog");
    EXPECT_EQ(Help->Browser()->source(), QUrl::fromLocalFile(QString::fromStdString(Page)));
    EXPECT_TRUE(Help->Browser()->toPlainText().startsWith("Example dialog\nThe values: see the reference."))
        << Help->Browser()->toPlainText().toStdString();
    EXPECT_TRUE(Client->ProcessLauncher()->Requests().empty());

    // A click on the page's link: the other page, at the heading it names.
    QTextCursor Link = Help->Browser()->document()->find("reference");
    ASSERT_FALSE(Link.isNull());
    Link.setPosition(Link.selectionStart() + 2);
    QTest::mouseClick(Help->Browser()->viewport(), Qt::LeftButton, {},
                      Help->Browser()->cursorRect(Link).center());
    EXPECT_EQ(Help->Browser()->source().fileName(), "reference.md");
    EXPECT_EQ(Help->windowTitle(), "Reference");
    EXPECT_GT(Help->Browser()->verticalScrollBar()->value(), 0);
    EXPECT_EQ(Help->Browser()->cursorForPosition(QPoint(4, 4)).block().text(), "Second part");

    // F1 again shows the page in the same window.
    QTest::keyClick(Dialog.Named, Qt::Key_F1);
    EXPECT_EQ(Dialog.findChildren<THelpWindow*>().size(), 1);
    EXPECT_EQ(Help->Browser()->source(), QUrl::fromLocalFile(QString::fromStdString(Page)));

    QTest::keyClick(Dialog.Named, Qt::Key_F1, Qt::ShiftModifier);
    EXPECT_EQ(Client->GUIManager()->Keys(), std::vector<int>{VK_F1});

    // Without a page the host says so and nothing opens.
    Help->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::filesystem::remove(Page);
    QTest::keyClick(Dialog.Named, Qt::Key_F1);
    EXPECT_EQ(Dialog.findChild<THelpWindow*>(), nullptr);
    ASSERT_FALSE(Client->Messages()->Lines().empty());
    EXPECT_NE(Client->Messages()->Lines().back().MessageText.find("No help page for"), std::string::npos);
}

// Catches the wizard's help leading to the top of the package list reference (or to a page that
// takes most of a minute to show) instead of the family in hand: its link opens the reference the
// build wrote as HTML, at the chosen family's section.
TEST_F(DialogFrameworkTest, TheWizardsHelpLeadsToItsFamily) {
    const std::string Server = HostClientAPI()->GetServerName(ModuleBaseName());
    std::filesystem::copy_file(std::string(TESSALY_SOURCE_DIR) + "/docs/help/tessaly.Dlg.Form_Tessaly.md",
                               Folder.File("help/" + Server + ".Dlg.Form_Tessaly.md"));
    std::filesystem::copy_file(ModuleFolder() + "help/package-lists.html",
                               Folder.File("help/package-lists.html"));
    TForm_Tessaly Form("", false, false);
    Form.FamilyList()->setCurrentItem(Form.FamilyList()->findItems("SOP/TSOP", Qt::MatchExactly).value(0));
    Form.show();
    Form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form, test::cGuard));
    QTest::keyClick(Form.FamilyList(), Qt::Key_F1);
    auto* Help = Form.findChild<THelpWindow*>();
    ASSERT_NE(Help, nullptr);
    QTextCursor Link = Help->Browser()->document()->find("package list reference");
    ASSERT_FALSE(Link.isNull());
    Link.setPosition(Link.selectionStart() + 2);
    QTest::mouseClick(Help->Browser()->viewport(), Qt::LeftButton, {},
                      Help->Browser()->cursorRect(Link).center());
    EXPECT_EQ(Help->Browser()->source().fileName(), "package-lists.html");
    EXPECT_EQ(Help->windowTitle(), "Package list columns");
    // The SOP/TSOP family's lists begin "SOP".
    EXPECT_EQ(Help->Browser()->cursorForPosition(QPoint(4, 4)).block().text(), "SOP");
}

// Catches a dialog that does not belong to the host's main window when the host has one.
TEST_F(DialogFrameworkTest, DialogsBelongToTheHostsMainWindow) {
    struct TMainWindowClient : hostimpl::THostClient {
        using THostClient::THostClient;
        host::TWindowHandle GetMainWindowHandle() override { return Main; }
        host::TWindowHandle Main = 0;
    };
    QWidget MainWindow;
    MainWindow.show();
    auto WithWindow = std::make_shared<TMainWindowClient>(Settings);
    WithWindow->Main = static_cast<host::TWindowHandle>(MainWindow.winId());
    SetHostClient(HostRef<host::IClient>(std::shared_ptr<host::IClient>(WithWindow)));
    TServerDialog Owned;
    EXPECT_EQ(Owned.parentWidget(), &MainWindow);
    EXPECT_TRUE(Owned.isWindow());
    WithWindow->Main = 0;
    TServerDialog Alone;
    EXPECT_EQ(Alone.parentWidget(), nullptr);
}

// Catches a window whose frame reaches past the screen at a fractional scale: the screen's area and
// the frame are rounded to whole units, the window's edges back to device pixels, and the frame's
// far edge may land a pixel or two off the screen. Device pixels throughout, Qt's rounding modelled.
TEST(FrameRoom, TheFrameStaysOnTheScreenAtEveryScale) {
    struct TScreen {
        int Width, Height;
    };
    const QMargins DeviceFrame[] = {{1, 20, 1, 1}, {1, 21, 1, 1}, {4, 30, 4, 4}};
    for (const qreal Scale : {1.0, 1.25, 1.5, 1.75, 2.0})
        for (const TScreen Screen : {TScreen{1280, 1024}, TScreen{1366, 768}, TScreen{1920, 1080}})
            for (const QMargins& Device : DeviceFrame) {
                SCOPED_TRACE(testing::Message() << Scale << " " << Screen.Width << "x" << Screen.Height
                                                << " title " << Device.top());
                const auto Units = [Scale](int Pixels) { return qRound(Pixels / Scale); };
                const auto Pixels = [Scale](int Units) { return qRound(Units * Scale); };
                const QSize Area(Units(Screen.Width), Units(Screen.Height));
                const QMargins Frame(Units(Device.left()), Units(Device.top()), Units(Device.right()),
                                     Units(Device.bottom()));
                const QSize Room = FrameRoom(Area, Frame, Scale);
                // Centred as FitInWorkArea places it.
                const int X = (Area.width() - Room.width() - Frame.left() - Frame.right()) / 2 + Frame.left();
                const int Y =
                    (Area.height() - Room.height() - Frame.top() - Frame.bottom()) / 2 + Frame.top();
                EXPECT_GE(Pixels(X) - Device.left(), 0);
                EXPECT_GE(Pixels(Y) - Device.top(), 0);
                EXPECT_LE(Pixels(X) + Pixels(Room.width()) + Device.right(), Screen.Width);
                EXPECT_LE(Pixels(Y) + Pixels(Room.height()) + Device.bottom(), Screen.Height);
                // No more than the rounding takes.
                EXPECT_GE(Room.width(), Area.width() - Frame.left() - Frame.right() - 2);
            }
}

// Catches a deferred free that happens at once, or never.
TEST_F(DialogFrameworkTest, DestroyLaterFreesAfterTheEventInHand) {
    QPointer<QWidget> Widget = new QWidget;
    DestroyLater(std::unique_ptr<QWidget>(Widget.data()));
    EXPECT_FALSE(Widget.isNull());
    QCoreApplication::processEvents();
    EXPECT_TRUE(Widget.isNull());
}

// A holder of the host's that gives its window.
class TWindowHolder : public host::IExternalFormHolder {
public:
    explicit TWindowHolder(QWidget* Window) : FWindow(Window) {}
    int32_t GetParentWindow(void*& Window) override {
        Window = FWindow;
        return host::S_OK_CODE;
    }
    int32_t SetDialogHandle(std::uintptr_t) override { return host::S_OK_CODE; }
    int32_t UpdateCaption() override { return host::S_OK_CODE; }
    int32_t SupportsService(const std::string&, bool& Result) override {
        Result = false;
        return host::S_OK_CODE;
    }

private:
    QWidget* FWindow;
};

struct TOptions : TDocumentOptionsForm {
    void Initialize(const std::string& Name) override { Initialized = Name; }
    void Save() override { ++Saves; }
    bool CanClose() override { return false; }
    std::string GetControlState(const std::string& Name) override { return Name + "=1"; }
    std::string Initialized;
    int Saves = 0;
};

// Catches a plug-in form that does not move into the host's window and out again, and views or
// pages that do not reach their form.
TEST_F(DialogFrameworkTest, PluginFormsShowInTheHostsWindowAndAnswerThroughTheirForm) {
    QWidget HostWindow;
    auto* Form = new QWidget;
    Form->setGeometry(5, 6, 70, 40);
    Form->setWindowTitle("Options");
    {
        TExternalForm Wrapper(Form, true);
        Wrapper.SetParentWindow(
            host::HostRef<host::IExternalFormHolder>(std::make_shared<TWindowHolder>(&HostWindow)));
        Wrapper.ParentWindowCreated();
        EXPECT_EQ(Form->parentWidget(), &HostWindow);
        EXPECT_EQ(Form->geometry(), QRect(5, 6, 70, 40));
        EXPECT_EQ(Wrapper.GetCaption(), "Options");
        Wrapper.SetParentWindow({});
        EXPECT_EQ(Form->parentWidget(), nullptr);
    }

    auto* Options = new TOptions;
    TDocumentOptionsView View(Options);
    EXPECT_EQ(Options->View(), &View);
    EXPECT_EQ(View.Initialize("PCB"), host::S_OK_CODE);
    EXPECT_EQ(Options->Initialized, "PCB");
    bool CanClose = true;
    View.CanClose(CanClose);
    EXPECT_FALSE(CanClose);
    View.Save();
    EXPECT_EQ(Options->Saves, 1);
    std::string State;
    View.GetControlState("Grid", State);
    EXPECT_EQ(State, "Grid=1");
    bool Defaults = true;
    View.SupportsDefaults(Defaults);
    EXPECT_FALSE(Defaults);

    TOptionsPage Page(new QWidget);
    int32_t Code = 0;
    EXPECT_EQ(Page.GetNotificationCode(Code), host::S_OK_CODE);
    EXPECT_EQ(Code, -1);
}

// Catches a preview holder that takes the focus without passing it to the form it holds or without
// telling its owner (OnActivate), or that does either while disabled.
TEST_F(DialogFrameworkTest, PreviewHolderActivatesItsFormAndTellsItsOwner) {
    TServerDialog Dialog;
    auto* Before = new TXPEdit(&Dialog);
    auto* Holder = new TExternalFormComponent(&Dialog);
    Holder->setGeometry(0, 30, 100, 50);
    auto* Held = new QLineEdit;
    Holder->SetExternalForm(HostRef<host::IExternalForm>(std::make_shared<TExternalForm>(Held, true)));
    int Activations = 0;
    QObject* Sender = nullptr;
    Holder->OnActivate = [&](QObject* From) {
        ++Activations;
        Sender = From;
    };
    Dialog.show();
    Dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog, test::cGuard));
    Before->setFocus();
    Holder->setFocus();
    EXPECT_EQ(Activations, 1);
    EXPECT_EQ(Sender, Holder);
    EXPECT_TRUE(Held->hasFocus());

    Before->setFocus();
    Holder->setEnabled(false);
    Holder->Activate();
    EXPECT_EQ(Activations, 1);
    EXPECT_TRUE(Before->hasFocus());
}

// Catches a holder whose Tab stays inside it instead of going on in the plug-in's form.
TEST_F(DialogFrameworkTest, TabInThePreviewHolderGoesOnInTheForm) {
    TServerDialog Dialog;
    auto* Before = new TXPEdit(&Dialog);
    auto* Holder = new TExternalFormComponent(&Dialog);
    Holder->setGeometry(0, 30, 100, 50);
    auto* After = new TXPEdit(&Dialog);
    After->move(0, 90);
    QWidget::setTabOrder(Before, Holder);
    QWidget::setTabOrder(Holder, After);
    Dialog.show();
    Dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Dialog, test::cGuard));
    Holder->setFocus();
    ASSERT_TRUE(Holder->hasFocus());
    QTest::keyClick(Holder, Qt::Key_Tab);
    EXPECT_TRUE(After->hasFocus());
}

}  // namespace
}  // namespace tessaly
