/*
 * Fills a batch-mode SOT23 generator from one package-list row. CreateGenerator builds the
 * generator with no form, no component and no frames; FillGeneratorFromPackage reads the row into
 * its package and footprint records; FreeGenerator clears the 3-lead pin order before the shared
 * release. The filling follows a fixed order. The lead count sets the variant before the pin order
 * is read, and the package values are adopted before the calculation switches and land overrides
 * are applied. Round-off is switched off and comes back on only for a row with a RoundOff column.
 */
#include "families/sot23/GeneratorController_SOT23.h"

#include <string>
#include <string_view>

#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"
#include "families/kits/dualrow/SOTLeadVariants.h"

namespace tessaly {

TGeneratorType TGeneratorController_SOT23::GetGeneratorType() const { return eGeneratorType_SOT23; }

void TGeneratorController_SOT23::CreateGenerator() {
    // Batch store mode makes the records start from their start values instead of the options
    // store.
    FGenerator = std::make_unique<TFootprintGenerator_SOT23>("SOT23", host::HostRef<host::IExternalForm>{},
                                                             nullptr, false, eStoreMode_Batch);
    FPinOrder.clear();
}

void TGeneratorController_SOT23::FreeGenerator() {
    FPinOrder.clear();
    TGeneratorController::FreeGenerator();
}

bool TGeneratorController_SOT23::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                          const TPackage& APackage) {
    // The shared result is kept and joined at the end, so the family's reads still run and report
    // after a shared failure.
    const bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TFootprintGenerator_SOT23& Generator = SOT23Generator();
    TSOT23PackageDefinition& Pkg = *Generator.PackageDef();
    TSOT23FootprintDefinition& Fp = *Generator.FootprintDef();
    TBatchRow Row(APackage, AMessageManager);

    // Package dimensions; a land value in the row makes the ones it replaces optional.
    ReadReplaceableColumns(Row, Pkg,
                           {{{"Bmin", "Bmax"}, {"X"}},
                            {{"Lmin", "Lmax"}, {"G"}},
                            {{"Emin", "Emax"}, {"Z", "G"}},
                            {{"Dmin", "Dmax"}, {"B", "R2", "V2"}},
                            {{"E1min"}, {"A", "R1"}},
                            {{"E1max"}, {"A", "R2"}}},
                           eOptionalWhenReplaced);
    Row.Read(Pkg, {"Amax", "A1min", "Pitch", "Pitch1"});

    // The lead count chooses the variant.
    const std::optional<int32_t> SubType = ReadSOTLeadCount(Row, Pkg.Nref);
    if (!SubType) return false;
    Fp.CompSubType = *SubType;

    Row.Read(Pkg, "DensityLevel");

    // Only the 3-lead variant takes its pad names from the row; the others are numbered.
    if (*SubType == eSOT23_3Leads) {
        if (!ReadThreeLeadPinOrder(Row, Pkg.PinNumbers, nullptr)) return false;
        FPinOrder.assign(Pkg.PinNumbers.begin(), Pkg.PinNumbers.end());
    }

    // Runs once the package columns and lead count are read, because it copies the lead count,
    // pitch and height into the pattern.
    Generator.AdoptPackageValues();
    SwitchOnCalculation(Fp);
    // SwitchOnCalculation has just turned every step on. Round-off is turned back off so that a
    // row without a RoundOff column keeps its pitch as listed.
    Fp.CalculateRoundOff = false;

    ReadFilletGoals(Row, Pkg, Fp, {{"JTmin", {"Z"}}, {"JHmin", {"G"}}, {"JSmin", {"X"}}},
                    eOptionalWhenReplaced);
    static const auto cLandOverrides = DualRowLandOverrides<TSOT23FootprintDefinition>();
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);

    // A RoundOff column turns the switch on even when its value fails to read. A value of 0 or
    // -0.05 reads but is refused.
    if (Row.Exists("RoundOff")) {
        Fp.CalculateRoundOff = true;
        // The pitch is divided by the grid.
        if (Row.Read(Pkg, "RoundOff") && !(Pkg.RoundOff > 0))
            Row.Refuse("Invalid quantity " + QuotedValue(*APackage.FindValue("RoundOff")) +
                       " in field \"RoundOff\"");
    }
    return Row.Passed() && Result;
}

}  // namespace tessaly
