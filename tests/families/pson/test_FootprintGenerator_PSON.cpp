#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/MessageManager.h"
#include "families/pson/FootprintGenerator_PSON.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

constexpr long double cTight = 1e-12L;

class PSONChainTest : public ::testing::Test {
protected:
    PSONChainTest() { Generator.SetMessageManager(&Messages); }

    TPSONPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TPSONFootprintDefinition& Fp() { return *Generator.FootprintDef(); }

    // The named example: the stored defaults with a 1.2 x 3.0 mm thermal pad.
    void SetThermalPad() {
        Pkg().E2min = 1.1L;
        Pkg().E2max = 1.3L;
        Pkg().D2min = 2.9L;
        Pkg().D2max = 3.1L;
        Pkg().ThermalPadExists = true;
    }

    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }

    TMessageManager Messages;
    TFootprintGenerator_PSON Generator{"PSON", {}, nullptr, false, eStoreMode_Batch};
};

struct TLevelCase {
    int32_t Level;
    long double Periphery, Zmax, Gmin, Xmax, Yref;
    const char* Name;
};

class PSONLevelTest : public PSONChainTest, public ::testing::WithParamInterface<TLevelCase> {};

// Catches the pull-back left out of a span or its tolerance, the periphery added on the wrong side of
// a span, SON's heel spacing run, and G rounded rather than truncated (1.09995 is 1.09): the stored
// defaults at each density level.
TEST_P(PSONLevelTest, WorkedExample) {
    const TLevelCase& Case = GetParam();
    Pkg().DensityLevel = Case.Level;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(Pkg().F, 0.05L);
    EXPECT_EQ(Pkg().Periphery, Case.Periphery);
    EXPECT_NEAR(Pkg().CE, 0.2L, cTight);
    EXPECT_NEAR(Pkg().CS, 0.346L, cTight);
    EXPECT_NEAR(Pkg().CB, 0.12L, cTight);
    EXPECT_NEAR(Fp().Zmax, Case.Zmax, cTight);
    EXPECT_NEAR(Fp().Gmin, Case.Gmin, cTight);
    EXPECT_NEAR(Fp().Xmax, Case.Xmax, cTight);
    EXPECT_NEAR(Fp().Yref, Case.Yref, cTight);
    EXPECT_NEAR(Fp().Cref, 1.74L, cTight);
    EXPECT_NEAR(Fp().Aref, 2.6L, cTight);
    EXPECT_NEAR(Fp().Bref, 3.6L, cTight);
    EXPECT_EQ(Generator.Footprint(), Case.Name);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, PSONLevelTest, ::testing::Values(
    //         level periphery Z      G      X      Y
    TLevelCase{0,  0.05L,  2.52L, 0.99L, 0.45L, 0.75L, "PSON50P250X100-10M"},
    TLevelCase{1,  0.0L,   2.42L, 1.09L, 0.35L, 0.65L, "PSON50P250X100-10N"},
    TLevelCase{2, -0.05L,  2.32L, 1.19L, 0.25L, 0.55L, "PSON50P250X100-10L"}));
// clang-format on

// A pair of the stored defaults turned round, and where it is refused, the refusal.
struct TTurnedPair {
    const char* Label;
    long double TPSONPackageDefinition::*Min;
    long double TPSONPackageDefinition::*Max;
    const char* Refusal = nullptr;
};

class PSONTurnedPairTest : public PSONChainTest, public ::testing::WithParamInterface<TTurnedPair> {};

// Catches a pair refused, or read from one bound, where the spans take only its mean and the
// root-sum-square of its tolerance: the stored defaults at level 1 with the terminals or the
// pull-back turned round keep their lands.
TEST_P(PSONTurnedPairTest, GivesTheSameLands) {
    long double& Min = Pkg().*GetParam().Min;
    long double& Max = Pkg().*GetParam().Max;
    std::swap(Min, Max);
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());
    EXPECT_TRUE(MessageTexts().empty()) << ::testing::PrintToString(MessageTexts());
    EXPECT_NEAR(Fp().Zmax, 2.42L, cTight);
    EXPECT_NEAR(Fp().Gmin, 1.09L, cTight);
    EXPECT_NEAR(Fp().Yref, 0.65L, cTight);
    EXPECT_NEAR(Fp().Cref, 1.74L, cTight);
    EXPECT_EQ(Generator.Footprint(), "PSON50P250X100-10N");
}

const auto cTurnedPairName = [](const ::testing::TestParamInfo<TTurnedPair>& Info) {
    return std::string(Info.param.Label);
};

INSTANTIATE_TEST_SUITE_P(
    Pairs, PSONTurnedPairTest,
    ::testing::Values(TTurnedPair{"L", &TPSONPackageDefinition::Lmin, &TPSONPackageDefinition::Lmax},
                      TTurnedPair{"L1", &TPSONPackageDefinition::L1min, &TPSONPackageDefinition::L1max}),
    cTurnedPairName);

class PSONTurnedBodyTest : public PSONTurnedPairTest {};

// Catches the body taken turned round though its largest bound alone sizes the body and its
// outlines: the stored defaults with E or D turned round are refused, naming both columns, and
// nothing else is told.
TEST_P(PSONTurnedBodyTest, IsRefusedNamingBothColumns) {
    std::swap(Pkg().*GetParam().Min, Pkg().*GetParam().Max);
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{GetParam().Refusal}));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PSONTurnedBodyTest,
    ::testing::Values(
        TTurnedPair{"E", &TPSONPackageDefinition::Emin, &TPSONPackageDefinition::Emax,
                    "Error: Invalid range in fields Emin and Emax: the minimum 2.6 is above the "
                    "maximum 2.4"},
        TTurnedPair{"D", &TPSONPackageDefinition::Dmin, &TPSONPackageDefinition::Dmax,
                    "Error: Invalid range in fields Dmin and Dmax: the minimum 3.6 is above the "
                    "maximum 3.4"}),
    cTurnedPairName);

// Catches the thermal land not held inside the rows, the description formed before the land, and
// paste windows computed for a land too narrow for them: the named example.
TEST_F(PSONChainTest, NamedExampleWithItsThermalPad) {
    SetThermalPad();
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());
    EXPECT_NEAR(Fp().E2tref, 0.69L, cTight);  // 1.2, held to G 1.09 - 0.4
    EXPECT_NEAR(Fp().D2tref, 3.0L, cTight);
    EXPECT_FALSE(Generator.CalculateFills());
    EXPECT_EQ(Fp().FillCountE, 0);
    EXPECT_EQ(Generator.Footprint(), "PSON50P250X100_HS-11N");
    EXPECT_EQ(Generator.Desc(),
              "PSON, 10-Leads, Body 3.50x2.50mm, Pitch 0.50mm, Thermal Pad 3.00x0.69mm, IPC Medium Density");

    Pkg().ThermalPadExists = false;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "PSON50P250X100-10N");
    EXPECT_EQ(Generator.Desc(), "PSON, 10-Leads, Body 3.50x2.50mm, Pitch 0.50mm, IPC Medium Density");
}

// Catches a pull-back term left in the outer span when there is none: it is SON's outer span then,
// with the periphery for the toe goal.
TEST_F(PSONChainTest, WithoutPullBackTheOuterSpanIsSONs) {
    Pkg().L1min = Pkg().L1max = 0;
    Pkg().DensityLevel = 0;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().Zmax, 2.71L, cTight);  // 2.4 + 0.1 + sqrt(0.045), to 0.01
}

// Catches a periphery reset from the density level while the user's value stands, and the letter,
// description and courtyard excess not following the level then.
TEST_F(PSONChainTest, FilletSwitchOffKeepsThePeriphery) {
    Fp().CalculateFootprintValuesFromFillets = false;
    Pkg().Periphery = -0.02L;
    for (int32_t Level : {0, 1, 2}) {
        Pkg().DensityLevel = Level;
        Generator.CalculateEverything();
        EXPECT_EQ(Pkg().Periphery, -0.02L);
    }
    EXPECT_EQ(Generator.Footprint(), "PSON50P250X100-10L");
    EXPECT_EQ(Generator.Desc(), "PSON, 10-Leads, Body 3.50x2.50mm, Pitch 0.50mm, IPC High Density");
    EXPECT_EQ(Fp().CYExcess, 0.1L);
}

// Catches a negative inner span drawn: terminals so long that it turns negative give G 0.
TEST_F(PSONChainTest, LongTerminalsGiveNoInnerSpan) {
    Pkg().Lmin = 1.2L;
    Pkg().Lmax = 1.4L;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(Fp().Gmin, 0);
}

// Catches a refused value that does not name its field.
TEST_F(PSONChainTest, RefusedInputNamesTheField) {
    Pkg().Periphery = 1e9L;
    Pkg().PinCount = 0;
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(
        MessageTexts(),
        (std::vector<std::string>{
            "Error: Invalid quantity 1000000000 in field Periphery: the host cannot place a length so large",
            "Error: Invalid quantity 0 in field PinCount: a whole number from 2 to 1000 is accepted"}));
}

class TModelParametersProbe : public TFootprintGenerator_PSON {
public:
    using TFootprintGenerator_PSON::GetModelParameters;
    using TFootprintGenerator_PSON::TFootprintGenerator_PSON;
};

// Catches SON's largest terminal sizes or lead height sent where PSON sends the means and the
// pull-back.
TEST(PSONGeneratorTest, ModelParametersCarryThePullBack) {
    TModelParametersProbe Generator("PSON", {}, nullptr, false, eStoreMode_Batch);
    Generator.PackageDef()->E2min = 1.1L;
    Generator.PackageDef()->E2max = 1.3L;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.GetModelParameters(),
              "Height=1|StandoffHeight=0|BodyWidth=2.6|bodyLength=3.6|ThermalWidth=1.2|ThermalLength=0|"
              "LeadWidth=0.24|LeadLength=0.55|LeadPullBack=0.075|Pitch=0.5|PinCount=10");
}

// Catches SON's heel-spacing page in PSON's list, a caption without the family's prefix, and the
// generator's texts.
TEST(PSONGeneratorTest, PagesAndTexts) {
    TFootprintGenerator_PSON Generator("PSON", {}, nullptr, true, eStoreMode_Batch);
    ASSERT_EQ(Generator.GetFrameCount(), 10);
    EXPECT_EQ(Generator.GetFrameInformation(1).Caption, "PSON Package Thermal Pad Dimensions");
    EXPECT_EQ(Generator.GetFrameInformation(2).Caption, "PSON Solder Fillets");
    EXPECT_EQ(Generator.GetFrameInformation(6).Caption, "PSON Footprint Paste Fill Dimensions ");
    EXPECT_EQ(Generator.GetFrameInformation(9).Caption, "PSON Footprint Description");
    EXPECT_EQ(Generator.GetFrameInformation(9).Instructions,
              "The footprint values can now be inferred from the package dimensions. \n\r"
              "You can review and modify them here.");
    EXPECT_EQ(Generator.GetFrameInformation(10).Caption, "");
    EXPECT_EQ(Generator.GetFrameInformation(-1).Caption, "");
    EXPECT_EQ(Generator.GetGeneratorName(), "PSON");
    EXPECT_EQ(Generator.GetGeneratorDescription(), "Pullback Small Outline No-Lead");
    EXPECT_EQ(Generator.GetIncludedPackages(), "PSON");
}

}  // namespace
}  // namespace tessaly
