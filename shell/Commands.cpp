#include "shell/Commands.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "batch/BatchManager.h"
#include "batch/controllers/FootprintAndLibraryNaming_Types.h"
#include "batch/dialog/Form_Tessaly_Batch.h"
#include "core/base/NumberText.h"
#include "core/base/ParameterList.h"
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

std::string OutputSummary(const TBatchRunSummary& Summary, bool ReportEnabled) {
    std::string Text = "Batch: " + IntToStr(Summary.FootprintCount) + " footprint(s) written into " +
                       IntToStr(static_cast<int64_t>(Summary.PcbLibFiles.size())) + " PcbLib file(s)";
    Text += "; " + IntToStr(Summary.FatalErrorCount) + " fatal error(s), " + IntToStr(Summary.ErrorCount) +
            " error(s), " + IntToStr(Summary.WarningCount) + " warning(s)";
    if (!Summary.ReportFileName.empty())
        Text += "; report: " + Summary.ReportFileName;
    else if (ReportEnabled)
        Text += "; the report could not be written";
    return Text;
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

    // Read in this order; a value that names no mode or method gives the default.
    bool ConfirmPcbLibDeletion = false;
    Parameters.GetState_ParameterAsBoolean("ConfirmPcbLibDeletion", ConfirmPcbLibDeletion);
    std::string Text;
    TFootprintMode FootprintMode = eEndUserCode;
    if (Parameters.GetState_ParameterAsString("FootprintMode", Text))
        FootprintMode = TextToFootprintMode(Text).value_or(eEndUserCode);
    bool ReportEnabled = true;
    Parameters.GetState_ParameterAsBoolean("ReportEnabled", ReportEnabled);
    bool OpenReport = true;
    Parameters.GetState_ParameterAsBoolean("OpenReport", OpenReport);
    TNamingMethod NamingMethod = eNamingMethod_InputFile_FootprintName;
    if (Parameters.GetState_ParameterAsString("NamingMethod", Text))
        NamingMethod = TextToNamingMethod(Text).value_or(eNamingMethod_InputFile_FootprintName);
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
        ShowBatchDialog(FootprintMode);
        return;
    }

    std::string OutputFolder;
    Parameters.GetState_ParameterAsString("OutputFolder", OutputFolder);
    std::vector<std::string> Files;
    if (!CollectPackageListFiles(Files, FileName, OutputFolder)) {
        if (!FileName.empty())
            AddToMessagesPanel("[Warning]",
                               "No package list file (.csv or .xls) found for \"" + FileName + "\"", 75);
        return;
    }
    const TBatchRunSummary Summary = GeneratePcbLibsFromFiles(
        Files, OutputFolder, ReportEnabled, OpenReport, NamingMethod, nullptr, nullptr, nullptr, nullptr,
        ConfirmPcbLibDeletion, OpenGeneratedPcbLibs, false, "");
    const bool Failures =
        Summary.FatalErrorCount + Summary.ErrorCount > 0 || (ReportEnabled && Summary.ReportFileName.empty());
    AddToMessagesPanel(Failures ? "[Warning]" : "[Information]", OutputSummary(Summary, ReportEnabled),
                       Failures ? 75 : 76);
}

bool CollectPackageListFiles(std::vector<std::string>& Files, const std::string& FileName,
                             std::string& OutputFolder) {
    if (FileName.empty()) return false;
    std::string Path = FileName;
    std::replace(Path.begin(), Path.end(), '\\', '/');
    const size_t Slash = Path.rfind('/');
    // A bare name is looked up in the current folder.
    const std::string Folder = Slash == std::string::npos ? std::string() : Path.substr(0, Slash + 1);
    std::string Pattern = Slash == std::string::npos ? Path : Path.substr(Slash + 1);
    if (Pattern.empty()) Pattern = "*.*";

    std::vector<std::string> Names;
    std::error_code Error;
    for (fs::directory_iterator It(Folder.empty() ? fs::path(".") : fs::path(Folder), Error), End;
         !Error && It != End; It.increment(Error)) {
        std::error_code TypeError;
        if (It->is_directory(TypeError)) continue;
        const std::string Name = It->path().filename().string();
        if (MatchesPattern(Name, Pattern) && IsPackageListExtension(Name)) Names.push_back(Name);
    }
    if (Names.empty()) return false;
    std::sort(Names.begin(), Names.end());
    for (const std::string& Name : Names) Files.push_back(Folder + Name);
    if (OutputFolder.empty()) OutputFolder = Folder + "Output/";
    return true;
}

}  // namespace tessaly
