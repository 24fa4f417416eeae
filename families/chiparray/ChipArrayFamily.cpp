/*
 * Registers the chip-array family by pairing its footprint generator with its controller under the
 * name "Chip Array" and the number 34.
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/chiparray/FootprintGenerator_ChipArray.h"
#include "families/chiparray/GeneratorController_ChipArray.h"

namespace tessaly {

// extern gives this namespace-scope const external linkage, which a const would otherwise lack, so
// other files can name it.
extern const TFamilyDescriptor cChipArrayFamily =
    FamilyDescriptor<TFootprintGenerator_ChipArray, TGeneratorController_ChipArray>("Chip Array", 34);

}  // namespace tessaly
