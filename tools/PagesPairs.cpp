/*
 * For every described family, builds its generator and, for each pair the chain compares, looks up
 * the length fields behind the pair's two columns, then records the pair when the pages do not
 * bind those two fields together.
 */
#include "tools/PagesPairs.h"

#include <memory>

#include "core/FamilyGenerator.h"
#include "families/FamilyPages.h"
#include "families/FamilyRegistry.h"

namespace tessaly {

void AddPairsThePagesDoNotCompare(std::vector<TFamilyReference>& AFamilies) {
    RegisterFamilyPages();
    for (TFamilyReference& Family : AFamilies) {
        const TFamilyDescriptor* Descriptor = FindFamily(Family.PackageType);
        // A package type that the registry does not know is skipped, and its list stays as it was.
        if (Descriptor == nullptr) continue;
        const std::unique_ptr<TFootprintGenerator> Generator =
            Descriptor->MakeGenerator(Descriptor->Key, {}, nullptr, true);
        const TFamilyGeneratorBase* Pages = Generator->AsFamilyGenerator();
        // Without a family generator or a column-to-field lookup there is nothing to test, so the
        // family keeps no pairs.
        if (Pages == nullptr || Pages->FamilyColumns().LengthFieldOfColumn == nullptr) continue;
        const TFamilyColumns& Columns = Pages->FamilyColumns();
        for (const TPairReading& Pair : Pages->PairReadings()) {
            if (Pair.Kind != TPairReadingKind::eCompared) continue;
            const long double* Min =
                Columns.LengthFieldOfColumn(*Pages->PackageDef(), *Pages->FootprintDef(), Pair.Min).first;
            const long double* Max =
                Columns.LengthFieldOfColumn(*Pages->PackageDef(), *Pages->FootprintDef(), Pair.Max).first;
            if (!Pages->PagesBindPair(Min, Max)) Family.NotComparedOnPages.emplace_back(Pair.Min, Pair.Max);
        }
    }
}

}  // namespace tessaly
