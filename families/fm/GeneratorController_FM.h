// The batch controller of the FM family: fills an FM generator from one package row of a list of
// package type "FM". The row's columns decide, before anything is read, whether the package has one
// or two rows of leads and whether it stands or lies flat.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/fm/FootprintGenerator_FM.h"

namespace tessaly {

class TBatchRow;

class TGeneratorController_FM : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override;
    // Its generator, batch only, names nothing.
    TFamilyTitle FamilyTitle() const override {
        return {"FM", "Flange Mount Package, Through-Hole",
                "One lead row or two staggered rows, standing or lying flat"};
    }

    // The package kind and orientation, the package columns (each required as the kind and the
    // row's other values make it), the absent pins and the land values that replace calculations;
    // a tab given thicker than the given assembly outline is refused. False when a required column
    // is missing or a value is bad; every bad column is reported.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    TFootprintGenerator_FM& FMGenerator() const { return FamilyGenerator<TFootprintGenerator_FM>(); }

protected:
    void CreateGenerator() override;
};

// Two staggered rows when any value of the second row (or of its heights) is positive.
TFMPackageType FMPackageKind(const TBatchRow& Row);
// Flat when the row gives a mounting-hole drill or a lead row's distance from the hole.
TFMOrientation FMOrientation(const TBatchRow& Row);

}  // namespace tessaly
