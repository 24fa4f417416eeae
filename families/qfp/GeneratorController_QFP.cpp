#include "families/qfp/GeneratorController_QFP.h"

#include "batch/controllers/FamilyColumns.h"
#include "core/FamilyConventions.h"

namespace tessaly {

void TGeneratorController_QFP::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_QFP>("QFP", host::HostRef<host::IExternalForm>{},
                                                           nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_QFP::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                        const TPackage& APackage) {
    const bool Inherited = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TBatchRow Row(APackage, AMessageManager);
    if (!Inherited) Row.Fail();
    TFootprintGenerator_QFP& Generator = FamilyGenerator<TFootprintGenerator_QFP>();
    TQFPPackageDefinition& Pkg = *Generator.PackageDef();
    TQFPFootprintDefinition& Fp = *Generator.FootprintDef();

    // Package ranges, each only when the land values it feeds are not all given.
    ReadReplaceableColumns(Row, Pkg,
                           {{{"Bmin", "Bmax"}, {"X"}},
                            {{"Lmin", "Lmax"}, {"GD", "GE"}},
                            {{"Emin", "Emax"}, {"ZE", "GE"}},
                            {{"Dmin", "Dmax"}, {"ZD", "GD"}},
                            {{"E1min", "E1max"}, {"A"}},
                            {{"D1min", "D1max"}, {"B"}}},
                           eNotReadWhenReplaced);
    Row.Read(Pkg, {"Amax", "A1min", "PinCountE", "PinCountD", "Pitch", "DensityLevel"});

    // The package's thermal pad, unless the row gives its land.
    Pkg.E2min = Pkg.E2max = Pkg.D2min = Pkg.D2max = 0;
    Pkg.ThermalPadExists = false;
    if (!Row.AllExist({"E2t", "D2t"}) && Row.AnyExists({"D2min", "D2max", "E2min", "E2max"})) {
        Pkg.ThermalPadExists = true;
        Row.ReadTogether(Pkg, {"E2min", "E2max", "D2min", "D2max"});
    }

    if (!ReadPin1Code(Row, Fp.Pin1, {cPin1_SideOfD, cPin1_CentreOfE}, ePin1Match_AnyCase)) {
        Row.RefuseIllegalChoice(Fp.Pin1, "Pin1", {cPin1_SideOfD, cPin1_CentreOfE});
        return false;
    }

    Generator.AdoptPackageValues();
    SwitchOnCalculation(Fp);

    ReadFilletGoals(Row, Pkg, Fp, {{"JTmin", {"ZE", "ZD"}}, {"JHmin", {"GE", "GD"}}, {"JSmin", {"X"}}},
                    eNotReadWhenReplaced);
    // A given thermal land is drawn whatever the package columns said.
    static const auto cLandOverrides =
        QuadLandOverrides<TQFPFootprintDefinition>({}, {ThermalLandOverride<TQFPFootprintDefinition>()});
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    if (Row.AnyExists({"E2t", "D2t"})) Pkg.ThermalPadExists = true;
    // Kept for the thermal pad; the QFP drawing places its thermal vias by the pad size.
    ReadThermalPadColumns(Row, Fp, 0.1L);
    return Row.Passed();
}

}  // namespace tessaly
