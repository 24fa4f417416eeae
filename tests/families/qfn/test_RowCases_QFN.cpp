// QFN rows as a list gives them, each with the footprint it must give or the columns its refusal
// must name.
#include <gtest/gtest.h>

#include <vector>

#include "families/kits/nolead/NoLeadRowCases.h"
#include "families/qfn/GeneratorController_QFN.h"

namespace tessaly {
namespace {

using test::Refused;
using test::TNoLeadRowCase;
using test::Written;

// QFN20-4X4 of the example list: five pins a side and a thermal pad.
const test::TRowColumns cQFN20Row = {
    {"DensityLevel", "N"}, {"PinCountE", "5"}, {"PinCountD", "5"}, {"PitchE", "0.50"}, {"PitchD", "0.50"},
    {"Emin", "3.90"},      {"Emax", "4.10"},   {"Dmin", "3.90"},   {"Dmax", "4.10"},   {"Lmin", "0.35"},
    {"Lmax", "0.45"},      {"Bmin", "0.18"},   {"Bmax", "0.30"},   {"Amax", "0.80"},   {"A1min", "0.00"},
    {"cmin", "0.20"},      {"cmax", "0.20"},   {"E2min", "2.30"},  {"E2max", "2.50"},  {"D2min", "2.30"},
    {"D2max", "2.50"},     {"Pin1", "S2"}};

// Bars around a thermal pad that clears them.
const std::map<std::string, std::string> cBars = {
    {"L2", "0.2"},    {"B2", "0.5"},    {"B3", "0.5"},   {"B4", "0.5"}, {"B5", "0.5"},
    {"G3", "2.4"},    {"G4", "1.6"},    {"G5", "2.4"},   {"G6", "1.6"}, {"E2min", "0.8"},
    {"E2max", "1.0"}, {"D2min", "0.8"}, {"D2max", "1.0"}};

std::map<std::string, std::string> With(std::map<std::string, std::string> Values,
                                        const std::map<std::string, std::string>& More) {
    for (const auto& [Column, Value] : More) Values[Column] = Value;
    return Values;
}

const std::vector<TNoLeadRowCase> cQFNCases = {
    Written("the example row", {}, 21, "", "QFN50P400X400X80_HS-21N"),
    // Either bound of the pull-back other than 0 marks the name; it enters no land.
    Written("a pull-back minimum alone", {{"L1min", "0.2"}, {"L1max", "0"}}, 21, "",
            "PQFN50P400X400X80_HS-21N"),
    // The lead height enters no land.
    Written("lead height turned round", {{"cmin", "0.30"}, {"cmax", "0.10"}}, 21),
    Written("a thermal pad of no size", {{"E2min", "0"}, {"E2max", "0"}, {"D2min", "0"}, {"D2max", "0"}}, 20,
            "it has no thermal pad, although its name counts one", "QFN50P400X400X80_HS-21N"),
    Written("bars", cBars, 29),
    // The thermal land is the mean of the thermal pad's two bounds, whichever is the larger.
    Written("thermal pad turned round", {{"E2min", "2.50"}, {"E2max", "2.30"}}, 21, "",
            "QFN50P400X400X80_HS-21N"),
    Written("a thermal maximum of 0 below its minimum", {{"E2max", "0"}}, 21),
    Refused("a thermal bound below 0", {{"D2min", "-1"}}, {"D2min"}),
    // The outer span starts from the smallest body, the heel spacing from the longest leads, each
    // beside its tolerance.
    Refused("body turned round", {{"Emin", "4.10"}, {"Emax", "3.90"}}, {"Emin", "Emax"}),
    Refused("lead length turned round", {{"Lmin", "0.45"}, {"Lmax", "0.35"}}, {"Lmin", "Lmax"}),
    Refused("a bar of no length", With(cBars, {{"B2", "0"}}), {"B2"}),
    Refused("a bar column without the others", {{"B3", "1.0"}}, {"B3", "L2", "G6"}),
    Refused("height below the standoff", {{"Amax", "0.10"}, {"A1min", "0.20"}}, {"Amax", "A1min"}),
};

class QFNRowTest : public test::TNoLeadRowTest<TGeneratorController_QFN> {};

// Catches the pull-back, the lead height or the thermal pad compared though no land reads the
// order of their bounds, a body or lead read from a bound that is not its smallest or largest, a
// thermal pad left out without a word, a bar or a pad refused by the names of derived values, a
// group of columns refused without saying why, and a body drawn upside down.
TEST_P(QFNRowTest, GivesItsFootprintOrNamesItsColumns) { ExpectAsTold(cQFN20Row); }

INSTANTIATE_TEST_SUITE_P(Rows, QFNRowTest, ::testing::ValuesIn(cQFNCases));

}  // namespace
}  // namespace tessaly
