#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PCYRows.h"
#include "families/pcy/GeneratorController_PCY.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using test::ChangeRow;

constexpr long double cTight = 1e-12L;

class PCYChainTest : public ::testing::Test {
protected:
    void Calculate(const TPackage& Row) {
        Messages.Clear();
        Controller = TGeneratorController::Make<TGeneratorController_PCY>();
        ASSERT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row)) << test::MessageTexts(Messages)[0];
        Generator().SetMessageManager(&Messages);
        Generator().CalculateEverything();
    }
    TFootprintGenerator_PCY& Generator() { return Controller->PCYGenerator(); }
    TPCYFootprintDefinition& Fp() { return *Generator().FootprintDef(); }
    std::vector<std::string> Texts() const { return test::MessageTexts(Messages, true); }

    TMessageManager Messages;
    std::unique_ptr<TGeneratorController_PCY> Controller;
};

// Catches a step on the wrong grid or from the wrong value: the TO-92, number for number; its
// pads narrowed at the 1.27 pitch without a message.
TEST_F(PCYChainTest, TO92) {
    Calculate(test::TO92Row());
    ASSERT_FALSE(Generator().CalculationRefused());
    EXPECT_NEAR(Fp().DrillSize, 0.9L, cTight);  // 0.623 + 0.092 + 0.1 up to 0.1
    EXPECT_NEAR(Fp().Yref, 1.0L, cTight);       // 1.27 - 0.295 to 0.05, the half up
    EXPECT_NEAR(Fp().Xref, 2.0L, cTight);
    EXPECT_EQ(Fp().PadShape, host::eRounded);
    EXPECT_NEAR(Fp().Aref, 4.2L, cTight);
    EXPECT_NEAR(Fp().Bref, 5.2L, cTight);
    EXPECT_NEAR(Fp().PinWidth, 0.53L, cTight);
    EXPECT_NEAR(Fp().PinThickness, 0.48L, cTight);
    EXPECT_NEAR(Fp().Dmax, 5.2L, cTight);
    EXPECT_NEAR(Fp().Emax, 4.2L, cTight);
    EXPECT_NEAR(Fp().StandoffHeight(), 1.27L, cTight);  // no L2min
    EXPECT_NEAR(Fp().MaxHeight(), 6.6L, cTight);        // no L2max: the standoff plus Amax
    EXPECT_NEAR(Fp().VOffsetX, 0.5L, cTight);
    EXPECT_NEAR(Fp().VOffsetY, 0, cTight);
    EXPECT_NEAR(Fp().V1ref, 4.7L, cTight);
    EXPECT_NEAR(Fp().V2ref, 5.7L, cTight);
    EXPECT_TRUE(Texts().empty());
}

// Catches the drill rules swapped: a round lead's drill is its diameter plus 0.3, up.
TEST_F(PCYChainTest, RoundLeads) {
    Calculate(ChangeRow(test::TO92Row(), {{"Bmax", "0.5"}}, {"Bmin", "cmin", "cmax"}));
    EXPECT_NEAR(Fp().DrillSize, 0.8L, cTight);
}

// Catches given pads or pads on an arc narrowed, and the warning missing.
TEST_F(PCYChainTest, GivenOrArcPadsAreKeptWithAWarning) {
    for (const test::TRowValues& Changes :
         {test::TRowValues{{"X", "1.5"}, {"Y", "1.5"}}, test::TRowValues{{"rmin", "2.0"}, {"rmax", "2.2"}}}) {
        Calculate(ChangeRow(test::TO92Row(), Changes));
        EXPECT_NEAR(Fp().Yref, 1.5L, cTight);
        EXPECT_EQ(Texts(), std::vector<std::string>{
                               "Warning: 0.3 minimum pad clearance check failed, check pad sizes (13)"});
    }
}

// Catches the inner leads off the arc or bulging the wrong way, and the ends moved off the column.
TEST_F(PCYChainTest, LeadsOnAnArc) {
    Calculate(ChangeRow(test::TO92Row(), {{"r", "2.1"}}));
    const long double Beta = std::asin(2.54L / 4.2L);
    const TPoint2f Middle = Generator().LeadPosition(2);
    EXPECT_NEAR(Middle.x, 2.1L * (1 - std::cos(Beta)), cTight);
    EXPECT_NEAR(Middle.y, 0, cTight);
    EXPECT_NEAR(Generator().LeadPosition(1).x, 0, cTight);
    EXPECT_NEAR(Generator().LeadPosition(1).y, 1.27L, cTight);
    EXPECT_NEAR(Generator().LeadPosition(3).y, -1.27L, cTight);
}

// Catches a missing diameter not taken from the radius, and given heights replaced.
TEST_F(PCYChainTest, DiameterFromRadiusAndHeightsFromTheStandoff) {
    Calculate(ChangeRow(test::TO92Row(), {{"Smax", "2.55"}, {"L2min", "0.5"}, {"L2max", "1.0"}}, {"Dmax"}));
    EXPECT_NEAR(Fp().Dmax, 5.1L, cTight);
    EXPECT_NEAR(Fp().StandoffHeight(), 0.5L, cTight);
    EXPECT_NEAR(Fp().MaxHeight(), 6.33L, cTight);
}

// Catches outlines with no number for their angles: a flat side outside the circle, a lead column
// longer than its arc; each named by the row's columns as it gave them.
TEST_F(PCYChainTest, ImpossibleGeometryIsRefused) {
    Calculate(ChangeRow(test::TO92Row(), {{"E", "6"}}));
    EXPECT_TRUE(Generator().CalculationRefused());
    EXPECT_EQ(
        Texts(),
        std::vector<std::string>{
            "Error: Invalid geometry: the flat side lies outside the body's circle (E 6, Dmax 5.20) (0)"});
    Calculate(ChangeRow(test::TO92Row(), {{"r", "1"}}));
    EXPECT_TRUE(Generator().CalculationRefused());
    EXPECT_EQ(Texts().back(),
              "Error: Invalid geometry: the lead column is longer than its arc's diameter "
              "(r 1, Pitch 1.27, PinCount 3) (0)");
    Calculate(ChangeRow(test::TO92Row(), {{"Pitch", "0"}}));
    EXPECT_EQ(Texts(), std::vector<std::string>{
                           "Error: Invalid quantity 0 in field Pitch: a length above 0 is accepted (0)"});
}

}  // namespace
}  // namespace tessaly
