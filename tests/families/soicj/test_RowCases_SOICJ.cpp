// Package rows and the footprints they must make: the lands, the thermal land, the body and the
// warning, or the columns a refusal names.
#include <gtest/gtest.h>

#include "families/kits/quad/QuadRowCases.h"
#include "families/soicj/GeneratorController_SOICJ.h"

namespace tessaly {
namespace {

using test::TQuadRowCase;
using test::TRowColumns;

// SOJ-20, 300 mil, pitch 1.27 mm.
const TRowColumns cSOJ20 = {{"DensityLevel", "N"}, {"PinCount", "20"}, {"Pitch", "1.27"}, {"Emin", "8.38"},
                            {"Emax", "8.76"},      {"Lmin", "1.52"},   {"Lmax", "2.04"},  {"Bmin", "0.38"},
                            {"Bmax", "0.51"},      {"E1min", "7.49"},  {"E1max", "7.75"}, {"Dmin", "12.70"},
                            {"Dmax", "12.95"},     {"Amax", "3.76"},   {"A1min", "0.64"}, {"AbsentPins", ""}};

// SOJ-24 placed from the row spacing E2 of its data sheet: no lead length.
const TRowColumns cSOJ24 = {{"DensityLevel", "N"}, {"PinCount", "24"}, {"Pitch", "1.27"}, {"Emin", "8.38"},
                            {"Emax", "8.76"},      {"Bmin", "0.38"},   {"Bmax", "0.51"},  {"E1min", "7.49"},
                            {"E1max", "7.75"},     {"Dmin", "15.75"},  {"Dmax", "16.00"}, {"Amax", "3.76"},
                            {"A1min", "0.64"},     {"E2min", "6.60"},  {"E2max", "6.90"}, {"AbsentPins", ""}};

const char* const cNonIPC = "Calculating footprint dimensions using non-IPC formula";

class SOICJRowCases : public test::QuadRowTest, public ::testing::WithParamInterface<TQuadRowCase> {};

// Catches a row refused whose footprint is sound, one made wrong without a word, and a refusal
// naming columns the row did not give.
TEST_P(SOICJRowCases, MakesTheFootprintOrNamesTheRefusedColumns) {
    ExpectCase<TGeneratorController_SOICJ>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SOICJRowCases,
    ::testing::Values(
        TQuadRowCase{.Name = "Example", .Row = &cSOJ20, .Lands = 20, .Standoff = 0.64L, .Height = 3.76L},
        // The body is E1max wide: turned round, it would be drawn narrower than the row says it can be.
        TQuadRowCase{.Name = "BodyWidthMinimumAboveItsMaximum",
                     .Row = &cSOJ20,
                     .Changes = {{"E1min", "7.75"}, {"E1max", "7.49"}},
                     .RefusedNaming = {"E1min", "E1max"}},
        TQuadRowCase{.Name = "BodyWidthZero",
                     .Row = &cSOJ20,
                     .Changes = {{"E1min", "0"}, {"E1max", "0"}},
                     .RefusedNaming = {"E1max"}},
        // Z and the heel spacing take Emin, the heel spacing Lmax and X Bmin on their own beside their
        // pairs' tolerances.
        TQuadRowCase{.Name = "LeadSpanTurnedRound",
                     .Row = &cSOJ20,
                     .Changes = {{"Emin", "8.76"}, {"Emax", "8.38"}},
                     .RefusedNaming = {"Emin", "Emax"}},
        TQuadRowCase{.Name = "LeadLengthTurnedRound",
                     .Row = &cSOJ20,
                     .Changes = {{"Lmin", "2.04"}, {"Lmax", "1.52"}},
                     .RefusedNaming = {"Lmin", "Lmax"}},
        TQuadRowCase{.Name = "LeadWidthTurnedRound",
                     .Row = &cSOJ20,
                     .Changes = {{"Bmin", "0.51"}, {"Bmax", "0.38"}},
                     .RefusedNaming = {"Bmin", "Bmax"}},
        // The outlines take Dmax alone: turned round, they would be drawn shorter.
        TQuadRowCase{.Name = "BodyLengthTurnedRound",
                     .Row = &cSOJ20,
                     .Changes = {{"Dmin", "12.95"}, {"Dmax", "12.70"}},
                     .RefusedNaming = {"Dmin", "Dmax"}},
        // Rows of lands that meet name the span that placed them.
        TQuadRowCase{.Name = "LeadSpanOfNothing",
                     .Row = &cSOJ20,
                     .Changes = {{"Emin", "0"}},
                     .RefusedNaming = {"Pitch", "Emin", "Emax", "Lmin", "Lmax", "Bmin", "Bmax"}},
        // With the lead length, the row spacing is not read.
        TQuadRowCase{.Name = "RowSpacingBesideTheLeadLength",
                     .Row = &cSOJ20,
                     .Changes = {{"E2min", "6.90"}, {"E2max", "6.60"}},
                     .Lands = 20,
                     .Standoff = 0.64L,
                     .Height = 3.76L},
        TQuadRowCase{.Name = "RowSpacing",
                     .Row = &cSOJ24,
                     .Lands = 24,
                     .Standoff = 0.64L,
                     .Height = 3.76L,
                     .Warning = cNonIPC},
        // The row spacing is read as its mean alone.
        TQuadRowCase{.Name = "RowSpacingTurnedRound",
                     .Row = &cSOJ24,
                     .Changes = {{"E2min", "6.90"}, {"E2max", "6.60"}},
                     .SameAsTheRow = true},
        // Pad centres beyond the outer land span leave the pads no length.
        TQuadRowCase{.Name = "RowSpacingBeyondTheSpan",
                     .Row = &cSOJ24,
                     .Changes = {{"E2min", "50"}, {"E2max", "0"}},
                     .RefusedNaming = {"Emin", "Emax", "E2min", "E2max"}},
        TQuadRowCase{.Name = "LeadLengthHalfGiven",
                     .Row = &cSOJ24,
                     .Changes = {{"Lmax", "2.04"}},
                     .RefusalText = "Lmax is given, so Lmin is needed"},
        // The body would stand upside down.
        TQuadRowCase{.Name = "HeightBelowTheStandoff",
                     .Row = &cSOJ20,
                     .Changes = {{"Amax", "0.5"}},
                     .RefusedNaming = {"Amax", "A1min"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace tessaly
