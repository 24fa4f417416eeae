#include "families/sip/GeneratorController_SIP.h"

#include <vector>

#include "families/kits/throughhole/ThroughHoleColumns.h"

namespace tessaly {

TGeneratorType TGeneratorController_SIP::GetGeneratorType() const { return eGeneratorType_SIP; }

void TGeneratorController_SIP::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_SIP>("SIP", host::HostRef<host::IExternalForm>{},
                                                           nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_SIP::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                        const TPackage& APackage) {
    const bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TFootprintGenerator_SIP& Generator = SIPGenerator();
    TSIPPackageDefinition& Pkg = *Generator.PackageDef();
    TSIPFootprintDefinition& Fp = *Generator.FootprintDef();
    TBatchRow Row(APackage, AMessageManager);

    Pkg.L1maxGiven = Row.Exists("L1max");
    const bool PadsGiven = Row.AllExist({"X", "Y"});
    const bool RowPlaced = Row.AnyExists({"C", "Nmin", "Nmax"});
    // The standoff from the leads below the body, or from the body's height less its length; the
    // height given, or the body's length over the leads.
    const std::vector<std::string_view> StandoffInItsPlace = ColumnsNotGiven(Row, {"Amin", "Dmax"});
    const std::vector<std::string_view> HeightInItsPlace = ColumnsNotGiven(Row, {"Dmax", "L1max"});
    ReadColumns(Row, Pkg,
                {{"Emin", false},
                 {"Emax", !Row.AllExist({"R2", "B"})},
                 {"Dmin", false},
                 {"Dmax", false},
                 {"L1min",
                  !(Row.Exists("StandoffHeight") || Row.AllExist({"Amin", "Dmax"})),
                  false,
                  {},
                  {},
                  StandoffInItsPlace},
                 {"L1max", false},
                 {"Amin", false},
                 {"Amax",
                  !(Row.Exists("MaxHeight") || Row.AllExist({"Dmax", "L1max"})),
                  false,
                  {},
                  {},
                  HeightInItsPlace},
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
    static const auto cLandOverrides =
        ThroughHoleLandOverrides<R>({{{"Y"}, {&R::YrefGiven}},
                                     {{"P", "Q"}, {&R::PrefGiven, &R::QrefGiven}},
                                     {{"C"}, {&R::CrefGiven}},
                                     {{"X"}, {&R::XrefGiven}}});
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    return Row.Passed() && Result;
}

}  // namespace tessaly
