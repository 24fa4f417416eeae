// The widget application the plug-in's dialogs need, which the host may not have made (its
// headless batch never makes one). Whether a user could see them is DisplayAvailable (ui/).
#pragma once

#include <memory>

class QApplication;

namespace tessaly {

// Makes a widget application when the process has none, and drops it when the scope ends. Raises
// host::HostError when the process has an application without widgets, which cannot become one.
class TWidgetApplicationScope {
public:
    TWidgetApplicationScope();
    ~TWidgetApplicationScope();
    TWidgetApplicationScope(const TWidgetApplicationScope&) = delete;
    TWidgetApplicationScope& operator=(const TWidgetApplicationScope&) = delete;

private:
    int FArgc = 1;
    char FName[8] = "tessaly";
    char* FArgv[2] = {FName, nullptr};
    std::unique_ptr<QApplication> FApplication;
};

}  // namespace tessaly
