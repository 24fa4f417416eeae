// The stream in which the .xls reader's child process hands the first sheet's cells back, and its
// parent side, visible to the reader's tests and its fuzz target.
//
// The stream is a run of records in the byte order of the machine: a sheet record with the
// sheet's claimed size, one cell record per cell that holds text (its text follows it), in rows
// and then columns ascending, and an end record with the outcome. A workbook that cannot be read
// sends only the end record.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tessaly::xls {

enum TSnapshotRecordKind : uint32_t {
    eRecord_Sheet = 1,  // Row, Column: the sheet's row and column counts
    eRecord_Cell = 2,   // Row, Column: the cell; Length: the bytes of its text, which follow
    eRecord_End = 3,    // Status; Code: the workbook library's error; Row, Column: a failed cell
};

enum TSnapshotStatus : uint32_t {
    eSnapshot_Ok = 0,
    eSnapshot_OpenFailed,  // Code: the library's error
    eSnapshot_Password,
    eSnapshot_NoSheet,
    eSnapshot_SheetFailed,  // Code: the library's error
    eSnapshot_CellFailed,   // Code: the library's error; Row, Column: the cell
    eSnapshot_TooManyCells,
    eSnapshot_TooMuchText,
    eSnapshot_ZeroCharacter,  // Row, Column: the first cell whose text holds one
};

struct TSnapshotRecord {
    uint32_t Kind = 0;
    uint32_t Row = 0;
    uint32_t Column = 0;
    uint32_t Length = 0;
    uint32_t Status = eSnapshot_Ok;
    int32_t Code = 0;
};

// What a sheet may hold: no .xls sheet is larger than kMaxSheetRows x kMaxSheetColumns, and a
// package list holds far fewer cells and far less text than the other two bounds allow.
inline constexpr uint32_t kMaxSheetRows = 65536;
inline constexpr uint32_t kMaxSheetColumns = 256;
inline constexpr uint32_t kMaxSheetCells = 1000000;
inline constexpr uint64_t kMaxSheetTextBytes = 32u * 1024 * 1024;

// Reads the stream as it arrives, in pieces of any size, and hands each cell on as soon as it is
// complete, so that the parent never holds more of the sheet than its caller keeps. Raises
// TPackageListFileError naming the file on a failure the child reported, on a sheet past the
// bounds, and on a stream that breaks the rules above (the child died or is not ours).
class TSnapshotReader {
public:
    using TSheetHandler = std::function<void(uint32_t ARowCount, uint32_t AColumnCount)>;
    using TCellHandler = std::function<void(uint32_t ARow, uint32_t AColumn, std::string_view AText)>;

    TSnapshotReader(std::string AFileName, TSheetHandler AOnSheet, TCellHandler AOnCell);

    void Feed(std::string_view ABytes);
    // The end record has come: nothing more may follow.
    bool Complete() const { return FComplete; }
    // The stream is over; raises when it ended before its end record. True when the workbook had
    // a first sheet.
    bool Finish();

private:
    [[noreturn]] void Damaged() const;
    void Record(const TSnapshotRecord& ARecord, std::string_view AText);

    std::string FFileName;
    TSheetHandler FOnSheet;
    TCellHandler FOnCell;
    std::string FPending;  // an incomplete record, at most one record and its text
    bool FHasSheet = false;
    bool FComplete = false;
    uint32_t FRowCount = 0;
    uint32_t FColumnCount = 0;
    bool FAnyCell = false;
    uint32_t FLastRow = 0;
    uint32_t FLastColumn = 0;
    uint32_t FCells = 0;
    uint64_t FTextBytes = 0;
};

}  // namespace tessaly::xls
