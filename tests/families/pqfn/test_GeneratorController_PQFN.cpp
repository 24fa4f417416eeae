#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MessageManager.h"
#include "core/Package.h"
#include "families/pqfn/GeneratorController_PQFN.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using TColumns = std::vector<std::pair<std::string, std::string>>;

TColumns PQFN16Row() {
    return {{"Emin", "3.9"},   {"Emax", "4.1"},   {"Dmin", "3.9"},      {"Dmax", "4.1"},    {"Lmin", "0.3"},
            {"Lmax", "0.5"},   {"L1min", "0.05"}, {"L1max", "0.1"},     {"Bmin", "0.2"},    {"Bmax", "0.3"},
            {"Amax", "1.0"},   {"A1min", "0"},    {"PinCountE", "4"},   {"PinCountD", "4"}, {"PitchE", "0.5"},
            {"PitchD", "0.5"}, {"Pin1", "S2"},    {"DensityLevel", "N"}};
}

class PQFNControllerTest : public ::testing::Test {
protected:
    bool Fill(TColumns Columns, const TColumns& More = {}) {
        Columns.insert(Columns.end(), More.begin(), More.end());
        TPackage Row(1);
        for (const auto& [Name, Value] : Columns) Row.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Row);
    }

    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages, true); }

    TPQFNPackageDefinition& Pkg() { return *Controller->PQFNGenerator().PackageDef(); }
    TPQFNFootprintDefinition& Fp() { return *Controller->PQFNGenerator().FootprintDef(); }

    TMessageManager Messages;
    std::unique_ptr<TGeneratorController_PQFN> Controller =
        TGeneratorController::Make<TGeneratorController_PQFN>();
};

// Catches the pull-back columns dropped, the calculation switches left off and the density level's
// periphery not used without a "Periphery" column: the worked example from a row.
TEST_F(PQFNControllerTest, RowGivesTheWorkedExample) {
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_PQFN);
    Fp().CalculateFootprintValuesFromFillets = false;
    ASSERT_TRUE(Fill(PQFN16Row())) << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(Pkg().L1min, 0.05L);
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_FALSE(Pkg().ThermalPadExists);
    Controller->PQFNGenerator().CalculateEverything();
    EXPECT_NEAR(Fp().ZEmax, 3.95L, 1e-12L);
    EXPECT_NEAR(Fp().GEmin, 2.8L, 1e-12L);
    EXPECT_EQ(Controller->PQFNGenerator().Footprint(), "PQFN50P400X400X100-16N");
}

// Catches a "Periphery" column that does not replace the level's goal, and QFN's lead-height and
// fillet columns read (or warned about) in a PQFN row.
TEST_F(PQFNControllerTest, PeripheryColumnReplacesTheLevelsGoal) {
    ASSERT_TRUE(Fill(PQFN16Row(), {{"Periphery", "0.05"}, {"JTmin", "0.3"}, {"cmin", "x"}}))
        << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    EXPECT_FALSE(Fp().CalculateFootprintValuesFromFillets);
    Controller->PQFNGenerator().CalculateEverything();
    EXPECT_EQ(Pkg().Periphery, 0.05L);
    EXPECT_NEAR(Fp().ZEmax, 4.05L, 1e-12L);  // the level A span at level B

    Controller->ClearGenerator();
    EXPECT_FALSE(Fill(PQFN16Row(), {{"Periphery", "wide"}}));
    EXPECT_EQ(MessageTexts().back(),
              "Error: Invalid quantity \"wide\" in Real field \"Periphery\": expected a length in "
              "millimetres, such as 7 or 1.27 (0)");
}

// Catches a row without a pin-1 location made into a footprint.
TEST_F(PQFNControllerTest, MissingPin1FailsTheRow) {
    TColumns Row = PQFN16Row();
    Row.erase(std::remove_if(Row.begin(), Row.end(), [](const auto& C) { return C.first == "Pin1"; }),
              Row.end());
    EXPECT_FALSE(Fill(Row));
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{
                                  "Error: Field \"Pin1\" not found (1)",
                                  "Error: Illegal value \"\" in field \"Pin1\": S2 or C1 is accepted (0)"}));
}

}  // namespace
}  // namespace tessaly
