/*
 * Keeps one process-wide table of named start-up steps, built in a fixed order on first use, and
 * drives it from TLibraryLifecycle. Initialize starts each step not yet started, Finalize stops
 * the started ones back to front, and both may be called again later. InstallOwnSteps fills in the
 * library's own start and stop routines once, and other units replace the routines of any step by
 * name through SetModuleSteps. Steps add problems to a shared list of diagnostics instead of
 * failing.
 */
#include "ui/Lifecycle.h"

#include <QtGlobal>
#include <cfenv>
#include <cstring>

#include "ui/ControlBase.h"
#include "ui/HighDPI.h"
#include "ui/SharedHooks.h"
#include "ui/XPImages.h"

namespace tessaly {

namespace {

// Started keeps a step from running twice within one load. StartCount only grows, so it counts
// starts across repeated Initialize and Finalize rounds.
struct TStep {
    std::string Name;
    std::function<void()> Start;
    std::function<void()> Stop;
    bool Started = false;
    int StartCount = 0;
};

struct TState {
    std::vector<TStep> Steps;
    std::vector<std::string> Diagnostics;
    bool Initialized = false;
    TAtomTable Atoms;
    std::unique_ptr<TSharedAtomHooks> Hooks;
};

// Built on the first call inside a function-local static, so the order of the steps is fixed here
// and no step routine runs while the table is built. A step with no routines is simply passed
// over.
TState& State() {
    static TState S = [] {
        TState T;
        auto Step = [&T](const char* Name, std::function<void()> Start = {},
                         std::function<void()> Stop = {}) {
            T.Steps.push_back(TStep{Name, std::move(Start), std::move(Stop)});
        };
        Step("QuenrowSharedHooks");
        Step("PreControlsHooks");
        Step("ControlsHooks");
        Step("XPImages");
        Step("SmoothText");
        Step("XPGraphics");
        Step("AlphaImage");
        Step("CommonUtils");
        Step("XPControlUtils");
        Step("XPControls");
        Step("WinXPButtons");
        Step("ButtonCaptions");
        Step("FloatingPoint");
        Step("XPLabels");
        Step("XPEdits2");
        Step("XPExtCtrls");
        Step("XPScrolls");
        Step("XPCombo");
        Step("XPExtEdits");
        Step("XPProgress");
        Step("xpdxCombo");
        return T;
    }();
    return S;
}

TStep* FindStep(const std::string& Name) {
    for (TStep& S : State().Steps) {
        if (S.Name == Name) return &S;
    }
    return nullptr;
}

// The library's own steps; module units of other controls add theirs through SetModuleSteps.
void InstallOwnSteps() {
    static bool Done = false;
    if (Done) return;
    Done = true;
    TState& S = State();
    // Every name looked up here is listed in State, so each FindStep finds its step. The hooks are
    // made with the main-module flag set, which makes CreateSharedAtoms add the shared atom rather
    // than only look for it.
    FindStep("QuenrowSharedHooks")->Start = [] {
        // In the plug-in the host owns the shared atom; a library only finds it.
        TState& St = State();
        St.Hooks = std::make_unique<TSharedAtomHooks>(St.Atoms, true);
        St.Hooks->OnMessage = [](const std::string& Text, const std::string& Caption) {
            State().Diagnostics.push_back(Caption + ": " + Text);
        };
        St.Hooks->CreateSharedAtoms();
    };
    FindStep("QuenrowSharedHooks")->Stop = [] {
        TState& St = State();
        if (St.Hooks) St.Hooks->DestroySharedAtoms();
        St.Hooks.reset();
    };
    FindStep("PreControlsHooks")->Start = [] {
        if (State().Hooks) State().Hooks->InstallReplacements();
        // Host and plug-in must share one Qt for widgets to work across the boundary.
        const char* Running = qVersion();
        // Only major and minor versions are compared. For a build of "6.5.3" the prefix is "6.5"
        // (length 3), so "6.5.1" at run time passes and "6.6.0" is reported. A built version
        // without a second dot is compared whole.
        const char* Built = QT_VERSION_STR;
        const char* Dot = std::strchr(Built, '.');
        const char* Dot2 = Dot ? std::strchr(Dot + 1, '.') : nullptr;
        const std::size_t Prefix = Dot2 ? static_cast<std::size_t>(Dot2 - Built) : std::strlen(Built);
        if (std::strncmp(Running, Built, Prefix) != 0)
            State().Diagnostics.push_back(std::string("Qt ") + Running +
                                          " runs, the library was built with " + Built);
    };
    FindStep("XPControlUtils")->Start = [] {
        ResetXPMetrics();
        InitXPMetrics();
    };
    FindStep("XPControlUtils")->Stop = [] {
        TXPControlManager::Finalize();
        ResetXPMetrics();
    };
    FindStep("XPControls")->Start = [] {
        TXPControlManager::UseSubstColors();
        InstallCoreScalingHook();
    };
    FindStep("XPControls")->Stop = [] { RemoveCoreScalingHook(); };
    FindStep("FloatingPoint")->Start = [] {
    // Floating-point traps stay off on this platform; report it if something turned them on.
#if defined(__GLIBC__) && defined(FE_ALL_EXCEPT)
        if (fegetexcept() != 0) State().Diagnostics.push_back("Floating-point exceptions are unmasked");
#endif
    };
    FindStep("XPLabels")->Start = [] { TouchCompressedBitmap(); };
    FindStep("XPCombo")->Start = [] { TouchCompressedBitmap(); };
    (void)S;
}

}  // namespace

void TLibraryLifecycle::Initialize() {
    InstallOwnSteps();
    TState& S = State();
    // Steps already started are skipped, so a second Initialize runs nothing new. Started is set
    // before Start runs.
    for (TStep& Step : S.Steps) {
        if (Step.Started) continue;
        Step.Started = true;
        ++Step.StartCount;
        if (Step.Start) Step.Start();
    }
    S.Initialized = true;
}

void TLibraryLifecycle::Finalize() {
    TState& S = State();
    // Steps stop in reverse order, so each stops before the steps it was started after. Steps
    // never started, or already stopped, are skipped.
    for (auto It = S.Steps.rbegin(); It != S.Steps.rend(); ++It) {
        if (!It->Started) continue;
        It->Started = false;
        if (It->Stop) It->Stop();
    }
    S.Initialized = false;
}

bool TLibraryLifecycle::Initialized() { return State().Initialized; }

bool TLibraryLifecycle::SetModuleSteps(const std::string& Module, std::function<void()> Start,
                                       std::function<void()> Stop) {
    // Own steps are installed first, so that a later InstallOwnSteps cannot overwrite the routines
    // a module supplies here.
    InstallOwnSteps();
    TStep* Step = FindStep(Module);
    if (Step == nullptr) return false;
    Step->Start = std::move(Start);
    Step->Stop = std::move(Stop);
    return true;
}

std::vector<std::string> TLibraryLifecycle::ModuleNames() {
    std::vector<std::string> Names;
    for (const TStep& S : State().Steps) Names.push_back(S.Name);
    return Names;
}

int TLibraryLifecycle::StartCount(const std::string& Module) {
    const TStep* Step = FindStep(Module);
    return Step ? Step->StartCount : 0;
}

std::vector<std::string> TLibraryLifecycle::Diagnostics() { return State().Diagnostics; }

}  // namespace tessaly
