// The host's usage-statistics monitor, reached through the host's export
// "ClientAPI_GetAnalyticsMonitor". GetAnalyticsMonitor itself is declared with the host utilities.
#pragma once

#include "shell/framework/HostUtil.h"

namespace tessaly {

// Looks up the export and asks it once for the monitor, releasing the answer at once, so that the
// host has its monitor ready before the first command.
void InitializeAnalyticsMonitorUnit();

}  // namespace tessaly
