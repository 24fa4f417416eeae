// Every operation that the host calls on a plug-in object goes through HostCall: whatever the
// operation raises stops here and becomes the unexpected-failure code, so nothing crosses into the
// host's frames.
#pragma once

#include <cstdint>

#include "host/api/HostRef.h"

namespace tessaly {

template <class F>
int32_t HostCall(F&& Operation) noexcept {
    try {
        Operation();
        return host::S_OK_CODE;
    } catch (...) {
        return host::E_UNEXPECTED_CODE;
    }
}

}  // namespace tessaly
