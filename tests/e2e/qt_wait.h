#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

namespace zv::engine::qt::testing {

// Runs the event loop until `done` holds or `ms` have passed; returns whether it holds.
inline bool waitUntil(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > ms) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

}  // namespace zv::engine::qt::testing
