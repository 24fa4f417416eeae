#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "batch/controllers/GeneratorControllerFactory.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "families/FamilyRegistry.h"
#include "families/kits/quad/UnreadColumnsOfRow.h"
#include "families/sot89/GeneratorController_SOT89.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using TRow = std::vector<std::pair<std::string, std::string>>;

// A complete SOT-89-3 row (TO-243AA) without the tab length, in the normal pin order.
TRow BaseRow() {
    return {{"PinCount", "3"}, {"Hmin", "3.94"},  {"Hmax", "4.25"},      {"Lmin", "0.89"},  {"Lmax", "1.20"},
            {"Bmin", "0.36"},  {"Bmax", "0.48"},  {"B1min", "0.44"},     {"B1max", "0.56"}, {"Dmin", "4.40"},
            {"Dmax", "4.60"},  {"D1min", "1.62"}, {"D1max", "1.83"},     {"Emin", "2.29"},  {"Emax", "2.60"},
            {"Amax", "1.60"},  {"Pitch", "1.50"}, {"DensityLevel", "N"}, {"PinOrder", ""}};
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

class SOT89ControllerTest : public ::testing::Test {
protected:
    bool Fill(const TRow& Values) {
        TPackage Package(1);
        for (const auto& [Name, Value] : Values) Package.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Package);
    }
    TFootprintGenerator_SOT89& Generator() {
        return static_cast<TFootprintGenerator_SOT89&>(*Controller->Generator());
    }
    TSOT89PackageDefinition& Pkg() { return *Generator().PackageDef(); }
    TSOT89FootprintDefinition& Fp() { return *Generator().FootprintDef(); }
    std::vector<std::string> Texts() const { return test::MessageTexts(Messages); }

    std::unique_ptr<TGeneratorController_SOT89> Controller =
        TGeneratorController::Make<TGeneratorController_SOT89>();
    TMessageManager Messages;
};

// Catches the tab length not defaulted, the pin order reversed by an empty cell, and the lead
// count, pitch or height not copied into the pattern.
TEST_F(SOT89ControllerTest, FullRowWithoutTheTabLength) {
    ASSERT_TRUE(Fill(BaseRow())) << ::testing::PrintToString(Texts());
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    EXPECT_EQ(Pkg().H1min, 2.6L);
    EXPECT_EQ(Pkg().H1max, 2.85L);
    EXPECT_FALSE(Pkg().ReversePins);
    EXPECT_EQ(Fp().Nref, 3);
    EXPECT_EQ(Fp().Pref, 1.5L);
    Generator().CalculateEverything();
    ASSERT_FALSE(Generator().CalculationRefused()) << ::testing::PrintToString(Texts());
    EXPECT_EQ(Generator().Footprint(), "SOT89-150P410X160-3N");
}

// Catches a five-lead row named and described with three leads.
TEST_F(SOT89ControllerTest, FiveLeadRowIsNamedWithFiveLeads) {
    ASSERT_TRUE(Fill(With(BaseRow(), {{"PinCount", "5"}, {"PinOrder", "r"}})))
        << ::testing::PrintToString(Texts());
    EXPECT_EQ(Pkg().PinCount, 5);
    EXPECT_EQ(Fp().Nref, 5);
    EXPECT_TRUE(Pkg().ReversePins);
    Generator().CalculateEverything();
    EXPECT_EQ(Generator().Footprint(), "SOT89R-150P410X160-5N");
    EXPECT_EQ(Generator().Desc().substr(0, 15), "SOT89, 5-Leads,");
}

struct TFillCase {
    const char* Name;
    TRow Row;
    bool Answer;
    std::vector<std::string> Messages;  // every message, in order
};

class SOT89ControllerFillCases : public SOT89ControllerTest,
                                 public ::testing::WithParamInterface<TFillCase> {};

// Catches a lead count or angle the drawing does not know passed on, a missing pin order column
// passed, a land group read in part, and a goal's land columns counted without the second span.
TEST_P(SOT89ControllerFillCases, GivesTheRowsMessagesAndAnswer) {
    const TFillCase& Case = GetParam();
    EXPECT_EQ(Fill(Case.Row), Case.Answer);
    EXPECT_EQ(Texts(), Case.Messages);
}

const std::string cMissingFillets =
    "Warning: One or more Solder Fillet value fields don't exist.  Using calculated Solder Fillet values.";

INSTANTIATE_TEST_SUITE_P(
    Rows, SOT89ControllerFillCases,
    ::testing::Values(
        TFillCase{"FourLeads",
                  With(BaseRow(), {{"PinCount", "4"}}),
                  false,
                  {"Error: Field \"PinCount\" must contain either 3 or 5."}},
        TFillCase{"NoPinOrderColumn",
                  Without(BaseRow(), {"PinOrder"}),
                  false,
                  {"Error: Field \"PinOrder\" not found"}},
        TFillCase{"TabLengthAloneEntersTheWholeGroup",
                  With(BaseRow(), {{"Y2", "2.4"}}),
                  false,
                  {"Error: Y2 is given, so Z, Y1 and Y3 are needed"}},
        TFillCase{"FiveLeadsNeedTheSecondSpan",
                  With(Without(BaseRow(), {"Lmin", "Lmax", "Hmin", "Hmax"}),
                       {{"PinCount", "5"}, {"Z", "5.0"}, {"Y1", "1.4"}, {"Y2", "2.45"}, {"Y3", "4.35"}}),
                  false,
                  {"Error: Field \"Lmin\" not found", "Error: Field \"Lmax\" not found",
                   "Error: Z is given, so Z2 is needed"}},
        TFillCase{
            "StepAngle",
            With(BaseRow(), {{"Z", "5.0"}, {"Y1", "1.4"}, {"Y2", "2.45"}, {"Y3", "4.35"}, {"Alpha", "60"}}),
            false,
            {"Error: Field \"Alpha\" must be 45 or 90."}},
        TFillCase{
            "StepAngleBelowBoth",
            With(BaseRow(), {{"Z", "5.0"}, {"Y1", "1.4"}, {"Y2", "2.45"}, {"Y3", "4.35"}, {"Alpha", "30"}}),
            false,
            {"Error: Field \"Alpha\" must be 45 or 90."}},
        TFillCase{"ToeGoalWithoutItsSpans",
                  With(BaseRow(), {{"JTmin", "0.36"}, {"Z", "5.0"}}),
                  false,
                  {cMissingFillets, "Error: Z is given, so Y1, Y2 and Y3 are needed"}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// Catches the step's angle warned as a column the family does not read, in a list whose rows give
// no spans: the family reads it with the spans.
TEST_F(SOT89ControllerTest, AngleWithoutTheSpansIsReadByTheFamily) {
    EXPECT_TRUE(test::UnreadColumnWarnings(*Controller, With(BaseRow(), {{"Alpha", ""}}), "SOT89").empty());
}

// Catches the row's goals not kept, and the goals of replaced lands required.
TEST_F(SOT89ControllerTest, CompleteFilletGoalsReplaceTheTable) {
    ASSERT_TRUE(Fill(
        With(BaseRow(),
             {{"JTmin", "0.3"}, {"JHmin", "0.1"}, {"JS1min", "0.02"}, {"JS2min", "0.0"}, {"X3", "2.0"}})));
    EXPECT_TRUE(Texts().empty()) << ::testing::PrintToString(Texts());
    EXPECT_FALSE(Fp().CalculateFootprintValuesFromFillets);
    Generator().CalculateEverything();
    EXPECT_EQ(Pkg().JTmin, 0.3L);
    EXPECT_EQ(Fp().X3max, 2.0L);
    EXPECT_EQ(Generator().Footprint(), "SOT89-150P410X160-3");  // no letter without the table's goals
}

// Catches a row with part of the fillet columns that stops reading there: the warning is given,
// the calculated goals stay, and the land columns after it still count.
TEST_F(SOT89ControllerTest, PartOfTheFilletColumnsStillReadsTheRestOfTheRow) {
    ASSERT_TRUE(Fill(
        With(BaseRow(), {{"JS1min", "0.03"}, {"X1", "0.7"}, {"BO", "1.3"}, {"A", "2.6"}, {"B", "4.6"}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{cMissingFillets});
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_TRUE(Fp().X1maxGiven && Fp().BodyOffsetGiven && Fp().AssemblyGiven);
    EXPECT_EQ(Fp().BodyOffset, 1.3L);
}

// Catches a body offset below zero refused: the body then reaches past the pads' outer end, and
// the pattern is calculated with it.
TEST_F(SOT89ControllerTest, BodyOffsetBelowZeroIsTakenAsGiven) {
    ASSERT_TRUE(Fill(With(BaseRow(), {{"BO", "-0.2"}}))) << ::testing::PrintToString(Texts());
    EXPECT_TRUE(Texts().empty()) << ::testing::PrintToString(Texts());
    EXPECT_TRUE(Fp().BodyOffsetGiven);
    Generator().CalculateEverything();
    EXPECT_FALSE(Generator().CalculationRefused()) << ::testing::PrintToString(Texts());
    EXPECT_EQ(Fp().BodyOffset, -0.2L);
}

// Catches the controller missing from the plug-in's table or answering another family.
TEST(SOT89ControllerRegistry, IsRegisteredUnderSOT89) {
    RegisterGeneratorControllerClasses();
    std::unique_ptr<TGeneratorController> Controller = CreateGeneratorController(nullptr, "sot89");
    ASSERT_TRUE(Controller);
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_SOT89);
    ASSERT_NE(dynamic_cast<TFootprintGenerator_SOT89*>(Controller->Generator()), nullptr);
    EXPECT_EQ(Controller->Generator()->DefsPrefix(), "SOT89");
    ClearGeneratorControllerClasses();
}

}  // namespace
}  // namespace tessaly
