/*
 * Builds the footprint wizard dialog: a start page, a list of footprint families, a destination
 * page for the library and 3D model, sheets for the selected generator's pages and a finish page.
 * A TWizardFlow holds the state and decides page moves, Finish and Cancel. The form turns control
 * events into flow calls and reloads the controls from the flow's destination state.
 * FLoadingControls is raised while controls are loaded, so their change handlers don't write the
 * loaded values back. Generator sheets are rebuilt whenever the flow reports that its pages
 * changed. The generators' frames and the preview panel are taken off the sheets before the sheets
 * are deleted, because the generators own them.
 */
#include "shell/Form_Tessaly.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "core/Coordinates.h"
#include "core/Rt_TessalyUtil.h"
#include "core/RunModeler.h"
#include "core/base/TextUtil.h"
#include "core/host/HostUtil.h"
#include "families/FamilyPages.h"
#include "families/FamilyRegistry.h"
#include "families/common/pages/PageKit.h"
#include "shell/DuplicateFootprintDialog.h"
#include "ui/FormSupport.h"
#include "ui/HighDPI.h"
#include "ui/ServerDialog.h"
#include "ui/WinXPButtons.h"
#include "ui/XPButton.h"
#include "ui/XPCheckControls.h"
#include "ui/XPCombo.h"
#include "ui/XPEdits2.h"
#include "ui/XPGraphics.h"
#include "ui/XPImages.h"
#include "ui/XPPanels.h"
#include "ui/XPTabs.h"
#include "ui/XPWizard.h"

namespace tessaly {

namespace {

// Finish's question about a footprint it will write with warnings. Escape and the window's close
// go back, as a box left without an answer writes nothing.
bool AskWriteWarnedFootprint(QWidget* Wizard, const std::string& Question) {
    // The box is parented to the wizard and runs modally through exec.
    QMessageBox Box(Wizard);
    Box.setWindowTitle(cWizardCaption);
    Box.setIcon(QMessageBox::Warning);
    Box.setText(QString::fromStdString(Question));
    QPushButton* Write = Box.addButton(cWriteFootprintAnswer, QMessageBox::AcceptRole);
    QPushButton* Back = Box.addButton(cBackToPagesAnswer, QMessageBox::RejectRole);
    // Write is the default button, so Enter answers that the footprint is written.
    Box.setDefaultButton(Write);
    Box.setEscapeButton(Back);
    Box.exec();
    // True only when Write was the button clicked.
    return Box.clickedButton() == Write;
}

// Marks a page that holds a generator's frame.
constexpr std::intptr_t cGeneratorPageTag = 0xFFFFFF;

// The family list's columns as designed: name, description, included packages.
constexpr int cFamilyColumnWidths[] = {96, 352, 188};

// Converts UTF-8 std::string text to QString.
QString Q(const std::string& Text) { return QString::fromStdString(Text); }

// A path that a label may wrap after any folder.
QString WrappableAtFolders(const std::string& Path) {
    // Puts a zero-width space (U+200B) after every '/', which gives word wrap a break point that
    // draws nothing. For example, "a/b" becomes "a/" + U+200B + "b". Backslashes get no break
    // point.
    return Q(Path).replace('/', QStringLiteral("/\u200B"));
}

// Makes a word-wrapped label aligned to the top left and placed at the given geometry. Callers
// turn wrapping off where one line is wanted.
QLabel* MakeLabel(QWidget* Parent, const QString& Text, int Left, int Top, int Width, int Height) {
    auto* Label = new QLabel(Text, Parent);
    Label->setGeometry(Left, Top, Width, Height);
    Label->setWordWrap(true);
    Label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return Label;
}

// Returns the control it was given, so one expression can create, place and store a control.
template <class T>
T* Place(T* Control, int Left, int Top, int Width, int Height) {
    Control->setGeometry(Left, Top, Width, Height);
    return Control;
}

// The families' pages live in libraries of widgets that the headless families never link; they
// are installed here, before the first generator is made with pages.
void InstallFamilyPages() {
    // The component is a QWidget, so the resolver just casts it up for the families' preview code.
    SetPreviewWidgetResolver(
        [](TExternalFormComponent* Component) { return static_cast<QWidget*>(Component); });
    RegisterFamilyPages();
}

// The wizard's families in the order the list shows them, by key.
constexpr const char* cWizardFamilies[] = {
    "BGA",        "BQFP",   "CAPAE", "CFP",   "Chip Array", "DFN",
    "Chip2PinSM", "CQFP",   "DPAK",  "LCC",   "LGA",        "MELF",
    "Molded",     "PLCC",   "PQFN",  "QFP",   "PSON",       "QFN",
    "QFN-2ROW",   "SODFL",  "SOIC",  "SOJ",   "SON",        "SOP",
    "SOT143_343", "SOT223", "SOT23", "SOT89", "SOTFL",      "PrecisionWireWound",
};

// Enter on the family list goes on to the family's pages, as Next does.
class TEnterGoesNext : public QObject {
public:
    // The filter is parented to Parent, so it is deleted together with the form.
    TEnterGoesNext(QObject* Parent, TXPWizard* AWizard) : QObject(Parent), FWizard(AWizard) {}

    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() != QEvent::KeyPress) return false;
        const auto* Key = static_cast<QKeyEvent*>(Event);
        // Only Return or Enter with no modifier other than the keypad one qualifies; keypad Enter
        // carries KeypadModifier.
        if ((Key->key() != Qt::Key_Return && Key->key() != Qt::Key_Enter) ||
            (Key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        // With Next disabled the key is still consumed, so the list does nothing else with it.
        if (!FWizard->Button_Next->isEnabled()) return true;
        // The keyboard goes to Next, as a click leaves it: the list, hidden with its page, would
        // hand it on to Cancel, where the next Enter ends the wizard.
        FWizard->Button_Next->setFocus(Qt::OtherFocusReason);
        FWizard->Button_Next->Click();
        return true;
    }

private:
    TXPWizard* FWizard;
};

// Runs an event handler of the dialog. A failing host call ends the handler with an error box, as
// the application would report it, instead of unwinding through the event loop.
template <class F>
void Guarded(F&& Handler) {
    // Only std::exception is caught; anything else still propagates out of the handler.
    try {
        Handler();
    } catch (const std::exception& Error) {
        ErrorDialog(Error.what());
    }
}

}  // namespace

// Loads WizardImagesFolder + Name + ".PNG" and resamples it to Width x Height scaled by the form's
// font height. A missing or unreadable file gives a null image, which callers check before using.
QImage LoadScaledWizardPicture(TCustomForm* Form, const std::string& Name, int Width, int Height) {
    const QString File = Q(WizardImagesFolder() + Name + ".PNG");
    if (!QFileInfo::exists(File)) return QImage();
    QImage Picture(File);
    if (Picture.isNull()) return QImage();
    return ResampleLanczos(Picture, QSize(ScaleByFontHeight(Form, Width), ScaleByFontHeight(Form, Height)));
}

// The sheets are built and attached to Pages before the wizard takes Pages, so the wizard sees
// every fixed page. The generator sheets come later, through the flow.
TForm_Tessaly::TForm_Tessaly(const std::string& ATargetFileName, bool AReplaceCurrentComponent,
                             bool ANeedSave)
    : TServerDialog(nullptr, true),
      FFlow(std::make_unique<TWizardFlow>(ATargetFileName, AReplaceCurrentComponent, ANeedSave)) {
    resize(1080, 660);  // room for pages scaled up to the screen font
    {
        TFormLoadScope Scope;
        Pages = new TXPPageControl(this);
        Sheet_Start = new TXPTabSheet;
        Sheet_FootprintType = new TXPTabSheet;
        Sheet_Destination = new TXPTabSheet;
        Sheet_Finish = new TXPTabSheet;
        for (TXPTabSheet* Sheet : {Sheet_Start, Sheet_FootprintType, Sheet_Destination, Sheet_Finish})
            Sheet->SetPageControl(Pages);
        BuildStartPage();
        BuildFamilyPage();
        BuildDestinationPage();
        BuildFinishPage();

        XPWizard = new TXPWizard(this);
        XPWizard->SetAlign(alClient);
        XPWizard->SetBackCaption("< &Back");
        XPWizard->SetNextCaption("&Next >");
        XPWizard->SetCancelCaption("&Cancel");
        XPWizard->SetFinishCaption("&Finish");
        XPWizard->SetCaptionOnFirstPage(false);
        XPWizard->SetCaptionOnLastPage(false);
        XPWizard->SetCaptionImageWidth(256);
        XPWizard->SetPageControl(Pages);
        // The 256 x 80 list size is only the starting size; it is replaced by the loaded picture's
        // scaled size.
        ImageList_CaptionImages = std::make_unique<TXPImageList>(256, 80);
        const QImage Top = LoadScaledWizardPicture(this, "TESSALY_TOP_X2", ImageList_CaptionImages->Width(),
                                                   ImageList_CaptionImages->Height());
        if (!Top.isNull()) {
            // The list takes the size of its first picture, scaled to the font.
            ImageList_CaptionImages->SetWidth(Top.width());
            ImageList_CaptionImages->SetHeight(Top.height());
            ImageList_CaptionImages->Add(Top);
            XPWizard->SetCaptionImages(ImageList_CaptionImages.get());
        }
    }
    // With no picture the panels stay empty at their designed 130 x 360.
    const QImage Side = LoadScaledWizardPicture(this, "TESSALY_LEFT_X2", 130, 360);
    if (!Side.isNull()) {
        // The panels, 130 x 360 as designed, grow with their picture.
        for (QLabel* Panel : {Panel_StartBitmap, Panel_FinishBitmap}) {
            Panel->resize(Side.size());
            Panel->setPixmap(QPixmap::fromImage(Side));
        }
    }

    // The checkbox belongs to the form and not to a sheet, so it can show under any generator
    // page. It sits 38 px above the bottom edge, and LayOutFixedPages keeps it there after
    // resizing.
    CheckBox_GenerateStepModel = new TXPCheckBox(this);
    CheckBox_GenerateStepModel->SetCaption("Generate STEP Model Preview");
    CheckBox_GenerateStepModel->setGeometry(12, height() - 38, 220, 20);
    CheckBox_GenerateStepModel->hide();
    CheckBox_GenerateStepModel->OnClick = [this](QObject*) {
        // Ignores the clicks made when UpdatePackagePicture loads the checkbox from the selected
        // generator.
        if (!FLoadingControls)
            Guarded([this] { FFlow->SetGenerateStepModel(CheckBox_GenerateStepModel->GetChecked()); });
    };

    // The flow asks its duplicate-name question through this dialog, centred over the wizard.
    FFlow->ShowFootprintExistsDialog = [this](const std::string& Name, const std::string& Library,
                                              bool AllowRename, std::string& NewName) {
        return ShowFootprintExistsDialog(this, Name, Library, AllowRename, NewName);
    };
    // Without a display nobody can answer: the flow takes the default answer and says so.
    if (DisplayAvailable())
        FFlow->ShowWarnedFootprintDialog = [this](const std::string& Question) {
            return AskWriteWarnedFootprint(this, Question);
        };
    // The flow announces page changes through this callback, and the sheets are then rebuilt to
    // match its page list.
    FFlow->OnPagesChanged = [this] { RebuildGeneratorSheets(); };

    // The order matters here. The painter must exist before AddGenerators hands it to each
    // generator, and the family pages are installed before the first generator is made with pages.
    CreateModelPainter();
    InstallFamilyPages();
    AddGenerators();
    FFlow->FocusStoredGenerator();
    FModelPainter.Reset();  // the generators hold it now

    XPWizard->OnFinishedEnabled = [this](QObject*, bool& Enabled) {
        // Finish counts as enabled only from page index 2 on, past the start page and the family
        // list.
        Enabled = XPWizard->GetCurrentPage() > 1;
    };
    XPWizard->OnPageChanging = [this](QObject*, int Old, int& New) {
        CheckBox_GenerateStepModel->hide();
        // The edits are stored first, so the flow decides with the paths as typed.
        StoreDestinationControls();
        const int Asked = New;
        New = Old;  // a failing handler keeps the page
        // The flow may return a page other than the one asked for, and New becomes whatever it
        // returns.
        Guarded([&] { New = FFlow->PageChanging(Old, Asked); });
        // The focus leaves the page before the next one shows: left where it is, it would fall
        // into the next page's first edit, whose exit reads that page before it is loaded.
        if (QWidget* Focus = QApplication::focusWidget();
            New != Old && Focus != nullptr && Pages->isAncestorOf(Focus))
            Focus->clearFocus();
        if (FFlow->IsGeneratorPage(New)) CheckBox_GenerateStepModel->show();
    };
    XPWizard->OnPageChanged = [this](QObject*, int Old, int New) {
        // The active page is set before PageChanged, so the flow's handler already sees the new
        // page as active.
        FFlow->SetActivePage(New);
        Guarded([&] { FFlow->PageChanged(Old, New); });
        // The controls and buttons are reloaded after the flow has handled the move, so they show
        // its resulting state.
        LoadDestinationControls();
        UpdateWizardButtons();
    };
    XPWizard->OnFinishClick = [this](QObject*) {
        StoreDestinationControls();
        bool Closes = false;
        // A throwing Finish leaves Closes false, and the dialog stays open.
        Guarded([&] { Closes = FFlow->Finish(); });
        if (Closes) {
            SetModalResult(mrOk);
            return;
        }
        // A later page that does not read is where Finish stopped: the wizard shows it.
        if (XPWizard->GetCurrentPage() != FFlow->ActivePage()) XPWizard->SetCurrentPage(FFlow->ActivePage());
        LoadDestinationControls();
        UpdateWizardButtons();
    };
    XPWizard->OnCancelClick = [this](QObject*) {
        // The flow is told of the cancel before the modal result ends the dialog.
        FFlow->Cancel();
        SetModalResult(mrCancel);
    };

    TreeList_FootprintTypes->installEventFilter(new TEnterGoesNext(this, XPWizard));
    FFlow->InsertGeneratorPages();
    // If the flow already has a selected family, FamilyChanged selects its row in the list. The
    // list's change signal then updates the picture and the text.
    FamilyChanged();
    SetCaptions();
    setWindowTitle("Tessaly");
    XPWizard->SetCurrentPage(0);
    FFlow->SetActivePage(0);
    UpdateWizardButtons();
}

// Order of teardown: the last generator is stored while the flow still exists. Then the frames and
// panel are moved off the sheets. The flow, and with it the generators, is destroyed here in the
// body, before QWidget's destructor deletes the form's remaining children.
TForm_Tessaly::~TForm_Tessaly() {
    try {
        FFlow->StoreLastGenerator();
    } catch (...) {
        // A failing options store must not keep the dialog from going.
    }
    // The frames and the preview panel belong to the generators' side: take them off the sheets
    // before the sheets go, and keep the panel with the form until the generators are gone.
    if (FModelPainterComponent) FModelPainterComponent->setParent(this);
    for (const TWizardPage& Page : FFlow->Pages())
        if (Page.Frame) static_cast<QWidget*>(Page.Frame)->setParent(nullptr);
    FFlow.reset();
}

TModalResult TForm_Tessaly::ShowModal() {
    // Every run starts again on the first page, whatever page the previous run ended on.
    XPWizard->SetCurrentPage(0);
    FFlow->SetActivePage(0);
    UpdateWizardButtons();
    const TModalResult Result = TServerDialog::ShowModal();
    // Runs after the dialog closes, whether it closed with OK or Cancel.
    FFlow->EndRun();
    return Result;
}

// ---- Building ----

void TForm_Tessaly::BuildStartPage() {
    // The 130 x 360 panel is resized in the constructor to the side picture, if one is loaded.
    Panel_StartBitmap = Place(new QLabel(Sheet_Start), 0, 0, 130, 360);
    Panel_StartBitmap->setObjectName("Panel_StartBitmap");
    auto* Title = MakeLabel(Sheet_Start, "Tessaly", 150, 16, 500, 30);
    QFont Font = Title->font();
    Font.setPointSize(Font.pointSize() + 6);
    Font.setBold(true);
    Title->setFont(Font);
    MakeLabel(Sheet_Start,
              "This wizard helps you to draw PCB footprints that follow the IPC standard for surface "
              "mount land patterns.",
              150, 60, 500, 60);
}

void TForm_Tessaly::BuildFamilyPage() {
    MakeLabel(Sheet_FootprintType, "Select the family of components you wish to create.", 8, 4, 640, 18);
    // The list in one frame with its band, "Component Types", over the column headers.
    auto* Grid = Place(new QFrame(Sheet_FootprintType), 8, 26, 1060, 300);
    Grid->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* Band = new QHeaderView(Qt::Horizontal, Grid);
    Band->setObjectName("Band_ComponentTypes");
    auto* BandModel = new QStandardItemModel(0, 1, Band);
    BandModel->setHorizontalHeaderLabels({"Component Types"});
    Band->setModel(BandModel);
    Band->setSectionResizeMode(QHeaderView::Stretch);
    Band->setDefaultAlignment(Qt::AlignCenter);
    TreeList_FootprintTypes = new QTreeWidget(Grid);
    TreeList_FootprintTypes->setFrameShape(QFrame::NoFrame);
    auto* Layout = new QVBoxLayout(Grid);
    Layout->setContentsMargins(0, 0, 0, 0);
    Layout->setSpacing(0);
    Layout->addWidget(Band);
    Layout->addWidget(TreeList_FootprintTypes);
    TreeList_FootprintTypes->setColumnCount(3);
    TreeList_FootprintTypes->setHeaderLabels({"Name", "Description", "Included Packages"});
    // The band is fixed to the list header's height, so both header rows match.
    Band->setFixedHeight(TreeList_FootprintTypes->header()->sizeHint().height());  // as high as the headers
    TreeList_FootprintTypes->header()->setStretchLastSection(false);
    TreeList_FootprintTypes->setRootIsDecorated(false);
    TreeList_FootprintTypes->setSelectionBehavior(QAbstractItemView::SelectRows);
    TreeList_FootprintTypes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TreeList_FootprintTypes->setStyleSheet(
        "QTreeWidget { background: white; color: black; }"
        "QTreeWidget::item:selected { background: #0A246A; color: white; }");
    QObject::connect(TreeList_FootprintTypes, &QTreeWidget::currentItemChanged, this, [this] {
        // The row index is the generator's index in the flow; with no current item it is -1.
        FFlow->SetSelectedIndex(
            TreeList_FootprintTypes->indexOfTopLevelItem(TreeList_FootprintTypes->currentItem()));
        FamilyChanged();
    });
    Image_PackageType = Place(new QLabel(Sheet_FootprintType), 8, 336, 200, 130);
    Image_PackageType->setAlignment(Qt::AlignCenter);
    Label_SupportedPackages = MakeLabel(Sheet_FootprintType, "", 220, 336, 600, 60);
    // Each label is listed with its designed width, which LayOutFixedPages narrows when the dialog
    // is smaller.
    FWrappedLabels.emplace_back(Label_SupportedPackages, 600);
    FWrappedLabels.emplace_back(
        MakeLabel(Sheet_FootprintType,
                  "NOTE: All wizard measurement dimensions are required to be entered as metric (mm) units.",
                  220, 412, 600, 36),
        600);
}

void TForm_Tessaly::BuildDestinationPage() {
    QWidget* S = Sheet_Destination;
    // These are only the starting states; LoadDestinationControls sets the checks, texts and
    // enabled states from the flow.
    RadioButton_ExistingPcbLib = Place(new QRadioButton("Existing PcbLib File", S), 16, 12, 300, 20);
    Edit_ExistingPcbLib = Place(new TXPEdit(S), 36, 36, 540, 22);
    Edit_ExistingPcbLib->setEnabled(false);
    Button_BrowseForPcbLib = Place(new TXPButton(S), 582, 36, 28, 22);
    Button_BrowseForPcbLib->SetCaption("...");
    Button_BrowseForPcbLib->setToolTip("Browse for an existing PcbLib file");
    Button_BrowseForPcbLib->setEnabled(false);
    RadioButton_NewPcbLib = Place(new QRadioButton("New PcbLib File", S), 16, 68, 300, 20);
    RadioButton_NewPcbLib->setChecked(true);
    Edit_NewPcbLib = Place(new TXPEdit(S), 36, 92, 480, 22);
    MakeLabel(S, ".PcbLib", 522, 95, 60, 18);
    RadioButton_CurrentPcbLib = Place(new QRadioButton("Current PcbLib File", S), 16, 124, 300, 20);
    RadioButton_CurrentPcbLib->setEnabled(false);
    Label_CurrentPcbLib = MakeLabel(S, "", 36, 148, 570, 18);
    // Stays on one line; LoadDestinationControls shortens the path to the label's width instead.
    Label_CurrentPcbLib->setWordWrap(false);

    CheckBox_Create3DModel = Place(new TXPCheckBox(S), 16, 184, 300, 20);
    CheckBox_Create3DModel->SetCaption("Produce 3D/STEP model");
    RadioButton_Embbeded = Place(new TXPRadioButton(S), 36, 210, 120, 20);
    RadioButton_Embbeded->SetCaption("Embedded");
    RadioButton_Embbeded->SetChecked(true);
    RadioButton_ExternalFile = Place(new TXPRadioButton(S), 160, 210, 120, 20);
    RadioButton_ExternalFile->SetCaption("External File");
    MakeLabel(S, "Format", 300, 212, 50, 18);
    ComboBox_Format = Place(new TXPComboBox(S), 352, 208, 120, 22);
    ComboBox_Format->SetStyle(csDropDownList);
    ComboBox_Format->SetItems({"STEP", "Parasolid"});
    ComboBox_Format->SetItemIndex(0);
    ComboBox_Format->setEnabled(false);
    Edit_3DModelFile = Place(new TXPEdit(S), 36, 238, 540, 22);
    Edit_3DModelFile->SetReadOnly(true);
    Edit_3DModelFile->setToolTip("3D model file full name");
    Button_Save3DModelFile = Place(new TXPButton(S), 582, 238, 28, 22);
    Button_Save3DModelFile->SetCaption("...");
    // In full: a bare name is a file of the host's current folder.
    Label_DestinationPath = MakeLabel(S, "", 16, 284, 1040, 54);
    Label_DestinationPath->setObjectName("Label_DestinationPath");
    FWrappedLabels.emplace_back(Label_DestinationPath, 1040);

    // Builds a toggled handler for each library kind. A switch toggles two buttons, and only the
    // newly checked one acts. Typed paths are stored before the flow switches kind, and the
    // controls are reloaded afterwards.
    auto Library = [this](TLibraryKind Kind) {
        return [this, Kind](bool Checked) {
            if (FLoadingControls || !Checked) return;
            StoreDestinationControls();
            Guarded([this, Kind] { FFlow->SelectLibraryKind(Kind); });
            LoadDestinationControls();
        };
    };
    QObject::connect(RadioButton_ExistingPcbLib, &QRadioButton::toggled, this,
                     Library(TLibraryKind::eExistingPcbLib));
    QObject::connect(RadioButton_NewPcbLib, &QRadioButton::toggled, this, Library(TLibraryKind::eNewPcbLib));
    QObject::connect(RadioButton_CurrentPcbLib, &QRadioButton::toggled, this,
                     Library(TLibraryKind::eCurrentPcbLib));
    Button_BrowseForPcbLib->OnClick = [this](QObject*) { BrowseForPcbLib(); };
    for (TXPEdit* Edit : {Edit_NewPcbLib, Edit_ExistingPcbLib})
        Edit->OnChange = [this](QObject*) {
            if (FLoadingControls) return;
            StoreDestinationControls();
            UpdateDestinationPath();
        };
    CheckBox_Create3DModel->OnClick = [this](QObject*) {
        if (FLoadingControls) return;
        FFlow->SetCreate3DModel(CheckBox_Create3DModel->GetChecked());
        LoadDestinationControls();
        // The warning only informs: the flow keeps the 3D model setting the box was given.
        if (CheckBox_Create3DModel->GetChecked() && !StepModelerAvailable())
            WarningDialog(cStepModelerUnavailableMessage, "Tessaly");
    };
    RadioButton_Embbeded->OnClick = [this](QObject*) {
        // Only the button that became checked acts; the same rule holds for External File below.
        if (FLoadingControls || !RadioButton_Embbeded->GetChecked()) return;
        FFlow->SetExternalModelFile(false);
        LoadDestinationControls();
    };
    RadioButton_ExternalFile->OnClick = [this](QObject*) {
        if (FLoadingControls || !RadioButton_ExternalFile->GetChecked()) return;
        FFlow->SetExternalModelFile(true);
        LoadDestinationControls();
    };
    ComboBox_Format->OnChange = [this](QObject*) {
        if (FLoadingControls) return;
        // The combo's index is stored as the format: 0 is STEP and 1 is Parasolid.
        FFlow->SetModelFormat(ComboBox_Format->GetItemIndex());
        LoadDestinationControls();
    };
    Button_Save3DModelFile->OnClick = [this](QObject*) { Save3DModelFile(); };
}

void TForm_Tessaly::BuildFinishPage() {
    Panel_FinishBitmap = Place(new QLabel(Sheet_Finish), 0, 0, 130, 360);
    Panel_FinishBitmap->setObjectName("Panel_FinishBitmap");
    auto* Title = MakeLabel(Sheet_Finish, "The Tessaly is complete", 150, 16, 500, 30);
    QFont Font = Title->font();
    Font.setPointSize(Font.pointSize() + 4);
    Font.setBold(true);
    Title->setFont(Font);
    MakeLabel(Sheet_Finish, "You have successfully completed the wizard.\n\nClick Finish to close it.", 150,
              60, 500, 80);
    Label_FinishPath = MakeLabel(Sheet_Finish, "", 150, 150, 900, 72);
    Label_FinishPath->setObjectName("Label_FinishPath");
    FWrappedLabels.emplace_back(Label_FinishPath, 900);
}

void TForm_Tessaly::CreateModelPainter() {
    // Creates the painter only once. The component is made even without a PCB server; the painter
    // then stays empty and the generators receive it that way.
    if (FModelPainterComponent) return;
    FModelPainterComponent = new TExternalFormComponent(this);
    FModelPainterComponent->hide();
    if (host::HostRef<host::IPCB_ServerInterface> Server = GetPcbServer()) {
        FModelPainter = Server->CreateComponentPainter();
        FModelPainterComponent->SetExternalForm(FModelPainter);
    }
}

void TForm_Tessaly::AddGenerators() {
    for (const char* Key : cWizardFamilies) {
        const TFamilyDescriptor* Family = FindFamily(Key);
        // A key in cWizardFamilies with no registered family is a programming error, and the throw
        // leaves the constructor.
        if (Family == nullptr)
            throw std::logic_error(std::string("The wizard names no family \"") + Key + "\"");
        FFlow->AddGenerator(Family->MakeGenerator(Key, FModelPainter, FModelPainterComponent, true));
    }
    TreeList_FootprintTypes->clear();
    // Rows are appended in the flow's generator order, so row i shows generator i, the pairing
    // that SetSelectedIndex and FamilyChanged rely on.
    for (const auto& Generator : FFlow->Generators()) {
        Generator->ScaleFrames(this);
        auto* Row = new QTreeWidgetItem(TreeList_FootprintTypes);
        Row->setText(0, Q(Generator->GetGeneratorName()));
        Row->setText(1, Q(Generator->GetGeneratorDescription()));
        Row->setText(2, Q(Generator->GetIncludedPackages()));
    }
    SizeFamilyColumns();
}

void TForm_Tessaly::SizeFamilyColumns() {
    QTreeWidget* List = TreeList_FootprintTypes;
    int Width = 0;
    for (int Column = 0; Column < List->columnCount(); ++Column) {
        // The designed width, or the width that shows the column's longest text whole.
        List->resizeColumnToContents(Column);
        // Example for Description: text needing 300 px keeps the designed 352; text needing 400 px
        // widens the column to 400.
        List->setColumnWidth(Column, std::max(cFamilyColumnWidths[Column], List->columnWidth(Column)));
        Width += List->columnWidth(Column);
    }
    // The frame around the columns and the scroll bar, within the dialog.
    auto* Grid = static_cast<QFrame*>(List->parentWidget());
    Width += 2 * (Grid->frameWidth() + List->frameWidth()) +
             List->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, List->verticalScrollBar());
    // The grid grows to fit its columns but keeps an equal margin on both sides. With x 8 in a
    // 1080 px dialog it is at most 1064 wide.
    Grid->resize(std::min(Width, width() - 2 * Grid->x()), Grid->height());
}

// ---- Pages ----

void TForm_Tessaly::SetCaptions() {
    QStringList Captions, Instructions;
    for (const TWizardPage& Page : FFlow->Pages()) {
        Captions << Q(Page.Caption);
        Instructions << Q(Page.Instructions);
    }
    XPWizard->SetPageCaptions(Captions);
    XPWizard->SetPageInstructions(Instructions);
}

void TForm_Tessaly::RebuildGeneratorSheets() {
    Pages->hide();
    // Walks backwards, because deleting a sheet shifts the indices of the sheets after it.
    for (int i = Pages->PageCount() - 1; i >= 0; --i) {
        TXPTabSheet* Sheet = Pages->Pages(i);
        if (Sheet->Tag != cGeneratorPageTag) continue;
        // The frames belong to the generators: out of their scroll boxes before the sheet goes. Only
        // the sheet's own boxes: a page's scroll areas keep what they hold.
        for (QScrollArea* Box : Sheet->findChildren<QScrollArea*>(Qt::FindDirectChildrenOnly))
            Box->takeWidget();
        for (QObject* Child : Sheet->children())
            if (auto* Widget = qobject_cast<QWidget*>(Child); Widget && !qobject_cast<QScrollArea*>(Widget))
                Widget->setParent(nullptr);
        delete Sheet;
    }
    // Generator sheets go between the family list (index 1) and the destination page, which keeps
    // its place after them.
    int Position = 2;
    for (const TWizardPage& Page : FFlow->Pages()) {
        if (Page.Kind != TWizardPageKind::eGenerator) continue;
        auto* Sheet = new TXPTabSheet;
        Sheet->Tag = cGeneratorPageTag;
        Sheet->SetPageControl(Pages);
        // Position counts only generator pages, so their sheets keep the flow's order.
        Sheet->SetPageIndex(Position++);
        if (Page.Frame) {
            // A page that the screen leaves too small for its fields scrolls; down to its least
            // size it gives way (TFamilyPage::MinimumPageSize).
            auto* Box = new QScrollArea(Sheet);
            Box->setObjectName("ScrollBox_Page");
            Box->setFrameShape(QFrame::NoFrame);
            Box->setFocusPolicy(Qt::NoFocus);
            Box->setWidgetResizable(true);
            Box->viewport()->setAutoFillBackground(false);
            auto* Frame = static_cast<QWidget*>(Page.Frame);
            SetWidgetAlign(Frame, alNone);
            if (auto* FamilyPage = dynamic_cast<TFamilyPage*>(Page.Frame))
                Frame->setMinimumSize(FamilyPage->MinimumPageSize());
            Box->setWidget(Frame);
            SetWidgetAlign(Box, alClient);
            Frame->show();
        }
    }
    SetCaptions();
    // After a rebuild the wizard stays on the family list, and the page control is shown again
    // only once all sheets are in place.
    Pages->SetActivePage(Sheet_FootprintType);
    Pages->show();
}

void TForm_Tessaly::UpdateWizardButtons() {
    XPWizard->SetButtonEnabled(wbkCancel, true);
    XPWizard->SetButtonEnabled(wbkBack, FFlow->BackEnabled());
    XPWizard->SetButtonEnabled(wbkNext, FFlow->NextEnabled());
    XPWizard->SetButtonEnabled(wbkFinish, false);
    // The checkbox's visibility follows the flow's state on every button update. raise keeps it
    // above the page sheets that share its parent.
    CheckBox_GenerateStepModel->setVisible(FFlow->StepModelPreviewVisible());
    CheckBox_GenerateStepModel->raise();
}

void TForm_Tessaly::FamilyChanged() {
    if (FFlow->SelectedIndex() >= 0 &&
        TreeList_FootprintTypes->indexOfTopLevelItem(TreeList_FootprintTypes->currentItem()) !=
            FFlow->SelectedIndex()) {
        // When the list's current row differs from the flow's selection, the row is changed and
        // the handling stops here.
        TreeList_FootprintTypes->setCurrentItem(
            TreeList_FootprintTypes->topLevelItem(FFlow->SelectedIndex()));
        return;  // the list's change signal comes back here
    }
    UpdatePackagePicture();
    Label_SupportedPackages->setText(Q(FFlow->SupportedPackagesText()));
}

void TForm_Tessaly::UpdatePackagePicture() {
    TFootprintGenerator* Generator = FFlow->SelectedGenerator();
    if (!Generator) {
        Image_PackageType->clear();
        return;
    }
    std::unique_ptr<QImage> Picture = Generator->GetState_PackageBitmap();
    // The picture is scaled to the label's size, keeping its aspect ratio; a missing or null
    // picture clears the label.
    if (Picture && !Picture->isNull())
        Image_PackageType->setPixmap(QPixmap::fromImage(
            Picture->scaled(Image_PackageType->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    else
        Image_PackageType->clear();
    // The checkbox is loaded under FLoadingControls, so its OnClick handler does not send the
    // value back to the flow.
    FLoadingControls = true;
    CheckBox_GenerateStepModel->SetChecked(Generator->ComponentBodySTEPEnabled());
    FLoadingControls = false;
}

// ---- Destination ----

void TForm_Tessaly::LoadDestinationControls() {
    const TDestinationState& D = FFlow->Destination();
    // Every control is set with FLoadingControls raised, so the toggled, OnChange and OnClick
    // handlers return early and the flow is not changed while it is being shown.
    FLoadingControls = true;
    RadioButton_ExistingPcbLib->setChecked(D.Kind == TLibraryKind::eExistingPcbLib);
    RadioButton_NewPcbLib->setChecked(D.Kind == TLibraryKind::eNewPcbLib);
    RadioButton_CurrentPcbLib->setChecked(D.Kind == TLibraryKind::eCurrentPcbLib);
    RadioButton_CurrentPcbLib->setEnabled(D.CurrentEnabled);
    Edit_ExistingPcbLib->SetText(Q(D.ExistingPcbLib));
    Edit_ExistingPcbLib->setEnabled(D.ExistingEnabled);
    Button_BrowseForPcbLib->setEnabled(D.ExistingEnabled);
    Edit_NewPcbLib->SetText(Q(D.NewPcbLib));
    Edit_NewPcbLib->setEnabled(D.NewEnabled);
    const QFontMetrics Metrics(Label_CurrentPcbLib->font());
    Label_CurrentPcbLib->setText(Q(ShortenPathToWidth(
        D.CurrentPcbLib,
        [&](std::string_view Text) {
            return Metrics.horizontalAdvance(QString::fromUtf8(Text.data(), static_cast<int>(Text.size())));
        },
        Label_CurrentPcbLib->width())));
    Label_CurrentPcbLib->setVisible(D.CurrentLabelVisible);
    CheckBox_Create3DModel->SetChecked(D.Create3DModel);
    RadioButton_Embbeded->SetChecked(!D.ExternalFile);
    RadioButton_ExternalFile->SetChecked(D.ExternalFile);
    // Placement and format follow the state's own rules; the model file edit, combo and save
    // button share one rule.
    RadioButton_Embbeded->setEnabled(D.ModelPlacementEnabled());
    RadioButton_ExternalFile->setEnabled(D.ModelPlacementEnabled());
    ComboBox_Format->SetItemIndex(D.Format);
    ComboBox_Format->setEnabled(D.ModelFileEnabled());
    Edit_3DModelFile->SetText(Q(D.ModelFile));
    Edit_3DModelFile->setEnabled(D.ModelFileEnabled());
    Button_Save3DModelFile->setEnabled(D.ModelFileEnabled());
    FLoadingControls = false;
    // Runs after the flag drops, because it reads the flow and does not set controls that have
    // handlers.
    UpdateDestinationPath();
}

void TForm_Tessaly::StoreDestinationControls() {
    // The existing library's path is written straight into the state; the new library's name goes
    // through the flow's setter.
    FFlow->Destination().ExistingPcbLib = Edit_ExistingPcbLib->GetText().toStdString();
    FFlow->SetNewPcbLib(Edit_NewPcbLib->GetText().toStdString());
}

void TForm_Tessaly::UpdateDestinationPath() {
    std::string Path;
    // If the flow throws, an error box is shown and Path stays empty, so the label shows the
    // placeholder.
    Guarded([&] { Path = FFlow->DestinationPath(); });
    TFootprintGenerator* Generator = FFlow->SelectedGenerator();
    if (Path.empty()) {
        Label_DestinationPath->setText("No library file is named for the footprint yet.");
        Label_FinishPath->clear();
        return;
    }
    Label_DestinationPath->setText("The footprint will be written into:\n" + WrappableAtFolders(Path));
    // The finish text names the footprint, so it stays empty while no family is selected.
    Label_FinishPath->setText(Generator == nullptr
                                  ? QString()
                                  : "The footprint " + Q(Quoted(Generator->Footprint())) +
                                        " will be written into:\n" + WrappableAtFolders(Path));
}

void TForm_Tessaly::BrowseForPcbLib() {
    const QString File =
        QFileDialog::getOpenFileName(this, "Browse for existing PcbLib file to insert footprint into",
                                     QString(), "PcbLib files (*.PcbLib *.PCBLIB)");
    // An empty name means the file dialog was cancelled, and nothing changes.
    if (File.isEmpty()) return;
    Edit_ExistingPcbLib->SetText(File);
    StoreDestinationControls();
    // The file chosen is where the footprint goes: choosing it chooses "Existing PcbLib File".
    if (FFlow->Destination().Kind != TLibraryKind::eExistingPcbLib) {
        Guarded([this] { FFlow->SelectLibraryKind(TLibraryKind::eExistingPcbLib); });
        // The chosen path is written again after the switch, so the state that
        // LoadDestinationControls shows holds this file. If the kind was already Existing, the
        // edit already shows the file and nothing is reloaded.
        FFlow->Destination().ExistingPcbLib = File.toStdString();
        LoadDestinationControls();
    }
}

void TForm_Tessaly::Save3DModelFile() {
    // The filter that starts selected follows the format combo: index 1 selects Parasolid, any
    // other index selects STEP.
    QString Selected = ComboBox_Format->GetItemIndex() == 1 ? "Parasolid File (*.x_t)" : "STEP File (*.Step)";
    QFileDialog Dialog(this);
    Dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A typed name without an extension gets "step" added.
    Dialog.setDefaultSuffix("step");
    Dialog.setNameFilters({"STEP File (*.Step)", "Parasolid File (*.x_t)"});
    Dialog.selectNameFilter(Selected);
    // It opens at the folder of the file proposed (the documents folder, unless the user chose
    // another), not the current one.
    const QFileInfo Proposed(Edit_3DModelFile->GetText());
    if (!Edit_3DModelFile->GetText().isEmpty() && Proposed.dir().exists())
        Dialog.setDirectory(Proposed.dir());
    Dialog.selectFile(Proposed.fileName());
    // Cancel, or an accepted dialog with no file, leaves the model file unchanged.
    if (Dialog.exec() != QDialog::Accepted || Dialog.selectedFiles().isEmpty()) return;
    // The flow takes the path, and the reload shows it as the flow stores it.
    FFlow->SetModelFile(Dialog.selectedFiles().first().toStdString());
    LoadDestinationControls();
}

// ---- Size ----

void TForm_Tessaly::PositionDialog() {
    // The least page, with the wizard's bands and borders around it: those the family's pages
    // have, with the caption band that the first page goes without.
    QSize Least(620, 0);  // the destination page's fields
    // Least grows to the largest minimum size among all generators' family pages, and is at least
    // 620 wide.
    for (const auto& Generator : FFlow->Generators())
        for (int32_t I = 0; I < Generator->GetFrameCount(); ++I)
            if (auto* Page = dynamic_cast<TFamilyPage*>(Generator->GetFrameInformation(I).Frame))
                Least = Least.expandedTo(Page->MinimumPageSize());
    AlignControls(this);
    // Around is the room the wizard takes beyond a page: dialog size minus sheet size, measured
    // after AlignControls has laid out the controls.
    QSize Around = size() - Sheet_Start->size();
    // When the current page hides the caption band, its height is added, so family pages that show
    // the band still fit. Example: Least 620 x 400 and Around 40 x 120 give a minimum of 660 x
    // 520.
    if (XPWizard->Panel_Top->isHidden()) Around.rheight() += XPWizard->Panel_Top->height();
    setMinimumSize(Least + Around);
    TServerDialog::PositionDialog();
}

void TForm_Tessaly::resizeEvent(QResizeEvent* Event) {
    // The base handler runs first, so the fixed pages are laid out for the new size.
    TServerDialog::resizeEvent(Event);
    LayOutFixedPages();
}

void TForm_Tessaly::LayOutFixedPages() {
    if (CheckBox_GenerateStepModel == nullptr) return;  // not built yet
    CheckBox_GenerateStepModel->move(12, height() - 38);
    SizeFamilyColumns();
    // Each label is given its designed width, or less so that it ends 16 px short of the dialog's
    // right edge, and never less than 1. Example: Label_DestinationPath at x 16 with width 1040 in
    // a 900 px dialog gets 900 - 16 - 16 = 868.
    for (const auto& [Label, Width] : FWrappedLabels)
        Label->resize(std::max(1, std::min(Width, width() - Label->x() - 16)), Label->height());
}

std::string TForm_Tessaly::HelpSection() const {
    // FFlow is null once the destructor has reset it, and with no selected generator the section
    // is empty.
    TFootprintGenerator* Generator = FFlow ? FFlow->SelectedGenerator() : nullptr;
    return Generator ? Generator->GetGeneratorName() : std::string();
}

}  // namespace tessaly
