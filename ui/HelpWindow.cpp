#include "ui/HelpWindow.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace tessaly {

QString HeadingLinkName(const QString& Heading) {
    QString Name;
    for (const QChar Char : Heading.trimmed().toLower()) {
        if (Char.isLetterOrNumber() || Char == '-' || Char == '_')
            Name += Char;
        else if (Char.isSpace())
            Name += '-';
    }
    return Name;
}

THelpBrowser::THelpBrowser(QWidget* Parent) : QTextBrowser(Parent) {
    setOpenExternalLinks(true);  // web addresses go to the desktop's browser
}

void THelpBrowser::doSetSource(const QUrl& Name, QTextDocument::ResourceType Type) {
    QUrl Page = Name;
    Page.setFragment(QString());
    const QString Suffix = QFileInfo(Page.path()).suffix();
    if (Type == QTextDocument::UnknownResource && Suffix.compare("md", Qt::CaseInsensitive) == 0)
        Type = QTextDocument::MarkdownResource;
    else if (Type == QTextDocument::UnknownResource && Suffix.startsWith("htm", Qt::CaseInsensitive))
        Type = QTextDocument::HtmlResource;
    QTextBrowser::doSetSource(Page, Type);
    if (Type == QTextDocument::MarkdownResource) NameHeadings();
    if (Name.hasFragment())
        scrollToAnchor(Name.fragment());
    else if (!FSection.isEmpty())
        scrollToAnchor(FSection);  // stays at the top when the page has no such anchor
}

void THelpBrowser::NameHeadings() {
    // Markdown gives headings no names of their own; the pages' links use the names readers know.
    for (QTextBlock Block = document()->begin(); Block.isValid(); Block = Block.next()) {
        if (Block.blockFormat().headingLevel() == 0 || Block.length() <= 1) continue;
        QTextCursor Cursor(Block);
        Cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        QTextCharFormat Anchor;
        Anchor.setAnchor(true);
        Anchor.setAnchorNames({HeadingLinkName(Block.text())});
        Cursor.mergeCharFormat(Anchor);
    }
}

THelpWindow::THelpWindow(QWidget* Owner) : QWidget(Owner, Qt::Window), FBrowser(new THelpBrowser(this)) {
    setObjectName("HelpWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->addWidget(FBrowser);
    resize(760, 620);
    // The title follows the page shown, also one a link led to.
    connect(FBrowser, &QTextBrowser::sourceChanged, this, [this] {
        QString Title = "Help";
        for (QTextBlock Block = FBrowser->document()->begin(); Block.isValid(); Block = Block.next())
            if (Block.blockFormat().headingLevel() > 0) {
                Title = Block.text();
                break;
            }
        setWindowTitle(Title);
    });
}

void THelpWindow::ShowPage(const std::string& File, const std::string& Section) {
    FBrowser->SetSection(QString::fromStdString(Section));
    FBrowser->setSource(QUrl::fromLocalFile(QString::fromStdString(File)));
    if (!isVisible()) {
        // First over the middle of its owner, as far as the screen lets it.
        if (const QWidget* Owner = parentWidget())
            move(Owner->frameGeometry().center() - QPoint(width() / 2, height() / 2));
        FitOnScreen();
    }
    show();
    raise();
    activateWindow();
}

void THelpWindow::FitOnScreen() {
    const QWidget* Owner = parentWidget();
    QScreen* Screen = isVisible() ? screen() : Owner ? Owner->screen() : QGuiApplication::primaryScreen();
    if (Screen == nullptr) return;
    const QRect Area = Screen->availableGeometry();
    // The window manager's frame; before it has framed the window, room for a title bar and borders.
    const QRect Outer = frameGeometry(), Inner = geometry();
    QMargins Frame(Inner.left() - Outer.left(), Inner.top() - Outer.top(), Outer.right() - Inner.right(),
                   Outer.bottom() - Inner.bottom());
    if (Frame.isNull()) Frame = QMargins(8, 40, 8, 8);
    const QSize Room = Area.size().shrunkBy(Frame);
    resize(size().boundedTo(Room));
    const QSize Whole = size().grownBy(Frame);
    const QPoint At = pos();  // the frame's top left
    move(std::max(Area.left(), std::min(At.x(), Area.right() + 1 - Whole.width())),
         std::max(Area.top(), std::min(At.y(), Area.bottom() + 1 - Whole.height())));
}

void THelpWindow::showEvent(QShowEvent* Event) {
    QWidget::showEvent(Event);
    // The frame is known once the window manager has framed the window.
    QTimer::singleShot(0, this, [this] { FitOnScreen(); });
}

void THelpWindow::keyPressEvent(QKeyEvent* Event) {
    if (Event->key() == Qt::Key_Escape && Event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(Event);
}

THelpWindow* ShowHelpPage(const std::string& File, QWidget* Owner, const std::string& Section) {
    THelpWindow* Window = nullptr;
    if (Owner != nullptr) Window = Owner->findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (Window == nullptr) Window = new THelpWindow(Owner);
    Window->ShowPage(File, Section);
    return Window;
}

}  // namespace tessaly
