// The window that shows the plug-in's help pages. The dialogs' pages are Markdown, the package list
// reference they lead to is HTML (made at build time: Qt's Markdown reader takes most of a minute
// over a page of its size); the window renders both and follows their links, to other pages beside
// them and to headings ("#soic" is the heading "SOIC"), without leaving the plug-in.
#pragma once

#include <QTextBrowser>
#include <QWidget>
#include <string>

namespace tessaly {

class THelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    explicit THelpBrowser(QWidget* Parent = nullptr);

    // The section that a page opens at when the link to it names none and the page has an anchor
    // of that name (the wizard's help leads to its family in the package list reference); empty:
    // the top.
    void SetSection(const QString& Section) { FSection = Section; }
    const QString& Section() const { return FSection; }

protected:
    // Loads a ".md" page as Markdown, gives its headings their link names and then scrolls to the
    // heading the link names, if any.
    void doSetSource(const QUrl& Name, QTextDocument::ResourceType Type) override;

private:
    void NameHeadings();
    QString FSection;
};

// A window of its owner's (so that a modal owner does not block it), titled after the page's first
// heading, and whole on its owner's screen.
class THelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit THelpWindow(QWidget* Owner);
    THelpBrowser* Browser() const { return FBrowser; }
    // Shows the page File, with Section for the pages its links lead to (THelpBrowser::SetSection),
    // and brings the window to the front.
    void ShowPage(const std::string& File, const std::string& Section = "");

protected:
    void showEvent(QShowEvent* Event) override;
    // Escape closes the window, as it closes a dialog.
    void keyPressEvent(QKeyEvent* Event) override;

private:
    // Keeps the window, with its frame, within the available area of the screen it is on.
    void FitOnScreen();

    THelpBrowser* FBrowser;
};

// Shows the help page File in Owner's help window, made on first use; answers the window.
THelpWindow* ShowHelpPage(const std::string& File, QWidget* Owner, const std::string& Section = "");

// The link name of a heading as page links write it: lower case, blanks as "-", other marks left
// out ("Package list columns" -> "package-list-columns").
QString HeadingLinkName(const QString& Heading);

}  // namespace tessaly
