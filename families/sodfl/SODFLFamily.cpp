/*
 * Describes the SODFL family: generator and controller types, the name "SODFL" and the number 37.
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/sodfl/FootprintGenerator_SODFL.h"
#include "families/sodfl/GeneratorController_SODFL.h"

namespace tessaly {

extern const TFamilyDescriptor cSODFLFamily =
    FamilyDescriptor<TFootprintGenerator_SODFL, TGeneratorController_SODFL>("SODFL", 37);

}  // namespace tessaly
