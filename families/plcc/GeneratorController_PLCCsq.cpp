/*
 * Builds the batch-mode PLCCsq generator and fills its package and footprint records from one
 * package-list row. The steps run in a set order. First the base fill runs, then the lead width,
 * then the lead length or row spacing, then the spans and body ranges, then the plain columns and
 * Pin1. After that the generator adopts the package values, calculation is switched on, and the
 * fillet goals and land overrides are read last. Problems are collected on the row, and the row's
 * verdict is the result.
 */
#include "families/plcc/GeneratorController_PLCCsq.h"

#include "batch/controllers/FamilyColumns.h"
#include "core/FamilyConventions.h"
#include "core/base/TextUtil.h"
#include "families/kits/quad/JLeadColumns.h"

namespace tessaly {

// Created with no external form, no form component and no frames, in the batch store mode.
void TGeneratorController_PLCCsq::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_PLCCsq>("PLCC", host::HostRef<host::IExternalForm>{},
                                                              nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_PLCCsq::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                           const TPackage& APackage) {
    // A failed base fill marks the row failed instead of returning, so the remaining columns are
    // still read and reported before Row.Passed() gives false.
    const bool Inherited = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TBatchRow Row(APackage, AMessageManager);
    if (!Inherited) Row.Fail();
    TFootprintGenerator_PLCCsq& Generator = FamilyGenerator<TFootprintGenerator_PLCCsq>();
    TPLCCPackageDefinition& Pkg = *Generator.PackageDef();
    TPLCCFootprintDefinition& Fp = *Generator.FootprintDef();

    // The lead-width pair is left unread when the row gives the land width X instead.
    ReadReplaceableColumns(Row, Pkg, {{{"Bmin", "Bmax"}, {"X"}}}, eNotReadWhenReplaced);
    // Both inner spans given: the IPC way, and the lead length is not needed.
    Fp.CalculateUsingIPCFormula = true;
    // Without both GD and GE, the helper's result decides which formula the chain uses for the
    // pads.
    if (!Row.AllExist({"GD", "GE"}))
        Fp.CalculateUsingIPCFormula =
            ReadLeadLengthOrRowSpacing(Row, Pkg, {"D2min", "D2max", "E2min", "E2max"});
    ReadReplaceableColumns(Row, Pkg,
                           {{{"Emin", "Emax"}, {"ZE", "GE"}},
                            {{"Dmin", "Dmax"}, {"ZD", "GD"}},
                            {{"E1min", "E1max"}, {"A"}},
                            {{"D1min", "D1max"}, {"B"}}},
                           eNotReadWhenReplaced);
    Row.Read(Pkg, {"Amax", "A1min", "PinCountD", "PinCountE", "Pitch", "DensityLevel"});
    // Returning here means a row with a bad Pin1 reads no goals or land values.
    if (!ReadPin1Code(Row, Fp.Pin1, {cPin1_Side, cPin1_Centre}, ePin1Match_AnyCase)) {
        Row.Refuse("Field \"Pin1\" is " + QuotedValue(Fp.Pin1) + ". It must be S or C");
        return false;
    }

    // Comes only after every package column is in, and before the goals and overrides, which are
    // read into the records the switched-on chain uses.
    Generator.AdoptPackageValues();
    SwitchOnCalculation(Fp);

    // The goals pair with the spans by their column names, as in the other families, although this
    // family's heel goal enters Z and its toe goal G.
    ReadFilletGoals(Row, Pkg, Fp, {{"JTmin", {"ZE", "ZD"}}, {"JHmin", {"GE", "GD"}}, {"JSmin", {"X"}}},
                    eNotReadWhenReplaced);
    // Built on the first row and shared by every later row.
    static const auto cLandOverrides = QuadLandOverrides<TPLCCFootprintDefinition>();
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    return Row.Passed();
}

}  // namespace tessaly
