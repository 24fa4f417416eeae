// The batch controller of the BGA family: fills a BGA generator from one package-list row, builds the
// list of removed balls from the row's ball names and the generator's ball map. The LGA controller
// derives from it and reads the LGA's own columns where this one has its steps for them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/bga/FootprintGenerator_BGA.h"

namespace tessaly {

// The removed balls of a row: each item of "DepopulateBalls" (ball names, "A1" or a range "A1-B2",
// rows outer) appends its positions, then each item of "RepopulateBalls" takes back the first entry
// of each of its positions. Answers the position texts ("row:column") in list order. Errors go to
// Row, code 0, and fail it: an item with a name that is no ball ("Field "<column>" contains invalid
// range "<item>""), one naming a ball outside the grid of Rows by Columns, a position put back that
// was not removed. A reversed range gives nothing. Linear in the positions named.
std::vector<std::string> BuildDepopulatedPins(TBatchRow& Row, const std::string& DepopulateBalls,
                                              const std::string& RepopulateBalls, int32_t Rows,
                                              int32_t Columns);

class TGeneratorController_BGA : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override;

    // Copies the row's package columns, pitches, grid, matrix and grid kinds, removed balls, density
    // level and land values into the generator, switches every calculation step on, and builds the
    // ball map. False when a required value is missing or bad; errors in the ball lists are reported
    // without failing the row. A full matrix keeps every ball: a row that gives it "DepopulateBalls"
    // gets a warning saying so.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    std::vector<TColumnMeaning> ColumnMeanings() const override;

    TFootprintGenerator_BGA& BGAGenerator() const { return FamilyGenerator<TFootprintGenerator_BGA>(); }

protected:
    void CreateGenerator() override;

    // The steps where a family made of this one reads more: before the body columns, after the
    // grid columns, and where the land options are left to the bands.
    virtual void ReadLeadShape(TBatchRow& Row);
    virtual void ReadPeriphery(TBatchRow& Row);
    virtual void UseBandLand();
};

}  // namespace tessaly
