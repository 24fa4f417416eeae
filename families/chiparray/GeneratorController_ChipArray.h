// The batch controller of the ChipArray family (package type "Chip Array"): fills a chip-array
// generator from one package row.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/chiparray/FootprintGenerator_ChipArray.h"

namespace tessaly {

class TGeneratorController_ChipArray : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_ChipArray; }
    // "PackageType" (the shape, whose preset it loads: any other name is flat) and "DensityLevel"
    // (M, N or L in either case, whose goals and courtyard excess it loads; an empty cell keeps the
    // shape's letter, any other text fails the row), then the package columns "Dmin" ... "Amax",
    // "PinCount" and "Pitch", the pitch also the lands'. "B1min" and "B1max" count only for the
    // wide-ended shape, which draws its end lands from them; for the others a missing or bad one is
    // reported and the row goes on. A missing or bad value fails the row, the rest being read all
    // the same. No land value, goal or pin order is read.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    // Amin and Amax are two heights, not the bounds of one.
    std::vector<TColumnMeaning> ColumnMeanings() const override {
        return {{"PackageType",
                 "Termination shape: Flat, Concave, ConvexE or ConvexS (either letter case; anything else is "
                 "Flat); loads that shape's example package, which the row's values then replace"},
                {"Amin", "Standoff height, the body's underside above the board"},
                {"Amax", "Overall height (A)"}};
    }

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
