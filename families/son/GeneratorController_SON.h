// The batch controller of the SON family: fills a SON generator from one package-list row. The PSON
// controller reads its rows the same way but for its goals, so the reading lives here once, in
// FillDualNoLeadRecords.
#pragma once

#include <functional>
#include <string_view>

#include "batch/controllers/GeneratorController_BaseType.h"
#include "families/kits/nolead/NoLeadRow.h"
#include "families/son/FootprintGenerator_SON.h"

namespace tessaly {

class TGeneratorController_SON : public TGeneratorController {
public:
    TGeneratorType GetGeneratorType() const override { return eGeneratorType_SON; }

    // Copies the row's package columns, pin count, pitch, density level, absent pins, pin order,
    // thermal pad ranges, land values, thermal pad columns and fillet goals into the generator, and
    // switches every calculation step on. False when a required value is missing or bad; a pin order
    // that does not fit ends the filling at once. A row with some of the three fillet goals but not
    // all is warned and keeps the density level's goals.
    bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage) override;

    TFootprintGenerator_SON& SONGenerator() const { return FamilyGenerator<TFootprintGenerator_SON>(); }

protected:
    void CreateGenerator() override;
};

// The land values a two-row no-lead row may give, in the order they are read: Z, G and Y; C; X; the
// courtyard excess; F and P; courtyard; silkscreen; assembly; thermal land.
std::vector<TLandOverride<TSONFootprintDefinition>> DualNoLeadLandOverrides();

// The thermal pad's via, mask and paste columns of a two-row no-lead row: each via and mask column
// the row has; "X_Paste" with "Y_Paste" when the row has either; the paste windows of the thermal
// pad only from complete groups ("X2_Paste" with "Y2_Paste", or "FillCountE", "FillCountD" and
// "Fill_Gap"), which then stand instead of the calculated ones.
void ReadDualNoLeadPasteColumns(TBatchRow& Row, TFootprintDefinition& Footprint);

// The two-row no-lead columns of a row into the records of a generator fresh from its creation;
// run after the base controller's fill. A package column that land values replace is not read.
// ReadGoals reads the family's goal columns once the switches are on. False when the row stopped
// at a pin order that does not fit (nothing after it is read); the row's result is Row.Passed().
template <class TPackage>
bool FillDualNoLeadRecords(TBatchRow& Row, TPackage& Pkg, TSONFootprintDefinition& Fp,
                           const std::function<void()>& ReadGoals) {
    ReadReplaceableColumns(Row, Pkg,
                           {{{"Dmin", "Dmax"}, {"B", "V2"}},
                            {{"Emin", "Emax"}, {"A", "Z", "G"}},
                            {{"Bmin", "Bmax"}, {"X"}},
                            {{"Lmin", "Lmax"}, {"G"}}},
                           eNotReadWhenReplaced);
    for (std::string_view Column : {"L1min", "L1max"}) Row.Read(Pkg, Column, false);
    ReadThermalPadRanges(Row, Pkg, {"D2min", "D2max", "E2min", "E2max"});
    // "AbsentPins" is required as a column; its cell may be empty.
    Row.Read(Pkg, {"Amax", "A1min", "PinCount", "Pitch", "DensityLevel", "AbsentPins"});
    if (!ReadPinOrder(Row, Fp, Pkg.PinCount)) return false;

    // The pattern takes the package's absent pins, pin count, pitch and height, as the pages set them.
    Fp.AbsentPins() = SplitCommaList(Pkg.AbsentPins);
    Fp.PinCount = Pkg.PinCount;
    Fp.Pref = Pkg.Pitch;
    Fp.SetMaxHeight(Pkg.Amax);
    SwitchOnCalculation(Fp);
    Fp.CalculateFill = true;

    if (ReadGoals) ReadGoals();
    static const auto cLandOverrides = DualNoLeadLandOverrides();
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    // A given thermal land is drawn whatever the package columns said.
    if (Row.AnyExists({"E2t", "D2t"})) Pkg.ThermalPadExists = true;
    ReadDualNoLeadPasteColumns(Row, Fp);
    return true;
}

}  // namespace tessaly
