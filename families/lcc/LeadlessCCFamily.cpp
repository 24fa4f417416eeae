/*
 * Registers the LeadlessCC family under "LCC", pairing its footprint generator with its batch
 * controller.
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/lcc/FootprintGenerator_LeadlessCC.h"
#include "families/lcc/GeneratorController_LeadlessCC.h"

namespace tessaly {

extern const TFamilyDescriptor cLeadlessCCFamily =
    FamilyDescriptor<TFootprintGenerator_LeadlessCC, TGeneratorController_LeadlessCC>("LCC", 17);

}  // namespace tessaly
