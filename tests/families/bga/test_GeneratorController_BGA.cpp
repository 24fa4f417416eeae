#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/MessageManager.h"
#include "core/Package.h"
#include "families/bga/GeneratorController_BGA.h"
#include "support/MessageTexts.h"

namespace tessaly {
namespace {

using TColumns = std::vector<std::pair<std::string, std::string>>;

// A complete row: a DDR3 x16 memory, 96 balls on a 16 x 9 grid at 0.8 mm, three middle columns
// removed.
TColumns MemoryRow() {
    return {{"Dmin", "13.9"},
            {"Dmax", "14.1"},
            {"Emin", "8.9"},
            {"Emax", "9.1"},
            {"D1ave", "12.0"},
            {"E1ave", "6.4"},
            {"A1min", "0.25"},
            {"Amax", "1.2"},
            {"Bnom", "0.45"},
            {"Pitch", "0.8"},
            {"Rows", "16"},
            {"Columns", "9"},
            {"Nmax", "144"},
            {"PinCount", "96"},
            {"GridType", "P"},
            {"MatrixType", "P"},
            {"DepopulateBalls", "A4-T6"},
            {"DensityLevel", "N"}};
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

class BGAControllerTest : public ::testing::Test {
protected:
    bool Fill(const TColumns& Columns) {
        TPackage Row(1);
        for (const auto& [Name, Value] : Columns) Row.SetState_Value(Name, Value);
        return Controller->FillGeneratorFromPackage(&Messages, Row);
    }

    std::vector<std::string> MessageTexts() const { return test::MessageTexts(Messages); }
    bool HasMessage(const std::string& Text) const {
        const std::vector<std::string> Texts = MessageTexts();
        return std::find(Texts.begin(), Texts.end(), Text) != Texts.end();
    }

    TBGAPackageDefinition& Pkg() { return *Controller->BGAGenerator().PackageDef(); }
    TBGAFootprintDefinition& Fp() { return *Controller->BGAGenerator().FootprintDef(); }

    TMessageManager Messages;
    std::unique_ptr<TGeneratorController_BGA> Controller =
        TGeneratorController::Make<TGeneratorController_BGA>();
};

// Catches a column read into the wrong field, the pitch, height or ball count not copied to the
// pattern, a switch, layout count or land option left as the generator had it, and the map not built.
TEST_F(BGAControllerTest, CompleteRowFillsBothRecordsAndTheMap) {
    EXPECT_EQ(Controller->GetGeneratorType(), eGeneratorType_BGA);
    Fp().CalculateSilkscreen = false;
    Fp().CourtyardEnabled = false;
    Pkg().CavityD = 3;
    Pkg().CenterE = 1;
    ASSERT_TRUE(Fill(MemoryRow())) << ::testing::PrintToString(MessageTexts());
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    EXPECT_FALSE(Controller->Generator()->SaveValues());
    EXPECT_EQ(Pkg().Dmax, 14.1L);
    EXPECT_EQ(Pkg().Emin, 8.9L);
    EXPECT_EQ(Pkg().D1ave, 12.0L);
    EXPECT_EQ(Pkg().E1ave, 6.4L);
    EXPECT_EQ(Pkg().A1min, 0.25L);
    EXPECT_EQ(Pkg().Bnom, 0.45L);
    EXPECT_EQ(Pkg().PitchD, 0.8L);
    EXPECT_EQ(Pkg().PitchE, 0.8L);
    EXPECT_EQ(Pkg().Rows, 16);
    EXPECT_EQ(Pkg().Columns, 9);
    EXPECT_EQ(Pkg().Nmax, 144);
    EXPECT_EQ(Pkg().PinCount, 96);
    EXPECT_EQ(Pkg().CavityD, 0);
    EXPECT_EQ(Pkg().CenterE, 0);
    EXPECT_FALSE(Pkg().ReductionEnabled);
    EXPECT_TRUE(Pkg().DensityLevelGiven);
    EXPECT_EQ(Fp().PDref, 0.8L);
    EXPECT_EQ(Fp().PEref, 0.8L);
    EXPECT_NEAR(Fp().MaxHeight(), 1.2L, 1e-12L);
    EXPECT_EQ(Fp().Nref, 96);
    EXPECT_TRUE(Fp().CalculateSilkscreen);
    EXPECT_TRUE(Fp().CourtyardEnabled);
    EXPECT_EQ(Fp().MatrixType, ePerimeter);
    EXPECT_EQ(Fp().GridType, ePlain);
    EXPECT_EQ(Fp().DepopulatedPins.size(), 48u);
    EXPECT_EQ(Fp().PadArray.BallCount(), 96);
    EXPECT_FALSE(Fp().PadArray.Present(0, 3));
    EXPECT_TRUE(Fp().PadArray.Present(15, 8));

    Controller->BGAGenerator().CalculateEverything();
    EXPECT_EQ(Controller->Generator()->Footprint(), "BGA96C80P9X16_900X1400X120");
    EXPECT_NEAR(Fp().Xref, 0.4L, 1e-12L);  // the band's land: 0.45 x 0.9 on 0.05
}

struct TKindCase {
    const char* GridType;
    const char* MatrixType;
    TGridType Grid;
    TMatrixType Matrix;
};

class BGAKindTest : public BGAControllerTest, public ::testing::WithParamInterface<TKindCase> {};

// Catches a keyword read with its case, "S" taken for staggered in the matrix column, and an
// unknown keyword failing the row.
TEST_P(BGAKindTest, KeywordsGiveTheKinds) {
    const TKindCase& Case = GetParam();
    Fp().GridType = eStaggered;
    Fp().MatrixType = eSelective;
    ASSERT_TRUE(
        Fill(With(MemoryRow(),
                  {{"GridType", Case.GridType}, {"MatrixType", Case.MatrixType}, {"DepopulateBalls", ""}})));
    EXPECT_EQ(Fp().GridType, Case.Grid);
    EXPECT_EQ(Fp().MatrixType, Case.Matrix);
}

INSTANTIATE_TEST_SUITE_P(
    Keywords, BGAKindTest,
    ::testing::Values(TKindCase{"P", "F", ePlain, eFull}, TKindCase{"s", "S", eStaggered, eFull},
                      TKindCase{"S", "p", eStaggered, ePerimeter}, TKindCase{"P", "sd", ePlain, eSelective},
                      TKindCase{"P", "TE", ePlain, eThermallyEnhanced}, TKindCase{"X", "Q", ePlain, eFull}));

// ---- The removed balls ----

struct TBallListCase {
    const char* Label;
    const char* Depopulate;
    const char* Repopulate;
    std::vector<std::string> Positions;
    std::vector<std::string> Errors;
};

class BallListTest : public ::testing::TestWithParam<TBallListCase> {};

// Catches a range walked columns first, a letter outside the alphabet counted, an item that is no
// ball taken for one, a reversed range reported, a ball put back twice or from the wrong entry, a
// range beyond the grid walked at all, and a list in error that leaves the row to be made.
TEST_P(BallListTest, ListsGiveThePositionsAndTheirErrors) {
    const TBallListCase& Case = GetParam();
    TMessageManager Messages;
    TPackage Package(1);
    TBatchRow Row(Package, &Messages);
    EXPECT_EQ(BuildDepopulatedPins(Row, Case.Depopulate, Case.Repopulate, 22, 22), Case.Positions);
    EXPECT_EQ(test::MessageTexts(Messages), Case.Errors);
    EXPECT_EQ(Row.Passed(), Case.Errors.empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lists, BallListTest, ::testing::Values(
    TBallListCase{"Range", "A1-B2", "", {"1:1", "1:2", "2:1", "2:2"}, {}},
    TBallListCase{"JFollowsH", "H1-J1", "", {"8:1", "9:1"}, {}},
    TBallListCase{"TwoLetters", "AA3, a3", "", {"21:3", "1:3"}, {}},
    TBallListCase{"LetterOutsideTheAlphabet", "I5 AI5", "", {"1:5"},
                  {"Error: Field \"DepopulateBalls\" contains invalid range \"I5\": a ball is named by its row letters and column number, such as A1 or AB12, a range by its first and last balls, such as A1-B2"}},
    TBallListCase{"NoBall", "A1x,A,12,", "", {},
                  {"Error: Field \"DepopulateBalls\" contains invalid range \"A1x\": a ball is named by its row letters and column number, such as A1 or AB12, a range by its first and last balls, such as A1-B2",
                   "Error: Field \"DepopulateBalls\" contains invalid range \"A\": a ball is named by its row letters and column number, such as A1 or AB12, a range by its first and last balls, such as A1-B2",
                   "Error: Field \"DepopulateBalls\" contains invalid range \"12\": a ball is named by its row letters and column number, such as A1 or AB12, a range by its first and last balls, such as A1-B2",
                   "Error: Field \"DepopulateBalls\" contains invalid range \"\": a ball is named by its row letters and column number, such as A1 or AB12, a range by its first and last balls, such as A1-B2"}},
    TBallListCase{"Reversed", "C3-A1", "", {}, {}},
    TBallListCase{"PutBackOnce", "B2,B2,C1", "B2", {"2:2", "3:1"}, {}},
    TBallListCase{"PutBackTheFirst", "B2,C1,B2", "B2", {"3:1", "2:2"}, {}},
    TBallListCase{"NotRemoved", "A1", "C3", {"1:1"},
                  {"Error: Field \"RepopulateBalls\" repopulating pin r=3 c=3 in range \"C3\" that was not first "
                   "depopulated: no range of field \"DepopulateBalls\" holds it"}},
    TBallListCase{"OutsideTheGrid", "A1-A23,AC1,B1", "AC1", {"2:1"},
                  {"Error: Field \"DepopulateBalls\" contains range \"A1-A23\" outside the grid of 22 rows and 22 "
                   "columns",
                   "Error: Field \"DepopulateBalls\" contains range \"AC1\" outside the grid of 22 rows and 22 columns",
                   "Error: Field \"RepopulateBalls\" contains range \"AC1\" outside the grid of 22 rows and 22 "
                   "columns"}},
    TBallListCase{"HugeRangeIsNotWalked", "A1-YYYYYYYY99999999999", "", {},
                  {"Error: Field \"DepopulateBalls\" contains range \"A1-YYYYYYYY99999999999\" outside the grid of "
                   "22 rows and 22 columns"}}
), [](const ::testing::TestParamInfo<TBallListCase>& Info) { return std::string(Info.param.Label); });
// clang-format on

// Catches a list that costs more than its length: a whole grid removed and put back ball by ball.
TEST(BallListScaleTest, WholeGridRemovedAndPutBack) {
    TMessageManager Messages;
    TPackage Package(1);
    TBatchRow Row(Package, &Messages);
    const std::string Grid = "A1-" + BallName(cMaxBallGridLines, cMaxBallGridLines);
    EXPECT_TRUE(BuildDepopulatedPins(Row, Grid, Grid, cMaxBallGridLines, cMaxBallGridLines).empty());
    EXPECT_EQ(Messages.MessageItemCount(), 0);
    EXPECT_EQ(BuildDepopulatedPins(Row, Grid, "", cMaxBallGridLines, cMaxBallGridLines).size(),
              static_cast<size_t>(cMaxBallGridLines * cMaxBallGridLines));
}

// Catches a full matrix that silently ignores the balls a row removes: the row is warned, by field
// and matrix text, and keeps every ball; a perimeter matrix removes them.
TEST_F(BGAControllerTest, FullMatrixWarnsThatItKeepsTheRemovedBalls) {
    ASSERT_TRUE(Fill(With(MemoryRow(), {{"MatrixType", "F"}})));
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Warning: Field \"DepopulateBalls\" is not applied: a full "
                                       "matrix (MatrixType \"F\") keeps every ball; MatrixType "
                                       "\"P\" removes them"});
    EXPECT_EQ(Fp().PadArray.BallCount(), 144);
    Messages.Clear();
    ASSERT_TRUE(Fill(With(MemoryRow(), {{"MatrixType", "F"}, {"DepopulateBalls", ""}})));
    EXPECT_EQ(Messages.MessageItemCount(), 0);
}

// Catches ball names checked against a grid other than the row's, and a row whose ball list is in
// error made all the same.
TEST_F(BGAControllerTest, BallsAreCheckedAgainstTheRowsGrid) {
    EXPECT_FALSE(Fill(With(MemoryRow(), {{"DepopulateBalls", "A4-T6,U1"}})));
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Error: Field \"DepopulateBalls\" contains range \"U1\" "
                                       "outside the grid of 16 rows and 9 columns"});
    EXPECT_EQ(Fp().PadArray.BallCount(), 96);
}

// ---- Which columns a row needs ----

struct TRequiredCase {
    const char* Label;
    TColumns Changes;
    bool Passes;
    std::vector<std::string> Messages;
};

class BGARequiredTest : public BGAControllerTest, public ::testing::WithParamInterface<TRequiredCase> {};

// Catches a package column required although its land values stand in for it (or not required
// although they do not all), a "Pitch" that is no number reported or not giving way to the two
// pitches, and a bad column not named.
TEST_P(BGARequiredTest, RowNeedsItsColumns) {
    const TRequiredCase& Case = GetParam();
    EXPECT_EQ(Fill(With(MemoryRow(), Case.Changes)), Case.Passes);
    EXPECT_EQ(MessageTexts(), Case.Messages);
}

const TColumns cAllOutlines = {{"A", "9"},   {"B", "14"},   {"R1", "9"},
                               {"R2", "14"}, {"V1", "9.5"}, {"V2", "14.5"}};
const TColumns cNoBody = {{"Dmin", ""}, {"Dmax", ""}, {"Emin", ""}, {"Emax", ""}};

TColumns Plus(TColumns A, const TColumns& B) {
    A.insert(A.end(), B.begin(), B.end());
    return A;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Columns, BGARequiredTest, ::testing::Values(
    TRequiredCase{"OutlinesReplaceTheBody", Plus(cNoBody, cAllOutlines), true, {}},
    TRequiredCase{"FiveOutlinesDoNot", Plus(cNoBody, {{"A", "9"}, {"B", "14"}, {"R1", "9"}, {"R2", "14"}, {"V1", "9.5"}}),
                  false, {"Error: Field \"Dmin\" not found", "Error: Field \"Dmax\" not found",
                          "Error: Field \"Emin\" not found", "Error: Field \"Emax\" not found",
                          "Error: V1 is given, so V2 is needed"}},
    TRequiredCase{"GridReplacedByC1C2", {{"D1ave", ""}, {"E1ave", ""}, {"C1", "6.4"}, {"C2", "12"}}, true, {}},
    TRequiredCase{"C1Alone", {{"D1ave", ""}, {"E1ave", ""}, {"C1", "6.4"}}, false,
                  {"Error: Field \"D1ave\" not found", "Error: Field \"E1ave\" not found",
                   "Error: C1 is given, so C2 is needed"}},
    TRequiredCase{"LandReplacesTheBall", {{"Bnom", ""}, {"X", "0.4"}}, true, {}},
    TRequiredCase{"BothPitches", {{"Pitch", ""}, {"PitchD", "0.8"}, {"PitchE", "0.65"}}, true, {}},
    TRequiredCase{"PitchNoNumberGivesWay", {{"Pitch", "fine"}, {"PitchD", "0.8"}, {"PitchE", "0.65"}}, true, {}},
    TRequiredCase{"PitchNoNumberAlone", {{"Pitch", "fine"}}, false,
                  {"Error: Invalid quantity \"fine\" in Real field \"Pitch\": expected a length in millimetres, such "
                   "as 7 or 1.27"}},
    TRequiredCase{"GridColumns", {{"Rows", ""}, {"Columns", "nine"}, {"GridType", ""}, {"MatrixType", ""}, {"DepopulateBalls", ""}},
                  false,
                  {"Error: Field \"Rows\" not found", "Error: Invalid quantity \"nine\" in Integer field \"Columns\": expected a whole number, such as 8",
                   "Error: Field \"GridType\" not found", "Error: Field \"MatrixType\" not found"}},
    TRequiredCase{"BadDensityLevel", {{"DensityLevel", "X"}}, false,
                  {"Error: Invalid quantity \"X\" in field \"DensityLevel\": expected M, N or L"}},
    TRequiredCase{"BadLand", {{"CYExcess", "wide"}}, false,
                  {"Error: Invalid quantity \"wide\" in Real field \"CYExcess\": expected a length in millimetres, such as 7 or 1.27"}}
), [](const ::testing::TestParamInfo<TRequiredCase>& Info) { return std::string(Info.param.Label); });
// clang-format on

// Catches the pitch column read into one pitch only, and the second pitch not reaching the pads.
TEST_F(BGAControllerTest, TwoPitchesReachThePads) {
    ASSERT_TRUE(Fill(With(MemoryRow(), {{"Pitch", ""}, {"PitchD", "0.8"}, {"PitchE", "0.65"}})));
    EXPECT_EQ(Pkg().PitchD, 0.8L);
    EXPECT_EQ(Pkg().PitchE, 0.65L);
    EXPECT_EQ(Fp().PDref, 0.8L);
    EXPECT_EQ(Fp().PEref, 0.65L);
}

// Catches a row without a level keeping a level from before, or one that counts as given.
TEST_F(BGAControllerTest, RowWithoutALevelLetsTheBodyDecide) {
    Pkg().DensityLevel = 2;
    ASSERT_TRUE(Fill(With(MemoryRow(), {{"DensityLevel", ""}})));
    EXPECT_EQ(Pkg().DensityLevel, 1);
    EXPECT_FALSE(Pkg().DensityLevelGiven);
    ASSERT_TRUE(Fill(With(MemoryRow(), {{"DensityLevel", "l"}})));
    EXPECT_EQ(Pkg().DensityLevel, 2);
    EXPECT_TRUE(Pkg().DensityLevelGiven);
}

// Catches a land value that does not set its Given flag (the chain would overwrite it), a flag left
// unset when its read fails, and a land value read into the wrong field.
TEST_F(BGAControllerTest, LandValuesAreGivenAndKept) {
    ASSERT_TRUE(
        Fill(Plus(With(MemoryRow(), {{"X", "0.35"}, {"C1", "6.5"}, {"C2", "12.1"}, {"CYExcess", "0.3"}}),
                  cAllOutlines)));
    EXPECT_TRUE(Fp().XrefGiven && Fp().CrefGiven && Fp().CYExcessGiven);
    EXPECT_TRUE(Fp().CourtyardGiven && Fp().SilkscreenGiven && Fp().AssemblyGiven);
    EXPECT_EQ(Fp().Xref, 0.35L);
    EXPECT_EQ(Fp().C2, 12.1L);
    EXPECT_EQ(Fp().V2ref, 14.5L);
    EXPECT_EQ(Fp().R1ref, 9.0L);
    EXPECT_EQ(Fp().Bref, 14.0L);
    Controller->BGAGenerator().CalculateEverything();
    EXPECT_EQ(Fp().Xref, 0.35L);
    EXPECT_EQ(Fp().C1, 6.5L);
    EXPECT_EQ(Fp().CYExcess, 0.3L);
    EXPECT_EQ(Fp().V1ref, 9.5L);

    Controller->ClearGenerator();
    EXPECT_FALSE(Fill(With(MemoryRow(), {{"V1", "9.5"}})));
    EXPECT_TRUE(Fp().CourtyardGiven);
    EXPECT_TRUE(HasMessage("Error: V1 is given, so V2 is needed"));
}

}  // namespace
}  // namespace tessaly
