// The batch controller of the LGA family: the BGA controller with the LGA's generator, its lead shape
// and periphery columns, and no land options to switch.
#pragma once

#include "families/bga/GeneratorController_BGA.h"
#include "families/lga/FootprintGenerator_LGA.h"

namespace tessaly {

class TGeneratorController_LGA : public TGeneratorController_BGA {
public:
    TGeneratorType GetGeneratorType() const override;

    std::vector<TColumnMeaning> ColumnMeanings() const override;

    TFootprintGenerator_LGA& LGAGenerator() const { return FamilyGenerator<TFootprintGenerator_LGA>(); }

protected:
    void CreateGenerator() override;

    // "LeadShape": "S" gives rectangular pads, "R" rounded ones (any case); another text leaves them.
    void ReadLeadShape(TBatchRow& Row) override;
    // "Periphery", when the row has it.
    void ReadPeriphery(TBatchRow& Row) override;
    // The LGA has no land options.
    void UseBandLand() override;
};

}  // namespace tessaly
