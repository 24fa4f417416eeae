#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "families/plcc/FootprintGenerator_PLCCsq.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// Rounded results are multiples of their grid; this leaves room for the last bit only.
constexpr long double cTight = 1e-12L;

// Batch mode starts both records from their start values, which are the store defaults.
class PLCCChainTest : public ::testing::Test {
protected:
    PLCCChainTest() { Generator.SetMessageManager(&Messages); }

    TPLCCPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TPLCCFootprintDefinition& Fp() { return *Generator.FootprintDef(); }
    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }

    TMessageManager Messages;
    TFootprintGenerator_PLCCsq Generator{"PLCC", {}, nullptr, false, eStoreMode_Batch};
};

// ---- The defaults at each density level ----

struct TLevelCase {
    int32_t Level;
    long double Toe, Heel, Side, CYExcess;
    long double Zmax, Gmin, Yref, Xmax;
    const char* Name;
    const char* DensityName;
};

class PLCCLevelTest : public PLCCChainTest, public ::testing::WithParamInterface<TLevelCase> {};

// Catches a step out of order or on the wrong grid, the heel goal not entering Z (nor the toe goal
// G), the tolerances of the store taken for calculated ones, and a level taking another level's
// goals or letter.
TEST_P(PLCCLevelTest, DefaultPackageGivesTheWorkedExample) {
    const TLevelCase& Case = GetParam();
    Pkg().DensityLevel = Case.Level;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());

    EXPECT_NEAR(Pkg().CD, 0.25L, cTight);
    EXPECT_NEAR(Pkg().CSE, 0.75L, cTight);
    EXPECT_NEAR(Pkg().CB, 0.2L, cTight);
    EXPECT_NEAR(Pkg().SDmin, 5.78L, cTight);
    EXPECT_NEAR(Pkg().SEmax, 6.53L, cTight);
    EXPECT_EQ(Pkg().JTmin, Case.Toe);
    EXPECT_EQ(Pkg().JHmin, Case.Heel);
    EXPECT_EQ(Pkg().JSmin, Case.Side);

    const TPLCCFootprintDefinition& F = Fp();
    for (const long double Z : {F.ZEmax, F.ZDmax}) EXPECT_NEAR(Z, Case.Zmax, cTight);
    for (const long double G : {F.GEmin, F.GDmin}) EXPECT_NEAR(G, Case.Gmin, cTight);
    EXPECT_NEAR(F.Yref, Case.Yref, cTight);
    for (const long double C : {F.CEref, F.CDref}) EXPECT_NEAR(C, Case.Yref + Case.Gmin, cTight);
    EXPECT_NEAR(F.Xmax, Case.Xmax, cTight);
    for (const long double R : {F.R1ref, F.R2ref}) EXPECT_NEAR(R, Case.Gmin - 0.8L, cTight);
    EXPECT_NEAR(F.CYExcess, Case.CYExcess, cTight);
    for (const long double V : {F.V1ref, F.V2ref}) EXPECT_NEAR(V, Case.Zmax + 2 * Case.CYExcess, cTight);
    EXPECT_NEAR(F.Aref, 9.04L, cTight);
    EXPECT_NEAR(F.Bref, 9.04L, cTight);
    EXPECT_NEAR(F.ComponentBodyLength, 9.04L, cTight);
    EXPECT_TRUE(F.SilkscreenEnabled);

    EXPECT_EQ(Generator.Footprint(), Case.Name);
    // The mean span lies a hair below 9.905, its 18-digit image at it: two decimals give 9.91.
    EXPECT_EQ(
        Generator.Desc(),
        std::string("Leaded Chip Carrier, 20-Leads, Body 9.91x9.91mm, Pitch 1.270mm, ") + Case.DensityName);
    EXPECT_TRUE(MessageTexts().empty()) << ::testing::PrintToString(MessageTexts());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, PLCCLevelTest, ::testing::Values(
    TLevelCase{0, 0.10L,  0.55L, 0.05L, 0.5L,  11.15L, 5.55L, 2.8L, 0.65L, "PLCC127P990X990X457-20M",
               "IPC Low Density"},
    // The worked example: Z 10.75, G 5.75, Y 2.5, C 8.25, X 0.65, R 4.95; the mean span times 100
    // comes to the half exactly and names 990, the even neighbour.
    TLevelCase{1, 0.00L,  0.35L, 0.03L, 0.25L, 10.75L, 5.75L, 2.5L, 0.65L, "PLCC127P990X990X457-20N",
               "IPC Medium Density"},
    TLevelCase{2, -0.10L, 0.15L, 0.01L, 0.1L,  10.35L, 5.95L, 2.2L, 0.6L,  "PLCC127P990X990X457-20L",
               "IPC High Density"}));
// clang-format on

// ---- One pad length for four sides ----

// Catches the common pad length taken from one side only, and the shorter side's Z moved instead of
// its G: a wider E range makes E's pads longer.
TEST_F(PLCCChainTest, ShorterSideGrowsItsPadsInward) {
    Pkg().Emin = 11.4L;
    Pkg().Emax = 11.8L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().ZEmax, 12.5L, cTight);
    EXPECT_NEAR(Fp().GEmin, 7.4L, cTight);
    EXPECT_NEAR(Fp().Yref, 2.55L, cTight);
    EXPECT_NEAR(Fp().ZDmax, 10.75L, cTight);
    EXPECT_NEAR(Fp().GDmin, 10.75L - 2 * 2.55L, cTight);
    EXPECT_NEAR(Fp().CDref, 10.75L - 2.55L, cTight);
    EXPECT_NEAR(Fp().CEref, 2.55L + 7.4L, cTight);
}

// Catches the row-spacing way's C rounded to nearest, its goals swapped, or Y and G taken the IPC
// way.
TEST_F(PLCCChainTest, RowSpacingRoadPlacesThePadsFromD2AndE2) {
    Fp().CalculateUsingIPCFormula = false;
    Generator.CalculateEverything();
    // 7.87 + 0.35 - 0.125 + sqrt(0.02) = 8.2364, up to 8.3.
    for (const long double C : {Fp().CEref, Fp().CDref}) EXPECT_NEAR(C, 8.3L, cTight);
    EXPECT_NEAR(Fp().Yref, 10.75L - 8.3L, cTight);
    for (const long double G : {Fp().GEmin, Fp().GDmin}) EXPECT_NEAR(G, 2 * 8.3L - 10.75L, cTight);
}

// Catches X, Y and C recomputed while the footprint switch is off, and Z or G held by it.
TEST_F(PLCCChainTest, FootprintSwitchOffStopsXYAndCOnly) {
    Fp().CalculateFootprint = false;
    Fp().Xmax = 0.9L;
    Fp().Yref = 3.0L;
    Fp().CEref = Fp().CDref = 9.0L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().Xmax, 0.9L);
    EXPECT_EQ(Fp().Yref, 3.0L);
    EXPECT_EQ(Fp().CEref, 9.0L);
    EXPECT_NEAR(Fp().ZDmax, 10.75L, cTight);
    EXPECT_NEAR(Fp().GDmin, 5.75L, cTight);
}

// Catches the goals changed while the fillet switch is off, and the name's letter not following
// the level.
TEST_F(PLCCChainTest, FilletSwitchOffKeepsTheGoalsButNotTheLetter) {
    Fp().CalculateFootprintValuesFromFillets = false;
    Pkg().DensityLevel = 0;
    Generator.CalculateEverything();
    EXPECT_EQ(Pkg().JTmin, -0.22L);
    EXPECT_EQ(Pkg().JHmin, 0.37L);
    EXPECT_EQ(Generator.Footprint(), "PLCC127P990X990X457-20M");
}

// Catches the pin-1 check answering for the wrong code or count.
TEST_F(PLCCChainTest, PinOneAtTheCentreNeedsAnOddTopSide) {
    EXPECT_TRUE(Generator.ValidatePin1Location());
    Pkg().NEref = 20;
    EXPECT_FALSE(Generator.ValidatePin1Location());
    Pkg().NEref = 21;
    EXPECT_TRUE(Generator.ValidatePin1Location());
    Fp().Pin1 = "c";
    EXPECT_FALSE(Generator.ValidatePin1Location());
    Fp().Pin1 = "S";
    Pkg().NEref = 20;
    EXPECT_TRUE(Generator.ValidatePin1Location());
}

// ---- Bad input ----

struct TBadInputCase {
    const char* Label;
    std::function<void(TPLCCPackageDefinition&)> Change;
    const char* Error;
};

class PLCCBadInputTest : public PLCCChainTest, public ::testing::WithParamInterface<TBadInputCase> {};

// Catches lead counts that leave the pad numbers nothing to wrap at (a division by zero) or a side
// drawn without end, and input that indexes a table out of range, calculated as if it were fine.
TEST_P(PLCCBadInputTest, IsRefusedNamingTheField) {
    GetParam().Change(Pkg());
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    const std::vector<std::string> Texts = MessageTexts();
    EXPECT_NE(std::find(Texts.begin(), Texts.end(), std::string("Error: ") + GetParam().Error), Texts.end())
        << ::testing::PrintToString(Texts);
    EXPECT_EQ(Messages.ErrorCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PLCCBadInputTest,
    ::testing::Values(
        TBadInputCase{"NoLeadsOnE", [](TPLCCPackageDefinition& P) { P.NEref = 0; },
                      "Invalid quantity 0 in field PinCountE: a whole number from 1 to 500 is accepted"},
        TBadInputCase{"NegativeLeadsOnD", [](TPLCCPackageDefinition& P) { P.NDref = -2; },
                      "Invalid quantity -2 in field PinCountD: a whole number from 1 to 500 is accepted"},
        TBadInputCase{"TooManyLeads", [](TPLCCPackageDefinition& P) { P.NDref = 501; },
                      "Invalid quantity 501 in field PinCountD: a whole number from 1 to 500 is accepted"},
        TBadInputCase{"ZeroPitch", [](TPLCCPackageDefinition& P) { P.Pitch = 0; },
                      "Invalid quantity 0 in field Pitch: a length above 0 is accepted"},
        TBadInputCase{
            "DensityLevel", [](TPLCCPackageDefinition& P) { P.DensityLevel = -1; },
            "Invalid quantity -1 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted"}),
    [](const ::testing::TestParamInfo<TBadInputCase>& Info) { return std::string(Info.param.Label); });

// Catches the drawing guard missing: counts made zero after a calculation are refused, not drawn.
TEST_F(PLCCChainTest, DrawingRefusesASideWithoutLeads) {
    Generator.CalculateEverything();
    Fp().NEref = 0;
    EXPECT_THROW(Generator.GenerateFootprintInPcbLibComponent({}), std::exception);
}

// ---- Texts and pages ----

// Catches a wrong family text, placeholder or page text.
TEST(PLCCTexts, GeneratorTextsAndPages) {
    TFootprintGenerator_PLCCsq Generator("PLCC", {}, nullptr, true, eStoreMode_Batch);
    EXPECT_EQ(Generator.GetGeneratorName(), "PLCC");
    EXPECT_EQ(Generator.GetGeneratorDescription(), "Plastic Leaded Chip Carrier, Square - J Leads");
    EXPECT_EQ(Generator.GetIncludedPackages(), "PLCC");
    EXPECT_EQ(Generator.Footprint(), "QFP127P600-8N");
    ASSERT_EQ(Generator.GetFrameCount(), 10);
    EXPECT_EQ(Generator.GetFrameInformation(0).Caption, "PLCC Square Package Overall Dimensions");
    EXPECT_EQ(Generator.GetFrameInformation(2).Caption, "PLCC Square Package Toe Spacing");
    EXPECT_EQ(Generator.GetFrameInformation(2).Instructions, "Enter the heel spacing values.");
    EXPECT_EQ(Generator.GetFrameInformation(4).Instructions, "Enter the required package values.");
    EXPECT_EQ(Generator.GetFrameInformation(8).Caption,
              "PLCC Square Courtyard, Assembly and Component Body Information");
    EXPECT_EQ(Generator.GetFrameInformation(9).Caption, "PLCCsq Square Footprint Description");
    TFootprintGenerator_PLCCsq Batch("PLCC", {}, nullptr, false, eStoreMode_Batch);
    EXPECT_EQ(Batch.GetFrameCount(), 10);
    EXPECT_EQ(Batch.GetFrameInformation(9).Caption, "");
}

// Catches a model parameter misnamed, reordered or taken from the wrong field, and the mark not at
// the centre for "C" only.
TEST(PLCCTexts, ModelParameters) {
    struct TProbe : TFootprintGenerator_PLCCsq {
        using TFootprintGenerator_PLCCsq::GetModelParameters;
        using TFootprintGenerator_PLCCsq::TFootprintGenerator_PLCCsq;
    };
    TProbe Probe("PLCC", {}, nullptr, false, eStoreMode_Batch);
    Probe.CalculateEverything();
    EXPECT_EQ(
        Probe.GetModelParameters(),
        "LeadSpanD=9.905|LeadSpanE=9.905|Height=4.57|StandoffHeight=0.58|BodyWidth=9.04|bodyLength=9.04|"
        "FilletRadius=0.08|DraftAngle=0.10471975511966|LeadWidth=0.43|LeadLength=1.75|"
        "LeadThickness=0.2|Pitch=1.27|PinCountD=5|PinCountE=5|MarkLocation=5");
    Probe.FootprintDef()->Pin1 = "c";
    EXPECT_NE(Probe.GetModelParameters().find("MarkLocation=0"), std::string::npos);
}

}  // namespace
}  // namespace tessaly
