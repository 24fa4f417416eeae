#include "families/sot223/GeneratorController_SOT223.h"

#include <string>
#include <string_view>

#include "core/FamilyChecks.h"
#include "core/base/NumberText.h"

namespace tessaly {

void TGeneratorController_SOT223::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_SOT223>("SOT223", host::HostRef<host::IExternalForm>{},
                                                              nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_SOT223::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                           const TPackage& APackage) {
    const bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    auto& Generator = FamilyGenerator<TFootprintGenerator_SOT223>();
    TSOT223PackageDefinition& Pkg = *Generator.PackageDef();
    TSOT223FootprintDefinition& Fp = *Generator.FootprintDef();
    TBatchRow Row(APackage, AMessageManager);

    // Package pairs, each needed only while the land values that replace it are missing.
    ReadReplaceableColumns(Row, Pkg,
                           {{{"Bmin", "Bmax"}, {"X"}},
                            {{"B2min", "B2max"}, {"X2"}},
                            {{"Lmin", "Lmax"}, {"G"}},
                            {{"Emin", "Emax"}, {"Z", "G"}},
                            {{"Dmin", "Dmax"}, {"B", "R2", "V2"}},
                            {{"E1min", "E1max"}, {"A"}}},
                           eNotReadWhenReplaced);
    Row.Read(Pkg, {"Amax", "A1min"});

    // A count the family cannot draw, or a pitch that stacks the pads, fails the row.
    if (Row.Read(Pkg, "PinCount") && (Pkg.PinCount < 1 || Pkg.PinCount > cMaxSOT223PinCount))
        Row.Refuse(InvalidQuantity(IntToStr(Pkg.PinCount), "PinCount").Text() + ": " +
                   AcceptedWholeNumbers(1, cMaxSOT223PinCount));
    if (Row.Read(Pkg, "Pitch") && !(Pkg.Pitch > 0))
        Row.Refuse(
            InvalidQuantity(FloatToStr(Pkg.Pitch), "Pitch").Words(": ").Words(cLengthAboveZero).Text());
    Row.Read(Pkg, {"Pitch1", "DensityLevel"});

    if (!ReadPinOrder(Row, Fp, Pkg.PinCount)) return false;

    Generator.AdoptPackageValues();
    SwitchOnCalculation(Fp);

    // The tab's side goal is no stored field, so not in the table. Without a usable value the tab
    // takes the leads' side goal; with invalid goals it follows the calculated one.
    const TFilletGoalsRead Goals =
        ReadFilletGoals(Row, Pkg, Fp, {{"JTmin", {"Z"}}, {"JHmin", {"G"}}, {"JSmin", {"X"}}},
                        eOptionalWhenReplaced, {"JS2min"}, [&] {
                            if (!Row.TryDouble("JS2min", Pkg.JS2min, !Row.Exists("X2")))
                                Pkg.JS2min = Pkg.JSmin;
                        });
    if (Goals == eFilletGoals_Invalid) Pkg.JS2min = 0;

    static const auto cLandOverrides = DualRowLandOverrides<TSOT223FootprintDefinition>(
        {{{"X2"}, {&TSOT223FootprintDefinition::X2maxGiven}}});
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    return Row.Passed() && Result;
}

}  // namespace tessaly
