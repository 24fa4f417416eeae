// Package rows of the SOT23 family and the footprints they must give, or the columns their
// refusals must name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/kits/dualrow/RowCaseTest.h"
#include "families/sot23/GeneratorController_SOT23.h"

namespace tessaly {
namespace {

using test::Changed;
using test::Refused;
using test::TRowColumns;
using test::Written;

// A 3-lead SOT23: its pads trimmed to the 1.4 wide body, the body from 0.01 to 1.12.
TRowColumns Base() {
    return {{"DensityLevel", "N"}, {"PinCount", "3"}, {"Pitch", "0.95"}, {"Pitch1", "1.90"},
            {"Emin", "2.10"},      {"Emax", "2.64"},  {"Lmin", "0.30"},  {"Lmax", "0.60"},
            {"Bmin", "0.30"},      {"Bmax", "0.50"},  {"E1min", "1.20"}, {"E1max", "1.40"},
            {"Dmin", "2.80"},      {"Dmax", "3.04"},  {"Amax", "1.12"},  {"A1min", "0.01"},
            {"PinOrder", "1,2,3"}};
}

const std::vector<std::string> cUsual = {"Warning: Pads are trimmed to prevent from extending under body"};

using TRowCase = test::TTableRow;

class SOT23RowTest : public test::TRowTableTest {};

// Catches a body width or length taken turned round, which its maximum alone sizes, a body drawn
// upside down, and a refusal that names other columns than the row's.
TEST_P(SOT23RowTest, RowGivesItsFootprintOrNamesItsColumns) {
    const TRowCase& Case = GetParam();
    test::ExpectRow(Write<TGeneratorController_SOT23>(Changed(Base(), Case.Changes)), Case.Expected, cUsual);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SOT23RowTest,
    ::testing::Values(
        TRowCase{"AsItIs", {}, Written(3).WithBody(0.01L, 1.12L)},
        TRowCase{"BodyWidthMinimumAboveMaximum",
                 {{"E1min", "1.50"}, {"E1max", "1.40"}},
                 Refused({"Error: Invalid range in fields E1min and E1max: the minimum 1.50 is above the "
                          "maximum 1.40"})},
        TRowCase{"BodyLengthTurnedRound",
                 {{"Dmin", "3.04"}, {"Dmax", "2.80"}},
                 Refused({"Error: Invalid range in fields Dmin and Dmax: the minimum 3.04 is above the "
                          "maximum 2.80"})},
        TRowCase{"BodyWidthNegative",
                 {{"E1max", "-1"}},
                 Refused({"Error: Invalid quantity -1 in field E1max: a length cannot be negative"})},
        TRowCase{
            "LeadSpanTurnedRound",
            {{"Emin", "2.64"}, {"Emax", "2.10"}},
            Refused({"Error: Invalid range in fields Emin and Emax: the minimum 2.64 is above the maximum "
                     "2.10"})},
        TRowCase{"HeightBelowTheStandoff",
                 {{"Amax", "0"}},
                 Refused({NOT_DRAWN("SOT95P237X0-3N",
                                    "its 3D body would stand upside down: its standoff height 0.01 "
                                    "is above its overall height 0.00 (columns Amax, A1min)")})},
        // A row that gives no height has a body that lies flat.
        TRowCase{"NoHeight", {{"Amax", "0"}, {"A1min", "0"}}, Written(3).WithBody(0, 0)}),
    test::TableRowName);

}  // namespace
}  // namespace tessaly
