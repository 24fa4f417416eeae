/*
 * Declares the DIP family's descriptor, pairing its generator with its batch controller under
 * "DIP".
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/dip/FootprintGenerator_DIP.h"
#include "families/dip/GeneratorController_DIP.h"

namespace tessaly {

extern const TFamilyDescriptor cDIPFamily =
    FamilyDescriptor<TFootprintGenerator_DIP, TGeneratorController_DIP>("DIP", 24);

}  // namespace tessaly
