// The batch controller of the SOT89 family: fills a SOT89 generator from one package-list row.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/sot89/FootprintGenerator_SOT89.h"

namespace tessaly {

class TGeneratorController_SOT89 : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_SOT89; }

    // Copies the row's lead count (3 or 5), package columns, pin order, fillet goals and land
    // values into a generator fresh from its creation, and switches every calculation on. Every
    // package column the row has is read; land values only decide whether a missing one is an
    // error. Without "H1min" or "H1max" the tab is 2.6 or 2.85 mm long. "PinOrder" must be there:
    // "R" in any case reverses leads 1 and 3, any other value keeps them. The name and description
    // count the row's leads. A count other than 3 or 5, and a step angle "Alpha" other than 45 or
    // 90, are errors naming the field. False when a required value is missing or bad. A row with
    // only some of the solder fillet columns gets a warning (code 3), keeps the calculated goals,
    // and is still read to its end.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    // "Z2" and "Alpha" come only with the other land spans: the column reference finds them asked
    // for but not read, and a list whose rows give no spans still has the family's columns.
    std::vector<TColumnMeaning> ColumnMeanings() const override;

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
