// The batch controller of the PQFN family: fills a PQFN generator from one package-list row, as the
// QFN controller does, with the periphery goal in place of the lead heights and the toe, heel and
// side goals.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/pqfn/FootprintGenerator_PQFN.h"

namespace tessaly {

class TGeneratorController_PQFN : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_PQFN; }

    // The QFN columns without "cmin", "cmax" and the fillet goals; "Periphery", when the row has it,
    // replaces the density level's goal. False when a required value is missing or bad; a "Pin1"
    // other than "S2" or "C1" ends the filling at once.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    TFootprintGenerator_PQFN& PQFNGenerator() const { return FamilyGenerator<TFootprintGenerator_PQFN>(); }

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
