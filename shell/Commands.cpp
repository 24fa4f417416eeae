#include "shell/Commands.h"

#include <stdexcept>

#include "shell/framework/HostUtil.h"

namespace tessaly {

namespace {

// Until a command is built, running it tells the user so in the Messages panel and fails, so the
// host reports the command as failed rather than done.
[[noreturn]] void CommandNotAvailable(const std::string& CommandName) {
    const std::string Text = "The command \"" + CommandName + "\" is not available in this build yet.";
    host::HostRef<host::IZarnWorkSpace> Workspace = HostWorkspace();
    host::HostRef<host::IZarnMessagesManager> Messages =
        Workspace ? Workspace->DM_MessagesManager() : host::HostRef<host::IZarnMessagesManager>();
    if (Messages) {
        Messages->AddMessage("[Error]", Text, "Tessaly", "", "", "", 74, false, "", "");
        Workspace->DM_ShowMessageView();
    }
    throw std::runtime_error(Text);
}

}  // namespace

void ExecutePCBLibCreate(const host::HostRef<host::IServerDocumentView>&, std::string&) {
    CommandNotAvailable("PCBLibCreate");
}

void ExecuteBatchPCBLibCreate(const host::HostRef<host::IServerDocumentView>&, std::string&) {
    CommandNotAvailable("BatchPCBLibCreate");
}

}  // namespace tessaly
