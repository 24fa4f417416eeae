// QFN-2ROW rows as a list gives them, each with the footprint it must give or the columns its
// refusal must name.
#include <gtest/gtest.h>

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

const std::vector<TNoLeadRowCase> cQFN2ROWCases = {
    Written("the example row", {}, 69, "", "QFN50P700X700X85_HS-69N"),
    // Only the maximum sizes the thermal land; one of 0 or less gives none, and the name keeps it.
    Written("a thermal maximum of 0", {{"D2max", "0"}}, 68,
            "it has no thermal pad, although its name counts one (columns D2min, D2max)",
            "QFN50P700X700X85_HS-69N"),
    Written("thermal pad turned round", {{"D2min", "3.40"}, {"D2max", "3.20"}}, 69),
    Refused("a thermal minimum without its maximum", {{"D2max", ""}}, {"D2min", "D2max"}),
    Refused("a row count without the others", {{"PinCountDin", ""}}, {"PinCountEout", "PinCountDin"}),
    // The inner row on the outer one leaves its pads no length.
    Refused("row pitch of 0", {{"RowSpacing", "0"}}, {"RowSpacing"}),
    Refused("body turned round", {{"Dmin", "7.10"}, {"Dmax", "6.90"}}, {"Dmin", "Dmax"}),
    Refused("height below the standoff", {{"Amax", "0.10"}, {"A1min", "0.20"}}, {"Amax", "A1min"}),
};

class QFN2ROWRowTest : public test::TNoLeadRowTest<TGeneratorController_QFN2ROW> {};

// Catches the thermal pad's minimum compared though nothing reads it with the maximum, a thermal
// pad of no size left out without a word or refused, a group of columns refused without saying
// why, inner pads of no length refused by the name of a derived value, and a body upside down.
TEST_P(QFN2ROWRowTest, GivesItsFootprintOrNamesItsColumns) { ExpectAsTold(cDRQFN68Row); }

INSTANTIATE_TEST_SUITE_P(Rows, QFN2ROWRowTest, ::testing::ValuesIn(cQFN2ROWCases));

}  // namespace
}  // namespace tessaly
