#include <gtest/gtest.h>

#include "DIPRows.h"
#include "families/dip/GeneratorController_DIP.h"

namespace tessaly {
namespace {

using test::PDIP8Row;
using test::TRowCase;

class DIPRowCaseTest : public test::ThroughHoleHostTest, public ::testing::WithParamInterface<TRowCase> {};

// Catches a pair compared that the chain reads one bound at a time or not at all (a row refused
// that the family makes), a body drawn turned over or upside down, and a refusal that names a
// column the row did not give: each row gives the footprint it must, or its refusal names the
// row's own columns.
TEST_P(DIPRowCaseTest, RowMakesItsFootprintOrNamesItsColumns) {
    ExpectRowCase<TGeneratorController_DIP>(GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, DIPRowCaseTest, ::testing::Values(
    // From A1min 0.38 to Amax 5.33; the body 7.10 wide about the rows' middle.
    TRowCase{.Label = "PDIP8", .Base = PDIP8Row, .Changes = {},
             .Pads = 8, .Top = 5.33L, .Standoff = 0.38L, .Right = 3.55L},
    // Dmax sizes the body's length alone: a Dmin above it is the pair turned round.
    TRowCase{.Label = "DminAboveDmaxIsRefused", .Base = PDIP8Row, .Changes = {{"Dmin", "10.5"}},
             .Made = false, .Says = {"Invalid range in fields Dmin and Dmax: the minimum 10.5"}},
    // cmin is read alone: the bent leads at the sides leave the body 7.62 - 2 x 0.36 = 6.90 wide.
    TRowCase{.Label = "cminSetsTheBodyWithinTheLeads", .Base = PDIP8Row, .Changes = {{"cmin", "0.36"}, {"cmax", "0.40"}},
             .Pads = 8, .Top = 5.33L, .Standoff = 0.38L, .Right = 3.45L},
    TRowCase{.Label = "cminAbovecmaxIsRefused", .Base = PDIP8Row, .Changes = {{"cmin", "0.36"}, {"cmax", "0.20"}},
             .Made = false, .Says = {"Invalid range in fields cmin and cmax"}},
    // Peg leads (the rows 7.62 apart within a body 8 wide): the drill reads cmax alone, and cmin only
    // as whether it equals cmax: trunc(sqrt(0.56^2 + 0.36^2)) = 0.6, the peg pad 1.0.
    TRowCase{.Label = "PegDrillFromcmax", .Base = PDIP8Row,
             .Changes = {{"Emin", "8"}, {"Emax", "8.2"}, {"cmin", "0.20"}, {"cmax", "0.36"}},
             .Pads = 8, .Land = "1", .LandSize = 1.0L},
    // Turned round, the peg would be drilled for a thinner lead than the row says it can be.
    TRowCase{.Label = "PegThicknessTurnedRound", .Base = PDIP8Row,
             .Changes = {{"Emin", "8"}, {"Emax", "8.2"}, {"cmin", "0.36"}, {"cmax", "0.20"}},
             .Made = false, .Says = {"Invalid range in fields cmin and cmax: the minimum 0.36"}},
    TRowCase{.Label = "RowsNotApart", .Base = PDIP8Row, .Changes = {{"RowSpacing", "0"}},
             .Made = false, .Says = {"Invalid quantity 0 in field RowSpacing: the distance between the pad rows"}},
    TRowCase{.Label = "HeightBelowTheStandoff", .Base = PDIP8Row, .Changes = {{"Amax", "0"}},
             .Made = false, .Says = {"upside down", "Amax", "A1min"}},
    TRowCase{.Label = "BodyOfANegativeWidth", .Base = PDIP8Row, .Changes = {{"Emax", "-1"}},
             .Made = false, .Says = {"Invalid quantity -1 in field Emax: a length cannot be negative"}}),
    test::RowCaseName);
// clang-format on

}  // namespace
}  // namespace tessaly
