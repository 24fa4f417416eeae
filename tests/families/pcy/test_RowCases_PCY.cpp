#include <gtest/gtest.h>

#include "PCYRows.h"
#include "families/pcy/GeneratorController_PCY.h"

namespace tessaly {
namespace {

using test::TO92Row;
using test::TRowCase;

// The TO-92 with its middle lead on an arc 2.90..3.10 in radius, at a pitch of 2.54.
const TPackage& TO92ArcRow() {
    static const TPackage Row =
        test::ChangeRow(TO92Row(), {{"Pitch", "2.54"}, {"rmin", "2.90"}, {"rmax", "3.10"}});
    return Row;
}

class PCYRowCaseTest : public test::ThroughHoleHostTest, public ::testing::WithParamInterface<TRowCase> {};

// Catches a pair compared that the chain reads one bound at a time or not at all (a row refused
// that the family makes), a body drawn upside down, and a refusal that names the drawn diameter
// rather than the row's column.
TEST_P(PCYRowCaseTest, RowMakesItsFootprintOrNamesItsColumns) {
    ExpectRowCase<TGeneratorController_PCY>(GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, PCYRowCaseTest, ::testing::Values(
    // Without L2 the body stands 1.27 off the board and Amax 5.33 above that.
    TRowCase{.Label = "TO92", .Base = TO92Row, .Changes = {}, .Pads = 3, .Top = 6.6L, .Standoff = 1.27L},
    // L2 is read one bound at a time: the standoff L2min, the body's base L2max, each alone; turned
    // round, the body would stand otherwise than the row says.
    TRowCase{.Label = "L2OneBoundAtATime", .Base = TO92Row, .Changes = {{"L2min", "1"}, {"L2max", "2"}},
             .Pads = 3, .Top = 7.33L, .Standoff = 1.0L},
    TRowCase{.Label = "L2TurnedRound", .Base = TO92Row, .Changes = {{"L2min", "2"}, {"L2max", "1"}},
             .Made = false, .Says = {"Invalid range in fields L2min and L2max: the minimum 2"}},
    // Dmax sizes the body alone.
    TRowCase{.Label = "DminAboveDmaxIsRefused", .Base = TO92Row, .Changes = {{"Dmin", "6"}},
             .Made = false, .Says = {"Invalid range in fields Dmin and Dmax: the minimum 6"}},
    TRowCase{.Label = "StandoffAboveTheTop", .Base = TO92Row,
             .Changes = {{"L2min", "7"}, {"L2max", "7.5"}, {"MaxHeight", "5"}},
             .Made = false, .Says = {"upside down", "MaxHeight", "L2min"}},
    TRowCase{.Label = "Dmax0SaysWhy", .Base = TO92Row, .Changes = {{"Dmax", "0"}}, .Made = false,
             .Says = {"Invalid quantity 0 in field Dmax: a Dmax of 0 takes twice Smax, and the row gives no Smax"}},
    TRowCase{.Label = "ArcRadiusTurnedRound", .Base = TO92ArcRow, .Changes = {{"rmin", "3.10"}, {"rmax", "2.90"}},
             .Pads = 3, .Top = 6.6L, .Standoff = 1.27L},
    // The drill takes the means 0.465 and 0.415 and the half tolerances by root-sum-square:
    // 0.623 + 0.092 + 0.1 up to 0.9; the pads 1.5 across, narrowed along the 1.27 pitch to 1.0 and
    // widened to 2.0.
    TRowCase{.Label = "FlatLeadDrill", .Base = TO92Row, .Changes = {}, .Pads = 3, .Land = "1", .LandSize = 2.0L},
    // The 3D leads are Bmax wide and cmax thick: turned round, they would be drawn thinner.
    TRowCase{.Label = "LeadTurnedRound", .Base = TO92Row,
             .Changes = {{"Bmin", "0.53"}, {"Bmax", "0.40"}, {"cmin", "0.48"}, {"cmax", "0.35"}},
             .Made = false, .Says = {"Invalid range in fields Bmin and Bmax: the minimum 0.53"}},
    TRowCase{.Label = "ArcRadiusNeedsBothBounds", .Base = TO92Row, .Changes = {{"rmax", "3"}},
             .Made = false, .Says = {"rmax is given, so rmin is needed"}}),
    test::RowCaseName);
// clang-format on

}  // namespace
}  // namespace tessaly
