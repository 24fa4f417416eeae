/*
 * Defines the PCY family's descriptor, pairing its footprint generator and controller; extern
 * gives the const external linkage.
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/pcy/FootprintGenerator_PCY.h"
#include "families/pcy/GeneratorController_PCY.h"

namespace tessaly {

extern const TFamilyDescriptor cPCYFamily =
    FamilyDescriptor<TFootprintGenerator_PCY, TGeneratorController_PCY>("PCY", 31);

}  // namespace tessaly
