// A package list file: the package type of one family in its first cell, the field names in its
// second row, one package per following row. Readers for each file format derive from
// TPackageListFile; PackageListFileFactory picks one by file extension.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Package.h"
#include "core/base/TextUtil.h"

namespace tessaly {

class TMessageManager;

// Message codes of the readers; every one is added as a fatal error.
enum TPackageListFileMessageID : int32_t {
    ePackageListFile_ReadFailed = 4,  // the text names the file and what went wrong
    ePackageListFile_NoPackages = 5,
    ePackageListFile_NoPackageType = 6,
    ePackageListFile_MissingFieldName = 7,
    ePackageListFile_DuplicateFieldName = 8,
    ePackageListFile_FileNotFound = 9,
    ePackageListFile_UnsupportedExtension = 10,
};

// Message 6 of each format says where the family's name belongs.
inline constexpr char cNoPackageTypeCSV[] =
    "No package type found in file: its first line names the family (such as SOIC) in its first value";
inline constexpr char cNoPackageTypeXLS[] =
    "No package type found in file: its cell A1 names the family (such as SOIC)";

// Bounds that keep a huge or hostile file from taking the process down. A real list holds a few
// hundred packages of a few dozen fields. A CSV list is bounded by the memory its rows take
// (kMaxPackageListBytes), whatever its number of rows; an .xls sheet has its own row count.
inline constexpr int32_t kMaxPackageListPackages = 65536;  // the rows of an .xls sheet, less two
inline constexpr int32_t kMaxPackageListFieldNames = 16384;
// The memory the stored rows of one file may take: a row keeps its texts back to back and the
// place of each value, and shares the header's names with the other rows, so every row costs
// kPackageRowBytes and every value its text and kPackageValueBytes more.
inline constexpr int64_t kMaxPackageListBytes = 64 * 1024 * 1024;
inline constexpr int64_t kPackageRowBytes = 128;
inline constexpr int64_t kPackageValueBytes = 8;
// A workbook file; a CSV file is held whole while it is read, and is no larger than the rows it may
// give.
inline constexpr uintmax_t kMaxPackageListFileBytes = 32u * 1024 * 1024;
inline constexpr uintmax_t kMaxCsvListFileBytes = kMaxPackageListBytes;
// The most rows a CSV list can give within kMaxPackageListBytes, each line past the header a row.
inline constexpr int64_t kMaxPackageListRows = kMaxPackageListBytes / kPackageRowBytes;

// Raised while reading a file; LoadFromFile and the probe turn it into a fatal message with code 4.
// The text names the file, and the line, row or cell where that helps.
class TPackageListFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Lines of a list file that make no package, with why: the batch reports each on its row.
struct TRefusedRow {
    int32_t PackageNumber = 0;  // the number its first line would have had
    std::string Text;           // names the lines and the field
};

// A row with more values than its header names fields. It is read up to the header's last field;
// the batch warns of the values after it. Empty values at a row's end, as spreadsheets write them,
// are no values here.
struct TLongRow {
    int32_t PackageNumber = 0;
    size_t Values = 0;  // the row's values up to its last non-empty one
    size_t Fields = 0;  // the header's fields up to its last name
};

// Owns its rows. A reader is created for one file, loaded, read by index and freed with its rows.
// AMessageManager may be null in every operation; the messages are then dropped.
class TPackageListFile {
public:
    TPackageListFile() = default;
    virtual ~TPackageListFile() = default;
    TPackageListFile(const TPackageListFile&) = delete;
    TPackageListFile& operator=(const TPackageListFile&) = delete;

    // Clears the rows, then reads the whole file. True: PackageType and the rows are set. False:
    // one fatal message in AMessageManager, no rows and an empty PackageType.
    virtual bool LoadFromFile(TMessageManager* AMessageManager, const std::string& AFileName) = 0;

    // Reads only as far as the package type. False with a fatal message when the file holds no
    // packages or no type; False without a message when the file does not exist. Changes neither
    // PackageType nor the rows.
    virtual bool GetState_PackageTypeFromFile(TMessageManager* AMessageManager, const std::string& AFileName,
                                              std::string& APackageType) = 0;

    const std::string& PackageType() const { return FPackageType; }
    int32_t PackageCount() const { return GetPackageCount(); }
    int32_t GetPackageCount() const { return static_cast<int32_t>(FPackages.size()); }
    // Null when AIndex is outside 0..count-1 or the row was taken. The reader keeps ownership.
    const TPackage* GetPackage(int32_t AIndex) const;
    // The row itself, handed over: a batch keeps the rows it accepts rather than copies of them.
    // Its place then holds null (GetPackage answers null, and Sort must not follow).
    std::unique_ptr<TPackage> TakePackage(int32_t AIndex);

    // The field names of the header row, in column order (an .xls column without a name gives an
    // empty one); empty until a load succeeds.
    const std::vector<std::string>& FieldNames() const { return FFieldNames; }

    // The rows the last load refused, in file order; their numbers are none of the packages'.
    const std::vector<TRefusedRow>& RefusedRows() const { return FRefusedRows; }
    // The packages of the last load that hold values past the header's last field, in file order.
    const std::vector<TLongRow>& LongRows() const { return FLongRows; }

    void ClearPackages() { FPackages.clear(); }
    // Orders the rows by Compare (negative: A before B); rows that compare equal keep their order.
    void Sort(const std::function<int(const TPackage&, const TPackage&)>& Compare);

protected:
    // For the readers: the outcome of a load, set in one step so a failed load leaves nothing.
    void SetLoaded(std::string APackageType, std::vector<std::unique_ptr<TPackage>> APackages,
                   std::vector<std::string> AFieldNames, std::vector<TRefusedRow> ARefusedRows = {},
                   std::vector<TLongRow> ALongRows = {});

    // Adds a fatal message when a manager is given.
    static void AddFatal(TMessageManager* AMessageManager, const std::string& AMessage, int32_t AMessageID);

    // Called from a catch block: adds the exception being handled as a fatal message with code 4.
    static void AddReadFailure(TMessageManager* AMessageManager, const std::string& AFileName);

    // "File "<name>" not found" unless the path exists (a folder exists, and fails when read).
    static bool FileExists(const std::string& AFileName);

    // Raises TPackageListFileError unless AFileName is a regular file of at most AMaxBytes; answers
    // its size.
    static uintmax_t CheckReadableSize(const std::string& AFileName,
                                       uintmax_t AMaxBytes = kMaxPackageListFileBytes);

private:
    std::string FPackageType;
    std::vector<std::unique_ptr<TPackage>> FPackages;
    std::vector<std::string> FFieldNames;
    std::vector<TRefusedRow> FRefusedRows;
    std::vector<TLongRow> FLongRows;
};

// The class reference of a reader: makes a new, empty reader.
using TPackageListFileClass = std::unique_ptr<TPackageListFile> (*)();

template <class T>
std::unique_ptr<TPackageListFile> NewPackageListFile() {
    return std::make_unique<T>();
}

// Counts what the rows of one load will take and raises TPackageListFileError past
// kMaxPackageListBytes. A reader asks before it stores a row, so a refused file never gets that far.
class TPackageListValueBudget {
public:
    explicit TPackageListValueBudget(const std::string& AFileName) : FFileName(AFileName) {}
    // One row with AValues values of ATextBytes characters in all.
    void SpendRow(size_t AValues, size_t ATextBytes);
    // Raises when APackageNumber is past kMaxPackageListPackages.
    void CheckPackageNumber(int64_t APackageNumber) const;
    // Raises, as SpendRow does past its bound, when ARows rows cannot fit: each costs at least
    // kPackageRowBytes.
    void CheckRowCount(int64_t ARows) const;

private:
    const std::string& FFileName;
    int64_t FBytes = 0;
};

}  // namespace tessaly
