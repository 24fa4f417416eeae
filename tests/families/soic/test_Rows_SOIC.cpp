// Package rows of the SOIC and SOP families and the footprints they must give, or the columns their
// refusals must name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/kits/dualrow/RowCaseTest.h"
#include "families/soic/GeneratorController_SOIC.h"
#include "families/sop/GeneratorController_SOP.h"

namespace tessaly {
namespace {

using test::Changed;
using test::MessagesHolding;
using test::Refused;
using test::TRowColumns;
using test::Written;

// An 8-lead narrow SOIC: the pads trimmed to the 4.0 wide body, the body 4.0 x 5.0 from 0.10 to 1.75.
TRowColumns SO8() {
    return {{"DensityLevel", "N"}, {"PinCount", "8"}, {"Pitch", "1.27"}, {"Hmin", "5.80"},
            {"Hmax", "6.20"},      {"Lmin", "0.40"},  {"Lmax", "1.27"},  {"Bmin", "0.31"},
            {"Bmax", "0.51"},      {"Emin", "3.80"},  {"Emax", "4.00"},  {"Dmin", "4.80"},
            {"Dmax", "5.00"},      {"Amax", "1.75"},  {"A1min", "0.10"}, {"AbsentPins", ""}};
}

// The warning every SO8 gets: its pads would reach under the body.
constexpr const char* cTrimmed = "Warning: Pads are trimmed to prevent from extending under body";

using TRowCase = test::TTableRow;

class SOICRowTest : public test::TRowTableTest {};
class SOICRowsTest : public test::TRowCaseTest {};

// Catches a thermal pad or body range taken turned round, which its maximum alone sizes, one
// compared where the pad is none, a thermal pad of no size left out without a word (or told
// twice), a partial group of thermal sizes answered column by column, a pair read beside its
// tolerance taken turned round, and a body, outline or pad fault that names the wrong columns or
// none.
TEST_P(SOICRowTest, RowGivesItsFootprintOrNamesItsColumns) {
    const TRowCase& Case = GetParam();
    test::ExpectRow(Write<TGeneratorController_SOIC>(Changed(SO8(), Case.Changes)), Case.Expected,
                    {cTrimmed});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SOICRowTest,
    ::testing::Values(
        TRowCase{"AsItIs", {}, Written(8).WithBody(0.10L, 1.75L)},
        TRowCase{"ThermalPadInOrder",
                 {{"E2min", "1.5"}, {"E2max", "2.0"}, {"D2min", "2.5"}, {"D2max", "3.0"}},
                 Written(9)},
        TRowCase{"ThermalMinimumAboveMaximum",
                 {{"E2min", "2.5"}, {"E2max", "2.0"}, {"D2min", "2.5"}, {"D2max", "3.0"}},
                 Refused({"Error: Invalid range in fields E2min and E2max: the minimum 2.5 is above the "
                          "maximum 2.0"})},
        TRowCase{"ThermalLengthTurnedRound",
                 {{"E2min", "1.5"}, {"E2max", "2.0"}, {"D2min", "3.0"}, {"D2max", "2.5"}},
                 Refused({"Error: Invalid range in fields D2min and D2max: the minimum 3.0 is above the "
                          "maximum 2.5"})},
        TRowCase{"ThermalMinimumNegative",
                 {{"E2min", "-1"}, {"E2max", "2.0"}, {"D2min", "2.5"}, {"D2max", "3.0"}},
                 Refused({"Error: Invalid quantity -1 in field E2min: a length cannot be negative"})},
        // D2 is read by nothing once E2max says there is no pad.
        TRowCase{"ThermalWidthZeroBesideALengthTurnedRound",
                 {{"E2min", "2"}, {"E2max", "0"}, {"D2min", "3"}, {"D2max", "2"}},
                 Written(8,
                         "was drawn, but it has no thermal pad, although its name counts one (columns "
                         "E2min, E2max, D2min, D2max)")},
        TRowCase{"ThermalLengthBelowAHundredth",
                 {{"E2min", "2"}, {"E2max", "2.5"}, {"D2min", "0"}, {"D2max", "0.005"}},
                 Written(8, "it has no thermal pad, although its name counts one")},
        TRowCase{"GivenThermalLandOfNoSize",
                 {{"E2t", "0"}, {"D2t", "3"}},
                 Written(8,
                         "The thermal pad of fields E2t and D2t has no size: the footprint has no thermal "
                         "pad, although its name counts one")},
        TRowCase{"ThermalSizeWithoutItsPartners",
                 {{"E2max", "2"}},
                 Refused({"Error: E2max is given, so E2min, D2min and D2max are needed"})},
        TRowCase{"SpanTurnedRound",
                 {{"Hmin", "6.20"}, {"Hmax", "5.80"}},
                 Refused({"Error: Invalid range in fields Hmin and Hmax: the minimum 6.20 is above the "
                          "maximum 5.80"})},
        // The outlines take D's maximum alone: turned round, the body would be drawn short.
        TRowCase{"BodyLengthTurnedRound",
                 {{"Dmin", "5.00"}, {"Dmax", "4.80"}},
                 Refused({"Error: Invalid range in fields Dmin and Dmax: the minimum 5.00 is above the "
                          "maximum 4.80"})},
        // The body and the pads' trim take E's maximum alone.
        TRowCase{"BodyWidthTurnedRound",
                 {{"Emin", "4.00"}, {"Emax", "3.80"}},
                 Refused({"Error: Invalid range in fields Emin and Emax: the minimum 4.00 is above the "
                          "maximum 3.80"})},
        TRowCase{"BodyLengthMinimumNegative",
                 {{"Dmin", "-1"}},
                 Refused({"Error: Invalid quantity -1 in field Dmin: a length cannot be negative"})},
        // G trimmed to the body 7 wide leaves the pads no length: named by what G and Z come from.
        TRowCase{
            "PadsOfNoLengthBesideAWideBody",
            {{"Emax", "7"}},
            Refused({"Error: The pad length Y comes out -0.05, too small to draw (columns Hmin, Hmax, Lmin, "
                     "Lmax, Emax)"})},
        TRowCase{"LeadLengthMinimumNegative",
                 {{"Lmin", "-0.4"}},
                 Refused({"Error: Invalid quantity -0.4 in field Lmin: a length cannot be negative"})},
        TRowCase{"BodyBelowItsStandoff",
                 {{"Amax", "0.05"}},
                 Refused({NOT_DRAWN("SOIC127P600X5-8N",
                                    "its 3D body would stand upside down: its standoff height "
                                    "0.10 is above its overall height 0.05 (columns Amax, A1min)")})},
        // Both heights come to 1.01 as the body is written.
        TRowCase{"BodyOfNoHeightAsWritten",
                 {{"A1min", "1.005"}, {"Amax", "1.009"}},
                 Refused({NOT_DRAWN("SOIC127P600X101-8N",
                                    "its 3D body has no height: its standoff height and its overall height "
                                    "both come to 1.01 (columns Amax, A1min)")})},
        TRowCase{"BodyOfNoWidth",
                 {{"Emin", "0"}, {"Emax", "0"}},
                 Refused({NOT_DRAWN("SOIC127P600X175-8N",
                                    "its 3D body has an outline of no area (columns Emax)")})},
        TRowCase{
            "GivenAssemblyOutlineOfNoWidth",
            {{"A", "0"}, {"B", "5"}},
            Refused({NOT_DRAWN("SOIC127P600X175-8N", "its 3D body has an outline of no area (columns A)")})},
        // The lines of no length are left out, the sizes that gave them named.
        TRowCase{
            "GivenSilkscreenOutlineOfNoSize",
            {{"R1", "0"}, {"R2", "0"}},
            Written(8,
                    "was drawn, but its silkscreen outline has no length: fields \"R1\" and \"R2\" are 0")},
        TRowCase{"GivenSilkscreenOutlineOfNoWidth",
                 {{"R1", "0"}, {"R2", "5"}},
                 Written(8,
                         "was drawn, but its silkscreen outline leaves out lines of no length: field \"R1\" "
                         "is 0")},
        TRowCase{"GivenSilkscreenOutlineOfNoLength",
                 {{"R1", "4"}, {"R2", "0"}},
                 Written(8,
                         "was drawn, but its silkscreen outline leaves out lines of no length: field \"R2\" "
                         "is 0")},
        TRowCase{"GivenSilkscreenOverThePads",
                 {{"R1", "5.2"}, {"R2", "5"}},
                 Written(8,
                         "its silkscreen crosses the copper of its lands \"1\", \"2\", \"3\", \"4\", \"5\", "
                         "\"6\", \"7\" and \"8\"")}),
    test::TableRowName);

// Catches a body outline past a narrow courtyard written without a word, beside the lands' own
// warning.
TEST_F(SOICRowsTest, BodyPastTheCourtyardIsWarnedOnce) {
    const test::TRowOutcome Outcome =
        Write<TGeneratorController_SOIC>(Changed(SO8(), {{"V1", "3"}, {"V2", "6"}}));
    ASSERT_TRUE(Outcome.Written);
    EXPECT_EQ(MessagesHolding(Outcome, "past its courtyard (columns ").size(), 2u)
        << ::testing::PrintToString(Outcome.Messages);
    EXPECT_EQ(MessagesHolding(Outcome, "its 3D body and its assembly outline reach").size(), 1u);
}

// Catches the body drawn from other heights than the row's standoff and overall height, and a
// thermal pad drawn from the minima or off its sizes.
TEST_F(SOICRowsTest, BodyAndThermalPadAreTheRowsMaxima) {
    const test::TRowOutcome Outcome = Write<TGeneratorController_SOIC>(
        Changed(SO8(), {{"E2min", "1.5"}, {"E2max", "2.0"}, {"D2min", "2.5"}, {"D2max", "3.0"}}));
    ASSERT_TRUE(Outcome.Written) << ::testing::PrintToString(Outcome.Messages);
    EXPECT_NEAR(Outcome.BodyStandoff, 0.10L, test::cCoordTolerance);
    EXPECT_NEAR(Outcome.BodyTop, 1.75L, test::cCoordTolerance);
    const test::TPadSeen& Thermal = Outcome.Drawing.Pads.at("9");
    EXPECT_NEAR(Thermal.XSize, 2.0L, test::cCoordTolerance);
    EXPECT_NEAR(Thermal.YSize, 3.0L, test::cCoordTolerance);
}

// Catches the SOP family, which shares the chain, told otherwise of a thermal pad of no size.
TEST_F(SOICRowsTest, SOPThermalPadOfNoSizeIsWarnedOnce) {
    const TRowColumns Row = Changed(SO8(), {{"E2min", "2"}, {"E2max", "0"}, {"D2min", "2"}, {"D2max", "3"}});
    const test::TRowOutcome Outcome = Write<TGeneratorController_SOP>(Row);
    ASSERT_TRUE(Outcome.Written) << ::testing::PrintToString(Outcome.Messages);
    EXPECT_EQ(Outcome.Drawing.Pads.count("9"), 0u);
    EXPECT_EQ(MessagesHolding(Outcome, "thermal pad").size(), 1u)
        << ::testing::PrintToString(Outcome.Messages);
}

}  // namespace
}  // namespace tessaly
