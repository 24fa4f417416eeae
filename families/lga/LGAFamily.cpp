/*
 * Registers the LGA family's descriptor, pairing its generator with its batch controller under the
 * name "LGA".
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/lga/FootprintGenerator_LGA.h"
#include "families/lga/GeneratorController_LGA.h"

namespace tessaly {

extern const TFamilyDescriptor cLGAFamily =
    FamilyDescriptor<TFootprintGenerator_LGA, TGeneratorController_LGA>("LGA", 10);

}  // namespace tessaly
