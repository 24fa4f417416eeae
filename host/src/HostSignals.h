// The signals that stop the host: SIGINT (Ctrl+C), SIGTERM (kill) and SIGHUP (its terminal gone).
#pragma once

#include <string>

#include "host/src/HostStart.h"

namespace tessaly::hostimpl {

// Catches the stop signals for the rest of the run. The first one is only noted: what the host is
// doing goes on to its end (a save under way completes, so a library is never left half
// written), and the host stops at its next look (StopSignal). The event loops of a widget
// application, now or made later, end at once, which closes the dialogs that wait for a user. A
// second signal ends the host at once. A signal the host was started ignoring (nohup) stays
// ignored. While a batch runs, its own handler stands in for this one and hands the stop on.
// Start: what the program caught before the host was loaded; a signal that came then counts as
// if it had come now, and its kind already meets the default action. The stop signals are
// unblocked once the handlers are set.
void InstallStopSignals(const THostStart& Start);

// The signal that stopped the host, or 0.
int StopSignal();

// "SIGINT", "SIGTERM", "SIGHUP" (SIG and the signal's abbreviation), else "signal N".
std::string SignalName(int Signal);

}  // namespace tessaly::hostimpl
