#include "families/soic/GeneratorController_SOIC.h"

#include <string_view>
#include <utility>

namespace tessaly {

namespace {

// The thermal-pad via, paste, mask and fill columns: footprint fields the options store does not
// keep, so they have a column table of their own. Start values are not used.
const TStoredFieldTable<TFootprintDefinition>& ThermalPadColumns() {
    using B = TFootprintDefinition;
    static const TStoredFieldTable<B> Table{
        {"ViaCountE", &B::ViaCountE, 0},    {"ViaCountD", &B::ViaCountD, 0},
        {"ViaPitchE", &B::ViaPitchE, 0.0L}, {"ViaPitchD", &B::ViaPitchD, 0.0L},
        {"XY_Solder", &B::XY_Solder, 0.0L}, {"X2Y2_Solder", &B::X2Y2_Solder, 0.0L},
        {"XY_Paste", &B::XY_Paste, 0.0L},   {"X2Y2_Paste", &B::X2Y2_Paste, 0.0L},
        {"X_Paste", &B::X_Paste, 0.0L},     {"Y_Paste", &B::Y_Paste, 0.0L},
        {"X2_Paste", &B::X2_Paste, 0.0L},   {"Y2_Paste", &B::Y2_Paste, 0.0L},
        {"FillCountE", &B::FillCountE, 0},  {"FillCountD", &B::FillCountD, 0},
        {"Fill_Gap", &B::Fill_Gap, 0.0L},
    };
    return Table;
}

// Stored for the thermal pad; the small-outline drawing does not use them. A pair is read whole
// when the row has either half.
void ReadThermalPadColumns(TBatchRow& Row, TFootprintDefinition& Fp) {
    for (std::string_view Column : {"ViaCountE", "ViaCountD", "ViaPitchE", "ViaPitchD", "XY_Solder",
                                    "X2Y2_Solder", "XY_Paste", "X2Y2_Paste"})
        Row.ReadFrom(ThermalPadColumns(), Fp, Column, false);
    for (const auto& [First, Second] : {std::pair<std::string_view, std::string_view>{"X_Paste", "Y_Paste"},
                                        {"X2_Paste", "Y2_Paste"},
                                        {"FillCountE", "FillCountD"}}) {
        if (!Row.AnyExists({First, Second})) continue;
        Row.ReadFrom(ThermalPadColumns(), Fp, First);
        Row.ReadFrom(ThermalPadColumns(), Fp, Second);
    }
    if (Row.Exists("Fill_Gap"))
        Row.ReadFrom(ThermalPadColumns(), Fp, "Fill_Gap");
    else
        Fp.Fill_Gap = 0.2L;
}

}  // namespace

bool FillSmallOutlineGeneratorFromPackage(TFootprintGenerator_SOIC& AGenerator,
                                          TMessageManager* AMessageManager, const TPackage& APackage) {
    TBatchRow Row(APackage, AMessageManager);
    TSOICPackageDefinition& Pkg = *AGenerator.PackageDef();
    TSOICFootprintDefinition& Fp = *AGenerator.FootprintDef();

    // Package ranges, each only when no land value replaces it.
    ReadReplaceableColumns(Row, Pkg,
                           {{{"Hmin", "Hmax"}, {"Z", "G"}},
                            {{"Bmin", "Bmax"}, {"X"}},
                            {{"Lmin", "Lmax"}, {"G"}},
                            {{"Emin", "Emax"}, {"A"}},
                            {{"Dmin", "Dmax"}, {"B", "R2", "V2"}}},
                           eNotReadWhenReplaced);
    // "AbsentPins" is required as a column; its cell may be empty.
    Row.Read(Pkg, {"Amax", "A1min", "PinCount", "Pitch", "DensityLevel", "AbsentPins"});

    Pkg.ThermalPadExists = false;
    if (!Row.AllExist({"E2t", "D2t"}) && Row.AnyExists({"D2min", "D2max", "E2min", "E2max"})) {
        Pkg.ThermalPadExists = true;
        Row.Read(Pkg, {"D2min", "D2max", "E2min", "E2max"});
    }

    if (!ReadPinOrder(Row, Fp, Pkg.Nref)) return false;

    // The pattern takes the package's pin count, pitch and height: the chain does not copy them.
    AGenerator.SetAbsentPinsText(Pkg.AbsentPins);
    Fp.Nref = Pkg.Nref;
    Fp.Pref = Pkg.Pitch;
    Fp.SetMaxHeight(Pkg.Amax);
    SwitchOnCalculation(Fp);

    ReadFilletGoals(Row, Pkg, Fp, {{"JTmin", "Z"}, {"JHmin", "G"}, {"JSmin", "X"}}, eNotReadWhenReplaced);
    // A given thermal land is drawn whatever the package columns said.
    ReadLandOverrides(Row, Pkg, Fp,
                      DualRowLandOverrides<TSOICFootprintDefinition>(
                          {}, {{{"E2t", "D2t"}, {&TFootprintDefinition::ThermalPadGiven}}}));
    if (Row.AnyExists({"E2t", "D2t"})) Pkg.ThermalPadExists = true;
    ReadThermalPadColumns(Row, Fp);
    return Row.Passed();
}

void TGeneratorController_SOIC::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_SOIC>("SOIC", host::HostRef<host::IExternalForm>{},
                                                            nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_SOIC::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                         const TPackage& APackage) {
    const bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    return FillSmallOutlineGeneratorFromPackage(FamilyGenerator<TFootprintGenerator_SOIC>(), AMessageManager,
                                                APackage) &&
           Result;
}

}  // namespace tessaly
