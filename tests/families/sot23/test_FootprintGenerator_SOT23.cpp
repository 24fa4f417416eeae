#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "families/sot23/FootprintGenerator_SOT23.h"
#include "support/GeneratorExpectations.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// Rounded results are multiples of their grid; this leaves room for the last bit only.
constexpr long double cTight = 1e-12L;

// Batch mode starts both records from their start values, which are the store defaults: the
// 3-lead package of the worked example.
class SOT23ChainTest : public ::testing::Test {
protected:
    SOT23ChainTest() { Generator.SetMessageManager(&Messages); }

    TSOT23PackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TSOT23FootprintDefinition& Fp() { return *Generator.FootprintDef(); }

    // The variant and the lead count together, as the wizard and the batch set them.
    void SetLeads(int32_t Leads) {
        Pkg().Nref = Leads;
        Fp().Nref = Leads;
        Fp().CompSubType = *SOT23SubTypeOfLeadCount(Leads);
    }

    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }

    TMessageManager Messages;
    TFootprintGenerator_SOT23 Generator{"SOT23", {}, nullptr, false, eStoreMode_Batch};
};

// Catches any step computed out of order, on the wrong grid or from the wrong field: the store
// defaults must give the worked example number for number.
TEST_F(SOT23ChainTest, StoreDefaultsGiveTheWorkedExample) {
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());

    EXPECT_NEAR(Pkg().Pitch, 0.95L, cTight);
    EXPECT_NEAR(Pkg().CE, 0.3L, cTight);
    EXPECT_NEAR(Pkg().CS, std::sqrt(0.135L), cTight);
    EXPECT_NEAR(Pkg().CB, 0.1L, cTight);
    EXPECT_NEAR(Pkg().Smin, 1.1L, cTight);
    EXPECT_NEAR(Pkg().Smax, 1.1L + std::sqrt(0.135L), cTight);  // not rounded
    EXPECT_EQ(Pkg().JTmin, 0.35L);
    EXPECT_EQ(Pkg().JHmin, 0.35L);
    EXPECT_EQ(Pkg().JSmin, 0.03L);
    EXPECT_EQ(Pkg().F, 0.1L);
    EXPECT_EQ(Pkg().P, 0.1L);

    EXPECT_NEAR(Fp().Zmax, 3.35L, cTight);
    EXPECT_NEAR(Fp().Gmin, 1.4L, cTight);  // 0.35 raised to the assembly width
    EXPECT_TRUE(Fp().OverlongPadsTrimmed);
    EXPECT_NEAR(Fp().Xmax, 0.6L, cTight);
    EXPECT_NEAR(Fp().Yref, 1.0L, cTight);
    EXPECT_NEAR(Fp().Cref, 2.4L, cTight);
    EXPECT_NEAR(Fp().R1ref, 1.0L, cTight);
    EXPECT_NEAR(Fp().R2ref, 3.0L, cTight);
    EXPECT_NEAR(Fp().CYExcess, 0.25L, cTight);
    EXPECT_NEAR(Fp().V1ref, 3.85L, cTight);
    EXPECT_NEAR(Fp().V2ref, 3.5L, cTight);
    EXPECT_NEAR(Fp().Aref, 1.4L, cTight);
    EXPECT_NEAR(Fp().Bref, 3.0L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyWidth, 1.4L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyLength, 3.0L, cTight);
    EXPECT_TRUE(Fp().SilkscreenEnabled);

    EXPECT_EQ(Generator.Footprint(), "SOT95P245X110-3N");
    EXPECT_EQ(Generator.Desc(), "SOT23, 3-Leads, Body 2.90x2.45mm, Pitch 0.95mm, IPC Medium Density");
    // Reported once, although the G step runs twice.
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Warning: Pads are trimmed to prevent from extending under body"});
    EXPECT_EQ(Messages.GetMessageItem(0)->MessageID(), 14);
}

// Catches a chain that changes its results when run again on its own output.
TEST_F(SOT23ChainTest, RunningTheChainTwiceChangesNothing) {
    Generator.CalculateEverything();
    const TSOT23FootprintDefinition First = Fp();
    const long double FirstPitch = Pkg().Pitch;
    Generator.CalculateEverything();
    EXPECT_EQ(Pkg().Pitch, FirstPitch);
    EXPECT_EQ(Fp().Zmax, First.Zmax);
    EXPECT_EQ(Fp().Gmin, First.Gmin);
    EXPECT_EQ(Fp().Cref, First.Cref);
    EXPECT_EQ(Fp().V2ref, First.V2ref);
    EXPECT_EQ(Generator.Footprint(), First.Footprint);
}

// ---- Density levels ----

struct TLevelCase {
    int32_t Level;
    long double Toe, Heel, Side, CYExcess, Zmax, Xmax, Yref, V1ref, V2ref;
    const char* Name;
    const char* DensityName;
};

class SOT23LevelTest : public SOT23ChainTest, public ::testing::WithParamInterface<TLevelCase> {};

// Catches a level taking another level's fillet goals, courtyard excess or letter.
TEST_P(SOT23LevelTest, LevelGivesItsGoalsExcessAndLetter) {
    const TLevelCase& Case = GetParam();
    Pkg().DensityLevel = Case.Level;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_EQ(Pkg().JTmin, Case.Toe);
    EXPECT_EQ(Pkg().JHmin, Case.Heel);
    EXPECT_EQ(Pkg().JSmin, Case.Side);
    EXPECT_NEAR(Fp().CYExcess, Case.CYExcess, cTight);
    EXPECT_NEAR(Fp().Zmax, Case.Zmax, cTight);
    EXPECT_NEAR(Fp().Gmin, 1.4L, cTight);
    EXPECT_NEAR(Fp().Xmax, Case.Xmax, cTight);
    EXPECT_NEAR(Fp().Yref, Case.Yref, cTight);
    EXPECT_NEAR(Fp().Cref, Case.Yref + 1.4L, cTight);
    EXPECT_NEAR(Fp().V1ref, Case.V1ref, cTight);
    EXPECT_NEAR(Fp().V2ref, Case.V2ref, cTight);
    EXPECT_EQ(Fp().DensityLevel, std::string(1, Case.Name[std::string(Case.Name).size() - 1]));
    EXPECT_EQ(Generator.Footprint(), Case.Name);
    EXPECT_EQ(Generator.Desc(),
              std::string("SOT23, 3-Leads, Body 2.90x2.45mm, Pitch 0.95mm, ") + Case.DensityName);
}

INSTANTIATE_TEST_SUITE_P(Levels, SOT23LevelTest,
                         ::testing::Values(TLevelCase{0, 0.55L, 0.45L, 0.05L, 0.5L, 3.75L, 0.65L, 1.2L, 4.75L,
                                                      4.0L, "SOT95P245X110-3M", "IPC Low Density"},
                                           TLevelCase{1, 0.35L, 0.35L, 0.03L, 0.25L, 3.35L, 0.6L, 1.0L, 3.85L,
                                                      3.5L, "SOT95P245X110-3N", "IPC Medium Density"},
                                           TLevelCase{2, 0.15L, 0.25L, 0.01L, 0.1L, 2.95L, 0.55L, 0.8L, 3.15L,
                                                      3.2L, "SOT95P245X110-3L", "IPC High Density"}));

// ---- Lead-count variants ----

struct TVariantCase {
    int32_t Leads;
    int32_t SubType;
    long double R1ref;
    const char* Name;
    const char* Description;
};

class SOT23VariantTest : public SOT23ChainTest, public ::testing::WithParamInterface<TVariantCase> {};

// Catches a variant that takes the 3-lead silkscreen rule (or the other way round), and a name or
// description that does not carry the lead count.
TEST_P(SOT23VariantTest, VariantChoosesItsSilkscreenAndName) {
    const TVariantCase& Case = GetParam();
    SetLeads(Case.Leads);
    EXPECT_EQ(Fp().CompSubType, Case.SubType);
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    // The land itself does not depend on the lead count.
    EXPECT_NEAR(Fp().Zmax, 3.35L, cTight);
    EXPECT_NEAR(Fp().Gmin, 1.4L, cTight);
    EXPECT_NEAR(Fp().Xmax, 0.6L, cTight);
    EXPECT_NEAR(Fp().Yref, 1.0L, cTight);
    EXPECT_NEAR(Fp().Cref, 2.4L, cTight);
    EXPECT_NEAR(Fp().R1ref, Case.R1ref, cTight);
    EXPECT_NEAR(Fp().R2ref, 3.0L, cTight);
    EXPECT_EQ(Generator.Footprint(), Case.Name);
    EXPECT_EQ(Generator.Desc(), Case.Description);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, SOT23VariantTest,
    ::testing::Values(TVariantCase{3, 0, 1.0L, "SOT95P245X110-3N",
                                   "SOT23, 3-Leads, Body 2.90x2.45mm, Pitch 0.95mm, IPC Medium Density"},
                      // The others: a rectangle of G - 0.8 between the columns.
                      TVariantCase{5, 1, 0.6L, "SOT95P245X110-5N",
                                   "SOT23, 5-Leads, Body 2.90x2.45mm, Pitch 0.95mm, IPC Medium Density"},
                      TVariantCase{6, 2, 0.6L, "SOT95P245X110-6N",
                                   "SOT23, 6-Leads, Body 2.90x2.45mm, Pitch 0.95mm, IPC Medium Density"},
                      TVariantCase{4, 3, 0.6L, "SOT95P245X110-4N",
                                   "SOT23, 4-Leads, Body 2.90x2.45mm, Pitch 0.95mm, IPC Medium Density"},
                      TVariantCase{8, 4, 0.6L, "SOT95P245X110-8N",
                                   "SOT23, 8-Leads, Body 2.90x2.45mm, Pitch 0.95mm, IPC Medium Density"}));

struct TSilkscreenCase {
    long double Gmin, R1ref, R2ref;
};

class SOT23SilkscreenTest : public SOT23ChainTest, public ::testing::WithParamInterface<TSilkscreenCase> {};

// Catches the silkscreen limits of the numbered variants on the wrong side, and a length kept
// where the rectangle vanishes (or reset where it stays).
TEST_P(SOT23SilkscreenTest, NumberedVariantsFitTheRectangleBetweenTheColumns) {
    const TSilkscreenCase& Case = GetParam();
    SetLeads(6);
    Fp().GminGiven = true;
    Fp().Gmin = Case.Gmin;
    Fp().R2ref = 9.9L;  // recognisable: kept when the rectangle goes
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().R1ref, Case.R1ref, cTight);
    EXPECT_NEAR(Fp().R2ref, Case.R2ref, cTight);
}

INSTANTIATE_TEST_SUITE_P(Limits, SOT23SilkscreenTest,
                         ::testing::Values(TSilkscreenCase{0.6L, 0.0L, 9.9L},   // no room: R2 kept
                                           TSilkscreenCase{0.8L, 0.2L, 3.0L},   // below 0.81: G - 0.6
                                           TSilkscreenCase{0.81L, 0.0L, 9.9L},  // G - 0.8 rounds to 0
                                           TSilkscreenCase{1.4L, 0.6L, 3.0L}));

// ---- Pitch round-off ----

struct TRoundOffCase {
    long double Pitch;
    bool CalculateRoundOff;
    long double RoundOff, Rounded;
};

class SOT23RoundOffTest : public SOT23ChainTest, public ::testing::WithParamInterface<TRoundOffCase> {};

// Catches the pitch rounded on the wrong grid, halves rounded to even, or the other pitches
// rounded with it.
TEST_P(SOT23RoundOffTest, PitchIsRoundedToItsGrid) {
    const TRoundOffCase& Case = GetParam();
    Pkg().Pitch = Case.Pitch;
    Pkg().RoundOff = Case.RoundOff;
    Fp().CalculateRoundOff = Case.CalculateRoundOff;
    Fp().Pref = 0.123L;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_NEAR(Pkg().Pitch, Case.Rounded, cTight);
    EXPECT_NEAR(Pkg().Pitch1, 1.9L, cTight);
    EXPECT_EQ(Fp().Pref, 0.123L);
}

INSTANTIATE_TEST_SUITE_P(Grids, SOT23RoundOffTest,
                         ::testing::Values(TRoundOffCase{1.62L, false, 0.05L, 1.6L},
                                           TRoundOffCase{1.88L, false, 0.05L, 1.9L},
                                           // the grid is 0.05 unless the round-off is switched on
                                           TRoundOffCase{0.95L, false, 0.1L, 0.95L},
                                           // a half goes away from zero
                                           TRoundOffCase{0.95L, true, 0.1L, 1.0L},
                                           TRoundOffCase{0.97L, true, 0.25L, 1.0L}));

// Catches the round-off applied by the pages' calculation, which keeps the pitch as typed.
TEST_F(SOT23ChainTest, CalculationWithoutRoundOffKeepsThePitch) {
    Pkg().Pitch = 1.62L;
    Generator.CalculateEverythingExceptRoundOff();
    EXPECT_EQ(Pkg().Pitch, 1.62L);
    EXPECT_EQ(Generator.Footprint(), "SOT162P245X110-3N");
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "SOT160P245X110-3N");
}

// ---- Given values and switches ----

// Catches a G equal to the assembly width treated as too short (trimmed, with a warning).
TEST_F(SOT23ChainTest, GEqualToTheAssemblyWidthIsNotTrimmed) {
    Pkg().E1min = 0.3L;
    Pkg().E1max = 0.35L;  // the calculated G
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().Gmin, 0.35L, cTight);
    EXPECT_FALSE(Fp().OverlongPadsTrimmed);
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

// Catches given land values that the chain overwrites, and a heel spacing recomputed although G
// was given; Y and C still follow from the given Z and G.
TEST_F(SOT23ChainTest, GivenZAndGAreKeptAndDriveYAndC) {
    Pkg().Smin = 5.0L;
    Pkg().Smax = 6.0L;
    Fp().ZmaxGiven = Fp().GminGiven = true;
    Fp().Zmax = 3.6L;
    Fp().Gmin = 1.0L;  // below the assembly width: a given G is not trimmed
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().Zmax, 3.6L);
    EXPECT_EQ(Fp().Gmin, 1.0L);
    EXPECT_EQ(Pkg().Smin, 5.0L);
    EXPECT_EQ(Pkg().Smax, 6.0L);
    EXPECT_NEAR(Fp().Yref, 1.3L, cTight);
    EXPECT_NEAR(Fp().Cref, 2.3L, cTight);
    EXPECT_NEAR(Fp().V1ref, 4.1L, cTight);
}

// Catches Z and G tied to the footprint switch, or X, Y and C computed without it.
TEST_F(SOT23ChainTest, FootprintSwitchOffStillComputesZAndG) {
    Fp().CalculateFootprint = false;
    Fp().Zmax = Fp().Gmin = Fp().Xmax = Fp().Yref = Fp().Cref = 1.0L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().Zmax, 3.35L, cTight);
    EXPECT_NEAR(Fp().Gmin, 1.4L, cTight);
    EXPECT_EQ(Fp().Xmax, 1.0L);
    EXPECT_EQ(Fp().Yref, 1.0L);
    EXPECT_EQ(Fp().Cref, 1.0L);
}

// Catches a typed name or description overwritten while naming is switched off, and fillet goals
// replaced while the fillet switch is off.
TEST_F(SOT23ChainTest, SwitchedOffNamingAndFilletsKeepWhatWasTyped) {
    Fp().CalculateFootprintNameAndDescription = false;
    Fp().CalculateFootprintValuesFromFillets = false;
    Pkg().JTmin = 0.5L;
    Generator.SetFootprint("MY-SOT");
    Generator.SetDesc("typed");
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "MY-SOT");
    EXPECT_EQ(Generator.Desc(), "typed");
    EXPECT_EQ(Pkg().JTmin, 0.5L);
    EXPECT_NEAR(Fp().Zmax, 3.65L, cTight);  // 2.3 + 2 x 0.5 + RMS(0.3), to 0.05
}

// ---- Bad input ----

struct TBadInputCase {
    const char* Label;
    std::function<void(TSOT23PackageDefinition&, TSOT23FootprintDefinition&)> Change;
    const char* Error;
};

class SOT23BadInputTest : public SOT23ChainTest, public ::testing::WithParamInterface<TBadInputCase> {};

// Catches input that would divide by zero, index a table out of range or draw a footprint whose
// pads do not match its name being calculated as if it were fine, or refused without naming the
// field.
TEST_P(SOT23BadInputTest, IsRefusedNamingTheField) {
    GetParam().Change(Pkg(), Fp());
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    const std::vector<std::string> Texts = MessageTexts();
    EXPECT_NE(std::find(Texts.begin(), Texts.end(), std::string("Error: ") + GetParam().Error), Texts.end())
        << ::testing::PrintToString(Texts);
    EXPECT_EQ(Messages.ErrorCount(), 1) << ::testing::PrintToString(Texts);
}

using TPkg = TSOT23PackageDefinition;
using TFp = TSOT23FootprintDefinition;

INSTANTIATE_TEST_SUITE_P(
    Cases, SOT23BadInputTest,
    ::testing::Values(
        TBadInputCase{"ZeroRoundOff",
                      [](TPkg& P, TFp& F) {
                          F.CalculateRoundOff = true;
                          P.RoundOff = 0;
                      },
                      "Invalid quantity 0 in field RoundOff: a length above 0 is accepted"},
        TBadInputCase{"NegativeRoundOff",
                      [](TPkg& P, TFp& F) {
                          F.CalculateRoundOff = true;
                          P.RoundOff = -0.05L;
                      },
                      "Invalid quantity -0.05 in field RoundOff: a length above 0 is accepted"},
        TBadInputCase{
            "PitchRoundedToZero",
            [](TPkg& P, TFp&) {
                P.Pitch = 0.02L;
                P.Bmin = 0.01L;
            },
            "Invalid quantity 0.02 in field Pitch: a pitch that rounds to a length above 0 is accepted"},
        TBadInputCase{
            "NegativePitch", [](TPkg& P, TFp&) { P.Pitch = -0.95L; },
            "Invalid quantity -0.95 in field Pitch: a pitch that rounds to a length above 0 is accepted"},
        TBadInputCase{"SevenLeads", [](TPkg& P, TFp&) { P.Nref = 7; },
                      "Invalid quantity 7 in field PinCount: only 3, 4, 5, 6 or 8 is accepted"},
        TBadInputCase{"NoLeads", [](TPkg& P, TFp&) { P.Nref = 0; },
                      "Invalid quantity 0 in field PinCount: only 3, 4, 5, 6 or 8 is accepted"},
        TBadInputCase{
            "UnknownVariant", [](TPkg&, TFp& F) { F.CompSubType = 5; },
            "Invalid quantity 5 in field CompSubType: a variant of 3, 4, 5, 6 or 8 leads is accepted"},
        TBadInputCase{
            "VariantOfAnotherLeadCount",
            [](TPkg& P, TFp& F) {
                P.Nref = 5;
                F.CompSubType = eSOT23_6Leads;
            },
            "Invalid quantity 2 in field CompSubType: a variant of 3, 4, 5, 6 or 8 leads is accepted"},
        TBadInputCase{
            "DensityLevel", [](TPkg& P, TFp&) { P.DensityLevel = 3; },
            "Invalid quantity 3 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted"},
        TBadInputCase{"LengthBeyondCoordinates", [](TPkg& P, TFp&) { P.Dmax = 1e6L; },
                      "Invalid quantity 1000000 in field Dmax: the host cannot place a length so large"},
        TBadInputCase{"BodyWiderThanLeadSpan",
                      [](TPkg& P, TFp&) {
                          P.E1min = 3.9L;
                          P.E1max = 4.0L;
                      },
                      "The pad length Y comes out -0.35, too small to draw (columns Emin, Emax, "
                      "Lmin, Lmax, E1max, A, JTmin, JHmin, F, P, Z, G)"}),
    [](const ::testing::TestParamInfo<TBadInputCase>& Info) { return std::string(Info.param.Label); });

// Catches refused input that still rounds the pitch or overwrites the records or the name, and a
// round-off grid checked although it is not in use.
TEST_F(SOT23ChainTest, RefusedInputLeavesTheRecordsAlone) {
    Fp().CalculateRoundOff = true;
    Pkg().RoundOff = 0;
    Pkg().Pitch = 0.97L;
    Generator.CalculateEverything();
    EXPECT_EQ(Pkg().Pitch, 0.97L);
    EXPECT_EQ(Generator.Footprint(), "SOT23127P600-8N");
    EXPECT_EQ(Fp().Zmax, 8.2L);  // the stored start value, not a result
    Fp().CalculateRoundOff = false;
    Generator.CalculateEverything();
    EXPECT_FALSE(Generator.CalculationRefused());
    EXPECT_NEAR(Pkg().Pitch, 0.95L, cTight);
}

// ---- Texts and pages ----

// Catches a wrong family text or a placeholder name computed rather than fixed.
TEST(SOT23Texts, GeneratorTextsAndPlaceholderName) {
    TFootprintGenerator_SOT23 Generator("SOT23", {}, nullptr, false, eStoreMode_Batch);
    EXPECT_EQ(Generator.GetGeneratorName(), "SOT23");
    EXPECT_EQ(Generator.GetGeneratorDescription(), "Small Outline Transistor");
    EXPECT_EQ(Generator.GetIncludedPackages(), "3-Leads, 5-Leads, 6-Leads");
    EXPECT_EQ(Generator.GetIncludedPackagesAddendum(), "");
    EXPECT_EQ(Generator.Footprint(), "SOT23127P600-8N");
    EXPECT_EQ(Generator.Prefix(), "SOT23");
}

// Catches a page list that shrinks without pages, and an index outside it read past the end.
TEST(SOT23Texts, WithoutPagesElevenEmptyEntries) {
    TFootprintGenerator_SOT23 Generator("SOT23", {}, nullptr, false, eStoreMode_Batch);
    test::ExpectEmptyPageEntries(Generator, 11);
}

// Catches a caption or instruction out of place.
TEST(SOT23Texts, PageCaptionsAndInstructions) {
    const std::vector<std::string> Captions = {"SOT23 Package Overall Dimensions",
                                               "SOT23 Package Pin Dimensions",
                                               "SOT23 Package Heel Spacing",
                                               "SOT23 Package Round Off",
                                               "SOT23 Solder Fillets",
                                               "SOT23 Component Tolerances",
                                               "SOT23 IPC Tolerances",
                                               "SOT23 Footprint Dimensions",
                                               "SOT23 Silkscreen Dimensions",
                                               "SOT23 Courtyard, Assembly and Component Body Information",
                                               "SOT23 Footprint Description"};
    TFootprintGenerator_SOT23 Generator("SOT23", {}, nullptr, true, eStoreMode_Batch);
    ASSERT_EQ(Generator.GetFrameCount(), 11);
    for (int32_t I = 0; I < 11; ++I) EXPECT_EQ(Generator.GetFrameInformation(I).Caption, Captions[I]);
    EXPECT_EQ(Generator.GetFrameInformation(3).Instructions, "Enter round off value.");
    EXPECT_EQ(Generator.GetFrameInformation(5).Instructions, "Enter the required package values.");
    EXPECT_EQ(Generator.GetFrameInformation(10).Instructions,
              "The footprint values can now be inferred from the package dimensions. \n\r"
              "You can review and modify them here.");
    EXPECT_EQ(Generator.Footprint(), "SOT23127P600-8N");
}

// Catches a model parameter misnamed, reordered or taken from the wrong field.
TEST(SOT23Model, ParametersOfTheDefaultPackage) {
    struct TProbe : TFootprintGenerator_SOT23 {
        using TFootprintGenerator_SOT23::GetModelParameters;
        using TFootprintGenerator_SOT23::TFootprintGenerator_SOT23;
    };
    TProbe Probe("SOT23", {}, nullptr, false, eStoreMode_Batch);
    Probe.CalculateEverything();
    EXPECT_EQ(Probe.GetModelParameters(),
              "Width=2.6|Height=1.1|StandoffHeight=0.05|BodyWidth=1.4|bodyLength=3|PinCount=3|"
              "LeadLength=0.45|LeadWidth=0.46|LeadThickness=0.1|Pitch=0.95|PitchE=1.9|AlpahAngle=0");
}

}  // namespace
}  // namespace tessaly
