#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MessageManager.h"
#include "core/Package.h"
#include "families/pson/GeneratorController_PSON.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using TColumns = std::vector<std::pair<std::string, std::string>>;

// The stored defaults as a package-list row.
TColumns PSON10Row() {
    return {{"Emin", "2.4"},    {"Emax", "2.6"},  {"Dmin", "3.4"},       {"Dmax", "3.6"},
            {"Lmin", "0.45"},   {"Lmax", "0.65"}, {"L1min", "0"},        {"L1max", "0.15"},
            {"Bmin", "0.18"},   {"Bmax", "0.3"},  {"Amax", "1.0"},       {"A1min", "0"},
            {"PinCount", "10"}, {"Pitch", "0.5"}, {"DensityLevel", "N"}, {"AbsentPins", ""}};
}

TColumns Without(TColumns Columns, std::initializer_list<std::string> Names) {
    Columns.erase(std::remove_if(Columns.begin(), Columns.end(),
                                 [&](const auto& C) {
                                     return std::find(Names.begin(), Names.end(), C.first) != Names.end();
                                 }),
                  Columns.end());
    return Columns;
}

class PSONControllerTest : public ::testing::Test {
protected:
    bool Fill(TColumns Columns, const TColumns& More = {}) {
        Columns.insert(Columns.end(), More.begin(), More.end());
        TPackage Row(1);
        for (const auto& [Name, Value] : Columns) Row.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Row);
    }

    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages, true); }

    TFootprintGenerator_PSON& Generator() { return Controller->PSONGenerator(); }
    TPSONPackageDefinition& Pkg() { return *Generator().PackageDef(); }
    TPSONFootprintDefinition& Fp() { return *Generator().FootprintDef(); }

    TMessageManager Messages;
    std::unique_ptr<TGeneratorController_PSON> Controller =
        TGeneratorController::Make<TGeneratorController_PSON>();
};

// Catches the pull-back columns dropped, switches left off and the level's periphery not used
// without a "Periphery" column: the stored defaults from a row.
TEST_F(PSONControllerTest, RowGivesTheWorkedExample) {
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_PSON);
    Fp().CalculateFootprintValuesFromFillets = false;
    ASSERT_TRUE(Fill(PSON10Row())) << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(Pkg().L1max, 0.15L);
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_EQ(Fp().PinCount, 10);
    Generator().CalculateEverything();
    EXPECT_NEAR(Fp().Zmax, 2.42L, 1e-12L);
    EXPECT_NEAR(Fp().Gmin, 1.09L, 1e-12L);
    EXPECT_EQ(Generator().Footprint(), "PSON50P250X100-10N");
}

// Catches a "Periphery" column that does not replace the level's goal, SON's fillet columns read (or
// warned about) in a PSON row, and a bad periphery accepted.
TEST_F(PSONControllerTest, PeripheryColumnReplacesTheLevelsGoal) {
    ASSERT_TRUE(
        Fill(PSON10Row(), {{"DensityLevel", "M"}, {"Periphery", "-0.02"}, {"JTmin", "0.3"}, {"JHmin", "x"}}))
        << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    EXPECT_FALSE(Fp().CalculateFootprintValuesFromFillets);
    Generator().CalculateEverything();
    EXPECT_EQ(Pkg().Periphery, -0.02L);
    EXPECT_NEAR(Fp().Zmax, 2.38L, 1e-12L);  // 2.42 - 0.04
    EXPECT_EQ(Generator().Footprint(), "PSON50P250X100-10N");

    Controller->ClearGenerator();
    Messages.Clear();
    EXPECT_FALSE(Fill(PSON10Row(), {{"Periphery", "wide"}}));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{
                                  "Error: Invalid quantity \"wide\" in Real field \"Periphery\": expected a "
                                  "length in millimetres, such as 7 or 1.27 (0)"});
}

// Catches D read although the body length is given, and not required when only part of it is.
TEST_F(PSONControllerTest, AssemblyAndCourtyardLengthReplaceD) {
    EXPECT_TRUE(Fill(Without(PSON10Row(), {"Dmin", "Dmax"}),
                     {{"A", "2.6"}, {"B", "3.6"}, {"V2", "4.1"}, {"V1", "3.0"}}))
        << ::testing::PrintToString(MessageTexts());
    EXPECT_TRUE(Fp().CourtyardGiven && Fp().AssemblyGiven);

    Controller->ClearGenerator();
    Messages.Clear();
    EXPECT_FALSE(Fill(Without(PSON10Row(), {"Dmin", "Dmax"}), {{"A", "2.6"}, {"B", "3.6"}}));
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Error: Field \"Dmin\" not found (1)",
                                                        "Error: Field \"Dmax\" not found (1)"}));
}

// Catches fill counts below one refused: they are the row's own, and the thermal pad then gets no
// paste windows.
TEST_F(PSONControllerTest, FillCountsBelowOneAreTakenAsGiven) {
    ASSERT_TRUE(Fill(
        PSON10Row(),
        {{"E2t", "1.2"}, {"D2t", "2.4"}, {"FillCountE", "-1"}, {"FillCountD", "0"}, {"Fill_Gap", "0.2"}}))
        << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    EXPECT_EQ(Fp().FillCountE, -1);
    EXPECT_EQ(Fp().FillCountD, 0);
    EXPECT_FALSE(Fp().CalculateFill);
}

}  // namespace
}  // namespace tessaly
