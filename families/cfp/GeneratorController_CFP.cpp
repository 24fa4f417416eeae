#include "families/cfp/GeneratorController_CFP.h"

#include "batch/controllers/FamilyColumns.h"

namespace tessaly {

void TGeneratorController_CFP::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_CFP>("CFP", host::HostRef<host::IExternalForm>{},
                                                           nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_CFP::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                        const TPackage& APackage) {
    const bool Inherited = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TBatchRow Row(APackage, AMessageManager);
    if (!Inherited) Row.Fail();
    TFootprintGenerator_CFP& Generator = FamilyGenerator<TFootprintGenerator_CFP>();
    TCFPPackageDefinition& Pkg = *Generator.PackageDef();
    TCFPFootprintDefinition& Fp = *Generator.FootprintDef();

    // Package ranges, each only when the land values it feeds are not all given.
    ReadReplaceableColumns(Row, Pkg,
                           {{{"Bmin", "Bmax"}, {"X"}},
                            {{"Dmin", "Dmax"}, {"B", "R2", "V2"}},
                            {{"E1min", "E1max"}, {"A", "Z", "G"}}},
                           eNotReadWhenReplaced);
    ReadHeightsOrPackageHeight(Row, Pkg, 0.1L);
    // "AbsentPins" is required as a column; its cell may be empty.
    Row.Read(Pkg, {"PinCount", "Pitch", "DensityLevel", "AbsentPins"});

    // Any formed-lead column: the row gives the formed leads, read unless land values replace them.
    Pkg.CalculateDfandLf = !Row.AnyExists({"Dfmin", "Dfmax", "Lmin", "Lmax"});
    if (!Pkg.CalculateDfandLf)
        ReadReplaceableColumns(Row, Pkg, {{{"Dfmin", "Dfmax"}, {"Z", "G"}}, {{"Lmin", "Lmax"}, {"G"}}},
                               eNotReadWhenReplaced);

    Generator.AdoptPackageValues();
    SwitchOnCalculation(Fp);

    ReadFilletGoals(Row, Pkg, Fp, {{"JTmin", {"Z"}}, {"JHmin", {"G"}}, {"JSmin", {"X"}}},
                    eNotReadWhenReplaced);
    static const auto cLandOverrides = DualRowLandOverrides<TCFPFootprintDefinition>();
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    return Row.Passed();
}

}  // namespace tessaly
