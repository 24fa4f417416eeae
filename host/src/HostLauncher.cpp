// tessaly-host: catches the stop signals first, then loads the host (libtessaly-host.so beside
// it, with Qt and everything else the host links) and runs it. Loading those libraries takes tens
// of milliseconds, and much more on a busy machine; a stop signal meanwhile is noted here and
// handed to the host, which then stops as it would have later, saying so, rather than the process
// ending without a word.
#include <dlfcn.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>

#include "host/files/FileSystem.h"
#include "host/files/TestPoints.h"
#include "host/src/HostStart.h"

namespace {

constexpr int cStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

tessaly::hostimpl::THostStart GStart;
volatile std::sig_atomic_t GStopSignal = 0;
volatile std::sig_atomic_t GSignalsCaught = 0;

// The other stop signals are blocked while it runs.
extern "C" void NoteEarlyStop(int Signal) {
    GStopSignal = Signal;
    GSignalsCaught = GSignalsCaught | (1 << Signal);
}

// The host library beside this program; empty, with AProblem saying why, when this program's
// folder cannot be found.
std::string HostLibraryPath(std::string& AProblem) {
    const std::string Folder = tessaly::ProgramFolder(AProblem);
    return Folder.empty() ? std::string() : Folder + "/" + tessaly::hostimpl::cHostLibraryName;
}

}  // namespace

int main(int argc, char** argv) {
    // The first stop signal is noted; a second of its kind meets the default action, as it does in
    // the host. A signal the host was started ignoring (nohup) stays ignored.
    struct sigaction Stop {};
    Stop.sa_handler = NoteEarlyStop;
    sigemptyset(&Stop.sa_mask);
    for (const int Signal : cStopSignals) sigaddset(&Stop.sa_mask, Signal);
    Stop.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int Signal : cStopSignals) {
        struct sigaction Earlier {};
        sigaction(Signal, nullptr, &Earlier);
        if (Earlier.sa_handler != SIG_IGN) sigaction(Signal, &Stop, nullptr);
    }
    // A file growing past the size limit (ulimit -f) fails its write, which says so, rather than
    // ending the host without a word.
    std::signal(SIGXFSZ, SIG_IGN);
    tessaly::TestPoint("host-start");

    std::string Problem;
    const std::string Library = HostLibraryPath(Problem);
    if (Library.empty()) {
        std::fprintf(stderr, "tessaly-host: cannot load the host: %s\n", Problem.c_str());
        return 1;
    }
    void* Host = ::dlopen(Library.c_str(), RTLD_NOW | RTLD_GLOBAL);  // global: the plug-in finds its exports
    const auto Main = Host ? reinterpret_cast<tessaly::hostimpl::THostMainProc>(
                                 ::dlsym(Host, tessaly::hostimpl::cHostMainExport))
                           : nullptr;
    if (!Main) {
        const char* Why = ::dlerror();
        std::fprintf(stderr, "tessaly-host: cannot load the host \"%s\": %s\n", Library.c_str(),
                     Why ? Why : "unknown error");
        return 1;
    }
    // The host takes the signals over; one that comes meanwhile waits for it.
    sigset_t Stops;
    sigemptyset(&Stops);
    for (const int Signal : cStopSignals) sigaddset(&Stops, Signal);
    sigprocmask(SIG_BLOCK, &Stops, nullptr);
    GStart.StopSignal = GStopSignal;
    GStart.SignalsCaught = static_cast<unsigned>(GSignalsCaught);
    return Main(argc, argv, &GStart);
}
