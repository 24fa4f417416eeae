#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "core/MessageManager.h"
#include "families/pqfn/FootprintGenerator_PQFN.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

constexpr long double cTight = 1e-12L;

class PQFNChainTest : public ::testing::Test {
protected:
    PQFNChainTest() { Generator.SetMessageManager(&Messages); }

    TPQFNPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TPQFNFootprintDefinition& Fp() { return *Generator.FootprintDef(); }

    // The worked example: body 3.9 to 4.1 both ways, leads 0.3 to 0.5 long and 0.2 to 0.3 wide,
    // pulled back 0.05 to 0.1; no thermal pad.
    void SetWorkedExample() {
        Pkg().Lmin = 0.3L;
        Pkg().Lmax = 0.5L;
        Pkg().L1min = 0.05L;
        Pkg().L1max = 0.1L;
        Pkg().Bmin = 0.2L;
        Pkg().Bmax = 0.3L;
        Pkg().ThermalPadExists = false;
        Pkg().E2min = Pkg().E2max = Pkg().D2min = Pkg().D2max = 0;
    }

    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }

    TMessageManager Messages;
    TFootprintGenerator_PQFN Generator{"PQFN", {}, nullptr, false, eStoreMode_Batch};
};

struct TLevelCase {
    int32_t Level;
    long double Periphery, Zmax, Gmin, Xmax, Courtyard, Yref;
    const char* Name;
};

class PQFNLevelTest : public PQFNChainTest, public ::testing::WithParamInterface<TLevelCase> {};

// Catches the pull-back left out of the heel spacing or the outer span, the periphery added on the
// wrong side of a span, a silkscreen with a margin and a courtyard round the lands inside the body:
// the worked example at each density level.
TEST_P(PQFNLevelTest, WorkedExample) {
    const TLevelCase& Case = GetParam();
    SetWorkedExample();
    Pkg().DensityLevel = Case.Level;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(Pkg().Periphery, Case.Periphery);
    EXPECT_EQ(Pkg().F, 0.05L);
    // The heel spacing: 2.9 and about 3.23, the same either way.
    EXPECT_NEAR(Pkg().SDmin, 2.9L, cTight);
    EXPECT_NEAR(Pkg().SDmax, 3.4L - (0.7L - std::sqrt(0.125L)) / 2, cTight);
    EXPECT_NEAR(Pkg().SEmax, Pkg().SDmax, cTight);
    for (const long double Z : {Fp().ZEmax, Fp().ZDmax}) EXPECT_NEAR(Z, Case.Zmax, cTight);
    for (const long double G : {Fp().GEmin, Fp().GDmin}) EXPECT_NEAR(G, Case.Gmin, cTight);
    EXPECT_NEAR(Fp().Xmax, Case.Xmax, cTight);
    EXPECT_NEAR(Fp().Yref, Case.Yref, cTight);
    EXPECT_NEAR(Fp().CEref, 3.35L, cTight);
    EXPECT_NEAR(Fp().R1ref, 4.1L, cTight);
    EXPECT_NEAR(Fp().R2ref, 4.1L, cTight);
    EXPECT_NEAR(Fp().V1ref, Case.Courtyard, cTight);
    EXPECT_NEAR(Fp().V2ref, Case.Courtyard, cTight);
    EXPECT_FALSE(Fp().PeripheralPadTrimmed);
    EXPECT_EQ(Generator.Footprint(), Case.Name);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, PQFNLevelTest, ::testing::Values(
    //         level periphery Z      G     X      courtyard Y
    TLevelCase{0,  0.05L,  4.05L, 2.7L, 0.45L, 5.1L, 0.7L, "PQFN50P400X400X100-16M"},
    // the body, not the lands, sets the courtyard
    TLevelCase{1,  0.0L,   3.95L, 2.8L, 0.35L, 4.6L, 0.6L, "PQFN50P400X400X100-16N"},
    TLevelCase{2, -0.05L,  3.85L, 2.9L, 0.25L, 4.3L, 0.5L, "PQFN50P400X400X100-16L"}));
// clang-format on

// A pair of the worked example turned round.
struct TTurnedPair {
    const char* Label;
    long double TPQFNPackageDefinition::*Min;
    long double TPQFNPackageDefinition::*Max;
};

class PQFNTurnedPairTest : public PQFNChainTest, public ::testing::WithParamInterface<TTurnedPair> {};

// Catches a pair refused, or read from one bound, where the spans take only its mean and the
// root-sum-square of its tolerance: the worked example at level 1 with the leads or the pull-back
// turned round keeps its lands.
TEST_P(PQFNTurnedPairTest, GivesTheSameLands) {
    SetWorkedExample();
    long double& Min = Pkg().*GetParam().Min;
    long double& Max = Pkg().*GetParam().Max;
    std::swap(Min, Max);
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());
    EXPECT_TRUE(MessageTexts().empty()) << ::testing::PrintToString(MessageTexts());
    for (const long double Z : {Fp().ZEmax, Fp().ZDmax}) EXPECT_NEAR(Z, 3.95L, cTight);
    for (const long double G : {Fp().GEmin, Fp().GDmin}) EXPECT_NEAR(G, 2.8L, cTight);
    EXPECT_NEAR(Fp().Yref, 0.6L, cTight);
    EXPECT_NEAR(Fp().Xmax, 0.35L, cTight);
    EXPECT_EQ(Generator.Footprint(), "PQFN50P400X400X100-16N");
}

const auto cTurnedPairName = [](const ::testing::TestParamInfo<TTurnedPair>& Info) {
    return std::string(Info.param.Label);
};

INSTANTIATE_TEST_SUITE_P(
    Pairs, PQFNTurnedPairTest,
    ::testing::Values(TTurnedPair{"L", &TPQFNPackageDefinition::Lmin, &TPQFNPackageDefinition::Lmax},
                      TTurnedPair{"L1", &TPQFNPackageDefinition::L1min, &TPQFNPackageDefinition::L1max}),
    cTurnedPairName);

class PQFNTurnedBodyTest : public PQFNTurnedPairTest {};

// Catches the body taken turned round though its largest bound alone sizes the body, its outlines
// and the courtyard: the worked example with E or D turned round is refused, naming both columns,
// and nothing else is told.
TEST_P(PQFNTurnedBodyTest, IsRefusedNamingBothColumns) {
    SetWorkedExample();
    std::swap(Pkg().*GetParam().Min, Pkg().*GetParam().Max);
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    const std::string Pair = GetParam().Label;
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{"Error: Invalid range in fields " + Pair + "min and " + Pair +
                                        "max: the minimum 4.1 is above the maximum 3.9"}));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PQFNTurnedBodyTest,
    ::testing::Values(TTurnedPair{"E", &TPQFNPackageDefinition::Emin, &TPQFNPackageDefinition::Emax},
                      TTurnedPair{"D", &TPQFNPackageDefinition::Dmin, &TPQFNPackageDefinition::Dmax}),
    cTurnedPairName);

// Catches QFN's heel spacing used without pull-back: the maximum is still the statistical one, and
// the outer span is QFN's with the periphery for the toe goal.
TEST_F(PQFNChainTest, WithoutPullBackTheHeelSpacingStaysStatistical) {
    SetWorkedExample();
    Pkg().L1min = Pkg().L1max = 0;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_NEAR(Pkg().SDmax, 3.5L - (0.6L - std::sqrt(0.12L)) / 2, cTight);
    EXPECT_NEAR(Fp().ZDmax, 4.1L, cTight);  // 3.9 + sqrt(0.045), nearest 0.05
    // Still PQFN, and no second "P".
    EXPECT_EQ(Generator.Footprint(), "PQFN50P400X400X100-16N");
    EXPECT_EQ(Generator.Desc(), "PQFN, 16-Leads, Body 4.00x4.00mm, Pitch 0.50mm, IPC Medium Density");
}

// Catches a periphery reset from the density level while the user's value stands.
TEST_F(PQFNChainTest, FilletSwitchOffKeepsThePeriphery) {
    SetWorkedExample();
    Fp().CalculateFootprintValuesFromFillets = false;
    Pkg().Periphery = 0.02L;
    for (int32_t Level : {0, 1, 2}) {
        Pkg().DensityLevel = Level;
        Generator.CalculateEverything();
        EXPECT_EQ(Pkg().Periphery, 0.02L);
    }
    EXPECT_EQ(Generator.Footprint(), "PQFN50P400X400X100-16L");
}

// Catches the named example: the store defaults with a thermal pad that clears the lands.
TEST_F(PQFNChainTest, NamedExampleWithItsThermalPad) {
    Pkg().E2min = Pkg().D2min = 1.9L;
    Pkg().E2max = Pkg().D2max = 2.1L;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());
    EXPECT_NEAR(Fp().ZEmax, 3.9L, cTight);
    EXPECT_NEAR(Fp().GEmin, 2.5L, cTight);
    EXPECT_NEAR(Fp().Yref, 0.7L, cTight);
    EXPECT_NEAR(Fp().E2tref, 2.0L, cTight);
    EXPECT_FALSE(Fp().PeripheralPadTrimmed);
    EXPECT_EQ(Generator.Footprint(), "PQFN50P400X400X100_HS-17N");
    EXPECT_EQ(Generator.Desc(),
              "PQFN, 16-Leads, Body 4.00x4.00mm, Pitch 0.50mm, Thermal Pad 2.00x2.00mm, IPC Medium Density");
}

// Catches negative pad lengths drawn: a thermal range wider than the 4 mm body (3.85 to 4.15 mm)
// pushes the inner span past the outer one, and the pattern is refused naming the thermal pad span
// that does not fit the body, and Y.
TEST_F(PQFNChainTest, ThermalPadWiderThanTheBodyLeavesNoRoomForThePads) {
    Pkg().E2min = 3.85L;
    Pkg().E2max = 4.15L;
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{
                                  "Error: Invalid range in fields E2max and Emax: the thermal "
                                  "pad's maximum 4.15 is not within the body's maximum 4.1",
                                  "Error: Invalid quantity -0.25 in field Y: a length above 0 is accepted"}));
    EXPECT_TRUE(Fp().PeripheralPadTrimmed);
    EXPECT_NEAR(Fp().GEmin, 4.4L, cTight);
}

// Catches pads of no length refused without the thermal pad that leaves them none, or with the
// thermal pad of the other direction, or told besides by the calculated length alone: a thermal pad
// within the body (3.6 to 3.8 mm in 3.9 to 4.1) whose land and clearance cover the lands' span
// across E is named, its D twin not.
TEST_F(PQFNChainTest, ThermalPadWithinTheBodyThatLeavesThePadsNoLengthIsNamed) {
    Pkg().E2min = 3.6L;
    Pkg().E2max = 3.8L;
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    const std::vector<std::string> Texts = MessageTexts();
    ASSERT_EQ(Texts.size(), 1u) << ::testing::PrintToString(Texts);
    EXPECT_TRUE(
        Texts[0].starts_with("Error: Invalid range in fields E2min and E2max: the thermal pad's land 3.7 "
                             "and its clearance 0.4 leave no room for the lands"))
        << Texts[0];
}

// Catches start values the calculation refuses, which would open the wizard's first page invalid.
TEST_F(PQFNChainTest, StartValuesGiveAFootprint) {
    Generator.CalculateEverything();
    EXPECT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());
    EXPECT_GT(Fp().Yref, 0);
}

// Catches a refused value that does not name the periphery.
TEST_F(PQFNChainTest, PeripheryBeyondTheHostIsRefused) {
    Pkg().Periphery = 1e9L;
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Error: Invalid quantity 1000000000 in field "
                                                       "Periphery: the host cannot place a length so large"});
}

class TModelParametersProbe : public TFootprintGenerator_PQFN {
public:
    using TFootprintGenerator_PQFN::GetModelParameters;
    using TFootprintGenerator_PQFN::TFootprintGenerator_PQFN;
};

// Catches QFN's lead height sent where PQFN sends the pull-back.
TEST(PQFNGeneratorTest, ModelParametersCarryThePullBack) {
    TModelParametersProbe Generator("PQFN", {}, nullptr, false, eStoreMode_Batch);
    Generator.PackageDef()->E2min = Generator.PackageDef()->D2min = 1.9L;
    Generator.PackageDef()->E2max = Generator.PackageDef()->D2max = 2.1L;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.GetModelParameters(),
              "Height=1|StandoffHeight=0|BodyWidth=4.1|bodyLength=4.1|ChamferCorner=0|ThermalWidth=2|"
              "ThermalLength=2|LeadWidth=0.24|LeadLength=0.55|LeadPullBack=0.075|PitchE=0.5|PitchD=0.5|"
              "PinCountE=4|PinCountD=4|MarkLocation=0");
}

// Catches a page caption without the family's prefix, and the generator's texts.
TEST(PQFNGeneratorTest, PagesAndTexts) {
    TFootprintGenerator_PQFN Generator("PQFN", {}, nullptr, true, eStoreMode_Batch);
    ASSERT_EQ(Generator.GetFrameCount(), 12);
    EXPECT_EQ(Generator.GetFrameInformation(0).Caption, "PQFN Package Overall Dimensions");
    EXPECT_EQ(Generator.GetFrameInformation(8).Caption, "PQFN Power Pad Footprint Dimensions");
    EXPECT_EQ(Generator.GetFrameInformation(10).Caption,
              "PQFN Courtyard, Assembly and Component Body Information");
    EXPECT_EQ(Generator.GetFrameInformation(4).Instructions, "Enter the required fillet values.");
    EXPECT_EQ(Generator.GetGeneratorName(), "PQFN");
    EXPECT_EQ(Generator.GetGeneratorDescription(), "Pullback Quad Flat No-Lead");
    EXPECT_EQ(Generator.GetIncludedPackages(), "PQFN");
    EXPECT_EQ(Generator.GetNewPageIndex(10, 9), 11);
}

}  // namespace
}  // namespace tessaly
