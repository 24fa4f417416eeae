#include "ui/HelpWindow.h"

#include <QFileInfo>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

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
    if (Type == QTextDocument::UnknownResource &&
        QFileInfo(Page.path()).suffix().compare("md", Qt::CaseInsensitive) == 0)
        Type = QTextDocument::MarkdownResource;
    QTextBrowser::doSetSource(Page, Type);
    NameHeadings();
    if (Name.hasFragment()) scrollToAnchor(Name.fragment());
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

void THelpWindow::ShowPage(const std::string& File) {
    FBrowser->setSource(QUrl::fromLocalFile(QString::fromStdString(File)));
    show();
    raise();
    activateWindow();
}

THelpWindow* ShowHelpPage(const std::string& File, QWidget* Owner) {
    THelpWindow* Window = nullptr;
    if (Owner != nullptr) Window = Owner->findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (Window == nullptr) Window = new THelpWindow(Owner);
    Window->ShowPage(File);
    return Window;
}

}  // namespace tessaly
