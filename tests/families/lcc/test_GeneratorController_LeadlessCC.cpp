#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "batch/controllers/GeneratorControllerFactory.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "families/FamilyRegistry.h"
#include "families/lcc/GeneratorController_LeadlessCC.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using TRow = std::vector<std::pair<std::string, std::string>>;

// A complete LCC-28 row (11.43 mm square ceramic body, seven terminals a side, pin 1 at the top
// centre).
TRow BaseRow() {
    return {{"Bmin", "0.56"},   {"Bmax", "0.71"},   {"Lmin", "1.14"},  {"Lmax", "1.40"},
            {"Emin", "11.23"},  {"Emax", "11.63"},  {"Dmin", "11.23"}, {"Dmax", "11.63"},
            {"L1min", "1.96"},  {"L1max", "2.36"},  {"A2max", "1.91"}, {"Amax", "2.54"},
            {"PinCountE", "7"}, {"PinCountD", "7"}, {"Pitch", "1.27"}, {"DensityLevel", "N"},
            {"Pin1", "C1"}};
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

class LCCControllerTest : public ::testing::Test {
protected:
    bool Fill(const TRow& Values) {
        TPackage Package(1);
        for (const auto& [Name, Value] : Values) Package.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Package);
    }
    TFootprintGenerator_LeadlessCC& Generator() {
        return static_cast<TFootprintGenerator_LeadlessCC&>(*Controller->Generator());
    }
    TLeadlessCCPackageDefinition& Pkg() { return *Generator().PackageDef(); }
    TLeadlessCCFootprintDefinition& Fp() { return *Generator().FootprintDef(); }
    std::vector<std::string> Texts() const { return test::MessageTexts(Messages); }

    std::unique_ptr<TGeneratorController_LeadlessCC> Controller =
        TGeneratorController::Make<TGeneratorController_LeadlessCC>();
    TMessageManager Messages;
};

// Catches the two heights swapped, the overall height not taken for the pattern's, and the counts or
// pitch not copied into the pattern.
TEST_F(LCCControllerTest, FullRowReadsBothHeights) {
    ASSERT_TRUE(Fill(BaseRow())) << ::testing::PrintToString(Texts());
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    EXPECT_EQ(Pkg().Amax, 1.91L);
    EXPECT_EQ(Pkg().A1max, 2.54L);
    EXPECT_NEAR(Fp().MaxHeight(), 2.54L, 1e-12L);
    EXPECT_EQ(Fp().NEref, 7);
    EXPECT_EQ(Fp().Pin1, "C1");
    EXPECT_FALSE(Pkg().ThermalPadExists);
    Generator().CalculateEverything();
    ASSERT_FALSE(Generator().CalculationRefused()) << ::testing::PrintToString(Texts());
    EXPECT_EQ(Generator().Footprint(), "LCC127P1143X1143X254-28N");
}

struct TFillCase {
    const char* Name;
    TRow Row;
    bool Answer;
    std::vector<std::string> Messages;  // every message, in order
};

class LCCControllerFillCases : public LCCControllerTest, public ::testing::WithParamInterface<TFillCase> {};

// Catches columns read although land values replace them, a land group read in part, the package
// height required, and a pin-1 code compared without regard to case or read on after refusing.
TEST_P(LCCControllerFillCases, GivesTheRowsMessagesAndAnswer) {
    const TFillCase& Case = GetParam();
    EXPECT_EQ(Fill(Case.Row), Case.Answer);
    EXPECT_EQ(Texts(), Case.Messages);
}

const std::string cMissingFillets =
    "Warning: One or more Solder Fillet value fields don't exist.  Using calculated Solder Fillet values.";

INSTANTIATE_TEST_SUITE_P(
    Rows, LCCControllerFillCases,
    ::testing::Values(
        TFillCase{"OuterSpanAloneEntersTheWholeGroup",
                  With(BaseRow(), {{"ZD", "12.9"}}),
                  false,
                  {"Error: ZD is given, so ZE, GE, GD and Y are needed"}},
        TFillCase{"SpansNeedNoTerminalLength",
                  With(Without(BaseRow(), {"Lmin", "Lmax"}),
                       {{"ZE", "12.9"}, {"ZD", "12.9"}, {"GE", "8.3"}, {"GD", "8.3"}, {"Y", "2.3"}}),
                  true,
                  {}},
        TFillCase{"NoPackageHeight", Without(BaseRow(), {"A2max"}), true, {}},
        TFillCase{
            "NoOverallHeight", Without(BaseRow(), {"Amax"}), false, {"Error: Field \"Amax\" not found"}},
        TFillCase{"LowerCasePinOne",
                  With(BaseRow(), {{"Pin1", "s2"}, {"X", "bad"}}),
                  false,
                  {"Error: Illegal value \"s2\" in field \"Pin1\": S2 or C1 is accepted"}},
        TFillCase{"GoalsWithoutTheirSpans",
                  With(BaseRow(), {{"JHmin", "0.55"}, {"JSmin", "-0.05"}}),
                  true,
                  {cMissingFillets}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Catches a thermal pad from the package ranges when the row gives its land, and the land not
// drawn as given.
TEST_F(LCCControllerTest, GivenThermalLandWins) {
    ASSERT_TRUE(Fill(With(BaseRow(), {{"E2min", "5.0"}, {"E2max", "5.2"}, {"E2t", "4.0"}, {"D2t", "4.5"}})));
    EXPECT_TRUE(Pkg().ThermalPadExists);
    EXPECT_TRUE(Fp().ThermalPadGiven);
    EXPECT_EQ(Pkg().E2max, 0);
    EXPECT_NEAR(Fp().Fill_Gap, 0.2L, 1e-12L);
    Generator().CalculateEverything();
    EXPECT_EQ(Fp().E2tref, 4.0L);
    EXPECT_EQ(Generator().Footprint(), "LCC127P1143X1143X254_HS-29N");
}

// Catches a thermal pad of the package ranges not switched on, or read in part without saying
// why the other sizes are needed.
TEST_F(LCCControllerTest, ThermalPadFromThePackageRanges) {
    EXPECT_FALSE(Fill(With(BaseRow(), {{"E2min", "5.0"}})));
    EXPECT_TRUE(Pkg().ThermalPadExists);
    EXPECT_EQ(Texts(),
              (std::vector<std::string>{"Error: E2min is given, so E2max, D2min and D2max are needed"}));
}

// Catches a row with part of the fillet columns that stops reading there.
TEST_F(LCCControllerTest, PartOfTheFilletColumnsStillReadsTheRestOfTheRow) {
    ASSERT_TRUE(Fill(With(BaseRow(), {{"JHmin", "0.55"}, {"X", "0.8"}, {"CYExcess", "0.3"}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{cMissingFillets});
    EXPECT_TRUE(Fp().XmaxGiven && Fp().CYExcessGiven);
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
}

// Catches the controller missing from the plug-in's table or answering another family.
TEST(LCCControllerRegistry, IsRegisteredUnderLCC) {
    RegisterGeneratorControllerClasses();
    std::unique_ptr<TGeneratorController> Controller = CreateGeneratorController(nullptr, "lcc");
    ASSERT_TRUE(Controller);
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_LeadlessCC);
    ASSERT_NE(dynamic_cast<TFootprintGenerator_LeadlessCC*>(Controller->Generator()), nullptr);
    EXPECT_EQ(Controller->Generator()->DefsPrefix(), "LCC");
    ClearGeneratorControllerClasses();
}

}  // namespace
}  // namespace tessaly
