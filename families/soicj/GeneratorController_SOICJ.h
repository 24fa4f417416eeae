// The batch controller of the SOICJ family ("SOJ"): fills a SOICJ generator from one package-list
// row.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/soicj/FootprintGenerator_SOICJ.h"

namespace tessaly {

class TGeneratorController_SOICJ : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_SOICJ; }

    // Copies the row's package columns, pin count, absent pins, fillet goals and land values into a
    // generator fresh from its creation, and switches every calculation on. A column that land
    // values replace is not read (no "Emin" when "Z" and "G" are given). Without "G" the row gives
    // the lead length ("Lmin", "Lmax": the IPC route) or else "E2min" and "E2max" (the lead-span
    // route, with a warning, code 0). The "AbsentPins" column must be there; its value may be
    // empty. False when a required value is missing or bad. A row with only some of the solder
    // fillet columns gets a warning (code 3), keeps the calculated goals, and is still read to its
    // end.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
