/*
 * Fills a SOIC generator's package and footprint records from one batch package row, and creates
 * the batch-mode generator that the controller fills. The base controller's fill runs first and
 * the small-outline columns follow. Between them, the package values are adopted into the pattern
 * only after the pin order has been read. The answer is true only when both fills passed.
 */
#include "families/soic/GeneratorController_SOIC.h"

#include "batch/controllers/FamilyColumns.h"

namespace tessaly {

bool FillSmallOutlineGeneratorFromPackage(TFootprintGenerator_SOIC& AGenerator,
                                          TMessageManager* AMessageManager, const TPackage& APackage) {
    TBatchRow Row(APackage, AMessageManager);
    TSOICPackageDefinition& Pkg = *AGenerator.PackageDef();
    TSOICFootprintDefinition& Fp = *AGenerator.FootprintDef();

    // Package ranges, each only when no land value replaces it.
    ReadReplaceableColumns(Row, Pkg,
                           {{{"Hmin", "Hmax"}, {"Z", "G"}},
                            {{"Bmin", "Bmax"}, {"X"}},
                            {{"Lmin", "Lmax"}, {"G"}},
                            {{"Emin", "Emax"}, {"A"}},
                            {{"Dmin", "Dmax"}, {"B", "R2", "V2"}}},
                           eNotReadWhenReplaced);
    // "AbsentPins" is required as a column; its cell may be empty.
    Row.Read(Pkg, {"Amax", "A1min", "PinCount", "Pitch", "DensityLevel", "AbsentPins"});

    // A thermal pad's four sizes come together, unless its land is given.
    Pkg.ThermalPadExists = false;
    // The package sizes of the thermal pad are read only when the row does not give both E2t and
    // D2t and at least one size column is present; then all four are required together.
    if (!Row.AllExist({"E2t", "D2t"}) && Row.AnyExists({"E2min", "E2max", "D2min", "D2max"})) {
        Pkg.ThermalPadExists = true;
        Row.ReadTogether(Pkg, {"E2min", "E2max", "D2min", "D2max"});
    }

    // A bad pin order returns here, before the package values are adopted or any fillet or land
    // column is read.
    if (!ReadPinOrder(Row, Fp, Pkg.Nref)) return false;

    // This must follow the reads above, because the pattern is drawn with the absent pins, lead
    // count, pitch and height that were just read.
    AGenerator.AdoptPackageValues();
    SwitchOnCalculation(Fp);

    ReadFilletGoals(Row, Pkg, Fp, {{"JTmin", {"Z"}}, {"JHmin", {"G"}}, {"JSmin", {"X"}}},
                    eNotReadWhenReplaced);
    // A given thermal land is drawn whatever the package columns said.
    static const auto cLandOverrides = DualRowLandOverrides<TSOICFootprintDefinition>(
        {}, {{{"E2t", "D2t"}, {&TFootprintDefinition::ThermalPadGiven}}});
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    // Either thermal land column alone marks the pad as existing, even when the row has no package
    // sizes for it.
    if (Row.AnyExists({"E2t", "D2t"})) Pkg.ThermalPadExists = true;
    ReadThermalPadColumns(Row, Fp, 0.2L);
    return Row.Passed();
}

void TGeneratorController_SOIC::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_SOIC>("SOIC", host::HostRef<host::IExternalForm>{},
                                                            nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_SOIC::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                         const TPackage& APackage) {
    const bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    // The small-outline fill runs even when the base fill failed, so every message of the row is
    // reported; the answer is true only when both passed.
    return FillSmallOutlineGeneratorFromPackage(FamilyGenerator<TFootprintGenerator_SOIC>(), AMessageManager,
                                                APackage) &&
           Result;
}

}  // namespace tessaly
