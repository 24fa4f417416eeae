/*
 * Registers the SOTFL family by pairing its generator with its batch controller under "SOTFL" and
 * 35.
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/sotfl/FootprintGenerator_SOTFL.h"
#include "families/sotfl/GeneratorController_SOTFL.h"

namespace tessaly {

extern const TFamilyDescriptor cSOTFLFamily =
    FamilyDescriptor<TFootprintGenerator_SOTFL, TGeneratorController_SOTFL>("SOTFL", 35);

}  // namespace tessaly
