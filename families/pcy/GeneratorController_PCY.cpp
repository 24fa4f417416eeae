/*
 * Builds the PCY generator for batch runs and fills it from one package row.
 * FillGeneratorFromPackage runs the base fill, reads the package columns and then the pin order.
 * It copies the absent pins and height into the footprint, then applies the land values that
 * replace calculated ones. The row fails if the base fill or the row's own reading failed.
 */
#include "families/pcy/GeneratorController_PCY.h"

#include <vector>

#include "families/kits/throughhole/ThroughHoleColumns.h"

namespace tessaly {

TGeneratorType TGeneratorController_PCY::GetGeneratorType() const { return eGeneratorType_PCY; }

void TGeneratorController_PCY::CreateGenerator() {
    // A batch generator with no form, no form component and no frames.
    FGenerator = std::make_unique<TFootprintGenerator_PCY>("PCY", host::HostRef<host::IExternalForm>{},
                                                           nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_PCY::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                        const TPackage& APackage) {
    const bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TFootprintGenerator_PCY& Generator = PCYGenerator();
    TPCYPackageDefinition& Pkg = *Generator.PackageDef();
    TPCYFootprintDefinition& Fp = *Generator.FootprintDef();
    TBatchRow Row(APackage, AMessageManager);

    // A rectangular lead's drill needs both its sizes; a given drill needs neither.
    const bool LeadSized = Row.Exists("cmax") && !Row.Exists("DrillSize");
    // The body's diameter, given as a land value, or twice its radius.
    static constexpr TStandIn cBodyRadius[] = {{{"D"}}, {{"Smax"}}};
    // Dmax is required but may be stood in for by D or Smax; Amax and Emax drop out when MaxHeight
    // or E is given.
    ReadColumns(Row, Pkg,
                {{"Amax", !Row.Exists("MaxHeight")},
                 {"Bmin", LeadSized},
                 {"Bmax", !Row.Exists("DrillSize")},
                 {"cmin", LeadSized},
                 {"cmax", false},
                 {"jmin", false},
                 {"jmax", false},
                 {"L2min", false},
                 {"L2max", false},
                 {"rmin", false, !Row.Exists("r")},
                 {"rmax", false},
                 {"Dmin", false},
                 {"Dmax", true, false, {}, {}, cBodyRadius},
                 {"Smin", false},
                 {"Smax", false},
                 {"Emin", false},
                 {"Emax", !Row.Exists("E")},
                 {"Pitch", true},
                 {"AbsentPins", true},
                 {"PinCount", true}});

    // A pin order that does not fit ends the row here, before any land override is read.
    if (!ReadPinOrder(Row, Fp, Pkg.PinCount)) return false;
    Generator.AdoptPackageValues();

    using R = TPCYFootprintDefinition;
    // Built once: D, E, the X and Y pair, and r each switch off their calculation through the
    // Given flags beside them.
    static const auto cLandOverrides =
        ThroughHoleLandOverrides<R>({{{"D"}, {&R::DmaxGiven}},
                                     {{"E"}, {&R::EmaxGiven}},
                                     {{"X", "Y"}, {&R::XrefGiven, &R::YrefGiven}},
                                     {{"r"}, {&R::RrefGiven}}});
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    return Row.Passed() && Result;
}

}  // namespace tessaly
