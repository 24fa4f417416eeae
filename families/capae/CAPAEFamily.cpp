/*
 * Registers the CAPAE family, pairing its footprint generator with its batch controller under
 * "CAPAE", 36.
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/capae/FootprintGenerator_CAPAE.h"
#include "families/capae/GeneratorController_CAPAE.h"

namespace tessaly {

extern const TFamilyDescriptor cCAPAEFamily =
    FamilyDescriptor<TFootprintGenerator_CAPAE, TGeneratorController_CAPAE>("CAPAE", 36);

}  // namespace tessaly
