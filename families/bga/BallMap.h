// The ball map of a grid array: which positions of a grid of rows and columns carry a ball (and so
// get a pad). It is built from a layout: a matrix kind, a grid kind, eight counts that carve a
// centred cavity and put balls back into it, and a list of single balls to remove. Also the names
// of the balls (row letters and column number: A1, AB12) read and written, and the position texts
// ("row:column") that the list of removed balls holds.
//
// Rows run along the package length D and are lettered A, B, C ...; columns run along its width E and
// are numbered 1, 2, 3 ... The map indexes both from 0; names and position texts count from 1.
//
// A map never holds more than cMaxBallGridLines rows and columns, so that nothing built from outside
// input loops long or allocates without bound; every access outside the map reads "no ball" and
// writes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

// Stored as 32-bit unsigned ordinals.
enum TMatrixType : uint32_t {
    eFull = 0,               // every ball of the grid
    ePerimeter = 1,          // a centred rectangular cavity removed
    eThermallyEnhanced = 2,  // the cavity removed, then a centred block put back
    eSelective = 3,          // as eThermallyEnhanced, plus balls on the cavity's border
};

enum TGridType : uint32_t {
    ePlain = 0,      // every position may hold a ball
    eStaggered = 1,  // only positions whose 1-based row plus column is even
};

// No grid array has more rows or more columns; a larger count would only make the drawing loop long.
inline constexpr int32_t cMaxBallGridLines = 200;

// The 20 row letters (no I, O, Q, S, X, Z): A .. Y are rows 1 .. 20, AA is 21, YY is 420.
inline constexpr std::string_view cBallRowLetters = "ABCDEFGHJKLMNPRTUVWY";

// What the map is built from.
struct TBallLayout {
    int32_t Rows = 0;
    int32_t Columns = 0;
    TMatrixType MatrixType = eFull;
    TGridType GridType = ePlain;
    int32_t CavityD = 0, CavityE = 0;    // rows and columns the cavity removes
    int32_t CenterD = 0, CenterE = 0;    // rows and columns of the centre block put back
    int32_t EdgeMidD = 0, EdgeMidE = 0;  // balls put back in the middle of the cavity's columns / rows
    int32_t EdgeCorD = 0, EdgeCorE = 0;  // balls put back from each end of the cavity's columns / rows
    // Position texts ("row:column") of balls to remove; a full matrix keeps them all the same.
    std::span<const std::string> DepopulatedPins;
};

class TBallMap {
public:
    // No rows and no columns.
    TBallMap() = default;
    // Rows by Columns positions, each with a ball; no positions at all when either count is outside
    // 1..cMaxBallGridLines.
    TBallMap(int32_t Rows, int32_t Columns);

    // The map of a layout. Counts larger than the grid (or the cavity) are cut to it and negative
    // counts act as 0; a block of a parity other than its lines' is widened by one line, so that
    // it stays centred. Position texts that do not parse, or name no position of the map, are
    // skipped.
    static TBallMap FromLayout(const TBallLayout& Layout);

    int32_t Rows() const { return FRows; }
    int32_t Columns() const { return FColumns; }
    // Whether the position (0-based) holds a ball; false outside the map.
    bool Present(int32_t Row, int32_t Column) const;
    // Nothing outside the map.
    void SetPresent(int32_t Row, int32_t Column, bool Value);
    int32_t BallCount() const;
    // Row * Columns + column of every position without a ball, ascending.
    std::vector<int32_t> AbsentIndices() const;

    bool operator==(const TBallMap&) const = default;

private:
    bool Inside(int32_t Row, int32_t Column) const {
        return Row >= 0 && Row < FRows && Column >= 0 && Column < FColumns;
    }

    int32_t FRows = 0;
    int32_t FColumns = 0;
    std::vector<uint8_t> FCells;  // row-major, 1 = ball
};

// A ball position, both counts from 1; 0 means none.
struct TBallPosition {
    int32_t Row = 0;
    int32_t Column = 0;
    bool operator==(const TBallPosition&) const = default;
};

// The letters of row Row (from 1): a counter of letter digits, so 20 is "Y", 21 "AA", 41 "BA".
// Empty for a row below 1.
std::string BallRowLetters(int32_t Row);

// Row letters then the column number: "A1", "AB12".
std::string BallName(int32_t Row, int32_t Column);

// A ball name as users write it, in any case: the leading letters are the row, read in base 20 from
// the alphabet (a letter outside it adds nothing: "AI5" is row 1), the digits that follow and end
// the text the column; a column without digits or followed by anything else is 0, and so is a row
// without letters. A number too large for a grid comes back as INT32_MAX.
TBallPosition ParseBallName(std::string_view Text);

// "<row>:<column>", both decimal: the entries of the list of removed balls.
std::string BallPositionText(int32_t Row, int32_t Column);
// Splits at the first ":"; empty when either part is not a decimal integer.
std::optional<TBallPosition> ParseBallPositionText(std::string_view Text);

}  // namespace tessaly
