/*
 * Defines the ZIP family's descriptor, which pairs the ZIP footprint generator with its batch
 * controller under the name "ZIP".
 */
#include "batch/controllers/FamilyDescriptor.h"
#include "families/zip/FootprintGenerator_ZIP.h"
#include "families/zip/GeneratorController_ZIP.h"

namespace tessaly {

extern const TFamilyDescriptor cZIPFamily =
    FamilyDescriptor<TFootprintGenerator_ZIP, TGeneratorController_ZIP>("ZIP", 26);

}  // namespace tessaly
