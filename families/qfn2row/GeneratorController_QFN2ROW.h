// The batch controller of the QFN-2ROW family: fills a QFN-2ROW generator from one package-list row.
#pragma once

#include <cstdint>
#include <string>

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/qfn2row/FootprintGenerator_QFN2ROW.h"

namespace tessaly {

// Why a total "PinCount" gives no rows ("Field "PinCount" is <n>. It must be a multiple of 8 from
// 32 to ..."), as a list row is refused for it and a page names it by its caption; empty when it
// gives them.
TFieldText QFN2ROWTotalPinCountFault(int32_t Count);

class TGeneratorController_QFN2ROW : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_QFN2ROW; }

    // Copies the row's package columns, thermal pad range, pin counts (the total, from which the rows
    // are derived, or the four row counts), fillet goals, land values and thermal pad columns into the
    // generator, and switches every calculation step on. False when a required value is missing or
    // bad. A pin count the rings cannot be built from ends the filling at once with "Field "<column>"
    // is <n>. It must be ..." (code 0): a total that is not a multiple of 8 from 32 up, a row count
    // below 0 or beyond the family's limit.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    TFootprintGenerator_QFN2ROW& QFN2ROWGenerator() const {
        return FamilyGenerator<TFootprintGenerator_QFN2ROW>();
    }

protected:
    void CreateGenerator() override;
};

}  // namespace tessaly
