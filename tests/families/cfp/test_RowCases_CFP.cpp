// Package rows and the footprints they must make: the lands, the thermal land, the body and the
// warning, or the columns a refusal names.
#include <gtest/gtest.h>

#include "families/cfp/GeneratorController_CFP.h"
#include "families/kits/quad/QuadRowCases.h"

namespace tessaly {
namespace {

using test::TQuadRowCase;
using test::TRowColumns;

// CFP-10, 6.35 x 6.35 mm, pitch 1.27 mm: the formed leads follow from the body width.
const TRowColumns cCFP10 = {{"DensityLevel", "N"}, {"PinCount", "10"}, {"Pitch", "1.27"}, {"Dmin", "6.10"},
                            {"Dmax", "6.60"},      {"E1min", "6.10"},  {"E1max", "6.60"}, {"Bmin", "0.38"},
                            {"Bmax", "0.48"},      {"Amax", "2.03"},   {"AbsentPins", ""}};

// CFP-16 with pins 4 and 13 removed, its height the package height above the standoff.
const TRowColumns cCFP16 = {{"DensityLevel", "N"}, {"PinCount", "16"}, {"Pitch", "1.27"},
                            {"Dmin", "9.65"},      {"Dmax", "10.41"},  {"E1min", "6.35"},
                            {"E1max", "7.11"},     {"Bmin", "0.38"},   {"Bmax", "0.48"},
                            {"A2max", "1.90"},     {"A1min", "0.13"},  {"AbsentPins", "4,13"}};

// CFP-14 with the formed leads of its data sheet.
const TRowColumns cCFP14 = {{"DensityLevel", "N"}, {"PinCount", "14"}, {"Pitch", "1.27"},  {"Dmin", "9.65"},
                            {"Dmax", "10.16"},     {"E1min", "6.35"},  {"E1max", "6.86"},  {"Bmin", "0.38"},
                            {"Bmax", "0.48"},      {"Amax", "2.03"},   {"Dfmin", "10.20"}, {"Dfmax", "10.80"},
                            {"Lmin", "0.80"},      {"Lmax", "1.20"},   {"AbsentPins", ""}};

class CFPRowCases : public test::QuadRowTest, public ::testing::WithParamInterface<TQuadRowCase> {};

// Catches a row refused whose footprint is sound, one made wrong without a word, and a refusal
// naming columns the row did not give.
TEST_P(CFPRowCases, MakesTheFootprintOrNamesTheRefusedColumns) {
    ExpectCase<TGeneratorController_CFP>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CFPRowCases,
    ::testing::Values(
        TQuadRowCase{.Name = "Example", .Row = &cCFP10, .Lands = 10, .Standoff = 0.1L, .Height = 2.03L},
        TQuadRowCase{.Name = "HeightFromThePackageHeight",
                     .Row = &cCFP16,
                     .Lands = 14,
                     .Standoff = 0.13L,
                     .Height = 2.03L},
        TQuadRowCase{.Name = "FormedLeads", .Row = &cCFP14, .Lands = 14, .Standoff = 0.1L, .Height = 2.03L},
        // The body's maxima size the outlines and the formed leads on their own: turned round, the
        // body would be drawn smaller than the row says it can be.
        TQuadRowCase{.Name = "BodyLengthTurnedRound",
                     .Row = &cCFP10,
                     .Changes = {{"Dmin", "6.60"}, {"Dmax", "6.10"}},
                     .RefusedNaming = {"Dmin", "Dmax"}},
        TQuadRowCase{.Name = "BodyWidthTurnedRound",
                     .Row = &cCFP10,
                     .Changes = {{"E1min", "6.60"}, {"E1max", "6.10"}},
                     .RefusedNaming = {"E1min", "E1max"}},
        // Z and the heel spacing take Dfmin, the heel spacing Lmax and X Bmin on their own beside
        // their pairs' tolerances.
        TQuadRowCase{.Name = "LeadWidthTurnedRound",
                     .Row = &cCFP10,
                     .Changes = {{"Bmin", "0.48"}, {"Bmax", "0.38"}},
                     .RefusedNaming = {"Bmin", "Bmax"}},
        TQuadRowCase{.Name = "FormedSpanTurnedRound",
                     .Row = &cCFP14,
                     .Changes = {{"Dfmin", "10.80"}, {"Dfmax", "10.20"}},
                     .RefusedNaming = {"Dfmin", "Dfmax"}},
        TQuadRowCase{.Name = "FootLengthTurnedRound",
                     .Row = &cCFP14,
                     .Changes = {{"Lmin", "1.20"}, {"Lmax", "0.80"}},
                     .RefusedNaming = {"Lmin", "Lmax"}},
        // Any formed-lead column needs the others that no land value replaces.
        TQuadRowCase{.Name = "FormedSpanAlone",
                     .Row = &cCFP10,
                     .Changes = {{"Dfmin", "9.0"}},
                     .RefusalText = "Dfmin is given, so Dfmax, Lmin and Lmax are needed"},
        // The body, E1max wide, would have no width.
        TQuadRowCase{.Name = "BodyWidthZero",
                     .Row = &cCFP10,
                     .Changes = {{"E1min", "0"}, {"E1max", "0"}},
                     .RefusedNaming = {"E1max"}},
        // The body would stand upside down on the standoff the row does not give.
        TQuadRowCase{.Name = "HeightBelowTheStandoff",
                     .Row = &cCFP10,
                     .Changes = {{"Amax", "0.05"}},
                     .RefusedNaming = {"Amax"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace tessaly
