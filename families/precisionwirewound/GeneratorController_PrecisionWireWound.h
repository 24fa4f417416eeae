// The batch controller of the PrecisionWireWound family (package type "PrecisionWireWound"): fills
// a wire-wound generator from one package row.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/precisionwirewound/FootprintGenerator_PrecisionWireWound.h"

namespace tessaly {

class TGeneratorController_PrecisionWireWound : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorTYpe_PrecisionWireWound; }
    // The body columns ("Tmin", "Tmax", "Lmin", "Lmax", "Wmin", "Wmax", "TWmin", "TWmax", "Amax",
    // "DensityLevel") and "PolarityPin" (empty, "1" or "2", as written), then the two-terminal
    // overrides. A bad polarity pin stops the row at once; a missing or bad value fails it, the rest
    // being read all the same. The standoff keeps its start value.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    std::vector<TColumnMeaning> ColumnMeanings() const override {
        return {{"PolarityPin", "Terminal with the polarity mark: empty, 1 or 2"}};
    }

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
