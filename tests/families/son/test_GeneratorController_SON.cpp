#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MessageManager.h"
#include "core/Package.h"
#include "families/son/GeneratorController_SON.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using TColumns = std::vector<std::pair<std::string, std::string>>;

// The first worked example as a package-list row.
TColumns SON8Row() {
    return {{"Emin", "2.9"},   {"Emax", "3.1"},       {"Dmin", "2.9"},   {"Dmax", "3.1"},  {"Lmin", "0.3"},
            {"Lmax", "0.5"},   {"Bmin", "0.25"},      {"Bmax", "0.35"},  {"Amax", "0.8"},  {"A1min", "0"},
            {"E2min", "1.5"},  {"E2max", "1.7"},      {"D2min", "2.3"},  {"D2max", "2.5"}, {"PinCount", "8"},
            {"Pitch", "0.65"}, {"DensityLevel", "N"}, {"AbsentPins", ""}};
}

TColumns Without(TColumns Columns, std::initializer_list<std::string> Names) {
    Columns.erase(std::remove_if(Columns.begin(), Columns.end(),
                                 [&](const auto& C) {
                                     return std::find(Names.begin(), Names.end(), C.first) != Names.end();
                                 }),
                  Columns.end());
    return Columns;
}

class SONControllerTest : public ::testing::Test {
protected:
    bool Fill(TColumns Columns, const TColumns& More = {}) {
        Columns.insert(Columns.end(), More.begin(), More.end());
        TPackage Row(1);
        for (const auto& [Name, Value] : Columns) Row.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Row);
    }

    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages, true); }

    TFootprintGenerator_SON& Generator() { return Controller->SONGenerator(); }
    TSONPackageDefinition& Pkg() { return *Generator().PackageDef(); }
    TSONFootprintDefinition& Fp() { return *Generator().FootprintDef(); }

    TMessageManager Messages;
    std::unique_ptr<TGeneratorController_SON> Controller =
        TGeneratorController::Make<TGeneratorController_SON>();
};

// Catches a column read into the wrong field, the pin count, pitch or height not copied into the
// pattern, and switches left off: the worked example from a row.
TEST_F(SONControllerTest, RowGivesTheWorkedExample) {
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_SON);
    Fp().CalculateFootprint = Fp().CalculateFill = false;
    ASSERT_TRUE(Fill(SON8Row())) << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    EXPECT_TRUE(Pkg().ThermalPadExists);
    EXPECT_EQ(Fp().PinCount, 8);
    EXPECT_EQ(Fp().Pref, 0.65L);
    EXPECT_NEAR(Fp().MaxHeight(), 0.8L, 1e-12L);
    EXPECT_TRUE(Fp().CalculateFootprint);
    EXPECT_TRUE(Fp().CalculateFill);
    Generator().CalculateEverything();
    EXPECT_NEAR(Fp().Zmax, 3.71L, 1e-12L);
    EXPECT_NEAR(Fp().E2tref, 1.49L, 1e-12L);
    EXPECT_EQ(Generator().Footprint(), "SON65P300X80_HS-9N");
}

// Catches package columns required although land values replace them, or not required although
// only some of their land values are given.
TEST_F(SONControllerTest, LandValuesReplacePackageColumns) {
    // A, Z and G together replace E; G replaces L.
    EXPECT_TRUE(Fill(Without(SON8Row(), {"Emin", "Emax", "Lmin", "Lmax"}),
                     {{"A", "3.1"}, {"B", "3.1"}, {"Z", "3.8"}, {"G", "1.8"}, {"Y", "1.0"}}))
        << ::testing::PrintToString(MessageTexts());
    EXPECT_TRUE(Fp().ZmaxGiven && Fp().GminGiven && Fp().YrefGiven && Fp().AssemblyGiven);
    EXPECT_EQ(Fp().Gmin, 1.8L);

    // B alone does not replace D: V2 must come with it.
    Controller->ClearGenerator();
    Messages.Clear();
    EXPECT_FALSE(Fill(Without(SON8Row(), {"Dmin", "Dmax"}), {{"A", "3.1"}, {"B", "3.1"}}));
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Error: Field \"Dmin\" not found (1)",
                                                        "Error: Field \"Dmax\" not found (1)"}));

    // Z alone makes G and Y required, and does not replace L.
    Controller->ClearGenerator();
    Messages.Clear();
    EXPECT_FALSE(Fill(Without(SON8Row(), {"Lmin"}), {{"Z", "3.8"}}));
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{"Error: Field \"Lmin\" not found (1)",
                                                        "Error: Z is given, so G and Y are needed (1)"}));
}

// Catches the thermal pad not switched on by a single range column or a given land, and a half-given
// land accepted.
TEST_F(SONControllerTest, ThermalPadFromRangesOrLand) {
    EXPECT_FALSE(Fill(Without(SON8Row(), {"E2max", "D2min", "D2max"})));
    EXPECT_TRUE(Pkg().ThermalPadExists);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Error: E2min is given, so D2min, D2max and E2max are "
                                                       "needed (1)"});

    Controller->ClearGenerator();
    Messages.Clear();
    EXPECT_FALSE(Fill(Without(SON8Row(), {"E2min", "E2max", "D2min", "D2max"}), {{"E2t", "1.2"}}));
    EXPECT_TRUE(Pkg().ThermalPadExists);
    EXPECT_TRUE(Fp().ThermalPadGiven);
    EXPECT_EQ(Fp().E2tref, 1.2L);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Error: E2t is given, so D2t is needed (1)"});
}

// Catches half a group of paste window columns read (or switching the calculated windows off), and
// a complete group that does not replace them.
TEST_F(SONControllerTest, PasteWindowGroupsOnlyWhenComplete) {
    ASSERT_TRUE(
        Fill(SON8Row(), {{"X2_Paste", "1.0"}, {"FillCountE", "2"}, {"X_Paste", "0.2"}, {"Y_Paste", "0.5"}}))
        << ::testing::PrintToString(MessageTexts());
    EXPECT_TRUE(Fp().CalculateFill);
    EXPECT_EQ(Fp().X2_Paste, 0);
    EXPECT_EQ(Fp().FillCountE, 0);
    EXPECT_EQ(Fp().X_Paste, 0.2L);

    Controller->ClearGenerator();
    ASSERT_TRUE(Fill(SON8Row(), {{"FillCountE", "2"}, {"FillCountD", "3"}, {"Fill_Gap", "0.25"}}));
    EXPECT_FALSE(Fp().CalculateFill);
    EXPECT_EQ(Fp().FillCountD, 3);
    EXPECT_EQ(Fp().Fill_Gap, 0.25L);
}

// Catches a pin order that does not fit made into a footprint, and reading on after it.
TEST_F(SONControllerTest, PinOrderThatDoesNotFitStopsTheRow) {
    EXPECT_FALSE(Fill(SON8Row(), {{"PinOrder", "1,2,3"}, {"Z", "wide"}}));
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Error: Field \"PinOrder\" requires 8 pin numbers (0)"});

    Controller->ClearGenerator();
    Messages.Clear();
    ASSERT_TRUE(Fill(SON8Row(), {{"PinOrder", "4,3,2,1,8,7,6,5"}, {"AbsentPins", "3"}}));
    EXPECT_EQ(Generator().GetPin1Location(8), 4);
}

// Catches a missing "AbsentPins" column accepted, and an absent pin not reaching the pattern.
TEST_F(SONControllerTest, AbsentPinsColumnIsRequired) {
    EXPECT_FALSE(Fill(Without(SON8Row(), {"AbsentPins"})));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Error: Field \"AbsentPins\" not found (1)"});

    Controller->ClearGenerator();
    TColumns Row = Without(SON8Row(), {"AbsentPins"});
    Row.push_back({"AbsentPins", "3, 6"});
    ASSERT_TRUE(Fill(Row));
    EXPECT_EQ(Fp().AbsentPins(), (std::vector<std::string>{"3", "6"}));
}

// Catches a pin count the rows cannot place replaced by a start value on its way in: it reaches the
// chain, which refuses it.
TEST_F(SONControllerTest, PinCountTheRowsCannotPlaceReachesTheChain) {
    TColumns Row = Without(SON8Row(), {"PinCount"});
    Row.push_back({"PinCount", "1"});
    ASSERT_TRUE(Fill(Row));
    EXPECT_EQ(Pkg().PinCount, 1);
    Generator().CalculateEverything();
    EXPECT_TRUE(Generator().CalculationRefused());
}

// Catches a row with only some of the fillet goals failed (it is warned and keeps the level's goals),
// and a complete set not used.
TEST_F(SONControllerTest, FilletGoals) {
    ASSERT_TRUE(Fill(SON8Row(), {{"JTmin", "0.5"}})) << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Warning: One or more Solder Fillet value fields don't "
                                       "exist.  Using calculated Solder Fillet values. (3)"});
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
    Generator().CalculateEverything();
    EXPECT_EQ(Pkg().JTmin, 0.3L);

    Controller->ClearGenerator();
    Messages.Clear();
    ASSERT_TRUE(Fill(SON8Row(), {{"JTmin", "0.5"}, {"JHmin", "0.05"}, {"JSmin", "0"}}));
    EXPECT_FALSE(Fp().CalculateFootprintValuesFromFillets);
    Generator().CalculateEverything();
    EXPECT_EQ(Pkg().JTmin, 0.5L);
    EXPECT_NEAR(Fp().Zmax, 4.11L, 1e-12L);

    // A bad value fails the row; one given without the other goals is not read.
    Controller->ClearGenerator();
    Messages.Clear();
    EXPECT_FALSE(Fill(SON8Row(), {{"JTmin", "0.5"}, {"JHmin", "x"}, {"JSmin", "0"}}));
    ASSERT_FALSE(MessageTexts().empty());
    EXPECT_EQ(MessageTexts().front(),
              "Error: Invalid quantity \"x\" in Real field \"JHmin\": expected a length in "
              "millimetres, such as 7 or 1.27 (0)");
    Controller->ClearGenerator();
    Messages.Clear();
    EXPECT_TRUE(Fill(SON8Row(), {{"JHmin", "x"}}));
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Warning: One or more Solder Fillet value fields don't "
                                       "exist.  Using calculated Solder Fillet values. (3)"});
}

}  // namespace
}  // namespace tessaly
