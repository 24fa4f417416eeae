// The batch report: every processed package list file with its counts, and every message of every
// package with its kind, written at the end of a run as a general report turned into HTML.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/MessageManager.h"
#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"
#include "reports/GeneralReport.h"

namespace tessaly {

enum TDetailType : uint8_t {
    eUnknown,
    eError_Fatal,
    eError_InvalidField,
    eWarning_NameConflict,
    eWarning_CalculatedJValues,
    eError_FieldNotFound,
    eError_DuplicateField,
    eMessage_Other,
    eWarning_CalculationProblem,
    eComment_CalculationComment,
};

// The label the report prints for a detail type ("Fatal Error" ...).
const char* DetailTypeLabel(TDetailType ADetailType);

// The detail type of a message: every fatal error is eError_Fatal; otherwise by its code (0 invalid
// field, 1 field not found, 2 name conflict, 3 calculated fillet values, 8 duplicate field, 13
// calculation problem, 14 calculation comment); any other code is eMessage_Other.
TDetailType DetailTypeOfMessage(TMessageType AMessageType, int32_t AMessageID);

// Where a package's messages stand in the report: by its row's number (0 for the file itself),
// then by its label ignoring case, so that rows follow the list's order at any count of rows.
struct TPackageKey {
    int32_t Number = 0;
    std::string Label;
};
struct TPackageKeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& AKey, const B& BKey) const {
        if (AKey.Number != BKey.Number) return AKey.Number < BKey.Number;
        return CompareText(AKey.Label, BKey.Label) < 0;
    }
};

// The messages of one package, in the order they were added; the two arrays grow together. The
// texts are views of texts that outlive the detail: a batch report keeps each file name and each
// message once, however many packages have it (a warning of every row of a large list is one text,
// not thousands).
class TPackageDetail {
public:
    explicit TPackageDetail(std::string_view AInputFileName) : InputFileName(AInputFileName) {}
    void AddMessage(std::string_view AMessage, TDetailType ADetailType);

    std::string_view InputFileName;
    std::vector<TDetailType> DetailTypes;
    std::vector<std::string_view> Messages;
};

// One processed list file: its counts and its packages' messages by row number and label.
class TInputFileDetail {
public:
    using TPackageDetails = std::map<TPackageKey, TPackageDetail, TPackageKeyLess>;

    TInputFileDetail() = default;
    TInputFileDetail(const TInputFileDetail&) = delete;
    TInputFileDetail& operator=(const TInputFileDetail&) = delete;

    // The package of that number and label (ignoring case), or a new one, gets the message.
    // AFileName and AMessage must live as long as this detail.
    void AddPackageDetail(std::string_view AFileName, int32_t APackageNumber, std::string_view APackageName,
                          TDetailType ADetailType, std::string_view AMessage);

    int32_t FatalErrorCount = 0;
    int32_t ErrorCount = 0;
    int32_t WarningCount = 0;
    TPackageDetails PackageDetails;

private:
    // The package that got the last message: the next one is most often it or goes right after it.
    TPackageDetails::iterator FLast = PackageDetails.end();
};

class TBatchReport : public TGeneralReport {
public:
    // The batch manager's title is "Tessaly Report".
    explicit TBatchReport(const std::string& ATitle);

    // A file already listed adds the counts to its own; a new file gets a row. Names that differ
    // only in letter case are two files, each with its own row.
    void AddInputFile(const std::string& AFileName, int32_t AFatalErrorCount, int32_t AErrorCount,
                      int32_t AWarningCount);
    // Ignored for a file without a row: add the file first. APackageNumber: the package's row
    // number, or 0 (with an empty name) for a message of the file itself.
    void AddPackageDetail(const std::string& AFileName, int32_t APackageNumber,
                          const std::string& APackageName, const std::string& APackageMessage,
                          TDetailType ADetailType);

    // Shows the file in the host and brings its document to the front. An empty name does nothing.
    void OpenReport(const std::string& AFileName);

    // Builds the report (call once: the content is added to the document), writes it at AFileName
    // with the stylesheet's extension (".xml" in test mode), its folder created when missing, opens
    // it when asked, and answers the file written, or "" when none was (then nothing is opened).
    // An earlier report of that name stays: the report's name has only minute resolution, and a
    // second run within the minute, even one running at the same time, must not replace the first
    // run's report. The new one is written whole without a name, and then takes the first free of
    // the name, "<name> (2)<ext>", "<name> (3)<ext>" ..., in one step that replaces nothing. A
    // folder that cannot be made, or a file that cannot be written, is an error box ("Tessaly";
    // headless, an error line of the Messages panel) and writes nothing anywhere else.
    std::string WriteToFile(const std::string& AFileName, bool AOpenReport);
    // The same, but why the report was not written (its file and the system's reason) is answered
    // in AFailure, for the caller to say when it has said the rest, rather than shown at once.
    std::string WriteToFile(const std::string& AFileName, bool AOpenReport, std::string& AFailure);
    using TGeneralReport::WriteToFile;

    const std::map<std::string, std::unique_ptr<TInputFileDetail>, TFileNameLess>& InputFiles() const {
        return FInputFiles;
    }

private:
    using TInputFiles = std::map<std::string, std::unique_ptr<TInputFileDetail>, TFileNameLess>;

    // AGrouped (for a page): identical messages of a file as one row and their further packages.
    void BuildContent(bool AGrouped);
    // The file's entry, or end(). A run reports the rows of one file after another, so the last
    // file found is tried first, by plain comparison.
    TInputFiles::iterator FindInputFile(const std::string& AFileName);

    // Every file name and message text of the package details once; the details view them.
    std::unordered_set<std::string> FDetailTexts;
    TInputFiles FInputFiles;
    TInputFiles::iterator FLastFile = FInputFiles.end();
};

// The report's file name in a folder: "Tessaly - Batch Report <date>.html", the date written
// "yyyy-mmm-dd, hh.mm am/pm" (e.g. "Tessaly - Batch Report 2024-Mar-05, 09.07 am.html").
inline constexpr const char* cBatchReportFileNameFormat = " - Batch Report %s.html";
inline constexpr const char* cBatchReportDateFormat = "yyyy-mmm-dd, hh.mm am/pm";
inline constexpr const char* cBatchReportTitle = "Tessaly Report";
std::string BatchReportFileName(const std::string& AOutputFolder, const TSdkDate& ADate,
                                const TSdkTime& ATime);

}  // namespace tessaly
