// Package rows of the SOTFL family and the footprints they must give, or the columns their
// refusals must name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "families/kits/dualrow/RowCaseTest.h"
#include "families/sotfl/GeneratorController_SOTFL.h"

namespace tessaly {
namespace {

using test::Changed;
using test::Refused;
using test::TRowColumns;
using test::Written;

// A 3-lead flat-lead SOT: the body on the board, 0.73 high.
TRowColumns Base() {
    return {{"DensityLevel", "N"}, {"PinCount", "3"}, {"Pitch", "0.50"}, {"Emin", "1.55"},
            {"Emax", "1.65"},      {"LPmin", "0.42"}, {"LPmax", "0.46"}, {"Bmin", "0.23"},
            {"Bmax", "0.25"},      {"Dmin", "1.55"},  {"Dmax", "1.65"},  {"E1min", "0.83"},
            {"E1max", "0.93"},     {"Amin", "0.63"},  {"Amax", "0.73"},  {"PinOrder", "1,2,3"}};
}

using TRowCase = test::TTableRow;

class SOTFLRowTest : public test::TRowTableTest {};

// Catches the height, body width and body length ranges taken turned round, which their maxima alone
// size, silkscreen drawn on the lands without a word, and lands the lead span brings onto each other
// told without it.
TEST_P(SOTFLRowTest, RowGivesItsFootprintOrNamesItsColumns) {
    const TRowCase& Case = GetParam();
    test::ExpectRow(Write<TGeneratorController_SOTFL>(Changed(Base(), Case.Changes)), Case.Expected, {});
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SOTFLRowTest,
    ::testing::Values(
        TRowCase{"AsItIs", {}, Written(3).WithBody(0, 0.73L)},
        TRowCase{"HeightMinimumAboveMaximum",
                 {{"Amin", "0.80"}, {"Amax", "0.73"}},
                 Refused({"Error: Invalid range in fields Amin and Amax: the minimum 0.80 is above the "
                          "maximum 0.73"})},
        TRowCase{"BodyWidthMinimumAboveMaximum",
                 {{"E1min", "0.95"}, {"E1max", "0.93"}},
                 Refused({"Error: Invalid range in fields E1min and E1max: the minimum 0.95 is above the "
                          "maximum 0.93"})},
        TRowCase{"BodyLengthTurnedRound",
                 {{"Dmin", "1.65"}, {"Dmax", "1.55"}},
                 Refused({"Error: Invalid range in fields Dmin and Dmax: the minimum 1.65 is above the "
                          "maximum 1.55"})},
        TRowCase{"LeadSpanMinimumNegative",
                 {{"Emin", "-1.55"}},
                 Refused({"Error: Invalid quantity -1.55 in field Emin: a length cannot be negative"})},
        // The lead span from 0 brings the two columns of a 5-lead part onto each other: G is not
        // trimmed in this family.
        TRowCase{
            "ColumnsOnEachOtherFromALeadSpanOfNothing",
            {{"PinCount", "5"}, {"PinOrder", ""}, {"Emin", "0"}},
            Refused({NOT_DRAWN("SOTFL50P82X73-5N",
                               "its lands \"3\" and \"4\" overlap on the top layer (columns Pitch, Emin, "
                               "Emax, LPmin, LPmax, Bmin, Bmax)")})},
        TRowCase{"HeightNegative",
                 {{"Amax", "-1"}},
                 Refused({"Error: Invalid quantity -1 in field Amax: a length cannot be negative"})},
        TRowCase{
            "LeadLengthTurnedRound",
            {{"LPmin", "0.46"}, {"LPmax", "0.42"}},
            Refused({"Error: Invalid range in fields LPmin and LPmax: the minimum 0.46 is above the maximum "
                     "0.42"})},
        // The lead span from 0 puts the pads under the silkscreen's brackets.
        TRowCase{
            "LeadSpanFromNothing",
            {{"Emin", "0"}},
            Written(
                3,
                "The footprint \"SOTFL50P82X73-3N\" was drawn, but its silkscreen crosses the copper of its "
                "lands \"1\" and \"2\"")}),
    test::TableRowName);

}  // namespace
}  // namespace tessaly
