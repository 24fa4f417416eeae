// The batch controller of the PLCCsq family ("PLCC"): fills a PLCCsq generator from one
// package-list row.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/plcc/FootprintGenerator_PLCCsq.h"

namespace tessaly {

class TGeneratorController_PLCCsq : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_PLCC; }

    // Copies the row's package columns, lead counts, pin-1 location, fillet goals and land values
    // into a generator fresh from its creation, and switches every calculation on. A column that
    // land values replace is not read (no "Emin" when "ZE" and "GE" are given). Unless the row
    // gives both inner spans, it gives the lead length ("Lmin", "Lmax": the IPC way) or else the
    // row spacings "D2min", "D2max", "E2min", "E2max" (with a warning, code 0). "Pin1" must be "S"
    // or "C" in any letter case; any other value, or none, stops the row with an error naming it.
    // False when a required value is missing or bad. A row with only some of the solder fillet
    // columns gets a warning (code 3), keeps the calculated goals, and is still read to its end.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    std::vector<TColumnMeaning> ColumnMeanings() const override { return {cPin1SideOrCentreMeaning}; }

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
