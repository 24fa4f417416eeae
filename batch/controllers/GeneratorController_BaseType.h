// The base of every family's batch controller: the adapter between one package row of a package
// list and one family generator. A controller owns a generator of its family, fills it from a row,
// tells the family's TGeneratorType and creates the footprint in a library.
//
// Two-step construction. The generator is made by the family's CreateGenerator, a virtual call,
// and C++ does not dispatch virtual calls to a derived class from a base constructor. So a
// controller is only ever made through TGeneratorController::Make<T>() (or the factory, which uses
// it): it constructs T, then runs the creation step (CreateGenerator, then the generator's
// ScaleFrames with no form, then SaveValues on). A controller constructed any other way holds no
// generator until ClearGenerator makes one; the other operations that need it raise
// std::logic_error.
//
// Batch generators are made in batch mode (eStoreMode_Batch): they start from the family's start
// values and neither read nor write the options store, so a run gives the same libraries whatever
// ran before it, and nothing of a batch reaches the wizard. The creation step refuses a generator
// made in any other mode.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "batch/controllers/BatchRow.h"
#include "batch/controllers/ColumnMeanings.h"
#include "batch/controllers/FootprintAndLibraryNaming_Types.h"
#include "core/FootprintGenerator_BaseTypes.h"
#include "core/MessageManager.h"
#include "core/Package.h"
#include "host/api/Pcb.h"

namespace tessaly {

// What the column reference says of a family besides its columns.
struct TFamilyTitle {
    std::string Name;         // "SOIC"
    std::string Description;  // "Small Outline Integrated Package, 1.27mm Pitch - Gullwing Leads"
    std::string Packages;     // the packages it makes: "SOIC, SOIC Exposed Pad"
};

class TGeneratorController {
public:
    // Constructs T and runs its creation step. T's constructor must not need the generator.
    template <class T, class... TArgs>
    static std::unique_ptr<T> Make(TArgs&&... Args) {
        static_assert(std::is_base_of_v<TGeneratorController, T>, "T must be a generator controller");
        std::unique_ptr<T> Controller(new T(std::forward<TArgs>(Args)...));
        Controller->Create();
        return Controller;
    }

    TGeneratorController() = default;
    TGeneratorController(const TGeneratorController&) = delete;
    TGeneratorController& operator=(const TGeneratorController&) = delete;
    // Frees the generator with the controller. In batch mode a generator stores nothing when it
    // goes, so no family step is needed here.
    virtual ~TGeneratorController();

    // The family's generator; null only on a controller that was not made by Make.
    TFootprintGenerator* Generator() const { return FGenerator.get(); }

    // The family's type; the naming tables are indexed by it.
    virtual TGeneratorType GetGeneratorType() const = 0;

    // The filling common to every family; each family's override runs it first, then reads its
    // own columns through a TBatchRow (BatchRow.h), whose reads add their messages (codes 0 and 1)
    // to AMessageManager (may be null), and answers false when a required value is missing or bad.
    // Here: a non-empty "DrawingNote" value becomes the footprint's drawing note, as the row
    // gives it; without one nothing changes. True here.
    virtual bool FillGeneratorFromPackage(TMessageManager* AMessageManager, const TPackage& APackage);

    // Frees the generator and makes a fresh one: the family's start values again.
    void ClearGenerator();

    // For the column reference: the meaning of each column the family reads other than through
    // its field tables (which give their fields' meanings), or means otherwise than every family
    // does (CommonColumnMeaning). None here.
    virtual std::vector<TColumnMeaning> ColumnMeanings() const { return {}; }
    // For the column reference: the family's name, description and packages. Here the generator's,
    // as the wizard's family list shows them; a batch-only family, whose generator names nothing,
    // gives its own.
    virtual TFamilyTitle FamilyTitle() const;

    // Removes the library's "PCBComponent_1" when it holds no primitive.
    void DeleteDefaultComponent(const host::HostRef<host::IPCB_Library>& PcbLib);

    // Calculates the footprint of a generator already filled from APackage and writes it into
    // APcbLib under AFootprintName (the batch's name wins over the calculated one); the row's
    // "FootprintDescription" (required: a row without it gets the not-found error and the
    // footprint is made all the same) replaces the calculated description when not empty.
    // A name already in the library gets the warning "Mapped to an existing footprint name ..."
    // (code 2) and nothing is drawn. With AEnableSTEPModel and an existing AModelFolder, the
    // generator's STEP model is moved into AModelFolder under the footprint name made safe as a
    // file name, numbered " (1)", " (2)" ... when taken; it never lands outside the folder, and a
    // missing model or a failed move is not reported.
    // Links AMessageManager to the generator for its calculation messages; it must outlive the
    // controller or be unlinked. True when the footprint was written or its name was already in the
    // library; false, with an error (code 13) naming the footprint and the cause, when it could not
    // be calculated or written.
    bool CreateFootprintFromPackage(TMessageManager* AMessageManager, const std::string& AFootprintName,
                                    const host::HostRef<host::IPCB_Library>& APcbLib,
                                    const TPackage& APackage, bool AEnableSTEPModel,
                                    const std::string& AModelFolder);

protected:
    // The family makes its generator into FGenerator: with the family's prefix, without preview
    // painter and pages, in batch mode (eStoreMode_Batch).
    virtual void CreateGenerator() = 0;
    // Frees the generator. A family that keeps state made with its generator (a pin-order list)
    // frees it here too and calls this.
    virtual void FreeGenerator();

    // The generator as the family's class. Only for the family that made it.
    template <class G>
    G& FamilyGenerator() const {
        return static_cast<G&>(*RequireGenerator());
    }

    std::unique_ptr<TFootprintGenerator> FGenerator;

private:
    // The second step of construction.
    void Create();
    // CreateGenerator, checked, then ScaleFrames with no form.
    void MakeGenerator();
    TFootprintGenerator* RequireGenerator() const;
};

// How the factory makes a controller of one family: TGeneratorController::Make of its class.
using TGeneratorControllerClass = std::unique_ptr<TGeneratorController> (*)();

template <class T>
std::unique_ptr<TGeneratorController> MakeGeneratorController() {
    return TGeneratorController::Make<T>();
}

}  // namespace tessaly
