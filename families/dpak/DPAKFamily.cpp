/*
 * Registers the DPAK family, pairing its footprint generator with its batch controller under the
 * name "DPAK".
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/dpak/FootprintGenerator_DPAK.h"
#include "families/dpak/GeneratorController_DPAK.h"

namespace tessaly {

extern const TFamilyDescriptor cDPAKFamily =
    FamilyDescriptor<TFootprintGenerator_DPAK, TGeneratorController_DPAK>("DPAK", 16);

}  // namespace tessaly
