/*
 * Keeps a reference-counted table of named atoms, plus hooks that map the control library's marker
 * names onto one shared atom. A use counter tracks that atom, so it leaves the table only when its
 * last user lets go. A separate group of functions tags widgets with a module token and the
 * process id, so that a module can tell which control widgets are its own.
 */
#include "ui/SharedHooks.h"

#include <QCoreApplication>
#include <QVariant>
#include <QWidget>
#include <cstdio>

namespace tessaly {

TAtom TAtomTable::Add(const std::string& Name) {
    if (TAtom Existing = Find(Name)) {
        ++FEntries[Existing].Refs;
        return Existing;
    }
    // Numbers run upward from FNext. Once FNext reaches 0xFFFF no new name is added, and the 0
    // returned is what CreateSharedAtoms reports as failure.
    if (FNext == 0xFFFF) return 0;
    const TAtom Atom = FNext++;
    FEntries[Atom] = TEntry{Name, 1};
    return Atom;
}

TAtom TAtomTable::Find(const std::string& Name) const {
    for (const auto& [Atom, Entry] : FEntries) {
        if (Entry.Name == Name) return Atom;
    }
    return 0;
}

TAtom TAtomTable::Delete(TAtom Atom) {
    auto It = FEntries.find(Atom);
    // Answers 0 when the atom was known and the atom itself when it was not. A name added several
    // times stays in the table until it has been deleted as often.
    if (It == FEntries.end()) return Atom;
    if (--It->second.Refs <= 0) FEntries.erase(It);
    return 0;
}

int TAtomTable::References(TAtom Atom) const {
    auto It = FEntries.find(Atom);
    return It == FEntries.end() ? 0 : It->second.Refs;
}

TSharedAtomHooks::TSharedAtomHooks(TAtomTable& Table, bool IsMainExecutable)
    : FTable(Table), FIsMainExecutable(IsMainExecutable) {}

void TSharedAtomHooks::Report(const std::string& Text, const std::string& Caption) {
    if (OnMessage)
        OnMessage(Text, Caption);
    else
        std::fprintf(stderr, "%s: %s\n", Caption.c_str(), Text.c_str());
}

void TSharedAtomHooks::CreateSharedAtoms() {
    if (FIsMainExecutable) {
        FSharedAtom = FTable.Add(kSharedAtomName);
        if (FSharedAtom == 0) Report("Cannot create control ptr atom", "Startup Error");
    } else {
        FSharedAtom = FTable.Find(kSharedAtomName);
        if (FSharedAtom == 0) Report("Cannot find control ptr atom", "Startup Error");
    }
}

void TSharedAtomHooks::DestroySharedAtoms() {
    if (!FIsMainExecutable)
        Report("DestroySharedAtoms should be called only from main application module", "Startup Error");
    if (FSharedAtom != 0) {
        HookedGlobalDeleteAtom(FSharedAtom);
        FSharedAtom = 0;
    }
}

// The counter starts at one, for the reference that CreateSharedAtoms holds. Each marker add
// raises it and each delete lowers it: two adds take it from 1 to 3, two deletes bring it back to
// 1, and DestroySharedAtoms takes it to 0, only then deleting the atom from the table.
void TSharedAtomHooks::InstallReplacements() { FUseCounter.store(1); }

namespace {

bool StartsWith(const std::string& Name, const char* Prefix, std::size_t Length) {
    return Name.size() >= Length && Name.compare(0, Length, Prefix, Length) == 0;
}

}  // namespace

unsigned TSharedAtomHooks::HookedRegisterWindowMessage(const std::string& Name) {
    if (StartsWith(Name, "ControlOfs", 10)) return 0;
    // A name gets the next number on its first registration and the same number afterwards; names
    // starting with "ControlOfs" get 0.
    auto [It, Inserted] = FMessages.try_emplace(Name, FNextMessage);
    if (Inserted) ++FNextMessage;
    return It->second;
}

TAtom TSharedAtomHooks::HookedGlobalAddAtom(const std::string& Name) {
    if (StartsWith(Name, kWindowMarkerPrefix, 6) || StartsWith(Name, "ControlOfs", 10) ||
        StartsWith(Name, "WndProcPtr", 10)) {
        const TAtom Atom = FSharedAtom;
        ++FUseCounter;
        return Atom;
    }
    return FTable.Add(Name);
}

TAtom TSharedAtomHooks::HookedGlobalDeleteAtom(TAtom Atom) {
    if (Atom == FSharedAtom && Atom != 0) {
        const int Now = --FUseCounter;
        // While other users remain, the delete succeeds without touching the table and answers 0
        // with no error set.
        if (Now != 0) {
            FLastError = 0;
            return 0;
        }
        if (!FIsMainExecutable) Report("We about to delete global atom in dll!!!", "Error");
    }
    return FTable.Delete(Atom);
}

// ---------------------------------------------------------------------------------------------

namespace {

const char* const kModuleProperty = "tessalyControlModule";
const char* const kProcessProperty = "tessalyControlProcess";

qint64 ThisProcess() { return QCoreApplication::applicationPid(); }

}  // namespace

const void* ThisModuleToken() {
    static const char Token = 0;
    return &Token;
}

void MarkControlWidgetForModule(QWidget* Widget, const void* ModuleToken) {
    if (Widget == nullptr) return;
    // The address of ThisModuleToken's static serves as the module's mark. Together with the
    // process id, the two properties tell which module in which process marked the widget.
    Widget->setProperty(kModuleProperty, QVariant::fromValue(const_cast<void*>(ModuleToken)));
    Widget->setProperty(kProcessProperty, ThisProcess());
}

void MarkControlWidget(QWidget* Widget) { MarkControlWidgetForModule(Widget, ThisModuleToken()); }

bool IsControlWidget(QWidget* Widget) {
    if (Widget == nullptr) return false;
    const QVariant Process = Widget->property(kProcessProperty);
    return Process.isValid() && Process.toLongLong() == ThisProcess();
}

QWidget* ControlFromWidget(QWidget* Widget) {
    if (!IsControlWidget(Widget)) return nullptr;
    // A widget marked in this process but with another module's token is refused here, though
    // IsControlWidget accepts it.
    return Widget->property(kModuleProperty).value<void*>() == ThisModuleToken() ? Widget : nullptr;
}

}  // namespace tessaly
