#include "families/sotfl/GeneratorController_SOTFL.h"

#include <optional>
#include <string>
#include <string_view>

#include "core/base/NumberText.h"
#include "families/BatchColumns.h"

namespace tessaly {

namespace {

constexpr const char* cMissingFilletFields =
    "One or more Solder Fillet value fields don't exist.  Using calculated Solder Fillet values.";
constexpr const char* cInvalidFilletValues =
    "Has one or more invalid Solder Fillet values.  Using calculated Solder Fillet values.";
constexpr int32_t cMessageID_CalculatedFillets = 3;

void AddError(TMessageManager* AMessageManager, const std::string& AMessage) {
    if (AMessageManager) AMessageManager->AddError(AMessage, cMessageID_InvalidField);
}

void AddWarning(TMessageManager* AMessageManager, const std::string& AMessage) {
    if (AMessageManager) AMessageManager->AddWarning(AMessage, cMessageID_CalculatedFillets);
}

}  // namespace

void TGeneratorController_SOTFL::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_SOTFL>("SOTFL", host::HostRef<host::IExternalForm>{},
                                                             nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_SOTFL::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                          const TPackage& APackage) {
    bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TFootprintGenerator_SOTFL& Generator = SOTFLGenerator();
    TSOTFLPackageDefinition& Pkg = *Generator.PackageDef();
    TSOTFLFootprintDefinition& Fp = *Generator.FootprintDef();
    const auto Has = [&APackage](std::string_view Name) { return APackage.ValueExists(Name); };
    const auto Package = [&](std::string_view Name, bool Required = true) {
        return ReadBatchColumnIf(APackage, AMessageManager, Pkg, Name, Required);
    };
    const auto Footprint = [&](std::string_view Name) {
        return ReadBatchColumnIf(APackage, AMessageManager, Fp, Name);
    };
    const auto Read = [&Result](bool Ok) { Result = Ok && Result; };
    const auto ReadRange = [&](std::string_view Min, std::string_view Max) {
        Read(Package(Min));
        Read(Package(Max));
    };

    // Package dimensions, each unless land values of the row stand in for it.
    if (!Has("X")) ReadRange("Bmin", "Bmax");
    if (!Has("G")) ReadRange("LPmin", "LPmax");
    if (!(Has("Z") && Has("G"))) ReadRange("Emin", "Emax");
    if (!(Has("B") && Has("R2") && Has("V2"))) ReadRange("Dmin", "Dmax");
    if (!(Has("A") && Has("R1"))) Read(Package("E1min"));
    if (!(Has("A") && Has("R2"))) Read(Package("E1max"));
    Read(Package("Amax"));
    Read(Package("Amin"));
    Read(Package("Pitch"));

    // The lead count chooses the variant; a count without one cannot be drawn.
    int32_t PinCount = 0;
    Read(APackage.GetState_ValueAsInteger(AMessageManager, "PinCount", PinCount, true));
    const std::optional<int32_t> SubType = SOTFLSubTypeOfLeadCount(PinCount);
    if (!SubType) {
        AddError(AMessageManager,
                 "Field \"PinCount\" is " + IntToStr(PinCount) + ". It must be 3, 4, 5, 6 or 8");
        return false;
    }
    Pkg.Nref = PinCount;
    Fp.CompSubType = *SubType;

    Read(Package("DensityLevel"));

    if (*SubType == eSOTFL_3Leads) {
        std::string PinOrder;
        Read(APackage.GetState_ValueAsString(AMessageManager, "PinOrder", PinOrder, true));
        if (Trim(PinOrder).empty()) PinOrder = "1,2,3";
        // The common pin-order reader, on a record of its own: the family keeps its order in the package.
        TFootprintDefinition Order;
        std::string Error;
        if (!Order.SetPinOrder(PinOrder, 3, Error)) {
            AddError(AMessageManager, Error);
            return false;
        }
        for (size_t I = 0; I < Pkg.PinNumbers.size(); ++I) Pkg.PinNumbers[I] = Order.PinNumbers()[I];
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
    Fp.AssemblyEnabled = true;
    Fp.CourtyardEnabled = true;
    Fp.ComponentBodyEnabled = true;

    // Fillet goals: each given, or made unnecessary by its land value. A row that lacks one keeps
    // the calculated goals and is still read on.
    if (Has("JTmin") || Has("JHmin") || Has("JSmin")) {
        if ((!Has("JTmin") && !Has("Z")) || (!Has("JHmin") && !Has("G")) || (!Has("JSmin") && !Has("X"))) {
            AddWarning(AMessageManager, cMissingFilletFields);
        } else {
            bool FilletsRead = Package("JTmin", !Has("Z"));
            FilletsRead = Package("JHmin", !Has("G")) && FilletsRead;
            FilletsRead = Package("JSmin", !Has("X")) && FilletsRead;
            if (FilletsRead)
                Fp.CalculateFootprintValuesFromFillets = false;
            else
                AddWarning(AMessageManager, cInvalidFilletValues);
        }
    }

    // Land values: the chain keeps what the row gives.
    if (Has("Z") || Has("G") || Has("Y")) {
        Fp.ZmaxGiven = Fp.GminGiven = Fp.YrefGiven = true;
        Read(Footprint("Z"));
        Read(Footprint("G"));
        Read(Footprint("Y"));
    }
    if (Has("C")) {
        Fp.CrefGiven = true;
        Read(Footprint("C"));
    }
    if (Has("X")) {
        Fp.XmaxGiven = true;
        Read(Footprint("X"));
    }
    if (Has("CYExcess")) {
        Fp.CYExcessGiven = true;
        Read(Footprint("CYExcess"));
    }
    if (Has("F") || Has("P")) {
        Fp.CalculateDefaultTolerances = false;
        Read(Package("F"));
        Read(Package("P"));
    }
    if (Has("V1") || Has("V2")) {
        Fp.CourtyardGiven = true;
        Read(Footprint("V1"));
        Read(Footprint("V2"));
    }
    if (Has("R1") || Has("R2")) {
        Fp.SilkscreenGiven = true;
        Read(Footprint("R1"));
        Read(Footprint("R2"));
    }
    if (Has("A") || Has("B")) {
        Fp.AssemblyGiven = true;
        Read(Footprint("A"));
        Read(Footprint("B"));
    }
    return Result;
}

}  // namespace tessaly
