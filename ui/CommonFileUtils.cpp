#include "ui/CommonFileUtils.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QWidget>

#include "ui/ControlBase.h"

namespace tessaly {

namespace {

// The folder dialog answers a typed name that is no folder with its own error box and stays open.
class TFolderDialog : public QFileDialog {
    Q_OBJECT

public:
    using QFileDialog::QFileDialog;

    void accept() override {
        const QStringList Files = selectedFiles();
        if (fileMode() == QFileDialog::Directory && !Files.isEmpty() &&
            !QFileInfo(Files.constFirst()).isDir()) {
            // The name as typed, not as the dialog resolved it.
            const auto* Edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            const QString Name =
                Edit != nullptr && !Edit->text().isEmpty() ? Edit->text() : Files.constFirst();
            QMessageBox::critical(this, windowTitle(), QStringLiteral("\"%1\" is an invalid path").arg(Name));
            return;
        }
        QFileDialog::accept();
    }
};

bool ShowFolderDialog(const TFolderBrowseRequest& Request, QString& Chosen) {
    QWidget* Owner = Request.Owner != nullptr ? Request.Owner->window() : QApplication::activeWindow();
    TFolderDialog Dialog(Owner, Request.Caption);
    Dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    Dialog.setFileMode(Request.Options & SelectDirOpt(sdShowFiles) ? QFileDialog::AnyFile
                                                                   : QFileDialog::Directory);
    Dialog.setOption(QFileDialog::ShowDirsOnly, !(Request.Options & SelectDirOpt(sdShowFiles)));
    // Without the new-folder option the dialog creates nothing.
    Dialog.setOption(QFileDialog::ReadOnly, !(Request.Options & SelectDirOpt(sdNewFolder)));
    const QString Start = Request.Callback != nullptr ? Request.Callback->Directory() : QString();
    if (!Start.isEmpty()) {
        Dialog.setDirectory(QFileInfo(Start).absolutePath());
        Dialog.selectFile(Start);
    } else if (!Request.Root.isEmpty()) {
        Dialog.setDirectory(Request.Root);
    }
    // Centred on the monitor of the active window (or of the owner).
    QWidget* Active = QApplication::activeWindow() != nullptr ? QApplication::activeWindow() : Owner;
    TMonitorInfo Info;
    GetMonitorInfoAtPoint(Active != nullptr ? Active->geometry().center() : QPoint(0, 0), Info);
    if (Info.Found) {
        Dialog.adjustSize();
        Dialog.move((Info.Monitor.left() + Info.Monitor.left() + Info.Monitor.width() - Dialog.width()) / 2,
                    (Info.Monitor.top() + Info.Monitor.top() + Info.Monitor.height() - Dialog.height()) / 2);
    }
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return false;
    Chosen = QDir::toNativeSeparators(Dialog.selectedFiles().constFirst());
    return true;
}

}  // namespace

TFolderBrowser& FolderBrowser() {
    static TFolderBrowser Browser = ShowFolderDialog;
    return Browser;
}

bool SelectDirectoryExt(const QString& Caption, const QString& Root, QString& Directory, QWidget* Owner,
                        TSelectDirExtOpts Options) {
    if (Directory.isEmpty() || !QFileInfo(Directory).isDir()) Directory.clear();
    const TSelectDirCallback Callback(Directory);
    TFolderBrowseRequest Request;
    Request.Caption = Caption;
    Request.Root = Root;
    Request.Callback = &Callback;
    Request.Owner = Owner;
    Request.Options = Options;
    QString Chosen;
    if (!FolderBrowser() || !FolderBrowser()(Request, Chosen)) return false;
    Directory = Chosen;
    return true;
}

}  // namespace tessaly

#include "CommonFileUtils.moc"
