/*
 * Implements what every package list reader shares: rows read by index, the outcome of a load
 * stored in one step, file checks and exceptions turned into fatal messages, and a memory budget
 * spent row by row. As the CSV reader shows, a reader calls FileExists and CheckReadableSize
 * first, spends the budget before it stores each row, and ends with SetLoaded. Any throw during
 * the load reaches AddReadFailure from the reader's catch block.
 */
#include "batch/PackageListFile_BaseType.h"

#include <algorithm>
#include <filesystem>
#include <new>
#include <system_error>
#include <utility>

#include "core/MessageManager.h"
#include "core/base/NumberText.h"

namespace tessaly {

const TPackage* TPackageListFile::GetPackage(int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= GetPackageCount()) return nullptr;
    return FPackages[static_cast<size_t>(AIndex)].get();
}

std::unique_ptr<TPackage> TPackageListFile::TakePackage(int32_t AIndex) {
    if (AIndex < 0 || AIndex >= GetPackageCount()) return nullptr;
    // The row is moved out, but the vector keeps its length: counts and the indexes of the other
    // rows are unchanged, and this place now holds null.
    return std::move(FPackages[static_cast<size_t>(AIndex)]);
}

void TPackageListFile::Sort(const std::function<int(const TPackage&, const TPackage&)>& Compare) {
    std::stable_sort(FPackages.begin(), FPackages.end(),
                     [&](const std::unique_ptr<TPackage>& A, const std::unique_ptr<TPackage>& B) {
                         // Both rows are dereferenced, so every place must still hold its row;
                         // stable_sort keeps rows that Compare calls equal in file order.
                         return Compare(*A, *B) < 0;
                     });
}

// Each member is replaced by a move, so a reader builds its outcome in locals, and a throw before
// this call leaves the state as it was.
void TPackageListFile::SetLoaded(std::string APackageType, std::vector<std::unique_ptr<TPackage>> APackages,
                                 std::vector<std::string> AFieldNames, std::vector<TRefusedRow> ARefusedRows,
                                 std::vector<TLongRow> ALongRows) {
    FPackageType = std::move(APackageType);
    FPackages = std::move(APackages);
    FFieldNames = std::move(AFieldNames);
    FRefusedRows = std::move(ARefusedRows);
    FLongRows = std::move(ALongRows);
}

void TPackageListFile::AddFatal(TMessageManager* AMessageManager, const std::string& AMessage,
                                int32_t AMessageID) {
    if (AMessageManager != nullptr) AMessageManager->AddFatalError(AMessage, AMessageID);
}

void TPackageListFile::AddReadFailure(TMessageManager* AMessageManager, const std::string& AFileName) {
    try {
        // Rethrowing the exception in flight lets one chain of catches sort it; with no exception
        // in flight, the rethrow ends the program through std::terminate.
        throw;
    } catch (const TPackageListFileError& Error) {
        // A reader's own error already names the file, so its text is used as it stands.
        AddFatal(AMessageManager, Error.what(), ePackageListFile_ReadFailed);
    } catch (const std::bad_alloc&) {
        AddFatal(AMessageManager, "Not enough memory to read file " + QuotedPath(AFileName),
                 ePackageListFile_ReadFailed);
    } catch (const std::exception& Error) {
        AddFatal(AMessageManager, "Cannot read file " + QuotedPath(AFileName) + ": " + Error.what(),
                 ePackageListFile_ReadFailed);
    } catch (...) {
        AddFatal(AMessageManager, "Cannot read file " + QuotedPath(AFileName), ePackageListFile_ReadFailed);
    }
}

bool TPackageListFile::FileExists(const std::string& AFileName) {
    if (AFileName.empty()) return false;
    std::error_code Error;
    // The error_code overload does not throw, and a path that cannot be examined answers false, as
    // a missing one does.
    return std::filesystem::exists(std::filesystem::path(AFileName), Error);
}

uintmax_t TPackageListFile::CheckReadableSize(const std::string& AFileName, uintmax_t AMaxBytes) {
    const std::filesystem::path Path(AFileName);
    std::error_code Error;
    // A folder, a device or a pipe is refused before anything reads from it (a pipe would block).
    if (!std::filesystem::is_regular_file(Path, Error))
        throw TPackageListFileError("Cannot read file " + QuotedPath(AFileName) + ": not a regular file");
    // file_size sets Error instead of throwing, and the system's text for it goes into the
    // message.
    const uintmax_t Size = std::filesystem::file_size(Path, Error);
    if (Error)
        throw TPackageListFileError("Cannot read file " + QuotedPath(AFileName) + ": " + Error.message());
    // For example, a 40 MB file against the default bound of 33,554,432 bytes is refused, and the
    // message gives both byte counts.
    if (Size > AMaxBytes)
        throw TPackageListFileError("File " + QuotedPath(AFileName) + " is too large for a package list (" +
                                    IntToStr(static_cast<int64_t>(Size)) + " bytes, at most " +
                                    IntToStr(static_cast<int64_t>(AMaxBytes)) + ")");
    return Size;
}

namespace {

[[noreturn]] void RefuseValues(const std::string& AFileName) {
    // The bound is shown in whole megabytes, so 64 MB for kMaxPackageListBytes.
    throw TPackageListFileError("File " + QuotedPath(AFileName) +
                                " holds more values than a package list may (over " +
                                IntToStr(kMaxPackageListBytes / (1024 * 1024)) + " MB once read)");
}

}  // namespace

void TPackageListValueBudget::SpendRow(size_t AValues, size_t ATextBytes) {
    // For example, a row of 10 values holding 200 characters costs 128 + 8 * 10 + 200 = 408 bytes,
    // so the 64 MB bound holds about 164,000 such rows.
    FBytes += kPackageRowBytes + kPackageValueBytes * static_cast<int64_t>(AValues) +
              static_cast<int64_t>(ATextBytes);
    // The check comes after the row is added, so the row that crosses the bound throws before its
    // caller stores it.
    if (FBytes > kMaxPackageListBytes) RefuseValues(FFileName);
}

void TPackageListValueBudget::CheckRowCount(int64_t ARows) const {
    // kMaxPackageListRows is 67,108,864 / 128 = 524,288, since a row with no values still costs
    // 128 bytes.
    if (ARows > kMaxPackageListRows) RefuseValues(FFileName);
}

void TPackageListValueBudget::CheckPackageNumber(int64_t APackageNumber) const {
    // The bound is inclusive: number 65,536 passes and 65,537 throws.
    if (APackageNumber > kMaxPackageListPackages)
        throw TPackageListFileError("File " + QuotedPath(FFileName) +
                                    " holds too many packages for a package list (more than " +
                                    IntToStr(kMaxPackageListPackages) + ")");
}

}  // namespace tessaly
