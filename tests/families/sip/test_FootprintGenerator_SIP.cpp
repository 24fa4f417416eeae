#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "families/sip/FootprintGenerator_SIP.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

constexpr long double cTight = 1e-12L;

class SIPChainTest : public ::testing::Test {
protected:
    SIPChainTest() {
        Generator.SetMessageManager(&Messages);
        // The SIP-9 resistor network of the example list.
        auto& P = Pkg();
        P.PinCount = 9, P.Pitch = 2.54L, P.Pitch1 = 20.32L;
        P.Emin = 22.35L, P.Emax = 22.86L, P.Dmin = 4.83L, P.Dmax = 5.08L;
        P.L1min = 0.51L, P.L1max = 1.02L, P.L1maxGiven = true, P.Amax = 6.1L;
        P.Bmin = 0.41L, P.Bmax = 0.56L, P.cmin = 0.2L, P.cmax = 0.3L;
        P.Hmin = 2.29L, P.Hmax = 2.49L, P.H2min = 1.09L, P.H2max = 1.39L;
    }

    TSIPPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TSIPFootprintDefinition& Fp() { return *Generator.FootprintDef(); }

    TMessageManager Messages;
    TFootprintGenerator_SIP Generator{"SIP", {}, nullptr, false};
};

// Catches a step on the wrong grid, from the wrong value or out of order: the SIP-9, number for
// number.
TEST_F(SIPChainTest, SIP9) {
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_NEAR(Fp().DrillSize, 0.6L, cTight);  // sqrt(0.56^2 + 0.3^2) = 0.64 truncated
    EXPECT_NEAR(Fp().Xref, 1.2L, cTight);       // g = 0.485 x 0.25 = 0.12: 0.6 more
    EXPECT_NEAR(Fp().Yref, 1.2L, cTight);
    EXPECT_NEAR(Fp().Aref, 2.5L, cTight);
    EXPECT_NEAR(Fp().Bref, 22.9L, cTight);
    EXPECT_NEAR(Fp().Cref, 1.24L, cTight);
    EXPECT_NEAR(Fp().PinWidth, 0.49L, cTight);  // 0.485 on 0.01
    EXPECT_NEAR(Fp().PinThickness, 0.25L, cTight);
    EXPECT_EQ(Fp().PinWidth1, 0);  // no B1 range
    EXPECT_NEAR(Fp().R1ref, 2.5L, cTight);
    EXPECT_NEAR(Fp().R2ref, 22.9L, cTight);
    EXPECT_NEAR(Fp().MaxHeight(), 6.1L, cTight);
    EXPECT_NEAR(Fp().StandoffHeight(), 0.51L, cTight);
    EXPECT_NEAR(Fp().CYExcess, 0.25L, cTight);
    // Behind the row the body (2.5 - 1.24), towards the face 1.24; not rounded.
    EXPECT_NEAR(Fp().V1ref, 2.5L + 0.5L, cTight);
    EXPECT_NEAR(Fp().V2ref, 22.9L + 0.5L, cTight);
    EXPECT_NEAR(Fp().VOffsetX, 1.49L, cTight);
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

struct TRuleCase {
    const char* Label;
    std::function<void(TSIPPackageDefinition&, TSIPFootprintDefinition&)> Change;
    std::function<void(const TSIPPackageDefinition&, const TSIPFootprintDefinition&)> Expect;
};

class SIPRuleTest : public SIPChainTest, public ::testing::WithParamInterface<TRuleCase> {};

// Catches each rule that the SIP-9 does not reach: the worked examples, one row each.
TEST_P(SIPRuleTest, Rule) {
    GetParam().Change(Pkg(), Fp());
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    GetParam().Expect(Pkg(), Fp());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, SIPRuleTest, ::testing::Values(
    // 0.5 by 0.25: drill sqrt(0.5^2 + 0.35^2) truncated 0.6, g 0.125, pad 1.2 round.
    TRuleCase{"SquarePad",
              [](auto& P, auto&) { P.Bmin = P.Bmax = 0.5L; P.cmin = P.cmax = 0.25L; },
              [](const auto&, const auto& F) { EXPECT_NEAR(F.DrillSize, 0.6L, cTight); EXPECT_NEAR(F.Xref, 1.2L, cTight);
                                              EXPECT_NEAR(F.Yref, 1.2L, cTight); }},
    // A 1.4 pad at pitch 1.27 is trimmed to 0.95 along the row and grows to 1.85 across it.
    TRuleCase{"TrimmedPad",
              [](auto& P, auto&) { P.Pitch = 1.27L; P.Bmin = P.Bmax = 0.5L; P.cmin = P.cmax = 0; },
              [](const auto&, const auto& F) { EXPECT_NEAR(F.DrillSize, 0.8L, cTight); EXPECT_NEAR(F.Xref, 0.95L, cTight);
                                              EXPECT_NEAR(F.Yref, 1.85L, cTight); }},
    // A given X without Y: Y grows by what X lost.
    TRuleCase{"GivenX",
              [](auto&, auto& F) { F.XrefGiven = true; F.Xref = 1.0L; },
              [](const auto&, const auto& F) { EXPECT_EQ(F.Xref, 1.0L); EXPECT_NEAR(F.Yref, 1.4L, cTight); }},
    // Without H2 and N the leads are in the body's middle: Hmax / 2 on 0.05, then on 0.01.
    TRuleCase{"LeadsInTheMiddle",
              [](auto& P, auto&) { P.H2min = P.H2max = 0; P.Hmax = 4.5L; },
              [](const auto& P, const auto& F) { EXPECT_NEAR(P.H2min, 2.25L, cTight); EXPECT_NEAR(F.Cref, 2.25L, cTight); }},
    // From the near face: 0.9..1.0 plus half of 0.2..0.3 by root-sum-square.
    TRuleCase{"LeadsFromTheNearFace",
              [](auto& P, auto&) { P.H2min = P.H2max = 0; P.Nmin = 0.9L; P.Nmax = 1.0L; },
              [](const auto&, const auto& F) { EXPECT_NEAR(F.Cref, 1.08L, cTight); }},
    // A given courtyard keeps its size and is centred on body and pads.
    TRuleCase{"GivenCourtyard",
              [](auto&, auto& F) { F.CourtyardGiven = true; F.V1ref = 4.0L; F.V2ref = 24.0L; },
              [](const auto&, const auto& F) { EXPECT_EQ(F.V1ref, 4.0L); EXPECT_EQ(F.V2ref, 24.0L);
                                              EXPECT_NEAR(F.VOffsetX, (4.0L + 1.24L - 1.26L) / 2, cTight); }},
    // Heights from the body and the standoff when no overall height is given.
    TRuleCase{"HeightsFromTheBody",
              [](auto& P, auto&) { P.Amax = 0; P.L1min = 0; P.Dmax = 5.0L; P.Amin = 5.5L; },
              [](const auto&, const auto& F) { EXPECT_NEAR(F.MaxHeight(), 6.02L, cTight);
                                              EXPECT_NEAR(F.StandoffHeight(), 0.5L, cTight); }},
    // A mounting hole: its diameter and depth on 0.05.
    TRuleCase{"MountingHole",
              [](auto& P, auto&) { P.Pmin = 3.1L; P.Pmax = 3.3L; P.Qmin = 2.9L; P.Qmax = 3.2L; },
              [](const auto&, const auto& F) { EXPECT_NEAR(F.Pref, 3.2L, cTight); EXPECT_NEAR(F.Qref, 3.05L, cTight); }}),
    [](const ::testing::TestParamInfo<TRuleCase>& Info) { return std::string(Info.param.Label); });
// clang-format on

struct TRefusedCase {
    const char* Label;
    std::function<void(TSIPPackageDefinition&, TSIPFootprintDefinition&)> Change;
    const char* Message;
};

class SIPRefusedTest : public SIPChainTest, public ::testing::WithParamInterface<TRefusedCase> {};

// Catches input drawn although it can only make a wrong footprint: no pins or too many to loop
// over, pins on top of each other, a pitch so fine that the trimmed pad has no length.
TEST_P(SIPRefusedTest, RefusedWithTheField) {
    GetParam().Change(Pkg(), Fp());
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(test::MessageTexts(Messages, true), std::vector<std::string>{GetParam().Message});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, SIPRefusedTest, ::testing::Values(
    TRefusedCase{"NoPins", [](auto& P, auto&) { P.PinCount = 0; }, "Error: Invalid quantity 0 in field PinCount: a whole number from 1 to 1000 is accepted (0)"},
    TRefusedCase{"ManyPins", [](auto& P, auto&) { P.PinCount = 5000; }, "Error: Invalid quantity 5000 in field PinCount: a whole number from 1 to 1000 is accepted (0)"},
    TRefusedCase{"NoPitch", [](auto& P, auto&) { P.Pitch = -2.54L; }, "Error: Invalid quantity -2.54 in field Pitch: a length above 0 is accepted (0)"},
    TRefusedCase{"FinePitch", [](auto& P, auto&) { P.Pitch = 0.25L; P.Bmin = 0.2L; }, "Error: Invalid quantity -0.05 in field X: a length above 0 is accepted (0)"}),
    [](const ::testing::TestParamInfo<TRefusedCase>& Info) { return std::string(Info.param.Label); });
// clang-format on

}  // namespace
}  // namespace tessaly
