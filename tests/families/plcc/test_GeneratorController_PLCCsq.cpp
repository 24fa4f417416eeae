#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "batch/controllers/GeneratorControllerFactory.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "families/FamilyRegistry.h"
#include "families/plcc/GeneratorController_PLCCsq.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using TRow = std::vector<std::pair<std::string, std::string>>;

// A complete PLCC-44 row (16.6 mm square body, eleven leads a side, pin 1 at the top centre).
TRow BaseRow() {
    return {{"Bmin", "0.33"},   {"Bmax", "0.53"},      {"Lmin", "1.5"},     {"Lmax", "2.0"},
            {"Emin", "17.40"},  {"Emax", "17.65"},     {"Dmin", "17.40"},   {"Dmax", "17.65"},
            {"E1min", "16.51"}, {"E1max", "16.66"},    {"D1min", "16.51"},  {"D1max", "16.66"},
            {"Amax", "4.57"},   {"A1min", "0.51"},     {"PinCountD", "11"}, {"PinCountE", "11"},
            {"Pitch", "1.27"},  {"DensityLevel", "N"}, {"Pin1", "C"}};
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

class PLCCControllerTest : public ::testing::Test {
protected:
    bool Fill(const TRow& Values) {
        TPackage Package(1);
        for (const auto& [Name, Value] : Values) Package.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Package);
    }
    TFootprintGenerator_PLCCsq& Generator() {
        return static_cast<TFootprintGenerator_PLCCsq&>(*Controller->Generator());
    }
    TPLCCPackageDefinition& Pkg() { return *Generator().PackageDef(); }
    TPLCCFootprintDefinition& Fp() { return *Generator().FootprintDef(); }
    std::vector<std::string> Texts() const { return test::MessageTexts(Messages); }

    std::unique_ptr<TGeneratorController_PLCCsq> Controller =
        TGeneratorController::Make<TGeneratorController_PLCCsq>();
    TMessageManager Messages;
};

// Catches the full row refused or warned, the IPC way left, and the lead counts, pitch or height
// not copied into the pattern.
TEST_F(PLCCControllerTest, FullRowTakesTheIPCWay) {
    ASSERT_TRUE(Fill(BaseRow())) << ::testing::PrintToString(Texts());
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    EXPECT_TRUE(Fp().CalculateUsingIPCFormula);
    EXPECT_EQ(Fp().Pin1, "C");
    EXPECT_EQ(Fp().NEref, 11);
    EXPECT_EQ(Fp().NDref, 11);
    EXPECT_EQ(Fp().Pref, 1.27L);
    EXPECT_NEAR(Fp().MaxHeight(), 4.57L, 1e-12L);
    Generator().CalculateEverything();
    ASSERT_FALSE(Generator().CalculationRefused()) << ::testing::PrintToString(Texts());
    EXPECT_TRUE(Generator().ValidatePin1Location());
    EXPECT_EQ(Generator().Footprint(), "PLCC127P1752X1752X457-44N");
}

struct TFillCase {
    const char* Name;
    TRow Row;
    bool Answer;
    std::vector<std::string> Messages;  // every message, in order
};

class PLCCControllerFillCases : public PLCCControllerTest, public ::testing::WithParamInterface<TFillCase> {};

// Catches the road chosen with both inner spans given, a road without its columns, a land group
// read in part, and a pin-1 code that is not refused or stops too late.
TEST_P(PLCCControllerFillCases, GivesTheRowsMessagesAndAnswer) {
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
    Rows, PLCCControllerFillCases,
    ::testing::Values(
        TFillCase{"NoLeadLengthNeedsTheRowSpacings",
                  Without(BaseRow(), {"Lmin", "Lmax"}),
                  false,
                  {"Error: Field \"D2min\" not found", "Error: Field \"D2max\" not found",
                   "Error: Field \"E2min\" not found", "Error: Field \"E2max\" not found", cNonIPC}},
        TFillCase{"BothInnerSpansNeedNoLeadLength",
                  With(Without(BaseRow(), {"Lmin", "Lmax", "Emin", "Emax", "Dmin", "Dmax"}),
                       {{"ZE", "18.6"}, {"ZD", "18.6"}, {"GE", "13.4"}, {"GD", "13.4"}, {"Y", "2.6"}}),
                  true,
                  {}},
        TFillCase{"OuterSpanAloneEntersTheWholeGroup",
                  With(BaseRow(), {{"ZD", "18.6"}}),
                  false,
                  {"Error: ZD is given, so ZE, GE, GD and Y are needed"}},
        TFillCase{"BadPinOne",
                  With(BaseRow(), {{"Pin1", "X"}, {"CYExcess", "nope"}}),
                  false,
                  {"Error: Field \"Pin1\" is \"X\". It must be S or C"}},
        TFillCase{"MissingPinOne",
                  Without(BaseRow(), {"Pin1"}),
                  false,
                  {"Error: Field \"Pin1\" not found", "Error: Field \"Pin1\" is \"\". It must be S or C"}},
        TFillCase{"ToeGoalOnly", With(BaseRow(), {{"JTmin", "0.1"}}), true, {cMissingFillets}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Catches a lower-case pin-1 code refused or stored as given.
TEST_F(PLCCControllerTest, PinOneCodeInAnyCaseIsStoredUpperCase) {
    ASSERT_TRUE(Fill(With(BaseRow(), {{"Pin1", "s"}})));
    EXPECT_EQ(Fp().Pin1, "S");
}

// Catches the row-spacing road not taken, or its spans not read.
TEST_F(PLCCControllerTest, RowWithoutLeadLengthTakesTheRowSpacingRoad) {
    ASSERT_TRUE(Fill(With(Without(BaseRow(), {"Lmin", "Lmax"}),
                          {{"D2min", "15.5"}, {"D2max", "15.7"}, {"E2min", "15.5"}, {"E2max", "15.7"}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{cNonIPC});
    EXPECT_FALSE(Fp().CalculateUsingIPCFormula);
    EXPECT_EQ(Pkg().Lmax, 0);
    Generator().CalculateEverything();
    EXPECT_FALSE(Generator().CalculationRefused()) << ::testing::PrintToString(Texts());
    EXPECT_GT(Fp().Yref, 0);
}

// Catches a row with part of the fillet columns that stops reading there: the warning is given,
// the calculated goals stay, and the land columns after it still count.
TEST_F(PLCCControllerTest, PartOfTheFilletColumnsStillReadsTheRestOfTheRow) {
    ASSERT_TRUE(Fill(With(BaseRow(), {{"JTmin", "0.1"}, {"CYExcess", "0.4"}, {"F", "0.05"}, {"P", "0.05"}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{cMissingFillets});
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_TRUE(Fp().CYExcessGiven);
    EXPECT_FALSE(Fp().CalculateDefaultTolerances);
    EXPECT_EQ(Pkg().F, 0.05L);
}

// Catches the controller missing from the plug-in's table or answering another family.
TEST(PLCCControllerRegistry, IsRegisteredUnderPLCC) {
    RegisterGeneratorControllerClasses();
    std::unique_ptr<TGeneratorController> Controller = CreateGeneratorController(nullptr, "plcc");
    ASSERT_TRUE(Controller);
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_PLCC);
    ASSERT_NE(dynamic_cast<TFootprintGenerator_PLCCsq*>(Controller->Generator()), nullptr);
    EXPECT_EQ(Controller->Generator()->DefsPrefix(), "PLCC");
    ClearGeneratorControllerClasses();
}

}  // namespace
}  // namespace tessaly
