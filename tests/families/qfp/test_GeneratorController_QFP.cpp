#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "batch/controllers/GeneratorControllerFactory.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "families/FamilyRegistry.h"
#include "families/qfp/GeneratorController_QFP.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using TRow = std::vector<std::pair<std::string, std::string>>;

// A complete LQFP-64 row (10 x 10 mm body, 0.5 mm pitch): every column the fill needs, no land
// value, no fillet goal.
TRow BaseRow() {
    return {{"Bmin", "0.17"},    {"Bmax", "0.27"},      {"Lmin", "0.45"}, {"Lmax", "0.75"},
            {"Emin", "11.8"},    {"Emax", "12.2"},      {"Dmin", "11.8"}, {"Dmax", "12.2"},
            {"E1min", "9.9"},    {"E1max", "10.1"},     {"D1min", "9.9"}, {"D1max", "10.1"},
            {"Amax", "1.6"},     {"A1min", "0.05"},     {"Pitch", "0.5"}, {"PinCountE", "16"},
            {"PinCountD", "16"}, {"DensityLevel", "N"}, {"Pin1", "S2"}};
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

class QFPControllerTest : public ::testing::Test {
protected:
    bool Fill(const TRow& Values) {
        TPackage Package(1);
        for (const auto& [Name, Value] : Values) Package.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Package);
    }
    TFootprintGenerator_QFP& Generator() {
        return static_cast<TFootprintGenerator_QFP&>(*Controller->Generator());
    }
    TQFPPackageDefinition& Pkg() { return *Generator().PackageDef(); }
    TQFPFootprintDefinition& Fp() { return *Generator().FootprintDef(); }
    std::vector<std::string> Texts() const { return test::MessageTexts(Messages); }

    std::unique_ptr<TGeneratorController_QFP> Controller =
        TGeneratorController::Make<TGeneratorController_QFP>();
    TMessageManager Messages;
};

// Catches a column read into the wrong field, lead counts, pitch or height not copied into the
// pattern, a pin-1 code kept in the row's letter case, and a switch left off.
TEST_F(QFPControllerTest, CompleteRowFillsBothRecords) {
    Fp().CalculateSilkscreen = false;
    ASSERT_TRUE(Fill(With(Without(BaseRow(), {"Pin1", "Amax"}), {{"Pin1", "c1"}, {"Amax", "1.203"}})))
        << ::testing::PrintToString(Texts());
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    EXPECT_EQ(Pkg().E1max, 10.1L);
    EXPECT_EQ(Pkg().Dmin, 11.8L);
    EXPECT_EQ(Fp().NEref, 16);
    EXPECT_EQ(Fp().NDref, 16);
    EXPECT_EQ(Fp().Pref, 0.5L);
    EXPECT_NEAR(Fp().MaxHeight(), 1.21L, 1e-12L);
    EXPECT_EQ(Fp().Pin1, "C1");  // accepted with an even row: only the wizard warns
    EXPECT_TRUE(Fp().CalculateSilkscreen);
    EXPECT_FALSE(Pkg().ThermalPadExists);
    EXPECT_EQ(Fp().Fill_Gap, 0.1L);
    Generator().CalculateEverything();
    EXPECT_FALSE(Generator().CalculationRefused());
    EXPECT_EQ(Generator().Footprint(), "TSQFP50P1200X1200X120-64N");
}

struct TFillCase {
    const char* Name;
    TRow Row;
    bool Answer;
    std::vector<std::string> Messages;  // every message, in order
};

class QFPControllerFillCases : public QFPControllerTest, public ::testing::WithParamInterface<TFillCase> {};

// Catches columns read although land values replace them, columns not read although needed, and
// rows that stop or go on against the rules: each row gives exactly its messages and answer.
TEST_P(QFPControllerFillCases, GivesTheRowsMessagesAndAnswer) {
    const TFillCase& Case = GetParam();
    EXPECT_EQ(Fill(Case.Row), Case.Answer);
    EXPECT_EQ(Texts(), Case.Messages);
}

const std::string cMissingFillets =
    "Warning: One or more Solder Fillet value fields don't exist.  Using calculated Solder Fillet values.";

INSTANTIATE_TEST_SUITE_P(
    Rows, QFPControllerFillCases,
    ::testing::Values(
        TFillCase{"LandValuesReplaceSpansLeadsAndBody",
                  With(Without(BaseRow(), {"Emin", "Emax", "Dmin", "Dmax", "Lmin", "Lmax", "Bmin", "Bmax",
                                           "E1min", "E1max", "D1min", "D1max"}),
                       {{"ZE", "13.1"},
                        {"ZD", "13.1"},
                        {"GE", "10.3"},
                        {"GD", "10.3"},
                        {"Y", "1.4"},
                        {"X", "0.3"},
                        {"A", "10"},
                        {"B", "10"}}),
                  true,
                  {}},
        TFillCase{"OneSpanPairGivesEveryLandValue",
                  With(Without(BaseRow(), {"Dmin", "Dmax"}), {{"ZD", "13.1"}, {"GD", "10.3"}}),
                  false,
                  {"Error: ZD is given, so ZE, GE and Y are needed"}},
        TFillCase{"OtherPin1Code",
                  With(Without(BaseRow(), {"Pin1"}), {{"Pin1", "S"}, {"CE", "11.5"}}),
                  false,
                  {"Error: Illegal value \"S\" in field \"Pin1\": S2 or C1 is accepted"}},
        TFillCase{"MissingPin1",
                  Without(BaseRow(), {"Pin1"}),
                  false,
                  {"Error: Field \"Pin1\" not found",
                   "Error: Illegal value \"\" in field \"Pin1\": S2 or C1 is accepted"}},
        TFillCase{"OneThermalRangeNeedsAllFour",
                  With(BaseRow(), {{"E2min", "5.8"}}),
                  false,
                  {"Error: E2min is given, so E2max, D2min and D2max are needed"}},
        TFillCase{"HeelGoalWithoutInnerSpans", With(BaseRow(), {{"JHmin", "0.3"}}), true, {cMissingFillets}},
        TFillCase{"BadCountsAreNamed",
                  With(Without(BaseRow(), {"PinCountE"}), {{"PinCountE", "16.5"}}),
                  false,
                  {"Error: Invalid quantity \"16.5\" in Integer field \"PinCountE\": expected a whole "
                   "number, such as 8"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Catches a given thermal land that still needs the package's thermal columns, or that is not drawn.
TEST_F(QFPControllerTest, GivenThermalLandWinsOverThePackageColumns) {
    ASSERT_TRUE(Fill(With(BaseRow(), {{"E2t", "6"}, {"D2t", "6.5"}, {"E2min", "x"}})))
        << ::testing::PrintToString(Texts());
    EXPECT_TRUE(Pkg().ThermalPadExists);
    EXPECT_TRUE(Fp().ThermalPadGiven);
    EXPECT_EQ(Fp().D2tref, 6.5L);
    EXPECT_EQ(Pkg().E2max, 0);
}

// Catches a row with part of the fillet columns that stops reading there: the warning is given,
// the calculated goals stay, and the land, courtyard and thermal columns after it still count.
TEST_F(QFPControllerTest, PartOfTheFilletColumnsStillReadsTheRestOfTheRow) {
    ASSERT_TRUE(Fill(With(BaseRow(), {{"JTmin", "0.3"},
                                      {"CE", "11.4"},
                                      {"CD", "11.4"},
                                      {"X", "0.3"},
                                      {"V1", "14"},
                                      {"V2", "14"},
                                      {"E2t", "6"},
                                      {"D2t", "6"},
                                      {"ViaCountE", "4"},
                                      {"Fill_Gap", "0.3"}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{cMissingFillets});
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_TRUE(Fp().CrefGiven && Fp().XmaxGiven && Fp().CourtyardGiven && Fp().ThermalPadGiven);
    EXPECT_EQ(Fp().CDref, 11.4L);
    EXPECT_EQ(Fp().ViaCountE, 4);
    EXPECT_EQ(Fp().Fill_Gap, 0.3L);
}

// Catches the row's goals ignored, or a goal read that both of its spans replace (the heel goal
// here: "GE" and "GD" are given).
TEST_F(QFPControllerTest, RowGoalsSwitchTheCalculatedGoalsOff) {
    ASSERT_TRUE(Fill(With(BaseRow(), {{"JTmin", "bad"},
                                      {"JHmin", "0.3"},
                                      {"JSmin", "0.02"},
                                      {"ZE", "13.1"},
                                      {"ZD", "13.1"},
                                      {"GE", "10.3"},
                                      {"GD", "10.3"},
                                      {"Y", "1.4"}})))
        << ::testing::PrintToString(Texts());
    EXPECT_TRUE(Texts().empty());
    EXPECT_FALSE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_EQ(Pkg().JSmin, 0.02L);
    EXPECT_EQ(Pkg().JHmin, 0.34L);  // the start value
}

// Catches a bad "Pin1" that goes on reading: nothing after it is taken.
TEST_F(QFPControllerTest, BadPin1ReadsNothingAfterIt) {
    EXPECT_FALSE(Fill(With(Without(BaseRow(), {"Pin1"}), {{"Pin1", "x"}, {"CE", "11.4"}, {"CD", "11.4"}})));
    EXPECT_FALSE(Fp().CrefGiven);
    EXPECT_EQ(Fp().NEref, 20);  // the start value: not copied
}

// Catches the controller missing from the plug-in's table or answering another family.
TEST(QFPControllerRegistry, IsRegisteredUnderQFP) {
    RegisterGeneratorControllerClasses();
    std::unique_ptr<TGeneratorController> Controller = CreateGeneratorController(nullptr, "qfp");
    ASSERT_TRUE(Controller);
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_QFP);
    ASSERT_NE(dynamic_cast<TFootprintGenerator_QFP*>(Controller->Generator()), nullptr);
    EXPECT_EQ(Controller->Generator()->DefsPrefix(), "QFP");
    ClearGeneratorControllerClasses();
}

}  // namespace
}  // namespace tessaly
