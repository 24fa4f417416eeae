#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "batch/controllers/GeneratorControllerFactory.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "families/FamilyRegistry.h"
#include "families/cfp/GeneratorController_CFP.h"
#include "families/kits/quad/UnreadColumnsOfRow.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using TRow = std::vector<std::pair<std::string, std::string>>;

// A complete CFP-14 row (9.9 x 6.6 mm body): the columns a minimal row of the family has, with an empty
// "AbsentPins".
TRow BaseRow() {
    return {{"Dmin", "9.65"},  {"Dmax", "10.16"},     {"E1min", "6.35"}, {"E1max", "6.86"},
            {"Amax", "2.03"},  {"Bmin", "0.38"},      {"Bmax", "0.48"},  {"PinCount", "14"},
            {"Pitch", "1.27"}, {"DensityLevel", "N"}, {"AbsentPins", ""}};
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

class CFPControllerTest : public ::testing::Test {
protected:
    bool Fill(const TRow& Values) {
        TPackage Package(1);
        for (const auto& [Name, Value] : Values) Package.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Package);
    }
    TFootprintGenerator_CFP& Generator() {
        return static_cast<TFootprintGenerator_CFP&>(*Controller->Generator());
    }
    TCFPPackageDefinition& Pkg() { return *Generator().PackageDef(); }
    TCFPFootprintDefinition& Fp() { return *Generator().FootprintDef(); }
    std::vector<std::string> Texts() const { return test::MessageTexts(Messages); }

    std::unique_ptr<TGeneratorController_CFP> Controller =
        TGeneratorController::Make<TGeneratorController_CFP>();
    TMessageManager Messages;
};

// Catches the minimal row refused, formed leads read from a row that gives none, the standoff not
// defaulted, and the pin count, pitch or height not copied into the pattern.
TEST_F(CFPControllerTest, MinimalRowTakesFormedLeadsFromTheBody) {
    ASSERT_TRUE(Fill(BaseRow())) << ::testing::PrintToString(Texts());
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    EXPECT_TRUE(Pkg().CalculateDfandLf);
    EXPECT_EQ(Pkg().A1min, 0.1L);
    EXPECT_EQ(Pkg().Dmin, 9.65L);
    EXPECT_EQ(Pkg().E1max, 6.86L);
    EXPECT_EQ(Fp().Nref, 14);
    EXPECT_EQ(Fp().Pref, 1.27L);
    EXPECT_NEAR(Fp().MaxHeight(), 2.03L, 1e-12L);
    EXPECT_TRUE(Fp().AbsentPins().empty());
    Generator().CalculateEverything();
    ASSERT_FALSE(Generator().CalculationRefused()) << ::testing::PrintToString(Texts());
    EXPECT_NEAR(Pkg().Dfmin, 6.86L + 3.68L - 0.3L, 1e-12L);
    EXPECT_EQ(Pkg().JTmin, 0.39L);  // the family's goals
    EXPECT_EQ(Generator().Footprint(), "CFP127P1050X203-14N");
}

struct TFillCase {
    const char* Name;
    TRow Row;
    bool Answer;
    std::vector<std::string> Messages;  // every message, in order
};

class CFPControllerFillCases : public CFPControllerTest, public ::testing::WithParamInterface<TFillCase> {};

// Catches columns read although land values replace them, formed-lead columns half read, and a
// missing "AbsentPins" column that passes.
TEST_P(CFPControllerFillCases, GivesTheRowsMessagesAndAnswer) {
    const TFillCase& Case = GetParam();
    EXPECT_EQ(Fill(Case.Row), Case.Answer);
    EXPECT_EQ(Texts(), Case.Messages);
}

const std::string cMissingFillets =
    "Warning: One or more Solder Fillet value fields don't exist.  Using calculated Solder Fillet values.";

INSTANTIATE_TEST_SUITE_P(
    Rows, CFPControllerFillCases,
    ::testing::Values(TFillCase{"FootLengthWithoutTheSpan",
                                With(BaseRow(), {{"Lmin", "0.8"}, {"Lmax", "1.1"}}),
                                false,
                                {"Error: Lmin is given, so Dfmin and Dfmax are needed"}},
                      TFillCase{"FootLengthWithZAndG",
                                With(Without(BaseRow(), {"E1min", "E1max"}), {{"Lmin", "0.8"},
                                                                              {"Lmax", "1.1"},
                                                                              {"Z", "11.5"},
                                                                              {"G", "7.2"},
                                                                              {"Y", "2.15"},
                                                                              {"A", "6.6"},
                                                                              {"B", "9.9"}}),
                                true,
                                {}},
                      TFillCase{"NoHeightAtAll",
                                Without(BaseRow(), {"Amax"}),
                                false,
                                {"Error: Field \"Amax\" or \"A2max\" must be given"}},
                      TFillCase{"MissingAbsentPinsColumn",
                                Without(BaseRow(), {"AbsentPins"}),
                                false,
                                {"Error: Field \"AbsentPins\" not found"}},
                      TFillCase{
                          "SideGoalWithoutX", With(BaseRow(), {{"JSmin", "0.04"}}), true, {cMissingFillets}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Catches the package height warned as a column the family does not read, in a list whose rows
// give the height: the family reads it wherever the height is missing.
TEST_F(CFPControllerTest, PackageHeightBesideTheHeightIsReadByTheFamily) {
    EXPECT_TRUE(test::UnreadColumnWarnings(*Controller, With(BaseRow(), {{"A2max", "1.9"}}), "CFP").empty());
    EXPECT_EQ(Pkg().Amax, 2.03L);
}

// Catches the formed leads of a row recalculated from the body, and absent pins not passed on.
TEST_F(CFPControllerTest, GivenFormedLeadsAndAbsentPinsAreKept) {
    ASSERT_TRUE(Fill(With(Without(BaseRow(), {"AbsentPins", "Amax"}), {{"AbsentPins", "3, 12"},
                                                                       {"A2max", "1.9"},
                                                                       {"A1min", "0.13"},
                                                                       {"Dfmin", "9.9"},
                                                                       {"Dfmax", "10.5"},
                                                                       {"Lmin", "0.8"},
                                                                       {"Lmax", "1.1"}})))
        << ::testing::PrintToString(Texts());
    EXPECT_FALSE(Pkg().CalculateDfandLf);
    EXPECT_EQ(Pkg().Amax, 0.13L + 1.9L);
    EXPECT_EQ(Fp().AbsentPins(), (std::vector<std::string>{"3", "12"}));
    Generator().CalculateEverything();
    EXPECT_EQ(Pkg().Dfmin, 9.9L);
    EXPECT_EQ(Pkg().Lmax, 1.1L);
}

// Catches a row with part of the fillet columns that stops reading there: the warning is given,
// the calculated goals stay, and the land columns after it still count.
TEST_F(CFPControllerTest, PartOfTheFilletColumnsStillReadsTheRestOfTheRow) {
    ASSERT_TRUE(Fill(With(BaseRow(), {{"JSmin", "0.04"}, {"C", "8.9"}, {"R1", "5.6"}, {"R2", "10.2"}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{cMissingFillets});
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_TRUE(Fp().CrefGiven && Fp().SilkscreenGiven);
    EXPECT_EQ(Fp().R2ref, 10.2L);
}

// Catches the controller missing from the plug-in's table or answering another family.
TEST(CFPControllerRegistry, IsRegisteredUnderCFP) {
    RegisterGeneratorControllerClasses();
    std::unique_ptr<TGeneratorController> Controller = CreateGeneratorController(nullptr, "cfp");
    ASSERT_TRUE(Controller);
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_CFP);
    ASSERT_NE(dynamic_cast<TFootprintGenerator_CFP*>(Controller->Generator()), nullptr);
    EXPECT_EQ(Controller->Generator()->DefsPrefix(), "CFP");
    ClearGeneratorControllerClasses();
}

}  // namespace
}  // namespace tessaly
