/*
 * Builds a batch-mode QFN generator with no pages and no model painter, and fills it from one
 * package-list row. The base controller fills first. The quad no-lead kit then reads the shared
 * columns, and two callbacks add QFN's lead height pair and its fillet goals.
 */
#include "families/qfn/GeneratorController_QFN.h"

namespace tessaly {

void TGeneratorController_QFN::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_QFN>("QFN", host::HostRef<host::IExternalForm>{},
                                                           nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_QFN::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                        const TPackage& APackage) {
    // The base result is held and combined only at the end, so the kit filling still runs when the
    // base filling fails.
    const bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TFootprintGenerator_QFN& Generator = QFNGenerator();
    TQFNPackageDefinition& Pkg = *Generator.PackageDef();
    TQFNFootprintDefinition& Fp = *Generator.FootprintDef();
    TBatchRow Row(APackage, AMessageManager);
    const bool Filled = FillQuadNoLeadRecords(
        Row, Generator,
        [&] {
            Row.Read(Pkg, "cmin", false);
            Row.Read(Pkg, "cmax", false);
        },
        // A goal is needed unless the lands it feeds are all given.
        [&] {
            // Each goal is paired with the land columns it feeds. For example, JTmin may be left
            // out only when both ZE and ZD are given.
            ReadNoLeadFilletGoals(Row, Pkg, Fp,
                                  {{"JTmin", {"ZE", "ZD"}}, {"JHmin", {"GE", "GD"}}, {"JSmin", {"X"}}});
        });
    return Filled && Result;
}

}  // namespace tessaly
