// The batch controller of the CAN-FM family: fills a CAN-FM generator from one package row of a
// list of package type "CAN-FM". More than two leads stand on a circle; two stand in a column.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/canfm/FootprintGenerator_CANFM.h"

namespace tessaly {

class TGeneratorController_CANFM : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override;
    // Its generator, batch only, names nothing.
    TFamilyTitle FamilyTitle() const override {
        return {"CANFM", "Flange-Mounted Can Package, Through-Hole",
                "Two leads beside a mounting hole, Three or more leads on a circle"};
    }

    // The package columns (each required unless a land value of the row makes it unnecessary), the
    // pin order (a list that does not fit stops the row at once), the absent pins, the heights and
    // the land values that replace calculations. False when a required column is missing or a
    // value is bad; every bad column is reported.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    TFootprintGenerator_CANFM& CANFMGenerator() const { return FamilyGenerator<TFootprintGenerator_CANFM>(); }

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
