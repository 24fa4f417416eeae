// Ours: the Messages panel read back. The host's messages manager offers it beside
// IZarnMessagesManager, so that the plug-in can say in its own box why the host refused a call
// (a folder where a library should be, a save refused), not only on the panel.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "HostRef.h"

namespace tessaly::host {

class TESSALY_HOST_API IHostErrorLines : public virtual IUnknownInterface {
public:
    // How many error lines the host itself has put on the panel so far.
    virtual size_t GetHostErrorCount() = 0;
    // Their texts, from the First-th on (counted from 0).
    virtual std::vector<std::string> GetHostErrorsFrom(size_t First) = 0;
};

}  // namespace tessaly::host
