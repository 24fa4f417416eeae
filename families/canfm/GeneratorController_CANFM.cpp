/*
 * Fills a CAN-FM generator from one package row. The base controller fills first. The pin count
 * peeked from the row picks the arrangement, and the arrangement decides which columns are
 * required. The package columns are read next, then the pin order. The generator then adopts the
 * package values, and last the row's land values replace their calculations. False when the base
 * fill, the pin order or any column fails.
 */
#include "families/canfm/GeneratorController_CANFM.h"

#include <vector>

#include "families/kits/throughhole/ThroughHoleColumns.h"
#include "families/kits/throughhole/ThroughHoleLands.h"

namespace tessaly {

TGeneratorType TGeneratorController_CANFM::GetGeneratorType() const { return eGeneratorType_CANFM; }

void TGeneratorController_CANFM::CreateGenerator() {
    // Prefix "CAN-FM", no painter or painter component, no frames, batch storage.
    FGenerator = std::make_unique<TFootprintGenerator_CANFM>("CAN-FM", host::HostRef<host::IExternalForm>{},
                                                             nullptr, false, eStoreMode_Batch);
}

bool TGeneratorController_CANFM::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                          const TPackage& APackage) {
    const bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TFootprintGenerator_CANFM& Generator = CANFMGenerator();
    TCANFMPackageDefinition& Pkg = *Generator.PackageDef();
    TCANFMFootprintDefinition& Fp = *Generator.FootprintDef();
    TBatchRow Row(APackage, AMessageManager);

    const int32_t PinCount = PeekInteger(Row, "PinCount");
    // Set even for a count out of range: 0 gives the two-pin type, 99 the circle. Known then
    // clears both Circle and TwoLeads, so that type asks for no columns of its own.
    Fp.PackageType = PinCount > 2 ? eCANFM_3PlusPin : eCANFM_2Pin;
    // A count the family draws sets the arrangement. One not given, or none it draws, sets none: its
    // own refusal says so, and the columns of either arrangement are not asked for.
    const bool Known = PinCount >= cMinCANFMPinCount && PinCount <= cMaxThroughHolePinCount;
    const bool Circle = Known && Fp.PackageType == eCANFM_3PlusPin;
    const bool TwoLeads = Known && Fp.PackageType == eCANFM_2Pin;
    // The flange's ends and middle: each from its length or its radius, either given.
    static constexpr TStandIn cEndRadius[] = {{{"R3max"}}, {{"R3"}}}, cMiddleRadius[] = {{{"Rmax"}}, {{"R"}}};
    // Each entry names a column and whether the row must give it. For example, a two-lead row that
    // gives S needs Pitch but neither Smin/Smax, Cmin/Cmax nor Alpha. Bmax is spared only when
    // both X and DrillSize are present.
    ReadColumns(Row, Pkg,
                {{"Amax", !Row.Exists("MaxHeight")},
                 {"A1max", true},
                 {"Bmax", !Row.AllExist({"X", "DrillSize"})},
                 {"Cmin", Circle && !Row.Exists("C")},
                 {"Cmax", Circle && !Row.Exists("C")},
                 {"Dmin", false},
                 {"Dmax", true, false, {}, {}, cEndRadius},
                 {"D1min", false},
                 {"D1max", true},
                 {"Alpha", Circle},
                 {"Emin", false},
                 {"Emax", true, false, {}, {}, cMiddleRadius},
                 {"Rmin", false},
                 {"Rmax", false},
                 {"R3min", false},
                 {"R3max", false},
                 {"Pmin", !Row.Exists("P")},
                 {"Pmax", !Row.Exists("P")},
                 {"Qmin", !Row.Exists("Q")},
                 {"Qmax", !Row.Exists("Q")},
                 {"Smin", TwoLeads && !Row.Exists("S")},
                 {"Smax", TwoLeads && !Row.Exists("S")},
                 {"Lmin", false},
                 {"Lmax", false},
                 {"Pitch", TwoLeads},
                 {"AbsentPins", true},
                 {"PinCount", true}});

    // The order is checked against the PinCount just read, so it must follow ReadColumns. A
    // failure returns at once, skipping the adoption and the land values.
    if (!ReadPinOrder(Row, Fp, Pkg.PinCount)) return false;
    // Must come after the columns and the pin order, whose absent pins and height it copies.
    Generator.AdoptPackageValues();

    using R = TCANFMFootprintDefinition;
    // Built once: each land column with the Given flag its read sets.
    static const auto cLandOverrides = ThroughHoleLandOverrides<R>({{{"DrillSizeP"}, {&R::DrillSizePGiven}},
                                                                    {{"C"}, {&R::CrefGiven}},
                                                                    {{"Q"}, {&R::QrefGiven}},
                                                                    {{"P"}, {&R::PrefGiven}},
                                                                    {{"P1"}, {&R::P1refGiven}},
                                                                    {{"R"}, {&R::RrefGiven}},
                                                                    {{"R3"}, {&R::R3refGiven}},
                                                                    {{"S"}, {&R::SrefGiven}},
                                                                    {{"X"}, {&R::XrefGiven}}});
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    // Both must hold. The base result was taken first, so its failure still lets every bad column
    // of the row be reported.
    return Row.Passed() && Result;
}

}  // namespace tessaly
