// QFN-2ROW rows as a list gives them, each with the footprint it must give or the columns its
// refusal must name.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "families/kits/nolead/NoLeadRowCases.h"
#include "families/qfn2row/GeneratorController_QFN2ROW.h"

namespace tessaly {
namespace {

using test::Refused;
using test::TNoLeadRowCase;
using test::Written;

// DRQFN68-7X7 of the example list: 10 and 7 pins a side in the outer and inner rows, a thermal pad.
const test::TRowColumns cDRQFN68Row = {{"DensityLevel", "N"},  {"PinCountEout", "10"}, {"PinCountDout", "10"},
                                       {"PinCountEin", "7"},   {"PinCountDin", "7"},   {"Pitch", "0.50"},
                                       {"RowSpacing", "0.90"}, {"Dmin", "6.90"},       {"Dmax", "7.10"},
                                       {"Lmin", "0.35"},       {"Lmax", "0.55"},       {"Bmin", "0.20"},
                                       {"Bmax", "0.30"},       {"Amax", "0.85"},       {"A1min", "0.00"},
                                       {"D2min", "3.20"},      {"D2max", "3.40"}};

// The example row's own land spans and lengths, given back.
const std::map<std::string, std::string> cExampleSpans = {
    {"Z", "7.75"}, {"G1", "6.1"}, {"G2", "4.58"}, {"Y1", "0.83"}, {"Y2", "0.57"}};

std::map<std::string, std::string> With(std::map<std::string, std::string> Values,
                                        const std::map<std::string, std::string>& More) {
    for (const auto& [Column, Value] : More) Values[Column] = Value;
    return Values;
}

const std::vector<TNoLeadRowCase> cQFN2ROWCases = {
    Written("the example row", {}, 69, "", "QFN50P700X700X85_HS-69N"),
    // Only the maximum sizes the thermal land; one of 0 or less gives none, and the name keeps it.
    Written("a thermal maximum of 0", {{"D2max", "0"}}, 68,
            "The thermal pad of field D2max has a maximum of 0 or less: the footprint has no thermal pad",
            "QFN50P700X700X85_HS-69N"),
    Refused("thermal pad turned round", {{"D2min", "3.40"}, {"D2max", "3.20"}}, {"D2min", "D2max"}),
    Refused("a thermal minimum without its maximum", {{"D2max", ""}}, {"D2min", "D2max"}),
    Refused("a row count without the others", {{"PinCountDin", ""}}, {"PinCountEout", "PinCountDin"}),
    // The inner row on the outer one leaves its pads no length.
    Refused("row pitch of 0", {{"RowSpacing", "0"}}, {"RowSpacing"}),
    // The outer span starts from the smallest body beside its tolerance; with the spans given, the
    // largest body still sizes the body and its assembly outline.
    Refused("body turned round", {{"Dmin", "7.10"}, {"Dmax", "6.90"}}, {"Dmin", "Dmax"}),
    Refused("spans given, body turned round", With(cExampleSpans, {{"Dmin", "7.10"}, {"Dmax", "6.90"}}),
            {"Dmin", "Dmax"}),
    Refused("spans given, a body bound below 0", With(cExampleSpans, {{"Dmin", "-1"}}), {"Dmin"}),
    Refused("height below the standoff", {{"Amax", "0.10"}, {"A1min", "0.20"}}, {"Amax", "A1min"}),
};

class QFN2ROWRowTest : public test::TNoLeadRowTest<TGeneratorController_QFN2ROW> {};

// Catches a thermal pad or a body taken turned round, a thermal maximum of 0 or less compared
// though it means no thermal land, a thermal pad of no size left out without a word, refused or
// told by a column not at fault, a group of columns refused without saying why, inner pads of no
// length refused by the name of a derived value, and a body upside down.
TEST_P(QFN2ROWRowTest, GivesItsFootprintOrNamesItsColumns) { ExpectAsTold(cDRQFN68Row); }

INSTANTIATE_TEST_SUITE_P(Rows, QFN2ROWRowTest, ::testing::ValuesIn(cQFN2ROWCases));

}  // namespace
}  // namespace tessaly
