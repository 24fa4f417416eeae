#include "core/RunModeler.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "core/FootprintGenerator_BaseTypes.h"
#include "core/Rt_TessalyUtil.h"
#include "core/base/NumberText.h"
#include "core/host/HostUtil.h"
#include "host/api/HostApi.h"

namespace tessaly {

namespace {

bool IsModelFile(const std::string& FileName) {
    std::error_code Error;
    return std::filesystem::is_regular_file(FileName, Error);
}

}  // namespace

bool StepModelerAvailable() {
    try {
        const host::HostRef<host::IClient> Client = HostClient();
        const host::HostRef<host::IStepModeler> Modeler = Client ? Client->GetStepModeler() : nullptr;
        return Modeler && Modeler->IsAvailable();
    } catch (...) {
        return false;
    }
}

bool RunModeler(const std::string& GeneratorName, const std::string& Parameters,
                const std::string& OutputFile) {
    try {
        const host::HostRef<host::IClient> Client = HostClient();
        if (!Client) return false;
        const host::HostRef<host::IStepModeler> Modeler = Client->GetStepModeler();
        // A host without a working modeler is the normal case until one is installed: the family
        // falls back to its own body, and nobody needs to be told.
        if (!Modeler || !Modeler->IsAvailable()) return false;
        return Modeler->CreateStepModel(GeneratorName, Parameters, OutputFile);
    } catch (...) {
        WarningDialog(cStepModelFailedMessage, "Tessaly");
        return false;
    }
}

std::string GenerateStepModelFile(const std::string& FootprintName, const std::string& Parameters,
                                  const std::string& GeneratorName, std::string& SavedParameters) {
    if (Parameters.empty()) return {};
    // The footprint name may come from a package list: cleaned, it cannot leave the folder.
    const std::string Folder = GetTempFolder();
    const std::optional<std::string> Name = SafeFileName(FootprintName);
    if (Folder.empty() || !Name) return {};
    const std::string FileName = Folder + *Name + ".step";

    if (SameText(Parameters, SavedParameters) && IsModelFile(FileName)) return FileName;

    if (RunModeler(GeneratorName, Parameters, FileName) && IsModelFile(FileName)) {
        SavedParameters = Parameters;
        return FileName;
    }
    if (IsModelFile(FileName)) {
        std::error_code Ignored;
        std::filesystem::remove(FileName, Ignored);
    }
    return {};
}

// A member of the generator base, kept here beside the cache it runs.
std::string TFootprintGenerator::GenerateStepModel() {
    CalculateFootprintName();
    const std::string Parameters = GetModelParameters();
    if (Parameters.empty()) return {};
    return GenerateStepModelFile(Footprint(), Parameters, GetGeneratorName(), FSavedModelParamters);
}

TModelParameters& TModelParameters::Length(const char* Name, long double Millimetres) {
    FList.SetState_AddParameterAsDouble(Name, static_cast<double>(Millimetres));
    return *this;
}

TModelParameters& TModelParameters::Integer(const char* Name, int32_t Value) {
    FList.SetState_AddParameterAsInteger(Name, Value);
    return *this;
}

TModelParameters& TModelParameters::Text(const char* Name, const std::string& Value) {
    FList.SetState_AddParameter(Name, Value);
    return *this;
}

}  // namespace tessaly
