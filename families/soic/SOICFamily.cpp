/*
 * Registers the SOIC family by pairing its footprint generator with its batch controller under the
 * name "SOIC".
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/soic/FootprintGenerator_SOIC.h"
#include "families/soic/GeneratorController_SOIC.h"

namespace tessaly {

extern const TFamilyDescriptor cSOICFamily =
    FamilyDescriptor<TFootprintGenerator_SOIC, TGeneratorController_SOIC>("SOIC", 1);

}  // namespace tessaly
