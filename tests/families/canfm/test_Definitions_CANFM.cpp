/*
 * Checks the CAN-FM records' start values and the columns a row must carry for each lead
 * arrangement. The fixture clears the shared message manager and makes a new controller on every
 * Fill, so Texts() holds only the errors of the latest row. Each test drops or swaps columns of
 * the TO-3 rows and compares the exact error texts, so their order is checked too. The contract
 * macro at the end adds the shared batch-only record tests for this generator.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CANFMRows.h"
#include "families/canfm/GeneratorController_CANFM.h"
#include "support/MessageTexts.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

using test::ChangeRow;
using test::MakeRow;

// Catches a record that starts from anything but zero: a batch row must not inherit values.
TEST(CANFMRecordsTest, StartFromNothing) {
    // No package row is read here, so what the records hold is only what they start with.
    TFootprintGenerator_CANFM Generator("CAN-FM", {}, nullptr, false);
    EXPECT_EQ(Generator.PackageDef()->PinCount, 0);
    EXPECT_EQ(Generator.FootprintDef()->PackageType, eCANFM_2Pin);
    EXPECT_EQ(Generator.GetFrameCount(), 0);
}

class CANFMControllerTest : public ::testing::Test {
protected:
    // Returns whether the row was accepted. The controller is replaced each time, so an earlier
    // Fill leaves nothing behind.
    bool Fill(const TPackage& Row) {
        Messages.Clear();
        Controller = TGeneratorController::Make<TGeneratorController_CANFM>();
        return Controller->FillGeneratorFromPackage(&Messages, Row);
    }
    // Reads through the current controller and is valid only after Fill has made one.
    TCANFMFootprintDefinition& Fp() { return *Controller->CANFMGenerator().FootprintDef(); }
    std::vector<std::string> Texts() const { return test::MessageTexts(Messages, true); }

    TMessageManager Messages;
    std::unique_ptr<TGeneratorController_CANFM> Controller;
};

// Catches each arrangement needing the other's columns: two leads need their pitch and column
// distance, more need their angle and circle.
TEST_F(CANFMControllerTest, EachArrangementNeedsItsColumns) {
    ASSERT_TRUE(Fill(test::TO3Row())) << Texts()[0];
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_CANFM);
    EXPECT_EQ(Fp().PackageType, eCANFM_2Pin);
    // Without the two-lead columns the two-pin arrangement has nothing to place its leads. Each
    // missing field is reported once, in the order shown.
    EXPECT_FALSE(Fill(ChangeRow(test::TO3Row(), {}, {"Pitch", "Smin", "Smax"})));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Error: Field \"Smin\" not found (1)",
                                                 "Error: Field \"Smax\" not found (1)",
                                                 "Error: Field \"Pitch\" not found (1)"}));
    // A single S stands in for the Smin/Smax pair and is flagged as given.
    EXPECT_TRUE(Fill(ChangeRow(test::TO3Row(), {{"S", "16.9"}}, {"Smin", "Smax"})));
    EXPECT_TRUE(Fp().SrefGiven);

    // The type is switched to the circle arrangement even though the fill fails. The two-lead
    // columns the row still has do not satisfy it.
    EXPECT_FALSE(Fill(ChangeRow(test::TO3Row(), {{"PinCount", "3"}})));
    EXPECT_EQ(Fp().PackageType, eCANFM_3PlusPin);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Error: Field \"Cmin\" not found (1)",
                                                 "Error: Field \"Cmax\" not found (1)",
                                                 "Error: Field \"Alpha\" not found (1)"}));
    // Lacking Pitch and S, this row still fills, because it gives Alpha and Cmin/Cmax.
    EXPECT_TRUE(Fill(test::TO3FourLeadRow())) << Texts()[0];
}

// Catches the flange's sizes required although what replaces them is in the row.
TEST_F(CANFMControllerTest, FlangeSizesReplaceEachOther) {
    // A row with only PinCount lists each plain missing column first. Then come the two flange
    // sizes, and any one of three columns satisfies each of them.
    EXPECT_FALSE(Fill(MakeRow({{"PinCount", "2"}})));
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{
                  "Error: Field \"Amax\" not found (1)", "Error: Field \"A1max\" not found (1)",
                  "Error: Field \"Bmax\" not found (1)", "Error: Field \"D1max\" not found (1)",
                  "Error: Field \"Pmin\" not found (1)", "Error: Field \"Pmax\" not found (1)",
                  "Error: Field \"Qmin\" not found (1)", "Error: Field \"Qmax\" not found (1)",
                  "Error: Field \"Smin\" not found (1)", "Error: Field \"Smax\" not found (1)",
                  "Error: Field \"Pitch\" not found (1)", "Error: Field \"AbsentPins\" not found (1)",
                  "Error: Field \"Dmax\", \"R3max\" or \"R3\" must be given (1)",
                  "Error: Field \"Emax\", \"Rmax\" or \"R\" must be given (1)"}));
    // R and R3 replace Emax and Dmax, and P and Q replace the Pmin/Pmax and Qmin/Qmax pairs. Each
    // single column is flagged as given.
    EXPECT_TRUE(Fill(ChangeRow(test::TO3Row(), {{"R", "13"}, {"R3", "4.5"}, {"P", "4"}, {"Q", "30"}},
                               {"Dmax", "Emax", "Pmin", "Pmax", "Qmin", "Qmax"})))
        << Texts()[0];
    EXPECT_TRUE(Fp().RrefGiven && Fp().R3refGiven && Fp().PrefGiven && Fp().QrefGiven);
}

}  // namespace

namespace test {

// Adds the shared record-store tests in their batch-only form for this generator under the name
// CAN-FM.
TESSALY_BATCH_ONLY_RECORD_CONTRACT(CANFM, TFootprintGenerator_CANFM, "CAN-FM");

}  // namespace test
}  // namespace tessaly
