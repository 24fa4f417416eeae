// The folder-browse dialog behind the directory edit, and the service that shows it (tests put a
// fake in its place).
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;

namespace tessaly {

enum TSelectDirExtOpt { sdNewFolder, sdShowEdit, sdShowShares, sdNewUI, sdShowFiles, sdValidateDir };
// A set of TSelectDirExtOpt bits.
using TSelectDirExtOpts = unsigned char;
inline constexpr TSelectDirExtOpts SelectDirOpt(TSelectDirExtOpt Opt) {
    return static_cast<TSelectDirExtOpts>(1u << Opt);
}

// Carries the folder to preselect through one dialog.
class TSelectDirCallback {
public:
    explicit TSelectDirCallback(const QString& ADirectory) : FDirectory(ADirectory) {}
    const QString& Directory() const { return FDirectory; }

private:
    QString FDirectory;
};

// What one browse asks for: caption, the folder the dialog is rooted at (empty: the whole file
// system), the folder to preselect (empty: none), the window it belongs to and the options.
struct TFolderBrowseRequest {
    QString Caption;
    QString Root;
    const TSelectDirCallback* Callback = nullptr;
    QWidget* Owner = nullptr;
    TSelectDirExtOpts Options = 0;
};

// Shows the dialog modally; true and Chosen set when the user confirms a folder. The default
// shows a folder dialog centred on the monitor of the active window: files only with
// sdShowFiles, a new-folder button only with sdNewFolder, the name edit only with sdShowEdit,
// the mounted shares of other machines among its places only with sdShowShares. With sdShowEdit
// and sdValidateDir a typed name that is no folder gets the error box "\"<name>\" is an invalid
// path" and the dialog stays open; without sdValidateDir the name is passed over and the folder
// the dialog shows is chosen.
using TFolderBrowser = std::function<bool(const TFolderBrowseRequest& Request, QString& Chosen)>;
TFolderBrowser& FolderBrowser();

// A mounted file system: where it is mounted and its type ("ext4", "nfs4" ...).
struct TMountedVolume {
    QString Root;
    QByteArray FileSystem;
};
std::vector<TMountedVolume> MountedVolumes();
// The roots of the volumes that other machines share (NFS, SMB, SSH and WebDAV mounts), in order.
QStringList SharedFolders(const std::vector<TMountedVolume>& Volumes);

// Shows the folder-browse dialog; true and Directory := the chosen folder when the user confirms.
// A Directory that names no existing folder is emptied first (no preselection) and stays so when
// the dialog is cancelled.
bool SelectDirectoryExt(const QString& Caption, const QString& Root, QString& Directory, QWidget* Owner,
                        TSelectDirExtOpts Options);

}  // namespace tessaly
