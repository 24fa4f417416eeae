/*
 * Fills a BQFP generator from one batch package row. The base controller's fill runs first, then
 * the package ranges, the single values and pin 1 are read. The package values are adopted into
 * the pattern and every calculation step is switched on; the fillet goals and land overrides are
 * read last, over that state.
 */
#include "families/bqfp/GeneratorController_BQFP.h"

#include "batch/controllers/FamilyColumns.h"
#include "core/FamilyConventions.h"
#include "core/base/TextUtil.h"

namespace tessaly {

void TGeneratorController_BQFP::CreateGenerator() {
    // Batch store mode with no painter, no painter component and no frames, so both records begin
    // from their start values instead of the options store.
    FGenerator = std::make_unique<TFootprintGenerator_BQFP>("BQFP", host::HostRef<host::IExternalForm>{},
                                                            nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_BQFP::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                         const TPackage& APackage) {
    const bool Inherited = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TBatchRow Row(APackage, AMessageManager);
    // A failed base fill only marks the row as failed; the reading goes on to the end.
    if (!Inherited) Row.Fail();
    TFootprintGenerator_BQFP& Generator = FamilyGenerator<TFootprintGenerator_BQFP>();
    TBQFPPackageDefinition& Pkg = *Generator.PackageDef();
    TBQFPFootprintDefinition& Fp = *Generator.FootprintDef();

    // Every package range the row has is read; it is required while land values do not replace it.
    ReadReplaceableColumns(Row, Pkg,
                           {{{"Bmin", "Bmax"}, {"X"}},
                            {{"Lmin", "Lmax"}, {"G"}},
                            {{"Dmin", "Dmax"}, {"Z", "G"}},
                            {{"D1min", "D1max"}, {"A", "B"}}},
                           eOptionalWhenReplaced);
    Row.Read(Pkg, {"Amax", "A1min", "PinCount", "Pitch", "DensityLevel"});

    // Pin 1 is the one value that ends the filling on the spot. Only the side and centre codes
    // match, in any letter case.
    if (!ReadPin1Code(Row, Fp.Pin1, {cPin1_Side, cPin1_Centre}, ePin1Match_AnyCase)) {
        Row.Refuse("Field \"Pin1\" is " + QuotedValue(Fp.Pin1) + ". It must be S or C");
        return false;
    }

    // This must follow the reading of PinCount, Pitch and Amax, because the chain does not copy
    // them into the pattern; without it the pattern keeps the values it held before.
    Generator.AdoptPackageValues();
    SwitchOnCalculation(Fp);

    ReadFilletGoals(Row, Pkg, Fp, {{"JTmin", {"Z"}}, {"JHmin", {"G"}}, {"JSmin", {"X"}}},
                    eOptionalWhenReplaced);
    // Built once on the first call and shared by every later row.
    static const auto cLandOverrides = DualRowLandOverrides<TBQFPFootprintDefinition>();
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    return Row.Passed();
}

}  // namespace tessaly
