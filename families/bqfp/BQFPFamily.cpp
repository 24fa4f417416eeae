/*
 * Ties the BQFP family name to its footprint generator and its batch controller in one exported
 * descriptor.
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/bqfp/FootprintGenerator_BQFP.h"
#include "families/bqfp/GeneratorController_BQFP.h"

namespace tessaly {

extern const TFamilyDescriptor cBQFPFamily =
    FamilyDescriptor<TFootprintGenerator_BQFP, TGeneratorController_BQFP>("BQFP", 7);

}  // namespace tessaly
