#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MessageManager.h"
#include "core/Package.h"
#include "families/qfn/GeneratorController_QFN.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using TColumns = std::vector<std::pair<std::string, std::string>>;

// A QFN-20 row with every package column the family needs and no land value.
TColumns QFN20Row() {
    return {{"Emin", "3.9"},   {"Emax", "4.1"},   {"Dmin", "3.9"},    {"Dmax", "4.1"},
            {"Lmin", "0.3"},   {"Lmax", "0.5"},   {"Bmin", "0.18"},   {"Bmax", "0.3"},
            {"Amax", "0.8"},   {"A1min", "0"},    {"PinCountE", "5"}, {"PinCountD", "5"},
            {"PitchE", "0.5"}, {"PitchD", "0.5"}, {"Pin1", "S2"},     {"DensityLevel", "N"}};
}

// The row with some columns replaced or added ("" removes one).
TColumns With(TColumns Row, const TColumns& Changes) {
    for (const auto& [Name, Value] : Changes) {
        Row.erase(std::remove_if(Row.begin(), Row.end(), [&](const auto& C) { return C.first == Name; }),
                  Row.end());
        if (!Value.empty()) Row.emplace_back(Name, Value);
    }
    return Row;
}

class QFNControllerTest : public ::testing::Test {
protected:
    bool Fill(const TColumns& Columns) {
        TPackage Row(1);
        for (const auto& [Name, Value] : Columns) Row.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Row);
    }

    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages, true); }

    TQFNPackageDefinition& Pkg() { return *Controller->QFNGenerator().PackageDef(); }
    TQFNFootprintDefinition& Fp() { return *Controller->QFNGenerator().FootprintDef(); }

    TMessageManager Messages;
    std::unique_ptr<TGeneratorController_QFN> Controller =
        TGeneratorController::Make<TGeneratorController_QFN>();
};

// Catches a column read into the wrong field, a copy the pattern misses, a switch left as it was, a
// thermal pad kept without its columns, and a valid row answered false.
TEST_F(QFNControllerTest, CompleteRowFillsBothRecords) {
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_QFN);
    Fp().CalculateSilkscreen = false;
    Pkg().PowerBarsExist = true;
    ASSERT_TRUE(Fill(With(QFN20Row(), {{"PitchD", "0.65"}, {"DensityLevel", "L"}, {"cmin", "0.15"}})))
        << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    EXPECT_EQ(Pkg().Emin, 3.9L);
    EXPECT_EQ(Pkg().Lmax, 0.5L);
    EXPECT_EQ(Pkg().Bmin, 0.18L);
    EXPECT_EQ(Pkg().Cmin, 0.15L);
    EXPECT_EQ(Pkg().Cmax, 0.2L);  // not in the row: the start value stays
    EXPECT_EQ(Pkg().NEref, 5);
    EXPECT_EQ(Pkg().DensityLevel, 2);
    EXPECT_FALSE(Pkg().ThermalPadExists);
    EXPECT_EQ(Pkg().E2max, 0);
    EXPECT_FALSE(Pkg().PowerBarsExist);
    EXPECT_EQ(Fp().NEref, 5);
    EXPECT_EQ(Fp().NDref, 5);
    EXPECT_EQ(Fp().PEref, 0.5L);
    EXPECT_EQ(Fp().PDref, 0.65L);
    EXPECT_NEAR(Fp().MaxHeight(), 0.8L, 1e-12L);
    EXPECT_EQ(Fp().Pin1, "S2");
    EXPECT_TRUE(Fp().CalculateSilkscreen);
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_EQ(Fp().Fill_Gap, 0.2L);
    EXPECT_FALSE(Fp().ZmaxGiven || Fp().GminGiven || Fp().XmaxGiven || Fp().YrefGiven || Fp().CrefGiven);

    Controller->QFNGenerator().CalculateEverything();
    EXPECT_EQ(Controller->QFNGenerator().Footprint(), "QFN50P400X400X80-20L");
}

// Catches the thermal pad taken from its ranges when the row gives the land, and the land not
// marked as given.
TEST_F(QFNControllerTest, ThermalPadFromTheRangesOrTheGivenLand) {
    const TColumns Ranges = {{"E2min", "2.55"}, {"E2max", "2.75"}, {"D2min", "2.45"}, {"D2max", "2.65"}};
    TColumns Row = QFN20Row();
    Row.insert(Row.end(), Ranges.begin(), Ranges.end());
    ASSERT_TRUE(Fill(Row));
    EXPECT_TRUE(Pkg().ThermalPadExists);
    EXPECT_EQ(Pkg().D2max, 2.65L);
    EXPECT_FALSE(Fp().ThermalPadGiven);

    // Both lands given: the ranges are not read, whatever they hold.
    Controller->ClearGenerator();
    EXPECT_TRUE(Fill(With(Row, {{"E2max", "bad"}, {"E2t", "2.4"}, {"D2t", "2.3"}})));
    Controller->ClearGenerator();
    ASSERT_TRUE(Fill(With(Row, {{"E2max", "9"}, {"E2t", "2.4"}, {"D2t", "2.3"}})))
        << ::testing::PrintToString(MessageTexts());
    EXPECT_TRUE(Pkg().ThermalPadExists);
    EXPECT_TRUE(Fp().ThermalPadGiven);
    EXPECT_EQ(Pkg().E2max, 0);
    EXPECT_EQ(Fp().E2tref, 2.4L);

    // One range alone needs the other three, in one message that says why.
    Controller->ClearGenerator();
    Messages.Clear();
    EXPECT_FALSE(Fill(With(QFN20Row(), {{"E2max", "2.55"}})));
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Error: E2max is given, so E2min, D2min and D2max are needed (1)"});
}

// Catches a bar column read alone, and bars switched on without their columns.
TEST_F(QFNControllerTest, AnyBarColumnMakesAllNineRequired) {
    EXPECT_FALSE(Fill(With(QFN20Row(), {{"G4", "1.2"}})));
    EXPECT_TRUE(Pkg().PowerBarsExist);
    EXPECT_EQ(Pkg().G4min, 1.2L);
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Error: G4 is given, so L2, B2, B3, B4, B5, G3, G5 and G6 "
                                       "are needed (1)"});
}

// Catches package columns demanded although the land values in the row replace them, and the ones
// that feed a missing land let go.
TEST_F(QFNControllerTest, LandValuesMakeTheirPackageColumnsUnnecessary) {
    const TColumns Lands = {{"Bmin", ""},  {"Bmax", ""},  {"Lmin", ""},  {"Lmax", ""},  {"Emin", ""},
                            {"Emax", ""},  {"X", "0.3"},  {"ZE", "4.7"}, {"ZD", "4.7"}, {"GE", "2.8"},
                            {"GD", "2.8"}, {"Y", "0.95"}, {"B", "4.1"},  {"A", "4.1"}};
    EXPECT_TRUE(Fill(With(QFN20Row(), Lands))) << ::testing::PrintToString(MessageTexts());
    EXPECT_TRUE(Fp().XmaxGiven && Fp().ZmaxGiven && Fp().GminGiven && Fp().YrefGiven && Fp().AssemblyGiven);
    EXPECT_EQ(Fp().GEmin, 2.8L);
    EXPECT_EQ(Pkg().CB, 0.12L);  // kept: X is given

    // "GE" and "GD" alone: the lead lengths go, but the whole Z/G/Y group is required.
    Controller->ClearGenerator();
    Messages.Clear();
    EXPECT_FALSE(Fill(With(QFN20Row(), {{"Lmin", ""}, {"Lmax", ""}, {"GE", "2.8"}, {"GD", "2.8"}})));
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{"Error: GE is given, so ZE, ZD and Y are needed (1)"}));
}

// Catches a partial tolerance pair read as a whole pair, and the default tolerances left on.
TEST_F(QFNControllerTest, ToleranceColumnsComeInPairs) {
    EXPECT_FALSE(Fill(With(QFN20Row(), {{"F", "0.05"}})));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Error: F is given, so P is needed (1)"});
    EXPECT_FALSE(Fp().CalculateDefaultTolerances);
    EXPECT_EQ(Pkg().F, 0.05L);
}

struct TPin1Case {
    const char* Value;  // nullptr: no column
    std::vector<std::string> Messages;
};

class QFNPin1Test : public QFNControllerTest, public ::testing::WithParamInterface<TPin1Case> {};

// Catches a pin-1 location that is not one of the two accepted (the test is exact), and a row read
// on after it.
TEST_P(QFNPin1Test, IllegalPin1EndsTheRow) {
    const TPin1Case& Case = GetParam();
    EXPECT_FALSE(Fill(With(QFN20Row(), {{"Pin1", Case.Value == nullptr ? "" : Case.Value}, {"X", "0.3"}})));
    EXPECT_EQ(MessageTexts(), Case.Messages);
    EXPECT_FALSE(Fp().XmaxGiven);
}

INSTANTIATE_TEST_SUITE_P(
    Values, QFNPin1Test,
    ::testing::Values(
        TPin1Case{nullptr,
                  {"Error: Field \"Pin1\" not found (1)",
                   "Error: Illegal value \"\" in field \"Pin1\": S2 or C1 is accepted (0)"}},
        TPin1Case{"s2", {"Error: Illegal value \"s2\" in field \"Pin1\": S2 or C1 is accepted (0)"}},
        TPin1Case{"C2", {"Error: Illegal value \"C2\" in field \"Pin1\": S2 or C1 is accepted (0)"}}));

// Catches a centre pin 1 refused.
TEST_F(QFNControllerTest, CentrePin1IsAccepted) {
    EXPECT_TRUE(Fill(With(QFN20Row(), {{"Pin1", "C1"}})));
    EXPECT_EQ(Fp().Pin1, "C1");
}

struct TFilletCase {
    const char* Label;
    TColumns Columns;
    const char* Warning;  // nullptr: none
    bool RowGoalsUsed;
};

class QFNFilletTest : public QFNControllerTest, public ::testing::WithParamInterface<TFilletCase> {};

// Catches a goal demanded although its lands are given, a missing or bad goal that does not fall
// back to the table goals, and the rest of the row left unread after the warning.
TEST_P(QFNFilletTest, FilletGoals) {
    const TFilletCase& Case = GetParam();
    TColumns Row = With(QFN20Row(), Case.Columns);
    Row.emplace_back("CYExcess", "0.3");  // read after the goals in every case
    Fill(Row);
    const std::vector<std::string> Texts = MessageTexts();
    if (Case.Warning == nullptr)
        EXPECT_TRUE(Texts.empty()) << ::testing::PrintToString(Texts);
    else
        EXPECT_NE(std::find(Texts.begin(), Texts.end(), std::string("Warning: ") + Case.Warning + " (3)"),
                  Texts.end())
            << ::testing::PrintToString(Texts);
    EXPECT_EQ(Fp().CalculateFootprintValuesFromFillets, !Case.RowGoalsUsed);
    EXPECT_TRUE(Fp().CYExcessGiven);
    EXPECT_EQ(Fp().CYExcess, 0.3L);
}

INSTANTIATE_TEST_SUITE_P(
    Goals, QFNFilletTest,
    ::testing::Values(
        TFilletCase{"AllThree", {{"JTmin", "0.3"}, {"JHmin", "0"}, {"JSmin", "-0.04"}}, nullptr, true},
        TFilletCase{
            "HeelWithoutItsLands",
            {{"JTmin", "0.3"}, {"JSmin", "-0.04"}},
            "One or more Solder Fillet value fields don't exist.  Using calculated Solder Fillet values.",
            false},
        // G across both directions given: no heel goal needed
        TFilletCase{"HeelReplacedByG",
                    {{"JTmin", "0.3"},
                     {"JSmin", "-0.04"},
                     {"ZE", "4.7"},
                     {"ZD", "4.7"},
                     {"GE", "2.8"},
                     {"GD", "2.8"},
                     {"Y", "0.95"}},
                    nullptr,
                    true},
        // GE alone does not replace the heel goal
        TFilletCase{
            "HeelNotReplacedByGEAlone",
            {{"JTmin", "0.3"}, {"JSmin", "-0.04"}, {"GE", "2.8"}},
            "One or more Solder Fillet value fields don't exist.  Using calculated Solder Fillet values.",
            false},
        TFilletCase{"BadValue",
                    {{"JTmin", "x"}, {"JHmin", "0"}, {"JSmin", "-0.04"}},
                    "Has one or more invalid Solder Fillet values.  Using calculated Solder Fillet values.",
                    false}),
    [](const ::testing::TestParamInfo<TFilletCase>& Info) { return std::string(Info.param.Label); });

// Catches the via, mask and paste columns dropped, a pair read by halves, and the fill gap left
// without its default.
TEST_F(QFNControllerTest, ThermalPadColumnsAreReadIntoTheRecord) {
    ASSERT_TRUE(Fill(With(QFN20Row(), {{"ViaCountE", "3"},
                                       {"ViaPitchD", "1.2"},
                                       {"X2Y2_Solder", "0.05"},
                                       {"X2_Paste", "1.0"},
                                       {"Y2_Paste", "0.9"},
                                       {"Fill_Gap", "0.3"}})));
    EXPECT_EQ(Fp().ViaCountE, 3);
    EXPECT_EQ(Fp().ViaPitchD, 1.2L);
    EXPECT_EQ(Fp().X2Y2_Solder, 0.05L);
    EXPECT_EQ(Fp().XY_Solder, 40000.0L);  // no column: no override
    EXPECT_EQ(Fp().X2_Paste, 1.0L);
    EXPECT_EQ(Fp().Fill_Gap, 0.3L);

    Controller->ClearGenerator();
    EXPECT_FALSE(Fill(With(QFN20Row(), {{"FillCountD", "2"}})));
    EXPECT_EQ(MessageTexts().back(), "Error: Field \"FillCountE\" not found (1)");
}

}  // namespace
}  // namespace tessaly
