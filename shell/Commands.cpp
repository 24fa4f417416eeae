#include "shell/Commands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "batch/BatchManager.h"
#include "batch/BatchSummary.h"
#include "batch/controllers/FootprintAndLibraryNaming_Types.h"
#include "batch/dialog/Form_Tessaly_Batch.h"
#include "core/base/NumberText.h"
#include "core/base/ParameterList.h"
#include "core/base/TextUtil.h"
#include "core/host/HostUtil.h"
#include "reports/GeneralReport.h"
#include "shell/WidgetApplication.h"
#include "shell/WizardCommand.h"
#include "ui/ServerDialog.h"

namespace tessaly {

namespace {

namespace fs = std::filesystem;

constexpr char cProductName[] = "Tessaly";

void AddToMessagesPanel(const std::string& AClass, const std::string& AText, int32_t AImageIndex) {
    host::HostRef<host::IZarnWorkSpace> Workspace = HostWorkspace();
    host::HostRef<host::IZarnMessagesManager> Messages =
        Workspace ? Workspace->DM_MessagesManager() : host::HostRef<host::IZarnMessagesManager>();
    if (!Messages) return;
    Messages->AddMessage(AClass, AText, cProductName, "", "", "", AImageIndex, false, "", "");
    Workspace->DM_ShowMessageView();
}

constexpr char cBatchNoDisplayMessage[] =
    "The batch dialog of \"BatchPCBLibCreate\" needs a display (DISPLAY or WAYLAND_DISPLAY); give the "
    "package list files with \"FileName\" to run without one.";

// Windows file patterns: "*" any run, "?" any one character, letter case ignored; "*.*" is every name.
bool MatchesPattern(std::string_view Name, std::string_view Pattern) {
    if (Pattern == "*.*") return true;
    size_t N = 0, P = 0, StarP = std::string_view::npos, StarN = 0;
    const auto Same = [](char A, char B) {
        return std::toupper(static_cast<unsigned char>(A)) == std::toupper(static_cast<unsigned char>(B));
    };
    while (N < Name.size()) {
        if (P < Pattern.size() && (Pattern[P] == '?' || (Pattern[P] != '*' && Same(Pattern[P], Name[N])))) {
            ++N;
            ++P;
        } else if (P < Pattern.size() && Pattern[P] == '*') {
            StarP = P++;
            StarN = N;
        } else if (StarP != std::string_view::npos) {
            P = StarP + 1;
            N = ++StarN;
        } else {
            return false;
        }
    }
    while (P < Pattern.size() && Pattern[P] == '*') ++P;
    return P == Pattern.size();
}

bool IsPackageListExtension(const fs::path& Name) {
    const std::string Extension = UpperCase(Name.extension().string());
    return Extension == ".CSV" || Extension == ".XLS";
}

constexpr int32_t cErrorImage = 74;
constexpr int32_t cWarningImage = 75;
constexpr int32_t cInformationImage = 76;
constexpr char cSummaryClass[] = "[Summary]";

void AddError(const std::string& AText) { AddToMessagesPanel("[Error]", AText, cErrorImage); }
void AddWarning(const std::string& AText) { AddToMessagesPanel("[Warning]", AText, cWarningImage); }

// The parameters the command reads, in the order it reads them.
constexpr std::string_view cBatchParameters[] = {
    "ConfirmPcbLibDeletion", "FootprintMode",        "ReportEnabled", "OpenReport",
    "NamingMethod",          "OpenGeneratedPcbLibs", "FileName",      "OutputFolder"};

template <class TItems, class TText>
std::string QuotedList(const TItems& Items, TText&& Text) {
    std::string List;
    for (const auto& Item : Items) List += (List.empty() ? "\"" : ", \"") + std::string(Text(Item)) + "\"";
    return List;
}

// A name the command does not read is most likely a misspelt one: say so, naming the ones it reads.
void WarnUnknownParameters(const TParameterList& Parameters) {
    for (int Index = 0; Index < Parameters.Count(); ++Index) {
        const std::string& Name = Parameters.Items(Index).Name();
        const bool Known = std::any_of(std::begin(cBatchParameters), std::end(cBatchParameters),
                                       [&](std::string_view Known) { return SameText(Known, Name); });
        if (!Known)
            AddWarning("Unknown parameter " + Quoted(Name) +
                       " of \"BatchPCBLibCreate\" ignored; the parameters are " +
                       QuotedList(cBatchParameters, [](std::string_view Item) { return Item; }));
    }
}

// Why FileName names no package list, for the error of a run that reads none.
std::string NoPackageListReason(const std::string& FileName) {
    std::string Path = FileName;
    std::replace(Path.begin(), Path.end(), '\\', '/');
    std::error_code Error;
    const bool Pattern = Path.find_first_of("*?") != std::string::npos;
    if (!Pattern && !Path.empty() && Path.back() != '/') {
        if (fs::is_directory(Path, Error))
            return "No package list file (.csv or .xls) found in the folder " + QuotedPath(FileName);
        if (!fs::exists(Path, Error))
            return "The package list file " + QuotedPath(FileName) + " does not exist";
        std::string Text =
            "The file " + QuotedPath(FileName) + " is not a package list: only .csv and .xls files are read";
        if (UpperCase(fs::path(Path).extension().string()) == ".XLSX")
            Text += " (save the workbook as .xls or .csv)";
        return Text;
    }
    const fs::path Folder = fs::path(Path).parent_path();
    if (!Folder.empty() && !fs::is_directory(Folder, Error))
        return "No package list file for " + QuotedPath(FileName) + ": the folder " +
               QuotedPath(Folder.string()) + " does not exist";
    return "No package list file (.csv or .xls) found for " + QuotedPath(FileName);
}

// Every message of the run on its own line of the Messages panel, with its file and package.
void ReportBatchMessages(const TBatchMessages& Messages) {
    WriteBatchMessageLines(Messages, [](const TBatchMessageLine& Line) {
        if (Line.Kind == eWarning)
            AddWarning(Line.Text);
        else if (Line.Kind == eComment)
            AddToMessagesPanel("[Information]", Line.Text, cInformationImage);
        else
            AddToMessagesPanel(Line.Kind == eFatalError ? "[Fatal Error]" : "[Error]", Line.Text,
                               cErrorImage);
    });
}

// The end of a run, from the command line or the dialog alike: its messages and summary in the
// Messages panel, then what failed late in it, and the command failed when the run did.
void FinishBatchRun(const TBatchRunSummary& Summary, bool ReportEnabled) {
    ReportBatchMessages(Summary.Messages);
    // The summary is a class of its own: a console shows it with the run's output, not among the
    // errors and warnings above it, whose kind its image repeats.
    const std::string SummaryText = BatchSummaryText(Summary, ReportEnabled);
    if (BatchRunFailed(Summary, ReportEnabled)) {
        AddToMessagesPanel(cSummaryClass, SummaryText, cErrorImage);
        // The last line says why the run failed.
        for (const std::string& Failure : Summary.Failures) AddError(Failure);
        throw std::runtime_error(Summary.Failures.empty() ? SummaryText : Summary.Failures.back());
    }
    AddToMessagesPanel(cSummaryClass, SummaryText,
                       Summary.WarningCount > 0 ? cWarningImage : cInformationImage);
}

}  // namespace

void ExecutePCBLibCreate(const host::HostRef<host::IServerDocumentView>& AContext, std::string& AParameters) {
    ExecutePCBLibCreateWizard(AContext, AParameters);
}

void ExecuteBatchPCBLibCreate(const host::HostRef<host::IServerDocumentView>&, std::string& AParameters) {
    RunBatchPCBLibCreate(AParameters);
}

void RunBatchPCBLibCreate(const std::string& AParameters) {
    TParameterList Parameters;
    Parameters.SetState(AParameters);
    WarnUnknownParameters(Parameters);

    // Read in this order; a value that names no mode or method gives the default.
    bool ConfirmPcbLibDeletion = false;
    Parameters.GetState_ParameterAsBoolean("ConfirmPcbLibDeletion", ConfirmPcbLibDeletion);
    std::string Text;
    TFootprintMode FootprintMode = eEndUserCode;
    if (Parameters.GetState_ParameterAsString("FootprintMode", Text)) {
        const std::optional<TFootprintMode> Mode = TextToFootprintMode(Text);
        FootprintMode = Mode.value_or(eEndUserCode);
        if (!Mode) {
            std::vector<TFootprintMode> Modes;
            for (size_t Index = 0; Index < cFootprintModeCount; ++Index)
                Modes.push_back(static_cast<TFootprintMode>(Index));
            AddWarning("Unknown \"FootprintMode\" " + Quoted(Text) + ": \"" +
                       std::string(FootprintModeToText(FootprintMode)) +
                       "\" is used; the footprint modes are " + QuotedList(Modes, FootprintModeToText));
        }
    }
    bool ReportEnabled = true;
    Parameters.GetState_ParameterAsBoolean("ReportEnabled", ReportEnabled);
    bool OpenReport = true;
    Parameters.GetState_ParameterAsBoolean("OpenReport", OpenReport);
    TNamingMethod NamingMethod = eNamingMethod_InputFile_FootprintName;
    if (Parameters.GetState_ParameterAsString("NamingMethod", Text)) {
        const std::optional<TNamingMethod> Method = TextToNamingMethod(Text);
        NamingMethod = Method.value_or(eNamingMethod_InputFile_FootprintName);
        if (!Method) {
            std::vector<TNamingMethod> Methods;
            for (size_t Index = 0; Index < cNamingMethodCount; ++Index)
                Methods.push_back(static_cast<TNamingMethod>(Index));
            AddWarning("Unknown \"NamingMethod\" " + Quoted(Text) + ": \"" +
                       std::string(NamingMethodToText(NamingMethod)) + "\" is used; the naming methods are " +
                       QuotedList(Methods, NamingMethodToText));
        }
    }
    bool OpenGeneratedPcbLibs = false;
    Parameters.GetState_ParameterAsBoolean("OpenGeneratedPcbLibs", OpenGeneratedPcbLibs);

    std::string FileName;
    const bool FileNameGiven = Parameters.GetState_ParameterAsString("FileName", FileName);
    if (!FileNameGiven && !IsTestMode()) {
        // The dialog takes only the footprint mode from here and collects the rest itself. With no
        // display it would wait for a user who cannot see it: refuse.
        if (!DisplayAvailable()) {
            AddToMessagesPanel("[Error]", cBatchNoDisplayMessage, 74);
            throw std::runtime_error(cBatchNoDisplayMessage);
        }
        TWidgetApplicationScope Application;
        // A run in the dialog ends as one from the command line does.
        if (const std::optional<TBatchDialogRun> Run = ShowBatchDialog(FootprintMode))
            FinishBatchRun(Run->Summary, Run->ReportEnabled);
        return;
    }

    std::string OutputFolder;
    Parameters.GetState_ParameterAsString("OutputFolder", OutputFolder);
    std::vector<std::string> Files;
    if (!CollectPackageListFiles(Files, FileName, OutputFolder)) {
        // An empty "FileName" runs nothing; one that names no list is a failed run.
        if (FileName.empty()) return;
        const std::string Reason = NoPackageListReason(FileName);
        AddError(Reason);
        throw std::runtime_error(Reason);
    }
    // Made before the run, so that a folder that cannot be made fails the run before anything is
    // read, and no library or report looks for a place of its own.
    if (!IsCurrentPcbLibMethod(NamingMethod) || ReportEnabled) {
        std::error_code Error;
        fs::create_directories(fs::path(OutputFolder), Error);
        if (!fs::is_directory(fs::path(OutputFolder))) {
            const std::string Reason = "The output folder " + QuotedPath(OutputFolder) +
                                       " could not be created" +
                                       (Error ? ": " + Error.message() : std::string());
            AddError(Reason);
            throw std::runtime_error(Reason);
        }
    }
    const TBatchRunSummary Summary = GeneratePcbLibsFromFiles(
        Files, OutputFolder, ReportEnabled, OpenReport, NamingMethod, nullptr, nullptr, nullptr, nullptr,
        ConfirmPcbLibDeletion, OpenGeneratedPcbLibs, false, "");
    FinishBatchRun(Summary, ReportEnabled);
}

bool CollectPackageListFiles(std::vector<std::string>& Files, const std::string& FileName,
                             std::string& OutputFolder) {
    if (FileName.empty()) return false;
    std::string Path = FileName;
    std::replace(Path.begin(), Path.end(), '\\', '/');
    // An existing folder named without its final separator is the folder, not a file in its parent.
    std::error_code FolderError;
    if (Path.back() != '/' && Path.find_first_of("*?") == std::string::npos &&
        fs::is_directory(Path, FolderError))
        Path += '/';
    const size_t Slash = Path.rfind('/');
    // A bare name is looked up in the current folder.
    const std::string Folder = Slash == std::string::npos ? std::string() : Path.substr(0, Slash + 1);
    std::string Pattern = Slash == std::string::npos ? Path : Path.substr(Slash + 1);
    if (Pattern.empty()) Pattern = "*.*";

    std::vector<std::string> Names;
    std::error_code Error;
    if (fs::is_regular_file(Path, Error)) {
        // The name of an existing file is that file alone, whatever others it matches as a pattern.
        if (IsPackageListExtension(Pattern)) Names.push_back(Pattern);
    } else {
        for (fs::directory_iterator It(Folder.empty() ? fs::path(".") : fs::path(Folder), Error), End;
             !Error && It != End; It.increment(Error)) {
            std::error_code TypeError;
            if (It->is_directory(TypeError)) continue;
            const std::string Name = It->path().filename().string();
            if (MatchesPattern(Name, Pattern) && IsPackageListExtension(Name)) Names.push_back(Name);
        }
    }
    if (Names.empty()) return false;
    std::sort(Names.begin(), Names.end());
    for (const std::string& Name : Names) Files.push_back(Folder + Name);
    if (OutputFolder.empty()) OutputFolder = Folder + "Output/";
    return true;
}

}  // namespace tessaly
