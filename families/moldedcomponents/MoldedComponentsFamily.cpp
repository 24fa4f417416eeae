/*
 * Registers the MoldedComponents family: a descriptor that pairs its footprint generator with its
 * batch controller under the package type "Molded", with the further argument 18.
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/moldedcomponents/FootprintGenerator_MoldedComponents.h"
#include "families/moldedcomponents/GeneratorController_MoldedComponents.h"

namespace tessaly {

extern const TFamilyDescriptor cMoldedComponentsFamily =
    FamilyDescriptor<TFootprintGenerator_MoldedComponents, TGeneratorController_MoldedComponents>("Molded",
                                                                                                  18);

}  // namespace tessaly
