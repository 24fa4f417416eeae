/*
 * Registers the CAN-FM family, pairing its generator with its batch controller.
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/canfm/FootprintGenerator_CANFM.h"
#include "families/canfm/GeneratorController_CANFM.h"

namespace tessaly {

extern const TFamilyDescriptor cCANFMFamily =
    FamilyDescriptor<TFootprintGenerator_CANFM, TGeneratorController_CANFM>("CAN-FM", 30);

}  // namespace tessaly
