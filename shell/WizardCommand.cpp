#include "shell/WizardCommand.h"

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <memory>

#include "core/FootprintUtilities.h"
#include "core/base/NumberText.h"
#include "core/base/ParameterList.h"
#include "core/host/HostUtil.h"
#include "shell/Form_Tessaly.h"
#include "ui/Lifecycle.h"

namespace tessaly {

namespace {

std::string Trimmed(const std::string& Text) {
    const size_t First = Text.find_first_not_of(" \t");
    if (First == std::string::npos) return "";
    return Text.substr(First, Text.find_last_not_of(" \t") - First + 1);
}

bool BooleanParameter(const std::string& AParameters, const std::string& Name) {
    std::string Value;
    return GetParameterFromString(AParameters, Name, Value) && SameText(Trimmed(Value), "True");
}

constexpr const char* cNoDisplayMessage =
    "The wizard \"PCBLibCreate\" needs a display (DISPLAY or WAYLAND_DISPLAY); use \"BatchPCBLibCreate\" "
    "with \"FileName\" to run without one.";

// The host may run without a widget application (its batch road never makes one); the wizard
// needs one, made here and dropped when the command ends.
class TWizardApplicationScope {
public:
    TWizardApplicationScope() {
        if (qobject_cast<QApplication*>(QCoreApplication::instance())) return;
        // An application without widgets cannot become one.
        if (QCoreApplication::instance()) throw host::HostError("The wizard needs a widget application");
        const char* Display = std::getenv("DISPLAY");
        const char* Wayland = std::getenv("WAYLAND_DISPLAY");
        // With no display the modal wizard would wait for a user who cannot see it: refuse.
        if ((!Display || !*Display) && (!Wayland || !*Wayland) &&
            qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            AddHostMessage(cHostMessageError, cNoDisplayMessage);
            throw host::HostError(cNoDisplayMessage);
        }
        FApplication = std::make_unique<QApplication>(FArgc, FArgv);
        std::setlocale(LC_ALL, "C");  // Qt takes the environment's locale at start
        if (!TLibraryLifecycle::Initialized()) TLibraryLifecycle::Initialize();
    }

private:
    int FArgc = 1;
    char FName[8] = "tessaly";
    char* FArgv[2] = {FName, nullptr};
    std::unique_ptr<QApplication> FApplication;
};

}  // namespace

void RunPCBLibCreate(std::string& AParameters, const TRunWizard& RunWizard) {
    std::string TargetFileName;
    GetParameterFromString(AParameters, "TargetFileName", TargetFileName);
    const bool ReplaceCurrentComponent = BooleanParameter(AParameters, "ReplaceCurrentComponent");
    const bool NeedSave = BooleanParameter(AParameters, "NeedSave");
    const bool Written = RunWizard(TargetFileName, ReplaceCurrentComponent, NeedSave);
    if (!TargetFileName.empty()) SetParameterInString(AParameters, "Result", Written ? "True" : "False");
}

void ExecutePCBLibCreateWizard(const host::HostRef<host::IServerDocumentView>&, std::string& AParameters) {
    if (host::HostRef<host::IClient> Client = HostClient()) Client->StartServer("PCB");
    RunPCBLibCreate(AParameters, [](const std::string& Target, bool Replace, bool NeedSave) {
        TWizardApplicationScope Application;
        auto Form = std::make_unique<TForm_Tessaly>(Target, Replace, NeedSave);
        const bool Ok = Form->ShowModal() == mrOk;
        return Ok && Form->Flow().FootprintWritten();
    });
}

}  // namespace tessaly
