// Package rows and the footprints they must make: the lands, the thermal land, the body and the
// warning, or the columns a refusal names.
#include <gtest/gtest.h>

#include "families/bqfp/GeneratorController_BQFP.h"
#include "families/kits/quad/QuadRowCases.h"

namespace tessaly {
namespace {

using test::TQuadRowCase;
using test::TRowColumns;

// BQFP-68, 14 x 14 mm, pitch 0.635 mm, pin 1 at the centre of the top side.
const TRowColumns cBQFP68 = {{"DensityLevel", "N"}, {"PinCount", "68"}, {"Pitch", "0.635"}, {"Dmin", "15.24"},
                             {"Dmax", "15.49"},     {"Lmin", "0.51"},   {"Lmax", "0.76"},   {"Bmin", "0.20"},
                             {"Bmax", "0.30"},      {"D1min", "12.57"}, {"D1max", "12.83"}, {"Amax", "4.06"},
                             {"A1min", "0.51"},     {"Pin1", "C"}};

class BQFPRowCases : public test::QuadRowTest, public ::testing::WithParamInterface<TQuadRowCase> {};

// Catches a row refused whose footprint is sound, one made wrong without a word, and a refusal
// naming columns the row did not give.
TEST_P(BQFPRowCases, MakesTheFootprintOrNamesTheRefusedColumns) {
    ExpectCase<TGeneratorController_BQFP>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BQFPRowCases,
    ::testing::Values(
        // The bumpers' corners cross the corner lands: warned, naming the columns of their outline.
        TQuadRowCase{
            .Name = "Example",
            .Row = &cBQFP68,
            .Lands = 68,
            .Standoff = 0.51L,
            .Height = 4.06L,
            .Warning = "its silkscreen crosses the copper of its lands \"9\", \"10\", \"26\", \"27\", "
                       "\"43\", \"44\", \"60\" and \"61\" (columns Dmin, Dmax, Lmin, Lmax)"},
        TQuadRowCase{
            .Name = "NoStandoff", .Row = &cBQFP68, .Changes = {{"A1min", "0"}}, .Lands = 68, .Height = 4.06L},
        // Z and the heel spacing take Dmin, the heel spacing Lmax and X Bmin on their own beside their
        // pairs' tolerances; the body is read as its mean alone.
        TQuadRowCase{.Name = "LeadSpanTurnedRound",
                     .Row = &cBQFP68,
                     .Changes = {{"Dmin", "15.49"}, {"Dmax", "15.24"}},
                     .RefusedNaming = {"Dmin", "Dmax"}},
        TQuadRowCase{.Name = "LeadLengthTurnedRound",
                     .Row = &cBQFP68,
                     .Changes = {{"Lmin", "0.76"}, {"Lmax", "0.51"}},
                     .RefusedNaming = {"Lmin", "Lmax"}},
        TQuadRowCase{.Name = "LeadWidthTurnedRound",
                     .Row = &cBQFP68,
                     .Changes = {{"Bmin", "0.30"}, {"Bmax", "0.20"}},
                     .RefusedNaming = {"Bmin", "Bmax"}},
        TQuadRowCase{.Name = "BodyTurnedRound",
                     .Row = &cBQFP68,
                     .Changes = {{"D1min", "12.83"}, {"D1max", "12.57"}},
                     .SameAsTheRow = true},
        // A pair compared is compared on every row: beside a row's X, which takes the lead width's
        // place, too.
        TQuadRowCase{.Name = "LeadWidthTurnedRoundBesideItsLand",
                     .Row = &cBQFP68,
                     .Changes = {{"Bmin", "0.30"}, {"Bmax", "0.20"}, {"X", "0.45"}},
                     .RefusedNaming = {"Bmin", "Bmax"}},
        TQuadRowCase{.Name = "NegativeLeadLength",
                     .Row = &cBQFP68,
                     .Changes = {{"Lmin", "-1"}},
                     .RefusedNaming = {"Lmin"}},
        // The body would stand upside down.
        TQuadRowCase{.Name = "HeightBelowTheStandoff",
                     .Row = &cBQFP68,
                     .Changes = {{"Amax", "0.5"}},
                     .RefusedNaming = {"Amax", "A1min"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace tessaly
