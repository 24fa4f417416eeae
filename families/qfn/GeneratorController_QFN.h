// The batch controller of the QFN family: fills a QFN generator from one package-list row, through the
// no-lead kit's FillQuadNoLeadRecords.
#pragma once

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/kits/nolead/NoLeadRow.h"
#include "families/qfn/FootprintGenerator_QFN.h"

namespace tessaly {

class TGeneratorController_QFN : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_QFN; }

    // Copies the row's package columns, pin counts and pitches, density level, thermal pad ranges,
    // bars, pin-1 location, fillet goals, land values and thermal pad columns into the generator, and
    // switches every calculation step on. False when a required value is missing or bad; a "Pin1"
    // other than "S2" or "C1" ends the filling at once.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    TFootprintGenerator_QFN& QFNGenerator() const { return FamilyGenerator<TFootprintGenerator_QFN>(); }

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
