// Package rows of the SOT223 family and the footprints they must give, or the columns their
// refusals must name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/kits/dualrow/RowCaseTest.h"
#include "families/sot223/GeneratorController_SOT223.h"

namespace tessaly {
namespace {

using test::Changed;
using test::Refused;
using test::TRowColumns;
using test::Written;

// A 4-pin SOT223: three leads and the tab, its pads trimmed to the 3.7 wide body, the body from
// 0.02 to 1.80.
TRowColumns Base() {
    return {{"DensityLevel", "N"}, {"PinCount", "4"}, {"Pitch", "2.30"}, {"Pitch1", "4.60"}, {"Emin", "6.70"},
            {"Emax", "7.30"},      {"Lmin", "0.90"},  {"Lmax", "1.30"},  {"Bmin", "0.60"},   {"Bmax", "0.88"},
            {"B2min", "2.90"},     {"B2max", "3.18"}, {"E1min", "3.30"}, {"E1max", "3.70"},  {"Dmin", "6.30"},
            {"Dmax", "6.70"},      {"Amax", "1.80"},  {"A1min", "0.02"}};
}

const std::vector<std::string> cUsual = {"Warning: Pads are trimmed to prevent from extending under body"};

using TRowCase = test::TTableRow;

class SOT223RowTest : public test::TRowTableTest {};

// Catches a body width or length taken turned round, which its maximum alone sizes, a tab width
// taken as a range the other way round, a body of no width drawn, and two leads that overlap named
// by every column of the lands (the toe and heel goals among them).
TEST_P(SOT223RowTest, RowGivesItsFootprintOrNamesItsColumns) {
    const TRowCase& Case = GetParam();
    test::ExpectRow(Write<TGeneratorController_SOT223>(Changed(Base(), Case.Changes)), Case.Expected, cUsual);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SOT223RowTest,
    ::testing::Values(
        TRowCase{"AsItIs", {}, Written(4).WithBody(0.02L, 1.80L)},
        TRowCase{"BodyWidthMinimumAboveMaximum",
                 {{"E1min", "3.80"}, {"E1max", "3.70"}},
                 Refused({"Error: Invalid range in fields E1min and E1max: the minimum 3.80 is above the "
                          "maximum 3.70"})},
        TRowCase{"BodyLengthTurnedRound",
                 {{"Dmin", "6.70"}, {"Dmax", "6.30"}},
                 Refused({"Error: Invalid range in fields Dmin and Dmax: the minimum 6.70 is above the "
                          "maximum 6.30"})},
        TRowCase{"BodyLengthMaximumNegative",
                 {{"Dmax", "-6.70"}},
                 Refused({"Error: Invalid quantity -6.70 in field Dmax: a length cannot be negative"})},
        TRowCase{
            "TabWidthTurnedRound",
            {{"B2min", "3.18"}, {"B2max", "2.90"}},
            Refused({"Error: Invalid range in fields B2min and B2max: the minimum 3.18 is above the maximum "
                     "2.90"})},
        TRowCase{"BodyOfNoWidth",
                 {{"E1min", "0"}, {"E1max", "0"}},
                 Refused({NOT_DRAWN("SOT230P700X180-4N",
                                    "its 3D body has an outline of no area (columns E1max)")})},
        // Two leads side by side meet across the pitch: the toe and heel goals, which size the
        // lands' length, size nothing of it.
        TRowCase{"LeadsSideBySideOverlap",
                 {{"JTmin", "0.35"}, {"JHmin", "0.35"}, {"JSmin", "3"}, {"JS2min", "0"}},
                 Refused({NOT_DRAWN("SOT230P700X180-4N",
                                    "its lands \"1\" and \"2\" overlap on the top layer (columns Pitch, "
                                    "Bmin, Bmax, JSmin)")})}),
    test::TableRowName);

class SOT223RowsTest : public test::TRowCaseTest {};

// Catches a tab side goal of 0 taken as a goal of its own: the tab pad is then as wide as with the
// leads' side goal, and a goal of its own widens it.
TEST_F(SOT223RowsTest, TabSideGoalOfNothingIsTheLeads) {
    const auto TabWidth = [&](const char* TabGoal) {
        const test::TRowOutcome Outcome = Write<TGeneratorController_SOT223>(
            Changed(Base(), {{"JTmin", "0.35"}, {"JHmin", "0.35"}, {"JSmin", "0.03"}, {"JS2min", TabGoal}}));
        EXPECT_TRUE(Outcome.Written) << ::testing::PrintToString(Outcome.Messages);
        return Outcome.Written ? Outcome.Drawing.Pads.at("4").XSize : 0;
    };
    EXPECT_NEAR(TabWidth("0"), TabWidth("0.03"), test::cCoordTolerance);
    EXPECT_GT(TabWidth("0.3"), TabWidth("0.03") + 0.5L);
}

}  // namespace
}  // namespace tessaly
