#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CANRows.h"
#include "families/can/GeneratorController_CAN.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using test::ChangeRow;

constexpr long double cTight = 1e-12L;

class CANChainTest : public ::testing::Test {
protected:
    void Calculate(const TPackage& Row) {
        Messages.Clear();
        Controller = TGeneratorController::Make<TGeneratorController_CAN>();
        ASSERT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row)) << test::MessageTexts(Messages)[0];
        Generator().SetMessageManager(&Messages);
        Generator().CalculateEverything();
    }
    TFootprintGenerator_CAN& Generator() { return Controller->CANGenerator(); }
    TCANFootprintDefinition& Fp() { return *Generator().FootprintDef(); }
    std::vector<std::string> Texts() const { return test::MessageTexts(Messages, true); }

    TMessageManager Messages;
    std::unique_ptr<TGeneratorController_CAN> Controller;
};

// Catches a step on the wrong grid or from the wrong value: the TO-39, number for number.
TEST_F(CANChainTest, TO39) {
    Calculate(test::TO39Row());
    ASSERT_FALSE(Generator().CalculationRefused());
    EXPECT_NEAR(Fp().Cref, 5.08L, cTight);
    EXPECT_NEAR(Fp().DrillSize, 0.9L, cTight);
    EXPECT_NEAR(Fp().Xref, 1.5L, cTight);
    EXPECT_EQ(Fp().Yref, Fp().Xref);
    EXPECT_EQ(Fp().PadShape, host::eRectangular);  // far enough from its neighbours
    EXPECT_NEAR(Fp().Aref, 9.4L, cTight);
    EXPECT_NEAR(Fp().PinDiameter, 0.6L, cTight);
    EXPECT_NEAR(Fp().Dmax, 9.4L, cTight);
    EXPECT_NEAR(Fp().Jref, 0.9L, cTight);
    EXPECT_NEAR(Fp().Kref, 1.2L, cTight);
    EXPECT_NEAR(Fp().D1max, 8.13L, cTight);
    EXPECT_NEAR(Fp().A1max, 0.6L, cTight);
    EXPECT_NEAR(Fp().MaxHeight(), 4.7L, cTight);
    EXPECT_NEAR(Fp().StandoffHeight(), 1.27L, cTight);
    // The short tab stays inside the courtyard round the body.
    EXPECT_NEAR(Fp().V1ref, 9.9L, cTight);
    EXPECT_NEAR(Fp().V2ref, 9.9L, cTight);
    EXPECT_EQ(Fp().VOffsetX, 0);
    EXPECT_TRUE(Texts().empty());
}

struct TCureCase {
    const char* Label;
    test::TRowValues Changes;
    host::TShape Pin1;
    long double Drill;
    std::vector<std::string> Messages;
};

class CANCureTest : public CANChainTest, public ::testing::WithParamInterface<TCureCase> {};

// Catches each step of the clearance cure taken out of turn, a given size changed, the threshold
// taken as 0.3 exactly, and the wrong message or code.
TEST_P(CANCureTest, PadsKeepTheirClearance) {
    Calculate(ChangeRow(test::TO18Row(), GetParam().Changes));
    EXPECT_EQ(Fp().PadShape, GetParam().Pin1);
    EXPECT_NEAR(Fp().DrillSize, GetParam().Drill, cTight);
    EXPECT_NEAR(Fp().Xref, GetParam().Drill + 0.6L, cTight);
    EXPECT_EQ(Texts(), GetParam().Messages);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Steps, CANCureTest, ::testing::Values(
    // On a 2.54 circle at 90 degrees a square 1.4 pad comes 0.11 from its neighbour, a round one 0.4.
    TCureCase{"RoundPinOne", {{"Bmax", "0.45"}}, host::eRounded, 0.8L,
              {"Circular pad used for pin 1 to obtain 0.3 minimum pad clearance (14)"}},
    // 1.5 pads come 0.296 apart even round: the drill is reduced once.
    TCureCase{"DrillReduced", {{"Bmax", "0.53"}}, host::eRounded, 0.8L,
              {"DrillSize reduced to obtain 0.3 minimum pad clearance (14)"}},
    // A 2.0 circle: twice reduced is not enough.
    TCureCase{"NotEnough", {{"Cmin", "2.0"}, {"Cmax", "2.0"}}, host::eRounded, 0.7L,
              {"Warning: 0.3 minimum pad clearance check failed, check pad sizes (13)"}},
    // A drill the row gives is never reduced.
    TCureCase{"GivenDrill", {{"DrillSize", "0.9"}}, host::eRounded, 0.9L,
              {"Warning: 0.3 minimum pad clearance check failed, check pad sizes (13)"}},
    // The capacitor's two leads 2.0 apart face each other: square pin 1 keeps 0.6.
    TCureCase{"FacingLeads", {{"PinCount", "2"}, {"Beta", "180"}, {"Cmin", "2.0"}, {"Cmax", "2.0"}, {"Bmax", "0.5"}},
              host::eRectangular, 0.8L, {}}),
    [](const ::testing::TestParamInfo<TCureCase>& Info) { return std::string(Info.param.Label); });
// clang-format on

// Catches thin leads drilled by the round-lead rule without its floor, and a missing upper body or
// flange height not defaulted.
TEST_F(CANChainTest, ThinLeadsAndDefaults) {
    Calculate(ChangeRow(test::TO39Row(), {{"Bmax", "0.15"}}, {"D1min", "A1max"}));
    EXPECT_NEAR(Fp().DrillSize, 0.6L, cTight);
    EXPECT_NEAR(Fp().Xref, 1.2L, cTight);
    EXPECT_NEAR(Fp().D1max, 9.0L, cTight);  // the drawn body less 0.4
    EXPECT_NEAR(Fp().A1max, 0.3L, cTight);
    Calculate(ChangeRow(test::TO39Row(), {{"Bmax", "0.45"}}));
    EXPECT_NEAR(Fp().DrillSize, 0.8L, cTight);
    EXPECT_NEAR(Fp().Xref, 1.4L, cTight);
}

// Catches the courtyard grown on the wrong side by a long tab, or its centre not moved by half the
// growth.
TEST_F(CANChainTest, LongTabGrowsTheCourtyard) {
    Calculate(ChangeRow(test::TO39Row(), {{"K", "3"}}));
    // The tab points up and left (135 degrees): the courtyard grows left and up.
    EXPECT_GT(Fp().V1ref, 9.9L);
    EXPECT_LT(Fp().VOffsetX, 0);
    EXPECT_NEAR(Fp().V1ref - 9.9L, -2 * Fp().VOffsetX, cTight);
    EXPECT_GT(Fp().VOffsetY, 0);
    EXPECT_NEAR(Fp().V2ref - 9.9L, 2 * Fp().VOffsetY, cTight);
}

// Catches positions off the square's sides, or a remainder not put on the top.
TEST_F(CANChainTest, SquarePositions) {
    Calculate(ChangeRow(test::TO39Row(), {{"Pitch", "2.54"}, {"PinCount", "10"}, {"C", "10"}}, {"Beta"}));
    const long double Expected[10][2] = {{-5, 1.27L}, {-5, -1.27L}, {-1.27L, -5}, {1.27L, -5}, {5, -1.27L},
                                         {5, 1.27L},  {1.27L, 5},   {-1.27L, 5},  {-3.81L, 5}, {-6.35L, 5}};
    for (int I = 1; I <= 10; ++I) {
        const TPoint2f At = Generator().LeadPosition(I);
        EXPECT_NEAR(At.x, Expected[I - 1][0], cTight) << I;
        EXPECT_NEAR(At.y, Expected[I - 1][1], cTight) << I;
    }
}

// Catches a tab wider than its body drawn with no number for its angle (named by the row's columns
// as it gave them), and leads on a circle all in one place.
TEST_F(CANChainTest, ImpossibleGeometryIsRefused) {
    Calculate(ChangeRow(test::TO39Row(), {{"J", "10"}}));
    EXPECT_TRUE(Generator().CalculationRefused());
    EXPECT_EQ(Texts(), std::vector<std::string>{
                           "Error: Invalid geometry: the tab is wider than the body (J 10, Dmax 9.40) (0)"});
    Calculate(ChangeRow(test::TO39Row(), {{"Beta", "0"}}));
    EXPECT_EQ(
        Texts(),
        std::vector<std::string>{
            "Error: Invalid quantity 0 in field Beta: leads 0 degrees apart would all share one place (0)"});
    Calculate(ChangeRow(test::TO39Row(), {{"Pitch", "0"}}, {"Beta"}));
    EXPECT_EQ(Texts(), std::vector<std::string>{
                           "Error: Invalid quantity 0 in field Pitch: a length above 0 is accepted (0)"});
}

}  // namespace
}  // namespace tessaly
