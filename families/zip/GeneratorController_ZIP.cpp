/*
 * Fills the ZIP generator from one package row of the batch. The base fill runs first. The pin
 * count is then peeked to decide odd or even, and the package columns are read with requirements
 * that depend on that kind and on which land values the row already gives. After the package
 * values are adopted, the land overrides are read; reading C is forced where the row's C1 or C2
 * needs it. The result is false when the base fill or any read of the row failed, and every bad
 * column is still reported.
 */
#include "families/zip/GeneratorController_ZIP.h"

#include <vector>

#include "core/GridRounding.h"
#include "families/kits/throughhole/ThroughHoleColumns.h"

namespace tessaly {

TGeneratorType TGeneratorController_ZIP::GetGeneratorType() const { return eGeneratorType_ZIP; }

void TGeneratorController_ZIP::CreateGenerator() {
    // The generator is created in batch mode, with no form.
    FGenerator = std::make_unique<TFootprintGenerator_ZIP>("ZIP", host::HostRef<host::IExternalForm>{},
                                                           nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_ZIP::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                        const TPackage& APackage) {
    // The base result is held and joined only at the end, so the row's own reads still run and
    // report their errors.
    const bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TFootprintGenerator_ZIP& Generator = ZIPGenerator();
    TZIPPackageDefinition& Pkg = *Generator.PackageDef();
    TZIPFootprintDefinition& Fp = *Generator.FootprintDef();
    TBatchRow Row(APackage, AMessageManager);

    // A count that is no integer makes an odd package; its read below reports it.
    const int32_t PinCount = PeekInteger(Row, "PinCount");
    // For example, a count of 8 gives even and 7 gives odd; a count of 0 or a negative count gives
    // odd.
    Fp.PackageType = PinCount > 0 && IsEven(PinCount) ? eZIP_Even : eZIP_Odd;
    // A count given that is none the family draws sets no kind: its own refusal says so, and the
    // columns of either kind are not asked for.
    const bool Known = PinCount > 0 && PinCount <= cMaxThroughHolePinCount;
    const bool Even = Known && Fp.PackageType == eZIP_Even;
    const bool Odd = Known && Fp.PackageType == eZIP_Odd;
    // cHeightFromBody uses this flag, so a row whose L1max is 0 still counts as having given it.
    Pkg.L1maxGiven = Row.Exists("L1max");

    const bool PadsGiven = Row.AllExist({"X", "Y"});
    const bool RowAPlaced = Row.AnyExists({"C", "N2min", "N2max", "Y2min", "Y2max", "Nmin", "Nmax"});
    const bool RowBPlaced = Row.AnyExists({"C1", "C2", "H3min", "H3max", "N4min", "N4max", "Y4min", "Y4max"});
    // Most requirements fall away when the row already gives what the column would compute. For
    // example, Hmax is not needed when R1 and A are both given, H2 is needed only for an odd
    // package whose row A no column places, and RowSpacing is needed only for an even package
    // without C2.
    ReadColumns(Row, Pkg,
                {{"Emin", false},
                 {"Emax", !Row.AllExist({"R2", "B"})},
                 {"Dmin", false},
                 {"Dmax", Odd && !Row.Exists("StandoffHeight")},
                 {"L1min", Even && !Row.Exists("StandoffHeight")},
                 {"L1max", false},
                 {"Amin", false},
                 {"Amax", Even && !Row.Exists("MaxHeight")},
                 {"Bmin", !PadsGiven, true},
                 {"Bmax", !PadsGiven},
                 {"B1min", false, true},
                 {"B1max", false},
                 {"Hmin", false},
                 {"Hmax", !Row.AllExist({"R1", "A"})},
                 {"H2min", Odd && !RowAPlaced, Odd},
                 {"H2max", Odd && !RowAPlaced},
                 {"N2min", false, Odd},
                 {"N2max", false},
                 {"Y2min", false, Odd},
                 {"Y2max", false},
                 {"H3min", false, Odd},
                 {"H3max", false},
                 {"H4min", Odd && !RowBPlaced, Odd},
                 {"H4max", Odd && !RowBPlaced},
                 {"N4min", false, Odd},
                 {"N4max", false},
                 {"Y4min", false, Odd},
                 {"Y4max", false},
                 {"Nmin", false, true},
                 {"Nmax", false},
                 {"Smin", false},
                 {"Smax", false},
                 {"S1min", Odd && !Row.Exists("StandoffHeight")},
                 {"S1max", Odd && !Row.Exists("MaxHeight")},
                 {"cmin", false, true},
                 {"cmax", false},
                 {"RowSpacing", Even && !Row.Exists("C2")},
                 {"AbsentPins", true},
                 {"PinCount", true},
                 {"Pitch", true},
                 {"Pitch1", true}});

    // This runs after all the package columns are read and before any land override is read.
    Generator.AdoptPackageValues();

    using R = TZIPFootprintDefinition;
    static const auto cLandOverrides = HeightAndDrillOverrides<R>(
        {{{"Y"}, {&R::YrefGiven}}, {{"C1"}, {&R::C1refGiven}}, {{"C2"}, {&R::C2refGiven}}});
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    // Row B placed by its own distance needs row A's.
    if (Row.Exists("C") || Fp.C1refGiven || (Fp.C2refGiven && Odd)) {
        Fp.CrefGiven = true;
        ReadNeededColumn(Row, Fp, "C", Fp.C1refGiven ? "C1" : "C2");
    }
    static const auto cOutlineOverrides = WithOutlineOverrides<R>({{{"X"}, {&R::XrefGiven}}});
    ReadLandOverrides(Row, Pkg, Fp, cOutlineOverrides);
    // Row.Passed reflects every read of the row, and the base result is joined to it.
    return Row.Passed() && Result;
}

}  // namespace tessaly
