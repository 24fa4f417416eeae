/*
 * Parses the PCBLibCreate parameters, runs the wizard through a replaceable callback and answers
 * "Result". The command procedure starts the PCB server. Inside a scope that refuses without a
 * display and otherwise makes sure a widget application exists, it then shows TForm_Tessaly
 * modally. It answers True only for OK with a footprint written.
 */
#include "shell/WizardCommand.h"

#include <QApplication>
#include <memory>
#include <optional>

#include "core/FootprintUtilities.h"
#include "core/base/NumberText.h"
#include "core/base/ParameterList.h"
#include "core/host/HostUtil.h"
#include "shell/Form_Tessaly.h"
#include "shell/WidgetApplication.h"
#include "ui/ServerDialog.h"

namespace tessaly {

namespace {

std::string Trimmed(const std::string& Text) {
    const size_t First = Text.find_first_not_of(" \t");
    if (First == std::string::npos) return "";
    // For example, "  ab " gives First 2 and last 3, so substr(2, 2) is "ab".
    return Text.substr(First, Text.find_last_not_of(" \t") - First + 1);
}

bool BooleanParameter(const std::string& AParameters, const std::string& Name) {
    std::string Value;
    // A missing parameter, or any value other than True (any case, spaces and tabs ignored), gives
    // false.
    return GetParameterFromString(AParameters, Name, Value) && SameText(Trimmed(Value), "True");
}

constexpr const char* cNoDisplayMessage =
    "The wizard \"PCBLibCreate\" needs a display (DISPLAY or WAYLAND_DISPLAY, and not the offscreen or "
    "minimal Qt platform); use \"BatchPCBLibCreate\" with \"FileName\" to run without one.";

// The wizard needs a widget application, made here when the host has none and dropped when the
// command ends.
class TWizardApplicationScope {
public:
    TWizardApplicationScope() {
        // With no display (or one that draws into memory) the modal wizard would wait for a user
        // who cannot see it: refuse.
        if (!DisplayAvailable()) {
            // Said on the Messages panel as well as raised.
            AddHostMessage(cHostMessageError, cNoDisplayMessage);
            throw host::HostError(cNoDisplayMessage);
        }
        // Made only after the display check, so a refused run never makes an application.
        FApplication.emplace();
    }

private:
    std::optional<TWidgetApplicationScope> FApplication;
};

}  // namespace

void RunPCBLibCreate(std::string& AParameters, const TRunWizard& RunWizard) {
    std::string TargetFileName;
    GetParameterFromString(AParameters, "TargetFileName", TargetFileName);
    const bool ReplaceCurrentComponent = BooleanParameter(AParameters, "ReplaceCurrentComponent");
    const bool NeedSave = BooleanParameter(AParameters, "NeedSave");
    const bool Written = RunWizard(TargetFileName, ReplaceCurrentComponent, NeedSave);
    // Without a target file name, AParameters is left unchanged.
    if (!TargetFileName.empty()) SetParameterInString(AParameters, "Result", Written ? "True" : "False");
}

void ExecutePCBLibCreateWizard(const host::HostRef<host::IServerDocumentView>&, std::string& AParameters) {
    if (host::HostRef<host::IClient> Client = HostClient()) Client->StartServer("PCB");
    RunPCBLibCreate(AParameters, [](const std::string& Target, bool Replace, bool NeedSave) {
        TWizardApplicationScope Application;
        // Declared after Application, so it is destroyed first, while the widget application still
        // exists.
        auto Form = std::make_unique<TForm_Tessaly>(Target, Replace, NeedSave);
        const bool Ok = Form->ShowModal() == mrOk;
        // Both must hold: closing with OK alone does not mean a footprint was written.
        return Ok && Form->Flow().FootprintWritten();
    });
}

}  // namespace tessaly
