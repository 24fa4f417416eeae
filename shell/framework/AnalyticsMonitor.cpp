/*
 * Resolves the host's usage-statistics export once with dlsym and forwards each monitor request to
 * it, returning an empty reference while no export is resolved.
 */
#include "shell/framework/AnalyticsMonitor.h"

#include <dlfcn.h>

namespace tessaly {

namespace {

// Null until initialization, and stays null when dlsym finds no export.
host::TClientAPI_GetAnalyticsMonitorProc gGetAnalyticsMonitor = nullptr;

}  // namespace

host::HostRef<host::IAnalyticsMonitor> GetAnalyticsMonitor() {
    host::HostRef<host::IAnalyticsMonitor> Monitor;
    if (gGetAnalyticsMonitor != nullptr) gGetAnalyticsMonitor(&Monitor);
    return Monitor;
}

void InitializeAnalyticsMonitorUnit() {
    gGetAnalyticsMonitor = reinterpret_cast<host::TClientAPI_GetAnalyticsMonitorProc>(
        dlsym(RTLD_DEFAULT, host::cAnalyticsMonitorExport));
    GetAnalyticsMonitor();
}

}  // namespace tessaly
