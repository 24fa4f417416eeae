/*
 * Declares the PLCCsq family's descriptor, pairing its generator with its batch controller under
 * "PLCC".
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/plcc/FootprintGenerator_PLCCsq.h"
#include "families/plcc/GeneratorController_PLCCsq.h"

namespace tessaly {

extern const TFamilyDescriptor cPLCCsqFamily =
    FamilyDescriptor<TFootprintGenerator_PLCCsq, TGeneratorController_PLCCsq>("PLCC", 9);

}  // namespace tessaly
