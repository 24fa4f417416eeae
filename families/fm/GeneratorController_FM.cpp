#include "families/fm/GeneratorController_FM.h"

#include <span>
#include <vector>

#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"
#include "families/kits/throughhole/ThroughHoleColumns.h"

namespace tessaly {

namespace {

// The first column whose value above 0 makes the package one of two rows, or one lying flat;
// empty when none does.
std::string_view DualRowCue(const TBatchRow& Row) {
    return FirstPositive(Row, {"H3min", "H3max", "H4min", "H4max", "N4min", "N4max", "Y4min", "Y4max",
                               "O1min", "O1max", "O2min", "O2max", "Q2min", "Q2max", "C1", "C2"});
}

std::string_view FlatCue(const TBatchRow& Row) {
    return FirstPositive(Row, {"DrillSizeP", "Q1min", "Q1max", "Q2min", "Q2max"});
}

TFMPackageType KindOf(std::string_view DualCue) {
    return DualCue.empty() ? eFlangeMount : eFlangeMount_DualRow;
}

TFMOrientation OrientationOf(std::string_view FlatCueColumn) {
    return FlatCueColumn.empty() ? eVertical : eHorizontal;
}

}  // namespace

TFMPackageType FMPackageKind(const TBatchRow& Row) { return KindOf(DualRowCue(Row)); }

TFMOrientation FMOrientation(const TBatchRow& Row) { return OrientationOf(FlatCue(Row)); }

TGeneratorType TGeneratorController_FM::GetGeneratorType() const { return eGeneratorType_FM; }

void TGeneratorController_FM::CreateGenerator() {
    FGenerator = std::make_unique<TFootprintGenerator_FM>("FM", host::HostRef<host::IExternalForm>{}, nullptr,
                                                          false, eStoreMode_Batch);
}

bool TGeneratorController_FM::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                       const TPackage& APackage) {
    const bool Result = TGeneratorController::FillGeneratorFromPackage(AMessageManager, APackage);
    TFootprintGenerator_FM& Generator = FMGenerator();
    TFMPackageDefinition& Pkg = *Generator.PackageDef();
    TFMFootprintDefinition& Fp = *Generator.FootprintDef();
    TBatchRow Row(APackage, AMessageManager);

    // What makes a column needed, read once: the cues of two rows and of a flat package.
    const std::string_view DualCue = DualRowCue(Row), FlatCueColumn = FlatCue(Row);
    Fp.PackageType = KindOf(DualCue);
    Fp.Orientation = OrientationOf(FlatCueColumn);
    const bool Dual = Fp.PackageType == eFlangeMount_DualRow;
    const bool Flat = Fp.Orientation == eHorizontal;
    const bool Standing = !Flat;
    const bool WideTab = Row.AllExist({"Emax", "B2max"}) && PeekNumber(Row, "Emax") > 0 &&
                         PeekNumber(Row, "B2max") > 0 && PeekNumber(Row, "Emax") < PeekNumber(Row, "B2max");

    // What makes the body's lengths, the tab and the heights unnecessary.
    const bool TabGiven = Row.AnyExists({"L2min", "L2max", "L2"});
    const bool TabFromLengths = Row.AnyExists({"Dmin", "Dmax"}) && Row.AnyExists({"D1min", "D1max"});
    const bool TabNeeded = !Row.Exists("L2") && !TabFromLengths;
    const bool HeightFromHole = Row.AllExist({"Qmax", "Omax"});
    // A standing package's standoff and height: given (StandoffHeight, MaxHeight), from its leads
    // below the body (L1min, L1max), or, on two rows, from the second row's distance to the hole and
    // the hole's to the tab's end (O2min and Qmin with the body's length; O2max and Qmax). Without
    // any, the row is refused once, naming the leads' column and what could stand in for it.
    static constexpr TStandIn cStandoff[] = {{{"StandoffHeight"}}};
    static constexpr TStandIn cStandoffOfTwoRows[] = {
        {{"StandoffHeight"}}, {{"O2min", "Qmin", "Dmax"}}, {{"O2min", "Qmin", "D1max", "L2max"}}};
    static constexpr TStandIn cHeight[] = {{{"MaxHeight"}}};
    static constexpr TStandIn cHeightOfTwoRows[] = {{{"MaxHeight"}}, {{"O2max", "Qmax"}}};
    // The body's share of a standing package's height: its length, or the hole's height over the
    // tab, or the body without the tab and the tab.
    static constexpr TStandIn cBodyHeight[] = {{{"MaxHeight"}}, {{"Omax", "Qmax"}}, {{"D1max", "L2max"}}};
    static constexpr TStandIn cBodyHeightOfTwoRows[] = {
        {{"MaxHeight"}}, {{"O2max", "Qmax"}}, {{"Omax", "Qmax"}}, {{"D1max", "L2max"}}};
    const bool HoleMeasured = !WideTab && Row.AnyExists({"Pmax", "Pmin"});
    const bool SecondRowHeights = Standing && Dual;
    const bool FirstRowPlaced = Row.AnyExists({"C", "N2min", "N2max", "Y2min", "Y2max", "Nmin", "Nmax"});
    const bool SecondRowPlaced =
        Row.AnyExists({"C1", "C2", "H3min", "H3max", "N4min", "N4max", "Y4min", "Y4max"});
    const bool PadsGiven = Row.AllExist({"X", "Y", "DrillSize"});
    // A mounting hole's diameter or distance, given, makes a column needed too.
    const std::string_view HoleDiameter = FirstGiven(Row, {"Pmin", "Pmax"});
    const std::string_view HoleDistance = FirstGiven(Row, {"Qmin", "Qmax"});
    // The hole's distance: for its diameter, or for a flat package's lead row; each named where it
    // is the only reason.
    const bool QForFlat = Flat && !Row.Exists("Q");
    const std::string_view QNeededFor = HoleMeasured ? HoleDiameter
                                        : QForFlat   ? FlatCueColumn
                                                     : std::string_view{};
    // The body's thickness, needed anyway without C, or for the outline of a standing package;
    // else for a flat package's height.
    const bool HmaxAnyway = !Row.Exists("C") || (Standing && !Row.AllExist({"A", "R1"}));

    // The body's length gives the tab's where the row gives no tab; otherwise a standing package's
    // height needs it, or what stands in for it.
    const bool DmaxRequired = !TabGiven && !(Standing && Row.AllExist({"A", "R1"}) &&
                                             (Row.Exists("MaxHeight") || Dual || HeightFromHole));
    using TStandIns = std::span<const TStandIn>;
    const TStandIns DmaxStandIns = DmaxRequired || !Standing ? TStandIns{}
                                   : Dual                    ? TStandIns(cBodyHeightOfTwoRows)
                                                             : TStandIns(cBodyHeight);

    Pkg.L1maxGiven = Row.Exists("L1max");
    ReadColumns(
        Row, Pkg,
        {{"Emin", false},
         {"Emax", !Row.AllExist({"B", "R2"})},
         {"Dmin", !TabGiven},
         {"Dmax", DmaxRequired || Standing, false, {}, {}, DmaxStandIns},
         {"D1min", !TabGiven},
         // The tab is the body's length less this one's, whatever else the row gives.
         {"D1max", !TabGiven},
         {"L1min", Standing, false, {}, {}, Dual ? TStandIns(cStandoffOfTwoRows) : TStandIns(cStandoff)},
         {"L1max", Standing, false, {}, {}, Dual ? TStandIns(cHeightOfTwoRows) : TStandIns(cHeight)},
         {"L2min", TabNeeded, true},
         {"L2max", TabNeeded},
         {"Pmin", !HoleDistance.empty(), true, HoleDistance},
         {"Pmax", !HoleDistance.empty(), false, HoleDistance},
         {"Qmin", QForFlat || HoleMeasured, true, QNeededFor},
         {"Qmax", QForFlat || HoleMeasured, false, QNeededFor},
         {"Bmin", !PadsGiven, true},
         {"Bmax", !PadsGiven},
         {"B1min", false, true},
         {"B1max", false},
         {"B2min", false, true},
         {"B2max", false},
         {"Hmin", false},
         {"Hmax", HmaxAnyway || (Flat && !Row.Exists("MaxHeight")), false,
          HmaxAnyway ? std::string_view{} : FlatCueColumn},
         {"H1min", !Row.Exists("H1")},
         {"H1max", !Row.Exists("H1")},
         {"H2min", !FirstRowPlaced, true},
         {"H2max", !FirstRowPlaced},
         {"N2min", false, true},
         {"N2max", false},
         {"Y2min", false, true},
         {"Y2max", false},
         {"H3min", false, true},
         {"H3max", false},
         {"H4min", SecondRowHeights && !SecondRowPlaced, true, DualCue},
         {"H4max", SecondRowHeights && !SecondRowPlaced, false, DualCue},
         {"N4min", false, true},
         {"N4max", false},
         {"Y4min", false, true},
         {"Y4max", false},
         {"Nmin", false, true},
         {"Nmax", false},
         {"Omin", false},
         {"Omax", false},
         {"O1min", false},
         {"O1max", false},
         {"O2min", false},
         {"O2max", false},
         {"cmin", false, true},
         {"cmax", false},
         {"Q1min", Flat && !Row.Exists("C"), false, FlatCueColumn},
         {"Q1max", Flat && !Row.Exists("C"), false, FlatCueColumn},
         {"Q2min", Flat && Dual && !Row.Exists("C1") && !Row.Exists("C2"), false, FlatCueColumn, DualCue},
         {"Q2max", Flat && Dual && !Row.Exists("C1") && !Row.Exists("C2"), false, FlatCueColumn, DualCue},
         {"AbsentPins", true},
         {"PinCount", true},
         {"Pitch", true},
         {"Pitch1", true}});

    Generator.AdoptPackageValues();

    using R = TFMFootprintDefinition;
    static const auto cLandOverrides =
        HeightAndDrillOverrides<R>({{{"Y"}, {&R::YrefGiven}},
                                    {{"L2"}, {&R::L2refGiven}},
                                    {{"DrillSizeP"}, {&R::DrillSizePGiven}},
                                    {{"P", "Q"}, {&R::PrefGiven, &R::QrefGiven}},
                                    {{"C1"}, {&R::C1refGiven}},
                                    {{"C2"}, {&R::C2refGiven}}});
    ReadLandOverrides(Row, Pkg, Fp, cLandOverrides);
    // A second row's distance is measured against the first's.
    if (Row.Exists("C") || Fp.C1refGiven || Fp.C2refGiven) {
        Fp.CrefGiven = true;
        ReadNeededColumn(Row, Fp, "C", Fp.C1refGiven ? "C1" : "C2");
    }
    static const auto cOutlineOverrides = WithOutlineOverrides<R>({{{"X"}, {&R::XrefGiven}}});
    ReadLandOverrides(Row, Pkg, Fp, cOutlineOverrides);
    if (Row.Exists("H1")) {
        Fp.H1refGiven = true;
        // The tab is part of the body's thickness.
        if (Row.Read(Fp, "H1") && Fp.AssemblyGiven && Fp.H1ref > Fp.Aref)
            Row.Refuse("Illegal value " + Quoted(FloatToStr(Fp.H1ref)) +
                       " in field \"H1\" (value should be less than in field \"A\")");
    }
    static const auto cTabOverrides = std::vector<TLandOverride<R>>{{{"B2"}, {&R::B2refGiven}}};
    ReadLandOverrides(Row, Pkg, Fp, cTabOverrides);
    return Row.Passed() && Result;
}

}  // namespace tessaly
