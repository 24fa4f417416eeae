/*
 * Registers the Chip2PinSM family by pairing its footprint generator with its batch controller,
 * under the name "Chip2PinSM" and the number 15.
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/chip2pinsm/FootprintGenerator_Chip2PinSM.h"
#include "families/chip2pinsm/GeneratorController_Chip2PinSM.h"

namespace tessaly {

extern const TFamilyDescriptor cChip2PinSMFamily =
    FamilyDescriptor<TFootprintGenerator_Chip2PinSM, TGeneratorController_Chip2PinSM>("Chip2PinSM", 15);

}  // namespace tessaly
