#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "families/lcc/FootprintGenerator_LeadlessCC.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// Rounded results are multiples of their grid; this leaves room for the last bit only.
constexpr long double cTight = 1e-12L;

// Batch mode starts both records from their start values, which are the store defaults.
class LCCChainTest : public ::testing::Test {
protected:
    LCCChainTest() { Generator.SetMessageManager(&Messages); }

    TLeadlessCCPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TLeadlessCCFootprintDefinition& Fp() { return *Generator.FootprintDef(); }
    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }

    TMessageManager Messages;
    TFootprintGenerator_LeadlessCC Generator{"LCC", {}, nullptr, false, eStoreMode_Batch};
};

// ---- The defaults at each density level ----

struct TLevelCase {
    int32_t Level;
    long double Toe, Heel, Side, CYExcess;
    long double Zmax, Gmin, Yref, Xmax;
    const char* Name;
    const char* DensityName;
};

class LCCLevelTest : public LCCChainTest, public ::testing::WithParamInterface<TLevelCase> {};

// Catches a step out of order or on the wrong grid, the castellated heel goal not entering Z (nor
// the toe goal G), and a level taking another level's goals or letter.
TEST_P(LCCLevelTest, DefaultPackageGivesTheWorkedExample) {
    const TLevelCase& Case = GetParam();
    Pkg().DensityLevel = Case.Level;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());

    EXPECT_NEAR(Pkg().CE, 0.4L, cTight);
    EXPECT_NEAR(Pkg().CD, 0.4L, cTight);
    EXPECT_NEAR(Pkg().E1min, 5.91L, cTight);
    EXPECT_EQ(Pkg().JTmin, Case.Toe);
    EXPECT_EQ(Pkg().JHmin, Case.Heel);
    EXPECT_EQ(Pkg().JSmin, Case.Side);

    const TLeadlessCCFootprintDefinition& F = Fp();
    for (const long double Z : {F.ZEmax, F.ZDmax}) EXPECT_NEAR(Z, Case.Zmax, cTight);
    for (const long double G : {F.GEmin, F.GDmin}) EXPECT_NEAR(G, Case.Gmin, cTight);
    EXPECT_NEAR(F.Yref, Case.Yref, cTight);
    // The pin 1 terminal is 0.81 longer: its pad 0.8.
    EXPECT_NEAR(F.Y1ref, Case.Yref + 0.8L, cTight);
    for (const long double C : {F.CEref, F.CDref}) EXPECT_NEAR(C, Case.Yref + Case.Gmin, cTight);
    EXPECT_NEAR(F.Xmax, Case.Xmax, cTight);
    EXPECT_NEAR(F.TEref, 5.08L, cTight);
    EXPECT_NEAR(F.TDref, 5.08L, cTight);
    for (const long double R : {F.R1ref, F.R2ref}) EXPECT_NEAR(R, 9.3L, cTight);
    EXPECT_NEAR(F.CYExcess, Case.CYExcess, cTight);
    for (const long double V : {F.V1ref, F.V2ref}) EXPECT_NEAR(V, Case.Zmax + 2 * Case.CYExcess, cTight);
    EXPECT_NEAR(F.Aref, 8.89L, cTight);
    EXPECT_NEAR(F.ComponentBodyLength, 8.89L, cTight);
    EXPECT_EQ(F.E2tref, 0);

    EXPECT_EQ(Generator.Footprint(), Case.Name);
    EXPECT_EQ(Generator.Desc(),
              std::string("LCC, 20-Pins, Body 8.89x8.89mmx2.54mm, Pitch 1.27mm, ") + Case.DensityName);
    EXPECT_TRUE(MessageTexts().empty()) << ::testing::PrintToString(MessageTexts());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, LCCLevelTest, ::testing::Values(
    TLevelCase{0, 0.25L, 0.65L, 0.05L,  0.5L,  10.4L, 5.4L, 2.5L, 1.15L, "LCC127P889X889X254-20M", "IPC Low Density"},
    // The worked example: Z 10.2, X 0.95, T 5.08, named LCC127P889X889X254-20N.
    TLevelCase{1, 0.15L, 0.55L, -0.05L, 0.25L, 10.2L, 5.6L, 2.3L, 0.95L, "LCC127P889X889X254-20N",
               "IPC Medium Density"},
    TLevelCase{2, 0.05L, 0.45L, -0.15L, 0.1L,  10.0L, 5.8L, 2.1L, 0.75L, "LCC127P889X889X254-20L",
               "IPC High Density"}));
// clang-format on

// ---- Pin 1, thermal pad, names ----

struct TPin1PadCase {
    long double L1min, L1max;
    long double Y1ref;
};

class LCCPin1PadTest : public LCCChainTest, public ::testing::WithParamInterface<TPin1PadCase> {};

// Catches the pin 1 pad not following its terminal's length, or growing without limit.
TEST_P(LCCPin1PadTest, Pin1PadFollowsItsTerminal) {
    Pkg().L1min = GetParam().L1min;
    Pkg().L1max = GetParam().L1max;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().Y1ref, GetParam().Y1ref, cTight);
}

INSTANTIATE_TEST_SUITE_P(Lengths, LCCPin1PadTest,
                         ::testing::Values(TPin1PadCase{1.15L, 1.39L, 2.3L},  // as long as the others
                                           TPin1PadCase{1.63L, 1.9L, 2.8L},   // 0.48 longer, on the grid
                                           TPin1PadCase{3.0L, 3.3L, 3.1L}));  // far longer: 0.8 at most

// Catches the thermal land reaching the pads, going negative, or drawn without a package pad.
TEST_F(LCCChainTest, ThermalLandStaysClearOfThePads) {
    Pkg().ThermalPadExists = true;
    Pkg().E2max = 4.0L;
    Pkg().D2max = 5.5L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().E2tref, 4.0L, cTight);
    EXPECT_NEAR(Fp().D2tref, 5.6L - 0.6L, cTight);
    Pkg().E2max = 0.005L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().E2tref, 0);
    EXPECT_EQ(Fp().D2tref, 0);
    EXPECT_EQ(Generator.Footprint(), "LCC127P889X889X254_HS-21N");
    EXPECT_EQ(
        Generator.Desc(),
        "LCC, 20-Pins, Body 8.89x8.89mmx2.54mm, Pitch 1.27mm, Thermal Pad 0.00x0.00mm, IPC Medium Density");
}

// Catches the corner pin 1 layout not named, and the footprint switch stopping Z, G or T.
TEST_F(LCCChainTest, CornerPinOneAndFootprintSwitch) {
    Fp().Pin1 = "S2";
    Fp().CalculateFootprint = false;
    Fp().Yref = 3.0L;
    Fp().Xmax = 1.0L;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "LCCS127P889X889X254-20N");
    EXPECT_TRUE(Generator.ValidatePin1Location());
    EXPECT_EQ(Fp().Yref, 3.0L);
    EXPECT_EQ(Fp().Xmax, 1.0L);
    EXPECT_NEAR(Fp().ZEmax, 10.2L, cTight);
    EXPECT_NEAR(Fp().GDmin, 5.6L, cTight);
    EXPECT_NEAR(Fp().TEref, 5.08L, cTight);
}

// ---- Bad input ----

struct TBadInputCase {
    const char* Label;
    std::function<void(TLeadlessCCPackageDefinition&)> Change;
    const char* Error;
};

class LCCBadInputTest : public LCCChainTest, public ::testing::WithParamInterface<TBadInputCase> {};

// Catches counts that leave the pad numbers nothing to wrap at, and input that indexes a table out
// of range, calculated as if it were fine.
TEST_P(LCCBadInputTest, IsRefusedNamingTheField) {
    GetParam().Change(Pkg());
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    const std::vector<std::string> Texts = MessageTexts();
    EXPECT_NE(std::find(Texts.begin(), Texts.end(), std::string("Error: ") + GetParam().Error), Texts.end())
        << ::testing::PrintToString(Texts);
    EXPECT_EQ(Messages.ErrorCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LCCBadInputTest,
    ::testing::Values(
        TBadInputCase{"NoTerminalsOnE", [](TLeadlessCCPackageDefinition& P) { P.NEref = 0; },
                      "Invalid quantity 0 in field PinCountE: a whole number from 1 to 500 is accepted"},
        TBadInputCase{"NegativeTerminalsOnD", [](TLeadlessCCPackageDefinition& P) { P.NDref = -5; },
                      "Invalid quantity -5 in field PinCountD: a whole number from 1 to 500 is accepted"},
        TBadInputCase{"ZeroPitch", [](TLeadlessCCPackageDefinition& P) { P.Pitch = 0; },
                      "Invalid quantity 0 in field Pitch: a length above 0 is accepted"},
        TBadInputCase{
            "DensityLevel", [](TLeadlessCCPackageDefinition& P) { P.DensityLevel = 7; },
            "Invalid quantity 7 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted"}),
    [](const ::testing::TestParamInfo<TBadInputCase>& Info) { return std::string(Info.param.Label); });

// ---- Texts and pages ----

// Catches a wrong family text, placeholder or page text.
TEST(LCCTexts, GeneratorTextsAndPages) {
    TFootprintGenerator_LeadlessCC Generator("LCC", {}, nullptr, true, eStoreMode_Batch);
    EXPECT_EQ(Generator.GetGeneratorName(), "LCC");
    EXPECT_EQ(Generator.GetGeneratorDescription(), "Leadless Chip Carrier");
    EXPECT_EQ(Generator.GetIncludedPackages(), "LCC");
    EXPECT_EQ(Generator.Footprint(), "LCC127P762X762X223-16N");
    ASSERT_EQ(Generator.GetFrameCount(), 10);
    EXPECT_EQ(Generator.GetFrameInformation(0).Caption, "Leadless Chip Carrier Package Dimensions");
    EXPECT_EQ(Generator.GetFrameInformation(2).Caption, "Leadless Chip Carrier Package Toe Spacing");
    EXPECT_EQ(Generator.GetFrameInformation(2).Instructions, "Enter the required toe spacing values.");
    EXPECT_EQ(Generator.GetFrameInformation(4).Instructions,
              "Enter the required component tolerance values.");
    EXPECT_EQ(Generator.GetFrameInformation(9).Caption, "Leadless Chip Carrier Footprint Description");
    TFootprintGenerator_LeadlessCC Batch("LCC", {}, nullptr, false, eStoreMode_Batch);
    EXPECT_EQ(Batch.GetFrameCount(), 10);
    EXPECT_EQ(Batch.GetFrameInformation(0).Caption, "");
}

// Catches a model parameter misnamed, reordered or taken from the wrong field (the package height
// as the standoff, the counts as lengths).
TEST(LCCTexts, ModelParameters) {
    struct TProbe : TFootprintGenerator_LeadlessCC {
        using TFootprintGenerator_LeadlessCC::GetModelParameters;
        using TFootprintGenerator_LeadlessCC::TFootprintGenerator_LeadlessCC;
    };
    TProbe Probe("LCC", {}, nullptr, false, eStoreMode_Batch);
    EXPECT_EQ(
        Probe.GetModelParameters(),
        "BodyWidth=9.09|bodyLength=9.09|StandoffHeight=2.23|Height=2.54|Pitch=1.27|PinCountE=5|PinCountD=5|"
        "LeadWidth=1.04|LeadLength=1.39|LeadWidth1=2.36|ThermalWidth=0|ThermalLength=0|LeadSpanE=6.43|"
        "LeadSpanD=6.43");
}

}  // namespace
}  // namespace tessaly
