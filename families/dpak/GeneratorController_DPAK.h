// The batch controller of the DPAK family: fills a DPAK generator from one package-list row.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/dpak/FootprintGenerator_DPAK.h"

namespace tessaly {

class TGeneratorController_DPAK : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_DPAK; }

    // Copies the row's package columns, pin count (the tab included), trimmed leads, tab number,
    // fillet goals and land values into a generator fresh from its creation, and switches every
    // calculation on. Every package column the row has is read; land values only decide whether
    // a missing one is an error (no "Hmin" needed when "Z" and "G" are given). The tab lengths
    // start at 0: without "L2min" and "L2max" the tab is the overhang "L3..." plus "L4...". "AX"
    // is read with "A" or "B" only. False when a required value is missing or bad. A row with only
    // some of the solder fillet columns gets a warning (code 3), keeps the calculated goals, and is
    // still read to its end.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    // The goals and "AX" come only with other columns, so the column reference finds them asked
    // for but not read: their units are given here.
    std::vector<TColumnMeaning> ColumnMeanings() const override {
        return {{"PinCount", "Number of pins, the tab included"},
                {"JH1min", "Solder fillet goal at the heel of the leads", "mm"},
                {"JH2min", "Solder fillet goal at the heel of the tab", "mm"},
                {"JS1min", "Solder fillet goal at the side of the leads", "mm"},
                {"JS2min", "Solder fillet goal at the side of the tab", "mm"},
                {"AX",
                 "Distance from the inner edge of the tab pad back to the near edge of the body (AX); read "
                 "with A and B",
                 "mm"}};
    }

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
