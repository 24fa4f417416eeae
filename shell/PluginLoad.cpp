// The load and unload steps of the library: the framework's, and the controller factory's table of
// the families built in.
#include "batch/controllers/GeneratorControllerFactory.h"
#include "families/FamilyRegistry.h"
#include "shell/framework/Framework.h"

namespace {

struct TPluginLifetime {
    TPluginLifetime() {
        tessaly::InitializeFramework();
        tessaly::RegisterGeneratorControllerClasses();
    }
    ~TPluginLifetime() {
        tessaly::ClearGeneratorControllerClasses();
        tessaly::FinalizeFramework();
    }
};

const TPluginLifetime gPluginLifetime;

}  // namespace
