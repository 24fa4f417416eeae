// The batch controller of the SOT223 family: fills a SOT223 generator from one package-list row.
//
// Package columns: "Bmin", "Bmax", "B2min", "B2max", "Lmin", "Lmax", "Emin", "Emax", "Dmin", "Dmax",
// "E1min", "E1max" (each pair needed only when the land columns that replace it are missing),
// "Amax", "A1min", "PinCount", "Pitch", "Pitch1", "DensityLevel", optionally "PinOrder"; fillet
// goals "JTmin", "JHmin", "JSmin", "JS2min"; land columns "Z", "G", "Y", "C", "X", "X2",
// "CYExcess", "F", "P", "V1", "V2", "R1", "R2", "A", "B". A row that gives only some fillet goals
// is warned about and calculated with the family's goals; the rest of it is still read.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/sot223/FootprintGenerator_SOT223.h"

namespace tessaly {

class TGeneratorController_SOT223 : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_SOT223; }

    // Copies the row into the generator's records, sets the given flags of the land values it
    // supplies and switches every calculation on. False when a required value is missing or bad,
    // or the pin order or pin count cannot be used; the reasons go to AMessageManager.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    std::vector<TColumnMeaning> ColumnMeanings() const override {
        return {{"JS2min", "Solder fillet goal at the side of the tab"}};
    }

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
