/*
 * Builds the SODFL generator for batch runs and fills it from one package row. The base
 * controller's fill runs first, then the family's columns are read. Each pair may be left out
 * where the land values standing in for it are in the row. Height, density level and the shared
 * two-terminal overrides come last.
 */
#include "families/sodfl/GeneratorController_SODFL.h"

#include "families/kits/twoterminal/TwoTerminalRow.h"

namespace tessaly {

void TGeneratorController_SODFL::CreateGenerator() {
    // Batch mode: no model painter and no pages, and the records start from their start values
    // rather than the options store.
    FGenerator = std::make_unique<TFootprintGenerator_SODFL>("SODFL", host::HostRef<host::IExternalForm>{},
                                                             nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_SODFL::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                          const TPackage& APackage) {
    TBatchRow Row(APackage, AMessageManager);
    // A failed base fill only marks the row failed; reading goes on, so later bad columns still
    // get reported.
    if (!TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage)) Row.Fail();
    auto& Generator = FamilyGenerator<TFootprintGenerator_SODFL>();
    TSODFLPackageDefinition& Pkg = *Generator.PackageDef();

    ReadReplaceableColumns(Row, Pkg,
                           {{{"Bmin", "Bmax"}, {"X"}},
                            {{"Lmin", "Lmax"}, {"G"}},
                            {{"Emin", "Emax"}, {"Z", "G"}},
                            {{"Dmin", "Dmax"}, {"B", "R2", "V2"}},
                            {{"E1min"}, {"A", "R1"}},
                            {{"E1max"}, {"A", "R2"}}},
                           eOptionalWhenReplaced);
    Row.Read(Pkg, {"Amax", "DensityLevel"});
    ReadTwoTerminalOverrides(Row, Generator);
    return Row.Passed();
}

}  // namespace tessaly
