/*
 * Registers the SOICJ family under the name "SOJ", pairing its footprint generator with its batch
 * controller.
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/soicj/FootprintGenerator_SOICJ.h"
#include "families/soicj/GeneratorController_SOICJ.h"

namespace tessaly {

extern const TFamilyDescriptor cSOICJFamily =
    FamilyDescriptor<TFootprintGenerator_SOICJ, TGeneratorController_SOICJ>("SOJ", 2);

}  // namespace tessaly
