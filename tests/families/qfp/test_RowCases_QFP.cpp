// Package rows and the footprints they must make: the lands, the thermal land, the body and the
// warning, or the columns a refusal names. A pair is compared where the footprint is drawn from
// both of its bounds; the thermal pad is drawn from its maxima alone.
#include <gtest/gtest.h>

#include "families/kits/quad/QuadRowCases.h"
#include "families/qfp/GeneratorController_QFP.h"

namespace tessaly {
namespace {

using test::TQuadRowCase;
using test::TRowColumns;
using test::TThermalLand;

// LQFP-32, 7 x 7 mm, pitch 0.8 mm.
const TRowColumns cLQFP32 = {{"DensityLevel", "N"}, {"PinCountE", "8"}, {"PinCountD", "8"}, {"Pitch", "0.80"},
                             {"Emin", "8.80"},      {"Emax", "9.20"},   {"Dmin", "8.80"},   {"Dmax", "9.20"},
                             {"Lmin", "0.45"},      {"Lmax", "0.75"},   {"Bmin", "0.30"},   {"Bmax", "0.45"},
                             {"E1min", "6.90"},     {"E1max", "7.10"},  {"D1min", "6.90"},  {"D1max", "7.10"},
                             {"Amax", "1.60"},      {"A1min", "0.05"},  {"Pin1", "S2"}};

// HTQFP-64 with an exposed pad of 5.8 to 6.2 mm each way.
const TRowColumns cHTQFP64 = {
    {"DensityLevel", "N"}, {"PinCountE", "16"}, {"PinCountD", "16"}, {"Pitch", "0.50"},  {"Emin", "11.80"},
    {"Emax", "12.20"},     {"Dmin", "11.80"},   {"Dmax", "12.20"},   {"Lmin", "0.45"},   {"Lmax", "0.75"},
    {"Bmin", "0.17"},      {"Bmax", "0.27"},    {"E1min", "9.90"},   {"E1max", "10.10"}, {"D1min", "9.90"},
    {"D1max", "10.10"},    {"Amax", "1.20"},    {"A1min", "0.05"},   {"E2min", "5.80"},  {"E2max", "6.20"},
    {"D2min", "5.80"},     {"D2max", "6.20"},   {"Pin1", "S2"}};

const char* const cNoThermalLand =
    "_HS-65N\" was drawn, but it has no thermal pad, although its name counts one";

class QFPRowCases : public test::QuadRowTest, public ::testing::WithParamInterface<TQuadRowCase> {};

// Catches a row refused whose footprint is sound, one made wrong without a word, and a refusal
// naming columns the row did not give.
TEST_P(QFPRowCases, MakesTheFootprintOrNamesTheRefusedColumns) {
    ExpectCase<TGeneratorController_QFP>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, QFPRowCases,
    ::testing::Values(
        TQuadRowCase{.Name = "Example", .Row = &cLQFP32, .Lands = 32, .Standoff = 0.05L, .Height = 1.6L},
        TQuadRowCase{
            .Name = "NoStandoff", .Row = &cLQFP32, .Changes = {{"A1min", "0"}}, .Lands = 32, .Height = 1.6L},
        // The thermal land is E2max x D2max: turned round, or with a bound below 0, the pad is refused.
        TQuadRowCase{.Name = "ThermalPad",
                     .Row = &cHTQFP64,
                     .Lands = 64,
                     .Thermal = TThermalLand{"65", 6.2L, 6.2L},
                     .Standoff = 0.05L,
                     .Height = 1.2L},
        TQuadRowCase{.Name = "ThermalMinimumAboveItsMaximum",
                     .Row = &cHTQFP64,
                     .Changes = {{"E2min", "2.5"}, {"E2max", "2.0"}},
                     .RefusedNaming = {"E2min", "E2max"}},
        TQuadRowCase{.Name = "NegativeThermalMinimum",
                     .Row = &cHTQFP64,
                     .Changes = {{"E2min", "-1"}},
                     .RefusedNaming = {"E2min"}},
        // A thermal maximum of 0.01 or less, of either sign: no land, the name keeps the pad, one
        // warning.
        TQuadRowCase{.Name = "ThermalMaximumZero",
                     .Row = &cHTQFP64,
                     .Changes = {{"E2max", "0"}},
                     .Lands = 64,
                     .Standoff = 0.05L,
                     .Height = 1.2L,
                     .Warning = cNoThermalLand},
        TQuadRowCase{.Name = "ThermalMaximumBelowAHundredth",
                     .Row = &cHTQFP64,
                     .Changes = {{"D2max", "0.005"}},
                     .Lands = 64,
                     .Standoff = 0.05L,
                     .Height = 1.2L,
                     .Warning = cNoThermalLand},
        TQuadRowCase{.Name = "NegativeThermalMaximum",
                     .Row = &cHTQFP64,
                     .Changes = {{"D2max", "-0.005"}},
                     .Lands = 64,
                     .Standoff = 0.05L,
                     .Height = 1.2L,
                     .Warning = cNoThermalLand},
        // Z takes Emin, the heel spacing Lmax and X Bmin on their own beside their pairs' tolerances;
        // the body is read as its mean alone.
        TQuadRowCase{.Name = "LeadSpanTurnedRound",
                     .Row = &cLQFP32,
                     .Changes = {{"Emin", "9.20"}, {"Emax", "8.80"}},
                     .RefusedNaming = {"Emin", "Emax"}},
        TQuadRowCase{.Name = "LeadLengthTurnedRound",
                     .Row = &cLQFP32,
                     .Changes = {{"Lmin", "0.75"}, {"Lmax", "0.45"}},
                     .RefusedNaming = {"Lmin", "Lmax"}},
        TQuadRowCase{.Name = "LeadWidthTurnedRound",
                     .Row = &cLQFP32,
                     .Changes = {{"Bmin", "0.45"}, {"Bmax", "0.30"}},
                     .RefusedNaming = {"Bmin", "Bmax"}},
        TQuadRowCase{.Name = "BodyLengthTurnedRound",
                     .Row = &cLQFP32,
                     .Changes = {{"D1min", "7.10"}, {"D1max", "6.90"}},
                     .SameAsTheRow = true},
        // A body longer than the lead span: the inner span raised to it leaves the pads no length.
        TQuadRowCase{.Name = "BodyLongerThanTheLeadSpan",
                     .Row = &cLQFP32,
                     .Changes = {{"D1min", "50"}, {"D1max", "0"}},
                     .RefusedNaming = {"D1min", "D1max"}},
        TQuadRowCase{.Name = "NegativeBodyWidth",
                     .Row = &cLQFP32,
                     .Changes = {{"E1min", "-1"}},
                     .RefusedNaming = {"E1min"}},
        TQuadRowCase{.Name = "MaximumZeroBelowItsMinimum",
                     .Row = &cLQFP32,
                     .Changes = {{"Dmax", "0"}},
                     .RefusedNaming = {"Dmin", "Dmax"}},
        // Lands given in place of the spans: the spans are not read, whatever they hold.
        TQuadRowCase{.Name = "SpansReplacedByLands",
                     .Row = &cLQFP32,
                     .Changes = {{"Emin", "9.20"},
                                 {"Emax", "8.80"},
                                 {"ZE", "9.7"},
                                 {"ZD", "9.7"},
                                 {"GE", "7.3"},
                                 {"GD", "7.3"},
                                 {"Y", "1.2"}},
                     .Lands = 32,
                     .Standoff = 0.05L,
                     .Height = 1.6L},
        // The body would stand upside down.
        TQuadRowCase{.Name = "HeightBelowTheStandoff",
                     .Row = &cLQFP32,
                     .Changes = {{"Amax", "0.04"}},
                     .RefusedNaming = {"Amax", "A1min"}},
        TQuadRowCase{.Name = "HeightZero",
                     .Row = &cLQFP32,
                     .Changes = {{"Amax", "0"}},
                     .RefusedNaming = {"Amax", "A1min"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace tessaly
