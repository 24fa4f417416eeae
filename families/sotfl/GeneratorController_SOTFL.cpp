/*
 * Fills the batch-mode SOTFL generator from one package-list row. The base controller reads first,
 * then the family's package dimensions, the lead count that picks the variant, the density level
 * and a 3-lead pin order. AdoptPackageValues then copies them into the footprint record and the
 * calculation is switched on. Fillet goals and land overrides are read last, so a row's own land
 * values win over calculated ones.
 */
#include "families/sotfl/GeneratorController_SOTFL.h"

#include <optional>
#include <string>
#include <string_view>

#include "core/base/NumberText.h"
#include "families/kits/dualrow/SOTLeadVariants.h"

namespace tessaly {

// Batch store mode with no model painter and no frames: the records start from their start values
// instead of the options store.
void TGeneratorController_SOTFL::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_SOTFL>("SOTFL", host::HostRef<host::IExternalForm>{},
                                                             nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_SOTFL::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                          const TPackage& APackage) {
    // Its result is kept and joined only at the end, so a failing base read does not stop the
    // family's own columns from being read and reported.
    const bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TFootprintGenerator_SOTFL& Generator = SOTFLGenerator();
    TSOTFLPackageDefinition& Pkg = *Generator.PackageDef();
    TSOTFLFootprintDefinition& Fp = *Generator.FootprintDef();
    TBatchRow Row(APackage, AMessageManager);

    // Package dimensions, each unless land values of the row stand in for it.
    ReadReplaceableColumns(Row, Pkg,
                           {{{"Bmin", "Bmax"}, {"X"}},
                            {{"LPmin", "LPmax"}, {"G"}},
                            {{"Emin", "Emax"}, {"Z", "G"}},
                            {{"Dmin", "Dmax"}, {"B", "R2", "V2"}},
                            {{"E1min"}, {"A", "R1"}},
                            {{"E1max"}, {"A", "R2"}}},
                           eNotReadWhenReplaced);
    Row.Read(Pkg, {"Amax", "Amin", "Pitch"});

    // The lead count chooses the variant; a count without one cannot be drawn.
    int32_t LeadCount = 0;
    const std::optional<int32_t> SubType = ReadSOTLeadCount(Row, LeadCount);
    // A lead count with no variant, such as 7, stops the reading here without filling the
    // remaining fields.
    if (!SubType) return false;
    Pkg.Nref = LeadCount;
    Fp.CompSubType = *SubType;

    Row.Read(Pkg, "DensityLevel");

    // A blank 3-lead order is the plain one.
    if (*SubType == eSOTFL_3Leads && !ReadThreeLeadPinOrder(Row, Pkg.PinNumbers, "1,2,3")) return false;

    // Must follow the reads of Nref, Pitch and Amax, since it copies the lead count, pitch and
    // height into the footprint record.
    Generator.AdoptPackageValues();
    SwitchOnCalculation(Fp);

    // Each goal may be left out when its land value replaces it: JTmin by Z, JHmin by G, JSmin by
    // X.
    ReadFilletGoals(Row, Pkg, Fp, {{"JTmin", {"Z"}}, {"JHmin", {"G"}}, {"JSmin", {"X"}}},
                    eOptionalWhenReplaced);
    // Static, so the override table is built once and shared by every row.
    static const auto cLandOverrides = DualRowLandOverrides<TSOTFLFootprintDefinition>();
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    return Row.Passed() && Result;
}

}  // namespace tessaly
