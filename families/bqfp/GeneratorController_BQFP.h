// The batch controller of the BQFP family: fills a BQFP generator from one package-list row.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/bqfp/FootprintGenerator_BQFP.h"

namespace tessaly {

class TGeneratorController_BQFP : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_BQFP; }

    // Copies the row's package columns, lead count, pin-1 location, fillet goals and land values into
    // a generator fresh from its creation, and switches every calculation step on. Every package
    // column is read when the row has it; it is required unless land values replace it (no "Dmin"
    // needed when "Z" and "G" are given). False when a required value is missing or bad; a "Pin1"
    // other than "S" or "C" (any letter case) ends the filling at once. A row with only some of
    // the solder fillet columns gets a warning (code 3), keeps the calculated goals, and is still
    // read to its end. A lead count that is not a positive multiple of 4 is refused by the
    // calculation.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    std::vector<TColumnMeaning> ColumnMeanings() const override { return {cPin1SideOrCentreMeaning}; }

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
