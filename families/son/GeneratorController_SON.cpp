#include "families/son/GeneratorController_SON.h"

#include <utility>

namespace tessaly {

namespace {

// All three goals, each counted, when the row has all three; with only some of them the row is warned
// and keeps the density level's goals, none of them read.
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
    if (!FillDualNoLeadRecords(Row, Generator, {})) return false;
    ReadSONFilletGoals(Row, Pkg, Fp);
    return Row.Passed() && Result;
}

}  // namespace tessaly
