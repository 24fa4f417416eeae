#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "families/cfp/FootprintGenerator_CFP.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// Rounded results are multiples of their grid; this leaves room for the last bit only.
constexpr long double cTight = 1e-12L;

// Batch mode starts both records from their start values, which are the store defaults.
class CFPChainTest : public ::testing::Test {
protected:
    CFPChainTest() { Generator.SetMessageManager(&Messages); }

    TCFPPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TCFPFootprintDefinition& Fp() { return *Generator.FootprintDef(); }
    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }

    TMessageManager Messages;
    TFootprintGenerator_CFP Generator{"CFP", {}, nullptr, false, eStoreMode_Batch};
};

// ---- The defaults at each density level ----

struct TLevelCase {
    int32_t Level;
    long double Toe, Heel, Side, CYExcess;
    long double Zmax, Gmin, Xmax, Yref, R1ref, V1ref, V2ref;
    const char* Name;
    const char* DensityName;
};

class CFPLevelTest : public CFPChainTest, public ::testing::WithParamInterface<TLevelCase> {};

// Catches formed leads not taken from the body width, a step out of order or on the wrong grid,
// the side goal of another lead-width band, and a level taking another level's goals or letter.
TEST_P(CFPLevelTest, DefaultPackageGivesTheWorkedExample) {
    const TLevelCase& Case = GetParam();
    Pkg().DensityLevel = Case.Level;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());

    // 5.08 + 4.22 -/+ 0.3 lands a hair below the grid line in 80 bits: the ceiling keeps it.
    EXPECT_NEAR(Pkg().Dfmin, 9.0L, cTight);
    EXPECT_NEAR(Pkg().Dfmax, 9.6L, cTight);
    EXPECT_EQ(Pkg().Lmin, 0.9L);
    EXPECT_EQ(Pkg().Lmax, 1.27L);
    const long double CS = std::sqrt(0.6L * 0.6L + 2 * 0.37L * 0.37L);
    EXPECT_NEAR(Pkg().CDf, 0.6L, cTight);
    EXPECT_NEAR(Pkg().CS, CS, cTight);
    EXPECT_NEAR(Pkg().Smin, 6.46L, cTight);
    EXPECT_NEAR(Pkg().Smax, 6.46L + CS, cTight);
    EXPECT_EQ(Pkg().JTmin, Case.Toe);
    EXPECT_EQ(Pkg().JHmin, Case.Heel);
    EXPECT_EQ(Pkg().JSmin, Case.Side);

    const TCFPFootprintDefinition& F = Fp();
    EXPECT_NEAR(F.Zmax, Case.Zmax, cTight);
    EXPECT_NEAR(F.Gmin, Case.Gmin, cTight);
    EXPECT_FALSE(F.OverlongPadsTrimmed);
    EXPECT_NEAR(F.Xmax, Case.Xmax, cTight);
    EXPECT_NEAR(F.Yref, Case.Yref, cTight);
    EXPECT_NEAR(F.Cref, Case.Gmin + Case.Yref, cTight);
    EXPECT_NEAR(F.Tref, 4 * 1.27L, cTight);
    EXPECT_NEAR(F.R1ref, Case.R1ref, cTight);
    EXPECT_NEAR(F.R2ref, 7.4L, cTight);
    EXPECT_NEAR(F.CYExcess, Case.CYExcess, cTight);
    EXPECT_NEAR(F.V1ref, Case.V1ref, cTight);
    EXPECT_NEAR(F.V2ref, Case.V2ref, cTight);
    EXPECT_NEAR(F.Aref, 5.08L, cTight);
    EXPECT_NEAR(F.Bref, 7.36L, cTight);
    EXPECT_NEAR(F.ComponentBodyWidth, 5.08L, cTight);
    EXPECT_NEAR(F.ComponentBodyLength, 7.36L, cTight);

    EXPECT_EQ(Generator.Footprint(), Case.Name);
    EXPECT_EQ(Generator.Desc(),
              std::string("CFP, 10-Leads, Body 7.36x5.08mm (max), Pitch 1.27mm, ") + Case.DensityName);
    EXPECT_TRUE(MessageTexts().empty()) << ::testing::PrintToString(MessageTexts());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, CFPLevelTest, ::testing::Values(
    TLevelCase{0, 0.59L, 0.42L, 0.04L,  0.5L,  10.8L, 5.6L, 0.5L, 2.6L, 4.8L, 11.8L, 8.4L,
               "CFP127P930X250-10M", "IPC Low Density"},
    // The data sheet's worked example: CFP127P930X250-10N, the stored pattern number for number.
    TLevelCase{1, 0.39L, 0.32L, 0.04L,  0.25L, 10.4L, 5.8L, 0.5L, 2.3L, 5.0L, 10.9L, 7.9L,
               "CFP127P930X250-10N", "IPC Medium Density"},
    TLevelCase{2, 0.19L, 0.22L, -0.01L, 0.1L,  10.0L, 6.0L, 0.4L, 2.0L, 5.2L, 10.2L, 7.6L,
               "CFP127P930X250-10L", "IPC High Density"}));
// clang-format on

// Catches the ceiling rounded or given a tolerance: the stored body width 5.08 (a double) lands a
// hair above the grid line and goes up a whole step; the name still reads 930.
TEST_F(CFPChainTest, GridCeilingOfAStoredBodyWidth) {
    Pkg().E1max = static_cast<long double>(5.08);
    Generator.CalculateEverything();
    EXPECT_NEAR(Pkg().Dfmin, 9.01L, cTight);
    EXPECT_NEAR(Pkg().Dfmax, 9.61L, cTight);
    EXPECT_EQ(Generator.Footprint(), "CFP127P930X250-10N");
}

struct TOffsetCase {
    long double E1max, Offset;
};

class CFPFormedLeadOffsetTest : public ::testing::TestWithParam<TOffsetCase> {};

// Catches a band bound taken inclusive, or the bands tested out of order.
TEST_P(CFPFormedLeadOffsetTest, BandsEndBelowTheirBound) {
    EXPECT_EQ(CFPFormedLeadOffset(GetParam().E1max), GetParam().Offset);
}

INSTANTIATE_TEST_SUITE_P(Bands, CFPFormedLeadOffsetTest,
                         ::testing::Values(TOffsetCase{5.089L, 4.22L}, TOffsetCase{5.091L, 3.68L},
                                           TOffsetCase{9.0L, 5.14L}, TOffsetCase{12.0L, 4.60L},
                                           TOffsetCase{15.249L, 5.06L}, TOffsetCase{15.251L, 4.52L},
                                           TOffsetCase{17.79L, 4.44L}, TOffsetCase{17.80L, 4.44L}));

struct TSideGoalCase {
    long double MeanLeadWidth;
    long double Side0, Side1, Side2;
};

class CFPSideGoalTest : public ::testing::TestWithParam<TSideGoalCase> {};

// Catches a lead-width band whose lower bound is not included, and the toe and heel goals moved by
// the band.
TEST_P(CFPSideGoalTest, BandsIncludeTheirLowerBound) {
    const TFilletGoalTable Table = CFPFilletGoals(GetParam().MeanLeadWidth);
    EXPECT_EQ(Table[0].Side, GetParam().Side0);
    EXPECT_EQ(Table[1].Side, GetParam().Side1);
    EXPECT_EQ(Table[2].Side, GetParam().Side2);
    EXPECT_EQ(Table[0].Toe, 0.59L);
    EXPECT_EQ(Table[2].Heel, 0.22L);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, CFPSideGoalTest,
    ::testing::Values(TSideGoalCase{0.30L, 0.04L, 0.04L, -0.01L}, TSideGoalCase{0.34L, 0.05L, 0.05L, 0.00L},
                      TSideGoalCase{0.345L, 0.05L, 0.05L, 0.00L}, TSideGoalCase{0.44L, 0.07L, 0.02L, 0.02L},
                      TSideGoalCase{0.47L, 0.03L, 0.03L, 0.03L}, TSideGoalCase{0.50L, 0.03L, 0.03L, 0.03L}));

// ---- Names, switches and given values ----

// Catches the lead span named by its exact hundredths rather than to a multiple of ten, and a
// description that does not print the means of the body's ends.
TEST_F(CFPChainTest, NameSpanToTensAndDescriptionMeans) {
    Pkg().CalculateDfandLf = false;
    Pkg().Dfmin = 9.2L;
    Pkg().Dfmax = 9.46L;
    Pkg().Dmin = 7.0L;
    Pkg().Dmax = 7.4L;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "CFP127P930X250-10N");
    EXPECT_EQ(Generator.Desc(), "CFP, 10-Leads, Body 7.20x5.08mm (max), Pitch 1.27mm, IPC Medium Density");
    Pkg().Dfmax = 9.54L;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "CFP127P940X250-10N");
}

// Catches a silkscreen width drawn across a narrow inner span.
TEST_F(CFPChainTest, NarrowInnerSpanHasNoSilkscreenWidth) {
    Fp().GminGiven = Fp().ZmaxGiven = Fp().YrefGiven = true;
    Fp().Gmin = 1.59L;
    Fp().Zmax = 6.0L;
    Fp().Yref = 2.2L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().R1ref, 0);
    Fp().Gmin = 1.6L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().R1ref, 0.8L, cTight);
}

// Catches a given Z or G whose tolerance, heel spacings or trimming are recomputed all the same.
TEST_F(CFPChainTest, GivenSpansKeepTheirTolerances) {
    Pkg().E1min = Pkg().E1max = 6.5L;  // wider than the inner span
    Fp().ZmaxGiven = Fp().GminGiven = Fp().YrefGiven = true;
    Fp().Zmax = 10.0L;
    Fp().Gmin = 5.0L;
    Fp().Yref = 2.5L;
    Pkg().CDf = 0.7L;
    Pkg().CS = 0.9L;
    Pkg().Smin = 1.0L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().Zmax, 10.0L);
    EXPECT_EQ(Fp().Gmin, 5.0L);
    EXPECT_EQ(Pkg().CDf, 0.7L);
    EXPECT_EQ(Pkg().CS, 0.9L);
    EXPECT_EQ(Pkg().Smin, 1.0L);
    EXPECT_TRUE(MessageTexts().empty());
}

// Catches goals or the density letter changed while the fillet switch is off.
TEST_F(CFPChainTest, FilletSwitchOffChangesNothing) {
    Fp().CalculateFootprintValuesFromFillets = false;
    Fp().DensityLevel = "M";
    Pkg().JTmin = 0.5L;
    Pkg().DensityLevel = 2;
    Generator.CalculateEverything();
    EXPECT_EQ(Pkg().JTmin, 0.5L);
    EXPECT_EQ(Fp().DensityLevel, "M");
    EXPECT_EQ(Generator.Footprint().back(), 'L');  // the name takes the package's level
}

// ---- Bad input ----

struct TBadInputCase {
    const char* Label;
    std::function<void(TCFPPackageDefinition&)> Change;
    const char* Error;
};

class CFPBadInputTest : public CFPChainTest, public ::testing::WithParamInterface<TBadInputCase> {};

// Catches input that would draw nothing sensible, loop for long or index a table out of range,
// calculated as if it were fine.
TEST_P(CFPBadInputTest, IsRefusedNamingTheField) {
    GetParam().Change(Pkg());
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    const std::vector<std::string> Texts = MessageTexts();
    EXPECT_NE(std::find(Texts.begin(), Texts.end(), std::string("Error: ") + GetParam().Error), Texts.end())
        << ::testing::PrintToString(Texts);
    EXPECT_EQ(Messages.ErrorCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CFPBadInputTest,
    ::testing::Values(
        TBadInputCase{"NoPins", [](TCFPPackageDefinition& P) { P.Nref = 0; },
                      "Invalid quantity 0 in field PinCount: a whole number from 1 to 1000 is accepted"},
        TBadInputCase{"NegativePins", [](TCFPPackageDefinition& P) { P.Nref = -2; },
                      "Invalid quantity -2 in field PinCount: a whole number from 1 to 1000 is accepted"},
        TBadInputCase{"TooManyPins", [](TCFPPackageDefinition& P) { P.Nref = 1002; },
                      "Invalid quantity 1002 in field PinCount: a whole number from 1 to 1000 is accepted"},
        TBadInputCase{"ZeroPitch", [](TCFPPackageDefinition& P) { P.Pitch = 0; },
                      "Invalid quantity 0 in field Pitch: a length above 0 is accepted"},
        TBadInputCase{
            "DensityLevel", [](TCFPPackageDefinition& P) { P.DensityLevel = 3; },
            "Invalid quantity 3 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted"}),
    [](const ::testing::TestParamInfo<TBadInputCase>& Info) { return std::string(Info.param.Label); });

// ---- Texts and pages ----

// Catches a wrong family text, placeholder or page text.
TEST(CFPTexts, GeneratorTextsAndPages) {
    TFootprintGenerator_CFP Generator("CFP", {}, nullptr, true, eStoreMode_Batch);
    EXPECT_EQ(Generator.GetGeneratorName(), "CFP");
    EXPECT_EQ(Generator.GetGeneratorDescription(),
              "Ceramic Dual Flat Pack - Trimmed and formed Gullwing Leads");
    EXPECT_EQ(Generator.GetIncludedPackages(), "CFP");
    EXPECT_EQ(Generator.Footprint(), "CFP127P600-8N");
    ASSERT_EQ(Generator.GetFrameCount(), 10);
    EXPECT_EQ(Generator.GetFrameInformation(1).Caption, "CFP Package Pin Dimensions");
    EXPECT_EQ(Generator.GetFrameInformation(4).Caption, "CFP Component Tolerances");
    EXPECT_EQ(Generator.GetFrameInformation(4).Instructions,
              "Enter the required component tolerance values.");
    EXPECT_EQ(Generator.GetFrameInformation(9).Caption, "CFP Footprint Description");
    TFootprintGenerator_CFP Batch("CFP", {}, nullptr, false, eStoreMode_Batch);
    EXPECT_EQ(Batch.GetFrameCount(), 10);
    EXPECT_EQ(Batch.GetFrameInformation(0).Caption, "");
}

// Catches a model parameter misnamed, reordered or taken from the wrong field.
TEST(CFPTexts, ModelParameters) {
    struct TProbe : TFootprintGenerator_CFP {
        using TFootprintGenerator_CFP::GetModelParameters;
        using TFootprintGenerator_CFP::TFootprintGenerator_CFP;
    };
    TProbe Probe("CFP", {}, nullptr, false, eStoreMode_Batch);
    Probe.CalculateEverything();
    EXPECT_EQ(Probe.GetModelParameters(),
              "BodyWidth=5.08|bodyLength=7.36|Height=2.5|StandoffHeight=0.1|LeadSpanD=9.6|LeadLength=1.27|"
              "LeadWidth=0.35|PinCount=10|Pitch=1.27");
}

}  // namespace
}  // namespace tessaly
