// The batch controller of the SOT143/SOT343 family: fills a SOT143/SOT343 generator from one row
// of a package list of type "SOT143_343".
//
// Beyond the package dimensions a row names its variant ("PackageType": 143 or 343), its
// secondary pitch ("Pitch1", or "PitchOffset" to derive it from "Pitch"), the pin number at each
// lead position A, B, C, D ("PinOrder", four numbers) and the pins whose leads are large
// ("LargePinLocation"). Land, outline and tolerance columns override the calculated values.
#pragma once

#include <string>
#include <vector>

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/sot143_343/FootprintGenerator_SOT143_343.h"

namespace tessaly {

class TGeneratorController_SOT143_343 : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_SOT143_343; }

    // True when the row is usable. Messages (codes 0, 1 and 3) go to AMessageManager. An unknown
    // package type and a blank or malformed pin order end the fill at once with false; a large-lead
    // item that names no pin refuses the row once its other columns are read. A "Pitch1" replaced
    // by "PitchOffset" and a missing "LargePinLocation" keep the row: the generator warns them as
    // it draws. A row with only some of the fillet goals gets a warning and calculated goals; its
    // other columns are read all the same.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    std::vector<TColumnMeaning> ColumnMeanings() const override {
        return {{"PackageType", "Variant: 143 or 343"},
                {"PinOrder", "Pin numbers at the lead positions A, B, C, D, comma-separated"},
                {"LargePinLocation", "Pin numbers of the large leads, comma-separated; empty: position A"}};
    }

    TFootprintGenerator_SOT143_343& Generator_SOT143_343() const {
        return FamilyGenerator<TFootprintGenerator_SOT143_343>();
    }

    // The items of the last row's pin order, as the row wrote them.
    const std::vector<std::string>& PinOrder() const { return FPinOrder; }

protected:
    void CreateGenerator() override;
    void FreeGenerator() override;

private:
    std::vector<std::string> FPinOrder;
};

}  // namespace tessaly
