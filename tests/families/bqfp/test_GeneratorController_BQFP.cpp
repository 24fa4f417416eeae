#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "batch/controllers/GeneratorControllerFactory.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "families/FamilyRegistry.h"
#include "families/bqfp/GeneratorController_BQFP.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using TRow = std::vector<std::pair<std::string, std::string>>;

// A complete BQFP-132 row (24.13 mm body, 0.635 mm pitch, pin 1 at the centre of the top side):
// every column the fill needs, no land value, no fillet goal.
TRow BaseRow() {
    return {{"Bmin", "0.2"},       {"Bmax", "0.3"},   {"Lmin", "0.51"},   {"Lmax", "0.76"},
            {"Dmin", "27.31"},     {"Dmax", "27.56"}, {"D1min", "24.08"}, {"D1max", "24.18"},
            {"Amax", "4.06"},      {"A1min", "0.51"}, {"Pitch", "0.635"}, {"PinCount", "132"},
            {"DensityLevel", "N"}, {"Pin1", "C"}};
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

class BQFPControllerTest : public ::testing::Test {
protected:
    bool Fill(const TRow& Values) {
        TPackage Package(1);
        for (const auto& [Name, Value] : Values) Package.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Package);
    }
    TFootprintGenerator_BQFP& Generator() {
        return static_cast<TFootprintGenerator_BQFP&>(*Controller->Generator());
    }
    TBQFPPackageDefinition& Pkg() { return *Generator().PackageDef(); }
    TBQFPFootprintDefinition& Fp() { return *Generator().FootprintDef(); }
    std::vector<std::string> Texts() const { return test::MessageTexts(Messages); }

    std::unique_ptr<TGeneratorController_BQFP> Controller =
        TGeneratorController::Make<TGeneratorController_BQFP>();
    TMessageManager Messages;
};

// Catches a column read into the wrong field, the count, pitch or height not copied into the
// pattern, and a lower-case pin-1 code kept as typed.
TEST_F(BQFPControllerTest, CompleteRowFillsBothRecords) {
    ASSERT_TRUE(Fill(With(Without(BaseRow(), {"Pin1"}), {{"Pin1", "c"}})))
        << ::testing::PrintToString(Texts());
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    EXPECT_EQ(Pkg().Dmax, 27.56L);
    EXPECT_EQ(Pkg().D1min, 24.08L);
    EXPECT_EQ(Pkg().Nref, 132);
    EXPECT_EQ(Fp().Nref, 132);
    EXPECT_EQ(Fp().Pref, 0.635L);
    EXPECT_NEAR(Fp().MaxHeight(), 4.06L, 1e-12L);
    EXPECT_EQ(Fp().Pin1, "C");
    Generator().CalculateEverything();
    EXPECT_FALSE(Generator().CalculationRefused()) << ::testing::PrintToString(Texts());
    EXPECT_EQ(Generator().Footprint(), "BQFPC64P2744X2744X406-132N");
}

struct TFillCase {
    const char* Name;
    TRow Row;
    bool Answer;
    std::vector<std::string> Messages;  // every message, in order
};

class BQFPControllerFillCases : public BQFPControllerTest, public ::testing::WithParamInterface<TFillCase> {};

// Catches package columns required although land values replace them, or skipped although the
// row gives them, and rows that stop or go on against the rules.
TEST_P(BQFPControllerFillCases, GivesTheRowsMessagesAndAnswer) {
    const TFillCase& Case = GetParam();
    EXPECT_EQ(Fill(Case.Row), Case.Answer);
    EXPECT_EQ(Texts(), Case.Messages);
}

const std::string cMissingFillets =
    "Warning: One or more Solder Fillet value fields don't exist.  Using calculated Solder Fillet values.";

INSTANTIATE_TEST_SUITE_P(
    Rows, BQFPControllerFillCases,
    ::testing::Values(TFillCase{"LandValuesMakeSpanAndLeadsOptional",
                                With(Without(BaseRow(), {"Dmin", "Dmax", "Lmin", "Lmax"}),
                                     {{"Z", "28.4"}, {"G", "24.2"}, {"Y", "2.1"}}),
                                true,
                                {}},
                      TFillCase{"OneLandValueNeedsAllThree",
                                With(BaseRow(), {{"Z", "28.4"}}),
                                false,
                                {"Error: Z is given, so G and Y are needed"}},
                      TFillCase{"AssemblyWidthNeedsItsLength",
                                With(BaseRow(), {{"A", "24.1"}}),
                                false,
                                {"Error: A is given, so B is needed"}},
                      TFillCase{"ReplacedColumnIsReadWhenGiven",
                                With(Without(BaseRow(), {"Bmin"}), {{"X", "0.45"}, {"Bmin", "x"}}),
                                false,
                                {"Error: Invalid quantity \"x\" in Real field \"Bmin\": expected a length in "
                                 "millimetres, such as 7 or 1.27"}},
                      TFillCase{"OtherPin1Code",
                                With(Without(BaseRow(), {"Pin1"}), {{"Pin1", "X"}}),
                                false,
                                {"Error: Field \"Pin1\" is \"X\". It must be S or C"}},
                      TFillCase{"MissingPin1",
                                Without(BaseRow(), {"Pin1"}),
                                false,
                                {"Error: Field \"Pin1\" not found",
                                 "Error: Field \"Pin1\" is \"\". It must be S or C"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Catches a bad "Pin1" that goes on reading: no switch or given flag of the row is set.
TEST_F(BQFPControllerTest, BadPin1ReadsNothingAfterIt) {
    Fp().CalculateSilkscreen = false;
    EXPECT_FALSE(Fill(With(Without(BaseRow(), {"Pin1"}), {{"Pin1", "L"}, {"C", "26.3"}})));
    EXPECT_FALSE(Fp().CrefGiven);
    EXPECT_FALSE(Fp().CalculateSilkscreen);
}

// Catches a row with part of the fillet columns that stops reading there: the warning is given,
// the calculated goals stay, and the land columns after it still count.
TEST_F(BQFPControllerTest, PartOfTheFilletColumnsStillReadsTheRestOfTheRow) {
    ASSERT_TRUE(
        Fill(With(BaseRow(), {{"JTmin", "0.3"}, {"JHmin", "0.3"}, {"C", "26.3"}, {"CYExcess", "0.4"}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{cMissingFillets});
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_TRUE(Fp().CrefGiven && Fp().CYExcessGiven);
    EXPECT_EQ(Fp().CYExcess, 0.4L);
}

// Catches the row's goals not replacing the table's.
TEST_F(BQFPControllerTest, RowGoalsSwitchTheCalculatedGoalsOff) {
    ASSERT_TRUE(Fill(With(BaseRow(), {{"JTmin", "0.5"}, {"JHmin", "0.4"}, {"JSmin", "0.02"}})));
    EXPECT_FALSE(Fp().CalculateFootprintValuesFromFillets);
    Generator().CalculateEverything();
    EXPECT_EQ(Pkg().JTmin, 0.5L);
}

// Catches a lead count the four sides cannot share that reaches the drawing: the row is filled,
// and the calculation refuses the count with code 0.
TEST_F(BQFPControllerTest, LeadCountNotAMultipleOfFourIsRefused) {
    ASSERT_TRUE(Fill(With(Without(BaseRow(), {"PinCount"}), {{"PinCount", "130"}})));
    Generator().SetMessageManager(&Messages);
    Generator().CalculateEverything();
    EXPECT_TRUE(Generator().CalculationRefused());
    EXPECT_EQ(
        test::MessageTexts(Messages, true),
        std::vector<std::string>{
            "Error: Invalid quantity 130 in field PinCount: a multiple of 4 from 4 to 2000 is accepted (0)"});
}

// Catches the controller missing from the plug-in's table or answering another family.
TEST(BQFPControllerRegistry, IsRegisteredUnderBQFP) {
    RegisterGeneratorControllerClasses();
    std::unique_ptr<TGeneratorController> Controller = CreateGeneratorController(nullptr, "Bqfp");
    ASSERT_TRUE(Controller);
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_BQFP);
    ASSERT_NE(dynamic_cast<TFootprintGenerator_BQFP*>(Controller->Generator()), nullptr);
    EXPECT_EQ(Controller->Generator()->DefsPrefix(), "BQFP");
    ClearGeneratorControllerClasses();
}

}  // namespace
}  // namespace tessaly
