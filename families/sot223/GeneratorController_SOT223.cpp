#include "families/sot223/GeneratorController_SOT223.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/MessageManager.h"
#include "core/base/NumberText.h"
#include "families/BatchColumns.h"

namespace tessaly {

namespace {

constexpr const char* cMissingFilletFieldsWarning =
    "One or more Solder Fillet value fields don't exist.  Using calculated Solder Fillet values.";
constexpr const char* cInvalidFilletValuesWarning =
    "Has one or more invalid Solder Fillet values.  Using calculated Solder Fillet values.";
constexpr int32_t cMessageID_CalculatedFilletValues = 3;

bool AnyExists(const TPackage& Row, std::initializer_list<std::string_view> Columns) {
    for (std::string_view Column : Columns)
        if (Row.ValueExists(Column)) return true;
    return false;
}

bool AllExist(const TPackage& Row, std::initializer_list<std::string_view> Columns) {
    for (std::string_view Column : Columns)
        if (!Row.ValueExists(Column)) return false;
    return true;
}

void AddError(TMessageManager* Messages, const std::string& Text, int32_t Code) {
    if (Messages) Messages->AddError(Text, Code);
}

void AddWarning(TMessageManager* Messages, const std::string& Text, int32_t Code) {
    if (Messages) Messages->AddWarning(Text, Code);
}

}  // namespace

void TGeneratorController_SOT223::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_SOT223>("SOT223", host::HostRef<host::IExternalForm>{},
                                                              nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_SOT223::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                           const TPackage& APackage) {
    bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    auto& Generator = FamilyGenerator<TFootprintGenerator_SOT223>();
    TSOT223PackageDefinition& Pkg = *Generator.PackageDef();
    TSOT223FootprintDefinition& Fp = *Generator.FootprintDef();
    TMessageManager* const M = AMessageManager;
    const TPackage& Row = APackage;
    const auto Exists = [&Row](std::string_view Column) { return Row.ValueExists(Column); };

    // Package pairs, each needed only while the land values that replace it are missing.
    if (!Exists("X")) Result = ReadBatchColumns(Row, M, Pkg, {"Bmin", "Bmax"}) && Result;
    if (!Exists("X2")) Result = ReadBatchColumns(Row, M, Pkg, {"B2min", "B2max"}) && Result;
    if (!Exists("G")) Result = ReadBatchColumns(Row, M, Pkg, {"Lmin", "Lmax"}) && Result;
    if (!AllExist(Row, {"Z", "G"})) Result = ReadBatchColumns(Row, M, Pkg, {"Emin", "Emax"}) && Result;
    if (!AllExist(Row, {"B", "R2", "V2"})) Result = ReadBatchColumns(Row, M, Pkg, {"Dmin", "Dmax"}) && Result;
    if (!Exists("A")) Result = ReadBatchColumns(Row, M, Pkg, {"E1min", "E1max"}) && Result;
    Result = ReadBatchColumns(Row, M, Pkg, {"Amax", "A1min"}) && Result;

    // A count the family cannot draw, or a pitch that stacks the pads, fails the row.
    if (ReadBatchColumnIf(Row, M, Pkg, "PinCount")) {
        if (Pkg.PinCount < 1 || Pkg.PinCount > cMaxSOT223PinCount) {
            AddError(M, "Invalid quantity " + IntToStr(Pkg.PinCount) + " in field PinCount",
                     cMessageID_InvalidField);
            Result = false;
        }
    } else {
        Result = false;
    }
    if (ReadBatchColumnIf(Row, M, Pkg, "Pitch")) {
        if (!(Pkg.Pitch > 0)) {
            AddError(M, "Invalid quantity " + FloatToStr(Pkg.Pitch) + " in field Pitch",
                     cMessageID_InvalidField);
            Result = false;
        }
    } else {
        Result = false;
    }
    Result = ReadBatchColumns(Row, M, Pkg, {"Pitch1", "DensityLevel"}) && Result;

    if (Exists("PinOrder")) {
        std::string PinOrder;
        if (Row.GetState_ValueAsString(M, "PinOrder", PinOrder, true) && !PinOrder.empty()) {
            std::string ErrorMessage;
            if (!Fp.SetPinOrder(PinOrder, Pkg.PinCount, ErrorMessage)) {
                AddError(M, ErrorMessage, cMessageID_InvalidField);
                return false;
            }
        }
    }

    Fp.PinCount = Pkg.PinCount;
    Fp.Pref = Pkg.Pitch;
    Fp.P1ref = Pkg.Pitch1;
    Fp.SetMaxHeight(Pkg.Amax);

    for (bool TFootprintDefinition::*Switch :
         {&TFootprintDefinition::CalculateAssembly, &TFootprintDefinition::CalculateComponentBody,
          &TFootprintDefinition::CalculateCompTolerances, &TFootprintDefinition::CalculateHeelSpacings,
          &TFootprintDefinition::CalculateFootprintValuesFromFillets,
          &TFootprintDefinition::CalculateDefaultTolerances, &TFootprintDefinition::CalculateSilkscreen,
          &TFootprintDefinition::CalculateCourtyard, &TFootprintDefinition::CalculateCourtyardExcess,
          &TFootprintDefinition::CalculateFootprint,
          &TFootprintDefinition::CalculateFootprintNameAndDescription, &TFootprintDefinition::AssemblyEnabled,
          &TFootprintDefinition::CourtyardEnabled, &TFootprintDefinition::ComponentBodyEnabled})
        Fp.*Switch = true;

    // Fillet goals. A goal may be left out only where its land value replaces it; a row that
    // leaves one out otherwise is calculated with the family's goals, and the rest of it still
    // counts. The goal reads never decide the result.
    if (AnyExists(Row, {"JTmin", "JHmin", "JSmin", "JS2min"})) {
        if ((!Exists("JTmin") && !Exists("Z")) || (!Exists("JHmin") && !Exists("G")) ||
            (!Exists("JSmin") && !Exists("X"))) {
            AddWarning(M, cMissingFilletFieldsWarning, cMessageID_CalculatedFilletValues);
        } else {
            bool GoalsValid = ReadBatchColumnIf(Row, M, Pkg, "JTmin", !Exists("Z"));
            GoalsValid = ReadBatchColumnIf(Row, M, Pkg, "JHmin", !Exists("G")) && GoalsValid;
            GoalsValid = ReadBatchColumnIf(Row, M, Pkg, "JSmin", !Exists("X")) && GoalsValid;
            // Not a stored field, so not in the table. Without a usable value the tab takes the
            // leads' side goal.
            if (!Row.GetState_ValueAsDouble(M, "JS2min", Pkg.JS2min, !Exists("X2"))) Pkg.JS2min = Pkg.JSmin;
            if (GoalsValid) {
                Fp.CalculateFootprintValuesFromFillets = false;
            } else {
                AddWarning(M, cInvalidFilletValuesWarning, cMessageID_CalculatedFilletValues);
                // The tab follows the calculated side goal too.
                Pkg.JS2min = 0;
            }
        }
    }

    // Land values the row gives: their steps leave them alone.
    if (AnyExists(Row, {"Z", "G", "Y"})) {
        Fp.ZmaxGiven = Fp.GminGiven = Fp.YrefGiven = true;
        Result = ReadBatchColumns(Row, M, Fp, {"Z", "G", "Y"}) && Result;
    }
    if (Exists("C")) {
        Fp.CrefGiven = true;
        Result = ReadBatchColumnIf(Row, M, Fp, "C") && Result;
    }
    if (Exists("X")) {
        Fp.XmaxGiven = true;
        Result = ReadBatchColumnIf(Row, M, Fp, "X") && Result;
    }
    if (Exists("X2")) {
        Fp.X2maxGiven = true;
        Result = ReadBatchColumnIf(Row, M, Fp, "X2") && Result;
    }
    if (Exists("CYExcess")) {
        Fp.CYExcessGiven = true;
        Result = ReadBatchColumnIf(Row, M, Fp, "CYExcess") && Result;
    }
    if (AnyExists(Row, {"F", "P"})) {
        Fp.CalculateDefaultTolerances = false;
        Result = ReadBatchColumns(Row, M, Pkg, {"F", "P"}) && Result;
    }
    if (AnyExists(Row, {"V1", "V2"})) {
        Fp.CourtyardGiven = true;
        Result = ReadBatchColumns(Row, M, Fp, {"V1", "V2"}) && Result;
    }
    if (AnyExists(Row, {"R1", "R2"})) {
        Fp.SilkscreenGiven = true;
        Result = ReadBatchColumns(Row, M, Fp, {"R1", "R2"}) && Result;
    }
    if (AnyExists(Row, {"A", "B"})) {
        Fp.AssemblyGiven = true;
        Result = ReadBatchColumns(Row, M, Fp, {"A", "B"}) && Result;
    }
    return Result;
}

}  // namespace tessaly
