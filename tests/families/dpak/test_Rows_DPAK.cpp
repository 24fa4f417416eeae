// Package rows of the DPAK family and the footprints they must give, or the columns their
// refusals must name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/dpak/GeneratorController_DPAK.h"
#include "families/kits/dualrow/RowCaseTest.h"
#include "families/kits/quad/SameDrawing.h"

namespace tessaly {
namespace {

using test::Changed;
using test::Refused;
using test::TRowColumns;
using test::Written;

// A TO-252 (D-PAK): leads 1 and 3 and the tab 4, the middle lead trimmed; the body on the board,
// 2.39 high.
TRowColumns Base() {
    return {{"DensityLevel", "N"}, {"PinCount", "4"}, {"TabNumber", "4"}, {"TrimmedPins", "2"},
            {"Pitch", "2.29"},     {"Hmin", "9.40"},  {"Hmax", "10.41"},  {"Bmin", "0.64"},
            {"Bmax", "0.89"},      {"Lmin", "1.40"},  {"Lmax", "1.78"},   {"Dmin", "5.97"},
            {"Dmax", "6.22"},      {"Emin", "6.35"},  {"Emax", "6.73"},   {"L2min", "5.21"},
            {"L2max", "5.71"},     {"B2min", "4.95"}, {"B2max", "5.46"},  {"L3min", "0.89"},
            {"L3max", "1.27"},     {"Amax", "2.39"},  {"A1min", "0"}};
}

using TRowCase = test::TTableRow;

class DPAKRowTest : public test::TRowTableTest {};

// Catches the second tab length compared beside a tab length that makes it unread, the tab length
// not compared where the chain takes it as a range, and the parts of a tab length not compared
// where they make it.
TEST_P(DPAKRowTest, RowGivesItsFootprintOrNamesItsColumns) {
    const TRowCase& Case = GetParam();
    test::ExpectRow(Write<TGeneratorController_DPAK>(Changed(Base(), Case.Changes)), Case.Expected, {});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, DPAKRowTest,
    ::testing::Values(
        TRowCase{"AsItIs", {}, Written(3).WithBody(0, 2.39L)},
        TRowCase{
            "SecondTabLengthTurnedRoundBesideTheTabLength", {{"L4min", "1.1"}, {"L4max", "0.9"}}, Written(3)},
        TRowCase{"SecondTabLengthNegativeBesideTheTabLength", {{"L4min", "-1"}, {"L4max", "1"}}, Written(3)},
        TRowCase{"TabLengthFromItsParts",
                 {{"L2min", ""}, {"L2max", ""}, {"L4min", "4.3"}, {"L4max", "4.5"}},
                 Written(3)},
        TRowCase{"TabLengthOfNothingBesideItsParts",
                 {{"L2max", "0"}, {"L4min", "0.9"}, {"L4max", "1.1"}},
                 Written(3)},
        // The tab length takes the second tab length's mean and tolerance by root sum of squares, and
        // the overhang's besides; the body's edge takes L3min on its own.
        TRowCase{"TabPartTurnedRound",
                 {{"L2min", ""}, {"L2max", ""}, {"L4min", "4.5"}, {"L4max", "4.3"}},
                 Written(3)},
        TRowCase{
            "OverhangTurnedRoundInTheTabLength",
            {{"L2min", ""},
             {"L2max", ""},
             {"L3min", "1.27"},
             {"L3max", "0.89"},
             {"L4min", "4.3"},
             {"L4max", "4.5"}},
            Refused({"Error: Invalid range in fields L3min and L3max: the minimum 1.27 is above the maximum "
                     "0.89"})},
        TRowCase{
            "TabLengthTurnedRound",
            {{"L2min", "5.71"}, {"L2max", "5.21"}},
            Refused({"Error: Invalid range in fields L2min and L2max: the minimum 5.71 is above the maximum "
                     "5.21"})},
        // Without the parts, the tab is drawn from the range as it stands.
        TRowCase{
            "TabLengthOfNothingWithoutItsParts",
            {{"L2max", "0"}},
            Refused({"Error: Invalid range in fields L2min and L2max: the minimum 5.21 is above the maximum "
                     "0"})},
        // Lead and tab lands that meet name the spans and lengths that placed them.
        TRowCase{"LeadSpanOfNothing",
                 {{"Hmin", "0"}},
                 Refused({NOT_DRAWN(
                     "DPAK229P520X239-3N",
                     "its lands \"1\" and \"4\" overlap on the top layer (columns Pitch, Hmin, Hmax, "
                     "Lmin, Lmax, L2min, L2max, Bmin, Bmax, B2min, B2max)")})},
        TRowCase{
            "TabWidthTurnedRound",
            {{"B2min", "5.46"}, {"B2max", "4.95"}},
            Refused({"Error: Invalid range in fields B2min and B2max: the minimum 5.46 is above the maximum "
                     "4.95"})},
        // The body placed by the row past the courtyard drawn round the pads.
        TRowCase{"BodyPlacedFarFromTheTab",
                 {{"A", "6.7"}, {"B", "6.2"}, {"AX", "20"}},
                 Written(3, "its 3D body and its assembly outline reach 15.550 mm past its courtyard")},
        TRowCase{"GivenBracketWithoutArms",
                 {{"R1", "6.7"}, {"R2", "0"}},
                 Written(3,
                         "was drawn, but its silkscreen outline leaves out lines of no length: field \"R2\" "
                         "is 0")},
        // The bracket keeps its clearance from the tab pad, which leaves its arms no room.
        TRowCase{"BodyEdgeOnTheTab",
                 {{"L3min", "0"}},
                 Written(3, "was drawn, but there was no room for its silkscreen outline (columns")},
        TRowCase{"OverhangLongerThanTheBody",
                 {{"L3min", "10"}, {"L3max", "10.4"}},
                 Written(3, "its 3D body and its assembly outline reach")}),
    test::TableRowName);

// Catches a pair the chain reads only as its mean and a root sum of squares refused, or drawn
// otherwise, turned round: the second tab length where the tab length is made of its parts.
TEST_F(DPAKRowTest, SecondTabLengthMakesOneFootprintEitherWayRound) {
    const TRowColumns Parts =
        Changed(Base(), {{"L2min", ""}, {"L2max", ""}, {"L4min", "4.3"}, {"L4max", "4.5"}});
    const test::TRowOutcome AsGiven = Write<TGeneratorController_DPAK>(Parts);
    const test::TRowOutcome TurnedRound =
        Write<TGeneratorController_DPAK>(Changed(Parts, {{"L4min", "4.5"}, {"L4max", "4.3"}}));
    ASSERT_TRUE(AsGiven.Written && TurnedRound.Written) << ::testing::PrintToString(TurnedRound.Messages);
    test::ExpectSameDrawing(TurnedRound.Drawing, AsGiven.Drawing);
}

}  // namespace
}  // namespace tessaly
