#include "families/bga/BallMap.h"

#include <algorithm>

#include "core/base/NumberText.h"

namespace tessaly {

namespace {

// v limited to 0..Max.
int32_t Clamp(int32_t Value, int32_t Max) { return std::max(std::min(Value, Max), 0); }

// The first and last line of a block of Count lines centred in Lines lines. When Lines - Count is
// odd the block covers Count + 1 lines, so that it stays symmetric about the centre.
int32_t FirstLine(int32_t Lines, int32_t Count) { return (Lines - Count) / 2; }
int32_t LastLine(int32_t Lines, int32_t Count) { return Lines - FirstLine(Lines, Count) - 1; }

// Names larger than this are no position of any grid; the parse stops growing there.
constexpr int64_t cBallNameNumberLimit = INT32_MAX;

}  // namespace

TBallMap::TBallMap(int32_t Rows, int32_t Columns) {
    if (Rows < 1 || Rows > cMaxBallGridLines || Columns < 1 || Columns > cMaxBallGridLines) return;
    FRows = Rows;
    FColumns = Columns;
    FCells.assign(static_cast<size_t>(Rows) * static_cast<size_t>(Columns), 1);
}

bool TBallMap::Present(int32_t Row, int32_t Column) const {
    return Inside(Row, Column) && FCells[static_cast<size_t>(Row) * FColumns + Column] != 0;
}

void TBallMap::SetPresent(int32_t Row, int32_t Column, bool Value) {
    if (Inside(Row, Column)) FCells[static_cast<size_t>(Row) * FColumns + Column] = Value ? 1 : 0;
}

int32_t TBallMap::BallCount() const {
    return static_cast<int32_t>(std::count(FCells.begin(), FCells.end(), uint8_t{1}));
}

std::vector<int32_t> TBallMap::AbsentIndices() const {
    std::vector<int32_t> Indices;
    for (size_t I = 0; I < FCells.size(); ++I)
        if (FCells[I] == 0) Indices.push_back(static_cast<int32_t>(I));
    return Indices;
}

TBallMap TBallMap::FromLayout(const TBallLayout& L) {
    TBallMap Map(L.Rows, L.Columns);
    const int32_t R = Map.Rows();
    const int32_t C = Map.Columns();
    const auto SetBlock = [&Map](int32_t Row0, int32_t Row1, int32_t Column0, int32_t Column1, bool Value) {
        for (int32_t Row = Row0; Row <= Row1; ++Row)
            for (int32_t Column = Column0; Column <= Column1; ++Column) Map.SetPresent(Row, Column, Value);
    };

    if (L.MatrixType != eFull) {
        // The cavity; its first and last rows and columns also place the border below.
        const int32_t CD = Clamp(L.CavityD, R);
        const int32_t CE = Clamp(L.CavityE, C);
        const int32_t R0 = FirstLine(R, CD), R1 = LastLine(R, CD);
        const int32_t C0 = FirstLine(C, CE), C1 = LastLine(C, CE);
        if (CD > 0 && CE > 0) SetBlock(R0, R1, C0, C1, false);

        if (L.MatrixType != ePerimeter) {
            // The centre block, within the cavity. With one count 0 it is one line wide on an odd
            // side and empty on an even one.
            const int32_t KD = Clamp(L.CenterD, CD);
            const int32_t KE = Clamp(L.CenterE, CE);
            if (KD > 0 || KE > 0)
                SetBlock(FirstLine(R, KD), LastLine(R, KD), FirstLine(C, KE), LastLine(C, KE), true);
        }

        if (L.MatrixType == eSelective) {
            // The cavity's border: centred runs, then runs from each corner.
            const int32_t MD = Clamp(L.EdgeMidD, CD);
            if (L.EdgeMidD > 0)
                for (int32_t Row = FirstLine(R, MD); Row <= LastLine(R, MD); ++Row) {
                    Map.SetPresent(Row, C0, true);
                    Map.SetPresent(Row, C1, true);
                }
            const int32_t ME = Clamp(L.EdgeMidE, CE);
            if (L.EdgeMidE > 0)
                for (int32_t Column = FirstLine(C, ME); Column <= LastLine(C, ME); ++Column) {
                    Map.SetPresent(R0, Column, true);
                    Map.SetPresent(R1, Column, true);
                }
            const int32_t ND = Clamp(L.EdgeCorD, CD);
            for (int32_t K = 1; L.EdgeCorD > 0 && K <= ND; ++K) {
                Map.SetPresent(R0 + K - 1, C0, true);
                Map.SetPresent(R1 - K + 1, C0, true);
                Map.SetPresent(R0 + K - 1, C1, true);
                Map.SetPresent(R1 - K + 1, C1, true);
            }
            const int32_t NE = Clamp(L.EdgeCorE, CE);
            for (int32_t K = 1; L.EdgeCorE > 0 && K <= NE; ++K) {
                Map.SetPresent(R0, C0 + K - 1, true);
                Map.SetPresent(R0, C1 - K + 1, true);
                Map.SetPresent(R1, C0 + K - 1, true);
                Map.SetPresent(R1, C1 - K + 1, true);
            }
        }

        for (const std::string& Line : L.DepopulatedPins) {
            const std::optional<TBallPosition> Position = ParseBallPositionText(Line);
            if (Position && Position->Row > 0 && Position->Column > 0)
                Map.SetPresent(Position->Row - 1, Position->Column - 1, false);
        }
    }

    // Last, for every matrix kind: also the balls the centre block or the border put back.
    if (L.GridType == eStaggered)
        for (int32_t Row = 0; Row < R; ++Row)
            for (int32_t Column = (Row + 1) % 2; Column < C; Column += 2) Map.SetPresent(Row, Column, false);
    return Map;
}

std::string BallRowLetters(int32_t Row) {
    std::string Letters;
    const int32_t Base = static_cast<int32_t>(cBallRowLetters.size());
    // Bijective base 20: no letter stands for zero.
    for (int64_t N = Row; N > 0; N = (N - 1) / Base)
        Letters.insert(Letters.begin(), cBallRowLetters[(N - 1) % Base]);
    return Letters;
}

std::string BallName(int32_t Row, int32_t Column) { return BallRowLetters(Row) + IntToStr(Column); }

TBallPosition ParseBallName(std::string_view Text) {
    const int64_t Base = static_cast<int64_t>(cBallRowLetters.size());
    size_t I = 0;
    int64_t Row = 0;
    for (; I < Text.size(); ++I) {
        const char Letter =
            static_cast<char>(Text[I] >= 'a' && Text[I] <= 'z' ? Text[I] - 'a' + 'A' : Text[I]);
        if (Letter < 'A' || Letter > 'Z') break;
        const size_t Value = cBallRowLetters.find(Letter);
        if (Value != std::string_view::npos)
            Row = std::min(Row * Base + static_cast<int64_t>(Value) + 1, cBallNameNumberLimit);
    }
    const size_t DigitsStart = I;
    int64_t Column = 0;
    for (; I < Text.size() && Text[I] >= '0' && Text[I] <= '9'; ++I)
        Column = std::min(Column * 10 + (Text[I] - '0'), cBallNameNumberLimit);
    if (I == DigitsStart || I != Text.size()) Column = 0;
    return {static_cast<int32_t>(Row), static_cast<int32_t>(Column)};
}

std::string BallPositionText(int32_t Row, int32_t Column) { return IntToStr(Row) + ":" + IntToStr(Column); }

std::optional<TBallPosition> ParseBallPositionText(std::string_view Text) {
    const size_t Colon = Text.find(':');
    if (Colon == std::string_view::npos) return std::nullopt;
    const std::optional<int32_t> Row = ParseInt32(Text.substr(0, Colon));
    const std::optional<int32_t> Column = ParseInt32(Text.substr(Colon + 1));
    if (!Row || !Column) return std::nullopt;
    return TBallPosition{*Row, *Column};
}

}  // namespace tessaly
