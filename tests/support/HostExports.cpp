// The named exports of a host executable, offered by the test program itself so that the
// framework's look-ups by name find them.
#include "support/HostExports.h"

namespace tessaly::test {

// Shared state that the exported functions below read and write. Tests set it before the code
// under test looks the exports up; ExportedClient starts empty.
host::HostRef<host::IClient> HostExports::ExportedClient;
int HostExports::AnalyticsMonitorCalls = 0;
int32_t HostExports::WorkspaceCode = 0;
std::vector<std::string> HostExports::FilesThatExist;

namespace {

// The workspace that GetWorkspace hands out; it has no preferences and no focused project.
class FakeHostWorkspace : public host::IWorkspace {
public:
    host::HostRef<host::IWorkspacePreferences> DM_Preferences() override { return {}; }
    host::HostRef<host::IProject> DM_FocusedProject() override { return {}; }
};

}  // namespace

}  // namespace tessaly::test

using tessaly::test::HostExports;
namespace host = tessaly::host;

extern "C" {

// C linkage keeps the names unmangled, and default visibility keeps them exported, so a look-up by
// name finds these functions.
__attribute__((visibility("default"))) void ClientAPI_GetClientInterface(
    host::HostRef<host::IClient>* Result) {
    *Result = HostExports::ExportedClient;
}

__attribute__((visibility("default"))) void ClientAPI_GetAnalyticsMonitor(
    host::HostRef<host::IAnalyticsMonitor>* Result) {
    // Counts the look-ups and always returns an empty reference.
    ++HostExports::AnalyticsMonitorCalls;
    Result->Reset();
}

__attribute__((visibility("default"))) int32_t GetWorkspace(host::HostRef<host::IWorkspace>* Result) {
    // A nonzero WorkspaceCode is returned as the result and leaves Result untouched; zero gives a
    // new fake workspace.
    if (HostExports::WorkspaceCode != 0) return HostExports::WorkspaceCode;
    *Result = host::MakeHostRef<tessaly::test::FakeHostWorkspace>();
    return 0;
}

__attribute__((visibility("default"))) bool VFSAPI_VFS_FileExists(const char* FileName) {
    // Returns true only for a name that exactly equals an entry of FilesThatExist.
    for (const std::string& Name : HostExports::FilesThatExist)
        if (Name == FileName) return true;
    return false;
}

__attribute__((visibility("default"))) void VFSAPI_VFSAssign(host::TVFSTextFile* F, const char* FileName) {
    // Records the file name only; nothing is opened.
    F->FileName = FileName;
}
}
