#include "ui/ServerDialog.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>

namespace tessaly {

namespace {

bool IsInvisiblePlatform(const QString& Name) {
    const QString Platform = Name.section(':', 0, 0).trimmed();
    return Platform.compare("offscreen", Qt::CaseInsensitive) == 0 ||
           Platform.compare("minimal", Qt::CaseInsensitive) == 0;
}

}  // namespace

bool DisplayAvailable() {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return !IsInvisiblePlatform(QGuiApplication::platformName());
    const QString Platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (!Platform.isEmpty()) return !IsInvisiblePlatform(Platform);
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void CentreOnActiveMonitor(QWidget* Dialog) {
    if (!Dialog) return;
    QScreen* Screen = nullptr;
    if (QWidget* Active = QApplication::activeWindow()) Screen = Active->screen();
    if (!Screen) Screen = QGuiApplication::primaryScreen();
    if (!Screen) return;
    const QRect Area = Screen->geometry();
    Dialog->move(Area.left() + (Area.width() - Dialog->width()) / 2,
                 Area.top() + (Area.height() - Dialog->height()) / 2);
}

TServerDialog::TServerDialog(QWidget* Owner, bool Sizeable) : TCustomForm(Owner), FSizeableDialog(Sizeable) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

void TServerDialog::showEvent(QShowEvent* Event) {
    // Placed once, on first show, when the size is final.
    if (!FPositioned) {
        FPositioned = true;
        if (!FSizeableDialog) setFixedSize(size());
        PositionDialog();
    }
    TCustomForm::showEvent(Event);
}

}  // namespace tessaly
