// The batch dialog: the front of a batch run for users without a command line. It collects package
// list files (from the open-file dialog or dropped on it), each checked for a known package type
// as it is added; chooses where the footprints go, the output and STEP model folders and the report
// options; opens package list templates and help per family; and runs the batch with its progress
// bar, the name of the file in hand and a Stop button. Its choices are kept in the options store
// (section "Batch Data") from one showing to the next.
//
// A run is synchronous: Start runs GeneratePcbLibsFromFiles, and the dialog answers the user only
// through the run's callbacks, which process pending events. Every run ends with the dialog
// closing; a request to close during a run (Stop, Close, the window's close button, Escape) stops
// the run, and the dialog closes once the library in hand is saved and the report written, so it is
// never closed or freed while the run is still on the stack.
#pragma once

#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "batch/BatchManager.h"
#include "batch/controllers/FootprintAndLibraryNaming_Types.h"
#include "core/MessageManager.h"
#include "host/api/Pcb.h"
#include "ui/ServerDialog.h"

class QMenu;
class QUrl;

namespace tessaly {

class TForm_AddFileMessages;
class TTreeList;
class TTreeListColumn;
class TXPBitBtn;
class TXPCheckBox;
class TXPDirectoryEdit;
class TXPImageList;
class TXPLabel;
class TXPProgressBar;
class TXPRadioButton;
class TXPSplitButton;
struct TTreeListCellDraw;

// What the dialog asks of the desktop. The defaults work with and without a display (without one
// nothing blocks: a form takes its default answer, and what it would have shown goes to the
// Messages panel); tests replace them.
struct TBatchDialogServices {
    // The package list files the user chooses; empty when cancelled.
    std::function<QStringList(QWidget* Owner, const QString& Title, const QString& Filter)> ChooseFiles;
    // Shows one of the dialog's small forms modally and answers its modal result.
    std::function<TModalResult(TServerDialog& Form)> ShowModalForm;
    // Opens a file or a page with the desktop's handler; false when nothing took it.
    std::function<bool(const QUrl& Url)> OpenUrl;
};
TBatchDialogServices& BatchDialogServices();
// Puts the defaults back.
void ResetBatchDialogServices();

// A run the dialog made: what the run did, and whether it was to write a report.
struct TBatchDialogRun {
    TBatchRunSummary Summary;
    bool ReportEnabled = true;
};

class TForm_TessalyBatch : public TServerDialog {
public:
    // Starts the host's PCB server, builds the controls and loads the stored choices; the footprint
    // mode starts as eManufPkgCode until the command sets the one it was given.
    explicit TForm_TessalyBatch(QWidget* Owner = nullptr);
    // Stores the choices.
    ~TForm_TessalyBatch() override;

    TFootprintMode FootprintMode() const { return FFootprintMode; }
    // Captions the two own-files choices after the mode; a value out of range changes only the mode.
    void SetFootprintMode(TFootprintMode Value);
    bool ReportEnabled() const { return FReportEnabled; }
    void SetReportEnabled(bool Value);
    bool OpenGeneratedPcbLibs() const { return FOpenGeneratedPcbLibs; }
    void SetOpenGeneratedPcbLibs(bool Value);
    // A run is going and has not been asked to stop.
    bool IsRunning() const { return FIsRunning; }
    // GeneratePcbLibsFromFiles is on the stack (also while a stopped run finishes).
    bool RunInProgress() const { return FRunActive; }
    // The method of the checked choice under the footprint mode; eNamingMethod_InputFile_FootprintName
    // when none matches.
    TNamingMethod GetNamingMethod() const;

    // The files of the list, in the order added.
    const std::vector<std::string>& SelectedFiles() const { return FSelectedFiles; }
    const std::string& OutputFolder() const { return FOutputFolder; }
    const std::string& ModelFolder() const { return FModelFolder; }

    // Adds one package list file: a file already in the list, or one whose package type cannot be
    // read or has no generator, is not added, and its messages become rows of the add-file messages
    // form. True when the file joined the list.
    bool AddPackageListFile(const std::string& AFileName);
    // Adds files as the open-file dialog (in order) or a drop (last to first) hands them over: the
    // messages form is cleared before and shown after when it holds a row.
    void AddPackageListFiles(const QStringList& AFileNames, bool LastFirst = false);
    // Removes the selected rows from the list.
    void RemoveSelectedFiles();
    // Opens template 0..33 from the "Templates" folder beside the plug-in, or says it is missing.
    void OpenTemplate(int Index);
    // Opens the batch reference page at topic 0..27.
    void OpenHelpTopic(int Index);

    TForm_AddFileMessages* AddFileMessagesForm() const { return FForm_AddFileMessages.get(); }

    // The last run's outcome, once it has returned; nothing before a run.
    const std::optional<TBatchDialogRun>& LastRun() const { return FLastRun; }
    // Why the last run could not go on (what it threw), or empty.
    const std::string& LastRunFailure() const { return FLastRunFailure; }

    // The controls, named as the user sees them.
    TTreeList* FileList() const { return TreeList_PackageDataFiles; }
    TXPBitBtn* AddFilesButton() const { return Button_AddFiles; }
    TXPBitBtn* RemoveFilesButton() const { return Button_RemoveFiles; }
    TXPBitBtn* StartStopButton() const { return Button_StartStop; }
    TXPBitBtn* CloseButton() const { return Button_Close; }
    TXPSplitButton* OpenTemplateButton() const { return Button_OpenTemplate; }
    TXPSplitButton* HelpOnButton() const { return Button_HelpOn; }
    QMenu* OpenTemplateMenu() const { return PopupMenu_OpenTemplate; }
    QMenu* HelpOnMenu() const { return PopupMenu_HelpOn; }
    TXPDirectoryEdit* OutputFolderEdit() const { return DirectoryEdit_OutputFolder; }
    TXPDirectoryEdit* ModelFolderEdit() const { return DirectoryEdit_ModelFolder; }
    TXPCheckBox* GenerateSTEPModelCheckBox() const { return CheckBox_GenerateSTEPModel; }
    TXPRadioButton* CurrentPcbLibChoice() const { return RadioButton_GenerateFootprintsInCurrentPcbLib; }
    TXPRadioButton* PcbLibPerInputFileChoice() const { return RadioButton_PcbLibPerInputFile; }
    TXPRadioButton* PcbLibPerPackageChoice() const { return RadioButton_PcbLibPerPackage; }
    TXPCheckBox* ReportEnabledCheckBox() const { return CheckBox_ReportEnabled; }
    TXPCheckBox* OpenReportCheckBox() const { return CheckBox_OpenReport; }
    TXPCheckBox* OpenGeneratedPcbLibsCheckBox() const { return CheckBox_OpenGeneratedPcbLibs; }
    TXPProgressBar* FileProgressBar() const { return ProgressBar_FileProgress; }
    TXPProgressBar* OverallProgressBar() const { return ProgressBar_OverallProgress; }
    TXPLabel* CurrentFileLabel() const { return Label_CurrentFile; }

    void SetModalResult(TModalResult Value) override;

protected:
    void done(int Result) override;
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;

private:
    void BuildControls();
    void LayoutControls();
    void LoadSettings();
    void SaveSettings();
    void UpdateControls();
    bool CheckPackageListFile(const std::string& AFileName, std::string& APackageType);
    void CollectAddFileMessages(const std::string& AFileName);
    void ShowAddFileMessages();
    void RefreshFileNames();
    QString ShortenedPath(const std::string& APath, int Width) const;

    // Event handlers.
    void btnBrowseClick();
    void Button_StartStopClick();
    void Button_CloseClick();
    void Button_OpenTemplateClick();
    void Button_HelpOnClick();
    void RadioButton_PcbLibPerInputFileClick();
    void CheckBox_ReportEnabledClick();
    void CheckBox_GenerateSTEPModelClick();
    void CheckBox_OpenGeneratedPcbLibsClick();
    void TreeList_PackageDataFilesCustomDrawCell(TTreeListCellDraw& Cell);

    // The run's callbacks.
    void UpdateFileProgress(int32_t AProgress);
    void UpdateOverallProgress(int32_t AProgress);
    void ShowProcessingFile(const std::string& AFileName);
    bool GetIsRunning() const { return FIsRunning; }
    // A stop asked for while the run is going: the run ends at its next check, then the dialog closes.
    void RequestStop();
    void CloseNow();
    // Whether a run can start with the checked choice: a run into the current PcbLib needs one
    // open in the host, which is said before anything starts.
    bool CanStartRun();
    // The run's summary, its errors and warnings and where its report is, in a box of its own.
    void ShowRunSummary(const TBatchDialogRun& ARun);

    bool FIsRunning = false;
    bool FRunActive = false;
    int FStartStopTag = 0;  // 0: "Start", 1: "Stop"
    std::vector<std::string> FSelectedFiles;
    std::string FOutputFolder;
    std::string FModelFolder;
    bool FReportEnabled = true;
    bool FOpenGeneratedPcbLibs = false;
    host::HostRef<host::IPCB_Library> FCurrentPcbLib;
    TFootprintMode FFootprintMode = eEndUserCode;
    std::optional<TBatchDialogRun> FLastRun;
    std::string FLastRunFailure;
    TMessageManager FMessageManager;
    std::unique_ptr<TForm_AddFileMessages> FForm_AddFileMessages;
    std::unique_ptr<TXPImageList> ImageList_FileType;

    TXPLabel* Label_PackageFileName;
    TTreeList* TreeList_PackageDataFiles;
    TTreeListColumn* Column_PackageType;
    TTreeListColumn* Column_FileName;
    TXPSplitButton* Button_OpenTemplate;
    TXPSplitButton* Button_HelpOn;
    QMenu* PopupMenu_OpenTemplate;
    QMenu* PopupMenu_HelpOn;
    TXPBitBtn* Button_AddFiles;
    TXPBitBtn* Button_RemoveFiles;
    TXPLabel* Label_OutputFolder;
    TXPDirectoryEdit* DirectoryEdit_OutputFolder;
    TXPCheckBox* CheckBox_GenerateSTEPModel;
    TXPLabel* Label_ModelFolder;
    TXPDirectoryEdit* DirectoryEdit_ModelFolder;
    TXPRadioButton* RadioButton_GenerateFootprintsInCurrentPcbLib;
    TXPRadioButton* RadioButton_PcbLibPerInputFile;
    TXPRadioButton* RadioButton_PcbLibPerPackage;
    TXPCheckBox* CheckBox_ReportEnabled;
    TXPCheckBox* CheckBox_OpenReport;
    TXPCheckBox* CheckBox_OpenGeneratedPcbLibs;
    TXPProgressBar* ProgressBar_OverallProgress;
    TXPProgressBar* ProgressBar_FileProgress;
    TXPLabel* Label1;
    TXPLabel* Label_CurrentFile;
    TXPBitBtn* Button_StartStop;
    TXPBitBtn* Button_Close;
};

// Shows the batch dialog modally with the footprint mode the command was given, and frees it once
// it has closed. Answers the run the user started, or nothing when the dialog was closed without
// one; a run that could not go on (an exception out of it) is thrown again once the dialog is gone.
// Needs a widget application.
std::optional<TBatchDialogRun> ShowBatchDialog(TFootprintMode AFootprintMode);

}  // namespace tessaly
