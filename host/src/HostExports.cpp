// The named entry points that the plug-in looks up in the host executable with dlsym. They live in
// the executable itself (built with its symbols exported), not in the host library.
#include <filesystem>
#include <system_error>
#include <type_traits>

#include "host/api/Exports.h"
#include "host/src/HostClient.h"

using namespace tessaly;

#define TESSALY_HOST_EXPORT extern "C" __attribute__((visibility("default")))

TESSALY_HOST_EXPORT void ClientAPI_GetClientInterface(host::HostRef<host::IClient>* Result) {
    if (!Result) return;
    auto client = hostimpl::ExportedClient();
    *Result = client ? host::HostRef<host::IClient>(client) : nullptr;
}

TESSALY_HOST_EXPORT void ClientAPI_GetAnalyticsMonitor(host::HostRef<host::IAnalyticsMonitor>* Result) {
    if (!Result) return;
    auto client = hostimpl::ExportedClient();
    *Result = client ? host::HostRef<host::IAnalyticsMonitor>(client->AnalyticsMonitor()) : nullptr;
}

// Answers 0 with the workspace, or a failure code (the plug-in raises) when no client is running.
TESSALY_HOST_EXPORT int32_t GetWorkspace(host::HostRef<host::IWorkspace>* Result) {
    if (!Result) return host::E_UNEXPECTED_CODE;
    auto client = hostimpl::ExportedClient();
    if (!client) {
        *Result = nullptr;
        return host::E_UNEXPECTED_CODE;
    }
    *Result = host::HostRef<host::IWorkspace>(client->Workspace());
    return host::S_OK_CODE;
}

// Binds the name into the plug-in's file record; no I/O happens here.
TESSALY_HOST_EXPORT void VFSAPI_VFSAssign(host::TVFSTextFile* F, const char* FileName) {
    if (F) F->FileName = FileName ? FileName : "";
}

TESSALY_HOST_EXPORT bool VFSAPI_VFS_FileExists(const char* FileName) {
    if (!FileName || !*FileName) return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(FileName, ec);
}

// The exports must keep the shapes the plug-in casts them to.
static_assert(
    std::is_same_v<decltype(&ClientAPI_GetClientInterface), host::TClientAPI_GetClientInterfaceProc>);
static_assert(
    std::is_same_v<decltype(&ClientAPI_GetAnalyticsMonitor), host::TClientAPI_GetAnalyticsMonitorProc>);
static_assert(std::is_same_v<decltype(&GetWorkspace), host::TGetWorkspaceProc>);
static_assert(std::is_same_v<decltype(&VFSAPI_VFSAssign), host::TVFSAPI_VFSAssignProc>);
static_assert(std::is_same_v<decltype(&VFSAPI_VFS_FileExists), host::TVFSAPI_VFS_FileExistsProc>);
