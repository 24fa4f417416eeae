#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "families/bga/BallMap.h"

namespace tessaly {
namespace {

// The map as one line per row, "#" for a ball and "." for none.
std::vector<std::string> Picture(const TBallMap& Map) {
    std::vector<std::string> Lines;
    for (int32_t Row = 0; Row < Map.Rows(); ++Row) {
        std::string Line;
        for (int32_t Column = 0; Column < Map.Columns(); ++Column)
            Line += Map.Present(Row, Column) ? '#' : '.';
        Lines.push_back(Line);
    }
    return Lines;
}

struct TLayoutCase {
    const char* Label;
    TBallLayout Layout;
    std::vector<std::string> DepopulatedPins;
    int32_t Balls;
    std::vector<std::string> Picture;
};

class BallMapLayoutTest : public ::testing::TestWithParam<TLayoutCase> {};

// Catches a cavity or block off centre or of the wrong parity, a border run on the wrong line, a
// count clamped against the wrong bound, the stagger applied before the balls put back, and a
// removed-ball entry applied where it must not be (or written outside the map).
TEST_P(BallMapLayoutTest, LayoutGivesItsMap) {
    TLayoutCase Case = GetParam();
    Case.Layout.DepopulatedPins = Case.DepopulatedPins;
    const TBallMap Map = TBallMap::FromLayout(Case.Layout);
    EXPECT_EQ(Map.BallCount(), Case.Balls);
    if (!Case.Picture.empty()) {
        EXPECT_EQ(Picture(Map), Case.Picture);
    }
}

constexpr TBallLayout Grid(int32_t Rows, int32_t Columns, TMatrixType Matrix = eFull,
                           TGridType Kind = ePlain) {
    return {.Rows = Rows, .Columns = Columns, .MatrixType = Matrix, .GridType = Kind, .DepopulatedPins = {}};
}

TBallLayout With(TBallLayout Layout, int32_t CavityD, int32_t CavityE, int32_t CenterD = 0,
                 int32_t CenterE = 0, int32_t EdgeMidD = 0, int32_t EdgeMidE = 0, int32_t EdgeCorD = 0,
                 int32_t EdgeCorE = 0) {
    Layout.CavityD = CavityD;
    Layout.CavityE = CavityE;
    Layout.CenterD = CenterD;
    Layout.CenterE = CenterE;
    Layout.EdgeMidD = EdgeMidD;
    Layout.EdgeMidE = EdgeMidE;
    Layout.EdgeCorD = EdgeCorD;
    Layout.EdgeCorE = EdgeCorE;
    return Layout;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Layouts, BallMapLayoutTest, ::testing::Values(
    TLayoutCase{"Perimeter", With(Grid(9, 9, ePerimeter), 5, 5), {}, 56,
                {"#########", "#########", "##.....##", "##.....##", "##.....##", "##.....##", "##.....##",
                 "#########", "#########"}},
    TLayoutCase{"ThermallyEnhanced", With(Grid(9, 9, eThermallyEnhanced), 5, 5, 3, 3), {}, 65,
                {"#########", "#########", "##.....##", "##.###.##", "##.###.##", "##.###.##", "##.....##",
                 "#########", "#########"}},
    TLayoutCase{"Selective", With(Grid(9, 9, eSelective), 5, 5, 1, 1, 1, 1, 1), {}, 65,
                {"#########", "#########", "###.#.###", "##.....##", "###.#.###", "##.....##", "###.#.###",
                 "#########", "#########"}},
    // An odd cavity on an even grid covers one line more, to stay centred.
    TLayoutCase{"EvenGridWidensTheCavity", With(Grid(4, 4, ePerimeter), 1, 1), {}, 12,
                {"####", "#..#", "#..#", "####"}},
    TLayoutCase{"CavityWithoutColumnsRemovesNothing", With(Grid(9, 9, ePerimeter), 3, 0), {}, 81, {}},
    // One centre count 0: one line on an odd side, nothing on an even side.
    TLayoutCase{"CentreColumnOnAnOddSide", With(Grid(9, 9, eThermallyEnhanced), 5, 5, 3, 0), {}, 59,
                {"#########", "#########", "##.....##", "##..#..##", "##..#..##", "##..#..##", "##.....##",
                 "#########", "#########"}},
    TLayoutCase{"NoCentreOnAnEvenSide", With(Grid(9, 8, eThermallyEnhanced), 5, 5, 3, 0), {}, 42, {}},
    // The centre block is cut to the cavity, not to the grid.
    TLayoutCase{"CentreCutToTheCavity", With(Grid(9, 9, eThermallyEnhanced), 3, 3, 7, 3), {}, 81, {}},
    TLayoutCase{"CountsBeyondTheGridAreCut", With(Grid(5, 5, ePerimeter), 99, 99), {}, 0, {}},
    TLayoutCase{"NegativeCountsActAsZero", With(Grid(5, 5, eSelective), -3, -3, -1, -1, -2, -2, -4, -4), {},
                25, {}},
    TLayoutCase{"RemovedBall", With(Grid(9, 9, ePerimeter), 5, 5), {"1:1", "0:1", "1:-2"}, 55,
                {".########", "#########", "##.....##", "##.....##", "##.....##", "##.....##", "##.....##",
                 "#########", "#########"}},
    // Entries outside the map or that do not parse are skipped, never written.
    TLayoutCase{"RemovedBallsOutsideTheMap", Grid(3, 3, ePerimeter), {"4:1", "1:4", "x:1", "2", "2:2"}, 8,
                {"###", "#.#", "###"}},
    // A full matrix keeps every ball.
    TLayoutCase{"FullMatrixKeepsRemovedBalls", Grid(3, 3), {"2:2"}, 9, {}},
    TLayoutCase{"StaggeredFull", Grid(9, 9, eFull, eStaggered), {}, 41, {}},
    TLayoutCase{"StaggeredKeepsA1AndB2", Grid(2, 2, eFull, eStaggered), {}, 2, {"#.", ".#"}},
    // The stagger comes last: it also removes balls the centre block put back.
    TLayoutCase{"StaggerAfterTheCentre", With(Grid(5, 5, eThermallyEnhanced, eStaggered), 3, 3, 3, 3), {}, 13,
                {"#.#.#", ".#.#.", "#.#.#", ".#.#.", "#.#.#"}},
    TLayoutCase{"NoRows", Grid(0, 9), {}, 0, {}},
    TLayoutCase{"TooManyColumns", Grid(9, cMaxBallGridLines + 1), {}, 0, {}},
    TLayoutCase{"LargestGrid", Grid(cMaxBallGridLines, cMaxBallGridLines), {}, cMaxBallGridLines * cMaxBallGridLines, {}}
), [](const ::testing::TestParamInfo<TLayoutCase>& Info) { return std::string(Info.param.Label); });
// clang-format on

// Catches a map that answers or writes outside its positions.
TEST(BallMapTest, AccessOutsideTheMapReadsNoBallAndWritesNothing) {
    TBallMap Map(2, 3);
    Map.SetPresent(2, 0, false);
    Map.SetPresent(0, 3, false);
    Map.SetPresent(-1, -1, false);
    EXPECT_EQ(Map.BallCount(), 6);
    EXPECT_FALSE(Map.Present(2, 0));
    EXPECT_FALSE(Map.Present(-1, 0));
    Map.SetPresent(1, 0, false);
    Map.SetPresent(0, 2, false);
    EXPECT_EQ(Map.AbsentIndices(), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(TBallMap().BallCount(), 0);
}

// ---- Ball names ----

struct TRowLettersCase {
    int32_t Row;
    const char* Letters;
};

class BallRowLettersTest : public ::testing::TestWithParam<TRowLettersCase> {};

// Catches a row letter of the excluded ones (I, O, Q, S, X, Z), a second letter counted from zero
// (row 21 as "BA"), and names that do not read back to their row.
TEST_P(BallRowLettersTest, RowLettersBothWays) {
    const TRowLettersCase& Case = GetParam();
    EXPECT_EQ(BallRowLetters(Case.Row), Case.Letters);
    EXPECT_EQ(ParseBallName(std::string(Case.Letters) + "7"), (TBallPosition{Case.Row, 7}));
}

INSTANTIATE_TEST_SUITE_P(Alphabet, BallRowLettersTest,
                         ::testing::Values(TRowLettersCase{1, "A"}, TRowLettersCase{8, "H"},
                                           TRowLettersCase{9, "J"}, TRowLettersCase{13, "N"},
                                           TRowLettersCase{14, "P"}, TRowLettersCase{15, "R"},
                                           TRowLettersCase{16, "T"}, TRowLettersCase{20, "Y"},
                                           TRowLettersCase{21, "AA"}, TRowLettersCase{22, "AB"},
                                           TRowLettersCase{40, "AY"}, TRowLettersCase{41, "BA"},
                                           TRowLettersCase{420, "YY"}, TRowLettersCase{421, "AAA"}));

// Catches an alphabet out of order: every letter in turn names the next row.
TEST(BallNameTest, TheTwentyLettersNameRowsOneToTwenty) {
    ASSERT_EQ(cBallRowLetters.size(), 20u);
    for (int32_t Row = 1; Row <= 20; ++Row)
        EXPECT_EQ(BallRowLetters(Row), std::string(1, cBallRowLetters[Row - 1])) << Row;
    EXPECT_EQ(BallRowLetters(0), "");
    EXPECT_EQ(BallName(22, 12), "AB12");
}

struct TParseCase {
    const char* Text;
    TBallPosition Position;
};

class ParseBallNameTest : public ::testing::TestWithParam<TParseCase> {};

// Catches a case-sensitive reading, a letter outside the alphabet counted, a column read from digits
// that do not end the name, and a number that overflows instead of staying out of every grid.
TEST_P(ParseBallNameTest, NameGivesRowAndColumn) {
    EXPECT_EQ(ParseBallName(GetParam().Text), GetParam().Position) << GetParam().Text;
}

INSTANTIATE_TEST_SUITE_P(Names, ParseBallNameTest,
                         ::testing::Values(TParseCase{"a3", {1, 3}}, TParseCase{"AA3", {21, 3}},
                                           TParseCase{"I5", {0, 5}}, TParseCase{"AI5", {1, 5}},
                                           TParseCase{"A1x", {1, 0}}, TParseCase{"A", {1, 0}},
                                           TParseCase{"12", {0, 12}}, TParseCase{"", {0, 0}},
                                           TParseCase{"A 1", {1, 0}},
                                           TParseCase{"A99999999999999", {1, INT32_MAX}},
                                           TParseCase{"YYYYYYYYYYYYYYYY1", {INT32_MAX, 1}}));

// Catches position texts that do not read back, and a text that is no position taken for one.
TEST(BallNameTest, PositionTextsReadBack) {
    EXPECT_EQ(BallPositionText(2, 11), "2:11");
    EXPECT_EQ(ParseBallPositionText("2:11"), (TBallPosition{2, 11}));
    EXPECT_EQ(ParseBallPositionText("-1:0"), (TBallPosition{-1, 0}));
    for (const char* Bad : {"", "2", "2:", ":3", "a:1", "1:2:3", "1:99999999999"})
        EXPECT_FALSE(ParseBallPositionText(Bad).has_value()) << Bad;
}

}  // namespace
}  // namespace tessaly
