#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/MessageManager.h"
#include "families/qfn2row/FootprintGenerator_QFN2ROW.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

constexpr long double cTight = 1e-12L;

// Batch mode starts both records from their start values, the store defaults: the 128-pin package
// of the worked example.
class QFN2ROWChainTest : public ::testing::Test {
protected:
    QFN2ROWChainTest() { Generator.SetMessageManager(&Messages); }

    TQFN2ROWPackageDefinition& Pkg() { return *Generator.PackageDef(); }
    TQFN2ROWFootprintDefinition& Fp() { return *Generator.FootprintDef(); }

    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }

    TMessageManager Messages;
    TFootprintGenerator_QFN2ROW Generator{"QFN-2ROW", {}, nullptr, false, eStoreMode_Batch};
};

// Catches any step out of order, on the wrong grid or with the wrong rounding of halves: the store
// defaults must give the worked example number for number (Y1 0.975 goes to 0.98).
TEST_F(QFN2ROWChainTest, StoreDefaultsGiveTheWorkedExample) {
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());
    EXPECT_NEAR(Pkg().CD, 0.4L, cTight);
    EXPECT_NEAR(Pkg().CS, std::sqrt(0.24L), cTight);
    EXPECT_NEAR(Pkg().CB, 0.08L, cTight);
    EXPECT_NEAR(Pkg().S1min, 8.6L, cTight);
    EXPECT_EQ(Pkg().NEref, 16);
    EXPECT_EQ(Pkg().NDref, 20);
    EXPECT_EQ(Pkg().NE2ref, 16);
    EXPECT_EQ(Pkg().ND2ref, 12);
    EXPECT_EQ(Fp().NDref, 20);
    EXPECT_EQ(Fp().Nref, 128);
    EXPECT_EQ(Pkg().JTmin, 0.31L);
    EXPECT_EQ(Pkg().JHmin, -0.2L);
    EXPECT_EQ(Pkg().JSmin, -0.07L);
    EXPECT_EQ(Pkg().F, 0.1L);
    EXPECT_EQ(Pkg().P, 0.1L);
    EXPECT_NEAR(Fp().CYExcess, 0.25L, cTight);
    EXPECT_NEAR(Fp().Z1max, 10.85L, cTight);
    EXPECT_NEAR(Fp().G1min, 8.9L, cTight);
    EXPECT_NEAR(Fp().Xmax, 0.3L, cTight);
    EXPECT_NEAR(Fp().Y1ref, 0.98L, cTight);
    EXPECT_NEAR(Fp().C1ref, 9.9L, cTight);  // from 9.88
    EXPECT_NEAR(Fp().C2ref, 7.9L, cTight);
    EXPECT_NEAR(Fp().Y2ref, 0.62L, cTight);  // 1.18 is at least 1.0
    EXPECT_NEAR(Fp().G2min, 7.28L, cTight);
    EXPECT_NEAR(Fp().D2tref, 4.24L, cTight);
    EXPECT_EQ(Fp().E2tref, Fp().D2tref);
    EXPECT_NEAR(Fp().R1ref, 10.2L, cTight);
    EXPECT_NEAR(Fp().R2ref, 10.2L, cTight);
    EXPECT_NEAR(Fp().V1ref, 11.35L, cTight);
    EXPECT_NEAR(Fp().V2ref, 11.35L, cTight);
    EXPECT_NEAR(Fp().Aref, 10.2L, cTight);
    EXPECT_NEAR(Fp().Bref, 10.2L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyWidth, 10.2L, cTight);
    EXPECT_NEAR(Fp().ComponentBodyLength, 10.2L, cTight);
    EXPECT_EQ(Generator.Footprint(), "QFN50P1000X1000X120_HS-129N");
    EXPECT_EQ(
        Generator.Desc(),
        "Double Row QFN, 128-Leads, Body 10.00x10.00mm, Pitch 0.50mm, Thermal Pad 4.24x4.24mm, IPC Medium "
        "Density");
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

struct TLevelCase {
    int32_t Level;
    long double Toe, Zmax, Y1ref, C1ref, Y2ref, G2min, V;
    const char* Name;
};

class QFN2ROWLevelTest : public QFN2ROWChainTest, public ::testing::WithParamInterface<TLevelCase> {};

// Catches a level taking another level's toe goal or courtyard excess, and the outer and inner lands
// not following Z.
TEST_P(QFN2ROWLevelTest, LevelGivesItsToeGoalAndExcess) {
    const TLevelCase& Case = GetParam();
    Pkg().DensityLevel = Case.Level;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_EQ(Pkg().JTmin, Case.Toe);
    EXPECT_NEAR(Fp().Z1max, Case.Zmax, cTight);
    EXPECT_NEAR(Fp().G1min, 8.9L, cTight);
    EXPECT_NEAR(Fp().Y1ref, Case.Y1ref, cTight);
    EXPECT_NEAR(Fp().C1ref, Case.C1ref, cTight);
    EXPECT_NEAR(Fp().C2ref, Case.C1ref - 2.0L, cTight);
    EXPECT_NEAR(Fp().Y2ref, Case.Y2ref, cTight);
    EXPECT_NEAR(Fp().G2min, Case.G2min, cTight);
    EXPECT_NEAR(Fp().D2tref, 4.24L, cTight);
    EXPECT_NEAR(Fp().V1ref, Case.V, cTight);
    EXPECT_EQ(Generator.Footprint(), Case.Name);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, QFN2ROWLevelTest, ::testing::Values(
    //         level toe    Z       Y1     C1     Y2     G2     V
    TLevelCase{0, 0.41L, 11.05L, 1.08L, 10.0L, 0.52L, 7.48L, 12.05L, "QFN50P1000X1000X120_HS-129M"},
    TLevelCase{1, 0.31L, 10.85L, 0.98L, 9.9L,  0.62L, 7.28L, 11.35L, "QFN50P1000X1000X120_HS-129N"},
    TLevelCase{2, 0.21L, 10.65L, 0.88L, 9.8L,  0.72L, 7.08L, 10.85L, "QFN50P1000X1000X120_HS-129L"}));
// clang-format on

struct TCountCase {
    bool Derived;
    int32_t Total;
    std::array<int32_t, 4> Rows;  // outer E, outer D, inner E, inner D
    int32_t ExpectedTotal;
    std::array<int32_t, 4> ExpectedRows;
};

class QFN2ROWCountTest : public QFN2ROWChainTest, public ::testing::WithParamInterface<TCountCase> {};

// Catches rows derived with the wrong offsets, a total not taken from entered rows, and counts that
// do not reach the pattern.
TEST_P(QFN2ROWCountTest, RowsAndTotal) {
    const TCountCase& Case = GetParam();
    Fp().CalculateNrefs = Case.Derived;
    Pkg().Nref = Case.Total;
    Pkg().NEref = Case.Rows[0];
    Pkg().NDref = Case.Rows[1];
    Pkg().NE2ref = Case.Rows[2];
    Pkg().ND2ref = Case.Rows[3];
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused()) << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(Pkg().Nref, Case.ExpectedTotal);
    EXPECT_EQ(Fp().Nref, Case.ExpectedTotal);
    EXPECT_EQ((std::array<int32_t, 4>{Fp().NEref, Fp().NDref, Fp().NE2ref, Fp().ND2ref}), Case.ExpectedRows);
}

INSTANTIATE_TEST_SUITE_P(Counts, QFN2ROWCountTest,
                         ::testing::Values(TCountCase{true, 64, {0, 0, 0, 0}, 64, {8, 12, 8, 4}},
                                           TCountCase{true, 32, {0, 0, 0, 0}, 32, {4, 8, 4, 0}},
                                           TCountCase{false, 0, {10, 12, 8, 6}, 72, {10, 12, 8, 6}}));

// Catches the 0.2 gap between the rows kept when it need not be, or lost when it must.
TEST_F(QFN2ROWChainTest, InnerLandsShrinkOnlyToKeepTheRowGap) {
    Pkg().RowSpacing = 0.8L;
    Generator.CalculateEverything();
    EXPECT_NEAR(Fp().Y2ref, 1.6L - 0.98L - 0.4L, cTight);
    Pkg().RowSpacing = 1.5L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().Y2ref, Fp().Y1ref);
}

// Catches a thermal land that is rounded when limited, or left negative in a small inner ring.
TEST_F(QFN2ROWChainTest, ThermalLandIsLimitedByTheInnerLands) {
    Pkg().D2min = 7.3L;
    Pkg().D2max = 7.5L;
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().D2tref, Fp().G2min - 0.4L);
    EXPECT_EQ(Fp().E2tref, Fp().D2tref);
    Pkg().RowSpacing = 4.3L;  // the inner ring closes to 1.3 mm
    Generator.CalculateEverything();
    EXPECT_EQ(Fp().D2tref, 0);
    EXPECT_EQ(Fp().E2tref, 0);
}

// Catches land values recomputed while the footprint switch is off (the spans still follow).
TEST_F(QFN2ROWChainTest, FootprintSwitchOffKeepsTheLands) {
    Fp().CalculateFootprint = false;
    Fp().Xmax = 0.33L;
    Fp().Y1ref = 0.9L;
    Fp().Y2ref = 0.5L;
    Fp().C1ref = 9.8L;
    Fp().C2ref = 7.8L;
    Fp().D2tref = Fp().E2tref = 4.0L;
    Generator.CalculateEverything();
    ASSERT_FALSE(Generator.CalculationRefused());
    EXPECT_EQ(Fp().Xmax, 0.33L);
    EXPECT_EQ(Fp().Y1ref, 0.9L);
    EXPECT_EQ(Fp().Y2ref, 0.5L);
    EXPECT_EQ(Fp().C1ref, 9.8L);
    EXPECT_EQ(Fp().C2ref, 7.8L);
    EXPECT_EQ(Fp().D2tref, 4.0L);
    EXPECT_NEAR(Fp().Z1max, 10.85L, cTight);
    EXPECT_NEAR(Fp().G1min, 8.9L, cTight);
    EXPECT_NEAR(Fp().G2min, 7.3L, cTight);
}

// Catches the prefix and density letter set while the fillet switch is off: the name keeps the
// options prefix and no letter until the switch is turned on.
TEST_F(QFN2ROWChainTest, FilletSwitchOffKeepsTheOptionsPrefix) {
    Fp().CalculateFootprintValuesFromFillets = false;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "QFN-2ROW50P1000X1000X120_HS-129");
    EXPECT_EQ(Generator.Desc().substr(0, 31), "Double Row QFN-2ROW, 128-Leads,");
    Fp().CalculateFootprintValuesFromFillets = true;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "QFN50P1000X1000X120_HS-129N");
}

// Catches a name with the thermal pad's pin and "_HS" for a package without one.
TEST_F(QFN2ROWChainTest, WithoutThermalPad) {
    Pkg().ThermalPadExists = false;
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.Footprint(), "QFN50P1000X1000X120-128N");
    EXPECT_EQ(Generator.Desc(),
              "Double Row QFN, 128-Leads, Body 10.00x10.00mm, Pitch 0.50mm, IPC Medium Density");
}

struct TRefusedCase {
    const char* Label;
    std::function<void(TQFN2ROWPackageDefinition&, TQFN2ROWFootprintDefinition&)> Change;
    const char* Message;
};

class QFN2ROWRefusedTest : public QFN2ROWChainTest, public ::testing::WithParamInterface<TRefusedCase> {};

// Catches a total the rows do not add up to (lands numbered past the rings, inner sides of negative
// size), negative rows, a pitch of nothing and a level past the tables let through.
TEST_P(QFN2ROWRefusedTest, RefusedInputNamesItsField) {
    const TRefusedCase& Case = GetParam();
    Case.Change(Pkg(), Fp());
    Generator.CalculateEverything();
    EXPECT_TRUE(Generator.CalculationRefused());
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{Case.Message});
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, QFN2ROWRefusedTest,
    ::testing::Values(
        TRefusedCase{
            "NotAMultipleOf8",
            [](TQFN2ROWPackageDefinition& P, TQFN2ROWFootprintDefinition&) { P.Nref = 100; },
            "Error: Invalid quantity 100 in field PinCount: a multiple of 8 from 32 to 3968 is accepted"},
        TRefusedCase{
            "Below32", [](TQFN2ROWPackageDefinition& P, TQFN2ROWFootprintDefinition&) { P.Nref = 24; },
            "Error: Invalid quantity 24 in field PinCount: a multiple of 8 from 32 to 3968 is accepted"},
        TRefusedCase{
            "NegativeRow",
            [](TQFN2ROWPackageDefinition& P, TQFN2ROWFootprintDefinition& F) {
                F.CalculateNrefs = false;
                P.NE2ref = -1;
            },
            "Error: Invalid quantity -1 in field PinCountEin: a whole number from 0 to 500 is accepted"},
        TRefusedCase{"ZeroPitch",
                     [](TQFN2ROWPackageDefinition& P, TQFN2ROWFootprintDefinition&) { P.Pitch = 0; },
                     "Error: Invalid quantity 0 in field Pitch: a length above 0 is accepted"},
        TRefusedCase{"DensityLevel",
                     [](TQFN2ROWPackageDefinition& P, TQFN2ROWFootprintDefinition&) { P.DensityLevel = -1; },
                     "Error: Invalid quantity -1 in field DensityLevel: a level of 0 (M), 1 (N) or 2 (L) is "
                     "accepted"}),
    [](const ::testing::TestParamInfo<TRefusedCase>& Info) { return std::string(Info.param.Label); });

class TModelParametersProbe : public TFootprintGenerator_QFN2ROW {
public:
    using TFootprintGenerator_QFN2ROW::GetModelParameters;
    using TFootprintGenerator_QFN2ROW::TFootprintGenerator_QFN2ROW;
};

// Catches a parameter out of the modeler's order, and the inner counts not sent as "PitchE" and
// "PitchD" (the modeler reads them there).
TEST(QFN2ROWGeneratorTest, ModelParameters) {
    TModelParametersProbe Generator("QFN-2ROW", {}, nullptr, false, eStoreMode_Batch);
    Generator.CalculateEverything();
    EXPECT_EQ(Generator.GetModelParameters(),
              "Height=1.2|LeadSpanD=10.2|StandoffHeight=0|PinCountE=16|PinCountD=20|PitchE=16|PitchD=12|"
              "RowGridWidth=1|Pitch=0.5|LeadWidth=0.33|LeadLength=0.6|ThermalWidth=4.14");
    Generator.PackageDef()->ThermalPadExists = false;
    EXPECT_NE(Generator.GetModelParameters().find("|ThermalWidth=0"), std::string::npos);
}

// Catches a page out of place (no silkscreen page, no bar pages), and the generator's texts.
TEST(QFN2ROWGeneratorTest, NinePagesAndTheTexts) {
    TFootprintGenerator_QFN2ROW Generator("QFN-2ROW", {}, nullptr, true, eStoreMode_Batch);
    ASSERT_EQ(Generator.GetFrameCount(), 9);
    const std::vector<std::string> Captions = {
        "QFN-2ROW Package Overall Dimensions", "QFN-2ROW Package Pin Dimensions",
        "QFN-2ROW Package Heel Spacing",       "QFN-2ROW Solder Fillets",
        "QFN-2ROW Component Tolerances",       "QFN-2ROW IPC Tolerances",
        "QFN-2ROW Footprint Dimensions",       "QFN-2ROW Courtyard, Assembly and Component Body Information",
        "QFN-2ROW Footprint Description"};
    for (int32_t I = 0; I < 9; ++I) EXPECT_EQ(Generator.GetFrameInformation(I).Caption, Captions[I]);
    EXPECT_EQ(Generator.GetFrameInformation(6).Instructions,
              "The footprint dimensions can now be inferred from the package dimensions. \n\r"
              "You can review and modify them here.");
    EXPECT_EQ(Generator.GetFrameInformation(9).Caption, "");
    EXPECT_EQ(Generator.GetNewPageIndex(8, 7), 8);  // nothing is skipped
    EXPECT_EQ(Generator.GetGeneratorName(), "QFN-2ROW");
    EXPECT_EQ(Generator.GetGeneratorDescription(), "Quad Flat No-Lead, 2 Rows, Square");
    EXPECT_EQ(Generator.GetIncludedPackages(), "Double Row QFN");
    TFootprintGenerator_QFN2ROW Batch("QFN-2ROW", {}, nullptr, false, eStoreMode_Batch);
    EXPECT_EQ(Batch.GetFrameCount(), 9);
    EXPECT_EQ(Batch.Footprint(), "QFN127P600-8N");
}

}  // namespace
}  // namespace tessaly
