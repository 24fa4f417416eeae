#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "families/soic/FootprintGenerator_SOIC.h"
#include "families/sop/FootprintGenerator_SOP.h"
#include "support/GeneratorExpectations.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// Rounded results are multiples of their grid; this leaves room for the last bit only.
constexpr long double cTight = 1e-12L;

// Batch mode starts both records from their start values, which are the store defaults.
class SOICChainTest : public ::testing::Test {
protected:
    SOICChainTest() { Generator.SetMessageManager(&Messages); }

    TSOICPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TSOICFootprintDefinition& Fp() { return *Generator.FootprintDef(); }

    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }

    TMessageManager Messages;
    TFootprintGenerator_SOIC Generator{"SOIC", {}, nullptr, false, eStoreMode_Batch};
};

// Catches any step of the chain computed out of order, on the wrong grid or with the wrong
// rounding: the store defaults must give the worked example number for number.
TEST_F(SOICChainTest, StoreDefaultsGiveTheWorkedExample) {
    Generator.CalculateEverything();
    EXPECT_FALSE(Generator.CalculationRefused());

    EXPECT_NEAR(Pkg().CH, 0.66L, cTight);
    EXPECT_NEAR(Pkg().CS, std::sqrt(0.66L * 0.66L + 2 * 0.87L * 0.87L), cTight);
    EXPECT_NEAR(Pkg().CB, 0.2L, cTight);
    EXPECT_NEAR(Pkg().Smin, 7.43L, cTight);
    EXPECT_NEAR(Pkg().Smax, 8.83L, cTight);
    EXPECT_EQ(Pkg().JTmin, 0.35L);
    EXPECT_EQ(Pkg().JHmin, 0.35L);
    EXPECT_EQ(Pkg().JSmin, 0.03L);
    EXPECT_EQ(Pkg().F, 0.1L);
    EXPECT_EQ(Pkg().P, 0.1L);

    EXPECT_NEAR(Fp().Zmax, 11.35L, cTight);
    EXPECT_NEAR(Fp().Gmin, 7.6L, cTight);  // 6.75 raised to the assembly width
    EXPECT_TRUE(Fp().OverlongPadsTrimmed);
    EXPECT_NEAR(Fp().Xmax, 0.6L, cTight);
    EXPECT_NEAR(Fp().Yref, 1.9L, cTight);
    EXPECT_NEAR(Fp().Cref, 9.5L, cTight);
    EXPECT_NEAR(Fp().R1ref, 6.8L, cTight);
    EXPECT_NEAR(Fp().R2ref, 10.5L, cTight);
    EXPECT_NEAR(Fp().CYExcess, 0.25L, cTight);
    EXPECT_NEAR(Fp().V1ref, 11.85L, cTight);
    EXPECT_NEAR(Fp().V2ref, 11.0L, cTight);
    EXPECT_NEAR(Fp().Aref, 7.6L, cTight);
    EXPECT_NEAR(Fp().Bref, 10.5L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyWidth, 7.6L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyLength, 10.5L, cTight);
    EXPECT_EQ(Fp().E2tref, 0);
    EXPECT_EQ(Fp().D2tref, 0);

    EXPECT_EQ(Generator.Footprint(), "SOIC127P1030X265-16N");
    EXPECT_EQ(Generator.Desc(), "SOIC, 16-Leads, Body 10.30x7.50mm, Pitch 1.27mm, IPC Medium Density");
    // Reported once, although the G step runs twice.
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Warning: Pads are trimmed to prevent from extending under body"});
    EXPECT_EQ(Messages.GetMessageItem(0)->MessageID(), 14);
}

// Catches a chain that changes its results when run again on its own output.
TEST_F(SOICChainTest, RunningTheChainTwiceChangesNothing) {
    Generator.CalculateEverything();
    const std::string First = Pkg().AsString() + Fp().AsString() + Generator.Footprint() + Generator.Desc();
    Generator.CalculateEverything();
    EXPECT_EQ(Pkg().AsString() + Fp().AsString() + Generator.Footprint() + Generator.Desc(), First);
}

// ---- Density levels ----

struct TLevelCase {
    int32_t Level;
    long double Toe, Heel, Side, CYExcess, Zmax, Xmax, Yref, V1ref, V2ref;
    const char* Name;
    const char* DensityName;
};

class SOICLevelTest : public SOICChainTest, public ::testing::WithParamInterface<TLevelCase> {};

// Catches a level taking another level's fillet goals, courtyard excess or letter.
TEST_P(SOICLevelTest, LevelGivesItsGoalsExcessAndLetter) {
    const TLevelCase& Case = GetParam();
    Pkg().DensityLevel = Case.Level;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_EQ(Pkg().JTmin, Case.Toe);
    EXPECT_EQ(Pkg().JHmin, Case.Heel);
    EXPECT_EQ(Pkg().JSmin, Case.Side);
    EXPECT_NEAR(Fp().CYExcess, Case.CYExcess, cTight);
    EXPECT_NEAR(Fp().Zmax, Case.Zmax, cTight);
    EXPECT_NEAR(Fp().Gmin, 7.6L, cTight);
    EXPECT_NEAR(Fp().Xmax, Case.Xmax, cTight);
    EXPECT_NEAR(Fp().Yref, Case.Yref, cTight);
    EXPECT_NEAR(Fp().Cref, Case.Yref + 7.6L, cTight);
    EXPECT_NEAR(Fp().V1ref, Case.V1ref, cTight);
    EXPECT_NEAR(Fp().V2ref, Case.V2ref, cTight);
    EXPECT_EQ(Generator.Footprint(), Case.Name);
    EXPECT_EQ(Generator.Desc(),
              std::string("SOIC, 16-Leads, Body 10.30x7.50mm, Pitch 1.27mm, ") + Case.DensityName);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, SOICLevelTest,
    ::testing::Values(TLevelCase{0, 0.55L, 0.45L, 0.05L, 0.5L, 11.75L, 0.65L, 2.1L, 12.75L, 11.5L,
                                 "SOIC127P1030X265-16M", "IPC Low Density"},
                      TLevelCase{1, 0.35L, 0.35L, 0.03L, 0.25L, 11.35L, 0.6L, 1.9L, 11.85L, 11.0L,
                                 "SOIC127P1030X265-16N", "IPC Medium Density"},
                      TLevelCase{2, 0.15L, 0.25L, 0.01L, 0.1L, 10.95L, 0.55L, 1.7L, 11.15L, 10.7L,
                                 "SOIC127P1030X265-16L", "IPC High Density"}));

// ---- Thermal pad, given values and switches ----

// Catches a thermal land that is not trimmed to G - 0.6, or trimmed without the flag, and a name
// or description that forgets the thermal pad.
TEST_F(SOICChainTest, WideThermalPadIsTrimmedToTheInnerSpan) {
    Pkg().ThermalPadExists = true;
    Pkg().E2min = 7.3L;
    Pkg().E2max = 7.5L;
    Pkg().D2min = 7.8L;
    Pkg().D2max = 8.0L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().E2tref, 7.0L, cTight);
    EXPECT_TRUE(Fp().PeripheralPadTrimmed);
    EXPECT_NEAR(Fp().D2tref, 8.0L, cTight);
    EXPECT_EQ(Generator.Footprint(), "SOIC127P1030X265_HS-17N");
    EXPECT_EQ(Generator.Desc(),
              "SOIC, 16-Leads, Body 10.30x7.50mm, Pitch 1.27mm, Thermal Pad 8.00x7.00mm, IPC Medium Density");
}

// Catches a narrow thermal land rounded to the nearest 0.01 instead of up, or marked as trimmed.
TEST_F(SOICChainTest, NarrowThermalPadIsRoundedUp) {
    Pkg().ThermalPadExists = true;
    Pkg().E2max = 4.003L;
    Pkg().D2max = 5.0L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().E2tref, 4.01L, cTight);
    EXPECT_NEAR(Fp().D2tref, 5.0L, cTight);
    EXPECT_FALSE(Fp().PeripheralPadTrimmed);
}

// Catches given land values that the chain overwrites, and tolerances or heel spacing recomputed
// although the lands that use them were given.
TEST_F(SOICChainTest, GivenLandValuesAreKept) {
    Pkg().CH = 0.5L;
    Pkg().CS = 0.9L;
    Pkg().Smin = 1.0L;
    Pkg().Smax = 2.0L;
    Fp().ZmaxGiven = Fp().GminGiven = Fp().YrefGiven = true;
    Fp().Zmax = 10.0L;
    Fp().Gmin = 6.0L;
    Fp().Yref = 2.0L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().Zmax, 10.0L);
    EXPECT_EQ(Fp().Gmin, 6.0L);
    EXPECT_EQ(Fp().Yref, 2.0L);
    EXPECT_EQ(Fp().Cref, 8.0L);
    EXPECT_EQ(Pkg().CH, 0.5L);
    EXPECT_EQ(Pkg().CS, 0.9L);
    EXPECT_EQ(Pkg().Smin, 1.0L);
    EXPECT_EQ(Pkg().Smax, 2.0L);
    EXPECT_NEAR(Fp().Xmax, 0.6L, cTight);  // not given: computed
}

// Catches Z and G tied to the footprint switch, or X, Y and C computed without it.
TEST_F(SOICChainTest, FootprintSwitchOffStillComputesZAndG) {
    Fp().CalculateFootprint = false;
    Fp().Zmax = Fp().Gmin = Fp().Xmax = Fp().Yref = Fp().Cref = 1.0L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().Zmax, 11.35L, cTight);
    EXPECT_NEAR(Fp().Gmin, 7.6L, cTight);
    EXPECT_EQ(Fp().Xmax, 1.0L);
    EXPECT_EQ(Fp().Yref, 1.0L);
    EXPECT_EQ(Fp().Cref, 1.0L);
}

// Catches the silkscreen length rounded on one grid for every pitch.
TEST_F(SOICChainTest, FinePitchRoundsTheSilkscreenLengthToTheFinerGrid) {
    Pkg().Dmax = 10.47L;
    Pkg().Pitch = 0.59L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().R2ref, 10.45L, cTight);
    Pkg().Pitch = 0.6L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().R2ref, 10.5L, cTight);
}

// ---- Bad input ----

struct TBadInputCase {
    const char* Label;
    std::function<void(TSOICPackageDefinition&)> Change;
    const char* Error;
};

class SOICBadInputTest : public SOICChainTest, public ::testing::WithParamInterface<TBadInputCase> {};

// Catches input that would divide by zero, index a table out of range, draw nothing sensible or
// loop for ever being calculated as if it were fine, or refused without saying which field.
TEST_P(SOICBadInputTest, IsRefusedNamingTheField) {
    GetParam().Change(Pkg());
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    const std::vector<std::string> Texts = MessageTexts();
    EXPECT_NE(std::find(Texts.begin(), Texts.end(), std::string("Error: ") + GetParam().Error), Texts.end())
        << ::testing::PrintToString(Texts);
    EXPECT_EQ(Messages.ErrorCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SOICBadInputTest,
    ::testing::Values(
        TBadInputCase{"ZeroPitch", [](TSOICPackageDefinition& P) { P.Pitch = 0; },
                      "Invalid quantity 0 in field Pitch: a length above 0 is accepted"},
        TBadInputCase{"NegativePitch", [](TSOICPackageDefinition& P) { P.Pitch = -1.27L; },
                      "Invalid quantity -1.27 in field Pitch: a length above 0 is accepted"},
        TBadInputCase{"NoPins", [](TSOICPackageDefinition& P) { P.Nref = 0; },
                      "Invalid quantity 0 in field PinCount: a whole number from 1 to 1000 is accepted"},
        TBadInputCase{"NegativePins", [](TSOICPackageDefinition& P) { P.Nref = -4; },
                      "Invalid quantity -4 in field PinCount: a whole number from 1 to 1000 is accepted"},
        TBadInputCase{"TooManyPins", [](TSOICPackageDefinition& P) { P.Nref = cMaxSOICPinCount + 2; },
                      "Invalid quantity 1002 in field PinCount: a whole number from 1 to 1000 is accepted"},
        TBadInputCase{
            "DensityLevel", [](TSOICPackageDefinition& P) { P.DensityLevel = 3; },
            "Invalid quantity 3 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted"},
        TBadInputCase{"LengthBeyondCoordinates", [](TSOICPackageDefinition& P) { P.Hmax = 1e6L; },
                      "Invalid quantity 1000000 in field Hmax: the host cannot place a length so large"},
        TBadInputCase{"BodyWiderThanLeadSpan",
                      [](TSOICPackageDefinition& P) {
                          P.Emin = 11.9L;
                          P.Emax = 12.0L;
                      },
                      "The pad length Y comes out -0.35, too small to draw (columns Hmin, Hmax, "
                      "Lmin, Lmax, Emax, A, JTmin, JHmin, F, P, Z, G)"}),
    [](const ::testing::TestParamInfo<TBadInputCase>& Info) { return std::string(Info.param.Label); });

// Catches refused input that still overwrites the records or the name.
TEST_F(SOICChainTest, RefusedInputLeavesTheRecordsAlone) {
    Pkg().Pitch = 0;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "SOIC127P600-8N");
    EXPECT_EQ(Fp().Zmax, 11.4L);  // the stored start value, not a result
    Pkg().Pitch = 1.27L;
    Generator.CalculateEverything();
    EXPECT_FALSE(Generator.CalculationRefused());
}

// ---- SOP ----

struct TSOPCase {
    long double Pitch, Amax;
    int32_t Level;
    long double Toe, Heel, Side;
    const char* Name;
};

class SOPChainTest : public ::testing::TestWithParam<TSOPCase> {
protected:
    SOPChainTest() {
        // A 20-lead thin small-outline body, 6.4 mm lead span.
        auto& P = *Generator.PackageDef();
        P.Hmin = 6.2L;
        P.Hmax = 6.6L;
        P.Emin = 4.3L;
        P.Emax = 4.5L;
        P.Dmin = 6.4L;
        P.Dmax = 6.6L;
        P.Lmin = 0.45L;
        P.Lmax = 0.75L;
        P.Bmin = 0.19L;
        P.Bmax = 0.3L;
        P.Nref = 20;
        Generator.SetMessageManager(&Messages);
    }
    TMessageManager Messages;
    TFootprintGenerator_SOP Generator{"SOP", {}, nullptr, false, eStoreMode_Batch};
};

// Catches the fine-pitch boundary on the wrong side of 0.625, the wrong table for a level, and a
// prefix that does not follow pitch and height.
TEST_P(SOPChainTest, PitchAndHeightChooseGoalsAndPrefix) {
    const TSOPCase& Case = GetParam();
    auto& P = *Generator.PackageDef();
    P.Pitch = Case.Pitch;
    P.Amax = Case.Amax;
    P.DensityLevel = Case.Level;
    Generator.CalculateEverything();
    EXPECT_FALSE(Generator.CalculationRefused());
    EXPECT_EQ(Messages.ErrorCount(), 0);
    EXPECT_EQ(P.JTmin, Case.Toe);
    EXPECT_EQ(P.JHmin, Case.Heel);
    EXPECT_EQ(P.JSmin, Case.Side);
    EXPECT_EQ(Generator.Footprint(), Case.Name);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, SOPChainTest,
    ::testing::Values(TSOPCase{0.65L, 1.2L, 1, 0.35L, 0.35L, 0.03L, "TSOP65P640X120-20N"},
                      TSOPCase{0.5L, 1.2L, 1, 0.35L, 0.35L, -0.02L, "TSSOP50P640X120-20N"},
                      // exactly 0.625 is fine pitch; 62.5 rounds to the even 62
                      TSOPCase{0.625L, 2.0L, 1, 0.35L, 0.35L, -0.02L, "SSOP62P640X200-20N"},
                      TSOPCase{0.6251L, 2.0L, 1, 0.35L, 0.35L, 0.03L, "SOP63P640X200-20N"},
                      TSOPCase{0.5L, 1.6001L, 0, 0.55L, 0.45L, 0.01L, "TSSOP50P640X160-20M"},
                      TSOPCase{0.5L, 1.6002L, 2, 0.15L, 0.25L, -0.04L, "SSOP50P640X160-20L"}));

// Catches the SOP family starting from anything but the SOIC package defaults.
TEST(SOPDefaults, StoreDefaultsGiveTheSOPName) {
    TFootprintGenerator_SOP Generator("SOP", {}, nullptr, false, eStoreMode_Batch);
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "SOP127P1030X265-16N");
    EXPECT_EQ(Generator.Desc(), "SOP, 16-Leads, Body 10.30x7.50mm, Pitch 1.27mm, IPC Medium Density");
}

// Catches the prefix tied to the fillet switch: with the switch off the goals stay as they are,
// but the name still follows pitch and height.
TEST(SOPDefaults, FilletSwitchOffKeepsGoalsButNotThePrefix) {
    TFootprintGenerator_SOP Generator("SOP", {}, nullptr, false, eStoreMode_Batch);
    auto& P = *Generator.PackageDef();
    Generator.FootprintDef()->CalculateFootprintValuesFromFillets = false;
    P.JTmin = 0.4L;
    P.JHmin = 0.3L;
    P.JSmin = 0.02L;
    P.Pitch = 0.5L;
    P.Amax = 1.0L;
    EXPECT_TRUE(Generator.GetState_FilletValues(1));
    EXPECT_EQ(P.JTmin, 0.4L);
    EXPECT_EQ(P.JSmin, 0.02L);
    EXPECT_EQ(Generator.Prefix(), "TSSOP");
}

// ---- Texts and pages ----

// Catches a wrong family text, a placeholder name computed rather than fixed, and the SOP texts
// falling back to SOIC's.
TEST(SOICTexts, GeneratorTextsAndPlaceholderNames) {
    TFootprintGenerator_SOIC Soic("SOIC", {}, nullptr, false, eStoreMode_Batch);
    EXPECT_EQ(Soic.GetGeneratorName(), "SOIC");
    EXPECT_EQ(Soic.GetGeneratorDescription(),
              "Small Outline Integrated Package, 1.27mm Pitch - Gullwing Leads");
    EXPECT_EQ(Soic.GetIncludedPackages(), "SOIC, SOIC Exposed Pad");
    EXPECT_EQ(Soic.GetIncludedPackagesAddendum(), "");
    EXPECT_EQ(Soic.Footprint(), "SOIC127P600-8N");
    EXPECT_EQ(Soic.Prefix(), "SOIC");
    EXPECT_EQ(Soic.PadShape(), host::eRounded);

    TFootprintGenerator_SOP Sop("SOP", {}, nullptr, false, eStoreMode_Batch);
    EXPECT_EQ(Sop.GetGeneratorName(), "SOP/TSOP");
    EXPECT_EQ(Sop.GetGeneratorDescription(), "Small Outline Package - Gullwing Leads");
    EXPECT_EQ(Sop.GetIncludedPackages(), "SOP, TSOP, TSSOP");
    EXPECT_EQ(Sop.GetIncludedPackagesAddendum(), ", including those packages with exposed pads");
    EXPECT_EQ(Sop.Footprint(), "SOP127P600-8N");
    EXPECT_EQ(Sop.Prefix(), "SOP");
}

// Catches a page list that shrinks without pages, and an index outside it read past the end.
TEST(SOICTexts, WithoutPagesTenEmptyEntries) {
    TFootprintGenerator_SOIC Generator("SOIC", {}, nullptr, false, eStoreMode_Batch);
    test::ExpectEmptyPageEntries(Generator, 10);
}

// Catches a caption or instruction out of place, and SOP pages that keep SOIC captions.
TEST(SOICTexts, PageCaptionsAndInstructions) {
    const std::vector<std::string> Suffixes = {"Package Dimensions",
                                               "Package Thermal Pad Dimensions",
                                               "Package Heel Spacing",
                                               "Solder Fillets",
                                               "Component Tolerances",
                                               "IPC Tolerances",
                                               "Footprint Dimensions",
                                               "Silkscreen Dimensions",
                                               "Courtyard, Assembly and Component Body Information",
                                               "Footprint Description"};
    TFootprintGenerator_SOIC Soic("SOIC", {}, nullptr, true, eStoreMode_Batch);
    TFootprintGenerator_SOP Sop("SOP", {}, nullptr, true, eStoreMode_Batch);
    ASSERT_EQ(Soic.GetFrameCount(), 10);
    ASSERT_EQ(Sop.GetFrameCount(), 10);
    for (int32_t I = 0; I < 10; ++I) {
        EXPECT_EQ(Soic.GetFrameInformation(I).Caption, "SOIC " + Suffixes[I]);
        EXPECT_EQ(Sop.GetFrameInformation(I).Caption, "SOP/TSOP " + Suffixes[I]);
        EXPECT_EQ(Sop.GetFrameInformation(I).Instructions, Soic.GetFrameInformation(I).Instructions);
    }
    EXPECT_EQ(Soic.GetFrameInformation(0).Instructions, "Enter the required package values.");
    EXPECT_EQ(Soic.GetFrameInformation(5).Instructions, "Enter the required tolerance values.");
    EXPECT_EQ(Soic.GetFrameInformation(6).Instructions,
              "The footprint dimensions can now be inferred from the package dimensions. \n\r"
              "You can review and modify them here.");
    EXPECT_EQ(Soic.GetFrameInformation(8).Instructions,
              "The mechanical dimensions can now be inferred from the package dimensions. \n\r"
              "You can review and modify them here.");
}

// Catches a model parameter misnamed, reordered or taken from the wrong field.
TEST_F(SOICChainTest, ModelParametersOfTheDefaultPackage) {
    struct TProbe : TFootprintGenerator_SOIC {
        using TFootprintGenerator_SOIC::GetModelParameters;
        using TFootprintGenerator_SOIC::TFootprintGenerator_SOIC;
    };
    TProbe Probe("SOIC", {}, nullptr, false, eStoreMode_Batch);
    Probe.CalculateEverything();
    EXPECT_EQ(Probe.GetModelParameters(),
              "Width=10.3|Height=2.65|StandoffHeight=0.1|BodyWidth=7.6|bodyLength=10.5|PinCount=16|"
              "LeadLength=0.835|LeadWidth=0.41|LeadThickness=0.1|Pitch=1.27|AlpahAngle=0");
}

}  // namespace
}  // namespace tessaly
