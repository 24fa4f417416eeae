// The batch controller of the DIP family: fills a DIP generator from one package row of a list of
// package type "DIP". The row's dimensions decide whether its leads are bent or pegs.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/dip/FootprintGenerator_DIP.h"

namespace tessaly {

class TBatchRow;

class TGeneratorController_DIP : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override;
    // Its generator, batch only, names nothing.
    TFamilyTitle FamilyTitle() const override {
        return {"DIP", "Dual In-Line Package, Through-Hole",
                "DIP with leads bent into the holes, DIP with peg leads"};
    }

    // The package kind, the package columns (each required unless a land value of the row makes it
    // unnecessary), the absent pins and the land values that replace calculations. False when a
    // required column is missing or a value is no number; every bad column is reported.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    TFootprintGenerator_DIP& DIPGenerator() const { return FamilyGenerator<TFootprintGenerator_DIP>(); }

protected:
    void CreateGenerator() override;
};

// Peg leads when the silkscreen of the row is wider than its pad rows are apart, or when the rows
// lie inside the body (RowSpacing below Emin, or below Emax when Emin is not given); else bent leads.
TDipPackageType DIPPackageKind(const TBatchRow& Row);

}  // namespace tessaly
