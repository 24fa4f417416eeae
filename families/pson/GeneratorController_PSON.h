// The batch controller of the PSON family: fills a PSON generator from one package-list row, as the
// SON controller does, with the periphery goal in place of the toe, heel and side goals.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/pson/FootprintGenerator_PSON.h"

namespace tessaly {

class TGeneratorController_PSON : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_PSON; }

    // The SON columns without the fillet goals; "Periphery", when the row has it, replaces the density
    // level's goal. False when a required value is missing or bad; a pin order that does not fit ends
    // the filling at once.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    TFootprintGenerator_PSON& PSONGenerator() const { return FamilyGenerator<TFootprintGenerator_PSON>(); }

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
