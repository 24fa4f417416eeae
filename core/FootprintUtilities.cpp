#include "core/FootprintUtilities.h"

#include <QImage>
#include <QString>
#include <array>
#include <memory>
#include <mutex>

#include "core/host/HostUtil.h"
#include "host/api/HostApi.h"

// Q_INIT_RESOURCE declares its initialiser in the enclosing namespace: keep it global. Calling it
// also makes the linker take the compiled resources out of the static core library.
static void InitPictureResources() {
    static std::once_flag Once;
    std::call_once(Once, [] { Q_INIT_RESOURCE(pictures); });
}

namespace tessaly {

namespace {

constexpr std::array<const char*, 2> cHostMessageClasses = {"[Warning]", "[Error]"};
constexpr std::array<int32_t, 2> cHostMessageImages = {73, 74};

// Empty for a name that could reach outside the pictures (a name holds no folder).
QString PicturePath(const std::string& ResourceName) {
    if (ResourceName.empty() || ResourceName.find('/') != std::string::npos) return {};
    InitPictureResources();
    return QStringLiteral(":/pictures/") + QString::fromStdString(ResourceName);
}

}  // namespace

void AddHostMessage(int32_t Kind, const std::string& Text) {
    if (Kind != cHostMessageWarning && Kind != cHostMessageError) return;
    const host::HostRef<host::IZarnWorkSpace> Workspace = HostWorkspace();
    if (!Workspace) return;
    const host::HostRef<host::IZarnMessagesManager> Manager = Workspace->DM_MessagesManager();
    if (!Manager) return;
    Manager->AddMessage(cHostMessageClasses[Kind], Text, "Tessaly", "", "", "", cHostMessageImages[Kind],
                        false, "", "");
    Workspace->DM_ShowMessageView();
}

void LoadBitmapToImage(QImage& Image, const std::string& ResourceName) {
    const QString Path = PicturePath(ResourceName);
    QImage Picture;
    if (!Path.isEmpty()) Picture.load(Path);
    Image = Picture;  // a null image when there is no such picture
}

std::unique_ptr<QImage> LoadPackageBitmap(const std::string& ResourceName) {
    auto Image = std::make_unique<QImage>();
    LoadBitmapToImage(*Image, ResourceName);
    if (Image->isNull()) return nullptr;
    return Image;
}

void LoadPngToImage(QImage& Image, const std::string& ResourceName) {
    Image = QImage();
    const QString Path = PicturePath(ResourceName);
    QImage Picture;
    if (Path.isEmpty() || !Picture.load(Path, "PNG"))
        throw EResourceNotFound("Resource " + ResourceName + " not found");
    Image = Picture;
}

}  // namespace tessaly
