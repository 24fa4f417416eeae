#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FMRows.h"
#include "families/fm/GeneratorController_FM.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using test::ChangeRow;

constexpr long double cTight = 1e-12L;

class FMChainTest : public ::testing::Test {
protected:
    void Calculate(const TPackage& Row) {
        Controller = TGeneratorController::Make<TGeneratorController_FM>();
        ASSERT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row)) << test::MessageTexts(Messages)[0];
        Controller->Generator()->SetMessageManager(&Messages);
        Controller->Generator()->CalculateEverything();
    }
    TFMPackageDefinition& Pkg() { return *Controller->FMGenerator().PackageDef(); }
    TFMFootprintDefinition& Fp() { return *Controller->FMGenerator().FootprintDef(); }

    TMessageManager Messages;
    std::unique_ptr<TGeneratorController_FM> Controller;
};

// Catches a step on the wrong grid, from the wrong value or out of order: the standing TO-220,
// number for number.
TEST_F(FMChainTest, TO220Standing) {
    Calculate(test::TO220VerticalRow());
    ASSERT_FALSE(Controller->FMGenerator().CalculationRefused());
    EXPECT_NEAR(Fp().DrillSize, 1.0L, cTight);  // sqrt(0.9^2 + 0.6^2) = 1.08 truncated
    EXPECT_EQ(Fp().DrillSizeP, 0);              // a standing tab is not screwed down
    EXPECT_NEAR(Fp().Xref, 1.6L, cTight);       // g = 0.8 x 0.525
    EXPECT_NEAR(Fp().Yref, 1.6L, cTight);
    EXPECT_NEAR(Fp().Pref, 3.8L, cTight);
    EXPECT_NEAR(Fp().Qref, 2.75L, cTight);
    EXPECT_NEAR(Fp().Cref, 2.56L, cTight);
    EXPECT_NEAR(Fp().Aref, 4.6L, cTight);
    EXPECT_NEAR(Fp().Bref, 10.4L, cTight);
    EXPECT_NEAR(Fp().L2ref, 6.45L, cTight);  // 15.2..15.9 less 8.9..9.3
    EXPECT_NEAR(Fp().H1ref, 1.3L, cTight);
    EXPECT_NEAR(Fp().PinWidth1, 1.28L, cTight);
    EXPECT_NEAR(Fp().PinWidth, 0.8L, cTight);
    EXPECT_NEAR(Fp().PinThickness, 0.53L, cTight);
    EXPECT_NEAR(Fp().B2ref, 10.4L, cTight);  // as wide as the body
    EXPECT_NEAR(Fp().R1ref, 4.6L, cTight);
    EXPECT_NEAR(Fp().R2ref, 10.4L, cTight);
    EXPECT_NEAR(Fp().MaxHeight(), 29.9L, cTight);  // Dmax + L1max
    EXPECT_NEAR(Fp().StandoffHeight(), 12.7L, cTight);
    EXPECT_NEAR(Fp().CYExcess, 0.25L, cTight);
    EXPECT_NEAR(Fp().V1ref, 2.04L + 2.56L + 0.5L, cTight);
    EXPECT_NEAR(Fp().V2ref, 10.9L, cTight);
    EXPECT_NEAR(Fp().VOffsetX, 2.81L, cTight);
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

// Catches a flat package placed like a standing one: the row's distance from the hole, the tab
// screwed down, the outlines round the lying body, on the board.
TEST_F(FMChainTest, TO220Flat) {
    Calculate(test::TO220HorizontalRow());
    ASSERT_EQ(Fp().Orientation, eHorizontal);
    EXPECT_NEAR(Fp().DrillSizeP, 4.2L, cTight);
    EXPECT_NEAR(Fp().Cref, 16.15L + 2.75L, cTight);
    EXPECT_NEAR(Fp().Aref, 15.9L, cTight);
    EXPECT_NEAR(Fp().R1ref, 16.7L, cTight);
    EXPECT_NEAR(Fp().R2ref, 11.2L, cTight);
    EXPECT_NEAR(Fp().MaxHeight(), 4.6L, cTight);  // on the 0.01 grid already: not one step more
    EXPECT_EQ(Fp().StandoffHeight(), 0);
    // The body begins beyond the lead row: the courtyard covers the pads as well as the body.
    EXPECT_NEAR(Fp().VOffsetX - Fp().V1ref, -(0.8L + 0.25L), cTight);
    EXPECT_NEAR(Fp().VOffsetX, 18.9L + 0.25L, cTight);
}

// Catches the second row placed from nothing, or a staggered package's pads trimmed to the pitch.
TEST_F(FMChainTest, StaggeredRows) {
    Calculate(test::TO220StaggeredRow());
    ASSERT_EQ(Fp().PackageType, eFlangeMount_DualRow);
    EXPECT_NEAR(Fp().DrillSize, 1.1L, cTight);
    EXPECT_NEAR(Fp().Xref, 1.7L, cTight);  // 1.7 at a 1.7 pitch: not trimmed
    EXPECT_NEAR(Fp().Cref, 2.5L, cTight);
    EXPECT_NEAR(Fp().C1ref, 5.1L, cTight);  // H2 + H3
    EXPECT_NEAR(Fp().C2ref, 2.6L, cTight);
    EXPECT_NEAR(Fp().MaxHeight(), 21.9L, cTight);
    // Behind the first row the courtyard reaches past the second.
    EXPECT_NEAR(Fp().V1ref, 2.6L + 0.85L + 2.5L + 0.5L, cTight);
}

// Catches a drill wider than the pad the pitch trims it to written as a land: a round lead of 0.8
// drills 1.1 with a 1.7 pad, trimmed at pitch 1.27 to 0.95 along the row and grown to 2.45 across
// it; the hole would cut the land in two, so the row is refused naming the pitch and the lead.
TEST_F(FMChainTest, PadTrimmedNarrowerThanItsDrillIsRefused) {
    Calculate(
        ChangeRow(ChangeRow(test::TO220VerticalRow(), {{"Bmin", "0.8"}, {"Bmax", "0.8"}, {"Pitch", "1.27"}}),
                  {}, {"cmin", "cmax"}));
    EXPECT_NEAR(Fp().DrillSize, 1.1L, cTight);
    EXPECT_NEAR(Fp().Xref, 0.95L, cTight);
    EXPECT_NEAR(Fp().Yref, 2.45L, cTight);
    EXPECT_TRUE(Controller->FMGenerator().CalculationRefused());
    EXPECT_EQ(
        test::MessageTexts(Messages),
        std::vector<std::string>{
            "Error: Invalid geometry: the pads, trimmed to 0.95 along the row by the pitch, are no wider "
            "than their drill 1.1 (Pitch 1.27, Bmax 0.8)"});
}

struct TRuleCase {
    const char* Label;
    test::TRowValues Changes;
    std::vector<const char*> Removed;
    std::function<void(const TFMPackageDefinition&, const TFMFootprintDefinition&)> Expect;
};

class FMRuleTest : public FMChainTest, public ::testing::WithParamInterface<TRuleCase> {};

// Catches each rule the examples above do not reach: the worked examples, one row each.
TEST_P(FMRuleTest, Rule) {
    TPackage Row = test::TO220VerticalRow();
    for (const char* Name : GetParam().Removed) Row = ChangeRow(Row, {}, {Name});
    Calculate(ChangeRow(Row, GetParam().Changes));
    ASSERT_FALSE(Controller->FMGenerator().CalculationRefused()) << test::MessageTexts(Messages)[0];
    GetParam().Expect(Pkg(), Fp());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, FMRuleTest, ::testing::Values(
    // A round lead of 0.8 drills 1.1 with a 1.7 pad, trimmed at pitch 1.5 to 1.2 and grown to 2.2.
    TRuleCase{"RoundLeadTrimmed", {{"Bmin", "0.8"}, {"Bmax", "0.8"}, {"Pitch", "1.5"}}, {"cmin", "cmax"},
              [](const auto&, const auto& F) { EXPECT_NEAR(F.DrillSize, 1.1L, cTight); EXPECT_NEAR(F.Xref, 1.2L, cTight);
                                              EXPECT_NEAR(F.Yref, 2.2L, cTight); EXPECT_EQ(F.PinThickness, F.PinWidth); }},
    // A flat lead 0.9 by 0.5: sqrt(1.17) truncated; 0.45..0.5 thick: sqrt(1.06), no 0.1 added.
    TRuleCase{"FlatLeadEqualThickness", {{"Bmax", "0.9"}, {"cmin", "0.5"}, {"cmax", "0.5"}}, {},
              [](const auto&, const auto& F) { EXPECT_NEAR(F.DrillSize, 1.0L, cTight); }},
    // A flat package's mounting drill: 0.6 for a hole under 0.2, else 0.3 more up to 0.1.
    TRuleCase{"SmallMountingHole", {{"Q1min", "16"}, {"Q1max", "16.3"}, {"Pmin", "0.1"}, {"Pmax", "0.1"}}, {},
              [](const auto&, const auto& F) { EXPECT_NEAR(F.DrillSizeP, 0.6L, cTight); }},
    TRuleCase{"MountingHole", {{"Q1min", "16"}, {"Q1max", "16.3"}, {"Pmin", "3.2"}, {"Pmax", "3.2"}}, {},
              [](const auto&, const auto& F) { EXPECT_NEAR(F.DrillSizeP, 3.5L, cTight); }},
    // "C2" given and "C1" not: C1 is C2 plus C.
    TRuleCase{"SecondRowFromC2", {{"C2", "2.5"}, {"C", "2.6"}}, {},
              [](const auto&, const auto& F) { EXPECT_NEAR(F.C1ref, 5.1L, cTight); EXPECT_EQ(F.C2ref, 2.5L); }},
    // A silkscreen given without an assembly outline: the outline is still calculated.
    TRuleCase{"SilkscreenGivenAssemblyCalculated", {{"R1", "5"}, {"R2", "11"}}, {},
              [](const auto&, const auto& F) { EXPECT_EQ(F.R1ref, 5.0L); EXPECT_NEAR(F.Aref, 4.6L, cTight); }},
    TRuleCase{"AssemblyGivenKept", {{"A", "5"}, {"B", "11"}}, {},
              [](const auto&, const auto& F) { EXPECT_EQ(F.Aref, 5.0L); EXPECT_EQ(F.B2ref, 11.0L); }},
    // A tab given wider than the body.
    TRuleCase{"WideTab", {{"B2min", "12"}, {"B2max", "12.4"}}, {},
              [](const auto&, const auto& F) { EXPECT_NEAR(F.B2ref, 12.2L, cTight); EXPECT_NEAR(F.V2ref, 12.7L, cTight); }}),
    [](const ::testing::TestParamInfo<TRuleCase>& Info) { return std::string(Info.param.Label); });
// clang-format on

// Catches leads placed anywhere but in the body's middle when nothing places them: no H2, N2, Y2
// or N (a row cannot leave them all out; the records can) and a 4.5 body.
TEST_F(FMChainTest, LeadsInTheMiddleOfTheBody) {
    Controller = TGeneratorController::Make<TGeneratorController_FM>();
    ASSERT_TRUE(Controller->FillGeneratorFromPackage(&Messages, test::TO220VerticalRow()));
    Pkg().H2min = Pkg().H2max = 0;
    Pkg().Hmax = 4.5L;
    Controller->Generator()->CalculateEverything();
    EXPECT_NEAR(Pkg().H2min, 2.25L, cTight);
    EXPECT_NEAR(Pkg().H2max, 2.25L, cTight);
    EXPECT_NEAR(Fp().Cref, 2.25L, cTight);
}

// Catches a hole drawn without copper round it, and the usual refusals.
TEST_F(FMChainTest, RefusedValues) {
    Calculate(ChangeRow(test::TO220HorizontalRow(), {{"DrillSizeP", "0.3"}}));
    EXPECT_TRUE(Controller->FMGenerator().CalculationRefused());
    EXPECT_EQ(
        test::MessageTexts(Messages, true),
        std::vector<std::string>{
            "Error: Invalid quantity 0.3 in field DrillSizeP: a mounting hole above 0.3 is accepted (0)"});
    Messages.Clear();
    Calculate(ChangeRow(test::TO220VerticalRow(), {{"Pitch", "0"}}));
    EXPECT_EQ(test::MessageTexts(Messages, true),
              std::vector<std::string>{
                  "Error: Invalid quantity 0 in field Pitch: a length above 0 is accepted (0)"});
    Messages.Clear();
    Calculate(ChangeRow(test::TO220VerticalRow(), {{"PinCount", "0"}}));
    EXPECT_EQ(
        test::MessageTexts(Messages, true),
        std::vector<std::string>{
            "Error: Invalid quantity 0 in field PinCount: a whole number from 1 to 1000 is accepted (0)"});
}

}  // namespace
}  // namespace tessaly
