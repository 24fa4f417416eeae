// The module's table of commands: the host runs a command by name through ICommandLauncher and
// may get a rewritten parameter text back. Whatever a command raises stops at this boundary.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/api/Client.h"

namespace tessaly {

using TCommandProc = void (*)(const host::HostRef<host::IServerDocumentView>& AContext,
                              std::string& AParameters);
using TGetStateProc = void (*)(const host::HostRef<host::IServerDocumentView>& AContext,
                               std::string& AParameters, bool& Enabled, bool& Checked, bool& Visible,
                               std::string& Caption, std::string& ImageFile);

struct TCommandHandler {
    TCommandProc OnExecute = nullptr;
    TGetStateProc OnGetState = nullptr;  // may be null: the defaults stand
};

class TCommandLauncher : public host::ICommandLauncher {
public:
    explicit TCommandLauncher(const std::string& ModuleName);

    // A name already in the table, in any letter case, keeps its first handler.
    void RegisterCommand(const std::string& ACommandId, TCommandProc ACommandProc,
                         TGetStateProc AGetStateProc);

    // Unknown names answer 0 and run nothing.
    int32_t LaunchCommand(const std::string& ACommandName, std::string& AParameters,
                          const host::HostRef<host::IServerDocumentView>& AContext) override;
    int32_t GetCommandState(const std::string& ACommandName, std::string& AParameters,
                            const host::HostRef<host::IServerDocumentView>& AContext, bool& Enabled,
                            bool& Checked, bool& Visible, std::string& Caption,
                            std::string& ImageFile) override;
    int32_t SupportsService(const std::string& Name, bool& Result) override;
    int32_t GetCommandCount(int32_t& Count) override;
    int32_t GetCommandName(int32_t Index, std::string& Name) override;

    const std::string& ModuleName() const { return FModuleName; }

private:
    struct TEntry {
        std::string Name;
        TCommandHandler Handler;
    };
    const TCommandHandler* FindHandler(const std::string& Name) const;
    static void RefreshStatusBar();

    std::vector<TEntry> FCommandHandlers;  // sorted by name, ASCII case-insensitive
    std::string FModuleName;
};

}  // namespace tessaly
