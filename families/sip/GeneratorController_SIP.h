// The batch controller of the SIP family: fills a SIP generator from one package row of a list of
// package type "SIP".
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/sip/FootprintGenerator_SIP.h"

namespace tessaly {

class TGeneratorController_SIP : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override;
    // Its generator, batch only, names nothing.
    TFamilyTitle FamilyTitle() const override {
        return {"SIP", "Single In-Line Package, Through-Hole", "SIP, SIP with a mounting hole"};
    }

    // The package columns (each required unless a land value of the row makes it unnecessary, the
    // halves of a range needing each other), the absent pins and the land values that replace
    // calculations. False when a required column is missing or a value is no number; every bad
    // column is reported.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    TFootprintGenerator_SIP& SIPGenerator() const { return FamilyGenerator<TFootprintGenerator_SIP>(); }

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
