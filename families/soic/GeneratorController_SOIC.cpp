#include "families/soic/GeneratorController_SOIC.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "families/BatchColumns.h"

namespace tessaly {

namespace {

constexpr char cMissingFilletFieldsWarning[] =
    "One or more Solder Fillet value fields don't exist.  Using calculated Solder Fillet values.";
constexpr char cInvalidFilletValuesWarning[] =
    "Has one or more invalid Solder Fillet values.  Using calculated Solder Fillet values.";
constexpr int32_t cMessageID_CalculatedFilletValues = 3;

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

// One row read into one generator's records.
class TRowReader {
public:
    TRowReader(TFootprintGenerator_SOIC& AGenerator, TMessageManager* AMessageManager,
               const TPackage& APackage)
        : Pkg(*AGenerator.PackageDef()),
          Fp(*AGenerator.FootprintDef()),
          FMessages(AMessageManager),
          FRow(APackage) {}

    bool Exists(std::string_view Column) const { return FRow.ValueExists(Column); }
    bool AnyExists(std::initializer_list<std::string_view> Columns) const {
        for (std::string_view Column : Columns)
            if (Exists(Column)) return true;
        return false;
    }

    // Each column is read even after one failed, so the row's report names every bad value.
    bool Package(std::initializer_list<std::string_view> Columns) {
        bool Result = true;
        for (std::string_view Column : Columns)
            Result = ReadBatchColumn(FRow, FMessages, TSOICPackageDefinition::StoredFields(), Pkg, Column) &&
                     Result;
        return Result;
    }
    bool Footprint(std::initializer_list<std::string_view> Columns) {
        bool Result = true;
        for (std::string_view Column : Columns)
            Result = ReadBatchColumn(FRow, FMessages, TSOICFootprintDefinition::StoredFields(), Fp, Column) &&
                     Result;
        return Result;
    }
    bool ThermalPad(std::initializer_list<std::string_view> Columns) {
        bool Result = true;
        TFootprintDefinition& Base = Fp;
        for (std::string_view Column : Columns)
            Result = ReadBatchColumn(FRow, FMessages, ThermalPadColumns(), Base, Column) && Result;
        return Result;
    }

    void Warning(const std::string& Text, int32_t Code) {
        if (FMessages) FMessages->AddWarning(Text, Code);
    }
    void Error(const std::string& Text, int32_t Code) {
        if (FMessages) FMessages->AddError(Text, Code);
    }
    bool Text(std::string_view Column, std::string& Value) {
        return FRow.GetState_ValueAsString(FMessages, Column, Value, true);
    }

    TSOICPackageDefinition& Pkg;
    TSOICFootprintDefinition& Fp;

private:
    TMessageManager* FMessages;
    const TPackage& FRow;
};

}  // namespace

bool FillSmallOutlineGeneratorFromPackage(TFootprintGenerator_SOIC& AGenerator,
                                          TMessageManager* AMessageManager, const TPackage& APackage) {
    TRowReader Row(AGenerator, AMessageManager, APackage);
    TSOICPackageDefinition& Pkg = Row.Pkg;
    TSOICFootprintDefinition& Fp = Row.Fp;
    bool Result = true;

    // Package ranges, each only when no land value replaces it.
    if (!(Row.Exists("Z") && Row.Exists("G"))) Result = Row.Package({"Hmin", "Hmax"}) && Result;
    if (!Row.Exists("X")) Result = Row.Package({"Bmin", "Bmax"}) && Result;
    if (!Row.Exists("G")) Result = Row.Package({"Lmin", "Lmax"}) && Result;
    if (!Row.Exists("A")) Result = Row.Package({"Emin", "Emax"}) && Result;
    if (!(Row.Exists("B") && Row.Exists("R2") && Row.Exists("V2")))
        Result = Row.Package({"Dmin", "Dmax"}) && Result;

    // "AbsentPins" is required as a column; its cell may be empty.
    Result = Row.Package({"Amax", "A1min", "PinCount", "Pitch", "DensityLevel", "AbsentPins"}) && Result;

    Pkg.ThermalPadExists = false;
    if (!(Row.Exists("E2t") && Row.Exists("D2t")) && Row.AnyExists({"D2min", "D2max", "E2min", "E2max"})) {
        Pkg.ThermalPadExists = true;
        Result = Row.Package({"D2min", "D2max", "E2min", "E2max"}) && Result;
    }

    if (Row.Exists("PinOrder")) {
        std::string PinOrder;
        if (Row.Text("PinOrder", PinOrder) && !PinOrder.empty()) {
            std::string Message;
            if (!Fp.SetPinOrder(PinOrder, Pkg.Nref, Message)) {
                Row.Error(Message, cMessageID_InvalidField);
                return false;
            }
        }
    }

    // The pattern takes the package's pin count, pitch and height: the chain does not copy them.
    AGenerator.SetAbsentPinsText(Pkg.AbsentPins);
    Fp.Nref = Pkg.Nref;
    Fp.Pref = Pkg.Pitch;
    Fp.SetMaxHeight(Pkg.Amax);

    Fp.CalculateAssembly = true;
    Fp.CalculateComponentBody = true;
    Fp.CalculateCompTolerances = true;
    Fp.CalculateHeelSpacings = true;
    Fp.CalculateFootprintValuesFromFillets = true;
    Fp.CalculateDefaultTolerances = true;
    Fp.CalculateSilkscreen = true;
    Fp.CalculateCourtyard = true;
    Fp.CalculateCourtyardExcess = true;
    Fp.CalculateFootprint = true;
    Fp.CalculateFootprintNameAndDescription = true;
    Fp.AssemblyEnabled = true;
    Fp.CourtyardEnabled = true;
    Fp.ComponentBodyEnabled = true;

    // The row's own fillet goals, each needed unless its land value is given. Bad or missing
    // goals keep the calculated ones, and the rest of the row is read all the same.
    if (Row.AnyExists({"JTmin", "JHmin", "JSmin"})) {
        if (!((Row.Exists("JTmin") || Row.Exists("Z")) && (Row.Exists("JHmin") || Row.Exists("G")) &&
              (Row.Exists("JSmin") || Row.Exists("X")))) {
            Row.Warning(cMissingFilletFieldsWarning, cMessageID_CalculatedFilletValues);
        } else {
            bool FilletsRead = true;
            if (!Row.Exists("Z")) FilletsRead = Row.Package({"JTmin"}) && FilletsRead;
            if (!Row.Exists("G")) FilletsRead = Row.Package({"JHmin"}) && FilletsRead;
            if (!Row.Exists("X")) FilletsRead = Row.Package({"JSmin"}) && FilletsRead;
            if (FilletsRead)
                Fp.CalculateFootprintValuesFromFillets = false;
            else
                Row.Warning(cInvalidFilletValuesWarning, cMessageID_CalculatedFilletValues);
        }
    }

    // Land values: each sets its given flag so that the chain keeps it.
    if (Row.AnyExists({"Z", "G", "Y"})) {
        Fp.ZmaxGiven = Fp.GminGiven = Fp.YrefGiven = true;
        Result = Row.Footprint({"Z", "G", "Y"}) && Result;
    }
    if (Row.Exists("C")) {
        Fp.CrefGiven = true;
        Result = Row.Footprint({"C"}) && Result;
    }
    if (Row.Exists("X")) {
        Fp.XmaxGiven = true;
        Result = Row.Footprint({"X"}) && Result;
    }
    if (Row.Exists("CYExcess")) {
        Fp.CYExcessGiven = true;
        Result = Row.Footprint({"CYExcess"}) && Result;
    }
    if (Row.AnyExists({"F", "P"})) {
        Fp.CalculateDefaultTolerances = false;
        Result = Row.Package({"F", "P"}) && Result;
    }
    if (Row.AnyExists({"V1", "V2"})) {
        Fp.CourtyardGiven = true;
        Result = Row.Footprint({"V1", "V2"}) && Result;
    }
    if (Row.AnyExists({"R1", "R2"})) {
        Fp.SilkscreenGiven = true;
        Result = Row.Footprint({"R1", "R2"}) && Result;
    }
    if (Row.AnyExists({"A", "B"})) {
        Fp.AssemblyGiven = true;
        Result = Row.Footprint({"A", "B"}) && Result;
    }
    if (Row.AnyExists({"E2t", "D2t"})) {
        Fp.ThermalPadGiven = true;
        Pkg.ThermalPadExists = true;
        Result = Row.Footprint({"E2t", "D2t"}) && Result;
    }

    // Stored for the thermal pad; the small-outline drawing does not use them.
    for (std::string_view Column : {"ViaCountE", "ViaCountD", "ViaPitchE", "ViaPitchD", "XY_Solder",
                                    "X2Y2_Solder", "XY_Paste", "X2Y2_Paste"})
        if (Row.Exists(Column)) Result = Row.ThermalPad({Column}) && Result;
    if (Row.AnyExists({"X_Paste", "Y_Paste"})) Result = Row.ThermalPad({"X_Paste", "Y_Paste"}) && Result;
    if (Row.AnyExists({"X2_Paste", "Y2_Paste"})) Result = Row.ThermalPad({"X2_Paste", "Y2_Paste"}) && Result;
    if (Row.AnyExists({"FillCountE", "FillCountD"}))
        Result = Row.ThermalPad({"FillCountE", "FillCountD"}) && Result;
    if (Row.Exists("Fill_Gap"))
        Result = Row.ThermalPad({"Fill_Gap"}) && Result;
    else
        Fp.Fill_Gap = 0.2L;

    return Result;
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
