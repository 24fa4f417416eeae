// The batch controller of the CAPAE family (package type "CAPAE"): fills an electrolytic capacitor
// generator from one package row.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/capae/FootprintGenerator_CAPAE.h"

namespace tessaly {

class TGeneratorController_CAPAE : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_CAPAE; }
    // The package columns ("Tmin", "Tmax", "Lmin", "Lmax", "L1min", "L1max", "Wmin", "Wmax",
    // "TWmin", "TWmax", "Dmin", "Dmax", "Amax", "DensityLevel"), then the two-terminal overrides. A
    // missing or bad value fails the row, the rest being read all the same. The standoff is 0.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
