/*
 * Builds the batch-mode SIP generator and fills its two records from one package row. The steps
 * run in this order: the base fill, then the presence flags, then the package columns with their
 * requirement rules, then adoption of the package values, then the land overrides. Both the base
 * result and the row's own checks decide the return value, and the row checks run even when the
 * base fill failed.
 */
#include "families/sip/GeneratorController_SIP.h"

#include "families/kits/throughhole/ThroughHoleColumns.h"

namespace tessaly {

TGeneratorType TGeneratorController_SIP::GetGeneratorType() const { return eGeneratorType_SIP; }

void TGeneratorController_SIP::CreateGenerator() {
    // The generator gets no model painter and no frames, and runs in batch store mode.
    FGenerator = std::make_unique<TFootprintGenerator_SIP>("SIP", host::HostRef<host::IExternalForm>{},
                                                           nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_SIP::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                        const TPackage& APackage) {
    // The base result is kept and combined at the end, so a base failure does not skip the row's
    // own reads and reports.
    const bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TFootprintGenerator_SIP& Generator = SIPGenerator();
    TSIPPackageDefinition& Pkg = *Generator.PackageDef();
    TSIPFootprintDefinition& Fp = *Generator.FootprintDef();
    TBatchRow Row(APackage, AMessageManager);

    // This records whether the column is present, whatever its value. cHeightFromBody tests this
    // flag.
    Pkg.L1maxGiven = Row.Exists("L1max");
    const bool PadsGiven = Row.AllExist({"X", "Y"});
    const bool RowPlaced = Row.AnyExists({"C", "Nmin", "Nmax"});
    // The standoff from the leads below the body, given, or the body's height less its length; the
    // height given, or the body's length over the leads.
    static constexpr TStandIn cStandoff[] = {{{"StandoffHeight"}}, {{"Amin", "Dmax"}}};
    static constexpr TStandIn cHeight[] = {{{"MaxHeight"}}, {{"Dmax", "L1max"}}};
    // The second value marks a column as required. Emax is excused when R2 and B are both present,
    // Hmax when R1 and A are, the B pair when X and Y are, and the H2 pair when C or either N
    // column is present. L1min and Amax may be missing when the listed alternative columns exist.
    ReadColumns(Row, Pkg,
                {{"Emin", false},
                 {"Emax", !Row.AllExist({"R2", "B"})},
                 {"Dmin", false},
                 {"Dmax", false},
                 {"L1min", true, false, {}, {}, cStandoff},
                 {"L1max", false},
                 {"Amin", false},
                 {"Amax", true, false, {}, {}, cHeight},
                 {"Bmin", !PadsGiven, true},
                 {"Bmax", !PadsGiven},
                 {"B1min", false, true},
                 {"B1max", false},
                 {"Hmin", false},
                 {"Hmax", !Row.AllExist({"R1", "A"})},
                 {"H2min", !RowPlaced, true},
                 {"H2max", !RowPlaced},
                 {"Nmin", false, true},
                 {"Nmax", false},
                 {"cmin", false, true},
                 {"cmax", false},
                 {"Pmin", false, true},
                 {"Pmax", false},
                 {"Qmin", false, true},
                 {"Qmax", false},
                 {"AbsentPins", true},
                 {"PinCount", true},
                 {"Pitch", true},
                 {"Pitch1", true}});

    Generator.AdoptPackageValues();

    using R = TSIPFootprintDefinition;
    // Built once. Each entry ties row columns to the Given flags they set, and P and Q are one
    // entry together.
    static const auto cLandOverrides =
        ThroughHoleLandOverrides<R>({{{"Y"}, {&R::YrefGiven}},
                                     {{"P", "Q"}, {&R::PrefGiven, &R::QrefGiven}},
                                     {{"C"}, {&R::CrefGiven}},
                                     {{"X"}, {&R::XrefGiven}}});
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    return Row.Passed() && Result;
}

}  // namespace tessaly
