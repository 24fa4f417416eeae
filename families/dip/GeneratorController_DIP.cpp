/*
 * Fills the DIP generator from one batch row. It first runs the base fill, then chooses bent or
 * peg leads from the row's numbers, then reads the package columns, whose need depends on that
 * choice and on which land columns the row has. It then copies package values into the pattern and
 * finally reads the land columns that mark pattern values as given.
 */
#include "families/dip/GeneratorController_DIP.h"

#include "families/kits/throughhole/ThroughHoleColumns.h"

namespace tessaly {

// The first matching test wins. For example, Emin 6.1 with RowSpacing 5.08 gives peg leads (5.08 <
// 6.1), while RowSpacing 7.62 gives bent leads and Emax is never looked at.
TDipPackageType DIPPackageKind(const TBatchRow& Row) {
    const long double Emin = PeekNumber(Row, "Emin");
    const long double Emax = PeekNumber(Row, "Emax");
    const long double RowSpacing = PeekNumber(Row, "RowSpacing");
    const long double C = PeekNumber(Row, "C");
    const long double R1 = PeekNumber(Row, "R1");
    if (R1 > 0 && C > 0 && C < R1) return eDIP_PegLead;
    // A positive Emin decides alone; Emax is consulted only when Emin is not positive.
    if (Emin > 0) return RowSpacing < Emin ? eDIP_PegLead : eDIP_Normal;
    if (Emax > 0 && RowSpacing > 0 && RowSpacing < Emax) return eDIP_PegLead;
    return eDIP_Normal;
}

TGeneratorType TGeneratorController_DIP::GetGeneratorType() const { return eGeneratorType_DIP; }

void TGeneratorController_DIP::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_DIP>("DIP", host::HostRef<host::IExternalForm>{},
                                                           nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_DIP::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                        const TPackage& APackage) {
    // The base result is kept and combined at the end, so this row's own column reads still run
    // and report.
    const bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TFootprintGenerator_DIP& Generator = DIPGenerator();
    TDIPPackageDefinition& Pkg = *Generator.PackageDef();
    TDIPFootprintDefinition& Fp = *Generator.FootprintDef();
    TBatchRow Row(APackage, AMessageManager);

    // The kind must be known before the columns are read, because whether Emax is required depends
    // on it.
    Fp.PackageType = DIPPackageKind(Row);
    const bool Normal = Fp.PackageType == eDIP_Normal;
    // The flag says whether a column is required: Bmax only without DrillSize, RowSpacing only
    // without C, and Dmax unless B, R2 and V2 are all present.
    ReadColumns(Row, Pkg,
                {{"Emin", false},
                 {"Emax", !(Row.Exists("A") && (Normal || Row.AllExist({"R1", "V1"})))},
                 {"Dmin", false},
                 {"Dmax", !Row.AllExist({"B", "R2", "V2"})},
                 {"Bmin", false},
                 {"Bmax", !Row.Exists("DrillSize")},
                 {"cmin", false},
                 {"cmax", false},
                 {"RowSpacing", !Row.Exists("C")},
                 {"Amax", true},
                 {"A1min", true},
                 {"AbsentPins", true},
                 {"PinCount", true},
                 {"Pitch", true}});

    // This must follow ReadColumns, since it copies the absent pins and height just read.
    Generator.AdoptPackageValues();

    using R = TDIPFootprintDefinition;
    // Built once for all rows; each column is tied to the Given flag that makes the chain keep
    // that value.
    static const auto cLandOverrides = WithOutlineOverrides<R>({{{"DrillSize"}, {&R::DrillSizeGiven}},
                                                                {{"Y"}, {&R::YrefGiven}},
                                                                {{"C"}, {&R::CrefGiven}},
                                                                {{"X"}, {&R::XrefGiven}}});
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    // False when either the base fill or any column of this row failed.
    return Row.Passed() && Result;
}

}  // namespace tessaly
