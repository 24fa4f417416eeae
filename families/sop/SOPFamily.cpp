/*
 * Registers the SOP family, pairing the SOP generator with its batch controller under the name
 * "SOP".
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/sop/FootprintGenerator_SOP.h"
#include "families/sop/GeneratorController_SOP.h"

namespace tessaly {

extern const TFamilyDescriptor cSOPFamily =
    FamilyDescriptor<TFootprintGenerator_SOP, TGeneratorController_SOP>("SOP", 3);

}  // namespace tessaly
