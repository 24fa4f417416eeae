// Start-up and clean-up of the control library's modules: start-up in order, clean-up in reverse,
// each step once per load. Run from the plug-in's first entry and its shut-down; nothing here runs
// from a static initialiser, so loading the library creates no widget.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tessaly {

class TLibraryLifecycle {
public:
    // Runs every module's start-up step not yet run. Needs no QApplication.
    static void Initialize();
    // Runs the clean-up steps of started modules, in reverse order.
    static void Finalize();
    static bool Initialized();

    // Lets a module's own unit supply its steps (a skin manager clearing its loaded-flag and
    // freeing its images). Unknown names are refused with false.
    static bool SetModuleSteps(const std::string& Module, std::function<void()> Start,
                               std::function<void()> Stop);
    // The module names in start-up order.
    static std::vector<std::string> ModuleNames();
    // How often a module's start-up step ran since the process started.
    static int StartCount(const std::string& Module);

    // Problems found at start-up (a different Qt than the one built with, floating-point traps on).
    static std::vector<std::string> Diagnostics();
};

}  // namespace tessaly
