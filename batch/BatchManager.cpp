#include "batch/BatchManager.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <exception>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>

#include "batch/PackageListFileFactory.h"
#include "batch/controllers/GeneratorControllerFactory.h"
#include "batch/controllers/UnreadColumns.h"
#include "core/Coordinates.h"
#include "core/FamilyGenerator.h"
#include "core/FootprintOutput.h"
#include "core/FootprintPrimitives.h"
#include "core/Layers.h"
#include "core/Rt_TessalyUtil.h"
#include "core/base/DateTime.h"
#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"
#include "core/host/HostUtil.h"
#include "host/files/FileSystem.h"
#include "host/files/LockFiles.h"
#include "host/files/TestPoints.h"

namespace tessaly {

namespace {

namespace fs = std::filesystem;
using host::HostRef;

constexpr char cDeletionQuestion[] =
    "One or more PcbLib files to be generated already exist, delete the files prior to generating "
    "footprints?";
constexpr char cPcbLibExtension[] = ".PcbLib";
constexpr char cIPCCodeManufacturer[] = "IPC Code";
constexpr char cIPCSeriesFolder[] = "IPC-7350 Series/";

std::string WithSlashes(std::string Path) {
    std::replace(Path.begin(), Path.end(), '\\', '/');
    return Path;
}

// A library file name from a name taken from a list: its last extension dropped ("R0402.5" gives
// "R0402", as the wizard names a new library after the footprint), cleaned as one file name, and
// ".PcbLib" appended. AWhole keeps a name the batch composed itself whole. Empty when nothing
// usable is left.
std::optional<std::string> LibraryFileName(std::string_view Name, bool AWhole = false) {
    if (!AWhole) Name = Name.substr(0, Name.rfind('.'));
    std::optional<std::string> Clean = SafeFileName(Name);
    if (!Clean) return std::nullopt;
    return *Clean + cPcbLibExtension;
}

// A relative library path "folder/.../name": the folders as they are, the name as LibraryFileName.
std::optional<std::string> LibraryRelativePath(const std::string& Relative) {
    const size_t Slash = Relative.rfind('/');
    const std::string Folder = Slash == std::string::npos ? std::string() : Relative.substr(0, Slash + 1);
    const std::optional<std::string> File =
        LibraryFileName(Slash == std::string::npos ? Relative : Relative.substr(Slash + 1));
    if (!File) return std::nullopt;
    return Folder + *File;
}

// A manufacturer names one folder: refused where a path would leave the output folder, and made
// one folder name otherwise ("A/B" is the folder "A_B").
std::optional<std::string> ManufacturerFolder(const std::string& Value) {
    if (!SafeRelativePath(Value)) return std::nullopt;
    return SafeFileName(Value);
}

// The same file, seen through two spellings of its path; letter case makes another file.
bool SamePath(const std::string& A, const std::string& B) {
    if (A.empty() || B.empty()) return false;
    std::error_code Error;
    const fs::path AbsoluteA = fs::absolute(WithSlashes(A), Error).lexically_normal();
    const fs::path AbsoluteB = fs::absolute(WithSlashes(B), Error).lexically_normal();
    return AbsoluteA == AbsoluteB;
}

// Test points (TestPoint) of a run:
//   "footprint-made"  a row of the library in hand has had its turn
//   "library-saved"   a library is saved and counted

// SIGINT, SIGTERM and SIGHUP stop a run as its stop callback does: the handler only notes the
// signal, and the run stops at its next stop check. A second signal acts as if the run had not
// caught any. A stop caught in a run is handed on to the handler that was there before it (the
// host's), so that the host stops too once the run has ended.
volatile std::sig_atomic_t GStopSignal = 0;

extern "C" void NoteStopSignal(int ASignal) { GStopSignal = ASignal; }

constexpr int cStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// For the time of a run: the stop signals caught (unless the process ignores them), and a file
// growing past the process's size limit an error of the write (EFBIG) rather than the process's end.
class TRunSignals {
public:
    TRunSignals() {
        GStopSignal = 0;
        struct sigaction Stop {};
        Stop.sa_handler = NoteStopSignal;
        sigemptyset(&Stop.sa_mask);
        Stop.sa_flags = SA_RESETHAND | SA_RESTART;
        for (size_t I = 0; I < std::size(cStopSignals); ++I) {
            sigaction(cStopSignals[I], nullptr, &FEarlier[I]);
            if (FEarlier[I].sa_handler != SIG_IGN) sigaction(cStopSignals[I], &Stop, nullptr);
        }
        struct sigaction Ignore {};
        Ignore.sa_handler = SIG_IGN;
        sigemptyset(&Ignore.sa_mask);
        sigaction(SIGXFSZ, &Ignore, &FEarlierFileSize);
    }
    TRunSignals(const TRunSignals&) = delete;
    TRunSignals& operator=(const TRunSignals&) = delete;
    ~TRunSignals() {
        for (size_t I = 0; I < std::size(cStopSignals); ++I) {
            sigaction(cStopSignals[I], &FEarlier[I], nullptr);
            const bool Handled = FEarlier[I].sa_handler != SIG_DFL && FEarlier[I].sa_handler != SIG_IGN;
            if (GStopSignal == cStopSignals[I] && Handled) std::raise(GStopSignal);
        }
        sigaction(SIGXFSZ, &FEarlierFileSize, nullptr);
    }

private:
    struct sigaction FEarlier[std::size(cStopSignals)]{};
    struct sigaction FEarlierFileSize {};
};

// A library that replaces another is built from empty in a host document of a hidden name beside
// it (".tsy-" + a 64-bit hash of the library's name in hex + ".new"), which never reaches the disk:
// the host saves it straight over the library, through its own temporary file, which has a name
// (the same hash with ".tmp") only from its last flush to its rename, so the library's path holds
// the whole old library or the whole new one at every moment. A save killed in that moment leaves
// that complete copy, which the next run holding the folder's lock removes, with the working and
// lock files that dead writers left there of any library (RemoveLeftovers). Earlier versions saved
// the replacement under its hidden name first and renamed it over the library; such a file is a
// dead run's too.
// Earlier versions replaced a library through ".<name>.new", which the host saved through a
// hidden ".F.tmp-XXXXXX" beside it, as it did the library itself; a killed save left it.
constexpr std::string_view cEarlierReplacementSuffix = ".new";
constexpr std::string_view cHostSaveInfix = ".tmp-";
constexpr size_t cHostSaveSuffixLength = 6;
// What earlier versions moved an existing library aside to while they replaced it.
constexpr std::string_view cPreviousExtension = ".previous";

std::string ReplacementName(std::string_view ALibraryName) {
    return HiddenWorkingName(ALibraryName, cReplacementSuffix);
}

// The host's library files begin with this line and end with "END".
constexpr std::string_view cPcbLibHeader = "TESSALY-PCBLIB ";
constexpr std::string_view cPcbLibEnd = "\nEND\n";

// The open file AFile is a library, or the start of one: it begins with the host's header line.
bool StartsAsPcbLib(int AFile) {
    char Buffer[64];
    const ssize_t Got = ::pread(AFile, Buffer, sizeof Buffer, 0);
    const std::string_view Text(Buffer, Got > 0 ? static_cast<size_t>(Got) : 0);
    const std::string_view Line = Text.substr(0, Text.find('\n'));
    if (!Line.starts_with(cPcbLibHeader) || Line.size() == Text.size()) return false;
    const std::string_view Version = Line.substr(cPcbLibHeader.size());
    return !Version.empty() && Version.find_first_not_of("0123456789\r") == std::string_view::npos;
}

// A file an earlier version of the batch moved aside is removed or put back only when it is a
// library (StartsAsPcbLib).
bool ReadsAsPcbLib(int AFolder, const std::string& AName) {
    const int File = ::openat(AFolder, AName.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (File < 0) return false;
    const bool Library = StartsAsPcbLib(File);
    ::close(File);
    return Library;
}

// The open file AFile is a whole library: its header line begins it and its end line ends it.
bool IsWholePcbLib(int AFile) {
    struct stat Status {};
    if (::fstat(AFile, &Status) != 0 ||
        Status.st_size < static_cast<off_t>(cPcbLibHeader.size() + cPcbLibEnd.size()))
        return false;
    std::string First(cPcbLibHeader.size(), '\0');
    std::string Last(cPcbLibEnd.size(), '\0');
    return ::pread(AFile, First.data(), First.size(), 0) == static_cast<ssize_t>(First.size()) &&
           ::pread(AFile, Last.data(), Last.size(), Status.st_size - static_cast<off_t>(Last.size())) ==
               static_cast<ssize_t>(Last.size()) &&
           First == cPcbLibHeader && Last == cPcbLibEnd;
}

// Removes AName of AFolder, a working file an earlier version's dead run left for AOwner, when no
// process holds it and it holds a library, whole or begun: its name alone is a user's too, and a
// file of another program under it stays. False when it stays.
bool RemoveEarlierLeftover(int AFolder, const std::string& AName, const std::string& AOwner,
                           TLeftover& ALeftover) {
    ALeftover = TLeftover{AName, AOwner};
    return RemoveIfAbandoned(AFolder, AName, ALeftover.Error,
                             [&ALeftover](int AFile) {
                                 ALeftover.Complete = IsWholePcbLib(AFile);
                                 return StartsAsPcbLib(AFile);
                             }) ||
           ALeftover.Error != 0;
}

// The library name that a leftover of an earlier, killed run belongs to, or empty: "<name>.previous"
// and "<name> (N).previous" (sets APrevious), ".<name>.new", ".<name>.tmp-XXXXXX" and
// "..<name>.new.tmp-XXXXXX".
std::string LeftoverOwner(std::string_view AEntry, bool& APrevious) {
    APrevious = false;
    if (AEntry.ends_with(cPreviousExtension)) {
        std::string_view Name = AEntry.substr(0, AEntry.size() - cPreviousExtension.size());
        // " (N)": GetUniqueFileName's numbering when an older ".previous" was in the way.
        if (Name.ends_with(')')) {
            const size_t Open = Name.rfind(" (");
            if (Open != std::string_view::npos && Open + 3 < Name.size() &&
                Name.substr(Open + 2, Name.size() - Open - 3).find_first_not_of("0123456789") ==
                    std::string_view::npos)
                Name = Name.substr(0, Open);
        }
        APrevious = true;
        return std::string(Name);
    }
    if (!AEntry.starts_with('.')) return {};
    std::string_view Name = AEntry.substr(1);
    const size_t SuffixLength = cHostSaveInfix.size() + cHostSaveSuffixLength;
    if (Name.size() > SuffixLength &&
        Name.substr(Name.size() - SuffixLength, cHostSaveInfix.size()) == cHostSaveInfix) {
        // The host's save of a library, or of a replacement (".<name>.new").
        Name.remove_suffix(SuffixLength);
        if (!Name.starts_with('.')) return std::string(Name);
        Name.remove_prefix(1);
    }
    if (!Name.ends_with(cEarlierReplacementSuffix)) return {};
    Name.remove_suffix(cEarlierReplacementSuffix.size());
    return std::string(Name);
}

// What a row that a stop left out of its library says.
constexpr char cNotGeneratedStopped[] = "Not generated: the run was stopped";

// The code of TPackage's "Field ... not found" error.
constexpr int32_t cMessageID_FieldNotFound = 1;

// A stored message's text without the prefix of its kind, which the Add operations put back.
std::string WithoutKindPrefix(std::string Text) {
    for (std::string_view Prefix : {"Error: ", "Warning: ", "Fatal Error: "})
        if (Text.starts_with(Prefix)) return Text.erase(0, Prefix.size());
    return Text;
}

void AddMessage(TMessageManager& AMessages, TMessageType AType, const std::string& AText, int32_t AID) {
    switch (AType) {
        case eError:
            AMessages.AddError(AText, AID);
            break;
        case eWarning:
            AMessages.AddWarning(AText, AID);
            break;
        case eFatalError:
            AMessages.AddFatalError(AText, AID);
            break;
        case eComment:
            AMessages.AddComment(AText, AID);
            break;
    }
}

// Keeps a row's look-ups from its column watcher while it lives: the batch's own look-ups are
// no reading of a column, and would hide a misspelt one from the unread-columns warning.
class TUnwatched {
public:
    explicit TUnwatched(const TPackage& ARow) : FRow(ARow), FWatcher(ARow.ColumnWatcher()) {
        ARow.SetColumnWatcher(nullptr);
    }
    ~TUnwatched() { FRow.SetColumnWatcher(FWatcher); }
    TUnwatched(const TUnwatched&) = delete;
    TUnwatched& operator=(const TUnwatched&) = delete;

private:
    const TPackage& FRow;
    TPackageColumnWatcher* FWatcher;
};

// The index of the first named header field that a row has no value for, or npos. Only a CSV
// line shorter than its header has one: every other row holds a value, perhaps empty, per field.
size_t FirstMissingField(const std::vector<std::string>& AFieldNames, const TPackage& ARow,
                         const TPackageColumns* AHeaderColumns) {
    // A row on its list's columns, all of which name the header, lacks none unless it is short.
    if (AHeaderColumns != nullptr && ARow.Columns() == AHeaderColumns && ARow.HasEveryColumn())
        return std::string::npos;
    const TUnwatched Unwatched(ARow);
    for (size_t I = 0; I < AFieldNames.size(); ++I)
        if (!AFieldNames[I].empty() && !ARow.FindValue(AFieldNames[I])) return I;
    return std::string::npos;
}

// "Row 4 has 28 values but the header names 26 fields: ", the row by its line in the list.
std::string RowLengthText(const TPackage& ARow, size_t AValues, size_t AFields) {
    return "Row " + IntToStr(static_cast<int64_t>(ARow.PackageNumber()) + 2) + " has " +
           IntToStr(static_cast<int64_t>(AValues)) + " values but the header names " +
           IntToStr(static_cast<int64_t>(AFields)) + " fields: ";
}

// Warns that a row holds values past its header's last field, which are not read.
void NoteLongRow(TMessageManager& AMessages, const std::vector<std::string>& AFieldNames,
                 const TLongRow& ALong, const TPackage& ARow) {
    const std::string After =
        ALong.Fields > 0 && ALong.Fields <= AFieldNames.size()
            ? "the values after the last field, " + Quoted(AFieldNames[ALong.Fields - 1]) + ", are not read"
            : "its values are not read";
    AMessages.AddWarning(RowLengthText(ARow, ALong.Values, ALong.Fields) + After, cMessageID_LongRow);
}

// Says once that a row ends before its header does, naming the row and its first missing field:
// it replaces the "not found" error of every field the row lacks, or, when the row lacks none that
// it needs, is a warning of its own.
void NoteShortRow(TMessageManager& AMessages, const std::vector<std::string>& AFieldNames, size_t AMissing,
                  const TPackage& ARow) {
    const TUnwatched Unwatched(ARow);
    std::set<std::string> NotFound;
    for (size_t I = AMissing; I < AFieldNames.size(); ++I)
        if (!AFieldNames[I].empty() && !ARow.FindValue(AFieldNames[I]))
            NotFound.insert("Error: Field " + Quoted(AFieldNames[I]) + " not found");
    const std::string Text = RowLengthText(ARow, AMissing, AFieldNames.size()) +
                             Quoted(AFieldNames[AMissing]) + " and the fields after it have no value";
    struct TKept {
        TMessageType Type;
        std::string Text;
        int32_t ID;
    };
    std::vector<TKept> Kept;
    bool Replaced = false;
    for (int32_t I = 0; I < AMessages.MessageItemCount(); ++I) {
        const TMessageItem* Item = AMessages.GetMessageItem(I);
        if (Item->MessageType() == eError && Item->MessageID() == cMessageID_FieldNotFound &&
            NotFound.count(Item->MessageStr())) {
            if (!Replaced) Kept.push_back({eError, Text, cMessageID_FieldNotFound});
            Replaced = true;
            continue;
        }
        Kept.push_back({Item->MessageType(), WithoutKindPrefix(Item->MessageStr()), Item->MessageID()});
    }
    if (!Replaced) Kept.push_back({eWarning, Text, cMessageID_ShortRow});
    AMessages.Clear();
    for (const TKept& Message : Kept) AddMessage(AMessages, Message.Type, Message.Text, Message.ID);
}

}  // namespace

TMessageType KindOfMessageText(std::string_view AText) {
    for (const auto& [Kind, Prefix] :
         {std::pair{eFatalError, std::string_view("Fatal Error: ")},
          std::pair{eError, std::string_view("Error: ")}, std::pair{eWarning, std::string_view("Warning: ")}})
        if (AText.starts_with(Prefix)) return Kind;
    return eComment;
}

const TBatchMessages::TFiles& TBatchMessages::Files() const {
    static const TFiles cNone;
    return FReport ? FReport->InputFiles() : cNone;
}

std::string PackageReportLabel(const TPackage& APackage) {
    // Made in one piece: a label for every package with a message.
    const std::string Number = IntToStr(APackage.PackageNumber());
    // An empty name still counts as present: "Package #   7 ()". A long one is cut as a message
    // quotes it: the label heads each of the row's lines.
    const std::optional<std::string_view> Name = APackage.FindValue("FootprintName");
    const std::string Shown = Name ? ShownValue(*Name) : std::string();
    std::string Label;
    Label.reserve(16 + Number.size() + Shown.size());
    Label += "Package #";
    if (Number.size() < 4) Label.append(4 - Number.size(), ' ');
    Label += Number;
    if (Name) {
        Label += " (";
        Label += Shown;
        Label += ')';
    }
    return Label;
}

bool GetCurrentPcbLibFileName(std::string& AFileName) {
    AFileName.clear();
    HostRef<host::IPCB_ServerInterface> Server = GetPcbServer();
    HostRef<host::IPCB_Library> Library = Server ? Server->GetCurrentPCBLibrary() : nullptr;
    HostRef<host::IPCB_Board> Board = Library ? Library->Board() : nullptr;
    if (!Board) return false;
    AFileName = Board->GetState_FileName();
    return !AFileName.empty();
}

bool IsCurrentPcbLib(const std::string& APath) {
    std::string Current;
    return GetCurrentPcbLibFileName(Current) && SamePath(Current, APath);
}

// ---- TBatchManager ----

TBatchManager::TBatchManager(const std::vector<std::string>& ASelectedFiles, const std::string& AOutputFolder,
                             bool AReportEnabled, bool AOpenReport, TNamingMethod ANamingMethod,
                             TUpdateProgress AUpdateFileProgress, TUpdateProgress AUpdateOverallProgress,
                             TProcessingFileMessage AProcessingFileMessage, TIsRunning AIsRunning,
                             bool AConfirmPcbLibDeletion, bool AOpenGeneratedPcbLibs, bool AEnableSTEPModel,
                             const std::string& AModelFolder)
    : FBatchReport(std::make_shared<TBatchReport>(cBatchReportTitle)),
      FSelectedFiles(ASelectedFiles),
      FOutputFolder(AddTrailingBackslash(WithSlashes(AOutputFolder))),
      FReportEnabled(AReportEnabled),
      FOpenReport(AOpenReport),
      FNamingMethod(ANamingMethod),
      FUpdateFileProgress(std::move(AUpdateFileProgress)),
      FIsRunning(std::move(AIsRunning)),
      FUpdateOverallProgress(std::move(AUpdateOverallProgress)),
      FProcessingFileMessage(std::move(AProcessingFileMessage)),
      FConfirmPcbLibDeletion(AConfirmPcbLibDeletion),
      FOpenGeneratedPcbLibs(AOpenGeneratedPcbLibs),
      FEnableSTEPModel(AEnableSTEPModel),
      FModelFolder(AModelFolder) {
    FSummary.Messages = TBatchMessages(FBatchReport);
}

TBatchManager::~TBatchManager() = default;

bool TBatchManager::Stopped() {
    if (GStopSignal == 0 && !(FIsRunning && !FIsRunning())) return false;
    FSummary.Stopped = true;
    return true;
}

void TBatchManager::UpdateFileProgress(int32_t AProgress) const {
    if (FUpdateFileProgress) FUpdateFileProgress(AProgress);
}

void TBatchManager::UpdateOverallProgress(int32_t AProgress) const {
    if (FUpdateOverallProgress) FUpdateOverallProgress(AProgress);
}

// ---- Pass 1 ----

void TBatchManager::GeneratePcbLibs_BuildPackageGroupList() {
    FPackageGroupList.Clear();
    bool AnyTargetExists = false;
    const auto FileCount = static_cast<long double>(FSelectedFiles.size());
    for (size_t I = 0; I < FSelectedFiles.size(); ++I) {
        if (Stopped()) break;
        const std::string& FileName = FSelectedFiles[I];
        if (FProcessingFileMessage) FProcessingFileMessage(FileName);
        FMessageManager.Clear();

        // A file without a reader is reported like one that does not load, and the next file is
        // read all the same.
        std::unique_ptr<TPackageListFile> Reader =
            CreatePackageListFile(&FMessageManager, fs::path(FileName).extension().string());
        if (Reader && Reader->LoadFromFile(&FMessageManager, FileName)) {
            ProcessPackageListFile(FileName, *Reader, AnyTargetExists);
        } else {
            const std::string LastMessage = FMessageManager.GetLastMessage();
            ReportPackageMessages(nullptr, FileName);
            FBatchReport->AddPackageDetail(FileName, 0, "", LastMessage, eMessage_Other);
        }
        Reader.reset();

        UpdateOverallProgress(static_cast<int32_t>(Round((I + 1) * 100 / FileCount)));
        FBatchReport->AddInputFile(FileName, 0, 0, 0);
    }
    if (!Stopped()) LockLibraryFolders();
    CleanUpInterruptedRuns(AnyTargetExists);
    DecideDeletion(AnyTargetExists);
}

void TBatchManager::LockLibraryFolders() {
    if (IsCurrentPcbLibMethod(FNamingMethod)) return;
    // Each folder by its path, in one order for every run, with its path below the output folder:
    // library paths are the output folder + a relative path (pass 1).
    std::map<std::string, std::string> Folders;
    for (int32_t G = 0; G < FPackageGroupList.PackageGroupCount(); ++G) {
        const std::string Path = FPackageGroupList.GetPackageGroupName(G);
        const TPackageGroup* Group = FPackageGroupList.GetPackageGroup(G);
        if (Group && Group->PackageInfoCount() > 0 && !IsCurrentPcbLib(Path) &&
            Path.starts_with(FOutputFolder))
            Folders.emplace(fs::path(Path).parent_path().string(),
                            fs::path(Path.substr(FOutputFolder.size())).parent_path().string());
    }
    if (Folders.empty()) return;
    // The output folder as the user named it, made when missing; below it, nothing is followed
    // that leads out.
    std::error_code Error;
    if (!FOutputFolder.empty() && !fs::is_directory(FOutputFolder, Error))
        fs::create_directories(FOutputFolder, Error);
    int RootError = 0;
    const TFolderHandle Root = OpenFolder(FOutputFolder, RootError);
    for (const auto& [Folder, Relative] : Folders) {
        TLibraryFolder& Held = FLibraryFolders[Folder];
        if (!Root)
            Held.Problem = "the output folder " + QuotedPath(FOutputFolder) +
                           " could not be opened: " + SystemErrorText(RootError);
        else
            Held.Handle = OpenFolderBelow(Root, FOutputFolder, Relative, Held.Problem);
        if (!Held.Handle) continue;  // reported with its libraries in pass 2
        switch (FFolderLocks.Lock(Held.Handle.Get())) {
            case TFolderLocks::eLocked:
                Held.Locked = true;
                break;
            case TFolderLocks::eHeldByOther:
                FFolderInUse = Folder.empty() ? std::string(".") : Folder;
                FFolderLocks.Release();
                FLibraryFolders.clear();
                return;
            case TFolderLocks::eNotLockable:
                break;  // without the lock nothing there is known to be a dead run's: no clean-up
        }
    }
}

std::string TBatchManager::PathProblem(const std::string& ARelative, bool& AInName, std::string& ALibrary) {
    const fs::path Root = FOutputFolder.empty() ? fs::path(".") : fs::path(FOutputFolder).parent_path();
    if (FNameMax == 0) {
        const long Max = ::pathconf(Root.c_str(), _PC_NAME_MAX);
        FNameMax = Max > 0 ? Max : NAME_MAX;
        std::error_code Error;
        FResolvedOutputFolder = fs::weakly_canonical(fs::absolute(Root, Error), Error).string();
    }
    ALibrary = FOutputFolder + ARelative;
    std::vector<std::string> Parts;
    for (size_t Start = 0; Start <= ARelative.size();) {
        const size_t Slash = std::min(ARelative.find('/', Start), ARelative.size());
        if (Slash > Start) Parts.push_back(ARelative.substr(Start, Slash - Start));
        Start = Slash + 1;
    }
    for (size_t I = 0; I < Parts.size(); ++I)
        if (static_cast<long>(Parts[I].size()) > FNameMax) {
            AInName = I + 1 == Parts.size();
            return "the name " + QuotedValue(Parts[I]) + " is " +
                   IntToStr(static_cast<int64_t>(Parts[I].size())) +
                   " bytes long, and the file system takes names of at most " +
                   IntToStr(static_cast<int64_t>(FNameMax)) + " bytes";
        }
    fs::path Current = Root;
    for (size_t I = 0; I < Parts.size(); ++I) {
        Current /= Parts[I];
        std::error_code Error;
        const fs::file_status Status = fs::symlink_status(Current, Error);
        if (!fs::exists(Status)) break;  // what is missing is made new, inside
        if (!fs::is_symlink(Status)) continue;
        AInName = I + 1 == Parts.size();
        // Where the link leads as the system follows it. The library's own link is followed as a
        // host's save follows it, to a file that may not be there yet in a folder that is; the
        // library is then that file, grouped, written and reported under its own path below the
        // output folder, and the link stays.
        std::string Resolved;
        int Failure = 0;
        if (AInName) {
            std::string Name;
            if (!OpenFolderOfFile(Current.string(), Name, Resolved, Failure)) Resolved.clear();
        } else {
            Resolved = fs::canonical(Current, Error).string();
            Failure = Error.value();
        }
        if (Failure != 0)
            return QuotedPath(Current.string()) + " is a link to " +
                   QuotedPath(fs::read_symlink(Current, Error).string()) +
                   ", which cannot be followed: " + SystemErrorText(Failure);
        const fs::path Inside = fs::path(Resolved).lexically_relative(FResolvedOutputFolder);
        if (Inside.empty() || *Inside.begin() == "..")
            return QuotedPath(Current.string()) + " is a link that leads outside the output folder (to " +
                   QuotedPath(Resolved) + "), and nothing is written through such a link";
        if (AInName) ALibrary = FOutputFolder + Inside.generic_string();
    }
    return {};
}

void TBatchManager::CleanUpInterruptedRuns(bool& AnyTargetExists) {
    // Only where this run holds the lock is every other run that wrote there known to be dead.
    if (FLibraryFolders.empty()) return;
    // Each folder is listed once, whatever the number of libraries in it.
    std::map<std::string, std::map<std::string, const TPackageGroup*>> Folders;
    for (int32_t G = 0; G < FPackageGroupList.PackageGroupCount(); ++G) {
        const std::string Path = FPackageGroupList.GetPackageGroupName(G);
        const TPackageGroup* Group = FPackageGroupList.GetPackageGroup(G);
        if (!Group || Group->PackageInfoCount() == 0 || IsCurrentPcbLib(Path)) continue;
        const fs::path Target(Path);
        const auto Held = FLibraryFolders.find(Target.parent_path().string());
        if (Held == FLibraryFolders.end() || !Held->second.Locked) continue;
        Folders[Target.parent_path().string()][Target.filename().string()] = Group;
    }
    for (const auto& [Folder, Libraries] : Folders) {
        const int Handle = FLibraryFolders.at(Folder).Handle.Get();
        const auto PathOf = [&Folder](const std::string& AName) {
            return (fs::path(Folder) / AName).string();
        };
        struct TLeftovers {
            std::vector<std::string> Previous;  // names in the folder
            std::vector<TLeftover> Removed;
        };
        // By the library's name; "" for a working file whose library is unknown.
        std::map<std::string, TLeftovers> Found;
        // Whichever library they belong to, every working and lock file that a dead writer left.
        for (TLeftover& Left : RemoveLeftovers(Handle, IsWholePcbLib))
            Found[Left.Owner].Removed.push_back(std::move(Left));
        // Earlier versions' files only of this run's libraries: their names are a user's too.
        for (const std::string& Entry : FolderEntries(Handle)) {
            bool Previous = false;
            const std::string Owner = LeftoverOwner(Entry, Previous);
            if (Owner.empty() || !Libraries.count(Owner)) continue;
            struct stat Status {};
            if (::fstatat(Handle, Entry.c_str(), &Status, AT_SYMLINK_NOFOLLOW) != 0 ||
                !S_ISREG(Status.st_mode))
                continue;
            // A file that is no library is not what an earlier run moved aside.
            if (Previous && !ReadsAsPcbLib(Handle, Entry)) continue;
            TLeftover Left;
            if (Previous)
                Found[Owner].Previous.push_back(Entry);
            else if (RemoveEarlierLeftover(Handle, Entry, Owner, Left))
                Found[Owner].Removed.push_back(std::move(Left));
        }
        for (auto& [Name, Leftovers] : Found) {
            // Reported on the first row of the library, or of the folder's first library.
            const auto Own = Libraries.find(Name);
            const TPackageGroup& Group = *(Own != Libraries.end() ? Own->second : Libraries.begin()->second);
            const std::string Library = QuotedPath(PathOf(Name));
            std::vector<std::string> Notes;
            std::sort(Leftovers.Removed.begin(), Leftovers.Removed.end(),
                      [](const TLeftover& A, const TLeftover& B) { return A.Name < B.Name; });
            for (const TLeftover& Left : Leftovers.Removed) Notes.push_back(LeftoverNote(Left, Folder));
            // The newest library moved aside is the one that stood at the path last.
            const auto Modified = [Handle](const std::string& File) {
                struct stat Status {};
                ::fstatat(Handle, File.c_str(), &Status, AT_SYMLINK_NOFOLLOW);
                return std::pair(Status.st_mtim.tv_sec, Status.st_mtim.tv_nsec);
            };
            std::sort(Leftovers.Previous.begin(), Leftovers.Previous.end(),
                      [&](const std::string& A, const std::string& B) { return Modified(A) > Modified(B); });
            size_t First = 0;
            struct stat Status {};
            if (!Leftovers.Previous.empty() &&
                ::fstatat(Handle, Name.c_str(), &Status, AT_SYMLINK_NOFOLLOW) != 0 && errno == ENOENT) {
                const std::string& Old = Leftovers.Previous.front();
                if (::renameat2(Handle, Old.c_str(), Handle, Name.c_str(), RENAME_NOREPLACE) != 0) {
                    Notes.push_back("An earlier run was interrupted while replacing the PcbLib " + Library +
                                    ", and its old file " + QuotedPath(PathOf(Old)) +
                                    " could not be put back: " + SystemErrorText(errno));
                } else {
                    Notes.push_back("An earlier run was interrupted while replacing the PcbLib " + Library +
                                    ": its old file " + QuotedPath(PathOf(Old)) + " was put back");
                    AnyTargetExists = true;
                }
                First = 1;
            }
            for (size_t I = First; I < Leftovers.Previous.size(); ++I) {
                const std::string& Old = Leftovers.Previous[I];
                const bool Removed = ::unlinkat(Handle, Old.c_str(), 0) == 0;
                Notes.push_back("An earlier run had moved an old copy of the PcbLib " + Library +
                                " aside to " + QuotedPath(PathOf(Old)) +
                                (Removed ? std::string("; it was removed")
                                         : "; it could not be removed: " + SystemErrorText(errno)));
            }
            for (const std::string& Note : Notes) {
                FMessageManager.Clear();
                FMessageManager.AddWarning(Note, cMessageID_InterruptedRun);
                ReportPackageInfoMessages(*Group.GetPackageInfo(0));
            }
        }
    }
}

void TBatchManager::DecideDeletion(bool AnyTargetExists) {
    FDeletePcbLibs = false;
    if (IsCurrentPcbLibMethod(FNamingMethod)) return;
    FDeletePcbLibs = true;
    if (AnyTargetExists && FConfirmPcbLibDeletion)
        FDeletePcbLibs = ShowMessageDialog("Tessaly", cDeletionQuestion, host::TDialogType::eWarning,
                                           host::eButtonYes | host::eButtonNo) == host::eButtonYes;
}

void TBatchManager::ProcessPackageListFile(const std::string& AFileName, TPackageListFile& AReader,
                                           bool& AnyTargetExists) {
    std::unique_ptr<TGeneratorController> Controller =
        CreateGeneratorController(&FMessageManager, AReader.PackageType());
    if (!Controller) {
        const std::string LastMessage = FMessageManager.GetLastMessage();
        ReportPackageMessages(nullptr, AFileName);
        FBatchReport->AddPackageDetail(AFileName, 0, "", LastMessage, eMessage_Other);
        return;
    }
    // The columns the list's rows share, when every name of its header is one of them.
    FHeaderColumns =
        AReader.PackageCount() > 0 && AReader.GetPackage(0) ? AReader.GetPackage(0)->Columns() : nullptr;
    for (const std::string& Name : AReader.FieldNames())
        if (FHeaderColumns && !Name.empty() && FHeaderColumns->Find(Name) < 0) FHeaderColumns = nullptr;
    TUnreadColumns Unread(AReader.FieldNames());
    FColumnWatcher = &Unread;
    // The rows the reader refused, each reported in its place among the others.
    const std::vector<TRefusedRow>& Refused = AReader.RefusedRows();
    size_t NextRefused = 0;
    const std::vector<TLongRow>& Long = AReader.LongRows();
    size_t NextLong = 0;
    const auto ReportRefusedBefore = [&](int64_t ANumber) {
        for (; NextRefused < Refused.size() && Refused[NextRefused].PackageNumber < ANumber; ++NextRefused) {
            FMessageManager.Clear();
            FMessageManager.AddError(Refused[NextRefused].Text, cMessageID_InvalidField);
            const TPackage Row(Refused[NextRefused].PackageNumber);
            ReportPackageMessages(&Row, AFileName);
        }
    };
    for (int32_t J = 0; J < AReader.PackageCount(); ++J) {
        if (Stopped()) break;
        if (std::unique_ptr<TPackage> Row = AReader.TakePackage(J)) {
            ReportRefusedBefore(Row->PackageNumber());
            while (NextLong < Long.size() && Long[NextLong].PackageNumber < Row->PackageNumber()) ++NextLong;
            const TLongRow* LongRow =
                NextLong < Long.size() && Long[NextLong].PackageNumber == Row->PackageNumber()
                    ? &Long[NextLong]
                    : nullptr;
            AddPackageToGroups(AFileName, *Controller, Row, AReader.FieldNames(), LongRow, AnyTargetExists);
        }
    }
    if (!Stopped() && !Refused.empty()) ReportRefusedBefore(int64_t{Refused.back().PackageNumber} + 1);
    FColumnWatcher = nullptr;
    FHeaderColumns = nullptr;
    if (Stopped()) return;
    FMessageManager.Clear();
    const TFamilyGeneratorBase* Family =
        Controller->Generator() ? Controller->Generator()->AsFamilyGenerator() : nullptr;
    for (const std::string& Text :
         Unread.Warnings(AReader.PackageType(), Controller->ColumnMeanings(),
                         Family != nullptr ? std::span<const std::string>(Family->FamilyColumns().All)
                                           : std::span<const std::string>()))
        FMessageManager.AddWarning(Text, cMessageID_InvalidField);
    ReportPackageMessages(nullptr, AFileName);
    TransferMessagesToReport(AFileName, 0, "");
}

void TBatchManager::AddPackageToGroups(const std::string& ASourceFileName, TGeneratorController& AController,
                                       std::unique_ptr<TPackage>& ARow,
                                       const std::vector<std::string>& AFieldNames, const TLongRow* ALongRow,
                                       bool& AnyTargetExists) {
    FMessageManager.Clear();
    const TPackage* Row = ARow.get();
    Row->SetColumnWatcher(FColumnWatcher);
    const size_t Missing = FirstMissingField(AFieldNames, *Row, FHeaderColumns);
    AController.ClearGenerator();
    std::string Name;
    std::string Path;
    if (!AController.FillGeneratorFromPackage(&FMessageManager, *Row) ||
        !GetFootprintName(AController, *Row, Name) ||
        !GetPcbLibFileName(ASourceFileName, AController, *Row, Path)) {
        // A refused row gets its refusal alone: what filling or calculating it warned of is of a
        // footprint that is not made.
        if (FMessageManager.ErrorCount() + FMessageManager.FatalErrorCount() > 0)
            FMessageManager.RemoveWarningsAndCommentsFrom(0);
        if (Missing != std::string::npos) NoteShortRow(FMessageManager, AFieldNames, Missing, *Row);
        if (ALongRow) NoteLongRow(FMessageManager, AFieldNames, *ALongRow, *Row);
        ReportPackageMessages(Row, ASourceFileName);
        Row->SetColumnWatcher(nullptr);
        if (Path.empty()) NoteLibraryOfRefusedRow(ASourceFileName, AController, *Row);
        return;
    }
    Row->SetColumnWatcher(nullptr);
    // The row goes through on the values it has; pass 2 brings its other messages.
    if (Missing != std::string::npos || ALongRow) {
        FMessageManager.Clear();
        if (Missing != std::string::npos) NoteShortRow(FMessageManager, AFieldNames, Missing, *Row);
        if (ALongRow) NoteLongRow(FMessageManager, AFieldNames, *ALongRow, *Row);
        ReportPackageMessages(Row, ASourceFileName);
    }
    // A library's file is looked for once, with its group's first row.
    if (FPackageGroupList.AddPackageInfo(Path, Name, ASourceFileName,
                                         GeneratorPrefixes.at(AController.GetGeneratorType()),
                                         std::move(ARow)) &&
        FileExists(Path))
        AnyTargetExists = true;
}

void TBatchManager::NoteLibraryOfRefusedRow(const std::string& ASourceFileName,
                                            TGeneratorController& AController, const TPackage& ARow) {
    // The current library is only added to: a refused row leaves it as it is anyway.
    if (IsCurrentPcbLibMethod(FNamingMethod)) return;
    // The row's messages are reported: what naming it says now is no news of the row's.
    FMessageManager.Clear();
    std::string Path;
    if (GetPcbLibFileName(ASourceFileName, AController, ARow, Path) && !Path.empty())
        FRefusedRowLibraries[Path].insert(ASourceFileName);
    FMessageManager.Clear();
}

void TBatchManager::ReportLibrariesOfRefusedRows() {
    if (FRefusedRowLibraries.empty()) return;
    // A library with a row to make is pass 2's to keep or replace.
    std::set<std::string, TFileNameLess> Made;
    for (int32_t G = 0; G < FPackageGroupList.PackageGroupCount(); ++G)
        if (const TPackageGroup* Group = FPackageGroupList.GetPackageGroup(G);
            Group && Group->PackageInfoCount() > 0)
            Made.insert(FPackageGroupList.GetPackageGroupName(G));
    for (const auto& [Path, Files] : FRefusedRowLibraries)
        if (!Made.count(Path) && FileExists(Path) && !IsCurrentPcbLib(Path))
            ReportLibraryMessage(
                Files,
                "The PcbLib " + QuotedPath(Path) + " was kept as it was: none of its rows made a footprint",
                false);
    FRefusedRowLibraries.clear();
}

bool TBatchManager::GetFootprintName(TGeneratorController& AController, const TPackage& APackage,
                                     std::string& AName) {
    const std::string_view Column = NamingMethodNameColumns.at(FNamingMethod);
    if (!APackage.GetState_ValueAsString(&FMessageManager, Column, AName, true)) return false;
    if (!AName.empty()) return true;

    // No name given: the calculated IPC name. The row filled once already, so its fill messages are
    // known; a calculation that refuses the row tells why.
    TMessageManager Scratch;
    if (!AController.FillGeneratorFromPackage(&Scratch, APackage)) return false;
    TFootprintGenerator& Generator = *AController.Generator();
    TMessageManager Calculation;
    Generator.SetMessageManager(&Calculation);
    try {
        Generator.CalculateEverything();
    } catch (const std::exception& E) {
        Calculation.AddError(std::string("The footprint name could not be calculated: ") + E.what(),
                             cMessageID_CalculationProblem);
    }
    Generator.SetMessageManager(nullptr);
    if (Calculation.ErrorCount() + Calculation.FatalErrorCount() > 0) {
        // A refused row gets its refusal alone: what the calculation warned of is of a footprint
        // that is not made.
        Calculation.RemoveWarningsAndCommentsFrom(0);
        for (int32_t I = 0; I < Calculation.MessageItemCount(); ++I) {
            const TMessageItem* Item = Calculation.GetMessageItem(I);
            // The stored text carries its prefix; the list adds it again.
            AddMessage(FMessageManager, Item->MessageType(), WithoutKindPrefix(Item->MessageStr()),
                       Item->MessageID());
        }
        return false;
    }
    AName = Generator.Footprint();
    if (AName.empty()) {
        // A family that calculates no name (the through-hole families) needs the row's.
        FMessageManager.AddError(
            "Field " + Quoted(Column) + " is empty, and no footprint name was calculated for the package",
            cMessageID_NotGenerated);
        return false;
    }
    return true;
}

bool TBatchManager::GetPcbLibFileName(const std::string& ASourceFileName, TGeneratorController& AController,
                                      const TPackage& APackage, std::string& APath) {
    APath.clear();
    const TGeneratorType Type = AController.GetGeneratorType();
    const auto Refuse = [this](std::string_view Field, std::string_view Value) {
        FMessageManager.AddError("Invalid value " + QuotedValue(Value) + " in field " + Quoted(Field) +
                                     ": a PcbLib file must stay inside the output folder",
                                 cMessageID_InvalidField);
        return false;
    };
    const auto Empty = [this](std::string_view Field) {
        FMessageManager.AddError("Field " + Quoted(Field) + " is empty, so the package has no PcbLib file",
                                 cMessageID_InvalidField);
        return false;
    };
    // A required text field; false, with its message, when it is missing or empty.
    const auto ReadField = [&](std::string_view Field, std::string& Value) {
        if (!APackage.GetState_ValueAsString(&FMessageManager, Field, Value, true)) return false;
        return !Value.empty() || Empty(Field);
    };
    // The library output folder + ARelative, unless the file system would refuse its name or a
    // link would take it elsewhere. The fields name what made the folders and the file's name;
    // none for a folder of the batch's own tables.
    const auto Place = [&](const std::string& ARelative, std::string_view FolderField,
                           std::string_view FolderValue, std::string_view NameField,
                           std::string_view NameValue) {
        bool InName = false;
        const std::string Problem = PathProblem(ARelative, InName, APath);
        if (Problem.empty()) return true;
        const std::string_view Field = InName ? NameField : FolderField;
        if (Field.empty())
            FMessageManager.AddError(
                "The PcbLib " + QuotedPath(FOutputFolder + ARelative) + " cannot be written: " + Problem,
                cMessageID_NotGenerated);
        else
            FMessageManager.AddError("Invalid value " + QuotedValue(InName ? NameValue : FolderValue) +
                                         " in field " + Quoted(Field) + ": " + Problem,
                                     cMessageID_InvalidField);
        return false;
    };
    // Output folder + folder + the name as a library file.
    const auto InFolder = [&](const std::string& Folder, std::string_view FolderField,
                              std::string_view FolderValue, std::string_view NameField, std::string_view Name,
                              bool Whole = false) {
        const std::optional<std::string> File = LibraryFileName(Name, Whole);
        if (!File) return Refuse(NameField, Name);
        return Place(Folder + *File, FolderField, FolderValue, NameField, Name);
    };
    const std::string_view NameColumn = NamingMethodNameColumns.at(FNamingMethod);
    std::string Name;

    switch (FNamingMethod) {
        case eNamingMethod_CurrentPcbLib_FootprintName:
        case eNamingMethod_CurrentPcbLib_QuenrowCode:
        case eNamingMethod_CurrentPcbLib_MfrCode:
            if (GetCurrentPcbLibFileName(APath)) return true;
            FMessageManager.AddError("No PcbLib is open in the host to add the footprint to",
                                     cMessageID_NotGenerated);
            return false;

        case eNamingMethod_InputFile_FootprintName: {
            // Every row of a list gets its list's library: made once a list.
            if (ASourceFileName == FListLibrarySource && !FListLibraryPath.empty()) {
                APath = FListLibraryPath;
                return true;
            }
            const std::string ListName = fs::path(WithSlashes(ASourceFileName)).filename().string();
            // The list's own extension (".csv", ".xls") gives way to ".PcbLib"; the rest stays.
            const size_t Dot = ListName.rfind('.');
            const std::optional<std::string> File =
                LibraryFileName(std::string_view(ListName).substr(0, Dot), true);
            if (!File) {
                FMessageManager.AddError(
                    "The list file name " + QuotedPath(ListName) + " cannot name a PcbLib file",
                    cMessageID_NotGenerated);
                return false;
            }
            if (!Place(*File, "", "", "", "")) return false;
            FListLibrarySource = ASourceFileName;
            FListLibraryPath = APath;
            return true;
        }

        case eNamingMethod_Footprint_FootprintName:
            return GetFootprintName(AController, APackage, Name) && InFolder("", "", "", NameColumn, Name);

        case eNamingMethod_LibNameAndOptionalIPC_QuenrowCode:
        case eNamingMethod_LibNameAndIPC_QuenrowCode:
        case eNamingMethod_LibName_QuenrowCode: {
            std::string Library;
            std::string Manufacturer;
            const bool UsesManufacturer = FNamingMethod != eNamingMethod_LibName_QuenrowCode;
            // Both are read before either is tested, so the report names both when both are bad.
            bool Read = ReadField("PCBLibrary", Library);
            if (UsesManufacturer) Read = ReadField("Manufacturer", Manufacturer) && Read;
            if (!Read) return false;
            const bool IPCCode = UsesManufacturer && SameText(Manufacturer, cIPCCodeManufacturer);
            if (FNamingMethod == eNamingMethod_LibNameAndIPC_QuenrowCode && !IPCCode) {
                FMessageManager.AddWarning(
                    "Not generated: the naming method " + Quoted(NamingMethodToText(FNamingMethod)) +
                        " takes only packages of the manufacturer " + Quoted(cIPCCodeManufacturer),
                    cMessageID_NotGenerated);
                return false;
            }
            const std::optional<std::string> Relative = SafeRelativePath(Library);
            if (!Relative) return Refuse("PCBLibrary", Library);
            std::string Target = *Relative;
            if (IPCCode) {
                const TIPCSeriesFolder& Series = IPCSeriesFolders.at(Type);
                Target = std::string(cIPCSeriesFolder) + std::string(Series.Prefix) +
                         std::string(Series.Folder) + std::string(Series.Prefix) + *Relative;
            }
            const std::optional<std::string> Path = LibraryRelativePath(Target);
            if (!Path) return Refuse("PCBLibrary", Library);
            return Place(*Path, "PCBLibrary", Library, "PCBLibrary", Library);
        }

        case eNamingMethod_PkgTypeAndFootprint_QuenrowCode:
            return GetFootprintName(AController, APackage, Name) &&
                   InFolder(std::string(PackageTypeFolders.at(Type)), "", "", NameColumn, Name);

        case eNamingMethod_Mfr_MfrCode:
        case eNamingMethod_MfrAndFootprint_MfrCode: {
            std::string Manufacturer;
            if (!ReadField("Manufacturer", Manufacturer)) return false;
            const std::optional<std::string> Folder = ManufacturerFolder(Manufacturer);
            if (!Folder) return Refuse("Manufacturer", Manufacturer);
            if (FNamingMethod == eNamingMethod_Mfr_MfrCode)
                return InFolder(*Folder + "/", "Manufacturer", Manufacturer, "Manufacturer",
                                *Folder + " Footprints", true);
            return GetFootprintName(AController, APackage, Name) &&
                   InFolder(*Folder + "/", "Manufacturer", Manufacturer, NameColumn, Name);
        }
    }
    FMessageManager.AddError("Unknown naming method " + IntToStr(FNamingMethod), cMessageID_NotGenerated);
    return false;
}

// ---- Pass 2 ----

void TBatchManager::GeneratePcbLibs_CreatePcbLibsFromPackageGroupList() {
    const int32_t GroupCount = FPackageGroupList.PackageGroupCount();
    ReportLibrariesOfRefusedRows();
    if (!FFolderInUse.empty()) {
        // Once for each list with rows to write: nothing of the run is written.
        std::set<std::string> Files;
        for (int32_t G = 0; G < GroupCount; ++G)
            if (const TPackageGroup* Group = FPackageGroupList.GetPackageGroup(G))
                for (int32_t J = 0; J < Group->PackageInfoCount(); ++J)
                    if (const TPackageInfo* Info = Group->GetPackageInfo(J))
                        Files.insert(Info->SourceFileName());
        for (const std::string& File : Files) {
            FMessageManager.Clear();
            FMessageManager.AddFatalError(
                "Nothing was generated: another batch run is writing into the folder " +
                    QuotedPath(FFolderInUse) + "; run this batch again when that one has finished",
                cMessageID_NotGenerated);
            const std::string Text = FMessageManager.GetLastMessage();
            ReportPackageMessages(nullptr, File);
            FBatchReport->AddPackageDetail(File, 0, "", Text, eError_Fatal);
            FMessageManager.Clear();
        }
        UpdateOverallProgress(100);
        return;
    }
    for (int32_t G = 0; G < GroupCount; ++G) {
        TPackageGroup* Group = FPackageGroupList.GetPackageGroup(G);
        if (!Group) continue;
        if (Stopped()) {
            ReportGroupNotGenerated(*Group, 0, cNotGeneratedStopped, true);
            const std::string Path = FPackageGroupList.GetPackageGroupName(G);
            if (Group->PackageInfoCount() > 0 && FileExists(Path) && !IsCurrentPcbLib(Path))
                ReportLibraryMessage(
                    *Group, "The PcbLib " + QuotedPath(Path) + " was kept as it was: the run was stopped",
                    true);
        } else {
            CreatePcbLibFromPackageGroup(G, *Group);
        }
        // Its rows have had their say in the library and the report: the memory goes to the next
        // libraries and the report.
        Group->Clear();
    }
    FFolderLocks.Release();
    FLibraryFolders.clear();
    UpdateOverallProgress(100);

    if (!FOpenGeneratedPcbLibs) return;
    HostRef<host::IClient> Client = HostClient();
    if (!Client) return;
    for (int32_t G = 0; G < GroupCount; ++G) {
        if (Stopped()) break;
        const std::string Path = FPackageGroupList.GetPackageGroupName(G);
        if (!FileExists(Path)) continue;
        if (HostRef<host::IServerDocument> Document = Client->OpenDocument("PCBLIB", Path))
            Client->ShowDocument(Document);
    }
}

void TBatchManager::CreatePcbLibFromPackageGroup(int32_t AGroupIndex, TPackageGroup& AGroup) {
    const std::string Path = FPackageGroupList.GetPackageGroupName(AGroupIndex);
    if (FProcessingFileMessage) FProcessingFileMessage(Path);
    HostRef<host::IClient> Client = HostClient();
    if (!Client) {
        ReportGroupNotGenerated(AGroup, 0, "No host to write the PcbLib " + QuotedPath(Path) + " with",
                                false);
        return;
    }
    const bool Current = IsCurrentPcbLib(Path);
    const int32_t Count = AGroup.PackageInfoCount();
    // A library of the run's own lives in its folder as opened once the lists were read: every
    // file of it is found, made and replaced there.
    const std::string Name = fs::path(Path).filename().string();
    int Folder = -1;
    bool Existed = false;
    if (!Current) {
        const auto Held = FLibraryFolders.find(fs::path(Path).parent_path().string());
        if (Held == FLibraryFolders.end() || !Held->second.Handle) {
            const std::string Problem =
                Held == FLibraryFolders.end() ? "its folder was not opened" : Held->second.Problem;
            ReportGroupNotGenerated(
                AGroup, 0, "The PcbLib " + QuotedPath(Path) + " cannot be written: " + Problem, false);
            return;
        }
        Folder = Held->second.Handle.Get();
        struct stat Status {};
        if (::fstatat(Folder, Name.c_str(), &Status, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISDIR(Status.st_mode)) {
                ReportGroupNotGenerated(AGroup, 0,
                                        "The PcbLib " + QuotedPath(Path) +
                                            " cannot be written: a folder of that name stands in its place",
                                        false);
                return;
            }
            Existed = true;
        }
    }
    // A new library, and one to replace, is built from empty in a document of a hidden name that
    // is never saved (the library is saved at its path), so that nothing at the library's path is
    // read; one open in the host is the user's document and is only added to.
    const bool UsersDocument = !Current && Client->GetDocumentByPath(Path);
    const bool Replace = Existed && FDeletePcbLibs && !UsersDocument;
    const bool FromEmpty = !Current && !UsersDocument && (Replace || !Existed);
    const std::string DocumentPath =
        FromEmpty ? (fs::path(Path).parent_path() / ReplacementName(Name)).string() : Path;
    // A library that another process has open is its own: replaced, it would be lost to that
    // process's save, or lose it. Held from here until it is saved, nobody opens it meanwhile.
    TFileLock LibraryLock;
    if (FromEmpty && !LibraryLock.TakeIn(Folder, Name)) {
        const TFileOwnershipDetails& Owner = LibraryLock.Owner();
        // What stands at the lock file's name keeps everybody from locking the library: not
        // written, as no lock keeps a host's save of it out meanwhile.
        const std::string Why = !LibraryLock.Problem().empty()
                                    ? " cannot be locked (" + LibraryLock.Problem() + ")"
                                    : " is used by " + LockHolderText(Owner.ComputerName, Owner.UserName);
        if (LibraryLock.Problem().empty()) ShowLockedFileMessage(Path, Owner.ComputerName, Owner.UserName, 1);
        ReportGroupNotGenerated(AGroup, 0,
                                "The PcbLib " + QuotedPath(Path) + Why +
                                    (Existed ? " and was left as it was" : " and was not written"),
                                false);
        return;
    }
    HostRef<host::IServerDocument> Document;
    int32_t Done = 0;   // entries that got their turn
    int32_t Added = 0;  // footprints added to the library
    // The entries whose footprint went into the library: they lose it when the library is not saved.
    std::vector<bool> Written(static_cast<size_t>(Count), false);
    // After a stop that left the library as it was: the rows that made a footprint, and those
    // that had no turn, are not in it.
    const auto ReportStopped = [&] {
        for (int32_t J = 0; J < Count; ++J)
            if (const TPackageInfo* Info = AGroup.GetPackageInfo(J);
                Info && (Written[static_cast<size_t>(J)] || J >= Done))
                ReportEntryNotGenerated(*Info, cNotGeneratedStopped, true);
    };
    try {
        if (Current) {
            Document = Client->GetDocumentByPath(Path);
        } else {
            // A stale replacement, as an earlier version left it, would be opened instead of a new
            // library.
            if (FromEmpty && ::unlinkat(Folder, ReplacementName(Name).c_str(), 0) != 0 && errno != ENOENT) {
                const int Error = errno;
                ReportGroupNotGenerated(
                    AGroup, 0,
                    "The PcbLib " + QuotedPath(Path) +
                        " cannot be written: " + QuotedPath(ReplacementName(Name)) +
                        " beside it is in the way and could not be removed: " + SystemErrorText(Error),
                    false);
                return;
            }
            Document = Client->OpenDocument("PCBLIB", DocumentPath);
        }
        if (!Document) {
            ReportGroupNotGenerated(
                AGroup, 0, "The PcbLib " + QuotedPath(Path) + " could not be opened or created", false);
            return;
        }

        HostRef<host::IPCB_ServerInterface> Server = GetPcbServer();
        HostRef<host::IPCB_Library> Library = Server ? Server->GetPCBLibraryByPath(DocumentPath) : nullptr;
        if (!Library) {
            if (!Current && !UsersDocument) Client->CloseDocument(Document);
            ReportGroupNotGenerated(
                AGroup, 0, "The PcbLib " + QuotedPath(Path) + " is not available in the host", false);
            return;
        }
        if (!Current) {
            // Its footprints written out and its save stay in the folder opened for it.
            Library->SetState_FileFolder(Folder, Name, Path);
            // A library of the batch's own has its final layers and unit from the start: the host
            // then saves the footprints as they were written out, without copying them.
            SetUpPcbLib(Library);
        }
        const auto GroupCount = static_cast<long double>(FPackageGroupList.PackageGroupCount());
        const bool OneFootprintPerLibrary = FNamingMethod == eNamingMethod_Footprint_FootprintName ||
                                            FNamingMethod == eNamingMethod_PkgTypeAndFootprint_QuenrowCode ||
                                            FNamingMethod == eNamingMethod_MfrAndFootprint_MfrCode;
        for (int32_t J = 0; J < Count; ++J) {
            if (Stopped()) break;
            TPackageInfo* Info = AGroup.GetPackageInfo(J);
            Done = J + 1;
            if (!Info) continue;
            const auto Overall = static_cast<int32_t>(Round(AGroupIndex * 100 / GroupCount));
            UpdateOverallProgress(Overall);
            UpdateFileProgress(
                OneFootprintPerLibrary ? Overall : static_cast<int32_t>(Round((J + 1) * 100.0L / Count)));
            FMessageManager.Clear();
            if (CreateFootprintForPackage(Library, *Info)) {
                ++Added;
                Written[static_cast<size_t>(J)] = true;
            }
            // The row is read no more: its label names it in the report, now and when the
            // library then fails.
            Info->LetGoOfPackage(PackageReportLabel(*Info->Package()));
            ReportPackageInfoMessages(*Info);
            TestPoint("footprint-made");
        }
        // Stopped before every row had its turn: the library in hand is not complete.
        const bool Cut = Done < Count;

        if (Current) {
            // What the run added stays in the open library, also after a stop, for the user to save
            // or not: its document must show the additions, or nothing would save them and nothing
            // would say they are not saved.
            FinishPcbLib(Library);
            if (Added > 0) {
                if (HostRef<host::IPCB_Board> Board = Library->Board()) Board->SetState_DocumentHasChanged();
                FSummary.FootprintCount += Added;
                FSummary.OpenPcbLib = Path;
                FSummary.OpenPcbLibFootprintCount += Added;
            }
            if (Cut) ReportGroupNotGenerated(AGroup, Done, cNotGeneratedStopped, true);
            return;
        }

        // A library that replaces an existing one stays as it was unless the run made it whole:
        // not replaced by one without the rows the run was stopped before, nor by one without a
        // footprint. One added to keeps what was added before a stop, as a new one does.
        std::string Kept;
        if (Existed && Cut && (Replace || Added == 0))
            Kept = "the run was stopped before its rows were all made";
        else if (Existed && Added == 0)
            Kept = "none of its rows made a footprint";
        // A new library that no row filled is not made.
        if (!Kept.empty() || Added == 0) {
            // A document the user had open stays open, as it was.
            if (!UsersDocument) Client->CloseDocument(Document);
            Document.Reset();
            if (Cut) ReportStopped();
            if (!Kept.empty())
                ReportLibraryMessage(AGroup,
                                     "The PcbLib " + QuotedPath(Path) + " was kept as it was: " + Kept, Cut);
            return;
        }
        FinishPcbLib(Library);
        std::string Failure;
        const bool Saved = SaveLibraryToFile(Library, Path, &Failure);
        Client->CloseDocument(Document);
        Document.Reset();
        if (!Saved) {
            ReportGroupNotGenerated(
                AGroup, 0,
                "The PcbLib " + QuotedPath(Path) + " could not be saved, so this footprint is not in it",
                false);
            // Why, once, after every row's lines and the summary.
            FSummary.Failures.push_back(
                Failure.empty() ? "The PcbLib " + QuotedPath(Path) + " could not be saved" : Failure);
            return;
        }
        FSummary.FootprintCount += Added;
        FSummary.PcbLibFiles.push_back(Path);
        TestPoint("library-saved");
        // A new library, and one added to, keeps what the run made before it was stopped.
        if (Cut) ReportGroupNotGenerated(AGroup, Done, cNotGeneratedStopped, true);
    } catch (const std::exception& E) {
        if (Document && !Current) Client->CloseDocument(Document);
        ReportGroupNotGenerated(AGroup, 0,
                                "The PcbLib " + QuotedPath(Path) + " was not completed: " + E.what(), false);
    }
}

bool TBatchManager::CreateFootprintForPackage(const HostRef<host::IPCB_Library>& ALibrary,
                                              const TPackageInfo& AInfo) {
    std::unique_ptr<TGeneratorController> Controller =
        CreateGeneratorController(&FMessageManager, AInfo.PackageType());
    if (!Controller) return false;
    // Only rows whose fill worked in pass 1 are in a group; its messages are the row's own.
    const int32_t First = FMessageManager.MessageItemCount();
    const int32_t Errors = FMessageManager.ErrorCount() + FMessageManager.FatalErrorCount();
    Controller->FillGeneratorFromPackage(&FMessageManager, *AInfo.Package());
    const bool Existed = static_cast<bool>(ALibrary->GetComponentByName(AInfo.FootprintName));
    const bool Written = Controller->CreateFootprintFromPackage(
        &FMessageManager, AInfo.FootprintName, ALibrary, *AInfo.Package(), FEnableSTEPModel, FModelFolder);
    if (TFootprintGenerator* Generator = Controller->Generator()) Generator->SetMessageManager(nullptr);
    // A refused footprint gets its refusal alone: what its fill, calculation and drawing warned of
    // is of a footprint that is not made.
    if (!Written && FMessageManager.ErrorCount() + FMessageManager.FatalErrorCount() > Errors)
        FMessageManager.RemoveWarningsAndCommentsFrom(First);
    return Written && !Existed;
}

void TBatchManager::SetUpPcbLib(const HostRef<host::IPCB_Library>& ALibrary) {
    EnableLibraryMechanicalLayers(ALibrary, eV6_Mechanical13, eV6_Mechanical15, eV6_Mechanical13);
    if (HostRef<host::IPCB_Board> Board = ALibrary ? ALibrary->Board() : nullptr)
        Board->SetState_DisplayUnit(host::eMetric);
}

void TBatchManager::FinishPcbLib(const HostRef<host::IPCB_Library>& ALibrary) {
    SetUpPcbLib(ALibrary);
    HostRef<host::IPCB_Board> Board = ALibrary ? ALibrary->Board() : nullptr;
    if (!Board) return;
    HostRef<host::IPCB_LibComponent> Default = FindEmptyDefaultComponent(ALibrary);
    RemoveLibraryComponent(ALibrary, Default);
    Board->ViewManager_FullUpdate();
}

void TBatchManager::ReportGroupNotGenerated(const TPackageGroup& AGroup, int32_t AFirst,
                                            const std::string& AText, bool AsWarning) {
    for (int32_t J = AFirst; J < AGroup.PackageInfoCount(); ++J)
        if (const TPackageInfo* Info = AGroup.GetPackageInfo(J))
            ReportEntryNotGenerated(*Info, AText, AsWarning);
}

void TBatchManager::ReportEntryNotGenerated(const TPackageInfo& AInfo, const std::string& AText,
                                            bool AsWarning) {
    FMessageManager.Clear();
    AddMessage(FMessageManager, AsWarning ? eWarning : eError, AText, cMessageID_NotGenerated);
    ReportPackageInfoMessages(AInfo);
}

void TBatchManager::ReportLibraryMessage(const TPackageGroup& AGroup, const std::string& AText,
                                         bool AsWarning) {
    // Each file once, in the order of the group's rows.
    std::set<std::string> Seen;
    for (int32_t J = 0; J < AGroup.PackageInfoCount(); ++J)
        if (const TPackageInfo* Info = AGroup.GetPackageInfo(J);
            Info && Seen.insert(Info->SourceFileName()).second)
            ReportLibraryMessage(std::set<std::string>{Info->SourceFileName()}, AText, AsWarning);
}

void TBatchManager::ReportLibraryMessage(const std::set<std::string>& AFiles, const std::string& AText,
                                         bool AsWarning) {
    for (const std::string& File : AFiles) {
        FMessageManager.Clear();
        AddMessage(FMessageManager, AsWarning ? eWarning : eError, AText, cMessageID_NotGenerated);
        ReportPackageMessages(nullptr, File);
        TransferMessagesToReport(File, 0, "");
    }
}

// ---- Report ----

void TBatchManager::ReportPackageMessages(const TPackage* APackage, const std::string& AFileName) {
    if (FMessageManager.MessageItemCount() == 0) return;
    CountMessages(AFileName);
    if (APackage)
        TransferMessagesToReport(AFileName, APackage->PackageNumber(), PackageReportLabel(*APackage));
}

void TBatchManager::CountMessages(const std::string& AFileName) {
    FSummary.FatalErrorCount += FMessageManager.FatalErrorCount();
    FSummary.ErrorCount += FMessageManager.ErrorCount();
    FSummary.WarningCount += FMessageManager.WarningCount();
    FSummary.CommentCount += FMessageManager.MessageItemCount() - FMessageManager.FatalErrorCount() -
                             FMessageManager.ErrorCount() - FMessageManager.WarningCount();
    FBatchReport->AddInputFile(AFileName, FMessageManager.FatalErrorCount(), FMessageManager.ErrorCount(),
                               FMessageManager.WarningCount());
}

void TBatchManager::ReportPackageInfoMessages(const TPackageInfo& AInfo) {
    if (FMessageManager.MessageItemCount() == 0) return;
    CountMessages(AInfo.SourceFileName());
    if (const TPackage* Package = AInfo.Package())
        TransferMessagesToReport(AInfo.SourceFileName(), Package->PackageNumber(),
                                 PackageReportLabel(*Package));
    else
        TransferMessagesToReport(AInfo.SourceFileName(), AInfo.PackageNumber(), AInfo.ReportLabel());
}

void TBatchManager::TransferMessagesToReport(const std::string& AFileName, int32_t APackageNumber,
                                             const std::string& APackageName) {
    for (int32_t I = 0; I < FMessageManager.MessageItemCount(); ++I) {
        const TMessageItem* Item = FMessageManager.GetMessageItem(I);
        FBatchReport->AddPackageDetail(AFileName, APackageNumber, APackageName, Item->MessageStr(),
                                       DetailTypeOfMessage(Item->MessageType(), Item->MessageID()));
    }
    FMessageManager.Clear();
}

void TBatchManager::WriteReport() {
    if (!FReportEnabled) return;
    TSdkDate Date;
    TSdkTime Time;
    GetCurrentDateRecord(Date);
    GetCurrentTimeRecord(Time);
    // A report that cannot be written takes nothing of the run with it: the run's messages and
    // summary are said, then why.
    std::string Failure;
    try {
        FSummary.ReportFileName =
            FBatchReport->WriteToFile(BatchReportFileName(FOutputFolder, Date, Time), FOpenReport, Failure);
    } catch (const std::exception& E) {
        FSummary.ReportFileName.clear();
        Failure = std::string("The batch report could not be written: ") + E.what();
    }
    if (!Failure.empty()) FSummary.Failures.push_back(Failure);
}

TBatchRunSummary GeneratePcbLibsFromFiles(
    const std::vector<std::string>& ASelectedFiles, const std::string& AOutputFolder, bool AReportEnabled,
    bool AOpenReport, TNamingMethod ANamingMethod, TUpdateProgress AUpdateFileProgress,
    TUpdateProgress AUpdateOverallProgress, TProcessingFileMessage AProcessingFileMessage,
    TIsRunning AIsRunning, bool AConfirmPcbLibDeletion, bool AOpenGeneratedPcbLibs, bool AEnableSTEPModel,
    const std::string& AModelFolder) {
    if (ASelectedFiles.empty()) return {};
    if (HostRef<host::IClient> Client = HostClient()) Client->StartServer("PCB");
    const TRunSignals Signals;
    TBatchManager Manager(ASelectedFiles, AOutputFolder, AReportEnabled, AOpenReport, ANamingMethod,
                          std::move(AUpdateFileProgress), std::move(AUpdateOverallProgress),
                          std::move(AProcessingFileMessage), std::move(AIsRunning), AConfirmPcbLibDeletion,
                          AOpenGeneratedPcbLibs, AEnableSTEPModel, AModelFolder);
    Manager.GeneratePcbLibs_BuildPackageGroupList();
    Manager.GeneratePcbLibs_CreatePcbLibsFromPackageGroupList();
    Manager.WriteReport();
    return Manager.Summary();
}

}  // namespace tessaly
