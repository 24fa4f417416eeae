#include "host/src/HostSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace tessaly::hostimpl {

namespace {

volatile std::sig_atomic_t GStopSignal = 0;
// Written by the handler, watched by the event loops: a byte there means the host was stopped.
int GStopPipe[2] = {-1, -1};

constexpr int cStopSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void NoteHostStop(int Signal) {
    const int Saved = errno;
    GStopSignal = Signal;
    if (GStopPipe[1] >= 0) {
        const char Byte = 1;
        [[maybe_unused]] const ssize_t Written = ::write(GStopPipe[1], &Byte, 1);
    }
    errno = Saved;
}

// Run by every application's constructor: its event loops end when the host is stopped, those
// running then and those started after, so that no dialog waits for a user who stopped the host.
void EndEventLoopsOnStop() {
    QCoreApplication* Application = QCoreApplication::instance();
    if (!Application || GStopPipe[0] < 0) return;
    auto* Notifier = new QSocketNotifier(GStopPipe[0], QSocketNotifier::Read, Application);
    QObject::connect(Notifier, &QSocketNotifier::activated, Application, [Notifier] {
        Notifier->setEnabled(false);
        QCoreApplication::exit(1);
    });
}

}  // namespace

void InstallStopSignals(const THostStart& Start) {
    if (GStopPipe[0] < 0 && ::pipe2(GStopPipe, O_CLOEXEC | O_NONBLOCK) != 0) GStopPipe[0] = GStopPipe[1] = -1;
    struct sigaction Stop {};
    Stop.sa_handler = NoteHostStop;
    sigemptyset(&Stop.sa_mask);
    for (const int Signal : cStopSignals) sigaddset(&Stop.sa_mask, Signal);
    // The second signal meets the default action: the host ends at once.
    Stop.sa_flags = SA_RESTART | SA_RESETHAND;
    for (const int Signal : cStopSignals) {
        struct sigaction Earlier {};
        sigaction(Signal, nullptr, &Earlier);
        const bool Came = (Start.SignalsCaught & (1u << Signal)) != 0;
        if (Earlier.sa_handler != SIG_IGN && !Came) sigaction(Signal, &Stop, nullptr);
    }
    if (Start.StopSignal != 0) NoteHostStop(Start.StopSignal);
    qAddPreRoutine(EndEventLoopsOnStop);
    sigset_t Stops;
    sigemptyset(&Stops);
    for (const int Signal : cStopSignals) sigaddset(&Stops, Signal);
    sigprocmask(SIG_UNBLOCK, &Stops, nullptr);
}

int StopSignal() { return GStopSignal; }

std::string SignalName(int Signal) {
    const char* Abbreviation = sigabbrev_np(Signal);
    return Abbreviation ? "SIG" + std::string(Abbreviation) : "signal " + std::to_string(Signal);
}

}  // namespace tessaly::hostimpl
