#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "families/cqfp/FootprintGenerator_CQFP.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// Rounded results are multiples of their grid; this leaves room for the last bit only.
constexpr long double cTight = 1e-12L;

const std::string cTrimmed = "Warning: Pads are trimmed to prevent from extending under body";

// Batch mode starts both records from their start values, which are the store defaults.
class CQFPChainTest : public ::testing::Test {
protected:
    CQFPChainTest() { Generator.SetMessageManager(&Messages); }

    TCQFPPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TCQFPFootprintDefinition& Fp() { return *Generator.FootprintDef(); }
    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }

    TMessageManager Messages;
    TFootprintGenerator_CQFP Generator{"CQFP", {}, nullptr, false, eStoreMode_Batch};
};

// ---- The first-start package at each density level ----

struct TLevelCase {
    int32_t Level;
    long double Toe, Heel, Side, CYExcess;
    long double Zmax, Gmin, Xmax, Yref, Rref, Vref;
    const char* Name;
    const char* DensityName;
};

class CQFPLevelTest : public CQFPChainTest, public ::testing::WithParamInterface<TLevelCase> {};

// Catches formed leads not taken from the body size, any step out of order or on the wrong grid
// (Z and G to the nearest 0.1), and a level taking another level's goals, excess or letter.
TEST_P(CQFPLevelTest, DefaultPackageGivesTheWorkedExample) {
    const TLevelCase& Case = GetParam();
    Pkg().DensityLevel = Case.Level;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());

    const long double CS = std::sqrt(0.5L * 0.5L + 2 * 0.25L * 0.25L);
    EXPECT_NEAR(Pkg().Dfmin, 33.5L, cTight);
    EXPECT_NEAR(Pkg().Dfmax, 34.0L, cTight);
    EXPECT_EQ(Pkg().Lfmin, 1.02L);
    EXPECT_EQ(Pkg().Lfmax, 1.27L);
    EXPECT_NEAR(Pkg().CDf, 0.5L, cTight);
    EXPECT_NEAR(Pkg().CS, CS, cTight);
    EXPECT_NEAR(Pkg().CB, 0.13L, cTight);
    EXPECT_NEAR(Pkg().Smin, 30.96L, cTight);
    EXPECT_NEAR(Pkg().Smax, 30.96L + CS, cTight);
    EXPECT_EQ(Pkg().JTmin, Case.Toe);
    EXPECT_EQ(Pkg().JHmin, Case.Heel);
    EXPECT_EQ(Pkg().JSmin, Case.Side);

    const TCQFPFootprintDefinition& F = Fp();
    EXPECT_NEAR(F.Zmax, Case.Zmax, cTight);
    EXPECT_NEAR(F.Gmin, Case.Gmin, cTight);
    EXPECT_FALSE(F.OverlongPadsTrimmed);
    EXPECT_NEAR(F.Xmax, Case.Xmax, cTight);
    EXPECT_NEAR(F.Yref, Case.Yref, cTight);
    EXPECT_NEAR(F.Cref, Case.Gmin + Case.Yref, cTight);
    EXPECT_NEAR(F.R1ref, Case.Rref, cTight);
    EXPECT_NEAR(F.R2ref, Case.Rref, cTight);
    EXPECT_NEAR(F.CYExcess, Case.CYExcess, cTight);
    EXPECT_NEAR(F.V1ref, Case.Vref, cTight);
    EXPECT_NEAR(F.V2ref, Case.Vref, cTight);
    EXPECT_NEAR(F.Aref, 28.46L, cTight);
    EXPECT_NEAR(F.Bref, 28.46L, cTight);
    EXPECT_NEAR(F.ComponentBodyWidth, 28.46L, cTight);
    EXPECT_EQ(F.E2tref, 0);

    EXPECT_EQ(Generator.Footprint(), Case.Name);
    EXPECT_EQ(Generator.Desc(),
              std::string("CQFP, 148-Leads, Body 33.75x33.75mm, Pitch 0.64mm, ") + Case.DensityName);
    EXPECT_TRUE(MessageTexts().empty()) << ::testing::PrintToString(MessageTexts());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, CQFPLevelTest, ::testing::Values(
    TLevelCase{0, 0.55L, 0.45L, 0.05L, 0.5L,  35.1L, 30.0L, 0.4L,  2.55L, 29.2L, 36.1L,
               "CQFP64P3375X3375X310-148M", "IPC Low Density"},
    // The worked example of a first start.
    TLevelCase{1, 0.35L, 0.35L, 0.03L, 0.25L, 34.7L, 30.2L, 0.35L, 2.25L, 29.4L, 35.2L,
               "CQFP64P3375X3375X310-148N", "IPC Medium Density"},
    TLevelCase{2, 0.15L, 0.25L, 0.01L, 0.1L,  34.3L, 30.4L, 0.35L, 1.95L, 29.6L, 34.5L,
               "CQFP64P3375X3375X310-148L", "IPC High Density"}));
// clang-format on

// Catches the name's figures or its thermal pad pin taken wrongly: the worked example, with and
// without a thermal pad.
TEST_F(CQFPChainTest, NameAndDescriptionOfTheWorkedExample) {
    Fp().CalculateDfandLf = false;
    Pkg().Dfmin = 17.0L;
    Pkg().Dfmax = 17.4L;
    Pkg().D1min = Pkg().D1max = 14.0L;
    Pkg().Pitch = 0.65L;
    Pkg().Amax = 2.45L;
    Pkg().Nref = 100;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "CQFP65P1720X1720X245-100N");
    EXPECT_EQ(Generator.Desc(), "CQFP, 100-Leads, Body 17.20x17.20mm, Pitch 0.65mm, IPC Medium Density");
    Pkg().ThermalPadExists = true;
    Pkg().E2max = Pkg().D2max = 8.0L;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "CQFP65P1720X1720X245_HS-101N");
    EXPECT_EQ(
        Generator.Desc(),
        "CQFP, 100-Leads, Body 17.20x17.20mm, Pitch 0.65mm, Thermal Pad 8.00x8.00mm, IPC Medium Density");
}

// ---- Formed leads ----

struct TFormedCase {
    long double Pitch;
    bool Centre;
    long double D1max;
    long double ToMin, ToMax, Lfmin, Lfmax;
};

class CQFPFormedLeadTest : public ::testing::TestWithParam<TFormedCase> {};

// Catches a band bound on the wrong side, a row matched for the wrong pin-1 location, and the foot
// length's body bands taken inclusive where they are exclusive (or the other way round).
TEST_P(CQFPFormedLeadTest, TablesGiveSpanAndFootLength) {
    const TFormedCase& Case = GetParam();
    const TFormedLeadSpan Span = CQFPFormedLeadSpan(Case.Pitch, Case.Centre, Case.D1max);
    EXPECT_EQ(Span.ToMin, Case.ToMin);
    EXPECT_EQ(Span.ToMax, Case.ToMax);
    const auto [Lfmin, Lfmax] = CQFPFormedLeadLength(Case.Pitch, Case.Centre, Case.D1max);
    EXPECT_EQ(Lfmin, Case.Lfmin);
    EXPECT_EQ(Lfmax, Case.Lfmax);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Bands, CQFPFormedLeadTest, ::testing::Values(
    TFormedCase{0.51L,   false, 28.71L,  4.7L,  4.7L,  1.02L, 1.27L},   // pitch bound: lower band
    TFormedCase{0.635L,  false, 28.71L,  5.29L, 5.29L, 1.02L, 1.27L},   // the first-start package
    TFormedCase{0.635L,  true,  28.71L,  4.7L,  4.7L,  1.02L, 1.27L},
    TFormedCase{0.645L,  false, 20.0L,   4.83L, 4.69L, 0.7L,  1.1L},
    TFormedCase{0.635L,  true,  20.0L,   5.46L, 4.69L, 1.02L, 1.27L},
    TFormedCase{0.635L,  false, 18.0L,   4.83L, 4.69L, 0.7L,  1.1L},
    TFormedCase{0.635L,  true,  28.0L,   4.7L,  4.7L,  0.7L,  1.1L},
    TFormedCase{0.635L,  false, 28.0L,   5.29L, 5.29L, 1.02L, 1.27L},
    TFormedCase{0.635L,  true,  19.441L, 4.83L, 4.69L, 1.02L, 1.27L},
    TFormedCase{0.635L,  false, 21.0L,   3.4L,  3.2L,  0.7L,  1.1L},
    TFormedCase{0.635L,  false, 34.66L,  1.82L, 1.6L,  1.02L, 1.27L},
    TFormedCase{0.635L,  false, 36.0L,   1.84L, 1.58L, 1.02L, 1.27L},
    TFormedCase{0.635L,  false, 40.0L,   4.7L,  4.7L,  1.02L, 1.27L},
    TFormedCase{0.81L,   true,  30.0L,   4.15L, 4.15L, 0.7L,  1.1L},
    TFormedCase{1.026L,  false, 30.0L,   5.35L, 4.75L, 1.02L, 1.27L},
    TFormedCase{1.27L,   false, 10.0L,   5.35L, 4.75L, 1.02L, 1.27L},
    TFormedCase{1.27L,   true,  12.0L,   5.69L, 4.46L, 1.02L, 1.27L}));
// clang-format on

// Catches formed leads recomputed while the switch is off, or the heel spacing not following the
// entered ones.
TEST_F(CQFPChainTest, EnteredFormedLeadsAreKeptWithTheSwitchOff) {
    Fp().CalculateDfandLf = false;
    Pkg().Dfmin = 33.0L;
    Pkg().Dfmax = 33.4L;
    Pkg().Lfmin = 0.8L;
    Pkg().Lfmax = 1.0L;
    Generator.CalculateEverything();
    EXPECT_EQ(Pkg().Dfmin, 33.0L);
    EXPECT_EQ(Pkg().Lfmax, 1.0L);
    EXPECT_NEAR(Pkg().Smin, 31.0L, cTight);
    Fp().Pin1 = "C";
    Fp().CalculateDfandLf = true;
    Generator.CalculateEverything();
    EXPECT_NEAR(Pkg().Dfmin, 28.21L + 4.7L, cTight);
}

// ---- Thermal pad, trimming, given values ----

// Catches a thermal land of no size drawn, and a land cut in both directions when only one runs
// past the inner span.
TEST_F(CQFPChainTest, ThermalLandIsCutInItsOwnDirection) {
    Pkg().ThermalPadExists = true;
    Pkg().E2max = 0.005L;
    Pkg().D2max = 10.0L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().E2tref, 0);
    EXPECT_EQ(Fp().D2tref, 0);
    Pkg().E2max = 30.0L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().E2tref, 30.2L - 0.6L, cTight);
    EXPECT_NEAR(Fp().D2tref, 10.0L, cTight);
}

// Catches a body wider than the inner span that leaves the pads under it, and a raised span that
// is rounded again.
TEST_F(CQFPChainTest, WideBodyRaisesTheInnerSpanExactly) {
    Fp().CalculateDfandLf = false;
    Pkg().D1min = 30.33L;
    Pkg().D1max = 30.35L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().Gmin, 30.34L, cTight);
    EXPECT_TRUE(Fp().OverlongPadsTrimmed);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{cTrimmed});
}

// Catches a given G whose tolerance and heel spacings are recomputed all the same.
TEST_F(CQFPChainTest, GivenInnerSpanKeepsTheHeelSpacing) {
    Fp().GminGiven = Fp().ZmaxGiven = Fp().YrefGiven = true;
    Fp().Gmin = 29.0L;
    Pkg().CS = 0.7L;
    Pkg().Smin = 1.0L;
    Pkg().Smax = 2.0L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().Gmin, 29.0L);
    EXPECT_EQ(Pkg().CS, 0.7L);
    EXPECT_EQ(Pkg().Smin, 1.0L);
    EXPECT_EQ(Pkg().Smax, 2.0L);
    EXPECT_FALSE(Fp().OverlongPadsTrimmed);
}

// ---- Bad input ----

struct TBadInputCase {
    const char* Label;
    std::function<void(TCQFPPackageDefinition&)> Change;
    const char* Error;
};

class CQFPBadInputTest : public CQFPChainTest, public ::testing::WithParamInterface<TBadInputCase> {};

// Catches a lead count the four sides cannot share (which would leave the pad loop without end or
// lay pads over one another), and input that is calculated as if it were fine.
TEST_P(CQFPBadInputTest, IsRefusedNamingTheField) {
    GetParam().Change(Pkg());
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    const std::vector<std::string> Texts = MessageTexts();
    EXPECT_NE(std::find(Texts.begin(), Texts.end(), std::string("Error: ") + GetParam().Error), Texts.end())
        << ::testing::PrintToString(Texts);
    EXPECT_EQ(Messages.ErrorCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CQFPBadInputTest,
    ::testing::Values(
        TBadInputCase{"TwoLeads", [](TCQFPPackageDefinition& P) { P.Nref = 2; },
                      "Invalid quantity 2 in field PinCount: a multiple of 4 from 4 to 2000 is accepted"},
        TBadInputCase{"NotAMultipleOfFour", [](TCQFPPackageDefinition& P) { P.Nref = 150; },
                      "Invalid quantity 150 in field PinCount: a multiple of 4 from 4 to 2000 is accepted"},
        TBadInputCase{"NegativePitch", [](TCQFPPackageDefinition& P) { P.Pitch = -0.5L; },
                      "Invalid quantity -0.5 in field Pitch: a length above 0 is accepted"},
        TBadInputCase{
            "DensityLevel", [](TCQFPPackageDefinition& P) { P.DensityLevel = 4; },
            "Invalid quantity 4 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted"},
        TBadInputCase{"LengthBeyondCoordinates", [](TCQFPPackageDefinition& P) { P.D1max = -9000; },
                      "Invalid quantity -9000 in field D1max: the host cannot place a length so large"}),
    [](const ::testing::TestParamInfo<TBadInputCase>& Info) { return std::string(Info.param.Label); });

// ---- Pin 1, texts and pages ----

// Catches a centre pin 1 accepted with an even count a side.
TEST_F(CQFPChainTest, Pin1LocationNeedsACentreLead) {
    Fp().Pin1 = "C";
    EXPECT_TRUE(Generator.ValidatePin1Location());  // 37 a side
    Pkg().Nref = 144;
    EXPECT_FALSE(Generator.ValidatePin1Location());  // 36 a side
    Fp().Pin1 = "S";
    EXPECT_TRUE(Generator.ValidatePin1Location());
}

// Catches a wrong family text, placeholder or page caption.
TEST(CQFPTexts, GeneratorTextsAndPages) {
    TFootprintGenerator_CQFP Generator("CQFP", {}, nullptr, true, eStoreMode_Batch);
    EXPECT_EQ(Generator.GetGeneratorName(), "CQFP");
    EXPECT_EQ(Generator.GetGeneratorDescription(),
              "Ceramic Quad Flat Pack - Trimmed and formed Gullwing Leads");
    EXPECT_EQ(Generator.GetIncludedPackages(), "CQFP");
    EXPECT_EQ(Generator.Footprint(), "CQFP127P600-8N");
    EXPECT_EQ(Generator.PadShape(), host::eRounded);
    ASSERT_EQ(Generator.GetFrameCount(), 10);
    EXPECT_EQ(Generator.GetFrameInformation(0).Caption, "CQFP Package Overall Dimensions");
    EXPECT_EQ(Generator.GetFrameInformation(5).Caption, "CQFP IPC Tolerances");
    EXPECT_EQ(Generator.GetFrameInformation(8).Caption,
              "CQFP Courtyard, Assembly and Component Body Information");
    EXPECT_EQ(Generator.GetFrameInformation(4).Instructions, "Enter the required package values.");
    EXPECT_EQ(Generator.GetFrameInformation(7).Instructions,
              "The silkscreen dimensions can now be inferred from the package dimensions. \n\r"
              "You can review and modify them here.");
    TFootprintGenerator_CQFP Batch("CQFP", {}, nullptr, false, eStoreMode_Batch);
    EXPECT_EQ(Batch.GetFrameCount(), 10);
    EXPECT_EQ(Batch.GetFrameInformation(9).Caption, "");
}

// Catches a model parameter misnamed, reordered or taken from the wrong field.
TEST(CQFPTexts, ModelParameters) {
    struct TProbe : TFootprintGenerator_CQFP {
        using TFootprintGenerator_CQFP::GetModelParameters;
        using TFootprintGenerator_CQFP::TFootprintGenerator_CQFP;
    };
    TProbe Probe("CQFP", {}, nullptr, false, eStoreMode_Batch);
    Probe.CalculateEverything();
    EXPECT_EQ(Probe.GetModelParameters(),
              "bodyLength=28.71|Height=3.1|StandoffHeight=0.25|LeadSpanD=34|LeadLength=1.27|LeadWidth=0.25|"
              "PinCount=148|Pitch=0.635");
}

}  // namespace
}  // namespace tessaly
