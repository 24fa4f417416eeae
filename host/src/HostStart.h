// What the tessaly-host program hands the host it loads: the stop signals it caught while it
// loaded it. It catches them before anything else is loaded, so that none ends the host unsaid.
#pragma once

namespace tessaly::hostimpl {

struct THostStart {
    int StopSignal = 0;          // the last stop signal that came, or 0
    unsigned SignalsCaught = 0;  // a bit (1 << signal) for each one that came
};

// The host's entry, exported by libtessaly-host.so; the stop signals are blocked when it is called
// and the host unblocks them once its own handlers take them.
using THostMainProc = int (*)(int Argc, char** Argv, const THostStart* Start);
inline constexpr const char* cHostMainExport = "TessalyHostMain";
inline constexpr const char* cHostLibraryName = "libtessaly-host.so";

}  // namespace tessaly::hostimpl
