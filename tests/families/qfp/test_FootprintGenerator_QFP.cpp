#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "families/qfp/FootprintGenerator_QFP.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// Rounded results are multiples of their grid; this leaves room for the last bit only.
constexpr long double cTight = 1e-12L;

const std::string cTrimmed = "Warning: Pads are trimmed to prevent from extending under body";

// Batch mode starts both records from their start values, which are the store defaults.
class QFPChainTest : public ::testing::Test {
protected:
    QFPChainTest() { Generator.SetMessageManager(&Messages); }

    TQFPPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TQFPFootprintDefinition& Fp() { return *Generator.FootprintDef(); }
    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }

    TMessageManager Messages;
    TFootprintGenerator_QFP Generator{"QFP", {}, nullptr, false, eStoreMode_Batch};
};

// ---- The worked example at each density level ----

struct TLevelCase {
    int32_t Level;
    long double Toe, Heel, Side, CYExcess;
    long double ZEmax, ZDmax, GEmin, GDmin, Xmax, Yref, V1ref;
    bool Trimmed;
    const char* Name;
    const char* DensityName;
};

class QFPLevelTest : public QFPChainTest, public ::testing::WithParamInterface<TLevelCase> {};

// Catches any step computed out of order, on the wrong grid or with the wrong rounding (Z and G
// truncated, X, Y and the outlines to the nearest step), a level taking another level's goals,
// courtyard excess or letter, and a trimmed inner span not raised to the body.
TEST_P(QFPLevelTest, DefaultPackageGivesTheWorkedExample) {
    const TLevelCase& Case = GetParam();
    Pkg().DensityLevel = Case.Level;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());

    const long double CS = std::sqrt(0.5L * 0.5L + 2 * 0.35L * 0.35L);
    EXPECT_NEAR(Pkg().CE, 0.5L, cTight);
    EXPECT_NEAR(Pkg().CD, 0.5L, cTight);
    EXPECT_NEAR(Pkg().CSE, CS, cTight);
    EXPECT_NEAR(Pkg().CSD, CS, cTight);
    EXPECT_NEAR(Pkg().CB, 0.16L, cTight);
    EXPECT_NEAR(Pkg().SEmin, 14.85L, cTight);
    EXPECT_NEAR(Pkg().SEmax, 14.85L + CS, cTight);
    EXPECT_NEAR(Pkg().SDmin, 20.85L, cTight);
    EXPECT_NEAR(Pkg().SDmax, 20.85L + CS, cTight);
    EXPECT_EQ(Pkg().JTmin, Case.Toe);
    EXPECT_EQ(Pkg().JHmin, Case.Heel);
    EXPECT_EQ(Pkg().JSmin, Case.Side);
    EXPECT_EQ(Pkg().F, 0.1L);
    EXPECT_EQ(Pkg().P, 0.1L);

    const TQFPFootprintDefinition& F = Fp();
    EXPECT_NEAR(F.Aref, 14.0L, cTight);
    EXPECT_NEAR(F.Bref, 20.0L, cTight);
    EXPECT_NEAR(F.ZEmax, Case.ZEmax, cTight);
    EXPECT_NEAR(F.ZDmax, Case.ZDmax, cTight);
    EXPECT_NEAR(F.GEmin, Case.GEmin, cTight);
    EXPECT_NEAR(F.GDmin, Case.GDmin, cTight);
    EXPECT_EQ(F.OverlongPadsTrimmed, Case.Trimmed);
    EXPECT_NEAR(F.Xmax, Case.Xmax, cTight);
    EXPECT_NEAR(F.Yref, Case.Yref, cTight);
    EXPECT_NEAR(F.CEref, Case.GEmin + Case.Yref, cTight);
    EXPECT_NEAR(F.CDref, Case.GDmin + Case.Yref, cTight);
    EXPECT_NEAR(F.R1ref, Case.GEmin - 0.8L, cTight);
    EXPECT_NEAR(F.R2ref, Case.GDmin - 0.8L, cTight);
    EXPECT_NEAR(F.CYExcess, Case.CYExcess, cTight);
    EXPECT_NEAR(F.V1ref, Case.V1ref, cTight);
    EXPECT_NEAR(F.V2ref, Case.ZDmax + 2 * Case.CYExcess, cTight);
    EXPECT_NEAR(F.ComponentBodyWidth, 14.0L, cTight);
    EXPECT_NEAR(F.ComponentBodyLength, 20.0L, cTight);
    EXPECT_EQ(F.E2tref, 0);
    EXPECT_EQ(F.D2tref, 0);
    EXPECT_TRUE(F.SilkscreenEnabled);

    EXPECT_EQ(Generator.Prefix(), "QFP");
    EXPECT_EQ(Generator.Footprint(), Case.Name);
    EXPECT_EQ(Generator.Desc(),
              std::string("QFP, 100-Leads, Body 14.00x20.00mm, Pitch 0.65mm, ") + Case.DensityName);
    // Reported once, although both sides are trimmed and the G step runs twice.
    EXPECT_EQ(MessageTexts(), Case.Trimmed ? std::vector<std::string>{cTrimmed} : std::vector<std::string>{});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, QFPLevelTest, ::testing::Values(
    TLevelCase{0, 0.55L, 0.45L, 0.05L, 0.5L,  18.55L, 24.55L, 14.0L, 20.0L, 0.55L, 2.3L,  19.55L, true,
               "QFP65P1720X2320X245-100M", "IPC Low Density"},
    // The data sheet's worked example: QFP65P1720X2320X245-100N.
    TLevelCase{1, 0.35L, 0.35L, 0.03L, 0.25L, 18.15L, 24.15L, 14.1L, 20.1L, 0.5L,  2.05L, 18.65L, false,
               "QFP65P1720X2320X245-100N", "IPC Medium Density"},
    TLevelCase{2, 0.15L, 0.25L, 0.01L, 0.1L,  17.75L, 23.75L, 14.3L, 20.3L, 0.45L, 1.75L, 17.95L, false,
               "QFP65P1720X2320X245-100L", "IPC High Density"}));
// clang-format on

// Catches a chain that changes its results when run again on its own output.
TEST_F(QFPChainTest, RunningTheChainTwiceChangesNothing) {
    Generator.CalculateEverything();
    const TQFPFootprintDefinition First = Fp();
    const std::string Name = Generator.Footprint();
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().ZEmax, First.ZEmax);
    EXPECT_EQ(Fp().GDmin, First.GDmin);
    EXPECT_EQ(Fp().CEref, First.CEref);
    EXPECT_EQ(Fp().V2ref, First.V2ref);
    EXPECT_EQ(Generator.Footprint(), Name);
}

// ---- Pitch and height: goals, prefix, grids ----

struct TPitchCase {
    long double Pitch, Amax;
    long double Side;  // level 1: 0.03 gull wing, -0.02 fine pitch
    const char* Prefix;
};

class QFPPitchTest : public QFPChainTest, public ::testing::WithParamInterface<TPitchCase> {};

// Catches the fine-pitch boundary on the wrong side of 0.625, and a thin limit compared with the
// wrong sign or value.
TEST_P(QFPPitchTest, PitchAndHeightChooseGoalsAndPrefix) {
    Pkg().Pitch = GetParam().Pitch;
    Pkg().Amax = GetParam().Amax;
    Generator.CalculateEverything();
    EXPECT_EQ(Pkg().JSmin, GetParam().Side);
    EXPECT_EQ(Generator.Prefix(), GetParam().Prefix);
    const std::string Prefix = GetParam().Prefix;
    const std::string Name = Generator.Footprint();
    EXPECT_EQ(Name.substr(0, Prefix.size()), Prefix);
    EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(Name[Prefix.size()]))) << Name;
}

INSTANTIATE_TEST_SUITE_P(Boundaries, QFPPitchTest,
                         ::testing::Values(TPitchCase{0.625L, 2.45L, -0.02L, "SQFP"},
                                           TPitchCase{0.6251L, 2.45L, 0.03L, "QFP"},
                                           TPitchCase{0.8L, 1.6L, 0.03L, "TQFP"},
                                           TPitchCase{0.8L, 1.61L, 0.03L, "QFP"},
                                           TPitchCase{0.5L, 1.2L, -0.02L, "TSQFP"}));

// Catches the inner span truncated to 0.1 below a pitch of 0.6 mm, or to 0.05 above it.
TEST_F(QFPChainTest, InnerSpanGridFollowsThePitch) {
    // SEmax = 14.8 + sqrt(0.55^2 + 2 x 0.35^2): GE comes out at 14.087 before truncation.
    Pkg().Emin = 16.9L;
    Pkg().Pitch = 0.6L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().GEmin, 14.0L, cTight);
    EXPECT_FALSE(Fp().OverlongPadsTrimmed);
    Pkg().Pitch = 0.5999L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().GEmin, 14.05L, cTight);
}

struct TPadWidthCase {
    long double Pitch;
    int32_t Level;
    long double Xmax;
};

class QFPPadWidthTest : public QFPChainTest, public ::testing::WithParamInterface<TPadWidthCase> {};

// Catches the pad width rounded by the wrong rule for the pitch and level: truncated to 0.01 below
// 0.31 mm, rounded up to 0.05 below 0.41 mm at levels B and C, else to the nearest 0.05.
TEST_P(QFPPadWidthTest, RoundedByPitchAndLevel) {
    // B 0.10 to 0.14: X = 0.1 + 2 JS + sqrt(0.04^2 + 0.02), 0.2670 at level A, 0.2070 at B, 0.1670 at C.
    Pkg().Bmin = 0.1L;
    Pkg().Bmax = 0.14L;
    Pkg().Pitch = GetParam().Pitch;
    Pkg().DensityLevel = GetParam().Level;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().Xmax, GetParam().Xmax, cTight);
}

INSTANTIATE_TEST_SUITE_P(Rules, QFPPadWidthTest,
                         ::testing::Values(TPadWidthCase{0.3L, 1, 0.2L}, TPadWidthCase{0.3L, 0, 0.26L},
                                           TPadWidthCase{0.31L, 0, 0.25L}, TPadWidthCase{0.31L, 1, 0.25L},
                                           TPadWidthCase{0.31L, 2, 0.2L}, TPadWidthCase{0.41L, 1, 0.2L}));

// ---- Thermal pad, trimming, switches and given values ----

// Catches a thermal land not cut to G - 0.6 in its own direction, a name or description without
// the thermal pad, and the pad's lead counted in the description.
TEST_F(QFPChainTest, ThermalPadIsCutToTheInnerSpanAndNamed) {
    Pkg().ThermalPadExists = true;
    Pkg().E2max = 14.0L;
    Pkg().D2max = 8.004L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().E2tref, 14.1L - 0.6L, cTight);
    EXPECT_NEAR(Fp().D2tref, 8.0L, cTight);
    EXPECT_EQ(Generator.Footprint(), "QFP65P1720X2320X245_HS-101N");
    EXPECT_EQ(
        Generator.Desc(),
        "QFP, 100-Leads, Body 14.00x20.00mm, Pitch 0.65mm, Thermal Pad 13.50x8.00mm, IPC Medium Density");
}

// Catches a thermal land drawn for a pad of no size, or for a package without one.
TEST_F(QFPChainTest, TinyOrAbsentThermalPadGivesNoLand) {
    Pkg().ThermalPadExists = true;
    Pkg().E2max = 0.01L;
    Pkg().D2max = 5.0L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().E2tref, 0);
    EXPECT_EQ(Fp().D2tref, 0);
    Pkg().ThermalPadExists = false;
    Pkg().E2max = 5.0L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().E2tref, 0);
}

// Catches a trim that is not undone when the body no longer needs it.
TEST_F(QFPChainTest, NarrowerBodyClearsTheTrim) {
    Pkg().DensityLevel = 0;
    Generator.CalculateEverything();
    EXPECT_TRUE(Fp().OverlongPadsTrimmed);
    Pkg().E1min = Pkg().E1max = 13.0L;
    Pkg().D1min = Pkg().D1max = 19.0L;
    Generator.CalculateEverything();
    EXPECT_FALSE(Fp().OverlongPadsTrimmed);
    EXPECT_NEAR(Fp().GEmin, 13.9L, cTight);
}

// Catches Z and G tied to the footprint switch, or X, Y, C and the thermal land computed without it.
TEST_F(QFPChainTest, FootprintSwitchOffStillComputesZAndG) {
    Fp().CalculateFootprint = false;
    Fp().Xmax = Fp().Yref = Fp().CEref = Fp().CDref = 1.0L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().ZEmax, 18.15L, cTight);
    EXPECT_NEAR(Fp().GDmin, 20.1L, cTight);
    EXPECT_EQ(Fp().Xmax, 1.0L);
    EXPECT_EQ(Fp().Yref, 1.0L);
    EXPECT_EQ(Fp().CEref, 1.0L);
}

// Catches the prefix or letter tied to the fillet switch: the goals stay as typed, the name follows
// pitch, height and level.
TEST_F(QFPChainTest, FilletSwitchOffKeepsGoalsButNotPrefixAndLetter) {
    Fp().CalculateFootprintValuesFromFillets = false;
    Pkg().JTmin = 0.4L;
    Pkg().JHmin = 0.3L;
    Pkg().JSmin = 0.02L;
    Pkg().Pitch = 0.5L;
    Pkg().DensityLevel = 2;
    Generator.CalculateEverything();
    EXPECT_EQ(Pkg().JTmin, 0.4L);
    EXPECT_EQ(Pkg().JSmin, 0.02L);
    EXPECT_EQ(Generator.Prefix(), "SQFP");
    EXPECT_EQ(Generator.Footprint(), "SQFP50P1720X2320X245-100L");
}

// Catches given land values that the chain overwrites, and tolerances or heel spacings recomputed
// although the lands that use them were given.
TEST_F(QFPChainTest, GivenLandValuesAreKept) {
    Pkg().CE = 0.3L;
    Pkg().CSE = 0.9L;
    Pkg().SEmin = 1.0L;
    Fp().ZmaxGiven = Fp().GminGiven = Fp().YrefGiven = Fp().CrefGiven = Fp().XmaxGiven = true;
    Fp().ZEmax = 18.0L;
    Fp().GDmin = 19.0L;
    Fp().Yref = 2.2L;
    Fp().CEref = 16.0L;
    Fp().Xmax = 0.42L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().ZEmax, 18.0L);
    EXPECT_EQ(Fp().GDmin, 19.0L);
    EXPECT_FALSE(Fp().OverlongPadsTrimmed);  // G given: no trim, although 19 < B
    EXPECT_EQ(Fp().Yref, 2.2L);
    EXPECT_EQ(Fp().CEref, 16.0L);
    EXPECT_EQ(Fp().Xmax, 0.42L);
    EXPECT_EQ(Pkg().CE, 0.3L);
    EXPECT_EQ(Pkg().CSE, 0.9L);
    EXPECT_EQ(Pkg().SEmin, 1.0L);
}

// Catches a name or description recomputed while the user's own are kept.
TEST_F(QFPChainTest, NameSwitchOffKeepsTheTexts) {
    Fp().CalculateFootprintNameAndDescription = false;
    Generator.SetDesc("mine");
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "QFP127P600-8N");
    EXPECT_EQ(Generator.Desc(), "mine");
}

// ---- Bad input ----

struct TBadInputCase {
    const char* Label;
    std::function<void(TQFPPackageDefinition&)> Change;
    const char* Error;
};

class QFPBadInputTest : public QFPChainTest, public ::testing::WithParamInterface<TBadInputCase> {};

// Catches input that would divide by zero, index a table out of range, draw nothing sensible or
// loop for long being calculated as if it were fine, or refused without naming the field.
TEST_P(QFPBadInputTest, IsRefusedNamingTheField) {
    GetParam().Change(Pkg());
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    const std::vector<std::string> Texts = MessageTexts();
    EXPECT_NE(std::find(Texts.begin(), Texts.end(), std::string("Error: ") + GetParam().Error), Texts.end())
        << ::testing::PrintToString(Texts);
    EXPECT_EQ(Messages.ErrorCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QFPBadInputTest,
    ::testing::Values(
        TBadInputCase{"ZeroPitch", [](TQFPPackageDefinition& P) { P.Pitch = 0; },
                      "Invalid quantity 0 in field Pitch: a length above 0 is accepted"},
        TBadInputCase{"NoLeadsOnE", [](TQFPPackageDefinition& P) { P.NEref = 0; },
                      "Invalid quantity 0 in field PinCountE: a whole number from 1 to 500 is accepted"},
        TBadInputCase{"NegativeLeadsOnD", [](TQFPPackageDefinition& P) { P.NDref = -2; },
                      "Invalid quantity -2 in field PinCountD: a whole number from 1 to 500 is accepted"},
        TBadInputCase{"TooManyLeads", [](TQFPPackageDefinition& P) { P.NDref = 501; },
                      "Invalid quantity 501 in field PinCountD: a whole number from 1 to 500 is accepted"},
        TBadInputCase{
            "DensityLevel", [](TQFPPackageDefinition& P) { P.DensityLevel = 3; },
            "Invalid quantity 3 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted"},
        TBadInputCase{"LengthBeyondCoordinates", [](TQFPPackageDefinition& P) { P.Emax = 1e6L; },
                      "Invalid quantity 1000000 in field Emax: the host cannot place a length so large"},
        TBadInputCase{"BodyLongerThanLeadSpan", [](TQFPPackageDefinition& P) { P.D1min = P.D1max = 30.0L; },
                      "Invalid range in fields D1min and D1max: the inner land span, raised to the "
                      "body, leaves the pads a length of -2.95"}),
    [](const ::testing::TestParamInfo<TBadInputCase>& Info) { return std::string(Info.param.Label); });

// Catches refused input that still overwrites the records or the name.
TEST_F(QFPChainTest, RefusedInputLeavesTheRecordsAlone) {
    Pkg().NEref = 0;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "QFP127P600-8N");
    EXPECT_EQ(Fp().ZEmax, 18.9L);  // the stored start value, not a result
    EXPECT_FALSE(Generator.GetState_FilletValues(5));
}

// ---- Pin 1, texts and pages ----

// Catches a centre pin 1 accepted on an even row, or an unknown code accepted.
TEST_F(QFPChainTest, Pin1LocationNeedsACentreLead) {
    EXPECT_TRUE(Generator.ValidatePin1Location());
    Fp().Pin1 = "C1";
    EXPECT_FALSE(Generator.ValidatePin1Location());
    Pkg().NEref = 21;
    EXPECT_TRUE(Generator.ValidatePin1Location());
    Fp().Pin1 = "c1";
    EXPECT_FALSE(Generator.ValidatePin1Location());
}

// Catches a wrong family text or placeholder, and a page list that shrinks without pages.
TEST(QFPTexts, GeneratorTextsAndPages) {
    TFootprintGenerator_QFP Generator("QFP", {}, nullptr, false, eStoreMode_Batch);
    EXPECT_EQ(Generator.GetGeneratorName(), "PQFP");
    EXPECT_EQ(Generator.GetGeneratorDescription(), "Plastic Quad Flat Pack");
    EXPECT_EQ(Generator.GetIncludedPackages(), "PQFP, PQFP Exposed Pad");
    EXPECT_EQ(Generator.Footprint(), "QFP127P600-8N");
    EXPECT_EQ(Generator.Prefix(), "QFP");
    EXPECT_EQ(Generator.FootprintDef()->Pin1, "S2");
    EXPECT_EQ(Generator.GetFrameCount(), 11);
    for (int32_t Index : {0, 10, 11, -1}) {
        const TFrameInfo Info = Generator.GetFrameInformation(Index);
        EXPECT_EQ(Info.Frame, nullptr);
        EXPECT_EQ(Info.Caption, "");
    }
}

// Catches a caption or instruction out of place.
TEST(QFPTexts, PageCaptionsAndInstructions) {
    const std::vector<std::string> Captions = {"PQFP Package Overall Dimensions",
                                               "PQFP Package Pin Dimensions",
                                               "PQFP Package Thermal Pad Dimensions",
                                               "PQFP Package Heel Spacing",
                                               "PQFP Solder Fillets",
                                               "PQFP Component Tolerances",
                                               "PQFP IPC Tolerances",
                                               "PQFP Footprint Dimensions",
                                               "PQFP Silkscreen Dimensions",
                                               "PQFP Courtyard, Assembly and Component Body Information",
                                               "PQFP Footprint Description"};
    TFootprintGenerator_QFP Generator("QFP", {}, nullptr, true, eStoreMode_Batch);
    ASSERT_EQ(Generator.GetFrameCount(), 11);
    for (int32_t I = 0; I < 11; ++I) EXPECT_EQ(Generator.GetFrameInformation(I).Caption, Captions[I]);
    EXPECT_EQ(Generator.GetFrameInformation(2).Instructions, "Enter the required thermal pad values.");
    EXPECT_EQ(Generator.GetFrameInformation(5).Instructions, "Enter the required package values.");
    EXPECT_EQ(Generator.GetFrameInformation(10).Instructions,
              "The footprint values can now be inferred from the package dimensions. \n\r"
              "You can review and modify them here.");
}

// Catches a model parameter misnamed, reordered or taken from the wrong field.
TEST(QFPTexts, ModelParameters) {
    struct TProbe : TFootprintGenerator_QFP {
        using TFootprintGenerator_QFP::GetModelParameters;
        using TFootprintGenerator_QFP::TFootprintGenerator_QFP;
    };
    TProbe Probe("QFP", {}, nullptr, false, eStoreMode_Batch);
    Probe.CalculateEverything();
    EXPECT_EQ(Probe.GetModelParameters(),
              "Height=2.45|LeadSpanE=17.2|LeadSpanD=23.2|StandoffHeight=0.25|BodyWidth=14|bodyLength=20|"
              "PinCountD=30|PinCountE=20|LeadLength=0.875|LeadWidth=0.3|Pitch=0.65|LeadThickness=0.1|"
              "AlpahAngle=0|MarkLocation=0");
    Probe.FootprintDef()->Pin1 = "C1";
    EXPECT_NE(Probe.GetModelParameters().find("|MarkLocation=5"), std::string::npos);
}

}  // namespace
}  // namespace tessaly
