#include "batch/BatchManager.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "batch/PackageListFileFactory.h"
#include "batch/controllers/GeneratorControllerFactory.h"
#include "core/Coordinates.h"
#include "core/FootprintOutput.h"
#include "core/FootprintPrimitives.h"
#include "core/Layers.h"
#include "core/Rt_TessalyUtil.h"
#include "core/base/DateTime.h"
#include "core/base/NumberText.h"
#include "core/base/TextUtil.h"
#include "core/host/FileSystem.h"
#include "core/host/HostUtil.h"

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

// A library file name from a name taken from a list: cleaned as one file name, its last extension
// dropped ("R0402.5" gives "R0402"), ".PcbLib" appended. Empty when nothing usable is left.
std::optional<std::string> LibraryFileName(std::string_view Name) {
    std::optional<std::string> Clean = SafeFileName(Name);
    if (!Clean) return std::nullopt;
    const size_t Dot = Clean->rfind('.');
    if (Dot != std::string::npos) Clean->erase(Dot);
    if (Clean->empty() || *Clean == "." || *Clean == "..") return std::nullopt;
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

// The same file, seen through two spellings of its path, letter case ignored.
bool SamePath(const std::string& A, const std::string& B) {
    if (A.empty() || B.empty()) return false;
    std::error_code Error;
    const fs::path AbsoluteA = fs::absolute(WithSlashes(A), Error).lexically_normal();
    const fs::path AbsoluteB = fs::absolute(WithSlashes(B), Error).lexically_normal();
    return SameText(AbsoluteA.string(), AbsoluteB.string());
}

// An existing library that the batch replaces, moved aside until the new one is saved. The old
// file comes back when the new one is not saved, whatever went wrong in between.
class TPreviousFile {
public:
    TPreviousFile() = default;
    TPreviousFile(const TPreviousFile&) = delete;
    TPreviousFile& operator=(const TPreviousFile&) = delete;
    ~TPreviousFile() { Restore(); }

    bool MoveAside(const std::string& Target) {
        const fs::path Path(Target);
        const std::string Folder = Path.has_parent_path() ? Path.parent_path().string() + "/" : std::string();
        const std::string Aside = GetUniqueFileName(Folder, Path.filename().string(), ".previous");
        std::error_code Error;
        fs::rename(Target, Aside, Error);
        if (Error) return false;
        FTarget = Target;
        FAside = Aside;
        return true;
    }
    // The new library was saved: the old one goes.
    void Discard() {
        if (FAside.empty()) return;
        std::error_code Error;
        fs::remove(FAside, Error);
        FAside.clear();
    }
    void Restore() {
        if (FAside.empty()) return;
        std::error_code Error;
        fs::rename(FAside, FTarget, Error);
        FAside.clear();
    }

private:
    std::string FTarget;
    std::string FAside;
};

}  // namespace

std::string PackageReportLabel(const TPackage& APackage) {
    std::string Number = IntToStr(APackage.PackageNumber());
    if (Number.size() < 4) Number.insert(0, 4 - Number.size(), ' ');
    std::string Label = "Package #" + Number;
    if (const TPackageValue* Name = APackage.FindValue("FootprintName")) Label += " (" + Name->Value() + ")";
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
    : FBatchReport(std::make_unique<TBatchReport>(cBatchReportTitle)),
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
      FModelFolder(AModelFolder) {}

TBatchManager::~TBatchManager() = default;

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
            FBatchReport->AddPackageDetail(FileName, "", LastMessage, eMessage_Other);
        }
        Reader.reset();

        UpdateOverallProgress(static_cast<int32_t>(Round((I + 1) * 100 / FileCount)));
        FBatchReport->AddInputFile(FileName, 0, 0, 0);
    }
    DecideDeletion(AnyTargetExists);
}

void TBatchManager::DecideDeletion(bool AnyTargetExists) {
    FDeletePcbLibs = false;
    if (IsCurrentPcbLibMethod(FNamingMethod)) return;
    FDeletePcbLibs = true;
    if (AnyTargetExists && FConfirmPcbLibDeletion)
        FDeletePcbLibs = ShowMessageDialog("Tessaly", cDeletionQuestion, host::TDialogType::eWarning,
                                           host::eButtonYes | host::eButtonNo) == host::eButtonYes;
}

void TBatchManager::ProcessPackageListFile(const std::string& AFileName, const TPackageListFile& AReader,
                                           bool& AnyTargetExists) {
    std::unique_ptr<TGeneratorController> Controller =
        CreateGeneratorController(&FMessageManager, AReader.PackageType());
    if (!Controller) {
        const std::string LastMessage = FMessageManager.GetLastMessage();
        ReportPackageMessages(nullptr, AFileName);
        FBatchReport->AddPackageDetail(AFileName, "", LastMessage, eMessage_Other);
        return;
    }
    for (int32_t J = 0; J < AReader.PackageCount(); ++J) {
        if (Stopped()) break;
        if (const TPackage* Package = AReader.GetPackage(J))
            AddPackageToGroups(AFileName, *Controller, *Package, AnyTargetExists);
    }
}

void TBatchManager::AddPackageToGroups(const std::string& ASourceFileName, TGeneratorController& AController,
                                       const TPackage& APackage, bool& AnyTargetExists) {
    FMessageManager.Clear();
    std::unique_ptr<TPackage> Clone = APackage.Clone();
    AController.ClearGenerator();
    std::string Name;
    std::string Path;
    if (!AController.FillGeneratorFromPackage(&FMessageManager, *Clone) ||
        !GetFootprintName(AController, *Clone, Name) ||
        !GetPcbLibFileName(ASourceFileName, AController, *Clone, Path)) {
        ReportPackageMessages(Clone.get(), ASourceFileName);
        return;
    }
    FPackageGroupList.AddPackageInfo(Path, Name, ASourceFileName,
                                     std::string(GeneratorPrefixes.at(AController.GetGeneratorType())),
                                     std::move(Clone));
    if (FileExists(Path)) AnyTargetExists = true;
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
        for (int32_t I = 0; I < Calculation.MessageItemCount(); ++I) {
            const TMessageItem* Item = Calculation.GetMessageItem(I);
            // The stored text carries its prefix; the list adds it again.
            std::string Text = Item->MessageStr();
            for (std::string_view Prefix : {"Error: ", "Warning: ", "Fatal Error: "})
                if (Text.rfind(Prefix, 0) == 0) {
                    Text.erase(0, Prefix.size());
                    break;
                }
            switch (Item->MessageType()) {
                case eError:
                    FMessageManager.AddError(Text, Item->MessageID());
                    break;
                case eWarning:
                    FMessageManager.AddWarning(Text, Item->MessageID());
                    break;
                case eFatalError:
                    FMessageManager.AddFatalError(Text, Item->MessageID());
                    break;
                case eComment:
                    FMessageManager.AddComment(Text, Item->MessageID());
                    break;
            }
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
        FMessageManager.AddError("Invalid value " + Quoted(Value) + " in field " + Quoted(Field) +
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
    // Output folder + folder + the name as a library file.
    const auto InFolder = [&](const std::string& Folder, std::string_view NameField, std::string_view Name) {
        const std::optional<std::string> File = LibraryFileName(Name);
        if (!File) return Refuse(NameField, Name);
        APath = FOutputFolder + Folder + *File;
        return true;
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
            const std::string ListName = fs::path(WithSlashes(ASourceFileName)).filename().string();
            const std::optional<std::string> File = LibraryFileName(ListName);
            if (!File) {
                FMessageManager.AddError(
                    "The list file name " + Quoted(ListName) + " cannot name a PcbLib file",
                    cMessageID_NotGenerated);
                return false;
            }
            APath = FOutputFolder + *File;
            return true;
        }

        case eNamingMethod_Footprint_FootprintName:
            return GetFootprintName(AController, APackage, Name) && InFolder("", NameColumn, Name);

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
            APath = FOutputFolder + *Path;
            return true;
        }

        case eNamingMethod_PkgTypeAndFootprint_QuenrowCode:
            return GetFootprintName(AController, APackage, Name) &&
                   InFolder(std::string(PackageTypeFolders.at(Type)), NameColumn, Name);

        case eNamingMethod_Mfr_MfrCode:
        case eNamingMethod_MfrAndFootprint_MfrCode: {
            std::string Manufacturer;
            if (!ReadField("Manufacturer", Manufacturer)) return false;
            const std::optional<std::string> Folder = ManufacturerFolder(Manufacturer);
            if (!Folder) return Refuse("Manufacturer", Manufacturer);
            if (FNamingMethod == eNamingMethod_Mfr_MfrCode)
                return InFolder(*Folder + "/", "Manufacturer", *Folder + " Footprints");
            return GetFootprintName(AController, APackage, Name) && InFolder(*Folder + "/", NameColumn, Name);
        }
    }
    FMessageManager.AddError("Unknown naming method " + IntToStr(FNamingMethod), cMessageID_NotGenerated);
    return false;
}

// ---- Pass 2 ----

void TBatchManager::GeneratePcbLibs_CreatePcbLibsFromPackageGroupList() {
    const int32_t GroupCount = FPackageGroupList.PackageGroupCount();
    for (int32_t G = 0; G < GroupCount; ++G) {
        const TPackageGroup* Group = FPackageGroupList.GetPackageGroup(G);
        if (!Group) continue;
        if (Stopped()) {
            ReportGroupNotGenerated(*Group, 0, "Not generated: the run was stopped", true);
            continue;
        }
        CreatePcbLibFromPackageGroup(G, *Group);
    }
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

void TBatchManager::CreatePcbLibFromPackageGroup(int32_t AGroupIndex, const TPackageGroup& AGroup) {
    const std::string Path = FPackageGroupList.GetPackageGroupName(AGroupIndex);
    if (FProcessingFileMessage) FProcessingFileMessage(Path);
    HostRef<host::IClient> Client = HostClient();
    if (!Client) {
        ReportGroupNotGenerated(AGroup, 0, "No host to write the PcbLib " + Quoted(Path) + " with", false);
        return;
    }
    const bool Current = IsCurrentPcbLib(Path);
    const int32_t Count = AGroup.PackageInfoCount();
    TPreviousFile Previous;
    HostRef<host::IServerDocument> Document;
    int32_t Done = 0;  // entries that got their turn
    try {
        if (Current) {
            Document = Client->GetDocumentByPath(Path);
        } else {
            std::error_code Error;
            const fs::path Folder = fs::path(Path).parent_path();
            if (!Folder.empty() && !fs::is_directory(Folder, Error)) fs::create_directories(Folder, Error);
            if (Error) {
                ReportGroupNotGenerated(
                    AGroup, 0,
                    "The folder of the PcbLib " + Quoted(Path) + " could not be created: " + Error.message(),
                    false);
                return;
            }
            // The old library stays until the new one is saved in its place.
            if (FDeletePcbLibs && FileExists(Path) && !Previous.MoveAside(Path)) {
                ReportGroupNotGenerated(
                    AGroup, 0, "The existing PcbLib " + Quoted(Path) + " could not be replaced", false);
                return;
            }
            Document = Client->OpenDocument("PCBLIB", Path);
        }
        if (!Document) {
            ReportGroupNotGenerated(AGroup, 0,
                                    "The PcbLib " + Quoted(Path) + " could not be opened or created", false);
            return;
        }

        HostRef<host::IPCB_ServerInterface> Server = GetPcbServer();
        HostRef<host::IPCB_Library> Library = Server ? Server->GetPCBLibraryByPath(Path) : nullptr;
        if (Library) {
            const auto GroupCount = static_cast<long double>(FPackageGroupList.PackageGroupCount());
            const bool OneFootprintPerLibrary =
                FNamingMethod == eNamingMethod_Footprint_FootprintName ||
                FNamingMethod == eNamingMethod_PkgTypeAndFootprint_QuenrowCode ||
                FNamingMethod == eNamingMethod_MfrAndFootprint_MfrCode;
            for (int32_t J = 0; J < Count; ++J) {
                if (Stopped()) break;
                const TPackageInfo* Info = AGroup.GetPackageInfo(J);
                Done = J + 1;
                if (!Info) continue;
                const auto Overall = static_cast<int32_t>(Round(AGroupIndex * 100 / GroupCount));
                UpdateOverallProgress(Overall);
                UpdateFileProgress(
                    OneFootprintPerLibrary ? Overall : static_cast<int32_t>(Round((J + 1) * 100.0L / Count)));
                FMessageManager.Clear();
                if (CreateFootprintForPackage(Library, *Info)) ++FSummary.FootprintCount;
                ReportPackageInfoMessages(*Info);
            }
            FinishPcbLib(Library);
        } else {
            ReportGroupNotGenerated(AGroup, 0, "The PcbLib " + Quoted(Path) + " is not available in the host",
                                    false);
            Done = Count;
        }
        if (Done < Count) ReportGroupNotGenerated(AGroup, Done, "Not generated: the run was stopped", true);

        if (Current) {
            FSummary.PcbLibFiles.push_back(Path);
            return;
        }
        const bool Saved = Document->DoFileSave("PCBLIB");
        Client->CloseDocument(Document);
        Document.Reset();
        if (Saved) {
            Previous.Discard();
            FSummary.PcbLibFiles.push_back(Path);
        } else {
            ReportGroupNotGenerated(
                AGroup, 0,
                "The PcbLib " + Quoted(Path) + " could not be saved, so this footprint is not in it", false);
        }
    } catch (const std::exception& E) {
        if (Document && !Current) Client->CloseDocument(Document);
        ReportGroupNotGenerated(AGroup, 0, "The PcbLib " + Quoted(Path) + " was not completed: " + E.what(),
                                false);
    }
}

bool TBatchManager::CreateFootprintForPackage(const HostRef<host::IPCB_Library>& ALibrary,
                                              const TPackageInfo& AInfo) {
    std::unique_ptr<TGeneratorController> Controller =
        CreateGeneratorController(&FMessageManager, AInfo.PackageType);
    if (!Controller) return false;
    // Only rows whose fill worked in pass 1 are in a group; its messages are the row's own.
    Controller->FillGeneratorFromPackage(&FMessageManager, *AInfo.Package);
    const bool Existed = static_cast<bool>(ALibrary->GetComponentByName(AInfo.FootprintName));
    const bool Written = Controller->CreateFootprintFromPackage(
        &FMessageManager, AInfo.FootprintName, ALibrary, *AInfo.Package, FEnableSTEPModel, FModelFolder);
    if (TFootprintGenerator* Generator = Controller->Generator()) Generator->SetMessageManager(nullptr);
    return Written && !Existed;
}

void TBatchManager::FinishPcbLib(const HostRef<host::IPCB_Library>& ALibrary) {
    EnableLibraryMechanicalLayers(ALibrary, eV6_Mechanical13, eV6_Mechanical15, eV6_Mechanical13);
    HostRef<host::IPCB_Board> Board = ALibrary ? ALibrary->Board() : nullptr;
    if (!Board) return;
    HostRef<host::IPCB_LibComponent> Default = FindEmptyDefaultComponent(ALibrary);
    RemoveLibraryComponent(ALibrary, Default);
    Board->SetState_DisplayUnit(host::eMetric);
    Board->ViewManager_FullUpdate();
}

void TBatchManager::ReportGroupNotGenerated(const TPackageGroup& AGroup, int32_t AFirst,
                                            const std::string& AText, bool AsWarning) {
    for (int32_t J = AFirst; J < AGroup.PackageInfoCount(); ++J) {
        const TPackageInfo* Info = AGroup.GetPackageInfo(J);
        if (!Info) continue;
        FMessageManager.Clear();
        if (AsWarning)
            FMessageManager.AddWarning(AText, cMessageID_NotGenerated);
        else
            FMessageManager.AddError(AText, cMessageID_NotGenerated);
        ReportPackageInfoMessages(*Info);
    }
}

// ---- Report ----

void TBatchManager::ReportPackageMessages(const TPackage* APackage, const std::string& AFileName) {
    if (FMessageManager.MessageItemCount() == 0) return;
    FSummary.FatalErrorCount += FMessageManager.FatalErrorCount();
    FSummary.ErrorCount += FMessageManager.ErrorCount();
    FSummary.WarningCount += FMessageManager.WarningCount();
    FBatchReport->AddInputFile(AFileName, FMessageManager.FatalErrorCount(), FMessageManager.ErrorCount(),
                               FMessageManager.WarningCount());
    if (APackage) TransferMessagesToReport(AFileName, PackageReportLabel(*APackage));
}

void TBatchManager::ReportPackageInfoMessages(const TPackageInfo& AInfo) {
    ReportPackageMessages(AInfo.Package.get(), AInfo.SourceFileName);
}

void TBatchManager::TransferMessagesToReport(const std::string& AFileName, const std::string& APackageName) {
    for (int32_t I = 0; I < FMessageManager.MessageItemCount(); ++I) {
        const TMessageItem* Item = FMessageManager.GetMessageItem(I);
        FBatchReport->AddPackageDetail(AFileName, APackageName, Item->MessageStr(),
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
    FSummary.ReportFileName =
        FBatchReport->WriteToFile(BatchReportFileName(FOutputFolder, Date, Time), FOpenReport);
}

TBatchRunSummary GeneratePcbLibsFromFiles(
    const std::vector<std::string>& ASelectedFiles, const std::string& AOutputFolder, bool AReportEnabled,
    bool AOpenReport, TNamingMethod ANamingMethod, TUpdateProgress AUpdateFileProgress,
    TUpdateProgress AUpdateOverallProgress, TProcessingFileMessage AProcessingFileMessage,
    TIsRunning AIsRunning, bool AConfirmPcbLibDeletion, bool AOpenGeneratedPcbLibs, bool AEnableSTEPModel,
    const std::string& AModelFolder) {
    if (ASelectedFiles.empty()) return {};
    if (HostRef<host::IClient> Client = HostClient()) Client->StartServer("PCB");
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
