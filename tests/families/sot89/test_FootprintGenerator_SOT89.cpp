#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "families/sot89/FootprintGenerator_SOT89.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// Rounded results are multiples of their grid; differences of them carry their last bits.
constexpr long double cTight = 1e-12L;

// Batch mode starts both records from their start values, which are the store defaults.
class SOT89ChainTest : public ::testing::Test {
protected:
    SOT89ChainTest() { Generator.SetMessageManager(&Messages); }

    TSOT89PackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TSOT89FootprintDefinition& Fp() { return *Generator.FootprintDef(); }
    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }

    // The lead count as the batch controller leaves it.
    void SetLeads(int32_t Count) { Pkg().PinCount = Pkg().Nref = Fp().Nref = Count; }

    TMessageManager Messages;
    TFootprintGenerator_SOT89 Generator{"SOT89", {}, nullptr, false, eStoreMode_Batch};
};

// ---- The defaults at each density level ----

struct TLevelCase {
    int32_t Level;
    long double Toe, Heel, Side1, Side2, Side3, CYExcess;
    long double Zmax, X1max, X2max, X3max, Y1ref, Y_X3, V2ref;
    const char* Name;
};

class SOT89LevelTest : public SOT89ChainTest, public ::testing::WithParamInterface<TLevelCase> {};

// Catches a step out of order or on the wrong grid, a goal of the five sent to another pad, the
// tab land's corners not following its widths, and a level taking another level's goals or letter.
TEST_P(SOT89LevelTest, DefaultPackageGivesTheWorkedExample) {
    const TLevelCase& Case = GetParam();
    Pkg().DensityLevel = Case.Level;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());

    EXPECT_NEAR(Pkg().CH, 0.31L, cTight);
    EXPECT_NEAR(Pkg().CD1, 0.21L, cTight);
    EXPECT_EQ(Pkg().JTmin, Case.Toe);
    EXPECT_EQ(Pkg().JHmin, Case.Heel);
    EXPECT_EQ(Pkg().JS1min, Case.Side1);
    EXPECT_EQ(Pkg().JS2min, Case.Side2);
    EXPECT_EQ(Pkg().JS3min, Case.Side3);

    const TSOT89FootprintDefinition& F = Fp();
    EXPECT_NEAR(F.Zmax, Case.Zmax, cTight);
    EXPECT_NEAR(F.Z2max, Case.Zmax, cTight);
    EXPECT_NEAR(F.X1max, Case.X1max, cTight);
    EXPECT_NEAR(F.X2max, Case.X2max, cTight);
    EXPECT_NEAR(F.X3max, Case.X3max, cTight);
    EXPECT_NEAR(F.Y1ref, Case.Y1ref, cTight);
    EXPECT_NEAR(F.Y_X3, Case.Y_X3, cTight);
    const long double YX2 = Case.Zmax - Case.Y_X3;
    const long double Step = (Case.X3max - Case.X2max) / 2;
    EXPECT_NEAR(F.Y_X2, YX2, cTight);
    EXPECT_NEAR(F.Y2ref, YX2 + Step, cTight);
    EXPECT_NEAR(F.Y3ref, Case.Zmax - Step, cTight);
    EXPECT_NEAR(F.C1ref, (YX2 - Case.Y1ref) / 2, cTight);
    EXPECT_NEAR(F.C2ref, YX2 + (Case.Y_X3 - Case.Y1ref) / 2, cTight);
    EXPECT_NEAR(F.R1ref, 2.6L, cTight);
    EXPECT_NEAR(F.R2ref, 4.6L, cTight);
    EXPECT_NEAR(F.Aref, 2.6L, cTight);
    EXPECT_NEAR(F.Bref, 4.6L, cTight);
    EXPECT_NEAR(F.CYExcess, Case.CYExcess, cTight);
    EXPECT_NEAR(F.V1ref, Case.Zmax + 2 * Case.CYExcess, cTight);
    EXPECT_NEAR(F.V2ref, Case.V2ref, cTight);
    EXPECT_NEAR(F.BodyOffset, Case.Y1ref - (Case.Y1ref - 1.045L) / 2, cTight);
    EXPECT_TRUE(F.SilkscreenEnabled);

    EXPECT_EQ(Generator.Footprint(), Case.Name);
    EXPECT_TRUE(MessageTexts().empty()) << ::testing::PrintToString(MessageTexts());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, SOT89LevelTest, ::testing::Values(
    TLevelCase{0, 0.56L, 0.18L,  0.03L,  0.04L,  0.06L,  0.5L,  5.4L, 0.6L, 0.7L, 2.0L, 1.6L, 3.4L, 5.6L,
               "SOT89-150P410X160-3M"},
    // The worked example: Z 5.0, X 0.6, 0.6 and 1.9, Y1 1.4, the tab's own length 3.2 and the pin-2 pad 1.8,
    // Y2 2.45, Y3 4.35, C1 0.2, C2 2.7; the mean span 4.095 lies a hair above the half and names 410.
    TLevelCase{1, 0.36L, 0.09L,  0.03L,  -0.01L, 0.01L,  0.25L, 5.0L, 0.6L, 0.6L, 1.9L, 1.4L, 3.2L, 5.1L,
               "SOT89-150P410X160-3N"},
    TLevelCase{2, 0.16L, -0.02L, -0.02L, -0.06L, -0.04L, 0.1L,  4.6L, 0.5L, 0.5L, 1.8L, 1.2L, 3.0L, 4.8L,
               "SOT89-150P410X160-3L"}));
// clang-format on

// Catches a description with another count, body figure or span format, or without the reverse
// pinning note; and the reversed name without its "R".
TEST_F(SOT89ChainTest, NameAndDescription) {
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Desc(),
              "SOT89, 3-Leads, Body 4.50x2.45mm, Pitch 1.50mm, Lead Span 4.1mm, IPC Medium Density");
    Pkg().ReversePins = true;
    Pkg().Hmin = 4.0L;
    Pkg().Hmax = 4.2L;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "SOT89R-150P410X160-3N");
    EXPECT_EQ(Generator.Desc(),
              "SOT89, 3-Leads, Body 4.50x2.45mm, Pitch 1.50mm, Lead Span 4.1mm - Reverse Pinning, IPC Medium "
              "Density");
}

// Catches the density letter loaded while the goals are the row's, and the row's goals replaced.
TEST_F(SOT89ChainTest, FilletSwitchOffLeavesTheLetterAlone) {
    Fp().CalculateFootprintValuesFromFillets = false;
    Pkg().JS2min = 0.02L;
    Generator.CalculateEverything();
    EXPECT_EQ(Pkg().JS2min, 0.02L);
    EXPECT_EQ(Fp().DensityLevel, "");
    EXPECT_EQ(Generator.Footprint(), "SOT89-150P410X160-3");
}

// Catches the second column's span, the tab land's clearance from the far pads or the centred body
// missing for five leads, and the name and description not counting five.
TEST_F(SOT89ChainTest, FiveLeadsSpanTheBody) {
    SetLeads(5);
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());
    // 2.29 + 1.78 + 0.72 + sqrt(2 x 0.31² + 0.31² + 0.02) = 5.345.
    EXPECT_NEAR(Fp().Z2max, 5.3L, cTight);
    EXPECT_NEAR(Fp().Zmax, 5.0L, cTight);
    // 1.5 - 0.3 - 0.95 leaves 0.25: narrowed to 3.0 - 0.6 - 0.6.
    EXPECT_NEAR(Fp().X3max, 1.8L, cTight);
    EXPECT_NEAR(Fp().V1ref, 5.3L + 0.5L, cTight);
    EXPECT_NEAR(Fp().BodyOffset, (5.3L - 2.6L) / 2, cTight);
    EXPECT_EQ(Generator.Footprint(), "SOT89-150P410X160-5N");
    EXPECT_EQ(Generator.Desc().substr(0, 15), "SOT89, 5-Leads,");
}

// Catches a given tab width narrowed, and a given Y2 not setting the pin-2 pad by the step's angle.
TEST_F(SOT89ChainTest, GivenLandValuesSetThePin2Pad) {
    SetLeads(5);
    Fp().X3maxGiven = true;
    Fp().X3max = 2.2L;
    Fp().ZmaxGiven = Fp().Y1refGiven = Fp().Y2refGiven = Fp().Y3refGiven = true;
    Fp().Zmax = 5.2L;
    Fp().Y1ref = 1.4L;
    Fp().Y2ref = 2.6L;
    Fp().Y3ref = 4.4L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().X3max, 2.2L);
    EXPECT_NEAR(Fp().Y_X2, 2.6L - (2.2L - 0.6L) / 2, cTight);
    EXPECT_NEAR(Fp().Y_X3, 5.2L - Fp().Y_X2, cTight);
    Fp().AlphaGiven = true;
    Fp().Alpha = 90;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().Y_X2, 2.6L, cTight);
}

// Catches the pad widths and lengths recomputed while the footprint switch is off, and the tab
// land's corners not following the entered widths.
TEST_F(SOT89ChainTest, FootprintSwitchOffKeepsTheEnteredLands) {
    Fp().CalculateFootprint = false;
    Fp().X2max = 0.8L;
    Fp().X3max = 2.0L;
    Fp().Y_X2 = 1.7L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().X2max, 0.8L);
    EXPECT_EQ(Fp().Y_X2, 1.7L);
    EXPECT_NEAR(Fp().Zmax, 5.0L, cTight);
    EXPECT_NEAR(Fp().Y2ref, 1.7L + 0.6L, cTight);
    EXPECT_NEAR(Fp().Y3ref, 5.0L - 0.6L, cTight);
}

// ---- Bad input ----

struct TBadInputCase {
    const char* Label;
    std::function<void(TSOT89PackageDefinition&)> Change;
    const char* Error;
};

class SOT89BadInputTest : public SOT89ChainTest, public ::testing::WithParamInterface<TBadInputCase> {};

// Catches a lead count the drawing does not know, and input that indexes a table out of range,
// calculated as if it were fine.
TEST_P(SOT89BadInputTest, IsRefusedNamingTheField) {
    GetParam().Change(Pkg());
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    const std::vector<std::string> Texts = MessageTexts();
    EXPECT_NE(std::find(Texts.begin(), Texts.end(), std::string("Error: ") + GetParam().Error), Texts.end())
        << ::testing::PrintToString(Texts);
    EXPECT_EQ(Messages.ErrorCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SOT89BadInputTest,
    ::testing::Values(
        TBadInputCase{"FourLeads", [](TSOT89PackageDefinition& P) { P.PinCount = 4; },
                      "Invalid quantity 4 in field PinCount: only 3 or 5 is accepted"},
        TBadInputCase{"ZeroPitch", [](TSOT89PackageDefinition& P) { P.Pitch = 0; },
                      "Invalid quantity 0 in field Pitch: a length above 0 is accepted"},
        TBadInputCase{
            "DensityLevel", [](TSOT89PackageDefinition& P) { P.DensityLevel = 3; },
            "Invalid quantity 3 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted"}),
    [](const ::testing::TestParamInfo<TBadInputCase>& Info) { return std::string(Info.param.Label); });

// ---- Texts and pages ----

// Catches a wrong family text, placeholder or page text.
TEST(SOT89Texts, GeneratorTextsAndPages) {
    TFootprintGenerator_SOT89 Generator("SOT89", {}, nullptr, true, eStoreMode_Batch);
    EXPECT_EQ(Generator.GetGeneratorName(), "SOT89");
    EXPECT_EQ(Generator.GetGeneratorDescription(), "Small Outline Transistor");
    EXPECT_EQ(Generator.GetIncludedPackages(), "SOT89");
    EXPECT_EQ(Generator.Footprint(), "SOT89127P600-8N");
    ASSERT_EQ(Generator.GetFrameCount(), 9);
    EXPECT_EQ(Generator.GetFrameInformation(1).Caption, "SOT89 Package Pin Dimensions");
    EXPECT_EQ(Generator.GetFrameInformation(2).Caption, "SOT89 Solder Fillets");
    EXPECT_EQ(Generator.GetFrameInformation(3).Instructions, "Enter the required package values.");
    EXPECT_EQ(Generator.GetFrameInformation(8).Caption, "SOT89 Footprint Description");
    TFootprintGenerator_SOT89 Batch("SOT89", {}, nullptr, false, eStoreMode_Batch);
    EXPECT_EQ(Batch.GetFrameCount(), 9);
    EXPECT_EQ(Batch.GetFrameInformation(0).Caption, "");
}

// Catches a model parameter misnamed, reordered or taken from the wrong field.
TEST(SOT89Texts, ModelParameters) {
    struct TProbe : TFootprintGenerator_SOT89 {
        using TFootprintGenerator_SOT89::GetModelParameters;
        using TFootprintGenerator_SOT89::TFootprintGenerator_SOT89;
    };
    TProbe Probe("SOT89", {}, nullptr, false, eStoreMode_Batch);
    EXPECT_EQ(
        Probe.GetModelParameters(),
        "Width=4.25|Height=1.6|BodyWidth=2.6|bodyLength=4.6|TabWidth=1.83|TabLength=2.85|TabOverhang=0.56|"
        "LeadThickness=0.31|LeadLength=1.2|LeadWidth=0.48|Pitch=1.5");
}

}  // namespace
}  // namespace tessaly
