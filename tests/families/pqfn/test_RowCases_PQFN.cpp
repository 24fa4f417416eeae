// PQFN rows as a list gives them, each with the footprint it must give or the columns its refusal
// must name.
#include <gtest/gtest.h>

#include <vector>

#include "families/kits/nolead/NoLeadRowCases.h"
#include "families/pqfn/GeneratorController_PQFN.h"

namespace tessaly {
namespace {

using test::Refused;
using test::TNoLeadRowCase;
using test::Written;

// PQFN16-3X3 of the example list: four pins a side pulled back 0.05 to 0.10, and a thermal pad.
const test::TRowColumns cPQFN16Row = {
    {"DensityLevel", "N"}, {"PinCountE", "4"}, {"PinCountD", "4"}, {"PitchE", "0.50"}, {"PitchD", "0.50"},
    {"Emin", "2.90"},      {"Emax", "3.10"},   {"Dmin", "2.90"},   {"Dmax", "3.10"},   {"Lmin", "0.30"},
    {"Lmax", "0.50"},      {"L1min", "0.05"},  {"L1max", "0.10"},  {"Bmin", "0.18"},   {"Bmax", "0.30"},
    {"Amax", "0.90"},      {"A1min", "0.00"},  {"E2min", "1.20"},  {"E2max", "1.40"},  {"D2min", "1.20"},
    {"D2max", "1.40"},     {"Pin1", "S2"}};

const std::vector<TNoLeadRowCase> cPQFNCases = {
    Written("the example row", {}, 17, "", "PQFN50P300X300X90_HS-17N"),
    // The spans of the lands take the pull-back's mean and the root-sum-square of its tolerance,
    // and the thermal land the thermal pad's mean: the same whichever bound is the larger.
    Written("pull-back turned round", {{"L1min", "0.10"}, {"L1max", "0.05"}}, 17, "",
            "PQFN50P300X300X90_HS-17N"),
    Written("a thermal maximum of 0 below its minimum", {{"D2max", "0"}}, 17),
    Refused("pull-back below 0", {{"L1min", "-0.05"}}, {"L1min"}),
    // Pulled back past the body, the lands have no length of their own: the thermal pad is not why.
    Refused("a pull-back of 50 beside 0", {{"L1min", "50"}, {"L1max", "0"}}, {"L1min", "L1max"}),
    // The pad width starts from the narrowest lead beside its tolerance.
    Refused("lead width turned round", {{"Bmin", "0.30"}, {"Bmax", "0.18"}}, {"Bmin", "Bmax"}),
    // A periphery that takes the pads' whole width and length.
    Refused("periphery of -1", {{"Periphery", "-1"}}, {"Periphery"}),
    Refused("height below the standoff", {{"Amax", "0.10"}, {"A1min", "0.20"}}, {"Amax", "A1min"}),
};

class PQFNRowTest : public test::TNoLeadRowTest<TGeneratorController_PQFN> {};

// Catches the pull-back or the thermal pad compared though the footprint is the same either way
// round, a bound below 0 or a lead width turned round taken, pads of no size refused by the names
// of derived values or blamed on a thermal pad that is not why, and a body drawn upside down.
TEST_P(PQFNRowTest, GivesItsFootprintOrNamesItsColumns) { ExpectAsTold(cPQFN16Row); }

INSTANTIATE_TEST_SUITE_P(Rows, PQFNRowTest, ::testing::ValuesIn(cPQFNCases));

}  // namespace
}  // namespace tessaly
