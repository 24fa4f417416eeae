#include "families/dfn/GeneratorController_DFN.h"

#include "families/kits/nolead/NoLeadRow.h"

namespace tessaly {

void TGeneratorController_DFN::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_DFN>("DFN", host::HostRef<host::IExternalForm>{},
                                                           nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_DFN::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                        const TPackage& APackage) {
    const bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TFootprintGenerator_DFN& Generator = DFNGenerator();
    TDFNPackageDefinition& Pkg = *Generator.PackageDef();
    TDFNFootprintDefinition& Fp = *Generator.FootprintDef();
    TBatchRow Row(APackage, AMessageManager);
    // Each read, so that the report names every missing or bad column.
    Row.Read(Pkg, {"Dmin", "Dmax", "Emin", "Emax", "b1min", "b1max", "L1min", "L1max", "b2min", "b2max",
                   "L2min", "L2max", "Amax", "Amin", "A1max", "A1min"});
    // Read past the field, which would take a count outside 2..4 for its start value; a count left
    // over from a failed read is tested too.
    int32_t PinCount = Pkg.PinCount;
    Row.Integer("PinCount", PinCount);
    Row.Read(Pkg, {"e1", "e2", "e"});
    Generator.AdoptPackageValues();
    if (!CheckPinCountColumn(Row, "PinCount", PinCount, cMinDFNPinCount, cMaxDFNPinCount, 1, "2, 3, or 4"))
        return false;
    Pkg.PinCount = PinCount;
    Fp.CompSubType = DFNSubTypeOfPinCount(Pkg.PinCount);
    SwitchOnCalculation(Fp);
    // Without the column the start level stands.
    Row.Read(Pkg, "DensityLevel", false);
    return Row.Passed() && Result;
}

}  // namespace tessaly
