/*
 * Keeps a table of command handlers sorted by name and answers the host's command calls from it.
 * RegisterCommand and FindHandler both binary-search the table with the same case-insensitive
 * order. Each host-facing method runs inside HostCall, so anything a handler raises becomes a
 * failure code. After a command returns normally, RefreshStatusBar redraws or blanks the host's
 * status bar.
 */
#include "shell/framework/CommandLauncher.h"

#include <algorithm>
#include <stdexcept>

#include "core/base/NumberText.h"
#include "core/host/HostUtil.h"
#include "shell/framework/HostBoundary.h"

namespace tessaly {

namespace {

// The only order used for the table. lower_bound in RegisterCommand and FindHandler is correct
// only while every insertion keeps to it.
bool NameLess(const std::string& A, const std::string& B) { return CompareText(A, B) < 0; }

}  // namespace

TCommandLauncher::TCommandLauncher(const std::string& ModuleName) : FModuleName(ModuleName) {}

void TCommandLauncher::RegisterCommand(const std::string& ACommandId, TCommandProc ACommandProc,
                                       TGetStateProc AGetStateProc) {
    // Lands on the case-insensitive equal of the id if there is one, or else on the place where
    // inserting keeps the vector sorted.
    auto Position = std::lower_bound(
        FCommandHandlers.begin(), FCommandHandlers.end(), ACommandId,
        [](const TEntry& Entry, const std::string& Name) { return NameLess(Entry.Name, Name); });
    if (Position != FCommandHandlers.end() && SameText(Position->Name, ACommandId)) return;
    FCommandHandlers.insert(Position, TEntry{ACommandId, TCommandHandler{ACommandProc, AGetStateProc}});
}

const TCommandHandler* TCommandLauncher::FindHandler(const std::string& Name) const {
    auto Position = std::lower_bound(
        FCommandHandlers.begin(), FCommandHandlers.end(), Name,
        [](const TEntry& Entry, const std::string& Key) { return NameLess(Entry.Name, Key); });
    // A lower_bound hit is only a candidate. Looking for "b" in {"a", "c"} stops at "c", so
    // SameText must confirm the match before a handler is returned.
    if (Position == FCommandHandlers.end() || !SameText(Position->Name, Name)) return nullptr;
    return &Position->Handler;
}

// After a command the host's status bar may show stale text: the current view redraws it, and
// without a view the three panels are emptied.
void TCommandLauncher::RefreshStatusBar() {
    host::HostRef<host::IClient> Client = HostClient();
    if (!Client) return;
    host::HostRef<host::IServerDocumentView> View = Client->GetCurrentView();
    if (View) {
        View->UpdateStatusBar();
        return;
    }
    host::HostRef<host::IGUIManager> GUIManager = Client->GetGUIManager();
    if (!GUIManager) return;
    for (int Index = 1; Index <= 3; ++Index) GUIManager->StatusBar_SetState(Index, "");
}

int32_t TCommandLauncher::LaunchCommand(const std::string& ACommandName, std::string& AParameters,
                                        const host::HostRef<host::IServerDocumentView>& AContext) {
    return HostCall([&] {
        const TCommandHandler* Handler = FindHandler(ACommandName);
        // A registered name whose OnExecute is null also runs nothing, returns success and leaves
        // the status bar alone.
        if (Handler == nullptr || Handler->OnExecute == nullptr) return;
        Handler->OnExecute(AContext, AParameters);
        // Reached only when OnExecute returns normally. If it raises, HostCall catches it first
        // and the bar is not refreshed.
        RefreshStatusBar();
    });
}

int32_t TCommandLauncher::GetCommandState(const std::string& ACommandName, std::string& AParameters,
                                          const host::HostRef<host::IServerDocumentView>& AContext,
                                          bool& Enabled, bool& Checked, bool& Visible, std::string& Caption,
                                          std::string& ImageFile) {
    return HostCall([&] {
        // Defaults are set before any lookup, so an unknown name or a null OnGetState reports
        // enabled, unchecked and visible, with an empty caption and image.
        Enabled = true;
        Checked = false;
        Visible = true;
        Caption.clear();
        ImageFile.clear();
        const TCommandHandler* Handler = FindHandler(ACommandName);
        if (Handler != nullptr && Handler->OnGetState != nullptr)
            Handler->OnGetState(AContext, AParameters, Enabled, Checked, Visible, Caption, ImageFile);
    });
}

int32_t TCommandLauncher::SupportsService(const std::string& Name, bool& Result) {
    return HostCall([&] { Result = SameText(Name, "CommandLauncher"); });
}

int32_t TCommandLauncher::GetCommandCount(int32_t& Count) {
    return HostCall([&] { Count = static_cast<int32_t>(FCommandHandlers.size()); });
}

int32_t TCommandLauncher::GetCommandName(int32_t Index, std::string& Name) {
    return HostCall([&] {
        // Indexes follow the sorted order, not the order of registration. A bad index raises here,
        // and HostCall reports it as the unexpected-failure code.
        if (Index < 0 || static_cast<size_t>(Index) >= FCommandHandlers.size())
            throw std::out_of_range("Command index out of range");
        Name = FCommandHandlers[static_cast<size_t>(Index)].Name;
    });
}

}  // namespace tessaly
