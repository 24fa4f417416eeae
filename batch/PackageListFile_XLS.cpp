#include "batch/PackageListFile_XLS.h"

#include <fcntl.h>
#include <freexl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "core/MessageManager.h"
#include "core/base/NumberText.h"

namespace tessaly {

namespace {

// freexl can read out of bounds and crash on a damaged workbook, so it runs in a child process
// that hands the first sheet's cell texts back through a pipe: a damaged file then costs a
// message, never the process. The child is bounded in time and in what it may send.
constexpr int kWorkbookSecondsLimit = 30;
constexpr size_t kMaxSheetBytes = 32u * 1024 * 1024;
constexpr uint32_t kMaxSheetRows = 65536;
constexpr uint32_t kMaxSheetColumns = 256;

enum TSnapshotStatus : uint32_t {
    eSnapshot_Ok = 0,
    eSnapshot_OpenFailed,  // Code: the library's error
    eSnapshot_Password,
    eSnapshot_NoSheet,
    eSnapshot_SheetFailed,  // Code: the library's error
    eSnapshot_CellFailed,   // Code: the library's error; Row, Column: the cell
    eSnapshot_TooLarge,
};

struct TSnapshotHeader {
    uint32_t Status = eSnapshot_Ok;
    int32_t Code = 0;
    uint32_t RowCount = 0;
    uint32_t ColumnCount = 0;
    uint32_t Row = 0;
    uint32_t Column = 0;
};

// Follows the header once per non-empty cell; a Row of kEndOfCells ends the stream.
struct TCellHeader {
    uint32_t Row = 0;
    uint32_t Column = 0;
    uint32_t Length = 0;
};
constexpr uint32_t kEndOfCells = 0xFFFFFFFF;

// The cells of the first worksheet that the reader asked for; other cells read as empty.
struct TSheet {
    bool HasSheet = false;
    unsigned RowCount = 0;
    unsigned ColumnCount = 0;
    std::vector<std::vector<std::string>> Rows;  // a row's texts are allocated with its first cell

    std::string CellText(unsigned ARow, unsigned AColumn) const {
        if (ARow >= Rows.size() || Rows[ARow].empty() || AColumn >= Rows[ARow].size()) return {};
        return Rows[ARow][AColumn];
    }
};

template <class T>
void AppendRecord(std::string& AStream, const T& ARecord) {
    AStream.append(reinterpret_cast<const char*>(&ARecord), sizeof ARecord);
}

std::string CellValueText(const FreeXL_CellValue& AValue) {
    switch (AValue.type) {
        case FREEXL_CELL_INT:
            return IntToStr(AValue.value.int_value);
        case FREEXL_CELL_DOUBLE:
            // Whole numbers lose their ".0" here too: FloatToStr writes 8.0 as "8".
            return FloatToStr(AValue.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return AValue.value.text_value != nullptr ? std::string(AValue.value.text_value) : std::string();
        default:
            return {};
    }
}

// Runs in the child: the header and the cells of the first sheet (only A1 with AFirstCellOnly).
std::string SnapshotFirstSheet(const std::string& AFileName, bool AFirstCellOnly) {
    struct THandle {
        const void* Handle = nullptr;
        ~THandle() {
            if (Handle != nullptr) freexl_close(Handle);
        }
    } Book;
    TSnapshotHeader Header;
    std::string Cells;
    auto Finish = [&](TSnapshotStatus AStatus) {
        Header.Status = AStatus;
        std::string Stream;
        AppendRecord(Stream, Header);
        if (AStatus == eSnapshot_Ok) Stream += Cells;
        AppendRecord(Stream, TCellHeader{kEndOfCells, 0, 0});
        return Stream;
    };

    Header.Code = freexl_open(AFileName.c_str(), &Book.Handle);
    if (Header.Code != FREEXL_OK) return Finish(eSnapshot_OpenFailed);
    unsigned int Password = 0;
    if (freexl_get_info(Book.Handle, FREEXL_BIFF_PASSWORD, &Password) == FREEXL_OK &&
        Password == FREEXL_BIFF_OBFUSCATED)
        return Finish(eSnapshot_Password);
    unsigned int SheetCount = 0;
    if (freexl_get_info(Book.Handle, FREEXL_BIFF_SHEET_COUNT, &SheetCount) != FREEXL_OK || SheetCount == 0)
        return Finish(eSnapshot_NoSheet);
    Header.Code = freexl_select_active_worksheet(Book.Handle, 0);
    if (Header.Code != FREEXL_OK) return Finish(eSnapshot_SheetFailed);
    unsigned short Columns = 0;
    Header.Code = freexl_worksheet_dimensions(Book.Handle, &Header.RowCount, &Columns);
    if (Header.Code != FREEXL_OK) return Finish(eSnapshot_SheetFailed);
    Header.ColumnCount = Columns;

    const unsigned Rows = AFirstCellOnly ? std::min(Header.RowCount, 1u) : Header.RowCount;
    const unsigned Cols = AFirstCellOnly ? std::min<unsigned>(Columns, 1u) : Columns;
    for (unsigned Row = 0; Row < Rows; ++Row) {
        for (unsigned Column = 0; Column < Cols; ++Column) {
            FreeXL_CellValue Value{};
            Header.Code =
                freexl_get_cell_value(Book.Handle, Row, static_cast<unsigned short>(Column), &Value);
            if (Header.Code != FREEXL_OK) {
                Header.Row = Row;
                Header.Column = Column;
                return Finish(eSnapshot_CellFailed);
            }
            const std::string Text = CellValueText(Value);
            if (Text.empty()) continue;
            if (Cells.size() + Text.size() > kMaxSheetBytes) return Finish(eSnapshot_TooLarge);
            AppendRecord(Cells, TCellHeader{Row, Column, static_cast<uint32_t>(Text.size())});
            Cells += Text;
        }
    }
    return Finish(eSnapshot_Ok);
}

void WriteAll(int AFile, const std::string& ABytes) {
    size_t Done = 0;
    while (Done < ABytes.size()) {
        const ssize_t Written = write(AFile, ABytes.data() + Done, ABytes.size() - Done);
        if (Written < 0 && errno == EINTR) continue;
        if (Written <= 0) return;
        Done += static_cast<size_t>(Written);
    }
}

[[noreturn]] void Fail(const std::string& AFileName, const std::string& AWhat) {
    throw TPackageListFileError("File " + Quoted(AFileName) + " " + AWhat);
}

[[noreturn]] void FailToOpen(const std::string& AFileName, int32_t ACode) {
    switch (ACode) {
        case FREEXL_FILE_NOT_FOUND:
            Fail(AFileName, "cannot be opened");
        case FREEXL_INSUFFICIENT_MEMORY:
            Fail(AFileName, "is too large to read");
        // A text file, a newer workbook renamed to .xls, or too short a file to hold a header.
        case FREEXL_INVALID_CFBF_HEADER:
        case FREEXL_CFBF_READ_ERROR:
        case FREEXL_CFBF_INVALID_SIGNATURE:
            Fail(AFileName, "is not an Excel 97-2003 workbook (.xls)");
        default:
            Fail(AFileName,
                 "is a damaged Excel 97-2003 workbook (.xls) (read error " + IntToStr(ACode) + ")");
    }
}

// Reads the child's stream into a sheet; raises on any failure the child reported or on a stream
// that is cut short or malformed (the child died).
TSheet ParseSnapshot(const std::string& AFileName, std::string_view AStream) {
    auto Take = [&](auto& ARecord) {
        if (AStream.size() < sizeof ARecord) Fail(AFileName, "is a damaged Excel 97-2003 workbook (.xls)");
        std::memcpy(&ARecord, AStream.data(), sizeof ARecord);
        AStream.remove_prefix(sizeof ARecord);
    };
    TSnapshotHeader Header;
    Take(Header);
    switch (Header.Status) {
        case eSnapshot_Ok:
        case eSnapshot_NoSheet:
            break;
        case eSnapshot_OpenFailed:
            FailToOpen(AFileName, Header.Code);
        case eSnapshot_Password:
            Fail(AFileName, "is protected by a password");
        case eSnapshot_SheetFailed:
            Fail(AFileName, "has an unreadable first sheet (read error " + IntToStr(Header.Code) + ")");
        case eSnapshot_CellFailed:
            throw TPackageListFileError("Cannot read cell " +
                                        TPackageListFile_XLS::ColumnName(Header.Column) +
                                        IntToStr(static_cast<int64_t>(Header.Row) + 1) + " of file " +
                                        Quoted(AFileName) + " (read error " + IntToStr(Header.Code) + ")");
        case eSnapshot_TooLarge:
            Fail(AFileName, "holds too much text for a package list");
        default:
            Fail(AFileName, "is a damaged Excel 97-2003 workbook (.xls)");
    }
    // No .xls sheet is larger; anything else came from a damaged dimension record.
    if (Header.RowCount > kMaxSheetRows || Header.ColumnCount > kMaxSheetColumns)
        Fail(AFileName, "is a damaged Excel 97-2003 workbook (.xls)");
    TSheet Sheet;
    Sheet.HasSheet = Header.Status == eSnapshot_Ok;
    Sheet.RowCount = Header.RowCount;
    Sheet.ColumnCount = Header.ColumnCount;
    if (Sheet.HasSheet) Sheet.Rows.resize(Sheet.RowCount);
    for (;;) {
        TCellHeader Cell;
        Take(Cell);
        if (Cell.Row == kEndOfCells) return Sheet;
        if (Cell.Row >= Sheet.Rows.size() || Cell.Column >= Sheet.ColumnCount || Cell.Length > AStream.size())
            Fail(AFileName, "is a damaged Excel 97-2003 workbook (.xls)");
        std::vector<std::string>& Row = Sheet.Rows[Cell.Row];
        if (Row.empty()) Row.resize(Sheet.ColumnCount);
        Row[Cell.Column].assign(AStream.substr(0, Cell.Length));
        AStream.remove_prefix(Cell.Length);
    }
}

// The first sheet of a workbook through a child process. Raises TPackageListFileError.
TSheet ReadFirstSheet(const std::string& AFileName, bool AFirstCellOnly) {
    int Pipe[2];
    if (pipe2(Pipe, O_CLOEXEC) != 0)
        throw TPackageListFileError("Cannot read file " + Quoted(AFileName) + ": " + std::strerror(errno));
    const pid_t Child = fork();
    if (Child < 0) {
        const int Error = errno;
        close(Pipe[0]);
        close(Pipe[1]);
        throw TPackageListFileError("Cannot read file " + Quoted(AFileName) + ": " + std::strerror(Error));
    }
    if (Child == 0) {
        // _exit, not exit: the parent's atexit handlers and buffered output are not the child's.
        close(Pipe[0]);
        signal(SIGPIPE, SIG_IGN);
        try {
            WriteAll(Pipe[1], SnapshotFirstSheet(AFileName, AFirstCellOnly));
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    close(Pipe[1]);

    std::string Stream;
    bool TimedOut = false;
    bool TooLong = false;
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kWorkbookSecondsLimit);
    char Buffer[65536];
    for (;;) {
        const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(
            Deadline - std::chrono::steady_clock::now());
        if (Left.count() <= 0) {
            TimedOut = true;
            break;
        }
        pollfd Poll{Pipe[0], POLLIN, 0};
        const int Ready = poll(&Poll, 1, static_cast<int>(Left.count()));
        if (Ready < 0 && errno == EINTR) continue;
        if (Ready <= 0) {
            TimedOut = Ready == 0;
            break;
        }
        const ssize_t Got = read(Pipe[0], Buffer, sizeof Buffer);
        if (Got < 0 && errno == EINTR) continue;
        if (Got <= 0) break;
        Stream.append(Buffer, static_cast<size_t>(Got));
        if (Stream.size() > 2 * kMaxSheetBytes) {
            TooLong = true;
            break;
        }
    }
    close(Pipe[0]);
    if (TimedOut || TooLong) kill(Child, SIGKILL);
    // Where the host reaps children itself, waitpid fails: the stream's end marker still tells a
    // complete answer from a child that died.
    int Status = 0;
    while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
    }
    if (TimedOut) Fail(AFileName, "could not be read within " + IntToStr(kWorkbookSecondsLimit) + " seconds");
    if (TooLong) Fail(AFileName, "holds too much text for a package list");
    return ParseSnapshot(AFileName, Stream);
}

}  // namespace

std::string TPackageListFile_XLS::ColumnName(unsigned AColumn) {
    std::string Name;
    unsigned Rest = AColumn + 1;
    while (Rest > 0) {
        Name.insert(Name.begin(), static_cast<char>('A' + (Rest - 1) % 26));
        Rest = (Rest - 1) / 26;
    }
    return Name;
}

bool TPackageListFile_XLS::LoadFromFile(TMessageManager* AMessageManager, const std::string& AFileName) {
    SetLoaded({}, {});
    if (!FileExists(AFileName)) {
        AddFatal(AMessageManager, "File " + Quoted(AFileName) + " not found", ePackageListFile_FileNotFound);
        return false;
    }
    try {
        CheckReadableSize(AFileName);
        const TSheet Book = ReadFirstSheet(AFileName, false);
        // A workbook without a sheet has no packages either.
        if (!Book.HasSheet || Book.RowCount <= 2) {
            AddFatal(AMessageManager, "No packages found in file", ePackageListFile_NoPackages);
            return false;
        }
        const unsigned Columns = Book.ColumnCount;
        std::string PackageType = Columns > 0 ? Book.CellText(0, 0) : std::string();
        if (PackageType.empty()) {
            AddFatal(AMessageManager, "No package type found in file", ePackageListFile_NoPackageType);
            return false;
        }

        std::vector<std::string> Names(Columns);
        std::set<std::string> Seen;
        for (unsigned Column = 0; Column < Columns; ++Column) {
            Names[Column] = Book.CellText(1, Column);
            // Case-sensitive, as in CSV files; empty names are allowed and their columns ignored.
            if (!Names[Column].empty() && !Seen.insert(Names[Column]).second) {
                AddFatal(AMessageManager, "Found duplicate Field Name " + Quoted(Names[Column]),
                         ePackageListFile_DuplicateFieldName);
                return false;
            }
        }

        TPackageListValueBudget Budget(AFileName);
        std::vector<std::unique_ptr<TPackage>> Packages;
        std::vector<std::string> Texts(Columns);
        for (unsigned Row = 2; Row < Book.RowCount; ++Row) {
            bool Empty = true;
            for (unsigned Column = 0; Column < Columns; ++Column) {
                Texts[Column] = Book.CellText(Row, Column);
                if (!Texts[Column].empty()) Empty = false;
            }
            if (Empty) continue;
            const auto Number = static_cast<int32_t>(Row - 1);
            Budget.CheckPackageNumber(Number);
            auto Package = std::make_unique<TPackage>(Number);
            int64_t Stored = 1;
            for (unsigned Column = 0; Column < Columns; ++Column) {
                if (Names[Column].empty()) continue;
                Package->SetState_Value(Names[Column], Texts[Column]);
                ++Stored;
            }
            Budget.Spend(Stored);
            Packages.push_back(std::move(Package));
        }
        SetLoaded(std::move(PackageType), std::move(Packages));
        return true;
    } catch (...) {
        AddReadFailure(AMessageManager, AFileName);
    }
    return false;
}

bool TPackageListFile_XLS::GetState_PackageTypeFromFile(TMessageManager* AMessageManager,
                                                        const std::string& AFileName,
                                                        std::string& APackageType) {
    APackageType.clear();
    if (!FileExists(AFileName)) return false;
    try {
        CheckReadableSize(AFileName);
        const TSheet Book = ReadFirstSheet(AFileName, true);
        if (!Book.HasSheet) return false;
        if (Book.RowCount <= 2) {
            AddFatal(AMessageManager, "No packages found in file", ePackageListFile_NoPackages);
            return false;
        }
        std::string PackageType = Book.ColumnCount > 0 ? Book.CellText(0, 0) : std::string();
        if (PackageType.empty()) {
            AddFatal(AMessageManager, "No package type found in file", ePackageListFile_NoPackageType);
            return false;
        }
        APackageType = std::move(PackageType);
        return true;
    } catch (...) {
        AddReadFailure(AMessageManager, AFileName);
    }
    return false;
}

}  // namespace tessaly
