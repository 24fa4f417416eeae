// The batch controller of the QFN family: fills a QFN generator from one package-list row. The PQFN
// controller reads its rows the same way but for its lead heights and fillet goals, so the reading
// lives here once, in FillQuadNoLeadRecords.
#pragma once

#include <functional>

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

// The land values a quad no-lead row may give, in the order they are read: Z, G and Y across both
// directions; C; X; the courtyard excess; F and P; courtyard; silkscreen; assembly; thermal land.
std::vector<TLandOverride<TQFNFootprintDefinition>> QuadNoLeadLandOverrides();

// The quad no-lead columns of a row into the records of a generator fresh from its creation; run
// after the base controller's fill. A package column that land values replace is not read.
// ReadLeadHeights reads the family's columns after the heights, ReadGoals its fillet goals after the
// switches are on. True while every counted read succeeded; false at once for an illegal "Pin1".
template <class TGenerator>
bool FillQuadNoLeadRecords(TBatchRow& Row, TGenerator& Generator,
                           const std::function<void()>& ReadLeadHeights,
                           const std::function<void()>& ReadGoals) {
    auto& Pkg = *Generator.PackageDef();
    TQFNFootprintDefinition& Fp = *Generator.FootprintDef();
    ReadReplaceableColumns(Row, Pkg, {{{"Bmin", "Bmax"}, {"X"}}, {{"Lmin", "Lmax"}, {"GD", "GE"}}},
                           eNotReadWhenReplaced);
    for (std::string_view Column : {"L1min", "CH", "L1max"}) Row.Read(Pkg, Column, false);
    ReadReplaceableColumns(Row, Pkg,
                           {{{"Emin", "Emax"}, {"B", "ZE", "GE"}}, {{"Dmin", "Dmax"}, {"A", "ZD", "GD"}}},
                           eNotReadWhenReplaced);
    Row.Read(Pkg, {"Amax", "A1min"});
    if (ReadLeadHeights) ReadLeadHeights();
    Row.Read(Pkg, {"PinCountE", "PinCountD", "PitchE", "PitchD", "DensityLevel"});

    Pkg.E2min = Pkg.E2max = Pkg.D2min = Pkg.D2max = 0;
    ReadThermalPadRanges(Row, Pkg, {"E2min", "E2max", "D2min", "D2max"});

    // Any bar column makes all nine required.
    Pkg.PowerBarsExist = false;
    if (Row.AnyExists({"L2", "B2", "B3", "B4", "B5", "G3", "G4", "G5", "G6"})) {
        Pkg.PowerBarsExist = true;
        Row.Read(Pkg, {"L2", "B2", "B3", "B4", "B5", "G3", "G4", "G5", "G6"});
    }

    if (!ReadChoiceColumn(Row, Fp, "Pin1", {"S2", "C1"})) return false;

    Generator.AdoptPackageValues();
    SwitchOnCalculation(Fp);

    if (ReadGoals) ReadGoals();
    static const auto cLandOverrides = QuadNoLeadLandOverrides();
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    // A given thermal land is drawn whatever the package columns said.
    if (Row.AnyExists({"E2t", "D2t"})) Pkg.ThermalPadExists = true;
    ReadThermalPadColumns(Row, Fp, 0.2L);
    return Row.Passed();
}

}  // namespace tessaly
