#include "families/soicj/GeneratorController_SOICJ.h"

#include "families/kits/quad/JLeadColumns.h"

namespace tessaly {

void TGeneratorController_SOICJ::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_SOICJ>("SOJ", host::HostRef<host::IExternalForm>{},
                                                             nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_SOICJ::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                          const TPackage& APackage) {
    const bool Inherited = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TBatchRow Row(APackage, AMessageManager);
    if (!Inherited) Row.Fail();
    TFootprintGenerator_SOICJ& Generator = FamilyGenerator<TFootprintGenerator_SOICJ>();
    TSOICJPackageDefinition& Pkg = *Generator.PackageDef();
    TSOICJFootprintDefinition& Fp = *Generator.FootprintDef();

    // Package ranges, each only when the land values it feeds are not all given.
    ReadReplaceableColumns(Row, Pkg, {{{"Emin", "Emax"}, {"Z", "G"}}, {{"Bmin", "Bmax"}, {"X"}}},
                           eNotReadWhenReplaced);
    // With "G" the route stays the IPC one and the lead length is not needed.
    if (!Row.Exists("G"))
        Fp.CalculateUsingIPCFormula = ReadLeadLengthOrRowSpacing(Row, Pkg, {"E2min", "E2max"});
    ReadReplaceableColumns(Row, Pkg, {{{"E1min", "E1max"}, {"A"}}, {{"Dmin", "Dmax"}, {"B", "R2", "V2"}}},
                           eNotReadWhenReplaced);
    // "AbsentPins" is required as a column; its cell may be empty.
    Row.Read(Pkg, {"Amax", "A1min", "PinCount", "Pitch", "DensityLevel", "AbsentPins"});

    Generator.AdoptPackageValues();
    SwitchOnCalculation(Fp);

    ReadFilletGoals(Row, Pkg, Fp, {{"JTmin", {"Z"}}, {"JHmin", {"G"}}, {"JSmin", {"X"}}},
                    eNotReadWhenReplaced);
    static const auto cLandOverrides = DualRowLandOverrides<TSOICJFootprintDefinition>();
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    return Row.Passed();
}

}  // namespace tessaly
