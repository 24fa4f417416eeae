// One batch run: package list files in, PcbLib files and a batch report out.
//
// Pass 1 reads every list file, has the family's controller fill a generator from each row, and
// files the accepted rows by target library (the naming method gives the footprint name and the
// library path). Pass 2 opens or creates each library in the host, creates its footprints,
// finishes, saves and closes it, and then frees the library's rows (its group keeps its name).
// Then the report is written.
//
// Every path comes from the output folder and values cleaned one component at a time; a value
// that would leave the output folder ("..", an absolute path, a drive) is refused with an error on
// its row. Nothing is created, moved or deleted outside the output folder; the host's current
// library (naming methods 0 to 2) is only added to, and its document is marked changed when a
// footprint was added. Every row, group or library that produces no footprint leaves a message in
// the report.
//
// An existing library is replaced whole: the new one is built from empty and saved over it through
// a temporary file beside it and a rename, so a run killed at any moment leaves the old library or
// the new one at its path, never neither. An existing library stays as it was when none of its
// rows made a footprint (refused as they were read or as their footprints were made), or when the
// run was stopped before its rows were all made, and says so; a new library that no row filled is
// not made.
//
// Once the lists are read, a run opens each folder of its libraries (one name at a time below the
// output folder, following no link but one that stays inside it) and makes, renames and removes
// every file of its libraries relative to that open folder, so that nothing swapped for a link
// later leads a write elsewhere. It holds a lock on each of those folders while it writes; a
// second run that finds one of them held writes nothing and says which folder is in use. Holding
// the locks, a run removes what dead runs left beside its libraries, and says so, naming the
// library.
//
// Run through GeneratePcbLibsFromFiles, SIGINT, SIGTERM and SIGHUP stop a run as its stop callback
// does: the rows of the library in hand still to come are not made, the library is saved when it is
// new and holds a footprint (an existing one stays as it was, and the current library loses what the
// run added to it), the report is written, and the summary says "stopped".
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "batch/PackageGroupList.h"
#include "batch/PackageListFile_BaseType.h"
#include "batch/controllers/FootprintAndLibraryNaming_Types.h"
#include "batch/controllers/GeneratorController_BaseType.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "host/files/FileSystem.h"
#include "reports/BatchReport.h"

namespace tessaly {

// The callbacks of a run; each may be empty, and an empty one is not called.
using TUpdateProgress = std::function<void(int32_t AProgress)>;  // a percentage 0..100
using TProcessingFileMessage = std::function<void(const std::string& AFileName)>;
using TIsRunning = std::function<bool()>;  // false stops the run

// A row, group or library that the batch could not name, open or save: an error (or, for a row
// that its naming method leaves out on purpose, a warning) with this code.
inline constexpr int32_t cMessageID_NotGenerated = 12;
// A file that an earlier, killed run left beside one of this run's libraries was removed, or an
// old library it had moved aside was put back: a warning with this code on the library's first row.
inline constexpr int32_t cMessageID_InterruptedRun = 15;
// A row shorter than its header that still has every value it needs: a warning with this code. (A
// row that lacks a value it needs gets the error "not found" code, 1, instead.)
inline constexpr int32_t cMessageID_ShortRow = 16;
// A row with values past its header's last field, which are not read: a warning with this code.
inline constexpr int32_t cMessageID_LongRow = 17;

// The kind of a report's message by its text's prefix ("Error: " ...); a text without one is a
// comment.
TMessageType KindOfMessageText(std::string_view AText);

// One error or warning of a run as the report lists it: views of the report's texts.
struct TBatchMessage {
    std::string_view FileName;      // the list file
    std::string_view PackageLabel;  // "Package #   7 (SOIC8)", or empty for the file itself
    TMessageType Kind = eWarning;   // eFatalError, eError, eWarning or eComment
    std::string_view Text;          // with its prefix ("Error: ...")
};

// The messages of a run, read where its report keeps them (the summary keeps the report), not
// copied: a run of a million rows has a million of them. By file, and in a file by package, in the
// report's order; the messages of a package together, in the order they came.
class TBatchMessages {
public:
    using TFiles = std::map<std::string, std::unique_ptr<TInputFileDetail>, TFileNameLess>;

    TBatchMessages() = default;
    explicit TBatchMessages(std::shared_ptr<const TBatchReport> AReport) : FReport(std::move(AReport)) {}

    // The files with their messages; none without a report.
    const TFiles& Files() const;
    // Calls AVisit(const TBatchMessage&) with each message of the file AName, AFile.
    template <class TVisit>
    static void ForEachOfFile(std::string_view AName, const TInputFileDetail& AFile, TVisit&& AVisit) {
        for (const auto& [Key, Package] : AFile.PackageDetails)
            for (const std::string_view Text : Package.Messages)
                AVisit(TBatchMessage{AName, Key.Label, KindOfMessageText(Text), Text});
    }

private:
    std::shared_ptr<const TBatchReport> FReport;
};

// What a run did, for the caller's summary.
struct TBatchRunSummary {
    std::string ReportFileName;            // the report written, or empty
    std::vector<std::string> PcbLibFiles;  // the libraries saved
    int32_t FootprintCount = 0;            // footprints made: saved in a library or added to the open one
    // The host's current library, when the run added footprints to it, and how many: the run leaves
    // it open and unsaved (the host saves it, or says it did not).
    std::string OpenPcbLib;
    int32_t OpenPcbLibFootprintCount = 0;
    int32_t FatalErrorCount = 0;  // messages that went into the report
    int32_t ErrorCount = 0;
    int32_t WarningCount = 0;
    int32_t CommentCount = 0;
    bool Stopped = false;  // by the stop callback or a stop signal, before every library was made
    // Every message of the report, by file and package in the report's order.
    TBatchMessages Messages;
    // What failed late in the run, a library's save or the report, each naming its file and the
    // system's reason: said after the messages and the summary, which it takes nothing from.
    std::vector<std::string> Failures;
};

class TBatchManager {
public:
    // AOutputFolder gets a trailing "/" when it has none; an empty one is the current folder.
    TBatchManager(const std::vector<std::string>& ASelectedFiles, const std::string& AOutputFolder,
                  bool AReportEnabled, bool AOpenReport, TNamingMethod ANamingMethod,
                  TUpdateProgress AUpdateFileProgress, TUpdateProgress AUpdateOverallProgress,
                  TProcessingFileMessage AProcessingFileMessage, TIsRunning AIsRunning,
                  bool AConfirmPcbLibDeletion, bool AOpenGeneratedPcbLibs, bool AEnableSTEPModel,
                  const std::string& AModelFolder);
    TBatchManager(const TBatchManager&) = delete;
    TBatchManager& operator=(const TBatchManager&) = delete;
    ~TBatchManager();

    // Pass 1: reads the list files and groups their accepted rows by target library.
    void GeneratePcbLibs_BuildPackageGroupList();
    // Pass 2: one library after the other, in the groups' order, each group emptied once its library
    // is done; optionally opens them after.
    void GeneratePcbLibs_CreatePcbLibsFromPackageGroupList();
    // The report "Tessaly - Batch Report <date>.html" in the output folder, when enabled.
    void WriteReport();

    int32_t ErrorCount() const { return FMessageManager.ErrorCount(); }
    int32_t FatalErrorCount() const { return FMessageManager.FatalErrorCount(); }
    int32_t WarningCount() const { return FMessageManager.WarningCount(); }

    const std::string& OutputFolder() const { return FOutputFolder; }
    const TPackageGroupList& PackageGroupList() const { return FPackageGroupList; }
    const TBatchReport& BatchReport() const { return *FBatchReport; }
    const TBatchRunSummary& Summary() const { return FSummary; }

private:
    // The stop check; a stop is noted in the summary.
    bool Stopped();
    void UpdateFileProgress(int32_t AProgress) const;
    void UpdateOverallProgress(int32_t AProgress) const;

    // Takes the rows it accepts from AReader.
    void ProcessPackageListFile(const std::string& AFileName, TPackageListFile& AReader,
                                bool& AnyTargetExists);
    // ARow moves into its group when accepted, and is left where it is otherwise. AFieldNames: the
    // list's header, to tell a row that ends early; ALongRow, when the row goes on past it.
    void AddPackageToGroups(const std::string& ASourceFileName, TGeneratorController& AController,
                            std::unique_ptr<TPackage>& ARow, const std::vector<std::string>& AFieldNames,
                            const TLongRow* ALongRow, bool& AnyTargetExists);
    bool GetFootprintName(TGeneratorController& AController, const TPackage& APackage, std::string& AName);
    bool GetPcbLibFileName(const std::string& ASourceFileName, TGeneratorController& AController,
                           const TPackage& APackage, std::string& APath);
    void DecideDeletion(bool AnyTargetExists);
    // Opens and locks the folder of every library of the run, creating it when missing. A folder
    // that another run holds stops the run before anything is written (FFolderInUse).
    void LockLibraryFolders();
    // Why the library path AOutputFolder + ARelative cannot be written, or empty: a name longer
    // than the file system takes, or a link on the way that leads out of the output folder or
    // cannot be followed. AInName tells whether the trouble is in the file's own name rather than
    // a folder's. ALibrary is where the library is written: that path, or, when its last name is a
    // link that stays inside, the path below the output folder of the file the link leads to.
    std::string PathProblem(const std::string& ARelative, bool& AInName, std::string& ALibrary);
    // Removes the files that a killed run left beside this run's libraries, putting back a library
    // it had moved aside and not restored; sets AnyTargetExists when it put one back.
    void CleanUpInterruptedRuns(bool& AnyTargetExists);

    void CreatePcbLibFromPackageGroup(int32_t AGroupIndex, TPackageGroup& AGroup);
    // True when the footprint was written into the library.
    bool CreateFootprintForPackage(const host::HostRef<host::IPCB_Library>& ALibrary,
                                   const TPackageInfo& AInfo);
    // The batch's layers and unit on a library it fills, then, once filled, without its empty first
    // footprint.
    void SetUpPcbLib(const host::HostRef<host::IPCB_Library>& ALibrary);
    void FinishPcbLib(const host::HostRef<host::IPCB_Library>& ALibrary);
    // Gives every package of the group from AFirst on the error (or warning) AText in the report.
    void ReportGroupNotGenerated(const TPackageGroup& AGroup, int32_t AFirst, const std::string& AText,
                                 bool AsWarning);
    void ReportEntryNotGenerated(const TPackageInfo& AInfo, const std::string& AText, bool AsWarning);
    // Gives each list file of the group's rows the error (or warning) AText once, for the library.
    void ReportLibraryMessage(const TPackageGroup& AGroup, const std::string& AText, bool AsWarning);
    void ReportLibraryMessage(const std::set<std::string>& AFiles, const std::string& AText, bool AsWarning);
    // Notes the library a row refused in pass 1 would have gone to, when its values name one.
    void NoteLibraryOfRefusedRow(const std::string& ASourceFileName, TGeneratorController& AController,
                                 const TPackage& ARow);
    // An existing library that only refused rows named is kept as it was: said on their list files.
    void ReportLibrariesOfRefusedRows();

    // The messages in hand counted for AFileName and, with a package, reported under its label.
    void ReportPackageMessages(const TPackage* APackage, const std::string& AFileName);
    // Also for an entry whose row was let go: under the label it kept.
    void ReportPackageInfoMessages(const TPackageInfo& AInfo);
    // Adds the messages in hand to the summary's and the file's counts.
    void CountMessages(const std::string& AFileName);
    // APackageNumber and APackageName: 0 and "" for the file itself.
    void TransferMessagesToReport(const std::string& AFileName, int32_t APackageNumber,
                                  const std::string& APackageName);

    TMessageManager FMessageManager;
    std::shared_ptr<TBatchReport> FBatchReport;  // shared with the summary's messages
    TPackageGroupList FPackageGroupList;
    std::vector<std::string> FSelectedFiles;
    std::string FOutputFolder;
    // While a list is read: the columns its rows share, when they hold every name of its header.
    const TPackageColumns* FHeaderColumns = nullptr;
    // Watches what the rows of the list being read are asked for (pass 1 only).
    TPackageColumnWatcher* FColumnWatcher = nullptr;
    // The libraries of rows refused in pass 1, by path, with their list files.
    std::map<std::string, std::set<std::string>, TFileNameLess> FRefusedRowLibraries;
    // The library path of the last list named by eNamingMethod_InputFile_FootprintName.
    std::string FListLibrarySource;
    std::string FListLibraryPath;
    bool FReportEnabled;
    bool FOpenReport;
    TNamingMethod FNamingMethod;
    TUpdateProgress FUpdateFileProgress;
    TIsRunning FIsRunning;
    TUpdateProgress FUpdateOverallProgress;
    TProcessingFileMessage FProcessingFileMessage;
    bool FConfirmPcbLibDeletion;
    bool FOpenGeneratedPcbLibs;
    bool FDeletePcbLibs = false;
    bool FEnableSTEPModel;
    std::string FModelFolder;
    TBatchRunSummary FSummary;
    // A folder of this run's libraries, by its path, opened once the lists are read.
    struct TLibraryFolder {
        TFolderHandle Handle;  // empty when it could not be opened or made
        std::string Problem;   // then why, as a sentence's end
        bool Locked = false;   // this run holds its lock: whatever a run left there is a dead run's
    };
    std::map<std::string, TLibraryFolder> FLibraryFolders;
    TFolderLocks FFolderLocks;  // after the folders it locks: it lets go of them before they close
    std::string FFolderInUse;   // a folder another run holds, or empty
    // The output folder as the file system resolves it, and its longest file name; found once.
    std::string FResolvedOutputFolder;
    long FNameMax = 0;
};

// Runs one batch over ASelectedFiles: nothing at all when the list is empty; otherwise starts the
// host's "PCB" server, then the two passes and the report. A host failure that escapes a library
// is reported on that library's rows; anything else passes on to the caller.
TBatchRunSummary GeneratePcbLibsFromFiles(
    const std::vector<std::string>& ASelectedFiles, const std::string& AOutputFolder, bool AReportEnabled,
    bool AOpenReport, TNamingMethod ANamingMethod, TUpdateProgress AUpdateFileProgress,
    TUpdateProgress AUpdateOverallProgress, TProcessingFileMessage AProcessingFileMessage,
    TIsRunning AIsRunning, bool AConfirmPcbLibDeletion, bool AOpenGeneratedPcbLibs, bool AEnableSTEPModel,
    const std::string& AModelFolder);

// The file name of the host's current library's board; false without a current library.
bool GetCurrentPcbLibFileName(std::string& AFileName);
// The host's current library has the file APath. A path that differs from it only in letter case
// is another file.
bool IsCurrentPcbLib(const std::string& APath);

// The package label of the report: "Package #   7 (SOIC8)" with the row's "FootprintName" value,
// also an empty one ("Package #   7 ()"), or "Package #   7" for a row without that field.
std::string PackageReportLabel(const TPackage& APackage);

}  // namespace tessaly
