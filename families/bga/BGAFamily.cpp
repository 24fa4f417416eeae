/*
 * Defines the BGA family's descriptor; extern gives this namespace-scope const external linkage so
 * the family list can reach it.
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/bga/FootprintGenerator_BGA.h"
#include "families/bga/GeneratorController_BGA.h"

namespace tessaly {

extern const TFamilyDescriptor cBGAFamily =
    FamilyDescriptor<TFootprintGenerator_BGA, TGeneratorController_BGA>("BGA", 11);

}  // namespace tessaly
