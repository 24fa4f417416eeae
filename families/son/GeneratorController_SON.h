// The batch controller of the SON family: fills a SON generator from one package-list row, through the
// no-lead kit's FillDualNoLeadRecords.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/kits/nolead/NoLeadRow.h"
#include "families/son/FootprintGenerator_SON.h"

namespace tessaly {

class TGeneratorController_SON : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_SON; }

    // Copies the row's package columns, pin count, pitch, density level, absent pins, pin order,
    // thermal pad ranges, land values, thermal pad columns and fillet goals into the generator, and
    // switches every calculation step on. False when a required value is missing or bad; a pin order
    // that does not fit ends the filling at once. A row with some of the three fillet goals but not
    // all is warned and keeps the density level's goals.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    TFootprintGenerator_SON& SONGenerator() const { return FamilyGenerator<TFootprintGenerator_SON>(); }

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
