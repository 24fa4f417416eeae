#include "batch/PackageListFile_XLS.h"

#include <fcntl.h>
#include <freexl.h>
#include <malloc.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "batch/PackageListFile_XLSInternal.h"
#include "batch/XlsZeroCharacters.h"
#include "core/MessageManager.h"
#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"

namespace tessaly {

namespace {

using namespace xls;

// freexl can read out of bounds and crash on a damaged workbook, so it runs in a child process
// that hands the first sheet's cell texts back through a pipe: a damaged file then costs a
// message, never the process. The child is bounded in time, in memory and in what it may send.
constexpr int kWorkbookSecondsLimit = 30;
// freexl allocates a slot for every cell of the size a sheet claims when it opens the file, so a
// small workbook can claim hundreds of megabytes; past this much more address space the child's
// allocations fail and freexl says so.
constexpr uint64_t kChildMemoryBytes = 64u * 1024 * 1024;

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

// Runs in the child: caps the address space at what it has now plus kChildMemoryBytes. The
// parent's heap may hold free memory reserved ahead: it is given back first, and the heap grows by
// what is asked for, so that the cap bounds what the workbook takes.
void LimitChildMemory() {
    mallopt(M_TOP_PAD, 128 * 1024);
    malloc_trim(0);
    FILE* Status = std::fopen("/proc/self/statm", "r");
    if (Status == nullptr) return;
    unsigned long long Pages = 0;
    const bool Read = std::fscanf(Status, "%llu", &Pages) == 1;
    std::fclose(Status);
    if (!Read) return;
    const auto Bytes = static_cast<rlim_t>(Pages * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE)));
    const rlimit Limit{Bytes + kChildMemoryBytes, Bytes + kChildMemoryBytes};
    setrlimit(RLIMIT_AS, &Limit);
}

// Runs in the child: writes records to the pipe in blocks. A pipe that breaks ends the child.
class TRecordWriter {
public:
    explicit TRecordWriter(int AFile) : FFile(AFile) {}
    void Put(const TSnapshotRecord& ARecord, std::string_view AText = {}) {
        FBuffer.append(reinterpret_cast<const char*>(&ARecord), sizeof ARecord);
        FBuffer.append(AText);
        if (FBuffer.size() >= 65536) Flush();
    }
    void Flush() {
        size_t Done = 0;
        while (Done < FBuffer.size()) {
            const ssize_t Written = write(FFile, FBuffer.data() + Done, FBuffer.size() - Done);
            if (Written < 0 && errno == EINTR) continue;
            if (Written <= 0) _exit(1);
            Done += static_cast<size_t>(Written);
        }
        FBuffer.clear();
    }

private:
    int FFile;
    std::string FBuffer;
};

// Runs in the child: the sheet record and the cells of the first sheet (only A1 with
// AFirstCellOnly), then the end record.
void SnapshotFirstSheet(int AFile, const std::string& AFileName, bool AFirstCellOnly) {
    LimitChildMemory();
    struct THandle {
        const void* Handle = nullptr;
        ~THandle() {
            if (Handle != nullptr) freexl_close(Handle);
        }
    } Book;
    TRecordWriter Writer(AFile);
    TSnapshotRecord End;
    End.Kind = eRecord_End;
    const auto Finish = [&](TSnapshotStatus AStatus) {
        End.Status = AStatus;
        Writer.Put(End);
        Writer.Flush();
    };

    End.Code = freexl_open(AFileName.c_str(), &Book.Handle);
    // freexl answers OK without a workbook when an allocation failed while it read the file.
    if (End.Code == FREEXL_OK && Book.Handle == nullptr) End.Code = FREEXL_INSUFFICIENT_MEMORY;
    if (End.Code != FREEXL_OK) return Finish(eSnapshot_OpenFailed);
    unsigned int Password = 0;
    if (freexl_get_info(Book.Handle, FREEXL_BIFF_PASSWORD, &Password) == FREEXL_OK &&
        Password == FREEXL_BIFF_OBFUSCATED)
        return Finish(eSnapshot_Password);
    unsigned int SheetCount = 0;
    if (freexl_get_info(Book.Handle, FREEXL_BIFF_SHEET_COUNT, &SheetCount) != FREEXL_OK || SheetCount == 0)
        return Finish(eSnapshot_NoSheet);
    End.Code = freexl_select_active_worksheet(Book.Handle, 0);
    if (End.Code != FREEXL_OK) return Finish(eSnapshot_SheetFailed);
    unsigned int RowCount = 0;
    unsigned short ColumnCount = 0;
    End.Code = freexl_worksheet_dimensions(Book.Handle, &RowCount, &ColumnCount);
    if (End.Code != FREEXL_OK) return Finish(eSnapshot_SheetFailed);
    TSnapshotRecord Sheet;
    Sheet.Kind = eRecord_Sheet;
    Sheet.Row = RowCount;
    Sheet.Column = ColumnCount;
    Writer.Put(Sheet);

    const unsigned Rows = AFirstCellOnly ? std::min(RowCount, 1u) : RowCount;
    const unsigned Columns = AFirstCellOnly ? std::min<unsigned>(ColumnCount, 1u) : ColumnCount;
    uint32_t Cells = 0;
    uint64_t TextBytes = 0;
    for (unsigned Row = 0; Row < Rows; ++Row) {
        for (unsigned Column = 0; Column < Columns; ++Column) {
            FreeXL_CellValue Value{};
            End.Code = freexl_get_cell_value(Book.Handle, Row, static_cast<unsigned short>(Column), &Value);
            if (End.Code != FREEXL_OK) {
                End.Row = Row;
                End.Column = Column;
                return Finish(eSnapshot_CellFailed);
            }
            const std::string Text = CellValueText(Value);
            if (Text.empty()) continue;
            if (++Cells > kMaxSheetCells) return Finish(eSnapshot_TooManyCells);
            TextBytes += Text.size();
            if (TextBytes > kMaxSheetTextBytes) return Finish(eSnapshot_TooMuchText);
            TSnapshotRecord Cell;
            Cell.Kind = eRecord_Cell;
            Cell.Row = Row;
            Cell.Column = Column;
            Cell.Length = static_cast<uint32_t>(Text.size());
            Writer.Put(Cell, Text);
        }
    }
    End.Code = 0;
    if (!AFirstCellOnly) {
        // Looked for with the workbook library's memory given back: the stream is read again.
        freexl_close(Book.Handle);
        Book.Handle = nullptr;
        if (const std::optional<TCellPlace> Zero = FindZeroCharacter(AFileName)) {
            End.Row = Zero->Row;
            End.Column = Zero->Column;
            return Finish(eSnapshot_ZeroCharacter);
        }
    }
    Finish(eSnapshot_Ok);
}

[[noreturn]] void Fail(const std::string& AFileName, const std::string& AWhat) {
    throw TPackageListFileError("File " + QuotedPath(AFileName) + " " + AWhat);
}

[[noreturn]] void FailToOpen(const std::string& AFileName, int32_t ACode) {
    switch (ACode) {
        case FREEXL_FILE_NOT_FOUND:
            Fail(AFileName, "cannot be opened");
        case FREEXL_INSUFFICIENT_MEMORY:
            Fail(AFileName, "is too large to read: its sheets span more cells than a package list may");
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

std::string TooManyCells() {
    return "holds too many cells for a package list (more than " + IntToStr(kMaxSheetCells) + ")";
}
constexpr char cTooMuchText[] = "holds too much text for a package list";

// The first sheet of a workbook through a child process; the reader hands on the cells as they
// come. True when the workbook has a sheet. Raises TPackageListFileError, and whatever the handlers
// raise, after the child is gone.
bool ReadFirstSheet(const std::string& AFileName, bool AFirstCellOnly,
                    TSnapshotReader::TSheetHandler AOnSheet, TSnapshotReader::TCellHandler AOnCell) {
    int Pipe[2];
    if (pipe2(Pipe, O_CLOEXEC) != 0)
        throw TPackageListFileError("Cannot read file " + QuotedPath(AFileName) + ": " +
                                    std::strerror(errno));
    const pid_t Child = fork();
    if (Child < 0) {
        const int Error = errno;
        close(Pipe[0]);
        close(Pipe[1]);
        throw TPackageListFileError("Cannot read file " + QuotedPath(AFileName) + ": " +
                                    std::strerror(Error));
    }
    if (Child == 0) {
        // _exit, not exit: the parent's atexit handlers and buffered output are not the child's.
        close(Pipe[0]);
        signal(SIGPIPE, SIG_IGN);
        try {
            SnapshotFirstSheet(Pipe[1], AFileName, AFirstCellOnly);
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    close(Pipe[1]);

    // Where the host reaps children itself, waitpid fails: the stream's end record still tells a
    // complete answer from a child that died.
    const auto Reap = [Child](bool AKill) {
        if (AKill) kill(Child, SIGKILL);
        int Status = 0;
        while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
        }
    };
    TSnapshotReader Reader(AFileName, std::move(AOnSheet), std::move(AOnCell));
    bool TimedOut = false;
    try {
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
            Reader.Feed(std::string_view(Buffer, static_cast<size_t>(Got)));
        }
    } catch (...) {
        close(Pipe[0]);
        Reap(true);
        throw;
    }
    close(Pipe[0]);
    Reap(TimedOut);
    if (TimedOut) Fail(AFileName, "could not be read within " + IntToStr(kWorkbookSecondsLimit) + " seconds");
    return Reader.Finish();
}

// Builds the packages from the cells as they arrive, so that only the rows kept are ever held:
// cell A1 is the package type, row 2 the field names, and every later row with a cell a package.
class TSheetLoader {
public:
    explicit TSheetLoader(const std::string& AFileName) : FBudget(AFileName) {}

    enum TOutcome { eLoaded, eNoPackages, eNoPackageType, eDuplicateName };

    void Sheet(uint32_t ARowCount, uint32_t AColumnCount) {
        FRowCount = ARowCount;
        FNames.assign(AColumnCount, std::string());
        FTexts.assign(AColumnCount, std::string());
        FColumns.reset();
        FColumnOf.clear();
    }

    void Cell(uint32_t ARow, uint32_t AColumn, std::string_view AText) {
        if (static_cast<int64_t>(ARow) != FRow) FinishRow();
        FRow = ARow;
        if (ARow == 0) {
            if (AColumn == 0) FPackageType.assign(AText);
        } else if (ARow == 1) {
            FNames[AColumn].assign(AText);
        } else if (!AText.empty()) {
            FTexts[AColumn].assign(AText);
            FRowHasText = true;
            // A row's cells come in column order; a blank one past the header is no value.
            if (!IsBlank(AText)) FRowValues = AColumn + 1;
        }
    }

    // After the stream's end: how the load ends, with the packages when it loaded.
    TOutcome Finish(bool AHasSheet) {
        FinishRow();
        if (!AHasSheet || FRowCount <= 2) return eNoPackages;
        return HeaderOutcome();
    }

    const std::string& DuplicateName() const { return FDuplicate; }
    std::string& PackageType() { return FPackageType; }
    std::vector<std::unique_ptr<TPackage>>& Packages() { return FPackages; }
    std::vector<TLongRow>& LongRows() { return FLongRows; }
    std::vector<std::string>& Names() { return FNames; }

private:
    TOutcome HeaderOutcome() {
        if (FHeaderChecked) return FHeader;
        FHeaderChecked = true;
        FHeader = eLoaded;
        if (FPackageType.empty()) {
            FHeader = eNoPackageType;
        } else {
            // Case-sensitive, as in CSV files; empty names are allowed and their columns ignored.
            std::set<std::string_view> Seen;
            for (const std::string& Name : FNames) {
                if (!Name.empty() && !Seen.insert(Name).second) {
                    FDuplicate = Name;
                    FHeader = eDuplicateName;
                    break;
                }
            }
        }
        return FHeader;
    }

    void FinishRow() {
        if (FRow < 2 || !FRowHasText) return;
        FRowHasText = false;
        // Once the header fails, the rows no longer matter.
        if (HeaderOutcome() == eLoaded) AddPackage();
        for (std::string& Text : FTexts) Text.clear();
        FRowValues = 0;
    }

    void AddPackage() {
        const auto Number = static_cast<int32_t>(FRow - 1);
        FBudget.CheckPackageNumber(Number);
        if (!FColumns) {
            // The rows share the named columns; a name that differs from an earlier one only in
            // case is that column, whose first value stays.
            std::vector<std::string> Named;
            for (const std::string& Name : FNames)
                if (!Name.empty()) Named.push_back(Name);
            FColumns = std::make_shared<TPackageColumns>(Named);
            for (const std::string& Name : FNames)
                FColumnOf.push_back(Name.empty() ? -1 : FColumns->Find(Name));
            for (size_t Column = 0; Column < FNames.size(); ++Column)
                if (!FNames[Column].empty()) FHeaderFields = Column + 1;
        }
        // Paid before anything is stored: every named column stores a value, also an empty one.
        size_t Values = 0;
        size_t TextBytes = 0;
        for (size_t Column = 0; Column < FNames.size(); ++Column) {
            if (FColumnOf[Column] < 0) continue;
            ++Values;
            TextBytes += FTexts[Column].size();
        }
        FBudget.SpendRow(Values, TextBytes);
        auto Package = std::make_unique<TPackage>(Number, FColumns);
        Package->Reserve(Values, TextBytes);
        for (size_t Column = 0; Column < FNames.size(); ++Column)
            if (FColumnOf[Column] >= 0) Package->SetState_ValueAt(FColumnOf[Column], FTexts[Column]);
        FPackages.push_back(std::move(Package));
        if (FRowValues > FHeaderFields) FLongRows.push_back({Number, FRowValues, FHeaderFields});
    }

    TPackageListValueBudget FBudget;
    uint32_t FRowCount = 0;
    int64_t FRow = -1;
    bool FRowHasText = false;
    size_t FRowValues = 0;  // the row's cells up to its last one with more than blanks
    bool FHeaderChecked = false;
    TOutcome FHeader = eLoaded;
    std::string FDuplicate;
    std::string FPackageType;
    std::vector<std::string> FNames;
    std::shared_ptr<TPackageColumns> FColumns;  // the named columns, once the first row is kept
    std::vector<int32_t> FColumnOf;             // by sheet column: its column, -1 without a name
    size_t FHeaderFields = 0;                   // the columns up to the last one with a name
    std::vector<std::string> FTexts;
    std::vector<std::unique_ptr<TPackage>> FPackages;
    std::vector<TLongRow> FLongRows;
};

}  // namespace

namespace xls {

TSnapshotReader::TSnapshotReader(std::string AFileName, TSheetHandler AOnSheet, TCellHandler AOnCell)
    : FFileName(std::move(AFileName)), FOnSheet(std::move(AOnSheet)), FOnCell(std::move(AOnCell)) {}

void TSnapshotReader::Damaged() const { Fail(FFileName, "is a damaged Excel 97-2003 workbook (.xls)"); }

void TSnapshotReader::Feed(std::string_view ABytes) {
    if (ABytes.empty()) return;
    if (FComplete) Damaged();
    FPending.append(ABytes);
    size_t Pos = 0;
    while (!FComplete && FPending.size() - Pos >= sizeof(TSnapshotRecord)) {
        TSnapshotRecord Record;
        std::memcpy(&Record, FPending.data() + Pos, sizeof Record);
        size_t TextLength = 0;
        if (Record.Kind == eRecord_Cell) {
            // Bounded before it is waited for, so a bad length never makes the reader hoard bytes.
            if (FTextBytes + Record.Length > kMaxSheetTextBytes) Fail(FFileName, cTooMuchText);
            TextLength = Record.Length;
        }
        if (FPending.size() - Pos - sizeof Record < TextLength) break;
        this->Record(Record, std::string_view(FPending).substr(Pos + sizeof Record, TextLength));
        Pos += sizeof Record + TextLength;
    }
    if (FComplete && Pos < FPending.size()) Damaged();
    FPending.erase(0, Pos);
}

void TSnapshotReader::Record(const TSnapshotRecord& ARecord, std::string_view AText) {
    switch (ARecord.Kind) {
        case eRecord_Sheet:
            if (FHasSheet || ARecord.Row > kMaxSheetRows || ARecord.Column > kMaxSheetColumns) Damaged();
            FHasSheet = true;
            FRowCount = ARecord.Row;
            FColumnCount = ARecord.Column;
            if (FOnSheet) FOnSheet(FRowCount, FColumnCount);
            return;
        case eRecord_Cell:
            if (!FHasSheet || ARecord.Row >= FRowCount || ARecord.Column >= FColumnCount) Damaged();
            if (FAnyCell &&
                (ARecord.Row < FLastRow || (ARecord.Row == FLastRow && ARecord.Column <= FLastColumn)))
                Damaged();
            if (++FCells > kMaxSheetCells) Fail(FFileName, TooManyCells());
            FTextBytes += AText.size();
            FAnyCell = true;
            FLastRow = ARecord.Row;
            FLastColumn = ARecord.Column;
            if (FOnCell) FOnCell(ARecord.Row, ARecord.Column, AText);
            return;
        case eRecord_End:
            break;
        default:
            Damaged();
    }
    switch (ARecord.Status) {
        case eSnapshot_Ok:
            if (!FHasSheet) Damaged();
            break;
        case eSnapshot_NoSheet:
            if (FHasSheet) Damaged();
            break;
        case eSnapshot_OpenFailed:
            FailToOpen(FFileName, ARecord.Code);
        case eSnapshot_Password:
            Fail(FFileName, "is protected by a password");
        case eSnapshot_SheetFailed:
            Fail(FFileName, "has an unreadable first sheet (read error " + IntToStr(ARecord.Code) + ")");
        case eSnapshot_CellFailed:
            throw TPackageListFileError(
                "Cannot read cell " + TPackageListFile_XLS::ColumnName(ARecord.Column) +
                IntToStr(static_cast<int64_t>(ARecord.Row) + 1) + " of file " + QuotedPath(FFileName) +
                " (read error " + IntToStr(ARecord.Code) + ")");
        case eSnapshot_TooManyCells:
            Fail(FFileName, TooManyCells());
        case eSnapshot_TooMuchText:
            Fail(FFileName, cTooMuchText);
        case eSnapshot_ZeroCharacter:
            Fail(FFileName, "has a zero character in the text of cell " +
                                TPackageListFile_XLS::ColumnName(ARecord.Column) +
                                IntToStr(static_cast<int64_t>(ARecord.Row) + 1) + " (row " +
                                IntToStr(static_cast<int64_t>(ARecord.Row) + 1) + ", column " +
                                IntToStr(static_cast<int64_t>(ARecord.Column) + 1) +
                                "), where the text would be cut short: remove it");
        default:
            Damaged();
    }
    FComplete = true;
}

bool TSnapshotReader::Finish() {
    if (!FComplete) Damaged();
    return FHasSheet;
}

}  // namespace xls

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
    SetLoaded({}, {}, {});
    if (!FileExists(AFileName)) {
        AddFatal(AMessageManager, "File " + QuotedPath(AFileName) + " not found",
                 ePackageListFile_FileNotFound);
        return false;
    }
    return Load(AMessageManager, AFileName, nullptr);
}

bool TPackageListFile_XLS::LoadFromSnapshot(TMessageManager* AMessageManager, const std::string& AFileName,
                                            std::string_view AStream) {
    SetLoaded({}, {}, {});
    return Load(AMessageManager, AFileName, &AStream);
}

bool TPackageListFile_XLS::Load(TMessageManager* AMessageManager, const std::string& AFileName,
                                const std::string_view* AStream) {
    try {
        TSheetLoader Loader(AFileName);
        const auto OnSheet = [&Loader](uint32_t ARows, uint32_t AColumns) { Loader.Sheet(ARows, AColumns); };
        const auto OnCell = [&Loader](uint32_t ARow, uint32_t AColumn, std::string_view AText) {
            Loader.Cell(ARow, AColumn, AText);
        };
        bool HasSheet = false;
        if (AStream != nullptr) {
            TSnapshotReader Reader(AFileName, OnSheet, OnCell);
            Reader.Feed(*AStream);
            HasSheet = Reader.Finish();
        } else {
            CheckReadableSize(AFileName);
            HasSheet = ReadFirstSheet(AFileName, false, OnSheet, OnCell);
        }
        switch (Loader.Finish(HasSheet)) {
            case TSheetLoader::eNoPackages:
                // A workbook without a sheet has no packages either.
                AddFatal(AMessageManager, "No packages found in file", ePackageListFile_NoPackages);
                return false;
            case TSheetLoader::eNoPackageType:
                AddFatal(AMessageManager, cNoPackageTypeXLS, ePackageListFile_NoPackageType);
                return false;
            case TSheetLoader::eDuplicateName:
                AddFatal(AMessageManager, "Found duplicate Field Name " + QuotedValue(Loader.DuplicateName()),
                         ePackageListFile_DuplicateFieldName);
                return false;
            case TSheetLoader::eLoaded:
                break;
        }
        SetLoaded(std::move(Loader.PackageType()), std::move(Loader.Packages()), std::move(Loader.Names()),
                  {}, std::move(Loader.LongRows()));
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
        TSheetLoader Loader(AFileName);
        const bool HasSheet = ReadFirstSheet(
            AFileName, true, [&Loader](uint32_t ARows, uint32_t AColumns) { Loader.Sheet(ARows, AColumns); },
            [&Loader](uint32_t ARow, uint32_t AColumn, std::string_view AText) {
                Loader.Cell(ARow, AColumn, AText);
            });
        if (!HasSheet) return false;
        switch (Loader.Finish(HasSheet)) {
            case TSheetLoader::eNoPackages:
                AddFatal(AMessageManager, "No packages found in file", ePackageListFile_NoPackages);
                return false;
            case TSheetLoader::eNoPackageType:
                AddFatal(AMessageManager, cNoPackageTypeXLS, ePackageListFile_NoPackageType);
                return false;
            default:
                break;
        }
        APackageType = std::move(Loader.PackageType());
        return true;
    } catch (...) {
        AddReadFailure(AMessageManager, AFileName);
    }
    return false;
}

}  // namespace tessaly
