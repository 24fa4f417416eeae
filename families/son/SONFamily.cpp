/*
 * Registers the SON family under "SON", pairing its footprint generator with its batch controller.
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/son/FootprintGenerator_SON.h"
#include "families/son/GeneratorController_SON.h"

namespace tessaly {

extern const TFamilyDescriptor cSONFamily =
    FamilyDescriptor<TFootprintGenerator_SON, TGeneratorController_SON>("SON", 28);

}  // namespace tessaly
