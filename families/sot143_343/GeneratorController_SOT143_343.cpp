#include "families/sot143_343/GeneratorController_SOT143_343.h"

#include <optional>
#include <string>
#include <string_view>

#include "core/base/ListNumbers.h"
#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"

namespace tessaly {

namespace {

std::string InvalidPinNumber(const std::string& Item, const char* Field, std::string_view Accepted) {
    return "Invalid pin number " + QuotedValue(Item) + " in field \"" + Field +
           "\": " + std::string(Accepted) + " is accepted";
}

// A pin number as a list writes it, in decimal or hexadecimal.
std::optional<int32_t> PinNumberOf(std::string_view Item) {
    int32_t Number = 0;
    if (!ParseListInteger(Item, Number)) return std::nullopt;
    return Number;
}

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
    const bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TFootprintGenerator_SOT143_343& Generator = Generator_SOT143_343();
    TSOT143_343PackageDefinition& Pkg = *Generator.PackageDef();
    TSOT143_343FootprintDefinition& Fp = *Generator.FootprintDef();
    TBatchRow Row(APackage, AMessageManager);

    // Package dimensions; a pair is optional when the land values that replace it are given.
    ReadReplaceableColumns(Row, Pkg,
                           {{{"Bmin", "Bmax"}, {"X"}},
                            {{"B2min", "B2max"}, {"X2"}},
                            {{"Lmin", "Lmax"}, {"G"}},
                            {{"Emin", "Emax"}, {"Z", "G"}},
                            {{"Dmin", "Dmax"}, {"B", "R2", "V2"}},
                            {{"E1min", "E1max"}, {"A", "R1"}}},
                           eOptionalWhenReplaced);
    Row.Read(Pkg, {"Amax", "A1min", "Pitch", "DensityLevel"});

    // Only the bare variant numbers name a variant.
    std::string PackageType;
    Row.Text("PackageType", PackageType);
    if (SameText(PackageType, "143")) {
        Pkg.CompSubType = eSOT143_343SubType_SOT143;
    } else if (SameText(PackageType, "343")) {
        Pkg.CompSubType = eSOT143_343SubType_SOT343;
    } else {
        Row.Error("Unknown package type " + QuotedValue(PackageType) +
                  " in field \"PackageType\": 143 or 343 is accepted");
        return false;
    }

    // The secondary pitch as given, or derived from the pitch offset where the row gives no number
    // for it: a "Pitch1" that is none gives way to the offset, with a warning; without an offset it
    // is refused like any value the row gives.
    Fp.CalculateSecondaryPitch = false;
    long double Pitch1 = 0;
    if (APackage.GetState_ValueAsDouble(nullptr, "Pitch1", Pitch1, true) || !Row.Exists("PitchOffset")) {
        if (Row.Exists("Pitch1"))
            Row.Read(Pkg, "Pitch1");
        else
            Row.NeitherGiven("Pitch1", {"PitchOffset"});
    } else {
        Fp.CalculateSecondaryPitch = true;
        if (Row.Exists("Pitch1"))
            Row.Warning("Field \"Pitch1\" is " + QuotedValue(*APackage.FindValue("Pitch1")) +
                            ", no length: the secondary pitch is Pitch less PitchOffset",
                        cMessageID_InvalidField);
        Row.Read(Pkg, "PitchOffset");
    }

    // Pin numbers of the positions A, B, C, D.
    std::string PinOrderText;
    Row.Text("PinOrder", PinOrderText);
    if (PinOrderText.empty()) {
        Row.Error(BlankPinOrderText(cSOT143_343PinCount));
        return false;
    }
    FPinOrder = SplitCommaList(Trim(PinOrderText));
    if (FPinOrder.size() != static_cast<size_t>(cSOT143_343PinCount)) {
        Row.Error("Field \"PinOrder\" requires " + IntToStr(cSOT143_343PinCount) + " pin numbers");
        return false;
    }
    for (size_t I = 0; I < FPinOrder.size(); ++I) {
        const std::optional<int32_t> Number = PinNumberOf(FPinOrder[I]);
        if (!Number) {
            Row.Error(InvalidPinNumber(FPinOrder[I], "PinOrder", "a whole number, such as 3,"));
            return false;
        }
        Pkg.PinNumbers[I] = *Number;
    }

    // Large leads by pin number; without any, position A. An item that names no pin refuses the
    // row: its large lead would be drawn elsewhere. The record notes the column as the row gave it,
    // for the messages that name it.
    Pkg.LargePins.fill(false);
    std::string LargePinText;
    if (Row.Exists("LargePinLocation") && Row.Text("LargePinLocation", LargePinText)) {
        Pkg.RowValues.Note("LargePinLocation", "LargePinLocation", LargePinText);
        for (const std::string& Item : SplitCommaList(Trim(LargePinText))) {
            const std::optional<int32_t> Number = PinNumberOf(Item);
            bool Matched = false;
            for (size_t I = 0; Number && I < Pkg.PinNumbers.size(); ++I) {
                if (Pkg.PinNumbers[I] != *Number) continue;
                Pkg.LargePins[I] = true;
                Matched = true;
            }
            if (!Matched) Row.Refuse(InvalidPinNumber(Item, "LargePinLocation", "a pin number of PinOrder"));
        }
    } else {
        Pkg.LargePins[0] = true;
    }
    // Positions, not items: a pin named twice is one large lead.
    Pkg.LargePinCount = 0;
    for (bool Large : Pkg.LargePins) Pkg.LargePinCount += Large ? 1 : 0;

    Pkg.Nref = cSOT143_343PinCount;
    Generator.AdoptPackageValues();

    SwitchOnCalculation(Fp);

    // The large leads' side goal, when the row has none that reads, is the thin leads'.
    ReadFilletGoals(Row, Pkg, Fp, {{"JTmin", {"Z"}}, {"JHmin", {"G"}}, {"JS1min", {"X"}}},
                    eOptionalWhenReplaced, {"JS2min"}, [&] {
                        if (!Row.TryRead(Pkg, "JS2min", !Row.Exists("X2"))) Pkg.JS2min = Pkg.JS1min;
                    });
    static const auto cLandOverrides = DualRowLandOverrides<TSOT143_343FootprintDefinition>(
        {{{"X2"}, {&TSOT143_343FootprintDefinition::X2maxGiven}}});
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    return Row.Passed() && Result;
}

}  // namespace tessaly
