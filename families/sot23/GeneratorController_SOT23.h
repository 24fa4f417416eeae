// The batch controller of the SOT23 family: fills a SOT23 generator from one package-list row.
// The only place where the SOT23 records receive given land values and a 4- or 8-lead variant.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "core/Definitions_BaseTypes.h"
#include "families/sot23/FootprintGenerator_SOT23.h"

namespace tessaly {

class TGeneratorController_SOT23 : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override;

    // Copies the row's package columns, lead count, density level, 3-lead pin order, fillet goals,
    // land values and round-off grid into the generator, and switches every calculation step on.
    // False when a required value is missing or bad; a lead count the family has no layout for, a
    // blank or malformed 3-lead pin order and a round-off grid of 0 or below end the filling at once.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    std::vector<TColumnMeaning> ColumnMeanings() const override {
        return {{"PinCount", "Number of leads: 3, 4, 5, 6 or 8"},
                {"PinOrder", "3 leads: the pad names at top left, bottom left and right, comma-separated"}};
    }

    TFootprintGenerator_SOT23& SOT23Generator() const { return FamilyGenerator<TFootprintGenerator_SOT23>(); }

protected:
    void CreateGenerator() override;
    void FreeGenerator() override;

private:
    // The row's 3-lead pin order, top left, bottom left, right; made and freed with the generator.
    TPinNumberArray FPinOrder;
};

}  // namespace tessaly
