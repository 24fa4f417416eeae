/*
 * Registers the FM family under the name "FM", pairing its footprint generator with its generator
 * controller.
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/fm/FootprintGenerator_FM.h"
#include "families/fm/GeneratorController_FM.h"

namespace tessaly {

extern const TFamilyDescriptor cFMFamily =
    FamilyDescriptor<TFootprintGenerator_FM, TGeneratorController_FM>("FM", 27);

}  // namespace tessaly
