/*
 * Runs the batch dialog. The user adds package list files, picks the output and STEP model folders
 * and a library naming method, then Start runs GeneratePcbLibsFromFiles. Each file is checked as
 * it is added: there must be a reader for its extension, a package type in it and a controller for
 * that type; problems go to the add-file messages form. The run executes synchronously inside the
 * Start click. Its progress callbacks pump events, so Stop, Close and closing the window only call
 * RequestStop, which the run sees through GetIsRunning; the dialog then shows a summary and
 * closes. Choosing files, modal forms and opening URLs go through the replaceable
 * BatchDialogServices, whose defaults fall back to message dialogs when no display exists.
 */
#include "batch/dialog/Form_Tessaly_Batch.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QResizeEvent>
#include <QUrl>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "batch/BatchManager.h"
#include "batch/BatchSummary.h"
#include "batch/PackageListFileFactory.h"
#include "batch/controllers/GeneratorControllerFactory.h"
#include "batch/dialog/BatchDialogTables.h"
#include "batch/dialog/Form_AddFile_Messages.h"
#include "batch/dialog/Form_HelpOn.h"
#include "batch/dialog/Form_OpenTemplate.h"
#include "core/Coordinates.h"
#include "core/Rt_TessalyUtil.h"
#include "core/RunModeler.h"
#include "core/base/NumberText.h"
#include "core/host/HostUtil.h"
#include "host/files/FileSystem.h"
#include "ui/TreeList.h"
#include "ui/WinXPButtons.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPExtEdits.h"
#include "ui/XPImages.h"
#include "ui/XPLabels.h"
#include "ui/XPProgress.h"
#include "ui/XPSplitButton.h"

namespace tessaly {

namespace {

namespace fs = std::filesystem;

constexpr char cCaptionOpenPackageFiles[] = "Tessaly - Open Package Data Files";
constexpr char cCaptionBatchMode[] = "Tessaly Batch Mode";
constexpr char cPackageFilesFilter[] = "Package Data Files (*.csv *.CSV *.xls *.XLS)";
constexpr char cAlreadyAdded[] = "Fatal Error: This file has already been added";
constexpr char cSettingsStorage[] = "Tessaly";
constexpr char cSettingsSection[] = "Batch Data";
constexpr TColor cSelectedCellColor = 0x6A240A;  // red 10, green 36, blue 106

constexpr char cInstructions[] =
    "IPC\u00AE compliant Footprints can be created in bulk by providing package data in spreadsheets or "
    "comma separated files. Each file should contain data related to a particular package type.\n"
    "Templates for package type files can be found in the Templates folder in your installation "
    "directory. The 'Data' page of each template should contain the package data. The 'Legend' page "
    "of each template contains the explanation of the used field names.\n"
    "Use the 'Open Template...' button to open a template for a particular package. Use the 'Help "
    "On...' button to access help about a particular package.\n"
    "\n"
    "Add the files to be processed in the list below  and press the start button in order to create "
    "footprints.";

// The length is passed explicitly, so a string_view that is not null-terminated converts
// correctly.
QString Q(std::string_view Text) {
    return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
}

// The folder part of a path, with its separator; empty for a bare name.
std::string FolderPart(const std::string& Path) {
    // Both separators are searched for. Example: "lists/soic.csv" gives "lists/" and "soic.csv"
    // gives "".
    const size_t Separator = Path.find_last_of("/\\");
    return Separator == std::string::npos ? std::string() : Path.substr(0, Separator + 1);
}

// Two names of one file: compared after resolving "." and "..", links and the current folder.
// Letter case counts, as it does in the file system.
std::string FileKey(const std::string& Path) {
    std::error_code Error;
    // weakly_canonical resolves the existing part of the path and keeps the rest, so a file that
    // has gone still gets a key. On an error the path as given is the key, and two spellings of
    // one file may then not match.
    const fs::path Resolved = fs::weakly_canonical(fs::absolute(fs::path(Path), Error), Error);
    return Error ? Path : Resolved.string();
}

// A file-type picture of the list: a sheet with a coloured band and the type's letter.
QImage FileTypePicture(QColor Color, const char* Letter) {
    // On a 16×16 transparent image: a white sheet outlined in grey at x 2 to 13, a coloured band
    // over rows 5 to 12 reaching the left edge, and the letter in bold white 8-pixel text centred
    // on the band.
    QImage Image(16, 16, QImage::Format_ARGB32_Premultiplied);
    Image.fill(Qt::transparent);
    QPainter P(&Image);
    P.setPen(QColor(0x80, 0x80, 0x80));
    P.setBrush(Qt::white);
    P.drawRect(2, 0, 11, 15);
    P.fillRect(QRect(0, 5, 12, 8), Color);
    QFont Font = P.font();
    Font.setPixelSize(8);
    Font.setBold(true);
    P.setFont(Font);
    P.setPen(Qt::white);
    P.drawText(QRect(0, 5, 12, 8), Qt::AlignCenter, QString::fromLatin1(Letter));
    return Image;
}

// Runs an event handler. A failing host call ends the handler with an error box, as the
// application would report it, instead of unwinding through the event loop.
template <class F>
void Guarded(F&& Handler) {
    // Only std::exception is turned into an error box; anything else still propagates.
    try {
        Handler();
    } catch (const std::exception& Error) {
        ErrorDialog(Error.what());
    }
}

// Without a display nothing can be chosen: the user is told so, and the empty list makes the
// caller add nothing.
QStringList DefaultChooseFiles(QWidget* Owner, const QString& Title, const QString& Filter) {
    if (!DisplayAvailable()) {
        InformationDialog("No display to choose package list files on: none added", Title.toStdString());
        return {};
    }
    return QFileDialog::getOpenFileNames(Owner, Title, QString(), Filter);
}

TModalResult DefaultShowModalForm(TServerDialog& Form) {
    if (DisplayAvailable()) return Form.ShowModal();
    // Nobody can answer: the form's default answer, with what it shows, to the Messages panel.
    const std::string Caption = Form.windowTitle().toStdString();
    // Only the two form kinds this dialog shows have a fallback; any other form answers mrCancel.
    if (auto* Messages = dynamic_cast<TForm_AddFileMessages*>(&Form)) {
        InformationDialog(Messages->MessagesText(), Caption);
        return mrCancel;
    }
    // The chooser is confirmed with its preselected text, the first item, so OK makes the caller
    // read index 0 from GetState.
    if (auto* Chooser = dynamic_cast<TTemplateTypeForm*>(&Form)) {
        const host::TDialogButton Answer = ShowMessageDialog(
            Caption, "Template Type: " + Chooser->Combo()->GetText().toStdString(),
            host::TDialogType::eConfirmation, host::eButtonOK | host::eButtonCancel, host::eButtonOK);
        return Answer == host::eButtonOK ? mrOk : mrCancel;
    }
    return mrCancel;
}

// Messages name local files by path and other URLs by their text. The answer is false when there
// is no display or no application took the URL.
bool DefaultOpenUrl(const QUrl& Url) {
    const std::string Name =
        Url.isLocalFile() ? Url.toLocalFile().toStdString() : Url.toString().toStdString();
    if (!DisplayAvailable()) {
        InformationDialog("No display to open \"" + Name + "\" on", cCaptionBatchMode);
        return false;
    }
    if (QDesktopServices::openUrl(Url)) return true;
    InformationDialog("No application opened \"" + Name + "\"", cCaptionBatchMode);
    return false;
}

}  // namespace

// A function-local static, made on first use. Its members can be replaced through the returned
// reference; ResetBatchDialogServices puts the defaults back.
TBatchDialogServices& BatchDialogServices() {
    static TBatchDialogServices Services{DefaultChooseFiles, DefaultShowModalForm, DefaultOpenUrl};
    return Services;
}

void ResetBatchDialogServices() {
    BatchDialogServices() = TBatchDialogServices{DefaultChooseFiles, DefaultShowModalForm, DefaultOpenUrl};
}

// ---- Creation and destruction ----

TForm_TessalyBatch::TForm_TessalyBatch(QWidget* Owner) : TServerDialog(Owner, true) {
    // The PCB server is started before LoadSettings asks it for the current library.
    if (host::HostRef<host::IClient> Client = HostClient()) Client->StartServer("PCB");
    setWindowTitle("Tessaly Batch generator");
    resize(796, 642);
    setMinimumSize(644, 600);
    setAcceptDrops(true);
    // Made before the controls, so the add handlers always have a form to collect messages in.
    FForm_AddFileMessages = std::make_unique<TForm_AddFileMessages>(this);
    BuildControls();
    // Gives the two library radio buttons the captions of the manufacturer package code mode;
    // ShowBatchDialog sets its own mode afterwards.
    SetFootprintMode(eManufPkgCode);

    // Each menu entry captures its index by value. The drop-down entries open a template or topic
    // directly, while the buttons themselves show the chooser form first.
    for (size_t I = 0; I < PackageListTemplates.size(); ++I)
        QObject::connect(PopupMenu_OpenTemplate->addAction(Q(PackageListTemplates[I].Caption)),
                         &QAction::triggered, this,
                         [this, I] { Guarded([&] { OpenTemplate(static_cast<int>(I)); }); });
    for (size_t I = 0; I < HelpTopics.size(); ++I)
        QObject::connect(PopupMenu_HelpOn->addAction(Q(HelpTopics[I])), &QAction::triggered, this,
                         [this, I] { Guarded([&] { OpenHelpTopic(static_cast<int>(I)); }); });

    // UpdateControls first sets the enabled states for an empty, idle list. LoadSettings then
    // fills and adjusts the controls from the options store. LayoutControls comes last, once the
    // captions that decide the text height are in place.
    UpdateControls();
    LoadSettings();
    LayoutControls();
}

TForm_TessalyBatch::~TForm_TessalyBatch() {
    try {
        // Saves the controls as they stand when the dialog goes, run or no run.
        SaveSettings();
    } catch (...) {
        // A failing options store must not keep the dialog from going.
    }
    setAcceptDrops(false);
    TreeList_PackageDataFiles->SetImages(nullptr);  // the pictures go before the list
}

void TForm_TessalyBatch::BuildControls() {
    TFormLoadScope Scope;
    Label_PackageFileName = new TXPLabel(this);
    Label_PackageFileName->SetAutoSize(false);
    Label_PackageFileName->SetWordWrap(true);
    Label_PackageFileName->SetCaption(QString::fromUtf8(cInstructions));

    Button_OpenTemplate = new TXPSplitButton(this);
    Button_OpenTemplate->SetCaption("Open Template...");
    PopupMenu_OpenTemplate = new QMenu(this);
    Button_OpenTemplate->SetDropDownMenu(PopupMenu_OpenTemplate);
    Button_HelpOn = new TXPSplitButton(this);
    Button_HelpOn->SetCaption("Help On...");
    PopupMenu_HelpOn = new QMenu(this);
    Button_HelpOn->SetDropDownMenu(PopupMenu_HelpOn);
    Button_AddFiles = new TXPBitBtn(this);
    Button_AddFiles->SetCaption("Add Files");
    Button_RemoveFiles = new TXPBitBtn(this);
    Button_RemoveFiles->SetCaption("Remove Files");

    // Index 0 is the workbook picture and 1 the comma-separated one; AddPackageListFile picks by
    // these indices.
    ImageList_FileType = std::make_unique<TXPImageList>(16, 16);
    ImageList_FileType->Add(FileTypePicture(QColor(0x21, 0x73, 0x46), "X"));  // workbook
    ImageList_FileType->Add(FileTypePicture(QColor(0x55, 0x6b, 0x8d), "C"));  // comma-separated
    TreeList_PackageDataFiles = new TTreeList(this);
    TreeList_PackageDataFiles->SetOptions(aoColumnSizing | aoMultiSelect | aoRowSelect);
    TreeList_PackageDataFiles->SetReadOnly(true);
    TreeList_PackageDataFiles->SetShowRoot(false);
    TreeList_PackageDataFiles->SetShowLines(false);
    TreeList_PackageDataFiles->SetImages(ImageList_FileType.get());
    // Room for the longest package type ("SOT143_343") beside its picture.
    Column_PackageType = TreeList_PackageDataFiles->CreateColumn(
        "Package Type", QFontMetrics(font()).horizontalAdvance("SOT143_343") + 40);
    // Only a starting width: LayoutControls gives this column whatever room the list has left.
    Column_FileName = TreeList_PackageDataFiles->CreateColumn("File Name", 466);

    Label_OutputFolder = new TXPLabel(this);
    Label_OutputFolder->SetCaption("Output Folder");
    DirectoryEdit_OutputFolder = new TXPDirectoryEdit(this);
    CheckBox_GenerateSTEPModel = new TXPCheckBox(this);
    CheckBox_GenerateSTEPModel->SetCaption("Produce STEP model");
    Label_ModelFolder = new TXPLabel(this);
    Label_ModelFolder->SetCaption("Model Folder");
    DirectoryEdit_ModelFolder = new TXPDirectoryEdit(this);
    // Enabled only while "Produce STEP model" is checked, as UpdateControls and the check box's
    // handler keep it.
    DirectoryEdit_ModelFolder->setEnabled(false);

    RadioButton_GenerateFootprintsInCurrentPcbLib = new TXPRadioButton(this);
    RadioButton_GenerateFootprintsInCurrentPcbLib->SetCaption(
        "Generate all footprints in current PcbLib file");
    RadioButton_PcbLibPerInputFile = new TXPRadioButton(this);
    // Per-input-file is the built-in choice; LoadSettings may replace it with the stored one.
    RadioButton_PcbLibPerInputFile->SetChecked(true);
    RadioButton_PcbLibPerPackage = new TXPRadioButton(this);
    CheckBox_ReportEnabled = new TXPCheckBox(this);
    CheckBox_ReportEnabled->SetCaption("Generate report on completion");
    CheckBox_ReportEnabled->SetChecked(true);
    CheckBox_OpenReport = new TXPCheckBox(this);
    CheckBox_OpenReport->SetCaption("Open generated report");
    CheckBox_OpenReport->SetChecked(true);
    CheckBox_OpenGeneratedPcbLibs = new TXPCheckBox(this);
    CheckBox_OpenGeneratedPcbLibs->SetCaption("Open generated PcbLib files on completion");

    Label1 = new TXPLabel(this);
    Label1->SetCaption("Processing");
    Label_CurrentFile = new TXPLabel(this);
    Label_CurrentFile->SetAutoSize(false);
    Label_CurrentFile->SetCaption("");
    ProgressBar_OverallProgress = new TXPProgressBar(this);
    // The overall bar is hidden and laid exactly over the file bar, so only the file bar shows,
    // though both are updated.
    ProgressBar_OverallProgress->setVisible(false);
    ProgressBar_FileProgress = new TXPProgressBar(this);
    Button_StartStop = new TXPBitBtn(this);
    Button_StartStop->SetCaption("Start");
    Button_StartStop->SetDefault(true);
    Button_Close = new TXPBitBtn(this);
    Button_Close->SetCaption("Close");
    Button_Close->SetCancel(true);
    Button_Close->SetModalResult(mrCancel);

    // Handlers.
    const auto Handler = [this](void (TForm_TessalyBatch::*Method)()) {
        // Every button handler runs through Guarded, so an exception from a click ends in an error
        // box instead of leaving the event loop.
        return [this, Method](QObject*) { Guarded([&] { (this->*Method)(); }); };
    };
    Button_AddFiles->OnClick = Handler(&TForm_TessalyBatch::btnBrowseClick);
    Button_RemoveFiles->OnClick = Handler(&TForm_TessalyBatch::RemoveSelectedFiles);
    Button_StartStop->OnClick = Handler(&TForm_TessalyBatch::Button_StartStopClick);
    Button_Close->OnClick = Handler(&TForm_TessalyBatch::Button_CloseClick);
    Button_OpenTemplate->OnClick = Handler(&TForm_TessalyBatch::Button_OpenTemplateClick);
    Button_HelpOn->OnClick = Handler(&TForm_TessalyBatch::Button_HelpOnClick);
    // All three radio buttons share one handler, which reads whichever is checked.
    for (TXPRadioButton* Choice : {RadioButton_GenerateFootprintsInCurrentPcbLib,
                                   RadioButton_PcbLibPerInputFile, RadioButton_PcbLibPerPackage})
        Choice->OnClick = Handler(&TForm_TessalyBatch::RadioButton_PcbLibPerInputFileClick);
    CheckBox_ReportEnabled->OnClick = Handler(&TForm_TessalyBatch::CheckBox_ReportEnabledClick);
    CheckBox_GenerateSTEPModel->OnClick = Handler(&TForm_TessalyBatch::CheckBox_GenerateSTEPModelClick);
    CheckBox_OpenGeneratedPcbLibs->OnClick = Handler(&TForm_TessalyBatch::CheckBox_OpenGeneratedPcbLibsClick);
    // The run reads FOutputFolder and FModelFolder, so both follow their edits' text on every
    // change.
    DirectoryEdit_OutputFolder->OnChange = [this](QObject*) {
        FOutputFolder = DirectoryEdit_OutputFolder->GetText().toStdString();
    };
    DirectoryEdit_ModelFolder->OnChange = [this](QObject*) {
        FModelFolder = DirectoryEdit_ModelFolder->GetText().toStdString();
    };
    TreeList_PackageDataFiles->OnCustomDrawCell = [this](QObject*, TTreeListCellDraw& Cell) {
        TreeList_PackageDataFilesCustomDrawCell(Cell);
    };
    // Names are shortened to the column's width, so a resized column has them shortened again.
    TreeList_PackageDataFiles->OnChangedColumnsWidth = [this](QObject*) { RefreshFileNames(); };
}

// ---- Layout ----

void TForm_TessalyBatch::LayoutControls() {
    // Placed by hand from both ends: the instructions and button row from the top, the run
    // controls upward from the bottom, and the file list takes what is left between them.
    const int W = width(), H = height();
    const int M = 8;              // margin
    const int Row = 22;           // an edit's height
    const int Line = 20;          // a check box's or radio button's height
    const int ButtonHeight = 25;  // a push button's height
    const int Inner = W - 2 * M;

    const QFontMetrics Metrics(Label_PackageFileName->font());
    // The instructions' height is measured word-wrapped at the full inner width, plus 4 pixels, so
    // a narrower dialog gets a taller label.
    const int TextHeight =
        Metrics.boundingRect(QRect(0, 0, Inner, 10000), Qt::TextWordWrap, Label_PackageFileName->GetCaption())
            .height() +
        4;
    Label_PackageFileName->setGeometry(M, M, Inner, TextHeight);
    int Y = M + TextHeight + M;

    Button_OpenTemplate->setGeometry(M, Y, 130, ButtonHeight);
    Button_HelpOn->setGeometry(M + 138, Y, 130, ButtonHeight);
    Button_RemoveFiles->setGeometry(W - M - 100, Y, 100, ButtonHeight);
    Button_AddFiles->setGeometry(W - M - 208, Y, 100, ButtonHeight);
    const int ListTop = Y + ButtonHeight + M;

    // From the bottom up.
    Y = H - M - ButtonHeight;
    Button_Close->setGeometry(W - M - 90, Y, 90, ButtonHeight);
    Button_StartStop->setGeometry(W - M - 188, Y, 90, ButtonHeight);
    // Each step up places the next row plus its gap. Example: at a height of 642 the buttons sit
    // at 609, the progress bars at 583 and the "Processing" line at 561.
    Y -= M + 18;
    ProgressBar_FileProgress->setGeometry(M, Y, Inner, 18);
    ProgressBar_OverallProgress->setGeometry(M, Y, Inner, 18);
    Y -= 4 + 18;
    Label1->setGeometry(M, Y, 70, 18);
    Label_CurrentFile->setGeometry(M + 74, Y, Inner - 74, 18);
    Y -= M + 3 * Line;
    CheckBox_ReportEnabled->setGeometry(M, Y, Inner / 2, Line);
    CheckBox_OpenReport->setGeometry(M + 20, Y + Line, Inner / 2 - 20, Line);
    CheckBox_OpenGeneratedPcbLibs->setGeometry(M, Y + 2 * Line, Inner / 2, Line);
    Y -= 4 + 3 * Line;
    RadioButton_GenerateFootprintsInCurrentPcbLib->setGeometry(M, Y, Inner, Line);
    RadioButton_PcbLibPerInputFile->setGeometry(M, Y + Line, Inner, Line);
    RadioButton_PcbLibPerPackage->setGeometry(M, Y + 2 * Line, Inner, Line);
    const int LabelWidth = 110;
    Y -= M + Row;
    Label_ModelFolder->setGeometry(M + 20, Y + 3, LabelWidth - 20, 18);
    DirectoryEdit_ModelFolder->setGeometry(M + LabelWidth, Y, Inner - LabelWidth, Row);
    Y -= 2 + Line;
    CheckBox_GenerateSTEPModel->setGeometry(M, Y, Inner / 2, Line);
    Y -= 4 + Row;
    Label_OutputFolder->setGeometry(M, Y + 3, LabelWidth, 18);
    DirectoryEdit_OutputFolder->setGeometry(M + LabelWidth, Y, Inner - LabelWidth, Row);

    // The list keeps at least 40 pixels of height even when the dialog is too short for
    // everything.
    TreeList_PackageDataFiles->setGeometry(M, ListTop, Inner, std::max(40, Y - M - ListTop));
    // Example: with an inner width of 780 and a package type column of 110, the file name column
    // gets 780 − 110 − 24 = 646, and never less than 100.
    Column_FileName->SetWidth(std::max(100, Inner - Column_PackageType->GetWidth() - 24));
    RefreshFileNames();
}

void TForm_TessalyBatch::resizeEvent(QResizeEvent* Event) {
    TServerDialog::resizeEvent(Event);
    LayoutControls();
}

// Shortens a path to fit Width pixels as the tree list's font measures it.
QString TForm_TessalyBatch::ShortenedPath(const std::string& APath, int Width) const {
    const QFontMetrics Metrics(TreeList_PackageDataFiles->font());
    return Q(ShortenPathToWidth(
        APath, [&](std::string_view Text) { return Metrics.horizontalAdvance(Q(Text)); }, Width));
}

void TForm_TessalyBatch::RefreshFileNames() {
    // 8 pixels narrower than the column shows, leaving room around the text.
    const int Width = Column_FileName->DisplayWidth() - 8;
    TreeList_PackageDataFiles->BeginUpdate();
    for (int I = 0; I < TreeList_PackageDataFiles->Count(); ++I) {
        TTreeListNode* Node = TreeList_PackageDataFiles->Items(I);
        // The full path stays in the node's Data and only the shown text is shortened, so the
        // names can be redone at any width.
        Node->SetStrings(Column_FileName->Index(), ShortenedPath(Node->Data.toString().toStdString(), Width));
    }
    TreeList_PackageDataFiles->EndUpdate();
}

void TForm_TessalyBatch::TreeList_PackageDataFilesCustomDrawCell(TTreeListCellDraw& Cell) {
    // Selected rows use the fixed dark blue with white text, whatever the widget style; other rows
    // are black on white.
    Cell.Color = Cell.Selected ? cSelectedCellColor : clWhite;
    Cell.FontColor = Cell.Selected ? clWhite : clBlack;
}

// ---- Properties ----

void TForm_TessalyBatch::SetFootprintMode(TFootprintMode Value) {
    FFootprintMode = Value;
    const char* First = nullptr;
    const char* Second = nullptr;
    // For a mode not listed the captions stay as they are, although FFootprintMode still takes the
    // value; GetNamingMethod then answers with its fallback.
    switch (Value) {
        case eEndUserCode:
            First = "Generate single PcbLib files per input file";
            Second = "Generate single PcbLib files per footprint name";
            break;
        case eManufPkgCode:
            First = "Generate single PcbLib files per manufacturer in manufacturer folders";
            Second = "Generate single PcbLib files per manufacturer package code in manufacturer folders";
            break;
        case eQuenrowCode:
            First = "Generate single PcbLib files per PcbLibrary field";
            Second = "Generate single PcbLib files per Quenrow footprint code in package type folders";
            break;
        default:
            return;
    }
    RadioButton_PcbLibPerInputFile->SetCaption(First);
    RadioButton_PcbLibPerPackage->SetCaption(Second);
}

void TForm_TessalyBatch::SetReportEnabled(bool Value) {
    FReportEnabled = Value;
    CheckBox_ReportEnabled->SetChecked(Value);
}

void TForm_TessalyBatch::SetOpenGeneratedPcbLibs(bool Value) {
    FOpenGeneratedPcbLibs = Value;
    CheckBox_OpenGeneratedPcbLibs->SetChecked(Value);
}

// Each mode's row of FootprintModeNamingMethods holds three methods, in the order of the three
// radio buttons. A mode out of range, or no button checked, gives
// eNamingMethod_InputFile_FootprintName.
TNamingMethod TForm_TessalyBatch::GetNamingMethod() const {
    if (FFootprintMode < 0 || static_cast<size_t>(FFootprintMode) >= cFootprintModeCount)
        return eNamingMethod_InputFile_FootprintName;
    const auto& Methods = FootprintModeNamingMethods[static_cast<size_t>(FFootprintMode)];
    if (RadioButton_GenerateFootprintsInCurrentPcbLib->GetChecked()) return Methods[0];
    if (RadioButton_PcbLibPerInputFile->GetChecked()) return Methods[1];
    if (RadioButton_PcbLibPerPackage->GetChecked()) return Methods[2];
    return eNamingMethod_InputFile_FootprintName;
}

// ---- Settings ----

void TForm_TessalyBatch::LoadSettings() {
    // The current library is looked up once, when the dialog opens. The current-library choice is
    // enabled only when one is open; it is then checked by default and its caption names the
    // board's file.
    host::HostRef<host::IPCB_ServerInterface> Server = GetPcbServer();
    FCurrentPcbLib = Server ? Server->GetCurrentPCBLibrary() : host::HostRef<host::IPCB_Library>();
    const bool HasCurrent = static_cast<bool>(FCurrentPcbLib);
    RadioButton_GenerateFootprintsInCurrentPcbLib->setEnabled(HasCurrent);
    if (HasCurrent) {
        host::HostRef<host::IPCB_Board> Board = FCurrentPcbLib->Board();
        RadioButton_GenerateFootprintsInCurrentPcbLib->SetChecked(true);
        RadioButton_GenerateFootprintsInCurrentPcbLib->SetCaption(
            "Generate all footprints in " + Q(Board ? Board->GetState_FileName() : std::string()));
    }

    host::HostRef<host::IClient> Client = HostClient();
    // Any link of the host chain may be missing; without a reader every flag takes its default and
    // every text is empty.
    host::HostRef<host::IOptionsManager> Options = Client ? Client->OptionsManager() : nullptr;
    host::HostRef<host::IOptionsReader> Reader =
        Options ? Options->GetOptionsReader(cSettingsStorage, "") : nullptr;
    const auto Text = [&](const char* Name) {
        return Reader ? Reader->ReadString(cSettingsSection, Name, "") : std::string();
    };
    const auto Flag = [&](const char* Name, bool Default) {
        return Reader ? Reader->ReadBoolean(cSettingsSection, Name, Default) : Default;
    };
    // The members are taken from the edits right away, so the run sees the loaded folders.
    DirectoryEdit_OutputFolder->SetText(Q(Text("DirectoryEdit_OutputFolder")));
    FOutputFolder = DirectoryEdit_OutputFolder->GetText().toStdString();
    // In this order: the last one stored as checked wins.
    RadioButton_GenerateFootprintsInCurrentPcbLib->SetChecked(
        Flag("RadioButton_GenerateFootprintsInCurrentPcbLib", HasCurrent));
    // By default per-input-file is checked exactly when no current library is open.
    RadioButton_PcbLibPerInputFile->SetChecked(Flag("RadioButton_PcbLibPerInputFile", !HasCurrent));
    RadioButton_PcbLibPerPackage->SetChecked(Flag("RadioButton_PcbLibPerPackage", false));
    CheckBox_ReportEnabled->SetChecked(Flag("CheckBox_ReportEnabled", true));
    // The open-report choice is read only when the report is on; otherwise its check box is hidden
    // and keeps its built-in check.
    if (CheckBox_ReportEnabled->GetChecked())
        CheckBox_OpenReport->SetChecked(Flag("CheckBox_OpenReport", true));
    else
        CheckBox_OpenReport->setVisible(false);
    // By default, generated libraries are opened only when per-input-file is the choice.
    CheckBox_OpenGeneratedPcbLibs->SetChecked(
        Flag("CheckBox_OpenGeneratedPcbLibs", RadioButton_PcbLibPerInputFile->GetChecked()));
    DirectoryEdit_ModelFolder->SetText(Q(Text("DirectoryEdit_ModelFolder")));
    FModelFolder = DirectoryEdit_ModelFolder->GetText().toStdString();

    // Opening generated libraries applies only to per-input-file: writing into the current library
    // unchecks and disables it, and otherwise it is enabled just for per-input-file, the same rule
    // as the radio buttons' handler.
    if (RadioButton_GenerateFootprintsInCurrentPcbLib->GetChecked()) {
        CheckBox_OpenGeneratedPcbLibs->SetChecked(false);
        CheckBox_OpenGeneratedPcbLibs->setEnabled(false);
    } else {
        CheckBox_OpenGeneratedPcbLibs->setEnabled(RadioButton_PcbLibPerInputFile->GetChecked());
    }
    // The cached flags are taken last, after the adjustments above.
    FReportEnabled = CheckBox_ReportEnabled->GetChecked();
    FOpenGeneratedPcbLibs = CheckBox_OpenGeneratedPcbLibs->GetChecked();
}

// Without a writer nothing is stored. Values come from the controls under the names LoadSettings
// reads, including the open-report check while it is hidden.
void TForm_TessalyBatch::SaveSettings() {
    host::HostRef<host::IClient> Client = HostClient();
    host::HostRef<host::IOptionsManager> Options = Client ? Client->OptionsManager() : nullptr;
    host::HostRef<host::IOptionsWriter> Writer =
        Options ? Options->GetOptionsWriter(cSettingsStorage) : nullptr;
    if (!Writer) return;
    Writer->WriteString(cSettingsSection, "DirectoryEdit_OutputFolder",
                        DirectoryEdit_OutputFolder->GetText().toStdString());
    Writer->WriteBoolean(cSettingsSection, "RadioButton_GenerateFootprintsInCurrentPcbLib",
                         RadioButton_GenerateFootprintsInCurrentPcbLib->GetChecked());
    Writer->WriteBoolean(cSettingsSection, "RadioButton_PcbLibPerInputFile",
                         RadioButton_PcbLibPerInputFile->GetChecked());
    Writer->WriteBoolean(cSettingsSection, "RadioButton_PcbLibPerPackage",
                         RadioButton_PcbLibPerPackage->GetChecked());
    Writer->WriteBoolean(cSettingsSection, "CheckBox_ReportEnabled", CheckBox_ReportEnabled->GetChecked());
    Writer->WriteBoolean(cSettingsSection, "CheckBox_OpenReport", CheckBox_OpenReport->GetChecked());
    Writer->WriteBoolean(cSettingsSection, "CheckBox_OpenGeneratedPcbLibs",
                         CheckBox_OpenGeneratedPcbLibs->GetChecked());
    Writer->WriteString(cSettingsSection, "DirectoryEdit_ModelFolder",
                        DirectoryEdit_ModelFolder->GetText().toStdString());
}

// ---- Controls ----

void TForm_TessalyBatch::UpdateControls() {
    const bool HasFiles = !FSelectedFiles.empty();
    // A stopped run that is still finishing cannot be started again.
    Button_StartStop->setEnabled(HasFiles && !(FRunActive && !FIsRunning));
    // While a run is active every setting is frozen. Start stays enabled only to act as Stop.
    const bool Idle = !FRunActive;
    for (QWidget* Control : std::initializer_list<QWidget*>{
             Button_AddFiles, DirectoryEdit_OutputFolder, RadioButton_GenerateFootprintsInCurrentPcbLib,
             RadioButton_PcbLibPerInputFile, RadioButton_PcbLibPerPackage, CheckBox_ReportEnabled,
             CheckBox_OpenReport, Button_OpenTemplate, Button_HelpOn, Label_OutputFolder, Label_ModelFolder,
             CheckBox_GenerateSTEPModel})
        Control->setEnabled(Idle);
    Button_RemoveFiles->setEnabled(Idle && HasFiles);
    // Dependent controls need both an idle dialog and their own condition.
    CheckBox_OpenGeneratedPcbLibs->setEnabled(Idle && RadioButton_PcbLibPerInputFile->GetChecked());
    DirectoryEdit_ModelFolder->setEnabled(Idle && CheckBox_GenerateSTEPModel->GetChecked());
}

void TForm_TessalyBatch::RadioButton_PcbLibPerInputFileClick() {
    // The current-library or per-package choice unchecks and disables the open-libraries box.
    // Per-input-file only enables it again and leaves it unchecked.
    if (RadioButton_GenerateFootprintsInCurrentPcbLib->GetChecked() ||
        RadioButton_PcbLibPerPackage->GetChecked()) {
        CheckBox_OpenGeneratedPcbLibs->SetChecked(false);
        CheckBox_OpenGeneratedPcbLibs->setEnabled(false);
    } else if (RadioButton_PcbLibPerInputFile->GetChecked()) {
        CheckBox_OpenGeneratedPcbLibs->setEnabled(true);
    }
}

void TForm_TessalyBatch::CheckBox_ReportEnabledClick() {
    FReportEnabled = CheckBox_ReportEnabled->GetChecked();
    // Turning the report off hides the open-report check box rather than disabling it.
    CheckBox_OpenReport->setVisible(FReportEnabled);
}

void TForm_TessalyBatch::CheckBox_GenerateSTEPModelClick() {
    DirectoryEdit_ModelFolder->setEnabled(CheckBox_GenerateSTEPModel->GetChecked());
    // Only a warning: the check stays on, and the model folder stays enabled.
    if (CheckBox_GenerateSTEPModel->GetChecked() && !StepModelerAvailable())
        WarningDialog(cStepModelerUnavailableMessage, "Tessaly");
}

void TForm_TessalyBatch::CheckBox_OpenGeneratedPcbLibsClick() {
    FOpenGeneratedPcbLibs = CheckBox_OpenGeneratedPcbLibs->GetChecked();
}

// ---- Files ----

bool TForm_TessalyBatch::CheckPackageListFile(const std::string& AFileName, std::string& APackageType) {
    // A file passes when a reader exists for its extension, the reader finds its package type and
    // a controller for that type can be made. The controller is made only as a check and freed at
    // once. Messages of a failure are collected under the file's name.
    bool Ok = false;
    try {
        std::unique_ptr<TPackageListFile> Reader =
            CreatePackageListFile(&FMessageManager, fs::path(AFileName).extension().string());
        Ok = Reader && Reader->GetState_PackageTypeFromFile(&FMessageManager, AFileName, APackageType) &&
             CreateGeneratorController(&FMessageManager, APackageType) != nullptr;
    } catch (const std::exception& Error) {
        // Any exception from reading becomes a fatal error with code 0, so the file is refused
        // with a message instead of ending the add.
        FMessageManager.AddFatalError(Error.what(), 0);
        Ok = false;
    }
    if (!Ok) CollectAddFileMessages(AFileName);
    return Ok;
}

void TForm_TessalyBatch::CollectAddFileMessages(const std::string& AFileName) {
    // Copies every message in the manager, which AddPackageListFile clears for each file.
    for (int32_t I = 0; I < FMessageManager.MessageItemCount(); ++I)
        FForm_AddFileMessages->AddMessage(AFileName, FMessageManager.GetMessageItem(I)->MessageStr());
}

bool TForm_TessalyBatch::AddPackageListFile(const std::string& AFileName) {
    // Clearing per file keeps one file's messages from being listed under the next.
    FMessageManager.Clear();
    // Keys compare resolved paths, so "a/../x.csv" and "x.csv" from the current folder match. A
    // duplicate is reported and not checked again.
    const std::string Key = FileKey(AFileName);
    for (const std::string& File : FSelectedFiles)
        if (FileKey(File) == Key) {
            FForm_AddFileMessages->AddMessage(AFileName, cAlreadyAdded);
            return false;
        }
    std::string PackageType;
    if (!CheckPackageListFile(AFileName, PackageType)) return false;

    const std::string Folder = FolderPart(AFileName);
    // Only the first file fills empty folder fields, from its own folder. Example:
    // "C:/lists/soic.xls" gives "C:/lists/Output/" and "C:/lists/STEP Models/".
    if (FSelectedFiles.empty()) {
        if (DirectoryEdit_OutputFolder->GetText().isEmpty())
            DirectoryEdit_OutputFolder->SetText(Q(Folder + "Output/"));
        if (DirectoryEdit_ModelFolder->GetText().isEmpty())
            DirectoryEdit_ModelFolder->SetText(Q(Folder + "STEP Models/"));
    }
    // FSelectedFiles and the list's rows are appended together, so a row's index is its file's
    // index; RemoveSelectedFiles depends on this.
    FSelectedFiles.push_back(AFileName);
    TTreeListNode* Node = TreeList_PackageDataFiles->Add();
    Node->Data = Q(AFileName);
    Node->SetTexts({Q(PackageType), ShortenedPath(AFileName, Column_FileName->DisplayWidth() - 8)});
    const std::string Extension = UpperCase(fs::path(AFileName).extension().string());
    // Upper-cased so that ".xls" and ".XLS" get the same picture; any other extension gets none
    // (-1).
    Node->SetImageIndex(Extension == ".XLS" ? 0 : Extension == ".CSV" ? 1 : -1);
    UpdateControls();
    return true;
}

// Clears the previous messages and adds the files in order, or last first for a drop. The messages
// form is shown once at the end. EndUpdate is matched even when an add throws.
void TForm_TessalyBatch::AddPackageListFiles(const QStringList& AFileNames, bool LastFirst) {
    FForm_AddFileMessages->ClearMessages();
    TreeList_PackageDataFiles->BeginUpdate();
    try {
        for (qsizetype I = 0; I < AFileNames.size(); ++I)
            AddPackageListFile(AFileNames[LastFirst ? AFileNames.size() - 1 - I : I].toStdString());
    } catch (...) {
        TreeList_PackageDataFiles->EndUpdate();
        throw;
    }
    TreeList_PackageDataFiles->EndUpdate();
    ShowAddFileMessages();
}

void TForm_TessalyBatch::ShowAddFileMessages() {
    if (FForm_AddFileMessages->MessageCount() > 0)
        BatchDialogServices().ShowModalForm(*FForm_AddFileMessages);
}

void TForm_TessalyBatch::btnBrowseClick() {
    const QStringList Files =
        BatchDialogServices().ChooseFiles(this, cCaptionOpenPackageFiles, cPackageFilesFilter);
    // A cancelled choice, or no display, gives an empty list and nothing is added.
    if (!Files.isEmpty()) AddPackageListFiles(Files);
}

void TForm_TessalyBatch::RemoveSelectedFiles() {
    // Rows are collected before any deletion. They are removed from the highest index down, so the
    // lower indices still match FSelectedFiles.
    std::vector<TTreeListNode*> Rows;
    for (int I = 0; I < TreeList_PackageDataFiles->SelectedCount(); ++I)
        Rows.push_back(TreeList_PackageDataFiles->SelectedItems(I));
    std::sort(Rows.begin(), Rows.end(),
              [](TTreeListNode* A, TTreeListNode* B) { return A->Index() > B->Index(); });
    for (TTreeListNode* Row : Rows) {
        const auto Index = static_cast<size_t>(Row->Index());
        if (Index < FSelectedFiles.size())
            FSelectedFiles.erase(FSelectedFiles.begin() + static_cast<ptrdiff_t>(Index));
        Row->Delete();
    }
    UpdateControls();
}

void TForm_TessalyBatch::dragEnterEvent(QDragEnterEvent* Event) {
    // Drops are refused during a run and for data without URLs.
    if (!FRunActive && Event->mimeData()->hasUrls())
        Event->acceptProposedAction();
    else
        Event->ignore();
}

void TForm_TessalyBatch::dropEvent(QDropEvent* Event) {
    if (FRunActive) {
        Event->ignore();
        return;
    }
    QStringList Files;
    // Only local files are taken; other URLs are dropped without a message.
    for (const QUrl& Url : Event->mimeData()->urls())
        if (Url.isLocalFile()) Files << Url.toLocalFile();
    Event->acceptProposedAction();
    // Runs through Guarded because a drop does not pass through the button handlers, and is added
    // last first.
    Guarded([&] { AddPackageListFiles(Files, true); });
}

// ---- Templates and help ----

void TForm_TessalyBatch::Button_OpenTemplateClick() {
    QStringList Captions;
    for (const TPackageListTemplate& Template : PackageListTemplates) Captions << Q(Template.Caption);
    // The button stays disabled while its chooser is open; the form goes out of scope before the
    // button is enabled again.
    Button_OpenTemplate->setEnabled(false);
    int Chosen = -1;
    {
        TOpenTemplateForm Form(Captions, this);
        // The index is read only on OK, so Cancel leaves -1 and nothing opens.
        if (BatchDialogServices().ShowModalForm(Form) == mrOk) Chosen = Form.GetState();
    }
    Button_OpenTemplate->setEnabled(true);
    if (Chosen >= 0) OpenTemplate(Chosen);
}

void TForm_TessalyBatch::Button_HelpOnClick() {
    QStringList Topics;
    for (std::string_view Topic : HelpTopics) Topics << Q(Topic);
    Button_HelpOn->setEnabled(false);
    int Chosen = -1;
    {
        THelpOnForm Form(Topics, this);
        if (BatchDialogServices().ShowModalForm(Form) == mrOk) Chosen = Form.GetState();
    }
    Button_HelpOn->setEnabled(true);
    if (Chosen >= 0) OpenHelpTopic(Chosen);
}

void TForm_TessalyBatch::OpenTemplate(int Index) {
    if (Index < 0 || Index >= static_cast<int>(PackageListTemplates.size())) return;
    // Templates are looked for in the Templates folder beside the module. A missing file is
    // reported instead of handing OpenUrl a dead path.
    const std::string Path = ModuleFolder() + std::string(cTemplatesFolder) +
                             std::string(PackageListTemplates[static_cast<size_t>(Index)].FileName);
    if (!FileExists(Path)) {
        InformationDialog("Template file \"" + Path + "\" not found", cCaptionBatchMode);
        return;
    }
    BatchDialogServices().OpenUrl(QUrl::fromLocalFile(Q(Path)));
}

void TForm_TessalyBatch::OpenHelpTopic(int Index) {
    if (Index < 0 || Index >= static_cast<int>(HelpTopics.size())) return;
    const std::string Path =
        ModuleFolder() + std::string(cTemplatesFolder) + std::string(cBatchReferencePage);
    if (!FileExists(Path)) {
        InformationDialog("Batch reference page \"" + Path + "\" not found", cCaptionBatchMode);
        return;
    }
    QUrl Url = QUrl::fromLocalFile(Q(Path));
    // The topic becomes the page's anchor: index 0 opens the reference page at "#BGA".
    Url.setFragment(Q(HelpTopics[static_cast<size_t>(Index)]));
    BatchDialogServices().OpenUrl(Url);
}

// ---- The run ----

void TForm_TessalyBatch::Button_StartStopClick() {
    // A press after a stop, while the run is still finishing, does nothing.
    if (FRunActive && !FIsRunning) return;  // a stopped run is still finishing
    // A new run needs CanStartRun to pass; a press during a run goes on to the toggle below.
    if (!FRunActive && !CanStartRun()) return;
    // FStartStopTag toggles between 0 and 1. A press with no run active sets it to 1 and starts
    // the run; a press from inside the run's event processing sets it to 0 and stops.
    FStartStopTag = FStartStopTag == 0 ? 1 : 0;
    FIsRunning = FStartStopTag == 1;
    if (!FIsRunning) {
        // Pressed during the run, from inside one of its callbacks: the run sees the stop at its
        // next check, finishes the library in hand and writes its report; then the dialog closes.
        RequestStop();
        return;
    }

    Button_StartStop->SetCaption("Stop");
    // Empty folder members default to the first file's folder, as adding that file would have
    // filled them.
    if (!FSelectedFiles.empty()) {
        const std::string Folder = FolderPart(FSelectedFiles.front());
        if (FOutputFolder.empty()) FOutputFolder = Folder + "Output/";
        if (FModelFolder.empty()) FModelFolder = Folder + "STEP Models/";
    }
    // Only one folder level is made, so a missing parent leaves the folder absent and brings the
    // warning. The run still goes on, and footprints are made without models, since
    // CreateFootprintFromPackage writes none into a folder that does not exist.
    if (CheckBox_GenerateSTEPModel->GetChecked() && !FModelFolder.empty() && !FolderExists(FModelFolder)) {
        std::error_code Error;
        fs::create_directory(FModelFolder, Error);  // one level
        if (!FolderExists(FModelFolder))
            WarningDialog("The STEP model folder \"" + FModelFolder + "\" could not be created" +
                              (Error ? ": " + Error.message() : std::string()) +
                              "; no STEP models are written",
                          cCaptionBatchMode);
    }
    // Set before the run, so drops, closes and control changes met during its event processing are
    // held back.
    FRunActive = true;
    UpdateControls();
    ProgressBar_FileProgress->SetPosition(0);
    ProgressBar_OverallProgress->SetPosition(0);
    // The previous results are cleared first, so a run that throws leaves none behind.
    FLastRun.reset();
    FLastRunFailure.clear();
    try {
        // Blocks until the whole batch is done. The callbacks update the bars and the file label
        // and process events; the run is also given GetIsRunning to poll for a stop.
        FLastRun = TBatchDialogRun{
            GeneratePcbLibsFromFiles(
                FSelectedFiles, FOutputFolder, FReportEnabled, CheckBox_OpenReport->GetChecked(),
                GetNamingMethod(), [this](int32_t Progress) { UpdateFileProgress(Progress); },
                [this](int32_t Progress) { UpdateOverallProgress(Progress); },
                [this](const std::string& FileName) { ShowProcessingFile(FileName); },
                [this] { return GetIsRunning(); }, true, FOpenGeneratedPcbLibs,
                CheckBox_GenerateSTEPModel->GetChecked(), FModelFolder),
            FReportEnabled};
    } catch (const std::exception& Error) {
        // Kept for ShowBatchDialog, which throws it again once the dialog is gone.
        FLastRunFailure = Error.what();
        ErrorDialog(Error.what());
    }
    // The run state is reset whatever happened. Until it is, done and closeEvent would only
    // request a stop, and CloseNow needs the dialog idle.
    FRunActive = false;
    FIsRunning = false;
    FStartStopTag = 0;
    Button_StartStop->SetCaption("Start");
    UpdateControls();
    if (FLastRun) ShowRunSummary(*FLastRun);
    // The dialog closes after every run, finished, stopped or failed.
    CloseNow();
}

bool TForm_TessalyBatch::CanStartRun() {
    // Only the current-library naming methods need an open library. The host is asked again
    // because the library may have been closed since the dialog opened.
    if (!IsCurrentPcbLibMethod(GetNamingMethod())) return true;
    host::HostRef<host::IPCB_ServerInterface> Server = GetPcbServer();
    if (Server && Server->GetCurrentPCBLibrary()) return true;
    // The run would only report, row by row, that there is nowhere to put the footprints.
    ErrorDialog(
        "No PcbLib file is open in the host to generate the footprints in: open one, or choose to "
        "generate PcbLib files of their own",
        cCaptionBatchMode);
    return false;
}

void TForm_TessalyBatch::ShowRunSummary(const TBatchDialogRun& ARun) {
    // Enough lines to see what went wrong; the report has them all.
    constexpr size_t cShownLines = 20;
    const TBatchRunSummary& Summary = ARun.Summary;
    std::string Text = BatchSummaryText(Summary, ARun.ReportEnabled);
    for (const std::string& Failure : Summary.Failures) Text += "\n" + Failure;
    size_t Lines = 0;
    // Every line is counted but only the first 20 are appended, after one blank line. Example: 25
    // lines show 20 plus "... and 5 more", with " in the report" when a report file was written.
    WriteBatchMessageLines(Summary.Messages, [&](const TBatchMessageLine& Line) {
        if (Lines++ >= cShownLines) return;
        Text += std::string(Lines == 1 ? "\n" : "") + "\n" +
                (Line.Kind == eFatalError ? "Fatal error: "
                 : Line.Kind == eError    ? "Error: "
                 : Line.Kind == eWarning  ? "Warning: "
                                          : "") +
                Line.Text;
    });
    if (Lines > cShownLines)
        Text += "\n... and " + IntToStr(static_cast<int64_t>(Lines - cShownLines)) + " more" +
                (Summary.ReportFileName.empty() ? std::string() : " in the report");
    // An error box when the run failed, a warning box when it had any warning, otherwise
    // information.
    const host::TDialogType Type = BatchRunFailed(Summary, ARun.ReportEnabled) ? host::TDialogType::eError
                                   : Summary.WarningCount > 0                  ? host::TDialogType::eWarning
                                                              : host::TDialogType::eInformation;
    ShowMessageDialog(cCaptionBatchMode, Text, Type, host::eButtonOK);
}

void TForm_TessalyBatch::Button_CloseClick() {
    // Close during a run only asks it to stop; the dialog closes when the run returns to
    // Button_StartStopClick.
    FIsRunning = false;
    if (FRunActive)
        RequestStop();
    else
        CloseNow();
}

// Only flags and the button change here; the run notices at its next check. Start stays disabled
// until the run returns, because a run is active but not running.
void TForm_TessalyBatch::RequestStop() {
    FIsRunning = false;
    FStartStopTag = 0;
    Button_StartStop->SetCaption("Start");
    UpdateControls();
}

// Calls the base done directly, past the override that turns closing during a run into a stop
// request.
void TForm_TessalyBatch::CloseNow() { TServerDialog::done(QDialog::Rejected); }

void TForm_TessalyBatch::SetModalResult(TModalResult Value) {
    // mrNone passes through. Any other result during a run becomes a stop request and does not end
    // the dialog.
    if (FRunActive && Value != mrNone) {
        RequestStop();
        return;
    }
    TServerDialog::SetModalResult(Value);
}

void TForm_TessalyBatch::done(int Result) {
    // A close requested while the run is active turns into a stop request.
    if (FRunActive) {
        RequestStop();
        return;
    }
    TServerDialog::done(Result);
}

void TForm_TessalyBatch::closeEvent(QCloseEvent* Event) {
    // The window stays open and the run is asked to stop.
    if (FRunActive) {
        Event->ignore();
        RequestStop();
        return;
    }
    TServerDialog::closeEvent(Event);
}

void TForm_TessalyBatch::UpdateFileProgress(int32_t AProgress) {
    ProgressBar_FileProgress->SetPosition(AProgress);
    // Processing events here lets Stop and Close reach their handlers while the run holds the call
    // stack.
    QCoreApplication::processEvents();
}

void TForm_TessalyBatch::UpdateOverallProgress(int32_t AProgress) {
    ProgressBar_OverallProgress->SetPosition(AProgress);
    QCoreApplication::processEvents();
}

void TForm_TessalyBatch::ShowProcessingFile(const std::string& AFileName) {
    const QFontMetrics Metrics(Label_CurrentFile->font());
    // The current file is shortened to the label's width as its font measures it.
    Label_CurrentFile->SetCaption(Q(ShortenPathToWidth(
        AFileName, [&](std::string_view Text) { return Metrics.horizontalAdvance(Q(Text)); },
        Label_CurrentFile->width())));
    QCoreApplication::processEvents();
}

std::optional<TBatchDialogRun> ShowBatchDialog(TFootprintMode AFootprintMode) {
    auto Form = std::make_unique<TForm_TessalyBatch>();
    Form->SetFootprintMode(AFootprintMode);
    Form->ShowModal();
    // The results are taken out before the form is destroyed.
    std::optional<TBatchDialogRun> Run = Form->LastRun();
    const std::string Failure = Form->LastRunFailure();
    // Destroying the form saves the settings before any failure is thrown.
    Form.reset();
    // A run that threw reaches the caller as std::runtime_error with the same text, after the
    // error box has already been shown.
    if (!Failure.empty()) throw std::runtime_error(Failure);
    return Run;
}

}  // namespace tessaly
