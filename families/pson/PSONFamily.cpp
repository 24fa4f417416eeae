#include "batch/controllers/FamilyDescriptor.h"
#include "families/pson/FootprintGenerator_PSON.h"
#include "families/pson/GeneratorController_PSON.h"

namespace tessaly {

// Pairs the PSON generator with its batch controller under the name "PSON".
extern const TFamilyDescriptor cPSONFamily =
    FamilyDescriptor<TFootprintGenerator_PSON, TGeneratorController_PSON>("PSON", 33);

}  // namespace tessaly
