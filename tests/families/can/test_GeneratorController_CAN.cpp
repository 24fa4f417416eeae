#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CANRows.h"
#include "families/can/GeneratorController_CAN.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using test::ChangeRow;
using test::MakeRow;

class CANControllerTest : public ::testing::Test {
protected:
    // Builds a new controller on every call, so a test can fill twice and see only the second row;
    // it returns the fill's result without calculating anything.
    bool Fill(const TPackage& Row) {
        Messages.Clear();
        Controller = TGeneratorController::Make<TGeneratorController_CAN>();
        return Controller->FillGeneratorFromPackage(&Messages, Row);
    }
    // Pkg and Fp dereference the controller's generator records, so they are valid only after a
    // Fill.
    TCANPackageDefinition& Pkg() { return *Controller->CANGenerator().PackageDef(); }
    TCANFootprintDefinition& Fp() { return *Controller->CANGenerator().FootprintDef(); }
    std::vector<std::string> Texts() const { return test::MessageTexts(Messages, true); }

    // Declared before Controller so that it is destroyed after it: the controller is given its
    // address and outlives no member it points to.
    TMessageManager Messages;
    std::unique_ptr<TGeneratorController_CAN> Controller;
};

// Catches a column read into the wrong field, the height not taken from Amax, flags set that the
// row did not give.
TEST_F(CANControllerTest, RowFillsTheRecords) {
    ASSERT_TRUE(Fill(test::TO39Row()));
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_CAN);
    EXPECT_EQ(Fp().PackageType, eCAN_Circle);
    EXPECT_EQ(Pkg().Alpha, 45.0L);
    EXPECT_EQ(Pkg().Beta, 90.0L);
    EXPECT_EQ(Pkg().Kmax, 1.14L);
    EXPECT_EQ(Pkg().A1max, 0.60L);
    EXPECT_NEAR(Fp().MaxHeight(), 4.70L, 1e-12L);
    // The TO-39 row gives only min/max package columns, so none of the flags that land columns set
    // can be true.
    EXPECT_FALSE(Fp().DrillSizeGiven || Fp().XrefGiven || Fp().CrefGiven || Fp().DmaxGiven ||
                 Fp().JrefGiven || Fp().KrefGiven || Fp().MaxHeightGiven || Fp().StandoffHeightGiven);
}

// Catches a circle without its angle passing, and a square made to give one.
TEST_F(CANControllerTest, ACircleNeedsBetaASquareItsPitch) {
    // With no Beta and no Pitch the row is refused for Beta alone; with Pitch 2.54 and no Beta it
    // passes as a square.
    EXPECT_FALSE(Fill(ChangeRow(test::TO39Row(), {}, {"Beta"})));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Error: Field \"Beta\" not found (1)"});
    EXPECT_TRUE(Fill(ChangeRow(test::TO39Row(), {{"Pitch", "2.54"}}, {"Beta"})));
    EXPECT_EQ(Fp().PackageType, eCAN_Square);
}

// Catches every missing column not named, and land values not replacing the package columns.
TEST_F(CANControllerTest, MissingColumnsAndWhatReplacesThem) {
    // A row with only Beta names every missing column, one error each and in this order, rather
    // than stopping at the first.
    EXPECT_FALSE(Fill(MakeRow({{"Beta", "90"}})));
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{
                  "Error: Field \"Amax\" not found (1)", "Error: Field \"Bmax\" not found (1)",
                  "Error: Field \"Cmin\" not found (1)", "Error: Field \"Cmax\" not found (1)",
                  "Error: Field \"Dmax\" not found (1)", "Error: Field \"Alpha\" not found (1)",
                  "Error: Field \"Jmax\" not found (1)", "Error: Field \"Kmax\" not found (1)",
                  "Error: Field \"AbsentPins\" not found (1)", "Error: Field \"PinCount\" not found (1)"}));
    // The package columns Amax, Bmax, Cmin, Cmax, Dmax, Jmax and Kmax are all absent here, yet the
    // fill passes because MaxHeight, X, C, D, J and K are given.
    EXPECT_TRUE(Fill(MakeRow({{"Beta", "90"},
                              {"Alpha", "0"},
                              {"MaxHeight", "5"},
                              {"X", "1.5"},
                              {"C", "5.08"},
                              {"D", "9.4"},
                              {"J", "0"},
                              {"K", "0"},
                              {"AbsentPins", ""},
                              {"PinCount", "3"}})))
        << Texts()[0];
    EXPECT_TRUE(Fp().MaxHeightGiven && Fp().XrefGiven && Fp().CrefGiven && Fp().DmaxGiven && Fp().JrefGiven &&
                Fp().KrefGiven);
    // Dmax is read from D's 9.4.
    EXPECT_EQ(Fp().Dmax, 9.4L);
}

// Catches a pin order that does not fit accepted, or reading on after it.
TEST_F(CANControllerTest, PinOrderMustFit) {
    // Two numbers for three pins are refused, and the bad X is never reported: only one message is
    // expected, so reading stops at PinOrder.
    EXPECT_FALSE(Fill(ChangeRow(test::TO39Row(), {{"PinOrder", "1,2"}, {"X", "bad"}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Error: Field \"PinOrder\" requires 3 pin numbers (0)"});
    // With order 3,1,2, position 1 carries pin number 3, and pin 1 is found in the order's second
    // place.
    EXPECT_TRUE(Fill(ChangeRow(test::TO39Row(), {{"PinOrder", "3,1,2"}})));
    EXPECT_EQ(Controller->Generator()->GetPinNumber(1), 3);
    EXPECT_EQ(Controller->Generator()->GetPin1Location(3), 2);
}

}  // namespace
}  // namespace tessaly
