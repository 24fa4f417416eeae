#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FMRows.h"
#include "families/fm/GeneratorController_FM.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using test::ChangeRow;
using test::MakeRow;
using test::TO220VerticalRow;

class FMControllerTest : public ::testing::Test {
protected:
    bool Fill(const TPackage& Row) {
        Messages.Clear();
        Controller = TGeneratorController::Make<TGeneratorController_FM>();
        return Controller->FillGeneratorFromPackage(&Messages, Row);
    }
    TFMPackageDefinition& Pkg() { return *Controller->FMGenerator().PackageDef(); }
    TFMFootprintDefinition& Fp() { return *Controller->FMGenerator().FootprintDef(); }
    std::vector<std::string> Texts() const { return test::MessageTexts(Messages, true); }
    bool Reported(const std::string& Text) const {
        const auto T = Texts();
        return std::find(T.begin(), T.end(), Text) != T.end();
    }

    TMessageManager Messages;
    std::unique_ptr<TGeneratorController_FM> Controller;
};

struct TKindCase {
    const char* Label;
    test::TRowValues Values;
    TFMPackageType Kind;
    TFMOrientation Orientation;
};

class FMKindTest : public ::testing::TestWithParam<TKindCase> {};

// Catches a second-row value of 0 counted as a second row, and the orientation decided by
// anything but a hole drill or a distance from the hole.
TEST_P(FMKindTest, KindAndOrientationFromTheRow) {
    const TPackage Row = MakeRow(GetParam().Values);
    EXPECT_EQ(FMPackageKind(TBatchRow(Row, nullptr)), GetParam().Kind);
    EXPECT_EQ(FMOrientation(TBatchRow(Row, nullptr)), GetParam().Orientation);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, FMKindTest, ::testing::Values(
    TKindCase{"SecondRowDistance", {{"C1", "2.5"}}, eFlangeMount_DualRow, eVertical},
    TKindCase{"SecondRowDistanceZero", {{"C1", "0"}}, eFlangeMount, eVertical},
    TKindCase{"FlatByDistanceFromHole", {{"Q1min", "3"}}, eFlangeMount, eHorizontal},
    TKindCase{"NoHoleDrill", {{"DrillSizeP", "0"}}, eFlangeMount, eVertical},
    TKindCase{"FlatSecondRow", {{"Q2max", "5"}}, eFlangeMount_DualRow, eHorizontal},
    TKindCase{"BadValueIsAbsent", {{"H3min", "wide"}, {"DrillSizeP", "x"}}, eFlangeMount, eVertical}),
    [](const ::testing::TestParamInfo<TKindCase>& Info) { return std::string(Info.param.Label); });
// clang-format on

// Catches a column read into the wrong field, a land value marked given that the row lacks.
TEST_F(FMControllerTest, RowFillsTheRecords) {
    ASSERT_TRUE(Fill(TO220VerticalRow())) << Texts()[0];
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_FM);
    EXPECT_EQ(Pkg().PinCount, 3);
    EXPECT_EQ(Pkg().D1max, 9.30L);
    EXPECT_EQ(Pkg().H1min, 1.20L);
    EXPECT_EQ(Pkg().Qmax, 3.00L);
    EXPECT_TRUE(Pkg().L1maxGiven);
    EXPECT_EQ(Fp().PackageType, eFlangeMount);
    EXPECT_EQ(Fp().Orientation, eVertical);
    EXPECT_FALSE(Fp().CrefGiven || Fp().H1refGiven || Fp().B2refGiven || Fp().PrefGiven || Fp().L2refGiven ||
                 Fp().DrillSizePGiven || Fp().MaxHeightGiven || Fp().AssemblyGiven);
}

// Catches a flat package that does not need its lead row's distance from the hole, and a column
// needed for the cue that made the package flat or of two rows refused without naming the cue.
TEST_F(FMControllerTest, FlatPackageNeedsItsDistanceFromTheHole) {
    EXPECT_FALSE(Fill(ChangeRow(TO220VerticalRow(), {{"DrillSizeP", "4.2"}})));
    EXPECT_EQ(Fp().Orientation, eHorizontal);
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"Error: DrillSizeP is given, so Q1min and Q1max are needed (1)"});
    // O1 is read only as the cue of a second row, whose distance the row then lacks.
    EXPECT_FALSE(Fill(ChangeRow(TO220VerticalRow(), {{"O1min", "0.005"}})));
    EXPECT_EQ(Fp().PackageType, eFlangeMount_DualRow);
    EXPECT_EQ(Texts(), std::vector<std::string>{"Error: O1min is given, so H4min and H4max are needed (1)"});
    EXPECT_FALSE(Fill(ChangeRow(TO220VerticalRow(), {{"Q2min", "3"}})));
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"Error: Q2min is given, so Q1min, Q1max and Q2max are needed (1)"});
    // A two-row part laid flat by Q1 needs its second row's distance from the hole for Q1 and H3.
    EXPECT_FALSE(Fill(ChangeRow(TO220VerticalRow(),
                                {{"H3min", "2.40"}, {"H3max", "2.80"}, {"Q1min", "50"}, {"Q1max", "0"}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{
                           "Error: Q1min and H3min are given, so Q2min and Q2max are needed (1)"});
}

// Catches the body's lengths required although the tab's length is given, and the tab's length
// required although the lengths give it. The height still needs the body's length, or the hole's
// height over the tab.
TEST_F(FMControllerTest, TabLengthAndBodyLengthsReplaceEachOther) {
    EXPECT_TRUE(Fill(
        ChangeRow(TO220VerticalRow(), {{"L2", "6.45"}, {"Omax", "7.5"}}, {"Dmin", "Dmax", "D1min", "D1max"})))
        << Texts()[0];
    EXPECT_TRUE(Fp().L2refGiven);
    EXPECT_FALSE(Fill(ChangeRow(TO220VerticalRow(), {{"L2", "6.45"}}, {"Dmin", "Dmax", "D1min", "D1max"})));
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"Error: Field \"Dmax\", \"MaxHeight\", \"Omax\" or fields \"D1max\" "
                                       "and \"L2max\" must be given (1)"});
    Fill(ChangeRow(TO220VerticalRow(), {}, {"Dmax", "D1min"}));
    EXPECT_FALSE(Reported("Error: Field \"L2min\" not found (1)"));
    EXPECT_FALSE(Reported("Error: Field \"L2max\" not found (1)"));
    EXPECT_TRUE(Reported("Error: Field \"D1min\" not found (1)"));
}

// Catches a mounting hole's diameter given without its distance (or the other way round) passing,
// or refused without naming the column that needs them.
TEST_F(FMControllerTest, AHoleNeedsItsDiameterAndDistance) {
    EXPECT_FALSE(Fill(ChangeRow(TO220VerticalRow(), {}, {"Pmax", "Qmin", "Qmax"})));
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"Error: Pmin is given, so Pmax, Qmin and Qmax are needed (1)"});
    EXPECT_FALSE(Fill(ChangeRow(TO220VerticalRow(), {}, {"Pmin", "Pmax", "Qmax"})));
    EXPECT_EQ(Texts(),
              std::vector<std::string>{"Error: Qmin is given, so Pmin, Pmax and Qmax are needed (1)"});
}

// Catches a tab thicker than the given body outline accepted, and the check made without one.
TEST_F(FMControllerTest, TabThickerThanTheAssemblyOutlineIsRefused) {
    EXPECT_FALSE(Fill(ChangeRow(TO220VerticalRow(), {{"A", "3"}, {"B", "10"}, {"H1", "4"}})));
    EXPECT_EQ(
        Texts(),
        std::vector<std::string>{
            "Error: Illegal value \"4\" in field \"H1\" (value should be less than in field \"A\") (0)"});
    EXPECT_TRUE(Fill(ChangeRow(TO220VerticalRow(), {{"H1", "4"}})));
    EXPECT_TRUE(Fp().H1refGiven);
    EXPECT_EQ(Fp().H1ref, 4.0L);
}

// Catches the absent-pin column taken as optional, and an empty cell refused.
TEST_F(FMControllerTest, AbsentPinsColumnMustExist) {
    EXPECT_FALSE(Fill(ChangeRow(TO220VerticalRow(), {}, {"AbsentPins"})));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Error: Field \"AbsentPins\" not found (1)"});
    EXPECT_TRUE(Fill(ChangeRow(TO220VerticalRow(), {{"AbsentPins", "2"}})));
    EXPECT_EQ(Fp().AbsentPins(), std::vector<std::string>{"2"});
}

// Catches a second row's distance read without the first's: "C2" with "C" makes a dual-row
// package with both flags set; "C1" without "C" is refused naming both.
TEST_F(FMControllerTest, SecondRowDistancesNeedC) {
    EXPECT_TRUE(Fill(ChangeRow(TO220VerticalRow(), {{"C2", "2.5"}, {"C", "2.6"}}))) << Texts()[0];
    EXPECT_EQ(Fp().PackageType, eFlangeMount_DualRow);
    EXPECT_TRUE(Fp().C2refGiven);
    EXPECT_TRUE(Fp().CrefGiven);
    EXPECT_FALSE(Fp().C1refGiven);
    EXPECT_FALSE(Fill(ChangeRow(TO220VerticalRow(), {{"C1", "5"}})));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Error: C1 is given, so C is needed (1)"});
}

}  // namespace
}  // namespace tessaly
