// Package rows and the footprints they must make: the lands, the thermal land, the body and the
// warning, or the columns a refusal names.
#include <gtest/gtest.h>

#include "families/cqfp/GeneratorController_CQFP.h"
#include "families/kits/quad/QuadRowCases.h"

namespace tessaly {
namespace {

using test::TQuadRowCase;
using test::TRowColumns;
using test::TThermalLand;

// CQFP-44, 16.5 x 16.5 mm, pitch 1.27 mm.
const TRowColumns cCQFP44 = {{"DensityLevel", "N"}, {"PinCount", "44"}, {"Pitch", "1.27"},  {"Bmin", "0.38"},
                             {"Bmax", "0.51"},      {"D1min", "16.30"}, {"D1max", "16.70"}, {"Amax", "3.30"},
                             {"A1min", "0.25"},     {"Pin1", "S"}};

// CQFP-256, 36 x 36 mm, its height given as the package height A2 above the standoff.
const TRowColumns cCQFP256 = {
    {"DensityLevel", "N"}, {"PinCount", "256"}, {"Pitch", "0.50"}, {"Bmin", "0.15"},  {"Bmax", "0.25"},
    {"D1min", "35.80"},    {"D1max", "36.20"},  {"A2max", "3.10"}, {"A1min", "0.30"}, {"Pin1", "S"}};

// CQFP-352, 48 x 48 mm, with a heat slug of 19.8 to 20.2 mm each way.
const TRowColumns cCQFP352 = {
    {"DensityLevel", "L"}, {"PinCount", "352"}, {"Pitch", "0.50"},  {"Bmin", "0.15"},  {"Bmax", "0.25"},
    {"D1min", "47.80"},    {"D1max", "48.20"},  {"Amax", "3.80"},   {"A1min", "0.30"}, {"E2min", "19.80"},
    {"E2max", "20.20"},    {"D2min", "19.80"},  {"D2max", "20.20"}, {"Pin1", "S"}};

const char* const cNoThermalLand =
    "_HS-353L\" was drawn, but it has no thermal pad, although its name counts one";

class CQFPRowCases : public test::QuadRowTest, public ::testing::WithParamInterface<TQuadRowCase> {};

// Catches a row refused whose footprint is sound, one made wrong without a word, and a refusal
// naming columns the row did not give.
TEST_P(CQFPRowCases, MakesTheFootprintOrNamesTheRefusedColumns) {
    ExpectCase<TGeneratorController_CQFP>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CQFPRowCases,
    ::testing::Values(
        TQuadRowCase{.Name = "Example", .Row = &cCQFP44, .Lands = 44, .Standoff = 0.25L, .Height = 3.3L},
        TQuadRowCase{.Name = "HeightFromThePackageHeight",
                     .Row = &cCQFP256,
                     .Lands = 256,
                     .Standoff = 0.3L,
                     .Height = 3.4L},
        // The thermal land is E2max x D2max: turned round, or with a bound below 0, the pad is refused.
        TQuadRowCase{.Name = "ThermalPad",
                     .Row = &cCQFP352,
                     .Lands = 352,
                     .Thermal = TThermalLand{"353", 20.2L, 20.2L},
                     .Standoff = 0.3L,
                     .Height = 3.8L},
        TQuadRowCase{.Name = "ThermalMinimumAboveItsMaximum",
                     .Row = &cCQFP352,
                     .Changes = {{"E2min", "2.5"}, {"E2max", "2.0"}},
                     .RefusedNaming = {"E2min", "E2max"}},
        TQuadRowCase{.Name = "NegativeThermalMinimum",
                     .Row = &cCQFP352,
                     .Changes = {{"D2min", "-1"}},
                     .RefusedNaming = {"D2min"}},
        // A thermal maximum of 0.01 or less, of either sign: no land, the name keeps the pad, one
        // warning.
        TQuadRowCase{.Name = "ThermalMaximumZero",
                     .Row = &cCQFP352,
                     .Changes = {{"E2max", "0"}},
                     .Lands = 352,
                     .Standoff = 0.3L,
                     .Height = 3.8L,
                     .Warning = cNoThermalLand},
        TQuadRowCase{.Name = "NegativeThermalMaximum",
                     .Row = &cCQFP352,
                     .Changes = {{"D2max", "-0.01"}},
                     .Lands = 352,
                     .Standoff = 0.3L,
                     .Height = 3.8L,
                     .Warning = cNoThermalLand},
        // The formed span and the body are drawn from both bounds of the body, the lands from both of
        // the lead width.
        TQuadRowCase{.Name = "BodyTurnedRound",
                     .Row = &cCQFP44,
                     .Changes = {{"D1min", "16.70"}, {"D1max", "16.30"}},
                     .RefusedNaming = {"D1min", "D1max"}},
        TQuadRowCase{.Name = "LeadWidthTurnedRound",
                     .Row = &cCQFP44,
                     .Changes = {{"Bmin", "0.51"}, {"Bmax", "0.38"}},
                     .RefusedNaming = {"Bmin", "Bmax"}},
        // The body would stand upside down, or have no height.
        TQuadRowCase{.Name = "HeightBelowTheStandoff",
                     .Row = &cCQFP44,
                     .Changes = {{"Amax", "0.2"}},
                     .RefusedNaming = {"Amax", "A1min"}},
        TQuadRowCase{.Name = "PackageHeightZero",
                     .Row = &cCQFP256,
                     .Changes = {{"A2max", "0"}},
                     .RefusedNaming = {"A2max", "A1min"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace tessaly
