#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "batch/controllers/GeneratorControllerFactory.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "families/FamilyRegistry.h"
#include "families/soicj/GeneratorController_SOICJ.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using TRow = std::vector<std::pair<std::string, std::string>>;

// A complete SOJ-26/20 row (300 mil, 17.1 x 7.6 mm body) with its six middle pins left out.
TRow BaseRow() {
    return {{"Emin", "8.38"},   {"Emax", "8.76"},  {"Lmin", "1.4"},       {"Lmax", "1.9"},
            {"Bmin", "0.38"},   {"Bmax", "0.51"},  {"E1min", "7.49"},     {"E1max", "7.75"},
            {"Dmin", "17.02"},  {"Dmax", "17.27"}, {"Amax", "3.76"},      {"A1min", "0.64"},
            {"PinCount", "26"}, {"Pitch", "1.27"}, {"DensityLevel", "N"}, {"AbsentPins", "6,7,8,19,20,21"}};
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

class SOICJControllerTest : public ::testing::Test {
protected:
    bool Fill(const TRow& Values) {
        TPackage Package(1);
        for (const auto& [Name, Value] : Values) Package.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Package);
    }
    TFootprintGenerator_SOICJ& Generator() {
        return static_cast<TFootprintGenerator_SOICJ&>(*Controller->Generator());
    }
    TSOICJPackageDefinition& Pkg() { return *Generator().PackageDef(); }
    TSOICJFootprintDefinition& Fp() { return *Generator().FootprintDef(); }
    std::vector<std::string> Texts() const { return test::MessageTexts(Messages); }

    std::unique_ptr<TGeneratorController_SOICJ> Controller =
        TGeneratorController::Make<TGeneratorController_SOICJ>();
    TMessageManager Messages;
};

// Catches the full row refused or warned, the IPC route left, and the pin count, pitch, height or
// absent pins not copied into the pattern.
TEST_F(SOICJControllerTest, FullRowTakesTheIPCRoute) {
    ASSERT_TRUE(Fill(BaseRow())) << ::testing::PrintToString(Texts());
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    EXPECT_TRUE(Fp().CalculateUsingIPCFormula);
    EXPECT_EQ(Pkg().Lmax, 1.9L);
    EXPECT_EQ(Pkg().Dmax, 17.27L);
    EXPECT_EQ(Fp().Nref, 26);
    EXPECT_EQ(Fp().Pref, 1.27L);
    EXPECT_NEAR(Fp().MaxHeight(), 3.76L, 1e-12L);
    EXPECT_EQ(Fp().AbsentPins(), (std::vector<std::string>{"6", "7", "8", "19", "20", "21"}));
    Generator().CalculateEverything();
    ASSERT_FALSE(Generator().CalculationRefused()) << ::testing::PrintToString(Texts());
    EXPECT_EQ(Generator().Footprint(), "SOJ127P860X376-26N");
}

// Catches a row without lead lengths that does not switch to the lead-span route, does not warn or
// does not need E2.
TEST_F(SOICJControllerTest, RowWithoutLeadLengthTakesTheLeadSpanRoute) {
    ASSERT_TRUE(Fill(With(Without(BaseRow(), {"Lmin", "Lmax"}), {{"E2min", "6.6"}, {"E2max", "7.0"}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Warning: Fields \"Lmin\" and \"Lmax\" not given. "
                                                "Calculating footprint dimensions using non-IPC formula."});
    EXPECT_FALSE(Fp().CalculateUsingIPCFormula);
    EXPECT_EQ(Pkg().Lmin, 0);
    EXPECT_EQ(Pkg().E2max, 7.0L);
    Generator().CalculateEverything();
    EXPECT_FALSE(Generator().CalculationRefused()) << ::testing::PrintToString(Texts());
}

struct TFillCase {
    const char* Name;
    TRow Row;
    bool Answer;
    std::vector<std::string> Messages;  // every message, in order
};

class SOICJControllerFillCases : public SOICJControllerTest,
                                 public ::testing::WithParamInterface<TFillCase> {};

// Catches columns read although land values replace them, the route chosen with "G" given, a land
// group read in part, and a missing "AbsentPins" column that passes.
TEST_P(SOICJControllerFillCases, GivesTheRowsMessagesAndAnswer) {
    const TFillCase& Case = GetParam();
    EXPECT_EQ(Fill(Case.Row), Case.Answer);
    EXPECT_EQ(Texts(), Case.Messages);
}

const std::string cMissingFillets =
    "Warning: One or more Solder Fillet value fields don't exist.  Using calculated Solder Fillet values.";
const std::string cNonIPC =
    "Warning: Fields \"Lmin\" and \"Lmax\" not given. Calculating footprint dimensions using non-IPC "
    "formula.";

INSTANTIATE_TEST_SUITE_P(
    Rows, SOICJControllerFillCases,
    ::testing::Values(
        TFillCase{"NoLeadLengthNoE2",
                  Without(BaseRow(), {"Lmin", "Lmax"}),
                  false,
                  {"Error: Field \"E2min\" not found", "Error: Field \"E2max\" not found", cNonIPC}},
        TFillCase{"InnerSpanGivenNeedsNoLeadLengthNorSpan",
                  With(Without(BaseRow(), {"Lmin", "Lmax", "Emin", "Emax"}),
                       {{"Z", "10.0"}, {"G", "4.6"}, {"Y", "2.7"}}),
                  true,
                  {}},
        TFillCase{"OuterSpanAloneStillNeedsE",
                  With(Without(BaseRow(), {"Emin", "Emax"}), {{"Z", "10.0"}}),
                  false,
                  {"Error: Field \"Emin\" not found", "Error: Field \"Emax\" not found",
                   "Error: Z is given, so G and Y are needed"}},
        TFillCase{"MissingAbsentPinsColumn",
                  Without(BaseRow(), {"AbsentPins"}),
                  false,
                  {"Error: Field \"AbsentPins\" not found"}},
        TFillCase{"ToeGoalWithoutZ", With(BaseRow(), {{"JTmin", "0.1"}}), true, {cMissingFillets}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Catches the row's goals not kept, and goals read that land values replace.
TEST_F(SOICJControllerTest, CompleteFilletGoalsReplaceTheTable) {
    ASSERT_TRUE(Fill(With(BaseRow(), {{"JTmin", "0.05"}, {"JHmin", "0.5"}, {"X", "0.7"}})));
    EXPECT_TRUE(Texts().empty()) << ::testing::PrintToString(Texts());
    EXPECT_FALSE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_TRUE(Fp().XmaxGiven);
    Generator().CalculateEverything();
    EXPECT_EQ(Pkg().JTmin, 0.05L);
    EXPECT_EQ(Pkg().JHmin, 0.5L);
    EXPECT_EQ(Fp().Xmax, 0.7L);
}

// Catches a row with part of the fillet columns that stops reading there: the warning is given,
// the calculated goals stay, and the land columns after it still count.
TEST_F(SOICJControllerTest, PartOfTheFilletColumnsStillReadsTheRestOfTheRow) {
    ASSERT_TRUE(Fill(With(BaseRow(), {{"JTmin", "0.1"}, {"C", "7.1"}, {"CYExcess", "0.3"}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{cMissingFillets});
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_TRUE(Fp().CrefGiven && Fp().CYExcessGiven);
    EXPECT_EQ(Fp().Cref, 7.1L);
}

// Catches the controller missing from the plug-in's table or answering another family.
TEST(SOICJControllerRegistry, IsRegisteredUnderSOJ) {
    RegisterGeneratorControllerClasses();
    std::unique_ptr<TGeneratorController> Controller = CreateGeneratorController(nullptr, "soj");
    ASSERT_TRUE(Controller);
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_SOICJ);
    ASSERT_NE(dynamic_cast<TFootprintGenerator_SOICJ*>(Controller->Generator()), nullptr);
    EXPECT_EQ(Controller->Generator()->DefsPrefix(), "SOJ");
    ClearGeneratorControllerClasses();
}

}  // namespace
}  // namespace tessaly
