// The host's 3D modeler library (libtessaly-modeler.so), loaded the first time a model is asked
// for: the kernel behind it maps a hundred shared objects, which a run that makes no model never
// pays for.
#pragma once

#include <string>

#include "host/modeler/Modeler.h"

namespace tessaly::hostimpl {

// The modeler's functions, its library loaded on the first call; null when it cannot be loaded
// (the host then answers as one without a modeler). A failed load is not tried again.
const modeler::TModelerFunctions* LoadedModeler();

// "the 3D modeler is not available (<why its library did not load>)", for messages.
std::string ModelerUnavailableText();

// The library looked for: libtessaly-modeler.so beside the program unless set (empty); setting it
// makes the next call of LoadedModeler try again.
void SetModelerLibraryPath(const std::string& Path);

}  // namespace tessaly::hostimpl
