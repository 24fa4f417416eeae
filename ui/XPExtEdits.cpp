/*
 * Folder edit behaviour: the button opens the directory dialog at the last folder in the text
 * (FInitialDir when the text is empty), and the choice replaces the text or, with FMultipleDirs,
 * is appended after ";". Drops are taken only while FAcceptFiles is set; their local paths fill
 * FDroppedFiles during OnDropFiles and are cleared afterwards.
 */
#include "ui/XPExtEdits.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

namespace tessaly {

TXPDirectoryEdit::TXPDirectoryEdit(QWidget* Parent) : TXPCustomButtonEdit(Parent) { setAcceptDrops(false); }

void TXPDirectoryEdit::SetAcceptFiles(bool Value) {
    if (FAcceptFiles == Value) return;
    FAcceptFiles = Value;
    setAcceptDrops(Value);
}

QString TXPDirectoryEdit::GetLastDirectory(const QString& Text) {
    const int At = Text.lastIndexOf(QLatin1Char(';'));
    // "a;b;c" gives "c"; a trailing ";" gives an empty string.
    return At < 0 ? Text : Text.mid(At + 1);
}

void TXPDirectoryEdit::DoButtonClick() {
    const QString Text = GetText();
    QString Directory = Text.isEmpty() ? FInitialDir : GetLastDirectory(Text);
    const QString Caption = FDialogText.isEmpty() ? QStringLiteral("Select Directory") : FDialogText;
    // When SelectDirectoryExt returns false, the text is left as it is.
    if (!SelectDirectoryExt(Caption, QString(), Directory, nullptr, FOptions)) return;
    if (!Text.isEmpty() && FMultipleDirs)
        SetText(Text + QLatin1Char(';') + Directory);
    else
        SetText(Directory);
}

QImage TXPDirectoryEdit::GetButtonGlyph(const TXPEditButton*) const {
    return TXPEditResourceManager::DirectoryGlyph();
}

void TXPDirectoryEdit::dragEnterEvent(QDragEnterEvent* Event) {
    if (FAcceptFiles && Event->mimeData()->hasUrls())
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TXPDirectoryEdit::dropEvent(QDropEvent* Event) {
    if (!FAcceptFiles) {
        Event->ignore();
        return;
    }
    for (const QUrl& Url : Event->mimeData()->urls()) {
        // Non-local URLs are skipped.
        if (Url.isLocalFile()) FDroppedFiles << Url.toLocalFile();
    }
    Event->acceptProposedAction();
    if (OnDropFiles) OnDropFiles(this);
    FDroppedFiles.clear();
}

}  // namespace tessaly
