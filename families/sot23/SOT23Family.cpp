/*
 * Pairs the SOT23 footprint generator with its package-list controller under the name "SOT23".
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/sot23/FootprintGenerator_SOT23.h"
#include "families/sot23/GeneratorController_SOT23.h"

namespace tessaly {

extern const TFamilyDescriptor cSOT23Family =
    FamilyDescriptor<TFootprintGenerator_SOT23, TGeneratorController_SOT23>("SOT23", 13);

}  // namespace tessaly
