#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "families/bqfp/FootprintGenerator_BQFP.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// Rounded results are multiples of their grid; this leaves room for the last bit only.
constexpr long double cTight = 1e-12L;

const std::string cTrimmed = "Warning: Pads are trimmed to prevent from extending under body";

// Batch mode starts both records from their start values, which are the store defaults.
class BQFPChainTest : public ::testing::Test {
protected:
    BQFPChainTest() { Generator.SetMessageManager(&Messages); }

    TBQFPPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TBQFPFootprintDefinition& Fp() { return *Generator.FootprintDef(); }
    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }

    TMessageManager Messages;
    TFootprintGenerator_BQFP Generator{"BQFP", {}, nullptr, false, eStoreMode_Batch};
};

// ---- The defaults at each density level ----

struct TLevelCase {
    int32_t Level;
    long double Toe, Heel, Side, CYExcess;
    long double Zmax, Gmin, Xmax, Yref, Cref, Rref, Vref;
    const char* Name;
    const char* DensityName;
};

class BQFPLevelTest : public BQFPChainTest, public ::testing::WithParamInterface<TLevelCase> {};

// Catches any step computed out of order or with the wrong rounding: Z and G floored to 0.1 (never
// up), X, Y and the silkscreen to 0.05 and the outlines to 0.01 with halves to even; a level taking
// another level's goals, courtyard excess or letter.
TEST_P(BQFPLevelTest, DefaultPackageGivesTheWorkedExample) {
    const TLevelCase& Case = GetParam();
    Pkg().DensityLevel = Case.Level;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());

    const long double CS = std::sqrt(0.23L * 0.23L + 2 * 0.25L * 0.25L);
    EXPECT_NEAR(Pkg().CD, 0.23L, cTight);
    EXPECT_NEAR(Pkg().CS, CS, cTight);
    EXPECT_NEAR(Pkg().CB, 0.1L, cTight);
    EXPECT_NEAR(Pkg().Smin, 11.83L, cTight);
    EXPECT_NEAR(Pkg().Smax, 11.83L + CS, cTight);
    EXPECT_EQ(Pkg().JTmin, Case.Toe);
    EXPECT_EQ(Pkg().JHmin, Case.Heel);
    EXPECT_EQ(Pkg().JSmin, Case.Side);
    EXPECT_EQ(Pkg().F, 0.1L);

    const TBQFPFootprintDefinition& F = Fp();
    EXPECT_NEAR(F.Zmax, Case.Zmax, cTight);
    EXPECT_NEAR(F.Gmin, Case.Gmin, cTight);
    EXPECT_FALSE(F.OverlongPadsTrimmed);
    EXPECT_NEAR(F.Xmax, Case.Xmax, cTight);
    EXPECT_NEAR(F.Yref, Case.Yref, cTight);
    EXPECT_NEAR(F.Cref, Case.Cref, cTight);
    EXPECT_NEAR(F.R1ref, Case.Rref, cTight);
    EXPECT_NEAR(F.R2ref, Case.Rref, cTight);
    EXPECT_NEAR(F.CYExcess, Case.CYExcess, cTight);
    EXPECT_NEAR(F.V1ref, Case.Vref, cTight);
    EXPECT_NEAR(F.V2ref, Case.Vref, cTight);
    EXPECT_NEAR(F.Aref, 10.23L, cTight);
    EXPECT_NEAR(F.Bref, 10.23L, cTight);
    EXPECT_NEAR(F.ComponentBodyWidth, 10.23L, cTight);
    EXPECT_NEAR(F.ComponentBodyLength, 10.23L, cTight);

    // Pitch 63.5 and span 1346.5 hundredths: both halves go to the even neighbour in the name; the
    // description's fixed figures take them away from zero.
    EXPECT_EQ(Generator.Footprint(), Case.Name);
    EXPECT_EQ(Generator.Desc(),
              std::string("BQFP, 44-Leads, Body 13.47x13.47mm, Pitch 0.635mm, ") + Case.DensityName);
    EXPECT_TRUE(MessageTexts().empty()) << ::testing::PrintToString(MessageTexts());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, BQFPLevelTest, ::testing::Values(
    TLevelCase{0, 0.55L, 0.45L, 0.05L, 0.5L,  14.7L, 10.9L, 0.45L, 1.9L, 12.8L, 10.1L, 15.7L,
               "BQFP64P1346X1346X254-44M", "IPC Low Density"},
    TLevelCase{1, 0.35L, 0.35L, 0.03L, 0.25L, 14.3L, 11.1L, 0.45L, 1.6L, 12.7L, 10.3L, 14.8L,
               "BQFP64P1346X1346X254-44N", "IPC Medium Density"},
    TLevelCase{2, 0.15L, 0.25L, 0.01L, 0.1L,  13.9L, 11.3L, 0.4L,  1.3L, 12.6L, 10.5L, 14.1L,
               "BQFP64P1346X1346X254-44L", "IPC High Density"}));
// clang-format on

// Catches a name built without the "C" of a centre pin 1, or with rounded figures: the family's own
// example, BQFPC65P1340X1340X245-52N.
TEST_F(BQFPChainTest, CentrePin1NameOfTheWorkedExample) {
    Pkg().Pitch = 0.65L;
    Pkg().Dmin = 13.2L;
    Pkg().Dmax = 13.6L;
    Pkg().Amax = 2.45L;
    Pkg().Nref = 52;
    Pkg().DensityLevel = 1;
    Fp().Pin1 = "C";
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "BQFPC65P1340X1340X245-52N");
    EXPECT_EQ(Generator.Desc(), "BQFP, 52-Leads, Body 13.40x13.40mm, Pitch 0.650mm, IPC Medium Density");
}

// Catches the fine-pitch boundary on the wrong side of 0.625.
TEST_F(BQFPChainTest, PitchChoosesTheGoalTable) {
    Pkg().DensityLevel = 1;
    Pkg().Pitch = 0.625L;
    Generator.CalculateEverything();
    EXPECT_EQ(Pkg().JSmin, -0.02L);
    Pkg().Pitch = 0.6251L;
    Generator.CalculateEverything();
    EXPECT_EQ(Pkg().JSmin, 0.03L);
    EXPECT_EQ(Generator.Prefix(), "BQFP");
}

// Catches a body wider than the heel spacing allows that leaves the pads under it, a trim reported
// more than once, and a trim that stays when the body no longer needs it.
TEST_F(BQFPChainTest, WideBodyTrimsTheInnerSpan) {
    Pkg().D1min = Pkg().D1max = 11.5L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().Gmin, 11.5L, cTight);
    EXPECT_TRUE(Fp().OverlongPadsTrimmed);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{cTrimmed});
    Pkg().D1min = Pkg().D1max = 10.23L;
    Generator.CalculateEverything();
    EXPECT_FALSE(Fp().OverlongPadsTrimmed);
}

// Catches given land values that the chain overwrites, or a given G that is still trimmed.
TEST_F(BQFPChainTest, GivenLandValuesAreKept) {
    Pkg().D1min = Pkg().D1max = 12.0L;
    Fp().ZmaxGiven = Fp().GminGiven = Fp().YrefGiven = Fp().CrefGiven = true;
    Fp().Zmax = 15.0L;
    Fp().Gmin = 11.0L;
    Fp().Yref = 2.0L;
    Fp().Cref = 13.0L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().Zmax, 15.0L);
    EXPECT_EQ(Fp().Gmin, 11.0L);
    EXPECT_FALSE(Fp().OverlongPadsTrimmed);
    EXPECT_EQ(Fp().Yref, 2.0L);
    EXPECT_EQ(Fp().Cref, 13.0L);
    EXPECT_NEAR(Fp().V1ref, 15.0L + 2 * 0.5L, cTight);  // from the given Z
}

// Catches X, Y and C computed with the footprint switch off, or Z and G tied to it.
TEST_F(BQFPChainTest, FootprintSwitchOffStillComputesZAndG) {
    Pkg().DensityLevel = 1;
    Fp().CalculateFootprint = false;
    Fp().Cref = 12.0L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().Zmax, 14.3L, cTight);
    EXPECT_NEAR(Fp().Gmin, 11.1L, cTight);
    EXPECT_EQ(Fp().Cref, 12.0L);
}

// ---- Bad input ----

struct TBadInputCase {
    const char* Label;
    std::function<void(TBQFPPackageDefinition&)> Change;
    const char* Error;
};

class BQFPBadInputTest : public BQFPChainTest, public ::testing::WithParamInterface<TBadInputCase> {};

// Catches a lead count the four sides cannot share (which would leave the pad loop without end or
// lay pads over one another), and input that is calculated as if it were fine.
TEST_P(BQFPBadInputTest, IsRefusedNamingTheField) {
    GetParam().Change(Pkg());
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    const std::vector<std::string> Texts = MessageTexts();
    EXPECT_NE(std::find(Texts.begin(), Texts.end(), std::string("Error: ") + GetParam().Error), Texts.end())
        << ::testing::PrintToString(Texts);
    EXPECT_EQ(Messages.ErrorCount(), 1);
    EXPECT_EQ(Messages.GetMessageItem(0)->MessageID(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BQFPBadInputTest,
    ::testing::Values(
        TBadInputCase{"ThreeLeads", [](TBQFPPackageDefinition& P) { P.Nref = 3; },
                      "Invalid quantity 3 in field PinCount: a multiple of 4 from 4 to 2000 is accepted"},
        TBadInputCase{"NotAMultipleOfFour", [](TBQFPPackageDefinition& P) { P.Nref = 46; },
                      "Invalid quantity 46 in field PinCount: a multiple of 4 from 4 to 2000 is accepted"},
        TBadInputCase{"NoLeads", [](TBQFPPackageDefinition& P) { P.Nref = 0; },
                      "Invalid quantity 0 in field PinCount: a multiple of 4 from 4 to 2000 is accepted"},
        TBadInputCase{"NegativeLeads", [](TBQFPPackageDefinition& P) { P.Nref = -8; },
                      "Invalid quantity -8 in field PinCount: a multiple of 4 from 4 to 2000 is accepted"},
        TBadInputCase{"TooManyLeads", [](TBQFPPackageDefinition& P) { P.Nref = 2004; },
                      "Invalid quantity 2004 in field PinCount: a multiple of 4 from 4 to 2000 is accepted"},
        TBadInputCase{"ZeroPitch", [](TBQFPPackageDefinition& P) { P.Pitch = 0; },
                      "Invalid quantity 0 in field Pitch: a length above 0 is accepted"},
        TBadInputCase{
            "DensityLevel", [](TBQFPPackageDefinition& P) { P.DensityLevel = -1; },
            "Invalid quantity -1 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted"}),
    [](const ::testing::TestParamInfo<TBadInputCase>& Info) { return std::string(Info.param.Label); });

// ---- Pin 1, texts and pages ----

// Catches a centre pin 1 accepted with an even count a side, or an unknown code accepted.
TEST_F(BQFPChainTest, Pin1LocationNeedsACentreLead) {
    EXPECT_TRUE(Generator.ValidatePin1Location());
    Fp().Pin1 = "C";
    EXPECT_TRUE(Generator.ValidatePin1Location());  // 11 a side
    Pkg().Nref = 48;
    EXPECT_FALSE(Generator.ValidatePin1Location());  // 12 a side
    Fp().Pin1 = "";
    EXPECT_FALSE(Generator.ValidatePin1Location());
}

// Catches a wrong family text, placeholder or page caption, and a page list that shrinks without
// pages.
TEST(BQFPTexts, GeneratorTextsAndPages) {
    TFootprintGenerator_BQFP Generator("BQFP", {}, nullptr, true, eStoreMode_Batch);
    EXPECT_EQ(Generator.GetGeneratorName(), "BQFP");
    EXPECT_EQ(Generator.GetGeneratorDescription(), "Bumpered Quad Flat Pack");
    EXPECT_EQ(Generator.GetIncludedPackages(), "BQFP");
    EXPECT_EQ(Generator.Footprint(), "QFP127P600-8N");
    EXPECT_EQ(Generator.FootprintDef()->Pin1, "S");
    ASSERT_EQ(Generator.GetFrameCount(), 10);
    const std::vector<std::string> Captions = {"BQFP Package Overall Dimensions",
                                               "BQFP Package Pin Dimensions",
                                               "BQFP Package Heel Spacing",
                                               "BQFP Solder Fillets",
                                               "BQFP Component Tolerances",
                                               "BQFP IPC\u00ae Tolerances",
                                               "BQFP Footprint Dimensions",
                                               "BQFP Silkscreen Dimensions",
                                               "BQFP Courtyard, Assembly and Component Body Information",
                                               "BQFP Footprint Description"};
    for (int32_t I = 0; I < 10; ++I) EXPECT_EQ(Generator.GetFrameInformation(I).Caption, Captions[I]);
    EXPECT_EQ(Generator.GetFrameInformation(4).Instructions, "Enter the required package values.");
    EXPECT_EQ(Generator.GetFrameInformation(10).Caption, "");
    TFootprintGenerator_BQFP Batch("BQFP", {}, nullptr, false, eStoreMode_Batch);
    EXPECT_EQ(Batch.GetFrameCount(), 10);
    EXPECT_EQ(Batch.GetFrameInformation(0).Caption, "");
}

// Catches a model parameter misnamed, reordered or taken from the wrong field, and an outline text
// that is not the points as "[x,y]" one after the other.
TEST(BQFPTexts, ModelParametersCarryTheOutline) {
    struct TProbe : TFootprintGenerator_BQFP {
        using TFootprintGenerator_BQFP::GetModelParameters;
        using TFootprintGenerator_BQFP::TFootprintGenerator_BQFP;
    };
    TProbe Probe("BQFP", {}, nullptr, false, eStoreMode_Batch);
    EXPECT_EQ(Probe.GetModelParameters(),
              "Height=2.54|StandoffHeight=0.1|LeadSpanD=13.58|bodyLength=10.23|LeadLength=0.76|LeadWidth=0.3|"
              "PinCount=44|Pitch=0.635|BodyWidth= ");
    Probe.PackageDef()->OutlineList = {Point2f(0, 0), Point2f(1.5L, 0), Point2f(0, 0)};
    EXPECT_EQ(Probe.GetModelParameters().substr(Probe.GetModelParameters().find("BodyWidth")),
              "BodyWidth=[0,0][1.5,0][0,0]");
}

}  // namespace
}  // namespace tessaly
