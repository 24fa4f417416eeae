#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <vector>

#include "support/Waits.h"
#include "ui/CommonFileUtils.h"
#include "ui/XPExtEdits.h"

namespace tessaly {
namespace {

using test::cGuard;

// Drops reach a widget only through a running drag; the test hands the edit its drop directly.
class TDropTarget : public TXPDirectoryEdit {
public:
    using TXPDirectoryEdit::dropEvent;
};

// A directory edit whose browse dialog is a fake: it records what it was asked and answers the
// folder the test chose (none: cancelled).
class DirectoryEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        Saved = FolderBrowser();
        FolderBrowser() = [this](const TFolderBrowseRequest& Request, QString& Chosen) {
            ++Calls;
            Caption = Request.Caption;
            Start = Request.Callback != nullptr ? Request.Callback->Directory() : QString();
            Options = Request.Options;
            if (Answer.isEmpty()) return false;
            Chosen = Answer;
            return true;
        };
        Edit.OnChange = [this](QObject*) { ++Changes; };
        A = Dir.path() + "/A";
        B = Dir.path() + "/B";
        QDir().mkpath(A);
        QDir().mkpath(B);
    }
    void TearDown() override { FolderBrowser() = Saved; }
    void Browse() { Edit.Button()->Click(); }

    TFolderBrowser Saved;
    QTemporaryDir Dir;
    QString A, B;
    TDropTarget Edit;
    QString Answer, Caption, Start;
    TSelectDirExtOpts Options = 0;
    int Calls = 0, Changes = 0;
};

// Catches the wrong start folder: InitialDir for an empty text, the part after the last ";"
// otherwise, none for a folder that does not exist; and the default caption and options.
TEST_F(DirectoryEditTest, StartFolder) {
    Edit.SetInitialDir(A);
    Browse();
    EXPECT_EQ(Start, A);
    EXPECT_EQ(Caption, "Select Directory");
    EXPECT_EQ(Options, SelectDirOpt(sdNewUI));
    Edit.SetText(A + ";" + B);
    Browse();
    EXPECT_EQ(Start, B);
    Edit.SetText(Dir.path() + "/missing");
    Browse();
    EXPECT_EQ(Start, "");
    Edit.SetDialogText("Output folder");
    Browse();
    EXPECT_EQ(Caption, "Output folder");
}

// Catches a chosen folder that is not written through SetText, appended without MultipleDirs,
// or a cancel that changes the text.
TEST_F(DirectoryEditTest, ChosenFolderWritesText) {
    Edit.SetText(A);
    Changes = 0;
    Answer.clear();
    Browse();
    EXPECT_EQ(Edit.GetText(), A);
    EXPECT_EQ(Changes, 0);
    Answer = B;
    Browse();
    EXPECT_EQ(Edit.GetText(), B);
    EXPECT_EQ(Changes, 1);
    EXPECT_FALSE(Edit.CanUndo());
    Edit.SetMultipleDirs(true);
    Answer = A;
    Browse();
    EXPECT_EQ(Edit.GetText(), B + ";" + A);
}

// Catches a browse button that ignores OnButtonClick, or drops taken while AcceptFiles is off.
TEST_F(DirectoryEditTest, HandlerAndDrops) {
    int Handled = 0;
    Edit.OnButtonClick = [&Handled](QObject*) { ++Handled; };
    Browse();
    EXPECT_EQ(Handled, 1);
    EXPECT_EQ(Calls, 0);
    EXPECT_FALSE(Edit.acceptDrops());
    QStringList Dropped;
    Edit.OnDropFiles = [&](QObject*) { Dropped = Edit.DroppedFiles(); };
    Edit.SetAcceptFiles(true);
    EXPECT_TRUE(Edit.acceptDrops());
    QMimeData Data;
    Data.setUrls({QUrl::fromLocalFile(A), QUrl::fromLocalFile(B)});
    QDropEvent Drop(QPointF(5, 5), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
    Edit.dropEvent(&Drop);
    EXPECT_EQ(Dropped, QStringList({A, B}));
    EXPECT_TRUE(Edit.DroppedFiles().isEmpty());
}

// Catches the folder glyph missing from the browse button.
TEST_F(DirectoryEditTest, FolderGlyph) {
    const QImage& Glyph = TXPEditResourceManager::DirectoryGlyph();
    ASSERT_FALSE(Glyph.isNull());
    EXPECT_EQ(Glyph.size(), QSize(24, 11));
    // The bottom-left pixel is the transparent colour.
    EXPECT_EQ(Glyph.pixel(0, 10), qRgb(255, 0, 255));
}

// Runs Act on the next modal window of class T, once it shows (while the caller's exec waits). A
// window that Act leaves open (an assertion that failed in it), or any modal window when none of
// class T shows, is closed: the caller's exec ends and the test fails instead of hanging.
template <class T>
void WhenModal(std::function<void(T*)> Act) {
    QTimer::singleShot(0, [Act = std::move(Act)] {
        QPointer<T> Window;
        if (!QTest::qWaitFor(
                [&Window] {
                    return !(Window = qobject_cast<T*>(QApplication::activeModalWidget())).isNull();
                },
                cGuard)) {
            ADD_FAILURE() << "no " << T::staticMetaObject.className() << " showed";
            if (QWidget* Modal = QApplication::activeModalWidget()) Modal->close();
            return;
        }
        Act(Window);
        if (Window && Window->isVisible()) Window->close();
    });
}

// Answers every message box that shows with OK, keeping its text; never waits for one.
class TBoxAnswerer {
public:
    TBoxAnswerer() {
        QObject::connect(&FTimer, &QTimer::timeout, [this] {
            if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                Texts << Box->text();
                Box->button(QMessageBox::Ok)->click();
            }
        });
        FTimer.start(20);
    }
    QStringList Texts;

private:
    QTimer FTimer;
};

struct TBrowseCase {
    const char* Label;
    TSelectDirExtOpts Options;
    bool EditShown;
    QStringList Boxes;   // for the typed name "Missing"
    const char* Chosen;  // relative to the folder the dialog shows
};

// Catches the dialog's options ignored: the name edit shown without sdShowEdit; a typed folder that
// does not exist refused without sdValidateDir, or chosen (or closing the dialog) with it. Unchecked,
// the typed name is passed over for the folder the dialog shows.
TEST(FolderBrowseDialog, TheEditAndTheCheckFollowTheOptions) {
    const TSelectDirExtOpts NewUI = SelectDirOpt(sdNewUI), Edit = SelectDirOpt(sdShowEdit),
                            Validate = SelectDirOpt(sdValidateDir);
    const std::vector<TBrowseCase> Cases = {
        {"as the batch dialog asks", NewUI, false, {}, "Real"},
        {"a check without an edit", static_cast<TSelectDirExtOpts>(NewUI | Validate), false, {}, "Real"},
        {"an edit without a check", static_cast<TSelectDirExtOpts>(NewUI | Edit), true, {}, "."},
        {"an edit with its check", static_cast<TSelectDirExtOpts>(NewUI | Edit | Validate), true,
         QStringList{"\"Missing\" is an invalid path"}, "Real"},
    };
    for (const TBrowseCase& Case : Cases) {
        SCOPED_TRACE(Case.Label);
        QTemporaryDir Dir;
        ASSERT_TRUE(QDir(Dir.path()).mkdir("Real"));
        TBoxAnswerer Boxes;
        bool EditShown = false;
        WhenModal<QFileDialog>([&](QFileDialog* Dialog) {
            auto* Name = Dialog->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(Name, nullptr);
            ASSERT_TRUE(QTest::qWaitForWindowActive(Dialog, cGuard));
            EditShown = Name->isVisible();
            if (!EditShown) {
                QMetaObject::invokeMethod(Dialog, "accept");  // Choose, on the folder preselected
                return;
            }
            const auto Type = [Name](const QString& Text) {
                Name->setFocus();
                QTest::keyClick(Name, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(Name, Text);
                QTest::keyClick(Name, Qt::Key_Return);
            };
            Type("Missing");
            if (Dialog->isVisible()) Type("Real");
        });
        QString Directory = Dir.path() + "/Real";  // preselected: the dialog opens in Dir
        EXPECT_TRUE(SelectDirectoryExt("Select Directory", QString(), Directory, nullptr, Case.Options));
        EXPECT_EQ(EditShown, Case.EditShown);
        EXPECT_EQ(Boxes.Texts, Case.Boxes);
        EXPECT_EQ(QDir::cleanPath(Directory), QDir::cleanPath(Dir.path() + "/" + Case.Chosen));
    }
}

// Catches a dialog whose Choose stays greyed on the folder it shows until a sub-folder is picked:
// opened in a folder with nothing picked in it, Choose chooses that folder.
TEST(FolderBrowseDialog, ChooseTakesTheFolderShown) {
    const TSelectDirExtOpts NewUI = SelectDirOpt(sdNewUI);
    const struct {
        const char* Label;
        bool Rooted;        // opened at the root given, no folder preselected
        const char* Start;  // else the folder preselected, relative to the temporary one
        const char* Chosen;
    } Cases[] = {
        {"opened at its root", true, "", "."},
        {"a folder named with a trailing slash", false, "Real/", "Real"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Label);
        QTemporaryDir Dir;
        ASSERT_TRUE(QDir(Dir.path()).mkpath("Real/Inner"));
        bool Enabled = false;
        WhenModal<QFileDialog>([&](QFileDialog* Dialog) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(Dialog, cGuard));
            auto* Buttons = Dialog->findChild<QDialogButtonBox*>("buttonBox");
            ASSERT_NE(Buttons, nullptr);
            QPushButton* Choose = Buttons->button(QDialogButtonBox::Open);
            ASSERT_NE(Choose, nullptr);
            // Once the folder's entries are listed, as the user sees them.
            auto* List = Dialog->findChild<QListView*>("listView");
            ASSERT_NE(List, nullptr);
            EXPECT_TRUE(
                QTest::qWaitFor([List] { return List->model()->rowCount(List->rootIndex()) > 0; }, cGuard));
            Enabled = Choose->isEnabled();
            Choose->click();
            if (Dialog->isVisible()) Dialog->reject();
        });
        QString Directory = Case.Rooted ? QString() : Dir.path() + "/" + Case.Start;
        const bool Chosen = SelectDirectoryExt("Select Directory", Case.Rooted ? Dir.path() : QString(),
                                               Directory, nullptr, NewUI);
        EXPECT_TRUE(Enabled);
        EXPECT_TRUE(Chosen);
        EXPECT_EQ(QDir::cleanPath(Directory), QDir::cleanPath(Dir.path() + "/" + Case.Chosen));
    }
}

// Catches shares of other machines missed, or local file systems taken for shares.
TEST(FolderBrowseDialog, SharedFoldersAreTheNetworkMounts) {
    const std::vector<TMountedVolume> Volumes = {
        {"/", "ext4"},          {"/mnt/nas", "nfs4"},          {"/proc", "proc"},
        {"/media/win", "cifs"}, {"/home/u/far", "fuse.sshfs"}, {"/run/user/1000", "tmpfs"},
        {"/mnt/old", "nfs"},
    };
    EXPECT_EQ(SharedFolders(Volumes), (QStringList{"/mnt/nas", "/media/win", "/home/u/far", "/mnt/old"}));
}

}  // namespace
}  // namespace tessaly
