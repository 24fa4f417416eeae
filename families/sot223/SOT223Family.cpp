/*
 * Defines the SOT223 family's descriptor, which pairs its footprint generator with its batch
 * controller under the name "SOT223".
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/sot223/FootprintGenerator_SOT223.h"
#include "families/sot223/GeneratorController_SOT223.h"

namespace tessaly {

extern const TFamilyDescriptor cSOT223Family =
    FamilyDescriptor<TFootprintGenerator_SOT223, TGeneratorController_SOT223>("SOT223", 14);

}  // namespace tessaly
