#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MessageManager.h"
#include "core/Package.h"
#include "families/qfn2row/GeneratorController_QFN2ROW.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using TColumns = std::vector<std::pair<std::string, std::string>>;

// The 128-pin package of the worked example by its total, with its thermal pad.
TColumns DualRowRow() {
    return {{"Dmin", "9.8"},   {"Dmax", "10.2"}, {"RowSpacing", "1.0"}, {"Bmin", "0.25"},
            {"Bmax", "0.33"},  {"Lmin", "0.4"},  {"Lmax", "0.6"},       {"Amax", "1.2"},
            {"A1min", "0"},    {"Pitch", "0.5"}, {"DensityLevel", "N"}, {"PinCount", "128"},
            {"D2min", "4.04"}, {"D2max", "4.24"}};
}

TColumns With(TColumns Row, const TColumns& Changes) {
    for (const auto& [Name, Value] : Changes) {
        Row.erase(std::remove_if(Row.begin(), Row.end(), [&](const auto& C) { return C.first == Name; }),
                  Row.end());
        if (!Value.empty()) Row.emplace_back(Name, Value);
    }
    return Row;
}

class QFN2ROWControllerTest : public ::testing::Test {
protected:
    bool Fill(const TColumns& Columns) {
        TPackage Row(1);
        for (const auto& [Name, Value] : Columns) Row.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Row);
    }

    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages, true); }

    TQFN2ROWPackageDefinition& Pkg() { return *Controller->QFN2ROWGenerator().PackageDef(); }
    TQFN2ROWFootprintDefinition& Fp() { return *Controller->QFN2ROWGenerator().FootprintDef(); }

    TMessageManager Messages;
    std::unique_ptr<TGeneratorController_QFN2ROW> Controller =
        TGeneratorController::Make<TGeneratorController_QFN2ROW>();
};

// Catches the rows not derived from a total, copies the pattern misses and a switch left off: the
// worked example from a row.
TEST_F(QFN2ROWControllerTest, TotalAloneGivesTheRows) {
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_QFN2ROW);
    Fp().CalculateSilkscreen = false;
    ASSERT_TRUE(Fill(DualRowRow())) << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    EXPECT_TRUE(Fp().CalculateNrefs);
    EXPECT_TRUE(Fp().CalculateSilkscreen);
    EXPECT_TRUE(Pkg().ThermalPadExists);
    EXPECT_EQ(Fp().Pref, 0.5L);
    EXPECT_EQ(Fp().P1ref, 1.0L);
    EXPECT_EQ(Fp().Fill_Gap, 0.2L);
    Controller->QFN2ROWGenerator().CalculateEverything();
    EXPECT_EQ((std::array<int32_t, 4>{Fp().NEref, Fp().NDref, Fp().NE2ref, Fp().ND2ref}),
              (std::array<int32_t, 4>{16, 20, 16, 12}));
    EXPECT_EQ(Controller->QFN2ROWGenerator().Footprint(), "QFN50P1000X1000X120_HS-129N");
}

// Catches the total read when row counts are given, and a partial set of rows accepted.
TEST_F(QFN2ROWControllerTest, AnyRowCountMakesAllFourRequired) {
    EXPECT_FALSE(Fill(With(DualRowRow(), {{"PinCountEout", "10"}})));
    EXPECT_FALSE(Fp().CalculateNrefs);
    EXPECT_EQ(Pkg().NEref, 10);
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Error: PinCountEout is given, so PinCountDout, "
                                                       "PinCountEin and PinCountDin are needed (1)"});
}

struct TPinCountCase {
    const char* Label;
    TColumns Columns;
    const char* Error;
};

class QFN2ROWPinCountTest : public QFN2ROWControllerTest,
                            public ::testing::WithParamInterface<TPinCountCase> {};

// Catches a pin count that the rings cannot be built from let into the calculation (the rows would
// number lands past the total or take negative sides), and the row read on after it.
TEST_P(QFN2ROWPinCountTest, UnbuildableCountsStopTheRow) {
    const TPinCountCase& Case = GetParam();
    EXPECT_FALSE(Fill(With(DualRowRow(), Case.Columns)));
    EXPECT_EQ(MessageTexts().back(), std::string("Error: ") + Case.Error + " (0)");
    EXPECT_FALSE(Fp().XmaxGiven);  // "X" comes after the counts
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Counts, QFN2ROWPinCountTest, ::testing::Values(
    TPinCountCase{"NotAMultipleOf8", {{"PinCount", "100"}, {"X", "0.3"}},
                  "Field \"PinCount\" is 100. It must be a multiple of 8 from 32 to 3968"},
    TPinCountCase{"Below32", {{"PinCount", "24"}, {"X", "0.3"}},
                  "Field \"PinCount\" is 24. It must be a multiple of 8 from 32 to 3968"},
    TPinCountCase{"Negative", {{"PinCount", "-64"}, {"X", "0.3"}},
                  "Field \"PinCount\" is -64. It must be a multiple of 8 from 32 to 3968"},
    TPinCountCase{"Huge", {{"PinCount", "400000"}, {"X", "0.3"}},
                  "Field \"PinCount\" is 400000. It must be a multiple of 8 from 32 to 3968"},
    TPinCountCase{"NegativeRow",
                  {{"PinCount", ""}, {"PinCountEout", "10"}, {"PinCountDout", "12"}, {"PinCountEin", "-8"},
                   {"PinCountDin", "6"}, {"X", "0.3"}},
                  "Field \"PinCountEin\" is -8. It must be from 0 to 500"}),
    [](const ::testing::TestParamInfo<TPinCountCase>& Info) { return std::string(Info.param.Label); });
// clang-format on

// Catches the rows given explicitly not reaching the pattern.
TEST_F(QFN2ROWControllerTest, RowCountsGiveTheTotal) {
    ASSERT_TRUE(Fill(With(DualRowRow(), {{"PinCount", ""},
                                         {"PinCountEout", "10"},
                                         {"PinCountDout", "12"},
                                         {"PinCountEin", "8"},
                                         {"PinCountDin", "6"}})));
    EXPECT_FALSE(Fp().CalculateNrefs);
    Controller->QFN2ROWGenerator().CalculateEverything();
    EXPECT_EQ(Fp().Nref, 72);
    EXPECT_EQ(Controller->QFN2ROWGenerator().Footprint(), "QFN50P1000X1000X120_HS-73N");
}

// Catches package columns demanded although land values stand in for them, and a lone Z not marking
// and demanding the rest of its group.
TEST_F(QFN2ROWControllerTest, LandValuesMakeTheirPackageColumnsOptional) {
    EXPECT_TRUE(Fill(With(DualRowRow(), {{"RowSpacing", ""},
                                         {"Bmin", ""},
                                         {"Bmax", ""},
                                         {"Lmin", ""},
                                         {"Lmax", ""},
                                         {"C1", "9.9"},
                                         {"C2", "7.9"},
                                         {"X", "0.3"},
                                         {"Z", "10.85"},
                                         {"G1", "8.9"},
                                         {"G2", "7.28"},
                                         {"Y1", "0.98"},
                                         {"Y2", "0.62"}})))
        << ::testing::PrintToString(MessageTexts());
    EXPECT_TRUE(Fp().CrefGiven && Fp().XmaxGiven && Fp().ZmaxGiven && Fp().GminGiven && Fp().YrefGiven);

    Controller->ClearGenerator();
    Messages.Clear();
    EXPECT_FALSE(Fill(With(DualRowRow(), {{"Z", "10.85"}})));
    EXPECT_TRUE(Fp().ZmaxGiven && Fp().GminGiven && Fp().YrefGiven);
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{"Error: Z is given, so G1, G2, Y1 and Y2 are needed (1)"}));
}

// Catches a given thermal land that still demands its range, or that is not square.
TEST_F(QFN2ROWControllerTest, GivenThermalLandNeedsNoRange) {
    EXPECT_TRUE(Fill(With(DualRowRow(), {{"D2min", ""}, {"D2max", ""}, {"D2t", "4.0"}})));
    EXPECT_TRUE(Pkg().ThermalPadExists);
    EXPECT_TRUE(Fp().ThermalPadGiven);
    EXPECT_EQ(Fp().D2tref, 4.0L);
    EXPECT_EQ(Fp().E2tref, 4.0L);

    Controller->ClearGenerator();
    EXPECT_TRUE(Fill(With(DualRowRow(), {{"D2min", ""}, {"D2max", ""}})));
    EXPECT_FALSE(Pkg().ThermalPadExists);
}

// Catches incomplete fillet goals that stop the row (its land values would be lost) or that are used.
TEST_F(QFN2ROWControllerTest, IncompleteFilletGoalsFallBackAndTheRowGoesOn) {
    EXPECT_TRUE(Fill(With(DualRowRow(), {{"JTmin", "0.3"}, {"JHmin", "-0.2"}, {"X", "0.35"}})));
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Warning: One or more Solder Fillet value fields don't exist.  Using "
                                       "calculated Solder Fillet values. (3)"});
    EXPECT_TRUE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_TRUE(Fp().XmaxGiven);
    EXPECT_EQ(Fp().Xmax, 0.35L);

    Controller->ClearGenerator();
    Messages.Clear();
    EXPECT_TRUE(Fill(With(DualRowRow(), {{"JTmin", "0.3"}, {"JHmin", "-0.2"}, {"JSmin", "-0.05"}})));
    EXPECT_FALSE(Fp().CalculateFootprintValuesFromFillets);
    EXPECT_EQ(Pkg().JSmin, -0.05L);
}

}  // namespace
}  // namespace tessaly
