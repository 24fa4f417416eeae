#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "families/melfcomponents/FootprintGenerator_MELFComponents.h"

namespace tessaly {
namespace {

constexpr long double cTight = 1e-12L;

// Batch mode starts both records from their start values, which are the store defaults.
class MELFChainTest : public ::testing::Test {
protected:
    MELFChainTest() { Generator.SetMessageManager(&Messages); }

    TMELFComponentsPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TMELFComponentsFootprintDefinition& Fp() { return *Generator.FootprintDef(); }

    TMessageManager Messages;
    TFootprintGenerator_MELFComponents Generator{"MELF", {}, nullptr, false, eStoreMode_Batch};
};

// ---- The worked examples: the MELF levels ----

struct TLevelCase {
    int32_t Level;
    long double CYExcess, Zmax, Gmin, Xmax, Yref, Cref, R1ref, R2ref, V1ref, V2ref;
    const char* Letter;
    const char* DensityName;
};

void PrintTo(const TLevelCase& Case, std::ostream* Out) { *Out << "level " << Case.Level; }

class MELFLevelTest : public MELFChainTest, public ::testing::WithParamInterface<TLevelCase> {};

// Catches any step out of order, on the wrong grid, with the wrong goals or silkscreen rule: the
// store defaults at each density level, number for number.
TEST_P(MELFLevelTest, StoreDefaultsAtEachLevel) {
    const TLevelCase& Case = GetParam();
    Pkg().DensityLevel = Case.Level;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_NEAR(Pkg().CL, 0.4L, cTight);
    EXPECT_NEAR(Pkg().CS, std::sqrt(0.16L + 2 * 0.14L * 0.14L), cTight);  // 0.44632
    EXPECT_NEAR(Pkg().CW, 0.1L, cTight);
    EXPECT_NEAR(Pkg().Smin, 2.2L, cTight);
    EXPECT_NEAR(Pkg().Smax, 2.65L, cTight);
    EXPECT_EQ(Pkg().F, 0.1L);
    EXPECT_EQ(Pkg().P, 0.1L);
    EXPECT_EQ(Fp().CYExcess, Case.CYExcess);
    EXPECT_NEAR(Fp().Zmax, Case.Zmax, cTight);
    EXPECT_NEAR(Fp().Gmin, Case.Gmin, cTight);
    EXPECT_NEAR(Fp().Xmax, Case.Xmax, cTight);
    EXPECT_NEAR(Fp().Yref, Case.Yref, cTight);
    EXPECT_NEAR(Fp().Cref, Case.Cref, cTight);
    EXPECT_NEAR(Fp().R1ref, Case.R1ref, cTight);
    EXPECT_NEAR(Fp().R2ref, Case.R2ref, cTight);
    EXPECT_NEAR(Fp().V1ref, Case.V1ref, cTight);
    EXPECT_NEAR(Fp().V2ref, Case.V2ref, cTight);
    EXPECT_NEAR(Fp().Aref, 3.7L, cTight);
    EXPECT_NEAR(Fp().Bref, 1.7L, cTight);
    EXPECT_EQ(Fp().DensityLevel, Case.Letter);
    // The mean width 1.65 is a half: to the even 16, whatever its binary noise.
    EXPECT_EQ(Generator.Footprint(), std::string("DIOMELF3516") + Case.Letter);
    EXPECT_EQ(Generator.Desc(), std::string("MELF Diode, 2-Leads, Body 3.50x1.65mm, ") + Case.DensityName);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, MELFLevelTest, ::testing::Values(
    //         lvl  CY     Z     G      X      Y      C      R1    R2     V1    V2
    TLevelCase{0, 0.5L,  4.9L, 1.8L,  1.95L, 1.55L, 3.35L, 1.0L, 1.75L, 5.9L, 2.95L, "M", "IPC Low Density"},
    TLevelCase{1, 0.25L, 4.5L, 2.0L,  1.85L, 1.25L, 3.25L, 1.2L, 1.65L, 5.0L, 2.35L, "N", "IPC Medium Density"},
    TLevelCase{2, 0.1L,  4.1L, 2.15L, 1.8L,  1.0L,  3.15L, 1.4L, 1.6L,  4.3L, 2.0L,  "L", "IPC High Density"}),
    [](const ::testing::TestParamInfo<TLevelCase>& Info) { return "Level" + std::to_string(Info.param.Level); });
// clang-format on

// Catches a constructor that calculates, and a resistor not named or described as one.
TEST_F(MELFChainTest, PlaceholderAndResistor) {
    EXPECT_EQ(Generator.Footprint(), "DIOMELF3516N");
    EXPECT_EQ(Fp().Zmax, 4.6L);  // the stored land, not a calculated one
    Fp().CompSubType = eMELFResistor;
    Pkg().Wmin = 1.5L;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "RESMELF3516N");
    EXPECT_EQ(Generator.Desc(), "MELF Resistor, 2-Leads, Body 3.50x1.60mm, IPC Medium Density");
    Fp().CompSubType = 4;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "RESMELF3516N");
    EXPECT_EQ(Generator.Desc(), ", 2-Leads, Body 3.50x1.60mm, IPC Medium Density");
}

// Catches the silkscreen thresholds moved or compared the wrong way.
TEST_F(MELFChainTest, SilkscreenByTheGap) {
    Fp().GminGiven = true;
    struct TCase {
        long double Gmin, R1ref;
    };
    for (const TCase& Case :
         {TCase{0.5L, 0}, TCase{0.51L, 0.2L}, TCase{0.8L, 0.4L}, TCase{0.81L, 0.1L}, TCase{-0.2L, 0}}) {
        Fp().Gmin = Case.Gmin;
        Generator.CalculateEverything();
        EXPECT_NEAR(Fp().R1ref, Case.R1ref, cTight) << static_cast<double>(Case.Gmin);
        EXPECT_NEAR(Fp().R2ref, Case.R1ref != 0 ? 1.65L : 0, cTight) << static_cast<double>(Case.Gmin);
    }
}

// Catches Z and G held by the footprint switch, and the goals or letter renewed while the fillet
// switch is off.
TEST_F(MELFChainTest, Switches) {
    Fp().CalculateFootprint = false;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().Zmax, 4.5L, cTight);
    EXPECT_NEAR(Fp().Gmin, 2.0L, cTight);
    EXPECT_EQ(Fp().Xmax, 1.9L);
    EXPECT_EQ(Fp().Yref, 1.3L);
    EXPECT_EQ(Fp().Cref, 3.3L);

    Fp().CalculateFootprintValuesFromFillets = false;
    Pkg().DensityLevel = 0;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().CYExcess, 0.5L);
    EXPECT_EQ(Pkg().JTmin, 0.4L);
    EXPECT_EQ(Generator.Footprint(), "DIOMELF3516N");
    EXPECT_EQ(Generator.Desc(), "MELF Diode, 2-Leads, Body 3.50x1.65mm, IPC Low Density");

    Fp().CalculateFootprintNameAndDescription = false;
    Fp().CompSubType = eMELFResistor;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "DIOMELF3516N");
}

// Catches a changed identity text or page caption.
TEST_F(MELFChainTest, IdentityAndPages) {
    EXPECT_EQ(Generator.GetGeneratorName(), "MELF");
    EXPECT_EQ(Generator.GetGeneratorDescription(), "MELF Components, 2-Pins");
    EXPECT_EQ(Generator.GetIncludedPackages(), "Diode, Resistor");
    EXPECT_EQ(Generator.PadShape(), host::eRectangular);
    EXPECT_EQ(Generator.GetFrameCount(), 9);
    TFootprintGenerator_MELFComponents Wizard("MELF", {}, nullptr, true, eStoreMode_Batch);
    EXPECT_EQ(Wizard.GetFrameInformation(0).Caption, "MELF Component Package Dimensions");
    EXPECT_EQ(Wizard.GetFrameInformation(1).Caption, "MELF Component Package Heel Spacing");
    EXPECT_EQ(Wizard.GetFrameInformation(1).Instructions, "Enter the required heel spacing values.");
    EXPECT_EQ(Wizard.GetFrameInformation(3).Caption, "MELF Component Component Tolerances");
    EXPECT_EQ(Wizard.GetFrameInformation(3).Instructions, "Enter the required component tolerance values.");
    EXPECT_EQ(Wizard.GetFrameInformation(7).Caption,
              "MELF Component Courtyard, Assembly and Component Body Information");
    EXPECT_EQ(Wizard.GetFrameInformation(8).Instructions,
              "The footprint values can now be inferred from the package dimensions. \n\rYou can review and "
              "modify them here.");
}

// Catches input the chain cannot work with being calculated all the same.
TEST_F(MELFChainTest, RefusedInput) {
    Pkg().DensityLevel = -2;
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(
        Messages.GetLastMessage(),
        "Error: Invalid quantity -2 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted");
    Pkg().DensityLevel = 1;
    Fp().XmaxGiven = true;
    Fp().Xmax = -0.2L;
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(Messages.GetLastMessage(),
              "Error: Invalid quantity -0.2 in field X: a length above 0 is accepted");
}

// ---- Model parameters ----

class TModelParametersProbe : public TFootprintGenerator_MELFComponents {
public:
    using TFootprintGenerator_MELFComponents::GetModelParameters;
    using TFootprintGenerator_MELFComponents::TFootprintGenerator_MELFComponents;
};

// Catches a parameter renamed or reordered, and the cathode pin or the resistor's 0 lost.
TEST(MELFModelTest, ModelParameters) {
    TModelParametersProbe Generator("MELF", {}, nullptr, false, eStoreMode_Batch);
    EXPECT_EQ(Generator.GetModelParameters(), "bodyLength=3.5|BodyWidth=1.65|LeadWidth=0.48|PinCount=1");
    Generator.FootprintDef()->Polarity = "2";
    EXPECT_EQ(Generator.GetModelParameters(), "bodyLength=3.5|BodyWidth=1.65|LeadWidth=0.48|PinCount=2");
    Generator.FootprintDef()->CompSubType = eMELFResistor;
    EXPECT_EQ(Generator.GetModelParameters(), "bodyLength=3.5|BodyWidth=1.65|LeadWidth=0.48|PinCount=0");
}

}  // namespace
}  // namespace tessaly
