/*
 * Registers the CQFP family by pairing its footprint generator and its generator controller under
 * the name "CQFP" with the number 8.
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/cqfp/FootprintGenerator_CQFP.h"
#include "families/cqfp/GeneratorController_CQFP.h"

namespace tessaly {

extern const TFamilyDescriptor cCQFPFamily =
    FamilyDescriptor<TFootprintGenerator_CQFP, TGeneratorController_CQFP>("CQFP", 8);

}  // namespace tessaly
