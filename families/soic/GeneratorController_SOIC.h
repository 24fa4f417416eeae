// The batch controller of the SOIC family: fills a SOIC generator from one package row.
//
// The SOP controller fills its generator the same way (its records are the SOIC records), so the
// fill lives here once, in FillSmallOutlineGeneratorFromPackage.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/soic/FootprintGenerator_SOIC.h"

namespace tessaly {

class TGeneratorController_SOIC : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_SOIC; }
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

protected:
    void CreateGenerator() override;
};

// The small-outline columns of a row into a generator fresh from its creation; run after the base
// controller's fill. A column that a land value replaces is not read (no "Hmin" when "Z" and "G"
// are given). Every value read is required, so a missing column or a bad number adds its message
// and the answer is false; a bad "PinOrder" stops the fill at once. A row with only some of the
// solder fillet columns gets a warning (code 3), keeps the calculated goals, and the rest of the
// row is still read.
bool FillSmallOutlineGeneratorFromPackage(TFootprintGenerator_SOIC& AGenerator,
                                          TMessageManager* AMessageManager, const TPackage& APackage);

}  // namespace tessaly
