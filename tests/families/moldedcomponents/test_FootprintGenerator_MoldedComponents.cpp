#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "families/moldedcomponents/FootprintGenerator_MoldedComponents.h"

namespace tessaly {
namespace {

constexpr long double cTight = 1e-12L;

// Batch mode starts both records from their start values, which are the store defaults.
class MoldedChainTest : public ::testing::Test {
protected:
    MoldedChainTest() { Generator.SetMessageManager(&Messages); }

    TMoldedComponentsPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TMoldedComponentsFootprintDefinition& Fp() { return *Generator.FootprintDef(); }

    TMessageManager Messages;
    TFootprintGenerator_MoldedComponents Generator{"Molded", {}, nullptr, false, eStoreMode_Batch};
};

// ---- The data sheet's worked examples, by density level ----

struct TLevelCase {
    int32_t Level;
    long double Toe, Heel, Side, CYExcess, Zmax, Gmin, Yref, Xmax, R1ref, R2ref, V1ref, V2ref;
    const char* Name;
};

void PrintTo(const TLevelCase& Case, std::ostream* Out) { *Out << "level " << Case.Level; }

class MoldedLevelTest : public MoldedChainTest, public ::testing::WithParamInterface<TLevelCase> {};

// Catches Z built from the toe goal (it takes the heel goal: the terminations bend in under the
// body), rounding with the grid routine's nudge, a level taking another level's goals, and the
// outline's sizes rounded a step too far by the noise of 3.4 and 1.8.
TEST_P(MoldedLevelTest, StoreDefaultsAtEachLevel) {
    const TLevelCase& Case = GetParam();
    Pkg().DensityLevel = Case.Level;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_NEAR(Pkg().CL, 0.4L, cTight);
    EXPECT_NEAR(Pkg().CS, std::sqrt(0.88L), cTight);
    EXPECT_NEAR(Pkg().CTW, 0.04L, cTight);
    EXPECT_NEAR(Pkg().Smin, 0.8L, cTight);
    EXPECT_NEAR(Pkg().Smax, 0.8L + std::sqrt(0.88L), cTight);  // not rounded
    EXPECT_EQ(Pkg().JTmin, Case.Toe);
    EXPECT_EQ(Pkg().JHmin, Case.Heel);
    EXPECT_EQ(Pkg().JSmin, Case.Side);
    EXPECT_EQ(Pkg().F, 0.1L);
    EXPECT_EQ(Fp().CYExcess, Case.CYExcess);
    EXPECT_NEAR(Fp().Zmax, Case.Zmax, cTight);
    EXPECT_NEAR(Fp().Gmin, Case.Gmin, cTight);
    EXPECT_NEAR(Fp().Yref, Case.Yref, cTight);
    EXPECT_NEAR(Fp().Xmax, Case.Xmax, cTight);
    EXPECT_NEAR(Fp().Cref, Case.Yref + Case.Gmin, cTight);
    EXPECT_NEAR(Fp().R1ref, Case.R1ref, cTight);
    EXPECT_NEAR(Fp().R2ref, Case.R2ref, cTight);
    EXPECT_NEAR(Fp().V1ref, Case.V1ref, cTight);
    EXPECT_NEAR(Fp().V2ref, Case.V2ref, cTight);
    EXPECT_NEAR(Fp().Aref, 3.4L, cTight);
    EXPECT_NEAR(Fp().Bref, 1.8L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyWidth, 3.4L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyLength, 1.8L, cTight);
    EXPECT_EQ(Generator.Footprint(), Case.Name);
    EXPECT_TRUE(Generator.SilkscreenEnabled());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, MoldedLevelTest, ::testing::Values(
    //         lvl  toe    heel   side    CY     Z     G      Y      X      R1    R2    V1    V2
    TLevelCase{0, 0.25L, 0.80L, 0.01L,  0.5L,  5.0L, 0.3L,  2.35L, 1.35L, 0,    0,    6.0L, 2.8L, "CAPM3216X18M"},
    TLevelCase{1, 0.15L, 0.50L, -0.05L, 0.25L, 4.4L, 0.5L,  1.95L, 1.2L,  3.4L, 1.8L, 4.9L, 2.3L, "CAPM3216X18N"},
    // Y: (3.8 - 0.65) / 2 = 1.575 is 31.5 steps of 0.05 less a hair in binary: down, no nudge.
    TLevelCase{2, 0.07L, 0.20L, -0.10L, 0.1L,  3.8L, 0.65L, 1.55L, 1.1L,  3.4L, 1.8L, 4.0L, 2.0L, "CAPM3216X18L"}),
    [](const ::testing::TestParamInfo<TLevelCase>& Info) { return "Level" + std::to_string(Info.param.Level); });
// clang-format on

// Catches the default description or the placeholder name changed.
TEST_F(MoldedChainTest, PlaceholderAndDescription) {
    EXPECT_EQ(Generator.Footprint(), "CAPM3216X18N");
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Desc(), "Molded Capacitor, 2-Leads, Body 3.20x1.60mm, IPC Medium Density");
}

// Catches the round-ups of the outline taking the binary noise of a stored double as a whole step:
// the wizard's stored 1.8 (a hair above 1.8) must give R2 1.8 and V2 2.3, not 1.9 and 2.4.
TEST_F(MoldedChainTest, RoundingUpTheStoredSizesToleratesTheirNoise) {
    Pkg().Lmax = static_cast<long double>(3.4);
    Pkg().Wmax = static_cast<long double>(1.8);
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().R1ref, 3.4L, cTight);
    EXPECT_NEAR(Fp().R2ref, 1.8L, cTight);
    EXPECT_NEAR(Fp().V2ref, 2.3L, cTight);
    // A size truly above the grid still goes up a step.
    Pkg().Wmax = 1.81L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().R2ref, 1.9L, cTight);
    EXPECT_NEAR(Fp().V2ref, 2.4L, cTight);
}

// Catches the three silkscreen rules out of order or with the wrong thresholds.
TEST_F(MoldedChainTest, SilkscreenRules) {
    struct TCase {
        long double Wmax, Gmin, R1ref, R2ref;
    };
    Fp().GminGiven = true;
    // X stays 1.2: the body stands out beside the lands above 1.2 + 0.2 + 0.39 = 1.79.
    for (const TCase& Case : {TCase{1.8L, 0.5L, 3.4L, 1.8L}, TCase{1.78L, 0.85L, 0, 0},
                              TCase{1.78L, 0.9L, 0.1L, 1.8L}, TCase{1.7L, 1.5L, 0.7L, 1.7L}}) {
        Pkg().Wmax = Case.Wmax;
        Fp().Gmin = Case.Gmin;
        Generator.CalculateEverything();
        const std::string What = std::to_string(static_cast<double>(Case.Wmax)) + " / " +
                                 std::to_string(static_cast<double>(Case.Gmin));
        EXPECT_NEAR(Fp().Xmax, 1.2L, cTight) << What;
        EXPECT_NEAR(Fp().R1ref, Case.R1ref, cTight) << What;
        EXPECT_NEAR(Fp().R2ref, Case.R2ref, cTight) << What;
    }
}

// Catches the spans held by the footprint switch, and given Z, G, Y that do not reach X and C.
TEST_F(MoldedChainTest, SwitchesAndGivenSpans) {
    Fp().CalculateFootprint = false;
    Pkg().Lmin = 3.2L;  // Z: 3.2 + 1.0 + 0.2449 = 4.4449 -> 4.45; G: 1.8718 - 0.3 - 0.8832 -> 0.7
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().Zmax, 4.45L, cTight);
    EXPECT_NEAR(Fp().Gmin, 0.7L, cTight);
    EXPECT_EQ(Fp().Xmax, 1.2L);
    EXPECT_EQ(Fp().Yref, 2.1L);
    EXPECT_EQ(Fp().Cref, 2.5L);

    Fp().CalculateFootprint = true;
    Fp().ZmaxGiven = Fp().GminGiven = Fp().YrefGiven = true;
    Fp().Zmax = 5.0L;
    Fp().Gmin = 0.6L;
    Fp().Yref = 2.0L;
    Pkg().TWmin = 1.5L;
    Pkg().TWmax = 1.6L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().Zmax, 5.0L);
    EXPECT_NEAR(Fp().Cref, 2.6L, cTight);   // Y + G
    EXPECT_NEAR(Fp().Xmax, 1.55L, cTight);  // 1.5 - 0.1 + 0.1732 -> 1.55
}

// Catches a prefix of the wrong kind, "P" given to inductors and diodes, and the letter renewed
// while the fillet switch is off.
TEST_F(MoldedChainTest, NamesByKindAndLetter) {
    struct TCase {
        int32_t SubType;
        const char* Polarity;
        const char* Name;
        const char* Type;
    };
    for (const TCase& Case :
         {TCase{0, "1", "CAPMP3216X18N", "Molded Capacitor"},
          TCase{1, "1", "INDM3216X18N", "Molded Inductor"}, TCase{2, "2", "DIOM3216X18N", "Molded Diode"},
          TCase{5, "", "DIOM3216X18N", ""}}) {
        Fp().CompSubType = Case.SubType;
        Fp().Polarity = Case.Polarity;
        Generator.CalculateEverything();
        EXPECT_EQ(Generator.Footprint(), Case.Name);
        EXPECT_EQ(Generator.Desc(),
                  std::string(Case.Type) + ", 2-Leads, Body 3.20x1.60mm, IPC Medium Density");
    }
    Fp().CalculateFootprintValuesFromFillets = false;
    Pkg().DensityLevel = 0;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "DIOM3216X18N");
    EXPECT_EQ(Pkg().JHmin, 0.5L);  // the goals stay as they were
    EXPECT_EQ(Fp().CYExcess, 0.5L);
}

// Catches a changed identity text or page caption.
TEST_F(MoldedChainTest, IdentityAndPages) {
    EXPECT_EQ(Generator.GetGeneratorName(), "MOLDED");
    EXPECT_EQ(Generator.GetGeneratorDescription(), "Molded Components, 2-Pins");
    EXPECT_EQ(Generator.GetIncludedPackages(), "Capacitor, Inductor, Diode");
    EXPECT_EQ(Generator.PadShape(), host::eRectangular);
    EXPECT_EQ(Generator.GetFrameCount(), 9);
    TFootprintGenerator_MoldedComponents Wizard("Molded", {}, nullptr, true, eStoreMode_Batch);
    const std::vector<std::pair<std::string, std::string>> Expected = {
        {"Molded Component Package Dimensions", "Enter the required package values."},
        {"Molded Component Package Toe Spacing", "Enter the required heel spacing values."},
        {"Molded Component Solder Fillets", "Enter the required fillet values."},
        {"Molded Component Component Tolerances", "Enter the required component tolerance values."},
        {"Molded Component IPC Tolerances", "Enter the required tolerance values."},
    };
    for (size_t I = 0; I < Expected.size(); ++I) {
        EXPECT_EQ(Wizard.GetFrameInformation(static_cast<int32_t>(I)).Caption, Expected[I].first);
        EXPECT_EQ(Wizard.GetFrameInformation(static_cast<int32_t>(I)).Instructions, Expected[I].second);
    }
    EXPECT_EQ(Wizard.GetFrameInformation(8).Caption, "Molded Component Footprint Description");
    EXPECT_EQ(
        Wizard.GetFrameInformation(5).Instructions,
        "The footprint dimensions can now be inferred from the package dimensions. \n\rYou can review and "
        "modify them here.");
}

// Catches input the chain cannot work with being calculated all the same.
TEST_F(MoldedChainTest, RefusedInput) {
    Pkg().DensityLevel = 7;
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(
        Messages.GetLastMessage(),
        "Error: Invalid quantity 7 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted");
    Pkg().DensityLevel = 1;
    Fp().XmaxGiven = true;
    Fp().Xmax = -0.5L;
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(Messages.GetLastMessage(),
              "Error: Invalid quantity -0.5 in field X: a length above 0 is accepted");
}

// ---- Model parameters ----

class TModelParametersProbe : public TFootprintGenerator_MoldedComponents {
public:
    using TFootprintGenerator_MoldedComponents::GetModelParameters;
    using TFootprintGenerator_MoldedComponents::TFootprintGenerator_MoldedComponents;
};

// Catches a parameter renamed or reordered, the least standoff not applied below 0.2, and the draft
// angle printed beyond 15 digits.
TEST(MoldedModelTest, ModelParameters) {
    TModelParametersProbe Generator("Molded", {}, nullptr, false, eStoreMode_Batch);
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.GetModelParameters(),
              "Height=1.8|StandoffHeight=0.25|BodyWidth=3.4|bodyLength=1.8|FilletRadius=0.08|"
              "DraftAngle=0.10471975511966|LeadWidth=1.19|LeadLength=0.8|LeadThickness=0.2");
    Generator.PackageDef()->A1min = 0.15L;
    EXPECT_NE(Generator.GetModelParameters().find("|StandoffHeight=0.25|"), std::string::npos);
    Generator.PackageDef()->A1min = 0.2L;
    EXPECT_NE(Generator.GetModelParameters().find("|StandoffHeight=0.2|"), std::string::npos);
}

}  // namespace
}  // namespace tessaly
