/*
 * Registers the PQFN family under its name, pairing its footprint generator with its batch
 * controller.
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/pqfn/FootprintGenerator_PQFN.h"
#include "families/pqfn/GeneratorController_PQFN.h"

namespace tessaly {

extern const TFamilyDescriptor cPQFNFamily =
    FamilyDescriptor<TFootprintGenerator_PQFN, TGeneratorController_PQFN>("PQFN", 32);

}  // namespace tessaly
