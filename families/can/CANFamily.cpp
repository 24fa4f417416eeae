/*
 * Defines the CAN family's descriptor, pairing its footprint generator and batch controller under
 * "CAN" and 29.
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/can/FootprintGenerator_CAN.h"
#include "families/can/GeneratorController_CAN.h"

namespace tessaly {

extern const TFamilyDescriptor cCANFamily =
    FamilyDescriptor<TFootprintGenerator_CAN, TGeneratorController_CAN>("CAN", 29);

}  // namespace tessaly
