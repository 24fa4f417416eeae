// The batch controller of the Chip2PinSM family (package type "Chip2PinSM"): fills a chip generator
// from one package row.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/chip2pinsm/FootprintGenerator_Chip2PinSM.h"

namespace tessaly {

class TGeneratorController_Chip2PinSM : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_Chip2PinSM; }
    // The body columns ("Tmin", "Tmax", "Lmin", "Lmax", "Wmin", "Wmax", "Amax", "DensityLevel"),
    // "PackageType" (C, I, R or D in any case) and, except for a resistor, "PolarityPin" (empty,
    // "1" or "2"; a diode needs one), then the two-terminal overrides. A blank or unknown package
    // type and a bad polarity pin stop the row at once; a missing or bad value fails it, the rest
    // being read all the same. The standoff is 0.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    std::vector<TColumnMeaning> ColumnMeanings() const override {
        return {{"PackageType", "C capacitor, I inductor, R resistor, D diode (either letter case)"},
                {"PolarityPin",
                 "Terminal with the polarity mark: empty, 1 or 2; a diode's cathode, 1 or 2; not read for a "
                 "resistor"}};
    }

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
