// Named entry points between the host executable and the plug-in, found with dlsym.
#pragma once

#include <cstdint>
#include <string>

#include "Client.h"
#include "Workspace.h"

namespace tessaly::host {

// The plug-in's file record bound by "VFSAPI_VFSAssign"; the host does no I/O on it.
struct TVFSTextFile {
    std::string FileName;
};

// The plug-in's only export: creates its server module for the host's client.
using TPluginFactoryProc = int32_t (*)(const HostRef<IClient>* AClient, HostRef<IServerModule>* Module);
using TClientAPI_GetClientInterfaceProc = void (*)(HostRef<IClient>* Result);
using TClientAPI_GetAnalyticsMonitorProc = void (*)(HostRef<IAnalyticsMonitor>* Result);
using TGetWorkspaceProc = int32_t (*)(HostRef<IWorkspace>* Result);
using TVFSAPI_VFSAssignProc = void (*)(TVFSTextFile* F, const char* FileName);
using TVFSAPI_VFS_FileExistsProc = bool (*)(const char* FileName);

inline constexpr const char* cPluginFactoryExport = "PluginFactory";
inline constexpr const char* cClientInterfaceExport = "ClientAPI_GetClientInterface";
inline constexpr const char* cAnalyticsMonitorExport = "ClientAPI_GetAnalyticsMonitor";
inline constexpr const char* cGetWorkspaceExport = "GetWorkspace";

// Shut-down notification type, compared case-sensitively.
inline constexpr const char* cShutdownNotification = "quenrow.zarn.shutdown";

}  // namespace tessaly::host
