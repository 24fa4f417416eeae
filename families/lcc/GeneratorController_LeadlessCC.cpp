#include "families/lcc/GeneratorController_LeadlessCC.h"

#include "batch/controllers/FamilyColumns.h"
#include "core/FamilyConventions.h"

namespace tessaly {

void TGeneratorController_LeadlessCC::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_LeadlessCC>("LCC", host::HostRef<host::IExternalForm>{},
                                                                  nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_LeadlessCC::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                               const TPackage& APackage) {
    const bool Inherited = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TBatchRow Row(APackage, AMessageManager);
    if (!Inherited) Row.Fail();
    TFootprintGenerator_LeadlessCC& Generator = FamilyGenerator<TFootprintGenerator_LeadlessCC>();
    TLeadlessCCPackageDefinition& Pkg = *Generator.PackageDef();
    TLeadlessCCFootprintDefinition& Fp = *Generator.FootprintDef();

    // Body and terminal ranges, each only when the land values it feeds are not all given.
    ReadReplaceableColumns(Row, Pkg,
                           {{{"Bmin", "Bmax"}, {"X"}},
                            {{"Lmin", "Lmax"}, {"GD", "GE"}},
                            {{"Emin", "Emax"}, {"A", "ZE", "GE"}},
                            {{"Dmin", "Dmax"}, {"B", "ZD", "GD"}}},
                           eNotReadWhenReplaced);
    Row.Read(Pkg, {"L1min", "L1max"});
    Row.Read(Pkg, "A2max", false);
    Row.Read(Pkg, {"Amax", "PinCountE", "PinCountD", "Pitch", "DensityLevel"});

    // The package's thermal pad, unless the row gives its land.
    Pkg.E2min = Pkg.E2max = Pkg.D2min = Pkg.D2max = 0;
    Pkg.ThermalPadExists = false;
    if (!Row.AllExist({"E2t", "D2t"}) && Row.AnyExists({"D2min", "D2max", "E2min", "E2max"})) {
        Pkg.ThermalPadExists = true;
        Row.ReadTogether(Pkg, {"E2min", "E2max", "D2min", "D2max"});
    }

    if (!ReadPin1Code(Row, Fp.Pin1, {cPin1_SideOfD, cPin1_CentreOfE}, ePin1Match_Exact)) {
        Row.RefuseIllegalChoice(Fp.Pin1, "Pin1", {cPin1_SideOfD, cPin1_CentreOfE});
        return false;
    }

    Generator.AdoptPackageValues();
    SwitchOnCalculation(Fp);

    // The goals pair with the spans by their column names, as in the other families.
    ReadFilletGoals(Row, Pkg, Fp, {{"JTmin", {"ZE", "ZD"}}, {"JHmin", {"GE", "GD"}}, {"JSmin", {"X"}}},
                    eNotReadWhenReplaced);
    static const auto cLandOverrides = QuadLandOverrides<TLeadlessCCFootprintDefinition>(
        {}, {ThermalLandOverride<TLeadlessCCFootprintDefinition>()});
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    if (Row.AnyExists({"E2t", "D2t"})) Pkg.ThermalPadExists = true;
    // Read for the record; this family draws its thermal pad with the host's own vias and masks.
    ReadThermalPadColumns(Row, Fp, 0.2L);
    return Row.Passed();
}

}  // namespace tessaly
