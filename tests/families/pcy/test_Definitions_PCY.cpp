#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PCYRows.h"
#include "families/pcy/GeneratorController_PCY.h"
#include "support/MessageTexts.h"
#include "support/RecordStoreContract.h"

namespace tessaly {
namespace {

using test::ChangeRow;
using test::MakeRow;

// Catches a record that starts from anything but zero: a batch row must not inherit values.
TEST(PCYRecordsTest, StartFromNothing) {
    TFootprintGenerator_PCY Generator("PCY", {}, nullptr, false);
    EXPECT_EQ(Generator.PackageDef()->PinCount, 0);
    EXPECT_EQ(Generator.FootprintDef()->Rref, 0);
    EXPECT_EQ(Generator.GetFrameCount(), 0);
}

class PCYControllerTest : public ::testing::Test {
protected:
    bool Fill(const TPackage& Row) {
        Messages.Clear();
        Controller = TGeneratorController::Make<TGeneratorController_PCY>();
        return Controller->FillGeneratorFromPackage(&Messages, Row);
    }
    TPCYPackageDefinition& Pkg() { return *Controller->PCYGenerator().PackageDef(); }
    TPCYFootprintDefinition& Fp() { return *Controller->PCYGenerator().FootprintDef(); }
    std::vector<std::string> Texts() const { return test::MessageTexts(Messages, true); }

    TMessageManager Messages;
    std::unique_ptr<TGeneratorController_PCY> Controller;
};

// Catches the lower-case columns not read into their fields, and a land value without its flag.
TEST_F(PCYControllerTest, RowFillsTheRecords) {
    ASSERT_TRUE(Fill(ChangeRow(test::TO92Row(), {{"rmin", "2.0"}, {"rmax", "2.2"}, {"jmax", "1"}})));
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_PCY);
    EXPECT_EQ(Pkg().Cmin, 0.35L);
    EXPECT_EQ(Pkg().Cmax, 0.48L);
    EXPECT_EQ(Pkg().Rmax, 2.2L);
    EXPECT_EQ(Pkg().Jmax, 1.0L);
    EXPECT_NEAR(Fp().MaxHeight(), 5.33L, 1e-12L);
    EXPECT_FALSE(Fp().DrillSizeGiven || Fp().RrefGiven || Fp().XrefGiven || Fp().YrefGiven || Fp().DmaxGiven);
    // "X" alone gives both pad sizes, and needs "Y".
    EXPECT_FALSE(Fill(ChangeRow(test::TO92Row(), {{"X", "2"}})));
    EXPECT_TRUE(Fp().XrefGiven && Fp().YrefGiven);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Error: X is given, so Y is needed (1)"});
}

// Catches the body's diameter required although its radius is given, and a lead's thickness
// range not needing both ends.
TEST_F(PCYControllerTest, WhatReplacesWhat) {
    EXPECT_TRUE(Fill(ChangeRow(test::TO92Row(), {{"Smax", "2.6"}}, {"Dmax"})));
    EXPECT_FALSE(Fill(ChangeRow(test::TO92Row(), {}, {"Bmin", "cmin"})));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Error: Field \"Bmin\" not found (1)",
                                                 "Error: Field \"cmin\" not found (1)"}));
    EXPECT_TRUE(Fill(ChangeRow(test::TO92Row(), {{"DrillSize", "0.9"}}, {"Bmin", "Bmax", "cmin"})));
    EXPECT_FALSE(Fill(MakeRow({{"PinCount", "3"}})));
    EXPECT_EQ(Texts(), (std::vector<std::string>{
                           "Error: Field \"Amax\" not found (1)", "Error: Field \"Bmax\" not found (1)",
                           "Error: Field \"Emax\" not found (1)", "Error: Field \"Pitch\" not found (1)",
                           "Error: Field \"AbsentPins\" not found (1)",
                           "Error: Field \"Dmax\", \"D\" or \"Smax\" must be given (1)"}));
}

}  // namespace

namespace test {

TESSALY_BATCH_ONLY_RECORD_CONTRACT(PCY, TFootprintGenerator_PCY, "PCY");

}  // namespace test
}  // namespace tessaly
