/*
 * Declares the PrecisionWireWound family descriptor, pairing its footprint generator with its
 * batch controller under the name "PrecisionWireWound".
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/precisionwirewound/FootprintGenerator_PrecisionWireWound.h"
#include "families/precisionwirewound/GeneratorController_PrecisionWireWound.h"

namespace tessaly {

extern const TFamilyDescriptor cPrecisionWireWoundFamily =
    FamilyDescriptor<TFootprintGenerator_PrecisionWireWound, TGeneratorController_PrecisionWireWound>(
        "PrecisionWireWound", 21);

}  // namespace tessaly
