#include "shell/framework/Framework.h"

#include "core/base/ParameterListInternal.h"
#include "core/host/HostUtilInternal.h"
#include "core/host/VFS.h"
#include "shell/framework/AnalyticsMonitor.h"
#include "shell/framework/ServerModule.h"

namespace tessaly {

namespace {

int gInitializationCount = 0;

}  // namespace

void InitializeFramework() {
    if (gInitializationCount++ > 0) return;
    try {
        InitializeHostUtilUnit();
        LoadVFSEntryPoints();
        InitializeAnalyticsMonitorUnit();
    } catch (...) {
        // The host's exports are optional; a host that fails here leaves them unused.
    }
}

void FinalizeFramework() {
    if (gInitializationCount == 0 || --gInitializationCount > 0) return;
    FinalizeParameterCache();
    ClearVFSEntryPoints();
    FinalizeServerModuleUnit();
    FinalizeHostUtilUnit();
}

}  // namespace tessaly
