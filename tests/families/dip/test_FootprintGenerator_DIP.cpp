#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "families/dip/FootprintGenerator_DIP.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// Rounded results are multiples of their grid; this leaves room for the last bit only.
constexpr long double cTight = 1e-12L;

// A plastic DIP as its data sheet gives it, in mm.
struct TDIPPackage {
    int32_t Pins;
    long double Emin, Emax, Dmin, Dmax, Bmin, Bmax, cmin, cmax, RowSpacing, Amax, A1min;
};

// JEDEC outlines: 300 mil PDIP-8 and PDIP-16, 600 mil PDIP-40.
constexpr TDIPPackage cPDIP8 = {8,     6.10L, 7.11L, 9.02L, 10.16L, 0.36L,
                                0.56L, 0.20L, 0.36L, 7.62L, 5.33L,  0.38L};
constexpr TDIPPackage cPDIP16 = {16,    6.10L, 7.11L, 18.67L, 19.69L, 0.36L,
                                 0.56L, 0.20L, 0.36L, 7.62L,  5.33L,  0.38L};
constexpr TDIPPackage cPDIP40 = {40,    12.70L, 14.22L, 51.94L, 52.45L, 0.36L,
                                 0.56L, 0.20L,  0.38L,  15.24L, 5.08L,  0.38L};

class DIPChainTest : public ::testing::Test {
protected:
    DIPChainTest() { Generator.SetMessageManager(&Messages); }

    TDIPPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TDIPFootprintDefinition& Fp() { return *Generator.FootprintDef(); }

    void SetPackage(const TDIPPackage& D) {
        Pkg().PinCount = D.Pins;
        Pkg().Pitch = 2.54L;
        Pkg().Emin = D.Emin, Pkg().Emax = D.Emax, Pkg().Dmin = D.Dmin, Pkg().Dmax = D.Dmax;
        Pkg().Bmin = D.Bmin, Pkg().Bmax = D.Bmax, Pkg().cmin = D.cmin, Pkg().cmax = D.cmax;
        Pkg().RowSpacing = D.RowSpacing, Pkg().Amax = D.Amax, Pkg().A1min = D.A1min;
        Fp().SetMaxHeight(D.Amax);
    }

    TMessageManager Messages;
    TFootprintGenerator_DIP Generator{"DIP", {}, nullptr, false};
};

struct TOutlineCase {
    const char* Label;
    TDIPPackage Package;
    long double Drill, Pad, C, A, B, R1, R2, V1, V2;
};

class DIPOutlineTest : public DIPChainTest, public ::testing::WithParamInterface<TOutlineCase> {};

// Catches a step computed on the wrong grid, with the wrong rounding or from the wrong value: the
// JEDEC outlines at 300 and 600 mil, number for number.
TEST_P(DIPOutlineTest, JedecOutline) {
    const TOutlineCase& Case = GetParam();
    SetPackage(Case.Package);
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << test::MessageTexts(Messages)[0];
    EXPECT_NEAR(Fp().DrillSize, Case.Drill, cTight);
    EXPECT_NEAR(Fp().Xref, Case.Pad, cTight);
    EXPECT_NEAR(Fp().Yref, Case.Pad, cTight);
    EXPECT_NEAR(Fp().Cref, Case.C, cTight);
    EXPECT_NEAR(Fp().Aref, Case.A, cTight);
    EXPECT_NEAR(Fp().Bref, Case.B, cTight);
    EXPECT_NEAR(Fp().ComponentBodyWidth, Case.A, cTight);
    EXPECT_NEAR(Fp().ComponentBodyLength, Case.B, cTight);
    EXPECT_NEAR(Fp().R1ref, Case.R1, cTight);
    EXPECT_NEAR(Fp().R2ref, Case.R2, cTight);
    EXPECT_NEAR(Fp().CYExcess, 0.25L, cTight);
    EXPECT_NEAR(Fp().V1ref, Case.V1, cTight);
    EXPECT_NEAR(Fp().V2ref, Case.V2, cTight);
    EXPECT_TRUE(Messages.MessageItemCount() == 0);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Jedec, DIPOutlineTest, ::testing::Values(
    // Bmax 0.56 drills 0.9; pads 1.5; the silkscreen 0.4 inside each pad row, truncated to 0.1.
    TOutlineCase{"PDIP8", cPDIP8, 0.9L, 1.5L, 7.62L, 7.1L, 10.15L, 5.3L, 10.2L, 9.7L, 10.7L},
    TOutlineCase{"PDIP16", cPDIP16, 0.9L, 1.5L, 7.62L, 7.1L, 19.7L, 5.3L, 19.7L, 9.7L, 20.2L},
    TOutlineCase{"PDIP40", cPDIP40, 0.9L, 1.5L, 15.24L, 14.2L, 52.45L, 12.9L, 52.5L, 17.3L, 53.0L}),
    [](const ::testing::TestParamInfo<TOutlineCase>& Info) { return std::string(Info.param.Label); });
// clang-format on

struct TRuleCase {
    const char* Label;
    std::function<void(TDIPPackageDefinition&, TDIPFootprintDefinition&)> Change;
    std::function<void(const TDIPFootprintDefinition&)> Expect;
};

class DIPRuleTest : public DIPChainTest, public ::testing::WithParamInterface<TRuleCase> {};

// Catches each rule of the chain that a family-wide example would not reach: the worked examples
// of the rules, one row each, from the PDIP-8.
TEST_P(DIPRuleTest, Rule) {
    SetPackage(cPDIP8);
    GetParam().Change(Pkg(), Fp());
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    GetParam().Expect(Fp());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rules, DIPRuleTest, ::testing::Values(
    // A bent lead thinner than 0.2 drills 0.6 and makes 1.2 pads.
    TRuleCase{"ThinLead",
              [](auto& P, auto&) { P.Bmin = 0.1L; P.Bmax = 0.15L; },
              [](const auto& F) { EXPECT_NEAR(F.DrillSize, 0.6L, cTight); EXPECT_NEAR(F.Xref, 1.2L, cTight); }},
    // A peg of 0.5 by 0.25: sqrt(0.5^2 + 0.35^2) truncated drills 0.6, the table gives 1.0 pads.
    TRuleCase{"PegLead",
              [](auto& P, auto& F) { F.PackageType = eDIP_PegLead; P.Bmax = 0.5L; P.cmin = P.cmax = 0.25L; },
              [](const auto& F) { EXPECT_NEAR(F.DrillSize, 0.6L, cTight); EXPECT_NEAR(F.Xref, 1.0L, cTight);
                                  EXPECT_NEAR(F.Yref, 1.0L, cTight); }},
    // A round peg: 0.5 + 0.3 up to 0.1 drills 0.8; the table's 1.35 pads.
    TRuleCase{"RoundPeg",
              [](auto& P, auto& F) { F.PackageType = eDIP_PegLead; P.Bmax = 0.5L; P.cmin = 0; P.cmax = 0.005L; },
              [](const auto& F) { EXPECT_NEAR(F.DrillSize, 0.8L, cTight); EXPECT_NEAR(F.Xref, 1.35L, cTight); }},
    // Peg outlines: silkscreen and courtyard round the body, not the pad rows.
    TRuleCase{"PegOutlines",
              [](auto& P, auto& F) { F.PackageType = eDIP_PegLead; P.Emax = 8.0L; },
              [](const auto& F) { EXPECT_NEAR(F.R1ref, 8.0L, cTight); EXPECT_NEAR(F.V1ref, 8.5L, cTight);
                                  EXPECT_NEAR(F.Aref, 8.0L, cTight); }},
    // Pads that nearly touch across the rows leave no room: R1 0.
    TRuleCase{"NoRoomForSilkscreen",
              [](auto& P, auto&) { P.RowSpacing = 2.0L; },
              [](const auto& F) { EXPECT_EQ(F.R1ref, 0); }},
    // A body wider than the rows less the bent leads is drawn as wide as that.
    TRuleCase{"BodyPastTheLeads",
              [](auto& P, auto&) { P.Emax = 7.5L; },
              [](const auto& F) { EXPECT_NEAR(F.Aref, 7.2L, cTight); }},
    // A given X makes the round pad's Y too; a given C stands.
    TRuleCase{"GivenXAndC",
              [](auto&, auto& F) { F.XrefGiven = true; F.Xref = 2.0L; F.CrefGiven = true; F.Cref = 7.5L; },
              [](const auto& F) { EXPECT_EQ(F.Xref, 2.0L); EXPECT_EQ(F.Yref, 2.0L); EXPECT_EQ(F.Cref, 7.5L);
                                  EXPECT_NEAR(F.V1ref, 10.0L, cTight); }},
    // Given outlines and courtyard excess stand.
    TRuleCase{"GivenOutlines",
              [](auto&, auto& F) { F.AssemblyGiven = F.SilkscreenGiven = F.CourtyardGiven = F.CYExcessGiven = true;
                                   F.Aref = 1; F.Bref = 2; F.R1ref = 3; F.R2ref = 4; F.V1ref = 5; F.V2ref = 6;
                                   F.CYExcess = 0.5L; },
              [](const auto& F) { EXPECT_EQ(F.Aref, 1); EXPECT_EQ(F.R2ref, 4); EXPECT_EQ(F.V2ref, 6);
                                  EXPECT_EQ(F.CYExcess, 0.5L); EXPECT_EQ(F.ComponentBodyWidth, 1); }}),
    [](const ::testing::TestParamInfo<TRuleCase>& Info) { return std::string(Info.param.Label); });
// clang-format on

// Catches a table lookup that misses a drill the grid made (6 x 0.1 for 0.6) or indexes past it.
TEST(PegLeadPadTest, TableAndAboveIt) {
    const long double Drills[] = {0.4L, 0.5L, 0.6L, 0.7L, 0.8L, 0.9L};
    const long double Pads[] = {0.7L, 0.85L, 1.0L, 1.15L, 1.35L, 1.5L};
    for (int I = 0; I < 6; ++I) EXPECT_EQ(PegLeadPadSize(Drills[I]), Pads[I]) << Drills[I];
    EXPECT_EQ(PegLeadPadSize(6 * 0.1L), 1.0L);
    EXPECT_NEAR(PegLeadPadSize(1.0L), 1.6L, cTight);
    EXPECT_NEAR(PegLeadPadSize(0.3L), 0.9L, cTight);
    EXPECT_NEAR(PegLeadPadSize(0.65L), 1.25L, cTight);
}

struct TRefusedCase {
    const char* Label;
    std::function<void(TDIPPackageDefinition&, TDIPFootprintDefinition&)> Change;
    const char* Message;
};

class DIPRefusedTest : public DIPChainTest, public ::testing::WithParamInterface<TRefusedCase> {};

// Catches input drawn although it can only make a wrong footprint or none: counts with no place
// for pin 1 or that would make the drawing loop long, pins on top of each other, holes and pads of
// no size, lengths beyond the host's coordinates.
TEST_P(DIPRefusedTest, RefusedWithTheField) {
    SetPackage(cPDIP8);
    GetParam().Change(Pkg(), Fp());
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(test::MessageTexts(Messages, true), std::vector<std::string>{GetParam().Message});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Values, DIPRefusedTest, ::testing::Values(
    TRefusedCase{"NoPins", [](auto& P, auto&) { P.PinCount = 0; }, "Error: Invalid quantity 0 in field PinCount: a whole number from 2 to 1000 is accepted (0)"},
    TRefusedCase{"NegativePins", [](auto& P, auto&) { P.PinCount = -8; }, "Error: Invalid quantity -8 in field PinCount: a whole number from 2 to 1000 is accepted (0)"},
    TRefusedCase{"ManyPins", [](auto& P, auto&) { P.PinCount = 1002; }, "Error: Invalid quantity 1002 in field PinCount: a whole number from 2 to 1000 is accepted (0)"},
    TRefusedCase{"NoPitch", [](auto& P, auto&) { P.Pitch = 0; }, "Error: Invalid quantity 0 in field Pitch: a length above 0 is accepted (0)"},
    TRefusedCase{"HugeBody", [](auto& P, auto&) { P.Dmax = 1e9L; }, "Error: Invalid quantity 1000000000 in field Dmax: the host cannot place a length so large (0)"},
    TRefusedCase{"NoRows", [](auto& P, auto&) { P.RowSpacing = 0; }, "Error: Invalid quantity 0 in field C: the distance between the pad rows C must be above 0 (0)"},
    TRefusedCase{"NoDrill", [](auto&, auto& F) { F.DrillSizeGiven = true; F.DrillSize = 0; },
                 "Error: Invalid quantity 0 in field DrillSize: a length above 0 is accepted (0)"},
    TRefusedCase{"NegativePad", [](auto&, auto& F) { F.XrefGiven = F.YrefGiven = true; F.Xref = 1.5L; F.Yref = -1; },
                 "Error: Invalid quantity -1 in field Y: a length above 0 is accepted (0)"}),
    [](const ::testing::TestParamInfo<TRefusedCase>& Info) { return std::string(Info.param.Label); });
// clang-format on

}  // namespace
}  // namespace tessaly
