/*
 * Describes the DFN family to the batch by pairing its footprint generator with its controller,
 * built once as a constant.
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/dfn/FootprintGenerator_DFN.h"
#include "families/dfn/GeneratorController_DFN.h"

namespace tessaly {

extern const TFamilyDescriptor cDFNFamily =
    FamilyDescriptor<TFootprintGenerator_DFN, TGeneratorController_DFN>("DFN", 5);

}  // namespace tessaly
