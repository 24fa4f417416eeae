/*
 * Registers the QFN-2ROW family under the name "QFN-2ROW" with the number 23, pairing its
 * footprint generator with its batch controller.
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/qfn2row/FootprintGenerator_QFN2ROW.h"
#include "families/qfn2row/GeneratorController_QFN2ROW.h"

namespace tessaly {

extern const TFamilyDescriptor cQFN2ROWFamily =
    FamilyDescriptor<TFootprintGenerator_QFN2ROW, TGeneratorController_QFN2ROW>("QFN-2ROW", 23);

}  // namespace tessaly
