// The batch controller of the MoldedComponents family (package type "Molded"): fills a molded-body
// generator from one package row.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/moldedcomponents/FootprintGenerator_MoldedComponents.h"

namespace tessaly {

class TGeneratorController_MoldedComponents : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_MoldedComponents; }
    // The body columns ("Tmin", "Tmax", "Lmin", "Lmax", "Wmin", "Wmax", "TWmin", "TWmax", "Amax",
    // "DensityLevel"), "PackageType" (C, I or D in any case) and "PolarityPin" (empty, "1" or "2";
    // a diode needs one), then the two-terminal overrides. A blank or unknown package type and a bad
    // polarity pin stop the row at once; a missing or bad value fails it, the rest being read all
    // the same. The standoff keeps its start value.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    std::vector<TColumnMeaning> ColumnMeanings() const override {
        return {{"PackageType", "C capacitor, I inductor, D diode (either letter case)"},
                {"PolarityPin", "Terminal with the polarity mark: empty, 1 or 2; a diode's cathode, 1 or 2"}};
    }

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
