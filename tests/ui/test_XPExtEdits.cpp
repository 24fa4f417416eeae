#include <gtest/gtest.h>

#include <QDir>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "ui/XPExtEdits.h"

namespace tessaly {
namespace {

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

}  // namespace
}  // namespace tessaly
