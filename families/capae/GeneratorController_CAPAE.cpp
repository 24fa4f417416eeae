/*
 * Creates the batch CAPAE generator and fills its package record from one package row: the base
 * fill, then the family's columns, then the fixed standoff and the two-terminal overrides.
 */
#include "families/capae/GeneratorController_CAPAE.h"

#include "families/kits/twoterminal/TwoTerminalRow.h"

namespace tessaly {

void TGeneratorController_CAPAE::CreateGenerator() {
    // Batch mode starts both records from their start values, with no model painter and no page
    // frames.
    FGenerator = std::make_unique<TFootprintGenerator_CAPAE>("CAPAE", host::HostRef<host::IExternalForm>{},
                                                             nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_CAPAE::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                          const TPackage& APackage) {
    TBatchRow Row(APackage, AMessageManager);
    // A failed base fill only marks the row failed, so the columns below are still read and their
    // faults reported.
    if (!TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage)) Row.Fail();
    auto& Generator = FamilyGenerator<TFootprintGenerator_CAPAE>();
    TCAPAEPackageDefinition& Pkg = *Generator.PackageDef();

    Row.Read(Pkg, {"Tmin", "Tmax", "Lmin", "Lmax", "L1min", "L1max", "Wmin", "Wmax", "TWmin", "TWmax", "Dmin",
                   "Dmax", "Amax", "DensityLevel"});
    // The can stands on the board.
    Pkg.A1min = 0;
    // The overrides are read after the package columns and the standoff, so they are applied to
    // the filled record.
    ReadTwoTerminalOverrides(Row, Generator);
    return Row.Passed();
}

}  // namespace tessaly
