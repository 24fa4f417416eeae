// Start-up hooks across module boundaries. Host and plug-in share one Qt in one process, so there is
// nothing to patch; what stays is the shared-atom bookkeeping (one in-process atom table, the three
// replacement rules and the use counter) and the two widget lookups, which accept only widgets of
// this process and, for the control lookup, of this module.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

class QWidget;

namespace tessaly {

using TAtom = std::uint16_t;

inline constexpr const char* kSharedAtomName = "QuenrowControlPtrSharedAtom.21.00";
// The marker prefix of this library's window atoms (6 characters).
inline constexpr const char* kWindowMarkerPrefix = "TslWnd";

// An in-process global atom table: names map to reference-counted atoms from 0xC000 up.
class TAtomTable {
public:
    TAtom Add(const std::string& Name);
    TAtom Find(const std::string& Name) const;
    // Lowers the reference; the atom goes at zero. Answers 0 on success, the atom when unknown.
    TAtom Delete(TAtom Atom);
    int References(TAtom Atom) const;

private:
    struct TEntry {
        std::string Name;
        int Refs = 0;
    };
    std::map<TAtom, TEntry> FEntries;
    TAtom FNext = 0xC000;
};

// Start-up messages go here (no event loop exists at load); the default writes to stderr.
using TStartupMessageSink = std::function<void(const std::string& Text, const std::string& Caption)>;

class TSharedAtomHooks {
public:
    TSharedAtomHooks(TAtomTable& Table, bool IsMainExecutable);

    TStartupMessageSink OnMessage;

    // Main executable: adds the shared atom; a library: finds it. 0 reports a start-up error.
    void CreateSharedAtoms();
    void DestroySharedAtoms();
    // Starts the use counter at 1 (the owner's reference), as installing the replacements does.
    void InstallReplacements();

    unsigned HookedRegisterWindowMessage(const std::string& Name);
    TAtom HookedGlobalAddAtom(const std::string& Name);
    // Answers 0 (success) without deleting while the counter stays above zero.
    TAtom HookedGlobalDeleteAtom(TAtom Atom);

    TAtom SharedAtom() const { return FSharedAtom; }
    int UseCounter() const { return FUseCounter.load(); }
    int LastError() const { return FLastError; }

private:
    void Report(const std::string& Text, const std::string& Caption);

    TAtomTable& FTable;
    bool FIsMainExecutable;
    TAtom FSharedAtom = 0;
    std::atomic<int> FUseCounter{0};
    int FLastError = 0;
    unsigned FNextMessage = 0xC000;
    std::map<std::string, unsigned> FMessages;
};

// Marks Widget as a control of this library (the shared property) owned by this module.
void MarkControlWidget(QWidget* Widget);
// The token of this module; controls carry it.
const void* ThisModuleToken();
// True for a widget of this process that carries the shared property.
bool IsControlWidget(QWidget* Widget);
// The control of a widget of this process and this module, else null.
QWidget* ControlFromWidget(QWidget* Widget);
// For tests: marks a widget as owned by another module.
void MarkControlWidgetForModule(QWidget* Widget, const void* ModuleToken);

}  // namespace tessaly
