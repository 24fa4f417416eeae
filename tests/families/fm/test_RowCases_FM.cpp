#include <gtest/gtest.h>

#include "FMRows.h"
#include "families/fm/GeneratorController_FM.h"

namespace tessaly {
namespace {

using test::TO220HorizontalRow;
using test::TO220StaggeredRow;
using test::TO220VerticalRow;
using test::TRowCase;

class FMRowCaseTest : public test::ThroughHoleHostTest, public ::testing::WithParamInterface<TRowCase> {};

// Catches a pair compared that the chain reads one bound at a time, as "none" or not at all (a row
// refused that the family makes), a pair it reads as a range taken without a word, a wrong
// footprint drawn without a word, and a refusal that names a column the row did not give: each
// row gives the footprint it must, or its refusal names the row's own columns.
TEST_P(FMRowCaseTest, RowMakesItsFootprintOrNamesItsColumns) {
    ExpectRowCase<TGeneratorController_FM>(GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, FMRowCaseTest, ::testing::Values(
    // Standing on its leads 12.70 up to Dmax + L1max = 29.90; the front face at H2's mean 2.56.
    TRowCase{.Label = "Standing", .Base = TO220VerticalRow, .Changes = {},
             .Pads = 3, .Top = 29.9L, .Standoff = 12.7L, .Right = 2.56L},
    // Emax sizes the body alone, so E is compared: a bound of it below 0 is no size.
    TRowCase{.Label = "EminBelowZeroIsRefused", .Base = TO220VerticalRow, .Changes = {{"Emin", "-1"}},
             .Made = false, .Says = {"Invalid quantity -1 in field Emin: a length cannot be negative"}},
    // H2max 0 is no first row: the leads go to the body's middle, 4.6 / 2 = 2.30 from its face.
    TRowCase{.Label = "H2max0PlacesTheRowInTheBody", .Base = TO220VerticalRow, .Changes = {{"H2max", "0"}},
             .Pads = 3, .Top = 29.9L, .Standoff = 12.7L, .Right = 2.3L},
    // L2max 0 is no tab length: the tab is what D has more than D1, as without L2.
    TRowCase{.Label = "L2max0LeavesTheTabToDAndD1", .Base = TO220VerticalRow,
             .Changes = {{"L2min", "5"}, {"L2max", "0"}}, .Pads = 3, .Top = 29.9L, .Standoff = 12.7L},
    // H4 of 0 or less makes no second row, and a single row's second row is drawn nowhere.
    TRowCase{.Label = "SingleRowReadsNoH4", .Base = TO220VerticalRow, .Changes = {{"H4min", "0"}, {"H4max", "-1"}},
             .Pads = 3, .Top = 29.9L, .Standoff = 12.7L, .Right = 2.56L},
    // The height Qmax + O2max = 23.00, the standoff L1min: O2min is not read beside L1min.
    TRowCase{.Label = "HeightFromO2max", .Base = TO220StaggeredRow,
             .Changes = {{"O2min", "19"}, {"O2max", "20"}}, .Pads = 5, .Top = 23.0L, .Standoff = 5.0L},
    // O2max sizes the height alone: turned round, it would draw a lower body than the row says.
    TRowCase{.Label = "O2TurnedRound", .Base = TO220StaggeredRow, .Changes = {{"O2min", "20"}, {"O2max", "19"}},
             .Made = false, .Says = {"Invalid range in fields O2min and O2max: the minimum 20"}},
    // The row's own tab length beside D1, read as its mean 5: lying flat, the body ends at the tab, 5
    // short of the tab's end at Q1's mean 16.15 + Q's 2.75.
    TRowCase{.Label = "TabLength", .Base = TO220HorizontalRow,
             .Changes = {{"L2min", "1"}, {"L2max", "9"}}, .Pads = 4, .Right = 13.9L},
    // L2max sizes a standing body's height alone where D1 gives it, so L2 is compared wherever it is
    // the tab's length.
    TRowCase{.Label = "TabLengthTurnedRound", .Base = TO220HorizontalRow,
             .Changes = {{"L2min", "9"}, {"L2max", "1"}},
             .Made = false, .Says = {"Invalid range in fields L2min and L2max: the minimum 9"}},
    // Two rows lying flat, the second 18.7 from the hole: 2.55 behind the first, the reference point
    // midway; the tab's width read as its mean.
    TRowCase{.Label = "FlatSecondRowAndTabWidthTurnedRound", .Base = TO220HorizontalRow,
             .Changes = {{"Q2min", "18.8"}, {"Q2max", "18.6"}, {"B2min", "10.2"}, {"B2max", "10.0"}},
             .Pads = 4, .Land = "1", .LandX = -2.55L / 2},
    // Standing, the first row by the near face of its leads: N2's mean 1.9 and half the mean
    // thickness 0.2625, on 0.01.
    TRowCase{.Label = "RowFromN2TurnedRound", .Base = TO220VerticalRow, .Changes = {{"N2min", "2.0"}, {"N2max", "1.8"}},
             .Removed = {"H2min", "H2max"}, .Pads = 3, .Right = 2.16L},
    // A flat tab drilled from a negative diameter would get the smallest hole.
    TRowCase{.Label = "HoleOfNegativeDiameter", .Base = TO220HorizontalRow,
             .Changes = {{"Pmin", "0"}, {"Pmax", "-1"}}, .Made = false,
             .Says = {"Invalid quantity -1 in field Pmax: a length cannot be negative"}},
    // D1max 0 leaves a tab of no length, whose bands round the hole would stand upside down.
    TRowCase{.Label = "D1max0LeavesNoTab", .Base = TO220VerticalRow, .Changes = {{"D1max", "0"}},
             .Made = false, .Says = {"upside down", "D1max", "Qmax"}},
    // The second row at H4's mean 5.0 either way round, 2.5 behind the first, the reference point
    // midway; pin 1 stands in it.
    TRowCase{.Label = "SecondRowOfH4TurnedRound", .Base = TO220StaggeredRow,
             .Changes = {{"H4min", "6"}, {"H4max", "4"}}, .Removed = {"H3min", "H3max"},
             .Pads = 5, .Land = "1", .LandX = -1.25L},
    // O1 is read only as the cue of a second row, which the row then gives no distance for.
    TRowCase{.Label = "SecondRowCueNeedsItsRow", .Base = TO220VerticalRow, .Changes = {{"O1min", "0.005"}},
             .Made = false, .Says = {"O1min is given, so H4min and H4max are needed"}, .Unsaid = {"not found"}},
    // L1max 0 below L1min 12.70 is L1 turned round: the body under its tab would stand from 12.70
    // down to 9.45.
    TRowCase{.Label = "L1max0BelowItsStandoff", .Base = TO220VerticalRow,
             .Changes = {{"L1max", "0"}}, .Made = false, .Says = {"Invalid range in fields L1min and L1max"}},
    // A tab 0.05 wide round a 3.80 hole.
    TRowCase{.Label = "FlatTabNarrowerThanItsHole", .Base = TO220HorizontalRow,
             .Changes = {{"Emin", "0.005"}, {"Emax", "0.005"}},
             .Made = false, .Says = {"smaller than its mounting hole", "Emax", "Pmax"}},
    // Two rows standing on Qmin + O2min - Dmax = 0.64: a round lead, 0.85 thick as it is wide, cannot
    // jog to its row under the body; the refusal names the lead's columns with the standoff's.
    TRowCase{.Label = "RoundLeadWithNoRoomToJog", .Base = TO220StaggeredRow,
             .Changes = {{"O2min", "14.00"}, {"O2max", "14.50"}, {"cmax", "0"}}, .Removed = {"L1min", "L1max"},
             .Made = false,
             .Says = {"its 3D lead, 0.85 thick, has no room to jog under the body: the standoff is 0.64",
                      "cmax", "Bmax", "O2min"}},
    // L2min 0 leaves the tab to D and D1, and the row gives no D: the refusal names L2min.
    TRowCase{.Label = "TabLeftToD1WithoutD", .Base = TO220VerticalRow, .Changes = {{"L2min", "0"}, {"L2max", "6.60"}},
             .Removed = {"Dmin", "Dmax"}, .Made = false, .Says = {"upside down", "L2min", "D1max"}},
    TRowCase{.Label = "TabWidthNeedsBothBounds", .Base = TO220VerticalRow, .Changes = {{"B2max", "5"}},
             .Made = false, .Says = {"B2max is given, so B2min is needed"}, .Unsaid = {"not found"}}),
    test::RowCaseName);
// clang-format on

}  // namespace
}  // namespace tessaly
