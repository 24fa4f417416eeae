// DFN rows as a list gives them, each with the footprint it must give or the columns its refusal
// must name.
#include <gtest/gtest.h>

#include <vector>

#include "families/dfn/GeneratorController_DFN.h"
#include "families/kits/nolead/NoLeadRowCases.h"

namespace tessaly {
namespace {

using test::Refused;
using test::TNoLeadRowCase;
using test::Written;

// DFN1006-3 of the example list: two small leads and a large one.
const test::TRowColumns cDFN1006Row = {
    {"DensityLevel", "N"}, {"PinCount", "3"}, {"Emin", "0.95"},  {"Emax", "1.05"},  {"Dmin", "0.55"},
    {"Dmax", "0.65"},      {"b1min", "0.10"}, {"b1max", "0.20"}, {"L1min", "0.20"}, {"L1max", "0.30"},
    {"b2min", "0.45"},     {"b2max", "0.55"}, {"L2min", "0.20"}, {"L2max", "0.30"}, {"Amax", "0.45"},
    {"Amin", "0.35"},      {"A1max", "0.05"}, {"A1min", "0.00"}, {"e1", "0.65"},    {"e2", "0.325"},
    {"e", "0.35"}};

const std::vector<TNoLeadRowCase> cDFNCases = {
    Written("the example row", {}, 3, "", "DFN65P100X45-3N"),
    // The height and the standoff are each one bound by itself: turned round, the body is another.
    Refused("least height above the height", {{"Amin", "0.60"}}, {"Amin", "Amax"}),
    Refused("greatest standoff below the standoff", {{"A1min", "0.05"}, {"A1max", "0"}}, {"A1min", "A1max"}),
    // An outline far smaller than the lands puts the pin-1 dot on pad 1. (At a pitch of 0.35, lands 1
    // and 2, 0.35 wide at the most protrusion, touch, and are warned of too.)
    Written("a body shorter than its pads",
            {{"DensityLevel", "M"}, {"Dmin", "0.005"}, {"Dmax", "0.005"}, {"e", "0.40"}}, 3,
            "its silkscreen crosses the copper of its land \"1\""),
    // A lead's land starts from its smallest bound; the pair is compared whether or not the package
    // type draws that land.
    Refused("2 leads: small lead turned round", {{"PinCount", "2"}, {"b1min", "0.20"}, {"b1max", "0.10"}},
            {"b1min", "b1max"}),
    Refused("4 leads: large lead turned round", {{"PinCount", "4"}, {"L2min", "0.30"}, {"L2max", "0.20"}},
            {"L2min", "L2max"}),
    Refused("large lead turned round", {{"b2min", "0.55"}, {"b2max", "0.45"}}, {"b2min", "b2max"}),
    // The largest body sizes the body and its outlines.
    Refused("body turned round", {{"Emin", "1.05"}, {"Emax", "0.95"}}, {"Emin", "Emax"}),
    Refused("body length below 0", {{"Dmin", "-1"}}, {"Dmin"}),
    Refused("small lead length below 0", {{"L1min", "-0.2"}}, {"L1min"}),
    // Below the board the body would sink into it.
    Refused("standoff below 0", {{"A1min", "-0.05"}}, {"A1min"}),
    Refused("height below 0", {{"Amax", "-0.45"}, {"A1min", "-0.6"}}, {"Amax", "A1min"}),
    Refused("body of no width", {{"Emin", "0"}, {"Emax", "0"}}, {"Emax"}),
    Refused("height below the standoff",
            {{"Amax", "0.10"}, {"Amin", "0.05"}, {"A1min", "0.20"}, {"A1max", "0.25"}}, {"Amax", "A1min"}),
};

class DFNRowTest : public test::TNoLeadRowTest<TGeneratorController_DFN> {};

// Catches a pair taken turned round (the heights, the body, a lead's pair whether or not its land is
// drawn), a body that sinks into the board, stands upside down or has no width, and a pin-1 dot on a
// land without a word.
TEST_P(DFNRowTest, GivesItsFootprintOrNamesItsColumns) { ExpectAsTold(cDFN1006Row); }

INSTANTIATE_TEST_SUITE_P(Rows, DFNRowTest, ::testing::ValuesIn(cDFNCases));

}  // namespace
}  // namespace tessaly
