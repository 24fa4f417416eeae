#include <gtest/gtest.h>

#include "SIPRows.h"
#include "families/sip/GeneratorController_SIP.h"

namespace tessaly {
namespace {

using test::SIP9Row;
using test::TRowCase;

// The SIP-9 with a mounting hole 3.5..3.7 across, 2.7..3.0 below its top.
const TPackage& SIP9HoleRow() {
    static const TPackage Row =
        test::ChangeRow(SIP9Row(), {{"Pmin", "3.5"}, {"Pmax", "3.7"}, {"Qmin", "2.7"}, {"Qmax", "3.0"}});
    return Row;
}

class SIPRowCaseTest : public test::ThroughHoleHostTest, public ::testing::WithParamInterface<TRowCase> {};

// Catches a pair compared that the chain reads one bound at a time or not at all (a row refused
// that the family makes), a height taken from the package where the row gives it, a body drawn
// upside down or of no size, and a refusal that names a column the row did not give.
TEST_P(SIPRowCaseTest, RowMakesItsFootprintOrNamesItsColumns) {
    ExpectRowCase<TGeneratorController_SIP>(GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, SIPRowCaseTest, ::testing::Values(
    // From L1min 0.51 to Amax 6.10; the front face at H2's mean 1.24.
    TRowCase{.Label = "SIP9", .Base = SIP9Row, .Changes = {},
             .Pads = 9, .Top = 6.1L, .Standoff = 0.51L, .Right = 1.24L},
    // The standoff is L1min alone: turned round, the body would stand higher than the row says.
    TRowCase{.Label = "L1TurnedRound", .Base = SIP9Row, .Changes = {{"L1min", "1.02"}, {"L1max", "0.51"}},
             .Made = false, .Says = {"Invalid range in fields L1min and L1max: the minimum 1.02"}},
    // A given height replaces Amax: the standoff 7.0 stands below it.
    TRowCase{.Label = "MaxHeightAboveTheStandoff", .Base = SIP9Row,
             .Changes = {{"L1min", "7.0"}, {"L1max", "7.5"}, {"MaxHeight", "12.0"}},
             .Pads = 9, .Top = 12.0L, .Standoff = 7.0L},
    // H2max 0 is no lead row: the leads go to the body's middle, 2.49 / 2 on 0.05.
    TRowCase{.Label = "H2max0PlacesTheRowInTheBody", .Base = SIP9Row, .Changes = {{"H2max", "0"}},
             .Pads = 9, .Top = 6.1L, .Standoff = 0.51L, .Right = 1.25L},
    TRowCase{.Label = "StandoffAboveTheHeight", .Base = SIP9Row, .Changes = {{"L1min", "7.0"}, {"L1max", "7.5"}},
             .Made = false, .Says = {"upside down", "(columns Amax, L1min"}},
    // The hole's diameter and depth, and the shoulder, are read only as their means.
    TRowCase{.Label = "HoleAndShoulderTurnedRound", .Base = SIP9HoleRow,
             .Changes = {{"Pmin", "3.7"}, {"Pmax", "3.5"}, {"Qmin", "3.0"}, {"Qmax", "2.7"},
                         {"B1min", "0.6"}, {"B1max", "0.5"}},
             .Pads = 9, .Top = 6.1L, .Standoff = 0.51L, .Right = 1.24L},
    TRowCase{.Label = "HoleMeanWithABoundBelow0", .Base = SIP9HoleRow, .Changes = {{"Pmin", "-1"}},
             .Made = false, .Says = {"Invalid quantity -1 in field Pmin: a length cannot be negative"}},
    // cmax below 0.01 drills a round lead, 0.56 + 0.3 up to 0.9, whatever cmin; the pad adds 0.6 for
    // the cross-section 0.485 x 0.2275, the means of B and of c.
    TRowCase{.Label = "RoundDrillBesideAThickerMinimum", .Base = SIP9Row,
             .Changes = {{"cmin", "0.45"}, {"cmax", "0.005"}}, .Pads = 9, .Land = "1", .LandSize = 1.5L},
    // Placed by N: its mean 0.5 and half the mean thickness 0.125, 0.625 on 0.01.
    TRowCase{.Label = "RowFromNTurnedRound", .Base = SIP9Row, .Changes = {{"Nmin", "0.6"}, {"Nmax", "0.4"}},
             .Removed = {"H2min", "H2max"}, .Pads = 9, .Right = 0.63L},
    // A body 2.0 long bored by a hole 3.6 across.
    TRowCase{.Label = "HoleWiderThanTheBody", .Base = SIP9HoleRow, .Changes = {{"Emin", "1.9"}, {"Emax", "2.0"}},
             .Made = false, .Says = {"narrower than its mounting hole", "Emax", "Pmax"}},
    TRowCase{.Label = "BodyOfNoThickness", .Base = SIP9Row, .Changes = {{"Hmin", "0"}, {"Hmax", "0"}},
             .Made = false, .Says = {"no area", "Hmax"}},
    TRowCase{.Label = "ShoulderNeedsBothBounds", .Base = SIP9Row, .Changes = {{"B1max", "0.5"}},
             .Made = false, .Says = {"B1max is given, so B1min is needed"}}),
    test::RowCaseName);
// clang-format on

}  // namespace
}  // namespace tessaly
