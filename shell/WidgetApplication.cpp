/*
 * Makes a widget application only when the process has none, then resets the locale that Qt took
 * from the environment and initializes the library lifecycle once.
 */
#include "shell/WidgetApplication.h"

#include <QApplication>
#include <clocale>

#include "host/api/HostRef.h"
#include "ui/Lifecycle.h"

namespace tessaly {

TWidgetApplicationScope::TWidgetApplicationScope() {
    // An existing widget application is reused and not owned.
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    if (QCoreApplication::instance()) throw host::HostError("The dialog needs a widget application");
    FApplication = std::make_unique<QApplication>(FArgc, FArgv);
    std::setlocale(LC_ALL, "C");  // Qt takes the environment's locale at start
    if (!TLibraryLifecycle::Initialized()) TLibraryLifecycle::Initialize();
}

TWidgetApplicationScope::~TWidgetApplicationScope() = default;

}  // namespace tessaly
