// The batch controller of the CFP family: fills a CFP generator from one package-list row.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/cfp/FootprintGenerator_CFP.h"

namespace tessaly {

class TGeneratorController_CFP : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_CFP; }

    // Copies the row's package columns, pin count, absent pins, fillet goals and land values into a
    // generator fresh from its creation, and switches every calculation step on. A row that gives
    // any of "Dfmin", "Dfmax", "Lmin", "Lmax" gives the formed leads itself; otherwise they come from
    // the body width. A column that land values replace is not read (no "E1min" when "A", "Z" and
    // "G" are given); without "A1min" the standoff is 0.1, without "Amax" the height is the standoff
    // plus "A2max". The "AbsentPins" column must be there; its value may be empty. False when a
    // required value is missing or bad. A row with only some of the solder fillet columns gets a
    // warning (code 3), keeps the calculated goals, and is still read to its end.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
