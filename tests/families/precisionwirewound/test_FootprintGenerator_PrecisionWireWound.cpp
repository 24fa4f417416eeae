#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/GridRounding.h"
#include "core/MessageManager.h"
#include "families/precisionwirewound/FootprintGenerator_PrecisionWireWound.h"

namespace tessaly {
namespace {

constexpr long double cTight = 1e-12L;

// Batch mode starts both records from their start values, which are the store defaults.
class WireWoundChainTest : public ::testing::Test {
protected:
    WireWoundChainTest() { Generator.SetMessageManager(&Messages); }

    TPrecisionWireWoundPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TPrecisionWireWoundFootprintDefinition& Fp() { return *Generator.FootprintDef(); }

    TMessageManager Messages;
    TFootprintGenerator_PrecisionWireWound Generator{
        "PrecisionWireWound", {}, nullptr, false, eStoreMode_Batch};
};

// ---- The worked examples ----

struct TExampleCase {
    const char* What;
    long double Lmin, Lmax, Wmin, Wmax, Tmin, Tmax, TWmin, TWmax, Amax;
    long double Toe, Side, Zmax, Gmin, Yref, Xmax, Cref, R1ref, R2ref, V1ref, V2ref;
    const char* Name;
    const char* Description;
};

void PrintTo(const TExampleCase& Case, std::ostream* Out) { *Out << Case.What; }

class WireWoundExampleTest : public WireWoundChainTest, public ::testing::WithParamInterface<TExampleCase> {};

// Catches Z built from the toe goal, the toe goal not chosen by the body's length, a side row chosen
// wrongly, and the silkscreen rule taken from another family.
TEST_P(WireWoundExampleTest, ExampleGivesItsPattern) {
    const TExampleCase& Case = GetParam();
    Pkg().Lmin = Case.Lmin;
    Pkg().Lmax = Case.Lmax;
    Pkg().Wmin = Case.Wmin;
    Pkg().Wmax = Case.Wmax;
    Pkg().Tmin = Case.Tmin;
    Pkg().Tmax = Case.Tmax;
    Pkg().TWmin = Case.TWmin;
    Pkg().TWmax = Case.TWmax;
    Pkg().Amax = Case.Amax;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_EQ(Pkg().JHmin, 0.56L);
    EXPECT_EQ(Pkg().JTmin, Case.Toe);
    EXPECT_EQ(Pkg().JSmin, Case.Side);
    EXPECT_EQ(Pkg().F, 0.1L);
    EXPECT_EQ(Fp().CYExcess, 0.25L);
    EXPECT_NEAR(Fp().Zmax, Case.Zmax, cTight);
    EXPECT_NEAR(Fp().Gmin, Case.Gmin, cTight);
    EXPECT_NEAR(Fp().Yref, Case.Yref, cTight);
    EXPECT_NEAR(Fp().Xmax, Case.Xmax, cTight);
    EXPECT_NEAR(Fp().Cref, Case.Cref, cTight);
    EXPECT_NEAR(Fp().R1ref, Case.R1ref, cTight);
    EXPECT_NEAR(Fp().R2ref, Case.R2ref, cTight);
    EXPECT_NEAR(Fp().V1ref, Case.V1ref, cTight);
    EXPECT_NEAR(Fp().V2ref, Case.V2ref, cTight);
    EXPECT_NEAR(Fp().Aref, RoundToGrid(Case.Lmax, 0.01L), cTight);
    EXPECT_NEAR(Fp().Bref, RoundToGrid(Case.Wmax, 0.01L), cTight);
    EXPECT_EQ(Generator.Footprint(), Case.Name);
    EXPECT_EQ(Generator.Desc(), Case.Description);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Examples, WireWoundExampleTest, ::testing::Values(
    // The store defaults: a short body, side row 1; Y = (3.95 - 0.6) / 2 = 1.675 goes up to 1.7.
    TExampleCase{"Defaults", 2.2L, 2.8L, 2.1L, 2.54L, 0.37L, 0.65L, 1.95L, 2.11L, 2.29L,
                 0.14L, -0.02L, 3.95L, 0.6L, 1.7L, 2.1L, 2.3L, 0, 0, 4.45L, 3.1L, "INDP2523X23N",
                 "Precision Wire Wound Inductor, 2-Leads, Body 2.50x2.32mm, IPC Medium Density"},
    // A long body, side row 4: an outline round the whole body.
    TExampleCase{"Long", 3.8L, 4.2L, 3.6L, 4.0L, 0.5L, 0.9L, 3.0L, 3.45L, 3.0L,
                 0.19L, -0.06L, 5.35L, 1.6L, 1.9L, 3.35L, 3.5L, 4.2L, 4.0L, 5.85L, 4.5L, "INDP4038X30N",
                 "Precision Wire Wound Inductor, 2-Leads, Body 4.00x3.80mm, IPC Medium Density"}),
    [](const ::testing::TestParamInfo<TExampleCase>& Info) { return std::string(Info.param.What); });
// clang-format on

// Catches the side row read a whole row too low where the tolerance is a whole number of tenths in
// decimal but a hair below it in binary (2.3 - 2.0), and a row index beyond the table.
TEST(WireWoundSideRowTest, RowByTheLeadWidthTolerance) {
    struct TCase {
        long double TWmin, TWmax;
        size_t Row;
    };
    for (const TCase& Case :
         {TCase{2.0L, 2.3L, 3}, TCase{2.0L, 2.05L, 0}, TCase{1.95L, 2.11L, 1}, TCase{3.0L, 3.45L, 4},
          TCase{2.0L, 3.7L, 10}, TCase{2.0L, 5.0L, 10}, TCase{2.3L, 2.0L, 0}, TCase{1.0L, 1.0999L, 0}})
        EXPECT_EQ(WireWoundSideGoalRow(Case.TWmin, Case.TWmax), Case.Row)
            << static_cast<double>(Case.TWmin) << ".." << static_cast<double>(Case.TWmax);
    // As the wizard stores them: doubles.
    EXPECT_EQ(WireWoundSideGoalRow(static_cast<long double>(2.0), static_cast<long double>(2.3)), 3u);
}

// Catches the toe goals chosen at the wrong length, and a level taking another's goals.
TEST_F(WireWoundChainTest, ToeGoalsByLengthAndLevel) {
    struct TCase {
        long double Lmax;
        int32_t Level;
        long double Toe, Heel, Side;
    };
    for (const TCase& Case : {TCase{3.9L, 1, 0.19L, 0.56L, -0.02L}, TCase{3.8L, 1, 0.14L, 0.56L, -0.02L},
                              TCase{3.85L, 0, 0.29L, 0.86L, 0.03L}, TCase{2.8L, 2, 0.04L, 0.26L, -0.07L}}) {
        Pkg().Lmax = Case.Lmax;
        Pkg().DensityLevel = Case.Level;
        Generator.CalculateEverything();
        EXPECT_EQ(Pkg().JTmin, Case.Toe) << static_cast<double>(Case.Lmax) << " level " << Case.Level;
        EXPECT_EQ(Pkg().JHmin, Case.Heel);
        EXPECT_EQ(Pkg().JSmin, Case.Side);
    }
}

// Catches a given outline that is kept although it runs over the lands, or changed although it
// clears them.
TEST_F(WireWoundChainTest, GivenSilkscreenIsKeptOnlyClearOfTheLands) {
    Fp().SilkscreenGiven = true;
    struct TCase {
        long double Gmin, R1, R2, R1ref, R2ref;
    };
    // X 2.1: an outline 2.9 wide or more clears the lands (0.2 + 2.1 + 0.6).
    Fp().GminGiven = true;
    for (const TCase& Case : {TCase{0.6L, 3.0L, 3.0L, 3.0L, 3.0L}, TCase{1.2L, 3.0L, 2.8L, 0.4L, 2.8L},
                              TCase{0.6L, 3.0L, 2.8L, 0, 0}}) {
        Fp().Gmin = Case.Gmin;
        Fp().R1ref = Case.R1;
        Fp().R2ref = Case.R2;
        Generator.CalculateEverything();
        EXPECT_NEAR(Fp().R1ref, Case.R1ref, cTight) << static_cast<double>(Case.R2);
        EXPECT_NEAR(Fp().R2ref, Case.R2ref, cTight) << static_cast<double>(Case.R2);
    }
    // The silkscreen switch off keeps anything.
    Fp().CalculateSilkscreen = false;
    Fp().R1ref = 3.0L;
    Fp().R2ref = 1.0L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().R2ref, 1.0L);
}

// Catches G held by the footprint switch or a given Z, and the letter renewed while the fillet
// switch is off.
TEST_F(WireWoundChainTest, SwitchesAndLetters) {
    Fp().ZmaxGiven = true;
    Fp().Zmax = 4.5L;
    Fp().CalculateFootprint = false;
    Pkg().Lmin = 2.4L;  // Smax 1.1 + 0.5629; G = 1.6629 - 0.28 - 0.5803 -> 0.8
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().Zmax, 4.5L);
    EXPECT_NEAR(Fp().Gmin, 0.8L, cTight);
    EXPECT_EQ(Fp().Yref, 1.7L);
    EXPECT_EQ(Fp().Cref, 2.3L);

    TFootprintGenerator_PrecisionWireWound Fresh("PrecisionWireWound", {}, nullptr, false, eStoreMode_Batch);
    Fresh.FootprintDef()->CalculateFootprintValuesFromFillets = false;
    Fresh.CalculateEverything();
    EXPECT_EQ(Fresh.Footprint(), "INDP2523X23");

    // Halves of tenths go to the even neighbour.
    Pkg().Lmin = Pkg().Lmax = 2.25L;
    Pkg().Wmin = Pkg().Wmax = 2.75L;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "INDP2228X23N");
}

// Catches a changed identity text or page caption.
TEST_F(WireWoundChainTest, IdentityAndPages) {
    EXPECT_EQ(Generator.GetGeneratorName(), "WIRE WOUND");
    EXPECT_EQ(Generator.GetGeneratorDescription(), "Precision Wire Wound Inductor, 2-Pins");
    EXPECT_EQ(Generator.GetIncludedPackages(), "Inductor");
    EXPECT_EQ(Generator.PadShape(), host::eRectangular);
    EXPECT_EQ(Generator.Footprint(), "INDP2523X23N");
    EXPECT_EQ(Generator.GetFrameCount(), 9);
    EXPECT_EQ(Generator.GetFrameInformation(9).Caption, "");
    TFootprintGenerator_PrecisionWireWound Wizard("PrecisionWireWound", {}, nullptr, true, eStoreMode_Batch);
    EXPECT_EQ(Wizard.GetFrameInformation(0).Caption, "Precision Wire Wound Package Dimensions");
    EXPECT_EQ(Wizard.GetFrameInformation(1).Caption, "Precision Wire Wound Heel Spacing");
    EXPECT_EQ(Wizard.GetFrameInformation(1).Instructions, "Enter the required heel spacing values.");
    EXPECT_EQ(Wizard.GetFrameInformation(3).Caption, "Precision Wire Wound Component Tolerances");
    EXPECT_EQ(Wizard.GetFrameInformation(4).Caption, "Precision Wire Wound IPC Tolerances");
    EXPECT_EQ(Wizard.GetFrameInformation(6).Caption, "Precision Wire Wound Silkscreen Dimensions");
    EXPECT_EQ(Wizard.GetFrameInformation(6).Instructions,
              "The silkscreen dimensions can now be inferred from the package dimensions. \n\rYou can review "
              "and modify them here.");
}

// Catches input the chain cannot work with being calculated all the same.
TEST_F(WireWoundChainTest, RefusedInput) {
    Pkg().DensityLevel = 3;
    EXPECT_FALSE(Generator.GetState_FilletValues(3));
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(
        Messages.GetLastMessage(),
        "Error: Invalid quantity 3 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted");
    Pkg().DensityLevel = 1;
    Pkg().TWmax = 1e7L;
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(Messages.GetLastMessage(),
              "Error: Invalid quantity 10000000 in field TWmax: the host cannot place a length so large");
}

// ---- Model parameters ----

class TModelParametersProbe : public TFootprintGenerator_PrecisionWireWound {
public:
    using TFootprintGenerator_PrecisionWireWound::GetModelParameters;
    using TFootprintGenerator_PrecisionWireWound::TFootprintGenerator_PrecisionWireWound;
};

// Catches a parameter renamed or reordered, or printed with binary noise (2.32 is 2.3200000000000003
// as a double).
TEST(WireWoundModelTest, ModelParametersOfTheDefaults) {
    TModelParametersProbe Generator("PrecisionWireWound", {}, nullptr, false, eStoreMode_Batch);
    EXPECT_EQ(Generator.GetModelParameters(),
              "bodyLength=2.5|BodyWidth=2.32|LeadLength=0.51|LeadWidth=2.03|Height=2.29");
}

}  // namespace
}  // namespace tessaly
