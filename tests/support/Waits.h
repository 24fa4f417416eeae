// How the widget tests wait: for a window, an event or a condition, never for a length of time.
// cGuard only ends a wait for what never comes, so that the test fails instead of hanging; it never
// decides a pass, and a loaded machine may take seconds to show a window.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QTest>
#include <QTimer>

namespace tessaly::test {

inline constexpr int cGuard = 60000;  // milliseconds
inline constexpr int cGuardSeconds = cGuard / 1000;

// Runs the event loop until every event posted before the call is delivered (the queued calls a
// widget made when it was shown, say), with what they made the window system do.
inline bool DeliverPostedEvents() {
    QObject Marker;
    bool Reached = false;
    QTimer::singleShot(0, &Marker, [&Reached] { Reached = true; });
    return QTest::qWaitFor([&Reached] { return Reached; }, cGuard);
}

}  // namespace tessaly::test
