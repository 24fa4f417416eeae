// The directory edit: a button edit whose button opens the folder-browse dialog and writes the
// chosen folder into the text; it can also accept files dropped on it.
#pragma once

#include <QStringList>

#include "ui/CommonFileUtils.h"
#include "ui/XPButtonEdit.h"

namespace tessaly {

class TXPDirectoryEdit : public TXPCustomButtonEdit {
    Q_OBJECT

public:
    explicit TXPDirectoryEdit(QWidget* Parent = nullptr);

    // The dialog's caption; empty means "Select Directory".
    QString GetDialogText() const { return FDialogText; }
    void SetDialogText(const QString& Value) { FDialogText = Value; }
    // The folder the dialog starts at while the text is empty.
    QString GetInitialDir() const { return FInitialDir; }
    void SetInitialDir(const QString& Value) { FInitialDir = Value; }
    // Files dropped on the edit raise OnDropFiles (their names in DroppedFiles meanwhile).
    bool GetAcceptFiles() const { return FAcceptFiles; }
    void SetAcceptFiles(bool Value);
    // A chosen folder is appended to a non-empty text after ";".
    bool GetMultipleDirs() const { return FMultipleDirs; }
    void SetMultipleDirs(bool Value) { FMultipleDirs = Value; }
    TSelectDirExtOpts GetOptions() const { return FOptions; }
    void SetOptions(TSelectDirExtOpts Value) { FOptions = Value; }

    TNotifyEvent OnDropFiles;
    // The local files of the drop being handled; empty outside OnDropFiles.
    const QStringList& DroppedFiles() const { return FDroppedFiles; }

    // The part of Text after its last ";" (the whole text without one).
    static QString GetLastDirectory(const QString& Text);

protected:
    void DoButtonClick() override;
    QImage GetButtonGlyph(const TXPEditButton* Button) const override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    QString FDialogText;
    QString FInitialDir;
    bool FAcceptFiles = false;
    bool FMultipleDirs = false;
    TSelectDirExtOpts FOptions = SelectDirOpt(sdNewUI);
    QStringList FDroppedFiles;
};

}  // namespace tessaly
