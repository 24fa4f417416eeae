#include "families/lga/GeneratorController_LGA.h"

#include <string>

#include "core/base/NumberText.h"

namespace tessaly {

TGeneratorType TGeneratorController_LGA::GetGeneratorType() const { return eGeneratorType_LGA; }

void TGeneratorController_LGA::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_LGA>("LGA", host::HostRef<host::IExternalForm>{},
                                                           nullptr, false, eStoreMode_Batch);
}

std::vector<TColumnMeaning> TGeneratorController_LGA::ColumnMeanings() const {
    std::vector<TColumnMeaning> Meanings = TGeneratorController_BGA::ColumnMeanings();
    Meanings.push_back({"LeadShape", "S: rectangular lands, R: rounded ones; anything else: the family's"});
    Meanings.push_back(
        {"Periphery", "Periphery goal added around each land; given, it replaces the density level's"});
    return Meanings;
}

void TGeneratorController_LGA::ReadLeadShape(TBatchRow& Row) {
    std::string Shape;
    if (!Row.Exists("LeadShape") || !Row.Text("LeadShape", Shape)) return;
    if (SameText(Shape, "S"))
        LGAGenerator().SetPadShape(host::eRectangular);
    else if (SameText(Shape, "R"))
        LGAGenerator().SetPadShape(host::eRounded);
}

void TGeneratorController_LGA::ReadPeriphery(TBatchRow& Row) {
    if (Row.Exists("Periphery") && !Row.TryDouble("Periphery", LGAGenerator().PackageDef()->Periphery, true))
        Row.Fail();
}

void TGeneratorController_LGA::UseBandLand() {}

}  // namespace tessaly
