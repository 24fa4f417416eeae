#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "families/qfn/FootprintGenerator_QFN.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

// Rounded results are multiples of their grid; this leaves room for the last bit only.
constexpr long double cTight = 1e-12L;

// Batch mode starts both records from their start values, which are the store defaults: the package
// of the worked example.
class QFNChainTest : public ::testing::Test {
protected:
    QFNChainTest() { Generator.SetMessageManager(&Messages); }

    TQFNPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TQFNFootprintDefinition& Fp() { return *Generator.FootprintDef(); }

    // The pin counts as the pages and the batch set them, in both records.
    void SetPins(int32_t PerSideE, int32_t PerSideD) {
        Pkg().NEref = Fp().NEref = PerSideE;
        Pkg().NDref = Fp().NDref = PerSideD;
    }

    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }

    TMessageManager Messages;
    TFootprintGenerator_QFN Generator{"QFN", {}, nullptr, false, eStoreMode_Batch};
};

// Catches any step computed out of order, on the wrong grid or from the wrong field: the store
// defaults must give the worked example number for number, the thermal pad trimming the inner spans.
TEST_F(QFNChainTest, StoreDefaultsGiveTheWorkedExample) {
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());

    EXPECT_EQ(Pkg().F, 0.05L);
    EXPECT_EQ(Pkg().P, 0.05L);
    EXPECT_NEAR(Pkg().CE, 0.3L, cTight);
    EXPECT_NEAR(Pkg().CD, 0.3L, cTight);
    EXPECT_NEAR(Pkg().CSE, std::sqrt(0.41L), cTight);
    EXPECT_NEAR(Pkg().CSD, std::sqrt(0.41L), cTight);
    EXPECT_NEAR(Pkg().CB, 0.12L, cTight);
    EXPECT_NEAR(Pkg().SEmin, 2.35L, cTight);
    EXPECT_NEAR(Pkg().SEmax, 2.35L + std::sqrt(0.41L), cTight);
    EXPECT_NEAR(Pkg().SDmax, 2.35L + std::sqrt(0.41L), cTight);
    EXPECT_EQ(Pkg().JTmin, 0.30L);
    EXPECT_EQ(Pkg().JHmin, 0.0L);
    EXPECT_EQ(Pkg().JSmin, -0.04L);

    EXPECT_NEAR(Fp().ZEmax, 4.75L, cTight);
    EXPECT_NEAR(Fp().ZDmax, 4.75L, cTight);
    // 2.3 each, widened round the 4.0 x 2.2 thermal pad.
    EXPECT_NEAR(Fp().E2tref, 4.0L, cTight);
    EXPECT_NEAR(Fp().D2tref, 2.2L, cTight);
    EXPECT_NEAR(Fp().GEmin, 4.4L, cTight);
    EXPECT_NEAR(Fp().GDmin, 2.6L, cTight);
    EXPECT_TRUE(Fp().PeripheralPadTrimmed);
    EXPECT_NEAR(Fp().Xmax, 0.25L, cTight);
    EXPECT_NEAR(Fp().Yref, 0.2L, cTight);  // the smaller of 0.2 (0.175, away from zero) and 1.1
    EXPECT_NEAR(Fp().CEref, 4.55L, cTight);
    EXPECT_NEAR(Fp().CDref, 4.55L, cTight);
    EXPECT_NEAR(Fp().T1ref, 1.0L, cTight);
    EXPECT_NEAR(Fp().T2ref, 1.5L, cTight);
    EXPECT_NEAR(Fp().R1ref, 4.45L, cTight);
    EXPECT_NEAR(Fp().R2ref, 4.45L, cTight);
    EXPECT_NEAR(Fp().Aref, 4.15L, cTight);
    EXPECT_NEAR(Fp().Bref, 4.15L, cTight);
    EXPECT_NEAR(Fp().CYExcess, 0.25L, cTight);
    EXPECT_NEAR(Fp().V1ref, 5.25L, cTight);
    EXPECT_NEAR(Fp().V2ref, 5.25L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyWidth, 4.15L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyLength, 4.15L, cTight);
    EXPECT_TRUE(Fp().SilkscreenEnabled);

    EXPECT_EQ(Generator.Footprint(), "QFN50P400X400X80_HS-15N");
    EXPECT_EQ(Generator.Desc(),
              "QFN, 14-Leads, Body 4.00x4.00mm, Pitch 0.50mm, Thermal Pad 4.00x2.20mm, IPC Medium Density");
    // The trimmed-pad warning comes with the drawing.
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

// Catches a chain that changes its results when run again on its own output (the widened spans
// must be computed afresh, not widened again).
TEST_F(QFNChainTest, RunningTheChainTwiceChangesNothing) {
    Generator.CalculateEverything();
    const TQFNFootprintDefinition First = Fp();
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().GEmin, First.GEmin);
    EXPECT_EQ(Fp().Yref, First.Yref);
    EXPECT_EQ(Fp().CEref, First.CEref);
    EXPECT_EQ(Fp().PeripheralPadTrimmed, First.PeripheralPadTrimmed);
    EXPECT_EQ(Generator.Footprint(), First.Footprint);
}

// ---- Density levels: the named example, a 4 x 4 mm package with five pins a side ----

struct TLevelCase {
    int32_t Level;
    long double Toe, CYExcess, Zmax, Yref, Cref, V;
    const char* Name;
    const char* DensityName;
};

class QFNLevelTest : public QFNChainTest, public ::testing::WithParamInterface<TLevelCase> {};

// Catches a level taking another level's toe goal, courtyard excess or letter, and pins counted
// into the name without the thermal pad (or into the description with it).
TEST_P(QFNLevelTest, LevelGivesItsGoalsExcessAndLetter) {
    const TLevelCase& Case = GetParam();
    SetPins(5, 5);
    Pkg().DensityLevel = Case.Level;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_EQ(Pkg().JTmin, Case.Toe);
    EXPECT_EQ(Pkg().JHmin, 0.0L);
    EXPECT_EQ(Pkg().JSmin, -0.04L);
    EXPECT_NEAR(Fp().CYExcess, Case.CYExcess, cTight);
    EXPECT_NEAR(Fp().ZEmax, Case.Zmax, cTight);
    EXPECT_NEAR(Fp().ZDmax, Case.Zmax, cTight);
    EXPECT_NEAR(Fp().GEmin, 4.4L, cTight);
    EXPECT_NEAR(Fp().GDmin, 2.6L, cTight);
    EXPECT_NEAR(Fp().Xmax, 0.25L, cTight);
    EXPECT_NEAR(Fp().Yref, Case.Yref, cTight);
    EXPECT_NEAR(Fp().CEref, Case.Cref, cTight);
    EXPECT_NEAR(Fp().V1ref, Case.V, cTight);
    EXPECT_NEAR(Fp().T1ref, 2.0L, cTight);
    EXPECT_NEAR(Fp().T2ref, 2.0L, cTight);
    EXPECT_EQ(Generator.Footprint(), Case.Name);
    EXPECT_EQ(Generator.Desc(),
              std::string("QFN, 20-Leads, Body 4.00x4.00mm, Pitch 0.50mm, Thermal Pad 4.00x2.20mm, ") +
                  Case.DensityName);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, QFNLevelTest, ::testing::Values(
    //        level toe    excess Z      Y     C      V
    TLevelCase{0, 0.40L, 0.5L,  4.95L, 0.3L, 4.65L, 5.95L, "QFN50P400X400X80_HS-21M", "IPC Low Density"},
    TLevelCase{1, 0.30L, 0.25L, 4.75L, 0.2L, 4.55L, 5.25L, "QFN50P400X400X80_HS-21N", "IPC Medium Density"},
    TLevelCase{2, 0.20L, 0.1L,  4.55L, 0.1L, 4.45L, 4.75L, "QFN50P400X400X80_HS-21L", "IPC High Density"}));
// clang-format on

// ---- The thermal pad and the spans around it ----

struct TThermalCase {
    const char* Label;
    long double E2, D2;  // min = max
    bool PowerBars;
    bool Trimmed;
    long double GEmin, GDmin, Yref;
};

class QFNThermalTest : public QFNChainTest, public ::testing::WithParamInterface<TThermalCase> {};

// Catches a clearance test that is not strict, a zero pad that still trims, and bars whose inner
// spacing is not the span that the pad must clear.
TEST_P(QFNThermalTest, PadTrimsOnlyWhatItReaches) {
    const TThermalCase& Case = GetParam();
    Pkg().E2min = Pkg().E2max = Case.E2;
    Pkg().D2min = Pkg().D2max = Case.D2;
    if (Case.PowerBars) {
        Pkg().PowerBarsExist = true;
        Pkg().L2 = 0.2L;
        Pkg().B2 = Pkg().B3 = Pkg().B4 = Pkg().B5 = 1.0L;
        Pkg().G4min = Pkg().G6min = 1.0L;  // the inner pairs; G3, G5 stay 1.7
    }
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_EQ(Fp().PeripheralPadTrimmed, Case.Trimmed);
    EXPECT_NEAR(Fp().GEmin, Case.GEmin, cTight);
    EXPECT_NEAR(Fp().GDmin, Case.GDmin, cTight);
    EXPECT_NEAR(Fp().Yref, Case.Yref, cTight);
    EXPECT_NEAR(Fp().E2tref, Case.E2, cTight);
    if (Case.PowerBars) {
        // The bar lands are the package's again, though the pad reached into them.
        EXPECT_EQ(Fp().G4min, 1.0L);
        EXPECT_EQ(Fp().G3min, Pkg().G3min);
        EXPECT_EQ(Fp().X3, 1.0L);
        EXPECT_EQ(Fp().Y2, 0.2L);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Pads, QFNThermalTest, ::testing::Values(
    // exactly 0.4 narrower than G (2.3): kept; without the pad the lands are 1.25 long
    TThermalCase{"ClearByExactly0_4", 1.9L, 1.9L, false, false, 2.3L, 2.3L, 1.25L},
    TThermalCase{"NoPadAcrossE",      0.0L, 2.2L, false, true,  2.3L, 2.6L, 1.1L},
    TThermalCase{"NoPad",             0.0L, 0.0L, false, false, 2.3L, 2.3L, 1.25L},
    // with bars the pad clears the inner bar pair, not the lands
    TThermalCase{"BarsInTheWay",      1.0L, 1.0L, true,  true,  2.3L, 2.3L, 1.25L}),
    [](const ::testing::TestParamInfo<TThermalCase>& Info) { return std::string(Info.param.Label); });
// clang-format on

// Catches the trimmed flag left over from the fillet pass: a given G that the fillet pass widened is
// clear of the pad in the main pass.
TEST_F(QFNChainTest, GivenSpansWidenedByTheFilletPassEndUntrimmed) {
    Fp().GminGiven = true;
    Fp().GEmin = Fp().GDmin = 2.3L;
    Generator.CalculateEverything();
    EXPECT_FALSE(Fp().PeripheralPadTrimmed);
    EXPECT_NEAR(Fp().GEmin, 4.4L, cTight);
    EXPECT_NEAR(Fp().GDmin, 2.6L, cTight);
}

// Catches a G left negative for long leads on a small body, and land values recomputed while the
// footprint switch is off (Z and G, and the courtyard from Z, still follow the package).
TEST_F(QFNChainTest, FootprintSwitchOffKeepsTheLandsAndClampsG) {
    Fp().CalculateFootprint = false;
    Fp().Xmax = 0.33L;
    Fp().Yref = 0.77L;
    Fp().CEref = Fp().CDref = 3.3L;
    Fp().E2tref = Fp().D2tref = 1.11L;
    Pkg().Lmin = 1.8L;
    Pkg().Lmax = 2.0L;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_EQ(Fp().GEmin, 0.0L);
    EXPECT_EQ(Fp().GDmin, 0.0L);
    EXPECT_NEAR(Fp().ZEmax, 4.75L, cTight);
    EXPECT_NEAR(Fp().V1ref, 5.25L, cTight);
    EXPECT_EQ(Fp().Xmax, 0.33L);
    EXPECT_EQ(Fp().Yref, 0.77L);
    EXPECT_EQ(Fp().CEref, 3.3L);
    EXPECT_EQ(Fp().E2tref, 1.11L);
}

// ---- Names and descriptions ----

struct TNameCase {
    const char* Label;
    std::function<void(TQFNPackageDefinition&)> Change;
    const char* Name;
    const char* Description;
};

class QFNNameTest : public QFNChainTest, public ::testing::WithParamInterface<TNameCase> {};

// Catches the pull-back mark, the smaller pitch, a pitch pair within 0.001 printed twice and the
// thermal pad counted in the description (or left out of the name).
TEST_P(QFNNameTest, NameAndDescription) {
    const TNameCase& Case = GetParam();
    SetPins(5, 5);
    Case.Change(Pkg());
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_EQ(Generator.Footprint(), Case.Name);
    EXPECT_EQ(Generator.Desc(), Case.Description);
}

INSTANTIATE_TEST_SUITE_P(
    Names, QFNNameTest,
    ::testing::Values(
        TNameCase{
            "PullBack", [](TQFNPackageDefinition& P) { P.L1max = 0.1L; }, "PQFN50P400X400X80_HS-21N",
            "PQFN, 20-Leads, Body 4.00x4.00mm, Pitch 0.50mm, Thermal Pad 4.00x2.20mm, IPC Medium Density"},
        TNameCase{"TwoPitches",
                  [](TQFNPackageDefinition& P) {
                      P.PitchE = 0.65L;
                      P.ThermalPadExists = false;
                  },
                  "QFN50P400X400X80-20N",
                  "QFN, 20-Leads, Body 4.00x4.00mm, Pitch 0.65mm/0.50mm, IPC Medium Density"},
        TNameCase{
            "PitchesWithin0_001", [](TQFNPackageDefinition& P) { P.PitchD = 0.5009L; },
            "QFN50P400X400X80_HS-21N",
            "QFN, 20-Leads, Body 4.00x4.00mm, Pitch 0.50mm, Thermal Pad 4.00x2.20mm, IPC Medium Density"},
        TNameCase{
            "Rectangular",
            [](TQFNPackageDefinition& P) {
                P.Dmin = 4.9L;
                P.Dmax = 5.1L;
                P.Amax = 1.0L;
            },
            "QFN50P400X500X100_HS-21N",
            "QFN, 20-Leads, Body 4.00x5.00mm, Pitch 0.50mm, Thermal Pad 4.00x2.20mm, IPC Medium Density"}),
    [](const ::testing::TestParamInfo<TNameCase>& Info) { return std::string(Info.param.Label); });

// A test double that shows the protected parameter string.
class TModelParametersProbe : public TFootprintGenerator_QFN {
public:
    using TFootprintGenerator_QFN::GetModelParameters;
    using TFootprintGenerator_QFN::TFootprintGenerator_QFN;
};

// Catches a parameter out of the modeler's order, a mean taken as a bound, and the mark location.
TEST(QFNGeneratorTest, ModelParameters) {
    TModelParametersProbe Generator("QFN", {}, nullptr, false, eStoreMode_Batch);
    Generator.PackageDef()->CH = 0.2L;
    Generator.FootprintDef()->Pin1 = "C1";
    Generator.CalculateEverything();
    EXPECT_EQ(
        Generator.GetModelParameters(),
        "Height=0.8|StandoffHeight=0.01|BodyWidth=4.15|bodyLength=4.15|ChamferCorner=0.2|ThermalWidth=4|"
        "ThermalLength=2.2|LeadWidth=0.24|LeadLength=0.55|PinHeight=0.2|PitchE=0.5|PitchD=0.5|PinCountE=3|"
        "PinCountD=4|MarkLocation=5");
    Generator.FootprintDef()->Pin1 = "S2";
    EXPECT_NE(Generator.GetModelParameters().find("|MarkLocation=0"), std::string::npos);
}

// ---- Pages and pin 1 ----

// Catches a page caption or instruction out of place, and a generator without pages that reports
// another page count.
TEST(QFNPages, TwelvePagesWithTheirTexts) {
    TFootprintGenerator_QFN WithPages("QFN", {}, nullptr, true, eStoreMode_Batch);
    ASSERT_EQ(WithPages.GetFrameCount(), 12);
    const std::vector<std::string> Captions = {"QFN Package Overall Dimensions",
                                               "QFN Package Pin Dimensions",
                                               "QFN Package Power Pad Dimensions",
                                               "QFN Package Heel Spacing",
                                               "QFN Solder Fillets",
                                               "QFN Component Tolerances",
                                               "QFN IPC Tolerances",
                                               "QFN Footprint Dimensions",
                                               "QFN Power Pad Footprint Dimensions",
                                               "QFN Silkscreen Dimensions",
                                               "QFN Courtyard, Assembly and Component Body Information",
                                               "QFN Footprint Description"};
    for (int32_t I = 0; I < 12; ++I) EXPECT_EQ(WithPages.GetFrameInformation(I).Caption, Captions[I]);
    EXPECT_EQ(WithPages.GetFrameInformation(0).Instructions, "Enter the required package values.");
    EXPECT_EQ(WithPages.GetFrameInformation(3).Instructions, "Enter the heel spacing values.");
    EXPECT_EQ(WithPages.GetFrameInformation(4).Instructions, "Enter the required fillet values.");
    EXPECT_EQ(WithPages.GetFrameInformation(5).Instructions, "Enter the required package values.");
    EXPECT_EQ(WithPages.GetFrameInformation(6).Instructions, "Enter the required tolerance values.");
    EXPECT_EQ(WithPages.GetFrameInformation(8).Instructions,
              "The power pad footprint dimensions can now be inferred from the package dimensions. \n\r"
              "You can review and modify them here.");
    EXPECT_EQ(WithPages.GetFrameInformation(11).Instructions,
              "The footprint values can now be inferred from the package dimensions. \n\r"
              "You can review and modify them here.");
    EXPECT_EQ(WithPages.GetFrameInformation(12).Caption, "");
    EXPECT_EQ(WithPages.GetFrameInformation(-1).Caption, "");

    TFootprintGenerator_QFN Batch("QFN", {}, nullptr, false, eStoreMode_Batch);
    EXPECT_EQ(Batch.GetFrameCount(), 12);
    EXPECT_EQ(Batch.GetFrameInformation(0).Caption, "");
    EXPECT_EQ(Batch.GetGeneratorName(), "QFN");
    EXPECT_EQ(Batch.GetGeneratorDescription(), "Quad Flat No-Lead");
    EXPECT_EQ(Batch.GetIncludedPackages(), "QFN, LLP");
}

// Catches the bar-land page shown without bars, or skipped with them or in the wrong direction.
TEST(QFNPages, BarLandPageIsSkippedWithoutBars) {
    TFootprintGenerator_QFN Generator("QFN", {}, nullptr, true, eStoreMode_Batch);
    // Wizard page 10 is the bar-land page (index 8).
    EXPECT_EQ(Generator.GetNewPageIndex(10, 9), 11);
    EXPECT_EQ(Generator.GetNewPageIndex(10, 11), 9);
    EXPECT_EQ(Generator.GetNewPageIndex(9, 8), 9);
    Generator.PackageDef()->PowerBarsExist = true;
    EXPECT_EQ(Generator.GetNewPageIndex(10, 9), 10);
    EXPECT_EQ(Generator.GetNewPageIndex(10, 11), 10);
}

// Catches pin 1 accepted in the middle of a side that has no middle pad.
TEST(QFNPages, Pin1InTheMiddleNeedsAnOddCount) {
    TFootprintGenerator_QFN Generator("QFN", {}, nullptr, false, eStoreMode_Batch);
    auto& Pkg = *Generator.PackageDef();
    auto& Fp = *Generator.FootprintDef();
    Pkg.NEref = 4;
    Fp.Pin1 = "S2";
    EXPECT_TRUE(Generator.ValidatePin1Location());
    Fp.Pin1 = "C1";
    EXPECT_FALSE(Generator.ValidatePin1Location());
    Pkg.NEref = 5;
    EXPECT_TRUE(Generator.ValidatePin1Location());
    Fp.Pin1 = "";
    EXPECT_FALSE(Generator.ValidatePin1Location());
}

// ---- Refused input ----

struct TRefusedCase {
    const char* Label;
    std::function<void(TQFNPackageDefinition&)> Change;
    const char* Message;
};

class QFNRefusedTest : public QFNChainTest, public ::testing::WithParamInterface<TRefusedCase> {};

// Catches input that would draw without end, divide a row by nothing or index past the density
// tables let through, and a refusal that does not name its field or still changes the records.
TEST_P(QFNRefusedTest, RefusedInputNamesItsFieldAndChangesNothing) {
    const TRefusedCase& Case = GetParam();
    Case.Change(Pkg());
    const long double ZBefore = Fp().ZEmax;
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{Case.Message});
    EXPECT_EQ(Messages.GetMessageItem(0)->MessageID(), 0);
    EXPECT_EQ(Fp().ZEmax, ZBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, QFNRefusedTest,
    ::testing::Values(
        TRefusedCase{
            "NegativeCount", [](TQFNPackageDefinition& P) { P.NEref = -1; },
            "Error: Invalid quantity -1 in field PinCountE: a whole number from 0 to 500 is accepted"},
        TRefusedCase{
            "HugeCount", [](TQFNPackageDefinition& P) { P.NDref = 100000; },
            "Error: Invalid quantity 100000 in field PinCountD: a whole number from 0 to 500 is accepted"},
        TRefusedCase{"ZeroPitch", [](TQFNPackageDefinition& P) { P.PitchE = 0; },
                     "Error: Invalid quantity 0 in field PitchE: a length above 0 is accepted"},
        TRefusedCase{"NegativePitch", [](TQFNPackageDefinition& P) { P.PitchD = -0.5L; },
                     "Error: Invalid quantity -0.5 in field PitchD: a length above 0 is accepted"},
        TRefusedCase{"NegativeChamfer", [](TQFNPackageDefinition& P) { P.CH = -0.1L; },
                     "Error: Invalid quantity -0.1 in field CH: a length cannot be negative"},
        TRefusedCase{
            "DensityLevel", [](TQFNPackageDefinition& P) { P.DensityLevel = 3; },
            "Error: Invalid quantity 3 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is accepted"},
        TRefusedCase{
            "BeyondTheHost", [](TQFNPackageDefinition& P) { P.Emax = 1e9L; },
            "Error: Invalid quantity 1000000000 in field Emax: the host cannot place a length so large"}),
    [](const ::testing::TestParamInfo<TRefusedCase>& Info) { return std::string(Info.param.Label); });

// Catches a pad that comes out without length drawn: lands given so that Z does not reach past G.
TEST_F(QFNChainTest, PadsOfNoLengthAreRefused) {
    Fp().ZmaxGiven = Fp().GminGiven = true;
    Fp().ZEmax = Fp().ZDmax = 2.0L;
    Fp().GEmin = Fp().GDmin = 2.0L;
    Pkg().ThermalPadExists = false;
    Pkg().E2min = Pkg().E2max = Pkg().D2min = Pkg().D2max = 0;
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Error: Invalid quantity 0 in field Y: a length above 0 is accepted"});
}

}  // namespace
}  // namespace tessaly
