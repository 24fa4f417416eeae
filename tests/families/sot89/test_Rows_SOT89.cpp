// Package rows of the SOT89 family and the footprints they must give, or the columns their
// refusals must name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/kits/dualrow/RowCaseTest.h"
#include "families/sot89/GeneratorController_SOT89.h"

namespace tessaly {
namespace {

using test::Changed;
using test::Refused;
using test::TRowColumns;
using test::Written;

// A SOT89-3: the body from the board up to 1.60.
TRowColumns Base() {
    return {{"DensityLevel", "N"}, {"PinCount", "3"}, {"Pitch", "1.50"}, {"Hmin", "3.94"},  {"Hmax", "4.25"},
            {"Lmin", "0.89"},      {"Lmax", "1.20"},  {"Bmin", "0.36"},  {"Bmax", "0.48"},  {"B1min", "0.44"},
            {"B1max", "0.56"},     {"Dmin", "4.40"},  {"Dmax", "4.60"},  {"D1min", "1.62"}, {"D1max", "1.83"},
            {"Emin", "2.29"},      {"Emax", "2.60"},  {"Amax", "1.60"},  {"PinOrder", ""}};
}

// The data sheet's land: a square step to the tab land, X3 wide from Y2 to Y3.
TRowColumns DataSheetLand() {
    return {{"Z", "4.80"},   {"Y1", "1.30"}, {"Y2", "2.10"}, {"Y3", "4.80"},
            {"Alpha", "90"}, {"X1", "0.60"}, {"X2", "0.60"}, {"X3", "2.00"}};
}

using TRowCase = test::TTableRow;

class SOT89RowTest : public test::TRowTableTest {};

// Catches the tab's ranges taken the other way round, a tab land drawn running back on itself, and a
// refusal that names a value the row did not give.
TEST_P(SOT89RowTest, RowGivesItsFootprintOrNamesItsColumns) {
    const TRowCase& Case = GetParam();
    test::ExpectRow(Write<TGeneratorController_SOT89>(Changed(Base(), Case.Changes)), Case.Expected, {});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SOT89RowTest,
    ::testing::Values(
        TRowCase{"AsItIs", {}, Written(3).WithBody(0, 1.60L)},
        TRowCase{
            "TabLengthTurnedRound",
            {{"H1min", "2.85"}, {"H1max", "2.60"}},
            Refused({"Error: Invalid range in fields H1min and H1max: the minimum 2.85 is above the maximum "
                     "2.60"})},
        // The tab land's length from H1, the missing H1min the usual 2.6: the pin 2 pad, what it leaves
        // of the outer land span, has none; the message names the spans the row gave.
        TRowCase{
            "TabLengthOfNothing",
            {{"H1max", "0"}},
            Refused({"Error: Invalid range in fields Hmin, Hmax and H1max: the pin 2 pad, the outer land "
                     "span 5.00 less the tab land's length 5.60, would be -0.60 long"})},
        // A pin 2 pad wider than the tab: its lead and the tab are named, no other value.
        TRowCase{
            "CentreLeadTurnedRoundFarBeyondTheTab",
            {{"B1min", "50"}, {"B1max", "0"}},
            Refused(
                {"Error: Invalid range in fields B1min and B1max: the minimum 50 is above the maximum 0"})},
        TRowCase{
            "CentreLeadWiderThanTheTab",
            {{"B1min", "2.0"}, {"B1max", "2.1"}},
            Refused({"Error: Invalid range in fields B1min, B1max, D1min and D1max: the tab land, 1.90 wide, "
                     "is narrower than the pin 2 pad, 2.20 wide"})},
        // A pair compared is compared on every row: beside a land the row gives, which replaces its
        // lead, too.
        TRowCase{"LeadWidthTurnedRoundBesideItsLand",
                 {{"Bmin", "0.48"}, {"Bmax", "0.36"}, {"X1", "0.6"}},
                 Refused({"Error: Invalid range in fields Bmin and Bmax: the minimum 0.48 is above the "
                          "maximum 0.36"})},
        TRowCase{
            "TabWidthTurnedRound",
            {{"D1min", "1.83"}, {"D1max", "1.62"}},
            Refused({"Error: Invalid range in fields D1min and D1max: the minimum 1.83 is above the maximum "
                     "1.62"})},
        // A row that gives no height has a body that lies flat.
        TRowCase{"NoHeight", {{"Amax", "0"}}, Written(3).WithBody(0, 0)},
        TRowCase{"DataSheetLand", DataSheetLand(), Written(3)},
        TRowCase{"GivenBodyOffsetPastTheCourtyard",
                 {{"BO", "10"}},
                 Written(3, "its 3D body and its assembly outline reach")},
        TRowCase{
            "GivenSpanShorterThanTheTabLand", Changed(DataSheetLand(), {{"Z", "0"}}),
            Refused(
                {"Error: Invalid range in fields Y3 and Z: the span Y3 4.80 to where the tab land narrows "
                 "again is beyond the outer land span Z 0"})},
        TRowCase{
            "GivenTabLandEndingBeforeItsFullWidth", Changed(DataSheetLand(), {{"Y3", "0"}}),
            Refused(
                {"Error: Invalid range in fields Y2 and Y3: the span Y2 2.10 to where the tab land reaches "
                 "its full width is beyond the span Y3 0 to where it narrows again"})}),
    test::TableRowName);

}  // namespace
}  // namespace tessaly
