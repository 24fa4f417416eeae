// The batch controller of the CQFP family: fills a CQFP generator from one package-list row.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/cqfp/FootprintGenerator_CQFP.h"

namespace tessaly {

class TGeneratorController_CQFP : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_CQFP; }

    // Copies the row's package columns, lead count, thermal pad, pin-1 location, fillet goals, land
    // values and thermal pad settings into a generator fresh from its creation, and switches every
    // calculation step on. A list gives no formed lead span or foot length: they come from the body
    // size. A column that land values replace is not read (no "D1min" when "Z", "G" and "A" are
    // given); without "A1min" the standoff is 0.25, without "Amax" the height is the standoff plus
    // "A2max". False when a required value is missing or bad; a "Pin1" other than "S" or "C" (any
    // letter case) ends the filling at once. A row with only some of the solder fillet columns gets
    // a warning (code 3), keeps the calculated goals, and is still read to its end. A lead count
    // that is not a positive multiple of 4 is refused by the calculation.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    std::vector<TColumnMeaning> ColumnMeanings() const override { return {cPin1SideOrCentreMeaning}; }

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
