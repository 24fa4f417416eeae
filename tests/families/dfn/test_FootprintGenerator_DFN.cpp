#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "families/dfn/FootprintGenerator_DFN.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

constexpr long double cTight = 1e-12L;

class DFNChainTest : public ::testing::Test {
protected:
    DFNChainTest() { Generator.SetMessageManager(&Messages); }

    TDFNPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TDFNFootprintDefinition& Fp() { return *Generator.FootprintDef(); }

    void SetPinCount(int32_t Count) {
        Pkg().PinCount = Count;
        Fp().CompSubType = DFNSubTypeOfPinCount(Count);
    }

    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }

    TMessageManager Messages;
    TFootprintGenerator_DFN Generator{"DFN", {}, nullptr, false, eStoreMode_Batch};
};

struct TLevelCase {
    int32_t Level;
    long double Periphery, X2, Y2, X1, Y1, CYExcess;
    const char* Name;
};

class DFNLevelTest : public DFNChainTest, public ::testing::WithParamInterface<TLevelCase> {};

// Catches a land without its lead's tolerance, F or P, the periphery added once instead of twice, a
// land off the 0.05 grid, the courtyard taken from the lands, and the name with the letter of the run
// before: the stored defaults at each density level.
TEST_P(DFNLevelTest, WorkedExample) {
    const TLevelCase& Case = GetParam();
    Pkg().DensityLevel = Case.Level;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(Pkg().F, 0.1L);
    EXPECT_EQ(Pkg().P, 0.1L);
    EXPECT_EQ(Pkg().Periphery, Case.Periphery);
    EXPECT_NEAR(Fp().E2tref, Case.X2, cTight);
    EXPECT_NEAR(Fp().D2tref, Case.Y2, cTight);
    EXPECT_NEAR(Fp().X1, Case.X1, cTight);
    EXPECT_NEAR(Fp().Y1, Case.Y1, cTight);
    EXPECT_NEAR(Fp().C1, 0.65L, cTight);
    EXPECT_NEAR(Fp().C2, 0.325L, cTight);
    EXPECT_NEAR(Fp().C, 0.35L, cTight);
    EXPECT_NEAR(Fp().Aref, 1.05L, cTight);
    EXPECT_NEAR(Fp().Bref, 0.65L, cTight);
    EXPECT_NEAR(Fp().R1ref, 1.05L, cTight);
    EXPECT_NEAR(Fp().R2ref, 0.65L, cTight);
    EXPECT_EQ(Fp().CYExcess, Case.CYExcess);
    EXPECT_NEAR(Fp().V1ref, 1.05L + 2 * Case.CYExcess, cTight);
    EXPECT_NEAR(Fp().V2ref, 0.65L + 2 * Case.CYExcess, cTight);
    EXPECT_NEAR(Fp().ComponentBodyWidth, 1.05L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyLength, 0.65L, cTight);
    EXPECT_TRUE(Fp().SilkscreenEnabled);
    EXPECT_EQ(Generator.Footprint(), Case.Name);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, DFNLevelTest, ::testing::Values(
    //         level periphery X2     Y2     X1     Y1     excess
    TLevelCase{0,  0.05L,  0.45L, 0.7L,  0.35L, 0.45L, 0.5L,  "DFN65P100X45-3M"},
    TLevelCase{1,  0.0L,   0.35L, 0.6L,  0.25L, 0.35L, 0.25L, "DFN65P100X45-3N"},
    TLevelCase{2, -0.05L,  0.25L, 0.5L,  0.15L, 0.25L, 0.1L,  "DFN65P100X45-3L"}));
// clang-format on

// Catches the body written width by length, or the pitch e in place of e1.
TEST_F(DFNChainTest, Description) {
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Desc(), "DFN, 3-Leads, Body 0.60x1.00mm, Pitch 0.65mm, IPC Medium Density");
    SetPinCount(2);
    Pkg().DensityLevel = 0;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Desc(), "DFN, 2-Leads, Body 0.60x1.00mm, Pitch 0.65mm, IPC Low Density");
    EXPECT_EQ(Generator.Footprint(), "DFN65P100X45-2M");
}

struct TPitchCase {
    long double e1;
    const char* Name;
};

class DFNPitchNameTest : public DFNChainTest, public ::testing::WithParamInterface<TPitchCase> {};

// Catches the pitch rounded half away from zero in the name (12.5 gives 12, 37.5 gives 38).
TEST_P(DFNPitchNameTest, HalvesGoToEven) {
    Pkg().e1 = GetParam().e1;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), GetParam().Name);
}

INSTANTIATE_TEST_SUITE_P(Pitches, DFNPitchNameTest,
                         ::testing::Values(TPitchCase{0.125L, "DFN12P100X45-3N"},
                                           TPitchCase{0.375L, "DFN38P100X45-3N"},
                                           TPitchCase{0.65L, "DFN65P100X45-3N"}));

// Catches typed lands recomputed while the footprint switch is off, and a changed package type that
// does not recompute them.
TEST_F(DFNChainTest, FootprintSwitchAndPackageTypeChange) {
    Fp().CalculateFootprint = false;
    Fp().X1 = 0.27L;
    Fp().C = 0.5L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().X1, 0.27L);
    EXPECT_EQ(Fp().C, 0.5L);
    Fp().PackageTypeChanged = true;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().X1, 0.25L, cTight);
    EXPECT_NEAR(Fp().C, 0.35L, cTight);
}

// Catches a periphery reset from the density level while the user's value stands, and the letter,
// description and courtyard excess not following the level then; and a second run that differs.
TEST_F(DFNChainTest, FilletSwitchOffKeepsThePeriphery) {
    Fp().CalculateFootprintValuesFromFillets = false;
    Pkg().Periphery = 0.02L;
    Pkg().DensityLevel = 2;
    Generator.CalculateEverything();
    EXPECT_EQ(Pkg().Periphery, 0.02L);
    EXPECT_NEAR(Fp().X1, 0.3L, cTight);  // 0.1 + 0.173 + 0.04
    EXPECT_EQ(Generator.Footprint(), "DFN65P100X45-3L");
    EXPECT_EQ(Fp().CYExcess, 0.1L);
    const std::string Description = Generator.Desc();
    const long double V1 = Fp().V1ref;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Desc(), Description);
    EXPECT_EQ(Fp().V1ref, V1);
}

struct TNegativeLandCase {
    int32_t PinCount;
    std::vector<std::string> Messages;
};

class DFNNegativeLandTest : public DFNChainTest, public ::testing::WithParamInterface<TNegativeLandCase> {};

// Catches a negative land drawn: a periphery of -0.2 takes 0.4 off each land. Only the lands the
// package type draws count.
TEST_P(DFNNegativeLandTest, IsRefusedNamingTheLand) {
    SetPinCount(GetParam().PinCount);
    Fp().CalculateFootprintValuesFromFillets = false;
    Pkg().Periphery = -0.2L;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.CalculationRefused(), !GetParam().Messages.empty());
    EXPECT_EQ(MessageTexts(), GetParam().Messages);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Types, DFNNegativeLandTest, ::testing::Values(
    TNegativeLandCase{2, {"Error: Invalid quantity -0.05 in field X2: a length above 0 is accepted"}},
    TNegativeLandCase{3, {"Error: Invalid quantity -0.05 in field X2: a length above 0 is accepted",
                          "Error: Invalid quantity -0.15 in field X1: a length above 0 is accepted",
                          "Error: Invalid quantity -0.05 in field Y1: a length above 0 is accepted"}},
    TNegativeLandCase{4, {"Error: Invalid quantity -0.15 in field X1: a length above 0 is accepted",
                          "Error: Invalid quantity -0.05 in field Y1: a length above 0 is accepted"}}));
// clang-format on

struct TRefusedCase {
    const char* What;
    void (*Set)(TDFNPackageDefinition&);
    const char* Message;
};

class DFNRefusedTest : public DFNChainTest, public ::testing::WithParamInterface<TRefusedCase> {};

// Catches a lead count the family does not draw, pads laid on each other, a density level beyond the
// tables and a length beyond the host made into a footprint.
TEST_P(DFNRefusedTest, NamesTheField) {
    GetParam().Set(Pkg());
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{GetParam().Message});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, DFNRefusedTest, ::testing::Values(
    TRefusedCase{"five leads", [](auto& P) { P.PinCount = 5; }, "Error: Invalid quantity 5 in field PinCount: a whole number from 2 to 4 is accepted"},
    TRefusedCase{"one lead", [](auto& P) { P.PinCount = 1; }, "Error: Invalid quantity 1 in field PinCount: a whole number from 2 to 4 is accepted"},
    TRefusedCase{"no column pitch", [](auto& P) { P.e1 = 0; }, "Error: Invalid quantity 0 in field e1: a length above 0 is accepted"},
    TRefusedCase{"no lead pitch", [](auto& P) { P.e = 0; }, "Error: Invalid quantity 0 in field e: a length above 0 is accepted"},
    TRefusedCase{"density level", [](auto& P) { P.DensityLevel = 7; },
                 "Error: Invalid quantity 7 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted"},
    TRefusedCase{"body beyond the host", [](auto& P) { P.Dmax = -1e9L; },
                 "Error: Invalid quantity -1000000000 in field Dmax: the host cannot place a length so large"}));
// clang-format on

// Catches the lead pitch e required of a 2-lead package, which has one lead a column.
TEST_F(DFNChainTest, TwoLeadsNeedNoLeadPitch) {
    SetPinCount(2);
    Pkg().e = 0;
    Generator.CalculateEverything();
    EXPECT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());
}

class TModelParametersProbe : public TFootprintGenerator_DFN {
public:
    using TFootprintGenerator_DFN::GetModelParameters;
    using TFootprintGenerator_DFN::TFootprintGenerator_DFN;
};

// Catches a parameter from the wrong lead or pitch (the large lead's length goes as the pull-back).
TEST(DFNGeneratorTest, ModelParameters) {
    TModelParametersProbe Generator("DFN", {}, nullptr, false, eStoreMode_Batch);
    EXPECT_EQ(Generator.GetModelParameters(),
              "BodyWidth=1.05|bodyLength=0.65|Height=0.45|StandoffHeight=0|LeadLength=0.3|LeadPullBack=0.3|"
              "LeadWidth=0.2|LeadWidth1=0.55|Pitch=0.65|PitchE=0.35|PitchD=0.325|PinCount=3");
}

// Catches a page missing or out of order, and the generator's texts.
TEST(DFNGeneratorTest, PagesAndTexts) {
    TFootprintGenerator_DFN Generator("DFN", {}, nullptr, true, eStoreMode_Batch);
    ASSERT_EQ(Generator.GetFrameCount(), 8);
    EXPECT_EQ(Generator.GetFrameInformation(0).Caption, "DFN Package Overall Dimensions");
    EXPECT_EQ(Generator.GetFrameInformation(2).Caption, "DFN Solder Fillets Dimensions");
    EXPECT_EQ(Generator.GetFrameInformation(3).Instructions, "Enter the tolerance values.");
    EXPECT_EQ(Generator.GetFrameInformation(6).Caption, "DFN Mechanical Dimensions");
    EXPECT_EQ(Generator.GetFrameInformation(7).Instructions,
              "The footprint values can now be inferred from the package dimensions. \n\r"
              "You can review and modify them here.");
    EXPECT_EQ(Generator.GetFrameInformation(8).Caption, "");
    EXPECT_EQ(Generator.GetGeneratorName(), "DFN");
    EXPECT_EQ(Generator.GetGeneratorDescription(), "Dual Flat No-lead");
    EXPECT_EQ(Generator.GetIncludedPackages(), "DFN");
}

}  // namespace
}  // namespace tessaly
