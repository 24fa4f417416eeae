// The batch controller of the MELFComponents family (package type "MELF"): fills a MELF generator
// from one package row.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/melfcomponents/FootprintGenerator_MELFComponents.h"

namespace tessaly {

class TGeneratorController_MELFComponents : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_MELFComponents; }
    // The body columns ("Tmin", "Tmax", "Lmin", "Lmax", "Wmin", "Wmax", "DensityLevel"),
    // "PackageType" (D or R in any case) and, for a diode, "Cathode" ("1" or "2"), then the
    // two-terminal overrides; the height is the diameter Wmax. A blank or unknown package type and a
    // bad cathode stop the row at once; a missing or bad value fails it, the rest being read all
    // the same.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    std::vector<TColumnMeaning> ColumnMeanings() const override {
        return {{"PackageType", "D diode, R resistor (either letter case)"},
                {"Cathode", "Cathode terminal of a diode: 1 or 2; not read for a resistor"}};
    }

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
