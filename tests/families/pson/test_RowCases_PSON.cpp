// PSON rows as a list gives them, each with the footprint it must give or the columns its refusal
// must name.
#include <gtest/gtest.h>

#include <vector>

#include "families/kits/nolead/NoLeadRowCases.h"
#include "families/pson/GeneratorController_PSON.h"

namespace tessaly {
namespace {

using test::Refused;
using test::TNoLeadRowCase;
using test::Written;

// PSON8-3X3 of the example list: 8 terminals pulled back 0.05 to 0.10, and a thermal pad.
const test::TRowColumns cPSON8Row = {
    {"DensityLevel", "N"}, {"PinCount", "8"}, {"Pitch", "0.65"}, {"Emin", "2.90"},  {"Emax", "3.10"},
    {"Dmin", "2.90"},      {"Dmax", "3.10"},  {"Lmin", "0.30"},  {"Lmax", "0.50"},  {"L1min", "0.05"},
    {"L1max", "0.10"},     {"Bmin", "0.25"},  {"Bmax", "0.35"},  {"Amax", "0.80"},  {"A1min", "0.00"},
    {"E2min", "1.40"},     {"E2max", "1.60"}, {"D2min", "2.30"}, {"D2max", "2.50"}, {"AbsentPins", ""}};

// PSON12-4X4 at the least density: lands pulled back so far that the body reaches past the
// courtyard around them.
const std::map<std::string, std::string> cPSON12Least = {
    {"DensityLevel", "L"}, {"PinCount", "12"}, {"Pitch", "0.50"}, {"Emin", "3.90"},  {"Emax", "4.10"},
    {"Dmin", "3.90"},      {"Dmax", "4.10"},   {"Lmin", "0.35"},  {"Lmax", "0.55"},  {"L1min", "0.05"},
    {"L1max", "0.15"},     {"Bmin", "0.20"},   {"Bmax", "0.30"},  {"E2min", "2.30"}, {"E2max", "2.50"},
    {"D2min", "3.10"},     {"D2max", "3.30"}};

const std::vector<TNoLeadRowCase> cPSONCases = {
    Written("the example row", {}, 9, "", "PSON65P300X80_HS-9N"),
    Written("a thermal maximum of 0", {{"E2max", "0"}}, 8,
            "The thermal pad of field E2max has a limit within 0.01 of 0: the footprint has no thermal pad"),
    Written("the body past the courtyard", cPSON12Least, 13,
            "its 3D body and its assembly outline reach 0.055 mm past its courtyard", "PSON50P400X80_HS-13L"),
    // The spans of the lands take the means of the body, the terminals and the pull-back, and the
    // root-sum-square of their tolerances: the same whichever bound is the larger.
    Written("pull-back turned round", {{"L1min", "0.10"}, {"L1max", "0.05"}}, 9, "", "PSON65P300X80_HS-9N"),
    Written("thermal pad turned round", {{"D2min", "2.50"}, {"D2max", "2.30"}}, 9),
    Refused("pull-back below 0", {{"L1min", "-0.05"}}, {"L1min"}),
    // The pad width starts from the narrowest terminal beside its tolerance.
    Refused("terminal width turned round", {{"Bmin", "0.35"}, {"Bmax", "0.25"}}, {"Bmin", "Bmax"}),
    // A periphery that takes the pads' whole width and length.
    Refused("periphery of -1", {{"Periphery", "-1"}}, {"Periphery"}),
    Refused("height below the standoff", {{"Amax", "0.10"}, {"A1min", "0.20"}}, {"Amax", "A1min"}),
};

class PSONRowTest : public test::TNoLeadRowTest<TGeneratorController_PSON> {};

// Catches the pull-back or the thermal pad compared though the footprint is the same either way
// round, a bound below 0 or a terminal width turned round taken, a body past the courtyard or a
// thermal pad left out without a word, pads of no size refused by the names of derived values, and
// a body drawn upside down.
TEST_P(PSONRowTest, GivesItsFootprintOrNamesItsColumns) { ExpectAsTold(cPSON8Row); }

INSTANTIATE_TEST_SUITE_P(Rows, PSONRowTest, ::testing::ValuesIn(cPSONCases));

}  // namespace
}  // namespace tessaly
