/*
 * Finds a family by its exact key and fills the generator controller factory from the build's
 * descriptors, registering each controller maker under its key in factory-row order.
 */
#include "families/FamilyRegistry.h"

#include <algorithm>
#include <vector>

#include "batch/controllers/GeneratorControllerFactory.h"

namespace tessaly {

const TFamilyDescriptor* FindFamily(std::string_view Key) {
    for (const TFamilyDescriptor* Family : FamilyDescriptors())
        if (Family->Key == Key) return Family;
    return nullptr;
}

void RegisterGeneratorControllerClasses() {
    ClearGeneratorControllerClasses();
    std::vector<const TFamilyDescriptor*> Rows(FamilyDescriptors().begin(), FamilyDescriptors().end());
    // std::sort is not stable, so two families that share a FactoryRow register in no fixed order.
    std::sort(Rows.begin(), Rows.end(), [](const TFamilyDescriptor* A, const TFamilyDescriptor* B) {
        return A->FactoryRow < B->FactoryRow;
    });
    for (const TFamilyDescriptor* Family : Rows)
        RegisterGeneratorControllerClass(Family->Key, Family->MakeController);
}

}  // namespace tessaly
