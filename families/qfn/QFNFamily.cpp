/*
 * Defines the externally visible QFN family descriptor, which pairs the QFN generator with its
 * batch controller under the name "QFN".
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/qfn/FootprintGenerator_QFN.h"
#include "families/qfn/GeneratorController_QFN.h"

namespace tessaly {

extern const TFamilyDescriptor cQFNFamily =
    FamilyDescriptor<TFootprintGenerator_QFN, TGeneratorController_QFN>("QFN", 4);

}  // namespace tessaly
