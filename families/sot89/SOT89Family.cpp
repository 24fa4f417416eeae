/*
 * Registers the SOT89 family's descriptor, which pairs its footprint generator with its batch
 * controller under "SOT89".
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/sot89/FootprintGenerator_SOT89.h"
#include "families/sot89/GeneratorController_SOT89.h"

namespace tessaly {

extern const TFamilyDescriptor cSOT89Family =
    FamilyDescriptor<TFootprintGenerator_SOT89, TGeneratorController_SOT89>("SOT89", 20);

}  // namespace tessaly
