// The batch controller of the LeadlessCC family ("LCC"): fills a LeadlessCC generator from one
// package-list row.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/lcc/FootprintGenerator_LeadlessCC.h"

namespace tessaly {

class TGeneratorController_LeadlessCC : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_LeadlessCC; }

    // Copies the row's package columns, terminal counts, thermal pad, pin-1 location, fillet goals
    // and land values into a generator fresh from its creation, and switches every calculation on.
    // A column that land values replace is not read (no "Emin" when "A", "ZE" and "GE" are given).
    // "A2max" is the package height and may be missing; "Amax" is the overall height. A thermal pad
    // comes from "E2min" ... "D2max" unless "E2t" and "D2t" give its land. "Pin1" must be "S2" or
    // "C1" exactly; any other value, or none, stops the row with an error naming it. False when a
    // required value is missing or bad. A row with only some of the solder fillet columns gets a
    // warning (code 3), keeps the calculated goals, and is still read to its end.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
