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

// Catches a body width or length taken turned round, which its maximum alone sizes, a pitch of
// nothing named by a value the row did not give, and a secondary pitch or large lead that the row
// left out taken without a word.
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
                 Refused({"Error: Invalid pin number \"9\" in field \"LargePinLocation\": a pin number of "
                          "PinOrder is accepted"})},
        TRowCase{"BodyWidthNegative",
                 {{"E1max", "-1"}},
                 Refused({"Error: Invalid quantity -1 in field E1max: a length cannot be negative"})},
        TRowCase{"SecondaryPitchOfNothingOnItsGrid",
                 {{"Pitch1", "0.005"}},
                 Refused({"Error: Invalid quantity 0.005 in field Pitch1: a length above 0 is accepted"})},
        // Without Pitch1 it is the pitch, on its 0.05 grid, less the offset.
        TRowCase{"SecondaryPitchFromTheOffset",
                 {{"Pitch1", ""}, {"PitchOffset", "0.20"}},
                 Written(4,
                         "Warning: The secondary pitch was taken from PitchOffset: Pitch less PitchOffset "
                         "comes to 1.70")},
        TRowCase{
            "LargeLeadNotGiven",
            {{"LargePinLocation", ""}},
            Written(4, "Warning: Without LargePinLocation the large lead is placed at position A, pin 1")},
        TRowCase{
            "OffsetAsLargeAsThePitch",
            {{"Pitch1", ""}, {"PitchOffset", "1.92"}},
            Refused({"Error: Invalid quantity 1.92 in field PitchOffset: a length above 0 is accepted"})},
        TRowCase{
            "LeadWidthTurnedRound",
            {{"Bmin", "0.46"}, {"Bmax", "0.37"}},
            Refused({"Error: Invalid range in fields Bmin and Bmax: the minimum 0.46 is above the maximum "
                     "0.37"})}),
    test::TableRowName);

class SOT143RowsTest : public test::TRowCaseTest {};

// Catches a row without LargePinLocation told of the large lead at position A while it is drawn
// elsewhere, and a secondary pitch from the offset told otherwise than its lands are drawn.
TEST_F(SOT143RowsTest, WhatTheRowLeftOutIsToldAsDrawn) {
    const test::TRowOutcome Outcome = Write<TGeneratorController_SOT143_343>(Changed(
        Base(),
        {{"PinOrder", "2,1,3,4"}, {"LargePinLocation", ""}, {"Pitch1", ""}, {"PitchOffset", "0.20"}}));
    ASSERT_TRUE(Outcome.Written) << ::testing::PrintToString(Outcome.Messages);
    EXPECT_EQ(
        MessagesHolding(Outcome, "Without LargePinLocation the large lead is placed at position A, pin 2")
            .size(),
        1u)
        << ::testing::PrintToString(Outcome.Messages);
    EXPECT_EQ(MessagesHolding(Outcome, "Pitch less PitchOffset comes to 1.70").size(), 1u);
    // Position A is pin 2, its column's other lead pin 1.
    const test::TPadSeen& Large = Outcome.Drawing.Pads.at("2");
    const test::TPadSeen& Thin = Outcome.Drawing.Pads.at("1");
    EXPECT_GT(Large.XSize, Thin.XSize + 0.2L);  // X2 from B2, X from B
    EXPECT_NEAR(Large.Y - Thin.Y, 1.70L, test::cCoordTolerance);
}

}  // namespace
}  // namespace tessaly
