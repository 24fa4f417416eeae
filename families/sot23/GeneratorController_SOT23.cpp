#include "families/sot23/GeneratorController_SOT23.h"

#include <string>
#include <string_view>

#include "core/base/NumberText.h"
#include "families/BatchColumns.h"

namespace tessaly {

namespace {

constexpr const char* cMissingFilletsWarning =
    "One or more Solder Fillet value fields don't exist.  Using calculated Solder Fillet values.";
constexpr const char* cInvalidFilletsWarning =
    "Has one or more invalid Solder Fillet values.  Using calculated Solder Fillet values.";
// Solder fillet warnings: the calculated goals are used.
constexpr int32_t cMessageID_CalculatedFillets = 3;

}  // namespace

TGeneratorType TGeneratorController_SOT23::GetGeneratorType() const { return eGeneratorType_SOT23; }

void TGeneratorController_SOT23::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_SOT23>("SOT23", host::HostRef<host::IExternalForm>{},
                                                             nullptr, false, eStoreMode_Batch);
    FPinOrder.clear();
}

void TGeneratorController_SOT23::FreeGenerator() {
    FPinOrder.clear();
    TGeneratorController::FreeGenerator();
}

bool TGeneratorController_SOT23::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                          const TPackage& APackage) {
    bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TFootprintGenerator_SOT23& Generator = SOT23Generator();
    TSOT23PackageDefinition& Pkg = *Generator.PackageDef();
    TSOT23FootprintDefinition& Fp = *Generator.FootprintDef();
    const auto Has = [&APackage](std::string_view Column) { return APackage.ValueExists(Column); };
    const auto Error = [AMessageManager](const std::string& Text) {
        if (AMessageManager) AMessageManager->AddError(Text, cMessageID_InvalidField);
    };
    // An optional column that the row lacks leaves its field alone and does no harm.
    const auto ReadPackage = [&](std::string_view Column, bool Required) {
        return ReadBatchColumnIf(APackage, AMessageManager, Pkg, Column, Required);
    };
    const auto ReadFootprint = [&](std::string_view Column) {
        return ReadBatchColumnIf(APackage, AMessageManager, Fp, Column);
    };

    // Package dimensions; a land value in the row makes the ones it replaces optional.
    const bool HasX = Has("X"), HasZ = Has("Z"), HasG = Has("G");
    const struct {
        const char* Column;
        bool Required;
    } PackageColumns[] = {
        {"Bmin", !HasX},
        {"Bmax", !HasX},
        {"Lmin", !HasG},
        {"Lmax", !HasG},
        {"Emin", !(HasZ && HasG)},
        {"Emax", !(HasZ && HasG)},
        {"Dmin", !(Has("B") && Has("R2") && Has("V2"))},
        {"Dmax", !(Has("B") && Has("R2") && Has("V2"))},
        {"E1min", !(Has("A") && Has("R1"))},
        {"E1max", !(Has("A") && Has("R2"))},
        {"Amax", true},
        {"A1min", true},
        {"Pitch", true},
        {"Pitch1", true},
    };
    for (const auto& Column : PackageColumns) Result = ReadPackage(Column.Column, Column.Required) && Result;

    // The lead count chooses the variant; the getter leaves 0 for a row without one.
    int32_t LeadCount = 0;
    Result = APackage.GetState_ValueAsInteger(AMessageManager, "PinCount", LeadCount, true) && Result;
    Pkg.Nref = LeadCount;
    const std::optional<int32_t> SubType = SOT23SubTypeOfLeadCount(LeadCount);
    if (!SubType) {
        Error("Field \"PinCount\" is " + IntToStr(LeadCount) + ". It must be 3, 4, 5, 6 or 8");
        return false;
    }
    Fp.CompSubType = *SubType;

    Result = ReadPackage("DensityLevel", true) && Result;

    // Only the 3-lead variant takes its pad names from the row; the others are numbered.
    if (*SubType == eSOT23_3Leads) {
        std::string PinOrderText;
        Result = APackage.GetState_ValueAsString(AMessageManager, "PinOrder", PinOrderText, true) && Result;
        if (Trim(PinOrderText).empty()) {
            Error("Field \"PinOrder\" is blank");
            return false;
        }
        // The same list rule and messages as the pin order of the other families.
        TFootprintDefinition Parsed;
        std::string ParseError;
        if (!Parsed.SetPinOrder(PinOrderText, static_cast<int32_t>(Pkg.PinNumbers.size()), ParseError)) {
            Error(ParseError);
            return false;
        }
        FPinOrder = Parsed.PinNumbers();
        for (size_t I = 0; I < Pkg.PinNumbers.size(); ++I) Pkg.PinNumbers[I] = FPinOrder[I];
    }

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
    Fp.CalculateRoundOff = false;
    Fp.AssemblyEnabled = true;
    Fp.CourtyardEnabled = true;
    Fp.ComponentBodyEnabled = true;

    // Fillet goals: each goal or the land value that replaces it. A row short of one keeps the
    // calculated goals, and the rest of the row still counts.
    if (Has("JTmin") || Has("JHmin") || Has("JSmin")) {
        if (!((Has("JTmin") || HasZ) && (Has("JHmin") || HasG) && (Has("JSmin") || HasX))) {
            if (AMessageManager)
                AMessageManager->AddWarning(cMissingFilletsWarning, cMessageID_CalculatedFillets);
        } else {
            bool GoalsRead = ReadPackage("JTmin", !HasZ);
            GoalsRead = ReadPackage("JHmin", !HasG) && GoalsRead;
            GoalsRead = ReadPackage("JSmin", !HasX) && GoalsRead;
            if (GoalsRead)
                Fp.CalculateFootprintValuesFromFillets = false;
            else if (AMessageManager)
                AMessageManager->AddWarning(cInvalidFilletsWarning, cMessageID_CalculatedFillets);
        }
    }

    // Land values: a group is read when the row has one of its columns, and then kept as given.
    if (HasZ || HasG || Has("Y")) {
        Fp.ZmaxGiven = Fp.GminGiven = Fp.YrefGiven = true;
        for (const char* Column : {"Z", "G", "Y"}) Result = ReadFootprint(Column) && Result;
    }
    if (Has("C")) {
        Fp.CrefGiven = true;
        Result = ReadFootprint("C") && Result;
    }
    if (HasX) {
        Fp.XmaxGiven = true;
        Result = ReadFootprint("X") && Result;
    }
    if (Has("CYExcess")) {
        Fp.CYExcessGiven = true;
        Result = ReadFootprint("CYExcess") && Result;
    }
    if (Has("F") || Has("P")) {
        Fp.CalculateDefaultTolerances = false;
        for (const char* Column : {"F", "P"}) Result = ReadPackage(Column, true) && Result;
    }
    if (Has("V1") || Has("V2")) {
        Fp.CourtyardGiven = true;
        for (const char* Column : {"V1", "V2"}) Result = ReadFootprint(Column) && Result;
    }
    if (Has("R1") || Has("R2")) {
        Fp.SilkscreenGiven = true;
        for (const char* Column : {"R1", "R2"}) Result = ReadFootprint(Column) && Result;
    }
    if (Has("A") || Has("B")) {
        Fp.AssemblyGiven = true;
        for (const char* Column : {"A", "B"}) Result = ReadFootprint(Column) && Result;
    }

    if (Has("RoundOff")) {
        Fp.CalculateRoundOff = true;
        const bool Read = ReadPackage("RoundOff", true);
        Result = Read && Result;
        // The pitch is divided by the grid.
        if (Read && !(Pkg.RoundOff > 0)) {
            Error("Invalid quantity \"" + APackage.FindValue("RoundOff")->Value() +
                  "\" in field \"RoundOff\"");
            Result = false;
        }
    }
    return Result;
}

}  // namespace tessaly
