// The footprint wizard without its widgets: the families and the remembered last one, the page
// sequence with the chosen family's pages, the page changes with their validation, the
// destination choices with the duplicate-name checks, and Finish, which writes the footprint.
// The dialog only shows this state and forwards the user's actions; tests drive it directly.
//
// Messages go through the host's dialog service; the duplicate-footprint question and Finish's
// question about a footprint it will write with warnings are asked through hooks, so that the
// dialog can show its own forms and buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/FootprintGenerator_BaseTypes.h"

namespace tessaly {

inline constexpr const char* cWizardCaption = "Tessaly";

// The question Finish asks before it writes a footprint that will be warned for what was drawn,
// after the warnings, and its two answers; the first is the default.
inline constexpr const char* cWarnedFootprintQuestion =
    "Write the footprint as it is, or go back to the pages?";
inline constexpr const char* cWriteFootprintAnswer = "Write Footprint";
inline constexpr const char* cBackToPagesAnswer = "Back to Pages";

enum class TWizardPageKind { eStart, eFootprintType, eGenerator, eDestination, eFinish };

struct TWizardPage {
    TWizardPageKind Kind = TWizardPageKind::eStart;
    TFrame* Frame = nullptr;  // the generator's page; null for the fixed pages
    std::string Caption;
    std::string Instructions;
};

enum class TLibraryKind { eNewPcbLib, eExistingPcbLib, eCurrentPcbLib };

// What the destination page shows and what the user chose there.
struct TDestinationState {
    TLibraryKind Kind = TLibraryKind::eNewPcbLib;
    std::string ExistingPcbLib;
    bool ExistingEnabled = false;  // the edit and its browse button
    std::string NewPcbLib;
    bool NewEnabled = true;
    // NewPcbLib was filled in from the footprint name and not typed over since: it follows the name.
    bool NewPcbLibFollowsName = false;
    bool CurrentEnabled = false;
    std::string CurrentPcbLib;  // the current library's file name, shown when CurrentLabelVisible
    bool CurrentLabelVisible = false;

    bool Create3DModel = false;
    bool ExternalFile = false;  // else embedded
    int32_t Format = 0;         // 0 "STEP", 1 "Parasolid"
    std::string ModelFile;
    // ModelFile was filled in from the footprint name and not chosen since: it follows the name.
    bool ModelFileFollowsName = false;

    bool ModelPlacementEnabled() const { return Create3DModel; }
    bool ModelFileEnabled() const { return Create3DModel && ExternalFile; }
};

enum class TWizardResult { eRunning, eOK, eCancel };

class TWizardFlow {
public:
    // Asks whether to rename a footprint whose name the library holds already. Answers False for
    // Cancel; on OK with AllowRename, NewName is the name entered.
    using TFootprintExistsDialog =
        std::function<bool(const std::string& FootprintName, const std::string& LibraryName, bool AllowRename,
                           std::string& NewName)>;

    // Asks Question (the warnings, then cWarnedFootprintQuestion): True writes the footprint, False
    // goes back to the pages.
    using TWarnedFootprintDialog = std::function<bool(const std::string& Question)>;

    TWizardFlow(std::string ATargetFileName, bool AReplaceCurrentComponent, bool ANeedSave);
    // Frees the generators, which store their definitions.
    ~TWizardFlow();
    TWizardFlow(const TWizardFlow&) = delete;
    TWizardFlow& operator=(const TWizardFlow&) = delete;

    TFootprintExistsDialog ShowFootprintExistsDialog;  // without it Cancel, noted on the Messages panel
    // Without it the footprint is written, the question and that answer noted on the Messages panel.
    TWarnedFootprintDialog ShowWarnedFootprintDialog;
    std::function<void()> OnPagesChanged;  // the page sequence was rebuilt

    // ---- Families ----
    void AddGenerator(std::unique_ptr<TFootprintGenerator> Generator);
    const std::vector<std::unique_ptr<TFootprintGenerator>>& Generators() const { return FGenerators; }
    // Focuses the first family, or the one stored as the last used (names ignore letter case).
    void FocusStoredGenerator();
    // Stores the focused family's name as the last used; nothing when none is focused.
    void StoreLastGenerator();
    int32_t SelectedIndex() const { return FSelected; }
    void SetSelectedIndex(int32_t Index);  // -1 or out of range: none
    TFootprintGenerator* SelectedGenerator() const;
    // The text about the chosen family; empty without one.
    std::string SupportedPackagesText() const;
    // The preview check box: sets the generator's STEP body switch and redraws the shown page.
    void SetGenerateStepModel(bool Value);

    // ---- Pages ----
    const std::vector<TWizardPage>& Pages() const { return FPages; }
    int32_t PageCount() const { return static_cast<int32_t>(FPages.size()); }
    int32_t LastPage() const { return PageCount() - 1; }
    int32_t ActivePage() const { return FActivePage; }
    void SetActivePage(int32_t Index) { FActivePage = Index; }
    bool IsGeneratorPage(int32_t Index) const;
    int32_t DestinationPage() const;
    // Replaces the generator pages by those of the chosen family, after the family page, and makes
    // the family page active.
    void InsertGeneratorPages();

    // Before a page change: answers the page to show instead of NewPage (OldPage keeps it).
    int32_t PageChanging(int32_t OldPage, int32_t NewPage);
    // After a page change.
    void PageChanged(int32_t OldPage, int32_t NewPage);
    // Back and Next as the buttons make them: PageChanging, then the change and PageChanged when
    // the page differs. Answer whether the page changed.
    bool Next();
    bool Back();

    bool BackEnabled() const { return FActivePage > 0; }
    bool NextEnabled() const { return FActivePage < LastPage(); }
    bool FinishEnabled() const { return FActivePage > 1; }
    bool StepModelPreviewVisible() const { return IsGeneratorPage(FActivePage); }

    // ---- Destination ----
    const TDestinationState& Destination() const { return FDestination; }
    TDestinationState& Destination() { return FDestination; }
    // The library choices on entering the destination page: the defaults the first time, the
    // user's own choice and names on later entries.
    void InitializeDestinationPage();
    // The new library's name as the user typed it: it no longer follows the footprint name.
    void SetNewPcbLib(const std::string& Text);
    // The full path of the library file the footprint goes into, as the host opens it; empty while
    // none is named.
    std::string DestinationPath() const;
    void SelectLibraryKind(TLibraryKind Kind);
    void SetCreate3DModel(bool Value);
    void SetExternalModelFile(bool External);
    void SetModelFormat(int32_t Format);  // changes the model file's extension
    // From the save dialog: the model file no longer follows the footprint name.
    void SetModelFile(const std::string& FileName);
    const std::string& LastOpenedPath() const { return FLastOpenedPath; }

    // ---- Ending ----
    // Answers True when the wizard closes. Before the last page, the page shown is read and then
    // every family page after it is loaded and read in turn, as Next would: the footprint is the
    // one a walk through every page gives. A page that does not read becomes the active page, with
    // its warning. A footprint that cannot be written is reported and the wizard stays open. One
    // that will be written with warnings is asked about first: going back to the pages writes
    // nothing and leaves the wizard open where it was.
    bool Finish();
    void Cancel() { FResult = TWizardResult::eCancel; }
    TWizardResult Result() const { return FResult; }
    // A footprint went into a library during this run.
    bool FootprintWritten() const { return FFootprintWritten; }
    // After the modal run: with OK, the current library's untouched default component goes;
    // otherwise the library the wizard opened to check is closed.
    void EndRun();

private:
    // Loads and reads the family pages after the active one, in the order Next takes; false, with
    // the failing page active, when one does not read.
    bool ReadFollowingPages(TFootprintGenerator& Generator);
    void OpenLibraryDocument(const std::string& Path);
    void CloseLastOpenFile();
    bool ConfirmFootprintRenamedIfExists();
    void GenerateIntoDestination(TFootprintGenerator& Generator, std::string& LibraryPath);
    void ExportExternalModel(TFootprintGenerator& Generator, const std::string& LibraryPath);
    void ReportGeneratorStatistics(TFootprintGenerator& Generator);
    void RemoveDefaultComponent();
    bool AskFootprintExists(const std::string& FootprintName, const std::string& LibraryName,
                            bool AllowRename, std::string& NewName);
    // True to write the footprint with Warnings (a line each).
    bool AskWriteWarnedFootprint(const std::string& Warnings);
    // Says in a box, once a run, why the family of Generator starts from its start values, if it
    // does: the values an earlier run stored fail its checks.
    void TellStartValues(TFootprintGenerator& Generator);

    std::string FTargetFileName;
    bool FReplaceCurrentComponent;
    bool FNeedSave;
    std::string FLastOpenedPath;
    bool FDestinationEntered = false;  // the destination page's defaults were chosen

    std::vector<std::unique_ptr<TFootprintGenerator>> FGenerators;
    int32_t FSelected = -1;
    std::vector<TWizardPage> FPages;
    int32_t FActivePage = 0;
    TDestinationState FDestination;
    TWizardResult FResult = TWizardResult::eRunning;
    bool FFootprintWritten = false;
    std::vector<const TFootprintGenerator*> FStartValuesTold;  // by TellStartValues
};

// The question's first line when a library holds the footprint's name already; a name left empty
// is said to be missing.
std::string FootprintExistsText(const std::string& FootprintName);

// The library's footprint named Name, when the PCB server has a library loaded under Path.
bool FootprintExistsInLibrary(const std::string& Name, const std::string& Path);
// The file name of the PCB server's current library; Default without one.
std::string GetCurrentLibraryFileName(const std::string& Default = "");

}  // namespace tessaly
