#include "families/cfp/GeneratorController_CFP.h"

#include <string_view>
#include <vector>

#include "batch/controllers/FamilyColumns.h"

namespace tessaly {

void TGeneratorController_CFP::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_CFP>("CFP", host::HostRef<host::IExternalForm>{},
                                                           nullptr, false, eStoreMode_Batch);
}

namespace {

// The formed lead span (unless "Z" and "G" replace it) and foot length (unless "G" does); those of
// them the row lacks are refused as needed because another formed-lead column is given.
void ReadFormedLeads(TBatchRow& Row, TCFPPackageDefinition& Pkg) {
    std::vector<std::string_view> Needed;
    if (!Row.AllExist({"Z", "G"})) Needed.insert(Needed.end(), {"Dfmin", "Dfmax"});
    if (!Row.Exists("G")) Needed.insert(Needed.end(), {"Lmin", "Lmax"});
    std::vector<std::string_view> Missing;
    for (std::string_view Column : Needed)
        if (Row.Exists(Column))
            Row.Read(Pkg, Column);
        else
            Missing.push_back(Column);
    if (Missing.empty()) return;
    for (std::string_view Given : {"Dfmin", "Dfmax", "Lmin", "Lmax"})
        if (Row.Exists(Given)) {
            Row.NeededBecauseGiven(Given, Missing);
            return;
        }
}

}  // namespace

bool TGeneratorController_CFP::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                        const TPackage& APackage) {
    const bool Inherited = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TBatchRow Row(APackage, AMessageManager);
    if (!Inherited) Row.Fail();
    TFootprintGenerator_CFP& Generator = FamilyGenerator<TFootprintGenerator_CFP>();
    TCFPPackageDefinition& Pkg = *Generator.PackageDef();
    TCFPFootprintDefinition& Fp = *Generator.FootprintDef();

    // Package ranges, each only when the land values it feeds are not all given.
    ReadReplaceableColumns(Row, Pkg,
                           {{{"Bmin", "Bmax"}, {"X"}},
                            {{"Dmin", "Dmax"}, {"B", "R2", "V2"}},
                            {{"E1min", "E1max"}, {"A", "Z", "G"}}},
                           eNotReadWhenReplaced);
    ReadHeightsOrPackageHeight(Row, Pkg, 0.1L);
    // Amax then is A1min + A2max: the row's A2max gives the body its height. The family reads A2max
    // wherever Amax is missing, so it is one of the family's columns whatever this row gives.
    const std::optional<std::string_view> PackageHeight = Row.Package().FindValue("A2max");
    if (PackageHeight && !Row.Exists("Amax")) Pkg.RowValues.Note("A2max", "A2max", *PackageHeight);
    // "AbsentPins" is required as a column; its cell may be empty.
    Row.Read(Pkg, {"PinCount", "Pitch", "DensityLevel", "AbsentPins"});

    // Any formed-lead column: the row gives the formed leads, every one that no land value replaces.
    Pkg.CalculateDfandLf = !Row.AnyExists({"Dfmin", "Dfmax", "Lmin", "Lmax"});
    if (!Pkg.CalculateDfandLf) ReadFormedLeads(Row, Pkg);

    Generator.AdoptPackageValues();
    SwitchOnCalculation(Fp);

    ReadFilletGoals(Row, Pkg, Fp, {{"JTmin", {"Z"}}, {"JHmin", {"G"}}, {"JSmin", {"X"}}},
                    eNotReadWhenReplaced);
    static const auto cLandOverrides = DualRowLandOverrides<TCFPFootprintDefinition>();
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    return Row.Passed();
}

}  // namespace tessaly
