/*
 * Registers the SOT143/SOT343 family under "SOT143_343", pairing its footprint generator with its
 * batch controller.
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/sot143_343/FootprintGenerator_SOT143_343.h"
#include "families/sot143_343/GeneratorController_SOT143_343.h"

namespace tessaly {

extern const TFamilyDescriptor cSOT143_343Family =
    FamilyDescriptor<TFootprintGenerator_SOT143_343, TGeneratorController_SOT143_343>("SOT143_343", 12);

}  // namespace tessaly
