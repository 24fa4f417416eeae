/*
 * Fills a batch PQFN generator from one package-list row. The shared controller's filling runs
 * first, then the quad no-lead records, with a hook that reads the periphery goal into the package
 * and footprint records.
 */
#include "families/pqfn/GeneratorController_PQFN.h"

#include "families/kits/nolead/NoLeadRow.h"

namespace tessaly {

void TGeneratorController_PQFN::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_PQFN>("PQFN", host::HostRef<host::IExternalForm>{},
                                                            nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_PQFN::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                         const TPackage& APackage) {
    // The result is kept rather than returned early, so the family's own columns are still read
    // and their messages reported when the shared filling fails.
    const bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TFootprintGenerator_PQFN& Generator = PQFNGenerator();
    TPQFNPackageDefinition& Pkg = *Generator.PackageDef();
    TPQFNFootprintDefinition& Fp = *Generator.FootprintDef();
    TBatchRow Row(APackage, AMessageManager);
    const bool Filled = FillQuadNoLeadRecords(Row, Generator, {}, [&] { ReadPeripheryGoal(Row, Pkg, Fp); });
    return Filled && Result;
}

}  // namespace tessaly
