// The batch controller of the ZIP family: fills a ZIP generator from one package row of a list of
// package type "ZIP". The parity of the pin count decides the package kind and which columns it
// needs.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/zip/FootprintGenerator_ZIP.h"

namespace tessaly {

class TGeneratorController_ZIP : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override;
    // Its generator, batch only, names nothing.
    TFamilyTitle FamilyTitle() const override {
        return {"ZIP", "Zig-zag In-Line Package, Through-Hole",
                "ZIP with an odd or even number of pin positions"};
    }

    // The package kind, the package columns (some needed by one kind only, each required unless a
    // land value of the row makes it unnecessary), the absent pins and the land values that
    // replace calculations. False when a required column is missing or a value is no number;
    // every bad column is reported.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    TFootprintGenerator_ZIP& ZIPGenerator() const { return FamilyGenerator<TFootprintGenerator_ZIP>(); }

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
