// SON rows as a list gives them, each with the footprint it must give or the columns its refusal
// must name.
#include <gtest/gtest.h>

#include <vector>

#include "families/kits/nolead/NoLeadRowCases.h"
#include "families/son/GeneratorController_SON.h"

namespace tessaly {
namespace {

using test::Refused;
using test::TNoLeadRowCase;
using test::Written;

// SON8-3X3 of the example list: 8 terminals and a thermal pad, 0.8 high on no standoff.
const test::TRowColumns cSON8Row = {
    {"DensityLevel", "N"}, {"PinCount", "8"}, {"Pitch", "0.65"}, {"Emin", "2.90"},  {"Emax", "3.10"},
    {"Dmin", "2.90"},      {"Dmax", "3.10"},  {"Lmin", "0.30"},  {"Lmax", "0.50"},  {"Bmin", "0.25"},
    {"Bmax", "0.35"},      {"Amax", "0.80"},  {"A1min", "0.00"}, {"E2min", "1.50"}, {"E2max", "1.70"},
    {"D2min", "2.30"},     {"D2max", "2.50"}, {"AbsentPins", ""}};

const std::vector<TNoLeadRowCase> cSONCases = {
    Written("the example row", {}, 9, "", "SON65P300X80_HS-9N"),
    // The pull-back is read by no calculation and no drawing, whichever bound is larger.
    Written("pull-back turned round", {{"L1min", "0.20"}, {"L1max", "0.10"}}, 9, "", "SON65P300X80_HS-9N"),
    // Any limit of the thermal pad within 0.01 of 0 is no thermal pad, told by that limit alone: the
    // four are not read.
    Written("a thermal limit of 0 beside D2 turned round",
            {{"E2min", "0"}, {"E2max", "1.10"}, {"D2min", "1.70"}, {"D2max", "1.50"}}, 8,
            "The thermal pad of field E2min has a limit within 0.01 of 0: the footprint has no thermal pad",
            "SON65P300X80_HS-9N"),
    Written("a thermal maximum of 0", {{"E2max", "0"}}, 8, "The thermal pad of field E2max has a limit"),
    Written("thermal limits of -0.005 and 0.01", {{"D2max", "-0.005"}, {"E2min", "0.01"}}, 8,
            "The thermal pad of fields E2min and D2max has limits within 0.01 of 0"),
    Written("no height given: a flat body", {{"Amax", "0"}}, 9, "", "SON65P300X0_HS-9N"),
    // The thermal land is the mean of the thermal pad.
    Written("thermal pad turned round", {{"E2min", "1.70"}, {"E2max", "1.50"}}, 9, "", "SON65P300X80_HS-9N"),
    // The longest body sizes the body, its outlines and the courtyard.
    Refused("body length turned round", {{"Dmin", "3.10"}, {"Dmax", "2.90"}}, {"Dmin", "Dmax"}),
    Refused("a thermal limit below 0 beyond 0.01", {{"D2min", "-1"}}, {"D2min"}),
    Refused("a thermal column without its partners",
            {{"E2min", ""}, {"E2max", "1.10"}, {"D2min", ""}, {"D2max", ""}},
            {"E2max", "E2min", "D2min", "D2max"}),
    Refused("body turned round", {{"Emin", "3.10"}, {"Emax", "2.90"}}, {"Emin", "Emax"}),
    Refused("body length below 0", {{"Dmax", "-3.10"}}, {"Dmax"}),
    Refused("terminal length turned round", {{"Lmin", "0.50"}, {"Lmax", "0.30"}}, {"Lmin", "Lmax"}),
    Refused("terminals of no width", {{"Bmin", "0"}, {"Bmax", "0"}}, {"Bmin", "Bmax"}),
    Refused("height below the standoff", {{"Amax", "0.10"}, {"A1min", "0.20"}}, {"Amax", "A1min"}),
    Refused("height on the standoff", {{"Amax", "0.20"}, {"A1min", "0.20"}}, {"Amax", "A1min"}),
};

class SONRowTest : public test::TNoLeadRowTest<TGeneratorController_SON> {};

// Catches a pair compared that the chain reads only as its mean or as "no thermal pad", one left
// uncompared whose smallest or largest bound the chain reads by itself, a bound below 0
// taken, a body drawn upside down or of no height, and a refusal or
// warning that names a derived value or a column the row did not give.
TEST_P(SONRowTest, GivesItsFootprintOrNamesItsColumns) { ExpectAsTold(cSON8Row); }

INSTANTIATE_TEST_SUITE_P(Rows, SONRowTest, ::testing::ValuesIn(cSONCases));

}  // namespace
}  // namespace tessaly
