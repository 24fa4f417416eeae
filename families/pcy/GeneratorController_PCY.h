// The batch controller of the PCY family: fills a PCY generator from one package row of a list of
// package type "PCY".
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/pcy/FootprintGenerator_PCY.h"

namespace tessaly {

class TGeneratorController_PCY : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override;
    // Its generator, batch only, names nothing.
    TFamilyTitle FamilyTitle() const override {
        return {"PCY", "Round Body with One Flat Side, Through-Hole",
                "Leads in a straight column, Leads on an arc"};
    }

    // The package columns (each required unless a land value of the row makes it unnecessary), the
    // pin order (a list that does not fit stops the row at once), the absent pins, the heights and
    // the land values that replace calculations. False when a required column is missing or a
    // value is bad; every bad column is reported.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    TFootprintGenerator_PCY& PCYGenerator() const { return FamilyGenerator<TFootprintGenerator_PCY>(); }

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
