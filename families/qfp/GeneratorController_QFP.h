// The batch controller of the QFP family: fills a QFP generator from one package-list row.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/qfp/FootprintGenerator_QFP.h"

namespace tessaly {

class TGeneratorController_QFP : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_QFP; }

    // Copies the row's package columns, lead counts, thermal pad, pin-1 location, fillet goals, land
    // values and thermal pad settings into a generator fresh from its creation, and switches every
    // calculation step on. A column that land values replace is not read (no "Emin" when "ZE" and
    // "GE" are given). False when a required value is missing or bad; a "Pin1" other than "S2" or
    // "C1" (any letter case) ends the filling at once. A row with only some of the solder fillet
    // columns gets a warning (code 3), keeps the calculated goals, and is still read to its end.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
