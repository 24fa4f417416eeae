// The window that shows the plug-in's help pages. The pages are Markdown; the window renders them
// and follows their links, to other pages beside them and to headings ("#soic" is the heading
// "SOIC"), without leaving the plug-in.
#pragma once

#include <QTextBrowser>
#include <QWidget>
#include <string>

namespace tessaly {

class THelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    explicit THelpBrowser(QWidget* Parent = nullptr);

protected:
    // Loads a ".md" page as Markdown, gives its headings their link names and then scrolls to the
    // heading the link names, if any.
    void doSetSource(const QUrl& Name, QTextDocument::ResourceType Type) override;

private:
    void NameHeadings();
};

// A window of its owner's (so that a modal owner does not block it), titled after the page's first
// heading.
class THelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit THelpWindow(QWidget* Owner);
    THelpBrowser* Browser() const { return FBrowser; }
    // Shows the page File and brings the window to the front.
    void ShowPage(const std::string& File);

private:
    THelpBrowser* FBrowser;
};

// Shows the help page File in Owner's help window, made on first use; answers the window.
THelpWindow* ShowHelpPage(const std::string& File, QWidget* Owner);

// The link name of a heading as page links write it: lower case, blanks as "-", other marks left
// out ("Package list columns" -> "package-list-columns").
QString HeadingLinkName(const QString& Heading);

}  // namespace tessaly
