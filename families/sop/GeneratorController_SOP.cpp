/*
 * Creates the batch SOP generator and fills it from one package row. The base controller's fill
 * runs first, then the small-outline fill of the SOP generator, and the row counts as filled only
 * when both succeed.
 */
#include "families/sop/GeneratorController_SOP.h"

#include "families/soic/GeneratorController_SOIC.h"
#include "families/sop/FootprintGenerator_SOP.h"

namespace tessaly {

void TGeneratorController_SOP::CreateGenerator() {
    // Built with the "SOP" prefix, no model painter, no frames and the batch store mode, since a
    // batch run shows no pages.
    FGenerator = std::make_unique<TFootprintGenerator_SOP>("SOP", host::HostRef<host::IExternalForm>{},
                                                           nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_SOP::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                        const TPackage& APackage) {
    const bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    // The small-outline fill stands left of the && so it runs even after the base fill failed, and
    // its messages still reach the message manager.
    return FillSmallOutlineGeneratorFromPackage(FamilyGenerator<TFootprintGenerator_SOP>(), AMessageManager,
                                                APackage) &&
           Result;
}

}  // namespace tessaly
