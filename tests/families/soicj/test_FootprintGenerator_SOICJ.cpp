#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "families/soicj/FootprintGenerator_SOICJ.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// Rounded results are multiples of their grid; this leaves room for the last bit only.
constexpr long double cTight = 1e-12L;

// Batch mode starts both records from their start values, which are the store defaults.
class SOICJChainTest : public ::testing::Test {
protected:
    SOICJChainTest() { Generator.SetMessageManager(&Messages); }

    TSOICJPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TSOICJFootprintDefinition& Fp() { return *Generator.FootprintDef(); }
    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }

    TMessageManager Messages;
    TFootprintGenerator_SOICJ Generator{"SOJ", {}, nullptr, false, eStoreMode_Batch};
};

// ---- The defaults at each density level ----

struct TLevelCase {
    int32_t Level;
    long double Toe, Heel, Side, CYExcess;
    long double Zmax, Gmin, Yref, Cref, Xmax, V1ref, V2ref;
    const char* Name;
    const char* DensityName;
};

class SOICJLevelTest : public SOICJChainTest, public ::testing::WithParamInterface<TLevelCase> {};

// Catches a step out of order or on the wrong grid, the heel and toe goals sent to the other span,
// a half-way pad length rounded to even, and a level taking another level's goals or letter.
TEST_P(SOICJLevelTest, DefaultPackageGivesTheWorkedExample) {
    const TLevelCase& Case = GetParam();
    Pkg().DensityLevel = Case.Level;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());

    const long double CS = std::sqrt(0.3L * 0.3L + 2 * 0.52L * 0.52L);
    EXPECT_NEAR(Pkg().CE, 0.3L, cTight);
    EXPECT_NEAR(Pkg().CS, CS, cTight);
    EXPECT_NEAR(Pkg().CB, 0.15L, cTight);
    EXPECT_NEAR(Pkg().Smin, 4.43L, cTight);
    EXPECT_NEAR(Pkg().Smax, 4.43L + CS, cTight);
    EXPECT_EQ(Pkg().JTmin, Case.Toe);
    EXPECT_EQ(Pkg().JHmin, Case.Heel);
    EXPECT_EQ(Pkg().JSmin, Case.Side);

    const TSOICJFootprintDefinition& F = Fp();
    EXPECT_NEAR(F.Zmax, Case.Zmax, cTight);
    EXPECT_NEAR(F.Gmin, Case.Gmin, cTight);
    EXPECT_NEAR(F.Yref, Case.Yref, cTight);
    EXPECT_NEAR(F.Cref, Case.Cref, cTight);
    EXPECT_NEAR(F.Xmax, Case.Xmax, cTight);
    EXPECT_NEAR(F.R1ref, Case.Gmin - 0.8L, cTight);
    EXPECT_NEAR(F.R2ref, 13.0L, cTight);
    EXPECT_NEAR(F.CYExcess, Case.CYExcess, cTight);
    EXPECT_NEAR(F.V1ref, Case.V1ref, cTight);
    EXPECT_NEAR(F.V2ref, Case.V2ref, cTight);
    EXPECT_NEAR(F.Aref, 7.62L, cTight);
    EXPECT_NEAR(F.Bref, 13.0L, cTight);
    EXPECT_NEAR(F.ComponentBodyWidth, 7.62L, cTight);
    EXPECT_NEAR(F.ComponentBodyLength, 13.0L, cTight);
    EXPECT_TRUE(F.SilkscreenEnabled);

    EXPECT_EQ(Generator.Footprint(), Case.Name);
    EXPECT_EQ(Generator.Desc(),
              std::string("SOJ, 20-Leads, Body 13.00x8.66mm, Pitch 1.27mm, ") + Case.DensityName);
    EXPECT_TRUE(MessageTexts().empty()) << ::testing::PrintToString(MessageTexts());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, SOICJLevelTest, ::testing::Values(
    // The worked example: Z 9.05 and SOJ127P870X356-20M at the family's default level.
    TLevelCase{0, 0.10L,  0.55L, 0.05L, 0.5L,  9.05L, 3.3L, 2.9L, 6.2L, 0.65L, 10.05L, 14.0L,
               "SOJ127P870X356-20M", "IPC Low Density"},
    TLevelCase{1, 0.00L,  0.35L, 0.03L, 0.25L, 8.85L, 3.7L, 2.6L, 6.3L, 0.65L, 9.35L,  13.5L,
               "SOJ127P870X356-20N", "IPC Medium Density"},
    TLevelCase{2, -0.10L, 0.15L, 0.01L, 0.1L,  8.65L, 4.1L, 2.3L, 6.4L, 0.6L,  8.85L,  13.2L,
               "SOJ127P870X356-20L", "IPC High Density"}));
// clang-format on

// ---- The lead-span route ----

// Catches the lead-span route's C not floored to 0.1, its tolerance terms mixed up, Y not taken from
// Z - C, or G rounded.
TEST_F(SOICJChainTest, LeadSpanRoutePlacesThePadsFromE2) {
    Fp().CalculateUsingIPCFormula = false;
    Pkg().DensityLevel = 1;
    Pkg().Lmin = Pkg().Lmax = 0;
    Pkg().E2min = 6.0L;
    Pkg().E2max = 6.4L;
    Generator.CalculateEverything();
    // 6.2 - 0.35 - 0.3 + (sqrt(0.11) + 0.5 - sqrt(sqrt(0.27))) / 2 = 5.6054...
    EXPECT_NEAR(Fp().Zmax, 8.85L, cTight);
    EXPECT_NEAR(Fp().Cref, 5.6L, cTight);
    EXPECT_NEAR(Fp().Yref, 3.25L, cTight);
    EXPECT_NEAR(Fp().Gmin, 2 * 5.6L - 8.85L, cTight);
    EXPECT_EQ(Generator.Footprint(), "SOJ127P870X356-20N");
}

// Catches a negative inner span refused or clamped: without E2 the route still gives its values.
TEST_F(SOICJChainTest, LeadSpanRouteWithoutE2GivesANegativeInnerSpan) {
    Fp().CalculateUsingIPCFormula = false;
    Pkg().DensityLevel = 1;
    Pkg().E2min = Pkg().E2max = 0;
    Generator.CalculateEverything();
    EXPECT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());
    EXPECT_NEAR(Fp().Cref, -0.6L, cTight);
    EXPECT_LT(Fp().Gmin, 0);
}

// ---- Switches and given values ----

// Catches CE recomputed while both Z and C are given, or kept while only Z is.
TEST_F(SOICJChainTest, SpanToleranceStaysOnlyWithZAndC) {
    Fp().ZmaxGiven = true;
    Fp().Zmax = 9.2L;
    Pkg().CE = 0.7L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Pkg().CE, 0.3L, cTight);
    Fp().CrefGiven = true;
    Fp().Cref = 6.5L;
    Pkg().CE = 0.7L;
    Generator.CalculateEverything();
    EXPECT_EQ(Pkg().CE, 0.7L);
    EXPECT_EQ(Fp().Zmax, 9.2L);
    EXPECT_EQ(Fp().Cref, 6.5L);
}

// Catches a given inner span off the grid passed to C unrounded.
TEST_F(SOICJChainTest, CentreDistanceIsOnTheGridForAGivenInnerSpan) {
    Fp().GminGiven = Fp().ZmaxGiven = Fp().YrefGiven = true;
    Fp().Zmax = 9.0L;
    Fp().Gmin = 3.93L;
    Fp().Yref = 2.5L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().Cref, 6.45L, cTight);
    EXPECT_NEAR(Fp().R1ref, 3.13L, cTight);
}

// Catches goals changed while the fillet switch is off, and the density letter left behind.
TEST_F(SOICJChainTest, FilletSwitchOffKeepsTheGoalsButNotTheLetter) {
    Fp().CalculateFootprintValuesFromFillets = false;
    Pkg().DensityLevel = 2;
    Generator.CalculateEverything();
    EXPECT_EQ(Pkg().JTmin, -0.09L);
    EXPECT_EQ(Pkg().JHmin, 0.58L);
    EXPECT_EQ(Fp().DensityLevel, "L");
    EXPECT_EQ(Generator.Footprint().back(), 'L');
}

// Catches the silkscreen left off by a calculation.
TEST_F(SOICJChainTest, EveryCalculationSwitchesTheSilkscreenOn) {
    Fp().SilkscreenEnabled = false;
    Generator.CalculateEverything();
    EXPECT_TRUE(Fp().SilkscreenEnabled);
}

// ---- Bad input ----

struct TBadInputCase {
    const char* Label;
    std::function<void(TSOICJPackageDefinition&)> Change;
    const char* Error;
};

class SOICJBadInputTest : public SOICJChainTest, public ::testing::WithParamInterface<TBadInputCase> {};

// Catches input that would draw nothing sensible, loop for long or index a table out of range,
// calculated as if it were fine.
TEST_P(SOICJBadInputTest, IsRefusedNamingTheField) {
    GetParam().Change(Pkg());
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    const std::vector<std::string> Texts = MessageTexts();
    EXPECT_NE(std::find(Texts.begin(), Texts.end(), std::string("Error: ") + GetParam().Error), Texts.end())
        << ::testing::PrintToString(Texts);
    EXPECT_EQ(Messages.ErrorCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SOICJBadInputTest,
    ::testing::Values(
        TBadInputCase{"NoPins", [](TSOICJPackageDefinition& P) { P.Nref = 0; },
                      "Invalid quantity 0 in field PinCount: a whole number from 1 to 1000 is accepted"},
        TBadInputCase{"NegativePins", [](TSOICJPackageDefinition& P) { P.Nref = -20; },
                      "Invalid quantity -20 in field PinCount: a whole number from 1 to 1000 is accepted"},
        TBadInputCase{"ZeroPitch", [](TSOICJPackageDefinition& P) { P.Pitch = 0; },
                      "Invalid quantity 0 in field Pitch: a length above 0 is accepted"},
        TBadInputCase{
            "DensityLevel", [](TSOICJPackageDefinition& P) { P.DensityLevel = 3; },
            "Invalid quantity 3 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted"}),
    [](const ::testing::TestParamInfo<TBadInputCase>& Info) { return std::string(Info.param.Label); });

// ---- Texts and pages ----

// Catches a wrong family text, placeholder or page text.
TEST(SOICJTexts, GeneratorTextsAndPages) {
    TFootprintGenerator_SOICJ Generator("SOJ", {}, nullptr, true, eStoreMode_Batch);
    EXPECT_EQ(Generator.GetGeneratorName(), "SOJ");
    EXPECT_EQ(Generator.GetGeneratorDescription(), "Small Outline Package - J Leads");
    EXPECT_EQ(Generator.GetIncludedPackages(), "SOJ");
    EXPECT_EQ(Generator.Footprint(), "SOICJ127P600-8N");
    ASSERT_EQ(Generator.GetFrameCount(), 9);
    EXPECT_EQ(Generator.GetFrameInformation(0).Caption, "SOJ Package Dimensions");
    EXPECT_EQ(Generator.GetFrameInformation(1).Caption, "SOJ Package Heel Spacing");
    EXPECT_EQ(Generator.GetFrameInformation(3).Instructions,
              "Enter the required component tolerance values.");
    EXPECT_EQ(Generator.GetFrameInformation(7).Caption,
              "SOJ Courtyard, Assembly and Component Body Information");
    EXPECT_EQ(Generator.GetFrameInformation(8).Instructions,
              "The footprint values can now be inferred from the package dimensions. \n\r"
              "You can review and modify them here.");
    TFootprintGenerator_SOICJ Batch("SOJ", {}, nullptr, false, eStoreMode_Batch);
    EXPECT_EQ(Batch.GetFrameCount(), 9);
    EXPECT_EQ(Batch.GetFrameInformation(0).Caption, "");
}

// Catches a model parameter misnamed, reordered or taken from the wrong field, and the lead length
// of the lead-span route not sent as 0.
TEST(SOICJTexts, ModelParameters) {
    struct TProbe : TFootprintGenerator_SOICJ {
        using TFootprintGenerator_SOICJ::GetModelParameters;
        using TFootprintGenerator_SOICJ::TFootprintGenerator_SOICJ;
    };
    TProbe Probe("SOJ", {}, nullptr, false, eStoreMode_Batch);
    Probe.CalculateEverything();
    EXPECT_EQ(Probe.GetModelParameters(),
              "LeadSpan=8.66|Height=3.56|StandoffHeight=0.635|BodyWidth=7.62|bodyLength=13|LeadWidth=0.435|"
              "LeadLength=1.78|LeadThickness=0.2|Pitch=1.27|PinCount=20");
    Probe.PackageDef()->Lmin = Probe.PackageDef()->Lmax = 0;
    EXPECT_NE(Probe.GetModelParameters().find("|LeadLength=0|"), std::string::npos);
}

}  // namespace
}  // namespace tessaly
