/*
 * Registers the MELF family for batch runs: its generator and controller under package type
 * "MELF", with the number 19.
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/melfcomponents/FootprintGenerator_MELFComponents.h"
#include "families/melfcomponents/GeneratorController_MELFComponents.h"

namespace tessaly {

extern const TFamilyDescriptor cMELFComponentsFamily =
    FamilyDescriptor<TFootprintGenerator_MELFComponents, TGeneratorController_MELFComponents>("MELF", 19);

}  // namespace tessaly
