#pragma once

#include <QEvent>
#include <QEventPoint>
#include <QList>
#include <QPointF>
#include <optional>

#include "engine/touch.h"

namespace zv::engine::qt {

// The finger that a touch event brings down first, the one a new touch follows; null when the
// event brings none down.
const QEventPoint* firstPressed(const QList<QEventPoint>& points);

// Turns a touch screen's fingers into the one touch the app takes at a time, as on the phone: the
// finger that began the touch is followed by its id until it lifts or the touch is cancelled,
// and no other finger is seen. A finger left down when the followed one lifted or the touch was
// cancelled, or pressed after that, begins nothing: the next touch begins once every finger is
// up.
class FingerTracker {
  public:
    struct Step {
        TouchPhase phase;
        QPointF at;  // where the followed finger is, in the points' coordinates
    };

    // What the touch event of `type` (TouchBegin, TouchUpdate, TouchEnd or TouchCancel) with
    // `points` means for the touch; nothing when the followed finger neither began, moved nor
    // lifted in it.
    std::optional<Step> follow(QEvent::Type type, const QList<QEventPoint>& points);

  private:
    std::optional<int> finger_;
    QPointF last_;
    bool waitingForAllUp_ = false;
};

}  // namespace zv::engine::qt
