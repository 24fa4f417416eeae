#include "batch/controllers/GeneratorController_BaseType.h"

#include <cerrno>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "core/FamilyGenerator.h"
#include "core/FootprintOutput.h"
#include "core/Rt_TessalyUtil.h"
#include "core/base/TextUtil.h"
#include "host/files/FileSystem.h"

namespace tessaly {

namespace {

constexpr char cDrawingNotePointer[] = "See DrawingNote";

// Moves Source into AFolder as AName + AExtension, or as AName + " (1)" + AExtension ... when that
// is taken, as GetUniqueFileName numbers names. The folder is opened once and the name made in it,
// so that neither a link at the name nor the folder swapped for one leads the model elsewhere; a
// name taken meanwhile is not replaced. The temporary folder is often on another file system than
// the model folder, where a rename cannot work: then the file is copied and the source removed. A
// failed copy leaves the source in place and no partial file behind.
void MoveModelFile(const std::string& Source, const std::string& AFolder, const std::string& AName,
                   std::string_view AExtension) {
    int Error = 0;
    const TFolderHandle Folder = OpenFolder(AFolder, Error);
    if (!Folder) return;
    for (int N = 0; N < 10000; ++N) {
        const std::string Name =
            AName + (N == 0 ? std::string() : " (" + std::to_string(N) + ")") + std::string(AExtension);
        if (MoveFileInto(Source, Folder.Get(), Name, Error) || Error != EEXIST) return;
    }
}

}  // namespace

TGeneratorController::~TGeneratorController() = default;

void TGeneratorController::Create() {
    MakeGenerator();
    FGenerator->SetSaveValues(true);
}

void TGeneratorController::MakeGenerator() {
    CreateGenerator();
    if (!FGenerator) throw std::logic_error("A generator controller made no generator");
    if (FGenerator->StoreMode() != eStoreMode_Batch)
        throw std::logic_error("A batch generator must be made in batch mode");
    FGenerator->ScaleFrames(nullptr);
}

TFootprintGenerator* TGeneratorController::RequireGenerator() const {
    if (!FGenerator)
        throw std::logic_error("The generator controller holds no generator; make it with Make<T>()");
    return FGenerator.get();
}

void TGeneratorController::FreeGenerator() { FGenerator.reset(); }

TFamilyTitle TGeneratorController::FamilyTitle() const {
    TFootprintGenerator& Generator = *RequireGenerator();
    return {Generator.GetGeneratorName(), Generator.GetGeneratorDescription(),
            Generator.GetIncludedPackages()};
}

void TGeneratorController::ClearGenerator() {
    FreeGenerator();
    MakeGenerator();
}

void TGeneratorController::DeleteDefaultComponent(const host::HostRef<host::IPCB_Library>& PcbLib) {
    tessaly::DeleteDefaultComponent(PcbLib);
}

bool TGeneratorController::FillGeneratorFromPackage(TMessageManager* AMessageManager,
                                                    const TPackage& APackage) {
    TFootprintGenerator& Generator = *RequireGenerator();
    // From here on the records count only what the row gives as given.
    Generator.PackageDef()->RowValues.StartRow();
    Generator.FootprintDef()->RowValues.StartRow();
    if (!APackage.ValueExists("DrawingNote")) return true;
    std::string Note;
    if (!APackage.GetState_ValueAsString(AMessageManager, "DrawingNote", Note, true)) return false;
    // The footprint points to the note; the note itself stays in the list, where its lines and
    // length are no matter for the overlay.
    Generator.FootprintDef()->SetDrawingNote(cDrawingNotePointer);
    return true;
}

bool TGeneratorController::CreateFootprintFromPackage(TMessageManager* AMessageManager,
                                                      const std::string& AFootprintName,
                                                      const host::HostRef<host::IPCB_Library>& APcbLib,
                                                      const TPackage& APackage, bool AEnableSTEPModel,
                                                      const std::string& AModelFolder) {
    TFootprintGenerator& Generator = *RequireGenerator();
    try {
        Generator.SetComponentBodySTEPEnabled(AEnableSTEPModel);
        Generator.SetMessageManager(AMessageManager);
        Generator.SetFootprint(AFootprintName);
        Generator.CalculateEverything();
        // A refused calculation has told its row why: nothing is drawn, and nothing is said twice.
        if (const TFamilyGeneratorBase* Family = Generator.AsFamilyGenerator();
            Family != nullptr && Family->CalculationRefused() && !Family->Refusals().empty())
            return false;
        Generator.SetFootprint(AFootprintName);

        std::string Description;
        APackage.GetState_ValueAsString(AMessageManager, "FootprintDescription", Description, true);
        if (!Description.empty()) Generator.SetDesc(Description);

        if (APcbLib && APcbLib->GetComponentByName(Generator.Footprint())) {
            if (AMessageManager)
                AMessageManager->AddWarning(
                    "Mapped to an existing footprint name " + Quoted(Generator.Footprint()) + " so not added",
                    cMessageID_FootprintNameConflict);
            return true;
        }

        Generator.GenerateFootprint(APcbLib);
    } catch (const EFootprintOutputError& E) {
        // A drawing's refusal names the footprint itself: the line names it once.
        if (AMessageManager)
            AMessageManager->AddError("Footprint " + Quoted(AFootprintName) + " was not generated: " +
                                          (E.NotDrawnReason() ? E.NotDrawnReason()->Text() : E.what()),
                                      cMessageID_CalculationProblem);
        return false;
    } catch (const std::exception& E) {
        if (AMessageManager)
            AMessageManager->AddError(
                "Footprint " + Quoted(AFootprintName) + " was not generated: " + E.what(),
                cMessageID_CalculationProblem);
        return false;
    }

    if (AEnableSTEPModel && FolderExists(AModelFolder)) {
        // The model is an extra: whatever goes wrong with it, the footprint stays written.
        try {
            const std::string ModelFile = Generator.GenerateStepModel();
            // Making the model recalculates the name; the batch's name stays the footprint's.
            Generator.SetFootprint(AFootprintName);
            if (FileExists(ModelFile)) {
                // The name comes from a package list: cleaned, it cannot leave the model folder.
                const std::optional<std::string> FileName = SafeFileName(AFootprintName);
                if (FileName) {
                    MoveModelFile(ModelFile, AModelFolder, *FileName, ".step");
                } else if (AMessageManager) {
                    AMessageManager->AddError("Footprint name " + Quoted(AFootprintName) +
                                                  " cannot name a STEP model file, so the model was not kept",
                                              cMessageID_InvalidField);
                }
            }
        } catch (const std::exception&) {
            Generator.SetFootprint(AFootprintName);
        }
    }
    return true;
}

}  // namespace tessaly
