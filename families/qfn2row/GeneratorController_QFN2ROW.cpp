#include "families/qfn2row/GeneratorController_QFN2ROW.h"

#include <string>
#include <string_view>

#include "core/base/NumberText.h"
#include "families/kits/nolead/NoLeadKit.h"
#include "families/kits/nolead/NoLeadRow.h"

namespace tessaly {

TFieldText QFN2ROWTotalPinCountFault(int32_t Count) {
    return PinCountFault("PinCount", Count, cMinQFN2ROWDerivedPinCount, cMaxQFN2ROWDerivedPinCount, 8,
                         QFN2ROWTotalPinCountRule());
}

void TGeneratorController_QFN2ROW::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_QFN2ROW>(
        "QFN-2ROW", host::HostRef<host::IExternalForm>{}, nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_QFN2ROW::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                            const TPackage& APackage) {
    const bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TFootprintGenerator_QFN2ROW& Generator = QFN2ROWGenerator();
    TQFN2ROWPackageDefinition& Pkg = *Generator.PackageDef();
    TQFN2ROWFootprintDefinition& Fp = *Generator.FootprintDef();
    TBatchRow Row(APackage, AMessageManager);

    // Package values, each read when present; required unless the land values that stand in for it
    // are in the row.
    const bool BodyGiven =
        Row.AllExist({"Z", "G1"}) && Row.AnyExists({"R1", "R2"}) && Row.AnyExists({"A", "B"});
    for (std::string_view Column : {"Dmin", "Dmax"}) Row.Read(Pkg, Column, !BodyGiven);
    Row.Read(Pkg, "RowSpacing", !Row.Exists("C2"));
    for (std::string_view Column : {"Bmin", "Bmax"}) Row.Read(Pkg, Column, !Row.Exists("X"));
    for (std::string_view Column : {"Lmin", "Lmax"}) Row.Read(Pkg, Column, !Row.Exists("G1"));
    Row.Read(Pkg, {"Amax", "A1min", "Pitch", "DensityLevel"});

    // A given land stands in for the range; without it, either bound needs the other.
    Pkg.ThermalPadExists = false;
    if (Row.AnyExists({"D2min", "D2max"})) {
        Pkg.ThermalPadExists = true;
        if (Row.Exists("D2t"))
            for (std::string_view Column : {"D2min", "D2max"}) Row.Read(Pkg, Column, false);
        else
            Row.ReadTogether(Pkg, {"D2min", "D2max"});
    }

    // The total alone gives the rows; otherwise the four rows give the total. Either must build the
    // rings without a land left over or a side of negative size.
    Fp.CalculateNrefs = false;
    const bool RowsGiven = Row.AnyExists({"PinCountEout", "PinCountDout", "PinCountEin", "PinCountDin"});
    if (!RowsGiven && !Row.Exists("PinCount")) {
        Row.NeitherGiven("PinCount", {"PinCountEout", "PinCountDout", "PinCountEin", "PinCountDin"});
    } else if (!RowsGiven) {
        Fp.CalculateNrefs = true;
        Row.Read(Pkg, "PinCount");
        if (const TFieldText Fault = QFN2ROWTotalPinCountFault(Pkg.Nref); !Fault.Text().empty()) {
            Row.Refuse(Fault.Text(), cMessageID_InvalidField);
            return false;
        }
    } else {
        // The rows give the total; a "PinCount" beside them is not read. One row count given needs
        // the other three.
        const std::pair<std::string_view, int32_t TQFN2ROWPackageDefinition::*> Rows[] = {
            {"PinCountEout", &TQFN2ROWPackageDefinition::NEref},
            {"PinCountDout", &TQFN2ROWPackageDefinition::NDref},
            {"PinCountEin", &TQFN2ROWPackageDefinition::NE2ref},
            {"PinCountDin", &TQFN2ROWPackageDefinition::ND2ref}};
        Row.ReadTogether(Pkg, {"PinCountEout", "PinCountDout", "PinCountEin", "PinCountDin"});
        for (const auto& [Column, Member] : Rows)
            if (!CheckPinCountColumn(Row, Column, Pkg.*Member, 0, cMaxNoLeadSidePinCount, 1,
                                     "from 0 to " + IntToStr(cMaxNoLeadSidePinCount)))
                return false;
    }

    Generator.AdoptPackageValues();
    SwitchOnCalculation(Fp);

    ReadNoLeadFilletGoals(Row, Pkg, Fp, {{"JTmin", {}}, {"JHmin", {}}, {"JSmin", {}}});
    static const auto cLandOverrides = QuadNoLeadLandOverrides<TQFN2ROWFootprintDefinition>(
        {"Z", "G1", "G2", "Y1", "Y2"}, {"C1", "C2"}, {"D2t"});
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    // A given thermal land is drawn whatever the package columns said; it is square.
    if (Row.Exists("D2t")) {
        Pkg.ThermalPadExists = true;
        Fp.E2tref = Fp.D2tref;
    }
    ReadThermalPadColumns(Row, Fp, 0.2L);
    return Row.Passed() && Result;
}

}  // namespace tessaly
