// The framework's load and unload steps, run when the host loads and unloads the library.
#include "shell/framework/Framework.h"

namespace {

struct TFrameworkLifetime {
    TFrameworkLifetime() { tessaly::InitializeFramework(); }
    ~TFrameworkLifetime() { tessaly::FinalizeFramework(); }
};

const TFrameworkLifetime gFrameworkLifetime;

}  // namespace
