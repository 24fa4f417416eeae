#include "families/son/GeneratorController_SON.h"

#include <utility>

namespace tessaly {

std::vector<TLandOverride<TSONFootprintDefinition>> DualNoLeadLandOverrides() {
    return DualRowLandOverrides<TSONFootprintDefinition>(
        {}, {{{"E2t", "D2t"}, {&TFootprintDefinition::ThermalPadGiven}}});
}

void ReadDualNoLeadPasteColumns(TBatchRow& Row, TFootprintDefinition& Footprint) {
    for (std::string_view Column : {"ViaCountE", "ViaCountD", "ViaPitchE", "ViaPitchD", "XY_Solder",
                                    "X2Y2_Solder", "XY_Paste", "X2Y2_Paste"})
        Row.ReadFrom(ThermalPadColumns(), Footprint, Column, false);
    if (Row.AnyExists({"X_Paste", "Y_Paste"})) {
        Row.ReadFrom(ThermalPadColumns(), Footprint, "X_Paste");
        Row.ReadFrom(ThermalPadColumns(), Footprint, "Y_Paste");
    }
    // Half a group says nothing: it is left unread.
    for (const auto Group :
         {std::initializer_list<std::string_view>{"X2_Paste", "Y2_Paste"},
          std::initializer_list<std::string_view>{"FillCountE", "FillCountD", "Fill_Gap"}}) {
        if (!Row.AllExist(Group)) continue;
        for (std::string_view Column : Group) Row.ReadFrom(ThermalPadColumns(), Footprint, Column);
        Footprint.CalculateFill = false;
    }
}

namespace {

// All three goals, each counted, when the row has all three; with only some of them the row is warned
// and keeps the density level's goals.
void ReadSONFilletGoals(TBatchRow& Row, TSONPackageDefinition& Pkg, TFootprintDefinition& Fp) {
    if (!Row.AnyExists({"JTmin", "JHmin", "JSmin"})) return;
    if (!Row.AllExist({"JTmin", "JHmin", "JSmin"})) {
        WarnMissingFilletGoals(Row);
        return;
    }
    Fp.CalculateFootprintValuesFromFillets = false;
    Row.Read(Pkg, {"JTmin", "JHmin", "JSmin"});
}

}  // namespace

void TGeneratorController_SON::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_SON>("SON", host::HostRef<host::IExternalForm>{},
                                                           nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_SON::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                        const TPackage& APackage) {
    const bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TFootprintGenerator_SON& Generator = SONGenerator();
    TSONPackageDefinition& Pkg = *Generator.PackageDef();
    TSONFootprintDefinition& Fp = *Generator.FootprintDef();
    TBatchRow Row(APackage, AMessageManager);
    if (!FillDualNoLeadRecords(Row, Pkg, Fp, {})) return false;
    ReadSONFilletGoals(Row, Pkg, Fp);
    return Row.Passed() && Result;
}

}  // namespace tessaly
