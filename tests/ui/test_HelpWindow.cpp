// The help window: where it shows, and the pages its links lead to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/Waits.h"
#include "ui/FormSupport.h"
#include "ui/HelpWindow.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using test::cGuard;

class HelpWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Folder = fs::temp_directory_path() / ("tessaly-help-" + std::to_string(::getpid()));
        fs::create_directories(Folder);
        Page = (Folder / "dialog.md").string();
        std::ofstream(Page) << "# A dialog\n\nSee the [reference](reference.html) or its "
                               "[columns](reference.html#columns).\n";
        std::ofstream Reference(Folder / "reference.html");
        Reference << "<html><body><h1>Reference</h1>\n";
        for (int I = 0; I < 200; ++I) Reference << "<p>Line " << I << ".</p>\n";
        Reference << "<h2 id=\"columns\">Columns</h2>\n";
        for (int I = 0; I < 200; ++I) Reference << "<p>More " << I << ".</p>\n";
        Reference << "<h2 id=\"qfp\"><a id=\"QFP\"></a><a id=\"PQFP\"></a>QFP</h2>\n<p>The family.</p>\n";
        for (int I = 0; I < 200; ++I) Reference << "<p>Last " << I << ".</p>\n";
        Reference << "</body></html>\n";
    }
    void TearDown() override { fs::remove_all(Folder); }

    // Clicks the link whose text is Text on the page shown, as a user does.
    static void ClickLink(THelpWindow& Window, const QString& Text) {
        QTextCursor Link = Window.Browser()->document()->find(Text);
        ASSERT_FALSE(Link.isNull()) << Text.toStdString();
        Link.setPosition(Link.selectionStart() + 2);
        QTest::mouseClick(Window.Browser()->viewport(), Qt::LeftButton, {},
                          Window.Browser()->cursorRect(Link).center());
    }
    static QString TopLine(THelpWindow& Window) {
        return Window.Browser()->cursorForPosition(QPoint(4, 4)).block().text();
    }

    fs::path Folder;
    std::string Page;
};

// Catches a help window that reaches past the screen (its bottom edge, with the Close and scroll
// controls, out of reach) when its owner stands low on the screen or the screen is small.
TEST_F(HelpWindowTest, TheWindowStaysOnTheScreen) {
    QWidget Owner;
    const QRect Area = Owner.screen()->availableGeometry();
    Owner.resize(300, 200);
    Owner.move(Area.right() - 320, Area.bottom() - 220);  // near the bottom right corner
    Owner.show();
    THelpWindow* Window = ShowHelpPage(Page, &Owner);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Window, cGuard));
    // It fits itself to the screen once shown, framed.
    ASSERT_TRUE(test::DeliverPostedEvents());
    EXPECT_TRUE(Area.contains(Window->frameGeometry()))
        << "window " << Window->frameGeometry().x() << "," << Window->frameGeometry().y() << " "
        << Window->frameGeometry().width() << "x" << Window->frameGeometry().height() << " on "
        << Area.width() << "x" << Area.height();
    // Over its owner, as far as the screen lets it.
    EXPECT_TRUE(Window->frameGeometry().intersects(Owner.frameGeometry()));
}

// Catches the reference opening at its top instead of the section the help is about (the wizard's
// family), a section that overrides the place a link names, and an HTML page shown as text.
TEST_F(HelpWindowTest, LinksOpenAtTheSectionTheHelpIsAbout) {
    QWidget Owner;
    Owner.show();
    const struct {
        const char* Section;
        const char* Link;
        const char* Top;
    } Cases[] = {
        {"PQFP", "reference", "QFP"},        // the family, by the wizard's name for it
        {"PQFP", "columns", "Columns"},      // the link's own place wins
        {"", "reference", "Reference"},      // no section: the top
        {"SOIC", "reference", "Reference"},  // a section the page lacks: the top
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(std::string(Case.Section) + " " + Case.Link);
        THelpWindow* Window = ShowHelpPage(Page, &Owner, Case.Section);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window, cGuard));
        EXPECT_EQ(Window->Browser()->verticalScrollBar()->value(), 0);  // the dialog's page at its top
        ClickLink(*Window, Case.Link);
        EXPECT_EQ(Window->Browser()->source().fileName(), "reference.html");
        EXPECT_EQ(Window->windowTitle(), "Reference");
        EXPECT_FALSE(Window->Browser()->toPlainText().contains("<h2"));
        EXPECT_EQ(TopLine(*Window), Case.Top);
    }
}

// Catches a help window that Escape does not close, as it closes every dialog, also when the window
// belongs to a form (whose dialog keys go round the form's controls first).
TEST_F(HelpWindowTest, EscapeClosesTheWindow) {
    QWidget Plain;
    TCustomForm Form;
    for (QWidget* Owner : {&Plain, static_cast<QWidget*>(&Form)}) {
        Owner->show();
        QPointer<THelpWindow> Window = ShowHelpPage(Page, Owner);
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window, cGuard));
        Window->Browser()->setFocus();
        QTest::keyClick(Window->Browser(), Qt::Key_Escape);
        EXPECT_TRUE(Window.isNull() || !Window->isVisible()) << (Owner == &Form ? "form" : "widget");
        EXPECT_TRUE(Owner->isVisible());
        Owner->hide();
    }
}

}  // namespace
}  // namespace tessaly
