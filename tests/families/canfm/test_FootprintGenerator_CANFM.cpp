#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CANFMRows.h"
#include "families/canfm/GeneratorController_CANFM.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using test::ChangeRow;

constexpr long double cTight = 1e-12L;

class CANFMChainTest : public ::testing::Test {
protected:
    void Calculate(const TPackage& Row) {
        Messages.Clear();
        Controller = TGeneratorController::Make<TGeneratorController_CANFM>();
        ASSERT_TRUE(Controller->FillGeneratorFromPackage(&Messages, Row)) << test::MessageTexts(Messages)[0];
        Generator().SetMessageManager(&Messages);
        Generator().CalculateEverything();
    }
    TFootprintGenerator_CANFM& Generator() { return Controller->CANFMGenerator(); }
    TCANFMFootprintDefinition& Fp() { return *Generator().FootprintDef(); }
    std::vector<std::string> Texts() const { return test::MessageTexts(Messages, true); }

    TMessageManager Messages;
    std::unique_ptr<TGeneratorController_CANFM> Controller;
};

// Catches a step on the wrong grid or from the wrong value: the TO-3, number for number.
TEST_F(CANFMChainTest, TO3) {
    Calculate(test::TO3Row());
    ASSERT_FALSE(Generator().CalculationRefused()) << Texts()[0];
    EXPECT_NEAR(Fp().Qref, 30.15L, cTight);
    EXPECT_NEAR(Fp().Sref, 16.9L, cTight);
    EXPECT_NEAR(Fp().DrillSize, 1.4L, cTight);
    EXPECT_NEAR(Fp().Xref, 2.4L, cTight);
    EXPECT_EQ(Fp().Yref, Fp().Xref);
    EXPECT_EQ(Fp().PadShape, host::eRectangular);
    EXPECT_NEAR(Fp().DrillSizeP, 4.5L, cTight);
    EXPECT_NEAR(Fp().P1ref, 7.4L, cTight);
    EXPECT_NEAR(Fp().Aref, 39.4L, cTight);
    EXPECT_NEAR(Fp().Bref, 26.7L, cTight);
    EXPECT_NEAR(Fp().PinDiameter, 1.1L, cTight);
    EXPECT_NEAR(Fp().Rref, 13.35L, cTight);
    EXPECT_NEAR(Fp().R3ref, 4.625L, cTight);  // (39.4 - 30.15) / 2
    EXPECT_NEAR(Fp().Pref, 4.05L, cTight);
    EXPECT_NEAR(Fp().D1max, 22.25L, cTight);
    EXPECT_NEAR(Fp().A1max, 1.65L, cTight);
    EXPECT_NEAR(Fp().MaxHeight(), 8.55L, cTight);
    EXPECT_EQ(Fp().StandoffHeight(), 0);  // the flange lies on the board
    EXPECT_NEAR(Fp().V1ref, 0.5L + 30.15L + 9.25L, cTight);
    EXPECT_NEAR(Fp().V2ref, 0.5L + 26.7L, cTight);
    EXPECT_TRUE(Texts().empty());
}

// Catches a band limit taken as open, and the tables read from the wrong column.
TEST(CANFMBandTest, PadsByDrill) {
    EXPECT_NEAR(MountingPadSize(3.5L), 5.75L, cTight);
    EXPECT_NEAR(MountingPadSize(35 * 0.1L), 5.75L, cTight);  // the grid's 3.5
    EXPECT_NEAR(MountingPadSize(3.6L), 5.95L, cTight);
    EXPECT_NEAR(MountingPadSize(4.5L), 7.4L, cTight);
    EXPECT_NEAR(MountingPadSize(4.7L), 7.7L, cTight);
    EXPECT_NEAR(FlangeCanLeadPadSize(1.3L), 2.2L, cTight);
    EXPECT_NEAR(FlangeCanLeadPadSize(1.25L), 2.05L, cTight);
    EXPECT_NEAR(FlangeCanLeadPadSize(0.8L), 1.4L, cTight);
    EXPECT_NEAR(FlangeCanLeadPadSize(1.7L), 2.8L, cTight);
}

// Catches a flange end radius that is not positive drawn with its absolute value (a flange longer
// than the package): the error is posted in its own words, naming the row's columns it came from
// (the hole distance as the row gives it), and the row is refused.
TEST_F(CANFMChainTest, FlangeShorterThanItsHoles) {
    Calculate(ChangeRow(test::TO3Row(),
                        {{"Dmin", "9.5"}, {"Dmax", "10"}, {"Q", "12"}, {"Emin", "9.5"}, {"Emax", "10"}}));
    EXPECT_NEAR(Fp().R3ref, 1.0L, cTight);
    EXPECT_EQ(Texts(),
              std::vector<std::string>{
                  "Error: Dmax must be greater than Qref, error calculating R3 (columns Dmax, Q) (13)"});
    EXPECT_TRUE(Generator().CalculationRefused());
}

// Catches a flange without a common tangent drawn with no number for its angle, and its refusal
// naming the hole distance the chain took rather than the row's columns, or naming a column twice.
TEST_F(CANFMChainTest, ImpossibleFlangeIsRefused) {
    Calculate(ChangeRow(test::TO3Row(), {{"R", "20"}, {"R3", "1"}}));
    EXPECT_TRUE(Generator().CalculationRefused());
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"Error: Invalid geometry: the flange's end and middle circles have "
                                       "no common tangent (Qmin 29.90, Qmax 30.40, R 20, R3 1) (0)"});
    // The holes 6 apart leave ends of (39.4 - 6) / 2 = 16.7 round them, the middle 13.335: Q places
    // the holes and sizes the ends.
    Calculate(ChangeRow(test::TO3Row(), {{"Qmin", "6"}, {"Qmax", "6"}}));
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"Error: Invalid geometry: the flange's end and middle circles have "
                                       "no common tangent (Qmin 6, Qmax 6, Emax 26.67, Dmax 39.37) (0)"});
    Calculate(ChangeRow(test::TO3Row(), {{"Q", "0"}}));
    EXPECT_TRUE(Generator().CalculationRefused());
    Calculate(ChangeRow(test::TO3Row(), {{"PinCount", "1"}}));
    EXPECT_EQ(
        Texts(),
        std::vector<std::string>{
            "Error: Invalid quantity 1 in field PinCount: a whole number from 2 to 1000 is accepted (0)"});
}

}  // namespace
}  // namespace tessaly
