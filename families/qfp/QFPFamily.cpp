/*
 * Defines the QFP family's descriptor, pairing its footprint generator with its batch controller
 * under "QFP".
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/qfp/FootprintGenerator_QFP.h"
#include "families/qfp/GeneratorController_QFP.h"

namespace tessaly {

extern const TFamilyDescriptor cQFPFamily =
    FamilyDescriptor<TFootprintGenerator_QFP, TGeneratorController_QFP>("QFP", 6);

}  // namespace tessaly
