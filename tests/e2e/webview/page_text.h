#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWebEnginePage>
#include <algorithm>
#include <functional>
#include <memory>

#include "qt_wait.h"

namespace zv::engine::qt::testing {

// Waits for the page's load to end, then reads its text until `wanted` holds or `ms` have passed,
// with one request out at a time: asking at every turn of the wait piled up requests faster than
// a busy page answered them, and starved it. Returns the last text read.
inline QString waitForPageText(QWebEnginePage& page,
                               const std::function<bool(const QString&)>& wanted, int ms = 30000) {
    QElapsedTimer t;
    t.start();
    QPointer<QWebEnginePage> watched(&page);
    waitUntil([&] { return !watched || !watched->isLoading(); }, ms);
    struct Reading {
        QString text;
        bool out = false;
    };
    // The page may answer after this wait gave up: the answer goes to storage they share.
    auto reading = std::make_shared<Reading>();
    waitUntil(
        [&] {
            if (reading->out) return false;
            if (!watched || wanted(reading->text)) return true;
            reading->out = true;
            watched->toPlainText([reading](const QString& text) {
                reading->text = text;
                reading->out = false;
            });
            return false;
        },
        std::max<int>(0, ms - static_cast<int>(t.elapsed())));
    return reading->text;
}

// The value of a script run in the page, or an invalid value when none came in `ms`.
inline QVariant evaluate(QWebEnginePage& page, const QString& script, int ms = 5000) {
    struct Result {
        QVariant value;
        bool done = false;
    };
    auto result = std::make_shared<Result>();
    page.runJavaScript(script, [result](const QVariant& v) {
        result->value = v;
        result->done = true;
    });
    waitUntil([&] { return result->done; }, ms);
    return result->value;
}

}  // namespace zv::engine::qt::testing
