// What the plug-in knows of a package family, in one place: the key that names it, its row in the
// controller factory, and how its generator and its batch controller are made. Each family defines
// one in its folder and names it in its CMakeLists.txt (tessaly_family); the build gathers them into
// one list (families/FamilyRegistry.h). The family's wizard pages, widgets, register themselves from
// its pages target (tessaly_family_pages), which the headless targets never link.
//
//     extern const TFamilyDescriptor cSOICFamily =
//         FamilyDescriptor<TFootprintGenerator_SOIC, TGeneratorController_SOIC>("SOIC", 1);
#pragma once

#include <memory>
#include <string>

#include "batch/controllers/GeneratorController_BaseType.h"
#include "core/FootprintGenerator_BaseTypes.h"

namespace tessaly {

using TFamilyGeneratorMaker = std::unique_ptr<TFootprintGenerator> (*)(
    const std::string& ADefsPrefix, const host::HostRef<host::IExternalForm>& AModelPainter,
    TExternalFormComponent* AModelPainterComponent, bool CreateFrames);

struct TFamilyDescriptor {
    // The package type of the family's lists, which is also the options prefix of its records and
    // pages and the name the wizard's family order uses.
    const char* Key;
    // The family's place in the controller factory's table, from 1.
    int FactoryRow;
    TFamilyGeneratorMaker MakeGenerator;
    TGeneratorControllerClass MakeController;
};

template <class TGenerator, class TController>
constexpr TFamilyDescriptor FamilyDescriptor(const char* Key, int FactoryRow) {
    return {Key, FactoryRow,
            [](const std::string& ADefsPrefix, const host::HostRef<host::IExternalForm>& AModelPainter,
               TExternalFormComponent* AModelPainterComponent,
               bool CreateFrames) -> std::unique_ptr<TFootprintGenerator> {
                return std::make_unique<TGenerator>(ADefsPrefix, AModelPainter, AModelPainterComponent,
                                                    CreateFrames);
            },
            &MakeGeneratorController<TController>};
}

}  // namespace tessaly
