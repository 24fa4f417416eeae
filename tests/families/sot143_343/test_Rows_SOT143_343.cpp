// Package rows of the SOT143_343 family and the footprints they must give, or the columns their
// refusals must name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/kits/dualrow/RowCaseTest.h"
#include "families/sot143_343/GeneratorController_SOT143_343.h"

namespace tessaly {
namespace {

using test::Changed;
using test::Refused;
using test::TRowColumns;
using test::Written;

// A SOT143: its pads trimmed to the 1.4 wide body, the body from 0.15 to 1.20.
TRowColumns Base() {
    return {{"DensityLevel", "N"},   {"PackageType", "143"},    {"Pitch", "1.92"}, {"Pitch1", "1.72"},
            {"PinOrder", "1,2,3,4"}, {"LargePinLocation", "1"}, {"Bmin", "0.37"},  {"Bmax", "0.46"},
            {"B2min", "0.76"},       {"B2max", "0.89"},         {"Lmin", "0.25"},  {"Lmax", "0.55"},
            {"Emin", "2.10"},        {"Emax", "2.64"},          {"Dmin", "2.80"},  {"Dmax", "3.04"},
            {"E1min", "1.20"},       {"E1max", "1.40"},         {"Amax", "1.20"},  {"A1min", "0.15"}};
}

const std::vector<std::string> cUsual = {"Warning: Pads are trimmed to prevent from extending under body"};

using TRowCase = test::TTableRow;

class SOT143RowTest : public test::TRowTableTest {};

// Catches a body width or length taken turned round, which its maximum alone sizes, and a pitch of
// nothing named by a value the row did not give.
TEST_P(SOT143RowTest, RowGivesItsFootprintOrNamesItsColumns) {
    const TRowCase& Case = GetParam();
    test::ExpectRow(Write<TGeneratorController_SOT143_343>(Changed(Base(), Case.Changes)), Case.Expected,
                    cUsual);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SOT143RowTest,
    ::testing::Values(
        TRowCase{"AsItIs", {}, Written(4).WithBody(0.15L, 1.20L)},
        TRowCase{"BodyWidthMinimumAboveMaximum",
                 {{"E1min", "1.50"}, {"E1max", "1.40"}},
                 Refused({"Error: Invalid range in fields E1min and E1max: the minimum 1.50 is above the "
                          "maximum 1.40"})},
        TRowCase{"BodyLengthTurnedRound",
                 {{"Dmin", "3.04"}, {"Dmax", "2.80"}},
                 Refused({"Error: Invalid range in fields Dmin and Dmax: the minimum 3.04 is above the "
                          "maximum 2.80"})},
        // Its large lead would be drawn at A.
        TRowCase{"LargeLeadOfNoPin",
                 {{"LargePinLocation", "9"}},
                 Refused({"Error: Invalid pin number \"9\" in field \"LargePinLocation\""})},
        TRowCase{"BodyWidthNegative",
                 {{"E1max", "-1"}},
                 Refused({"Error: Invalid quantity -1 in field E1max: a length cannot be negative"})},
        TRowCase{"SecondaryPitchOfNothingOnItsGrid",
                 {{"Pitch1", "0.005"}},
                 Refused({"Error: Invalid quantity 0.005 in field Pitch1"})},
        // Without Pitch1 it is the pitch less the offset.
        TRowCase{"OffsetAsLargeAsThePitch",
                 {{"Pitch1", ""}, {"PitchOffset", "1.92"}},
                 Refused({"Error: Invalid quantity 1.92 in field PitchOffset"})},
        TRowCase{
            "LeadWidthTurnedRound",
            {{"Bmin", "0.46"}, {"Bmax", "0.37"}},
            Refused({"Error: Invalid range in fields Bmin and Bmax: the minimum 0.46 is above the maximum "
                     "0.37"})}),
    test::TableRowName);

}  // namespace
}  // namespace tessaly
