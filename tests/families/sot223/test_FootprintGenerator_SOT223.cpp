#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "families/sot223/FootprintGenerator_SOT223.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// Rounded results are multiples of their grid; this leaves room for the last bit only.
constexpr long double cTight = 1e-12L;

// Batch mode starts both records from their start values, which are the store defaults.
class SOT223ChainTest : public ::testing::Test {
protected:
    SOT223ChainTest() { Generator.SetMessageManager(&Messages); }

    TSOT223PackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TSOT223FootprintDefinition& Fp() { return *Generator.FootprintDef(); }

    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }

    TMessageManager Messages;
    TFootprintGenerator_SOT223 Generator{"SOT223", {}, nullptr, false, eStoreMode_Batch};
};

constexpr const char* cTrimWarning = "Warning: Pads are trimmed to prevent from extending under body";

// Catches any step computed out of order, on the wrong grid or with the wrong rounding: the store
// defaults must give the worked example number for number.
TEST_F(SOT223ChainTest, StoreDefaultsGiveTheWorkedExample) {
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());

    EXPECT_NEAR(Pkg().CE, 0.6L, cTight);
    EXPECT_NEAR(Pkg().CS, std::sqrt(0.68L), cTight);
    EXPECT_NEAR(Pkg().CB, 0.28L, cTight);
    EXPECT_NEAR(Pkg().CB2, 0.28L, cTight);
    EXPECT_NEAR(Pkg().Smin, 4.1L, cTight);
    EXPECT_NEAR(Pkg().Smax, 4.1L + std::sqrt(0.68L), cTight);  // not rounded
    EXPECT_EQ(Pkg().JTmin, 0.35L);
    EXPECT_EQ(Pkg().JHmin, 0.35L);
    EXPECT_EQ(Pkg().JSmin, 0.03L);
    EXPECT_EQ(Pkg().JS2min, 0);

    EXPECT_NEAR(Fp().Zmax, 8.0L, cTight);
    EXPECT_NEAR(Fp().Gmin, 3.7L, cTight);  // 3.4 raised to the assembly width
    EXPECT_TRUE(Fp().OverlongPadsTrimmed);
    EXPECT_NEAR(Fp().Xmax, 1.0L, cTight);
    EXPECT_NEAR(Fp().X2max, 3.25L, cTight);
    EXPECT_NEAR(Fp().Yref, 2.15L, cTight);
    EXPECT_NEAR(Fp().Cref, 5.85L, cTight);
    EXPECT_NEAR(Fp().R1ref, 3.1L, cTight);
    EXPECT_NEAR(Fp().R2ref, 6.7L, cTight);
    EXPECT_NEAR(Fp().Aref, 3.7L, cTight);
    EXPECT_NEAR(Fp().Bref, 6.7L, cTight);
    EXPECT_NEAR(Fp().CYExcess, 0.25L, cTight);
    EXPECT_NEAR(Fp().V1ref, 8.5L, cTight);
    EXPECT_NEAR(Fp().V2ref, 7.2L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyWidth, 3.7L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyLength, 6.7L, cTight);
    EXPECT_EQ(Fp().DensityLevel, "N");
    EXPECT_TRUE(Generator.SilkscreenEnabled());

    EXPECT_EQ(Generator.Footprint(), "SOT230P700X180-4N");
    EXPECT_EQ(Generator.Desc(), "SOT223, 4-Leads, Body 6.50x7.00mm (avg), Pitch 2.30mm, IPC Medium Density");
    // Reported once, although the G step runs twice.
    ASSERT_EQ(MessageTexts(), std::vector<std::string>{cTrimWarning});
    EXPECT_EQ(Messages.GetMessageItem(0)->MessageID(), 14);
}

// Catches a chain that changes its results when run again on its own output.
TEST_F(SOT223ChainTest, RunningTheChainTwiceChangesNothing) {
    Generator.CalculateEverything();
    const TSOT223FootprintDefinition First = Fp();
    Generator.CalculateEverything();
    for (auto Field : {&TSOT223FootprintDefinition::Zmax, &TSOT223FootprintDefinition::Gmin,
                       &TSOT223FootprintDefinition::Xmax, &TSOT223FootprintDefinition::X2max,
                       &TSOT223FootprintDefinition::Yref, &TSOT223FootprintDefinition::Cref})
        EXPECT_EQ(Fp().*Field, First.*Field);
    EXPECT_EQ(Fp().V1ref, First.V1ref);
    EXPECT_EQ(Fp().Footprint, First.Footprint);
    EXPECT_EQ(Fp().Description, First.Description);
}

// ---- Density levels ----

struct TLevelCase {
    int32_t Level;
    long double Toe, Heel, Side, CYExcess, Zmax, Xmax, X2max, Yref, V1ref, V2ref;
    const char* Name;
    const char* DensityName;
};

class SOT223LevelTest : public SOT223ChainTest, public ::testing::WithParamInterface<TLevelCase> {};

// Catches a level taking another level's fillet goals, courtyard excess or letter.
TEST_P(SOT223LevelTest, LevelGivesItsGoalsExcessAndLetter) {
    const TLevelCase& Case = GetParam();
    Pkg().DensityLevel = Case.Level;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_EQ(Pkg().JTmin, Case.Toe);
    EXPECT_EQ(Pkg().JHmin, Case.Heel);
    EXPECT_EQ(Pkg().JSmin, Case.Side);
    EXPECT_NEAR(Fp().CYExcess, Case.CYExcess, cTight);
    EXPECT_NEAR(Fp().Zmax, Case.Zmax, cTight);
    EXPECT_NEAR(Fp().Gmin, 3.7L, cTight);  // every level's G lies under the body
    EXPECT_NEAR(Fp().Xmax, Case.Xmax, cTight);
    EXPECT_NEAR(Fp().X2max, Case.X2max, cTight);
    EXPECT_NEAR(Fp().Yref, Case.Yref, cTight);
    EXPECT_NEAR(Fp().Cref, Case.Yref + 3.7L, cTight);
    EXPECT_NEAR(Fp().V1ref, Case.V1ref, cTight);
    EXPECT_NEAR(Fp().V2ref, Case.V2ref, cTight);
    EXPECT_EQ(Generator.Footprint(), Case.Name);
    EXPECT_EQ(Generator.Desc(),
              std::string("SOT223, 4-Leads, Body 6.50x7.00mm (avg), Pitch 2.30mm, ") + Case.DensityName);
}

INSTANTIATE_TEST_SUITE_P(Levels, SOT223LevelTest,
                         ::testing::Values(TLevelCase{0, 0.55L, 0.45L, 0.05L, 0.5L, 8.4L, 1.0L, 3.3L, 2.35L,
                                                      9.4L, 7.7L, "SOT230P700X180-4M", "IPC Low Density"},
                                           TLevelCase{1, 0.35L, 0.35L, 0.03L, 0.25L, 8.0L, 1.0L, 3.25L, 2.15L,
                                                      8.5L, 7.2L, "SOT230P700X180-4N", "IPC Medium Density"},
                                           TLevelCase{2, 0.15L, 0.25L, 0.01L, 0.1L, 7.6L, 0.9L, 3.25L, 1.95L,
                                                      7.8L, 6.9L, "SOT230P700X180-4L", "IPC High Density"}),
                         [](const ::testing::TestParamInfo<TLevelCase>& Info) {
                             return "Level" + std::to_string(Info.param.Level);
                         });

// ---- Switches, given values and the tab's side goal ----

// Catches the pad-size switch also stopping the span steps, or not stopping the pad steps.
TEST_F(SOT223ChainTest, WithoutFootprintCalculationOnlyTheSpansFollowThePackage) {
    Fp().CalculateFootprint = false;
    Pkg().Emin = 7.0L;  // Z: 7.0 + 0.7 + RMS(0.3) = 8.03 -> 8.05
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().Zmax, 8.05L, cTight);
    EXPECT_NEAR(Fp().Gmin, 3.7L, cTight);
    // The start values of the pattern stay.
    EXPECT_EQ(Fp().Xmax, 1.0L);
    EXPECT_EQ(Fp().X2max, 3.3L);
    EXPECT_EQ(Fp().Yref, 2.4L);
    EXPECT_EQ(Fp().Cref, 5.8L);
}

// Catches the tab's own side goal ignored, or 0 not falling back to the leads' goal.
TEST_F(SOT223ChainTest, TabSideGoalZeroMeansTheLeadsGoal) {
    struct TCase {
        long double JS2min, X2max;
    };
    // b2 2.9 + 2 * goal + RMS(0.28) = 3.2137 + 2 * goal, to 0.05.
    for (const TCase& Case : {TCase{0, 3.25L}, TCase{0.03L, 3.25L}, TCase{0.1L, 3.4L}}) {
        Pkg().JS2min = Case.JS2min;
        Generator.CalculateEverything();
        EXPECT_NEAR(Fp().X2max, Case.X2max, cTight) << "JS2min " << static_cast<double>(Case.JS2min);
        EXPECT_NEAR(Fp().Xmax, 1.0L, cTight);  // the leads keep theirs
    }
}

// Catches a given G that is still raised to the body or lets the heel spacings be recalculated.
TEST_F(SOT223ChainTest, GivenInnerSpanStaysAndStopsTheHeelSpacings) {
    Fp().GminGiven = true;
    Fp().Gmin = 3.0L;
    Pkg().Smin = 1.0L;
    Pkg().Smax = 2.0L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().Gmin, 3.0L);
    EXPECT_FALSE(Fp().OverlongPadsTrimmed);
    EXPECT_EQ(Pkg().Smin, 1.0L);
    EXPECT_EQ(Pkg().Smax, 2.0L);
    EXPECT_NEAR(Fp().Yref, 2.5L, cTight);  // (8.0 - 3.0) / 2
    EXPECT_NEAR(Fp().Cref, 5.5L, cTight);
    EXPECT_NEAR(Fp().R1ref, 2.4L, cTight);
    EXPECT_TRUE(MessageTexts().empty());
}

// Catches the body size taken from the package when the assembly outline is given.
TEST_F(SOT223ChainTest, GivenAssemblyOutlineIsTheBodySize) {
    Fp().AssemblyGiven = true;
    Fp().Aref = 3.0L;
    Fp().Bref = 6.0L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().ComponentBodyWidth, 3.0L);
    EXPECT_EQ(Fp().ComponentBodyLength, 6.0L);
    EXPECT_NEAR(Fp().Gmin, 3.4L, cTight);  // only raised to a narrower body: not at all
    EXPECT_FALSE(Fp().OverlongPadsTrimmed);
}

// Catches the name switch ignored, and the silkscreen left off although the family always draws it.
TEST_F(SOT223ChainTest, NameSwitchOffKeepsTheNameAndSilkscreenComesBack) {
    Fp().CalculateFootprintNameAndDescription = false;
    Generator.SetSilkscreenEnabled(false);
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "SOT223127P600-8N");
    EXPECT_TRUE(Generator.SilkscreenEnabled());
}

// Catches the name's hundredths rounded away from zero where they must go to the even neighbour.
TEST_F(SOT223ChainTest, NameRoundsHalfHundredthsToEven) {
    // Binary-exact halves, so that the tie rule decides.
    Pkg().Pitch = 1.125L;  // 112.5 -> 112
    Pkg().Emin = 6.25L;    // mean 6.375 -> 637.5 -> 638
    Pkg().Emax = 6.5L;
    Pkg().Amax = 1.625L;  // 162.5 -> 162
    Pkg().PinCount = 6;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "SOT112P638X162-6N");
    EXPECT_EQ(Generator.Desc(), "SOT223, 6-Leads, Body 6.50x6.38mm (avg), Pitch 1.13mm, IPC Medium Density");
}

// ---- Refused input ----

struct TRefusalCase {
    const char* What;
    void (*Spoil)(TSOT223PackageDefinition&);
    const char* Message;
};

class SOT223RefusalTest : public SOT223ChainTest, public ::testing::WithParamInterface<TRefusalCase> {};

// Catches input that would loop for long, stack every pad on one spot, index the fillet table out of
// range, overflow host coordinates or draw negative pads being calculated all the same.
TEST_P(SOT223RefusalTest, RefusedInputLeavesThePatternAlone) {
    const TRefusalCase& Case = GetParam();
    Case.Spoil(Pkg());
    const long double ZBefore = Fp().Zmax;
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused()) << Case.What;
    ASSERT_GE(Messages.ErrorCount(), 1);
    const TMessageItem& Last = *Messages.GetMessageItem(Messages.MessageItemCount() - 1);
    EXPECT_EQ(Last.MessageStr(), Case.Message);
    EXPECT_EQ(Last.MessageID(), 0);
    // Package values are refused before the chain touches the pattern.
    if (std::string(Case.Message).find(" X ") == std::string::npos) {
        EXPECT_EQ(Fp().Zmax, ZBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, SOT223RefusalTest,
    ::testing::Values(
        TRefusalCase{
            "NoPins", [](TSOT223PackageDefinition& P) { P.PinCount = 0; },
            "Error: Invalid quantity 0 in field PinCount: a whole number from 1 to 1000 is accepted"},
        TRefusalCase{
            "TooManyPins", [](TSOT223PackageDefinition& P) { P.PinCount = 1001; },
            "Error: Invalid quantity 1001 in field PinCount: a whole number from 1 to 1000 is accepted"},
        TRefusalCase{"ZeroPitch", [](TSOT223PackageDefinition& P) { P.Pitch = 0; },
                     "Error: Invalid quantity 0 in field Pitch: a length above 0 is accepted"},
        TRefusalCase{
            "DensityLevelOutOfRange", [](TSOT223PackageDefinition& P) { P.DensityLevel = 3; },
            "Error: Invalid quantity 3 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted"},
        TRefusalCase{
            "SpanBeyondHostCoordinates", [](TSOT223PackageDefinition& P) { P.Emax = 1e7L; },
            "Error: Invalid quantity 10000000 in field Emax: the host cannot place a length so large"},
        TRefusalCase{
            "TabGoalNotANumber",
            [](TSOT223PackageDefinition& P) { P.JS2min = std::numeric_limits<long double>::quiet_NaN(); },
            "Error: Invalid quantity NAN in field JS2min: the host cannot place a length so large"},
        TRefusalCase{
            "NegativeLeadWidth",
            [](TSOT223PackageDefinition& P) {
                P.Bmin = -2.0L;
                P.Bmax = -1.9L;
            },
            "Error: The pad width X comes out -1.8, too small to draw (columns Bmin, Bmax, JSmin, F, P)"}),
    [](const ::testing::TestParamInfo<TRefusalCase>& Info) { return std::string(Info.param.What); });

// ---- Texts and pages ----

// Catches a generator made without pages that reports fewer pages or texts for absent pages, page
// indices outside the list answered from beyond it, and a wrong placeholder name.
TEST(SOT223GeneratorTest, PagesTextsAndPlaceholderName) {
    TFootprintGenerator_SOT223 Batch("SOT223", {}, nullptr, false, eStoreMode_Batch);
    EXPECT_EQ(Batch.GetGeneratorName(), "SOT223");
    EXPECT_EQ(Batch.GetGeneratorDescription(), "Small Outline Transistor");
    EXPECT_EQ(Batch.GetIncludedPackages(), "SOT223");
    EXPECT_EQ(Batch.Footprint(), "SOT223127P600-8N");
    ASSERT_EQ(Batch.GetFrameCount(), 10);
    for (int32_t I = 0; I < 10; ++I) {
        const TFrameInfo Info = Batch.GetFrameInformation(I);
        EXPECT_EQ(Info.Frame, nullptr);
        EXPECT_TRUE(Info.Caption.empty());
    }

    TFootprintGenerator_SOT223 Wizard("SOT223", {}, nullptr, true, eStoreMode_Batch);
    EXPECT_EQ(Wizard.Footprint(), "SOT223127P600-8N");
    EXPECT_EQ(Wizard.GetFrameInformation(0).Caption, "SOT223 Package Overall Dimensions");
    EXPECT_EQ(Wizard.GetFrameInformation(4).Instructions, "Enter the required package values.");
    EXPECT_EQ(Wizard.GetFrameInformation(8).Caption,
              "SOT223 Courtyard, Assembly and Component Body Information");
    EXPECT_EQ(Wizard.GetFrameInformation(9).Instructions,
              "The footprint values can now be inferred from the package dimensions. \n\r"
              "You can review and modify them here.");
    for (int32_t Index : {-1, 10}) {
        const TFrameInfo Info = Wizard.GetFrameInformation(Index);
        EXPECT_EQ(Info.Frame, nullptr);
        EXPECT_TRUE(Info.Caption.empty() && Info.Instructions.empty());
    }
}

// A test double that shows the protected parameter string.
class TModelParametersProbe : public TFootprintGenerator_SOT223 {
public:
    using TFootprintGenerator_SOT223::GetModelParameters;
    using TFootprintGenerator_SOT223::TFootprintGenerator_SOT223;
};

// Catches a parameter missing, misnamed (the modeler expects "bodyLength") or out of order.
TEST(SOT223GeneratorTest, ModelParametersOfTheDefaultPackage) {
    TModelParametersProbe Generator("SOT223", {}, nullptr, false, eStoreMode_Batch);
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.GetModelParameters(),
              "Height=1.8|StandoffHeight=0.02|BodyWidth=3.7|bodyLength=6.7|LeadSpan=7|LeadWidth=0.74|"
              "LeadLength=1.1|LeadThickness=0.2|TabWidth=3.04|Pitch=2.3|PinCount=4");
}

}  // namespace
}  // namespace tessaly
