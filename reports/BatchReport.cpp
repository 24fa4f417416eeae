/*
 * Collects a batch run's results and writes them as a general report. AddInputFile makes or adds
 * to a file's row. AddPackageDetail adds messages only to a file that already has a row, keeping
 * its file name and message once in FDetailTexts so the details hold views of them. FindInputFile
 * and TInputFileDetail::AddPackageDetail first try the entry used last, since a run reports file
 * by file and row by row. WriteToFile builds the content, prepares the folder and stylesheet,
 * writes through TGeneralReport, and turns each failure into one text.
 */
#include "reports/BatchReport.h"

#include <filesystem>
#include <iterator>
#include <map>
#include <system_error>

#include "core/base/ParameterList.h"
#include "core/base/TextUtil.h"
#include "core/host/VFS.h"
#include "host/files/FileSystem.h"
#include "reports/FormatDateTime.h"

namespace tessaly {

namespace {

namespace fs = std::filesystem;

// The cells' styles as the stylesheet receives them.
constexpr const char* cStylePath = "width:60%; text-align:left]";
// One style serves all three count columns of the source file table.
constexpr const char* cStyleCount = "width:13.3%; text-align:centre]";
constexpr const char* cStyleType = "width:25%; text-align:left]";
constexpr const char* cStyleFootprint = "width:15%; text-align:left]";
constexpr const char* cStyleDescription = "width:60%; text-align:left]";

}  // namespace

const char* DetailTypeLabel(TDetailType ADetailType) {
    switch (ADetailType) {
        case eUnknown:
            return "Unknown";
        case eError_Fatal:
            return "Fatal Error";
        case eError_InvalidField:
            return "Invalid field value";
        case eWarning_NameConflict:
            return "Footprint name conflict";
        case eWarning_CalculatedJValues:
            return "Using calculated Solder Fillet values";
        case eError_FieldNotFound:
            return "Field not found";
        case eError_DuplicateField:
            return "Duplicate field name";
        case eMessage_Other:
            return "Unclassified";
        case eWarning_CalculationProblem:
            return "Calculation Problem";
        case eComment_CalculationComment:
            return "Calculation Comment";
    }
    // Reached for a value outside the enumerators, such as a number cast to TDetailType, which
    // then prints like eUnknown.
    return "Unknown";
}

TDetailType DetailTypeOfMessage(TMessageType AMessageType, int32_t AMessageID) {
    // The type is checked before the code, so a fatal error with code 2 is eError_Fatal, not a
    // name conflict.
    if (AMessageType == eFatalError) return eError_Fatal;
    switch (AMessageID) {
        case 0:
            return eError_InvalidField;
        case 1:
            return eError_FieldNotFound;
        case 2:
            return eWarning_NameConflict;
        case 3:
            return eWarning_CalculatedJValues;
        case 8:
            return eError_DuplicateField;
        case 13:
            return eWarning_CalculationProblem;
        case 14:
            return eComment_CalculationComment;
        default:
            return eMessage_Other;
    }
}

// Both arrays grow by one entry here, so index i pairs a type with its text; BuildContent reads
// them by the same index.
void TPackageDetail::AddMessage(std::string_view AMessage, TDetailType ADetailType) {
    DetailTypes.push_back(ADetailType);
    Messages.push_back(AMessage);
}

void TInputFileDetail::AddPackageDetail(std::string_view AFileName, int32_t APackageNumber,
                                        std::string_view APackageName, TDetailType ADetailType,
                                        std::string_view AMessage) {
    // Rows come in their order, each with its messages together, in each pass of a run: the package
    // is then the last one or goes right after it, and no search down the tree is needed.
    const TPackageKeyLess Less;
    // A key without a std::string of its own: the transparent TPackageKeyLess compares it with
    // stored keys, so a lookup copies no label.
    const struct {
        int32_t Number;
        std::string_view Label;
    } Key{APackageNumber, APackageName};
    // Equal when neither key orders before the other, the same test the map uses.
    const auto Same = [&](TPackageDetails::iterator Place) {
        return Place != PackageDetails.end() && !Less(Key, Place->first) && !Less(Place->first, Key);
    };
    const auto New = [&](TPackageDetails::iterator Before) {
        return PackageDetails.emplace_hint(Before, TPackageKey{APackageNumber, std::string(APackageName)},
                                           TPackageDetail(AFileName));
    };
    TPackageDetails::iterator Found = PackageDetails.end();
    if (Same(FLast)) {
        Found = FLast;
    } else if (FLast == PackageDetails.end() ? PackageDetails.empty() : Less(FLast->first, Key)) {
        const auto Next = FLast == PackageDetails.end() ? PackageDetails.begin() : std::next(FLast);
        if (Next == PackageDetails.end() || Less(Key, Next->first))
            Found = New(Next);
        else if (Same(Next))
            Found = Next;
    }
    // The key lies before FLast or past its successor: a full search, then an insert at the place
    // found unless that entry matches.
    if (Found == PackageDetails.end()) {
        Found = PackageDetails.lower_bound(Key);
        if (!Same(Found)) Found = New(Found);
    }
    // std::map iterators stay valid through later inserts, so keeping FLast across calls is sound.
    FLast = Found;
    Found->second.AddMessage(AMessage, ADetailType);
}

TBatchReport::TBatchReport(const std::string& ATitle) : TGeneralReport(ATitle, "") {
    // The page shows a message repeated for many packages once, with its count and packages.
    GroupRowsForStylesheet("Error and Warning Type", {1, 3});
}

TBatchReport::TInputFiles::iterator TBatchReport::FindInputFile(const std::string& AFileName) {
    // A plain comparison with the last file, then a map search, which may also match a name the
    // map's TFileNameLess treats as the same.
    if (FLastFile == FInputFiles.end() || FLastFile->first != AFileName)
        FLastFile = FInputFiles.find(AFileName);
    return FLastFile;
}

void TBatchReport::AddInputFile(const std::string& AFileName, int32_t AFatalErrorCount, int32_t AErrorCount,
                                int32_t AWarningCount) {
    auto Found = FindInputFile(AFileName);
    if (Found == FInputFiles.end())
        FLastFile = Found = FInputFiles.emplace(AFileName, std::make_unique<TInputFileDetail>()).first;
    Found->second->FatalErrorCount += AFatalErrorCount;
    Found->second->ErrorCount += AErrorCount;
    Found->second->WarningCount += AWarningCount;
}

void TBatchReport::AddPackageDetail(const std::string& AFileName, int32_t APackageNumber,
                                    const std::string& APackageName, const std::string& APackageMessage,
                                    TDetailType ADetailType) {
    const auto Found = FindInputFile(AFileName);
    if (Found != FInputFiles.end())
        Found->second->AddPackageDetail(*FDetailTexts.insert(AFileName).first, APackageNumber, APackageName,
                                        ADetailType, *FDetailTexts.insert(APackageMessage).first);
}

void TBatchReport::OpenReport(const std::string& AFileName) {
    // Only the host's open process and the document lookup follow, so an empty name is returned
    // early.
    if (AFileName.empty()) return;  // nothing was written
    TParameterList Parameters;
    Parameters.SetState_AddParameter("Filename", AFileName);
    std::string Text = Parameters.GetState();
    int32_t Result = 0;
    SendHostProcessMessage(cOpenObjectProcess, Text, Result);
    if (host::HostRef<host::IClient> Client = HostClient())
        if (host::HostRef<host::IServerDocument> Document = Client->GetDocumentByPath(AFileName))
            Client->ShowDocument(Document);
}

void TBatchReport::BuildContent(bool AGrouped) {
    StartReport();

    StartSection("Contents");
    WriteContents();
    EndSection();

    StartSection("Processed Source Files");
    StartTable("", {"Source file path", "Fatal errors", "Errors", "Warnings"}, {ctSuppressTitle});
    // Rows come in TFileNameLess order, not the order files were added.
    for (const auto& [FileName, Detail] : FInputFiles)
        WriteRow({FileName, Detail->FatalErrorCount, Detail->ErrorCount, Detail->WarningCount},
                 {cStylePath, cStyleCount, cStyleCount, cStyleCount});
    EndTable();
    EndSection();

    // A row per message: its cells' texts and styles made once, not for each row.
    const std::vector<std::string> MessageStyles{cStyleType, cStyleFootprint, cStyleDescription};
    // Each label string is made once per type and shared by all rows of that type.
    std::map<TDetailType, std::string> Labels;
    for (const auto& [FileName, Detail] : FInputFiles) {
        // A file with no package messages gets no section.
        if (Detail->PackageDetails.empty()) continue;
        StartSection("Errors and Warnings for file \"" + FileName + "\"");
        StartTable("", {"Error and Warning Type", "Affected footprint", "Description"}, {ctSuppressTitle});
        for (const auto& [Key, Package] : Detail->PackageDetails)
            for (size_t Index = 0; Index < Package.Messages.size(); ++Index) {
                const TDetailType Type = Package.DetailTypes[Index];
                auto Label = Labels.find(Type);
                if (Label == Labels.end()) Label = Labels.emplace(Type, DetailTypeLabel(Type)).first;
                // Grouped rows for the page; test mode's XML gets a row per message.
                if (AGrouped)
                    WriteGroupedTextRow({Label->second, Key.Label, Package.Messages[Index]}, MessageStyles,
                                        2);
                else
                    WriteTextRow({Label->second, Key.Label, Package.Messages[Index]}, MessageStyles);
            }
        EndTable();
        EndSection();
    }

    EndReport();
}

std::string TBatchReport::WriteToFile(const std::string& AFileName, bool AOpenReport) {
    std::string Failure;
    const std::string Written = WriteToFile(AFileName, AOpenReport, Failure);
    if (!Failure.empty()) ErrorDialog(Failure, "Tessaly");
    return Written;
}

std::string TBatchReport::WriteToFile(const std::string& AFileName, bool AOpenReport, std::string& AFailure) {
    AFailure.clear();
    // The page shows identical messages of a file as one row: only the XML keeps a row for each.
    BuildContent(!IsTestMode());
    const fs::path Folder = fs::path(AFileName).parent_path();
    std::error_code Error;
    if (!Folder.empty() && !fs::is_directory(Folder, Error)) {
        // Cleared so a reason shown below comes only from create_directories.
        Error.clear();
        fs::create_directories(Folder, Error);
        // Anywhere else (the current folder) nobody would look for it.
        if (!fs::is_directory(Folder)) {
            AFailure = "The batch report could not be written: its folder \"" + Folder.string() +
                       "\" could not be created" + (Error ? " (" + Error.message() + ")" : std::string());
            return {};
        }
    }
    const std::string Stylesheet = DefaultReportStylesheet();
    const bool Transformed = !IsTestMode();
    // The stylesheet is needed only when the report is transformed, which test mode skips.
    if (Transformed && !VFS_FileExists(Stylesheet)) {
        AFailure = Stylesheet + " does not exist";
        return {};
    }
    // An earlier report of the name (of a run in the same minute) stays: this one is named once it
    // is whole, by the first free name.
    KeepEarlierFiles();
    // When the failure names no file, the text names AFileName with the stylesheet's extension, or
    // ".xml" in test mode.
    const auto NotWritten = [&](const std::string& ATarget) {
        return "The batch report could not be written to " +
               QuotedPath(!ATarget.empty()
                              ? ATarget
                              : VFS_ChangeFileExt(AFileName, Transformed ? StylesheetFileExtension(Stylesheet)
                                                                         : std::string(".xml")));
    };
    std::string Written;
    try {
        Written = TGeneralReport::WriteToFile(AFileName, "", false);
    } catch (const EReportFileError& Failure) {
        AFailure = NotWritten(Failure.FileName()) + ": " + SystemErrorText(Failure.Error());
        return {};
    } catch (const EGeneralReportException& Failure) {
        AFailure = NotWritten("") + ": " + Failure.what();
        return {};
    }
    // An empty result without an exception is still reported as a failure; OpenReport then does
    // nothing for the empty name.
    if (Written.empty()) AFailure = NotWritten("");
    if (AOpenReport) OpenReport(Written);
    return Written;
}

std::string BatchReportFileName(const std::string& AOutputFolder, const TSdkDate& ADate,
                                const TSdkTime& ATime) {
    std::string Name = std::string("Tessaly") + cBatchReportFileNameFormat;
    // The format's "%s" takes the formatted date. The folder is joined by plain concatenation, so
    // AOutputFolder must end with its separator: "Out/" gives "Out/Tessaly - Batch Report
    // <date>.html".
    Name.replace(Name.find("%s"), 2, FormatDateTime(cBatchReportDateFormat, ADate, ATime));
    return AOutputFolder + Name;
}

}  // namespace tessaly
