/*
 * Batch controller for LGA rows. It creates a batch-mode LGA generator without pages or model
 * painter, adds the LeadShape and Periphery columns to the BGA's list, and reads those two columns
 * into the generator and its package record. The BGA's land-option step is replaced by one that
 * does nothing.
 */
#include "families/lga/GeneratorController_LGA.h"

#include <string>

#include "core/base/NumberText.h"

namespace tessaly {

TGeneratorType TGeneratorController_LGA::GetGeneratorType() const { return eGeneratorType_LGA; }

void TGeneratorController_LGA::CreateGenerator() {
    // Batch mode starts both records from their start values instead of the options store, and
    // false makes no page frames.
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
    // A missing column or a cell that cannot be read as text leaves the pad shape unchanged.
    if (!Row.Exists("LeadShape") || !Row.Text("LeadShape", Shape)) return;
    if (SameText(Shape, "S"))
        LGAGenerator().SetPadShape(host::eRectangular);
    else if (SameText(Shape, "R"))
        LGAGenerator().SetPadShape(host::eRounded);
}

// The periphery has no field of the store: the record notes it as the row gave it, for the messages
// that name the columns of the lands.
void TGeneratorController_LGA::ReadPeriphery(TBatchRow& Row) {
    if (!Row.Exists("Periphery")) return;
    TLGAPackageDefinition& Pkg = *LGAGenerator().PackageDef();
    // A cell that is not a number fails the whole row, and the periphery is not noted.
    if (!Row.TryDouble("Periphery", Pkg.Periphery, true)) {
        Row.Fail();
        return;
    }
    Pkg.RowValues.Note("Periphery", "Periphery", *Row.Package().FindValue("Periphery"));
}

// Left empty, so the BGA's switch of land options never touches the LGA's records during a batch
// run.
void TGeneratorController_LGA::UseBandLand() {}

}  // namespace tessaly
