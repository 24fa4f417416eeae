/*
 * Batch controller of PSON: builds a batch-mode PSON generator without pages and fills it from one
 * package row through the dual no-lead kit, with the periphery goal read in the kit's family hook.
 */
#include "families/pson/GeneratorController_PSON.h"

#include "families/kits/nolead/NoLeadRow.h"

namespace tessaly {

void TGeneratorController_PSON::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_PSON>("PSON", host::HostRef<host::IExternalForm>{},
                                                            nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_PSON::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                         const TPackage& APackage) {
    // The base result is kept and combined at the end, so a base failure does not stop the family
    // columns from being read.
    const bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TFootprintGenerator_PSON& Generator = PSONGenerator();
    TPSONPackageDefinition& Pkg = *Generator.PackageDef();
    TPSONFootprintDefinition& Fp = *Generator.FootprintDef();
    TBatchRow Row(APackage, AMessageManager);
    // Fill counts below one draw no paste windows.
    if (!FillDualNoLeadRecords(
            Row, Generator, [&] { ReadPeripheryGoal(Row, Pkg, Fp); }, true))
        return false;
    return Row.Passed() && Result;
}

}  // namespace tessaly
