#include <gtest/gtest.h>

#include "CANRows.h"
#include "families/can/GeneratorController_CAN.h"

namespace tessaly {
namespace {

using test::TO39Row;
using test::TRowCase;

class CANRowCaseTest : public test::ThroughHoleHostTest, public ::testing::WithParamInterface<TRowCase> {};

// Catches a pair compared that the chain never reads or reads only where both bounds are not 0 (a
// row refused that the family makes), a refusal that names a derived value or a column the row did
// not give, and a tab drawn from a negative length.
TEST_P(CANRowCaseTest, RowMakesItsFootprintOrNamesItsColumns) {
    ExpectRowCase<TGeneratorController_CAN>(GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, CANRowCaseTest, ::testing::Values(
    // The flange 1.27 off the board, the can Amax 4.70 above it.
    TRowCase{.Label = "TO39", .Base = TO39Row, .Changes = {}, .Pads = 3, .Top = 5.97L, .Standoff = 1.27L},
    TRowCase{.Label = "LminIsNotRead", .Base = TO39Row, .Changes = {{"Lmin", "-1"}},
             .Pads = 3, .Top = 5.97L, .Standoff = 1.27L},
    // Dmax sizes the can alone, so D is compared: a bound of it below 0 is no size, a Dmin above
    // Dmax the pair turned round.
    TRowCase{.Label = "DminBelowZeroIsRefused", .Base = TO39Row, .Changes = {{"Dmin", "-1"}},
             .Made = false, .Says = {"Invalid quantity -1 in field Dmin: a length cannot be negative"}},
    TRowCase{.Label = "CanTurnedRound", .Base = TO39Row, .Changes = {{"Dmin", "9.40"}, {"Dmax", "8.51"}},
             .Made = false, .Says = {"Invalid range in fields Dmin and Dmax: the minimum 9.40"}},
    // Jmax 0 draws no tab: J is then no range, whatever Jmin.
    TRowCase{.Label = "Jmax0IsNoTab", .Base = TO39Row, .Changes = {{"Jmax", "0"}},
             .Pads = 3, .Top = 5.97L, .Standoff = 1.27L},
    TRowCase{.Label = "TabTurnedRound", .Base = TO39Row, .Changes = {{"Kmin", "1.14"}, {"Kmax", "0.74"}},
             .Made = false, .Says = {"Invalid range in fields Kmin and Kmax: the minimum 1.14"}},
    // D1 is averaged only where both bounds are not 0: else the upper body is 0.4 narrower.
    TRowCase{.Label = "D1min0IsNoUpperBody", .Base = TO39Row, .Changes = {{"D1min", "0"}, {"D1max", "-1"}},
             .Pads = 3, .Top = 5.97L, .Standoff = 1.27L},
    // The lead circle and the upper body are read only as their means; the tab's direction below 0
    // turns the other way (-45 is 315).
    TRowCase{.Label = "MeansTurnedRound", .Base = TO39Row,
             .Changes = {{"D1min", "8.51"}, {"D1max", "7.75"}, {"Cmin", "5.33"}, {"Cmax", "4.83"}},
             .Pads = 3, .Top = 5.97L, .Standoff = 1.27L},
    TRowCase{.Label = "TabDirectionBelow0", .Base = TO39Row, .Changes = {{"Alpha", "-45"}},
             .Pads = 3, .Top = 5.97L, .Standoff = 1.27L},
    TRowCase{.Label = "Dmax0SaysWhy", .Base = TO39Row, .Changes = {{"Dmax", "0"}}, .Removed = {"Dmin"},
             .Made = false, .Says = {"Invalid quantity 0 in field Dmax: the can diameter Dmax must be above 0"},
             .Unsaid = {"D1max", "-0.4"}},
    // The drill 0.8 comes from Bmax; the pad the row gave is what does not fit round it.
    TRowCase{.Label = "GivenPadTooSmallForTheDrill", .Base = TO39Row, .Changes = {{"X", "0.5"}},
             .Made = false, .Says = {"Invalid quantity 0.5 in field X: the drill must be smaller", "Bmax 0.53"},
             .Unsaid = {"field DrillSize"}},
    TRowCase{.Label = "TabOfANegativeLength", .Base = TO39Row, .Changes = {{"Kmax", "-1"}},
             .Made = false, .Says = {"Invalid quantity -1 in field Kmax: a length cannot be negative"}}),
    test::RowCaseName);
// clang-format on

}  // namespace
}  // namespace tessaly
