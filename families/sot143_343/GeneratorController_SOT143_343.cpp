#include "families/sot143_343/GeneratorController_SOT143_343.h"

#include <initializer_list>
#include <optional>
#include <string_view>

#include "core/base/NumberText.h"
#include "families/BatchColumns.h"

namespace tessaly {

namespace {

constexpr const char* cFilletFieldsMissing =
    "One or more Solder Fillet value fields don't exist.  Using calculated Solder Fillet values.";
constexpr const char* cFilletValuesInvalid =
    "Has one or more invalid Solder Fillet values.  Using calculated Solder Fillet values.";
constexpr int32_t cMessageID_CalculatedFilletValues = 3;

void AddError(TMessageManager* AMessageManager, const std::string& Text) {
    if (AMessageManager) AMessageManager->AddError(Text, cMessageID_InvalidField);
}

void AddWarning(TMessageManager* AMessageManager, const std::string& Text, int32_t Code) {
    if (AMessageManager) AMessageManager->AddWarning(Text, Code);
}

std::string InvalidPinNumber(const std::string& Item, const char* Field) {
    return "Invalid pin number \"" + Item + "\" in field \"" + Field + "\"";
}

// One row and one message list: the reads of the columns into the records' fields, which the
// records' field tables find by column name.
class TRowReader {
public:
    TRowReader(const TPackage& ARow, TMessageManager* AMessageManager)
        : FRow(ARow), FMessages(AMessageManager) {}

    bool Exists(std::string_view Column) const { return FRow.ValueExists(Column); }

    bool AllExist(std::initializer_list<std::string_view> Columns) const {
        for (std::string_view Column : Columns)
            if (!Exists(Column)) return false;
        return true;
    }

    bool AnyExists(std::initializer_list<std::string_view> Columns) const {
        for (std::string_view Column : Columns)
            if (Exists(Column)) return true;
        return false;
    }

    // The column into its field of the record; a column that may be left out is read only when
    // present. A failed read leaves the field alone.
    template <class TRecord>
    bool Read(TRecord& Record, std::string_view Column, bool Required) const {
        return ReadBatchColumnIf(FRow, FMessages, Record, Column, Required);
    }

    bool Text(std::string_view Column, std::string& Value) const {
        return FRow.GetState_ValueAsString(FMessages, Column, Value, true);
    }

private:
    const TPackage& FRow;
    TMessageManager* FMessages;
};

}  // namespace

void TGeneratorController_SOT143_343::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_SOT143_343>(
        cSOT143_343DefsPrefix, host::HostRef<host::IExternalForm>{}, nullptr, false, eStoreMode_Batch);
    FPinOrder.clear();
}

void TGeneratorController_SOT143_343::FreeGenerator() {
    FPinOrder.clear();
    TGeneratorController::FreeGenerator();
}

bool TGeneratorController_SOT143_343::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                               const TPackage& APackage) {
    bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TFootprintGenerator_SOT143_343& Generator = Generator_SOT143_343();
    TSOT143_343PackageDefinition& Pkg = *Generator.PackageDef();
    TSOT143_343FootprintDefinition& Fp = *Generator.FootprintDef();
    const TRowReader Row(APackage, AMessageManager);

    // Package dimensions; a pair is optional when the land values that replace it are given.
    const auto PackagePair = [&](const char* Min, const char* Max, bool Replaced) {
        Result = Row.Read(Pkg, Min, !Replaced) && Result;
        Result = Row.Read(Pkg, Max, !Replaced) && Result;
    };
    PackagePair("Bmin", "Bmax", Row.Exists("X"));
    PackagePair("B2min", "B2max", Row.Exists("X2"));
    PackagePair("Lmin", "Lmax", Row.Exists("G"));
    PackagePair("Emin", "Emax", Row.AllExist({"Z", "G"}));
    PackagePair("Dmin", "Dmax", Row.AllExist({"B", "R2", "V2"}));
    PackagePair("E1min", "E1max", Row.AllExist({"A", "R1"}));
    Result = Row.Read(Pkg, "Amax", true) && Result;
    Result = Row.Read(Pkg, "A1min", true) && Result;
    Result = Row.Read(Pkg, "Pitch", true) && Result;
    Result = Row.Read(Pkg, "DensityLevel", true) && Result;

    // Only the bare variant numbers name a variant.
    std::string PackageType;
    Result = Row.Text("PackageType", PackageType) && Result;
    if (SameText(PackageType, "143")) {
        Pkg.CompSubType = eSOT143_343SubType_SOT143;
    } else if (SameText(PackageType, "343")) {
        Pkg.CompSubType = eSOT143_343SubType_SOT343;
    } else {
        AddError(AMessageManager, "Unknown package type \"" + PackageType + "\" in field \"PackageType\"");
        return false;
    }

    // The secondary pitch as given, or derived from the pitch offset. A missing "Pitch1" keeps its
    // own error in the report even when "PitchOffset" stands in.
    Fp.CalculateSecondaryPitch = false;
    if (!Row.Read(Pkg, "Pitch1", true)) {
        Fp.CalculateSecondaryPitch = true;
        if (!Row.Read(Pkg, "PitchOffset", true)) {
            Result = false;
            AddError(AMessageManager, "Field \"Pitch1\" or \"PitchOffset\" must be given");
        }
    }

    // Pin numbers of the positions A, B, C, D.
    std::string PinOrderText;
    Result = Row.Text("PinOrder", PinOrderText) && Result;
    if (PinOrderText.empty()) {
        AddError(AMessageManager, "Field \"PinOrder\" is blank");
        return false;
    }
    FPinOrder = SplitCommaList(Trim(PinOrderText));
    if (FPinOrder.size() != static_cast<size_t>(cSOT143_343PinCount)) {
        AddError(AMessageManager,
                 "Field \"PinOrder\" requires " + IntToStr(cSOT143_343PinCount) + " pin numbers");
        return false;
    }
    for (size_t I = 0; I < FPinOrder.size(); ++I) {
        const std::optional<int32_t> Number = ParseInt32(FPinOrder[I]);
        if (!Number) {
            AddError(AMessageManager, InvalidPinNumber(FPinOrder[I], "PinOrder"));
            return false;
        }
        Pkg.PinNumbers[I] = *Number;
    }

    // Large leads by pin number; without any, position A. Bad items are reported and skipped.
    Pkg.LargePins.fill(false);
    std::string LargePinText;
    if (Row.Text("LargePinLocation", LargePinText) && !LargePinText.empty()) {
        for (const std::string& Item : SplitCommaList(Trim(LargePinText))) {
            const std::optional<int32_t> Number = ParseInt32(Item);
            bool Matched = false;
            for (size_t I = 0; Number && I < Pkg.PinNumbers.size(); ++I) {
                if (Pkg.PinNumbers[I] != *Number) continue;
                Pkg.LargePins[I] = true;
                Matched = true;
            }
            if (!Matched) AddError(AMessageManager, InvalidPinNumber(Item, "LargePinLocation"));
        }
    } else {
        Pkg.LargePins[0] = true;
    }
    // Positions, not items: a pin named twice is one large lead.
    Pkg.LargePinCount = 0;
    for (bool Large : Pkg.LargePins) Pkg.LargePinCount += Large ? 1 : 0;

    Pkg.Nref = cSOT143_343PinCount;
    Fp.Nref = cSOT143_343PinCount;
    Fp.Pref = Pkg.Pitch;
    Fp.P1ref = Pkg.Pitch1;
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

    // Fillet goals: each must be given or made unnecessary by its land value. A row that lacks one
    // gets the calculated goals; the rest of it is still read.
    if (Row.AnyExists({"JTmin", "JHmin", "JS1min", "JS2min"})) {
        if ((!Row.Exists("JTmin") && !Row.Exists("Z")) || (!Row.Exists("JHmin") && !Row.Exists("G")) ||
            (!Row.Exists("JS1min") && !Row.Exists("X"))) {
            AddWarning(AMessageManager, cFilletFieldsMissing, cMessageID_CalculatedFilletValues);
        } else {
            bool Valid = Row.Read(Pkg, "JTmin", !Row.Exists("Z"));
            Valid = Row.Read(Pkg, "JHmin", !Row.Exists("G")) && Valid;
            Valid = Row.Read(Pkg, "JS1min", !Row.Exists("X")) && Valid;
            if (!Row.Read(Pkg, "JS2min", !Row.Exists("X2"))) Pkg.JS2min = Pkg.JS1min;
            if (Valid)
                Fp.CalculateFootprintValuesFromFillets = false;
            else
                AddWarning(AMessageManager, cFilletValuesInvalid, cMessageID_CalculatedFilletValues);
        }
    }

    // Land, outline and tolerance values given by the row.
    const auto Group = [&](std::initializer_list<const char*> Columns, bool* GivenFlag) {
        bool Present = false;
        for (const char* Column : Columns) Present = Present || Row.Exists(Column);
        if (!Present) return false;
        if (GivenFlag) *GivenFlag = true;
        for (const char* Column : Columns) Result = Row.Read(Fp, Column, true) && Result;
        return true;
    };
    if (Group({"Z", "G", "Y"}, &Fp.ZmaxGiven)) Fp.GminGiven = Fp.YrefGiven = true;
    Group({"C"}, &Fp.CrefGiven);
    Group({"X"}, &Fp.XmaxGiven);
    Group({"X2"}, &Fp.X2maxGiven);
    Group({"CYExcess"}, &Fp.CYExcessGiven);
    if (Row.AnyExists({"F", "P"})) {
        Fp.CalculateDefaultTolerances = false;
        Result = Row.Read(Pkg, "F", true) && Result;
        Result = Row.Read(Pkg, "P", true) && Result;
    }
    Group({"V1", "V2"}, &Fp.CourtyardGiven);
    Group({"R1", "R2"}, &Fp.SilkscreenGiven);
    Group({"A", "B"}, &Fp.AssemblyGiven);
    return Result;
}

}  // namespace tessaly
