#include <gtest/gtest.h>

#include "CANFMRows.h"
#include "families/canfm/GeneratorController_CANFM.h"

namespace tessaly {
namespace {

using test::TO3Row;
using test::TRowCase;

class CANFMRowCaseTest : public test::ThroughHoleHostTest, public ::testing::WithParamInterface<TRowCase> {};

// Catches a pair compared that the chain never reads (a row refused that the family makes), a can
// drawn with no radius, and a refusal that names a derived radius the row did not give.
TEST_P(CANFMRowCaseTest, RowMakesItsFootprintOrNamesItsColumns) {
    ExpectRowCase<TGeneratorController_CANFM>(GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, CANFMRowCaseTest, ::testing::Values(
    // The can up to Amax 8.51 on 0.05; two leads and two mounting holes.
    TRowCase{.Label = "TO3", .Base = TO3Row, .Changes = {}, .Pads = 4, .Top = 8.55L},
    TRowCase{.Label = "DminD1minAndEminAreNotRead", .Base = TO3Row,
             .Changes = {{"Dmin", "-1"}, {"D1min", "30"}, {"Emin", "-1"}}, .Pads = 4, .Top = 8.55L},
    TRowCase{.Label = "CanOfNoDiameter", .Base = TO3Row, .Changes = {{"D1max", "0"}},
             .Made = false, .Says = {"no radius", "D1max"}},
    TRowCase{.Label = "Dmax0IsNamedAsGiven", .Base = TO3Row, .Changes = {{"Dmax", "0"}},
             .Made = false, .Says = {"Invalid quantity 0 in field Dmax"}, .Unsaid = {"field R3"}},
    TRowCase{.Label = "Emax0IsNamedAsGiven", .Base = TO3Row, .Changes = {{"Emax", "0"}},
             .Made = false, .Says = {"Invalid quantity 0 in field Emax"}, .Unsaid = {"field R "}},
    // The holes' circles drawn from P, 0 across.
    TRowCase{.Label = "HolesOfNoDiameter", .Base = TO3Row, .Changes = {{"P", "0"}},
             .Made = false, .Says = {"Invalid quantity 0 in field P"}},
    TRowCase{.Label = "HoleDistanceTurnedRound", .Base = TO3Row, .Changes = {{"Qmin", "30.40"}, {"Qmax", "29.90"}},
             .Made = false, .Says = {"Invalid range in fields Qmin and Qmax"}}),
    test::RowCaseName);
// clang-format on

}  // namespace
}  // namespace tessaly
