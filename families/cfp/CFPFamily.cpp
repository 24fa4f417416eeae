/*
 * Defines the CFP family's descriptor with external linkage, tying its generator and batch
 * controller to the name "CFP".
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/cfp/FootprintGenerator_CFP.h"
#include "families/cfp/GeneratorController_CFP.h"

namespace tessaly {

extern const TFamilyDescriptor cCFPFamily =
    FamilyDescriptor<TFootprintGenerator_CFP, TGeneratorController_CFP>("CFP", 22);

}  // namespace tessaly
