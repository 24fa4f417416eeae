// The batch controller of the SOTFL family: fills a SOTFL generator from one row of a package
// list. Package dimensions are read unless land values of the row make them unnecessary; the lead
// count chooses the variant; a 3-lead row's "PinOrder" names the pads at the positions top left,
// bottom left and right; land, courtyard, silkscreen and assembly values of the row are kept by
// the chain (their Given flags are set).
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/sotfl/FootprintGenerator_SOTFL.h"

namespace tessaly {

class TGeneratorController_SOTFL : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_SOTFL; }

    // True when every value read was valid. A lead count without a variant and a "PinOrder" that
    // is not three whole numbers stop the reading at once (code 0); a row with only some of the
    // fillet goals gets a warning (code 3), keeps the calculated goals and is read on.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    std::vector<TColumnMeaning> ColumnMeanings() const override {
        return {{"PinCount", "Number of leads: 3, 4, 5, 6 or 8"},
                {"PinOrder", "3 leads: the pad names at top left, bottom left and right, comma-separated"}};
    }

    TFootprintGenerator_SOTFL& SOTFLGenerator() const { return FamilyGenerator<TFootprintGenerator_SOTFL>(); }

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
