/*
 * Fills a CAN generator from one package-list row. The base controller reads the row first, and
 * then the family's columns go into the package record. The pin order is read next; only a list
 * that does not fit stops early. The package values are then adopted into the footprint, and last
 * the land values the row gives are read in place of their calculation.
 */
#include "families/can/GeneratorController_CAN.h"

#include <vector>

#include "families/kits/throughhole/ThroughHoleColumns.h"

namespace tessaly {

TGeneratorType TGeneratorController_CAN::GetGeneratorType() const { return eGeneratorType_CAN; }

void TGeneratorController_CAN::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_CAN>("CAN", host::HostRef<host::IExternalForm>{},
                                                           nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_CAN::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                        const TPackage& APackage) {
    // Kept and folded in at the end rather than returned at once, so that the family's columns are
    // still read and every bad one is reported.
    const bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TFootprintGenerator_CAN& Generator = CANGenerator();
    TCANPackageDefinition& Pkg = *Generator.PackageDef();
    TCANFootprintDefinition& Fp = *Generator.FootprintDef();
    TBatchRow Row(APackage, AMessageManager);

    // The "Pitch" column alone decides the arrangement. Its presence means leads on a square; its
    // absence means leads on a circle.
    Fp.PackageType = Row.Exists("Pitch") ? eCAN_Square : eCAN_Circle;
    const bool Circle = Fp.PackageType == eCAN_Circle;
    // The flag beside each column is true where the row may leave it out. A MaxHeight, X, C, D, J
    // or K given by the row spares the package column it would otherwise be computed from. Pitch
    // is only needed for the square form, and Beta only for the circle.
    ReadColumns(Row, Pkg,
                {{"Amax", !Row.Exists("MaxHeight")},
                 {"A1max", false},
                 {"Bmax", !Row.Exists("X")},
                 {"Cmin", !Row.Exists("C")},
                 {"Cmax", !Row.Exists("C")},
                 {"Dmin", false},
                 {"Dmax", !Row.Exists("D")},
                 {"D1min", false},
                 {"D1max", false},
                 {"Alpha", true},
                 {"Beta", Circle},
                 {"Jmin", false},
                 {"Jmax", !Row.Exists("J")},
                 {"Kmin", false},
                 {"Kmax", !Row.Exists("K")},
                 {"Lmin", false},
                 {"Lmax", false},
                 {"Pitch", !Circle},
                 {"AbsentPins", true},
                 {"PinCount", true}});

    // A pin order that does not fit the count ends the row here, before any land value is read.
    if (!ReadPinOrder(Row, Fp, Pkg.PinCount)) return false;
    Generator.AdoptPackageValues();

    using R = TCANFootprintDefinition;
    // Built once. Each land column maps to the Given flag it sets, which tells the calculation
    // chain to keep the row's value.
    static const auto cLandOverrides = ThroughHoleLandOverrides<R>({{{"C"}, {&R::CrefGiven}},
                                                                    {{"D"}, {&R::DmaxGiven}},
                                                                    {{"J"}, {&R::JrefGiven}},
                                                                    {{"K"}, {&R::KrefGiven}},
                                                                    {{"X"}, {&R::XrefGiven}}});
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    // The row's verdict covers every column read above, and the base controller's result is
    // combined with it.
    return Row.Passed() && Result;
}

}  // namespace tessaly
