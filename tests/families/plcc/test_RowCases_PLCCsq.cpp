// Package rows and the footprints they must make: the lands, the thermal land, the body and the
// warning, or the columns a refusal names.
#include <gtest/gtest.h>

#include "families/kits/quad/QuadRowCases.h"
#include "families/plcc/GeneratorController_PLCCsq.h"

namespace tessaly {
namespace {

using test::TQuadRowCase;
using test::TRowColumns;

// PLCC-20, 8.97 x 8.97 mm, pitch 1.27 mm, pin 1 at the centre of the top side.
const TRowColumns cPLCC20 = {{"DensityLevel", "N"}, {"PinCountE", "5"}, {"PinCountD", "5"}, {"Pitch", "1.27"},
                             {"Emin", "9.78"},      {"Emax", "10.03"},  {"Dmin", "9.78"},   {"Dmax", "10.03"},
                             {"Lmin", "1.50"},      {"Lmax", "2.00"},   {"Bmin", "0.33"},   {"Bmax", "0.53"},
                             {"E1min", "8.89"},     {"E1max", "9.04"},  {"D1min", "8.89"},  {"D1max", "9.04"},
                             {"Amax", "4.57"},      {"A1min", "0.51"},  {"Pin1", "C"}};

// PLCC-28 placed from the row spacing E2, D2 of its data sheet: no lead length.
const TRowColumns cPLCC28 = {
    {"DensityLevel", "N"}, {"PinCountE", "7"}, {"PinCountD", "7"}, {"Pitch", "1.27"},  {"Emin", "12.32"},
    {"Emax", "12.57"},     {"Dmin", "12.32"},  {"Dmax", "12.57"},  {"Bmin", "0.33"},   {"Bmax", "0.53"},
    {"E1min", "11.43"},    {"E1max", "11.58"}, {"D1min", "11.43"}, {"D1max", "11.58"}, {"Amax", "4.57"},
    {"A1min", "0.51"},     {"Pin1", "C"},      {"E2min", "10.29"}, {"E2max", "10.54"}, {"D2min", "10.29"},
    {"D2max", "10.54"}};

const char* const cNonIPC = "Calculating footprint dimensions using non-IPC formula";

class PLCCRowCases : public test::QuadRowTest, public ::testing::WithParamInterface<TQuadRowCase> {};

// Catches a row refused whose footprint is sound, one made wrong without a word, and a refusal
// naming columns the row did not give.
TEST_P(PLCCRowCases, MakesTheFootprintOrNamesTheRefusedColumns) {
    ExpectCase<TGeneratorController_PLCCsq>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PLCCRowCases,
    ::testing::Values(
        TQuadRowCase{.Name = "Example", .Row = &cPLCC20, .Lands = 20, .Standoff = 0.51L, .Height = 4.57L},
        // The body is E1max x D1max: turned round, it would be drawn smaller than the row says it
        // can be.
        TQuadRowCase{.Name = "BodyMinimaAboveTheirMaxima",
                     .Row = &cPLCC20,
                     .Changes = {{"E1min", "9.04"}, {"E1max", "8.89"}, {"D1min", "9.50"}},
                     .RefusedNaming = {"E1min", "E1max", "D1min", "D1max"}},
        TQuadRowCase{.Name = "BodyWidthZero",
                     .Row = &cPLCC20,
                     .Changes = {{"E1min", "0"}, {"E1max", "0"}},
                     .RefusedNaming = {"E1max"}},
        TQuadRowCase{.Name = "NegativeBodyLength",
                     .Row = &cPLCC20,
                     .Changes = {{"D1max", "-1"}},
                     .RefusedNaming = {"D1max"}},
        // The spans and leads are drawn from both of their bounds.
        TQuadRowCase{.Name = "LeadSpanTurnedRound",
                     .Row = &cPLCC20,
                     .Changes = {{"Emin", "10.03"}, {"Emax", "9.78"}},
                     .RefusedNaming = {"Emin", "Emax"}},
        TQuadRowCase{.Name = "LeadLengthTurnedRound",
                     .Row = &cPLCC20,
                     .Changes = {{"Lmin", "2.00"}, {"Lmax", "1.50"}},
                     .RefusedNaming = {"Lmin", "Lmax"}},
        TQuadRowCase{.Name = "LeadWidthTurnedRound",
                     .Row = &cPLCC20,
                     .Changes = {{"Bmin", "0.53"}, {"Bmax", "0.33"}},
                     .RefusedNaming = {"Bmin", "Bmax"}},
        // With the lead length, the row spacing is not read.
        TQuadRowCase{
            .Name = "RowSpacingBesideTheLeadLength",
            .Row = &cPLCC20,
            .Changes = {{"E2min", "10.54"}, {"E2max", "10.29"}, {"D2min", "10.54"}, {"D2max", "10.29"}},
            .Lands = 20,
            .Standoff = 0.51L,
            .Height = 4.57L},
        TQuadRowCase{.Name = "RowSpacing",
                     .Row = &cPLCC28,
                     .Lands = 28,
                     .Standoff = 0.51L,
                     .Height = 4.57L,
                     .Warning = cNonIPC},
        // The row spacing is read as its mean alone.
        TQuadRowCase{.Name = "RowSpacingTurnedRound",
                     .Row = &cPLCC28,
                     .Changes = {{"D2min", "10.54"}, {"D2max", "10.29"}},
                     .SameAsTheRow = true},
        // Rows of lands that meet name the spans that placed them.
        TQuadRowCase{
            .Name = "LeadSpanOfNothing",
            .Row = &cPLCC20,
            .Changes = {{"Emin", "0"}},
            .RefusedNaming = {"Pitch", "Emin", "Emax", "Dmin", "Dmax", "Lmin", "Lmax", "Bmin", "Bmax"}},
        TQuadRowCase{.Name = "LeadLengthHalfGiven",
                     .Row = &cPLCC28,
                     .Changes = {{"Lmin", "1.5"}},
                     .RefusalText = "Lmin is given, so Lmax is needed"},
        // The body would stand upside down.
        TQuadRowCase{.Name = "HeightBelowTheStandoff",
                     .Row = &cPLCC20,
                     .Changes = {{"Amax", "0.5"}},
                     .RefusedNaming = {"Amax", "A1min"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace tessaly
