#include "families/dpak/GeneratorController_DPAK.h"

#include <string_view>
#include <vector>

#include "core/GridRounding.h"

namespace tessaly {

namespace {

// The land values a row can give, in their order.
const std::vector<TLandOverride<TDPAKFootprintDefinition>>& LandOverrides() {
    using R = TDPAKFootprintDefinition;
    using B = TFootprintDefinition;
    static const std::vector<TLandOverride<R>> Groups = {
        {{"Z", "G", "Y1", "Y2"}, {&R::ZmaxGiven, &R::GminGiven, &R::YmaxGiven}},
        {{"C"}, {&R::CrefGiven}},
        {{"X1"}, {&R::X1maxGiven}},
        {{"X2"}, {&R::X2maxGiven}},
        {{"CYExcess"}, {&B::CYExcessGiven}},
        {{"F", "P"}, {}, true},
        {{"V1", "V2"}, {&B::CourtyardGiven}},
        {{"R1", "R2"}, {&B::SilkscreenGiven}},
        {{"A", "B"}, {&B::AssemblyGiven}},
    };
    return Groups;
}

}  // namespace

void TGeneratorController_DPAK::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_DPAK>("DPAK", host::HostRef<host::IExternalForm>{},
                                                            nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_DPAK::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                         const TPackage& APackage) {
    const bool Inherited = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TBatchRow Row(APackage, AMessageManager);
    if (!Inherited) Row.Fail();
    TFootprintGenerator_DPAK& Generator = FamilyGenerator<TFootprintGenerator_DPAK>();
    TDPAKPackageDefinition& Pkg = *Generator.PackageDef();
    TDPAKFootprintDefinition& Fp = *Generator.FootprintDef();

    // The tab lengths come from this row or not at all.
    Pkg.L2min = Pkg.L2max = Pkg.L3min = Pkg.L3max = Pkg.L4min = Pkg.L4max = 0;

    // Every package column present is read; Required says when a missing one is an error.
    const auto Read = [&](std::initializer_list<std::string_view> Columns, bool Required) {
        for (std::string_view Column : Columns) Row.Read(Pkg, Column, Required);
    };
    // A row that gives the tab's overhang L4 and not its length L2 makes the tab of L3 and L4: all
    // four are needed then, and L2 is not.
    const bool TabLengthGiven = Row.AllExist({"L2min", "L2max"});
    const bool TabFromParts = !TabLengthGiven && Row.AnyExists({"L4min", "L4max"});
    Read({"Hmin", "Hmax"}, !Row.AllExist({"Z", "G"}));
    Read({"Bmin", "Bmax"}, !Row.Exists("X1"));
    Read({"Dmin", "Dmax"}, !Row.Exists("B"));
    Read({"L2min"}, !(Row.AllExist({"A", "G"}) || TabFromParts));
    Read({"L2max"}, !(Row.AllExist({"A", "G", "AX"}) || TabFromParts));
    Read({"Emin", "Emax"}, !Row.AllExist({"A", "R1", "V1"}));
    Read({"Lmin", "Lmax"}, !Row.Exists("G"));
    Read({"B2min", "B2max"}, !Row.Exists("X2"));
    Read({"L3min"}, !Row.AllExist({"A", "AX"}) || TabFromParts);
    Read({"L3max", "L4min", "L4max"}, TabFromParts);
    Read({"Amax", "A1min"}, true);
    // The list counts the tab as a pin.
    int32_t PinCount = 0;
    if (Row.Integer("PinCount", PinCount)) Pkg.Nref = PinCount - 1;
    Read({"TabNumber", "TrimmedPins", "Pitch", "DensityLevel"}, true);

    Generator.AdoptPackageValues();
    // A list's pitch reaches the checks already on the 0.01 grid; the pages leave that to the chain.
    Fp.Pref = RoundToGrid(Pkg.Pitch, 0.01L);
    SwitchOnCalculation(Fp);

    // Goals that land values replace are read all the same when the row has them.
    ReadFilletGoals(
        Row, Pkg, Fp,
        {{"JTmin", {"Z"}}, {"JH1min", {"G"}}, {"JH2min", {"G"}}, {"JS1min", {"X1"}}, {"JS2min", {"X2"}}},
        eOptionalWhenReplaced);

    ReadLandOverrides(Row, Pkg, Fp, LandOverrides(), TDPAKFootprintDefinition::BatchColumns());
    // The body's distance from the tab pad goes with the assembly outline only.
    if (Row.AnyExists({"A", "B"}) && Row.Exists("AX")) {
        Fp.AXrefGiven = true;
        Row.ReadFrom(TDPAKFootprintDefinition::BatchColumns(), Fp, "AX");
    }
    return Row.Passed();
}

}  // namespace tessaly
