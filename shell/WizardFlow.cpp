#include "shell/WizardFlow.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "core/ComponentBodies.h"
#include "core/Coordinates.h"
#include "core/FamilyGenerator.h"
#include "core/FootprintOutput.h"
#include "core/FootprintUtilities.h"
#include "core/base/NumberText.h"
#include "core/base/ParameterList.h"
#include "core/base/TextUtil.h"
#include "core/host/HostUtil.h"
#include "families/common/pages/PageKit.h"
#include "host/api/MessagesReader.h"
#include "host/files/FileSystem.h"
#include "shell/framework/AnalyticsMonitor.h"

namespace tessaly {

namespace {

constexpr const char* cOptionsStorage = "Tessaly";
constexpr const char* cOptionsSection = "Configuration";
constexpr const char* cLastGeneratorValue = "Last Generator Used";

// The four fixed pages, in their order; the family's pages go after the second.
const TWizardPage cFixedPages[] = {
    {TWizardPageKind::eStart, nullptr, "Welcome", "Follow the steps to creating a PcbLib footprint."},
    {TWizardPageKind::eFootprintType, nullptr, "Select Component Type", ""},
    {TWizardPageKind::eDestination, nullptr, "Footprint Destination",
     "Select where to store the finished footprint."},
    {TWizardPageKind::eFinish, nullptr, "Finish",
     "Velmora is now ready to create the selected PcbLib footprint."},
};

bool EndsWithText(const std::string& Text, const std::string& Suffix) {
    return Text.size() >= Suffix.size() && SameText(Text.substr(Text.size() - Suffix.size()), Suffix);
}

std::string ReplaceExtension(const std::string& FileName, const std::string& Extension) {
    const size_t Slash = FileName.find_last_of("/\\");
    const size_t Dot = FileName.rfind('.');
    if (Dot == std::string::npos || (Slash != std::string::npos && Dot < Slash)) return FileName + Extension;
    return FileName.substr(0, Dot) + Extension;
}

bool FolderOfFileExists(const std::string& FileName) {
    const size_t Slash = FileName.find_last_of("/\\");
    const std::string Folder = Slash == std::string::npos ? std::string(".") : FileName.substr(0, Slash + 1);
    std::error_code Error;
    return std::filesystem::is_directory(Folder, Error);
}

// The errors that refused the generator's last calculation, joined by Separator, in the words of
// the pages: the fields by the captions of Shown, the page shown, where it shows them. Empty when
// none did.
std::string RefusalTexts(TFootprintGenerator& Generator, const TFamilyPage* Shown,
                         std::string_view Separator) {
    TFamilyGeneratorBase* Family = Generator.AsFamilyGenerator();
    std::string Text;
    if (Family != nullptr)
        for (const TFieldText& Reason : Family->Refusals())
            Text.append(Text.empty() ? "" : Separator)
                .append(TFamilyPage::InFamilyWords(*Family, Shown, Reason));
    return Text;
}

// Why the footprint was not written, in the words of the pages as RefusalTexts.
std::string NotWrittenText(TFootprintGenerator& Generator, const TFamilyPage* Shown,
                           const EFootprintOutputError& Error) {
    TFamilyGeneratorBase* Family = Generator.AsFamilyGenerator();
    if (Family == nullptr) return Error.what();
    // The lands' fault names the fields the page shown shows, where it shows any.
    if (const auto* Lands = dynamic_cast<const ELandFaultError*>(&Error))
        return FootprintNotDrawnText(Lands->Footprint(),
                                     TFamilyPage::LandFaultWords(*Family, Shown, Lands->Fault()))
            .Text();
    return TFamilyPage::InFamilyWords(*Family, Shown, Error.FieldText());
}

// The host's own account of its errors, where it offers one: its reasons (a folder where the
// library should be, a save refused) are the user's to read in the box, not only on the panel.
host::HostRef<host::IHostErrorLines> HostErrorLines() {
    host::HostRef<host::IZarnWorkSpace> Workspace = HostWorkspace();
    return Workspace ? Workspace->DM_MessagesManager().As<host::IHostErrorLines>() : nullptr;
}

size_t HostErrorCount() {
    host::HostRef<host::IHostErrorLines> Errors = HostErrorLines();
    return Errors ? Errors->GetHostErrorCount() : 0;
}

// The host's errors after the first Count of them, each once, a line each.
std::string HostErrorsSince(size_t Count) {
    host::HostRef<host::IHostErrorLines> Errors = HostErrorLines();
    if (!Errors) return {};
    std::vector<std::string> Said;  // a library opened twice says the same twice
    for (const std::string& Error : Errors->GetHostErrorsFrom(Count))
        if (std::find(Said.begin(), Said.end(), Error) == Said.end()) Said.push_back(Error);
    std::string Text;
    for (const std::string& Error : Said) Text += (Text.empty() ? "" : "\n") + Error;
    return Text;
}

void ShowWizardWarning(const std::string& Message) {
    ShowMessageDialog(cWizardCaption, Message, host::TDialogType::eWarning, host::eButtonOK);
}

// The warning of a family page that does not read, saying why; the page's preview says the same
// beside it (Next or Finish pressed straight from an edit has not redrawn it).
void ShowInvalidPageWarning(TFootprintGenerator& Generator, TFrame* Frame) {
    Generator.Frame_DrawModel(Frame);
    TFamilyGeneratorBase* Family = Generator.AsFamilyGenerator();
    ShowWizardWarning(
        InvalidPageMessage(Family != nullptr ? Family->FrameInvalidReason(Frame) : std::string()));
}

// Why the footprint of a family's page cannot be written, in the page's words; empty when it can be,
// or for a generator of no family.
std::string UnwrittenReason(TFootprintGenerator& Generator, TFrame* Frame) {
    if (Generator.AsFamilyGenerator() == nullptr) return {};
    const auto* Page = dynamic_cast<const TFamilyPage*>(Frame);
    return Page != nullptr ? Page->UnwrittenReason() : std::string();
}

host::HostRef<host::IPCB_Library> LoadDefaultTemplateLibrary() {
    std::string Template;
    host::HostRef<host::IWorkspace> Workspace = WorkspaceFromHost();
    host::HostRef<host::IWorkspacePreferences> Preferences;
    if (Workspace) Preferences = Workspace->DM_Preferences();
    if (!Preferences) return nullptr;
    if (host::HostRef<host::IProject> Project = Workspace->DM_FocusedProject()) {
        const std::string Kind = HostClient()->GetDocumentKindFromDocumentPath(Project->DM_ProjectFullPath());
        Template = Preferences->GetDefaultTemplateFile(Kind + ":" + "PCBLIB");
    }
    if (Template.empty()) Template = Preferences->GetDefaultTemplateFile("PCBLIB");
    if (!FileExists(Template)) return nullptr;
    host::HostRef<host::IPCB_ServerInterface> Server = GetPcbServer();
    return Server ? Server->LoadPCBLibraryFromFile(Template) : nullptr;
}

bool ComponentsMatch(const host::HostRef<host::IPCB_LibComponent>& A,
                     const host::HostRef<host::IPCB_LibComponent>& B) {
    if (!A || !B || !SameText(A->GetState_Pattern(), B->GetState_Pattern())) return false;
    host::HostRef<host::IPCB_ServerInterface> Server = GetPcbServer();
    auto Result = Server->PrimitiveComparator()->CompareGroups(A, B, Server->LayerSet()->AllLayers(), nullptr,
                                                               -1, 0, "", "");
    return Result && Result->GetGroupFootprintsMatch();
}

// The component the current library started with, when it is still as it came.
host::HostRef<host::IPCB_LibComponent> FindDefaultComponent(
    const host::HostRef<host::IPCB_Library>& Current) {
    if (!Current) return nullptr;
    host::HostRef<host::IPCB_Library> Template = LoadDefaultTemplateLibrary();
    if (!Template) return FindEmptyDefaultComponent(Current);
    host::HostRef<host::IPCB_LibComponent> Found;
    host::HostRef<host::IPCB_LibraryIterator> Iterator = Template->LibraryIterator_Create();
    try {
        for (auto C = Iterator->FirstPCBObject(); C && !Found; C = Iterator->NextPCBObject()) {
            auto Candidate = Current->GetComponentByName(C->GetState_Pattern());
            if (ComponentsMatch(C, Candidate)) Found = Candidate;
        }
    } catch (...) {
        Template->LibraryIterator_Destroy(Iterator);
        throw;
    }
    Template->LibraryIterator_Destroy(Iterator);
    return Found;
}

}  // namespace

std::string FootprintExistsText(const std::string& FootprintName) {
    if (FootprintName.empty()) return "The PcbLib footprint has no name";
    return "The PcbLib footprint " + Quoted(FootprintName) + " already exists in the library";
}

bool FootprintExistsInLibrary(const std::string& Name, const std::string& Path) {
    host::HostRef<host::IPCB_ServerInterface> Server = GetPcbServer();
    if (!Server || Path.empty()) return false;
    host::HostRef<host::IPCB_Library> Library = Server->GetPCBLibraryByPath(Path);
    return Library && static_cast<bool>(Library->GetComponentByName(Name));
}

std::string GetCurrentLibraryFileName(const std::string& Default) {
    host::HostRef<host::IPCB_ServerInterface> Server = GetPcbServer();
    if (!Server) return Default;
    host::HostRef<host::IPCB_Library> Library = Server->GetCurrentPCBLibrary();
    if (!Library) return Default;
    host::HostRef<host::IPCB_Board> Board = Library->Board();
    return Board ? Board->GetState_FileName() : Default;
}

// ---- Creation and families ----

TWizardFlow::TWizardFlow(std::string ATargetFileName, bool AReplaceCurrentComponent, bool ANeedSave)
    : FTargetFileName(std::move(ATargetFileName)),
      FReplaceCurrentComponent(AReplaceCurrentComponent),
      FNeedSave(ANeedSave),
      FPages(std::begin(cFixedPages), std::end(cFixedPages)) {}

TWizardFlow::~TWizardFlow() = default;

void TWizardFlow::AddGenerator(std::unique_ptr<TFootprintGenerator> Generator) {
    // Values stored by an earlier run that the family's checks refuse would open the wizard on a
    // page that refuses itself: the family starts afresh, and says so when it is chosen
    // (TellStartValues).
    TFamilyGeneratorBase* Family = Generator->AsFamilyGenerator();
    if (Family != nullptr && Family->CalculationRefused()) Family->ResetToStartValues();
    FGenerators.push_back(std::move(Generator));
}

void TWizardFlow::TellStartValues(TFootprintGenerator& Generator) {
    TFamilyGeneratorBase* Family = Generator.AsFamilyGenerator();
    if (Family == nullptr || Family->ReplacedValuesRefusals().empty()) return;
    if (std::find(FStartValuesTold.begin(), FStartValuesTold.end(), &Generator) != FStartValuesTold.end())
        return;
    FStartValuesTold.push_back(&Generator);
    const std::string Name = Generator.GetGeneratorName();
    // In the words of the pages the user will mend them on.
    std::string Reasons;
    for (const TFieldText& Reason : Family->ReplacedValuesRefusals())
        Reasons += (Reasons.empty() ? "" : "; ") + InFamilyWords(*Family, Reason);
    ShowWizardWarning("The stored " + Name + " values fail the checks (" + Reasons + "), so " + Name +
                      " starts from its start values");
}

void TWizardFlow::FocusStoredGenerator() {
    FSelected = FGenerators.empty() ? -1 : 0;
    host::HostRef<host::IClient> Client = HostClient();
    if (!Client || !Client->OptionsManager()) return;
    host::HostRef<host::IOptionsReader> Reader =
        Client->OptionsManager()->GetOptionsReader(cOptionsStorage, "");
    if (!Reader) return;
    const std::string Last = Reader->ReadString(cOptionsSection, cLastGeneratorValue, "");
    if (Last.empty()) return;
    for (size_t i = 0; i < FGenerators.size(); ++i)
        if (SameText(FGenerators[i]->GetGeneratorName(), Last)) {
            FSelected = static_cast<int32_t>(i);
            return;
        }
}

void TWizardFlow::StoreLastGenerator() {
    TFootprintGenerator* Generator = SelectedGenerator();
    host::HostRef<host::IClient> Client = HostClient();
    if (!Generator || !Client || !Client->OptionsManager()) return;
    host::HostRef<host::IOptionsWriter> Writer = Client->OptionsManager()->GetOptionsWriter(cOptionsStorage);
    if (Writer) Writer->WriteString(cOptionsSection, cLastGeneratorValue, Generator->GetGeneratorName());
}

void TWizardFlow::SetSelectedIndex(int32_t Index) {
    FSelected = Index >= 0 && Index < static_cast<int32_t>(FGenerators.size()) ? Index : -1;
}

TFootprintGenerator* TWizardFlow::SelectedGenerator() const {
    return FSelected < 0 ? nullptr : FGenerators[static_cast<size_t>(FSelected)].get();
}

std::string TWizardFlow::SupportedPackagesText() const {
    TFootprintGenerator* Generator = SelectedGenerator();
    if (!Generator) return "";
    return "The selected component is " + Generator->GetGeneratorName() +
           ".\r\nThis will allow you to generate " + Generator->GetIncludedPackages() + " packages" +
           Generator->GetIncludedPackagesAddendum() + ".";
}

void TWizardFlow::SetGenerateStepModel(bool Value) {
    TFootprintGenerator* Generator = SelectedGenerator();
    if (!Generator) return;
    Generator->SetComponentBodySTEPEnabled(Value);
    if (IsGeneratorPage(FActivePage))
        Generator->Frame_DrawModel(FPages[static_cast<size_t>(FActivePage)].Frame);
}

// ---- Pages ----

bool TWizardFlow::IsGeneratorPage(int32_t Index) const {
    return Index >= 0 && Index < PageCount() &&
           FPages[static_cast<size_t>(Index)].Kind == TWizardPageKind::eGenerator;
}

int32_t TWizardFlow::DestinationPage() const {
    for (int32_t i = 0; i < PageCount(); ++i)
        if (FPages[static_cast<size_t>(i)].Kind == TWizardPageKind::eDestination) return i;
    return -1;
}

void TWizardFlow::InsertGeneratorPages() {
    TFootprintGenerator* Generator = SelectedGenerator();
    if (Generator) {
        std::erase_if(FPages,
                      [](const TWizardPage& Page) { return Page.Kind == TWizardPageKind::eGenerator; });
        const int32_t Count = Generator->GetFrameCount();
        auto Position = FPages.begin() + 2;
        for (int32_t i = 0; i < Count; ++i) {
            const TFrameInfo Info = Generator->GetFrameInformation(i);
            Position = FPages.insert(Position, {TWizardPageKind::eGenerator, Info.Frame, Info.Caption,
                                                Info.Instructions}) +
                       1;
        }
        FActivePage = 1;
    }
    if (OnPagesChanged) OnPagesChanged();
}

int32_t TWizardFlow::PageChanging(int32_t OldPage, int32_t NewPage) {
    TFootprintGenerator* Generator = SelectedGenerator();
    if (!Generator) return NewPage;
    const bool Forward = OldPage < NewPage;
    NewPage = Generator->GetNewPageIndex(NewPage, OldPage);

    if (NewPage == DestinationPage() && (!FTargetFileName.empty() || FReplaceCurrentComponent)) {
        if (Forward) {
            InitializeDestinationPage();
            ++NewPage;
        } else {
            --NewPage;
        }
    }
    if (Forward && NewPage == 2) InsertGeneratorPages();
    if (IsGeneratorPage(NewPage)) Generator->Frame_DrawModel(FPages[static_cast<size_t>(NewPage)].Frame);

    if (Forward && OldPage == DestinationPage()) {
        const std::string Name = Generator->Footprint();
        std::string Unused;
        if (FDestination.Kind == TLibraryKind::eExistingPcbLib) {
            OpenLibraryDocument(FDestination.ExistingPcbLib);
            if (FootprintExistsInLibrary(Name, FLastOpenedPath)) {
                // Names the library that was checked, not whichever library happens to be current.
                AskFootprintExists(Name, FLastOpenedPath, false, Unused);
                NewPage = OldPage - 1;
            }
        } else if (FDestination.Kind == TLibraryKind::eCurrentPcbLib) {
            if (FootprintExistsInLibrary(Name, GetCurrentLibraryFileName())) {
                AskFootprintExists(Name, GetCurrentLibraryFileName(), false, Unused);
                NewPage = OldPage - 1;
            }
        }
    } else if (Forward && IsGeneratorPage(OldPage)) {
        TFrame* Frame = FPages[static_cast<size_t>(OldPage)].Frame;
        if (!Generator->GetState_FrameControls(Frame)) {
            ShowInvalidPageWarning(*Generator, Frame);
            NewPage = OldPage;
        } else if (!IsGeneratorPage(NewPage)) {
            // Past the family's last page only with a footprint that Finish writes.
            if (const std::string Why = UnwrittenReason(*Generator, Frame); !Why.empty()) {
                Generator->Frame_DrawModel(Frame);
                ShowWizardWarning(InvalidPageMessage(Why));
                NewPage = OldPage;
            }
        }
    }
    return NewPage;
}

void TWizardFlow::PageChanged(int32_t OldPage, int32_t NewPage) {
    TFootprintGenerator* Generator = SelectedGenerator();
    if (OldPage < NewPage && Generator) {
        if (IsGeneratorPage(NewPage))
            Generator->SetState_FrameControls(FPages[static_cast<size_t>(NewPage)].Frame);
        // The family chosen, its first page shown.
        if (!IsGeneratorPage(OldPage) && IsGeneratorPage(NewPage)) TellStartValues(*Generator);
        if (NewPage == DestinationPage()) InitializeDestinationPage();
    }
}

bool TWizardFlow::ReadFollowingPages(TFootprintGenerator& Generator) {
    const int32_t Shown = FActivePage;
    for (int32_t Page = Shown;;) {
        const int32_t Next = Generator.GetNewPageIndex(Page + 1, Page);
        if (Next <= Page || !IsGeneratorPage(Next)) break;
        TFrame* Frame = FPages[static_cast<size_t>(Next)].Frame;
        Generator.SetState_FrameControls(Frame);
        if (!Generator.GetState_FrameControls(Frame)) {
            // Where Next would have stopped: the wizard goes there and says why.
            FActivePage = Next;
            ShowInvalidPageWarning(Generator, Frame);
            return false;
        }
        Page = Next;
    }
    Generator.Frame_DrawModel(FPages[static_cast<size_t>(Shown)].Frame);  // the preview back on its page
    return true;
}

bool TWizardFlow::Next() {
    if (!NextEnabled()) return false;
    const int32_t Old = FActivePage;
    const int32_t New = PageChanging(Old, Old + 1);
    if (New == Old || New < 0 || New > LastPage()) return false;
    FActivePage = New;
    PageChanged(Old, New);
    return true;
}

bool TWizardFlow::Back() {
    if (!BackEnabled()) return false;
    const int32_t Old = FActivePage;
    const int32_t New = PageChanging(Old, Old - 1);
    if (New == Old || New < 0 || New > LastPage()) return false;
    FActivePage = New;
    PageChanged(Old, New);
    return true;
}

// ---- Destination ----

void TWizardFlow::InitializeDestinationPage() {
    TFootprintGenerator* Generator = SelectedGenerator();
    const std::string Name = Generator ? Generator->Footprint() : std::string();
    if (!FTargetFileName.empty()) {
        FDestination.Kind = TLibraryKind::eNewPcbLib;
        FDestination.NewEnabled = true;
        FDestination.NewPcbLib = FTargetFileName;
    } else if (FReplaceCurrentComponent) {
        FDestination.Kind = TLibraryKind::eCurrentPcbLib;
    } else {
        // Asked on every entry, so that the page offers the current library the host has now.
        host::HostRef<host::IPCB_ServerInterface> Server = GetPcbServer();
        host::HostRef<host::IPCB_Library> Current = Server ? Server->GetCurrentPCBLibrary() : nullptr;
        FDestination.CurrentEnabled = static_cast<bool>(Current);
        FDestination.CurrentLabelVisible = static_cast<bool>(Current);
        FDestination.CurrentPcbLib = Current ? GetCurrentLibraryFileName() : std::string();
        // The defaults are chosen on the first entry only: the duplicate-name box sends the user
        // back through this page, and a choice reset there would write a new library instead of
        // adding to the one chosen. A choice of the current library that the host no longer has
        // gives way to the defaults.
        const bool Keep =
            FDestinationEntered && (FDestination.Kind != TLibraryKind::eCurrentPcbLib || Current);
        FDestinationEntered = true;
        if (!Keep) {
            FDestination.Kind = Current ? TLibraryKind::eCurrentPcbLib : TLibraryKind::eNewPcbLib;
            FDestination.ExistingEnabled = !Current;
            FDestination.NewEnabled = !Current;
        }
        // A name of the user's own stands; one filled in from the footprint name follows it.
        if (!Current && !Name.empty() &&
            (FDestination.NewPcbLib.empty() || FDestination.NewPcbLibFollowsName)) {
            FDestination.NewPcbLib = Name;
            FDestination.NewPcbLibFollowsName = true;
        }
    }
    if (FDestination.ModelFile.empty() && !Name.empty()) {
        FDestination.Create3DModel = Generator->ComponentBodySTEPEnabled();
        FDestination.Format = 0;
        FDestination.ModelFileFollowsName = true;
    }
    // A file the user chose stands; one named after the footprint follows its name, as the new
    // library's does.
    if (FDestination.ModelFileFollowsName && !Name.empty())
        FDestination.ModelFile =
            MyDocumentsFolder() + "/" + Name + (FDestination.Format == 1 ? ".x_t" : ".step");
}

void TWizardFlow::SetNewPcbLib(const std::string& Text) {
    if (Text == FDestination.NewPcbLib) return;
    FDestination.NewPcbLib = Text;
    FDestination.NewPcbLibFollowsName = false;
}

std::string TWizardFlow::DestinationPath() const {
    switch (FDestination.Kind) {
        case TLibraryKind::eNewPcbLib:
            return FDestination.NewPcbLib.empty() ? std::string()
                                                  : FullPath(PcbLibFileName(FDestination.NewPcbLib));
        case TLibraryKind::eExistingPcbLib:
            return FullPath(FDestination.ExistingPcbLib);
        case TLibraryKind::eCurrentPcbLib:
            return GetCurrentLibraryFileName();
    }
    return {};
}

void TWizardFlow::SelectLibraryKind(TLibraryKind Kind) {
    FDestination.Kind = Kind;
    switch (Kind) {
        case TLibraryKind::eExistingPcbLib:
            FDestination.ExistingEnabled = true;
            FDestination.NewEnabled = false;
            CloseLastOpenFile();
            break;
        case TLibraryKind::eNewPcbLib:
            FDestination.ExistingEnabled = false;
            FDestination.NewEnabled = true;
            CloseLastOpenFile();
            break;
        case TLibraryKind::eCurrentPcbLib:
            FDestination.ExistingEnabled = false;
            FDestination.NewEnabled = false;
            break;
    }
}

void TWizardFlow::SetCreate3DModel(bool Value) { FDestination.Create3DModel = Value; }

void TWizardFlow::SetExternalModelFile(bool External) {
    FDestination.ExternalFile = External;
    if (!External) FDestination.Format = 0;  // an embedded model is always STEP
}

void TWizardFlow::SetModelFormat(int32_t Format) {
    FDestination.Format = Format == 1 ? 1 : 0;
    if (!FDestination.ModelFile.empty())
        FDestination.ModelFile =
            ReplaceExtension(FDestination.ModelFile, FDestination.Format == 1 ? ".x_t" : ".step");
}

void TWizardFlow::SetModelFile(const std::string& FileName) {
    FDestination.ModelFile = FileName;
    FDestination.ModelFileFollowsName = false;
    if (FDestination.ModelFileEnabled()) FDestination.Format = EndsWithText(FileName, ".x_t") ? 1 : 0;
}

void TWizardFlow::OpenLibraryDocument(const std::string& Path) {
    if (!SameText(Path, FLastOpenedPath)) CloseLastOpenFile();
    if (Path.empty()) return;  // an empty path is never opened
    host::HostRef<host::IClient> Client = HostClient();
    if (Client && Client->OpenDocument("PCBLIB", Path)) FLastOpenedPath = Path;
}

void TWizardFlow::CloseLastOpenFile() {
    host::HostRef<host::IClient> Client = HostClient();
    if (!Client || FLastOpenedPath.empty()) return;
    if (host::HostRef<host::IServerDocument> Document = Client->GetDocumentByPath(FLastOpenedPath)) {
        Client->CloseDocument(Document);
        FLastOpenedPath.clear();
    }
}

bool TWizardFlow::AskFootprintExists(const std::string& FootprintName, const std::string& LibraryName,
                                     bool AllowRename, std::string& NewName) {
    if (ShowFootprintExistsDialog)
        return ShowFootprintExistsDialog(FootprintName, LibraryName, AllowRename, NewName);
    // Nobody to ask: the answer that writes nothing, said where the user will look.
    const std::string Library = (FootprintName.empty() ? " for the library \"" : " \"") + LibraryName + "\"";
    AddHostMessage(cHostMessageWarning, FootprintExistsText(FootprintName) + Library + " (answered " +
                                            (AllowRename ? "Cancel" : "OK") + ")");
    return false;
}

bool TWizardFlow::AskWriteWarnedFootprint(const std::string& Warnings) {
    const std::string Question = Warnings + "\n\n" + cWarnedFootprintQuestion;
    if (ShowWarnedFootprintDialog) return ShowWarnedFootprintDialog(Question);
    // Nobody to ask: written, as a list of the same values is, and said where the user will look.
    AddHostMessage(cHostMessageWarning, Question + " (answered " + cWriteFootprintAnswer + ")");
    return true;
}

// ---- Finish ----

void TWizardFlow::ReportGeneratorStatistics(TFootprintGenerator& Generator) {
    host::HostRef<host::IAnalyticsMonitor> Monitor = GetAnalyticsMonitor();
    if (!Monitor || !Monitor->GetEnabled()) return;
    if (Monitor->TrackFeature("Tessaly", Generator.GetGeneratorName()) != host::S_OK_CODE)
        throw host::HostError("The usage statistics monitor failed");
}

// A free name in the current or the existing library chosen, or False when the user cancelled. A
// blank name counts as taken: it would give a footprint without a name.
bool TWizardFlow::ConfirmFootprintRenamedIfExists() {
    TFootprintGenerator& Generator = *SelectedGenerator();
    std::string Library;
    if (FDestination.Kind == TLibraryKind::eCurrentPcbLib) {
        Library = GetCurrentLibraryFileName();
    } else if (FDestination.Kind == TLibraryKind::eExistingPcbLib &&
               FileExists(FDestination.ExistingPcbLib)) {
        OpenLibraryDocument(FDestination.ExistingPcbLib);
        Library = FLastOpenedPath;
    } else if (FDestination.Kind == TLibraryKind::eNewPcbLib && !FDestination.NewPcbLib.empty()) {
        // A "new" library that is a file already, or open in the host, is added to as it stands; one
        // that is neither holds no name yet, but still gets no footprint without one.
        Library = DestinationPath();
        const bool Loaded = GetPcbServer() && GetPcbServer()->GetPCBLibraryByPath(Library);
        if (!Loaded && FileExists(Library)) {
            OpenLibraryDocument(Library);
            Library = FLastOpenedPath;
        }
    } else {
        return true;
    }
    while (Generator.Footprint().empty() || FootprintExistsInLibrary(Generator.Footprint(), Library)) {
        std::string NewName;
        if (!AskFootprintExists(Generator.Footprint(), Library, true, NewName)) return false;
        Generator.SetFootprint(NewName);
    }
    return true;
}

void TWizardFlow::GenerateIntoDestination(TFootprintGenerator& Generator, std::string& LibraryPath) {
    switch (FDestination.Kind) {
        case TLibraryKind::eNewPcbLib:
            LibraryPath = FDestination.NewPcbLib;
            if (LibraryPath.empty())
                throw EFootprintOutputError("No name was given for the new PcbLib file.");
            GenerateFootprintInNewPcbLib(Generator, LibraryPath, FNeedSave);
            break;
        case TLibraryKind::eExistingPcbLib:
            LibraryPath = FDestination.ExistingPcbLib;
            // Closing as if written would leave the user believing the footprint exists.
            if (!FileExists(LibraryPath))
                throw EFootprintOutputError("The PcbLib file \"" + LibraryPath + "\" does not exist.");
            GenerateFootprintInExistingPcbLib(Generator, LibraryPath);
            break;
        case TLibraryKind::eCurrentPcbLib:
            LibraryPath = GetCurrentLibraryFileName();
            GenerateFootprintInCurrentPcbLib(Generator, FReplaceCurrentComponent);
            break;
    }
    FFootprintWritten = true;
}

void TWizardFlow::ExportExternalModel(TFootprintGenerator& Generator, const std::string& LibraryPath) {
    if (!FDestination.Create3DModel || !FDestination.ExternalFile) return;
    if (!FolderOfFileExists(FDestination.ModelFile)) return;
    std::string Request;
    SetParameterInString(Request, "FILENAME", PcbLibFileName(LibraryPath));
    SetParameterInString(Request, "FOOTPRINT", Generator.Footprint());
    ExportFootprintModelToFile(Request, FDestination.ModelFile);
}

bool TWizardFlow::Finish() {
    TFootprintGenerator* Generator = SelectedGenerator();
    if (!Generator) {
        FResult = TWizardResult::eOK;
        return true;
    }
    ReportGeneratorStatistics(*Generator);
    if (FActivePage != LastPage()) {
        if (IsGeneratorPage(FActivePage)) {
            TFrame* Frame = FPages[static_cast<size_t>(FActivePage)].Frame;
            if (!Generator->GetState_FrameControls(Frame)) {
                ShowInvalidPageWarning(*Generator, Frame);
                return false;
            }
            if (!ReadFollowingPages(*Generator)) return false;
        }
        // Finish before the destination page takes its defaults; on that page the user's own
        // choice stands.
        if (FActivePage < DestinationPage()) InitializeDestinationPage();
    }
    // A library never gets a second footprint of a name it holds, whichever page Finish was
    // pressed on: the user renames it or cancels.
    if (!ConfirmFootprintRenamedIfExists()) return false;
    Generator->SetComponentBodySTEPEnabled(FDestination.Create3DModel);
    // Fields are named as the page shown names them.
    const auto ShownPage = [this]() -> const TFamilyPage* {
        return IsGeneratorPage(FActivePage)
                   ? dynamic_cast<const TFamilyPage*>(FPages[static_cast<size_t>(FActivePage)].Frame)
                   : nullptr;
    };
    // What the footprint will be written with but warned for, as a list of packages warns it, asked
    // about before anything is written or saved.
    if (TFamilyGeneratorBase* Family = Generator->AsFamilyGenerator()) {
        std::string Warned;
        for (const std::string& Warning : TFamilyPage::DrawnWarningWords(
                 *Family, ShownPage(),
                 "The footprint " + Quoted(Generator->Footprint()) + " will be written, but"))
            Warned += (Warned.empty() ? "" : "\n") + Warning;
        if (!Warned.empty() && !AskWriteWarnedFootprint(Warned)) return false;
    }

    // A library that cannot be opened or saved is reported and the user may choose another.
    std::string LibraryPath;
    const size_t ErrorsBefore = HostErrorCount();
    try {
        GenerateIntoDestination(*Generator, LibraryPath);
    } catch (const EFootprintOutputError& Error) {
        // A refused calculation names the values that made it so, a library the host could not
        // open or save the host's reason.
        const TFamilyPage* Shown = ShownPage();
        const std::string Said = NotWrittenText(*Generator, Shown, Error);
        std::string Reasons = RefusalTexts(*Generator, Shown, "\n");
        if (Reasons.empty()) Reasons = HostErrorsSince(ErrorsBefore);
        ShowWizardWarning(Reasons.empty() ? Said : Said + ":\n" + Reasons);
        return false;
    } catch (const host::HostError& Error) {
        ShowWizardWarning(Error.what());
        return false;
    } catch (const std::out_of_range& Error) {
        ShowWizardWarning(Error.what());
        return false;
    }
    ExportExternalModel(*Generator, LibraryPath);
    FResult = TWizardResult::eOK;
    return true;
}

void TWizardFlow::RemoveDefaultComponent() {
    host::HostRef<host::IPCB_ServerInterface> Server = GetPcbServer();
    host::HostRef<host::IPCB_Library> Current = Server ? Server->GetCurrentPCBLibrary() : nullptr;
    host::HostRef<host::IPCB_LibComponent> Default = FindDefaultComponent(Current);
    if (Default) RemoveLibraryComponent(Current, Default);
}

void TWizardFlow::EndRun() {
    if (FResult == TWizardResult::eOK)
        RemoveDefaultComponent();
    else
        CloseLastOpenFile();
}

}  // namespace tessaly
