// The batch controller of the CAN family: fills a CAN generator from one package row of a list of
// package type "CAN". A row with a "Pitch" has its leads on a square, any other on a circle.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/can/FootprintGenerator_CAN.h"

namespace tessaly {

class TGeneratorController_CAN : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override;
    // Its generator, batch only, names nothing.
    TFamilyTitle FamilyTitle() const override {
        return {"CAN", "Round Can Package, Radial Leads, Through-Hole",
                "Leads on a circle, Leads on the sides of a square"};
    }

    // The package columns (each required unless a land value of the row makes it unnecessary), the
    // pin order (a list that does not fit stops the row at once), the absent pins, the heights and
    // the land values that replace calculations. False when a required column is missing or a
    // value is bad; every bad column is reported.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    TFootprintGenerator_CAN& CANGenerator() const { return FamilyGenerator<TFootprintGenerator_CAN>(); }

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
