#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

namespace zv::engine::qt::testing {

// Runs the event loop until `done` holds or `ms` have passed; returns whether it holds. The loop
// sleeps between events rather than spinning, and a short tick wakes it for a condition that no
// event announces: a busy wait would take the cores that the app's and the web engine's own
// processes need on a loaded machine.
inline bool waitUntil(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    QTimer tick;
    tick.start(5);
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

}  // namespace zv::engine::qt::testing
