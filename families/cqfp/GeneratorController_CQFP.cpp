#include "families/cqfp/GeneratorController_CQFP.h"

#include "batch/controllers/FamilyColumns.h"
#include "core/FamilyConventions.h"
#include "core/base/TextUtil.h"

namespace tessaly {

void TGeneratorController_CQFP::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_CQFP>("CQFP", host::HostRef<host::IExternalForm>{},
                                                            nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_CQFP::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                         const TPackage& APackage) {
    const bool Inherited = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TBatchRow Row(APackage, AMessageManager);
    if (!Inherited) Row.Fail();
    TFootprintGenerator_CQFP& Generator = FamilyGenerator<TFootprintGenerator_CQFP>();
    TCQFPPackageDefinition& Pkg = *Generator.PackageDef();
    TCQFPFootprintDefinition& Fp = *Generator.FootprintDef();

    // Package ranges, each only when the land values it feeds are not all given.
    ReadReplaceableColumns(Row, Pkg, {{{"Bmin", "Bmax"}, {"X"}}, {{"D1min", "D1max"}, {"Z", "G", "A"}}},
                           eNotReadWhenReplaced);
    ReadHeightsOrPackageHeight(Row, Pkg, 0.25L);
    // Amax then is A1min + A2max: the row's A2max gives the body its height. The family reads A2max
    // wherever Amax is missing, so it is one of the family's columns whatever this row gives.
    const std::optional<std::string_view> PackageHeight = Row.Package().FindValue("A2max");
    if (PackageHeight && !Row.Exists("Amax")) Pkg.RowValues.Note("A2max", "A2max", *PackageHeight);
    Row.Read(Pkg, {"PinCount", "Pitch", "DensityLevel"});

    // The package's thermal pad, unless the row gives its land.
    Pkg.ThermalPadExists = false;
    if (!Row.AllExist({"E2t", "D2t"}) && Row.AnyExists({"D2min", "D2max", "E2min", "E2max"})) {
        Pkg.ThermalPadExists = true;
        Row.ReadTogether(Pkg, {"D2min", "D2max", "E2min", "E2max"});
    }

    if (!ReadPin1Code(Row, Fp.Pin1, {cPin1_Side, cPin1_Centre}, ePin1Match_AnyCase)) {
        Row.Refuse("Field \"Pin1\" is " + QuotedValue(Fp.Pin1) + ". It must be S or C");
        return false;
    }

    Generator.AdoptPackageValues();
    SwitchOnCalculation(Fp);

    ReadFilletGoals(Row, Pkg, Fp, {{"JTmin", {"Z"}}, {"JHmin", {"G"}}, {"JSmin", {"X"}}},
                    eNotReadWhenReplaced);
    // A given thermal land is drawn whatever the package columns said.
    static const auto cLandOverrides =
        DualRowLandOverrides<TCQFPFootprintDefinition>({}, {ThermalLandOverride<TCQFPFootprintDefinition>()});
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    if (Row.AnyExists({"E2t", "D2t"})) Pkg.ThermalPadExists = true;
    // Kept for the thermal pad; the CQFP drawing places its thermal vias by the pad size.
    ReadThermalPadColumns(Row, Fp, 0.2L);
    return Row.Passed();
}

}  // namespace tessaly
