// The batch controller of the SODFL family (package type "SODFL"): fills a flat-lead diode
// generator from one package row.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/sodfl/FootprintGenerator_SODFL.h"

namespace tessaly {

class TGeneratorController_SODFL : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_SODFL; }
    // The package columns, each needed unless the land values that stand in for it are in the row
    // (then read when there): "Bmin", "Bmax" (unless "X"), "Lmin", "Lmax" (unless "G"), "Emin",
    // "Emax" (unless "Z" and "G"), "Dmin", "Dmax" (unless "B", "R2" and "V2"), "E1min" (unless "A"
    // and "R1"), "E1max" (unless "A" and "R2"); "Amax" and "DensityLevel" always. Then the
    // two-terminal overrides. A missing or bad value fails the row, the rest being read all the same.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
