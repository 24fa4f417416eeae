#include "ui/CommonFileUtils.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStorageInfo>
#include <QUrl>
#include <QWidget>

#include "ui/ControlBase.h"

namespace tessaly {

namespace {

// The folder dialog. With sdValidateDir (and the name edit of sdShowEdit) a typed name that is no
// folder gets the dialog's own error box and the dialog stays open; without, the name is passed
// over and the folder the dialog shows is the one chosen. With nothing picked or typed, Choose
// chooses the folder shown.
class TFolderDialog : public QFileDialog {
    Q_OBJECT

public:
    TFolderDialog(QWidget* Parent, const QString& Caption, bool AValidate)
        : QFileDialog(Parent, Caption), FValidate(AValidate) {}

    // The folder chosen, once the dialog is accepted.
    QString Chosen() const { return FChosen.isEmpty() ? selectedFiles().value(0) : FChosen; }

    // Choose stays open to a click while the dialog picks folders: Qt's dialog greys it until a
    // sub-folder is picked, though the folder shown is a choice too.
    void KeepChooseEnabled() {
        auto* Buttons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        FChoose = Buttons != nullptr ? Buttons->button(QDialogButtonBox::Open) : nullptr;
        if (FChoose == nullptr || fileMode() != QFileDialog::Directory) return;
        FChoose->installEventFilter(this);
        FChoose->setEnabled(true);
    }

    void accept() override {
        const QStringList Files = selectedFiles();
        if (fileMode() == QFileDialog::Directory &&
            (Files.isEmpty() || !QFileInfo(Files.constFirst()).isDir())) {
            // The name as typed, not as the dialog resolved it.
            const auto* Edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            const QString Typed = Edit != nullptr && !Edit->isHidden() ? Edit->text() : QString();
            if (!FValidate || Typed.isEmpty()) {
                FChosen = directory().absolutePath();
                QDialog::accept();
                return;
            }
            QMessageBox::critical(this, windowTitle(),
                                  QStringLiteral("\"%1\" is an invalid path").arg(Typed));
            return;
        }
        QFileDialog::accept();
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override {
        if (Watched == FChoose && Event->type() == QEvent::EnabledChange && !FChoose->isEnabled())
            FChoose->setEnabled(true);
        return QFileDialog::eventFilter(Watched, Event);
    }

private:
    bool FValidate;
    QString FChosen;
    QPushButton* FChoose = nullptr;
};

bool ShowFolderDialog(const TFolderBrowseRequest& Request, QString& Chosen) {
    QWidget* Owner = Request.Owner != nullptr ? Request.Owner->window() : QApplication::activeWindow();
    const auto Has = [&Request](TSelectDirExtOpt Option) {
        return (Request.Options & SelectDirOpt(Option)) != 0;
    };
    TFolderDialog Dialog(Owner, Request.Caption, Has(sdShowEdit) && Has(sdValidateDir));
    Dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    Dialog.setFileMode(Has(sdShowFiles) ? QFileDialog::AnyFile : QFileDialog::Directory);
    Dialog.setOption(QFileDialog::ShowDirsOnly, !Has(sdShowFiles));
    // Without the new-folder option the dialog creates nothing.
    Dialog.setOption(QFileDialog::ReadOnly, !Has(sdNewFolder));
    const QString Start = Request.Callback != nullptr ? Request.Callback->Directory() : QString();
    if (!Start.isEmpty()) {
        Dialog.setDirectory(QFileInfo(Start).absolutePath());
        Dialog.selectFile(Start);
    } else if (!Request.Root.isEmpty()) {
        Dialog.setDirectory(Request.Root);
    }
    Dialog.KeepChooseEnabled();
    // The name edit only with sdShowEdit; the places of other machines only with sdShowShares.
    for (const char* Name : {"fileNameEdit", "fileNameLabel"})
        if (auto* Widget = Dialog.findChild<QWidget*>(QLatin1String(Name)))
            Widget->setVisible(Has(sdShowEdit));
    if (Has(sdShowShares)) {
        QList<QUrl> Places = Dialog.sidebarUrls();
        for (const QString& Folder : SharedFolders(MountedVolumes())) Places << QUrl::fromLocalFile(Folder);
        Dialog.setSidebarUrls(Places);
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
    if (Dialog.exec() != QDialog::Accepted || Dialog.Chosen().isEmpty()) return false;
    Chosen = QDir::toNativeSeparators(Dialog.Chosen());
    return true;
}

}  // namespace

std::vector<TMountedVolume> MountedVolumes() {
    std::vector<TMountedVolume> Volumes;
    for (const QStorageInfo& Volume : QStorageInfo::mountedVolumes())
        Volumes.push_back({Volume.rootPath(), Volume.fileSystemType()});
    return Volumes;
}

QStringList SharedFolders(const std::vector<TMountedVolume>& Volumes) {
    static const QByteArrayList cShared = {"nfs",   "nfs4",       "cifs",  "smb3",
                                           "smbfs", "fuse.sshfs", "davfs", "fuse.davfs2"};
    QStringList Folders;
    for (const TMountedVolume& Volume : Volumes)
        if (cShared.contains(Volume.FileSystem)) Folders << Volume.Root;
    return Folders;
}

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
