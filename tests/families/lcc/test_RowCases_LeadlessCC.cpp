// Package rows and the footprints they must make: the lands, the thermal land, the body and the
// warning, or the columns a refusal names.
#include <gtest/gtest.h>

#include "families/kits/quad/QuadRowCases.h"
#include "families/lcc/GeneratorController_LeadlessCC.h"

namespace tessaly {
namespace {

using test::TQuadRowCase;
using test::TRowColumns;
using test::TThermalLand;

// LCC-20, 8.89 x 8.89 mm, pitch 1.27 mm, pin 1 at the centre of the top side, its terminal longer.
const TRowColumns cLCC20 = {{"DensityLevel", "N"}, {"PinCountE", "5"}, {"PinCountD", "5"}, {"Pitch", "1.27"},
                            {"Emin", "8.69"},      {"Emax", "9.09"},   {"Dmin", "8.69"},   {"Dmax", "9.09"},
                            {"Lmin", "1.15"},      {"Lmax", "1.39"},   {"L1min", "1.96"},  {"L1max", "2.36"},
                            {"Bmin", "0.56"},      {"Bmax", "0.71"},   {"A2max", "1.91"},  {"Amax", "2.29"},
                            {"Pin1", "C1"}};

// LCC-28, 11.43 x 11.43 mm, with a thermal pad of 5.0 to 5.4 mm each way.
const TRowColumns cLCC28 = {{"DensityLevel", "N"}, {"PinCountE", "7"}, {"PinCountD", "7"}, {"Pitch", "1.27"},
                            {"Emin", "11.23"},     {"Emax", "11.63"},  {"Dmin", "11.23"},  {"Dmax", "11.63"},
                            {"Lmin", "1.15"},      {"Lmax", "1.39"},   {"L1min", "1.96"},  {"L1max", "2.36"},
                            {"Bmin", "0.56"},      {"Bmax", "0.71"},   {"A2max", "1.91"},  {"Amax", "2.29"},
                            {"Pin1", "C1"},        {"E2min", "5.00"},  {"E2max", "5.40"},  {"D2min", "5.00"},
                            {"D2max", "5.40"}};

const char* const cNoThermalLand =
    "_HS-29N\" was drawn, but it has no thermal pad, although its name counts one";

class LCCRowCases : public test::QuadRowTest, public ::testing::WithParamInterface<TQuadRowCase> {};

// Catches a row refused whose footprint is sound, one made wrong without a word, and a refusal
// naming columns the row did not give.
TEST_P(LCCRowCases, MakesTheFootprintOrNamesTheRefusedColumns) {
    ExpectCase<TGeneratorController_LeadlessCC>(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LCCRowCases,
    ::testing::Values(TQuadRowCase{.Name = "Example", .Row = &cLCC20, .Lands = 20, .Height = 2.29L},
                      // The thermal land is E2max x D2max: the pad turned round, or below 0, is
                      // refused.
                      TQuadRowCase{.Name = "ThermalPad",
                                   .Row = &cLCC28,
                                   .Lands = 28,
                                   .Thermal = TThermalLand{"29", 5.4L, 5.4L},
                                   .Height = 2.29L},
                      TQuadRowCase{.Name = "ThermalMinimumAboveItsMaximum",
                                   .Row = &cLCC28,
                                   .Changes = {{"E2min", "2.5"}, {"E2max", "2.0"}},
                                   .RefusedNaming = {"E2min", "E2max"}},
                      TQuadRowCase{.Name = "NegativeThermalMinimum",
                                   .Row = &cLCC28,
                                   .Changes = {{"E2min", "-1"}},
                                   .RefusedNaming = {"E2min"}},
                      // A thermal maximum of 0.01 or less: no land, the name keeps the pad, one warning.
                      TQuadRowCase{.Name = "ThermalMaximumZero",
                                   .Row = &cLCC28,
                                   .Changes = {{"E2max", "0"}},
                                   .Lands = 28,
                                   .Height = 2.29L,
                                   .Warning = cNoThermalLand},
                      // L1min lengthens the pin 1 pad on its own: the terminal turned round is
                      // refused, but where L1max is Lmax, which makes the pad as the others.
                      TQuadRowCase{.Name = "Pin1TerminalMinimumAboveItsMaximum",
                                   .Row = &cLCC20,
                                   .Changes = {{"L1min", "2.36"}, {"L1max", "1.96"}},
                                   .RefusedNaming = {"L1min", "L1max"}},
                      TQuadRowCase{.Name = "Pin1TerminalAsTheOthersAboveItsMinimum",
                                   .Row = &cLCC20,
                                   .Changes = {{"L1min", "2.36"}, {"L1max", "1.39"}},
                                   .Lands = 20,
                                   .Height = 2.29L},
                      // Its pad is the others' length plus L1min less Lmin: a terminal below 0 long
                      // is no length, although the pad keeps 0.15.
                      TQuadRowCase{.Name = "NegativePin1Terminal",
                                   .Row = &cLCC20,
                                   .Changes = {{"L1min", "-1"}},
                                   .RefusedNaming = {"L1min"}},
                      // At the side, where pin 1 has a pad as the others, the pair is compared
                      // all the same.
                      TQuadRowCase{.Name = "NegativePin1TerminalAtTheSide",
                                   .Row = &cLCC20,
                                   .Changes = {{"L1min", "-1"}, {"Pin1", "S2"}},
                                   .RefusedNaming = {"L1min"}},
                      // Lands that meet name the body sizes that placed them.
                      TQuadRowCase{.Name = "BodyOfNoWidth",
                                   .Row = &cLCC20,
                                   .Changes = {{"Emin", "0"}},
                                   .RefusedNaming = {"Pitch", "Emin", "Emax", "Dmin", "Dmax", "Lmin", "Lmax",
                                                     "Bmin", "Bmax"}},
                      // The body, terminals and lands are drawn from both of their bounds.
                      TQuadRowCase{.Name = "BodyTurnedRound",
                                   .Row = &cLCC20,
                                   .Changes = {{"Emin", "9.09"}, {"Emax", "8.69"}},
                                   .RefusedNaming = {"Emin", "Emax"}},
                      TQuadRowCase{.Name = "TerminalLengthTurnedRound",
                                   .Row = &cLCC20,
                                   .Changes = {{"Lmin", "1.39"}, {"Lmax", "1.15"}},
                                   .RefusedNaming = {"Lmin", "Lmax"}},
                      TQuadRowCase{.Name = "TerminalWidthTurnedRound",
                                   .Row = &cLCC20,
                                   .Changes = {{"Bmin", "0.71"}, {"Bmax", "0.56"}},
                                   .RefusedNaming = {"Bmin", "Bmax"}},
                      TQuadRowCase{.Name = "NegativeBodyLength",
                                   .Row = &cLCC20,
                                   .Changes = {{"Dmin", "-1"}},
                                   .RefusedNaming = {"Dmin"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

}  // namespace
}  // namespace tessaly
