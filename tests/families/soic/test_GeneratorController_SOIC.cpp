#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "batch/controllers/GeneratorControllerFactory.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "families/FamilyRegistry.h"
#include "families/soic/GeneratorController_SOIC.h"
#include "families/sop/FootprintGenerator_SOP.h"
#include "families/sop/GeneratorController_SOP.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using TRow = std::vector<std::pair<std::string, std::string>>;

// A complete SOIC-8 row: every column the fill needs, no land value, no fillet goal.
TRow BaseRow() {
    return {{"Hmin", "5.8"},   {"Hmax", "6.2"},   {"Bmin", "0.31"},      {"Bmax", "0.51"},
            {"Lmin", "0.4"},   {"Lmax", "1.27"},  {"Emin", "3.8"},       {"Emax", "4.0"},
            {"Dmin", "4.8"},   {"Dmax", "5.0"},   {"Amax", "1.75"},      {"A1min", "0.1"},
            {"PinCount", "8"}, {"Pitch", "1.27"}, {"DensityLevel", "N"}, {"AbsentPins", ""}};
}

TRow Without(TRow Row, const std::vector<std::string>& Names) {
    std::erase_if(Row, [&](const auto& Value) {
        for (const std::string& Name : Names)
            if (Value.first == Name) return true;
        return false;
    });
    return Row;
}

TRow With(TRow Row, const TRow& Extra) {
    Row.insert(Row.begin(), Extra.begin(), Extra.end());  // first value of a name wins
    return Row;
}

class SOICControllerTest : public ::testing::Test {
protected:
    bool Fill(const TRow& Values) {
        TPackage Package(1);
        for (const auto& [Name, Value] : Values) Package.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Package);
    }
    TFootprintGenerator_SOIC& Generator() {
        return static_cast<TFootprintGenerator_SOIC&>(*Controller->Generator());
    }
    TSOICPackageDefinition& Pkg() { return *Generator().PackageDef(); }
    TSOICFootprintDefinition& Fp() { return *Generator().FootprintDef(); }
    std::vector<std::string> Texts() const { return test::MessageTexts(Messages); }

    std::unique_ptr<TGeneratorController_SOIC> Controller =
        TGeneratorController::Make<TGeneratorController_SOIC>();
    TMessageManager Messages;
};

// Catches a pattern drawn with the generator's start pin count, pitch or height, or absent pins not
// passed on: the chain itself does not copy them from the package.
TEST_F(SOICControllerTest, CopiesPinCountPitchHeightAndAbsentPinsIntoThePattern) {
    ASSERT_TRUE(Fill(With(Without(BaseRow(), {"AbsentPins", "Pitch", "Amax"}),
                          {{"AbsentPins", "2, 3"}, {"Pitch", "0.65"}, {"Amax", "1.203"}})));
    EXPECT_EQ(Messages.MessageItemCount(), 0) << ::testing::PrintToString(Texts());
    EXPECT_EQ(Pkg().Nref, 8);
    EXPECT_EQ(Fp().Nref, 8);
    EXPECT_DOUBLE_EQ(static_cast<double>(Fp().Pref), 0.65);
    EXPECT_DOUBLE_EQ(static_cast<double>(Fp().MaxHeight()), 1.21);
    EXPECT_EQ(Fp().AbsentPins(), (std::vector<std::string>{"2", "3"}));
    EXPECT_DOUBLE_EQ(static_cast<double>(Fp().Fill_Gap), 0.2);
    Generator().CalculateEverything();
    EXPECT_EQ(Generator().Footprint(), "SOIC65P600X120-8N");
    EXPECT_FALSE(Generator().CalculationRefused());
}

// Catches a pin count in hexadecimal refused: "0x10" and "$8" are counts as "16" and "8" are, and
// the pattern gets that many pads.
TEST_F(SOICControllerTest, PinCountsInHexadecimalAreCounts) {
    for (const auto& [Text, Count] : {std::pair{"0x10", 16}, {"$8", 8}, {" +X0C", 12}}) {
        Controller = TGeneratorController::Make<TGeneratorController_SOIC>();
        Messages.Clear();
        ASSERT_TRUE(Fill(With(BaseRow(), {{"PinCount", Text}}))) << Text << ::testing::PrintToString(Texts());
        EXPECT_TRUE(Texts().empty()) << Text << ::testing::PrintToString(Texts());
        EXPECT_EQ(Fp().Nref, Count) << Text;
        Generator().CalculateEverything();
        EXPECT_EQ(Generator().Footprint(), "SOIC127P600X175-" + std::to_string(Count) + "N") << Text;
    }
}

struct TFillCase {
    const char* Name;
    TRow Row;
    bool Answer;
    std::vector<std::string> Messages;  // every message, in order
};

class SOICControllerFillCases : public SOICControllerTest, public ::testing::WithParamInterface<TFillCase> {};

// Catches columns read although a land value replaces them, columns not read although needed, and
// fillet rows that stop the fill: each row gives exactly its messages and answer.
TEST_P(SOICControllerFillCases, GivesTheRowsMessagesAndAnswer) {
    const TFillCase& Case = GetParam();
    EXPECT_EQ(Fill(Case.Row), Case.Answer);
    EXPECT_EQ(Texts(), Case.Messages);
}

const std::string cMissingFillets =
    "Warning: One or more Solder Fillet value fields don't exist.  Using calculated Solder Fillet values.";

INSTANTIATE_TEST_SUITE_P(
    Rows, SOICControllerFillCases,
    ::testing::Values(
        TFillCase{"LandValuesReplaceHLB",
                  With(Without(BaseRow(), {"Hmin", "Hmax", "Lmin", "Lmax", "Bmin", "Bmax"}),
                       {{"Z", "7.4"}, {"G", "3.0"}, {"Y", "2.2"}, {"X", "0.6"}}),
                  true,
                  {}},
        TFillCase{"ZAndGWithoutY",
                  With(Without(BaseRow(), {"Hmin", "Hmax", "Lmin", "Lmax"}), {{"Z", "7.4"}, {"G", "3.0"}}),
                  false,
                  {"Error: Z is given, so Y is needed"}},
        TFillCase{"MissingAbsentPinsColumn",
                  Without(BaseRow(), {"AbsentPins"}),
                  false,
                  {"Error: Field \"AbsentPins\" not found"}},
        TFillCase{"OneThermalRangeNeedsAllFour",
                  With(BaseRow(), {{"E2min", "2.2"}}),
                  false,
                  {"Error: E2min is given, so E2max, D2min and D2max are needed"}},
        TFillCase{
            "BadNumbersAreAllNamed",
            With(Without(BaseRow(), {"Pitch", "DensityLevel"}), {{"Pitch", "1,27"}, {"DensityLevel", "X"}}),
            false,
            {"Error: Invalid quantity \"1,27\" in Real field \"Pitch\": expected a length in millimetres, "
             "such as 7 or 1.27",
             "Error: Invalid quantity \"X\" in field \"DensityLevel\": expected M, N or L"}},
        TFillCase{"ShortPinOrderStopsTheFill",
                  With(BaseRow(), {{"PinOrder", "1,2,3"}}),
                  false,
                  {"Error: Field \"PinOrder\" requires 8 pin numbers"}},
        TFillCase{"PartOfTheFilletGoals",
                  With(BaseRow(), {{"JTmin", "0.3"}, {"JHmin", "0.3"}}),
                  true,
                  {cMissingFillets}},
        TFillCase{"InvalidFilletGoal",
                  With(BaseRow(), {{"JTmin", "0.3"}, {"JHmin", "x"}, {"JSmin", "0.02"}}),
                  true,
                  {"Error: Invalid quantity \"x\" in Real field \"JHmin\": expected a length in millimetres, "
                   "such as 7 or 1.27",
                   "Warning: Has one or more invalid Solder Fillet values.  Using calculated Solder Fillet "
                   "values."}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Catches the row's goals ignored, or goals read that Z and G replace: with Z, G, Y and all three
// goals, only the side goal is read and the chain uses the row's goals.
TEST_F(SOICControllerTest, RowGoalsSwitchTheCalculatedGoalsOff) {
    ASSERT_TRUE(Fill(
        With(BaseRow(),
             {{"JTmin", "9"}, {"JHmin", "9"}, {"JSmin", "0.05"}, {"Z", "7.4"}, {"G", "3.0"}, {"Y", "2.2"}})));
    EXPECT_TRUE(Texts().empty()) << ::testing::PrintToString(Texts());
    EXPECT_FALSE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_DOUBLE_EQ(static_cast<double>(Pkg().JSmin), 0.05);
    EXPECT_TRUE(Fp().ZmaxGiven && Fp().GminGiven && Fp().YrefGiven);
}

// Catches given land values that the chain recalculates: Z, G, Y and X stay, and C = Y + G.
TEST_F(SOICControllerTest, GivenLandValuesSurviveTheChain) {
    ASSERT_TRUE(Fill(With(Without(BaseRow(), {"Hmin", "Hmax", "Lmin", "Lmax", "Bmin", "Bmax"}),
                          {{"Z", "7.4"}, {"G", "3.0"}, {"Y", "2.2"}, {"X", "0.6"}})));
    Generator().CalculateEverything();
    ASSERT_FALSE(Generator().CalculationRefused()) << ::testing::PrintToString(Texts());
    EXPECT_DOUBLE_EQ(static_cast<double>(Fp().Zmax), 7.4);
    EXPECT_DOUBLE_EQ(static_cast<double>(Fp().Gmin), 3.0);
    EXPECT_DOUBLE_EQ(static_cast<double>(Fp().Yref), 2.2);
    EXPECT_DOUBLE_EQ(static_cast<double>(Fp().Xmax), 0.6);
    EXPECT_NEAR(static_cast<double>(Fp().Cref), 5.2, 1e-12);
}

// Catches a row with part of the fillet columns that stops reading there: the warning is given,
// the calculated goals stay, and the land, courtyard and thermal columns after it still count.
TEST_F(SOICControllerTest, PartOfTheFilletColumnsStillReadsTheRestOfTheRow) {
    ASSERT_TRUE(Fill(With(BaseRow(), {{"JTmin", "0.3"},
                                      {"JHmin", "0.3"},
                                      {"C", "5.2"},
                                      {"V1", "7.9"},
                                      {"V2", "5.6"},
                                      {"E2t", "2.4"},
                                      {"D2t", "3.3"},
                                      {"Fill_Gap", "0.3"}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{cMissingFillets});
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_TRUE(Fp().CrefGiven);
    EXPECT_DOUBLE_EQ(static_cast<double>(Fp().Cref), 5.2);
    EXPECT_TRUE(Fp().CourtyardGiven);
    EXPECT_TRUE(Fp().ThermalPadGiven);
    EXPECT_TRUE(Pkg().ThermalPadExists);
    EXPECT_DOUBLE_EQ(static_cast<double>(Fp().E2tref), 2.4);
    EXPECT_DOUBLE_EQ(static_cast<double>(Fp().Fill_Gap), 0.3);
}

// Catches a failed pin order that goes on reading: nothing after the pin order is taken.
TEST_F(SOICControllerTest, BadPinOrderReadsNothingAfterIt) {
    EXPECT_FALSE(Fill(With(BaseRow(), {{"PinOrder", "1 2"}, {"C", "5.2"}})));
    EXPECT_FALSE(Fp().CrefGiven);
}

// Catches the wrong family answered, or a controller missing from the plug-in's table: both
// controllers are registered under their keys and answer their own types and generators.
TEST(SOICSOPControllers, AreRegisteredWithTheirTypes) {
    RegisterGeneratorControllerClasses();
    std::unique_ptr<TGeneratorController> Soic = CreateGeneratorController(nullptr, "soic");
    std::unique_ptr<TGeneratorController> Sop = CreateGeneratorController(nullptr, "SOP");
    ASSERT_TRUE(Soic && Sop);
    EXPECT_EQ(Soic->GetGeneratorType(), eGeneratorType_SOIC);
    EXPECT_EQ(Sop->GetGeneratorType(), eGeneratorType_SOP);
    EXPECT_NE(dynamic_cast<TFootprintGenerator_SOP*>(Sop->Generator()), nullptr);
    EXPECT_EQ(dynamic_cast<TFootprintGenerator_SOP*>(Soic->Generator()), nullptr);
    EXPECT_EQ(Sop->Generator()->DefsPrefix(), "SOP");
    TMessageManager Messages;
    EXPECT_EQ(CreateGeneratorController(&Messages, "SOF"), nullptr);
    EXPECT_TRUE(Messages.GetLastMessage().starts_with("Fatal Error: Unsupported package type \"SOF\"; "))
        << Messages.GetLastMessage();
    ClearGeneratorControllerClasses();
}

}  // namespace
}  // namespace tessaly
