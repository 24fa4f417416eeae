/*
 * Registers the SIP family under the name "SIP" with its generator and controller types.
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/sip/FootprintGenerator_SIP.h"
#include "families/sip/GeneratorController_SIP.h"

namespace tessaly {

extern const TFamilyDescriptor cSIPFamily =
    FamilyDescriptor<TFootprintGenerator_SIP, TGeneratorController_SIP>("SIP", 25);

}  // namespace tessaly
