// Test seam of the factory export: replaces how the module is made.
#pragma once

#include <memory>

#include "shell/Main.h"

namespace tessaly {

using TServerModuleMaker =
    std::shared_ptr<TTessalyServerModule> (*)(const host::HostRef<host::IClient>& AClient);

// Null restores the plug-in's own maker.
void SetServerModuleMakerForTesting(TServerModuleMaker Maker);

}  // namespace tessaly
