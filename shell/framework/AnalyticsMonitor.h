// The host's usage-statistics monitor, reached through the host's export
// "ClientAPI_GetAnalyticsMonitor".
#pragma once

#include "host/api/HostApi.h"

namespace tessaly {

// The monitor; empty without the host's export.
host::HostRef<host::IAnalyticsMonitor> GetAnalyticsMonitor();

// Looks up the export and asks it once for the monitor, releasing the answer at once, so that the
// host has its monitor ready before the first command.
void InitializeAnalyticsMonitorUnit();

}  // namespace tessaly
