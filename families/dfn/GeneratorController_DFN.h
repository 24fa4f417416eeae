// The batch controller of the DFN family: fills a DFN generator from one package-list row. A DFN row
// carries package dimensions only: no land values, pin order or goals.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/dfn/FootprintGenerator_DFN.h"

namespace tessaly {

class TGeneratorController_DFN : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_DFN; }

    // Reads every package column, also the ones the row's package type does not draw, selects the
    // package type by "PinCount" and switches every calculation step on; "DensityLevel" is optional.
    // False when a column is missing or bad; a pin count other than 2, 3 or 4 ends the filling at once
    // with "Field "PinCount" is <n>. It must be 2, 3, or 4".
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    std::vector<TColumnMeaning> ColumnMeanings() const override {
        return {{"PinCount", "Number of leads: 2, 3 or 4; picks the package type"}};
    }

    TFootprintGenerator_DFN& DFNGenerator() const { return FamilyGenerator<TFootprintGenerator_DFN>(); }

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
