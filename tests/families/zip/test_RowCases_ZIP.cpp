#include <gtest/gtest.h>

#include "ZIPRows.h"
#include "families/zip/GeneratorController_ZIP.h"

namespace tessaly {
namespace {

using test::TRowCase;
using test::ZIP15Row;
using test::ZIP20Row;

class ZIPRowCaseTest : public test::ThroughHoleHostTest, public ::testing::WithParamInterface<TRowCase> {};

// Catches a pair compared that the chain reads one bound at a time or not at all (a row refused
// that the family makes), a second row placed from a pair that is none without a word, a body
// drawn upside down, and a column an even package does not read refused.
TEST_P(ZIPRowCaseTest, RowMakesItsFootprintOrNamesItsColumns) {
    ExpectRowCase<TGeneratorController_ZIP>(GetParam());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, ZIPRowCaseTest, ::testing::Values(
    // Odd: seated S1max 14.50 high, standing S1min - Dmax = 2.80 off the board.
    TRowCase{.Label = "ZIP15", .Base = ZIP15Row, .Changes = {}, .Pads = 15, .Top = 14.5L, .Standoff = 2.8L},
    TRowCase{.Label = "ZIP20", .Base = ZIP20Row, .Changes = {}, .Pads = 20, .Top = 10.16L, .Standoff = 0.38L},
    // The standoff S1min - Dmax and the height S1max each read one bound alone: turned round, either
    // pair would draw the body otherwise than the row says it can be.
    TRowCase{.Label = "DminAboveDmaxIsRefused", .Base = ZIP15Row, .Changes = {{"Dmin", "11"}},
             .Made = false, .Says = {"Invalid range in fields Dmin and Dmax: the minimum 11"}},
    TRowCase{.Label = "S1TurnedRound", .Base = ZIP15Row, .Changes = {{"S1min", "14.5"}, {"S1max", "13.5"}},
             .Made = false, .Says = {"Invalid range in fields S1min and S1max: the minimum 14.5"}},
    // An even package places its rows by RowSpacing: a second row's face is not read.
    TRowCase{.Label = "EvenReadsNoSecondRowFace", .Base = ZIP20Row, .Changes = {{"N4max", "1"}},
             .Pads = 20, .Top = 10.16L, .Standoff = 0.38L},
    // Without H3, N4 and Y4 the second row lies at the mean of H4 as the row gives it, 2.5, either way
    // round: 1.5 behind row A at 1.0; pin 1 of an odd count stands in it, 0.75 behind the reference
    // point midway between the rows.
    TRowCase{.Label = "SecondRowOfH4TurnedRound", .Base = ZIP15Row,
             .Changes = {{"H2min", "0.9"}, {"H2max", "1.1"}, {"H4min", "5"}, {"H4max", "0"}},
             .Removed = {"H3min", "H3max"}, .Pads = 15, .Land = "1", .LandX = -0.75L},
    // Row A by the near face of its leads: N2's mean 1.5 and half the mean thickness 0.25 from the
    // front face; row B H3's mean 2.54 behind it, the reference point midway. The shoulder is read
    // only as its mean.
    TRowCase{.Label = "RowAFromN2TurnedRound", .Base = ZIP15Row,
             .Changes = {{"N2min", "1.6"}, {"N2max", "1.4"}, {"B1min", "1.0"}, {"B1max", "0.8"}},
             .Removed = {"H2min", "H2max"}, .Pads = 15, .Right = 1.75L + 1.27L, .Land = "1", .LandX = -1.27L},
    TRowCase{.Label = "OddNeedsBothSecondRowFaces", .Base = ZIP15Row, .Changes = {{"N4max", "1"}},
             .Made = false, .Says = {"N4max is given, so N4min is needed"}},
    // No seated height: the body from 2.80 down to 0.
    TRowCase{.Label = "NoHeightBelowTheStandoff", .Base = ZIP15Row, .Changes = {{"S1max", "0"}},
             .Made = false, .Says = {"upside down", "S1max", "S1min"}}),
    test::RowCaseName);
// clang-format on

}  // namespace
}  // namespace tessaly
